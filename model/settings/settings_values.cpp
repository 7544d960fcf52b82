#include "model/settings/settings_values.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "base/text_helpers.h"

namespace {

std::span<const char> As_Span(std::string_view text) {
    return std::span<const char>(text.data(), text.size());
}

std::string Real_Text(double value, std::chars_format format, int precision) {
    char buf[512];
    auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    if (result.ec != std::errc()) return std::string();
    return std::string(buf, result.ptr);
}

} // namespace

std::string Settings_Int_Text(std::int32_t value) { return std::to_string(value); }

std::string Settings_Byte_Text(int value) {
    return std::to_string(
        static_cast<int>(static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF))));
}

std::string Settings_Half_Text(int value) {
    return std::to_string(
        static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF))));
}

std::int32_t Settings_Pack_Word(int low, int high) {
    std::uint32_t w =
        (static_cast<std::uint32_t>(high) & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(low) & 0xFFFFu);
    return static_cast<std::int32_t>(w);
}

int Settings_Low_Half(std::int32_t word) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) & 0xFFFFu);
}

int Settings_High_Half(std::int32_t word) {
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(word) >> 16) & 0xFFFFu);
}

std::string Settings_Word_Text(std::int32_t word) {
    return Settings_Half_Text(Settings_Low_Half(word)) + "," + Settings_Half_Text(Settings_High_Half(word));
}

std::string Settings_Int_List_Text(const std::int32_t* values, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) {
        if (k > 0) text += ',';
        text += Settings_Int_Text(values[k]);
    }
    return text;
}

std::string Settings_INI_Real_Text(double value) {
    std::string text = Real_Text(value, std::chars_format::scientific, 8);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string Settings_Registry_Real_Text(double value) {
    return Real_Text(value, std::chars_format::fixed, 11);
}

bool Settings_Value_Tokens(std::string_view text, int n, std::vector<std::string_view>& tokens) {
    tokens.clear();
    std::span<const char> s = As_Span(text);
    int first = 1, last = 0;
    for (int k = 0; k < n; ++k) {
        Str_Next_Token(s, first, last);
        if (first > static_cast<int>(s.size())) {
            tokens.clear();
            return false;
        }
        tokens.push_back(
            text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
        first = last + 1;
    }
    return true;
}

bool Settings_Read_Ints(std::string_view text, std::int32_t* values, int n) {
    std::vector<std::string_view> tokens;
    if (!Settings_Value_Tokens(text, n, tokens)) return false;
    std::vector<std::int32_t> read;
    read.reserve(tokens.size());
    for (std::string_view token : tokens) {
        std::optional<int> v = Str_Read_Int(As_Span(token));
        if (!v) return false;
        read.push_back(*v);
    }
    for (int k = 0; k < n; ++k) values[k] = read[static_cast<std::size_t>(k)];
    return true;
}

bool Settings_Read_Int(std::string_view text, std::int32_t& value) {
    return Settings_Read_Ints(text, &value, 1);
}

bool Settings_Read_Real(std::string_view text, double& value) {
    std::vector<std::string_view> tokens;
    if (!Settings_Value_Tokens(text, 1, tokens)) return false;
    std::optional<double> v = Str_Read_Real(As_Span(tokens[0]));
    if (!v || !std::isfinite(*v)) return false;
    value = *v;
    return true;
}

bool Settings_Read_Word(std::string_view text, std::int32_t& word) {
    std::int32_t halves[2];
    if (!Settings_Read_Ints(text, halves, 2)) return false;
    word = Settings_Pack_Word(halves[0], halves[1]);
    return true;
}
