// Set-up of the die structural and springback analyses that follow a forming simulation: E3D for
// 3-D projects, E2D for 2-D projects (each with a die run and a springback run), and DIE2, the
// working data of the 2-D die mesh generation. The analysis dialogs fill the runs, the launchers
// write the analysis input files from them; the clear routines give the reset values below.
//
// Stresses are in the unit system of the analysed result, lengths in mm.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"

#include <cstdint>

// Settings of one analysis run (Elastic_Analysis_Settings), in the order of the condition files.
// Set_Head, Set_Unit and Set_Max are the three solver options, which nothing changes from their reset
// values.
struct Analysis_Setting {
    std::int32_t Set_Head = 60; // Solver_Option_1: condition file row 2, first value
    std::int32_t Set_Flag = 1;  // Unit: the unit system of the result (1 kgf and mm, 2 N and mm): row 2
    // Residual_Stress: 3-D die 1, 2-D die 2; springback 0 to consider the residual stresses, -1 to
    // neglect them (the springback dialog's OK sets it; row 3 of the springback condition file).
    std::int32_t Run_Kind = 0;
    std::int32_t Step_First = 0;
    std::int32_t Step_Last = 0;
    std::int32_t Step_Third = 0;      // Step_First, negated when the range is one step
    std::int32_t Body_Index_Copy = 0; // these three are set by the body popups
    std::int32_t Body_Index = 0;
    std::int32_t Body_Flag = 0;
    std::int32_t Elem_Count = 0; // elements used
    std::int32_t Elem_Auto = 0;  // elements proposed for "Automatic Generation"
    std::int32_t Set_Unit = 1;   // Solver_Option_2 (not the unit: that is Set_Flag): row 8
    double Touch_Limit = 0.01;   // mm
    double Touch_Auto = 0.01;    // mm, proposed for "Automatic Generation"
    double Set_Max = 100000.0;   // Solver_Option_3 (2-D die 1000000.0): row 10
    double Young = 0;            // Young's modulus of the elastic die material
    double Poisson = 0;          // Poisson's ratio
    double Thermal_Expansion = 0;
    double Material_Factor_1 = 1.0;
    double Material_Factor_2 = 1.0;
    double Material_Factor_3 = 1.0;
    std::int32_t State_I1[2] = {};
};

// One body of the analysed step (Elastic_Plane_Entry: a symmetry plane of the project in a 3-D
// analysis), as the launcher writes it to the analysis input files.
struct Analysis_Body {
    std::int32_t Plane_Number = 0;
    std::int32_t Plane_Option_1 = 0;
    std::int32_t Plane_Kind = 0;
    std::int32_t Plane_Option_2 = 0;
    std::int32_t Plane_Option_3 = 0;
    std::int32_t State_I1[2] = {};
    double State_R1[6] = {};
    std::int32_t Point_Count = 0;
    std::int32_t Triangle_Count = 0;
    double Plane_Vector_1[3] = {};
    double Plane_Vector_2[3] = {};
    double Plane_Touch_Limit = 0;
    double Plane_Value_2 = 0, Plane_Value_3 = 0, Plane_Value_4 = 0, Plane_Value_5 = 0;
    std::int32_t Plane_Table_Kind = 0;
    std::int32_t Plane_Table_Rows = 0;
    Fixed_Text<80> Name; // reset to blanks
    std::uint8_t Flag = 0;
    std::int32_t State_I2[2] = {};
    Array_R8 Points;    // x, y, z per point
    Array_I4 Triangles; // three vertex numbers and 0 per triangle
    Array_R8 Points_B;
    Array_I4 Triangles_B;
    Array_R8 Plane_Table[5]; // Plane_Table_Rows values each
};

// One 3-D analysis run. File_Name is the case name ("Enter File Name...!" when empty), File_Path
// the case folder; both texts are all NUL when reset.
struct E3D_Run {
    Fixed_Text<261> File_Name;
    Fixed_Text<261> File_Path;
    std::int32_t File_Count = 0;
    std::int32_t nBody = 0;
    Typed_Array<Analysis_Body> Body; // 1-based
    Analysis_Setting Setting;
    Array_I4 Step_List;            // step numbers offered in "Step Range"
    std::int32_t Stage_Number = 0; // stage of the analysed body
    std::int32_t nStep = 0;
    std::int32_t kStep = 0;
};

struct E3D_Record {
    std::int32_t Advanced = -1; // > 0: the dialog shows its advanced part; kept in the settings
    std::int32_t State_I1[2] = {};
    E3D_Run Die_Run;
    E3D_Run Spring_Run;
};

