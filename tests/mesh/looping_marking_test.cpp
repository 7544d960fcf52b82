/*
 * Sets element measures by hand and checks which nodes Laplace_Q4_Mark_Nodes flags in Move and
 * what counter it leaves in Mark. A table of cases covers one quadrilateral at values around the
 * thresholds of each mode, and a second test covers shared nodes and deleted elements. The mesh is
 * global, so it has to be loaded first, then given its measures and starting counters, and only
 * then marked.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "looping_split_fixture.h"
#include "mesh/quad/looping_marking.h"

using namespace looping_split_test;

using LoopingMarking = Mesh_Test;

namespace {

// Turns the degrees used in the tables into the radians stored in Q4.Angle.
constexpr double DEG = 3.14159265358979323846 / 180;

// Measures given to the single quadrilateral of a 1 x 1 grid (its four edges share one length).
struct Measures {
    // The defaults describe a perfect square, so {} in the case table means a quadrilateral with
    // nothing to flag.
    double aspect = 1, aext = 1;
    std::array<double, 4> angles = {90, 90, 90, 90};
    std::array<double, 4> lext = {1, 1, 1, 1};
};

// Needs a loaded grid, since it overwrites the measures of quadrilateral 1 and finds its edges
// through the mesh.
void Apply(const Measures& m) {
    Looping.Q4.Aspect(1) = m.aspect;
    Looping.Q4.Aext(1) = m.aext;
    for (int k = 1; k <= 4; ++k) {
        Looping.Q4.Angle(k) = m.angles[k - 1] * DEG;
        // Q4.Edge translates the local side k into an edge number, so lext follows the sides
        // whatever order the grid numbers its edges in.
        Looping.E2.Lext(Looping.Q4.Edge(k)) = m.lext[k - 1];
    }
}

} // namespace

TEST_F(LoopingMarking, ThresholdTiersOfOneQuadrilateral) {
    // Every corner of the one quadrilateral starts with Move 0 and the given counter; expected are
    // the flag and counter all four corners end with.
    struct Case {
        const char* what;
        int mode;
        Measures m;
        int start_mark, move, mark;
    };
    // A cap lowers a positive counter to 0 and keeps a negative one: 3 becomes 0, -2 stays. Mode 2
    // instead resets first, so there -2 ends as 0. Edge ratios are longest over shortest of the
    // whole quadrilateral: 1.4 / 0.75 = 1.87 and 1.01 / 0.5 = 2.02. In the latter case even the
    // two corners that touch only sides of 1.01 end with -1.
    const Case cases[] = {
        {"perfect square: counters drop to 0", 0, {}, 3, 0, 0},
        {"perfect square, mode 1", 1, {}, 3, 0, 0},
        {"a negative counter is kept by a cap", 0, {}, -2, 0, -2},
        {"folded corner", 0, {1, 1, {200, 60, 50, 50}, {1, 1, 1, 1}}, 3, 1, -2},
        {"folded corner, mode 1", 1, {1, 1, {200, 60, 50, 50}, {1, 1, 1, 1}}, 3, 1, -2},
        {"angles 25 to 155", 0, {1, 1, {25, 155, 25, 155}, {1, 1, 1, 1}}, 3, 1, -1},
        {"angles 25 to 155, mode 1: flag and cap", 1, {1, 1, {25, 155, 25, 155}, {1, 1, 1, 1}}, 3, 1, 0},
        {"angles 35 to 145 lie inside 30 to 150: flag and cap",
         0,
         {1, 1, {35, 145, 35, 145}, {1, 1, 1, 1}},
         3,
         1,
         0},
        {"angles 55 to 125: flag and cap", 0, {1, 1, {55, 125, 55, 125}, {1, 1, 1, 1}}, 3, 1, 0},
        {"shape 0.85 passes mode 0", 0, {0.85, 1, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 0, 0},
        {"shape 0.85 is flagged in mode 1", 1, {0.85, 1, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 1, 0},
        {"shape 0.75 is flagged in mode 0", 0, {0.75, 1, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 1, 0},
        {"area 0.4", 0, {1, 0.4, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 1, -1},
        {"area 2.5", 1, {1, 2.5, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 1, -1},
        {"area 0.6: flag and cap", 0, {1, 0.6, {90, 90, 90, 90}, {1, 1, 1, 1}}, 3, 1, 0},
        {"area 0.4 with a poor shape is graded by shape only",
         0,
         {0.5, 0.4, {90, 90, 90, 90}, {1, 1, 1, 1}},
         3,
         1,
         0},
        {"edges exactly 2: middle tier", 0, {1, 1, {90, 90, 90, 90}, {2, 2, 2, 2}}, 3, 1, 0},
        {"edges exactly 0.5: middle tier", 0, {1, 1, {90, 90, 90, 90}, {0.5, 0.5, 0.5, 0.5}}, 3, 1, 0},
        {"edges 2.1", 0, {1, 1, {90, 90, 90, 90}, {2.1, 2.1, 2.1, 2.1}}, 3, 1, -1},
        {"edge ratio 1.87: flag and cap", 0, {1, 1, {90, 90, 90, 90}, {0.75, 1.4, 0.75, 1.4}}, 3, 1, 0},
        {"edge ratio above 2", 0, {1, 1, {90, 90, 90, 90}, {0.5, 1.01, 1.01, 1.01}}, 3, 1, -1},
        {"a later write replaces an earlier one: fold -2, then edges -1",
         0,
         {1, 1, {200, 60, 50, 50}, {2.1, 2.1, 2.1, 2.1}},
         3,
         1,
         -1},
        {"mode 2 settles every node and grades edge ratios only",
         2,
         {0.1, 0.1, {200, 60, 50, 50}, {1, 1, 1, 1}},
         3,
         0,
         0},
        {"mode 2, edge ratio 1.87", 2, {1, 1, {90, 90, 90, 90}, {0.75, 1.4, 0.75, 1.4}}, -2, 1, 0},
        {"mode 2, edge ratio above 2", 2, {1, 1, {90, 90, 90, 90}, {0.5, 1.01, 1.01, 1.01}}, 3, 1, -1},
        {"unknown mode changes nothing", 3, {0.1, 0.1, {200, 60, 50, 50}, {3, 3, 3, 3}}, 3, 0, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        // Reloading for each case keeps flags and counters from carrying over into the next one.
        Load_Grid(1, 1);
        Apply(t.m);
        for (int n = 1; n <= 4; ++n) Looping.V2.Mark(n) = t.start_mark;
        Laplace_Q4_Mark_Nodes(t.mode);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(Looping.V2.Move(n), t.move) << "node " << n;
            EXPECT_EQ(Looping.V2.Mark(n), t.mark) << "node " << n;
        }
    }
}

TEST_F(LoopingMarking, MarksAccumulateOverElementsAndSkipDeletedOnes) {
    // Two squares side by side (nodes 1 2 3 / 4 5 6). The left one has a folded corner (-2), the
    // right one angles of 25 to 155 degrees (-1): the shared nodes 2 and 5 end with the later -1.
    Load_Grid(2, 1);
    // 200 + 3 * 53.3 is about 360, as in a real quadrilateral, so only the folded corner stands
    // out.
    for (int k = 1; k <= 4; ++k) Looping.Q4.Angle(k) = (k == 1 ? 200 : 53.3) * DEG;
    for (int k = 5; k <= 8; ++k) Looping.Q4.Angle(k) = (k % 2 ? 25 : 155) * DEG;
    for (int n = 1; n <= 6; ++n) Looping.V2.Mark(n) = 2;
    Laplace_Q4_Mark_Nodes(0);
    // Nodes 1 and 4 belong to the left square alone and keep -2; 3 and 6 see only the right one.
    // Nodes 2 and 5 get -2 and then -1, because a graded write replaces the counter and does not
    // keep the lower value.
    const int expect[] = {-2, -1, -1, -2, -1, -1};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Looping.V2.Move(n), 1) << n;
        EXPECT_EQ(Looping.V2.Mark(n), expect[n - 1]) << n;
    }

    // A deleted quadrilateral and a deleted edge are not graded.
    Load_Grid(1, 1);
    // If it were graded, the 200 degree corner would set Move to 1 and the counters to -2.
    Looping.Q4.Type(1) = -1;
    Looping.Q4.Angle(1) = 200 * DEG;
    Looping.E2.Lext(1) = 5;
    // The three remaining edges still touch all four nodes, so each counter is capped from 2 to 0
    // even though no quadrilateral is live.
    Looping.E2.Type(1) = -1;
    for (int n = 1; n <= 4; ++n) Looping.V2.Mark(n) = 2;
    Laplace_Q4_Mark_Nodes(0);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Looping.V2.Move(n), 0) << n;
        EXPECT_EQ(Looping.V2.Mark(n), 0) << n << ": the live edges only cap";
    }
}
