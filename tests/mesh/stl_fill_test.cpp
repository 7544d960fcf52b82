#include "mesh/stl_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/recorder.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

constexpr int OPEN = 9003;

// Edges with one triangle become open (9003), the others ordinary, as the outline step marks them.
STL_Model Marked(STL_Model m) {
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = E2_Side(m, e, 2) == 0 ? OPEN : 1;
    return m;
}

// Edges a and b trade numbers (ends, faces, length, type and the triangles' references).
void Swap_Edge_Numbers(STL_Model& m, int a, int b) {
    for (int i = 1; i <= 2; ++i) {
        std::swap(m.E2.Edge(2 * (a - 1) + i), m.E2.Edge(2 * (b - 1) + i));
        std::swap(m.E2.Face(2 * (a - 1) + i), m.E2.Face(2 * (b - 1) + i));
    }
    std::swap(m.E2.Leng(a), m.E2.Leng(b));
    std::swap(m.E2.Type(a), m.E2.Type(b));
    for (int i = 1; i <= 3 * m.T3.nFace; ++i) {
        int& e = m.T3.Edge(i);
        e = e == a ? b : e == b ? a : e;
    }
}

// A model of loose vertices and open edges given as vertex pairs in edge order, with `faces`
// triangles already there (on vertices 1, 2, 3) and no room to spare in the triangle lists.
STL_Model Edges_Only(const std::vector<std::pair<int, int>>& edges, int vertices = 8, int faces = 1) {
    STL_Model m;
    m.V3.nXYZ = vertices;
    STL_Resize_V3(m.V3, vertices);
    for (int v = 1; v <= vertices; ++v) {
        // Corners spread round a circle and up a helix, so that no three are in line.
        const double a = 0.7 * v;
        m.V3.XYZ(3 * v - 2) = static_cast<float>(std::cos(a));
        m.V3.XYZ(3 * v - 1) = static_cast<float>(std::sin(a));
        m.V3.XYZ(3 * v) = 0.1f * static_cast<float>(v);
    }
    m.T3.nFace = faces;
    STL_Resize_T3(m.T3, faces);
    for (int t = 1; t <= faces; ++t) {
        for (int j = 1; j <= 3; ++j) m.T3.Face(3 * t - 3 + j) = j;
        m.T3.Type(t) = 1;
    }
    m.E2.nEdge = static_cast<int>(edges.size());
    STL_Resize_E2(m.E2, m.E2.nEdge);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        m.E2.Edge(2 * e - 1) = edges[e - 1].first;
        m.E2.Edge(2 * e) = edges[e - 1].second;
        m.E2.Type(e) = OPEN;
    }
    return m;
}

struct Filled {
    int Added = 0;
    std::vector<std::string> Log;
    int Progress = 0;
};

// The triangle's normal is the unit normal of its corner order.
void Expect_Normal_Of_Corner_Order(const STL_Model& m, int t) {
    double p[3][3];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) p[j][i] = m.V3.XYZ(3 * T3_Face(m, t, j + 1) - 2 + i);
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) u[i] = p[1][i] - p[0][i], v[i] = p[2][i] - p[0][i];
    const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    ASSERT_GT(len, 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.T3.Norm(3 * t - 2 + i), c[i] / len, 1e-5) << t;
}

Filled Fill(STL_Model& m) {
    Scoped_Hook_Recorder hooks;
    Filled f;
    Log_Capture(&f.Log);
    f.Added = -1;
    STL_Filling(m, f.Added);
    Log_Capture(nullptr);
    f.Progress = static_cast<int>(hooks.Progress_Calls.size());
    return f;
}

std::vector<Tri> New_Triangles(const STL_Model& m, int from) {
    std::vector<Tri> t;
    for (int f = from + 1; f <= m.T3.nFace; ++f)
        t.push_back({T3_Face(m, f, 1), T3_Face(m, f, 2), T3_Face(m, f, 3)});
    return t;
}

