/*
 * Checks the condition file writer by filling the global record PM3D.SCF with known values,
 * writing it to a string stream and comparing the text line by line. The fixture saves and
 * restores the record and the problem kind, which are shared state. Fill_One_Stage gives the tests
 * a common base project, and each test overrides fields after that call and before writing. Output
 * is split at CR LF and then matched against whole golden texts, single expected lines or row
 * counts. A written project reports its line count through the row argument, a refused one -1.
 */
#include "files/file_lines.h"
#include "files/q3dscf_access.h"
#include "files/q3dscf_writer.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One stage of a forming project with one workpiece: the layout of every section, the guard on small
// material constants, the damage constant of model 6 after the expert integers.
const char* const Q3DSCF_WRITER_GOLDEN_ONE_STAGE = R"(Ring
      60       3       2       1
       1       4       0
       0       0       1       2       0
       1       0       0       0
          1.00000000E-04  1.00000000E-03
       1     100
       1  8.00000000E+01  2.50000000E-01  2.00000000E+00  2.50000000E+00      50       0
       0  1.00000000E-02  2.00000000E-02
       0       0       0       0       0       6       0       0       0       0
       0       0       0       0       0       0       0       0       0       0
       0       0       0       0       0       0       0       0       0       0
  5.00000000E-01
          0.00000000E+00  0.00000000E+00  2.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00

       1

       1       2          1.00000000E+01
              -1       5
               2       7

       1      -1       2       0
               1  5.00000000E-01
               2  1.00000000E+00

       1
       1       1       3       0        S45C
          1.00000000E-04 -1.00000000E-04  2.50000000E+00
          2.10000000E+05  3.00000000E-01  1.20000000E-05  7.85000000E-09  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       1       1       0       0  1.00000000E-04  2.50000000E+01  0.00000000E+00  5.00000000E+01
       1       1                          7.00000000E-01  0.00000000E+00  2.00000000E-01  9.95000000E-01

       1       3       1       1       1  1.00000000E+00       0       5

       1       0       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00       0
               0       0       0
               0       0       0
          0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00
               0
               0       0       0          0.00000000E+00       0

       1       0
               0       0  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1     200    1000       0       0

       1  1.00000000E-04  1.00000000E-02  1.00000000E+07  0.00000000E+00  0.00000000E+00

       1     100

       1       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       0

       1       0

       1       0       0
               0       0
               0       0

       1       0       0       0       0

          5.00000000E-01

)";

// The end of a coupled two-stage project: the constant line, then the heat records.
const char* const GOLDEN_HEAT_TAIL = R"(          5.00000000E-01

       1
       2     100       2       0
          1.00000000E-05  1.10000000E+03  1.00000000E+00
       3  1.00000000E-02       3  1.00000000E-02  1.00000000E-01

       1  2.00000000E+01  7.00000000E-01  2.00000000E-02        Steel hot
       2  2.50000000E+01  6.00000000E-01  3.00000000E-02        Die B

       1      10      20       0       0
               5       5       0       0
          1.50000000E+00  2.50000000E+00  0.00000000E+00  0.00000000E+00
          3.00000000E+01  4.00000000E-01  5.00000000E-02
       2       0       0       0       0
               0       0       0       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00

       1
       1       3       4  1.00000000E+00  2.00000000E+00  3.00000000E+00  4.00000000E+00  5.00000000E+00

       0
)";

// Cuts the text at each CR LF and drops the terminator, so a blank line becomes an empty string.
// Text after the last CR LF raises a test failure and is left out of the result, which also ends
// the loop.
std::vector<std::string> Q3dscf_Writer_Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t e = text.find("\r\n", p);
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        if (e == std::string::npos) break;
        lines.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

// Puts LF after each line, as the golden raw strings have it, so the two can be compared directly.
// With from set, the result starts at that zero-based line, which lets a test compare only the end
// of a file.
std::string Q3dscf_Writer_Join(const std::vector<std::string>& lines, std::size_t from = 0) {
    std::string s;
    for (std::size_t i = from; i < lines.size(); ++i) s += lines[i] + "\n";
    return s;
}

// Sizes the array to the list and fills it from index 1, since these arrays are one-based. A list
// of one value therefore covers stage 1 or body 1 only.
void I4(Array_I4& a, std::initializer_list<std::int32_t> v) {
    Array_Resize_I4(a, static_cast<int>(v.size()));
    int i = 1;
    for (std::int32_t x : v) a(i++) = x;
}

