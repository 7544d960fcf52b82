#include "model/conditions/record_units.h"

#include "model/conditions/material_row_texts.h"
#include "model/conditions/tree_item_labels.h"
#include "model/process/stroke_codes.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_sinks.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <functional>

namespace {

// The maximum flow stress a material may claim, in either unit system.
constexpr double FLOW_STRESS_CAP = 100000.0;

std::function<void(int row)>& Material_Row_Sink() {
    static std::function<void(int row)> sink;
    return sink;
}

// Multiplies column `column` (from 1) of the first `rows` rows of width `width` by f.
void Scale_Column(double* table, int capacity, int width, int column, int rows, double f) {
    rows = std::clamp(rows, 0, capacity / width);
    for (int r = 1; r <= rows; ++r) table[(r - 1) * width + column - 1] *= f;
}

// Runs set(unit, record i) over the first `count` records of a workspace array. A unit that is no
// unit system (a reset information record) changes nothing: giving every record that byte would
// forget the unit its values are in.
template <class T, class Set> void Convert_All(Typed_Array<T>& array, std::int32_t count, int unit, Set set) {
    if (unit != 1 && unit != 2) return;
    const int n = std::min<int>(count, array.Count());
    for (int i = array.Lower(); i < array.Lower() + n; ++i) set(unit, array(i));
}

// Runs set(unit, record) over the project records of a kind, the count read once.
template <class T, class Set> void Convert_Project(Typed_Array<T>& array, std::int32_t count, Set set) {
    Convert_All(array, std::max<std::int32_t>(count, 0), PRJ.Info.Unit, set);
}

} // namespace

double Unit_Factor(int from, int to) {
    if (from == 1 && to == 2) return UNIT_KGF_TO_N;
    if (from == 2 && to == 1) return UNIT_N_TO_KGF;
    return 1.0;
}

void Material_Set_Unit(int unit, Material& m) {
    const double f = Unit_Factor(m.Unit, unit);
    m.Unit = static_cast<std::uint8_t>(unit & 0xFF);
    double* c = m.FormConstants;
    double* t = m.FlowTable;
    const int n = MATERIAL_FLOW_TABLE_SIZE;
    switch (m.PlasticityModel) {
    case 1:
    case 2:
    case 3:
    case 9:
    case -1:
    case -2:
    case -3:
        m.YoungsModulus *= f;
        c[0] *= f;
        break;
    case 10:
        // The yield and tensile strengths the factor is derived from are stresses as well.
        m.YoungsModulus *= f;
        c[0] *= f;
        c[3] *= f;
        c[4] *= f;
        break;
    case 4:
    case -4:
    case 101:
        m.YoungsModulus *= f;
        c[0] *= f;
        c[1] *= f;
        break;
    case 5:
        m.YoungsModulus *= f;
        c[4] *= f;
        break;
    case 6:
        m.YoungsModulus *= f;
        Scale_Column(t, n, 6, 3, m.nRow, f);
        break;
    case 7:
        m.YoungsModulus *= f;
        Scale_Column(t, n, 4, 2, m.nRow, f);
        break;
    case 8:
        m.YoungsModulus *= f;
        c[5] *= f;
        Scale_Column(t, n, 3, 2, m.nRow, f);
        break;
    case 13:
    case 16:
        m.YoungsModulus *= f;
        Scale_Column(t, n, 4, 3, m.nRow, f);
        break;
    default:
        break;
    }
    m.Limits[0] *= f;
    m.Limits[1] = std::min(m.Limits[1] * f, FLOW_STRESS_CAP);
    m.LimitsShown[0] *= f;
    m.LimitsShown[1] = std::min(m.LimitsShown[1] * f, FLOW_STRESS_CAP);
}

void Friction_Set_Unit(int unit, Friction& record) { record.Unit = static_cast<std::uint8_t>(unit & 0xFF); }
void Press_Set_Unit(int unit, Press& record) {
    // Of a press's values only the hammer's load (pneumatic load plus dead weight) is a force.
    const int to = unit & 0xFF;
    if (record.PressModel == 3) record.PressTable[PRESS_HAMMER_LOAD] *= Unit_Factor(record.Unit, to);
    record.Unit = static_cast<std::uint8_t>(to);
}
void HeatWPCS_Set_Unit(int unit, HeatWPCS& record) { record.Unit = static_cast<std::uint8_t>(unit & 0xFF); }
void HeatDIES_Set_Unit(int unit, HeatDIES& record) { record.Unit = static_cast<std::uint8_t>(unit & 0xFF); }

void TypeDIES_Set_Unit(int unit, TypeDIES& d) {
    const double f = Unit_Factor(d.Unit, unit);
    const int rows = std::clamp<int>(d.nRow, 0, TYPEDIES_ROWS_MAX);
    const auto forces = [&] {
        for (int r = 0; r < rows; ++r) d.ForceTable[r][1] *= f;
    };
    switch (d.TypeDIESModel) {
    case 1: // spring: constant and preload
        d.SpringData[TYPEDIES_SPRING_CONSTANT] *= f;
        d.SpringData[TYPEDIES_FORCE] *= f;
        break;
    case 2:
    case 3:
        forces();
        break;
    case 4: // force limit
        d.SpringData[TYPEDIES_FORCE] *= f;
        break;
    case 7:
    case 8:
        // The interfacial stress is a stress whatever its sign: a user's limit is stored negative, and
        // a positive one (Automatic) is the stress a save last computed, which stays positive.
        d.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] *= f;
        d.ContactData[TYPEDIES_BINDER_SPRING_CONSTANT] *= f;
        // A non-positive preload is a mark, not a force.
        if (d.ContactData[TYPEDIES_BINDER_PRELOAD] > 0.0) d.ContactData[TYPEDIES_BINDER_PRELOAD] *= f;
        forces();
        break;
    default:
        break;
    }
    d.Unit = static_cast<std::uint8_t>(unit & 0xFF);
}

