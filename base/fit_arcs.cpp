#include "base/fit_arcs.h"

#include "base/angle.h"
#include "base/predicate_2d.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Polar angle of p about c in [0, 2 pi).
double Polar_Angle(const double* c, const double* p) {
    const double ref[2] = {c[0] + 1.0, c[1]};
    double a = 0.0;
    Vertex_Angle(1, p, c, ref, a);
    return a;
}

// The three points A, T, B of a flat arc over the chord A-B: T lies off the chord's midpoint by
// 0.1 tolerance times the half chord, to the left of B -> A. False when the chord is shorter than
// 0.1 tolerance.
bool Chord_Points(double tolerance, const double* a, const double* b, double* three) {
    double chord = 0.0;
    Vec_Dist_R8(a, b, chord, 2);
    if (chord < 0.1 * tolerance) return false;
    const double mid[2] = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])};
    const double dx = a[0] - mid[0], dy = a[1] - mid[1];
    three[0] = a[0];
    three[1] = a[1];
    three[2] = mid[0] - 0.1 * tolerance * dy;
    three[3] = mid[1] + 0.1 * tolerance * dx;
    three[4] = b[0];
    three[5] = b[1];
    return true;
}

// Whether a circle of the radius can pass through both ends of a chord: a radius below the half
// chord cannot (rounding of a run spanning exactly half a circle is allowed for).
bool Reaches_Ends(double radius, double chord) { return radius + EPS_R8 >= 0.5 * chord; }

} // namespace

void Circle_Fit_LSQ(const double* points, int n, double* centre, double& radius, int& status) {
    status = 0;
    if (n <= 2) return;
    const double x0 = points[0], y0 = points[1];
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, sxxx = 0, syyy = 0, sxyy = 0, sxxy = 0;
    for (int i = 0; i < n; ++i) {
        const double dx = points[2 * i] - x0, dy = points[2 * i + 1] - y0;
        sx += dx;
        sy += dy;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
        sxxx += dx * dx * dx;
        syyy += dy * dy * dy;
        sxyy += dx * dy * dy;
        sxxy += dx * dx * dy;
    }
    const double N = n;
    const double a11 = 2.0 * (sx * sx - N * sxx);
    const double a12 = 2.0 * (sx * sy - N * sxy);
    const double a22 = 2.0 * (sy * sy - N * syy);
    const double b1 = sx * (sxx + syy) - N * (sxxx + sxyy);
    const double b2 = sy * (sxx + syy) - N * (syyy + sxxy);
    const double d = a11 * a22 - a12 * a12;
    if (!(std::fabs(d) >= EPS_R8)) return;
    const double u = (a22 * b1 - a12 * b2) / d;
    const double v = (a11 * b2 - a12 * b1) / d;
    const double mean2 = (u * (N * u - 2.0 * sx) + v * (N * v - 2.0 * sy) + sxx + syy) / N;
    centre[0] = x0 + u;
    centre[1] = y0 + v;
    radius = std::sqrt(std::max(mean2, 0.0));
    status = 1;
}

void Circle_Through_Chord(const double* points, int n, double* centre, double radius, int& status) {
    status = 0;
    if (n < 1 || radius < EPS_R8) return;
    const double* a = points;
    const double* b = points + 2 * (n - 1);
    double chord = 0.0;
    Vec_Dist_R8(a, b, chord, 2);
    const double h = 0.5 * chord;
    // A radius below the half chord (rounding in a run spanning half a circle) has no circle through
    // both ends: the half chord stands in for it.
    const double beta = std::acos(std::min(h / radius, 1.0));
    double theta = std::atan2(b[1] - a[1], b[0] - a[0]);
    if (theta < 0.0) theta += 2.0 * PI_R8;
    const double k1[2] = {a[0] + radius * std::cos(theta + beta), a[1] + radius * std::sin(theta + beta)};
    const double k2[2] = {a[0] + radius * std::cos(theta - beta), a[1] + radius * std::sin(theta - beta)};
    double d1 = 0.0, d2 = 0.0;
    Vec_Dist2_R8(k1, centre, d1, 2);
    Vec_Dist2_R8(k2, centre, d2, 2);
    const double* k = d2 <= d1 ? k2 : k1;
    centre[0] = k[0];
    centre[1] = k[1];
    status = 1;
}

void Circle_Residual(const double* points, int n, const double* centre, double radius, double& lowest,
                     double& highest, double& rms) {
    lowest = highest = rms = 0.0;
    if (n <= 0) return;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double d = 0.0;
        Vec_Dist_R8(points + 2 * i, centre, d, 2);
        const double e = d - radius;
        if (i == 0 || e < lowest) lowest = e;
        if (i == 0 || e > highest) highest = e;
        sum += e * e;
    }
    rms = std::sqrt(std::max(sum, 0.0) / n);
}

