#include "mesh/quad/looping_numerics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/angle.h"
#include "base/compare_tol.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

class Looping_Numerics : public ::testing::Test {
protected:
    void SetUp() override {
        saved_bd_ = Density.BD;
        Density.BD = 1.0;
        Bucket_Clear(Bucket);
        Looping_Clear(Looping);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Density.BD = saved_bd_;
        Looping_Clear(Looping);
    }

    // Nodes at the given points (all Type 0), no edges or quadrilaterals yet.
    static void Nodes(const std::vector<double>& xy) {
        const int n = static_cast<int>(xy.size() / 2);
        Looping_Resize_V2(Looping, n);
        Looping.V2.nXYZ = Looping.V2.kXYZ = n;
        for (int i = 1; i <= 2 * n; ++i) Looping.V2.XY(i) = xy[static_cast<std::size_t>(i - 1)];
    }
    static void Edges(const std::vector<int>& ends) {
        const int n = static_cast<int>(ends.size() / 2);
        Looping_Resize_E2(Looping.E2, n);
        Looping.E2.nEdge = Looping.E2.kEdge = n;
        for (int i = 1; i <= 2 * n; ++i) Looping.E2.Edge(i) = ends[static_cast<std::size_t>(i - 1)];
    }
    // Quadrilaterals by corners and edges (4 each).
    static void Quads(const std::vector<int>& corners, const std::vector<int>& edges) {
        const int n = static_cast<int>(corners.size() / 4);
        Looping_Resize_Q4(Looping.Q4, n);
        Looping.Q4.nFace = Looping.Q4.kFace = n;
        for (int i = 1; i <= 4 * n; ++i) {
            Looping.Q4.Face(i) = corners[static_cast<std::size_t>(i - 1)];
            Looping.Q4.Edge(i) = edges[static_cast<std::size_t>(i - 1)];
        }
    }
    // A loop of the nodes 1 .. n in order as the current loop.
    static void Current_Loop(int n) {
        Looping_Resize_L2(Looping.L2, n);
        Looping.L2.nList = Looping.L2.kList = n;
        for (int i = 1; i <= n; ++i) Looping.L2.Node(i) = i;
    }

    double saved_bd_ = 0;
};

// The wanted sizes give extent 1: an edge as long as its nodes' mean size, a square of side h with
// size h everywhere (area extent 1 and quality 1); sizes come from the density field.
TEST_F(Looping_Numerics, WantedSizesGiveExtentOne) {
    Density.BD = 2.0;
    Nodes({0, 0, 2, 0, 2, 2, 0, 2});
    Edges({1, 2, 2, 3, 3, 4, 4, 1});
    Quads({1, 2, 3, 4}, {1, 2, 3, 4});
    Density_At_Nodes(1, 4);
    Extent_Edge(1, 4);
    Extent_Area(1, 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(Looping.V2.Size(i), 2.0);
        EXPECT_DOUBLE_EQ(Looping.E2.Leng(i), 2.0);
        EXPECT_DOUBLE_EQ(Looping.E2.Lext(i), 1.0);
        EXPECT_NEAR(Looping.Q4.Angle(i), PI_R8 / 2, 1e-15);
    }
    EXPECT_DOUBLE_EQ(Looping.Q4.Area(1), 4.0);
    EXPECT_DOUBLE_EQ(Looping.Q4.Aext(1), 1.0);
    EXPECT_NEAR(Looping.Q4.Aspect(1), 1.0, 1e-15);
    // Before the edges exist the sides are measured between the corners.
    for (int i = 1; i <= 4; ++i) Looping.Q4.Edge(i) = 0;
    Looping.Q4.Aspect(1) = 0;
    Extent_Area(1, 1);
    EXPECT_NEAR(Looping.Q4.Aspect(1), 1.0, 1e-15);

    double x = -1;
    Extent_Edge_Remesh(1.0, 3.0, 2.0, x);
    EXPECT_DOUBLE_EQ(x, 1.0);
    Extent_Area_Looping(1, 1, 1, 1, 1.0, x);
    EXPECT_DOUBLE_EQ(x, 1.0);
}

