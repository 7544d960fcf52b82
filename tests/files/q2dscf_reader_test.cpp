/*
 * Runs the two Q2DSCF readers on text held in memory: one for versions 51 to 60 and one for older
 * files. Most tests change one group of a complete sample text with Replace, read it into the
 * global PM2D.SCF and check the record together with the returned row. That row counts statements,
 * not text lines: blank lines between groups do not count, a positive value means success, and a
 * negative one names the statement that failed. Round trips pass the record through Q2DSCF_Write
 * and read the result again, which ties the readers to the writer. The record is global, so the
 * test class frees it before and after each test.
 */
#include "files/q2dscf_reader.h"
#include "files/q2dscf_writer.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A version-60 file of one stage and one body with every section, in free format as the layouts
// give it. The comment after each group names its first row (the title line is row 3).
const char* const V60_FIXTURE = R"(   Upset test   
      60       3       7       1
       1       4       0
       0      -1       1       1       0
       1       0       0       0
        1.0E-03 2.0E-03
       1     100
       2  30.0  0.5  0.3  2.0       0       1
       5  0.1  0.2
 11 12 13 14 15  6 17 18 19 20
 21 22 23 24 25 26 27 28 29 30
 31 32 33 34 35 36 37 38 39 40
0.66
 1 2 3 4 5 6 7 8 9 10
 11 12 13 14 15 16 17 18 19 20
 21 22 23 24 25 26 27 28 29 30
        7.0 8.0 9.0

       1

      -2       2      5.0
 1 12
 2 30

       1      -1       2       0
        1   0.5
        2   1.0

       1
       1       1      13       0        Steel 1045, hot
  7 8 9 10 11 12
  1 2 3 4
        2 1 1
    2  0.2 200.0 300.0 1.0
    1  0.1 100.0 300.0 1.0
 1 2 3 4 5 6 7 8 9 10
 11 12 13 14 15 16 17 18 19 20
 21 22 23 24 25 26 27 28 29 30

      -1       0       2       0       0   0.0   20.0  0.0  0.0
   0.1 0.2 0.3 0.4 0.5
                 2
                 2   5.0  25.0
                 1   0.0  20.0

       1       1   0.7   0.0   0.2   0.995

       1       1   0.5   3   40

       1       1       2
         10.0 0.5 0.3 0.0 1.5 0.2       4
         1 2 3
         11 12 50
         1.0 2.0
         3.0 4.0
         60
         7 8 9 2.5 80

       1       5
         1 2 30.0 40.0
         0.3 0.4 1.0 2.0 3.0 4.0 5.0

       1       0       1       2       3

       1  0.001  1.0  0.4  0.5  0.6

       1     -20

       1       1
         1.0 2.0 3.0 4.0

       1       1
         1 7 8 9 1.0 2.0 3.0 4.0 5.0

       1       0

       1      61      71
              62      72
              63      73

       1      81      82      83      84

       4
       2     100       2       0
        1.0E-05 300.0 1.0
       3  0.01  3  0.01  0.1

       1  20.0  0.5  0.001        Air cooling

       1       1       2       3       4
               5       6       7       8
          1.0 2.0 3.0 4.0
          25.0 0.6 0.002

       1
       1  5 6 1.0 2.0 3.0 4.0 5.0

       0
)";

// An old file: three integers on the version line, no H3, a short H8, H10 and H14, no T3, body lines
// of a stage number, a model and a name, and no sections D2, F, G, G5 to Z.
const char* const OLD_FIXTURE = R"(Old upset
      48       4       2
       0       0       1       2       0
       1       0       0       0
        1.0E-03 2.0E-03
       1     100
       2  30.0  0.5  0.3  2.0       0       7
       5  0.1  0.2
 11 12 13 14 15  6 17 18 19 20
0.77
 1 2 3 4 5 6 7 8 9 10
        7.0 8.0 9.0

       2

       1       2      1.0
 1 12
 2 30
       2       1      3.0

       1       0      10       0
       2       0      10       0

       1      12        0
       2       1  Steel 45
   1.0 2.0 3.0

       1       0       0       0       0   0.0   0.0  0.0  0.0
       2       0       0       0       0   0.0   0.0  0.0  0.0

       1       0   0.0
       2       1   0.5

       1       0       1       2       3
       2       0       1       2       3

       1  0.001  1.0  0.4  0.5  0.6
       2  0.001  1.0  0.4  0.5  0.6

       1     -20
       2     -30
       4
       2     100       2       0
        1.0E-05 300.0 1.0
       3  0.01  3  0.01  0.1
       1  20.0  0.5  0.001        0
       2  20.0  0.5  0.001
       1       1       2       3       4
               5       6       7       8
          1.0 2.0 3.0 4.0
          25.0 0.6 0.002
       2       1       2       3       4
               5       6       7       8
          1.0 2.0 3.0 4.0
          25.0 0.6 0.002
       0
       0
)";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced, so the search text must be long enough to hit the intended
    // group. A text that is not found fails the test but is returned unchanged, and the test goes
    // on.
    std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// Reads text with the version-51 reader as the caller does after its two probe statements.
