// A 2-D project saved as its simulation files and opened again: the project is built in memory
// (tree, bodies, conditions), saved the way the save command does (pre-save update, condition
// rebuild, model assembly, simulation-control file, simulation information file, model freed), the
// project and the simulation records are reset as a fresh open finds them, and the open reads both
// files back, takes them over (after-open step, corner cleaning and project rebuild) and builds the
// tree. The reopened project is compared field by field with the project as it stood after the save.
//
// The 2-D project file is written by a later piece of work; what it carries (the analysis kind and
// the problem kind of the information) is put into the scratch information here, as the open flow
// does before the after-open step.
//
// What does not come back as it was, and what it becomes:
//  - Die models: one model per die of the die list, upper dies numbered in list order, then lower
//    dies; a die model used by two stages comes back twice. Workpiece models: those of stage 1.
//    Colours and surfaces are generated again; range and area are measured on the new surface (the area is
//    the profile's).
//  - The workpiece's repositioning kind (comes back 1 when positive) and values, the two extra density values
//  and a stroke limit of a method without one
//    are not carried.
//  - Corner radii of the dies below 2e-4 (or on a nearly straight corner) become 0.
//  - Workpiece point flags: only the first two of the four per point are carried; the others are 0.
//  - Name flags (FromLibrary of the conditions, Name_Flag of the bodies) are set when the file
//    line carries a name.
//  - Process damage constants: only the constant of the damage model (expert value I6) is carried;
//    the others come back as the reader's defaults.
//  - Workpiece material forms: the file holds per form what that form uses (form 6: the last four
//    limits, the six-value table rows and the option; block sizes come back as 1 and the row count).
//  - Presses: four of the five table columns, one row for kind 1, two of the three leading hammer
//    values.
//  - Condition records come back one per die in die-list order (press, friction, die heat), die
//    materials appended after the stage materials, die types stage by stage, upper die first.
//    Library/unit bytes the files do not hold (Press, Friction, HeatDIES, HeatWPCS, TypeDIES Unit
//    and model bytes, the die material's mass density) come back 0; a die material's plasticity
//    model is 1; a material's unit is the project's unit; its table extent is derived again.
//  - A force-limit die type (4) carries its limit only; a spring or back-pressure type its first
//    five spring values and its table.
//  - Slave-motion press: its direction (StrokeDirection) is set by the save from the heights of the
//    two points (1: the slave die lies lower).
//  - Automatic friction touch limits (not negative) are recomputed by the save; the open brings
//    back the recomputed value.
//  - Forming condition: Element_Count_Fifth is written as 0; Volume_Compensation_Extra is not
//    carried (a new entry's values). The dialog working fields start at 0.
//  - Information: Zaveduv follows the workpiece material forms (1 cold, 2 hot, 3 both), Class comes
//    from the class code (0 becomes 1), the file name and folder are those of the opened project.
//  - Process: Control_Int_1 becomes the file version (60); Processors, Core_Limit, Name and the
//    save-as-default bytes are not carried and keep what the open left.
#include "files/file_lines.h"
#include "files/open_by_extension.h"
#include "files/open_case_files.h"
#include "files/project_save.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "mesh/modl_record.h"
#include "model/assembly/after_open_2d.h"
#include "model/assembly/auto_grid_settings.h"
#include "model/assembly/pm2d_after_open.h"
#include "model/assembly/pm2d_build.h"
#include "model/conditions/pre_save_update.h"
#include "model/conditions/scf_from_tree.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "model/tree/process_tree.h"
#include "platform/recorder.h"
#include "tests/platform/failing_replace.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Building the project.

// Appends an entry below the last entry of the level above (stage below the process, groups,
// symmetry and forming below the stage, models and conditions below the group), as the tree
// builders nest them.
void Project_Round_Trip_2d_Add(std::int32_t kind, std::int32_t ordinal) {
    static int process = 0, stage = 0, group = 0;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int n = t.nItem + 1;
    PRJ_Resize_Items(t, n);
    t.nItem = n;
    t.Kind(n) = kind;
    t.Ordinal(n) = ordinal;
    t.ID(n) = n - 1;
    t.Expanded(n) = 1;
    int parent = 1;
    if (kind == 1) {
        process = n;
    } else if (kind == 2) {
        parent = process;
        stage = n;
    } else if (kind >= 10 && kind <= 15) {
        parent = stage;
        group = n;
    } else if (kind == 16 || kind == 17) {
        parent = stage;
    } else {
        parent = group;
    }
    t.Parent_ID(n) = n == 1 ? 0 : parent - 1;
}

void Project_Round_Trip_2d_Start_Tree() {
    PRJ_Free_Items(PRJ.Tree_Item);
    PRJ_Resize_Items(PRJ.Tree_Item, 1);
    PRJ.Tree_Item.nItem = 1;
    PRJ.Tree_Item.Kind(1) = 0;
    PRJ.Tree_Item.Expanded(1) = 1;
    Project_Round_Trip_2d_Add(1, 1);
}

// A 2-D profile: (x, y, corner radius) per point, with its box and area.
void Project_Round_Trip_2d_Set_Profile(Model& m, const std::vector<double>& xyr) {
    const int n = static_cast<int>(xyr.size() / 3);
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    double box[4] = {1e300, -1e300, 1e300, -1e300};
    double area = 0;
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < 3; ++j)
            m.Line.Line_Val(3 * k - 2 + j) = xyr[static_cast<std::size_t>(3 * k - 3 + j)];
        const double x = m.Line.Line_Val(3 * k - 2);
        const double y = m.Line.Line_Val(3 * k - 1);
        const int kn = k == n ? 1 : k + 1;
        area += x * xyr[static_cast<std::size_t>(3 * kn - 2)] - xyr[static_cast<std::size_t>(3 * kn - 3)] * y;
        box[0] = std::min(box[0], x);
        box[1] = std::max(box[1], x);
        box[2] = std::min(box[2], y);
        box[3] = std::max(box[3], y);
    }
    for (int j = 0; j < 4; ++j) m.Range[j] = box[j];
    m.Volume = 0.5 * area;
    m.Dim = 2;
}

void Set_Name(Model& m, const char* name) {
    m.Name = Fixed_Text<80>(name);
    m.Name_Flag = 1;
}

template <std::size_t L> Fixed_Text<L> Text(const char* s) { return Fixed_Text<L>(s); }

