#include "mesh/stl_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

std::vector<int> Open_Edges(const STL_Model& m) {
    std::vector<int> open;
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        if (m.E2.Type(e) == OPEN) open.push_back(e);
    }
    return open;
}

// Every triangle side is met by exactly one other side running the other way (a closed, consistently
// oriented surface), and each triangle's normal is the unit normal of its corner order.
void Expect_Closed_And_Oriented(const STL_Model& m) {
    std::map<std::pair<int, int>, int> sides;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        for (int j = 1; j <= 3; ++j) ++sides[{T3_Face(m, t, j), T3_Face(m, t, j % 3 + 1)}];
        const float* p[3];
        for (int j = 1; j <= 3; ++j) p[j - 1] = m.V3.XYZ.At(3 * T3_Face(m, t, j) - 2);
        float u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = p[1][i] - p[0][i];
            v[i] = p[2][i] - p[0][i];
        }
        const float c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.T3.Norm(3 * (t - 1) + i + 1), c[i] / len, 1e-5f) << t;
    }
    for (const auto& [side, count] : sides) {
        SCOPED_TRACE(std::to_string(side.first) + "-" + std::to_string(side.second));
        EXPECT_EQ(count, 1);
        EXPECT_EQ(sides.count({side.second, side.first}), 1u);
    }
}

// The unit cube, outward triangles; without the top face's two triangles when `open_top`.
STL_Model Cube(bool open_top) {
    std::vector<Stl_Point> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::vector<Tri> tris{{1, 3, 2}, {1, 4, 3}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7},
                          {2, 7, 6}, {3, 4, 8}, {3, 8, 7}, {4, 1, 5}, {4, 5, 8}};
    if (!open_top) {
        tris.push_back({5, 6, 7});
        tris.push_back({5, 7, 8});
    }
    return Make_Model(pts, tris);
}

// A closed tetrahedron without its face (1, 3, 4): a hole of three edges.
STL_Model Tetrahedron_Without_A_Face() {
    return Make_Model({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}});
}

