/*
 * Copies a read forming-condition record into the project's information, process, forming,
 * local-remeshing, material and heat records. The record keeps its stage and slot data in flat
 * tables, where entry e of a k-value block fills elements (e - 1) * k + 1 to e * k, and the
 * numbers in them are read through one bounds-checked helper. SCF_Take_Records drives the
 * per-stage and per-slot work: it loads a new-entry record into PRJ_Scratch, lets a Take function
 * overlay the file's values, and copies the result back. SCF_Take_Process makes the same round
 * trip with the settings the project already has. The scratch records are shared, so each is
 * loaded afresh before it is overlaid.
 */
#include "model/assembly/scf_take_over.h"

#include "model/conditions/scf_from_tree.h"

#include "model/conditions/material_range.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Widths of the per-entry blocks in the record's flat tables, passed as k to the reader. They must
// match the layout the tables were filled with, as a wrong width shifts every entry after the
// first.
constexpr int OUTPUT_VALUES = 100;
constexpr int RESET_TABLE_VALUES = 40;
constexpr int MATERIAL_COEFS = 12;
constexpr int MATERIAL_BLOCK = 10;

// Element j (from 1) of the k-value block of entry e, or a zero value when the table does not hold
// it: after a failed read the counts need not match the tables.
template <class A> auto Scf_Take_Over_Get(const A& a, int e, int k = 1, int j = 1) {
    // The index is formed in 64 bits, so a large entry number cannot overflow before the range
    // test. With k = 12, entry 3 and j = 7 give 2 * 12 + 7 = 31.
    const long long i = static_cast<long long>(e - 1) * k + j;
    using T = std::decay_t<decltype(a(1))>;
    if (i < 1 || i > a.Count()) return T{};
    // i counts from 1 whatever the array's lower bound is: with Lower() = 0, i = 31 reads index
    // 30.
    return a(a.Lower() + static_cast<int>(i) - 1);
}

// The cold and hot lists share no number, and a model in neither, such as 0, 11 or 101, counts as
// neither. Both expect the sign to be stripped already.
bool Is_Cold_Form(int f) { return f == 1 || f == 3 || f == 4 || f == 8 || f == 10 || f == 13; }
bool Is_Hot_Form(int f) { return f == 2 || f == 5 || f == 6 || f == 7 || f == 9 || f == 16; }

// Splits one stored code into an option and a flag worth 40. Code 12 gives option 6 with the flag
// 0; code 52 gives 52 - 40 = 12, so option 6 with the flag 1. An unlisted code gives option 0, yet
// the flag still follows the 40 limit: 45 gives option 0 and flag 1.
void Decode_Crack(std::int32_t mode, std::int32_t& option, std::int32_t& advanced) {
    advanced = mode >= 40 ? 1 : 0;
    switch (mode >= 40 ? mode - 40 : mode) {
    case 1:
        option = 2;
        break;
    case 2:
        option = 3;
        break;
    case 11:
        option = 5;
        break;
    case 12:
        option = 6;
        break;
    case 21:
        option = 8;
        break;
    case 22:
        option = 9;
        break;
    default:
        option = 0;
        break;
    }
}

