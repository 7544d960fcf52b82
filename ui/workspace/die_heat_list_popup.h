// The popup of the workspace's die heat rows as a Qt menu built from the core's table
// (model/workspace/die_heat_list_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the item texts of the popup in the current language, by position; each action keeps its
// command. Language index 1 and unknown values take English.
void Menu_Popup_WSP_HeatDIES_Texts(QMenu* menu);

// Builds the popup with its separators, every item enabled, in the current language. Each action
// carries its command as data.
std::unique_ptr<QMenu> WSP_HeatDIES_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on row `row` (0-based; a copy moves
// it to the new row). Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_HeatDIES(QWidget* owner, std::int32_t& row, const QPoint& global);

// Registers the popup, properties and delete of the die heat rows with the workspace pane's commands
// and connects the to-library command to the file dialog `to_library_dialog`. The die heat library
// writer is left to the library files that bring it: until then writing says it is not available.
void WSP_HeatDIES_Popup_Install(std::function<void()> to_library_dialog);
