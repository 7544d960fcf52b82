// A 3-D project saved as its file family and opened again, in the order of the save and open
// commands: pre-save update, forming-condition fill, assembly, project file, forming-condition file,
// simulation information file, mesh-control file, simulation list file, reset; then a fresh project,
// the project file, the forming-condition file, the simulation information file, the after-open step
// of the forming conditions (process record, forming conditions, workpiece materials and heat
// conditions, control points renumbered back onto the die models) and the rebuild of the project's
// bodies and die conditions. The project tree (built from the rebuilt records afterwards) is not
// compared.
//
// What comes back other than it was saved, and what it becomes:
//  - process record: the solver setting is the one the assembly chose by the symmetry planes; the
//    friction switch, class code, unit and deformation model follow the project information; of the
//    damage constants only the one of the chosen damage model is in the file;
//  - forming conditions: the stroke points are running die numbers with die-model node numbers; the
//    stroke limit is not in the file (0); the element groups are the element count / 5;
//  - workpiece materials: one per stage and workpiece slot, behind them the die materials; in coupled
//    analyses they all carry the workpiece material's thermal tables; units are the forming
//    conditions' unit;
//  - workpiece heat conditions: one per stage that held one in coupled analyses, none otherwise;
//  - body colours: every rebuilt body takes the import colour of its place (the workpieces first,
//    then the upper dies, then the lower dies); symmetry planes are yellow;
//  - a surface workpiece keeps no shape dimensions, mesh sizes, frame or generator mode (Tag): they
//    serve generated shapes only and the file holds them for those alone;
//  - faces may come back in another order and start at another corner, with their orientation; they
//    are active (Type 1);
//  - symmetry planes: saved as a rectangle, rebuilt as the rectangle in the same plane that just
//    covers the first workpiece's box;
//  - dies: the element-count settings are derived on save (Grid_Aux holds what the save computed);
//  - presses, frictions and die heat: one record per die that held one, in die order, whatever the
//    tree shared; the file gives a die without press a one-row kind 1 press of zeros and one without
//    friction the default friction (model 1, the stage's touch size), which the open does not take
//    back as records; units are the forming conditions' unit;
//  - die types: one per die with a die type, stage by stage, upper dies first; a kind-17 die type
//    keeps no spring data;
//  - die materials and die heat only in coupled analyses and for the dies that held one, die
//    materials behind the workpiece materials;
//  - slave-motion links: running die numbers with die-model node numbers (the tree builder turns
//    the die numbers into model references), the direction -1 or 1 from the heights of the nodes;
//  - stroke points: running die numbers with die-model node numbers;
//  - reals keep the nine significant digits the file writes: the derived touch limits are rounded;
//  - name-set flags (FromLibrary of the condition records, Name_Flag of the bodies) are not in the
//    file: a record with a name comes back with the flag 1, one without with 0;
//  - a die's first element-count setting (Grid_Aux[0]) is not in the file and comes back 0;
//  - project information: Class, Plastic and Unit come from the forming conditions, Zaveduv from
//    their material models; File_Name and File_Folder name the opened file.
#include "base/triangle_measure.h"
#include "files/mesh_control_file.h"
#include "files/open_by_extension.h"
#include "files/open_case_files.h"
#include "files/project_list_files.h"
#include "files/project_save.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/assembly/after_open_3d.h"
#include "model/assembly/die_contact_surface.h"
#include "model/assembly/project_load_3d.h"
#include "model/assembly/q3dscf_from_tree.h"
#include "model/assembly/q3dsif_from_tree.h"
#include "model/conditions/pre_save_update.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"
#include "platform/recorder.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/platform/failing_replace.h"
#include "tests/platform/settings_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using project_3d_fixture::Add;
using project_3d_fixture::Make_Mesh;
using project_3d_fixture::Make_Tetra;
using project_3d_fixture::Start_Tree;

constexpr double TETRA_LEG = 10.0;
// Relative precision of a real in the simulation information file (nine significant digits);
// the values of the project are chosen to be written exactly, except the derived touch limits.
constexpr double FILE_PRECISION = 5e-9;

struct Project_Round_Trip_3d_Case {
    const char* Label;
    std::int32_t Problem;    // 1 flow, 2 coupled workpiece, 3 coupled workpiece and dies
    std::int32_t Simulation; // 4 without flash, 3 with flash
    std::int32_t Zaveduv;    // 1 cold, 2 hot
    std::int32_t Unit;
    int Stages;
    bool Symmetry;
    double Shear = 0.375; // shear factor of the constant-shear friction; above 0.4 the switch is 102
};

// A closed cube surface with the lower corner `o` and edge `a`, outward normals; node (i, j, k) is
// 1 + i + 2 j + 4 k.
void Make_Cube(Model& m, const std::array<double, 3>& o, double a) {
    std::vector<std::array<double, 3>> nodes;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) nodes.push_back({o[0] + i * a, o[1] + j * a, o[2] + k * a});
    Make_Mesh(m, nodes,
              {{1, 3, 4},
               {1, 4, 2},
               {5, 6, 8},
               {5, 8, 7},
               {1, 2, 6},
               {1, 6, 5},
               {3, 7, 8},
               {3, 8, 4},
               {1, 5, 7},
               {1, 7, 3},
               {2, 4, 8},
               {2, 8, 6}},
              a * a * a);
}

// The plane x = 0 as two triangles with the normal -x (the model lies at x >= 0).
void Make_Symmetry(Model& m) {
    Make_Mesh(m, {{0, -30, -30}, {0, 30, -30}, {0, 30, 30}, {0, -30, 30}}, {{1, 3, 2}, {1, 4, 3}}, 0.0);
}

std::string Project_Round_Trip_3d_Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Member files of the project "case" in `folder`, slots 2 to 8 of the file tables.
const char* const EXTENSION[9] = {"", "", "q3dprj", "sh", "q3dscf", "q3dsif", "q3dsrf", "q3dspf", "q3dslf"};

// What the project held when it was saved, for the comparison after the open.
struct Saved {
    PRJ_Module Project;
    SCF Conditions;
    PM3D_SIF Information;
    std::vector<double> Default_Touch; // per die: the touch size of its stage
};

class ProjectRoundTrip3D : public ::testing::TestWithParam<Project_Round_Trip_3d_Case> {
protected:
    void SetUp() override {
        static int counter = 0;
        folder = Temp_Folder() + "project_round_trip_3d_" + std::to_string(::getpid()) + "_" +
                 std::to_string(++counter) + "/";
        fs::remove_all(folder);
        fs::create_directories(folder);
        Reset_Session();
    }
    void TearDown() override {
        ::chmod(folder.c_str(), 0700);
        fs::remove_all(folder);
        Reset_Session();
    }

    // The state of a program that has closed its project: what the open command starts from.
    static void Reset_Session() {
        Init_Modules(1);
        Q3DSIF_Reset();
    }

    std::string Path(int slot) const { return folder + "case." + EXTENSION[slot]; }

