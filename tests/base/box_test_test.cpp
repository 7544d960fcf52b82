/*
 * Checks box predicates against rays, segments, triangles, planes, spheres, discs and cylinders,
 * mostly through tables of hand-worked cases whose text is printed when a row fails. Results come
 * back through an int output argument; each table loop sets it to -1 first, a value no row
 * expects, so a call that leaves it unwritten shows up. Two further tests draw random shapes from
 * a fixed seed and compare the answer with an independent computation. The tests share constants
 * and helper functions but no changing state, so they can run in any order.
 */
#include "base/box_test.h"
#include "base/triangle_box_sat.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Cases near a boundary are written as fractions or multiples of this constant, so they move with
// it if it changes. They stay clear of the exact limit, where the rounding in sums such as 1 +
// kTol could tip the result.
constexpr double kTol = EPS_R8;

} // namespace

TEST(Box_Test, PointInBoxAndBoxOverlapWidenByTheTolerance) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    struct Case {
        double p[3];
        int ok;
    };
    // The corner (1, 1, 1) pins the box as closed, so its boundary belongs to it. The rejected
    // rows leave just one coordinate out of range, which shows that a single failing axis is
    // enough for a miss.
    const Case points[] = {
        {{0.5, 0.5, 0.5}, 1},
        {{1, 1, 1}, 1},
        {{1 + kTol, 0.5, 0.5}, 1},
        {{0.5, -kTol, 0.5}, 1},
        {{1 + 3 * kTol, 0.5, 0.5}, 0},
        {{0.5, 0.5, -3 * kTol}, 0},
        {{0.5, 0.5, 2}, 0},
    };
    for (const Case& c : points) {
        int ok = -1;
        Box_Contains_Point(3, c.p, lo, hi, ok);
        EXPECT_EQ(ok, c.ok) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    }
    int ok = -1;
    const double far[3] = {5, 5, 5};
    // With n = 2 the point is rejected on x or y. With n = 0 no coordinate is left that could
    // reject it, so the same far point counts as contained.
    Box_Contains_Point(2, far, lo, hi, ok);
    EXPECT_EQ(ok, 0);
    Box_Contains_Point(0, far, lo, hi, ok);
    EXPECT_EQ(ok, 1);

    // Gaps between boxes: up to twice the tolerance they still overlap.
    for (auto [gap, expected] : {std::pair{1.5 * kTol, 1}, std::pair{3 * kTol, 0}, std::pair{-0.5, 1}}) {
        // The y and z ranges of both boxes are equal, so x alone decides. A gap of -0.5 starts the
        // second box at 0.5, inside the first one.
        const double bmin[3] = {1 + gap, 0, 0}, bmax[3] = {2, 1, 1};
        Box_Overlap(3, lo, hi, bmin, bmax, ok);
        EXPECT_EQ(ok, expected) << gap;
        // Swapping the boxes must not change the answer, because the tolerance applies to
        // whichever box lies lower on the axis.
        Box_Overlap(3, bmin, bmax, lo, hi, ok);
        EXPECT_EQ(ok, expected) << gap;
    }
    // The same pair has to be apart for n = 3, with z ranges 0..1 and 2..3, and overlapping for n
    // = 2, where z is not looked at.
    const double above_min[3] = {0, 0, 2}, above_max[3] = {1, 1, 3};
    Box_Overlap(3, lo, hi, above_min, above_max, ok);
    EXPECT_EQ(ok, 0);
    Box_Overlap(2, lo, hi, above_min, above_max, ok); // apart only in z
    EXPECT_EQ(ok, 1);
}

