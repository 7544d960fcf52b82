/*
 * Feeds the smoothing, centroid, LU, spacing, shape-energy, segment, loop and point-distance
 * routines small inputs whose results can be worked out by hand. Coordinates are packed x, y and
 * node numbers count from 1, so node n sits at xy[2n - 2] and xy[2n - 1]. Larger tests run a table
 * of cases and print the case's name or inputs on failure. The loop predicates read the global
 * Looping record, which a fixture fills before its test and clears afterwards.
 */
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

TEST(Meshing_Numerics, TriangleSmoothingGathersAFreeTriangle) {
    using Smooth = void (*)(double*, const int*, const int*, int, int);
    // Both variants share one signature and must agree here. The triangle is the sole element of
    // its three corners, so each corner lands on the centroid ((0 + 3 + 0) / 3, (0 + 0 + 6) / 3) =
    // (1, 2).
    for (Smooth smooth : {Smooth(Smooth_T3_Centroids), Smooth(Smooth_T3_Centroids2)}) {
        // Nodes 1-3 form the triangle; node 4 belongs to no element, node 5 is fixed.
        double xy[10] = {0, 0, 3, 0, 0, 6, 7, 7, 9, 9};
        const int tri[3] = {1, 2, 3}, fixed[5] = {0, 0, 0, 0, 1};
        smooth(xy, tri, fixed, 5, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(xy[2 * i], 1.0, 1e-15);
            EXPECT_NEAR(xy[2 * i + 1], 2.0, 1e-15);
        }
        // Node 4 has no element to average over, so it has to be skipped rather than divided by a
        // count of zero.
        EXPECT_EQ(xy[6], 7);
        EXPECT_EQ(xy[7], 7);
        EXPECT_EQ(xy[8], 9);
        EXPECT_EQ(xy[9], 9);
    }
}

// A free centre node among four squares with a fixed rim: by the corner-sum rule each sweep moves it
// to c / 4 + 3/4 (1, 1), so its offset from the middle shrinks to a quarter per sweep.
TEST(Meshing_Numerics, QuadSmoothingPullsTheCentreNode) {
    // 3 x 3 nodes on [0, 2]^2, node 5 the centre.
    double xy[18] = {0, 0, 1, 0, 2, 0, 0, 1, 1.6, 0.4, 2, 1, 0, 2, 1, 2, 2, 2};
    // Each quad names node 5 once. Over the sixteen corner slots the centre appears four times,
    // each mid-side node twice and each rim corner once, which gives (4c + 12 (1, 1)) / 16.
    const int quad[16] = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8};
    const int fixed[9] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    std::vector<double> rim(xy, xy + 18);
    Smooth_Q4_Centroids(xy, quad, fixed, 9, 4);
    // Five sweeps leave 0.25^5 = 1/1024 of the starting offset (0.6, -0.6), about 0.0006 on each
    // axis.
    const double shrink = std::pow(0.25, 5);
    EXPECT_NEAR(xy[8], 1 + 0.6 * shrink, 1e-15);
    EXPECT_NEAR(xy[9], 1 - 0.6 * shrink, 1e-15);
    for (int i = 0; i < 18; ++i) {
        // Entries 8 and 9 are x and y of node 5, the one node allowed to move.
        if (i == 8 || i == 9) continue;
        EXPECT_EQ(xy[i], rim[i]);
    }

    // Around a centre where all four quads are parallelograms the centroid rule keeps it.
    double square[18] = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1, 0, 2, 1, 2, 2, 2};
    Smooth_Q4_Centroids2(square, quad, fixed, 9, 4);
    EXPECT_DOUBLE_EQ(square[8], 1);
    EXPECT_DOUBLE_EQ(square[9], 1);
    // A displaced centre comes closer to the middle.
    square[8] = 1.6;
    square[9] = 0.4;
    Smooth_Q4_Centroids2(square, quad, fixed, 9, 4);
    // The start offset is about 0.85, so this asks for a shrink of roughly 85 times without fixing
    // the exact rate of this variant.
    EXPECT_LT(std::hypot(square[8] - 1, square[9] - 1), 0.01);
}

