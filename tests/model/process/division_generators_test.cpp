// Output-point tables without windows: typed texts read as numbers, the row
// operations at the table's limits, the four generators with their input refusals, and the check
// that a table ascends.
#include "model/process/division_generators.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Typed cells are numbers or nothing: the one reader of typed numbers, no leading-number guess.
TEST(Division_Text, TypedTextsAreNumbersOrNothing) {
    struct Case {
        const char* text;
        std::optional<double> real;
        std::optional<int> integer;
    };
    // The two readers part on fractions: "-3.25" is a real but no integer, as nothing is rounded,
    // while "1.5e2" is accepted as the integer 150 because its value is whole. A decimal comma or
    // trailing letters refuse the text for both.
    const Case cases[] = {
        {"1.5e2", 150.0, 150},
        {"  -3.25", -3.25, std::nullopt},
        {".5", 0.5, std::nullopt},
        {"+7", 7.0, 7},
        {"12abc", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Division_Read_Real(c.text), c.real) << c.text;
        EXPECT_EQ(Division_Read_Int(c.text), c.integer) << c.text;
    }
    // Cells show five fixed decimals, trailing zeros included, even for whole numbers.
    EXPECT_EQ(Division_Cell_Text(1.5), "1.50000");
    EXPECT_EQ(Division_Cell_Text(150.0), "150.00000");
    EXPECT_EQ(Division_Cell_Text(0.0), "0.00000");
}

// A two-value table of up to `limit` rows, filled with 1, 2, 3 ... in row order.
struct Small_Table {
    std::int32_t rows = 0;
    std::vector<double> values;
    Division_Table table;
    // The table keeps pointers to this object's own row count and to the vector's buffer. A copied
    // or moved Small_Table would still point at the old count, and growing the vector would leave
    // the table on freed memory, so each test builds its own in place.
    Small_Table(int n, int per_row, int limit) : rows(n), values(static_cast<size_t>(per_row * limit), 0.0) {
        for (int i = 0; i < n * per_row; ++i) values[static_cast<size_t>(i)] = i + 1;
        table = Division_Table{&rows, values.data(), per_row, limit};
    }
    // Valid only while the count lies between 0 and the limit; the test of counts outside the
    // table therefore compares the whole vector instead.
    std::vector<double> Used() const { return {values.begin(), values.begin() + rows * table.Per_Row}; }
};

TEST(Division_Rows, InsertPutsAZeroRowAtItsPlace) {
    struct Case {
        int at;
        std::vector<double> expected;
    };
    // The start is three rows, (1,2), (3,4), (5,6). Inserting at 2 moves 5 and 6 from indexes 4
    // and 5 to 6 and 7 and leaves zeros in the gap.
    const Case cases[] = {
        {0, {0, 0, 1, 2, 3, 4, 5, 6}},
        {2, {1, 2, 3, 4, 0, 0, 5, 6}},
        {3, {1, 2, 3, 4, 5, 6, 0, 0}}, // at the end (Add without a selection)
        {9, {1, 2, 3, 4, 5, 6, 0, 0}}, // past the end: at the end
    };
    for (const Case& c : cases) {
        Small_Table t(3, 2, 20);
        EXPECT_TRUE(Division_Insert_Row(t.table, c.at));
        EXPECT_EQ(t.rows, 4);
        EXPECT_EQ(t.Used(), c.expected) << "at " << c.at;
    }
}

TEST(Division_Rows, InsertAtTheLimitChangesNothingAndBelowItFills) {
    Small_Table full(100, 1, 100);
    const std::vector<double> before = full.values;
    EXPECT_FALSE(Division_Insert_Row(full.table, 0));
    EXPECT_FALSE(Division_Insert_Row(full.table, 100));
    EXPECT_EQ(full.rows, 100);
    EXPECT_EQ(full.values, before);

    // With 99 rows, row index 99 is the last free slot. The fill makes index 98 hold 99.0, so
    // finding that value there afterwards shows that the append moved nothing.
    Small_Table nearly(99, 1, 100);
    EXPECT_TRUE(Division_Insert_Row(nearly.table, 99));
    EXPECT_EQ(nearly.rows, 100);
    EXPECT_EQ(nearly.values[99], 0.0);
    EXPECT_EQ(nearly.values[98], 99.0);
}

