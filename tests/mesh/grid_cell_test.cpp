/*
 * Checks the cell numbering of a regular grid, the growing entry list of a cell and the row count
 * of a slab. Coordinates become 1-based axis indices, and three of these become one cell number.
 * The number tests start from hand-written indices, so a fault in one rule does not hide in the
 * other. Each list test builds its own cell.
 */
#include "mesh/grid_cell.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(Grid_Cell_Rule, AxisIndexClampsAndPutsBoundariesInTheUpperCell) {
    // NaN fails every ordered comparison, so a clamp needs a path that still yields 1. For
    // ordinary input, 0.5 / 0.5 is one whole cell and gives index 2, while 2.0 would give 5 and is
    // held at 4.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double p, bmin, gdim;
        int count, expected;
    } cases[] = {
        {0.0, 0.0, 0.5, 4, 1},    {0.49, 0.0, 0.5, 4, 1},  {0.5, 0.0, 0.5, 4, 2},  // boundary → upper
        {1.5, 0.0, 0.5, 4, 4},    {2.0, 0.0, 0.5, 4, 4},   {-0.1, 0.0, 0.5, 4, 1}, // outside → border
        {-1e300, 0.0, 0.5, 4, 1}, {1e300, 0.0, 0.5, 4, 4}, {nan, 0.0, 0.5, 4, 1},
        {3.0, 1.0, 1e-13, 5, 3},                         // a cell size below the tolerance is not divided by
        {0.3, 0.0, 0.0, 5, 1},    {0.3, 0.0, 0.5, 0, 0}, // an axis of no cells gives 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Grid_Axis_Index(c.p, c.bmin, c.gdim, c.count), c.expected)
            << c.p << " " << c.bmin << " " << c.gdim << " " << c.count;
    }
}

TEST(Grid_Cell_Rule, CellNumbersRunXFastestAndStayWithinTheGrid) {
    // 4 x 3 x 2 cells: every index triple has its own number 1 .. 24.
    int seen[25] = {};
    // The number is (iz - 1) * 12 + (iy - 1) * 4 + ix, so (4, 3, 2) gives 12 + 8 + 4 = 24.
    for (int iz = 1; iz <= 2; ++iz)
        for (int iy = 1; iy <= 3; ++iy)
            for (int ix = 1; ix <= 4; ++ix) ++seen[Grid_Cell_Number(ix, iy, iz, 4, 3, 24)];
    for (int c = 1; c <= 24; ++c) EXPECT_EQ(seen[c], 1) << c;
    EXPECT_EQ(Grid_Cell_Number(2, 1, 1, 4, 3, 24), 2);
    EXPECT_EQ(Grid_Cell_Number(1, 2, 1, 4, 3, 24), 5);
    EXPECT_EQ(Grid_Cell_Number(1, 1, 2, 4, 3, 24), 13);
    EXPECT_EQ(Grid_Cell_Number(4, 3, 9, 4, 3, 24), 24); // capped at the cell count
    EXPECT_EQ(Grid_Cell_Number(0, 0, 0, 0, 0, 0), 0);
    // Large grids do not overflow in the product.
    EXPECT_EQ(Grid_Cell_Number(50000, 50000, 1, 50000, 50000, INT_MAX), INT_MAX);
}

TEST(Grid_Cell_Entries, AddKeepsOrderAndLeavesSpareRoom) {
    Grid_Cell cell;
    Grid_Cell_Add_Entry(cell, 7);
    EXPECT_EQ(cell.nEntry, 1);
    EXPECT_EQ(cell.Entry.Count(), 11); // the new count plus 10
    EXPECT_EQ(cell.Entry.Lower(), 1);
    for (int i = 2; i <= 1000; ++i) Grid_Cell_Add_Entry(cell, 1000 + i);
    ASSERT_EQ(cell.nEntry, 1000);
    EXPECT_GE(cell.Entry.Count(), 1000);
    EXPECT_EQ(cell.Entry(1), 7);
    for (int i = 2; i <= 1000; ++i) ASSERT_EQ(cell.Entry(i), 1000 + i) << i;
}

TEST(Grid_Cell_Entries, AddAfterACellWasFilledByHandAppendsAfterTheUsedPart) {
    Grid_Cell cell;
    // The array is exactly full, so the append has to grow it to 4 + 10 = 14 entries.
    Array_Resize_I4(cell.Entry, 3);
    cell.Entry(1) = 4;
    cell.Entry(2) = 5;
    cell.Entry(3) = 6;
    cell.nEntry = 3;
    Grid_Cell_Add_Entry(cell, 9);
    ASSERT_EQ(cell.nEntry, 4);
    EXPECT_EQ(cell.Entry.Count(), 14);
    EXPECT_EQ(cell.Entry(1), 4);
    EXPECT_EQ(cell.Entry(3), 6);
    EXPECT_EQ(cell.Entry(4), 9);
}

TEST(Slab_Row, CountFollowsTheFactorialsBetween10And100000) {
    // Up to the cap, the count is the smallest factorial not below n / 10, with a floor of 10: 240
    // / 10 = 24 stays at 24, but 241 moves on to 120.
    struct Case {
        int n, count;
    } cases[] = {{0, 10},           {10, 10},      {11, 10},       {60, 10},        {61, 24},
                 {240, 24},         {241, 120},    {1200, 120},    {1201, 720},     {7200, 720},
                 {7201, 5040},      {50400, 5040}, {50401, 40320}, {403200, 40320}, {403201, 100000},
                 {INT_MAX, 100000}, {-5, 10}};
    for (const Case& c : cases) EXPECT_EQ(Slab_Row_Count(c.n), c.count) << c.n;
}
