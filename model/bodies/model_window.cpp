/*
 * Opens a window in two stages: a record is appended to the MDI table and filled in, then the
 * window-acts callback creates the window from that record's number. If creation fails, the record
 * is taken off again. The two hooks are kept in one shared place, where their setters, their
 * registrations and the two commands all reach them; an empty hook turns into a message to the
 * user.
 */
#include "model/bodies/model_window.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <utility>

namespace {

// A new model window's size in pixels.
constexpr std::int32_t MODEL_WINDOW_WIDTH = 520;
constexpr std::int32_t MODEL_WINDOW_HEIGHT = 610;

struct Hooks {
    std::function<bool(std::int32_t, std::int32_t, std::int32_t)> Rotation_Axis;
    std::function<Window_Key(std::int32_t)> Model_Panel;
};
// A function-local static is built on first use, so the hooks exist even if they are reached while
// the namespace-scope registrations are still being initialized.
Hooks& The_Hooks() {
    static Hooks hooks;
    return hooks;
}

} // namespace

std::int32_t Model_Window_Open(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal,
                               std::int32_t item, const std::string& title) {
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    if (!acts.Create) return 0;
    Wait_Cursor_Scope wait;
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    const std::int32_t doc = MDI.nMDI;
    {
        // Create gets only the number and the title, so the record is filled first. The braces end
        // the reference v before Create runs, so it is not used once the table may have been
        // resized.
        Window_View& v = MDI.MDI_Table(doc);
        v.Kind = doc_kind;
        v.Sub_Kind = item_kind;
        v.Index = ordinal;
        v.Reserved = 0;
        v.Item = item;
        const std::int32_t area[4] = {0, 0, MODEL_WINDOW_WIDTH, MODEL_WINDOW_HEIGHT};
        std::copy(area, area + 4, v.Client_Area);
        std::copy(area, area + 4, v.Viewport);
    }
    if (!acts.Create(doc, title)) {
        // The record goes again; it is still the last one.
        if (doc == MDI.nMDI) MDI_Resize(MDI.MDI_Table, MDI.nMDI - 1);
        return 0;
    }
    // A missing panel is not a failure: the window stays open and its number is still returned.
    if (The_Hooks().Model_Panel)
        MDI.MDI_Table(doc).hWnd_Panel = The_Hooks().Model_Panel(doc);
    else
        Set_Status_Text(Program_Text(TEXT_COMMAND_NOT_AVAILABLE, "The model panel"));
    return doc;
}

void Model_Window_Rotation_Axis(std::int32_t doc_kind, std::int32_t item_kind, std::int32_t ordinal) {
    if (!The_Hooks().Rotation_Axis) {
        MsgBox_Set_Text(MsgBox.Text, Program_Text(TEXT_COMMAND_NOT_AVAILABLE, "The rotation-axis dialog"));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
        Show_Message_Box(MsgBox);
        return;
    }
    // The hook's answer whether a dialog is open is dropped here.
    The_Hooks().Rotation_Axis(doc_kind, item_kind, ordinal);
}

namespace {
const Hook_Registration PRJ_Set_Rotation_Axis_Hook_Registration(
    "PRJ_Set_Rotation_Axis_Hook", [] { return static_cast<bool>(The_Hooks().Rotation_Axis); },
    [] { The_Hooks().Rotation_Axis = {}; });
} // namespace

void PRJ_Set_Rotation_Axis_Hook(std::function<bool(std::int32_t, std::int32_t, std::int32_t)> hook) {
    The_Hooks().Rotation_Axis = std::move(hook);
}

namespace {
const Hook_Registration PRJ_Set_Model_Panel_Hook_Registration(
    "PRJ_Set_Model_Panel_Hook", [] { return static_cast<bool>(The_Hooks().Model_Panel); },
    [] { The_Hooks().Model_Panel = {}; });
} // namespace

void PRJ_Set_Model_Panel_Hook(std::function<Window_Key(std::int32_t)> hook) {
    The_Hooks().Model_Panel = std::move(hook);
}
