/*
 * Builds the die part of the project tree by appending items to PRJ.Tree_Item. The four public
 * entry points for upper and lower dies in 2-D and 3-D all end in Add_Die_Groups, which sees
 * either die list through Die_View, appends a group for each matching die and then its children.
 * No record index is passed along: the builders count the items of their family already in the
 * table and take the following record. The table is thus the shared state, and the order of calls
 * decides which record an item shows.
 */
#include "model/tree/die_tree_items.h"

#include "base/vector.h"
#include "model/conditions/condition_item_labels.h"
#include "model/conditions/die_conditions_to_project.h"
#include "model/conditions/die_press_fill.h"
#include "model/conditions/die_type_item_label.h"
#include "model/conditions/scf_from_tree.h"
#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// What the group builder needs of a die of either die list: its place and which of its items the
// user entered (the save supplies the others, and the loader took no record for them).
struct Die_View {
    std::int32_t Stage = 0;
    std::int32_t Side = 0;
    bool Model = false, Material = false, Press = false, Friction = false, Heat = false;
};

// The initialisers follow the field order of Die_View, so the two must change together. The stage
// comes as an argument because the 2-D and 3-D dies name that field differently. Model asks
// whether something is present, whereas the other four flags negate a test for supplied data.
template <class Die> Die_View View_Of(const Die& d, std::int32_t stage) {
    return {stage,
            d.Side,
            PRJ_Die_Has_Model(d),
            !PRJ_Die_Material_Supplied(d),
            !Die_Press_Supplied(d),
            !Die_Friction_Supplied(d),
            !PRJ_Die_Heat_Supplied(d)};
}

// Number of dies of a list whose count is stored signed; never more than the records held.
template <class List> int Die_Tree_Items_Die_Count(std::int32_t n_die, const List& list) {
    // A stored count of -4 with 3 records held gives 3.
    return std::min(std::abs(n_die), list.Count());
}

std::string_view Group_Word(bool upper) {
    switch (Language_Index) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
    case LANGUAGE_CHINESE_TRADITIONAL:
        return upper ? "上模" : "下模";
    case LANGUAGE_JAPANESE:
        return upper ? "上型" : "下型";
    case LANGUAGE_KOREAN:
        return upper ? "상부금형" : "하부금형";
    default:
        return upper ? "Upper Die" : "Lower Die";
    }
}

// Die groups of one stage and side, over a die list seen through `die_at`.
template <class Die_At, class Add_Condition>
void Add_Die_Groups(bool upper, std::int32_t parent, std::int32_t& own, std::int32_t stage, int n_die,
                    Die_At die_at, std::int32_t w, Add_Condition add_condition) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t first_kind = upper ? PRJ_ITEM_UPPER_DIE : PRJ_ITEM_LOWER_DIE;
    // k numbers the label within this call, while the ordinal below counts through the whole
    // table. If an earlier stage had two upper dies, the first one here is again labelled without
    // a number but gets ordinal 3.
    int k = 0;
    for (int die = 1; die <= n_die; ++die) {
        const Die_View d = die_at(die);
        // Side 1 is upper and any other value lower, so a die of the stage falls into exactly one
        // of the two passes.
        if (d.Stage != stage || (d.Side == 1) != upper) continue;
        ++k;
        std::string text(Group_Word(upper));
        if (k >= 2) text += PRJ_Number_Text(k);
        // Counted before the append, or the new group would count itself.
        const std::int32_t ordinal = PRJ_Count_Items(t, first_kind, first_kind + 1) + 1;
        const std::int32_t g = PRJ_Append_Item(t, PRJ_Label_Text(text), first_kind, ordinal, parent);
        own = g;
        // All children of a die are appended before the next die is visited; the counting in the
        // child builders depends on this order to match records to dies.
        if (d.Model && upper) PRJ_Tree_Add_UDIE_Model(die, g);
        if (d.Model && !upper) PRJ_Tree_Add_LDIE_Model(die, g);
        if (d.Material) PRJ_Tree_Add_Die_Material(die, g, w);
        if (d.Press) PRJ_Tree_Add_Press(die, g);
        if (d.Friction) PRJ_Tree_Add_Friction(die, g);
        // Called without a flag, since the callback itself decides from the die's code whether
        // there is a condition to show.
        add_condition(die, g);
        if (d.Heat) PRJ_Tree_Add_HeatDIES(g);
    }
}

// Workpiece materials ahead of the die materials: those the open took from the record's slots.
std::int32_t Workpiece_Materials(const SCF& scf) { return SCF_Material_Records(scf); }

void Add_Groups_2D(bool upper, std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    const PM2D_SIF& sif = PM2D.SIF;
    // die_at takes the 1-based die number, the same number the child builders receive as `die`.
    auto die_at = [&](int i) { return View_Of(sif.Die_Data(i), sif.Die_Data(i).Stage_No); };
    Add_Die_Groups(upper, parent, own, stage, Die_Tree_Items_Die_Count(sif.nDie, sif.Die_Data), die_at,
                   Workpiece_Materials(PM2D.SCF), PRJ_Tree_Add_TypeDIES_2D);
}

