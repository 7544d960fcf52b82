/*
 * Builds the menu from a table of entries, runs it modally and passes the chosen command on to the
 * tree item. The build step turns gaps in the table's positions into separators, and the show step
 * destroys the menu before the command runs. Installing is separate and connects the to-library
 * dialog and two library writers.
 */
#include "ui/tree/material_popup.h"

#include "files/friction_library_file.h"
#include "files/material_library_file.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/material_item_commands.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>

namespace {

QString Material_Popup_Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace

std::unique_ptr<QMenu> PRJ_Material_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    int position = 0;
    for (const PRJ_Material_Popup_Entry& e : PRJ_Material_Popup_Entries()) {
        // Positions count separators too, so each skipped number becomes one. After the entry at 2
        // the counter is 3; an entry at 4 adds one separator and then takes slot 4. Entries must
        // come in ascending position.
        while (position < e.Position) {
            menu->addSeparator();
            ++position;
        }
        QAction* a = menu->addAction(Material_Popup_Text(PRJ_Material_Popup_Text(e)));
        a->setData(e.Command);
        a->setEnabled(!PRJ_Material_Popup_Greyed(e));
        ++position;
    }
    return menu;
}

std::int32_t Show_Menu_Popup_PRJ_Material(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    std::int32_t command = 0;
    {
        std::unique_ptr<QMenu> menu = PRJ_Material_Popup_Build(owner);
        if (owner) owner->activateWindow();
        const QAction* chosen = menu->exec(global);
        // The action belongs to the menu, so its command is read out before this scope destroys
        // both.
        command = chosen ? chosen->data().toInt() : 0;
    }
    if (command >= 1) PRJ_Material_Popup_Command(item, command);
    return command;
}

void PRJ_Material_Popup_Install(std::function<void()> to_library_dialog) {
    PRJ_Set_To_Library_Dialog_Hook(std::move(to_library_dialog));
    PRJ_Set_Library_Material_Writer([](const std::string& path) { Open_Library_Material(path, "W"); });
    // The friction items of the tree and the friction rows of the workspace write through this one.
    PRJ_Set_Library_Friction_Writer([](const std::string& path) { Open_Library_Friction(path, "W"); });
}
