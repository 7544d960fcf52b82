/*
 * Holds the shared dialog state and turns a document number into the model family, ordinal and
 * work profile that the dialogs use. Table lookups first pass the range check of
 * AutoEdit_Is_Document, so an unknown number yields AUTOEDIT_NONE or 0 instead of a bad index.
 * Requests to the windows go through replaceable callbacks and are dropped while no callback is
 * installed or the state names no target.
 */
#include "model/dxf/autoedit_state.h"

#include "model/dxf/dxf_module.h"
#include "model/records/project_tree_items.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"

#include <utility>

AutoEdit_State_Record AutoEdit_State;
AutoEdit_Cell_Record AutoEdit_Cell;

namespace {
std::function<void(std::int32_t)> repaint_sink;
std::function<void(std::int32_t)> refresh_info_sink;
std::function<void(std::int32_t)> activate_sink;
} // namespace

bool AutoEdit_Is_Document(std::int32_t doc) {
    return doc >= 1 && doc <= MDI.nMDI && doc <= MDI.MDI_Table.Count();
}

AutoEdit_Family AutoEdit_Family_Of(std::int32_t doc) {
    if (!AutoEdit_Is_Document(doc)) return AUTOEDIT_NONE;
    // Document numbers count from 1 whatever the table's lower bound is, hence Lower() + doc - 1.
    const Window_View& v = MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1);
    const std::int32_t k = v.Sub_Kind;
    if (v.Kind == MDI_KIND_PROJECT) {
        if (k >= PRJ_ITEM_WPCS_MODEL && k <= PRJ_ITEM_WPCS_MODEL + 3) return AUTOEDIT_WORKPIECE;
        if (k >= PRJ_ITEM_UDIE_MODEL && k <= PRJ_ITEM_UDIE_MODEL + 3) return AUTOEDIT_UPPER_DIE;
        if (k >= PRJ_ITEM_LDIE_MODEL && k <= PRJ_ITEM_LDIE_MODEL + 3) return AUTOEDIT_LOWER_DIE;
    } else if (v.Kind == MDI_KIND_WORKSPACE) {
        // The same item kinds mean a workpiece in a project window, so the window kind must be
        // tested first.
        if (k >= PRJ_ITEM_WPCS_MODEL && k <= PRJ_ITEM_WPCS_MODEL + 3) return AUTOEDIT_WORKSPACE;
    }
    return AUTOEDIT_NONE;
}

std::int32_t AutoEdit_Ordinal_Of(std::int32_t doc) {
    // Ordinals count from 1, so 0 fails the range tests of the callers.
    if (!AutoEdit_Is_Document(doc)) return 0;
    return MDI.MDI_Table(MDI.MDI_Table.Lower() + doc - 1).Index;
}

Model* AutoEdit_Work_Profile() {
    const std::int32_t n = DXF.nModel;
    if (n < 1 || n > DXF.Model.Count()) return nullptr;
    return &DXF.Model(DXF.Model.Lower() + n - 1);
}

void AutoEdit_Cell_Reset() { AutoEdit_Cell = AutoEdit_Cell_Record{}; }

void AutoEdit_State_Close() {
    // Saved across the reset, which would otherwise put it back to 0.
    const std::int8_t mode = AutoEdit_State.Column_Mode;
    AutoEdit_State = AutoEdit_State_Record{};
    AutoEdit_State.Column_Mode = mode;
    AutoEdit_Cell_Reset();
}

namespace {
// A further sink must join both functions, or the reset would leave it installed.
const Hook_Registration AutoEdit_Set_Window_Sinks_Registration(
    "AutoEdit_Set_Window_Sinks", [] { return Hooks_Set(repaint_sink, refresh_info_sink, activate_sink); },
    [] {
        repaint_sink = {};
        refresh_info_sink = {};
        activate_sink = {};
    });
} // namespace

void AutoEdit_Set_Window_Sinks(std::function<void(std::int32_t)> repaint,
                               std::function<void(std::int32_t)> refresh_info,
                               std::function<void(std::int32_t)> activate) {
    // Each call replaces all three sinks; leaving out activate removes an earlier one.
    repaint_sink = std::move(repaint);
    refresh_info_sink = std::move(refresh_info);
    activate_sink = std::move(activate);
}

void AutoEdit_Repaint_View() {
    if (repaint_sink && AutoEdit_State.View_Window != 0) repaint_sink(AutoEdit_State.Doc);
}

void AutoEdit_Activate_View() {
    if (activate_sink && AutoEdit_State.View_Window != 0) activate_sink(AutoEdit_State.Doc);
}

void Model_Panel_Refresh_Info() {
    // Asks for a valid document but no window, so it also works while View_Window is 0.
    if (refresh_info_sink && AutoEdit_Is_Document(AutoEdit_State.Doc)) refresh_info_sink(AutoEdit_State.Doc);
}
