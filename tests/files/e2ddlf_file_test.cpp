/*
 * Checks the list files that name the files of a die run or a springback run, one name per line.
 * Each test fills the global E2D record and the file name table, opens a list in mode "W", and
 * compares the bytes on disk, or the message box and the surviving old file when a line is
 * refused. The calls under test take only a path and a mode, so the fixture resets both globals
 * before and after each test to keep names from leaking between them.
 */
#include "files/e2ddlf_file.h"

#include "mesh/analysis_records.h"
#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int RESULT_SLOT = 6;

class E2DDLF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E2D_Clear(E2D);
        File_Names_Reset(0);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E2D_Clear(E2D);
        File_Names_Reset(0);
    }
    static void Set_Result(const std::string& name) {
        File_Names.Table[FILE_NAME_TABLE_PROJECT][RESULT_SLOT].Name.Set(name);
    }
    Scratch_Folder dir_{"e2ddlf_file"};
    std::vector<std::string> log_;
};

TEST_F(E2DDLF_File_Test, EachListNamesTheFilesOfItsOwnCase) {
    struct Case {
        bool die;
        std::string die_name, spring_name, result, expected;
    };
    const Case cases[] = {
        {true, "die1", "ring", "/home/u/jobs/ring.q2dsrf",
         "1\r\nd\r\ndie1.e2ddcf\r\ndie1.e2ddif\r\nring.q2dsrf\r\ndie1.e2ddrf\r\ndie1.e2ddpf\r\n3\r\n"},
        {false, "die1", "ring", "C:\\jobs\\ring.q2dsrf",
         "1\r\nd\r\nring.e2dscf\r\nring.e2dsif\r\nring.q2dsrf\r\nring.e2dsrf\r\nring.e2dspf\r\n3\r\n"},
        {false, "", "a b", "ring.q2dsrf", // a name with blanks goes unquoted; a bare result stays whole
         "1\r\nd\r\na b.e2dscf\r\na b.e2dsif\r\nring.q2dsrf\r\na b.e2dsrf\r\na b.e2dspf\r\n3\r\n"},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // Both runs get a name in each pass, so a list that took its names from the wrong run
        // would not match.
        E2D.Die_Run.File_Name.Set(c.die_name);
        E2D.Spring_Run.File_Name.Set(c.spring_name);
        Set_Result(c.result);
        // Starts away from 1, so the 1 expected below must have been set by the call.
        File_Names.File_Kind = 4;
        const std::string path = dir_.Path(c.die ? "case.e2ddlf" : "case.e2dslf");
        // The old text has more lines than the new list, so a write that failed to replace the
        // whole file would leave a visible tail.
        Write_Raw(path, "an older list\r\nwith more\r\nlines\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
        ASSERT_TRUE(c.die ? Open_QUELM2D_E2DDLF(path, "W") : Open_QUELM2D_E2DSLF(path, "W")) << c.expected;
        EXPECT_EQ(Read_Raw(path), c.expected);
        EXPECT_EQ(File_Names.File_Kind, 1);
        EXPECT_TRUE(rec.Boxes.empty());
        for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE) << "no progress caption";
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(E2DDLF_File_Test, ALineBeyondTheSolversBufferIsRefusedNeverCut) {
    struct Case {
        const char* what;
        std::string name, result;
        int row;
        bool too_long;
    };
    const Case cases[] = {
        {"name and extension of 261 characters", std::string(254, 'k'), "ring.q2dsrf", 3, true},
        {"a result name of 261 characters", "die1", std::string(261, 'r'), 5, true},
        {"a name holding a line break", "die\n1", "ring.q2dsrf", 3, false},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        E2D.Die_Run.File_Name.Set(c.name);
        Set_Result(c.result);
        const std::string path = dir_.Path("case.e2ddlf");
        Write_Raw(path, "old\r\n");
        EXPECT_FALSE(Open_QUELM2D_E2DDLF(path, "W")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        const std::string detail = c.too_long ? "\r\rThe line is longer than 260 characters" : "";
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("E2DDLF", path, c.row) + detail) << c.what;
        EXPECT_EQ(Read_Raw(path), "old\r\n") << c.what;
    }
}

} // namespace
