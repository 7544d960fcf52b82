/*
 * Offers the commands that work on several selected rows at once. It reuses the text lookup of the
 * condition popups, so both menus draw their wording from one place. The rows pass from the pane's
 * call into a copy, and from there to WSP_Multi_Command once a command has been picked.
 */
#include "ui/workspace/workspace_multi_popup.h"

#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_multi_commands.h"
#include "ui/common/popup_menu_items.h"
#include "ui/workspace/workspace_pane.h"

#include <QMenu>
#include <QWidget>

#include <vector>

void Localise_Menu_Popup_WSP_Multi(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, WSP_Multi_Popup_Entries(), WSP_Condition_Popup_Text);
}

std::unique_ptr<QMenu> WSP_Multi_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(WSP_Multi_Popup_Entries(), parent, WSP_Condition_Popup_Text,
                            [](const WSP_Condition_Popup_Entry&) { return true; });
}

std::int32_t Show_Menu_Popup_WSP_Multi(QWidget* owner, const QPoint& global,
                                       std::span<const std::int32_t> selected) {
    // The rows are the pane's at the right click; the menu is gone before the command runs.
    const std::vector<std::int32_t> rows(selected.begin(), selected.end());
    // Tracking a menu handles events while it is open, and the span does not own its rows; the
    // copy above keeps them unchanged until the command runs.
    const std::int32_t command = Popup_Menu_Track(WSP_Multi_Popup_Build(owner), owner, global);
    if (command != 0) WSP_Multi_Command(command, rows);
    return command;
}

void WSP_Multi_Popup_Install() {
    // The family is None because the selected rows may be of different kinds.
    WSP_Set_Command(WSP_Command::Multi_Popup, WSP_Row_Family::None, [](const WSP_Command_Call& call) {
        Show_Menu_Popup_WSP_Multi(Workspace_Pane_View(), QPoint(call.X, call.Y), call.Rows);
    });
    WSP_Set_Command(WSP_Command::Multi_Delete, WSP_Row_Family::None, [](const WSP_Command_Call& call) {
        // The variable only fills the second argument; its value is not read after the call.
        std::int32_t row = -1;
        WSP_Delete_Selected(call.Rows, row);
    });
}
