#include "base/quad_points.h"

#include "base/closest_point.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this, in units of the quadrilateral's size, a coefficient of the solve counts as zero: the
// system's geometric tolerance EPS_R8.
constexpr double QUAD_TINY = EPS_R8;

double Cross(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }

// How far (u, v) lies outside the unit square, 0 inside or on it.
double Outside(double u, double v) { return std::max({0.0, -u, u - 1.0}) + std::max({0.0, -v, v - 1.0}); }

bool In_Unit_Range(double t) { return t >= -QUAD_TINY && t <= 1.0 + QUAD_TINY; }

// The quadrilateral relative to corner 1 and in units of its size, so that the tolerances do not
// depend on where it lies or how large it is; P[k] is corner k + 1, X the point.
struct Quad_Frame {
    double P[4][2];
    double X[2];
};

bool Quad_Frame_Of(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double px, double py, Quad_Frame& q) {
    const double size = std::max({std::fabs(x2 - x1), std::fabs(y2 - y1), std::fabs(x3 - x1),
                                  std::fabs(y3 - y1), std::fabs(x4 - x1), std::fabs(y4 - y1)});
    if (!(size > 0) || !std::isfinite(size)) return false;
    const double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    for (int k = 0; k < 4; ++k) q.P[k][0] = (x[k] - x1) / size, q.P[k][1] = (y[k] - y1) / size;
    q.X[0] = (px - x1) / size, q.X[1] = (py - y1) / size;
    return std::isfinite(q.X[0]) && std::isfinite(q.X[1]);
}

// The candidates u of the inverse bilinear map, in their order: with A1 = P1 - X, A2 = P2 - X,
// B1 = P1 - P4, B2 = P2 - P3, F = A1 x B1, G = A2 x B2, H = (A2 x B1 + A1 x B2) / 2 and I = F + G - 2H,
// u solves I u^2 + 2 (H - F) u + F = 0 (for that u the point lies on the line between the points u of
// the edges 1-2 and 4-3). Quadratic (|I| > tol): (F - H - sqrt D) / I, then (F - H + sqrt D) / I, with
// D = H^2 - F G, negative D counting as 0 only when `clamp`; linear: F / (F - G); degenerate (both
// coefficients within tol): none, and `degenerate` set.
int Quad_U_Candidates(const Quad_Frame& q, bool clamp, double u[2], bool& degenerate) {
    degenerate = false;
    double A1[2], A2[2], B1[2], B2[2];
    for (int k = 0; k < 2; ++k) {
        A1[k] = q.P[0][k] - q.X[k], A2[k] = q.P[1][k] - q.X[k];
        B1[k] = q.P[0][k] - q.P[3][k], B2[k] = q.P[1][k] - q.P[2][k];
    }
    const double F = Cross(A1, B1), G = Cross(A2, B2), H = 0.5 * (Cross(A2, B1) + Cross(A1, B2));
    const double I = F + G - 2 * H;
    if (std::fabs(I) > QUAD_TINY) {
        double D = H * H - F * G;
        if (D < 0) {
            if (!clamp && D < -QUAD_TINY) return 0;
            D = 0;
        }
        // The stable pair: no difference of nearly equal numbers. With s = sqrt D, F - H >= 0 gives
        // r = F - H + s, roots F / r (the one with -s) and r / I (+s); else r = F - H - s, roots r / I
        // (-s) and F / r (+s).
        const double s = std::sqrt(D), b = F - H;
        const double r = b >= 0 ? b + s : b - s;
        if (r == 0) { // F = H = D = 0: the double root 0
            u[0] = u[1] = 0;
        } else if (b >= 0) {
            u[0] = F / r, u[1] = r / I;
        } else {
            u[0] = r / I, u[1] = F / r;
        }
        return 2;
    }
    if (std::fabs(F - G) > QUAD_TINY) {
        u[0] = F / (F - G);
        return 1;
    }
    degenerate = true;
    return 0;
}

// v of the candidate u, from the component of the vector between the points u of the edges 4-3 and
// 1-2 with the larger magnitude; false when that vector vanishes.
bool Quad_V_Of(const Quad_Frame& q, double u, double& v) {
    const double Lx = (1 - u) * (q.P[0][0] - q.P[3][0]) + u * (q.P[1][0] - q.P[2][0]);
    const double Ly = (1 - u) * (q.P[0][1] - q.P[3][1]) + u * (q.P[1][1] - q.P[2][1]);
    if (std::fabs(Lx) <= QUAD_TINY && std::fabs(Ly) <= QUAD_TINY) return false;
    if (std::fabs(Lx) > std::fabs(Ly))
        v = ((1 - u) * (q.P[0][0] - q.X[0]) + u * (q.P[1][0] - q.X[0])) / Lx;
    else
        v = ((1 - u) * (q.P[0][1] - q.X[1]) + u * (q.P[1][1] - q.X[1])) / Ly;
    return std::isfinite(v);
}

