#include "model/dxf/autoedit_heat.h"

#include "base/message_box.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/autoedit_texts.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/shell/window_table.h"
#include "model/stages/project_stage_search.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr double VOLUME_TOL = 4.5341508325691393e-13;

// The entry of the item table showing the document's model: its kind and ordinal; 0 when none.
std::int32_t Tree_Entry_Of(std::int32_t doc) {
    const std::int32_t kind = MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1).Sub_Kind;
    const std::int32_t ordinal = AutoEdit_Ordinal_Of(doc);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int n = std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count()});
    for (int i = 1; i <= n; ++i)
        if (t.Kind(t.Kind.Lower() + i - 1) == kind && t.Ordinal(t.Ordinal.Lower() + i - 1) == ordinal)
            return i;
    return 0;
}

void Autoedit_Heat_Show_Error(AutoEdit_Text_Id id) {
    MsgBox_Set_Text(MsgBox.Text, AutoEdit_Text(id));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box_UTF8(MsgBox);
}

// Shared steps of the two Default commands: the die's volume vd, the counts for the stage.
bool Default_Counts(std::int32_t doc, const AutoEdit_Heat_Rule& rule, double vd, std::int32_t& n,
                    std::int32_t& m) {
    std::int32_t k = 0;
    // Sizes by their magnitude, as the save counts them: a clockwise profile has a negative area.
    const double v = PRJ_Workpiece_Size();
    vd = std::fabs(vd);
    if (v < VOLUME_TOL || vd < VOLUME_TOL) return false;
    if (!AutoEdit_Stage_Reference(doc, k)) return false;
    return AutoEdit_Heat_Count(rule, v, vd, k, n, m);
}

} // namespace

bool AutoEdit_Heat_Count(const AutoEdit_Heat_Rule& rule, double v, double vd, std::int32_t k, std::int32_t& n,
                         std::int32_t& m) {
    if (v < VOLUME_TOL || vd < VOLUME_TOL) return false;
    const double t = rule.Factor * vd / v * std::fabs(static_cast<double>(k));
    // Rounded half away from zero; the upper limit first, then the lower one.
    double r = t >= 0 ? std::trunc(t + 0.5) : std::trunc(t - 0.5);
    r = std::min(r, static_cast<double>(rule.Elem_Max));
    r = std::max(r, static_cast<double>(rule.Elem_Min));
    n = static_cast<std::int32_t>(r);
    m = std::max(std::min(n / rule.Divisor, rule.Sub_Max), rule.Sub_Min);
    return true;
}

Model* AutoEdit_Project_Die(std::int32_t doc) {
    const AutoEdit_Family family = AutoEdit_Family_Of(doc);
    const std::int32_t o = AutoEdit_Ordinal_Of(doc);
    if (family == AUTOEDIT_UPPER_DIE && o >= 1 && o <= std::min(PRJ.nUDIE, PRJ_UDIE.Count()))
        return &PRJ_UDIE(o);
    if (family == AUTOEDIT_LOWER_DIE && o >= 1 && o <= std::min(PRJ.nLDIE, PRJ_LDIE.Count()))
        return &PRJ_LDIE(o);
    return nullptr;
}

bool AutoEdit_Stage_Reference(std::int32_t doc, std::int32_t& k) {
    if (AutoEdit_Family_Of(doc) == AUTOEDIT_NONE) return false;
    const std::int32_t entry = Tree_Entry_Of(doc);
    if (entry == 0) return false;
    const std::int32_t stage = Find_Stage_Above(entry);
    if (stage == 0) return false;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (stage > t.Ordinal.Count()) return false;
    const std::int32_t s = t.Ordinal(t.Ordinal.Lower() + stage - 1);
    if (s < 1 || s > std::min(PRJ.nForming, PRJ.Zaveduv.Count())) return false;
    // The magnitude counts; the most negative count read from a file has none that fits and takes the
    // largest.
    const std::int32_t count = PRJ.Zaveduv(PRJ.Zaveduv.Lower() + s - 1).Number_Of_Elements;
    k = count == INT32_MIN ? INT32_MAX : std::abs(count);
    return true;
}

