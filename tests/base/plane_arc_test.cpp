/*
 * Checks the plane-geometry routines for corner fillets, arc tangent corners, line crossings and
 * line helpers, together with an integer factorial, against values worked out by hand. Results
 * come back through reference or array arguments, so tests often preload those with values no
 * correct answer would have. The fillet routine reads its two inner points as line ends and then
 * overwrites them with tangent points, so callers need copies if they still want the corner. Where
 * no answer is tabulated, the line helpers check the result by its geometry.
 */
#include "base/plane_arc.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

constexpr double TOL = 1e-12;

// Lines run p1 to p2 and p3 to p4. The angle ang1 points from the centre to t1, while ang2 is the
// sweep from there to t2, not an end angle. In the first case 1.5 pi plus 0.5 pi is a full turn,
// direction 0, which leads from centre (8, 2) to (10, 2).
struct Fillet_Case {
    const char* name;
    double p1[2], p2[2], p3[2], p4[2];
    double r;
    double xc, yc, ang1, ang2;
    double t1[2], t2[2];
};

} // namespace

TEST(Plane_Arc, FilletOfACornerGivesCentreTangentPointsAndCounterClockwiseAngles) {
    // Swapping the lines keeps the centre but exchanges the tangent points. The sweep stays
    // counter-clockwise, so it becomes 1.5 pi, the long way round, rather than minus 0.5 pi.
    const Fillet_Case cases[] = {
        {"left turn", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 2, 8, 2, 1.5 * PI_R8, 0.5 * PI_R8, {8, 0}, {10, 2}},
        {"same corner, lines swapped",
         {10, 10},
         {10, 0},
         {10, 0},
         {0, 0},
         2,
         8,
         2,
         0,
         1.5 * PI_R8,
         {10, 2},
         {8, 0}},
        {"corner at the origin",
         {0, 10},
         {0, 0},
         {0, 0},
         {10, 0},
         1,
         1,
         1,
         PI_R8,
         0.5 * PI_R8,
         {0, 1},
         {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies, because the call replaces p2 and p3 and the table is const.
        double p2[2] = {c.p2[0], c.p2[1]}, p3[2] = {c.p3[0], c.p3[1]};
        double xc = -1, yc = -1, ang1 = -1, ang2 = -1;
        int status = -1;
        Arc_Fillet_2D(c.p1, p2, p3, c.p4, c.r, xc, yc, ang1, ang2, status);
        EXPECT_EQ(status, 1);
        EXPECT_NEAR(xc, c.xc, TOL);
        EXPECT_NEAR(yc, c.yc, TOL);
        EXPECT_NEAR(ang1, c.ang1, TOL);
        EXPECT_NEAR(ang2, c.ang2, TOL);
        EXPECT_NEAR(p2[0], c.t1[0], TOL);
        EXPECT_NEAR(p2[1], c.t1[1], TOL);
        EXPECT_NEAR(p3[0], c.t2[0], TOL);
        EXPECT_NEAR(p3[1], c.t2[1], TOL);
        // Both tangent points lie on the circle.
        EXPECT_NEAR(std::hypot(p2[0] - xc, p2[1] - yc), c.r, TOL);
        EXPECT_NEAR(std::hypot(p3[0] - xc, p3[1] - yc), c.r, TOL);
    }
}

TEST(Plane_Arc, FilletOfAnObliqueCornerTouchesBothLines) {
    const double p1[2] = {-3, 1}, p4[2] = {7, 9};
    double p2[2] = {2, 2}, p3[2] = {2, 2};
    double xc, yc, ang1, ang2;
    int status;
    Arc_Fillet_2D(p1, p2, p3, p4, 0.75, xc, yc, ang1, ang2, status);
    ASSERT_EQ(status, 1);
    // The end of the sweep is the second tangent point.
    EXPECT_NEAR(xc + 0.75 * std::cos(ang1), p2[0], TOL);
    EXPECT_NEAR(yc + 0.75 * std::sin(ang1), p2[1], TOL);
    EXPECT_NEAR(xc + 0.75 * std::cos(ang1 + ang2), p3[0], TOL);
    EXPECT_NEAR(yc + 0.75 * std::sin(ang1 + ang2), p3[1], TOL);
    // The tangent points lie on the original lines.
    const double corner[2] = {2, 2};
    double a, b, c, d;
    // The lines are rebuilt from the saved corner, since p2 and p3 now hold tangent points.
    Line_Coefs_2D(p1, corner, a, b, c);
    Line_Point_Distance_2D(a, b, c, p2, d);
    EXPECT_NEAR(d, 0, TOL);
    Line_Coefs_2D(corner, p4, a, b, c);
    Line_Point_Distance_2D(a, b, c, p3, d);
    EXPECT_NEAR(d, 0, TOL);
}

TEST(Plane_Arc, FilletWithTheCornerPassedOnceForBothLines) {
    // Callers may hand the shared corner of two edges as both p2 and p3.
    const double p1[2] = {0, 0}, p4[2] = {10, 10};
    double corner[2] = {10, 0};
    double xc, yc, ang1, ang2;
    int status;
    // With p2 and p3 in the same storage, the centre and angles must still equal those of the
    // separate-array left turn. The first tangent point (8, 0) does not survive the call.
    Arc_Fillet_2D(p1, corner, corner, p4, 2, xc, yc, ang1, ang2, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(xc, 8, TOL);
    EXPECT_NEAR(yc, 2, TOL);
    EXPECT_NEAR(ang1, 1.5 * PI_R8, TOL);
    EXPECT_NEAR(ang2, 0.5 * PI_R8, TOL);
    EXPECT_NEAR(corner[0], 10, TOL); // the second tangent point is written last
    EXPECT_NEAR(corner[1], 2, TOL);
}

TEST(Plane_Arc, DegenerateFilletsReportTheirStatusAndWriteNothing) {
    struct Case {
        const char* name;
        double p1[2], p2[2], p3[2], p4[2];
        int status;
    } cases[] = {
        {"parallel lines", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 0},
        {"zero-length line", {3, 3}, {3, 3}, {0, 0}, {0, 10}, 0},
        {"midpoint of line 2 on line 1", {0, 0}, {10, 0}, {5, -5}, {5, 5}, 2},
        {"midpoint of line 1 on line 2", {0, 0}, {10, 0}, {5, 0}, {5, 10}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double p2[2] = {c.p2[0], c.p2[1]}, p3[2] = {c.p3[0], c.p3[1]};
        // Four different start values reveal a write to any output, even one that stores zero.
        double xc = 11, yc = 12, ang1 = 13, ang2 = 14;
        int status = -1;
        Arc_Fillet_2D(c.p1, p2, p3, c.p4, 1.0, xc, yc, ang1, ang2, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(xc, 11);
        EXPECT_EQ(yc, 12);
        EXPECT_EQ(ang1, 13);
        EXPECT_EQ(ang2, 14);
        EXPECT_EQ(p2[0], c.p2[0]);
        EXPECT_EQ(p2[1], c.p2[1]);
        EXPECT_EQ(p3[0], c.p3[0]);
        EXPECT_EQ(p3[1], c.p3[1]);
    }
}

TEST(Plane_Arc, TangentCornerOfAnArc) {
    double x, y;
    int status;
    // The arguments are radius, centre, start angle and sweep. The next call has both angles at
    // 0.5 pi, which would be an empty arc if the last were an end angle.
    Arc_Tangent_Corner_2D(1, 0, 0, 0, 0.5 * PI_R8, x, y, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(x, 1, TOL);
    EXPECT_NEAR(y, 1, TOL);

    // A large radius: the corner of a quarter arc lies at centre + r * (1, 1) rotated by a0.
    Arc_Tangent_Corner_2D(50, 10, 20, 0.5 * PI_R8, 0.5 * PI_R8, x, y, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(x, 10 - 50, 1e-9);
    EXPECT_NEAR(y, 20 + 50, 1e-9);

    // Half circle: parallel tangents give the centre.
    Arc_Tangent_Corner_2D(1, 5, 6, 0, PI_R8, x, y, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    // A radius this close to zero is treated like the half circle: status 0 and the centre as the
    // point.
    Arc_Tangent_Corner_2D(1e-14, 3, 4, 0, 0.5 * PI_R8, x, y, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

TEST(Plane_Arc, CrossingOfTwoLines) {
    const double p1[2] = {0, 0}, p2[2] = {2, 0}, p3[2] = {1, -1}, p4[2] = {1, 1};
    double x = -1, y = -1;
    int status = -1;
    Int_Line_Line_2D(p1, p2, p3, p4, x, y, status);
    EXPECT_EQ(status, 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_EQ(y, 0);

    // The crossing may lie outside both segments.
    const double q1[2] = {0, 0}, q2[2] = {1, 1}, q3[2] = {4, 0}, q4[2] = {5, -1};
    // The lines are y = x and x + y = 4, which cross at (2, 2), past q2 and before q3.
    Int_Line_Line_2D(q1, q2, q3, q4, x, y, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(x, 2, TOL);
    EXPECT_NEAR(y, 2, TOL);

    const double r3[2] = {0, 1}, r4[2] = {2, 1};
    x = y = 7;
    // Unlike a failed fillet, parallel lines do overwrite the outputs: the sevens become zeros.
    Int_Line_Line_2D(p1, p2, r3, r4, x, y, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(Plane_Arc, LineHelpers) {
    const double p1[2] = {1, 2}, p2[2] = {4, 6};
    double a, b, c;
    Line_Coefs_2D(p1, p2, a, b, c);
    // The line satisfies a*x + b*y + c = 0; for p1 that is 4*1 - 3*2 + 2 = 0.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, 4 * 2 - 1 * 6);

    // Distance is signed and in length units although (a, b) is not a unit normal.
    const double q[2] = {5, 0};
    double d;
    Line_Point_Distance_2D(a, b, c, q, d);
    EXPECT_NEAR(d, (4 * 5 + 2) / 5.0, TOL);
    // A zero normal gives distance 0 instead of a division by zero, whatever c is.
    Line_Point_Distance_2D(0, 0, 3, q, d);
    EXPECT_EQ(d, 0);

    double x, y;
    Line_Foot_2D(x, y, a, b, c, q);
    double on_line;
    const double foot[2] = {x, y};
    // Lying on the line and being 4.4 from q, the shortest distance, together fix the foot
    // uniquely.
    Line_Point_Distance_2D(a, b, c, foot, on_line);
    EXPECT_NEAR(on_line, 0, TOL);
    EXPECT_NEAR(std::hypot(q[0] - x, q[1] - y), (4 * 5 + 2) / 5.0, TOL);
    x = y = 9;
    Line_Foot_2D(x, y, 0, 0, 1, q);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    const double u[2] = {2, 0}, v[2] = {0, 3}, w[2] = {-1, -1e-20}, z0[2] = {0, 0};
    double cross, angle;
    Cross_Vectors_2D(u, v, cross);
    EXPECT_EQ(cross, 6);
    Cross_Vectors_2D(v, u, cross);
    EXPECT_EQ(cross, -6);
    Angle_Between_2D(u, v, angle);
    EXPECT_NEAR(angle, 0.5 * PI_R8, TOL);
    Angle_Between_2D(u, w, angle); // cosine rounds to -1: held within range, no NaN
    EXPECT_NEAR(angle, PI_R8, TOL);
    // A zero vector has no direction, and the angle is reported as 0.
    Angle_Between_2D(u, z0, angle);
    EXPECT_EQ(angle, 0);
}

TEST(Plane_Arc, Factorial) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(1), 1);
    EXPECT_EQ(Factorial(5), 120);
    // 12! is the largest factorial that fits a 4-byte integer. Zero is never a true factorial, so
    // it can mark negative and overflowing arguments.
    EXPECT_EQ(Factorial(12), 479001600);
    EXPECT_EQ(Factorial(-3), 0);
    // 13! overflows a 4-byte integer: no wrapped value is returned.
    EXPECT_EQ(Factorial(13), 0);
    EXPECT_EQ(Factorial(INT_MAX), 0);
}
