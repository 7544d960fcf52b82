/*
 * Smooths meshes by centroids, solves small dense systems, evaluates force and shape formulas, and
 * tests cuts through a boundary loop. The four smoothing entry points share one template and
 * differ only in corner count and averaging rule. The solver factors and solves in one call, or
 * reuses factors its caller kept from an earlier one. The loop tests read the global Looping
 * record, so the current loop and the node coordinates must be in place before they are called;
 * the other routines work on their arguments alone.
 */
#include "mesh/meshing_numerics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/planar_predicate.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/looping_records.h"

namespace {

constexpr int SMOOTH_SWEEPS = 5;
constexpr double ONE_THIRD = 0.3333333333333333;

// For triangles both rules give the same point apart from rounding. For quadrilaterals they
// differ, because Centroid_Q4_2D counts the corners on its splitting diagonal twice.
enum class Centroid_Rule { Corner_Sum, Element_Centroid };

// One element's contribution to the new position of a node: the sum of its corners, or its centroid.
template <int Corners>
void Element_Contribution(const std::vector<double>& w, const int* corner, Centroid_Rule rule, double* out) {
    double sum[2] = {0, 0};
    for (int c = 0; c < Corners; ++c) {
        sum[0] += w[2 * (corner[c] - 1)];
        sum[1] += w[2 * (corner[c] - 1) + 1];
    }
    // The corner sum is returned undivided; the caller's scale then has to include the corner
    // count, while a centroid needs only the division by the number of elements.
    if (rule == Centroid_Rule::Corner_Sum) {
        out[0] = sum[0];
        out[1] = sum[1];
    } else if constexpr (Corners == 3) {
        out[0] = sum[0] * ONE_THIRD;
        out[1] = sum[1] * ONE_THIRD;
    } else {
        const double* p = &w[2 * (corner[0] - 1)];
        const double* q = &w[2 * (corner[1] - 1)];
        const double* r = &w[2 * (corner[2] - 1)];
        const double* s = &w[2 * (corner[3] - 1)];
        Centroid_Q4_2D(p, q, r, s, out);
    }
}

// The sweeps shared by the four smoothing members. Each sweep reads the coordinates of the previous
// sweep (kept in prev) and writes the new ones into w. Elements with a corner outside 1..n are
// passed over.
template <int Corners>
void Smooth_Centroids(double* xy, const int* elem, const int* fixed, int n, int m, Centroid_Rule rule) {
    if (n <= 0) return;
    std::vector<double> w(xy, xy + 2 * static_cast<std::size_t>(n));
    std::vector<double> prev;
    for (int sweep = 0; sweep < SMOOTH_SWEEPS; ++sweep) {
        // Reading from this snapshot makes the result independent of node numbering: a node moved
        // earlier in the sweep does not influence its neighbours until the next one.
        prev = w;
        for (int i = 1; i <= n; ++i) {
            if (fixed[i - 1] != 0) continue;
            double sum[2] = {0, 0};
            int k = 0;
            // Every free node scans the whole element list, so a sweep costs n times m element
            // visits and no node-to-element table is needed.
            for (int e = 0; e < m; ++e) {
                const int* corner = elem + static_cast<std::size_t>(Corners) * e;
                bool has = false, valid = true;
                for (int c = 0; c < Corners; ++c) {
                    // One bad corner rules out the element for its good corners too, since the
                    // contribution reads the coordinates of every corner.
                    if (corner[c] < 1 || corner[c] > n) valid = false;
                    if (corner[c] == i) has = true;
                }
                if (!has || !valid) continue;
                double part[2];
                Element_Contribution<Corners>(prev, corner, rule, part);
                sum[0] += part[0];
                sum[1] += part[1];
                ++k;
            }
            // A node without a usable element keeps its place, which also avoids dividing by zero
            // below.
            if (k == 0) continue;
            // With two incident triangles the corner sum covers six points and is divided by 3 * 2
            // = 6; the centroid rule adds two centroids and divides by 2.
            const double scale =
                rule == Centroid_Rule::Corner_Sum ? 1.0 / (static_cast<double>(Corners) * k) : 1.0 / k;
            w[2 * (i - 1)] = sum[0] * scale;
            w[2 * (i - 1) + 1] = sum[1] * scale;
        }
    }
    std::copy(w.begin(), w.end(), xy);
}

// A pivot that cannot be divided by: below the tolerance, zero or not a number.
bool Pivot_Too_Small(double pivot, double tol) { return !(std::fabs(pivot) >= tol) || pivot == 0.0; }

// The node at a loop position of the current loop and its coordinates; false when either is missing.
bool Loop_Point(int position, const double*& point) {
    const Looping_L2_Group& l2 = Looping.L2;
    if (position < 1 || position > l2.nList || position > l2.Node.Count()) return false;
    const int node = l2.Node(position);
    // The product is formed in 64 bits so that a very large node number cannot overflow before the
    // comparison.
    if (node < 1 || 2 * static_cast<long long>(node) > Looping.V2.XY.Count()) return false;
    point = Looping.V2.XY.At(2 * node - 1);
    return true;
}

} // namespace

