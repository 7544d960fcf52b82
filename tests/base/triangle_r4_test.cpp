#include "base/triangle_r4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/vector.h"

namespace {

struct Tri_Case {
    const char* name;
    float p1[3], p2[3], p3[3];
    // Expected circumcircle, incircle, ratio and angles.
    float circ_centre[3];
    float circ_radius;
    int circ_status;
    float in_centre[3];
    float in_radius;
    int in_status;
    float ratio;
    float angles[3];
};

constexpr float S2 = 1.41421356f;
constexpr float S3 = 1.73205081f;
constexpr float R_IN = (2.0f - S2) / 2.0f; // inradius of the unit right isosceles triangle

const Tri_Case CASES[] = {
    {"right",
     {0, 0, 0},
     {1, 0, 0},
     {0, 1, 0},
     {0.5f, 0.5f, 0},
     S2 / 2,
     1,
     {R_IN, R_IN, 0},
     R_IN,
     1,
     2 * R_IN / (S2 / 2),
     {PI_R4 / 2, PI_R4 / 4, PI_R4 / 4}},
    {"equilateral, tilted",
     {0, 0, 1},
     {1, 0, 1},
     {0.5f, S3 / 2, 1},
     {0.5f, S3 / 6, 1},
     1 / S3,
     1,
     {0.5f, S3 / 6, 1},
     1 / (2 * S3),
     1,
     1.0f,
     {PI_R4 / 3, PI_R4 / 3, PI_R4 / 3}},
    // Collinear with p2 between: circle on the longest side p3-p1, incircle of radius 0, straight angle at
    // p2.
    {"collinear", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {1.5f, 0, 0}, 1.5f, -1, {1, 0, 0}, 0, 1, 0, {0, PI_R4, 0}},
    // Two corners coincide: the circle on p2-p3 (p3-p1 is not strictly longer), status 0; no angles.
    {"two coincide", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, 0.5f, 0, {0, 0, 0}, 0, 1, 0, {0, 0, 0}},
    // All corners in one point: no perimeter either.
    {"one point", {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0, 0, {2, 2, 2}, 0, 0, 0, {0, 0, 0}},
};

TEST(TriangleR4Test, CirclesRatioAndAnglesOfTypicalAndDegenerateTriangles) {
    for (const Tri_Case& c : CASES) {
        SCOPED_TRACE(c.name);
        float centre[3], radius = -1;
        int status = 9;
        Tri_Circumcircle_R4(c.p1, c.p2, c.p3, centre, radius, status);
        EXPECT_EQ(status, c.circ_status);
        EXPECT_NEAR(radius, c.circ_radius, 1e-6f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(centre[i], c.circ_centre[i], 1e-6f);

        Tri_Incircle_R4(c.p1, c.p2, c.p3, centre, radius, status);
        EXPECT_EQ(status, c.in_status);
        EXPECT_NEAR(radius, c.in_radius, 1e-6f);
        if (c.in_status == 1) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(centre[i], c.in_centre[i], 1e-6f);
        }

        float ratio = -1;
        Tri_Radius_Ratio_R4(c.p1, c.p2, c.p3, ratio);
        EXPECT_NEAR(ratio, c.ratio, 1e-5f);
        EXPECT_LE(ratio, 1.0f);

        float angles[3] = {-1, -1, -1};
        Tri_Angles_R4(c.p1, c.p2, c.p3, angles);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-5f);
    }
}

// A scalene triangle off every axis plane: the circumcentre is equally far from the corners and lies
// in their plane, the incentre is the inradius away from every side line, the angles add up to pi and
// the ratio does not depend on the corner order.
TEST(TriangleR4Test, GeneralTriangleInSpaceMeetsTheDefiningProperties) {
    const float p[3][3] = {{0.3f, -1.2f, 2.0f}, {2.5f, 0.4f, 1.1f}, {-0.7f, 1.9f, 0.2f}};
    float centre[3], radius = 0;
    int status = 0;
    Tri_Circumcircle_R4(p[0], p[1], p[2], centre, radius, status);
    ASSERT_EQ(status, 1);
    float normal[3];
    Tri_Normal_R4(p[0], p[1], p[2], normal);
    for (const auto& q : p) {
        float d = 0, off[3], along = 0;
        Vec_Dist_R4(q, centre, d, 3);
        EXPECT_NEAR(d, radius, 1e-5f);
        Vec_Sub_R4(centre, q, off, 3);
        Vec_Dot_R4(off, normal, along, 3);
        EXPECT_NEAR(along, 0.0f, 1e-4f);
    }

    float in_centre[3], in_radius = 0;
    Tri_Incircle_R4(p[0], p[1], p[2], in_centre, in_radius, status);
    ASSERT_EQ(status, 1);
    for (int i = 0; i < 3; ++i) {
        const float* a = p[i];
        const float* b = p[(i + 1) % 3];
        float ab[3], ac[3], cross[3], len = 0, area2 = 0;
        Vec_Sub_R4(b, a, ab, 3);
        Vec_Sub_R4(in_centre, a, ac, 3);
        Vec_Cross_R4(ab, ac, cross, 3);
        Vec_Norm_R4(ab, len, 3);
        Vec_Norm_R4(cross, area2, 3);
        EXPECT_NEAR(area2 / len, in_radius, 1e-5f);
    }

    float r1 = 0, r2 = 0;
    Tri_Radius_Ratio_R4(p[0], p[1], p[2], r1);
    Tri_Radius_Ratio_R4(p[2], p[0], p[1], r2);
    EXPECT_NEAR(r1, 2 * in_radius / radius, 1e-5f);
    EXPECT_NEAR(r1, r2, 1e-6f);

    float angles[3];
    Tri_Angles_R4(p[0], p[1], p[2], angles);
    EXPECT_NEAR(angles[0] + angles[1] + angles[2], PI_R4, 1e-5f);
    for (float a : angles) EXPECT_GT(a, 0.0f);
}

// A needle (apex 1e-5 off a side of length 2) has a ratio far below the single-precision tolerance;
// a straight corner near the end of a long triangle is found at its own corner.
TEST(TriangleR4Test, NeedleHasNoRatioAndStraightCornerIsFoundWhereItIs) {
    const float a[3] = {-1, 0, 0}, b[3] = {1, 0, 0}, apex[3] = {0, 1e-5f, 0};
    float ratio = 1;
    Tri_Radius_Ratio_R4(a, b, apex, ratio);
    EXPECT_LT(ratio, EPS_R4);

    const float q[3] = {0, 0, 0}, r[3] = {5, 0, 0}, s[3] = {4, 0, 0};
    float angles[3];
    Tri_Angles_R4(q, r, s, angles); // s lies between r and q: pi at the third corner
    EXPECT_FLOAT_EQ(angles[2], PI_R4);
    EXPECT_EQ(angles[0], 0.0f);
    EXPECT_EQ(angles[1], 0.0f);
}

} // namespace
