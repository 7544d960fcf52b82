#include "ui/tree/stage_popup.h"

#include "model/records/project_tree_items.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_commands.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace {

QString Stage_Popup_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Pads `menu` with separators up to `position`.
void Separators_To(QMenu* menu, int& at, int position) {
    for (; at < position; ++at) menu->addSeparator();
}

} // namespace

std::unique_ptr<QMenu> Menu_Popup_PRJ_Stage_Build(std::int32_t active_window_kind, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    QMenu* insert = nullptr;
    int main_at = 0, sub_at = 0;
    for (const PRJ_Stage_Popup_Entry& e : PRJ_Stage_Popup_Entries()) {
        if (e.Command == 0) {
            Separators_To(menu.get(), main_at, e.Position);
            insert = menu->addMenu(Stage_Popup_Text(PRJ_Stage_Popup_Text(e)));
            ++main_at;
            continue;
        }
        QMenu* into = e.Sub ? insert : menu.get();
        int& at = e.Sub ? sub_at : main_at;
        if (into == nullptr) continue;
        Separators_To(into, at, e.Position);
        QAction* a = into->addAction(Stage_Popup_Text(PRJ_Stage_Popup_Text(e)));
        a->setData(e.Command);
        a->setEnabled(!PRJ_Stage_Popup_Greyed(e, active_window_kind));
        ++at;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_Stage(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                       std::int32_t active_window_kind) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = Menu_Popup_PRJ_Stage_Build(active_window_kind, owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) PRJ_Stage_Popup_Command(item, command);
    return command;
}

void PRJ_Stage_Popup_Install() {
    Project_Pane_Set_Popup(
        PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
            const std::int32_t kind = Project_Pane_Active_Window_Kind ? Project_Pane_Active_Window_Kind() : 0;
            Show_Menu_Popup_PRJ_Stage(owner, item, global, kind);
        });
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, PRJ_Stage_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, PRJ_Stage_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, PRJ_Stage_Properties);
}
