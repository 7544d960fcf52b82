#include "mesh/stl_compact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/row_sort.h"
#include "base/vector.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

std::pair<int, int> Stl_Compact_Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

using Facet = std::array<Stl_Point, 3>;

// A model as the STL readers leave it: three corner vertices of its own per facet, every triangle
// active with the normal of its corners, room for three edges per triangle, and the merge tolerance
// (before the compaction divides it by 10).
STL_Model Soup(const std::vector<Facet>& facets, float tol = 1.0e-3f) {
    STL_Model m;
    const int nt = static_cast<int>(facets.size());
    m.V3.nXYZ = 3 * nt;
    m.T3.nFace = nt;
    STL_Resize_V3(m.V3, 3 * nt);
    STL_Resize_E2(m.E2, 3 * nt);
    STL_Resize_T3(m.T3, nt);
    for (int t = 1; t <= nt; ++t) {
        for (int c = 0; c < 3; ++c) {
            const int v = 3 * t - 2 + c;
            for (int q = 0; q < 3; ++q) m.V3.XYZ(3 * v - 2 + q) = facets[t - 1][c][q];
            m.V3.Type(v) = 1;
            m.T3.Face(3 * t - 2 + c) = v;
        }
        m.T3.Type(t) = 1;
    }
    STL_Face_Normals(1, nt, m);
    m.Tol = tol;
    return m;
}

// The facets of a surface given by points and corner triples.
std::vector<Facet> Stl_Compact_Facets(const std::vector<Stl_Point>& pts, const std::vector<Tri>& tris) {
    std::vector<Facet> f;
    for (const Tri& t : tris) f.push_back({pts[t[0] - 1], pts[t[1] - 1], pts[t[2] - 1]});
    return f;
}

