/*
 * Tests the reading and writing of a heat library file through one function,
 * Open_Library_HeatWPCS, whose second argument picks the direction: "W" writes the global record
 * LIB.HeatWPCS to the path and "R" reads the file back into it. The tests fill that record, call
 * the function, then compare the raw bytes, the record, the recorded message boxes and the
 * captured log. Because the record is global, the fixture clears it before and after a test.
 * Refused reads and writes are checked for what they leave alone: the record after a bad read, the
 * old file after a failed write.
 */
#include "files/heat_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

class Heat_Library_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        HeatWPCS_Clear(LIB.HeatWPCS);
        Log_Capture(&log_);
    }
    // The capture holds a pointer to log_, a member of the fixture, so it is taken back here,
    // before the fixture is destroyed and the pointer would dangle.
    void TearDown() override {
        Log_Capture(nullptr);
        HeatWPCS_Clear(LIB.HeatWPCS);
    }
    // The values reach the edges of the format: a negative real, a zero, a three-digit exponent,
    // and steps at both bounds, -1 and HEATWPCS_STEPS_MAX (written as 3000). The reals have few
    // enough digits to survive the eight significant digits of the file, which the exact
    // comparison in Expect_Same depends on.
    static HeatWPCS Sample() {
        HeatWPCS h;
        HeatWPCS_Clear(h);
        h.HeatWPCSModel = 1;
        h.Unit = 2;
        h.Ambient[0] = 20.0;
        h.Convection[0] = 2.0e-5;
        h.Radiation[0] = -5.67e-14;
        h.Ambient[1] = 25.5;
        h.Convection[1] = 0.0;
        h.Radiation[1] = 1.0e-100; // beyond two exponent digits
        h.PhaseTime[0] = 1.5;
        h.PhaseTime[1] = 0.0;
        h.PhaseTime[2] = 12.0;
        h.PhaseTime[3] = 3.25;
        h.PhaseOn[0] = 1;
        h.PhaseOn[1] = -1;
        h.PhaseOn[2] = HEATWPCS_STEPS_MAX;
        h.PhaseOn[3] = 0;
        h.PhaseDivision[0] = 10;
        h.PhaseDivision[1] = 20;
        h.PhaseDivision[2] = 55;
        h.PhaseDivision[3] = 0;
        return h;
    }
    // Doubles are compared exactly, not within a tolerance. Name is not compared, since the file
    // does not hold it; a field added to the record needs a line here or the round trip will not
    // cover it.
    static void Expect_Same(const HeatWPCS& a, const HeatWPCS& b) {
        EXPECT_EQ(a.HeatWPCSModel, b.HeatWPCSModel);
        EXPECT_EQ(a.Unit, b.Unit);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(a.Ambient[k], b.Ambient[k]) << k;
            EXPECT_EQ(a.Convection[k], b.Convection[k]) << k;
            EXPECT_EQ(a.Radiation[k], b.Radiation[k]) << k;
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(a.PhaseTime[k], b.PhaseTime[k]) << k;
            EXPECT_EQ(a.PhaseOn[k], b.PhaseOn[k]) << k;
            EXPECT_EQ(a.PhaseDivision[k], b.PhaseDivision[k]) << k;
        }
    }
    Scratch_Folder dir_{"heat_library_file"};
    std::vector<std::string> log_;
};