void Fill_Forming(Zaveduv& z, int seed) {
    z.Transfer_Type = seed;
    z.Stroke_Value = 10.5 + seed;
    z.Stroke_Limit = 0.25 * seed;
    for (int i = 0; i < 14; ++i) z.Transfer_Value[i] = 0.5 * (i + 1) + seed;
    z.Output_Division_Type = -1;
    z.Output_Division_Count = 3;
    z.Output_Division_Weight = -4;
    for (int i = 0; i < 3; ++i) z.Output_Division_Values[i] = 2.5 * (i + 1);
    z.Reset_Temperature = 1;
    z.Reset_Temperature_Value = 1150 + seed;
    z.Reset_Strain = 2;
    z.Reset_Strain_Rows = 2;
    z.Reset_Strain_Table[0] = 1.0;
    z.Reset_Strain_Table[1] = 0.125;
    z.Reset_Strain_Table[2] = 2.0;
    z.Reset_Strain_Table[3] = 0.375;
    z.Friction_Compensation = 1;
    for (int i = 0; i < 5; ++i) z.Friction_Compensation_Coef[i] = 0.015625 * (i + 1);
    z.Density_Reset = 1;
    z.Density_Reset_Value = 0.85;
    z.Density_Lower_Limit = 0.6;
    z.Density_Upper_Limit = 0.99;
    z.Density_Extra[0] = 7.0;
    z.Density_Extra[1] = 8.0;
    z.Volume_Compensation_Direction = 2;
    z.Volume_Compensation_Extra[0] = 9; // not carried
    z.Volume_Compensation_Factor = 1.05;
    z.Spring_Back_Steps = 4;
    z.Spring_Back_Output_Multiple = 2;
    z.Crack_Mode = 5;
    z.Crack_Bonding = 1;
    z.Crack_Critical_Damage = 0.35;
    z.Crack_Critical_Stress = 410;
    for (int i = 0; i < 5; ++i) z.Crack_Weights[i] = 0.125 * (i + 1);
    z.Crack_Remaining_Part = 2;
    z.Crack_Bonding_Mode = 1;
    z.Crack_Bonding_Angle = 30;
    z.Crack_Smoothing_Angle = 15;
    z.Element_Count_Fifth = 77; // written as 0
    // The element and step counts typed by the user (stored negative): the save keeps them, where it
    // sets automatic ones from the workpiece.
    z.Number_Of_Elements = -(2500 + 100 * seed);
    z.Element_Extra[0] = 11;
    z.Element_Extra[1] = -12;
    z.Min_Strain_Rate = 0.001;
    z.Max_Strain_Rate = 1000;
    z.Rigid_Zone_Param_3 = 3.5;
    z.Rigid_Zone_Param_4 = 4.5;
    z.Rigid_Zone_Param_5 = 5.5;
    z.Solution_Step_Count = -(150 + seed);
    z.Trapping_Analysis = 1;
    z.Trapping_Min_Volume = 0.02;
    z.Trapping_Initial_Pressure = 0.1;
    z.Trapping_Bulk_Modulus = 2000;
    z.Trapping_Max_Pressure_Ratio = 3;
    for (int i = 0; i < 10; ++i) z.Forming_Tail[i] = 20 + i + seed;
}

void Fill_Local_Remesh(Local_Remesh& lr, int seed) {
    lr.Local_Remesh_Type = 1;
    lr.Local_Mesh_Density = 3 + seed;
    lr.Local_Distortion_Angle = 25;
    lr.Local_Distortion = 0.4;
    lr.Local_Penetration = 0.2;
    lr.Local_Spare_Real = 1.5;
    lr.Local_Boundary_Stretching = 0.7;
    lr.Local_Min_Thickness = 0.05;
    lr.Local_After_Remeshing = 5;
    lr.Local_Point_Method = 2;
    lr.Local_Nodes_Added = 4;
    lr.Local_Nodes_Densified = 6;
    lr.Local_Boundary_Node[0] = 7;
    lr.Local_Boundary_Node[1] = 8;
    lr.Local_Densify_Factor[0] = 150;
    lr.Local_Densify_Factor[1] = 200;
    for (int i = 0; i < 4; ++i) lr.Local_Densify_Point[i] = 1.25 * (i + 1);
    lr.Local_Die_Number = 1;
    lr.Local_Die_Corner = 2;
    lr.Local_Repeat_Count = 3;
    lr.Local_Region_Radius = 2.5;
    lr.Local_Boundary_Density = 120;
}

void Fill_Workpiece_Material(Material& m, int seed) {
    m.Name = Text<80>(seed == 1 ? "S45C hot" : "S45C warm");
    m.FromLibrary = 1;
    m.PlasticityModel = static_cast<std::int8_t>(seed == 1 ? 6 : 7);
    for (int i = 0; i < 6; ++i) {
        m.FormConstants[i] = 10.0 * (i + 1) + seed;
        m.Limits[i] = 0.5 * (i + 1);
    }
    m.nRow = 4;
    m.ME = 2;
    m.MT = 2;
    m.FormOption = 1;
    m.FormSwitch = 1;
    for (int i = 0; i < 24; ++i) m.FlowTable[i] = 1.5 * i + seed;
    m.YoungsModulus = 200000;
    m.PoissonsRatio = 0.3;
    m.ThermalExpansion = 1.2e-5;
    m.MassDensity = 7.85e-6;
    m.nConductivity = 3;
    m.nCapacity = 2;
    const double conductivity[3] = {0.03, 0.035, 0.04};
    for (int i = 0; i < 3; ++i) {
        m.ConductivityTemp[i] = 100.0 * (i + 1);
        m.Conductivity[i] = conductivity[i];
    }
    for (int i = 0; i < 2; ++i) {
        m.CapacityTemp[i] = 200.0 * (i + 1);
        m.Capacity[i] = 3.5 + i;
    }
    m.Unit = 2;
}

void Fill_Die_Material(Material& m, int seed) {
    m.Name = Text<80>("SKD61");
    m.FromLibrary = 1;
    m.PlasticityModel = 1;
    m.Unit = 2;
    m.YoungsModulus = 210000 + seed;
    m.PoissonsRatio = 0.29;
    m.ThermalExpansion = 1.1e-5;
    m.nConductivity = 2;
    m.ConductivityTemp[0] = 20;
    m.ConductivityTemp[1] = 600;
    m.Conductivity[0] = 0.025;
    m.Conductivity[1] = 0.03125 * seed;
    m.nCapacity = 2;
    m.CapacityTemp[0] = 20;
    m.CapacityTemp[1] = 600;
    m.Capacity[0] = 3.6;
    m.Capacity[1] = 4.25;
}

void Fill_Heat_Workpiece(HeatWPCS& h, int seed) {
    h.Name = Text<80>("air cooling");
    h.FromLibrary = 1;
    for (int i = 0; i < 2; ++i) {
        h.Ambient[i] = 20.0 + i + seed;
        h.Convection[i] = i == 0 ? 2.0e-5 : 4.5e-5;
        h.Radiation[i] = i == 0 ? 0.7 : 0.8;
    }
    for (int i = 0; i < 4; ++i) {
        h.PhaseTime[i] = 1.5 * (i + 1);
        h.PhaseOn[i] = i % 2 == 0 ? 1 : -1;
        h.PhaseDivision[i] = 5 + i;
    }
}

void Fill_Heat_Die(HeatDIES& h, int seed) {
    h.Name = Text<80>("preheat");
    h.FromLibrary = 1;
    h.InitialTemp = 200.0 + 50 * seed;
    h.ContactCoefficient = 0.0078125 * seed;
}

void Project_Round_Trip_2d_Fill_Friction(Friction& f, std::int8_t model, double touch, double coulomb,
                                         double shear) {
    f.Name = Text<80>("lubricant");
    f.FromLibrary = 1;
    f.FrictionModel = model;
    f.TouchLimit = touch;
    f.Coulomb = coulomb;
    f.ShearFactor = shear;
}

// A tabular press of `rows` rows: stroke, speed (per minute), three more values.
void Fill_Table_Press(Press& p, std::int8_t model, int rows) {
    p.Name = Text<80>(model == 1 ? "mechanical" : "hydraulic");
    p.FromLibrary = 1;
    p.PressModel = model;
    p.nRow = rows;
    for (int k = 0; k < rows; ++k) {
        p.PressTable[5 * k] = 10.0 * k;
        p.PressTable[5 * k + 1] = 30.0 + 6 * k;
        p.PressTable[5 * k + 2] = 0.5 * k;
        p.PressTable[5 * k + 3] = 1.25;
        p.PressTable[5 * k + 4] = -2.0;
    }
}

void Fill_Hammer(Press& p) {
    p.Name = Text<80>("hammer");
    p.FromLibrary = 1;
    p.PressModel = 3;
    p.nRow = 1;
    const double v[8] = {2500, 0.75, 3.0, 120, 0.5, 0.25, 8.0, 16.0};
    std::copy(v, v + 8, p.PressTable);
    p.Hammer_I1 = 4;
    p.Hammer_I2 = 9;
}

