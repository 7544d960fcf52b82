#include "post/post_tracking.h"

#include "base/closest_point.h"
#include "base/predicate_2d.h"
#include "base/quad_points.h"
#include "base/real_index.h"
#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/post_view/post_view_texts.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "post/q2dsrf_driver.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_records.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double TRACKING_LOST_X = 999999.0;
constexpr std::int32_t TRACKING_WORD_MAX = 32767;
// A point farther than this from every segment of listed cells is not moved onto the net.
constexpr double TRACKING_SEGMENT_REACH = 1e10;
constexpr double TRACKING_FAR = std::numeric_limits<double>::max();
constexpr std::int64_t TRACKING_BUCKETS_MAX = 4096; // buckets along each side of the grid

bool Tracking_Absent(const double* p) { return p[0] > TRACKING_LOST_X || p[0] < -TRACKING_LOST_X; }

// The flow net as the pass reads it: counts checked against the lists they index.
struct Tracking_Net {
    const double* XYZ = nullptr; // point k at XYZ[3 (k - 1)]
    std::int64_t nNode = 0;
    bool Listed = false; // listed cells and segments, else a lattice
    std::int64_t nI = 0, nJ = 0;
    std::int64_t nQuad = 0, nSeg = 0;
    const std::int32_t* Quad = nullptr;
    const std::int32_t* Seg = nullptr;

    explicit Tracking_Net(const PST_Flow_2D& f) {
        nNode = std::min<std::int64_t>(f.Setting[GRID_NXYZ], f.Point.Count() / 3);
        if (nNode < 1) nNode = 0;
        XYZ = nNode > 0 ? f.Point.Data() : nullptr;
        const std::int64_t cells = f.Setting[GRID_NCELL], segs = f.Setting[GRID_NSEG];
        // The form of the net decides: in the listed form nI and nJ name points, not intervals.
        Listed = cells != 0 || segs != 0;
        if (Listed) {
            nQuad = std::clamp<std::int64_t>(cells, 0, f.List1.Count() / 4);
            nSeg = std::clamp<std::int64_t>(segs, 0, f.List2.Count() / 2);
            Quad = nQuad > 0 ? f.List1.Data() : nullptr;
            Seg = nSeg > 0 ? f.List2.Data() : nullptr;
        } else {
            nI = std::max<std::int64_t>(0, f.Setting[GRID_NI]);
            nJ = std::max<std::int64_t>(0, f.Setting[GRID_NJ]);
        }
    }
    const double* Node(std::int64_t k) const { return XYZ + 3 * (k - 1); }
    // Cells in search order, from 1: lattice cell (U, V) is (V - 1) nI + U - 1.
    std::int64_t Cells() const { return Listed ? nQuad : nI * nJ; }
    // The corners of cell c; false when one lies outside the net's points.
    bool Corners(std::int64_t c, std::int64_t n[4]) const {
        if (Listed) {
            for (int k = 0; k < 4; ++k) n[k] = Quad[4 * (c - 1) + k];
        } else {
            const std::int64_t U = (c - 1) % nI + 2, V = (c - 1) / nI + 1;
            n[0] = (V - 1) * (nI + 1) + U - 1, n[1] = n[0] + 1, n[2] = V * (nI + 1) + U, n[3] = n[2] - 1;
        }
        for (int k = 0; k < 4; ++k)
            if (n[k] < 1 || n[k] > nNode) return false;
        return true;
    }
    // The cell word of cell c; false when a half cannot hold its number.
    bool Word(std::int64_t c, std::int32_t& word) const {
        std::int64_t low = c, high = c;
        if (!Listed) low = (c - 1) % nI + 2, high = (c - 1) / nI + 1;
        if (low > TRACKING_WORD_MAX || high > TRACKING_WORD_MAX) return false;
        word = Model_Word(static_cast<std::int16_t>(low), static_cast<std::int16_t>(high));
        return true;
    }
    // The cell of a cell word, 0 when the net has no such cell.
    std::int64_t Cell_Of(std::int32_t word) const {
        const std::int64_t low = Model_Word_Low(word), high = Model_Word_High(word);
        if (Listed) return low >= 1 && low <= nQuad ? low : 0;
        if (low < 2 || low > nI + 1 || high < 1 || high > nJ) return 0;
        return (high - 1) * nI + low - 1;
    }
};

