#include "mesh/quad/looping_chain_edit.h"
#include "mesh/quad/looping_chain_relax.h"

#include "looping_chain_fixture.h"
#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Chain_Edit = Chain_Test;
using Chain_Relax = Chain_Test;

// Splitting the only edge of a two-point chain: point 3 at the middle, edges (1, 3) and (3, 2).
TEST_F(Chain_Edit, SplitOfTheOnlyEdgeInsertsTheMidpoint) {
    Lay_Chain({0, 2});
    Candidate_Split(1, 0);
    EXPECT_EQ(Candidate.V2.nXYZ, 3);
    EXPECT_EQ(Candidate.E2.nEdge, 2);
    EXPECT_EQ(Check_Chain(), (std::vector<int>{1, 3, 2}));
    EXPECT_DOUBLE_EQ(Candidate.V2.XY(5), 1.0);
    EXPECT_EQ(Candidate.E2.Edge(1), 1);
    EXPECT_EQ(Candidate.E2.Edge(2), 3);
    EXPECT_EQ(Candidate.E2.Edge(3), 3);
    EXPECT_EQ(Candidate.E2.Edge(4), 2);
    EXPECT_DOUBLE_EQ(Candidate.E2.Lext(1), 1.0);
    EXPECT_DOUBLE_EQ(Candidate.E2.Lext(2), 1.0);
}

// Splits and collapses anywhere in a longer chain, in both relaxation modes, keep the links, the
// edge orientation and the extents consistent and change the live counts by one.
TEST_F(Chain_Edit, EditsKeepTheChainConsistent) {
    const std::vector<double> x = {0, 0.6, 2.5, 3.0, 5.4, 5.9, 8.0};
    for (int mode : {0, 1}) {
        for (int e = 1; e <= 6; ++e) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " edge " + std::to_string(e));
            Lay_Chain(x);
            Candidate_Split(e, mode);
            EXPECT_EQ(Live_Points(), 8);
            Check_Chain();

            Lay_Chain(x);
            Candidate_Collapse(e, mode);
            EXPECT_EQ(Live_Points(), 6);
            EXPECT_EQ(Candidate.V2.nXYZ, 7);
            EXPECT_EQ(Candidate.E2.nEdge, 6);
            EXPECT_EQ(Candidate.E2.Type(e), -1);
            EXPECT_DOUBLE_EQ(Candidate.V2.XY(1), 0.0);
            EXPECT_DOUBLE_EQ(Candidate.V2.XY(3), 8.0);
            Check_Chain();
        }
        // Edits one after another on the same chain.
        Lay_Chain(x);
        for (int round = 0; round < 4; ++round) {
            Candidate_Split(1, mode);
            Candidate_Collapse(Candidate.E2.nEdge, mode);
        }
        EXPECT_EQ(Live_Points(), 7);
        Check_Chain();
    }
}

