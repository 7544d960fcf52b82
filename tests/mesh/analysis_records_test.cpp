/*
 * Fills the 3D and 2D run records and the die mesh record with values away from their reset state,
 * then clears, resets or resizes them and checks what is released, zeroed or kept. The Dirty
 * overloads build on Dirty_Common, which builds on Dirty_Setting, so that a run of either type is
 * filled before its clear. Expect_Reset then checks the part both run types have in common, and
 * the tests check the arrays and counts that belong to one type. The die mesh test needs no such
 * helpers and sets its fields by hand.
 */
#include "mesh/analysis_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Looks at the whole array and not just its first byte, so a reset that only put a NUL in front of
// the old name would fail.
bool All_Nul(const Fixed_Text<261>& t) {
    for (char c : t.C)
        if (c != '\0') return false;
    return true;
}

// Every setting away from its reset value.
void Dirty_Setting(Analysis_Setting& s) {
    // Expect_Reset looks for 60, 0, 1, 2, 0.01, 100000 and 1000000 but never for 9, so a setting
    // the clear skips still reads 9 and is caught.
    s.Set_Head = s.Set_Flag = s.Run_Kind = s.Step_First = s.Step_Last = s.Step_Third = 9;
    s.Body_Index_Copy = s.Body_Index = s.Body_Flag = s.Elem_Count = s.Elem_Auto = s.Set_Unit = 9;
    s.Touch_Limit = s.Touch_Auto = s.Set_Max = s.Young = s.Poisson = s.Thermal_Expansion = 9;
    s.Material_Factor_1 = s.Material_Factor_2 = s.Material_Factor_3 = 9;
    s.State_I1[0] = s.State_I1[1] = 9;
}

// A template, because the 3D and 2D runs are separate types that carry these members under the
// same names.
template <class Run> void Dirty_Common(Run& r) {
    r.File_Name.Set("forge_stage01_upper_die01");
    r.File_Path.Set("/cases/");
    r.File_Count = 4;
    Dirty_Setting(r.Setting);
    r.Step_List.Alloc(5);
    r.Stage_Number = 2;
    r.nStep = 5;
    r.kStep = 5;
}

// The bodies own arrays themselves and are filled unevenly: body 1 has only Points, body 2 only
// one Plane_Table entry. The clear has to cope with both.
void Dirty(E3D_Run& r) {
    Dirty_Common(r);
    r.Body.Alloc(2);
    r.Body(1).Points.Alloc(12);
    r.Body(2).Plane_Table[4].Alloc(3);
    r.nBody = 5; // more than the array holds: the reset must not walk past it
}

// The list sizes follow the counts: 3 nodes with two values each take 6 entries, one quad with
// four corners takes 4.
void Dirty(E2D_Run& r) {
    Dirty_Common(r);
    r.Reference_X = r.Reference_Y = 1;
    r.Node_Count = 3;
    r.Nodes.Alloc(6);
    r.Young_Modulus = r.Poisson_Ratio = r.Thermal_Expansion = r.Material_Factor_1 = r.Material_Factor_2 = 1;
    r.Material_Value[5] = 1;
    r.Quad_Count = 1;
    r.Quads.Alloc(4);
}

// The two parameters are the reset values that differ between runs. Body, Nodes and Quads exist in
// one run type only, so the caller checks them.
template <class Run> void Expect_Reset(const Run& r, int run_kind, double set_max) {
    EXPECT_TRUE(All_Nul(r.File_Name));
    EXPECT_TRUE(All_Nul(r.File_Path));
    EXPECT_EQ(r.File_Count, 0);
    const Analysis_Setting& s = r.Setting;
    EXPECT_EQ(s.Set_Head, 60);
    EXPECT_EQ(s.Set_Flag, 1);
    EXPECT_EQ(s.Run_Kind, run_kind);
    // A sum is enough here: the dirty values are all positive, so one skipped field leaves 9 and
    // cannot be cancelled by another.
    EXPECT_EQ(s.Step_First + s.Step_Last + s.Step_Third, 0);
    EXPECT_EQ(s.Body_Index_Copy + s.Body_Index + s.Body_Flag + s.Elem_Count + s.Elem_Auto, 0);
    EXPECT_EQ(s.Set_Unit, 1);
    // Compared exactly, so the field has to hold the double 0.01; the nearest float would already
    // differ.
    EXPECT_EQ(s.Touch_Limit, 0.01);
    EXPECT_EQ(s.Touch_Auto, 0.01);
    EXPECT_EQ(s.Set_Max, set_max);
    EXPECT_EQ(s.Young, 0.0);
    EXPECT_EQ(s.Poisson, 0.0);
    EXPECT_EQ(s.Thermal_Expansion, 0.0);
    EXPECT_EQ(s.Material_Factor_1, 1.0);
    EXPECT_EQ(s.Material_Factor_2, 1.0);
    EXPECT_EQ(s.Material_Factor_3, 1.0);
    EXPECT_EQ(s.State_I1[0] + s.State_I1[1], 0);
    EXPECT_FALSE(r.Step_List.Allocated());
    EXPECT_EQ(r.Stage_Number + r.nStep + r.kStep, 0);
}

