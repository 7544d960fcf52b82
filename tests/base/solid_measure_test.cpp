/*
 * Checks tetrahedron, hexahedron and wedge measures against shapes whose answers can be worked out
 * by hand. Results come back through trailing output arguments, so flags start at 99 and qualities
 * at -1, values that no expectation accepts, and an output left unwritten fails the test. Corner
 * order carries meaning: Tet_Volume and Tet_Orientation are positive for X, Y, Z, O, whereas
 * Tet_Circumsphere and Tet_Insphere give flag 1 for O, X, Y, Z, which has the opposite handedness.
 * The tests share nothing but constant arrays and can run in any order.
 */
#include "base/solid_measure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/vector.h"

namespace {

const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};

// Regular tetrahedron of edge 2 sqrt 2, positively oriented: corners 1, 2, 3 counter-clockwise seen
// from corner 4.
const double R1[3] = {-1, -1, 1}, R2[3] = {1, 1, 1}, R3[3] = {1, -1, -1}, R4[3] = {-1, 1, -1};

// Eight corners as consecutive x, y, z triples: the bottom face in cyclic order, then the top face
// in the same order. Corner i, counted from 0, starts at 3 * i.
const double Unit_Cube[24] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};

} // namespace

TEST(Solid_Measure, TetrahedronVolumeOrientationAndEdges) {
    double vol = 0;
    int s = 99;
    Tet_Volume(X, Y, Z, O, vol);
    EXPECT_DOUBLE_EQ(vol, 1.0 / 6.0);
    Tet_Orientation(X, Y, Z, O, s);
    EXPECT_EQ(s, 1);
    Tet_Volume_Edges(X, Y, Z, O, vol);
    EXPECT_NEAR(vol, 1.0 / 6.0, 1e-15);

    // Moving O to the front is an odd permutation of the corners, so the signed volume flips to
    // -1/6. Tet_Volume_Edges reports exactly 0 for this order instead of a negative volume.
    Tet_Volume(O, X, Y, Z, vol);
    EXPECT_DOUBLE_EQ(vol, -1.0 / 6.0);
    Tet_Orientation(O, X, Y, Z, s);
    EXPECT_EQ(s, -1);
    Tet_Volume_Edges(O, X, Y, Z, vol);
    EXPECT_EQ(vol, 0.0);

    const double flat[3] = {1, 1, 0};
    Tet_Orientation(O, X, Y, flat, s);
    EXPECT_EQ(s, 0);
    Tet_Volume_Edges(O, X, Y, flat, vol);
    EXPECT_EQ(vol, 0.0);

    // A skewed tetrahedron, checked against the triple product.
    const double a[3] = {0.3, -1, 2}, b[3] = {4, 0.5, 1}, c[3] = {-2, 3, 0.7}, d[3] = {1, 1, 5};
    double v1 = 0, v2 = 0;
    Tet_Volume(a, b, c, d, v1);
    // Tet_Volume_Edges needs the positive order, so a negative v1 calls for swapping two corners.
    // Here v1 is about -11.73, so this branch runs.
    if (v1 < 0) {
        Tet_Volume_Edges(b, a, c, d, v2);
    } else {
        Tet_Volume_Edges(a, b, c, d, v2);
    }
    EXPECT_NEAR(v2, std::fabs(v1), 1e-12);

    double rms = 0;
    Tet_RMS_Edge(O, X, Y, Z, rms);
    // Three edges have squared length 1 and three have 2, so the mean square is 9 / 6 = 1.5.
    EXPECT_DOUBLE_EQ(rms, std::sqrt((3.0 + 3.0 * 2.0) / 6.0));
}

