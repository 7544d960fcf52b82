#include "model/dxf/dxf_spline.h"

#include "base/closest_point.h"
#include "base/fit_arcs.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int Max_Degree = 255; // the degree is kept in one byte

void Warn(int spline, const char* why) {
    Log_Write(" DXF_Spline_Convert: spline " + std::to_string(spline) + " skipped, " + why);
}

// One spline copied out of the pool: x, y of the control points, the knots and the weights.
struct Spline_Work {
    int n = 0;
    int p = 0;
    std::vector<double> P;
    std::vector<double> U;
    std::vector<double> W;
    const double* Weights() const { return W.empty() ? nullptr : W.data(); }
};

// Copies spline i into work after checking that its data can be evaluated; why names the fault.
bool Load_Spline(const DXF_Spline_Group& s, int i, Spline_Work& work, const char*& why) {
    const int p = i <= s.nDeg.Count() ? s.nDeg(i) : -1;
    const int n = i <= s.nCPS.Count() ? s.nCPS(i) : 0;
    const int nk = i <= s.nKnt.Count() ? s.nKnt(i) : 0;
    const int f = i <= s.First_Data.Count() ? s.First_Data(i) : 0;
    const int nw = i <= s.nWgt.Count() ? s.nWgt(i) : 0; // weights follow the knots
    why = "counts do not match its data";
    if (p < 1 || p > Max_Degree || n <= p || nk != n + p + 1 || (nw != 0 && nw != n) || f < 1) return false;
    const long long last = static_cast<long long>(f) - 1 + 3LL * n + nk + nw;
    if (last > s.nData || last > s.Data.Count()) return false;
    work.n = n;
    work.p = p;
    work.P.resize(2 * static_cast<std::size_t>(n));
    work.U.resize(static_cast<std::size_t>(nk));
    work.W.resize(static_cast<std::size_t>(nw));
    for (int k = 0; k < n; ++k) {
        work.P[2 * k] = s.Data(f + 3 * k);
        work.P[2 * k + 1] = s.Data(f + 3 * k + 1);
    }
    for (int k = 0; k < nk; ++k) work.U[k] = s.Data(f + 3 * n + k);
    for (int k = 0; k < nw; ++k) work.W[k] = s.Data(f + 3 * n + nk + k);
    why = "values are not finite";
    for (double v : work.P)
        if (!std::isfinite(v)) return false;
    for (double v : work.U)
        if (!std::isfinite(v)) return false;
    why = "knots decrease";
    for (int k = 1; k < nk; ++k)
        if (work.U[k] < work.U[k - 1]) return false;
    why = "weights are not positive";
    for (double v : work.W)
        if (!(v > 0.0) || !std::isfinite(v)) return false;
    return true;
}

