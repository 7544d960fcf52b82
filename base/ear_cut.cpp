#include "base/ear_cut.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/array_ops.h"
#include "base/planar_predicate.h"
#include "base/vector.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/safe_file.h"

Earcut_Data Earcut;

namespace {

// Ring neighbours with the current ring size.
int Pred(int i) { return i == 1 ? Earcut.Ring.nRing : i - 1; }
int Succ(int i) { return i == Earcut.Ring.nRing ? 1 : i + 1; }

// Working coordinates of the vertex at ring position i.
const double* P(int i) { return Earcut.Pts.XY.At(2 * Earcut.Ring.Vert(i) - 1); }

// Releases the working record when a triangulation leaves, on every path.
struct Earcut_Release {
    ~Earcut_Release() { Earcut_Free(Earcut); }
};

bool Same_Point(const double* p, const double* q) {
    return std::fabs(p[0] - q[0]) <= EPS_R8 && std::fabs(p[1] - q[1]) <= EPS_R8;
}

// Fills the ring with the vertices 1..n in counter-clockwise order, passing over every vertex that
// coincides with the one kept before it (and closing points that repeat vertex 1): a zero-length
// edge defeats every diagonal test at its ends. A clockwise boundary is walked backwards from
// vertex 1. Returns true when it was reversed.
bool Earcut_Build_Ring(int n) {
    Earcut_Ring& ring = Earcut.Ring;
    const Array_R8& xy = Earcut.Pts.XY;
    int m = 0;
    for (int k = 1; k <= n; ++k) {
        if (m > 0 && Same_Point(xy.At(2 * k - 1), xy.At(2 * ring.Vert(m) - 1))) continue;
        ring.Vert(++m) = k;
    }
    while (m > 1 && Same_Point(xy.At(2 * ring.Vert(m) - 1), xy.At(1))) --m;
    ring.nRing = m;
    if (m < 3) return false;

    double area = 0.0;
    for (int i = 2; i < m; ++i) {
        double c = 0.0;
        Cross_2D(P(1), P(i), P(i + 1), c);
        area += c;
    }
    if (area >= 0.0) return false;
    for (int i = 2, j = m; i < j; ++i, --j) std::swap(ring.Vert(i), ring.Vert(j));
    return true;
}

// A number in fixed-point notation with `digits` decimals, right-aligned in `width` characters.
void Ear_Cut_Append_Fixed(std::string& line, double value, int width, int digits) {
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    if (static_cast<int>(text.size()) < width)
        line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    line += text;
}

// Free-format records: each read starts on a new line, takes its values from as many lines as it
// needs (blanks and commas separate) and ignores the rest of its last line.
class Record_Reader {
public:
    explicit Record_Reader(const std::string& text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
            start = end + 1;
        }
    }
    int Line_Count() const { return static_cast<int>(lines_.size()); }
    bool Read(std::size_t count, std::vector<std::string>& values) {
        values.clear();
        while (values.size() < count) {
            if (next_ >= lines_.size()) return false;
            const std::string& line = lines_[next_++];
            std::size_t i = 0;
            while (i < line.size() && values.size() < count) {
                while (i < line.size() && Is_Separator(line[i])) ++i;
                std::size_t j = i;
                while (j < line.size() && !Is_Separator(line[j])) ++j;
                if (j > i) values.push_back(line.substr(i, j - i));
                i = j;
            }
        }
        return true;
    }

private:
    static bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == ','; }
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// The cutting of Earcut_Init_Ears and Earcut_Cut, decision for decision, on a linked ring and with
// the ring edges found through a grid of cells: a diagonal is tested only against the edges listed in
// the cells along it (widened by a margin far above the tolerance of the segment tests), not against
// every edge. Positions of the array ring are followed exactly: the head is position 1, and removing
// the last position moves the cursor to the new last one, as the array shift does.
class Fast_Ring {
public:
    explicit Fast_Ring(int m) : m_(m) {
        std::size_t n = static_cast<std::size_t>(m) + 1;
        vert_.resize(n);
        prev_.resize(n);
        next_.resize(n);
        ear_.assign(n, 0);
        alive_.assign(n, 1);
        short_edge_.assign(n, 0);
        version_.assign(n, 0);
        tested_.assign(n, 0);
        for (int i = 1; i <= m; ++i) {
            vert_[At(i)] = Earcut.Ring.Vert(i);
            prev_[At(i)] = i == 1 ? m : i - 1;
            next_[At(i)] = i == m ? 1 : i + 1;
        }
        Build_Grid();
    }

