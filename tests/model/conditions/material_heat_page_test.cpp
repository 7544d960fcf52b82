// The Heat page's rows on an in-memory record: points added up to the limit of 15 and deleted with
// the later points moving up, and the page's texts by language.
#include "model/conditions/material_heat_page.h"

#include "model/conditions/material_cells.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A record whose conductivity table holds points with temperatures 10, 20, ... and values 1, 2, ...
Material Points(int n) {
    Material m;
    Material_Clear(m);
    m.nConductivity = n;
    for (int i = 0; i < MATERIAL_POINTS_MAX; ++i) {
        m.ConductivityTemp[i] = 10.0 * (i + 1);
        m.Conductivity[i] = i + 1;
    }
    return m;
}

std::vector<double> Temps(const Material& m) {
    return {m.ConductivityTemp, m.ConductivityTemp + m.nConductivity};
}

TEST(MaterialHeatPage, AddAppendsAZeroPointUpTo15AndRefusesTheSixteenth) {
    Scoped_Hook_Recorder hooks;
    for (int table : {MATERIAL_CELLS_CONDUCTIVITY, MATERIAL_CELLS_CAPACITY}) {
        Material m;
        Material_Clear(m);
        for (int i = 0; i < MATERIAL_POINTS_MAX; ++i) {
            m.CapacityTemp[i] = m.ConductivityTemp[i] = 5; // left-overs of earlier points
            m.Capacity[i] = m.Conductivity[i] = 5;
            EXPECT_TRUE(Material_Heat_Row_Add(m, table));
        }
        const int& n = table == MATERIAL_CELLS_CONDUCTIVITY ? m.nConductivity : m.nCapacity;
        EXPECT_EQ(n, 15);
        EXPECT_EQ(Material_Cells_Text(m, table, 14, 1), "0");
        EXPECT_EQ(Material_Cells_Text(m, table, 14, 2), "0.000000");
        EXPECT_TRUE(hooks.Boxes.empty());
        EXPECT_FALSE(Material_Heat_Row_Add(m, table));
        EXPECT_EQ(n, 15);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, "Maximum # of Items should be <= 15...!");
        EXPECT_EQ(hooks.Boxes[0].Style, 0x2010u);
        hooks.Clear();
    }
    // A count beyond the arrays counts as full.
    Material m = Points(40);
    EXPECT_FALSE(Material_Heat_Row_Add(m, MATERIAL_CELLS_CONDUCTIVITY));
    EXPECT_EQ(m.nConductivity, 40);
}

TEST(MaterialHeatPage, DeleteClosesTheGapAndNamesTheRowToSelect) {
    struct Case {
        int n, s;
        std::vector<double> temps;
        int select;
    };
    const Case cases[] = {
        {5, 1, {10, 30, 40, 50}, 1}, // the former third row is selected in its place
        {5, 4, {10, 20, 30, 40}, 3}, // the last: the new last row
        {1, 0, {}, -1},              // the only row: an empty table
        {15, 0, {20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}, 0},
        {5, 5, {10, 20, 30, 40, 50}, -2}, // no such row: nothing changes
        {5, -1, {10, 20, 30, 40, 50}, -2},
    };
    for (const Case& c : cases) {
        Material m = Points(c.n);
        EXPECT_EQ(Material_Heat_Row_Delete(m, MATERIAL_CELLS_CONDUCTIVITY, c.s), c.select)
            << c.n << " " << c.s;
        EXPECT_EQ(Temps(m), c.temps) << c.n << " " << c.s;
        if (c.select != -2) {
            // The slot freed at the end keeps its values.
            EXPECT_EQ(m.ConductivityTemp[c.n - 1], 10.0 * c.n);
            EXPECT_EQ(m.Conductivity[c.n - 1], c.n);
        }
    }
    Material m = Points(3);
    m.nCapacity = 2;
    m.CapacityTemp[0] = 1;
    m.CapacityTemp[1] = 2;
    EXPECT_EQ(Material_Heat_Row_Delete(m, MATERIAL_CELLS_CAPACITY, 0), 0);
    EXPECT_EQ(m.nCapacity, 1);
    EXPECT_EQ(m.CapacityTemp[0], 2.0);
    EXPECT_EQ(m.nConductivity, 3); // the other table untouched
}

TEST(MaterialHeatPage, TextsFollowTheLanguage) {
    struct Case {
        int id, language;
        const char* text;
    };
    const Case cases[] = {
        {MATERIAL_HEAT_CONDUCTIVITY_GROUP, LANGUAGE_ENGLISH, "Thermal Conductivity (°C, W/(mm*°C))"},
        // Both Chinese and Japanese read the English texts.
        {MATERIAL_HEAT_CAPACITY_GROUP, LANGUAGE_JAPANESE, "Volumetric Heat Capacity (°C, (W*s)/(mm^3*°C))"},
        {MATERIAL_HEAT_TEMPERATURE_COLUMN, LANGUAGE_CHINESE_TRADITIONAL, "Temerature"},
        {MATERIAL_HEAT_TEMPERATURE_COLUMN, LANGUAGE_ENGLISH, "Temerature"},
        {MATERIAL_HEAT_DELETE, LANGUAGE_CHINESE_SIMPLIFIED, "&Delete"},
        {MATERIAL_HEAT_ADD, LANGUAGE_KOREAN, "추가(&A)"},
        {MATERIAL_HEAT_DELETE, LANGUAGE_KOREAN, "삭제(&D)"},
        {MATERIAL_HEAT_CAPACITY_COLUMN, LANGUAGE_KOREAN, "체적 열용량"},
        {MATERIAL_HEAT_CONDUCTIVITY_GROUP, LANGUAGE_KOREAN, "열전도율 (°C, W/(mm*°C))"},
        {MATERIAL_HEAT_CONDUCTIVITY_COLUMN, 1, "Thermal Conductivity"},
        {MATERIAL_HEAT_CONDUCTIVITY_COLUMN, 9, "Thermal Conductivity"},
    };
    for (const Case& c : cases) EXPECT_EQ(Material_Heat_Text(c.id, c.language), c.text) << c.id;
}

} // namespace
