/*
 * Tests the row sorts and the groupings of equal or near rows over flat tables that hold m values
 * to a row, in double, float and 32-bit integer form. Rows and ids count from 1, and a negative id
 * is a mark that has to survive both stages. The sort turns the ids it is given into ranks, and
 * the grouping takes the sorted table with those ranks and turns them into group numbers, so the
 * grouping tests on random tables sort first. Expected results come from small hand-worked tables,
 * from plain step-by-step versions of the sort and the grouping walk, or from a second library
 * routine that must agree. Comparisons are exact, since tolerances decide which rows tie, not how
 * closely a result must match.
 */
#include "base/row_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/vector.h"
#include "platform/fatal.h"

namespace {

// Ids start at 1 so that the sign is free to serve as a mark; an id of 0 could not carry one.
std::vector<int> Ids(int n) {
    std::vector<int> ids(n);
    for (int i = 0; i < n; ++i) ids[i] = i + 1;
    return ids;
}

// Copies row r, counted from 1: with m = 3, row 2 is the values at indices 3 to 5. The copy is a
// vector so that rows compare lexicographically with the vector operators.
template <class T> std::vector<T> Row(const std::vector<T>& keys, int r, int m) {
    return std::vector<T>(keys.begin() + (r - 1) * m, keys.begin() + r * m);
}

// Checks a sort of a table without near ties: rows in lexicographic order, each input row at the
// position its rank gives, order and rank inverse to each other.
template <class T>
void Expect_Sorted_Table(const std::vector<T>& input, const std::vector<T>& keys,
                         const std::vector<int>& ids_in, const std::vector<int>& rank,
                         const std::vector<int>& order, int m) {
    const int n = static_cast<int>(ids_in.size());
    // With near ties this would not hold: rows that tie within the tolerance are ordered by a
    // later value, so their earlier values may descend slightly.
    for (int r = 1; r < n; ++r)
        ASSERT_LE(Row(keys, r, m), Row(keys, r + 1, m)) << "rows " << r << ", " << r + 1;
    // The rank is looked up by id, not by input row: with ids {2, -1}, the position of input row 1
    // is rank[1]. As the ids differ, finding each one in order at its own position also shows that
    // no two rows were given the same position.
    for (int i = 1; i <= n; ++i) {
        const int id = ids_in[i - 1];
        const int pos = std::abs(rank[std::abs(id) - 1]);
        ASSERT_EQ(Row(keys, pos, m), Row(input, i, m));
        ASSERT_EQ(order[pos - 1], id);
        // The mark has to reach the rank too: a row with a negative id gets its position negated.
        ASSERT_EQ(rank[std::abs(id) - 1] < 0, id < 0);
    }
}

} // namespace

// The smallest key, 1, came from row 2, so order starts with 2; row 1 holds the key 3 and goes to
// third place, so rank starts with 3.
TEST(RowSort, SingleKeyReportsOrderAndRank) {
    std::vector<double> keys = {3, 1, 2, 5, 4};
    std::vector<int> rank = Ids(5), order(5, 0);
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 5, 1);
    EXPECT_EQ(keys, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 5, 4}));
    EXPECT_EQ(rank, (std::vector<int>{3, 1, 2, 5, 4}));

    // A marked (negative) id keeps its mark in both outputs.
    keys = {3, 1, 2, 5, 4};
    // The ids have to be set again, because the sort before this replaced them by ranks. Id -2
    // belongs to the smallest key, so it appears as order[0], and rank[1] is position 1 with the
    // mark, -1.
    rank = {1, -2, 3, 4, 5};
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 5, 1);
    EXPECT_EQ(order[0], -2);
    EXPECT_EQ(rank[1], -1);
    EXPECT_EQ(rank[0], 3);
}

TEST(RowSort, LaterValuesSortRunsThatTieWithTheRunsFirstRow) {
    // The rows are (2, 1), (1, 5), (2, 0) and (1, 3). The first value gives two runs of two rows,
    // and the second value then orders each run, which yields input rows 4, 2, 3, 1.
    std::vector<double> keys = {2, 1, 1, 5, 2, 0, 1, 3};
    std::vector<int> rank = Ids(4), order(4);
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 4, 2);
    EXPECT_EQ(keys, (std::vector<double>{1, 3, 1, 5, 2, 0, 2, 1}));
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));

    // First values closer than the tolerance tie, measured from each run's first row, not chained.
    keys = {0, 4, 3e-13, 3, 6e-13, 2, 9e-13, 1};
    rank = Ids(4);
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 4, 2);
    // From 0, the row at 3e-13 is within the tolerance and the one at 6e-13 is not, so a second
    // run starts there and takes in 9e-13. Within each pair the second value decides: 3 before 4,
    // 1 before 2. Chained ties would join all four rows and give the second values 1, 2, 3, 4.
    EXPECT_EQ(keys, (std::vector<double>{3e-13, 3, 0, 4, 9e-13, 1, 6e-13, 2}));

    // The same in single precision around its own tolerance.
    std::vector<float> fk = {0, 4, 2e-5f, 3, 4e-5f, 2};
    rank = Ids(3);
    Sort_Rows_R4(rank.data(), order.data(), fk.data(), 3, 2);
    // Here 0 and 2e-5 tie and change places, while 4e-5 is beyond the reach of 0 and stays alone
    // as a run of one row.
    EXPECT_EQ(fk, (std::vector<float>{2e-5f, 3, 0, 4, 4e-5f, 2}));
}

