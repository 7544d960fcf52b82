#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/vector.h"
#include "looping_regions.h"
#include "looping_split_fixture.h"
#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_marking.h"
#include "mesh/quad/looping_run.h"
#include "mesh/quad/looping_smooth.h"
#include "platform/log.h"
#include "platform/recorder.h"

using namespace looping_split_test;

using LoopingSmooth = Mesh_Test;

namespace {

int Looping_Smooth_Id(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

void Flags(int n, int move, int mark) {
    Looping.V2.Move(n) = move;
    Looping.V2.Mark(n) = mark;
}

double Min_Aspect() {
    double q = 1;
    for (int k = 1; k <= Looping.Q4.nFace; ++k) q = std::min(q, Looping.Q4.Aspect(k));
    return q;
}

// Largest deviation from 90 degrees of any corner of the mesh, in degrees.
double Worst_Corner_Deviation() {
    double d = 0;
    for (int k = 1; k <= 4 * Looping.Q4.nFace; ++k)
        d = std::max(d, std::fabs(Looping.Q4.Angle(k) - PI_R8 / 2));
    return d * 180 / PI_R8;
}

// Lines of the capture that start with text.
int Lines_Starting(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(text, 0) == 0 ? 1 : 0;
    return n;
}

struct Log_Sink {
    std::vector<std::string> lines;
    Log_Sink() { Log_Capture(&lines); }
    ~Log_Sink() { Log_Capture(nullptr); }
};

// A 4 by 4 grid of unit squares whose nine interior nodes are pushed off their places.
void Load_Perturbed_Grid() {
    Load_Grid(4, 4);
    const double shift[9][2] = {{0.3, 0.2},    {-0.25, 0.1}, {0.2, -0.3},  {-0.1, 0.35}, {0.35, -0.2},
                                {-0.3, -0.25}, {0.15, 0.3},  {-0.2, -0.1}, {0.25, 0.25}};
    int k = 0;
    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 3; ++i, ++k) {
            const int n = Looping_Smooth_Id(4, i, j);
            Looping.V2.XY(2 * n - 1) += shift[k][0];
            Looping.V2.XY(2 * n) += shift[k][1];
        }
    }
    Place(1, 0, 0);
}

// The constructed mesh of a region of spacing h (valence defects and all), its measures taken and its
// valences counted, as the generation hands it to the improvement.
bool Load_Constructed(const std::vector<looping_regions::Plane_Point>& boundary, double h) {
    looping_regions::Fill_WPCS(boundary);
    Bucket_Clear(Bucket);
    Density.Graded = 1;
    Density.BD = h;
    if (Looping_Run_Construction() != 1) return false;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) Looping.V2.Valence(n) = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) Looping.V2.Valence(Looping.Q4.Face(k)) += 1;
    }
    return true;
}

// The smoothing pass of mode 0 or 1 run through the public sweeps, which remember nothing between
// nodes: plain sweeps (at most 100, leaving when nothing moves or at the 11th repeat of a moved
// count), marking, then angle-based sweeps (at most 100, until nothing moves).
void Pass_Without_Memory(int mode) {
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
    if (mode == 0) {
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) Flags(n, 1, -2);
    }
    Laplace_Q4_Mark_Nodes(mode);
    LV_Record lv;
    int sweeps = 0, previous = 0, repeats = 0, moved = 1;
    while (moved != 0 && sweeps < 100) {
        ++sweeps;
        Laplace_Q4_Smoothing_Local(lv, 1, Looping.V2.nXYZ, moved);
        if (moved == previous) {
            if (++repeats > 10) break;
        } else {
            repeats = 0;
        }
        previous = moved;
    }
    Laplace_Q4_Mark_Nodes(mode);
    sweeps = 0;
    moved = 1;
    while (moved != 0 && sweeps < 100) {
        ++sweeps;
        Laplace_Q4_Smoothing_Angle_Based(lv, 1, Looping.V2.nXYZ, moved);
    }
    LV_Clear(lv);
}

} // namespace

