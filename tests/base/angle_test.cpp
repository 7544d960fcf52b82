#include "base/angle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/compare_tol.h"
#include "base/planar_predicate.h"
#include "base/vector.h"

namespace {

const double Angle_Pi = 3.141592653589793;

} // namespace

TEST(VertexAngle, InnerAndLeftHandAnglesFromPointsAndFromLengths) {
    struct Case {
        double p[2], q[2], r[2];
        double mode0, mode1;
    };
    const Case cases[] = {
        {{1, 0}, {0, 0}, {0, 1}, Angle_Pi / 2, 3 * Angle_Pi / 2}, // the path turns clockwise
        {{0, 1}, {0, 0}, {1, 0}, Angle_Pi / 2, Angle_Pi / 2},     // counter-clockwise
        {{-1, 0}, {0, 0}, {3, 0}, Angle_Pi, Angle_Pi},            // straight on
        {{2, 0}, {0, 0}, {5, 0}, 0, 0},                           // doubling back
        {{1, 0}, {0, 0}, {-1, -1}, 3 * Angle_Pi / 4, 3 * Angle_Pi / 4},
        {{1, 0}, {0, 0}, {-1, 1}, 3 * Angle_Pi / 4, 5 * Angle_Pi / 4},
        {{0, 0}, {0, 0}, {1, 1}, 0, 0}, // p = q
        {{1, 1}, {0, 0}, {0, 0}, 0, 0}, // r = q
        {{4, 4}, {4, 4}, {4, 4}, 0, 0}, // one point
        // A needle: the points give the angle by its cosine, the lengths stay accurate.
        {{1, 0}, {0, 0}, {1, 1e-7}, 1e-7, 2 * Angle_Pi - 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p[0] << "," << c.p[1] << " " << c.r[0] << "," << c.r[1]);
        double a0 = -1, a1 = -1, e0 = -1, e1 = -1, s0 = -1, s1 = -1;
        Vertex_Angle(0, c.p, c.q, c.r, a0);
        Vertex_Angle(1, c.p, c.q, c.r, a1);
        Vertex_Angle_Edges_2D(0, c.p, c.q, c.r, e0);
        Vertex_Angle_Edges_2D(1, c.p, c.q, c.r, e1);
        const double p3[3] = {c.p[0], c.p[1], 7}, q3[3] = {c.q[0], c.q[1], 7}, r3[3] = {c.r[0], c.r[1], 7};
        Vertex_Angle_Edges_3D(0, p3, q3, r3, s0);
        Vertex_Angle_Edges_3D(1, p3, q3, r3, s1);
        const double cos_tol = c.mode0 == 1e-7 ? 1e-8 : 1e-15; // acos near 1 is coarse
        EXPECT_NEAR(a0, c.mode0, cos_tol);
        EXPECT_NEAR(a1, c.mode1, cos_tol);
        EXPECT_NEAR(e0, c.mode0, 1e-15);
        EXPECT_NEAR(e1, c.mode1, 1e-15);
        EXPECT_NEAR(s0, c.mode0, 1e-15);
        EXPECT_NEAR(s1, c.mode1, 1e-15);
    }
}

TEST(VertexAngle, LengthsInSpaceTurnByTheirPlanView) {
    // The corner stands in the plane x = 0: lengths in space give pi/2 and the turn seen from above is
    // undecided (all points on the line x = 0), so mode 1 keeps pi/2.
    const double p[3] = {0, 1, 0}, q[3] = {0, 0, 0}, r[3] = {0, 0, 1};
    double a = -1;
    Vertex_Angle_Edges_3D(1, p, q, r, a);
    EXPECT_NEAR(a, Angle_Pi / 2, 1e-15);
    const double r2[3] = {-1, 0, 1}; // now right of p -> q seen from above
    Vertex_Angle_Edges_3D(1, p, q, r2, a);
    EXPECT_NEAR(a, 2 * Angle_Pi - Angle_Pi / 2, 1e-15);
}

TEST(AngleFromEdges, HalfAngleFormulaAndItsLimits) {
    struct Case {
        double a, b, c, angle;
    };
    const Case cases[] = {
        {3, 4, 5, Angle_Pi / 2},
        {4, 3, 5, Angle_Pi / 2},
        {1, 1, 1, Angle_Pi / 3},
        {1, 1, 2, Angle_Pi},                  // flat corner
        {1, 2, 3.0000000000000004, Angle_Pi}, // flat, the opposite side too long by rounding
        {2, 3, 1, 0},                         // folded shut
        {2, 3, 0.9999999999999999, 0},        // shut, too short by rounding
        {0, 2, 2, 0},                         // a side of no length at the corner
        {0, 0, 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.a << " " << t.b << " " << t.c);
        double angle = -1;
        Angle_From_Edges(t.a, t.b, t.c, angle);
        EXPECT_NEAR(angle, t.angle, 1e-15);
    }
}

