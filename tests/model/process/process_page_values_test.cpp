// The process-control dialog's OK without a display: page values typed as text go into the working
// process record with their bounds, unreadable or out-of-range values refuse the whole commit with a
// message, the volume-compensation rule corrects the continuation code, and the default-able subset
// reaches the accepted record.
#include "model/process/process_page_values.h"

#include "model/process/volume_compensation_ic.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The processor count handed to each commit is the upper bound for the typed core count: "4" is
// stored, while "8" is refused with "a whole number from 1 to 4". The expected refusal texts spell
// that 4 out, the Korean one included, so changing this constant means changing those texts too.
constexpr int PROCESSORS = 4;

// A record at the defaults of the dimension, with a known core count.
Process Default_Record(bool two_d) {
    // The dimension picks the defaults. The core count is then set by hand to 2, which lies inside
    // 1 to PROCESSORS and is the number the page-filling test expects to read back as "2".
    Process p;
    PRJ_Process_Default(p, two_d ? 2 : 3, false);
    p.Control.Cores = 2;
    return p;
}

// The dimension has to match the one the record was made for, because the remeshing page is filled
// differently in 2-D and 3-D. The braces fill the pages by position, in the order step, remeshing,
// solver, so reordering the members of the page values would break this line.
Process_Page_Values Pages_Of(const Process& p, bool two_d) {
    return {Step_Page_Fill(p), Remeshing_Page_Fill(p, two_d), Solver_Page_Fill(p)};
}

using Page_Edit = std::function<void(Process_Page_Values&)>;