int Read_V51(const std::string& text, int problem) {
    std::istringstream in(text);
    // The two probe statements are already counted, so the title becomes row 3 and the version
    // line row 4. The reader changes row in place and turns it negative on failure.
    std::int32_t row = 2;
    Q2DSCF_Read_V51(in, row, problem);
    return row;
}

int Read_Old(const std::string& text, int problem) {
    // Same convention as Read_V51, so rows from the two readers can be compared directly.
    std::istringstream in(text);
    std::int32_t row = 2;
    Q2DSCF_Read_Old(in, row, problem);
    return row;
}

std::string Write_PM2D(int problem) {
    // The writer takes the analysis from this global, while the readers get it as an argument. The
    // two must agree, or the thermal part is written and not read, or the reverse.
    PRJ_Scratch.Info.Problem = problem;
    std::ostringstream out;
    std::int32_t row = 0;
    Q2DSCF_Write(out, row);
    EXPECT_GT(row, 0);
    return out.str();
}

class Q2DSCF_Reader : public ::testing::Test {
protected:
    void SetUp() override { PM2D_Free_SCF(); }
    void TearDown() override {
        PM2D_Free_SCF();
        // Write_PM2D changes the problem, so it is set to 1 here for tests that run later.
        PRJ_Scratch.Info.Problem = 1;
    }
};

