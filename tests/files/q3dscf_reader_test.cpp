/*
 * Feeds text of a process-settings file to Q3DSCF_Read_V20 and checks what arrives in the global
 * record PM3D.SCF. One fixture text holds all sections; File_Text edits it for a case and strips
 * its notes, and Read passes it through a string stream. The returned row is the main measure: the
 * number of read statements done on success, or minus the number of the statement that failed. The
 * "#" numbers in the fixture are therefore the expected rows of the tests. The record is shared
 * between tests, so it is reset before and after each one.
 */
#include "files/q3dscf_reader.h"
#include "model/records/process_settings.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A version-20 file of two stages and one body per stage with every section, in free format as the
// layout gives it (older short volume line in stage 2, a split line in the header). Read statements
// are numbered in the comments after "#" (those comments are cut before reading).
const char* const FIXTURE = R"(  Upset test       #1
      20       0       7       1    #2
       1       4       0    #3
       0      -1       1       1       0    #4
     102       0       0       0    #5
        1.0E-03
        2.0E-03    #6
       1     100    #7
       2  30.0  0.5  0.3  2.0       0       1    #8
       5  0.1  0.2    #9
 11 12 13 14 15  7 17 18 19 20    #10
 21 22 23 24 25 26 27 28 29 30    #11
 31 32 33 34 35 36 37 38 39 40    #12
0.66    #13
 1 2 3 4 5 6 7 8 9 10    #14
 11 12 13 14 15 16 17 18 19 20    #15
 21 22 23 24 25 26 27 28 29 30    #16
        7.0 8.0 9.0    #17

       2    #18

      -1      52      5.0    #19
        3      11    #20
        4      22    #21
      23     1.5     2.5    #22
       2       1      0.7    #23

       1      -1       2       0    #24
        1   0.5    #25
        2   1.0    #26
       2       0      10       3    #27

       1    #28
       1       1       7       0        Steel 1045, hot    #29
        2  0.1 0.2 0.3 0.4    #30
    2  1.0 2.0 3.0 4.0    #31
    1  5.0 6.0 7.0 8.0    #32
 1 2 3 4 5 6 7 8 9 10    #33
 11 12 13 14 15 16 17 18 19 20    #34
 21 22 23 24 25 26 27 28 29 30    #35
       2       1       0       0        0    #36

      -1       0       2       0       0   0.0   20.0  0.0  0.0    #37
   0.1 0.2 0.3 0.4 0.5    #38
                 2    #39
                 2   5.0  25.0    #40
                 1   0.0  20.0    #41
       2       0       0       0       0   0 0 0 0    #42
       1       1  0.7 0.0 0.2 0.995    #43
       2       0  0.6 0.0 0.1 0.9    #44

       1       3       2       1       0   1.05   7   3    #45
       2       2   1.5    #46

       1       1       2    #47
        80.0 0.25 2.0 0.0 2.5 0.0       4    #48
        1       2       3    #49
        5       6       7    #50
        1.5 2.5    #51
        3.5 4.5    #52
        8    #53
        9      10      11    12.5      13    #54
       2       0       0    #55
        0 0 0 0 0 0 0    #56
        0 0 0    #57
        0 0 0    #58
        0 0    #59
        0 0    #60
        0    #61
        0 0 0 0 0    #62
       1      41    #63
        1       3    45.0    30.0    #64
        1.0 2.0 3.0 4.0 5.0 6.0 7.0    #65
       2       0    #66
        1 2 45 45    #67
        0 0 0 0 0 0 0    #68
       1     200    1000       0       0    #69
       2     -40    -200       1       2    #70
       1  1e-4 0.01 1e7 0 0    #71
       2  2e-4 0.02 2e7 0 0    #72
       1   100    #73
       2   -50    #74
       1 1    #75
         1.0 2.0 3.0 4.0    #76
       2 0    #77
         0 0 0 0    #78
       1 1    #79
        1 7 8 9  1.1 1.2 1.3 1.4 1.5    #80
       2 0    #81
       1 0    #82
       2 2    #83
        2 5 2.1 2.2 2.3 2.4 2.5 2.6 2.7    #84
        1 4 1.1 1.2 1.3 1.4 1.5 1.6 1.7    #85
       1 1 2    #86
         3 4    #87
         5 6    #88
       2 0 0    #89
         0 0    #90
         0 0    #91
       1 1 2 3 4    #92
       2 5 6 7 8    #93

        0.5

       1    #94
       2 100 2 0    #95
        1e-5 20.0 1.0    #96
       3 0.01 3 0.01 0.5    #97

       1  20.0  0.1  0.02        0    #98
       2  25.0  0.2  0.03        Heat A 2    #99

       1 1 2 3 4    #100
         5 6 7 8    #101
         1.0 2.0 3.0 4.0    #102
         20.0 0.1 0.2    #103
       2 0 0 0 0    #104
         0 0 0 0    #105
         0 0 0 0    #106
         0 0 0    #107

       1    #108
       1 3 4 1.0 2.0 3.0 4.0 5.0    #109

       1    #110
       1 5 6 7.0 8.0    #111
)";

