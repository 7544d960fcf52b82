// The popup of the workspace's material rows as a Qt menu built from the core's table
// (model/workspace/material_list_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the item texts of the popup in the current language, by position; each action keeps its
// command. Language index 1 and unknown values take English.
void Menu_Popup_WSP_Material_Texts(QMenu* menu);

// Builds the popup with its separators in the current language; the three die commands are greyed
// while the workspace's project information names a flow analysis. Each action carries its command
// as data.
std::unique_ptr<QMenu> WSP_Material_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on row `row` (0-based; a copy moves
// it to the new row). Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_Material(QWidget* owner, std::int32_t& row, const QPoint& global);

// Registers the popups, properties and delete of the material rows and of the die heat rows
// (ui/workspace/die_heat_list_popup.h) with the workspace pane's commands, and connects their to-library
// commands to the file dialog `to_library_dialog` and the material to its library file writer.
void WSP_Material_Popups_Install(std::function<void()> to_library_dialog);
