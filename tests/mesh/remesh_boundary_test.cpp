#include "mesh/quad/remesh_boundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "remesh_wpcs_fixture.h"

namespace {

class RemeshBoundary : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Wpcs_And_Curves();
        Looping_Clear(Looping);
        saved_bd_ = Density.BD;
        Density.BD = 1.0; // no regions: the target size is 1 everywhere
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Density.BD = saved_bd_;
        Looping_Clear(Looping);
        Clear_Wpcs_And_Curves();
    }
    std::vector<std::string> Lines(const std::string& label) const {
        std::vector<std::string> out;
        for (const std::string& l : log_)
            if (l.rfind(label + " ", 0) == 0) out.push_back(l);
        return out;
    }
    // Every live node's links and edges agree with its neighbours'.
    static void Expect_Consistent_Loop() {
        for (int k : Wpcs_Walk()) {
            const int next = WPCS.V2.Node(2 * k);
            const int e = WPCS.V2.Edge(2 * k);
            EXPECT_GT(WPCS.V2.Type(next), 0) << k;
            EXPECT_EQ(WPCS.V2.Node(2 * next - 1), k) << k;
            EXPECT_EQ(WPCS.V2.Edge(2 * next - 1), e) << k;
            EXPECT_EQ(WPCS.E2.Edge(2 * e - 1), k) << k;
            EXPECT_EQ(WPCS.E2.Edge(2 * e), next) << k;
            EXPECT_GT(WPCS.E2.Type(e), 0) << k;
        }
    }
    static int Free_Edges() {
        int f = 0;
        for (int e = 1; e <= WPCS.E2.nEdge; ++e)
            if (WPCS.E2.Type(e) % 1000 == 1) ++f;
        return f;
    }
    std::vector<std::string> log_;
    double saved_bd_ = 0;
};