TEST_F(Q2DSCF_Reader, ReadsEverySectionOfACurrentFile) {
    // The title is row 3, and the last line, the empty second trailing list, is the 76th line that
    // is not blank: 2 + 76 = 78.
    ASSERT_EQ(Read_V51(V60_FIXTURE, 2), 78);
    const SCF& s = PM2D.SCF;
    // Header.
    EXPECT_EQ(std::string(s.Title.C, 12), std::string("Upset test\0 ", 12));
    EXPECT_EQ(s.Version, 60);
    EXPECT_EQ(s.Class_Code, 3);
    EXPECT_EQ(s.Control_Int_3, 7);
    EXPECT_EQ(s.Cores, 4);
    EXPECT_EQ(s.Stage_Control, -1);
    EXPECT_EQ(s.Unit, 1);
    EXPECT_DOUBLE_EQ(s.FE_Error, 2.0e-3);
    EXPECT_EQ(s.After_Remeshing, 50); // 0 in the file
    EXPECT_EQ(s.Local_Remeshing, 1);
    EXPECT_EQ(s.Expert_I[29], 40);
    EXPECT_DOUBLE_EQ(s.Damage_Constant[5], 0.66); // damage model 6 carries its constant
    EXPECT_DOUBLE_EQ(s.Damage_Constant[0], 1.0);  // the others keep their reset values
    EXPECT_DOUBLE_EQ(s.Expert_R[29], 30.0);
    EXPECT_DOUBLE_EQ(s.Solver_Real[2], 9.0);
    ASSERT_EQ(s.nStage, 1);
    // Stroke: a negative stage number is a repositioned stage; the points of code 2.
    EXPECT_EQ(s.Forming_Subtype(1), 1);
    EXPECT_EQ(s.Stroke_Control_Type(1), 2);
    EXPECT_DOUBLE_EQ(s.Stroke_Control_Value(1), 5.0);
    EXPECT_EQ(s.Stroke_P1_Node(1), 12);
    EXPECT_EQ(s.Stroke_P2_Body(1), 2);
    EXPECT_DOUBLE_EQ(s.Stroke_Control_Value_2(1), 0.0);
    EXPECT_DOUBLE_EQ(s.Subtype_Real_1(1), 0.0);
    // Output table.
    EXPECT_EQ(s.Storage_Mode(1), -1);
    EXPECT_DOUBLE_EQ(s.Storage_List(2), 1.0);
    // Material: the name is the rest of the line; points stored by their numbers.
    EXPECT_EQ(s.Workpiece_Count, 1);
    EXPECT_EQ(std::string(s.Material_Name(1).C, 18), std::string("Steel 1045, hot\0  ", 18));
    EXPECT_EQ(s.Material_Unit(1), 1);
    EXPECT_EQ(s.Material_Model(1), 13);
    // The first model line fills the constants from 7 on and the second fills 1 to 4, so the order
    // in the file is not the order in the array.
    EXPECT_DOUBLE_EQ(s.Material_Constant(7), 7.0);
    EXPECT_DOUBLE_EQ(s.Material_Constant(4), 4.0);
    EXPECT_EQ(s.Material_Table_Count(1), 2);
    // A point takes four places. The file gives point 2 before point 1; point 2 still starts at 4
    // * (2 - 1) + 1 = 5, which holds its 0.2.
    EXPECT_DOUBLE_EQ(s.Material_Table(1), 0.1);
    EXPECT_DOUBLE_EQ(s.Material_Table(5), 0.2);
    EXPECT_DOUBLE_EQ(s.Material_Block_C(10), 30.0);
    // Initial state: -1 sets the friction compensation; only the second quantity has a table.
    EXPECT_EQ(s.Reset_Coefficient_Flag(1), 1);
    EXPECT_DOUBLE_EQ(s.Reset_Coefficient(5), 0.5);
    EXPECT_EQ(s.Reset_Option_2(1), 2);
    EXPECT_DOUBLE_EQ(s.Reset_Value_2(1), 20.0);
    EXPECT_EQ(s.Reset_Table_Count_2(1), 2);
    // Points of this table take two places, so the second value of point 2 is element 4.
    EXPECT_DOUBLE_EQ(s.Reset_Table_2(1), 0.0);
    EXPECT_DOUBLE_EQ(s.Reset_Table_2(4), 25.0);
    // Density: the second real is not kept.
    EXPECT_DOUBLE_EQ(s.Reset_Parameter(1), 0.7);
    EXPECT_DOUBLE_EQ(s.Reset_Parameter(2), 0.2);
    EXPECT_DOUBLE_EQ(s.Reset_Parameter(3), 0.995);
    EXPECT_EQ(s.Stage_Option_5(1), 3);
    EXPECT_EQ(s.Stage_Option_6(1), 40);
    // Local remeshing, crack, forming lines, trapping, lists and tail integers.
    EXPECT_EQ(s.Local_After_Remeshing(1), 4);
    EXPECT_EQ(s.Local_Densify_Factor(1), 50);
    EXPECT_EQ(s.Local_Densify_Factor(2), 60);
    EXPECT_DOUBLE_EQ(s.Local_Densify_Point(4), 4.0);
    EXPECT_EQ(s.Local_Boundary_Density(1), 80);
    EXPECT_EQ(s.Stage_Code(1), 5);
    EXPECT_DOUBLE_EQ(s.Stage_Code_Limit(2), 40.0);
    EXPECT_DOUBLE_EQ(s.Stage_Code_Real(7), 5.0);
    EXPECT_EQ(s.Stage_Int_3(1), 3);
    EXPECT_DOUBLE_EQ(s.Stage_Real_5(1), 0.6);
    EXPECT_EQ(s.Stage_Flag(1), -20);
    EXPECT_DOUBLE_EQ(s.Stage_Switch_Real(4), 4.0);
    EXPECT_EQ(s.Table_A_Count(1), 1);
    EXPECT_EQ(s.Table_A_Int_3(1), 9);
    EXPECT_DOUBLE_EQ(s.Table_A_Real(5), 5.0);
    // The three lines hold pairs, and the second column goes to the B array: 71, 72 and 73, so 73
    // is element 3.
    EXPECT_EQ(s.Stage_Triple_B(3), 73);
    EXPECT_EQ(s.Stage_Quad(4), 84);
    // Thermal: the third real of C3 is not read; the zero line of class 3 does not exist.
    EXPECT_EQ(s.Heat_Option, 4);
    EXPECT_DOUBLE_EQ(s.Heat_Real_2, 300.0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_3, 1.0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_6, 0.1);
    EXPECT_EQ(s.Heat_Name(1).View(), "Air cooling");
    EXPECT_EQ(s.Heat_Unit(1), 1);
    EXPECT_EQ(s.Heat_Stage_Int_8(1), 8);
    EXPECT_DOUBLE_EQ(s.Heat_Stage_Real_7(1), 0.002);
    EXPECT_EQ(s.Heat_Table_A_Count, 1);
    EXPECT_EQ(s.Heat_Table_A_Int_2(1), 6);
    EXPECT_DOUBLE_EQ(s.Heat_Table_A_Real_5(1), 5.0);
    EXPECT_EQ(s.Heat_Table_B_Count, 0);
}

