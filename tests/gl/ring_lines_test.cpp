#include "gl/ring_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Vertex v of the list.
const float* Ring_Vertex(const Frame_List& list, int v) { return list.Vertex.data() + 3 * v; }

// The angle of (x, y) about the z axis in degrees, 0 .. 360.
double Ring_Angle(const float* v) {
    const double a = std::atan2(v[1], v[0]) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

// The side lines between the circle of radius 1 in z = 0 and that of radius 0.5 in z = 2 (axis z,
// starting direction z x x = y): n lines, each on one ray from the axis, a quarter turn apart, the
// last back on the starting direction.
TEST(Ring_Lines, CylinderSidesRunBetweenTheTwoCirclesAtEvenTurns) {
    const double p[3] = {0, 0, 0}, q[3] = {0, 0, 2}, r[3] = {1, 0, 0};
    Frame_List list;
    GL_Draw_Cylinder_Sides(list, p, q, r, 1.0, 0.5, 4);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].Primitive, Frame_Primitive::Lines);
    ASSERT_EQ(list.Vertex_Count(), 8);
    double previous = -1;
    for (int k = 0; k < 4; ++k) {
        const float* a = Ring_Vertex(list, 2 * k);
        const float* b = Ring_Vertex(list, 2 * k + 1);
        EXPECT_NEAR(std::hypot(a[0], a[1]), 1.0, 1e-6);
        EXPECT_NEAR(a[2], 0.0, 1e-6);
        EXPECT_NEAR(std::hypot(b[0], b[1]), 0.5, 1e-6);
        EXPECT_NEAR(b[2], 2.0, 1e-6);
        EXPECT_NEAR(std::fmod(Ring_Angle(a) - Ring_Angle(b) + 360.0, 360.0), 0.0, 1e-4); // one ray
        const double angle = Ring_Angle(a);
        EXPECT_NEAR(std::fmod(angle + 1e-4, 90.0), 1e-4, 1e-3) << "a quarter turn apart";
        EXPECT_NE(angle, previous);
        previous = angle;
    }
    EXPECT_NEAR(Ring_Angle(Ring_Vertex(list, 6)), 90.0, 1e-4) << "the n-th line is on the start, y";
}

// A closed circle of n segments about p square to the axis q -> p, starting at axis x r.
TEST(Ring_Lines, CircleClosesOnItsFirstVertex) {
    const double p[3] = {1, 2, 3}, q[3] = {1, 2, 0}, r[3] = {0, 1, 0};
    Frame_List list;
    GL_Draw_Circle(list, p, q, r, 2.0, 6);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].Primitive, Frame_Primitive::Line_Strip);
    ASSERT_EQ(list.Vertex_Count(), 7);
    // Axis +z, so the start is z x y = -x: (-1, 2, 3).
    EXPECT_NEAR(Ring_Vertex(list, 0)[0], -1.0, 1e-6);
    for (int k = 0; k <= 6; ++k) {
        const float* v = Ring_Vertex(list, k);
        EXPECT_NEAR(std::hypot(v[0] - 1.0, v[1] - 2.0), 2.0, 1e-5);
        EXPECT_NEAR(v[2], 3.0, 1e-6);
    }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(Ring_Vertex(list, 6)[c], Ring_Vertex(list, 0)[c], 1e-5);
    const float* v1 = Ring_Vertex(list, 1);
    EXPECT_NEAR(std::hypot(v1[0] - (-1.0), v1[1] - 2.0), 2.0, 1e-5) << "one sixth of a turn: a chord of r";
}

// Without an axis, with a reference along the axis or without segments nothing is drawn.
TEST(Ring_Lines, DegenerateInputDrawsNothing) {
    const double p[3] = {0, 0, 0}, q[3] = {0, 0, 1}, along[3] = {0, 0, 5}, r[3] = {1, 0, 0};
    Frame_List list;
    GL_Draw_Cylinder_Sides(list, p, p, r, 1, 1, 8);
    GL_Draw_Cylinder_Sides(list, p, q, along, 1, 1, 8);
    GL_Draw_Cylinder_Sides(list, p, q, r, 1, 1, 0);
    GL_Draw_Circle(list, p, p, r, 1, 8);
    GL_Draw_Circle(list, p, q, along, 1, 8);
    GL_Draw_Circle(list, p, q, r, 1, 0);
    EXPECT_EQ(list.Vertex_Count(), 0);
    EXPECT_TRUE(list.Items.empty());
}

} // namespace
