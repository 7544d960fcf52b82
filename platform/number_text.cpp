#include "platform/number_text.h"

#include <charconv>
#include <string>

namespace {

std::string_view Trim_Blanks(std::string_view text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

} // namespace

std::string Format_Shortest(double value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::optional<double> Parse_Double(std::string_view text) {
    text = Trim_Blanks(text);
    if (text.empty()) return std::nullopt;
    std::string copy(text);
    for (char& c : copy) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    const char* first = copy.data();
    const char* last = copy.data() + copy.size();
    if (*first == '+') ++first;
    double value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

std::optional<long long> Parse_Integer(std::string_view text) {
    text = Trim_Blanks(text);
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;
    long long value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}
