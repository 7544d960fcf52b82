#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_pliant.h"
#include "mesh/quad/remesh_pliant_driver.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "remesh_wpcs_fixture.h"

namespace {

// Keeps the hook calls in the captured log, in order with the log lines: "~keep alive" for a
// message-loop step, "~progress <code> <caption>" for a progress call.
class Sequence_Recorder : public Scoped_Hook_Recorder {
public:
    explicit Sequence_Recorder(std::vector<std::string>& lines) : lines_(lines) {}
    void Keep_Alive() override {
        Scoped_Hook_Recorder::Keep_Alive();
        lines_.push_back("~keep alive");
    }
    void Progress(int code, const std::string& caption) override {
        Scoped_Hook_Recorder::Progress(code, caption);
        lines_.push_back("~progress " + std::to_string(code) + " " + caption);
    }

private:
    std::vector<std::string>& lines_;
};

using PliantDriver = Wpcs_Pliant_Test;

std::vector<int> Node_Flags() {
    std::vector<int> flags;
    for (int i = 1; i <= WPCS.V2.nXYZ; ++i) flags.push_back(WPCS.V2.Actv(i));
    return flags;
}

// Only Lext is read by the sweep: a hexagon whose edge values are set by hand.
TEST_F(PliantDriver, ActivitySweepWakesOutOfRangeNodesAndNeverSettles) {
    struct Case {
        const char* what;
        double e1, e2;           // Lext of edges 1 (node 1 to 2) and 2 (node 2 to 3); the rest 1
        std::vector<int> before; // Actv of nodes 1 .. 6
        std::vector<int> after;
    };
    const Case cases[] = {
        {"0.95 / 1.05 keeps a settled node settled", 0.95, 1.05, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"0.95 / 1.05 keeps an active node active", 0.95, 1.05, {0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
        {"a flag other than 1 becomes 0", 1, 1, {2, 1001, 0, 1, -3, 0}, {0, 0, 0, 1, 0, 0}},
        // 0.8 is too short at nodes 1 and 2: both wake with their neighbours.
        {"0.8 / 1.0 wakes the node and its neighbours", 0.8, 1.0, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 1}},
        // Neither edge out of range alone, but their ratio is below sqrt(3) / 2 at node 2 only.
        {"0.9 / 1.15 is too uneven", 0.9, 1.15, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},
        // 1.2 is too long at nodes 2 and 3.
        {"1.2 is too long", 1.0, 1.2, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
        for (int e = 1; e <= 6; ++e) WPCS.E2.Lext(e) = 1.0;
        WPCS.E2.Lext(1) = c.e1;
        WPCS.E2.Lext(2) = c.e2;
        for (int i = 1; i <= 6; ++i) {
            WPCS.V2.Actv(i) = c.before[i - 1];
            WPCS.V2.Iter(i) = 17;
        }
        Pliant_E2_Activity_Sweep();
        EXPECT_EQ(Node_Flags(), c.after);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(WPCS.V2.Iter(i), 0) << i;
    }
}

// Node 2 (ordinary, active, Iter as given) between fixed nodes 1 and 3 on a straight line, with edge
// lengths a and b; the loop closes through a settled node 4 below.
TEST_F(PliantDriver, SplitPassDecidesByStrictness) {
    struct Case {
        const char* what;
        int iter;
        double a, b;
        int splits;
        int halved;   // the edge that was split: 1 or 2, 0 none
        bool touched; // neighbours and edges activated
    };
    const Case cases[] = {
        {"fresh node, both edges 1.3", 0, 1.3, 1.3, 1, 2, true}, // a tie splits the edge to the next node
        {"fresh node, both edges 1.1", 0, 1.1, 1.1, 0, 0, false},
        {"fresh node, 1.8 with 0.6: the mean is long", 0, 1.8, 0.6, 1, 1, true},
        {"fresh node, 1.6 with 0.3: one long edge is not enough", 0, 1.6, 0.3, 0, 0, true},
        {"Iter 30, 1.0 with 1.25: both long", 30, 1.0, 1.25, 1, 2, true},
        {"Iter 30, 0.5 with 1.25: neither both nor the mean", 30, 0.5, 1.25, 0, 0, true},
        {"Iter 41, 1.45 with 0.9", 41, 1.45, 0.9, 1, 1, true},
        {"Iter 41, 1.40 with 0.9", 41, 1.40, 0.9, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double L = c.a + c.b;
        Load({{0, 0, 2}, {c.a, 0}, {L, 0, 2}, {L / 2, -2}});
        WPCS.V2.Actv(2) = 1;
        WPCS.V2.Iter(2) = c.iter;
        int count = -1;
        Pliant_E2_Split_Pass(count);
        EXPECT_EQ(count, c.splits);
        EXPECT_EQ(WPCS.V2.nXYZ, 4 + c.splits);
        EXPECT_TRUE(Wpcs_Problems().empty());
        EXPECT_NEAR(WPCS.E2.Lext(1), c.halved == 1 ? c.a / 2 : c.a, 1e-12);
        EXPECT_NEAR(WPCS.E2.Lext(2), c.halved == 2 ? c.b / 2 : c.b, 1e-12);
        if (c.splits == 1) {
            // The new node in the middle of the split edge, active with Iter 0.
            const double x = c.halved == 1 ? c.a / 2 : c.a + c.b / 2;
            EXPECT_NEAR(WPCS.V2.XY(9), x, 1e-12);
            EXPECT_EQ(WPCS.V2.Actv(5), 1);
            EXPECT_EQ(WPCS.V2.Iter(5), 0);
        }
        const int woken = c.touched ? 1 : 0;
        EXPECT_EQ(WPCS.V2.Actv(1), woken);
        EXPECT_EQ(WPCS.V2.Actv(3), woken);
        EXPECT_EQ(WPCS.E2.Actv(1), woken);
        EXPECT_EQ(WPCS.E2.Actv(2), woken);
        EXPECT_EQ(WPCS.V2.Actv(4), 0); // not a neighbour of node 2
    }
}

// Nodes made by the pass are visited in the same pass: the edge of 5 after node 2 is halved, the new
// node (2.5 and 2.5, a tie) splits its next edge, that one's new node (1.25 and 1.25) again, and the
// last (0.625 twice) is short enough.
TEST_F(PliantDriver, SplitPassVisitsTheNodesItMakes) {
    Load({{0, 0, 2}, {1, 0}, {6, 0, 2}, {3, -3}});
    WPCS.V2.Actv(2) = 1;
    int count = 0;
    Pliant_E2_Split_Pass(count);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(Wpcs_Problems().empty());
    std::vector<double> xs;
    for (int i : Wpcs_Walk()) xs.push_back(WPCS.V2.XY(2 * i - 1));
    EXPECT_EQ(xs, (std::vector<double>{0, 1, 3.5, 4.75, 5.375, 6, 3}));
}

// Edge 1 joins nodes 1 and 2 of the given kinds; the other two edges have length 1 and every node is
// settled, so only the edge pass can act.
TEST_F(PliantDriver, EdgePassSplitsLongEdgesBetweenFixedNodes) {
    struct Case {
        double length;
        int type2;
        int splits;
    };
    const Case cases[] = {{1.42, 2, 1}, {1.40, 2, 0}, {1.42, 1002, 1}, {1.42, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " " << c.type2);
        const double h = std::sqrt(1 - c.length * c.length / 4);
        Load({{0, 0, 2}, {c.length, 0, c.type2}, {c.length / 2, -h}});
        log_.clear();
        Bossen_E2_Split();
        EXPECT_TRUE(Logged("nC   " + std::to_string(c.splits)));
        EXPECT_EQ(WPCS.V2.nXYZ, 3 + c.splits);
        EXPECT_TRUE(Wpcs_Problems().empty());
        const int woken = c.splits;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(WPCS.V2.Actv(i), woken) << i;
        for (int e = 1; e <= 3; ++e) EXPECT_EQ(WPCS.E2.Actv(e), woken) << e;
        if (c.splits == 1) {
            EXPECT_NEAR(WPCS.V2.XY(7), c.length / 2, 1e-12);
        }
    }
}

// A split whose curve midpoint lies too far off the chord's middle inserts the chord midpoint, and
// both halves become straight.
TEST_F(PliantDriver, SplitOfACurvedEdgeWithARejectedMidpoint) {
    Load({{0, 0, 2}, {5, 0, 2}, {2.5, -1}});
    // Curve 1 from node 1 to node 2: x = 6 u^2 - u, so its parameter 0.5 lies at a fifth of the chord.
    Load_Skewed_Curve();
    WPCS.E2.Curve(1) = 1;

    Bossen_E2_Split();
    EXPECT_TRUE(Logged("nC   1"));
    ASSERT_EQ(WPCS.V2.nXYZ, 4);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(7), 2.5);
    EXPECT_DOUBLE_EQ(WPCS.V2.XY(8), 0);
    EXPECT_EQ(WPCS.E2.Curve(1), 0);
    EXPECT_EQ(WPCS.E2.Curve(4), 0);
    EXPECT_TRUE(Wpcs_Problems().empty());
}

// A boundary that is even already settles in the first iteration: the loop is left there and the
// closing line names it.
TEST_F(PliantDriver, OptimizeLeavesTheLoopWhenNothingIsActive) {
    std::vector<Wpcs_Point> square;
    for (int k = 0; k < 4; ++k) square.push_back({double(k), 0, k == 0 ? 2 : 1});
    for (int k = 0; k < 4; ++k) square.push_back({4, double(k), k == 0 ? 2 : 1});
    for (int k = 0; k < 4; ++k) square.push_back({4.0 - k, 4, k == 0 ? 2 : 1});
    for (int k = 0; k < 4; ++k) square.push_back({0, 4.0 - k, k == 0 ? 2 : 1});
    Load(square);
    Scoped_Hook_Recorder hooks;
    Pliant_E2_Optimize(4);
    EXPECT_TRUE(Logged("nMax  5 16 0 12"));
    EXPECT_TRUE(Logged("iMax  1 16 0 12"));
    EXPECT_TRUE(Logged("iMax  1"));
    EXPECT_EQ(std::count(log_.begin(), log_.end(), " Bossen_E2_Split"), 1);
    EXPECT_EQ(hooks.Keep_Alive_Calls, 45 + 40);
    ASSERT_EQ(hooks.Progress_Calls.size(), 3u);
    EXPECT_EQ(hooks.Progress_Calls[0].Code, 999);
    EXPECT_EQ(hooks.Progress_Calls[0].Caption, "Boundary Node Optimization...");
    EXPECT_EQ(hooks.Progress_Calls[1].Code, 100);
    EXPECT_EQ(hooks.Progress_Calls[2].Code, 100);
    EXPECT_EQ(WPCS.V2.nXYZ, 16);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(WPCS.V2.XY(2 * i - 1), square[i - 1].x) << i;
        EXPECT_EQ(WPCS.V2.XY(2 * i), square[i - 1].y) << i;
    }
}

// The group sizes of the smoothing passes: for every " Bossen_E2_Smoothing" line, the number of
// message-loop steps before the next log line.
std::vector<int> Smoothing_Groups(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::vector<int> groups;
    for (std::size_t k = from; k < to; ++k) {
        if (lines[k] != " Bossen_E2_Smoothing") continue;
        int steps = 0;
        while (k + 1 < to && lines[k + 1] == "~keep alive") {
            ++steps;
            ++k;
        }
        groups.push_back(steps);
    }
    return groups;
}

// A 12 x 7 rectangle with fixed corners and ordinary nodes spaced from 0.2 to 5.
std::vector<Wpcs_Point> Uneven_Rectangle() {
    return {{0, 0, 2},  {0.2, 0},  {0.5, 0}, {5.5, 0}, {6, 0}, {12, 0, 2}, {12, 0.3}, {12, 4},
            {12, 7, 2}, {11.8, 7}, {7, 7},   {6.6, 7}, {1, 7}, {0, 7, 2},  {0, 6.9},  {0, 2}};
}

TEST_F(PliantDriver, WholeRemeshEvensTheBoundary) {
    Load(Uneven_Rectangle());
    std::vector<double> xy;
    for (const Wpcs_Point& p : Uneven_Rectangle()) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    Bucket_Setup(1.0, xy.data(), static_cast<int>(xy.size() / 2), 2);
    Sequence_Recorder hooks(log_);
    Pliant_E2_Remesh(0);

    EXPECT_EQ(Wpcs_Problems(), std::vector<std::string>{});
    // The corners stay where they were and stay fixed.
    const double corners[4][2] = {{0, 0}, {12, 0}, {12, 7}, {0, 7}};
    const int corner_nodes[4] = {1, 6, 9, 14};
    for (int k = 0; k < 4; ++k) {
        const int i = corner_nodes[k];
        EXPECT_EQ(WPCS.V2.Type(i), 2);
        EXPECT_EQ(WPCS.V2.XY(2 * i - 1), corners[k][0]);
        EXPECT_EQ(WPCS.V2.XY(2 * i), corners[k][1]);
    }
    // Normalised lengths near 1 on average, none far off.
    double sum = 0, lo = 1e300, hi = 0;
    int edges = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) {
        if (WPCS.E2.Type(e) < 0) continue;
        sum += WPCS.E2.Lext(e);
        lo = std::min(lo, WPCS.E2.Lext(e));
        hi = std::max(hi, WPCS.E2.Lext(e));
        ++edges;
    }
    ASSERT_GT(edges, 30);
    EXPECT_NEAR(sum / edges, 1.0, 0.1);
    EXPECT_GT(lo, 0.5);
    EXPECT_LT(hi, 1.6);

    // Two optimisations (force laws 4 and 5), each framed by "nMax " and "iMax " and opening the
    // progress dialog once.
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < log_.size(); ++k)
        if (log_[k].rfind("nMax  5 ", 0) == 0) starts.push_back(k);
    ASSERT_EQ(starts.size(), 2u);
    starts.push_back(log_.size());
    int keep_alive_expected = 0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::size_t from = starts[run], to = starts[run + 1];
        int iterations = 0;
        std::size_t dialog = to;
        for (std::size_t k = from; k < to; ++k) {
            if (log_[k] == " Bossen_E2_Split") ++iterations;
            if (log_[k] == "~progress 999 Boundary Node Optimization..." && dialog == to) dialog = k;
        }
        ASSERT_GE(iterations, 1);
        ASSERT_LE(iterations, 5);
        // Every smoothing pass comes after a message-loop step.
        std::vector<int> expected = {5, 20, 20};
        for (int k = 0; k < iterations; ++k) expected.insert(expected.end(), {20, 20});
        EXPECT_EQ(Smoothing_Groups(log_, from, to), expected);
        keep_alive_expected += 45 + 40 * iterations;

