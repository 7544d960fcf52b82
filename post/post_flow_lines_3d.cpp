#include "post/post_flow_lines_3d.h"

#include "base/plane.h"
#include "base/predicate_2d.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "post/point_smoothing.h"
#include "post/q3dsrf_symmetry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// A position beyond 999999 (or not a number) marks a grid point absent at the step.
bool Flow3D_Lost(double x) { return !(std::abs(x) <= FLOW3D_LOST); }

bool Flow3D_Lost(const double* p) { return Flow3D_Lost(p[0]) || Flow3D_Lost(p[1]) || Flow3D_Lost(p[2]); }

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

// The inside test of one outline loop (u, v pairs) for many points: a raster over the loop's box whose
// cells the loop does not touch are known inside or outside (one exact test for each run of such cells
// in a raster row), so only points in or next to a cell the loop crosses, and points on the box's
// rim, take the exact test (Point2D_In_Polygon) over the whole loop.
class Flow3D_Loop_Raster {
public:
    Flow3D_Loop_Raster(const std::vector<double>& uv) : uv_(uv), nv_(static_cast<int>(uv.size() / 2)) {
        lo_[0] = hi_[0] = uv[0], lo_[1] = hi_[1] = uv[1];
        for (int i = 1; i < nv_; ++i)
            for (int d = 0; d < 2; ++d)
                lo_[d] = std::min(lo_[d], uv[2 * i + d]), hi_[d] = std::max(hi_[d], uv[2 * i + d]);
        n_ = std::clamp(static_cast<int>(2.0 * std::sqrt(double(nv_))), 1, 512);
        for (int d = 0; d < 2; ++d) size_[d] = (hi_[d] - lo_[d]) / n_;
        if (!(size_[0] > 0) || !(size_[1] > 0) || !std::isfinite(size_[0]) || !std::isfinite(size_[1])) {
            n_ = 0; // a flat or unbounded loop: every point takes the exact test
            return;
        }
        // 0 unknown, 1 crossed by the loop (or next to such a cell), 2 inside, 3 outside.
        cell_.assign(static_cast<std::size_t>(n_) * n_, 0);
        for (int e = 0; e < nv_; ++e) {
            const double* a = uv.data() + 2 * e;
            const double* b = uv.data() + 2 * ((e + 1) % nv_);
            const int i0 = Index(std::min(a[0], b[0]), 0) - 1, i1 = Index(std::max(a[0], b[0]), 0) + 1;
            const int j0 = Index(std::min(a[1], b[1]), 1) - 1, j1 = Index(std::max(a[1], b[1]), 1) + 1;
            for (int j = std::max(j0, 0); j <= std::min(j1, n_ - 1); ++j)
                for (int i = std::max(i0, 0); i <= std::min(i1, n_ - 1); ++i) cell_[j * n_ + i] = 1;
        }
        for (int j = 0; j < n_; ++j)
            for (int i = 0; i < n_;) {
                if (cell_[j * n_ + i] == 1) {
                    ++i;
                    continue;
                }
                const double centre[2] = {lo_[0] + (i + 0.5) * size_[0], lo_[1] + (j + 0.5) * size_[1]};
                int code = 2;
                Point2D_In_Polygon(centre, uv_.data(), nv_, code);
                const std::uint8_t state = code == 1 ? 2 : code == 2 ? 3 : 1;
                for (; i < n_ && cell_[j * n_ + i] != 1; ++i) cell_[j * n_ + i] = state;
            }
    }

    // Inside, on a vertex or on an edge of the loop.
    bool Holds(const double p[2]) const {
        if (p[0] < lo_[0] || p[0] > hi_[0] || p[1] < lo_[1] || p[1] > hi_[1]) return false;
        if (n_ > 0) {
            const double x = (p[0] - lo_[0]) / size_[0], y = (p[1] - lo_[1]) / size_[1];
            if (x > 0 && y > 0 && x < n_ && y < n_) {
                const std::uint8_t state = cell_[static_cast<int>(y) * n_ + static_cast<int>(x)];
                if (state == 2) return true;
                if (state == 3) return false;
            }
        }
        int code = 2;
        Point2D_In_Polygon(p, uv_.data(), nv_, code);
        return code != 2;
    }

private:
    int Index(double x, int d) const {
        return static_cast<int>(std::clamp(std::floor((x - lo_[d]) / size_[d]), -2.0, n_ + 1.0));
    }