TEST(RowSort, FewerThanTwoRowsWriteNothing) {
    std::vector<double> keys = {5, 4};
    std::vector<int> rank = {1}, order = {-7};
    // The -7 is no possible result, so it shows that order is not filled in even for the single
    // row.
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 1, 2);
    EXPECT_EQ(order[0], -7);
    EXPECT_EQ(rank[0], 1);
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), 0, 2);
    EXPECT_EQ(keys, (std::vector<double>{5, 4}));
}

TEST(RowSort, RandomTablesOfEveryWidth) {
    std::mt19937 rng(11);
    for (int m : {1, 2, 3, 4, 6}) {
        for (int n : {2, 3, 9, 10, 11, 57, 1000}) {
            SCOPED_TRACE(testing::Message() << "m " << m << " n " << n);
            // Whole numbers from a small set: many exact ties, none closer than the tolerance.
            std::vector<double> keys(static_cast<size_t>(n) * m);
            // The values are -1, 0, 1 and 2, so negative keys occur, and in wide tables many rows
            // tie in their leading values and are settled by a later one.
            for (double& v : keys) v = static_cast<double>(rng() % 4) - 1.0;
            std::vector<int> ids = Ids(n);
            // Marks are set before the shuffle, so they land on arbitrary rows, and an id no
            // longer equals its row number. A sort that mixed up the two would fail the check.
            for (int i = 0; i < n; i += 3) ids[i] = -ids[i];
            std::shuffle(ids.begin(), ids.end(), rng);
            const std::vector<double> input = keys;
            std::vector<int> rank = ids, order(n);
            Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, m);
            Expect_Sorted_Table(input, keys, ids, rank, order, m);

            // Small whole numbers convert to integer and float without loss, so one random table
            // serves all three types with the same ties.
            std::vector<std::int32_t> ikeys(input.begin(), input.end());
            const std::vector<std::int32_t> iinput = ikeys;
            // rank is both input and output, so each sort needs the ids afresh. order is pure
            // output and can be reused.
            rank = ids;
            Sort_Rows_I4(rank.data(), order.data(), ikeys.data(), n, m);
            Expect_Sorted_Table(iinput, ikeys, ids, rank, order, m);

            std::vector<float> fkeys(input.begin(), input.end());
            const std::vector<float> finput = fkeys;
            rank = ids;
            Sort_Rows_R4(rank.data(), order.data(), fkeys.data(), n, m);
            Expect_Sorted_Table(finput, fkeys, ids, rank, order, m);
        }
    }
}

namespace {

// The sort transcribed step by step: the first value, then runs that tie within the tolerance of
// their first row in every earlier value, each run sorted by the next value.
std::vector<double> Reference_Sort(std::vector<double> keys, int n, int m) {
    // Sorts rows lo to hi, both included and counted from 1, by value k alone. The rows are copied
    // out whole and written back, so the other values travel with their row.
    auto sort_rows = [&](int lo, int hi, int k) {
        std::vector<std::vector<double>> rows;
        for (int r = lo; r <= hi; ++r) rows.push_back(Row(keys, r, m));
        // Stable, so rows equal in value k keep the order that the earlier steps gave them.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const auto& a, const auto& b) { return a[k - 1] < b[k - 1]; });
        for (int r = lo; r <= hi; ++r)
            std::copy(rows[r - lo].begin(), rows[r - lo].end(), keys.begin() + (r - 1) * m);
    };
    sort_rows(1, n, 1);
    for (int k = 2; k <= m; ++k) {
        // Runs are found anew for each k in the table as it now stands. A sort by value 2 may have
        // put another row at the head of a run, and the reach of the first value is then measured
        // from that row.
        int g = 1;
        while (g < n) {
            int l = n;
            // Each earlier value can only shorten the run: l is the last row that ties with row g
            // in the values looked at so far, and the scan for the next value stops there.
            for (int i = 1; i < k; ++i) {
                // The index r * m + i - 1 is value i of row r + 1, the row being considered. The
                // comparison is one-sided, because after a sort by a later value a row may hold a
                // slightly smaller earlier value than the head of its run.
                int r = g;
                while (r < l && keys[r * m + i - 1] <= keys[(g - 1) * m + i - 1] + EPS_R8) ++r;
                l = r;
            }
            if (g < l) sort_rows(g, l, k);
            // l is at least g, so the walk moves on even when the run is a single row.
            g = l + 1;
        }
    }
    return keys;
}

} // namespace

