/*
 * Checks how a plane is built from a normal and a point or from three points, and how points are
 * evaluated, projected and converted to and from its u, v coordinates. The constructors fill the
 * normal, offset, origin and axes that the other routines read, so a plane is set before it is
 * used. Zero normals and points that span no plane are covered too: they leave zero axes.
 */
#include "base/plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A tolerance of 0 asks for equality, which the callers use for values that should be copied or
// come out as plain zeros.
void Expect_Vec(const double* got, double x, double y, double z, double tol = 1e-15) {
    EXPECT_NEAR(got[0], x, tol);
    EXPECT_NEAR(got[1], y, tol);
    EXPECT_NEAR(got[2], z, tol);
}

// U, V unit and orthogonal to each other and to N, with U x V along N.
void Expect_Right_Handed_Frame(const Plane& pl) {
    const double* u = pl.U;
    const double* v = pl.V;
    // W keeps the length of the normal it was given, so it is divided out before the comparison.
    // The normal must not be zero here.
    const double n = std::sqrt(pl.W[0] * pl.W[0] + pl.W[1] * pl.W[1] + pl.W[2] * pl.W[2]);
    // This also proves U and V orthogonal: two unit vectors have a cross product of length 1 only
    // when they are perpendicular.
    const double uxv[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    Expect_Vec(uxv, pl.W[0] / n, pl.W[1] / n, pl.W[2] / n, 1e-14);
    EXPECT_NEAR(u[0] * u[0] + u[1] * u[1] + u[2] * u[2], 1.0, 1e-14);
    EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, 1e-14);
}

} // namespace

// The listed U is the axis after the dominant one in the cycle x, y, z, with the sign of the
// dominant component, less its part along the normal and then normalised. For (0, -3, 1) that
// starts from -z, leaves (0, -0.3, -0.9) and scales to (0, -t, -3t).
TEST(PlaneSet, FrameFromNormalFollowsDominantAxisAndItsSign) {
    const double s = 1.0 / std::sqrt(2.0);
    const double t = 1.0 / std::sqrt(10.0);
    struct Case {
        double n[3];
        double u[3], v[3];
    };
    const Case cases[] = {
        {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -2}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 1, 0}, {-s, s, 0}, {0, 0, 1}},       // tie between x and y goes to x
        {{-1, 1, 0}, {-s, -s, 0}, {0, 0, 1}},     // x dominant and negative
        {{0, -3, 1}, {0, -t, -3 * t}, {1, 0, 0}}, // y dominant and negative: U starts at -z
        {{0.2, -0.3, 7}, {}, {}},                 // only the frame invariants
    };
    const double p0[3] = {1, 2, 3};
    for (const Case& c : cases) {
        // The checks sit in helpers, so a failure would otherwise not tell which normal it belongs
        // to.
        SCOPED_TRACE(testing::Message() << c.n[0] << " " << c.n[1] << " " << c.n[2]);
        Plane pl;
        Plane_Set(c.n, p0, pl);
        Expect_Vec(pl.Normal, c.n[0], c.n[1], c.n[2], 0.0);
        Expect_Vec(pl.W, c.n[0], c.n[1], c.n[2], 0.0);
        Expect_Vec(pl.Origin, 1, 2, 3, 0.0);
        // The offset makes the plane value zero at p0. It uses the normal as given, not a unit
        // one.
        EXPECT_DOUBLE_EQ(pl.Offset, -(c.n[0] * 1 + c.n[1] * 2 + c.n[2] * 3));
        // A real U has length 1, so all zeros can mark a row that has no listed axes.
        if (c.u[0] != 0 || c.u[1] != 0 || c.u[2] != 0) {
            Expect_Vec(pl.U, c.u[0], c.u[1], c.u[2]);
            Expect_Vec(pl.V, c.v[0], c.v[1], c.v[2]);
        }
        Expect_Right_Handed_Frame(pl);
    }
}

TEST(PlaneSet, EvalIsSignedDistanceTimesNormalLength) {
    const double n[3] = {0, 0, 5}, p0[3] = {1, 2, 3};
    Plane pl;
    Plane_Set(n, p0, pl);
    EXPECT_EQ(pl.Offset, -15.0);
    const double above[3] = {0, 0, 4}, below[3] = {7, -9, 1}, on[3] = {-4, 8, 3};
    double s = 0;
    Plane_Eval(above, pl, s);
    // At z = 4 the value is 5 * 4 - 15 = 5: one unit above the plane times the normal's length of
    // 5.
    EXPECT_EQ(s, 5.0);
    Plane_Eval(below, pl, s);
    EXPECT_EQ(s, -10.0);
    Plane_Eval(on, pl, s);
    EXPECT_EQ(s, 0.0);
}

// With a zero normal there is no direction to project along: the plane value is 0 for the tested
// point and its projection is the origin.
TEST(PlaneSet, ZeroNormalGivesZeroAxesAndADegeneratePlane) {
    const double n[3] = {0, 0, 0}, p0[3] = {1, 2, 3};
    Plane pl;
    Plane_Set(n, p0, pl);
    Expect_Vec(pl.U, 0, 0, 0, 0.0);
    Expect_Vec(pl.V, 0, 0, 0, 0.0);
    EXPECT_EQ(pl.Offset, 0.0);
    const double p[3] = {5, -6, 7};
    double s = 1;
    Plane_Eval(p, pl, s);
    EXPECT_EQ(s, 0.0);
    double q[3];
    Plane_Project(p, pl, q);
    Expect_Vec(q, 1, 2, 3, 0.0);
}