// The pass skips the angle tests of a node whose checked move found nothing while its ring stays as
// it was (no node of it moved, no swap or collapse since): every decision must be the one the
// sweeps would take afresh, so the pass ends bit for bit where sweeps without that memory end,
// swaps and doublet removals on the way included.
TEST_F(LoopingSmooth, PassEndsExactlyAsSweepsThatRememberNothing) {
    const std::vector<looping_regions::Plane_Point> shapes[] = {looping_regions::Regions[1].nodes(0.7),
                                                                looping_regions::Regions[2].nodes(0.6),
                                                                looping_regions::Die_Section(3.0)};
    const double spacing[] = {0.7, 0.6, 3.0};
    for (int r = 0; r < 3; ++r) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "shape " << r << " mode " << mode);
            ASSERT_TRUE(Load_Constructed(shapes[r], spacing[r]));
            const Looping_Record start = Looping;
            Laplace_Q4_Smoothing(mode);
            const Looping_Record pass = Looping;
            Looping = start;
            Pass_Without_Memory(mode);

            ASSERT_EQ(pass.V2.nXYZ, Looping.V2.nXYZ);
            ASSERT_EQ(pass.Q4.nFace, Looping.Q4.nFace);
            int moved = 0;
            for (int i = 1; i <= 2 * Looping.V2.nXYZ; ++i) {
                ASSERT_EQ(pass.V2.XY(i), Looping.V2.XY(i)) << "coordinate " << i;
                moved += pass.V2.XY(i) != start.V2.XY(i) ? 1 : 0;
            }
            EXPECT_GT(moved, 0);
            for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
                ASSERT_EQ(pass.V2.Type(n), Looping.V2.Type(n)) << "node " << n;
                ASSERT_EQ(pass.V2.Move(n), Looping.V2.Move(n)) << "node " << n;
                ASSERT_EQ(pass.V2.Mark(n), Looping.V2.Mark(n)) << "node " << n;
            }
            for (int k = 1; k <= 4 * Looping.Q4.nFace; ++k) ASSERT_EQ(pass.Q4.Face(k), Looping.Q4.Face(k));
            EXPECT_EQ(Mesh_Problems(), "");
            EXPECT_EQ(Inverted_Quads(), 0);
            Looping_Clear(Looping);
            Candidate_Clear(Candidate);
        }
    }
    WPCS_Clear(WPCS);
}

TEST_F(LoopingSmooth, PassBringsAPerturbedGridBackToNearSquares) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        Load_Perturbed_Grid();
        ASSERT_EQ(Inverted_Quads(), 0);
        ASSERT_LT(Min_Aspect(), 0.8);
        const Snapshot before = Snapshot::Take();
        Scoped_Hook_Recorder hooks;
        Log_Sink log;
        Laplace_Q4_Smoothing(mode);

        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_NEAR(Live_Area(), 16.0, 1e-9);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
            if (Looping.V2.Type(n) != 1) continue;
            EXPECT_EQ(Looping.V2.XY(2 * n - 1), before.xy[2 * n - 2]) << "boundary node " << n;
            EXPECT_EQ(Looping.V2.XY(2 * n), before.xy[2 * n - 1]) << "boundary node " << n;
        }
        EXPECT_GT(Min_Aspect(), 0.97);
        EXPECT_LT(Worst_Corner_Deviation(), 10.0);
        for (int j = 1; j <= 3; ++j) {
            for (int i = 1; i <= 3; ++i) {
                const int n = Looping_Smooth_Id(4, i, j);
                EXPECT_NEAR(Looping.V2.XY(2 * n - 1), i, 0.1);
                EXPECT_NEAR(Looping.V2.XY(2 * n), j, 0.1);
            }
        }

        // One keep-alive step before every sweep, one progress report after it (none after the sweep
        // that ends a plain run on a stalled count).
        const int sweeps = Lines_Starting(log.lines, " Laplace_Q4_Smoothing");
        EXPECT_GT(sweeps, 1);
        EXPECT_EQ(hooks.Keep_Alive_Calls, sweeps);
        EXPECT_GE(int(hooks.Progress_Calls.size()), sweeps - 1);
        for (const auto& p : hooks.Progress_Calls) {
            EXPECT_GE(p.Code, 0);
            EXPECT_LE(p.Code, 100);
        }
        EXPECT_EQ(Lines_Starting(log.lines, "nMax "), 1);
        EXPECT_EQ(Lines_Starting(log.lines, " Laplace_Q4_Smoothing_Centroid_Based") > 0, mode == 2);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back().rfind("iMax ", 0), 0u);
    }
}

TEST_F(LoopingSmooth, PassWithNothingFlaggedDoesNothing) {
    Load_Perturbed_Grid();
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) Flags(n, 0, 0);
    const Snapshot before = Snapshot::Take();
    Scoped_Hook_Recorder hooks;
    Log_Sink log;
    Laplace_Q4_Smoothing(7); // a mode that keeps the flags and marks nothing
    Laplace_Q4_Smoothing_Plain();
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(hooks.Keep_Alive_Calls, 0);
    EXPECT_TRUE(hooks.Progress_Calls.empty());
}

