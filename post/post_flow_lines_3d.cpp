#include "post/post_flow_lines_3d.h"

#include "base/plane.h"
#include "base/predicate_2d.h"
#include "base/row_sort.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "post/point_smoothing.h"
#include "post/q3dsrf_symmetry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double FLOW3D_TOL = EPS_R8;
constexpr double FLOW3D_LOST = 999999.0;
constexpr std::int32_t FLOW3D_PLANE_KIND = 1000;
// Polylines shorter than this are written unsmoothed.
constexpr int FLOW3D_SMOOTH_MIN_POINTS = 5;

// The flow grid of PST.Flow3D, bounded by what its lists hold.
struct Flow3D_Grid {
    const double* Value = nullptr; // 3 parameters per grid point
    const double* XYZ = nullptr;   // 3 coordinates per grid point at the step
    const std::int32_t* Tria = nullptr;
    const std::int32_t* Kind = nullptr;
    std::int32_t nNode = 0;
    std::int32_t nTria = 0;
};

bool Flow3D_Grid_Take(Flow3D_Grid& g) {
    const PST_Flow_3D& f = PST.Flow3D;
    if (f.nPoint == 0 || f.nPoint2 == 0 || f.nTria == 0) return false;
    g.nNode = std::min({f.nPoint, f.Point.Count() / 3, f.nPoint2, f.Point2.Count() / 3});
    g.nTria = std::min({f.nTria, f.Tria.Count() / 3, f.Tria_Word.Count()});
    if (g.nNode < 1 || g.nTria < 1) return false;
    g.Value = f.Point.Data();
    g.XYZ = f.Point2.Data();
    g.Tria = f.Tria.Data();
    g.Kind = f.Tria_Word.Data();
    return true;
}

const double* Flow3D_Position(const Flow3D_Grid& g, std::int32_t node) { return g.XYZ + 3 * (node - 1); }

bool Flow3D_Lost(const double* p) {
    return std::abs(p[0]) > FLOW3D_LOST || std::abs(p[1]) > FLOW3D_LOST || std::abs(p[2]) > FLOW3D_LOST;
}

// The three nodes of triangle t (from 1) when they lie in the grid.
bool Flow3D_Nodes(const Flow3D_Grid& g, std::int32_t t, std::int32_t n[3]) {
    for (int k = 0; k < 3; ++k) {
        n[k] = g.Tria[3 * (t - 1) + k];
        if (n[k] < 1 || n[k] > g.nNode) return false;
    }
    return true;
}

// The symmetry planes with a frame (normal and first vertex of their body).
struct Flow3D_Planes {
    std::int32_t Count = 0;
    std::vector<std::uint8_t> Marked; // per triangle (from 1): inside an outline of its plane
};

// The outline loop c of the first workpiece body as (u, v) pairs in `plane`; false when it cannot be
// read whole.
bool Flow3D_Loop_UV(const Model& w, std::int32_t c, const Plane& plane, std::vector<double>& uv) {
    const std::int32_t sets = std::min(w.Line_Set.nSet, w.Line_Set.Set_Idx.Count());
    const std::int32_t entries = std::min(w.Line_Point.nLinePt, w.Line_Point.Point_Vtx.Count());
    const std::int32_t nodes = std::min(w.V3.nXYZ, w.V3.XYZ.Count() / 3);
    if (c < 1 || c > sets) return false;
    const std::int32_t first = c == 1 ? 1 : w.Line_Set.Set_Idx(c - 1) + 1;
    const std::int32_t last = w.Line_Set.Set_Idx(c);
    if (first < 1 || last > entries || last - first + 1 < 3) return false;
    uv.clear();
    for (std::int32_t e = first; e <= last; ++e) {
        const std::int32_t v = w.Line_Point.Point_Vtx(e);
        if (v < 1 || v > nodes) return false;
        double u = 0, s = 0;
        Plane_To_UV(w.V3.XYZ.At(3 * v - 2), plane, u, s);
        uv.push_back(u);
        uv.push_back(s);
    }
    return true;
}

