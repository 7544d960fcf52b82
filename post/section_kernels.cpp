#include "post/section_kernels.h"

#include "base/parallel_parts.h"
#include "base/vector.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The side of a node, a bit each so that a cell's corners are tested together: bit 0 below, bit 1 on
// the plane, bit 2 not in use for this kernel (its elements are not cut); none set above the plane.
constexpr std::uint8_t SECTION_KERNEL_ABOVE = 0;
constexpr std::uint8_t SECTION_KERNEL_BELOW = 1;
constexpr std::uint8_t SECTION_KERNEL_ON = 2;
constexpr std::uint8_t SECTION_KERNEL_UNUSED = 4;

// The signed distance of point x from the plane n . x + d0 = 0.
inline double Section_Kernel_Plane_Distance(const double n[3], double d0, const double* x) {
    return n[0] * x[0] + n[1] * x[1] + n[2] * x[2] + d0;
}

// The sides of the body's nodes against the plane, by node number: entry 0 stands for any number
// outside the body and reads unused.
struct Section_Kernel_Sides {
    std::vector<std::uint8_t> Side;
    const double* XYZ = nullptr;
    int nNode = 0;
    double Normal[3] = {0, 0, 0};
    double D0 = 0;
    // The least node type classified (0 for the cells, 1 for the faces) and the body's types, so that
    // the faces can be cut on the sides found for the cells.
    std::int32_t Min_Type = 0;
    const std::int32_t* Type = nullptr;
    int nType = 0;
    // The side of node number `node`, unused for a number outside the body.
    std::uint8_t At(std::int32_t node) const {
        return Side[static_cast<std::uint32_t>(node) <= static_cast<std::uint32_t>(nNode)
                        ? static_cast<std::size_t>(node)
                        : 0];
    }
    bool Below(std::int32_t node) const { return At(node) == SECTION_KERNEL_BELOW; }
    // The signed distance of node `node` (in the body) from the plane.
    double Distance(std::int32_t node) const {
        return Section_Kernel_Plane_Distance(Normal, D0, XYZ + 3 * (static_cast<std::ptrdiff_t>(node) - 1));
    }
};

// The scratch of the cut, reused from body to body.
Section_Kernel_Sides& Section_Kernel_Scratch() {
    static Section_Kernel_Sides sides;
    return sides;
}

// Sides of every node of the body; nodes whose type is below min_type (a missing type reads 0) are
// unused. False when no node in use lies below the plane or none lies on or above it: then nothing
// of the body is cut.
bool Section_Kernel_Classify(const Model& body, std::int32_t min_type, Section_Kernel_Sides& s) {
    s.nNode = std::max(0, std::min(body.V3.nXYZ, body.V3.XYZ.Count() / 3));
    s.XYZ = body.V3.XYZ.Data();
    s.Min_Type = min_type;
    s.Type = body.V3.Type.Data();
    s.nType = body.V3.Type.Count();
    std::copy_n(CUT.Normal, 3, s.Normal);
    s.D0 = -(CUT.Normal[0] * CUT.Origin[0] + CUT.Normal[1] * CUT.Origin[1] + CUT.Normal[2] * CUT.Origin[2]);
    s.Side.resize(static_cast<std::size_t>(s.nNode) + 1);
    s.Side[0] = SECTION_KERNEL_UNUSED;
    if (s.nNode == 0) return false;
    const int runs = Parallel_Run_Count(s.nNode, 65536);
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(runs), 0); // bit 0 below, bit 1 not below
    Parallel_Runs(s.nNode, 65536, [&](int run, std::int64_t b, std::int64_t e) {
        // Held here: the sides written are bytes, which the compiler must assume may alias s.
        const double normal[3] = {s.Normal[0], s.Normal[1], s.Normal[2]}, d0 = s.D0;
        const std::int64_t typed = std::min(s.nNode, std::max(0, s.nType));
        const std::int32_t* type = s.Type;
        const double* xyz = s.XYZ;
        std::uint8_t* side = s.Side.data() + 1;
        unsigned below = 0, other = 0;
        for (std::int64_t i = b; i < e; ++i) {
            const std::int32_t t = i < typed ? type[i] : 0;
            const double dist = Section_Kernel_Plane_Distance(normal, d0, xyz + 3 * i);
            std::uint8_t at = dist > EPS_R8    ? SECTION_KERNEL_ABOVE
                              : dist < -EPS_R8 ? SECTION_KERNEL_BELOW
                                               : SECTION_KERNEL_ON;
            if (t < min_type) at = SECTION_KERNEL_UNUSED;
            side[i] = at;
            below |= at == SECTION_KERNEL_BELOW;
            other |= at == SECTION_KERNEL_ABOVE || at == SECTION_KERNEL_ON;
        }
        seen[static_cast<std::size_t>(run)] = static_cast<std::uint8_t>(below | other << 1);
    });
    std::uint8_t all = 0;
    for (const std::uint8_t f : seen) all |= f;
    return all == 3;
}

