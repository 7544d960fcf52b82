/*
 * Checks the separating-axis test between a triangle and a box given by its centre and half sizes.
 * Complete overlap queries come first, on a cube around the origin and on a shifted flat box. The
 * later tests call the building blocks directly: the edge-axis tests, the plane test and the small
 * vector helpers. The answer arrives through an int argument, 1 when the shapes meet or the tested
 * axis does not separate them, 0 when it does.
 */
#include "base/triangle_box_sat.h"

#include <gtest/gtest.h>

namespace {

const double kCentre[3] = {0, 0, 0};
const double kHalf[3] = {1, 1, 1};

// Runs the query against the cube from -1 to 1 on each axis. The start value -1 matches neither
// answer, so a call that writes nothing fails the check.
int Overlap(const double* p0, const double* p1, const double* p2) {
    int ok = -1;
    Tri_Box_Overlap(kCentre, kHalf, p0, p1, p2, ok);
    return ok;
}

} // namespace

TEST(Tri_Box_Sat, OverlapCases) {
    struct Case {
        const char* what;
        double p0[3], p1[3], p2[3];
        int expected;
    };
    // The corner cases turn on x + y + z, which is 3 at the cube's corner (1, 1, 1): a triangle
    // with sum 3.1 misses it and one with 2.9 cuts it. The skew triangle lies on x + y = 2.2 +
    // 0.04 z, at least 2.16 within the cube's heights, while the cube reaches only 2. Collinear
    // vertices have a zero normal, so their plane cannot separate anything.
    const Case cases[] = {
        {"in the plane of the top face: touching is overlap", {-5, -5, 1}, {5, -5, 1}, {0, 5, 1}, 1},
        {"raised just above the top face", {-5, -5, 1.1}, {5, -5, 1.1}, {0, 5, 1.1}, 0},
        {"vertices far outside, cutting through", {-50, -50, 0}, {50, -50, 0}, {0, 50, 0}, 1},
        {"corner cut off by the triangle's plane only", {3.1, 0, 0}, {0, 3.1, 0}, {0, 0, 3.1}, 0},
        {"corner reached by the triangle", {2.9, 0, 0}, {0, 2.9, 0}, {0, 0, 2.9}, 1},
        {"collinear vertices through the box", {-3, 0, 0}, {0, 0, 0}, {3, 0, 0}, 1},
        {"collinear vertices above the box", {0, 0, 5}, {1, 1, 5}, {2, 2, 5}, 0},
        {"small triangle inside", {0.1, 0.1, 0.1}, {0.2, 0.1, 0.1}, {0.1, 0.2, 0.1}, 1},
        {"beside the box in x", {1.5, -1, -1}, {1.5, 1, -1}, {1.5, 0, 1}, 0},
        {"skew triangle passing an edge of the box", {2, 0, -5}, {0, 2, -5}, {1.2, 1.2, 5}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Overlap(c.p0, c.p1, c.p2), c.expected) << c.what;
}

TEST(Tri_Box_Sat, BoxCentreAndHalfSizesPlaceTheBox) {
    // The box spans x 9.5 to 10.5 and y 18 to 22, and has no thickness at z = 30. The triangles
    // cross that height at y = 21.9, inside, and at y = 22.1, just outside.
    const double c[3] = {10, 20, 30}, h[3] = {0.5, 2, 0};
    const double p0[3] = {10, 21.9, 29}, p1[3] = {10, 21.9, 31}, p2[3] = {10.4, 21.9, 30};
    int ok = -1;
    Tri_Box_Overlap(c, h, p0, p1, p2, ok);
    EXPECT_EQ(ok, 1); // a flat box is still met
    const double q0[3] = {10, 22.1, 29}, q1[3] = {10, 22.1, 31}, q2[3] = {10.4, 22.1, 30};
    Tri_Box_Overlap(c, h, q0, q1, q2, ok);
    EXPECT_EQ(ok, 0);
}

TEST(Tri_Box_Sat, OnlyThePlaneSeparatesTheCutCorner) {
    // Every edge axis and coordinate axis keeps the triangle; its plane alone separates.
    const double p0[3] = {3.1, 0, 0}, p1[3] = {0, 3.1, 0}, p2[3] = {0, 0, 3.1};
    double e0[3], e1[3], e2[3];
    // The edges run around the triangle, p0 to p1, p1 to p2 and p2 to p0, which decides the test
    // variant each one needs below.
    Tri_Box_Sub(e0, p1, p0);
    Tri_Box_Sub(e1, p2, p1);
    Tri_Box_Sub(e2, p0, p2);
    int ok = 0;
    auto abs3 = [](const double* e, int i) { return e[i] < 0 ? -e[i] : e[i]; };
    // The axis is square to the edge, so both ends of the edge project to the same value and two
    // vertices are enough. For e0 that is p0 or p1 together with p2, hence the 02 and 12 variants.
    Edge_Axis_Test_X02(e0[2], e0[1], abs3(e0, 2), abs3(e0, 1), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Y02(e0[2], e0[0], abs3(e0, 2), abs3(e0, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Z12(e0[1], e0[0], abs3(e0, 1), abs3(e0, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_X02(e1[2], e1[1], abs3(e1, 2), abs3(e1, 1), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Y02(e1[2], e1[0], abs3(e1, 2), abs3(e1, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Z01(e1[1], e1[0], abs3(e1, 1), abs3(e1, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_X01(e2[2], e2[1], abs3(e2, 2), abs3(e2, 1), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Y01(e2[2], e2[0], abs3(e2, 2), abs3(e2, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);
    Edge_Axis_Test_Z12(e2[1], e2[0], abs3(e2, 1), abs3(e2, 0), p0, p1, p2, kHalf, ok);
    EXPECT_EQ(ok, 1);

    double normal[3];
    Tri_Box_Cross(normal, e0, e1);
    // The normal is (9.61, 9.61, 9.61). The plane lies at 9.61 * 3.1 along it, beyond the box's
    // reach of 9.61 * 3.
    Plane_Box_Overlap(normal, p0, kHalf, ok);
    EXPECT_EQ(ok, 0);
    const double q0[3] = {2.9, 0, 0};
    // The same normal serves here, as the plane through q0 is parallel; its sum of 2.9 is below 3,
    // so it cuts the corner.
    Plane_Box_Overlap(normal, q0, kHalf, ok);
    EXPECT_EQ(ok, 1);
}

TEST(Tri_Box_Sat, EdgeAxisTestsReadTheVerticesTheirNamesGive) {
    // Vertex coordinates that the test must not read are set far away: only the named pair decides.
    const double far[3] = {1e9, 1e9, 1e9};
    int ok = -1;
    // Axis (0, 1, -1) for X, (-1, 0, 1) for Y, (1, -1, 0) for Z with a = b = 1: vertex (5, 0, 0) or
    // similar projects outside a radius of 2.
    const double hx[3] = {5, 0, 0}, hy[3] = {0, 5, 0}, hz[3] = {0, 0, 5};
    // Both named vertices project to 5, outside the radius of 2. The coordinates of far cancel to
    // 0 on these axes, so reading it would stretch the span to 0 to 5 and wrongly give 1.
    Edge_Axis_Test_X02(1, 1, 1, 1, hy, far, hy, kHalf, ok);
    EXPECT_EQ(ok, 0);
    Edge_Axis_Test_X01(1, 1, 1, 1, hy, hy, far, kHalf, ok);
    EXPECT_EQ(ok, 0);
    Edge_Axis_Test_Y02(1, 1, 1, 1, hz, far, hz, kHalf, ok);
    EXPECT_EQ(ok, 0);
    Edge_Axis_Test_Y01(1, 1, 1, 1, hz, hz, far, kHalf, ok);
    EXPECT_EQ(ok, 0);
    Edge_Axis_Test_Z12(1, 1, 1, 1, far, hx, hx, kHalf, ok);
    EXPECT_EQ(ok, 0);
    Edge_Axis_Test_Z01(1, 1, 1, 1, hx, hx, far, kHalf, ok);
    EXPECT_EQ(ok, 0);
    // Projections on both sides of the box keep the triangle.
    const double minus_x[3] = {-5, 0, 0};
    // The projections 5 and -5 enclose the box's interval from -2 to 2, so this axis does not
    // separate.
    Edge_Axis_Test_Z01(1, 1, 1, 1, hx, minus_x, far, kHalf, ok);
    EXPECT_EQ(ok, 1);
}

TEST(Tri_Box_Sat, SmallHelpers) {
    double lo = 0, hi = 0;
    Tri_Box_Min_Max(2, -1, 5, lo, hi);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 5);
    Tri_Box_Min_Max(3, 3, -7, lo, hi);
    EXPECT_EQ(lo, -7);
    EXPECT_EQ(hi, 3);

    double a[3] = {1, 0, 0};
    const double b[3] = {0, 1, 0};
    // The result overwrites an input, so it must be complete before it is stored: writing a[0] = 0
    // first would turn a[2] into 0 instead of 1.
    Tri_Box_Cross(a, a, b); // in place
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], 1);
    double d = 0;
    const double u[3] = {1, 2, 3}, v[3] = {4, -5, 6};
    Tri_Box_Dot(d, u, v);
    // 4 - 10 + 18 = 12; the negative term shows that signs are kept.
    EXPECT_EQ(d, 12);
    double w[3];
    // The second vector is subtracted from the first; swapped operands would flip all three signs.
    Tri_Box_Sub(w, u, v);
    EXPECT_EQ(w[0], -3);
    EXPECT_EQ(w[1], 7);
    EXPECT_EQ(w[2], -3);
}