    void Init_Ears() {
        for (int k = 1; k <= m_; ++k) ear_[At(k)] = Diagonal(prev_[At(k)], next_[At(k)]) ? 1 : 0;
    }

    void Cut(int& status) {
        Array_R8& xy = Earcut.Pts.XY;
        status = 0;
        if (m_ < 3) {
            status = m_;
            return;
        }
        double x1 = xy(1), y1 = xy(2);
        Shift(-x1, -y1);

        int c = Last();
        int miss = 0;
        while (true) {
            if (ear_[At(c)] == 1) {
                int p = prev_[At(c)], q = next_[At(c)];
                int t = ++Earcut.Tri.nTri;
                Array_I4& node = Earcut.Tri.Node;
                node(3 * t - 2) = vert_[At(p)];
                node(3 * t - 1) = vert_[At(c)];
                node(3 * t) = vert_[At(q)];
                if (m_ - 1 < 3) break;
                bool was_last = q == head_;
                Remove(c);
                c = was_last ? p : q;
                ear_[At(prev_[At(c)])] = Diagonal(prev_[At(prev_[At(c)])], c) ? 1 : 0;
                ear_[At(c)] = Diagonal(prev_[At(c)], next_[At(c)]) ? 1 : 0;
                miss = 0;
            } else {
                if (miss > m_) {
                    status = m_;
                    break;
                }
                c = prev_[At(c)];
                ++miss;
            }
        }
        Shift(x1, y1);
    }

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    const double* Pt(int node) const { return Earcut.Pts.XY.At(2 * vert_[At(node)] - 1); }
    int Last() const { return prev_[At(head_)]; }

    void Shift(double dx, double dy) {
        Array_R8& xy = Earcut.Pts.XY;
        for (int k = 1; k <= Earcut.Pts.nPts; ++k) {
            xy(2 * k - 1) += dx;
            xy(2 * k) += dy;
        }
        x0_ += dx;
        y0_ += dy;
    }

    // The edge leaving node a dies with it; its predecessor gets a new edge.
    void Remove(int c) {
        int p = prev_[At(c)], q = next_[At(c)];
        if (c == head_) head_ = q;
        next_[At(p)] = q;
        prev_[At(q)] = p;
        alive_[At(c)] = 0;
        --m_;
        ++version_[At(p)];
        Register(p);
    }

    bool Diagonal(int a, int b) {
        if (m_ == 3) {
            int ok = 0;
            Point_Left_Or_On_Line_2D(Pt(a), Pt(next_[At(a)]), Pt(b), ok);
            return ok != 0;
        }
        if (m_ < 3) return false;
        if (!In_Cone(a, b) || !In_Cone(b, a)) return false;
        return Clear(a, b);
    }

    bool In_Cone(int a, int b) const {
        const double* pa = Pt(a);
        const double* pb = Pt(b);
        const double* pa0 = Pt(prev_[At(a)]);
        const double* pa1 = Pt(next_[At(a)]);
        int convex = 0, ok = 0;
        Point_Left_Or_On_Line_2D(pa, pa1, pa0, convex);
        if (convex) {
            Point_Left_Of_Line_2D(pa, pb, pa0, ok);
            if (ok) Point_Left_Of_Line_2D(pb, pa, pa1, ok);
            return ok != 0;
        }
        int left1 = 0, left2 = 0;
        Point_Left_Or_On_Line_2D(pa, pb, pa1, left1);
        if (left1) Point_Left_Or_On_Line_2D(pb, pa, pa0, left2);
        return !(left1 && left2);
    }

