// The Plastic page's logic on in-memory records: the model choice, the count lists with the ME*MT
// refusal, and the read-back model by model with its start values, derived values, the unit
// conversion and the rule that boxes left as shown keep their values exactly.
#include "model/conditions/material_plastic_page.h"

#include "base/message_box.h"
#include "model/conditions/material_strength.h"
#include "model/conditions/record_units.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

Material Material_Plastic_Page_Record(int code, int unit = 1) {
    Material m;
    Material_Clear(m);
    m.PlasticityModel = static_cast<std::int8_t>(code);
    m.Unit = static_cast<std::uint8_t>(unit);
    return m;
}

// Shows the record's model, lets `edit` change the page as a user would, reads back.
template <class Edit> bool Read_Back(Material& m, int unit_system, Edit edit) {
    const Material_Constants_View shown = Material_Constants_Show(m, LANGUAGE_ENGLISH);
    Material_Plastic_Values page = Material_Plastic_Values_Of(shown);
    edit(page);
    return Material_Plastic_Read_Back(m, page, shown, unit_system);
}

bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MaterialPlasticPage, TheModelListOpensOnTheRecordsCodeAndAChoiceSetsOnlyTheCode) {
    struct Case {
        int code, index;
    };
    for (const Case& c : {Case{1, 0}, Case{-4, 7}, Case{101, 16}, Case{16, 15}, Case{0, 0}, Case{11, 0}}) {
        Material m = Material_Plastic_Page_Record(c.code);
        EXPECT_EQ(Material_Model_Open_Index(m), c.index) << c.code;
    }
    // A cleared record opens on the first item and is stored with code 1.
    Material cleared = Material_Plastic_Page_Record(0, 0);
    Material_Model_Choose(cleared, Material_Model_Open_Index(cleared));
    Read_Back(cleared, 1, [](Material_Plastic_Values&) {});
    EXPECT_EQ(cleared.PlasticityModel, 1);

    // Another model keeps the old constants until the read-back stores the new model's fields.
    Material m = Material_Plastic_Page_Record(1);
    m.FormConstants[0] = 10;
    m.FormConstants[1] = 0.2;
    m.FormConstants[2] = 0.01;
    m.FormConstants[4] = 7;
    Material_Model_Choose(m, Material_Model_Index(10));
    EXPECT_EQ(m.PlasticityModel, 10);
    EXPECT_EQ(m.FormConstants[0], 10);
    EXPECT_EQ(m.FormConstants[4], 7);
    Material_Model_Choose(m, 17); // no such row
    EXPECT_EQ(m.PlasticityModel, 10);
}

TEST(MaterialPlasticPage, ABlockProductAbove100IsRefusedWithTheMessage) {
    Scoped_Hook_Recorder hooks;
    Material m = Material_Plastic_Page_Record(6);
    m.ME = 10;
    m.MT = 1;
    Material_Constants_Show(m, LANGUAGE_ENGLISH);
    bool refill = false;
    // ME 10 and then MT 11: refused, the list goes back to MT's row, nothing changes.
    EXPECT_EQ(Material_Count_Choose(m, 2, 10, refill), 0);
    EXPECT_FALSE(refill);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(hooks.Boxes[0].Text, "Maximum # of ME*MT should be <= 100...!");
    EXPECT_EQ(hooks.Boxes[0].Style, MB_TASKMODAL | MB_ICONSTOP);
    EXPECT_EQ(m.MT, 1);
    EXPECT_EQ(m.nRow, 10);
    // ME 10, MT 10 is accepted: 100 rows.
    EXPECT_EQ(Material_Count_Choose(m, 2, 9, refill), 9);
    EXPECT_TRUE(refill);
    EXPECT_EQ(m.nRow, 100);
    EXPECT_EQ(Material_Constants_Show(m, LANGUAGE_ENGLISH).Rows.size(), 100u);
    // And ME 11 with MT 10 is refused in turn.
    EXPECT_EQ(Material_Count_Choose(m, 1, 10, refill), 9);
    EXPECT_EQ(m.ME, 10);
    EXPECT_EQ(hooks.Boxes.size(), 2u);
}

