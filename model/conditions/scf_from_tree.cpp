/*
 * Rebuilds the condition record from the project and later tells which of its slots hold only
 * filler. SCF_From_Tree walks the tree twice: the first walk counts stages and bodies so the
 * tables can be sized, the second fills them through Fill_Forming, Fill_Material and Fill_Heat.
 * The process header is copied between the walks because Fill_Material depends on Plastic, and the
 * defaults and reference values come last because they read the filled tables. The Supplied tests
 * recognise the filler that a rebuild leaves, and the Record and Records functions use them to
 * number and count the remaining slots.
 */
#include "model/conditions/scf_from_tree.h"

#include "base/vector.h"
#include "model/conditions/scf_arrays.h"
#include "model/records/process_settings.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace {

// Item kinds that the rebuild reads.
constexpr int KIND_STAGE = 2;
constexpr int KIND_WORKPIECE_GROUP = 10; // and 11
constexpr int KIND_FORMING = 17;
constexpr int KIND_MATERIAL = 50; // and 51: workpiece materials
constexpr int KIND_HEAT_WORKPIECE = 80;

// These names alias the widths used for sizing, so the block positions computed here agree with
// the table lengths set in scf_arrays.cpp.
constexpr int SCF_FROM_TREE_OUTPUT_VALUES = SCF_STORAGE_ROOM;
constexpr int SCF_FROM_TREE_RESET_TABLE_VALUES = 2 * SCF_RESET_PAIRS;
constexpr int RESET_TABLE_PAIRS = SCF_RESET_PAIRS;
constexpr int SCF_FROM_TREE_MATERIAL_COEFS = SCF_MATERIAL_CONSTANTS;
constexpr int SCF_FROM_TREE_MATERIAL_BLOCK = SCF_MATERIAL_BLOCK;

// Element j (from 1) of the k-value block of entry e (from 1).
template <class A> auto& Block(A& a, int e, int k, int j) { return a((e - 1) * k + j); }

// Crack mode of the solver from the crack option and the advanced-crack switch.
std::int32_t Crack_Mode_Of(std::int32_t option, std::int32_t advanced) {
    // Options not listed, such as 1, 4 and 7, give 0 whatever the advanced switch says, because
    // the default case returns before the offset is added.
    int base;
    switch (option) {
    case 0:
        base = 0;
        break;
    case 2:
        base = 1;
        break;
    case 3:
        base = 2;
        break;
    case 5:
        base = 11;
        break;
    case 6:
        base = 12;
        break;
    case 8:
        base = 21;
        break;
    case 9:
        base = 22;
        break;
    default:
        return 0;
    }
    // Option 5 gives 11, or 51 with the switch on. Option 0 with the switch on gives 40, unlike an
    // unlisted option.
    return advanced != 0 ? base + 40 : base;
}

