/*
 * Builds and runs the popup menus of the HeatWPCS and Friction rows and registers the popup,
 * properties and delete commands of both families. Each menu is made from a table of entries: an
 * entry's Position is its place in the menu, and its Command travels in the action's data. The
 * chosen number comes back through Track and goes to the family's command routine, with 0 meaning
 * that nothing was chosen.
 */
#include "ui/workspace_condition_popups.h"

#include "files/heat_library_file.h"
#include "model/workspace_commands.h"
#include "model/workspace_condition_commands.h"
#include "ui/workspace_pane.h"
#include "ui/workspace_rows_view.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <span>
#include <string>
#include <utility>

namespace {

using Entries = std::span<const WSP_Condition_Popup_Entry>;

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Position indexes QMenu::actions(), which counts separators too, so this works on a menu built
// earlier as long as its layout is unchanged. Entries past the end are skipped.
void Write_Texts(QMenu* menu, Entries entries) {
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (const WSP_Condition_Popup_Entry& e : entries)
        if (e.Position < actions.size()) actions[e.Position]->setText(Text(WSP_Condition_Popup_Text(e)));
}

std::unique_ptr<QMenu> Build(Entries entries, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const WSP_Condition_Popup_Entry& e : entries) {
        // Each gap in the positions becomes separators: entries at 0, 1 and 3 give two items, a
        // separator at 2, then the last item. The entries must be in rising order, or items land
        // away from their Position and get the wrong text.
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(QString());
        a->setData(e.Command);
        ++position;
    }
    Write_Texts(menu.get(), entries);
    return menu;
}

// Owns the menu, so the menu and its actions are destroyed on return; the command number is read
// out before that. A dismissed menu gives a null action and so 0, which no entry can use as its
// command.
std::int32_t Track(std::unique_ptr<QMenu> menu, QWidget* owner, const QPoint& global) {
    if (owner) owner->activateWindow();
    const QAction* chosen = menu->exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace

void Menu_Popup_WSP_HeatWPCS_Texts(QMenu* menu) { Write_Texts(menu, WSP_HeatWPCS_Popup_Entries()); }
void Menu_Popup_WSP_Friction_Texts(QMenu* menu) { Write_Texts(menu, WSP_Friction_Popup_Entries()); }

std::unique_ptr<QMenu> WSP_HeatWPCS_Popup_Build(QWidget* parent) {
    return Build(WSP_HeatWPCS_Popup_Entries(), parent);
}
std::unique_ptr<QMenu> WSP_Friction_Popup_Build(QWidget* parent) {
    return Build(WSP_Friction_Popup_Entries(), parent);
}

std::int32_t Show_Menu_Popup_WSP_HeatWPCS(QWidget* owner, std::int32_t& row, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Track(WSP_HeatWPCS_Popup_Build(owner), owner, global);
    if (command != 0) Menu_Popup_WSP_HeatWPCS_Command(row, command);
    return command;
}

std::int32_t Show_Menu_Popup_WSP_Friction(QWidget* owner, std::int32_t& row, const QPoint& global) {
    const std::int32_t command = Track(WSP_Friction_Popup_Build(owner), owner, global);
    if (command != 0) Menu_Popup_WSP_Friction_Command(row, command);
    return command;
}

void WSP_Condition_Popups_Install(std::function<void()> to_library_dialog, std::function<void()> show_pane) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::HeatWPCS, [](const WSP_Command_Call& call) {
        // The command routine takes the row by reference, so it gets a local copy; a change it
        // makes to the row ends with this call.
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_HeatWPCS(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::Friction, [](const WSP_Command_Call& call) {
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_Friction(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::HeatWPCS,
                    [](const WSP_Command_Call& call) { WSP_HeatWPCS_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::Friction,
                    [](const WSP_Command_Call& call) { WSP_Friction_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::HeatWPCS,
                    [](const WSP_Command_Call& call) { WSP_HeatWPCS_Delete(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Friction,
                    [](const WSP_Command_Call& call) { WSP_Friction_Delete(call.Row); });
    Workspace_Row_Sinks_Install(std::move(show_pane));
    WSP_Set_Condition_To_Library_Dialog_Hook(std::move(to_library_dialog));
    WSP_Set_Library_HeatWPCS_Writer([](const std::string& path) { Open_Library_HeatWPCS(path, "W"); });
}
