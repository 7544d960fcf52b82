#include "base/polynomial_roots.h"

#include <algorithm>
#include <cmath>

#include "base/vector.h"

namespace {

// y^3 + b y^2 + c y + d at y.
double Monic_Cubic(double b, double c, double d, double y) { return ((y + b) * y + c) * y + d; }

// A few Newton steps on the monic cubic, each kept only when it brings the value closer to zero: the
// closed form leaves a root to the rounding of the cubic's largest terms.
double Polish_Root(double b, double c, double d, double y) {
    double f = Monic_Cubic(b, c, d, y);
    for (int step = 0; step < 4 && f != 0.0; ++step) {
        const double slope = (3.0 * y + 2.0 * b) * y + c;
        if (slope == 0.0 || !std::isfinite(slope)) break;
        const double next = y - f / slope;
        const double g = Monic_Cubic(b, c, d, next);
        if (!(std::fabs(g) < std::fabs(f))) break;
        y = next;
        f = g;
    }
    return y;
}

} // namespace

int Is_Zero_Tol(double x) { return x >= -EPS_R8 && x <= EPS_R8 ? 1 : 0; }

double Cbrt_Signed(double x) {
    if (x > EPS_R8) return std::cbrt(x);
    if (x < -EPS_R8) return -std::cbrt(-x);
    return 0.0;
}

void Solve_Cubic(const double* c, double* roots, int& count) {
    count = 0;
    const double a = c[0], b = c[1], cc = c[2], d = c[3];
    if (std::fabs(a) < EPS_R8) {
        if (std::fabs(b) < EPS_R8) {
            if (std::fabs(cc) < EPS_R8) {
                count = std::fabs(d) < EPS_R8 ? 3 : 0;
            } else {
                count = 1;
                roots[0] = -d / cc;
            }
            return;
        }
        double disc = cc * cc - 4.0 * b * d;
        if (disc < -EPS2_R8) return;
        if (disc < EPS2_R8) {
            count = 1;
            roots[0] = -cc / (2.0 * b);
            return;
        }
        double s = std::sqrt(disc);
        count = 2;
        roots[0] = (s - cc) / (2.0 * b);
        roots[1] = -(cc + s) / (2.0 * b);
        return;
    }

    // Work on x = S y with S the magnitude of the roots, so that the tolerances below are relative:
    // tensors of stresses in pascals and of small strains are judged alike, and no power of a huge
    // coefficient overflows.
    double bn = b / a, cn = cc / a, dn = d / a;
    double scale = std::max({std::fabs(bn), std::sqrt(std::fabs(cn)), std::cbrt(std::fabs(dn))});
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
    // One division at a time: the square or cube of a huge scale would overflow.
    bn /= scale;
    cn = cn / scale / scale;
    dn = dn / scale / scale / scale;

    // t^3 + p t + q = 0 with y = t - bn / 3.
    double p = (3.0 * cn - bn * bn) / 3.0;
    double q = (27.0 * dn - 9.0 * bn * cn + 2.0 * bn * bn * bn) / 27.0;
    double h = p * p * p / 27.0 + q * q / 4.0;
    double shift = -bn / 3.0;

    if (std::fabs(p) < EPS_R8 && std::fabs(q) < EPS_R8 && std::fabs(h) < EPS_R8) {
        double x = -std::cbrt(dn) * scale;
        count = 3;
        roots[0] = roots[1] = roots[2] = x;
        return;
    }
    if (h > EPS_R8) {
        double sh = std::sqrt(h);
        double r = sh - q / 2.0, t = -q / 2.0 - sh;
        double y = Polish_Root(bn, cn, dn, std::cbrt(r) + std::cbrt(t) + shift);
        count = 1;
        roots[0] = y * scale;
        return;
    }
    // Three real roots. A discriminant within the tolerance above zero is rounding of a double root:
    // it is taken as zero, and the arc cosine's argument is clamped, so that near-equal roots stay
    // real and equal instead of collapsing to one root or becoming undefined.
    h = std::min(h, 0.0);
    double i = std::sqrt(q * q / 4.0 - h);
    double j = std::cbrt(i);
    double arg = i > 0.0 ? std::clamp(-q / (2.0 * i), -1.0, 1.0) : 1.0;
    double k = std::acos(arg);
    double m = std::cos(k / 3.0);
    double n = 1.7320508075688772 * std::sin(k / 3.0);
    double y[3] = {2.0 * j * m + shift, -j * (m + n) + shift, -j * (m - n) + shift};
    // The closed form finds the roots only to the rounding of the largest one, so small roots beside a
    // large one come out wrong (1e8, 2, 1 gave 1e8, 1.0033, 1.9967). The largest is found well: the
    // other two are the roots of the quadratic it leaves, whose product and sum follow from the
    // constant and linear coefficients without cancelling against the large root.
    int big = 0;
    for (int r = 1; r < 3; ++r)
        if (std::fabs(y[r]) > std::fabs(y[big])) big = r;
    const double large = Polish_Root(bn, cn, dn, y[big]);
    if (large != 0.0 && std::isfinite(large)) {
        const double product = -dn / large, sum = (cn - product) / large;
        const double disc = sum * sum - 4.0 * product;
        // A discriminant short of zero by rounding is a double root; one short of it beyond rounding
        // leaves no real pair (small roots beside a large one pass the test above on the way).
        if (disc < -1e-10 * (sum * sum + 4.0 * std::fabs(product))) {
            count = 1;
            roots[0] = large * scale;
            return;
        }
        const double root = std::sqrt(std::max(disc, 0.0));
        const double u = 0.5 * (sum + std::copysign(root, sum));
        const double v = u != 0.0 ? product / u : 0.0;
        y[0] = large;
        y[1] = u;
        y[2] = v;
        std::sort(y, y + 3);
        std::swap(y[0], y[2]); // largest, smallest, middle
        std::swap(y[1], y[2]);
    }
    count = 3;
    roots[0] = y[0] * scale;
    roots[1] = y[1] * scale;
    roots[2] = y[2] * scale;
}

