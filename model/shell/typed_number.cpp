/*
 * Turns typed text into a checked number or a refusal sentence. A reading passes through
 * Decimal_Number for the syntax, Effective for the bounds that really apply and In_Range for the
 * test; a failure goes on to the field's own message or to Typed_Refusal_Text, which fills phrase
 * templates chosen by language column. Success is nothing more than an empty refusal, and the
 * wrappers further down rely on that test. The Take functions display the refusal, while
 * Typed_Number_Value and Typed_Whole_Of drop it.
 */
#include "model/shell/typed_number.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Kept as doubles, which hold both 32-bit limits exactly, so readings and bounds compare without
// rounding.
constexpr double WHOLE_MIN = std::numeric_limits<std::int32_t>::min();
constexpr double WHOLE_MAX = std::numeric_limits<std::int32_t>::max();

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The text as one decimal number, blanks around it aside; nothing for any other text.
std::optional<double> Decimal_Number(std::string_view text) {
    const std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return std::nullopt;
    text = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
    std::size_t i = 0;
    // Trimming left at least one character, so text[0] exists.
    if (text[i] == '+' || text[i] == '-') ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (Is_Digit(text[i]))
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // Catches a lone sign or point; "5." and ".5" each have a digit and pass.
    if (digits == 0) return std::nullopt;
    if (i < text.size()) {
        const char e = text[i];
        if (e != 'e' && e != 'E' && e != 'd' && e != 'D') return std::nullopt;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < text.size() && Is_Digit(text[i])) ++i;
        // "1e" and "1e+" stop at the first test for want of exponent digits, "1e5x" at the second
        // for the text left over.
        if (i == first || i != text.size()) return std::nullopt;
    }
    // The scan has settled the syntax, so words such as "inf" or "nan" never get here; size can
    // still refuse a text, as with "1e999", which no finite double holds.
    const std::optional<double> v = Parse_Double(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The bounds a reading is checked against: a whole-number field never leaves the 32-bit range.
Typed_Range Effective(const Typed_Range& r) {
    Typed_Range e = r;
    if (!r.Whole) return e;
    // A limit put in place of a missing or wider bound is inclusive, hence the cleared open flag:
    // "above -1e10" becomes "from -2147483648", and that number itself is accepted. A narrower
    // bound keeps its flag.
    if (!e.Low || *e.Low < WHOLE_MIN) {
        e.Low = WHOLE_MIN;
        e.Low_Open = false;
    }
    if (!e.High || *e.High > WHOLE_MAX) {
        e.High = WHOLE_MAX;
        e.High_Open = false;
    }
    return e;
}

// Expects a range already passed through Effective; on its own it does not hold whole numbers to
// 32 bits.
bool In_Range(double v, const Typed_Range& r) {
    if (r.Whole && v != std::floor(v)) return false;
    // Written as negated comparisons so that a NaN on either side fails the test instead of
    // slipping through.
    if (r.Low && (r.Low_Open ? !(v > *r.Low) : !(v >= *r.Low))) return false;
    if (r.High && (r.High_Open ? !(v < *r.High) : !(v <= *r.High))) return false;
    return true;
}

// A bound as the message writes it: trimmed fixed point, or the shortest exact form for one too small
// for eleven decimals.
std::string Bound_Text(double v) {
    std::string text = Trimmed_Fixed_Text(v, 11);
    // 1e-12 would otherwise read "0" and the message would name the wrong bound.
    if (text == "0" && v != 0) text = Format_Shortest(v);
    return text;
}

// The shapes a range can have, by its bounds: none, low only, high only, both; each bound inclusive
// or exclusive.
enum Shape {
    // The values index the rows of PHRASES, so both must keep the same order; a shape without a
    // row would leave null pointers there.
    TYPED_NUMBER_ANY,
    FROM,        // low <= v
    ABOVE,       // low < v
    UP_TO,       // v <= high
    BELOW,       // v < high
    FROM_TO,     // low <= v <= high
    ABOVE_TO,    // low < v <= high
    FROM_BELOW,  // low <= v < high
    ABOVE_BELOW, // low < v < high
    SHAPE_COUNT
};

// Range phrases in English, simplified Chinese, traditional Chinese, Japanese and Korean: {K} is the
// kind (a number, a whole number), {a} the lower and {b} the upper bound.
constexpr const char* PHRASES[SHAPE_COUNT][5] = {
    {"a {K}", "{K}", "{K}", "{K}", "{K}"},
    {"a {K} of {a} or more", "不小于 {a} 的{K}", "不小於 {a} 的{K}", "{a} 以上の{K}", "{a} 이상의 {K}"},
    {"a {K} above {a}", "大于 {a} 的{K}", "大於 {a} 的{K}", "{a} より大きい{K}", "{a}보다 큰 {K}"},
    {"a {K} of {b} or less", "不大于 {b} 的{K}", "不大於 {b} 的{K}", "{b} 以下の{K}", "{b} 이하의 {K}"},
    {"a {K} below {b}", "小于 {b} 的{K}", "小於 {b} 的{K}", "{b} より小さい{K}", "{b}보다 작은 {K}"},
    {"a {K} from {a} to {b}", "{a} 到 {b} 之间的{K}", "{a} 到 {b} 之間的{K}", "{a} から {b} までの{K}",
     "{a}에서 {b} 사이의 {K}"},
    {"a {K} above {a} and at most {b}", "大于 {a} 且不大于 {b} 的{K}", "大於 {a} 且不大於 {b} 的{K}",
     "{a} より大きく {b} 以下の{K}", "{a}보다 크고 {b} 이하인 {K}"},
    {"a {K} of {a} or more and below {b}", "不小于 {a} 且小于 {b} 的{K}", "不小於 {a} 且小於 {b} 的{K}",
     "{a} 以上 {b} 未満の{K}", "{a} 이상 {b} 미만의 {K}"},
    {"a {K} above {a} and below {b}", "大于 {a} 且小于 {b} 的{K}", "大於 {a} 且小於 {b} 的{K}",
     "{a} より大きく {b} より小さい{K}", "{a}보다 크고 {b}보다 작은 {K}"},
};
// Same column order as PHRASES and MESSAGE: one Language_Column result indexes them all.
constexpr const char* NUMBER[5] = {"number", "数", "數", "数値", "수"};
constexpr const char* WHOLE_NUMBER[5] = {"whole number", "整数", "整數", "整数", "정수"};
// {F} is the field's name, {R} the range phrase.
constexpr const char* MESSAGE[5] = {"{F} must be {R}.", "{F}必须是{R}。", "{F}必須是{R}。",
                                    "{F}には{R}を入力してください。", "{F} 값은 {R}이어야 합니다."};

void Replace(std::string& text, std::string_view key, std::string_view by) {
    // The search resumes behind the inserted text, so a replacement that contains the key itself
    // cannot loop forever. The key must not be empty, since an empty one is found at every
    // position.
    for (std::size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + by.size()))
        text.replace(p, key.size(), by);
}

} // namespace

