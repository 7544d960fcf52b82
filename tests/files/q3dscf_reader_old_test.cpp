#include "files/q3dscf_access.h"
#include "files/q3dscf_reader_old.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Reader = void (*)(std::istream&, std::int32_t&, std::int32_t);

// The layout families of the older files.
enum Family { F11, F12, F13, F15, F17 };

Reader Reader_Of(Family f) {
    switch (f) {
    case F11:
        return Read_Q3DSCF_V11;
    case F12:
        return Read_Q3DSCF_V12;
    case F13:
        return Read_Q3DSCF_V13;
    case F15:
        return Read_Q3DSCF_V15;
    default:
        return Read_Q3DSCF_V17;
    }
}

// A file of two stages in the layout of family f, one statement per line (blank lines between
// sections, as written). Stage 1: stroke by distance with two nodes, a listed storage table,
// material model 5 with a name, friction compensation and a temperature table, the short option
// line. Stage 2: repositioned (code 41 where the layout carries codes), material model 3 named
// "0", the full option line.
std::vector<std::string> Old_File(Family f, int version, bool heat) {
    const bool v11 = f == F11;
    std::vector<std::string> L;
    L.push_back("  Old upset   ");
    L.push_back(std::to_string(version) + "  0  0  0");
    L.push_back("0 1 1 1 0");
    L.push_back("1 0 0 0");
    L.push_back(v11 ? "0.5 0.6 0.7 0.8" : "0.002 0.003");
    L.push_back("1 40");
    L.push_back("1 90.0 0.5 1.0 3.0 10");
    L.push_back("5 0.02 0.03");
    L.push_back(v11 ? "1 0 1 1 0 6 9" : "1 0 1 1 0 6 9 9 9 9");
    L.push_back("0.55");
    L.push_back(v11 ? "1 2 3 4 5 6" : "1 2 3 4 5 6 7");
    L.push_back("0.1 0.2 0.3");
    L.push_back("");
    L.push_back("2");
    L.push_back("");
    L.push_back("1 2 15.0");
    L.push_back("1 10");
    L.push_back("2 20");
    L.push_back("-2 1 3.0");
    if (f == F15 || f == F17) {
        L.push_back("41 0.5 0.25");
        L.push_back("1 2 3");
        L.push_back("0 0 1");
    }
    L.push_back("");
    L.push_back("1 -2 2 0");
    L.push_back("1 0.5");
    L.push_back("2 1.0");
    L.push_back("2 0 10 3");
    L.push_back("");
    L.push_back("1 5 Steel S45C, cold");
    L.push_back("100 200 300 400");
    L.push_back("1 2 3");
    L.push_back("4 5 6");
    L.push_back("7 8 9");
    L.push_back("2 3 0");
    L.push_back("0.1 0.2 0.3");
    L.push_back("");
    L.push_back("-1 1 2 0 0 0.1 25 0 0");
    L.push_back("1 2 3 4 5");
    L.push_back("2");
    L.push_back("1 0.0 20.0");
    L.push_back("2 1.0 30.0");
    L.push_back("2 0 0 0 0 0 0 0 0");
    L.push_back("");
    L.push_back("1 3 1.05");
    L.push_back("2 1 0 0 1 1.1 7 3");
    L.push_back("");
    L.push_back(f <= F12 ? "1 9 4 7 8" : "1 200 1000 7 8");
    L.push_back(f <= F12 ? "2 9 -2 0 0" : "2 -2 -10 0 0");
    L.push_back("");
    L.push_back("1 1e-4 0.01 1e7 0 0");
    L.push_back("2 1e-3 0.02 1e7 0 0");
    L.push_back("");
    L.push_back(f == F17 ? "1 100" : "1 2.9");
    L.push_back(f == F17 ? "2 -50" : "2 -0.7");
    L.push_back("");
    if (f == F17) {
        L.push_back("0.5");
        L.push_back("");
    }
    if (heat) {
        L.push_back("1");
        L.push_back("2 100 2 0");
        L.push_back(f == F17 ? "1e-5 20.0 1.5" : "1e-5 20.0");
        L.push_back("3 0.01 3 0.01 0.2");
        L.push_back("");
        L.push_back("1 20.0 0.5 0.01 Air cooling");
        L.push_back("2 20.0 0.5 0.01 0");
        L.push_back("");
        for (int st = 1; st <= 2; ++st) {
            L.push_back(std::to_string(st) + " 1 2 3 4");
            L.push_back("5 6 7 8");
            L.push_back("1.0 2.0 3.0 4.0");
            L.push_back("25.0 0.6 0.02");
        }
        L.push_back("");
        L.push_back("1");
        L.push_back("1 1 2 1.0 2.0 3.0 4.0 5.0");
        L.push_back("");
        L.push_back("0");
    }
    return L;
}

