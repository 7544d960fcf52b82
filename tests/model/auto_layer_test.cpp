/*
 * Checks how the text of the layer field becomes a small count, when it is refused with a message
 * box, and which dialog texts each language index gives. A hook recorder catches the boxes, so
 * refusals can be compared without showing a window.
 */
#include "base/message_box.h"
#include "model/auto_layer.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Layer_Case {
    const char* text;
    int n;
};

} // namespace

// The field is read as the C library reads an integer; the magnitude is clamped into 0..9.
TEST(AutoLayer_Check_Input, ReadsTheLeadingIntegerAndClampsItsMagnitude) {
    // Reading stops at the first character that cannot continue the number, so "12abc" gives 12
    // and is clamped to 9, while "- 3" has no digit right after its sign and gives 0.
    const Layer_Case cases[] = {
        {"3", 3},
        {"-4", 4},
        {"12", 9},
        {"300", 9},
        {"0", 0},
        {"abc", 0},
        {"2.7", 2},
        {" 5", 5},
        {"\t 7", 7},
        {"12abc", 9},
        {"6abc", 6},
        {"+8", 8},
        {"- 3", 0},
        {"-", 0},
        {"99999999999999999999", 9},
        {"-2147483648", 9},
        {"00000000000000000000004", 4},
    };
    Scoped_Hook_Recorder hooks;
    for (const Layer_Case& c : cases) {
        // 77 lies outside 0..9, so a result of 0 proves that n was written.
        std::int8_t n = 77;
        EXPECT_TRUE(AutoLayer_Check_Input(c.text, n)) << c.text;
        EXPECT_EQ(n, c.n) << c.text;
    }
    EXPECT_TRUE(hooks.Boxes.empty());
}

// Only the empty text is refused here; a lone "-" is accepted as 0 above.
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
    // With 261 spaces the digit is character 262 and is cut off, leaving a blank field that reads
    // as 0; with 260 it is the last character kept.
    Scoped_Hook_Recorder hooks;
    std::int8_t n = 0;
    EXPECT_TRUE(AutoLayer_Check_Input(std::string(261, ' ') + "5", n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(AutoLayer_Check_Input(std::string(260, ' ') + "5", n));
    EXPECT_EQ(n, 5);
}

TEST(AutoLayer_Text, LanguagesAndTheOriginalTexts) {
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Caption, 0), "Auto Layer for Thin Plates");
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Caption, 3), "Auto Layer for Thin Plates");
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Group, 5), "층수: 2^n");
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Cancel, 5), "취소(&C)");
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::Caption, 1), "AutoLayer for Thin Plate");
    EXPECT_EQ(AutoLayer_Text(AutoLayer_Text_Id::OK, 1), "&OK");
}