TEST(Meshing_Numerics, CentroidsOfTrianglesAndQuads) {
    const double p[2] = {0, 0}, q[2] = {4, 0}, r[2] = {4, 4}, s[2] = {0, 1};
    double c[2];
    Centroid_T3_2D(p, q, r, c);
    EXPECT_NEAR(c[0], 8.0 / 3, 1e-15);
    EXPECT_NEAR(c[1], 4.0 / 3, 1e-15);
    // Mean of the centroids of (p, q, r) and (p, r, s), not the area centroid.
    Centroid_Q4_2D(p, q, r, s, c);
    // The two centroids are (8/3, 4/3) and (4/3, 5/3), with mean (2, 1.5). Weighting them by the
    // areas 8 and 2 would give (2.4, 1.4) instead.
    EXPECT_NEAR(c[0], 2.0, 1e-15);
    EXPECT_NEAR(c[1], 1.5, 1e-15);
}

// Column-major n x n from rows written row by row.
std::vector<double> Columns(const std::vector<double>& rows, int n) {
    std::vector<double> a(rows.size());
    // Entry (i, j) moves from i * n + j to j * n + i, so for n = 2 the rows {1, 2, 3, 4} become
    // {1, 3, 2, 4}.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[j * n + i] = rows[i * n + j];
    return a;
}

TEST(Meshing_Numerics, LUSolvesWithColumnPivoting) {
    struct Case {
        const char* what;
        int n;
        std::vector<double> rows, b;
    } cases[] = {
        {"identity", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {4, 5, 6}},
        {"permutation", 3, {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 2, 3}},
        {"rotation 90", 2, {0, -1, 1, 0}, {2, -7}},
        {"dense", 4, {2, -1, 0, 3, 1, 4, -2, 0, 0, 5, 1, -1, 3, 0, 2, 6}, {1, -2, 3, 0.5}},
        {"one", 1, {-4}, {2}},
    };
    for (const Case& k : cases) {
        // The solver overwrites both a and b, so it gets copies, and the residual below is taken
        // from the untouched k.rows and k.b.
        std::vector<double> a = Columns(k.rows, k.n), b = k.b, x(k.n);
        std::vector<int> perm(k.n);
        // Starting at -1, which is neither the success nor the singular code, shows up a status
        // that was never written.
        int status = -1;
        Mat_LU_Solve(a.data(), b.data(), x.data(), perm.data(), k.n, 1, 1e-12, status);
        ASSERT_EQ(status, 1) << k.what;
        for (int i = 0; i < k.n; ++i) {
            double ax = 0;
            // On return b holds the solution in the original unknown order, so multiplying it by
            // the matrix must give back the right-hand side.
            for (int j = 0; j < k.n; ++j) ax += k.rows[i * k.n + j] * b[j];
            EXPECT_NEAR(ax, k.b[i], 1e-12) << k.what << " row " << i;
            // x keeps the solution in pivot order and perm holds column numbers from 1. In the
            // permutation case b becomes (3, 1, 2); with perm {2, 3, 1}, x is (1, 2, 3).
            EXPECT_EQ(x[i], b[perm[i] - 1]) << k.what;
        }
        if (std::string(k.what) == "identity") {
            EXPECT_EQ(perm, (std::vector<int>{1, 2, 3}));
            EXPECT_EQ(b, k.b);
        }
    }
}

TEST(Meshing_Numerics, LUFactorsOnceForSeveralRightHandSides) {
    // The leading entry is zero while the determinant is -22, so the matrix is solvable but
    // elimination without exchanges would divide by zero at once.
    const std::vector<double> rows = {0, 2, 1, 3, 1, 0, 1, 1, 4};
    std::vector<double> a = Columns(rows, 3);
    std::vector<int> perm(3);
    std::vector<double> x(3);
    int status = 0;
    Mat_LU_Factor(a.data(), perm.data(), 3, 1e-12, status);
    ASSERT_EQ(status, 1);
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> u(-5, 5);
    for (int rhs = 0; rhs < 3; ++rhs) {
        const std::vector<double> b0 = {u(gen), u(gen), u(gen)};
        std::vector<double> b = b0;
        // The flag 0 reuses the factors in a and the order in perm. A solve that altered either
        // would spoil the next right-hand side.
        Mat_LU_Solve(a.data(), b.data(), x.data(), perm.data(), 3, 0, 1e-12, status);
        ASSERT_EQ(status, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rows[3 * i] * b[0] + rows[3 * i + 1] * b[1] + rows[3 * i + 2] * b[2], b0[i], 1e-12);
    }
}