// A section point and its recipe: X = W X(A) + (1 - W) X(B); A = B for a node on the plane.
struct Section_Kernel_Point {
    double X[3];
    double W;
    std::int32_t A, B;
};

// The point of the edge from node `below` to node `other` (on or above the plane).
void Section_Kernel_Edge_Point(const Section_Kernel_Sides& s, std::int32_t below, std::int32_t other,
                               Section_Kernel_Point& p) {
    if (s.At(other) == SECTION_KERNEL_ON) {
        std::copy_n(s.XYZ + 3 * (static_cast<std::ptrdiff_t>(other) - 1), 3, p.X);
        p.W = 1.0;
        p.A = p.B = other;
        return;
    }
    // The lower node first, so that every element sharing the edge makes the same point.
    const std::int32_t lo = std::min(below, other), hi = std::max(below, other);
    const double dlo = s.Distance(lo), dhi = s.Distance(hi);
    const double w = std::clamp(dhi / (dhi - dlo), 0.0, 1.0);
    const double* a = s.XYZ + 3 * (static_cast<std::ptrdiff_t>(lo) - 1);
    const double* b = s.XYZ + 3 * (static_cast<std::ptrdiff_t>(hi) - 1);
    for (int k = 0; k < 3; ++k) p.X[k] = w * a[k] + (1.0 - w) * b[k];
    p.W = w;
    p.A = lo, p.B = hi;
}

bool Section_Kernel_Same_Point(const Section_Kernel_Point& p, const Section_Kernel_Point& q) {
    return p.A == q.A && p.B == q.B;
}

// The capacity a list group grows to when it must hold `need` items: half as much again, so that the
// lists grow a few times per cut at most.
std::int32_t Section_Kernel_Capacity(std::int64_t need) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(need + need / 2 + 64, std::numeric_limits<std::int32_t>::max()));
}

// Room for `points` more points and `edges` more segments or `faces` more triangles.
void Section_Kernel_Room(CUT_Section& s, int points, int edges, int faces) {
    const std::int64_t np = static_cast<std::int64_t>(s.IP.nIP) + points;
    if (np > s.IP.kIP || s.IP.W1.Count() < np || s.IP.N2.Count() < np) {
        s.IP.kIP = Section_Kernel_Capacity(np);
        CUT_Grow_Section_IP(s, s.IP.kIP);
    }
    const std::int64_t nv = static_cast<std::int64_t>(s.V3.nXYZ) + points;
    if (nv > s.V3.kXYZ || s.V3.XYZ.Count() < 3 * nv || s.V3.Type.Count() < nv) {
        s.V3.kXYZ = Section_Kernel_Capacity(nv);
        CUT_Grow_Section_V3(s.V3, s.V3.kXYZ);
    }
    const std::int64_t ne = static_cast<std::int64_t>(s.E2.nEdge) + edges;
    if (edges > 0 && (ne > s.E2.kEdge || s.E2.Edge.Count() < 2 * ne || s.E2.Type.Count() < ne)) {
        s.E2.kEdge = Section_Kernel_Capacity(ne);
        CUT_Grow_Section_E2(s.E2, s.E2.kEdge);
    }
    const std::int64_t nf = static_cast<std::int64_t>(s.T3.nFace) + faces;
    if (faces > 0 && (nf > s.T3.kFace || s.T3.Node.Count() < 3 * nf || s.T3.Type.Count() < nf)) {
        s.T3.kFace = Section_Kernel_Capacity(nf);
        CUT_Grow_Section_T3(s.T3, s.T3.kFace);
    }
}

