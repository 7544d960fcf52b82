#include "post/flow_clip_2d.h"

#include "base/line_crossing.h"
#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double FLOW_CLIP_TOUCH2 = 2.055852377248742e-25; // squared distance at which A is on the outline
constexpr std::int32_t FLOW_CLIP_ROOM_STEP = 400;          // fewest cut points added at a time

// Cell index along one axis of a coordinate: floor((v - origin) / size), held to 0 .. n - 1.
int Flow_Clip_Cell_Of(double v, double origin, double size, int n) {
    const double d = (v - origin) / size;
    if (!(d >= 0)) return 0;
    if (d >= n) return n - 1;
    return static_cast<int>(d);
}

// Starts a gathering of sides into o.Gathered.
void Flow_Clip_Gather_Begin(const Flow_Clip_Outline& o) {
    if (++o.Pass == 0) {
        std::fill(o.Seen.begin(), o.Seen.end(), 0u);
        o.Pass = 1;
    }
    o.Gathered.clear();
}

void Flow_Clip_Gather_Cell(const Flow_Clip_Outline& o, int cell) {
    for (int j = o.Cell_First[cell]; j < o.Cell_First[cell + 1]; ++j) {
        const std::int32_t k = o.Cell_Side[j];
        if (o.Seen[k] != o.Pass) o.Seen[k] = o.Pass, o.Gathered.push_back(k);
    }
}

bool Flow_Clip_Cell_Empty(const Flow_Clip_Outline& o, int cell) {
    return o.Cell_First[cell] == o.Cell_First[cell + 1];
}

// The crossings of the downward ray from (px, py) that vertex k's test of Point2D_In_Polygon counts,
// of those above ylo only.
int Flow_Clip_Count_Above(const Flow_Clip_Outline& o, int k, double px, double py, double ylo) {
    const double* v = o.XY.data();
    const int next = o.Next[k], prev = o.Prev[k];
    const double xi = v[2 * k], yi = v[2 * k + 1];
    const double xn = v[2 * next], yn = v[2 * next + 1];
    const double xv = v[2 * prev];
    int count = 0;
    if ((xi < px && px < xn) || (xn < px && px < xi)) {
        const double t = (px - xn) / (xi - xn);
        const double y = yi * t + yn * (1.0 - t);
        if (py > y && y > ylo) ++count;
    }
    if (xi == px && yi < py && yi > ylo) count += (xn > px ? 1 : 0) + (xv > px ? 1 : 0);
    return count;
}

// Crossings of the downward ray from (px, py) above ylo, over the sides of cells first .. last
// (cell numbers a column apart).
int Flow_Clip_Column_Count(const Flow_Clip_Outline& o, int first, int last, double px, double py,
                           double ylo) {
    Flow_Clip_Gather_Begin(o);
    for (int cell = first; cell <= last; cell += o.nX) Flow_Clip_Gather_Cell(o, cell);
    int count = 0;
    for (const std::int32_t k : o.Gathered) count += Flow_Clip_Count_Above(o, k, px, py, ylo);
    return count;
}

// The crossing test of Point2D_In_Polygon at vertex i of its loop: adds the downward-ray crossings
// it finds to count, or returns 3 (on a vertex) or 4 (on a side).
int Flow_Clip_Vertex_Test(const Flow_Clip_Outline& o, int i, double px, double py, int& count) {
    const double* v = o.XY.data();
    const int next = o.Next[i], prev = o.Prev[i];
    const double xi = v[2 * i], yi = v[2 * i + 1];
    const double xn = v[2 * next], yn = v[2 * next + 1];
    const double xv = v[2 * prev], yv = v[2 * prev + 1];
    if ((xi < px && px < xn) || (xn < px && px < xi)) {
        const double t = (px - xn) / (xi - xn);
        const double y = yi * t + yn * (1.0 - t);
        if (py == y) return 4;
        if (py > y) ++count;
    }
    if (xi == px) {
        if (yi == py) return 3;
        if (yi < py) {
            if (xn == px) {
                if (yn >= py) return yn == py ? 3 : 4;
            } else if (xn > px) {
                ++count;
            }
            if (xv == px) {
                if (yv >= py) return yv == py ? 3 : 4;
            } else if (xv > px) {
                ++count;
            }
        }
    }
    return 0;
}

// Where the edge test stores its answer and finds the reference length.
struct Flow_Clip_Slot {
    Array_I1* Flags;
    const Array_R8* Lengths;
};