Typed_Range Typed_Any() { return {}; }

Typed_Range Typed_From(double low, std::optional<double> high) { return {false, low, high, false, false}; }

// Only the lower bound is open: Typed_Above(0, 1) refuses 0 and accepts 1.
Typed_Range Typed_Above(double low, std::optional<double> high) { return {false, low, high, true, false}; }

Typed_Range Typed_Any_Whole() { return {true, std::nullopt, std::nullopt, false, false}; }

Typed_Range Typed_Whole(long long low, std::optional<long long> high) {
    Typed_Range r{true, static_cast<double>(low), std::nullopt, false, false};
    if (high) r.High = static_cast<double>(*high);
    return r;
}

Typed_Number Typed_Number_Read(std::string_view text, const Typed_Field& field, std::int32_t language) {
    const std::optional<double> v = Decimal_Number(text);
    // Number stays false in an accepted reading; it tells the two kinds of refusal apart and is no
    // test for success.
    if (v && In_Range(*v, Effective(field.Range))) return {*v, {}};
    Typed_Number refused;
    if (v) {
        refused.Value = *v;
        refused.Number = true;
    }
    // The refusal must not be empty, or the reading would count as accepted; the built text always
    // has the fixed words of MESSAGE. It gets the field's own range, not the effective one, so
    // 3000000000 typed into a field of Typed_Any_Whole is answered with "must be a whole number".
    refused.Refusal =
        field.Message.empty() ? Typed_Refusal_Text(field.Name, field.Range, language) : field.Message;
    return refused;
}

Typed_Number Typed_Number_Read(std::string_view text, std::string_view shown, double stored,
                               const Typed_Field& field, std::int32_t language) {
    // The comparison is exact, blanks included. With 1.23456789 stored and "1.23457" shown, the
    // untouched text gives 1.23456789, but the same text with a blank added is parsed and gives
    // 1.23457.
    if (text == shown) return {stored, {}};
    return Typed_Number_Read(text, field, language);
}

std::int32_t Typed_Whole_Value(const Typed_Number& reading) {
    // Clamped before the cast because converting a double outside the 32-bit range is undefined; a
    // refused 3e9 gives 2147483647. The cast itself drops any fraction.
    const double v = std::clamp(reading.Value, WHOLE_MIN, WHOLE_MAX);
    return std::isfinite(v) ? static_cast<std::int32_t>(v) : 0;
}