TEST_F(Heat_Library_File_Test, WrittenFileReadsBackEveryFieldUnitIncluded) {
    Scoped_Hook_Recorder rec;
    const HeatWPCS h = Sample();
    LIB.HeatWPCS = h;
    LIB.HeatWPCS.Name.Set("Hot forging");
    const std::string path = dir_.Path("Hot.q3dlib");
    ASSERT_TRUE(Open_Library_HeatWPCS(path, "W"));
    EXPECT_EQ(LIB.HeatWPCS.Name.View(), "Hot forging") << "writing leaves the record";

    const std::string stars(80, '*');
    // The layout is fixed to the byte, CRLF line ends included. *Version is padded to 60 columns
    // (8 + 52). A real fills 15 columns after 4 blanks, so a minus sign takes one of the leading
    // blanks and the digits stay aligned. Steps and divisions fill 5 columns each after 2 blanks.
    const std::string expected =
        stars + "\r\n*HeatWPCSLibrary\r\n" + stars + "\r\n\r\n*Version" + std::string(52, ' ') +
        "\r\n      1\r\n"
        "*Unit\r\n      2\r\n"
        "*HeatWPCSModel\r\n      1\r\n"
        "*Ambient1\r\n      2.0000000E+01\r\n"
        "*Convection1\r\n      2.0000000E-05\r\n"
        "*Radiation1\r\n     -5.6700000E-14\r\n"
        "*Ambient2\r\n      2.5500000E+01\r\n"
        "*Convection2\r\n      0.0000000E+00\r\n"
        "*Radiation2\r\n     1.0000000E-100\r\n" // the field widens
        "*Time\r\n      1.5000000E+00  0.0000000E+00  1.2000000E+01  3.2500000E+00\r\n"
        "*Step\r\n      1   -1 3000    0\r\n"
        "*Division\r\n     10   20   55    0\r\n";
    EXPECT_EQ(Read_Raw(path), expected);

    HeatWPCS_Clear(LIB.HeatWPCS);
    // A value found nowhere in the file, so the comparison passes only if the read really replaces
    // the record.
    LIB.HeatWPCS.Ambient[0] = 999.0;
    ASSERT_TRUE(Open_Library_HeatWPCS(path, "R"));
    Expect_Same(LIB.HeatWPCS, h);
    EXPECT_EQ(LIB.HeatWPCS.Name.C[0], '\0') << "the file carries no name";
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_TRUE(log_.empty());
    // Progress calls are optional here, but one that opens or advances a strip would fail: a
    // single library file may only close it.
    for (const auto& p : rec.Progress_Calls) EXPECT_EQ(p.Code, PROGRESS_CLOSE);

    // A record without a unit system the reader takes is written without one and reads back so.
    for (const int unit : {0, 3, 200}) {
        SCOPED_TRACE(unit);
        LIB.HeatWPCS = h;
        LIB.HeatWPCS.Unit = static_cast<std::uint8_t>(unit);
        ASSERT_TRUE(Open_Library_HeatWPCS(path, "W"));
        EXPECT_EQ(Read_Raw(path).find("*Unit"), std::string::npos);
        // Set to a valid unit that differs from the expected result: the 0 found after the read
        // must come from the read itself, as the file has no *Unit section.
        LIB.HeatWPCS.Unit = 1;
        ASSERT_TRUE(Open_Library_HeatWPCS(path, "R"));
        HeatWPCS back = h;
        back.Unit = 0;
        Expect_Same(LIB.HeatWPCS, back);
    }
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Heat_Library_File_Test, ReadingRulesOfTheKeywordFile) {
    // The section a whole file ends with, as the record is cleared: every case may leave it out.
    const std::string head = "***\r\n*HeatWPCSLibrary   \r\n*Division\n0 0 0 0\n";
    struct Case {
        const char* what;
        std::string body;
        bool recognised;
        void (*check)(const HeatWPCS&);
    };
    // Values may be parted by blanks or commas and run on over lines: in the *Time case 1.0, 2.0
    // and 3.0 come from the first line, the empty line is passed over, 4.0 fills the fourth place
    // and 5.0 is left unused. In the 50-column case "*Ambient1" has 9 characters, and 41 blanks
    // put the x in column 51, where it no longer spoils the keyword.
    const Case cases[] = {
        {"unit 2 and a newer version", "*Version\n 99\n*Unit\n2\n", true,
         [](const HeatWPCS& h) { EXPECT_EQ(h.Unit, 2); }},
        {"model 0 written as 1 reads as 1", "*HeatWPCSModel\n1\n", true,
         [](const HeatWPCS& h) { EXPECT_EQ(h.HeatWPCSModel, 1); }},
        {"values over two lines", "*Time\n 1.0, 2.0 3.0\n\n 4.0 5.0\n*Ambient1\n7 rest ignored\n", true,
         [](const HeatWPCS& h) {
             EXPECT_EQ(h.PhaseTime[3], 4.0);
             EXPECT_EQ(h.Ambient[0], 7.0);
         }},
        {"leading blank is no keyword and its value line is skipped", " *Ambient1\n20.0\n*Ambient2\n30.0\n",
         true,
         [](const HeatWPCS& h) {
             EXPECT_EQ(h.Ambient[0], 0.0);
             EXPECT_EQ(h.Ambient[1], 30.0);
         }},
        {"last occurrence wins, Fortran exponent", "*Ambient1\n1.0\n*Ambient1\n2.5D+01\n", true,
         [](const HeatWPCS& h) { EXPECT_EQ(h.Ambient[0], 25.0); }},
        {"steps and divisions at their bounds", "*Step\n-1 0 3000 1\n*Division\n0 3000 1 2\n", true,
         [](const HeatWPCS& h) {
             EXPECT_EQ(h.PhaseOn[0], -1);
             EXPECT_EQ(h.PhaseOn[2], 3000);
             EXPECT_EQ(h.PhaseDivision[1], 3000);
         }},
        {"keyword case matters", "*ambient1\n5.0\n", true,
         [](const HeatWPCS& h) { EXPECT_EQ(h.Ambient[0], 0.0); }},
        {"only the first 50 columns count", "*Ambient1" + std::string(41, ' ') + "x\n8.0\n", true,
         [](const HeatWPCS& h) { EXPECT_EQ(h.Ambient[0], 8.0); }},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        const std::string path = dir_.Path("case.q3dlib");
        Write_Raw(path, head + c.body);
        LIB.HeatWPCS.Ambient[0] = 555.0; // cleared by the read
        EXPECT_EQ(Open_Library_HeatWPCS(path, "R"), c.recognised) << c.what;
        c.check(LIB.HeatWPCS);
        EXPECT_TRUE(rec.Boxes.empty()) << c.what;
    }
}

