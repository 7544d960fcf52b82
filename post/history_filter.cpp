#include "post/history_filter.h"

#include "base/vector.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int PST_FILTER_PASSES = 10;
constexpr double PST_FILTER_SEGMENT_FRACTION = 0.1; // of a segment's largest value, over the pass number
constexpr double PST_FILTER_BAND = 0.3;             // band half-width over the triple's largest difference
constexpr double PST_FILTER_JUMP = 1.5;             // a segment's last step against the one before
constexpr double PST_FILTER_FLAT = 1e-10;           // abscissa distance taken as none in a triple
constexpr double PST_FILTER_TOL = 4.5341508325691393e-13; // the same in a bridge

// One curve's work: its values (read), the copy written, the segment of each row and the segment
// thresholds of the pass. Rows and segments from 1 ([0] unused).
struct PST_Filter_Curve {
    const double* V = nullptr; // V[r], r = 1 .. n
    const double* X = nullptr;
    const std::int32_t* W = nullptr;   // step word of row r
    const std::int32_t* Seg = nullptr; // segment of row r, index into B
    std::vector<double>* C = nullptr;
    std::vector<double>* B = nullptr;
    std::int32_t n = 0;
    long changed = 0;
};

// The spike bridge (both twins' PST_Filter_Load_Run_2D and PST_Filter_Torque_Run_2D): from start row
// d, finds where the curve calms and bridges the rows between on a straight line, or clamps the rows
// when it calms only at the next-to-last row. The end row, or none.
std::optional<std::int32_t> PST_Filter_Run_2D(PST_Filter_Curve& k, std::int32_t d, double a) {
    const std::int32_t n = k.n;
    const double* V = k.V;
    std::vector<double>& C = *k.C;
    if (d > n - 2) return d;
    std::int32_t e = n - 1;
    double t = 0.0;
    for (std::int32_t i = d + 1; i <= n - 1; ++i) {
        if (k.W[i] == 0) continue;
        t = (*k.B)[static_cast<std::size_t>(k.Seg[i])];
        if (k.W[i] != k.W[i - 1]) {
            C[static_cast<std::size_t>(i)] = 0.0;
            ++k.changed;
            return std::nullopt;
        }
        if (k.W[i + 1] != k.W[i]) {
            if (i + 1 < n) C[static_cast<std::size_t>(i + 1)] = 0.0;
            return std::nullopt;
        }
        if (std::fabs(V[i - 1] - V[i]) < a && std::fabs(V[i] - V[i + 1]) < a) {
            e = i + 1;
            break;
        }
    }
    if (d >= e) return e;
    if (e == n) {
        auto clamp_row = [&](std::int32_t row, std::int32_t p) {
            const double h = std::min(t, std::fabs(V[p] - V[p + 1]));
            const double q = (V[p] + V[p + 1]) / 2.0;
            if (V[row] < q - h) {
                C[static_cast<std::size_t>(row)] = q - h;
                ++k.changed;
            } else if (V[row] > q + h) {
                C[static_cast<std::size_t>(row)] = q + h;
                ++k.changed;
            }
        };
        for (std::int32_t j = d; j <= e - 2; ++j) clamp_row(j, j);
        clamp_row(e, e - 2);
        return e;
    }
    const double dx = k.X[e] - k.X[d], dv = V[e] - V[d];
    for (std::int32_t j = d + 1; j <= e - 1; ++j) {
        double s = std::fabs(dx) < PST_FILTER_TOL ? 0.0 : (k.X[j] - k.X[d]) / dx;
        s = std::clamp(std::clamp(s, -DBL_MAX, DBL_MAX), 0.0, 1.0);
        C[static_cast<std::size_t>(j)] = V[d] + s * dv;
        ++k.changed;
    }
    return e;
}

// One curve in pass p: thresholds, then the scan of the triples into C.
void PST_Filter_Curve_Pass(PST_Filter_Curve& k, int p) {
    const std::int32_t n = k.n;
    const double* V = k.V;
    std::vector<double>& B = *k.B;
    std::vector<double>& C = *k.C;
    std::fill(B.begin(), B.end(), 0.0);
    std::copy(V + 1, V + n + 1, C.begin() + 1);
    // The pass's fraction first, then times each value: the thresholds are compared with band widths
    // for equality, so the rounding of the product decides ties.
    const double fraction = PST_FILTER_SEGMENT_FRACTION / p;
    for (std::int32_t r = 1; r <= n; ++r) {
        double& b = B[static_cast<std::size_t>(k.Seg[r])];
        b = std::max(b, fraction * V[r]);
    }
    const double steep = std::tan(Deg_To_Rad_R8(80.0));
    std::int32_t r = 1;
    while (r <= n - 2) {
        const double y0 = V[r], y1 = V[r + 1], y2 = V[r + 2];
        const std::int32_t w0 = k.W[r], w1 = k.W[r + 1], w2 = k.W[r + 2];
        std::int32_t next = r + 1;
        if (w1 == 0) {
        } else if (w1 != w0) {
            C[static_cast<std::size_t>(r + 1)] = 0.0;
            ++k.changed;
        } else if (w1 != w2) {
            if (r >= 2 && k.W[r - 1] == w0 &&
                std::fabs(y0 - y1) > PST_FILTER_JUMP * std::fabs(V[r - 1] - y0)) {
                C[static_cast<std::size_t>(r + 1)] = (y0 + y1) / 2.0;
                ++k.changed;
            }
        } else {
            const double m = (y0 + y2) / 2.0;
            const double a =
                PST_FILTER_BAND * std::max({std::fabs(y0 - y2), std::fabs(y1 - y2), std::fabs(y0 - y1)});
            const double t = B[static_cast<std::size_t>(k.Seg[r + 1])];
            const double dx = std::fabs(k.X[r] - k.X[r + 2]);
            if (y1 >= m - a && y1 <= m + a) {
                if (t > 2.0 * a) {
                    C[static_cast<std::size_t>(r + 1)] = m;
                    ++k.changed;
                }
            } else if (dx < PST_FILTER_FLAT || dx * steep > a || t > a) {
                C[static_cast<std::size_t>(r + 1)] = m;
                ++k.changed;
            } else if (const std::optional<std::int32_t> e = PST_Filter_Run_2D(k, r, a)) {
                next = *e;
            }
        }
        r = next;
    }
}