TEST(DihedralAngle, HalfPlanesAboutAnEdge) {
    struct Case {
        double a[3], b[3], c[3], d[3];
        double mode0, mode1;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, Angle_Pi / 2, Angle_Pi / 2},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, Angle_Pi / 2, 3 * Angle_Pi / 2},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, -1, 0}, Angle_Pi, Angle_Pi}, // folded flat open
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {3, 2, 0}, 0, 0},                // the same half-plane
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}, Angle_Pi / 4, Angle_Pi / 4},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, Angle_Pi / 4, 2 * Angle_Pi - Angle_Pi / 4},
        {{1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, 0, 0}, // edge of no length
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, 0, 0}, // c on b
    };
    for (const Case& t : cases) {
        double a0 = -1, a1 = -1;
        Dihedral_Angle(0, t.a, t.b, t.c, t.d, a0);
        Dihedral_Angle(1, t.a, t.b, t.c, t.d, a1);
        EXPECT_NEAR(a0, t.mode0, 1e-15);
        EXPECT_NEAR(a1, t.mode1, 1e-15);
    }
}

TEST(TriAngles, ThreeWaysAgreeAndDegenerateCases) {
    struct Case {
        double p[3], q[3], r[3];
        double angles[3];
        double dot[3]; // Tri_Angles_Dot, which gives zeros for a degenerate edge
    };
    const double t = std::atan(2.0);
    const Case cases[] = {
        {{0, 0, 0},
         {1, 0, 0},
         {0, 1, 0},
         {Angle_Pi / 2, Angle_Pi / 4, Angle_Pi / 4},
         {Angle_Pi / 2, Angle_Pi / 4, Angle_Pi / 4}},
        {{0, 0, 5},
         {2, 0, 5},
         {1, 1, 5},
         {Angle_Pi / 4, Angle_Pi / 4, Angle_Pi / 2},
         {Angle_Pi / 4, Angle_Pi / 4, Angle_Pi / 2}},
        {{1, 1, 1},
         {2, 1, 1},
         {1, 3, 1},
         {Angle_Pi / 2, t, Angle_Pi / 2 - t},
         {Angle_Pi / 2, t, Angle_Pi / 2 - t}},
        {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, Angle_Pi, 0}, {0, Angle_Pi, 0}}, // flat, q in the middle
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, Angle_Pi}, {0, 0, 0}}, // p = q: no NaN from the lengths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q[0] << " " << c.r[0] << " " << c.r[1]);
        double a[3] = {-1, -1, -1}, d[3] = {-1, -1, -1};
        Tri_Angles_3D(c.p, c.q, c.r, a);
        Tri_Angles_Dot(c.p, c.q, c.r, d);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(a[i], c.angles[i], 1e-15) << i;
            EXPECT_NEAR(d[i], c.dot[i], 1e-15) << i;
        }
    }
    // The first two angles never exceed pi together: rounding is scaled away.
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {0.5, 1e-9, 0};
    double a[3];
    Tri_Angles_3D(p, q, r, a);
    EXPECT_LE(a[0] + a[1], Angle_Pi);
    EXPECT_NEAR(a[0] + a[1] + a[2], Angle_Pi, 1e-15);
    EXPECT_GE(a[2], 0.0);

    // The loose form keeps going with a zero edge: the edges left give their angle.
    const double z[3] = {0, 0, 0}, x[3] = {1, 0, 0};
    double loose[3] = {-1, -1, -1};
    Tri_Angles_Dot_Loose(z, z, x, loose);
    EXPECT_NEAR(loose[0], Angle_Pi / 2, 1e-15);
    EXPECT_NEAR(loose[1], Angle_Pi / 2, 1e-15);
    EXPECT_NEAR(loose[2], 0.0, 1e-15);
}

