// The popups of the project's workpiece-heat and die-heat items as Qt menus built from the core's
// tables (model/tree/project_heat_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes the five item texts in the current language, by position; each action keeps its command.
// Language index 1 and unknown values take English.
void Localise_Menu_Popup_PRJ_HeatWPCS(QMenu* menu);

// Builds the popup: rename, copy (always greyed), delete, to library and properties with separators
// at positions 3 and 5, in the current language. Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_HeatWPCS_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_HeatWPCS(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers the popup and the items' rename, delete and properties with the project pane, and
// connects the to-library command to its file dialog and to the workpiece-heat library writer.
void PRJ_HeatWPCS_Popup_Install(std::function<void()> to_library_dialog);

// The die-heat item popup (Menu_Popup_PRJ_HeatDIES): the same shape with the commands 4111 to 4115.
void Localise_Menu_Popup_PRJ_HeatDIES(QMenu* menu);
std::unique_ptr<QMenu> PRJ_HeatDIES_Popup_Build(QWidget* parent = nullptr);
std::int32_t Show_Menu_Popup_PRJ_HeatDIES(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers the die-heat popup and the items' rename, delete and properties with the project pane,
// the project's die-heat dialog (over `frame`), the to-library file dialog and the die-heat library
// writer.
void PRJ_HeatDIES_Popup_Install(std::function<void()> to_library_dialog, std::function<QWidget*()> frame);