TEST(AnalysisRecords, E3DClearGivesTheResetValuesOfBothRuns) {
    E3D_Record e;
    e.Advanced = 1;
    e.State_I1[0] = e.State_I1[1] = 3;
    Dirty(e.Die_Run);
    Dirty(e.Spring_Run);
    E3D_Clear(e);
    // The reset value is -1 and not 0, so zero-filling the record would not pass.
    EXPECT_EQ(e.Advanced, -1);
    EXPECT_EQ(e.State_I1[0] + e.State_I1[1], 0);
    Expect_Reset(e.Die_Run, 1, 100000.0);
    Expect_Reset(e.Spring_Run, 0, 100000.0);
    for (const E3D_Run* r : {&e.Die_Run, &e.Spring_Run}) {
        EXPECT_FALSE(r->Body.Allocated());
        EXPECT_EQ(r->nBody, 0);
    }
    // A record whose body array is already released resets the same way.
    Dirty_Common(e.Die_Run);
    E3D_Clear(e);
    Expect_Reset(e.Die_Run, 1, 100000.0);
    EXPECT_FALSE(e.Die_Run.Body.Allocated());
}

TEST(AnalysisRecords, E2DClearGivesTheResetValuesOfBothRuns) {
    E2D_Record e;
    e.Advanced = 1;
    e.Dialog_Open = 1;
    e.Dialog_Window = 77;
    Dirty(e.Die_Run);
    Dirty(e.Spring_Run);
    E2D_Clear(e);
    EXPECT_EQ(e.Advanced, -1);
    EXPECT_EQ(e.Dialog_Open, 0);
    EXPECT_EQ(e.Dialog_Window, 0);
    // The two 2D runs differ in both parameters, 2 with 1000000 for the die run and 0 with 100000
    // for the spring run, so a clear that treats them alike fails.
    Expect_Reset(e.Die_Run, 2, 1000000.0);
    Expect_Reset(e.Spring_Run, 0, 100000.0);
    for (const E2D_Run* r : {&e.Die_Run, &e.Spring_Run}) {
        EXPECT_EQ(r->Reference_X + r->Reference_Y, 0.0);
        EXPECT_EQ(r->Node_Count + r->Quad_Count, 0);
        EXPECT_FALSE(r->Nodes.Allocated() || r->Quads.Allocated());
        EXPECT_EQ(r->Young_Modulus + r->Poisson_Ratio + r->Thermal_Expansion + r->Material_Factor_1 +
                      r->Material_Factor_2 + r->Material_Value[5],
                  0.0);
    }
}

TEST(AnalysisRecords, FileRecordResetTouchesOnlyTheFilePart) {
    E3D_Record e3;
    Dirty(e3.Die_Run);
    Dirty(e3.Spring_Run);
    E3D_Reset_File_Record_1(e3.Die_Run);
    E3D_Reset_File_Record_2(e3.Spring_Run);
    E2D_Record e2;
    Dirty(e2.Die_Run);
    Dirty(e2.Spring_Run);
    E2D_Reset_File_Record_1(e2.Die_Run);
    E2D_Reset_File_Record_2(e2.Spring_Run);
    auto check = [](const auto& r) {
        EXPECT_TRUE(All_Nul(r.File_Name));
        EXPECT_TRUE(All_Nul(r.File_Path));
        EXPECT_EQ(r.File_Count, 0);
        // These three still hold what Dirty_Common gave them, which shows that the reset stopped
        // after the name, path and count.
        EXPECT_EQ(r.Setting.Run_Kind, 9);
        EXPECT_EQ(r.nStep, 5);
        EXPECT_TRUE(r.Step_List.Allocated());
    };
    check(e3.Die_Run), check(e3.Spring_Run), check(e2.Die_Run), check(e2.Spring_Run);
    // Count() is the size of the array itself, 2, and is independent of nBody, which Dirty set to
    // 5.
    EXPECT_EQ(e3.Die_Run.Body.Count(), 2);
    EXPECT_EQ(e2.Die_Run.Quads.Count(), 4);
}