    // Whether edge e -> next(e) meets the diagonal a-b (edges at a or b are not looked at).
    bool Meets(int e, int a, int b, const double* pa, const double* pb) {
        if (tested_[At(e)] == query_) return false;
        tested_[At(e)] = query_;
        int f = next_[At(e)];
        if (e == a || e == b || f == a || f == b) return false;
        if (reach_ > 0.0 && !short_edge_[At(e)]) {
            // Both ends of the edge clearly on one side of the diagonal's line: none of the tests below
            // can say "meet" (each needs a point within about 1e-6 of the other segment).
            double ce = 0, cf = 0;
            Cross_2D(pa, pb, Pt(e), ce);
            Cross_2D(pa, pb, Pt(f), cf);
            if ((ce > reach_ && cf > reach_) || (ce < -reach_ && cf < -reach_)) return false;
        }
        int meet = 0;
        Segments_Meet_2D(pa, pb, Pt(e), Pt(f), meet);
        return meet != 0;
    }

    bool Clear(int a, int b) {
        ++query_;
        const double* pa = Pt(a);
        const double* pb = Pt(b);
        double length = Length(pa, pb);
        reach_ = length < SHORT ? 0.0 : SIDE * length;
        if (length < SHORT) {
            for (int e = head_, k = 0; k < m_; e = next_[At(e)], ++k)
                if (Meets(e, a, b, pa, pb)) return false;
            return true;
        }
        for (std::size_t i = 0; i < short_.size();) {
            auto [e, v] = short_[i];
            if (!alive_[At(e)] || version_[At(e)] != v) {
                short_[i] = short_.back();
                short_.pop_back();
                continue;
            }
            if (Meets(e, a, b, pa, pb)) return false;
            ++i;
        }
        bool blocked = false;
        Walk_Cells(pa, pb, [&](std::size_t cell) {
            int prev = -1;
            for (int k = cell_head_[cell]; k >= 0;) {
                int e = pool_node_[At(k)], next = pool_next_[At(k)];
                if (!alive_[At(e)] || version_[At(e)] != pool_version_[At(k)]) {
                    // A dead edge: unlink it for good.
                    if (prev < 0)
                        cell_head_[cell] = next;
                    else
                        pool_next_[At(prev)] = next;
                    k = next;
                    continue;
                }
                if (Meets(e, a, b, pa, pb)) {
                    blocked = true;
                    return false;
                }
                prev = k;
                k = next;
            }
            return true;
        });
        return !blocked;
    }

    static double Length(const double* p, const double* q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

    void Build_Grid() {
        double xmin, xmax, ymin, ymax;
        Earcut_Box(Earcut.Pts.XY.Data(), Earcut.Pts.nPts, xmin, xmax, ymin, ymax);
        double w = std::max(xmax - xmin, 0.0), h = std::max(ymax - ymin, 0.0);
        double extent = std::max(std::max(w, h), 1.0e-300);
        cell_ = std::max(std::sqrt(w * h / std::max(m_, 1)), extent / 2048.0);
        cell_ = std::max(cell_, MARGIN);
        long_ = std::max(8.0 * cell_, 0.25 * extent);
        x0_ = xmin - 2.0 * MARGIN;
        y0_ = ymin - 2.0 * MARGIN;
        nx_ = static_cast<int>(std::min((w + 4.0 * MARGIN) / cell_, 4096.0)) + 1;
        ny_ = static_cast<int>(std::min((h + 4.0 * MARGIN) / cell_, 4096.0)) + 1;
        cell_head_.assign(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_), -1);
        pool_node_.reserve(4 * static_cast<std::size_t>(m_));
        pool_version_.reserve(4 * static_cast<std::size_t>(m_));
        pool_next_.reserve(4 * static_cast<std::size_t>(m_));
        head_ = 1;
        for (int e = 1; e <= m_; ++e) Register(e);
    }

    void Register(int e) {
        const double* p = Pt(e);
        const double* q = Pt(next_[At(e)]);
        std::pair<int, int> entry{e, version_[At(e)]};
        double length = Length(p, q);
        short_edge_[At(e)] = length < SHORT ? 1 : 0;
        // Very short edges and edges across a quarter of the polygon or more (the growing chord of a
        // fan of ears, the long sides of a plate) are few: they are tested against every diagonal.
        if (length < SHORT || length > long_) {
            short_.push_back(entry);
            return;
        }
        Walk_Cells(p, q, [&](std::size_t cell) {
            pool_node_.push_back(entry.first);
            pool_version_.push_back(entry.second);
            pool_next_.push_back(cell_head_[cell]);
            cell_head_[cell] = static_cast<int>(pool_node_.size()) - 1;
            return true;
        });
    }