// The value t is the dot product of the way travelled with d, not a multiplier of d. In the last
// row the face is 2 away and d has length 2, so t = 2 * 2 = 4, and the entry point is o + t d /
// (d.d) = -2 + 4 * 2 / 4 = 0. For a unit direction t is the plain distance.
TEST(Box_Test, RayAgainstBox) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    // Makes (s, s, 0) a unit vector, so that t for the edge case is the distance from (-1, -1) to
    // (0, 0), the square root of 2.
    const double s = std::sqrt(0.5);
    struct Case {
        const char* what;
        double o[3], d[3];
        int ok;
        double t;
    };
    // The row with y = 1 + 1e-9 must miss: the ray test may not accept a ray that far outside a
    // face, although the point and overlap tests do widen the box. An origin inside or on the box
    // gives t = 0, even when the ray points outwards.
    const Case cases[] = {
        {"origin inside", {0.5, 0.5, 0.5}, {1, 0, 0}, 1, 0},
        {"origin on a face, pointing away", {1, 0.5, 0.5}, {1, 0, 0}, 1, 0},
        {"hit on the x = 0 face", {-2, 0.5, 0.5}, {1, 0, 0}, 1, 2},
        {"hit on the z = 1 face from above", {0.3, 0.3, 4}, {0, 0, -1}, 1, 3},
        {"pointing away", {-2, 0.5, 0.5}, {-1, 0, 0}, 0, 0},
        {"passing beside", {-2, 1.5, 0.5}, {1, 0, 0}, 0, 0},
        {"equal plane distances: entry on the edge x = y = 0", {-1, -1, 0.5}, {s, s, 0}, 1, std::sqrt(2.0)},
        {"passing just beside the exact box", {-2, 1 + 1e-9, 0.5}, {1, 0, 0}, 0, 0},
        {"a longer direction scales t", {-2, 0.5, 0.5}, {2, 0, 0}, 1, 4},
    };
    for (const Case& c : cases) {
        // Misses expect t = 0, so starting from 99 proves that the call writes t on a miss as
        // well.
        double t = 99;
        int ok = -1;
        Int_Ray_Box(3, c.o, c.d, lo, hi, t, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_NEAR(t, c.t, 1e-12) << c.what;
        Test_Ray_Box(3, c.o, c.d, lo, hi, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

// The same two points are read as a segment from a to b and as a half-line from a through b. The
// row ending at x = -0.1 is the one that tells them apart: the segment stops 0.1 before the box
// while the half-line runs on into it.
TEST(Box_Test, SegmentAndHalfLineAgainstBox) {
    const double lo[2] = {0, 0}, hi[2] = {1, 1};
    struct Case {
        const char* what;
        double a[2], b[2];
        int segment, halfline;
    };
    // "Misses the corner" follows y = x + 1.9, whose x and y ranges both overlap the box, so
    // comparing ranges axis by axis would wrongly accept it. In the last row the direction points
    // at the box, yet the half-line misses too: two points that close together are treated as a
    // single point.
    const Case cases[] = {
        {"through the box", {-1, 0.5}, {2, 0.5}, 1, 1},
        {"diagonal through the box", {-1, 2}, {2, -1}, 1, 1},
        {"end point inside", {0.5, 0.5}, {3, 3}, 1, 1},
        {"both ends beyond the same face", {2, -1}, {3, 5}, 0, 0},
        {"ends short of the box by less than the tolerance", {-1, 0.5}, {-kTol / 2, 0.5}, 1, 1},
        {"ends short of the box", {-1, 0.5}, {-0.1, 0.5}, 0, 1},
        {"points away from the box", {-0.1, 0.5}, {-1, 0.5}, 0, 0},
        {"misses the corner", {-1, 0.9}, {0.2, 2.1}, 0, 0},
        {"shorter than the tolerance, outside", {-1, 0.5}, {-1 + kTol / 4, 0.5}, 0, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Int_Segment_Box(2, c.a, c.b, lo, hi, ok);
        EXPECT_EQ(ok, c.segment) << c.what;
        Int_Halfline_Box(2, c.a, c.b, lo, hi, ok);
        EXPECT_EQ(ok, c.halfline) << c.what;
    }
    int ok = -1;
    const double a[2] = {5, 5}, b[2] = {6, 6};
    // With no coordinates to compare, nothing can separate the shapes, so n = 0 reports a hit, as
    // it does for a point.
    Int_Segment_Box(0, a, b, lo, hi, ok);
    EXPECT_EQ(ok, 1);
    Int_Halfline_Box(0, a, b, lo, hi, ok);
    EXPECT_EQ(ok, 1);

    // Three dimensions: a segment crossing a box through two opposite faces.
    const double lo3[3] = {0, 0, 0}, hi3[3] = {1, 2, 3};
    // The box has three different side lengths, so mixed-up axes would show. The segment passes z
    // = 0 near (0.52, 1.02) and z = 3 near (0.57, 1.07), both inside the faces. The second segment
    // is the same one moved by 1 in x, beyond the face x = 1.
    const double p[3] = {0.5, 1, -1}, q[3] = {0.6, 1.1, 5};
    Int_Segment_Box(3, p, q, lo3, hi3, ok);
    EXPECT_EQ(ok, 1);
    const double r[3] = {1.5, 1, -1}, s[3] = {1.6, 1.1, 5};
    Int_Segment_Box(3, r, s, lo3, hi3, ok);
    EXPECT_EQ(ok, 0);
}

// The triangle lies in z = 0 with its long side on x + y = 4. That makes (1, 1) an inner point and
// (3, 3), with sum 6, an outer one, so the vertical segments separate reaching the plane from
// hitting the triangle.
TEST(Box_Test, SegmentAgainstTriangleInSpace) {
    const double p1[3] = {0, 0, 0}, p2[3] = {4, 0, 0}, p3[3] = {0, 4, 0};
    struct Case {
        const char* what;
        double a[3], b[3];
        int ok;
    };
    // Segments in the plane have no single piercing point and need a test within the plane; the
    // outer one follows x + y = 6, parallel to the long side. Segments shorter than the tolerance
    // have no usable direction, so their distance from the triangle decides, and 3 kTol is too
    // far.
    const Case cases[] = {
        {"piercing", {1, 1, -1}, {1, 1, 1}, 1},
        {"piercing at an edge", {2, 0, -1}, {2, 0, 1}, 1},
        {"stopping short of the plane", {1, 1, -1}, {1, 1, -0.1}, 0},
        {"starting beyond the plane", {1, 1, 0.1}, {1, 1, 1}, 0},
        {"piercing the plane outside the triangle", {3, 3, -1}, {3, 3, 1}, 0},
        {"shorter than the tolerance, on the triangle", {1, 1, 0}, {1, 1, kTol / 4}, 1},
        {"shorter than the tolerance, 3 tol off the plane", {1, 1, 3 * kTol}, {1, 1, 3.25 * kTol}, 0},
        {"lying in the plane across the triangle", {-1, 1, 0}, {5, 1, 0}, 1},
        {"lying in the plane inside the triangle", {0.5, 0.5, 0}, {1, 1, 0}, 1},
        {"lying in the plane outside the triangle", {3, 3, 0}, {5, 1, 0}, 0},
        {"parallel to the plane above it", {-1, 1, 0.5}, {5, 1, 0.5}, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Test_Segment_Triangle(3, c.a, c.b, p1, p2, p3, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
    // A tilted triangle with a segment in its plane.
    const double t1[3] = {0, 0, 0}, t2[3] = {4, 0, 4}, t3[3] = {0, 4, 0};
    // The triangle lies in the plane z = x, which this segment keeps to with x = z = 1. It enters
    // over the side y = 0 and ends at y = 3, exactly on the side x + y = 4.
    const double a[3] = {1, -1, 1}, b[3] = {1, 3, 1};
    int ok = -1;
    Test_Segment_Triangle(3, a, b, t1, t2, t3, ok);
    EXPECT_EQ(ok, 1);

    // Collinear vertices: the longest side stands for the triangle.
    const double d1[3] = {0, 0, 0}, d2[3] = {1, 0, 0}, d3[3] = {4, 0, 0};
    // The crossing at x = 3 lies beyond the side from d1 to d2, which ends at x = 1, so testing
    // that side alone would miss it. The segment at x = 5 passes beyond the far vertex at x = 4.
    const double across_a[3] = {3, -1, 0}, across_b[3] = {3, 1, 0};
    Test_Segment_Triangle(3, across_a, across_b, d1, d2, d3, ok);
    EXPECT_EQ(ok, 1);
    const double off_a[3] = {5, -1, 0}, off_b[3] = {5, 1, 0};
    Test_Segment_Triangle(3, off_a, off_b, d1, d2, d3, ok);
    EXPECT_EQ(ok, 0);

    const double q1[4] = {0, 0, 0, 0}, q2[4] = {4, 0, 0, 0}, q3[4] = {0, 4, 0, 0};
    const double qa[4] = {1, 1, -1, 0}, qb[4] = {1, 1, 1, 0};
    // The first three coordinates repeat the piercing row above, yet n = 4 must answer 0 because
    // of the dimension alone.
    Test_Segment_Triangle(4, qa, qb, q1, q2, q3, ok);
    EXPECT_EQ(ok, 0);
}

// Each row runs with both orders of the vertices, since the result may not depend on the
// triangle's orientation.
TEST(Box_Test, SegmentAgainstTriangleInThePlane) {
    const double ccw[3][2] = {{0, 0}, {10, 0}, {0, 10}};
    struct Case {
        const char* what;
        double a[2], b[2];
        int ok;
    };
    // The "inside" segment touches no side, so looking for side crossings alone would not find it.
    // "Crossing the whole triangle" has both ends outside and enters at x = 0 and leaves at x = 5,
    // so testing the end points alone would not do either.
    const Case cases[] = {
        {"inside", {1, 1}, {2, 1}, 1},
        {"crossing a side", {4, 4}, {8, 8}, 1},
        {"crossing the whole triangle", {-1, 5}, {11, 5}, 1},
        {"touching a vertex", {10, 0}, {12, 3}, 1},
        {"outside beyond the long side", {6, 6}, {8, 6}, 0},
        {"outside below", {1, -1}, {5, -2}, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Test_Segment_Triangle(2, c.a, c.b, ccw[0], ccw[1], ccw[2], ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        Test_Segment_Triangle(2, c.a, c.b, ccw[0], ccw[2], ccw[1], ok); // clockwise
        EXPECT_EQ(ok, c.ok) << c.what << " (clockwise)";
    }
}

TEST(Box_Test, TriangleAgainstBoxInThePlane) {
    const double p1[2] = {0, 0}, p2[2] = {10, 0}, p3[2] = {0, 10};
    struct Case {
        const char* what;
        double lo[2], hi[2];
        int ok;
    };
    // The rows cover ways of meeting that hide from simpler tests. A box inside the triangle holds
    // no vertex, and a triangle inside the box holds no box corner. The box from (6, 6) to (7, 7)
    // lies within the triangle's bounds, but its nearest corner has x + y = 12, beyond the long
    // side at 10.
    const Case cases[] = {
        {"box inside the triangle", {1, 1}, {2, 2}, 1},   {"triangle inside the box", {-1, -1}, {11, 11}, 1},
        {"long side through the box", {4, 4}, {6, 6}, 1}, {"vertex in the box", {9, -1}, {11, 1}, 1},
        {"box beyond the long side", {6, 6}, {7, 7}, 0},  {"box apart", {20, 20}, {21, 21}, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Int_Triangle_Box(2, p1, p2, p3, c.lo, c.hi, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        Int_Triangle_Box(2, p1, p3, p2, c.lo, c.hi, ok);
        EXPECT_EQ(ok, c.ok) << c.what << " (clockwise)";
    }
}

TEST(Box_Test, TriangleAgainstBoxInSpace) {
    // A large triangle cutting a small box, no side of it near the box.
    const double p1[3] = {-100, -100, 0.2}, p2[3] = {100, -100, 0.6}, p3[3] = {0, 100, 0.4};
    // The triangle's plane is z = 0.4 + 0.002 x, so over the box its height runs from 0.4 to
    // 0.402, well between the bottom and the top. The hit has to come from the triangle's
    // interior.
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    int ok = -1;
    Int_Triangle_Box(3, p1, p2, p3, lo, hi, ok);
    EXPECT_EQ(ok, 1);
    const double q1[4] = {-100, -100, 0.2, 0}, q2[4] = {100, -100, 0.6, 0}, q3[4] = {0, 100, 0.4, 0};
    const double lo4[4] = {0, 0, 0, 0}, hi4[4] = {1, 1, 1, 1};
    // Same shapes with a fourth coordinate added: n = 4 answers 0 although the three-dimensional
    // call reports a hit.
    Int_Triangle_Box(4, q1, q2, q3, lo4, hi4, ok);
    EXPECT_EQ(ok, 0);
    const double raised_lo[3] = {0, 0, 2}, raised_hi[3] = {1, 1, 3};
    Int_Triangle_Box(3, p1, p2, p3, raised_lo, raised_hi, ok);
    EXPECT_EQ(ok, 0);

    // A flat box (the bounds of a planar part) inside a triangle of the same plane.
    const double f1[3] = {0, 0, 5}, f2[3] = {10, 0, 5}, f3[3] = {0, 10, 5};
    // The box has no height, so a test that asks for corners strictly on both sides of the plane
    // would reject it. Its largest x + y is 4, well short of the long side at 10, so no side of
    // the triangle touches it.
    const double flat_lo[3] = {1, 1, 5}, flat_hi[3] = {2, 2, 5};
    Int_Triangle_Box(3, f1, f2, f3, flat_lo, flat_hi, ok);
    EXPECT_EQ(ok, 1);
}

TEST(Box_Test, TriangleAgainstBoxAgreesWithSeparatingAxes) {
    // Random triangles and boxes; in the plane the triangle lies in z = 0 and the box spans z.
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> coord(-3, 3), half(0.05, 2);
    // Counts hits separately for two and three dimensions. Without the minimum checked at the end,
    // agreement could come from trials that nearly all miss.
    int met[2] = {0, 0};
    for (int dim = 2; dim <= 3; ++dim) {
        for (int trial = 0; trial < 4000; ++trial) {
            double p[3][3], c[3], h[3];
            for (auto& v : p)
                for (double& x : v) x = coord(gen);
            // Halving the centre keeps boxes between -1.5 and 1.5, near the triangles. The half
            // size is at least 0.05, so no random box is flat.
            for (int i = 0; i < 3; ++i) c[i] = coord(gen) / 2, h[i] = half(gen);
            if (dim == 2) {
                for (auto& v : p) v[2] = 0;
                // The reference routine works in three dimensions. A box reaching from z = -1 to 1
                // around a triangle at z = 0 can never be separated along z, so its answer is also
                // the answer of the plane problem.
                c[2] = 0, h[2] = 1;
            }
            // Each vertex is pulled towards the box centre to a twentieth of its offset, so an
            // offset of 2 becomes 0.1. This has to follow the two-dimensional setup: with v[2] and
            // c[2] both 0 the triangle stays in its plane.
            if (trial % 4 == 0) // a small triangle, often inside the box
                for (auto& v : p)
                    for (int i = 0; i < 3; ++i) v[i] = c[i] + (v[i] - c[i]) * 0.05;
            double lo[3], hi[3];
            // The reference takes centre and half size, the tested call takes the two corners, so
            // the same box is passed in both forms.
            for (int i = 0; i < 3; ++i) lo[i] = c[i] - h[i], hi[i] = c[i] + h[i];
            int expected = -1, ok = -1;
            Tri_Box_Overlap(c, h, p[0], p[1], p[2], expected);
            Int_Triangle_Box(dim, p[0], p[1], p[2], lo, hi, ok);
            ASSERT_EQ(ok, expected) << "n = " << dim << ", trial " << trial;
            met[dim - 2] += ok;
        }
    }
    EXPECT_GT(met[0], 500);
    EXPECT_GT(met[1], 500);
}

// The plane is nrm.x + d = 0, and a corner value of exactly zero counts with the negative side.
// For the plane x = 0 the corner values are 0 and 1, which is a cut; for x = 1 they are -1 and 0,
// which is none. A cut therefore needs a strictly positive corner and one that is not.
TEST(Box_Test, PlaneThroughBox) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    struct Case {
        const char* what;
        double nrm[3], d;
        int cut;
    };
    const Case cases[] = {
        {"through the middle", {1, 0, 0}, -0.5, 1},
        {"through corner LLL only, the rest positive", {1, 1, 1}, 0, 1},
        {"along the face x = 0, the rest positive", {1, 0, 0}, 0, 1},
        {"along the face x = 1, the rest negative", {1, 0, 0}, -1, 0},
        {"all corners negative", {1, 1, 1}, -10, 0},
        {"all corners positive", {0, 0, 1}, 5, 0},
        {"through corner HHH only, the rest negative", {1, 1, 1}, -3, 0},
        {"through corner HHH only, the rest positive", {-1, -1, -1}, 3, 1},
    };
    for (const Case& c : cases) {
        int cut = -1;
        Box_Plane_Cross(3, lo, hi, c.nrm, c.d, cut);
        EXPECT_EQ(cut, c.cut) << c.what;
    }
    const double line[2] = {1, -1};
    int cut = -1;
    // Over the unit square x - y runs from -1 to 1. Adding 0.5 gives values from -0.5 to 1.5 and a
    // cut; adding 1.5 gives 0.5 to 2.5, all on one side.
    Box_Plane_Cross(2, lo, hi, line, 0.5, cut);
    EXPECT_EQ(cut, 1);
    Box_Plane_Cross(2, lo, hi, line, 1.5, cut);
    EXPECT_EQ(cut, 0);
    const double n4[4] = {1, 0, 0, 0}, lo4[4] = {0, 0, 0, 0}, hi4[4] = {1, 1, 1, 1};
    // The same plane through the middle is a cut for n = 3, but n = 4 answers 0.
    Box_Plane_Cross(4, lo4, hi4, n4, -0.5, cut);
    EXPECT_EQ(cut, 0);
}

// The modes choose which shape is solid. Mode 0 compares the two surfaces, mode 1 the box surface
// with the solid ball, mode 2 the solid box with the sphere surface, and mode 3 two solids.
TEST(Box_Test, BoxAgainstSphereModes) {
    const double lo[3] = {0, 0, 0}, hi[3] = {4, 4, 4};
    struct Case {
        const char* what;
        double c[3], r;
        int mode[4]; // expected for modes 0, 1, 2, 3
    };
    // The small sphere inside and the sphere around the box tell the modes apart: the first meets
    // only where the box is solid, the second only where the ball is. From (5, 5, 5) the nearest
    // corner is about 1.73 away, so radius 1.5 misses although each axis gap is just 1, and radius
    // 1.8 reaches it.
    const Case cases[] = {
        {"small sphere in the middle", {2, 2, 2}, 0.5, {0, 0, 1, 1}},
        {"point sphere in the middle", {2, 2, 2}, 0, {0, 0, 1, 1}},
        {"sphere in the box reaching a face", {1, 2, 2}, 1.5, {1, 1, 1, 1}},
        {"sphere enclosing the box", {2, 2, 2}, 10, {0, 1, 0, 1}},
        {"sphere outside touching a face", {6, 2, 2}, 2.5, {1, 1, 1, 1}},
        {"sphere beyond a corner, inside the extent", {5, 5, 5}, 1.5, {0, 0, 0, 0}},
        {"sphere reaching a corner", {5, 5, 5}, 1.8, {1, 1, 1, 1}},
        {"sphere far away", {20, 2, 2}, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < 4; ++mode) {
            int ok = -1;
            Box_Overlap_Shape(3, lo, hi, c.c, c.r, mode, ok);
            EXPECT_EQ(ok, c.mode[mode]) << c.what << ", mode " << mode;
        }
    }
    const double centre[3] = {2, 2, 2};
    // Values on either side of the range 0..3 must answer 0, even for a ball in the middle of the
    // box that mode 3 would accept.
    for (int mode : {-1, 4}) {
        int ok = -1;
        Box_Overlap_Shape(3, lo, hi, centre, 1, mode, ok);
        EXPECT_EQ(ok, 0);
    }
}

TEST(Box_Test, SegmentAgainstDisc) {
    const double c[2] = {0, 0};
    struct Case {
        const char* what;
        double a[2], b[2], r;
        int ok;
    };
    // When the nearest point of the line falls outside the segment, the closer end decides. For b
    // = (-0.5, 0.5) its distance to the centre is about 0.71, inside radius 1; for b = (-1.5, 0.5)
    // it is about 1.58, outside. Equal end points leave no line and are tested as a point.
    const Case cases[] = {
        {"passing the centre within r, nearest point inside", {-3, 0.5}, {3, 0.5}, 1, 1},
        {"line passing the disc by", {-3, 1.5}, {3, 1.5}, 1, 0},
        {"nearest point beyond b, b inside", {-3, 0.5}, {-0.5, 0.5}, 1, 1},
        {"nearest point beyond b, b outside", {-3, 0.5}, {-1.5, 0.5}, 1, 0},
        {"nearest point before a, a inside", {0.2, 0}, {3, 0}, 1, 1},
        {"nearest point before a, a outside", {2, 0}, {3, 0}, 1, 0},
        {"point inside", {0.3, 0.3}, {0.3, 0.3}, 1, 1},
        {"point outside", {3, 3}, {3, 3}, 1, 0},
        {"only x and y count", {-3, 0.5}, {3, 0.5}, 1, 1},
    };
    for (const Case& k : cases) {
        int ok = -1;
        Segment_Meets_Disc(k.a, k.b, c, k.r, ok);
        EXPECT_EQ(ok, k.ok) << k.what;
    }
}

namespace {

// Distance from the point c + t w to the box.
double Point_Box_Distance(const double* c, const double* w, double t, const double* lo, const double* hi) {
    double s = 0;
    for (int i = 0; i < 3; ++i) {
        const double x = c[i] + t * w[i];
        // At most one of the two differences is positive, and between the faces the 0 wins. For a
        // side from 0 to 1, x = 1.5 gives 0.5 and x = 0.4 gives 0.
        const double d = std::max({lo[i] - x, 0.0, x - hi[i]});
        s += d * d;
    }
    return std::sqrt(s);
}

// Distance from the infinite line through c1 and c2 to the box, by golden-section search of the
// convex distance along the line.
double Line_Box_Distance(const double* c1, const double* c2, const double* lo, const double* hi) {
    // Needs two distinct points, because the direction is divided by its length. Once it is a unit
    // vector, the search range from -100 to 100 is measured in length, far wider than the shapes
    // drawn below.
    double w[3], len = 0;
    for (int i = 0; i < 3; ++i) w[i] = c2[i] - c1[i], len += w[i] * w[i];
    len = std::sqrt(len);
    for (double& x : w) x /= len;
    double a = -100, b = 100;
    // Each step keeps about 0.618 of the range, so 200 steps shrink it far below the spacing of
    // doubles.
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int it = 0; it < 200; ++it) {
        const double x1 = b - g * (b - a), x2 = a + g * (b - a);
        // On equal values the lower end moves up. That is allowed because a convex function with
        // equal values at x1 and x2 has a minimum between them, also where the line runs inside
        // the box and both are 0.
        if (Point_Box_Distance(c1, w, x1, lo, hi) < Point_Box_Distance(c1, w, x2, lo, hi))
            b = x2;
        else
            a = x1;
    }
    return Point_Box_Distance(c1, w, (a + b) / 2, lo, hi);
}

} // namespace

TEST(Box_Test, BoxAgainstCylinder) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 10, 10};
    struct Case {
        const char* what;
        double c1[3], c2[3], r;
        int ok;
    };
    // The diagonal distance decides beside an edge: an axis at (10.5, 10.5) is about 0.71 from it
    // and meets with r = 1, while one at (11, 11) is about 1.41 away and misses. Coinciding ends
    // define no axis, so the shape becomes a ball of radius r.
    const Case cases[] = {
        {"thin capsule wholly inside the box", {4, 5, 5}, {6, 5.5, 5}, 0.1, 1},
        {"axis along z through two opposite faces", {5, 5, -3}, {5, 5, 13}, 0.5, 1},
        {"slanted axis through two opposite faces", {4, 5, -3}, {6, 4, 13}, 0.5, 1},
        {"axis along z beside the box, within r of an edge", {10.5, 10.5, -3}, {10.5, 10.5, 13}, 1, 1},
        {"axis along z beside the box, beyond r", {11, 11, -3}, {11, 11, 13}, 1, 0},
        {"axis along y above the box, within r of the top face", {5, -3, 10.5}, {5, 13, 10.5}, 1, 1},
        {"axis along y above the box, beyond r", {5, -3, 11.5}, {5, 13, 11.5}, 1, 0},
        {"axis along x beside the box, beyond r", {-3, 12, 5}, {13, 12, 5}, 1, 0},
        {"ends coinciding, ball inside", {5, 5, 5}, {5, 5, 5}, 1, 1},
        {"ends coinciding, ball near a face", {5, 5, 10.5}, {5, 5, 10.5}, 1, 1},
        {"ends coinciding, ball far away", {50, 50, 50}, {50, 50, 50}, 1, 0},
    };
    for (const Case& c : cases) {
        int ok = -1;
        Box_Overlap_Cylinder(lo, hi, c.c1, c.c2, c.r, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

// The reference measures from the infinite line through c1 and c2, so the cylinder is taken as
// unbounded along its axis; the two points only fix its position and direction.
TEST(Box_Test, BoxAgainstCylinderMatchesLineDistance) {
    std::mt19937 gen(777);
    std::uniform_real_distribution<double> coord(-4, 4), size(0.1, 3), radius(0.01, 2);
    int met = 0, missed = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        double lo[3], hi[3], c1[3], c2[3];
        for (int i = 0; i < 3; ++i) {
            lo[i] = coord(gen) / 2;
            hi[i] = lo[i] + size(gen);
            c1[i] = coord(gen);
            c2[i] = coord(gen);
        }
        // Gives the axis a direction component of exactly zero, which random ends would hardly
        // ever produce. Trial 15 copies x, trials 5 and 10 copy z.
        if (trial % 5 == 0)
            c2[trial % 3 == 0 ? 0 : 2] = c1[trial % 3 == 0 ? 0 : 2]; // axis in a coordinate plane
        const double r = radius(gen);
        const double dist = Line_Box_Distance(c1, c2, lo, hi);
        // Near tangency, rounding and the tolerance may decide either way, so these trials are
        // left out of the comparison and of both counts.
        if (std::fabs(dist - r) < 1e-6) continue;
        int ok = -1;
        Box_Overlap_Cylinder(lo, hi, c1, c2, r, ok);
        ASSERT_EQ(ok, dist < r ? 1 : 0) << "trial " << trial << ", distance " << dist << ", r " << r;
        (ok ? met : missed)++;
    }
    // Both outcomes need a fair share, otherwise a routine with a constant answer could pass
    // nearly unnoticed.
    EXPECT_GT(met, 300);
    EXPECT_GT(missed, 300);
}

TEST(Box_Test, ThreePlanes) {
    const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
    double x[3] = {0, 0, 0};
    int ok = -1;
    // A plane is given as n.x + d = 0, so the normal along x with -1 stands for x = 1, and the
    // three planes meet at (1, 2, 3).
    Int_Three_Planes(3, ex, -1, ey, -2, ez, -3, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 1);
    EXPECT_DOUBLE_EQ(x[1], 2);
    EXPECT_DOUBLE_EQ(x[2], 3);
    Test_Three_Planes(3, ex, -1, ey, -2, ez, -3, ok);
    EXPECT_EQ(ok, 1);

    // General planes through a known point.
    const double n1[3] = {1, 2, -1}, n2[3] = {-3, 0.5, 2}, n3[3] = {0.2, -1, 4}, p[3] = {0.7, -1.3, 2.9};
    double d[3];
    const double* ns[3] = {n1, n2, n3};
    for (int k = 0; k < 3; ++k) {
        // Setting d to the negated product puts the plane through p. For n1 the product is 0.7 -
        // 2.6 - 2.9 = -4.8, so d becomes 4.8.
        Vec_Dot_R8(ns[k], p, d[k], 3);
        d[k] = -d[k];
    }
    Int_Three_Planes(3, n1, d[0], n2, d[1], n3, d[2], x, ok);
    EXPECT_EQ(ok, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], p[i], 1e-12);

    // Two parallel planes: no common point, x holds N2 x N3.
    const double ex2[3] = {2, 0, 0};
    // (2, 0, 0) x (0, 0, 1) = (0, -2, 0). The output is overwritten although there is no solution,
    // so a caller has to look at ok before using x.
    Int_Three_Planes(3, ex, -1, ex2, -2, ez, -3, x, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], -2);
    EXPECT_EQ(x[2], 0);
    Test_Three_Planes(3, ex, -1, ex2, -2, ez, -3, ok);
    EXPECT_EQ(ok, 0);

    Test_Three_Planes(2, ex, -1, ey, -2, ez, -3, ok);
    EXPECT_EQ(ok, 0);
    double untouched[3] = {7, 7, 7};
    // A dimension of 2 fails before x is written, unlike the parallel planes above, so the 7 must
    // survive.
    Int_Three_Planes(2, ex, -1, ey, -2, ez, -3, untouched, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(untouched[0], 7);
}