void R8(Array_R8& a, std::initializer_list<double> v) {
    Array_Resize_R8(a, static_cast<int>(v.size()));
    int i = 1;
    for (double x : v) a(i++) = x;
}

// The writer takes the problem kind from a global rather than from an argument of Write, so the
// fixture owns both globals for the length of a test.
class Q3DSCF_Writer_Test : public ::testing::Test {
protected:
    // A fresh record leaves the arrays unsized, and the golden text relies on these being written
    // as zeros. Problem 1 yields no heat records; the coupled test switches to 2 after this has
    // run.
    void SetUp() override {
        saved_ = PM3D.SCF;
        saved_problem_ = PRJ_Scratch.Info.Problem;
        PM3D.SCF = SCF{};
        PRJ_Scratch.Info.Problem = 1;
    }
    // The refusal test hands the log a pointer to its local vector, so the capture has to be
    // dropped here, before a later test logs anything.
    void TearDown() override {
        PM3D.SCF = saved_;
        PRJ_Scratch.Info.Problem = saved_problem_;
        Log_Capture(nullptr);
    }

    // Resets row before the call, so the value handed back comes from this write alone: the number
    // of lines, or -1 with an empty string on refusal.
    static std::string Write(std::int32_t& row) {
        std::ostringstream out;
        row = 0;
        Q3DSCF_Write(out, row);
        return out.str();
    }