TEST_F(Heat_Library_File_Test, BadValuesAreRefusedWithTheirRow) {
    // Four lines, so the first keyword of a body stands in row 5 and its values in row 6; the rows
    // expected below count from the top of the file.
    const std::string head = "***\n*HeatWPCSLibrary\n***\n\n";
    struct Case {
        const char* what;
        std::string body;
        int row;
        std::string detail; // what the box adds
    };
    // Integers outside their range get a detail line with the keyword, the place of the value
    // counted from 1, the range and the text found. Text that is no number of the wanted type gets
    // the general box alone. When the file ends too soon, the row is where values ran out: row 8
    // holds the three steps in one case, and is the row after the final keyword in the other.
    const Case cases[] = {
        {"letter for a real", "*Ambient1\nabc\n", 6, ""},
        {"real for an integer", "*Version\n1\n*Step\n1 2.5 3 4\n", 8, ""},
        {"unit out of range", "*Unit\n300\n", 6,
         "*Unit, value 1: expected an integer from 0 to 2, found \"300\""},
        {"negative model", "*HeatWPCSModel\n-1\n", 6,
         "*HeatWPCSModel, value 1: expected an integer from 0 to 127, found \"-1\""},
        {"steps beyond a phase", "*Step\n1 2 3 3001\n", 6,
         "*Step, value 4: expected an integer from -1 to 3000, found \"3001\""},
        {"step below off", "*Step\n-2 2 3 4\n", 6,
         "*Step, value 1: expected an integer from -1 to 3000, found \"-2\""},
        {"negative division", "*Division\n1 -5 3 4\n", 6,
         "*Division, value 2: expected an integer from 0 to 3000, found \"-5\""},
        {"not a number", "*Time\n1 2 nan 4\n", 6, ""},
        {"bad value on the last line", "*Convection2\nx", 6, ""},
        // A section cut short by the end of the file.
        {"four values, three there", "*Step\n1 2 3 4\n*Step\n5 6 7\n", 8, ""},
        {"a keyword without its value", "*Ambient1\n20\n*Radiation2\n", 8, ""},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        // The log is shared by the whole test, so it is emptied for each case to let the count of
        // one below hold.
        log_.clear();
        LIB.HeatWPCS = Sample();
        const std::string path = dir_.Path("bad.q3dlib");
        Write_Raw(path, head + c.body);
        EXPECT_FALSE(Open_Library_HeatWPCS(path, "R")) << c.what;
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.what;
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("HeatWPCS", path, c.row, " Library is illegal") +
                                         (c.detail.empty() ? "" : "\r\r" + c.detail))
            << c.what;
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_EQ(log_[0], " Error at Column(Open_Library_HeatWPCS) -" + std::to_string(c.row));
        // The record is kept as it was before the read.
        EXPECT_EQ(LIB.HeatWPCS.HeatWPCSModel, 1) << c.what;
        EXPECT_EQ(LIB.HeatWPCS.Unit, 2) << c.what;
        EXPECT_EQ(LIB.HeatWPCS.Ambient[0], 20.0) << c.what;
        EXPECT_EQ(LIB.HeatWPCS.PhaseTime[3], 3.25) << c.what;
    }
}

