// The constants area of the Plastic page for every model of the list: which controls show, the unit
// and count lists with the counts they bring into range, the texts of the boxes and the table's
// columns and rows.
#include "model/conditions/material_models.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds Material_Constants_Show cleared records that differ in model code, unit, counts or
// constants, and checks the view it returns: visible controls, list items, box texts, and the
// table's columns and rows. The call takes the record by reference and corrects its counts in
// place, so the count test looks at the record afterwards as well as at the view. Two helpers turn
// a view into short strings, which lets one line of a case table state a model's whole layout.
// Controls are addressed by a first index plus an offset, in the view's Visible and Text alike.
Material Material_Models_Record(int code, int unit = 1) {
    Material m;
    Material_Clear(m);
    m.PlasticityModel = static_cast<std::int8_t>(code);
    m.Unit = static_cast<std::uint8_t>(unit);
    return m;
}

// The visible controls as a list of short names: L row label, V value box, U unit list, C count
// label, K count list, N numbered label, E numbered box (each with its row), T the table, A Advanced.
std::string Material_Models_Shown(const Material_Constants_View& v) {
    // A run of controls with consecutive indices in Visible. The order of the runs fixes the order
    // of the names in the result, so the expected strings must follow it.
    struct Range {
        int first, count;
        const char* name;
    };
    // R, the last run, is the check for removing elements. No expected string names it, so a view
    // that showed it would fail the comparison.
    const Range ranges[] = {{MATERIAL_ROW_LABEL, 5, "L"},    {MATERIAL_VALUE_BOX, 5, "V"},
                            {MATERIAL_UNIT_BOX, 5, "U"},     {MATERIAL_COUNT_LABEL, 3, "C"},
                            {MATERIAL_COUNT_BOX, 3, "K"},    {MATERIAL_NUMBERED_LABEL, 9, "N"},
                            {MATERIAL_NUMBERED_BOX, 9, "E"}, {MATERIAL_FLOW_TABLE, 1, "T"},
                            {MATERIAL_ADVANCED, 1, "A"},     {MATERIAL_REMOVING_CHECK, 1, "R"}};
    std::string out;
    for (const Range& r : ranges)
        for (int i = 0; i < r.count; ++i) {
            if (!v.Visible[static_cast<std::size_t>(r.first + i)]) continue;
            // The blank goes before a name, not after it, so a view with nothing visible gives an
            // empty string.
            if (!out.empty()) out += ' ';
            out += r.name;
            // Runs of one control, such as T and A, go without a number; the others count from 1.
            if (r.count > 1) out += std::to_string(i + 1);
        }
    return out;
}

// Empty entries keep their place between the bars: five unit lists with only the first filled give
// "kgf/mm^2||||", so a unit in the wrong list is noticed.
std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : "|") + texts[i];
    return out;
}

TEST(MaterialModels, TheListOffersSeventeenCodesInOrderWithTheirPictures) {
    // The position in this list is the model's row in the dialog's list, so a reordering would
    // change what a selected row means.
    const int codes[MATERIAL_MODEL_COUNT] = {1, -1, 2, -2, 3, -3, 4, -4, 5, 6, 7, 8, 9, 10, 13, 16, 101};
    for (int i = 0; i < MATERIAL_MODEL_COUNT; ++i) {
        EXPECT_EQ(MATERIAL_MODELS[i].Code, codes[i]);
        // The lookup from code to row must undo the table: code 10 is in row 13, and row 13 gives
        // 10.
        EXPECT_EQ(Material_Model_Index(codes[i]), i);
        EXPECT_EQ(MATERIAL_MODELS[i].Picture, i == 16 ? 7 : i + 1); // 101 shows the picture of 4
    }
    // Codes the list doesn't offer give -1, among them -5, although 5 itself is offered.
    for (int code : {0, 11, 12, 14, 15, -5, 100}) EXPECT_EQ(Material_Model_Index(code), -1) << code;
    // The first argument is the list row, not the model code: row 2 holds code 2, but row 13 holds
    // code 10.
    EXPECT_EQ(Material_Model_Item(2, LANGUAGE_ENGLISH), "Hot   Forging Material Form ( + 2)");
    EXPECT_EQ(Material_Model_Item(13, LANGUAGE_JAPANESE), "Cold Forging Material Form (  10)");
    EXPECT_EQ(Material_Model_Item(3, LANGUAGE_CHINESE_SIMPLIFIED), "Hot   Forging Material Form ( - 2)");
    EXPECT_EQ(Material_Model_Item(8, LANGUAGE_CHINESE_TRADITIONAL), "Hot   Forging Material Form ( + 5)");
    EXPECT_EQ(Material_Model_Item(13, 1), "Cold Forging Material Form (  10)");
    EXPECT_EQ(Material_Model_Item(16, LANGUAGE_KOREAN), "분말단조 수식모델 (101)");
    // The last row is 16, so 17 is just past the end and gives an empty text.
    EXPECT_EQ(Material_Model_Item(17, LANGUAGE_ENGLISH), "");
}

