/*
 * Appends the workpiece, symmetry and forming items of a stage to PRJ.Tree_Item and makes their
 * labels. Groups, materials and heats are chosen from the condition part of the set-up record,
 * while the items' names and kinds come from the project arrays, whose bounds are checked before a
 * record is read. Two steps reach beyond the tree: a forming item first carries the stage's stroke
 * data into PRJ.Zaveduv, and a material item overwrites LIB.Material to get its label. The set-up
 * record must therefore still be loaded when these functions run.
 */
#include "model/tree/process_tree_items.h"

#include "model/conditions/scf_from_tree.h"
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <cmath>
#include <string>

namespace {

std::string_view Workpiece_Word() { return PRJ_Language_Word("Workpiece", "工件", "工件", "素材", "소재"); }

// The ordinal counts groups over the whole table, while the label number restarts in each stage.
// With two groups per stage, the first group of stage 2 has ordinal 3 but is labelled without a
// number.
std::int32_t Append_Workpiece_Group(std::int32_t parent, int number) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = 1 + PRJ_Count_Items(t, PRJ_ITEM_WORKPIECE, PRJ_ITEM_WORKPIECE + 1);
    std::string text(Workpiece_Word());
    if (number >= 2) text += PRJ_Number_Text(number);
    return PRJ_Append_Item(t, PRJ_Label_Text(text), PRJ_ITEM_WORKPIECE, ordinal, parent);
}

void Append_Symmetry(std::int32_t parent, std::int32_t& own, std::int32_t stage, const std::string& text) {
    const std::int32_t ordinal = (stage == 1 && PRJ.nSYMM > 0) ? 1 : 0;
    own = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(text), PRJ_ITEM_SYMMETRY, ordinal, parent);
}

// Element i (from 1) of a per-stage column, or fallback when the column is shorter.
template <class T> T Stage_Value(const Typed_Array<T>& a, int i, T fallback) {
    return (i >= a.Lower() && i <= a.Upper()) ? a(i) : fallback;
}

// Replaces the stroke data of one project stage with that of the condition part. A stage outside
// either array, or one whose code has no points, leaves before the first write, so its record
// keeps what the loader put there. Code, points and value are written together once the checks
// have passed.
template <class Die, class Size>
void Carry_Stroke(const SCF& scf, const Typed_Array<Die>& dies, std::int32_t n_die, Size size, int stage) {
    if (stage < 1 || stage > std::min(PRJ.nForming, PRJ.Zaveduv.Count())) return;
    // A stage the condition part does not hold has no stroke data to carry.
    if (stage > scf.Stroke_Control_Type.Upper() || stage < scf.Stroke_Control_Type.Lower()) return;
    const std::int32_t code = scf.Stroke_Control_Type(stage);
    if (!PRJ_Stroke_Code_Has_Points(code)) return;
    // The stroke columns may be shorter than the control-type column. A missing value reads as 0.0
    // and a missing die or node as 0, which the point conversion rejects as below 1.
    const double value = Stage_Value(scf.Stroke_Control_Value, stage, 0.0);
    Zaveduv& z = PRJ.Zaveduv(stage);
    z.Stroke_Control = code;
    // The result for the first point is not looked at: if it is invalid its die and node become 0,
    // but the stroke value can still be kept.
    PRJ_Signed_Die_Point(dies, n_die, Stage_Value(scf.Stroke_P1_Body, stage, 0),
                         Stage_Value(scf.Stroke_P1_Node, stage, 0), size, z.Stroke_Nodes[0],
                         z.Stroke_Nodes[1]);
    const bool second = PRJ_Signed_Die_Point(dies, n_die, Stage_Value(scf.Stroke_P2_Body, stage, 0),
                                             Stage_Value(scf.Stroke_P2_Node, stage, 0), size,
                                             z.Stroke_Nodes[2], z.Stroke_Nodes[3]);
    // The second point decides the stroke value, as it did when the points were converted one
    // after the other.
    z.Stroke_Value = second ? value : 0.0;
}

// Unlike the counted ordinals of stages and groups, this one is the stage number itself, matching
// the index Carry_Stroke uses in PRJ.Zaveduv.
void Append_Forming(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    own = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(PRJ_Forming_Label_Text(stage)), PRJ_ITEM_FORMING,
                          stage, parent);
}