// Project information and process settings of a hot coupled project.
void Fill_Info_And_Process(std::int32_t simulation) {
    PRJ_Info& i = PRJ.Info;
    i.Title = Text<261>("Round trip of a 2-D project");
    i.Type = 2;
    i.Class = 2;
    i.Zaveduv = 2;
    i.Problem = 2;
    i.Simulation = simulation;
    i.Unit = 2;
    i.Plastic = 2;
    Process& p = PRJ.Process;
    p.Control.Control_Int_1 = 60;
    p.Control.Control_Int_3 = 5;
    p.Control.Solver = 2;
    p.Control.Cores = 4;
    p.Control.Control_Int_9 = 9;
    p.Control.Control_Int_10 = 10;
    p.Control.Stage_Control = -1;
    p.Control.Incompressibility = 1;
    p.Control.Check_Folding = 1;
    p.Control.Control_Int_16 = 16;
    p.Control.Control_Int_17 = 17;
    p.Control.Control_Int_18 = 18;
    p.Velocity_Pressure_Error = 0.001;
    p.FE_Error = 0.002;
    p.First_Step = 1;
    p.Last_Step = 300;
    p.Remeshing_Type = 2;
    p.Angle_Max = 30;
    p.Distortion = 0.5;
    p.Penetration = 0.3;
    p.Expansion = 0.25;
    p.After_Remeshing = 10;
    p.Local_Remeshing = 1;
    p.Node_Separation_Step = 3;
    p.Contact_R1 = 0.1;
    p.Contact_R2 = 0.2;
    for (int k = 0; k < PROCESS_EXPERT_I_SIZE; ++k) p.Expert_I[k] = k + 1;
    for (int k = 0; k < PROCESS_DAMAGE_SIZE; ++k) p.Damage_Constant[k] = 0.125 * (k + 1);
    for (int k = 0; k < PROCESS_EXPERT_R_SIZE; ++k) p.Expert_R[k] = 0.5 * (k + 1);
    for (int k = 0; k < PROCESS_SOLVER_REAL_SIZE; ++k) p.Solver_Real[k] = 0.25 * (k + 1);
}

// One stage: a rectangle workpiece (kind 1) between a punch (upper die, a radius on a corner, a
// user-fixed element count) and a flat lower die with a force-limit die type; the punch on a
// tabular press of kind 2 and the lower die on a hammer; stroke control by two die points.
void Build_One_Stage(std::int32_t simulation) {
    Fill_Info_And_Process(simulation);
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    Model& w = PRJ_WPCS(1);
    Project_Round_Trip_2d_Set_Profile(w, {0, 0, 0, 20, 0, 0, 20, 30, 0, 0, 30, 0});
    w.Kind = 1;
    w.Local_A[2] = 20;
    w.Local_B[0] = 30;
    Set_Name(w, "billet");
    // User-fixed flow-line and grid counts survive the automatic grid rule.
    const std::int32_t grid[4] = {-100, -150, -30, -45};
    for (int k = 0; k < 4; ++k) Model_AutoGrid(w, k + 1) = grid[k];

    PRJ_Resize_UDIE(PRJ_UDIE, 1);
    Model& up = PRJ_UDIE(1);
    Project_Round_Trip_2d_Set_Profile(up,
                                      {0, 32, 0, 15, 32, 3.0, 15, 40, 0, 30, 40, 1e-4, 30, 60, 0, 0, 60, 0});
    up.Kind = 4;
    Set_Name(up, "punch");
    up.Grid_Aux[0] = -60;
    up.Grid_Aux[1] = -600;
    PRJ_Resize_LDIE(PRJ_LDIE, 1);
    Model& low = PRJ_LDIE(1);
    Project_Round_Trip_2d_Set_Profile(low, {0, -20, 0, 40, -20, 0, 40, 0, 1.5, 0, 0, 0});
    low.Kind = 4;

    PRJ_Resize_Material(PRJ.Material, 3);
    Fill_Workpiece_Material(PRJ.Material(1), 1);
    Fill_Die_Material(PRJ.Material(2), 1);
    Fill_Die_Material(PRJ.Material(3), 2);
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
    Fill_Heat_Workpiece(PRJ.HeatWPCS(1), 1);
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 2);
    Fill_Heat_Die(PRJ.HeatDIES(1), 1);
    Fill_Heat_Die(PRJ.HeatDIES(2), 2);
    PRJ_Resize_Friction(PRJ.Friction, 2);
    Project_Round_Trip_2d_Fill_Friction(PRJ.Friction(1), 2, -0.25, 0.0, 0.4); // a typed touch limit
    Project_Round_Trip_2d_Fill_Friction(PRJ.Friction(2), 1, 0.0, 0.15,
                                        0.0); // automatic: recomputed by the save
    PRJ_Resize_Press(PRJ.Press, 2);
    Fill_Table_Press(PRJ.Press(1), 2, 3);
    Fill_Hammer(PRJ.Press(2));
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
    TypeDIES& t = PRJ.TypeDIES(1);
    t.Name = Text<80>("limit");
    t.FromLibrary = 1;
    t.TypeDIESModel = 4;
    t.SpringData[1] = 0.05;
    PRJ_Resize_Forming(PRJ.Zaveduv, 1);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 1);
    Fill_Forming(PRJ.Zaveduv(1), 1);
    Zaveduv& z = PRJ.Zaveduv(1);
    z.Stroke_Control = 2;
    // Punch point 1 (0, 32) and lower die point 3 (40, 0): signed model ordinal and model point.
    z.Stroke_Nodes[0] = 1;
    z.Stroke_Nodes[1] = 1;
    z.Stroke_Nodes[2] = -1;
    z.Stroke_Nodes[3] = 3;
    Fill_Local_Remesh(PRJ.Local_Remesh(1), 1);

    Project_Round_Trip_2d_Start_Tree();
    Project_Round_Trip_2d_Add(2, 1);
    Project_Round_Trip_2d_Add(10, 1);
    Project_Round_Trip_2d_Add(30, 1);
    Project_Round_Trip_2d_Add(51, 1);
    Project_Round_Trip_2d_Add(80, 1);
    // Die items in the order and with the kinds the tree builder gives them (press kind 60 + the
    // motion: 61 tabular, 63 hammer).
    Project_Round_Trip_2d_Add(12, 1);
    Project_Round_Trip_2d_Add(34, 1);
    Project_Round_Trip_2d_Add(52, 2);
    Project_Round_Trip_2d_Add(61, 1);
    Project_Round_Trip_2d_Add(71, 1);
    Project_Round_Trip_2d_Add(81, 1);
    Project_Round_Trip_2d_Add(14, 1);
    Project_Round_Trip_2d_Add(38, 1);
    Project_Round_Trip_2d_Add(52, 3);
    Project_Round_Trip_2d_Add(63, 2);
    Project_Round_Trip_2d_Add(70, 2);
    Project_Round_Trip_2d_Add(93, 1);
    Project_Round_Trip_2d_Add(81, 2);
    Project_Round_Trip_2d_Add(16, 0);
    Project_Round_Trip_2d_Add(17, 1);
}