TEST(AnalysisRecords, DieMeshDataResizesByStrideAndClearKeepsDieBox) {
    DIE2_Record d;
    // Three different sizes keep the strides apart: 3 density points need 6 coordinates but 3
    // values, 4 geometry items need 8 coordinates, and 5 mesh items need 10 links, coordinates and
    // pairs.
    DIE2_Density_Resize(d.Density, 3);
    DIE2_Geom_Resize(d.Geom, 4);
    DIE2_Mesh_Resize(d.Mesh, 5);
    EXPECT_EQ(d.Density.Den_XY.Count(), 6);
    EXPECT_EQ(d.Density.Den_A.Count(), 3);
    EXPECT_EQ(d.Density.Den_B.Count(), 3);
    EXPECT_EQ(d.Geom.Geom_Type.Count(), 4);
    EXPECT_EQ(d.Geom.Geom_XY.Count(), 8);
    EXPECT_EQ(d.Geom.Geom_Value.Count(), 4);
    EXPECT_EQ(d.Mesh.Mesh_Node.Count(), 5);
    EXPECT_EQ(d.Mesh.Mesh_Link.Count(), 10);
    EXPECT_EQ(d.Mesh.Mesh_XY.Count(), 10);
    EXPECT_EQ(d.Mesh.Mesh_Weight.Count(), 5);
    EXPECT_EQ(d.Mesh.Mesh_Pair.Count(), 10);

    // Entry 6 is the last one of the old size, 2 * 3, and entry 8 the last one of the new size, 2
    // * 4: growing must keep the old values and zero the added ones.
    d.Density.Den_XY(6) = 2.5;
    DIE2_Density_Resize(d.Density, 4);
    EXPECT_EQ(d.Density.Den_XY(6), 2.5);
    EXPECT_EQ(d.Density.Den_XY(8), 0.0);

    d.Density.nDen = d.Density.kDen = 4;
    d.Geom.nGeom = d.Geom.kGeom = 4;
    d.Mesh.nMesh = 5;
    d.Die_Box[7] = 8;
    d.Die_Reference[1] = 4;
    d.Step_Reference[0] = 5;
    d.Pass = 1;
    d.Area = 3;
    d.Mesh_Running = 1;
    DIE2_Clear(d);
    EXPECT_FALSE(d.Density.Den_XY.Allocated() || d.Density.Den_A.Allocated() || d.Density.Den_B.Allocated());
    EXPECT_FALSE(d.Geom.Geom_Type.Allocated() || d.Geom.Geom_XY.Allocated() || d.Geom.Geom_Value.Allocated());
    EXPECT_FALSE(d.Mesh.Mesh_Node.Allocated() || d.Mesh.Mesh_Link.Allocated() || d.Mesh.Mesh_XY.Allocated() ||
                 d.Mesh.Mesh_Weight.Allocated() || d.Mesh.Mesh_Pair.Allocated());
    EXPECT_EQ(d.Density.nDen + d.Density.kDen + d.Geom.nGeom + d.Geom.kGeom + d.Mesh.nMesh, 0);
    EXPECT_EQ(d.Die_Reference[1], 0.0);
    EXPECT_EQ(d.Step_Reference[0], 0.0);
    EXPECT_EQ(d.Pass, 0);
    EXPECT_EQ(d.Area, 0.0);
    EXPECT_EQ(d.Mesh_Running, 0);
    EXPECT_EQ(d.Die_Box[7], 8.0);

    // Runs after the full clear, so the resize also has to work from released arrays.
    d.Density.nDen = 2;
    DIE2_Density_Resize(d.Density, 2);
    DIE2_Density_Clear(d.Density);
    EXPECT_FALSE(d.Density.Den_XY.Allocated());
    EXPECT_EQ(d.Density.nDen, 0);
}

} // namespace
