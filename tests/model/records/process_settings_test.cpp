/*
 * Checks that the reset functions of the global 2-D and 3-D process records bring used records
 * back to their defaults. Before each test the fixture fills both records with non-default values
 * and fixes the processor count, so a field that a reset forgets still shows its old value. The
 * tests then call a full or a partial reset and pass the result to shared checks, one for the
 * condition part (SCF) and an overloaded one for the information part (SIF). What was not reset
 * must keep its filled values. The last test starts from reset records and looks at what newly
 * added array entries hold.
 */
#include "model/records/process_settings.h"
#include "platform/system_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A condition part as a save or an open leaves it: header values everywhere, two stages of two
// workpieces, tables of every group filled.
void Dirty_SCF(SCF& scf) {
    scf.Title.Set("Old project");
    scf.Version = 60;
    scf.Class_Code = 7;
    scf.Solver = 2;
    scf.Cores = 3;
    scf.Friction_Switch = 102;
    scf.Control_Int_18 = 20;
    scf.Velocity_Pressure_Error = 0.001;
    scf.Last_Step = 500;
    scf.Angle_Max = 33.0;
    scf.Contact_R2 = 0.04;
    for (auto& v : scf.Expert_I) v = 7;
    for (auto& v : scf.Damage_Constant) v = 5.5;
    for (auto& v : scf.SCF_File_Real) v = 6.5;
    for (auto& v : scf.Expert_R) v = 8.5;
    for (auto& v : scf.Solver_Real) v = 9.5;
    scf.nStage = 2;
    scf.Workpiece_Count = 2;
    Array_Resize_I4(scf.Forming_Subtype, 2);
    Array_Resize_R8(scf.Subtype_Real_14, 2);
    Array_Resize_R8(scf.Storage_List, 200);
    // Four entries are two stages times two workpieces, in line with the two counts set above.
    Array_Resize_Chr(scf.Material_Name, 4);
    Array_Resize_I1(scf.Material_Unit, 4);
    Array_Resize_R8(scf.Material_Table, 2400);
    Array_Resize_R8(scf.Material_Block_C, 40);
    Array_Resize_I4(scf.Reset_Option_1, 2);
    Array_Resize_R8(scf.Reset_Parameter, 10);
    Array_Resize_I4(scf.Stage_Option_4, 2);
    Array_Resize_R8(scf.Stage_Option_Value, 2);
    Array_Resize_I4(scf.Stage_Option_5, 2);
    Array_Resize_I4(scf.Local_Boundary_Density, 2);
    Array_Resize_R8(scf.Table_B_Real, 200);
    Array_Resize_I4(scf.Stage_Quad, 8);
    scf.Heat_Option = 5;
    scf.Heat_Real_2 = 1100.0;
    scf.Heat_Real_6 = 2.5;
    Array_Resize_Chr(scf.Heat_Name, 2);
    Array_Resize_R8(scf.Heat_Stage_Real_7, 2);
    scf.Heat_Table_A_Count = 3;
    Array_Resize_I4(scf.Heat_Table_A_Int_1, 3);
    scf.Heat_Table_B_Count = 1;
    Array_Resize_R8(scf.Heat_Table_B_Real_2, 1);
}

