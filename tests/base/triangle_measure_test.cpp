/*
 * Checks areas, centroids, normals, orientation, edge-length measures and circles of triangles
 * against values worked out by hand. Outputs are preset to impossible or recognisable numbers, so
 * the tests also show which ones a function writes for degenerate corners. The edge-length
 * functions receive three lengths and no points, which is why their table includes lengths that no
 * exact triangle could have. The status flags differ between the plane and space circle functions,
 * so each table spells out its own.
 */
#include "base/triangle_measure.h"

#include "base/vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance is absolute and applies to each component; passing 0.0 demands equality, which is
// used to show that a vector was not touched.
void Expect_Vec3(const double* got, double x, double y, double z, double tol = 1e-15) {
    EXPECT_NEAR(got[0], x, tol);
    EXPECT_NEAR(got[1], y, tol);
    EXPECT_NEAR(got[2], z, tol);
}

} // namespace

TEST(TriMeasure, AreasCentroidsAndMeans) {
    // The right angle is at p with legs 3 along x and 4 along z, so twice the area is 3 * 4 = 12.
    // The centroid is ((1+4+1)/3, 1, (1+1+5)/3) = (2, 1, 7/3).
    const double p[3] = {1, 1, 1}, q[3] = {4, 1, 1}, r[3] = {1, 1, 5};
    double a2 = 0, a = 0;
    Tri_Double_Area_3D(p, q, r, a2);
    Tri_Area_3D(p, q, r, a);
    EXPECT_DOUBLE_EQ(a2, 12.0);
    EXPECT_DOUBLE_EQ(a, 6.0);
    Tri_Double_Area_3D(r, q, p, a2); // orientation does not matter
    EXPECT_DOUBLE_EQ(a2, 12.0);

    double g[3] = {7, 7, 7};
    Tri_Centroid(p, q, r, g, 3);
    Expect_Vec3(g, 2, 1, 7.0 / 3.0, 1e-15);
    double g2[3] = {7, 7, 7};
    Tri_Centroid(p, q, r, g2, 2); // plane points: the third component is left alone
    Expect_Vec3(g2, 2, 1, 7, 1e-15);
    double untouched[3] = {7, 7, 7};
    Tri_Centroid(p, q, r, untouched, 0);
    Expect_Vec3(untouched, 7, 7, 7, 0.0);

    const double s[3] = {2, 5, 1};
    // The fourth point is chosen so that each coordinate sums to 8, for example x: 1 + 4 + 1 + 2,
    // which makes the mean exactly 2 and lets the check use no tolerance.
    Mean4_3D(p, q, r, s, g);
    Expect_Vec3(g, 2, 2, 2, 0.0);
}

TEST(TriUnitNormal, RightHandRuleWhicheverCornerIsUsed) {
    const double s = 1.0 / std::sqrt(3.0);
    struct Case {
        double p[3], q[3], r[3], n[3];
    };
    // The three thin rows are cyclic rotations of the same corners, so the normal stays +z while
    // the shortest edge, 0.001 against 10, moves from one pair to the next.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},     {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {10, 0, 0}, {0, 1e-3, 0}, {0, 0, 1}}, // shortest edge p-r: legs from q
        {{0, 1e-3, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 1}}, // shortest edge p-q: legs from r
        {{10, 0, 0}, {0, 1e-3, 0}, {0, 0, 0}, {0, 0, 1}}, // shortest edge q-r: legs from p
        {{0, 0, 0}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},     // two coincident corners
        {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {0, 0, 0}},     // collinear
        {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {0, 0, 0}},     // one point
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {s, s, s}},
    };
    for (const Case& c : cases) {
        // Degenerate corners must write a zero vector; the 9s would reveal a function that simply
        // returned.
        double n[3] = {9, 9, 9};
        Tri_Unit_Normal(c.p, c.q, c.r, n);
        Expect_Vec3(n, c.n[0], c.n[1], c.n[2]);
    }
}

TEST(TriOrientation2D, SignsAndUndecidedCases) {
    struct Case {
        double p1[2], p2[2], p3[2];
        int s;
    };
    // Counter-clockwise gives 1 and clockwise -1. In the third row the doubled area is 1 * 1e-14,
    // small enough to count as undecided. The last row has unit legs far from the origin and must
    // still be decided.
    const Case cases[] = {
        {{0, 0}, {1, 0}, {0, 1}, 1},
        {{0, 0}, {0, 1}, {1, 0}, -1},
        {{0, 0}, {1, 0}, {2, 1e-14}, 0},     // nearly collinear
        {{0, 0}, {1e-13, 0}, {0, 1e-13}, 0}, // smaller than the tolerance
        {{1e6, 1e6}, {1e6 + 1, 1e6}, {1e6, 1e6 + 1}, 1},
    };
    for (const Case& c : cases) {
        int s = 9;
        Tri_Orientation_2D(c.p1, c.p2, c.p3, s);
        EXPECT_EQ(s, c.s);
    }
}

