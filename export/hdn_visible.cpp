#include "export/hdn_visible.h"

#include "base/group_length.h"
#include "base/vector.h"
#include "export/hdn_grid.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace {

// The share of the progress the pass fills (HDN_Set_Progress_Share).
int HDN_Visible_Share_First = 0, HDN_Visible_Share_Last = 0;

// Tolerances of the pass, fractions of the normalised picture (its larger extent 1).
constexpr double HDN_VISIBLE_TOL = 1e-5;
// A crossing at a corner of a face may come out a hair beyond its side's ends: it still counts, so
// that a line along a face's diagonal or side meets both corners.
constexpr double HDN_VISIBLE_SIDE_TOL = 1e-9;
constexpr double HDN_VISIBLE_PARALLEL = 1e-10;

// The hidden intervals of the edge at hand: a chain of pool nodes sorted by start, disjoint (touching
// intervals may stay apart); the nodes not in use form the free list. Nodes are numbered from 1, 0 is
// none. One node per face suffices: an interval absorbs the nodes it overlaps before it takes one.
struct HDN_Hidden_Pool {
    std::vector<double> Start, End;
    std::vector<int> Next;
    int Head = 0, Free = 0, Tail = 0;
};

void HDN_Hidden_Pool_Init(HDN_Hidden_Pool& pool, int n) {
    pool.Start.assign(static_cast<std::size_t>(n) + 1, 0.0);
    pool.End.assign(static_cast<std::size_t>(n) + 1, 0.0);
    pool.Next.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j < n; ++j) pool.Next[static_cast<std::size_t>(j)] = j + 1;
    pool.Free = n >= 1 ? 1 : 0;
    pool.Head = pool.Tail = 0;
}

// Inserts [lo, hi] into the list, merging it with every node it overlaps or that starts where it
// ends; a node ending where it starts stays its neighbour.
void HDN_Hidden_Insert(HDN_Hidden_Pool& pool, double lo, double hi) {
    std::vector<int>& next = pool.Next;
    int prev = 0, cand = 0;
    if (pool.Head != 0) {
        if (lo < pool.End[static_cast<std::size_t>(pool.Head)]) {
            cand = pool.Head;
        } else {
            prev = pool.Head;
            while (next[static_cast<std::size_t>(prev)] != 0 &&
                   lo >= pool.End[static_cast<std::size_t>(next[static_cast<std::size_t>(prev)])])
                prev = next[static_cast<std::size_t>(prev)];
            cand = next[static_cast<std::size_t>(prev)];
        }
    }
    while (cand != 0 && hi >= pool.Start[static_cast<std::size_t>(cand)]) {
        const std::size_t c = static_cast<std::size_t>(cand);
        lo = std::min(lo, pool.Start[c]);
        hi = std::max(hi, pool.End[c]);
        const int after = next[c];
        if (prev == 0)
            pool.Head = after;
        else
            next[static_cast<std::size_t>(prev)] = after;
        next[c] = pool.Free;
        pool.Free = cand;
        cand = after;
    }
    if (pool.Free == 0) {
        // Only intervals of no length, repeated from cell to cell, can come here: give them a node.
        pool.Start.push_back(0.0);
        pool.End.push_back(0.0);
        next.push_back(0);
        pool.Free = static_cast<int>(next.size()) - 1;
    }
    const int node = pool.Free;
    const std::size_t nd = static_cast<std::size_t>(node);
    pool.Free = next[nd];
    pool.Start[nd] = lo;
    pool.End[nd] = hi;
    if (prev == 0)
        pool.Head = node;
    else
        next[static_cast<std::size_t>(prev)] = node;
    next[nd] = cand;
    if (cand == 0) pool.Tail = node;
}

// Returns the list to the free list.
void HDN_Hidden_Release(HDN_Hidden_Pool& pool) {
    if (pool.Head == 0) return;
    pool.Next[static_cast<std::size_t>(pool.Tail)] = pool.Free;
    pool.Free = pool.Head;
    pool.Head = pool.Tail = 0;
}

// An edge from p1 to p2 (x, y, z) with its number.
struct HDN_Visible_Edge {
    const double* P1;
    const double* P2;
    int Index;
    double X(double t) const { return P1[0] + t * (P2[0] - P1[0]); }
    double Y(double t) const { return P1[1] + t * (P2[1] - P1[1]); }
};

