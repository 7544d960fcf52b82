#include "base/text_helpers.h"

#include "platform/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The text up to its first zero character (the whole buffer when it has none).
std::string_view Up_To_Zero(std::span<const char> text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] != '\0') ++n;
    return std::string_view(text.data(), n);
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

bool Is_Separator(char c) { return c == '\t' || c == '\v' || c == ' ' || c == ',' || c == ';'; }

bool Ends_Token(char c) { return c == '\0' || c == '\n' || c == '\r' || Is_Separator(c); }

// The value field of a free-format read: leading white space skipped, ended by a blank, tab, comma,
// slash or line end. Empty when the text is blank or starts with a null value.
std::string_view Free_Field(std::span<const char> text) {
    std::string_view s = Up_To_Zero(text);
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_first_of(" \t\r\n,/", b);
    if (e == std::string_view::npos) e = s.size();
    return s.substr(b, e - b);
}

// Sort weight of one character for the natural comparison: punctuation and symbols, then digits,
// then letters (case ignored), then the bytes of non-ASCII characters in code order.
int Collation_Weight(unsigned char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    int group = 0;
    if (c >= 0x80)
        group = 3;
    else if (c >= 'a' && c <= 'z')
        group = 2;
    else if (Is_Digit(static_cast<char>(c)))
        group = 1;
    return group * 256 + c;
}

} // namespace

void Str_Fill_Char(std::span<char> text, int code) {
    std::memset(text.data(), static_cast<unsigned char>(code & 0xFF), text.size());
}

void Str_Replace_Char(std::span<const char> src, int from, int to, std::span<char> dst) {
    const char f = static_cast<char>(from & 0xFF);
    const char t = static_cast<char>(to & 0xFF);
    std::size_t n = std::min(src.size(), dst.size());
    for (std::size_t k = 0; k < n; ++k) dst[k] = src[k] == f ? t : src[k];
}

void Str_Replace(std::span<const char> text, std::span<const char> find, std::span<const char> repl,
                 std::span<char> out) {
    if (out.empty()) return;
    std::string_view s = Up_To_Zero(text);
    std::string_view f = Up_To_Zero(find);
    std::string_view r = Up_To_Zero(repl);
    std::string result;
    for (std::size_t p = 0; p < s.size();) {
        if (!f.empty() && s.compare(p, f.size(), f) == 0) {
            result += r;
            p += f.size();
        } else {
            result += s[p++];
        }
    }
    std::size_t room = std::min<std::size_t>(260, out.size() - 1);
    std::size_t n = result.size();
    if (n > room) {
        n = room;
        while (n > 0 && (static_cast<unsigned char>(result[n]) & 0xC0) == 0x80) --n;
    }
    // Built apart first, so out may be the same buffer as the text.
    std::memcpy(out.data(), result.data(), n);
    out[n] = '\0';
    std::memset(out.data() + n + 1, ' ', out.size() - n - 1);
}

std::string Str_Spaced_Minus(std::string_view text) {
    Fixed_Text<261> out;
    Str_Replace(std::span<const char>(text.data(), text.size()), "-", "- ", out.C);
    return std::string(Up_To_Zero(out.C));
}

void Str_Trim_Zeros(std::span<char> text, int& len) {
    int b = static_cast<int>(text.size());
    while (b > 0 && text[b - 1] == ' ') --b;
    len = b;
    int c = 0; // position of the last point, 0 for none
    for (int k = b; k >= 1; --k) {
        if (text[k - 1] == '.') {
            c = k;
            break;
        }
    }
    auto is_nonzero_digit = [](char ch) { return ch >= '1' && ch <= '9'; };
    if (c > 0) {
        // The zeros of an exponent are not zeros of the fraction: such a text stays as it is.
        for (int k = c + 1; k <= b; ++k) {
            char ch = text[k - 1];
            if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') return;
        }
        while (b > c && !is_nonzero_digit(text[b - 1])) {
            text[b - 1] = ' ';
            --b;
        }
        len = b;
        if (b == c) {
            bool digit_before = false;
            for (int k = 1; k < c; ++k) digit_before = digit_before || Is_Digit(text[k - 1]);
            if (digit_before) {
                text[c - 1] = ' ';
                len = c - 1;
            } else {
                // Nothing but the point (or a sign and the point) is left: it stands for zero.
                text[c - 1] = '0';
                len = c;
            }
        }
    } else {
        while (b > 1 && !Is_Digit(text[b - 1])) {
            text[b - 1] = ' ';
            --b;
        }
        len = b;
    }
}

