#include "base/cylinder_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double tol = EPS_R8;

// The cylinder of radius 1 about the z axis from z = 0 to z = 4.
const double A[3] = {0, 0, 0}, B[3] = {0, 0, 4};
const double Base[3] = {0, 0, 2}, Axis[3] = {0, 0, 1};
constexpr double R = 1, H = 4;

struct Line_Case {
    const char* what;
    double p[3], q[3];
    int ok;
    double x1[3], x2[3];
};

TEST(Cylinder_Crossing, LineThroughTwoPoints) {
    const Line_Case cases[] = {
        {"along the axis upwards", {0, 0, -2}, {0, 0, 6}, 1, {0, 0, 0}, {0, 0, 4}},
        {"along the axis downwards", {0, 0, 6}, {0, 0, -2}, 1, {0, 0, 4}, {0, 0, 0}},
        {"across the mantle", {-5, 0, 2}, {5, 0, 2}, 1, {-1, 0, 2}, {1, 0, 2}},
        {"in through the mantle, out through the top", {-3, 0, 1}, {1, 0, 5}, 1, {-1, 0, 3}, {0, 0, 4}},
        {"in through the bottom, out through the mantle",
         {0, 0, -1},
         {1, 0, 2},
         1,
         {1.0 / 3, 0, 0},
         {1, 0, 2}},
        {"through a rim point only", {0, 0, -1}, {1, 0, 0}, 1, {1, 0, 0}, {1, 0, 0}},
        {"parallel to the caps above them", {-5, 0, 5}, {5, 0, 5}, 0, {}, {}},
        {"parallel to the caps below them", {-5, 0, -0.5}, {5, 0, -0.5}, 0, {}, {}},
        {"above the top, slanted", {-3, 0, 5}, {3, 0, 6}, 0, {}, {}},
        {"touching the mantle", {-5, 1, 2}, {5, 1, 2}, 1, {0, 1, 2}, {0, 1, 2}},
        {"touching the mantle above the top", {-5, 1, 4.5}, {5, 1, 4.5}, 0, {}, {}},
        {"passing by", {-5, 2, 2}, {5, 2, 2}, 0, {}, {}},
        {"wholly behind the start", {5, 0, 2}, {10, 0, 2}, 0, {}, {}},
        {"starting inside", {0, 0, 2}, {5, 0, 2}, 1, {-1, 0, 2}, {1, 0, 2}},
        {"parallel to the axis outside", {2, 0, -1}, {2, 0, 5}, 0, {}, {}},
        {"two coincident points on the axis: along it", {0, 0, -1}, {0, 0, -1}, 1, {0, 0, 0}, {0, 0, 4}},
    };
    for (const Line_Case& c : cases) {
        double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
        int ok = 7;
        Int_Line2P_Cylinder(3, c.p, c.q, A, B, R, x1, x2, 0, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        for (int i = 0; i < 3 && ok == 1; ++i) {
            EXPECT_NEAR(x1[i], c.x1[i], 1e-12) << c.what;
            EXPECT_NEAR(x2[i], c.x2[i], 1e-12) << c.what;
        }
        Test_Line2P_Cylinder(3, c.p, c.q, A, B, R, 0, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
    }
}

TEST(Cylinder_Crossing, CappedCylinderParameters) {
    // The line along the axis: the cap centres, in the order of travel, in units of d.
    const double o[3] = {0, 0, -2}, d[3] = {0, 0, 2};
    double t_in = 9, t_out = 9;
    int ok = 7;
    Int_Line_Capped_Cylinder(3, o, d, Base, Axis, R, H, t_in, t_out, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(t_in, 1);
    EXPECT_DOUBLE_EQ(t_out, 3);
    Test_Line_Capped_Cylinder(3, o, d, Base, Axis, R, H, ok);
    EXPECT_EQ(ok, 1);

    // Touching the mantle: t_in = t_out.
    const double o2[3] = {-5, -1, 3}, d2[3] = {1, 0, 0};
    Int_Line_Capped_Cylinder(3, o2, d2, Base, Axis, R, H, t_in, t_out, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(t_in, 5);
    EXPECT_DOUBLE_EQ(t_out, 5);
}

TEST(Cylinder_Crossing, ClipLineCapsReportsTheBoundingCaps) {
    const double top[4] = {0, 0, 1, -4}, bottom[4] = {0, 0, -1, 0}; // z <= 4 and z >= 0
    const double o[3] = {0, 0, -2}, up[3] = {0, 0, 1};
    double t_in = -100, t_out = 100;
    int surf_in = 7, surf_out = 7, ok = 7;
    Clip_Line_Caps(3, o, up, top, bottom, t_in, t_out, surf_in, surf_out, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(t_in, 2);
    EXPECT_DOUBLE_EQ(t_out, 6);
    EXPECT_EQ(surf_in, -1);
    EXPECT_EQ(surf_out, 1);

    // An interval inside the slab is left as it is.
    t_in = 3, t_out = 4;
    Clip_Line_Caps(3, o, up, top, bottom, t_in, t_out, surf_in, surf_out, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(surf_in, 0);
    EXPECT_EQ(surf_out, 0);
    EXPECT_DOUBLE_EQ(t_in, 3);
    EXPECT_DOUBLE_EQ(t_out, 4);

    // An interval beyond the top cap misses, and the interval is left unchanged.
    t_in = 7, t_out = 9;
    Clip_Line_Caps(3, o, up, top, bottom, t_in, t_out, surf_in, surf_out, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_DOUBLE_EQ(t_in, 7);
    EXPECT_DOUBLE_EQ(t_out, 9);

    // A line parallel to the caps outside the slab misses.
    const double above[3] = {0, 0, 5}, side[3] = {1, 0, 0};
    t_in = -1, t_out = 1;
    Clip_Line_Caps(3, above, side, top, bottom, t_in, t_out, surf_in, surf_out, ok);
    EXPECT_EQ(ok, 0);
}

struct Seg_Case {
    const char* what;
    double p[3], q[3];
    int hollow, solid;
    double x1[3], x2[3];
};

TEST(Cylinder_Crossing, SegmentAgainstHollowAndSolidCylinder) {
    const Seg_Case cases[] = {
        {"through", {-5, 0, 2}, {5, 0, 2}, 2, 2, {-1, 0, 2}, {1, 0, 2}},
        {"ending inside", {-5, 0, 2}, {0, 0, 2}, 1, 1, {-1, 0, 2}, {9, 9, 9}},
        {"ending on the mantle", {-5, 0, 2}, {-1, 0, 2}, 1, 1, {-1, 0, 2}, {9, 9, 9}},
        {"ending short of it by less than tol",
         {-5, 0, 2},
         {-1 - 0.5 * tol, 0, 2},
         0,
         0,
         {9, 9, 9},
         {9, 9, 9}},
        {"through both caps", {0.5, 0, -1}, {0.5, 0, 5}, 2, 2, {0.5, 0, 0}, {0.5, 0, 4}},
        {"starting inside", {0, 0, 2}, {5, 0, 2}, 1, 1, {1, 0, 2}, {9, 9, 9}},
        {"inside", {0, 0, 1}, {0, 0, 3}, 0, 1, {9, 9, 9}, {9, 9, 9}},
        {"passing by", {-5, 2, 2}, {5, 2, 2}, 0, 0, {9, 9, 9}, {9, 9, 9}},
    };
    for (const Seg_Case& c : cases) {
        double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
        int count = 7;
        Int_Segment_Cylinder_Find(3, c.p, c.q, A, B, R, x1, x2, 1, count);
        EXPECT_EQ(count, c.hollow) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(x1[i], c.x1[i], 1e-12) << c.what;
            EXPECT_NEAR(x2[i], c.x2[i], 1e-12) << c.what;
        }
        Count_Segment_Cylinder(3, c.p, c.q, A, B, R, 1, count);
        EXPECT_EQ(count, c.hollow) << c.what;
        Count_Segment_Cylinder(3, c.p, c.q, A, B, R, 2, count);
        EXPECT_EQ(count, c.solid) << c.what << " (solid)";
        Count_Segment_Cylinder(3, c.p, c.q, A, B, R, 0, count);
        EXPECT_EQ(count, 0) << c.what << " (unknown mode)";
    }
}

TEST(Cylinder_Crossing, SegmentStartingInsideASolidCylinderCountsOnceWithoutPoints) {
    const double p[3] = {0, 0, 2}, q[3] = {5, 0, 2};
    double x1[3] = {9, 9, 9}, x2[3] = {9, 9, 9};
    int count = 7;
    testing::internal::CaptureStdout();
    Int_Segment_Cylinder_Find(3, p, q, A, B, R, x1, x2, 2, count);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x1[0], 9);
    EXPECT_EQ(x2[0], 9);
    EXPECT_EQ(out, "Int_Segment_Cylinder_Find : Solid  Cylinder\n");
}

} // namespace
