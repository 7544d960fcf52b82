/*
 * Shows the right-click menus of the workpiece and lower-die groups and passes the chosen command
 * to the core. Both public show functions hand their own entry table, states routine and command
 * routine to one shared function, so the two menus differ only in those three arguments. The
 * installer connects them to the project pane, whose callbacks ask for the active window kind at
 * the moment a menu opens.
 */
#include "ui/tree/body_group_popups.h"

#include "model/records/project_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "ui/tree/die_group_popup.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace {

using States_Routine = std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> (*)(const PRJ_Tree_Target&, std::int32_t);
using Command_Routine = void (*)(PRJ_Tree_Target&, std::int32_t);

// The states routine takes the item as const, while the command routine may change it. Its result
// is indexed by menu position, not by command number, so entries and states must come from the
// same group.
std::int32_t Body_Group_Popups_Show(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                    std::int32_t active_window_kind,
                                    const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& entries,
                                    States_Routine states, Command_Routine run) {
    std::int32_t command = 0;
    {
        // The preparation runs while the menu is built, before it shows.
        const auto enabled = states(item, active_window_kind);
        // The menu is also a child of owner, so it has to be destroyed in this block: a command
        // that deleted the owner while the menu lived would have it deleted twice.
        std::unique_ptr<QMenu> menu = PRJ_Type_Popup_Build(entries, enabled, owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        // The chosen action belongs to the menu, so its number is read before the menu goes; exec
        // gives null when nothing was chosen, which becomes 0.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) run(item, command);
    return command;
}

// The pane's hook may be empty; the kind is then 0, the value for no active window.
std::int32_t Active_Kind() { return Project_Pane_Active_Window_Kind ? Project_Pane_Active_Window_Kind() : 0; }

} // namespace

std::int32_t Show_Menu_Popup_PRJ_Type_WPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind) {
    return Body_Group_Popups_Show(owner, item, global, active_window_kind, PRJ_Type_WPCS_Popup_Entries(),
                                  PRJ_Type_WPCS_Popup_States, PRJ_Type_WPCS_Menu_Command);
}

std::int32_t Show_Menu_Popup_PRJ_Type_LDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind) {
    return Body_Group_Popups_Show(owner, item, global, active_window_kind, PRJ_Type_LDIE_Popup_Entries(),
                                  PRJ_Type_LDIE_Popup_States, PRJ_Type_LDIE_Menu_Command);
}

void PRJ_Body_Group_Popups_Install() {
    // Both ends belong to the range, so each group covers two neighbouring item kinds.
    Project_Pane_Set_Popup(PRJ_ITEM_WORKPIECE, PRJ_ITEM_WORKPIECE + 1,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_Type_WPCS(owner, item, global, Active_Kind());
                           });
    Project_Pane_Set_Popup(PRJ_ITEM_LOWER_DIE, PRJ_ITEM_LOWER_DIE + 1,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_Type_LDIE(owner, item, global, Active_Kind());
                           });
    const std::int32_t w = PRJ_ITEM_WORKPIECE, l = PRJ_ITEM_LOWER_DIE;
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, w, w + 1, PRJ_Type_WPCS_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, w, w + 1, PRJ_Type_WPCS_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, w, w + 1, PRJ_Type_WPCS_Properties);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, l, l + 1, PRJ_Type_LDIE_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, l, l + 1, PRJ_Type_LDIE_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, l, l + 1, PRJ_Type_LDIE_Properties);
}