TEST(StlFillTest, ThreeEdgeHoleIsClosedWhateverItsEdgeNumbering) {
    // Every order of the three open edges among the edge numbers, among them (A,B), (C,A), (B,C) and
    // (A,B), (B,C), (C,A).
    const std::vector<std::vector<int>> orders{{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                               {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        STL_Model m = Marked(Tetrahedron_Without_A_Face());
        const std::vector<int> open = Open_Edges(m);
        ASSERT_EQ(open.size(), 3u);
        // Move the open edges to the front in the given order, following where each one is now.
        std::vector<int> at = open;
        for (int slot = 0; slot < 3; ++slot) {
            const int target = slot + 1, from = at[order[slot]];
            Swap_Edge_Numbers(m, target, from);
            for (int& a : at) a = a == target ? from : a;
            at[order[slot]] = target;
        }
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        const int faces = m.T3.nFace, edges = m.E2.nEdge;
        std::vector<int> types(m.E2.Type.At(1), m.E2.Type.At(1) + edges);

        Scoped_Hook_Recorder hooks;
        std::vector<std::string> log;
        Log_Capture(&log);
        int added = -1;
        STL_Filling(m, added);
        Log_Capture(nullptr);

        EXPECT_EQ(added, 1);
        EXPECT_EQ(log, std::vector<std::string>{"STL_Filling 1"});
        ASSERT_EQ(m.T3.nFace, faces + 1);
        EXPECT_TRUE(Open_Edges(m).empty());
        for (int e = 1; e <= edges; ++e) EXPECT_EQ(m.E2.Type(e), types[e - 1] == OPEN ? 1 : types[e - 1]);
        const int t = m.T3.nFace;
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(T3_Edge(m, t, j), 0);
        EXPECT_EQ(m.T3.Type(t), 1);
        Expect_Closed_And_Oriented(m);
        // The edge group is sized the way compaction takes a model in; the new entries are inert.
        EXPECT_EQ(m.E2.nEdge, 3 * m.T3.nFace);
        EXPECT_GE(m.E2.Type.Count(), m.E2.nEdge);
        EXPECT_GE(m.E2.Edge.Count(), 2 * m.E2.nEdge);
        for (int e = edges + 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Type(e), -1);
    }
}

TEST(StlFillTest, FourEdgeHoleGetsTwoOutwardTriangles) {
    STL_Model m = Marked(Cube(true));
    ASSERT_EQ(Open_Edges(m).size(), 4u);
    // The T3 lists are exactly full: filling must make room.
    ASSERT_EQ(m.T3.Type.Count(), m.T3.nFace);
    Scoped_Hook_Recorder hooks;
    int added = 0;
    STL_Filling(m, added);
    EXPECT_EQ(added, 2);
    ASSERT_EQ(m.T3.nFace, 12);
    EXPECT_GE(m.T3.Type.Count(), 12);
    Expect_Closed_And_Oriented(m);
    for (int t : {11, 12}) EXPECT_NEAR(m.T3.Norm(3 * t), 1.0f, 1e-6f); // the top looks up
    EXPECT_TRUE(Open_Edges(m).empty());
    EXPECT_FALSE(hooks.Progress_Calls.empty());
}

// Two holes in one model (the cube opened at top and bottom-left): both filled in one run.
TEST(StlFillTest, SeveralHolesInOneRun) {
    STL_Model closed = Cube(false);
    std::vector<Tri> tris;
    for (int t = 1; t <= closed.T3.nFace; ++t) {
        if (t == 1 || t == 11 || t == 12) continue; // the bottom triangle (1, 3, 2) and the top face
        tris.push_back({T3_Face(closed, t, 1), T3_Face(closed, t, 2), T3_Face(closed, t, 3)});
    }
    std::vector<Stl_Point> pts;
    for (int v = 1; v <= closed.V3.nXYZ; ++v) {
        pts.push_back({closed.V3.XYZ(3 * v - 2), closed.V3.XYZ(3 * v - 1), closed.V3.XYZ(3 * v)});
    }
    STL_Model m = Marked(Make_Model(pts, tris));
    Scoped_Hook_Recorder hooks;
    int added = 0;
    STL_Filling(m, added);
    EXPECT_EQ(added, 3);
    Expect_Closed_And_Oriented(m);
}

// Holes that are not closed here, with nothing changed at all: a five- and a six-edge hole (the top
// fans of bipyramids removed), where three consecutive edges must not be taken for a hole; a single
// open edge; a lone triangle, whose sides bound the triangle itself.
TEST(StlFillTest, OtherOpenEdgesAreLeftAlone) {
    auto without_top = [](int n) {
        STL_Model b = Bipyramid(n);
        std::vector<Stl_Point> pts;
        for (int v = 1; v <= b.V3.nXYZ; ++v)
            pts.push_back({b.V3.XYZ(3 * v - 2), b.V3.XYZ(3 * v - 1), b.V3.XYZ(3 * v)});
        std::vector<Tri> tris;
        for (int t = n + 1; t <= 2 * n; ++t)
            tris.push_back({T3_Face(b, t, 1), T3_Face(b, t, 2), T3_Face(b, t, 3)});
        return Marked(Make_Model(pts, tris));
    };
    STL_Model one_open = Marked(Bipyramid(4));
    one_open.E2.Type(1) = OPEN;
    const std::vector<std::pair<const char*, STL_Model>> cases{
        {"five-edge hole", without_top(5)},
        {"six-edge hole", without_top(6)},
        {"single open edge", one_open},
        {"lone triangle", Marked(Make_Model({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}}))},
    };
    for (const auto& [name, model] : cases) {
        SCOPED_TRACE(name);
        STL_Model m = model;
        Scoped_Hook_Recorder hooks;
        std::vector<std::string> log;
        Log_Capture(&log);
        int added = -1;
        STL_Filling(m, added);
        Log_Capture(nullptr);
        EXPECT_EQ(added, 0);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(m.T3.nFace, model.T3.nFace);
        EXPECT_EQ(m.E2.nEdge, model.E2.nEdge);
        for (int e = 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Type(e), model.E2.Type(e));
    }
}

} // namespace