// Marks the triangles of kind 1000 k whose centroid lies inside, on a vertex or on an edge of an
// outline loop of plane k.
void Flow3D_Mark_Symmetry_Faces(const Flow3D_Grid& g, Flow3D_Planes& planes) {
    planes.Count = std::min(PST.nSYMM, PST.SYMM.Count());
    if (planes.Count < 1) {
        planes.Count = 0;
        return;
    }
    planes.Marked.assign(static_cast<std::size_t>(g.nTria) + 1, 0);
    if (PST.nWPCS < 1 || PST.WPCS.Count() < 1) return;
    const Model& w = PST.WPCS(1);
    std::vector<double> uv;
    for (std::int32_t k = 1; k <= planes.Count; ++k) {
        const Model& s = PST.SYMM(k);
        if (s.T3.Norm.Count() < 3 || s.V3.nXYZ < 1 || s.V3.XYZ.Count() < 3) continue;
        Plane plane{};
        Plane_Set(s.T3.Norm.At(1), s.V3.XYZ.At(1), plane);
        const std::int32_t kind = FLOW3D_PLANE_KIND * k;
        for (std::int32_t c = Q3DSRF_Symmetry_Outline_Surface_End(k - 1) + 1;
             c <= Q3DSRF_Symmetry_Outline_Surface_End(k); ++c) {
            if (!Flow3D_Loop_UV(w, c, plane, uv)) continue;
            const int nv = static_cast<int>(uv.size() / 2);
            double lo[2] = {uv[0], uv[1]}, hi[2] = {uv[0], uv[1]};
            for (int i = 1; i < nv; ++i)
                for (int d = 0; d < 2; ++d)
                    lo[d] = std::min(lo[d], uv[2 * i + d]), hi[d] = std::max(hi[d], uv[2 * i + d]);
            for (std::int32_t t = 1; t <= g.nTria; ++t) {
                if (planes.Marked[t] || g.Kind[t - 1] != kind) continue;
                std::int32_t n[3];
                if (!Flow3D_Nodes(g, t, n)) continue;
                const double* a = Flow3D_Position(g, n[0]);
                const double* b = Flow3D_Position(g, n[1]);
                const double* cc = Flow3D_Position(g, n[2]);
                if (std::abs(a[0]) > FLOW3D_LOST || std::abs(b[0]) > FLOW3D_LOST ||
                    std::abs(cc[0]) > FLOW3D_LOST)
                    continue;
                double centre[3], p[2];
                Tri_Centroid(a, b, cc, centre, 3);
                Plane_To_UV(centre, plane, p[0], p[1]);
                if (p[0] < lo[0] || p[0] > hi[0] || p[1] < lo[1] || p[1] > hi[1]) continue;
                int code = 2;
                Point2D_In_Polygon(p, uv.data(), nv, code);
                if (code != 2) planes.Marked[t] = 1;
            }
        }
    }
}

// A segment of one pass: its two point numbers and the triangle that gave it.
struct Flow3D_Segment {
    std::int32_t A = 0, B = 0;
    std::int32_t Tria = 0;
};

// Working storage of the passes, kept over one call.
struct Flow3D_Work {
    std::vector<double> Points;            // 3 per point of the pass
    std::vector<Flow3D_Segment> Segments;  // of the pass
    std::vector<int> Ids, Order, Jd;       // the row sort and grouping
    std::vector<std::int32_t> Start, Link; // segments at each point (Start(p) .. Start(p + 1))
    std::vector<std::uint8_t> Used;
    std::vector<std::int32_t> Cursor;
    std::vector<std::int32_t> Forward, Backward, Line, Steps;
    std::vector<std::int32_t> Point_Tria; // per merged point: the first triangle of its segments
};

// Grows a group of `record` so that `more` entries fit, by the needed amount and `margin`.
void Flow3D_Room_Points(ISO_Point_Group& g, std::int32_t more, std::int32_t margin) {
    const std::int64_t need = static_cast<std::int64_t>(g.nPoint) + more;
    if (need <= g.kPoint && g.XYZ.Count() >= 3 * need && g.List1.Count() >= need && g.List2.Count() >= need)
        return;
    g.kPoint = static_cast<std::int32_t>(need + margin);
    ISO_Grow_Lines(g, g.kPoint);
}

