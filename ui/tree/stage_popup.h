// The popup of a stage item of the project tree as a Qt menu with its Insert submenu, built from the
// core's table and greying rule (model/tree/stage_commands.h). The chosen command runs through the core
// after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup in the current language: the commands at their positions with separators at 3,
// 7, 9 and 11, the Insert submenu at 8 (separators at 1 and 4), greyed by the active document
// window's kind (0 none). Each command's action carries its command as data.
std::unique_ptr<QMenu> Menu_Popup_PRJ_Stage_Build(std::int32_t active_window_kind, QWidget* parent = nullptr);

// Shows the popup of the stage item at the screen point and runs the chosen command. Returns the
// chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Stage(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                       std::int32_t active_window_kind);

// Registers the popup with the project pane for stage items, and the stage's delete, rename and
// properties routines with the pane's key and double-click dispatchers.
void PRJ_Stage_Popup_Install();
