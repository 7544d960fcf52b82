/*
 * Builds the history graph's menu from the items of Graph_Popup_Items, then sets the check marks
 * in a second pass over the same items. Tracking it hands the menu over, waits for the choice and
 * passes the command on.
 */
#include "ui/post_view/graph_popup.h"

#include "post/graph_popup_options.h"
#include "ui/common/popup_menu_items.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QWidget>

#include <vector>

std::unique_ptr<QMenu> Graph_Popup_Build(QWidget* parent) {
    const std::vector<Graph_Popup_Item> items = Graph_Popup_Items();
    std::unique_ptr<QMenu> menu = Popup_Menu_Build(
        items, parent, [](const Graph_Popup_Item& item) { return item.Text; },
        [](const Graph_Popup_Item&) { return true; });
    const QList<QAction*> actions = menu->actions();
    for (const Graph_Popup_Item& item : items) {
        // Position indexes actions(), where separators count too: after two items and a separator,
        // the next item stands at 3.
        if (item.Position >= actions.size()) continue;
        actions[item.Position]->setCheckable(item.Checked);
        actions[item.Position]->setChecked(item.Checked);
    }
    return menu;
}

std::int32_t Graph_Popup_Track(QWidget* owner, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(Graph_Popup_Build(owner), owner, global);
    Graph_Popup_Command(command);
    return command;
}
