#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_pliant.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "remesh_wpcs_fixture.h"

namespace {

using RemeshPliant = Wpcs_Pliant_Test;

// Walks the loop from its first live node and reports the first broken link; also counts the live
// nodes met and checks that every live edge is walked exactly once.
std::string Loop_Problems(int& walked) {
    walked = 0;
    int start = 0;
    for (int i = 1; i <= WPCS.V2.nXYZ && start == 0; ++i)
        if (WPCS.V2.Type(i) >= 0) start = i;
    if (start == 0) return "no live node";
    int v = start;
    do {
        const int n = WPCS.V2.Node(2 * v), e = WPCS.V2.Edge(2 * v);
        if (WPCS.V2.Type(n) < 0) return "next node deleted at " + std::to_string(v);
        if (WPCS.E2.Type(e) < 0) return "next edge deleted at " + std::to_string(v);
        if (WPCS.E2.Edge(2 * e - 1) != v || WPCS.E2.Edge(2 * e) != n)
            return "edge ends at " + std::to_string(v);
        if (WPCS.V2.Node(2 * n - 1) != v || WPCS.V2.Edge(2 * n - 1) != e)
            return "back link at " + std::to_string(n);
        const double dx = WPCS.V2.XY(2 * n - 1) - WPCS.V2.XY(2 * v - 1),
                     dy = WPCS.V2.XY(2 * n) - WPCS.V2.XY(2 * v);
        if (std::fabs(WPCS.E2.Leng(e) - std::hypot(dx, dy)) > 1e-12)
            return "stale length " + std::to_string(e);
        ++walked;
        v = n;
        if (walked > WPCS.V2.nXYZ) return "loop does not close";
    } while (v != start);
    int live_edges = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) live_edges += WPCS.E2.Type(e) >= 0;
    if (live_edges != walked) return "live edges off the loop";
    return "";
}

// A loop whose node 3 sits between edges of lengths a (to node 2) and b (to node 4) on a straight
// bottom side; the other nodes are fixed corners far enough away.
std::vector<Wpcs_Point> Node_Between(double a, double b) {
    return {{-1, 0, 2},        {0, 0, 2},         {a, 0, 1}, {a + b, 0, 2},
            {a + b + 1, 0, 2}, {a + b + 1, 3, 2}, {-1, 3, 2}};
}

// Worked examples of the pliant collapse pass on node 3.
TEST_F(RemeshPliant, CollapsePassRemovesShortEdgesByStrictness) {
    struct Case {
        double a, b;
        int iter;
        bool removed;
        int gone_edge; // edge that disappears with node 3
    };
    const Case cases[] = {
        {0.5, 1.0, 0, true, 2},    // sqrt(2) 0.5^3 < 0.2: the shorter edge to node 2 goes
        {1.0, 0.5, 0, true, 3},    // mirrored: the edge to node 4 goes
        {0.8, 0.8, 0, true, 3},    // sqrt(2) 0.8^3 = 0.724 < 1 with both short; a tie collapses the next edge
        {0.9, 1.2, 50, false, 0},  // k = 1: sqrt(2) 0.9 >= 1
        {0.9, 1.2, 0, false, 0},   // k = 3: E = 1.03 >= 1
        {0.7, 0.8, 25, true, 2},   // k = 2: E = 0.693 < 1 and sqrt(2) 0.8^2 = 0.905 < 1
        {0.75, 1.0, 25, false, 0}, // k = 2: E = 0.795, but sqrt(2) avg^2 = 1.08 and sqrt(2) mx^2 >= 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " iter " + std::to_string(c.iter));
        Load(Node_Between(c.a, c.b));
        WPCS.V2.Actv(3) = 1;
        WPCS.V2.Iter(3) = c.iter;
        log_.clear();
        Bossen_E2_Edge_Collapse(4);
        EXPECT_EQ(WPCS.V2.Type(3) < 0, c.removed);
        EXPECT_TRUE(Logged(c.removed ? "nC   1" : "nC   0"));
        int walked = 0;
        EXPECT_EQ(Loop_Problems(walked), "");
        EXPECT_EQ(walked, c.removed ? 6 : 7);
        if (c.removed) {
            EXPECT_EQ(WPCS.E2.Type(c.gone_edge), -1);
            // The neighbours come back to work with Iter 0.
            EXPECT_EQ(WPCS.V2.Actv(2), 1);
            EXPECT_EQ(WPCS.V2.Actv(4), 1);
            EXPECT_DOUBLE_EQ(WPCS.E2.Leng(c.gone_edge == 2 ? 3 : 2), c.a + c.b);
        }
    }
}

