/*
 * Checks the circles, angles and quality values computed for single triangles, and the update that
 * writes angle and quality into the global mesh record. The first four tests pass points in and
 * look at the outputs; the last one fills Tess itself and therefore resets it before and after.
 * Orientation links them: a clockwise triangle has turn 1 and gets a quality, while a
 * counter-clockwise one has turn -1 and quality 0.
 */
#include "base/tess_measure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/tess_mesh.h"
#include "base/vector.h"

namespace {

// Holds both expected and computed results: centre, radius and turn, where turn 0 stands for three
// points on a line.
struct Circle {
    double x, y, r;
    int turn;
};

Circle Circumcircle(double ax, double ay, double bx, double by, double cx, double cy) {
    const double a[2] = {ax, ay}, b[2] = {bx, by}, c[2] = {cx, cy};
    double centre[2] = {0, 0};
    // 99 is no valid turn, so a call that leaves the turn unset fails the comparison.
    Circle out{0, 0, 0, 99};
    Tess_Circumcircle(a, b, c, centre, out.r, out.turn);
    out.x = centre[0];
    out.y = centre[1];
    return out;
}

} // namespace

TEST(Tess_Circumcircle, TurnIsMinusOneCounterClockwiseAndDegenerateUsesLongestSide) {
    struct Case {
        double p[6];
        Circle expected;
    };
    const double s2 = std::sqrt(2.0);
    // For points on a line the centre is the middle of the longest side and the radius half its
    // length: 0, 1 and 3 on the x axis give centre 1.5 and radius 1.5. The longest side is tried
    // in each position.
    const Case cases[] = {
        {{0, 0, 2, 0, 0, 2}, {1, 1, s2, -1}},     {{0, 0, 0, 2, 2, 0}, {1, 1, s2, 1}},
        {{0, 0, 1, 0, 3, 0}, {1.5, 0, 1.5, 0}}, // c-a longest
        {{0, 0, 3, 0, 1, 0}, {1.5, 0, 1.5, 0}}, // a-b longest
        {{1, 0, 0, 0, 3, 0}, {1.5, 0, 1.5, 0}}, // b-c longest
        {{0, 0, 1, 0, 2, 0}, {1, 0, 1, 0}},     // c-a strictly longest
        {{0, 0, 2, 0, 1, 0}, {1, 0, 1, 0}},     // a-b longest
        {{0, 0, 1, 0, 0.5, 0}, {0.5, 0, 0.5, 0}}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 1e-14, 2, 0}, {1, 0, 1, 0}}, // within the tolerance of a line
    };
    for (const Case& c : cases) {
        Circle got = Circumcircle(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
        EXPECT_EQ(got.turn, c.expected.turn);
        EXPECT_NEAR(got.x, c.expected.x, 1e-12);
        EXPECT_NEAR(got.y, c.expected.y, 1e-12);
        EXPECT_NEAR(got.r, c.expected.r, 1e-12);
    }
}

TEST(Tess_Incircle, RightTriangleAndZeroPerimeter) {
    const double a[2] = {0, 0}, b[2] = {4, 0}, c[2] = {0, 3};
    double centre[2] = {9, 9}, r = 9;
    int ok = 0;
    Tess_Incircle(a, b, c, centre, r, ok);
    EXPECT_EQ(ok, 1);
    // The 3-4-5 triangle has area 6 and half perimeter 6, so the radius is 1.
    EXPECT_NEAR(centre[0], 1.0, 1e-14);
    EXPECT_NEAR(centre[1], 1.0, 1e-14);
    EXPECT_NEAR(r, 1.0, 1e-14);

    const double p[2] = {2, 5};
    // Cleared so that the 1 checked below must come from the second call. With three equal points
    // the perimeter is zero, and dividing by it would spoil the centre.
    ok = 0;
    Tess_Incircle(p, p, p, centre, r, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(r, 0.0);
    EXPECT_DOUBLE_EQ(centre[0], 2.0);
    EXPECT_DOUBLE_EQ(centre[1], 5.0);
}

TEST(Tess_Angle_At, RangeAndDegenerateSides) {
    struct Case {
        double p[2], q[2], r[2];
        double angle;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}, {2, 3}, 0.0},     // p = q
        {{1, 0}, {0, 0}, {0, 0}, 0.0},     // r = q
        {{1e-13, 0}, {0, 0}, {0, 1}, 0.0}, // side within the tolerance
        {{1, 0}, {0, 0}, {-1, 0}, PI_R8},  // opposite
        {{3, 0}, {0, 0}, {0, 2}, 0.5 * PI_R8},
        {{1, 0}, {0, 0}, {1, 1}, 0.25 * PI_R8},
        {{0.1, 0.3}, {0, 0}, {0.3, 0.9}, 0.0}, // parallel: cosine may round past 1
        {{0.1, 0.3}, {0, 0}, {-0.3, -0.9}, PI_R8},
    };
    for (const Case& c : cases) {
        double angle = -1;
        Tess_Angle_At(c.p, c.q, c.r, angle);
        EXPECT_FALSE(std::isnan(angle));
        // The tolerance is wide because the arc cosine is steep near 1: an error of 1e-16 in the
        // cosine already shifts the angle by about 1.5e-8.
        EXPECT_NEAR(angle, c.angle, 1e-7);
    }
}