void Flow3D_Room_Segments(ISO_Segment_Group& g, std::int32_t more, std::int32_t margin) {
    const std::int64_t need = static_cast<std::int64_t>(g.nSegment) + more;
    if (need <= g.kSegment && g.Ends.Count() >= 2 * need && g.List1.Count() >= need &&
        g.List2.Count() >= need)
        return;
    g.kSegment = static_cast<std::int32_t>(need + margin);
    ISO_Grow_Segments(g, g.kSegment);
}

// Cuts the listed triangles at level L of direction j into segments (points 2s - 1, 2s of segment s).
void Flow3D_Cut(const Flow3D_Grid& g, const std::vector<std::int32_t>& trias, int j, double L,
                Flow3D_Work& w) {
    w.Points.clear();
    w.Segments.clear();
    for (const std::int32_t t : trias) {
        std::int32_t n[3] = {};
        if (!Flow3D_Nodes(g, t, n)) continue; // the pass lists hold only triangles of the grid
        double found[6];
        int points = 0;
        for (int e = 0; e < 3 && points < 2; ++e) {
            const std::int32_t a = n[e], b = n[(e + 1) % 3];
            const double va = g.Value[3 * (a - 1) + j], vb = g.Value[3 * (b - 1) + j];
            if (L < std::min(va, vb) || L > std::max(va, vb) || std::abs(vb - va) < FLOW3D_TOL) continue;
            const double r = (L - va) / (vb - va);
            const double* A = Flow3D_Position(g, a);
            const double* B = Flow3D_Position(g, b);
            double d[3];
            Vec_Sub_R8(B, A, d, 3);
            Vec_Combine_R8(A, 1.0, d, r, found + 3 * points, 3);
            ++points;
        }
        if (points < 2) continue;
        w.Points.insert(w.Points.end(), found, found + 6);
        const auto s = static_cast<std::int32_t>(w.Segments.size()) + 1;
        w.Segments.push_back({2 * s - 1, 2 * s, t});
    }
}

// Merges coinciding points (the point table then holds one point per group, in sorted order) and
// renumbers the segments, dropping those of one point and repeated ones. Returns the point count.
int Flow3D_Merge(double tol, Flow3D_Work& w) {
    int n = static_cast<int>(w.Points.size() / 3);
    w.Ids.resize(static_cast<std::size_t>(n));
    w.Order.resize(w.Ids.size());
    w.Jd.assign(w.Ids.size(), 0);
    for (int i = 0; i < n; ++i) w.Ids[i] = i + 1;
    Sort_Rows_R8(w.Ids.data(), w.Order.data(), w.Points.data(), n, 3);
    int singles = 0;
    Group_Equal_Rows_R8(w.Ids.data(), w.Jd.data(), w.Points.data(), tol, n, singles, 3);
    w.Points.resize(3 * static_cast<std::size_t>(n));
    std::size_t kept = 0;
    for (const Flow3D_Segment& s : w.Segments) {
        const std::int32_t a = std::abs(w.Ids[s.A - 1]), b = std::abs(w.Ids[s.B - 1]);
        if (a == b) continue;
        w.Segments[kept++] = {std::min(a, b), std::max(a, b), s.Tria};
    }
    w.Segments.resize(kept);
    // Stable, so a repeated segment keeps the triangle that gave it first.
    std::stable_sort(
        w.Segments.begin(), w.Segments.end(),
        [](const Flow3D_Segment& x, const Flow3D_Segment& y) { return x.A != y.A ? x.A < y.A : x.B < y.B; });
    w.Segments.erase(std::unique(w.Segments.begin(), w.Segments.end(),
                                 [](const Flow3D_Segment& x, const Flow3D_Segment& y) {
                                     return x.A == y.A && x.B == y.B;
                                 }),
                     w.Segments.end());
    return n;
}