TEST_F(LoopingSmooth, PlainPassSweepsOnceEvenWhenNothingMoves) {
    Load_Grid(2, 2);
    const int c = Looping_Smooth_Id(2, 1, 1);
    Flags(c, 1, 0); // flagged, but its quadrilaterals are squares: settled without a move
    Scoped_Hook_Recorder hooks;
    Log_Sink log;
    Laplace_Q4_Smoothing_Plain();
    EXPECT_EQ(Lines_Starting(log.lines, " Laplace_Q4_Smoothing"), 1);
    EXPECT_EQ(log.lines.back(), "iMax  1");
    EXPECT_EQ(Looping.V2.Move(c), 0);
    EXPECT_EQ(hooks.Keep_Alive_Calls, 0);
}

// The centre of a 2 by 2 grid at (1.3, 0.8) and its flags; what one sweep over it does.
TEST_F(LoopingSmooth, PlainSweepCases) {
    struct Case {
        const char* what;
        double x, y;
        int mark;
        int moved;
        int mark_after;
        bool at_place; // stays where it was
    };
    const Case cases[] = {
        {"square ring: settled, not counted", 1.0, 1.0, -2, 0, 0, true},
        {"free move onto the target", 1.3, 0.8, -2, 1, -1, false},
        {"free move with counter 0", 1.3, 0.8, 0, 1, 1, false},
        {"checked move, not tiny: counter raised", 1.3, 0.8, 1, 1, 2, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, t.x, t.y);
        Flags(c, 1, t.mark);
        const double dev = Worst_Corner_Deviation();
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Local(lv, c, c, moved);
        EXPECT_EQ(moved, t.moved);
        EXPECT_EQ(Looping.V2.Mark(c), t.mark_after);
        EXPECT_EQ(Looping.V2.XY(2 * c - 1) == t.x && Looping.V2.XY(2 * c) == t.y, t.at_place);
        if (!t.at_place) {
            EXPECT_LT(Worst_Corner_Deviation(), dev) << "corners closer to 90 degrees";
        }
        EXPECT_EQ(Mesh_Problems(), "");
        EXPECT_EQ(Inverted_Quads(), 0);
    }
}

TEST_F(LoopingSmooth, CounterMinusTwoGivesThreeFreeMovesThenCheckedOnes) {
    Load_Grid(2, 2);
    const int c = Looping_Smooth_Id(2, 1, 1);
    Looping.V2.XY(2 * Looping_Smooth_Id(2, 2, 2) - 1) =
        2.6; // no square fits this ring: the node cannot settle early
    Place(c, 1.45, 0.6);
    Flags(c, 1, -2);
    LV_Record lv;
    for (int expect : {-1, 0, 1}) {
        int moved = 0;
        Laplace_Q4_Smoothing_Local(lv, c, c, moved);
        EXPECT_EQ(moved, 1);
        EXPECT_EQ(Looping.V2.Mark(c), expect);
    }
    // From now on the counter only grows (or the node settles): no more free moves.
    for (int k = 0; k < 5 && Looping.V2.Move(c) == 1; ++k) {
        int moved = 0;
        const int before = Looping.V2.Mark(c);
        Laplace_Q4_Smoothing_Local(lv, c, c, moved);
        if (Looping.V2.Move(c) == 1) {
            EXPECT_GT(Looping.V2.Mark(c), before);
        }
    }
    EXPECT_EQ(Inverted_Quads(), 0);
}

TEST_F(LoopingSmooth, NodesOutsideTheRangeOrNotInteriorAreSkipped) {
    Load_Grid(2, 2);
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) Flags(n, 1, 0);
    Place(Looping_Smooth_Id(2, 1, 1), 1.3, 0.8);
    const Snapshot before = Snapshot::Take();
    LV_Record lv;
    int moved = -1;
    Laplace_Q4_Smoothing_Local(lv, 0, 0, moved);
    EXPECT_EQ(moved, 0);
    Laplace_Q4_Smoothing_Local(lv, Looping.V2.nXYZ + 1, Looping.V2.nXYZ + 5, moved);
    EXPECT_EQ(moved, 0);
    Laplace_Q4_Smoothing_Local(lv, 1, 4, moved); // boundary nodes only
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(Snapshot::Take() == before);
}