// What one run of the clipping works with.
struct Flow_Clip_Run {
    PST_Flow_2D& Flow;
    Flow_Clip_Outline& Outline;
    std::int64_t Held = 0; // net points the lists hold: 1 .. min(nXYZ, Point entries)

    // Point k of the net, or nullptr when it is absent (not held, lost, or no number).
    const double* Point(std::int64_t k) const {
        if (k < 1 || k > Held) return nullptr;
        const double* p = Flow.Point.Data() + 3 * (k - 1);
        if (!(std::fabs(p[0]) <= 999999.0) || !std::isfinite(p[1])) return nullptr;
        return p;
    }

    void Test_Edge(std::int64_t a, std::int64_t b, Flow_Clip_Slot slot, std::int64_t index) {
        if (index < 1 || index > slot.Flags->Count()) return;
        std::int8_t& flag = (*slot.Flags)(static_cast<int>(index));
        flag = 0;
        const double* p1 = Point(a);
        const double* p2 = Point(b);
        if (!p1 || !p2) return;
        flag = 1;
        const double reference =
            index <= slot.Lengths->Count() ? (*slot.Lengths)(static_cast<int>(index)) : 0.0;
        if (!(reference >= EPS_R8)) return;
        double d = 0;
        Vec_Dist_R8(p1, p2, d, 2);
        if (Flow.Factor * reference > d) return;
        const double v[2] = {p1[0] - p2[0], p1[1] - p2[1]};
        for (const double t : {0.5, 0.25, 0.75}) {
            const double q[2] = {p2[0] + t * v[0], p2[1] + t * v[1]};
            if (Flow_Clip_Locate(Outline, q) == 2) {
                flag = 0;
                const double A[2] = {p1[0], p1[1]}, B[2] = {p2[0], p2[1]};
                Flow_Clip_Cut_Edge(A, B, Outline, Flow);
                return;
            }
        }
    }
};

// Room for 4 more cut points behind the net; false when the list cannot grow so far, or does not
// hold the net's points (the count does not belong to the list: nothing is placed behind it).
bool Flow_Clip_Room(PST_Flow_2D& flow) {
    const std::int64_t n = std::max(flow.Setting[GRID_NXYZ], 0);
    const std::int64_t cut = flow.Setting[GRID_NCUT];
    if (flow.Point.Count() < 3 * n) return false;
    std::int64_t room = std::max(flow.Setting[GRID_KCUT], 0);
    if (room >= cut + 4 && flow.Point.Count() >= 3 * (n + cut + 4)) return true;
    // Every growth copies the whole net, so the room at least doubles.
    room = std::max(room, cut + 4);
    room += std::max<std::int64_t>(FLOW_CLIP_ROOM_STEP, room);
    if (3 * (n + room) > std::numeric_limits<int>::max()) return false;
    flow.Point.Resize(static_cast<int>(3 * (n + room)));
    flow.Setting[GRID_KCUT] = static_cast<std::int32_t>(room);
    return true;
}

void Flow_Clip_Append(PST_Flow_2D& flow, const double* I, const double* E) {
    double d = 0;
    Vec_Dist_R8(I, E, d, 2);
    if (!(d > EPS_R8)) return;
    const std::int64_t at = std::max(flow.Setting[GRID_NXYZ], 0) + flow.Setting[GRID_NCUT];
    double* p = flow.Point.Data() + 3 * at;
    p[0] = I[0], p[1] = I[1], p[2] = 0;
    p[3] = E[0], p[4] = E[1], p[5] = 0;
    flow.Setting[GRID_NCUT] += 2;
}