// Writes the forming block of stage s (from 1). The tables must already be sized and cleared: with
// lr null the local remeshing values are not touched and keep the zeros from sizing.
void Fill_Forming(SCF& r, int s, const Zaveduv& z, const Local_Remesh* lr, const SCF_Tree_Rules& rules) {
    r.Forming_Subtype(s) = z.Transfer_Type;
    r.Stroke_Control_Type(s) = z.Stroke_Control;
    r.Stroke_Control_Value(s) = z.Stroke_Value;
    r.Stroke_Control_Value_2(s) = z.Stroke_Limit;
    // The record keeps P1 body, P2 body, P1 node, P2 node; the forming condition body, node pairs.
    r.Stroke_P1_Body(s) = z.Stroke_Nodes[0];
    r.Stroke_P1_Node(s) = z.Stroke_Nodes[1];
    r.Stroke_P2_Body(s) = z.Stroke_Nodes[2];
    r.Stroke_P2_Node(s) = z.Stroke_Nodes[3];
    // The record has fourteen separate tables where the forming condition has one array; the
    // pointer list maps Transfer_Value[0] to Subtype_Real_1 and so on, so its order matters.
    Array_R8* transform[14] = {&r.Subtype_Real_1,  &r.Subtype_Real_2,  &r.Subtype_Real_3,  &r.Subtype_Real_4,
                               &r.Subtype_Real_5,  &r.Subtype_Real_6,  &r.Subtype_Real_7,  &r.Subtype_Real_8,
                               &r.Subtype_Real_9,  &r.Subtype_Real_10, &r.Subtype_Real_11, &r.Subtype_Real_12,
                               &r.Subtype_Real_13, &r.Subtype_Real_14};
    for (int i = 0; i < 14; ++i) (*transform[i])(s) = z.Transfer_Value[i];
    r.Storage_Mode(s) = z.Output_Division_Type;
    r.Storage_Count(s) = z.Output_Division_Count;
    r.Storage_Number(s) = z.Output_Division_Weight;
    // Record blocks count from 1 and project arrays from 0, hence j - 1. Value 1 of stage 2 lands
    // in element 101. All values are copied, whatever the division count says.
    for (int j = 1; j <= SCF_FROM_TREE_OUTPUT_VALUES; ++j)
        Block(r.Storage_List, s, SCF_FROM_TREE_OUTPUT_VALUES, j) = z.Output_Division_Values[j - 1];

    // Initial state: strain, temperature, damage, grain size.
    const std::int32_t types[4] = {z.Reset_Strain, z.Reset_Temperature, z.Reset_Damage, z.Reset_Grain_Size};
    const double values[4] = {z.Reset_Strain_Value, z.Reset_Temperature_Value, z.Reset_Damage_Value,
                              z.Reset_Grain_Size_Value};
    const std::int32_t rows[4] = {z.Reset_Strain_Rows, z.Reset_Temperature_Rows, z.Reset_Damage_Rows,
                                  z.Reset_Grain_Size_Rows};
    const double* tables[4] = {z.Reset_Strain_Table, z.Reset_Temperature_Table, z.Reset_Damage_Table,
                               z.Reset_Grain_Size_Table};
    // Index q ties these lists to the source lists above, so every list must keep the same order.
    // Temperature is q = 1 and therefore lands in the tables numbered 2, which Initial_Temperature
    // reads later.
    Array_I4* type_f[4] = {&r.Reset_Option_1, &r.Reset_Option_2, &r.Reset_Option_3, &r.Reset_Option_4};
    Array_R8* value_f[4] = {&r.Reset_Value_1, &r.Reset_Value_2, &r.Reset_Value_3, &r.Reset_Value_4};
    Array_I4* rows_f[4] = {&r.Reset_Table_Count_1, &r.Reset_Table_Count_2, &r.Reset_Table_Count_3,
                           &r.Reset_Table_Count_4};
    Array_R8* table_f[4] = {&r.Reset_Table_1, &r.Reset_Table_2, &r.Reset_Table_3, &r.Reset_Table_4};
    for (int q = 0; q < 4; ++q) {
        (*type_f[q])(s) = types[q];
        (*value_f[q])(s) = values[q];
        (*rows_f[q])(s) = rows[q];
        // The full 40 values are copied even when the row count is smaller; a reader has to use
        // the count to know how many pairs matter.
        for (int j = 1; j <= SCF_FROM_TREE_RESET_TABLE_VALUES; ++j)
            Block(*table_f[q], s, SCF_FROM_TREE_RESET_TABLE_VALUES, j) = tables[q][j - 1];
    }
    r.Reset_Coefficient_Flag(s) = z.Friction_Compensation;
    r.Reset_Mode(s) = z.Density_Reset;
    for (int j = 1; j <= 5; ++j) Block(r.Reset_Coefficient, s, 5, j) = z.Friction_Compensation_Coef[j - 1];
    // Three named density settings and two extra values share one block of five, so their order
    // here fixes their positions in Reset_Parameter.
    const double density[5] = {z.Density_Reset_Value, z.Density_Lower_Limit, z.Density_Upper_Limit,
                               z.Density_Extra[0], z.Density_Extra[1]};
    for (int j = 1; j <= 5; ++j) Block(r.Reset_Parameter, s, 5, j) = density[j - 1];
    r.Stage_Option_1(s) = z.Volume_Compensation_Direction;
    r.Stage_Option_2(s) = z.Volume_Compensation_Extra[0];
    r.Stage_Option_3(s) = z.Volume_Compensation_Extra[1];
    r.Stage_Option_4(s) = z.Volume_Compensation_Extra[2];
    r.Stage_Option_Value(s) = z.Volume_Compensation_Factor;
    r.Stage_Option_5(s) = z.Spring_Back_Steps;
    r.Stage_Option_6(s) = z.Spring_Back_Output_Multiple;

    if (lr != nullptr) {
        r.Local_Remesh_Type(s) = lr->Local_Remesh_Type;
        r.Local_Mesh_Density(s) = lr->Local_Mesh_Density;
        r.Local_Distortion_Angle(s) = lr->Local_Distortion_Angle;
        r.Local_Distortion(s) = lr->Local_Distortion;
        r.Local_Penetration(s) = lr->Local_Penetration;
        r.Local_Spare_Real(s) = lr->Local_Spare_Real;
        r.Local_Boundary_Stretching(s) = lr->Local_Boundary_Stretching;
        r.Local_Min_Thickness(s) = lr->Local_Min_Thickness;
        r.Local_After_Remeshing(s) = lr->Local_After_Remeshing;
        r.Local_Point_Method(s) = lr->Local_Point_Method;
        r.Local_Nodes_Added(s) = lr->Local_Nodes_Added;
        r.Local_Nodes_Densified(s) = lr->Local_Nodes_Densified;
        for (int j = 1; j <= 2; ++j) {
            Block(r.Local_Boundary_Node, s, 2, j) = lr->Local_Boundary_Node[j - 1];
            Block(r.Local_Densify_Factor, s, 2, j) = lr->Local_Densify_Factor[j - 1];
        }
        for (int j = 1; j <= 4; ++j) Block(r.Local_Densify_Point, s, 4, j) = lr->Local_Densify_Point[j - 1];
        r.Local_Die_Number(s) = lr->Local_Die_Number;
        r.Local_Die_Corner(s) = lr->Local_Die_Corner;
        r.Local_Repeat_Count(s) = lr->Local_Repeat_Count;
        r.Local_Region_Radius(s) = lr->Local_Region_Radius;
        r.Local_Boundary_Density(s) = lr->Local_Boundary_Density;
    }

    // The crack option is not stored as the project holds it but translated to the solver's
    // number.
    r.Stage_Code(s) = Crack_Mode_Of(z.Crack_Mode, z.Crack_Bonding);
    Block(r.Stage_Code_Int, s, 2, 1) = z.Crack_Remaining_Part;
    Block(r.Stage_Code_Int, s, 2, 2) = z.Crack_Bonding_Mode;
    const double crack[7] = {z.Crack_Critical_Damage, z.Crack_Critical_Stress, z.Crack_Weights[0],
                             z.Crack_Weights[1],      z.Crack_Weights[2],      z.Crack_Weights[3],
                             z.Crack_Weights[4]};
    for (int j = 1; j <= 7; ++j) Block(r.Stage_Code_Real, s, 7, j) = crack[j - 1];
    Block(r.Stage_Code_Limit, s, 2, 1) = z.Crack_Bonding_Angle;
    Block(r.Stage_Code_Limit, s, 2, 2) = z.Crack_Smoothing_Angle;
    // The 2-D file's reader side does not take the element groups back, so the 2-D record keeps 0.
    r.Stage_Int_Group(s) = rules.Element_Groups ? z.Number_Of_Elements / 5 : 0;
    r.Stage_Int_1(s) = z.Number_Of_Elements;
    r.Stage_Int_2(s) = z.Element_Extra[0];
    r.Stage_Int_3(s) = z.Element_Extra[1];
    r.Stage_Real_1(s) = z.Min_Strain_Rate;
    r.Stage_Real_2(s) = z.Max_Strain_Rate;
    r.Stage_Real_3(s) = z.Rigid_Zone_Param_3;
    r.Stage_Real_4(s) = z.Rigid_Zone_Param_4;
    r.Stage_Real_5(s) = z.Rigid_Zone_Param_5;
    r.Stage_Flag(s) = z.Solution_Step_Count;
    // Only the value 1 switches trapping on; any other value, 2 for example, is stored as 0.
    r.Stage_Switch(s) = z.Trapping_Analysis == 1 ? 1 : 0;
    const double trapping[4] = {z.Trapping_Min_Volume, z.Trapping_Initial_Pressure, z.Trapping_Bulk_Modulus,
                                z.Trapping_Max_Pressure_Ratio};
    for (int j = 1; j <= 4; ++j) Block(r.Stage_Switch_Real, s, 4, j) = trapping[j - 1];
    // Forming_Tail is one run of ten values: indices 0 to 2 go to triple A, 3 to 5 to triple B and
    // 6 to 9 to the quad below.
    for (int j = 1; j <= 3; ++j) {
        Block(r.Stage_Triple_A, s, 3, j) = z.Forming_Tail[j - 1];
        Block(r.Stage_Triple_B, s, 3, j) = z.Forming_Tail[3 + j - 1];
    }
    for (int j = 1; j <= 4; ++j) Block(r.Stage_Quad, s, 4, j) = z.Forming_Tail[6 + j - 1];
}

