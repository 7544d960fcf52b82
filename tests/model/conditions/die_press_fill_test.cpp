/*
 * Fills a 2-D and a 3-D die from the same Press record and requires both to end up with equal
 * press fields. Each case builds its record with Table_Press, runs it through
 * Die_Press_From_Record for both die types, and flattens the results with Press_Fields for one
 * comparison. Row counts, the direction and some converted values are then checked on the 2-D die
 * alone, which the equality extends to the 3-D one. The default press is tested on an empty die
 * and on one already filled.
 */
#include "model/conditions/die_press_fill.h"

#include "model/records/process_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Every press field of a die record, in one list, so that a 2-D and a 3-D die compare at once.
template <class Die> std::vector<double> Press_Fields(const Die& d) {
    std::vector<double> v = {static_cast<double>(d.Press_Kind),     static_cast<double>(d.nPress_Row),
                             static_cast<double>(d.Press_Name_Set), d.Press_D_Value,
                             static_cast<double>(d.Press_D_Index),  static_cast<double>(d.Press_D_First),
                             static_cast<double>(d.Press_N1),       static_cast<double>(d.Press_N2)};
    v.insert(v.end(), std::begin(d.Press_Extra), std::end(d.Press_Extra));
    v.insert(v.end(), std::begin(d.Press_A), std::end(d.Press_A));
    v.insert(v.end(), std::begin(d.Press_B), std::end(d.Press_B));
    v.insert(v.end(), std::begin(d.Press_C), std::end(d.Press_C));
    for (std::int32_t i : d.Press_D_Int) v.push_back(i);
    for (const Array_R8& c : d.Press_Col) {
        // The length goes in ahead of the values, so columns of different sizes cannot line up as
        // equal lists.
        v.push_back(c.Count());
        for (int k = 1; k <= c.Count(); ++k) v.push_back(c(k));
    }
    return v;
}

Press Table_Press(std::int8_t model, std::int32_t rows) {
    Press p;
    p.PressModel = model;
    p.nRow = rows;
    p.FromLibrary = 1;
    // k / 5 is integer division, so the values rise and fall and go negative: k = 1 gives 0.5, k =
    // 6 gives 2, k = 7 gives -1.
    for (int k = 0; k < PRESS_TABLE_SIZE; ++k) p.PressTable[k] = 0.5 * (k % 7) - k / 5;
    p.Hammer_I1 = 4;
    p.Hammer_I2 = 9;
    p.StrokeDistance = 2.5;
    const std::int32_t link[4] = {-1, 4, 2, 3};
    std::copy(link, link + 4, p.Stroke_Nodes);
    return p;
}

// The 2-D and the 3-D assembly fill a die's press by one rule.
TEST(DiePressFill, SameRuleForTwoAndThreeDimensionalDies) {
    struct Case {
        const char* what;
        Press press;
        std::int32_t rows;      // nPress_Row expected
        std::int32_t direction; // Press_D_Index expected
    };
    Press slave = Table_Press(102, 2);
    // Truncation turns -0.6 into 0, where rounding would give -1.
    slave.StrokeDirection = -0.6; // converted to an integer by truncation
    Press nan_slave = Table_Press(102, 2);
    // Converting NaN to an integer is undefined in C++, so the fill has to settle on 0 itself.
    nan_slave.StrokeDirection = std::numeric_limits<double>::quiet_NaN();
    // Row counts are brought into 1 to DIE_PRESS_ROWS_MAX, and a negative count uses its size, so
    // -3 gives 3. The lowest 32-bit value has no positive counterpart, so plain negation would
    // overflow; it must end at the maximum.
    const Case cases[] = {
        {"tabular, no row", Table_Press(1, 0), 1, 0},
        {"tabular, more rows than the table", Table_Press(2, 1000), DIE_PRESS_ROWS_MAX, 0},
        {"periodic, negative count", Table_Press(-2, -3), 3, 0},
        {"periodic, lowest count", Table_Press(-2, std::numeric_limits<std::int32_t>::min()),
         DIE_PRESS_ROWS_MAX, 0},
        {"hammer", Table_Press(3, 0), 1, 0},
        {"crank", Table_Press(4, 0), 1, 0},
        {"slave motion", slave, 2, 0},
        {"slave motion, no direction", nan_slave, 2, 0},
        {"unknown motion", Table_Press(7, 3), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PM2D_Die d2;
        Q3DSIF_Die d3;
        Die_Press_From_Record(d2, c.press);
        Die_Press_From_Record(d3, c.press);
        // NaN never equals itself, so this also fails if the missing direction reaches a listed
        // field as NaN.
        EXPECT_EQ(Press_Fields(d2), Press_Fields(d3));
        EXPECT_EQ(d2.nPress_Row, c.rows);
        EXPECT_EQ(d2.Press_D_Index, c.direction);
        if (c.press.PressModel == 1 || c.press.PressModel == 2 || c.press.PressModel == -2) {
            ASSERT_EQ(d2.Press_Col[1].Count(), c.rows);
            // One turn per minute is 360 / 60 = 6 degrees per second, so the table's 0.5 becomes
            // 3.
            EXPECT_DOUBLE_EQ(d2.Press_Col[1](1), c.press.PressTable[1] * 6.0); // per minute into degrees
        }
        if (c.press.PressModel == -2) {
            // The search starts from the first row, not from zero, so it would also hold for a
            // column of negative values.
            double top = d2.Press_Col[0](1);
            for (int k = 1; k <= c.rows; ++k) top = std::max(top, d2.Press_Col[0](k));
            EXPECT_EQ(d2.Press_Extra[0], top);
        }
    }
    // The slave link: the model references and points as the record holds them.
    PM2D_Die d;
    // Stroke_Nodes is -1, 4, 2, 3: the first entry goes to Press_D_First and the rest follow in
    // Press_D_Int.
    Die_Press_From_Record(d, slave);
    EXPECT_EQ(d.Press_D_First, -1);
    EXPECT_EQ(d.Press_D_Int[0], 4);
    EXPECT_EQ(d.Press_D_Int[2], 3);
}

TEST(DiePressFill, DefaultPressOnlyForADieWithoutOne) {
    PM2D_Die none;
    Die_Press_Default(none);
    EXPECT_EQ(none.Press_Kind, 1);
    EXPECT_EQ(none.nPress_Row, 1);
    for (const Array_R8& c : none.Press_Col) {
        ASSERT_EQ(c.Count(), 1);
        EXPECT_EQ(c(1), 0.0);
    }
    Q3DSIF_Die hammer;
    Die_Press_From_Record(hammer, Table_Press(3, 0));
    // A snapshot of the filled hammer die, to show that the default changes none of its press
    // fields.
    const std::vector<double> before = Press_Fields(hammer);
    Die_Press_Default(hammer);
    EXPECT_EQ(Press_Fields(hammer), before);
}

} // namespace