std::string Q3dscf_Reader_Old_Join(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

std::int32_t Q3dscf_Reader_Old_Read_Old(Family f, const std::string& text, std::int32_t problem) {
    std::istringstream in(text);
    std::int32_t row = 0;
    Reader_Of(f)(in, row, problem);
    return row;
}

// A record that a failed read must leave alone.
void Put_Sentinel() {
    Q3DSCF_Reset();
    PM3D.SCF.Title.Set("kept");
    PM3D.SCF.Version = 60;
    PM3D.SCF.nStage = 1;
    Array_Resize_I4(PM3D.SCF.Stage_Flag, 1);
    PM3D.SCF.Stage_Flag(1) = 77;
    // Expert reals of a previous project, which must not reach the next one.
    std::fill(PM3D.SCF.Expert_R, PM3D.SCF.Expert_R + 30, 5.5);
}

bool Sentinel_Kept() {
    const SCF& s = PM3D.SCF;
    return s.Title.View().substr(0, 4) == "kept" && s.Version == 60 && s.nStage == 1 &&
           s.Stage_Flag.Count() == 1 && s.Stage_Flag(1) == 77 && s.Expert_R[20] == 5.5;
}

template <std::size_t L> std::string Name_Of(const Fixed_Text<L>& t) {
    std::string_view v = t.View();
    return std::string(v.substr(0, v.find('\0')));
}

struct Version_Case {
    int Version;
    Family F;
};

class Q3DSCF_Old_Versions : public ::testing::TestWithParam<Version_Case> {};

// Every version is read into the fields its layout carries, and everything it lacks gets the value a
// current file would carry.
TEST_P(Q3DSCF_Old_Versions, ReadsLayoutAndSetsWhatItLacks) {
    const Version_Case c = GetParam();
    const Family f = c.F;
    const bool v11 = f == F11;
    Put_Sentinel();
    const std::int32_t row =
        Q3dscf_Reader_Old_Read_Old(f, Q3dscf_Reader_Old_Join(Old_File(f, c.Version, true)), 2);
    ASSERT_GT(row, 0);
    const SCF& s = PM3D.SCF;

    EXPECT_EQ(Name_Of(s.Title), "  Old upset");
    EXPECT_EQ(s.Version, c.Version);
    EXPECT_EQ(s.Class_Code, 3);
    EXPECT_EQ(s.Control_Int_3, 2);
    EXPECT_EQ(s.Solver, 1);
    EXPECT_EQ(s.Plastic, 1);
    EXPECT_EQ(s.Cores, 2);
    EXPECT_EQ(s.Control_Int_9, 0);
    EXPECT_EQ(s.Stage_Control, 1);
    EXPECT_EQ(s.Unit, 1);
    EXPECT_EQ(s.Last_Step, 40);
    EXPECT_EQ(s.Remeshing_Type, 1);
    EXPECT_EQ(s.Local_Remeshing, 0);
    EXPECT_EQ(s.Node_Separation_Step, 5);
    if (v11) {
        EXPECT_DOUBLE_EQ(s.Velocity_Pressure_Error, 0.001);
        EXPECT_DOUBLE_EQ(s.FE_Error, 1.0);
        EXPECT_DOUBLE_EQ(s.Angle_Max, 179.9999);
        EXPECT_DOUBLE_EQ(s.Distortion, 0.25);
        EXPECT_DOUBLE_EQ(s.Penetration, 0.5);
        EXPECT_DOUBLE_EQ(s.Expansion, 2.5);
        EXPECT_EQ(s.After_Remeshing, 50);
        EXPECT_DOUBLE_EQ(s.Contact_R1, 0.01);
        EXPECT_DOUBLE_EQ(s.Contact_R2, 0.01);
        EXPECT_EQ(s.Expert_I[6], 9);
        EXPECT_EQ(s.Expert_I[7], 0);
        EXPECT_EQ(s.Expert_I[9], 0);
        EXPECT_DOUBLE_EQ(s.Expert_R[5], 6.0);
        EXPECT_DOUBLE_EQ(s.Expert_R[6], 0.0);
        EXPECT_DOUBLE_EQ(s.Solver_Real[0], 3.0);
        EXPECT_DOUBLE_EQ(s.Solver_Real[1], 0.3);
        EXPECT_DOUBLE_EQ(s.Solver_Real[2], 0.9);
    } else {
        EXPECT_DOUBLE_EQ(s.Velocity_Pressure_Error, 0.002);
        EXPECT_DOUBLE_EQ(s.FE_Error, 0.003);
        EXPECT_DOUBLE_EQ(s.Angle_Max, 90.0);
        EXPECT_DOUBLE_EQ(s.Expansion, 3.0);
        EXPECT_EQ(s.After_Remeshing, 10);
        EXPECT_DOUBLE_EQ(s.Contact_R2, 0.03);
        EXPECT_EQ(s.Expert_I[9], 9);
        EXPECT_DOUBLE_EQ(s.Expert_R[6], 7.0);
        EXPECT_DOUBLE_EQ(s.Solver_Real[2], 0.3);
    }
    // The damage constant of model 6; rows 2 and 3 of the expert integers keep the reset values.
    EXPECT_DOUBLE_EQ(s.Damage_Constant[5], 0.55);
    for (int k = 10; k < 30; ++k) EXPECT_EQ(s.Expert_I[k], k == 28 ? 10 : 0) << k;
    // Expert reals beyond the file: the reset values, never the previous project's.
    for (int k = 7; k < 30; ++k) {
        const double want = k == 20 ? 0.01 : k == 26 ? 1.0e7 : k == 28 ? 10.0 : 0.0;
        EXPECT_DOUBLE_EQ(s.Expert_R[k], want) << k;
    }
    for (double v : s.SCF_File_Real) EXPECT_EQ(v, 0.0);

    ASSERT_EQ(s.nStage, 2);
    EXPECT_EQ(s.Stroke_Control_Type(1), 2);
    EXPECT_DOUBLE_EQ(s.Stroke_Control_Value(1), 15.0);
    EXPECT_EQ(s.Stroke_P1_Body(1), 1);
    EXPECT_EQ(s.Stroke_P2_Node(1), 20);
    EXPECT_EQ(s.Forming_Subtype(1), 0);
    EXPECT_EQ(s.Stroke_Control_Type(2), 1);
    EXPECT_EQ(s.Stroke_P1_Body(2), 0);
    if (f == F15 || f == F17) {
        EXPECT_EQ(s.Forming_Subtype(2), 41);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_1(2), 0.5);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_8(2), 0.25);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_3(2), 2.0);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_7(2), 1.0);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_12(2), 1.0); // D2: the x axis
        EXPECT_DOUBLE_EQ(s.Subtype_Real_9(2), 0.0);
    } else {
        EXPECT_EQ(s.Forming_Subtype(2), 1);
        for (const Array_R8* a :
             {&s.Subtype_Real_1, &s.Subtype_Real_5, &s.Subtype_Real_8, &s.Subtype_Real_12})
            EXPECT_EQ((*a)(2), 0.0);
    }
    EXPECT_EQ(s.Stroke_Control_Value_2.Count(), 2);
    EXPECT_EQ(s.Storage_Mode(1), -2);
    EXPECT_DOUBLE_EQ(s.Storage_List(2), 1.0);
    EXPECT_EQ(s.Storage_Count(2), 10);
    EXPECT_EQ(s.Storage_Number(2), 3);

    // One material per stage, found by the stage number on its line; no blocks.
    EXPECT_EQ(s.Workpiece_Count, 1);
    ASSERT_EQ(s.Material_Model.Count(), 2);
    EXPECT_EQ(s.Material_Block_A.Count(), 20);
    EXPECT_EQ(Name_Of(s.Material_Name(1)), "Steel S45C, cold");
    EXPECT_EQ(s.Material_Unit(1), 1);
    EXPECT_EQ(s.Material_Model(1), 5);
    EXPECT_EQ(s.Material_Table_Count(1), 3);
    EXPECT_DOUBLE_EQ(s.Material_Constant(5), 100.0);
    EXPECT_DOUBLE_EQ(s.Material_Constant(2), 400.0);
    EXPECT_DOUBLE_EQ(s.Material_Table(9), 9.0);
    EXPECT_EQ(Name_Of(s.Material_Name(2)), "");
    EXPECT_EQ(s.Material_Unit(2), 0);
    EXPECT_EQ(s.Material_Model(2), 3);
    EXPECT_DOUBLE_EQ(s.Material_Constant(12 + 3), 0.3);
    for (int o = 1; o <= 2; ++o) {
        EXPECT_EQ(s.Material_Flag(o), 0);
        EXPECT_EQ(s.Material_Int_5(o), 0);
    }
    for (const Array_R8* a : {&s.Material_Block_A, &s.Material_Block_B, &s.Material_Block_C})
        for (int k = 1; k <= a->Count(); ++k) EXPECT_EQ((*a)(k), 0.0);

    EXPECT_EQ(s.Reset_Coefficient_Flag(1), 1);
    EXPECT_DOUBLE_EQ(s.Reset_Coefficient(5), 5.0);
    EXPECT_EQ(s.Reset_Table_Count_2(1), 2);
    EXPECT_DOUBLE_EQ(s.Reset_Table_2(4), 30.0);
    EXPECT_EQ(s.Reset_Coefficient_Flag(2), 0);
    // Short and full option lines; the full one keeps its spring-back integers.
    EXPECT_EQ(s.Stage_Option_1(1), 3);
    EXPECT_EQ(s.Stage_Option_4(1), 1);
    EXPECT_DOUBLE_EQ(s.Stage_Option_Value(1), 1.05);
    EXPECT_EQ(s.Stage_Option_2(2), 0);
    EXPECT_EQ(s.Stage_Option_4(2), 1);
    EXPECT_DOUBLE_EQ(s.Stage_Option_Value(2), 1.1);
    EXPECT_EQ(s.Stage_Option_5(2), 7);
    EXPECT_EQ(s.Stage_Option_6(2), 3);

    if (f <= F12) {
        EXPECT_EQ(s.Stage_Int_Group(1), 4);
        EXPECT_EQ(s.Stage_Int_1(1), 20);
        EXPECT_EQ(s.Stage_Int_2(1), 7);
        EXPECT_EQ(s.Stage_Int_3(1), 8);
        EXPECT_EQ(s.Stage_Int_1(2), -10);
    } else {
        EXPECT_EQ(s.Stage_Int_Group(1), 200);
        EXPECT_EQ(s.Stage_Int_1(1), 1000);
        EXPECT_EQ(s.Stage_Int_3(1), 8);
    }
    EXPECT_DOUBLE_EQ(s.Stage_Real_2(2), 0.02);
    EXPECT_EQ(s.Stage_Flag(1), f == F17 ? 100 : 2);
    EXPECT_EQ(s.Stage_Flag(2), f == F17 ? -50 : 0);

    // Sections of the current layout that these files lack.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(s.Reset_Mode(i), 0);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * i - 4), 0.7);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * i - 3), 0.2);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * i - 2), 0.995);
        EXPECT_DOUBLE_EQ(s.Reset_Parameter(5 * i), 0.0);
        EXPECT_EQ(s.Local_Remesh_Type(i), 0);
        EXPECT_EQ(s.Local_Densify_Point(4 * i), 0.0);
        EXPECT_EQ(s.Stage_Code(i), 0);
        EXPECT_EQ(s.Stage_Code_Int(2 * i - 1), 1);
        EXPECT_EQ(s.Stage_Code_Int(2 * i), 2);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Limit(2 * i - 1), 45.0);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Limit(2 * i), 45.0);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Real(7 * i - 6), 1.0);
        EXPECT_DOUBLE_EQ(s.Stage_Code_Real(7 * i), 0.0);
        EXPECT_EQ(s.Stage_Switch(i), 0);
        EXPECT_EQ(s.Table_A_Count(i), 0);
        EXPECT_EQ(s.Table_B_Count(i), 0);
        EXPECT_EQ(s.Stage_Quad(4 * i), 0);
    }

    // Heat section.
    EXPECT_DOUBLE_EQ(s.Heat_Real_2, 20.0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_3, f == F17 ? 1.5 : 1.0);
    EXPECT_DOUBLE_EQ(s.Heat_Real_6, 0.2);
    EXPECT_EQ(Name_Of(s.Heat_Name(1)), "Air cooling");
    EXPECT_EQ(Name_Of(s.Heat_Name(2)), "0");
    EXPECT_EQ(s.Heat_Unit(2), 1);
    EXPECT_EQ(s.Heat_Stage_Int_8(2), 8);
    EXPECT_DOUBLE_EQ(s.Heat_Stage_Real_7(1), 0.02);
    EXPECT_EQ(s.Heat_Table_A_Count, 1);
    EXPECT_DOUBLE_EQ(s.Heat_Table_A_Real_5(1), 5.0);
    EXPECT_EQ(s.Heat_Table_B_Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Q3DSCF_Old_Versions,
                         ::testing::Values(Version_Case{17, F17}, Version_Case{18, F17},
                                           Version_Case{19, F17}, Version_Case{15, F15},
                                           Version_Case{16, F15}, Version_Case{13, F13},
                                           Version_Case{14, F13}, Version_Case{10, F13}, Version_Case{0, F13},
                                           Version_Case{-3, F13}, Version_Case{12, F12},
                                           Version_Case{11, F11}));