    const std::vector<double>& uv_;
    int nv_;
    double lo_[2], hi_[2], size_[2] = {};
    int n_ = 0;
    std::vector<std::uint8_t> cell_;
};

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
            const Flow3D_Loop_Raster loop(uv);
            for (std::int32_t t = 1; t <= g.nTria; ++t) {
                if (planes.Marked[t] || g.Kind[t - 1] != kind) continue;
                std::int32_t n[3];
                if (!Flow3D_Nodes(g, t, n)) continue;
                const double* a = Flow3D_Position(g, n[0]);
                const double* b = Flow3D_Position(g, n[1]);
                const double* cc = Flow3D_Position(g, n[2]);
                if (Flow3D_Lost(a[0]) || Flow3D_Lost(b[0]) || Flow3D_Lost(cc[0])) continue;
                double centre[3], p[2];
                Tri_Centroid(a, b, cc, centre, 3);
                Plane_To_UV(centre, plane, p[0], p[1]);
                if (loop.Holds(p)) planes.Marked[t] = 1;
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
    std::vector<std::int32_t> Ids;         // per point of the pass its group
    std::vector<std::int32_t> Slots;       // the merge hash: the first group of a cell, 0 free
    std::vector<std::int64_t> Group_Cell;  // 3 per group: the cell it was found in
    std::vector<std::int32_t> Group_Next;  // per group the next group of its cell
    std::vector<double> Merged;            // 3 per group
    std::vector<std::int32_t> Start, Link; // segments at each point (Start(p) .. Start(p + 1))
    std::vector<std::uint8_t> Used;
    std::vector<std::int32_t> Cursor;
    std::vector<std::int32_t> Forward, Backward, Line, Steps, Back_Steps;
    std::vector<std::int32_t> Line_Tria;  // per segment of the polyline its triangle
    std::vector<std::int32_t> Point_Tria; // per merged point: the first triangle of its segments
};

// Grows a group of `record` so that `more` entries fit, by the needed amount and `margin`.
void Flow3D_Room_Points(ISO_Point_Group& g, std::int32_t more, std::int32_t margin) {
    const std::int64_t need = static_cast<std::int64_t>(g.nPoint) + more;
    if (need <= g.kPoint && g.XYZ.Count() >= 3 * need && g.List1.Count() >= need && g.List2.Count() >= need)
        return;
    g.kPoint = static_cast<std::int32_t>(
        std::min<std::int64_t>(need + margin, std::numeric_limits<std::int32_t>::max()));
    ISO_Grow_Lines(g, g.kPoint);
}

void Flow3D_Room_Segments(ISO_Segment_Group& g, std::int32_t more, std::int32_t margin) {
    const std::int64_t need = static_cast<std::int64_t>(g.nSegment) + more;
    if (need <= g.kSegment && g.Ends.Count() >= 2 * need && g.List1.Count() >= need &&
        g.List2.Count() >= need)
        return;
    g.kSegment = static_cast<std::int32_t>(
        std::min<std::int64_t>(need + margin, std::numeric_limits<std::int32_t>::max()));
    ISO_Grow_Segments(g, g.kSegment);
}

// Cuts triangle t (nodes n) at level L of direction j: the first two points its edges yield, taken
// edge by edge, into `out`; false when it yields fewer.
bool Flow3D_Cut(const Flow3D_Grid& g, const std::int32_t n[3], int j, double L, double out[6]) {
    const double* P[3] = {Flow3D_Position(g, n[0]), Flow3D_Position(g, n[1]), Flow3D_Position(g, n[2])};
    const double v[3] = {g.Value[3 * (n[0] - 1) + j], g.Value[3 * (n[1] - 1) + j],
                         g.Value[3 * (n[2] - 1) + j]};
    return Flow_Cut_Triangle(P, v, L, out);
}

std::uint64_t Flow3D_Cell_Hash(const std::int64_t k[3]) {
    std::uint64_t h = static_cast<std::uint64_t>(k[0]) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k[1]) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
    h ^= static_cast<std::uint64_t>(k[2]) * 0x165667B19E3779F9ull + (h >> 32);
    return h ^ (h >> 31);
}