TEST_F(RemeshPliant, CollapseEdgeChoosesTheEndToRemove) {
    struct Case {
        const char* what;
        int type2, type3, type4; // codes of nodes 2, 3 and 4 around edge 2 (node 2 to node 3)
        double a, c;             // lengths of the edge before node 2 and after node 3; edge 2 is 0.3 long
        int removed;             // node removed, 0 when declined
    };
    const Case cases[] = {
        {"both ends fixed", 2, 2, 1, 1.0, 1.0, 0},
        {"marked start, plain end", 1002, 1, 1, 1.0, 1.0, 3},
        {"plain start, marked end", 1, 1002, 1, 1.0, 1.0, 2},
        {"fixed start", 2, 1, 1, 1.0, 1.0, 3},
        {"edge before 1.5 times the edge after", 1, 1, 1, 1.5, 1.0, 3},
        {"edge after 1.5 times the edge before", 1, 1, 1, 1.0, 1.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nodes 1 .. 4 on a straight line: edge 1 (a), edge 2 (0.3), edge 3 (c), then back around.
        Load({{-c.a, 0, 2},
              {0, 0, c.type2},
              {0.3, 0, c.type3},
              {0.3 + c.c, 0, c.type4},
              {0.3 + c.c, 2, 2},
              {-c.a, 2, 2}});
        int done = -1;
        WPCS_Collapse_Edge(2, 0, done);
        EXPECT_EQ(done, c.removed != 0);
        if (c.removed != 0) {
            EXPECT_EQ(WPCS.V2.Type(c.removed), -1);
            EXPECT_EQ(WPCS.E2.Type(2), -1);
        }
        int walked = 0;
        EXPECT_EQ(Loop_Problems(walked), "");
        EXPECT_EQ(walked, c.removed ? 5 : 6);
    }
}

TEST_F(RemeshPliant, RemovingACurveEndStraightensTheEdgeThatTakesOver) {
    Load({{0, 0, 2}, {1, 0, 2}, {2, 0, 1}, {2, 2, 2}});
    WPCS.E2.Curve(1) = 3;
    WPCS.E2.Curve(2) = 3;
    int done = 0;
    WPCS_Collapse_Node(2, 2, done); // node 2 is the start of edge 2
    EXPECT_EQ(done, 1);
    EXPECT_EQ(WPCS.V2.Type(2), -1);
    EXPECT_EQ(WPCS.E2.Curve(1), 0);
    int walked = 0;
    EXPECT_EQ(Loop_Problems(walked), "");
    EXPECT_EQ(WPCS.E2.Edge(1), 1);
    EXPECT_EQ(WPCS.E2.Edge(2), 3);
    EXPECT_DOUBLE_EQ(WPCS.E2.Leng(1), 2.0);
}

TEST_F(RemeshPliant, CleanPassRemovesOnlyEdgesUpToHalfTheTarget) {
    for (double shortest : {0.6, 0.4}) {
        SCOPED_TRACE(shortest);
        Load(Node_Between(1.0, shortest));
        log_.clear();
        Bossen_E2_Clean(0);
        const int count = shortest <= 0.5 ? 1 : 0;
        EXPECT_TRUE(Logged("Bossen_E2_Clean " + std::to_string(count)));
        EXPECT_EQ(WPCS.E2.Type(3), count ? -1 : 1);
        int walked = 0;
        EXPECT_EQ(Loop_Problems(walked), "");
        for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
            if (WPCS.V2.Type(i) >= 0) {
                EXPECT_EQ(WPCS.V2.Actv(i), 1);
            }
        }
    }
}