TEST(RowSort, MatchesTheStepByStepSortOnNearTies) {
    std::mt19937 rng(9);
    for (int trial = 0; trial < 200; ++trial) {
        const int m = 2 + static_cast<int>(rng() % 3);
        const int distinct = 1 + static_cast<int>(rng() % 80);
        // Values a few tolerances apart on a coarse lattice, unique per row so that only whole duplicate
        // rows tie exactly (then the order of ties cannot show in the table).
        std::vector<double> keys;
        // The offsets reach at most 1.5e-13 * 80 * 4 = 4.8e-11, far less than the lattice spacing
        // of 1, so near ties arise only between rows on the same lattice value. In the first
        // column, rows 1 and 2 with the same sign differ by 1.5e-13 when their lattice value is
        // equal.
        for (int r = 0; r < distinct; ++r)
            for (int c = 0; c < m; ++c)
                keys.push_back(static_cast<double>(rng() % 3) +
                               1.5e-13 * (r + 1) * (c + 1) * (rng() % 2 ? 1 : -1));
        const int copies = 1 + static_cast<int>(rng() % 3);
        std::vector<double> table;
        for (int c = 0; c < copies; ++c) table.insert(table.end(), keys.begin(), keys.end());
        const int n = distinct * copies;
        // These are row indices from 0, used to shuffle whole rows; the ids passed to the sort are
        // made separately and count from 1.
        std::vector<int> order_in(n);
        for (int i = 0; i < n; ++i) order_in[i] = i;
        std::shuffle(order_in.begin(), order_in.end(), rng);
        std::vector<double> input;
        for (int i : order_in) input.insert(input.end(), table.begin() + i * m, table.begin() + (i + 1) * m);

        std::vector<double> sorted = input;
        std::vector<int> rank = Ids(n), order(n);
        Sort_Rows_R8(rank.data(), order.data(), sorted.data(), n, m);
        ASSERT_EQ(sorted, Reference_Sort(input, n, m)) << "trial " << trial;
        // Copies of a row may be ranked in any order among themselves, so the check compares the
        // values at the ranked position rather than the rank itself.
        for (int i = 1; i <= n; ++i) ASSERT_EQ(Row(sorted, rank[i - 1], m), Row(input, i, m));
    }
}

TEST(RowSort, LargeTablesOfEqualAndPatternedKeysSortQuickly) {
    // Equal keys, ascending, descending and organ-pipe orders are where naive quicksorts go quadratic.
    const int n = 200000;
    // The four columns are sorted as separate one-value tables. The last one climbs to 100,000 in
    // the middle and falls again, so nearly every value in it occurs twice.
    std::vector<std::vector<double>> columns(4, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        columns[0][i] = 1.5;
        columns[1][i] = i;
        columns[2][i] = n - i;
        columns[3][i] = std::min(i, n - i);
    }
    for (std::vector<double>& keys : columns) {
        // The values are equal or at least 1 apart and there is no second value to reorder ties,
        // so a plain sort of the column gives the exact result.
        std::vector<double> expected = keys;
        std::sort(expected.begin(), expected.end());
        std::vector<int> rank = Ids(n), order(n);
        // No clock is read: quadratic behaviour would mean some 4e10 steps for 200,000 rows and
        // show as a very long run.
        Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 1);
        EXPECT_EQ(keys, expected);
    }
}

TEST(RowSort, RangeSortsMoveWholeRowsWithinTheirRange) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 300; ++trial) {
        const int m = 1 + static_cast<int>(rng() % 4);
        const int n = 1 + static_cast<int>(rng() % 60);
        // lo lies in 1 to n and hi in lo to n: with n = 10 and lo = 7, hi is 7, 8, 9 or 10. Ranges
        // of a single row and of the whole table therefore both occur.
        const int lo = 1 + static_cast<int>(rng() % n);
        const int hi = lo + static_cast<int>(rng() % (n - lo + 1));
        const int k = 1 + static_cast<int>(rng() % m);
        std::vector<double> keys(static_cast<size_t>(n) * m);
        for (double& v : keys) v = static_cast<double>(rng() % 5);
        const std::vector<double> input = keys;

        // Each row carries its id in a further value so that whole-row moves can be checked.
        auto check = [&](const std::vector<double>& sorted, const std::vector<int>& ids, const char* which) {
            // Unlike the rank of the full sort, ids here moves along with the rows: afterwards
            // ids[r - 1] is the input row that now stands at row r.
            SCOPED_TRACE(which);
            for (int r = 1; r <= n; ++r) {
                // Rows outside lo to hi must keep both their values and their ids.
                if (r < lo || r > hi) {
                    ASSERT_EQ(ids[r - 1], r);
                    ASSERT_EQ(Row(sorted, r, m), Row(input, r, m));
                } else {
                    ASSERT_EQ(Row(sorted, r, m), Row(input, ids[r - 1], m));
                    if (r > lo) {
                        // Only value k has to ascend, with no tie-break by other values, so rows
                        // equal in value k may stand in any order.
                        ASSERT_LE(sorted[(r - 2) * m + k - 1], sorted[(r - 1) * m + k - 1]);
                    }
                }
            }
            // The ids of the range, once sorted, must be exactly lo to hi. This catches a row that
            // was lost, doubled or brought in from outside, which the checks row by row could miss
            // when two rows hold equal values.
            std::vector<int> moved(ids.begin() + lo - 1, ids.begin() + hi);
            std::sort(moved.begin(), moved.end());
            for (int r = lo; r <= hi; ++r) ASSERT_EQ(moved[r - lo], r);
        };

        std::vector<double> a = input;
        std::vector<int> ids = Ids(n);
        // The stack starts with an entry that belongs to the caller. The sort has to work above it
        // and remove whatever it pushes, so that one entry is left at the end.
        Row_Sort_Stack stack = {{-1, -1, 0}};
        Sort_Rows_Range_R8(ids.data(), a.data(), stack, lo, hi, k, m);
        check(a, ids, "range");
        ASSERT_EQ(stack.size(), 1u);

        a = input;
        ids = Ids(n);
        Sort_Rows_Recursive_R8(ids.data(), a.data(), lo, hi, k, m);
        check(a, ids, "three-way");

        a = input;
        ids = Ids(n);
        Sort_Rows_Quick_R8(ids.data(), a.data(), lo, hi, k, m);
        check(a, ids, "middle pivot");
    }

    // Sorted and reversed inputs of some size: the recursive sorts must neither fail nor overflow.
    for (bool reversed : {false, true}) {
        // One value to a row, so the order of the keys is the whole result; ids is passed along
        // but not checked here.
        const int n = 20000;
        std::vector<std::int32_t> keys(n);
        for (int i = 0; i < n; ++i) keys[i] = reversed ? n - i : i;
        std::vector<int> ids = Ids(n);
        Sort_Rows_Recursive_I4(ids.data(), keys.data(), 1, n, 1, 1);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        std::vector<float> fkeys(n);
        // The forward case is not ascending but a ramp from 0 to 99 repeated, which gives 200
        // copies of each value; the reversed case falls from 20,000 to 1.
        for (int i = 0; i < n; ++i) fkeys[i] = static_cast<float>(reversed ? n - i : i % 100);
        Sort_Rows_Quick_R4(ids.data(), fkeys.data(), 1, n, 1, 1);
        EXPECT_TRUE(std::is_sorted(fkeys.begin(), fkeys.end()));
    }
}

