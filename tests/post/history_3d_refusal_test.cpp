// The load, torque and volume readers of 3-D results on files the layout cannot hold: point counts
// beyond the layout (1000 points from version 20, 500 before), more dies than die columns (16, 8), a
// negative count and blocks past the end of the file empty the record with the malformed-file box.
#include "history_3d_fixture.h"
#include "q3dsrf_opened_file.h"
#include "q3dsrf_writer.h"

#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q3dsrf_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// What a family's record holds after a read: points, curves and its File_Time.
struct History_3D_Refusal_State {
    std::int32_t Rows, Curves;
    PST_File_Time Time;
};

History_3D_Refusal_State History_3D_Refusal_Of(std::int32_t code) {
    if (code == 121) return {PST.Volume_History.nRow, PST.nVolume_Curves, PST.Volume_History.File_Time};
    if (code >= 118) return {PST.Torque_History.nRow, PST.nTorque_Curves, PST.Torque_History.File_Time};
    return {PST.Load_History.nRow, PST.nLoad_Curves, PST.Load_History.File_Time};
}

} // namespace

TEST(History_3D_Refusals, CountsBeyondTheLayoutAndShortFiles) {
    struct Bad_Case {
        std::int32_t Code, Version, Count, Upper;
        std::int64_t Keep_Records; // the file cut after this many records; 0 whole
        const char* Reason;
    };
    // Version 20: the history count at record 34, the history block at records 35 to 1722, the
    // torque block from 1723.
    const Bad_Case cases[] = {
        {116, 20, 1001, 1, 0, "1001"}, {116, 15, 501, 1, 0, "501"},   {116, 20, 3, 17, 0, "17"},
        {116, 15, 3, 9, 0, "9"},       {116, 20, 3, 1, 100, "35"},    {119, 20, 1001, 1, 0, "1001"},
        {119, 17, 501, 1, 0, "501"},   {118, 20, 3, 17, 0, "17"},     {120, 12, 3, 9, 0, "9"},
        {119, 20, 3, 1, 100, "35"},    {118, 20, 3, 1, 1800, "1723"}, {121, 20, 1001, 0, 0, "1001"},
        {121, 18, 501, 0, 0, "501"},   {121, 20, -7, 0, 0, "-7"},     {121, 20, 3, 0, 200, "35"},
    };
    for (const Bad_Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.Code) + ", version " + std::to_string(c.Version) +
                     ", count " + std::to_string(c.Count) + ", upper " + std::to_string(c.Upper));
        Q3D_Test_Load_History h;
        h.Stroke = {1.0, 2.0, 3.0};
        h.Stage = {1, 1, 1};
        h.Volume = {10, 11, 12};
        h.Count = c.Count;
        Q3D_Test_File file = History_3D_Test_File(c.Version, h);
        if (c.Count < -1) file.Grid.Lead_In[0][0] = c.Count; // a count no solver writes
        Q3D_Test_Opened_File opened;
        ASSERT_TRUE(opened.Open("bad", file));
        if (c.Keep_Records > 0) std::filesystem::resize_file(opened.Paths.back(), 256 * c.Keep_Records);
        History_3D_Test_Post(c.Code, c.Upper, 0);
        PST.Load_History.File_Time = PST.Torque_History.File_Time = PST.Volume_History.File_Time = 5;
        PST.Load_History.nRow = PST.Torque_History.nRow = PST.Volume_History.nRow = 2;
        Scoped_Hook_Recorder recorder;
        Q3DSRF_Read_History(opened.Unit, c.Code);
        const History_3D_Refusal_State state = History_3D_Refusal_Of(c.Code);
        EXPECT_EQ(state.Curves, 0);
        EXPECT_EQ(state.Rows, 0);
        EXPECT_EQ(state.Time, 0u);
        History_3D_Expect_Refused(recorder, opened, c.Reason);
    }
}