// Broken links stop the run with the check's text instead of corrupting the boundary further.
TEST_F(RemeshPliant, BrokenLinksStopWithTheirTexts) {
    auto stop_text = [](auto&& action) -> std::string {
        try {
            action();
        } catch (const Fatal_Stop_Error& error) {
            return error.what();
        }
        return "";
    };
    Load(Node_Between(1, 1));
    WPCS.V2.Node(2 * 2) = 5; // node 2 no longer leads to node 3
    EXPECT_EQ(stop_text([] { WPCS_Split(2); }), "WPCS_Split-aaaa");

    Load(Node_Between(1, 1));
    WPCS.V2.Node(2 * 3 - 1) = 5; // node 3 no longer leads back to node 2
    EXPECT_EQ(stop_text([] { WPCS_Split(2); }), "WPCS_Split-bbbb");

    Load(Node_Between(1, 1));
    WPCS.V2.Node(2 * 2) = 5;
    EXPECT_EQ(stop_text([] { Bossen_E2_Edge_Collapse_N2(2, 2, 3); }), "Bossen_E2_Edge_Collapse_N2-aaa");

    Load(Node_Between(1, 1));
    WPCS.V2.Node(2 * 3) = 6; // node 4 still names node 3, node 3 names 6
    EXPECT_EQ(stop_text([] { Bossen_E2_Edge_Collapse_N2(2, 2, 3); }), "Bossen_E2_Edge_Collapse_N2-bbbb");

    Load(Node_Between(1, 1));
    WPCS.V2.Node(2 * 2) = 5; // node 3 still names node 2, node 2 names 5
    EXPECT_EQ(stop_text([] { Bossen_E2_Edge_Collapse_N1(2, 2, 3); }),
              "Bossen_E2_Edge_Collapse_N1-WPCS.V2.Node(noff2  ) == n1");

    Load(Node_Between(1, 1));
    int done = 0;
    EXPECT_EQ(stop_text([&] { WPCS_Collapse_Node(5, 2, done); }), "Bossen_E2_Edge_Collapse");
}

TEST_F(RemeshPliant, SplitInsertsTheMidpointAndGrowsTheLists) {
    Load(Node_Between(1.0, 2.0));
    WPCS.V2.Curv(3) = 1.0;
    WPCS.V2.Curv(4) = 3.0;
    WPCS.E2.Type(3) = 1001;
    WPCS_Split(3); // edge 3: node 3 (1, 0) to node 4 (3, 0)
    ASSERT_EQ(WPCS.V2.nXYZ, 8);
    EXPECT_EQ(WPCS.E2.nEdge, 8);
    EXPECT_EQ(WPCS.V2.kXYZ, 7 + 1001);
    EXPECT_EQ(WPCS.E2.kEdge, 7 + 1001 + 1000);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(15), 2.0);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(16), 0.0);
    EXPECT_EQ(WPCS.V2.Type(8), 1001);
    EXPECT_EQ(WPCS.E2.Type(8), 1001);
    EXPECT_DOUBLE_EQ(WPCS.V2.Curv(8), 2.0);
    EXPECT_DOUBLE_EQ(WPCS.V2.Parm(8), 0.5);
    EXPECT_EQ(WPCS.V2.Actv(8), 1);
    EXPECT_EQ(WPCS.V2.Actv(3), 1);
    EXPECT_EQ(WPCS.V2.Actv(4), 1);
    EXPECT_DOUBLE_EQ(WPCS.E2.Lext(3), 1.0);
    EXPECT_DOUBLE_EQ(WPCS.E2.Lext(8), 1.0);
    int walked = 0;
    EXPECT_EQ(Loop_Problems(walked), "");
    EXPECT_EQ(walked, 8);
}

// A 3 x 3 square with eight kind-1 edges of the given length (sizes 1).
std::vector<Wpcs_Point> Square_Of_Eight(double h) {
    return {{0, 0}, {h, 0}, {2 * h, 0}, {2 * h, h}, {2 * h, 2 * h}, {h, 2 * h}, {0, 2 * h}, {0, h}};
}

TEST_F(RemeshPliant, SubdivisionSplitsTheLongestEdgesSweepBySweep) {
    struct Case {
        double lext;
        std::vector<std::string> sweeps;
        int edges;
        int changed;
    };
    const Case cases[] = {
        // A quarter of the edges per sweep, longest first, until none exceeds 2^(1/4).
        {1.5,
         {"nR, nC, kC 1 2 2", "nR, nC, kC 2 2 4", "nR, nC, kC 3 3 7", "nR, nC, kC 4 1 8", "nR, nC, kC 5 0 8"},
         16,
         1},
        {1.18, {"nR, nC, kC 1 0 0"}, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lext);
        Load(Square_Of_Eight(c.lext));
        log_.clear();
        int changed = -1;
        Bossen_E2_Subdivision(changed);
        EXPECT_EQ(changed, c.changed);
        std::vector<std::string> sweeps;
        for (const std::string& line : log_)
            if (line.rfind("nR, nC, kC", 0) == 0) sweeps.push_back(line);
        EXPECT_EQ(sweeps, c.sweeps);
        EXPECT_EQ(WPCS.E2.nEdge, c.edges);
        EXPECT_EQ(log_[1], "Bossen_E2_Subdivision");
        int walked = 0;
        EXPECT_EQ(Loop_Problems(walked), "");
        for (int e = 1; e <= WPCS.E2.nEdge; ++e) EXPECT_LT(WPCS.E2.Lext(e), std::pow(2.0, 0.25));
    }
}

