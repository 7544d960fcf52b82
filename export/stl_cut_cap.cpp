#include "export/stl_cut_cap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

struct Stl_Cap_Points {
    const std::vector<double>& XY;
    double X(int p) const { return XY[2 * static_cast<std::size_t>(p)]; }
    double Y(int p) const { return XY[2 * static_cast<std::size_t>(p) + 1]; }
    bool Same(int p, int q) const { return X(p) == X(q) && Y(p) == Y(q); }
    // Twice the signed area of a, b, c: positive when they turn counter-clockwise.
    double Cross(int a, int b, int c) const {
        return (X(b) - X(a)) * (Y(c) - Y(a)) - (Y(b) - Y(a)) * (X(c) - X(a));
    }
};

double Stl_Cap_Area(const Stl_Cap_Points& pts, const std::vector<int>& ring) {
    double a = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const int p = ring[i], q = ring[(i + 1) % ring.size()];
        a += pts.X(p) * pts.Y(q) - pts.X(q) * pts.Y(p);
    }
    return a / 2;
}

// Whether q lies on the closed segment from a to b.
bool Stl_Cap_On_Segment(const Stl_Cap_Points& pts, int a, int b, int q) {
    return pts.Cross(a, b, q) == 0 && std::min(pts.X(a), pts.X(b)) <= pts.X(q) &&
           pts.X(q) <= std::max(pts.X(a), pts.X(b)) && std::min(pts.Y(a), pts.Y(b)) <= pts.Y(q) &&
           pts.Y(q) <= std::max(pts.Y(a), pts.Y(b));
}

// 1 inside the ring, 0 outside, -1 on its boundary.
int Stl_Cap_Where(const Stl_Cap_Points& pts, const std::vector<int>& ring, int q) {
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const int a = ring[i], b = ring[(i + 1) % ring.size()];
        if (Stl_Cap_On_Segment(pts, a, b, q)) return -1;
        if ((pts.Y(a) > pts.Y(q)) != (pts.Y(b) > pts.Y(q))) {
            const double x = pts.X(a) + (pts.Y(q) - pts.Y(a)) / (pts.Y(b) - pts.Y(a)) * (pts.X(b) - pts.X(a));
            if (pts.X(q) < x) inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

// Whether the segments a-b and c-d have a point in common.
bool Stl_Cap_Segments_Meet(const Stl_Cap_Points& pts, int a, int b, int c, int d) {
    const double d1 = pts.Cross(a, b, c), d2 = pts.Cross(a, b, d);
    const double d3 = pts.Cross(c, d, a), d4 = pts.Cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return Stl_Cap_On_Segment(pts, a, b, c) || Stl_Cap_On_Segment(pts, a, b, d) ||
           Stl_Cap_On_Segment(pts, c, d, a) || Stl_Cap_On_Segment(pts, c, d, b);
}

// Whether the segment from point m to point p meets no side of `ring` other than at the places of
// m and p themselves.
bool Stl_Cap_Clear(const Stl_Cap_Points& pts, const std::vector<int>& ring, int m, int p) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const int a = ring[i], b = ring[(i + 1) % ring.size()];
        if (pts.Same(a, m) || pts.Same(a, p) || pts.Same(b, m) || pts.Same(b, p)) continue;
        if (Stl_Cap_Segments_Meet(pts, m, p, a, b)) return false;
    }
    return true;
}

// Whether m lies inside the corner of the counter-clockwise ring at position j.
bool Stl_Cap_In_Corner(const Stl_Cap_Points& pts, const std::vector<int>& ring, std::size_t j, int m) {
    const int prev = ring[(j + ring.size() - 1) % ring.size()], at = ring[j],
              next = ring[(j + 1) % ring.size()];
    if (pts.Cross(prev, at, next) > 0) return pts.Cross(prev, at, m) > 0 && pts.Cross(at, next, m) > 0;
    return pts.Cross(prev, at, m) > 0 || pts.Cross(at, next, m) > 0;
}