// Every table of the condition part that Dirty_SCF fills is released again.
void Expect_Tables_Released(const SCF& scf) {
    EXPECT_FALSE(scf.Forming_Subtype.Allocated());
    EXPECT_FALSE(scf.Subtype_Real_14.Allocated());
    EXPECT_FALSE(scf.Storage_List.Allocated());
    EXPECT_FALSE(scf.Material_Name.Allocated());
    EXPECT_FALSE(scf.Material_Unit.Allocated());
    EXPECT_FALSE(scf.Material_Table.Allocated());
    EXPECT_FALSE(scf.Material_Block_C.Allocated());
    EXPECT_FALSE(scf.Reset_Option_1.Allocated());
    EXPECT_FALSE(scf.Reset_Parameter.Allocated());
    EXPECT_FALSE(scf.Stage_Option_4.Allocated());
    EXPECT_FALSE(scf.Stage_Option_Value.Allocated());
    EXPECT_FALSE(scf.Stage_Option_5.Allocated());
    EXPECT_FALSE(scf.Local_Boundary_Density.Allocated());
    EXPECT_FALSE(scf.Table_B_Real.Allocated());
    EXPECT_FALSE(scf.Stage_Quad.Allocated());
    EXPECT_FALSE(scf.Heat_Name.Allocated());
    EXPECT_FALSE(scf.Heat_Stage_Real_7.Allocated());
    EXPECT_FALSE(scf.Heat_Table_A_Int_1.Allocated());
    EXPECT_FALSE(scf.Heat_Table_B_Real_2.Allocated());
    // Counts go with their tables.
    EXPECT_EQ(scf.nStage, 0);
    EXPECT_EQ(scf.Workpiece_Count, 0);
    EXPECT_EQ(scf.Heat_Table_A_Count, 0);
    EXPECT_EQ(scf.Heat_Table_B_Count, 0);
}

// The values both dimensions reset alike.
void Expect_Common_Reset(const SCF& scf) {
    EXPECT_EQ(scf.Title.C[0], '\0');
    // An empty title is a terminator followed by blanks, so the byte at index 260 must be a space
    // and not zero.
    EXPECT_EQ(scf.Title.C[260], ' ');
    EXPECT_EQ(scf.Version, 0);
    EXPECT_EQ(scf.Class_Code, 0);
    EXPECT_EQ(scf.Solver, 0);
    // The expected 8 is the processor count that SetUp writes into OS, which keeps the result
    // independent of the machine. The filled value is 3, so a leftover cannot pass.
    EXPECT_EQ(scf.Cores, 8);
    EXPECT_EQ(scf.Friction_Switch, 0);
    EXPECT_EQ(scf.Control_Int_18, 0);
    EXPECT_EQ(scf.Velocity_Pressure_Error, 0.0);
    EXPECT_EQ(scf.Last_Step, 0);
    EXPECT_EQ(scf.Angle_Max, 0.0);
    EXPECT_EQ(scf.Contact_R2, 0.0);
    for (int i = 1; i <= 30; ++i) {
        // Numbers count from 1 and the array from 0: number 29 expects 10 and is read from
        // Expert_I[28]. Numbers 3, 4 and 6 expect 1, the others 0. The filled value 7 matches none
        // of these.
        const std::int32_t want = (i == 3 || i == 4 || i == 6) ? 1 : i == 29 ? 10 : 0;
        EXPECT_EQ(scf.Expert_I[i - 1], want) << "I" << i;
    }
    // The real pair, then the expert group with 3.9 and 0.427 at its 4th and 6th places.
    const double damage[10] = {1.0, 0, 0, 0, 0, 3.9, 0, 0.427, 0, 0};
    // The pair takes indexes 0 and 1, so the group starts at index 2: its 4th place is index 5
    // (3.9) and its 6th is index 7 (0.427).
    for (int i = 0; i < 10; ++i) EXPECT_EQ(scf.Damage_Constant[i], damage[i]) << i;
    for (double v : scf.SCF_File_Real) EXPECT_EQ(v, 0.0);
    for (double v : scf.Solver_Real) EXPECT_EQ(v, 0.0);

    EXPECT_EQ(scf.Heat_Option, 1);
    EXPECT_EQ(scf.Heat_Int_1, 2);
    EXPECT_EQ(scf.Heat_Int_2, 100);
    EXPECT_EQ(scf.Heat_Int_3, 2);
    EXPECT_EQ(scf.Heat_Int_4, 0);
    // The comparison is exact, so the reset has to store the very double this literal gives; a
    // value that went through rounding arithmetic could fail.
    EXPECT_EQ(scf.Heat_Real_1, 1.0e-5);
    EXPECT_EQ(scf.Heat_Real_2, 0.0);
    EXPECT_EQ(scf.Heat_Real_3, 1.0);
    EXPECT_EQ(scf.Heat_Int_5, 3);
    EXPECT_EQ(scf.Heat_Real_4, 0.01);
    EXPECT_EQ(scf.Heat_Int_6, 3);
    EXPECT_EQ(scf.Heat_Real_5, 0.01);
    EXPECT_EQ(scf.Heat_Real_6, 0.1);
    Expect_Tables_Released(scf);
}

