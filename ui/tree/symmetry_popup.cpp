#include "ui/tree/symmetry_popup.h"

#include "model/records/project_tree_items.h"
#include "model/tree/symmetry_item_commands.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <utility>

std::unique_ptr<QMenu> PRJ_SYMM_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const PRJ_SYMM_Popup_Entry& e : PRJ_SYMM_Popup_Entries()) {
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        const std::string_view text = PRJ_SYMM_Popup_Text(e);
        QAction* a = menu->addAction(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        a->setData(e.Command);
        a->setEnabled(!PRJ_SYMM_Popup_Greyed(e));
        ++position;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_SYMM(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = PRJ_SYMM_Popup_Build(owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) PRJ_SYMM_Popup_Command(item, command);
    return command;
}

void PRJ_SYMM_Popup_Install(std::function<void()> close_modeless,
                            std::function<void(std::int32_t doc, std::string_view caption)> caption,
                            std::function<Window_Key()> create, std::function<void(Window_Key)> bring_back) {
    Project_Pane_Set_Popup(PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, Show_Menu_Popup_PRJ_SYMM);
    PRJ_SYMM_Install_Actions();
    PRJ_SYMM_Acts acts;
    acts.Close_Modeless = std::move(close_modeless);
    acts.Caption = std::move(caption);
    acts.Create = std::move(create);
    acts.Bring_Back = std::move(bring_back);
    PRJ_SYMM_Set_Acts(std::move(acts));
}
