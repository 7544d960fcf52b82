/*
 * Constructs fillet arcs, tangent corners, feet and crossings from lines given by two points or by
 * coefficients. Arc_Fillet_2D chains the helpers: coefficients, signed distances to choose the
 * offset side, the centre, its feet on both lines, then the angles of the radii.
 * Arc_Tangent_Corner_2D turns its arc into two lines and hands them to Int_Line_Line_2D.
 */
#include "base/plane_arc.h"

#include "base/vector.h"

#include <algorithm>
#include <cmath>

// The value a*x + b*y + c is positive to the right of p1 -> p2: (0, 0) to (1, 0) gives b = -1, so
// (0, 1) yields -1.
void Line_Coefs_2D(const double* p1, const double* p2, double& a, double& b, double& c) {
    a = p2[1] - p1[1];
    b = p1[0] - p2[0];
    c = p2[0] * p1[1] - p1[0] * p2[1];
}

void Line_Point_Distance_2D(double a, double b, double c, const double* p, double& d) {
    double length = std::sqrt(a * a + b * b);
    d = length < EPS_R8 ? 0.0 : (a * p[0] + b * p[1] + c) / length;
}

void Line_Foot_2D(double& x, double& y, double a, double b, double c, const double* p) {
    double s = a * a + b * b;
    if (s <= EPS_R8) {
        x = 0.0;
        y = 0.0;
        return;
    }
    // m fixes the position of p along the line; the foot solves a*x + b*y = -c together with a*y -
    // b*x = m.
    double m = a * p[1] - b * p[0];
    x = (-a * c - b * m) / s;
    y = (a * m - b * c) / s;
}

void Cross_Vectors_2D(const double* u, const double* v, double& z) { z = u[0] * v[1] - v[0] * u[1]; }

void Angle_Between_2D(const double* u, const double* v, double& angle) {
    double lengths = std::hypot(u[0], u[1]) * std::hypot(v[0], v[1]);
    if (lengths <= EPS_R8) {
        angle = 0.0;
        return;
    }
    // Rounding can carry the quotient of parallel vectors just past 1, where acos would return
    // NaN.
    double cosine = std::clamp((u[0] * v[0] + u[1] * v[1]) / lengths, -1.0, 1.0);
    angle = std::acos(cosine);
}

void Arc_Fillet_2D(const double* p1, double* p2, double* p3, const double* p4, double r, double& xc,
                   double& yc, double& ang1, double& ang2, int& status) {
    status = 0;
    double a1, b1, c1, a2, b2, c2;
    Line_Coefs_2D(p1, p2, a1, b1, c1);
    Line_Coefs_2D(p3, p4, a2, b2, c2);
    double det = a1 * b2 - b1 * a2;
    if (std::fabs(det) < EPS_R8) return;

    // Which side of each line the other segment lies on decides the direction of the offset.
    double mid[2] = {0.5 * (p3[0] + p4[0]), 0.5 * (p3[1] + p4[1])};
    double side_b;
    Line_Point_Distance_2D(a1, b1, c1, mid, side_b);
    if (std::fabs(side_b) < EPS_R8) {
        status = 2;
        return;
    }
    mid[0] = 0.5 * (p1[0] + p2[0]);
    mid[1] = 0.5 * (p1[1] + p2[1]);
    double side_e;
    Line_Point_Distance_2D(a2, b2, c2, mid, side_e);
    if (std::fabs(side_e) < EPS_R8) {
        status = 3;
        return;
    }

    // The centre is the crossing of the two lines shifted by r towards each other.
    double s1 = side_b < 0.0 ? -1.0 : 1.0;
    double s2 = side_e < 0.0 ? -1.0 : 1.0;
    // The coefficients are not normalised, so r is multiplied by the length of (a1, b1) to make
    // the shift a true distance.
    double c1_shifted = c1 - s1 * r * std::sqrt(a1 * a1 + b1 * b1);
    double c2_shifted = c2 - s2 * r * std::sqrt(a2 * a2 + b2 * b2);
    // For (0, 0)-(10, 0), (10, 0)-(10, 10) and r = 2: det = 100, both sides are -1, the shifted
    // constants are 20 and -80, and the centre is (8, 2).
    xc = (b1 * c2_shifted - b2 * c1_shifted) / det;
    yc = (a2 * c1_shifted - a1 * c2_shifted) / det;

    // Both feet are found before either point is written, so p2 and p3 may be the same point.
    const double centre[2] = {xc, yc};
    double t1[2], t2[2];
    Line_Foot_2D(t1[0], t1[1], a1, b1, c1, centre);
    Line_Foot_2D(t2[0], t2[1], a2, b2, c2, centre);
    p2[0] = t1[0];
    p2[1] = t1[1];
    p3[0] = t2[0];
    p3[1] = t2[1];

    const double r1[2] = {t1[0] - xc, t1[1] - yc};
    const double r2[2] = {t2[0] - xc, t2[1] - yc};
    ang1 = std::atan2(r1[1], r1[0]);
    if (ang1 < 0.0) ang1 += 2.0 * PI_R8;
    double turn, cross;
    Angle_Between_2D(r1, r2, turn);
    Cross_Vectors_2D(r1, r2, cross);
    // Angle_Between_2D has no sense of direction; the cross product supplies it, so a clockwise
    // quarter turn becomes -pi/2 and then 3pi/2.
    if (cross < 0.0) turn = -turn;
    if (turn < 0.0) turn += 2.0 * PI_R8;
    ang2 = turn;
    status = 1;
}

