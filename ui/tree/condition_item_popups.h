// The popups of the project's friction and die-type items as Qt menus built from the core's tables
// (model/tree/condition_item_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the five item texts of the popup in the current language, by position; each action keeps its
// command. Language index 1 and unknown values take English.
void Menu_Popup_PRJ_Friction_Texts(QMenu* menu);
void Menu_Popup_PRJ_TypeDIES_Texts(QMenu* menu);

// Builds the popup: rename, copy (always greyed), delete, to library and properties with separators
// at positions 3 and 5, in the current language. Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_Friction_Popup_Build(QWidget* parent = nullptr);
std::unique_ptr<QMenu> PRJ_TypeDIES_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Friction(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);
std::int32_t Show_Menu_Popup_PRJ_TypeDIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers both popups and the items' rename, delete and properties with the project pane, and
// connects the to-library command to its file dialog and to the die-type library file writer.
void PRJ_Condition_Popups_Install(std::function<void()> to_library_dialog);