std::string Typed_Range_Text(const Typed_Range& range, std::int32_t language) {
    // A whole-number field names no bound that is only the 32-bit limit.
    const double low = range.Low.value_or(0), high = range.High.value_or(0);
    // Typed_Whole(0, 2147483647) therefore reads "a whole number of 0 or more". The 0 that stands
    // in for a missing bound is not printed, as both flags also require the bound to exist.
    const bool has_low = range.Low && !(range.Whole && low <= WHOLE_MIN);
    const bool has_high = range.High && !(range.Whole && high >= WHOLE_MAX);
    Shape shape = TYPED_NUMBER_ANY;
    // For example, a closed lower and an open upper bound give FROM_BELOW, "a number of 0 or more
    // and below 1".
    if (has_low && has_high)
        shape = range.Low_Open ? (range.High_Open ? ABOVE_BELOW : ABOVE_TO)
                               : (range.High_Open ? FROM_BELOW : FROM_TO);
    else if (has_low)
        shape = range.Low_Open ? ABOVE : FROM;
    else if (has_high)
        shape = range.High_Open ? BELOW : UP_TO;
    const int c = Language_Column(language);
    std::string text = PHRASES[shape][c];
    Replace(text, "{K}", range.Whole ? WHOLE_NUMBER[c] : NUMBER[c]);
    if (has_low) Replace(text, "{a}", Bound_Text(low));
    if (has_high) Replace(text, "{b}", Bound_Text(high));
    return text;
}

std::string Typed_Refusal_Text(std::string_view field, const Typed_Range& range, std::int32_t language) {
    std::string text = MESSAGE[Language_Column(language)];
    // The field name goes in last, so braces in a label, such as "{R}", are not taken for a
    // placeholder.
    Replace(text, "{R}", Typed_Range_Text(range, language));
    Replace(text, "{F}", field);
    return text;
}

void Typed_Refusal_Show(std::string_view message) {
    MsgBox_Set_Text(MsgBox.Text, message);
    // Assigned whole rather than combined, so no style bits of an earlier box carry over.
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box_UTF8(MsgBox);
}

bool Typed_Number_Take(std::string_view text, const Typed_Field& field, std::int32_t language, double& to) {
    const Typed_Number v = Typed_Number_Read(text, field, language);
    if (!v) {
        Typed_Refusal_Show(v.Refusal);
        return false;
    }
    to = v.Value;
    return true;
}

bool Typed_Whole_Take(std::string_view text, const Typed_Field& field, std::int32_t language,
                      std::int32_t& to) {
    // Works on a copy, so a field described with Typed_From can be read as whole without changing
    // the caller's range; bounds 0.5 to 3.5 then accept 1, 2 and 3.
    Typed_Field whole = field;
    whole.Range.Whole = true;
    double v = 0;
    if (!Typed_Number_Take(text, whole, language, v)) return false;
    to = Typed_Whole_Value({v, {}, false});
    return true;
}

std::optional<double> Typed_Number_Value(std::string_view text) {
    // The empty name would show only in the refusal text, which is discarded here.
    const Typed_Number v = Typed_Number_Read(text, {{}, Typed_Any()}, LANGUAGE_ENGLISH);
    return v ? std::optional<double>(v.Value) : std::nullopt;
}

std::optional<std::int32_t> Typed_Whole_Of(std::string_view text) {
    // Whole refers to the value, not the spelling: "3.0" gives 3 and "1e3" gives 1000, while "2.5"
    // gives nothing.
    const Typed_Number v = Typed_Number_Read(text, {{}, Typed_Any_Whole()}, LANGUAGE_ENGLISH);
    if (!v) return std::nullopt;
    return Typed_Whole_Value(v);
}

std::string Forming_Real_Text(double value, int decimals) { return Trimmed_Fixed_Text(value, decimals); }

std::string Process_Real_Text(double value) { return Trimmed_Fixed_Text(value, 11); }

std::string AutoEdit_Int_Text(std::int32_t value) { return std::to_string(value); }

std::string AutoEdit_Real_Text(double value) {
    // Room for the longest finite double in this format: sign, 309 digits, point and 5 decimals
    // make 316 characters. to_chars writes no terminating zero, so the string is built from the
    // end pointer.
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    if (r.ec != std::errc()) return "0.00000";
    return std::string(buffer, r.ptr);
}

std::string AutoEdit_Real_Text_Trimmed(double value) { return Trimmed_Fixed_Text(value, 5); }
