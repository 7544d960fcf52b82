// The project's condition arrays: one entry per condition item of the project tree. Six hold the
// library record kinds (materials, presses, frictions, workpiece heat, die heat, die types), copied in
// from the workspace or a library; Zaveduv holds the forming condition of each stage and Local_Remesh
// the local-remeshing settings of each forming condition (entry k of Local_Remesh belongs to entry k
// of Zaveduv). An entry's number is the Ordinal of its tree item.
//
// Every array is numbered from 1 and has its count in PRJ (nMaterial, nPress, nFriction, nHeatWPCS,
// nHeatDIES, nTypeDIES, nForming, nLocal_Remesh); the operations below take one of PRJ's arrays and
// keep its count equal to the extent, 0 while the array is released. Records move when an array
// grows, shrinks or loses a range: a kept record keeps every field.
//
// Callers add an entry by raising the count, resizing to it and filling the last entry; the tree's
// delete command removes an item's records with the delete of its kind.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/records/library_records.h"

#include <cstdint>

constexpr int ZAVEDUV_OUTPUT_DIVISIONS = 100; // user division table of the outputs
constexpr int ZAVEDUV_RESET_TABLE_SIZE = 40;  // a distribution table: 20 rows of position, value

// What the forming condition of one stage carries: the element copy, the save path and the
// condition-file writers take exactly these fields. A value-initialised record is all zero.
struct Zaveduv_Carried {
    // Stroke control.
    std::int32_t Transfer_Type = 0;  // workpiece repositioning before the stage
    std::int32_t Stroke_Control = 0; // stroke-control method
    double Stroke_Value = 0;
    double Stroke_Limit = 0;
    std::int32_t Stroke_Nodes[4] = {}; // stroke-control points picked on punch or die: die, node, die, node
    // Repositioning by table or by vector: element 1 the rotation angle, 2 to 4 rotation X, Y, Z,
    // 8 the translation distance, 9 to 11 translation X, Y, Z; the others are carried as they stand.
    double Transfer_Value[14] = {};

    // Output divisions: 0 a multiple of the step, 1 and 2 weighted, -1 and -2 the user table.
    std::int32_t Output_Division_Type = 0;
    std::int32_t Output_Division_Count = 0;  // multiple of the step, number of outputs or table rows
    std::int32_t Output_Division_Weight = 0; // -10 to 10
    double Output_Division_Values[ZAVEDUV_OUTPUT_DIVISIONS] = {};

    // Reset at the beginning of the stage (1 reset), the reset values and the distribution tables
    // (rows in use, at most 20 pairs of position and value), in the order strain, temperature,
    // damage, grain size.
    std::int32_t Reset_Strain = 0;
    std::int32_t Reset_Temperature = 0;
    std::int32_t Reset_Damage = 0;
    std::int32_t Reset_Grain_Size = 0;
    double Reset_Strain_Value = 0;
    double Reset_Temperature_Value = 0; // C
    double Reset_Damage_Value = 0;
    double Reset_Grain_Size_Value = 0;
    std::int32_t Reset_Strain_Rows = 0;
    std::int32_t Reset_Temperature_Rows = 0;
    std::int32_t Reset_Damage_Rows = 0;
    std::int32_t Reset_Grain_Size_Rows = 0;
    double Reset_Strain_Table[ZAVEDUV_RESET_TABLE_SIZE] = {};
    double Reset_Temperature_Table[ZAVEDUV_RESET_TABLE_SIZE] = {};
    double Reset_Damage_Table[ZAVEDUV_RESET_TABLE_SIZE] = {};
    double Reset_Grain_Size_Table[ZAVEDUV_RESET_TABLE_SIZE] = {};

    // Friction compensation (switch and C1 to C5) and the reset of the relative density of a porous
    // workpiece (switch, reset value, lower and upper limit).
    std::int32_t Friction_Compensation = 0;
    std::int32_t Density_Reset = 0;
    double Friction_Compensation_Coef[5] = {};
    double Density_Reset_Value = 0;
    double Density_Lower_Limit = 0;
    double Density_Upper_Limit = 0;
    double Density_Extra[2] = {};

    // Volume compensation: the type first, the factor (1.05 compensates 5 %).
    std::int32_t Volume_Compensation_Direction = 0;
    std::int32_t Volume_Compensation_Extra[3] = {};
    double Volume_Compensation_Factor = 0;

