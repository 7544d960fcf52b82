/*
 * Shows a small menu for the process-control item and runs the chosen command on it once the menu
 * is destroyed. Unlike the material popup, the build loop ignores positions and adds no
 * separators. Installing ties the menu and the properties action to a single item kind.
 */
#include "ui/tree/process_popup.h"

#include "model/records/project_tree_items.h"
#include "model/tree/process_item_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

std::unique_ptr<QMenu> PRJ_Process_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    for (const PRJ_Process_Popup_Entry& e : PRJ_Process_Popup_Entries()) {
        const std::string_view text = PRJ_Process_Popup_Text(e);
        // The text is a view with its own length, so the size is passed along instead of relying
        // on a terminating zero.
        QAction* a = menu->addAction(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        a->setData(e.Command);
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_Process(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = PRJ_Process_Popup_Build(owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        // A dismissed menu returns a null action, which becomes command 0 and runs nothing below.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) PRJ_Process_Popup_Command(item, command);
    return command;
}

void PRJ_Process_Popup_Install() {
    // The same kind as first and last makes a range of one.
    Project_Pane_Set_Popup(PRJ_ITEM_PROCESS, PRJ_ITEM_PROCESS, Show_Menu_Popup_PRJ_Process);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_PROCESS, PRJ_ITEM_PROCESS,
                             PRJ_Process_Properties);
}