// Deleted items are skipped and keep their values; degenerate items get extent 0 without a size check
// (their sizes are 0 here); the quality of a flat or reflex quadrilateral is still taken.
TEST_F(Looping_Numerics, DeletedAndDegenerateItems) {
    Nodes({0, 0, 1, 0, 1, 1, 0, 1, 0, 0});
    Looping.V2.Type(2) = -1;
    Looping.V2.Size(2) = 7.0;
    Density_At_Nodes(1, 4);
    EXPECT_DOUBLE_EQ(Looping.V2.Size(1), 1.0);
    EXPECT_DOUBLE_EQ(Looping.V2.Size(2), 7.0);

    // Node 5 coincides with node 1; both sizes 0.
    Looping.V2.Size(1) = 0;
    Looping.V2.Size(5) = 0;
    Edges({1, 5, 1, 2});
    Looping.E2.Type(2) = -1;
    Looping.E2.Leng(2) = 9.0;
    Extent_Edge(1, 2);
    EXPECT_EQ(Looping.E2.Leng(1), 0.0);
    EXPECT_EQ(Looping.E2.Lext(1), 0.0);
    EXPECT_EQ(Looping.E2.Leng(2), 9.0);
    double x = -1;
    Extent_Edge_Remesh(0, 0, 0, x);
    EXPECT_EQ(x, 0.0);
    Extent_Area_Looping(0, 0, 0, 0, -1.0, x);
    EXPECT_EQ(x, 0.0);

    // A clockwise quadrilateral: negative area, extent 0, negative quality. A deleted one is kept.
    Looping.E2.Leng(1) = 1.0;
    Looping.E2.Leng(2) = 1.0;
    Quads({1, 4, 3, 2, 1, 2, 3, 4}, {1, 1, 1, 1, 1, 1, 1, 1});
    Looping.Q4.Type(2) = -1;
    Looping.Q4.Aspect(2) = 0.5;
    Extent_Area(1, 2);
    EXPECT_DOUBLE_EQ(Looping.Q4.Area(1), -1.0);
    EXPECT_EQ(Looping.Q4.Aext(1), 0.0);
    EXPECT_LT(Looping.Q4.Aspect(1), 0.0);
    EXPECT_EQ(Looping.Q4.Aspect(2), 0.5);
    EXPECT_EQ(Looping.Q4.Area(2), 0.0);
}

// Vanishing sizes never reach a division: sizes summing below the tolerance on a real edge or
// quadrilateral, and a density field without a base size, are checked failures with their texts.
TEST_F(Looping_Numerics, VanishingSizesAreCheckedFailures) {
    std::vector<std::string> log;
    Log_Capture(&log);
    Nodes({0, 0, 1, 0, 1, 1, 0, 1});
    Edges({1, 2, 2, 3, 3, 4, 4, 1});
    Quads({1, 2, 3, 4}, {1, 2, 3, 4});
    try {
        Extent_Edge(1, 1);
        FAIL() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "exts < EPS (Extent_Edge)");
    }
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "ext1, ext2 0 0");
    EXPECT_EQ(log[1], "exts 0");
    EXPECT_THROW(Extent_Area(1, 1), Fatal_Stop_Error);
    EXPECT_NE(log.back().find("exts < EPS (Extent_Area)"), std::string::npos);
    double x = 0;
    EXPECT_THROW(Extent_Edge_Remesh(0, 0, 1.0, x), Fatal_Stop_Error);
    EXPECT_THROW(Extent_Area_Looping(0, 0, 0, 0, 1.0, x), Fatal_Stop_Error);
    EXPECT_THROW(Extent_Edge_Remesh(NAN, 1.0, 1.0, x), Fatal_Stop_Error);

    Density.BD = DENSITY_BD_UNSET;
    try {
        Density_At_Nodes(2, 3);
        FAIL() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "Vanishing size at node 2 (Density_At_Nodes)");
    }
    Candidate_Resize_V2(Candidate, 2);
    Candidate.V2.nXYZ = 2;
    try {
        Density_At_Nodes_Looping(1, 2);
        FAIL() << "no stop";
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "Vanishing size at node 1 (Density_At_Nodes_Looping)");
    }
}