// The material item of group i of a stage (the record of its own slot, stage by stage) and, under
// the first group, the stage's heat item, each only when the user entered it: a slot the save filled
// for a group without one gave no record.
void Add_Workpiece_Conditions(const SCF& scf, std::int32_t stage, int i, int groups, std::int32_t g) {
    // Material slots run stage by stage, with the larger of the two counts as the stride. With two
    // slots per stage, group 1 of stage 3 reads slot (3 - 1) * 2 + 1 = 5. The product is formed in
    // 64 bits so that large counts do not overflow. A record number of 0 means there is nothing to
    // show.
    const std::int64_t per_stage = std::max<std::int64_t>(scf.Workpiece_Count, groups);
    if (const std::int32_t m = SCF_Material_Record(scf, (std::int64_t{stage} - 1) * per_stage + i))
        PRJ_Tree_Add_Material(m, g);
    if (i != 1) return;
    if (const std::int32_t h = SCF_Heat_Record(scf, stage)) PRJ_Tree_Add_HeatWPCS(h, g);
}

} // namespace

void PRJ_Tree_Add_Workpiece_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    // The count can be negative, so its absolute value is used. With 0 the loop does not run and
    // own keeps the caller's value.
    const int groups = std::abs(PM2D.SIF.nWorkpiece);
    for (int i = 1; i <= groups; ++i) {
        const std::int32_t g = Append_Workpiece_Group(parent, i);
        own = g;
        if (i == 1 && stage == 1) PRJ_Tree_Add_WPCS_Model(1, g);
        Add_Workpiece_Conditions(PM2D.SCF, stage, i, groups, g);
    }
}

void PRJ_Tree_Add_Workpiece_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    const std::int32_t g = Append_Workpiece_Group(parent, 1);
    own = g;
    if (stage == 1) PRJ_Tree_Add_WPCS_Model(1, g);
    Add_Workpiece_Conditions(PM3D.SCF, stage, 1, 1, g);
}

void PRJ_Tree_Add_WPCS_Model(std::int32_t index, std::int32_t parent) {
    // The index is just a gate here; the record shown is picked by the ordinal counted below.
    if (index != 1 || PRJ.nWPCS <= 0) return;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The item shows the record its ordinal names, like every record item.
    const std::int32_t ordinal = 1 + PRJ_Count_Items(t, PRJ_ITEM_WPCS_MODEL, PRJ_ITEM_WPCS_MODEL + 3);
    if (ordinal > std::min(PRJ.nWPCS, PRJ_WPCS.Count())) return;
    const Model& m = PRJ_WPCS(ordinal);
    PRJ_Item_Label label;
    // A given name wins over the kind, so a named tetrahedral body shows its name and not
    // "Brick(T4)".
    if (m.Name_Flag == 1)
        label = PRJ_Label_Named(m.Name);
    else if (m.Kind == 6)
        label = PRJ_Label_Text("Brick(T4)");
    else
        label = PRJ_Label_Text("Workpiece");
    const std::int32_t own = PRJ_Append_Item(t, label, PRJ_ITEM_WPCS_MODEL, ordinal, parent);
    // An unnamed generated shape (kind 1 rectangle profile, 2 half disc, 3 elliptic profile) is named
    // after the shape that its kind, its generation mode (Tag) and its first size make. Profiles,
    // surfaces and meshes (kinds 4 to 6) are no generated shape and keep the word.
    if (m.Name_Flag == 1 || m.Kind < 1 || m.Kind > 3) return;
    // For kind 1 the Tag is tested before the size. Tag 2 gives code 3 whatever the size;
    // otherwise a Local_A[0] of 5.0 gives 2 and one of 0.0 gives 1, the tolerance keeping rounding
    // noise from counting as a size.
    const std::int32_t code = m.Kind == 2                      ? 4
                              : m.Kind == 3                    ? 5
                              : m.Tag == 2                     ? 3
                              : std::fabs(m.Local_A[0]) > 1e-4 ? 2
                                                               : 1;
    // Ids start at 0 for the root while table entries start at 1, so the entry of the new item is
    // own + 1.
    Model_Shape_Label(PRJ_ITEM_WPCS_MODEL, ordinal, own + 1, code, m.Tag, m.Local_A[0]);
}

