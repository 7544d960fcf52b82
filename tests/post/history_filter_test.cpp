// The filter pass over load and torque curves: the shapes it is for (a lone steep spike, a stage's
// first row, a segment's last jump, a clean ramp, the ten-pass limit) and each twin's combined
// curve.
#include "post/history_filter.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// A record of one die curve (and the combined one when `average`), rows at x spacing `dx`.
void History_Filter_Record(PST_Die_History& record, std::int32_t& curves,
                           const std::vector<std::vector<double>>& v, const std::vector<std::int32_t>& words,
                           double dx, bool average) {
    const std::int32_t n = static_cast<std::int32_t>(words.size());
    curves = static_cast<std::int32_t>(v.size()) + (average ? 1 : 0);
    record.Average = average ? 1 : 0;
    record.nRow = n;
    PST_Grow_Die_History(record, n, curves);
    for (std::int32_t r = 1; r <= n; ++r) {
        record.X(r) = dx * r;
        record.Step(r) = words[static_cast<std::size_t>(r - 1)];
        for (std::size_t c = 0; c < v.size(); ++c)
            record.V(r + static_cast<std::int32_t>(c) * n) = v[c][r - 1];
    }
}

std::vector<double> History_Filter_Curve(const PST_Die_History& record, std::int32_t c) {
    std::vector<double> out;
    for (std::int32_t r = 1; r <= record.nRow; ++r) out.push_back(record.V(r + (c - 1) * record.nRow));
    return out;
}

} // namespace

TEST(History_Filter, CurveShapes) {
    PST_Reset(PST);
    PST.nUDIE = 1;
    const std::vector<std::int32_t> one(12, 1);
    std::vector<double> flat(12, 10.0), spike = flat;
    spike[5] = 110.0; // 0.3 of the rise is far above the segment threshold and steep
    std::vector<std::int32_t> two = one;
    std::fill(two.begin() + 6, two.end(), 2);
    std::vector<double> stages(12, 10.0);
    std::fill(stages.begin() + 6, stages.end(), 20.0);
    std::vector<double> ramp;
    for (int r = 0; r < 12; ++r) ramp.push_back(10.0 * r);
    std::vector<std::int32_t> gap = one;
    gap[4] = 0;
    std::vector<double> gapped = ramp;
    gapped[4] = 99.0; // a row of step word 0 that no neighbour rule writes

    struct Filter_Case {
        const char* Name;
        std::vector<double> V;
        std::vector<std::int32_t> W;
        int Passes;
        std::function<void(const std::vector<double>&)> Check;
    };
    const Filter_Case cases[] = {
        {"a lone steep spike is bridged back to its segment", spike, one, 10,
         [](const std::vector<double>& c) {
             for (double v : c) EXPECT_DOUBLE_EQ(v, 10.0);
         }},
        {"a stage's first row drops to zero, every pass", stages, two, 10,
         [](const std::vector<double>& c) {
             EXPECT_EQ(c[6], 0.0);
             for (int r = 0; r < 6; ++r) EXPECT_DOUBLE_EQ(c[r], 10.0) << r;
             EXPECT_DOUBLE_EQ(c[11], 20.0);
             for (int r = 7; r < 12; ++r) {
                 EXPECT_GE(c[r], c[r - 1]) << r; // the rise bridged on a line, never beyond it
                 EXPECT_LE(c[r], 20.0) << r;
             }
         }},
        {"a clean ramp is left as it is, in one pass", ramp, one, 1,
         [ramp](const std::vector<double>& c) { EXPECT_EQ(c, ramp); }},
        {"a row of step word 0 keeps its value; the row after it opens a segment", gapped, gap, 10,
         [](const std::vector<double>& c) {
             EXPECT_EQ(c[4], 99.0);
             EXPECT_EQ(c[5], 0.0);
         }},
    };
    for (const Filter_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        History_Filter_Record(PST.Load_History, PST.nLoad_Curves, {c.V}, c.W, 0.001, false);
        EXPECT_EQ(PST_Filter_History(PST_Filter_Twin_Load()), c.Passes);
        c.Check(History_Filter_Curve(PST.Load_History, 1));
        const std::vector<double> after = History_Filter_Curve(PST.Load_History, 1);
        EXPECT_EQ(PST.Load_History.Vmax, *std::max_element(after.begin(), after.end()));
    }
}