void Add_Groups_3D(bool upper, std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    const PM3D_SIF& sif = PM3D.SIF;
    auto die_at = [&](int i) { return View_Of(sif.Die_Data(i), sif.Die_Data(i).Stage); };
    Add_Die_Groups(upper, parent, own, stage, Die_Tree_Items_Die_Count(sif.nDie, sif.Die_Data), die_at,
                   Workpiece_Materials(PM3D.SCF), PRJ_Tree_Add_TypeDIES_3D);
}

void Add_Die_Model(bool upper, std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const Model_Array& models = upper ? PRJ_UDIE : PRJ_LDIE;
    const std::int32_t first_kind = upper ? PRJ_ITEM_UDIE_MODEL : PRJ_ITEM_LDIE_MODEL;
    const int count = std::min(upper ? PRJ.nUDIE : PRJ.nLDIE, models.Count());
    // The range spans four kinds, so models with and without an axis share one numbering. With the
    // upper family starting at 34 it ends at 37, just before the lower one at 38.
    const std::int32_t o = PRJ_Count_Items(t, first_kind, first_kind + 3) + 1;
    if (o > count) return;
    const Model& model = models(o);
    // The length of the axis from Ref_P1 to Ref_P2 picks the kind: coinciding points give 0 and
    // first_kind, points 1 apart give first_kind + 1.
    double d = 0;
    Vec_Dist_R8(model.Ref_P1, model.Ref_P2, d, 3);
    const std::int32_t kind = d < 0.001 ? first_kind : first_kind + 1;
    PRJ_Append_Item(t, PRJ_Label_Record(model.Name, model.Name_Flag, upper ? "Upper Die" : "Lower Die", o),
                    kind, o, parent);
}

// Die conditions and the item each gives: kind, the family a running number counts over (0 for a
// value label), and the word of the label.
// Die type (1 to 8) of a die of the 2-D list, 0 for none.
int Die_Tree_Items_Die_Type_2D(std::int32_t code, std::int32_t binder, std::int32_t back_pressure) {
    // The codes differ from those of the 3-D list: -1 gives type 1 here but type 5 there, so the
    // two mappings cannot be exchanged. Back pressure and binder each split in two by their
    // control value, 1 giving the lower type.
    switch (code) {
    case -1:
        return 1;
    case 16:
        return back_pressure == 1 ? 2 : 3;
    case 3:
        return 4;
    case -2:
        return 5;
    case 2:
        return 6;
    case 17:
        return binder == 1 ? 7 : 8;
    default:
        return 0;
    }
}

// Die type of a die of the 3-D list, 0 for none. Code 16 is a spring when its force is positive.
int Die_Tree_Items_Die_Type_3D(std::int32_t code, double force, std::int32_t binder,
                               std::int32_t back_pressure) {
    switch (code) {
    // The force is tested before the control value: a force of 500 gives type 1 even when
    // back_pressure is 1, while a force of 0 with back_pressure 0 gives type 3.
    case 16:
        if (force > 0) return 1;
        return back_pressure == 1 ? 2 : 3;
    case 3:
        return 4;
    case -1:
        return 5;
    case 11:
        return 6;
    case 17:
        return binder == 1 ? 7 : 8;
    default:
        return 0;
    }
}

void Add_Condition_Item(int die_type, std::int32_t parent) {
    // Returning before the count means that a die without a condition uses up no TypeDIES record.
    if (die_type < 1 || die_type > 8) return; // the code names no condition
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int count = std::min(PRJ.nTypeDIES, PRJ.TypeDIES.Count());
    // All eight types draw on the one TypeDIES array, so the count covers the whole family of
    // kinds and not just the kind about to be added.
    const std::int32_t r = PRJ_Count_Items(t, PRJ_ITEM_TYPEDIES, PRJ_ITEM_TYPEDIES_LAST) + 1;
    if (r > count) return;
    // The label is composed before the item exists, hence nItem + 1, the entry it is about to
    // take. Die type 4 becomes kind 93.
    PRJ_Append_Item(t, PRJ_TypeDIES_Label_For(PRJ.TypeDIES(r), die_type, t.nItem + 1), 89 + die_type, r,
                    parent);
}

} // namespace

// For each stage this has to run before the lower-die builder. The other way round, a lower die
// would take the records the loader stored for an upper one.
void PRJ_Tree_Add_Upper_Dies_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Add_Groups_2D(true, parent, own, stage);
}

void PRJ_Tree_Add_Lower_Dies_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Add_Groups_2D(false, parent, own, stage);
}

void PRJ_Tree_Add_Upper_Dies_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Add_Groups_3D(true, parent, own, stage);
}

void PRJ_Tree_Add_Lower_Dies_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    Add_Groups_3D(false, parent, own, stage);
}