// Two stages: a point-list workpiece with corner radii; stage 1 punch on a press of kind 1 and a
// lower die in slave motion (102) linked to the punch; stage 2 punch on a hammer and a lower die on
// a tabular press of kind 2 with a back-pressure die type and its table.
void Build_Two_Stages() {
    Fill_Info_And_Process(1);
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    Model& w = PRJ_WPCS(1);
    Project_Round_Trip_2d_Set_Profile(w, {0, 0, 0, 20, 0, 1.5, 20, 30, 2.0, 0, 30, 0});
    w.Kind = 4;
    for (int k = 1; k <= 4; ++k) w.Line.Line_Idx(4 * k - 3) = k; // the first flag of each point
    Set_Name(w, "preform");
    const std::int32_t grid[4] = {-64, -96, -20, -30};
    for (int k = 0; k < 4; ++k) Model_AutoGrid(w, k + 1) = grid[k];

    PRJ_Resize_UDIE(PRJ_UDIE, 2);
    PRJ_Resize_LDIE(PRJ_LDIE, 2);
    Project_Round_Trip_2d_Set_Profile(PRJ_UDIE(1), {0, 31, 0, 25, 31, 2.5, 25, 50, 0, 0, 50, 0});
    Set_Name(PRJ_UDIE(1), "punch 1");
    Project_Round_Trip_2d_Set_Profile(PRJ_LDIE(1), {0, -15, 0, 30, -15, 0, 30, 0, 0, 0, 0, 0});
    Set_Name(PRJ_LDIE(1), "ejector");
    Project_Round_Trip_2d_Set_Profile(PRJ_UDIE(2), {0, 28, 0, 18, 28, 4.0, 18, 45, 0, 0, 45, 0});
    Project_Round_Trip_2d_Set_Profile(PRJ_LDIE(2), {0, -25, 0, 35, -25, 0, 35, 0, 0.75, 0, 0, 0});
    for (Model* m : {&PRJ_UDIE(1), &PRJ_UDIE(2), &PRJ_LDIE(1), &PRJ_LDIE(2)}) {
        m->Kind = 4;
        m->Grid_Aux[0] = -70;
        m->Grid_Aux[1] = -700;
    }

    // Materials: the workpiece of stage 1 and 2, then the four die materials in die order.
    PRJ_Resize_Material(PRJ.Material, 6);
    Fill_Workpiece_Material(PRJ.Material(1), 1);
    Fill_Workpiece_Material(PRJ.Material(2), 2);
    for (int k = 1; k <= 4; ++k) Fill_Die_Material(PRJ.Material(2 + k), k);
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 2);
    Fill_Heat_Workpiece(PRJ.HeatWPCS(1), 1);
    Fill_Heat_Workpiece(PRJ.HeatWPCS(2), 2);
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 4);
    PRJ_Resize_Friction(PRJ.Friction, 4);
    for (int k = 1; k <= 4; ++k) {
        Fill_Heat_Die(PRJ.HeatDIES(k), k);
        Project_Round_Trip_2d_Fill_Friction(PRJ.Friction(k), static_cast<std::int8_t>(k == 4 ? 4 : 2),
                                            -0.125 * k, 0.0625 * k, 0.375);
    }
    PRJ_Resize_Press(PRJ.Press, 4);
    Fill_Table_Press(PRJ.Press(1), 1, 2);
    Press& slave = PRJ.Press(2);
    Fill_Table_Press(slave, 102, 1);
    slave.Name = Text<80>("ejector motion");
    slave.StrokeDistance = 2.5;
    // The slave die first (lower model 1, point 4 at (0, 0)), then the punch (upper model 1, point 1).
    const std::int32_t link[4] = {-1, 4, 1, 1};
    std::copy(link, link + 4, slave.Stroke_Nodes);
    Fill_Hammer(PRJ.Press(3));
    Fill_Table_Press(PRJ.Press(4), 2, 4);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
    TypeDIES& t = PRJ.TypeDIES(1);
    t.Name = Text<80>("back pressure");
    t.FromLibrary = 1;
    t.TypeDIESModel = 2;
    const double spring[5] = {150, -3.0, 12, 0.5, 1.25};
    std::copy(spring, spring + 5, t.SpringData);
    t.nRow = 3;
    for (int k = 0; k < 3; ++k) {
        t.ForceTable[k][0] = 0.5 * k;
        t.ForceTable[k][1] = 100.0 + 25 * k;
    }

    PRJ_Resize_Forming(PRJ.Zaveduv, 2);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, 2);
    for (int s = 1; s <= 2; ++s) {
        Fill_Forming(PRJ.Zaveduv(s), s);
        Fill_Local_Remesh(PRJ.Local_Remesh(s), s);
    }
    // Stage 1 by two die points: the punch's corner (25, 31) with its radius and the lower die's
    // corner (30, 0); stage 2 by the stroke alone.
    Zaveduv& z1 = PRJ.Zaveduv(1);
    z1.Stroke_Control = 2;
    const std::int32_t points[4] = {1, 2, -1, 3};
    std::copy(points, points + 4, z1.Stroke_Nodes);
    PRJ.Zaveduv(2).Stroke_Control = 1;

    Project_Round_Trip_2d_Start_Tree();
    Project_Round_Trip_2d_Add(2, 1);
    Project_Round_Trip_2d_Add(10, 1);
    Project_Round_Trip_2d_Add(30, 1);
    Project_Round_Trip_2d_Add(51, 1);
    Project_Round_Trip_2d_Add(80, 1);
    Project_Round_Trip_2d_Add(12, 1);
    Project_Round_Trip_2d_Add(34, 1);
    Project_Round_Trip_2d_Add(60, 1);
    Project_Round_Trip_2d_Add(70, 1);
    Project_Round_Trip_2d_Add(52, 3);
    Project_Round_Trip_2d_Add(81, 1);
    Project_Round_Trip_2d_Add(14, 1);
    Project_Round_Trip_2d_Add(38, 1);
    Project_Round_Trip_2d_Add(64, 2);
    Project_Round_Trip_2d_Add(70, 2);
    Project_Round_Trip_2d_Add(52, 4);
    Project_Round_Trip_2d_Add(81, 2);
    Project_Round_Trip_2d_Add(16, 0);
    Project_Round_Trip_2d_Add(17, 1);
    Project_Round_Trip_2d_Add(2, 2);
    Project_Round_Trip_2d_Add(10, 2);
    Project_Round_Trip_2d_Add(51, 2);
    Project_Round_Trip_2d_Add(80, 2);
    Project_Round_Trip_2d_Add(12, 2);
    Project_Round_Trip_2d_Add(34, 2);
    Project_Round_Trip_2d_Add(62, 3);
    Project_Round_Trip_2d_Add(70, 3);
    Project_Round_Trip_2d_Add(91, 1);
    Project_Round_Trip_2d_Add(52, 5);
    Project_Round_Trip_2d_Add(81, 3);
    Project_Round_Trip_2d_Add(14, 2);
    Project_Round_Trip_2d_Add(38, 2);
    Project_Round_Trip_2d_Add(61, 4);
    Project_Round_Trip_2d_Add(73, 4);
    Project_Round_Trip_2d_Add(52, 6);
    Project_Round_Trip_2d_Add(81, 4);
    Project_Round_Trip_2d_Add(16, 0);
    Project_Round_Trip_2d_Add(17, 2);
}

// ---------------------------------------------------------------------------------------------
// Saving and opening.

