/*
 * Routes a run request to the installed routine, or shows the notice while there is none; result
 * is zeroed first, so that path reports 0.
 */
#include "model/project/job_run.h"

#include "model/tree/item_command_notes.h"
#include "platform/hook_registry.h"

#include <utility>

namespace {

std::function<void(Window_Key, std::int32_t&)>& Job_Run_Run_Hook() {
    // A function-local static is built on first use, so the hook exists even if another file's
    // static initialiser installs it.
    static std::function<void(Window_Key, std::int32_t&)> hook;
    return hook;
}

} // namespace

void JOB_Run_Simulation(Window_Key dialog, std::int32_t& result) {
    result = 0;
    if (Job_Run_Run_Hook()) {
        Job_Run_Run_Hook()(dialog, result);
        return;
    }
    Tell_Not_Available("Simulation: Run");
}

namespace {
const Hook_Registration JOB_Set_Run_Simulation_Hook_Registration(
    "JOB_Set_Run_Simulation_Hook", [] { return static_cast<bool>(Job_Run_Run_Hook()); },
    [] { Job_Run_Run_Hook() = {}; });
} // namespace

void JOB_Set_Run_Simulation_Hook(std::function<void(Window_Key, std::int32_t&)> hook) {
    Job_Run_Run_Hook() = std::move(hook);
}