// Where a cell puts a point.
struct Tracking_Hit {
    std::int64_t Cell = 0;
    double U = 0, V = 0;
    double X[3] = {};
};

// The corner positions of cell c; false when the cell cannot be searched (corners outside the net,
// or all four absent in the step).
bool Tracking_Cell_Corners(const Tracking_Net& net, std::int64_t c, const double* p[4]) {
    std::int64_t n[4];
    if (!net.Corners(c, n)) return false;
    int absent = 0;
    for (int k = 0; k < 4; ++k) {
        p[k] = net.Node(n[k]);
        absent += Tracking_Absent(p[k]) ? 1 : 0;
    }
    return absent < 4;
}

// Whether X lies on a side of the polygon of the cell's corners p within rounding (EPS_R8 of the
// size of the coordinates). A point moved onto the net lies on a cell's side only up to the rounding
// of its coordinates, so the exact polygon test finds it just outside about as often as just inside.
bool Tracking_On_Outline(const double* const p[4], const double X[2]) {
    double size = std::max(std::abs(X[0]), std::abs(X[1]));
    for (int k = 0; k < 4; ++k)
        if (!Tracking_Absent(p[k])) size = std::max({size, std::abs(p[k][0]), std::abs(p[k][1])});
    const double reach = EPS_R8 * size;
    for (int k = 0; k < 4; ++k) {
        const double a[2] = {p[k][0], p[k][1]}, b[2] = {p[(k + 1) % 4][0], p[(k + 1) % 4][1]};
        double q[2], t = 0, d2 = 0;
        Closest_Point_Segment(2, X, a, b, q, t, d2);
        if (std::hypot(X[0] - q[0], X[1] - q[1]) <= reach) return true;
    }
    return false;
}

// The cell test: cell c contains X when not all its corners are absent, X is not outside the
// polygon of its corners (a point on a side within rounding counts as on it) and the inverse
// bilinear map has a solution; the first solution is taken.
bool Tracking_Cell_Test(const Tracking_Net& net, std::int64_t c, const double X[2], Tracking_Hit& hit) {
    const double* p[4];
    if (!Tracking_Cell_Corners(net, c, p)) return false;
    const double poly[8] = {p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], p[3][0], p[3][1]};
    int where = 0;
    Point2D_In_Polygon(X, poly, 4, where);
    if (where == 2 && !Tracking_On_Outline(p, X)) return false;
    double u = 0, v = 0, u2 = 0, v2 = 0;
    int count = 0;
    Quad_Local_Coords(poly[0], poly[1], poly[2], poly[3], poly[4], poly[5], poly[6], poly[7], X[0], X[1], u,
                      v, u2, v2, count);
    if (count == 0) return false;
    hit.Cell = c, hit.U = u, hit.V = v;
    Quad_Bilinear_Point(p[0], p[1], p[2], p[3], u, v, hit.X);
    return true;
}

// Squared distance of X to cell c by its triangles (1, 2, 3) and (1, 3, 4), the second winning ties,
// with the closest point; false for a cell that cannot be searched.
bool Tracking_Cell_Distance(const Tracking_Net& net, std::int64_t c, const double X[2], double& d,
                            double q[2]) {
    const double* p[4];
    if (!Tracking_Cell_Corners(net, c, p)) return false;
    const double a[2] = {p[0][0], p[0][1]}, b[2] = {p[1][0], p[1][1]}, e[2] = {p[2][0], p[2][1]},
                 f[2] = {p[3][0], p[3][1]};
    double q1[2], q2[2], s, t, d1, d2;
    Closest_Point_Triangle(2, X, a, b, e, q1, s, t, d1);
    Closest_Point_Triangle(2, X, a, e, f, q2, s, t, d2);
    const double* w = d2 > d1 ? q1 : q2;
    q[0] = w[0], q[1] = w[1];
    d = std::hypot(X[0] - q[0], X[1] - q[1]);
    return true;
}