std::string Project_Round_Trip_2d_Read_All(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The project as the save left it (the save refreshes derived values in the project itself).
struct Snapshot {
    PRJ_Info Info;
    Process Proc;
    std::vector<Model> WPCS, UDIE, LDIE;
    std::vector<Material> Materials;
    std::vector<Press> Presses;
    std::vector<Friction> Frictions;
    std::vector<HeatDIES> Die_Heats;
    std::vector<HeatWPCS> Workpiece_Heats;
    std::vector<TypeDIES> Die_Types;
    std::vector<Zaveduv> Formings;
    std::vector<Local_Remesh> Remeshes;
    std::vector<std::pair<std::int32_t, std::int32_t>> Tree;
};

template <class A> auto Take(const A& a, std::int32_t n) {
    std::vector<std::decay_t<decltype(a(1))>> v;
    for (int i = 1; i <= std::min(n, a.Count()); ++i) v.push_back(a(i));
    return v;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Tree_Of_Project() {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
        v.emplace_back(PRJ.Tree_Item.Kind(i), PRJ.Tree_Item.Ordinal(i));
    return v;
}

Snapshot Take_Snapshot() {
    Snapshot s;
    s.Info = PRJ.Info;
    s.Proc = PRJ.Process;
    s.WPCS = Take(PRJ_WPCS, PRJ.nWPCS);
    s.UDIE = Take(PRJ_UDIE, PRJ.nUDIE);
    s.LDIE = Take(PRJ_LDIE, PRJ.nLDIE);
    s.Materials = Take(PRJ.Material, PRJ.nMaterial);
    s.Presses = Take(PRJ.Press, PRJ.nPress);
    s.Frictions = Take(PRJ.Friction, PRJ.nFriction);
    s.Die_Heats = Take(PRJ.HeatDIES, PRJ.nHeatDIES);
    s.Workpiece_Heats = Take(PRJ.HeatWPCS, PRJ.nHeatWPCS);
    s.Die_Types = Take(PRJ.TypeDIES, PRJ.nTypeDIES);
    s.Formings = Take(PRJ.Zaveduv, PRJ.nForming);
    s.Remeshes = Take(PRJ.Local_Remesh, PRJ.Local_Remesh.Count());
    s.Tree = Tree_Of_Project();
    return s;
}

class Project_Round_Trip_2D : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        folder_ = fs::temp_directory_path() / ("project_round_trip_2d_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        scf_ = folder_ / "forging.q2dscf";
        sif_ = folder_ / "forging.q2dsif";
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
        Reset();
    }

    static void Reset() {
        Init_Modules(2);
        PM2D_Free();
        MODL_Clear(MODL);
        PRJ_Init_Info(PRJ_Scratch.Info);
        std::fill(AutoGrid_Settings, AutoGrid_Settings + 4, 0);
    }

    // The save command's order; true when both files were written.
    bool Save() {
        PRJ_Update_Before_Save();
        Q2DSCF_From_Tree();
        PM2D_Build_From_Tree();
        const bool ok_scf = Open_QUELM2D_Q2DSCF(scf_.string(), "W");
        const bool ok_sif = Open_QUELM2D_Q2DSIF(sif_.string(), "W");
        PM2D_Free();
        return ok_scf && ok_sif;
    }

    // A fresh open: everything reset, the project file's part of the information in the scratch
    // record, both files read, the take-over and the project rebuild. The tree is built only when
    // asked, since building it releases PM2D.
    bool Open(std::int32_t problem, bool build_tree) {
        Reset();
        // The closed project was of the other kind: its information must not steer the readers.
        PRJ.Info.Problem = problem > 1 ? 1 : 2;
        PRJ_Scratch.Info.Type = 2;
        PRJ_Scratch.Info.Problem = problem;
        PRJ.Info.Type = 2;
        FILE_NAME_TABLE_ENTRY_SET();
        if (!Open_QUELM2D_Q2DSCF(scf_.string(), "R")) return false;
        if (!Open_QUELM2D_Q2DSIF(sif_.string(), "R")) return false;
        PRJ_After_Open_2D();
        PM2D_Corner_Angles();
        if (build_tree) PRJ_Build_Tree_2D();
        return true;
    }

    void FILE_NAME_TABLE_ENTRY_SET() {
        File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name = Fixed_Text<FILE_NAME_LENGTH>("forging.q2dprj");
        File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Folder = Fixed_Text<FILE_NAME_LENGTH>(folder_.string());
    }

    fs::path folder_;
    fs::path scf_;
    fs::path sif_;
};

// ---------------------------------------------------------------------------------------------
// Comparisons.

std::vector<double> Project_Round_Trip_2d_Points_Of(const Model& m) {
    std::vector<double> v;
    for (int j = 1; j <= 3 * m.Line.nLine && j <= m.Line.Line_Val.Count(); ++j)
        v.push_back(m.Line.Line_Val(j));
    return v;
}

std::vector<std::int32_t> Flags_Of(const Model& m, int per_point) {
    std::vector<std::int32_t> v;
    for (int k = 1; k <= m.Line.nLine; ++k)
        for (int j = 1; j <= 4; ++j) {
            const int i = 4 * k - 4 + j;
            v.push_back(j <= per_point && i <= m.Line.Line_Idx.Count() ? m.Line.Line_Idx(i) : 0);
        }
    return v;
}

// Die radii as the open cleans them: below 2e-4 they become 0 (the profiles here have no straight
// corners).
std::vector<double> Cleaned(std::vector<double> v) {
    for (std::size_t j = 2; j < v.size(); j += 3)
        if (v[j] < 2.0e-4) v[j] = 0;
    return v;
}

void Expect_Name(const Fixed_Text<80>& a, const Fixed_Text<80>& b) {
    EXPECT_EQ(std::string(a.View()), std::string(b.View()));
}

void Expect_Die(const Model& got, const Model& saved) {
    EXPECT_EQ(Project_Round_Trip_2d_Points_Of(got), Cleaned(Project_Round_Trip_2d_Points_Of(saved)));
    EXPECT_EQ(Flags_Of(got, 4), Flags_Of(saved, 4));
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.Name_Flag, saved.Name_Flag);
    EXPECT_EQ(got.Kind, 4);
    EXPECT_EQ(got.Grid_Aux[0], saved.Grid_Aux[0]);
    EXPECT_EQ(got.Grid_Aux[1], saved.Grid_Aux[1]);
    EXPECT_GT(got.T3.nFace, 0);
}

void Expect_Workpiece(const Model& got, const Model& saved) {
    EXPECT_EQ(got.Kind, saved.Kind);
    EXPECT_EQ(Project_Round_Trip_2d_Points_Of(got), Project_Round_Trip_2d_Points_Of(saved));
    EXPECT_EQ(Flags_Of(got, 2), Flags_Of(saved, 2));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(got.Local_A[k], saved.Local_A[k]);
    }
    EXPECT_EQ(got.Local_B[0], saved.Local_B[0]);
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.Name_Flag, saved.Name_Flag);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Model_AutoGrid(const_cast<Model&>(got), k), Model_AutoGrid(const_cast<Model&>(saved), k));
    EXPECT_GT(got.T3.nFace, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got.Range[k], saved.Range[k]);
}

void Expect_Material(const Material& got, const Material& saved, bool die, std::int32_t unit) {
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.FromLibrary, saved.FromLibrary);
    EXPECT_EQ(got.Unit, unit);
    EXPECT_EQ(got.YoungsModulus, saved.YoungsModulus);
    EXPECT_EQ(got.PoissonsRatio, saved.PoissonsRatio);
    EXPECT_EQ(got.ThermalExpansion, saved.ThermalExpansion);
    EXPECT_EQ(got.nConductivity, saved.nConductivity);
    EXPECT_EQ(got.nCapacity, saved.nCapacity);
    for (int k = 0; k < saved.nConductivity; ++k) {
        EXPECT_EQ(got.ConductivityTemp[k], saved.ConductivityTemp[k]);
        EXPECT_EQ(got.Conductivity[k], saved.Conductivity[k]);
    }
    for (int k = 0; k < saved.nCapacity; ++k) {
        EXPECT_EQ(got.CapacityTemp[k], saved.CapacityTemp[k]);
        EXPECT_EQ(got.Capacity[k], saved.Capacity[k]);
    }
    EXPECT_EQ(got.TableExtentAuto, 1);
    if (die) {
        EXPECT_EQ(got.PlasticityModel, 1);
        EXPECT_EQ(got.MassDensity, 0.0);
        return;
    }
    // What the file holds of the tabular forms 6 and 7: the last four limits, the table of six
    // (form 6) or four values per row, and form 6's option; the block sizes become 1 and the rows.
    Material expected = saved;
    const bool form6 = saved.PlasticityModel == 6;
    std::fill(std::begin(expected.FormConstants), std::end(expected.FormConstants), 0.0);
    expected.Limits[0] = expected.Limits[1] = 0;
    const int table = (form6 ? 6 : 4) * saved.nRow;
    std::fill(std::begin(expected.FlowTable) + table, std::end(expected.FlowTable), 0.0);
    expected.ME = expected.MT = expected.FormSwitch = 0;
    if (!form6) expected.FormOption = 0;
    EXPECT_EQ(got.PlasticityModel, saved.PlasticityModel);
    EXPECT_EQ(got.MassDensity, saved.MassDensity);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(got.FormConstants[k], expected.FormConstants[k]) << k;
        EXPECT_EQ(got.Limits[k], expected.Limits[k]) << k;
    }
    for (int k = 0; k < MATERIAL_FLOW_TABLE_SIZE; ++k)
        EXPECT_EQ(got.FlowTable[k], expected.FlowTable[k]) << k;
    EXPECT_EQ(got.nRow, expected.nRow);
    EXPECT_EQ(got.ME, 1);
    EXPECT_EQ(got.MT, saved.nRow);
    EXPECT_EQ(got.FormOption, expected.FormOption);
    EXPECT_EQ(got.FormSwitch, 0);
    EXPECT_EQ(got.LimitsAuto, 0);
}

