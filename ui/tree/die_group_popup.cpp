/*
 * Turns a table of eight entries and a set of enabled flags into a Qt menu, and shows the
 * upper-die group's menu. The builder is shared with the other body groups, which pass their own
 * tables. Showing works out the flags first, then tracks the menu and runs the command after it is
 * destroyed.
 */
#include "ui/tree/die_group_popup.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace {

QString Die_Group_Popup_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

std::unique_ptr<QMenu> PRJ_Type_UDIE_Popup_Build(const std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>& enabled,
                                                 QWidget* parent) {
    return PRJ_Type_Popup_Build(PRJ_Type_UDIE_Popup_Entries(), enabled, parent);
}

std::unique_ptr<QMenu> PRJ_Type_Popup_Build(const std::array<PRJ_Type_UDIE_Popup_Entry, 8>& entries,
                                            const std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE>& enabled,
                                            QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const PRJ_Type_UDIE_Popup_Entry& e : entries) {
        // Gaps in the positions become separators: after the entry at 2 the counter stands at 3,
        // so an entry at 4 first gets one separator. Entries must therefore be in ascending order
        // of position.
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(Die_Group_Popup_Text(PRJ_Type_UDIE_Popup_Text(e)));
        a->setData(e.Command);
        // The flags are indexed by position, with separators counted.
        a->setEnabled(enabled[static_cast<std::size_t>(e.Position)]);
        ++position;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_Type_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind) {
    std::int32_t command = 0;
    {
        const auto enabled = PRJ_Type_UDIE_Popup_States(item, active_window_kind);
        std::unique_ptr<QMenu> menu = PRJ_Type_UDIE_Popup_Build(enabled, owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        command = chosen ? chosen->data().toInt() : 0;
    }
    // Runs outside the block, when menu and action no longer exist.
    if (command >= 1) PRJ_Type_UDIE_Menu_Command(item, command);
    return command;
}
