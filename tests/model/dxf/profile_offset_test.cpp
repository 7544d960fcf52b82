/*
 * Checks the logic of the offset dialog by calling its functions directly: the texts it shows, the
 * check of the typed offset, the messages for a refused one and the placing of the controls.
 * DXF_Offset_Check sorts the text into a status and gives out a number only when it is accepted.
 * DXF_Offset_Accept then either stores the number in the global DXF.Offset_Value or shows a
 * message and leaves the old value. The layout takes two steps, first the client size from the
 * button size, then the rectangle of a control from both.
 */
#include "model/dxf/profile_offset.h"

#include "model/dxf/dxf_module.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(DXF_Offset_Dialog, ValueAndIdentifierTexts) {
    // Values are rounded to five decimals and trailing zeros after the point are dropped:
    // 123456.123456 ends in .12346, 0.000004 becomes 0, and 10 keeps its zero.
    const std::vector<std::pair<double, std::string>> values = {
        {0.0, "0"},   {1.25, "1.25"},  {10.0, "10"},
        {2.5, "2.5"}, {0.000004, "0"}, {123456.123456, "123456.12346"}};
    for (const auto& [v, text] : values) EXPECT_EQ(DXF_Offset_Value_Text(v), text) << v;
    EXPECT_EQ(DXF_Offset_ID_Text(7), "7");
    EXPECT_EQ(DXF_Offset_ID_Text(-12), "-12");
}

TEST(DXF_Offset_Dialog, CheckOfTheEnteredText) {
    struct Case {
        const char* text;
        DXF_Offset_Status status;
        double value;
    };
    // A text of length 0 has a status of its own, while blanks alone count as no number. Around
    // zero the sign matters only outside the tolerance: -1e-13 is taken as 0, but -1e-12 is
    // already Negative.
    const std::vector<Case> cases = {
        {"", DXF_Offset_Status::Empty, 0},
        {"2.5", DXF_Offset_Status::Accepted, 2.5},
        {"  2.5 ", DXF_Offset_Status::Accepted, 2.5},
        {"  2.5abc", DXF_Offset_Status::Not_A_Number, 0},
        {"+3", DXF_Offset_Status::Accepted, 3},
        {".5", DXF_Offset_Status::Accepted, 0.5},
        {"1e3", DXF_Offset_Status::Accepted, 1000},
        {"2e", DXF_Offset_Status::Not_A_Number, 0}, // an exponent without digits
        {"-1e-13", DXF_Offset_Status::Accepted, 0}, // within the tolerance of 0
        {"4e-13", DXF_Offset_Status::Accepted, 0},
        {"-0", DXF_Offset_Status::Accepted, 0},
        {"-1", DXF_Offset_Status::Negative, 0},
        {"-1e-12", DXF_Offset_Status::Negative, 0},
        // Text that is no number is refused, not taken as an offset of 0.
        {"abc", DXF_Offset_Status::Not_A_Number, 0},
        {"   ", DXF_Offset_Status::Not_A_Number, 0},
        {"-", DXF_Offset_Status::Not_A_Number, 0},
        {".", DXF_Offset_Status::Not_A_Number, 0},
        {"nan", DXF_Offset_Status::Not_A_Number, 0},
        {"inf", DXF_Offset_Status::Not_A_Number, 0},
        {"1e999", DXF_Offset_Status::Not_A_Number, 0},
        {"x1", DXF_Offset_Status::Not_A_Number, 0},
        {"+", DXF_Offset_Status::Not_A_Number, 0},
        {"+-1", DXF_Offset_Status::Not_A_Number, 0}, // one sign only
        {"++1", DXF_Offset_Status::Not_A_Number, 0},
        {"+ 1", DXF_Offset_Status::Not_A_Number, 0},
    };
    for (const Case& c : cases) {
        // No case yields -99, so finding it afterwards proves that a refused text leaves the
        // caller's variable untouched.
        double v = -99;
        EXPECT_EQ(DXF_Offset_Check(c.text, v), c.status) << c.text;
        if (c.status == DXF_Offset_Status::Accepted) {
            EXPECT_EQ(v, c.value) << c.text;
            // -0.0 == 0.0 holds, so the comparison above would let a negative zero pass; the sign
            // bit has to be checked separately for inputs such as -0 and -1e-13.
            EXPECT_FALSE(std::signbit(v)) << c.text;
        } else {
            EXPECT_EQ(v, -99) << c.text;
        }
    }
    // Only the first 260 characters of the edit are read.
    double v = 0;
    // With 260 blanks the digit is character 261 and is cut off, which leaves blanks only. With
    // 259 it is the last character read.
    EXPECT_EQ(DXF_Offset_Check(std::string(260, ' ') + "5", v), DXF_Offset_Status::Not_A_Number);
    EXPECT_EQ(DXF_Offset_Check(std::string(259, ' ') + "5", v), DXF_Offset_Status::Accepted);
    EXPECT_EQ(v, 5.0);
}

