#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_edge_smooth.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/log.h"
#include "platform/recorder.h"

namespace {

// Loads a closed working boundary: nodes in loop order with their codes, edge k from node k to node
// k + 1 (the last back to node 1) of code 1 and no curve; every ordinary node active; sizes and edge
// measures from the density field.
void Load_Boundary(const std::vector<double>& xy, const std::vector<int>& codes) {
    WPCS_Clear(WPCS);
    const int n = int(codes.size());
    WPCS_Resize_V2(WPCS, n);
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int i = 1; i <= n; ++i) {
        const int next = i % n + 1, prev = i == 1 ? n : i - 1;
        WPCS.V2.XY(2 * i - 1) = xy[2 * i - 2];
        WPCS.V2.XY(2 * i) = xy[2 * i - 1];
        WPCS.V2.Type(i) = codes[i - 1];
        WPCS.V2.Actv(i) = codes[i - 1] % 1000 == 1 ? 1 : 0;
        WPCS.V2.Node(2 * i - 1) = prev;
        WPCS.V2.Node(2 * i) = next;
        WPCS.V2.Edge(2 * i - 1) = prev;
        WPCS.V2.Edge(2 * i) = i;
        WPCS.E2.Edge(2 * i - 1) = i;
        WPCS.E2.Edge(2 * i) = next;
        WPCS.E2.Type(i) = 1;
    }
    WPCS_V2_Update(1, n);
    WPCS_E2_Update(1, n);
}

double X(int i) { return WPCS.V2.XY(2 * i - 1); }
double Y(int i) { return WPCS.V2.XY(2 * i); }

double Fold(double x) { return x <= 1 ? x : 1 / x; }

double Worst_Deviation(int last = 0) {
    double d = 0;
    for (int e = 1; e <= (last > 0 ? last : WPCS.E2.nEdge); ++e) d = std::max(d, 1 - Fold(WPCS.E2.Lext(e)));
    return d;
}

double Mean_Deviation() {
    double d = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) d += 1 - Fold(WPCS.E2.Lext(e));
    return d / WPCS.E2.nEdge;
}