TEST(MaterialModels, EachModelShowsItsControlsUnitsCountsAndColumns) {
    struct Case {
        int code;
        const char* shown;
        const char* units; // the five unit lists' items
        const char* columns;
    };
    // Codes -1 to -4 show what their positive partners show plus three numbered rows. The unit
    // column follows the five lists by position: model 8 fills only the second, model 9 the first,
    // fourth and fifth.
    const Case cases[] = {
        {1, "L1 L2 L3 V1 V2 V3 U1", "kgf/mm^2||||", ""},
        {-1, "L1 L2 L3 V1 V2 V3 U1 N1 N2 N3 E1 E2 E3", "kgf/mm^2||||", ""},
        {2, "L1 L2 L3 V1 V2 V3 U1", "kgf/mm^2||||", ""},
        {-2, "L1 L2 L3 V1 V2 V3 U1 N1 N2 N3 E1 E2 E3", "kgf/mm^2||||", ""},
        {3, "L1 L2 L3 V1 V2 V3 U1", "kgf/mm^2||||", ""},
        {-3, "L1 L2 L3 V1 V2 V3 U1 N1 N2 N3 E1 E2 E3", "kgf/mm^2||||", ""},
        {4, "L1 L2 L3 V1 V2 V3 U1 U2", "kgf/mm^2|kgf/mm^2|||", ""},
        {-4, "L1 L2 L3 V1 V2 V3 U1 U2 N1 N2 N3 E1 E2 E3", "kgf/mm^2|kgf/mm^2|||", ""},
        {101, "L1 L2 L3 V1 V2 V3 U1 U2 N1 N2 N3 E1 E2 E3", "kgf/mm^2|kgf/mm^2|||", ""},
        {5, "L1 L2 L3 V1 V2 V3 U1 N1 N2 N3 N4 N5 N6 N7 N8 N9 E1 E2 E3 E4 E5 E6 E7 E8 E9", "kgf/mm^2||||", ""},
        {6, "C1 C2 C3 K1 K2 K3 T A", "||||", "e |T |Cc|Cn|Cm|Wt"},
        {7, "C1 C2 K1 K2 T A", "||||", "T |Cc|Cn|Cm"},
        {8, "L1 L2 V1 V2 U2 C3 K3 T A", "|kgf/mm^2|||", "e |K "},
        {9, "L1 L2 L3 L4 L5 V1 V2 V3 V4 V5 U1 U4 U5", "%|||C|C", ""},
        {10, "L1 L2 L3 V1 V2 V3 U1 U2", "kgf/mm^2|kgf/mm^2|||", ""},
        {13, "C1 C2 K1 K2 T A", "||||", "e |T |K |n "},
        {16, "C1 C2 K1 K2 T A", "||||", "e |T |C |m "},
        // No flow-stress data: the whole area hidden, no title.
        {0, "", "||||", ""},
        {11, "", "||||", ""},
        {14, "", "||||", ""},
    };
    for (const Case& c : cases) {
        Material m = Material_Models_Record(c.code);
        // The record can't be const, because the call may correct its counts.
        const Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
        EXPECT_EQ(Material_Models_Shown(v), c.shown) << c.code;
        EXPECT_EQ(Joined({v.Unit_Item.begin(), v.Unit_Item.end()}), c.units) << c.code;
        EXPECT_EQ(Joined(v.Columns), c.columns) << c.code;
        // Known is expected exactly where the case names some visible control.
        EXPECT_EQ(v.Known, std::string(c.shown) != "") << c.code;
        EXPECT_EQ(v.Group_Title, v.Known ? "Constants for Material Form" : "") << c.code;
        // Every control shown that carries a text has one; "&Advanced" goes with the table.
        if (v.Visible[MATERIAL_ADVANCED]) {
            EXPECT_EQ(v.Text[MATERIAL_ADVANCED], "&Advanced");
        }
        // This holds in both directions: a visible row label has a text, and a hidden one is left
        // empty.
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(v.Visible[MATERIAL_ROW_LABEL + r], !v.Text[MATERIAL_ROW_LABEL + r].empty()) << c.code;
    }
}

