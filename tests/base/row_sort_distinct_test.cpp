// The distinct-row sort of real rows gives what the row sort gives, on 1, 3 and 8 threads (runs cut
// short, so that small tables are spread as large ones are): on distinct rows through its own exact
// order, on any other table (rows repeated, -0 beside 0 in an otherwise equal row, a value that is not
// a number, rows wider than four values) by falling back on the row sort.
#include "base/parallel_parts.h"
#include "base/row_sort.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

class Sort_Distinct_R8 : public ::testing::Test {
protected:
    void TearDown() override {
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
    }
};

// Rows in shuffled order.
std::vector<double> Shuffled(const std::vector<double>& rows, int m, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> order(rows.size() / m);
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<double> out;
    for (int i : order)
        out.insert(out.end(), rows.begin() + std::ptrdiff_t(i) * m, rows.begin() + std::ptrdiff_t(i + 1) * m);
    return out;
}

std::vector<double> Random_Rows(int n, int m) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-50.0, 50.0);
    std::vector<double> p(static_cast<std::size_t>(n) * m);
    for (double& x : p) x = u(random);
    return p;
}

// Distinct points of a lattice on the coordinate planes and a turned ring: values that differ by
// less than the sort's tolerance (the runs it puts in order value by value), -0 beside 0, negative
// values whose bits order the other way.
std::vector<double> Near_Tie_Rows() {
    std::vector<double> p;
    for (int i = -6; i < 6; ++i)
        for (int j = 0; j < 12; ++j) {
            const double a = i + (j % 3 == 0 ? 0.3 * EPS_R8 * j : 0.0), b = -j;
            const double zero = (i + j) % 2 == 0 ? -0.0 : 0.0;
            p.insert(p.end(), {zero, a, b, a, zero, b, a, b, 5.0 + zero});
        }
    // A ring turned about y: cos of a turn and of the opposite turn agree to a few units of the last place.
    for (int k = 0; k < 100; ++k) {
        const double t = 2 * 3.141592653589793 * k / 100;
        p.insert(p.end(), {20 * std::cos(t), 7.0, -20 * std::sin(t)});
    }
    return Shuffled(p, 3, 11);
}

// A run of 200 rows whose first values lie within the tolerance of the run's first row (`step`
// apart) and whose second values fall, so that the sort of the tied run turns the exact order
// round, between rows of well-separated first values: a table cut for the threads inside that run
// comes out wrong.
std::vector<double> Near_Run(double step) {
    std::vector<double> p;
    for (int j = 0; j < 300; ++j) p.insert(p.end(), {-1.0 - j, double(j), 0.0});
    for (int j = 0; j < 200; ++j) p.insert(p.end(), {0.5 + j * step, -double(j), 1.0});
    for (int j = 0; j < 300; ++j) p.insert(p.end(), {2.0 + j, double(j), 0.0});
    return Shuffled(p, 3, 5);
}

// Random rows of which 20,000 lie on the plane x = 3, 300 on each of the lines x = 5 + k and ten on
// each of the lines x = 20 + k: runs of one first value long enough to be sorted by digits, and
// shorter ones beside them.
std::vector<double> Plane_Rows() {
    std::vector<double> p = Random_Rows(3000, 3);
    const std::vector<double> plane = Random_Rows(20000, 3);
    for (std::size_t i = 0; i < plane.size(); i += 3) p.insert(p.end(), {3.0, plane[i + 1], plane[i + 2]});
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 300; ++j) p.insert(p.end(), {5.0 + k, double(j), -0.5 * j});
    for (int k = 0; k < 50; ++k)
        for (int j = 0; j < 10; ++j) p.insert(p.end(), {20.0 + k, double(j), -0.5 * j});
    return Shuffled(p, 3, 9);
}

struct Case {
    const char* name;
    int m;
    std::vector<double> rows;
};