// Number of the last read statement of the whole fixture. It moves with any statement added to or
// taken from the text, and so do the numbers in the case tables below.
constexpr int LAST_ROW = 111;
// Last numbered statement for problem 1; statement 94 opens the heat part, which is read only for
// a coupled problem.
constexpr int LAST_FLOW_ROW = 93;

// The fixture without its "#" comments, with edits applied: each pair replaces the first occurrence
// of its text (comments included) before the comments are cut.
std::string File_Text(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
    // Edits work on the text with its "#" notes still in place, so a pattern such as "       2
    // #18" can pick one line out of several that start alike.
    std::string text = FIXTURE;
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        // A pattern that is not found fails the test and leaves the text unedited, so a stale
        // pattern cannot pass unnoticed.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        // The note starts at four blanks and a "#", and blanks before those four stay. The title
        // line has seven blanks before "#1", so three trailing ones reach the reader, which has to
        // drop them while keeping the two leading ones.
        const std::size_t hash = line.find("    #");
        if (hash != std::string::npos) line.erase(hash);
        // Lines end in CR LF here, so the reader must cope with the carriage return at the end of
        // names, numbers and blank lines.
        out += line + "\r\n";
    }
    return out;
}

// Gives each test a freshly reset record, since PM3D is global and would carry values from one
// test to the next.
class Q3DSCF_Reader : public ::testing::Test {
protected:
    void SetUp() override { Q3DSCF_Reset(); }
    void TearDown() override { Q3DSCF_Reset(); }

    // Reads a text into PM3D.SCF and returns the signed row. The record is not reset here, so a
    // test can plant values first and see whether they survive. Problem 2 reads the heat part as
    // well; problem 1 stops before it.
    static std::int32_t Read(const std::string& text, std::int32_t problem = 2) {
        std::istringstream in(text);
        std::int32_t row = 0;
        Q3DSCF_Read_V20(in, row, problem);
        return row;
    }
};