// The chain twins work on Candidate alone.
TEST_F(Looping_Numerics, ChainTwinsWorkOnCandidate) {
    Density.BD = 0.5;
    Candidate_Resize_V2(Candidate, 3);
    Candidate_Resize_E2(Candidate.E2, 2);
    const double xy[] = {0, 0, 0.5, 0, 0.5, 1.5};
    for (int i = 1; i <= 6; ++i) Candidate.V2.XY(i) = xy[i - 1];
    Candidate.V2.Type(3) = -1;
    Candidate.V2.Size(3) = 1.0;
    const int ends[] = {1, 2, 2, 3};
    for (int i = 1; i <= 4; ++i) Candidate.E2.Edge(i) = ends[i - 1];
    Density_At_Nodes_Looping(1, 3);
    EXPECT_EQ(Candidate.V2.Size(1), 0.5);
    EXPECT_EQ(Candidate.V2.Size(3), 1.0);
    Extent_Edge_Looping(1, 2);
    EXPECT_DOUBLE_EQ(Candidate.E2.Leng(1), 0.5);
    EXPECT_DOUBLE_EQ(Candidate.E2.Lext(1), 1.0);
    EXPECT_DOUBLE_EQ(Candidate.E2.Leng(2), 1.5);
    EXPECT_DOUBLE_EQ(Candidate.E2.Lext(2), 2.0);
}

// Box, area and interior angles of an L-shaped loop (counter-clockwise, reflex corner at node 4),
// and what an empty range stores.
TEST_F(Looping_Numerics, LoopBoxAreaAndAngles) {
    Nodes({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2});
    Current_Loop(6);
    Node_Range_Bounds(1, 6);
    Loop_Cross_Sum(1, 6);
    Loop_Vertex_Angles(1, 6);
    EXPECT_EQ(Looping.L2.Box[0], 0.0);
    EXPECT_EQ(Looping.L2.Box[1], 2.0);
    EXPECT_EQ(Looping.L2.Box[2], 0.0);
    EXPECT_EQ(Looping.L2.Box[3], 2.0);
    EXPECT_DOUBLE_EQ(Looping.L2.Loop_Area, 3.0);
    const double expected[] = {PI_R8 / 2, PI_R8 / 2, PI_R8 / 2, 1.5 * PI_R8, PI_R8 / 2, PI_R8 / 2};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(Looping.L2.Area(k), expected[k - 1], 1e-14) << k;

    // A sub-range is closed on itself: positions 2 .. 4 form a triangle.
    Loop_Cross_Sum(2, 4);
    EXPECT_DOUBLE_EQ(Looping.L2.Loop_Area, 0.5);

    Looping.L2.Area(1) = 42;
    Node_Range_Bounds(3, 2);
    Loop_Cross_Sum(3, 2);
    Loop_Vertex_Angles(3, 2);
    EXPECT_EQ(Looping.L2.Box[0], HUGE_R8);
    EXPECT_EQ(Looping.L2.Box[1], -HUGE_R8);
    EXPECT_EQ(Looping.L2.Box[2], HUGE_R8);
    EXPECT_EQ(Looping.L2.Box[3], -HUGE_R8);
    EXPECT_EQ(Looping.L2.Loop_Area, 0.0);
    EXPECT_EQ(Looping.L2.Area(1), 42.0);
}

// Every quality kind on a square, a 2:1 rectangle and a rhombus of 60 and 120 degrees, and the
// condition measure of a reflex and a needle corner.
TEST(Looping_Quad_Quality, KindsOnKnownShapes) {
    const double square_L[] = {1, 1, 1, 1}, right[] = {PI_R8 / 2, PI_R8 / 2, PI_R8 / 2, PI_R8 / 2};
    const double rect_L[] = {2, 1, 2, 1};
    const double rhombus[] = {PI_R8 / 3, 2 * PI_R8 / 3, PI_R8 / 3, 2 * PI_R8 / 3};
    const double s32 = std::sqrt(3.0) / 2;
    struct Case {
        int kind;
        const double *L, *theta;
        double q;
    } cases[] = {
        {0, square_L, right, 1.0},       {1, square_L, right, 1.0},       {2, square_L, right, 1.0},
        {3, square_L, right, 1.0},       {4, square_L, right, 1.0},       {5, square_L, right, 1.0},
        {6, square_L, right, 1.0},       {7, square_L, right, 1.0},       {99, square_L, right, 1.0},
        {0, rect_L, right, 0.8},         {5, rect_L, right, 0.8},         {7, rect_L, right, 1.0},
        {0, square_L, rhombus, s32},     {1, square_L, rhombus, 2.0 / 3}, {2, square_L, rhombus, 2.0 / 3},
        {4, square_L, rhombus, 2.0 / 3}, {5, square_L, rhombus, s32},     {6, square_L, rhombus, 2.0 / 3},
        {7, square_L, rhombus, 0.25},    {-3, square_L, rhombus, s32},
    };
    for (const Case& c : cases) {
        double q = -9;
        Quad_Quality(c.kind, c.L, c.theta, q);
        EXPECT_NEAR(q, c.q, 1e-14) << "kind " << c.kind;
    }
    // A reflex corner gives a negative condition measure, a zero corner 0; kinds 5 and 6 report the
    // flat or needle corner by its angle.
    const double reflex[] = {PI_R8 / 4, PI_R8 / 4, PI_R8 / 4, 1.25 * PI_R8};
    const double needle[] = {0, PI_R8 / 2, PI_R8 / 2, PI_R8};
    double q = 1;
    Quad_Quality(0, square_L, reflex, q);
    EXPECT_LT(q, 0.0);
    Quad_Quality(0, square_L, needle, q);
    EXPECT_EQ(q, 0.0);
    Quad_Quality(5, square_L, needle, q);
    EXPECT_EQ(q, 0.0);
    Quad_Quality(6, square_L, reflex, q);
    EXPECT_NEAR(q, -0.25, 1e-15);
    const double zero_L[] = {0, 0, 0, 0};
    Quad_Quality(5, zero_L, right, q);
    EXPECT_EQ(q, 0.0);
}