// Without a heat analysis the file ends after the step lines (after the constant line for versions
// 17 to 19) and the heat settings keep their reset values.
TEST(Q3DSCF_Old_Reader, FlowAnalysisEndsBeforeHeat) {
    for (Family f : {F11, F13, F15, F17}) {
        const std::vector<std::string> lines = Old_File(f, f == F17 ? 18 : 13, false);
        Put_Sentinel();
        ASSERT_GT(Q3dscf_Reader_Old_Read_Old(f, Q3dscf_Reader_Old_Join(lines), 1), 0) << f;
        EXPECT_EQ(PM3D.SCF.Heat_Option, 1);
        EXPECT_DOUBLE_EQ(PM3D.SCF.Heat_Real_3, 1.0);
        EXPECT_DOUBLE_EQ(PM3D.SCF.Heat_Real_6, 0.1);
        EXPECT_EQ(PM3D.SCF.Heat_Name.Count(), 2);
    }
}

// The constant line of versions 17 to 19 is not a row: a file that ends after it names the first
// heat line by the count of the lines before the constant line plus one.
TEST(Q3DSCF_Old_Reader, ConstantLineIsNotCounted) {
    const std::vector<std::string> lines = Old_File(F17, 17, false);
    const int counted = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }) - 1);
    Put_Sentinel();
    EXPECT_EQ(Q3dscf_Reader_Old_Read_Old(F17, Q3dscf_Reader_Old_Join(lines), 2), -(counted + 1));
    EXPECT_TRUE(Sentinel_Kept());
}

