/*
 * Builds and runs two popups that differ only in their entry table and their command handler. Both
 * share the two helpers below, which pass the table to the common popup functions with one text
 * lookup. A right click arrives as a WSP_Command_Call, its row is copied, the popup is tracked at
 * the call's screen point, and a non-zero result goes to the handler of that row family.
 * WSP_Condition_Popups_Install makes these connections, so it has to run before the pane can reach
 * them.
 */
#include "ui/workspace/workspace_condition_popups.h"

#include "files/heat_library_file.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_condition_commands.h"
#include "ui/common/popup_menu_items.h"
#include "ui/workspace/workspace_pane.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QMenu>
#include <QWidget>

#include <span>
#include <string>
#include <utility>

namespace {

using Workspace_Condition_Popups_Entries = std::span<const WSP_Condition_Popup_Entry>;

// The text lookup has to be the one given to Popup_Menu_Build below, so that relabelling a menu
// yields the same wording as building it anew.
void Workspace_Condition_Popups_Write_Texts(QMenu* menu, Workspace_Condition_Popups_Entries entries) {
    Popup_Menu_Write_Texts(menu, entries, WSP_Condition_Popup_Text);
}

// Every item is enabled.
std::unique_ptr<QMenu> Workspace_Condition_Popups_Build(Workspace_Condition_Popups_Entries entries,
                                                        QWidget* parent) {
    return Popup_Menu_Build(entries, parent, WSP_Condition_Popup_Text,
                            [](const WSP_Condition_Popup_Entry&) { return true; });
}

} // namespace

void Menu_Popup_WSP_HeatWPCS_Texts(QMenu* menu) {
    Workspace_Condition_Popups_Write_Texts(menu, WSP_HeatWPCS_Popup_Entries());
}
void Menu_Popup_WSP_Friction_Texts(QMenu* menu) {
    Workspace_Condition_Popups_Write_Texts(menu, WSP_Friction_Popup_Entries());
}

std::unique_ptr<QMenu> WSP_HeatWPCS_Popup_Build(QWidget* parent) {
    return Workspace_Condition_Popups_Build(WSP_HeatWPCS_Popup_Entries(), parent);
}
std::unique_ptr<QMenu> WSP_Friction_Popup_Build(QWidget* parent) {
    return Workspace_Condition_Popups_Build(WSP_Friction_Popup_Entries(), parent);
}

// The popup is passed on as a temporary, so nothing here keeps a pointer to it or its actions;
// only the number returned by the tracking is used afterwards.
std::int32_t Show_Menu_Popup_WSP_HeatWPCS(QWidget* owner, std::int32_t& row, const QPoint& global) {
    // The menu is gone before the command runs.
    const std::int32_t command = Popup_Menu_Track(WSP_HeatWPCS_Popup_Build(owner), owner, global);
    // Here 0 means that nothing was chosen, so the handler is skipped and row stays as it was.
    // Otherwise the handler works on the caller's own variable, through which a copy reports the
    // new row.
    if (command != 0) Menu_Popup_WSP_HeatWPCS_Command(row, command);
    return command;
}

std::int32_t Show_Menu_Popup_WSP_Friction(QWidget* owner, std::int32_t& row, const QPoint& global) {
    const std::int32_t command = Popup_Menu_Track(WSP_Friction_Popup_Build(owner), owner, global);
    if (command != 0) Menu_Popup_WSP_Friction_Command(row, command);
    return command;
}

void WSP_Condition_Popups_Install(std::function<void()> to_library_dialog, std::function<void()> show_pane) {
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::HeatWPCS, [](const WSP_Command_Call& call) {
        // The call is const while the popup needs a row it can change, hence the local copy. A row
        // moved by a copy command ends with this lambda and does not reach the pane through it.
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_HeatWPCS(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    WSP_Set_Command(WSP_Command::Popup, WSP_Row_Family::Friction, [](const WSP_Command_Call& call) {
        std::int32_t row = call.Row;
        Show_Menu_Popup_WSP_Friction(Workspace_Pane_View(), row, QPoint(call.X, call.Y));
    });
    // Properties and delete take the row by itself and open no menu, so the pane can run them
    // directly.
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::HeatWPCS,
                    [](const WSP_Command_Call& call) { WSP_HeatWPCS_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Properties, WSP_Row_Family::Friction,
                    [](const WSP_Command_Call& call) { WSP_Friction_Properties(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::HeatWPCS,
                    [](const WSP_Command_Call& call) { WSP_HeatWPCS_Delete(call.Row); });
    WSP_Set_Command(WSP_Command::Delete, WSP_Row_Family::Friction,
                    [](const WSP_Command_Call& call) { WSP_Friction_Delete(call.Row); });
    // Both callbacks are moved into their new owners and must not be used in this function after
    // that.
    Workspace_Row_Sinks_Install(std::move(show_pane));
    WSP_Set_Condition_To_Library_Dialog_Hook(std::move(to_library_dialog));
    // The same function serves as the reader of this library in the insert menu, where it gets
    // "R"; the "W" here selects writing.
    WSP_Set_Library_HeatWPCS_Writer([](const std::string& path) { Open_Library_HeatWPCS(path, "W"); });
}
