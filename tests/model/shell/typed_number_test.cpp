// The one reader of typed numbers: what is a number, the ranges with their words in the five
// languages, the unchanged-text rule; and the one trimmed number writer that the dialogs and tree
// labels share.
#include "model/shell/typed_number.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "model/conditions/condition_item_labels.h"
#include "model/conditions/material_models.h"
#include "model/conditions/tree_item_labels.h"
#include "model/process/expert_param_rows.h"
#include "model/process/forming_commit.h"
#include "model/process/process_page_values.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Infinity serves as a stored value and as a value to write; as typed text, "inf" is refused.
constexpr double TYPED_NUMBER_INF = std::numeric_limits<double>::infinity();

// One typed text with the range it is checked against. A case that has a Value must be accepted;
// one without must be refused with exactly the given Message.
struct Typed_Number_Read_Case {
    const char* Text;
    Typed_Range Range;
    std::optional<double> Value; // none: refused
    const char* Message;         // the refusal, for a field named "Count" in English
};

TEST(Typed_Number_Read, Numbers_And_Refusals) {
    // The C function strtod would take "inf", "nan", "0x10" and the front of "4.2abc", so these
    // rows hold the reader to a stricter form: the whole text, blanks around it aside, must be one
    // finite decimal number. "1.5D+02" uses the Fortran exponent letter and reads as 150.
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, which Typed_Whole(1) accepts, so the
    // size has to be checked before any narrowing. In the ranges written out as Typed_Range, the
    // last two flags make the lower and the upper bound exclusive, and nullopt leaves that end
    // open.
    const std::vector<Typed_Number_Read_Case> cases = {
        {"2.5", Typed_Any(), 2.5, ""},
        {"  -7 ", Typed_Any(), -7.0, ""},
        {"+3", Typed_Any(), 3.0, ""},
        {".5", Typed_Any(), 0.5, ""},
        {"5.", Typed_Any(), 5.0, ""},
        {"1.5e-3", Typed_Any(), 0.0015, ""},
        {"1.5D+02", Typed_Any(), 150.0, ""},
        {"abc", Typed_Any(), std::nullopt, "Count must be a number."},
        {"2,5", Typed_Any(), std::nullopt, "Count must be a number."},
        {"4.2abc", Typed_Any(), std::nullopt, "Count must be a number."},
        {"", Typed_Any(), std::nullopt, "Count must be a number."},
        {"   ", Typed_Any(), std::nullopt, "Count must be a number."},
        {"inf", Typed_Any(), std::nullopt, "Count must be a number."},
        {"nan", Typed_Any(), std::nullopt, "Count must be a number."},
        {"1e999", Typed_Any(), std::nullopt, "Count must be a number."},
        {"+-3", Typed_Any(), std::nullopt, "Count must be a number."},
        {"0x10", Typed_Any(), std::nullopt, "Count must be a number."},
        {"1e", Typed_Any(), std::nullopt, "Count must be a number."},
        {"1 2", Typed_Any(), std::nullopt, "Count must be a number."},
        // Whole numbers.
        {"12", Typed_Whole(1), 12.0, ""},
        {"3.0", Typed_Whole(1), 3.0, ""},
        {"3.7", Typed_Whole(1), std::nullopt, "Count must be a whole number of 1 or more."},
        {"-7", Typed_Whole(0), std::nullopt, "Count must be a whole number of 0 or more."},
        {"0", Typed_Whole(1, 20), std::nullopt, "Count must be a whole number from 1 to 20."},
        {"21", Typed_Whole(1, 20), std::nullopt, "Count must be a whole number from 1 to 20."},
        {"20", Typed_Whole(1, 20), 20.0, ""},
        {"-2147483648", Typed_Any_Whole(), -2147483648.0, ""},
        {"2147483648", Typed_Any_Whole(), std::nullopt,
         "Count must be a whole number."}, // beyond 32 bits: the only range a code field has
        {"4294967297", Typed_Whole(1), std::nullopt, "Count must be a whole number of 1 or more."},
        // Bounds, inclusive and exclusive.
        {"0", Typed_Above(0), std::nullopt, "Count must be a number above 0."},
        {"-80", Typed_Above(0), std::nullopt, "Count must be a number above 0."},
        {"1e-300", Typed_Above(0), 1e-300, ""},
        {"1", Typed_From(1, 5), 1.0, ""},
        {"5", Typed_From(1, 5), 5.0, ""},
        {"5.0000001", Typed_From(1, 5), std::nullopt, "Count must be a number from 1 to 5."},
        {"1", Typed_Above(0, 1), 1.0, ""},
        {"0", Typed_Above(0, 1), std::nullopt, "Count must be a number above 0 and at most 1."},
        {"0.0000001", Typed_From(0.000001, 0.001), std::nullopt,
         "Count must be a number from 0.000001 to 0.001."},
        {"0", Typed_From(1e-13), std::nullopt, "Count must be a number of 1e-13 or more."},
        {"-273.15", Typed_Range{false, -273.15, std::nullopt, true, false}, std::nullopt,
         "Count must be a number above -273.15."},
        {"7", Typed_Range{false, std::nullopt, 5.0, false, false}, std::nullopt,
         "Count must be a number of 5 or less."},
        {"5", Typed_Range{false, 0.0, 5.0, false, true}, std::nullopt,
         "Count must be a number of 0 or more and below 5."},
        {"5", Typed_Range{false, 0.0, 5.0, true, true}, std::nullopt,
         "Count must be a number above 0 and below 5."},
    };
    for (const Typed_Number_Read_Case& c : cases) {
        // The typed text goes into the failure output, since all cases share the same checks.
        SCOPED_TRACE(c.Text);
        const Typed_Number r = Typed_Number_Read(c.Text, Typed_Field{"Count", c.Range}, LANGUAGE_ENGLISH);
        // The result converts to true when the text was accepted. The value is compared exactly,
        // so reading must give the same double as the literal in the table.
        if (c.Value) {
            EXPECT_TRUE(r) << r.Refusal;
            EXPECT_EQ(r.Value, *c.Value);
        } else {
            EXPECT_FALSE(r);
            EXPECT_EQ(r.Refusal, c.Message);
        }
    }
}