TEST(MaterialModels, StressUnitFollowsTheRecordsUnitAndLabelsFollowTheLanguage) {
    // Units 0 and 1 both read kgf/mm^2, and 2 and 3 both read MPa. Model 4 is used because it
    // fills two stress lists, which must agree.
    for (int unit : {0, 1, 2, 3}) {
        Material m = Material_Models_Record(4, unit);
        const Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
        EXPECT_EQ(v.Unit_Item[0], unit <= 1 ? "kgf/mm^2" : "MPa") << unit;
        EXPECT_EQ(v.Unit_Item[1], v.Unit_Item[0]);
    }
    struct Case {
        int code;
        int language;
        int control;
        const char* text;
    };
    // The control is the first index of a run plus the row, so MATERIAL_ROW_LABEL + 2 is the third
    // row label. Texts are compared whole, with their leading blank and their tabs.
    const Case cases[] = {
        {101, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL, " Offset (a)"},
        {101, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL + 1, " Yield Constant (b)"},
        {101, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL + 2, " Strain Hardening Exp. (c)"},
        {101, LANGUAGE_ENGLISH, MATERIAL_NUMBERED_LABEL, " Alpha"},
        {101, LANGUAGE_ENGLISH, MATERIAL_NUMBERED_LABEL + 1, " Beta"},
        {101, LANGUAGE_ENGLISH, MATERIAL_NUMBERED_LABEL + 2, " Gamma"},
        {-4, LANGUAGE_ENGLISH, MATERIAL_NUMBERED_LABEL + 2, " Damage Factor (delta 3)"},
        {9, LANGUAGE_KOREAN, MATERIAL_ROW_LABEL, " 탄소비\t\t(0.0-1.2)"},
        {9, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL + 4, " Maximum Temperature\t(1250)"},
        {8, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL + 1, " Minimum Yield Sress (Y0)"},
        {8, LANGUAGE_ENGLISH, MATERIAL_COUNT_LABEL + 2, " Number of Strain Components (MP)"},
        {13, LANGUAGE_ENGLISH, MATERIAL_COUNT_LABEL, " Number of Strain Rate Block (ME)"},
        {16, LANGUAGE_KOREAN, MATERIAL_COUNT_LABEL, " 변형률 블럭의 수 (ME)"},
        {6, LANGUAGE_KOREAN, MATERIAL_ADVANCED, "고급(&A)"},
        {5, LANGUAGE_ENGLISH, MATERIAL_NUMBERED_LABEL + 8, " Constant (c9)"},
        {5, LANGUAGE_KOREAN, MATERIAL_ROW_LABEL, " 알파"},
        {10, LANGUAGE_ENGLISH, MATERIAL_ROW_LABEL + 2, " Minimum Yield Strain (Emin)"},
        // Chinese and Japanese read the English texts, and so does an unknown index.
        {1, LANGUAGE_CHINESE_SIMPLIFIED, MATERIAL_ROW_LABEL, " Minimum Yield Strength (Y0)"},
        {9, LANGUAGE_JAPANESE, MATERIAL_ROW_LABEL, " Carbon Content\t\t(0.0-1.2)"},
        {-4, LANGUAGE_CHINESE_TRADITIONAL, MATERIAL_NUMBERED_LABEL + 2, " Damage Factor (delta 3)"},
        {6, LANGUAGE_JAPANESE, MATERIAL_ADVANCED, "&Advanced"},
        {1, 1, MATERIAL_ROW_LABEL, " Minimum Yield Strength (Y0)"},
        {2, LANGUAGE_KOREAN, MATERIAL_ROW_LABEL + 2, " 최소 항복변형률속도 (Emin)"},
    };
    for (const Case& c : cases) {
        Material m = Material_Models_Record(c.code);
        const Material_Constants_View v = Material_Constants_Show(m, c.language);
        EXPECT_EQ(v.Text[static_cast<std::size_t>(c.control)], c.text) << c.code << " " << c.language;
    }
    Material m = Material_Models_Record(7);
    EXPECT_EQ(Material_Constants_Show(m, LANGUAGE_KOREAN).Group_Title, "수식모델의 상수");
    EXPECT_EQ(Material_Constants_Show(m, LANGUAGE_JAPANESE).Group_Title, "Constants for Material Form");
}