void Arc_From_Points(const double* points, int n, const double* centre, double radius, double* arc) {
    const double* first = points;
    const double* last = points + 2 * (n - 1);
    const double* middle = points + 2 * (n / 2);
    int left_first = 0, left_last = 0;
    Point2D_Is_Left(centre, middle, first, left_first);
    Point2D_Is_Left(centre, middle, last, left_last);
    bool clockwise;
    if (left_first && !left_last) {
        clockwise = true;
    } else if (left_last && !left_first) {
        clockwise = false;
    } else {
        const double cross =
            (first[0] - centre[0]) * (last[1] - centre[1]) - (first[1] - centre[1]) * (last[0] - centre[0]);
        clockwise = cross > 0.0;
    }
    const double a_first = Polar_Angle(centre, first);
    const double a_last = Polar_Angle(centre, last);
    arc[0] = centre[0];
    arc[1] = centre[1];
    arc[2] = 0.0;
    arc[3] = radius;
    arc[4] = clockwise ? a_last : a_first;
    arc[5] = clockwise ? a_first : a_last;
    arc[6] = 0.0;
    arc[7] = 0.0;
    arc[8] = 1.0;
}

void Fit_Arcs_To_Points(double tolerance, const double* points, int n, double* arcs, int& m) {
    m = 0;
    if (n < 3) return;
    std::vector<double> run(2 * static_cast<std::size_t>(n) + 2);
    const auto point = [points](int i) { return points + 2 * (i - 1); }; // 1-based
    int s = 1;
    int length = n - 1; // segments of the current run
    for (;;) {
        const int e = std::min(s + length, n);
        int k = e - s + 1;
        std::copy(point(s), point(e) + 2, run.begin());
        double centre[2] = {0.0, 0.0};
        double radius = 0.0;
        int status = 0;
        if (k > 2) Circle_Fit_LSQ(run.data(), k, centre, radius, status);
        if (status != 1) {
            // Too few points or all on one line: a flat arc over the run's chord.
            if (Chord_Points(tolerance, point(s), point(e), run.data())) {
                k = 3;
                Circle_Fit_LSQ(run.data(), k, centre, radius, status);
            }
            if (status != 1) {
                if (e >= n) break;
                s = e;
                continue;
            }
        }
        double chord = 0.0;
        Vec_Dist_R8(run.data(), run.data() + 2 * (k - 1), chord, 2);
        // A circle smaller than the half chord cannot pass through both ends: such a run fails the
        // test like a poor fit, unless it is already as short as a run gets.
        const bool reaches = Reaches_Ends(radius, chord);
        int moved = 0;
        Circle_Through_Chord(run.data(), k, centre, radius, moved);
        double lowest = 0.0, highest = 0.0, rms = 0.0;
        Circle_Residual(run.data(), k, centre, radius, lowest, highest, rms);
        if ((rms < tolerance && reaches) || length == 2) {
            Arc_From_Points(run.data(), k, centre, radius, arcs + 9 * m);
            ++m;
            length = n - e;
            s = e;
            if (length == 0) break;
            if (length == 1) {
                double three[6];
                if (Chord_Points(tolerance, point(e), point(n), three)) {
                    Circle_Fit_LSQ(three, 3, centre, radius, status);
                    if (status == 1) {
                        Arc_From_Points(three, 3, centre, radius, arcs + 9 * m);
                        ++m;
                    }
                }
                break;
            }
        } else {
            length = std::max(length / 2, 2);
        }
    }
}

void Fit_Arcs_Uniform(const double* points, int n, double* arcs, int& m) {
    m = 0;
    constexpr int most_parts = 200;
    constexpr double accept_rms = 0.05;
    // The runs are consecutive slices of the points and are fitted in place, so no run is too long.
    const auto point = [points](int i) { return points + 2 * (i - 1); }; // 1-based
    double centre[2] = {0.0, 0.0};
    double radius = 0.0;
    bool have_circle = false;
    for (int t = 1; t <= most_parts; ++t) {
        const int q = n / t;
        if (q <= 2) break;
        m = 0;
        double rms = 0.0;
        bool reaches = true;
        for (int j = 1; j <= t; ++j) {
            const int b0 = j == 1 ? 1 : (j - 1) * q;
            const int b1 = j == t ? n : j * q;
            const double* run = point(b0);
            const int k = b1 - b0 + 1;
            double chord = 0.0;
            Vec_Dist_R8(point(b0), point(b1), chord, 2);
            int status = 0;
            Circle_Fit_LSQ(run, k, centre, radius, status);
            double lowest = 0.0, highest = 0.0;
            if (status != 1 && chord < 0.1 * accept_rms) {
                // A run on a line whose ends (nearly) meet, equal points above all, has no arc to draw:
                // it is left out, its deviation that of its points from its first one.
                Circle_Residual(run, k, run, 0.0, lowest, highest, rms);
                reaches = true;
                continue;
            }
            double three[6];
            if (status == 1) {
                have_circle = true;
            } else if (!have_circle && Chord_Points(accept_rms, point(b0), point(b1), three)) {
                Circle_Fit_LSQ(three, 3, centre, radius, status);
                have_circle = status == 1;
            }
            reaches = Reaches_Ends(radius, chord);
            int moved = 0;
            Circle_Through_Chord(run, k, centre, radius, moved);
            Arc_From_Points(run, k, centre, radius, arcs + 9 * m);
            ++m;
            Circle_Residual(run, k, centre, radius, lowest, highest, rms);
        }
        if (rms < accept_rms && reaches) break;
    }
}