// The index of the segments at each point, in segment order.
void Flow3D_Index(int points, Flow3D_Work& w) {
    const auto ns = static_cast<std::int32_t>(w.Segments.size());
    w.Start.assign(static_cast<std::size_t>(points) + 2, 0);
    for (const Flow3D_Segment& s : w.Segments) ++w.Start[s.A + 1], ++w.Start[s.B + 1];
    for (int p = 1; p <= points + 1; ++p) w.Start[p] += w.Start[p - 1];
    w.Link.resize(2 * static_cast<std::size_t>(ns));
    w.Cursor.assign(w.Start.begin(), w.Start.end() - 1);
    for (std::int32_t i = 0; i < ns; ++i) {
        w.Link[w.Cursor[w.Segments[i].A]++] = i;
        w.Link[w.Cursor[w.Segments[i].B]++] = i;
    }
    w.Cursor.assign(w.Start.begin(), w.Start.end() - 1);
    w.Used.assign(static_cast<std::size_t>(ns), 0);
    w.Point_Tria.assign(static_cast<std::size_t>(points) + 1, 0);
    for (int p = 1; p <= points; ++p)
        if (w.Start[p] < w.Start[p + 1]) w.Point_Tria[p] = w.Segments[w.Link[w.Start[p]]].Tria;
}

// The first unused segment at point p (the lowest in segment order), or -1.
std::int32_t Flow3D_Next_At(std::int32_t p, Flow3D_Work& w) {
    std::int32_t& c = w.Cursor[p];
    while (c < w.Start[p + 1] && w.Used[w.Link[c]]) ++c;
    return c < w.Start[p + 1] ? w.Link[c] : -1;
}

// Walks from `from` along unused segments: the points after `from` into `chain`, the segments taken
// into `steps`.
void Flow3D_Walk(std::int32_t from, Flow3D_Work& w, std::vector<std::int32_t>& chain,
                 std::vector<std::int32_t>& steps) {
    chain.clear();
    steps.clear();
    std::int32_t end = from;
    for (std::int32_t s = Flow3D_Next_At(end, w); s >= 0; s = Flow3D_Next_At(end, w)) {
        w.Used[s] = 1;
        end = w.Segments[s].A == end ? w.Segments[s].B : w.Segments[s].A;
        chain.push_back(end);
        steps.push_back(s);
    }
}

void Flow3D_Smooth(Flow3D_Work& w) {
    const auto n = static_cast<std::int32_t>(w.Line.size());
    if (n < FLOW3D_SMOOTH_MIN_POINTS) return;
    std::int32_t window = n / 10;
    if (window % 2 == 0) --window;
    window = std::clamp(window, 5, 13);
    Kink_Smooth(w.Line.data(), w.Points.data(), n, 5, 3);
    Savitzky_Golay_Smooth(w.Line.data(), w.Points.data(), n, window, 3);
}