std::vector<Facet> Cube_Facets() {
    const std::vector<Stl_Point> p{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    return Stl_Compact_Facets(p, {{1, 3, 2},
                                  {1, 4, 3},
                                  {5, 6, 7},
                                  {5, 7, 8},
                                  {1, 2, 6},
                                  {1, 6, 5},
                                  {2, 3, 7},
                                  {2, 7, 6},
                                  {3, 4, 8},
                                  {3, 8, 7},
                                  {4, 1, 5},
                                  {4, 5, 8}});
}

std::vector<Facet> Tetra_Facets() {
    const std::vector<Stl_Point> p{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return Stl_Compact_Facets(p, {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {3, 1, 4}});
}

// The cube with every corner moved by up to a third of the merge distance (tolerance 1e-3 / 10).
std::vector<Facet> Jittered_Cube_Facets() {
    std::vector<Facet> f = Cube_Facets();
    int k = 0;
    for (Facet& facet : f) {
        for (Stl_Point& p : facet) {
            for (float& x : p) x += 3.0e-5f * static_cast<float>((k++ * 7) % 3 - 1);
        }
    }
    return f;
}

// The vertex at point p, 0 when there is none.
int Vertex_At(const STL_Model& m, const Stl_Point& p) {
    for (int v = 1; v <= m.V3.nXYZ; ++v)
        if (std::equal(p.begin(), p.end(), m.V3.XYZ.At(3 * v - 2))) return v;
    return 0;
}

bool Has_Line(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Whether triangle t runs from vertex a to vertex b along one of its sides.
bool Stl_Compact_Runs(const STL_Model& m, int t, int a, int b) {
    for (int k = 1; k <= 3; ++k)
        if (T3_Face(m, t, k) == a && T3_Face(m, t, k % 3 + 1) == b) return true;
    return false;
}

// What every compacted model holds: ascending vertices and edges, each triangle's slots on the edges
// of its corners, each edge's sides the first two triangles that hold it, and the vertex links on the
// highest-numbered edge and triangle at each vertex.
void Expect_Topology(const STL_Model& m) {
    const int nv = m.V3.nXYZ, ne = m.E2.nEdge, nt = m.T3.nFace;
    // Ascending in x, except that the sort leaves values within EPS_R4 in no particular order and a
    // merged vertex takes the point of its group's last corner (within the merge tolerance of the
    // first). The exact order is checked against the sorting compaction below.
    const float slack = m.Tol + EPS_R4;
    for (int v = 1; v < nv; ++v)
        EXPECT_LE(m.V3.XYZ(3 * v - 2), m.V3.XYZ(3 * v + 1) + slack) << "vertex " << v;
    for (int v = 1; v <= nv; ++v) EXPECT_EQ(m.V3.Type(v), 1);
    std::vector<std::vector<int>> holders(ne + 1);
    std::vector<int> last_edge(nv + 1, 0), last_face(nv + 1, 0);
    for (int t = 1; t <= nt; ++t) {
        SCOPED_TRACE("triangle " + std::to_string(t));
        EXPECT_EQ(m.T3.Type(t), 1);
        for (int k = 1; k <= 3; ++k) {
            const int a = T3_Face(m, t, k), b = T3_Face(m, t, k % 3 + 1), e = T3_Edge(m, t, k);
            ASSERT_GE(e, 1);
            ASSERT_LE(e, ne);
            EXPECT_EQ(std::make_pair(E2_End(m, e, 1), E2_End(m, e, 2)), Stl_Compact_Ordered(a, b));
            holders[e].push_back(t);
            last_face[a] = t;
        }
    }
    for (int e = 1; e <= ne; ++e) {
        SCOPED_TRACE("edge " + std::to_string(e));
        const int a = E2_End(m, e, 1), b = E2_End(m, e, 2);
        EXPECT_LT(a, b);
        if (e > 1) {
            EXPECT_LT(std::make_pair(E2_End(m, e - 1, 1), E2_End(m, e - 1, 2)), std::make_pair(a, b));
        }
        last_edge[a] = last_edge[b] = e;
        const std::vector<int>& h = holders[e];
        ASSERT_FALSE(h.empty()); // every edge belongs to a triangle
        EXPECT_EQ(E2_Side(m, e, 1), h[0]);
        EXPECT_EQ(E2_Side(m, e, 2), h.size() > 1 ? h[1] : 0);
        EXPECT_EQ(m.E2.Type(e), h.size() > 2 ? STL_EDGE_NONMANIFOLD : 1);
    }
    for (int v = 1; v <= nv; ++v) {
        if (last_face[v] == 0) continue; // a vertex on no triangle keeps what it had
        EXPECT_EQ(m.V3.Edge(v), last_edge[v]) << "vertex " << v;
        EXPECT_EQ(m.V3.Face(v), last_face[v]) << "vertex " << v;
    }
}

// A closed, consistently oriented surface: each edge has two triangles running it in opposite
// directions.
void Expect_Closed_Oriented(const STL_Model& m) {
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        const int a = E2_End(m, e, 1), b = E2_End(m, e, 2);
        const int s = E2_Side(m, e, 1), t = E2_Side(m, e, 2);
        ASSERT_NE(t, 0) << "edge " << e;
        EXPECT_NE(Stl_Compact_Runs(m, s, a, b), Stl_Compact_Runs(m, t, a, b)) << "edge " << e;
    }
}

TEST(STLCompactTest, CanonicalTriangleSortsCornersAndKeepsOrientationSign) {
    struct Case {
        std::array<int, 3> in;
        std::array<int, 3> sorted;
        int sign;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, 1},
        {{2, 3, 1}, {1, 2, 3}, 1},
        {{3, 1, 2}, {1, 2, 3}, 1},
        {{1, 3, 2}, {1, 2, 3}, -1},
        {{3, 2, 1}, {1, 2, 3}, -1},
        {{2, 1, 3}, {1, 2, 3}, -1},
        {{7, 40, 9}, {7, 9, 40}, -1},
        {{40, 7, 9}, {7, 9, 40}, 1},
        {{5, 5, 5}, {5, 5, 5}, -1},
        {{1, 1, 2}, {1, 1, 2}, 1},
        {{-3, 0, 2000000000}, {-3, 0, 2000000000}, 1},
    };
    for (const Case& c : cases) {
        std::int32_t f[3] = {c.in[0], c.in[1], c.in[2]};
        EXPECT_EQ(STL_Canonical_Triangle(f), c.sign) << c.in[0] << ' ' << c.in[1] << ' ' << c.in[2];
        EXPECT_EQ((std::array<int, 3>{f[0], f[1], f[2]}), c.sorted);
        if (c.sign < 0) std::swap(f[0], f[2]);
        // The restored triple is a rotation of the input.
        const std::array<int, 3> r{f[0], f[1], f[2]};
        bool rotation = false;
        for (int k = 0; k < 3; ++k)
            rotation |= r == std::array<int, 3>{c.in[k], c.in[(k + 1) % 3], c.in[(k + 2) % 3]};
        if (c.in[0] != c.in[1] && c.in[1] != c.in[2] && c.in[0] != c.in[2]) {
            EXPECT_TRUE(rotation);
        }
    }
}

TEST(STLCompactTest, ClosedSurfacesBecomeConnectedWithEulerCharacteristicTwo) {
    struct Case {
        const char* name;
        std::vector<Facet> facets;
        int vertices, edges, faces;
    };
    const Case cases[] = {{"cube", Cube_Facets(), 8, 18, 12},
                          {"tetrahedron", Tetra_Facets(), 4, 6, 4},
                          {"jittered cube", Jittered_Cube_Facets(), 8, 18, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        STL_Model m = Soup(c.facets);
        std::vector<float> normals(m.T3.Norm.begin(), m.T3.Norm.end());
        STL_Compact(m);
        EXPECT_EQ(m.V3.nXYZ, c.vertices);
        EXPECT_EQ(m.E2.nEdge, c.edges);
        EXPECT_EQ(m.T3.nFace, c.faces);
        EXPECT_EQ(m.V3.nXYZ - m.E2.nEdge + m.T3.nFace, 2);
        EXPECT_EQ(m.nMulti, 0);
        EXPECT_FLOAT_EQ(m.Tol, 1.0e-4f);
        Expect_Topology(m);
        Expect_Closed_Oriented(m);
        // Each triangle keeps the normal read with it, and that normal still fits its corners.
        for (int t = 1; t <= m.T3.nFace; ++t) {
            float n[3];
            STL_Triangle_Normal(m.V3.XYZ.At(3 * T3_Face(m, t, 1) - 2), m.V3.XYZ.At(3 * T3_Face(m, t, 2) - 2),
                                m.V3.XYZ.At(3 * T3_Face(m, t, 3) - 2), n);
            for (int q = 0; q < 3; ++q) EXPECT_NEAR(m.T3.Norm(3 * t - 3 + q + 1), n[q], 1e-3f);
            bool found = false;
            for (std::size_t s = 0; s < normals.size(); s += 3)
                found |= std::equal(normals.begin() + s, normals.begin() + s + 3, m.T3.Norm.At(3 * t - 2));
            EXPECT_TRUE(found);
        }
    }
}

TEST(STLCompactTest, RepeatedFacetsMergeWithTheLastOnesOrientationAndNormal) {
    const Stl_Point a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
    {
        SCOPED_TRACE("opposite orientation");
        STL_Model m = Soup({{a, b, c}, {a, c, b}});
        STL_Compact(m);
        ASSERT_EQ(m.T3.nFace, 1);
        EXPECT_EQ(m.V3.nXYZ, 3);
        EXPECT_EQ(m.E2.nEdge, 3);
        EXPECT_FLOAT_EQ(m.T3.Norm(3), -1.0f); // the later facet faces -z
        const float* p[3];
        for (int k = 1; k <= 3; ++k) p[k - 1] = m.V3.XYZ.At(3 * T3_Face(m, 1, k) - 2);
        const float cross =
            (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
        EXPECT_LT(cross, 0.0f);
        Expect_Topology(m);
        for (int e = 1; e <= 3; ++e) EXPECT_EQ(E2_Side(m, e, 2), 0);
    }
    {
        SCOPED_TRACE("same order, three times, among others");
        const Stl_Point d{1, 1, 0};
        STL_Model m = Soup({{a, b, c}, {b, d, c}, {b, c, a}, {c, a, b}});
        STL_Compact(m);
        EXPECT_EQ(m.T3.nFace, 2);
        EXPECT_EQ(m.E2.nEdge, 5);
        EXPECT_EQ(m.nMulti, 0);
        Expect_Topology(m);
    }
}

TEST(STLCompactTest, DroppedTrianglesTakeTheVerticesNoKeptTriangleUses) {
    // Facet 2 collapses onto two points within the tolerance, facet 3 is deleted, facet 4 names
    // vertices that do not exist: only the corners of facet 1 stay.
    const Stl_Point a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0}, d{5, 5, 5}, e{5, 5, 5.00001f}, f{6, 5, 5};
    STL_Model m = Soup({{a, b, c}, {d, e, f}, {a, c, f}, {a, b, f}});
    m.T3.Type(3) = -1;
    m.T3.Face(10) = 0;
    m.T3.Face(11) = 999;
    m.T3.Face(12) = -4;
    STL_Compact(m);
    EXPECT_EQ(m.V3.nXYZ, 3);
    EXPECT_EQ(m.T3.nFace, 1);
    EXPECT_EQ(m.E2.nEdge, 3);
    Expect_Topology(m);
    for (const Stl_Point& p : {a, b, c}) EXPECT_NE(Vertex_At(m, p), 0);

    // Loose points without any facet leave nothing.
    STL_Model loose = Soup({{d, e, f}});
    STL_Compact(loose);
    EXPECT_EQ(loose.V3.nXYZ, 0);
    EXPECT_EQ(loose.T3.nFace, 0);
}

TEST(STLCompactTest, NonManifoldEdgeIsMarkedCountedAndLogged) {
    // Three facets on the edge (0,0,0)-(1,0,0).
    const Stl_Point a{0, 0, 0}, b{1, 0, 0};
    STL_Model m = Soup({{a, b, {0.5f, 1, 0}}, {b, a, {0.5f, -1, 0}}, {a, b, {0.5f, 0, 1}}});
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Compact(m);
    Log_Capture(nullptr);
    EXPECT_EQ(m.nMulti, 1);
    EXPECT_EQ(m.T3.nFace, 3);
    const int e = Find_Edge(m, Vertex_At(m, a), Vertex_At(m, b));
    ASSERT_NE(e, 0);
    EXPECT_EQ(m.E2.Type(e), STL_EDGE_NONMANIFOLD);
    Expect_Topology(m);
    int third = 0;
    for (int t = 1; t <= 3; ++t)
        if (t != E2_Side(m, e, 1) && t != E2_Side(m, e, 2)) third = t;
    EXPECT_EQ(third, 3);
    EXPECT_TRUE(Has_Line(log, "T3.Face " + std::to_string(T3_Face(m, 3, 1)) + ' ' +
                                  std::to_string(T3_Face(m, 3, 2)) + ' ' + std::to_string(T3_Face(m, 3, 3))));
    EXPECT_TRUE(Has_Line(log, "T3.Edge " + std::to_string(T3_Edge(m, 3, 1)) + ' ' +
                                  std::to_string(T3_Edge(m, 3, 2)) + ' ' + std::to_string(T3_Edge(m, 3, 3))));
    EXPECT_TRUE(Has_Line(log, "T3.Edge -> E2.Face " + std::to_string(e) + " 9001"));
}

TEST(STLCompactTest, NonManifoldCountGoesPast255) {
    // 300 fins on one edge: the edge meets 298 triangles beyond its two sides.
    const Stl_Point a{0, 0, 0}, b{1, 0, 0};
    std::vector<Facet> f;
    for (int k = 0; k < 300; ++k) {
        const double w = 2.0 * 3.141592653589793 * k / 300;
        f.push_back(
            {a, b, Stl_Point{0.5f, static_cast<float>(std::cos(w)), static_cast<float>(std::sin(w))}});
    }
    STL_Model m = Soup(f);
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Compact(m);
    Log_Capture(nullptr);
    EXPECT_EQ(m.nMulti, 298);
    EXPECT_EQ(m.T3.nFace, 300);
    EXPECT_EQ(m.E2.nEdge, 1 + 2 * 300);
    Expect_Topology(m);
}

TEST(STLCompactTest, VertexMergeComparesWithTheGroupsFirstPointOnly) {
    // Each point is the corner of a facet with two far corners of its own: the vertex count is those
    // corners plus one per group of points.
    struct Case {
        const char* name;
        float tol;
        std::vector<Stl_Point> points;
        int groups;
    };
    const float t = 1.0e-3f; // the merge distance is t / 10
    const Case cases[] = {
        {"below single precision at tolerance 0", 0.0f, {{1, 1, 1}, {1 + 2e-5f, 1 - 2e-5f, 1 + 1e-5f}}, 1},
        {"chain 0, 0.6, 1.2 merge distances", t, {{0, 0, 0}, {0, 0.6e-4f, 0}, {0, 1.2e-4f, 0}}, 2},
        {"apart in z only", t, {{3, 3, 3}, {3, 3, 3.01f}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Facet> f;
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const float far = 10.0f * static_cast<float>(k + 1);
            f.push_back({c.points[k], Stl_Point{far, 0, 0}, Stl_Point{0, far, 0}});
        }
        STL_Model m = Soup(f, c.tol);
        STL_Compact(m);
        EXPECT_EQ(m.V3.nXYZ, 2 * static_cast<int>(c.points.size()) + c.groups);
        EXPECT_EQ(m.T3.nFace, static_cast<int>(c.points.size()));
        EXPECT_GE(m.Tol, EPS_R4);
    }
}

// The compaction as sorting does it: corners sorted and grouped by the sorted walk, triangles and
// edges found through ordered maps, unused vertices dropped. The hashed compaction must give the same.
struct Reference_Model {
    std::vector<float> xyz;
    std::vector<int> face, edge, side;
};

Reference_Model Reference_Compact(const STL_Model& soup) {
    const int n = soup.V3.nXYZ;
    std::vector<float> keys(soup.V3.XYZ.Data(), soup.V3.XYZ.Data() + 3 * n);
    std::vector<int> rank(n), order(n), jd(n);
    for (int i = 0; i < n; ++i) rank[i] = i + 1;
    Sort_Rows_R4(rank.data(), order.data(), keys.data(), n, 3);
    float tol = std::max(soup.Tol / 10.0f, EPS_R4);
    int groups = n, singles = 0;
    Group_Equal_Rows_R4(rank.data(), jd.data(), keys.data(), tol, groups, singles, 3);
    // Triangles by their vertex sets, in ascending order, each with the orientation of its last facet.
    std::map<std::array<int, 3>, std::array<int, 3>> tris;
    for (int t = 1; t <= soup.T3.nFace; ++t) {
        std::array<int, 3> v{};
        for (int k = 0; k < 3; ++k) v[k] = rank[soup.T3.Face(3 * t - 2 + k) - 1];
        if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
        std::array<int, 3> key = v;
        std::sort(key.begin(), key.end());
        // Oriented as the facet, starting at its lowest vertex or ending there, as the sign says.
        const bool turn = !(v == key || v == std::array<int, 3>{key[1], key[2], key[0]} ||
                            v == std::array<int, 3>{key[2], key[0], key[1]});
        tris[key] = turn ? std::array<int, 3>{key[2], key[1], key[0]} : key;
    }
    std::vector<int> number(groups + 1, 0);
    for (const auto& [key, v] : tris)
        for (int a : v) number[a] = 1;
    Reference_Model r;
    int kept = 0;
    for (int g = 1; g <= groups; ++g) {
        if (number[g] == 0) continue;
        number[g] = ++kept;
        r.xyz.insert(r.xyz.end(), keys.begin() + 3 * (g - 1), keys.begin() + 3 * g);
    }
    std::map<std::pair<int, int>, std::vector<int>> edges;
    int t = 0;
    for (const auto& [key, v] : tris) {
        ++t;
        for (int k = 0; k < 3; ++k) {
            const int a = number[v[k]], b = number[v[(k + 1) % 3]];
            r.face.push_back(a);
            edges[Stl_Compact_Ordered(a, b)].push_back(t);
        }
    }
    for (const auto& [ends, holders] : edges) {
        r.edge.insert(r.edge.end(), {ends.first, ends.second});
        r.side.insert(r.side.end(), {holders[0], holders.size() > 1 ? holders[1] : 0});
    }
    return r;
}

TEST(STLCompactTest, HashedCompactionGivesTheSortedCompactionsResult) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Points on planes perpendicular to x (as on dies) or spread at random; facets on random
        // triples of nearby points, with repeats and corners moved within the merge distance.
        const bool planes = trial % 2 == 0;
        std::vector<Stl_Point> pts;
        for (int p = 0; p < 200; ++p) {
            if (planes)
                pts.push_back({float(rng() % 3) * 10.0f, 0.5f * float(rng() % 30), 0.5f * float(rng() % 30)});
            else
                pts.push_back(
                    {0.01f * float(rng() % 2000), 0.01f * float(rng() % 2000), 0.01f * float(rng() % 2000)});
        }
        std::vector<Facet> f;
        for (int k = 0; k < 600; ++k) {
            Facet facet;
            for (Stl_Point& c : facet) {
                c = pts[rng() % pts.size()];
                if (rng() % 5 == 0) c[1 + rng() % 2] += 2e-4f; // within the merge distance, 3e-4
                if (rng() % 7 == 0) c[2] += 4e-5f;             // values stay further apart than EPS_R4
            }
            f.push_back(facet);
            if (rng() % 10 == 0) f.push_back({facet[2], facet[1], facet[0]});
        }
        STL_Model m = Soup(f, 3e-3f);
        const Reference_Model r = Reference_Compact(m);
        STL_Compact(m);
        ASSERT_EQ(m.V3.nXYZ * 3, static_cast<int>(r.xyz.size()));
        EXPECT_EQ(std::vector<float>(m.V3.XYZ.Data(), m.V3.XYZ.Data() + r.xyz.size()), r.xyz);
        ASSERT_EQ(m.T3.nFace * 3, static_cast<int>(r.face.size()));
        EXPECT_EQ(std::vector<int>(m.T3.Face.Data(), m.T3.Face.Data() + r.face.size()), r.face);
        ASSERT_EQ(m.E2.nEdge * 2, static_cast<int>(r.edge.size()));
        EXPECT_EQ(std::vector<int>(m.E2.Edge.Data(), m.E2.Edge.Data() + r.edge.size()), r.edge);
        EXPECT_EQ(std::vector<int>(m.E2.Face.Data(), m.E2.Face.Data() + r.side.size()), r.side);
        Expect_Topology(m);
    }
}

TEST(STLCompactTest, LargeFanAroundOneVertexCompactsQuickly) {
    // 30,000 facets around one shared centre: every spoke has the centre as its lower vertex.
    const int n = 30000;
    std::vector<Facet> f;
    auto rim = [&](int k) {
        const double w = 2.0 * 3.141592653589793 * (k % n) / n;
        return Stl_Point{static_cast<float>(100 * std::cos(w)), static_cast<float>(100 * std::sin(w)), 0};
    };
    for (int k = 0; k < n; ++k) f.push_back({Stl_Point{0, 0, -1}, rim(k), rim(k + 1)});
    STL_Model m = Soup(f);
    STL_Compact(m);
    EXPECT_EQ(m.V3.nXYZ, n + 1);
    EXPECT_EQ(m.T3.nFace, n);
    EXPECT_EQ(m.E2.nEdge, 2 * n);
    EXPECT_EQ(m.nMulti, 0);
    Expect_Topology(m);
}

TEST(STLCompactTest, SingleFacetKeepsItsOrientation) {
    STL_Model m = Soup({{Stl_Point{0, 1, 0}, Stl_Point{0, 0, 0}, Stl_Point{1, 0, 0}}});
    STL_Compact(m);
    ASSERT_EQ(m.T3.nFace, 1);
    EXPECT_EQ(m.V3.nXYZ, 3);
    EXPECT_EQ(m.E2.nEdge, 3);
    // Sorted vertices: (0,0,0) = 1, (0,1,0) = 2, (1,0,0) = 3; the facet ran (0,1,0), (0,0,0), (1,0,0).
    EXPECT_TRUE(Stl_Compact_Runs(m, 1, 2, 1) && Stl_Compact_Runs(m, 1, 1, 3) && Stl_Compact_Runs(m, 1, 3, 2));
    Expect_Topology(m);
}

TEST(STLCompactTest, EmptyModelOnlyLogsAndClearsCounters) {
    STL_Model m;
    m.nMulti = 4;
    m.nNull = 5;
    m.nOpen = 6;
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Compact(m);
    Log_Capture(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"STL_Compact 0", "STL_Compact 0", "STL_Compact 0"}));
    EXPECT_EQ(m.nMulti + m.nNull + m.nOpen, 0);
    EXPECT_TRUE(hooks.Progress_Calls.empty());
    EXPECT_EQ(m.Tol, STL_TOL_UNSET);
}

