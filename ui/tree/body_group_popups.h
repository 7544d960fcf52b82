// The popups of a stage's workpiece group and lower-die groups in the project tree as Qt menus, built
// from the core's tables and greying (model/tree/body_group_commands.h) with the upper-die group's menu
// builder. The chosen command runs through the core after the menu has closed.
#pragma once

#include "model/tree/body_group_commands.h"

#include <QPoint>

#include <cstdint>

class QWidget;

// Show the popup of `item` at the screen point and run the chosen command. active_window_kind: the
// kind of the active document window, 0 when none; it decides the greying and whether the analysis
// is prepared. Return the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Type_WPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind);
std::int32_t Show_Menu_Popup_PRJ_Type_LDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                           std::int32_t active_window_kind);

// Registers both popups with the project pane (kinds 10-11 and 14-15) and the groups' delete, rename
// and properties routines with the pane's key and double-click dispatchers.
void PRJ_Body_Group_Popups_Install();
