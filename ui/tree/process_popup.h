// The popup menu of the project's process-control item, as a Qt menu built from the core's table
// (model/tree/process_item_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup in the current language: the single Properties entry, carrying its command as
// data.
std::unique_ptr<QMenu> PRJ_Process_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Process(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Makes the project pane show this popup for the process-control item and run its properties on
// Enter.
void PRJ_Process_Popup_Install();
