/*
 * Checks the routines that cross a line, segment, ray, triangle or second plane with a plane given
 * by a normal and an offset. The line, segment, ray and triangle tables run each case through a
 * computing routine and through a partner that returns only the code, and both must give the
 * listed code. Outputs start at values that no crossing in the tables has, such as 9 for a
 * coordinate, so a result that was written can be told from one left alone.
 */
#include "base/plane_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

namespace {

// The near misses in the tables are multiples of this, so they stay on the intended side of the
// tolerance if its value changes.
constexpr double plane_crossing_tol = EPS_R8;

// The plane z = 1, written with a normal of length 2: 2z - 2 = 0.
const double N[3] = {0, 0, 2};
const double D = -2;

TEST(Plane_Crossing, LineAndSegment) {
    struct Case {
        const char* what;
        double p[3], q[3];
        // line is the code when p and q define an endless line, segment the code when the crossing
        // must also fall between them. From height 0 to 0.5 the line reaches z = 1 at twice the
        // length of p-q, so the codes are 1 and 0.
        int line, segment;
        double x[3];
    } cases[] = {
        {"through", {1, 1, 0}, {1, 3, 2}, 1, 1, {1, 2, 1}},
        {"ending on it", {1, 1, 0}, {1, 1, 1}, 1, 1, {1, 1, 1}},
        {"starting on it", {1, 1, 1}, {3, 1, 4}, 1, 1, {1, 1, 1}},
        {"ending short by 0.2 tol", {1, 1, 0}, {1, 1, 1 - 0.2 * plane_crossing_tol}, 1, 1, {1, 1, 1}},
        {"stopping short", {1, 1, 0}, {1, 1, 0.5}, 1, 0, {1, 1, 1}},
        {"starting beyond", {1, 1, 2}, {1, 1, 3}, 1, 0, {1, 1, 1}},
        {"lying in it", {0, 0, 1}, {5, 2, 1}, 0, 0, {}}, // parallel: no crossing, even in the plane
        {"parallel", {0, 0, 2}, {5, 2, 2}, 0, 0, {}},
        // Two points closer than plane_crossing_tol stand for their midpoint, compared by its plane value.
        {"point on it",
         {1, 1, 1 + 0.1 * plane_crossing_tol},
         {1, 1, 1 + 0.1 * plane_crossing_tol},
         1,
         1,
         {1, 1, 1}},
        {"point just off",
         {1, 1, 1 + 0.7 * plane_crossing_tol},
         {1, 1, 1 + 0.7 * plane_crossing_tol},
         0,
         0,
         {}}, // plane value 1.4 plane_crossing_tol
    };
    for (const Case& c : cases) {
        double x[3] = {9, 9, 9};
        // 7 is neither of the two codes, so a routine that does not set ok fails the comparison.
        int ok = 7;
        Int_Line_Plane(3, c.p, c.q, N, D, x, ok);
        EXPECT_EQ(ok, c.line) << c.what;
        // Without a crossing x must keep its 9s: the routine may write the point only when it
        // returns 1.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], ok == 1 ? c.x[i] : 9, 1e-12) << c.what;
        Test_Line_Plane(3, c.p, c.q, N, D, ok);
        EXPECT_EQ(ok, c.line) << c.what;
        double y[3] = {9, 9, 9};
        Int_Segment_Plane(3, c.p, c.q, N, D, y, ok);
        EXPECT_EQ(ok, c.segment) << c.what;
        // A segment can miss where its line hits; y must then stay 9 although c.x holds the line's
        // crossing.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], ok == 1 ? c.x[i] : 9, 1e-12) << c.what;
        Test_Segment_Plane(3, c.p, c.q, N, D, ok);
        EXPECT_EQ(ok, c.segment) << c.what;
    }
}

TEST(Plane_Crossing, Ray) {
    const double o[3] = {0, 0, 3};
    struct Case {
        const char* what;
        double u[3];
        // ray = 1 accepts only a crossing ahead of o, ray = 0 one anywhere on the line. t counts
        // lengths of u: from height 3 down to 1, u = (0, 0, -1) gives 2 and (0, 0, -4) gives 0.5.
        int ray, ok;
        double t;
    } cases[] = {
        {"ahead", {0, 0, -1}, 1, 1, 2},        {"u not normalised", {0, 0, -4}, 1, 1, 0.5},
        {"behind, ray", {0, 0, 1}, 1, 0, -2}, // t is returned all the same
        {"behind, line", {0, 0, 1}, 0, 1, -2}, {"parallel", {1, 0, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double t = 99;
        int ok = 7;
        Int_Ray_Plane(3, o, c.u, N, D, t, c.ray, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        // t is compared when ok is 0 as well: it must be overwritten with the negative value
        // behind the start and with 0 for a parallel direction.
        EXPECT_DOUBLE_EQ(t, c.t) << c.what;
        Test_Ray_Plane(3, o, c.u, N, D, c.ray, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

TEST(Plane_Crossing, TriangleAgainstPlane) {
    // Vertices given by their heights; the plane z = 1 cuts at x = y = ... as listed.
    struct Case {
        const char* what;
        double a[3], b[3], c[3];
        // 0 means no contact, 1 a touch at one vertex, 2 a cut along a segment and 3 a triangle
        // lying in the plane within the tolerance.
        int code;
        double x1[3], x2[3];
    } cases[] = {
        {"above", {0, 0, 2}, {1, 0, 3}, {0, 1, 2}, 0, {9, 9, 9}, {9, 9, 9}},
        {"below", {0, 0, 0}, {1, 0, 0}, {0, 1, 0.5}, 0, {9, 9, 9}, {9, 9, 9}},
        {"in it", {0, 0, 1}, {1, 0, 1 + 0.2 * plane_crossing_tol}, {0, 1, 1}, 3, {9, 9, 9}, {9, 9, 9}},
        {"odd c", {0, 0, 0}, {2, 0, 0}, {0, 2, 2}, 2, {0, 1, 1}, {1, 1, 1}},
        {"odd a", {0, 0, 2}, {2, 0, 0}, {0, 2, 0}, 2, {1, 0, 1}, {0, 1, 1}},
        {"odd b", {0, 0, 0}, {2, 0, 2}, {0, 2, 0}, 2, {1, 0, 1}, {1, 1, 1}},
        {"touching at b", {0, 0, 0}, {2, 0, 1}, {0, 2, 0}, 1, {2, 0, 1}, {2, 0, 1}},
        {"through a", {0, 0, 1}, {2, 0, 0}, {0, 2, 2}, 2, {0, 0, 1}, {1, 1, 1}},
        {"through c", {0, 0, 0}, {2, 0, 2}, {0, 2, 1}, 2, {0, 2, 1}, {1, 0, 1}},
        {"edge a-b in it", {0, 0, 1}, {2, 0, 1}, {0, 2, 5}, 2, {0, 0, 1}, {2, 0, 1}},
        {"edge b-c in it", {0, 0, 5}, {2, 0, 1}, {0, 2, 1}, 2, {2, 0, 1}, {0, 2, 1}},
        {"edge c-a in it", {0, 0, 1}, {2, 0, 0}, {0, 2, 1}, 2, {0, 2, 1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
        int code = 7;
        // The order of x1 and x2 is checked too. With one vertex on the plane and the others on
        // opposite sides, that vertex comes first and the crossing on the opposite edge second.
        Int_Triangle_Plane(3, N, D, c.a, c.b, c.c, x1, x2, code);
        EXPECT_EQ(code, c.code) << c.what;
        for (int i = 0; i < 3; ++i) {
            // No condition on the code is needed: for codes 0 and 3 the table lists the starting
            // 9s, and for code 1 it lists the vertex twice.
            EXPECT_NEAR(x1[i], c.x1[i], 1e-12) << c.what;
            EXPECT_NEAR(x2[i], c.x2[i], 1e-12) << c.what;
        }
        Triangle_Plane_Class(3, N, D, c.a, c.b, c.c, code);
        EXPECT_EQ(code, c.code) << c.what;
    }
}

// A long triangle lying almost in the plane, its vertices a little more than the tolerance off it:
// its edges look parallel to the plane, yet the plane cuts them, and the cut must be computed.
TEST(Plane_Crossing, TriangleNearlyInThePlaneIsCutAtTheRightPoints) {
    const double n1[3] = {0, 0, 1};
    // Along a-b the height falls from 2e-12 to -2e-12 over a length of 100, so the zero lies at
    // 2e-12 / 4e-12 = 0.5 of the edge, which is x = 50.
    const double a[3] = {0, 0, 2e-12}, b[3] = {100, 0, -2e-12}, c[3] = {0, 100, 2e-12};
    double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
    int code;
    Int_Triangle_Plane(3, n1, 0, a, b, c, x1, x2, code);
    EXPECT_EQ(code, 2);
    EXPECT_NEAR(x1[0], 50, 1e-9); // on a-b
    EXPECT_NEAR(x1[1], 0, 1e-9);
    EXPECT_NEAR(x2[0], 50, 1e-9); // on c-b
    EXPECT_NEAR(x2[1], 50, 1e-9);
    EXPECT_NEAR(x1[2], 0, 1e-12);
    EXPECT_NEAR(x2[2], 0, 1e-12);
}

TEST(Plane_Crossing, TwoPlanes) {
    const double z[3] = {0, 0, 1}, z2[3] = {0, 0, 2}, zm[3] = {0, 0, -1}, x[3] = {1, 0, 0};
    struct Case {
        const char* what;
        const double* n1;
        double d1;
        const double* n2;
        double d2;
        // 0 stands for parallel planes apart, 2 for planes that meet in a line and 3 for the same
        // plane. Offsets compare only after allowing for the length and direction of the normals:
        // z + 1 = 0 and 2z + 2 = 0 are one plane.
        int code;
    } cases[] = {
        {"meeting", z, -1, x, -2, 2},
        {"same plane", z, 1, z, 1, 3},
        {"within tol", z, 1, z, 1 + 0.5 * plane_crossing_tol, 3},
        {"parallel apart", z, 1, z, 2, 0},
        {"opposite normals", z, 1, zm, -1, 3},
        {"opposite normals, apart", z, 1, zm, 1, 0},
        {"scaled normal", z, 1, z2, 2, 3},
        {"scaled normal, equal offsets", z, 1, z2, 1, 0}, // z = -1 and z = -0.5
    };
    for (const Case& c : cases) {
        int code = 7;
        Plane_Plane_Class(3, c.n1, c.d1, c.n2, c.d2, code);
        EXPECT_EQ(code, c.code) << c.what;
    }

    // The common line of 2x + 2 = 0 and y + z - 4 = 0: both points lie on both planes.
    const double n1[3] = {2, 0, 0}, n2[3] = {0, 1, 1};
    double p[3] = {9, 9, 9}, q[3] = {9, 9, 9};
    int code;
    // These planes are x = -1 and y + z = 4, so the line runs along (0, -1, 1).
    Int_Plane_Plane(3, n1, 2, n2, -4, p, q, code);
    ASSERT_EQ(code, 2);
    for (const double* pt : {p, q}) {
        double v1, v2;
        Vec_Dot_R8(n1, pt, v1, 3);
        Vec_Dot_R8(n2, pt, v2, 3);
        EXPECT_NEAR(v1 + 2, 0, 1e-12);
        EXPECT_NEAR(v2 - 4, 0, 1e-12);
    }
    // y changes along the line while x does not, so a difference in y is enough to tell the points
    // apart.
    EXPECT_GT(std::abs(q[1] - p[1]), 1); // two distinct points
    double r[3] = {9, 9, 9}, s[3] = {9, 9, 9};
    Int_Plane_Plane(3, z, 1, z, 2, r, s, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(r[0], 9); // no point for parallel planes
}

} // namespace
