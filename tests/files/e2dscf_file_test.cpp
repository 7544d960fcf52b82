/*
 * Checks the springback settings file, whose twenty rows hold right-aligned numbers, some followed
 * by a caption. Some tests go through Open_QUELM2D_E2DSCF and compare the file on disk; others
 * call Write_QUELM2D_E2DSCF on a string stream and look at single rows. Both take their values
 * from the global E2D record, which the fixture clears around each test, so a test sets just the
 * settings it cares about and the rest keep their reset values.
 */
#include "files/e2dscf_file.h"

#include "mesh/analysis_records.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class E2DSCF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E2D_Clear(E2D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E2D_Clear(E2D);
    }
    // Splits at CR LF and drops the separators. The position must end exactly at the end of the
    // text: for "a\r\nb" it stops at 3 while the size is 4, so an unterminated last row is
    // reported and left out of the result.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t p = 0, e;
        while ((e = text.find("\r\n", p)) != std::string::npos) {
            lines.push_back(text.substr(p, e - p));
            p = e + 2;
        }
        EXPECT_EQ(p, text.size()) << "every row ends with CR LF";
        return lines;
    }
    Scratch_Folder dir_{"e2dscf_file"};
    std::vector<std::string> log_;
};

// Integers take 10 columns, reals take 20 with seven decimals. Rows are built by joining these
// without separators, because the padding alone keeps neighbours apart.
const std::string I0 = "         0";
const std::string R0 = "           0.0000000";
const std::string R1 = "           1.0000000";
const std::string E2DSCF_FILE_GAP(10, ' ');

TEST_F(E2DSCF_File_Test, TheResetRecordWritesTheTwentyRows) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("spring.e2dscf");
    ASSERT_TRUE(Open_QUELM2D_E2DSCF(path, "W"));
    const std::string expected = "         1\r\n"
                                 "        60         1\r\n" +
                                 I0 + "\r\n" + I0 + I0 + "\r\n" + I0 + "\r\n" + I0 + I0 + "\r\n" + I0 +
                                 "\r\n"
                                 "         1\r\n"
                                 "           0.0100000\r\n"
                                 "      100000.0000000\r\n" +
                                 R0 + R0 + "\r\n" + R0 + R1 + R1 + R1 + "\r\n" + I0 + R0 + R0 + R0 +
                                 E2DSCF_FILE_GAP + "External diameter of the die insert\r\n" + I0 +
                                 E2DSCF_FILE_GAP + "The number of preloads\r\n" + I0 + E2DSCF_FILE_GAP +
                                 "The number of rings\r\n" + I0 + E2DSCF_FILE_GAP + "default\r\n" + I0 +
                                 E2DSCF_FILE_GAP + "default\r\n" + "        30" + E2DSCF_FILE_GAP +
                                 "The number of iterations\r\n" + I0 + "\r\n" + I0 + "\r\n";
    EXPECT_EQ(Read_Raw(path), expected);
    EXPECT_TRUE(rec.Boxes.empty());
    // Accepts a run with no progress calls at all. If there are some, the first must be a close,
    // which rules out a caption being opened beforehand.
    EXPECT_TRUE(rec.Progress_Calls.empty() || rec.Progress_Calls.front().Code == PROGRESS_CLOSE)
        << "the file shows no progress of its own";
}

TEST_F(E2DSCF_File_Test, ARunPreparedFromTheProjectTreeCarriesItsSettings) {
    Analysis_Setting& s = E2D.Spring_Run.Setting;
    s.Set_Flag = 2; // result in N and mm
    s.Step_First = 12;
    s.Step_Last = 40;
    s.Step_Third = 12;
    s.Elem_Count = 10000;
    s.Young = 210000.0;
    s.Poisson = 0.3;
    s.Thermal_Expansion = 1.1e-5;
    s.Material_Factor_2 = -2.5;
    std::ostringstream unit;
    std::int32_t row = 0;
    // The writer advances the row counter itself, so starting from 0 it ends at the number of rows
    // written. The vector below counts from 0: l[10] is row 11.
    Write_QUELM2D_E2DSCF(unit, row);
    EXPECT_EQ(row, 20);
    const std::vector<std::string> l = Lines(unit.str());
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[1], "        60         2");
    EXPECT_EQ(l[2], I0) << "springback analysis code";
    EXPECT_EQ(l[3], "        12        40");
    EXPECT_EQ(l[4], "        12");
    EXPECT_EQ(l[5], I0 + I0);
    EXPECT_EQ(l[6], "     10000");
    EXPECT_EQ(l[8], "           0.0100000");
    EXPECT_EQ(l[10], "      210000.0000000           0.3000000");
    // Seven decimals turn 1.1e-5 into 0.0000110. The factor set above lands in the third field,
    // while the two fields around it still show the reset value 1.
    EXPECT_EQ(l[11], "           0.0000110           1.0000000          -2.5000000           1.0000000");
}

TEST_F(E2DSCF_File_Test, AValueTooWideForItsFieldStaysApartFromItsNeighbour) {
    Analysis_Setting& s = E2D.Spring_Run.Setting;
    // Twelve digits, the point and seven decimals make 20 characters. In the same format -1.0e20
    // would need 30, so the shortest form is expected instead, with a blank kept in front of it.
    s.Young = 123456789012.5;  // exactly fills the 20 columns
    s.Poisson = -1.0e20;       // needs more than 20
    s.Step_First = 1234567890; // fills the 10 columns
    s.Step_Last = -1234567890; // needs 11
    std::ostringstream unit;
    std::int32_t row = 0;
    Write_QUELM2D_E2DSCF(unit, row);
    const std::vector<std::string> l = Lines(unit.str());
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[3], "1234567890 -1234567890");
    EXPECT_EQ(l[10], " 123456789012.5000000 " + Format_Shortest(-1.0e20));
    // A reader that separates numbers by blanks must get both values back exactly. That works
    // because 123456789012.5 has an exact binary form and the second value is written in a form
    // that converts back to the same double.
    std::istringstream back(l[10]);
    double young = 0, poisson = 0;
    back >> young >> poisson;
    EXPECT_EQ(young, s.Young);
    EXPECT_EQ(poisson, s.Poisson);
}

TEST_F(E2DSCF_File_Test, ReadingReadsNothingAndAFailedWriteKeepsTheOldFile) {
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("s.e2dscf");
    Write_Raw(path, "anything\n");
    // A value differing from the reset one, to show that opening in mode "R" leaves the record
    // alone. Mode "R" succeeds if the file can be opened, and the mode letter is case-sensitive:
    // "r" is refused.
    E2D.Spring_Run.Setting.Touch_Limit = 0.5;
    EXPECT_TRUE(Open_QUELM2D_E2DSCF(path, "R"));
    EXPECT_FALSE(Open_QUELM2D_E2DSCF(path, "r"));
    EXPECT_EQ(E2D.Spring_Run.Setting.Touch_Limit, 0.5);
    EXPECT_EQ(Read_Raw(path), "anything\n");
    EXPECT_FALSE(Open_QUELM2D_E2DSCF(dir_.Path("missing.e2dscf"), "R"));
    // One box in total also means that the refused mode "r" raised none.
    EXPECT_EQ(rec.Boxes.size(), 1u) << "the failed open is explained";
    // Makes the replacement fail at its close step, after the rows have been produced. The call
    // must then return false, add a second box and leave the earlier content in place.
    Failing_Replace fail(Replace_Step::Close);
    EXPECT_FALSE(Open_QUELM2D_E2DSCF(path, "W"));
    EXPECT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(Read_Raw(path), "anything\n");
}

} // namespace