TEST_F(Sort_Distinct_R8, EqualsTheRowSort) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> repeated = Near_Tie_Rows();
    repeated.insert(repeated.end(), repeated.begin() + 30, repeated.begin() + 60); // ten rows twice
    // Two rows of the table repeated, far apart.
    std::vector<double> plane_repeated = Plane_Rows();
    for (const std::size_t row : {4000, 15000}) {
        std::vector<double> copy(plane_repeated.begin() + 3 * row, plane_repeated.begin() + 3 * row + 3);
        plane_repeated.insert(plane_repeated.begin() + 3 * (row + 7000), copy.begin(), copy.end());
    }
    std::vector<double> with_nan = Near_Tie_Rows();
    with_nan[40] = nan;
    const Case cases[] = {
        {"random, three values", 3, Random_Rows(3000, 3)},
        {"random, two values", 2, Random_Rows(3000, 2)},
        {"near ties", 3, Near_Tie_Rows()},
        {"a long run of near ties", 3, Near_Run(EPS_R8 / 400)},
        {"a plane and lines of one first value", 3, Plane_Rows()},
        {"rows of the plane repeated", 3, plane_repeated},
        {"rows repeated", 3, repeated},
        {"-0 and 0 otherwise equal", 3, {0, 4, 4, 1, 2, 3, -0.0, 4, 4, 0, 4, -1}},
        {"not a number", 3, with_nan},
        {"five values", 5, Random_Rows(500, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.rows.size()) / c.m;
        std::vector<int> rank(n);
        for (int i = 0; i < n; ++i) rank[i] = i % 5 == 0 ? -(i + 1) : i + 1; // marks pass through
        std::vector<double> want_keys = c.rows;
        std::vector<int> want_rank = rank, want_order(n);
        Sort_Rows_R8(want_rank.data(), want_order.data(), want_keys.data(), n, c.m);
        for (const int threads : {1, 3, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            std::vector<double> keys = c.rows;
            std::vector<int> r = rank, o(n);
            Sort_Distinct_Rows_R8(r.data(), o.data(), keys.data(), n, c.m);
            // Bit for bit, so that -0 and 0 and not-a-number values count.
            EXPECT_EQ(0, std::memcmp(keys.data(), want_keys.data(), keys.size() * sizeof(double)))
                << threads << " threads";
            EXPECT_EQ(r, want_rank) << threads << " threads";
            EXPECT_EQ(o, want_order) << threads << " threads";
        }
    }
}

// The single-precision form, as the STL import sorts its points: the same on any thread count as
// the row sort (the sort by digits takes each pass's counts while the pass before moves the rows).
TEST_F(Sort_Distinct_R8, SinglePrecisionEqualsTheRowSort) {
    const std::vector<double> sources[] = {Random_Rows(3000, 3), Near_Tie_Rows(), Near_Run(1e-7),
                                           Plane_Rows()};
    for (const std::vector<double>& source : sources) {
        const std::vector<float> rows(source.begin(), source.end());
        const int n = static_cast<int>(rows.size()) / 3;
        std::vector<int> rank(n);
        for (int i = 0; i < n; ++i) rank[i] = i + 1;
        std::vector<float> want_keys = rows;
        std::vector<int> want_rank = rank, want_order(n);
        Sort_Rows_R4(want_rank.data(), want_order.data(), want_keys.data(), n, 3);
        for (const int threads : {1, 3, 8}) {
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            std::vector<float> keys = rows;
            std::vector<int> r = rank, o(n);
            Sort_Distinct_Rows_R4(r.data(), o.data(), keys.data(), n, 3);
            EXPECT_EQ(0, std::memcmp(keys.data(), want_keys.data(), keys.size() * sizeof(float)))
                << threads << " threads";
            EXPECT_EQ(r, want_rank) << threads << " threads";
            EXPECT_EQ(o, want_order) << threads << " threads";
        }
    }
}

// The sort of tables with copied rows gives the row sort's table to the bit, and every row's id at a
// place holding that row's values (the ids of one row's copies in any order among themselves); a
// table without copies, or one it leaves to the row sort (-0 beside 0, not a number), gives the row
// sort's ids as well.
TEST_F(Sort_Distinct_R8, CopiedRowsGiveTheRowSortsTable) {
    std::vector<double> copied = Near_Tie_Rows();
    copied.insert(copied.end(), copied.begin() + 30, copied.begin() + 90); // twenty rows twice
    copied.insert(copied.end(), copied.begin() + 30, copied.begin() + 39); // and one three times
    std::vector<double> run = Near_Run(EPS_R8 / 400);
    run.insert(run.end(), run.begin(), run.end());
    std::vector<double> signed_zero = copied;
    signed_zero.insert(signed_zero.end(), {0, 4, 4, -0.0, 4, 4});
    const Case cases[] = {
        {"near ties, rows copied", 3, Shuffled(copied, 3, 3)},
        {"a long run of near ties, every row twice", 3, Shuffled(run, 3, 4)},
        {"random, no copies", 3, Random_Rows(3000, 3)},
        {"-0 beside 0", 3, signed_zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.rows.size()) / c.m;
        std::vector<int> rank(n);
        for (int i = 0; i < n; ++i) rank[i] = i % 5 == 0 ? -(i + 1) : i + 1;
        std::vector<double> want_keys = c.rows;
        std::vector<int> want_rank = rank, want_order(n);
        Sort_Rows_R8(want_rank.data(), want_order.data(), want_keys.data(), n, c.m);
        const bool copies = c.name[0] != 'r' && c.name[0] != '-';
        for (const int threads : {1, 3, 8}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            Set_Parallel_Threads(threads);
            Set_Parallel_Short_Runs(threads > 1);
            std::vector<double> keys = c.rows;
            std::vector<int> r = rank, o(n);
            Sort_Copied_Rows_R8(r.data(), o.data(), keys.data(), n, c.m);
            ASSERT_EQ(0, std::memcmp(keys.data(), want_keys.data(), keys.size() * sizeof(double)));
            for (int i = 0; i < n; ++i) {
                const int at = std::abs(r[i]);
                ASSERT_EQ((r[i] < 0), (rank[i] < 0)) << i;
                ASSERT_EQ(0, std::memcmp(keys.data() + std::ptrdiff_t(at - 1) * c.m,
                                         c.rows.data() + std::ptrdiff_t(i) * c.m, c.m * sizeof(double)))
                    << i;
                ASSERT_EQ(o[at - 1], rank[i]) << i;
            }
            if (!copies) {
                EXPECT_EQ(r, want_rank);
                EXPECT_EQ(o, want_order);
            }
        }
    }
}

} // namespace