TEST(Typed_Number_Read, Unchanged_Text_Keeps_The_Stored_Value) {
    // The range excludes zero and below, so a stored -80 would be refused if its text were read
    // again.
    const Typed_Field field{"Coefficient", Typed_Above(0)};
    // Shown rounded, kept whole; even a stored value the range would refuse stays when not touched.
    for (const double stored : {1.234567e-6, 0.1 + 0.2, -80.0, TYPED_NUMBER_INF}) {
        // Five decimals lose part of the value: 1.234567e-6 shows as "0". Reading that text back
        // would give 0, which the range refuses.
        const std::string shown = Trimmed_Fixed_Text(stored, 5);
        // This overload takes the text as it is now, the text as first shown and the stored value.
        // When both texts are equal, the stored value comes back without being parsed or checked.
        const Typed_Number r = Typed_Number_Read(shown, shown, stored, field, LANGUAGE_ENGLISH);
        ASSERT_TRUE(r) << stored;
        // Comparing the bytes demands the very same double. 0.1 + 0.2 shows as "0.3", but the
        // stored value is not the double nearest to 0.3 and must not turn into it.
        EXPECT_EQ(std::memcmp(&r.Value, &stored, sizeof stored), 0) << stored;
    }
    // Any edit is read and checked, even one that writes the same number another way.
    EXPECT_EQ(Typed_Number_Read("0.0000012", "0", 1.234567e-6, field, LANGUAGE_ENGLISH).Value, 0.0000012);
    // "-80.0" and "-80" are the same number but different texts, so this counts as an edit; the
    // value is then checked and refused.
    EXPECT_FALSE(Typed_Number_Read("-80.0", "-80", -80.0, field, LANGUAGE_ENGLISH));
    // Typed_Whole_Value gives an accepted reading as a whole number, ready for an integer field.
    EXPECT_EQ(Typed_Whole_Value(Typed_Number_Read("42", Typed_Field{"N", Typed_Whole(0)}, 0)), 42);
}