// Overlays stage s of the record on z and lr, which must already hold new-entry values, because
// fields not assigned here keep what they had. A field that is assigned from a table too short for
// stage s becomes 0 and does not fall back to its new-entry value.
void Take_Forming(const SCF& r, int s, bool three_d, Zaveduv& z, Local_Remesh& lr) {
    z.Transfer_Type = Scf_Take_Over_Get(r.Forming_Subtype, s);
    z.Stroke_Control = Scf_Take_Over_Get(r.Stroke_Control_Type, s);
    z.Stroke_Value = Scf_Take_Over_Get(r.Stroke_Control_Value, s);
    z.Stroke_Limit = Scf_Take_Over_Get(r.Stroke_Control_Value_2, s);
    // The two points are stored as body, node, body, node.
    z.Stroke_Nodes[0] = Scf_Take_Over_Get(r.Stroke_P1_Body, s);
    z.Stroke_Nodes[1] = Scf_Take_Over_Get(r.Stroke_P1_Node, s);
    z.Stroke_Nodes[2] = Scf_Take_Over_Get(r.Stroke_P2_Body, s);
    z.Stroke_Nodes[3] = Scf_Take_Over_Get(r.Stroke_P2_Node, s);
    const Array_R8* transform[14] = {
        &r.Subtype_Real_1,  &r.Subtype_Real_2,  &r.Subtype_Real_3,  &r.Subtype_Real_4, &r.Subtype_Real_5,
        &r.Subtype_Real_6,  &r.Subtype_Real_7,  &r.Subtype_Real_8,  &r.Subtype_Real_9, &r.Subtype_Real_10,
        &r.Subtype_Real_11, &r.Subtype_Real_12, &r.Subtype_Real_13, &r.Subtype_Real_14};
    // The values lie in fourteen separate per-stage arrays, so the order of the pointer table
    // alone decides the target: Subtype_Real_1 goes to index 0 and Subtype_Real_14 to index 13.
    for (int i = 0; i < 14; ++i) z.Transfer_Value[i] = Scf_Take_Over_Get(*transform[i], s);
    z.Output_Division_Type = Scf_Take_Over_Get(r.Storage_Mode, s);
    z.Output_Division_Count = Scf_Take_Over_Get(r.Storage_Count, s);
    z.Output_Division_Weight = Scf_Take_Over_Get(r.Storage_Number, s);
    // The whole block is read whatever Output_Division_Count says, so unused places are
    // overwritten too. Stage 2 reads elements 101 to 200.
    for (int j = 1; j <= OUTPUT_VALUES; ++j)
        z.Output_Division_Values[j - 1] = Scf_Take_Over_Get(r.Storage_List, s, OUTPUT_VALUES, j);

    // The eight pointer arrays run in parallel, with q = 0 strain, 1 temperature, 2 damage and 3
    // grain size. An entry moved in one of them must move in the others, or one quantity would
    // receive another's values.
    std::int32_t* types[4] = {&z.Reset_Strain, &z.Reset_Temperature, &z.Reset_Damage, &z.Reset_Grain_Size};
    double* values[4] = {&z.Reset_Strain_Value, &z.Reset_Temperature_Value, &z.Reset_Damage_Value,
                         &z.Reset_Grain_Size_Value};
    std::int32_t* rows[4] = {&z.Reset_Strain_Rows, &z.Reset_Temperature_Rows, &z.Reset_Damage_Rows,
                             &z.Reset_Grain_Size_Rows};
    double* tables[4] = {z.Reset_Strain_Table, z.Reset_Temperature_Table, z.Reset_Damage_Table,
                         z.Reset_Grain_Size_Table};
    const Array_I4* type_f[4] = {&r.Reset_Option_1, &r.Reset_Option_2, &r.Reset_Option_3, &r.Reset_Option_4};
    const Array_R8* value_f[4] = {&r.Reset_Value_1, &r.Reset_Value_2, &r.Reset_Value_3, &r.Reset_Value_4};
    const Array_I4* rows_f[4] = {&r.Reset_Table_Count_1, &r.Reset_Table_Count_2, &r.Reset_Table_Count_3,
                                 &r.Reset_Table_Count_4};
    const Array_R8* table_f[4] = {&r.Reset_Table_1, &r.Reset_Table_2, &r.Reset_Table_3, &r.Reset_Table_4};
    for (int q = 0; q < 4; ++q) {
        *types[q] = Scf_Take_Over_Get(*type_f[q], s);
        *values[q] = Scf_Take_Over_Get(*value_f[q], s);
        *rows[q] = Scf_Take_Over_Get(*rows_f[q], s);
        // The full table width is copied regardless of the row count, so stage 2 takes elements 41
        // to 80.
        for (int j = 1; j <= RESET_TABLE_VALUES; ++j)
            tables[q][j - 1] = Scf_Take_Over_Get(*table_f[q], s, RESET_TABLE_VALUES, j);
    }
    // Source and target names differ from here on: the pairing of the fields is what counts, not
    // the likeness of their names.
    z.Friction_Compensation = Scf_Take_Over_Get(r.Reset_Coefficient_Flag, s);
    z.Density_Reset = Scf_Take_Over_Get(r.Reset_Mode, s);
    for (int j = 1; j <= 5; ++j)
        z.Friction_Compensation_Coef[j - 1] = Scf_Take_Over_Get(r.Reset_Coefficient, s, 5, j);
    // One block of five values per stage is spread over named fields. For stage 2 element 6 is the
    // value, 7 the lower limit, 8 the upper limit, and 9 and 10 are the extras.
    z.Density_Reset_Value = Scf_Take_Over_Get(r.Reset_Parameter, s, 5, 1);
    z.Density_Lower_Limit = Scf_Take_Over_Get(r.Reset_Parameter, s, 5, 2);
    z.Density_Upper_Limit = Scf_Take_Over_Get(r.Reset_Parameter, s, 5, 3);
    z.Density_Extra[0] = Scf_Take_Over_Get(r.Reset_Parameter, s, 5, 4);
    z.Density_Extra[1] = Scf_Take_Over_Get(r.Reset_Parameter, s, 5, 5);
    z.Volume_Compensation_Direction = Scf_Take_Over_Get(r.Stage_Option_1, s);
    z.Volume_Compensation_Factor = Scf_Take_Over_Get(r.Stage_Option_Value, s);
    if (three_d) {
        // Only the 3-D file carries these switches; a 2-D project keeps their new-entry values.
        z.Volume_Compensation_Extra[0] = Scf_Take_Over_Get(r.Stage_Option_2, s);
        z.Volume_Compensation_Extra[1] = Scf_Take_Over_Get(r.Stage_Option_3, s);
        z.Volume_Compensation_Extra[2] = Scf_Take_Over_Get(r.Stage_Option_4, s);
    }
    z.Spring_Back_Steps = Scf_Take_Over_Get(r.Stage_Option_5, s);
    z.Spring_Back_Output_Multiple = Scf_Take_Over_Get(r.Stage_Option_6, s);

    // Local remeshing is a record of its own but is read with the same s, which keeps
    // Local_Remesh(s) paired with Zaveduv(s).
    lr.Local_Remesh_Type = Scf_Take_Over_Get(r.Local_Remesh_Type, s);
    lr.Local_Mesh_Density = Scf_Take_Over_Get(r.Local_Mesh_Density, s);
    lr.Local_Distortion_Angle = Scf_Take_Over_Get(r.Local_Distortion_Angle, s);
    lr.Local_Distortion = Scf_Take_Over_Get(r.Local_Distortion, s);
    lr.Local_Penetration = Scf_Take_Over_Get(r.Local_Penetration, s);
    lr.Local_Spare_Real = Scf_Take_Over_Get(r.Local_Spare_Real, s);
    lr.Local_Boundary_Stretching = Scf_Take_Over_Get(r.Local_Boundary_Stretching, s);
    lr.Local_Min_Thickness = Scf_Take_Over_Get(r.Local_Min_Thickness, s);
    lr.Local_After_Remeshing = Scf_Take_Over_Get(r.Local_After_Remeshing, s);
    lr.Local_Point_Method = Scf_Take_Over_Get(r.Local_Point_Method, s);
    lr.Local_Nodes_Added = Scf_Take_Over_Get(r.Local_Nodes_Added, s);
    lr.Local_Nodes_Densified = Scf_Take_Over_Get(r.Local_Nodes_Densified, s);
    // Pairs lie next to each other in the tables: stage 3 reads elements 5 and 6.
    for (int j = 1; j <= 2; ++j) {
        lr.Local_Boundary_Node[j - 1] = Scf_Take_Over_Get(r.Local_Boundary_Node, s, 2, j);
        lr.Local_Densify_Factor[j - 1] = Scf_Take_Over_Get(r.Local_Densify_Factor, s, 2, j);
    }
    for (int j = 1; j <= 4; ++j)
        lr.Local_Densify_Point[j - 1] = Scf_Take_Over_Get(r.Local_Densify_Point, s, 4, j);
    lr.Local_Die_Number = Scf_Take_Over_Get(r.Local_Die_Number, s);
    lr.Local_Die_Corner = Scf_Take_Over_Get(r.Local_Die_Corner, s);
    lr.Local_Repeat_Count = Scf_Take_Over_Get(r.Local_Repeat_Count, s);
    lr.Local_Region_Radius = Scf_Take_Over_Get(r.Local_Region_Radius, s);
    lr.Local_Boundary_Density = Scf_Take_Over_Get(r.Local_Boundary_Density, s);

    // The single stage code carries both crack settings, so they are decoded together.
    Decode_Crack(Scf_Take_Over_Get(r.Stage_Code, s), z.Crack_Mode, z.Crack_Bonding);
    z.Crack_Remaining_Part = Scf_Take_Over_Get(r.Stage_Code_Int, s, 2, 1);
    z.Crack_Bonding_Mode = Scf_Take_Over_Get(r.Stage_Code_Int, s, 2, 2);
    z.Crack_Critical_Damage = Scf_Take_Over_Get(r.Stage_Code_Real, s, 7, 1);
    z.Crack_Critical_Stress = Scf_Take_Over_Get(r.Stage_Code_Real, s, 7, 2);
    // The weights follow the critical damage and stress in the same seven-value block: for stage 2
    // those two are elements 8 and 9, and the weights are 10 to 14.
    for (int j = 1; j <= 5; ++j) z.Crack_Weights[j - 1] = Scf_Take_Over_Get(r.Stage_Code_Real, s, 7, 2 + j);
    z.Crack_Bonding_Angle = Scf_Take_Over_Get(r.Stage_Code_Limit, s, 2, 1);
    z.Crack_Smoothing_Angle = Scf_Take_Over_Get(r.Stage_Code_Limit, s, 2, 2);
    z.Element_Count_Fifth = Scf_Take_Over_Get(r.Stage_Int_Group, s);
    z.Number_Of_Elements = Scf_Take_Over_Get(r.Stage_Int_1, s);
    z.Element_Extra[0] = Scf_Take_Over_Get(r.Stage_Int_2, s);
    z.Element_Extra[1] = Scf_Take_Over_Get(r.Stage_Int_3, s);
    z.Min_Strain_Rate = Scf_Take_Over_Get(r.Stage_Real_1, s);
    z.Max_Strain_Rate = Scf_Take_Over_Get(r.Stage_Real_2, s);
    z.Rigid_Zone_Param_3 = Scf_Take_Over_Get(r.Stage_Real_3, s);
    z.Rigid_Zone_Param_4 = Scf_Take_Over_Get(r.Stage_Real_4, s);
    z.Rigid_Zone_Param_5 = Scf_Take_Over_Get(r.Stage_Real_5, s);
    z.Solution_Step_Count = Scf_Take_Over_Get(r.Stage_Flag, s);
    // Only a stored 1 switches this on; another nonzero value, such as 2 or -1, becomes 0.
    z.Trapping_Analysis = Scf_Take_Over_Get(r.Stage_Switch, s) == 1 ? 1 : 0;
    z.Trapping_Min_Volume = Scf_Take_Over_Get(r.Stage_Switch_Real, s, 4, 1);
    z.Trapping_Initial_Pressure = Scf_Take_Over_Get(r.Stage_Switch_Real, s, 4, 2);
    z.Trapping_Bulk_Modulus = Scf_Take_Over_Get(r.Stage_Switch_Real, s, 4, 3);
    z.Trapping_Max_Pressure_Ratio = Scf_Take_Over_Get(r.Stage_Switch_Real, s, 4, 4);
    // Forming_Tail packs three tables into ten places: Stage_Triple_A in 0 to 2, Stage_Triple_B in
    // 3 to 5 and Stage_Quad in 6 to 9.
    for (int j = 1; j <= 3; ++j) {
        z.Forming_Tail[j - 1] = Scf_Take_Over_Get(r.Stage_Triple_A, s, 3, j);
        z.Forming_Tail[3 + j - 1] = Scf_Take_Over_Get(r.Stage_Triple_B, s, 3, j);
    }
    for (int j = 1; j <= 4; ++j) z.Forming_Tail[6 + j - 1] = Scf_Take_Over_Get(r.Stage_Quad, s, 4, j);
}

