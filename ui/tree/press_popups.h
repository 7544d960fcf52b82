// The popups of the workspace's press rows and of the project's press items as Qt menus built from the
// core's tables (model/workspace/press_list_commands.h, model/tree/die_press_commands.h). The chosen command
// runs after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the item texts of the popup in the current language, by position; each action keeps its
// command. Language index 1 and unknown values take English.
void Localise_Menu_Popup_WSP_Press(QMenu* menu);
void Localise_Menu_Popup_PRJ_Press(QMenu* menu);

// Builds the popup with its separators in the current language, each action carrying its command as
// data: the workspace one with every item enabled, the project one with Copy greyed.
std::unique_ptr<QMenu> WSP_Press_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> PRJ_Press_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the row (0-based; a copy moves it
// to the new row) or item. Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_Press(QWidget* owner, std::int32_t& row, const QPoint& global);
std::int32_t Show_Menu_Popup_PRJ_Press(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers the press rows' popup, properties and delete with the workspace pane's commands, the press
// items' popup, rename, delete and properties with the project pane, and the to-library command with
// its file dialog and the press library file writer.
void Press_Popups_Install(std::function<void()> to_library_dialog);
