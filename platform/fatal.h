// Internal consistency checks that cannot go on. Fatal_Stop writes the check's text to the log and
// throws Fatal_Stop_Error; the entry point of the user's operation catches it, shows the text in an
// error box and leaves the project as it was before the operation.
#pragma once

#include <stdexcept>
#include <string>

class Fatal_Stop_Error : public std::runtime_error {
public:
    explicit Fatal_Stop_Error(const std::string& text) : std::runtime_error(text) {}
};

[[noreturn]] void Fatal_Stop(const std::string& text);

// Stops with the text unless the condition holds.
inline void Fatal_Check(bool condition, const char* text) {
    if (!condition) Fatal_Stop(text);
}