bool Tracking_Segment_Distance(const Tracking_Net& net, std::int64_t s, const double X[2], double& d,
                               double q[2]) {
    const std::int64_t i = net.Seg[2 * (s - 1)], j = net.Seg[2 * (s - 1) + 1];
    if (i < 1 || i > net.nNode || j < 1 || j > net.nNode) return false;
    const double *a = net.Node(i), *b = net.Node(j);
    if (Tracking_Absent(a) && Tracking_Absent(b)) return false;
    const double a2[2] = {a[0], a[1]}, b2[2] = {b[0], b[1]};
    double t = 0, d2 = 0;
    Closest_Point_Segment(2, X, a2, b2, q, t, d2);
    d = std::hypot(X[0] - q[0], X[1] - q[1]);
    return true;
}

// A bucket grid over the boxes of numbered items (cells or segments): each item is listed, in
// ascending order, in every bucket its box overlaps; items with an absent point (whose box reaches
// the absence mark) are kept apart and considered for every query.
struct Tracking_Buckets {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, DX = 1, DY = 1; // the boxes' extent and the bucket size
    std::int64_t NX = 0, NY = 0;
    std::vector<std::int64_t> Start; // NX NY + 1 offsets into Items
    std::vector<std::int64_t> Items;
    std::vector<std::int64_t> Wide;
    std::vector<std::int64_t> Stamp; // per item: the last query that met it
    std::int64_t Query = 0;

    std::int64_t Column(double x) const { return Real_Floor_Index((x - X0) / DX, 0, NX - 1); }
    std::int64_t Row(double y) const { return Real_Floor_Index((y - Y0) / DY, 0, NY - 1); }
    bool Covers(const double X[2]) const {
        return NX > 0 && X[0] >= X0 && X[0] <= X1 && X[1] >= Y0 && X[1] <= Y1;
    }

