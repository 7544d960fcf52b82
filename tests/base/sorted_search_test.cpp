/*
 * Checks the searches over ascending columns, where '+' asks for the last position whose value is
 * not above the sought one and '-' for the first whose value is not below it. Positions count from
 * 1, and a search that finds nothing answers with an end of its range. Small tables with hand-made
 * answers pin ties, tolerances, strides and empty ranges. Random columns are then compared with a
 * plain linear scan, which also bounds what a single bracket step may return.
 */
#include "base/sorted_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/vector.h"

TEST(SortedSearch, FindsLastNotAboveAndFirstNotBelow) {
    const double v[7] = {1, 2, 2, 2, 3, 5, 8};
    struct Case {
        double value;
        int plus, minus;
    };
    // With 2 the run of equals at positions 2 to 4 gives '+' 4 and '-' 2; with 2.5 the answers are
    // the neighbours 4 and 5. Nothing is at or below 0.5, so '+' falls back to 1, and nothing
    // reaches 9, so '-' falls back to 7.
    const Case cases[] = {{0.5, 1, 1}, {1, 1, 1}, {2, 4, 2}, {2.5, 4, 5}, {3, 5, 5}, {8, 7, 7}, {9, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        int pos = -1;
        Search_Sorted_R8('+', v, 1, 7, c.value, pos, 1);
        EXPECT_EQ(pos, c.plus);
        Search_Sorted_R8('-', v, 1, 7, c.value, pos, 1);
        EXPECT_EQ(pos, c.minus);
    }
    // Nothing found stays within start..n; a single position answers itself; other directions give start.
    int pos = -1;
    Search_Sorted_R8('+', v, 3, 7, 0.0, pos, 1);
    EXPECT_EQ(pos, 3);
    Search_Sorted_R8('-', v, 3, 6, 100.0, pos, 1);
    EXPECT_EQ(pos, 6);
    Search_Sorted_R8('+', v, 5, 5, 100.0, pos, 1);
    EXPECT_EQ(pos, 5);
    Search_Sorted_R8('-', v, 5, 5, -100.0, pos, 1);
    EXPECT_EQ(pos, 5);
    // Both '+' and '-' would find the 5 at position 6, so an answer of 2 can only be the start of
    // the range.
    Search_Sorted_R8('*', v, 2, 7, 5.0, pos, 1);
    EXPECT_EQ(pos, 2);
}

TEST(SortedSearch, TolerancePerPrecision) {
    // At a size of 2 the tolerance lies between 4e-13 and 5e-13: the second value counts as equal
    // to the first, the third does not.
    const double d[3] = {2, 2 + 4e-13, 2 + 5e-13};
    int pos = 0;
    Search_Sorted_R8('+', d, 1, 3, 2.0, pos, 1);
    EXPECT_EQ(pos, 2);
    Search_Sorted_R8('-', d, 1, 3, 2 + 5e-13, pos, 1);
    EXPECT_EQ(pos, 2); // 2 + 4e-13 is within the tolerance below, 2 is not

    const float f[3] = {1.0f, 1.0f + 2.5e-5f, 1.0f + 4e-5f};
    Search_Sorted_R4('+', f, 1, 3, 1.0f, pos, 1);
    EXPECT_EQ(pos, 2);

    // Integers compare exactly.
    const std::int32_t i4[4] = {-5, 0, 0, 7};
    Search_Sorted_I4('+', i4, 1, 4, 0, pos, 1);
    EXPECT_EQ(pos, 3);
    Search_Sorted_I4('-', i4, 1, 4, 1, pos, 1);
    EXPECT_EQ(pos, 4);
    const std::int16_t i2[3] = {-300, 10, 300};
    Search_Sorted_I2('-', i2, 1, 3, 10, pos, 1);
    EXPECT_EQ(pos, 2);
    const std::int8_t i1[3] = {-128, 0, 127};
    // These are the ends of the type: 126 - (-128) = 254 would wrap to -2 if the difference were
    // kept in eight bits.
    Search_Sorted_I1('+', i1, 1, 3, 126, pos, 1);
    EXPECT_EQ(pos, 2);
}

TEST(SortedSearch, StrideLooksAtFirstValueOfEachRowOnly) {
    // Rows of three values: only the first ascends.
    const double rows[15] = {1, 99, -99, 2, -50, 50, 2, 7, 0, 4, 1e9, -1e9, 6, 0, 0};
    int pos = 0;
    // Row k begins at element 3 * (k - 1), so the searched values are 1, 2, 2, 4, 6 and the answer
    // is a row number, not an element offset.
    Search_Sorted_R8('+', rows, 1, 5, 2.0, pos, 3);
    EXPECT_EQ(pos, 3);
    Search_Sorted_R8('-', rows, 1, 5, 3.0, pos, 3);
    EXPECT_EQ(pos, 4);
    Search_Sorted_R8('+', rows, 2, 5, 5.0, pos, 3);
    EXPECT_EQ(pos, 4);
}

TEST(SortedSearch, EmptyRangeReadsNothing) {
    const double v[2] = {1, 2};
    int pos = -1;
    // Start 3 lies past the two values, start 0 before them and a stride of 0 never advances; the
    // answer is the given start in all three calls.
    Search_Sorted_R8('+', v, 3, 2, 1.0, pos, 1);
    EXPECT_EQ(pos, 3);
    Search_Sorted_R8('-', v, 0, 2, 1.0, pos, 1);
    EXPECT_EQ(pos, 0);
    Search_Sorted_Bracket_R8('+', v, 1, 2, 1.0, pos, 0);
    EXPECT_EQ(pos, 1);
}

TEST(SortedSearch, AgreesWithLinearScanOnRandomColumns) {
    // The fixed seed repeats the same columns in each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + static_cast<int>(rng() % 300);
        const int spread = 1 + static_cast<int>(rng() % 40); // few distinct values: long runs of equals
        std::vector<std::int32_t> iv(n);
        for (int& x : iv) x = static_cast<int>(rng() % spread);
        std::sort(iv.begin(), iv.end());
        std::vector<double> dv(iv.begin(), iv.end());
        const int start = 1 + static_cast<int>(rng() % n);
        // The column holds 0 to spread - 1 and the sought value runs from -1 to spread, so misses
        // below and above the column occur too.
        const int value = static_cast<int>(rng() % (spread + 2)) - 1;

        // The starting values are the answers for a search that finds nothing. The upward pass
        // keeps its last hit and the downward pass its lowest one.
        int plus = start, minus = n;
        for (int i = start; i <= n; ++i)
            if (iv[i - 1] <= value) plus = i;
        for (int i = n; i >= start; --i)
            if (iv[i - 1] >= value) minus = i;

        int pos = 0;
        Search_Sorted_I4('+', iv.data(), start, n, value, pos, 1);
        ASSERT_EQ(pos, plus) << "n " << n << " start " << start << " value " << value;
        Search_Sorted_I4('-', iv.data(), start, n, value, pos, 1);
        ASSERT_EQ(pos, minus) << "n " << n << " start " << start << " value " << value;
        // Whole numbers are at least 1 apart, so the tolerance of the real search must not change
        // the answer.
        Search_Sorted_R8('+', dv.data(), start, n, value, pos, 1);
        ASSERT_EQ(pos, plus);
        Search_Sorted_R8('-', dv.data(), start, n, value, pos, 1);
        ASSERT_EQ(pos, minus);

        // A bracket step lands within the range and never beyond the answer's side.
        int bracket = 0;
        Search_Sorted_Bracket_I4('+', iv.data(), start, n, value, bracket, 1);
        ASSERT_GE(bracket, start);
        ASSERT_LE(bracket, n);
        // A result at either end may just be the limit of the range and says nothing about its
        // value. Strictly inside, '+' must have stopped on a value above the sought one, so the
        // answer lies before it; '-' mirrors this.
        if (bracket < n && bracket > start) {
            ASSERT_GT(iv[bracket - 1], value);
        }
        Search_Sorted_Bracket_I4('-', iv.data(), start, n, value, bracket, 1);
        ASSERT_GE(bracket, start);
        ASSERT_LE(bracket, n);
        if (bracket < n && bracket > start) {
            ASSERT_LT(iv[bracket - 1], value);
        }
    }
}