// The text never takes an exponent in these rows: 1.0e7 gives "10000000" and 0.000001 stays
// "0.000001". Trailing zeros are dropped after the decimal point only, together with the point
// itself, so 10.0 becomes "10" and not "1" or "10.".
TEST(Process_Real_Text, Fixed_Point_Trimmed) {
    const std::vector<std::pair<double, std::string>> rows = {
        {10.0, "10"},     {0.0001, "0.0001"},     {0.0, "0"},          {179.9999, "179.9999"}, {2.5, "2.5"},
        {-3.25, "-3.25"}, {0.000001, "0.000001"}, {1.0e7, "10000000"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(Process_Real_Text(value), text) << value;
}

// Record codes without a counterpart on the page must not be shown as some other valid choice. An
// unknown continuation code gives an empty optional, and the unknown method 9 gives the row -1.
TEST(Process_Page_Fill, Shows_The_Record) {
    Process p = Default_Record(true);
    p.Control.Stage_Control = -2; // no choice stands for it
    // The solver code and its list row are different numbers: code -1 is row 1 and code 1 is row
    // 0. The stored-values rows for 3-D check the way back, from row 1 to -1 and from row 0 to 1.
    p.Control.Solver = -1;
    p.Control.Check_Folding = 1;
    p.Remeshing_Type = 9; // no such method
    const Process_Page_Values v = Pages_Of(p, true);
    EXPECT_EQ(v.Step.First_Step, "1");
    EXPECT_EQ(v.Step.Last_Step, "2000");
    EXPECT_FALSE(v.Step.Stage_Control.has_value());
    EXPECT_EQ(v.Remeshing.Method, -1);
    EXPECT_EQ(v.Remeshing.Angle_Max, "80");
    EXPECT_EQ(v.Remeshing.After_Remeshing, "50");
    EXPECT_TRUE(v.Remeshing.Check_Folding);
    // The same record, whose folding flag is still 1, is filled again as 3-D. The tick therefore
    // depends on the dimension argument and not on the stored flag alone.
    EXPECT_FALSE(Remeshing_Page_Fill(p, false).Check_Folding) << "3-D has no folding check";
    EXPECT_EQ(v.Solver.Solver_Row, 1);
    EXPECT_EQ(v.Solver.Cores, "2");
    EXPECT_EQ(v.Solver.Velocity_Pressure_Error, "0.0001");
    // The tick stands for an integer in the record: a commit stores 1 when it is set and 2, the
    // Lagrange multiplier, when it is not.
    EXPECT_FALSE(v.Solver.Penalty);
}

// What the filled pages give back unchanged: the record itself, in both dimensions (3-D fixes the
// distortion angle at 179.99999).
TEST(Process_Dialog_Commit, Unchanged_Pages_Keep_The_Record) {
    // The expected record has to be copied before the commit, because the commit writes its
    // results into work itself.
    for (bool two_d : {true, false}) {
        Process work = Default_Record(two_d), accepted;
        Process expected = work;
        if (!two_d) expected.Angle_Max = 179.99999;
        // The result converts to true when the commit was refused, so EXPECT_FALSE means that the
        // pages were accepted. The last argument is the first forming stage. Passing nullptr says
        // there is none, which keeps the volume-compensation rule out of this test; leaving the
        // argument out would make the commit read the project's stages instead.
        const Process_Commit_Refusal r =
            Process_Dialog_Commit(Pages_Of(work, two_d), work, accepted, two_d, PROCESSORS, 0, nullptr);
        EXPECT_FALSE(r) << r.Message;
        EXPECT_EQ(work, expected) << (two_d ? "2-D" : "3-D");
    }
}

// Reals that the pages show rounded to eleven decimals come back whole when their texts are left as
// they were, and so do values outside the ranges a typed value must keep (a file may hold them).
TEST(Process_Dialog_Commit, Unchanged_Texts_Keep_Stored_Reals_Bit_For_Bit) {
    // A commit that parsed each text again would lose digits here. The page shows 1.234567e-6 as
    // "0.00000123457", which reads back as 1.23457e-6, so a field whose text was not edited has to
    // keep its stored number rather than the parsed one.
    for (bool two_d : {true, false}) {
        Process work = Default_Record(two_d), accepted;
        work.Velocity_Pressure_Error = 1.234567e-6;
        work.FE_Error = 0.123456789012345;
        // In binary doubles this sum is 0.30000000000000004, not the double nearest to 0.3. The
        // page shows "0.3", so storing the parsed text would change the last bits and fail the
        // comparison below.
        work.Distortion = 0.1 + 0.2;
        work.Penetration = 1.0 / 3.0;
        work.Expansion = 7.5; // beyond what may be typed
        work.Contact_R1 = 0.0123456789123;
        work.Contact_R2 = 2.0 / 3.0;
        work.Node_Separation_Step = -3; // below what may be typed
        // The twelfth decimal is lost in the shown text, which reads "77". The value is set for
        // 2-D only, since a 3-D commit replaces the angle with 179.99999 whatever the record held.
        if (two_d) work.Angle_Max = 77.000000000001;
        Process expected = work;
        if (!two_d) expected.Angle_Max = 179.99999;
        const Process_Page_Values pages = Pages_Of(work, two_d);
        // This secures the premise of the test: the shown text really is shorter than the stored
        // number. If the fill printed more digits, the checks below could pass even with a commit
        // that parses each text again.
        ASSERT_EQ(pages.Solver.Velocity_Pressure_Error, "0.00000123457");
        const Process_Commit_Refusal r =
            Process_Dialog_Commit(pages, work, accepted, two_d, PROCESSORS, 0, nullptr);
        EXPECT_FALSE(r) << r.Message;
        // Comparing the bytes demands the identical bit pattern, without a tolerance and without
        // relying on how Process defines equality.
        EXPECT_EQ(
            std::memcmp(&work.Velocity_Pressure_Error, &expected.Velocity_Pressure_Error, sizeof(double)), 0);
        EXPECT_EQ(work, expected) << (two_d ? "2-D" : "3-D");
        // The accepted record receives the full stored number as well, not the rounded one from
        // the page, although neither save-as-default tick was set here.
        EXPECT_EQ(accepted.Velocity_Pressure_Error, 1.234567e-6);
    }
}

// One accepted edit: the pages are filled from the defaults of the chosen dimension, Edit changes
// them, and Field reads back the one value that the row is about. Integer fields are returned as
// double so that a single table can hold both kinds.
struct Stored_Row {
    const char* What;
    bool Two_D;
    Page_Edit Edit;
    std::function<double(const Process&)> Field;
    double Expected;
};

TEST(Process_Dialog_Commit, Stored_And_Clamped_Values) {
    // The getters below read the working record after the commit. Integer fields are converted to
    // double, which is exact for 32-bit values, so comparing them through Expected loses nothing.
    const auto angle = [](const Process& p) { return p.Angle_Max; };
    const auto distortion = [](const Process& p) { return p.Distortion; };
    const auto penetration = [](const Process& p) { return p.Penetration; };
    const auto expansion = [](const Process& p) { return p.Expansion; };
    const auto vp = [](const Process& p) { return p.Velocity_Pressure_Error; };
    const auto fe = [](const Process& p) { return p.FE_Error; };
    const auto r1 = [](const Process& p) { return p.Contact_R1; };
    const auto r2 = [](const Process& p) { return p.Contact_R2; };
    const auto sep = [](const Process& p) { return double(p.Node_Separation_Step); };
    const auto folding = [](const Process& p) { return double(p.Control.Check_Folding); };
    // Codes and not list rows: 1 for the first solver and -1 for the second. With no row selected
    // the commit ends at 1 in 2-D but at -1 in 3-D.
    const auto solver = [](const Process& p) { return double(p.Control.Solver); };
    const auto penalty = [](const Process& p) { return double(p.Control.Incompressibility); };
    const auto method = [](const Process& p) { return double(p.Remeshing_Type); };
    const auto first = [](const Process& p) { return double(p.First_Step); };
    const auto last = [](const Process& p) { return double(p.Last_Step); };
    const auto cores = [](const Process& p) { return double(p.Control.Cores); };
    const auto after = [](const Process& p) { return double(p.After_Remeshing); };
    const auto ic = [](const Process& p) { return double(p.Control.Stage_Control); };

    // Rows at the limits show that the bounds are inclusive: 0 and 180 for the 2-D angle, 0.01 and
    // 10 for the FE error, a last step equal to the first. Blanks around a number are ignored, so
    // " 5 " stores 5, and a D exponent is read like an E, so "1D-5" stores 0.00001. The 3-D angle
    // text is not validated at all: even "abc" is accepted and 179.99999 is stored.
    const std::vector<Stored_Row> rows = {
        // Step page.
        {"IS and LS as typed", true, [](auto& v) { v.Step.First_Step = " 5 ", v.Step.Last_Step = "5"; },
         first, 5},
        {"LS equal to IS", true, [](auto& v) { v.Step.First_Step = "5", v.Step.Last_Step = "5"; }, last, 5},
        {"IC choice +1", true, [](auto& v) { v.Step.Stage_Control = 1; }, ic, 1},
        {"IC choice +2", false, [](auto& v) { v.Step.Stage_Control = 2; }, ic, 2},
        // Remeshing page, 2-D.
        {"2-D angle 180", true, [](auto& v) { v.Remeshing.Angle_Max = "180"; }, angle, 180},
        {"2-D angle 0", true, [](auto& v) { v.Remeshing.Angle_Max = "0"; }, angle, 0},
        {"2-D angle 77.5", true, [](auto& v) { v.Remeshing.Angle_Max = "77.5"; }, angle, 77.5},
        {"2-D penetration 4", true, [](auto& v) { v.Remeshing.Penetration = "4"; }, penetration, 4},
        {"2-D distortion 1", true, [](auto& v) { v.Remeshing.Distortion = "1"; }, distortion, 1},
        {"2-D stretching 5", true, [](auto& v) { v.Remeshing.Expansion = " 5 "; }, expansion, 5},
        {"2-D method 3", true, [](auto& v) { v.Remeshing.Method = 3; }, method, 3},
        {"2-D after remeshing 0", true, [](auto& v) { v.Remeshing.After_Remeshing = "0"; }, after, 0},
        {"2-D folding on", true, [](auto& v) { v.Remeshing.Check_Folding = true; }, folding, 1},
        {"2-D folding off", true, [](auto& v) { v.Remeshing.Check_Folding = false; }, folding, 0},
        // Remeshing page, 3-D.
        {"3-D angle any", false, [](auto& v) { v.Remeshing.Angle_Max = "45"; }, angle, 179.99999},
        {"3-D angle no number", false, [](auto& v) { v.Remeshing.Angle_Max = "abc"; }, angle, 179.99999},
        {"3-D penetration 1", false, [](auto& v) { v.Remeshing.Penetration = "1"; }, penetration, 1},
        {"3-D expansion 1", false, [](auto& v) { v.Remeshing.Expansion = "1"; }, expansion, 1},
        {"3-D distortion 0", false, [](auto& v) { v.Remeshing.Distortion = "0"; }, distortion, 0},
        {"3-D folding ticked", false, [](auto& v) { v.Remeshing.Check_Folding = true; }, folding, 0},
        {"3-D method 1", false, [](auto& v) { v.Remeshing.Method = 1; }, method, 1},
        // Solver page, both dimensions.
        {"V/P error 0.001", true, [](auto& v) { v.Solver.Velocity_Pressure_Error = "0.001"; }, vp, 0.001},
        {"V/P error 1e-6", false, [](auto& v) { v.Solver.Velocity_Pressure_Error = "1e-6"; }, vp, 0.000001},
        {"V/P error 1D-5", false, [](auto& v) { v.Solver.Velocity_Pressure_Error = "1D-5"; }, vp, 0.00001},
        {"FE error 10", true, [](auto& v) { v.Solver.FE_Error = "10"; }, fe, 10},
        {"FE error 0.01", false, [](auto& v) { v.Solver.FE_Error = "0.01"; }, fe, 0.01},
        {"separation step 1", true, [](auto& v) { v.Solver.Node_Separation_Step = "1"; }, sep, 1},
        {"separation step 7", false, [](auto& v) { v.Solver.Node_Separation_Step = "7"; }, sep, 7},
        {"contact R1 0.01", true, [](auto& v) { v.Solver.Contact_R1 = "0.01"; }, r1, 0.01},
        {"contact R2 1", false, [](auto& v) { v.Solver.Contact_R2 = "1"; }, r2, 1},
        {"3-D first solver", false, [](auto& v) { v.Solver.Solver_Row = 0; }, solver, 1},
        {"3-D second solver", false, [](auto& v) { v.Solver.Solver_Row = 1; }, solver, -1},
        {"3-D no solver selected", false, [](auto& v) { v.Solver.Solver_Row = -1; }, solver, -1},
        {"2-D serial solver only", true, [](auto& v) { v.Solver.Solver_Row = -1; }, solver, 1},
        {"penalty", true, [](auto& v) { v.Solver.Penalty = true; }, penalty, 1},
        {"Lagrange multiplier", false, [](auto& v) { v.Solver.Penalty = false; }, penalty, 2},
        {"cores at the processor count", false, [](auto& v) { v.Solver.Cores = "4"; }, cores, 4},
        {"one core", true, [](auto& v) { v.Solver.Cores = "1"; }, cores, 1},
    };
    for (const Stored_Row& row : rows) {
        // Each row starts from a fresh record and fresh pages, so no edit carries over to the next
        // row and the order of the table does not matter.
        Process work = Default_Record(row.Two_D), accepted;
        Process_Page_Values pages = Pages_Of(work, row.Two_D);
        // The edit has to follow the fill. Fields it leaves alone then still carry the texts of
        // the record and cannot cause a refusal of their own.
        row.Edit(pages);
        const Process_Commit_Refusal r =
            Process_Dialog_Commit(pages, work, accepted, row.Two_D, PROCESSORS, 0, nullptr);
        EXPECT_FALSE(r) << row.What << ": " << r.Message;
        EXPECT_DOUBLE_EQ(row.Field(work), row.Expected) << row.What;
    }
}

// One refused edit and the whole answer expected for it: the page, the control on that page and
// the complete message. The message text includes the bounds, so a changed limit has to be changed
// here too.
struct Refusal_Row {
    const char* What;
    bool Two_D;
    // In this table 0 selects the English messages and 5 the Korean ones.
    int Language;
    Page_Edit Edit;
    int Slot;
    Process_Field Which;
    std::string Message;
};

TEST(Process_Dialog_Commit, Refusals_Leave_Both_Records) {
    // The text 4294967297 is 2^32 + 1 and would become a valid 1 if it were cut down to 32 bits,
    // so it must be refused as a number out of range. "3.7" is refused rather than truncated to 3,
    // and "inf" and "nan" are refused although common number readers accept them. Penetration has
    // a different name and range by dimension: 0 or more in 2-D, 0 to 1 in 3-D.
    const std::vector<Refusal_Row> rows = {
        {"IS letters", true, 0, [](auto& v) { v.Step.First_Step = "abc"; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "First Step (IS) must be a whole number of 1 or more."},
        {"IS 0", false, 0, [](auto& v) { v.Step.First_Step = "0"; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "First Step (IS) must be a whole number of 1 or more."},
        {"IS empty", false, 0, [](auto& v) { v.Step.First_Step = ""; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "First Step (IS) must be a whole number of 1 or more."},
        {"IS 3.7", true, 0, [](auto& v) { v.Step.First_Step = "3.7"; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "First Step (IS) must be a whole number of 1 or more."},
        {"IS beyond 32 bits", true, 0, [](auto& v) { v.Step.First_Step = "4294967297"; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "First Step (IS) must be a whole number of 1 or more."},
        {"IS Korean", true, 5, [](auto& v) { v.Step.First_Step = "-1"; }, PROCESS_SLOT_STEP,
         Process_Field::First_Step, "시작 스텝 (IS) 값은 1 이상의 정수이어야 합니다."},
        {"LS below IS", true, 0,
         [](auto& v) {
             // The first step is valid and becomes the lower bound for the last one, so 10 is
             // refused and the message says "20 or more". In the next row the first step is still
             // 1, and the bound in the message is 1 accordingly.
             v.Step.First_Step = "20";
             v.Step.Last_Step = "10";
         },
         PROCESS_SLOT_STEP, Process_Field::Last_Step, "Last Step (LS) must be a whole number of 20 or more."},
        {"LS letters", false, 5, [](auto& v) { v.Step.Last_Step = "x"; }, PROCESS_SLOT_STEP,
         Process_Field::Last_Step, "종료 스텝 (LS) 값은 1 이상의 정수이어야 합니다."},
        {"no remeshing method", true, 0, [](auto& v) { v.Remeshing.Method = -1; }, PROCESS_SLOT_REMESHING,
         Process_Field::Remeshing_Method, "Choose the Remeshing Method from the list."},
        {"3-D method 2 does not exist", false, 0, [](auto& v) { v.Remeshing.Method = 2; },
         PROCESS_SLOT_REMESHING, Process_Field::Remeshing_Method,
         "Choose the Remeshing Method from the list."},
        {"no remeshing method Korean", false, 5, [](auto& v) { v.Remeshing.Method = -1; },
         PROCESS_SLOT_REMESHING, Process_Field::Remeshing_Method, "리메싱 방법을 목록에서 선택하십시오."},
        {"after remeshing -1", true, 0, [](auto& v) { v.Remeshing.After_Remeshing = "-1"; },
         PROCESS_SLOT_REMESHING, Process_Field::After_Remeshing,
         "After Last Remeshing must be a whole number of 0 or more."},
        {"after remeshing letters", false, 0, [](auto& v) { v.Remeshing.After_Remeshing = "fifty"; },
         PROCESS_SLOT_REMESHING, Process_Field::After_Remeshing,
         "After Last Remeshing must be a whole number of 0 or more."},
        {"2-D penetration negative", true, 0, [](auto& v) { v.Remeshing.Penetration = "-2"; },
         PROCESS_SLOT_REMESHING, Process_Field::Penetration,
         "Penetration Depth must be a number of 0 or more."},
        {"2-D penetration letters", true, 0, [](auto& v) { v.Remeshing.Penetration = "deep"; },
         PROCESS_SLOT_REMESHING, Process_Field::Penetration,
         "Penetration Depth must be a number of 0 or more."},
        {"2-D angle with a comma", true, 0, [](auto& v) { v.Remeshing.Angle_Max = "2,5"; },
         PROCESS_SLOT_REMESHING, Process_Field::Angle_Max,
         "Distortion Angle must be a number from 0 to 180."},
        {"3-D penetration letters", false, 0, [](auto& v) { v.Remeshing.Penetration = "?"; },
         PROCESS_SLOT_REMESHING, Process_Field::Penetration,
         "Relative Penetration must be a number from 0 to 1."},
        {"3-D expansion infinite", false, 0, [](auto& v) { v.Remeshing.Expansion = "inf"; },
         PROCESS_SLOT_REMESHING, Process_Field::Expansion, "Surface Expansion must be a number from 1 to 5."},
        // Out of range: refused, never moved to the nearest bound.
        {"3-D expansion -5", false, 0, [](auto& v) { v.Remeshing.Expansion = "-5"; }, PROCESS_SLOT_REMESHING,
         Process_Field::Expansion, "Surface Expansion must be a number from 1 to 5."},
        {"3-D expansion 7", false, 0, [](auto& v) { v.Remeshing.Expansion = "7"; }, PROCESS_SLOT_REMESHING,
         Process_Field::Expansion, "Surface Expansion must be a number from 1 to 5."},
        {"2-D stretching 0.5", true, 0, [](auto& v) { v.Remeshing.Expansion = "0.5"; },
         PROCESS_SLOT_REMESHING, Process_Field::Expansion,
         "Boundary Stretching must be a number from 1 to 5."},
        {"2-D angle 200", true, 0, [](auto& v) { v.Remeshing.Angle_Max = "200"; }, PROCESS_SLOT_REMESHING,
         Process_Field::Angle_Max, "Distortion Angle must be a number from 0 to 180."},
        {"2-D angle -5", true, 0, [](auto& v) { v.Remeshing.Angle_Max = "-5"; }, PROCESS_SLOT_REMESHING,
         Process_Field::Angle_Max, "Distortion Angle must be a number from 0 to 180."},
        {"2-D distortion 1.5", true, 0, [](auto& v) { v.Remeshing.Distortion = "1.5"; },
         PROCESS_SLOT_REMESHING, Process_Field::Distortion,
         "Relative Distortion must be a number from 0 to 1."},
        {"3-D penetration 1.5", false, 0, [](auto& v) { v.Remeshing.Penetration = "1.5"; },
         PROCESS_SLOT_REMESHING, Process_Field::Penetration,
         "Relative Penetration must be a number from 0 to 1."},
        {"V/P error 0.01", true, 0, [](auto& v) { v.Solver.Velocity_Pressure_Error = "0.01"; },
         PROCESS_SLOT_SOLVER, Process_Field::Velocity_Pressure_Error,
         "Velocity / Pressure Error must be a number from 0.000001 to 0.001."},
        {"FE error 20", true, 0, [](auto& v) { v.Solver.FE_Error = "20"; }, PROCESS_SLOT_SOLVER,
         Process_Field::FE_Error, "FE Error must be a number from 0.01 to 10."},
        {"separation step -3", false, 0, [](auto& v) { v.Solver.Node_Separation_Step = "-3"; },
         PROCESS_SLOT_SOLVER, Process_Field::Node_Separation_Step,
         "Step ID for Node Separation Criterion2 must be a whole number of 1 or more."},
        {"contact R1 0", true, 0, [](auto& v) { v.Solver.Contact_R1 = "0"; }, PROCESS_SLOT_SOLVER,
         Process_Field::Contact_R1, "Node Separation Criterion1 must be a number from 0.01 to 1."},
        {"contact R2 2,5", false, 0, [](auto& v) { v.Solver.Contact_R2 = "2,5"; }, PROCESS_SLOT_SOLVER,
         Process_Field::Contact_R2, "Node Separation Criterion2 must be a number from 0.01 to 1."},
        {"after remeshing 2,5", true, 0, [](auto& v) { v.Remeshing.After_Remeshing = "2,5"; },
         PROCESS_SLOT_REMESHING, Process_Field::After_Remeshing,
         "After Last Remeshing must be a whole number of 0 or more."},
        {"cores 0", false, 0, [](auto& v) { v.Solver.Cores = "0"; }, PROCESS_SLOT_SOLVER,
         Process_Field::Cores, "Number of Cores must be a whole number from 1 to 4."},
        {"cores above the processors", true, 0, [](auto& v) { v.Solver.Cores = "8"; }, PROCESS_SLOT_SOLVER,
         Process_Field::Cores, "Number of Cores must be a whole number from 1 to 4."},
        {"cores Korean", true, 5, [](auto& v) { v.Solver.Cores = "many"; }, PROCESS_SLOT_SOLVER,
         Process_Field::Cores, "코어 수 값은 1에서 4 사이의 정수이어야 합니다."},
        {"FE error letters", false, 0, [](auto& v) { v.Solver.FE_Error = "nan"; }, PROCESS_SLOT_SOLVER,
         Process_Field::FE_Error, "FE Error must be a number from 0.01 to 10."},
        {"separation step letters", true, 0, [](auto& v) { v.Solver.Node_Separation_Step = "a"; },
         PROCESS_SLOT_SOLVER, Process_Field::Node_Separation_Step,
         "Step ID for Node Separation Criterion2 must be a whole number of 1 or more."},
        {"V/P error Korean", false, 5, [](auto& v) { v.Solver.Velocity_Pressure_Error = ""; },
         PROCESS_SLOT_SOLVER, Process_Field::Velocity_Pressure_Error,
         "속도 / 압력 오차 값은 0.000001에서 0.001 사이의 수이어야 합니다."},
    };
    for (const Refusal_Row& row : rows) {
        Process work = Default_Record(row.Two_D);
        // The accepted record starts from the defaults of the other dimension. Wherever those
        // defaults differ, a copy of the working settings that slipped through would change it and
        // fail the comparison at the end of the loop.
        Process accepted = Default_Record(!row.Two_D);
        const Process work_before = work, accepted_before = accepted;
        Process_Page_Values pages = Pages_Of(work, row.Two_D);
        // Changes that an accepted commit would store, so that a half-done commit shows.
        pages.Step.Stage_Control = 1;
        pages.Solver.Save_As_Default = true;
        pages.Remeshing.Distortion = "0.5";
        // The row's edit runs after the common changes so that its own value wins. In the row "2-D
        // distortion 1.5" the text "1.5" replaces the "0.5" set just above; in the reverse order
        // the commit would be accepted and the row would fail.
        row.Edit(pages);
        const Process_Commit_Refusal r =
            Process_Dialog_Commit(pages, work, accepted, row.Two_D, PROCESSORS, row.Language, nullptr);
        // The remaining checks read the fields of the refusal, which say nothing useful after an
        // accepted commit, so the test stops here instead of going on.
        ASSERT_TRUE(r) << row.What;
        EXPECT_EQ(r.Slot, row.Slot) << row.What;
        EXPECT_EQ(r.Which, row.Which) << row.What;
        EXPECT_EQ(r.Message, row.Message) << row.What;
        EXPECT_NE(r.Message.find(r.Field), std::string::npos) << row.What << ": the message names the field";
        // A refusal on the solver page, such as a core count of 0, must also leave out the valid
        // changes to the other pages: the continuation choice 1 and the distortion 0.5. The commit
        // may therefore store nothing in either record until the texts of all three pages have
        // passed.
        EXPECT_EQ(work, work_before) << row.What;
        EXPECT_EQ(accepted, accepted_before) << row.What;
    }
}

// An empty choice means "leave the code as it is". The code -2 has no entry on the page, so
// opening the dialog and pressing OK must not turn it into another one.
TEST(Process_Dialog_Commit, No_Choice_Keeps_IC) {
    Process work = Default_Record(true), accepted;
    work.Control.Stage_Control = -2;
    Process_Page_Values pages = Pages_Of(work, true);
    // Without this the test could pass for the wrong reason, namely by storing a choice that
    // happened to be -2.
    ASSERT_FALSE(pages.Step.Stage_Control.has_value());
    EXPECT_FALSE(Process_Dialog_Commit(pages, work, accepted, true, PROCESSORS, 0, nullptr));
    EXPECT_EQ(work.Control.Stage_Control, -2);
}

// The accepted record takes the solver and remeshing settings and the two flags, nothing else.
TEST(Process_Dialog_Commit, Default_Subset_Into_Accepted) {
    // Exactly one flag is set in each pass, so flags swapped between the two pages would show. The
    // setting checks below are the same in both passes: the flags do not decide what is copied. An
    // FE error of 0.2 reaches the accepted record even while the solver flag is off.
    for (const auto& [save_mesh, save_solver] : {std::pair{true, false}, std::pair{false, true}}) {
        Process work = Default_Record(true);
        // The pages never edit this field in the test, so the 3 expected in the accepted record
        // can come only from the working record.
        work.Local_Remeshing = 3;
        Process accepted = Default_Record(false);
        // The accepted record gets marker values that differ from what the pages commit, such as a
        // first step of 77 against a typed 3 and a continuation code of 2 against 1. A copy of the
        // whole record would overwrite them.
        accepted.First_Step = 77;
        accepted.Last_Step = 99;
        accepted.Control.Stage_Control = 2;
        accepted.Expert_I[5] = 4;
        accepted.Name.Set("kept");
        const Process accepted_before = accepted;
        Process_Page_Values pages = Pages_Of(work, true);
        pages.Step.First_Step = "3";
        pages.Step.Stage_Control = 1;
        pages.Remeshing.Method = 2;
        pages.Remeshing.Angle_Max = "75";
        pages.Remeshing.Save_As_Default = save_mesh;
        pages.Solver.Cores = "3";
        pages.Solver.FE_Error = "0.2";
        pages.Solver.Penalty = true;
        pages.Solver.Save_As_Default = save_solver;
        ASSERT_FALSE(Process_Dialog_Commit(pages, work, accepted, true, PROCESSORS, 0, nullptr));
        EXPECT_EQ(work.Save_Remeshing_Default, save_mesh ? 1 : 0);
        EXPECT_EQ(work.Save_Solver_Default, save_solver ? 1 : 0);
        EXPECT_EQ(accepted.Save_Remeshing_Default, save_mesh ? 1 : 0);
        EXPECT_EQ(accepted.Save_Solver_Default, save_solver ? 1 : 0);
        EXPECT_EQ(accepted.Remeshing_Type, 2);
        EXPECT_DOUBLE_EQ(accepted.Angle_Max, 75);
        // The distortion was not typed, so it is compared with the working record instead of a
        // literal. This shows that untouched remeshing values are handed over too, not just the
        // edited ones.
        EXPECT_DOUBLE_EQ(accepted.Distortion, work.Distortion);
        EXPECT_EQ(accepted.Local_Remeshing, 3);
        EXPECT_EQ(accepted.Control.Cores, 3);
        EXPECT_EQ(accepted.Control.Incompressibility, 1);
        EXPECT_DOUBLE_EQ(accepted.FE_Error, 0.2);
        // Step control, expert values and name are not defaults.
        EXPECT_EQ(accepted.First_Step, 77);
        EXPECT_EQ(accepted.Last_Step, 99);
        EXPECT_EQ(accepted.Control.Stage_Control, 2);
        EXPECT_EQ(accepted.Expert_I[5], 4);
        EXPECT_EQ(accepted.Name, accepted_before.Name);
    }
}

// The volume-compensation rule, on its own, through the commit and on the project's records.
struct Volume_Row {
    // The inputs of the rule and the continuation code expected after it. With Stages false there
    // is no first stage, and the factor and direction of the row must have no effect.
    std::int32_t First_Step;
    std::int32_t IC;
    double Factor;
    std::int32_t Direction;
    bool Stages;
    std::int32_t Expected_IC;
};

// Code -3 becomes 0 only if the first step is 1, a first stage exists, its direction is not 0 and
// its factor differs from 1. A factor of 1.05 or 0.95 with direction 1 or 3 corrects the code,
// while 1.0 + 1e-13 counts as 1 and leaves -3. A first step of 2 also leaves it, and the codes 0
// and -1 are not touched.
const std::vector<Volume_Row>& Volume_Rows() {
    static const std::vector<Volume_Row> rows = {
        {1, -3, 1.05, 3, true, 0},   {1, -3, 1.2, 1, true, 0},          {1, -3, 0.95, 1, true, 0},
        {1, -3, 1.0, 3, true, -3},   {1, -3, 1.0 + 1e-13, 3, true, -3}, {1, -3, 1.05, 0, true, -3},
        {2, -3, 1.05, 3, true, -3},  {1, 0, 1.05, 3, true, 0},          {1, -1, 1.05, 3, true, -1},
        {1, -3, 1.05, 3, false, -3},
    };
    return rows;
}

// The factor is printed with six decimals, so the rows with 1.0 and 1.0 + 1e-13 give the same text
// in a failure message. Look at both when one of them is reported.
std::string Describe(const Volume_Row& r) {
    return "IS " + std::to_string(r.First_Step) + " IC " + std::to_string(r.IC) + " factor " +
           std::to_string(r.Factor) + " direction " + std::to_string(r.Direction) +
           (r.Stages ? "" : " no stages");
}

TEST(Volume_Compensation_Rule, Through_The_Commit) {
    for (const Volume_Row& row : Volume_Rows()) {
        Zaveduv first;
        first.Volume_Compensation_Direction = row.Direction;
        first.Volume_Compensation_Factor = row.Factor;
        Process work = Default_Record(false), accepted;
        Process_Page_Values pages = Pages_Of(work, false);
        // The rule has to use the step just typed. The record starts at step 1, so the row with
        // first step 2 keeps its -3 only if the new value is stored before the rule is applied.
        pages.Step.First_Step = std::to_string(row.First_Step);
        pages.Step.Stage_Control = row.IC;
        // The stage is passed by pointer and lives in this loop pass. A null pointer stands for a
        // project without stages.
        ASSERT_FALSE(Process_Dialog_Commit(pages, work, accepted, false, PROCESSORS, 0,
                                           row.Stages ? &first : nullptr));
        EXPECT_EQ(work.Control.Stage_Control, row.Expected_IC) << Describe(row);
    }
}

// The project form reads the first stage in place and leaves the working forming record alone.
class Project_Volume_Rule : public ::testing::Test {
protected:
    // The tests of this fixture write to the global project and to Process_Edit, which other tests
    // in the same program may read, so the state is copied before each test. The first stage is
    // read only if the array has one; otherwise a blank one takes its place.
    void SetUp() override {
        saved_count_ = PRJ.nForming;
        saved_process_ = PRJ.Process;
        saved_edit_ = Process_Edit;
        saved_first_ = PRJ.Zaveduv.Count() >= 1 ? PRJ.Zaveduv(PRJ.Zaveduv.Lower()) : Zaveduv{};
        had_stage_ = PRJ.Zaveduv.Count() >= 1;
        saved_lower_ = PRJ.Zaveduv.Lower();
        saved_extent_ = PRJ.Zaveduv.Count();
    }
    void TearDown() override {
        // The size has to be restored before the stage is written back. The last row of the rule
        // table leaves the array empty, so the first element would not exist without this step.
        PRJ.Zaveduv.Resize(saved_extent_, saved_lower_);
        if (had_stage_) PRJ.Zaveduv(PRJ.Zaveduv.Lower()) = saved_first_;
        PRJ.nForming = saved_count_;
        PRJ.Process = saved_process_;
        Process_Edit = saved_edit_;
    }

private:
    // The stage count and the array's own size are saved separately because they need not agree:
    // one test sets the count to 0 while the array still holds a stage.
    std::int32_t saved_count_ = 0;
    Process saved_process_, saved_edit_;
    Zaveduv saved_first_;
    // Tells a saved stage from the blank placeholder, so that nothing is written into an array
    // that was empty before the test.
    bool had_stage_ = false;
    int saved_lower_ = 1, saved_extent_ = 0;
};

TEST_F(Project_Volume_Rule, Modes_Correct_Their_Record) {
    for (const Volume_Row& row : Volume_Rows()) {
        // Mode -1 corrects Process_Edit and mode 1 corrects PRJ.Process. Each row runs in both
        // modes, with everything set up again for each.
        for (int mode : {-1, 1}) {
            if (row.Stages) {
                PRJ.Zaveduv.Resize(2, 1);
                PRJ.nForming = 2;
                PRJ.Zaveduv(1) = Zaveduv{};
                PRJ.Zaveduv(1).Volume_Compensation_Direction = row.Direction;
                PRJ.Zaveduv(1).Volume_Compensation_Factor = row.Factor;
                PRJ.Zaveduv(2) = Zaveduv{}; // later stages do not count
                // On its own this stage would trigger the correction, with direction 1 and factor
                // 1.5. The rows whose first stage has a factor of 1 or a direction of 0 still
                // expect -3, so they fail if the rule reads beyond the first stage.
                PRJ.Zaveduv(2).Volume_Compensation_Direction = 1;
                PRJ.Zaveduv(2).Volume_Compensation_Factor = 1.5;
            } else {
                PRJ.Zaveduv.Resize(0, 1);
                PRJ.nForming = 0;
            }
            Process_Edit = Default_Record(false);
            PRJ.Process = Default_Record(false);
            Process& target = mode == -1 ? Process_Edit : PRJ.Process;
            // Both records get the same step and code below. A correction written to the wrong
            // record then shows up twice: the target keeps -3 and the other one changes to 0.
            Process& other = mode == -1 ? PRJ.Process : Process_Edit;
            target.First_Step = row.First_Step;
            target.Control.Stage_Control = row.IC;
            other.First_Step = row.First_Step;
            other.Control.Stage_Control = row.IC;
            // Marker values for the working forming record. Loading the first stage into it would
            // replace the 7.0, since no row of the table uses that factor.
            PRJ_Scratch.Zaveduv.Volume_Compensation_Factor = 7.0;
            PRJ_Scratch.Zaveduv.Volume_Compensation_Direction = 0;

            Forming_Check_Initial_Condition(mode);
            EXPECT_EQ(target.Control.Stage_Control, row.Expected_IC) << Describe(row) << " mode " << mode;
            EXPECT_EQ(other.Control.Stage_Control, row.IC) << Describe(row) << " mode " << mode;
            EXPECT_DOUBLE_EQ(PRJ_Scratch.Zaveduv.Volume_Compensation_Factor, 7.0) << "working forming record";
            EXPECT_EQ(PRJ_Scratch.Zaveduv.Volume_Compensation_Direction, 0);
        }
    }
}

// Here the last argument of the commit is left out, so the first stage comes from the project.
// Factor 1.2 with direction 1 at first step 1 turns the chosen -3 into 0.
TEST_F(Project_Volume_Rule, Commit_Reads_The_Project) {
    PRJ.Zaveduv.Resize(1, 1);
    PRJ.nForming = 1;
    PRJ.Zaveduv(1).Volume_Compensation_Direction = 1;
    PRJ.Zaveduv(1).Volume_Compensation_Factor = 1.2;
    Process work = Default_Record(true), accepted;
    Process_Page_Values pages = Pages_Of(work, true);
    pages.Step.Stage_Control = -3;
    ASSERT_FALSE(Process_Dialog_Commit(pages, work, accepted, true, PROCESSORS, 0));
    EXPECT_EQ(work.Control.Stage_Control, 0);
    // A count of 0 means no stages, whatever the array still holds.
    PRJ.nForming = 0;
    // The same pages are committed again. They still hold the choice -3, which replaces the 0 left
    // by the first commit, and with a count of 0 nothing corrects it afterwards.
    ASSERT_FALSE(Process_Dialog_Commit(pages, work, accepted, true, PROCESSORS, 0));
    EXPECT_EQ(work.Control.Stage_Control, -3);
}

} // namespace
