/*
 * Checks the planar side, collinearity, segment, polygon and triangle tests, and the test of a
 * point against a closed triangulated surface. The polygon tests that return a code give 1 for
 * inside, 2 for outside, 3 for a vertex and 4 for an edge, while the toggle and surface tests give
 * 1 or 0. Variants that solve the same problem are compared on random points, and points on
 * boundaries are checked separately with listed answers. Small wrappers turn output arguments into
 * return values, starting from 99, which is no valid code.
 */
#include "base/predicate_2d.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/planar_predicate.h"
#include "base/vector.h"

namespace {

// Corners are stored as x, y pairs. Both squares have the same corners in opposite order, so a
// test run on both shows that orientation does not matter.
const double Square_CCW[8] = {0, 0, 1, 0, 1, 1, 0, 1};
const double Square_CW[8] = {0, 0, 0, 1, 1, 1, 1, 0};

// A square with a triangular notch cut from its left side; the notch's tip (2, 2) has both
// neighbours to its left.
const double Predicate_2d_Notched[14] = {0, 0, 4, 0, 4, 4, 0, 4, 0, 3, 2, 2, 0, 1};

// Non-convex star of 10 corners about (0, 0).
std::vector<double> Star() {
    std::vector<double> s;
    for (int i = 0; i < 10; ++i) {
        // The inner radius 1.2 is well below 3 cos 36 = 2.43, where the inner corners would lie on
        // the straight line between the tips, so the star is dented at every second corner.
        double r = i % 2 == 0 ? 3.0 : 1.2;
        // The turn of 0.1 keeps the corners off the coordinate axes.
        double t = 2.0 * PI_R8 * i / 10.0 + 0.1;
        s.push_back(r * std::cos(t));
        s.push_back(r * std::sin(t));
    }
    return s;
}

int In_Polygon(const double* p, const double* poly, int n) {
    int code = 99;
    Point2D_In_Polygon(p, poly, n, code);
    return code;
}

int In_Polygon_LR(const double* p, const double* poly, int n) {
    int code = 99;
    Point2D_In_Polygon_LR(p, poly, n, code);
    return code;
}

int In_Polygon_Up(const double* p, const double* poly, int n) {
    int code = 99;
    Point2D_In_Polygon_Up(p, poly, n, code);
    return code;
}

} // namespace

TEST(Predicate2D, SideCollinearAndSegmentRules) {
    const double a[2] = {0, 0}, b[2] = {10, 0};
    // right_tiny lies half a tolerance to the right of the line, yet its cross product is 10 *
    // -0.5 = -5 tolerances because a-b is 10 long. It must still count as on the line, so the
    // length has to be allowed for.
    const double on[2] = {5, 0}, left[2] = {5, 1}, right_tiny[2] = {5, -0.5 * EPS_R8};
    int out = 99;
    Point2D_Is_Left(a, b, on, out);
    EXPECT_EQ(out, 0);
    Point2D_Is_Left_Or_On(a, b, on, out);
    EXPECT_EQ(out, 1);
    Point2D_Is_Left(a, b, left, out);
    EXPECT_EQ(out, 1);
    Point2D_Is_Left_Or_On(a, b, right_tiny, out);
    EXPECT_EQ(out, 1);
    // a = b: the unscaled cross product (0) is compared with the tolerance.
    Point2D_Is_Left(a, a, left, out);
    // A zero cross product is not left but does count as on, so with a = b the strict test says 0
    // and the other says 1, wherever the point is.
    EXPECT_EQ(out, 0);
    Point2D_Is_Left_Or_On(a, a, left, out);
    EXPECT_EQ(out, 1);

    const double far_off[2] = {5, 1e-10};
    Points2D_Collinear(a, b, on, out);
    EXPECT_EQ(out, 1);
    Points2D_Collinear(a, b, far_off, out);
    EXPECT_EQ(out, 0);

    // The ends are widened by the tolerance: half a tolerance past b still counts as on the
    // segment, 1e-9 does not.
    const double end[2] = {10, 0}, just_beyond[2] = {10 + 0.5 * EPS_R8, 0}, beyond[2] = {10 + 1e-9, 0};
    Point2D_On_Segment(a, b, end, out);
    EXPECT_EQ(out, 1);
    Point2D_On_Segment(a, b, just_beyond, out);
    EXPECT_EQ(out, 1);
    Point2D_On_Segment(a, b, beyond, out);
    EXPECT_EQ(out, 0);
    // The order of the end points must not matter.
    Point2D_On_Segment(b, a, on, out);
    EXPECT_EQ(out, 1);
    // far_off lies between the ends in x, so it is the distance from the line that rules it out.
    Point2D_On_Segment(a, b, far_off, out);
    EXPECT_EQ(out, 0);
}