void Smooth_T3_Centroids(double* xy, const int* tri, const int* fixed, int n, int m) {
    Smooth_Centroids<3>(xy, tri, fixed, n, m, Centroid_Rule::Corner_Sum);
}

void Smooth_T3_Centroids2(double* xy, const int* tri, const int* fixed, int n, int m) {
    Smooth_Centroids<3>(xy, tri, fixed, n, m, Centroid_Rule::Element_Centroid);
}

void Smooth_Q4_Centroids(double* xy, const int* quad, const int* fixed, int n, int m) {
    Smooth_Centroids<4>(xy, quad, fixed, n, m, Centroid_Rule::Corner_Sum);
}

void Smooth_Q4_Centroids2(double* xy, const int* quad, const int* fixed, int n, int m) {
    Smooth_Centroids<4>(xy, quad, fixed, n, m, Centroid_Rule::Element_Centroid);
}

void Centroid_T3_2D(const double* p, const double* q, const double* r, double* c) {
    // Both coordinates are computed before c is written, so c may be the same storage as one of
    // the corners.
    const double x = (p[0] + q[0] + r[0]) * ONE_THIRD;
    const double y = (p[1] + q[1] + r[1]) * ONE_THIRD;
    c[0] = x;
    c[1] = y;
}

void Centroid_Q4_2D(const double* p, const double* q, const double* r, const double* s, double* c) {
    double g1[2], g2[2];
    Centroid_T3_2D(p, q, r, g1);
    Centroid_T3_2D(p, r, s, g2);
    // Written out this is (2p + q + 2r + s) / 6: the corners p and r belong to both triangles and
    // weigh double, so the result depends on which corner comes first.
    c[0] = 0.5 * g1[0] + 0.5 * g2[0];
    c[1] = 0.5 * g1[1] + 0.5 * g2[1];
}

void Mat_LU_Factor(double* a, int* perm, int n, double tol, int& status) {
    status = 0;
    if (n < 1) return;
    auto A = [a, n](int i, int j) -> double& { return a[static_cast<std::size_t>(j - 1) * n + (i - 1)]; };
    for (int j = 1; j <= n; ++j) perm[j - 1] = j;
    for (int k = 1; k <= n - 1; ++k) {
        // The pivot is sought along row k, not down the column, so columns are exchanged and perm
        // records which unknown each column now stands for. On a tie the leftmost column stays.
        int p = k;
        double largest = std::fabs(A(k, k));
        for (int j = k + 1; j <= n; ++j) {
            if (std::fabs(A(k, j)) > largest) {
                largest = std::fabs(A(k, j));
                p = j;
            }
        }
        if (Pivot_Too_Small(A(k, p), tol)) return;
        if (p != k) {
            // Whole columns are swapped, including the finished rows above k, to keep the upper
            // factor consistent. The multipliers in columns before k are not touched.
            for (int i = 1; i <= n; ++i) std::swap(A(i, k), A(i, p));
            std::swap(perm[k - 1], perm[p - 1]);
        }
        for (int j = k + 1; j <= n; ++j) A(j, k) /= A(k, k);
        // The outer loop runs over columns and the inner one down the rows, which follows the
        // column-by-column storage.
        for (int i = k + 1; i <= n; ++i)
            for (int j = k + 1; j <= n; ++j) A(j, i) -= A(j, k) * A(k, i);
    }
    // The last pivot decides as well: a singular matrix must not reach the back substitution.
    if (Pivot_Too_Small(A(n, n), tol)) return;
    status = 1;
}