    // The one-stage project of Q3DSCF_WRITER_GOLDEN_ONE_STAGE; arrays the record does not size write zeros.
    static void Fill_One_Stage() {
        // Sets only the fields named below and clears nothing else. A test that calls this in a
        // loop must set its own fields again after each call, because fields not listed here keep
        // their values from the round before.
        SCF& r = PM3D.SCF;
        r.Title.Set("Ring");
        // These header values can be found in the golden text in order: 60, 3, 2, 1 on the second
        // line, then 1 and 4 at the start of the third.
        r.Version = 60;
        r.Class_Code = 3;
        r.Control_Int_3 = 2;
        r.Solver = 1;
        r.Plastic = 1;
        r.Cores = 4;
        r.Incompressibility = 1;
        r.Unit = 2;
        r.Friction_Switch = 1;
        r.Velocity_Pressure_Error = 1e-4;
        r.FE_Error = 1e-3;
        r.First_Step = 1;
        r.Last_Step = 100;
        r.Remeshing_Type = 1;
        r.Angle_Max = 80;
        r.Distortion = 0.25;
        r.Penetration = 2;
        r.Expansion = 2.5;
        r.After_Remeshing = 50;
        r.Contact_R1 = 0.01;
        r.Contact_R2 = 0.02;
        r.Expert_I[5] = 6; // damage model 6: its constant follows the expert integers
        r.Damage_Constant[5] = 0.5;
        r.Damage_Constant[4] = 9.0; // another model's constant: not written
        // Index 2 is the third real, so 2.0 stands third in the first row of ten. The reals fill
        // 33 places, written as rows of 10, 10, 10 and 3.
        r.Expert_R[2] = 2.0;
        r.nStage = 1;
        I4(r.Forming_Subtype, {0});
        // Subtype 0 adds no subtype lines and keeps the stage number positive in the stage line.
        I4(r.Stroke_Control_Type, {2});
        R8(r.Stroke_Control_Value, {10.0});
        // Stroke method 2 is one that writes two point lines, body before node: -1 and 5, then 2
        // and 7.
        I4(r.Stroke_P1_Body, {-1});
        I4(r.Stroke_P1_Node, {5});
        I4(r.Stroke_P2_Body, {2});
        I4(r.Stroke_P2_Node, {7});
        I4(r.Storage_Mode, {-1});
        I4(r.Storage_Count, {2});
        // One stage has room for 100 points, whatever its count says. Here the count is 2, so the
        // golden text lists 0.5 and 1.0 and stops.
        Array_Resize_R8(r.Storage_List, 100);
        r.Storage_List(1) = 0.5;
        r.Storage_List(2) = 1.0;
        r.Storage_List(3) = 7.0; // beyond the count
        r.Workpiece_Count = 1;
        Array_Resize_Chr(r.Material_Name, 1);
        r.Material_Name(1).Set("S45C");
        // Index 4 is the place right after the four letters. The golden line ends with the name
        // itself, with no padding behind it.
        r.Material_Name(1).C[4] = '\0';
        I4(r.Material_Model, {3});
        I4(r.Material_Flag, {0});
        // The first two values exercise the guard on small constants: 0.0 is written as 1.0E-04
        // and -0.00005 as -1.0E-04, so the sign survives and zero becomes positive. 2.5 passes
        // unchanged. For model 3 only three of the twelve values appear.
        R8(r.Material_Constant, {0.0, -0.00005, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Fills the first of three rows of ten in the material section; the golden text has zeros
        // in the other two.
        R8(r.Material_Block_A, {210000, 0.3, 1.2e-5, 7.85e-9, 0, 0, 0, 0, 0, 0});
        I4(r.Reset_Option_1, {1});
        I4(r.Reset_Option_2, {1});
        R8(r.Reset_Value_1, {1e-4});
        R8(r.Reset_Value_2, {25});
        R8(r.Reset_Value_4, {50});
        I4(r.Reset_Mode, {1});
        // The file does not keep these values side by side: the golden line reads 0.7, 0, 0.2,
        // 0.995, with a zero between the first and second stored values.
        R8(r.Reset_Parameter, {0.7, 0.2, 0.995, 0, 0});
        // The golden line for these options is 1, 3, 1, 1, 1, 1.0, 0, 5: the stage number, options
        // 1 to 4, the real value, a zero, then option 6.
        I4(r.Stage_Option_1, {3});
        I4(r.Stage_Option_2, {1});
        I4(r.Stage_Option_3, {1});
        I4(r.Stage_Option_4, {1});
        R8(r.Stage_Option_Value, {1.0});
        I4(r.Stage_Option_6, {5});
        I4(r.Stage_Int_Group, {200});
        I4(r.Stage_Int_1, {1000});
        R8(r.Stage_Real_1, {1e-4});
        R8(r.Stage_Real_2, {0.01});
        R8(r.Stage_Real_3, {1e7});
        I4(r.Stage_Flag, {100});
    }

    // The forming lines of stage 1: from the line after the number of stages to the blank line.
    static std::vector<std::string> Stage_Forming_Lines(const std::vector<std::string>& lines) {
        // Skips past two blank lines, the one that closes the header and the one after the number
        // of stages, so k stops on the first line of stage 1. Output with fewer blank lines gives
        // an empty result, which the caller asserts against.
        std::size_t k = 0;
        int blanks = 0;
        while (k < lines.size() && blanks < 2) blanks += lines[k++].empty() ? 1 : 0;
        // Collects up to the next blank line. With a single stage that is the whole forming
        // section; with more stages their lines would be included too.
        std::vector<std::string> out;
        while (k < lines.size() && !lines[k].empty()) out.push_back(lines[k++]);
        return out;
    }

private:
    // A full copy of the record as it was before the test, put back in TearDown.
    SCF saved_;
    std::int32_t saved_problem_ = 0;
};

// Compares the complete text, then checks that row equals the number of lines and that no line
// ends in a blank. The same record is then saved to disk and must give the same text.
TEST_F(Q3DSCF_Writer_Test, OneStageFormingProjectWritesTheCurrentLayout) {
    Fill_One_Stage();
    std::int32_t row = 0;
    const std::string text = Write(row);
    const std::vector<std::string> lines = Q3dscf_Writer_Lines_Of(text);
    EXPECT_EQ(Q3dscf_Writer_Join(lines), Q3DSCF_WRITER_GOLDEN_ONE_STAGE);
    EXPECT_EQ(row, static_cast<std::int32_t>(lines.size()));
    for (const std::string& l : lines) EXPECT_TRUE(l.empty() || l.back() != ' ') << "trailing blank: " << l;

    // A save writes the same file through the condition file's entry.
    Scoped_Hook_Recorder rec;
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("q3dscf_writer_test_" + std::to_string(::getpid()) + ".q3dscf"))
                                 .string();
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(path, "W"));
    // The file is read back as raw bytes because the splitter needs the CR LF pairs intact.
    // Reading straight after the call also requires that the save has finished writing by the time
    // it returns.
    std::ifstream file(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Removed before the comparison, so a mismatch does not leave the file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(Q3dscf_Writer_Join(Q3dscf_Writer_Lines_Of(saved)), Q3DSCF_WRITER_GOLDEN_ONE_STAGE);
    EXPECT_TRUE(rec.Boxes.empty());
}

// Two stages are written while most stage arrays hold one entry, so the second heat stage comes
// out as zeros. The stage count is checked at index 18: 17 header lines and a blank line come
// before it.
TEST_F(Q3DSCF_Writer_Test, CoupledProjectEndsWithItsHeatRecords) {
    Fill_One_Stage();
    SCF& r = PM3D.SCF;
    r.nStage = 2;
    // Turns on the heat records at the end of the file; the heat fields below are what fills them.
    PRJ_Scratch.Info.Problem = 2;
    r.Heat_Option = 1;
    r.Heat_Int_1 = 2;
    r.Heat_Int_2 = 100;
    r.Heat_Int_3 = 2;
    r.Heat_Real_1 = 1e-5;
    r.Heat_Real_2 = 1100;
    r.Heat_Real_3 = 1.0;
    r.Heat_Int_5 = 3;
    r.Heat_Real_4 = 0.01;
    r.Heat_Int_6 = 3;
    r.Heat_Real_5 = 0.01;
    r.Heat_Real_6 = 0.1;
    Array_Resize_Chr(r.Heat_Name, 2);
    r.Heat_Name(1).Set("Steel hot");
    // The terminator goes right after the nine characters of the name, inner blank included; for
    // the second name that is index 5.
    r.Heat_Name(1).C[9] = '\0';
    r.Heat_Name(2).Set("Die B");
    r.Heat_Name(2).C[5] = '\0';
    R8(r.Heat_Forming_1, {20, 25});
    R8(r.Heat_Forming_2, {0.7, 0.6});
    R8(r.Heat_Forming_3, {0.02, 0.03});
    I4(r.Heat_Stage_Int_1, {10});
    I4(r.Heat_Stage_Int_2, {20});
    I4(r.Heat_Stage_Int_5, {5});
    I4(r.Heat_Stage_Int_6, {5});
    R8(r.Heat_Stage_Real_1, {1.5});
    R8(r.Heat_Stage_Real_2, {2.5});
    R8(r.Heat_Stage_Real_5, {30});
    R8(r.Heat_Stage_Real_6, {0.4});
    R8(r.Heat_Stage_Real_7, {0.05});
    // Table A gets one row, written as its number, two integers and five reals: 1, 3, 4, then 1 to
    // 5. Table B has count 0 and is reduced to the line with that zero.
    r.Heat_Table_A_Count = 1;
    I4(r.Heat_Table_A_Int_1, {3});
    I4(r.Heat_Table_A_Int_2, {4});
    R8(r.Heat_Table_A_Real_1, {1});
    R8(r.Heat_Table_A_Real_2, {2});
    R8(r.Heat_Table_A_Real_3, {3});
    R8(r.Heat_Table_A_Real_4, {4});
    R8(r.Heat_Table_A_Real_5, {5});
    r.Heat_Table_B_Count = 0;

    std::int32_t row = 0;
    const std::vector<std::string> lines = Q3dscf_Writer_Lines_Of(Write(row));
    ASSERT_EQ(row, static_cast<std::int32_t>(lines.size()));
    // Starting at lines.size() lets the assert below detect that nothing matched. The loop keeps
    // the last match. The damage constant is also 0.5, but its line has two leading blanks instead
    // of ten and so does not match.
    std::size_t c1 = lines.size();
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == "          5.00000000E-01") c1 = k;
    ASSERT_LT(c1, lines.size());
    EXPECT_EQ(Q3dscf_Writer_Join(lines, c1), GOLDEN_HEAT_TAIL);
    // Both stages appear in every per-stage section (stage 2 reads zeros where arrays end).
    EXPECT_EQ(lines[18], "       2");
}

