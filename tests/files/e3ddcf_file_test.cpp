/*
 * Checks the settings files of the 3D die run and the 3D springback run, which share one row
 * layout but differ in row 3. Each test sets values in the global E3D record, writes a file in
 * mode "W" and compares it byte for byte, with Insert_Rows() supplying the tail common to both
 * kinds. The last test puts a non-finite number into the record and follows the refusal through
 * the box, the log and the old file. The fixture clears E3D around each test because the writers
 * read it directly.
 */
#include "files/e3ddcf_file.h"

#include "mesh/analysis_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

class E3DDCF_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        E3D_Clear(E3D);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        E3D_Clear(E3D);
    }
    Scratch_Folder dir_{"e3ddcf_file"};
    std::vector<std::string> log_;
};

// The settings a die dialog leaves for a single-step range of a result in kgf and mm.
void Die_Settings(Analysis_Setting& s) {
    s.Set_Flag = 1;
    // A single step gives the same number twice on row 4, and the negative value stands alone on
    // row 5.
    s.Step_First = s.Step_Last = 40;
    s.Step_Third = -40;
    s.Body_Index = s.Body_Index_Copy = 2;
    s.Elem_Count = 5000;
    s.Young = 21406.72783;
    s.Poisson = 0.3;
    s.Thermal_Expansion = 0.000011;
}

TEST_F(E3DDCF_File_Test, TheDieCaseWritesItsSettingsInTheEighteenRows) {
    Scoped_Hook_Recorder rec;
    Die_Settings(E3D.Die_Run.Setting);
    E3D.Die_Run.Setting.Run_Kind = 7; // row 3 states 1 whatever the record holds
    // The two runs hold different kinds, and neither is 1, so the 1 on row 3 cannot have been
    // copied from either record.
    E3D.Spring_Run.Setting.Run_Kind = -1;
    const std::string path = dir_.Path("die1.e3ddcf");
    Write_Raw(path, "an older file with more rows\r\n\r\n\r\n");
    ASSERT_TRUE(Open_QUELM3D_E3DDCF(path, "W"));
    // Twelve rows are spelled out here. Integers fill 10 columns and reals 20 with seven decimals,
    // so 21406.72783 gains two zeros.
    EXPECT_EQ(Read_Raw(path),
              "         1\r\n"
              "        60         1\r\n"
              "         1\r\n"
              "        40        40\r\n"
              "       -40\r\n"
              "         2         0\r\n"
              "      5000\r\n"
              "         1\r\n"
              "           0.0100000\r\n"
              "      100000.0000000\r\n"
              "       21406.7278300           0.3000000\r\n"
              "           0.0000110           1.0000000           1.0000000           1.0000000\r\n" +
                  Insert_Rows());
    ASSERT_FALSE(rec.Progress_Calls.empty());
    EXPECT_EQ(rec.Progress_Calls.front().Caption, "E3DDCF Writting...");
    EXPECT_EQ(rec.Progress_Calls.back().Code, PROGRESS_CLOSE);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
}

// The springback OK stores 0 for "Consider" and -1 for "Neglect"; row 3 carries it, the die file
// never does.
TEST_F(E3DDCF_File_Test, TheSpringbackFileCarriesTheResidualStressChoiceOnRowThree) {
    struct Case {
        std::int32_t run_kind;
        const char* row_3;
    };
    const Case cases[] = {{0, "         0"}, {-1, "        -1"}};
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // Starts each pass from the reset record, so the zero rows below depend on nothing but the
        // two settings made here.
        E3D_Clear(E3D);
        E3D.Spring_Run.Setting.Run_Kind = c.run_kind;
        E3D.Spring_Run.Setting.Elem_Count = 10000;
        const std::string path = dir_.Path("ring.e3dscf");
        ASSERT_TRUE(Open_QUELM3D_E3DSCF(path, "W")) << c.run_kind;
        const std::string text = Read_Raw(path);
        EXPECT_EQ(text,
                  "         1\r\n"
                  "        60         1\r\n" +
                      std::string(c.row_3) +
                      "\r\n"
                      "         0         0\r\n"
                      "         0\r\n"
                      "         0         0\r\n"
                      "     10000\r\n"
                      "         1\r\n"
                      "           0.0100000\r\n"
                      "      100000.0000000\r\n"
                      "           0.0000000           0.0000000\r\n"
                      "           0.0000000           1.0000000           1.0000000           1.0000000\r\n" +
                      Insert_Rows())
            << c.run_kind;
        EXPECT_EQ(rec.Progress_Calls.front().Caption, "E3DSCF Writting...");
        ASSERT_TRUE(Open_QUELM3D_E3DDCF(dir_.Path("die.e3ddcf"), "W"));
        // Row 1 takes 10 characters plus CR LF and row 2 takes 20 plus CR LF, so row 3 starts at
        // offset 12 + 22 = 34 and is 12 characters long. The die file must show 1 there while the
        // springback record holds 0 or -1.
        EXPECT_EQ(Read_Raw(dir_.Path("die.e3ddcf")).substr(34, 12), "         1\r\n") << c.run_kind;
    }
}

TEST_F(E3DDCF_File_Test, ANonFiniteValueFailsItsRowAndKeepsTheOldFile) {
    Scoped_Hook_Recorder rec;
    // Poisson is the second value of row 11, behind ten rows that can be written normally. The old
    // file must survive although the failure comes in the middle of the output.
    E3D.Spring_Run.Setting.Poisson = std::numeric_limits<double>::quiet_NaN();
    const std::string path = dir_.Path("ring.e3dscf");
    Write_Raw(path, "old\r\n");
    EXPECT_FALSE(Open_QUELM3D_E3DSCF(path, "W"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // The box names the row and also the setting, since the row holds two values. The log gives
    // the row alone, as -11.
    EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("E3DSCF", path, 11) + "\r\rPoisson is not a finite number");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], " Error at Column(Open_QUELM3D_E3DSCF) -11");
    EXPECT_EQ(Read_Raw(path), "old\r\n");
}

} // namespace