// Overlays slot e of the record on m. Here e is the slot number in the file's tables, not the
// number of the project's material record, which the caller looks up separately.
void Take_Material(const SCF& r, const SCF_Thermal_Tables& t, std::int32_t problem, int e, Material& m) {
    // Names are read directly, so the length is tested here; beyond the table the new-entry name
    // stays. The test covers the upper end only, and the caller counts e from 1.
    if (e <= r.Material_Name.Count()) m.Name = r.Material_Name(e);
    m.FromLibrary = static_cast<std::uint8_t>(Scf_Take_Over_Get(r.Material_Unit, e));
    // The unit is that of the whole record. Material_Unit, despite its name, supplies FromLibrary
    // above.
    m.Unit = static_cast<std::uint8_t>(r.Unit);
    // Only the first four values of the ten-value block are used: slot 2 reads elements 11 to 14.
    for (int j = 0; j < 4; ++j) {
        const double v = Scf_Take_Over_Get(r.Material_Block_A, e, MATERIAL_BLOCK, j + 1);
        (j == 0   ? m.YoungsModulus
         : j == 1 ? m.PoissonsRatio
         : j == 2 ? m.ThermalExpansion
                  : m.MassDensity) = v;
    }
    // With this setting the constants come from Material_Block_B and the model number is fixed.
    // Limits, flow table and its counts are zeroed so that no new-entry values remain beside the
    // six constants.
    if (r.Plastic == 3) {
        m.PlasticityModel = 101;
        std::fill(std::begin(m.FormConstants), std::end(m.FormConstants), 0.0);
        std::fill(std::begin(m.Limits), std::end(m.Limits), 0.0);
        const int order[6] = {4, 5, 6, 1, 2, 3}; // the save's order, undone
        // File values 1 to 3 land in constants 4 to 6, and values 4 to 6 in constants 1 to 3. The
        // swap is its own inverse, so applying it twice restores the order.
        for (int j = 1; j <= 6; ++j)
            m.FormConstants[order[j - 1] - 1] = Scf_Take_Over_Get(r.Material_Block_B, e, MATERIAL_BLOCK, j);
        std::fill(std::begin(m.FlowTable), std::end(m.FlowTable), 0.0);
        m.nRow = m.ME = m.MT = m.FormOption = m.FormSwitch = 0;
    } else {
        m.PlasticityModel = static_cast<std::int8_t>(Scf_Take_Over_Get(r.Material_Model, e));
        // Each slot holds six constants followed by six limits: slot 2 takes its constants from
        // elements 13 to 18 and its limits from 19 to 24.
        for (int j = 1; j <= 6; ++j) {
            m.FormConstants[j - 1] = Scf_Take_Over_Get(r.Material_Constant, e, MATERIAL_COEFS, j);
            m.Limits[j - 1] = Scf_Take_Over_Get(r.Material_Constant, e, MATERIAL_COEFS, 6 + j);
        }
        // The stored table must be read before the branch below, because form 5 overwrites twelve
        // places of it and keeps the rest.
        for (int j = 1; j <= MATERIAL_FLOW_TABLE_SIZE; ++j)
            m.FlowTable[j - 1] = Scf_Take_Over_Get(r.Material_Table, e, MATERIAL_FLOW_TABLE_SIZE, j);
        if (m.PlasticityModel == 5) {
            // Hot forging form 5: six temperatures and six flow values from constant 1 to constant 2.
            m.nRow = 36;
            m.ME = 6;
            m.MT = 6;
            m.FormOption = 0;
            m.FormSwitch = 0;
            const double temps[6] = {800.0, 900.0, 1000.0, 1100.0, 1200.0, 1250.0};
            const double c1 = m.FormConstants[0];
            const double c2 = m.FormConstants[1];
            for (int k = 0; k < 6; ++k) {
                m.FlowTable[10 + k] = temps[k];
                // The values are evenly spaced by index, not by temperature. With c1 = 100 and c2
                // = 50 they are 100, 90, 80, 70, 60 and 50, so the last 50 degrees bring the same
                // drop as each 100 degrees before.
                m.FlowTable[30 + k] = c1 + k * (c2 - c1) / 5.0;
            }
        } else {
            m.nRow = Scf_Take_Over_Get(r.Material_Table_Count, e);
            m.ME = Scf_Take_Over_Get(r.Material_Int_2, e);
            m.MT = Scf_Take_Over_Get(r.Material_Int_3, e);
            m.FormOption = Scf_Take_Over_Get(r.Material_Int_4, e);
            m.FormSwitch = Scf_Take_Over_Get(r.Material_Int_5, e);
        }
    }

    if (problem > 1) {
        // Gives the number of rows that can be copied: the smallest of the stated count, both
        // table lengths and the target's capacity, and 0 for an absent table or a negative count.
        // A stated 25 with 20 temperatures and 18 values gives at most 18.
        const auto rows = [](std::int32_t n, const Array_R8* x, const Array_R8* y) {
            const int have = x && y ? std::min(x->Count(), y->Count()) : 0;
            return std::clamp(std::min<int>(n, have), 0, MATERIAL_POINTS_MAX);
        };
        const int n1 = rows(t.n1, t.x1, t.y1);
        const int n2 = rows(t.n2, t.x2, t.y2);
        // The thermal tables are not indexed by e, so every material filled in this pass receives
        // the same curves. Sources start at their own lower bound, targets at 0.
        for (int k = 0; k < n1; ++k) {
            m.ConductivityTemp[k] = (*t.x1)(t.x1->Lower() + k);
            m.Conductivity[k] = (*t.y1)(t.y1->Lower() + k);
        }
        for (int k = 0; k < n2; ++k) {
            m.CapacityTemp[k] = (*t.x2)(t.x2->Lower() + k);
            m.Capacity[k] = (*t.y2)(t.y2->Lower() + k);
        }
        // The limited counts are stored, not the stated ones, so they match the rows really
        // copied.
        m.nConductivity = n1;
        m.nCapacity = n2;
    } else {
        m.nConductivity = 0;
        m.nCapacity = 0;
    }

    // The limits read are the user's; only the table extent is derived again.
    m.TableExtentAuto = 1;
    std::fill(std::begin(m.TableExtent), std::end(m.TableExtent), 0.0);
    m.LimitsAuto = 0;
    // This comes last because the model, constants, flow table and counts in m must be final, and
    // both automatic flags set, before the extent is derived.
    Material_Axis_Range(m);
}

