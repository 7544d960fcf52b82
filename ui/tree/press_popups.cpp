/*
 * Connects two press menus, one for workspace rows and one for project items, to the commands
 * behind them. Both are built and tracked by the shared popup helpers, which are given an entry
 * table, a text routine and an enable test. A tracked menu yields a command number, and a nonzero
 * one is run on the row or item. The install routine registers these paths with the workspace and
 * the project pane, so it has to run before either can reach them.
 */
#include "ui/tree/press_popups.h"

#include "files/press_library_file.h"
#include "model/records/project_tree_items.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_commands.h"
#include "ui/common/popup_menu_items.h"
#include "ui/tree/project_pane.h"
#include "ui/workspace/workspace_pane.h"

#include <QMenu>
#include <QWidget>

#include <string>
#include <utility>

void Localise_Menu_Popup_WSP_Press(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, WSP_Press_Popup_Entries(), WSP_Condition_Popup_Text);
}
void Localise_Menu_Popup_PRJ_Press(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, PRJ_Press_Popup_Entries(), PRJ_Condition_Popup_Text);
}

std::unique_ptr<QMenu> WSP_Press_Popup_Build(QWidget* parent) {
    // The enable test accepts every entry, unlike the project menu below, which asks the core what
    // to grey.
    return Popup_Menu_Build(WSP_Press_Popup_Entries(), parent, WSP_Condition_Popup_Text,
                            [](const WSP_Condition_Popup_Entry&) { return true; });
}
std::unique_ptr<QMenu> PRJ_Press_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(
        PRJ_Press_Popup_Entries(), parent, PRJ_Condition_Popup_Text,
        [](const PRJ_Condition_Popup_Entry& e) { return !PRJ_Condition_Popup_Greyed(e); });
}

std::int32_t Show_Menu_Popup_WSP_Press(QWidget* owner, std::int32_t& row, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(WSP_Press_Popup_Build(owner), owner, global);
    // Zero means that nothing was chosen, so the row stays as it is. Otherwise the command may
    // change the caller's row, which is why it is passed by reference.
    if (command != 0) WSP_Press_Copy_Delete(row, command);
    return command;
}

std::int32_t Show_Menu_Popup_PRJ_Press(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    const std::int32_t command = Popup_Menu_Track(PRJ_Press_Popup_Build(owner), owner, global);
    if (command != 0) PRJ_Press_Command(item, command);
    return command;
}

void Press_Popups_Install(std::function<void()> to_library_dialog) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::Press, [](const WSP_Command_Call& call) {
        // The call is const and the popup needs a row it can write to, so it gets a local copy. A
        // row moved by a copy command is not handed back to the caller.
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_Press(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::Press,
                    [](const WSP_Command_Call& call) { WSP_Press_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Press,
                    [](const WSP_Command_Call& call) { WSP_Press_Delete(call.Row); });
    // Kinds from PRJ_ITEM_PRESS to PRJ_ITEM_PRESS_LAST share one popup; the actions below must
    // cover the same range, or some press items would answer the mouse but not the keys.
    Project_Pane_Set_Popup(PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_Press(owner, item, global);
                           });
    // These actions serve the pane's keys and double click, which reach an item without opening
    // the popup.
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST, PRJ_Press_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST, PRJ_Press_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_PRESS, PRJ_ITEM_PRESS_LAST,
                             PRJ_Press_Properties);
    Set_Press_To_Library_Dialog_Hook(std::move(to_library_dialog));
    Set_Library_Press_Writer([](const std::string& path) { Open_Library_Press(path, "W"); });
}
