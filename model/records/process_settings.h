// The simulation set-up of a project as the two simulation files carry it. A project is saved as a
// family of files; the simulation information file (workpieces, dies, symmetry planes) and the
// simulation condition file (process control and the per-stage condition tables) hold its whole
// simulation set-up. Their content is staged in PM2D for 2-D projects and PM3D for 3-D projects,
// each with an information part SIF and a condition part SCF.
//
// On save the model assembly fills SIF from the project tree, the conversion of the process data
// fills SCF from the project's Process record, its frictions and each stage's items, and the file
// routines write both files. On open the file routines read both files into the record, the project
// is rebuilt from it, and the record is reset. Between uses both records are empty.
//
// Growable lists are indexed from 1. A per-stage table of k values keeps stage i in elements
// k * (i - 1) + 1 to k * i; a per-slot table (stage and workpiece) keeps slot (i - 1) * w + j for
// workpiece j of stage i, w being Workpiece_Count. Fixed-size blocks are indexed from 0.
#pragma once

#include "base/typed_array.h"
#include "model/records/process_record.h"

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Information part, 2-D

// A workpiece of the first stage. Kind 1: four dimensions; kinds 2 and 3: one; kind 4: a point
// list with its settings; kind 5: a point list of x, y.
struct PM2D_Workpiece {
    Fixed_Text<80> Name;
    std::uint8_t Name_Set = 0; // 1 when a name was given
    std::int32_t Kind = 0;     // shape kind 1 .. 5
    double Dim[4] = {};
    double Dim0 = 0;
    std::int32_t Point_Aux = 0; // carried, not in the file
    std::int32_t nPoint = 0;
    std::int32_t Point_Param1 = 0;
    std::int32_t Point_Param2 = 0;
    Array_R8 Point_XYZ;  // 3 per point
    Array_I4 Point_Flag; // 4 per point
    double Area = 0;     // not in the file
    // Grid settings: horizontal and vertical flow lines, horizontal and vertical grid lines.
    std::int32_t Ctrl_I[4] = {};
    double Ctrl_R[6] = {0, 0, 20.0, 0, 0, 0}; // stored only when there are several workpieces
};

// The press, die-type, material and heat data of a die, the same in the 2-D and 3-D set-ups.
struct Die_Condition_Data {
    double Press_Extra[3] = {};
    double Press_A[3] = {};
    double Press_B[5] = {};
    std::int32_t Press_N1 = 0;
    std::int32_t Press_N2 = 0;
    double Press_C[6] = {};
    double Press_D_Value = 0;
    std::int32_t Press_D_Index = 0;
    std::int32_t Press_D_First = 0;
    std::int32_t Press_D_Int[3] = {};
    Fixed_Text<80> Type_Name;
    std::uint8_t Type_Name_Set = 0;
    double Type16[5] = {};
    double Type17[10] = {};
    std::int32_t Type17_N1 = 0;
    std::int32_t Type17_N2 = 0;
    std::int32_t Type16_N = 0;
    std::int32_t nType_Row = 0;
    Array_R8 Type_X; // distance (or time) column of the die-type table
    Array_R8 Type_Y; // force column
    Fixed_Text<80> Material_Name;
    std::uint8_t Material_Name_Set = 0;
    double Material[4] = {}; // first die-heat value, then three values of the die material
    std::int32_t nMat_Row1 = 0;
    Array_R8 Mat1_X;
    Array_R8 Mat1_Y;
    std::int32_t nMat_Row2 = 0;
    Array_R8 Mat2_X;
    Array_R8 Mat2_Y;
    Fixed_Text<80> Heat_Name;
    std::uint8_t Heat_Name_Set = 0;
    std::int32_t Heat_Int = 1;
    double Heat_Value = 0;
};

