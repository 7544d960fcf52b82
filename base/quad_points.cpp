#include "base/quad_points.h"

#include "base/closest_point.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this, in units of the quadrilateral's size, a coefficient of the solve counts as zero.
constexpr double QUAD_TINY = 1e-12;

double Cross(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }

// How far (u, v) lies outside the unit square, 0 inside or on it.
double Outside(double u, double v) { return std::max({0.0, -u, u - 1.0}) + std::max({0.0, -v, v - 1.0}); }

// u of the root v of h = e u + f v + g u v, from the component with the larger divisor; false when
// both divisors vanish.
bool U_Of(const double e[2], const double f[2], const double g[2], const double h[2], double v, double& u) {
    const double dx = e[0] + g[0] * v, dy = e[1] + g[1] * v;
    if (std::fabs(dx) >= std::fabs(dy)) {
        if (std::fabs(dx) < QUAD_TINY) return false;
        u = (h[0] - f[0] * v) / dx;
    } else {
        if (std::fabs(dy) < QUAD_TINY) return false;
        u = (h[1] - f[1] * v) / dy;
    }
    return std::isfinite(u);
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
    // Relative to corner 1 and in units of the quadrilateral's size, so that the tolerances do not
    // depend on where it lies or how large it is.
    const double size = std::max({std::fabs(x2 - x1), std::fabs(y2 - y1), std::fabs(x3 - x1),
                                  std::fabs(y3 - y1), std::fabs(x4 - x1), std::fabs(y4 - y1)});
    if (!(size > 0) || !std::isfinite(size)) return;
    const double e[2] = {(x2 - x1) / size, (y2 - y1) / size};
    const double f[2] = {(x4 - x1) / size, (y4 - y1) / size};
    const double g[2] = {(x1 - x2 + x3 - x4) / size, (y1 - y2 + y3 - y4) / size};
    const double h[2] = {(px - x1) / size, (py - y1) / size};
    if (!std::isfinite(h[0]) || !std::isfinite(h[1])) return;

    // h = e u + f v + g u v; crossing with e + g v leaves k2 v^2 + k1 v + k0 = 0.
    const double k2 = Cross(g, f);
    const double k1 = Cross(e, f) + Cross(h, g);
    const double k0 = Cross(h, e);
    double roots[2];
    int n = 0;
    if (std::fabs(k2) <= QUAD_TINY * std::max(1.0, std::fabs(k1))) {
        if (std::fabs(k1) < QUAD_TINY) return; // no area
        roots[n++] = -k0 / k1;
    } else {
        double disc = k1 * k1 - 4 * k2 * k0;
        if (disc < 0) {
            if (disc < -QUAD_TINY) return;
            disc = 0;
        }
        // The stable pair of roots: no difference of nearly equal numbers.
        const double q = -0.5 * (k1 + std::copysign(std::sqrt(disc), k1));
        roots[n++] = q / k2;
        if (q != 0) roots[n++] = k0 / q;
    }
    bool found = false;
    double best = 0, bu = 0, bv = 0;
    for (int i = 0; i < n; ++i) {
        double ru = 0;
        const double rv = roots[i];
        if (!std::isfinite(rv) || !U_Of(e, f, g, h, rv, ru)) continue;
        const double away = Outside(ru, rv);
        if (!found || away < best) {
            found = true;
            best = away, bu = ru, bv = rv;
        }
    }
    if (!found) return;
    u = bu, v = bv;
    ok = 1;
}

void Quad_Bilinear_Point(const double* c1, const double* c2, const double* c3, const double* c4, double u,
                         double v, double* x) {
    double r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = (1 - v) * ((1 - u) * c1[k] + u * c2[k]) + v * ((1 - u) * c4[k] + u * c3[k]);
    std::copy(r, r + 3, x);
}