TEST_F(Heat_Library_File_Test, AFailedWriteKeepsTheOldFileAndOtherModesDoNothing) {
    const std::string path = dir_.Path("keep.q3dlib");
    // A marker text that no write would produce: finding it again proves that the file was not
    // touched.
    Write_Raw(path, "old\r\n");
    // Steps or divisions that no reader takes make no file: refused at their line, naming the value.
    for (const auto& [steps, divisions, row, detail] :
         {std::tuple{5000, 1, 22, "*Step, value 2: expected an integer from -1 to 3000, found \"5000\""},
          std::tuple{1, -3, 24, "*Division, value 2: expected an integer from 0 to 3000, found \"-3\""}}) {
        Scoped_Hook_Recorder rec;
        LIB.HeatWPCS = Sample();
        // Index 1 is "value 2" in the message. Each case puts one of the two fields out of range
        // and keeps the other valid, so the box can be tied to one section.
        LIB.HeatWPCS.PhaseOn[1] = steps;
        LIB.HeatWPCS.PhaseDivision[1] = divisions;
        EXPECT_FALSE(Open_Library_HeatWPCS(path, "W"));
        ASSERT_EQ(rec.Boxes.size(), 1u);
        // Unlike a read, the row of a refused write leaves out the four header lines: with
        // *Version as row 1, the values of *Step fall in row 22 and those of *Division in row 24.
        // The general text also lacks the " Library is illegal" ending.
        EXPECT_EQ(rec.Boxes[0].Text, Illegal_Box("HeatWPCS", path, row) + "\r\r" + detail);
        EXPECT_EQ(Read_Raw(path), "old\r\n");
    }
    LIB.HeatWPCS = Sample();
    {
        Scoped_Hook_Recorder rec;
        // The mode is matched by case, so "r" is not a read. An unknown mode returns false without
        // a box, and neither the file nor the record changes.
        EXPECT_FALSE(Open_Library_HeatWPCS(path, "r"));
        EXPECT_FALSE(Open_Library_HeatWPCS(path, "A"));
        EXPECT_EQ(Read_Raw(path), "old\r\n");
        EXPECT_EQ(LIB.HeatWPCS.Unit, 2);
        EXPECT_TRUE(rec.Boxes.empty());
        EXPECT_FALSE(Open_Library_HeatWPCS(dir_.Path("missing.q3dlib"), "R"));
        EXPECT_EQ(rec.Boxes.size(), 1u) << "a failed open is explained";
        EXPECT_EQ(LIB.HeatWPCS.Unit, 2) << "and the record is kept as it was";
    }
    Scoped_Hook_Recorder rec;
    LIB.HeatWPCS = Sample();
    {
        // The record is valid this time, so the write gets past the range checks and fails at the
        // close step instead. The block ends the forced failure before the results are checked.
        Failing_Replace fail(Replace_Step::Close);
        EXPECT_FALSE(Open_Library_HeatWPCS(path, "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(Read_Raw(path), "old\r\n");
}

} // namespace