// A die of one stage: its outline, its model nodes and the friction, press, die-type, die-material
// and die-heat data that the solver needs.
struct PM2D_Die : Die_Condition_Data {
    std::int32_t Index = 0;    // the die's own number
    std::int32_t Stage_No = 0; // from 1
    std::int32_t Side = 0;     // 1 upper die, 2 lower die
    std::int32_t Die_Kind = 0; // die-type code; -1, 16 and 17 carry die-type data
    std::int32_t Friction_Set = 0;
    std::int32_t nOutline = 0;
    std::int32_t Die_Ctrl[6] = {};
    std::int32_t nOutline_ID = 0; // equals nOutline
    Array_I4 Outline_ID;          // point numbers 1 .. n; negated where the point meets the opposite die
    Array_R8 Outline_XYZ;         // 3 per point
    Fixed_Text<80> Name;
    std::uint8_t Name_Set = 0;
    std::int32_t nModel_Node = 0;
    std::int32_t Model_Option1 = 0; // mesh-size settings of the die model
    std::int32_t Model_Option2 = 0;
    double Model_Area = 0; // not in the file
    Array_R8 Model_XYZ;    // 3 per node
    Array_I4 Model_Flag;   // 4 per node
    Fixed_Text<80> Friction_Name;
    std::uint8_t Friction_Name_Set = 0;
    double Friction[5] = {}; // three values, then two limits
    Fixed_Text<80> Press_Name;
    std::uint8_t Press_Name_Set = 0;
    std::int32_t Press_Kind = 0; // 1, 2 tabular, -2 periodic, 3 hammer, 4 crank, 102 slave motion
    std::int32_t nPress_Row = 0;
    Array_R8 Press_Col[5]; // press table columns, nPress_Row each
};

struct PM2D_SIF {
    std::int32_t Problem = 0;        // project problem kind limited to 1 .. 2
    std::int32_t Workpiece_Kind = 0; // 10000 + 100 * workpieces for several workpieces
    std::int32_t Simulation = 0;     // project simulation kind limited to 1 .. 2
    std::int32_t nWorkpiece = 0;     // records in Workpiece_Data
    Typed_Array<PM2D_Workpiece> Workpiece_Data;
    std::int32_t nMat_Table1 = 0; // rows of the workpiece material's thermal conductivity table
    Array_R8 Mat_Table1_X;
    Array_R8 Mat_Table1_Y;
    std::int32_t nMat_Table2 = 0; // rows of its volumetric heat capacity table
    Array_R8 Mat_Table2_X;
    Array_R8 Mat_Table2_Y;
    std::int32_t nDie = 0; // its magnitude is the number of Die_Data records
    Typed_Array<PM2D_Die> Die_Data;
};

// ---------------------------------------------------------------------------------------------
// Information part, 3-D

struct Q3DSIF_Workpiece {
    Fixed_Text<80> Name;
    std::uint8_t Name_Set = 0;
    std::int32_t Kind = 0; // 1 .. 3 shapes from dimensions, 4 no geometry, 5 surface, 6 tetrahedra
    double Dim[4] = {};
    double Dim0 = 0;
    std::int32_t Mesh_Option = 0;
    double Mesh_Size[2] = {};
    double Frame[9] = {}; // origin, first and second direction of the shape's plane
    std::int32_t nNode = 0;
    std::int32_t nElem = 0;
    Array_R8 XYZ;      // 3 per node
    Array_I4 Conn;     // 3 (surface) or 4 (tetrahedra) per element
    double Volume = 0; // not in the file
    std::int32_t Ctrl[7] = {};
    double Ctrl_Real = 20.0; // carried, not in the file
};

// A rigid contact surface: the leading part of a die record, and the whole of a symmetry plane.
struct Q3DSIF_Surface {
    std::int32_t Index = 0; // running die number from 1
    std::int32_t Stage = 0;
    std::int32_t Side = 0; // 1 upper die, 2 lower die
    std::int32_t Die_Kind = 0;
    std::int32_t Friction_Set = 0;
    std::int32_t nNode = 0;
    std::int32_t nElem = 0;
    Array_R8 XYZ;  // contact surface, 3 per node
    Array_I4 Conn; // 4 per face: three nodes and 0, or four nodes
    double Ref[6] = {};
    Fixed_Text<80> Name;
    std::uint8_t Name_Set = 0;
    std::int32_t nModel_Node = 0;
    std::int32_t nModel_Elem = 0;
    std::int32_t Model_Opt1 = 0;
    std::int32_t Model_Opt2 = 0;
    double Volume = 0; // not in the file
    Array_R8 Model_XYZ;
    Array_I4 Model_Conn;
    double Model_Ref[6] = {};
    Fixed_Text<80> Friction_Name;
    std::uint8_t Friction_Name_Set = 0;
    double Friction[5] = {};
    Fixed_Text<80> Press_Name;
    std::uint8_t Press_Name_Set = 0;
    std::int32_t Press_Kind = 0;
    std::int32_t nPress_Row = 0;
    Array_R8 Press_Col[5];
};