// Writes material slot e, which covers one body of one stage. It reads r.Plastic, so the process
// header must be in the record before the first call.
void Fill_Material(SCF& r, int e, const Material& m) {
    r.Material_Name(e) = m.Name;
    r.Material_Unit(e) = static_cast<std::int8_t>(m.FromLibrary);
    const double props[4] = {m.YoungsModulus, m.PoissonsRatio, m.ThermalExpansion, m.MassDensity};
    // Only four of the ten values in block A are set; the other six keep the zeros from sizing.
    for (int j = 1; j <= 4; ++j) Block(r.Material_Block_A, e, SCF_FROM_TREE_MATERIAL_BLOCK, j) = props[j - 1];
    if (r.Plastic == 3) {
        // Porous: the solver takes the porous model's constants from the second block.
        r.Material_Model(e) = 0;
        // The flag tells a filled porous slot from an empty one, since both have model 0.
        // Default_Materials skips slots with a flag and would otherwise wipe this one.
        r.Material_Flag(e) = 1;
        // The two halves of the constants change places: block values 1 to 3 come from constants 4
        // to 6, and values 4 to 6 from constants 1 to 3.
        const int order[6] = {4, 5, 6, 1, 2, 3};
        for (int j = 1; j <= 6; ++j)
            Block(r.Material_Block_B, e, SCF_FROM_TREE_MATERIAL_BLOCK, j) = m.FormConstants[order[j - 1] - 1];
        // For a porous project the ordinary constants, limits, flow table and its row count stay
        // zero.
        return;
    }
    r.Material_Model(e) = m.PlasticityModel;
    r.Material_Flag(e) = 0;
    // Forms 13 and 16 keep their four derived constants in constants 1 to 4.
    for (int j = 1; j <= 6; ++j)
        Block(r.Material_Constant, e, SCF_FROM_TREE_MATERIAL_COEFS, j) = m.FormConstants[j - 1];
    // The limits follow the six constants in the same block, so Limits[0] becomes value 7 and
    // Limits[5] value 12.
    for (int j = 1; j <= 6; ++j)
        Block(r.Material_Constant, e, SCF_FROM_TREE_MATERIAL_COEFS, 6 + j) = m.Limits[j - 1];
    for (int j = 1; j <= MATERIAL_FLOW_TABLE_SIZE; ++j)
        Block(r.Material_Table, e, SCF_MATERIAL_ROOM, j) = m.FlowTable[j - 1];
    r.Material_Table_Count(e) = m.nRow;
    r.Material_Int_2(e) = m.ME;
    r.Material_Int_3(e) = m.MT;
    r.Material_Int_4(e) = m.FormOption;
    r.Material_Int_5(e) = m.FormSwitch;
}