// The fault: the last pivot went unchecked and a singular matrix gave non-finite values as a
// solution. Every singular case now reports status 0 and leaves b and x alone.
TEST(Meshing_Numerics, LUReportsSingularMatrices) {
    struct Case {
        const char* what;
        int n;
        // In {1, 2, 2, 4} the first pivot is 2 and the second row then leaves 2 - 4 * (1/2) = 0,
        // so only a check of the last pivot catches it. The NaN case needs care because every
        // ordered comparison with NaN is false, and a plain "smaller than the tolerance" test
        // would let it through.
        std::vector<double> rows;
    } cases[] = {
        {"zero first row", 3, {0, 0, 0, 1, 2, 3, 4, 5, 6}},
        {"dependent rows, last pivot", 2, {1, 2, 2, 4}},
        {"rank two of three", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"zero one by one", 1, {0}},
        {"not a number", 2, {1, 0, 0, std::nan("")}},
    };
    for (const Case& k : cases) {
        // The fill values 1 and 7 act as markers: a partial write before the singularity is
        // noticed would change them.
        std::vector<double> a = Columns(k.rows, k.n), b(k.n, 1.0), x(k.n, 7.0);
        std::vector<int> perm(k.n);
        int status = -1;
        Mat_LU_Solve(a.data(), b.data(), x.data(), perm.data(), k.n, 1, 1e-12, status);
        EXPECT_EQ(status, 0) << k.what;
        for (int i = 0; i < k.n; ++i) {
            EXPECT_EQ(b[i], 1.0) << k.what;
            EXPECT_EQ(x[i], 7.0) << k.what;
        }
        // The solve may have left a partly factored, so the matrix is rebuilt before factoring it
        // separately.
        a = Columns(k.rows, k.n);
        Mat_LU_Factor(a.data(), perm.data(), k.n, 1e-12, status);
        EXPECT_EQ(status, 0) << k.what;
        // Solving with the factors left behind is refused too.
        Mat_LU_Solve(a.data(), b.data(), x.data(), perm.data(), k.n, 0, 1e-12, status);
        EXPECT_EQ(status, 0) << k.what;
        EXPECT_EQ(b[0], 1.0) << k.what;
    }
    double a0 = 1, b0 = 1, x0 = 0;
    int p0 = 0, status = -1;
    // An order of zero is refused with status 0, just like a singular matrix.
    Mat_LU_Solve(&a0, &b0, &x0, &p0, 0, 1, 1e-12, status);
    EXPECT_EQ(status, 0);
}