TEST(MaterialModels, BoxesShowTrimmedValuesAndCellsKeepTheirZeros) {
    // Model -1 puts constants 0 to 2 into the value boxes and 3 to 5 into the numbered boxes,
    // which round differently.
    Material m = Material_Models_Record(-1);
    m.FormConstants[0] = 2.0;
    m.FormConstants[1] = 1.5;
    m.FormConstants[2] = 0.123456;
    m.FormConstants[3] = 0.00012;
    m.FormConstants[4] = -0.0000001;
    m.FormConstants[5] = 1234.5;
    Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
    EXPECT_EQ(v.Value[0].Text, "2");
    EXPECT_EQ(v.Value[1].Text, "1.5");
    EXPECT_EQ(v.Value[2].Text, "0.12346");
    EXPECT_EQ(v.Value[2].Value, 0.123456);    // the value behind the text, unrounded
    EXPECT_EQ(v.Numbered[0].Text, "0.00012"); // ten decimals in the numbered rows
    EXPECT_EQ(v.Numbered[1].Text, "-0.0000001");
    EXPECT_EQ(v.Numbered[2].Text, "1234.5");
    // This model uses three of the five value boxes, so the fourth stays unfilled.
    EXPECT_FALSE(v.Value[3].Filled);

    // Where each model's boxes come from.
    Material five = Material_Models_Record(5);
    // Constants hold 1 to 6 and the table 10 to 18, so a digit in a box tells which slot it came
    // from. "561" below means constants 4, 5 and 0, in that order, and the nine numbered boxes
    // come from the flow table.
    for (int k = 0; k < 6; ++k) five.FormConstants[k] = k + 1;
    for (int k = 0; k < 9; ++k) five.FlowTable[k] = 10 + k;
    v = Material_Constants_Show(five, LANGUAGE_ENGLISH);
    EXPECT_EQ(v.Value[0].Text + v.Value[1].Text + v.Value[2].Text, "561");
    EXPECT_EQ(v.Numbered[0].Text, "10");
    EXPECT_EQ(v.Numbered[8].Text, "18");
    // The same digits read by position: model 9 starts at constant 1, model 10 at constant 3 and
    // model 8 at constant 4. A dash stands for a box left unfilled.
    for (int code : {9, 10, 8}) {
        Material r = Material_Models_Record(code);
        for (int k = 0; k < 6; ++k) r.FormConstants[k] = k + 1;
        v = Material_Constants_Show(r, LANGUAGE_ENGLISH);
        std::string boxes;
        for (const Material_Value_Box& b : v.Value) boxes += b.Filled ? b.Text : "-";
        EXPECT_EQ(boxes, code == 9 ? "23456" : code == 10 ? "456--" : "56---") << code;
    }

    // Model 7 has four values to a row, so slot 5 is row 1, column 1. Cells keep five decimals,
    // where a box would show just "2".
    Material table = Material_Models_Record(7);
    table.MT = 2;
    table.FlowTable[0] = 2.0;
    table.FlowTable[5] = 1.5;
    v = Material_Constants_Show(table, LANGUAGE_ENGLISH);
    // Must hold before the rows are indexed below.
    ASSERT_EQ(v.Rows.size(), 2u);
    EXPECT_EQ(v.Rows[0][0], "2.00000");
    EXPECT_EQ(v.Rows[1][1], "1.50000");
}