    int Column(double x) const {
        double f = std::floor((x - x0_) / cell_);
        return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(nx_ - 1)));
    }
    int Row(double y) const {
        double f = std::floor((y - y0_) / cell_);
        return static_cast<int>(std::clamp(f, 0.0, static_cast<double>(ny_ - 1)));
    }

    // Visits every cell that a point within MARGIN of the segment p-q can lie in: column by column,
    // the rows the segment passes over that column (widened by the margin). visit returns false to
    // stop.
    template <class Visit> void Walk_Cells(const double* p, const double* q, Visit visit) {
        double xa = std::min(p[0], q[0]), xb = std::max(p[0], q[0]);
        double dx = q[0] - p[0];
        auto y_at = [&](double x) {
            if (dx == 0.0) return p[1];
            double t = std::clamp((x - p[0]) / dx, 0.0, 1.0);
            return p[1] + t * (q[1] - p[1]);
        };
        int c0 = Column(xa - MARGIN), c1 = Column(xb + MARGIN);
        for (int c = c0; c <= c1; ++c) {
            double lo = std::max(x0_ + c * cell_ - MARGIN, xa);
            double hi = std::min(x0_ + (c + 1) * cell_ + MARGIN, xb);
            if (lo > hi) lo = hi = std::clamp(lo, xa, xb);
            double ya = y_at(lo), yb = y_at(hi);
            if (dx == 0.0) { // a vertical segment covers its whole height in its column
                ya = p[1];
                yb = q[1];
            }
            int r0 = Row(std::min(ya, yb) - MARGIN), r1 = Row(std::max(ya, yb) + MARGIN);
            for (int r = r0; r <= r1; ++r) {
                if (!visit(static_cast<std::size_t>(c) * static_cast<std::size_t>(ny_) +
                           static_cast<std::size_t>(r)))
                    return;
            }
        }
    }

    // Coordinates are scaled to about 100 units. A segment test can answer "meet" only for segments
    // within about EPS_R8 / length of each other; edges and diagonals shorter than SHORT are tested
    // against everything.
    static constexpr double MARGIN = 1.0e-3;
    static constexpr double SHORT = 1.0e-6;
    // Distance from a diagonal's line beyond which an edge end lies clearly on one side.
    static constexpr double SIDE = 1.0e-5;

    int m_;
    int head_ = 1;
    std::vector<int> vert_, prev_, next_, version_;
    std::vector<std::int8_t> ear_, alive_, short_edge_;
    double reach_ = 0; // SIDE times the length of the diagonal under test; 0 for a short diagonal
    std::vector<unsigned> tested_;
    unsigned query_ = 0;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    double long_ = 1; // edges longer than this are kept out of the cells
    int nx_ = 1, ny_ = 1;
    // Per cell the first entry of its list (-1 none); per entry its edge (start node), the edge's
    // version when listed, and the next entry of the cell.
    std::vector<int> cell_head_, pool_node_, pool_version_, pool_next_;
    std::vector<std::pair<int, int>> short_; // very short and very long edges
};

} // namespace