// The row of the statement that reads line k of the fixture: its non-blank lines up to k.
int Row_Of(const std::vector<std::string>& lines, std::size_t k) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.begin() + k + 1, [](const std::string& l) { return !l.empty(); }));
}

std::size_t Find(const std::vector<std::string>& lines, const std::string& text) {
    const auto it = std::find(lines.begin(), lines.end(), text);
    EXPECT_NE(it, lines.end()) << text;
    return static_cast<std::size_t>(it - lines.begin());
}

struct Bad_Case {
    const char* What;
    Family F;
    const char* Line;        // the fixture line replaced
    const char* Replacement; // its malformed form
    const char* Failing;     // the line whose statement fails (the replaced one when null)
    int Extra = 0;           // lines of the replacement before the failing one
};

// Malformed files are refused at the row of the statement at fault and leave PM3D.SCF as it was.
TEST(Q3DSCF_Old_Reader, MalformedFilesRefusedWithTheirRow) {
    const Bad_Case cases[] = {
        {"unknown subtype code", F15, "41 0.5 0.25", "5 0.5 0.25", nullptr},
        {"subtype code 0", F17, "41 0.5 0.25", "0 0.5 0.25", nullptr},
        {"stage count above the limit", F17, "2", "1001", nullptr},
        {"negative stage count", F13, "2", "-1", nullptr},
        {"storage list above 100", F13, "1 -2 2 0", "1 -2 101 0", nullptr},
        {"storage row beyond the list", F13, "2 1.0", "101 1.0", nullptr},
        {"storage line of an unknown stage", F12, "2 0 10 3", "3 0 10 3", nullptr},
        {"material of an unknown stage", F13, "2 3 0", "0 3 0", nullptr},
        {"model 6 table above 600 values", F13, "2 3 0", "2 6 0\r\n0 101 1 2 3 4", nullptr, 1},
        {"reset table above 20 pairs", F17, "2", "21", nullptr},
        {"reset row beyond the table", F11, "2 1.0 30.0", "21 1.0 30.0", nullptr},
        {"option token not a number", F15, "2 1 0 0 1 1.1 7 3", "2 1 x 0 1 1.1 7 3", nullptr},
        {"option line of an unknown stage", F15, "2 1 0 0 1 1.1 7 3", "9 1 0 0 1 1.1 7 3", nullptr},
        {"element group too large for its count", F12, "1 9 4 7 8", "1 9 500000000 7 8", nullptr},
        {"steps beyond an integer", F13, "1 2.9", "1 3e12", nullptr},
        {"steps not a number", F13, "1 2.9", "1 abc", nullptr},
        {"heat row beyond its table", F15, "1 1 2 1.0 2.0 3.0 4.0 5.0", "2 1 2 1.0 2.0 3.0 4.0 5.0", nullptr},
        {"version 11 remeshing line with a bad value", F11, "1 90.0 0.5 1.0 3.0 10", "1 90.0 0.5 1.0 3.0 abc",
         nullptr},
        {"version 11 error line short", F11, "0.5 0.6 0.7 0.8", "0.5 0.6", "1 40"},
    };
    for (const Bad_Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<std::string> lines = Old_File(c.F, c.F == F17 ? 17 : 13, true);
        // The reset-table count "2" and the stage count "2" share a text: the stage count comes first.
        std::size_t k = Find(lines, c.Line);
        if (std::string(c.What) == "reset table above 20 pairs") k = Find(lines, "1 2 3 4 5") + 1;
        lines[k] = c.Replacement;
        const std::size_t failing = c.Failing ? Find(lines, c.Failing) : k;
        Put_Sentinel();
        EXPECT_EQ(Q3dscf_Reader_Old_Read_Old(c.F, Q3dscf_Reader_Old_Join(lines), 2),
                  -(Row_Of(lines, failing) + c.Extra));
        EXPECT_TRUE(Sentinel_Kept());
    }
}

