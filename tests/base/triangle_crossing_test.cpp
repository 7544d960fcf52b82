/*
 * Runs lines, segments and points against a single triangle, using tables of named cases that a
 * loop feeds to the functions under test. Outputs start at values that no expected answer has (ok
 * 7, t and coordinates 99), so a result that was never written shows up as a failure. Line cases
 * go through the computing form and the yes/no form; segment cases go through a shared helper that
 * also holds the boxed form to the unboxed one. Lines and segments are then repeated on a triangle
 * with collinear corners.
 */
#include "base/triangle_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

namespace {

// The cases build their offsets from this value, so they follow EPS_R8 if it changes. A point or
// line half a tolerance off must still count as a hit and one 2 or 3 tolerances off as a miss,
// while a direction only half a tolerance long is too short to define a line.
constexpr double triangle_crossing_tol = EPS_R8;

// The unit right triangle in the plane z = 0; its normal (b - a) x (c - a) is +z.
const double TRIANGLE_CROSSING_A[3] = {0, 0, 0}, TRIANGLE_CROSSING_B[3] = {1, 0, 0}, C[3] = {0, 1, 0};
// Three collinear vertices; the longest edge is a-c, from (0,0,0) to (2,0,0).
const double DA[3] = {0, 0, 0}, DB[3] = {1, 0, 0}, DC[3] = {2, 0, 0};

// The hit point is o + t * d, so t counts in lengths of d and may be negative. With cull 1 a line
// running along the normal (a back face hit) is rejected. Rows with ok 0 list t as 0.
struct Triangle_Crossing_Line_Case {
    const char* what;
    double o[3], d[3];
    int cull, ok;
    double t;
};

TEST(Triangle_Crossing, LineAgainstTriangle) {
    const Triangle_Crossing_Line_Case cases[] = {
        {"front face", {0.25, 0.25, 1}, {0, 0, -1}, 1, 1, 1},
        {"back face, both faces", {0.25, 0.25, -1}, {0, 0, 1}, 0, 1, 1},
        {"back face culled", {0.25, 0.25, -1}, {0, 0, 1}, 1, 0, 0},
        {"hit behind o", {0.25, 0.25, 1}, {0, 0, 1}, 0, 1, -1},
        {"t in units of d", {0.25, 0.25, 1}, {0, 0, -2}, 0, 1, 0.5},
        {"through a vertex", {1, 0, 1}, {0, 0, -1}, 0, 1, 1},
        {"along edge b-c", {0.5, 0.5, 1}, {0, 0, -1}, 0, 1, 1},
        {"outside within tol", {-0.5 * triangle_crossing_tol, 0.5, 1}, {0, 0, -1}, 0, 1, 1},
        {"outside by 2 tol", {-2 * triangle_crossing_tol, 0.5, 1}, {0, 0, -1}, 0, 0, 0},
        {"beyond the hypotenuse", {0.6, 0.6, 1}, {0, 0, -1}, 0, 0, 0},
        {"slanted", {0, 0, 2}, {0.2, 0.2, -1}, 0, 1, 2},
        {"parallel to the plane", {0.25, 0.25, 0}, {1, 0, 0}, 0, 0, 0},
        {"direction below tol", {0.25, 0.25, 1}, {0, 0, -0.5 * triangle_crossing_tol}, 0, 0, 0},
    };
    for (const Triangle_Crossing_Line_Case& c : cases) {
        double t = 99;
        int ok = 7;
        // Traced for "slanted": (0,0,2) + 2 * (0.2,0.2,-1) = (0.4,0.4,0), and 0.4 + 0.4 < 1 puts
        // it inside. "hit behind o" is accepted at t = -1 because a line has no start.
        Int_Line_Triangle(3, c.o, c.d, TRIANGLE_CROSSING_A, TRIANGLE_CROSSING_B, C, t, c.cull, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        // Checked on a miss too: t must then have been set from 99 to 0, not left alone.
        EXPECT_NEAR(t, c.t, 1e-12) << c.what;
        Test_Line_Triangle(3, c.o, c.d, TRIANGLE_CROSSING_A, TRIANGLE_CROSSING_B, C, c.cull, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

// TRIANGLE_CROSSING_A triangle with collinear vertices answers by its longest edge, and the line must meet
// it.
TEST(Triangle_Crossing, LineAgainstCollinearTriangle) {
    // The first row asks for culling and still expects a hit, since collinear corners give no
    // normal and so no back face. (1.5,-1,0) + 1 * (0,1,0) = (1.5,0,0) lies on the edge from 0 to
    // 2. A line running along the edge reports t = 0 here, its own origin.
    const Triangle_Crossing_Line_Case cases[] = {
        {"across the longest edge", {1.5, -1, 0}, {0, 1, 0}, 1, 1, 1},
        {"along it", {0.5, 0, 0}, {1, 0, 0}, 0, 1, 0},
        {"beyond its end", {2.5, -1, 0}, {0, 1, 0}, 0, 0, 0},
        {"passing it at a distance", {1.5, -1, 1}, {0, 1, 0}, 0, 0, 0},
        {"direction below tol", {1.5, 0, 0}, {0.5 * triangle_crossing_tol, 0, 0}, 0, 0, 0},
    };
    for (const Triangle_Crossing_Line_Case& c : cases) {
        double t = 99;
        int ok = 7;
        Int_Line_Triangle(3, c.o, c.d, DA, DB, DC, t, c.cull, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_NEAR(t, c.t, 1e-12) << c.what;
        // TRIANGLE_CROSSING_A repeated vertex degenerates the same way.
        Int_Line_Triangle(3, c.o, c.d, DA, DA, DC, t, c.cull, ok);
        // DA, DA, DC has the same longest edge as DA, DB, DC, so the expected ok carries over; t
        // is not compared for this call.
        EXPECT_EQ(ok, c.ok) << c.what << " (repeated vertex)";
    }
}

struct Triangle_Crossing_Seg_Case {
    const char* what;
    double p[3], q[3];
    int ok;
    double x[3];
};

// Puts one segment through the computing, yes/no and boxed functions, which must agree on ok. It
// takes the corners as arguments so that proper and collinear triangles share the same checks.
void Check_Segment(const double* a, const double* b, const double* c, const Triangle_Crossing_Seg_Case& k) {
    double x[3] = {99, 99, 99};
    int ok = 7;
    Int_Segment_Triangle_Unboxed(3, k.p, k.q, a, b, c, x, ok);
    EXPECT_EQ(ok, k.ok) << k.what;
    // On a miss the point must keep its 99s, unlike t in the line function, which is set to 0. The
    // x column of a miss row is therefore never read and can stay {}.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], ok == 1 ? k.x[i] : 99, 1e-12) << k.what;
    Test_Segment_Triangle_Unboxed(3, k.p, k.q, a, b, c, ok);
    EXPECT_EQ(ok, k.ok) << k.what;
    double y[3] = {99, 99, 99};
    Int_Segment_Triangle_Boxed(3, k.p, k.q, a, b, c, y, ok);
    EXPECT_EQ(ok, k.ok) << k.what << " (boxed)";
    // Exact equality is intended: the boxed form must return the very same numbers as the unboxed
    // one, and on a miss leave its output untouched as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(y[i], x[i]) << k.what << " (boxed)";
}

TEST(Triangle_Crossing, SegmentAgainstTriangle) {
    // Both end points belong to the segment, so merely starting or ending on the triangle is a
    // hit. The segment functions take no cull argument, and "from the back" expects a hit from
    // below.
    const Triangle_Crossing_Seg_Case cases[] = {
        {"through", {0.25, 0.25, 1}, {0.25, 0.25, -1}, 1, {0.25, 0.25, 0}},
        {"from the back", {0.25, 0.25, -1}, {0.25, 0.25, 3}, 1, {0.25, 0.25, 0}},
        {"ending on it", {0.25, 0.25, 1}, {0.25, 0.25, 0}, 1, {0.25, 0.25, 0}},
        {"starting on it", {0.25, 0.25, 0}, {0.25, 0.25, 1}, 1, {0.25, 0.25, 0}},
        {"stopping short", {0.25, 0.25, 1}, {0.25, 0.25, 0.5}, 0, {}},
        {"starting behind", {0.25, 0.25, -0.5}, {0.25, 0.25, -1}, 0, {}},
        {"stopping short by 2 tol", {0.25, 0.25, 1}, {0.25, 0.25, 2 * triangle_crossing_tol}, 0, {}},
        {"passing beside", {2, 2, 1}, {2, 2, -1}, 0, {}},
        {"far away", {5, 5, 5}, {6, 6, 6}, 0, {}},
        // TRIANGLE_CROSSING_A segment shorter than triangle_crossing_tol: p must lie within about
        // triangle_crossing_tol of the plane, inside the triangle.
        {"point on it",
         {0.25, 0.25, 0.5 * triangle_crossing_tol},
         {0.25, 0.25, 0.5 * triangle_crossing_tol},
         1,
         {0.25, 0.25, 0}},
        {"point just under it",
         {0.25, 0.25, -0.5 * triangle_crossing_tol},
         {0.25, 0.25, -0.5 * triangle_crossing_tol},
         1,
         {0.25, 0.25, 0}},
        {"point off the plane",
         {0.25, 0.25, 3 * triangle_crossing_tol},
         {0.25, 0.25, 3 * triangle_crossing_tol},
         0,
         {}},
        {"point outside", {0.75, 0.75, 0}, {0.75, 0.75, 0}, 0, {}},
    };
    for (const Triangle_Crossing_Seg_Case& k : cases)
        Check_Segment(TRIANGLE_CROSSING_A, TRIANGLE_CROSSING_B, C, k);
}

TEST(Triangle_Crossing, SegmentAgainstCollinearTriangle) {
    // The first segment runs inside the edge from x = 0.5 and leaves it at x = 2; of all the
    // shared points, its start p is the one reported.
    const Triangle_Crossing_Seg_Case cases[] = {
        {"along the longest edge", {0.5, 0, 0}, {3, 0, 0}, 1, {0.5, 0, 0}},
        {"across it", {1.5, -1, 0}, {1.5, 1, 0}, 1, {1.5, 0, 0}},
        {"passing it at a distance", {1.5, -1, 1}, {1.5, 1, 1}, 0, {}},
        {"stopping short", {1.5, -1, 0}, {1.5, -0.5, 0}, 0, {}},
    };
    for (const Triangle_Crossing_Seg_Case& k : cases) Check_Segment(DA, DB, DC, k);
}

TEST(Triangle_Crossing, PointInTriangleInThePlane) {
    struct Case {
        const char* what;
        double p[2];
        int ok;
    } cases[] = {
        {"inside", {0.25, 0.25}, 1},
        {"vertex", {1, 0}, 1},
        {"on an edge", {0.5, 0}, 1},
        {"on the hypotenuse", {0.5, 0.5}, 1},
        {"outside within tol", {0.5, -0.5 * triangle_crossing_tol}, 1},
        {"outside by 2 tol", {0.5, -2 * triangle_crossing_tol}, 0},
        {"beyond the hypotenuse", {0.6, 0.6}, 0},
        {"outside the box", {3, 3}, 0},
    };
    for (const Case& c : cases) {
        int ok = 7;
        // The dimension must be 2 because p holds just two numbers; the corners are the
        // three-component ones used elsewhere, with z = 0.
        Point_In_Triangle(2, c.p, TRIANGLE_CROSSING_A, TRIANGLE_CROSSING_B, C, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
    // TRIANGLE_CROSSING_A clockwise triangle contains no point, not even its centre.
    const double centre[2] = {1.0 / 3, 1.0 / 3};
    int ok = 7;
    // Swapping the last two corners makes the order clockwise. Callers in the plane must therefore
    // list corners counter-clockwise, a duty the space form does not impose.
    Point_In_Triangle(2, centre, TRIANGLE_CROSSING_A, C, TRIANGLE_CROSSING_B, ok);
    EXPECT_EQ(ok, 0);
}

TEST(Triangle_Crossing, PointInTriangleInSpace) {
    struct Case {
        const char* what;
        double p[3];
        int ok;
    } cases[] = {
        {"inside", {0.25, 0.25, 0}, 1},
        {"vertex", {0, 1, 0}, 1},
        {"above within tol", {0.25, 0.25, 0.5 * triangle_crossing_tol}, 1},
        {"above by 3 tol", {0.25, 0.25, 3 * triangle_crossing_tol}, 0},
        {"above", {0.25, 0.25, 1}, 0},
        {"outside in the plane", {0.75, 0.75, 0}, 0},
    };
    for (const Case& c : cases) {
        int ok = 7;
        Point_In_Triangle(3, c.p, TRIANGLE_CROSSING_A, TRIANGLE_CROSSING_B, C, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        // The swap flips the normal to -z, so a point above the plane is now on its negative side;
        // the distance test must treat both sides alike.
        Point_In_Triangle(3, c.p, TRIANGLE_CROSSING_A, C, TRIANGLE_CROSSING_B,
                          ok); // either orientation in space
        EXPECT_EQ(ok, c.ok) << c.what << " (reversed)";
    }
}

} // namespace