// Merges the points of the pass that coincide within tol (in each coordinate) into groups, numbered in
// the order of their first point, each keeping its first point: afterwards the point table holds one
// point per group, Ids(i) is the group of point i, and each segment names its groups (smaller first),
// segments of one group and repeated ones dropped (a repeated segment keeps the first triangle).
// The groups are hashed by cells much wider than tol; a point looks in its own cell and, only when it
// lies within tol of a side, in the cells next to it. The hash holds one word per slot (the cell's
// first group), so it stays in cache for the largest passes. Returns the group count.
int Flow3D_Merge(double tol, Flow3D_Work& w) {
    const int n = static_cast<int>(w.Points.size() / 3);
    tol = std::max(tol, FLOW3D_TOL);
    const double cell = 256.0 * tol;
    std::size_t slots = 16;
    while (slots < 2 * static_cast<std::size_t>(n)) slots *= 2;
    w.Slots.assign(slots, 0);
    w.Ids.resize(static_cast<std::size_t>(n));
    w.Group_Next.clear();
    w.Group_Cell.clear();
    w.Merged.clear();
    // The slot of cell k: the one holding its first group, or the free one where it would go.
    const auto slot_of = [&](const std::int64_t k[3]) -> std::int32_t& {
        std::size_t i = Flow3D_Cell_Hash(k) & (slots - 1);
        while (true) {
            const std::int32_t g = w.Slots[i];
            if (g == 0) return w.Slots[i];
            const std::int64_t* c = w.Group_Cell.data() + 3 * (g - 1);
            if (c[0] == k[0] && c[1] == k[1] && c[2] == k[2]) return w.Slots[i];
            i = (i + 1) & (slots - 1);
        }
    };
    // The group of p among those of the cell whose first group is `head`, 0 when none.
    const auto find_in = [&](std::int32_t head, const double* p) -> std::int32_t {
        for (std::int32_t g = head; g != 0; g = w.Group_Next[g - 1]) {
            const double* r = w.Merged.data() + 3 * (g - 1);
            if (std::abs(r[0] - p[0]) <= tol && std::abs(r[1] - p[1]) <= tol && std::abs(r[2] - p[2]) <= tol)
                return g;
        }
        return 0;
    };
    for (int i = 0; i < n; ++i) {
        const double* p = w.Points.data() + 3 * i;
        std::int64_t key[3];
        int lo[3], hi[3];
        bool inside = true;
        for (int d = 0; d < 3; ++d) {
            const double q = std::floor(p[d] / cell);
            // Coordinates beyond the hash's reach share one cell on each side.
            key[d] = static_cast<std::int64_t>(std::clamp(q, -4.0e18, 4.0e18));
            lo[d] = p[d] - q * cell < tol ? -1 : 0;
            hi[d] = (q + 1) * cell - p[d] < tol ? 1 : 0;
            inside = inside && lo[d] == 0 && hi[d] == 0;
        }
        std::int32_t& own = slot_of(key);
        std::int32_t group = find_in(own, p);
        for (int dx = lo[0]; dx <= hi[0] && group == 0 && !inside; ++dx)
            for (int dy = lo[1]; dy <= hi[1] && group == 0; ++dy)
                for (int dz = lo[2]; dz <= hi[2] && group == 0; ++dz) {
                    if (dx == 0 && dy == 0 && dz == 0) continue;
                    const std::int64_t k[3] = {key[0] + dx, key[1] + dy, key[2] + dz};
                    group = find_in(slot_of(k), p);
                }
        if (group == 0) {
            // The look-ups next door write nothing, so `own` still names this cell's slot.
            w.Merged.insert(w.Merged.end(), p, p + 3);
            w.Group_Cell.insert(w.Group_Cell.end(), key, key + 3);
            group = static_cast<std::int32_t>(w.Group_Next.size()) + 1;
            w.Group_Next.push_back(own);
            own = group;
        }
        w.Ids[i] = group;
    }
    w.Points.swap(w.Merged);
    std::size_t kept = 0;
    for (const Flow3D_Segment& s : w.Segments) {
        const std::int32_t a = w.Ids[s.A - 1], b = w.Ids[s.B - 1];
        if (a == b) continue;
        w.Segments[kept++] = {std::min(a, b), std::max(a, b), s.Tria};
    }
    w.Segments.resize(kept);
    std::sort(w.Segments.begin(), w.Segments.end(), [](const Flow3D_Segment& x, const Flow3D_Segment& y) {
        return x.A != y.A ? x.A < y.A : x.B != y.B ? x.B < y.B : x.Tria < y.Tria;
    });
    w.Segments.erase(std::unique(w.Segments.begin(), w.Segments.end(),
                                 [](const Flow3D_Segment& x, const Flow3D_Segment& y) {
                                     return x.A == y.A && x.B == y.B;
                                 }),
                     w.Segments.end());
    return static_cast<int>(w.Group_Next.size());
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
        std::vector<std::int32_t>& back_steps = w.Back_Steps;
        Flow3D_Walk(s.B, w, w.Forward, w.Steps);
        Flow3D_Walk(s.A, w, w.Backward, back_steps);
        // The line: the backward chain reversed, the segment itself, the forward chain.
        w.Line.assign(w.Backward.rbegin(), w.Backward.rend());
        w.Line.push_back(s.A);
        w.Line.push_back(s.B);
        w.Line.insert(w.Line.end(), w.Forward.begin(), w.Forward.end());
        std::vector<std::int32_t>& trias = w.Line_Tria;
        trias.clear();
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

// The merge tolerance: a millionth of the smallest extent of the first workpiece body.
double Flow3D_Merge_Tolerance() {
    if (PST.nWPCS < 1 || PST.WPCS.Count() < 1) return FLOW3D_TOL;
    const double* r = PST.WPCS(1).Range;
    return std::min({r[1] - r[0], r[3] - r[2], r[5] - r[4]}) / 1000000.0;
}

// The segments of direction j, cut in one sweep over the triangles (each triangle at every level of
// its value range, so the grid is read once, in order) into the buckets of their passes: pass (i, p),
// level i and plane p (1 without planes), is bucket (i - 1) * passes + p - 1, holding its segments at
// cuts.Start(b) .. cuts.End(b), triangles in ascending order.
struct Flow3D_Cuts {
    std::vector<std::int32_t> Start, End;
    std::vector<double> Points;                  // 6 per segment
    std::vector<std::int32_t> Tria;              // 1 per segment
    std::vector<std::int32_t> First, Last, Pass; // per triangle: its levels (0-based) and plane
};

void Flow3D_Pass_Cuts(const Flow3D_Grid& g, const Flow3D_Planes& planes, int j, const std::vector<double>& L,
                      double v1, Flow3D_Cuts& cuts) {
    const PST_Flow_3D& f = PST.Flow3D;
    const int levels = static_cast<int>(L.size());
    const int passes = std::max(planes.Count, 1);
    const bool kinds_refused = (f.List_Choice == 1 || f.List_Choice == 3) && f.Rotational == 1;
    const auto triangles = static_cast<std::size_t>(g.nTria) + 1;
    cuts.First.assign(triangles, 0);
    cuts.Last.assign(triangles, -1);
    cuts.Pass.assign(triangles, 0);
    cuts.Start.assign(static_cast<std::size_t>(levels) * passes + 1, 0);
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
        if (!(hi - lo >= FLOW3D_TOL) || lo < v1 - 1.0 || !std::isfinite(hi)) continue;
        int f0 = 0, f1 = -1;
        Flow_Levels_Within(L, lo, hi, f0, f1);
        if (f1 < f0) continue;
        cuts.First[t] = f0, cuts.Last[t] = f1, cuts.Pass[t] = p;
        for (int i = f0; i <= f1; ++i) ++cuts.Start[static_cast<std::size_t>(i) * passes + p];
    }
    for (std::size_t k = 1; k < cuts.Start.size(); ++k) cuts.Start[k] += cuts.Start[k - 1];
    const auto slots = static_cast<std::size_t>(cuts.Start.back());
    cuts.Points.resize(6 * slots);
    cuts.Tria.resize(slots);
    cuts.End.assign(cuts.Start.begin(), cuts.Start.end() - 1);
    for (std::int32_t t = 1; t <= g.nTria; ++t) {
        if (cuts.Last[t] < cuts.First[t]) continue;
        std::int32_t n[3] = {};
        Flow3D_Nodes(g, t, n);
        for (int i = cuts.First[t]; i <= cuts.Last[t]; ++i) {
            std::int32_t& end = cuts.End[static_cast<std::size_t>(i) * passes + cuts.Pass[t] - 1];
            if (!Flow3D_Cut(g, n, j, L[i], cuts.Points.data() + 6 * static_cast<std::size_t>(end))) continue;
            cuts.Tria[end++] = t;
        }
    }
}

} // namespace