// Nearest integer, halves away from zero.
long long Round_Half_Away(double x) {
    return static_cast<long long>(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

// The adaptive double steps over [t0, t1] within the step tolerance tau: the sampled points are
// appended to pts (x, y pairs), from the curve point at t0 to the one at t1.
void Sample_Spline(const Spline_Work& w, double t0, double t1, double tau, std::vector<double>& pts) {
    constexpr double Sqrt2 = 1.4142135623730951;
    constexpr int Unchecked = -999; // take the next step without a test
    const double h0 = (t1 - t0) / 100.0;
    const double hmin = h0 * 0.0078125;
    double t = t0, h = h0;
    int state = 0;
    bool last = false;
    pts.clear();
    for (;;) {
        const double ta = std::min(t, t1), tb = std::min(t + h, t1), tc = std::min(t + 2.0 * h, t1);
        double a[2], b[2], c[2];
        BSpline_Point_2D(w.n, w.p, w.U.data(), w.P.data(), ta, a, w.Weights());
        BSpline_Point_2D(w.n, w.p, w.U.data(), w.P.data(), tb, b, w.Weights());
        BSpline_Point_2D(w.n, w.p, w.U.data(), w.P.data(), tc, c, w.Weights());
        double d = 0.0;
        Chord_Deviation_2D(a, b, c, d);
        if (state != Unchecked) {
            if (!(d <= tau)) {
                // Reduce by 2 to 7 after log2 of the excess; a deviation that is no number reduces most.
                long long m = 7;
                const double ratio = d / tau;
                if (std::isfinite(ratio)) m = Round_Half_Away(std::log10(ratio) / 0.3010299956639812);
                m = std::max(std::min(m, 7LL), 2LL);
                h /= static_cast<double>(m);
                last = false;
                if (h < hmin) {
                    state = Unchecked;
                    h = hmin;
                } else if (state > 0) {
                    state = -state;
                }
                continue;
            }
            if (state > 0 && !last) {
                h *= 2.0;
                if (h > h0) {
                    state = Unchecked;
                    h = h0;
                }
                if (t + 2.0 * h * Sqrt2 > t1) {
                    state = Unchecked;
                    last = true;
                    h = (t1 - t) / 2.0;
                } else if (state != Unchecked) {
                    state = 1;
                }
                continue;
            }
        }
        h = std::min(2.0 * h, h0);
        if (pts.empty()) pts.insert(pts.end(), {a[0], a[1]});
        pts.insert(pts.end(), {b[0], b[1], c[0], c[1]});
        if (last || !(tc > t)) break; // the end, or a step the parameter can no longer resolve
        t = tc;
        if (t + 2.0 * h * Sqrt2 > t1) {
            state = Unchecked;
            last = true;
            h = (t1 - t) / 2.0;
        } else {
            state = 2;
        }
    }
}

// The absolute tolerance of a spline: the setting itself when absolute, else the setting times half
// the sum of the width and height of 101 evenly spaced samples.
double Spline_Tolerance(const Spline_Work& w, double t0, double t1, double setting) {
    if (setting <= 0.0) return std::fabs(setting);
    const double h0 = (t1 - t0) / 100.0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double t = t0;
    for (int k = 0; k <= 100; ++k) {
        double q[2];
        BSpline_Point_2D(w.n, w.p, w.U.data(), w.P.data(), std::min(t, t1), q, w.Weights());
        if (k == 0 || q[0] < xmin) xmin = q[0];
        if (k == 0 || q[0] > xmax) xmax = q[0];
        if (k == 0 || q[1] < ymin) ymin = q[1];
        if (k == 0 || q[1] > ymax) ymax = q[1];
        t += h0;
    }
    return setting * ((xmax - xmin) + (ymax - ymin)) / 2.0;
}

void Append_Lines(Entity_Line_Group& lines, const std::vector<double>& pts) {
    const int count = static_cast<int>(pts.size() / 2);
    const int capacity = lines.Used.Count();
    if (capacity < lines.nLine + count)
        DXF_Resize_Line(lines, std::max(count + 100 + capacity, lines.nLine + count));
    for (int k = 0; k + 1 < count; ++k) {
        double* line = lines.Data.At(6 * (lines.nLine + k) + 1);
        line[0] = pts[2 * k];
        line[1] = pts[2 * k + 1];
        line[2] = 0.0;
        line[3] = pts[2 * k + 2];
        line[4] = pts[2 * k + 3];
        line[5] = 0.0;
    }
    lines.nLine += count - 1;
}

void Append_Arcs(Entity_Arc_Group& arcs, const std::vector<double>& fitted, int j) {
    const int capacity = arcs.Used.Count();
    if (capacity < arcs.nArc + j) DXF_Resize_Arc(arcs, std::max(j + 100 + capacity, arcs.nArc + j));
    std::copy(fitted.begin(), fitted.begin() + 9 * j, arcs.Data.At(9 * arcs.nArc + 1));
    arcs.nArc += j;
}

} // namespace

void BSpline_Point_2D(int n, int p, const double* U, const double* P, double t, double* point,
                      const double* W) {
    if (p < 1 || n <= p) {
        // No curve of its own: degree 0, or too few control points for the degree.
        point[0] = n >= 1 ? P[2 * (n - 1)] : 0.0;
        point[1] = n >= 1 ? P[2 * (n - 1) + 1] : 0.0;
        return;
    }
    // Knot span s with U(s) <= t < U(s + 1).
    int s = 0;
    if (t > U[n + 1]) {
        s = n;
    } else {
        int low = p, high = n + 1;
        int mid = (low + high) / 2;
        for (;;) {
            if (U[mid] > t) {
                high = mid;
            } else if (t < U[mid + 1]) {
                s = mid;
                break;
            } else {
                low = mid;
            }
            mid = (low + high) / 2;
            if (high - low < 2) {
                s = mid;
                break;
            }
        }
    }
    if (s >= n) {
        // The end of the range: the last control point where the knot vector is clamped there; an
        // unclamped end is the limit of the last non-empty span.
        bool clamped = true;
        for (int k = n + 1; k <= n + p; ++k) clamped = clamped && U[k] == U[n];
        s = n - 1;
        while (s > p && !(U[s] < U[s + 1])) --s;
        if (clamped || t > U[n] || !(U[s] < U[s + 1])) {
            point[0] = P[2 * (n - 1)];
            point[1] = P[2 * (n - 1) + 1];
            return;
        }
    }
    std::array<double, Max_Degree + 1> N{}, left{}, right{};
    N[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - U[s + 1 - j];
        right[j] = U[s + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double temp = N[r] / (right[r + 1] + left[j - r]);
            N[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        N[j] = saved;
    }
    double x = 0.0, y = 0.0, sum = 0.0;
    for (int r = 0; r <= p; ++r) {
        const int k = s - p + r;
        const double b = W ? N[r] * W[k] : N[r];
        x += b * P[2 * k];
        y += b * P[2 * k + 1];
        sum += b;
    }
    if (W) {
        x /= sum;
        y /= sum;
    }
    point[0] = x;
    point[1] = y;
}

void Chord_Deviation_2D(const double* a, const double* b, const double* c, double& d) {
    double q[2];
    double t = 0.0, d2 = 0.0;
    Closest_Point_Segment(2, b, a, c, q, t, d2);
    d = std::sqrt(d2);
}

void DXF_Spline_Convert(DXF_Record& record) {
    const DXF_Spline_Group& s = record.Spline;
    const bool lines = record.Spline_Kind == 1;
    Spline_Work work;
    std::vector<double> pts;
    pts.reserve(2000);
    std::vector<double> arcs(9 * 100);
    for (int i = 1; i <= s.nSpline; ++i) {
        const char* why = nullptr;
        if (!Load_Spline(s, i, work, why)) {
            Warn(i, why);
            continue;
        }
        const double t0 = work.U[work.p], t1 = work.U[work.n];
        // Below this the smallest step would no longer move the parameter: no range to walk.
        const double resolution = 8.0 * DBL_EPSILON * std::max(std::fabs(t0), std::fabs(t1));
        if (!(t1 > t0) || !((t1 - t0) / 12800.0 > resolution)) {
            Warn(i, "empty parameter range");
            continue;
        }
        const double T = Spline_Tolerance(work, t0, t1, record.Spline_Tol);
        Sample_Spline(work, t0, t1, lines ? T : 0.1 * T, pts);
        const int count = static_cast<int>(pts.size() / 2);
        if (lines) {
            Append_Lines(record.Line, pts);
        } else {
            if (count / 2 + 1 > static_cast<int>(arcs.size() / 9)) arcs.resize(9 * (count / 2 + 1));
            int j = 0;
            Fit_Arcs_To_Points(0.5 * T, pts.data(), count, arcs.data(), j);
            Append_Arcs(record.Arc, arcs, j);
        }
    }
}

void DXF_Spline_Convert() { DXF_Spline_Convert(DXF); }
