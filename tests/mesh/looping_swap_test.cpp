#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "looping_regions.h"
#include "looping_split_fixture.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_ring.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/looping_swap.h"
#include "mesh/quad/looping_untangle.h"
#include "platform/fatal.h"
#include "platform/log.h"

using namespace looping_split_test;

using LoopingSwap = Mesh_Test;

namespace {

// Node number of grid point (i, j) in an nx-wide grid.
int Looping_Swap_Id(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

// The live edge joining nodes a and b, 0 when there is none.
int Edge_Between(int a, int b) {
    for (int e = 1; e <= Looping.E2.nEdge; ++e) {
        if (Looping.E2.Type(e) < 0) continue;
        const int u = Looping.E2.Edge(2 * e - 1), w = Looping.E2.Edge(2 * e);
        if ((u == a && w == b) || (u == b && w == a)) return e;
    }
    return 0;
}

void Move_Node(int n, double x, double y) {
    Looping.V2.XY(2 * n - 1) = x;
    Looping.V2.XY(2 * n) = y;
}

// Loads the current mesh afresh, as a topology rebuild would leave it (flags cleared, measures
// taken, boundary ideals from the present valences).
void Reload() {
    const Snapshot s = Snapshot::Take();
    Load_Mesh(s.xy, s.faces);
}

// Interior nodes whose valence is not 4.
int Interior_Defects() {
    int n = 0;
    for (int v = 1; v <= Looping.V2.nXYZ; ++v) {
        if (Looping.V2.Type(v) == 0 && Looping.V2.Valence(v) != 4) ++n;
    }
    return n;
}

// A 6 by 6 grid of unit squares with the two quadrilaterals on either side of the vertical edge
// from (3, 2) to (3, 3) made into a convex hexagon: the edge's ends pushed apart. Every other
// diagonal of the hexagon then cuts it into strictly convex quadrilaterals.
constexpr int NX = 6;
int Load_Hexagon_Grid() {
    Load_Grid(NX, NX);
    Move_Node(Looping_Swap_Id(NX, 3, 2), 3, 1.7);
    Move_Node(Looping_Swap_Id(NX, 3, 3), 3, 3.3);
    Reload();
    return Edge_Between(Looping_Swap_Id(NX, 3, 2), Looping_Swap_Id(NX, 3, 3));
}

// The far corners A3 (of the edge's first quadrilateral) and B3 (of its second) of edge e.
std::pair<int, int> Corners_33(int e) {
    const int P = Looping.E2.Face(2 * e - 1), Q = Looping.E2.Face(2 * e);
    return {Looping_View_Quad(P, Looping_Quad_Edge_Slot(P, e)).V[3],
            Looping_View_Quad(Q, Looping_Quad_Edge_Slot(Q, e)).V[3]};
}

// The grid above with a valence defect in its middle: the hexagon's edge forced onto A3-B3 and the
// mesh loaded afresh. The two ends of the forced edge carry five quadrilaterals each, the two nodes
// of the old edge three. Returns the forced edge.
int Load_Defect(int& old_a, int& old_b) {
    const int e = Load_Hexagon_Grid();
    old_a = Looping_Swap_Id(NX, 3, 2);
    old_b = Looping_Swap_Id(NX, 3, 3);
    const auto [a3, b3] = Corners_33(e);
    int count = 0;
    Looping_Swap_Edge(33, e, count);
    EXPECT_EQ(count, 1);
    Reload();
    return Edge_Between(a3, b3);
}

} // namespace

TEST_F(LoopingSwap, ValenceDefectIsSwappedAway) {
    int a = 0, b = 0;
    const int e = Load_Defect(a, b);
    ASSERT_GT(e, 0);
    ASSERT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(Inverted_Quads(), 0);
    EXPECT_EQ(Looping.V2.Valence(Looping.E2.Edge(2 * e - 1)), 5);
    EXPECT_EQ(Looping.V2.Valence(Looping.E2.Edge(2 * e)), 5);
    EXPECT_EQ(Looping.V2.Valence(a), 3);
    EXPECT_EQ(Looping.V2.Valence(b), 3);
    EXPECT_EQ(Interior_Defects(), 4);
    const double area = Live_Area();

    int count = 0;
    Looping_Swap_Edge(0, e, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Edge_Between(a, b), e) << "the edge goes back between the two valence-3 nodes";
    EXPECT_EQ(Interior_Defects(), 0);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_NEAR(Live_Area(), area, 1e-12);
    // The nodes around the place are handed to the local smoothing.
    for (int n : {a, b, Looping_Swap_Id(NX, 2, 2), Looping_Swap_Id(NX, 4, 3), Looping_Swap_Id(NX, 3, 1)}) {
        EXPECT_EQ(Looping.V2.Move(n), 1) << n;
        EXPECT_EQ(Looping.V2.Mark(n), -1) << n;
    }
}

TEST_F(LoopingSwap, CascadeRunsUnlessTheCounterIsSpent) {
    // A defect beside a convex hexagon: forcing the hexagon's edge leaves a second defect whose
    // edges the cascade then swaps back until every valence is ideal. The caller's counter rises by
    // exactly one; started above 100 it stops the cascade and the defects stay.
    for (int start : {0, 100}) {
        Load_Grid(NX, NX);
        Move_Node(Looping_Swap_Id(NX, 3, 2), 3, 1.7);
        Move_Node(Looping_Swap_Id(NX, 3, 3), 3, 3.3);
        Move_Node(Looping_Swap_Id(NX, 4, 2), 4, 1.7);
        Move_Node(Looping_Swap_Id(NX, 4, 3), 4, 3.3);
        Reload();
        int forced = 0;
        Looping_Swap_Edge(33, Edge_Between(Looping_Swap_Id(NX, 3, 2), Looping_Swap_Id(NX, 3, 3)), forced);
        Reload();
        ASSERT_EQ(Interior_Defects(), 4);
        const double area = Live_Area();
        int count = start;
        Looping_Swap_Edge(33, Edge_Between(Looping_Swap_Id(NX, 4, 2), Looping_Swap_Id(NX, 4, 3)), count);
        EXPECT_EQ(count, start + 1);
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_NEAR(Live_Area(), area, 1e-12);
        if (start == 0) {
            EXPECT_EQ(Interior_Defects(), 0) << "the cascade repairs both defects";
        } else {
            EXPECT_EQ(Interior_Defects(), 4) << "no cascade: the defects stay";
        }
    }
}

TEST_F(LoopingSwap, EdgesThatAreNotSwapped) {
    struct Case {
        const char* name;
        std::function<int()> setup; // loads the mesh, returns the edge offered
        int mode;
    };
    const std::vector<Case> cases = {
        {"edge 0",
         [] {
             Load_Grid(2, 2);
             return 0;
         },
         0},
        {"edge past the list",
         [] {
             Load_Grid(2, 2);
             return Looping.E2.nEdge + 1;
         },
         -1},
        {"boundary edge",
         [] {
             Load_Grid(2, 2);
             return Edge_Between(1, 2);
         },
         -1},
        {"deleted edge",
         [] {
             Load_Hexagon_Grid();
             const int e = Edge_Between(Looping_Swap_Id(NX, 3, 2), Looping_Swap_Id(NX, 3, 3));
             Looping.E2.Type(e) = -1;
             return e;
         },
         -1},
        {"regular grid, every valence ideal", [] { return Load_Hexagon_Grid(); }, 0},
        // A doublet: node 5 inside the square on two quadrilaterals sharing two edges.
        {"two quadrilaterals sharing two edges",
         [] {
             Load_Mesh({0, 0, 2, 0, 2, 2, 0, 2, 1.3, 0.7}, {5, 1, 2, 3, 5, 3, 4, 1});
             return Edge_Between(5, 1);
         },
         -1},
        // Both alternatives of a 3 by 3 grid's interior edge end at a boundary node: forcing has no
        // diagonal to go to.
        {"forced, no diagonal between interior nodes",
         [] {
             Load_Grid(3, 3);
             Move_Node(Looping_Swap_Id(3, 1, 1), 1, 0.8);
             Move_Node(Looping_Swap_Id(3, 1, 2), 1, 2.2);
             Reload();
             return Edge_Between(Looping_Swap_Id(3, 1, 1), Looping_Swap_Id(3, 1, 2));
         },
         -1},
    };
    for (const Case& c : cases) {
        const int e = c.setup();
        const Snapshot before = Snapshot::Take();
        int count = 0;
        Looping_Swap_Edge(c.mode, e, count);
        EXPECT_EQ(count, 0) << c.name;
        EXPECT_TRUE(Snapshot::Take() == before) << c.name;
    }
}

TEST_F(LoopingSwap, DoubletAtAnEndIsRemovedInsteadOfSwapped) {
    // The middle square of a 3 by 3 grid cut into two quadrilaterals at node 17 in its middle: node
    // 17 lies on two quadrilaterals only. Offering one of its edges removes it and leaves the square.
    std::vector<double> xy;
    std::vector<int> quads;
    Load_Grid(3, 3, &xy, &quads);
    xy.insert(xy.end(), {1.5, 1.4});
    const int a = Looping_Swap_Id(3, 1, 1), b = Looping_Swap_Id(3, 2, 1), c = Looping_Swap_Id(3, 2, 2),
              d = Looping_Swap_Id(3, 1, 2);
    quads.erase(quads.begin() + 16, quads.begin() + 20);
    quads.insert(quads.end(), {17, a, b, c, 17, c, d, a});
    Load_Mesh(xy, quads);
    ASSERT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(Looping.V2.Valence(17), 2);
    for (int mode : {-1, 0}) {
        int count = 0;
        Looping_Swap_Edge(mode, Edge_Between(17, a), count);
        EXPECT_EQ(count, 0) << mode;
        // Only the rule-driven offer cleans up; a forced one refuses the short-valenced end.
        EXPECT_EQ(Looping.V2.Type(17) < 0, mode == 0) << mode;
    }
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_NEAR(Live_Area(), 9.0, 1e-12);
}

TEST_F(LoopingSwap, ForcedSwapGoesToTheInteriorDiagonal) {
    const int e = Load_Hexagon_Grid();
    const auto [a3, b3] = Corners_33(e);
    const double area = Live_Area();
    int count = 0;
    Looping_Swap_Edge(0, e, count);
    ASSERT_EQ(count, 0) << "the rules decline on a regular grid";
    Looping_Swap_Edge(-1, e, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Edge_Between(a3, b3), e);
    EXPECT_EQ(Looping.V2.Valence(a3), 5);
    EXPECT_EQ(Looping.V2.Valence(b3), 5);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_NEAR(Live_Area(), area, 1e-12);
}

TEST_F(LoopingSwap, ForcedSwapIntoFlatQuadrilateralsIsMendedOrRefused) {
    // In a plain grid the two squares either side of an interior edge make a rectangle: either other
    // diagonal leaves both its quadrilaterals a straight corner. The swap moves the free nodes of
    // the rectangle so that every corner turns left; where no node may move it is not made at all.
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "every node fixed" : "free interior nodes");
        Load_Grid(NX, NX);
        if (fixed)
            for (int n = 1; n <= Looping.V2.nXYZ; ++n)
                if (Looping.V2.Type(n) == 0) Looping.V2.Type(n) = 2;
        const int e = Edge_Between(Looping_Swap_Id(NX, 3, 2), Looping_Swap_Id(NX, 3, 3));
        const auto [a3, b3] = Corners_33(e);
        const Snapshot before = Snapshot::Take();
        int count = 0;
        Looping_Swap_Edge(33, e, count);
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_TRUE(Looping_Unsound_Quads().empty());
        EXPECT_NEAR(Live_Area(), double(NX * NX), 1e-12);
        if (fixed) {
            EXPECT_EQ(count, 0);
            EXPECT_TRUE(Snapshot::Take() == before);
        } else {
            EXPECT_EQ(count, 1);
            EXPECT_EQ(Edge_Between(a3, b3), e);
        }
    }
}