// A symmetry plane: a rigid surface without die-type, material and heat data.
struct Q3DSIF_Symm : Q3DSIF_Surface {};

struct Q3DSIF_Die : Q3DSIF_Surface, Die_Condition_Data {};

struct PM3D_SIF {
    std::int32_t Problem = 0;        // project problem kind limited to 1 .. 2
    std::int32_t Workpiece_Kind = 0; // 10000 + 100 * workpieces for several workpieces
    std::int32_t Symmetry_Count = 0; // symmetry planes of the project
    std::int32_t Workpiece_Subkind = 0;
    std::int32_t nWorkpiece = 0; // records in Workpiece_Data
    Typed_Array<Q3DSIF_Workpiece> Workpiece_Data;
    std::int32_t nMat_Table1 = 0; // rows of the workpiece material's thermal conductivity table
    Array_R8 Mat_Table1_X;
    Array_R8 Mat_Table1_Y;
    std::int32_t nMat_Table2 = 0; // rows of its volumetric heat capacity table
    Array_R8 Mat_Table2_X;
    Array_R8 Mat_Table2_Y;
    // Dies; stored negated when the project is simulated with flash. Its magnitude is the number of
    // Die_Data records.
    std::int32_t nDie = 0;
    Typed_Array<Q3DSIF_Die> Die_Data;
    std::int32_t nSymm = 0;
    Typed_Array<Q3DSIF_Symm> Symmetry_Data;
};

