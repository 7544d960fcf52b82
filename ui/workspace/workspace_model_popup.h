// The popup of the workspace's model rows as a Qt menu built from the core's table
// (model/workspace/workspace_model_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the item texts in the current language by position, keeping each action's command, then
// greys the coarsener and the metal flow lines, and the rotation axis when `two_d`. Language index 1
// and unknown values keep the menu's own English texts.
void Menu_Popup_WSP_MODL_Texts(QMenu* menu, bool two_d);

// Builds the popup with its separators in the current language, greyed as above. Each action carries
// its command as data.
std::unique_ptr<QMenu> WSP_MODL_Popup_Build(bool two_d, QWidget* parent = nullptr);

// Shows the popup at the screen point for row `row` (0-based; a copy moves it to the new row) of a
// project whose analysis kind is PRJ.Info.Type, and runs the chosen command. Returns the command, 0
// when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_MODL(QWidget* owner, std::int32_t& row, const QPoint& global);

// Registers the popup, properties, rename and delete of model rows with the workspace pane's commands
// and connects the core's hooks: `export_dialog` is the model export's file dialog (with the STL, Bulk
// Data and DXF writer of the file layer), and `close_document` closes a document by its number when its
// body was removed (answers whether it closed). The rotation-axis dialog is reached through the model
// windows' hook (PRJ_Set_Rotation_Axis_Hook), which the program installs once for both panes.
void WSP_Model_Popup_Install(std::function<void()> export_dialog,
                             std::function<bool(std::int32_t doc)> close_document);
