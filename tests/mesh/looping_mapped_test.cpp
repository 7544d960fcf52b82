#include "mesh/quad/looping_mapped.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "base/angle.h"
#include "base/vector.h"
#include "looping_split_search_fixture.h"

namespace {

// The loop xy with its positions renumbered to start at its entry `first` (0-based).
std::vector<double> Rotated_Start(const std::vector<double>& xy, int first) {
    std::vector<double> out;
    const int n = static_cast<int>(xy.size() / 2);
    for (int k = 0; k < n; ++k) {
        out.push_back(xy[2 * ((first + k) % n)]);
        out.push_back(xy[2 * ((first + k) % n) + 1]);
    }
    return out;
}

double Looping_Mapped_Quad_Area(int q) {
    double a = 0;
    for (int c = 0; c < 4; ++c) {
        const int p = Looping.Q4.Face(4 * q - 3 + c), r = Looping.Q4.Face(4 * q - 3 + (c + 1) % 4);
        a +=
            Looping.V2.XY(2 * p - 1) * Looping.V2.XY(2 * r) - Looping.V2.XY(2 * r - 1) * Looping.V2.XY(2 * p);
    }
    return 0.5 * a;
}

struct Mapped {
    int p1 = -1, p2 = -1, p3 = -1, p4 = -1, result = -1;
};

Mapped Run_Mapped() {
    Mapped m;
    Looping_Mapped_Loop(m.p1, m.p2, m.p3, m.p4, m.result);
    return m;
}

// A 3 x 2 rectangle with 4 and 3 nodes on its sides becomes six quadrilaterals around two new nodes,
// appended in the order inner block, side strips, corner cells.
TEST(Looping_Mapped, EqualSidesAreFilledWithAGrid) {
    Split_Fixture_Reset reset;
    Density.Graded = 0;
    Split_Fixture_Load(Split_Fixture_Polygon({0, 0, 3, 0, 3, 2, 0, 2}, 1.0), 1.0);
    ASSERT_EQ(Looping.L2.nList, 10);
    const Mapped m = Run_Mapped();
    EXPECT_EQ(m.result, 1);
    ASSERT_EQ(Looping.V2.nXYZ, 12);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(21), 1.0);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(22), 1.0);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(23), 2.0);
    EXPECT_DOUBLE_EQ(Looping.V2.XY(24), 1.0);
    const std::vector<std::array<int, 4>> expected = {{2, 3, 12, 11}, {11, 12, 7, 8}, {1, 2, 11, 10},
                                                      {3, 4, 5, 12},  {10, 11, 8, 9}, {12, 5, 6, 7}};
    ASSERT_EQ(Looping.Q4.nFace, 6);
    for (int q = 1; q <= 6; ++q)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Looping.Q4.Face(4 * q - 3 + c), expected[q - 1][c]) << q;
}

// Grids of several shapes, with the loop starting anywhere on a side: (s-1)(t-1) quadrilaterals of
// positive area that add up to the loop's area, every grid edge inside used twice and every loop
// edge once, boundary nodes never moved.
TEST(Looping_Mapped, GridsCoverTheLoopExactly) {
    Split_Fixture_Reset reset;
    struct Row {
        std::vector<double> corners;
        double h;
        int first, s, t;
    } rows[] = {
        {{0, 0, 4, 0, 4, 3, 0, 3}, 1.0, 0, 5, 4},        {{0, 0, 4, 0, 4, 3, 0, 3}, 1.0, 6, 5, 4},
        {{0, 0, 4, 0, 4.5, 3, 0.5, 3.3}, 0.6, 11, 8, 7}, // a skewed quadrilateral
        {{0, 0, 1, 0, 1, 3, 0, 3}, 1.0, 2, 2, 4},        // a single strip
        {{0, 0, 3, 0, 3, 1, 0, 1}, 1.0, 0, 4, 2},
    };
    for (const Row& r : rows) {
        Density.Graded = 0;
        const std::vector<double> xy = Rotated_Start(Split_Fixture_Polygon(r.corners, r.h), r.first);
        Split_Fixture_Load(xy, r.h);
        const int n = Looping.L2.nList;
        SCOPED_TRACE(n);
        const Mapped m = Run_Mapped();
        ASSERT_EQ(m.result, 1);
        ASSERT_EQ(Looping.V2.nXYZ, n + (r.s - 2) * (r.t - 2));
        ASSERT_EQ(Looping.Q4.nFace, (r.s - 1) * (r.t - 1));
        double area = 0;
        std::multiset<std::pair<int, int>> sides;
        for (int q = 1; q <= Looping.Q4.nFace; ++q) {
            EXPECT_GT(Looping_Mapped_Quad_Area(q), 1e-6) << q;
            area += Looping_Mapped_Quad_Area(q);
            for (int c = 0; c < 4; ++c) {
                const int a = Looping.Q4.Face(4 * q - 3 + c), b = Looping.Q4.Face(4 * q - 3 + (c + 1) % 4);
                sides.insert({std::min(a, b), std::max(a, b)});
            }
        }
        EXPECT_NEAR(area, Looping.L2.Loop_Area, 1e-9);
        for (int k = 1; k <= n; ++k) {
            const int a = k, b = k % n + 1;
            EXPECT_EQ(sides.count({std::min(a, b), std::max(a, b)}), 1u) << "loop edge " << k;
            EXPECT_EQ(Looping.V2.XY(2 * k - 1), xy[2 * k - 2]);
        }
        for (const auto& e : sides)
            if (e.first > n || e.second > n || (e.second - e.first != 1 && e.second - e.first != n - 1)) {
                EXPECT_EQ(sides.count(e), 2u);
            }
    }
}