void Earcut_Box(const double* pts, int n, double& xmin, double& xmax, double& ymin, double& ymax) {
    xmin = ymin = HUGE_R8;
    xmax = ymax = -HUGE_R8;
    for (int k = 0; k < n; ++k) {
        double x = pts[2 * k], y = pts[2 * k + 1];
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
}

void Earcut_Box_Scale(double xmin, double xmax, double ymin, double ymax, double side, double& sx, double& sy) {
    sx = sy = 1.0;
    if (xmax > xmin && ymax > ymin) {
        const double dx = xmax - xmin, dy = ymax - ymin;
        if (dy > dx) {
            sy = side / dy;
            sx = (dx / dy) * sy;
        } else {
            sx = side / dx;
            sy = (dy / dx) * sx;
        }
    }
}

namespace {

void Triangulate(const double* pts, int n, std::int32_t* tri, int& count, int& status, bool scan) {
    count = 0;
    status = 0;
    if (n < 3) return;
    if (n == 3) {
        tri[0] = 1;
        tri[1] = 2;
        tri[2] = 3;
        count = 1;
        status = 1;
        return;
    }

    Earcut_Release release;
    Earcut.Pts.nPts = n;
    Earcut.Ring.nRing = n;
    Earcut.Tri.nTri = n - 2;
    Earcut_Alloc(Earcut);
    Earcut.Tri.nTri = 0;

    double xmin, xmax, ymin, ymax, sx, sy;
    Earcut_Box(pts, n, xmin, xmax, ymin, ymax);
    Earcut_Box_Scale(xmin, xmax, ymin, ymax, 100.0, sx, sy);
    for (int k = 1; k <= n; ++k) {
        Earcut.Pts.XY(2 * k - 1) = (pts[2 * k - 2] - xmin) * sx;
        Earcut.Pts.XY(2 * k) = (pts[2 * k - 1] - ymin) * sy;
        Earcut.Ring.Ear(k) = 1;
    }

    bool reversed = Earcut_Build_Ring(n);
    if (Earcut.Ring.nRing < 3) {
        status = Earcut.Ring.nRing;
        return;
    }
    if (scan) {
        Earcut_Init_Ears();
        Earcut_Cut(status);
    } else {
        Fast_Ring ring(Earcut.Ring.nRing);
        ring.Init_Ears();
        ring.Cut(status);
    }

    // Triangles cut from a reversed ring turn the other way: give them the boundary's own turn.
    Array_I4& node = Earcut.Tri.Node;
    if (reversed) {
        for (int t = 1; t <= Earcut.Tri.nTri; ++t) std::swap(node(3 * t - 2), node(3 * t));
    }
    count = Earcut.Tri.nTri;
    if (count > 0) Array_Copy_I4(node.Data(), tri, 3 * count);
}

} // namespace

void Earcut_Triangulate(const double* pts, int n, std::int32_t* tri, int& count, int& status) {
    Triangulate(pts, n, tri, count, status, false);
}

namespace {

// Cuts the ring of the vertex numbers `ring` (of pts, from 1), splitting it first where two corners
// that are not neighbours meet; appends the triangles at tri + 3 count.
void Cut_Ring(const double* pts, const std::vector<int>& ring, double near, std::int32_t* tri, int& count,
              int& status) {
    const int m = static_cast<int>(ring.size());
    if (m < 3) return;
    // Corners in coordinate order: corners at one place end up side by side.
    std::vector<int> order(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) order[static_cast<std::size_t>(k)] = k;
    const auto at = [&](int k) { return pts + 2 * (ring[static_cast<std::size_t>(k)] - 1); };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return at(a)[0] < at(b)[0] || (at(a)[0] == at(b)[0] && at(a)[1] < at(b)[1]);
    });
    for (int u = 0; u < m; ++u)
        for (int w = u + 1;
             w < m &&
             at(order[static_cast<std::size_t>(w)])[0] - at(order[static_cast<std::size_t>(u)])[0] <= near;
             ++w) {
            int i = order[static_cast<std::size_t>(u)], j = order[static_cast<std::size_t>(w)];
            if (i > j) std::swap(i, j);
            if (j - i < 2 || (i == 0 && j == m - 1)) continue; // neighbours: Earcut passes repeats over
            if (std::fabs(at(i)[1] - at(j)[1]) > near) continue;
            // Two rings meeting at that place: i .. j - 1 and j .. m - 1, 0 .. i - 1.
            const std::vector<int> first(ring.begin() + i, ring.begin() + j);
            std::vector<int> second(ring.begin() + j, ring.end());
            second.insert(second.end(), ring.begin(), ring.begin() + i);
            Cut_Ring(pts, first, near, tri, count, status);
            Cut_Ring(pts, second, near, tri, count, status);
            return;
        }
    std::vector<double> xy;
    xy.reserve(2 * static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) xy.insert(xy.end(), {at(k)[0], at(k)[1]});
    std::vector<std::int32_t> cut(3 * static_cast<std::size_t>(m - 2));
    int made = 0, left = 0;
    Earcut_Triangulate(xy.data(), m, cut.data(), made, left);
    // A triangle alone is not examined: it counts as cut.
    if (m > 3) status += left;
    for (int t = 0; t < 3 * made; ++t)
        tri[3 * count + t] = ring[static_cast<std::size_t>(cut[static_cast<std::size_t>(t)] - 1)];
    count += made;
}

} // namespace