    // box(k, b) fills b = (xmin, xmax, ymin, ymax) of item k and answers 0 (no item), 1 (an item
    // with a box) or 2 (an item with an absent point).
    template <class Box> void Build(std::int64_t n, Box box) {
        std::vector<double> boxes(4 * static_cast<std::size_t>(n));
        std::vector<char> kind(static_cast<std::size_t>(n));
        double lo[2] = {TRACKING_FAR, TRACKING_FAR}, hi[2] = {-TRACKING_FAR, -TRACKING_FAR};
        std::int64_t boxed = 0;
        for (std::int64_t k = 1; k <= n; ++k) {
            double* b = &boxes[4 * (k - 1)];
            kind[k - 1] = static_cast<char>(box(k, b));
            if (kind[k - 1] == 2) Wide.push_back(k);
            if (kind[k - 1] != 1) continue;
            ++boxed;
            lo[0] = std::min(lo[0], b[0]), hi[0] = std::max(hi[0], b[1]);
            lo[1] = std::min(lo[1], b[2]), hi[1] = std::max(hi[1], b[3]);
        }
        Stamp.assign(static_cast<std::size_t>(n) + 1, 0);
        if (boxed == 0) return;
        // About one item per bucket, the buckets as square as the boxes' extent allows; a net without
        // height or width (its points on one line) gets a row or a column of buckets.
        const double w = std::max(hi[0] - lo[0], 0.0), h = std::max(hi[1] - lo[1], 0.0);
        const double side = std::sqrt(std::max(w * h, 1e-300) / static_cast<double>(boxed));
        NX = Real_Floor_Index(w / std::max(side, 1e-300), 0, TRACKING_BUCKETS_MAX - 1) + 1;
        NY = Real_Floor_Index(h / std::max(side, 1e-300), 0, TRACKING_BUCKETS_MAX - 1) + 1;
        while (NX * NY > 4 * boxed + 16) {
            std::int64_t& longer = NX > NY ? NX : NY;
            longer = std::max<std::int64_t>(1, longer / 2);
        }
        X0 = lo[0], Y0 = lo[1], X1 = hi[0], Y1 = hi[1];
        DX = w > 0 ? w / static_cast<double>(NX) : 1.0;
        DY = h > 0 ? h / static_cast<double>(NY) : 1.0;
        Start.assign(static_cast<std::size_t>(NX * NY + 1), 0);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::int64_t> fill;
            if (pass == 1) {
                for (std::size_t i = 1; i < Start.size(); ++i) Start[i] += Start[i - 1];
                Items.resize(static_cast<std::size_t>(Start.back()));
                fill.assign(Start.begin(), Start.end() - 1);
            }
            for (std::int64_t k = 1; k <= n; ++k) {
                if (kind[k - 1] != 1) continue;
                const double* b = &boxes[4 * (k - 1)];
                const std::int64_t i0 = Column(b[0]), i1 = Column(b[1]), j0 = Row(b[2]), j1 = Row(b[3]);
                for (std::int64_t j = j0; j <= j1; ++j)
                    for (std::int64_t i = i0; i <= i1; ++i) {
                        const std::size_t at = static_cast<std::size_t>(j * NX + i);
                        if (pass == 0)
                            ++Start[at + 1];
                        else
                            Items[static_cast<std::size_t>(fill[at]++)] = k;
                    }
            }
        }
    }

    // Calls take(k) for the items that may contain X, in ascending order, until it answers true.
    template <class Take> void Containing(const double X[2], Take take) const {
        const std::int64_t *a = nullptr, *ae = nullptr;
        if (Covers(X)) {
            const std::size_t at = static_cast<std::size_t>(Row(X[1]) * NX + Column(X[0]));
            a = Items.data() + Start[at], ae = Items.data() + Start[at + 1];
        }
        auto w = Wide.begin();
        while (a != ae || w != Wide.end()) {
            const bool from_bucket = w == Wide.end() || (a != ae && *a < *w);
            const std::int64_t k = from_bucket ? *a++ : *w++;
            if (take(k)) return;
        }
    }

    // Calls dist(k) once for every item that could lie within `reach()` of X, nearest buckets first:
    // rings of buckets around X's bucket until the ring lies farther than reach().
    template <class Dist, class Reach> void Around(const double X[2], Dist dist, Reach reach) {
        ++Query;
        for (std::int64_t k : Wide) dist(k);
        if (NX == 0) return;
        const std::int64_t ci = Column(X[0]), cj = Row(X[1]);
        for (std::int64_t r = 0;; ++r) {
            const std::int64_t i0 = ci - r, i1 = ci + r, j0 = cj - r, j1 = cj + r;
            auto visit = [&](std::int64_t i, std::int64_t j) {
                const std::size_t at = static_cast<std::size_t>(j * NX + i);
                for (std::int64_t s = Start[at]; s < Start[at + 1]; ++s) {
                    const std::int64_t k = Items[static_cast<std::size_t>(s)];
                    if (Stamp[static_cast<std::size_t>(k)] == Query) continue;
                    Stamp[static_cast<std::size_t>(k)] = Query;
                    dist(k);
                }
            };
            for (std::int64_t j = std::max<std::int64_t>(j0, 0); j <= std::min(j1, NY - 1); ++j) {
                if (j == j0 || j == j1) {
                    for (std::int64_t i = std::max<std::int64_t>(i0, 0); i <= std::min(i1, NX - 1); ++i)
                        visit(i, j);
                } else {
                    if (i0 >= 0) visit(i0, j);
                    if (i1 <= NX - 1 && i1 != i0) visit(i1, j);
                }
            }
            // The nearest a bucket outside this ring can be: the nearest side with buckets beyond.
            double bound = TRACKING_FAR;
            if (i0 > 0) bound = std::min(bound, X[0] - (X0 + static_cast<double>(i0) * DX));
            if (i1 < NX - 1) bound = std::min(bound, X0 + static_cast<double>(i1 + 1) * DX - X[0]);
            if (j0 > 0) bound = std::min(bound, X[1] - (Y0 + static_cast<double>(j0) * DY));
            if (j1 < NY - 1) bound = std::min(bound, Y0 + static_cast<double>(j1 + 1) * DY - X[1]);
            if (bound == TRACKING_FAR) return; // every bucket seen
            // A margin for the rounding of the bucket sides.
            if (bound > reach() + 1e-9 * (DX + DY)) return;
        }
    }
};