// Takes pairs of a 1-based number and its value; a number that is not listed must be 0. For
// example {27, 1.0e7} is checked at Expert_R[26]. If a number is listed twice the last pair
// counts, and a number outside 1 to 30 is never compared, so keep the pairs in range.
void Expect_Expert_R(const SCF& scf, std::vector<std::pair<int, double>> set) {
    for (int i = 1; i <= 30; ++i) {
        double want = 0;
        for (const auto& [k, v] : set)
            if (k == i) want = v;
        EXPECT_EQ(scf.Expert_R[i - 1], want) << "R" << i;
    }
}

// Information parts as an assembly leaves them: two workpieces and three dies with their lists.
void Dirty_SIF(PM2D_SIF& sif) {
    sif.Problem = 2;
    sif.Workpiece_Kind = 10200;
    sif.Simulation = 1;
    sif.nWorkpiece = 2;
    sif.Workpiece_Data.Resize(2);
    // Parentheses index records from 1, so this is the last of the two. Its lists belong to the
    // record, not to the part itself.
    Array_Resize_R8(sif.Workpiece_Data(2).Point_XYZ, 30);
    Array_Resize_I4(sif.Workpiece_Data(2).Point_Flag, 40);
    sif.nMat_Table1 = 4;
    Array_Resize_R8(sif.Mat_Table1_X, 4);
    Array_Resize_R8(sif.Mat_Table1_Y, 4);
    sif.nMat_Table2 = 3;
    Array_Resize_R8(sif.Mat_Table2_Y, 3);
    sif.nDie = 3;
    sif.Die_Data.Resize(3);
    Array_Resize_R8(sif.Die_Data(3).Outline_XYZ, 12);
    // Two index bases meet here: Die_Data(3) counts from 1, Press_Col[4] from 0.
    Array_Resize_R8(sif.Die_Data(3).Press_Col[4], 2);
    Array_Resize_R8(sif.Die_Data(1).Mat2_Y, 5);
}

void Dirty_SIF(PM3D_SIF& sif) {
    sif.Problem = 1;
    sif.Workpiece_Kind = 5;
    sif.Symmetry_Count = 2;
    sif.Workpiece_Subkind = 3;
    sif.nWorkpiece = 1;
    sif.Workpiece_Data.Resize(1);
    Array_Resize_I4(sif.Workpiece_Data(1).Conn, 12);
    sif.nMat_Table1 = 2;
    Array_Resize_R8(sif.Mat_Table1_Y, 2);
    sif.nMat_Table2 = 2;
    Array_Resize_R8(sif.Mat_Table2_X, 2);
    // The count is negative while the array below holds two records. A release that looped from 1
    // to nDie would visit none of them, yet the array must be gone after the reset.
    sif.nDie = -2;
    sif.Die_Data.Resize(2);
    Array_Resize_R8(sif.Die_Data(2).Model_XYZ, 9);
    Array_Resize_R8(sif.Die_Data(2).Type_Y, 4);
    sif.nSymm = 2;
    sif.Symmetry_Data.Resize(2);
    Array_Resize_R8(sif.Symmetry_Data(1).Model_XYZ, 12);
}

void Process_Settings_Expect_Empty(const PM2D_SIF& sif) {
    EXPECT_EQ(sif.Problem, 0);
    EXPECT_EQ(sif.Workpiece_Kind, 0);
    EXPECT_EQ(sif.Simulation, 0);
    EXPECT_EQ(sif.nWorkpiece, 0);
    // The lists inside the records need no check of their own, because no record is left to reach
    // them through.
    EXPECT_FALSE(sif.Workpiece_Data.Allocated());
    EXPECT_EQ(sif.nMat_Table1, 0);
    EXPECT_EQ(sif.nMat_Table2, 0);
    EXPECT_FALSE(sif.Mat_Table1_X.Allocated());
    EXPECT_FALSE(sif.Mat_Table1_Y.Allocated());
    EXPECT_FALSE(sif.Mat_Table2_X.Allocated());
    EXPECT_FALSE(sif.Mat_Table2_Y.Allocated());
    EXPECT_EQ(sif.nDie, 0);
    EXPECT_FALSE(sif.Die_Data.Allocated());
}