// A segment's last row far above the step before it is halved towards its neighbour.
TEST(History_Filter, SegmentEndJumpIsSoftened) {
    PST_Reset(PST);
    PST.nUDIE = 1;
    // Rows 1 .. 4 of stage 1 rise gently, row 5 jumps; stage 2 follows at 0 from row 6.
    const std::vector<double> v = {1.0, 1.1, 1.2, 1.3, 5.0, 0.0, 0.0, 0.0};
    const std::vector<std::int32_t> w = {1, 1, 1, 1, 1, 2, 2, 2};
    History_Filter_Record(PST.Torque_History, PST.nTorque_Curves, {v}, w, 1.0, false);
    PST_Filter_History(PST_Filter_Twin_Torque());
    const std::vector<double> c = History_Filter_Curve(PST.Torque_History, 1);
    EXPECT_LT(c[4], 5.0);
    EXPECT_GT(c[4], c[3]);
    EXPECT_LT(c[4] - c[3], 5.0 - 1.3);
}

// The combined curve of each twin, from the filtered die curves (never filtered itself), also for a
// record too short to filter.
TEST(History_Filter, EachTwinsCombinedCurve) {
    struct Combined_Case {
        const char* Name;
        bool Load;
        std::int32_t Upper, Lower;
        double Scale; // of the sum of the die curves
    };
    const Combined_Case cases[] = {
        {"loads of upper and lower dies: half the sum", true, 1, 1, 0.5},
        {"loads of upper dies only: the sum", true, 2, 0, 1.0},
        {"loads of lower dies only: the sum", true, 0, 2, 1.0},
        {"torque: the mean", false, 1, 1, 0.5},
    };
    for (const Combined_Case& c : cases)
        for (std::int32_t rows : {2, 6}) {
            SCOPED_TRACE(std::string(c.Name) + ", rows " + std::to_string(rows));
            PST_Reset(PST);
            PST.nUDIE = c.Upper;
            PST.nLDIE = c.Lower;
            const PST_Filter_Twin& twin = c.Load ? PST_Filter_Twin_Load() : PST_Filter_Twin_Torque();
            const std::vector<double> a(static_cast<std::size_t>(rows), 3.0),
                b(static_cast<std::size_t>(rows), 5.0);
            History_Filter_Record(*twin.Record, *twin.Curves, {a, b}, std::vector<std::int32_t>(rows, 1),
                                  0.001, true);
            twin.Record->V(1 + 2 * rows) = -100.0; // the combined curve is rebuilt, never filtered
            PST_Filter_History(twin);
            const std::vector<double> combined = History_Filter_Curve(*twin.Record, 3);
            for (double v : combined) EXPECT_DOUBLE_EQ(v, 8.0 * c.Scale);
            EXPECT_DOUBLE_EQ(twin.Record->Vmax, std::max(5.0, 8.0 * c.Scale));
        }
}

// Ten passes at most: a curve that changes in every pass stops after the tenth.
TEST(History_Filter, TenPassesAtMost) {
    PST_Reset(PST);
    PST.nUDIE = 1;
    std::vector<double> wiggle;
    for (int r = 0; r < 40; ++r) wiggle.push_back(100.0 + (r % 2 == 0 ? 0.1 : -0.1));
    History_Filter_Record(PST.Load_History, PST.nLoad_Curves, {wiggle}, std::vector<std::int32_t>(40, 3),
                          0.001, false);
    EXPECT_EQ(PST_Filter_History(PST_Filter_Twin_Load()), 10);
    const std::vector<double> c = History_Filter_Curve(PST.Load_History, 1);
    // Smoothed towards the level: the inner rows lie closer to 100 than the wiggle did.
    for (int r = 1; r < 39; ++r) EXPECT_LT(std::fabs(c[r] - 100.0), 0.1) << r;
}
