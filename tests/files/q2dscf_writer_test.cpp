/*
 * Checks the text that Q2DSCF_Write makes from the global records PM2D.SCF and PRJ_Scratch: line
 * order, column widths, optional lines, limits on counts and the result after a stream failure. A
 * test fills those globals, runs the writer, cuts the text at CR LF and compares lines by
 * position, or compares the whole text with a golden copy. The row argument is a second result:
 * the number of lines on success, a negative line number on failure. Since the records are shared
 * state, the fixture clears them around each test, and loops over cases free or refill them before
 * each write.
 */
#include "files/file_lines.h"
#include "files/q2dscf_writer.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Q2dscf_Writer_Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t e = text.find("\r\n", p);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns a vector.
        EXPECT_NE(e, std::string::npos) << "every line ends with CR LF";
        // Without this break, npos + 2 would wrap to 1 and the loop would start again near the
        // front of the text and never end.
        if (e == std::string::npos) break;
        lines.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

std::string Q2dscf_Writer_Write_Text(std::int32_t& row) {
    std::ostringstream out;
    // The count starts from zero here, so whatever the caller left in row does not matter.
    row = 0;
    Q2DSCF_Write(out, row);
    return out.str();
}

// A record of one stage with one body, sized as the save sizes it.
void Size_One_Stage(SCF& r) {
    // The sizes below follow from these two counts: one element for a plain per-stage or per-body
    // array, one full block for an array that keeps a group of values per stage or body.
    r.nStage = 1;
    r.Workpiece_Count = 1;
    for (Array_I4* a :
         {&r.Forming_Subtype,        &r.Stroke_Control_Type, &r.Stroke_P1_Body,      &r.Stroke_P1_Node,
          &r.Stroke_P2_Body,         &r.Stroke_P2_Node,      &r.Storage_Mode,        &r.Storage_Count,
          &r.Storage_Number,         &r.Material_Model,      &r.Material_Flag,       &r.Material_Table_Count,
          &r.Reset_Option_1,         &r.Reset_Option_2,      &r.Reset_Option_3,      &r.Reset_Option_4,
          &r.Reset_Table_Count_1,    &r.Reset_Table_Count_2, &r.Reset_Table_Count_3, &r.Reset_Table_Count_4,
          &r.Reset_Coefficient_Flag, &r.Reset_Mode,          &r.Stage_Option_1,      &r.Stage_Option_5,
          &r.Stage_Option_6,         &r.Stage_Code,          &r.Stage_Switch,        &r.Table_A_Count,
          &r.Table_B_Count,          &r.Heat_Stage_Int_1})
        Array_Resize_I4(*a, 1);
    for (Array_R8* a :
         {&r.Stroke_Control_Value, &r.Stroke_Control_Value_2, &r.Reset_Value_1, &r.Reset_Value_2,
          &r.Stage_Option_Value, &r.Heat_Forming_1, &r.Heat_Forming_2, &r.Heat_Forming_3})
        Array_Resize_R8(*a, 1);
    // Block lengths set the limits that the count test checks: 100 storage values, and 40 reset
    // values read as 20 pairs. The 600 material table values are used in groups of three, of which
    // the first two are written.
    Array_Resize_R8(r.Storage_List, 100);
    Array_Resize_R8(r.Material_Constant, 12);
    Array_Resize_R8(r.Material_Table, 600);
    Array_Resize_R8(r.Material_Block_A, 10);
    Array_Resize_R8(r.Reset_Table_2, 40);
    Array_Resize_R8(r.Reset_Coefficient, 5);
    Array_Resize_R8(r.Reset_Parameter, 5);
    Array_Resize_R8(r.Stage_Code_Real, 7);
    r.Material_Name.Resize(1);
    r.Heat_Name.Resize(1);
}

// Gives each test a freed SCF record and a known problem type, and puts the problem type back
// afterwards, because both live in globals that outlast the test.
class Q2DSCF_Writer_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_problem_ = PRJ_Scratch.Info.Problem;
        PM2D_Free_SCF();
        // Set after the free, so that clearing the record cannot undo it.
        PM2D.SCF.Cores = 4;
        PRJ_Scratch.Info.Problem = 1;
    }
    void TearDown() override {
        PM2D_Free_SCF();
        PRJ_Scratch.Info.Problem = saved_problem_;
    }
    std::int32_t saved_problem_ = 0;
};