TEST(Looping_Quad_Quality, CornerAnglesAndSignedArea) {
    // A dart: reflex at its third corner.
    const double p1[] = {0, 0}, p2[] = {2, 0}, p3[] = {0.5, 0.5}, p4[] = {0, 2};
    double ang[4];
    Quad_Corner_Angles(p1, p2, p3, p4, ang);
    const double sharp = std::atan(1.0 / 3.0);
    EXPECT_NEAR(ang[0], PI_R8 / 2, 1e-15);
    EXPECT_NEAR(ang[1], sharp, 1e-15);
    EXPECT_NEAR(ang[2], 1.5 * PI_R8 - 2 * sharp, 1e-14);
    EXPECT_NEAR(ang[3], sharp, 1e-15);
    double A = 0;
    Quad_Signed_Area(p1, p2, p3, p4, A);
    EXPECT_DOUBLE_EQ(A, 1.0);
    Quad_Signed_Area(p1, p4, p3, p2, A);
    EXPECT_DOUBLE_EQ(A, -1.0);
}

} // namespace

// The corner angles the meshers take from shared legs (Vertex_Angle_Legs, Quad_Corner_Angles) must
// be Vertex_Angle's bit for bit, or the meshes would change with the way a corner is asked: points
// from a fixed pseudo-random stream at several scales, plus the corners where the rules switch
// (legs without length, legs at the significance threshold, straight and reversed corners, a point
// on the line).
TEST(Looping_Corner_Legs, LegsGiveVertexAngleBitForBit) {
    std::uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) * 0x1p-53;
    };
    std::vector<std::array<double, 6>> corners;
    for (double scale : {1e-12, 1e-6, 1.0, 1e3, 1e8}) {
        for (int k = 0; k < 2000; ++k) {
            std::array<double, 6> c;
            for (double& v : c) v = (2 * next() - 1) * scale;
            corners.push_back(c);
        }
    }
    const double t = 2042.0 * 0x1p-52;                 // the significance threshold of a leg
    corners.push_back({0, 0, 0, 0, 1, 0});             // leg without length
    corners.push_back({t, 0, 0, 0, 0, 1});             // leg at the threshold
    corners.push_back({t * 1.0000001, 0, 0, 0, 0, 1}); // just above it
    corners.push_back({-1, 0, 0, 0, 1, 0});            // straight
    corners.push_back({1, 0, 0, 0, 1, 0});             // folded flat
    corners.push_back({1, 0, 0, 0, 1, 1e-14});         // nearly folded, either side
    corners.push_back({1, 0, 0, 0, 1, -1e-14});
    corners.push_back({0, 0, 1, 1, 2, 2}); // on the line
    corners.push_back({0, 0, 1, 1, 0.5, 0.5 + 1e-13});
    for (const auto& c : corners) {
        const double* p = &c[0];
        const double* q = &c[2];
        const double* r = &c[4];
        for (int mode : {0, 1}) {
            double library = 0;
            Vertex_Angle(mode, p, q, r, library);
            // The reversed leg r -> q stands for q -> r, as the polygons' shared sides use it.
            const double legs = Vertex_Angle_Legs(mode, Angle_Leg_Towards(p, q),
                                                  Angle_Leg_Reversed(Angle_Leg_Towards(q, r)), p, q, r);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(legs), std::bit_cast<std::uint64_t>(library))
                << mode << " " << p[0] << " " << p[1] << " " << q[0] << " " << q[1] << " " << r[0] << " "
                << r[1];
        }
    }
    // The corner angles of a quadrilateral from its shared side legs, against Vertex_Angle at each
    // corner; every second quadrilateral has two corners at one place.
    for (std::size_t k = 0; k + 1 < corners.size(); k += 2) {
        const double* P[4] = {&corners[k][0], &corners[k][2], &corners[k][4], &corners[k + 1][0]};
        if (k % 4 == 2) P[3] = P[2];
        double shared[4];
        Quad_Corner_Angles(P[0], P[1], P[2], P[3], shared);
        for (int i = 0; i < 4; ++i) {
            double library = 0;
            Vertex_Angle(1, P[(i + 3) % 4], P[i], P[(i + 1) % 4], library);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(shared[i]), std::bit_cast<std::uint64_t>(library))
                << k << " " << i;
        }
    }
}