void Fill_Heat(SCF& r, int s, const HeatWPCS& h) {
    r.Heat_Name(s) = h.Name;
    r.Heat_Unit(s) = static_cast<std::int8_t>(h.FromLibrary);
    // Index 0 of ambient, radiation and convection goes to the three forming tables; index 1 goes
    // to stage reals 5 to 7 at the end of this function.
    r.Heat_Forming_1(s) = h.Ambient[0];
    r.Heat_Forming_2(s) = h.Radiation[0];
    r.Heat_Forming_3(s) = h.Convection[0];
    Array_I4* ints[8] = {&r.Heat_Stage_Int_1, &r.Heat_Stage_Int_2, &r.Heat_Stage_Int_3, &r.Heat_Stage_Int_4,
                         &r.Heat_Stage_Int_5, &r.Heat_Stage_Int_6, &r.Heat_Stage_Int_7, &r.Heat_Stage_Int_8};
    // One pass fills two groups: the phase switches go to integers 1 to 4 and the phase divisions
    // to integers 5 to 8.
    for (int j = 0; j < 4; ++j) {
        (*ints[j])(s) = h.PhaseOn[j];
        (*ints[4 + j])(s) = h.PhaseDivision[j];
    }
    Array_R8* reals[7] = {&r.Heat_Stage_Real_1, &r.Heat_Stage_Real_2, &r.Heat_Stage_Real_3,
                          &r.Heat_Stage_Real_4, &r.Heat_Stage_Real_5, &r.Heat_Stage_Real_6,
                          &r.Heat_Stage_Real_7};
    for (int j = 0; j < 4; ++j) (*reals[j])(s) = h.PhaseTime[j];
    (*reals[4])(s) = h.Ambient[1];
    (*reals[5])(s) = h.Radiation[1];
    (*reals[6])(s) = h.Convection[1];
}

