#include "base/quad_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Quad {
    const char* What;
    double X[4], Y[4];
};

// The 2-D point of the quadrilateral at (u, v), by the bilinear map.
void Map(const Quad& q, double u, double v, double& x, double& y) {
    const double c1[3] = {q.X[0], q.Y[0], 0}, c2[3] = {q.X[1], q.Y[1], 0}, c3[3] = {q.X[2], q.Y[2], 0},
                 c4[3] = {q.X[3], q.Y[3], 0};
    double p[3];
    Quad_Bilinear_Point(c1, c2, c3, c4, u, v, p);
    x = p[0], y = p[1];
}

// Every point of a grid over the unit square, mapped into the quadrilateral, comes back to its natural
// coordinates: squares, parallelograms (where the equation is linear), trapezoids, general convex
// shapes, either orientation, far from the origin and tiny.
TEST(Quad_Points, LocalCoordsInvertTheBilinearMap) {
    const Quad quads[] = {
        {"unit square", {0, 1, 1, 0}, {0, 0, 1, 1}},
        {"parallelogram", {0, 4, 6, 2}, {0, 0, 3, 3}},
        {"trapezoid", {0, 4, 6, 0}, {0, 0, 4, 4}},
        {"convex", {1, 5, 4.5, -0.5}, {-1, 0.5, 4, 3}},
        {"clockwise", {0, 0, 3, 3.5}, {0, 2, 2.5, -0.5}},
        {"far away", {1e6, 1e6 + 4, 1e6 + 6, 1e6}, {-2e6, -2e6, -2e6 + 4, -2e6 + 4}},
        {"tiny", {0, 4e-6, 6e-6, 0}, {0, 0, 4e-6, 4e-6}},
        {"screen trapezoid", {50, 70, 80, 50}, {50, 50, 70, 70}},
    };
    for (const Quad& q : quads) {
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                const double u = i / 4.0, v = j / 4.0;
                double x = 0, y = 0, ru = -9, rv = -9;
                Map(q, u, v, x, y);
                int ok = 0;
                Quad_Local_Coords(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2], q.X[3], q.Y[3], x, y, ru,
                                  rv, ok);
                ASSERT_EQ(ok, 1) << q.What << " " << u << "," << v;
                // Relative to the size: far away the input itself carries only 1e-10 of it.
                const double tol = std::fabs(q.X[0]) > 1e3 ? 1e-9 : 1e-12;
                EXPECT_NEAR(ru, u, tol) << q.What << " " << u << "," << v;
                EXPECT_NEAR(rv, v, tol) << q.What << " " << u << "," << v;
            }
    }
    // (60, 60) in the screen trapezoid: u = 0.4, v = 0.5.
    double u = 0, v = 0;
    int ok = 0;
    Quad_Local_Coords(50, 50, 70, 50, 80, 70, 50, 70, 60, 60, u, v, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_NEAR(u, 0.4, 1e-14);
    EXPECT_NEAR(v, 0.5, 1e-14);
}

// A quadrilateral without area has no natural coordinates, and the outputs stay as they were.
TEST(Quad_Points, LocalCoordsFailWithoutArea) {
    const Quad flat[] = {
        {"one point", {2, 2, 2, 2}, {3, 3, 3, 3}},
        {"on a line", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"two points", {0, 1, 1, 0}, {0, 0, 0, 0}},
    };
    for (const Quad& q : flat) {
        double u = 7, v = 8;
        int ok = 1;
        Quad_Local_Coords(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2], q.X[3], q.Y[3], 0.5, 0.5, u, v, ok);
        EXPECT_EQ(ok, 0) << q.What;
        EXPECT_EQ(u, 7) << q.What;
        EXPECT_EQ(v, 8) << q.What;
    }
}

TEST(Quad_Points, SnapMovesOutsidePointsOntoTheShape) {
    const struct {
        const char* What;
        double Px, Py, Ex, Ey;
    } triangle[] = {
        {"inside stays", 1, 1, 1, 1},          {"beside an edge", 2, -1, 2, 0},
        {"beyond the hypotenuse", 3, 3, 2, 2}, {"beyond a corner", -1, -2, 0, 0},
        {"on a corner", 4, 0, 4, 0},
    };
    for (const auto& c : triangle) {
        double x = c.Px, y = c.Py;
        Triangle_Snap_Point(0, 0, 4, 0, 0, 4, x, y);
        EXPECT_NEAR(x, c.Ex, 1e-14) << c.What;
        EXPECT_NEAR(y, c.Ey, 1e-14) << c.What;
    }
    // The trapezoid (0, 0), (4, 0), (6, 4), (0, 4): each side is reached from outside, inside points
    // stay, the corner beyond (6, 4) snaps onto it.
    const struct {
        const char* What;
        double Px, Py, Ex, Ey;
    } quad[] = {
        {"inside stays", 3, 2, 3, 2},        {"below side 1-2", 2, -1, 2, 0},
        {"beyond side 2-3", 6, 1, 4.8, 1.6}, {"above side 3-4", 3, 5, 3, 4},
        {"left of side 4-1", -1, 2, 0, 2},   {"beyond corner 3", 8, 5, 6, 4},
        {"on the diagonal", 3, 2, 3, 2},
    };
    for (const auto& c : quad) {
        double x = c.Px, y = c.Py;
        Quad_Snap_Point(0, 0, 4, 0, 6, 4, 0, 4, x, y);
        EXPECT_NEAR(x, c.Ex, 1e-12) << c.What;
        EXPECT_NEAR(y, c.Ey, 1e-12) << c.What;
    }
}