TEST_F(LoopingSwap, ShapeDecidesBetweenEqualValenceScores) {
    // In the defect the undo is blocked when its quadrilateral would turn a corner the wrong way:
    // one valence-3 node is pulled over so that the quadrilateral on the old edge is reflex.
    int a = 0, b = 0;
    const int e = Load_Defect(a, b);
    Move_Node(Looping_Swap_Id(NX, 2, 3), 2.9, 3.0);
    Reload();
    ASSERT_EQ(Inverted_Quads(), 0);
    ASSERT_EQ(Mesh_Problems(), "");
    int count = 0;
    Looping_Swap_Edge(0, e, count);
    EXPECT_NE(Edge_Between(a, b), e) << "no undo into a reflex quadrilateral";
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_EQ(Inverted_Quads(), 0);
}

TEST_F(LoopingSwap, SwapPassRestoresTheGridAndLogsEverySweep) {
    int a = 0, b = 0;
    Load_Defect(a, b);
    const double area = Live_Area();
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int count = -1;
    Looping_Swap_Pass(count);
    Log_Capture(nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Interior_Defects(), 0);
    EXPECT_EQ(Mesh_Problems(), "");
    EXPECT_NEAR(Live_Area(), area, 1e-12);
    std::vector<std::string> sweeps;
    for (const auto& l : lines) {
        if (l.rfind("nC1", 0) == 0) sweeps.push_back(l);
    }
    ASSERT_EQ(sweeps.size(), 2u);
    EXPECT_NE(sweeps[0].find(" 1 1"), std::string::npos) << sweeps[0];
    EXPECT_NE(sweeps[1].find(" 2 0"), std::string::npos) << sweeps[1];
}