// The workpiece outline of the shown step, loop by loop, its entries that name no node of the body
// passed over; turned forward by the flipped sweep's steps when `turn` is given.
void Flow_Clip_Workpiece_Outline(const Model& w, const double* turn, Flow_Clip_Outline& outline) {
    const int L = std::max(0, std::min(w.Line_Point.nLinePt, w.Line_Point.Point_Vtx.Count()));
    const int nodes = std::max(0, std::min(w.V3.nXYZ, w.V3.XYZ.Count() / 3));
    std::vector<std::int32_t> loop_ends;
    const int nSet = w.Line_Set.nSet;
    if (nSet > 0 && nSet <= w.Line_Set.Set_Idx.Count()) {
        std::int32_t last = 0;
        for (int s = 1; s <= nSet; ++s) {
            const std::int32_t end = w.Line_Set.Set_Idx(s);
            if (end < last || end > L) {
                loop_ends.clear(); // loop ends that do not fit: one loop
                break;
            }
            if (end > last) loop_ends.push_back(end);
            last = end;
        }
    }
    if (loop_ends.empty() || loop_ends.back() < L) loop_ends.push_back(L);
    std::vector<double> xy;
    std::vector<std::int32_t> ends;
    xy.reserve(2 * static_cast<std::size_t>(L));
    int entry = 1;
    for (const std::int32_t end : loop_ends) {
        for (; entry <= end; ++entry) {
            const std::int32_t v = w.Line_Point.Point_Vtx(entry);
            if (v < 1 || v > nodes) continue;
            const double* p = w.V3.XYZ.Data() + 3 * (v - 1);
            double q[3] = {p[0], p[1], p[2]};
            if (turn)
                for (int j = 0; j < 3; ++j)
                    q[j] = p[0] * turn[4 * j] + p[1] * turn[4 * j + 1] + p[2] * turn[4 * j + 2] +
                           turn[4 * j + 3];
            if (!std::isfinite(q[0]) || !std::isfinite(q[1])) continue;
            xy.push_back(q[0]);
            xy.push_back(q[1]);
        }
        const auto count = static_cast<std::int32_t>(xy.size() / 2);
        if (ends.empty() ? count > 0 : count > ends.back()) ends.push_back(count);
    }
    Flow_Clip_Outline_Build(outline, xy.data(), static_cast<int>(xy.size() / 2), ends.data(),
                            static_cast<int>(ends.size()));
}

// The move that puts the workpiece section back where the result put it, when the flipped sweep
// of the mirror display moved it back: forward by the steps it was moved.
bool Flow_Clip_Turn(const Model& w, double* M) {
    const std::int32_t back = Q2DSRF_Workpiece_Section_Back(w);
    return back > 0 && Q2DSRF_Section_Back_Transform(-static_cast<double>(back), M);
}

// The edges the settings select, each through Test_Edge.
void Flow_Clip_Select(Flow_Clip_Run& run) {
    PST_Flow_2D& f = run.Flow;
    const std::int32_t nI = f.Setting[GRID_NI], nJ = f.Setting[GRID_NJ];
    const std::int32_t nEdge = f.Setting[GRID_NSEG], nCell = f.Setting[GRID_NCELL];
    if (nEdge != 0 || nCell != 0) {
        const int edges = std::min(nEdge, f.List2.Count() / 2);
        const std::int32_t* e = f.List2.Data();
        for (int k = 1; k <= edges; ++k) run.Test_Edge(e[2 * k - 2], e[2 * k - 1], {&f.Flag1, &f.Value1}, k);
        return;
    }
    // A lattice of (nI + 1) x (nJ + 1) points, all held.
    if (nI < 1 || nJ < 1 ||
        (static_cast<std::int64_t>(nI) + 1) * (static_cast<std::int64_t>(nJ) + 1) > run.Held)
        return;
    const std::int64_t row = static_cast<std::int64_t>(nI) + 1;
    auto knot = [row](std::int64_t i, std::int64_t j) { return (j - 1) * row + i; };
    auto horizontal = [&](std::int64_t i) {
        for (std::int64_t m = 1; m <= nJ; ++m)
            run.Test_Edge(knot(i, m), knot(i, m + 1), {&f.Flag1, &f.Value1}, (i - 1) * nJ + m);
    };
    auto vertical = [&](std::int64_t j) {
        for (std::int64_t m = 1; m <= nI; ++m)
            run.Test_Edge(knot(m, j), knot(m + 1, j), {&f.Flag2, &f.Value2}, (j - 1) * nI + m);
    };
    const int pattern = Model_Word_Low(f.Options), families = Model_Word_High(f.Options);
    const bool h = families == 1 || families == 3, v = families == 2 || families == 3;
    if (pattern == 1) {
        const std::int32_t n1 = f.Setting[GRID_NFULL_H], n2 = f.Setting[GRID_NFULL_V];
        const std::int32_t s1 = n1 != 0 ? nI / n1 : 1, s2 = n2 != 0 ? nJ / n2 : 1;
        // More lines than intervals gives a step of 0: every count names the first line again.
        if (h)
            for (std::int64_t k = 2; k <= n1; ++k) horizontal(1 + (k - 1) * s1);
        if (v)
            for (std::int64_t k = 2; k <= n2; ++k) vertical(1 + (k - 1) * s2);
    } else if (pattern == 2) {
        const std::int32_t e1 = std::min(f.Setting[GRID_NBOUND_H], nI / 2);
        const std::int32_t e2 = std::min(f.Setting[GRID_NBOUND_V], nJ / 2);
        if (h) {
            for (std::int64_t i = nI - e1 + 1; i <= nI; ++i) horizontal(i);
            for (std::int64_t i = 2; i <= e1 + 1; ++i) horizontal(i);
        }
        if (v) {
            for (std::int64_t j = nJ - e2 + 1; j <= nJ; ++j) vertical(j);
            for (std::int64_t j = 2; j <= e2 + 1; ++j) vertical(j);
        }
    }
}