bool Flow_Legend_Ends(double& v1, double& vn) {
    const int c = Color_Map_Current;
    if (c < 1 || c > nColor_Map) return false;
    const Color_Map_Record& map = Color_Map[c];
    if (map.nStop < 1 || map.nStop > COLOR_MAP_STOPS) return false;
    v1 = map.Stop[1];
    vn = map.Stop[map.nStop];
    return true;
}

bool Flow_Cut_Triangle(const double* const P[3], const double v[3], double L, double out[6]) {
    int points = 0;
    // The corner the first point lies on, -1 when it lies inside its side.
    int first_corner = -1;
    for (int e = 0; e < 3 && points < 2; ++e) {
        const int a = e, b = (e + 1) % 3;
        const double va = v[a], vb = v[b];
        if (L < std::min(va, vb) || L > std::max(va, vb) || std::abs(vb - va) < FLOW3D_TOL) continue;
        const double r = (L - va) / (vb - va);
        const int corner = r == 0.0 ? a : r == 1.0 ? b : -1;
        // A level through a corner meets both sides there: that corner is one point, and the crossing
        // of the side across from it (when there is one) the other.
        if (points == 1 && corner >= 0 && corner == first_corner) continue;
        if (points == 0) first_corner = corner;
        double d[3];
        Vec_Sub_R8(P[b], P[a], d, 3);
        Vec_Combine_R8(P[a], 1.0, d, r, out + 3 * points, 3);
        ++points;
    }
    return points == 2;
}

