#include "model/project/project_info_settle.h"

#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/settings/settings_ini.h"

#include <algorithm>

bool PRJ_Info_Kind_Changed(const PRJ_Info& old, const PRJ_Info& edited) {
    if (static_cast<std::int16_t>(old.Type & 0xFFFF) != static_cast<std::int16_t>(edited.Type & 0xFFFF))
        return true;
    if (old.Zaveduv != edited.Zaveduv) return true;
    return std::min(old.Simulation, edited.Simulation) <= 2 &&
           std::max(old.Simulation, edited.Simulation) > 2;
}

bool PRJ_Info_Take_Working_Copy() {
    const bool changed = PRJ_Info_Kind_Changed(PRJ.Info, PRJ_Info_Edit);
    const std::int32_t type = PRJ_Info_Edit.Type;
    PRJ.Info.Type = type;
    WSP.Info.Type = type;
    PST.Kind = type;
    PRJ_Info_Copy(PRJ_Info_Edit, PRJ.Info);
    PRJ_Info_Copy(PRJ_Info_Edit, PRJ_Scratch.Info);
    PRJ_Scratch.Info.Type = type;
    if (changed) {
        // Files of another kind of analysis: the next save asks for its file from the project file on.
        PRJ_Reset_Flags();
        PRJ_Process_Default(Process_Edit);
        PRJ_Process_Default(PRJ.Process);
        Settings_INI("U");
        Process_Record_Copy(Process_Edit, PRJ.Process);
    }
    return changed;
}