// Loops that are not mapped: graded sizes (the system's only setting), a reflex corner, and more
// than four corners of equal deviation.
TEST(Looping_Mapped, OtherLoopsAreLeftToTheSplitSearch) {
    Split_Fixture_Reset reset;
    Split_Fixture_Load(Split_Fixture_Polygon({0, 0, 3, 0, 3, 2, 0, 2}, 1.0), 1.0);
    Mapped m = Run_Mapped();
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(Looping.V2.nXYZ, 10);
    EXPECT_EQ(Looping.Q4.nFace, 0);

    Density.Graded = 0;
    Split_Fixture_Load(Split_Fixture_L_Shape(), 0.5);
    EXPECT_EQ(Run_Mapped().result, 0);
    std::vector<double> hexagon;
    for (int k = 0; k < 6; ++k) {
        hexagon.push_back(std::cos(k * PI_R8 / 3));
        hexagon.push_back(std::sin(k * PI_R8 / 3));
    }
    Density.Graded = 0;
    Split_Fixture_Load(hexagon, 0.5);
    m = Run_Mapped();
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(Looping.Q4.nFace, 0);
    // A longest side facing a side of two nodes has no node to cut to.
    Density.Graded = 0;
    Split_Fixture_Load({0, 0, 2, 0, 4, 0, 4, 2, 0, 2}, 1.0); // three nodes facing two
    m = Run_Mapped();
    EXPECT_EQ(m.result, 0);
}

// Unequal sides: a cut is proposed from the longest side to the node next to a corner opposite, and
// the pair search then finds the perpendicular cut with four right angles.
TEST(Looping_Mapped, UnequalSidesGiveAProposalAndThePairSearchFindsTheCut) {
    Split_Fixture_Reset reset;
    Density.Graded = 0;
    // 4 x 2: five nodes on the bottom, three on each other side; positions 1 (0,0), 5 (4,0), 7 (4,2),
    // 8 (2,2), 9 (0,2).
    const std::vector<double> xy = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2, 2, 2, 0, 2, 0, 1};
    Split_Fixture_Load(xy, 1.0);
    const Mapped m = Run_Mapped();
    EXPECT_EQ(m.result, 2);
    EXPECT_EQ(m.p1, 2);
    EXPECT_EQ(m.p2, 8);
    EXPECT_EQ(m.p3, 3);
    EXPECT_EQ(m.p4, 1);
    EXPECT_EQ(Looping.Q4.nFace, 0);

    int p1 = m.p1, p2 = m.p2;
    double angles[4] = {}, areas[2] = {};
    Looping_Pair_Search(p1, p2, m.p3, m.p4, angles, areas);
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(p2, 8);
    for (double a : angles) EXPECT_NEAR(a, PI_R8 / 2, 1e-12);
    EXPECT_NEAR(areas[0], 4.0, 1e-12);
    EXPECT_NEAR(areas[1], 4.0, 1e-12);
}

// Windows given in either order give the same ordered pair, and the angles are those of the ordered
// pair: the first at p1 next to the edge to p1 - 1, the second at p2 next to the edge to p2 + 1.
TEST(Looping_Mapped, PairSearchAnglesBelongToTheOrderedPair) {
    Split_Fixture_Reset reset;
    Density.Graded = 0;
    const std::vector<double> xy = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 1, 4, 2, 2.6, 2.2, 0, 2, 0, 1};
    Split_Fixture_Load(xy, 1.0);
    int a1 = 3, a2 = 8, b1 = 8, b2 = 3;
    double angles_a[4] = {}, areas_a[2] = {}, angles_b[4] = {}, areas_b[2] = {};
    Looping_Pair_Search(a1, a2, 2, 1, angles_a, areas_a);
    Looping_Pair_Search(b1, b2, 1, 2, angles_b, areas_b);
    ASSERT_GT(a1, 0);
    EXPECT_LT(a1, a2);
    EXPECT_EQ(b1, a1);
    EXPECT_EQ(b2, a2);
    auto P = [](int k) {
        const int n = Looping.L2.nList;
        return Looping.V2.XY.At(2 * Looping.L2.Node((k - 1 + n) % n + 1) - 1);
    };
    double first = 0, second = 0;
    Vertex_Angle(1, P(a1 - 1), P(a1), P(a2), first);
    Vertex_Angle(1, P(a1), P(a2), P(a2 + 1), second);
    for (const double* angles : {angles_a, angles_b}) {
        EXPECT_NEAR(angles[0], first, 1e-12);
        EXPECT_NEAR(angles[1], second, 1e-12);
        EXPECT_NEAR(angles[0] + angles[3], Looping.L2.Area(a1), 1e-12);
        EXPECT_NEAR(angles[1] + angles[2], Looping.L2.Area(a2), 1e-12);
    }
    EXPECT_NEAR(areas_a[0], areas_b[0], 1e-12);
    EXPECT_NEAR(areas_a[0] + areas_a[1], Looping.L2.Loop_Area, 1e-12);

    // With graded sizes the search does nothing.
    Density.Graded = 1;
    int c1 = 3, c2 = 8;
    Looping_Pair_Search(c1, c2, 2, 1, angles_a, areas_a);
    EXPECT_EQ(c1, 3);
    EXPECT_EQ(c2, 8);
}

} // namespace