void Mat_LU_Solve(double* a, double* b, double* x, int* perm, int n, int mode, double tol, int& status) {
    status = 0;
    if (n < 1) return;
    auto A = [a, n](int i, int j) -> double& { return a[static_cast<std::size_t>(j - 1) * n + (i - 1)]; };
    if (mode >= 1) {
        Mat_LU_Factor(a, perm, n, tol, status);
        if (status == 0) return;
    } else {
        // Factors from an earlier call: refuse any that a singular matrix left behind.
        for (int i = 1; i <= n; ++i)
            if (Pivot_Too_Small(A(i, i), tol)) return;
        // The entries of perm serve as indices into b at the end, so a value outside 1..n is
        // refused before anything is written.
        for (int i = 1; i <= n; ++i)
            if (perm[i - 1] < 1 || perm[i - 1] > n) return;
    }
    // The substitutions run in x, and b stays intact until the solution is complete.
    for (int i = 0; i < n; ++i) x[i] = b[i];
    // Forward substitution needs no division because the lower factor has an implied unit
    // diagonal.
    for (int i = 2; i <= n; ++i) {
        double s = x[i - 1];
        for (int l = 1; l < i; ++l) s -= A(i, l) * x[l - 1];
        x[i - 1] = s;
    }
    x[n - 1] /= A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double s = x[i - 1];
        for (int l = i + 1; l <= n; ++l) s -= A(i, l) * x[l - 1];
        x[i - 1] = s / A(i, i);
    }
    // Puts the unknowns back in their own order. For rows (0, 2) and (1, 0) with b = (4, 3), the
    // columns are swapped, perm is (2, 1) and x is (2, 3); b becomes (3, 2).
    for (int i = 1; i <= n; ++i) b[perm[i - 1] - 1] = x[i - 1];
    status = 1;
}

void Spacing_Force(int kind, double r, double& f) {
    switch (kind) {
    case 1: {
        const double t = std::clamp(r, 0.0, 1.0);
        f = std::cos(PI_R8 * t);
        break;
    }
    case 2:
        f = 1.0 / std::pow(r, 13) - 1.0 / std::pow(r, 7);
        break;
    case 3:
        // The polynomial is zero at r = 1 and again at r = 1.5 (4.21875 - 5.34375 + 1.125), so the
        // force reaches the cutoff without a jump.
        f = r < 1.5 ? 1.25 * r * r * r - 2.375 * r * r + 1.125 : 0.0;
        break;
    case 4: {
        const double r4 = r * r * r * r;
        f = (1.0 - r4) * std::pow(2.718281828, -r4);
        break;
    }
    case 6:
        // The pieces join continuously: both give 0 at r = 1, and at r = 2 the middle one has s =
        // 0 and gives -0.1.
        if (r < 1.0) {
            f = 0.1 * (1.0 - r * r * r) * std::pow(3.0, -(r * r * r * r));
        } else if (r < 2.0) {
            const double s = 2.0 - r;
            f = -0.1 * (1.0 - s * s * s) * std::pow(3.0, -(s * s * s * s));
        } else {
            f = -0.1;
        }
        break;
    default:
        f = (1.0 - r * r * r) * std::pow(3.0, -(r * r * r * r));
        break;
    }
}

void Quad_Shape_Energy(int mode, const double* shape, double wq, double wr, double ws, double& e) {
    if (mode != 0 && mode != 100) {
        e = 0;
        return;
    }
    double sum = 0, largest = -HUGE_R8;
    for (int i = 0; i < 4; ++i) {
        // The term is 0 for a right angle and rises to 2 as the angle approaches 0 or pi.
        const double c = 1.0 + std::cos(2.0 * shape[i]);
        sum += c;
        largest = std::max(largest, c);
    }
    const double mean = sum * 0.25;
    // Each part vanishes when the smaller angle of its pair is half the matching divisor. Four
    // right angles with both divisors equal to pi give e = 0. The divisors must not be zero.
    const double side = std::fabs(0.5 - std::min(shape[0], shape[3]) / shape[4]) +
                        std::fabs(0.5 - std::min(shape[1], shape[2]) / shape[5]);
    e = wq * mean + wr * std::max(largest - mean, 0.0) + ws * side * side;
}

void Segments2D_Intersect(const double* a, const double* b, const double* c, const double* d, int& out) {
    Segments_Meet_2D(a, b, c, d, out);
}

