#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
    // A D exponent reads as E; only such a text is copied (readers parse millions of values).
    std::string copy;
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == 'd' || c == 'D'; })) {
        copy.assign(text);
        for (char& c : copy) {
            if (c == 'd' || c == 'D') c = 'e';
        }
        text = copy;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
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

std::string Format_Int(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) >= width) return digits;
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string Format_Fixed(double value, int width, int decimals) {
    std::string text;
    if (std::isfinite(value)) {
        char buf[400];
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        if (res.ec == std::errc()) text.assign(buf, res.ptr);
    }
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    if (text.empty() || text.size() > w) return " " + Format_Shortest(value);
    return std::string(w - text.size(), ' ') + text;
}
