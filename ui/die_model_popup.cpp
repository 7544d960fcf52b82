/*
 * Turns the core's popup table into a Qt menu, shows it at a screen point and passes the choice
 * back to the core. The installed handler runs for four consecutive item kinds and asks the pane
 * for the active window kind, which decides the greying. Keyboard actions bypass the menu and go
 * straight to the core.
 */
#include "ui/die_model_popup.h"

#include "model/die_model_commands.h"
#include "model/project_info.h"
#include "model/project_record.h"
#include "model/project_tree_items.h"
#include "model/project_tree_rebuild.h"
#include "ui/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <utility>

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

} // namespace

std::unique_ptr<QMenu> PRJ_UDIE_Popup_Build(std::int32_t active_window_kind, bool two_d, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const PRJ_UDIE_Popup_Entry& e : PRJ_UDIE_Popup_Entries()) {
        // Separators count as positions, so a gap in the table becomes separators: an entry at 4
        // after one at 2 gets one separator, at 3. The table must be in ascending order of
        // position.
        for (; position < e.Position; ++position) menu->addSeparator();
        QAction* a = menu->addAction(Text(PRJ_UDIE_Popup_Text(e)));
        a->setData(e.Command);
        a->setEnabled(!PRJ_UDIE_Popup_Greyed(e, active_window_kind, two_d));
        ++position;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu =
            PRJ_UDIE_Popup_Build(active_window_kind, PRJ_Type_Is_2D(PRJ.Info.Type), owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        // The command is copied out as a number because the chosen action dies with the menu at
        // the end of this block, before the command runs.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= PRJ_CMD_UDIE_MODEL_SHOW_ONLY && command <= PRJ_CMD_UDIE_MODEL_PROPERTIES)
        PRJ_UDIE_Popup_Command(item, command);
    return command;
}

void PRJ_UDIE_Popup_Install() {
    constexpr std::int32_t first = PRJ_ITEM_UDIE_MODEL, last = PRJ_ITEM_UDIE_MODEL + 3;
    Project_Pane_Set_Popup(first, last, [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
        // The pane's hook may be unset; 0 then stands for no active window.
        const std::int32_t kind = Project_Pane_Active_Window_Kind ? Project_Pane_Active_Window_Kind() : 0;
        Show_Menu_Popup_PRJ_UDIE(owner, item, global, kind);
    });
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, first, last, PRJ_UDIE_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, first, last, PRJ_UDIE_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, first, last, PRJ_UDIE_Properties);
}