// Checks values from each part of the file, mostly the last element of a block or a value of stage
// 2, because a wrong stride or a skipped line shows there first.
TEST_F(Q3DSCF_Reader, ReadsEverySectionOfAFile) {
    ASSERT_EQ(Read(File_Text()), LAST_ROW);
    const SCF& s = PM3D.SCF;
    EXPECT_STREQ(s.Title.C, "  Upset test");
    EXPECT_EQ(s.Version, 20);
    // A 0 among the last three values of the version line gives 3, 2, 1.
    EXPECT_EQ(s.Class_Code, 3);
    EXPECT_EQ(s.Control_Int_3, 2);
    EXPECT_EQ(s.Solver, 1);
    EXPECT_EQ(s.Cores, 4);
    EXPECT_EQ(s.Stage_Control, -1);
    EXPECT_EQ(s.Friction_Switch, 102);
    EXPECT_DOUBLE_EQ(s.FE_Error, 2.0e-3);
    EXPECT_EQ(s.After_Remeshing, 50); // 0 in the file
    EXPECT_EQ(s.Local_Remeshing, 1);
    EXPECT_EQ(s.Node_Separation_Step, 5);
    // The thirty integers come from three lines of ten, so index 29 is the last number of
    // statement 12.
    EXPECT_EQ(s.Expert_I[29], 40);
    // The sixth integer of statement 10 is the damage model. It is 7 here, so the single 0.66 of
    // statement 13 goes to element 7 of the constants and the others keep their reset values.
    EXPECT_DOUBLE_EQ(s.Damage_Constant[7 - 1], 0.66); // damage model 7
    EXPECT_DOUBLE_EQ(s.Damage_Constant[6 - 1], 3.9);  // reset value kept
    EXPECT_DOUBLE_EQ(s.Expert_R[20], 21.0);
    EXPECT_DOUBLE_EQ(s.Solver_Real[2], 9.0);

    ASSERT_EQ(s.nStage, 2);
    EXPECT_EQ(s.Stroke_Control_Type(1), 60); // 52 in the file
    // Each reference point has a line of its own with body and node: "3 11" for the first and "4
    // 22" for the second.
    EXPECT_EQ(s.Stroke_P1_Body(1), 3);
    EXPECT_EQ(s.Stroke_P2_Node(1), 22);
    EXPECT_EQ(s.Forming_Subtype(1), 23);
    EXPECT_DOUBLE_EQ(s.Subtype_Real_1(1), 1.5);
    EXPECT_DOUBLE_EQ(s.Subtype_Real_8(1), 2.5);
    // Subtype 23 carries no vector lines. Its tens digit 2 picks the second component of values 5
    // to 7, which is value 6, and its ones digit 3 picks the third component of values 12 to 14,
    // which is value 14.
    EXPECT_DOUBLE_EQ(s.Subtype_Real_6(1), 1.0);  // D1 = (0, 1, 0)
    EXPECT_DOUBLE_EQ(s.Subtype_Real_14(1), 1.0); // D2 = (0, 0, 1)
    EXPECT_EQ(s.Stroke_Control_Type(2), 1);
    EXPECT_EQ(s.Forming_Subtype(2), 0);
    // The array has one element per stage although the file has no value for it.
    EXPECT_EQ(s.Stroke_Control_Value_2.Count(), 2);

    EXPECT_EQ(s.Storage_Mode(1), -1);
    // The storage line "2   1.0" names its own slot, so 1.0 lands in element 2.
    EXPECT_DOUBLE_EQ(s.Storage_List(2), 1.0);
    EXPECT_EQ(s.Storage_Number(2), 3);

    ASSERT_EQ(s.Workpiece_Count, 1);
    EXPECT_STREQ(s.Material_Name(1).C, "Steel 1045, hot");
    // The unit byte tells whether a name was given: 1 with a name, 0 without one.
    EXPECT_EQ(s.Material_Unit(1), 1);
    EXPECT_EQ(s.Material_Table_Count(1), 2);
    EXPECT_EQ(s.Material_Int_3(1), 2);
    EXPECT_DOUBLE_EQ(s.Material_Table(1), 5.0); // rows stored at their numbers
    // A row of model 7 has four values, so row 2 starts at element 4 * (2 - 1) + 1 = 5. The file
    // lists row 2 before row 1, and storing in order of arrival would swap 1.0 and 5.0.
    EXPECT_DOUBLE_EQ(s.Material_Table(5), 1.0);
    EXPECT_DOUBLE_EQ(s.Material_Block_C(10), 30.0);
    EXPECT_EQ(s.Material_Name(2).C[0], '\0'); // "0": no name
    EXPECT_EQ(s.Material_Unit(2), 0);

    EXPECT_EQ(s.Reset_Coefficient_Flag(1), 1);
    EXPECT_DOUBLE_EQ(s.Reset_Coefficient(5), 0.5);
    EXPECT_EQ(s.Reset_Table_Count_2(1), 2);
    // Reset tables hold pairs, so the second value of row 2 is element 4.
    EXPECT_DOUBLE_EQ(s.Reset_Table_2(4), 25.0);
    EXPECT_EQ(s.Reset_Mode(1), 1);
    // 0.995 is the fourth real number on its line but goes to slot 3; the 0.0 after 0.7 takes no
    // slot before it.
    EXPECT_DOUBLE_EQ(s.Reset_Parameter(3), 0.995);
    // Each stage has five parameter slots, so stage 2 starts at element 6.
    EXPECT_DOUBLE_EQ(s.Reset_Parameter(6), 0.6);

    // The current volume line with its spring-back values, and the older short one.
    EXPECT_EQ(s.Stage_Option_1(1), 3);
    EXPECT_EQ(s.Stage_Option_3(1), 1);
    EXPECT_DOUBLE_EQ(s.Stage_Option_Value(1), 1.05);
    EXPECT_EQ(s.Stage_Option_5(1), 7);
    EXPECT_EQ(s.Stage_Option_6(1), 3);
    // The short line holds only the stage, a 2 and 1.5. The 1 in Stage_Option_2 and Stage_Option_4
    // is not on it, so the reader has to supply both.
    EXPECT_EQ(s.Stage_Option_1(2), 2);
    EXPECT_EQ(s.Stage_Option_2(2), 1);
    EXPECT_EQ(s.Stage_Option_4(2), 1);
    EXPECT_DOUBLE_EQ(s.Stage_Option_Value(2), 1.5);
    EXPECT_EQ(s.Stage_Option_5(2), 0);

    EXPECT_EQ(s.Local_After_Remeshing(1), 4);
    // The two factors of a stage come from different lines: 7 ends statement 50, while 8 stands
    // alone in statement 53 after the two point lines.
    EXPECT_EQ(s.Local_Densify_Factor(1), 7);
    EXPECT_EQ(s.Local_Densify_Factor(2), 8);
    EXPECT_DOUBLE_EQ(s.Local_Densify_Point(4), 4.5);
    EXPECT_DOUBLE_EQ(s.Local_Region_Radius(1), 12.5);
    EXPECT_EQ(s.Local_Boundary_Density(1), 13);
    EXPECT_EQ(s.Stage_Code(1), 41);
    EXPECT_DOUBLE_EQ(s.Stage_Code_Limit(2), 30.0);
    EXPECT_DOUBLE_EQ(s.Stage_Code_Real(7), 7.0);
    EXPECT_EQ(s.Stage_Int_1(2), -200);
    EXPECT_DOUBLE_EQ(s.Stage_Real_3(2), 2e7);
    EXPECT_EQ(s.Stage_Flag(2), -50);
    EXPECT_DOUBLE_EQ(s.Stage_Switch_Real(4), 4.0);
    EXPECT_EQ(s.Table_A_Int_3(1), 9);
    EXPECT_DOUBLE_EQ(s.Table_A_Real(5), 1.5);
    EXPECT_EQ(s.Table_B_Count(2), 2);
    // Each stage has ten row slots, so row 2 of stage 2 is 10 * (2 - 1) + 2 = 12.
    EXPECT_EQ(s.Table_B_Int(12), 5); // row 2 of stage 2
    // Each row slot has ten reals, of which the line fills seven. The seventh value of row slot 12
    // is 10 * (12 - 1) + 7 = 117.
    EXPECT_DOUBLE_EQ(s.Table_B_Real(117), 2.7);
    EXPECT_EQ(s.Stage_Triple_B(3), 6);
    EXPECT_EQ(s.Stage_Quad(8), 8);

    EXPECT_DOUBLE_EQ(s.Heat_Real_2, 20.0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_6, 0.5);
    EXPECT_STREQ(s.Heat_Name(1).C, "0"); // a heat name "0" is a name
    EXPECT_EQ(s.Heat_Unit(1), 1);
    EXPECT_STREQ(s.Heat_Name(2).C, "Heat A 2");
    EXPECT_EQ(s.Heat_Stage_Int_8(1), 8);
    EXPECT_DOUBLE_EQ(s.Heat_Stage_Real_7(1), 0.2);
    ASSERT_EQ(s.Heat_Table_A_Count, 1);
    EXPECT_DOUBLE_EQ(s.Heat_Table_A_Real_5(1), 5.0);
    ASSERT_EQ(s.Heat_Table_B_Count, 1);
    EXPECT_EQ(s.Heat_Table_B_Int_2(1), 6);
}