bool HDN_Visible_Apart(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) > HDN_VISIBLE_TOL || std::fabs(ay - by) > HDN_VISIBLE_TOL;
}

// Whether the list covers the whole edge, gaps measured in x and y of the picture.
bool HDN_Edge_Fully_Hidden(const HDN_Visible_Edge& e, const HDN_Hidden_Pool& pool) {
    if (pool.Head == 0) return false;
    double cx = e.P1[0], cy = e.P1[1];
    for (int n = pool.Head; n != 0; n = pool.Next[static_cast<std::size_t>(n)]) {
        const double s = pool.Start[static_cast<std::size_t>(n)];
        if (HDN_Visible_Apart(e.X(s), e.Y(s), cx, cy)) return false;
        const double t = pool.End[static_cast<std::size_t>(n)];
        cx = e.X(t);
        cy = e.Y(t);
    }
    return !HDN_Visible_Apart(e.P2[0], e.P2[1], cx, cy);
}

// Appends the piece (ax, ay)-(bx, by) of edge i, in view units, with the edge's colour.
void HDN_Emit_Line(HDN_Module& hdn, double ax, double ay, double bx, double by, int i) {
    HDN_L2& l = hdn.L2;
    const int k = ++l.nLine;
    if (k > l.kLine || l.Segment.Count() < 4 * k || l.Segment_RGB.Count() < 3 * k) {
        l.kLine = k + 1000;
        Array_Resize_R8(l.Segment, Group_Length(4, l.kLine));
        l.Segment_RGB.Resize(Group_Length(3, l.kLine));
    }
    const double s = hdn.scale;
    double* xy = l.Segment.At(4 * k - 3);
    xy[0] = ax * s;
    xy[1] = ay * s;
    xy[2] = bx * s;
    xy[3] = by * s;
    for (int c = 0; c < 3; ++c) l.Segment_RGB(3 * k - 2 + c) = hdn.E2.Edge_RGB(3 * i - 2 + c);
}

// Appends the gaps between the hidden intervals, from the first vertex to the second; gaps not longer
// than the tolerance in x and y give no piece.
void HDN_Emit_Visible_Pieces(HDN_Module& hdn, const HDN_Visible_Edge& e, const HDN_Hidden_Pool& pool) {
    double cx = e.P1[0], cy = e.P1[1];
    for (int n = pool.Head; n != 0; n = pool.Next[static_cast<std::size_t>(n)]) {
        const double s = pool.Start[static_cast<std::size_t>(n)];
        const double qx = e.X(s), qy = e.Y(s);
        if (HDN_Visible_Apart(qx, qy, cx, cy)) HDN_Emit_Line(hdn, cx, cy, qx, qy, e.Index);
        const double t = pool.End[static_cast<std::size_t>(n)];
        cx = e.X(t);
        cy = e.Y(t);
    }
    if (HDN_Visible_Apart(e.P2[0], e.P2[1], cx, cy)) HDN_Emit_Line(hdn, cx, cy, e.P2[0], e.P2[1], e.Index);
}

// The crossing of the line through p1, p2 with the line through a, b in x and y: p1 + t (p2 - p1) =
// a + s (b - a). Parallel lines give s = -1, t = 0 (no crossing).
void HDN_Line_Cross_2D(const double* p1, const double* p2, const double* a, const double* b, double& t,
                       double& s) {
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double det = dy * ex - dx * ey;
    if (std::fabs(det) < HDN_VISIBLE_PARALLEL) {
        s = -1.0;
        t = 0.0;
        return;
    }
    const double qx = p1[0] - a[0], qy = p1[1] - a[1];
    t = (ey * qx - ex * qy) / det;
    s = (dy * qx - dx * qy) / det;
}

enum class HDN_Face_Verdict { Next_Face, Next_Cell, Edge_Done };