// Ambient, Radiation and Convection each hold two values: index 0 comes from the Heat_Forming
// tables and index 1 from Heat_Stage_Real_5 to 7.
void Take_Heat(const SCF& r, int s, HeatWPCS& h) {
    if (s <= r.Heat_Name.Count()) h.Name = r.Heat_Name(s);
    h.FromLibrary = static_cast<std::uint8_t>(Scf_Take_Over_Get(r.Heat_Unit, s));
    h.Ambient[0] = Scf_Take_Over_Get(r.Heat_Forming_1, s);
    h.Radiation[0] = Scf_Take_Over_Get(r.Heat_Forming_2, s);
    h.Convection[0] = Scf_Take_Over_Get(r.Heat_Forming_3, s);
    const Array_I4* ints[8] = {&r.Heat_Stage_Int_1, &r.Heat_Stage_Int_2, &r.Heat_Stage_Int_3,
                               &r.Heat_Stage_Int_4, &r.Heat_Stage_Int_5, &r.Heat_Stage_Int_6,
                               &r.Heat_Stage_Int_7, &r.Heat_Stage_Int_8};
    // The first four integer tables are the phase switches and the last four the divisions, so the
    // second phase (j = 1) uses Heat_Stage_Int_2 and Heat_Stage_Int_6.
    for (int j = 0; j < 4; ++j) {
        h.PhaseOn[j] = Scf_Take_Over_Get(*ints[j], s);
        h.PhaseDivision[j] = Scf_Take_Over_Get(*ints[4 + j], s);
    }
    const Array_R8* reals[4] = {&r.Heat_Stage_Real_1, &r.Heat_Stage_Real_2, &r.Heat_Stage_Real_3,
                                &r.Heat_Stage_Real_4};
    for (int j = 0; j < 4; ++j) h.PhaseTime[j] = Scf_Take_Over_Get(*reals[j], s);
    h.Ambient[1] = Scf_Take_Over_Get(r.Heat_Stage_Real_5, s);
    h.Radiation[1] = Scf_Take_Over_Get(r.Heat_Stage_Real_6, s);
    h.Convection[1] = Scf_Take_Over_Get(r.Heat_Stage_Real_7, s);
}

} // namespace