TEST_F(Q3DSCF_Reader, FlowAnalysisEndsAfterTheConstantLine) {
    const std::string text = File_Text();
    // The cut falls just before statement 94. The pattern spans two lines and needs the CR LF that
    // File_Text writes.
    const std::string flow = text.substr(0, text.find("       1\r\n       2 100"));
    ASSERT_EQ(Read(flow, 1), LAST_FLOW_ROW);
    EXPECT_EQ(PM3D.SCF.Heat_Table_A_Count, 0);
    EXPECT_DOUBLE_EQ(PM3D.SCF.Heat_Real_6, 0.1); // reset value
    // The same cut file is truncated for a coupled analysis.
    EXPECT_EQ(Read(flow, 2), -(LAST_FLOW_ROW + 1));
}

// A 0 among the three values after the version replaces all three, not just the zero: "60 1 0 5"
// gives 3, 2, 1 and loses the 5. With -1 as the first value the 0 is accepted, so "60 -1 0 5"
// stays -1, 0, 5. The cases also show that versions 40 and 60 go through the same reader.
TEST_F(Q3DSCF_Reader, VersionLineDefaults) {
    struct Case {
        const char* line;
        int c2, c3, solver;
    };
    for (const Case& c : {Case{"      20       0       7       1", 3, 2, 1}, Case{"60 1 0 5", 3, 2, 1},
                          Case{"60 -1 0 5", -1, 0, 5}, Case{"40 4 2 2", 4, 2, 2}}) {
        ASSERT_EQ(Read(File_Text({{"      20       0       7       1", c.line}})), LAST_ROW) << c.line;
        EXPECT_EQ(PM3D.SCF.Class_Code, c.c2) << c.line;
        EXPECT_EQ(PM3D.SCF.Control_Int_3, c.c3) << c.line;
        EXPECT_EQ(PM3D.SCF.Solver, c.solver) << c.line;
    }
}