void Flow_Levels_Within(const std::vector<double>& L, double lo, double hi, int& first, int& last) {
    first = 0, last = -1;
    const int levels = static_cast<int>(L.size());
    if (levels < 1 || !(lo <= hi)) return;
    const double step = levels > 1 ? L[1] - L[0] : 0.0;
    if (!(step > 0)) {
        // A single level, or a falling table: level by level.
        for (int i = 0; i < levels; ++i) {
            if (L[i] < lo || L[i] > hi) continue;
            if (last < first) first = i;
            last = i;
        }
        return;
    }
    // Rising: the first level at or above lo and the last at or below hi, from the spacing, then put
    // right against the stored values.
    const double x = (lo - L[0]) / step, y = (hi - L[0]) / step;
    int f = x <= 0 ? 0 : x >= levels ? levels : static_cast<int>(x);
    while (f > 0 && L[f - 1] >= lo) --f;
    while (f < levels && L[f] < lo) ++f;
    int l = y < 0 ? -1 : y >= levels - 1 ? levels - 1 : static_cast<int>(y);
    while (l + 1 < levels && L[l + 1] <= hi) ++l;
    while (l >= 0 && L[l] > hi) --l;
    if (f <= l) first = f, last = l;
}

void Pst_Flow_Lines_Body(ISO_Record& record) {
    Flow3D_Grid g;
    double v1 = 0, vn = 0;
    if (!Flow3D_Grid_Take(g) || !Flow_Legend_Ends(v1, vn)) return;
    Flow3D_Planes planes;
    Flow3D_Mark_Symmetry_Faces(g, planes);
    const double tol = Flow3D_Merge_Tolerance();

    const PST_Flow_3D& f = PST.Flow3D;
    const std::int32_t show[3] = {f.Horizontal, f.Vertical, f.Rotational};
    const std::int32_t count[3] = {f.nHorizontal, f.nVertical, f.nRotational};
    Flow3D_Work w;
    Flow3D_Cuts cuts;
    std::vector<double> L;
    for (int j = 0; j < 3; ++j) {
        const std::int32_t k = count[j];
        if (show[j] == 0 || k < 2 || !(std::abs(vn - v1) >= FLOW3D_TOL)) continue;
        L.resize(static_cast<std::size_t>(k) - 1);
        for (std::int32_t i = 1; i < k; ++i) L[i - 1] = v1 + i * (vn - v1) / k;
        Flow3D_Pass_Cuts(g, planes, j, L, v1, cuts);
        for (std::size_t pass = 0; pass < cuts.End.size(); ++pass) {
            const std::int32_t from = cuts.Start[pass], to = cuts.End[pass];
            if (from == to) continue;
            w.Points.assign(cuts.Points.begin() + 6 * static_cast<std::ptrdiff_t>(from),
                            cuts.Points.begin() + 6 * static_cast<std::ptrdiff_t>(to));
            w.Segments.clear();
            for (std::int32_t s = 1; s <= to - from; ++s)
                w.Segments.push_back({2 * s - 1, 2 * s, cuts.Tria[from + s - 1]});
            const std::int32_t kind = g.Kind[w.Segments.front().Tria - 1];
            const int points = Flow3D_Merge(tol, w);
            Flow3D_Output(g, points, kind, g.nTria, w, record);
        }
    }
    record.Point.nPoint2 = record.Point.nPoint;
    record.Segment.nSegment2 = record.Segment.nSegment;
}