// What the elements of one run of a kernel make, in element order: points, and segments or triangles
// by the points' numbers within the run (from 1). The elements of a run that share an edge share its
// point (one recipe, one point to the bit), so the merge meets the copies only where runs meet.
struct Section_Kernel_Out {
    std::vector<Section_Kernel_Point> Points;
    std::vector<std::int32_t> Segments;  // 2 per segment
    std::vector<std::int32_t> Triangles; // 3 per triangle

    // The number of point p in the run, added when its recipe is new.
    std::int32_t Add(const Section_Kernel_Point& p) {
        if (2 * (Points.size() + 1) > Slot.size()) Grow();
        const std::uint64_t key = Key(p);
        for (std::size_t at = Hash(key);; at = (at + 1) & (Slot.size() - 1)) {
            if (Slot[at] == 0) {
                Points.push_back(p);
                Slot[at] = static_cast<std::int32_t>(Points.size());
                return Slot[at];
            }
            if (Key(Points[static_cast<std::size_t>(Slot[at]) - 1]) == key) return Slot[at];
        }
    }

private:
    std::vector<std::int32_t> Slot; // point numbers by recipe, 0 empty; a power of two long

    static std::uint64_t Key(const Section_Kernel_Point& p) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.A)) << 32 |
               static_cast<std::uint32_t>(p.B);
    }
    std::size_t Hash(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & (Slot.size() - 1);
    }
    void Grow() {
        Slot.assign(std::max<std::size_t>(256, 2 * Slot.size()), 0);
        for (std::size_t k = 0; k < Points.size(); ++k) {
            std::size_t at = Hash(Key(Points[k]));
            while (Slot[at] != 0) at = (at + 1) & (Slot.size() - 1);
            Slot[at] = static_cast<std::int32_t>(k + 1);
        }
    }
};

// Appends the runs' output to the section in run order, numbering their points after its own.
void Section_Kernel_Flush(CUT_Section& s, const std::vector<Section_Kernel_Out>& runs) {
    std::int64_t points = 0, segments = 0, triangles = 0;
    for (const Section_Kernel_Out& r : runs) {
        points += static_cast<std::int64_t>(r.Points.size());
        segments += static_cast<std::int64_t>(r.Segments.size() / 2);
        triangles += static_cast<std::int64_t>(r.Triangles.size() / 3);
    }
    const std::int64_t most = std::numeric_limits<std::int32_t>::max() / 4;
    if (points == 0 || points > most - s.V3.nXYZ || segments > most - s.E2.nEdge ||
        triangles > most - s.T3.nFace)
        return;
    Section_Kernel_Room(s, static_cast<int>(points), static_cast<int>(segments), static_cast<int>(triangles));
    for (const Section_Kernel_Out& r : runs) {
        const std::int32_t base = s.V3.nXYZ;
        for (const Section_Kernel_Point& p : r.Points) {
            const std::int32_t k = ++s.IP.nIP;
            s.IP.W1(k) = p.W;
            s.IP.W2(k) = 1.0 - p.W;
            s.IP.N1(k) = p.A;
            s.IP.N2(k) = p.B;
            const std::int32_t v = ++s.V3.nXYZ;
            std::copy_n(p.X, 3, s.V3.XYZ.At(3 * v - 2));
            s.V3.Type(v) = 1;
        }
        for (std::size_t i = 0; i + 1 < r.Segments.size(); i += 2) {
            const std::int32_t e = ++s.E2.nEdge;
            s.E2.Edge(2 * e - 1) = base + r.Segments[i];
            s.E2.Edge(2 * e) = base + r.Segments[i + 1];
            s.E2.Type(e) = 1;
        }
        for (std::size_t i = 0; i + 2 < r.Triangles.size(); i += 3) {
            const std::int32_t f = ++s.T3.nFace;
            for (int k = 0; k < 3; ++k) s.T3.Node(3 * f - 2 + k) = base + r.Triangles[i + k];
            s.T3.Type(f) = 1;
        }
    }
}

