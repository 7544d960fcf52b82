// The project root's popup menu and the result-body chooser, as Qt menus built from the core's
// tables (model/tree/tree_commands.h, model/tree/stage_inserts.h). The chosen command runs through the one
// tree command handler PRJ_Insert_Menu_Command after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;

// Builds the root popup in the current language: the six commands at their positions with
// separators at 3, 5 and 7, the three show commands greyed when PRJ_Root_Popup_Show_Greyed says so
// for the active document window's kind (0 none). Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_Root_Popup_Build(std::int32_t active_window_kind, QWidget* parent = nullptr);

// Shows the root popup at the screen point and runs the chosen command with the source "PRJ".
// Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Insert(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global,
                                        std::int32_t active_window_kind);

// Builds the result-body chooser: the labels with commands 1 to N, a separator (N + 1) and "&Cancel"
// (N + 2), untranslated.
std::unique_ptr<QMenu> PST_Extract_Choose_Menu(const std::vector<std::string>& labels,
                                               QWidget* parent = nullptr);

// Registers the chooser as the core's popup, shown at the cursor and owned by `owner` (the active
// window when nullptr).
void PST_Extract_Choose_Install(QWidget* owner);
