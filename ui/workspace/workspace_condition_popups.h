// The popups of the workspace's workpiece heat rows and friction rows as Qt menus built from the core's
// tables (model/workspace/workspace_condition_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the item texts of the popup in the current language, by position; each action keeps its
// command. Language index 1 and unknown values take English.
void Menu_Popup_WSP_HeatWPCS_Texts(QMenu* menu);
void Menu_Popup_WSP_Friction_Texts(QMenu* menu);

// Builds the popup with its separators, every item enabled, in the current language. Each action
// carries its command as data.
std::unique_ptr<QMenu> WSP_HeatWPCS_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> WSP_Friction_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on row `row` (0-based; a copy moves
// it to the new row). Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_HeatWPCS(QWidget* owner, std::int32_t& row, const QPoint& global);
std::int32_t Show_Menu_Popup_WSP_Friction(QWidget* owner, std::int32_t& row, const QPoint& global);

// Registers the popups and the rows' properties and delete with the workspace pane's commands,
// connects the list view's sinks (`show_pane` shows the pane), the to-library command to its file
// dialog and the workpiece heat library file writer.
void WSP_Condition_Popups_Install(std::function<void()> to_library_dialog, std::function<void()> show_pane);