// The box of cell c (kinds of Tracking_Buckets::Build).
int Tracking_Cell_Box(const Tracking_Net& net, std::int64_t c, double b[4]) {
    std::int64_t n[4];
    if (!net.Corners(c, n)) return 0;
    std::int32_t word = 0;
    if (!net.Word(c, word)) return 0;
    int absent = 0;
    b[0] = b[2] = TRACKING_FAR, b[1] = b[3] = -TRACKING_FAR;
    for (int k = 0; k < 4; ++k) {
        const double* p = net.Node(n[k]);
        if (Tracking_Absent(p) || !std::isfinite(p[0]) || !std::isfinite(p[1])) ++absent;
        b[0] = std::min(b[0], p[0]), b[1] = std::max(b[1], p[0]);
        b[2] = std::min(b[2], p[1]), b[3] = std::max(b[3], p[1]);
    }
    if (absent == 4) return 0;
    if (absent > 0) return 2;
    // Widened by the reach of Tracking_On_Outline, so that a point the cell test takes on a side
    // just outside the cell finds the cell in its bucket.
    const double reach = EPS_R8 * std::max({std::abs(b[0]), std::abs(b[1]), std::abs(b[2]), std::abs(b[3])});
    b[0] -= reach, b[1] += reach, b[2] -= reach, b[3] += reach;
    return 1;
}

int Tracking_Segment_Box(const Tracking_Net& net, std::int64_t s, double b[4]) {
    const std::int64_t i = net.Seg[2 * (s - 1)], j = net.Seg[2 * (s - 1) + 1];
    if (i < 1 || i > net.nNode || j < 1 || j > net.nNode) return 0;
    const double *p = net.Node(i), *q = net.Node(j);
    const bool ap = Tracking_Absent(p), aq = Tracking_Absent(q);
    if (ap && aq) return 0;
    b[0] = std::min(p[0], q[0]), b[1] = std::max(p[0], q[0]);
    b[2] = std::min(p[1], q[1]), b[3] = std::max(p[1], q[1]);
    const bool finite = std::isfinite(b[0] + b[1] + b[2] + b[3]);
    return ap || aq || !finite ? 2 : 1;
}

// The searches of one pass, through the bucket grids or over every item.
class Tracking_Searcher {
public:
    Tracking_Searcher(const Tracking_Net& net, Tracking_Search search)
        : net_(net), every_(search == Tracking_Search::Every_Cell) {
        if (every_) return;
        cells_.Build(net.Cells(), [&](std::int64_t c, double* b) { return Tracking_Cell_Box(net, c, b); });
        if (net.Listed && net.nSeg > 0)
            segs_.Build(net.nSeg, [&](std::int64_t s, double* b) { return Tracking_Segment_Box(net, s, b); });
    }

    // The first cell in order that contains X.
    bool First(const double X[2], Tracking_Hit& hit) {
        std::int32_t word = 0;
        if (every_) {
            for (std::int64_t c = 1; c <= net_.Cells(); ++c)
                if (net_.Word(c, word) && Tracking_Cell_Test(net_, c, X, hit)) return true;
            return false;
        }
        bool found = false;
        cells_.Containing(X, [&](std::int64_t c) { return found = Tracking_Cell_Test(net_, c, X, hit); });
        return found;
    }

    // The nearest lattice cell to X: the first cell in order closer than the tolerance, else the
    // nearest, a later cell winning ties; q its closest point.
    bool Nearest_Cell(const double X[2], std::int64_t& cell, double q[2]) {
        std::int64_t zero = 0, best = 0;
        double best_d = TRACKING_FAR, zq[2] = {}, bq[2] = {};
        auto dist = [&](std::int64_t c) {
            std::int32_t word = 0;
            double d = 0, p[2];
            if (!net_.Word(c, word) || !Tracking_Cell_Distance(net_, c, X, d, p)) return;
            if (d < EPS_R8 && (zero == 0 || c < zero)) zero = c, zq[0] = p[0], zq[1] = p[1];
            if (d < best_d || (d == best_d && c > best)) best = c, best_d = d, bq[0] = p[0], bq[1] = p[1];
        };
        if (every_) {
            for (std::int64_t c = 1; c <= net_.Cells() && zero == 0; ++c) dist(c);
        } else {
            cells_.Around(X, dist, [&] { return std::max(best_d, EPS_R8); });
        }
        if (zero != 0) best = zero, bq[0] = zq[0], bq[1] = zq[1];
        if (best == 0) return false;
        cell = best, q[0] = bq[0], q[1] = bq[1];
        return true;
    }

