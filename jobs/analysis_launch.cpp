#include "jobs/analysis_launch.h"

#include "base/message_box.h"
#include "model/records/online_module.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"

#include <string>
#include <string_view>

namespace {

void Show(const std::string& text, unsigned icon) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | icon);
    Show_Message_Box(MsgBox);
}

void Not_Available(std::string_view what, std::int32_t& ok) {
    ok = 0;
    Show(Program_Text(TEXT_COMMAND_NOT_AVAILABLE, what), MB_ICONINFORMATION);
}

} // namespace

bool Analysis_Edition_Allows(std::string_view what) {
    if (Edition == 0) return true;
    if (VEQ_Module.Online_State == VEQ_LOGIN_OFFLINE)
        Show("You can not run in offline mode", MB_ICONERROR);
    else
        Show(std::string(what) + " is not available in the online edition.", MB_ICONINFORMATION);
    return false;
}

void E2D_Die_Analysis_Launch(std::int32_t& ok) { Not_Available("The die structural analysis", ok); }

void T3D_Convert_Launch(std::int32_t& ok) { Not_Available("The 2-D to 3-D conversion", ok); }