TEST(RowSort, LessThanTest) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The result is written to r as 1 or 0, and -1 is neither. A comparison with a value that is
    // not a number gives 0 on either side, as the < operator does.
    int r = -1;
    Is_Less_R8(1.0, 2.0, r);
    EXPECT_EQ(r, 1);
    Is_Less_R8(2.0, 2.0, r);
    EXPECT_EQ(r, 0);
    Is_Less_R8(nan, 2.0, r);
    EXPECT_EQ(r, 0);
    Is_Less_R8(1.0, nan, r);
    EXPECT_EQ(r, 0);
    Is_Less_R4(-1.0f, 0.0f, r);
    EXPECT_EQ(r, 1);
    Is_Less_I4(3, -3, r);
    EXPECT_EQ(r, 0);
}

namespace {

// What one grouping call leaves behind. After it, n_max is the number of groups, and only that
// many leading rows and entries of jd have a meaning; ids keeps one entry for each input row.
struct Grouped {
    std::vector<int> ids, jd;
    std::vector<double> rows;
    int n_max = 0, n_single = -1;
    double tol = 0;
};

Grouped Group(std::vector<double> rows, double tol, int m, std::vector<int> ids = {}) {
    Grouped g;
    g.n_max = static_cast<int>(rows.size()) / m;
    // An empty list stands for the plain ids 1 to n.
    g.ids = ids.empty() ? Ids(g.n_max) : ids;
    // The 99 is neither 0 nor 1, so a flag that the grouping left unwritten would show up.
    g.jd.assign(g.n_max, 99);
    g.tol = tol;
    // The tolerance and the row count go in by reference and are changed: the tolerance may be
    // raised to its minimum, and the row count becomes the group count. That is why they live in
    // g.
    Group_Equal_Rows_R8(g.ids.data(), g.jd.data(), rows.data(), g.tol, g.n_max, g.n_single, m);
    g.rows = rows;
    return g;
}

// The grouping walk transcribed step by step, visiting every candidate row: the reference that the
// library's walk must match exactly.
void Reference_Group(std::vector<int>& ids, std::vector<int>& jd, std::vector<double>& rows, double tol,
                     int& n_max, int& n_single, int m) {
    // The row count is kept, as n_max is overwritten with the group count at the end.
    const int n = n_max;
    tol = std::max(tol, EPS_R8);
    auto v = [&](int r, int c) { return rows[(r - 1) * m + c - 1]; };
    // During the walk, jd[r - 1] is the group of row r: 0 while it has none, negative for a group
    // of one row.
    std::fill(jd.begin(), jd.end(), 0);
    int g = 0, j = 1;
    while (j <= n) {
        // e becomes the last row in reach of the start j by the first value, with the sort's
        // tolerance added to the given one. The later values are held to the given tolerance
        // alone, but in both directions.
        int e = j;
        while (e < n && v(e + 1, 1) <= v(j, 1) + tol + EPS_R8) ++e;
        if (j < e) {
            jd[j - 1] = ++g;
            int next = 0;
            bool joined = false;
            // Candidates are compared with the start j, never with a row that has just joined, so
            // a group cannot grow along a chain of near rows. The first candidate that does not
            // join is remembered as the next start.
            for (int k = j + 1; k <= e; ++k) {
                if (jd[k - 1] != 0) continue;
                bool joins = true;
                for (int c = 2; c <= m; ++c)
                    joins = joins && v(k, c) >= v(j, c) - tol && v(k, c) <= v(j, c) + tol;
                if (joins)
                    jd[k - 1] = g, joined = true;
                else if (next == 0)
                    next = k;
            }
            // The group number is kept and only its sign changes, which marks the start as alone
            // although other rows were in reach by their first value.
            if (!joined) jd[j - 1] = -g;
            // Going back to the first row left over lets groups interleave: rows 1 and 3 may form
            // one group and rows 2 and 4 the next.
            j = next != 0 ? next : e + 1;
        } else {
            jd[j - 1] = -(++g);
            j = e + 1;
        }
    }
    // Starts only move forward, so a group's number is never above the number of any of its rows.
    // Writing row r to place l <= r thus overwrites no row still to be read, and the last row of a
    // group leaves its values there.
    for (int r = 1; r <= n; ++r) {
        const int l = std::abs(jd[r - 1]);
        for (int c = 1; c <= m; ++c) rows[(l - 1) * m + c - 1] = v(r, c);
    }
    // An id points to a row of the sorted table; it is replaced by that row's group and keeps its
    // sign.
    for (int& id : ids) id = (id <= 0 ? -1 : 1) * std::abs(jd[std::abs(id) - 1]);
    n_single = 0;
    // jd is turned in place from a group for each row into a flag for each group, 1 for a single
    // row. The entry written, |x|, is at most k, so it has already been read. For groups {1, 1,
    // -2, 3, 3} the flags become {0, 1, 0}.
    for (int k = 1; k <= n; ++k) {
        const int x = jd[k - 1];
        jd[std::abs(x) - 1] = x < 0 ? 1 : 0;
        n_single += x < 0;
    }
    n_max = g;
}

} // namespace