    // The nearest point of the segments of listed cells, a later segment winning ties.
    bool Nearest_Segment(const double X[2], double& d, double q[2]) {
        std::int64_t best = 0;
        double best_d = TRACKING_FAR, bq[2] = {};
        auto dist = [&](std::int64_t s) {
            double e = 0, p[2];
            if (!Tracking_Segment_Distance(net_, s, X, e, p)) return;
            if (e < best_d || (e == best_d && s > best)) best = s, best_d = e, bq[0] = p[0], bq[1] = p[1];
        };
        if (every_) {
            for (std::int64_t s = 1; s <= net_.nSeg; ++s) dist(s);
        } else {
            segs_.Around(X, dist, [&] { return best_d; });
        }
        if (best == 0) return false;
        d = best_d, q[0] = bq[0], q[1] = bq[1];
        return true;
    }

private:
    const Tracking_Net& net_;
    bool every_;
    Tracking_Buckets cells_, segs_;
};

// Locates one point at X: the first search, then the move onto the net.
bool Tracking_Locate_One(const Tracking_Net& net, Tracking_Searcher& searcher, double X[2],
                         Tracking_Hit& hit) {
    if (net.Listed) {
        if (searcher.First(X, hit)) return true;
        double d = 0, q[2];
        if (!searcher.Nearest_Segment(X, d, q) || d > TRACKING_SEGMENT_REACH) return false;
        X[0] = q[0], X[1] = q[1];
        return searcher.First(X, hit);
    }
    // A point that the first search locates is its own nearest cell at distance 0.
    if (searcher.First(X, hit)) return true;
    std::int64_t cell = 0;
    double q[2];
    if (!searcher.Nearest_Cell(X, cell, q)) return false;
    X[0] = q[0], X[1] = q[1];
    return Tracking_Cell_Test(net, cell, X, hit);
}

// Keeps the points with both halves of their cell word set, in order, in all five lists.
std::int32_t Tracking_Compact(PST_Track& track, std::int32_t n) {
    std::int32_t kept = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t word = track.Location(i);
        if (Model_Word_Low(word) == 0 || Model_Word_High(word) == 0) continue;
        ++kept;
        if (kept == i) continue;
        track.Location(kept) = word;
        for (int k = 0; k < 2; ++k) track.Point_Real(2 * kept - 1 + k) = track.Point_Real(2 * i - 1 + k);
        for (int k = 0; k < 3; ++k) track.Point(3 * kept - 2 + k) = track.Point(3 * i - 2 + k);
        if (track.Point_Word.Count() >= i) track.Point_Word(kept) = track.Point_Word(i);
        if (track.Value.Count() >= i) track.Value(kept) = track.Value(i);
    }
    Array_Resize_I4(track.Location, kept);
    Array_Resize_R8(track.Point_Real, 2 * kept);
    Array_Resize_R8(track.Point, 3 * kept);
    Array_Resize_I4(track.Point_Word, kept);
    Array_Resize_R8(track.Value, kept);
    track.nPoint = kept;
    return n - kept;
}

// English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean; a Chinese or Japanese text
// of a message left empty comes from the post view's table.
struct Tracking_Text_Row {
    Tracking_Text_Id Id;
    const char* Text[5];
};