    // The project of a case: a tetrahedron workpiece; per stage a tetrahedron upper die above it and
    // a cube lower die below it; the symmetry plane x = 0 when the case has one.
    void Build(const Project_Round_Trip_3d_Case& c) {
        PRJ.Info.Title.Set("Round trip");
        PRJ.Info.Type = 0;
        PRJ.Info.Class = 2;
        PRJ.Info.Problem = c.Problem;
        PRJ.Info.Simulation = c.Simulation;
        PRJ.Info.Zaveduv = c.Zaveduv;
        PRJ.Info.Unit = c.Unit;
        PRJ.Info.Plastic = 1;

        // Process settings; the save chooses the solver by the symmetry planes (-1: automatic).
        Process& pc = PRJ.Process;
        pc.Control.Control_Int_1 = 60;
        pc.Control.Solver = -1;
        pc.Control.Cores = 4;
        pc.Control.Stage_Control = -3;
        pc.Control.Incompressibility = 2;
        pc.Control.Check_Folding = 1;
        pc.Control.Control_Int_17 = 17;
        pc.Velocity_Pressure_Error = 0.0005;
        pc.FE_Error = 0.25;
        pc.First_Step = 1;
        pc.Last_Step = 250;
        pc.Remeshing_Type = 2;
        pc.Angle_Max = 30.5;
        pc.After_Remeshing = 50;
        pc.Node_Separation_Step = 3;
        pc.Contact_R1 = 0.125;
        for (int i = 0; i < PROCESS_EXPERT_I_SIZE; ++i) pc.Expert_I[i] = i % 4;
        pc.Expert_I[5] = 6; // damage model 6: its constant is in the file
        pc.Damage_Constant[5] = 2.5;
        for (int i = 0; i < PROCESS_EXPERT_R_SIZE; ++i) pc.Expert_R[i] = 0.5 * i;
        pc.Solver_Real[2] = 1.5;

        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Model& w = PRJ_WPCS(1);
        Make_Tetra(w, {0, 0, 0}, TETRA_LEG, TETRA_LEG * TETRA_LEG * TETRA_LEG / 6.0);
        w.Name.Set("billet");
        w.Name_Flag = 1;
        w.Layer_Exp = 3;
        w.Tag = 2;
        w.Grid_Mode = 1;
        w.Grid_Count[0] = 2, w.Grid_Count[1] = 3, w.Grid_Count[2] = 4;
        w.Flow_Count[0] = 5, w.Flow_Count[1] = 6, w.Flow_Count[2] = 7;

        PRJ_Resize_UDIE(PRJ_UDIE, c.Stages);
        PRJ_Resize_LDIE(PRJ_LDIE, c.Stages);
        for (int s = 1; s <= c.Stages; ++s) {
            Make_Tetra(PRJ_UDIE(s), {0, 12.0 + s, 0}, 5.0, 125.0 / 6.0);
            PRJ_UDIE(s).Name.Set("punch " + std::to_string(s));
            PRJ_UDIE(s).Name_Flag = 1;
            Make_Cube(PRJ_LDIE(s), {0, -8.0 - s, 0}, 6.0);
            PRJ_LDIE(s).Name.Set("die " + std::to_string(s));
        }
        if (c.Symmetry) {
            PRJ_Resize_SYMM(PRJ_SYMM, 1);
            Make_Symmetry(PRJ_SYMM(1));
        }

        // Workpiece materials: 1 in stage 1, 3 in the later stages; 2 is a die material.
        PRJ_Resize_Material(PRJ.Material, 3);
        Material& wm = PRJ.Material(1);
        wm.Name.Set("S45C");
        wm.FromLibrary = 1;
        wm.PlasticityModel = c.Zaveduv == 2 ? 2 : 1;
        for (int k = 0; k < 3; ++k) wm.FormConstants[k] = 10.0 * (k + 1); // what models 1 and 2 use
        wm.YoungsModulus = 206000, wm.PoissonsRatio = 0.3, wm.ThermalExpansion = 1.25e-5,
        wm.MassDensity = 7.5e-9;
        wm.nConductivity = 2;
        wm.ConductivityTemp[0] = 20, wm.ConductivityTemp[1] = 800;
        wm.Conductivity[0] = 0.05, wm.Conductivity[1] = 0.03;
        Material& dm = PRJ.Material(2);
        dm.Name.Set("SKD61");
        dm.FromLibrary = 1;
        dm.YoungsModulus = 21000, dm.PoissonsRatio = 0.3, dm.ThermalExpansion = 1.25e-5;
        dm.nConductivity = 2;
        dm.ConductivityTemp[0] = 20, dm.ConductivityTemp[1] = 600;
        dm.Conductivity[0] = 0.025, dm.Conductivity[1] = 0.0275;
        dm.nCapacity = 1;
        dm.CapacityTemp[0] = 20, dm.Capacity[0] = 3.5;
        Material& wm3 = PRJ.Material(3);
        wm3.Name.Set("A5052");
        wm3.PlasticityModel = c.Zaveduv == 2 ? 16 : 13; // four constants, limits and a block table
        for (int k = 0; k < 6; ++k) wm3.Limits[k] = 100.0 * (k + 1);
        wm3.nRow = 4, wm3.ME = 2, wm3.MT = 2;
        for (int k = 0; k < 16; ++k) wm3.FlowTable[k] = k + 0.5;
        // The four constants of these models are the ranges of their table's first column and
        // temperatures, which opening derives again.
        const double ranges[4] = {0.5, 12.5, 1.5, 13.5};
        std::copy(ranges, ranges + 4, wm3.FormConstants);
        wm3.YoungsModulus = 70000;
        // The thermal tables of the workpiece are those of its material.
        wm3.nConductivity = wm.nConductivity;
        std::copy(std::begin(wm.ConductivityTemp), std::end(wm.ConductivityTemp),
                  std::begin(wm3.ConductivityTemp));
        std::copy(std::begin(wm.Conductivity), std::end(wm.Conductivity), std::begin(wm3.Conductivity));

        PRJ_Resize_Press(PRJ.Press, 4);
        Press& p1 = PRJ.Press(1); // one row
        p1.Name.Set("single");
        p1.FromLibrary = 1;
        p1.PressModel = 1;
        p1.nRow = 1;
        p1.PressTable[0] = 0, p1.PressTable[1] = 30, p1.PressTable[2] = 1.5;
        Press& p2 = PRJ.Press(2); // a table of three rows
        p2.Name.Set("table");
        p2.PressModel = 2;
        p2.nRow = 3;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 5; ++k) p2.PressTable[5 * r + k] = 10 * r + k + 0.5;
        Press& p3 = PRJ.Press(3); // hammer
        p3.Name.Set("hammer");
        p3.PressModel = 3;
        p3.nRow = 1;
        for (int k = 0; k < 8; ++k) p3.PressTable[k] = k + 1.25;
        p3.Hammer_I1 = 4, p3.Hammer_I2 = 2;
        Press& p4 = PRJ.Press(4); // lower die of stage 2 slaved to the upper die of stage 2
        p4.Name.Set("slave");
        p4.PressModel = 102;
        p4.nRow = 1;
        p4.PressTable[1] = 12;
        p4.StrokeDistance = 7.5;
        p4.Stroke_Nodes[0] = 2, p4.Stroke_Nodes[1] = 1;  // upper-die model 2, node 1
        p4.Stroke_Nodes[2] = -2, p4.Stroke_Nodes[3] = 8; // lower-die model 2, node 8