// True when p lies farther than the margin from every side of the cell.
bool Flow_Clip_Clear(const Flow_Clip_Outline& o, int cell, double px, double py) {
    const double m2 = o.Margin * o.Margin;
    for (int j = o.Cell_First[cell]; j < o.Cell_First[cell + 1]; ++j) {
        const std::int32_t k = o.Cell_Side[j];
        const double ax = o.XY[2 * k], ay = o.XY[2 * k + 1];
        const double dx = o.XY[2 * o.Next[k]] - ax, dy = o.XY[2 * o.Next[k] + 1] - ay;
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = ax + t * dx - px, ey = ay + t * dy - py;
        if (!(ex * ex + ey * ey > m2)) return false;
    }
    return true;
}

// Where p, clear of the outline, lies: the crossings of the ray from p to the left (or right) up to
// the first cell without sides in its row, on top of that cell's side of the outline. A vertex on the
// ray counts as lying above it.
int Flow_Clip_Row_Locate(const Flow_Clip_Outline& o, int cx, int cy, double px, double py, bool leftward) {
    const int step = leftward ? -1 : 1;
    int c = cx;
    while (c >= 0 && c < o.nX && !Flow_Clip_Cell_Empty(o, cy * o.nX + c)) c += step;
    const bool inside_grid = c >= 0 && c < o.nX;
    const int inside = inside_grid ? o.Cell_Inside[cy * o.nX + c] : 0;
    double lo = px, hi = px;
    if (leftward)
        lo = inside_grid ? o.X0 + (c + 1) * o.Cell_W : -HUGE_R8;
    else
        hi = inside_grid ? o.X0 + c * o.Cell_W : HUGE_R8;
    Flow_Clip_Gather_Begin(o);
    for (int k = c - step; k != cx - step; k -= step) Flow_Clip_Gather_Cell(o, cy * o.nX + k);
    int count = 0;
    for (const std::int32_t k : o.Gathered) {
        const double ax = o.XY[2 * k], ay = o.XY[2 * k + 1];
        const double bx = o.XY[2 * o.Next[k]], by = o.XY[2 * o.Next[k] + 1];
        if ((ay > py) == (by > py)) continue;
        const double x = ax + (py - ay) * (bx - ax) / (by - ay);
        if (x > lo && x < hi) ++count;
    }
    return ((inside + count) & 1) ? 1 : 2;
}

} // namespace