// ---------------------------------------------------------------------------------------------
// Condition part, the same in 2-D and 3-D. A default-constructed part is empty: every number 0,
// every text empty, every table released; the reset routines give it its reset values.
//
// The 2-D simulation-control file (q2dscf) names the fields by their place in its lines. Its names,
// with the field that holds each (per-stage widths as noted at the fields):
//   header     Control_I1 Class_Code, Control_I2 Control_Int_3, Control_I3 Plastic, Control_I4
//              Control_Int_9, Control_I5 Control_Int_10, Control_I6 Stage_Control, Unit_System Unit,
//              Control_I7 Check_Folding, Control_I8 Friction_Switch, Control_I9 .. Control_I11
//              Control_Int_16 .. Control_Int_18, Separation_Step Node_Separation_Step,
//              Control_R1 .. Control_R3 Solver_Real[0..2], nBody Workpiece_Count; Damage_Model is
//              Expert_I[5]; the other header names are the field names.
//   stroke     Stage_Flag Forming_Subtype (the workpiece repositioning code, not the field
//              Stage_Flag below), Stroke_Code Stroke_Control_Type, Stroke_Value
//              Stroke_Control_Value, Stroke_Distance Stroke_Control_Value_2, P1_Body / P1_Node /
//              P2_Body / P2_Node Stroke_P1_Body / Stroke_P1_Node / Stroke_P2_Body / Stroke_P2_Node,
//              the fourteen transform reals (Rotation_Angle .. Transform_Extra_6) Subtype_Real_1 .. 14
//   output     Output_Type / Output_Count / Output_Option Storage_Mode / Storage_Count /
//              Storage_Number, Output_Table Storage_List
//   material   Mat_Name Material_Name, Mat_Flag Material_Unit, Mat_Model Material_Model, Mat_Option
//              Material_Flag, Mat_Coef Material_Constant, Mat_Table Material_Table, Mat_nTable
//              Material_Table_Count, Mat_I2 .. Mat_I5 Material_Int_2 .. 5, Mat_Prop1 .. 3
//              Material_Block_A .. C
//   initial    Init_Type(k) / Init_Value(k) / Init_nPoint(k) / Init_Table(k) Reset_Option_k /
//              Reset_Value_k / Reset_Table_Count_k / Reset_Table_k, Init_Formula
//              Reset_Coefficient_Flag, Init_C Reset_Coefficient, Density_Type Reset_Mode,
//              Density_Value Reset_Parameter
//   volume     V_I1 Stage_Option_1, V_R1 Stage_Option_Value, V_I2 Stage_Option_5, V_I3 Stage_Option_6
//   local      Local_Remesh_I1 Local_Remesh_Type, I2 Local_Mesh_Density, R1 .. R6
//              Local_Distortion_Angle, Local_Distortion, Local_Penetration, Local_Spare_Real,
//              Local_Boundary_Stretching, Local_Min_Thickness, I3 .. I6 Local_After_Remeshing,
//              Local_Point_Method, Local_Nodes_Added, Local_Nodes_Densified, Pair1
//              Local_Boundary_Node, Pair2 Local_Densify_Factor, Block Local_Densify_Point, I7 .. I9
//              Local_Die_Number, Local_Die_Corner, Local_Repeat_Count, R7 Local_Region_Radius, I10
//              Local_Boundary_Density
//   crack      Crack_Mode Stage_Code, Crack_Bonding Stage_Code_Int, Crack_Angles Stage_Code_Limit,
//              Crack_Values Stage_Code_Real, Crack_Reserved Stage_Int_Group, Forming_I1 .. I3
//              Stage_Int_1 .. 3, Strain_Rate_Min / Strain_Rate_Max / Forming_R1 .. R3 Stage_Real_1 ..
//              5, Forming_I4 Stage_Flag, Trapping Stage_Switch, Trapping_Values Stage_Switch_Real
//   lists      List1_Count Table_A_Count (entry q of stage i: integers at 10 * (i - 1) + q of
//              Table_A_Int_1 .. 3, reals from 100 * (i - 1) + 10 * (q - 1) + 1 of Table_A_Real),
//              List2_Count Table_B_Count (Table_B_Int and Table_B_Real alike)
//   tail       Forming_Tail_A / B / C Stage_Triple_A / Stage_Triple_B / Stage_Quad
//   thermal    Thermal_I1 Heat_Option, Thermal_I2 .. I5 Heat_Int_1 .. 4, Thermal_R1 Heat_Real_1,
//              Initial_Temperature Heat_Real_2, Thermal_R3 Heat_Real_3, Thermal_I6 Heat_Int_5,
//              Thermal_R4 Heat_Real_4, Thermal_I7 Heat_Int_6, Thermal_R5 Heat_Real_5,
//              Touch_Limit_Factor Heat_Real_6
//   heat       HeatW_Name Heat_Name, HeatW_Flag Heat_Unit, Ambient1 / Radiation1 / Convection1
//              Heat_Forming_1 .. 3, Step1 .. 4 Heat_Stage_Int_1 .. 4, Division1 .. 4
//              Heat_Stage_Int_5 .. 8, Time1 .. 4 Heat_Stage_Real_1 .. 4, Ambient2 / Radiation2 /
//              Convection2 Heat_Stage_Real_5 .. 7
//   trailing   nTail1 Heat_Table_A_Count, Tail1_I1 / I2 Heat_Table_A_Int_1 / 2, Tail1_R
//              Heat_Table_A_Real_1 .. 5; nTail2 Heat_Table_B_Count, Tail2_I1 / I2
//              Heat_Table_B_Int_1 / 2, Tail2_R Heat_Table_B_Real_1 / 2 (entry k at element k)

constexpr int SCF_FILE_REAL_SIZE = 10;

struct SCF {
    Fixed_Text<261> Title;
    std::int32_t Version = 0; // version of both simulation files, 60 when written