        PRJ_Resize_Friction(PRJ.Friction, 2);
        Friction& f1 = PRJ.Friction(1);
        f1.Name.Set("mu");
        f1.FromLibrary = 1;
        f1.FrictionModel = 1;
        f1.TouchLimit = -0.25; // typed: kept by the pre-save update
        f1.Coulomb = 0.125;
        Friction& f2 = PRJ.Friction(2);
        f2.Name.Set("m");
        f2.FrictionModel = 2;
        f2.TouchLimit = 0.0; // automatic: the pre-save update sets it
        f2.ShearFactor = c.Shear;

        PRJ_Resize_HeatDIES(PRJ.HeatDIES, 2);
        PRJ.HeatDIES(1).Name.Set("hot die");
        PRJ.HeatDIES(1).FromLibrary = 1;
        PRJ.HeatDIES(1).InitialTemp = 250, PRJ.HeatDIES(1).ContactCoefficient = 0.02;
        PRJ.HeatDIES(2).InitialTemp = 150, PRJ.HeatDIES(2).ContactCoefficient = 0.0125;

        PRJ_Resize_TypeDIES(PRJ.TypeDIES, 2);
        TypeDIES& t1 = PRJ.TypeDIES(1); // spring: die type 16
        t1.Name.Set("spring");
        t1.FromLibrary = 1;
        t1.TypeDIESModel = 1;
        for (int k = 0; k < 5; ++k) t1.SpringData[k] = k + 0.5;
        TypeDIES& t2 = PRJ.TypeDIES(2); // binder with a force table: die type 17
        t2.Name.Set("binder");
        t2.TypeDIESModel = 7;
        for (int k = 0; k < 10; ++k) t2.ContactData[k] = 2 * k + 1;
        t2.ContactData[0] = -3, t2.ContactData[1] = -40; // typed: kept by the pre-save update
        t2.nRow = 2;
        t2.ForceTable[0][0] = 0, t2.ForceTable[0][1] = 100;
        t2.ForceTable[1][0] = 5, t2.ForceTable[1][1] = 250;

        // Workpiece heat of stage 1; stage 2 has none.
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
        HeatWPCS& hw = PRJ.HeatWPCS(1);
        hw.Name.Set("air cooling");
        hw.FromLibrary = 1;
        hw.Ambient[0] = 20, hw.Radiation[0] = 0.75, hw.Convection[0] = 0.0125;
        hw.Ambient[1] = 25, hw.Radiation[1] = 0.5, hw.Convection[1] = 0.025;
        for (int k = 0; k < 4; ++k) {
            hw.PhaseOn[k] = k + 1;
            hw.PhaseDivision[k] = 10 * (k + 1);
            hw.PhaseTime[k] = 1.5 * (k + 1);
        }

        // Forming conditions: stroke points as (signed model ordinal, model node), the lowest node
        // of the punch and the top corner of the die.
        PRJ_Resize_Forming(PRJ.Zaveduv, c.Stages);
        PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, c.Stages);
        for (int s = 1; s <= c.Stages; ++s) {
            Zaveduv& z = PRJ.Zaveduv(s);
            z.Number_Of_Elements = s == 1 ? 30000 : -20000;
            z.Stroke_Control = 2;
            z.Stroke_Value = 4.5 + s;
            z.Stroke_Limit = 2.0;
            z.Stroke_Nodes[0] = s, z.Stroke_Nodes[1] = 1;
            z.Stroke_Nodes[2] = -s, z.Stroke_Nodes[3] = 8;
            if (s == 2) {
                z.Transfer_Type = 2; // repositioned by two points
                for (int k : {1, 2, 3, 8, 9, 10}) z.Transfer_Value[k] = 0.5 * k;
            }
            z.Output_Division_Type = -1;
            z.Output_Division_Count = 2;
            z.Output_Division_Values[0] = 0.25, z.Output_Division_Values[1] = 0.75;
            z.Reset_Temperature = 1;
            z.Reset_Temperature_Value = c.Zaveduv == 2 ? 1150.0 : 20.0;
            z.Friction_Compensation = 1;
            for (int k = 0; k < 5; ++k) z.Friction_Compensation_Coef[k] = 0.125 * (k + 1);
            z.Volume_Compensation_Factor = 1.05;
            z.Volume_Compensation_Extra[0] = 0, z.Volume_Compensation_Extra[2] = 0;
            z.Spring_Back_Steps = 7, z.Spring_Back_Output_Multiple = 3;
            z.Crack_Mode = 5, z.Crack_Bonding = s == 2 ? 1 : 0;
            z.Crack_Critical_Stress = 800.0;
            z.Min_Strain_Rate = 0.0005;
            z.Solution_Step_Count = -120;
            z.Trapping_Analysis = 1;
            z.Trapping_Min_Volume = 0.5;
            z.Forming_Tail[9] = 10 + s;
            Local_Remesh& l = PRJ.Local_Remesh(s);
            l.Local_Remesh_Type = 1;
            l.Local_Boundary_Node[0] = 3, l.Local_Boundary_Node[1] = 4;
            l.Local_Densify_Point[2] = 1.5;
            l.Local_Region_Radius = 2.5;
        }

        // The tree as the 3-D tree builder lays it out.
        const std::int32_t root = Start_Tree();
        Add(root, PRJ_ITEM_PROCESS, 1);
        for (int s = 1; s <= c.Stages; ++s) {
            const std::int32_t st = Add(root, PRJ_ITEM_STAGE, s);
            const std::int32_t wp = Add(st, PRJ_ITEM_WORKPIECE, 0);
            Add(wp, PRJ_ITEM_WPCS_MODEL, 1);
            Add(wp, c.Zaveduv == 2 ? PRJ_ITEM_MATERIAL_2 : PRJ_ITEM_MATERIAL, s == 1 ? 1 : 3);
            if (s == 1) Add(wp, PRJ_ITEM_HEATWPCS, 1);
            const std::int32_t up = Add(st, PRJ_ITEM_UPPER_DIE, 0);
            Add(up, PRJ_ITEM_UDIE_MODEL, s);
            if (s == 1) {
                Add(up, PRJ_ITEM_DIE_MATERIAL, 2);
                Add(up, PRJ_ITEM_PRESS, 1);
                Add(up, PRJ_ITEM_FRICTION, 1);
                Add(up, PRJ_ITEM_TYPEDIES, 1);
                Add(up, PRJ_ITEM_HEATDIES, 1);
            } else {
                Add(up, PRJ_ITEM_PRESS + 2, 3); // no friction: the default one
            }
            const std::int32_t lo = Add(st, PRJ_ITEM_LOWER_DIE, 0);
            Add(lo, PRJ_ITEM_LDIE_MODEL, s);
            if (s == 1) {
                Add(lo, PRJ_ITEM_PRESS + 1, 2);
                Add(lo, PRJ_ITEM_FRICTION + 1, 2);
                Add(lo, PRJ_ITEM_TYPEDIES + 6, 2);
                Add(lo, PRJ_ITEM_HEATDIES, 2);
            } else {
                Add(lo, PRJ_ITEM_PRESS_LAST, 4);
                Add(lo, PRJ_ITEM_FRICTION, 1);
            }
            if (c.Symmetry) Add(st, PRJ_ITEM_SYMMETRY, 1);
            Add(st, PRJ_ITEM_FORMING, s);
        }
    }

    // The save command: the derived values, the assembly and the files; returns whether every
    // file was written. The save table names the members in the project folder.
    bool Save() {
        for (int s = 1; s <= 8; ++s) {
            File_Name_Entry& e = File_Names.Table[2][s];
            e.Name.Set(s == 1 ? std::string("case.q3dprj") : "case." + std::string(EXTENSION[s]));
            e.Folder.Set(folder);
            e.Flag = 1;
        }
        PRJ_Update_Before_Save();
        Q3DSCF_From_Tree();
        Q3DSIF_From_Tree();
        bool ok = Open_QUELM3D_Q3DPRJ(Path(2), "W");
        ok = Open_QUELM3D_Q3DSCF(Path(4), "W") && ok;
        ok = Open_QUELM3D_Q3DSIF(Path(5), "W") && ok;
        ok = Open_QUELM3D_Q3DMCF("", "W") && ok;
        ok = Open_QUELM3D_Q3DSLF(Path(8), "W") && ok;
        return ok;
    }

    // Keeps what the project and the simulation model hold after a save, then empties the model
    // as the save does; the condition part is kept for the reopen.
    Saved Keep_And_Reset() {
        Saved saved;
        saved.Project = PRJ;
        saved.Conditions = PM3D.SCF;
        saved.Information = PM3D.SIF;
        for (int k = 1; k <= PM3D.SIF.Die_Data.Count(); ++k)
            saved.Default_Touch.push_back(Q3DSIF_Touch_Size(PM3D.SIF.Die_Data(k).Stage));
        Q3DSIF_Reset();
        return saved;
    }

    // The open command up to the rebuild of the project: reads the project file, the forming
    // condition file and the simulation information file; false when one of them was refused.
    bool Open() {
        Reset_Session();
        // The closed project was of the other kind: its information must not steer the readers.
        PRJ.Info.Problem = PRJ.Info.Problem > 1 ? 1 : 2;
        // The working information of the closed project must not reach the opened one.
        PRJ_Scratch.Info.Problem = 9;
        PRJ_Scratch.Info.Zaveduv = 9;
        PRJ_Scratch.Info.Simulation = 9;
        PRJ_Scratch.Info.Unit = 9;
        PRJ_Scratch.Info.Title.Set("stale");
        for (int t : {1, 2, 3})
            for (int s : {0, 1}) {
                File_Name_Entry& e = File_Names.Table[t][s];
                e.Name.Set("case.q3dprj");
                e.Folder.Set(folder);
                e.Flag = 1;
            }
        File_Names.File_Kind = 1;
        if (!Open_QUELM3D_Q3DPRJ(Path(2), "R")) return false;
        const File_Name_Entry& scf = File_Names.Table[1][4];
        if (!Open_QUELM3D_Q3DSCF(std::string(scf.Folder.View()) + std::string(scf.Name.View()), "R"))
            return false;
        const File_Name_Entry& sif = File_Names.Table[1][5];
        if (!Open_QUELM3D_Q3DSIF(std::string(sif.Folder.View()) + std::string(sif.Name.View()), "R"))
            return false;
        PRJ_After_Open_3D();
        PRJ_Load_Model_3D();
        return true;
    }

    std::string folder;
    Scoped_Settings_Env env;
    Scoped_Hook_Recorder rec;
};

