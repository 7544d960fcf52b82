#include "base/cubic_spline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "platform/fatal.h"

namespace {

// Smallest normal double: the zero test of the pivots.
constexpr double TINY_PIVOT = 2.2250738585072014e-308;

// Coordinate j of point k, both counted from 1.
double X(const double* points, int dim, int k, int j) { return points[(k - 1) * dim + (j - 1)]; }

// True when the ratios differ by more than the factor f.
bool Differ(double x, double y, double f) { return x > f * y || y > f * x; }

// Unknown end conditions, and not-a-knot ends with fewer than three points (they need a third point
// and a second ratio), have no rows.
void Check_End_Code(int end_code, int n) {
    if (end_code < 1 || end_code > 3 || (end_code == 3 && n < 3)) Fatal_Stop("should be programmed !!");
}

// The steps after the first division, shared by both solvers.
void Thomas_Sweep(double* c, const double* a, const double* b, double* d, int n, double tol) {
    for (int i = 1; i < n - 1; ++i) {
        double p = b[i] - c[i - 1] * a[i];
        if (std::fabs(p) <= tol) Fatal_Stop("zero pivot in Thomas");
        c[i] /= p;
        d[i] = (d[i] - a[i] * d[i - 1]) / p;
    }
    double p = b[n - 1] - c[n - 2] * a[n - 1];
    if (std::fabs(p) <= tol) Fatal_Stop("zero pivot in Thomas");
    d[n - 1] = (d[n - 1] - a[n - 1] * d[n - 2]) / p;
    for (int i = n - 2; i >= 0; --i) d[i] -= c[i] * d[i + 1];
}

} // namespace

void Curve_Spline_Fit(int dim, const double* points, int n, double* coef, double* knots, int* starts,
                      int& nseg, int& degree) {
    nseg = 0;
    degree = 0;
    if (n < 1) return;
    std::size_t count = static_cast<std::size_t>(n);
    std::vector<double> a(count), b(count), c(count), d(count), rho(count);
    std::vector<double> D(count * static_cast<std::size_t>(std::max(dim, 0)));

    int param_code = 2;
    if (n >= 2) Curve_Parametrize(dim, points, n, rho.data(), knots, param_code);
    Curve_Spline_Tangents(dim, points, c.data(), a.data(), b.data(), d.data(), rho.data(), n, D.data(),
                          param_code);
    int order = 0;
    Curve_Spline_Coefficients(dim, points, D.data(), n, rho.data(), coef, starts, order, nseg);
    degree = std::min(3, n - 1);
}

void Curve_Spline_Tangents(int dim, const double* points, double* c, double* a, double* b, double* d,
                           const double* rho, int n, double* D, int param_code) {
    if (n <= 2) return;
    int end_code = 3;
    if (n == 3) {
        end_code = 2;
    } else if (param_code == 2) {
        double f1 = rho[0], f2 = rho[1];         // the first pair of ratios
        double l1 = rho[n - 3], l2 = rho[n - 2]; // the last pair
        if (Differ(f1, f2, 2.0) || Differ(l1, l2, 2.0))
            end_code = 1;
        else if (Differ(f1, f2, std::numbers::sqrt2) || Differ(l1, l2, std::numbers::sqrt2))
            end_code = 2;
    }
    Curve_Spline_Tangents_Mode(dim, points, c, a, b, d, rho, n, end_code, D);
}

void Curve_Spline_Tangents_Mode(int dim, const double* points, double* c, double* a, double* b, double* d,
                                const double* rho, int n, int end_code, double* D) {
    Check_End_Code(end_code, n);
    if (n < 2) return;
    for (int j = 1; j <= dim; ++j) {
        // The solve overwrites c and d: the matrix is rebuilt for every coordinate.
        Curve_Spline_Matrix(c, a, b, rho, n, end_code);
        Curve_Spline_RHS(dim, d, points, rho, j, n, end_code);
        Thomas_Solve(c, a, b, d, n);
        for (int k = 1; k <= n; ++k) D[(k - 1) * dim + (j - 1)] = d[k - 1];
    }
}

void Curve_Spline_Matrix(double* c, double* a, double* b, const double* rho, int n, int end_code) {
    Check_End_Code(end_code, n);
    if (n < 2) return;
    // Interior rows: a continuous second derivative at point i.
    for (int i = 2; i <= n - 1; ++i) {
        double r = rho[i - 1];
        a[i - 1] = rho[i - 2] * r * r;
        b[i - 1] = 2.0 * r * (1.0 + r);
        c[i - 1] = 1.0;
    }
    a[0] = 0.0;
    c[n - 1] = 0.0;
    double r1 = rho[0], rl = rho[n - 2];
    switch (end_code) {
    case 1: // natural: no second derivative at the ends
        b[0] = 2.0 * r1;
        c[0] = 1.0;
        a[n - 1] = rl;
        b[n - 1] = 2.0;
        break;
    case 2: // parabolic: no cubic term in the end segments
        b[0] = r1;
        c[0] = 1.0;
        a[n - 1] = rl;
        b[n - 1] = 1.0;
        break;
    default: { // not-a-knot: continuous third derivative at the second and second-to-last point
        double r2 = rho[1];
        b[0] = r1 * r2 * r2 * (r2 + 1.0);
        c[0] = ((2.0 + r2) * r2 * r2) + r2;
        a[n - 1] = ((2.0 + rl) * rl + 1.0) * rl;
        b[n - 1] = rl + 1.0;
        break;
    }
    }
}

