#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "looping_split_fixture.h"
#include "mesh/quad/looping_collapse.h"
#include "platform/fatal.h"
#include "platform/log.h"

using namespace looping_split_test;

using LoopingCollapse = Mesh_Test;

namespace {

// Node number of grid point (i, j) in a 4 x 4 grid of unit squares.
int G(int i, int j) { return j * 5 + i + 1; }

// The 4 x 4 grid with its centre quadrilaterals rebuilt around a doublet: the centre square
// (1, 1)-(2, 2) is cut into two quadrilaterals that share node 26, an interior node of valence 2,
// and both its edges; nodes (1, 1) and (2, 2) get valence 5.
constexpr int DOUBLET = 26;
void Load_Doublet() {
    std::vector<double> xy;
    for (int j = 0; j <= 4; ++j) {
        for (int i = 0; i <= 4; ++i) {
            xy.push_back(i);
            xy.push_back(j);
        }
    }
    xy.push_back(1.55);
    xy.push_back(1.45);
    std::vector<int> quads;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            if (i == 1 && j == 1) continue;
            for (int n : {G(i, j), G(i + 1, j), G(i + 1, j + 1), G(i, j + 1)}) quads.push_back(n);
        }
    }
    for (int n : {G(1, 1), G(2, 1), G(2, 2), DOUBLET, G(1, 1), DOUBLET, G(2, 2), G(1, 2)}) quads.push_back(n);
    Load_Mesh(xy, quads);
}

// The 4 x 4 grid whose centre node is split in two: S = node 13 moved to (1.7, 2) and R = node 26 at
// (2.3, 2), both interior of valence 3, with the diamond S, (2, 1), R, (2, 3) between them; the
// diamond's other corners have valence 5.
constexpr int S_NODE = 13, R_NODE = 26;
int Load_Split_Centre() {
    std::vector<double> xy;
    for (int j = 0; j <= 4; ++j) {
        for (int i = 0; i <= 4; ++i) {
            xy.push_back(i);
            xy.push_back(j);
        }
    }
    xy[2 * (S_NODE - 1)] = 1.7;
    xy.push_back(2.3);
    xy.push_back(2.0);
    const int S = S_NODE, R = R_NODE;
    std::vector<int> quads;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            if ((i == 1 || i == 2) && (j == 1 || j == 2)) continue;
            for (int n : {G(i, j), G(i + 1, j), G(i + 1, j + 1), G(i, j + 1)}) quads.push_back(n);
        }
    }
    const std::vector<int> centre = {G(1, 1), G(2, 1), S,       G(1, 2), G(1, 2), S,      G(2, 3),
                                     G(1, 3), G(2, 1), G(3, 1), G(3, 2), R,       R,      G(3, 2),
                                     G(3, 3), G(2, 3), S,       G(2, 1), R,       G(2, 3)};
    quads.insert(quads.end(), centre.begin(), centre.end());
    Load_Mesh(xy, quads);
    return int(quads.size() / 4); // the diamond is the last quadrilateral
}

std::vector<double> Boundary_Positions() {
    std::vector<double> out;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        if (Looping.V2.Type(n) != 1) continue;
        out.push_back(n);
        out.push_back(Looping.V2.XY(2 * n - 1));
        out.push_back(Looping.V2.XY(2 * n));
    }
    return out;
}

// Live interior nodes whose valence is not 4.
std::string Off_Ideal() {
    std::string out;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        if (Looping.V2.Type(n) == 0 && Looping.V2.Valence(n) != 4)
            out += std::to_string(n) + ":" + std::to_string(Looping.V2.Valence(n)) + " ";
    }
    return out;
}

int Live_Quads() {
    int n = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) n += Looping.Q4.Type(q) >= 0;
    return n;
}

std::string Stop_Text(const std::function<void()>& f) {
    try {
        f();
    } catch (const Fatal_Stop_Error& e) {
        return e.what();
    }
    return "";
}

// The invariants every collapse keeps: references consistent, nothing inverted, the boundary
// where it was, the area unchanged.
void Expect_Sound(const std::vector<double>& boundary, double area) {
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_EQ(Boundary_Positions(), boundary);
    EXPECT_NEAR(Live_Area(), area, 1e-9);
}

} // namespace