TEST_F(Q2DSCF_Reader, StrokeCodesDecideTheLinesThatFollow) {
    // The code sets how many lines follow: two points for 2, -111 and -122, a distance and two
    // points for 52, a distance alone for -31, and nothing for 60. Codes -111 and -122 are stored
    // as 11 and 12, while -31 stays as it is.
    struct Case {
        const char* group;
        int code, p1_node, p2_node;
        double distance;
    } cases[] = {
        {"-2 2 5.0\n 1 12\n 2 30\n", 2, 12, 30, 0.0},    {"1 -111 5.0\n 1 12\n 2 30\n", 11, 12, 30, 0.0},
        {"1 -122 5.0\n 1 12\n 2 30\n", 12, 12, 30, 0.0}, {"1 52 5.0\n 7.5\n 1 12\n 2 30\n", 52, 12, 30, 7.5},
        {"1 -31 5.0\n 7.5\n", -31, 0, 0, 7.5},           {"1 60 5.0\n", 60, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        std::string text = Replace(V60_FIXTURE, "      -2       2      5.0\n 1 12\n 2 30\n", c.group);
        // Success of the whole read is part of the check: a reader that took one line too many or
        // too few here would be out of step in the groups after it.
        ASSERT_GT(Read_V51(text, 2), 0);
        EXPECT_EQ(PM2D.SCF.Stroke_Control_Type(1), c.code);
        EXPECT_EQ(PM2D.SCF.Stroke_P1_Node(1), c.p1_node);
        EXPECT_EQ(PM2D.SCF.Stroke_P2_Node(1), c.p2_node);
        EXPECT_DOUBLE_EQ(PM2D.SCF.Stroke_Control_Value_2(1), c.distance);
        // The first character is the sign of the stage number, not of the code: "1 -31" has a
        // negative code but subtype 0.
        EXPECT_EQ(PM2D.SCF.Forming_Subtype(1), c.group[0] == '-' ? 1 : 0);
    }
}

TEST_F(Q2DSCF_Reader, BodyAndHeatNames) {
    // On a body line a lone 0 means that there is no name, while "00" and "0 a" are names.
    // Material_Unit is expected to be 1 exactly when a name was found.
    struct Case {
        const char* body_rest;
        const char* name; // stored text up to its NUL
        int named;
    } cases[] = {
        {"", "", 0},
        {"        0", "", 0},
        {"        00", "00", 1},
        {"        0 a", "0 a", 1},
        {"  Steel 1045, hot", "Steel 1045, hot", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body_rest);
        std::string text = Replace(V60_FIXTURE, "      13       0        Steel 1045, hot",
                                   std::string("      13       0") + c.body_rest);
        ASSERT_GT(Read_V51(text, 2), 0);
        const Fixed_Text<80>& name = PM2D.SCF.Material_Name(1);
        // One character more than the name is compared, so the NUL behind it is checked too; for
        // no name, that NUL is the whole comparison.
        EXPECT_EQ(std::string(name.C, std::strlen(c.name) + 1), std::string(c.name, std::strlen(c.name) + 1));
        EXPECT_EQ(PM2D.SCF.Material_Unit(1), c.named);
    }
    // A fifth token starting in column 260 is no name; a name of 80 characters or more is cut and
    // keeps no NUL.
    std::string far = "       1       1      13       0" + std::string(259 - 32, ' ') + "X";
    ASSERT_GT(
        Read_V51(Replace(V60_FIXTURE, "       1       1      13       0        Steel 1045, hot", far), 2), 0);
    EXPECT_EQ(PM2D.SCF.Material_Unit(1), 0);
    std::string long_name(90, 'n');
    ASSERT_GT(Read_V51(Replace(V60_FIXTURE, "Steel 1045, hot", long_name), 2), 0);
    // Ninety letters fill the 80 places completely, so this field must be compared by length and
    // not as NUL-ended text.
    EXPECT_EQ(std::string(PM2D.SCF.Material_Name(1).C, 80), long_name.substr(0, 80));
    // A heat line with the single character 0 keeps it as the name; one without text has none.
    ASSERT_GT(Read_V51(Replace(V60_FIXTURE, "Air cooling", "0"), 2), 0);
    EXPECT_EQ(PM2D.SCF.Heat_Name(1).View(), "0");
    EXPECT_EQ(PM2D.SCF.Heat_Unit(1), 1);
    ASSERT_GT(Read_V51(Replace(V60_FIXTURE, "        Air cooling", ""), 2), 0);
    EXPECT_EQ(PM2D.SCF.Heat_Name(1).C[0], '\0');
    EXPECT_EQ(PM2D.SCF.Heat_Unit(1), 0);
}

// The model lines of one body (the body line is "1 1 <model> <option>").
TEST_F(Q2DSCF_Reader, ModelLinesOfEachPlasticityModel) {
    // This text and the blocks must match the sample exactly, since they are searched for as one
    // piece.
    const std::string body = "       1       1      13       0        Steel 1045, hot\n"
                             "  7 8 9 10 11 12\n  1 2 3 4\n        2 1 1\n"
                             "    2  0.2 200.0 300.0 1.0\n    1  0.1 100.0 300.0 1.0\n";
    const std::string blocks =
        " 1 2 3 4 5 6 7 8 9 10\n 11 12 13 14 15 16 17 18 19 20\n 21 22 23 24 25 26 27 28 29 30\n";
    // Puts other model lines in place of the body. The rest of the file stays, so a model that
    // reads a wrong number of lines makes the sections behind it fail.
    auto read = [&](const std::string& lines, bool with_blocks) {
        std::string text = Replace(V60_FIXTURE, body + blocks, lines + (with_blocks ? blocks : ""));
        EXPECT_GT(Read_V51(text, 2), 0);
    };
    const SCF& s = PM2D.SCF;

    // The three numbers do not go to the first constants: -5 lands in place 4, place 1 stays 0,
    // and place 6 holds 0.01, which is not in the line.
    read("1 1 10 0\n -5 2.0E-5 99\n", true);
    EXPECT_DOUBLE_EQ(s.Material_Constant(4), -5.0);
    EXPECT_DOUBLE_EQ(s.Material_Constant(6), 0.01);
    EXPECT_DOUBLE_EQ(s.Material_Constant(1), 0.0);

    read("1 1 9 0\n 3.5\n 1 2 3 4\n", true); // unit system 1
    EXPECT_DOUBLE_EQ(s.Material_Constant(1), 1.0);
    EXPECT_DOUBLE_EQ(s.Material_Constant(2), 3.5);
    EXPECT_DOUBLE_EQ(s.Material_Constant(6), 4.0);

    // The table of model 8 is stored with three places per point, and the 20.0 of the first line
    // is repeated as the third: point 2 becomes 0.5, 150, 20.
    read("1 1 8 0\n 20.0 0.3\n 2\n 1 0.1 100.0\n 2 0.5 150.0\n", true);
    const double table8[] = {0.1, 100.0, 20.0, 0.5, 150.0, 20.0};
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(s.Material_Table(k), table8[k - 1]);

    read("1 1 7 0\n 3 1 2 3 4\n 3 9 9 9 9\n 1 1 1 1 1\n 2 2 2 2 2\n", true);
    EXPECT_EQ(s.Material_Int_3(1), 3);
    EXPECT_DOUBLE_EQ(s.Material_Constant(12), 4.0);
    EXPECT_DOUBLE_EQ(s.Material_Table(9), 9.0);

    read("1 1 6 0\n 5 1 1 2 3 4\n 1 1 2 3 4 5 6\n", true);
    EXPECT_EQ(s.Material_Int_4(1), 5);
    EXPECT_DOUBLE_EQ(s.Material_Table(6), 6.0);

    // The lines give no point count, yet the count must come out as 3, and the nine numbers fill
    // places 1 to 9 row by row.
    read("1 1 5 0\n 5 6 1 2\n 1 2 3\n 4 5 6\n 7 8 9\n", true);
    EXPECT_DOUBLE_EQ(s.Material_Constant(5), 5.0);
    EXPECT_DOUBLE_EQ(s.Material_Constant(1), 1.0);
    EXPECT_EQ(s.Material_Table_Count(1), 3);
    EXPECT_DOUBLE_EQ(s.Material_Table(9), 9.0);

    read("1 1 -2 0\n 1 2 3\n 4 5 6\n", true);
    EXPECT_DOUBLE_EQ(s.Material_Constant(6), 6.0);

    // Model 12 has no lines of its own, and with option 0 the three blocks are missing as well.
    // Option 1 in the next call brings the blocks back for the same model.
    read("1 1 12 0\n", false); // no model lines, no blocks
    EXPECT_EQ(s.Material_Model(1), 12);
    read("1 1 12 1\n", true); // a porous body has the blocks
    EXPECT_DOUBLE_EQ(s.Material_Block_B(1), 11.0);
}

TEST_F(Q2DSCF_Reader, TwoBodiesPerStageAreAddressedByTheirNumbers) {
    // The body count becomes 2 and the body already in the file becomes number 2, so the file
    // gives body 2 before body 1.
    std::string text =
        Replace(V60_FIXTURE, "\n       1\n       1       1      13", "\n       2\n       1       2      13");
    text = Replace(text, "\n\n      -1       0       2",
                   "\n       1       1       1       0  Second\n"
                   " 1 2 3\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
                   " 0 0 0 0 0 0 0 0 0 0\n\n      -1       0       2");
    ASSERT_GT(Read_V51(text, 2), 0);
    const SCF& s = PM2D.SCF;
    EXPECT_EQ(s.Workpiece_Count, 2);
    EXPECT_EQ(s.Material_Model(2), 13);
    // A body has room for 150 points of four values, so the table of body 2 starts at 150 * 4 + 1
    // = 601.
    EXPECT_DOUBLE_EQ(s.Material_Table(601), 0.1);
    EXPECT_EQ(s.Material_Model(1), 1);
    EXPECT_EQ(s.Material_Name(1).View(), "Second");
}

// Malformed files fail at the statement at fault and leave the record as it was.
TEST_F(Q2DSCF_Reader, MalformedFilesFailAtTheirRowAndKeepTheRecord) {
    // Each case changes one place in the sample, and row is the statement that must fail. The
    // limits are tested one step beyond: 100 output positions, 150 table points, 20 pairs and 10
    // list entries. A header line also fails on "3.0" where an integer belongs and on the repeat
    // form "2*4".
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        int row;
    } cases[] = {
        {"a real for an integer", "      60       3       7       1", "      60       3.0     7       1", 4},
        {"a repeat form", "       1       4       0", "       1       2*4", 5},
        {"negative stage count", "\n       1\n\n      -2       2", "\n      -1\n\n      -2       2", 20},
        {"stage count beyond the limit", "\n       1\n\n      -2       2", "\n 1000000\n\n      -2       2",
         20},
        {"output stage 2 of 1", "       1      -1       2       0", "       2      -1       2       0", 24},
        {"output count over 100", "       1      -1       2       0", "       1      -2    -101       0", 24},
        {"output position 101", "        2   1.0", "      101   1.0", 26},
        {"body count beyond the limit", "\n       1\n       1       1      13",
         "\n   20000\n       1       1      13", 27},
        {"body 2 of 1", "       1       1      13       0", "       1       2      13       0", 28},
        {"material of stage 0", "       1       1      13       0", "       0       1      13       0", 28},
        {"table of 151 points", "        2 1 1", "      151 1 1", 31},
        {"point 151", "    2  0.2 200.0", "  151  0.2 200.0", 32},
        {"initial state of stage 2", "      -1       0       2       0", "      -2       0       2       0",
         37},
        {"21 pairs", "                 2\n                 2   5.0",
         "                21\n                 2   5.0", 39},
        {"pair 21", "                 2   5.0  25.0", "                21   5.0  25.0", 40},
        {"density of stage 3", "       1       1   0.7", "       3       1   0.7", 42},
        {"entry list of 11", "       1       1\n         1 7 8 9", "       1      11\n         1 7 8 9", 60},
        {"entry 11", "         1 7 8 9", "        11 7 8 9", 61},
        {"negative trailing list", "\n       1\n       1  5 6", "\n      -1\n       1  5 6", 76},
        {"trailing entry 2 of 1", "       1  5 6 1.0", "       2  5 6 1.0", 77},
        {"end before the second list", "\n       0\n", "\n", 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier record with a title, a stage count and an allocated array is set up again for
        // each case, so a read that stores or frees something before it fails is noticed.
        PM2D_Free_SCF();
        PM2D.SCF.Title.Set("Previous");
        PM2D.SCF.nStage = 3;
        Array_Resize_I4(PM2D.SCF.Stroke_Control_Type, 3);
        PM2D.SCF.Stroke_Control_Type(3) = 77;
        EXPECT_EQ(Read_V51(Replace(V60_FIXTURE, c.from, c.to), 2), -c.row);
        EXPECT_EQ(PM2D.SCF.Title.View(), "Previous");
        EXPECT_EQ(PM2D.SCF.nStage, 3);
        EXPECT_EQ(PM2D.SCF.Stroke_Control_Type(3), 77);
    }
}

// A file cut after any of its lines fails, at a row past the title, and keeps the record.
TEST_F(Q2DSCF_Reader, TruncatedFilesFail) {
    for (const char* fixture : {V60_FIXTURE, OLD_FIXTURE}) {
        const std::string text = fixture;
        // This compares pointers, which works because the loop runs over the two constants
        // themselves.
        const bool old = fixture == OLD_FIXTURE;
        // The last character that is not blank marks the end of the data. A cut behind it would
        // remove nothing that the reader needs, so the loop stops before it.
        std::size_t end = text.find_last_not_of(" \n");
        for (std::size_t p = text.find('\n'); p < end; p = text.find('\n', p + 1)) {
            SCOPED_TRACE(text.substr(0, p + 1));
            PM2D_Free_SCF();
            PM2D.SCF.Title.Set("Previous");
            const std::string cut = text.substr(0, p + 1);
            const int row = old ? Read_Old(cut, 2) : Read_V51(cut, 2);
            // The shortest cut keeps the title, which is row 3, so the earliest failure is row 4,
            // returned as -4.
            EXPECT_LT(row, -3);
            EXPECT_EQ(PM2D.SCF.Title.View(), "Previous");
        }
    }
}

TEST_F(Q2DSCF_Reader, ProblemAndClassDecideTheLastSections) {
    // A flow analysis ends after the tail integers, whatever follows.
    std::string flow = V60_FIXTURE;
    flow = flow.substr(0, flow.find("       4\n       2     100"));
    // Row 66 is the last line of tail integers. The coupled read of the same text then asks for
    // the first thermal line, the 67th statement, and finds the end.
    ASSERT_EQ(Read_V51(flow, 1), 66);
    EXPECT_EQ(PM2D.SCF.Heat_Option, 1); // reset value kept
    EXPECT_EQ(PM2D.SCF.Heat_Table_A_Count, 0);
    // The same file with a coupled analysis fails at C1.
    EXPECT_EQ(Read_V51(flow, 2), -67);
    // Class 4 with a coupled analysis passes over the zero lines.
    std::string z = Replace(V60_FIXTURE, "      60       3       7", "      60       4       7");
    z = Replace(z, "\n       4\n       2     100",
                "\n       1       0  0.0 0.0 0.0 0.0 0.0\n\n       4\n       2     100");
    // The one zero line adds a statement to the 78 of the sample.
    ASSERT_EQ(Read_V51(z, 2), 79);
    EXPECT_EQ(PM2D.SCF.Heat_Option, 4);
    // Without the zero lines the first thermal line is taken as one and C1 then fails.
    std::string no_z = Replace(z, "       1       0  0.0 0.0 0.0 0.0 0.0\n", "");
    EXPECT_LT(Read_V51(no_z, 2), 0);
}

TEST_F(Q2DSCF_Reader, NothingOfAnEarlierReadLeaksIntoTheNext) {
    // The first read leaves 0.66 and a filled thermal part in the record, which the second read
    // has to clear before it stores its own values.
    ASSERT_GT(Read_V51(V60_FIXTURE, 2), 0);
    EXPECT_DOUBLE_EQ(PM2D.SCF.Damage_Constant[5], 0.66);
    // Damage model 4: no constant line; element 6 keeps its reset value. A flow analysis keeps the
    // thermal reset values.
    std::string text = Replace(V60_FIXTURE, " 11 12 13 14 15  6 17", " 11 12 13 14 15  4 17");
    // The constant line has to go together with the model number. For model 4 the reader does not
    // expect it, and 0.66 would be taken as the start of the next group.
    text = Replace(text, "0.66\n", "");
    text = text.substr(0, text.find("       4\n       2     100"));
    ASSERT_GT(Read_V51(text, 1), 0);
    EXPECT_DOUBLE_EQ(PM2D.SCF.Damage_Constant[5], 3.9);
    EXPECT_EQ(PM2D.SCF.Heat_Option, 1);
    EXPECT_EQ(PM2D.SCF.Heat_Table_A_Count, 0);
    EXPECT_EQ(PM2D.SCF.Heat_Table_A_Int_1.Count(), 0);
}

TEST_F(Q2DSCF_Reader, VersionsFrom51To60ReadAlike) {
    ASSERT_GT(Read_V51(V60_FIXTURE, 2), 0);
    const std::string v60 = Write_PM2D(2);
    for (const char* version : {"      51", "      55"}) {
        ASSERT_GT(Read_V51(Replace(V60_FIXTURE, "      60", version), 2), 0);
        EXPECT_EQ(PM2D.SCF.Version, std::stoi(version));
        // The version is the one value that should differ between the reads. With it set to 60,
        // the rest of the written text must match exactly.
        PM2D.SCF.Version = 60;
        EXPECT_EQ(Write_PM2D(2), v60);
    }
}

// What the writer writes, the reader reads back to the same record: written again, the text is
// the same, and it is the whole file.
TEST_F(Q2DSCF_Reader, RoundTripsThroughTheWriter) {
    for (int problem : {1, 2}) {
        // Both strings are eight characters wide, so index 7 used below is the digit of the class.
        for (const char* klass : {"       3", "       4"}) {
            SCOPED_TRACE(std::to_string(problem) + klass);
            std::string fixture = Replace(V60_FIXTURE, "      60       3", std::string("      60") + klass);
            if (problem == 1) fixture = fixture.substr(0, fixture.find("       4\n       2     100"));
            // A zero line belongs in the file only when a coupled analysis meets class 4; in the
            // other three combinations it would be read as something else.
            if (problem == 2 && klass[7] == '4')
                fixture = Replace(fixture, "\n       4\n       2     100",
                                  "\n 1 0 0 0 0 0 0\n       4\n       2     100");
            ASSERT_GT(Read_V51(fixture, problem), 0);
            const std::string first = Write_PM2D(problem);
            std::istringstream in(first);
            std::int32_t row = 2;
            Q2DSCF_Read_V51(in, row, problem);
            ASSERT_GT(row, 0);
            // Comparing the written text covers the values that the file carries without naming
            // each of them.
            EXPECT_EQ(Write_PM2D(problem), first);
        }
    }
}

TEST_F(Q2DSCF_Reader, ReadsAnOldFileWithTheFixedValuesOfWhatItLacks) {
    // The old sample has 48 lines that are not blank, and with the two probe statements the last
    // one is row 50.
    ASSERT_EQ(Read_Old(OLD_FIXTURE, 2), 50);
    const SCF& s = PM2D.SCF;
    EXPECT_EQ(s.Title.View(), "Old upset");
    // The file says 48, but the old reader stores 50 whatever the number was; OldVersionLine
    // checks this with 30 as well.
    EXPECT_EQ(s.Version, 50);
    EXPECT_EQ(s.Class_Code, 3); // the missing fourth value counts as 0
    EXPECT_EQ(s.Control_Int_3, 2);
    EXPECT_EQ(s.Solver, 1);
    EXPECT_EQ(s.Plastic, 1);
    EXPECT_EQ(s.Cores, 2);
    EXPECT_EQ(s.Unit, 2);
    EXPECT_EQ(s.After_Remeshing, 50);
    EXPECT_EQ(s.Local_Remeshing, 0);
    EXPECT_DOUBLE_EQ(s.Damage_Constant[5], 0.77);
    // The line holds ten numbers, but the eighth is dropped: element 7 below is 0.0 and not 8.0.
    EXPECT_DOUBLE_EQ(s.Expert_R[6], 7.0);
    EXPECT_DOUBLE_EQ(s.Expert_R[7], 0.0);    // reset value
    EXPECT_DOUBLE_EQ(s.Expert_R[26], 1.0e7); // reset value
    EXPECT_EQ(s.Expert_I[28], 10);           // reset value
    ASSERT_EQ(s.nStage, 2);
    EXPECT_EQ(s.Workpiece_Count, 1);
    EXPECT_EQ(s.Stroke_P2_Node(1), 30);
    EXPECT_EQ(s.Stroke_Control_Type(2), 1);
    EXPECT_EQ(s.Material_Model(1), 12);
    EXPECT_EQ(s.Material_Unit(1), 0);
    EXPECT_EQ(s.Material_Name(1).C[0], '\0');
    EXPECT_EQ(s.Material_Name(2).View(), "Steel 45");
    EXPECT_EQ(s.Material_Unit(2), 1);
    // Constants take 12 places per body, so the third constant of body 2 is element 15. Body 1 has
    // model 12 and no constants in the file.
    EXPECT_DOUBLE_EQ(s.Material_Constant(12 + 3), 3.0);
    EXPECT_DOUBLE_EQ(s.Material_Block_A(11), 0.0);
    EXPECT_EQ(s.Stage_Option_1(2), 1);
    EXPECT_DOUBLE_EQ(s.Stage_Option_Value(2), 0.5);
    EXPECT_EQ(s.Stage_Option_5(2), 0);
    EXPECT_EQ(s.Stage_Flag(2), -30);
    // The old file has none of these sections, so the reader must fill in their values for both
    // stages. The strides are five for Reset_Parameter and seven for Stage_Code_Real: stage 2
    // starts at 5 * 2 - 4 = 6 and 7 * 2 - 6 = 8.
    for (int st = 1; st <= 2; ++st) {
        EXPECT_EQ(s.Reset_Mode(st), 0);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * st - 4), 0.7);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * st - 2), 0.995);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * st), 0.0);
        EXPECT_EQ(s.Stage_Code_Int(2 * st), 2);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Real(7 * st - 6), 1.0);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Limit(2 * st), 45.0);
        EXPECT_EQ(s.Stage_Switch(st), 0);
        EXPECT_EQ(s.Table_A_Count(st), 0);
    }
    EXPECT_EQ(s.Heat_Name(1).View(), "0"); // a heat name of 0 is a name
    EXPECT_EQ(s.Heat_Unit(1), 1);
    EXPECT_EQ(s.Heat_Unit(2), 0);
    // What the old reader fills, the writer writes and the current reader reads back.
    const std::string written = Write_PM2D(2);
    std::istringstream in(written);
    std::int32_t row = 2;
    Q2DSCF_Read_V51(in, row, 2);
    ASSERT_GT(row, 0);
    EXPECT_EQ(Write_PM2D(2), written);
}