// The forms that pass as usable are -4 to -1, 1 to 10, 13 and 16. Form 0 must count as default
// because it is what sizing leaves in a slot that no material item filled.
bool Is_Default_Form(std::int32_t form) {
    return form == 0 || form == 11 || form == 12 || form == 14 || form == 15 || form < -4 || form > 16;
}

// A body without a usable material gets form 1 (porous: form 0, option 1) and zero data; the two
// block counts stay.
void Default_Materials(SCF& r) {
    const int n = r.nStage * r.Workpiece_Count;
    const bool porous = r.Plastic == 3;
    for (int e = 1; e <= n; ++e) {
        // A slot is left alone if its flag is set, as in a filled porous slot, or if its form is
        // usable.
        if (r.Material_Flag(e) != 0 || !Is_Default_Form(r.Material_Model(e))) continue;
        r.Material_Model(e) = porous ? 0 : 1;
        r.Material_Flag(e) = porous ? 1 : 0;
        // Clearing matters for a slot that was filled from a material with a default form, such as
        // 11, since its data would otherwise stay under the new form. The name is not cleared, so
        // a named material of that kind does not count as supplied later.
        for (int j = 1; j <= SCF_FROM_TREE_MATERIAL_COEFS; ++j)
            Block(r.Material_Constant, e, SCF_FROM_TREE_MATERIAL_COEFS, j) = 0.0;
        for (int j = 1; j <= SCF_MATERIAL_ROOM; ++j) Block(r.Material_Table, e, SCF_MATERIAL_ROOM, j) = 0.0;
        for (int j = 1; j <= SCF_FROM_TREE_MATERIAL_BLOCK; ++j) {
            Block(r.Material_Block_A, e, SCF_FROM_TREE_MATERIAL_BLOCK, j) = 0.0;
            Block(r.Material_Block_B, e, SCF_FROM_TREE_MATERIAL_BLOCK, j) = 0.0;
            Block(r.Material_Block_C, e, SCF_FROM_TREE_MATERIAL_BLOCK, j) = 0.0;
        }
        r.Material_Table_Count(e) = 0;
        r.Material_Int_4(e) = 0;
        r.Material_Int_5(e) = 0;
    }
}

// The one initial temperature of the workpiece: the cold or hot default, stage 1's uniform reset
// temperature, or the mean temperature of stage 1's reset table.
double Initial_Temperature(const SCF& r, std::int32_t forming) {
    // This default also stands when there is no stage, when the reset type is above 3, or when a
    // type other than 1 has no table pairs.
    double t = forming <= 1 ? 25.0 : 1100.0;
    if (r.nStage < 1) return t;
    // Reset tables numbered 2 hold the temperature, and index 1 is the first stage. The check for
    // a stage above comes first because the tables are empty without one.
    const std::int32_t type = r.Reset_Option_2(1);
    if (type == 1) return r.Reset_Value_2(1);
    // Limiting the count to 20 keeps the loop inside stage 1's block; a larger count would run
    // into the values of stage 2.
    const int pairs = std::min<std::int32_t>(r.Reset_Table_Count_2(1), RESET_TABLE_PAIRS);
    if (type <= 3 && pairs > 0) {
        double sum = 0.0;
        // The temperature is the second value of each pair, hence 2 * p. Pairs (0, 900) and (5,
        // 1100) give 2000 / 2 = 1000; the first values carry no weight.
        for (int p = 1; p <= pairs; ++p)
            sum += Block(r.Reset_Table_2, 1, SCF_FROM_TREE_RESET_TABLE_VALUES, 2 * p);
        t = sum / pairs;
    }
    return t;
}

} // namespace