// One 2-D analysis run; the die run also holds the die mesh and its elastic material.
struct E2D_Run {
    Fixed_Text<261> File_Name;
    Fixed_Text<261> File_Path;
    std::int32_t File_Count = 0;
    double Reference_X = 0, Reference_Y = 0; // reference point of the analysed die
    std::int32_t Node_Count = 0;
    Array_R8 Nodes; // x, y per node
    // The material block, shown and edited by the 2-D die analysis dialog.
    double Young_Modulus = 0;
    double Poisson_Ratio = 0;
    double Thermal_Expansion = 0;
    double Material_Factor_1 = 0;
    double Material_Factor_2 = 0;
    double Material_Value[6] = {};
    std::int32_t Quad_Count = 0;
    Array_I4 Quads; // four node numbers per quadrilateral
    Analysis_Setting Setting;
    Array_I4 Step_List;
    std::int32_t Stage_Number = 0;
    std::int32_t nStep = 0;
    std::int32_t kStep = 0;
};

struct E2D_Record {
    std::int32_t Advanced = -1;
    std::int32_t Dialog_Open = 0; // 1 while the modeless 2-D die analysis dialog exists
    Window_Key Dialog_Window = 0; // that dialog
    E2D_Run Die_Run;
    E2D_Run Spring_Run;
};

// DIE2 is also the die record the 2-D remeshing (Remesh_2D) meshes from: Die_Box holds its two value
// windows (entries 0-3 the stress window, 4-7 the curvature window: the smaller of 0 and the smallest
// value, the larger of 0 and the largest, then the low and high ends used by the density
// adjustment), Geom its stress samples (code, position, stress value per sample; a negative code is
// not used, 1000 is left out of the percentile counts), Mesh the closed die boundary in loop order
// (Mesh_Node the node code, kind 1 ordinary and 2 corner by the remainder modulo 1000, codes of 1000
// or more marked by the extraction; Mesh_XY the position; Mesh_Weight the curvature value) and Area
// the area the boundary encloses. The result goes into E2D.Die_Run (Node_Count, Nodes, Quad_Count,
// Quads).

// Density points of the die region.
struct DIE2_Density {
    Array_R8 Den_XY; // x, y per point
    Array_R8 Den_A, Den_B;
    std::int32_t nDen = 0, kDen = 0;
};

// Die geometry extracted from the result.
struct DIE2_Geom {
    Array_I4 Geom_Type;
    Array_R8 Geom_XY; // x, y per point
    Array_R8 Geom_Value;
    std::int32_t nGeom = 0, kGeom = 0;
};

// The die mesh.
struct DIE2_Mesh {
    Array_I4 Mesh_Node;
    Array_I4 Mesh_Link; // two per node
    Array_R8 Mesh_XY;   // x, y per node
    Array_R8 Mesh_Weight;
    Array_R8 Mesh_Pair; // two per node
    std::int32_t nMesh = 0;
};

struct DIE2_Record {
    double Die_Box[8] = {}; // written by the density extraction; kept by DIE2_Clear
    DIE2_Density Density;
    // The die's reference point at the first step of the range and at the step being read (the
    // four reals once named Mesh_Box), and the pass of the extraction: 0 geometry, 1 density (once
    // Mesh_Count).
    double Die_Reference[2] = {};
    double Step_Reference[2] = {};
    std::int32_t Pass = 0;
    DIE2_Geom Geom;
    DIE2_Mesh Mesh;
    double Area = 0;
    std::int32_t Mesh_Running = 0; // 1 while the die mesh generation runs (DIE2_Mesh_Generation)
};

extern E3D_Record E3D;
extern E2D_Record E2D;
extern DIE2_Record DIE2;

// Resets E3D: Advanced -1, the two words 0; in each run the texts all NUL, File_Count 0, the body
// array released with every body's lists, nBody 0, the settings reset (Run_Kind 1 in the die run,
// 0 in the springback run), Step_List released, Stage_Number, nStep and kStep 0.
void E3D_Clear(E3D_Record& e3d);

// Both texts of the die run (_1) or the springback run (_2) all NUL and File_Count 0.
void E3D_Reset_File_Record_1(E3D_Run& run);
void E3D_Reset_File_Record_2(E3D_Run& run);

// The same reset for E2D, with Run_Kind 2 and Set_Max 1000000.0 in the die run; every further
// field of both runs 0 and their lists released; Dialog_Open and Dialog_Window 0.
void E2D_Clear(E2D_Record& e2d);
void E2D_Reset_File_Record_1(E2D_Run& run);
void E2D_Reset_File_Record_2(E2D_Run& run);

// Releases every list of Density, Geom and Mesh and sets their counts to 0; clears both reference
// points, Pass, Area and Mesh_Running. Die_Box stays.
void DIE2_Clear(DIE2_Record& die2);

// Releases the three density lists; nDen and kDen 0.
void DIE2_Density_Clear(DIE2_Density& density);

// Resize keeping contents (n <= 0 releases); counts are left to the caller.
// Density: Den_XY to 2n, Den_A and Den_B to n.
void DIE2_Density_Resize(DIE2_Density& density, int n);
// Geom: Geom_Type to n, Geom_XY to 2n, Geom_Value to n.
void DIE2_Geom_Resize(DIE2_Geom& geom, int n);
// Mesh: Mesh_Node to n, Mesh_Link, Mesh_XY and Mesh_Pair to 2n, Mesh_Weight to n.
void DIE2_Mesh_Resize(DIE2_Mesh& mesh, int n);