TEST_F(LoopingCollapse, DoubletPassMergesTheTwoQuadrilaterals) {
    Load_Doublet();
    ASSERT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(Looping.V2.Valence(DOUBLET), 2);
    const auto boundary = Boundary_Positions();
    const double area = Live_Area();
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int changed = -1;
    Looping_Collapse_Pass(0, changed);
    Log_Capture(nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Looping.V2.Type(DOUBLET), -1);
    EXPECT_EQ(Live_Quads(), 16);
    EXPECT_EQ(Off_Ideal(), "");
    Expect_Sound(boundary, area);
    // one cycle that removed the doublet, one that found nothing
    std::vector<std::string> counts;
    for (const auto& l : lines) {
        if (l.rfind("kC", 0) == 0) counts.push_back(l);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"kC1 1", "kC1 0"}));
}

TEST_F(LoopingCollapse, DiagonalPassJoinsTwoValenceThreeNodes) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        const int diamond = Load_Split_Centre();
        ASSERT_EQ(Mesh_Problems(), "");
        const auto boundary = Boundary_Positions();
        const double area = Live_Area();
        int changed = -1;
        Looping_Collapse_Pass(mode, changed);
        EXPECT_EQ(changed, 1);
        EXPECT_LT(Looping.Q4.Type(diamond), 0);
        EXPECT_EQ(Looping.V2.Type(R_NODE), -1);
        EXPECT_EQ(Looping.V2.Valence(S_NODE), 4);
        EXPECT_EQ(Off_Ideal(), "");
        EXPECT_EQ(Live_Quads(), 16);
        EXPECT_NEAR(Looping.V2.XY(2 * S_NODE - 1), 2.0, 1e-9);
        EXPECT_NEAR(Looping.V2.XY(2 * S_NODE), 2.0, 1e-9);
        Expect_Sound(boundary, area);
    }
}

TEST_F(LoopingCollapse, ChosenDiagonalIsWrittenBack) {
    const int diamond = Load_Split_Centre();
    const auto boundary = Boundary_Positions();
    const double area = Live_Area();
    int code = 0, done = -1;
    Looping_Collapse_Quad(diamond, code, done);
    // valence distances 0 on S-R and 4 on the two valence-5 corners
    EXPECT_EQ(code, 13);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Off_Ideal(), "");
    Expect_Sound(boundary, area);
    // after a collapse no live item refers to the removed node
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        for (int k = 4 * q - 3; Looping.Q4.Type(q) >= 0 && k <= 4 * q; ++k)
            EXPECT_NE(Looping.Q4.Face(k), R_NODE);
    }
    for (int e = 1; e <= Looping.E2.nEdge; ++e) {
        if (Looping.E2.Type(e) < 0) continue;
        EXPECT_NE(Looping.E2.Edge(2 * e - 1), R_NODE);
        EXPECT_NE(Looping.E2.Edge(2 * e), R_NODE);
        EXPECT_NE(Looping.E2.Face(2 * e - 1), diamond);
        EXPECT_NE(Looping.E2.Face(2 * e), diamond);
    }
}