namespace {
const Hook_Registration WSP_Set_Material_Row_Sink_Registration(
    "WSP_Set_Material_Row_Sink", [] { return static_cast<bool>(Material_Row_Sink()); },
    [] { Material_Row_Sink() = {}; });
} // namespace

void WSP_Set_Material_Row_Sink(std::function<void(int row)> sink) { Material_Row_Sink() = std::move(sink); }

void WSP_Convert_Units_Material() {
    Convert_All(WSP.Material, WSP.nMaterial, WSP.Info.Unit, Material_Set_Unit);
    const WSP_List_Record& list = WSP.WSP_List;
    const int rows = std::min({list.nList, list.Kind.Count(), list.Index.Count()});
    const int materials = std::min<int>(WSP.nMaterial, WSP.Material.Count());
    bool rewritten = false;
    for (int r = 1; r <= rows; ++r) {
        const int kind = list.Kind(r);
        if (kind < 50 || kind > 53) continue;
        // A row whose Index names no material keeps its texts: composing them would show another
        // record's values.
        const int index = list.Index(r);
        if (index < 1 || index > materials) continue;
        // The row texts are composed from the working record, which keeps the last row's material.
        Material_Copy(WSP.Material(index), WSP_Material_Work);
        WSP_Material_Row_Text(r - 1);
        rewritten = true;
        if (Material_Row_Sink()) Material_Row_Sink()(r);
    }
    if (rewritten) WSP_List_Refresh();
}

void WSP_Convert_Units_Friction() {
    Convert_All(WSP.Friction, WSP.nFriction, WSP.Info.Unit, Friction_Set_Unit);
}
void WSP_Convert_Units_Press() { Convert_All(WSP.Press, WSP.nPress, WSP.Info.Unit, Press_Set_Unit); }
void WSP_Convert_Units_HeatWPCS() {
    Convert_All(WSP.HeatWPCS, WSP.nHeatWPCS, WSP.Info.Unit, HeatWPCS_Set_Unit);
}
void WSP_Convert_Units_HeatDIES() {
    Convert_All(WSP.HeatDIES, WSP.nHeatDIES, WSP.Info.Unit, HeatDIES_Set_Unit);
}
void WSP_Convert_Units_TypeDIES() {
    Convert_All(WSP.TypeDIES, WSP.nTypeDIES, WSP.Info.Unit, TypeDIES_Set_Unit);
}

void PRJ_Convert_Units_Material() {
    Convert_Project(PRJ.Material, PRJ.nMaterial, Material_Set_Unit);
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int items = std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Name.Count()});
    const int materials = std::clamp<int>(PRJ.nMaterial, 0, PRJ.Material.Count());
    for (int i = 1; i <= items; ++i) {
        if (t.Kind(i) < PRJ_ITEM_MATERIAL || t.Kind(i) > PRJ_ITEM_DIE_MATERIAL_2) continue;
        const std::int32_t ordinal = t.Ordinal(i);
        if (ordinal < 1 || ordinal > materials) continue;
        // The label is composed from the working material record.
        Material_Copy(PRJ.Material(ordinal), LIB.Material);
        PRJ_Material_Label(i - 1);
        PRJ_Tree_Target target;
        target.Node = i <= t.Node.Upper() ? t.Node(i) : 0;
        target.Param = i - 1;
        PRJ_Tree_Update_Item(target);
    }
}

void PRJ_Convert_Units_Friction() { Convert_Project(PRJ.Friction, PRJ.nFriction, Friction_Set_Unit); }
void PRJ_Convert_Units_Press() { Convert_Project(PRJ.Press, PRJ.nPress, Press_Set_Unit); }
void PRJ_Convert_Units_HeatWPCS() { Convert_Project(PRJ.HeatWPCS, PRJ.nHeatWPCS, HeatWPCS_Set_Unit); }
void PRJ_Convert_Units_HeatDIES() { Convert_Project(PRJ.HeatDIES, PRJ.nHeatDIES, HeatDIES_Set_Unit); }
void PRJ_Convert_Units_TypeDIES() { Convert_Project(PRJ.TypeDIES, PRJ.nTypeDIES, TypeDIES_Set_Unit); }

void Zaveduv_Set_Unit(int from, int to, Zaveduv_Carried& record) {
    const double f = Unit_Factor(from, to);
    if (f == 1.0) return;
    const Stroke_Code* method = Stroke_Code_Of_Stored(record.Stroke_Control, true);
    if (method && method->Limit == STROKE_QUANTITY_FORCE) record.Stroke_Limit *= f;
    record.Trapping_Initial_Pressure *= f;
    record.Trapping_Bulk_Modulus *= f;
}

bool PRJ_Convert_Units_Forming(int from) {
    const int to = PRJ.Info.Unit;
    if ((from != 1 && from != 2) || (to != 1 && to != 2) || from == to) return false;
    const int n = std::min<int>(std::max<std::int32_t>(PRJ.nForming, 0), PRJ.Zaveduv.Count());
    for (int i = PRJ.Zaveduv.Lower(); i < PRJ.Zaveduv.Lower() + n; ++i)
        Zaveduv_Set_Unit(from, to, PRJ.Zaveduv(i));
    return true;
}