void Solve_Cubic_Asc(const double* c, double* roots, int& count) {
    count = 0;
    const double a = c[2] / c[3], b = c[1] / c[3], cc = c[0] / c[3];
    const double third = 0.3333333333333333;
    double q = ((a * a * 0.07407407407407407 - b * third) * a + cc) * 0.5;
    double p = (-third * a * a + b) * third;
    double disc = q * q + p * p * p;
    if (std::fabs(disc) > EPS_R8 && disc < 0.0) {
        double phi = std::acos(std::clamp(-q / std::sqrt(-p * p * p), -1.0, 1.0));
        double m = phi * third;
        double o = 2.0 * std::sqrt(-p);
        roots[0] = o * std::cos(m);
        roots[1] = -o * std::cos(m + 1.0471975511965976);
        roots[2] = -o * std::cos(m - 1.0471975511965976);
        count = 3;
    } else if (std::fabs(disc) > EPS_R8) {
        double s = std::sqrt(disc);
        roots[0] = Cbrt_Signed(s - q) - Cbrt_Signed(q + s);
        count = 1;
    } else if (std::fabs(q) > EPS_R8) {
        double g = Cbrt_Signed(-q);
        roots[0] = 2.0 * g;
        roots[1] = -g;
        count = 2;
    } else {
        roots[0] = 0.0;
        count = 1;
    }
    for (int i = 0; i < count; ++i) roots[i] -= a * third;
}

void Solve_Quadratic(const double* c, double* roots, int& count) {
    count = 0;
    double b = c[1] / (2.0 * c[2]);
    double disc = b * b - c[0] / c[2];
    if (std::fabs(disc) <= EPS_R8) {
        count = 1;
        roots[0] = -b;
    } else if (disc > EPS_R8) {
        double s = std::sqrt(disc);
        count = 2;
        roots[0] = s - b;
        roots[1] = -(b + s);
    }
}

namespace {

// Roots of y^2 + s y + t appended to roots[count...].
void Monic_Quadratic(double s, double t, double* roots, int& count) {
    double half = s / 2.0;
    double disc = half * half - t;
    if (std::fabs(disc) <= EPS_R8) {
        roots[count++] = -half;
    } else if (disc > EPS_R8) {
        double r = std::sqrt(disc);
        roots[count++] = r - half;
        roots[count++] = -(half + r);
    }
}

} // namespace

void Solve_Quartic(const double* c, double* roots, int& count) {
    count = 0;
    const double a = c[3] / c[4], b = c[2] / c[4], cc = c[1] / c[4], d = c[0] / c[4];
    const double e = 0.25 * a;
    const double a2 = a * a;
    double p = -0.375 * a2 + b;
    double q = (0.125 * a2 - 0.5 * b) * a + cc;
    double r = -0.01171875 * a2 * a2 - cc * e + d + 0.0625 * b * a2;

    if (std::fabs(r) > EPS_R8) {
        const double resolvent[4] = {1.0, -0.5 * p, -r, 0.5 * p * r - q * q / 8.0};
        double z[3];
        int nz = 0;
        Solve_Cubic(resolvent, z, nz);
        double h = z[0];
        double l = 0.0, m = 0.0;
        double g = h * h - r;
        if (std::fabs(g) <= EPS_R8) {
            l = 0.0;
        } else if (g > 0.0) {
            l = std::sqrt(g);
        } else {
            return;
        }
        double k = 2.0 * h - p;
        if (std::fabs(k) <= EPS_R8) {
            m = 0.0;
        } else if (k > 0.0) {
            m = std::sqrt(k);
        } else {
            return;
        }
        Monic_Quadratic(q < 0.0 ? -m : m, h - l, roots, count);
        Monic_Quadratic(q < 0.0 ? m : -m, h + l, roots, count);
    } else {
        const double cubic[4] = {1.0, 0.0, p, q};
        Solve_Cubic(cubic, roots, count);
        roots[count++] = 0.0;
    }
    for (int i = 0; i < count; ++i) roots[i] -= e;
}
