#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "looping_split_fixture.h"
#include "mesh/quad/looping_split_edges.h"
#include "platform/fatal.h"

using namespace looping_split_test;

using LoopingSplitEdge = Mesh_Test;
using LoopingSplitNode = Mesh_Test;
using LoopingSplitEdgePass = Mesh_Test;

namespace {

int Grid_Id(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

int Looping_Split_Edges_Find_Edge(int a, int b) {
    for (int e = 1; e <= Looping.E2.nEdge; ++e) {
        const int n1 = Looping.E2.Edge(2 * e - 1), n2 = Looping.E2.Edge(2 * e);
        if ((n1 == a && n2 == b) || (n1 == b && n2 == a)) return e;
    }
    return 0;
}

// A 4 x 4 grid in which the interior nodes (1, 1) and (2, 2) of one square are merged at the
// square's centre: the merged node has six edges, and the square's two other corners, (2, 1) and
// (1, 2), three each, opposite each other in its ring.
int Load_Merged_Grid() {
    std::vector<double> xy;
    std::vector<int> quads;
    Load_Grid(4, 4, &xy, &quads);
    const int keep = Grid_Id(4, 1, 1), gone = Grid_Id(4, 2, 2);
    std::vector<int> merged;
    for (size_t q = 0; q < quads.size(); q += 4) {
        bool square = true;
        for (int n : {keep, gone, Grid_Id(4, 2, 1), Grid_Id(4, 1, 2)}) {
            bool has = false;
            for (int k = 0; k < 4; ++k) has = has || quads[q + k] == n;
            square = square && has;
        }
        if (square) continue;
        for (int k = 0; k < 4; ++k) {
            int n = quads[q + k];
            if (n == gone) n = keep;
            merged.push_back(n > gone ? n - 1 : n);
        }
    }
    xy[2 * keep - 2] = 1.5;
    xy[2 * keep - 1] = 1.5;
    xy.erase(xy.begin() + 2 * gone - 2, xy.begin() + 2 * gone);
    Load_Mesh(xy, merged);
    return keep;
}

// True when every point of the nx by ny unit grid is a node of the mesh.
bool Nodes_On_Grid(int nx, int ny, double tol = 1e-9) {
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            bool found = false;
            for (int n = 1; n <= Looping.V2.nXYZ && !found; ++n) {
                found = std::hypot(Looping.V2.XY(2 * n - 1) - i, Looping.V2.XY(2 * n) - j) < tol;
            }
            if (!found) return false;
        }
    }
    return true;
}

} // namespace

TEST_F(LoopingSplitEdge, OpensTheEdgesStartInItsFirstQuadrilateral) {
    // Edge (2,2)-(3,2) of a 4 x 4 grid runs from (3,2) to (2,2) in its first quadrilateral: whichever
    // end is named, (3,2) is opened.
    for (int named : {Grid_Id(4, 2, 2), Grid_Id(4, 3, 2)}) {
        Load_Grid(4, 4);
        const int a = Grid_Id(4, 2, 2), b = Grid_Id(4, 3, 2);
        const int e = Looping_Split_Edges_Find_Edge(a, b);
        const int Q = Looping.E2.Face(2 * e - 1);
        int start = 0;
        for (int k = 4 * Q - 3; k <= 4 * Q; ++k) {
            if (Looping.Q4.Edge(k) == e) start = Looping.Q4.Face(k);
        }
        ASSERT_EQ(start, b);
        const int nV = Looping.V2.nXYZ, nE = Looping.E2.nEdge, nQ = Looping.Q4.nFace;
        int done = 0;
        Looping_Split_Edge(named, e, done);
        SCOPED_TRACE(named);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(Looping.V2.nXYZ, nV + 1);
        EXPECT_EQ(Looping.E2.nEdge, nE + 2);
        EXPECT_EQ(Looping.Q4.nFace, nQ + 1);
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_NEAR(Live_Area(), 16.0, 1e-9);
        const int v = Looping.V2.nXYZ;
        EXPECT_EQ(Looping.V2.Valence(b), 3);
        EXPECT_EQ(Looping.V2.Valence(a), 4);
        EXPECT_EQ(Looping.V2.Valence(v), 3);
        EXPECT_EQ(Looping.V2.Ideal(v), 4);
        EXPECT_EQ(Looping.V2.Valence(Grid_Id(4, 3, 1)) + Looping.V2.Valence(Grid_Id(4, 3, 3)), 10);
        EXPECT_GT(Looping.V2.Size(v), 0.0);
        // the new node was marked and smoothed off the midpoint it was placed at
        EXPECT_GT(std::hypot(Looping.V2.XY(2 * v - 1) - 2.5, Looping.V2.XY(2 * v) - 2.0), 1e-3);
    }
}

