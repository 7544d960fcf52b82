/*
 * Calls the input check and the text lookup of the layer dialog directly. A Scoped_Hook_Recorder
 * collects the message boxes, so its Boxes list tells whether and with what text an input was
 * refused. A refusal has to return false and leave the caller's n as it was; a valid text stores
 * the number through the reference and raises no box.
 */
#include "base/message_box.h"
#include "model/bodies/auto_layer.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A negative n marks a text that must be refused. Valid numbers start at 0, so the marker cannot
// clash with one.
struct Layer_Case {
    const char* text;
    int n;
};

} // namespace

// The field is a whole number from 0 to 9; any other text is refused naming n, and n stays.
TEST(AutoLayer_Check_Input, ReadsAWholeNumberFromZeroToNine) {
    // The value is limited, not the length: a long run of zeros before a 4 still reads as 4, while
    // 12 is refused. A text that only starts with a digit, such as 2.7 or 6abc, is refused as a
    // whole, not cut to 2 or 6.
    const Layer_Case cases[] = {
        {"3", 3},
        {"0", 0},
        {"9", 9},
        {" 5", 5},
        {"\t 7", 7},
        {"+8", 8},
        {"00000000000000000000004", 4},
        {"-4", -1},
        {"12", -1},
        {"abc", -1},
        {"2.7", -1},
        {"2,5", -1},
        {"6abc", -1},
        {"- 3", -1},
        {"-", -1},
        {"99999999999999999999", -1},
    };
    for (const Layer_Case& c : cases) {
        Scoped_Hook_Recorder hooks;
        // 77 lies outside 0 to 9, so an n left alone cannot be mistaken for one that was read.
        std::int8_t n = 77;
        EXPECT_EQ(AutoLayer_Check_Input(c.text, n), c.n >= 0) << c.text;
        EXPECT_EQ(n, c.n >= 0 ? c.n : 77) << c.text;
        if (c.n >= 0) {
            EXPECT_TRUE(hooks.Boxes.empty());
        } else {
            // Ends the test on a wrong count, because the next check reads Boxes[0].
            ASSERT_EQ(hooks.Boxes.size(), 1u);
            EXPECT_EQ(hooks.Boxes[0].Text, "n must be a whole number from 0 to 9.");
        }
    }
}

TEST(AutoLayer_Check_Input, EmptyFieldIsRefusedWithTheErrorBoxAndKeepsN) {
    Scoped_Hook_Recorder hooks;
    std::int8_t n = 4;
    EXPECT_FALSE(AutoLayer_Check_Input("", n));
    EXPECT_EQ(n, 4);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Enter n...!");
    EXPECT_EQ(hooks.Boxes[0].Caption, MsgBox_Text_Of(MsgBox.Caption));
    EXPECT_EQ(hooks.Boxes[0].Style, 8208u);
}

// Only the first 261 characters count: a digit past them is not read.
TEST(AutoLayer_Check_Input, ReadsNoFurtherThanTheFieldBuffer) {
    Scoped_Hook_Recorder hooks;
    std::int8_t n = 0;
    // Here the digit is character 262 and is cut off; with 260 blanks below it is character 261,
    // the last one read.
    EXPECT_FALSE(AutoLayer_Check_Input(std::string(261, ' ') + "5", n)) << "blanks are no number";
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(AutoLayer_Check_Input(std::string(260, ' ') + "5", n));
    EXPECT_EQ(n, 5);
}

// English in both Chinese and Japanese too, Korean in Korean, the original texts in any other language.
TEST(AutoLayer_Text, LanguagesAndTheOriginalTexts) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* group;
        const char* cancel;
    } const cases[] = {
        {0, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&Cancel"},
        {2, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&Cancel"},
        {3, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&Cancel"},
        {4, "Auto Layer for Thin Plates", "Number of Layers: 2^n", "&Cancel"},
        {5, "박박용 자동층 설정", "층수: 2^n", "취소(&C)"},
        {1, "AutoLayer for Thin Plate", "Number of Layers: 2^n", "&Cancel"},
        {-3, "AutoLayer for Thin Plate", "Number of Layers: 2^n", "&Cancel"},
    };
    // Only the caption tells the English texts from the original ones, and the label is the same
    // in every language listed.
    for (const Case& c : cases) {
        EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Caption, c.language), c.caption) << c.language;
        EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Group, c.language), c.group) << c.language;
        EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Label, c.language), " n") << c.language;
        EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Cancel, c.language), c.cancel) << c.language;
    }
}