    // Process control, copied field by field from the project's Process record.
    std::int32_t Class_Code = 0;
    std::int32_t Control_Int_3 = 0;
    std::int32_t Solver = 0;
    std::int32_t Plastic = 0;
    std::int32_t Cores = 0;
    std::int32_t Control_Int_9 = 0;
    std::int32_t Control_Int_10 = 0;
    std::int32_t Stage_Control = 0;
    std::int32_t Incompressibility = 0;
    std::int32_t Unit = 0;
    std::int32_t Check_Folding = 0;
    std::int32_t Friction_Switch = 0;
    std::int32_t Control_Int_16 = 0;
    std::int32_t Control_Int_17 = 0;
    std::int32_t Control_Int_18 = 0;
    double Velocity_Pressure_Error = 0;
    double FE_Error = 0;
    std::int32_t First_Step = 0;
    std::int32_t Last_Step = 0;
    std::int32_t Remeshing_Type = 0;
    double Angle_Max = 0;
    double Distortion = 0;
    double Penetration = 0;
    double Expansion = 0;
    std::int32_t After_Remeshing = 0;
    std::int32_t Local_Remeshing = 0;
    std::int32_t Node_Separation_Step = 0;
    double Contact_R1 = 0;
    double Contact_R2 = 0;
    std::int32_t Expert_I[PROCESS_EXPERT_I_SIZE] = {};
    double Damage_Constant[PROCESS_DAMAGE_SIZE] = {};
    double SCF_File_Real[SCF_FILE_REAL_SIZE] = {}; // kept for the condition file; no process field
    double Expert_R[PROCESS_EXPERT_R_SIZE] = {};
    double Solver_Real[PROCESS_SOLVER_REAL_SIZE] = {};

    std::int32_t nStage = 0;

    // Stroke control and result output, per stage.
    Array_I4 Forming_Subtype;     // workpiece repositioning code
    Array_I4 Stroke_Control_Type; // stroke control method
    Array_R8 Stroke_Control_Value;
    Array_R8 Stroke_Control_Value_2;
    Array_I4 Stroke_P1_Body; // stroke-control points: dies, then nodes
    Array_I4 Stroke_P2_Body;
    Array_I4 Stroke_P1_Node;
    Array_I4 Stroke_P2_Node;
    Array_R8 Subtype_Real_1; // repositioning values
    Array_R8 Subtype_Real_2;
    Array_R8 Subtype_Real_3;
    Array_R8 Subtype_Real_4;
    Array_R8 Subtype_Real_5;
    Array_R8 Subtype_Real_6;
    Array_R8 Subtype_Real_7;
    Array_R8 Subtype_Real_8;
    Array_R8 Subtype_Real_9;
    Array_R8 Subtype_Real_10;
    Array_R8 Subtype_Real_11;
    Array_R8 Subtype_Real_12;
    Array_R8 Subtype_Real_13;
    Array_R8 Subtype_Real_14;
    Array_I4 Storage_Mode;   // 0 multiple, 1 / 2 weighted, -1 / -2 user table
    Array_I4 Storage_Count;  // multiple, number of outputs or table rows
    Array_I4 Storage_Number; // weight -10 .. 10
    Array_R8 Storage_List;   // 100 per stage

    // Workpiece materials, per slot.
    Array_Chr<80> Material_Name;
    Array_I1 Material_Unit; // the material's library flag: its name is shown
    Array_I4 Material_Model;
    Array_I4 Material_Flag;     // 1 in a porous slot
    Array_R8 Material_Constant; // 12 per slot: constants 1 - 6, validity limits 7 - 12
    Array_R8 Material_Table;    // 600 per slot
    Array_I4 Material_Table_Count;
    Array_I4 Material_Int_2;
    Array_I4 Material_Int_3;
    Array_I4 Material_Int_4;
    Array_I4 Material_Int_5;
    Array_R8 Material_Block_A; // 10 per slot
    Array_R8 Material_Block_B; // 10 per slot
    Array_R8 Material_Block_C; // 10 per slot
    std::int32_t Workpiece_Count = 0;