void SCF_Count_Stages(std::int32_t& nStage, std::int32_t& nBody) {
    nStage = 0;
    nBody = 0;
    // Groups seen since the last stage item. Stages with 2, 3 and 1 groups give nStage = 3 and
    // nBody = 3, so stages 1 and 3 leave slots that no material item fills.
    std::int32_t in_stage = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t) {
        if (kind == KIND_STAGE) {
            ++nStage;
            in_stage = 0;
        } else if ((kind == KIND_WORKPIECE_GROUP || kind == KIND_WORKPIECE_GROUP + 1) && nStage >= 1) {
            ++in_stage;
            nBody = std::max(nBody, in_stage);
        }
    });
}

void SCF_Size_Arrays(SCF& r, std::int32_t nStage, std::int32_t nBody) {
    // Negative counts become 0 before they are stored or multiplied, so the stored counts and the
    // table lengths always agree.
    const int S = std::max<std::int32_t>(nStage, 0);
    r.nStage = S;
    r.Workpiece_Count = std::max<std::int32_t>(nBody, 0);
    SCF_Size_Stages(r, S);
    SCF_Size_Bodies(r, S * r.Workpiece_Count);
}

// The order of steps matters: count, size, copy the header, fill by stage, then derive the
// defaults and the two reference values from the result.
void SCF_From_Tree(SCF& r, const SCF_Tree_Rules& rules) {
    std::int32_t S = 0;
    std::int32_t B = 0;
    SCF_Count_Stages(S, B);
    SCF_Size_Arrays(r, S, B);

    // Settings of the process control that follow from the project information.
    Process& p = PRJ.Process;
    // These four are written to the project first because the copies into the record below read
    // them back from p.Control.
    p.Control.Friction_Switch = rules.Friction_Switch;
    p.Control.Unit = PRJ.Info.Unit;
    p.Control.Plastic = PRJ.Info.Plastic;
    p.Control.Class_Code = PRJ.Info.Class == 2 ? 4 : PRJ.Info.Class == 3 ? 7 : 3;

    r.Title = PRJ.Info.Title;
    r.Version = p.Control.Control_Int_1;
    r.Class_Code = p.Control.Class_Code;
    r.Control_Int_3 = p.Control.Control_Int_3;
    r.Solver = p.Control.Solver;
    // Fill_Material and Default_Materials both branch on this value, so it has to be set before
    // the second walk.
    r.Plastic = p.Control.Plastic;
    r.Cores = p.Control.Cores;
    r.Control_Int_9 = p.Control.Control_Int_9;
    r.Control_Int_10 = p.Control.Control_Int_10;
    r.Stage_Control = p.Control.Stage_Control;
    r.Incompressibility = p.Control.Incompressibility;
    r.Unit = p.Control.Unit;
    r.Check_Folding = p.Control.Check_Folding;
    r.Friction_Switch = p.Control.Friction_Switch;
    r.Control_Int_16 = p.Control.Control_Int_16;
    r.Control_Int_17 = p.Control.Control_Int_17;
    r.Control_Int_18 = p.Control.Control_Int_18;
    r.Velocity_Pressure_Error = p.Velocity_Pressure_Error;
    r.FE_Error = p.FE_Error;
    r.First_Step = p.First_Step;
    r.Last_Step = p.Last_Step;
    r.Remeshing_Type = p.Remeshing_Type;
    r.Angle_Max = p.Angle_Max;
    r.Distortion = p.Distortion;
    r.Penetration = p.Penetration;
    r.Expansion = p.Expansion;
    r.After_Remeshing = p.After_Remeshing;
    r.Local_Remeshing = p.Local_Remeshing;
    r.Node_Separation_Step = p.Node_Separation_Step;
    r.Contact_R1 = p.Contact_R1;
    r.Contact_R2 = p.Contact_R2;
    // The length comes from the source array, so the record's array must have at least as many
    // elements.
    std::copy(std::begin(p.Expert_I), std::end(p.Expert_I), r.Expert_I);
    std::copy(std::begin(p.Damage_Constant), std::end(p.Damage_Constant), r.Damage_Constant);
    std::copy(std::begin(p.Expert_R), std::end(p.Expert_R), r.Expert_R);
    std::copy(std::begin(p.Solver_Real), std::end(p.Solver_Real), r.Solver_Real);

    // The counters s and b must advance by the same rules as in SCF_Count_Stages, or the slots
    // computed here would not fit the sizes chosen there.
    int s = 0;
    int b = 0;
    PRJ_Tree_Walk(PRJ.Tree_Item, [&](int, std::int32_t kind, std::int32_t o) {
        if (kind == KIND_STAGE) {
            ++s;
            // Body numbers start again in each stage; without this the second stage's bodies would
            // run past B and their materials be skipped.
            b = 0;
            return;
        }
        if (kind == KIND_WORKPIECE_GROUP || kind == KIND_WORKPIECE_GROUP + 1) {
            if (s >= 1) ++b;
            return;
        }
        if (s < 1) return; // an item outside every stage names no stage to fill
        if (kind == KIND_FORMING) {
            if (o < 1 || o > PRJ.Zaveduv.Count()) return;
            // Local remeshing shares the ordinal of the forming condition. Where its list is
            // shorter, the stage simply gets no local settings.
            const Local_Remesh* lr = o <= PRJ.Local_Remesh.Count() ? &PRJ.Local_Remesh(o) : nullptr;
            Fill_Forming(r, s, PRJ.Zaveduv(o), lr, rules);
        } else if (kind == KIND_MATERIAL || kind == KIND_MATERIAL + 1) {
            // With b = 0 the material comes before any workpiece group of its stage and has no
            // body to belong to.
            if (b < 1 || b > B || o < 1 || o > PRJ.Material.Count()) return;
            // With B = 3, body 1 of stage 2 is slot 4. Each stage takes B slots even if it has
            // fewer bodies. A second material under the same group writes the same slot again, so
            // the last one walked stands.
            Fill_Material(r, (s - 1) * B + b, PRJ.Material(o));
        } else if (kind == KIND_HEAT_WORKPIECE) {
            if (o < 1 || o > PRJ.HeatWPCS.Count()) return;
            Fill_Heat(r, s, PRJ.HeatWPCS(o));
        }
    });

    // Must follow the walk, as unfilled slots are found by the form 0 they still hold.
    Default_Materials(r);
    // Also needs the finished walk, because it reads stage 1's initial state from the record
    // rather than from the project.
    r.Heat_Real_2 = Initial_Temperature(r, PRJ.Info.Zaveduv);

    const int n_friction = PRJ.Friction.Count();
    if (n_friction >= 1) {
        double sum = 0.0;
        // Absolute values keep limits of opposite sign from cancelling: 0.1 and -0.3 give a mean
        // of 0.2 and a scale of 1.0.
        for (int i = 1; i <= n_friction; ++i) sum += std::fabs(PRJ.Friction(i).TouchLimit);
        r.Heat_Real_6 = 5.0 * sum / n_friction;
    } else {
        r.Heat_Real_6 = 0.1;
    }
}