TEST(DXF_Offset_Dialog, AcceptStoresTheValueOrShowsWhyNot) {
    Scoped_Hook_Recorder recorder;
    // A value that none of the refused texts could produce, so any store on refusal would be
    // noticed.
    DXF.Offset_Value = 1.5;
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "Enter Offset Value ?"}, {"-1", "Negative Offset Value...!"}, {"abc", "Enter Offset Value ?"}};
    for (const auto& [text, message] : refused) {
        // Cleared in each round so that the size of 1 below counts the boxes of this text alone.
        recorder.Clear();
        EXPECT_FALSE(DXF_Offset_Accept(text)) << text;
        ASSERT_EQ(recorder.Boxes.size(), 1u) << text;
        EXPECT_EQ(recorder.Boxes[0].Text, message);
        EXPECT_EQ(recorder.Boxes[0].Style, 8256u);
        EXPECT_EQ(DXF.Offset_Value, 1.5);
    }
    recorder.Clear();
    EXPECT_TRUE(DXF_Offset_Accept(" 2.75"));
    EXPECT_EQ(DXF.Offset_Value, 2.75);
    EXPECT_TRUE(recorder.Boxes.empty());
    // The record is global, so the offset is put back to 0 for tests that run later.
    DXF.Offset_Value = 0;
}

TEST(DXF_Offset_Dialog, TextsByLanguage) {
    // Numbers without texts of their own, including one below the range, must fall back to English
    // rather than index outside a table.
    for (std::int32_t language : {0, 1, 99, -1}) {
        const DXF_Offset_Texts& t = DXF_Offset_Dialog_Texts(language);
        EXPECT_STREQ(t.Caption, "Define Offset...") << language;
        EXPECT_STREQ(t.Offset_Group, "Offset");
        EXPECT_STREQ(t.OK, "&OK");
        EXPECT_STREQ(t.Cancel, "&Cancel");
    }
    const DXF_Offset_Texts& k = DXF_Offset_Dialog_Texts(LANGUAGE_KOREAN);
    EXPECT_STREQ(k.Caption, "옵셋 설정");
    EXPECT_STREQ(k.ID_Group, "ID");
    EXPECT_STREQ(k.Offset_Group, "옵셋양");
    EXPECT_STREQ(k.OK, "확인(&O)");
    EXPECT_STREQ(k.Cancel, "취소(&C)");
    const std::pair<std::int32_t, const char*> captions[] = {{LANGUAGE_CHINESE_SIMPLIFIED, "偏移设定"},
                                                             {LANGUAGE_CHINESE_TRADITIONAL, "偏移設定"},
                                                             {LANGUAGE_JAPANESE, "オフセット設定"}};
    for (const auto& [language, caption] : captions) {
        EXPECT_STREQ(DXF_Offset_Dialog_Texts(language).Caption, caption) << language;
        EXPECT_STREQ(DXF_Offset_Dialog_Texts(language).ID_Group, "ID") << language;
    }
}

TEST(DXF_Offset_Dialog, Layout) {
    int w = 0, h = 0;
    // The width is 5 + 123 + 5 + 88 + 5 = 226: margin, picture, gap, a column as wide as a button,
    // margin.
    DXF_Offset_Client_Size(88, 22, w, h);
    EXPECT_EQ(w, 226);
    EXPECT_EQ(h, 176);
    struct Case {
        int control;
        std::vector<int> rect;
    };
    // L = T = 5, R = 221, B = 171.
    const std::vector<Case> cases = {
        {OFFSET_PICTURE, {5, 5, 123, 134}},
        {OFFSET_SEPARATOR, {5, 142, 216, 2}},
        {OFFSET_ID_GROUP, {133, 5, 88, 45}},
        {OFFSET_ID_TEXT, {138, 23, 78, 22}},
        {OFFSET_VALUE_GROUP, {133, 55, 88, 45}},
        {OFFSET_VALUE_EDIT, {138, 73, 78, 22}},
        {OFFSET_OK, {40, 149, 88, 22}},
        {OFFSET_CANCEL, {133, 149, 88, 22}},
        {12345, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Left without values on purpose of the check below: the four zeros expected for control
        // 12345 have to be written by the function.
        int r[4];
        DXF_Offset_Control_Rect(c.control, w, h, 88, 22, r);
        EXPECT_EQ(std::vector<int>(r, r + 4), c.rect) << c.control;
    }
}

} // namespace