TEST(TetDihedralAngles, RegularTetIsQuietAndAnInvertedOneIsListed) {
    const double s = 1.0 / std::sqrt(2.0);
    const double p1[3] = {1, 0, -s}, p2[3] = {-1, 0, -s}, p3[3] = {0, 1, s}, p4[3] = {0, -1, s};
    double angles[6];
    // Orient the corners so that p4 lies on the positive side of p1 -> p2 -> p3.
    testing::internal::CaptureStdout();
    Tet_Dihedral_Angles(p1, p3, p2, p4, angles);
    std::string out = testing::internal::GetCapturedStdout();
    for (double a : angles) EXPECT_NEAR(a, 1.2309594173407747, 1e-15);
    EXPECT_EQ(out, "");

    // The unit corner tet: right angles at the three edges through the origin.
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    Tet_Dihedral_Angles(o, x, y, z, angles);
    const double c = std::acos(1.0 / std::sqrt(3.0));
    const double expected[6] = {Angle_Pi / 2, c, Angle_Pi / 2, Angle_Pi / 2, c, c};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(angles[i], expected[i], 1e-15) << i;

    // Inverted (two corners swapped): every angle is reported above pi and listed.
    testing::internal::CaptureStdout();
    Tet_Dihedral_Angles(o, y, x, z, angles);
    out = testing::internal::GetCapturedStdout();
    for (double a : angles) EXPECT_GT(a, Angle_Pi);
    EXPECT_NE(out.find(" 1 2 3 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" v1 0 0 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" 4 270\n"), std::string::npos) << out;
}

// The corner angle written with the vector kernel step by step (difference, norm, significance,
// scaling, dot, clamped arc cosine, side test); Vertex_Angle's straight-line form must give exactly
// this, bit for bit, at every scale and at the points where its rules switch.
TEST(VertexAngle, StraightLineFormEqualsTheVectorKernelBitForBit) {
    auto kernel = [](int mode, const double* p, const double* q, const double* r) {
        double e1[2], e2[2], l1 = 0, l2 = 0;
        Vec_Sub_R8(p, q, e1, 2);
        Vec_Sub_R8(r, q, e2, 2);
        Vec_Norm_R8(e1, l1, 2);
        Vec_Norm_R8(e2, l2, 2);
        int s1 = 0, s2 = 0;
        Compare_Real8_Tol(0.0, l1, 1021, s1);
        Compare_Real8_Tol(0.0, l2, 1021, s2);
        if (s1 != -1 || s2 != -1) return 0.0;
        Vec_Scale_R8(e1, 1.0 / l1, e1, 2);
        Vec_Scale_R8(e2, 1.0 / l2, e2, 2);
        double d = 0;
        Vec_Dot_R8(e1, e2, d, 2);
        const double m = std::min(std::fabs(d), 1.0);
        const double angle = std::acos(d < 0.0 ? -m : m);
        if (mode == 0) return angle;
        int left = 0;
        Point_Left_Or_On_Line_2D(p, q, r, left);
        return left ? angle : 2 * Angle_Pi - angle;
    };
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<std::array<double, 6>> corners;
    for (double scale : {1e-12, 1e-6, 1.0, 1e3, 1e8, 1e200}) {
        for (int k = 0; k < 2000; ++k) {
            std::array<double, 6> c;
            for (double& v : c) v = unit(random) * scale;
            corners.push_back(c);
        }
    }
    const double t = 2042.0 * 0x1p-52; // the significance threshold of a leg
    corners.push_back({0, 0, 0, 0, 1, 0});
    corners.push_back({t, 0, 0, 0, 0, 1});
    corners.push_back({t * 1.0000001, 0, 0, 0, 0, 1});
    corners.push_back({std::nextafter(t, 0.0), 0, 0, 0, 0, 1}); // the legs on both sides of the threshold
    corners.push_back({std::nextafter(t, 1.0), 0, 0, 0, 0, 1});
    corners.push_back({0, std::nextafter(t, 1.0), 0, 0, 1, 0});
    corners.push_back({std::nextafter(1.0, 0.0), 0, 0, 0, 0, 1});
    corners.push_back({-1, 0, 0, 0, 1, 0});
    corners.push_back({1, 0, 0, 0, 1, 0});
    corners.push_back({1, 0, 0, 0, 1, 1e-14});
    corners.push_back({1, 0, 0, 0, 1, -1e-14});
    corners.push_back({0, 0, 1, 1, 0.5, 0.5 + 1e-13});
    corners.push_back({1e308, 0, -1e308, 0, 0, 1e308}); // overflowing legs
    for (const auto& c : corners) {
        for (int mode : {0, 1}) {
            double angle = 0;
            Vertex_Angle(mode, &c[0], &c[2], &c[4], angle);
            const double expected = kernel(mode, &c[0], &c[2], &c[4]);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(angle), std::bit_cast<std::uint64_t>(expected))
                << mode << " " << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " " << c[4] << " "
                << c[5];
        }
    }
}