// Chains, smooths and writes the segments of one pass; then its points. Each takes the kind and number
// of its triangle (a point that of its first segment; one left without a segment the pass's kind).
void Flow3D_Output(const Flow3D_Grid& grid, int points, std::int32_t kind, std::int32_t margin,
                   Flow3D_Work& w, ISO_Record& iso) {
    Flow3D_Index(points, w);
    const std::int32_t base = iso.Point.nPoint;
    std::size_t first_unused = 0;
    const std::size_t ns = w.Segments.size();
    while (true) {
        while (first_unused < ns && w.Used[first_unused]) ++first_unused;
        if (first_unused >= ns) break;
        const Flow3D_Segment& s = w.Segments[first_unused];
        w.Used[first_unused] = 1;
        std::vector<std::int32_t> back_steps;
        Flow3D_Walk(s.B, w, w.Forward, w.Steps);
        Flow3D_Walk(s.A, w, w.Backward, back_steps);
        // The line: the backward chain reversed, the segment itself, the forward chain.
        w.Line.assign(w.Backward.rbegin(), w.Backward.rend());
        w.Line.push_back(s.A);
        w.Line.push_back(s.B);
        w.Line.insert(w.Line.end(), w.Forward.begin(), w.Forward.end());
        std::vector<std::int32_t> trias;
        trias.reserve(w.Line.size() - 1);
        for (auto it = back_steps.rbegin(); it != back_steps.rend(); ++it)
            trias.push_back(w.Segments[*it].Tria);
        trias.push_back(s.Tria);
        for (const std::int32_t step : w.Steps) trias.push_back(w.Segments[step].Tria);
        Flow3D_Smooth(w);

        const auto m = static_cast<std::int32_t>(w.Line.size()) - 1;
        Flow3D_Room_Segments(iso.Segment, m, margin);
        ISO_Segment_Group& g = iso.Segment;
        for (std::int32_t i = 0; i < m; ++i) {
            const std::int32_t e = ++g.nSegment;
            g.Ends(2 * e - 1) = base + w.Line[i];
            g.Ends(2 * e) = base + w.Line[i + 1];
            g.List1(e) = grid.Kind[trias[i] - 1];
            g.List2(e) = trias[i];
        }
    }
    Flow3D_Room_Points(iso.Point, points, margin);
    ISO_Point_Group& g = iso.Point;
    for (int p = 1; p <= points; ++p) {
        const std::int32_t q = ++g.nPoint;
        std::copy_n(w.Points.data() + 3 * (p - 1), 3, g.XYZ.At(3 * q - 2));
        const std::int32_t t = w.Point_Tria[p];
        g.List1(q) = t > 0 ? grid.Kind[t - 1] : kind;
        g.List2(q) = t;
    }
}

// The legend ends V1 and Vn of the current colour map; false without one.
bool Flow3D_Legend(double& v1, double& vn) {
    const int c = Color_Map_Current;
    if (c < 1 || c > nColor_Map) return false;
    const Color_Map_Record& map = Color_Map[c];
    if (map.nStop < 1 || map.nStop > COLOR_MAP_STOPS) return false;
    v1 = map.Stop[1];
    vn = map.Stop[map.nStop];
    return true;
}

// The merge tolerance: a millionth of the smallest extent of the first workpiece body.
double Flow3D_Merge_Tolerance() {
    if (PST.nWPCS < 1 || PST.WPCS.Count() < 1) return FLOW3D_TOL;
    const double* r = PST.WPCS(1).Range;
    return std::min({r[1] - r[0], r[3] - r[2], r[5] - r[4]}) / 1000000.0;
}

// The triangles of direction j that take part, each put into the list of every (level, plane) pass
// whose level lies in its value range: pass (i, p) is list (i - 1) * nPass + p - 1.
void Flow3D_Pass_Lists(const Flow3D_Grid& g, const Flow3D_Planes& planes, int j, const std::vector<double>& L,
                       double v1, std::vector<std::int32_t>& start, std::vector<std::int32_t>& trias) {
    const PST_Flow_3D& f = PST.Flow3D;
    const int levels = static_cast<int>(L.size());
    const int passes = std::max(planes.Count, 1);
    const bool kinds_refused = (f.List_Choice == 1 || f.List_Choice == 3) && f.Rotational == 1;
    // Per triangle its pass (plane) and first and last level, 0-based; level last < first when none.
    std::vector<std::int32_t> first(static_cast<std::size_t>(g.nTria) + 1, 0),
        last(static_cast<std::size_t>(g.nTria) + 1, -1), pass(static_cast<std::size_t>(g.nTria) + 1, 0);
    start.assign(static_cast<std::size_t>(levels) * passes + 1, 0);
    for (std::int32_t t = 1; t <= g.nTria; ++t) {
        const std::int32_t kind = g.Kind[t - 1];
        int p = 1;
        if (planes.Count > 0) {
            if (!planes.Marked[t] || kind % FLOW3D_PLANE_KIND != 0) continue;
            p = kind / FLOW3D_PLANE_KIND;
            if (p < 1 || p > planes.Count) continue;
        }
        if (kind < 1 || (kind >= FLOW3D_PLANE_KIND && kinds_refused)) continue;
        std::int32_t n[3];
        if (!Flow3D_Nodes(g, t, n)) continue;
        if (Flow3D_Lost(Flow3D_Position(g, n[0])) || Flow3D_Lost(Flow3D_Position(g, n[1])) ||
            Flow3D_Lost(Flow3D_Position(g, n[2])))
            continue;
        const double a = g.Value[3 * (n[0] - 1) + j], b = g.Value[3 * (n[1] - 1) + j],
                     c = g.Value[3 * (n[2] - 1) + j];
        const double lo = std::min({a, b, c}), hi = std::max({a, b, c});
        if (!(hi - lo >= FLOW3D_TOL) || lo < v1 - 1.0) continue;
        int f0 = 0, f1 = -1;
        Flow_Levels_Within(L, lo, hi, f0, f1);
        if (f1 < f0) continue;
        first[t] = f0, last[t] = f1, pass[t] = p;
        for (int i = f0; i <= f1; ++i) ++start[static_cast<std::size_t>(i) * passes + p];
    }
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    trias.resize(static_cast<std::size_t>(start.back()));
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::int32_t t = 1; t <= g.nTria; ++t)
        for (int i = first[t]; i <= last[t]; ++i)
            trias[fill[static_cast<std::size_t>(i) * passes + pass[t] - 1]++] = t;
}

} // namespace