TEST(Meshing_Numerics, SpacingKernels) {
    // Kind 1 is cos(pi r) with r clamped to 0..1, and kind 3 is 1.25 r^3 - 2.375 r^2 + 1.125,
    // which vanishes at both 1 and 1.5. Kind 4 expects the rounded base 2.718281828: at r = 2 the
    // exact e would differ by about 4.6e-15, more than the tolerance. Kind 6 is antisymmetric
    // about r = 1 and stays at -0.1 from r = 2 on.
    struct Case {
        int kind;
        double r, f;
    } cases[] = {
        {1, -1, 1},
        {1, 0, 1},
        {1, 0.5, std::cos(PI_R8 * 0.5)},
        {1, 1, -1},
        {1, 3, -1},
        {2, 1, 0},
        {2, 2, 1.0 / 8192 - 1.0 / 128},
        {3, 0, 1.125},
        {3, 1, 0},
        {3, 1.2, 1.25 * 1.728 - 2.375 * 1.44 + 1.125},
        {3, 1.5, 0},
        {3, 4, 0},
        {4, 0, 1},
        {4, 1, 0},
        {4, 2, -15 * std::pow(2.718281828, -16)},
        {5, 0, 1},
        {5, 1, 0},
        {5, 2, -7 * std::pow(3.0, -16)},
        {6, 0, 0.1},
        {6, 0.5, 0.1 * 0.875 * std::pow(3.0, -0.0625)},
        {6, 1, 0},
        {6, 1.5, -0.1 * 0.875 * std::pow(3.0, -0.0625)},
        {6, 2, -0.1},
        {6, 9, -0.1},
    };
    for (const Case& k : cases) {
        double f = 99;
        Spacing_Force(k.kind, k.r, f);
        EXPECT_NEAR(f, k.f, 1e-15) << k.kind << " " << k.r;
    }
    // Kinds outside the table, here 0 and -3, fall back to kind 5, and the results must be
    // identical, not just close.
    for (double r : {0.0, 0.3, 1.0, 1.7, 2.5}) {
        double f0, f5, f9;
        Spacing_Force(0, r, f0);
        Spacing_Force(5, r, f5);
        Spacing_Force(-3, r, f9);
        EXPECT_EQ(f0, f5);
        EXPECT_EQ(f9, f5);
    }
}

TEST(Meshing_Numerics, QuadShapeEnergy) {
    const double square[6] = {PI_R8 / 2, PI_R8 / 2, PI_R8 / 2, PI_R8 / 2, PI_R8, PI_R8};
    const double bent[6] = {0, PI_R8 / 2, PI_R8 / 2, PI_R8 / 2, 1, PI_R8};
    double e = 9;
    Quad_Shape_Energy(0, square, 1, 2, 4, e);
    EXPECT_NEAR(e, 0, 1e-15);
    // c = (2, 0, 0, 0): S = 0.5, M = 2; side term (0.5 + 0)^2.
    Quad_Shape_Energy(100, bent, 1, 2, 4, e);
    // The weights 1, 2 and 4 apply to S, M - S and the side term: 0.5 + 3 + 1 = 4.5.
    EXPECT_NEAR(e, 0.5 + 2 * 1.5 + 4 * 0.25, 1e-15);
    // An unknown kind must write zero; e still holds 4.5 from the previous call.
    Quad_Shape_Energy(7, bent, 1, 2, 4, e);
    EXPECT_EQ(e, 0);
}

TEST(Meshing_Numerics, SegmentIntersectionAndCrossing) {
    struct Case {
        const char* what;
        double a[2], b[2], c[2], d[2];
        // intersect also counts touching and collinear overlap, while cross is 1 only where the
        // two interiors pass through each other.
        int intersect, cross;
    } cases[] = {
        {"proper crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, 1},
        {"shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, 1, 0},
        {"end on the other", {0, 0}, {2, 0}, {1, 0}, {1, 3}, 1, 0},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 1, 0},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, 0, 0},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, 0, 0},
        {"apart", {0, 0}, {1, 1}, {3, 0}, {2, 1}, 0, 0},
        {"short of the line", {0, 0}, {2, 0}, {1, 0.5}, {1, 3}, 0, 0},
    };
    for (const Case& k : cases) {
        int out = -1;
        Segments2D_Intersect(k.a, k.b, k.c, k.d, out);
        EXPECT_EQ(out, k.intersect) << k.what;
        // Exchanging the segments and reversing one of them must not change the answer.
        Segments2D_Intersect(k.c, k.d, k.b, k.a, out);
        EXPECT_EQ(out, k.intersect) << k.what << " swapped";
        Segments2D_Cross(k.a, k.b, k.c, k.d, out);
        EXPECT_EQ(out, k.cross) << k.what;
    }
}