void PRJ_Tree_Add_UDIE_Model(std::int32_t /*die*/, std::int32_t parent) { Add_Die_Model(true, parent); }

void PRJ_Tree_Add_LDIE_Model(std::int32_t /*die*/, std::int32_t parent) { Add_Die_Model(false, parent); }

void PRJ_Tree_Add_HeatDIES(std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int count = std::min(PRJ.nHeatDIES, PRJ.HeatDIES.Count());
    if (count <= 0) return;
    const std::int32_t m = PRJ_Count_Items(t, PRJ_ITEM_HEATDIES, PRJ_ITEM_HEATDIES);
    // With 2 records and 2 heat items in the table, m + 1 is 3 and nothing is added.
    if (m + 1 > count) return;
    const HeatDIES& record = PRJ.HeatDIES(m + 1);
    PRJ_Append_Item(t, PRJ_Label_Record(record.Name, record.FromLibrary, "HeatDIES", m + 1),
                    PRJ_ITEM_HEATDIES, m + 1, parent);
}

void PRJ_Tree_Add_Die_Material(std::int32_t /*die*/, std::int32_t parent, std::int32_t w) {
    if (PRJ.Info.Problem < 2) return; // a flow analysis has no die materials
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int count = std::min(PRJ.nMaterial, PRJ.Material.Count());
    // Both material kinds are counted together, so a die material of either kind moves the next
    // one on by one record.
    const std::int32_t c = PRJ_Count_Items(t, PRJ_ITEM_DIE_MATERIAL, PRJ_ITEM_DIE_MATERIAL_2);
    // Added in 64 bits and checked against the range before narrowing, so a large w cannot
    // overflow. With w = 2 and one die material present, o is 4 while the label number c + 1 is 2.
    const std::int64_t o = std::int64_t{w} + c + 1;
    if (o < 1 || o > count) return;
    const Material& material = PRJ.Material(static_cast<int>(o));
    const std::int32_t kind =
        PRJ_Material_Model_Alt(material.PlasticityModel) ? PRJ_ITEM_DIE_MATERIAL_2 : PRJ_ITEM_DIE_MATERIAL;
    PRJ_Append_Item(t, PRJ_Label_Record(material.Name, material.FromLibrary, "ToolSteel", c + 1), kind,
                    static_cast<std::int32_t>(o), parent);
}

void PRJ_Tree_Add_Press(std::int32_t /*die*/, std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int count = std::min(PRJ.nPress, PRJ.Press.Count());
    const std::int32_t o = PRJ_Count_Items(t, PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST) + 1;
    if (o > count) return;
    // The item is appended with an empty label and the first press kind as placeholders, because
    // Press_Item_Texts works on an existing item. LIB.Press must be filled before that call, and
    // whatever press it held is lost.
    const std::int32_t id = PRJ_Append_Item(t, PRJ_Label_Text(""), PRJ_ITEM_PRESS, o, parent);
    Press_Record_Copy(PRJ.Press(o), LIB.Press);
    Press_Item_Texts(id);
}

void PRJ_Tree_Add_Friction(std::int32_t /*die*/, std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int count = std::min(PRJ.nFriction, PRJ.Friction.Count());
    const std::int32_t o = PRJ_Count_Items(t, PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST) + 1;
    if (o > count) return;
    // Same sequence as for a press: append a placeholder, copy the record to LIB.Friction, then
    // let the label routine read it from there.
    const std::int32_t id = PRJ_Append_Item(t, PRJ_Label_Text(""), PRJ_ITEM_FRICTION, o, parent);
    Friction_Record_Copy(PRJ.Friction(o), LIB.Friction);
    PRJ_Friction_Item_Label(id);
}

void PRJ_Tree_Add_TypeDIES_2D(std::int32_t die, std::int32_t parent) {
    const PM2D_SIF& sif = PM2D.SIF;
    // Die numbers start at 1; the check covers direct callers, as Add_Die_Groups stays within the
    // same count.
    if (die < 1 || die > Die_Tree_Items_Die_Count(sif.nDie, sif.Die_Data)) return;
    const PM2D_Die& d = sif.Die_Data(die);
    Add_Condition_Item(Die_Tree_Items_Die_Type_2D(d.Die_Kind, d.Type17_N2, d.Type16_N), parent);
}

void PRJ_Tree_Add_TypeDIES_3D(std::int32_t die, std::int32_t parent) {
    const PM3D_SIF& sif = PM3D.SIF;
    if (die < 1 || die > Die_Tree_Items_Die_Count(sif.nDie, sif.Die_Data)) return;
    const Q3DSIF_Die& d = sif.Die_Data(die);
    // Type16[1] is passed as the force whose sign separates type 1 from types 2 and 3; the 2-D
    // call has no such argument because its codes already tell them apart.
    Add_Condition_Item(Die_Tree_Items_Die_Type_3D(d.Die_Kind, d.Type16[1], d.Type17_N2, d.Type16_N), parent);
}