// Tests face f (0-based) against the edge and adds the part of the edge it hides to the list.
HDN_Face_Verdict HDN_Visible_Face_Test(const HDN_Module& hdn, const HDN_Visible_Edge& e, const int* ev,
                                       const double* erect, double zmin_e, int f, HDN_Hidden_Pool& pool) {
    const HDN_T3& t3 = hdn.T3;
    if (t3.Face_Flag.Data()[f] < 0) return HDN_Face_Verdict::Next_Face;
    const double* r = t3.Face_Range.Data() + 5 * f;
    if (zmin_e >= r[4]) return HDN_Face_Verdict::Next_Cell; // this face and every later one lie behind
    if (r[1] - r[0] < HDN_VISIBLE_TOL || r[3] - r[2] < HDN_VISIBLE_TOL) return HDN_Face_Verdict::Next_Face;
    if (r[0] >= erect[1] || erect[0] >= r[1] || r[2] >= erect[3] || erect[2] >= r[3])
        return HDN_Face_Verdict::Next_Face;
    const std::int32_t* c = t3.Face.Data() + 3 * f;
    const auto has = [c](int v) { return c[0] == v || c[1] == v || c[2] == v; };
    if (has(ev[0]) && has(ev[1])) return HDN_Face_Verdict::Next_Face;

    const double* xyz = hdn.V3.XYZ.Data();
    double ct[2] = {}, cd[2] = {};
    int found = 0;
    for (int j = 0; j < 3 && found < 2; ++j) {
        const double* a = xyz + 3 * (c[j] - 1);
        const double* b = xyz + 3 * (c[(j + 1) % 3] - 1);
        double t = 0.0, s = 0.0;
        HDN_Line_Cross_2D(e.P1, e.P2, a, b, t, s);
        if (!(s >= -HDN_VISIBLE_SIDE_TOL && s <= 1.0 + HDN_VISIBLE_SIDE_TOL)) continue;
        if (found == 1 && std::fabs(t - ct[0]) < HDN_VISIBLE_TOL) continue; // a corner, reported twice
        ct[found] = t;
        cd[found] = (e.P1[2] + t * (e.P2[2] - e.P1[2])) - (a[2] + s * (b[2] - a[2]));
        ++found;
    }
    if (found < 2) return HDN_Face_Verdict::Next_Face;
    double t_lo = ct[0], d_lo = cd[0], t_hi = ct[1], d_hi = cd[1];
    if (t_lo > t_hi) {
        std::swap(t_lo, t_hi);
        std::swap(d_lo, d_hi);
    }
    if (t_hi < HDN_VISIBLE_TOL || t_lo > 1.0 - HDN_VISIBLE_TOL) return HDN_Face_Verdict::Next_Face;
    double lo = std::max(0.0, t_lo), hi = std::min(1.0, t_hi);
    const double g = (d_hi - d_lo) / (t_hi - t_lo), c0 = d_lo - t_lo * g;
    if (t_lo < 0.0) d_lo = c0;
    if (t_hi > 1.0) d_hi = g + c0;
    if (d_lo > -HDN_VISIBLE_TOL && d_hi > -HDN_VISIBLE_TOL) return HDN_Face_Verdict::Next_Face;
    if (d_lo >= 0.0 && d_hi < 0.0)
        lo = lo + (hi - lo) * d_lo / (d_lo - d_hi); // passes behind the face inside the span
    else if (d_lo < 0.0 && d_hi >= 0.0)
        hi = lo + (hi - lo) * d_lo / (d_lo - d_hi); // comes out in front of it
    HDN_Hidden_Insert(pool, lo, hi);
    if (HDN_Edge_Fully_Hidden(e, pool)) {
        HDN_Hidden_Release(pool);
        return HDN_Face_Verdict::Edge_Done;
    }
    return HDN_Face_Verdict::Next_Face;
}

} // namespace