TEST_F(Q2DSCF_Reader, OldVersionLine) {
    // The fourth number is optional, and a 0 counts like a missing one: class 3 with solver 1. A 1
    // there keeps the 4 as class 4, and a class of -1 gives solver 0. In the last case the 1
    // follows 24 columns of numbers and 235 blanks, so it stands in column 260 and is not read.
    struct Case {
        std::string line;
        int klass, control, solver;
    } cases[] = {
        {"      48       4       2", 3, 2, 1},
        {"      48       4       2       1", 4, 2, 1},
        {"      48      -1       2", -1, 2, 0},
        {"      48       4       2       0", 3, 2, 1},
        {"      48       4       2" + std::string(259 - 24, ' ') + "1", 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_GT(Read_Old(Replace(OLD_FIXTURE, "      48       4       2", c.line), 2), 0);
        EXPECT_EQ(PM2D.SCF.Version, 50);
        EXPECT_EQ(PM2D.SCF.Class_Code, c.klass);
        EXPECT_EQ(PM2D.SCF.Control_Int_3, c.control);
        EXPECT_EQ(PM2D.SCF.Solver, c.solver);
    }
    ASSERT_GT(Read_Old(Replace(OLD_FIXTURE, "      48", "      30"), 2), 0);
    EXPECT_EQ(PM2D.SCF.Version, 50);
}

TEST_F(Q2DSCF_Reader, OldFilesEndAfterTheFormingLinesOfAFlowAnalysis) {
    std::string flow = OLD_FIXTURE;
    flow = flow.substr(0, flow.find("       4\n       2     100"));
    // A flow analysis ends with the two forming lines, the second of which is row 34. The coupled
    // read goes on to the thermal part and fails at row 35.
    EXPECT_EQ(Read_Old(flow, 1), 34);
    EXPECT_EQ(Read_Old(flow, 2), -35);
    // Checks of the old reader: a body line of stage 3 and a volume line of stage 0.
    EXPECT_EQ(Read_Old(Replace(OLD_FIXTURE, "       2       1  Steel 45", "       3       1  Steel 45"), 2),
              -23);
    EXPECT_EQ(Read_Old(Replace(OLD_FIXTURE, "       2       1   0.5", "       0       1   0.5"), 2), -28);
    EXPECT_EQ(Read_Old("Only a title\n", 2), -4);
    EXPECT_EQ(Read_Old("", 2), -4); // the end of the file does not fail the title line
}

} // namespace