// A row count read as negative or past the array never moves memory outside the table.
TEST(Division_Rows, CountsOutsideTheTableAreEmptyOrFull) {
    struct Case {
        int rows, at;
        bool inserted;
        int rows_after;
    };
    // A negative count acts as an empty table, so one row results wherever the insertion was asked
    // for, even at -2. A count of 25 in a table of 20 is refused like a full one and stays 25; it
    // is not cut down to the limit.
    const Case cases[] = {
        {-3, 0, true, 1}, {-3, 5, true, 1},   {-3, -2, true, 1},  {0, 0, true, 1},
        {0, 4, true, 1},  {25, 0, false, 25}, {20, 3, false, 20},
    };
    for (const Case& c : cases) {
        // Built with no rows and given its count afterwards, because the constructor fills as many
        // rows as it is told: 25 rows of two would write 50 values into a vector of 40.
        Small_Table t(0, 2, 20);
        // Assigning the same number of elements keeps the buffer, so the table's pointer stays
        // good. The sevens make a zero written to the wrong place visible.
        t.values.assign(t.values.size(), 7.0);
        t.rows = c.rows;
        const std::vector<double> before = t.values;
        EXPECT_EQ(Division_Insert_Row(t.table, c.at), c.inserted) << c.rows << " rows, at " << c.at;
        EXPECT_EQ(t.rows, c.rows_after) << c.rows << " rows, at " << c.at;
        if (c.inserted) {
            EXPECT_EQ(t.values[0], 0.0);
            EXPECT_EQ(t.values[1], 0.0);
            // With no rows in use there is nothing to move, so everything behind the new zero row
            // must still be as it was.
            EXPECT_EQ(std::vector<double>(t.values.begin() + 2, t.values.end()),
                      std::vector<double>(before.begin() + 2, before.end()));
        } else {
            EXPECT_EQ(t.values, before);
        }
        // Deleting from such a table names no row for a count below zero and stays inside the array.
        Small_Table d(0, 2, 20);
        d.rows = c.rows;
        const int select = Division_Delete_Row(d.table, 0);
        // Here -2 means that no row was deleted. A count of 25 is first taken as the limit of 20,
        // so one deletion leaves 19, not 24.
        if (c.rows <= 0)
            EXPECT_EQ(select, -2) << c.rows;
        else
            EXPECT_EQ(d.rows, 19) << c.rows;
    }
}