void HDN_Grid_Build(HDN_Module& hdn) {
    const HDN_E2& e2 = hdn.E2;
    const HDN_T3& t3 = hdn.T3;
    HDN_L2& l2 = hdn.L2;
    // Only what the lists hold: a count beyond them is not trusted.
    const int ne =
        std::max(0, std::min({e2.nEdge, e2.Edge.Count() / 2, e2.Edge_Flag.Count(), e2.Edge_RGB.Count() / 3}));
    const int nf = std::max(
        0, std::min({t3.nFace, t3.Face.Count() / 3, t3.Face_Range.Count() / 5, t3.Face_Flag.Count()}));
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    l2.nLine = 0;
    l2.kLine = ne;
    Array_Resize_R8(l2.Segment, Group_Length(4, l2.kLine));
    l2.Segment_RGB.Resize(Group_Length(3, l2.kLine));
    // The extent goes back to view units whatever the pass finds.
    const auto restore_extent = [&hdn] {
        for (double& v : hdn.Range) v *= hdn.scale;
    };
    if (ne < 1) {
        restore_extent();
        return;
    }

    // The cell fill leaves out faces whose corners are no vertices, so the face test reads only sound
    // ones.
    const int faces = nf;
    if (faces >= 1) HDN_Grid_Setup(hdn);
    std::vector<char> filled;
    if (faces >= 1 && hdn.nGrid >= 1) filled.assign(static_cast<std::size_t>(hdn.nGrid) + 1, 0);
    // Per filled cell, the ranges of its faces in list order (largest z, xmin, xmax, ymin, ymax), read
    // in a row while an edge scans the cell. A skipped face never stops the scan and, like a face
    // seen edge-on, gets an empty rectangle, so that the first tests pass over it as the face test
    // would.
    std::vector<std::vector<double>> cell_ranges(filled.size());
    const auto pack_cell = [&hdn, &t3](int k, std::vector<double>& out) {
        const Grid_Cell& cell = hdn.Cell(k);
        const int n = std::min(cell.nEntry, cell.Entry.Count());
        out.resize(static_cast<std::size_t>(5 * n));
        for (int j = 0; j < n; ++j) {
            const int f = cell.Entry(j + 1) - 1;
            const double* r = t3.Face_Range.Data() + 5 * f;
            double* o = out.data() + 5 * j;
            const bool skipped = t3.Face_Flag.Data()[f] < 0;
            const bool edge_on = r[1] - r[0] < HDN_VISIBLE_TOL || r[3] - r[2] < HDN_VISIBLE_TOL;
            o[0] = skipped ? HUGE_VAL : r[4];
            if (skipped || edge_on) {
                o[1] = o[3] = HUGE_VAL;
                o[2] = o[4] = -HUGE_VAL;
            } else {
                std::copy(r, r + 4, o + 1);
            }
        }
    };
    Log_Write_Values("", {double(hdn.nGx), double(hdn.nGy)});
    HDN_Hidden_Pool pool;
    HDN_Hidden_Pool_Init(pool, faces);

    const double* xyz = hdn.V3.XYZ.Data();
    // The keep-alive steps below run the event loop: the window stays marked busy meanwhile, so that
    // no command changes the records under the pass.
    const Busy_Mark busy;
    Progress_Steps shown;
    const int share_first = HDN_Visible_Share_First, share_span = HDN_Visible_Share_Last - share_first;
    for (int i = 1; i <= ne; ++i) {
        if ((i & 4095) == 0) Message_Loop_Step();
        if (share_span > 0) shown.Show(share_first + share_span * static_cast<long long>(i - 1) / ne);
        if (e2.Edge_Flag(i) < 0) continue;
        const int ev[2] = {e2.Edge(2 * i - 1), e2.Edge(2 * i)};
        if (ev[0] < 1 || ev[0] > nv || ev[1] < 1 || ev[1] > nv) {
            assert(false && "an edge's vertex is no vertex of the model");
            continue;
        }
        const HDN_Visible_Edge e{xyz + 3 * (ev[0] - 1), xyz + 3 * (ev[1] - 1), i};
        if (std::fabs(e.P2[0] - e.P1[0]) < HDN_VISIBLE_TOL && std::fabs(e.P2[1] - e.P1[1]) < HDN_VISIBLE_TOL)
            continue; // seen end-on
        if (faces < 1 || hdn.nGrid < 1) {
            HDN_Emit_Line(hdn, e.P1[0], e.P1[1], e.P2[0], e.P2[1], i);
            continue;
        }
        const double rect[4] = {std::min(e.P1[0], e.P2[0]), std::max(e.P1[0], e.P2[0]),
                                std::min(e.P1[1], e.P2[1]), std::max(e.P1[1], e.P2[1])};
        const double zmin_e = std::min(e.P1[2], e.P2[2]);
        int ix_lo = 0, iy_lo = 0, ix_hi = 0, iy_hi = 0;
        HDN_Cell_Of_Point(hdn, rect[0], rect[2], ix_lo, iy_lo);
        HDN_Cell_Of_Point(hdn, rect[1], rect[3], ix_hi, iy_hi);
        bool done = false;
        for (int ix = ix_lo; ix <= ix_hi && !done; ++ix) {
            for (int iy = iy_lo; iy <= iy_hi && !done; ++iy) {
                const int k = ix + hdn.nGx * (iy - 1);
                if (k < 1 || k > hdn.nGrid) continue;
                std::vector<double>& ranges = cell_ranges[static_cast<std::size_t>(k)];
                if (!filled[static_cast<std::size_t>(k)]) {
                    HDN_Grid_Fill_Cell(hdn, ix, iy);
                    filled[static_cast<std::size_t>(k)] = 1;
                    pack_cell(k, ranges);
                }
                const std::int32_t* list = hdn.Cell(k).Entry.Data();
                const int n = static_cast<int>(ranges.size() / 5);
                for (int j = 0; j < n; ++j) {
                    const double* r = ranges.data() + 5 * j;
                    if (zmin_e >= r[0]) break; // this face and every later one lie behind
                    if (r[1] >= rect[1] || rect[0] >= r[2] || r[3] >= rect[3] || rect[2] >= r[4]) continue;
                    const HDN_Face_Verdict v =
                        HDN_Visible_Face_Test(hdn, e, ev, rect, zmin_e, list[j] - 1, pool);
                    if (v == HDN_Face_Verdict::Next_Cell) break;
                    if (v == HDN_Face_Verdict::Edge_Done) {
                        done = true;
                        break;
                    }
                }
            }
        }
        if (done) continue;
        if (pool.Head == 0)
            HDN_Emit_Line(hdn, e.P1[0], e.P1[1], e.P2[0], e.P2[1], i);
        else
            HDN_Emit_Visible_Pieces(hdn, e, pool);
        HDN_Hidden_Release(pool);
    }
    restore_extent();
}