// Runs pairs of stroke method and subtype code through the writer. Methods 2, 52 and 60 add the
// two point lines, methods 1 and 3 do not. Codes of zero or below add nothing, and positive codes
// add a code line with or without triples.
TEST_F(Q3DSCF_Writer_Test, StrokeMethodsAndSubtypesAddTheirLines) {
    struct Case {
        std::int32_t method, code;
        std::vector<std::string> lines; // after the stage line: n nodes, d first subtype line, triples
    };
    // Written out by hand from the record below (subtype reals 1 to 14 hold 1 to 14): a code with
    // reals 1 and 8, then the triples of reals 2 to 4, 5 to 7, 9 to 11 and 12 to 14 that it asks for.
    const std::string n1 = "              -1       5", n2 = "               2       7";
    // Takes the code already padded to eight columns and appends reals 1 and 8, the two values
    // that share the line with the code.
    const auto d = [](const char* code) { return std::string(code) + "  1.00000000E+00  8.00000000E+00"; };
    const std::string t2 = "          2.00000000E+00  3.00000000E+00  4.00000000E+00",
                      t5 = "          5.00000000E+00  6.00000000E+00  7.00000000E+00",
                      t9 = "          9.00000000E+00  1.00000000E+01  1.10000000E+01",
                      t12 = "          1.20000000E+01  1.30000000E+01  1.40000000E+01";
    // The triples do not follow from the last digit alone: 2 asks for reals 2 to 4 and 9 to 11,
    // while 42 asks for 2 to 4 and 5 to 7. Code 44 asks for all four triples, and with method 60
    // its lines come after the point lines.
    const std::vector<Case> cases = {
        {1, 0, {}},
        {2, 0, {n1, n2}},
        {52, 0, {n1, n2}},
        {60, 0, {n1, n2}},
        {3, -5, {}},
        {1, 1, {d("       1")}},
        {1, 23, {d("      23")}},
        {1, 33, {d("      33")}},
        {1, 2, {d("       2"), t2, t9}},
        {1, 14, {d("      14"), t9, t12}},
        {1, 34, {d("      34"), t9, t12}},
        {1, 42, {d("      42"), t2, t5}},
        {60, 44, {n1, n2, d("      44"), t2, t5, t9, t12}},
    };
    for (const Case& c : cases) {
        Fill_One_Stage();
        SCF& r = PM3D.SCF;
        r.Stroke_Control_Type(1) = c.method;
        r.Forming_Subtype(1) = c.code;
        // Real number k gets the value k, so a number in the output tells which field it came from
        // and a swapped field shows up as a wrong digit.
        Array_R8* reals[14] = {&r.Subtype_Real_1,  &r.Subtype_Real_2,  &r.Subtype_Real_3,  &r.Subtype_Real_4,
                               &r.Subtype_Real_5,  &r.Subtype_Real_6,  &r.Subtype_Real_7,  &r.Subtype_Real_8,
                               &r.Subtype_Real_9,  &r.Subtype_Real_10, &r.Subtype_Real_11, &r.Subtype_Real_12,
                               &r.Subtype_Real_13, &r.Subtype_Real_14};
        for (int k = 0; k < 14; ++k) R8(*reals[k], {static_cast<double>(k + 1)});
        std::int32_t row = 0;
        const std::vector<std::string> got = Stage_Forming_Lines(Q3dscf_Writer_Lines_Of(Write(row)));
        ASSERT_GE(row, 0);
        ASSERT_FALSE(got.empty());
        // A code above zero makes the writer negate the stage number. For 60/44 the line starts
        // with -1 and 60, while for 3/-5 it starts with 1 and 3.
        const std::string stage = c.code > 0 ? "      -1" : "       1";
        const std::string method = std::to_string(c.method);
        // Compares the first two columns of eight characters, stage and method; the method is
        // right-aligned by hand, so 60 gets six blanks in front. The rest of the stage line is not
        // checked here.
        EXPECT_EQ(got[0].substr(0, 16), stage + std::string(8 - method.size(), ' ') + method)
            << c.method << "/" << c.code;
        // Comparing whole vectors checks the order and the number of extra lines as well as their
        // text.
        EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), c.lines) << c.method << "/" << c.code;
    }
}