TEST_F(LoopingSwap, BoundaryPassRecountsValences) {
    Load_Grid(3, 3);
    Looping.V2.Valence(Looping_Swap_Id(3, 1, 1)) = 7;
    std::vector<std::string> lines;
    Log_Capture(&lines);
    int count = -1;
    Looping_Swap_Boundary(count);
    Log_Capture(nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Mesh_Problems(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Looping_Swap_Boundary", 0), 0u) << lines[0];
}

TEST_F(LoopingSwap, ModeOneStops) {
    const int e = Load_Hexagon_Grid();
    int count = 0;
    EXPECT_THROW(Looping_Swap_Edge(1, e, count), Fatal_Stop_Error);
}

TEST_F(LoopingSwap, BrokenAdjacencyStops) {
    const int e = Load_Hexagon_Grid();
    // The second quadrilateral no longer lists the shared edge.
    const int Q = Looping.E2.Face(2 * e);
    const int s = Looping_Quad_Edge_Slot(Q, e);
    Looping.Q4.Edge(4 * Q - 4 + s) = Looping.Q4.Edge(4 * Q - 4 + s % 4 + 1);
    int count = 0;
    try {
        Looping_Swap_Edge(0, e, count);
        FAIL() << "no stop";
    } catch (const Fatal_Stop_Error& err) {
        EXPECT_STREQ(err.what(), "kQ1 /= nQ");
    }
}

// Mode 0 declines most offers on the valences alone, before it reads the hexagon: an offer must be
// taken exactly when the full rules (Looping_Swap_Choose on the hexagon) take it. Every interior
// edge of constructed meshes, valence defects and all, is offered on its own copy of the mesh.
TEST_F(LoopingSwap, EarlyDeclineAgreesWithTheFullRules) {
    const std::vector<looping_regions::Plane_Point> shapes[] = {looping_regions::Regions[1].nodes(0.7),
                                                                looping_regions::Regions[2].nodes(0.6),
                                                                looping_regions::Die_Section(3.0)};
    const double spacing[] = {0.7, 0.6, 3.0};
    int taken = 0, declined = 0;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        looping_regions::Fill_WPCS(shapes[r]);
        Bucket_Clear(Bucket);
        Density.Graded = 1;
        Density.BD = spacing[r];
        ASSERT_EQ(Looping_Run_Construction(), 1);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) Looping.V2.Valence(n) = 0;
        for (int q = 1; q <= Looping.Q4.nFace; ++q) {
            if (Looping.Q4.Type(q) < 0) continue;
            for (int k = 4 * q - 3; k <= 4 * q; ++k) Looping.V2.Valence(Looping.Q4.Face(k)) += 1;
        }
        const Looping_Record start = Looping;
        for (int e = 1; e <= start.E2.nEdge; ++e) {
            Looping = start;
            if (Looping.E2.Type(e) != 0) continue;
            const int u = Looping.E2.Edge(2 * e - 1), w = Looping.E2.Edge(2 * e);
            // Doublets are removed before the rules are asked; those offers are not compared here.
            if (Looping.V2.Valence(u) == 2 || Looping.V2.Valence(w) == 2) continue;
            const int P = Looping.E2.Face(2 * e - 1), Q = Looping.E2.Face(2 * e);
            const Looping_Quad_View a = Looping_View_Quad(P, Looping_Quad_Edge_Slot(P, e));
            const Looping_Quad_View b = Looping_View_Quad(Q, Looping_Quad_Edge_Slot(Q, e));
            if (a.Q[1] == a.Q[4] || b.Q[1] == b.Q[4]) continue;
            int code = 0;
            Looping_Swap_Choose(a.V[1], a.V[2], a.V[3], b.V[3], a.V[4], b.V[4], code);
            int count = 0;
            Looping_Swap_Edge(0, e, count);
            ASSERT_EQ(count > 0, code == 33 || code == 44) << "edge " << e << " code " << code;
            (count > 0 ? taken : declined) += 1;
        }
        Looping_Clear(Looping);
        Candidate_Clear(Candidate);
    }
    WPCS_Clear(WPCS);
    EXPECT_GT(taken, 0);
    EXPECT_GT(declined, 0);
}