// The side tests defined in the header for the meshers' inner loops give the planar predicates'
// answers near the line at several scales, also across the tolerance band.
TEST(Predicate2D, SideTestsAgreeWithThePlanarPredicates) {
    // A fixed seed repeats the same points on every run, so a reported scale and k can be found
    // again.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (double scale : {1e-13, 1e-9, 1.0, 1e6}) {
        for (int k = 0; k < 3000; ++k) {
            const double a[2] = {unit(random) * scale, unit(random) * scale};
            const double b[2] = {unit(random) * scale, unit(random) * scale};
            const double t = unit(random), off = unit(random) * 2 * EPS_R8;
            // t runs from -1 to 1, so c can also fall behind a on the extended line. The shift
            // (off, -off) moves it by up to about 2.8 tolerances, which puts points both inside
            // and outside the band.
            const double c[2] = {a[0] + t * (b[0] - a[0]) + off, a[1] + t * (b[1] - a[1]) - off};
            int ours = 0, planar = 0;
            Point2D_Is_Left(a, b, c, ours);
            Point_Left_Of_Line_2D(a, b, c, planar);
            // The first mismatch ends the test, as the later ones would mostly repeat it thousands
            // of times.
            ASSERT_EQ(ours, planar) << scale << " " << k;
            Point2D_Is_Left_Or_On(a, b, c, ours);
            Point_Left_Or_On_Line_2D(a, b, c, planar);
            ASSERT_EQ(ours, planar) << scale << " " << k;
        }
    }
}

