/*
 * Checks how a process record gets its default values and how it is copied. The defaults depend on
 * three inputs: the low half of the project type, the processor count in the global OS, and a flag
 * that limits the cores. The fixture fixes the processor count, so expected core numbers don't
 * depend on the machine running the tests. Most tests start from a record filled with a byte
 * pattern or with unusual values, call one function, and compare the result with an expected
 * record, so a field that is missed or wrongly overwritten shows up.
 */
#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Plain type values for the tests that need just one of each kind; negative values and values with
// a high half are written out in the case tables.
constexpr std::int32_t TYPE_2D = 2;
constexpr std::int32_t TYPE_3D = 3;

// A record with every byte set to a pattern, as a record left over from earlier use.
Process Garbage_Process() {
    // The cast to void* lets memset write over a class object without a compiler warning. An int32
    // field then reads 0x5A5A5A5A and a character 'Z', neither of which is an expected default.
    Process p;
    std::memset(static_cast<void*>(&p), 0x5A, sizeof(p));
    return p;
}

// OS is global, so it is saved as a whole and put back after each test; a test may therefore
// change the processor count itself without affecting the next one.
class Process_Record : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = OS;
        OS.SysInfo.dwNumberOfProcessors = 8;
    }
    void TearDown() override { OS = saved_; }
    OS_Module saved_;
};

} // namespace