namespace {

// Element i (from 1) of a table, the element's zero when the table does not hold it.
template <class A> auto Scf_From_Tree_Held(const A& a, long long i) {
    using T = std::decay_t<decltype(a(a.Lower()))>;
    // The index is checked in 64 bits before it is narrowed to int, and then shifted to the
    // array's own lower bound.
    if (i < 1 || i > a.Count()) return T{};
    return a(a.Lower() + static_cast<int>(i) - 1);
}

// Tests the block of entry e: with width 10, entry 2 covers elements 11 to 20. Elements the table
// does not hold read as zero and so do not make the block count as filled.
template <class A> bool Zero(const A& a, long long e, int width) {
    for (int j = 1; j <= width; ++j)
        if (Scf_From_Tree_Held(a, (e - 1) * width + j) != 0) return false;
    return true;
}

} // namespace

bool SCF_Material_Supplied(const SCF& r, long long e) {
    if (e < 1 || e > r.Material_Model.Count()) return false;
    // A name alone marks the slot as entered by the user, even if all its data is zero.
    if (!Scf_From_Tree_Held(r.Material_Name, e).View().empty()) return false;
    const std::int32_t model = Scf_From_Tree_Held(r.Material_Model, e);
    const std::int32_t flag = Scf_From_Tree_Held(r.Material_Flag, e);
    // Accepts just the two pairs that Default_Materials writes, 1 with 0 and 0 with 1.
    if (!(model == 1 && flag == 0) && !(model == 0 && flag == 1)) return false;
    // Constants get a tolerance, with the limit itself included, since a zero may come back from a
    // file as 0.0001. The negated comparison makes a NaN count as data.
    for (int j = 1; j <= SCF_FROM_TREE_MATERIAL_COEFS; ++j)
        if (!(std::fabs(Scf_From_Tree_Held(r.Material_Constant, (e - 1) * SCF_FROM_TREE_MATERIAL_COEFS +
                                                                    j)) <= SCF_MATERIAL_SMALL))
            return false;
    // Material_Int_2 and Material_Int_3 are not tested, because Default_Materials leaves them as
    // they were and they may be nonzero in a defaulted slot.
    return Scf_From_Tree_Held(r.Material_Table_Count, e) == 0 &&
           Zero(r.Material_Table, e, SCF_MATERIAL_ROOM) &&
           Zero(r.Material_Block_A, e, SCF_FROM_TREE_MATERIAL_BLOCK) &&
           Zero(r.Material_Block_B, e, SCF_FROM_TREE_MATERIAL_BLOCK) &&
           Zero(r.Material_Block_C, e, SCF_FROM_TREE_MATERIAL_BLOCK);
}