    // Initial state and friction compensation, per stage.
    Array_I4 Reset_Option_1; // strain, temperature, damage, grain size
    Array_I4 Reset_Option_2;
    Array_I4 Reset_Option_3;
    Array_I4 Reset_Option_4;
    Array_R8 Reset_Value_1;
    Array_R8 Reset_Value_2;
    Array_R8 Reset_Value_3;
    Array_R8 Reset_Value_4;
    Array_I4 Reset_Table_Count_1;
    Array_I4 Reset_Table_Count_2;
    Array_I4 Reset_Table_Count_3;
    Array_I4 Reset_Table_Count_4;
    Array_R8 Reset_Table_1; // 40 per stage: (position, value) pairs
    Array_R8 Reset_Table_2;
    Array_R8 Reset_Table_3;
    Array_R8 Reset_Table_4;
    Array_I4 Reset_Coefficient_Flag; // friction compensation switch
    Array_I4 Reset_Mode;             // relative-density reset switch
    Array_R8 Reset_Coefficient;      // 5 per stage: friction compensation C1 - C5
    Array_R8 Reset_Parameter;        // 5 per stage: density reset value, lower and upper limit

    // Volume compensation; the 2-D file uses Stage_Option_1, Stage_Option_Value, Stage_Option_5 and
    // Stage_Option_6.
    Array_I4 Stage_Option_1; // 0 none, 1 all, 2 X, 3 Y, 4 Z
    Array_I4 Stage_Option_2;
    Array_I4 Stage_Option_3;
    Array_I4 Stage_Option_4;
    Array_R8 Stage_Option_Value;

    // Spring-back, local remeshing, crack, elements, trapping and the file-only tables, per stage.
    Array_I4 Stage_Option_5; // spring-back steps
    Array_I4 Stage_Option_6; // spring-back output multiple
    Array_I4 Local_Remesh_Type;
    Array_I4 Local_Mesh_Density;
    Array_R8 Local_Distortion_Angle;
    Array_R8 Local_Distortion;
    Array_R8 Local_Penetration;
    Array_R8 Local_Spare_Real;
    Array_R8 Local_Boundary_Stretching;
    Array_R8 Local_Min_Thickness;
    Array_I4 Local_After_Remeshing;
    Array_I4 Local_Point_Method;
    Array_I4 Local_Nodes_Added;
    Array_I4 Local_Nodes_Densified;
    Array_I4 Local_Boundary_Node;  // 2 per stage
    Array_I4 Local_Densify_Factor; // 2 per stage
    Array_R8 Local_Densify_Point;  // 4 per stage
    Array_I4 Local_Die_Number;
    Array_I4 Local_Die_Corner;
    Array_I4 Local_Repeat_Count;
    Array_R8 Local_Region_Radius;
    Array_I4 Local_Boundary_Density;
    Array_I4 Stage_Code;       // from the crack option and flag
    Array_I4 Stage_Code_Int;   // 2 per stage: remaining part, bonding mode
    Array_R8 Stage_Code_Real;  // 7 per stage: critical damage, critical stress, W1 - W5
    Array_R8 Stage_Code_Limit; // 2 per stage: bonding angle, smoothing angle
    Array_I4 Stage_Int_Group;  // Stage_Int_1 / 5
    Array_I4 Stage_Int_1;      // workpiece elements; negative: user-defined
    Array_I4 Stage_Int_2;
    Array_I4 Stage_Int_3;
    Array_R8 Stage_Real_1; // rigid-zone strain rates and parameters
    Array_R8 Stage_Real_2;
    Array_R8 Stage_Real_3;
    Array_R8 Stage_Real_4;
    Array_R8 Stage_Real_5;
    Array_I4 Stage_Flag;        // solution steps; negative: user-defined
    Array_I4 Stage_Switch;      // trapping analysis
    Array_R8 Stage_Switch_Real; // 4 per stage: trapping values
    Array_I4 Table_A_Count;
    Array_I4 Table_A_Int_1; // 10 per stage
    Array_I4 Table_A_Int_2;
    Array_I4 Table_A_Int_3;
    Array_R8 Table_A_Real; // 100 per stage
    Array_I4 Table_B_Count;
    Array_I4 Table_B_Int;      // 10 per stage
    Array_I4 Table_B_Int_2;    // 10 per stage
    Array_R8 Table_B_Real;     // 100 per stage
    Array_R8 Stage_Table_Real; // 10 per stage
    Array_I4 Stage_Triple_A;   // 3 per stage
    Array_I4 Stage_Triple_B;   // 3 per stage
    Array_I4 Stage_Quad;       // 4 per stage