TEST(MaterialPlasticPage, ChangingADimensionRegroupsTheStoredRows) {
    Material m = Material_Plastic_Page_Record(13);
    m.ME = 3;
    m.MT = 2;
    for (int k = 0; k < 40; ++k) m.FlowTable[k] = k;
    Material_Constants_Show(m, LANGUAGE_ENGLISH);
    bool refill = false;
    EXPECT_EQ(Material_Count_Choose(m, 1, 3, refill), 3);
    EXPECT_TRUE(refill);
    EXPECT_EQ(m.nRow, 8);
    const Material_Constants_View v = Material_Constants_Show(m, LANGUAGE_ENGLISH);
    ASSERT_EQ(v.Rows.size(), 8u);
    EXPECT_EQ(v.Rows[7][3], "31.00000"); // the first eight rows of the array, not padded blocks

    // The third list: LP of model 6, the rows of model 8, nothing for the others.
    Material six = Material_Plastic_Page_Record(6);
    EXPECT_EQ(Material_Count_Choose(six, 3, 2, refill), 2);
    EXPECT_FALSE(refill);
    EXPECT_EQ(six.FormOption, 3);
    Material eight = Material_Plastic_Page_Record(8);
    Material_Count_Choose(eight, 3, 4, refill);
    EXPECT_TRUE(refill);
    EXPECT_EQ(eight.nRow, 5);
    Material seven = Material_Plastic_Page_Record(7);
    seven.nRow = 3;
    Material_Count_Choose(seven, 3, 4, refill);
    EXPECT_FALSE(refill);
    EXPECT_EQ(seven.nRow, 3);
}