// Runs range(out, b, e) for the elements b..e - 1 of runs covering 1..count, spread over the threads;
// the runs' output is appended in element order, so the section is the same for any thread count.
template <class Range> void Section_Kernel_Run_Ranges(CUT_Section& section, int count, Range range) {
    constexpr std::int64_t grain = 16384;
    std::vector<Section_Kernel_Out> runs(
        static_cast<std::size_t>(std::max(1, Parallel_Run_Count(count, grain))));
    Parallel_Runs(count, grain, [&](int run, std::int64_t b, std::int64_t e) {
        range(runs[static_cast<std::size_t>(run)], static_cast<int>(b) + 1, static_cast<int>(e) + 1);
    });
    Section_Kernel_Flush(section, runs);
}

// Runs cell(out, k) for the elements k = 1..count, as Section_Kernel_Run_Ranges.
template <class Cell> void Section_Kernel_Run(CUT_Section& section, int count, Cell cell) {
    Section_Kernel_Run_Ranges(section, count, [&](Section_Kernel_Out& out, int b, int e) {
        for (int k = b; k < e; ++k) cell(out, k);
    });
}

// The element's nodes are all usable: numbers within the body, nodes of type min_type and above.
bool Section_Kernel_Usable(const Section_Kernel_Sides& s, const std::int32_t* q, int count,
                           std::int32_t min_type) {
    for (int k = 0; k < count; ++k) {
        if (s.At(q[k]) == SECTION_KERNEL_UNUSED) return false;
        if (min_type > s.Min_Type && (q[k] > s.nType ? 0 : s.Type[q[k] - 1]) < min_type) return false;
    }
    return true;
}

// A surface triangle: one segment where the plane crosses it.
void Section_Kernel_Triangle(const Section_Kernel_Sides& s, const std::int32_t q[3],
                             Section_Kernel_Out& out) {
    if (!Section_Kernel_Usable(s, q, 3, 1)) return;
    int below = 0, lone = -1;
    for (int k = 0; k < 3; ++k) below += s.Below(q[k]);
    if (below == 0 || below == 3) return;
    for (int k = 0; k < 3 && lone < 0; ++k)
        if (s.Below(q[k]) == (below == 1)) lone = k;
    Section_Kernel_Point p[2];
    for (int j = 0; j < 2; ++j) {
        const std::int32_t other = q[(lone + 1 + j) % 3];
        if (below == 1)
            Section_Kernel_Edge_Point(s, q[lone], other, p[j]);
        else
            Section_Kernel_Edge_Point(s, other, q[lone], p[j]);
    }
    if (Section_Kernel_Same_Point(p[0], p[1])) return; // the plane only touches the triangle at a node
    const std::int32_t a = out.Add(p[0]);
    const std::int32_t b = out.Add(p[1]);
    out.Segments.push_back(a);
    out.Segments.push_back(b);
}

// Twice the area of triangle a, b, c projected on -Normal (negative when it turns the other way).
double Section_Kernel_Turn(const double* a, const double* b, const double* c) {
    const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return -(w[0] * CUT.Normal[0] + w[1] * CUT.Normal[1] + w[2] * CUT.Normal[2]);
}