// Holes by the order their edges come in: A = 1, B = 2, C = 3, D = 4, E = 5.
TEST(StlFillTest, HolesFilledByTheOrderTheirEdgesComeIn) {
    const struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Edges;
        std::vector<Tri> Triangles;  // added, in order
        std::vector<int> Still_Open; // edges left at 9003
    } cases[] = {
        {"a single open edge", {{1, 2}}, {}, {1}},
        {"(A,B), (C,A), (B,C): the triangle (A, C, B)", {{1, 2}, {3, 1}, {2, 3}}, {{1, 3, 2}}, {}},
        {"(A,B), (B,C), (C,A): (B,C) passed over, nothing linked", {{1, 2}, {2, 3}, {3, 1}}, {}, {1, 2, 3}},
        {"four edges one after another", {{1, 2}, {4, 1}, {3, 4}, {2, 3}}, {{1, 4, 3}, {1, 3, 2}}, {}},
        {"an edge joining two collected vertices brings none: closed, no triangle",
         {{1, 2}, {3, 1}, {1, 3}},
         {},
         {}},
        {"three edges at one vertex", {{1, 2}, {1, 3}, {1, 4}}, {{1, 3, 4}}, {}},
        {"a fifth linked edge abandons the first collection, the next one takes four",
         {{1, 2}, {5, 1}, {4, 5}, {3, 4}, {2, 3}},
         {{5, 4, 3}, {5, 3, 2}},
         {1}},
        {"the later edges' own collection fills what the first left open",
         {{6, 7}, {1, 2}, {3, 1}, {2, 3}},
         {{1, 3, 2}},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        STL_Model m = Edges_Only(c.Edges);
        const int faces = m.T3.nFace;
        const Filled f = Fill(m);
        EXPECT_EQ(f.Added, static_cast<int>(c.Triangles.size()));
        EXPECT_EQ(New_Triangles(m, faces), c.Triangles);
        std::vector<int> open;
        for (int e = 1; e <= static_cast<int>(c.Edges.size()); ++e)
            if (m.E2.Type(e) == OPEN) open.push_back(e);
        EXPECT_EQ(open, c.Still_Open);
        EXPECT_EQ(f.Progress > 0, c.Edges.size() > 1);
        if (c.Triangles.empty()) {
            // Nothing added: no log line, the edge count kept.
            EXPECT_TRUE(f.Log.empty());
            EXPECT_EQ(m.E2.nEdge, static_cast<int>(c.Edges.size()));
            continue;
        }
        EXPECT_EQ(f.Log, std::vector<std::string>{"STL_Filling " + std::to_string(f.Added)});
        // The edge group sized the way compaction takes a model in, the entries past the old edges inert.
        EXPECT_EQ(m.E2.nEdge, 3 * m.T3.nFace);
        EXPECT_GE(m.E2.Type.Count(), m.E2.nEdge);
        EXPECT_GE(m.E2.Edge.Count(), 2 * m.E2.nEdge);
        for (int e = static_cast<int>(c.Edges.size()) + 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Type(e), -1);
        // The triangle lists were full: they grew by a hundred.
        EXPECT_EQ(m.T3.Type.Count(), faces + 100);
        for (int t = faces + 1; t <= m.T3.nFace; ++t) Expect_Normal_Of_Corner_Order(m, t);
        for (int t = faces + 1; t <= m.T3.nFace; ++t) {
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(T3_Edge(m, t, j), 0);
            EXPECT_EQ(m.T3.Type(t), 1);
        }
    }
}

// The pass as its description reads, on plain lists: the edges' ends and types in edge order and the
// number of vertices; what it adds and the types it leaves.
struct Reference_Fill {
    std::vector<Tri> Added;
    std::vector<int> Types;
};
Reference_Fill Reference(const std::vector<std::pair<int, int>>& ends, std::vector<int> types, int vertices) {
    Reference_Fill out;
    const auto usable = [&](std::size_t e) {
        const auto [a, b] = ends[e];
        return types[e] == OPEN && a >= 1 && a <= vertices && b >= 1 && b <= vertices;
    };
    if (std::count(types.begin(), types.end(), OPEN) == 1) {
        out.Types = types;
        return out;
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!usable(i)) continue;
        std::vector<int> vertex{ends[i].first}; // N1, N2, ... with 0 for an edge that brought none
        std::vector<std::size_t> edge{i};
        bool too_many = false;
        for (std::size_t j = i + 1; j < ends.size() && !too_many; ++j) {
            if (!usable(j)) continue;
            const auto in = [&](int v) { return std::find(vertex.begin(), vertex.end(), v) != vertex.end(); };
            const bool a = in(ends[j].first), b = in(ends[j].second);
            if (!a && !b) continue;
            if (edge.size() == 4) {
                too_many = true;
                continue;
            }
            edge.push_back(j);
            vertex.push_back(a && b ? 0 : a ? ends[j].second : ends[j].first);
        }
        if (too_many || edge.size() < 3) continue;
        for (std::size_t e : edge) types[e] = 1;
        const auto row = [&](int p, int q, int r) {
            if (vertex[p] != 0 && vertex[q] != 0 && vertex[r] != 0)
                out.Added.push_back({vertex[p], vertex[q], vertex[r]});
        };
        row(0, 1, 2);
        if (edge.size() == 4) row(0, 2, 3);
    }
    out.Types = types;
    return out;
}