// Fills the record behind GOLDEN_ONE_STAGE. Several tests call it and then override single fields,
// so a changed value here also changes the golden text and the line positions those tests count
// on.
void Fill_One_Stage_Fixture() {
    SCF& r = PM2D.SCF;
    // Problem type 2 brings in the thermal sections, where the heat name and its 20.0 appear.
    // TearDown restores the earlier value.
    PRJ_Scratch.Info.Problem = 2;
    r.Title.Set("Ring");
    r.Version = 60;
    r.Class_Code = 4;
    r.Expert_I[6 - 1] = 6;
    r.Damage_Constant[6 - 1] = 3.9;
    Size_One_Stage(r);
    // A positive value here makes the stage number on the stroke line negative: the golden text
    // shows -1 before code 52.
    r.Forming_Subtype(1) = 1;
    r.Stroke_Control_Type(1) = 52;
    r.Stroke_Control_Value(1) = 12.5;
    r.Stroke_Control_Value_2(1) = -250.0;
    r.Stroke_P1_Body(1) = 1;
    r.Stroke_P1_Node(1) = 12;
    r.Stroke_P2_Body(1) = 2;
    r.Stroke_P2_Node(1) = 30;
    r.Storage_Mode(1) = -2;
    // The header shows -2 as it stands, yet two list lines follow, holding 1.0 and 2.5.
    r.Storage_Count(1) = -2;
    r.Storage_List(1) = 1.0;
    r.Storage_List(2) = 2.5;
    r.Material_Model(1) = 10;
    r.Material_Name(1).Set("AL6061");
    // These three values exercise the rules applied while writing. The model 10 line shows
    // 1.0E-04, 1.0E-04 and -1.0E-04, so no size below 1.0E-04 is left and the minus sign survives,
    // whereas model 9 writes 2.0E-05 and -3.0E-05 unchanged.
    r.Material_Constant(4) = -5;
    r.Material_Constant(5) = 2.0e-5;
    r.Material_Constant(6) = -3.0e-5;
    r.Material_Block_A(1) = 70000.0;
    r.Material_Block_A(2) = 0.33;
    r.Reset_Option_2(1) = 3;
    r.Reset_Value_2(1) = 20.0;
    r.Reset_Table_Count_2(1) = 1;
    r.Reset_Table_2(1) = 0.5;
    r.Reset_Table_2(2) = 400.0;
    r.Reset_Mode(1) = 1;
    // The written order has a zero after the first value: 0.8, 0, 0.5, 1.0. Parameters 2 and 3
    // therefore stand one column further right than their index suggests.
    r.Reset_Parameter(1) = 0.8;
    r.Reset_Parameter(2) = 0.5;
    r.Reset_Parameter(3) = 1.0;
    r.Stage_Option_1(1) = 1;
    r.Stage_Option_Value(1) = 1.05;
    r.Stage_Code(1) = 41;
    r.Stage_Code_Real(1) = 0.3;
    r.Heat_Name(1).Set("Air");
    r.Heat_Forming_1(1) = 20.0;
}

// The whole file of a one-stage coupled project, column by column.
const char* const GOLDEN_ONE_STAGE = R"(Ring
      60       4       0       0
       0       4       0
       0       0       0       0       0
       0       0       0       0
          0.00000000E+00  0.00000000E+00
       0       0
       0  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00       0       0
       0  0.00000000E+00  0.00000000E+00
       0       0       1       1       0       6       0       0       0       0
       0       0       0       0       0       0       0       0       0       0
       0       0       0       0       0       0       0       0      10       0
  3.90000000E+00
          1.00000000E+01  1.00000000E+00  2.00000000E+00  5.00000000E-01  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  1.00000000E+07  0.00000000E+00  1.00000000E+01  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00

       1

      -1      52          1.25000000E+01
 -2.50000000E+02
               1      12
               2      30

       1      -2      -2       0
               1  1.00000000E+00
               2  2.50000000E+00

       1
       1       1      10       0        AL6061
          1.00000000E-04  1.00000000E-04 -1.00000000E-04
          7.00000000E+04  3.30000000E-01  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       0       3       0       0  0.00000000E+00  2.00000000E+01  0.00000000E+00  0.00000000E+00
                       1
                       1  5.00000000E-01  4.00000000E+02

       1       1                          8.00000000E-01  0.00000000E+00  5.00000000E-01  1.00000000E+00

       1       1          1.05000000E+00       0       0

       1       0       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00       0
               0       0       0
               0       0       0
          0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00
               0
               0       0       0          0.00000000E+00       0

       1      41
               0       0  0.00000000E+00  0.00000000E+00
          3.00000000E-01  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       0       0       0       0

       1  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       0

       1       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1       0

       1       0

       1       0       0
               0       0
               0       0

       1       0       0       0       0

       1       0  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00

       1
       2     100       2       0
          1.00000000E-05  0.00000000E+00  1.00000000E+00
       3  1.00000000E-02       3  1.00000000E-02  1.00000000E-01

       1  2.00000000E+01  0.00000000E+00  0.00000000E+00        Air

       1       0       0       0       0
               0       0       0       0
          0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00
          0.00000000E+00  0.00000000E+00  0.00000000E+00

       0

       0
)";