// Presses: every value the record holds for its kind; the slave direction as the save derived it.
void Expect_Press(const Press& got, const Press& saved, double direction) {
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.FromLibrary, saved.FromLibrary);
    EXPECT_EQ(got.PressModel, saved.PressModel);
    // The file holds four columns of a table row, one row of kind 1, and the first two of the three
    // leading hammer values.
    const int rows = saved.PressModel == 1 ? 1 : saved.nRow;
    EXPECT_EQ(got.nRow, rows);
    Press expected = saved;
    std::fill(std::begin(expected.PressTable), std::end(expected.PressTable), 0.0);
    if (saved.PressModel == 3) {
        std::copy(saved.PressTable, saved.PressTable + 8, expected.PressTable);
        expected.PressTable[2] = 0;
    } else {
        for (int k = 0; k < rows; ++k)
            std::copy(saved.PressTable + 5 * k, saved.PressTable + 5 * k + 4, expected.PressTable + 5 * k);
    }
    for (int k = 0; k < PRESS_TABLE_SIZE; ++k)
        EXPECT_DOUBLE_EQ(got.PressTable[k], expected.PressTable[k]) << k;
    EXPECT_EQ(got.Hammer_I1, saved.Hammer_I1);
    EXPECT_EQ(got.Hammer_I2, saved.Hammer_I2);
    EXPECT_EQ(got.StrokeDistance, saved.StrokeDistance);
    EXPECT_EQ(got.StrokeDirection, direction);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got.Stroke_Nodes[k], saved.Stroke_Nodes[k]) << k;
}

void Expect_Friction(const Friction& got, const Friction& saved) {
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.FromLibrary, saved.FromLibrary);
    EXPECT_EQ(got.FrictionModel, saved.FrictionModel);
    EXPECT_EQ(got.TouchLimit, saved.TouchLimit);
    EXPECT_EQ(got.Coulomb, saved.Coulomb);
    EXPECT_EQ(got.ShearFactor, saved.ShearFactor);
}

void Expect_Heat(const HeatDIES& got, const HeatDIES& saved) {
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.FromLibrary, saved.FromLibrary);
    EXPECT_EQ(got.InitialTemp, saved.InitialTemp);
    EXPECT_EQ(got.ContactCoefficient, saved.ContactCoefficient);
}

void Expect_Heat(const HeatWPCS& got, const HeatWPCS& saved) {
    Expect_Name(got.Name, saved.Name);
    EXPECT_EQ(got.FromLibrary, saved.FromLibrary);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(got.Ambient[k], saved.Ambient[k]);
        EXPECT_EQ(got.Convection[k], saved.Convection[k]);
        EXPECT_EQ(got.Radiation[k], saved.Radiation[k]);
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(got.PhaseTime[k], saved.PhaseTime[k]);
        EXPECT_EQ(got.PhaseOn[k], saved.PhaseOn[k]);
        EXPECT_EQ(got.PhaseDivision[k], saved.PhaseDivision[k]);
    }
}

// Forming conditions: every carried field, with the two the file does not hold as the open makes
// them. The stroke points are compared separately.
void Expect_Forming(const Zaveduv& got, const Zaveduv& saved) {
    Zaveduv_Carried expected = saved;
    expected.Element_Count_Fifth = 0;
    expected.Stroke_Limit = 0; // held only by the stroke methods that use a limit
    // The condition file holds whether the workpiece is repositioned (kind 1), not the kind or the
    // repositioning values.
    expected.Transfer_Type = saved.Transfer_Type > 0 ? 1 : 0;
    std::fill(std::begin(expected.Transfer_Value), std::end(expected.Transfer_Value), 0.0);
    // The density line holds the reset value and the two limits; the two further values are not
    // carried.
    expected.Density_Extra[0] = expected.Density_Extra[1] = 0;
    // Not carried: a new entry's values.
    std::copy(std::begin(got.Volume_Compensation_Extra), std::end(got.Volume_Compensation_Extra),
              expected.Volume_Compensation_Extra);
    Zaveduv_Carried actual = got;
    std::copy(std::begin(expected.Stroke_Nodes), std::end(expected.Stroke_Nodes), actual.Stroke_Nodes);
    EXPECT_TRUE(actual == expected);
    EXPECT_EQ(got.Stroke_Control, saved.Stroke_Control);
    EXPECT_EQ(got.Stroke_Value, saved.Stroke_Value);
    EXPECT_EQ(got.Crack_Mode, saved.Crack_Mode);
    EXPECT_EQ(got.Number_Of_Elements, saved.Number_Of_Elements);
    EXPECT_EQ(got.Dialog_Open, 0);
}

void Expect_Info_And_Process(const Snapshot& s, const fs::path& folder) {
    const PRJ_Info& i = PRJ.Info;
    EXPECT_EQ(std::string(i.Title.View()), std::string(s.Info.Title.View()));
    EXPECT_EQ(std::string(i.File_Name.View()), "forging.q2dprj");
    EXPECT_EQ(std::string(i.File_Folder.View()), folder.string());
    EXPECT_EQ(i.Type, 2);
    EXPECT_EQ(i.Class, s.Info.Class);
    EXPECT_EQ(i.Zaveduv, s.Info.Zaveduv);
    EXPECT_EQ(i.Problem, s.Info.Problem);
    EXPECT_EQ(i.Simulation, s.Info.Simulation);
    EXPECT_EQ(i.Unit, s.Info.Unit);
    EXPECT_EQ(i.Plastic, s.Info.Plastic);

    Process expected = s.Proc;
    const Process& got = PRJ.Process;
    expected.Name = got.Name;
    expected.Control.Control_Int_1 = 60;
    expected.Control.Processors = got.Control.Processors;
    expected.Control.Core_Limit = got.Control.Core_Limit;
    expected.Save_Remeshing_Default = got.Save_Remeshing_Default;
    expected.Save_Solver_Default = got.Save_Solver_Default;
    // The file holds the one constant of the damage model (at its model code, expert value I6);
    // the others come back as the reader's defaults.
    const int damage = expected.Expert_I[5];
    ASSERT_TRUE(damage >= 1 && damage <= PROCESS_DAMAGE_SIZE);
    EXPECT_EQ(got.Damage_Constant[damage - 1], expected.Damage_Constant[damage - 1]);
    std::copy(std::begin(got.Damage_Constant), std::end(got.Damage_Constant), expected.Damage_Constant);
    EXPECT_TRUE(got == expected);
    EXPECT_EQ(got.Control.Friction_Switch, 1);
    EXPECT_EQ(got.Control.Class_Code, 4);
}

// ---------------------------------------------------------------------------------------------