// The unknown code is named in the program log before the file is refused.
TEST(Q3DSCF_Old_Reader, UnknownSubtypeIsLogged) {
    std::vector<std::string> lines = Old_File(F17, 19, false);
    lines[Find(lines, "41 0.5 0.25")] = "35 0.5 0.25";
    std::vector<std::string> log;
    Log_Capture(&log);
    Put_Sentinel();
    const std::int32_t row = Q3dscf_Reader_Old_Read_Old(F17, Q3dscf_Reader_Old_Join(lines), 1);
    Log_Capture(nullptr);
    EXPECT_LT(row, 0);
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) {
                               return l.find("Unsupported subtype") != std::string::npos &&
                                      l.find("35") != std::string::npos;
                           }),
              log.end());
    // Versions without subtype records read the same sign as a plain repositioning.
    std::vector<std::string> old = Old_File(F13, 14, false);
    EXPECT_GT(Q3dscf_Reader_Old_Read_Old(F13, Q3dscf_Reader_Old_Join(old), 1), 0);
}

// A file that ends inside the stage records is refused at the read that met the end.
TEST(Q3DSCF_Old_Reader, TruncatedFileRefused) {
    for (Family f : {F11, F12, F13, F15, F17}) {
        std::vector<std::string> lines = Old_File(f, 13, false);
        const std::size_t cut = Find(lines, "1 2 3 4 5") + 1; // inside the reset records
        lines.resize(cut);
        Put_Sentinel();
        EXPECT_EQ(Q3dscf_Reader_Old_Read_Old(f, Q3dscf_Reader_Old_Join(lines), 1),
                  -(Row_Of(lines, cut - 1) + 1))
            << f;
        EXPECT_TRUE(Sentinel_Kept()) << f;
    }
}