    // Springback output (0 none, else solution steps) and its multiple of step; crack analysis.
    std::int32_t Spring_Back_Steps = 0;
    std::int32_t Spring_Back_Output_Multiple = 0;
    std::int32_t Crack_Mode = 0;
    double Crack_Critical_Damage = 0;
    double Crack_Critical_Stress = 0;
    double Crack_Weights[5] = {};
    std::int32_t Crack_Bonding = 0;
    std::int32_t Crack_Remaining_Part = 0;
    std::int32_t Crack_Bonding_Mode = 0;
    double Crack_Bonding_Angle = 0;   // degrees
    double Crack_Smoothing_Angle = 0; // degrees

    // Elements of the volume compensation.
    std::int32_t Element_Count_Fifth = 0;
    std::int32_t Number_Of_Elements = 0;
    std::int32_t Element_Extra[2] = {};

    // Rigid / elastic zone: minimum and maximum effective strain rate, three further reals.
    double Min_Strain_Rate = 0;
    double Max_Strain_Rate = 0;
    double Rigid_Zone_Param_3 = 0;
    double Rigid_Zone_Param_4 = 0;
    double Rigid_Zone_Param_5 = 0;

    std::int32_t Solution_Step_Count = 0;
    // Air / oil trapping analysis (1 on) and its values.
    std::int32_t Trapping_Analysis = 0;
    double Trapping_Min_Volume = 0;
    double Trapping_Initial_Pressure = 0;
    double Trapping_Bulk_Modulus = 0;
    double Trapping_Max_Pressure_Ratio = 0;

    std::int32_t Forming_Tail[10] = {}; // further settings for the condition file

    bool operator==(const Zaveduv_Carried&) const = default;
};

// The forming condition of one stage (tree kind 17), with the working fields of the
// forming-condition dialog pages: those start at 0, and neither the element copy nor the save path
// carries them.
struct Zaveduv : Zaveduv_Carried {
    std::int32_t Dialog_Open = 0;
    std::int32_t Window_Index = 0;
    std::int32_t Stage_Key = 0;
    std::int32_t Stage_Key_2 = 0;
    Window_Key Dialog_Window = 0; // the open forming-condition dialog
    std::int32_t Ordinal = 0;
    // The user-division page's table while it is edited.
    std::int32_t User_Division_Edit_Count = 0;
    double User_Division_Edit_Values[ZAVEDUV_OUTPUT_DIVISIONS] = {};
    // The distribution-table popup's table while it is edited.
    std::int32_t Popup_Key = 0;
    std::int32_t Popup_Rows = 0;
    double Popup_Table[ZAVEDUV_RESET_TABLE_SIZE] = {};
    // The crack settings popup's values while they are edited.
    std::int32_t Crack_Popup_Bonding = 0;
    std::int32_t Crack_Popup_Remaining_Part = 0;
    std::int32_t Crack_Popup_Bonding_Mode = 0;
    double Crack_Popup_Bonding_Angle = 0;
    double Crack_Popup_Smoothing_Angle = 0;

    bool operator==(const Zaveduv&) const = default;
};

// The local-remeshing settings of one forming condition, as the "Local Remeshing" dialog lists them
// (that dialog shows the second densifying factor after the densifying points). Every field is
// carried by the element copy. A value-initialised record is all zero.
struct Local_Remesh {
    std::int32_t Local_Remesh_Type = 0;
    std::int32_t Local_Mesh_Density = 0; // mesh density on surface
    double Local_Distortion_Angle = 0;   // degrees
    double Local_Distortion = 0;         // relative distortion
    double Local_Penetration = 0;        // penetration depth
    double Local_Spare_Real = 0;
    double Local_Boundary_Stretching = 0;
    double Local_Min_Thickness = 0; // minimum thickness allowed in edge split
    std::int32_t Local_After_Remeshing = 0;
    std::int32_t Local_Point_Method = 0;      // how the two points are given: 1 boundary nodes, 2 coordinates
    std::int32_t Local_Nodes_Added = 0;       // nodes added in a boundary edge
    std::int32_t Local_Nodes_Densified = 0;   // nodes densified in a side
    std::int32_t Local_Boundary_Node[2] = {}; // first and second boundary node (method 1)
    std::int32_t Local_Densify_Factor[2] = {}; // densifying factor in %, method 1 and method 2
    double Local_Densify_Point[4] = {};        // X, Y of the first and of the second node (method 2)
    std::int32_t Local_Die_Number = 0;         // die serial number
    std::int32_t Local_Die_Corner = 0;         // die corner point number
    std::int32_t Local_Repeat_Count = 0;       // successive local remeshings
    double Local_Region_Radius = 0;            // radius of the local remeshing region
    std::int32_t Local_Boundary_Density = 0;   // boundary mesh density factor in %

