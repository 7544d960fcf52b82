/*
 * Checks two boundary clean-up routines and an untangling routine on small hand-built loops held
 * in the global WPCS record. Each test loads numbered points, runs one routine, then compares the
 * walked loop, the node and edge codes and the captured log lines with expected values. Since
 * WPCS, Density and the log capture are shared globals, the fixture resets them around each test,
 * and tests that run a table of cases also empty the log and reload the loop per case. Nodes count
 * from 1 in the order given, and edge i starts at node i. Deleted nodes and edges keep their slots
 * with a negative code, so the numbers in the tables stay valid after a removal.
 */
#include "mesh/quad/remesh_clean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "remesh_wpcs_fixture.h"

namespace {

// Shared set-up for the tests below. Log lines are collected in a member, so a test can check what
// a routine reported as well as what it did to the loop.
class RemeshClean : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Wpcs_And_Curves();
        // Saved before it is overwritten, so that TearDown can hand the old value back to whatever
        // test runs next in the same process.
        saved_bd_ = Density.BD;
        Density.BD = 1.0; // no regions: the target size is 1 everywhere
        Log_Capture(&log_);
    }
    void TearDown() override {
        // Must come before the fixture object is destroyed: the capture was given the address of
        // log_, which dies with the object.
        Log_Capture(nullptr);
        Density.BD = saved_bd_;
        Clear_Wpcs_And_Curves();
    }
    // The loop with its edge values as the update routine writes them.
    static void Load(const std::vector<Wpcs_Point>& points, double size = 1.0) {
        Load_Wpcs_Loop(points, size);
        // Runs after the loop is loaded because it takes the edge count from there. Tests that
        // change codes or links by hand do so after this call.
        WPCS_E2_Update(1, WPCS.E2.nEdge);
    }
    // Returns the captured lines that carry this label, in the order logged. A line matches when
    // it is the bare label, as with "BBB", or the label followed by a space, as with "CCC 5". The
    // space keeps a longer label that merely starts the same way from matching.
    std::vector<std::string> Lines(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& l : log_)
            if (l == label || l.rfind(label + " ", 0) == 0) out.push_back(l);
        return out;
    }
    // Codes of all slots up to nXYZ, deleted ones included, so entry i - 1 belongs to node i
    // however many nodes were removed.
    static std::vector<int> Codes() {
        std::vector<int> codes;
        for (int i = 1; i <= WPCS.V2.nXYZ; ++i) codes.push_back(WPCS.V2.Type(i));
        return codes;
    }
    std::vector<std::string> log_;
    double saved_bd_ = 0;
};

double Rad(double deg) { return Deg_To_Rad_R8(deg); }

// Corners 1, 2, 3, 4; the pair 2-3 is one edge of length `len`, the boundary turning by `turn`
// degrees at node 2 (its angle 180 - turn) and by 90 degrees at node 3.
std::vector<Wpcs_Point> Short_Pair(double len, double turn) {
    const double c = std::cos(Rad(turn)), s = std::sin(Rad(turn));
    const Wpcs_Point p3{5 + len * c, len * s, 2};
    // The direction (c, s) of the pair turned left by 90 degrees is (-s, c), which gives the right
    // angle at node 3 whatever the turn at node 2.
    const Wpcs_Point p4{p3.x - 5 * s, p3.y + 5 * c, 2};
    return {{0, 0, 2}, {5, 0, 2}, p3, p4, {0, p4.y, 1}};
}