TEST(MaterialModels, CountsAreBroughtIntoTheirListsAndWrittenBack) {
    struct Case {
        int code;
        int me, mt, lp, rows;             // stored before
        int sel_me, sel_mt, sel_lp;       // list rows shown (-1: list not filled)
        int items_me, items_mt, items_lp; // list sizes
        int me_after, mt_after, lp_after, rows_after;
    };
    // A list row is the count less one, so 25 temperatures select row 24. In the first case ME 0
    // becomes 1 and the option 5 becomes 3, the ends of their lists. In the 20 by 20 case 400 rows
    // don't fit, so MT becomes 100 / 20 = 5; with ME 12 it becomes 8, which leaves 96 rows.
    const Case cases[] = {
        {6, 0, 25, 5, 0, 0, 24, 2, 100, 100, 3, 1, 25, 3, 25},
        {6, 3, 2, 2, 99, 2, 1, 1, 100, 100, 3, 3, 2, 2, 6},
        {7, 4, 3, 0, 0, 0, 2, -1, 1, 100, 0, 1, 3, 0, 3},
        {13, 5, 4, 0, 0, 4, 3, -1, 100, 100, 0, 5, 4, 0, 20},
        {8, 0, 0, 0, 0, -1, -1, 0, 0, 0, 100, 0, 0, 0, 1},
        // Counts the library file carries stay whole: 33 strain components, 50 strain blocks of 2
        // temperatures, 40 temperature blocks.
        {8, 0, 0, 0, 33, -1, -1, 32, 0, 0, 100, 0, 0, 0, 33},
        {8, 0, 0, 0, 100, -1, -1, 99, 0, 0, 100, 0, 0, 0, 100},
        {6, 50, 2, 1, 100, 49, 1, 0, 100, 100, 3, 50, 2, 1, 100},
        {16, 2, 50, 0, 100, 1, 49, -1, 100, 100, 0, 2, 50, 0, 100},
        {7, 1, 40, 0, 40, 0, 39, -1, 1, 100, 0, 1, 40, 0, 40},
        // Beyond what a file may carry: into the lists, and a product above the table's 100 rows
        // keeps ME and fits MT.
        {8, 0, 0, 0, 101, -1, -1, 99, 0, 0, 100, 0, 0, 0, 100},
        {6, 150, 1, 1, 150, 99, 0, 0, 100, 100, 3, 100, 1, 1, 100},
        {6, 20, 20, 1, 400, 19, 4, 0, 100, 100, 3, 20, 5, 1, 100},
        {13, 12, 9, 0, 108, 11, 7, -1, 100, 100, 0, 12, 8, 0, 96},
        {16, 7, 15, 0, 105, 6, 13, -1, 100, 100, 0, 7, 14, 0, 98},
        // Other models keep their counts.
        {1, 4, 5, 2, 7, -1, -1, -1, 0, 0, 0, 4, 5, 2, 7},
    };
    for (const Case& c : cases) {
        Material m = Material_Models_Record(c.code);
        m.ME = c.me;
        m.MT = c.mt;
        // FormOption backs the third list for model 6. For model 8 that list follows nRow instead,
        // and FormOption is left at 0.
        m.FormOption = c.lp;
        m.nRow = c.rows;
        const Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
        EXPECT_EQ(v.Count[0].Selected, c.sel_me) << c.code << " " << c.me << "x" << c.mt;
        EXPECT_EQ(v.Count[1].Selected, c.sel_mt) << c.code << " " << c.me << "x" << c.mt;
        EXPECT_EQ(v.Count[2].Selected, c.sel_lp) << c.code << " " << c.me << "x" << c.mt;
        EXPECT_EQ(v.Count[0].Items, c.items_me) << c.code;
        EXPECT_EQ(v.Count[1].Items, c.items_mt) << c.code;
        EXPECT_EQ(v.Count[2].Items, c.items_lp) << c.code;
        // From here on the record itself is checked, since the corrected counts are written back
        // into it.
        EXPECT_EQ(m.ME, c.me_after) << c.code << " " << c.me << "x" << c.mt;
        EXPECT_EQ(m.MT, c.mt_after) << c.code << " " << c.me << "x" << c.mt;
        EXPECT_EQ(m.FormOption, c.lp_after) << c.code;
        EXPECT_EQ(m.nRow, c.rows_after) << c.code << " " << c.me << "x" << c.mt;
        // A model without a table has row width 0 and lists nothing, even when its record holds a
        // row count, as model 1 does with 7.
        const int listed = Material_Table_Of(c.code).Row_Width ? c.rows_after : 0;
        EXPECT_EQ(static_cast<int>(v.Rows.size()), listed) << c.code;
    }
}