TEST_F(Project_Round_Trip_2D, OneStageInBothSimulationKinds) {
    for (std::int32_t simulation : {1, 2}) {
        SCOPED_TRACE(simulation);
        Reset();
        Build_One_Stage(simulation);
        Scoped_Hook_Recorder rec;
        ASSERT_TRUE(Save());
        const Snapshot s = Take_Snapshot();
        // The save recomputed the automatic touch limit and kept the typed one.
        EXPECT_EQ(s.Frictions[0].TouchLimit, -0.25);
        EXPECT_GT(s.Frictions[1].TouchLimit, 0.0);

        ASSERT_TRUE(Open(2, false));
        EXPECT_TRUE(rec.Boxes.empty());
        Expect_Info_And_Process(s, folder_);

        ASSERT_EQ(PRJ.nWPCS, 1);
        Expect_Workpiece(PRJ_WPCS(1), s.WPCS[0]);
        ASSERT_EQ(PRJ.nUDIE, 1);
        ASSERT_EQ(PRJ.nLDIE, 1);
        Expect_Die(PRJ_UDIE(1), s.UDIE[0]);
        // The lower die's element counts were automatic: the save set them from its share of the
        // workpiece area (40 x 20 against 20 x 30 at 2600 elements, limited to 5000 and 500).
        Model lower = s.LDIE[0];
        lower.Grid_Aux[1] = 5000;
        lower.Grid_Aux[0] = 500;
        Expect_Die(PRJ_LDIE(1), lower);
        EXPECT_EQ(PRJ_UDIE(1).Line.Line_Val(12), 0.0); // the radius 1e-4 cleaned

        ASSERT_EQ(PRJ.nMaterial, 3);
        Expect_Material(PRJ.Material(1), s.Materials[0], false, 2);
        Expect_Material(PRJ.Material(2), s.Materials[1], true, 2);
        Expect_Material(PRJ.Material(3), s.Materials[2], true, 2);
        ASSERT_EQ(PRJ.nPress, 2);
        Expect_Press(PRJ.Press(1), s.Presses[0], 0);
        Expect_Press(PRJ.Press(2), s.Presses[1], 0);
        ASSERT_EQ(PRJ.nFriction, 2);
        Expect_Friction(PRJ.Friction(1), s.Frictions[0]);
        Friction automatic = s.Frictions[1];
        automatic.TouchLimit = std::stod(File_Format_Real(automatic.TouchLimit));
        Expect_Friction(PRJ.Friction(2), automatic);
        ASSERT_EQ(PRJ.nHeatDIES, 2);
        Expect_Heat(PRJ.HeatDIES(1), s.Die_Heats[0]);
        Expect_Heat(PRJ.HeatDIES(2), s.Die_Heats[1]);
        ASSERT_EQ(PRJ.nHeatWPCS, 1);
        Expect_Heat(PRJ.HeatWPCS(1), s.Workpiece_Heats[0]);
        ASSERT_EQ(PRJ.nTypeDIES, 1);
        EXPECT_EQ(PRJ.TypeDIES(1).TypeDIESModel, 4);
        EXPECT_EQ(PRJ.TypeDIES(1).SpringData[1], 0.05);
        EXPECT_EQ(PRJ.TypeDIES(1).Name.View(), ""); // the file holds the limit alone

        ASSERT_EQ(PRJ.nForming, 1);
        Expect_Forming(PRJ.Zaveduv(1), s.Formings[0]);
        EXPECT_TRUE(PRJ.Local_Remesh(1) == s.Remeshes[0]);
        // Stroke points come back as die numbers of the die list with model point numbers: die 1
        // (the punch) point 1, die 2 (the lower die) point 3.
        const std::int32_t points[4] = {1, 1, 2, 3};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[k], points[k]) << k;

        // The tree turns them into signed model ordinals again.
        PRJ_Build_Tree_2D();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[k], s.Formings[0].Stroke_Nodes[k]) << k;
        EXPECT_EQ(Tree_Of_Project(), s.Tree);

        // Saved again, the reopened project gives the same files but for the die radius the open
        // cleaned. The rebuilt bodies measure the areas of their profiles: the workpiece's exactly,
        // the dies' with their corners rounded, a little less than the sharp-cornered areas this
        // project was built with; those are put back so that the derived values match.
        const std::string scf = Project_Round_Trip_2d_Read_All(scf_);
        std::string sif = Project_Round_Trip_2d_Read_All(sif_);
        for (std::size_t at; (at = sif.find("1.00000000E-04")) != std::string::npos;)
            sif.replace(at, 14, "0.00000000E+00");
        EXPECT_NEAR(PRJ_WPCS(1).Volume, s.WPCS[0].Volume, 1e-9 * std::fabs(s.WPCS[0].Volume));
        for (const auto& [rebuilt, saved] :
             {std::pair{&PRJ_UDIE(1), &s.UDIE[0]}, std::pair{&PRJ_LDIE(1), &s.LDIE[0]}}) {
            EXPECT_LT(rebuilt->Volume, saved->Volume);
            EXPECT_GT(rebuilt->Volume, 0.99 * saved->Volume);
            rebuilt->Volume = saved->Volume;
        }
        ASSERT_TRUE(Save());
        EXPECT_EQ(Project_Round_Trip_2d_Read_All(scf_), scf);
        EXPECT_EQ(Project_Round_Trip_2d_Read_All(sif_), sif);
    }
}

TEST_F(Project_Round_Trip_2D, TwoStagesWithSlaveMotionAndHammer) {
    Build_Two_Stages();
    Scoped_Hook_Recorder rec;
    ASSERT_TRUE(Save());
    const Snapshot s = Take_Snapshot();
    ASSERT_TRUE(Open(2, false));
    EXPECT_TRUE(rec.Boxes.empty());
    Expect_Info_And_Process(s, folder_);

    ASSERT_EQ(PRJ.nWPCS, 1);
    Expect_Workpiece(PRJ_WPCS(1), s.WPCS[0]);
    // Dies in list order: stage 1 upper, lower, stage 2 upper, lower.
    ASSERT_EQ(PRJ.nUDIE, 2);
    ASSERT_EQ(PRJ.nLDIE, 2);
    Expect_Die(PRJ_UDIE(1), s.UDIE[0]);
    Expect_Die(PRJ_LDIE(1), s.LDIE[0]);
    Expect_Die(PRJ_UDIE(2), s.UDIE[1]);
    Expect_Die(PRJ_LDIE(2), s.LDIE[1]);

    ASSERT_EQ(PRJ.nMaterial, 6);
    Expect_Material(PRJ.Material(1), s.Materials[0], false, 2);
    Expect_Material(PRJ.Material(2), s.Materials[1], false, 2);
    for (int k = 3; k <= 6; ++k)
        Expect_Material(PRJ.Material(k), s.Materials[static_cast<std::size_t>(k - 1)], true, 2);
    ASSERT_EQ(PRJ.nHeatWPCS, 2);
    Expect_Heat(PRJ.HeatWPCS(2), s.Workpiece_Heats[1]);
    ASSERT_EQ(PRJ.nFriction, 4);
    ASSERT_EQ(PRJ.nHeatDIES, 4);
    for (int k = 1; k <= 4; ++k) {
        Expect_Friction(PRJ.Friction(k), s.Frictions[static_cast<std::size_t>(k - 1)]);
        Expect_Heat(PRJ.HeatDIES(k), s.Die_Heats[static_cast<std::size_t>(k - 1)]);
    }
    ASSERT_EQ(PRJ.nTypeDIES, 1);
    const TypeDIES& t = PRJ.TypeDIES(1);
    EXPECT_EQ(t.TypeDIESModel, 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.SpringData[k], s.Die_Types[0].SpringData[k]) << k;
    EXPECT_EQ(t.SpringData[4], 0.0); // the file holds four spring values
    ASSERT_EQ(t.nRow, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.ForceTable[k][0], s.Die_Types[0].ForceTable[k][0]);
        EXPECT_EQ(t.ForceTable[k][1], s.Die_Types[0].ForceTable[k][1]);
    }
    Expect_Name(t.Name, s.Die_Types[0].Name);
    ASSERT_EQ(PRJ.nForming, 2);
    for (int k = 1; k <= 2; ++k) {
        Expect_Forming(PRJ.Zaveduv(k), s.Formings[static_cast<std::size_t>(k - 1)]);
        EXPECT_TRUE(PRJ.Local_Remesh(k) == s.Remeshes[static_cast<std::size_t>(k - 1)]);
    }

    // The tree gives the points back as signed model ordinals: the stage-1 stroke points (the
    // punch's corner with its radius first) and the slave link, whose direction the save derived
    // (the ejector lies below the punch: 1).
    PRJ_Build_Tree_2D();
    ASSERT_EQ(PRJ.nPress, 4);
    Expect_Press(PRJ.Press(1), s.Presses[0], 0);
    Expect_Press(PRJ.Press(2), s.Presses[1], 1);
    Expect_Press(PRJ.Press(3), s.Presses[2], 0);
    Expect_Press(PRJ.Press(4), s.Presses[3], 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[k], s.Formings[0].Stroke_Nodes[k]) << k;
    EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Control, 1);
    EXPECT_EQ(PRJ.nTypeDIES, 1);
}