int Count_Lines(const std::vector<std::string>& log, const std::string& start) {
    return int(
        std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

class EdgeSmooth : public ::testing::Test {
protected:
    void SetUp() override {
        base_size_ = Density.BD;
        nd_ = Density.ND;
        Density.BD = 1.0;
        Density.ND = 0;
        Bucket_Clear(Bucket);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        WPCS_Clear(WPCS);
        Bucket_Clear(Bucket);
        Density.BD = base_size_;
        Density.ND = nd_;
    }
    std::vector<std::string> log_;

private:
    double base_size_ = 0;
    int nd_ = 0;
};

// A 4 x 4 square: corners (code 2) and one fixed mid-side node (code 1002) stay; the ordinary nodes
// (one of them marked by the extraction, code 1001) start unevenly spaced along their sides.
struct Square {
    std::vector<double> xy;
    std::vector<int> codes;
};

Square Uneven_Square() {
    Square s;
    auto add = [&](double x, double y, int code) {
        s.xy.push_back(x);
        s.xy.push_back(y);
        s.codes.push_back(code);
    };
    add(0, 0, 2);
    add(0.3, 0, 1);
    add(0.7, 0, 1001);
    add(3.6, 0, 1);
    add(4, 0, 2);
    add(4, 0.2, 1);
    add(4, 2, 1002);
    add(4, 2.3, 1);
    add(4, 4, 2);
    add(2.5, 4, 1);
    add(2.2, 4, 1);
    add(0.4, 4, 1);
    add(0, 4, 2);
    add(0, 3.9, 1);
    add(0, 1.1, 1);
    add(0, 0.6, 1);
    return s;
}

TEST_F(EdgeSmooth, UnevenBoundaryIsEvenedOutAlongItsSides) {
    const Square s = Uneven_Square();
    Load_Boundary(s.xy, s.codes);
    const double worst0 = Worst_Deviation(), mean0 = Mean_Deviation();
    Scoped_Hook_Recorder rec;
    Laplace_E2_Smoothing(6);

    EXPECT_LT(Worst_Deviation(), 0.5 * worst0);
    EXPECT_LT(Mean_Deviation(), 0.25 * mean0);
    EXPECT_LT(Worst_Deviation(), 0.2);
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) {
        SCOPED_TRACE(i);
        if (s.codes[i - 1] % 1000 == 2) {
            // Fixed nodes keep their place exactly.
            EXPECT_EQ(X(i), s.xy[2 * i - 2]);
            EXPECT_EQ(Y(i), s.xy[2 * i - 1]);
        } else {
            // Ordinary nodes stay on their side of the square.
            const bool on_x = s.xy[2 * i - 2] == 0 || s.xy[2 * i - 2] == 4;
            if (on_x)
                EXPECT_EQ(X(i), s.xy[2 * i - 2]);
            else
                EXPECT_EQ(Y(i), s.xy[2 * i - 1]);
        }
        // Sizes and edge measures follow the moved nodes.
        const int e = i, a = WPCS.E2.Edge(2 * e - 1), b = WPCS.E2.Edge(2 * e);
        const double L = std::hypot(X(b) - X(a), Y(b) - Y(a));
        EXPECT_NEAR(WPCS.E2.Leng(e), L, 1e-12);
        EXPECT_NEAR(WPCS.E2.Lext(e), L, 1e-12);
        EXPECT_GT(L, 0.1); // no node overtook a neighbour
    }
    // The marked ordinary node moved too (it was far too close to its neighbour).
    EXPECT_NE(X(3), 0.7);

    // One keep-alive step and one progress report per sweep, one log line per sweep, and the frame.
    const int sweeps = Count_Lines(log_, " Laplace_E2_Smoothing");
    EXPECT_GE(sweeps, 2);
    EXPECT_LE(sweeps, 100);
    EXPECT_EQ(rec.Keep_Alive_Calls, sweeps);
    EXPECT_EQ(int(rec.Progress_Calls.size()), sweeps);
    for (const auto& p : rec.Progress_Calls) {
        EXPECT_GE(p.Code, 0);
        EXPECT_LE(p.Code, 100);
        EXPECT_TRUE(p.Caption.empty());
    }
    ASSERT_GE(log_.size(), 3u);
    EXPECT_EQ(log_.front(), "nMax  1 16 11 0");
    EXPECT_EQ(Count_Lines(log_, "iMax  1 16 "), 1);
    EXPECT_EQ(Count_Lines(log_, "iMax  "), 2);
    // The last sweep moved nothing or the limit was reached.
    if (sweeps < 100) {
        EXPECT_EQ(log_[log_.size() - 3], " Laplace_E2_Smoothing " + std::to_string(sweeps) + " 0");
    }
}

TEST_F(EdgeSmooth, NodesFollowTheDensityField) {
    // A straight run of 15 even edges towards a region of half the size at its right end: the nodes
    // crowd there, in their order along the run.
    std::vector<double> xy;
    std::vector<int> codes;
    for (int k = 0; k <= 15; ++k) {
        xy.push_back(0.8 * k);
        xy.push_back(0);
        codes.push_back(k == 0 || k == 15 ? 2 : 1);
    }
    for (int k = 11; k >= 1; --k) { // back along y = 1 so the loop closes
        xy.push_back(k);
        xy.push_back(1);
        codes.push_back(2);
    }
    const double corners[4] = {-1, -1, 13, 2};
    Bucket_Setup(1.0, corners, 2, 2);
    const double centre[3] = {12, 0, 0}, radius[1] = {8};
    Density_Register(11, centre, radius, 2.0);
    Load_Boundary(xy, codes);
    const double worst0 = Worst_Deviation(15);
    Scoped_Hook_Recorder rec;
    Laplace_E2_Smoothing(6);
    EXPECT_LT(Worst_Deviation(15), 0.5 * worst0);
    EXPECT_GT(WPCS.E2.Leng(1), 1.5 * WPCS.E2.Leng(15));
    for (int k = 2; k <= 16; ++k) EXPECT_GT(X(k), X(k - 1));
    EXPECT_EQ(X(16), 12);
}

TEST_F(EdgeSmooth, NothingActiveReturnsAtOnceWithoutLogLines) {
    const Square s = Uneven_Square();
    Load_Boundary(s.xy, s.codes);
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) WPCS.V2.Actv(i) = s.codes[i - 1] % 1000 == 1 ? 0 : 1;
    Scoped_Hook_Recorder rec;
    Laplace_E2_Smoothing(6);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(rec.Keep_Alive_Calls, 0);
    EXPECT_TRUE(rec.Progress_Calls.empty());
    EXPECT_EQ(X(2), 0.3);
}