TEST(Division_Rows, DeleteMovesLaterRowsUpAndNamesTheRowToSelect) {
    struct Case {
        int rows, s, select;
        std::vector<double> expected;
    };
    // The result is the row to select next: the same index when a later row moved into it, the one
    // before when the last row went, -1 when the table became empty, and -2 when the index named
    // no row and nothing changed.
    const Case cases[] = {
        {3, 0, 0, {3, 4, 5, 6}},
        {3, 1, 1, {1, 2, 5, 6}},
        {3, 2, 1, {1, 2, 3, 4}}, // the last row: the one before is selected
        {1, 0, -1, {}},          // the only row: empty, nothing to select
        {3, -1, -2, {1, 2, 3, 4, 5, 6}},
        {3, 3, -2, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        Small_Table t(c.rows, 2, 20);
        EXPECT_EQ(Division_Delete_Row(t.table, c.s), c.select) << "delete " << c.s << " of " << c.rows;
        EXPECT_EQ(t.Used(), c.expected) << "delete " << c.s << " of " << c.rows;
    }
}

// The count of -7 and the values of -1.0 are marks that the refusal cases look for afterwards:
// finding them still there shows that a refused call wrote neither the count nor the first value.
struct Generated {
    std::string message;
    std::int32_t count = -7;
    std::vector<double> values = std::vector<double>(DIVISION_TABLE_ROWS, -1.0);
};

// Inputs go in as typed text, with an empty string for a field the mode does not use. The time
// flag decides whether refusals speak of times or distances.
Generated Generate(int mode, const char* lo, const char* hi, const char* n, const char* delta,
                   bool time = true) {
    Generated g;
    g.message = Division_Generate(mode, time, Division_Inputs{lo, hi, n, delta}, g.count, g.values.data());
    return g;
}

TEST(Division_Generators, TablesOfEachMode) {
    struct Case {
        int mode;
        const char *lo, *hi, *n, *delta;
        std::vector<double> expected;
    };
    // Stepping 0 to 10 by 3 gives 0, 3, 6, 9 and then the maximum itself, one short step on; a
    // step longer than the range leaves just the two ends. The exponential gaps shrink, each about
    // 0.535 of the one before (50.63, 27.10, 14.51, 7.76), and the inverse mode mirrors them: 100
    // - 92.23567 = 7.76433.
    const Case cases[] = {
        {DIVISION_EVEN_COUNT, "0", "1", "5", "", {0, 0.25, 0.5, 0.75, 1}},
        {DIVISION_EVEN_COUNT, "-2", "4", "3", "", {-2, 1, 4}},
        {DIVISION_EVEN_STEP, "0", "10", "", "3", {0, 3, 6, 9, 10}}, // the last step shorter
        {DIVISION_EVEN_STEP, "0", "10", "", "2.5", {0, 2.5, 5, 7.5, 10}},
        {DIVISION_EVEN_STEP, "1", "1.5", "", "1", {1, 1.5}},
        {DIVISION_EXPONENTIAL, "0", "100", "5", "", {0, 50.62980, 77.72999, 92.23567, 100}},
        {DIVISION_INVERSE_EXPONENTIAL, "0", "100", "5", "", {0, 7.76433, 22.27001, 49.37020, 100}},
        // One output holds the minimum whatever the maximum.
        {DIVISION_EVEN_COUNT, "2", "9", "1", "", {2}},
        {DIVISION_EXPONENTIAL, "2", "9", "1", "", {2}},
        {DIVISION_INVERSE_EXPONENTIAL, "2", "9", "1", "", {2}},
    };
    for (const Case& c : cases) {
        const Generated g = Generate(c.mode, c.lo, c.hi, c.n, c.delta);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.lo << ".." << c.hi);
        EXPECT_EQ(g.message, "");
        ASSERT_EQ(g.count, static_cast<int>(c.expected.size()));
        // The expected values are written to five decimals, so the tolerance is half a unit of the
        // fifth.
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(g.values[i], c.expected[i], 5e-6) << i;
    }
}

TEST(Division_Generators, HundredRowsFillTheTableAndEndAtTheRightValues) {
    for (int mode : {DIVISION_EVEN_COUNT, DIVISION_EXPONENTIAL, DIVISION_INVERSE_EXPONENTIAL}) {
        const Generated g = Generate(mode, "1", "3", "100", "");
        ASSERT_EQ(g.message, "");
        ASSERT_EQ(g.count, 100);
        EXPECT_DOUBLE_EQ(g.values[0], 1.0);
        EXPECT_NEAR(g.values[99], 3.0, 1e-12);
        // Strict growth matters at the full row count, where the exponential modes place their
        // closest neighbours.
        for (int i = 1; i < g.count; ++i) EXPECT_GT(g.values[i], g.values[i - 1]) << mode << " row " << i + 1;
    }
    // Steps: 0..99.4 by 1 needs 100 rows and stops below the maximum; 0..99 ends on it.
    Generated g = Generate(DIVISION_EVEN_STEP, "0", "99.4", "", "1");
    ASSERT_EQ(g.message, "");
    ASSERT_EQ(g.count, 100);
    EXPECT_DOUBLE_EQ(g.values[99], 99.0);
    g = Generate(DIVISION_EVEN_STEP, "0", "99", "", "1");
    ASSERT_EQ(g.count, 100);
    EXPECT_DOUBLE_EQ(g.values[99], 99.0);
}