constexpr Tracking_Text_Row TRACKING_TEXTS[] = {
    {TRACKING_TEXT_CAPTION, {"Define Tracking Points", nullptr, nullptr, nullptr, "트랙킹 점 설정"}},
    {TRACKING_TEXT_PICK_GROUP, {"Pick in Post Window", nullptr, nullptr, nullptr, "포스트 윈도우에서 선택"}},
    {TRACKING_TEXT_SHOW_GROUP, {"Show", nullptr, nullptr, nullptr, "보기"}},
    {TRACKING_TEXT_TYPE_GROUP, {"Type", nullptr, nullptr, nullptr, "타입"}},
    {TRACKING_TEXT_ADD, {"&Add", nullptr, nullptr, nullptr, "추가"}},
    {TRACKING_TEXT_MOVING, {"&Moving", nullptr, nullptr, nullptr, "이동"}},
    {TRACKING_TEXT_FIXED, {"&Fixed", nullptr, nullptr, nullptr, "고정"}},
    {TRACKING_TEXT_LINES, {"&Lines", nullptr, nullptr, nullptr, "선"}},
    {TRACKING_TEXT_GRAPH, {"&Graph", nullptr, nullptr, nullptr, "그래프"}},
    {TRACKING_TEXT_TRACKING, {"&Tracking", nullptr, nullptr, nullptr, "추적(&T)"}},
    {TRACKING_TEXT_CLOSE, {"&Close", nullptr, nullptr, nullptr, "닫기(&C)"}},
    {TRACKING_TEXT_ADVANCED, {"&Advanced >>", nullptr, nullptr, nullptr, "고급(&A) >>"}},
    {TRACKING_TEXT_RESET, {"&Reset", nullptr, nullptr, nullptr, "초기화(&R)"}},
    {TRACKING_TEXT_CLOSE_CHECK,
     {"Some points were added after last tracking...\r\r\nIf you want to continue, press [YES].", nullptr,
      nullptr, nullptr, "마지막 추적 후에 점이 추가되었습니다...\r\r\n계속하려면 [예]를 누르십시오."}},
    {TRACKING_TEXT_REMOVED,
     {"%1 point(s) could not be attached to the flow lines of this step and were removed.", nullptr, nullptr,
      nullptr, "%1개의 점을 이 스텝의 유동선에 붙일 수 없어 삭제했습니다."}},
    {TRACKING_TEXT_PROGRESS, {"Point Tracking...", nullptr, nullptr, nullptr, "점 추적..."}},
    {TRACKING_TEXT_2D_ONLY,
     {"Tracking follows the points through the steps of a 2-D forming result; on this result the picked "
      "points are marked where they were picked.",
      "跟踪在二维成形结果中逐步跟随这些点；在此结果中，选取的点标记在选取的位置。",
      "追蹤在二維成形結果中逐步跟隨這些點；在此結果中，選取的點標記在選取的位置。",
      "追跡は2次元成形結果で点をステップごとに追います。この結果では、選んだ点を選んだ位置に表示します。",
      "추적은 2차원 성형 결과에서 점을 스텝마다 따라갑니다. 이 결과에서는 선택한 점을 선택한 위치에 "
      "표시합니다."}},
};

static_assert(std::size(TRACKING_TEXTS) == TRACKING_TEXT_COUNT && Text_Rows_In_Order(TRACKING_TEXTS),
              "one row per text, in the order of the ids");

// Releases every point and redraws: what the Tracking command does where it cannot track.
Tracking_Run_Result Tracking_Discard() {
    PST_Free_Tracking(PST.Track);
    Pst_Update('U');
    return Tracking_Run_Result::Discarded;
}

} // namespace

std::int32_t Tracking_Locate_Points(const PST_Flow_2D& flow, PST_Track& track, Tracking_Search search) {
    const std::int32_t n = std::clamp<std::int32_t>(track.nPoint, 0, track.Point.Count() / 3);
    const Tracking_Net net(flow);
    if (n < 1 || net.nNode < 1) return 0;
    Array_Resize_I4(track.Location, n);
    Array_Resize_R8(track.Point_Real, 2 * n);
    Set_Progress(999, Tracking_Text(TRACKING_TEXT_PROGRESS));
    Tracking_Searcher searcher(net, search);
    Progress_Steps progress;
    for (std::int32_t i = 1; i <= n; ++i) {
        double X[2] = {track.Point(3 * i - 2), track.Point(3 * i - 1)};
        track.Location(i) = 0;
        progress.Show(static_cast<long long>(i) * 100 / n);
        Tracking_Hit hit;
        if (!std::isfinite(X[0]) || !std::isfinite(X[1]) || !Tracking_Locate_One(net, searcher, X, hit))
            continue;
        std::int32_t word = 0;
        net.Word(hit.Cell, word);
        track.Location(i) = word;
        track.Point_Real(2 * i - 1) = hit.U, track.Point_Real(2 * i) = hit.V;
        for (int k = 0; k < 3; ++k) track.Point(3 * i - 2 + k) = hit.X[k];
    }
    const std::int32_t removed = Tracking_Compact(track, n);
    Set_Progress(-999);
    return removed;
}