TEST(MaterialPlasticPage, TheReadBackStoresEachModelsBoxes) {
    struct Case {
        int code;
        std::vector<const char*> boxes;    // rows 1 .. 5
        std::vector<const char*> numbered; // #1 ..
        std::vector<double> constants;     // C1 .. C6 afterwards
    };
    const Case cases[] = {
        {1, {"10", "0.2", "0.01"}, {}, {10, 0.2, 0.01, 0, 0, 0}},
        {3, {"12", "", "0"}, {}, {12, 0, 0, 0, 0, 0}}, // an empty box gives the start value
        {-2, {"5", "0.1", "0.001"}, {"0.3", "0.6", "0.9"}, {5, 0.1, 0.001, 0.3, 0.6, 0.9}},
        {101, {"1", "2", "3"}, {"", "5", "6"}, {1, 2, 3, 0, 5, 6}},
        {4, {"  7.5e1", "2", "0.25"}, {}, {75, 2, 0.25, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Material m = Material_Plastic_Page_Record(c.code);
        for (double& k : m.FormConstants) k = 99; // what the read-back does not store is cleared
        m.nRow = 4;
        m.ME = m.MT = 2;
        m.FormOption = 1;
        Read_Back(m, 1, [&](Material_Plastic_Values& page) {
            for (std::size_t r = 0; r < c.boxes.size(); ++r) page.Value[r] = c.boxes[r];
            for (std::size_t r = 0; r < c.numbered.size(); ++r) page.Numbered[r] = c.numbered[r];
        });
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(m.FormConstants[k], c.constants[static_cast<std::size_t>(k)])
                << c.code << " C" << k + 1;
        EXPECT_EQ(m.nRow + m.ME + m.MT + m.FormOption, 0) << c.code;
    }
}

// A box that is no number, or out of the range its model gives it, is refused naming it by its label
// with the range; the record stays as it was, bit for bit. A strength coefficient is above 0.
TEST(MaterialPlasticPage, TheReadBackRefusesBoxesOutOfTheirRange) {
    struct Case {
        int code;
        bool numbered;
        int row; // from 1
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {
        {3, false, 1, "-80", "Strength Coefficient (a) must be a number above 0."},
        {3, false, 1, "xyz", "Strength Coefficient (a) must be a number above 0."},
        {3, false, 1, "12abc", "Strength Coefficient (a) must be a number above 0."},
        {2, false, 1, "0", "Strength Coefficient (a) must be a number above 0."},
        {3, false, 3, "-0.1", "Minimum Yield Strain (Emin) must be a number of 0 or more."},
        {1, false, 1, "2,5", "Minimum Yield Strength (Y0) must be a number above 0."},
        {1, false, 3, "0", "Strain Reduction Ratio (b) must be a number above 0."},
        {-1, true, 2, "-0.5", "Damage Factor (delta 2) must be a number of 0 or more."},
        {4, false, 3, "abc", "Strain Hardening Exp. (c) must be a number."},
        {9, false, 1, "1.3", "Carbon Content must be a number from 0 to 1.2."},
        {9, false, 4, "-300", "Minimum Temperature must be a number above -273.15."},
        {10, false, 2, "-1", "Tensile Strength (b) must be a number above 0."},
        {5, true, 4, "c4", "Constant (c4) must be a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Scoped_Hook_Recorder rec;
        Material m = Material_Plastic_Page_Record(c.code);
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 0.5 + k;
        const Material before = m;
        const Material_Constants_View shown = Material_Constants_Show(m, LANGUAGE_ENGLISH);
        Material_Plastic_Values page = Material_Plastic_Values_Of(shown);
        std::string& box = c.numbered ? page.Numbered[static_cast<std::size_t>(c.row - 1)]
                                      : page.Value[static_cast<std::size_t>(c.row - 1)];
        box = c.typed;
        Material_Plastic_Refusal refused;
        EXPECT_FALSE(Material_Plastic_Read_Back(m, page, shown, 1, &refused));
        EXPECT_EQ(refused.Box, (c.numbered ? 5 : 0) + c.row - 1);
        EXPECT_EQ(refused.Message, c.refusal);
        EXPECT_TRUE(rec.Boxes.empty()) << "the page shows the refusal";
        EXPECT_EQ(std::memcmp(m.FormConstants, before.FormConstants, sizeof m.FormConstants), 0);
        EXPECT_EQ(m.PlasticityModel, before.PlasticityModel);
        EXPECT_EQ(m.Unit, before.Unit);
    }
}

TEST(MaterialPlasticPage, RemovingElementsIsKeptForTheDamageModelsOnly) {
    struct Case {
        int code, stored;
        bool checked;
        int after;
    };
    const Case cases[] = {
        {-1, 0, true, 1}, {-3, 1, false, 0}, {101, 0, true, 1}, {1, 1, true, 0}, {6, 1, true, 0}};
    for (const Case& c : cases) {
        Material m = Material_Plastic_Page_Record(c.code);
        m.FormSwitch = c.stored;
        Read_Back(m, 1, [&](Material_Plastic_Values& page) { page.Removing_Checked = c.checked; });
        EXPECT_EQ(m.FormSwitch, c.after) << c.code;
    }
    // A switch of 2 shows unchecked, so an untouched page stores 0.
    Material m = Material_Plastic_Page_Record(-1);
    m.FormSwitch = 2;
    Read_Back(m, 1, [](Material_Plastic_Values&) {});
    EXPECT_EQ(m.FormSwitch, 0);
}

TEST(MaterialPlasticPage, ModelFiveWithEmptyBoxesTakesItsStartValuesAndGrids) {
    Material m = Material_Plastic_Page_Record(5);
    for (double& v : m.FlowTable) v = 5;
    Read_Back(m, 1, [](Material_Plastic_Values& page) {
        for (std::string& t : page.Value) t.clear();
        for (std::string& t : page.Numbered) t.clear();
    });
    const double constants[6] = {0.00001, 3.0, 800, 1250, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(m.FormConstants[k], constants[k]) << k;
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(m.FlowTable[k - 1], 0.0) << k;
    const double temps[6] = {800, 900, 1000, 1100, 1200, 1250};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(m.FlowTable[10 + k], temps[k]);
        EXPECT_DOUBLE_EQ(m.FlowTable[30 + k], 0.00001 + k * (3.0 - 0.00001) / 5);
    }
    EXPECT_EQ(m.FlowTable[9], 5.0); // element 10 is not the model's
    EXPECT_EQ(m.nRow, 36);
    EXPECT_EQ(m.ME, 6);
    EXPECT_EQ(m.MT, 6);
}

TEST(MaterialPlasticPage, ModelEightCopiesNIntoItsRowsAndTakesTheLargestStrain) {
    struct Case {
        std::vector<double> strains;
        double largest;
    };
    for (const Case& c :
         {Case{{0.1, 0.5, 0.3, 0.2, 0.05}, 0.5}, Case{{-0.1, -0.5, -0.3, -0.2, -0.05}, 0.0}}) {
        Material m = Material_Plastic_Page_Record(8);
        m.nRow = 5;
        for (int i = 0; i < 5; ++i) m.FlowTable[3 * i] = c.strains[static_cast<std::size_t>(i)];
        m.FlowTable[3 * 5 + 2] = 9; // the sixth row is not in use
        Read_Back(m, 1, [](Material_Plastic_Values& page) {
            page.Value[0] = "0.25";
            page.Value[1] = "30";
        });
        EXPECT_EQ(m.nRow, 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.FlowTable[3 * i + 2], 0.25) << i;
        EXPECT_EQ(m.FlowTable[3 * 5 + 2], 9.0);
        EXPECT_EQ(m.FormConstants[1], c.largest);
        EXPECT_EQ(m.FormConstants[4], 0.25);
        EXPECT_EQ(m.FormConstants[5], 30.0);
    }
}

TEST(MaterialPlasticPage, ModelNineTakesTheFactorOfTheUnitSystemItEndsIn) {
    struct Case {
        int record_unit, unit_system;
        double factor;
    };
    // A record converted by the read-back ends with the new system's factor, not a scaled one.
    const Case cases[] = {{1, 1, 1.0}, {2, 2, 9.80665}, {1, 2, 9.80665}, {2, 1, 1.0}, {0, 2, 9.80665}};
    for (const Case& c : cases) {
        Material m = Material_Plastic_Page_Record(9, c.record_unit);
        Read_Back(m, c.unit_system, [](Material_Plastic_Values& page) {
            page.Value = {"0.45", "0", "0.7", "800", "1200"};
        });
        EXPECT_EQ(m.FormConstants[0], c.factor) << c.record_unit << " -> " << c.unit_system;
        EXPECT_EQ(m.FormConstants[1], 0.45);
        EXPECT_DOUBLE_EQ(m.FlowTable[10 + 1], 880.0); // 800 .. 1200 in five steps
        EXPECT_DOUBLE_EQ(m.FlowTable[30 + 5], 0.7);
        EXPECT_EQ(m.nRow, 36);
    }
}

TEST(MaterialPlasticPage, ModelTenDerivesItsStrengthConstants) {
    Material m = Material_Plastic_Page_Record(10);
    Read_Back(m, 1, [](Material_Plastic_Values& page) { page.Value = {"300", "450", "", "", ""}; });
    EXPECT_EQ(m.FormConstants[3], 300.0);
    EXPECT_EQ(m.FormConstants[4], 450.0);
    EXPECT_EQ(m.FormConstants[5], 0.0); // an empty box stores 0 before the derivation
    EXPECT_NEAR(m.FormConstants[0], 679.5, 1e-9);
    EXPECT_NEAR(m.FormConstants[1], 0.4 / 3, 1e-12);
    EXPECT_EQ(m.FormConstants[2], 0.0);
}

TEST(MaterialPlasticPage, TheBlockModelsTakeTheirCountsFromTheLists) {
    struct Case {
        int code;
        int sel_me, sel_mt, sel_lp;
        int me, mt, lp, rows;
    };
    const Case cases[] = {
        {6, 3, 4, 1, 4, 5, 2, 20},
        {7, 0, 6, -1, 1, 7, 0, 7},
        {13, 9, 9, -1, 10, 10, 0, 100},
        {16, 19, 19, -1, 2, 3, 0, 6}, // a product past the table keeps the stored blocks
    };
    for (const Case& c : cases) {
        Material m = Material_Plastic_Page_Record(c.code);
        m.ME = 2;
        m.MT = 3;
        m.FormOption = 1;
        Read_Back(m, 1, [&](Material_Plastic_Values& page) {
            page.Count_Selection = {c.sel_me, c.sel_mt, c.sel_lp};
        });
        EXPECT_EQ(m.ME, c.me) << c.code;
        EXPECT_EQ(m.MT, c.mt) << c.code;
        EXPECT_EQ(m.FormOption, c.lp) << c.code;
        EXPECT_EQ(m.nRow, c.rows) << c.code;
    }
}

// An OK without edits: every value behind a box, typed with more decimals than the box shows, comes
// back exactly; so do the table and every other field the model does not derive.
TEST(MaterialPlasticPage, BoxesLeftAsShownKeepTheirValuesExactly) {
    struct Case {
        int code;
        std::vector<int> constants; // C slots (from 0) behind the model's boxes
        int table_boxes;            // FlowTable elements 1 .. n behind numbered boxes
    };
    const Case cases[] = {
        {1, {0, 1, 2}, 0},
        {-1, {0, 1, 2, 3, 4, 5}, 0},
        {2, {0, 1, 2}, 0},
        {-2, {0, 1, 2, 3, 4, 5}, 0},
        {3, {0, 1, 2}, 0},
        {-3, {0, 1, 2, 3, 4, 5}, 0},
        {4, {0, 1, 2}, 0},
        {-4, {0, 1, 2, 3, 4, 5}, 0},
        {101, {0, 1, 2, 3, 4, 5}, 0},
        {5, {0, 4, 5}, 9},
        {6, {}, 0},
        {7, {}, 0},
        {8, {4, 5}, 0},
        {9, {1, 2, 3, 4, 5}, 0},
        {10, {3, 4, 5}, 0},
        {13, {}, 0},
        {16, {}, 0},
    };
    for (const Case& c : cases) {
        Material m = Material_Plastic_Page_Record(c.code);
        for (int k = 0; k < 6; ++k) m.FormConstants[k] = 0.1234567891 * (k + 1);
        for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k) m.FlowTable[k] = 1.0 / (k + 3);
        m.ME = 2;
        m.MT = 3;
        m.FormOption = 2;
        m.nRow = 6;
        if (c.code == 8) // the third value of a row is the copy of n
            for (int i = 0; i < m.nRow; ++i) m.FlowTable[3 * i + 2] = m.FormConstants[4];
        const Material before = m;
        EXPECT_FALSE(Read_Back(m, 1, [](Material_Plastic_Values&) {})) << c.code;
        for (int k : c.constants)
            EXPECT_TRUE(Same_Bits(m.FormConstants[k], before.FormConstants[k])) << c.code << " C" << k + 1;
        for (int k = 0; k < c.table_boxes; ++k)
            EXPECT_TRUE(Same_Bits(m.FlowTable[k], before.FlowTable[k])) << c.code << " element " << k + 1;
        if (Material_Table_Of(c.code).Row_Width) {
            EXPECT_EQ(std::memcmp(m.FlowTable, before.FlowTable, sizeof m.FlowTable), 0) << c.code;
        }
        // The box's text alone would have rounded the value: the rule is what keeps it.
        if (!c.constants.empty()) {
            Material typed = before;
            const Material_Constants_View shown = Material_Constants_Show(typed, LANGUAGE_ENGLISH);
            Material_Plastic_Read_Back(typed, Material_Plastic_Values_Of(shown), Material_Constants_View{},
                                       1);
            EXPECT_FALSE(Same_Bits(typed.FormConstants[c.constants[0]], before.FormConstants[c.constants[0]]))
                << c.code;
        }
    }
}

TEST(MaterialPlasticPage, TheReadBackBringsTheRecordToThePoolsUnitOnce) {
    Material m = Material_Plastic_Page_Record(4, 1);
    m.FormConstants[0] = 10;
    m.FormConstants[1] = 20;
    m.FormConstants[2] = 0.3;
    m.YoungsModulus = 21000;
    EXPECT_TRUE(Read_Back(m, 2, [](Material_Plastic_Values&) {}));
    EXPECT_EQ(m.Unit, 2);
    EXPECT_DOUBLE_EQ(m.FormConstants[0], 98.0665);
    EXPECT_DOUBLE_EQ(m.FormConstants[1], 196.133);
    EXPECT_EQ(m.FormConstants[2], 0.3);
    // Shown again in the new unit and left alone, the record stays as converted.
    const Material converted = m;
    EXPECT_FALSE(Read_Back(m, 2, [](Material_Plastic_Values&) {}));
    EXPECT_TRUE(Same_Bits(m.FormConstants[0], converted.FormConstants[0]));
    EXPECT_TRUE(Same_Bits(m.FormConstants[1], converted.FormConstants[1]));
    EXPECT_EQ(Material_Constants_Show(m, LANGUAGE_ENGLISH).Unit_Item[0], "MPa");
    // A new record (no unit yet) takes the pool's unit without scaling.
    Material fresh = Material_Plastic_Page_Record(1, 0);
    fresh.FormConstants[0] = 10;
    EXPECT_TRUE(Read_Back(fresh, 2, [](Material_Plastic_Values&) {}));
    EXPECT_EQ(fresh.Unit, 2);
    EXPECT_EQ(fresh.FormConstants[0], 10.0);
}

TEST(MaterialPlasticPage, TheReadBackRecomputesTheRanges) {
    Material m = Material_Plastic_Page_Record(1);
    m.LimitsAuto = 0;
    const double limits[6] = {1, 200, 0.01, 2, 20, 900};
    std::copy(limits, limits + 6, m.Limits);
    Read_Back(m, 1, [](Material_Plastic_Values& page) { page.Value = {"10", "0.2", "0.01", "", ""}; });
    for (int k = 0; k < 6; ++k) EXPECT_EQ(m.LimitsShown[k], limits[k]) << k;
}

} // namespace