    // Heat settings of the solver.
    std::int32_t Heat_Option = 0;
    std::int32_t Heat_Int_1 = 0;
    std::int32_t Heat_Int_2 = 0;
    std::int32_t Heat_Int_3 = 0;
    std::int32_t Heat_Int_4 = 0;
    double Heat_Real_1 = 0;
    double Heat_Real_2 = 0; // reference temperature: mean of the initial temperatures on save
    double Heat_Real_3 = 0;
    std::int32_t Heat_Int_5 = 0;
    double Heat_Real_4 = 0;
    std::int32_t Heat_Int_6 = 0;
    double Heat_Real_5 = 0;
    double Heat_Real_6 = 0; // contact scale: 5 times the mean friction touch limit on save

    // Workpiece heat conditions, per stage, and the file-only heat tables.
    Array_Chr<80> Heat_Name;
    Array_I1 Heat_Unit;      // the heat condition's library flag
    Array_R8 Heat_Forming_1; // forming: ambient temperature, radiation, convection
    Array_R8 Heat_Forming_2;
    Array_R8 Heat_Forming_3;
    Array_I4 Heat_Stage_Int_1; // phase steps 1 - 4, then phase divisions 1 - 4
    Array_I4 Heat_Stage_Int_2;
    Array_I4 Heat_Stage_Int_3;
    Array_I4 Heat_Stage_Int_4;
    Array_I4 Heat_Stage_Int_5;
    Array_I4 Heat_Stage_Int_6;
    Array_I4 Heat_Stage_Int_7;
    Array_I4 Heat_Stage_Int_8;
    Array_R8 Heat_Stage_Real_1; // phase times 1 - 4, then dwelling ambient, radiation, convection
    Array_R8 Heat_Stage_Real_2;
    Array_R8 Heat_Stage_Real_3;
    Array_R8 Heat_Stage_Real_4;
    Array_R8 Heat_Stage_Real_5;
    Array_R8 Heat_Stage_Real_6;
    Array_R8 Heat_Stage_Real_7;
    std::int32_t Heat_Table_A_Count = 0;
    Array_I4 Heat_Table_A_Int_1;
    Array_I4 Heat_Table_A_Int_2;
    Array_R8 Heat_Table_A_Real_1;
    Array_R8 Heat_Table_A_Real_2;
    Array_R8 Heat_Table_A_Real_3;
    Array_R8 Heat_Table_A_Real_4;
    Array_R8 Heat_Table_A_Real_5;
    std::int32_t Heat_Table_B_Count = 0;
    Array_I4 Heat_Table_B_Int_1;
    Array_I4 Heat_Table_B_Int_2;
    Array_R8 Heat_Table_B_Real_1;
    Array_R8 Heat_Table_B_Real_2;
};

// ---------------------------------------------------------------------------------------------
// The two process-wide records.

struct PM2D_Record {
    PM2D_SIF SIF;
    ::SCF SCF;
};

struct PM3D_Record {
    PM3D_SIF SIF;
    ::SCF SCF;
};

extern PM2D_Record PM2D;
extern PM3D_Record PM3D;

// The model points of a 2-D die, the die's profile points (its point count bounded by the
// coordinates held): the project's stroke points and press die points are numbers of these points.
int PM2D_Die_Model_Points(const PM2D_Die& die);

// Empties the 2-D record: the information part as PM2D_Free_SIF, the condition part as
// PM2D_Free_SCF.
void PM2D_Free();

// Empties the 2-D information part: every number 0, every workpiece's and die's lists released,
// then the record arrays and the material-table columns.
void PM2D_Free_SIF();

// Resets the 2-D condition part to its 2-D reset values and releases every per-stage table.
void PM2D_Free_SCF();

// Empties the 3-D record: the information part as Q3DSIF_Free_Stages, the condition part as
// Q3DSCF_Reset.
void Q3DSIF_Reset();

// Empties the 3-D information part: every number 0, the workpiece, die and symmetry-plane records
// released with their lists, and the material-table columns released.
void Q3DSIF_Free_Stages();

// Resets the 3-D condition part to its 3-D reset values and releases every per-stage table.
void Q3DSCF_Reset();
