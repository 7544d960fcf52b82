// Texts, enabling and table layout of the contour-editing dialogs.
#include "model/dxf/autoedit_heat.h"
#include "model/dxf/autoedit_texts.h"
#include "model/shell/shell_settings.h"
#include "tests/model/autoedit_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace autoedit_fixture;

TEST(AutoEdit_Texts_Test, LanguagesAndNumberFormats) {
    EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_CAPTION, LANGUAGE_KOREAN), "자동편집");
    EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_DEFAULT, LANGUAGE_KOREAN), "초기화(&U)");
    // The controls' texts are English in every language but Korean.
    for (std::int32_t language : {LANGUAGE_ENGLISH, 1, LANGUAGE_CHINESE_SIMPLIFIED,
                                  LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, 9}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_CAPTION, language), "AutoEdit");
        EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_GROUP_PLAIN, language), "Line / Arc Segments");
        EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_HEAT_LABEL, language),
                  "# of Elements for Heat Transfer Analysis");
        EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_DEFAULT, language), "Defa&ult");
    }
    // Its messages are translated.
    EXPECT_EQ(AutoEdit_Text(AUTOEDIT_TEXT_NOT_A_NUMBER, LANGUAGE_JAPANESE), "数値を入力してください..!");
    // Ids are taken as consecutive numbers from 0 to AUTOEDIT_TEXT_COUNT - 1, so an id added
    // before the count is covered here at once and needs a text in these five languages.
    for (int id = 0; id < AUTOEDIT_TEXT_COUNT; ++id)
        for (std::int32_t language : {0, 2, 3, 4, 5})
            EXPECT_FALSE(AutoEdit_Text(static_cast<AutoEdit_Text_Id>(id), language).empty());

    // Five fixed decimals, without an exponent even for 1e7. -0.000004 rounds to zero at five
    // decimals yet keeps its minus sign.
    EXPECT_EQ(AutoEdit_Real_Text(12.5), "12.50000");
    EXPECT_EQ(AutoEdit_Real_Text(-0.000004), "-0.00000");
    EXPECT_EQ(AutoEdit_Real_Text(1e7), "10000000.00000");
    // The trimmed form drops the trailing zeros, and the point too when no decimal is left:
    // 12.50000 becomes 12.5 and 4.00000 becomes 4.
    EXPECT_EQ(AutoEdit_Real_Text_Trimmed(12.5), "12.5");
    EXPECT_EQ(AutoEdit_Real_Text_Trimmed(4.0), "4");
    EXPECT_EQ(AutoEdit_Int_Text(-1500), "-1500");
}

TEST(AutoEdit_Texts_Test, ColumnsAndWidthsByModeFamilyAndKind) {
    // A bar follows each header, so a column without a title still shows in the joined text: the
    // two leading bars are the two untitled columns before X.
    auto headers = [](const std::vector<AutoEdit_Column>& cs) {
        std::string h;
        for (const auto& c : cs) h += c.Header + "|";
        return h;
    };
    auto widths = [](const std::vector<AutoEdit_Column>& cs) {
        std::vector<int> w;
        for (const auto& c : cs) w.push_back(c.Width);
        return w;
    };
    // The width shared out leaves out the 35 of the second column; the first column has width 0.
    // Of 300, three coordinate columns get 300 / 3 = 100 each. With two attribute columns a
    // coordinate gets 300 / 4 = 75 and an attribute 300 / 8 = 37.5, cut to 37. With four, the
    // shares are 300 / 5 = 60 and 300 / 10 = 30.
    const int w = 300;
    EXPECT_EQ(headers(AutoEdit_Table_Columns(1, -1, MODEL_KIND_2D, w)), "||X|Y|R|");
    EXPECT_EQ(widths(AutoEdit_Table_Columns(1, -1, MODEL_KIND_2D, w)),
              (std::vector<int>{0, 35, 100, 100, 100}));
    EXPECT_EQ(headers(AutoEdit_Table_Columns(1, 1, MODEL_KIND_2D, w)), "||X|Y|R|Weight|Keep|");
    EXPECT_EQ(widths(AutoEdit_Table_Columns(1, 1, MODEL_KIND_2D, w)),
              (std::vector<int>{0, 35, 75, 75, 75, 37, 37}));
    EXPECT_EQ(headers(AutoEdit_Table_Columns(2, 1, MODEL_KIND_2D, w)), "||X|Y|R|Weight1|Keep|Trap|Weight2|");
    EXPECT_EQ(widths(AutoEdit_Table_Columns(2, 1, MODEL_KIND_2D, w)),
              (std::vector<int>{0, 35, 60, 60, 60, 30, 30, 30, 30}));
    EXPECT_EQ(headers(AutoEdit_Table_Columns(2, -1, MODEL_KIND_2D, w)), "||X|Y|R|");
    // The headers are the same in every language.
    for (std::int32_t language : {LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        // Language_Index is global, so the reset to English after the loop matters: without it
        // later tests in the same run would start in the loop's last language, Korean.
        Language_Index = language;
        EXPECT_EQ(headers(AutoEdit_Table_Columns(2, 1, MODEL_KIND_2D, w)),
                  "||X|Y|R|Weight1|Keep|Trap|Weight2|")
            << language;
    }
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(headers(AutoEdit_Table_Columns(1, 1, MODEL_KIND_SURFACE, w)), "||X|Y|"); // X and Y only
    EXPECT_EQ(headers(AutoEdit_Table_Columns(2, -1, MODEL_KIND_SURFACE, w)), "||X|Y|");
    EXPECT_TRUE(AutoEdit_Table_Columns(0, 1, MODEL_KIND_2D, w).empty());
    // Index 2 of the vector counts from zero and is the X column. A negative width to share gives
    // columns of width 0, not a negative size.
    EXPECT_EQ(AutoEdit_Table_Columns(1, -1, MODEL_KIND_2D, -50)[2].Width, 0);

    // The units follow the attribute columns: 5 without them, 6 with the two of mode 1 and 7 with
    // the four of mode 2.
    EXPECT_EQ(AutoEdit_Dialog_Width_Units(1, -1), 5);
    EXPECT_EQ(AutoEdit_Dialog_Width_Units(2, -1), 5);
    EXPECT_EQ(AutoEdit_Dialog_Width_Units(1, 1), 6);
    EXPECT_EQ(AutoEdit_Dialog_Width_Units(2, 1), 7);
    EXPECT_EQ(AutoEdit_Last_Key_Column(MODEL_KIND_2D), AUTOEDIT_COL_R);
    EXPECT_EQ(AutoEdit_Last_Key_Column(MODEL_KIND_SURFACE), AUTOEDIT_COL_Y);
}

// The empty subclass gives these tests a suite name of their own on top of the shared fixture.
class AutoEdit_Enabling_Test : public AutoEdit_Project {};

TEST_F(AutoEdit_Enabling_Test, CellTextsOfTheWorkProfile) {
    Model& w = Open(AUTOEDIT_DOC_UPPER_DIE);
    // A point has four integers, and the list counts from 1. Row 2 counts from 0, so its integers
    // are entries 9 to 12; this sets the fourth of them, which the last column must show.
    w.Line.Line_Idx(4 * 2 + 4) = -7;
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, 0), "");
    // The row argument counts from 0 but the number shown counts from 1, so row 2 reads 3.
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_NUMBER), "3");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_X), "10.00000");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_Y), "30.00000");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_R), "0.00000");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_ATTR), "100");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 2, AUTOEDIT_COL_LAST), "-7");
    EXPECT_EQ(AutoEdit_Cell_Text(w, 4, AUTOEDIT_COL_X), ""); // no such row
}

