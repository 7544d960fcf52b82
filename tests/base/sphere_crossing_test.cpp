/*
 * Checks how points, lines and segments meet a sphere, here with radius 2 around the origin. The
 * Int_ calls give the number of crossings and where they are, the Count_ calls the number alone,
 * and both must agree. Mode 1 treats the sphere as a hollow surface and mode 2 as a solid ball.
 * Outputs are filled beforehand with values such as 9 or 7 that are no valid answer, so the tests
 * can tell a written result from an untouched one.
 */
#include "base/sphere_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

namespace {

constexpr double sphere_crossing_tol = EPS_R8;
const double SPHERE_CROSSING_O[3] = {0, 0, 0};

// Compares with an absolute tolerance of 1e-12 and prints the case name on failure. Passing 9, 9,
// 9 checks that a point was left untouched.
void Sphere_Crossing_Expect_Point(const double* x, double a, double b, double c, const char* what) {
    EXPECT_NEAR(x[0], a, 1e-12) << what;
    EXPECT_NEAR(x[1], b, 1e-12) << what;
    EXPECT_NEAR(x[2], c, 1e-12) << what;
}

TEST(Sphere_Crossing, PointAgainstSphere) {
    struct Case {
        double p[3];
        int mode, ok;
    } cases[] = {
        {{2, 0, 0}, 1, 1},     // on the surface
        {{0, 1.2, 1.6}, 1, 1}, // on the surface
        {{1, 0, 0}, 1, 0},     // inside: not on the hollow sphere
        {{3, 0, 0}, 1, 0},     // outside
        {{1, 0, 0}, 2, 1},     // in the ball
        {{2, 0, 0}, 2, 1},     // on its surface
        {{2.001, 0, 0}, 2, 0}, // outside the ball
        {{9, 9, 9}, 0, 1},     // modes other than 1 and 2 answer yes
        {{9, 9, 9}, 3, 1},
    };
    for (const Case& c : cases) {
        // The answer is 0 or 1, so a call that left ok alone would fail with 7.
        int ok = 7;
        Test_Point_Sphere(3, c.p, SPHERE_CROSSING_O, 2, c.mode, ok);
        EXPECT_EQ(ok, c.ok) << c.p[0] << " mode " << c.mode;
    }
}

TEST(Sphere_Crossing, LineAgainstSphere) {
    double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
    int count = 7;
    // Through the centre: x1 is the crossing farther along p -> q.
    const double p[3] = {-5, 0, 0}, q[3] = {5, 0, 0};
    Int_Line_Sphere(3, p, q, SPHERE_CROSSING_O, 2, x1, x2, 0, count);
    EXPECT_EQ(count, 2);
    Sphere_Crossing_Expect_Point(x1, 2, 0, 0, "through the centre");
    Sphere_Crossing_Expect_Point(x2, -2, 0, 0, "through the centre");
    // Swapping the two points turns the direction round, so the farther crossing, which goes to
    // x1, is now at -2.
    Int_Line_Sphere(3, q, p, SPHERE_CROSSING_O, 2, x1, x2, 0, count);
    Sphere_Crossing_Expect_Point(x1, -2, 0, 0, "reversed");

    // Tangent: one crossing, x1 = x2.
    const double tp[3] = {-5, 2, 0}, tq[3] = {5, 2, 0};
    // The line passes at distance 2, exactly the radius. Both points are written although the
    // count is 1, whereas the segment form leaves its second point alone for a tangent.
    Int_Line_Sphere(3, tp, tq, SPHERE_CROSSING_O, 2, x1, x2, 0, count);
    EXPECT_EQ(count, 1);
    Sphere_Crossing_Expect_Point(x1, 0, 2, 0, "tangent");
    Sphere_Crossing_Expect_Point(x2, 0, 2, 0, "tangent");

    // Passing by: nothing written.
    const double mp[3] = {-5, 3, 0}, mq[3] = {5, 3, 0};
    // Fresh arrays are needed because x1 and x2 still hold the tangent point, which would hide
    // whether a miss writes anything.
    double y1[3] = {9, 9, 9}, y2[3] = {9, 9, 9};
    Int_Line_Sphere(3, mp, mq, SPHERE_CROSSING_O, 2, y1, y2, 0, count);
    EXPECT_EQ(count, 0);
    Sphere_Crossing_Expect_Point(y1, 9, 9, 9, "passing by");
    Count_Line_Sphere(3, tp, tq, SPHERE_CROSSING_O, 2, 0, count);
    EXPECT_EQ(count, 1);

    // Two coincident points: the line runs towards the centre, along the last axis from the centre.
    const double far[3] = {5, 0, 0};
    // From (5, 0, 0) the direction towards the centre is (-1, 0, 0), so the farther crossing x1 is
    // at -2 and x2 is at 2.
    Int_Line_Sphere(3, far, far, SPHERE_CROSSING_O, 2, x1, x2, 0, count);
    EXPECT_EQ(count, 2);
    Sphere_Crossing_Expect_Point(x1, -2, 0, 0, "towards the centre");
    Sphere_Crossing_Expect_Point(x2, 2, 0, 0, "towards the centre");
    Int_Line_Sphere(3, SPHERE_CROSSING_O, SPHERE_CROSSING_O, SPHERE_CROSSING_O, 2, x1, x2, 0, count);
    EXPECT_EQ(count, 2);
    Sphere_Crossing_Expect_Point(x1, 0, 0, 2, "at the centre");
    Sphere_Crossing_Expect_Point(x2, 0, 0, -2, "at the centre");
}

TEST(Sphere_Crossing, LineWithDirection) {
    const double u[3] = {1, 0, 0};
    double t1 = 9, t2 = 9;
    int count = 7;
    // The results are distances along u from the given point, the larger one first: from the
    // centre 2 and -2.
    Int_Line_Dir_Sphere(3, SPHERE_CROSSING_O, u, SPHERE_CROSSING_O, 2, t1, t2, count);
    EXPECT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(t1, 2);
    EXPECT_DOUBLE_EQ(t2, -2);
    const double off[3] = {0, 2.5, 0};
    Int_Line_Dir_Sphere(3, off, u, SPHERE_CROSSING_O, 2, t1, t2, count);
    EXPECT_EQ(count, 0);
    // Unlike the points of the two-point form, both distances are set to 0 on a miss. Since 0
    // could also be a real crossing, a caller has to look at the count.
    EXPECT_EQ(t1, 0);
    EXPECT_EQ(t2, 0);
    Count_Line_Dir_Sphere(3, SPHERE_CROSSING_O, u, SPHERE_CROSSING_O, 2, count);
    EXPECT_EQ(count, 2);
}

TEST(Sphere_Crossing, SegmentAgainstHollowAndSolidSphere) {
    struct Case {
        const char* what;
        double p[3], q[3];
        // The two counts differ when a segment lies wholly inside: from (-1, 0, 0) to (1, 0, 0) it
        // never meets the surface, giving 0 for hollow, but it shares points with the ball, giving
        // 1 for solid.
        int hollow, solid;
        double x1[3], x2[3]; // the hollow crossings; the solid form writes the same unless p is inside
    } cases[] = {
        {"through", {-5, 0, 0}, {5, 0, 0}, 2, 2, {2, 0, 0}, {-2, 0, 0}},
        {"ending inside", {-5, 0, 0}, {0, 0, 0}, 1, 1, {-2, 0, 0}, {9, 9, 9}},
        {"ending on the surface", {-5, 0, 0}, {-2, 0, 0}, 1, 1, {-2, 0, 0}, {9, 9, 9}},
        {"stopping short", {-5, 0, 0}, {-2.5, 0, 0}, 0, 0, {9, 9, 9}, {9, 9, 9}},
        {"starting inside", {0, 0, 0}, {5, 0, 0}, 1, 1, {2, 0, 0}, {9, 9, 9}},
        {"inside", {-1, 0, 0}, {1, 0, 0}, 0, 1, {9, 9, 9}, {9, 9, 9}},
        {"tangent", {-5, 2, 0}, {5, 2, 0}, 1, 1, {0, 2, 0}, {9, 9, 9}},
        {"passing by", {-5, 3, 0}, {5, 3, 0}, 0, 0, {9, 9, 9}, {9, 9, 9}},
        {"far away", {10, 10, 10}, {11, 12, 13}, 0, 0, {9, 9, 9}, {9, 9, 9}},
        {"a point on the surface",
         {0, 2 + 0.1 * sphere_crossing_tol, 0},
         {0, 2 + 0.1 * sphere_crossing_tol, 0},
         1,
         1,
         {0, 2, 0},
         {9, 9, 9}},
        {"a point at the centre", {0, 0, 0}, {0, 0, 0}, 0, 1, {9, 9, 9}, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        // Set up anew for each case, as a single crossing fills x1 only and x2 must still show 9.
        double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
        int count = 7;
        Int_Segment_Sphere(3, c.p, c.q, SPHERE_CROSSING_O, 2, x1, x2, 1, count);
        EXPECT_EQ(count, c.hollow) << c.what;
        Sphere_Crossing_Expect_Point(x1, c.x1[0], c.x1[1], c.x1[2], c.what);
        Sphere_Crossing_Expect_Point(x2, c.x2[0], c.x2[1], c.x2[2], c.what);
        Count_Segment_Sphere(3, c.p, c.q, SPHERE_CROSSING_O, 2, 1, count);
        EXPECT_EQ(count, c.hollow) << c.what;

        double y1[3] = {9, 9, 9}, y2[3] = {9, 9, 9};
        Int_Segment_Sphere(3, c.p, c.q, SPHERE_CROSSING_O, 2, y1, y2, 2, count);
        EXPECT_EQ(count, c.solid) << c.what << " (solid)";
        // d2 is the squared length of p, which is also its squared distance from the centre
        // because that is the origin; hence the comparison with 4. A start at -5 gives 25 - 4 = 21
        // and expects points, one at -1 gives -3 and expects none. The start at 2 + 0.1 * tol
        // exceeds 4 by about 0.4 * tol and so counts as on the ball.
        double d2;
        Vec_Norm2_R8(c.p, d2, 3);
        if (d2 - 4 < sphere_crossing_tol) { // starting inside the ball or on it: counted without points
            Sphere_Crossing_Expect_Point(y1, 9, 9, 9, c.what);
        } else {
            Sphere_Crossing_Expect_Point(y1, c.x1[0], c.x1[1], c.x1[2], c.what);
            Sphere_Crossing_Expect_Point(y2, c.x2[0], c.x2[1], c.x2[2], c.what);
        }
        Count_Segment_Sphere(3, c.p, c.q, SPHERE_CROSSING_O, 2, 2, count);
        EXPECT_EQ(count, c.solid) << c.what << " (solid)";

        // An unknown mode counts nothing for a segment, while the point test answers yes for one.
        Count_Segment_Sphere(3, c.p, c.q, SPHERE_CROSSING_O, 2, 3, count);
        EXPECT_EQ(count, 0) << c.what << " (unknown mode)";
    }
}

} // namespace