TEST(STLCompactTest, ProgressAndCountLines) {
    STL_Model m = Soup(Cube_Facets());
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Compact(m);
    Log_Capture(nullptr);
    std::vector<int> codes;
    for (const Recorded_Progress& p : hooks.Progress_Calls) codes.push_back(p.Code);
    EXPECT_EQ(codes, (std::vector<int>{85, 90, 95, 95, 100}));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "STL_Compact 36", "STL_Compact 0", "STL_Compact 12", "STL_Compact-Model.T3.nFace 12",
                       "STL_Compact-Model.T3.nFace 12", "Model.E2.nEdge-Model.E2.nEdge 36",
                       "Model.E2.nEdge-Model.E2.nEdge 18", "Model.V3.nXYZ -STL_Compact 8",
                       "Model.E2.nEdge-STL_Compact 18", "Model.T3.nFace-STL_Compact 12"}));
}

TEST(STLCompactTest, LargeGridSurfaceKeepsItsInvariants) {
    // A 150 x 150 grid of squares, each as two facets, read twice over (every facet repeated):
    // an open disc, so V - E + F = 1.
    const int n = 150;
    std::vector<Facet> f;
    auto p = [](int i, int j) {
        return Stl_Point{0.01f * i, 0.01f * j, 0.001f * static_cast<float>((i * j) % 7)};
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                f.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)});
                f.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
            }
    STL_Model m = Soup(f);
    STL_Compact(m);
    EXPECT_EQ(m.V3.nXYZ, (n + 1) * (n + 1));
    EXPECT_EQ(m.T3.nFace, 2 * n * n);
    EXPECT_EQ(m.V3.nXYZ - m.E2.nEdge + m.T3.nFace, 1);
    EXPECT_EQ(m.nMulti, 0);
    Expect_Topology(m);
}

} // namespace