TEST(PlaneSet, ArgumentsMayBeFieldsOfThePlaneItself) {
    Plane pl;
    const double n[3] = {0, 2, 0}, p0[3] = {4, 5, 6};
    Plane_Set(n, p0, pl);
    Plane rebuilt = pl;
    // The inputs are also part of the output here, so Plane_Set must give the same frame even
    // though it writes to the fields it reads.
    Plane_Set(rebuilt.Normal, rebuilt.Origin, rebuilt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rebuilt.U[i], pl.U[i]);
        EXPECT_EQ(rebuilt.V[i], pl.V[i]);
    }
    EXPECT_EQ(rebuilt.Offset, pl.Offset);
}

TEST(PlaneSet3P, UnitNormalByRightHandRuleAndUTowardsSecondPoint) {
    const double p0[3] = {0, 0, 0}, p1[3] = {2, 0, 0}, p2[3] = {0, 3, 0};
    Plane pl;
    Plane_Set_3P(p0, p1, p2, pl);
    // The edges (2, 0, 0) and (0, 3, 0) have the cross product (0, 0, 6), but the stored normal
    // has length 1, unlike that of Plane_Set, which keeps the length it is given.
    Expect_Vec(pl.Normal, 0, 0, 1);
    Expect_Vec(pl.W, 0, 0, 1);
    EXPECT_EQ(pl.Offset, 0.0);
    Expect_Vec(pl.U, 1, 0, 0);
    Expect_Vec(pl.V, 0, 1, 0);

    // A tilted plane off the origin, the third point not square to the first edge.
    const double a[3] = {1, 1, 1}, b[3] = {2, 1, 2}, c[3] = {1, 3, 1.5};
    Plane_Set_3P(a, b, c, pl);
    Expect_Right_Handed_Frame(pl);
    const double r2 = 1.0 / std::sqrt(2.0);
    // U follows the first edge, (1, 0, 1) normalised, and not a coordinate axis.
    Expect_Vec(pl.U, r2, 0, r2);
    for (const double* p : {a, b, c}) {
        double s = 1;
        Plane_Eval(p, pl, s);
        EXPECT_NEAR(s, 0.0, 1e-15);
    }
    // The normal follows p0 -> p1 -> p2: c lies left of a -> b seen from the normal's side.
    const double ab[3] = {1, 0, 1}, ac[3] = {0, 2, 0.5};
    const double cross[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                             ab[0] * ac[1] - ab[1] * ac[0]};
    // Only the sign matters: cross is (-2, -0.5, 2), which is not normalised, and a reversed
    // normal would give a negative product.
    EXPECT_GT(cross[0] * pl.Normal[0] + cross[1] * pl.Normal[1] + cross[2] * pl.Normal[2], 0.0);
}

TEST(PlaneSet3P, CoincidentOrCollinearPointsLeaveOnlyTheOrigin) {
    const double p0[3] = {1, 2, 3}, p1[3] = {1, 2, 3}, p2[3] = {4, 0, 1};
    const double q1[3] = {2, 3, 4}, q2[3] = {5, 6, 7};
    for (const double* second : {p1, q1}) {
        // p1 repeats p0. q1 and q2 lie at (1, 1, 1) and (4, 4, 4) from p0, on one line. Either way
        // the cross product of the edges is zero.
        const double* third = second == p1 ? p2 : q2;
        Plane pl;
        Plane_Set_3P(p0, second, third, pl);
        Expect_Vec(pl.Normal, 0, 0, 0, 0.0);
        Expect_Vec(pl.U, 0, 0, 0, 0.0);
        Expect_Vec(pl.V, 0, 0, 0, 0.0);
        Expect_Vec(pl.W, 0, 0, 0, 0.0);
        EXPECT_EQ(pl.Offset, 0.0);
        Expect_Vec(pl.Origin, 1, 2, 3, 0.0);
    }
}

TEST(PlaneUV, RoundTripGivesTheProjection) {
    const double n[3] = {1, -2, 2}, p0[3] = {0.5, 1, -1};
    Plane pl;
    Plane_Set(n, p0, pl);
    // The last point is the plane's own origin, for which u, v and the plane value are all zero.
    const double pts[][3] = {{3, 4, 5}, {-1, 0.25, 8}, {0.5, 1, -1}};
    for (const auto& p : pts) {
        double q[3], back[3], u = 0, v = 0, s = 1;
        Plane_Project(p, pl, q);
        Plane_Eval(q, pl, s);
        EXPECT_NEAR(s, 0.0, 1e-13);
        Plane_To_UV(p, pl, u, v);
        Plane_From_UV(u, v, pl, back);
        // u and v hold nothing of the distance along the normal, so converting back gives the
        // projection and not p.
        Expect_Vec(back, q[0], q[1], q[2], 1e-14);
        // The projection moved p along the normal only: p - q is parallel to N.
        double d[3] = {p[0] - q[0], p[1] - q[1], p[2] - q[2]};
        double sp = 0;
        Plane_Eval(p, pl, sp);
        // The normal has length 3, so the plane value is 3 times the distance and the shift is
        // value * n / 9. For (3, 4, 5) the value is 5 + 3.5 = 8.5 and the shift 8.5 / 9 times (1,
        // -2, 2).
        Expect_Vec(d, sp * n[0] / 9.0, sp * n[1] / 9.0, sp * n[2] / 9.0, 1e-14);
    }
    // A point already in the plane comes back as itself.
    double inplane[3], u = 0, v = 0, back[3];
    Plane_From_UV(2.5, -1.5, pl, inplane);
    Plane_To_UV(inplane, pl, u, v);
    EXPECT_NEAR(u, 2.5, 1e-14);
    EXPECT_NEAR(v, -1.5, 1e-14);
    Plane_From_UV(u, v, pl, back);
    Expect_Vec(back, inplane[0], inplane[1], inplane[2], 1e-14);
}
