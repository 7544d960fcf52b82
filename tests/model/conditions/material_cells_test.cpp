// The material tables' cells under the in-place editor: where a commit stores its value and what the
// cell shows then, the table's bounds, the colour bands and the walk of Tab, Up and Down.
#include "model/conditions/material_cells.h"
#include "model/shell/shell_settings.h"

#include "model/dxf/autoedit.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>
#include <cstring>

namespace {

// A cleared record with the given model code and the same row count for all three tables. The
// count is stored as it comes, so tests can pass negative or oversized ones to see the cell
// functions limit them.
Material Material_Cells_Record(int code, int rows) {
    Material m;
    Material_Clear(m);
    m.PlasticityModel = static_cast<std::int8_t>(code);
    m.Unit = 1;
    m.nRow = rows;
    // Rows per block, which sets the height of the colour bands for the block models; the colour
    // test puts its own value here.
    m.ME = 3;
    m.nConductivity = rows;
    m.nCapacity = rows;
    return m;
}

TEST(MaterialCells, ACommitStoresItsValueInTheRecordsSlotOfTheCell) {
    struct Case {
        int code, table, row, column;
        int flow_element; // 1-based element of FlowTable, 0 for a heat slot or nothing
    };
    // Rows count from 0 and columns from 1, so the element is row * stored values per row +
    // column: for model 6, 2 * 6 + 3 = 15, and for model 7, 1 * 4 + 4 = 8. Model 8 stores three
    // values a row but shows two, which gives 3 * 3 + 2 = 11.
    const Case cases[] = {
        {6, MATERIAL_CELLS_FLOW, 2, 3, 15}, {6, MATERIAL_CELLS_FLOW, 0, 6, 6},
        {7, MATERIAL_CELLS_FLOW, 1, 4, 8},  {8, MATERIAL_CELLS_FLOW, 3, 2, 11},
        {13, MATERIAL_CELLS_FLOW, 0, 1, 1}, {16, MATERIAL_CELLS_FLOW, 4, 4, 20},
        {8, MATERIAL_CELLS_FLOW, 0, 3, 0}, // the copy of n is no column
        {6, MATERIAL_CELLS_FLOW, 0, 0, 0}, // column 0 carries no data
        {6, MATERIAL_CELLS_FLOW, 5, 1, 0}, // below the last row
        {1, MATERIAL_CELLS_FLOW, 0, 1, 0}, // a model without a table
        {9, MATERIAL_CELLS_FLOW, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Material m = Material_Cells_Record(c.code, 5);
        const Material before = m;
        // The formatted number comes back even when the cell does not exist, so the returned text
        // does not tell whether anything was stored. That is why the table itself is searched
        // below.
        EXPECT_EQ(Material_Cells_Commit(m, c.table, c.row, c.column, "42.5"), "42.50000") << c.code;
        // Looks at the whole table, so a value stored in a wrong element fails as well as one not
        // stored.
        for (int k = 1; k <= MATERIAL_FLOW_TABLE_SIZE; ++k)
            EXPECT_EQ(m.FlowTable[k - 1], k == c.flow_element ? 42.5 : before.FlowTable[k - 1])
                << c.code << " element " << k;
    }
    // Heat tables keep their two columns in separate arrays: column 1 goes to the temperatures,
    // column 2 to the property, both at the row's own index.
    Material m = Material_Cells_Record(1, 5);
    Material_Cells_Commit(m, MATERIAL_CELLS_CONDUCTIVITY, 2, 1, "20");
    Material_Cells_Commit(m, MATERIAL_CELLS_CONDUCTIVITY, 2, 2, "0.05");
    Material_Cells_Commit(m, MATERIAL_CELLS_CAPACITY, 4, 1, "800");
    Material_Cells_Commit(m, MATERIAL_CELLS_CAPACITY, 4, 2, "0.0045");
    Material_Cells_Commit(m, MATERIAL_CELLS_CAPACITY, 5, 2, "9"); // beyond the count: nowhere
    EXPECT_EQ(m.ConductivityTemp[2], 20.0);
    EXPECT_EQ(m.Conductivity[2], 0.05);
    EXPECT_EQ(m.CapacityTemp[4], 800.0);
    EXPECT_EQ(m.Capacity[4], 0.0045);
    // Row 5 is a real element of the array but lies past the count of 5, so it keeps the 0 of the
    // cleared record.
    EXPECT_EQ(m.Capacity[5], 0.0);
}

// A typed cell is a number in its column's range, or it is refused naming the column and the row;
// a refused cell keeps and shows its value.
TEST(MaterialCells, TypedTextsAreNumbersInTheColumnsRange) {
    struct Case {
        int table, column;
        const char* typed;
        double stored;
        const char* shown;
        const char* refusal;
    };
    // Flow cells show five decimals, heat properties six, and heat temperatures no trailing zeros.
    // An empty text is accepted as 0 and stays empty on screen. The row in a refusal counts from
    // 1, so row index 1 is named (2).
    const Case cases[] = {
        {MATERIAL_CELLS_CONDUCTIVITY, 1, "25.5", 25.5, "25.5", ""},
        {MATERIAL_CELLS_CONDUCTIVITY, 1, "100", 100, "100", ""},
        {MATERIAL_CELLS_CONDUCTIVITY, 1, "0", 0, "0", ""},
        {MATERIAL_CELLS_CAPACITY, 1, "1.5", 1.5, "1.5", ""},
        {MATERIAL_CELLS_CONDUCTIVITY, 2, "0.025", 0.025, "0.025000", ""},
        {MATERIAL_CELLS_CAPACITY, 2, "0.05", 0.05, "0.050000", ""},
        {MATERIAL_CELLS_FLOW, 3, "250", 250, "250.00000", ""},
        {MATERIAL_CELLS_FLOW, 1, "1e3", 1000, "1000.00000", ""},
        {MATERIAL_CELLS_FLOW, 4, "-2.5e-1", -0.25, "-0.25000", ""}, // an exponent may be negative
        {MATERIAL_CELLS_FLOW, 4, "", 0, "", ""},
        {MATERIAL_CELLS_CAPACITY, 2, "", 0, "", ""},
        {MATERIAL_CELLS_FLOW, 2, "  12abc", 7, "7.00000", "T (2) must be a number above -273.15."},
        {MATERIAL_CELLS_FLOW, 3, "abc", 7, "7.00000", "Cc (2) must be a number above 0."},
        {MATERIAL_CELLS_FLOW, 3, "-80", 7, "7.00000", "Cc (2) must be a number above 0."},
        {MATERIAL_CELLS_FLOW, 1, "-0.25", 7, "7.00000", "e (2) must be a number of 0 or more."},
        {MATERIAL_CELLS_FLOW, 5, "2,5", 7, "7.00000", "Cm (2) must be a number."},
        {MATERIAL_CELLS_CONDUCTIVITY, 1, "abc", 7, "7", "Temperature (2) must be a number above -273.15."},
        {MATERIAL_CELLS_CONDUCTIVITY, 2, "-1", 7, "7.000000",
         "Conductivity (2) must be a number of 0 or more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Material m = Material_Cells_Record(6, 2);
        // Row 1 of model 6 starts at index 6. The 7 set here and in the heat arrays is what a
        // refused cell must still hold and show.
        m.FlowTable[6 + c.column - 1] = 7.0;
        m.ConductivityTemp[1] = m.Conductivity[1] = m.CapacityTemp[1] = m.Capacity[1] = 7.0;
        // Filled beforehand to prove that an accepted commit empties the text instead of leaving
        // an old refusal standing.
        std::string refusal = "left over";
        EXPECT_EQ(Material_Cells_Commit(m, c.table, 1, c.column, c.typed, &refusal), c.shown);
        EXPECT_EQ(refusal, c.refusal);
        double stored = 0;
        if (c.table == MATERIAL_CELLS_FLOW) stored = m.FlowTable[6 + c.column - 1];
        if (c.table == MATERIAL_CELLS_CONDUCTIVITY)
            stored = c.column == 1 ? m.ConductivityTemp[1] : m.Conductivity[1];
        if (c.table == MATERIAL_CELLS_CAPACITY) stored = c.column == 1 ? m.CapacityTemp[1] : m.Capacity[1];
        EXPECT_DOUBLE_EQ(stored, c.stored);
        // An emptied cell shows nothing right after the commit although the record holds 0, so the
        // text read back from the record is compared for the other cases alone.
        if (!std::string(c.shown).empty()) {
            EXPECT_EQ(Material_Cells_Text(m, c.table, 1, c.column), c.shown);
        }
    }
}

// A refused heat cell is named in the user's language.
TEST(MaterialCells, AHeatCellsRefusalNamesItInTheUsersLanguage) {
    const std::tuple<std::int32_t, int, const char*> cases[] = {
        {LANGUAGE_JAPANESE, 1, "温度 (2)"},
        {LANGUAGE_CHINESE_TRADITIONAL, 2, "熱導率 (2)"},
        {LANGUAGE_KOREAN, 1, "온도 (2)"},
        {LANGUAGE_ENGLISH, 2, "Conductivity (2)"},
    };
    for (const auto& [language, column, name] : cases) {
        SCOPED_TRACE(language);
        // The language is a global that the refusal is worded by at the moment of the commit, so
        // it is set before the call.
        Language_Index = language;
        Material m = Material_Cells_Record(6, 2);
        std::string refusal;
        Material_Cells_Commit(m, MATERIAL_CELLS_CONDUCTIVITY, 1, column, "abc", &refusal);
        // With 0 as its start, rfind can match at the beginning of the text alone, so the refusal
        // has to open with the cell's name and row.
        EXPECT_EQ(refusal.rfind(name, 0), 0u) << refusal;
    }
    // Put back for the tests that follow, which compare English texts.
    Language_Index = LANGUAGE_ENGLISH;
}

// Committing the text a cell already shows must not store the rounded number: 1.234567891 shows as
// 1.23457, and reading that back would lose the rest. The commit therefore has to compare the
// typed text with the shown one before it stores.
TEST(MaterialCells, ACellLeftAsItWasShownKeepsItsValueUnrounded) {
    Material m = Material_Cells_Record(6, 1);
    m.FlowTable[2] = 1.234567891;
    m.ConductivityTemp[0] = 20.0000004;
    m.Conductivity[0] = 0.0123456789;
    const Material before = m;
    // Walks through the cells as a user would with Tab, committing each one untouched.
    for (int column = 1; column <= 6; ++column)
        Material_Cells_Commit(m, MATERIAL_CELLS_FLOW, 0, column,
                              Material_Cells_Text(m, MATERIAL_CELLS_FLOW, 0, column));
    for (int column = 1; column <= 2; ++column)
        Material_Cells_Commit(m, MATERIAL_CELLS_CONDUCTIVITY, 0, column,
                              Material_Cells_Text(m, MATERIAL_CELLS_CONDUCTIVITY, 0, column));
    EXPECT_EQ(Material_Cells_Text(m, MATERIAL_CELLS_CONDUCTIVITY, 0, 1), "20");
    // Compares the bytes of the whole array, so even a change in the last bit, or in a cell that
    // was not visited, fails.
    EXPECT_EQ(std::memcmp(m.FlowTable, before.FlowTable, sizeof m.FlowTable), 0);
    EXPECT_EQ(std::memcmp(m.ConductivityTemp, before.ConductivityTemp, sizeof m.ConductivityTemp), 0);
    EXPECT_EQ(std::memcmp(m.Conductivity, before.Conductivity, sizeof m.Conductivity), 0);
    // A text that differs, even only in its last digit, is read.
    Material_Cells_Commit(m, MATERIAL_CELLS_FLOW, 0, 3, "1.23456");
    EXPECT_EQ(m.FlowTable[2], 1.23456);
}

TEST(MaterialCells, TablesShowOnlyTheRowsTheirArraysHold) {
    struct Case {
        int code, table, count;
        int rows, columns;
    };
    // Counts are limited to the 100 rows of a flow table and the 15 of a heat table, and negative
    // ones to 0. The columns follow from model and table alone, so model 13 with -3 rows still has
    // 4. Models without a flow table, and a table number that is none of the three, give 0 by 0.
    const Case cases[] = {
        {6, MATERIAL_CELLS_FLOW, 150, 100, 6},       {7, MATERIAL_CELLS_FLOW, 150, 100, 4},
        {8, MATERIAL_CELLS_FLOW, 250, 100, 2},       {13, MATERIAL_CELLS_FLOW, -3, 0, 4},
        {5, MATERIAL_CELLS_FLOW, 36, 0, 0},          {101, MATERIAL_CELLS_FLOW, 4, 0, 0},
        {1, MATERIAL_CELLS_CONDUCTIVITY, 40, 15, 2}, {1, MATERIAL_CELLS_CAPACITY, 15, 15, 2},
        {1, MATERIAL_CELLS_CAPACITY, -1, 0, 2},      {6, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        Material m = Material_Cells_Record(c.code, c.count);
        EXPECT_EQ(Material_Cells_Rows(m, c.table), c.rows) << c.code << " " << c.table;
        EXPECT_EQ(Material_Cells_Columns(m, c.table), c.columns) << c.code << " " << c.table;
    }
    // The last cell of a full table is the array's last element; the one after it is no cell.
    Material m = Material_Cells_Record(6, 150);
    // Row 99, column 6 of model 6 is element 99 * 6 + 6 = 600, the last of the array, so a limit
    // one row too high would read past its end.
    m.FlowTable[MATERIAL_FLOW_TABLE_SIZE - 1] = 3.0;
    EXPECT_EQ(Material_Cells_Text(m, MATERIAL_CELLS_FLOW, 99, 6), "3.00000");
    EXPECT_EQ(Material_Cells_Text(m, MATERIAL_CELLS_FLOW, 100, 1), "");
    Material heat = Material_Cells_Record(1, 40);
    // Row 15 is one past the last heat row: the text comes back formatted but nothing is stored.
    EXPECT_EQ(Material_Cells_Commit(heat, MATERIAL_CELLS_CONDUCTIVITY, 15, 1, "5"), "5");
    EXPECT_EQ(Material_Cells_Text(heat, MATERIAL_CELLS_CONDUCTIVITY, 14, 2), "0.000000");
}

TEST(MaterialCells, RowsAreTintedInBandsOfTheTablesHeight) {
    struct Case {
        int code, table, me;
        int row, column;
        std::uint32_t background; // 0: the table's own colours
    };
    // The band is the row divided by the band height, rounded down. Even bands tint column 1 and,
    // in block models, columns 3 and up; odd bands tint column 2. Model 7 at row 5 is in band 1
    // with a height of 5, whereas its ME of 9 would give band 0 and no tint.
    const Case cases[] = {
        // Heat tables: bands of five rows.
        {1, MATERIAL_CELLS_CONDUCTIVITY, 0, 0, 1, 0xE6E6FF},
        {1, MATERIAL_CELLS_CONDUCTIVITY, 0, 4, 2, 0},
        {1, MATERIAL_CELLS_CAPACITY, 0, 5, 2, 0xFFFFBE},
        {1, MATERIAL_CELLS_CAPACITY, 0, 9, 1, 0},
        {1, MATERIAL_CELLS_CONDUCTIVITY, 0, 10, 1, 0xE6E6FF},
        {1, MATERIAL_CELLS_CONDUCTIVITY, 0, 14, 2, 0},
        // Block models: bands of ME rows; columns 3 and up pink in even bands.
        {6, MATERIAL_CELLS_FLOW, 3, 2, 1, 0xE6E6FF},
        {6, MATERIAL_CELLS_FLOW, 3, 2, 4, 0xFFE6E6},
        {6, MATERIAL_CELLS_FLOW, 3, 3, 1, 0},
        {6, MATERIAL_CELLS_FLOW, 3, 3, 2, 0xFFFFBE},
        {6, MATERIAL_CELLS_FLOW, 3, 3, 6, 0},
        {13, MATERIAL_CELLS_FLOW, 2, 4, 3, 0xFFE6E6},
        {16, MATERIAL_CELLS_FLOW, 0, 1, 2, 0xFFFFBE}, // fewer than one row a block: bands of one
        {7, MATERIAL_CELLS_FLOW, 9, 5, 2, 0xFFFFBE},  // bands of five whatever ME says
        {8, MATERIAL_CELLS_FLOW, 9, 4, 1, 0xE6E6FF},
        {1, MATERIAL_CELLS_FLOW, 3, 0, 1, 0}, // no table, no bands
    };
    for (const Case& c : cases) {
        Material m = Material_Cells_Record(c.code, 20);
        m.ME = c.me;
        const Material_Cell_Colour colour = Material_Cells_Colour(m, c.table, c.row, c.column);
        EXPECT_EQ(colour.Tinted, c.background != 0) << c.code << " " << c.row << "," << c.column;
        // The colours are checked for tinted cells alone; for the others the 0 in the case means
        // no tint, not black.
        if (colour.Tinted) {
            EXPECT_EQ(colour.Background, c.background) << c.code << " " << c.row << "," << c.column;
            EXPECT_EQ(colour.Foreground, 0u);
        }
    }
}

TEST(MaterialCells, KeysWalkTheCellsAndWrapAroundTheTable) {
    struct Case {
        int code, rows;
        int key;
        bool shift;
        int row, column;       // from
        int to_row, to_column; // to
    };
    // Tab goes along the row and then to the next one; Down goes along the column and then to the
    // top of the next, so row 3, column 2 of four rows leads to row 0, column 3. Shift turns each
    // key round, and both ends of the table join. With no cell to go to, row and column become -1.
    const Case cases[] = {
        {6, 4, AUTOEDIT_KEY_TAB, false, 1, 2, 1, 3},
        {6, 4, AUTOEDIT_KEY_TAB, false, 3, 6, 0, 1}, // last cell: back to the first
        {6, 4, AUTOEDIT_KEY_TAB, false, 1, 6, 2, 1},
        {6, 4, AUTOEDIT_KEY_TAB, true, 0, 1, 3, 6}, // first cell: on to the last
        {6, 4, AUTOEDIT_KEY_UP, false, 0, 1, 3, 6},
        {6, 4, AUTOEDIT_KEY_DOWN, false, 3, 6, 0, 1},
        {6, 4, AUTOEDIT_KEY_DOWN, false, 3, 2, 0, 3},
        {6, 4, AUTOEDIT_KEY_UP, true, 1, 2, 2, 2}, // Shift reverses Up
        {6, 4, AUTOEDIT_KEY_DOWN, true, 0, 3, 3, 2},
        {8, 3, AUTOEDIT_KEY_TAB, false, 0, 2, 1, 1}, // model 8 walks two columns
        {8, 3, AUTOEDIT_KEY_DOWN, false, 2, 2, 0, 1},
        {7, 0, AUTOEDIT_KEY_TAB, false, 0, 1, -1, -1}, // no rows: nowhere
        {1, 4, AUTOEDIT_KEY_TAB, false, 0, 1, -1, -1}, // no table: nowhere
    };
    for (const Case& c : cases) {
        Material m = Material_Cells_Record(c.code, c.rows);
        // Copies, because the call takes the position to start from and writes the new one into
        // the same variables.
        int row = c.row, column = c.column;
        Material_Cells_Next(m, MATERIAL_CELLS_FLOW, c.key, c.shift, row, column);
        EXPECT_EQ(row, c.to_row) << c.code << " key " << c.key << " from " << c.row << "," << c.column;
        EXPECT_EQ(column, c.to_column) << c.code << " key " << c.key << " from " << c.row << "," << c.column;
    }
    // A full heat table: Tab from its last cell, row 14 and column 2, has to wrap by the heat
    // table's own 15 rows and 2 columns, although model 1 has no flow table.
    Material heat = Material_Cells_Record(1, 15);
    int row = 14, column = 2;
    Material_Cells_Next(heat, MATERIAL_CELLS_CAPACITY, AUTOEDIT_KEY_TAB, false, row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
}

} // namespace
