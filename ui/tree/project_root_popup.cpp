#include "ui/tree/project_root_popup.h"

#include "model/tree/stage_inserts.h"
#include "model/tree/tree_commands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace {

QString Project_Root_Popup_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

std::int32_t Project_Root_Popup_Command_Of(const QAction* chosen) {
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace

std::unique_ptr<QMenu> PRJ_Root_Popup_Build(std::int32_t active_window_kind, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    const bool greyed = PRJ_Root_Popup_Show_Greyed(active_window_kind);
    int position = 0;
    for (const PRJ_Root_Popup_Entry& e : PRJ_Root_Popup_Entries()) {
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(Project_Root_Popup_Text(PRJ_Root_Popup_Text(e)));
        a->setData(e.Command);
        if (e.Position <= 2) a->setEnabled(!greyed);
        ++position;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_Insert(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                        std::int32_t active_window_kind) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = PRJ_Root_Popup_Build(active_window_kind, owner);
        if (owner) owner->activateWindow();
        command = Project_Root_Popup_Command_Of(menu->exec(global));
    }
    if (command >= 1) {
        std::int32_t scratch = -1;
        PRJ_Insert_Menu_Command(item, scratch, command, "PRJ");
    }
    return command;
}

std::unique_ptr<QMenu> PST_Extract_Choose_Menu(const std::vector<std::string>& labels, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    const int n = static_cast<int>(labels.size());
    for (int i = 0; i < n; ++i)
        menu->addAction(Project_Root_Popup_Text(labels[static_cast<std::size_t>(i)]))->setData(i + 1);
    menu->addSeparator()->setData(n + 1);
    // The bodies keep their own names; the way out reads "&Cancel" in every language.
    menu->addAction(QStringLiteral("&Cancel"))->setData(n + 2);
    return menu;
}

void PST_Extract_Choose_Install(QWidget* owner) {
    PST_Set_Extract_Choose_Sink([owner](const std::vector<std::string>& labels) -> std::int32_t {
        QWidget* parent = owner ? owner : QApplication::activeWindow();
        std::unique_ptr<QMenu> menu = PST_Extract_Choose_Menu(labels, parent);
        if (parent) parent->activateWindow();
        return Project_Root_Popup_Command_Of(menu->exec(QCursor::pos()));
    });
}