// An L-shaped loop, counter-clockwise, reflex at loop position 4; the loop positions hold node
// numbers in reverse so that positions and nodes differ.
class Meshing_Numerics_Loop : public ::testing::Test {
protected:
    void SetUp() override {
        const double pts[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
        Looping_Resize_V2(Looping, 6);
        Looping.V2.nXYZ = Looping.V2.kXYZ = 6;
        Looping_Resize_L2(Looping.L2, 6);
        Looping.L2.nList = Looping.L2.kList = 6;
        for (int pos = 1; pos <= 6; ++pos) {
            // Position 1 holds node 6 and the reflex position 4 holds node 3, so code that mixes
            // up positions and nodes reads the wrong point.
            const int node = 7 - pos;
            Looping.L2.Node(pos) = node;
            Looping.V2.XY(2 * node - 1) = pts[pos - 1][0];
            Looping.V2.XY(2 * node) = pts[pos - 1][1];
        }
    }
    void TearDown() override { Looping_Clear(Looping); }
};

TEST_F(Meshing_Numerics_Loop, ConeAndDiagonalTests) {
    // The two answers are independent: 3-5 passes the diagonal test but fails the cone test, and
    // 2-6 does the opposite. An inner diagonal therefore needs both.
    struct Case {
        int k, q, cone, diagonal;
    } cases[] = {
        {1, 4, 1, 1},               // inner diagonal from a convex corner to the reflex one
        {4, 1, 1, 1},               // the same from the reflex corner
        {4, 2, 1, 1}, {3, 5, 0, 1}, // across the notch: meets no edge but lies outside
        {2, 6, 1, 0},               // through the reflex corner
        {6, 3, 1, 0},               // (0, 2)-(2, 1) passes above (1, 1) through the edges at the notch
        {0, 3, 0, 0},               // positions outside the loop
        {1, 7, 0, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Loop_In_Cone(c.k, c.q, ok);
        EXPECT_EQ(ok, c.cone) << c.k << "-" << c.q;
        Loop_Diagonal(c.k, c.q, ok);
        EXPECT_EQ(ok, c.diagonal) << c.k << "-" << c.q;
        // Loop_Diagonal_Clear has to match Loop_Diagonal on each row, including positions outside
        // the loop.
        Loop_Diagonal_Clear(c.k, c.q, ok);
        EXPECT_EQ(ok, c.diagonal) << c.k << "-" << c.q;
    }
}

TEST(Meshing_Numerics, PointSegmentDistance) {
    const double a[2] = {0, 0}, b[2] = {4, 0};
    struct Case {
        const char* what;
        // Mode 0 accepts only a foot strictly between the ends, so (0, 2), whose foot is a itself,
        // is not found. For the points past an end, modes 1 and 2 expect sqrt(65): from (7, 4) to
        // a, and from (-3, 4) to b.
        int mode;
        double p[2];
        double dist;
        int found;
    } cases[] = {
        {"beside, mode 0", 0, {1, 3}, 3, 1},
        {"beyond, mode 0", 0, {6, 1}, 0, 0},
        {"beyond b, mode 1", 1, {7, 4}, std::sqrt(65.0), 1},
        {"before a, mode 2", 2, {-3, 4}, std::sqrt(65.0), 1},
        {"beside, mode 2", 2, {3, -1}, 1, 1},
        {"on a, mode 0", 0, {0, 2}, 0, 0},
        {"beyond, other mode", 5, {6, 1}, -1, -1},
    };
    for (const Case& k : cases) {
        // The row with the unrecognised mode expects these -1 values back, since neither output is
        // written then.
        double dist = -1;
        int found = -1;
        Point2D_Segment_Distance(k.mode, k.p, a, b, dist, found);
        EXPECT_NEAR(dist, k.dist, 1e-14) << k.what;
        EXPECT_EQ(found, k.found) << k.what;
    }
    // A segment of no length gives the distance to its point.
    const double p[2] = {3, 4};
    double dist = -1;
    int found = -1;
    // With both ends equal there is no direction to project on, yet mode 0 still reports found,
    // with the 3-4-5 distance.
    Point2D_Segment_Distance(0, p, a, a, dist, found);
    EXPECT_DOUBLE_EQ(dist, 5);
    EXPECT_EQ(found, 1);
}

} // namespace
