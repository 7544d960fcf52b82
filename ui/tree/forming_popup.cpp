/*
 * Builds the forming item's menu from a table, shows it and runs the choice; the install function
 * hooks this into the project pane.
 */
#include "ui/tree/forming_popup.h"

#include "model/records/project_tree_items.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <utility>

void Menu_Popup_PRJ_Forming_Texts(QMenu& menu) {
    int position = 0;
    for (const PRJ_Forming_Popup_Entry& e : PRJ_Forming_Popup_Entries()) {
        // Fills gaps in the positions with separators: entries at 0 and 2 get one at 1. The table
        // must be in ascending order.
        for (; position < e.Position; ++position) menu.addSeparator();
        const std::string_view text = PRJ_Forming_Popup_Text(e);
        QAction* a = menu.addAction(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        a->setData(e.Command);
        ++position;
    }
}

std::int32_t Show_Menu_Popup_PRJ_Forming(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    std::int32_t command = 0;
    {
        QMenu menu(owner);
        Menu_Popup_PRJ_Forming_Texts(menu);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu.exec(global);
        // The number is copied out here because the action dies with the menu at the end of the
        // block.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) Menu_Popup_PRJ_Forming_Command(item, command);
    return command;
}

void PRJ_Forming_Popup_Install(PRJ_Forming_Acts acts) {
    // The same kind twice makes a range of one.
    Project_Pane_Set_Popup(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_Forming(owner, item, global);
                           });
    PRJ_Forming_Install_Actions();
    PRJ_Forming_Set_Acts(std::move(acts));
}