// The golden literal has bare LF line ends, so the written text must lose its CRs before the two
// can be compared. A CR that is not followed by LF is kept and makes the comparison fail.
std::string Without_CR(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

TEST_F(Q2DSCF_Writer_Test, WritesEverySectionInItsFixedColumns) {
    Fill_One_Stage_Fixture();
    std::int32_t row = 0;
    const std::string text = Q2dscf_Writer_Write_Text(row);
    const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(text);
    EXPECT_EQ(Without_CR(text), GOLDEN_ONE_STAGE);
    // Blank separator lines count too, so row must equal the full number of lines.
    EXPECT_EQ(row, static_cast<std::int32_t>(lines.size()));
    for (const std::string& l : lines) EXPECT_TRUE(l.empty() || l.back() != ' ') << "trailing blank: " << l;
}

TEST_F(Q2DSCF_Writer_Test, FieldsThatDoNotFitWidenAndReadBack) {
    struct Int_Case {
        long long value;
        int width;
        const char* text;
    };
    // The width is a minimum: -123456789 needs ten characters and gets them in a field of 8, with
    // no digit cut off.
    for (const Int_Case& c :
         {Int_Case{60, 8, "      60"}, Int_Case{-7, 8, "      -7"}, Int_Case{12345678, 8, "12345678"},
          Int_Case{-123456789, 8, "-123456789"}, Int_Case{2147483647, 16, "      2147483647"}}) {
        EXPECT_EQ(File_Format_Int(c.value, c.width), c.text);
    }
    struct Real_Case {
        double value;
        const char* text;
        bool exact; // the text reads back to the very value
    };
    // A real takes 16 characters with eight decimals while its exponent has two digits. With three
    // digits a short form is right-aligned instead, as for 1E-300. The last case would round up to
    // 1.00000000E+100 at eight decimals, so it too takes the short form, which exactly fills 16
    // characters.
    for (const Real_Case& c :
         {Real_Case{12.3456789, "  1.23456789E+01", true}, Real_Case{0.0, "  0.00000000E+00", true},
          Real_Case{-1.0e-3, " -1.00000000E-03", true}, Real_Case{1.0e-300, "          1E-300", true},
          Real_Case{-1.5e200, "       -1.5E+200", true},
          Real_Case{9.9999999999e99, "9.9999999999E+99", true}}) {
        const std::string t = File_Format_Real(c.value);
        EXPECT_EQ(t, c.text) << c.value;
        if (c.exact) {
            EXPECT_EQ(Parse_Double(t), c.value) << t;
        }
    }
    // Full-width integers side by side stay two numbers.
    SCF& r = PM2D.SCF;
    // Each of these fills or exceeds its 8 columns. File_Format_Int adds no blank to 12345678, yet
    // the expected line has one before each number; without it 12345678 and -1234567 would run
    // together. The leading 0 is the version, which this test leaves unset.
    r.Class_Code = 12345678;
    r.Control_Int_3 = -1234567;
    r.Solver = -123456789;
    std::int32_t row = 0;
    const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(Q2dscf_Writer_Write_Text(row));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "       0 12345678 -1234567 -123456789");
    EXPECT_EQ(lines[1].find('*'), std::string::npos);
}