void Flow_Levels_Within(const std::vector<double>& L, double lo, double hi, int& first, int& last) {
    first = 0, last = -1;
    const int levels = static_cast<int>(L.size());
    if (levels < 1 || !(lo <= hi)) return;
    int i0 = 0, i1 = levels - 1;
    const double step = levels > 1 ? L[1] - L[0] : 0.0;
    if (std::abs(step) > 0) {
        double x = (lo - L[0]) / step, y = (hi - L[0]) / step;
        if (x > y) std::swap(x, y);
        i0 = static_cast<int>(std::clamp(std::floor(x) - 1.0, 0.0, levels - 1.0));
        i1 = static_cast<int>(std::clamp(std::ceil(y) + 1.0, 0.0, levels - 1.0));
    }
    for (int i = i0; i <= i1; ++i) {
        if (L[i] < lo || L[i] > hi) continue;
        if (last < first) first = i;
        last = i;
    }
}

void Pst_Flow_Lines_Body(ISO_Record& record) {
    Flow3D_Grid g;
    double v1 = 0, vn = 0;
    if (!Flow3D_Grid_Take(g) || !Flow3D_Legend(v1, vn)) return;
    Flow3D_Planes planes;
    Flow3D_Mark_Symmetry_Faces(g, planes);
    const double tol = Flow3D_Merge_Tolerance();

    const PST_Flow_3D& f = PST.Flow3D;
    const std::int32_t show[3] = {f.Horizontal, f.Vertical, f.Rotational};
    const std::int32_t count[3] = {f.nHorizontal, f.nVertical, f.nRotational};
    const int passes = std::max(planes.Count, 1);
    Flow3D_Work w;
    std::vector<double> L;
    std::vector<std::int32_t> start, trias, list;
    for (int j = 0; j < 3; ++j) {
        const std::int32_t k = count[j];
        if (show[j] == 0 || k < 2 || !(std::abs(vn - v1) >= FLOW3D_TOL)) continue;
        L.resize(static_cast<std::size_t>(k) - 1);
        for (std::int32_t i = 1; i < k; ++i) L[i - 1] = v1 + i * (vn - v1) / k;
        Flow3D_Pass_Lists(g, planes, j, L, v1, start, trias);
        for (std::size_t pass = 0; pass + 1 < start.size(); ++pass) {
            if (start[pass] == start[pass + 1]) continue;
            list.assign(trias.begin() + start[pass], trias.begin() + start[pass + 1]);
            Flow3D_Cut(g, list, j, L[pass / passes], w);
            if (w.Segments.empty()) continue;
            const std::int32_t kind = g.Kind[w.Segments.front().Tria - 1];
            double merge_tol = tol;
            const int points = Flow3D_Merge(merge_tol, w);
            Flow3D_Output(g, points, kind, g.nTria, w, record);
        }
    }
    record.Point.nPoint2 = record.Point.nPoint;
    record.Segment.nSegment2 = record.Segment.nSegment;
}
