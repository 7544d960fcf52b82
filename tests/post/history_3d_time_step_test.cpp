// The time-step readers of 3-D results on files from the test writer, below version 20 and from it:
// the values as absolute times with their increments, the version and unit system taken from the
// file; counts beyond the value block and blocks cut short refused with the malformed-file box.
#include "history_3d_fixture.h"
#include "q3dsrf_opened_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q3dsrf_history.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

Q3D_Test_File History_3D_File(std::int32_t version, const std::vector<double>& values,
                              std::int32_t count = -1) {
    Q3D_Test_File file;
    file.Version = version;
    file.Unit_System = 1;
    file.Grid.Present = true;
    file.Grid.Lead_In = Q3D_Test_Time_Step_Lead_In(version, values, count);
    Q3D_Test_Step step;
    step.Step_Number = 1;
    file.Steps.push_back(step);
    return file;
}

void History_3D_Post(std::int32_t version) {
    PST_Reset(PST);
    PST.Kind = Model_Word(3, 0);
    PST.Variable = Model_Word(0, 123);
    PST.File_Time = 55;
    PST.JVERSION = version;
    PST.Step.nStep = 1;
}

} // namespace

TEST(History_3D_Time_Step, ValuesOfEveryVersionLayout) {
    for (std::int32_t version : {1, 10, 15, 18, 19, 20}) {
        SCOPED_TRACE("version " + std::to_string(version));
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(
            opened.Open("time_step_" + std::to_string(version), History_3D_File(version, {-0.5, 1.0, 1.5})));
        History_3D_Post(version);
        PST.Unit = 0;
        Scoped_Hook_Recorder recorder;
        PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
        const PST_Time_Step_History& record = PST.Time_Step_History;
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(PST.Unit, 1);
        EXPECT_EQ(PST.JVERSION, version);
        ASSERT_EQ(PST.nTime_Step_Curves, 1);
        ASSERT_EQ(record.nRow, 3);
        EXPECT_EQ(record.File_Time, 55u);
        const double x[] = {0.5, 1.0, 1.5};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_DOUBLE_EQ(record.X(k), x[k - 1]);
            EXPECT_DOUBLE_EQ(record.DT(k), 0.5);
        }
    }
}

// The header's point count takes the bound of the load and volume readers of the same header: as many
// points as the block holds strokes read whole; one more, which would read the load table as time
// steps, or a block cut short, is refused.
TEST(History_3D_Time_Step, CountsBeyondTheBlockAndShortBlocksAreRefused) {
    for (const auto& [version, points] : {std::pair{20, 1000}, std::pair{15, 500}}) {
        SCOPED_TRACE("full, version " + std::to_string(version));
        Q3D_Test_Opened_File opened;
        std::vector<double> values(static_cast<std::size_t>(points));
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = 0.001 * static_cast<double>(i + 1);
        ASSERT_TRUE(opened.Open("full", History_3D_File(version, values)));
        History_3D_Post(version);
        Scoped_Hook_Recorder recorder;
        PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
        EXPECT_TRUE(recorder.Boxes.empty()) << (recorder.Boxes.empty() ? "" : recorder.Boxes[0].Text);
        ASSERT_EQ(PST.Time_Step_History.nRow, points);
        EXPECT_DOUBLE_EQ(PST.Time_Step_History.X(points), 0.001 * points);
    }
    struct Bad_Case {
        std::int32_t Version, Count;
        std::int64_t Keep_Records; // the file cut after this many records; 0 whole
        const char* Reason;
    };
    const Bad_Case cases[] = {
        {20, 1001, 0, "1001"},   {15, 501, 0, "501"}, {10, 501, 0, "501"},
        {20, 54001, 0, "54001"}, {20, 3, 100, "35"},  {15, 3, 40, "26"},
    };
    for (const Bad_Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.Version) + ", count " + std::to_string(c.Count));
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("bad", History_3D_File(c.Version, {1.0, 2.0, 3.0}, c.Count)));
        if (c.Keep_Records > 0) std::filesystem::resize_file(opened.Paths.back(), 256 * c.Keep_Records);
        History_3D_Post(c.Version);
        Scoped_Hook_Recorder recorder;
        PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
        EXPECT_EQ(PST.nTime_Step_Curves, 0);
        EXPECT_EQ(PST.Time_Step_History.nRow, 0);
        EXPECT_EQ(PST.Time_Step_History.File_Time, 0u);
        History_3D_Expect_Refused(recorder, opened, c.Reason);
    }
}

// An empty directory, or a result without steps whose file time is the record's, leaves no curve
// and shows nothing.
TEST(History_3D_Time_Step, NoEntriesOrNoStepsLeaveNoCurve) {
    Q3D_Test_Opened_File opened;
    Q3D_Test_File file = History_3D_File(20, {1.0});
    file.Entry_Count_Override = 0;
    ASSERT_TRUE(opened.Open("empty", file));
    History_3D_Post(20);
    Scoped_Hook_Recorder recorder;
    PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nTime_Step_Curves, 0);
    ASSERT_TRUE(opened.Open("one", History_3D_File(20, {1.0})));
    PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nTime_Step_Curves, 1);
    PST.Step.nStep = 0;
    PST_Read_Time_Step_History_3D(opened.Unit, 1, 1);
    EXPECT_EQ(PST.nTime_Step_Curves, 0);
    EXPECT_EQ(PST.Time_Step_History.nRow, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
}
