/*
 * Forwards each dialog or run call to a callback installed from outside, and answers with a
 * fallback while none is set.
 */
#include "model/die_analysis_dialogs.h"

#include "platform/log.h"

#include <utility>

namespace {

// A local static is built on first use, so a hook can be installed even during the static
// initialisation of another source.
std::function<std::int32_t()>& Dialog_3D() {
    static std::function<std::int32_t()> hook;
    return hook;
}
std::function<void(std::int32_t&)>& Run_3D() {
    static std::function<void(std::int32_t&)> hook;
    return hook;
}
std::function<Window_Key()>& Dialog_2D() {
    static std::function<Window_Key()> hook;
    return hook;
}

} // namespace

std::int32_t E3D_Die_Analysis_Dialog() { return Dialog_3D() ? Dialog_3D()() : 0; }
void E3D_Set_Die_Analysis_Dialog_Hook(std::function<std::int32_t()> hook) { Dialog_3D() = std::move(hook); }

void E3D_Die_Analysis_Run(std::int32_t& status) {
    // Cleared first, so a hook that leaves status untouched reports 0, not started.
    status = 0;
    if (Run_3D()) {
        Run_3D()(status);
        return;
    }
    Log_Write("E3D_Die_Analysis_Run: no launcher");
}
void E3D_Set_Die_Analysis_Run_Hook(std::function<void(std::int32_t&)> hook) { Run_3D() = std::move(hook); }

Window_Key E2D_Die_Analysis_Dialog() { return Dialog_2D() ? Dialog_2D()() : 0; }
void E2D_Set_Die_Analysis_Dialog_Hook(std::function<Window_Key()> hook) { Dialog_2D() = std::move(hook); }