TEST(MaterialModels, TheTableListsTheFirstRowsOfTheArrayAndNeverReadsPastIt) {
    // Model 8 lists the first two of its three values; its third (the copy of n) shows nowhere.
    Material eight = Material_Models_Record(8);
    eight.nRow = 2;
    // Rows are three values apart, so the second starts at slot 3 with 4 and 5; the 6 after them
    // isn't listed.
    for (int k = 0; k < 6; ++k) eight.FlowTable[k] = k + 1;
    Material_Constants_View v = Material_Constants_Show(eight, LANGUAGE_ENGLISH);
    ASSERT_EQ(v.Rows.size(), 2u);
    EXPECT_EQ(v.Rows[1], (std::vector<std::string>{"4.00000", "5.00000"}));

    // Whatever the counts, the last cell listed is inside the table: 100 rows of 6 end at 600.
    Material six = Material_Models_Record(6);
    // 20 by 20 is cut to 20 by 5, which gives the 100 rows expected below.
    six.ME = 20;
    six.MT = 20;
    // A mark in the array's very last slot: it must turn up as the last cell of the last row.
    six.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 1] = 7.25;
    v = Material_Constants_Show(six, LANGUAGE_ENGLISH);
    ASSERT_EQ(v.Rows.size(), 100u);
    EXPECT_EQ(v.Rows.back().back(), "7.25000");
}

TEST(MaterialModels, RemovingElementsFollowsTheSwitchOfTheModelsThatCarryIt) {
    struct Case {
        int code, stored;
        int checked; // -1 not set
    };
    // Only a stored 1 means checked; 0 and 2 both mean unchecked. Models 5 and 6 don't carry the
    // switch, so even a stored 1 gives no state.
    const Case cases[] = {{-1, 1, 1}, {-1, 2, 0}, {-4, 0, 0}, {101, 1, 1}, {3, 1, 1}, {5, 1, -1}, {6, 1, -1}};
    for (const Case& c : cases) {
        Material m = Material_Models_Record(c.code);
        m.FormSwitch = c.stored;
        const Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
        // No state at all is kept apart from unchecked, so the presence of a value is checked
        // before the value.
        EXPECT_EQ(v.Removing_Checked.has_value(), c.checked >= 0) << c.code;
        if (c.checked >= 0) {
            EXPECT_EQ(*v.Removing_Checked, c.checked == 1) << c.code;
        }
        // The check stays hidden even for models whose state is set.
        EXPECT_FALSE(v.Visible[MATERIAL_REMOVING_CHECK]);
    }
}

TEST(MaterialModels, ColumnWidthsShareTheListLessAScrollBar) {
    Material six = Material_Models_Record(6);
    Material eight = Material_Models_Record(8);
    const Material_Constants_View v6 = Material_Constants_Show(six, LANGUAGE_ENGLISH);
    const Material_Constants_View v8 = Material_Constants_Show(eight, LANGUAGE_ENGLISH);
    // Five columns of 63 and a last one of 66 add up to 381, which is 400 less 17 and 2 more. The
    // last column takes what the whole-number division leaves over.
    EXPECT_EQ(Material_Table_Column_Widths(v6, 400, 17), (std::vector<int>{63, 63, 63, 63, 63, 66}));
    // 127 is a third of 381, not half: the width is shared by the three stored values of a row,
    // though only two are listed.
    EXPECT_EQ(Material_Table_Column_Widths(v8, 400, 17), (std::vector<int>{127, 127}));
    Material one = Material_Models_Record(1);
    // Model 1 has no columns, so there are no widths to share out.
    EXPECT_TRUE(
        Material_Table_Column_Widths(Material_Constants_Show(one, LANGUAGE_ENGLISH), 400, 17).empty());
}

} // namespace