void Flow_Clip_Outline_Build(Flow_Clip_Outline& o, const double* xy, int n, const std::int32_t* ends,
                             int nEnds) {
    n = std::max(n, 0);
    o.XY.assign(xy, xy + 2 * static_cast<std::size_t>(n));
    o.Next.assign(static_cast<std::size_t>(n), 0);
    o.Prev.assign(static_cast<std::size_t>(n), 0);
    int first = 0;
    for (int l = 0; l <= nEnds && first < n; ++l) {
        const int end = l < nEnds ? std::clamp<int>(ends[l], first, n) : n;
        for (int k = first; k < end; ++k) {
            o.Next[k] = k + 1 < end ? k + 1 : first;
            o.Prev[k] = k > first ? k - 1 : end - 1;
        }
        first = end;
    }
    o.Seen.assign(static_cast<std::size_t>(n), 0);
    o.Pass = 0;
    double x0 = HUGE_R8, x1 = -HUGE_R8, y0 = HUGE_R8, y1 = -HUGE_R8, far = 0;
    for (int k = 0; k < n; ++k) {
        const double x = o.XY[2 * k], y = o.XY[2 * k + 1];
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        far = std::max({far, std::fabs(x), std::fabs(y)});
    }
    // The margin: far above the rounding of the point test and the crossing tolerance, so that a cell
    // without sides has none near enough to change an answer given inside it.
    const double margin = 1e-9 * std::max({x1 - x0, y1 - y0, far}) + 16 * EPS_R8;
    o.Margin = margin;
    o.X0 = x0 - 4 * margin, o.Y0 = y0 - 4 * margin;
    const double W = x1 - x0 + 8 * margin, H = y1 - y0 + 8 * margin;
    const double target = 4.0 * n + 16; // about four cells per side
    double h = std::sqrt(W * H / target);
    if (!(h > 0)) h = std::max(W, H) / target;
    o.nX = n > 0 ? static_cast<int>(std::clamp(std::ceil(W / h), 1.0, 4096.0)) : 1;
    o.nY = n > 0 ? static_cast<int>(std::clamp(std::ceil(H / h), 1.0, 4096.0)) : 1;
    o.Cell_W = n > 0 ? W / o.nX : 1, o.Cell_H = n > 0 ? H / o.nY : 1;
    const std::size_t cells = static_cast<std::size_t>(o.nX) * o.nY;

    // Each side in every cell it comes within the margin of, column by column: the side's y range over
    // the column's x range, widened by the margin (counting pass, then filling pass).
    o.Cell_First.assign(cells + 1, 0);
    auto visit = [&](int k, auto&& f) {
        const double ax = o.XY[2 * k], ay = o.XY[2 * k + 1];
        const double bx = o.XY[2 * o.Next[k]], by = o.XY[2 * o.Next[k] + 1];
        const double m = 2 * margin;
        const int c0 = Flow_Clip_Cell_Of(std::min(ax, bx) - m, o.X0, o.Cell_W, o.nX);
        const int c1 = Flow_Clip_Cell_Of(std::max(ax, bx) + m, o.X0, o.Cell_W, o.nX);
        for (int c = c0; c <= c1; ++c) {
            double lo = std::min(ay, by), hi = std::max(ay, by);
            if (std::fabs(bx - ax) > 0) {
                const double xa = o.X0 + c * o.Cell_W - m, xb = o.X0 + (c + 1) * o.Cell_W + m;
                const double ta = std::clamp((xa - ax) / (bx - ax), 0.0, 1.0);
                const double tb = std::clamp((xb - ax) / (bx - ax), 0.0, 1.0);
                const double ya = ay + ta * (by - ay), yb = ay + tb * (by - ay);
                lo = std::max(lo, std::min(ya, yb)), hi = std::min(hi, std::max(ya, yb));
            }
            const int r0 = Flow_Clip_Cell_Of(lo - m, o.Y0, o.Cell_H, o.nY);
            const int r1 = Flow_Clip_Cell_Of(hi + m, o.Y0, o.Cell_H, o.nY);
            for (int r = r0; r <= r1; ++r) f(r * o.nX + c);
        }
    };
    for (int k = 0; k < n; ++k) visit(k, [&](int cell) { ++o.Cell_First[cell + 1]; });
    for (std::size_t c = 0; c < cells; ++c) o.Cell_First[c + 1] += o.Cell_First[c];
    o.Cell_Side.assign(static_cast<std::size_t>(o.Cell_First[cells]), 0);
    std::vector<std::int32_t> at(o.Cell_First.begin(), o.Cell_First.end() - 1);
    for (int k = 0; k < n; ++k) visit(k, [&](int cell) { o.Cell_Side[at[cell]++] = k; });

    // What a point test reads along each way.
    o.Cost_Down.assign(cells, 0), o.Cost_Left.assign(cells, 0), o.Cost_Right.assign(cells, 0);
    auto sides_in = [&](int cell) { return o.Cell_First[cell + 1] - o.Cell_First[cell]; };
    for (int r = 0; r < o.nY; ++r)
        for (int c = 0; c < o.nX; ++c) {
            const int cell = r * o.nX + c;
            if (sides_in(cell) == 0) continue;
            o.Cost_Down[cell] = sides_in(cell) + (r > 0 ? o.Cost_Down[cell - o.nX] : 0);
            o.Cost_Left[cell] = sides_in(cell) + (c > 0 ? o.Cost_Left[cell - 1] : 0);
        }
    for (int r = 0; r < o.nY; ++r)
        for (int c = o.nX - 1; c >= 0; --c) {
            const int cell = r * o.nX + c;
            if (sides_in(cell) > 0)
                o.Cost_Right[cell] = sides_in(cell) + (c + 1 < o.nX ? o.Cost_Right[cell + 1] : 0);
        }

    // The cells without sides, column by column upward: a cell is inside when the ray down from its
    // centre crosses the outline an odd number of times, counted from the last such cell below.
    o.Cell_Inside.assign(cells, 0);
    for (int c = 0; c < o.nX; ++c) {
        int inside = 0, last = -1;
        double ylo = -HUGE_R8;
        const double px = o.X0 + (c + 0.5) * o.Cell_W;
        for (int r = 0; r < o.nY; ++r) {
            const int cell = r * o.nX + c;
            if (!Flow_Clip_Cell_Empty(o, cell)) continue;
            if (r > last + 1) {
                const double py = o.Y0 + (r + 0.5) * o.Cell_H;
                inside ^=
                    Flow_Clip_Column_Count(o, (last + 1) * o.nX + c, (r - 1) * o.nX + c, px, py, ylo) & 1;
            }
            o.Cell_Inside[cell] = static_cast<std::uint8_t>(inside);
            ylo = o.Y0 + (r + 1) * o.Cell_H;
            last = r;
        }
    }
}