TEST(Solid_Measure, TetrahedronSpheres) {
    double c[3], r = 0;
    int flag = 99;
    Tet_Circumsphere(O, X, Y, Z, c, r, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(c[0], 0.5, 1e-15);
    EXPECT_NEAR(c[1], 0.5, 1e-15);
    EXPECT_NEAR(c[2], 0.5, 1e-15);
    EXPECT_NEAR(r, std::sqrt(3.0) / 2.0, 1e-15);
    Tet_Circumsphere(X, O, Y, Z, c, r, flag);
    EXPECT_EQ(flag, -1);
    EXPECT_NEAR(r, std::sqrt(3.0) / 2.0, 1e-15);

    // The four corners form a unit square, which no finite sphere fits uniquely. The radius is
    // then the marker HUGE_R8, compared exactly, and the centre is still set, to the middle of the
    // square.
    const double flat[3] = {1, 1, 0};
    Tet_Circumsphere(O, X, Y, flat, c, r, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(r, HUGE_R8);
    EXPECT_DOUBLE_EQ(c[0], 0.5);
    EXPECT_DOUBLE_EQ(c[1], 0.5);
    EXPECT_DOUBLE_EQ(c[2], 0.0);

    Tet_Insphere(O, X, Y, Z, c, r, flag);
    EXPECT_EQ(flag, 1);
    // Inradius is 3 * volume / surface = 0.5 / (1.5 + sqrt(3) / 2). The centre has the same value
    // in all coordinates because the sphere touches the three coordinate planes.
    EXPECT_NEAR(r, 0.2113248654051871, 1e-15);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], 0.2113248654051871, 1e-15);
    Tet_Insphere(X, X, X, X, c, r, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(c[0], 1.0);
}

TEST(Solid_Measure, TetrahedronQualityOfRegularAndDegenerateShapes) {
    // Expected quality for the regular shape in its given order, and with corners 1 and 2 swapped.
    struct Case {
        int mode;
        double positive, reversed;
    };
    const double m3 = 0.408248290463863;
    // Modes 3 and 4 ignore orientation, while the other modes listed give 0 for the reversed
    // order. Mode 3 is not scaled to 1 for the regular shape.
    const Case cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, m3, m3},
                          {4, 1, 1}, {5, 1, 0}, {6, 1, 0}, {9, 1, 0}};
    for (const Case& c : cases) {
        double q = -1;
        Tet_Quality(c.mode, R1, R2, R3, R4, q);
        EXPECT_NEAR(q, c.positive, 1e-12) << "mode " << c.mode;
        Tet_Quality(c.mode, R2, R1, R3, R4, q);
        EXPECT_NEAR(q, c.reversed, 1e-12) << "mode " << c.mode << " reversed";
    }
    // A flattened tetrahedron and one with all corners coincident measure 0 in every mode.
    const double flat[3] = {0.2, 0.3, 0};
    for (int mode = 0; mode <= 6; ++mode) {
        double q = -1;
        Tet_Quality(mode, O, X, Y, flat, q);
        EXPECT_EQ(q, 0.0) << "flat, mode " << mode;
        Tet_Quality(mode, X, X, X, X, q);
        EXPECT_EQ(q, 0.0) << "coincident, mode " << mode;
    }
    // A sliver scores well below the regular shape.
    const double s1[3] = {0, 0, 0}, s2[3] = {1, 0, 0.05}, s3[3] = {1, 1, 0}, s4[3] = {0, 1, 0.05};
    for (int mode : {1, 2, 5, 6}) {
        double q1 = -1, q2 = -1;
        Tet_Quality(mode, s1, s2, s3, s4, q1);
        // The modes in this loop score 0 for a reversed element, so both orders are tried and the
        // larger score is the one judged.
        Tet_Quality(mode, s2, s1, s3, s4, q2);
        EXPECT_LT(std::max(q1, q2), 0.5) << "mode " << mode;
        EXPECT_GT(std::max(q1, q2), 0.0) << "mode " << mode;
    }
}