std::int32_t SCF_Forming_Kind(const SCF& r) {
    // The product is taken in 64 bits, so large counts cannot overflow it.
    const long long n = static_cast<long long>(r.nStage) * r.Workpiece_Count;
    if (r.nStage < 1 || r.Workpiece_Count < 1) return 1;
    bool cold = false;
    bool hot = false;
    // Stops at the shorter of the slot count and the table held, so a short table is judged by the
    // models it has.
    for (long long e = 1; e <= std::min<long long>(n, r.Material_Model.Count()); ++e) {
        const int f = std::abs(r.Material_Model(static_cast<int>(e)));
        cold = cold || Is_Cold_Form(f);
        hot = hot || Is_Hot_Form(f);
    }
    // Models 1 and -5 give cold and hot, hence 3. When no listed model occurs the result is 1, the
    // same as for cold alone.
    return hot && cold ? 3 : hot ? 2 : 1;
}

void SCF_Take_Information(const SCF& r, PRJ_Info& info) {
    info.Title = r.Title;
    File_Names.File_Kind = 1;
    // Name and folder come from the shell's file table, not from the record.
    info.File_Name = File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Name;
    info.File_Folder = File_Names.Table[FILE_NAME_TABLE_PROJECT][1].Folder;
    info.Unit = r.Unit;
    info.Plastic = r.Plastic;
    // Code 4 becomes class 2 and code 7 class 3; any other code becomes 1.
    info.Class = r.Class_Code == 4 ? 2 : r.Class_Code == 7 ? 3 : 1;
}