void Tracking_Move_Points(const PST_Flow_2D& flow, PST_Track& track) {
    const Tracking_Net net(flow);
    const std::int32_t n = std::clamp<std::int32_t>(track.nPoint, 0, track.Point.Count() / 3);
    if (n < 1 || net.nNode < 1) return;
    for (std::int32_t i = 1; i <= n; ++i) {
        track.Point(3 * i - 2) = TRACKING_UNPLACED_X;
        if (track.Location.Count() < i || track.Point_Real.Count() < 2 * i) continue;
        const std::int64_t c = net.Cell_Of(track.Location(i));
        std::int64_t corner[4];
        if (c == 0 || !net.Corners(c, corner)) continue;
        const double* p[4];
        int absent = 0;
        for (int k = 0; k < 4; ++k) {
            p[k] = net.Node(corner[k]);
            absent += Tracking_Absent(p[k]) ? 1 : 0;
        }
        if (absent == 4) continue;
        Quad_Bilinear_Point(p[0], p[1], p[2], p[3], track.Point_Real(2 * i - 1), track.Point_Real(2 * i),
                            &track.Point(3 * i - 2));
    }
}

bool Tracking_Has_Unlocated_Points(const PST_Track& track) {
    for (std::int32_t i = 1; i <= track.nPoint; ++i)
        if (i > track.Location.Count() || Model_Word_Low(track.Location(i)) == 0) return true;
    return false;
}

Tracking_Run_Result Tracking_Run(std::int32_t& removed) {
    removed = 0;
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    if (kind == -2 || kind == -3) return Tracking_Discard();
    const std::string path(PST.File.View());
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return Tracking_Discard();
    const std::int32_t step = PST.Step.Current;
    if (step < 1 || step > PST.Step.nStep || step > PST.Step.Step_Number.Count())
        return Tracking_Run_Result::Nothing;
    auto unit = std::make_unique<Q2DSRF_Unit>();
    int open_error = 0;
    // Open answers 1 when the file is open.
    if (Q2DSRF_Open(path, *unit, open_error) != 1) return Tracking_Discard();
    if (kind != 2) {
        Q2DSRF_Close(*unit);
        return Tracking_Run_Result::Nothing;
    }
    // The directory first: the step look-up finds the shown step's tables through it.
    std::int32_t answer = 0;
    Q2DSRF_Check_Capacity(*unit, answer);
    if (answer == 0)
        Q2DSRF_Read_Step_Directory(*unit, Q2DSRF_Place_Step_Number(*unit, step), answer);
    else
        answer = 0;
    if (answer == 1) Q2DSRF_Read_Flow_Lines(*unit, 0, 0);
    Q2DSRF_Close(*unit);
    removed = Tracking_Locate_Points(PST.Flow2D, PST.Track);
    if (removed > 0) Hook_Message_Box(Tracking_Text(TRACKING_TEXT_REMOVED, removed), "", MB_ICONINFORMATION);
    return Tracking_Run_Result::Located;
}

bool Tracking_Follows_Steps() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2 || kind == -3;
}

std::string Tracking_Text(Tracking_Text_Id id, std::int32_t count) {
    if (id < 0 || id >= TRACKING_TEXT_COUNT) return {};
    const std::string number = std::to_string(count);
    const char* const(&row)[5] = TRACKING_TEXTS[id].Text;
    // The dialog's own texts read in English but in Korean; its messages in every language.
    if (id < TRACKING_TEXT_CLOSE_CHECK) return English_Or_Korean(row[0], row[4], Language_Index);
    return Text_Fill(Post_View_Text(row, Language_Index), {number});
}
