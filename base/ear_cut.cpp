#include "base/ear_cut.h"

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
void Append_Fixed(std::string& line, double value, int width, int digits) {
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

void Earcut_Triangulate(const double* pts, int n, std::int32_t* tri, int& count, int& status) {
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

    // The longer extent is mapped onto 100 units so that the absolute tolerance is a fixed fraction
    // of the polygon's size. Both factors are positive: orientations and incidences are kept.
    double xmin, xmax, ymin, ymax;
    Earcut_Box(pts, n, xmin, xmax, ymin, ymax);
    double sx = 1.0, sy = 1.0;
    if (xmax > xmin && ymax > ymin) {
        double dx = xmax - xmin, dy = ymax - ymin;
        if (dy > dx) {
            sy = 100.0 / dy;
            sx = (dx / dy) * sy;
        } else {
            sx = 100.0 / dx;
            sy = (dy / dx) * sx;
        }
    }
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
    Earcut_Init_Ears();
    Earcut_Cut(status);

    // Triangles cut from a reversed ring turn the other way: give them the boundary's own turn.
    Array_I4& node = Earcut.Tri.Node;
    if (reversed) {
        for (int t = 1; t <= Earcut.Tri.nTri; ++t) std::swap(node(3 * t - 2), node(3 * t));
    }
    count = Earcut.Tri.nTri;
    if (count > 0) Array_Copy_I4(node.Data(), tri, 3 * count);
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
            Append_Fixed(text, xy(2 * v - 1), 20, 11);
            Append_Fixed(text, xy(2 * v), 20, 11);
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
