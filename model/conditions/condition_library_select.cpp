#include "model/conditions/condition_library_select.h"

#include "model/conditions/library_list.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"

namespace {

template <class Record>
Condition_Library_Pick
Condition_Library_Select_Select(std::int32_t entry, const std::function<bool(const std::string& path)>& read,
                                Record& record, void (*clear)(Record&), std::int8_t Record::*model) {
    const int i = entry + 1;
    if (entry < 0 || i > LIB.nList || i > LIB.Icon.Count()) return Condition_Library_Pick::None;
    const std::int32_t icon = LIB.Icon(i);
    if (icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER) {
        clear(record);
        return Condition_Library_Pick::Cleared;
    }
    // The readers keep the record as it was when they refuse a file: it is cleared first, so that a
    // refused file leaves nothing of an earlier pick behind.
    clear(record);
    const std::string path = LIB_Entry_Path(LIB, i);
    if (path.empty() || !read || !read(path) || record.*model == 0) {
        clear(record);
        return Condition_Library_Pick::Failed;
    }
    record.Name.Set(LIB_Display_Name(LIB_Entry_Name(LIB, i)));
    record.FromLibrary = 1;
    return Condition_Library_Pick::Loaded;
}

int Workspace_Unit() { return WSP.Info.Unit == 1 || WSP.Info.Unit == 2 ? WSP.Info.Unit : 0; }

} // namespace

Condition_Library_Pick Friction_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read) {
    const Condition_Library_Pick pick =
        Condition_Library_Select_Select(entry, read, LIB.Friction, Friction_Clear, &Friction::FrictionModel);
    if (pick == Condition_Library_Pick::Loaded && LIB.Friction.FrictionModel < 1)
        LIB.Friction.FrictionModel = 1;
    return pick;
}

Condition_Library_Pick HeatWPCS_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read) {
    return Condition_Library_Select_Select(entry, read, LIB.HeatWPCS, HeatWPCS_Clear,
                                           &HeatWPCS::HeatWPCSModel);
}

Condition_Library_Pick HeatDIES_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read) {
    return Condition_Library_Select_Select(entry, read, LIB.HeatDIES, HeatDIES_Clear,
                                           &HeatDIES::HeatDIESModel);
}

void Friction_Library_Take(const Friction& picked, Friction& work) {
    Friction_Record_Copy(picked, work);
    if (const int unit = Workspace_Unit()) Friction_Set_Unit(unit, work);
}

void HeatWPCS_Library_Take(const HeatWPCS& picked, HeatWPCS& work) {
    HeatWPCS_Record_Copy(picked, work, Unit_Byte::Copy);
    if (const int unit = Workspace_Unit()) HeatWPCS_Set_Unit(unit, work);
}

void HeatDIES_Library_Take(const HeatDIES& picked, HeatDIES& work) {
    HeatDIES_Record_Copy(picked, work);
    if (const int unit = Workspace_Unit()) HeatDIES_Set_Unit(unit, work);
}

HeatWPCS_Advanced_Values Heat_Advanced_Show_LIB(const HeatWPCS& record) {
    HeatWPCS_Advanced_Values v;
    for (int k = 0; k < 3; ++k) {
        v.On[k] = record.PhaseOn[k] > 0;
        v.Time[k] = Heat_Time_Text(record.PhaseTime[k]);
    }
    return v;
}
