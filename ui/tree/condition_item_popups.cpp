/*
 * Builds and shows the menus of the friction and die-type items and connects them to the project
 * pane. Both menus share a table type of five entries and two local helpers, one that creates the
 * actions and one that rewrites their texts; the public functions only choose the table. Showing a
 * menu builds it afresh, tracks it and then runs the command that came back. The installer must
 * have run before the pane can offer any of this.
 */
#include "ui/tree/condition_item_popups.h"

#include "files/die_type_library_file.h"
#include "model/records/project_tree_items.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "ui/common/popup_menu_items.h"
#include "ui/tree/project_pane.h"

#include <QMenu>
#include <QWidget>

#include <array>
#include <string>
#include <utility>

namespace {

using Entries = std::array<PRJ_Condition_Popup_Entry, 5>;

// Texts are matched to actions by position, so the menu must have been built from the same table.
void Write_Texts(QMenu* menu, const Entries& entries) {
    Popup_Menu_Write_Texts(menu, entries, PRJ_Condition_Popup_Text);
}

std::unique_ptr<QMenu> Condition_Item_Popups_Build(const Entries& entries, QWidget* parent) {
    // The core's rule tells which entries are greyed, while the builder asks which are enabled,
    // hence the negation.
    return Popup_Menu_Build(
        entries, parent, PRJ_Condition_Popup_Text,
        [](const PRJ_Condition_Popup_Entry& e) { return !PRJ_Condition_Popup_Greyed(e); });
}

} // namespace

void Menu_Popup_PRJ_Friction_Texts(QMenu* menu) { Write_Texts(menu, PRJ_Friction_Popup_Entries()); }
void Menu_Popup_PRJ_TypeDIES_Texts(QMenu* menu) { Write_Texts(menu, PRJ_TypeDIES_Popup_Entries()); }

std::unique_ptr<QMenu> PRJ_Friction_Popup_Build(QWidget* parent) {
    return Condition_Item_Popups_Build(PRJ_Friction_Popup_Entries(), parent);
}
std::unique_ptr<QMenu> PRJ_TypeDIES_Popup_Build(QWidget* parent) {
    return Condition_Item_Popups_Build(PRJ_TypeDIES_Popup_Entries(), parent);
}

std::int32_t Show_Menu_Popup_PRJ_Friction(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(PRJ_Friction_Popup_Build(owner), owner, global);
    // A result of 0 means the menu was closed without a choice, and the item is then left alone.
    if (command != 0) Menu_Popup_PRJ_Friction_Command(item, command);
    return command;
}

std::int32_t Show_Menu_Popup_PRJ_TypeDIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    // The menu is handed over as a temporary, so nothing here can refer to it once tracking has
    // returned; only the command number is left.
    const std::int32_t command = Popup_Menu_Track(PRJ_TypeDIES_Popup_Build(owner), owner, global);
    if (command != 0) Menu_Popup_PRJ_TypeDIES_Command(item, command);
    return command;
}

void PRJ_Condition_Popups_Install(std::function<void()> to_library_dialog) {
    // The callback drops the returned command, since the pane's callback gives nothing back.
    Project_Pane_Set_Popup(PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_Friction(owner, item, global);
                           });
    Project_Pane_Set_Popup(PRJ_ITEM_TYPEDIES, PRJ_ITEM_TYPEDIES_LAST,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_TypeDIES(owner, item, global);
                           });
    // Keys and double clicks reach these routines directly, without a menu, so each action is
    // registered for both item ranges separately from the popups.
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST,
                             PRJ_Friction_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST,
                             PRJ_Friction_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FRICTION, PRJ_ITEM_FRICTION_LAST,
                             PRJ_Friction_Properties);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_TYPEDIES, PRJ_ITEM_TYPEDIES_LAST,
                             PRJ_TypeDIES_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_TYPEDIES, PRJ_ITEM_TYPEDIES_LAST,
                             PRJ_TypeDIES_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_TYPEDIES, PRJ_ITEM_TYPEDIES_LAST,
                             PRJ_TypeDIES_Properties);
    // The dialog comes from the caller, which keeps this code free of it; the parameter is a
    // by-value copy and is moved on, so it must not be used after this line.
    PRJ_Set_Condition_To_Library_Dialog_Hook(std::move(to_library_dialog));
    // The core supplies only the path; the mode "W" is fixed here.
    PRJ_Set_Library_TypeDIES_Writer([](const std::string& path) { Open_Library_TypeDIES(path, "W"); });
}