TEST_F(AutoEdit_Enabling_Test, WhatEachDialogEnables) {
    PRJ.Info.Type = 0;
    PRJ.Info.Problem = 2;
    // The negative count must come back with its sign, as stored.
    Model_nHeatElem(PRJ_UDIE(1)) = -1800;
    Open(AUTOEDIT_DOC_UPPER_DIE);
    AutoEdit_Enabling e = AutoEdit_Plain_Enabling(AUTOEDIT_DOC_UPPER_DIE);
    EXPECT_TRUE(e.Heat); // the plain dialog: Problem 2 is enough
    EXPECT_TRUE(e.Heat_Shows_Value);
    EXPECT_EQ(e.Heat_Value, -1800);
    EXPECT_EQ(e.Table_Kind, 2);
    e = AutoEdit_Heat_Enabling(AUTOEDIT_DOC_UPPER_DIE);
    EXPECT_FALSE(e.Heat); // the heat-transfer dialog needs 3
    EXPECT_FALSE(e.Columns_Button);
    EXPECT_EQ(e.Table_Kind, 0);
    // The document is not opened again: the enabling is worked out from PRJ.Info at the call, so a
    // changed Problem shows in the next result.
    PRJ.Info.Problem = 3;
    e = AutoEdit_Heat_Enabling(AUTOEDIT_DOC_UPPER_DIE);
    EXPECT_TRUE(e.Heat);
    EXPECT_EQ(e.Heat_Value, -1800);
    EXPECT_FALSE(AutoEdit_Heat_Enabling(AUTOEDIT_DOC_WORKPIECE).Heat);
    EXPECT_FALSE(AutoEdit_Heat_Enabling(AUTOEDIT_DOC_SYMMETRY).Heat);

    PRJ.Info.Problem = 1;
    EXPECT_FALSE(AutoEdit_Plain_Enabling(AUTOEDIT_DOC_UPPER_DIE).Heat);

    Open(AUTOEDIT_DOC_WORKPIECE);
    e = AutoEdit_Plain_Enabling(AUTOEDIT_DOC_WORKPIECE);
    EXPECT_FALSE(e.Heat);
    EXPECT_TRUE(e.Columns_Button);
    EXPECT_EQ(e.Table_Kind, 1);

    WSP_Model(1).Kind = MODEL_KIND_SURFACE; // a workspace model of kind 5: no ">>"
    Open(AUTOEDIT_DOC_WORKSPACE);
    e = AutoEdit_Plain_Enabling(AUTOEDIT_DOC_WORKSPACE);
    EXPECT_FALSE(e.Columns_Button);
    EXPECT_EQ(e.Table_Kind, 1);
    // The workspace is still the document opened last, so the 0 here comes from the symmetry
    // argument.
    EXPECT_EQ(AutoEdit_Plain_Enabling(AUTOEDIT_DOC_SYMMETRY).Table_Kind, 0);
}

} // namespace