TEST_F(LoopingSmooth, FreeMoveThatWouldFoldACornerIsRefused) {
    // Node 1 at the origin; its corner-triangle target lies beyond the line through its close
    // neighbour 2 and the far corner 3, which would turn the corner at 2 the wrong way.
    const std::vector<double> xy = {0, 0, 0.2, 0, 0.2, 1, 0, 1, -1, 1, -1, 0, -1, -5, 3, -5, 3, -0.5};
    const std::vector<int> quads = {1, 2, 3, 4, 1, 4, 5, 6, 1, 6, 7, 8, 1, 8, 9, 2};
    Load_Mesh(xy, quads);
    ASSERT_EQ(Inverted_Quads(), 0);
    for (int mark : {-2, 0, 1}) { // free moves and a checked one (full, half and third step)
        Flags(1, 1, mark);
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Local(lv, 1, 1, moved);
        EXPECT_EQ(moved, 0);
        EXPECT_EQ(Looping.V2.XY(1), 0.0);
        EXPECT_EQ(Looping.V2.XY(2), 0.0);
        EXPECT_EQ(Looping.V2.Move(1), 1) << "the ring is flagged for the later sweeps";
        if (mark <= 0) {
            EXPECT_EQ(Looping.V2.Mark(1), 0) << "a free move again next time";
        }
        EXPECT_EQ(Inverted_Quads(), 0);
    }
    // The whole pass never inverts it either.
    Scoped_Hook_Recorder hooks;
    Laplace_Q4_Smoothing(0);
    EXPECT_EQ(Inverted_Quads(), 0);
    EXPECT_EQ(Mesh_Problems(), "");
}

TEST_F(LoopingSmooth, AngleTestCases) {
    struct Case {
        const char* what;
        double x, y;   // centre of a 2 by 2 grid
        double tx, ty; // trial point
        int result;
    };
    const Case cases[] = {
        {"towards the square", 1.3, 0.8, 1.0, 1.0, 1},
        {"stays in place", 1.3, 0.8, 1.3, 0.8, 0},
        {"worse, corners still proper", 1.3, 0.8, 1.5, 0.6, 0},
        {"past a ring node: folds", 1.3, 0.8, 2.5, 1.0, -1},
        {"already folded, worse: deviation decides", 2.2, 1.0, 2.4, 1.0, 0},
        {"already folded, better", 2.2, 1.0, 1.0, 1.0, 1},
        // Corners folded already never let a move fold one that is proper.
        {"already folded, folding a proper corner too", 2.2, 1.0, 2.4, -0.5, -1},
        {"already folded, towards the square past a proper corner", 2.2, 1.0, 1.2, -0.2, -1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, t.x, t.y);
        LV_Record lv;
        Looping_Supporting_Quadrangles(c, lv);
        const double T[2] = {t.tx, t.ty};
        int result = 7;
        Laplace_Q4_Angle_Test(c, lv, T, result);
        EXPECT_EQ(result, t.result);
    }
}

TEST_F(LoopingSmooth, SettleCases) {
    struct Case {
        const char* what;
        double x, y; // centre of a 2 by 2 grid
        int mark;
        double step;
        int move_after, mark_after;
    };
    const Case cases[] = {
        {"tiny step, square ring: settled", 1.0, 1.0, 0, 0.0005, 0, 0},
        {"step above 0.001 of the size", 1.0, 1.0, 0, 0.002, 1, 1},
        {"counter 5 allows 0.005", 1.0, 1.0, 5, 0.004, 0, 0},
        {"counter 5, step above 0.005", 1.0, 1.0, 5, 0.006, 1, 6},
        {"counter capped at 100", 1.0, 1.0, 100, 0.02, 1, 100},
        {"tiny step, distorted ring", 1.3, 0.8, 0, 0.0005, 1, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, t.x, t.y);
        Flags(c, 1, t.mark);
        LV_Record lv;
        Looping_Supporting_Quadrangles(c, lv);
        const double step[2] = {0.6 * t.step, 0.8 * t.step};
        Laplace_Q4_Settle(c, lv, step);
        EXPECT_EQ(Looping.V2.Move(c), t.move_after);
        EXPECT_EQ(Looping.V2.Mark(c), t.mark_after);
    }
}

TEST_F(LoopingSmooth, DistortedRing) {
    struct Case {
        double x, y;
        int result;
    };
    for (const Case& t : {Case{1.0, 1.0, 0}, Case{1.3, 0.8, 1}, Case{1.05, 1.0, 0}}) {
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, t.x, t.y);
        LV_Record lv;
        Looping_Supporting_Quadrangles(c, lv);
        int result = -1;
        Laplace_Q4_Distorted(lv, result);
        EXPECT_EQ(result, t.result) << t.x << ", " << t.y;
    }
}