TEST_F(LoopingCollapse, RefusedQuadCollapsesChangeNothing) {
    // 2 x 2 grid: quadrilateral 1 = (1, 2, 5, 4) with the interior node 5 at corner 3.
    struct Case {
        const char* name;
        int quad;
        int code_in;
        int code_out;
    };
    const Case cases[] = {
        {"no quadrilateral", 0, 13, 13},
        {"boundary survivor chosen", 1, 0, 13},
        {"boundary survivor named", 1, 13, 13},
        {"boundary node merged into an interior one", 1, 31, 31},
        {"unknown code", 1, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load_Grid(2, 2);
        const Snapshot before = Snapshot::Take();
        int code = c.code_in, done = -1;
        Looping_Collapse_Quad(c.quad, code, done);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(code, c.code_out);
        EXPECT_TRUE(Snapshot::Take() == before);
        EXPECT_EQ(Mesh_Problems(), "");
    }
    // a quadrilateral with four boundary corners, and one already deleted
    Load_Grid(1, 1);
    int code = 0, done = -1;
    Looping_Collapse_Quad(1, code, done);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(code, 0);
    Load_Grid(2, 2);
    Looping.Q4.Type(1) = -1;
    const Snapshot before = Snapshot::Take();
    Looping_Collapse_Quad(1, code, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
}

TEST_F(LoopingCollapse, NodeRemovalRefusesAndStops) {
    // a boundary node is not removed
    Load_Doublet();
    Snapshot before = Snapshot::Take();
    int done = -1;
    Looping_Collapse_Node(1, 1, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
    // nodes not of valence 2 stop before anything changes
    const struct {
        int node;
        const char* text;
    } stops[] = {{S_NODE, "nQ1 /= nQ4 .or. nQ1 /= kQ"}, {G(1, 1), "nQ1 /= nQ4 .or. nQ1 /= kQ"}};
    for (const auto& s : stops) {
        Load_Split_Centre();
        before = Snapshot::Take();
        const std::vector<int> types(Looping.V2.Type.At(1), Looping.V2.Type.At(1) + Looping.V2.nXYZ);
        EXPECT_EQ(Stop_Text([&] { Looping_Collapse_Node(s.node, Looping.V2.Face(s.node), done); }), s.text);
        EXPECT_TRUE(Snapshot::Take() == before);
        EXPECT_EQ(std::vector<int>(Looping.V2.Type.At(1), Looping.V2.Type.At(1) + Looping.V2.nXYZ), types);
        EXPECT_EQ(Mesh_Problems(), "");
    }
}

TEST_F(LoopingCollapse, EdgeCollapseMergesTheStartNodeIntoTheOppositeCorner) {
    const int diamond = Load_Split_Centre();
    const auto boundary = Boundary_Positions();
    const double area = Live_Area();
    // the diamond's edge from S to (2, 1): S merges into R, which moves to the midpoint
    const int slot = Looping_Quad_Node_Slot(diamond, S_NODE);
    const int edge = Looping.Q4.Edge(4 * diamond - 4 + slot);
    int done = -1;
    Looping_Collapse_Edge(edge, diamond, done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Looping.V2.Type(S_NODE), -1);
    EXPECT_EQ(Looping.V2.Valence(R_NODE), 4);
    EXPECT_NEAR(Looping.V2.XY(2 * R_NODE - 1), 2.0, 1e-9);
    EXPECT_EQ(Off_Ideal(), "");
    Expect_Sound(boundary, area);
}

TEST_F(LoopingCollapse, EdgeCollapseOntoABoundaryCornerKeepsTheCorner) {
    // 4 x 4 grid: in the corner quadrilateral 1 = (1, 2, 7, 6) the edge 7-6 starts at the free node 7,
    // whose opposite corner is the domain corner 1. Node 7 merges into node 1, which stays where it
    // is; the inner quadrilateral (7, 8, 13, 12) that takes node 1 as a corner now touches the
    // boundary.
    Load_Grid(4, 4);
    const auto boundary = Boundary_Positions();
    const int inner = 6; // (7, 8, 13, 12)
    ASSERT_EQ(Looping.Q4.Type(inner), 0);
    int done = -1;
    Looping_Collapse_Edge(Looping.Q4.Edge(3), 1, done);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Looping.V2.Type(G(1, 1)), -1);
    EXPECT_EQ(Looping.V2.Valence(1), 3);
    EXPECT_EQ(Looping.Q4.Face(4 * inner - 3), 1);
    EXPECT_EQ(Looping.Q4.Type(inner), 1);
    EXPECT_EQ(Live_Quads(), 15);
    Expect_Sound(boundary, 16.0);
}

TEST_F(LoopingCollapse, EdgeCollapseRefusesAndStops) {
    // a boundary edge, and an interior edge whose start node lies on the boundary
    Load_Grid(2, 2);
    const Snapshot before = Snapshot::Take();
    int done = -1;
    const int boundary_edge = Looping.Q4.Edge(1); // 1-2 along the bottom
    Looping_Collapse_Edge(boundary_edge, 1, done);
    EXPECT_EQ(done, 0);
    const int inward = Looping.Q4.Edge(2); // 2-5 starts at boundary node 2
    Looping_Collapse_Edge(inward, 1, done);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_EQ(Mesh_Problems(), "");
    // an edge whose far quadrilateral does not list it back stops before anything changes
    const int e = Looping.Q4.Edge(3); // 5-4, between quadrilaterals 1 and 3
    const int other = Looping.E2.Face(2 * e - 1) == 1 ? 2 * e : 2 * e - 1;
    Looping.E2.Face(other) = 4;
    const Snapshot broken = Snapshot::Take();
    EXPECT_EQ(Stop_Text([&] { Looping_Collapse_Edge(e, 1, done); }), "kQ1 /= nQ .or. nQ1 /= kQ");
    EXPECT_TRUE(Snapshot::Take() == broken);
    // quadrilateral 3 listed clockwise runs the shared edge 5-4 the same way as quadrilateral 1
    Load_Grid(2, 2);
    const int edges3[4] = {Looping.Q4.Edge(12), Looping.Q4.Edge(11), Looping.Q4.Edge(10), Looping.Q4.Edge(9)};
    const int corners3[4] = {4, 7, 8, 5};
    Looping_Set_Quad(3, corners3, edges3);
    const Snapshot turned = Snapshot::Take();
    EXPECT_EQ(Stop_Text([&] { Looping_Collapse_Edge(Looping.Q4.Edge(3), 1, done); }),
              "nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1");
    EXPECT_TRUE(Snapshot::Take() == turned);
}

TEST_F(LoopingCollapse, PassOnACleanGridLogsOneCycleAndOtherModesDoNothing) {
    const struct {
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {"kC1 0"}},
        {1, {"kC1 0", "kC2 0"}},
        {2, {"kC1 0", "kC2 0", "kC3 0"}},
        {3, {"kC1 0", "kC2 0", "kC3 0"}},
        {4, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Load_Grid(3, 3);
        const Snapshot before = Snapshot::Take();
        std::vector<std::string> lines;
        Log_Capture(&lines);
        int changed = -1;
        Looping_Collapse_Pass(c.mode, changed);
        Log_Capture(nullptr);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(Snapshot::Take() == before);
    }
}

TEST_F(LoopingCollapse, PassesOnUndersizedElementsKeepTheMeshSound) {
    // Target sizes three times the element size make every inner quadrilateral small: mode 2
    // collapses them one after another, a mode 3 pass follows as the driver runs it; every pass
    // leaves a consistent mesh and logs what it counted.
    Load_Grid(5, 5);
    Density.BD = 3.0;
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
    const auto boundary = Boundary_Positions();
    const double area = Live_Area();
    int live = Live_Quads();
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> lines;
        Log_Capture(&lines);
        int changed = 0;
        Looping_Collapse_Pass(mode, changed);
        Log_Capture(nullptr);
        int logged = 0;
        for (const auto& l : lines) {
            if (l.rfind("kC", 0) == 0) logged += std::stoi(l.substr(4));
        }
        if (mode == 2) {
            EXPECT_GT(changed, 1);
        }
        EXPECT_EQ(logged, changed);
        EXPECT_EQ(Live_Quads(), live - changed);
        live = Live_Quads();
        Expect_Sound(boundary, area);
    }
}

TEST_F(LoopingCollapse, ValenceThreeEdgePassRemovesTheShortEdgesNode) {
    // A hexagon cut into three quadrilaterals around node 1, whose short edge to node 2 joins two
    // interior nodes of valence 3; a kite (2, 7, 8, 3) below and a ring of quadrilaterals around
    // give every other inner node valence 4, so no diagonal rule applies. The third quadrilateral
    // at node 1, (1, 4, 5, 6), takes node 1 into its opposite corner 5.
    const std::vector<double> xy = {0,    0,    0,   -0.4, 0.9,  -0.6, 0.9,  0.5,  0,    1.1,  -0.9, 0.5,
                                    -0.9, -0.6, 0,   -1.4, -1.2, -2.4, 0,    -2.8, 1.2,  -2.4, 2.4,  -1,
                                    2.4,  1.2,  1.2, 2.4,  0,    2.8,  -1.2, 2.4,  -2.4, 1.2,  -2.4, -1};
    const std::vector<int> quads = {1, 2,  3,  4, 1, 4,  5,  6, 1, 6,  7,  2, 7, 8,  3,  2,
                                    8, 11, 12, 3, 3, 12, 13, 4, 4, 13, 14, 5, 5, 14, 15, 16,
                                    5, 16, 17, 6, 6, 17, 18, 7, 7, 18, 9,  8, 8, 9,  10, 11};
    Load_Mesh(xy, quads);
    ASSERT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(Inverted_Quads(), 0);
    ASSERT_EQ(Off_Ideal(), "1:3 2:3 ");
    const auto boundary = Boundary_Positions();
    const double area = Live_Area();
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int changed = 0;
    Looping_Collapse_Pass(3, changed);
    Log_Capture(nullptr);
    std::vector<std::string> counts;
    for (const auto& l : lines) {
        if (l.rfind("kC", 0) == 0) counts.push_back(l);
    }
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(counts[0], "kC1 0");
    EXPECT_EQ(counts[1], "kC2 0");
    EXPECT_EQ(counts[2], "kC3 1");
    EXPECT_GE(changed, 1);
    EXPECT_EQ(Looping.V2.Type(1), -1);
    EXPECT_EQ(Looping.Q4.Type(2), -1);
    Expect_Sound(boundary, area);
}

TEST_F(LoopingCollapse, TwoDoubletsBetweenTheSameCornersVanishTogether) {
    // Two unit squares (1, 2, 5, 4) and (2, 3, 6, 5) whose common side is doubled: the edge 2-5 of
    // the right square and a second edge 2-5 of the left square enclose the quadrilaterals
    // (7, 2, 5, 8) and (7, 8, 5, 2), which share everything but those two edges; nodes 7 and 8 have
    // valence 2. Removing node 7 removes both quadrilaterals, both inner nodes and four edges; the
    // two squares then share one edge. Starting from either quadrilateral reaches either case.
    const struct {
        int quad;
        const char* label;
    } cases[] = {{3, "nV2-case3"}, {4, "nV3-case2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Load_Mesh({0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1, 0.8, 0.3, 0.8, 0.7},
                  {1, 2, 5, 4, 2, 3, 6, 5, 7, 2, 5, 8, 7, 8, 5, 2});
        const int shared = Looping.Q4.Edge(2); // 2-5, listed once by the loader
        const int second = Looping.E2.nEdge + 1;
        Looping_Resize_E2(Looping.E2, second);
        Looping.E2.nEdge = Looping.E2.kEdge = second;
        Looping_Set_Edge(shared, 2, 5, 2, 3);
        Looping_Set_Edge(second, 5, 2, 4, 1);
        Looping.E2.Type(shared) = Looping.E2.Type(second) = 0;
        Looping.Q4.Edge(2) = second;  // left square
        Looping.Q4.Edge(15) = second; // corner 3 of quadrilateral 4: 5-2
        Extent_Edge(second, second);
        const std::vector<int> inner_edges = {Looping.Q4.Edge(9), Looping.Q4.Edge(11), Looping.Q4.Edge(12)};
        std::vector<std::string> lines;
        Log_Capture(&lines);
        int done = -1;
        Looping_Collapse_Node(7, c.quad, done);
        Log_Capture(nullptr);
        EXPECT_EQ(done, 1);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.label), lines.end());
        EXPECT_EQ(Looping.V2.Type(7), -1);
        EXPECT_EQ(Looping.V2.Type(8), -1);
        EXPECT_EQ(Looping.Q4.Type(3), -1);
        EXPECT_EQ(Looping.Q4.Type(4), -1);
        EXPECT_EQ(Looping.V2.Valence(2), 2);
        EXPECT_EQ(Looping.V2.Valence(5), 2);
        EXPECT_EQ(Live_Quads(), 2);
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_NEAR(Live_Area(), 2.0, 1e-12);
        int live_edges = 0;
        for (int e = 1; e <= Looping.E2.nEdge; ++e) live_edges += Looping.E2.Type(e) >= 0;
        EXPECT_EQ(live_edges, 7);
        for (int e : inner_edges) EXPECT_EQ(Looping.E2.Type(e), -1);
        // one of the two sides 2-5 remains, between the squares
        EXPECT_NE(Looping.E2.Type(shared) < 0, Looping.E2.Type(second) < 0);
    }
}
