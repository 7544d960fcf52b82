// Internal consistency checks that cannot go on. Fatal_Stop writes the check's text to the log and
// throws Fatal_Stop_Error; the entry point of the user's operation catches it, shows the text in an
// error box and leaves the project as it was before the operation.
#pragma once

#include <functional>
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

// The one guard of a user's operation (a menu command, a file open, an import, a drop): runs
// `operation`; an internal check that stops it (Fatal_Stop_Error), a failed allocation (a file larger
// than memory) or any other standard exception ends the operation, is logged and reaches `show` as a
// Fatal_Stop_Error with the text to show, and the program goes on. Exceptions of no standard kind
// pass on. True when the operation ran to its end.
bool Run_Operation(const std::function<void(const Fatal_Stop_Error&)>& show,
                   const std::function<void()>& operation);