// ---------------------------------------------------------------------------------------------
// Comparisons

std::vector<double> Values(const Array_R8& a, int n) {
    std::vector<double> v;
    for (int i = 0; i < n && i < a.Count(); ++i) v.push_back(a(a.Lower() + i));
    return v;
}

// The triangles of a body as a sorted list, each turned to start at its smallest corner: the same
// oriented triangles in any order and from any first corner give the same list.
std::vector<std::array<int, 3>> Oriented_Triangles(const Model& m) {
    std::vector<std::array<int, 3>> t;
    for (int f = 1; f <= m.T3.nFace; ++f) {
        std::array<int, 3> c = {m.T3.Face(3 * f - 2), m.T3.Face(3 * f - 1), m.T3.Face(3 * f)};
        while (c[0] > c[1] || c[0] > c[2]) c = {c[1], c[2], c[0]};
        t.push_back(c);
    }
    std::sort(t.begin(), t.end());
    return t;
}

// Nodes, faces, name, kind and colour of a rebuilt die or workpiece surface. The rebuild may list
// the triangles in another order and start them at another corner; their orientation stays.
void Expect_Body(const Model& saved, const Model& got, int colour, const std::string& at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(got.Kind, MODEL_KIND_SURFACE);
    EXPECT_EQ(got.Dim, 3);
    EXPECT_EQ(got.Name.View(), saved.Name.View());
    EXPECT_EQ(got.Name_Flag, saved.Name.View().empty() ? 0 : 1);
    ASSERT_EQ(got.V3.nXYZ, saved.V3.nXYZ);
    EXPECT_EQ(Values(got.V3.XYZ, 3 * got.V3.nXYZ), Values(saved.V3.XYZ, 3 * saved.V3.nXYZ));
    ASSERT_EQ(got.T3.nFace, saved.T3.nFace);
    EXPECT_EQ(Oriented_Triangles(got), Oriented_Triangles(saved));
    for (int f = 1; f <= got.T3.nFace; ++f) {
        EXPECT_EQ(got.T3.Type(f), 1);
        double n[3];
        const int* c = got.T3.Face.At(3 * f - 2);
        Tri_Unit_Normal(got.V3.XYZ.At(3 * c[0] - 2), got.V3.XYZ.At(3 * c[1] - 2), got.V3.XYZ.At(3 * c[2] - 2),
                        n);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got.T3.Norm(3 * f - 2 + k), n[k], 1e-12);
    }
    EXPECT_EQ(got.E2.nEdge, saved.E2.nEdge);
    EXPECT_NEAR(got.Volume, saved.Volume, 1e-9 * std::fabs(saved.Volume));
    for (int c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(got.Range[c], saved.Range[c]);
    std::uint8_t rgba[4];
    Import_Color_Bytes(colour, rgba);
    EXPECT_EQ(std::vector<int>(got.Color, got.Color + 4), std::vector<int>(rgba, rgba + 4));
}

void Project_Round_Trip_3d_Expect_Press(const Press& saved, const Press& got, std::int32_t unit) {
    EXPECT_EQ(got.Name.View(), saved.Name.View());
    EXPECT_EQ(got.FromLibrary, saved.Name.View().empty() ? 0 : 1);
    EXPECT_EQ(got.PressModel, saved.PressModel);
    EXPECT_EQ(got.Unit, unit);
    if (saved.PressModel == 3) {
        EXPECT_EQ(got.nRow, 1);
        for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(got.PressTable[k], saved.PressTable[k]) << k;
        EXPECT_EQ(got.Hammer_I1, saved.Hammer_I1);
        EXPECT_EQ(got.Hammer_I2, saved.Hammer_I2);
        return;
    }
    EXPECT_EQ(got.nRow, std::max(saved.nRow, 1));
    for (int k = 0; k < 5 * got.nRow; ++k) EXPECT_DOUBLE_EQ(got.PressTable[k], saved.PressTable[k]) << k;
}