TEST_F(Q2DSCF_Writer_Test, OptionalLinesAndSectionsOfAnEmptyProject) {
    struct Case {
        int damage_model;
        int class_code;
        int problem;
        std::size_t lines;
        const char* line13; // first characters of line 13
        const char* last;
    };
    const Case cases[] = {
        {4, 3, 1, 36, "        ", ""},         // no H13, ends after section N
        {9, 3, 1, 36, "        ", ""},         // no model 9 constant either
        {5, 3, 1, 37, "  0.00000000E+00", ""}, // H13 holds constant 5
        {8, 4, 1, 38, "  4.27000000E-01", ""}, // H13 and the blank line of section Z
        {1, 3, 2, 46, "        ", "       0"}, // thermal sections, ends with X2 count
    };
    for (const Case& c : cases) {
        // Each case starts from a freed record, so nothing set for the previous case can add
        // lines.
        PM2D_Free_SCF();
        PM2D.SCF.Expert_I[6 - 1] = c.damage_model;
        PM2D.SCF.Class_Code = c.class_code;
        PRJ_Scratch.Info.Problem = c.problem;
        std::int32_t row = 0;
        const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(Q2dscf_Writer_Write_Text(row));
        // Must stop the test on a mismatch, because the checks below index lines directly.
        ASSERT_EQ(lines.size(), c.lines) << c.damage_model << " " << c.class_code << " " << c.problem;
        // The prefix tells the two layouts apart: the constant line has its number after two
        // blanks, while the row that otherwise stands here begins with eight.
        EXPECT_EQ(lines[12].substr(0, std::string(c.line13).size()), c.line13);
        EXPECT_EQ(lines.back(), c.last);
        EXPECT_EQ(lines[1].substr(0, 8), "       0") << "the version stands first on line 2";
        EXPECT_EQ(lines[0], "") << "an empty title gives a blank first line";
    }
}

TEST_F(Q2DSCF_Writer_Test, StrokeCodesSelectTheirFurtherLines) {
    struct Case {
        int code;
        int flag;
        std::vector<std::string> after_s1;
    };
    const std::string p1 = "               1      12", p2 = "               2      30";
    const std::string d = " -2.50000000E+02";
    // The sign of the code has no effect on the further lines. In these cases a last digit of 2
    // brings the two body and node lines, and a tens digit of 2, 3 or 5 brings the second control
    // value before them: -112 gives points alone, -21 the value alone, 32 both.
    const Case cases[] = {{1, 0, {}},    {60, 0, {}},  {2, 0, {p1, p2}},      {-112, 0, {p1, p2}},
                          {-21, 0, {d}}, {51, 0, {d}}, {-52, 0, {d, p1, p2}}, {32, 11, {d, p1, p2}},
                          {1, -3, {}}};
    for (const Case& c : cases) {
        Fill_One_Stage_Fixture();
        PM2D.SCF.Stroke_Control_Type(1) = c.code;
        PM2D.SCF.Forming_Subtype(1) = c.flag;
        std::int32_t row = 0;
        const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(Q2dscf_Writer_Write_Text(row));
        const std::size_t s1 = 20; // after H1..H20 with the constant line H13
        ASSERT_GT(lines.size(), s1 + c.after_s1.size() + 1);
        EXPECT_EQ(lines[s1].substr(0, 8), c.flag > 0 ? "      -1" : "       1") << c.code;
        for (std::size_t k = 0; k < c.after_s1.size(); ++k)
            EXPECT_EQ(lines[s1 + 1 + k], c.after_s1[k]) << c.code;
        // The blank line right after the expected ones proves that no extra line was written.
        EXPECT_EQ(lines[s1 + 1 + c.after_s1.size()], "") << c.code;
    }
}

