#include "mesh/quad/looping_split_cost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/box_test.h"
#include "base/parallel_parts.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"

namespace {

// pi plus and minus the tolerance: a loop angle up to the first is not reflex, one above the
// second is straight.
constexpr double PI_PLUS_EPS = 3.1415926535902465;
constexpr double PI_MINUS_EPS = 3.1415926535893397;
// (1 + sqrt 2) / 2: a node nearer to the cut than its size over this costs clearance.
constexpr double CLEARANCE_FACTOR = 1.2071067811865475;

double Angle_Quality(int kind, double a) { return Looping_Score_Angle_Quality(kind, a); }

// Position k of the copy, wrapped into 1 .. N.
int Looping_Split_Cost_Wrap(int k, int n) { return ((k - 1) % n + n) % n + 1; }

// The test of one loop edge (positions k, k + 1) against the cut A B: true when the cut crosses or
// touches it.
bool Edge_Blocks_Cut(const double* A, const double* B, const double* C, const double* D) {
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    Points2D_Collinear(A, B, C, c1);
    Points2D_Collinear(A, B, D, c2);
    Points2D_Collinear(C, D, A, c3);
    Points2D_Collinear(C, D, B, c4);
    if (!c1 && !c2 && !c3 && !c4) {
        int lc = 0, ld = 0, la = 0, lb = 0;
        Point2D_Is_Left(A, B, C, lc);
        Point2D_Is_Left(A, B, D, ld);
        if (lc != ld) {
            Point2D_Is_Left(C, D, A, la);
            Point2D_Is_Left(C, D, B, lb);
            if (la != lb) return true;
        }
    }
    int on = 0;
    Point2D_On_Segment(A, B, C, on);
    if (on) return true;
    Point2D_On_Segment(A, B, D, on);
    if (on) return true;
    Point2D_On_Segment(C, D, A, on);
    if (on) return true;
    Point2D_On_Segment(C, D, B, on);
    return on != 0;
}

bool Edge_Touches_End(int k, int n, int i, int j) {
    int k1 = k == n ? 1 : k + 1;
    return k == i || k == j || k1 == i || k1 == j;
}

// The rectangle update shared by both reference-size routines.
void Update_Rectangle(double width, double height, double& smallest, double& S, double& L) {
    if (width * height < smallest) {
        smallest = width * height;
        S = std::min(S, std::min(width, height));
        L = std::max(L, std::max(width, height));
    }
}

// The offsets from position 1 of the positions first .. n (with a non-reflex angle when
// only_convex), x and y apart: the points whose rectangles the reference sizes measure.
void Rectangle_Points(const Looping_Loop_Copy& loop, int first, bool only_convex, std::vector<double>& dx,
                      std::vector<double>& dy) {
    dx.clear();
    dy.clear();
    const double* o = loop.P(1);
    for (int k = first; k <= loop.N; ++k) {
        if (only_convex && loop.Angle[k] > PI_PLUS_EPS) continue;
        dx.push_back(loop.P(k)[0] - o[0]);
        dy.push_back(loop.P(k)[1] - o[1]);
    }
}

// Spread of the projections of the points on u (width) and on its normal (height).
void Rectangle_Along(const std::vector<double>& dx, const std::vector<double>& dy, const double* u,
                     double& width, double& height) {
    const double nx = -u[1], ny = u[0];
    double umin = HUGE_R8, umax = -HUGE_R8, vmin = HUGE_R8, vmax = -HUGE_R8;
    const size_t m = dx.size();
    for (size_t k = 0; k < m; ++k) {
        const double pu = dx[k] * u[0] + dy[k] * u[1], pv = dx[k] * nx + dy[k] * ny;
        umin = std::min(umin, pu);
        umax = std::max(umax, pu);
        vmin = std::min(vmin, pv);
        vmax = std::max(vmax, pv);
    }
    if (m == 0) {
        width = height = 0.0;
        return;
    }
    width = umax - umin;
    height = vmax - vmin;
}

// Marks of the grid queries, one list per thread, so that threads may query one grid side by side:
// a query marks each position it has listed with a value no earlier query of the thread used.
thread_local std::vector<unsigned> thread_stamps;
thread_local unsigned thread_stamp_value = 0;

// The mark of a new query over positions 0 .. size - 1.
unsigned Next_Stamp(size_t size) {
    if (thread_stamps.size() < size) thread_stamps.resize(size, 0u);
    if (++thread_stamp_value == 0) {
        std::fill(thread_stamps.begin(), thread_stamps.end(), 0u);
        thread_stamp_value = 1;
    }
    return thread_stamp_value;
}

// The rectangles along the unit directions u (2 per edge) around the points dx, dy, spread over the
// threads for long loops; each is made as Rectangle_Along makes it.
void Rectangles_Along(const std::vector<double>& dx, const std::vector<double>& dy,
                      const std::vector<double>& u, std::vector<double>& width, std::vector<double>& height) {
    const std::int64_t m = static_cast<std::int64_t>(u.size() / 2);
    width.assign(static_cast<size_t>(m), 0.0);
    height.assign(static_cast<size_t>(m), 0.0);
    auto run = [&](std::int64_t b, std::int64_t e) {
        for (std::int64_t k = b; k < e; ++k) Rectangle_Along(dx, dy, &u[2 * k], width[k], height[k]);
    };
    // Below some 100,000 projections a thread start would cost more than it saves.
    if (m * static_cast<std::int64_t>(dx.size()) < 100000) {
        run(0, m);
        return;
    }
    Parallel_Runs(m, 16, [&](int, std::int64_t b, std::int64_t e) { run(b, e); });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Score

double Looping_Score_Angle_Terms(int kind, int stage, const double* angles, double w1, double w2, double w3) {
    kind %= 100;
    if (stage < 1) return 0.0;
    double q[4];
    for (int k = 0; k < 4; ++k) q[k] = Angle_Quality(kind, angles[k]);
    return Looping_Score_Angle_Terms_Q(kind, stage, q, angles, w1, w2, w3);
}

double Looping_Angle_216() {
    static const double limit = Deg_To_Rad_R8(216.0);
    return limit;
}

double Looping_Score_Length_Term(const double* sizes, double w4) {
    const double S = sizes[2], L = sizes[3], E = sizes[4];
    double u = 0.0;
    if (!(L < EPS_R8) && !(std::fabs(L - S) < 0.0001 * L)) u = std::clamp((E - S) / (L - S), 0.0, 1.0);
    return w4 * u * u;
}

double Looping_Score_Area_Term(const double* areas, double w5) {
    const double f1 = areas[0] / areas[2], f2 = (areas[2] - areas[0]) / areas[2];
    const double t = std::fabs(0.5 - f1) + std::fabs(0.5 - f2);
    return w5 * t * t;
}

double Looping_Score_Clearance_Term(const double* sizes, double w6) {
    const double d = sizes[0], s = sizes[1];
    const double v = CLEARANCE_FACTOR * d > s ? 0.0 : std::fabs(1.0 - CLEARANCE_FACTOR * d / s);
    return 2.0 * w6 * v * v;
}

void Looping_Split_Score(int kind, int stage, const double* angles, const double* sizes, const double* areas,
                         double w1, double w2, double w3, double w4, double w5, double w6, double& cost) {
    kind %= 100;
    cost = Looping_Score_Angle_Terms(kind, stage, angles, w1, w2, w3);
    if (stage < 4) return;
    cost += Looping_Score_Length_Term(sizes, w4);
    if (stage < 5) return;
    if (kind == 0) cost += Looping_Score_Area_Term(areas, w5);
    if (stage < 6) return;
    cost += Looping_Score_Clearance_Term(sizes, w6);
}

// ---------------------------------------------------------------------------------------------
// Loop copy and grid

void Looping_Loop_Copy_Load(const Looping_L2_Group& l2, Looping_Loop_Copy& loop) {
    const int n = l2.nList;
    loop.N = n;
    loop.Type = l2.Type;
    loop.Area = l2.Loop_Area;
    loop.XY.assign(2 * static_cast<size_t>(n + 2), 0.0);
    loop.Size.assign(static_cast<size_t>(n + 2), 0.0);
    loop.Angle.assign(static_cast<size_t>(n + 2), 0.0);
    if (n < 1) return;
    for (int k = 0; k <= n + 1; ++k) {
        const int p = k == 0 ? n : (k == n + 1 ? 1 : k);
        const int node = l2.Node(p);
        loop.XY[2 * k] = Looping.V2.XY(2 * node - 1);
        loop.XY[2 * k + 1] = Looping.V2.XY(2 * node);
        loop.Size[k] = Looping.V2.Size(node);
        loop.Angle[k] = l2.Area(p);
    }
}

void Looping_Loop_Copy_Load(Looping_Loop_Copy& loop) { Looping_Loop_Copy_Load(Looping.L2, loop); }

bool Looping_Loop_Copy_Same(const Looping_Loop_Copy& a, const Looping_Loop_Copy& b) {
    auto same = [](const std::vector<double>& x, const std::vector<double>& y) {
        return x.size() == y.size() &&
               (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(double)) == 0);
    };
    return a.N == b.N && a.Type == b.Type && std::memcmp(&a.Area, &b.Area, sizeof a.Area) == 0 &&
           same(a.XY, b.XY) && same(a.Size, b.Size) && same(a.Angle, b.Angle);
}

bool Looping_Edge_Grid::Build(const Looping_Loop_Copy& loop) {
    ready_ = false;
    const int n = loop.N;
    if (n < 3) return false;
    double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8, lmin = HUGE_R8;
    max_size_ = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double* p = loop.P(k);
        xmin = std::min(xmin, p[0]);
        xmax = std::max(xmax, p[0]);
        ymin = std::min(ymin, p[1]);
        ymax = std::max(ymax, p[1]);
        lmin = std::min(lmin, std::hypot(loop.P(k + 1)[0] - p[0], loop.P(k + 1)[1] - p[1]));
        max_size_ = std::max(max_size_, loop.Size[k]);
    }
    const double w = xmax - xmin, h = ymax - ymin, diag = std::hypot(w, h);
    if (!std::isfinite(diag) || !std::isfinite(max_size_) || !(lmin > 1e-9 * diag) || !(lmin > 1e3 * EPS_R8))
        return false;
    // The margin exceeds by far every tolerance of the crossing and touching tests (a point within
    // EPS / length of a segment's line counts as on it), so that no blocking edge is missed.
    margin_ = 1e-7 * diag + 64.0 * EPS_R8 * (1.0 + 1.0 / lmin);
    safe_length_ = 64.0 * EPS_R8 / margin_;
    cell_ = std::max({std::sqrt(w * h / n), std::max(w, h) / n, 4.0 * margin_});
    nx_ = std::max(1, static_cast<int>(std::ceil(w / cell_)));
    ny_ = std::max(1, static_cast<int>(std::ceil(h / cell_)));
    if (static_cast<double>(nx_) * ny_ > 4.0 * n + 16.0) return false;
    x0_ = xmin;
    y0_ = ymin;
    const int cells = nx_ * ny_;
    auto col = [&](double x) {
        return std::clamp(static_cast<int>(std::floor((x - x0_) / cell_)), 0, nx_ - 1);
    };
    auto row = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((y - y0_) / cell_)), 0, ny_ - 1);
    };

    // Edges by their widened boxes, nodes by their cells; two passes build the compact cell lists.
    edge_first_.assign(static_cast<size_t>(cells) + 1, 0);
    node_first_.assign(static_cast<size_t>(cells) + 1, 0);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> fill;
        if (pass == 1) {
            for (int c = 0; c < cells; ++c) {
                edge_first_[c + 1] += edge_first_[c];
                node_first_[c + 1] += node_first_[c];
            }
            edge_list_.assign(static_cast<size_t>(edge_first_[cells]), 0);
            node_list_.assign(static_cast<size_t>(node_first_[cells]), 0);
            fill.assign(edge_first_.begin(), edge_first_.end() - 1);
        }
        std::vector<int> node_fill;
        if (pass == 1) node_fill.assign(node_first_.begin(), node_first_.end() - 1);
        for (int k = 1; k <= n; ++k) {
            const double* a = loop.P(k);
            const double* b = loop.P(k + 1);
            const int c0 = col(std::min(a[0], b[0]) - margin_), c1 = col(std::max(a[0], b[0]) + margin_);
            const int r0 = row(std::min(a[1], b[1]) - margin_), r1 = row(std::max(a[1], b[1]) + margin_);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const int cell = r * nx_ + c;
                    if (pass == 0)
                        ++edge_first_[cell + 1];
                    else
                        edge_list_[fill[cell]++] = k;
                }
            const int cell = row(a[1]) * nx_ + col(a[0]);
            if (pass == 0)
                ++node_first_[cell + 1];
            else
                node_list_[node_fill[cell]++] = k;
        }
    }
    stamp_size_ = static_cast<size_t>(n) + 2;
    ready_ = true;
    return true;
}