// The solutions within the unit square, with their count, against values worked by hand: the linear
// case of a square and of a parallelogram, a general quadrilateral, the two solutions of a non-convex
// one in their order, points on an edge and a corner, a point outside, and the edge fallback of
// quadrilaterals without area (also for a point beside the edge).
TEST(Quad_Points, InverseMapGivesEverySolutionInsideTheUnitSquare) {
    const struct {
        const char* What;
        Quad Q;
        double Px, Py;
        int Count;
        double U1, V1, U2, V2;
    } cases[] = {
        {"square, linear", {"", {0, 1, 1, 0}, {0, 0, 1, 1}}, 0.25, 0.75, 1, 0.25, 0.75, 0, 0},
        {"parallelogram, linear", {"", {0, 4, 6, 2}, {0, 0, 3, 3}}, 3, 1.5, 1, 0.5, 0.5, 0, 0},
        {"general", {"", {0, 3, 2.5, 0.2}, {0, 0.5, 2.2, 1.8}}, 1.4, 1.1, 1, 0.489935368, 0.488309058, 0, 0},
        {"non-convex, two",
         {"", {0, 2, 0.3, 0}, {0, 0, 0.3, 2}},
         0.5,
         0.4,
         2,
         0.326983868,
         0.276983868,
         0.899486720,
         0.849486720},
        {"on edge 1-2", {"", {0, 3, 2.5, 0.2}, {0, 0.5, 2.2, 1.8}}, 1.5, 0.25, 1, 0.5, 0, 0, 0},
        {"at corner 3", {"", {0, 3, 2.5, 0.2}, {0, 0.5, 2.2, 1.8}}, 2.5, 2.2, 1, 1, 1, 0, 0},
        {"outside", {"", {0, 1, 1, 0}, {0, 0, 1, 1}}, 1.001, 0.5, 0, 0, 0, 0, 0},
        {"collapsed onto a segment", {"", {0, 1, 1, 0}, {0, 0, 0, 0}}, 0.5, 0.3, 1, 0.5, 0, 0, 0},
        {"two zero edges", {"", {0, 0, 0, 1}, {0, 0, 0, 0}}, 0.4, 0, 1, 0.6, 1, 0, 0},
        {"beyond the collapsed edge", {"", {0, 1, 1, 0}, {0, 0, 0, 0}}, 1.2, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Quad& q = c.Q;
        double u1 = -7, v1 = -7, u2 = -8, v2 = -8;
        int count = -1;
        Quad_Local_Coords(q.X[0], q.Y[0], q.X[1], q.Y[1], q.X[2], q.Y[2], q.X[3], q.Y[3], c.Px, c.Py, u1, v1,
                          u2, v2, count);
        ASSERT_EQ(count, c.Count) << c.What;
        if (count == 0) {
            EXPECT_EQ(u1, -7) << c.What;
            EXPECT_EQ(v1, -7) << c.What;
        }
        if (count >= 1) {
            EXPECT_NEAR(u1, c.U1, 5e-10) << c.What;
            EXPECT_NEAR(v1, c.V1, 5e-10) << c.What;
        }
        if (count == 2) {
            EXPECT_NEAR(u2, c.U2, 5e-10) << c.What;
            EXPECT_NEAR(v2, c.V2, 5e-10) << c.What;
        } else {
            EXPECT_EQ(u2, -8) << c.What;
        }
        // Every solution of a quadrilateral with area maps back onto the point (the edge fallback
        // gives a point of the edge).
        double area2 = 0;
        for (int k = 0; k < 4; ++k) area2 += q.X[k] * q.Y[(k + 1) % 4] - q.X[(k + 1) % 4] * q.Y[k];
        if (area2 != 0)
            for (int k = 0; k < count; ++k) {
                double x = 0, y = 0;
                Map(q, k == 0 ? u1 : u2, k == 0 ? v1 : v2, x, y);
                EXPECT_NEAR(x, c.Px, 1e-12) << c.What << " solution " << k + 1;
                EXPECT_NEAR(y, c.Py, 1e-12) << c.What << " solution " << k + 1;
            }
    }
    // A point beyond an edge by less than the tolerance still counts, unclamped.
    double u = 0, v = 0, u2 = 0, v2 = 0;
    int count = 0;
    Quad_Local_Coords(0, 0, 1, 0, 1, 1, 0, 1, 0.5, -2e-13, u, v, u2, v2, count);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(v, -2e-13, 1e-15);
    // The edge fallback clamps r that lies within the tolerance beyond the edge's end.
    Quad_Local_Coords(0, 0, 1, 0, 1, 0, 0, 0, 1 + 2e-13, 0, u, v, u2, v2, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(u, 1.0);
    EXPECT_EQ(v, 0.0);
}

} // namespace