void Earcut_Triangulate_Parts(const double* pts, int n, std::int32_t* tri, int& count, int& status) {
    count = 0;
    status = 0;
    if (n < 3) return;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Earcut_Box(pts, n, xmin, xmax, ymin, ymax);
    // The polygon's size, or the rounding of its coordinates far from the origin.
    const double far = std::max({std::fabs(xmin), std::fabs(xmax), std::fabs(ymin), std::fabs(ymax)});
    const double near = std::max(1e-9 * std::max(xmax - xmin, ymax - ymin), 1e-14 * far);
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) ring[static_cast<std::size_t>(k)] = k + 1;
    Cut_Ring(pts, ring, near, tri, count, status);
}

void Earcut_Triangulate_Scan(const double* pts, int n, std::int32_t* tri, int& count, int& status) {
    Triangulate(pts, n, tri, count, status, true);
}

void Earcut_Init_Ears() {
    Earcut_Ring& ring = Earcut.Ring;
    for (int k = 1; k <= ring.nRing; ++k) {
        int ok = 0;
        Earcut_Diagonal(Pred(k), Succ(k), ok);
        ring.Ear(k) = static_cast<std::int8_t>(ok);
    }
}

void Earcut_Cut(int& status) {
    Earcut_Ring& ring = Earcut.Ring;
    Array_R8& xy = Earcut.Pts.XY;
    status = 0;
    int m = ring.nRing;
    if (m < 3) {
        status = m;
        return;
    }

    // Vertex 1 at the origin keeps the coordinates of the tests small.
    double x1 = xy(1), y1 = xy(2);
    for (int k = 1; k <= Earcut.Pts.nPts; ++k) {
        xy(2 * k - 1) -= x1;
        xy(2 * k) -= y1;
    }

    int c = m;
    int miss = 0;
    while (true) {
        if (ring.Ear(c) == 1) {
            int p = Pred(c), q = Succ(c);
            int t = ++Earcut.Tri.nTri;
            Array_I4& node = Earcut.Tri.Node;
            node(3 * t - 2) = ring.Vert(p);
            node(3 * t - 1) = ring.Vert(c);
            node(3 * t) = ring.Vert(q);
            for (int i = c; i < m; ++i) {
                ring.Vert(i) = ring.Vert(i + 1);
                ring.Ear(i) = ring.Ear(i + 1);
            }
            if (m - 1 < 3) break;
            ring.nRing = --m;
            if (c > m) c = m;
            int ok = 0;
            Earcut_Diagonal(Pred(Pred(c)), c, ok);
            ring.Ear(Pred(c)) = static_cast<std::int8_t>(ok);
            Earcut_Diagonal(Pred(c), Succ(c), ok);
            ring.Ear(c) = static_cast<std::int8_t>(ok);
            miss = 0;
        } else {
            if (miss > m) {
                status = m;
                break;
            }
            c = Pred(c);
            ++miss;
        }
    }

    for (int k = 1; k <= Earcut.Pts.nPts; ++k) {
        xy(2 * k - 1) += x1;
        xy(2 * k) += y1;
    }
}

void Earcut_Diagonal(int a, int b, int& ok) {
    ok = 0;
    int m = Earcut.Ring.nRing;
    if (m == 3) {
        // The last triangle: counter-clockwise or flat.
        Point_Left_Or_On_Line_2D(P(a), P(Succ(a)), P(b), ok);
        return;
    }
    if (m < 3) return;
    Earcut_In_Cone(a, b, ok);
    if (!ok) return;
    Earcut_In_Cone(b, a, ok);
    if (!ok) return;
    Earcut_Diagonal_Clear(a, b, ok);
}

void Earcut_In_Cone(int a, int b, int& ok) {
    const double* pa = P(a);
    const double* pb = P(b);
    const double* pa0 = P(Pred(a));
    const double* pa1 = P(Succ(a));
    int convex = 0;
    Point_Left_Or_On_Line_2D(pa, pa1, pa0, convex);
    if (convex) {
        Point_Left_Of_Line_2D(pa, pb, pa0, ok);
        if (ok) Point_Left_Of_Line_2D(pb, pa, pa1, ok);
        return;
    }
    int left1 = 0, left2 = 0;
    Point_Left_Or_On_Line_2D(pa, pb, pa1, left1);
    if (left1) Point_Left_Or_On_Line_2D(pb, pa, pa0, left2);
    ok = left1 && left2 ? 0 : 1;
}

