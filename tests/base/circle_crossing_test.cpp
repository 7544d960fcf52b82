/*
 * Checks where lines, segments and directed lines cross circles and arcs, and where a line passes
 * through a cylinder. The circle calls return a count and fill that many points or parameters, and
 * companion calls that only count are held to the same numbers. Segments and arcs keep a subset of
 * the crossings of the full line and circle, with a lone survivor moved into the first output. The
 * cases also fix the order of the results, the handling of tangents and shrunken shapes, and which
 * outputs stay untouched.
 */
#include "base/circle_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kOrigin[2] = {0, 0};
const double kS2 = std::sqrt(2.0);
// Absolute margin for computed coordinates and parameters. Values that are assigned rather than
// computed, such as untouched outputs, are compared exactly.
constexpr double kNear = 1e-12;

// Compares x and y only, so it also serves the three-dimensional call. The text names the table
// row in a failure message.
void Expect_Point(const double* x, double ex, double ey, const char* what) {
    EXPECT_NEAR(x[0], ex, kNear) << what;
    EXPECT_NEAR(x[1], ey, kNear) << what;
}

} // namespace

// The order of the two points follows a rule of its own: the one with the larger y comes first,
// whichever way the line runs, and for equal y the one met first on the way from p to q. Callers
// may not take x1 as the nearer point in general.
TEST(Circle_Crossing, LineAgainstCircle) {
    struct Case {
        const char* what;
        double p[2], q[2], c[2], r;
        int count;
        double x1[2], x2[2];
    };
    const double s2 = kS2;
    // Near a tangent the crossings spread quickly: at a height of 2 - 1e-15 they would lie about
    // 6e-8 to either side of the top. The row expects one point there, so the tolerance has to act
    // on the distance from the centre and not on the gap between the points. A circle or line
    // shrunk to a point counts once if it lies on the other shape.
    const Case cases[] = {
        {"diagonal through the centre", {-3, -3}, {3, 3}, {0, 0}, 2, 2, {s2, s2}, {-s2, -s2}},
        {"diagonal backwards: x1 still has the larger y",
         {3, 3},
         {-3, -3},
         {0, 0},
         2,
         2,
         {s2, s2},
         {-s2, -s2}},
        {"horizontal left to right: x1 met first", {-3, 0}, {3, 0}, {0, 0}, 2, 2, {-2, 0}, {2, 0}},
        {"horizontal right to left: x1 met first", {3, 0}, {-3, 0}, {0, 0}, 2, 2, {2, 0}, {-2, 0}},
        {"off-centre circle", {10, 4}, {10, 8}, {10, 5}, 1, 2, {10, 6}, {10, 4}},
        {"tangent", {-3, 2}, {3, 2}, {0, 0}, 2, 1, {0, 2}, {0, 0}},
        {"tangent from just outside, within the tolerance",
         {-3, 2 + 1e-15},
         {3, 2 + 1e-15},
         {0, 0},
         2,
         1,
         {0, 2},
         {0, 0}},
        {"tangent from just inside, within the tolerance",
         {-3, 2 - 1e-15},
         {3, 2 - 1e-15},
         {0, 0},
         2,
         1,
         {0, 2},
         {0, 0}},
        {"passing by", {-3, 2.001}, {3, 2.001}, {0, 0}, 2, 0, {0, 0}, {0, 0}},
        {"circle shrunk to its centre, on the line", {-3, 1}, {3, 1}, {1, 1}, 1e-14, 1, {1, 1}, {0, 0}},
        {"circle shrunk to its centre, off the line", {-3, 1}, {3, 1}, {1, 2}, 1e-14, 0, {0, 0}, {0, 0}},
        {"line shrunk to a point on the circle", {0, 2}, {1e-14, 2}, {0, 0}, 2, 1, {5e-15, 2}, {0, 0}},
        {"line shrunk to a point inside", {0, 1}, {1e-14, 1}, {0, 0}, 2, 0, {0, 0}, {0, 0}},
    };
    for (const Case& k : cases) {
        double x1[2] = {99, 99}, x2[2] = {99, 99};
        int count = -1;
        Int_Line_Circle(2, k.p, k.q, k.c, k.r, x1, x2, count);
        // Stops the test on a wrong count, because the points compared next would not have been
        // filled in as expected.
        ASSERT_EQ(count, k.count) << k.what;
        if (count >= 1) Expect_Point(x1, k.x1[0], k.x1[1], k.what);
        if (count == 2) Expect_Point(x2, k.x2[0], k.x2[1], k.what);
        int counted = -1;
        Count_Line_Circle(2, k.p, k.q, k.c, k.r, counted);
        EXPECT_EQ(counted, k.count) << k.what;
    }
}