    bool operator==(const Local_Remesh&) const = default;
};

// Materials (count PRJ.nMaterial): the workspace material array's operations on the project's array.
// A new entry has the cleared material values and an empty name.
void PRJ_Free_Material(Typed_Array<Material>& array);
void PRJ_Resize_Material(Typed_Array<Material>& array, std::int32_t n);
void PRJ_Delete_Material(Typed_Array<Material>& array, std::int32_t first, std::int32_t last);

// Presses (PRJ.nPress), frictions (PRJ.nFriction), workpiece heat (PRJ.nHeatWPCS), die heat
// (PRJ.nHeatDIES) and die types (PRJ.nTypeDIES).
//
// Free: releases the array; count := 0.
// Resize: n records; the first min(extent, n) keep every field, new ones get the kind's new-entry
//   value (empty name, every other field 0; a friction's three values -1.0); n equal to the extent
//   changes nothing; n <= 0 releases.
// Delete: removes records first to last (from 1, inclusive) and closes the gap. A released array is
//   reset (count 0); a range with last < first, first < 1 or last beyond the extent changes nothing;
//   removing every record releases the array.
// Copy: the kind's record copy, from one record into another.
void PRJ_Free_Press(Typed_Array<Press>& array);
void PRJ_Resize_Press(Typed_Array<Press>& array, std::int32_t n);
void PRJ_Delete_Press(Typed_Array<Press>& array, std::int32_t first, std::int32_t last);
void PRJ_Copy_Press(const Press& from, Press& to);

void PRJ_Free_Friction(Typed_Array<Friction>& array);
void PRJ_Resize_Friction(Typed_Array<Friction>& array, std::int32_t n);
void PRJ_Delete_Friction(Typed_Array<Friction>& array, std::int32_t first, std::int32_t last);
void PRJ_Copy_Friction(const Friction& from, Friction& to);

void PRJ_Free_HeatWPCS(Typed_Array<HeatWPCS>& array);
void PRJ_Resize_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t n);
void PRJ_Delete_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t first, std::int32_t last);
void PRJ_Copy_HeatWPCS(const HeatWPCS& from, HeatWPCS& to);

void PRJ_Free_HeatDIES(Typed_Array<HeatDIES>& array);
void PRJ_Resize_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t n);
void PRJ_Delete_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t first, std::int32_t last);
void PRJ_Copy_HeatDIES(const HeatDIES& from, HeatDIES& to);

void PRJ_Free_TypeDIES(Typed_Array<TypeDIES>& array);
void PRJ_Resize_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t n);
void PRJ_Delete_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t first, std::int32_t last);
void PRJ_Copy_TypeDIES(const TypeDIES& from, TypeDIES& to);

// Forming conditions (PRJ.nForming), with the rules above. A new entry is zero except: stroke
// control 2; output multiple 10; reset values 0.0001, 25.0, 0.0, 50.0; relative density 0.7, 0.2,
// 0.995; volume compensation 3, 1, 1, 1 and factor 1.0; springback multiple 5; crack damage 1.0,
// options 0, 1, 3, angles 45.0 and 45.0; 1000 elements; strain rates 0.0001 (0.001 when the open
// project's Plastic is 3, porous), 0.01 and 1.0e7; 100 solution steps. Entry 1, the first stage, also
// resets effective strain and temperature and the relative density; later entries do not.
void PRJ_Free_Forming(Typed_Array<Zaveduv>& array);
void PRJ_Resize_Forming(Typed_Array<Zaveduv>& array, std::int32_t n);
void PRJ_Delete_Forming(Typed_Array<Zaveduv>& array, std::int32_t first, std::int32_t last);
// Copies the carried fields; the target keeps its dialog working fields.
void PRJ_Copy_Forming(const Zaveduv& from, Zaveduv& to);

// Local-remeshing settings (PRJ.nLocal_Remesh), with the rules above. A new entry is zero except the
// distortion angle 80.0, the relative distortion 0.25, the penetration depth 2.0 and the boundary
// stretching 2.5.
void PRJ_Free_Local_Remesh(Typed_Array<Local_Remesh>& array);
void PRJ_Resize_Local_Remesh(Typed_Array<Local_Remesh>& array, std::int32_t n);
void PRJ_Delete_Local_Remesh(Typed_Array<Local_Remesh>& array, std::int32_t first, std::int32_t last);
// Copies every field.
void PRJ_Copy_Local_Remesh(const Local_Remesh& from, Local_Remesh& to);