// One node between a short and a long edge is pushed away from the worse one, along the edge it
// moves on, and only when its worse deviation falls.
TEST_F(EdgeSmooth, SingleNodeMovesAwayFromTheWorseEdge) {
    struct Case {
        double x;    // node 2 on the segment from node 1 at 0 to node 3 at 2
        int dir;     // expected direction of the move
        double q_eb; // Lext of the edge before
    };
    const Case cases[] = {{0.5, +1, 0.5}, {1.5, -1, 1.5}, {0.8, +1, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Load_Boundary({0, 0, c.x, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
        EXPECT_DOUBLE_EQ(WPCS.E2.Lext(1), c.q_eb);
        const double before = std::max(1 - Fold(WPCS.E2.Lext(1)), 1 - Fold(WPCS.E2.Lext(2)));
        int moved = -1;
        Laplace_E2_Smoothing_Range(6, 2, 2, moved);
        EXPECT_EQ(moved, 1);
        EXPECT_EQ(c.dir > 0, X(2) > c.x);
        EXPECT_EQ(Y(2), 0);
        EXPECT_EQ(WPCS.V2.Move(2), 1);
        EXPECT_EQ(WPCS.V2.Stay(2), 0);
        EXPECT_LT(std::max(1 - Fold(WPCS.E2.Lext(1)), 1 - Fold(WPCS.E2.Lext(2))), before);
    }
}

TEST_F(EdgeSmooth, RangeSweepSkipsFixedSettledAndEmptyRanges) {
    Load_Boundary({0, 0, 0.5, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
    int moved = -1;
    Laplace_E2_Smoothing_Range(6, 3, 2, moved); // first above last
    EXPECT_EQ(moved, 0);
    WPCS.V2.Actv(2) = 0;
    Laplace_E2_Smoothing_Range(6, 1, 4, moved); // settled node, fixed nodes
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(X(2), 0.5);
    WPCS.V2.Actv(2) = 1001; // remainder 1: still to be worked on
    Laplace_E2_Smoothing_Range(6, 1, 4, moved);
    EXPECT_EQ(moved, 1);
}

TEST_F(EdgeSmooth, BalancedNodeIsNotMovedAndSettles) {
    // Both edges of exactly the target size: no trial lowers the worse deviation, and the small
    // (zero) step with balanced edges settles the node.
    Load_Boundary({0, 0, 1, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
    WPCS.V2.Iter(2) = 7;
    int moved = -1;
    Laplace_E2_Smoothing_Range(6, 2, 2, moved);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(X(2), 1);
    EXPECT_EQ(WPCS.V2.Actv(2), 0);
    EXPECT_EQ(WPCS.V2.Iter(2), 0);
}

TEST_F(EdgeSmooth, MovedNodeBetweenCurvedAndStraightEdgeMakesBothStraight) {
    // The node moves along its straight edge before it (the edge after is too short); the curve
    // number of the edge after is dropped too.
    Load_Boundary({0, 0, 1.5, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
    WPCS.E2.Curve(2) = 3;
    int moved = -1;
    Laplace_E2_Smoothing_Range(6, 2, 2, moved);
    ASSERT_EQ(moved, 1);
    EXPECT_LT(X(2), 1.5);
    EXPECT_EQ(WPCS.E2.Curve(1), 0);
    EXPECT_EQ(WPCS.E2.Curve(2), 0);
}

TEST_F(EdgeSmooth, SettleRuleTable) {
    // Node 2 between node 1 and node 3, edges 1 and 2 with the given normalised lengths; size 1.
    struct Case {
        double a, b;  // Lext of the edges before and after
        int iter;     // incoming counter
        double step;  // length of the step
        int actv_i;   // expected Actv of node 2
        int actv_nb;  // expected Actv of nodes 1 and 3
        int iter_out; // expected counter
    };
    const Case cases[] = {
        {1.0, 1.0, 0, 0.0, 0, 0, 0},        // small step, balanced: settles
        {1.0, 1.0, 5, 0.0011, 0, 0, 0},     // limit 0.00145 at iter 5
        {1.0, 1.0, 5, 0.0015, 1, 1, 6},     // a large move keeps the node and its neighbours active
        {1.0, 1.0, 100, 0.0099, 0, 0, 0},   // the limit is capped at 0.01
        {1.0, 1.0, 100, 0.0101, 1, 1, 100}, // ... and the counter at 100
        {0.8, 1.0, 3, 0.0, 1, 1, 4},        // unbalanced (cubes)
        {0.95, 1.05, 20, 0.0, 1, 1, 21},    // unbalanced with cubes up to 20
        {0.95, 1.05, 21, 0.0, 0, 0, 0},     // balanced with squares from 21 on
        {1.2, 1.2, 21, 0.0, 1, 1, 22},      // too long for squares
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.iter << " " << c.step);
        Load_Boundary({0, 0, 1, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
        for (int i = 1; i <= 4; ++i) WPCS.V2.Actv(i) = 0;
        WPCS.E2.Lext(1) = c.a;
        WPCS.E2.Lext(2) = c.b;
        WPCS.V2.Iter(2) = c.iter;
        WPCS.V2.Actv(2) = 1;
        const double step[2] = {0.6 * c.step, -0.8 * c.step};
        Laplace_E2_Settle(WPCS.V2.Iter(2), 2, 1, 3, 1, 2, step);
        EXPECT_EQ(WPCS.V2.Actv(2), c.actv_i);
        EXPECT_EQ(WPCS.V2.Actv(1), c.actv_nb);
        EXPECT_EQ(WPCS.V2.Actv(3), c.actv_nb);
        EXPECT_EQ(WPCS.V2.Actv(4), 0);
        EXPECT_EQ(WPCS.V2.Iter(2), c.iter_out);
    }
}

TEST_F(EdgeSmooth, BalanceTestsTable) {
    struct Case {
        double a, b;
        int linear, squares, cubes, fourth; // 1 unbalanced
    };
    const Case cases[] = {
        {1.0, 1.0, 0, 0, 0, 0},   // ideal under every power
        {0.8, 1.0, 0, 1, 1, 1},   // sqrt(2) 0.8 > 1 but sqrt(2) 0.64 < 1
        {1.0, 0.8, 0, 1, 1, 1},   // order of the edges does not matter
        {0.95, 1.05, 0, 0, 1, 1}, // only the ratio of the higher powers fails
        {1.2, 1.2, 0, 1, 1, 1},   // 1.44 / sqrt(2) > 1
        {0.6, 0.6, 1, 1, 1, 1},   // too short under every power
        {0.71, 1.41, 1, 1, 1, 1}, // power 1 fails on its ratio 0.505 alone
        {0.72, 1.4, 0, 1, 1, 1},  // ... and passes just inside it
    };
    Load_Boundary({0, 0, 1, 0, 2, 0, 1, -1}, {2, 1, 2, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b);
        WPCS.E2.Lext(1) = c.a;
        WPCS.E2.Lext(2) = c.b;
        int out = -1;
        E2_Unbalanced_Linear(1, 2, out);
        EXPECT_EQ(out, c.linear);
        E2_Unbalanced_Squares(1, 2, out);
        EXPECT_EQ(out, c.squares);
        E2_Unbalanced_Cubes(1, 2, out);
        EXPECT_EQ(out, c.cubes);
        E2_Unbalanced_Fourth(1, 2, out);
        EXPECT_EQ(out, c.fourth);

        // The settle test: cubes up to 20, squares from 21; only a balanced pair settles the node.
        for (int iter : {20, 21}) {
            WPCS.V2.Actv(2) = 1;
            WPCS.V2.Iter(2) = 9;
            E2_Settle_Test(iter, 2, 99, 99, 1, 2);
            const int unbalanced = iter <= 20 ? c.cubes : c.squares;
            EXPECT_EQ(WPCS.V2.Actv(2), unbalanced ? 1 : 0) << iter;
            EXPECT_EQ(WPCS.V2.Iter(2), unbalanced ? 9 : 0) << iter;
        }
    }
}

TEST_F(EdgeSmooth, TrialTestsTable) {
    // Node 2 at 1 between node 1 at 0 and node 3 at 3 on the x axis, base size 10: the edges measure
    // 0.1 and 0.2 target sizes (deviations 0.9 and 0.8).
    Density.BD = 10;
    Load_Boundary({0, 0, 1, 0, 3, 0, 1, -1}, {2, 1, 2, 2});
    struct Case {
        double x;
        int improves, long_enough;
    };
    const Case cases[] = {
        {1.0, 0, 1},  // the same place: worse deviation unchanged
        {2.0, 0, 1},  // the mirror place: worse deviation unchanged (0.9)
        {1.5, 1, 1},  // both 0.15: better
        {0.99, 0, 0}, // shorter than 0.1 before
        {2.01, 0, 0}, // shorter than 0.1 after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double Q[3] = {c.x, 0, 7};
        int accept = -1;
        E2_Trial_Improves(2, 1, 3, 1, 2, Q, accept);
        EXPECT_EQ(accept, c.improves);
        EXPECT_EQ(Q[2], 0);
        Q[2] = 7;
        E2_Trial_Long_Enough(2, 1, 3, 1, 2, Q, accept);
        EXPECT_EQ(accept, c.long_enough);
        EXPECT_EQ(Q[2], 0);
    }
    // A deviation lower only within the comparison tolerance does not count.
    double Q[3] = {std::nextafter(1.0, 2.0), 0, 0};
    int accept = -1;
    E2_Trial_Improves(2, 1, 3, 1, 2, Q, accept);
    EXPECT_EQ(accept, 0);
}

} // namespace