TEST(Tess_Tri_Quality, OnlyClockwiseTrianglesGetAQuality) {
    const double h = std::sqrt(3.0) / 2.0;
    const double a[2] = {0, 0}, b[2] = {1, 0}, c[2] = {0.5, h};
    double q = -1;
    // Swapping b and c turns the counter-clockwise corners clockwise; an equilateral triangle
    // reaches the top quality of 1.
    Tess_Tri_Quality(0, a, c, b, q); // clockwise equilateral
    EXPECT_NEAR(q, 1.0, 1e-12);
    Tess_Tri_Quality(0, a, b, c, q); // counter-clockwise
    EXPECT_EQ(q, 0.0);
    q = -1;
    Tess_Tri_Quality(1, a, c, b, q); // mode 1 does not compute
    EXPECT_EQ(q, 0.0);

    const double right[2] = {0, 1};
    // Here r is about 0.293 and R about 0.707, which gives roughly 0.828.
    Tess_Tri_Quality(0, a, right, b, q); // clockwise right isosceles: 2r/R = 2(sqrt2 - 1)
    EXPECT_NEAR(q, 2.0 * (std::sqrt(2.0) - 1.0), 1e-12);
    const double flat[2] = {0.5, 1e-14};
    Tess_Tri_Quality(0, a, flat, b, q); // degenerate
    EXPECT_EQ(q, 0.0);
}

TEST(Tess_Tri_Update, WritesAngleAtSecondCornerAndQualitySkippingDroppedTriangles) {
    Tess_Reset();
    Tess.V2.nXYZ = 4;
    Tess.T3.nFace = 2;
    // The counts must be set first, since the arrays are sized from them.
    Tess_Mesh_Resize(Tess);
    const double xy[] = {0, 0, 1, 0, 0, 1, 1, 1};
    for (int k = 1; k <= 8; ++k) Tess.V2.XY(k) = xy[k - 1];
    const int corners[] = {1, 3, 2, 2, 3, 4}; // triangle 1 clockwise, triangle 2 dropped
    for (int k = 1; k <= 6; ++k) Tess.T3.Face(k) = corners[k - 1];
    Tess.T3.Type(2) = -1;
    // Slot 4 is the first angle slot of triangle 2. That triangle is clockwise too, so without the
    // drop mark both 7s would be overwritten.
    Tess.T3.Angle(4) = 7.0;
    Tess.T3.Quality(2) = 7.0;

    Tess_Tri_Update(1, 2);
    EXPECT_NEAR(Tess.T3.Angle(1), 0.25 * PI_R8, 1e-14); // at node 3, between 3->1 and 3->2
    EXPECT_EQ(Tess.T3.Angle(2), 0.0);                   // other slots untouched
    EXPECT_NEAR(Tess.T3.Quality(1), 2.0 * (std::sqrt(2.0) - 1.0), 1e-12);
    EXPECT_EQ(Tess.T3.Angle(4), 7.0);
    EXPECT_EQ(Tess.T3.Quality(2), 7.0);
    Tess_Reset();
}
