#include "post/section_kernels.h"

#include "base/parallel_parts.h"
#include "base/vector.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::int8_t SECTION_KERNEL_BELOW = -1;
constexpr std::int8_t SECTION_KERNEL_ON = 0;
constexpr std::int8_t SECTION_KERNEL_ABOVE = 1;
constexpr std::int8_t SECTION_KERNEL_UNUSED = 2; // not in use for this kernel: its elements are not cut

// The sides of the body's nodes against the plane (0-based by node), and their signed distances.
struct Section_Kernel_Sides {
    std::vector<std::int8_t> Side;
    std::vector<double> Dist;
    const double* XYZ = nullptr;
    int nNode = 0;
    bool Below(int node) const { return Side[static_cast<std::size_t>(node) - 1] == SECTION_KERNEL_BELOW; }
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
    s.Side.resize(static_cast<std::size_t>(s.nNode));
    s.Dist.resize(static_cast<std::size_t>(s.nNode));
    if (s.nNode == 0) return false;
    const double* n = CUT.Normal;
    const double* o = CUT.Origin;
    const double d0 = -(n[0] * o[0] + n[1] * o[1] + n[2] * o[2]);
    const int ntype = body.V3.Type.Count();
    const std::int32_t* type = body.V3.Type.Data();
    const int runs = Parallel_Run_Count(s.nNode, 65536);
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(runs), 0); // bit 0 below, bit 1 not below
    Parallel_Runs(s.nNode, 65536, [&](int run, std::int64_t b, std::int64_t e) {
        std::uint8_t found = 0;
        for (std::int64_t i = b; i < e; ++i) {
            const std::int32_t t = i < ntype ? type[i] : 0;
            if (t < min_type) {
                s.Side[i] = SECTION_KERNEL_UNUSED;
                continue;
            }
            const double* x = s.XYZ + 3 * i;
            const double dist = n[0] * x[0] + n[1] * x[1] + n[2] * x[2] + d0;
            s.Dist[i] = dist;
            const std::int8_t side = dist > EPS_R8    ? SECTION_KERNEL_ABOVE
                                     : dist < -EPS_R8 ? SECTION_KERNEL_BELOW
                                                      : SECTION_KERNEL_ON;
            s.Side[i] = side;
            found |= side == SECTION_KERNEL_BELOW ? 1 : 2;
        }
        seen[static_cast<std::size_t>(run)] = found;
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
    if (s.Side[static_cast<std::size_t>(other) - 1] == SECTION_KERNEL_ON) {
        std::copy_n(s.XYZ + 3 * (static_cast<std::ptrdiff_t>(other) - 1), 3, p.X);
        p.W = 1.0;
        p.A = p.B = other;
        return;
    }
    // The lower node first, so that every element sharing the edge makes the same point.
    const std::int32_t lo = std::min(below, other), hi = std::max(below, other);
    const double dlo = s.Dist[static_cast<std::size_t>(lo) - 1],
                 dhi = s.Dist[static_cast<std::size_t>(hi) - 1];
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
// by the points' numbers within the run (from 1).
struct Section_Kernel_Out {
    std::vector<Section_Kernel_Point> Points;
    std::vector<std::int32_t> Segments;  // 2 per segment
    std::vector<std::int32_t> Triangles; // 3 per triangle
    std::int32_t Add(const Section_Kernel_Point& p) {
        Points.push_back(p);
        return static_cast<std::int32_t>(Points.size());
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

// Runs cell(out, k) for the elements k = 1..count, spread over the threads in runs whose output is
// appended in element order, so the section is the same for any thread count.
template <class Cell> void Section_Kernel_Run(CUT_Section& section, int count, Cell cell) {
    constexpr std::int64_t grain = 16384;
    std::vector<Section_Kernel_Out> runs(
        static_cast<std::size_t>(std::max(1, Parallel_Run_Count(count, grain))));
    Parallel_Runs(count, grain, [&](int run, std::int64_t b, std::int64_t e) {
        Section_Kernel_Out& out = runs[static_cast<std::size_t>(run)];
        for (std::int64_t k = b; k < e; ++k) cell(out, static_cast<int>(k) + 1);
    });
    Section_Kernel_Flush(section, runs);
}

// The element's nodes are all usable: numbers within the body, nodes in use for this kernel.
bool Section_Kernel_Usable(const Section_Kernel_Sides& s, const std::int32_t* q, int count) {
    for (int k = 0; k < count; ++k)
        if (q[k] < 1 || q[k] > s.nNode || s.Side[static_cast<std::size_t>(q[k]) - 1] == SECTION_KERNEL_UNUSED)
            return false;
    return true;
}

// A surface triangle: one segment where the plane crosses it.
void Section_Kernel_Triangle(const Section_Kernel_Sides& s, const std::int32_t q[3],
                             Section_Kernel_Out& out) {
    if (!Section_Kernel_Usable(s, q, 3)) return;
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
    // Neighbours round the outline that are one node on the plane are one point.
    const Section_Kernel_Point* kept[4];
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (!Section_Kernel_Same_Point(p[i], p[(i + n - 1) % n])) kept[m++] = &p[i];
    if (m < 3) return;
    // The fan from the first point, each triangle turned to face along -Normal; a triangle without
    // area is left out.
    int tri[2][3];
    int nt = 0;
    for (int t = 0; t + 2 < m; ++t) {
        int c[3] = {0, t + 1, t + 2};
        const double turn = Section_Kernel_Turn(kept[c[0]]->X, kept[c[1]]->X, kept[c[2]]->X);
        if (!(std::abs(turn) >= EPS_R8)) continue;
        if (turn < 0) std::swap(c[1], c[2]);
        std::copy_n(c, 3, tri[nt++]);
    }
    if (nt == 0) return;
    std::int32_t number[4] = {0, 0, 0, 0};
    for (int t = 0; t < nt; ++t)
        for (int k = 0; k < 3; ++k) {
            const int c = tri[t][k];
            if (number[c] == 0) number[c] = out.Add(*kept[c]);
            out.Triangles.push_back(number[c]);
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

} // namespace

void CUT_Cut_T3(CUT_Section& section, const Model& body) {
    const int nf = Section_Kernel_Faces(body.T3, 3);
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    if (nf == 0 || !Section_Kernel_Classify(body, 1, s)) return;
    Section_Kernel_Run(section, nf, [&](Section_Kernel_Out& out, int f) {
        if (body.T3.Type(f) >= 1) Section_Kernel_Triangle(s, body.T3.Face.At(3 * f - 2), out);
    });
}

void CUT_Cut_Q4(CUT_Section& section, const Model& body) {
    const int nf = Section_Kernel_Faces(body.Q4, 4);
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    if (nf == 0 || !Section_Kernel_Classify(body, 1, s)) return;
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

void CUT_Cut_T4(CUT_Section& section, const Model& body) {
    const int nc = Section_Kernel_Cells(body.T4, 4);
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    if (nc == 0 || !Section_Kernel_Classify(body, 0, s)) return;
    Section_Kernel_Run(section, nc, [&](Section_Kernel_Out& out, int c) {
        const std::int32_t* q = body.T4.Poly.At(4 * c - 3);
        if (Section_Kernel_Usable(s, q, 4)) Section_Kernel_Tetrahedron(s, q, out);
    });
}

void CUT_Cut_Hexa(CUT_Section& section, const Model& body) {
    const int nc = Section_Kernel_Cells(body.H8, 8);
    Section_Kernel_Sides& s = Section_Kernel_Scratch();
    if (nc == 0 || !Section_Kernel_Classify(body, 0, s)) return;
    Section_Kernel_Run(section, nc, [&](Section_Kernel_Out& out, int c) {
        const std::int32_t* h = body.H8.Poly.At(8 * c - 7);
        if (!Section_Kernel_Usable(s, h, 8)) return;
        const int below = Section_Kernel_Below_Count(s, h, 8);
        if (below == 0 || below == 8) return;
        for (const auto& tet : TET_CUT_HEXA_SPLIT) {
            const std::int32_t q[4] = {h[tet[0] - 1], h[tet[1] - 1], h[tet[2] - 1], h[tet[3] - 1]};
            Section_Kernel_Tetrahedron(s, q, out);
        }
    });
}