TEST_F(RemeshClean, DiesCleanDemotesFlatCornersOfShortPairs) {
    struct Case {
        const char* name;
        double len, turn;
        int code2, code3; // expected codes of the pair's nodes
    };
    const Case cases[] = {
        // 0.7 * sqrt(2) = 0.99 of the mean size: the pair is short; node 2 turns only 5 degrees.
        {"short, flat corner demoted", 0.70, 5.0, 1, 2},
        // 0.71 * sqrt(2) = 1.004: the pair is left alone (a mean taken over one node would let it in).
        {"just long enough", 0.71, 5.0, 2, 2},
        // An 11 degree turn is a real corner.
        {"short, real corner kept", 0.70, 11.0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load(Short_Pair(c.len, c.turn));
        DIES_Clean();
        // Only node 2 may change its code. Node 3 turns by 90 degrees and stays a corner in each
        // case.
        EXPECT_EQ(Codes(), (std::vector<int>{2, c.code2, c.code3, 2, 1}));
        EXPECT_EQ(Wpcs_Walk(), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
        // The count stays 0 even when a corner is demoted, since no node leaves the loop.
        EXPECT_EQ(Lines("DIES_Clean"), std::vector<std::string>{"DIES_Clean 0"});
        EXPECT_TRUE(Lines("CCC").empty());
        EXPECT_TRUE(Lines("BBB").empty());
    }
}

// Corners 1, 4, 7, 8 (codes of 4 and 7 given); the stretch 4 .. 7 runs up in three edges of 0.2 and
// bends by `bend` degrees at node 5.
std::vector<Wpcs_Point> Bent_Stretch(double bend, int code4, int code7) {
    const double s = std::sin(Rad(bend)), c = std::cos(Rad(bend));
    const Wpcs_Point p5{6, 0.2, 1};
    // Pieces 5-6 and 6-7 have the same direction, so the whole bend sits at node 5 and nodes 4 to
    // 7 span about 0.6, below the target size of 1.
    const Wpcs_Point p6{p5.x - 0.2 * s, p5.y + 0.2 * c, 1};
    const Wpcs_Point p7{p6.x - 0.2 * s, p6.y + 0.2 * c, code7};
    return {{0, 0, 2}, {2, 0, 1}, {4, 0, 1}, {6, 0, code4}, p5, p6, p7, {0, p7.y, 2}};
}

TEST_F(RemeshClean, DiesCleanMergesOrJoinsBentStretches) {
    struct Case {
        const char* name;
        double bend;
        int code4, code7;
        std::vector<int> loop;    // the loop afterwards
        std::vector<int> codes;   // every node's code afterwards
        std::vector<int> deleted; // edges deleted
        const char* line;         // "CCC 5", "BBB" or none
        int count;
    };
    // With code 2 at both ends, the stretch 4, 5, 6, 7 shrinks to node 5: edges 4, 5 and 6 go,
    // edge 3 now ends at node 5 and edge 7 starts there, and node 5 becomes a corner. With 1002 at
    // either end, both ends must survive, so only nodes 5 and 6 go and edge 4 is stretched to
    // reach node 7. The last case puts the limit for a bend between 0.05 and 0.1 degrees.
    const Case cases[] = {
        {"merge into the middle node",
         0.1,
         2,
         2,
         {1, 2, 3, 5, 8},
         {2, 1, 1, -1, 2, -1, -1, 2},
         {4, 5, 6},
         "CCC 5",
         1},
        {"join to a marked end",
         0.1,
         2,
         1002,
         {1, 2, 3, 4, 7, 8},
         {2, 1, 1, 2, -1, -1, 1002, 2},
         {5, 6},
         "BBB",
         1},
        {"join from a marked start",
         0.1,
         1002,
         2,
         {1, 2, 3, 4, 7, 8},
         {2, 1, 1, 1002, -1, -1, 2, 2},
         {5, 6},
         "BBB",
         1},
        {"0.05 degrees is straight",
         0.05,
         2,
         2,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {2, 1, 1, 2, 1, 1, 2, 2},
         {},
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load(Bent_Stretch(c.bend, c.code4, c.code7));
        DIES_Clean();
        EXPECT_EQ(Wpcs_Walk(), c.loop);
        EXPECT_EQ(Codes(), c.codes);
        std::vector<int> deleted;
        // Scanning upwards gives the deleted edges in ascending order, which is how the table
        // lists them.
        for (int e = 1; e <= WPCS.E2.nEdge; ++e)
            if (WPCS.E2.Type(e) < 0) deleted.push_back(e);
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
        // Exactly one line is expected per changed stretch, so a case that both merged and joined
        // would fail here.
        EXPECT_EQ(Lines("CCC").size() + Lines("BBB").size(), c.line ? 1u : 0u);
        if (c.line) {
            // The first three characters are the label; the comparison is then made on the full
            // line, which for a merge includes the number of the kept node.
            EXPECT_EQ(Lines(std::string(c.line).substr(0, 3)), std::vector<std::string>{c.line});
        }
        EXPECT_EQ(Lines("DIES_Clean"), std::vector<std::string>{"DIES_Clean " + std::to_string(c.count)});
    }
}

TEST_F(RemeshClean, DiesCleanTurnsSmallFilletsIntoCorners) {
    // The rectangle [0, 10] x [0, 5] with its two right-hand corners rounded (radius 0.3, six arc
    // pieces, the arc ends corners), sides cut into pieces of about 1. Each fillet (length 0.47) is
    // a short bent stretch and shrinks to its middle node.
    std::vector<Wpcs_Point> points;
    // Pushes the start point as a corner and the inner points as ordinary nodes. The end point is
    // left out because the next side or arc starts there; pushing it twice would create an edge of
    // zero length.
    auto side = [&points](double x0, double y0, double x1, double y1, int pieces) {
        for (int k = 0; k < pieces; ++k)
            points.push_back({x0 + (x1 - x0) * k / pieces, y0 + (y1 - y0) * k / pieces, k == 0 ? 2 : 1});
    };
    std::vector<int> middles;
    auto arc = [&points, &middles](double cx, double cy, double from_deg) {
        for (int k = 0; k < 6; ++k) {
            const double t = Rad(from_deg + 15.0 * k);
            // Six pieces have seven nodes, so the one at k = 3, 45 degrees into the arc, is the
            // middle. The size is read before the push, hence the + 1 for the node number: 10 + 3
            // + 1 = 14 for the first arc and 21 + 3 + 1 = 25 for the second.
            if (k == 3) middles.push_back(static_cast<int>(points.size()) + 1);
            points.push_back({cx + 0.3 * std::cos(t), cy + 0.3 * std::sin(t), k == 0 ? 2 : 1});
        }
    };
    side(0, 0, 9.7, 0, 10);
    arc(9.7, 0.3, -90);
    side(10, 0.3, 10, 4.7, 5);
    arc(9.7, 4.7, 0);
    side(9.7, 5, 0, 5, 10);
    Load(points);
    const int n = static_cast<int>(points.size());

    DIES_Clean();
    // Each fillet has seven nodes counting both ends and keeps one, so two fillets lose 12: 37
    // nodes become 25.
    EXPECT_EQ(static_cast<int>(Wpcs_Walk().size()), n - 12);
    EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
    // The merges are expected in boundary order, the lower right fillet first.
    EXPECT_EQ(Lines("CCC"), (std::vector<std::string>{"CCC " + std::to_string(middles[0]),
                                                      "CCC " + std::to_string(middles[1])}));
    EXPECT_EQ(Lines("DIES_Clean"), std::vector<std::string>{"DIES_Clean 2"});
    for (int m : middles) {
        EXPECT_EQ(WPCS.V2.Type(m), 2) << m;
        // The middle node now joins the two straight sides directly.
        const int p = WPCS.V2.Node(2 * m - 1), q = WPCS.V2.Node(2 * m);
        EXPECT_EQ(WPCS.V2.Type(p) % 1000, 1) << m;
        EXPECT_EQ(WPCS.V2.Type(q) % 1000, 1) << m;
    }
}

TEST_F(RemeshClean, DiesCleanKeepsABoundaryThatIsOneShortStretch) {
    // Corners 1 and 4 only, the whole loop far below the element size: shrinking the stretch 1 .. 4
    // to its middle node would leave that node linked to deleted ones.
    Load({{0, 0, 2}, {0.1, 0, 1}, {0.1, 0.1, 1}, {0, 0.1, 2}});
    // Here the node before 1 is 4 and the node after 4 is 1, so the outer neighbours a merge would
    // link to are the very ends it deletes.
    DIES_Clean();
    EXPECT_EQ(Wpcs_Walk(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Codes(), (std::vector<int>{2, 1, 1, 2}));
    EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
    EXPECT_EQ(Lines("DIES_Clean"), std::vector<std::string>{"DIES_Clean 0"});
}

TEST_F(RemeshClean, DiesCleanStopsOnABrokenLinkAndLeavesTheBoundary) {
    struct Case {
        const char* name;
        int code7; // 2 merges, 1002 joins
        std::function<void()> corrupt;
        const char* text;
    };
    // The stretch again runs from node 4 to node 7. Each row overwrites the one slot of a
    // neighbouring record that names 4 or 7, choosing a number that leaves neither of the record's
    // two slots naming that end. In the first row node 3 held 2 and 4 and now holds 2 and 2.
    const Case cases[] = {
        {"merge: node before the stretch", 2, [] { WPCS.V2.Node(2 * 3) = 2; },
         "all(WPCS.V2.Node(noff1:noff1+1) /= nV"},
        {"merge: node after the stretch", 2, [] { WPCS.V2.Node(2 * 8 - 1) = 1; },
         "all(WPCS.V2.Node(noff1:noff1+1) /= kV"},
        {"merge: edge before the stretch", 2, [] { WPCS.E2.Edge(2 * 3) = 2; },
         "all(WPCS.E2.Edge(noff1:noff1+1) /= nV"},
        {"merge: edge after the stretch", 2, [] { WPCS.E2.Edge(2 * 7 - 1) = 8; },
         "all(WPCS.E2.Edge(noff1:noff1+1) /= kV"},
        {"join: first node of the stretch", 1002, [] { WPCS.V2.Node(2 * 5 - 1) = 6; },
         "all(WPCS.V2.Node(noff1:noff1+1) /= nV"},
        {"join: last node of the stretch", 1002, [] { WPCS.V2.Node(2 * 6) = 8; },
         "all(WPCS.V2.Node(noff1:noff1+1) /= kV"},
        {"join: edge after the start", 1002, [] { WPCS.E2.Edge(2 * 4 - 1) = 3; },
         "all(WPCS.E2.Edge(noff1:noff1+1) /= nV"},
        {"join: edge before the end", 1002, [] { WPCS.E2.Edge(2 * 6) = 8; },
         "all(WPCS.E2.Edge(noff1:noff1+1) /= kV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load(Bent_Stretch(0.2, 2, c.code7));
        c.corrupt();
        // Taken after the damage and before the call, so the comparison below shows only what the
        // routine itself changed.
        const std::vector<int> codes = Codes();
        try {
            DIES_Clean();
            // Reached only if the call returns normally; without it a missing stop would pass
            // unnoticed.
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& error) {
            EXPECT_EQ(std::string(error.what()), c.text);
        }
        EXPECT_FALSE(Lines(c.text).empty());
        EXPECT_EQ(Codes(), codes); // nothing was changed before the check
        // The closing count line must be absent, because the stop has to come before the routine
        // reaches its end.
        EXPECT_TRUE(Lines("DIES_Clean").empty());
    }
}

TEST_F(RemeshClean, CleanChoosesTheEndToGiveWay) {
    // p = node 1, a = node 2, b = node 3, q = node 4; the edge a-b (edge 2) is the short one.
    struct Case {
        const char* name;
        Wpcs_Point p, a, b, q;
        int edge_code;
        int removed;   // 0: nothing
        int kept_code; // code of the surviving end
    };
    // Removing node 2 lengthens edge 1, removing node 3 lengthens edge 3. In the first row these
    // edges measure 1 and 2, so node 2 goes and edge 1 grows to 1.05. When the lengths tie, node 3
    // goes, unless the boundary bends at b, which then has to stay. The vanishing edge goes
    // against the length rule: edge 3 is the shorter, yet node 2 is removed. The marked rows with
    // one 1002 end keep that end; the first two of them use lengths that would otherwise remove
    // it.
    const Case cases[] = {
        {"ordinary ends: shorter edge before absorbs",
         {-1, 0, 2},
         {0, 0, 1},
         {0.05, 0, 1},
         {2.05, 0, 2},
         1,
         2,
         1},
        {"corners: shorter edge before absorbs", {-1, 0, 2}, {0, 0, 2}, {0.05, 0, 2}, {2.05, 0, 2}, 1, 2, 2},
        {"corners: shorter edge after absorbs", {-2, 0, 2}, {0, 0, 2}, {0.05, 0, 2}, {1.05, 0, 2}, 1, 3, 2},
        {"corners: straight both ways", {-1, 0, 2}, {0, 0, 2}, {0.05, 0, 2}, {1.05, 0, 2}, 1, 3, 2},
        {"corners: bend at a", {-0.94, 0.342, 2}, {0, 0, 2}, {0.05, 0, 2}, {1.05, 0, 2}, 1, 3, 2},
        {"corners: bend at b", {-1, 0, 2}, {0, 0, 2}, {0.05, 0, 2}, {0.99, 0.342, 2}, 1, 2, 2},
        {"corners: vanishing edge", {-2, 0, 2}, {0, 0, 2}, {0, 0, 2}, {1, 0, 2}, 1, 2, 2},
        {"marked start keeps", {-1, 0, 2}, {0, 0, 1002}, {0.05, 0, 2}, {2.05, 0, 2}, 1, 3, 1002},
        {"marked end keeps", {-2, 0, 2}, {0, 0, 2}, {0.05, 0, 1002}, {1.05, 0, 2}, 1, 2, 1002},
        {"marked start, ordinary end", {-2, 0, 2}, {0, 0, 1002}, {0.05, 0, 1}, {1.05, 0, 2}, 1, 3, 1002},
        {"two marked ends, free edge", {-1, 0, 2}, {0, 0, 1002}, {0.05, 0, 1002}, {1.05, 0, 2}, 1, 3, 1002},
        {"two marked ends, 1001 edge", {-1, 0, 2}, {0, 0, 1002}, {0.05, 0, 1002}, {1.05, 0, 2}, 1001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        // Nodes 5 and 6 close the loop 3 units above the short edge, so no other edge comes near
        // the collapse limit.
        Load({c.p, c.a, c.b, c.q, {c.q.x, 3, 2}, {c.p.x, 3, 2}});
        // Set after loading, because the points describe nodes only. It matters in the last row,
        // where a 1001 edge between two 1002 nodes must survive.
        WPCS.E2.Type(2) = c.edge_code;
        Remesh_Clean();
        std::vector<int> expected = {1, 2, 3, 4, 5, 6};
        // The list is 1 to 6 in order, so node n sits at index n - 1.
        if (c.removed != 0) expected.erase(expected.begin() + (c.removed - 1));
        EXPECT_EQ(Wpcs_Walk(), expected);
        if (c.removed != 0) {
            EXPECT_EQ(WPCS.V2.Type(c.removed), -1);
            // The survivor is whichever of nodes 2 and 3 was not removed, and its code must be
            // unchanged by the collapse.
            EXPECT_EQ(WPCS.V2.Type(c.removed == 2 ? 3 : 2), c.kept_code);
        } else {
            EXPECT_EQ(WPCS.V2.Type(2), 1002);
            EXPECT_EQ(WPCS.V2.Type(3), 1002);
        }
        EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
        EXPECT_EQ(Lines("Remesh_Clean"),
                  std::vector<std::string>{"Remesh_Clean " + std::to_string(c.removed != 0 ? 1 : 0)});
    }
}

TEST_F(RemeshClean, CleanStopsAtTheFirstEdgeAboveATenth) {
    // Size 1.25 everywhere; the 1001 edge 2-3 (normalised 0.04) is tried first and never collapsed,
    // then the ordinary edge 5-6 of the given length.
    struct Case {
        const char* name;
        double len; // edge 5-6
        int removed_at_5_6;
    };
    // Lengths are judged relative to the size: 0.125 / 1.25 = 0.1 is still collapsed, 0.1875 /
    // 1.25 = 0.15 is not. The value 0.125 has an exact binary form, so the edge length itself
    // brings no rounding error to the limit.
    const Case cases[] = {
        {"exactly a tenth collapses", 0.125, 1},
        {"above a tenth stays", 0.1875, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load({{0, 0, 2},
              {1, 0, 1002},
              {1.05, 0, 1002},
              {2, 0, 1},
              {3, 0, 1},
              {3 + c.len, 0, 1},
              {4.5, 0, 1},
              {6, 0, 2},
              {6, 2, 2},
              {0, 2, 2}},
             1.25);
        WPCS.E2.Type(2) = 1001;
        Remesh_Clean();
        // The first case also shows that meeting an edge that may not collapse does not end the
        // search, since the longer edge 5-6 is still removed.
        EXPECT_EQ(static_cast<int>(Wpcs_Walk().size()), 10 - c.removed_at_5_6);
        EXPECT_EQ(WPCS.V2.Type(2), 1002);
        EXPECT_EQ(WPCS.V2.Type(3), 1002);
        EXPECT_EQ(WPCS.E2.Type(2), 1001);
        EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
        EXPECT_EQ(Lines("Remesh_Clean"),
                  std::vector<std::string>{"Remesh_Clean " + std::to_string(c.removed_at_5_6)});
    }
}

TEST_F(RemeshClean, CleanClearsARunOfTinyEdges) {
    // Eight edges of 1/16 along the bottom between ordinary nodes: collapses go on, shortest first,
    // until no free edge between ordinary nodes is a tenth or shorter.
    std::vector<Wpcs_Point> points = {{0, 0, 2}};
    // Nine nodes, numbers 2 to 10, bound the eight tiny edges. One collapse turns two edges of
    // 0.0625 into one of 0.125, which is already above the limit.
    for (int k = 0; k <= 8; ++k) points.push_back({1 + k / 16.0, 0, 1});
    points.push_back({3, 0, 2});
    points.push_back({3, 1, 2});
    points.push_back({0, 1, 2});
    Load(points);
    const int before = static_cast<int>(Wpcs_Walk().size());
    Remesh_Clean();
    const int after = static_cast<int>(Wpcs_Walk().size());
    EXPECT_LT(after, before);
    EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
    // Every live edge can be checked, because the remaining sides are all at least 1 long. Deleted
    // edges have negative codes and are passed over.
    for (int e = 1; e <= WPCS.E2.nEdge; ++e)
        if (WPCS.E2.Type(e) > 0) {
            EXPECT_GT(WPCS.E2.Lext(e), 0.1) << e;
        }
    // Each collapse removes one node, so the logged count must equal the drop in loop length. The
    // exact number is left open, as it depends on the order of the collapses.
    EXPECT_EQ(Lines("Remesh_Clean"),
              std::vector<std::string>{"Remesh_Clean " + std::to_string(before - after)});
}

TEST_F(RemeshClean, UntangleRemovesSpikesAndCrossings) {
    struct Case {
        const char* name;
        std::vector<Wpcs_Point> points;
        int changed;
        bool crossing; // an "Int_Segment_Segment" line
    };
    // In the crossing case the edge from (1, 3) to (3, -1) meets the bottom edge at (2.5, 0),
    // three quarters of the way along.
    const Case cases[] = {
        {"plain square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, false},
        // The tip (8, 2.02) sees its neighbours under 0.72 degrees: a spike.
        {"spike under a degree", {{0, 0}, {4, 0}, {4, 2}, {8, 2.02}, {4, 2.05}, {0, 2.05}}, 1, false},
        // Under 1.43 degrees: more than the untangling's degree.
        {"narrow but no spike", {{0, 0}, {4, 0}, {4, 2}, {6, 2.02}, {4, 2.05}, {0, 2.05}}, 0, false},
        {"self-crossing", {{0, 0}, {4, 0}, {4, 3}, {1, 3}, {3, -1}}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load(c.points);
        Scoped_Hook_Recorder hooks;
        // Starts at a value that no case expects, so the test fails if the routine leaves it
        // unwritten when nothing is changed.
        int changed = -1;
        Remesh_Untangle(changed);
        EXPECT_EQ(changed, c.changed);
        // A change must shorten the loop and no change must leave its length alone; comparing the
        // two truth values checks both directions at once.
        EXPECT_EQ(static_cast<int>(Wpcs_Walk().size()) < static_cast<int>(c.points.size()), c.changed == 1);
        EXPECT_EQ(hooks.Beeps > 0, c.changed == 1);
        EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
        EXPECT_EQ(Lines("Int_Segment_Segment").empty(), !c.crossing);
        // Untangling must not log under the shaving routine's label, so every captured line is
        // searched for it, at any position.
        for (const std::string& l : log_) EXPECT_EQ(l.find("Remesh_Shaving"), std::string::npos) << l;
    }
}

} // namespace