// Visits every cell that holds a point within margin (in each coordinate) of some point of the
// segment a-b: row by row, the part of the segment in the row's band widened by the margin.
template <class Visit>
void Looping_Edge_Grid::Walk(const double* a, const double* b, double margin, Visit visit) const {
    const double ylo = std::min(a[1], b[1]) - margin, yhi = std::max(a[1], b[1]) + margin;
    const int r0 = std::clamp(static_cast<int>(std::floor((ylo - y0_) / cell_)), 0, ny_ - 1);
    const int r1 = std::clamp(static_cast<int>(std::floor((yhi - y0_) / cell_)), 0, ny_ - 1);
    const double dy = b[1] - a[1];
    for (int r = r0; r <= r1; ++r) {
        double xa = std::min(a[0], b[0]), xb = std::max(a[0], b[0]);
        if (r0 < r1 && std::fabs(dy) > 0.0) {
            // Rows beyond the grid's first and last reach to infinity.
            const double band_lo = r == 0 ? -HUGE_R8 : y0_ + r * cell_ - margin;
            const double band_hi = r == ny_ - 1 ? HUGE_R8 : y0_ + (r + 1) * cell_ + margin;
            double t0 = (band_lo - a[1]) / dy, t1 = (band_hi - a[1]) / dy;
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::clamp(t0, 0.0, 1.0);
            t1 = std::clamp(t1, 0.0, 1.0);
            const double x0 = a[0] + t0 * (b[0] - a[0]), x1 = a[0] + t1 * (b[0] - a[0]);
            xa = std::min(x0, x1);
            xb = std::max(x0, x1);
        }
        const int c0 = std::clamp(static_cast<int>(std::floor((xa - margin - x0_) / cell_)), 0, nx_ - 1);
        const int c1 = std::clamp(static_cast<int>(std::floor((xb + margin - x0_) / cell_)), 0, nx_ - 1);
        for (int c = c0; c <= c1; ++c) visit(r * nx_ + c);
    }
}