TEST_F(LoopingSplitEdge, BrokenEdgeStopsWithItsTextAndChangesNothing) {
    struct Case {
        const char* text;
        int (*setup)(int& node); // returns the edge
    };
    const Case cases[] = {
        {"n1 /= nV .and. n2 /= nV",
         [](int& node) {
             node = Grid_Id(2, 0, 0);
             return Looping_Split_Edges_Find_Edge(Grid_Id(2, 1, 1), Grid_Id(2, 2, 1));
         }},
        {"kQ1 /= nQ",
         [](int& node) {
             node = Grid_Id(2, 0, 0);
             return Looping_Split_Edges_Find_Edge(Grid_Id(2, 0, 0), Grid_Id(2, 1, 0)); // a boundary edge
         }},
        {"nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1",
         [](int& node) {
             node = Grid_Id(2, 1, 1);
             const int e = Looping_Split_Edges_Find_Edge(Grid_Id(2, 1, 1), Grid_Id(2, 2, 1));
             // the quadrilateral beyond lists its corners one slot off from its edges
             const int K = Looping.E2.Face(2 * e);
             const int first = Looping.Q4.Face(4 * K - 3);
             for (int k = 4 * K - 3; k < 4 * K; ++k) Looping.Q4.Face(k) = Looping.Q4.Face(k + 1);
             Looping.Q4.Face(4 * K) = first;
             return e;
         }},
    };
    for (const Case& t : cases) {
        Load_Grid(2, 2);
        int node = 0;
        const int e = t.setup(node);
        ASSERT_GT(e, 0);
        const Snapshot before = Snapshot::Take();
        int done = -1;
        try {
            Looping_Split_Edge(node, e, done);
            ADD_FAILURE() << "no stop for " << t.text;
        } catch (const Fatal_Stop_Error& err) {
            EXPECT_STREQ(err.what(), t.text);
        }
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(Snapshot::Take() == before) << t.text;
    }
}

TEST_F(LoopingSplitNode, SplitsAnOverloadedNodeBackIntoTheGrid) {
    // Direct call and through the pass: both restore the grid, which needs the centre and the new
    // node smoothed (left unmarked, the centre would keep a flat corner in the new quadrilateral).
    for (bool through_pass : {false, true}) {
        SCOPED_TRACE(through_pass ? "pass" : "direct");
        const int c = Load_Merged_Grid();
        ASSERT_EQ(Mesh_Problems(), "");
        ASSERT_EQ(Looping.V2.Valence(c), 6);
        const int nV = Looping.V2.nXYZ;
        if (through_pass) {
            int splits = -1;
            Looping_Split_Edge_Pass(splits);
            EXPECT_EQ(splits, 1);
        } else {
            Looping_Supporting_Quadrangles(c, Looping.LV);
            int p = 0;
            for (int q = 1; q <= 2 * Looping.LV.nList; q += 2) {
                if (Looping.V2.Valence(Looping.LV.Node(q)) == 3 && p == 0) p = q;
            }
            int done = 0;
            Looping_Split_Node(c, p, done);
            EXPECT_EQ(done, 1);
        }
        EXPECT_EQ(Looping.V2.nXYZ, nV + 1);
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_NEAR(Live_Area(), 16.0, 1e-9);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
            if (Looping.V2.Type(n) == 0) {
                EXPECT_EQ(Looping.V2.Valence(n), 4) << n;
            }
        }
        // The smoothing rests once the quadrilaterals are near square, not exactly on the grid.
        EXPECT_TRUE(Nodes_On_Grid(4, 4, 0.05));
    }
}

TEST_F(LoopingSplitEdgePass, LeavesNodesAloneThatDoNotQualify) {
    // An empty mesh; a plain grid; a grid after one edge split, where each node of five edges has
    // its two three-edge neighbours next to each other in its ring; the merged grid with a free
    // opposite corner of three edges, or with a free ring node of seven edges.
    struct Case {
        const char* name;
        void (*setup)();
    };
    const Case cases[] = {
        {"empty", [] { Looping_Clear(Looping); }},
        {"grid", [] { Load_Grid(3, 3); }},
        {"adjacent",
         [] {
             Load_Grid(4, 4);
             int done = 0;
             Looping_Split_Edge(Grid_Id(4, 2, 2),
                                Looping_Split_Edges_Find_Edge(Grid_Id(4, 2, 2), Grid_Id(4, 3, 2)), done);
         }},
        {"opposite corner of valence 3",
         [] {
             const int c = Load_Merged_Grid();
             Looping_Supporting_Quadrangles(c, Looping.LV);
             for (int q = 2; q <= 2 * Looping.LV.nList; q += 2) {
                 const int n = Looping.LV.Node(q);
                 if (Looping.V2.Type(n) == 0) {
                     Looping.V2.Valence(n) = 3;
                     return;
                 }
             }
         }},
        {"ring node of valence 7",
         [] {
             const int c = Load_Merged_Grid();
             Looping_Supporting_Quadrangles(c, Looping.LV);
             for (int q = 1; q <= 2 * Looping.LV.nList; ++q) {
                 const int n = Looping.LV.Node(q);
                 if (Looping.V2.Type(n) == 0 && Looping.V2.Valence(n) == 4) {
                     Looping.V2.Valence(n) = 7;
                     return;
                 }
             }
         }},
    };
    for (const Case& t : cases) {
        t.setup();
        const Snapshot before = Snapshot::Take();
        int splits = -1;
        Looping_Split_Edge_Pass(splits);
        EXPECT_EQ(splits, 0) << t.name;
        EXPECT_TRUE(Snapshot::Take() == before) << t.name;
    }
}
