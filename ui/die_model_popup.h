// The popup of an upper-die model item of the project tree as a Qt menu, built from the core's table
// and greying rule (model/die_model_commands.h). The chosen command runs through the core after the
// menu has closed.
#pragma once

#include "model/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup in the current language: the ten commands at their positions with separators at
// 3, 7, 10 and 12, greyed by the active document window's kind (0 none) and the project's dimension.
// Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_UDIE_Popup_Build(std::int32_t active_window_kind, bool two_d,
                                            QWidget* parent = nullptr);

// Shows the popup of the item at the screen point and runs the chosen command. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_UDIE(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                      std::int32_t active_window_kind);

// Registers the popup with the project pane for kinds 34 to 37 and the die's delete, rename and
// properties with the pane's key and double-click dispatchers. The rotation-axis dialog is reached
// through the model windows' hook (PRJ_Set_Rotation_Axis_Hook), which the program installs once.
void PRJ_UDIE_Popup_Install();