// The low 16 bits count as a signed number whose magnitude must be 2. For 0x0002FFFE the low half
// is 0xFFFE, which is -2, so it is 2D; 65534 has the same low half. 0x00020000 has low half 0 and
// is not.
TEST(Process_Record_Dimension, LowHalfOfTypeDecides) {
    struct Case {
        std::int32_t type;
        bool two_d;
    } cases[] = {
        {0, false},    {3, false},          {-3, false},         {2, true},
        {-2, true},    {0x00070002, true},  {0x0002FFFE, true},  // high half ignored
        {65534, true}, {0x00000102, false}, {0x00020000, false}, // low half 0x0102, 0
        {1, false},    {-1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(PRJ_Type_Is_2D(c.type), c.two_d) << c.type;
}

// Types 2 and -2 share one set of defaults; 0, 3 and -3 share the other, so a project with no type
// set gets the 3D values.
TEST_F(Process_Record, DefaultsOfEachDimension) {
    struct Case {
        std::int32_t type;
        double angle_max, distortion, penetration;
        std::int32_t control15, control16, control18;
        double r1, r2, r4;
        std::int32_t i23;
        double solver_real2;
    } cases[] = {
        {TYPE_2D, 80.0, 0.9, 2.0, 1, 200, 20, 10.0, 1.0, 0.5, 0, 0.05},
        {-2, 80.0, 0.9, 2.0, 1, 200, 20, 10.0, 1.0, 0.5, 0, 0.05},
        {TYPE_3D, 179.9999, 0.25, 0.5, -100, 5, 1, 0.0, 0.0, 0.0, -1, 0.3},
        {0, 179.9999, 0.25, 0.5, -100, 5, 1, 0.0, 0.0, 0.0, -1, 0.3},
        {-3, 179.9999, 0.25, 0.5, -100, 5, 1, 0.0, 0.0, 0.0, -1, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Process p = Garbage_Process();
        PRJ_Process_Default(p, c.type, false);

        EXPECT_EQ(p.Name.View(), "Process");
        // The seven letters of "Process" fill C[0] to C[6], the terminator follows at C[7], and
        // the rest of the field is blanks rather than leftover bytes.
        EXPECT_EQ(p.Name.C[7], '\0');
        EXPECT_EQ(p.Name.C[260], ' ');

        const Process_Control& k = p.Control;
        // The named fields are listed by element number so that one loop can compare them. The
        // three 8s in the expected row (elements 5, 6 and 8) come from the fixture's processor
        // count.
        const std::int32_t control[18] = {
            k.Control_Int_1,  k.Class_Code,        k.Control_Int_3, k.Solver,        k.Processors,
            k.Core_Limit,     k.Plastic,           k.Cores,         k.Control_Int_9, k.Control_Int_10,
            k.Stage_Control,  k.Incompressibility, k.Unit,          k.Check_Folding, k.Friction_Switch,
            k.Control_Int_16, k.Control_Int_17,    k.Control_Int_18};
        const std::int32_t expected[18] = {60, 3,  2, 1, 8, 8,           1,           8, 0,
                                           1,  -3, 2, 1, 0, c.control15, c.control16, 0, c.control18};
        for (int e = 0; e < 18; ++e) EXPECT_EQ(control[e], expected[e]) << "Control element " << e + 1;

        EXPECT_EQ(p.Velocity_Pressure_Error, 0.0001);
        EXPECT_EQ(p.FE_Error, 0.5);
        EXPECT_EQ(p.First_Step, 1);
        EXPECT_EQ(p.Last_Step, 2000);
        EXPECT_EQ(p.Remeshing_Type, 1);
        EXPECT_EQ(p.Angle_Max, c.angle_max);
        EXPECT_EQ(p.Distortion, c.distortion);
        EXPECT_EQ(p.Penetration, c.penetration);
        EXPECT_EQ(p.Expansion, 2.5);
        EXPECT_EQ(p.After_Remeshing, 50);
        EXPECT_EQ(p.Local_Remeshing, 0);
        EXPECT_EQ(p.Node_Separation_Step, 1);
        EXPECT_EQ(p.Contact_R1, 0.01);
        EXPECT_EQ(p.Contact_R2, 0.01);

        // i is the one-based element number, stored at i - 1: I23, which depends on the dimension,
        // is Expert_I[22].
        for (int i = 1; i <= 30; ++i) {
            std::int32_t want = 0;
            if (i == 3 || i == 4 || i == 6) want = 1;
            if (i == 9) want = -1;
            if (i == 23) want = c.i23;
            if (i == 29) want = 10;
            EXPECT_EQ(p.Expert_I[i - 1], want) << "I" << i;
        }
        const double damage[10] = {1.0, 0, 0, 0, 0, 3.9, 0, 0.427, 0, 0};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(p.Damage_Constant[i], damage[i]) << "damage " << i + 1;
        for (int i = 1; i <= 30; ++i) {
            double want = 0;
            if (i == 1) want = c.r1;
            if (i == 2) want = c.r2;
            if (i == 3) want = 2.0;
            if (i == 4) want = c.r4;
            if (i == 21) want = 0.01;
            if (i == 27) want = 1.0e7;
            if (i == 29) want = 10.0;
            EXPECT_EQ(p.Expert_R[i - 1], want) << "R" << i;
        }
        EXPECT_EQ(p.Solver_Real[0], 3.0);
        EXPECT_EQ(p.Solver_Real[1], c.solver_real2);
        EXPECT_EQ(p.Solver_Real[2], 0.9);
        EXPECT_EQ(p.Save_Remeshing_Default, 0);
        EXPECT_EQ(p.Save_Solver_Default, 0);
    }
}

TEST_F(Process_Record, NoEarlierValueSurvivesADefault) {
    for (std::int32_t type : {TYPE_2D, TYPE_3D}) {
        Process fresh;
        PRJ_Process_Default(fresh, type, false);
        Process used = Garbage_Process();
        PRJ_Process_Default(used, type, false);
        EXPECT_TRUE(used == fresh) << type;
    }
}

// With the flag set, the limit and the cores drop to 2 while Processors still reports 8.
TEST_F(Process_Record, CoresFollowTheMachineAndTheEdition) {
    Process p;
    PRJ_Process_Default(p, TYPE_3D, false);
    EXPECT_EQ(p.Control.Processors, 8);
    EXPECT_EQ(p.Control.Core_Limit, 8);
    EXPECT_EQ(p.Control.Cores, 8);

    PRJ_Process_Default(p, TYPE_2D, true);
    EXPECT_EQ(p.Control.Processors, 8);
    EXPECT_EQ(p.Control.Core_Limit, 2);
    EXPECT_EQ(p.Control.Cores, 2);

    // The count is read at each call, so the change takes effect at the next default.
    OS.SysInfo.dwNumberOfProcessors = 1;
    PRJ_Process_Default(p, TYPE_2D, false);
    EXPECT_EQ(p.Control.Cores, 1);
}

TEST_F(Process_Record, ExpertDefaultButtonsRestoreOnlyTheirGroups) {
    for (std::int32_t type : {TYPE_2D, TYPE_3D}) {
        SCOPED_TRACE(type);
        Process defaults;
        PRJ_Process_Default(defaults, type, false);

        // The user's edits everywhere.
        Process edited = defaults;
        // Each edit differs from the defaults of both dimensions, so a button that reset too much
        // would change a value here and fail the comparison.
        edited.Control.Cores = 3;
        edited.Angle_Max = 45.0;
        edited.Solver_Real[1] = 0.7;
        edited.Save_Solver_Default = 1;
        for (auto& v : edited.Expert_I) v = 99;
        for (auto& v : edited.Damage_Constant) v = 9.5;
        for (auto& v : edited.Expert_R) v = -4.25;

        Process integer_page = edited;
        PRJ_Process_Default_Expert(integer_page, type);
        Process expected = edited;
        std::memcpy(expected.Expert_I, defaults.Expert_I, sizeof(expected.Expert_I));
        std::memcpy(expected.Damage_Constant, defaults.Damage_Constant, sizeof(expected.Damage_Constant));
        EXPECT_TRUE(integer_page == expected);

        Process real_page = edited;
        PRJ_Process_Default_Expert_R(real_page, type);
        // Starts again from the edited record, because expected still holds the restored integer
        // and damage groups.
        expected = edited;
        std::memcpy(expected.Expert_R, defaults.Expert_R, sizeof(expected.Expert_R));
        EXPECT_TRUE(real_page == expected);
    }
}

// The one-argument defaults follow the open project's analysis kind; the offline edition's cores are
// the machine's processors.
TEST_F(Process_Record, DefaultsFollowTheOpenProject) {
    // The checks in the loop are EXPECTs, which carry on after a failure, so the restore at the
    // end is still reached; a failing ASSERT would return before it.
    const PRJ_Info saved = PRJ.Info;
    struct Case {
        std::int32_t type;
        double angle_max;
        double r1;
        std::int32_t i23;
    } cases[] = {
        {0, 179.9999, 0.0, -1}, {3, 179.9999, 0.0, -1}, {-3, 179.9999, 0.0, -1},
        {2, 80.0, 10.0, 0},     {-2, 80.0, 10.0, 0},    {0x00010002, 80.0, 10.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PRJ.Info.Type = c.type;
        for (Process* p : {&PRJ.Process, &Process_Edit, &Process_Accepted}) {
            *p = Garbage_Process();
            PRJ_Process_Default(*p);
            Process want;
            PRJ_Process_Default(want, c.type, false);
            EXPECT_TRUE(*p == want);
            EXPECT_EQ(p->Angle_Max, c.angle_max);
            EXPECT_EQ(p->Control.Cores, 8);

            // Neither mark is a default in either dimension, so both buttons must really write;
            // for 0x00010002 they give back 10.0 and 0.
            p->Expert_R[0] = -1.0;
            p->Expert_I[22] = 42;
            PRJ_Process_Default_Expert_R(*p);
            PRJ_Process_Default_Expert(*p);
            EXPECT_EQ(p->Expert_R[0], c.r1);
            EXPECT_EQ(p->Expert_I[22], c.i23);
        }
    }
    PRJ.Info = saved;
}

// The copy between the dialog's record, the project's and the settings' carries the settings but
// leaves Local_Remeshing and the two save-as-default flags with the target.
TEST_F(Process_Record, CopyKeepsTheTargetsLocalRemeshingAndSaveFlags) {
    Process from = Garbage_Process();
    PRJ_Process_Default(from, TYPE_2D, false);
    from.Name.Set("Upset");
    from.Control.Cores = 6;
    from.Velocity_Pressure_Error = 0.00002;
    from.Last_Step = 350;
    from.Local_Remeshing = 1;
    from.Contact_R2 = 0.04;
    // Index 29, like index 9 of the damage constants, is the last element, so a copy that stopped
    // short would be noticed.
    from.Expert_I[29] = 7;
    from.Damage_Constant[9] = 2.5;
    from.Expert_R[29] = 0.125;
    from.Solver_Real[2] = 0.75;
    from.Save_Remeshing_Default = 1;
    from.Save_Solver_Default = 1;

    Process to;
    PRJ_Process_Default(to, TYPE_3D, false);
    // 2 differs from both the source's 1 and the default 0, so it can survive only if the copy
    // leaves the field alone.
    to.Local_Remeshing = 2;
    to.Save_Solver_Default = 0;
    to.Save_Remeshing_Default = 0;
    Process_Record_Copy(from, to);

    Process want = from;
    want.Local_Remeshing = 2;
    want.Save_Remeshing_Default = 0;
    want.Save_Solver_Default = 0;
    EXPECT_TRUE(to == want);
    EXPECT_EQ(to.Name.View(), "Upset");
    // The target began with the 3D angle 179.9999; 80.0 shows that the source's 2D value arrived.
    EXPECT_EQ(to.Angle_Max, 80.0);
}
