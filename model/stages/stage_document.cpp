/*
 * Tells the observer of every call, then fits and shows the stage's window if its record still
 * names a live document; the window work goes through the acts from PRE_Get_Window_Acts.
 */
#include "model/stages/stage_document.h"

#include "model/records/preprocessor_module.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <utility>

namespace {

// Built on the first call, so it exists whichever static object asks for it first.
std::function<void(std::int32_t)>& Show_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

} // namespace

void MDI_Show_Document(std::int32_t stage) {
    if (Show_Sink()) Show_Sink()(stage);
    if (stage < 1 || stage > std::min(PRE.nPROC, PRE.PROC.Count())) return;
    const PROC& p = PRE.PROC(stage);
    const std::int32_t d = p.iMDI;
    // A closed window has left the table, or its place holds another window.
    if (p.hMDI == 0 || d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count()) ||
        MDI.MDI_Table(d).hWnd != p.hMDI)
        return;
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    // Fitted first, so the window already has its new view when it comes forward.
    if (acts.Fit) acts.Fit(d);
    if (acts.Show) acts.Show(d, true);
}

namespace {
const Hook_Registration MDI_Set_Show_Document_Sink_Registration(
    "MDI_Set_Show_Document_Sink", [] { return static_cast<bool>(Show_Sink()); }, [] { Show_Sink() = {}; },
    Hook_Kind::Observer);
} // namespace

void MDI_Set_Show_Document_Sink(std::function<void(std::int32_t)> sink) { Show_Sink() = std::move(sink); }