void Process_Settings_Expect_Empty(const PM3D_SIF& sif) {
    EXPECT_EQ(sif.Problem, 0);
    EXPECT_EQ(sif.Workpiece_Kind, 0);
    EXPECT_EQ(sif.Symmetry_Count, 0);
    EXPECT_EQ(sif.Workpiece_Subkind, 0);
    EXPECT_EQ(sif.nWorkpiece, 0);
    EXPECT_FALSE(sif.Workpiece_Data.Allocated());
    EXPECT_EQ(sif.nMat_Table1, 0);
    EXPECT_EQ(sif.nMat_Table2, 0);
    EXPECT_FALSE(sif.Mat_Table1_Y.Allocated());
    EXPECT_FALSE(sif.Mat_Table2_X.Allocated());
    EXPECT_EQ(sif.nDie, 0);
    EXPECT_FALSE(sif.Die_Data.Allocated());
    EXPECT_EQ(sif.nSymm, 0);
    EXPECT_FALSE(sif.Symmetry_Data.Allocated());
}

// The records and OS are globals shared by all tests in the program, so the fixture fills them
// anew for each test and cleans up afterwards.
class Process_Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must be taken before the processor count is overwritten, or TearDown would put
        // back the test value.
        saved_ = OS;
        OS.SysInfo.dwNumberOfProcessors = 8;
        Dirty_SIF(PM2D.SIF);
        Dirty_SCF(PM2D.SCF);
        Dirty_SIF(PM3D.SIF);
        Dirty_SCF(PM3D.SCF);
    }
    void TearDown() override {
        PM2D_Free();
        Q3DSIF_Reset();
        // OS goes back last, so a reset that reads the processor count still sees 8.
        OS = saved_;
    }
    OS_Module saved_;
};

} // namespace

TEST_F(Process_Settings, Free2DResetsBothParts) {
    PM2D_Free();
    Process_Settings_Expect_Empty(PM2D.SIF);
    Expect_Common_Reset(PM2D.SCF);
    // Numbers 1, 2 and 4 are non-zero only in the 2-D defaults, and number 21 only in the 3-D
    // ones; number 3 is 2.0 in both.
    Expect_Expert_R(PM2D.SCF, {{1, 10.0}, {2, 1.0}, {3, 2.0}, {4, 0.5}, {27, 1.0e7}, {29, 10.0}});
    // The 3-D record is another record.
    EXPECT_EQ(PM3D.SIF.nDie, -2);
    EXPECT_EQ(PM3D.SCF.nStage, 2);
}

TEST_F(Process_Settings, Reset3DResetsBothParts) {
    // In spite of the SIF in its name this call resets the condition part as well.
    // Q3DSIF_Free_Stages is the call that leaves the conditions alone.
    Q3DSIF_Reset();
    Process_Settings_Expect_Empty(PM3D.SIF);
    Expect_Common_Reset(PM3D.SCF);
    // The 3-D process defaults, including the expert reals after the 7th: an older file that does
    // not carry them must not inherit the previous project's values.
    Expect_Expert_R(PM3D.SCF, {{3, 2.0}, {21, 0.01}, {27, 1.0e7}, {29, 10.0}});
    EXPECT_EQ(PM2D.SIF.nDie, 3);
    EXPECT_EQ(PM2D.SCF.nStage, 2);
}