TEST(Circle_Crossing, SegmentKeepsOnlyCrossingsOnIt) {
    struct Case {
        const char* what;
        double p[2], q[2];
        int count;
        double x1[2], x2[2];
    };
    // The line runs along x = 0, so its crossings are (0, 2) and then (0, -2). From (0, 0) to (0,
    // -3) the first one drops out and the second takes its place with a count of 1. An end 1e-13
    // short of the circle still counts, one 0.1 short does not.
    const Case cases[] = {
        {"both crossings on the segment", {0, 3}, {0, -3}, 2, {0, 2}, {0, -2}},
        {"first crossing beyond p: the second moves into x1", {0, 0}, {0, -3}, 1, {0, -2}, {0, 0}},
        {"only the first crossing", {0, 0}, {0, 3}, 1, {0, 2}, {0, 0}},
        {"ends short of the circle by less than the tolerance", {0, 0}, {0, 2 - 1e-13}, 1, {0, 2}, {0, 0}},
        {"ends short of the circle", {0, 0}, {0, 1.9}, 0, {0, 0}, {0, 0}},
        {"segment of the line outside the circle", {0, 5}, {0, 3}, 0, {0, 0}, {0, 0}},
    };
    const double r = 2;
    for (const Case& k : cases) {
        double x1[2] = {99, 99}, x2[2] = {99, 99};
        int count = -1;
        Int_Segment_Circle(2, k.p, k.q, kOrigin, r, x1, x2, count);
        ASSERT_EQ(count, k.count) << k.what;
        if (count >= 1) Expect_Point(x1, k.x1[0], k.x1[1], k.what);
        if (count == 2) Expect_Point(x2, k.x2[0], k.x2[1], k.what);
        int counted = -1;
        Count_Segment_Circle(2, k.p, k.q, kOrigin, r, counted);
        EXPECT_EQ(counted, k.count) << k.what;
    }
}

