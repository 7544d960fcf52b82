/*
 * Turns the picture-size choice and the typed step fields of the export dialog into plain values
 * and step flags. Size texts and sizes come from one table read by index. A typed field is cut
 * into tokens by Tokens and read by Whole_Number; Export_Mark_Step_IDs turns the tokens into
 * ranges and hands these to Mark, while Export_First_Number stops at the first token. The marking
 * functions set elements to 1 and do not clear others, so marks add up over several calls and the
 * caller must start with cleared flags. Export_Marked_Count then counts the result.
 */
#include "model/post_view/export_steps.h"

#include "model/shell/program_texts.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace {

// The list's words in the five languages (English, Chinese simplified and traditional, Japanese,
// Korean), keyed by the English text.
constexpr const char* SIZE_LIST_TEXTS[][5] = {
    {"Current View", "当前视图", "當前視圖", "現在のビュー", "현재 보기"},
    {"pixels", "像素", "像素", "ピクセル", "픽셀"},
    {"User defined...", "用户定义...", "用戶定義...", "ユーザ定義...", "사용자 정의..."},
};

// Entries 1 to 11 are the numbers, padded as shown, followed by the unit.
struct Size_Entry {
    const char* Text;
    std::int32_t Width, Height;
};

// The texts of the first and last entries double as keys into SIZE_LIST_TEXTS, so they must match
// its English column exactly. Their zero sizes are not handed out, because Export_Image_Size
// refuses both indices.
const Size_Entry Sizes[EXPORT_IMAGE_SIZE_COUNT] = {
    {"Current View", 0, 0},
    {"  640 \u00d7   480 ", 640, 480},
    {"  720 \u00d7   540 ", 720, 540},
    {"  800 \u00d7   600 ", 800, 600},
    {"1024 \u00d7   768 ", 1024, 768},
    {"1152 \u00d7   900 ", 1152, 900},
    {"1600 \u00d7 1200 ", 1600, 1200},
    {"1600 \u00d7 1280 ", 1600, 1280},
    {"2048 \u00d7 1366 ", 2048, 1366},
    {"2048 \u00d7 1536 ", 2048, 1536},
    {"4096 \u00d7 2736 ", 4096, 2736},
    {"4096 \u00d7 3072 ", 4096, 3072},
    {"User defined...", 0, 0},
};

bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == '\v' || c == ',' || c == ';'; }
// Line breaks split tokens just as separators do. A null character also ends the token, and Tokens
// then stops reading altogether, so "3", a null and "5" give the one token "3".
bool Ends_Token(char c) { return Is_Separator(c) || c == '\n' || c == '\r' || c == '\0'; }

// The tokens of a step-ID text.
std::vector<std::string_view> Tokens(std::string_view text) {
    // The tokens are views into the caller's text and stay valid only as long as that text does.
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (Is_Separator(text[i]) || text[i] == '\n' || text[i] == '\r')) ++i;
        if (i >= text.size() || text[i] == '\0') break;
        const std::size_t start = i;
        while (i < text.size() && !Ends_Token(text[i])) ++i;
        tokens.push_back(text.substr(start, i - start));
        if (i < text.size() && text[i] == '\0') break;
    }
    return tokens;
}

// A whole number, optionally signed; empty is 0. False for anything else.
bool Whole_Number(std::string_view s, std::int32_t& value) {
    value = 0;
    if (s.empty()) return true;
    std::size_t k = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        k = 1;
    }
    // A sign without digits is refused, unlike empty text, which counts as 0.
    if (k == s.size()) return false;
    std::int64_t v = 0;
    for (; k < s.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
        v = v * 10 + (s[k] - '0');
        // Clamping after each digit keeps the next multiplication by 10 within 64 bits however
        // long the text is, and lets the result fit 32 bits with either sign.
        if (v > 2147483647) v = 2147483647; // far beyond any step count
    }
    value = static_cast<std::int32_t>(negative ? -v : v);
    return true;
}

// Clips the range to 1..n before touching the 1-based flags, so 8 to 20 with n = 10 marks 8, 9 and
// 10. A range that is reversed, or becomes so by clipping, runs the loop zero times.
void Mark(Array_I4& flags, std::int32_t first, std::int32_t last, std::int32_t n) {
    if (first < 1) first = 1;
    if (last > n) last = n;
    for (std::int32_t i = first; i <= last; ++i) flags(i) = 1;
}

} // namespace

