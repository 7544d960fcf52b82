/*
 * Carries out tree actions on document windows: showing a model in its window, closing a removed
 * item's document and opening the rotation axis dialog. Each finds its document in the MDI table
 * or by a lookup, with id 0 standing for no document.
 */
#include "app/tree_window_sinks.h"

#include "app/document_windows.h"
#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/menu_states.h"
#include "app/model_panels.h"
#include "app/shell.h"
#include "gl/view_navigation.h"
#include "model/bodies/rotation_axis_edit.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tree/tree_texts.h"
#include "ui/bodies/rotation_axis_dialog.h"

#include <QString>

#include <string>

namespace {

// The caption's start in the user-interface language.
const char* Caption_Prefix(std::int32_t first_kind) {
    // The default serves the lower die: the caller has already turned away kinds outside the three
    // families.
    switch (first_kind) {
    case PRJ_ITEM_WPCS_MODEL:
        return Tree_Text("Project->Workpiece - ", "프로젝트->소재 - ", Language_Index);
    case PRJ_ITEM_UDIE_MODEL:
        return Tree_Text("Project->Upper Die - ", "프로젝트->상부금형 - ", Language_Index);
    default:
        return Tree_Text("Project->Lower Die - ", "프로젝트->하부금형 - ", Language_Index);
    }
}

bool Model_Family(std::int32_t first_kind) {
    return first_kind == PRJ_ITEM_WPCS_MODEL || first_kind == PRJ_ITEM_UDIE_MODEL ||
           first_kind == PRJ_ITEM_LDIE_MODEL;
}

} // namespace

std::int32_t Project_Model_Window_Show(std::int32_t kind, std::int32_t param) {
    const PRJ_Tree_Item& items = PRJ.Tree_Item;
    // Tree entries count from 1 and param is one less, so param 4 names entry 5. Param 0, which
    // would be entry 1, is refused.
    const std::int32_t entry = param + 1;
    if (param == 0 || !Model_Family(kind) || entry < 1 || entry > items.nItem) return 0;
    const std::int32_t item_kind = items.Kind(entry);
    const std::int32_t ordinal = items.Ordinal(entry);
    // A family spans four consecutive kinds starting at its first, so the entry must lie within
    // kind to kind + 3.
    if (item_kind < kind || item_kind > kind + 3) return 0;
    std::int32_t id = 0;
    // The window may still show the model under its former kind of the family (with or without axis).
    for (std::int32_t i = 1; i <= MDI.nMDI && id == 0; ++i) {
        const Window_View& v = MDI.MDI_Table(i);
        // The ordinal must match as well, since several models can share a kind; the loop stops at
        // the first hit.
        if (v.Kind == MDI_KIND_PROJECT && v.Sub_Kind >= kind && v.Sub_Kind <= kind + 3 && v.Index == ordinal)
            id = i;
    }
    Document_Window* window = id ? Document_Window_Of(id) : nullptr;
    // Nothing has been changed up to here, so a return of 0 leaves windows and views as they were.
    if (!window) return 0;
    Document_With_Context(id, [id] { View_Zoom(id, 2); });
    Activate_MDI(window);
    // The panel shows the inserted model: its range, counts and volume, and the buttons and messages
    // of its kind (a primitive's shape button, a mesh's checks).
    Model_Panel_Refresh_All_Document(id);
    window->setWindowTitle(QString::fromUtf8(Caption_Prefix(kind)) +
                           QString::fromUtf8(std::string(items.Name(entry).View()).c_str()));
    Redraw_Document(id);
    return id;
}

bool Document_Close_Removed(Window_Key window) {
    for (std::int32_t id = 1; id <= MDI.nMDI; ++id)
        if (window != 0 && MDI.MDI_Table(id).hWnd == window) {
            Document_Exit(id);
            // Returns straight after the exit, so the loop never goes on through a table the exit
            // may have altered.
            return true;
        }
    return false;
}

Rotation_Axis_Dialog* Rotation_Axis_Command(std::int32_t doc_kind, std::int32_t item_kind,
                                            std::int32_t ordinal) {
    const Tool_Axis& t = Tool.Axis_State;
    const std::int32_t doc = Axis_Find_Document(doc_kind, item_kind, ordinal);
    // The open dialog counts as the same only if its document and ordinal both match; doc != 0
    // stops a failed lookup from matching a stored id of 0. Otherwise the modeless dialogs are
    // closed before the new one opens.
    const bool same =
        Rotation_Axis_Open_Dialog() && t.Open == 1 && doc != 0 && t.MDI_ID == doc && t.Ordinal == ordinal;
    if (!same) Close_Modeless_Dialogs();
    return Rotation_Axis_Open(doc_kind, item_kind, ordinal, Frame());
}
