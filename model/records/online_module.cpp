#include "model/records/online_module.h"

#include "platform/hook_registry.h"

#include <utility>

#include <algorithm>
#include <iterator>

// Weak, so that a program linked with an edition of its own (the online edition's start test) takes
// that one.
__attribute__((weak)) std::int32_t Edition = QUELM_EDITION;

VEQ_Module_Record VEQ_Module;

void VEQ_Init(VEQ_Module_Record& module) {
    module.Online_State = VEQ_LOGIN_GIVEN;
    VEQ_Reset_VPN_Path(module.VPN);
    module.UserID.Clear();
    Secret_Wipe(module.Password);
    module.UserName.Clear();
    module.AutoLogin = 0;
    VEQ_Free_Cases(module);
    VEQ_Reset_Options(module);
    std::fill(std::begin(module.Connection), std::end(module.Connection), 0);
}

void VEQ_Reset_VPN_Path(VEQ_VPN_Record& vpn) {
    vpn.VPN_Folder.Clear();
    vpn.VPN_Exe.Set(VEQ_VPN_EXE_DEFAULT);
    vpn.VPN_User.Clear();
    Secret_Wipe(vpn.VPN_Password);
}

void VEQ_Clear_VPN_Path(VEQ_VPN_Record& vpn) {
    vpn.VPN_Folder.Clear();
    vpn.VPN_Exe.Clear();
    vpn.VPN_User.Clear();
    Secret_Wipe(vpn.VPN_Password);
}

void VEQ_Free_Cases(VEQ_Module_Record& module) {
    module.Case.Free();
    module.nCase = 0;
}

void VEQ_Reset_Options(VEQ_Module_Record& module) {
    std::fill(std::begin(module.List_Options), std::end(module.List_Options), 1);
    std::fill(std::begin(module.widSubItem), std::end(module.widSubItem), 0);
    module.iCase = 0;
    module.iCase_Prev = 0;
    module.Redraw_Lock = 0;
}

void VEQ_Resize_Cases(VEQ_Module_Record& module, int n) {
    module.Case.Resize(n);
    module.nCase = module.Case.Count();
}

void VEQ_Delete_Cases(VEQ_Module_Record& module, int first, int last) {
    if (first < 1 || last < first || module.nCase < last || module.Case.Count() < last) return;
    module.Case.Delete(first, last);
    module.nCase -= last - first + 1;
}

void VEQ_Copy_Case(const VEQ_Case& from, VEQ_Case& to) { to = from; }

namespace {

std::function<void()>& Online_Module_List_Clear_Sink() {
    static std::function<void()> sink;
    return sink;
}

} // namespace

void VEQ_List_Clear() {
    if (Online_Module_List_Clear_Sink()) Online_Module_List_Clear_Sink()();
}

namespace {
const Hook_Registration VEQ_Set_List_Clear_Sink_Registration(
    "VEQ_Set_List_Clear_Sink", [] { return static_cast<bool>(Online_Module_List_Clear_Sink()); },
    [] { Online_Module_List_Clear_Sink() = {}; });
} // namespace

void VEQ_Set_List_Clear_Sink(std::function<void()> sink) {
    Online_Module_List_Clear_Sink() = std::move(sink);
}