void Curve_Spline_RHS(int dim, double* d, const double* points, const double* rho, int j, int n,
                      int end_code) {
    Check_End_Code(end_code, n);
    if (n < 2) return;
    for (int i = 2; i <= n - 1; ++i) {
        double r2 = rho[i - 1] * rho[i - 1];
        d[i - 1] = 3.0 * ((r2 - 1.0) * X(points, dim, i, j) + X(points, dim, i + 1, j) -
                          r2 * X(points, dim, i - 1, j));
    }
    double x1 = X(points, dim, 1, j), x2 = X(points, dim, 2, j);
    double xn = X(points, dim, n, j), xm = X(points, dim, n - 1, j);
    switch (end_code) {
    case 1:
        d[0] = 3.0 * (x2 - x1);
        d[n - 1] = 3.0 * (xn - xm);
        break;
    case 2:
        d[0] = 2.0 * (x2 - x1);
        d[n - 1] = 2.0 * (xn - xm);
        break;
    default: {
        double x3 = X(points, dim, 3, j), xmm = X(points, dim, n - 2, j);
        double r = rho[1];
        d[0] = (r * (2.0 * r + 3.0) * r - 1.0) * x2 - r * r * (2.0 * r + 3.0) * x1 + x3;
        r = rho[n - 2];
        d[n - 1] = ((r * r - 3.0) * r - 2.0) * xm - r * r * r * xmm + (3.0 * r + 2.0) * xn;
        break;
    }
    }
}

void Thomas_Solve(double* c, const double* a, const double* b, double* d, int n) {
    if (n < 1 || std::fabs(b[0]) <= TINY_PIVOT) return;
    c[0] /= b[0];
    d[0] /= b[0];
    if (n >= 2) Thomas_Sweep(c, a, b, d, n, TINY_PIVOT);
}

void Thomas_Solve_Tol(double* c, const double* b, const double* a, double* d, int n, double tol) {
    if (n < 1) return;
    // A vanishing first pivot is as singular as any other: dividing by it would spread infinities.
    if (std::fabs(b[0]) <= tol) Fatal_Stop("zero pivot in Thomas");
    c[0] /= b[0];
    d[0] /= b[0];
    if (n >= 2) Thomas_Sweep(c, a, b, d, n, tol);
}

void Curve_Parametrize(int dim, const double* points, int n, double* rho, double* knots, int& param_code) {
    auto uniform = [&] {
        for (int s = 1; s <= n - 1; ++s) {
            rho[s - 1] = 1.0;
            knots[s - 1] = s;
        }
    };
    if (param_code == 1 || param_code == 0) {
        uniform();
        param_code = 1;
        return;
    }
    if (param_code != 2 || n < 2) return;

    double h_prev = 0.0;
    Vec_Dist_R8(points, points + dim, h_prev, dim);
    rho[0] = 1.0;
    knots[0] = h_prev;
    for (int i = 2; i <= n - 1; ++i) {
        double h = 0.0;
        Vec_Dist_R8(points + (i - 1) * dim, points + i * dim, h, dim);
        if (h_prev < EPS_R8 || h < EPS_R8) {
            // Nearly coincident points: chord lengths would give vanishing ratios.
            uniform();
            param_code = 1;
            return;
        }
        rho[i - 1] = h / h_prev;
        knots[i - 1] = knots[i - 2] + h;
        h_prev = h;
    }
}

void Curve_Spline_Coefficients(int dim, const double* points, const double* D, int n, const double* rho,
                               double* coef, int* starts, int& order, int& nseg) {
    int g = std::max(0, std::min(3, n - 1));
    order = g + 1;
    nseg = std::max(0, n - 1);
    if (g < 1) return;
    double basis[16];
    Curve_Basis_Matrix(g, basis);
    for (int s = 1; s <= nseg; ++s) {
        starts[s - 1] = (s - 1) * order * dim + 1;
        Curve_Segment_Coefficients(dim, g, points, D, s, rho, basis, coef + (starts[s - 1] - 1));
    }
}

void Curve_Segment_Coefficients(int dim, int g, const double* points, const double* D, int s,
                                const double* rho, const double* basis, double* block) {
    if (g < 1 || g > 3) return;
    double column[4];
    for (int j = 1; j <= dim; ++j) {
        Curve_Segment_Geometry(dim, g, column, points, D, rho, s, j);
        Mat_Mul(basis, column, block + (j - 1) * (g + 1), g + 1, g + 1, 1);
    }
}

void Curve_Basis_Matrix(int g, double* matrix) {
    static const double linear[4] = {1, -1, 0, 1};
    static const double quadratic[9] = {1, 0, -1, 0, 0, 1, 0, 1, -1};
    // The cubic Hermite basis: end points, then start and end tangents.
    static const double cubic[16] = {1, 0, -3, 2, 0, 0, 3, -2, 0, 1, -2, 1, 0, 0, -1, 1};
    switch (g) {
    case 1:
        std::copy(linear, linear + 4, matrix);
        break;
    case 2:
        std::copy(quadratic, quadratic + 9, matrix);
        break;
    case 3:
        std::copy(cubic, cubic + 16, matrix);
        break;
    default:
        break;
    }
}

void Curve_Segment_Geometry(int dim, int g, double* column, const double* points, const double* D,
                            const double* rho, int s, int j) {
    if (g < 1 || g > 3) return;
    column[0] = X(points, dim, s, j);
    column[1] = X(points, dim, s + 1, j);
    // The tangents are measured in the parameter of the segment ending at their point: segment s
    // starts with rho_s D_s.
    if (g >= 2) column[2] = rho[s - 1] * D[(s - 1) * dim + (j - 1)];
    if (g == 3) column[3] = D[s * dim + (j - 1)];
}