void PRJ_Tree_Add_HeatWPCS(std::int32_t index, std::int32_t parent) {
    if (PRJ.nHeatWPCS <= 0 || index < 1 || index > std::min(PRJ.nHeatWPCS, PRJ.HeatWPCS.Count())) return;
    const HeatWPCS& h = PRJ.HeatWPCS(index);
    PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Record(h.Name, h.FromLibrary, "HeatWPCS", index),
                    PRJ_ITEM_HEATWPCS, index, parent);
}

void PRJ_Tree_Add_Material(std::int32_t index, std::int32_t parent) {
    if (index < 1 || index > std::min(PRJ.nMaterial, PRJ.Material.Count())) return;
    const Material& m = PRJ.Material(index);
    const std::int32_t kind =
        PRJ_Material_Model_Alt(m.PlasticityModel) ? PRJ_ITEM_MATERIAL_2 : PRJ_ITEM_MATERIAL;
    // The item must exist before it can be labelled: it is appended with an empty text, the record
    // is copied to LIB.Material, and PRJ_Material_Label then sets the label from there. Whatever
    // LIB.Material held before is lost.
    const std::int32_t own = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(""), kind, index, parent);
    Material_Copy(m, LIB.Material);
    PRJ_Material_Label(own);
}

void PRJ_Tree_Add_Symm_Axis(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Append_Symmetry(parent, own, stage, PRJ_Symmetry_Label_Text(true));
}

void PRJ_Tree_Add_Symm_Plane(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Append_Symmetry(parent, own, stage, PRJ_Symmetry_Label_Text(false));
}

std::string PRJ_Symmetry_Label_Text(bool two_d) {
    if (two_d) {
        const std::string_view word =
            PRJ_Language_Word("Symm_Axis (", "对称轴 (", "對稱軸 (", "対称軸 (", "대칭축 (");
        return std::string(word) + PRJ_Number_Text(PRJ.Info.Simulation == 2 ? 0 : 1) + ")";
    }
    const std::string_view word =
        PRJ_Language_Word("Symm_Plane (", "对称面 (", "對稱面 (", "対称面 (", "대칭면 (");
    return std::string(word) + PRJ_Number_Text(PRJ.nSYMM) + ")";
}

std::string PRJ_Stage_Label_Text(std::int32_t n) {
    const std::string word(PRJ_Language_Word("Stage", "工步", "工步", "ステージ", "단"));
    const std::string number = PRJ_Number_Text(n);
    // Language values outside 2 to 5 take the English order, word first. Forming labels differ:
    // their number follows the word in all languages.
    return Language_Index >= 2 && Language_Index <= 5 ? number + word : word + number;
}

std::string PRJ_Forming_Label_Text(std::int32_t n) {
    return std::string(PRJ_Language_Word("Zaveduv", "成型条件", "成型條件", "成形条件", "성형조건")) +
           PRJ_Number_Text(n);
}

// This list decides whether Carry_Stroke touches a stage at all. The negative codes are no mirror
// of the positive ones: -11 is listed like 11, but -2 is not although 2 is.
bool PRJ_Stroke_Code_Has_Points(std::int32_t code) {
    switch (code) {
    case 2:
    case 11:
    case 12:
    case 22:
    case 32:
    case 52:
    case 60:
    case -11:
    case -12:
    case -111:
    case -112:
    case -121:
    case -122:
        return true;
    default:
        return false;
    }
}

void PRJ_Tree_Add_Forming_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Carry_Stroke(PM2D.SCF, PM2D.SIF.Die_Data, PM2D.SIF.nDie, PM2D_Die_Model_Points, stage);
    Append_Forming(parent, own, stage);
}

void PRJ_Tree_Add_Forming_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Carry_Stroke(
        PM3D.SCF, PM3D.SIF.Die_Data, PM3D.SIF.nDie, [](const Q3DSIF_Die& d) { return d.nNode; }, stage);
    Append_Forming(parent, own, stage);
}