bool Looping_Edge_Grid::Edges_Near(const double* a, const double* b, std::vector<int>& out) const {
    out.clear();
    if (!ready_ || !(std::hypot(b[0] - a[0], b[1] - a[1]) >= safe_length_)) return false;
    const unsigned mark = Next_Stamp(stamp_size_);
    unsigned* stamps = thread_stamps.data();
    Walk(a, b, margin_, [&](int cell) {
        for (int p = edge_first_[cell]; p < edge_first_[cell + 1]; ++p) {
            const int k = edge_list_[p];
            if (stamps[k] != mark) {
                stamps[k] = mark;
                out.push_back(k);
            }
        }
    });
    std::sort(out.begin(), out.end());
    return true;
}

void Looping_Edge_Grid::Nodes_Near(const double* a, const double* b, double reach,
                                   std::vector<int>& out) const {
    out.clear();
    if (!ready_) return;
    const unsigned mark = Next_Stamp(stamp_size_);
    unsigned* stamps = thread_stamps.data();
    Walk(a, b, reach + margin_, [&](int cell) {
        for (int p = node_first_[cell]; p < node_first_[cell + 1]; ++p) {
            const int k = node_list_[p];
            if (stamps[k] != mark) {
                stamps[k] = mark;
                out.push_back(k);
            }
        }
    });
    std::sort(out.begin(), out.end());
}

