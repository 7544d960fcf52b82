// The read-back of the shown 2-D result after its reader state read another step: the shown step's
// tables again, nothing of a shown file that no longer reads, the post data emptied for a file gone.
#include "../q2dsrf_test_file.h"

#include "post/q2dsrf_restore.h"

#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string Q2d_Restore_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q2dsrf_restore_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A shown 2-D result of three steps (10, 20, 30 with 3, 4, 5 nodes) at its second step, one
// workpiece body, iso and section records counted; the reader state then loaded with step 30.
std::string Q2d_Restore_Shown(const std::string& name, const std::map<int, std::int32_t>& directory = {}) {
    Q2D_Test_File file;
    for (int s = 1; s <= 3; ++s) {
        Q2D_Test_Step st;
        st.Number = 10 * s;
        for (int k = 0; k < s + 2; ++k) st.XY.insert(st.XY.end(), {double(k), double(s)});
        file.Steps.push_back(st);
    }
    const std::string path = Q2d_Restore_Path(name);
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    PST.Kind = Model_Word(2, 1);
    PST.File.Set(path);
    PST.Step.nStep = 3;
    PST.Step.Current = 2;
    Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
    ISO.nWPCS = CUT.nWPCS = 1;
    Q2DSRF_Unit& unit = Q2DSRF_Reader();
    int error = 0;
    EXPECT_EQ(Q2DSRF_Open(path, unit, error), 1);
    std::int32_t answer = 0;
    Q2DSRF_Read_Step_Directory(unit, 30, answer);
    EXPECT_EQ(answer, 1);
    Q2DSRF_Close(unit);
    if (!directory.empty()) { // the shown file written again, lying
        file.Directory_Words = directory;
        EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    }
    return path;
}

void Q2d_Restore_Clear(const std::string& path) {
    Model_Array_Free(PST.WPCS, PST.nWPCS);
    PST.Kind = 0;
    PST.File.Clear();
    PST.Step.nStep = PST.Step.Current = 0;
    ISO.nWPCS = CUT.nWPCS = 0;
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    std::filesystem::remove(path);
}

} // namespace

// The shown step's tables come back; a 3-D result is left to its own reader.
TEST(Q2DSRF_Restore_Shown_Result, ReadsTheShownStepAgain) {
    const std::string path = Q2d_Restore_Shown("again");
    Scoped_Hook_Recorder recorder;
    const Q2DSRF_Unit& unit = Q2DSRF_Reader();
    PST.Kind = Model_Word(3, 0);
    Q2DSRF_Restore_Shown_Result();
    EXPECT_EQ(unit.Head.Step, 30);
    PST.Kind = Model_Word(2, 1);
    Q2DSRF_Restore_Shown_Result();
    EXPECT_EQ(unit.Head.Step, 20);
    EXPECT_EQ(unit.Head.NUMNP, 4);
    EXPECT_EQ(PST.nWPCS, 1);
    EXPECT_EQ(PST.Step.nStep, 3);
    EXPECT_TRUE(recorder.Boxes.empty());
    Q2d_Restore_Clear(path);
}

// A shown step whose record table no longer lies in the file shows nothing of another step (the
// counts 0, the tables cleared); a shown file gone empties the post data.
TEST(Q2DSRF_Restore_Shown_Result, NothingOfAnotherStepOrFile) {
    std::string path = Q2d_Restore_Shown("lying", {{500 + 3, 1 << 28}}); // entry 3's record table
    Q2DSRF_Restore_Shown_Result();
    EXPECT_EQ(Q2DSRF_Reader().Head.Step, 0);
    EXPECT_EQ(PST.nWPCS, 0);
    EXPECT_EQ(PST.Step.nStep, 0);
    EXPECT_EQ(ISO.nWPCS, 0);
    EXPECT_EQ(CUT.nWPCS, 0);
    Q2d_Restore_Clear(path);

    path = Q2d_Restore_Shown("gone");
    std::filesystem::remove(path);
    Q2DSRF_Restore_Shown_Result();
    EXPECT_EQ(Q2DSRF_Reader().Head.Step, 0);
    EXPECT_EQ(Q2DSRF_Reader().Steps.nEntry, 0);
    EXPECT_EQ(PST.nWPCS, 0);
    EXPECT_FALSE(PST.WPCS.Allocated());
    EXPECT_EQ(PST.Step.nStep, 0);
    Q2d_Restore_Clear(path);
}