bool AutoEdit_Default_Elements(std::int32_t doc, std::int32_t& n) {
    // Only the dies of a project window; every other item (the symmetry item among them) does nothing.
    if (!AutoEdit_Is_Die(AutoEdit_Family_Of(doc))) return false;
    Model* work = AutoEdit_Work_Profile();
    if (!work) return false;
    std::int32_t elements = 0, sub = 0;
    if (!Default_Counts(doc, AUTOEDIT_HEAT_RULE_2D, work->Volume, elements, sub)) return false;
    Model_nHeatSub(*work) = sub;
    Model_nHeatElem(*work) = elements;
    n = elements;
    return true;
}

bool AutoEdit_Heat_Default_Elements(std::int32_t doc, std::int32_t& n) {
    Model* die = AutoEdit_Project_Die(doc);
    if (!die) return false;
    std::int32_t elements = 0, sub = 0;
    if (!Default_Counts(doc, AUTOEDIT_HEAT_RULE_3D, die->Volume, elements, sub)) return false;
    Model_nHeatSub(*die) = sub;
    Model_nHeatElem(*die) = elements;
    n = elements;
    return true;
}

bool AutoEdit_Heat_Required() {
    if (PRJ_Type_Is_2D(PRJ.Info.Type)) return PRJ.Info.Problem >= 2;
    return PRJ.Info.Problem >= 3;
}

bool AutoEdit_Read_Heat_Elements(std::string_view text, Model& model) {
    if (!AutoEdit_Heat_Required()) return true;
    const std::string field = AutoEdit_Field(text);
    if (field.empty()) {
        Autoedit_Heat_Show_Error(AUTOEDIT_TEXT_ENTER_HEAT_ELEMENTS);
        return false;
    }
    // The whole text must be one integer: "1,500" or "15OO" is refused, not read as 1 or 15.
    const std::optional<int> v = AutoEdit_Field_Int(field);
    if (!v) {
        Autoedit_Heat_Show_Error(AUTOEDIT_TEXT_NOT_A_NUMBER);
        return false;
    }
    // The stored sign marks a count typed by the user; -2147483648 has no positive twin and keeps the
    // largest one.
    const std::int32_t magnitude = *v < 0 ? (*v == INT32_MIN ? INT32_MAX : -*v) : *v;
    Model_nHeatElem(model) = *v == Model_nHeatElem(model) ? magnitude : -magnitude;
    return true;
}

void AutoEdit_Heat_Keep(std::int32_t doc) {
    AutoEdit_State.Heat_Saved = 0;
    if (const Model* die = AutoEdit_Project_Die(doc)) {
        AutoEdit_State.Heat_Saved = 1;
        AutoEdit_State.Heat_Elem = Model_nHeatElem(*die);
        AutoEdit_State.Heat_Sub = Model_nHeatSub(*die);
    }
}

bool AutoEdit_Heat_Apply(std::int32_t doc, std::string_view text) {
    Model* die = AutoEdit_Project_Die(doc);
    if (!die) return true;
    if (!AutoEdit_Read_Heat_Elements(text, *die)) return false;
    const std::int32_t o = AutoEdit_Ordinal_Of(doc);
    if (AutoEdit_Family_Of(doc) == AUTOEDIT_UPPER_DIE)
        PRJ_To_PRE_UDIE(o, o);
    else
        PRJ_To_PRE_LDIE(o, o);
    AutoEdit_State.Heat_Saved = 0;
    return true;
}

void AutoEdit_Heat_Cancel(std::int32_t doc) {
    Model* die = AutoEdit_Project_Die(doc);
    if (die && AutoEdit_State.Heat_Saved) {
        Model_nHeatElem(*die) = AutoEdit_State.Heat_Elem;
        Model_nHeatSub(*die) = AutoEdit_State.Heat_Sub;
    }
    AutoEdit_State.Heat_Saved = 0;
    AutoEdit_State.Open = 0;
}