// The codes are checked for all stages before output starts: stage 1 holds the valid code 44, yet
// nothing of the file may appear when stage 2 is bad.
TEST_F(Q3DSCF_Writer_Test, UnknownSubtypeIsRefusedBeforeAnyLineIsWritten) {
    std::vector<std::string> log;
    Log_Capture(&log);
    // 3, 15 and 45 each lie one past an accepted code: 2, 14 and 44. Code 3 is refused although
    // 13, 23 and 33 are accepted.
    for (std::int32_t code : {3, 15, 45, 100}) {
        Fill_One_Stage();
        SCF& r = PM3D.SCF;
        r.nStage = 2;
        I4(r.Forming_Subtype, {44, code}); // the bad code is in the last stage
        // Emptied in each round so that the size check below counts the messages of one write
        // only.
        log.clear();
        std::int32_t row = 0;
        EXPECT_EQ(Write(row), "") << code;
        EXPECT_EQ(row, -1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], "Unsupported subtype " + std::to_string(code));
        std::int32_t found = 0;
        // The return value is the one-based number of the offending stage, and the code itself
        // comes back through the second argument.
        EXPECT_EQ(Q3DSCF_Unsupported_Subtype(r, found), 2);
        EXPECT_EQ(found, code);
    }
    for (std::int32_t code : {-7, 0, 1, 2, 11, 12, 13, 14, 21, 24, 31, 34, 41, 44})
        EXPECT_TRUE(Q3DSCF_Subtype_Known(code)) << code;
}