// The histogram of ten kind-1 edges, one deleted and one kind-2 edge, written out in full.
TEST_F(RemeshPliant, HistogramTextKeepsLabelsAndSinglePrecisionEdges) {
    const double values[] = {0.05, 0.35, 1.95, 1.9500000476837158, 1.0, 1.0, 1.0, 0.5, 0.5, 0.7, 0.1, 0.1};
    WPCS_Resize_E2(WPCS.E2, 12);
    WPCS.E2.nEdge = WPCS.E2.kEdge = 12;
    for (int e = 1; e <= 12; ++e) {
        WPCS.E2.Type(e) = 1;
        WPCS.E2.Lext(e) = values[e - 1];
    }
    WPCS.E2.Type(11) = -1;
    WPCS.E2.Type(12) = 2;
    E2_Length_Histogram();
    const std::vector<std::string> expected = {
        "",
        "Normalized Edge Length Histogram",
        " 0.00 - 0.05 :         1   10.00",
        " 0.05 - 0.15 :         0    0.00",
        " 0.15 - 0.25 :         0    0.00",
        " 0.25 - 0.35 :         0    0.00",
        " 0.35 - 0.45 :         1   10.00",
        " 0.45 - 0.55 :         2   20.00",
        " 0.55 - 0.65 :         0    0.00",
        " 0.65 - 0.75 :         1   10.00",
        " 0.75 - 0.85 :         0    0.00",
        " 0.85 - 0.95 :         0    0.00",
        " 0.95 - 1.05 :         3   30.00",
        " 1.05 - 1.15 :         0    0.00",
        " 1.15 - 1.25 :         0    0.00",
        " 1.25 - 1.35 :         0    0.00",
        " 1.35 - 1.45 :         0    0.00",
        " 1.45 - 1.55 :         0    0.00",
        " 1.55 - 1.65 :         0    0.00",
        " 1.65 - 1.75 :         0    0.00",
        " 1.75 - 1.85 :         0    0.00",
        " 1.85 - 1.95 :         1   10.00",
        " 1.95 -      :         1   10.00",
    };
    ASSERT_EQ(log_.size(), expected.size() + 3);
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(log_[k], expected[k]) << k;
    EXPECT_EQ(log_[23], "Length Minimum 0.05");
    EXPECT_EQ(log_[24], "Length Maximum 1.9500000476837158");
    ASSERT_EQ(log_[25].rfind("Length Average ", 0), 0u);
    EXPECT_NEAR(std::stod(log_[25].substr(15)), 9.0000000476837158 / 10, 1e-15);

    // No kind-1 edge: zero counts over n = 1 and the starting extremes.
    log_.clear();
    WPCS.E2.nEdge = 0;
    E2_Length_Histogram();
    ASSERT_EQ(log_.size(), 26u);
    EXPECT_EQ(log_[2], " 0.00 - 0.05 :         0    0.00");
    EXPECT_EQ(log_[23], "Length Minimum 1.7976931348623157e+308");
}

// The density pass compares the size in force with the size the region would bring (BD / f): the
// outcome must not depend on the units of the die.
TEST_F(RemeshPliant, DensityRegistersWhereTheSizeIsStillCoarserAtAnyScale) {
    for (double s : {1.0, 10.0, 0.01}) {
        SCOPED_TRACE(s);
        Clear_Wpcs_And_Curves();
        Density_Clear(Density);
        Density.BD = s;
        // Node 1 lies in an earlier region of size 0.45 s; edge 1 (0.5 s) stays short for node 2.
        const std::vector<Wpcs_Point> loop = {{0, 0}, {0.5 * s, 0}, {1.5 * s, 0}, {1.5 * s, s}, {0, s}};
        double points[10];
        for (int i = 0; i < 5; ++i) {
            points[2 * i] = loop[i].x;
            points[2 * i + 1] = loop[i].y;
        }
        Bucket_Setup(s, points, 5, 2);
        const double centre[3] = {0, 0, 0};
        const double param[3] = {0.2 * s, 0, 0};
        Density_Register(11, centre, param, 1 / 0.45);
        Load(loop);
        ASSERT_NEAR(WPCS.V2.Size(1), 0.45 * s, 1e-12 * s);
        ASSERT_NEAR(WPCS.E2.Lext(1), 1 / 1.45, 1e-12);

        log_.clear();
        int changed = -1;
        Bossen_E2_Density(changed);
        EXPECT_EQ(changed, 1);
        EXPECT_TRUE(Logged("Bossen_E2_Density 2"));
        ASSERT_EQ(Density.ND, 2); // node 1 is fine enough already; node 2 gets its region
        const Density_Region& r = Density.Region(2);
        EXPECT_EQ(r.Type, 11);
        EXPECT_DOUBLE_EQ(r.Shape[0], 0.5 * s);
        EXPECT_DOUBLE_EQ(r.Shape[1], 0.0);
        EXPECT_DOUBLE_EQ(r.Ratio, 2.0);
        EXPECT_DOUBLE_EQ(r.Param[0], 5 * s);
        EXPECT_NEAR(WPCS.V2.Size(2), 0.5 * s, 1e-12 * s); // sizes refreshed
        Bucket_Clear(Bucket);
    }
}