void SCF_Take_Process(const SCF& r) {
    // Process settings: the file carries every setting but the processor count and the core limit
    // of the machine, which stay as the open set them.
    Process& p = PRJ_Scratch.Process;
    // This copy must come before the assignments: it brings in the project's present values for
    // settings that are not overwritten below, and these return to the project with the copy at
    // the end.
    Process_Record_Copy(PRJ.Process, p);
    p.Control.Control_Int_1 = r.Version;
    p.Control.Class_Code = r.Class_Code;
    p.Control.Control_Int_3 = r.Control_Int_3;
    p.Control.Solver = r.Solver;
    p.Control.Plastic = r.Plastic;
    p.Control.Cores = r.Cores;
    p.Control.Control_Int_9 = r.Control_Int_9;
    p.Control.Control_Int_10 = r.Control_Int_10;
    p.Control.Stage_Control = r.Stage_Control;
    p.Control.Incompressibility = r.Incompressibility;
    p.Control.Unit = r.Unit;
    p.Control.Check_Folding = r.Check_Folding;
    p.Control.Friction_Switch = r.Friction_Switch;
    p.Control.Control_Int_16 = r.Control_Int_16;
    p.Control.Control_Int_17 = r.Control_Int_17;
    p.Control.Control_Int_18 = r.Control_Int_18;
    p.Velocity_Pressure_Error = r.Velocity_Pressure_Error;
    p.FE_Error = r.FE_Error;
    p.First_Step = r.First_Step;
    p.Last_Step = r.Last_Step;
    p.Remeshing_Type = r.Remeshing_Type;
    p.Angle_Max = r.Angle_Max;
    p.Distortion = r.Distortion;
    p.Penetration = r.Penetration;
    p.Expansion = r.Expansion;
    p.After_Remeshing = r.After_Remeshing;
    p.Local_Remeshing = r.Local_Remeshing;
    p.Node_Separation_Step = r.Node_Separation_Step;
    p.Contact_R1 = r.Contact_R1;
    p.Contact_R2 = r.Contact_R2;
    // The source array's size sets how much is copied, so the target must be at least as long. The
    // same holds for the three copies after it.
    std::copy(std::begin(r.Expert_I), std::end(r.Expert_I), p.Expert_I);
    std::copy(std::begin(r.Damage_Constant), std::end(r.Damage_Constant), p.Damage_Constant);
    std::copy(std::begin(r.Expert_R), std::end(r.Expert_R), p.Expert_R);
    std::copy(std::begin(r.Solver_Real), std::end(r.Solver_Real), p.Solver_Real);
    Process_Record_Copy(p, PRJ.Process);
    // Local_Remeshing is the one setting the record copy leaves with the target.
    PRJ.Process.Local_Remeshing = p.Local_Remeshing;
}

