/*
 * Turns the core's table of insert entries into a nested menu, shows it and passes the picked
 * identifier to WSP_Insert_Command. Building makes two passes over the same table: Fill creates
 * blank actions that carry their commands, then the text pass labels them by position. Labelling
 * is separate so that a menu can be relabelled after a change of language without being rebuilt.
 * The install function connects all this to the pane and supplies the callbacks and file readers
 * that the insert commands call.
 */
#include "ui/workspace/workspace_add_menu.h"

#include "files/die_heat_library_file.h"
#include "files/die_type_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "files/material_library_file.h"
#include "files/press_library_file.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_add_menu.h"
#include "model/workspace/workspace_commands.h"
#include "ui/bodies/auto_shape_dialog.h"
#include "ui/common/popup_menu_items.h"
#include "ui/workspace/workspace_pane.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <span>
#include <string>
#include <utility>

namespace {

QString Workspace_Add_Menu_Text_Of(const WSP_Insert_Popup_Entry& e) {
    const std::string_view t = WSP_Insert_Popup_Text(e);
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

// Adds one action per entry and no separators, so an action's index is its entry's place in the
// span. The text pass looks actions up by Position, which therefore has to match the table order
// at each level. An entry with Items becomes a submenu, filled by recursion, and its own Command
// is not stored.
void Fill(QMenu* menu, std::span<const WSP_Insert_Popup_Entry> entries) {
    for (const WSP_Insert_Popup_Entry& e : entries) {
        if (e.Items.empty()) {
            menu->addAction(QString())->setData(e.Command);
        } else {
            QMenu* sub = menu->addMenu(QString());
            Fill(sub, e.Items);
        }
    }
}

void Workspace_Add_Menu_Write_Texts(QMenu* menu, std::span<const WSP_Insert_Popup_Entry> entries) {
    const QList<QAction*> actions = menu->actions();
    for (const WSP_Insert_Popup_Entry& e : entries) {
        // A position beyond the end of the menu is skipped, so a shorter menu keeps its other
        // texts.
        if (e.Position >= actions.size()) continue;
        QAction* a = actions[e.Position];
        a->setText(Workspace_Add_Menu_Text_Of(e));
        // Setting the text of a submenu's action also titles the submenu; the recursion then
        // labels its items, whose positions start again at 0.
        if (a->menu() && !e.Items.empty()) Workspace_Add_Menu_Write_Texts(a->menu(), e.Items);
    }
}

} // namespace

void Localise_Menu_Popup_WSP_Insert(QMenu* popup) {
    if (popup) Workspace_Add_Menu_Write_Texts(popup, WSP_Insert_Popup_Entries());
}

std::unique_ptr<QMenu> WSP_Insert_Popup_Build(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    // The title is set only here; relabelling the menu later leaves it as it is.
    menu->setTitle(QString::fromUtf8(WSP_INSERT_POPUP_CAPTION.data(),
                                     static_cast<int>(WSP_INSERT_POPUP_CAPTION.size())));
    Fill(menu.get(), WSP_Insert_Popup_Entries());
    Localise_Menu_Popup_WSP_Insert(menu.get());
    // The action is picked by index, so this has to come after Fill, when the actions exist.
    menu->actions()[WSP_INSERT_POPUP_HEAT]->setEnabled(WSP_Insert_Popup_Heat_Enabled());
    return menu;
}

std::int32_t Show_Menu_Popup_WSP_Insert(QWidget* owner, const QPoint& global) {
    std::int32_t command = Popup_Menu_Track(WSP_Insert_Popup_Build(owner), owner, global);
    if (command < 1) return 0;
    // Kept apart so that the result is the picked command whatever WSP_Insert_Command does with
    // its argument.
    const std::int32_t chosen = command;
    WSP_Insert_Command(command);
    return chosen;
}

void WSP_Insert_Menu_Install(std::function<void()> insert_model_dialog, std::function<void()> close_modeless,
                             std::function<void(bool enabled)> toolbar_enable,
                             std::function<void()> library_file_chooser) {
    // Registered under the family None because there is no selected row whose kind could choose a
    // handler.
    WSP_Set_Command(WSP_Command::Insert_Popup, WSP_Row_Family::None, [](const WSP_Command_Call& call) {
        Show_Menu_Popup_WSP_Insert(Workspace_Pane_View(), QPoint(call.X, call.Y));
    });
    WSP_Set_Insert_Hooks(std::move(insert_model_dialog), std::move(close_modeless),
                         std::move(toolbar_enable));
    WSP_Set_AutoShape_Hooks({[] { return AutoShape_Dimension_Dialog(nullptr); }});
    WSP_Set_Library_File_Chooser(std::move(library_file_chooser));
    // The number is the key of the reader, so swapping two of them would send one library's path
    // to another library's opener.
    WSP_Set_Library_Reader(1, [](const std::string& path) { return Open_Library_Material(path, "R"); });
    WSP_Set_Library_Reader(2, [](const std::string& path) { return Open_Library_Friction(path, "R"); });
    WSP_Set_Library_Reader(3, [](const std::string& path) { return Press_Library_Pick(path); });
    WSP_Set_Library_Reader(4, [](const std::string& path) { return Open_Library_HeatWPCS(path, "R"); });
    WSP_Set_Library_Reader(5, [](const std::string& path) { return Open_Library_HeatDIES(path, "R"); });
    WSP_Set_Library_Reader(6, [](const std::string& path) { return Open_Library_TypeDIES(path, "R"); });
}