namespace {

// The corners of nf triangles on random triples of distinct vertices 1..vertices.
std::vector<int> Random_Triangles(unsigned seed, int nf, int vertices) {
    std::mt19937 rng(seed);
    std::vector<int> corners;
    while (static_cast<int>(corners.size()) < 3 * nf) {
        const int a = 1 + int(rng() % vertices), b = 1 + int(rng() % vertices), c = 1 + int(rng() % vertices);
        if (a == b || b == c || c == a) continue;
        corners.insert(corners.end(), {a, b, c});
    }
    return corners;
}

} // namespace

TEST(STLCompactTest, EdgesAreTheSameWhetherVertexNumbersLieCloseOrFarApart) {
    // Triangles on random triples of 40 vertices (repeated pairs, edges on three or more triangles),
    // numbered 1..40 and, in the same order, spread a hundred thousand apart: the edges are then grouped
    // another way, with the same result.
    const int nf = 300, spacing = 100000;
    const std::vector<int> close = Random_Triangles(11, nf, 40);
    struct Result {
        int nEdge = 0, nMulti = 0;
        std::vector<int> edge, face_edge, edge_face, edge_type, first, second;
    };
    auto build = [&](int scale) {
        Array_I4 face, face_edge, edge, edge_face, edge_type, first, second;
        face.Resize(3 * nf), face_edge.Resize(3 * nf), edge.Resize(6 * nf), edge_face.Resize(6 * nf);
        edge_type.Resize(3 * nf), first.Resize(3 * nf), second.Resize(3 * nf);
        for (int i = 0; i < 3 * nf; ++i) face.Data()[i] = (close[i] - 1) * scale + 1;
        Result r;
        std::int32_t n = nf;
        STL_Surface_Lists s{face, face_edge, n, edge, edge_face, edge_type, r.nEdge, r.nMulti};
        STL_Build_Edges(
            s, first, second, [](int) {}, false);
        for (int i = 0; i < 6 * nf; ++i) r.edge.push_back((edge.Data()[i] - 1) / scale + 1);
        r.face_edge.assign(face_edge.Data(), face_edge.Data() + 3 * nf);
        r.edge_face.assign(edge_face.Data(), edge_face.Data() + 6 * nf);
        r.edge_type.assign(edge_type.Data(), edge_type.Data() + 3 * nf);
        r.first.assign(first.Data(), first.Data() + 3 * nf);
        r.second.assign(second.Data(), second.Data() + 3 * nf);
        return r;
    };
    const Result a = build(1), b = build(spacing);
    EXPECT_GT(a.nMulti, 0);
    EXPECT_EQ(a.nEdge, b.nEdge);
    EXPECT_EQ(a.nMulti, b.nMulti);
    EXPECT_EQ(a.edge, b.edge);
    EXPECT_EQ(a.face_edge, b.face_edge);
    EXPECT_EQ(a.edge_face, b.edge_face);
    EXPECT_EQ(a.edge_type, b.edge_type);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

TEST(STLCompactTest, EdgesAreTheSameWithoutWorkListsAndWithTheEdgeListsSizedByTheBuilding) {
    // The same random triangles built as the import's compaction builds them (no work lists of three
    // entries per triangle, the edge lists sized by the building once its buckets are made, the rows
    // past the edges left alone) and with the work lists and lists sized beforehand: the same edges,
    // slots, sides and types, with the vertex numbers close (buckets) or far apart (row grouping).
    const int nf = 300;
    const std::vector<int> close = Random_Triangles(23, nf, 40);
    struct Result {
        int nEdge = 0, nMulti = 0, sized = 0;
        std::vector<int> edge, face_edge, edge_face, edge_type;
    };
    auto build = [&](int scale, bool lean) {
        Array_I4 face, face_edge, edge, edge_face, edge_type, first, second;
        face.Resize(3 * nf), face_edge.Resize(3 * nf);
        if (!lean) {
            edge.Resize(6 * nf), edge_face.Resize(6 * nf), edge_type.Resize(3 * nf);
            first.Resize(3 * nf), second.Resize(3 * nf);
        }
        for (int i = 0; i < 3 * nf; ++i) face.Data()[i] = (close[i] - 1) * scale + 1;
        Result r;
        std::int32_t n = nf;
        STL_Surface_Lists s{face, face_edge, n, edge, edge_face, edge_type, r.nEdge, r.nMulti, lean, lean};
        if (lean)
            s.Size_Edge_Lists = [&] {
                ++r.sized;
                edge.Resize(6 * nf), edge_face.Resize(6 * nf), edge_type.Resize(3 * nf);
            };
        STL_Build_Edges(
            s, first, second, [](int) {}, false);
        for (int i = 0; i < 2 * r.nEdge; ++i) r.edge.push_back((edge.Data()[i] - 1) / scale + 1);
        r.face_edge.assign(face_edge.Data(), face_edge.Data() + 3 * nf);
        r.edge_face.assign(edge_face.Data(), edge_face.Data() + 2 * r.nEdge);
        r.edge_type.assign(edge_type.Data(), edge_type.Data() + r.nEdge);
        return r;
    };
    for (const int scale : {1, 100000}) {
        SCOPED_TRACE(scale);
        const Result a = build(scale, false), b = build(scale, true);
        EXPECT_GT(a.nMulti, 0);
        EXPECT_EQ(b.sized, 1);
        EXPECT_EQ(a.nEdge, b.nEdge);
        EXPECT_EQ(a.nMulti, b.nMulti);
        EXPECT_EQ(a.edge, b.edge);
        EXPECT_EQ(a.face_edge, b.face_edge);
        EXPECT_EQ(a.edge_face, b.edge_face);
        EXPECT_EQ(a.edge_type, b.edge_type);
    }
}

TEST(STLCompactTest, RepeatedTrianglesMergeAlikeWhetherVertexNumbersLieCloseOrFarApart) {
    // Random triples of 30 vertices, many repeated in either turn, numbered 1..30 and, in the same order,
    // spread a hundred thousand apart: the rows are then grouped another way, with the same result.
    const int nf = 400, spacing = 100000;
    const std::vector<int> close = Random_Triangles(17, nf, 30);
    struct Result {
        int groups = 0;
        std::vector<int> face, first, second;
    };
    auto merge = [&](int scale) {
        Array_I4 first, second;
        first.Resize(nf), second.Resize(nf);
        Result r;
        for (int v : close) r.face.push_back((v - 1) * scale + 1);
        r.groups = STL_Merge_Repeated_Triangles(r.face.data(), nf, first, second);
        for (int& v : r.face) v = (v - 1) / scale + 1;
        r.first.assign(first.Data(), first.Data() + nf);
        r.second.assign(second.Data(), second.Data() + nf);
        return r;
    };
    const Result a = merge(1), b = merge(spacing);
    EXPECT_LT(a.groups, nf);
    EXPECT_EQ(a.groups, b.groups);
    EXPECT_EQ(a.face, b.face);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}
