// The popup of a stage's forming item as a Qt menu built when it opens from the core's table
// (model/tree/forming_item_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "model/tree/forming_item_commands.h"
#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <memory>

class QMenu;
class QWidget;

// Appends the three items in the current language: properties (command 1), a separator and
// "Local Remeshing" (command 2). Each action carries its command as data.
void Menu_Popup_PRJ_Forming_Texts(QMenu& menu);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Forming(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers the popup and the properties of kind 17 with the project pane, with the frame's acts
// (the dialogs that are not built yet are left out of `acts`: the user is told so).
void PRJ_Forming_Popup_Install(PRJ_Forming_Acts acts);