int Flow_Clip_Locate(const Flow_Clip_Outline& o, const double* p) {
    if (o.XY.empty()) return 2;
    const double px = p[0], py = p[1];
    // Beyond the box by the margin no side can answer: outside, as the plain test says.
    if (!(px >= o.X0 && px <= o.X0 + o.nX * o.Cell_W && py >= o.Y0)) return 2;
    const int cx = Flow_Clip_Cell_Of(px, o.X0, o.Cell_W, o.nX);
    const bool above = py > o.Y0 + o.nY * o.Cell_H;
    const int cy = above ? o.nY - 1 : Flow_Clip_Cell_Of(py, o.Y0, o.Cell_H, o.nY);
    const int own = cy * o.nX + cx;
    if (!above && !Flow_Clip_Cell_Empty(o, own)) {
        // On the outline: the sides through p are in its cell; the vertices that can say so are
        // theirs, tried in the plain test's order.
        Flow_Clip_Gather_Begin(o);
        for (int j = o.Cell_First[own]; j < o.Cell_First[own + 1]; ++j) {
            const std::int32_t k = o.Cell_Side[j];
            for (const std::int32_t v : {k, o.Next[k]})
                if (o.Seen[v] != o.Pass) o.Seen[v] = o.Pass, o.Gathered.push_back(v);
        }
        std::sort(o.Gathered.begin(), o.Gathered.end());
        int ignored = 0;
        for (const std::int32_t v : o.Gathered)
            if (const int code = Flow_Clip_Vertex_Test(o, v, px, py, ignored)) return code;
    }
    // Sideways along the row when that reads fewer sides and p keeps clear of the sides of its cell.
    if (!above) {
        const int down = o.Cost_Down[own], left = o.Cost_Left[own], right = o.Cost_Right[own];
        if (std::min(left, right) < down && Flow_Clip_Clear(o, own, px, py))
            return Flow_Clip_Row_Locate(o, cx, cy, px, py, left <= right);
    }
    // Down the column to the first cell without sides, whose side of the outline is known.
    int r = cy;
    while (r >= 0 && !Flow_Clip_Cell_Empty(o, r * o.nX + cx)) --r;
    const int inside = r >= 0 ? o.Cell_Inside[r * o.nX + cx] : 0;
    if (r == cy) return inside ? 1 : 2;
    const double ylo = r >= 0 ? o.Y0 + (r + 1) * o.Cell_H : -HUGE_R8;
    const int count = Flow_Clip_Column_Count(o, (r + 1) * o.nX + cx, own, px, py, ylo);
    return ((inside + count) & 1) ? 1 : 2;
}