// The largest of n values (0 for none), in four independent runs so that the comparisons overlap.
double PST_History_Largest(const double* v, std::int64_t n) {
    if (n <= 0) return 0.0;
    double m[4] = {v[0], v[0], v[0], v[0]};
    std::int64_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int j = 0; j < 4; ++j) m[j] = std::max(m[j], v[i + j]);
    for (; i < n; ++i) m[0] = std::max(m[0], v[i]);
    return std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
}

} // namespace

const PST_Filter_Twin& PST_Filter_Twin_Load() {
    static const PST_Filter_Twin twin{"PST_Filter_Load_History_2D", &PST.Load_History, &PST.nLoad_Curves,
                                      PST_Combined_Rule::Load_Sum};
    return twin;
}

const PST_Filter_Twin& PST_Filter_Twin_Torque() {
    static const PST_Filter_Twin twin{"PST_Filter_Torque_History_2D", &PST.Torque_History,
                                      &PST.nTorque_Curves, PST_Combined_Rule::Mean};
    return twin;
}

void PST_Combine_Die_Curves(PST_Die_History& record, std::int32_t curves, PST_Combined_Rule rule) {
    const std::int64_t rows = record.nRow;
    const std::int64_t values = rows * std::max(curves, 0);
    if (rows < 0 || record.V.Count() < values) return;
    double* V = record.V.Data();
    if (record.Average == 1 && curves > 1 && rows > 0) {
        const double scale = rule == PST_Combined_Rule::Mean      ? 1.0 / (curves - 1)
                             : (PST.nUDIE != 0 && PST.nLDIE != 0) ? 0.5
                                                                  : 1.0;
        double* last = V + (curves - 1) * rows;
        std::fill(last, last + rows, 0.0);
        for (std::int64_t c = 0; c < curves - 1; ++c)
            for (std::int64_t r = 0; r < rows; ++r) last[r] += V[r + c * rows];
        for (std::int64_t r = 0; r < rows; ++r) last[r] *= scale;
    }
    record.Vmax = PST_History_Largest(V, values);
}

int PST_Filter_History(const PST_Filter_Twin& twin) {
    PST_Die_History& record = *twin.Record;
    const std::int32_t curves = *twin.Curves;
    const std::int32_t n = record.nRow;
    if (n < 0 || curves < 0 || record.V.Count() < static_cast<std::int64_t>(n) * curves ||
        record.X.Count() < n || record.Step.Count() < n)
        return 0;
    int passes = 0;
    if (n >= 3) {
        // Segments: the distinct step words, each row's index among them (B is one threshold per word).
        std::vector<std::int32_t> words(record.Step.begin(), record.Step.begin() + n);
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        std::vector<std::int32_t> seg(static_cast<std::size_t>(n) + 1, 0);
        std::vector<std::int32_t> w(static_cast<std::size_t>(n) + 1, 0);
        std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0), v(static_cast<std::size_t>(n) + 1, 0.0);
        for (std::int32_t r = 1; r <= n; ++r) {
            w[static_cast<std::size_t>(r)] = record.Step(r);
            x[static_cast<std::size_t>(r)] = record.X(r);
            seg[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(
                std::lower_bound(words.begin(), words.end(), record.Step(r)) - words.begin());
        }
        std::vector<double> B(words.size(), 0.0), C(static_cast<std::size_t>(n) + 1, 0.0);
        PST_Filter_Curve k;
        k.X = x.data();
        k.W = w.data();
        k.Seg = seg.data();
        k.B = &B;
        k.C = &C;
        k.n = n;
        const std::int32_t die_curves = std::min(curves, PST.nUDIE + PST.nLDIE);
        long changed = 1;
        for (int p = 1; changed != 0 && p <= PST_FILTER_PASSES; ++p) {
            passes = p;
            changed = 0;
            for (std::int32_t c = 1; c <= die_curves; ++c) {
                double* curve = record.V.Data() + static_cast<std::int64_t>(c - 1) * n;
                std::copy(curve, curve + n, v.begin() + 1);
                k.V = v.data();
                k.changed = 0;
                PST_Filter_Curve_Pass(k, p);
                std::copy(C.begin() + 1, C.end(), curve);
                changed += k.changed;
            }
        }
    }
    PST_Combine_Die_Curves(record, curves, twin.Rule);
    return passes;
}