bool SCF_Heat_Supplied(const SCF& r, long long s) {
    if (s < 1 || s > r.Heat_Name.Count()) return false;
    if (!Scf_From_Tree_Held(r.Heat_Name, s).View().empty()) return false;
    // Heat values are compared with exact zero, without the tolerance that material constants get.
    // Heat_Unit takes no part in the decision.
    for (const Array_R8* a : {&r.Heat_Forming_1, &r.Heat_Forming_2, &r.Heat_Forming_3, &r.Heat_Stage_Real_1,
                              &r.Heat_Stage_Real_2, &r.Heat_Stage_Real_3, &r.Heat_Stage_Real_4,
                              &r.Heat_Stage_Real_5, &r.Heat_Stage_Real_6, &r.Heat_Stage_Real_7})
        if (Scf_From_Tree_Held(*a, s) != 0.0) return false;
    for (const Array_I4* a :
         {&r.Heat_Stage_Int_1, &r.Heat_Stage_Int_2, &r.Heat_Stage_Int_3, &r.Heat_Stage_Int_4,
          &r.Heat_Stage_Int_5, &r.Heat_Stage_Int_6, &r.Heat_Stage_Int_7, &r.Heat_Stage_Int_8})
        if (Scf_From_Tree_Held(*a, s) != 0) return false;
    return true;
}

namespace {

// Shared numbering for materials and heats. If slots 2 and 4 are supplied, slot 5 gives record 5 -
// 2 = 3, while slots 2 and 4 give 0. Each call tests all earlier slots again, so numbering a whole
// table costs quadratic time.
template <class Supplied> std::int32_t Record_Of(const SCF& r, long long e, Supplied supplied) {
    if (e < 1 || e > INT32_MAX || supplied(r, e)) return 0;
    long long record = e;
    for (long long k = 1; k < e; ++k)
        if (supplied(r, k)) --record;
    return static_cast<std::int32_t>(record);
}

} // namespace

std::int32_t SCF_Material_Record(const SCF& r, long long e) { return Record_Of(r, e, SCF_Material_Supplied); }

std::int32_t SCF_Heat_Record(const SCF& r, long long s) { return Record_Of(r, s, SCF_Heat_Supplied); }

namespace {

// Counts with the same test as Record_Of, so the last slot that is not supplied gets a record
// number equal to this total. The cap on n keeps the count within 32 bits.
template <class Supplied> std::int32_t Records_In(const SCF& r, long long n, Supplied supplied) {
    std::int32_t records = 0;
    for (long long k = 1; k <= std::min<long long>(n, INT32_MAX); ++k)
        if (!supplied(r, k)) ++records;
    return records;
}

} // namespace

std::int32_t SCF_Material_Records(const SCF& r) {
    // One factor is widened before multiplying, so the product of two large counts does not
    // overflow 32 bits. Negative counts act as 0 and give no records.
    return Records_In(r, static_cast<long long>(std::max(r.nStage, 0)) * std::max(r.Workpiece_Count, 0),
                      SCF_Material_Supplied);
}

std::int32_t SCF_Heat_Records(const SCF& r) {
    return Records_In(r, std::max(r.nStage, 0), SCF_Heat_Supplied);
}

void Q2DSCF_Size_Arrays(std::int32_t nStage, std::int32_t nBody) { SCF_Size_Arrays(PM2D.SCF, nStage, nBody); }

void Q2DSCF_From_Tree() {
    // The reset comes first because the fill assigns only the fields it knows; the counted heat
    // lists at the end of the record, for example, are not sized or written by it.
    PM2D_Free_SCF();
    SCF_From_Tree(PM2D.SCF, SCF_Tree_Rules{});
}
