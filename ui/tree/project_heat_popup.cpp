/*
 * Provides two parallel sets of popup routines, one for workpiece heat and one for die heat, over
 * the shared menu helpers. In each set the show routine builds the menu, tracks it and passes a
 * nonzero command to the core with the tree item. The install routines also register rename,
 * delete and properties, so that keys and double clicks work without the menu. The die-heat set
 * additionally supplies the dialog that edits a HeatDIES record.
 */
#include "ui/tree/project_heat_popup.h"

#include "files/die_heat_library_file.h"
#include "files/heat_library_file.h"
#include "model/records/project_tree_items.h"
#include "model/tree/project_heat_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "ui/common/popup_menu_items.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/tree/project_pane.h"

#include <QMenu>
#include <QWidget>

#include <string>
#include <utility>

// The texts are written by position, so the menu must come from the build routine that uses this
// same entry table.
void Localise_Menu_Popup_PRJ_HeatWPCS(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, PRJ_HeatWPCS_Popup_Entries(), PRJ_Condition_Popup_Text);
}

std::unique_ptr<QMenu> PRJ_HeatWPCS_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(
        PRJ_HeatWPCS_Popup_Entries(), parent, PRJ_Condition_Popup_Text,
        [](const PRJ_Condition_Popup_Entry& e) { return !PRJ_Condition_Popup_Greyed(e); });
}

std::int32_t Show_Menu_Popup_PRJ_HeatWPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(PRJ_HeatWPCS_Popup_Build(owner), owner, global);
    // Command 0 stands for a menu closed without a choice and must not reach the core.
    if (command != 0) PRJ_HeatWPCS_Command(item, command);
    return command;
}

void PRJ_HeatWPCS_Popup_Install(std::function<void()> to_library_dialog) {
    // The pane ignores the returned command; callers that need it call the show routine directly.
    Project_Pane_Set_Popup(PRJ_ITEM_HEATWPCS, PRJ_ITEM_HEATWPCS,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_HeatWPCS(owner, item, global);
                           });
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_HEATWPCS, PRJ_ITEM_HEATWPCS,
                             PRJ_HeatWPCS_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_HEATWPCS, PRJ_ITEM_HEATWPCS, PRJ_HeatWPCS_Delete);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_HEATWPCS, PRJ_ITEM_HEATWPCS,
                             PRJ_HeatWPCS_Properties);
    PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(std::move(to_library_dialog));
    // The writer receives just the path; the mode "W" is fixed here, so the core need not know the
    // library file routines.
    PRJ_Set_Library_HeatWPCS_Writer([](const std::string& path) { Open_Library_HeatWPCS(path, "W"); });
}

void Localise_Menu_Popup_PRJ_HeatDIES(QMenu* menu) {
    Popup_Menu_Write_Texts(menu, PRJ_HeatDIES_Popup_Entries(), PRJ_Condition_Popup_Text);
}

std::unique_ptr<QMenu> PRJ_HeatDIES_Popup_Build(QWidget* parent) {
    return Popup_Menu_Build(
        PRJ_HeatDIES_Popup_Entries(), parent, PRJ_Condition_Popup_Text,
        [](const PRJ_Condition_Popup_Entry& e) { return !PRJ_Condition_Popup_Greyed(e); });
}

std::int32_t Show_Menu_Popup_PRJ_HeatDIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
    // Tracking finishes with the menu before it returns, so a command that opens a dialog or
    // rebuilds the tree does not run under an open menu.
    const std::int32_t command = Popup_Menu_Track(PRJ_HeatDIES_Popup_Build(owner), owner, global);
    if (command != 0) PRJ_HeatDIES_Command(item, command);
    return command;
}

void PRJ_HeatDIES_Popup_Install(std::function<void()> to_library_dialog, std::function<QWidget*()> frame) {
    Project_Pane_Set_Popup(PRJ_ITEM_HEATDIES, PRJ_ITEM_HEATDIES,
                           [](QWidget* owner, PRJ_Tree_Target& item, const QPoint& global) {
                               Show_Menu_Popup_PRJ_HeatDIES(owner, item, global);
                           });
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_RENAME, PRJ_ITEM_HEATDIES, PRJ_ITEM_HEATDIES,
                             PRJ_HeatDIES_Edit_Label);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_DELETE, PRJ_ITEM_HEATDIES, PRJ_ITEM_HEATDIES, PRJ_HeatDIES_Delete);
    // Properties go to Open_Dialog_Heat_PRJ here, not to a routine named after the item as for
    // workpiece heat.
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_HEATDIES, PRJ_ITEM_HEATDIES,
                             Open_Dialog_Heat_PRJ);
    // The hook owns `frame` and calls it each time the dialog is run, so the parent is the window
    // current at that moment, not at install time. An empty `frame` gives a dialog without a
    // parent. The dialog works directly on the caller's record.
    PRJ_Set_HeatDIES_Dialog_Hook([frame = std::move(frame)](HeatDIES& work) {
        return HeatDIES_Dialog_Run(work, Condition_Dialog_Use::Project, frame ? frame() : nullptr);
    });
    PRJ_Set_HeatDIES_To_Library_Dialog_Hook(std::move(to_library_dialog));
    PRJ_Set_Library_HeatDIES_Writer([](const std::string& path) { Open_Library_HeatDIES(path, "W"); });
}