void Earcut_Diagonal_Clear(int a, int b, int& ok) {
    ok = 1;
    int m = Earcut.Ring.nRing;
    const double* pa = P(a);
    const double* pb = P(b);
    for (int e = 1; e <= m; ++e) {
        int f = Succ(e);
        if (e == a || e == b || f == a || f == b) continue;
        int meet = 0;
        Segments_Meet_2D(pa, pb, P(e), P(f), meet);
        if (meet) {
            ok = 0;
            return;
        }
    }
}

void Earcut_Alloc(Earcut_Data& record) {
    Array_Resize_R8(record.Pts.XY, 2 * record.Pts.nPts);
    Array_Resize_I4(record.Tri.Node, 3 * record.Tri.nTri);
    Array_Resize_I4(record.Ring.Vert, record.Ring.nRing);
    Array_Resize_I1(record.Ring.Ear, record.Ring.nRing);
}

void Earcut_Free_Pts(Earcut_Pts& pts) {
    Array_Free_R8(pts.XY);
    pts.nPts = 0;
}

void Earcut_Free_Tri(Earcut_Tri& tri) {
    Array_Free_I4(tri.Node);
    tri.nTri = 0;
}

void Earcut_Free_Ring(Earcut_Ring& ring) {
    Array_Free_I4(ring.Vert);
    Array_Free_I1(ring.Ear);
    ring.nRing = 0;
}

void Earcut_Free(Earcut_Data& record) {
    Earcut_Free_Pts(record.Pts);
    Earcut_Free_Tri(record.Tri);
    Earcut_Free_Ring(record.Ring);
}

bool Earcut_Read_Input() {
    Earcut_Free(Earcut);
    std::ifstream in(Temp_Folder() + "Earcut.inp", std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Record_Reader reader(text);

    std::vector<std::string> values;
    if (!reader.Read(1, values)) return false;
    std::optional<long long> count = Parse_Integer(values[0]);
    // Every vertex needs a line of its own after the count.
    if (!count || *count < 1 || *count > reader.Line_Count() - 1) return false;
    int n = static_cast<int>(*count);

    Earcut_Data record;
    record.Pts.nPts = n;
    record.Ring.nRing = n;
    Array_Alloc_R8(record.Pts.XY, 2 * n);
    Array_Alloc_I4(record.Tri.Node, 3 * (n - 2));
    Array_Alloc_I4(record.Ring.Vert, n);
    Array_Alloc_I1(record.Ring.Ear, n);
    for (int k = 1; k <= n; ++k) {
        if (!reader.Read(3, values)) return false;
        std::optional<long long> c = Parse_Integer(values[0]);
        std::optional<double> x = Parse_Double(values[1]);
        std::optional<double> y = Parse_Double(values[2]);
        if (!c || !x || !y || *c < 1 || *c > n) return false;
        int v = static_cast<int>(*c);
        record.Pts.XY(2 * v - 1) = *x;
        record.Pts.XY(2 * v) = *y;
        record.Ring.Vert(k) = v;
    }
    Earcut = std::move(record);
    return true;
}

bool Earcut_Write_Output() {
    const Array_I4& node = Earcut.Tri.Node;
    const Array_R8& xy = Earcut.Pts.XY;
    std::string text;
    for (int t = 1; t <= Earcut.Tri.nTri; ++t) {
        int corner[4] = {node(3 * t - 2), node(3 * t - 1), node(3 * t), node(3 * t - 2)};
        text += "         1\r\n";
        for (int v : corner) {
            Ear_Cut_Append_Fixed(text, xy(2 * v - 1), 20, 11);
            Ear_Cut_Append_Fixed(text, xy(2 * v), 20, 11);
            text += "\r\n";
        }
    }
    return Write_File_Replacing(Temp_Folder() + "Earcut.out", text);
}

void Earcut_Log_State() {
    const Earcut_Ring& ring = Earcut.Ring;
    for (int i = 1; i <= ring.nRing; ++i) {
        const double* p = P(i);
        Log_Write_Values("",
                         {static_cast<double>(ring.Vert(i)), static_cast<double>(ring.Ear(i)), p[0], p[1]});
    }
}