// Extent_Area with its memory of corner angles gives the measures of Extent_Area without it, bit
// for bit: over a grid of quadrilaterals measured, then with interior nodes moved (the corners they
// leave as they were are taken from the memory), with angles noted for a moved node's corners, and
// with the quadrilaterals' corners turned in their slots (the memory's points no longer fit).
TEST_F(Looping_Numerics, AngleMemoryGivesTheMeasuresTakenAfresh) {
    auto grid = []() {
        std::vector<double> xy;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                xy.insert(xy.end(), {i + 0.1 * std::sin(3.0 * i + j), j + 0.07 * i * j});
        Nodes(xy);
        std::vector<int> corners, edges;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const int a = 4 * j + i + 1;
                corners.insert(corners.end(), {a, a + 1, a + 5, a + 4});
                edges.insert(edges.end(), {0, 0, 0, 0});
            }
        Quads(corners, edges);
        Density_At_Nodes(1, 16);
    };
    struct Measures {
        std::vector<double> values;
        void Take() {
            for (int q = 1; q <= Looping.Q4.nFace; ++q) {
                values.insert(values.end(), {Looping.Q4.Area(q), Looping.Q4.Aext(q), Looping.Q4.Aspect(q)});
                for (int k = 4 * q - 3; k <= 4 * q; ++k) values.push_back(Looping.Q4.Angle(k));
            }
        }
    };
    auto run = [&](bool memo) {
        std::vector<Measures> steps(4);
        std::unique_ptr<Extent_Area_Memo_Scope> scope;
        if (memo) scope = std::make_unique<Extent_Area_Memo_Scope>();
        grid();
        Extent_Area(1, 9);
        steps[0].Take();
        Looping.V2.XY(2 * 6 - 1) += 0.13; // node 6 moves: the corners opposite to it stay
        Looping.V2.XY(2 * 11) -= 0.05;
        Extent_Area(1, 9);
        steps[1].Take();
        Looping.V2.XY(2 * 7) += 0.02; // node 7 in quadrilateral 2 (slots 5 .. 8), at slot 7
        double angle = 0;
        const double* p = Looping.V2.XY.At(2 * 3 - 1);
        const double* q = Looping.V2.XY.At(2 * 7 - 1);
        const double* r = Looping.V2.XY.At(2 * 6 - 1);
        Vertex_Angle(1, p, q, r, angle);
        Extent_Area_Memo_Note(7, p, q, r, angle);
        Extent_Area(1, 9);
        steps[2].Take();
        for (int s = 1; s <= 4 * 9; s += 4)
            std::rotate(Looping.Q4.Face.At(s), Looping.Q4.Face.At(s + 1), Looping.Q4.Face.At(s + 4));
        Extent_Area(1, 9);
        steps[3].Take();
        return steps;
    };
    const std::vector<Measures> plain = run(false), memo = run(true);
    for (std::size_t k = 0; k < plain.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(plain[k].values.size(), memo[k].values.size());
        for (std::size_t i = 0; i < plain[k].values.size(); ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(plain[k].values[i]),
                      std::bit_cast<std::uint64_t>(memo[k].values[i]))
                << i;
    }
}