TEST(GroupRows, SingleValues) {
    Grouped g = Group({0, 0, 1, 2, 2}, 0.0, 1);
    EXPECT_EQ(g.n_max, 3);
    EXPECT_EQ(g.ids, (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(std::vector<double>(g.rows.begin(), g.rows.begin() + 3), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(std::vector<int>(g.jd.begin(), g.jd.begin() + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(g.n_single, 1);
    // A tolerance of 0 is raised to the sort's own, and the caller sees the raised value.
    EXPECT_EQ(g.tol, EPS_R8);

    // A group keeps the values of its last row; the given tolerance stays when large enough.
    g = Group({0, 0.001, 0.002}, 0.01, 1);
    EXPECT_EQ(g.n_max, 1);
    EXPECT_EQ(g.rows[0], 0.002);
    EXPECT_EQ(g.tol, 0.01);
    EXPECT_EQ(g.n_single, 0);

    // A tolerance that is not a number is replaced by the minimum as well. Each row is its own
    // group here, so the ids come back unchanged, mark included.
    g = Group({1, 2, 3}, std::numeric_limits<double>::quiet_NaN(), 1, {-3, 1, 2});
    EXPECT_EQ(g.n_max, 3);
    EXPECT_EQ(std::vector<int>(g.jd.begin(), g.jd.begin() + 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(g.n_single, 3);
    EXPECT_EQ(g.tol, EPS_R8);
    EXPECT_EQ(g.ids, (std::vector<int>{-3, 1, 2}));
}

TEST(GroupRows, LaterValuesSplitGroups) {
    // The rows are (0, 0), (0, 0), (0, 1), (1, 0), (1, 0). Row 3 shares the first value of row 1
    // but differs in the second, so it becomes group 2 on its own. Id -4 points to row 4 in group
    // 3 and turns into -3.
    Grouped g = Group({0, 0, 0, 0, 0, 1, 1, 0, 1, 0}, 0.01, 2, {5, -4, 3, 2, 1});
    EXPECT_EQ(g.n_max, 3);
    EXPECT_EQ(g.ids, (std::vector<int>{3, -3, 2, 1, 1}));
    EXPECT_EQ(std::vector<double>(g.rows.begin(), g.rows.begin() + 6),
              (std::vector<double>{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(std::vector<int>(g.jd.begin(), g.jd.begin() + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(g.n_single, 1);
}

TEST(GroupRows, FewerThanTwoRowsChangeNothing) {
    std::vector<double> rows = {4, 5};
    std::vector<int> ids = {1}, jd = {42};
    double tol = 0;
    int n_max = 1, n_single = -1;
    // Even the tolerance stays at 0 and the count of single rows at -1, so a caller that may pass
    // one row has to set its outputs beforehand.
    Group_Equal_Rows_R8(ids.data(), jd.data(), rows.data(), tol, n_max, n_single, 2);
    EXPECT_EQ(n_max, 1);
    EXPECT_EQ(n_single, -1);
    EXPECT_EQ(jd[0], 42);
    EXPECT_EQ(tol, 0);
    EXPECT_EQ(ids[0], 1);
}

TEST(GroupRows, IntegerAndSinglePrecisionVersions) {
    // Edges as vertex pairs, sorted: (1, 2) twice, (1, 3), (2, 3) twice.
    std::vector<std::int32_t> edges = {1, 2, 1, 2, 1, 3, 2, 3, 2, 3};
    std::vector<int> ids = Ids(5), jd(5);
    int n_max = 5, n_single = 0;
    // Integer rows are grouped by equality, so this form takes no tolerance.
    Group_Equal_Rows_I4(ids.data(), jd.data(), edges.data(), n_max, n_single, 2);
    EXPECT_EQ(n_max, 3);
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(std::vector<std::int32_t>(edges.begin(), edges.begin() + 6),
              (std::vector<std::int32_t>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(n_single, 1);

    std::vector<float> pts = {0, 0, 2e-5f, 0, 1, 0};
    ids = Ids(3);
    float tol = 0;
    n_max = 3;
    Group_Equal_Rows_R4(ids.data(), jd.data(), pts.data(), tol, n_max, n_single, 2);
    // The first two points lie 2e-5 apart and join although the given tolerance is 0, because it
    // is raised to the single-precision minimum.
    EXPECT_EQ(tol, EPS_R4);
    EXPECT_EQ(n_max, 2);
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2}));
}

TEST(GroupRows, MatchesTheStepByStepWalkOnSortedTables) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 400; ++trial) {
        const int m = 1 + static_cast<int>(rng() % 4);
        const int n = 2 + static_cast<int>(rng() % 150);
        // Values on a coarse lattice with small jitter: exact ties, near ties and chains within the
        // tolerance, so that groups overlap and later values split them.
        const double tol = (rng() % 3 == 0) ? 0.0 : 0.05 * (1 + rng() % 4);
        std::vector<double> keys(static_cast<size_t>(n) * m);
        for (double& v : keys)
            v = 0.1 * static_cast<double>(rng() % 6) + ((rng() % 4 == 0) ? 0.01 * (rng() % 7) : 0);
        // Row r + 1 becomes a copy of row r for r = 1, 4, 7 and so on, before the sort brings
        // equal rows together anyway.
        for (int r = 1; r < n; r += 3) // plenty of exact duplicates
            std::copy_n(keys.begin() + (r - 1) * m, m, keys.begin() + r * m);
        std::vector<int> rank = Ids(n), order(n);
        for (int i = 0; i < n; i += 4) rank[i] = -rank[i];
        // The walk relies on sorted rows, since it stops at the first one out of reach. The ranks
        // written here, marks included, serve as the ids of the grouping.
        Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, m);

        Grouped got = Group(keys, tol, m, rank);
        std::vector<int> ids = rank, jd(n);
        std::vector<double> rows = keys;
        int n_max = n, n_single = 0;
        Reference_Group(ids, jd, rows, tol, n_max, n_single, m);
        ASSERT_EQ(got.n_max, n_max) << "trial " << trial;
        ASSERT_EQ(got.n_single, n_single);
        ASSERT_EQ(got.ids, ids);
        // Entries past the group count are leftovers of the work in place and are not compared.
        ASSERT_EQ(std::vector<int>(got.jd.begin(), got.jd.begin() + n_max),
                  std::vector<int>(jd.begin(), jd.begin() + n_max));
        ASSERT_EQ(std::vector<double>(got.rows.begin(), got.rows.begin() + n_max * m),
                  std::vector<double>(rows.begin(), rows.begin() + n_max * m));
    }
}

TEST(GroupRows, PointsOfAGridWithSharedFirstValues) {
    // A 60 x 60 grid of points, each point three times: thousands of rows share each first value.
    const int side = 60, copies = 3, n = side * side * copies;
    // This makes 10,800 rows, of which 180 share each first value. Multiples of 0.5 and 0.25 are
    // exact in binary, so the coordinates can be compared for equality below.
    std::vector<double> keys;
    for (int c = 0; c < copies; ++c)
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) keys.insert(keys.end(), {0.5 * i, 0.25 * j, 1.0});
    std::vector<int> rank = Ids(n), order(n);
    Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 3);
    // The ranks map each input row to its sorted row, and the grouping maps those on to groups.
    Grouped g = Group(keys, 1e-6, 3, rank);
    EXPECT_EQ(g.n_max, side * side);
    EXPECT_EQ(g.n_single, 0);
    for (int r = 1; r <= n; ++r) {
        // Every original row maps to a group holding its own coordinates.
        const int group = g.ids[r - 1];
        // The row number gives back the grid indices: for r = 3665, (r - 1) / 60 is 61, which is 1
        // in the second copy of the grid, and (r - 1) % 60 is 4, hence the point (0.5, 1).
        ASSERT_EQ(g.rows[(group - 1) * 3], 0.5 * (((r - 1) / side) % side));
        ASSERT_EQ(g.rows[(group - 1) * 3 + 1], 0.25 * ((r - 1) % side));
    }
}

namespace {

// Points of a mesh-like cloud: random points, or a lattice whose first value takes few values (planes
// perpendicular to x, as on dies); each point a few times over, some moved by up to 0.4 tol (but by
// multiples of 1e-4, so that distinct values never lie closer than the sort's tolerance).
std::vector<float> Point_Cloud(std::mt19937& rng, bool lattice, int points, float tol) {
    std::vector<float> base;
    for (int p = 0; p < points; ++p) {
        if (lattice)
            base.insert(base.end(), {float(rng() % 3), 0.5f * float(rng() % 40), 0.5f * float(rng() % 40)});
        else
            base.insert(base.end(), {0.01f * float(rng() % 10000), 0.01f * float(rng() % 10000),
                                     0.01f * float(rng() % 10000)});
    }
    std::vector<float> rows;
    // A tolerance of 0 gives no steps, so the three copies of a point are then exactly equal.
    const int steps = static_cast<int>(0.4f * tol / 1e-4f);
    for (int copy = 0; copy < 3; ++copy)
        for (int p = 0; p < points; ++p)
            for (int c = 0; c < 3; ++c) {
                // The remainder is made signed before steps is taken off, so the shift runs from
                // -steps to steps instead of wrapping round. Two copies moved in opposite
                // directions are at most about 0.8 tol apart in a value.
                const float shift = (rng() % 4 == 0 && steps > 0)
                                        ? 1e-4f * float(int(rng() % (2 * steps + 1)) - steps)
                                        : 0.0f;
                rows.push_back(base[3 * p + c] + shift);
            }
    return rows;
}

// Group_Near_Rows_R4 (_R8) on the sorted table keys with ids rank gives what Group_Equal_Rows_R4 (_R8)
// gives.
template <class T>
void Expect_Near_Grouping_Like_The_Walk(const std::vector<T>& keys, const std::vector<int>& rank, T tol) {
    const int n = static_cast<int>(rank.size());
    // Both groupings overwrite their rows, ids, tolerance and row count, so each works on its own
    // set of copies.
    std::vector<T> rows_a = keys, rows_b = keys;
    std::vector<int> ids_a = rank, ids_b = rank, jd_a(n), jd_b(n);
    T tol_a = tol, tol_b = tol;
    int n_a = n, n_b = n, single_a = 0, single_b = 0;
    if constexpr (std::is_same_v<T, double>) {
        Group_Equal_Rows_R8(ids_a.data(), jd_a.data(), rows_a.data(), tol_a, n_a, single_a, 3);
        Group_Near_Rows_R8(ids_b.data(), jd_b.data(), rows_b.data(), tol_b, n_b, single_b, 3);
    } else {
        Group_Equal_Rows_R4(ids_a.data(), jd_a.data(), rows_a.data(), tol_a, n_a, single_a, 3);
        Group_Near_Rows_R4(ids_b.data(), jd_b.data(), rows_b.data(), tol_b, n_b, single_b, 3);
    }
    EXPECT_EQ(n_b, n_a);
    EXPECT_EQ(tol_b, tol_a);
    EXPECT_EQ(single_b, single_a);
    EXPECT_EQ(ids_b, ids_a);
    EXPECT_EQ(std::vector<int>(jd_b.begin(), jd_b.begin() + n_a),
              std::vector<int>(jd_a.begin(), jd_a.begin() + n_a));
    EXPECT_EQ(std::vector<T>(rows_b.begin(), rows_b.begin() + 3 * n_a),
              std::vector<T>(rows_a.begin(), rows_a.begin() + 3 * n_a));
}

} // namespace

TEST(GroupRows, NearGroupingThroughCellsGivesTheSortedWalksResult) {
    std::mt19937 rng(16);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const bool lattice = trial % 2 == 1;
        const float tol = trial % 3 == 0 ? 0.0f : 2e-3f * float(1 + trial % 4);
        std::vector<float> keys = Point_Cloud(rng, lattice, 30 + static_cast<int>(rng() % 300), tol);
        const int n = static_cast<int>(keys.size()) / 3;
        std::vector<int> rank = Ids(n), order(n);
        for (int i = 0; i < n; i += 5) rank[i] = -rank[i];
        // The double table is copied before the float sort, which works in place, so both
        // precisions start from the same unsorted points and ids.
        std::vector<double> wide(keys.begin(), keys.end());
        std::vector<int> wide_rank = rank;
        Sort_Rows_R4(rank.data(), order.data(), keys.data(), n, 3);
        Expect_Near_Grouping_Like_The_Walk(keys, rank, tol);
        // The same points in double precision, the vertex merge of the result surfaces.
        Sort_Rows_R8(wide_rank.data(), order.data(), wide.data(), n, 3);
        Expect_Near_Grouping_Like_The_Walk(wide, wide_rank, double(tol));
    }
}

// Double precision about the edges of the reach: pairs within and just beyond the tolerance, and
// within the tolerance and the sort's in x.
TEST(GroupRows, NearGroupingInDoublePrecisionGivesTheSortedWalksResultAtTheEdges) {
    const double tol = 1e-3;
    // In the first value the reach is the tolerance plus the sort's, so tol + 0.5 EPS_R8 is still
    // inside and tol + 3 EPS_R8 is outside. In the other two values the reach ends at tol, and
    // both are outside.
    const double dxs[] = {0.0, 0.999 * tol, 1.001 * tol, tol + 0.5 * EPS_R8, tol + 3.0 * EPS_R8};
    std::mt19937 rng(9);
    for (const double dx : dxs)
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE("offset " + std::to_string(dx) + " in value " + std::to_string(axis));
            std::vector<double> keys;
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 20; ++y)
                    for (int z = 0; z < 20; ++z)
                        keys.insert(keys.end(), {double(x), 0.5 * y + 1e-3 * double(rng() % 100),
                                                 0.5 * z + 1e-3 * double(rng() % 100)});
            // With an offset of 0 no point is added, and the table is left without near pairs:
            // lattice neighbours stay at least 0.401 apart in y or z, as the jitter is at most
            // 0.099.
            for (int copy = 0; copy < 5 && dx != 0.0; ++copy) {
                const std::size_t p = 3 * (rng() % (keys.size() / 3));
                // The braced list holds copies of the three values, so they stay valid when the
                // insertion makes keys reallocate. The chosen row may itself be one added earlier,
                // which gives groups around three points.
                keys.insert(keys.end(), {keys[p], keys[p + 1], keys[p + 2]});
                keys[keys.size() - 3 + axis] += dx;
            }
            const int n = static_cast<int>(keys.size()) / 3;
            std::vector<int> rank = Ids(n), order(n);
            Sort_Rows_R8(rank.data(), order.data(), keys.data(), n, 3);
            Expect_Near_Grouping_Like_The_Walk(keys, rank, tol);
        }
}

// Distinct points, as the STL import hands them over once equal corners are merged: mostly no two
// within reach, where the walk can be left out, and single pairs placed about the tolerance's edge.
TEST(GroupRows, NearGroupingOfDistinctPointsGivesTheSortedWalksResult) {
    const float tol = 1e-3f;
    struct Case {
        const char* what;
        float dx, dy, dz; // a second point this far from one of the lattice, none when all are 0
    };
    const Case cases[] = {
        {"no two points near", 0, 0, 0},
        {"a pair within the tolerance in y", 0, 0.9f * tol, 0},
        {"a pair just beyond it in y", 0, 1.1f * tol, 0},
        {"a pair within it in x and z", 0.5f * tol, 0, -0.5f * tol},
        {"a pair within the tolerance and the sort's in x", tol + 0.5f * EPS_R4, 0, 0},
        {"a pair beyond both in x", tol + 3.0f * EPS_R4, 0, 0},
    };
    std::mt19937 rng(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Planes perpendicular to x, their points off a lattice of spacing 0.5 by up to 0.1.
        std::vector<float> keys;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 20; ++y)
                for (int z = 0; z < 20; ++z)
                    keys.insert(keys.end(), {float(x), 0.5f * y + 1e-3f * float(rng() % 100),
                                             0.5f * z + 1e-3f * float(rng() % 100)});
        // The case without offsets must add nothing, since the added point would otherwise be an
        // exact copy and form a group.
        if (c.dx != 0 || c.dy != 0 || c.dz != 0) {
            const std::size_t p = 3 * (rng() % (keys.size() / 3));
            keys.insert(keys.end(), {keys[p] + c.dx, keys[p + 1] + c.dy, keys[p + 2] + c.dz});
        }
        const int n = static_cast<int>(keys.size()) / 3;
        std::vector<int> rank = Ids(n), order(n);
        Sort_Rows_R4(rank.data(), order.data(), keys.data(), n, 3);
        Expect_Near_Grouping_Like_The_Walk(keys, rank, tol);
    }
}

TEST(GroupRows, NearGroupingComparesWithTheStartOnlyAndKeepsFarValues) {
    // A chain at 0, 0.6 and 1.2 tol in y: the third row is beyond the start's reach. Rows far out in
    // value share the outermost cells and are still told apart.
    std::vector<float> rows = {0, 0, 0, 0, 6e-3f, 0, 0, 1.2e-2f, 0, 3e38f, 0, 0, 3e38f, 0, 1e-3f};
    std::vector<int> ids = Ids(5), jd(5);
    float tol = 1e-2f;
    int n = 5, singles = 0;
    // Row 3 is 6e-3 from row 2 but 1.2e-2 from the start, so it forms group 2 alone. The value
    // 3e38 is close to the largest float, and dividing it by the tolerance would overflow in
    // single precision, yet rows 4 and 5 must still end up together in group 3.
    Group_Near_Rows_R4(ids.data(), jd.data(), rows.data(), tol, n, singles, 3);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(singles, 1);
}

TEST(GroupRows, HashedIntegerGroupingGivesTheSortAndWalksResult) {
    std::mt19937 rng(7);
    struct Case {
        const char* what;
        int m;
        std::uint32_t spread; // values 0..spread - 1, offset below
        std::int32_t offset;
    };
    const Case cases[] = {{"edges", 2, 50, 1},         {"triangles", 3, 30, 1},
                          {"wide values", 3, 0, 0},    {"negative values", 2, 20, -10},
                          {"single values", 1, 40, 0}, {"five values", 5, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int trial = 0; trial < 20; ++trial) {
            const int n = 2 + static_cast<int>(rng() % 400);
            std::vector<std::int32_t> rows(static_cast<std::size_t>(n) * c.m);
            // A spread of 0 selects five values from -900,000,000 to 700,000,000. The product is
            // at most 1,600,000,000, which still fits a 32-bit integer.
            for (std::int32_t& v : rows)
                v = c.spread == 0 ? static_cast<std::int32_t>(rng() % 5) * 400000000 - 900000000
                                  : c.offset + static_cast<std::int32_t>(rng() % c.spread);
            std::vector<std::int32_t> rows_a = rows, rows_b = rows;
            std::vector<int> ids_a = Ids(n), ids_b, order(n), jd_a(n), jd_b(n);
            for (int i = 0; i < n; i += 3) ids_a[i] = -ids_a[i];
            // Taken before the sort, so the hashed grouping receives the unsorted rows and the
            // plain ids. Its one call has to match the sort and the walk together, down to groups
            // numbered in sorted order.
            ids_b = ids_a;
            Sort_Rows_I4(ids_a.data(), order.data(), rows_a.data(), n, c.m);
            int n_a = n, n_b = n, single_a = 0, single_b = 0;
            Group_Equal_Rows_I4(ids_a.data(), jd_a.data(), rows_a.data(), n_a, single_a, c.m);
            Group_Equal_Rows_Hashed_I4(ids_b.data(), jd_b.data(), rows_b.data(), n_b, single_b, c.m);
            // This one stops the test on failure, because the comparisons below use the group
            // count as the length for both results.
            ASSERT_EQ(n_b, n_a);
            EXPECT_EQ(single_b, single_a);
            EXPECT_EQ(ids_b, ids_a);
            EXPECT_EQ(std::vector<int>(jd_b.begin(), jd_b.begin() + n_a),
                      std::vector<int>(jd_a.begin(), jd_a.begin() + n_a));
            EXPECT_EQ(std::vector<std::int32_t>(rows_b.begin(), rows_b.begin() + c.m * n_a),
                      std::vector<std::int32_t>(rows_a.begin(), rows_a.begin() + c.m * n_a));
        }
    }
}