void Segments2D_Cross(const double* a, const double* b, const double* c, const double* d, int& out) {
    Segments_Cross_2D(a, b, c, d, out);
}

void Loop_In_Cone(int k, int q, int& ok) {
    ok = 0;
    const int n = Looping.L2.nList;
    if (k < 1 || k > n) return;
    const double *a, *a1, *a0, *b;
    if (!Loop_Point(k, a) || !Loop_Point(k == n ? 1 : k + 1, a1) || !Loop_Point(k == 1 ? n : k - 1, a0) ||
        !Loop_Point(q, b))
        return;
    int convex;
    // Tests whether the previous node lies left of or on the line from this node to the next; a
    // straight corner therefore counts as convex.
    Point2D_Is_Left_Or_On(a, a1, a0, convex);
    int s1, s2;
    if (convex) {
        // Strict tests reject a target in line with a side, including the neighbouring positions.
        // At (0,0) of the counter-clockwise square (0,0), (4,0), (4,4), (0,4), the corner (4,4)
        // passes and (4,0) fails.
        Point2D_Is_Left(a, b, a0, s1);
        Point2D_Is_Left(b, a, a1, s2);
        ok = s1 && s2 ? 1 : 0;
    } else {
        // At a reflex corner the excluded wedge is the smaller one, so it is tested with its
        // borders included and the answer inverted.
        Point2D_Is_Left_Or_On(a, b, a1, s1);
        Point2D_Is_Left_Or_On(b, a, a0, s2);
        ok = s1 && s2 ? 0 : 1;
    }
}

void Loop_Diagonal(int k, int q, int& ok) {
    ok = 0;
    int clear;
    // This checks only for contact with other edges; which side of the boundary the segment starts
    // on is the question Loop_In_Cone answers.
    Loop_Diagonal_Clear(k, q, clear);
    if (clear == 1) ok = 1;
}

void Loop_Diagonal_Clear(int k, int q, int& ok) {
    ok = 0;
    const int n = Looping.L2.nList;
    const double *pk, *pq;
    if (!Loop_Point(k, pk) || !Loop_Point(q, pq)) return;
    for (int i = 1; i <= n; ++i) {
        const int j = i == n ? 1 : i + 1;
        // Edges ending at k or q touch the segment by construction and would always count as
        // meeting it. With n = 6, k = 1 and q = 4, only edges 2-3 and 5-6 are tested. The
        // comparison is by position, so a node repeated elsewhere in the loop is still checked
        // there.
        if (i == k || i == q || j == k || j == q) continue;
        const double *pi, *pj;
        if (!Loop_Point(i, pi) || !Loop_Point(j, pj)) return;
        int meets;
        Segments2D_Intersect(pk, pq, pi, pj, meets);
        if (meets) return;
    }
    ok = 1;
}

void Point2D_Segment_Distance(int mode, const double* p, const double* a, const double* b, double& dist,
                              int& found) {
    if (mode == 0) {
        found = 0;
        dist = 0;
    } else if (mode == 1) {
        found = 1;
        Vec_Dist_R8(p, a, dist, 2);
    } else if (mode == 2) {
        found = 1;
        Vec_Dist_R8(p, b, dist, 2);
    }
    const double u[2] = {b[0] - a[0], b[1] - a[1]};
    const double w[2] = {p[0] - a[0], p[1] - a[1]};
    const double t1 = w[0] * u[0] + w[1] * u[1];
    const double uu = std::max(u[0] * u[0] + u[1] * u[1], 0.0);
    // A foot outside the segment, or almost at an end, leaves the preset. For a = (0,0), b =
    // (10,0), the point (3,4) gives t = 0.3 and distance 4, while (-3,4) returns here and mode 1
    // keeps 5.
    if (EPS_R8 * uu > t1 || t1 > 0.9999999999995466 * uu) return;
    // When a and b coincide, both comparisons above are 0 > 0 and control arrives here; t = 0
    // avoids the division and measures the distance to a.
    const double t = uu < EPS_R8 ? 0.0 : std::clamp(t1 / uu, 0.0, 1.0);
    const double foot[2] = {a[0] + t * u[0], a[1] + t * u[1]};
    Vec_Dist_R8(p, foot, dist, 2);
    found = 1;
}