// Which point a collapse removes: never an end; of two interior points the one whose other edge is
// the shorter (the second on a tie). The removed point keeps Type -1 and its old links.
TEST_F(Chain_Edit, CollapseRemovesThePointAcrossTheShorterEdge) {
    struct Case {
        const char* what;
        std::vector<double> x;
        int edge, removed, kept_neighbour_after;
    } cases[] = {
        // chain 1(0) 3 4 5 2: edge 1 joins end 1 and point 3
        {"end first", {0, 0.5, 2, 3.5, 5}, 1, 3, 4},
        {"end last", {0, 1.5, 3, 4.5, 5}, 4, 5, 4},
        {"other edge of the first shorter", {0, 1.2, 2, 3.6, 5}, 2, 3, 1},
        {"other edge of the second shorter", {0, 1.6, 2, 2.9, 5}, 2, 4, 5},
        {"equal other edges", {0, 1.5, 2.5, 4.0, 5}, 2, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay_Chain(c.x);
        const int before = Candidate.V2.Node(2 * c.removed - 1), after = Candidate.V2.Node(2 * c.removed);
        Candidate_Collapse(c.edge, 0);
        EXPECT_EQ(Candidate.V2.Type(c.removed), -1);
        EXPECT_EQ(Candidate.V2.Node(2 * c.removed - 1), before);
        EXPECT_EQ(Candidate.V2.Node(2 * c.removed), after);
        const std::vector<int> walk = Check_Chain();
        EXPECT_EQ(std::count(walk.begin(), walk.end(), c.removed), 0);
        EXPECT_EQ(std::count(walk.begin(), walk.end(), c.kept_neighbour_after), 1);
    }
}

// A broken chain, or a size field without sizes, is a checked failure that names the check; the
// program goes on.
TEST_F(Chain_Edit, ChecksStopWithTheirText) {
    // chain 1(0) 3(1) 4(2) 2(3); edges 1 (1,3), 2 (3,4), 3 (4,2)
    const std::vector<double> x = {0, 1, 2, 3};
    struct Case {
        const char* text;
        std::function<void()> corrupt;
        std::function<void()> edit;
    } cases[] = {
        {"Candidate.V2.Type(n1) > 0 and Candidate.V2.Type(n2) > 0",
         [] {
             Lay_Chain({0, 1});
         },
         [] { Candidate_Collapse(1, 0); }},
        {"Candidate_Split-aaaa", [] { Candidate.V2.Node(6) = 2; }, [] { Candidate_Split(2, 0); }},
        {"Candidate_Split-bbbb", [] { Candidate.V2.Node(7) = 1; }, [] { Candidate_Split(2, 0); }},
        {"Candidate.V2.Edge(noff1  ) == loc_E2", [] { Candidate.V2.Edge(6) = 3; },
         [] { Candidate_Collapse(2, 0); }},
        {"Candidate_Collapse_N1-aaaa", [] { Candidate.V2.Node(7) = 1; },
         [] { Candidate_Collapse_N1(2, 3, 4, 0); }},
        {"Candidate_Collapse_N1-Candidate.V2.Node(noff2  ) == n1", [] { Candidate.V2.Node(6) = 2; },
         [] { Candidate_Collapse_N1(2, 3, 4, 0); }},
        {"Candidate_Collapse_N1-bbbb", [] { Candidate.V2.Node(2) = 4; },
         [] { Candidate_Collapse_N1(2, 3, 4, 0); }},
        {"Candidate.E2.Edge(noff2  ) == n1", [] { Candidate.E2.Edge(2) = 4; },
         [] { Candidate_Collapse_N1(2, 3, 4, 0); }},
        {"Candidate_Collapse_N2-aaaa", [] { Candidate.V2.Node(6) = 2; },
         [] { Candidate_Collapse_N2(2, 3, 4, 0); }},
        {"Candidate_Collapse_N2-Candidate.V2.Node(noff1+1) == n2", [] { Candidate.V2.Node(7) = 1; },
         [] { Candidate_Collapse_N2(2, 3, 4, 0); }},
        {"Candidate_Collapse_N2-bbbb", [] { Candidate.V2.Node(3) = 3; },
         [] { Candidate_Collapse_N2(2, 3, 4, 0); }},
        {"Candidate.E2.Edge(noff2  ) == n2", [] { Candidate.E2.Edge(5) = 3; },
         [] { Candidate_Collapse_N2(2, 3, 4, 0); }},
        {"Vanishing size at chain point 3 (Candidate_Relax_Check)", [] { Density.BD = DENSITY_BD_UNSET; },
         [] {
             int changed = 0;
             Candidate_Relax(3, 0, changed);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lay_Chain(x);
        c.corrupt();
        try {
            c.edit();
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& error) {
            EXPECT_EQ(std::string(error.what()), c.text);
        }
        Density.BD = 1.0;
    }
}

// The chain pass on a uniform size field brings every edge into 1/sqrt2 .. sqrt2, keeps the ends in
// place and the chain consistent, whatever the first layout.
TEST_F(Chain_Relax, PassBringsEveryEdgeIntoTheBand) {
    const std::vector<std::vector<double>> layouts = {
        {0, 0.2, 0.3, 2.9, 3.0, 7.3},
        {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 6.0},
        {0, 5.5, 11.0},
        {0, 0.05, 4.0},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25.7},
        {0, 0.9, 1.1, 1.3, 1.5, 1.7, 1.9, 2.1, 2.3, 2.5, 2.7, 3.4},
    };
    for (const auto& x : layouts) {
        Lay_Chain(x, 1.5);
        SCOPED_TRACE(Extents());
        Candidate_Pass(1, 2);
        Check_Chain();
        EXPECT_TRUE(All_In_Band()) << Extents();
        EXPECT_DOUBLE_EQ(Candidate.V2.XY(1), 0.0);
        EXPECT_DOUBLE_EQ(Candidate.V2.XY(3), x.back());
        for (int k = 1; k <= Candidate.V2.nXYZ; ++k) EXPECT_DOUBLE_EQ(Candidate.V2.XY(2 * k), 1.5);
    }
}

// What the pass leaves alone: a chain of two points, and a chain already in the band, whose points
// the balanced relaxation settles without moving when every extent lies within 2^(-1/4) .. 2^(1/4).
TEST_F(Chain_Relax, PassLeavesSettledChainsAlone) {
    Lay_Chain({0, 3.7});
    Candidate_Pass(1, 2);
    EXPECT_EQ(Candidate.V2.nXYZ, 2);
    EXPECT_EQ(Candidate.E2.nEdge, 1);

    const std::vector<double> x = {0, 1.1, 2.0, 3.15, 4.0};
    Lay_Chain(x);
    int changed = 0;
    for (int k = 3; k <= 5; ++k) Candidate_Relax_Balanced(k, 0, changed);
    EXPECT_EQ(changed, 0);
    for (int k = 3; k <= 5; ++k) EXPECT_EQ(Candidate.V2.Active(k), 0) << k;
    Lay_Chain(x);
    Candidate_Pass(1, 2);
    EXPECT_EQ(Live_Points(), 5);
    EXPECT_EQ(Candidate.V2.nXYZ, 5);
    Check_Chain();
}

// The pass's choice of edit: extents 0.5 and 0.6 merge the point into the neighbour across the
// 0.5 edge; extents 1.5 and 0.6 split the 1.5 edge.
TEST_F(Chain_Relax, PassCollapsesShortAndSplitsLongEdges) {
    int count = 0;
    Lay_Chain({0, 0.5, 1.1});
    Candidate_Collapse_Sweep(count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Candidate.V2.Type(3), -1);
    Check_Chain();

    Lay_Chain({0, 1.5, 2.1});
    Candidate_Collapse_Sweep(count);
    EXPECT_EQ(count, 0);
    Candidate_Split_Sweep(count);
    EXPECT_GE(count, 1);
    EXPECT_EQ(Candidate.V2.Node(2 * 4 - 1), 1);
    EXPECT_EQ(Candidate.V2.Node(2 * 4), 3);
    const std::vector<int> walk = Check_Chain();
    EXPECT_EQ(walk[1], 4);
}

// A trial that would leave an edge shorter than a tenth of its size is refused: the point stays,
// it and its neighbours stay active and its count rises, never past 100.
TEST_F(Chain_Relax, BalancedRelaxationRefusesCrushedEdges) {
    int ok = -1;
    Lay_Chain({0, 0.5, 1});
    const double near[2] = {0.05, 0}, far[2] = {0.2, 0};
    Candidate_Relax_Balanced_Check(3, 1, 2, 1, 2, near, ok);
    EXPECT_EQ(ok, 0);
    Candidate_Relax_Balanced_Check(3, 1, 2, 1, 2, far, ok);
    EXPECT_EQ(ok, 1);

    for (int start : {0, 99, 100}) {
        Lay_Chain({0, 0.05, 0.1});
        Candidate.V2.Count(3) = start;
        Candidate.V2.Active(1) = Candidate.V2.Active(2) = 0;
        int changed = 0;
        Candidate_Relax_Balanced(3, 0, changed);
        EXPECT_EQ(changed, 0);
        EXPECT_DOUBLE_EQ(Candidate.V2.XY(5), 0.05);
        EXPECT_EQ(Candidate.V2.Active(1), 1);
        EXPECT_EQ(Candidate.V2.Active(2), 1);
        EXPECT_EQ(Candidate.V2.Active(3), 1);
        EXPECT_GT(Candidate.V2.Count(3), std::min(start, 99));
        EXPECT_LE(Candidate.V2.Count(3), 100);
    }
}

// Settling after a move: only a small move with balanced edges in the band settles; the threshold
// widens from 0.01 to 0.1 of the size with the count.
TEST_F(Chain_Relax, SettlingNeedsASmallMoveAndBalancedEdges) {
    struct Case {
        std::vector<double> x;
        int count;
        double move;
        int active, count_after;
    } cases[] = {
        {{0, 1, 2}, 0, 0.005, 0, 0},         {{0, 1, 2}, 0, 0.05, 1, 1},    {{0, 1, 2}, 100, 0.09, 0, 0},
        {{0, 1, 2}, 100, 0.11, 1, 100},      {{0, 0.6, 2}, 0, 0.001, 1, 1}, {{0, 1.3, 2}, 0, 0.001, 1, 1},
        {{0, 0.71, 2.12}, 50, 0.001, 1, 51}, {{0, 0.9, 2}, 0, 0.001, 0, 0},
    };
    for (const Case& c : cases) {
        Lay_Chain(c.x);
        Candidate.V2.Active(3) = 1;
        Candidate.V2.Count(3) = c.count;
        const double move[2] = {0, c.move};
        Candidate_Settle(c.count, 3, 1, 2, 1, 2, move);
        EXPECT_EQ(Candidate.V2.Active(3), c.active) << c.x[1] << " " << c.count << " " << c.move;
        EXPECT_EQ(Candidate.V2.Count(3), c.count_after) << c.x[1] << " " << c.count << " " << c.move;
    }
}

// The balance test for the four powers.
TEST_F(Chain_Relax, BalanceTestByPower) {
    struct Case {
        double a, b;
        int flag[4];
    } cases[] = {
        {1.0, 1.0, {0, 0, 0, 0}},   {0.8, 1.2, {0, 1, 1, 1}},     {0.9, 1.1, {0, 1, 1, 1}},
        {0.6, 1.0, {1, 1, 1, 1}},   {1.0, 1.5, {1, 1, 1, 1}},     {0.95, 1.05, {0, 0, 1, 1}},
        {0.98, 1.02, {0, 0, 0, 1}}, {0.995, 1.005, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Lay_Chain({0, c.a, c.a + c.b});
        for (int p = 1; p <= 4; ++p) {
            int flag = -1;
            Candidate_Balance_Test(1, 2, flag, p);
            EXPECT_EQ(flag, c.flag[p - 1]) << c.a << " " << c.b << " p " << p;
        }
    }
}

} // namespace