void HDN_Copy_Edges_To_Lines(HDN_Module& hdn) {
    const HDN_E2& e = hdn.E2;
    HDN_L2& l = hdn.L2;
    const int ne =
        std::max(0, std::min({e.nEdge, e.Edge.Count() / 2, e.Edge_Flag.Count(), e.Edge_RGB.Count() / 3}));
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    l.nLine = 0;
    if (ne > l.kLine || l.Segment.Count() < 4 * ne || l.Segment_RGB.Count() < 3 * ne) {
        l.kLine = std::max(l.kLine, ne);
        Array_Resize_R8(l.Segment, Group_Length(4, l.kLine));
        l.Segment_RGB.Resize(Group_Length(3, l.kLine));
    }
    // The pass's end-on limit in view units: it measures on the picture scaled to a larger extent of 1.
    const double limit = HDN_VISIBLE_TOL * HDN_Grid_Extent(hdn);
    for (int i = 1; i <= ne; ++i) {
        if (e.Edge_Flag(i) < 0) continue;
        const int a = e.Edge(2 * i - 1), b = e.Edge(2 * i);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        if (std::fabs(hdn.V3.XYZ(3 * b - 2) - hdn.V3.XYZ(3 * a - 2)) < limit &&
            std::fabs(hdn.V3.XYZ(3 * b - 1) - hdn.V3.XYZ(3 * a - 1)) < limit)
            continue; // seen end-on
        const int k = ++l.nLine;
        double* s = l.Segment.At(4 * k - 3);
        s[0] = hdn.V3.XYZ(3 * a - 2);
        s[1] = hdn.V3.XYZ(3 * a - 1);
        s[2] = hdn.V3.XYZ(3 * b - 2);
        s[3] = hdn.V3.XYZ(3 * b - 1);
        for (int c = 0; c < 3; ++c) l.Segment_RGB(3 * k - 2 + c) = e.Edge_RGB(3 * i - 2 + c);
    }
}

void HDN_Set_Progress_Share(int first, int last) {
    HDN_Visible_Share_First = first;
    HDN_Visible_Share_Last = last;
}