// Subtype codes that read a point and a direction, or none, fill the values the code implies.
TEST(Q3DSCF_Old_Reader, SubtypeCodesFillDirections) {
    struct Code_Case {
        const char* Code;
        std::vector<std::string> More;
        int Sub;
        double D1[3], D2[3], X;
    };
    const Code_Case cases[] = {
        {"23 0.5 0.25", {}, 23, {0, 1, 0}, {0, 0, 1}, 0.5},
        {"1 0.5 0.25", {}, 1, {0, 0, 0}, {0, 0, 0}, 0.0},
        {"14 0.5 0.25", {"7 8 9", "0 1 0"}, 14, {1, 0, 0}, {0, 1, 0}, 0.5},
        {"44 0.5 0.25", {"1 2 3", "0 0 1", "7 8 9", "1 0 0"}, 44, {0, 0, 1}, {1, 0, 0}, 0.5},
    };
    for (const Code_Case& c : cases) {
        SCOPED_TRACE(c.Code);
        std::vector<std::string> lines = Old_File(F17, 17, false);
        const std::size_t k = Find(lines, "41 0.5 0.25");
        lines.erase(lines.begin() + k, lines.begin() + k + 3);
        lines.insert(lines.begin() + k, c.Code);
        lines.insert(lines.begin() + k + 1, c.More.begin(), c.More.end());
        ASSERT_GT(Q3dscf_Reader_Old_Read_Old(F17, Q3dscf_Reader_Old_Join(lines), 1), 0);
        const SCF& s = PM3D.SCF;
        EXPECT_EQ(s.Forming_Subtype(2), c.Sub);
        EXPECT_DOUBLE_EQ(s.Subtype_Real_1(2), c.X);
        const Array_R8* d1[3] = {&s.Subtype_Real_5, &s.Subtype_Real_6, &s.Subtype_Real_7};
        const Array_R8* d2[3] = {&s.Subtype_Real_12, &s.Subtype_Real_13, &s.Subtype_Real_14};
        for (int k3 = 0; k3 < 3; ++k3) {
            EXPECT_DOUBLE_EQ((*d1[k3])(2), c.D1[k3]);
            EXPECT_DOUBLE_EQ((*d2[k3])(2), c.D2[k3]);
        }
        EXPECT_EQ(s.Stage_Int_Group(1), 200); // the lines after the subtype records are in step
    }
}

