#include "mesh/quad/looping_split_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/angle.h"
#include "base/parallel_parts.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "looping_regions.h"
#include "looping_split_search_fixture.h"
#include "mesh/bucket_grid.h"
#include "mesh/quad/looping_build.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/looping_split_cost.h"

namespace {

constexpr double H = PI_R8 / 2;

struct Split {
    int i = -1, j = -1;
    double angles[4] = {-1, -1, -1, -1};
    double areas[2] = {-1, -1};
};

Split Find() {
    Split s;
    Looping_Find_Split(s.i, s.j, s.angles, s.areas);
    return s;
}

// Restores the grid threshold after a test.
struct Grid_Min_Reset {
    int saved = Looping_Split_Grid_Min;
    ~Grid_Min_Reset() { Looping_Split_Grid_Min = saved; }
};

// The sides of the sub-loops must close: the junction angles at each end add up to the loop's angle
// there, and the two areas to the loop's area.
void Expect_Consistent(const Split& s) {
    ASSERT_GT(s.i, 0);
    EXPECT_GE(s.j - s.i, 2);
    EXPECT_FALSE(s.i == 1 && s.j == Looping.L2.nList) << "neighbours 1 and N paired";
    EXPECT_NEAR(s.angles[0] + s.angles[3], Looping.L2.Area(s.i), 1e-9);
    EXPECT_NEAR(s.angles[1] + s.angles[2], Looping.L2.Area(s.j), 1e-9);
    EXPECT_NEAR(s.areas[0] + s.areas[1], Looping.L2.Loop_Area, 1e-9);
    EXPECT_GT(s.areas[0], 0.0);
    EXPECT_GT(s.areas[1], 0.0);
}

// A 2:1 rectangle is cut across its middle, (1, 0) to (1, 1), into two unit squares with four right
// angles; the cut costs nothing, so no later pair is tried.
TEST(Looping_Split_Search, RectangleSplitsInTheMiddle) {
    Split_Fixture_Reset reset;
    Split_Fixture_Load(Split_Fixture_Rectangle(), 0.5);
    ASSERT_EQ(Looping.L2.Type, 0);
    const Split s = Find();
    EXPECT_EQ(s.i, 3);
    EXPECT_EQ(s.j, 9);
    for (double a : s.angles) EXPECT_NEAR(a, H, 1e-12);
    EXPECT_NEAR(s.areas[0], 1.0, 1e-12);
    EXPECT_NEAR(s.areas[1], 1.0, 1e-12);
    Expect_Consistent(s);
}

// An L-shape is cut from its reflex corner (1, 1) straight down to (1, 0): a unit square (positions 3
// .. 9) and a 1 x 2 rectangle, with the reflex angle split into a right angle and a straight one.
TEST(Looping_Split_Search, LShapeSplitsAtItsReflexCorner) {
    Split_Fixture_Reset reset;
    Split_Fixture_Load(Split_Fixture_L_Shape(), 0.5);
    ASSERT_EQ(Looping.L2.Type, 1);
    const Split s = Find();
    EXPECT_EQ(s.i, 3);
    EXPECT_EQ(s.j, 9);
    EXPECT_NEAR(s.angles[0], H, 1e-12);     // at (1, 0), towards (0.5, 0)
    EXPECT_NEAR(s.angles[1], PI_R8, 1e-12); // at (1, 1), on to (1, 1.5)
    EXPECT_NEAR(s.angles[2], H, 1e-12);     // at (1, 1), the square's corner
    EXPECT_NEAR(s.angles[3], H, 1e-12);     // at (1, 0), the square's corner
    EXPECT_NEAR(s.areas[0], 1.0, 1e-12);
    EXPECT_NEAR(s.areas[1], 2.0, 1e-12);
    Expect_Consistent(s);
}

// A triangle has no pair of non-neighbours: no split.
TEST(Looping_Split_Search, NoAcceptablePairGivesZeroPositions) {
    Split_Fixture_Reset reset;
    Split_Fixture_Load({0, 0, 1, 0, 0, 1}, 0.5);
    Split s = Find();
    EXPECT_EQ(s.i, 0);
    EXPECT_EQ(s.j, 0);
    // The same loop searched as one with a reflex corner reports no area split off.
    Looping.L2.Type = 1;
    s = Find();
    EXPECT_EQ(s.i, 0);
    EXPECT_EQ(s.j, 0);
    EXPECT_EQ(s.areas[0], 0.0);
    EXPECT_DOUBLE_EQ(s.areas[1], Looping.L2.Loop_Area);
}

// Loops with reflex corners of growing size, up to a die section with a notch, a slot and a round
// hole; their boundaries run close together along the slot.
std::vector<std::vector<double>> Test_Loops() {
    std::vector<std::vector<double>> loops;
    loops.push_back(Split_Fixture_L_Shape());
    loops.push_back(Split_Fixture_Polygon({0, 0, 4, 0, 4, 3, 3, 3, 3, 1, 1, 1, 1, 3, 0, 3}, 0.25)); // U
    // Comb: five teeth 1 wide with gaps of 0.2 between them.
    std::vector<double> comb = {0, 0, 5.8, 0, 5.8, 3};
    for (int t = 4; t >= 1; --t)
        comb.insert(comb.end(), {1.2 * t, 3, 1.2 * t, 1, 1.2 * t - 0.2, 1, 1.2 * t - 0.2, 3});
    comb.insert(comb.end(), {0, 3});
    loops.push_back(Split_Fixture_Polygon(comb, 0.3));
    // Die section 100 x 60: V-notch 10 deep in the top, a 2-wide slot from the bottom to a hole of
    // diameter 20 at the middle.
    auto die = [](double h) {
        std::vector<double> c = {0, 0, 49, 0};
        const double y0 = 30.0 - std::sqrt(99.0);
        const double t0 = std::atan2(y0 - 30.0, -1.0), t1 = std::atan2(y0 - 30.0, 1.0) - 2.0 * PI_R8;
        const int arc = static_cast<int>(std::ceil(10.0 * (t0 - t1) / h));
        for (int k = 0; k <= arc; ++k) {
            const double t = t0 + (t1 - t0) * k / arc;
            c.push_back(50.0 + 10.0 * std::cos(t));
            c.push_back(30.0 + 10.0 * std::sin(t));
        }
        c.insert(c.end(), {51, 0, 100, 0, 100, 60, 55, 60, 50, 50, 45, 60, 0, 60});
        return Split_Fixture_Polygon(c, h);
    };
    loops.push_back(die(2.0));
    loops.push_back(die(0.8));
    return loops;
}

// The search as the staged cost describes it, pair by pair with the plain measures of the current
// loop: the reference for the search's shortcuts (bounds that pass over pairs early, angle legs made
// once, the running area sum, the grid, the parts on several threads), which must not change the
// result. With costs given, every acceptable pair is costed in full and its cost listed instead.
Split Reference_Search(std::vector<double>* costs = nullptr) {
    const int n = Looping.L2.nList, type = Looping.L2.Type == 0 ? 0 : 1;
    const double w0[6] = {1.0, 0.3, 0.25, 0.25, 0.001, 1.0}, w1[6] = {1.0, 0.35, 0.5, 0.5, 0.0, 1.0};
    const double* w = type == 0 ? w0 : w1;
    auto P = [&](int k) { return Looping.V2.XY.At(2 * Looping.L2.Node((k - 1 + n) % n + 1) - 1); };
    auto A = [&](int k) { return Looping.L2.Area((k - 1 + n) % n + 1); };
    auto Sz = [&](int k) { return Looping.V2.Size(Looping.L2.Node(k)); };
    auto Area = [&](int i, int j) {
        double sum = 0;
        for (int k = i; k <= j; ++k) {
            const double* a = P(k);
            const double* b = P(k == j ? i : k + 1);
            sum += a[0] * b[1] - a[1] * b[0];
        }
        return 0.5 * sum;
    };
    double S = 0, L = 0;
    if (type == 0) {
        Looping_Box_Sizes_Convex(S, L);
    } else {
        Looping_Box_Sizes(S, L);
        S = 1.7976931348623157e308;
        for (int k = 1; k <= n; ++k) S = std::min(S, Sz(k));
    }
    if (L < 4.5341508325691393e-13) S = L = 1.0;
    double sizes[5] = {2.0, 1.0, S, L, 0}, areas[3] = {0, 0, Looping.L2.Loop_Area}, ang[6];
    // Listing every cost: no pair is passed over on the best so far.
    double best = 1.7976931348623157e308;
    auto above = [&](double cost) { return !costs && cost > best; };
    Split r;
    r.i = r.j = 0;
    const double flat = PI_R8 - 1e-5 / 180.0 * PI_R8, limit = type == 0 ? 1e-5 : 4.5341508325691393e-13;
    for (int i = 1; i <= n - 2; ++i) {
        const int last = i == 1 ? n - 1 : n;
        int first = i + 2;
        if (A(i) > flat && A(i + 1) > flat) {
            while (first <= last && A(first) > flat) ++first;
            if (first > last) continue;
        }
        for (int j = first; j <= last; ++j) {
            if (type == 1) {
                int l1 = 0, l2 = 0;
                Point2D_Is_Left(P(i - 1), P(i), P(j), l1);
                Point2D_Is_Left(P(i), P(i + 1), P(j), l2);
                if (!l1 && !l2) continue;
            }
            double ai = 0, aj = 0;
            Vertex_Angle(type, P(i - 1), P(i), P(j), ai);
            Vertex_Angle(type, P(i), P(j), P(j + 1), aj);
            if (ai < limit || A(i) - ai < limit || A(i) < limit) continue;
            if (aj < limit || A(j) - aj < limit || A(j) < limit) continue;
            const double rec[6] = {ai, aj, A(j) - aj, A(i) - ai, A(i), A(j)};
            std::copy(rec, rec + 6, ang);
            double cost = 0;
            Looping_Split_Score(type, 3, ang, sizes, areas, w[0], w[1], w[2], w[3], w[4], w[5], cost);
            if (above(cost)) continue;
            double d = 0;
            Vec_Dist_R8(P(i), P(j), d, 2);
            sizes[4] = std::max(d - 0.7071067811865476 * (Sz(i) + Sz(j)), 0.0);
            Looping_Split_Score(type, 4, ang, sizes, areas, w[0], w[1], w[2], w[3], w[4], w[5], cost);
            if (above(cost)) continue;
            if (type == 0) {
                const double B = Area(i, j);
                areas[0] = B;
                areas[1] = Looping.L2.Loop_Area - B;
                if (B < 4.5341508325691393e-13 || areas[1] < 4.5341508325691393e-13) continue;
                Looping_Split_Score(type, 5, ang, sizes, areas, w[0], w[1], w[2], w[3], w[4], w[5], cost);
                if (above(cost)) continue;
            } else {
                int free_cut = 0;
                Looping_Cut_Is_Free(i, j, free_cut);
                if (!free_cut) continue;
            }
            Looping_Cut_Clearance(type, i, j, sizes);
            Looping_Split_Score(type, 6, ang, sizes, areas, w[0], w[1], w[2], w[3], w[4], w[5], cost);
            if (above(cost)) continue;
            if (costs) {
                costs->push_back(cost);
                continue;
            }
            r.i = i;
            r.j = j;
            std::copy(ang, ang + 4, r.angles);
            if (type == 0) std::copy(areas, areas + 2, r.areas);
            best = cost;
            if (best < 4.5341508325691393e-13) break;
        }
        if (best < 4.5341508325691393e-13) break;
    }
    if (type == 1 && r.i > 0) {
        r.areas[0] = Area(r.i, r.j);
        r.areas[1] = Looping.L2.Loop_Area - r.areas[0];
    }
    return r;
}

void Expect_Same(const Split& a, const Split& b) {
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.j, b.j);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.angles[k], b.angles[k]) << k;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(a.areas[k], b.areas[k]) << k;
}