TEST_F(RemeshBoundary, EvenBoundaryIsLeftAlone) {
    Load_Wpcs_Loop({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Scoped_Hook_Recorder hooks;
    Remesh_Even_Boundary();
    EXPECT_EQ(Lines("nEven"), std::vector<std::string>{"nEven 4"});
    EXPECT_EQ(WPCS.V2.nXYZ, 4);
    EXPECT_EQ(WPCS.V2.XY(3), 1.0);
    EXPECT_TRUE(hooks.Progress_Calls.empty());
}

TEST_F(RemeshBoundary, OddBoundaryComesOutEven) {
    // Five edges of the given lengths (target size 1), the loop (0,0) (L1,0) (L1,1) (L1-L3,1) (0,1).
    struct Case {
        const char* name;
        double l1, l3;
        int fixed_code; // code of every node
        int nodes_after;
    };
    const Case cases[] = {
        // Lmin 0.5, Lmax 1.5: 1 - 1/1.5 <= 1 - 0.5, the short edge is collapsed.
        {"collapse", 1.5, 0.5, 1, 4},
        // Every node fixed: no collapse is allowed, the longest edge is split instead.
        {"fixed nodes split", 1.5, 0.5, 2, 6},
        // Lmin 0.9, Lmax 2: 1 - 0.5 > 1 - 0.9, the longest edge is split.
        {"split", 2.0, 0.9, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Load_Wpcs_Loop({{0, 0, c.fixed_code},
                        {c.l1, 0, c.fixed_code},
                        {c.l1, 1, c.fixed_code},
                        {c.l1 - c.l3, 1, c.fixed_code},
                        {0, 1, c.fixed_code}});
        Scoped_Hook_Recorder hooks;
        Remesh_Even_Boundary();
        const std::vector<int> loop = Wpcs_Walk();
        EXPECT_EQ(static_cast<int>(loop.size()), c.nodes_after);
        EXPECT_EQ(Free_Edges() % 2, 0);
        Expect_Consistent_Loop();
        const std::vector<std::string> even = Lines("nEven");
        ASSERT_EQ(even.size(), 2u);
        EXPECT_EQ(even[0], "nEven 5");
        EXPECT_EQ(even[1], "nEven " + std::to_string(c.nodes_after));
        if (c.nodes_after == 6) {
            // The split lands in the middle of the longest edge (the bottom one).
            const int fresh = WPCS.V2.Node(2 * 1);
            EXPECT_NEAR(WPCS.V2.XY(2 * fresh), 0.0, 1e-12);
        }
    }
}

// A 4 x 4 square whose top carries a needle of half-width 0.5 and height 16 at node 4.
std::vector<Wpcs_Point> Spiked_Square() {
    return {{0, 0}, {4, 0}, {4, 4}, {2.5, 4}, {2, 20}, {1.5, 4}, {0, 4}};
}

TEST_F(RemeshBoundary, SpikeIsShavedAndBeeps) {
    Load_Wpcs_Loop(Spiked_Square());
    WPCS.V2.Type(5) = 2; // a corner spike loses its corner code on the way out
    Scoped_Hook_Recorder hooks;
    int changed = 0, count = 0;
    Remesh_Spike_Pass(1.1 * 15 * 3.141592653589793 / 180, 0, changed, count);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(hooks.Beeps, 5);
    EXPECT_LT(WPCS.V2.Type(5), 0); // the needle's tip went, not its neighbour
    EXPECT_EQ(Wpcs_Walk(), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    Expect_Consistent_Loop();

    // Marked-only: an unmarked spike stays.
    Load_Wpcs_Loop(Spiked_Square());
    changed = 0;
    Remesh_Spike_Pass(0.3, 1, changed, count);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Wpcs_Walk().size(), 7u);
}

TEST_F(RemeshBoundary, SelfCrossingIsCutAtTheCrossingPoint) {
    // Edge 4 (2,4)->(2,-2) crosses edge 1 on the x axis at (2, 0).
    Load_Wpcs_Loop({{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, -2}, {1, -2}});
    WPCS.E2.Curve(1) = 7;
    WPCS.E2.Curve(4) = 7;
    Scoped_Hook_Recorder hooks;
    int changed = 0, count = 0;
    Remesh_Crossing_Pass(changed, count);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(hooks.Beeps, 5);
    EXPECT_EQ(Wpcs_Walk(), (std::vector<int>{1, 2, 5, 6}));
    Expect_Consistent_Loop();
    EXPECT_EQ(WPCS.V2.Type(3), -1);
    EXPECT_EQ(WPCS.V2.Type(4), -1);
    EXPECT_EQ(WPCS.E2.Type(2), -1);
    EXPECT_EQ(WPCS.E2.Type(3), -1);
    EXPECT_EQ(WPCS.V2.Type(2), 2);
    EXPECT_NEAR(WPCS.V2.XY(3), 2.0, 1e-12);
    EXPECT_NEAR(WPCS.V2.XY(4), 0.0, 1e-12);
    EXPECT_EQ(WPCS.E2.Curve(1), 0);
    EXPECT_EQ(WPCS.E2.Curve(4), 0);
    EXPECT_NEAR(WPCS.E2.Leng(1), 2.0, 1e-12); // the moved node's edges are refreshed
    EXPECT_NEAR(WPCS.E2.Lext(4), 2.0, 1e-12);
    EXPECT_EQ(Lines("Int_Segment_Segment").size(), 1u);
}

// The mesher's last loop: three live nodes with the given entry angles (degrees).
void Load_Mesher_Loop(const std::vector<Wpcs_Point>& at, const std::vector<double>& angles_deg) {
    const int n = static_cast<int>(at.size());
    Looping_Resize_V2(Looping, n);
    Looping.V2.nXYZ = n;
    Looping_Resize_L2(Looping.L2, n);
    Looping.L2.nList = n;
    for (int i = 1; i <= n; ++i) {
        Looping.V2.XY(2 * i - 1) = at[i - 1].x;
        Looping.V2.XY(2 * i) = at[i - 1].y;
        Looping.V2.Type(i) = 1;
        Looping.L2.Node(i) = i;
        Looping.L2.Area(i) = angles_deg[i - 1] * 3.141592653589793 / 180;
    }
}

TEST_F(RemeshBoundary, ShavingThresholdAndMarks) {
    struct Case {
        double sharpest_deg;  // entry angle of the sharpest mesher node
        double threshold_deg; // the threshold logged
        bool spike_removed;
    };
    const Case cases[] = {
        {359.8, 1.1, false}, // 0.2 degrees from a full turn: the 1-degree floor
        {30, 16.5, true},    // above 15 degrees: 1.1 x 15
        {5, 5.5, true},      // the needle of 3.6 degrees is sharper still
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sharpest_deg);
        log_.clear();
        Load_Wpcs_Loop(Spiked_Square());
        Load_Mesher_Loop({{2.5, 4}, {2, 20}, {1.5, 4}}, {90, c.sharpest_deg, 90});
        Scoped_Hook_Recorder hooks;
        int changed = 7;
        Remesh_Shaving(changed);
        const std::vector<std::string> lines = Lines("Remesh_Shaving");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(std::stod(lines[0].substr(15)), c.threshold_deg * 3.141592653589793 / 180, 1e-12);
        EXPECT_EQ(lines[1], "Remesh_Shaving 3");
        EXPECT_EQ(changed, c.spike_removed ? 1 : 0);
        EXPECT_EQ(WPCS.V2.Type(5) < 0, c.spike_removed);
        EXPECT_EQ(Lines("Remesh_Shaving-Angle").size(), 1u);
        EXPECT_EQ(Lines("Remesh_Shaving-Intersection").size(), 1u);
    }

    // No live mesher node: the two threshold and count lines only, nothing changed.
    log_.clear();
    Load_Wpcs_Loop(Spiked_Square());
    Load_Mesher_Loop({{2.5, 4}, {2, 20}, {1.5, 4}}, {90, 30, 90});
    for (int i = 1; i <= 3; ++i) Looping.V2.Type(i) = -1;
    int changed = 1;
    Remesh_Shaving(changed);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Lines("Remesh_Shaving").size(), 2u);
    EXPECT_TRUE(Lines("Remesh_Shaving-Angle").empty());
    EXPECT_EQ(Wpcs_Walk().size(), 7u);
}

TEST_F(RemeshBoundary, DegenerateQuadMovesItsBoundaryNodeToTheMidpoint) {
    // Boundary node 3 at (4, 4) pushed out to (5, 4): the mesh's quadrilateral there has a flat
    // corner (180 degrees) and zero aspect.
    Load_Wpcs_Loop({{0, 0}, {4, 0}, {5, 4}, {4, 8}, {0, 8}});
    Looping_Resize_V2(Looping, 4);
    Looping.V2.nXYZ = 4;
    const double xy[4][2] = {{4, 0}, {5, 4}, {4, 8}, {2, 4}};
    for (int i = 1; i <= 4; ++i) {
        Looping.V2.XY(2 * i - 1) = xy[i - 1][0];
        Looping.V2.XY(2 * i) = xy[i - 1][1];
        Looping.V2.Type(i) = 1;
    }
    Looping_Resize_E2(Looping.E2, 4);
    Looping.E2.nEdge = 4;
    Looping_Resize_Q4(Looping.Q4, 1);
    Looping.Q4.nFace = 1;
    Looping.Q4.Type(1) = 1;
    for (int c = 1; c <= 4; ++c) {
        Looping.Q4.Face(c) = c;
        Looping.Q4.Edge(c) = c;
        Looping.E2.Type(c) = 1;
        Looping.E2.Lext(c) = 1.0;
        Looping.Q4.Angle(c) = 1.0;
    }
    Looping.Q4.Angle(2) = 3.141592653589793; // flat corner at mesher node 2
    Looping.Q4.Aspect(1) = 0.0;
    Looping.Q4.Area(1) = 8.0;

    Remesh_Mark_Degenerate();
    EXPECT_EQ(WPCS.V2.Actv(3), 1);
    EXPECT_EQ(WPCS.V2.Actv(2), 0);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(5), 4.0);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(6), 4.0);
    EXPECT_NEAR(WPCS.E2.Leng(2), 4.0, 1e-12);

    // A sound quadrilateral marks nothing.
    Load_Wpcs_Loop({{0, 0}, {4, 0}, {5, 4}, {4, 8}, {0, 8}});
    Looping.Q4.Aspect(1) = 0.8;
    Remesh_Mark_Degenerate();
    EXPECT_EQ(WPCS.V2.Actv(3), 0);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(5), 5.0);
}

} // namespace
