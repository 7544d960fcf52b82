/*
 * Checks byte for byte what Open_QUELM2D_E2DDCF writes from the global E2D record in mode W, and
 * that modes R and Q leave both file and record as they were. The open call does the writing
 * itself, so a test sets E2D.Die_Run.Setting first, calls, then compares the raw file. The fixture
 * clears E2D around each test because the record outlives the fixture object.
 */
#include "files/e2ddcf_file.h"

#include "mesh/analysis_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class E2DDCF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E2D_Clear(E2D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture points at log_, a member of this fixture, so it has to be detached before
        // the fixture is destroyed.
        Log_Capture(nullptr);
        E2D_Clear(E2D);
    }
    Scratch_Folder dir_{"e2ddcf_file"};
    std::vector<std::string> log_;
};

TEST_F(E2DDCF_File_Test, AResetRecordGivesTheEighteenRows) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("die.e2ddcf");
    ASSERT_TRUE(Open_QUELM2D_E2DDCF(path, "W"));
    const std::string expected =
        "         1\r\n"
        "        60         1\r\n"
        "         2\r\n"
        "         0         0\r\n"
        "         0\r\n"
        "         0         0\r\n"
        "         0\r\n"
        "         1\r\n"
        "           0.0100000\r\n"
        "     1000000.0000000\r\n"
        "           0.0000000           0.0000000\r\n"
        "           0.0000000           1.0000000           1.0000000           1.0000000\r\n" +
        Insert_Rows();
    EXPECT_EQ(Read_Raw(path), expected);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

TEST_F(E2DDCF_File_Test, TheAnalysisSettingsGoToTheirRowsAndWideValuesStayApart) {
    Scoped_Hook_Recorder rec;
    Analysis_Setting& s = E2D.Die_Run.Setting;
    s.Set_Flag = 2;
    s.Step_First = 12;
    s.Step_Last = 40;
    s.Step_Third = 12;
    s.Body_Index = 3;
    // Eleven characters in a ten-wide column: the number is written whole and its row grows by
    // one.
    s.Elem_Count = -1234567890; // wider than its field
    s.Touch_Limit = 0.005;
    // With seven decimals this needs 24 characters against a column of 20, so the row shows 1e+15
    // behind a single blank, which keeps it apart from a value before it.
    s.Young = 1.0e15; // whole part too long for the field
    s.Poisson = -0.3;
    s.Thermal_Expansion = 0.000011;
    const std::string path = dir_.Path("die.e2ddcf");
    Write_Raw(path, "replaced\r\n");
    ASSERT_TRUE(Open_QUELM2D_E2DDCF(path, "W"));
    const std::string text = Read_Raw(path);
    const std::string expected_head =
        "         1\r\n"
        "        60         2\r\n"
        "         2\r\n"
        "        12        40\r\n"
        "        12\r\n"
        "         3         0\r\n"
        "-1234567890\r\n"
        "         1\r\n"
        "           0.0050000\r\n"
        "     1000000.0000000\r\n"
        " 1e+15          -0.3000000\r\n"
        "           0.0000110           1.0000000           1.0000000           1.0000000\r\n";
    EXPECT_EQ(text, expected_head + Insert_Rows());
}

TEST_F(E2DDCF_File_Test, ReadingReadsNothingAndAFailedWriteKeepsTheOldFile) {
    const std::string path = dir_.Path("die.e2ddcf");
    Write_Raw(path, "kept\r\n");
    {
        Scoped_Hook_Recorder rec;
        E2D.Die_Run.Setting.Step_First = 7;
        EXPECT_TRUE(Open_QUELM2D_E2DDCF(path, "R"));
        // An unknown mode returns false without a message box, unlike the missing file below.
        EXPECT_FALSE(Open_QUELM2D_E2DDCF(path, "Q"));
        EXPECT_EQ(Read_Raw(path), "kept\r\n");
        EXPECT_EQ(E2D.Die_Run.Setting.Step_First, 7);
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_FALSE(Open_QUELM2D_E2DDCF(dir_.Path("missing.e2ddcf"), "R"));
        EXPECT_EQ(rec.Boxes.size(), 1u) << "a missing file fails the open";
    }
    // A new recorder starts with no boxes, so the count below covers the failed write alone.
    Scoped_Hook_Recorder rec;
    {
        // The failure is forced at the rename step, where the old content must still be in place.
        Failing_Replace fail(Replace_Step::Rename);
        EXPECT_FALSE(Open_QUELM2D_E2DDCF(path, "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(Read_Raw(path), "kept\r\n");
}

} // namespace