// The program's own open and save: the project file hands its problem kind to the condition-file
// reader, so a coupled project keeps its workpiece heat through open, save and open again, whether
// the program has just started or has closed a project of the other kind before; and a flow project
// opens after a coupled one was closed. Both opening roads are taken: the open command's and the
// opening of a downloaded case.
TEST_F(Project_Round_Trip_2D, ProblemKindFollowsTheProjectFileThroughTheProgramsOpen) {
    Scoped_Settings_Env env;
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons(std::vector<int>(16, IDNO)); // never save the project an open closes
    const auto save_as = [](const fs::path& project) {
        File_Names.File_Kind = 1;
        File_Name_Entry& chosen = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_CHOSEN_ENTRY];
        chosen.Name.Set(project.filename().string());
        chosen.Folder.Set(project.parent_path().string() + "/");
        Project_Family_Names(true);
        return Project_Save_Files(true);
    };
    // The program's open of a project file: the open command's road or the downloaded case's.
    const auto open = [this](const fs::path& project, bool download) {
        if (download) {
            VEQ_Module.Download_Path.Set(folder_.string() + "/");
            VEQ_Module.Open_Path.Set(project.string());
            return Open_Case_Files();
        }
        Open_Set_Analysis_Kind(2);
        if (!Open_Project_Files(project.string(), 2)) return false;
        Open_Build_Project(2);
        return true;
    };
    const auto close = [] {
        Init_Modules(1);
        PM2D_Free();
    };

    const fs::path coupled = folder_ / "coupled.q2dprj";
    const fs::path flow = folder_ / "flow.q2dprj";
    Build_One_Stage(2);
    ASSERT_TRUE(save_as(coupled));
    const HeatWPCS heat = PRJ.HeatWPCS(1);
    Reset();
    Build_One_Stage(2);
    PRJ.Info.Problem = 1;
    ASSERT_TRUE(save_as(flow));
    ASSERT_TRUE(rec.Boxes.empty());
    const auto expect_coupled = [&heat] {
        // The 2-D project file counts the bodies of every coupled project, so one with several
        // dies reads back as coupled with the dies (3).
        EXPECT_GT(PRJ.Info.Problem, 1);
        ASSERT_EQ(PRJ.nHeatWPCS, 1);
        Expect_Heat(PRJ.HeatWPCS(1), heat);
    };

    for (bool download : {false, true}) {
        SCOPED_TRACE(download ? "downloaded case" : "open command");
        // A program just started: its information holds the start-up kind (flow).
        Init_Modules(0);
        PM2D_Free();
        PRJ_Init_Info(PRJ_Scratch.Info);
        ASSERT_TRUE(open(coupled, download));
        expect_coupled();
        ASSERT_TRUE(save_as(coupled));

        // A flow project after the coupled one was closed, and the saved coupled one reopened after
        // the flow one.
        close();
        ASSERT_TRUE(open(flow, download));
        EXPECT_EQ(PRJ.Info.Problem, 1);
        EXPECT_EQ(PRJ.nHeatWPCS, 0);
        close();
        ASSERT_TRUE(open(coupled, download));
        expect_coupled();
        close();
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;
    }
    VEQ_Module.Open_Path.Set("");
    VEQ_Module.Download_Path.Set("");
}

// A save whose writes fail (here half way, as on a full disk) reports the failure and leaves the
// files of the previous save as they were, with no temporary file beside them.
TEST_F(Project_Round_Trip_2D, AFailedSaveKeepsTheOldFiles) {
    Build_One_Stage(1);
    ASSERT_TRUE(Save());
    const std::string scf = Project_Round_Trip_2d_Read_All(scf_);
    const std::string sif = Project_Round_Trip_2d_Read_All(sif_);
    PRJ.Info.Title = Text<261>("changed");
    PRJ.Zaveduv(1).Solution_Step_Count = 999;
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDOK, IDOK, IDOK, IDOK});
    PRJ_Update_Before_Save();
    Q2DSCF_From_Tree();
    PM2D_Build_From_Tree();
    {
        Failing_Replace fail(Replace_Step::Write);
        EXPECT_FALSE(Open_QUELM2D_Q2DSCF(scf_.string(), "W"));
        EXPECT_FALSE(Open_QUELM2D_Q2DSIF(sif_.string(), "W"));
    }
    PM2D_Free();
    EXPECT_GE(rec.Boxes.size(), 2u);
    EXPECT_EQ(Project_Round_Trip_2d_Read_All(scf_), scf);
    EXPECT_EQ(Project_Round_Trip_2d_Read_All(sif_), sif);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// A simulation information file cut short is refused: the read reports it, the model keeps what it
// held and the open stops before the project is touched.
TEST_F(Project_Round_Trip_2D, TruncatedInformationFileIsRefused) {
    Build_One_Stage(2);
    ASSERT_TRUE(Save());
    const std::string sif = Project_Round_Trip_2d_Read_All(sif_);
    {
        std::ofstream out(sif_, std::ios::binary | std::ios::trunc);
        out << sif.substr(0, sif.size() / 2);
    }
    const Snapshot before = Take_Snapshot();
    // The model as another open left it: its content is written out to compare with after.
    Q2DSCF_From_Tree();
    PM2D_Build_From_Tree();
    const fs::path reference = folder_ / "reference.q2dsif";
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(reference.string(), "W"));
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDOK, IDOK});
    EXPECT_FALSE(Open_QUELM2D_Q2DSIF(sif_.string(), "R"));
    EXPECT_FALSE(rec.Boxes.empty());
    const fs::path after = folder_ / "after.q2dsif";
    ASSERT_TRUE(Open_QUELM2D_Q2DSIF(after.string(), "W"));
    EXPECT_EQ(Project_Round_Trip_2d_Read_All(after), Project_Round_Trip_2d_Read_All(reference));
    PM2D_Free();
    // Nothing of the project changed.
    const Snapshot now = Take_Snapshot();
    EXPECT_EQ(now.Tree, before.Tree);
    EXPECT_EQ(now.Materials.size(), before.Materials.size());
    EXPECT_EQ(now.Presses.size(), before.Presses.size());
    EXPECT_EQ(PRJ.nUDIE, 1);
    EXPECT_EQ(Project_Round_Trip_2d_Points_Of(PRJ_UDIE(1)), Project_Round_Trip_2d_Points_Of(before.UDIE[0]));
    EXPECT_TRUE(PRJ.Zaveduv(1) == before.Formings[0]);

    // And a fresh open of the cut file stops at the information file.
    EXPECT_FALSE(Open(2, false));
    EXPECT_EQ(PRJ.nWPCS, 0);
}

} // namespace