// Covers the polygon p[0..n-1] (its points in order round it) with triangles: neighbours round the
// outline that are one node on the plane are one point, then the fan from the first point, each
// triangle turned to face along -Normal; a triangle without area is left out. Only the points a
// triangle uses are added.
void Section_Kernel_Polygon(const Section_Kernel_Point* p, int n, Section_Kernel_Out& out) {
    constexpr int most = 12;
    const Section_Kernel_Point* kept[most];
    int m = 0;
    for (int i = 0; i < n && m < most; ++i)
        if (!Section_Kernel_Same_Point(p[i], p[(i + n - 1) % n])) kept[m++] = &p[i];
    if (m < 3) return;
    int tri[most - 2][3];
    int nt = 0;
    for (int t = 0; t + 2 < m; ++t) {
        int c[3] = {0, t + 1, t + 2};
        const double turn = Section_Kernel_Turn(kept[c[0]]->X, kept[c[1]]->X, kept[c[2]]->X);
        if (!(std::abs(turn) >= EPS_R8)) continue;
        if (turn < 0) std::swap(c[1], c[2]);
        std::copy_n(c, 3, tri[nt++]);
    }
    if (nt == 0) return;
    std::int32_t number[most] = {};
    for (int t = 0; t < nt; ++t)
        for (int k = 0; k < 3; ++k) {
            const int c = tri[t][k];
            if (number[c] == 0) number[c] = out.Add(*kept[c]);
            out.Triangles.push_back(number[c]);
        }
}

// A tetrahedron (usable nodes): the triangle or the two triangles of its cut.
void Section_Kernel_Tetrahedron(const Section_Kernel_Sides& s, const std::int32_t q[4],
                                Section_Kernel_Out& out) {
    int mask = 0;
    for (int e = 0; e < 6; ++e)
        if (s.Below(q[TET_CUT_EDGES[e][0]]) != s.Below(q[TET_CUT_EDGES[e][1]])) mask |= 1 << e;
    const Tet_Cut_Case* hit = Tet_Cut_Case_Of(mask);
    if (hit == nullptr) return;
    Section_Kernel_Point p[4];
    int n = 0;
    for (int e = 0; e < 6; ++e) {
        if ((mask & (1 << e)) == 0) continue;
        const std::int32_t a = q[TET_CUT_EDGES[e][0]], b = q[TET_CUT_EDGES[e][1]];
        if (s.Below(a))
            Section_Kernel_Edge_Point(s, a, b, p[n++]);
        else
            Section_Kernel_Edge_Point(s, b, a, p[n++]);
    }
    if (hit->Exchange == 1) std::swap(p[0], p[1]);
    if (hit->Exchange == 2) std::swap(p[2], p[3]);
    Section_Kernel_Polygon(p, n, out);
}

