/*
 * Carries the project's forming kind into the workspace's working material, its stored friction
 * records and the working friction record, then passes the same project info to one optional
 * observer held in a function-local static.
 */
#include "model/workspace/workspace_defaults.h"

#include "model/records/library_records.h"
#include "model/records/project_update_items.h"
#include "model/records/workspace_module.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
std::function<void(const PRJ_Info&)>& Sink() {
    static std::function<void(const PRJ_Info&)> sink;
    return sink;
}
} // namespace

void PRJ_Update_Friction_Defaults(const PRJ_Info& info) {
    const std::int32_t f = info.Zaveduv;
    // True for F = 2 alone: F = 3 shares plasticity code 2 with it below, yet gets the 0.1 touch
    // limit.
    const bool hot = f == 2;
    WSP_Material_Work.PlasticityModel = static_cast<std::int8_t>(f <= 1 ? 3 : f <= 3 ? 2 : 1);

    // Bounded by the array as well as the count, so a negative count gives no pass.
    const int frictions = std::clamp<int>(WSP.nFriction, 0, WSP.Friction.Count());
    for (int i = 1; i <= frictions; ++i) {
        Friction_Record_Copy(WSP.Friction(i), WSP_Friction_Work);
        if (WSP_Friction_Work.TouchLimit > FRICTION_TOUCH_LIMIT_SET)
            WSP_Friction_Work.TouchLimit = hot ? 0.2 : 0.1;
        Friction_Record_Copy(WSP_Friction_Work, WSP.Friction(i));
    }

    // Must follow the loop, since each pass overwrites the working record with a stored friction.
    WSP_Friction_Work.TouchLimit = hot ? 0.2 : 0.1;
    WSP_Friction_Work.Coulomb = hot ? 0.3 : 0.05;
    WSP_Friction_Work.ShearFactor = hot ? 0.6 : 0.1;

    if (Sink()) Sink()(info);
}

namespace {
const Hook_Registration PRJ_Set_Friction_Defaults_Sink_Registration(
    "PRJ_Set_Friction_Defaults_Sink", [] { return static_cast<bool>(Sink()); }, [] { Sink() = {}; },
    Hook_Kind::Observer);
} // namespace

void PRJ_Set_Friction_Defaults_Sink(std::function<void(const PRJ_Info&)> sink) { Sink() = std::move(sink); }
