// The one reader of numbers typed into dialog fields and table cells. A field is described by its
// name, as the dialog labels it in the user's language, and the values it takes: any finite number
// or a whole one, with or without a lower and an upper bound, each bound inclusive or exclusive. A
// text is a number when, blanks around it aside, it is one decimal number (optional sign, digits with
// at most one point, optional exponent with E or D) and nothing else: "abc", "2,5", "1.5x", "inf"
// and an empty text are no numbers. A text that is no number, or whose value lies outside the field's
// range, is refused with a message that names the field and its range in the user's language; the
// caller then keeps the stored value, shows the message (Typed_Refusal_Show) and puts the focus back
// on the field.
//
// A field whose text the user did not change keeps its stored value exactly: the reader is given the
// text the field showed for the stored value, and while the text still reads so the stored value
// comes back unrounded and unchecked, so that OK without edits changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The values a field takes. A whole-number field takes at most the 32-bit range whatever its bounds.
struct Typed_Range {
    bool Whole = false;
    std::optional<double> Low;  // none: no lower bound
    std::optional<double> High; // none: no upper bound
    bool Low_Open = false;      // the value must lie above Low, not on it
    bool High_Open = false;     // the value must lie below High, not on it
};

// The usual ranges: any finite number; low <= v (<= high); low < v (<= high); a whole number, any
// or low <= v (<= high).
Typed_Range Typed_Any();
Typed_Range Typed_From(double low, std::optional<double> high = std::nullopt);
Typed_Range Typed_Above(double low, std::optional<double> high = std::nullopt);
Typed_Range Typed_Any_Whole();
Typed_Range Typed_Whole(long long low, std::optional<long long> high = std::nullopt);

struct Typed_Field {
    std::string Name; // the field's label in the user's language, without leading or trailing blanks
    Typed_Range Range;
    // The dialog's own refusal text where it has one; empty: the reader's message.
    std::string Message = {};
};

// A reading: the value, or the refusal message. A refused text that is a number out of the range has
// Number set and its value in Value; any other refused text leaves Value 0.
struct Typed_Number {
    double Value = 0;
    std::string Refusal;
    bool Number = false;
    explicit operator bool() const { return Refusal.empty(); }
};

// Reads `text` for `field`; `language` is a Language_Index value (English for an unknown one).
Typed_Number Typed_Number_Read(std::string_view text, const Typed_Field& field, std::int32_t language);
// The same with the unchanged-text rule: while `text` equals `shown`, the text the field showed for
// `stored`, the reading is `stored` itself.
Typed_Number Typed_Number_Read(std::string_view text, std::string_view shown, double stored,
                               const Typed_Field& field, std::int32_t language);

// The whole number of a reading of a whole-number field (the value is whole and in 32 bits).
std::int32_t Typed_Whole_Value(const Typed_Number& reading);

// The range in words ("a number from 1 to 5", "a whole number of 1 or more", "a number above 0") and
// the refusal message that names the field ("Surface Expansion must be a number from 1 to 5.").
std::string Typed_Range_Text(const Typed_Range& range, std::int32_t language);
std::string Typed_Refusal_Text(std::string_view field, const Typed_Range& range, std::int32_t language);

// Shows a refusal through the message-box hook: a task-modal error box with OK.
void Typed_Refusal_Show(std::string_view message);

// The number a text holds, if it is one, and the whole number (a spin box steps from it).
std::optional<double> Typed_Number_Value(std::string_view text);
std::optional<std::int32_t> Typed_Whole_Of(std::string_view text);

// A field read for a commit that shows its own refusals: true with the value in `to`; false, the
// refusal shown (Typed_Refusal_Show) and `to` unchanged.
bool Typed_Number_Take(std::string_view text, const Typed_Field& field, std::int32_t language, double& to);
bool Typed_Whole_Take(std::string_view text, const Typed_Field& field, std::int32_t language,
                      std::int32_t& to);

// Numbers as the dialogs' fields and cells show them, independent of the user's locale.
// A real as an edit field of the dialog shows it: fixed point with `decimals` decimals, trailing
// zeros and a bare trailing point removed (1.05000 -> "1.05", 1.00000 -> "1", 0.0 -> "0"), a
// decimal point whatever the locale; a value that rounds to zero shows "0", without a sign.
std::string Forming_Real_Text(double value, int decimals = 5);
// A real as the pages show it: fixed-point with 11 decimals, trailing zeros trimmed (10 -> "10",
// 0.0001 -> "0.0001").
std::string Process_Real_Text(double value);
// Cell and field formats: the shortest integer form, and fixed point with five decimals
// (12.5 -> "12.50000"); both independent of the user's locale.
std::string AutoEdit_Int_Text(std::int32_t value);
std::string AutoEdit_Real_Text(double value);
// The fixed-point form with trailing zeros removed, as messages show a radius (12.5 -> "12.5").
std::string AutoEdit_Real_Text_Trimmed(double value);
