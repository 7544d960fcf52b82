#include "base/angle_2d_node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

TEST(Angle2D_At_Node, CounterClockwiseTurnFromRayToKToRayToI) {
    struct Case {
        double xi, yi;
        double expected;
    } cases[] = {
        {0.0, 1.0, Pi / 2},                          // a quarter turn left of the x axis
        {0.0, -1.0, 3 * Pi / 2},                     // right of it: measured the long way round
        {1.0, 0.0, 0.0},                             // node i on the ray to node k
        {-1.0, 0.0, Pi},         {3.0, 3.0, Pi / 4}, // ray lengths do not matter
    };
    for (const Case& c : cases) {
        // Node j at (0, 0), node k at (2, 0).
        const double x[6] = {c.xi, c.yi, 0.0, 0.0, 2.0, 0.0};
        double angle = -1.0;
        Angle2D_At_Node(x, 1, 2, 3, angle);
        EXPECT_NEAR(angle, c.expected, 1e-15) << c.xi << ", " << c.yi;
    }
}

TEST(Angle2D_At_Node, InteriorAngleOfCounterClockwisePolygonAndNodeNumbering) {
    // Square listed counter-clockwise; the corner at node 3 with node 2 before it and node 4 after it.
    const double x[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    double angle = 0.0;
    Angle2D_At_Node(x, 2, 3, 4, angle);
    EXPECT_NEAR(angle, Pi / 2, 1e-15);
    // The same corner walked the other way is the exterior angle.
    Angle2D_At_Node(x, 4, 3, 2, angle);
    EXPECT_NEAR(angle, 3 * Pi / 2, 1e-15);
}

TEST(Angle2D_At_Node, ResultStaysBelowFullTurnAndRayOfNoLengthGivesZero) {
    // A hair below the x axis: close to, but never above, 2 pi.
    const double x[6] = {1.0, -1e-300, 0.0, 0.0, 1.0, 0.0};
    double angle = 0.0;
    Angle2D_At_Node(x, 1, 2, 3, angle);
    EXPECT_GE(angle, 0.0);
    EXPECT_LE(angle, 2 * Pi);

    const double degenerate[6] = {0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
    Angle2D_At_Node(degenerate, 1, 2, 3, angle);
    EXPECT_EQ(angle, 0.0);
}

} // namespace