// Kernel values on node 3 between edges a (to node 2) and b (to node 4), sizes 1.
TEST_F(RemeshPliant, SmoothingKernelMovesSettlesAndRefuses) {
    // Balanced edges: zero force, the weak branch settles the node where it is.
    Load(Node_Between(1.0, 1.0));
    WPCS.V2.Actv(3) = 1;
    WPCS.V2.Iter(3) = 7;
    Bossen_E2_Smoothing(4, 0, 1, WPCS.V2.nXYZ);
    EXPECT_EQ(WPCS.V2.Actv(3), 0);
    EXPECT_EQ(WPCS.V2.Iter(3), 0);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(5), 1.0);

    // 0.5 to the previous node, 1.5 to the next under law 4: the force F = f(0.5) 0.5 - f(1.5) 1.5,
    // f(x) = (1 - x^4) 2.718281828^(-x^4), pushes the node 0.15 F towards the next node. The improvement
    // wakes the neighbours only when the pass covers more than one node.
    auto law4 = [](double x) { return (1 - std::pow(x, 4)) * std::pow(2.718281828, -std::pow(x, 4)); };
    const double push = 0.15 * (law4(0.5) * 0.5 - law4(1.5) * 1.5);
    for (int last : {3, 0}) {
        SCOPED_TRACE(last);
        Load(Node_Between(0.5, 1.5));
        WPCS.V2.Actv(3) = 1;
        Bossen_E2_Smoothing(4, 0, 3, last == 0 ? WPCS.V2.nXYZ : last);
        EXPECT_NEAR(WPCS.V2.XY(5), 0.5 + push, 1e-12);
        EXPECT_DOUBLE_EQ(WPCS.V2.XY(6), 0.0);
        EXPECT_EQ(WPCS.V2.Iter(3), 1);
        EXPECT_DOUBLE_EQ(WPCS.E2.Leng(2), WPCS.V2.XY(5));
        EXPECT_EQ(WPCS.V2.Actv(2), last == 0 ? 1 : 0);
        EXPECT_EQ(WPCS.V2.Actv(4), last == 0 ? 1 : 0);
    }

    // A move towards the previous node along a straight edge makes the curved edge on the other side
    // straight too.
    Load(Node_Between(1.5, 0.5));
    WPCS.E2.Curve(3) = 7;
    WPCS.V2.Actv(3) = 1;
    Bossen_E2_Smoothing(4, 0, 1, WPCS.V2.nXYZ);
    EXPECT_NEAR(WPCS.V2.XY(5), 1.5 - push, 1e-12);
    EXPECT_EQ(WPCS.E2.Curve(3), 0);

    // Two tiny edges: every trial would leave an edge below 0.1 target sizes; the node stays, its
    // neighbourhood is woken and Iter grows, never past 100.
    for (int iter : {0, 100}) {
        SCOPED_TRACE(iter);
        Load(Node_Between(0.1, 0.1));
        WPCS.V2.Actv(3) = 1;
        WPCS.V2.Iter(3) = iter;
        Bossen_E2_Smoothing(4, 2, 1, WPCS.V2.nXYZ);
        EXPECT_DOUBLE_EQ(WPCS.V2.XY(5), 0.1);
        EXPECT_EQ(WPCS.V2.Iter(3), std::min(iter + 1, 100));
        EXPECT_EQ(WPCS.V2.Actv(2), 1);
        EXPECT_EQ(WPCS.V2.Actv(4), 1);
        EXPECT_EQ(WPCS.E2.Actv(2), 1);
        EXPECT_EQ(WPCS.E2.Actv(3), 1);
    }
}

} // namespace