// Joins `hole` into `outline` by a bridge from its point of greatest x to the nearest outline point
// it sees past every side of the outline and of the holes still to come.
bool Stl_Cap_Bridge(const Stl_Cap_Points& pts, std::vector<int>& outline, const std::vector<int>& hole,
                    const std::vector<const std::vector<int>*>& later) {
    std::size_t m = 0;
    for (std::size_t i = 1; i < hole.size(); ++i)
        if (pts.X(hole[i]) > pts.X(hole[m]) ||
            (pts.X(hole[i]) == pts.X(hole[m]) && pts.Y(hole[i]) > pts.Y(hole[m])))
            m = i;
    const int mp = hole[m];
    std::vector<std::size_t> order(outline.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    auto dist2 = [&](int p) {
        const double dx = pts.X(p) - pts.X(mp), dy = pts.Y(p) - pts.Y(mp);
        return dx * dx + dy * dy;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return dist2(outline[a]) < dist2(outline[b]); });
    for (std::size_t j : order) {
        const int p = outline[j];
        if (!pts.Same(p, mp)) {
            if (!Stl_Cap_In_Corner(pts, outline, j, mp)) continue;
            if (!Stl_Cap_Clear(pts, outline, mp, p) || !Stl_Cap_Clear(pts, hole, mp, p)) continue;
            if (std::any_of(later.begin(), later.end(),
                            [&](const std::vector<int>* h) { return !Stl_Cap_Clear(pts, *h, mp, p); }))
                continue;
        }
        std::vector<int> joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        for (std::size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
        joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(j), outline.end());
        outline = std::move(joined);
        return true;
    }
    return false;
}

// Whether p lies left of the line from a to b or on it, a point off it by rounding counted as on it.
bool Stl_Cap_Left_Or_On(const Stl_Cap_Points& pts, int a, int b, int p) {
    const double cross = pts.Cross(a, b, p);
    if (cross >= 0) return true;
    const double ab = std::fabs(pts.X(b) - pts.X(a)) + std::fabs(pts.Y(b) - pts.Y(a));
    const double ap = std::fabs(pts.X(p) - pts.X(a)) + std::fabs(pts.Y(p) - pts.Y(a));
    return cross >= -1e-12 * ab * ap;
}

