/*
 * Checks how a u, v range grows to take in a box or a point. The range routines take no plane
 * argument and work in the shared Current_Plane, so each test calls Plane_Set on it first and does
 * not depend on what ran before.
 */
#include "base/plane_range.h"

#include "base/current_plane.h"
#include "base/vector.h"

#include <gtest/gtest.h>

TEST(PlaneRange, BoxCornersWidenTheRangeInTheCurrentPlane) {
    const double n[3] = {0.0, 0.0, 1.0};
    const double o[3] = {1.0, 2.0, 0.0};
    Plane_Set(n, o, Current_Plane);
    // An empty range has its minimum above its maximum, so the first corner sets both ends.
    double u_min = HUGE_R8, u_max = -HUGE_R8, v_min = HUGE_R8, v_max = -HUGE_R8;
    const double box[6] = {0.0, 10.0, -4.0, 6.0, -3.0, 5.0};
    Plane_Range_Box(box, u_min, u_max, v_min, v_max);

    // Every corner lies within the range, and the range is no larger than the corners need.
    double lo_u = HUGE_R8, hi_u = -HUGE_R8, lo_v = HUGE_R8, hi_v = -HUGE_R8;
    // The loops rebuild the eight corners from the box's layout, a low and a high value for x,
    // then y, then z, and give an independent range to compare with.
    for (double x : {0.0, 10.0})
        for (double y : {-4.0, 6.0})
            for (double z : {-3.0, 5.0}) {
                const double p[3] = {x, y, z};
                double u = 0, v = 0;
                Plane_To_UV(p, Current_Plane, u, v);
                lo_u = std::min(lo_u, u), hi_u = std::max(hi_u, u);
                lo_v = std::min(lo_v, v), hi_v = std::max(hi_v, v);
            }
    EXPECT_DOUBLE_EQ(u_min, lo_u);
    EXPECT_DOUBLE_EQ(u_max, hi_u);
    EXPECT_DOUBLE_EQ(v_min, lo_v);
    EXPECT_DOUBLE_EQ(v_max, hi_v);
    // In the plane z = 0 the in-plane extents are those of x and y about the origin (1, 2).
    EXPECT_DOUBLE_EQ(u_max - u_min, 10.0);
    // Both extents are 10, from 10 - 0 in x and 6 - (-4) in y; the box's 8 in z runs along the
    // normal and drops out.
    EXPECT_DOUBLE_EQ(v_max - v_min, 10.0);
}

TEST(PlaneRange, APointInsideLeavesTheRangeAsItWas) {
    const double n[3] = {1.0, 0.0, 0.0};
    const double o[3] = {0.0, 0.0, 0.0};
    Plane_Set(n, o, Current_Plane);
    double u_min = -1.0, u_max = 1.0, v_min = -1.0, v_max = 1.0;
    // The 7 lies along the normal and must not count. What remains, (0.5, -0.5), is about 0.71
    // from the origin, inside the range however the in-plane axes are turned.
    const double p[3] = {7.0, 0.5, -0.5};
    Plane_Range_Point(p, u_min, u_max, v_min, v_max);
    EXPECT_EQ(u_min, -1.0);
    EXPECT_EQ(u_max, 1.0);
    EXPECT_EQ(v_min, -1.0);
    EXPECT_EQ(v_max, 1.0);
}