TEST_F(LoopingSmooth, AngleBasedSweep) {
    // Rectangles 2 by 1: every spoke already bisects the angles at its far end, and the length
    // pulls of the two long spokes cancel, so the target is the node itself: counter raised, no move.
    {
        const std::vector<double> xy = {0, 0, 2, 0, 4, 0, 0, 1, 2, 1, 4, 1, 0, 2, 2, 2, 4, 2};
        const std::vector<int> quads = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8};
        Load_Mesh(xy, quads);
        Flags(5, 1, 0);
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Angle_Based(lv, 5, 5, moved);
        EXPECT_EQ(moved, 0);
        EXPECT_EQ(Looping.V2.Mark(5), 1);
        EXPECT_EQ(Looping.V2.XY(9), 2.0);
        EXPECT_EQ(Looping.V2.XY(10), 1.0);
    }
    // A node pushed off the centre of a square grid is turned back towards it.
    {
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, 1.3, 0.8);
        Flags(c, 1, 3);
        const double dev = Worst_Corner_Deviation();
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Angle_Based(lv, c, c, moved);
        EXPECT_EQ(moved, 1);
        EXPECT_LT(Worst_Corner_Deviation(), dev);
        EXPECT_LT(std::hypot(Looping.V2.XY(2 * c - 1) - 1, Looping.V2.XY(2 * c) - 1), std::hypot(0.3, 0.2));
        EXPECT_EQ(Mesh_Problems(), "");
    }
    // A node pushed past the far corner of one of its quads folds that quad; its ring is flagged
    // and the node is still turned back, undoing the fold.
    {
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, 1.8, 1.8);
        ASSERT_EQ(Inverted_Quads(), 1);
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) Flags(n, n == c ? 1 : 0, 3);
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Angle_Based(lv, c, c, moved);
        EXPECT_EQ(moved, 1);
        EXPECT_EQ(Inverted_Quads(), 0);
        EXPECT_LT(Looping.V2.XY(2 * c - 1), 1.5);
        EXPECT_LT(Looping.V2.XY(2 * c), 1.5);
        const int ring_node = Looping_Smooth_Id(2, 2, 1);
        EXPECT_EQ(Looping.V2.Move(ring_node), 1);
        EXPECT_EQ(Looping.V2.Mark(ring_node), 0);
        EXPECT_EQ(Mesh_Problems(), "");
    }
}

TEST_F(LoopingSmooth, CentroidBasedSweepCases) {
    struct Case {
        const char* what;
        double x, y;
        int mark;
        int moved;
        int move_after, mark_after;
    };
    const Case cases[] = {
        {"counter 4 is skipped though flagged", 1.3, 0.8, 4, 0, 1, 4},
        {"improving move taken, the node's flags kept", 1.3, 0.8, 1, 1, 1, 1},
        {"square ring settled", 1.0, 1.0, 2, 0, 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        Load_Grid(2, 2);
        const int c = Looping_Smooth_Id(2, 1, 1);
        Place(c, t.x, t.y);
        Flags(c, 1, t.mark);
        Flags(Looping_Smooth_Id(2, 1, 0), 0, 3);
        LV_Record lv;
        int moved = -1;
        Laplace_Q4_Smoothing_Centroid_Based(lv, c, c, moved);
        EXPECT_EQ(moved, t.moved);
        EXPECT_EQ(Looping.V2.Move(c), t.move_after);
        EXPECT_EQ(Looping.V2.Mark(c), t.mark_after);
        if (t.moved == 1) {
            EXPECT_EQ(Looping.V2.Move(Looping_Smooth_Id(2, 1, 0)), 1) << "ring node flagged";
            EXPECT_EQ(Looping.V2.Mark(Looping_Smooth_Id(2, 1, 0)), 0) << "with a free move";
        }
        EXPECT_EQ(Inverted_Quads(), 0);
    }
    // An uneven node (spokes 2 and 1 long) whose symmetric ring puts the target on the node itself
    // is settled without the angle test and without moving.
    const std::vector<double> xy = {0, 0, 2, 0, 4, 0, 0, 1, 2, 1, 4, 1, 0, 2, 2, 2, 4, 2};
    const std::vector<int> quads = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8};
    Load_Mesh(xy, quads);
    Flags(5, 1, 2);
    LV_Record lv;
    int moved = -1;
    Laplace_Q4_Smoothing_Centroid_Based(lv, 5, 5, moved);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(Looping.V2.Move(5), 0);
    EXPECT_EQ(Looping.V2.Mark(5), 0);
    EXPECT_EQ(Looping.V2.XY(9), 2.0);
    EXPECT_EQ(Looping.V2.XY(10), 1.0);
}
