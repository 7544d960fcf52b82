/*
 * Defines the three global analysis records and returns them to their reset state. Clearing a
 * record releases its lists and zeroes the matching counts together, so no count outlives its
 * data. The 3-D and 2-D clears run through overloads of one reset routine, called for the die run
 * and the springback run with different settings. The resize routines keep the parallel lists of a
 * group at matching lengths.
 */
#include "mesh/analysis_records.h"

#include "base/group_length.h"

#include <algorithm>
#include <cstring>

E3D_Record E3D;
E2D_Record E2D;
DIE2_Record DIE2;

namespace {

// A template because the 3-D and 2-D runs are unrelated types that share these three members.
template <class Run> void Reset_File_Part(Run& run) {
    std::memset(run.File_Name.C, 0, sizeof(run.File_Name.C));
    std::memset(run.File_Path.C, 0, sizeof(run.File_Path.C));
    run.File_Count = 0;
}

// Starts from the member defaults of Analysis_Setting, so a field added there resets without a
// change here; Set_Head, for example, returns to 60.
Analysis_Setting Reset_Setting(int run_kind, double set_max) {
    Analysis_Setting s;
    s.Run_Kind = run_kind;
    s.Set_Max = set_max;
    return s;
}

void Reset_Run(E3D_Run& run, int run_kind) {
    Reset_File_Part(run);
    // Releasing the array releases every body's lists with it.
    run.Body.Free();
    run.nBody = 0;
    run.Setting = Reset_Setting(run_kind, 100000.0);
    run.Step_List.Free();
    run.Stage_Number = 0;
    run.nStep = 0;
    run.kStep = 0;
}

// Each field is reset by hand, so a new member of E2D_Run needs its own line here.
void Reset_Run(E2D_Run& run, int run_kind, double set_max) {
    Reset_File_Part(run);
    run.Reference_X = run.Reference_Y = 0;
    run.Node_Count = 0;
    run.Nodes.Free();
    run.Young_Modulus = run.Poisson_Ratio = run.Thermal_Expansion = 0;
    // These factors of the run become 0, while those of the same name inside Setting return to
    // 1.0.
    run.Material_Factor_1 = run.Material_Factor_2 = 0;
    std::fill(std::begin(run.Material_Value), std::end(run.Material_Value), 0.0);
    run.Quad_Count = 0;
    run.Quads.Free();
    run.Setting = Reset_Setting(run_kind, set_max);
    run.Step_List.Free();
    run.Stage_Number = 0;
    run.nStep = 0;
    run.kStep = 0;
}

} // namespace

void E3D_Clear(E3D_Record& e3d) {
    e3d.Advanced = -1;
    e3d.State_I1[0] = e3d.State_I1[1] = 0;
    Reset_Run(e3d.Die_Run, 1);
    Reset_Run(e3d.Spring_Run, 0);
}

void E3D_Reset_File_Record_1(E3D_Run& run) { Reset_File_Part(run); }
void E3D_Reset_File_Record_2(E3D_Run& run) { Reset_File_Part(run); }

void E2D_Clear(E2D_Record& e2d) {
    e2d.Advanced = -1;
    e2d.Dialog_Open = 0;
    e2d.Dialog_Window = 0;
    Reset_Run(e2d.Die_Run, 2, 1000000.0);
    Reset_Run(e2d.Spring_Run, 0, 100000.0);
}

void E2D_Reset_File_Record_1(E2D_Run& run) { Reset_File_Part(run); }
void E2D_Reset_File_Record_2(E2D_Run& run) { Reset_File_Part(run); }

void DIE2_Density_Clear(DIE2_Density& d) {
    d.Den_XY.Free();
    d.Den_A.Free();
    d.Den_B.Free();
    d.nDen = 0;
    d.kDen = 0;
}

// Points take two reals each: n = 5 gives 10 in Den_XY and 5 in Den_A and Den_B.
void DIE2_Density_Resize(DIE2_Density& d, int n) {
    d.Den_XY.Resize(Group_Length(2, n));
    d.Den_A.Resize(n);
    d.Den_B.Resize(n);
}

void DIE2_Geom_Resize(DIE2_Geom& g, int n) {
    g.Geom_Type.Resize(n);
    g.Geom_XY.Resize(Group_Length(2, n));
    g.Geom_Value.Resize(n);
}

void DIE2_Mesh_Resize(DIE2_Mesh& m, int n) {
    m.Mesh_Node.Resize(n);
    m.Mesh_Link.Resize(Group_Length(2, n));
    m.Mesh_XY.Resize(Group_Length(2, n));
    m.Mesh_Weight.Resize(n);
    m.Mesh_Pair.Resize(Group_Length(2, n));
}

// Density has its own clear that zeroes its counts. Geom and Mesh are released by a resize to 0,
// which leaves counts alone, so theirs are zeroed here.
void DIE2_Clear(DIE2_Record& die2) {
    DIE2_Density_Clear(die2.Density);
    std::fill(std::begin(die2.Die_Reference), std::end(die2.Die_Reference), 0.0);
    std::fill(std::begin(die2.Step_Reference), std::end(die2.Step_Reference), 0.0);
    die2.Pass = 0;
    DIE2_Geom_Resize(die2.Geom, 0);
    die2.Geom.nGeom = die2.Geom.kGeom = 0;
    DIE2_Mesh_Resize(die2.Mesh, 0);
    die2.Mesh.nMesh = 0;
    die2.Area = 0;
    die2.Mesh_Running = 0;
}