// Each subtype code reads the lines it asks for and fills the unit vectors its lines do not carry.
TEST_F(Q3DSCF_Reader, SubtypeCodesDecideTheLinesAndVectors) {
    struct Case {
        const char* lines; // S1d and what follows
        int rows;          // read statements of those lines
        // Element 0 is a filler, so that v[k] goes with Subtype_Real_k.
        double v[15];      // expected values 1 .. 14
    };
    // Codes 1 and 2 drop the 4 and 5 of their line, while the larger codes store them as values 1
    // and 8. A digit 4 asks for two vector lines in place of a unit vector: 24 reads values 9 to
    // 14 and derives 5 to 7, 43 reads 2 to 7 and derives 12 to 14, and 44 reads all four groups.
    const Case cases[] = {
        {"1 4 5", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"2 4 5\n 1 2 3\n 7 8 9", 3, {0, 0, 1, 2, 3, 0, 0, 0, 0, 7, 8, 9, 0, 0, 0}},
        {"11 4 5", 1, {0, 4, 0, 0, 0, 1, 0, 0, 5, 0, 0, 0, 1, 0, 0}},
        {"32 4 5", 1, {0, 4, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 1, 0}},
        {"24 4 5\n 1 2 3\n 7 8 9", 3, {0, 4, 0, 0, 0, 0, 1, 0, 5, 1, 2, 3, 7, 8, 9}},
        {"43 4 5\n 1 2 3\n 7 8 9", 3, {0, 4, 1, 2, 3, 7, 8, 9, 5, 0, 0, 0, 0, 0, 1}},
        {"44 4 5\n 1 2 3\n 4 5 6\n 7 8 9\n 1 1 1", 5, {0, 4, 1, 2, 3, 4, 5, 6, 5, 7, 8, 9, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The fixture has one statement here, so a case adds rows - 1 to the total; code 44 with
        // five statements ends at 111 + 5 - 1 = 115.
        ASSERT_EQ(Read(File_Text({{"      23     1.5     2.5", c.lines}})), LAST_ROW + c.rows - 1) << c.lines;
        const SCF& s = PM3D.SCF;
        const Array_R8* real[15] = {nullptr,
                                    &s.Subtype_Real_1,
                                    &s.Subtype_Real_2,
                                    &s.Subtype_Real_3,
                                    &s.Subtype_Real_4,
                                    &s.Subtype_Real_5,
                                    &s.Subtype_Real_6,
                                    &s.Subtype_Real_7,
                                    &s.Subtype_Real_8,
                                    &s.Subtype_Real_9,
                                    &s.Subtype_Real_10,
                                    &s.Subtype_Real_11,
                                    &s.Subtype_Real_12,
                                    &s.Subtype_Real_13,
                                    &s.Subtype_Real_14};
        for (int k = 1; k <= 14; ++k) EXPECT_DOUBLE_EQ((*real[k])(1), c.v[k]) << c.lines << " value " << k;
    }
}

// A bad line fails the read at its statement and leaves the project's record as it was.
TEST_F(Q3DSCF_Reader, MalformedFilesFailAtTheirRowAndKeepTheRecord) {
    // The row is the statement at which the read has to stop, taken from the "#" number of the
    // edited line.
    struct Case {
        const char* from;
        const char* to;
        int row;
    };
    // Many of the counts and row numbers are the first value past a limit: 101 storage values, 151
    // rows of model 7, 21 reset pairs, 11 rows of table A or B. Blocks have a fixed size per stage
    // or body, so a larger row would land in the block of the next one; 151 rows of four values
    // exceed the 600 elements of a body. The case at 111 has a valid number but a table of one
    // row.
    const Case cases[] = {
        {"      23     1.5     2.5    #22", "       5     1.5     2.5", 22}, // unknown subtype
        {"      23     1.5     2.5    #22", "      45     1.5     2.5", 22},
        {"      23     1.5     2.5    #22", "       0     1.5     2.5", 22},
        {"       2    #18", "    1001", 18}, // stage count
        {"       2    #18", "      -1", 18},
        {"       1      -1       2       0    #24", "       3      -1       2       0", 24}, // stage number
        {"       1      -1       2       0    #24", "       1      -1     101       0", 24}, // storage count
        {"        2   1.0    #26", "      101   1.0", 26},                                   // storage row
        {"       1    #28", "    1001", 28},                                                 // body count
        {"       1       1       7       0", "       1       2       7       0", 29},        // body number
        {"        2  0.1 0.2 0.3 0.4    #30", "        151  0.1 0.2 0.3 0.4", 30},           // model 7 rows
        {"    1  5.0 6.0 7.0 8.0    #32", "    151  5.0 6.0 7.0 8.0", 32},
        {"                 2    #39", "                21", 39}, // reset pairs
        {"                 1   0.0  20.0    #41", "                21   0.0  20.0", 41},
        {"       1       3       2       1       0   1.05   7   3",
         "       1       3       x       1       0   1.05", 45},
        {"       1       3       2       1       0   1.05   7   3",
         "       1       3       2       1       0   abc   7   3", 45},
        {"       1 1    #79", "       1 11", 79}, // table A rows
        {"       2 2    #83", "       2 11", 83}, // table B rows
        {"        1 4 1.1", "        11 4 1.1", 85},
        {"       1    #108", "      -1", 108}, // heat table A count
        {"       1 5 6 7.0 8.0", "       2 5 6 7.0 8.0", 111},
        {"       1     100    #7", "       1     abc", 7}, // not a number
    };
    for (const Case& c : cases) {
        Q3DSCF_Reset();
        // Marks that no read of the fixture would leave behind, so any partial copy into the
        // record shows. The case failing at statement 111 is the hardest, as everything before it
        // has already been parsed.
        PM3D.SCF.Version = 77; // the project's record before the read
        PM3D.SCF.nStage = 9;
        std::vector<std::string> log;
        Log_Capture(&log);
        EXPECT_EQ(Read(File_Text({{c.from, c.to}})), -c.row) << c.to;
        // The capture points to a local vector and must be released before that goes out of scope.
        // No ASSERT stands between the two calls, as it would leave the test with the pointer
        // still set.
        Log_Capture(nullptr);
        EXPECT_EQ(PM3D.SCF.Version, 77) << c.to;
        EXPECT_EQ(PM3D.SCF.nStage, 9) << c.to;
        // The reset record has empty arrays, so a count above 0 would mean the failed read had
        // already sized them.
        EXPECT_EQ(PM3D.SCF.Forming_Subtype.Count(), 0) << c.to;
        // Only the subtype cases check the message, which has to be the last one logged.
        if (c.row == 22) {
            ASSERT_FALSE(log.empty());
            EXPECT_NE(log.back().find("Unsupported subtype"), std::string::npos);
        }
    }
}

TEST_F(Q3DSCF_Reader, TruncatedFilesFail) {
    const std::string text = File_Text();
    // Cut after each read statement's line: the next statement hits the end of the file.
    std::istringstream lines(text);
    std::string line, head;
    int cut = 0;
    while (std::getline(lines, line)) {
        // getline takes off the line feed but leaves the carriage return, so adding "\n" restores
        // the original line ending.
        head += line + "\n";
        // Reads every seventh cut and skips the complete text, which would succeed.
        if (++cut % 7 != 0 || head.size() >= text.size()) continue;
        PM3D.SCF.Version = 77;
        const std::int32_t row = Read(head);
        EXPECT_LT(row, 0) << cut;
        EXPECT_EQ(PM3D.SCF.Version, 77) << cut;
    }
    EXPECT_EQ(Read(""), -2); // an empty file: the title reads empty, the version line fails
}

// Plants values in fields the file does not carry and in fields it does, then reads as problem 1.
// The heat part is in the text but is not read, so Heat_Real_6 must come back as the reset value
// 0.1, neither 44.0 nor the 0.5 of statement 97.
TEST_F(Q3DSCF_Reader, NothingOfThePreviousProjectLeaksIn) {
    // A previous project's record full of values that the file does not carry.
    SCF& s = PM3D.SCF;
    s.SCF_File_Real[4] = 5.0;
    // Four elements are more than the two stages of the file, so the old array cannot pass for a
    // new one by its size.
    Array_Resize_R8(s.Stroke_Control_Value_2, 4);
    s.Stroke_Control_Value_2(1) = 3.0;
    Array_Resize_I4(s.Table_B_Int_2, 40);
    s.Table_B_Int_2(1) = 9;
    s.Heat_Real_6 = 44.0;
    s.Expert_R[21 - 1] = 123.0;
    s.Damage_Constant[5 - 1] = 8.0;
    ASSERT_EQ(Read(File_Text(), 1), LAST_FLOW_ROW);
    EXPECT_DOUBLE_EQ(s.SCF_File_Real[4], 0.0);
    EXPECT_DOUBLE_EQ(s.Stroke_Control_Value_2(1), 0.0);
    EXPECT_EQ(s.Table_B_Int_2(1), 0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_6, 0.1);
    EXPECT_DOUBLE_EQ(s.Expert_R[21 - 1], 21.0);
    EXPECT_DOUBLE_EQ(s.Damage_Constant[5 - 1], 0.0);
}

} // namespace