TEST(Division_Generators, RefusedInputsLeaveTheTableAlone) {
    const std::string range = "The value must be within the range 1 to 100";
    struct Case {
        int mode;
        const char *lo, *hi, *n, *delta;
        bool time;
        std::string message;
    };
    // Ends 0.000005 apart count as equal, and a minimum above the maximum gets the same message. A
    // count of "2.5" is a number but not a whole one, so it is reported as out of range, unlike
    // "abc". In step mode a count does not stand in for an empty delta. The last case is refused
    // at 99.6, though 99.4 with the same step is accepted in the test above.
    const Case cases[] = {
        {DIVISION_EVEN_COUNT, "", "1", "5", "", true, "Min. Time is not valid"},
        {DIVISION_EVEN_COUNT, "", "1", "5", "", false, "Min. Distance is not valid"},
        {DIVISION_EVEN_STEP, "0", "", "", "1", true, "Max. Time is not valid"},
        {DIVISION_EXPONENTIAL, "0", "", "5", "", false, "Max. Distance is not valid"},
        {DIVISION_EVEN_COUNT, "1", "1", "5", "", true, "Min and Max. Times are equal"},
        {DIVISION_EVEN_COUNT, "5", "1", "5", "", false, "Min and Max. Distances are equal"},
        {DIVISION_EVEN_STEP, "1", "1.000005", "", "1", true, "Min and Max. Times are equal"},
        {DIVISION_EVEN_COUNT, "0", "1", "", "", true, "Number of outputs is not valid"},
        {DIVISION_INVERSE_EXPONENTIAL, "0", "1", "0", "", true,
         "Number of outputs is out of range\r\r" + range},
        {DIVISION_EVEN_COUNT, "0", "1", "101", "", true, "Number of outputs is out of range\r\r" + range},
        {DIVISION_EVEN_COUNT, "0", "1", "abc", "", true, "Number of outputs is not valid"},
        {DIVISION_EVEN_COUNT, "0", "1", "2.5", "", true, "Number of outputs is out of range\r\r" + range},
        {DIVISION_EVEN_COUNT, "abc", "1", "5", "", true, "Min. Time is not valid"},
        {DIVISION_EVEN_COUNT, "0", "2,5", "5", "", false, "Max. Distance is not valid"},
        {DIVISION_EVEN_STEP, "0", "1", "", "0.1x", true, "Delta is not valid"},
        {DIVISION_EVEN_STEP, "0", "1", "5", "", true, "Delta is not valid"},
        {DIVISION_EVEN_STEP, "0", "1", "", "0", true, "Delta is smaller than zero"},
        {DIVISION_EVEN_STEP, "0", "1", "", "-1", true, "Delta is smaller than zero"},
        {DIVISION_EVEN_STEP, "0", "99.6", "", "1", true,
         "Number of Outputs is out of range\r\r" + range + "\r\rIncrease the delta value"},
    };
    for (const Case& c : cases) {
        const Generated g = Generate(c.mode, c.lo, c.hi, c.n, c.delta, c.time);
        EXPECT_EQ(g.message, c.message) << "mode " << c.mode << " " << c.lo << ".." << c.hi;
        EXPECT_EQ(g.count, -7);
        EXPECT_EQ(g.values[0], -1.0);
    }
}

// The generator's refusals in the interface language.
TEST(Division_Generators, RefusalsInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        const char* range;
    };
    const Case cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "输出次数超出范围\r\r该值必须在 1 到 100 之间"},
        {LANGUAGE_CHINESE_TRADITIONAL, "輸出次數超出範圍\r\r該值必須在 1 到 100 之間"},
        {LANGUAGE_JAPANESE, "出力回数が範囲外です\r\r値は 1 から 100 の範囲にしてください"},
        {LANGUAGE_KOREAN, "출력 개수가 범위를 벗어났습니다\r\r값은 1에서 100 사이여야 합니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Generate takes no language argument; the messages follow this global, so it must be set
        // before the call.
        Language_Index = c.language;
        const Generated g = Generate(DIVISION_EVEN_COUNT, "0", "1", "101", "", true);
        EXPECT_EQ(g.message, c.range);
    }
    // Later tests in the same process expect English. The loop uses EXPECT, which carries on after
    // a failure, so this reset is still reached; an ASSERT there would return early and leave the
    // last language set.
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
