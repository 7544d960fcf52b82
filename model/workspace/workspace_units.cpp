/*
 * Runs the converters of each record kind in a fixed order and then has the friction defaults set,
 * so the defaults come after the converted records. The progress shown is weighted by how many
 * records each kind holds, not by the number of steps. The project-wide function converts the
 * project first and ends with the workspace pass.
 */
#include "model/workspace/workspace_units.h"

#include "model/conditions/record_units.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/tree/forming_item_commands.h"
#include "model/workspace/workspace_defaults.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdint>

namespace {

template <class Array> long long Workspace_Units_Held(const Array& array, std::int32_t count) {
    // A negative count gives 0 and one beyond the array gives the array's size, so an odd counter
    // cannot distort the total.
    return std::clamp<long long>(count, 0, array.Count());
}

} // namespace

void WSP_Convert_Units_All(const PRJ_Info& info) {
    struct Step {
        void (*Convert)();
        long long Records;
    };
    // The counts are taken here, before any converter runs, so the shares add up to exactly 100
    // percent.
    const Step steps[] = {
        {WSP_Convert_Units_Material, Workspace_Units_Held(WSP.Material, WSP.nMaterial)},
        {WSP_Convert_Units_Friction, Workspace_Units_Held(WSP.Friction, WSP.nFriction)},
        {WSP_Convert_Units_Press, Workspace_Units_Held(WSP.Press, WSP.nPress)},
        {WSP_Convert_Units_HeatWPCS, Workspace_Units_Held(WSP.HeatWPCS, WSP.nHeatWPCS)},
        {WSP_Convert_Units_HeatDIES, Workspace_Units_Held(WSP.HeatDIES, WSP.nHeatDIES)},
        {WSP_Convert_Units_TypeDIES, Workspace_Units_Held(WSP.TypeDIES, WSP.nTypeDIES)},
    };
    long long total = 0;
    for (const Step& s : steps) total += s.Records;

    // An empty workspace converts in no time: no strip flashes up.
    const bool shown = total > 0;
    if (shown) Set_Progress(999, "Workspace Unit Converting...");
    Progress_Steps progress;
    long long done = 0;
    for (const Step& s : steps) {
        // Every converter is called, even for a kind without records; only the progress display
        // depends on the counts.
        s.Convert();
        done += s.Records;
        // With 2 materials, 1 friction and 1 press the strip shows 50, 75 and then 100. The test
        // of shown also keeps a total of 0 out of the division.
        if (shown) progress.Show(done * 100 / total);
    }
    if (shown) Set_Progress(PROGRESS_CLOSE);

    PRJ_Update_Friction_Defaults(info);
}

void PRJ_Convert_Units_All(const PRJ_Info& info, int forming_from) {
    PRJ_Convert_Units_Material();
    PRJ_Convert_Units_Friction();
    PRJ_Convert_Units_Press();
    PRJ_Convert_Units_HeatWPCS();
    PRJ_Convert_Units_HeatDIES();
    PRJ_Convert_Units_TypeDIES();
    // An open forming dialog writes its working record back on OK: it follows the stages.
    if (PRJ_Convert_Units_Forming(forming_from)) PRJ_Forming_Convert_Open_Units(forming_from, PRJ.Info.Unit);
    WSP_Convert_Units_All(info);
}