void Flow_Clip_Cut_Edge(const double* A, const double* B, Flow_Clip_Outline& o, PST_Flow_2D& flow) {
    const int n = static_cast<int>(o.XY.size() / 2);
    if (n <= 0) return;
    // The sides of the cells the edge's box (widened by the crossing tolerance) meets, in side order.
    const double m = 2 * EPS_R8;
    const int c0 = Flow_Clip_Cell_Of(std::min(A[0], B[0]) - m, o.X0, o.Cell_W, o.nX);
    const int c1 = Flow_Clip_Cell_Of(std::max(A[0], B[0]) + m, o.X0, o.Cell_W, o.nX);
    const int r0 = Flow_Clip_Cell_Of(std::min(A[1], B[1]) - m, o.Y0, o.Cell_H, o.nY);
    const int r1 = Flow_Clip_Cell_Of(std::max(A[1], B[1]) + m, o.Y0, o.Cell_H, o.nY);
    Flow_Clip_Gather_Begin(o);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) Flow_Clip_Gather_Cell(o, r * o.nX + c);
    std::sort(o.Gathered.begin(), o.Gathered.end());
    const std::vector<std::int32_t> sides = o.Gathered; // the point test below gathers again

    bool a_on = false;
    int hits = 0;
    double I[3][2] = {};
    bool cut = false;
    for (const std::int32_t k : sides) {
        double x[3] = {};
        int status = 0;
        Int_Segment_Segment(2, A, B, &o.XY[2 * k], &o.XY[2 * o.Next[k]], x, status);
        if (status == 0) continue;
        if (!a_on) {
            double d2 = 0;
            Vec_Dist2_R8(A, x, d2, 2);
            if (d2 < FLOW_CLIP_TOUCH2) a_on = true;
        }
        I[hits][0] = x[0], I[hits][1] = x[1];
        ++hits;
        if (hits == 2) {
            if (!a_on) {
                cut = true;
                break;
            }
            const double mid[2] = {(I[0][0] + I[1][0]) * 0.5, (I[0][1] + I[1][1]) * 0.5};
            if (Flow_Clip_Locate(o, mid) == 2) {
                cut = true;
                break;
            }
        } else if (hits == 3) {
            I[0][0] = I[1][0], I[0][1] = I[1][1];
            I[1][0] = I[2][0], I[1][1] = I[2][1];
            cut = true;
            break;
        }
    }
    if (!cut && hits != 2) return;
    if (!Flow_Clip_Room(flow)) return;
    double dA1 = 0, dA2 = 0, dB1 = 0, dB2 = 0;
    Vec_Dist_R8(A, I[0], dA1, 2);
    Vec_Dist_R8(A, I[1], dA2, 2);
    Vec_Dist_R8(B, I[0], dB1, 2);
    Vec_Dist_R8(B, I[1], dB2, 2);
    const double *E1 = nullptr, *E2 = nullptr; // the end points that go with I1 and I2
    if (std::min(dB1, dB2) > std::min(dA1, dA2)) {
        const bool first = dA2 > dA1;
        E1 = first ? A : B, E2 = first ? B : A;
    } else {
        const bool first = dB2 > dB1;
        E1 = first ? B : A, E2 = first ? A : B;
    }
    Flow_Clip_Append(flow, I[0], E1);
    Flow_Clip_Append(flow, I[1], E2);
}

void PST_Cut_Flow_Edge_2D(const double* A, const double* B, const double* outline, const std::int32_t& n) {
    if (n <= 0) return;
    Flow_Clip_Outline o;
    Flow_Clip_Outline_Build(o, outline, n, nullptr, 0);
    Flow_Clip_Cut_Edge(A, B, o, PST.Flow2D);
}

void PST_Clip_Flow_Lines_2D() {
    PST_Flow_2D& f = PST.Flow2D;
    f.Setting[GRID_NCUT] = 0;
    const std::int32_t n = f.Setting[GRID_NXYZ];
    if (n < 1) return;
    const std::int16_t symmetry = Model_Word_High(PST.Kind);
    if (symmetry != 1 && symmetry != 2) return;
    Flow_Clip_Outline outline;
    if (PST.nWPCS >= 1 && PST.nWPCS <= PST.WPCS.Count()) {
        const Model& w = PST.WPCS(PST.nWPCS);
        double M[16];
        const bool turn = Flow_Clip_Turn(w, M);
        Flow_Clip_Workpiece_Outline(w, turn ? M : nullptr, outline);
    } else {
        Flow_Clip_Outline_Build(outline, nullptr, 0, nullptr, 0);
    }
    Flow_Clip_Run run{f, outline, std::min<std::int64_t>(n, f.Point.Count() / 3)};
    Flow_Clip_Select(run);
}