// Random open meshes against the reference: closed bipyramids and folded strips with random triangles
// taken out, their open edges marked and their edges renumbered at random, and loose edge soups
// over a few vertices (stars, chains, repeated pairs, ends outside the vertices, edges of other types).
TEST(StlFillTest, RandomOpenMeshesAgreeWithTheDescribedPass) {
    std::mt19937 random(20270102);
    int disagreements = 0, models = 0, filled = 0;
    std::set<int> counts_added;
    for (int round = 0; round < 3000; ++round) {
        STL_Model m;
        if (round % 3 == 0) {
            STL_Model b = Bipyramid(3 + static_cast<int>(random() % 6));
            std::vector<Stl_Point> pts;
            for (int v = 1; v <= b.V3.nXYZ; ++v)
                pts.push_back({b.V3.XYZ(3 * v - 2), b.V3.XYZ(3 * v - 1), b.V3.XYZ(3 * v)});
            std::vector<Tri> tris;
            for (int t = 1; t <= b.T3.nFace; ++t)
                if (random() % 4 != 0) tris.push_back({T3_Face(b, t, 1), T3_Face(b, t, 2), T3_Face(b, t, 3)});
            if (tris.empty()) continue;
            m = Marked(Make_Model(pts, tris));
        } else if (round % 3 == 1) {
            // A strip of 2 x k squares folded up, some triangles taken out.
            const int k = 2 + static_cast<int>(random() % 4);
            std::vector<Stl_Point> pts;
            for (int y = 0; y <= 2; ++y)
                for (int x = 0; x <= k; ++x)
                    pts.push_back(
                        {static_cast<float>(x), static_cast<float>(y), 0.3f * static_cast<float>(x * y)});
            std::vector<Tri> tris;
            const auto at = [k](int x, int y) { return y * (k + 1) + x + 1; };
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < k; ++x) {
                    if (random() % 5 != 0) tris.push_back({at(x, y), at(x + 1, y), at(x + 1, y + 1)});
                    if (random() % 5 != 0) tris.push_back({at(x, y), at(x + 1, y + 1), at(x, y + 1)});
                }
            if (tris.empty()) continue;
            m = Marked(Make_Model(pts, tris));
        } else {
            const int vertices = 4 + static_cast<int>(random() % 5);
            std::vector<std::pair<int, int>> edges;
            const int n = 1 + static_cast<int>(random() % 9);
            for (int e = 0; e < n; ++e)
                edges.push_back({static_cast<int>(random() % (vertices + 1)) + (random() % 20 == 0 ? 20 : 0),
                                 1 + static_cast<int>(random() % vertices)});
            m = Edges_Only(edges, vertices, 1 + static_cast<int>(random() % 3));
            for (int e = 1; e <= m.E2.nEdge; ++e)
                if (random() % 6 == 0) m.E2.Type(e) = random() % 2 == 0 ? 1 : 9001;
        }
        for (int e = m.E2.nEdge; e > 1; --e) Swap_Edge_Numbers(m, e, 1 + static_cast<int>(random() % e));
        ++models;

        std::vector<std::pair<int, int>> ends;
        std::vector<int> types;
        for (int e = 1; e <= m.E2.nEdge; ++e) {
            ends.push_back({E2_End(m, e, 1), E2_End(m, e, 2)});
            types.push_back(m.E2.Type(e));
        }
        const Reference_Fill expected = Reference(ends, types, m.V3.nXYZ);
        const int faces = m.T3.nFace, edges = m.E2.nEdge;
        const Filled f = Fill(m);
        // The edge group is cut to 3 * nFace where a soup held more edges than that.
        const int kept = std::min(edges, m.E2.nEdge);
        std::vector<int> left;
        for (int e = 1; e <= kept; ++e) left.push_back(m.E2.Type(e));
        const std::vector<int> types_kept(expected.Types.begin(), expected.Types.begin() + kept);
        const bool same = f.Added == static_cast<int>(expected.Added.size()) &&
                          New_Triangles(m, faces) == expected.Added && left == types_kept &&
                          m.E2.nEdge == (expected.Added.empty() ? edges : 3 * m.T3.nFace) &&
                          f.Log.size() == (expected.Added.empty() ? 0u : 1u);
        if (!same && ++disagreements <= 5) {
            std::string input;
            for (std::size_t e = 0; e < ends.size(); ++e)
                input += "(" + std::to_string(ends[e].first) + "," + std::to_string(ends[e].second) +
                         "):" + std::to_string(types[e]) + " ";
            ADD_FAILURE() << "round " << round << ", " << m.V3.nXYZ << " vertices, edges " << input;
        }
        filled += expected.Added.empty() ? 0 : 1;
        counts_added.insert(static_cast<int>(expected.Added.size()));
    }
    EXPECT_EQ(disagreements, 0) << "of " << models << " models";
    // The inputs reached the branches: models left alone, and one, two, three and more triangles.
    EXPECT_GT(filled, models / 10);
    for (int n : {0, 1, 2, 3}) EXPECT_EQ(counts_added.count(n), 1u) << n;
}

} // namespace