// The edge fallback of a quadrilateral without area: the first of the edges 1-2, 2-3, 3-4, 4-1 (an
// edge shorter than the tolerance skipped) onto which X projects within [-tol, 1 + tol] gives the one
// solution, its parameter clamped to [0, 1].
bool Quad_Edge_Fallback(const Quad_Frame& q, double& u, double& v) {
    for (int k = 0; k < 4; ++k) {
        const double* a = q.P[k];
        const double* b = q.P[(k + 1) % 4];
        const double d[2] = {b[0] - a[0], b[1] - a[1]};
        const double dd = d[0] * d[0] + d[1] * d[1];
        if (dd < QUAD_TINY) continue;
        double r = (d[0] * (q.X[0] - a[0]) + d[1] * (q.X[1] - a[1])) / dd;
        if (!In_Unit_Range(r)) continue;
        r = std::clamp(r, 0.0, 1.0);
        const double uv[4][2] = {{r, 0}, {1, r}, {1 - r, 1}, {0, 1 - r}};
        u = uv[k][0], v = uv[k][1];
        return true;
    }
    return false;
}

} // namespace

void Triangle_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double& px,
                         double& py) {
    const double a[2] = {x1, y1}, b[2] = {x2, y2}, c[2] = {x3, y3}, q[2] = {px, py};
    double p[2], s, t, d2;
    Closest_Point_Triangle(2, q, a, b, c, p, s, t, d2);
    px = p[0], py = p[1];
}

void Quad_Snap_Point(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& px, double& py) {
    const double c1[2] = {x1, y1}, c2[2] = {x2, y2}, c3[2] = {x3, y3}, c4[2] = {x4, y4}, q[2] = {px, py};
    double p1[2], p2[2], s, t, d1, d2;
    Closest_Point_Triangle(2, q, c1, c2, c3, p1, s, t, d1);
    Closest_Point_Triangle(2, q, c1, c3, c4, p2, s, t, d2);
    const double* p = d1 < d2 ? p1 : p2;
    px = p[0], py = p[1];
}

void Quad_Local_Coords(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double px, double py, double& u, double& v, int& ok) {
    ok = 0;
    Quad_Frame q;
    if (!Quad_Frame_Of(x1, y1, x2, y2, x3, y3, x4, y4, px, py, q)) return;
    double cu[2];
    bool degenerate = false;
    const int n = Quad_U_Candidates(q, false, cu, degenerate);
    bool found = false;
    double best = 0, bu = 0, bv = 0;
    for (int i = 0; i < n; ++i) {
        double cv = 0;
        if (!std::isfinite(cu[i]) || !Quad_V_Of(q, cu[i], cv)) continue;
        const double away = Outside(cu[i], cv);
        if (!found || away < best) {
            found = true;
            best = away, bu = cu[i], bv = cv;
        }
    }
    if (!found) return;
    u = bu, v = bv;
    ok = 1;
}

void Quad_Local_Coords(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double px, double py, double& u1, double& v1, double& u2, double& v2, int& count) {
    count = 0;
    Quad_Frame q;
    if (!Quad_Frame_Of(x1, y1, x2, y2, x3, y3, x4, y4, px, py, q)) return;
    double cu[2];
    bool degenerate = false;
    const int n = Quad_U_Candidates(q, true, cu, degenerate);
    if (degenerate) {
        if (Quad_Edge_Fallback(q, u1, v1)) count = 1;
        return;
    }
    for (int i = 0; i < n; ++i) {
        double cv = 0;
        if (!In_Unit_Range(cu[i]) || !Quad_V_Of(q, cu[i], cv) || !In_Unit_Range(cv)) continue;
        if (count == 0)
            u1 = cu[i], v1 = cv;
        else
            u2 = cu[i], v2 = cv;
        ++count;
    }
}

void Quad_Bilinear_Point(const double* c1, const double* c2, const double* c3, const double* c4, double u,
                         double v, double* x) {
    double r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = (1 - v) * ((1 - u) * c1[k] + u * c2[k]) + v * ((1 - u) * c4[k] + u * c3[k]);
    std::copy(r, r + 3, x);
}