        // After the dialog opens, two percentages per iteration, with empty captions.
        ASSERT_LT(dialog, to);
        int percentages = 0;
        for (std::size_t k = dialog + 1; k < to; ++k) {
            if (log_[k].rfind("~progress ", 0) != 0) continue;
            const std::string rest = log_[k].substr(10);
            const int code = std::stoi(rest);
            EXPECT_GE(code, 0);
            EXPECT_LE(code, 100);
            EXPECT_EQ(rest, std::to_string(code) + " ");
            ++percentages;
        }
        // Laplace smoothing after the optimisation adds one per sweep.
        int laplace = 0;
        for (std::size_t k = from; k < to; ++k) laplace += log_[k].rfind(" Laplace_E2_Smoothing ", 0) == 0;
        EXPECT_EQ(percentages, 2 * iterations + laplace);

        // The closing line: the iteration the loop was left at, 6 when all five ran with nodes
        // still active.
        std::string last_counts;
        for (std::size_t k = from; k < to; ++k)
            if (log_[k].rfind("iMax  " + std::to_string(iterations) + " ", 0) == 0 && last_counts.empty())
                last_counts = log_[k];
        ASSERT_FALSE(last_counts.empty());
        std::vector<double> v;
        std::size_t pos = 6;
        while (pos < last_counts.size()) {
            std::size_t used = 0;
            v.push_back(std::stod(last_counts.substr(pos), &used));
            pos += used;
        }
        ASSERT_EQ(v.size(), 4u);
        const int closing = iterations == 5 && v[2] > 0 ? 6 : iterations;
        EXPECT_TRUE(Logged("iMax  " + std::to_string(closing)));
    }
    // This boundary keeps nodes active through all five iterations of both optimisations.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "iMax  6"), 2);
    int laplace_sweeps = 0;
    for (const std::string& line : log_) laplace_sweeps += line.rfind(" Laplace_E2_Smoothing ", 0) == 0;
    EXPECT_EQ(hooks.Keep_Alive_Calls, keep_alive_expected + laplace_sweeps);
    // The histogram closes the run.
    EXPECT_TRUE(std::any_of(log_.begin(), log_.end(),
                            [](const std::string& l) { return l.rfind("Length Minimum", 0) == 0; }));
}

} // namespace