void Str_Next_Token(std::span<const char> text, int& first, int& last) {
    const int n = static_cast<int>(text.size());
    if (first < 1) first = 1;
    while (first <= n && text[first - 1] != '\0' && Is_Separator(text[first - 1])) ++first;
    if (first > n || text[first - 1] == '\0') {
        first = last = n + 1;
        return;
    }
    last = first;
    while (last < n && !Ends_Token(text[last])) ++last;
}

std::optional<int> Str_Read_Int(std::span<const char> text) {
    std::string_view f = Free_Field(text);
    std::size_t p = (!f.empty() && (f[0] == '+' || f[0] == '-')) ? 1 : 0;
    if (p == f.size()) return std::nullopt;
    for (std::size_t k = p; k < f.size(); ++k) {
        if (!Is_Digit(f[k])) return std::nullopt;
    }
    std::optional<long long> value = Parse_Integer(f);
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> Str_Read_Real(std::span<const char> text) {
    std::string_view f = Free_Field(text);
    std::string number;
    std::size_t p = 0;
    if (p < f.size() && (f[p] == '+' || f[p] == '-')) number += f[p++];
    int digits = 0;
    bool point = false;
    for (; p < f.size(); ++p) {
        if (Is_Digit(f[p])) {
            ++digits;
        } else if (f[p] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += f[p];
    }
    if (digits == 0) return std::nullopt;
    if (p < f.size()) {
        char c = f[p];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++p;
        } else if (c != '+' && c != '-') {
            return std::nullopt;
        }
        number += 'e';
        if (p < f.size() && (f[p] == '+' || f[p] == '-')) number += f[p++];
        int exponent_digits = 0;
        for (; p < f.size() && Is_Digit(f[p]); ++p, ++exponent_digits) number += f[p];
        if (exponent_digits == 0 || p != f.size()) return std::nullopt;
    }
    std::optional<double> value = Parse_Double(number);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int Str_To_Int(std::span<const char> text) { return Str_Read_Int(text).value_or(0); }

double Str_To_Real(std::span<const char> text) { return Str_Read_Real(text).value_or(0.0); }

void Str_Compare_Natural(std::span<const char> a, std::span<const char> b, int& result) {
    std::string_view sa = Up_To_Zero(a), sb = Up_To_Zero(b);
    const std::size_t la = sa.size(), lb = sb.size();
    if (la == 0 || lb == 0) {
        result = la == lb ? 2 : (la < lb ? 1 : 3);
        return;
    }
    result = 2;
    std::size_t j = 0, i = 0;
    while (j < la && i < lb && result == 2) {
        if (!Is_Digit(sa[j]) || !Is_Digit(sb[i])) {
            int wa = Collation_Weight(static_cast<unsigned char>(sa[j]));
            int wb = Collation_Weight(static_cast<unsigned char>(sb[i]));
            if (wa != wb) result = wa < wb ? 1 : 3;
            ++j;
            ++i;
            continue;
        }
        // Two digit runs: compare their values, leading zeros aside.
        std::size_t ja = j, ib = i;
        while (ja < la && Is_Digit(sa[ja])) ++ja;
        while (ib < lb && Is_Digit(sb[ib])) ++ib;
        std::size_t sa0 = j, sb0 = i;
        while (sa0 + 1 < ja && sa[sa0] == '0') ++sa0;
        while (sb0 + 1 < ib && sb[sb0] == '0') ++sb0;
        std::string_view run_a = sa.substr(sa0, ja - sa0), run_b = sb.substr(sb0, ib - sb0);
        if (run_a.size() != run_b.size()) {
            result = run_a.size() < run_b.size() ? 1 : 3;
        } else {
            int c = run_a.compare(run_b);
            if (c != 0) result = c < 0 ? 1 : 3;
        }
        j = ja;
        i = ib;
    }
    if (result == 2 && la != lb) result = la < lb ? 1 : 3;
}

std::string Trimmed_Fixed_Text(double value, int decimals) {
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 20));
    if (r.ec != std::errc()) return "0";
    if (!std::isfinite(value)) return std::string(buffer, r.ptr); // the trimming would cut "inf"
    int len = static_cast<int>(r.ptr - buffer);
    Str_Trim_Zeros(std::span<char>(buffer, static_cast<std::size_t>(len)), len);
    // The fixed form has no leading blanks and keeps a digit before the point, so the trimmed text
    // is never empty.
    std::string text(buffer, static_cast<std::size_t>(len));
    return text == "-0" ? "0" : text;
}