// Loops without reflex corner: a rectangle, a stretched hexagon, an ellipse of many nodes.
std::vector<std::vector<double>> Convex_Loops() {
    std::vector<std::vector<double>> loops;
    loops.push_back(Split_Fixture_Rectangle());
    loops.push_back(Split_Fixture_Polygon({0, 0, 3, 0, 4, 1, 3, 2.5, 0, 2, -1, 1}, 0.35));
    std::vector<double> ellipse;
    for (int k = 0; k < 240; ++k) {
        ellipse.push_back(8.0 * std::cos(2 * PI_R8 * k / 240));
        ellipse.push_back(3.0 * std::sin(2 * PI_R8 * k / 240));
    }
    loops.push_back(ellipse);
    return loops;
}

// Sizes that vary along the loop, as the density field makes them.
std::vector<double> Varying_Sizes(int n, double base) {
    std::vector<double> sizes(n);
    for (int k = 0; k < n; ++k) sizes[k] = base * (0.8 + 0.6 * std::sin(0.37 * k) * std::sin(0.37 * k));
    return sizes;
}

// The grid of edges and nodes changes nothing: the crossing and clearance answers of every tested
// pair, and the split found, are the same with and without it, bit for bit.
TEST(Looping_Split_Search, GridAndPlainSearchGiveTheSameSplit) {
    Split_Fixture_Reset reset;
    Grid_Min_Reset grid_reset;
    for (const std::vector<double>& xy : Test_Loops()) {
        const int n = static_cast<int>(xy.size() / 2);
        SCOPED_TRACE(n);
        Split_Fixture_Load(xy, 0.0, Varying_Sizes(n, 0.5));
        ASSERT_EQ(Looping.L2.Type, 1);

        Looping_Loop_Copy loop;
        Looping_Loop_Copy_Load(loop);
        Looping_Edge_Grid grid;
        ASSERT_TRUE(grid.Build(loop));
        const int step = n > 200 ? 7 : 1;
        int blocked = 0, tested = 0;
        for (int i = 1; i <= n; i += 1)
            for (int j = i + 2; j <= n; j += step) {
                if (i == 1 && j == n) continue;
                const int plain = Looping_Cut_Is_Free_Copy(loop, i, j, nullptr);
                ASSERT_EQ(Looping_Cut_Is_Free_Copy(loop, i, j, &grid), plain) << i << "-" << j;
                blocked += plain == 0;
                ++tested;
                double a[5] = {}, b[5] = {};
                Looping_Cut_Clearance_Copy(loop, 1, i, j, a, nullptr);
                Looping_Cut_Clearance_Copy(loop, 1, i, j, b, &grid);
                ASSERT_EQ(a[0], b[0]) << i << "-" << j;
                ASSERT_EQ(a[1], b[1]) << i << "-" << j;
            }
        EXPECT_GT(blocked, 0);
        EXPECT_LT(blocked, tested);

        Looping_Split_Grid_Min = INT_MAX;
        const auto t0 = std::chrono::steady_clock::now();
        const Split plain = Find();
        const auto t1 = std::chrono::steady_clock::now();
        Looping_Split_Grid_Min = 0;
        const Split indexed = Find();
        const auto t2 = std::chrono::steady_clock::now();
        std::printf("loop of %d nodes: plain %.1f ms, grid %.1f ms\n", n,
                    std::chrono::duration<double, std::milli>(t1 - t0).count(),
                    std::chrono::duration<double, std::milli>(t2 - t1).count());
        Expect_Consistent(plain);
        Expect_Same(indexed, plain);
        int free_cut = 0;
        Looping_Cut_Is_Free(plain.i, plain.j, free_cut);
        EXPECT_EQ(free_cut, 1);
    }
}