TEST(Predicate2D, PolygonDownwardRayClassifiesSquareInBothOrientations) {
    struct Case {
        double p[2];
        int code;
    };
    // Points straight above or below a corner, such as (0, 2), send the ray down along a whole
    // side of the square; they must still come out as outside.
    const Case cases[] = {
        {{0.5, 0.5}, 1}, {{2, 0.5}, 2}, {{0, 0}, 3},   {{1, 1}, 3},    {{0.5, 0}, 4},
        {{1, 0.5}, 4},   {{0, 0.5}, 4}, {{0.5, 1}, 4}, {{0.5, -1}, 2}, {{0.5, 2}, 2},
        {{0, 2}, 2},     {{0, -1}, 2},  {{1, 2}, 2},   {{-1, 0.5}, 2}, {{0, 1}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(In_Polygon(c.p, Square_CCW, 4), c.code) << c.p[0] << ", " << c.p[1];
        EXPECT_EQ(In_Polygon(c.p, Square_CW, 4), c.code) << c.p[0] << ", " << c.p[1] << " clockwise";
    }
    const double p[2] = {0.5, 0.5};
    // A polygon without corners has no inside, so even a point within the square gives 2.
    EXPECT_EQ(In_Polygon(p, Square_CCW, 0), 2);
}

// Parity holds at a vertex if an edge counts only when one end lies strictly right of the ray and
// the other does not. From (2, 3) the notch's tip then adds nothing and the bottom side adds one,
// which is odd and so inside.
TEST(Predicate2D, PolygonDownwardRayThroughAVertexKeepsParity) {
    struct Case {
        double p[2];
        int code;
    };
    const Case cases[] = {
        {{2, 3}, 1},                // straight above the notch's tip: the tip adds no crossing
        {{2, 1.5}, 1},              // straight below it
        {{2, 2}, 3},   {{1, 2}, 2}, // inside the notch
        {{4, 5}, 2},                // above the corner (4, 4), whose neighbours lie left and below
        {{0, 5}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(In_Polygon(c.p, Predicate_2d_Notched, 7), c.code) << c.p[0] << ", " << c.p[1];
    // A vertex below the point whose two neighbours both lie right of it adds two crossings.
    const double wedge[6] = {1, 0, 3, -1, 3, 2};
    // Both edges at (1, 0) lead to the right and the third edge stands at x = 3, so the total is
    // two, which is even and so outside.
    const double above[2] = {1, 5};
    EXPECT_EQ(In_Polygon(above, wedge, 3), 2);
}

TEST(Predicate2D, PolygonTestsAgreeAwayFromTheBoundary) {
    std::vector<double> star = Star();
    const int n = 10;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-3.5, 3.5);
    int inside_count = 0;
    for (int k = 0; k < 2000; ++k) {
        // Braces evaluate their items from left to right, so x is drawn before y on every
        // compiler.
        const double p[2] = {u(gen), u(gen)};
        int down = In_Polygon(p, star.data(), n);
        // The variants are compared on inside and outside only, so a random point that fell on the
        // boundary would stop the test here.
        ASSERT_TRUE(down == 1 || down == 2);
        int lr = In_Polygon_LR(p, star.data(), n), lr2 = 99, up = In_Polygon_Up(p, star.data(), n), tog = 99;
        Point2D_In_Polygon_LR2(p, star.data(), n, lr2);
        Point2D_In_Polygon_Toggle(p, star.data(), n, tog);
        EXPECT_EQ(lr, down);
        EXPECT_EQ(lr2, down);
        EXPECT_EQ(up, down);
        EXPECT_EQ(tog, down == 1 ? 1 : 0);
        inside_count += down == 1;
    }
    // The star covers about 10.6 of the 49 units of area sampled, so some 430 points should fall
    // inside. The bounds catch a run in which nearly all points get the same answer.
    EXPECT_GT(inside_count, 200);
    EXPECT_LT(inside_count, 1800);
}

TEST(Predicate2D, TwoRayTestBoundaryAndEmptyPolygon) {
    // This point is half a tolerance off the corner (1, 1) in both coordinates and must still be
    // reported as that vertex.
    const double near_corner[2] = {1 + 0.5 * EPS_R8, 1 - 0.5 * EPS_R8};
    const double bottom[2] = {0.5, 0}, inside[2] = {0.5, 0.5}, right_edge[2] = {1, 0.5};
    EXPECT_EQ(In_Polygon_LR(near_corner, Square_CCW, 4), 3);
    EXPECT_EQ(In_Polygon_LR(bottom, Square_CCW, 4), 4);
    EXPECT_EQ(In_Polygon_LR(right_edge, Square_CW, 4), 4);
    EXPECT_EQ(In_Polygon_LR(inside, Square_CW, 4), 1);
    EXPECT_EQ(In_Polygon_LR(inside, Square_CCW, 0), 2);
    EXPECT_EQ(In_Polygon_Up(inside, Square_CCW, 0), 2);
    int tog = 99;
    Point2D_In_Polygon_Toggle(inside, Square_CCW, 0, tog);
    EXPECT_EQ(tog, 0);
}

TEST(Predicate2D, TwoRayTraceWritesBothCountsPerVertexToStandardOutput) {
    const double inside[2] = {0.5, 0.5};
    int code = 99;
    // Capture has to start before the call and is ended before the comparisons, so that only the
    // trace is collected.
    testing::internal::CaptureStdout();
    Point2D_In_Polygon_LR_Trace(inside, Square_CCW, 4, code);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    // The counts are running totals, printed after each vertex for the edge that leads to it from
    // the one before. Vertex 0 closes the left side (0, 1)-(0, 0), so the left count is 1 at once;
    // vertex 2 ends the right side and raises the right count. Both end odd, which means inside.
    EXPECT_EQ(out, "Right cross = 0\nLeft cross = 1\n"
                   "Right cross = 0\nLeft cross = 1\n"
                   "Right cross = 1\nLeft cross = 1\n"
                   "Right cross = 1\nLeft cross = 1\n");
}

TEST(Predicate2D, UpwardRayReportsAnEdgeCrossingExactlyAtThePoint) {
    const double diamond[8] = {0, -1, 1, 0, 0, 1, -1, 0};
    // Above x = 0.5 the diamond's edge has the height 0.5, the point's own, so the crossing falls
    // on the point. Above x = 0.9 the edge is at 0.1, below the outside point, and the upward ray
    // meets nothing.
    const double on_edge[2] = {0.5, 0.5}, inside[2] = {0.1, 0.2}, outside[2] = {0.9, 0.9};
    EXPECT_EQ(In_Polygon_Up(on_edge, diamond, 4), 4);
    EXPECT_EQ(In_Polygon_Up(inside, diamond, 4), 1);
    EXPECT_EQ(In_Polygon_Up(outside, diamond, 4), 2);
}

TEST(Predicate2D, TriangleTestIsStrict) {
    const double ccw[6] = {0, 0, 2, 0, 0, 2}, cw[6] = {0, 0, 0, 2, 2, 0}, dot[6] = {1, 1, 1, 1, 1, 1};
    struct Case {
        double p[2];
        int code;
    };
    // Edges and corners count as outside here: (1, 0) and (1, 1) lie on sides and (0, 0) is a
    // corner, and they all give 2 instead of codes of their own.
    const Case cases[] = {{{0.5, 0.5}, 1}, {{1, 0}, 2}, {{1, 1}, 2},
                          {{0, 0}, 2},     {{2, 2}, 2}, {{-0.1, 0.5}, 2}};
    for (const Case& c : cases) {
        int code = 99;
        Point2D_In_Triangle(c.p, ccw, 3, code);
        EXPECT_EQ(code, c.code) << c.p[0] << ", " << c.p[1];
        // The third argument is 0 here and 3 above, with the same answers expected, so the result
        // must not depend on it.
        Point2D_In_Triangle(c.p, cw, 0, code);
        EXPECT_EQ(code, c.code) << c.p[0] << ", " << c.p[1] << " clockwise";
    }
    const double centre[2] = {1, 1};
    int code = 99;
    // A triangle shrunk to one point has no interior, so even that point gives 2.
    Point2D_In_Triangle(centre, dot, 3, code);
    EXPECT_EQ(code, 2);
}

namespace {

// Unit cube, faces counter-clockwise seen from outside.
const double Cube_XYZ[24] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
// Three vertex numbers per triangle, counted from 1. Each cube face is split in two along a
// diagonal.
const int Cube_Tri[36] = {1, 4, 3, 1, 3, 2, 5, 6, 7, 5, 7, 8, 1, 2, 6, 1, 6, 5,
                          2, 3, 7, 2, 7, 6, 3, 4, 8, 3, 8, 7, 4, 1, 5, 4, 5, 8};

// Tetrahedron with one slanted face x + y + z = 4, counter-clockwise seen from outside.
const double Tet_XYZ[12] = {0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 4};
const int Tet_Tri_Out[12] = {1, 3, 2, 1, 2, 4, 1, 4, 3, 2, 3, 4};

int In_Surface(const double* xyz, const int* tri, int nt, const double* p) {
    int inside = 99;
    Point3D_In_Surface(xyz, tri, nt, p, inside);
    return inside;
}

// Swapping the second and third corner of each triangle turns its orientation round while the
// surface keeps its shape.
std::vector<int> Predicate_2d_Reversed(const int* tri, int nt) {
    std::vector<int> r(tri, tri + 3 * nt);
    for (int t = 0; t < nt; ++t) std::swap(r[3 * t + 1], r[3 * t + 2]);
    return r;
}

} // namespace

TEST(Predicate2D, SurfaceTestOfACube) {
    // The coordinates avoid the face diagonals, so rays along the axes pass through the interior
    // of triangles and never through a shared edge.
    const double inside[3] = {0.3, 0.6, 0.45}, outside[3] = {1.3, 0.6, 0.45}, above[3] = {0.3, 0.6, 2};
    EXPECT_EQ(In_Surface(Cube_XYZ, Cube_Tri, 12, inside), 1);
    EXPECT_EQ(In_Surface(Cube_XYZ, Cube_Tri, 12, outside), 0);
    EXPECT_EQ(In_Surface(Cube_XYZ, Cube_Tri, 12, above), 0);
    EXPECT_EQ(In_Surface(Cube_XYZ, Cube_Tri, 0, inside), 0);

    // Working space handed in by the caller; the test reads only res.
    double tri2d[6], p2d[2], vecs[9];
    int res = 99;
    Ray_Parity_PX(Cube_XYZ, Cube_Tri, 12, inside, tri2d, p2d, vecs, res);
    EXPECT_EQ(res, 1);
    Ray_Parity_NZ(Cube_XYZ, Cube_Tri, 12, inside, tri2d, p2d, vecs, res);
    EXPECT_EQ(res, 1);
    Ray_Parity_NX(Cube_XYZ, Cube_Tri, 12, outside, tri2d, p2d, vecs, res);
    EXPECT_EQ(res, 0); // the ray from outside crosses two faces
    Ray_Parity_PY(Cube_XYZ, Cube_Tri, 0, inside, tri2d, p2d, vecs, res);
    EXPECT_EQ(res, 0);
    // A ray through the diagonal shared by two triangles of a face meets an edge.
    const double on_diagonal[3] = {0.5, 0.5, 0.5};
    Ray_Parity_PZ(Cube_XYZ, Cube_Tri, 12, on_diagonal, tri2d, p2d, vecs, res);
    // -1 means the ray cannot decide, since a crossing on a shared edge might be counted once,
    // twice or not at all.
    EXPECT_EQ(res, -1);
    // The centre of a face lies on whichever diagonal splits it, so from the cube's centre rays in
    // all six axis directions meet an edge. The surface test must still answer 1 and not pass on
    // the -1.
    EXPECT_EQ(In_Surface(Cube_XYZ, Cube_Tri, 12, on_diagonal), 1);
}

TEST(Predicate2D, SurfaceTestCountsASlantedFaceOnlyWhereTheRayMeetsIt) {
    // The +x ray from p leaves through the slanted face, whose corners lie on both sides of p along x;
    // the face it enters through lies wholly behind p. Both orientations of the triangles must agree.
    const double p[3] = {1, 0.7, 1.2}, out[3] = {1.5, 1.5, 1.5}, beyond[3] = {-1, 0.7, 1.2};
    std::vector<int> in_facing = Predicate_2d_Reversed(Tet_Tri_Out, 4);
    // The second pointer borrows the vector's storage, so in_facing has to outlive the loop.
    for (const int* tri : {Tet_Tri_Out, static_cast<const int*>(in_facing.data())}) {
        double tri2d[6], p2d[2], vecs[9];
        int res = 99;
        Ray_Parity_PX(Tet_XYZ, tri, 4, p, tri2d, p2d, vecs, res);
        EXPECT_EQ(res, 1);
        Ray_Parity_PX(Tet_XYZ, tri, 4, beyond, tri2d, p2d, vecs, res);
        // From x = -1 the +x ray enters at x = 0 and leaves at 2.1, two crossings and so even; the
        // -x ray that follows points away from the solid and meets nothing.
        EXPECT_EQ(res, 0);
        Ray_Parity_NX(Tet_XYZ, tri, 4, beyond, tri2d, p2d, vecs, res);
        EXPECT_EQ(res, 0);
        EXPECT_EQ(In_Surface(Tet_XYZ, tri, 4, p), 1);
        EXPECT_EQ(In_Surface(Tet_XYZ, tri, 4, out), 0);
    }
}