TEST_F(Q2DSCF_Writer_Test, MaterialModelsWriteTheirLinesAndValueRules) {
    struct Case {
        int model;
        int option;
        std::vector<std::string> lines; // after M1, up to the closing blank line
    };
    // Builds a row of 8 blanks and ten 16-character reals. Two given values take 32 characters,
    // and eight zeros bring the length to exactly 168.
    auto block = [](const std::string& first) {
        std::string l = "        " + first;
        while (l.size() < 8 + 160) l += "  0.00000000E+00";
        return l;
    };
    const std::string a = block("  7.00000000E+04  3.30000000E-01");
    const std::string z = block("");
    // Models 0 and 11 write nothing after their name line, but option 1 makes model 0 write the
    // three rows of ten. Models 3, 8, 9 and 10 put their own constants first, and model 8 also its
    // table.
    const Case cases[] = {
        {0, 0, {}},
        {0, 1, {a, z, z}},
        {11, 0, {}},
        {10, 0, {"          1.00000000E-04  1.00000000E-04 -1.00000000E-04", a, z, z}},
        {9,
         0,
         {"          2.00000000E+00",
          "          1.00000000E-04  1.00000000E-04  2.00000000E-05 -3.00000000E-05", a, z, z}},
        {3, 0, {"          1.00000000E-04  2.00000000E+00  1.00000000E-04", a, z, z}},
        {8,
         0,
         {"          1.00000000E-04  1.00000000E-04", "               2",
          "               1  1.00000000E-05  2.00000000E+00",
          "               2  4.00000000E+00  5.00000000E+00", a, z, z}},
    };
    for (const Case& c : cases) {
        Fill_One_Stage_Fixture();
        SCF& r = PM2D.SCF;
        r.Material_Model(1) = c.model;
        r.Material_Flag(1) = c.option;
        r.Material_Constant(2) = 2.0;
        r.Material_Table_Count(1) = 2;
        // Entries 1 to 6 make two points of three values. The expected lines show 1.0E-05 with 2
        // and then 4 with 5, so entries 3 and 6 are not written.
        for (int k = 1; k <= 6; ++k) r.Material_Table(k) = k;
        r.Material_Table(1) = 1.0e-5;
        std::int32_t row = 0;
        const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(Q2dscf_Writer_Write_Text(row));
        std::size_t m1 = 0;
        while (m1 < lines.size() && lines[m1].find("AL6061") == std::string::npos) ++m1;
        // Also catches a failed search: m1 then equals the number of lines and the condition
        // cannot hold.
        ASSERT_LT(m1 + c.lines.size() + 1, lines.size()) << c.model;
        for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(lines[m1 + 1 + k], c.lines[k]) << c.model;
        EXPECT_EQ(lines[m1 + 1 + c.lines.size()], "") << c.model;
        EXPECT_EQ(r.Material_Constant(4), -5.0) << "the value rules change only what is written";
    }
}

TEST_F(Q2DSCF_Writer_Test, CountsBeyondTheirBlockAreWrittenWithinIt) {
    Fill_One_Stage_Fixture();
    SCF& r = PM2D.SCF;
    r.Storage_Mode(1) = -1;
    // Both counts exceed their blocks, 150 against 100 values and 25 against 20 points. The writer
    // must limit the printed count as well as the lines, or a reader would expect entries that do
    // not follow.
    r.Storage_Count(1) = 150;
    r.Reset_Table_Count_2(1) = 25;
    std::int32_t row = 0;
    const std::vector<std::string> lines = Q2dscf_Writer_Lines_Of(Q2dscf_Writer_Write_Text(row));
    std::size_t t1 = 0;
    while (t1 < lines.size() && lines[t1] != "       1      -1     100       0") ++t1;
    // The header is at t1, entry k at t1 + k, and the closing blank line at t1 + 101, which must
    // be a valid index.
    ASSERT_LT(t1 + 101, lines.size());
    EXPECT_EQ(lines[t1 + 100].substr(0, 16), "             100");
    EXPECT_EQ(lines[t1 + 101], "");
    std::size_t count = 0;
    while (count < lines.size() && lines[count] != "                      20") ++count;
    EXPECT_LT(count, lines.size()) << "the initial-state table holds 20 points";
}

// A stream that refuses everything after its first n lines.
class Line_Limit_Buffer : public std::streambuf {
public:
    explicit Line_Limit_Buffer(int n) : left_(n) {}
    std::string Text;

protected:
    // No put area is set, so each character arrives here. The line budget drops at LF, after the
    // CR, so the kept text ends on a whole line. Returning eof makes the ostream set its bad
    // state, which is how the writer can notice the failure.
    int_type overflow(int_type c) override {
        if (left_ <= 0) return traits_type::eof();
        Text += static_cast<char>(c);
        if (c == '\n') --left_;
        return c;
    }

private:
    int left_;
};

TEST_F(Q2DSCF_Writer_Test, AFailedLineStopsTheWriterWithItsNegatedNumber) {
    Fill_One_Stage_Fixture();
    Line_Limit_Buffer buffer(9);
    std::ostream out(&buffer);
    std::int32_t row = 0;
    Q2DSCF_Write(out, row);
    // Nine lines pass and the tenth is refused, so row is the negated number of the failed line,
    // not of the last good one.
    EXPECT_EQ(row, -10);
    EXPECT_EQ(Q2dscf_Writer_Lines_Of(buffer.Text).size(), 9u);
    EXPECT_EQ(PM2D.SCF.Stroke_Control_Type(1), 52) << "the record is only read";
}

} // namespace