// ---------------------------------------------------------------------------------------------
// Boundary test

int Looping_Cut_Is_Free_Copy(const Looping_Loop_Copy& loop, int i, int j, const Looping_Edge_Grid* grid) {
    const int n = loop.N;
    const double* A = loop.P(i);
    const double* B = loop.P(j);
    thread_local std::vector<int> cand;
    if (grid && grid->Edges_Near(A, B, cand)) {
        for (int k : cand) {
            if (Edge_Touches_End(k, n, i, j)) continue;
            if (Edge_Blocks_Cut(A, B, loop.P(k), loop.P(k + 1))) return 0;
        }
        return 1;
    }
    for (int k = 1; k <= n; ++k) {
        if (Edge_Touches_End(k, n, i, j)) continue;
        if (Edge_Blocks_Cut(A, B, loop.P(k), loop.P(k + 1))) return 0;
    }
    return 1;
}

void Looping_Cut_Is_Free(int i, int j, int& free_cut) {
    free_cut = 1;
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    if (loop.N < 1) return;
    free_cut = Looping_Cut_Is_Free_Copy(loop, Looping_Split_Cost_Wrap(i, loop.N),
                                        Looping_Split_Cost_Wrap(j, loop.N), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Clearance

void Looping_Cut_Clearance_Copy(const Looping_Loop_Copy& loop, int Type, int i, int j, double* sizes,
                                const Looping_Edge_Grid* grid) {
    sizes[0] = 2.0;
    sizes[1] = 1.0;
    if (Density.Graded == 0) return;
    const int n = loop.N;
    const double* A = loop.P(i);
    const double* B = loop.P(j);
    double w[2], e[2];
    Vec_Sub_R8(B, A, w, 2);
    int ok = 0;
    Vec_Unit_R8(w, e, ok, 2);
    if (!ok) return;
    const double nrm[2] = {-e[1], e[0]};
    const double ww = w[0] * w[0] + w[1] * w[1];
    const double lo[2] = {std::min(A[0], B[0]), std::min(A[1], B[1])};
    const double hi[2] = {std::max(A[0], B[0]), std::max(A[1], B[1])};
    double best = 1.0;

    auto examine = [&](int k) -> bool { // false ends the scan
        if (k == i || k == j) return true;
        const int km = k == 1 ? n : k - 1, kp = k == n ? 1 : k + 1;
        const bool neighbour = km == i || km == j || kp == i || kp == j;
        const int end = (kp == i || kp == j) ? kp : km;
        const double* q = loop.P(k);
        const double s = loop.Size[k];
        if (Type == 0) {
            if (!neighbour) return true;
        } else {
            const double bmin[2] = {lo[0] - s, lo[1] - s}, bmax[2] = {hi[0] + s, hi[1] + s};
            int inside = 0;
            Box_Contains_Point(2, q, bmin, bmax, inside);
            if (!inside) return true;
            if (!neighbour) {
                const double line = std::fabs(nrm[0] * (q[0] - A[0]) + nrm[1] * (q[1] - A[1]));
                if (line > s || !(line / s < best)) return true;
            }
        }
        bool recorded = false;
        double dist = 0.0;
        if (neighbour) {
            Vec_Dist_R8(q, loop.P(end), dist, 2);
            recorded = true;
        }
        const double p = (q[0] - A[0]) * w[0] + (q[1] - A[1]) * w[1];
        if (p >= EPS_R8 * ww && p <= 0.9999999999995466 * ww) {
            const double t = p / ww;
            const double foot[2] = {A[0] + t * w[0], A[1] + t * w[1]};
            Vec_Dist_R8(q, foot, dist, 2);
            recorded = true;
        }
        if (!recorded) return true;
        const double ratio = dist / s;
        if (!(ratio > best)) {
            best = ratio;
            sizes[0] = dist;
            sizes[1] = s;
            if (dist < EPS_R8) return false;
        }
        return true;
    };

    if (Type != 0 && grid && grid->Ready()) {
        // A node other than the cut's four neighbours counts only when its foot lies on the cut and
        // it is within its own size of it, so only nodes that near the cut are looked at; the four
        // neighbours are examined wherever they lie.
        thread_local std::vector<int> cand;
        grid->Nodes_Near(A, B, grid->Max_Size() + EPS_R8, cand);
        const int extra[4] = {Looping_Split_Cost_Wrap(i - 1, n), Looping_Split_Cost_Wrap(i + 1, n),
                              Looping_Split_Cost_Wrap(j - 1, n), Looping_Split_Cost_Wrap(j + 1, n)};
        for (int k : extra)
            if (!std::binary_search(cand.begin(), cand.end(), k))
                cand.insert(std::lower_bound(cand.begin(), cand.end(), k), k);
        for (int k : cand)
            if (!examine(k)) return;
        return;
    }
    if (Type == 0) {
        // Only the neighbours of the cut's ends count; visiting them in position order keeps the
        // scan's order.
        int list[4] = {Looping_Split_Cost_Wrap(i - 1, n), Looping_Split_Cost_Wrap(i + 1, n),
                       Looping_Split_Cost_Wrap(j - 1, n), Looping_Split_Cost_Wrap(j + 1, n)};
        std::sort(list, list + 4);
        for (int m = 0; m < 4; ++m) {
            if (m > 0 && list[m] == list[m - 1]) continue;
            if (!examine(list[m])) return;
        }
        return;
    }
    for (int k = 1; k <= n; ++k)
        if (!examine(k)) return;
}

void Looping_Cut_Clearance(int Type, int i, int j, double* sizes) {
    sizes[0] = 2.0;
    sizes[1] = 1.0;
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    if (loop.N < 1) return;
    Looping_Cut_Clearance_Copy(loop, Type, Looping_Split_Cost_Wrap(i, loop.N),
                               Looping_Split_Cost_Wrap(j, loop.N), sizes, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Reference sizes

void Looping_Box_Sizes_Copy(const Looping_Loop_Copy& loop, double& S, double& L) {
    S = HUGE_R8;
    L = -HUGE_R8;
    double smallest = HUGE_R8;
    std::vector<double> dx, dy, dirs, width, height;
    Rectangle_Points(loop, 2, true, dx, dy);
    // The directions of the edges first, then their rectangles (side by side for long loops), taken
    // in edge order.
    for (int e = 1; e <= loop.N; ++e) {
        if (loop.Angle[e] > PI_PLUS_EPS) continue;
        double d[2], u[2];
        Vec_Sub_R8(loop.P(e + 1), loop.P(e), d, 2);
        int ok = 0;
        Vec_Unit_R8(d, u, ok, 2);
        if (!ok) continue;
        dirs.insert(dirs.end(), {u[0], u[1]});
    }
    Rectangles_Along(dx, dy, dirs, width, height);
    for (size_t k = 0; k < width.size(); ++k) Update_Rectangle(width[k], height[k], smallest, S, L);
}

void Looping_Box_Sizes_Convex_Copy(const Looping_Loop_Copy& loop, double& S, double& L) {
    S = HUGE_R8;
    L = -HUGE_R8;
    if (loop.N < 1) return;
    double smallest = HUGE_R8, turned = 0.0;
    std::vector<double> dx, dy, dirs, width, height;
    Rectangle_Points(loop, 1, false, dx, dy);
    // Each visited edge gives the rectangle aligned with it around all the loop's nodes (for a
    // convex loop the one the rotating calipers find). An edge that starts at a straight node has the
    // direction of the edge before it and gives the same rectangle, so it is passed over. The
    // directions first, then their rectangles (side by side for long loops), taken in edge order.
    for (int e = 1; e <= loop.N; ++e) {
        const bool straight = e > 1 && loop.Angle[e] > PI_MINUS_EPS;
        if (!straight) {
            double d[2], u[2];
            Vec_Sub_R8(loop.P(e + 1), loop.P(e), d, 2);
            int ok = 0;
            Vec_Unit_R8(d, u, ok, 2);
            if (ok) dirs.insert(dirs.end(), {u[0], u[1]});
        }
        turned += PI_R8 - loop.Angle[e + 1];
        if (turned > PI_R8) break;
    }
    Rectangles_Along(dx, dy, dirs, width, height);
    for (size_t k = 0; k < width.size(); ++k) Update_Rectangle(width[k], height[k], smallest, S, L);
}

void Looping_Box_Sizes(double& S, double& L) {
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    Looping_Box_Sizes_Copy(loop, S, L);
}

void Looping_Box_Sizes_Convex(double& S, double& L) {
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    Looping_Box_Sizes_Convex_Copy(loop, S, L);
}

void Looping_Edge_Dot(int* calipers, int a, int b, double& dot) {
    const int n = Looping.L2.nList;
    dot = 0.0;
    if (n < 1) return;
    const int a0 = Looping_Split_Cost_Wrap(a, n), a1 = Looping_Split_Cost_Wrap(a + 1, n),
              b0 = Looping_Split_Cost_Wrap(b, n), b1 = Looping_Split_Cost_Wrap(b + 1, n);
    const int na0 = Looping.L2.Node(a0), na1 = Looping.L2.Node(a1);
    const int nb0 = Looping.L2.Node(b0), nb1 = Looping.L2.Node(b1);
    double u[2], v[2];
    Vec_Sub_R8(Looping.V2.XY.At(2 * na1 - 1), Looping.V2.XY.At(2 * na0 - 1), u, 2);
    Vec_Sub_R8(Looping.V2.XY.At(2 * nb1 - 1), Looping.V2.XY.At(2 * nb0 - 1), v, 2);
    Vec_Dot_R8(u, v, dot, 2);
    calipers[0] = 2 * na1 - 1;
    calipers[1] = 2 * na0 - 1;
    calipers[2] = a1;
    calipers[3] = a0;
}
