/*
 * Gives the stage and slot tables of an SCF record their lengths from one count. Two private
 * templates pair each table with its number of values per stage or slot and hand both to a
 * callable; the public functions pass a lambda that calls Record_Array_Fresh with count times
 * width. Blocks lie one after another, so entry e of a table of width k starts at element (e - 1)
 * * k + 1. Neither function stores its count, so the caller sets nStage and Workpiece_Count to
 * match, and sizing must come before filling because it clears the values.
 */
#include "model/conditions/scf_arrays.h"

#include "model/records/record_arrays.h"

namespace {

// Every per-stage table of the record with its values per stage.
template <class F> void For_Each_Stage_Table(SCF& s, F f) {
    // One integer per stage, so element s belongs to stage s. A per-stage table left out of these
    // lists would keep its old length when the stage count changes, and a later write by stage
    // number could fall outside it.
    for (Array_I4* a : {&s.Forming_Subtype,
                        &s.Stroke_Control_Type,
                        &s.Stroke_P1_Body,
                        &s.Stroke_P2_Body,
                        &s.Stroke_P1_Node,
                        &s.Stroke_P2_Node,
                        &s.Storage_Mode,
                        &s.Storage_Count,
                        &s.Storage_Number,
                        &s.Reset_Option_1,
                        &s.Reset_Option_2,
                        &s.Reset_Option_3,
                        &s.Reset_Option_4,
                        &s.Reset_Table_Count_1,
                        &s.Reset_Table_Count_2,
                        &s.Reset_Table_Count_3,
                        &s.Reset_Table_Count_4,
                        &s.Reset_Coefficient_Flag,
                        &s.Reset_Mode,
                        &s.Stage_Option_1,
                        &s.Stage_Option_2,
                        &s.Stage_Option_3,
                        &s.Stage_Option_4,
                        &s.Stage_Option_5,
                        &s.Stage_Option_6,
                        &s.Local_Remesh_Type,
                        &s.Local_Mesh_Density,
                        &s.Local_After_Remeshing,
                        &s.Local_Point_Method,
                        &s.Local_Nodes_Added,
                        &s.Local_Nodes_Densified,
                        &s.Local_Die_Number,
                        &s.Local_Die_Corner,
                        &s.Local_Repeat_Count,
                        &s.Local_Boundary_Density,
                        &s.Stage_Code,
                        &s.Stage_Int_Group,
                        &s.Stage_Int_1,
                        &s.Stage_Int_2,
                        &s.Stage_Int_3,
                        &s.Stage_Flag,
                        &s.Stage_Switch,
                        &s.Table_A_Count,
                        &s.Table_B_Count,
                        &s.Heat_Stage_Int_1,
                        &s.Heat_Stage_Int_2,
                        &s.Heat_Stage_Int_3,
                        &s.Heat_Stage_Int_4,
                        &s.Heat_Stage_Int_5,
                        &s.Heat_Stage_Int_6,
                        &s.Heat_Stage_Int_7,
                        &s.Heat_Stage_Int_8})
        f(*a, 1);
    // The loop runs over addresses because an initializer list cannot hold references; f still
    // gets the table itself and can resize it.
    for (Array_R8* a : {&s.Stroke_Control_Value, &s.Stroke_Control_Value_2,
                        &s.Subtype_Real_1,       &s.Subtype_Real_2,
                        &s.Subtype_Real_3,       &s.Subtype_Real_4,
                        &s.Subtype_Real_5,       &s.Subtype_Real_6,
                        &s.Subtype_Real_7,       &s.Subtype_Real_8,
                        &s.Subtype_Real_9,       &s.Subtype_Real_10,
                        &s.Subtype_Real_11,      &s.Subtype_Real_12,
                        &s.Subtype_Real_13,      &s.Subtype_Real_14,
                        &s.Reset_Value_1,        &s.Reset_Value_2,
                        &s.Reset_Value_3,        &s.Reset_Value_4,
                        &s.Stage_Option_Value,   &s.Local_Distortion_Angle,
                        &s.Local_Distortion,     &s.Local_Penetration,
                        &s.Local_Spare_Real,     &s.Local_Boundary_Stretching,
                        &s.Local_Min_Thickness,  &s.Local_Region_Radius,
                        &s.Stage_Real_1,         &s.Stage_Real_2,
                        &s.Stage_Real_3,         &s.Stage_Real_4,
                        &s.Stage_Real_5,         &s.Heat_Forming_1,
                        &s.Heat_Forming_2,       &s.Heat_Forming_3,
                        &s.Heat_Stage_Real_1,    &s.Heat_Stage_Real_2,
                        &s.Heat_Stage_Real_3,    &s.Heat_Stage_Real_4,
                        &s.Heat_Stage_Real_5,    &s.Heat_Stage_Real_6,
                        &s.Heat_Stage_Real_7})
        f(*a, 1);
    // With 100 values per stage, stage 3 owns elements 201 to 300.
    f(s.Storage_List, SCF_STORAGE_ROOM);
    // A pair takes two neighbouring elements, so 20 pairs need 40 per stage: pair 2 of stage 2
    // sits at elements 43 and 44.
    for (Array_R8* a : {&s.Reset_Table_1, &s.Reset_Table_2, &s.Reset_Table_3, &s.Reset_Table_4})
        f(*a, 2 * SCF_RESET_PAIRS);
    // Fill_Forming repeats this 5, and the other literal widths of the tables it fills, as its
    // block size. Both places must change together, or the blocks of stage 2 onwards no longer
    // line up.
    f(s.Reset_Coefficient, 5);
    f(s.Reset_Parameter, 5);
    f(s.Local_Boundary_Node, 2);
    f(s.Local_Densify_Factor, 2);
    f(s.Local_Densify_Point, 4);
    f(s.Stage_Code_Int, 2);
    f(s.Stage_Code_Real, 7);
    f(s.Stage_Code_Limit, 2);
    f(s.Stage_Switch_Real, 4);
    for (Array_I4* a :
         {&s.Table_A_Int_1, &s.Table_A_Int_2, &s.Table_A_Int_3, &s.Table_B_Int, &s.Table_B_Int_2})
        f(*a, SCF_TABLE_ROWS);
    f(s.Table_A_Real, SCF_TABLE_REALS * SCF_TABLE_ROWS);
    f(s.Table_B_Real, SCF_TABLE_REALS * SCF_TABLE_ROWS);
    f(s.Stage_Table_Real, 10);
    f(s.Stage_Triple_A, 3);
    f(s.Stage_Triple_B, 3);
    f(s.Stage_Quad, 4);
    // Names are texts and units small integers, so f has to accept other array types than the
    // integer and real ones above.
    f(s.Heat_Name, 1);
    f(s.Heat_Unit, 1);
}

// Every per-slot table of the record with its values per slot.
template <class F> void For_Each_Slot_Table(SCF& s, F f) {
    f(s.Material_Name, 1);
    f(s.Material_Unit, 1);
    for (Array_I4* a : {&s.Material_Model, &s.Material_Flag, &s.Material_Table_Count, &s.Material_Int_2,
                        &s.Material_Int_3, &s.Material_Int_4, &s.Material_Int_5})
        f(*a, 1);
    // Slot 2 keeps its constants in elements 13 to 24.
    f(s.Material_Constant, SCF_MATERIAL_CONSTANTS);
    f(s.Material_Table, SCF_MATERIAL_ROOM);
    for (Array_R8* a : {&s.Material_Block_A, &s.Material_Block_B, &s.Material_Block_C})
        f(*a, SCF_MATERIAL_BLOCK);
}

} // namespace

void SCF_Size_Stages(SCF& s, int n) {
    // With n = 3 a reset table gets 3 * 40 = 120 elements and a table of width 1 gets 3.
    For_Each_Stage_Table(s, [n](auto& a, int width) { Record_Array_Fresh(a, n * width); });
}

void SCF_Size_Bodies(SCF& s, int n) {
    // Here n counts slots, not bodies per stage: 3 stages with 2 bodies each need n = 6.
    For_Each_Slot_Table(s, [n](auto& a, int width) { Record_Array_Fresh(a, n * width); });
}