// The search gives exactly the split of the pair-by-pair reference, on loops with and without reflex
// corners, with even and with varying sizes, and without graded sizes (no clearance stage).
TEST(Looping_Split_Search, SearchEqualsThePairByPairReference) {
    Split_Fixture_Reset reset;
    std::vector<std::vector<double>> loops = Convex_Loops();
    for (const std::vector<double>& xy : Test_Loops()) loops.push_back(xy);
    for (int graded = 1; graded >= 0; --graded)
        for (const std::vector<double>& xy : loops)
            for (double size : {0.3, 1.0}) {
                const int n = static_cast<int>(xy.size() / 2);
                if (n > 300 && (size != 1.0 || !graded)) continue;
                SCOPED_TRACE(testing::Message() << n << " nodes, size " << size << ", graded " << graded);
                Split_Fixture_Load(xy, 0.0, Varying_Sizes(n, size));
                Density.Graded = graded;
                const Split reference = Reference_Search();
                const Split found = Find();
                Expect_Same(found, reference);
                if (found.i > 0) Expect_Consistent(found);
            }
}

} // namespace

namespace {

// The closed polygon through corners with every side cut into a power of two of pieces no longer
// than h: with corners on a coarse binary grid every node is exact, so that translated copies of a
// feature give the same split costs bit for bit.
std::vector<double> Exact_Polygon(const std::vector<double>& corners, double h) {
    std::vector<double> xy;
    const size_t n = corners.size() / 2;
    for (size_t c = 0; c < n; ++c) {
        const double* a = &corners[2 * c];
        const double* b = &corners[2 * ((c + 1) % n)];
        int pieces = 1;
        while (std::hypot(b[0] - a[0], b[1] - a[1]) / pieces > h) pieces *= 2;
        for (int k = 0; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            xy.push_back(a[0] + t * (b[0] - a[0]));
            xy.push_back(a[1] + t * (b[1] - a[1]));
        }
    }
    return xy;
}

// A bar 16 x 4 with two equal V-notches 2 deep in its top, 8 apart: the best cuts come in pairs of
// equal cost, none of them free (with nodes of size 0.5).
std::vector<double> Two_Notch_Bar() {
    return Exact_Polygon({0, 0, 16, 0, 16, 4, 13, 4, 12, 2, 11, 4, 5, 4, 4, 2, 3, 4, 0, 4}, 0.5);
}

// A bar 4 x 1 with a block 2 x 1 on its middle: with nodes of size 0.5, the cuts straight down from
// both reflex corners cost nothing.
std::vector<double> Stepped_Bar() {
    return Exact_Polygon({0, 0, 4, 0, 4, 1, 3, 1, 3, 2, 1, 2, 1, 1, 0, 1}, 0.5);
}

// The stepped bar turned by 0.15 radians: its free cuts cost a little above 0 or exactly 0 by
// rounding, the first one in row order more than a later one.
std::vector<double> Tilted_Stepped_Bar() {
    std::vector<double> xy = Stepped_Bar();
    const double c = std::cos(0.15), s = std::sin(0.15);
    for (size_t p = 0; p < xy.size(); p += 2) {
        const double x = xy[p], y = xy[p + 1];
        xy[p] = c * x - s * y;
        xy[p + 1] = s * x + c * y;
    }
    return xy;
}

// Restores the thread settings and the search's spreading threshold after a test.
struct Thread_Reset {
    int pairs = Looping_Split_Parallel_Pairs;
    ~Thread_Reset() {
        Looping_Split_Test_Parts = 0;
        Set_Parallel_Threads(0);
        Set_Parallel_Short_Runs(false);
        Looping_Split_Parallel_Pairs = pairs;
        Looping_Split_Foresight = true;
    }
};

// The table covers both ways the search ends: the stepped bar has pairs of cost 0 in different rows
// (the first one in row order is taken and the search stops; turned, the first costs more than a
// later one below the limit), the bar with two notches has no free
// pair but two or more of the lowest cost (the last one is taken).
TEST(Looping_Split_Search, TableHasEarlyStopsAndTies) {
    Split_Fixture_Reset reset;
    for (int graded = 1; graded >= 0; --graded) {
        SCOPED_TRACE(graded);
        Density.Graded = graded;
        std::vector<double> costs;
        Split_Fixture_Load(Stepped_Bar(), 0.5);
        ASSERT_EQ(Looping.L2.Type, 1);
        Reference_Search(&costs);
        EXPECT_GE(
            std::count_if(costs.begin(), costs.end(), [](double c) { return c < 4.5341508325691393e-13; }),
            2);

        costs.clear();
        Split_Fixture_Load(Tilted_Stepped_Bar(), 0.5);
        Reference_Search(&costs);
        std::vector<double> free_cuts;
        for (double c : costs)
            if (c < 4.5341508325691393e-13) free_cuts.push_back(c);
        ASSERT_GE(free_cuts.size(), 2u);
        EXPECT_GT(free_cuts[0], *std::min_element(free_cuts.begin(), free_cuts.end()));

        costs.clear();
        Split_Fixture_Load(Two_Notch_Bar(), 0.5);
        ASSERT_EQ(Looping.L2.Type, 1);
        Reference_Search(&costs);
        ASSERT_FALSE(costs.empty());
        const double least = *std::min_element(costs.begin(), costs.end());
        EXPECT_GE(least, 4.5341508325691393e-13);
        EXPECT_GE(std::count(costs.begin(), costs.end(), least), 2);
    }
}

// The search spread over threads gives the pair-by-pair reference's split bit for bit on 1, 3 and 8
// threads, every loop cut into parts (short runs), with the default spreading, and with its parts
// run in the worst order.
TEST(Looping_Split_Search, SameSplitOnAnyThreadCount) {
    Split_Fixture_Reset reset;
    Thread_Reset thread_reset;
    std::vector<std::vector<double>> loops = Convex_Loops();
    for (const std::vector<double>& xy : Test_Loops()) loops.push_back(xy);
    loops.push_back(Two_Notch_Bar());
    loops.push_back(Stepped_Bar());
    loops.push_back(Tilted_Stepped_Bar());
    const size_t even = loops.size() - 3; // from here on loops with even sizes of 0.5
    for (int graded = 1; graded >= 0; --graded)
        for (size_t m = 0; m < loops.size(); ++m)
            for (double size : {0.3, 1.0}) {
                const std::vector<double>& xy = loops[m];
                const int n = static_cast<int>(xy.size() / 2);
                if (n > 300 && (size != 1.0 || !graded)) continue;
                SCOPED_TRACE(testing::Message() << n << " nodes, size " << size << ", graded " << graded);
                if (m >= even)
                    Split_Fixture_Load(xy, size == 1.0 ? 0.5 : 0.25);
                else
                    Split_Fixture_Load(xy, 0.0, Varying_Sizes(n, size));
                Density.Graded = graded;
                Set_Parallel_Threads(1);
                Set_Parallel_Short_Runs(false);
                const Split reference = Reference_Search();
                for (int threads : {1, 3, 8})
                    for (bool spread_all : {true, false}) {
                        SCOPED_TRACE(testing::Message() << threads << " threads, short runs " << spread_all);
                        Set_Parallel_Threads(threads);
                        Set_Parallel_Short_Runs(spread_all);
                        Looping_Split_Parallel_Pairs = spread_all ? 0 : thread_reset.pairs;
                        Expect_Same(Find(), reference);
                    }
                // Parts taken last first on one thread: the lowest cost of a later part bounds the
                // pairs of the earlier ones before they are searched.
                Set_Parallel_Threads(1);
                Set_Parallel_Short_Runs(false);
                for (int parts : {2, 5, 1000}) {
                    SCOPED_TRACE(testing::Message() << parts << " parts, last first");
                    Looping_Split_Test_Parts = parts;
                    Expect_Same(Find(), reference);
                }
                Looping_Split_Test_Parts = 0;
            }
}

} // namespace