TEST(TriEdgeMeasures, AreaRatiosAndRadiiFromLengths) {
    const double eq = std::sqrt(3.0) / 2.0; // twice the area of the unit equilateral triangle
    struct Case {
        double a, b, c;
        double area2, ratio, shape, circum;
        int circum_ok;
        double in;
        int in_ok;
    };
    // For 3, 4, 5 twice the area is 12, the ratio is 3/5, the circumradius 60/24 = 2.5, the
    // inradius 12/12 = 1 and the shape 2 * 1/2.5 = 0.8. A flat triangle has no finite
    // circumradius, hence HUGE_R8 with status 0, but a valid inradius of 0. A side that is zero or
    // below the tolerance makes both statuses 0.
    const Case cases[] = {
        {3, 4, 5, 12, 0.6, 0.8, 2.5, 1, 1, 1},
        {5, 3, 4, 12, 0.6, 0.8, 2.5, 1, 1, 1},
        {1, 1, 1, eq, 1, 1, 1 / std::sqrt(3.0), 1, eq / 3, 1},
        {1, 1, 2, 0, 0.5, 0, HUGE_R8, 0, 0, 1},           // flat
        {0, 1, 1, 0, 0, 0, HUGE_R8, 0, 0, 0},             // a zero length
        {1e-13, 1, 1, 1e-13, 1e-13, 0, HUGE_R8, 0, 0, 0}, // a length below the tolerance
        {0, 0, 0, 0, 0, 0, HUGE_R8, 0, 0, 0},
        // Lengths that miss the triangle inequality by rounding, as measured on collinear points.
        {1, 2, 3.0000000000000004, 0, 1 / 3.0000000000000004, 0, HUGE_R8, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        double a2 = -1, q = -1, shape = -1, rc = -1, ri = -1;
        int okc = -1, oki = -1;
        Tri_Double_Area_Edges(c.a, c.b, c.c, a2);
        Tri_Edge_Ratio(c.a, c.b, c.c, q);
        Tri_Shape_From_Edges(c.a, c.b, c.c, shape);
        Tri_Circumradius_Edges(c.a, c.b, c.c, rc, okc);
        Tri_Inradius_Edges(c.a, c.b, c.c, ri, oki);
        EXPECT_NEAR(a2, c.area2, 1e-14);
        EXPECT_NEAR(q, c.ratio, 1e-15);
        EXPECT_NEAR(shape, c.shape, 1e-15);
        // The tolerance is relative because the expected radii range from about 0.58 up to
        // HUGE_R8.
        EXPECT_NEAR(rc, c.circum, c.circum * 1e-15);
        EXPECT_EQ(okc, c.circum_ok);
        EXPECT_NEAR(ri, c.in, 1e-15);
        EXPECT_EQ(oki, c.in_ok);
    }
}

TEST(TriEdgeMeasures, NeedleKeepsItsArea) {
    // A needle of length 1e4 and height 1e-4: twice the area is 1; the naive Heron formula loses it.
    const double h = 1e-4, l = 1e4;
    // The hypotenuse exceeds 1e4 by only about 5e-13, less than half the spacing of doubles there,
    // so b rounds to a. The function then sees two equal long sides, and the doubled area must
    // still come out as 1.
    const double a = l, b = std::hypot(l, h), c = h;
    double a2 = 0;
    Tri_Double_Area_Edges(a, b, c, a2);
    EXPECT_NEAR(a2, 1.0, 1e-6);
}

TEST(TriCircles2D, CircumcircleAndIncircle) {
    struct Case {
        double p1[2], p2[2], p3[2];
        double cx, cy, r;
        int flag;
    };
    // The flag here is -1 for counter-clockwise and 1 for clockwise corners, the reverse of
    // Tri_Orientation_2D, and 0 when they are collinear. Collinear corners still get a circle,
    // with the longest side as diameter: 0, 1, 3 gives centre 1.5 and radius 1.5.
    const Case circum[] = {
        {{0, 0}, {2, 0}, {0, 2}, 1, 1, std::sqrt(2.0), -1},
        {{0, 0}, {0, 2}, {2, 0}, 1, 1, std::sqrt(2.0), 1},
        {{0, 0}, {1, 0}, {3, 0}, 1.5, 0, 1.5, 0}, // collinear: longest side p1-p3
        {{0, 0}, {3, 0}, {1, 0}, 1.5, 0, 1.5, 0}, // longest side p1-p2
        {{1, 0}, {0, 0}, {3, 0}, 1.5, 0, 1.5, 0}, // longest side p2-p3
        {{2, 2}, {2, 2}, {2, 2}, 2, 2, 0, 0},
        {{100, 200}, {106, 200}, {100, 208}, 103, 204, 5, -1},
    };
    for (const Case& c : circum) {
        double centre[2] = {9, 9}, r = -1;
        int flag = 9;
        Tri_Circumcircle_2D(c.p1, c.p2, c.p3, centre, r, flag);
        EXPECT_NEAR(centre[0], c.cx, 1e-13);
        EXPECT_NEAR(centre[1], c.cy, 1e-13);
        EXPECT_NEAR(r, c.r, 1e-13);
        EXPECT_EQ(flag, c.flag);
    }
    // This flag ignores orientation: 1 when there is a perimeter, 0 when all corners coincide.
    // Weighting corners 0, 1, 3 by their opposite sides 2, 3, 1 gives (0 + 3 + 3)/6 = 1, the
    // middle corner.
    const Case in[] = {
        {{0, 0}, {4, 0}, {0, 3}, 1, 1, 1, 1},
        {{0, 3}, {4, 0}, {0, 0}, 1, 1, 1, 1},
        {{2, -1}, {2, -1}, {2, -1}, 2, -1, 0, 0},
        {{0, 0}, {1, 0}, {3, 0}, 1, 0, 0, 1}, // collinear: a point circle on the segment
    };
    for (const Case& c : in) {
        double centre[2] = {9, 9}, r = -1;
        int flag = 9;
        Tri_Incircle_2D(c.p1, c.p2, c.p3, centre, r, flag);
        EXPECT_NEAR(centre[0], c.cx, 1e-15);
        EXPECT_NEAR(centre[1], c.cy, 1e-15);
        EXPECT_NEAR(r, c.r, 1e-15);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST(TriCircles3D, CircumcircleAndIncircleInSpace) {
    // The 3-4-5 right triangle standing in the plane x = 1: circumcentre at the hypotenuse's midpoint.
    const double a[3] = {1, 0, 0}, b[3] = {1, 4, 0}, c[3] = {1, 0, 3};
    double centre[3], r = -1;
    int flag = 9;
    Tri_Circumcircle_3D(a, b, c, centre, r, flag);
    Expect_Vec3(centre, 1, 2, 1.5, 1e-15);
    EXPECT_NEAR(r, 2.5, 1e-15);
    EXPECT_EQ(flag, 1);
    Tri_Incircle_3D(a, b, c, centre, r, flag);
    Expect_Vec3(centre, 1, 1, 1, 1e-15);
    EXPECT_NEAR(r, 1.0, 1e-15);
    EXPECT_EQ(flag, 1);

    // A general triangle: the centre is equidistant from the corners and lies in their plane.
    const double p[3] = {0.3, -1.2, 2.0}, q[3] = {2.5, 0.4, 1.1}, s[3] = {-0.7, 1.9, -0.4};
    Tri_Circumcircle_3D(p, q, s, centre, r, flag);
    EXPECT_EQ(flag, 1);
    for (const double* v : {p, q, s}) {
        double d = 0;
        Vec_Dist_R8(centre, v, d, 3);
        EXPECT_NEAR(d, r, 1e-14);
    }
    double n[3], e[3], off = 0;
    Tri_Normal_R8(p, q, s, n);
    Vec_Sub_R8(centre, p, e, 3);
    // Equal distances alone would also hold anywhere on the line through the circumcentre along
    // the normal; a zero component along n pins the centre to the plane.
    Vec_Dot_R8(n, e, off, 3);
    EXPECT_NEAR(off, 0.0, 1e-14);

    struct Case {
        double a[3], b[3], c[3], centre[3], r;
        int flag;
    };
    // In space the flag is 1 for a proper triangle, -1 for collinear corners and 0 for a single
    // point. The last row is not flat: its right angle is at the second corner, so the centre is
    // the midpoint of the side of length sqrt(10).
    const Case degenerate[] = {
        {{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, 0, 0},
        {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1.5, 0, 0}, 1.5, -1},
        {{0, 0, 0}, {0, 0, 3}, {0, 0, 1}, {0, 0, 1.5}, 1.5, -1},
        {{1, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0.5, 1.5, 0}, std::sqrt(10.0) / 2, 1},
    };
    for (const Case& t : degenerate) {
        double ctr[3] = {9, 9, 9}, rad = -1;
        int f = 9;
        Tri_Circumcircle_3D(t.a, t.b, t.c, ctr, rad, f);
        Expect_Vec3(ctr, t.centre[0], t.centre[1], t.centre[2]);
        EXPECT_NEAR(rad, t.r, 1e-15);
        EXPECT_EQ(f, t.flag);
    }
    const double same[3] = {2, 3, 4};
    Tri_Incircle_3D(same, same, same, centre, r, flag);
    Expect_Vec3(centre, 2, 3, 4);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(flag, 0);
}