// Parameters come back with the larger one first, also when the direction is reversed. From x = 5
// going left, the crossing at x = -2 gives 7 and the one at x = 2 gives 3, so the crossing met
// first is in t2.
TEST(Circle_Crossing, ParametersAlongADirectionLargerFirst) {
    const double v[2] = {1, 0};
    double t1 = 0, t2 = 0;
    int count = -1;
    Param_Line_Circle(2, kOrigin, v, kOrigin, 2, t1, t2, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(t1, 2, kNear);
    EXPECT_NEAR(t2, -2, kNear);

    const double back[2] = {-1, 0}, p[2] = {5, 0};
    Param_Line_Circle(2, p, back, kOrigin, 2, t1, t2, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(t1, 7, kNear);
    EXPECT_NEAR(t2, 3, kNear);

    // A longer direction scales the parameters by its length squared: t = (x - p).v.
    const double v3[2] = {0, 3}, below[2] = {0, -5};
    // The crossings at y = 2 and y = -2 lie 7 and 3 above the start, and times the length 3 of the
    // direction this gives 21 and 9. To get back to a point, divide by the squared length: -5 + 21
    // * 3 / 9 = 2.
    Param_Line_Circle(2, below, v3, kOrigin, 2, t1, t2, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(t1, 21, kNear);
    EXPECT_NEAR(t2, 9, kNear);

    int counted = -1;
    Count_Line_Dir_Circle(2, below, v3, kOrigin, 2, counted);
    EXPECT_EQ(counted, 2);

    // Tangent: one crossing, t2 keeps the caller's value.
    const double top[2] = {-3, 2};
    t1 = 0, t2 = 42;
    Param_Line_Circle(2, top, v, kOrigin, 2, t1, t2, count);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(t1, 3, kNear);
    EXPECT_EQ(t2, 42);
}

// An arc runs counter-clockwise from a1 to a2, in radians, and its end points belong to it.
TEST(Circle_Crossing, LineAgainstArc) {
    const double pi = PI_R8;
    struct Case {
        const char* what;
        double p[2], q[2], a1, a2;
        int count;
        double x1[2], x2[2];
    };
    const double s2 = kS2;
    // From pi / 2 to 0 the arc goes the long way through pi, so it keeps the crossing at 5 pi / 4
    // and drops the one at pi / 4. From 3 pi / 2 to pi / 2 it passes angle zero and keeps (2, 0).
    // Ends that coincide after a full turn let every crossing through, whereas nearly equal angles
    // shrink the arc to a point.
    const Case cases[] = {
        {"quarter arc keeps the crossing on it", {-3, -3}, {3, 3}, 0, pi / 2, 1, {s2, s2}, {0, 0}},
        {"quarter arc: the surviving second crossing moves into x1",
         {3, 3},
         {-3, -3},
         pi,
         3 * pi / 2,
         1,
         {-s2, -s2},
         {0, 0}},
        {"three-quarter arc with an end point crossed", {0, -3}, {0, 3}, 0, 3 * pi / 2, 2, {0, 2}, {0, -2}},
        {"arc from a larger to a smaller angle", {-3, -3}, {3, 3}, pi / 2, 0, 1, {-s2, -s2}, {0, 0}},
        {"arc through angle zero", {-3, 0}, {3, 0}, 3 * pi / 2, pi / 2, 1, {2, 0}, {0, 0}},
        {"arc missing both crossings", {-3, 0}, {3, 0}, pi / 4, 3 * pi / 4, 0, {0, 0}, {0, 0}},
        {"tangent on the arc", {-3, 2}, {3, 2}, 0, pi, 1, {0, 2}, {0, 0}},
        {"tangent off the arc", {-3, 2}, {3, 2}, pi, 2 * pi - 0.1, 0, {0, 0}, {0, 0}},
        {"a2 = a1 + 2 pi is the full circle", {-3, 0}, {3, 0}, 1, 1 + 2 * pi, 2, {-2, 0}, {2, 0}},
        {"a2 = a1 - 2 pi: ends coincide, every crossing passes",
         {-3, 0},
         {3, 0},
         1,
         1 - 2 * pi,
         2,
         {-2, 0},
         {2, 0}},
        {"arc shrunk to a point on the line", {-3, 2}, {3, 2}, pi / 2, pi / 2 + 1e-14, 1, {0, 2}, {0, 0}},
        {"arc shrunk to a point off the line", {-3, 1}, {3, 1}, pi / 2, pi / 2, 0, {0, 0}, {0, 0}},
    };
    for (const Case& k : cases) {
        double x1[2] = {99, 99}, x2[2] = {99, 99};
        int count = -1;
        Int_Line_Arc(2, k.p, k.q, kOrigin, 2, k.a1, k.a2, x1, x2, count);
        ASSERT_EQ(count, k.count) << k.what;
        if (count >= 1) Expect_Point(x1, k.x1[0], k.x1[1], k.what);
        if (count == 2) Expect_Point(x2, k.x2[0], k.x2[1], k.what);
        int counted = -1;
        Count_Line_Arc(2, k.p, k.q, kOrigin, 2, k.a1, k.a2, counted);
        EXPECT_EQ(counted, k.count) << k.what;
    }
}

TEST(Circle_Crossing, SegmentAgainstArc) {
    const double pi = PI_R8;
    // Upper half arc; the vertical segment from below the centre up to beyond the top.
    const double p[2] = {1, -1}, q[2] = {1, 5};
    double x1[2] = {99, 99}, x2[2] = {99, 99};
    int count = -1;
    Int_Segment_Arc(2, p, q, kOrigin, 2, 0, pi, x1, x2, count);
    EXPECT_EQ(count, 1);
    Expect_Point(x1, 1, std::sqrt(3.0), "upper crossing");
    // The lower half arc: the crossing (1, -sqrt 3) lies beyond p.
    Int_Segment_Arc(2, p, q, kOrigin, 2, pi, 2 * pi, x1, x2, count);
    EXPECT_EQ(count, 0);
    // Both on the full circle: the arc test lets both through, the segment only the upper one.
    int counted = -1;
    Count_Segment_Arc(2, p, q, kOrigin, 2, 0, 2 * pi, counted);
    EXPECT_EQ(counted, 1);
    // Starting at y = -5 puts the lower crossing on the segment as well, which raises the count
    // from 1 to 2.
    const double low[2] = {1, -5};
    Count_Segment_Arc(2, low, q, kOrigin, 2, 0, 2 * pi, counted);
    EXPECT_EQ(counted, 2);
}

TEST(Circle_Crossing, ParametersAgainstArc) {
    const double pi = PI_R8;
    const double v[2] = {1, 0};
    // From the centre: the crossing at -2 is off the quarter arc, the one at +2 is its end point.
    double t1 = 0, t2 = 42;
    int count = -1;
    // The crossing at angle 0 is the arc's own start and counts. With one survivor t2 must keep
    // the caller's 42.
    Param_Line_Arc(2, kOrigin, v, kOrigin, 2, 0, pi / 2, t1, t2, count);
    EXPECT_EQ(count, 1);
    EXPECT_NEAR(t1, 2, kNear);
    EXPECT_EQ(t2, 42);

    // A profile arc crossed twice by a ray cast along +x from the left.
    const double p[2] = {-5, 1}, c[2] = {0, 0};
    // At height 1 the crossings are at x = 1.73 and x = -1.73, angles of 30 and 150 degrees, both
    // on the upper half. The later one comes first in t1.
    Param_Line_Arc(2, p, v, c, 2, 0, pi, t1, t2, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(t1, 5 + std::sqrt(3.0), kNear);
    EXPECT_NEAR(t2, 5 - std::sqrt(3.0), kNear);
    int counted = -1;
    Count_Line_Dir_Arc(2, p, v, c, 2, 0, pi, counted);
    EXPECT_EQ(counted, 2);
    Count_Line_Dir_Arc(2, p, v, c, 2, pi, 2 * pi - 0.01, counted);
    EXPECT_EQ(counted, 0);
}

TEST(Circle_Crossing, OtherDimensionsCountNothing) {
    const double p[3] = {-3, 0, 0}, q[3] = {3, 0, 0}, c[3] = {0, 0, 0};
    double x1[3] = {7, 7, 7}, x2[3] = {7, 7, 7};
    // These dimensions must give a count of 0 and leave the points alone, which the 7 in x1
    // confirms after the loop.
    for (int n : {1, 0, 4}) {
        int count = -1;
        Int_Line_Circle(n, p, q, c, 2, x1, x2, count);
        EXPECT_EQ(count, 0);
        Count_Line_Arc(n, p, q, c, 2, 0, 1, count);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(x1[0], 7);
    // n = 3 works in the x-y plane.
    int count = -1;
    Int_Line_Circle(3, p, q, c, 2, x1, x2, count);
    EXPECT_EQ(count, 2);
    Expect_Point(x1, -2, 0, "n = 3");
}

// The status tells four situations apart: 0 for a miss, 1 for touching, 2 for passing through, and
// 3 for a line that runs inside parallel to the axis. The cylinder has no end caps, so in the last
// case the interval is unbounded.
TEST(Circle_Crossing, LineAgainstCylinder) {
    const double c[3] = {0, 0, 0}, axis[3] = {0, 0, 1};
    double tin = 1, tout = 1;
    int status = -1;

    const double p[3] = {-5, 0, 0}, v[3] = {1, 0, 0};
    // Starting at x = -5, the line enters at x = -1 and leaves at x = 1, hence 4 and 6.
    Int_Line_Cylinder(3, p, v, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 2);
    EXPECT_NEAR(tin, 4, kNear);
    EXPECT_NEAR(tout, 6, kNear);

    // Parallel to the axis, inside and outside.
    const double inside[3] = {0.5, 0, 7}, outside[3] = {2, 0, 7};
    Int_Line_Cylinder(3, inside, axis, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(tin, -HUGE_R8);
    EXPECT_EQ(tout, HUGE_R8);
    // The parallel line outside gets the same huge interval as the one inside, and only the status
    // marks it as a miss. The interval must not be read without the status.
    Int_Line_Cylinder(3, outside, axis, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tin, -HUGE_R8);
    EXPECT_EQ(tout, HUGE_R8);

    // Touching the mantle.
    const double grazing[3] = {-5, 1, 3};
    // The line keeps y = 1, equal to the radius, and touches at x = 0 after 5 units. Both
    // parameters must be the same value, hence the exact comparison.
    Int_Line_Cylinder(3, grazing, v, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(tin, 5, kNear);
    EXPECT_EQ(tin, tout);

    // Passing by.
    const double by[3] = {-5, 1.5, 3};
    // Here a miss sets both parameters to 0, replacing the 5 left by the call before, unlike the
    // miss parallel to the axis.
    Int_Line_Cylinder(3, by, v, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tin, 0);
    EXPECT_EQ(tout, 0);

    // A slanted line against a slanted cylinder: both parameters give points on the mantle, in the
    // order of travel.
    const double c2[3] = {1, 2, 3};
    double ax[3] = {1, 1, 1};
    int ok;
    // Normalised in place, because the distance check below takes the dot product with the axis as
    // a length along it.
    Vec_Unit_R8(ax, ax, ok, 3);
    const double p2[3] = {-4, 3, 0}, v2[3] = {2, -0.5, 0.7};
    Int_Line_Cylinder(3, p2, v2, c2, ax, 1.5, tin, tout, status);
    ASSERT_EQ(status, 2);
    EXPECT_LT(tin, tout);
    for (double t : {tin, tout}) {
        double x[3], w[3], along, d2;
        // Here t multiplies v2 directly, although v2 is not a unit vector. This differs from the
        // circle calls, whose parameters carry the squared length.
        Vec_Combine_R8(p2, 1.0, v2, t, x, 3);
        Vec_Sub_R8(x, c2, w, 3);
        Vec_Dot_R8(w, ax, along, 3);
        Vec_Norm2_R8(w, d2, 3);
        // Taking the squared part along the axis from the squared length of w leaves the squared
        // distance from the axis, which must match the radius 1.5.
        EXPECT_NEAR(std::sqrt(d2 - along * along), 1.5, 1e-9);
    }

    Int_Line_Cylinder(2, p, v, c, axis, 1, tin, tout, status);
    EXPECT_EQ(status, 0);
}
