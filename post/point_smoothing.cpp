/*
 * Evens out an ordered series of points in place, either with least-squares window weights or by
 * pulling sharp turns towards their neighbours. The table-driven path treats the start block, then
 * the interior, then the end block; that order matters because later windows read values already
 * written. The narrower windows at the ends are folded into matrices, built on first use by
 * running the recursive stepwise form on unit series, so a change to that recursion changes both
 * paths. Tables and per-thread buffers are kept between calls.
 */
#include "post/point_smoothing.h"

#include "base/vector.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int SMOOTH_WINDOW_MIN = 5;
constexpr int SMOOTH_WINDOW_MAX = 25;
constexpr int SMOOTH_KINK_WINDOW_MIN = 5;
constexpr int SMOOTH_KINK_PASSES = 10;

bool Smooth_Window_Valid(std::int32_t w) {
    // The upper bound also keeps the window a valid index into the two tables, which have
    // SMOOTH_WINDOW_MAX + 1 slots.
    return w >= SMOOTH_WINDOW_MIN && w <= SMOOTH_WINDOW_MAX && w % 2 == 1;
}

// Integer weights 3m^2 + 3m - 1 - 5i^2 of offsets i = -m..m of window 2m + 1 and the reciprocal of
// their sum (2m + 1)(4m^2 + 4m - 3) / 3.
struct Smooth_Weights {
    double W[SMOOTH_WINDOW_MAX] = {};
    double Scale = 0;
};

// The table is indexed by the window itself, so the slots of even or too small windows stay zero
// and the window must be checked beforehand. It is filled once, on the first call.
const Smooth_Weights& Smooth_Window_Weights(int window) {
    static const auto table = [] {
        std::array<Smooth_Weights, SMOOTH_WINDOW_MAX + 1> t{};
        for (int w = SMOOTH_WINDOW_MIN; w <= SMOOTH_WINDOW_MAX; w += 2) {
            const int m = w / 2;
            // For window 5, m = 2 and the weights are -3, 12, 17, 12, -3. Their sum 35 equals 5 *
            // 21 / 3, so Scale becomes 1/35.
            for (int i = -m; i <= m; ++i) t[w].W[i + m] = 3.0 * m * m + 3.0 * m - 1.0 - 5.0 * i * i;
            t[w].Scale = 3.0 / ((2.0 * m + 1.0) * (4.0 * m * m + 4.0 * m - 3.0));
        }
        return t;
    }();
    return table[window];
}

double* Smooth_Row(double* rows, std::int32_t r, std::int32_t dim) {
    // Row numbers start at 1. Widening before the multiplication keeps a large table from
    // overflowing 32-bit arithmetic.
    return rows + static_cast<std::ptrdiff_t>(r - 1) * dim;
}

// The interior: entries m + 1 .. n - m, each written back before the next window is formed. D is the
// row width when it is known at compile time (3, the flow lines' points), else 0.
template <int D>
void Smooth_Interior_Rows(const std::int32_t* order, double* rows, std::int32_t n, int window,
                          std::int32_t dim, std::vector<double>& sum) {
    const Smooth_Weights& w = Smooth_Window_Weights(window);
    const int m = window / 2;
    const std::int32_t width = D > 0 ? D : dim;
    sum.assign(static_cast<std::size_t>(width), 0.0);
    double* acc = sum.data();
    for (std::int32_t i = m; i < n - m; ++i) {
        // The sum needs a buffer of its own: the centre row is part of the window and must keep
        // its old value until the last term is added.
        std::fill_n(acc, width, 0.0);
        for (int k = -m; k <= m; ++k) {
            const double* p = Smooth_Row(rows, order[i + k], width);
            const double wk = w.W[k + m];
            for (std::int32_t d = 0; d < width; ++d) acc[d] += wk * p[d];
        }
        double* q = Smooth_Row(rows, order[i], width);
        for (std::int32_t d = 0; d < width; ++d) q[d] = acc[d] * w.Scale;
    }
}

void Smooth_Interior(const std::int32_t* order, double* rows, std::int32_t n, int window, std::int32_t dim,
                     std::vector<double>& sum) {
    if (dim == 3) {
        Smooth_Interior_Rows<3>(order, rows, n, window, dim, sum);
    } else {
        Smooth_Interior_Rows<0>(order, rows, n, window, dim, sum);
    }
}