namespace {

// The mesh of the whole construction: node coordinates, quadrilateral corners and kinds.
struct Constructed_Mesh {
    std::vector<double> XY;
    std::vector<int> Face, Type;
};

// Constructs the mesh of the closed boundary xy (counter-clockwise) with node size h.
Constructed_Mesh Construct(const std::vector<double>& xy, double h) {
    std::vector<looping_regions::Plane_Point> boundary;
    for (std::size_t k = 0; k + 1 < xy.size(); k += 2) boundary.push_back({xy[k], xy[k + 1]});
    looping_regions::Fill_WPCS(boundary);
    Bucket_Clear(Bucket);
    Density.Graded = 1;
    Density.BD = h;
    Constructed_Mesh m;
    EXPECT_EQ(Looping_Run_Construction(), 1);
    const int nodes = Looping.V2.nXYZ, quads = Looping.Q4.nFace;
    m.XY.assign(Looping.V2.XY.Data(), Looping.V2.XY.Data() + 2 * nodes);
    m.Face.assign(Looping.Q4.Face.Data(), Looping.Q4.Face.Data() + 4 * quads);
    m.Type.assign(Looping.Q4.Type.Data(), Looping.Q4.Type.Data() + quads);
    WPCS_Clear(WPCS);
    Density.BD = DENSITY_BD_UNSET;
    return m;
}

void Expect_Same_Mesh(const Constructed_Mesh& a, const Constructed_Mesh& b) {
    EXPECT_TRUE(a.XY == b.XY); // exact comparison of every coordinate
    EXPECT_EQ(a.Face, b.Face);
    EXPECT_EQ(a.Type, b.Type);
}

// The boundary of Test_Loops()[k] with a node less where its count is odd.
std::vector<double> Even_Loop(int k) {
    std::vector<double> xy = Test_Loops()[static_cast<std::size_t>(k)];
    if (xy.size() / 2 % 2 != 0) xy.erase(xy.begin() + 2, xy.begin() + 4);
    return xy;
}

// The whole construction of the die section (boundary spacing about 2) gives the same
// mesh bit for bit whether its searches run on one thread or are spread over eight: node
// coordinates, quadrilateral corners and kinds.
TEST(Looping_Split_Search, WholeMeshIsTheSameOnAnyThreadCount) {
    Split_Fixture_Reset reset;
    Thread_Reset thread_reset;
    const std::vector<double> xy = Even_Loop(3);
    Set_Parallel_Threads(1);
    const Constructed_Mesh one = Construct(xy, 2.0);
    ASSERT_GT(one.Type.size(), 100u);
    Set_Parallel_Threads(8);
    Set_Parallel_Short_Runs(true);
    Looping_Split_Parallel_Pairs = 0;
    Expect_Same_Mesh(one, Construct(xy, 2.0));
}

// The construction searches the short loops of each pass ahead, side by side, and takes those
// answers as each loop's turn comes: the mesh is bit for bit the one of searches made in turn on
// one thread, with the long loops searched in turn (spread or not) or ahead as well.
TEST(Looping_Split_Search, LoopsSearchedAheadGiveTheMeshOfSearchesInTurn) {
    Split_Fixture_Reset reset;
    Thread_Reset thread_reset;
    const struct {
        int loop;
        double h;
    } cases[] = {{2, 0.3}, {3, 2.0}, {4, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        const std::vector<double> xy = Even_Loop(c.loop);
        Set_Parallel_Threads(1);
        Looping_Split_Foresight = false;
        const Constructed_Mesh in_turn = Construct(xy, c.h);
        ASSERT_GT(in_turn.Type.size(), 100u);
        Looping_Split_Foresight = true;
        Expect_Same_Mesh(in_turn, Construct(xy, c.h)); // one thread: nothing searched ahead
        Set_Parallel_Threads(8);
        Expect_Same_Mesh(in_turn, Construct(xy, c.h));
        Looping_Split_Parallel_Pairs = INT_MAX; // every loop searched ahead, each on one thread
        Expect_Same_Mesh(in_turn, Construct(xy, c.h));
        Looping_Split_Parallel_Pairs = thread_reset.pairs;
    }
}

} // namespace
