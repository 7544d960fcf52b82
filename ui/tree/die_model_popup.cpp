/*
 * Serves the menus of single workpiece, upper-die and lower-die models through one set of
 * functions that take the family, which is the first item kind of that group. The family selects
 * the entries, the greying, the texts and the command handling, and the named functions merely fix
 * it. Building creates the actions and then labels them; showing builds, tracks and passes a valid
 * command to the core. The two installers register each family's menu and its delete, rename and
 * properties routines.
 */
#include "ui/tree/die_model_popup.h"

#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "ui/common/popup_menu_items.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <utility>

namespace {

// A family spans four consecutive item kinds, from family to family + 3. The three routines share
// one signature, so a swapped argument would compile and tie an action to the wrong routine; the
// order is delete, rename, properties.
void Install(std::int32_t family, void (*remove)(PRJ_Tree_Target&), void (*rename)(PRJ_Tree_Target&),
             void (*properties)(PRJ_Tree_Target&)) {
    const std::int32_t first = family, last = family + 3;
    // The family is captured by value because the pane keeps the callback after this function has
    // returned.
    Project_Pane_Set_Popup(
        first, last, [family](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
            // The hook is looked up on each showing, so it may be installed after the popups;
            // while it is empty, the kind is 0.
            const std::int32_t kind = Project_Pane_Active_Window_Kind ? Project_Pane_Active_Window_Kind() : 0;
            Show_Menu_Popup_PRJ_Model(family, owner, item, global, kind);
        });
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, first, last, remove);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, first, last, rename);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, first, last, properties);
}

} // namespace

std::unique_ptr<QMenu> PRJ_Model_Popup_Build(std::int32_t family, std::int32_t active_window_kind, bool two_d,
                                             QWidget* parent) {
    // The menu with its own texts first, then labelled in the language.
    std::unique_ptr<QMenu> menu = Popup_Menu_Build(
        PRJ_Model_Popup_Entries(family), parent, [](const PRJ_Model_Popup_Entry& e) { return e.Resource; },
        [&](const PRJ_Model_Popup_Entry& e) {
            // The arguments are captured by reference, so this test may only be called while the
            // menu is being built.
            return !PRJ_Model_Popup_Greyed(family, e, active_window_kind, two_d);
        });
    PRJ_Model_Popup_Localise(family, menu.get());
    return menu;
}

std::unique_ptr<QMenu> PRJ_UDIE_Popup_Build(std::int32_t active_window_kind, bool two_d, QWidget* parent) {
    return PRJ_Model_Popup_Build(PRJ_ITEM_UDIE_MODEL, active_window_kind, two_d, parent);
}

// Works on an existing menu too, replacing texts by position; the menu must have been built for
// the same family.
void PRJ_Model_Popup_Localise(std::int32_t family, QMenu* menu) {
    Popup_Menu_Write_Texts(menu, PRJ_Model_Popup_Entries(family), PRJ_Model_Popup_Text);
}
void Localise_Menu_Popup_PRJ_WPCS(QMenu* menu) { PRJ_Model_Popup_Localise(PRJ_ITEM_WPCS_MODEL, menu); }
void Localise_Menu_Popup_PRJ_DIES(QMenu* menu) { PRJ_Model_Popup_Localise(PRJ_ITEM_LDIE_MODEL, menu); }

std::int32_t Show_Menu_Popup_PRJ_Model(std::int32_t family, QWidget* owner, PRJ_Tree_Target& item,
                                       const QPoint& global, std::int32_t active_window_kind) {
    // Whether the project is 2-D is read from the project record at each showing, so the greying
    // follows the project that is loaded then.
    const std::int32_t command = Popup_Menu_Track(
        PRJ_Model_Popup_Build(family, active_window_kind, PRJ_Type_Is_2D(PRJ.Info.Type), owner), owner,
        global);
    // Only numbers within the model commands are run. Anything else, including the 0 of a menu
    // closed without a choice, is returned to the caller without touching the item.
    if (command >= PRJ_CMD_MODEL_SHOW_ONLY && command <= PRJ_CMD_MODEL_PROPERTIES)
        PRJ_Model_Popup_Command(family, item, command);
    return command;
}
std::int32_t Show_Menu_Popup_PRJ_WPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind) {
    return Show_Menu_Popup_PRJ_Model(PRJ_ITEM_WPCS_MODEL, owner, item, global, active_window_kind);
}
std::int32_t Show_Menu_Popup_PRJ_DIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind) {
    return Show_Menu_Popup_PRJ_Model(PRJ_ITEM_LDIE_MODEL, owner, item, global, active_window_kind);
}
std::int32_t Show_Menu_Popup_PRJ_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind) {
    return Show_Menu_Popup_PRJ_Model(PRJ_ITEM_UDIE_MODEL, owner, item, global, active_window_kind);
}

void PRJ_UDIE_Popup_Install() {
    Install(PRJ_ITEM_UDIE_MODEL, PRJ_UDIE_Delete, PRJ_UDIE_Edit_Label, PRJ_UDIE_Properties);
}

// The upper-die family is not included here and needs PRJ_UDIE_Popup_Install.
void PRJ_WPCS_LDIE_Popups_Install() {
    Install(PRJ_ITEM_WPCS_MODEL, PRJ_WPCS_Delete, PRJ_WPCS_Edit_Label, PRJ_WPCS_Properties);
    Install(PRJ_ITEM_LDIE_MODEL, PRJ_LDIE_Delete, PRJ_LDIE_Edit_Label, PRJ_LDIE_Properties);
}