// Cuts the counter-clockwise ring into triangles, one ear at a time: a corner that turns left and
// holds no other point of the ring in its triangle, sides included (a point in a row on the new side
// would leave a corner of the faces in the middle of a cap side), nor a side of the ring that leaves
// one of its corners into it (where the ring passes a corner twice: a bridge, a hole touching its
// outline). What is left once the ring has no area (points in a row, back and forth) is closed by a
// fan of flat triangles.
bool Stl_Cap_Ears(const Stl_Cap_Points& pts, const std::vector<int>& ring, std::vector<int>& triangles) {
    const int n = static_cast<int>(ring.size());
    if (n < 3) return n == 0;
    std::vector<int> prev(n), next(n);
    for (int i = 0; i < n; ++i) prev[i] = (i + n - 1) % n, next[i] = (i + 1) % n;
    // Whether r lies strictly inside the triangle's angle at q, between the sides towards u and w.
    auto into_corner = [&](int q, int u, int w, int r) {
        return pts.Cross(q, u, r) > 0 && pts.Cross(q, w, r) < 0;
    };
    auto holds_none = [&](int i) {
        const int a = ring[prev[i]], b = ring[i], c = ring[next[i]];
        const double margin = 1e-9 * (std::fabs(pts.X(a)) + std::fabs(pts.Y(a)) + std::fabs(pts.X(b)) +
                                      std::fabs(pts.Y(b)) + std::fabs(pts.X(c)) + std::fabs(pts.Y(c)));
        const double x0 = std::min({pts.X(a), pts.X(b), pts.X(c)}) - margin;
        const double x1 = std::max({pts.X(a), pts.X(b), pts.X(c)}) + margin;
        const double y0 = std::min({pts.Y(a), pts.Y(b), pts.Y(c)}) - margin;
        const double y1 = std::max({pts.Y(a), pts.Y(b), pts.Y(c)}) + margin;
        for (int k = next[next[i]]; k != prev[i]; k = next[k]) {
            const int p = ring[k];
            if (pts.X(p) < x0 || pts.X(p) > x1 || pts.Y(p) < y0 || pts.Y(p) > y1) continue;
            const int corner = pts.Same(p, a) ? 0 : pts.Same(p, b) ? 1 : pts.Same(p, c) ? 2 : -1;
            if (corner < 0) {
                if (Stl_Cap_Left_Or_On(pts, a, b, p) && Stl_Cap_Left_Or_On(pts, b, c, p) &&
                    Stl_Cap_Left_Or_On(pts, c, a, p))
                    return false;
                continue;
            }
            const int q[3][3] = {{a, b, c}, {b, c, a}, {c, a, b}};
            for (int r : {ring[prev[k]], ring[next[k]]})
                if (into_corner(q[corner][0], q[corner][1], q[corner][2], r)) return false;
        }
        return true;
    };
    double reach = 0;
    for (int p : ring)
        reach = std::max({reach, std::fabs(pts.X(p) - pts.X(ring[0])), std::fabs(pts.Y(p) - pts.Y(ring[0]))});
    const double flat = 1e-10 * reach * reach;
    double area = Stl_Cap_Area(pts, ring);
    int left = n, at = 0;
    while (left > 3 && area > flat) {
        bool cut = false;
        for (int tries = 0; tries < left; ++tries, at = next[at]) {
            const int a = ring[prev[at]], b = ring[at], c = ring[next[at]];
            if (pts.Cross(a, b, c) <= 0 || !holds_none(at)) continue;
            triangles.insert(triangles.end(), {a, b, c});
            area -= pts.Cross(a, b, c) / 2;
            next[prev[at]] = next[at];
            prev[next[at]] = prev[at];
            at = next[at];
            --left;
            cut = true;
            break;
        }
        if (!cut) break;
    }
    std::vector<int> rest;
    for (int k = 0, i = at; k < left; ++k, i = next[i]) rest.push_back(ring[i]);
    const double rest_area = Stl_Cap_Area(pts, rest);
    if (left > 3 && std::fabs(rest_area) > flat) return false;
    if (left == 3 && rest_area < -flat) return false;
    for (std::size_t k = 1; k + 1 < rest.size(); ++k)
        triangles.insert(triangles.end(), {rest[0], rest[k], rest[k + 1]});
    return true;
}

} // namespace

bool STL_Cut_Cap(const std::vector<double>& xy, const std::vector<std::vector<int>>& loops,
                 std::vector<int>& triangles) {
    const Stl_Cap_Points pts{xy};
    std::vector<std::size_t> outlines, holes;
    std::vector<double> areas(loops.size());
    for (std::size_t i = 0; i < loops.size(); ++i) {
        areas[i] = Stl_Cap_Area(pts, loops[i]);
        if (!(areas[i] != 0)) return false;
        (areas[i] > 0 ? outlines : holes).push_back(i);
    }
    // Each hole goes to the smallest outline around it.
    std::vector<std::vector<std::size_t>> holes_of(loops.size());
    for (std::size_t h : holes) {
        std::size_t best = loops.size();
        for (std::size_t o : outlines) {
            int where = -1;
            for (int p : loops[h]) {
                where = Stl_Cap_Where(pts, loops[o], p);
                if (where >= 0) break;
            }
            if (where == 1 && (best == loops.size() || areas[o] < areas[best])) best = o;
        }
        if (best == loops.size()) return false;
        holes_of[best].push_back(h);
    }
    for (std::size_t o : outlines) {
        std::vector<std::size_t>& own = holes_of[o];
        auto max_x = [&](std::size_t h) {
            double x = -HUGE_VAL;
            for (int p : loops[h]) x = std::max(x, pts.X(p));
            return x;
        };
        std::sort(own.begin(), own.end(), [&](std::size_t a, std::size_t b) { return max_x(a) > max_x(b); });
        std::vector<int> ring = loops[o];
        for (std::size_t k = 0; k < own.size(); ++k) {
            std::vector<const std::vector<int>*> later;
            for (std::size_t l = k + 1; l < own.size(); ++l) later.push_back(&loops[own[l]]);
            if (!Stl_Cap_Bridge(pts, ring, loops[own[k]], later)) return false;
        }
        if (!Stl_Cap_Ears(pts, ring, triangles)) return false;
    }
    return true;
}
