// The band colours of the in-place grids: bands of five rows, the first value column tinted in even
// bands and the second in odd bands, in the table's own colours.
#include "tests/qt_test_app.h"

#include "ui/common/inplace_grid.h"

#include <gtest/gtest.h>

TEST(Inplace_Grid_Bands, TablesOwnColoursOverTheSameBands) {
    struct Case {
        int row, column;
        QColor expected; // invalid: the table's own colours
    };
    // The die-type tables' colours: light blue, then light yellow.
    const Case cases[] = {
        {0, 0, GRID_BAND_BLUE},    {4, 0, GRID_BAND_BLUE},   {0, 1, QColor()},        {5, 0, QColor()},
        {5, 1, GRID_BAND_YELLOW},  {9, 1, GRID_BAND_YELLOW}, {10, 0, GRID_BAND_BLUE}, {14, 1, QColor()},
        {15, 1, GRID_BAND_YELLOW}, {-1, 0, QColor()},        {0, -1, QColor()},
    };
    for (const Case& c : cases) {
        const QVariant v = Grid_Band_Background(c.row, c.column, GRID_BAND_BLUE, GRID_BAND_YELLOW);
        EXPECT_EQ(v.isValid(), c.expected.isValid()) << c.row << "," << c.column;
        if (v.isValid()) {
            EXPECT_EQ(v.value<QColor>(), c.expected) << c.row << "," << c.column;
        }
        // The plain form keeps its own colours on the same cells.
        const QVariant plain = Grid_Band_Background(c.row, c.column);
        EXPECT_EQ(plain.isValid(), c.expected.isValid());
        if (plain.isValid()) {
            EXPECT_EQ(plain.value<QColor>(),
                      (c.row / 5) % 2 == 0 ? QColor(230, 230, 255) : QColor(255, 230, 230));
        }
    }
}