// Recurses with the window narrowed by 2 until it reaches 5, where neither end call applies. A
// block of k entries smoothed with window k moves entries 3 to k - 2: for k = 7, window 5 moves
// entry 3, window 7 entry 4, and window 5 again entry 5.
void Smooth_Stepwise(const std::int32_t* order, double* rows, std::int32_t n, int window, std::int32_t dim,
                     std::vector<double>& sum) {
    if (!Smooth_Window_Valid(window)) return;
    const int inner = window - 2;
    if (window >= 7 && n >= inner) Smooth_Stepwise(order, rows, inner, inner, dim, sum);
    if (n >= window) Smooth_Interior(order, rows, n, window, dim, sum);
    // When n equals inner, the first call has already covered the whole series, and a second one
    // would smooth it twice.
    if (window >= 7 && n > inner) Smooth_Stepwise(order + (n - inner), rows, inner, inner, dim, sum);
}

// The end map of window w: the stepwise smoothing of a series of w - 2 entries with window w - 2, as
// the matrix E (row a, column b at a * (w - 2) + b) of the new entry a in terms of the old entry b.
struct Smooth_End_Map {
    std::vector<double> E;
};

// Valid for odd windows from 7 up; smaller ones have an empty E, since window 5 has no narrower
// end treatment.
const Smooth_End_Map& Smooth_End_Weights(int window) {
    static const auto table = [] {
        std::array<Smooth_End_Map, SMOOTH_WINDOW_MAX + 1> t{};
        std::vector<double> sum;
        for (int w = SMOOTH_WINDOW_MIN + 2; w <= SMOOTH_WINDOW_MAX; w += 2) {
            const int k = w - 2;
            std::vector<std::int32_t> order(static_cast<std::size_t>(k));
            for (int a = 0; a < k; ++a) order[a] = a + 1;
            t[w].E.assign(static_cast<std::size_t>(k * k), 0.0);
            std::vector<double> unit(static_cast<std::size_t>(k));
            for (int b = 0; b < k; ++b) {
                std::fill(unit.begin(), unit.end(), 0.0);
                unit[b] = 1.0;
                // The smoothing is linear, so its result on a series that is 1 at entry b and 0
                // elsewhere is column b of the map. For w = 7, row 2 becomes (-3, 12, 17, 12, -3)
                // / 35 and the other rows stay those of the identity.
                Smooth_Stepwise(order.data(), unit.data(), k, k, 1, sum);
                for (int a = 0; a < k; ++a) t[w].E[static_cast<std::size_t>(a * k + b)] = unit[a];
            }
        }
        return t;
    }();
    return table[window];
}

// The pairwise comparison stays cheap because k is at most 23, which means 253 comparisons.
bool Smooth_Rows_Distinct(const std::int32_t* order, int k) {
    for (int a = 1; a < k; ++a)
        for (int b = 0; b < a; ++b)
            if (order[a] == order[b]) return false;
    return true;
}

// One end block of window - 2 entries: through the end map, or step by step where the block names a
// row twice (the map reads every entry before writing any).
void Smooth_End_Block(const std::int32_t* order, double* rows, int window, std::int32_t dim,
                      std::vector<double>& sum) {
    const int k = window - 2;
    if (!Smooth_Rows_Distinct(order, k)) {
        Smooth_Stepwise(order, rows, k, k, dim, sum);
        return;
    }
    const std::vector<double>& E = Smooth_End_Weights(window).E;
    sum.resize(static_cast<std::size_t>(k) * dim);
    // The old values are saved first because E already contains the effect of the write-backs;
    // reading a row after its update would apply that effect twice.
    for (int b = 0; b < k; ++b) std::copy_n(Smooth_Row(rows, order[b], dim), dim, sum.data() + b * dim);
    // Entries 1, 2, k - 1 and k are never moved.
    for (int a = 2; a < k - 2; ++a) {
        double* q = Smooth_Row(rows, order[a], dim);
        for (std::int32_t d = 0; d < dim; ++d) {
            double s = 0;
            for (int b = 0; b < k; ++b) s += E[static_cast<std::size_t>(a * k + b)] * sum[b * dim + d];
            q[d] = s;
        }
    }
}

} // namespace