void SCF_Take_Records(const SCF& r, const SCF_Thermal_Tables& thermal, std::int32_t problem, bool three_d) {
    // Negative counts become 0, so the arrays are resized to nothing and the loops do not run.
    const int S = std::max<std::int32_t>(r.nStage, 0);
    const int B = std::max<std::int32_t>(r.Workpiece_Count, 0);

    // Every record starts from its new-entry values, so nothing of a previously opened project
    // stays in the fields the files do not carry.
    PRJ_Free_Forming(PRJ.Zaveduv);
    PRJ_Free_Local_Remesh(PRJ.Local_Remesh);
    PRJ_Resize_Forming(PRJ.Zaveduv, S);
    PRJ_Resize_Local_Remesh(PRJ.Local_Remesh, S);
    for (int s = 1; s <= S; ++s) {
        Zaveduv& z = PRJ_Scratch.Zaveduv;
        Local_Remesh& lr = PRJ_Scratch.Local_Remesh;
        // The scratch records still hold the previous stage here, so both must be reloaded before
        // Take_Forming, which leaves some fields untouched.
        z = PRJ.Zaveduv(s);
        lr = PRJ.Local_Remesh(s);
        Take_Forming(r, s, three_d, z, lr);
        PRJ_Copy_Forming(z, PRJ.Zaveduv(s));
        PRJ_Copy_Local_Remesh(lr, PRJ.Local_Remesh(s));
    }

    // No record for a slot the save filled because its group held no material (or its stage no heat).
    PRJ_Free_Material(PRJ.Material);
    // Sized by the number of records, not by S * B, since slots without a material get none.
    PRJ_Resize_Material(PRJ.Material, SCF_Material_Records(r));
    for (int e = 1; e <= S * B; ++e) {
        // e addresses the file's tables and k the project's array. The two may differ, so they
        // must not be interchanged; k = 0 marks a slot to skip.
        const std::int32_t k = SCF_Material_Record(r, e);
        if (k == 0) continue;
        Material& m = PRJ_Scratch.Material;
        Material_Copy(PRJ.Material(k), m);
        Take_Material(r, thermal, problem, e, m);
        Material_Copy(m, PRJ.Material(k));
    }

    PRJ_Free_HeatWPCS(PRJ.HeatWPCS);
    // The return stands after the release, so a project without a thermal problem ends with no
    // heat records rather than those of an earlier one.
    if (problem <= 1) return;
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, SCF_Heat_Records(r));
    for (int s = 1; s <= S; ++s) {
        const std::int32_t k = SCF_Heat_Record(r, s);
        if (k == 0) continue;
        HeatWPCS& h = PRJ_Scratch.HeatWPCS;
        HeatWPCS_Record_Copy(PRJ.HeatWPCS(k), h);
        Take_Heat(r, s, h);
        HeatWPCS_Record_Copy(h, PRJ.HeatWPCS(k));
    }
}