// Through the file routine: the version on the second line picks the reader; a refused old file
// is reported with its row and leaves the record as it was.
TEST(Q3DSCF_Old_Reader, OpenedByVersionThroughTheFileRoutine) {
    const std::int32_t problem = PRJ_Scratch.Info.Problem;
    PRJ_Scratch.Info.Problem = 1;
    const std::string path = Temp_Folder() + "q3dscf_reader_old_test.q3dscf";
    auto write = [&](const std::vector<std::string>& lines) {
        std::ofstream out(path, std::ios::binary);
        out << Q3dscf_Reader_Old_Join(lines);
    };
    Scoped_Hook_Recorder rec;

    write(Old_File(F17, 18, false));
    Put_Sentinel();
    EXPECT_TRUE(Open_QUELM3D_Q3DSCF(path, "R"));
    EXPECT_EQ(PM3D.SCF.Version, 18);
    EXPECT_EQ(PM3D.SCF.Forming_Subtype(2), 41);
    EXPECT_DOUBLE_EQ(PM3D.SCF.Expert_R[21 - 1], 0.01);

    std::vector<std::string> bad = Old_File(F12, 12, false);
    const std::size_t k = Find(bad, "1 9 4 7 8");
    bad[k] = "7 9 4 7 8";
    write(bad);
    Put_Sentinel();
    EXPECT_FALSE(Open_QUELM3D_Q3DSCF(path, "R"));
    EXPECT_TRUE(Sentinel_Kept());
    ASSERT_FALSE(rec.Boxes.empty());
    EXPECT_NE(rec.Boxes.back().Text.find("Check on " + std::to_string(Row_Of(bad, k)) + " row"),
              std::string::npos);

    std::remove(path.c_str());
    PRJ_Scratch.Info.Problem = problem;
}

} // namespace