// Sets counts larger than the room in the record and checks both the count written and the number
// of rows that follow. The two must agree, or a reader that trusts the count would lose its place.
TEST_F(Q3DSCF_Writer_Test, CountsBeyondTheRecordsRoomAreWrittenWithinIt) {
    Fill_One_Stage();
    SCF& r = PM3D.SCF;
    r.nStage = 2;
    // Stage 1 asks for 150 points with a negative count and stage 2 for 101, so both signs and a
    // count just one too high are covered.
    I4(r.Storage_Mode, {-2, -1});
    I4(r.Storage_Count, {-150, 101});
    // Model 7 is the one tested with a table. Its values are not set here, and the expected line
    // shows them as 1.0E-04, not zero.
    I4(r.Material_Model, {7});
    I4(r.Material_Table_Count, {1000});
    I4(r.Reset_Option_3, {2, 0});
    I4(r.Reset_Table_Count_3, {50, 0});
    // Each table goes over its limit in a different stage, A with 15 rows in stage 1 and B with 11
    // in stage 2, so the stage number tells the two count lines apart.
    I4(r.Table_A_Count, {15, 0});
    I4(r.Table_B_Count, {0, 11});
    std::int32_t row = 0;
    const std::vector<std::string> lines = Q3dscf_Writer_Lines_Of(Write(row));
    ASSERT_EQ(row, static_cast<std::int32_t>(lines.size()));
    // Finds the first line equal to the whole text, blanks included. A miss is recorded as a test
    // failure that names the line.
    auto index_of = [&](const std::string& s) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k] == s) return k;
        ADD_FAILURE() << "missing line: " << s;
        return lines.size();
    };
    // Counts the lines directly below k that begin with width blanks, stopping at a blank line or
    // at one with text in those columns. With width 8, the next stage line ends the count because
    // its number sits in the eighth column.
    auto rows_after = [&](std::size_t k, std::size_t width) {
        std::size_t n = 0;
        while (++k < lines.size() && !lines[k].empty() &&
               lines[k].compare(0, width, std::string(width, ' ')) == 0)
            ++n;
        return n;
    };
    // Storage: the sign of the count kept, its size cut to the 100 points of a stage.
    std::size_t k = index_of("       1      -2    -100       0");
    EXPECT_EQ(rows_after(k, 8), 100u);
    k = index_of("       2      -1     100       0");
    EXPECT_EQ(rows_after(k, 8), 100u);
    // Model 7: 150 rows of four values fill the 600 table values of a body.
    k = index_of("             150  1.00000000E-04  1.00000000E-04  1.00000000E-04  1.00000000E-04");
    EXPECT_EQ(lines[k + 150].substr(0, 16), "             150");
    // Reset table of 20 pairs, tables A and B of 10 rows.
    k = index_of("                      20");
    EXPECT_EQ(lines[k + 20].substr(0, 24), "                      20");
    EXPECT_TRUE(lines[k + 21].empty() || lines[k + 21].compare(0, 16, std::string(16, ' ')) != 0);
    k = index_of("       1      10");
    EXPECT_EQ(lines[k + 10].substr(0, 16), "              10");
    // The count line of stage 2 must follow right after the tenth row, which shows that no
    // eleventh row was written.
    EXPECT_EQ(lines[k + 11], "       2       0");
    k = index_of("       2      10");
    EXPECT_EQ(lines[k + 10].substr(0, 16), "              10");
    EXPECT_TRUE(lines[k + 11].empty());
}

} // namespace