void Project_Round_Trip_3d_Expect_Friction(const Friction& saved, const Friction& got, std::int32_t unit) {
    EXPECT_EQ(got.Name.View(), saved.Name.View());
    EXPECT_EQ(got.FromLibrary, saved.Name.View().empty() ? 0 : 1);
    EXPECT_EQ(got.FrictionModel, saved.FrictionModel);
    EXPECT_EQ(got.Unit, unit);
    EXPECT_NEAR(got.TouchLimit, saved.TouchLimit, FILE_PRECISION * std::fabs(saved.TouchLimit));
    EXPECT_DOUBLE_EQ(got.Coulomb, saved.Coulomb);
    EXPECT_DOUBLE_EQ(got.ShearFactor, saved.ShearFactor);
}

// The forming-condition side after the open: the process record, the forming conditions with their
// local remeshing, the workpiece material of every stage and workpiece slot, the workpiece heat
// conditions and the solver's reference temperature and contact scale.
void Expect_Conditions(const Project_Round_Trip_3d_Case& c, const PRJ_Module& saved) {
    const Process& p = PRJ.Process;
    const Process& sp = saved.Process;
    // The friction check of the save, kept in the project.
    const std::int32_t friction_switch = c.Shear > 0.4 ? 102 : 1;
    EXPECT_EQ(sp.Control.Friction_Switch, friction_switch);
    Process_Control control = sp.Control;
    control.Processors = p.Control.Processors; // not in the file
    control.Core_Limit = p.Control.Core_Limit;
    control.Solver = c.Symmetry ? -3 : -5; // chosen by the assembly
    EXPECT_TRUE(p.Control == control);
    EXPECT_EQ(p.Control.Class_Code, 4);
    EXPECT_EQ(p.Control.Unit, c.Unit);
    EXPECT_EQ(p.Control.Friction_Switch, friction_switch);
    EXPECT_EQ(p.Control.Control_Int_17, 17);
    EXPECT_EQ(p.Velocity_Pressure_Error, sp.Velocity_Pressure_Error);
    EXPECT_EQ(p.FE_Error, sp.FE_Error);
    EXPECT_EQ(p.Last_Step, 250);
    EXPECT_EQ(p.Remeshing_Type, 2);
    EXPECT_EQ(p.Angle_Max, 30.5);
    EXPECT_EQ(p.After_Remeshing, 50);
    EXPECT_EQ(p.Node_Separation_Step, 3);
    EXPECT_EQ(p.Contact_R1, 0.125);
    EXPECT_EQ(std::vector<int>(p.Expert_I, p.Expert_I + PROCESS_EXPERT_I_SIZE),
              std::vector<int>(sp.Expert_I, sp.Expert_I + PROCESS_EXPERT_I_SIZE));
    EXPECT_EQ(p.Damage_Constant[5], 2.5);
    EXPECT_EQ(std::vector<double>(p.Expert_R, p.Expert_R + PROCESS_EXPERT_R_SIZE),
              std::vector<double>(sp.Expert_R, sp.Expert_R + PROCESS_EXPERT_R_SIZE));
    EXPECT_EQ(p.Solver_Real[2], 1.5);

    // Forming conditions and local remeshing, one per stage.
    ASSERT_EQ(PRJ.Zaveduv.Count(), c.Stages);
    ASSERT_EQ(PRJ.Local_Remesh.Count(), c.Stages);
    for (int s = 1; s <= c.Stages; ++s) {
        SCOPED_TRACE("forming condition " + std::to_string(s));
        const Zaveduv& got = PRJ.Zaveduv(s);
        Zaveduv_Carried want = saved.Zaveduv(s);
        want.Stroke_Nodes[0] = 2 * s - 1, want.Stroke_Nodes[1] = 1;
        want.Stroke_Nodes[2] = 2 * s, want.Stroke_Nodes[3] = 8;
        want.Stroke_Limit = 0.0;
        want.Element_Count_Fifth = want.Number_Of_Elements / 5;
        EXPECT_EQ(got.Stroke_Control, 2);
        EXPECT_EQ(got.Stroke_Value, 4.5 + s);
        EXPECT_EQ(std::vector<int>(got.Stroke_Nodes, got.Stroke_Nodes + 4),
                  std::vector<int>(want.Stroke_Nodes, want.Stroke_Nodes + 4));
        EXPECT_EQ(got.Transfer_Type, s == 2 ? 2 : 0);
        EXPECT_EQ(std::vector<double>(got.Transfer_Value, got.Transfer_Value + 14),
                  std::vector<double>(want.Transfer_Value, want.Transfer_Value + 14));
        EXPECT_EQ(got.Output_Division_Type, -1);
        EXPECT_EQ(got.Output_Division_Values[1], 0.75);
        EXPECT_EQ(got.Reset_Temperature_Value, want.Reset_Temperature_Value);
        EXPECT_EQ(got.Friction_Compensation, 1);
        EXPECT_EQ(got.Friction_Compensation_Coef[4], 0.625);
        EXPECT_EQ(got.Spring_Back_Steps, 7);
        EXPECT_EQ(std::vector<int>(got.Volume_Compensation_Extra, got.Volume_Compensation_Extra + 3),
                  (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(got.Spring_Back_Output_Multiple, 3);
        EXPECT_EQ(got.Crack_Mode, 5);
        EXPECT_EQ(got.Crack_Bonding, s == 2 ? 1 : 0);
        EXPECT_EQ(got.Number_Of_Elements, want.Number_Of_Elements);
        EXPECT_EQ(got.Element_Count_Fifth, want.Element_Count_Fifth);
        EXPECT_EQ(got.Solution_Step_Count, -120);
        EXPECT_EQ(got.Trapping_Analysis, 1);
        EXPECT_EQ(got.Forming_Tail[9], 10 + s);
        // Every carried field, the volume-compensation options included.
        EXPECT_TRUE(static_cast<const Zaveduv_Carried&>(got) == want);
        EXPECT_TRUE(PRJ.Local_Remesh(s) == saved.Local_Remesh(s));
    }

    // Workpiece materials: slot s holds the material of stage s's only workpiece.
    for (int s = 1; s <= c.Stages; ++s) {
        SCOPED_TRACE("workpiece material " + std::to_string(s));
        const Material& got = PRJ.Material(s);
        const Material& want = saved.Material(s == 1 ? 1 : 3);
        EXPECT_EQ(got.Name.View(), want.Name.View());
        EXPECT_EQ(got.FromLibrary, want.Name.View().empty() ? 0 : 1);
        EXPECT_EQ(got.PlasticityModel, want.PlasticityModel);
        EXPECT_EQ(got.Unit, c.Unit);
        EXPECT_EQ(std::vector<double>(got.FormConstants, got.FormConstants + 6),
                  std::vector<double>(want.FormConstants, want.FormConstants + 6));
        EXPECT_EQ(std::vector<double>(got.Limits, got.Limits + 6),
                  std::vector<double>(want.Limits, want.Limits + 6));
        EXPECT_EQ(std::vector<double>(got.FlowTable, got.FlowTable + 30),
                  std::vector<double>(want.FlowTable, want.FlowTable + 30));
        EXPECT_EQ(got.nRow, want.nRow);
        EXPECT_EQ(got.ME, want.ME);
        EXPECT_EQ(got.MT, want.MT);
        EXPECT_EQ(got.FormOption, want.FormOption);
        EXPECT_EQ(got.YoungsModulus, want.YoungsModulus);
        EXPECT_EQ(got.PoissonsRatio, want.PoissonsRatio);
        EXPECT_EQ(got.ThermalExpansion, want.ThermalExpansion);
        EXPECT_EQ(got.MassDensity, want.MassDensity);
        // Coupled analyses: the workpiece material's thermal tables.
        EXPECT_EQ(got.nConductivity, c.Problem > 1 ? 2 : 0);
        if (c.Problem > 1) {
            EXPECT_DOUBLE_EQ(got.Conductivity[1], 0.03);
        }
    }

    // Workpiece heat and the solver's heat settings: in coupled analyses only.
    if (c.Problem <= 1) {
        EXPECT_EQ(PRJ.HeatWPCS.Count(), 0);
        return;
    }
    // Stage 2 has no heat item, and the open takes no record for it.
    ASSERT_EQ(PRJ.HeatWPCS.Count(), 1);
    const HeatWPCS& h = PRJ.HeatWPCS(1);
    const HeatWPCS& sh = saved.HeatWPCS(1);
    EXPECT_EQ(h.Name.View(), "air cooling");
    EXPECT_EQ(h.FromLibrary, 1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(h.Ambient[k], sh.Ambient[k]) << k;
        EXPECT_EQ(h.Radiation[k], sh.Radiation[k]) << k;
        EXPECT_EQ(h.Convection[k], sh.Convection[k]) << k;
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(h.PhaseOn[k], sh.PhaseOn[k]) << k;
        EXPECT_EQ(h.PhaseDivision[k], sh.PhaseDivision[k]) << k;
        EXPECT_EQ(h.PhaseTime[k], sh.PhaseTime[k]) << k;
    }
    // Stage 1's initial temperature; 5 x the mean touch limit of the two frictions.
    EXPECT_EQ(PM3D.SCF.Heat_Real_2, c.Zaveduv == 2 ? 1150.0 : 20.0);
    const double scale =
        5.0 * (std::fabs(saved.Friction(1).TouchLimit) + std::fabs(saved.Friction(2).TouchLimit)) / 2;
    EXPECT_NEAR(PM3D.SCF.Heat_Real_6, scale, FILE_PRECISION * scale);
}

TEST_P(ProjectRoundTrip3D, SavedAndOpenedAgain) {
    const Project_Round_Trip_3d_Case& c = GetParam();
    Build(c);
    ASSERT_TRUE(Save());
    EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;
    for (int s : {2, 5, 8}) EXPECT_TRUE(fs::exists(Path(s))) << Path(s);
    EXPECT_TRUE(fs::exists(folder + "user_defined_density.txt"));
    const Saved saved = Keep_And_Reset();
    const int n_die = 2 * c.Stages;
    ASSERT_EQ(std::abs(saved.Information.nDie), n_die);

    ASSERT_TRUE(Open());
    EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;

    // Project information.
    const PRJ_Info& info = PRJ.Info;
    EXPECT_EQ(info.Title.View(), "Round trip");
    EXPECT_EQ(info.Type, 0);
    EXPECT_EQ(info.Problem, c.Problem);
    EXPECT_EQ(info.Simulation, c.Simulation);
    EXPECT_EQ(info.Zaveduv, c.Zaveduv);
    EXPECT_EQ(info.Unit, c.Unit);
    EXPECT_EQ(info.Class, 2);
    EXPECT_EQ(info.Plastic, 1);
    EXPECT_EQ(info.File_Name.View(), "case.q3dprj");
    EXPECT_EQ(info.File_Folder.View(), folder);
    EXPECT_EQ(PRJ_Scratch.Info.Problem, c.Problem);

    // Bodies.
    ASSERT_EQ(PRJ.nWPCS, 1);
    {
        const Model& w = PRJ_WPCS(1);
        Expect_Body(saved.Project.WPCS(1), w, 1, "workpiece");
        EXPECT_EQ(w.Layer_Exp, 3);
        EXPECT_EQ(w.Tag, 0); // the generator mode of generated shapes only
        EXPECT_EQ(w.Grid_Mode, 1);
        EXPECT_EQ(std::vector<int>(w.Grid_Count, w.Grid_Count + 3), (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(std::vector<int>(w.Flow_Count, w.Flow_Count + 3), (std::vector<int>{5, 6, 7}));
    }
    ASSERT_EQ(PRJ.nUDIE, c.Stages);
    ASSERT_EQ(PRJ.nLDIE, c.Stages);
    for (int s = 1; s <= c.Stages; ++s) {
        Expect_Body(saved.Project.UDIE(s), PRJ_UDIE(s), 1 + s, "upper die " + std::to_string(s));
        Expect_Body(saved.Project.LDIE(s), PRJ_LDIE(s), 1 + c.Stages + s, "lower die " + std::to_string(s));
        // The element-count settings the save derived.
        const Q3DSIF_Die& du = saved.Information.Die_Data(2 * s - 1);
        const Q3DSIF_Die& dl = saved.Information.Die_Data(2 * s);
        EXPECT_EQ(PRJ_UDIE(s).Grid_Aux[0], 0); // not in the file
        EXPECT_EQ(PRJ_UDIE(s).Grid_Aux[1], du.Model_Opt2);
        EXPECT_EQ(PRJ_LDIE(s).Grid_Aux[0], 0);
        EXPECT_EQ(PRJ_LDIE(s).Grid_Aux[1], dl.Model_Opt2);
        EXPECT_GE(du.Model_Opt2, 1000);
    }
    ASSERT_EQ(PRJ.nSYMM, c.Symmetry ? 1 : 0);
    if (c.Symmetry) {
        // The plane x = 0 with its normal, the rectangle over the workpiece's box (y, z in 0 .. 10).
        const Model& p = PRJ_SYMM(1);
        ASSERT_EQ(p.V3.nXYZ, 4);
        ASSERT_EQ(p.T3.nFace, 2);
        double lo[3] = {HUGE_R8, HUGE_R8, HUGE_R8}, hi[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8};
        for (int i = 1; i <= 4; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p.V3.XYZ(3 * i - 2 + k));
                hi[k] = std::max(hi[k], p.V3.XYZ(3 * i - 2 + k));
            }
        EXPECT_NEAR(lo[0], 0.0, 1e-12);
        EXPECT_NEAR(hi[0], 0.0, 1e-12);
        EXPECT_NEAR(lo[1], 0.0, 1e-9);
        EXPECT_NEAR(hi[1], TETRA_LEG, 1e-9);
        EXPECT_NEAR(lo[2], 0.0, 1e-9);
        EXPECT_NEAR(hi[2], TETRA_LEG, 1e-9);
        for (int f = 1; f <= 2; ++f) EXPECT_NEAR(p.T3.Norm(3 * f - 2), -1.0, 1e-12);
        const std::uint8_t yellow[3] = {255, 255, 0};
        EXPECT_EQ(std::vector<int>(p.Color, p.Color + 3), std::vector<int>(yellow, yellow + 3));
    }

    // Condition records of the dies: die k is stage (k + 1) / 2, upper when k is odd.
    const Typed_Array<Press>& sp = saved.Project.Press;
    const Typed_Array<Friction>& sf = saved.Project.Friction;
    // The upper die of stage 2 has no friction item.
    const int n_friction = c.Stages == 2 ? n_die - 1 : n_die;
    ASSERT_EQ(PRJ.Press.Count(), n_die);
    ASSERT_EQ(PRJ.Friction.Count(), n_friction);
    EXPECT_EQ(PRJ.nPress, n_die);
    EXPECT_EQ(PRJ.nFriction, n_friction);
    Project_Round_Trip_3d_Expect_Press(sp(1), PRJ.Press(1), c.Unit);
    Project_Round_Trip_3d_Expect_Press(sp(2), PRJ.Press(2), c.Unit);
    Project_Round_Trip_3d_Expect_Friction(sf(1), PRJ.Friction(1), c.Unit);
    Project_Round_Trip_3d_Expect_Friction(sf(2), PRJ.Friction(2), c.Unit);
    EXPECT_DOUBLE_EQ(sf(1).TouchLimit, -0.25);
    EXPECT_GT(sf(2).TouchLimit, 0.0); // set by the pre-save update and carried
    if (c.Stages == 2) {
        Project_Round_Trip_3d_Expect_Press(sp(3), PRJ.Press(3), c.Unit);
        Project_Round_Trip_3d_Expect_Press(sp(4), PRJ.Press(4), c.Unit);
        const Press& slave = PRJ.Press(4);
        EXPECT_DOUBLE_EQ(slave.StrokeDistance, 7.5);
        // Die 4 (itself) with its node 8, die 3 with its node 1; the lower node lies below.
        EXPECT_EQ(std::vector<int>(slave.Stroke_Nodes, slave.Stroke_Nodes + 4),
                  (std::vector<int>{4, 8, 3, 1}));
        EXPECT_DOUBLE_EQ(slave.StrokeDirection, 1.0);
        // The upper die of stage 2 has no friction item: the file holds the default friction, and the
        // open takes no record for it, so the next friction is die 4's.
        const Q3DSIF_Die& def = saved.Information.Die_Data(3);
        EXPECT_EQ(def.Friction_Name.View(), "");
        EXPECT_EQ(def.Friction_Set, 1);
        EXPECT_DOUBLE_EQ(def.Friction[0], saved.Default_Touch[2]);
        EXPECT_GT(def.Friction[0], 0.0);
        EXPECT_DOUBLE_EQ(def.Friction[1], 0.0);
        Project_Round_Trip_3d_Expect_Friction(sf(1), PRJ.Friction(3), c.Unit);
    }

    ASSERT_EQ(PRJ.TypeDIES.Count(), 2);
    {
        const TypeDIES& t1 = PRJ.TypeDIES(1);
        const TypeDIES& s1 = saved.Project.TypeDIES(1);
        EXPECT_EQ(t1.Name.View(), "spring");
        EXPECT_EQ(t1.FromLibrary, 1);
        EXPECT_EQ(t1.TypeDIESModel, 1);
        EXPECT_EQ(t1.Unit, c.Unit);
        for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(t1.SpringData[k], s1.SpringData[k]) << k;
        const TypeDIES& t2 = PRJ.TypeDIES(2);
        const TypeDIES& s2 = saved.Project.TypeDIES(2);
        EXPECT_EQ(t2.Name.View(), "binder");
        EXPECT_EQ(t2.TypeDIESModel, 7);
        for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(t2.ContactData[k], s2.ContactData[k]) << k;
        EXPECT_DOUBLE_EQ(t2.ContactData[0], -3.0);
        EXPECT_DOUBLE_EQ(t2.ContactData[1], -40.0);
        ASSERT_EQ(t2.nRow, 2);
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k) EXPECT_DOUBLE_EQ(t2.ForceTable[r][k], s2.ForceTable[r][k]);
    }

    if (c.Problem > 1) {
        // The dies of stage 1 hold a die heat, those of stage 2 none.
        ASSERT_EQ(PRJ.HeatDIES.Count(), 2);
        for (int k = 1; k <= 2; ++k) {
            const HeatDIES& h = PRJ.HeatDIES(k);
            const HeatDIES& s = saved.Project.HeatDIES(k);
            EXPECT_EQ(h.Name.View(), s.Name.View());
            EXPECT_EQ(h.FromLibrary, s.Name.View().empty() ? 0 : 1);
            EXPECT_DOUBLE_EQ(h.InitialTemp, s.InitialTemp);
            EXPECT_DOUBLE_EQ(h.ContactCoefficient, s.ContactCoefficient);
            EXPECT_EQ(h.Unit, c.Unit);
        }
        // Die materials: one per die that holds one, behind the workpiece materials; only the upper
        // die of stage 1 has one, SKD61.
        ASSERT_EQ(PRJ.Material.Count(), c.Stages + 1);
        const Material& m = PRJ.Material(c.Stages + 1);
        const Material& s = saved.Project.Material(2);
        EXPECT_EQ(m.Name.View(), "SKD61");
        EXPECT_EQ(m.FromLibrary, 1);
        EXPECT_DOUBLE_EQ(m.YoungsModulus, s.YoungsModulus);
        EXPECT_DOUBLE_EQ(m.PoissonsRatio, s.PoissonsRatio);
        EXPECT_DOUBLE_EQ(m.ThermalExpansion, s.ThermalExpansion);
        ASSERT_EQ(m.nConductivity, 2);
        ASSERT_EQ(m.nCapacity, 1);
        for (int r = 0; r < 2; ++r) {
            EXPECT_DOUBLE_EQ(m.ConductivityTemp[r], s.ConductivityTemp[r]);
            EXPECT_DOUBLE_EQ(m.Conductivity[r], s.Conductivity[r]);
        }
        EXPECT_DOUBLE_EQ(m.Capacity[0], 3.5);
    } else {
        EXPECT_EQ(PRJ.HeatDIES.Count(), 0);
        EXPECT_EQ(PRJ.Material.Count(), c.Stages);
    }

    Expect_Conditions(c, saved.Project);

    // Stroke points: running die numbers with the die-model nodes that were picked.
    const SCF& r = PM3D.SCF;
    for (int s = 1; s <= c.Stages; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        EXPECT_EQ(r.Stroke_P1_Body(s), 2 * s - 1);
        EXPECT_EQ(r.Stroke_P1_Node(s), 1);
        EXPECT_EQ(r.Stroke_P2_Body(s), 2 * s);
        EXPECT_EQ(r.Stroke_P2_Node(s), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectRoundTrip3D,
    ::testing::Values(Project_Round_Trip_3d_Case{"FlowOneStage", 1, 4, 1, 2, 1, false},
                      Project_Round_Trip_3d_Case{"CoupledTwoStagesFlashSymmetry", 2, 3, 2, 1, 2, true},
                      Project_Round_Trip_3d_Case{"CoupledDiesTwoStages", 3, 4, 1, 2, 2, false, 0.5}),
    [](const ::testing::TestParamInfo<Project_Round_Trip_3d_Case>& i) { return std::string(i.param.Label); });

// ---------------------------------------------------------------------------------------------
// The program's own open and save

// The project file hands its problem kind to the condition-file reader: a coupled project keeps its
// workpiece heat through open, save and open again, whether the program has just started or has
// closed a project of the other kind before, and a flow project opens after a coupled one was closed.
// Both opening roads are taken: the open command's and the opening of a downloaded case.
class ProjectOpenRoad3D : public ProjectRoundTrip3D {
protected:
    bool Save_As(const std::string& name) {
        File_Names.File_Kind = 1;
        File_Name_Entry& chosen = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_CHOSEN_ENTRY];
        chosen.Name.Set(name);
        chosen.Folder.Set(folder);
        Project_Family_Names(false);
        return Project_Save_Files(false);
    }
    bool Open_Road(const std::string& name, bool download) {
        const std::string path = folder + name;
        if (download) {
            VEQ_Module.Download_Path.Set(folder);
            VEQ_Module.Open_Path.Set(path);
            return Open_Case_Files();
        }
        Open_Set_Analysis_Kind(3);
        if (!Open_Project_Files(path, 3)) return false;
        Open_Build_Project(3);
        return true;
    }
    static void Close() {
        Init_Modules(1);
        Q3DSIF_Reset();
    }
    void TearDown() override {
        VEQ_Module.Open_Path.Set("");
        VEQ_Module.Download_Path.Set("");
        ProjectRoundTrip3D::TearDown();
    }
};

TEST_F(ProjectOpenRoad3D, ProblemKindFollowsTheProjectFile) {
    Build(Project_Round_Trip_3d_Case{"", 2, 4, 1, 2, 1, false});
    ASSERT_TRUE(Save_As("coupled.q3dprj"));
    const HeatWPCS heat = PRJ.HeatWPCS(1);
    Close();
    Build(Project_Round_Trip_3d_Case{"", 1, 4, 1, 2, 1, false});
    ASSERT_TRUE(Save_As("flow.q3dprj"));
    ASSERT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;
    const auto expect_coupled = [&heat] {
        EXPECT_EQ(PRJ.Info.Problem, 2);
        ASSERT_EQ(PRJ.HeatWPCS.Count(), 1);
        const HeatWPCS& h = PRJ.HeatWPCS(1);
        EXPECT_EQ(h.Name.View(), heat.Name.View());
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(h.Ambient[k], heat.Ambient[k]) << k;
            EXPECT_EQ(h.Convection[k], heat.Convection[k]) << k;
        }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(h.PhaseTime[k], heat.PhaseTime[k]) << k;
    };

    for (bool download : {false, true}) {
        SCOPED_TRACE(download ? "downloaded case" : "open command");
        // A program just started: its information holds the start-up kind (flow).
        Init_Modules(0);
        Q3DSIF_Reset();
        PRJ_Init_Info(PRJ_Scratch.Info);
        ASSERT_TRUE(Open_Road("coupled.q3dprj", download));
        expect_coupled();
        ASSERT_TRUE(Save_As("coupled.q3dprj"));

        // A flow project after the coupled one was closed, and the saved coupled one reopened after
        // the flow one.
        Close();
        ASSERT_TRUE(Open_Road("flow.q3dprj", download));
        EXPECT_EQ(PRJ.Info.Problem, 1);
        EXPECT_EQ(PRJ.HeatWPCS.Count(), 0);
        Close();
        ASSERT_TRUE(Open_Road("coupled.q3dprj", download));
        expect_coupled();
        Close();
        EXPECT_TRUE(rec.Boxes.empty()) << rec.Boxes.front().Text;
    }
}

// ---------------------------------------------------------------------------------------------
// Refusals

class ProjectRoundTrip3DRefusal : public ProjectRoundTrip3D {};

TEST_F(ProjectRoundTrip3DRefusal, AFailedSaveKeepsTheOldFiles) {
    const Project_Round_Trip_3d_Case c{"", 2, 4, 1, 2, 2, false};
    Build(c);
    ASSERT_TRUE(Save());
    Q3DSIF_Reset();
    const std::string prj = Project_Round_Trip_3d_Read_All(Path(2));
    const std::string scf = Project_Round_Trip_3d_Read_All(Path(4));
    const std::string sif = Project_Round_Trip_3d_Read_All(Path(5));
    const std::string slf = Project_Round_Trip_3d_Read_All(Path(8));
    ASSERT_FALSE(sif.empty());

    PRJ_WPCS(1).Name.Set("renamed");
    PRJ.Info.Problem = 1;
    PRJ.Zaveduv(1).Stroke_Value = 99.0;
    rec.Boxes.clear();
    PRJ_Update_Before_Save();
    Q3DSCF_From_Tree();
    Q3DSIF_From_Tree();
    {
        // Each write stops half way, as on a full disk.
        Failing_Replace fail(Replace_Step::Write);
        EXPECT_FALSE(Open_QUELM3D_Q3DPRJ(Path(2), "W"));
        EXPECT_FALSE(Open_QUELM3D_Q3DSCF(Path(4), "W"));
        EXPECT_FALSE(Open_QUELM3D_Q3DSIF(Path(5), "W"));
        EXPECT_FALSE(Open_QUELM3D_Q3DSLF(Path(8), "W"));
    }
    EXPECT_EQ(rec.Boxes.size(), 4u);

    EXPECT_EQ(Project_Round_Trip_3d_Read_All(Path(2)), prj);
    EXPECT_EQ(Project_Round_Trip_3d_Read_All(Path(4)), scf);
    EXPECT_EQ(Project_Round_Trip_3d_Read_All(Path(5)), sif);
    EXPECT_EQ(Project_Round_Trip_3d_Read_All(Path(8)), slf);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left.size(), 5u); // the four files and the mesh-control file, no temporary file
}

TEST_F(ProjectRoundTrip3DRefusal, TruncatedSimulationInformationFileIsRefused) {
    const Project_Round_Trip_3d_Case c{"", 2, 4, 1, 2, 2, false};
    Build(c);
    ASSERT_TRUE(Save());
    Keep_And_Reset();
    const std::string sif = Project_Round_Trip_3d_Read_All(Path(5));
    ASSERT_GT(sif.size(), 200u);
    {
        std::ofstream out(Path(5), std::ios::binary | std::ios::trunc);
        out << sif.substr(0, sif.size() / 2);
    }

    // A project is open while the file is refused: the open stops before the rebuild.
    Build(c);
    const PRJ_Module before = PRJ;
    rec.Boxes.clear();
    ASSERT_TRUE(Open_QUELM3D_Q3DPRJ(Path(2), "R"));
    ASSERT_TRUE(Open_QUELM3D_Q3DSCF(Path(4), "R"));
    EXPECT_FALSE(Open_QUELM3D_Q3DSIF(Path(5), "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_NE(rec.Boxes[0].Text.find("severe : Q3DSIF file is illegal"), std::string::npos)
        << rec.Boxes[0].Text;
    // The record is as it was before the read (empty), so nothing reaches the project.
    EXPECT_EQ(PM3D.SIF.nDie, 0);
    EXPECT_EQ(PM3D.SIF.nWorkpiece, 0);
    EXPECT_EQ(PM3D.SIF.Die_Data.Count(), 0);
    EXPECT_EQ(PM3D.SIF.Workpiece_Data.Count(), 0);
    EXPECT_EQ(PRJ.nWPCS, before.nWPCS);
    EXPECT_EQ(PRJ.nUDIE, before.nUDIE);
    EXPECT_EQ(PRJ.nPress, before.nPress);
    EXPECT_EQ(PRJ_WPCS(1).Name.View(), "billet");
    EXPECT_EQ(Values(PRJ_UDIE(2).V3.XYZ, 12), Values(before.UDIE(2).V3.XYZ, 12));

    // Whole again, the same file family opens.
    {
        std::ofstream out(Path(5), std::ios::binary | std::ios::trunc);
        out << sif;
    }
    rec.Boxes.clear();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(PRJ.nUDIE, 2);
    EXPECT_EQ(PRJ.Info.Problem, 2);
}

} // namespace