// The twelve edges of a hexahedron and its six faces (corners from 0, each face in order round it).
constexpr int SECTION_HEXA_EDGES[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                           {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
constexpr int SECTION_HEXA_FACES[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                          {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

// The cut of a hexahedron by which corners lie below (bit k for corner k): its cut edges joined into
// closed outlines, the edges of each in order round it. On a face the two cut edges are joined; a
// face with four (its corners below and not below by turns, a warped face) cuts off each corner below
// on its own, a rule both cells at the face follow whatever their numbering, so neighbours meet on
// the same outline.
struct Section_Hexa_Case {
    std::uint8_t Loops = 0;
    std::uint8_t Size[4] = {};
    std::uint8_t Edge[12] = {};
};

int Section_Hexa_Edge_Of(int a, int b) {
    for (int e = 0; e < 12; ++e)
        if ((SECTION_HEXA_EDGES[e][0] == a && SECTION_HEXA_EDGES[e][1] == b) ||
            (SECTION_HEXA_EDGES[e][0] == b && SECTION_HEXA_EDGES[e][1] == a))
            return e;
    return -1;
}

Section_Hexa_Case Section_Hexa_Case_Of(int mask) {
    auto below = [mask](int c) { return (mask >> c & 1) != 0; };
    int link[12][2], links[12] = {};
    auto join = [&](int e, int f) {
        link[e][links[e]++] = f;
        link[f][links[f]++] = e;
    };
    for (const auto& f : SECTION_HEXA_FACES) {
        int cut[4], n = 0;
        for (int k = 0; k < 4; ++k)
            if (below(f[k]) != below(f[(k + 1) % 4])) cut[n++] = k;
        if (n == 2)
            join(Section_Hexa_Edge_Of(f[cut[0]], f[(cut[0] + 1) % 4]),
                 Section_Hexa_Edge_Of(f[cut[1]], f[(cut[1] + 1) % 4]));
        if (n == 4)
            for (int k = 0; k < 4; ++k)
                if (below(f[k]))
                    join(Section_Hexa_Edge_Of(f[(k + 3) % 4], f[k]),
                         Section_Hexa_Edge_Of(f[k], f[(k + 1) % 4]));
    }
    Section_Hexa_Case c;
    bool seen[12] = {};
    int used = 0;
    for (int e = 0; e < 12; ++e) {
        if (links[e] != 2 || seen[e]) continue;
        int prev = -1, at = e, size = 0;
        do {
            seen[at] = true;
            c.Edge[used + size++] = static_cast<std::uint8_t>(at);
            const int next = link[at][0] != prev ? link[at][0] : link[at][1];
            prev = at;
            at = next;
        } while (at != e);
        c.Size[c.Loops++] = static_cast<std::uint8_t>(size);
        used += size;
    }
    return c;
}

const Section_Hexa_Case& Section_Hexa_Cases(int mask) {
    static const std::vector<Section_Hexa_Case> cases = [] {
        std::vector<Section_Hexa_Case> t(256);
        for (int m = 0; m < 256; ++m) t[static_cast<std::size_t>(m)] = Section_Hexa_Case_Of(m);
        return t;
    }();
    return cases[static_cast<std::size_t>(mask)];
}

// A hexahedron (usable nodes, corners below by `mask`): each outline of its cut covered by triangles.
void Section_Kernel_Hexahedron(const Section_Kernel_Sides& s, const std::int32_t h[8], int mask,
                               Section_Kernel_Out& out) {
    const Section_Hexa_Case& c = Section_Hexa_Cases(mask);
    int first = 0;
    for (int l = 0; l < c.Loops; ++l) {
        Section_Kernel_Point p[12];
        const int n = c.Size[l];
        for (int i = 0; i < n; ++i) {
            const int* e = SECTION_HEXA_EDGES[c.Edge[first + i]];
            if (mask >> e[0] & 1)
                Section_Kernel_Edge_Point(s, h[e[0]], h[e[1]], p[i]);
            else
                Section_Kernel_Edge_Point(s, h[e[1]], h[e[0]], p[i]);
        }
        first += n;
        Section_Kernel_Polygon(p, n, out);
    }
}

// The count of the corners below the plane, a number below 1 counting by its sign (0 not below).
int Section_Kernel_Below_Count(const Section_Kernel_Sides& s, const std::int32_t* q, int count) {
    int below = 0;
    for (int k = 0; k < count; ++k) {
        if (q[k] >= 1 && q[k] <= s.nNode)
            below += s.Below(q[k]);
        else
            below += q[k] < 0;
    }
    return below;
}

// The cells of a group (corners per cell), their storage bounding the count.
template <class Group> int Section_Kernel_Cells(const Group& g, int corners) {
    return std::max(0, std::min(g.nPoly, g.Poly.Count() / corners));
}
template <class Group> int Section_Kernel_Faces(const Group& g, int corners) {
    return std::max(0, std::min({g.nFace, g.Face.Count() / corners, g.Type.Count()}));
}

// The face kernels on sides already found (for these nodes or for the cells too).
void Section_Kernel_Cut_T3(CUT_Section& section, const Model& body, const Section_Kernel_Sides& s) {
    const int nf = Section_Kernel_Faces(body.T3, 3);
    if (nf == 0) return;
    Section_Kernel_Run(section, nf, [&](Section_Kernel_Out& out, int f) {
        if (body.T3.Type(f) >= 1) Section_Kernel_Triangle(s, body.T3.Face.At(3 * f - 2), out);
    });
}

void Section_Kernel_Cut_Q4(CUT_Section& section, const Model& body, const Section_Kernel_Sides& s) {
    const int nf = Section_Kernel_Faces(body.Q4, 4);
    if (nf == 0) return;
    Section_Kernel_Run(section, nf, [&](Section_Kernel_Out& out, int f) {
        if (body.Q4.Type(f) < 1) return;
        const std::int32_t* q = body.Q4.Face.At(4 * f - 3);
        const int below = Section_Kernel_Below_Count(s, q, 4);
        if (below == 0 || below == 4) return;
        const std::int32_t first[3] = {q[0], q[1], q[2]};
        const std::int32_t second[3] = {q[0], q[2], q[3]};
        Section_Kernel_Triangle(s, first, out);
        Section_Kernel_Triangle(s, second, out);
    });
}

void Section_Kernel_Cut_T4(CUT_Section& section, const Model& body, const Section_Kernel_Sides& s) {
    const int nc = Section_Kernel_Cells(body.T4, 4);
    if (nc == 0) return;
    Section_Kernel_Run(section, nc, [&](Section_Kernel_Out& out, int c) {
        const std::int32_t* q = body.T4.Poly.At(4 * c - 3);
        if (Section_Kernel_Usable(s, q, 4, 0)) Section_Kernel_Tetrahedron(s, q, out);
    });
}

void Section_Kernel_Cut_Hexa(CUT_Section& section, const Model& body, const Section_Kernel_Sides& s) {
    const int nc = Section_Kernel_Cells(body.H8, 8);
    if (nc == 0) return;
    Section_Kernel_Run_Ranges(section, nc, [&](Section_Kernel_Out& out, int b, int e) {
        // Held here, not read through the sides for every cell.
        const std::int32_t* poly = body.H8.Poly.Data();
        const std::uint8_t* side = s.Side.data();
        const auto nodes = static_cast<std::uint32_t>(s.nNode);
        for (int c = b; c < e; ++c) {
            const std::int32_t* h = poly + 8 * (static_cast<std::ptrdiff_t>(c) - 1);
            unsigned mask = 0, any = 0;
            for (int k = 0; k < 8; ++k) {
                const auto node = static_cast<std::uint32_t>(h[k]);
                const unsigned at = side[node <= nodes ? node : 0];
                mask |= (at & SECTION_KERNEL_BELOW) << k;
                any |= at;
            }
            if ((any & SECTION_KERNEL_UNUSED) == 0 && mask != 0 && mask != 255)
                Section_Kernel_Hexahedron(s, h, static_cast<int>(mask), out);
        }
    });
}

// One kernel on its own: the nodes of type min_type and above classified, then its `count` elements cut.
void Section_Kernel_Alone(CUT_Section& section, const Model& body, int count, std::int32_t min_type,
                          void (*cut)(CUT_Section&, const Model&, const Section_Kernel_Sides&)) {
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    if (count > 0 && Section_Kernel_Classify(body, min_type, s)) cut(section, body, s);
}

} // namespace

void CUT_Cut_T3(CUT_Section& section, const Model& body) {
    Section_Kernel_Alone(section, body, Section_Kernel_Faces(body.T3, 3), 1, Section_Kernel_Cut_T3);
}

void CUT_Cut_Q4(CUT_Section& section, const Model& body) {
    Section_Kernel_Alone(section, body, Section_Kernel_Faces(body.Q4, 4), 1, Section_Kernel_Cut_Q4);
}

void CUT_Cut_T4(CUT_Section& section, const Model& body) {
    Section_Kernel_Alone(section, body, Section_Kernel_Cells(body.T4, 4), 0, Section_Kernel_Cut_T4);
}

void CUT_Cut_Hexa(CUT_Section& section, const Model& body) {
    Section_Kernel_Alone(section, body, Section_Kernel_Cells(body.H8, 8), 0, Section_Kernel_Cut_Hexa);
}

void CUT_Cut_Solid(CUT_Section& section, const Model& body) {
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    const bool tets = body.T4.nPoly > 0;
    const int cells = tets ? Section_Kernel_Cells(body.T4, 4) : Section_Kernel_Cells(body.H8, 8);
    const int faces = tets ? Section_Kernel_Faces(body.T3, 3) : Section_Kernel_Faces(body.Q4, 4);
    if ((cells == 0 && faces == 0) || !Section_Kernel_Classify(body, 0, s)) return;
    if (tets) {
        Section_Kernel_Cut_T4(section, body, s);
        Section_Kernel_Cut_T3(section, body, s);
    } else {
        Section_Kernel_Cut_Hexa(section, body, s);
        Section_Kernel_Cut_Q4(section, body, s);
    }
}