TEST(Typed_Number_Read, Refusals_In_Each_Language) {
    // The word order differs by language: the field name leads, but the bound can stand before or
    // after the words for the range. For that reason whole sentences are compared and not pieces.
    const struct {
        std::int32_t Language;
        Typed_Range Range;
        const char* Message;
    } cases[] = {
        {LANGUAGE_ENGLISH, Typed_From(1, 5), "Field must be a number from 1 to 5."},
        {LANGUAGE_KOREAN, Typed_From(1, 5), "Field 값은 1에서 5 사이의 수이어야 합니다."},
        {LANGUAGE_KOREAN, Typed_Whole(1), "Field 값은 1 이상의 정수이어야 합니다."},
        {LANGUAGE_CHINESE_SIMPLIFIED, Typed_From(1, 5), "Field必须是1 到 5 之间的数。"},
        {LANGUAGE_CHINESE_TRADITIONAL, Typed_Above(0), "Field必須是大於 0 的數。"},
        {LANGUAGE_JAPANESE, Typed_Whole(0), "Fieldには0 以上の整数を入力してください。"},
        {1, Typed_Above(0), "Field must be a number above 0."}, // no language: English
        {9, Typed_Any_Whole(), "Field must be a whole number."},
    };
    // "x" is no number under any range, so every case ends in a refusal, and the message still
    // states the range the field expects.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        EXPECT_EQ(Typed_Number_Read("x", Typed_Field{"Field", c.Range}, c.Language).Refusal, c.Message);
    }
    // A dialog's own refusal text stands in for the reader's.
    EXPECT_EQ(Typed_Number_Read("x", Typed_Field{"Mu", Typed_From(0, 0.5), "0 < Mu < 0.5"}, 0).Refusal,
              "0 < Mu < 0.5");
}

TEST(Typed_Number_Read, Refusal_Is_An_Error_Box) {
    // The recorder has to be in place before the refusal is shown, because the box is then
    // collected in Boxes for the checks below.
    Scoped_Hook_Recorder recorder;
    Typed_Refusal_Show("Count must be a whole number of 1 or more.");
    // An ASSERT and not an EXPECT, since the next lines read Boxes[0], which must exist.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Count must be a whole number of 1 or more.");
    // Style is a set of flags, so the icon is tested with a mask and other flags may be set beside
    // it.
    EXPECT_NE(recorder.Boxes[0].Style & static_cast<unsigned>(MB_ICONERROR), 0u);
}

// The number texts of the dialogs and of the tree labels are one writer: the same answer for
// infinities, NaN and values that round to zero, whatever the decimals.
TEST(Trimmed_Number_Text, One_Answer_For_Every_Former_Copy) {
    // Text5 is the expected text at five decimals with trailing zeros cut. -0.000001 rounds to
    // zero there and must not keep its minus sign, and 1.234567 rounds up to 1.23457.
    const struct {
        double Value;
        const char* Text5;
    } cases[] = {
        {TYPED_NUMBER_INF, "inf"},
        {-TYPED_NUMBER_INF, "-inf"},
        {std::nan(""), "nan"},
        {-0.0, "0"},
        {-0.000001, "0"},
        {2.0, "2"},
        {-2.5, "-2.5"},
        {1.234567, "1.23457"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text5);
        EXPECT_EQ(Trimmed_Fixed_Text(c.Value, 5), c.Text5);
        EXPECT_EQ(PRJ_Item_Value_Text(c.Value), c.Text5);
        EXPECT_EQ(Forming_Real_Text(c.Value), c.Text5);
        EXPECT_EQ(Material_Box_Text(c.Value, 5), c.Text5);
        // The formula text starts with the value and goes on with its other parts, so the
        // comparison stops at the length of the expected number.
        EXPECT_EQ(PRJ_Material_Formula_Text(1, c.Value, 1, 1).substr(0, std::strlen(c.Text5)), c.Text5);
        // Process_Real_Text and Expert_Real_Text have their own number of decimals, so they are
        // compared only where decimals make no difference: the infinities, NaN and zero. -0.000001
        // lies exactly on the limit and stays out, because a writer with more decimals would show
        // its digits.
        if (!std::isfinite(c.Value) || c.Value == 0 || std::fabs(c.Value) < 1e-6) {
            // Same text at any number of decimals.
            EXPECT_EQ(Process_Real_Text(c.Value), c.Text5);
            EXPECT_EQ(Expert_Real_Text(c.Value), c.Text5);
        }
    }
    // Here the decimals do matter. The first writer goes to 11 places, so a value that five
    // decimals show as 0 keeps its digits; the second stops at 7 and rounds 0.123456789 up to
    // 0.1234568.
    EXPECT_EQ(Process_Real_Text(1.234567e-6), "0.00000123457");
    EXPECT_EQ(Expert_Real_Text(0.123456789), "0.1234568");
}

} // namespace