void Int_Line_Line_2D(const double* p1, const double* p2, const double* p3, const double* p4, double& x,
                      double& y, int& status) {
    status = 0;
    // The determinant grows with both segment lengths as well as the angle, so very short segments
    // also count as parallel.
    double det = (p2[1] - p1[1]) * (p3[0] - p4[0]) - (p4[1] - p3[1]) * (p1[0] - p2[0]);
    if (std::fabs(det) < EPS_R8) {
        x = 0.0;
        y = 0.0;
        return;
    }
    double c1 = p2[0] * p1[1] - p1[0] * p2[1];
    double c2 = p4[0] * p3[1] - p3[0] * p4[1];
    x = ((p1[0] - p2[0]) * c2 - (p3[0] - p4[0]) * c1) / det;
    y = ((p4[1] - p3[1]) * c1 - (p2[1] - p1[1]) * c2) / det;
    if (std::fabs(x) < EPS_R8) x = 0.0;
    if (std::fabs(y) < EPS_R8) y = 0.0;
    status = 1;
}

void Arc_Tangent_Corner_2D(double r, double xc, double yc, double a0, double da, double& x, double& y,
                           int& status) {
    status = 0;
    if (r < EPS_R8) {
        x = xc;
        y = yc;
        return;
    }
    // A second point on each end tangent, at a distance that keeps the determinant well scaled.
    double e = std::max(r, 1.0);
    double a1 = a0 + da;
    const double q1[2] = {xc + r * std::cos(a0), yc + r * std::sin(a0)};
    // t1 runs forward from the start and t2 backward from the end: r = 2 about (0, 0), a0 = 0, da
    // = pi/2 gives the corner (2, 2).
    const double t1[2] = {q1[0] - e * std::sin(a0), q1[1] + e * std::cos(a0)};
    const double q2[2] = {xc + r * std::cos(a1), yc + r * std::sin(a1)};
    const double t2[2] = {q2[0] + e * std::sin(a1), q2[1] - e * std::cos(a1)};
    Int_Line_Line_2D(q1, t1, q2, t2, x, y, status);
    // Int_Line_Line_2D has written (0, 0) for parallel tangents, as after a half turn; the centre
    // replaces it.
    if (status == 0) {
        x = xc;
        y = yc;
    }
}

int Factorial(int n) {
    // 13! does not fit a 4-byte integer.
    if (n < 0 || n > 12) return 0;
    int f = 1;
    // For n = 0 and 1 the loop does not run and f stays 1.
    for (int k = 2; k <= n; ++k) f *= k;
    return f;
}
