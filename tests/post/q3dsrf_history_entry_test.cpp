// The three history entries read their own family's curves under either file version (a result
// without history blocks leaves the record empty) and leave the other families as they were.
#include "post/q3dsrf_history.h"

#include "mesh/model_record.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_file.h"

#include <gtest/gtest.h>

#include <string>

TEST(Q3DSRF_History_Entries, EachReadsItsOwnFamily) {
    using Entry = void (*)(Q3DSRF_Unit&, std::int32_t, std::int32_t);
    struct Case {
        const char* Name;
        Entry Read;
        std::int16_t Code; // history code in the high half of PST.Variable
        int Family;        // 0 load, 1 torque, 2 volume
    };
    // No step of the file loaded yet, whatever the tests before left: the records are this file's.
    const std::int32_t steps_before = PST.Step.nStep;
    PST.Step.nStep = 0;
    for (const std::int32_t version : {19, 20}) {
        for (const Case& c : {Case{"load", Q3DSRF_Read_Load_History, -116, 0},
                              Case{"energy", Q3DSRF_Read_Energy_History, 120, 1},
                              Case{"volume", Q3DSRF_Read_Volume_History, 121, 2}}) {
            SCOPED_TRACE(std::string(c.Name) + " version " + std::to_string(version));
            Q3DSRF_Unit unit;
            unit.Dir.JVERSION = version;
            PST.Load_History.nRow = PST.Torque_History.nRow = PST.Volume_History.nRow = 4;
            PST.Load_History.File_Time = PST.Torque_History.File_Time = PST.Volume_History.File_Time =
                PST.File_Time;
            PST.nLoad_Curves = PST.nTorque_Curves = PST.nVolume_Curves = 1;
            PST.Variable = Model_Word(40, c.Code);
            c.Read(unit, 1, 1);
            EXPECT_EQ(PST.Load_History.nRow, c.Family == 0 ? 0 : 4);
            EXPECT_EQ(PST.nLoad_Curves, c.Family == 0 ? 0 : 1);
            EXPECT_EQ(PST.Torque_History.nRow, c.Family == 1 ? 0 : 4);
            EXPECT_EQ(PST.nTorque_Curves, c.Family == 1 ? 0 : 1);
            EXPECT_EQ(PST.Volume_History.nRow, c.Family == 2 ? 0 : 4);
            EXPECT_EQ(PST.nVolume_Curves, c.Family == 2 ? 0 : 1);
        }
    }
    PST.Step.nStep = steps_before;
    PST_Reset_Load_History(PST.Load_History);
    PST_Reset_Torque_History(PST.Torque_History);
    PST_Reset_Volume_History(PST.Volume_History);
    PST.Variable = 0;
}