TEST(Solid_Measure, HexahedronVolumeAndCentroid) {
    double vol = 0, g[3];
    Hex_Volume(Unit_Cube, vol);
    EXPECT_NEAR(vol, 1.0, 1e-15);
    Hex_Volume_Centroid(Unit_Cube, g, vol);
    EXPECT_NEAR(vol, 1.0, 1e-15);
    for (double gk : g) EXPECT_NEAR(gk, 0.5, 1e-15);

    // A sheared, stretched and moved brick, and a hexahedron with a non-planar top.
    double box[24];
    for (int i = 0; i < 8; ++i) {
        const double* c = Unit_Cube + 3 * i;
        // The shear in x leaves the volume at 2 * 3 * 0.5 = 3. The cube's centre (0.5, 0.5, 0.5)
        // maps to (1 + 0.25 + 10, 1.5 - 5, 0.25 + 1), the centroid expected below.
        box[3 * i] = 2.0 * c[0] + 0.5 * c[2] + 10;
        box[3 * i + 1] = 3.0 * c[1] - 5;
        box[3 * i + 2] = 0.5 * c[2] + 1;
    }
    Hex_Volume(box, vol);
    EXPECT_NEAR(vol, 3.0, 1e-12);
    Hex_Volume_Centroid(box, g, vol);
    EXPECT_NEAR(vol, 3.0, 1e-12);
    EXPECT_NEAR(g[0], 11.25, 1e-12);
    EXPECT_NEAR(g[1], -3.5, 1e-12);
    EXPECT_NEAR(g[2], 1.25, 1e-12);

    double warped[24];
    std::copy(Unit_Cube, Unit_Cube + 24, warped);
    warped[3 * 6 + 2] = 2.0; // corner 7 raised: the volume is that of the cube plus a corner wedge
    double v1 = 0, v2 = 0;
    Hex_Volume(warped, v1);
    Hex_Volume_Centroid(warped, g, v2);
    // Agreement between the two routines is the tight check. The bounds after it are loose because
    // the volume depends on how the warped top is modelled: 1.25 if bilinear, 1 + 1/6 or 1 + 1/3
    // if split into two triangles.
    EXPECT_NEAR(v1, v2, 1e-12);
    EXPECT_GT(v1, 1.0);
    EXPECT_LT(v1, 1.5);

    // All corners in one point: the weighted sum is returned undivided (zero here), never NaN.
    double dot[24] = {};
    Hex_Volume_Centroid(dot, g, vol);
    EXPECT_EQ(vol, 0.0);
    for (double gk : g) EXPECT_EQ(gk, 0.0);
}

TEST(Solid_Measure, PointInTetrahedronAndWedge) {
    const double tet[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double wedge[18] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1};
    // Expected flag: 1 inside, 0 on the boundary, -1 outside.
    struct Case {
        double p[3];
        int flag;
    };
    // The zero cases cover an edge, the interior of a face and a corner.
    const Case tet_cases[] = {{{0.1, 0.1, 0.1}, 1}, {{0.5, 0.5, 0}, 0},     {{0.2, 0.2, 0}, 0},
                              {{1, 1, 1}, -1},      {{0.1, 0.1, -0.1}, -1}, {{0, 0, 0}, 0}};
    for (const Case& c : tet_cases) {
        int flag = 99;
        Point_In_Tet(tet, c.p, flag);
        EXPECT_EQ(flag, c.flag) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    }
    // The slanted side is x + y = 1, so (0.6, 0.6) falls outside and (0.5, 0.5) lies on it.
    const Case wedge_cases[] = {{{0.2, 0.2, 0.5}, 1},
                                {{0.2, 0.2, 1}, 0},
                                {{0.2, 0.2, 1.5}, -1},
                                {{0.6, 0.6, 0.5}, -1},
                                {{0.5, 0.5, 0.5}, 0}};
    for (const Case& c : wedge_cases) {
        int flag = 99;
        Point_In_Wedge(wedge, c.p, flag);
        EXPECT_EQ(flag, c.flag) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    }
    // A degenerate element skips its null faces and so never reports inside.
    const double squashed[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0.2, 0.2, 0};
    // The point shares the plane z = 0 with all four corners, so it counts as boundary.
    const double p[3] = {0.1, 0.1, 0};
    int flag = 99;
    Point_In_Tet(squashed, p, flag);
    EXPECT_EQ(flag, 0);
}