TEST_F(Process_Settings, EachPartialResetLeavesTheOtherPart) {
    PM2D_Free_SIF();
    Process_Settings_Expect_Empty(PM2D.SIF);
    EXPECT_EQ(PM2D.SCF.nStage, 2);
    EXPECT_EQ(PM2D.SCF.Material_Table.Count(), 2400);
    EXPECT_EQ(PM2D.SCF.Title.View(), "Old project");

    // The information part was just emptied, so it is filled again; otherwise the checks after the
    // condition reset would have nothing that could survive.
    Dirty_SIF(PM2D.SIF);
    PM2D_Free_SCF();
    Expect_Common_Reset(PM2D.SCF);
    EXPECT_EQ(PM2D.SIF.nDie, 3);
    // The count alone could stay while the lists were lost, so a list inside a record is checked
    // too.
    EXPECT_EQ(PM2D.SIF.Die_Data(3).Outline_XYZ.Count(), 12);

    // More than stages goes here: dies, symmetry planes and material tables are released with the
    // workpieces.
    Q3DSIF_Free_Stages();
    Process_Settings_Expect_Empty(PM3D.SIF);
    EXPECT_EQ(PM3D.SCF.nStage, 2);
    EXPECT_EQ(PM3D.SCF.Heat_Real_2, 1100.0);

    Dirty_SIF(PM3D.SIF);
    Q3DSCF_Reset();
    Expect_Common_Reset(PM3D.SCF);
    EXPECT_EQ(PM3D.SIF.nSymm, 2);
    EXPECT_EQ(PM3D.SIF.Symmetry_Data(1).Model_XYZ.Count(), 12);
}

TEST_F(Process_Settings, NewRecordsStartFromTheTemplate) {
    // Both resets come first so that each Resize below starts from a released array. With the
    // three filled dies still present, Resize(1) would shrink the array and record 1 would not be
    // new.
    Q3DSIF_Reset();
    PM2D_Free();

    // Records already there keep their lists when the array grows.
    PM2D.SIF.Die_Data.Resize(1);
    Array_Resize_R8(PM2D.SIF.Die_Data(1).Press_Col[0], 3);
    // The value differs from the 1 that a new die holds, so a record overwritten with the template
    // during growth would be noticed.
    PM2D.SIF.Die_Data(1).Heat_Int = 4;
    PM2D.SIF.Die_Data.Resize(2);
    EXPECT_EQ(PM2D.SIF.Die_Data(1).Press_Col[0].Count(), 3);
    EXPECT_EQ(PM2D.SIF.Die_Data(1).Heat_Int, 4);
    // The reference is taken after the last Resize of this array, since growing may replace the
    // storage it refers to.
    const PM2D_Die& die2 = PM2D.SIF.Die_Data(2);
    EXPECT_EQ(die2.Heat_Int, 1);
    EXPECT_EQ(die2.Index, 0);
    EXPECT_EQ(die2.Name.C[0], '\0');
    EXPECT_EQ(die2.Name.C[79], ' ');
    EXPECT_FALSE(die2.Outline_ID.Allocated());

    PM2D.SIF.Workpiece_Data.Resize(1);
    // Only the third control real of a new 2-D workpiece is non-zero. The 3-D workpiece has the
    // same 20.0 in the single field Ctrl_Real.
    const double ctrl_r[6] = {0, 0, 20.0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PM2D.SIF.Workpiece_Data(1).Ctrl_R[i], ctrl_r[i]);

    PM3D.SIF.Workpiece_Data.Resize(1);
    EXPECT_EQ(PM3D.SIF.Workpiece_Data(1).Ctrl_Real, 20.0);
    EXPECT_EQ(PM3D.SIF.Workpiece_Data(1).Kind, 0);
    PM3D.SIF.Die_Data.Resize(1);
    EXPECT_EQ(PM3D.SIF.Die_Data(1).Heat_Int, 1);
    EXPECT_EQ(PM3D.SIF.Die_Data(1).Press_Kind, 0);
    PM3D.SIF.Symmetry_Data.Resize(1);
    EXPECT_EQ(PM3D.SIF.Symmetry_Data(1).Friction_Name.C[0], '\0');
    EXPECT_EQ(PM3D.SIF.Symmetry_Data(1).nPress_Row, 0);
}
