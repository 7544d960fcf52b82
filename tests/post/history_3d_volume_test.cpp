// The volume-change readers of 3-D results on files from the test writer, through the refresh's
// entry: per cent of the first volume (of the second when the first is none), limited to -100 .. 100,
// in every layout; a zero reference and no points.
#include "history_3d_fixture.h"
#include "q3dsrf_opened_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "post/q3dsrf_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The volumes of points 1, 2, ... at strokes -0.5, -1, ..., two points a stage; `count` the point
// count written (-1: the volumes given).
Q3D_Test_File Volume_3D_File(std::int32_t version, const std::vector<double>& volumes,
                             std::int32_t count = -1) {
    Q3D_Test_Load_History h;
    for (std::size_t k = 0; k < volumes.size(); ++k) {
        h.Stroke.push_back(-0.5 * static_cast<double>(k + 1));
        h.Stage.push_back(static_cast<std::int32_t>(k / 2 + 1));
    }
    h.Volume = volumes;
    h.Count = count;
    Q3D_Test_File file = History_3D_Test_File(version, h);
    if (count < -1) file.Grid.Lead_In[0][0] = count; // a count no solver writes
    return file;
}

void Volume_3D_Post() { History_3D_Test_Post(121, 0, 0); }

} // namespace

TEST(History_3D_Volume, PerCentOfTheReferenceInEveryLayout) {
    struct Volume_Case {
        std::int32_t Version;
        std::vector<double> Stored, Change;
        bool Logged; // the zero reference
    };
    const Volume_Case cases[] = {
        {20, {1000, 990, 1012}, {0, -1, 1.2}, false},
        {17, {0, 500, 510, 495}, {0, 0, 2, -1}, false},
        {10, {100, 350}, {0, 100}, false},
        {19, {100, -80}, {0, -100}, false},
        {20, {700}, {0}, false},
        {15, {1e-12, 0, 5, 7}, {0, 0, 0, 0}, true},
    };
    for (const Volume_Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.Version) + ", first " + std::to_string(c.Stored[0]));
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("volume", Volume_3D_File(c.Version, c.Stored)));
        Volume_3D_Post();
        std::vector<std::string> log;
        Log_Capture(&log);
        Scoped_Hook_Recorder recorder;
        Q3DSRF_Read_Volume_History(opened.Unit, 1, 1);
        Log_Capture(nullptr);
        EXPECT_TRUE(recorder.Boxes.empty()) << opened.Unit.Fault;
        EXPECT_EQ(log.size(), c.Logged ? 1u : 0u);
        const PST_Volume_History& r = PST.Volume_History;
        const std::int32_t n = static_cast<std::int32_t>(c.Stored.size());
        ASSERT_EQ(PST.nVolume_Curves, 1);
        ASSERT_EQ(r.nRow, n);
        EXPECT_EQ(r.File_Time, 77u);
        double low = 0, high = 0;
        for (std::int32_t k = 1; k <= n; ++k) {
            EXPECT_NEAR(r.V(k), c.Change[static_cast<std::size_t>(k - 1)], 1e-9) << k;
            EXPECT_DOUBLE_EQ(r.X(k), 0.5 * k);
            EXPECT_EQ(r.Step(k), c.Version == 10 ? 0 : (k - 1) / 2 + 1);
            low = std::min(low, c.Change[static_cast<std::size_t>(k - 1)]);
            high = std::max(high, c.Change[static_cast<std::size_t>(k - 1)]);
        }
        EXPECT_DOUBLE_EQ(r.Xmin, 0.0);
        EXPECT_DOUBLE_EQ(r.Xmax, 0.5 * n);
        EXPECT_NEAR(r.Vmin, low, 1e-9);
        EXPECT_NEAR(r.Vmax, high, 1e-9);
    }
}

// No point releases the lists and zeroes the ranges.
TEST(History_3D_Volume, NoPointsNoRanges) {
    Q3D_Test_Opened_File opened;
    ASSERT_TRUE(opened.Open("none", Volume_3D_File(20, {})));
    Volume_3D_Post();
    PST.Volume_History.Xmax = PST.Volume_History.Vmax = PST.Volume_History.Vmin = 4;
    Q3DSRF_Read_Volume_History(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nVolume_Curves, 1);
    EXPECT_EQ(PST.Volume_History.nRow, 0);
    EXPECT_EQ(PST.Volume_History.X.Count() + PST.Volume_History.V.Count() + PST.Volume_History.Step.Count(),
              0);
    EXPECT_DOUBLE_EQ(PST.Volume_History.Xmax + PST.Volume_History.Vmax + PST.Volume_History.Vmin, 0.0);
}