void Savitzky_Golay_Smooth(const std::int32_t* order, double* rows, std::int32_t n, std::int32_t window,
                           std::int32_t dim) {
    if (!Smooth_Window_Valid(window) || order == nullptr || rows == nullptr || dim < 1) return;
    // Keeps its storage between calls, so smoothing many polylines does not allocate for each,
    // while separate threads do not share it.
    thread_local std::vector<double> sum;
    const int inner = window - 2;
    // With n = 20 and window 7, the start block moves entry 3, the interior entries 4 to 17 and
    // the end block entry 18. With n = 6 the interior is skipped and the two overlapping blocks
    // move entries 3 and 4.
    if (window >= 7 && n >= inner) Smooth_End_Block(order, rows, window, dim, sum);
    if (n >= window) Smooth_Interior(order, rows, n, window, dim, sum);
    if (window >= 7 && n > inner) Smooth_End_Block(order + (n - inner), rows, window, dim, sum);
}

void Savitzky_Golay_Smooth_Stepwise(const std::int32_t* order, double* rows, std::int32_t n,
                                    std::int32_t window, std::int32_t dim) {
    // The window is not tested here because Smooth_Stepwise refuses an invalid one itself.
    if (order == nullptr || rows == nullptr || dim < 1) return;
    std::vector<double> sum;
    Smooth_Stepwise(order, rows, n, window, dim, sum);
}

void Kink_Smooth(const std::int32_t* order, double* rows, std::int32_t n, std::int32_t window,
                 std::int32_t dim) {
    if (order == nullptr || rows == nullptr || dim < 1) return;
    // Window 5 gives h = 2 and c = 1/4. As h is at least 2, the neighbours v - 1 and v + 1 read
    // below exist for the points visited.
    const int h = std::max(window, SMOOTH_KINK_WINDOW_MIN) / 2;
    if (n <= 2 * h) return;
    const double c = 1.0 / (2.0 * h);
    thread_local std::vector<std::int32_t> counter;
    thread_local std::vector<double> work;
    // Counts, per entry of the series, the averaging passes still due. It must be cleared because
    // the buffer may hold counts from an earlier call.
    counter.assign(static_cast<std::size_t>(n), 0);
    work.resize(static_cast<std::size_t>(dim));
    double* sum = work.data();
    for (int pass = 0; pass < SMOOTH_KINK_PASSES; ++pass) {
        bool changed = false;
        for (std::int32_t v = h; v < n - h; ++v) {
            double* p = Smooth_Row(rows, order[v], dim);
            // A pending average takes precedence over the turn test, so a point is tested again
            // only after both of its averaging passes. These passes count as changes, which keeps
            // the outer loop running until they are spent or the pass limit is reached.
            if (counter[v] > 0) {
                --counter[v];
                std::fill_n(sum, dim, 0.0);
                for (int k = -h; k <= h; ++k) {
                    if (k == 0) continue;
                    const double* q = Smooth_Row(rows, order[v + k], dim);
                    for (std::int32_t d = 0; d < dim; ++d) sum[d] += q[d];
                }
                for (std::int32_t d = 0; d < dim; ++d) p[d] = c * sum[d];
                changed = true;
                continue;
            }
            const double* before = Smooth_Row(rows, order[v - 1], dim);
            const double* after = Smooth_Row(rows, order[v + 1], dim);
            double dot = 0;
            for (std::int32_t d = 0; d < dim; ++d) dot += (p[d] - before[d]) * (after[d] - p[d]);
            // For (0,0), (1,0), (1,1) the steps are (1,0) and (0,1), the dot product is 0, and the
            // middle point moves to (0.5, 0.5). A point that coincides with a neighbour also gives
            // 0 and is treated as a turn.
            if (dot > EPS_R8) continue;
            counter[v] = 2;
            for (std::int32_t d = 0; d < dim; ++d) p[d] = 0.5 * (before[d] + after[d]);
            changed = true;
        }
        if (!changed) break;
    }
}