std::string Export_Image_Size_Text(int index, std::int32_t language) {
    if (index < 0 || index >= EXPORT_IMAGE_SIZE_COUNT) return std::string();
    if (index == EXPORT_IMAGE_SIZE_CURRENT || index == EXPORT_IMAGE_SIZE_USER)
        return std::string(Language_Text_Of(SIZE_LIST_TEXTS, Sizes[index].Text, language));
    // The number texts end in a blank, which separates them from the translated unit.
    return std::string(Sizes[index].Text) +
           std::string(Language_Text_Of(SIZE_LIST_TEXTS, "pixels", language));
}

bool Export_Image_Size(int index, std::int32_t& width, std::int32_t& height) {
    if (index < 1 || index > 11) return false;
    width = Sizes[index].Width;
    height = Sizes[index].Height;
    return true;
}

std::int64_t Export_Picture_Written_Width(std::int64_t width) {
    // For 1366 the remainder is 2, so the result is 1366 + 4 - 2 = 1368; 1600 has no remainder and
    // is returned unchanged.
    return width > 0 && width % 4 != 0 ? width + 4 - width % 4 : width;
}

bool Export_Mark_Step_IDs(std::string_view text, std::int32_t n, Array_I4& flags) {
    struct Range {
        std::int32_t First, Last;
    };
    // Ranges are collected first and marked after the last token has been read; marking at once
    // would leave step 3 marked when "3 5x" is refused.
    std::vector<Range> ranges;
    for (std::string_view token : Tokens(text)) {
        // The first dash decides the form, so "-3" is an open range here and not a negative
        // number. The lone dash has to be tested first, since it would also pass as a leading or a
        // closing dash.
        const std::size_t dash = token.find('-');
        std::int32_t a = 0, b = 0;
        if (dash == std::string_view::npos) {
            if (!Whole_Number(token, a)) return false;
            if (a >= 1 && a <= n) ranges.push_back({a, a});
        } else if (token.size() == 1) {
            // a lone dash marks nothing
        } else if (dash == 0) {
            if (!Whole_Number(token.substr(1), b)) return false;
            ranges.push_back({1, b});
        } else if (dash == token.size() - 1) {
            if (!Whole_Number(token.substr(0, dash), a)) return false;
            ranges.push_back({a, n});
        } else {
            if (!Whole_Number(token.substr(0, dash), a) || !Whole_Number(token.substr(dash + 1), b))
                return false;
            ranges.push_back({a, b});
        }
    }
    for (const Range& r : ranges) Mark(flags, r.First, r.Last, n);
    return true;
}

bool Export_First_Number(std::string_view text, std::int32_t& number) {
    number = 0;
    // With no dash rule here, "-3" gives -3 and "5-12" is refused. Whenever the result is false,
    // number is left at 0.
    const std::vector<std::string_view> tokens = Tokens(text);
    return !tokens.empty() && Whole_Number(tokens.front(), number);
}

void Export_Mark_Multiple(std::int32_t n, std::int32_t m, const Array_I4& stage, Array_I4& flags) {
    if (n <= 0 || m == 0) return;
    if (m < 0) m = -m;
    // With n = 10 and m = 4 this part marks 1, 4, 8 and 10. The loop may stop at n - 1 because the
    // last step is marked separately.
    flags(1) = 1;
    for (std::int32_t i = 2; i <= n - 1; ++i)
        if (i % m == 0) flags(i) = 1;
    if (n >= 2) flags(n) = 1;
    // A stage list shorter than n skips the stage marks; the marks made above remain.
    if (stage.Count() < n) return;
    auto stage_of = [&stage](std::int32_t i) {
        // The cast through 16 bits restores the sign: a low half of 0xFFFF is stage -1, not 65535.
        return static_cast<std::int32_t>(static_cast<std::int16_t>(stage(i) & 0xFFFF));
    };
    // p holds the stage last seen. Stages 1, 1, 2, 2 mark steps 2 and 3; a 0 leaves p alone, so 1,
    // 0, 1 marks no stage change.
    std::int32_t p = stage_of(1);
    for (std::int32_t i = 2; i <= n; ++i) {
        const std::int32_t s = stage_of(i);
        if (s != 0 && s != p) {
            flags(i - 1) = 1;
            flags(i) = 1;
            p = s;
        }
    }
}

std::int32_t Export_Marked_Count(const Array_I4& flags) {
    std::int32_t count = 0;
    for (int i = flags.Lower(); i <= flags.Upper(); ++i)
        if (flags(i) == 1) ++count;
    return count;
}
