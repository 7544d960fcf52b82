#include "model/job_run.h"

#include "base/message_box.h"
#include "model/program_texts.h"
#include "platform/hooks.h"

#include <utility>

namespace {

std::function<void(Window_Key, std::int32_t&)>& Run_Hook() {
    static std::function<void(Window_Key, std::int32_t&)> hook;
    return hook;
}

} // namespace

void JOB_Run_Simulation(Window_Key dialog, std::int32_t& result) {
    result = 0;
    if (Run_Hook()) {
        Run_Hook()(dialog, result);
        return;
    }
    MsgBox_Set_Text(MsgBox.Text, Program_Text(TEXT_COMMAND_NOT_AVAILABLE, "Simulation: Run"));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
    Show_Message_Box(MsgBox);
}

void JOB_Set_Run_Simulation_Hook(std::function<void(Window_Key, std::int32_t&)> hook) {
    Run_Hook() = std::move(hook);
}
