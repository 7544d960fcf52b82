// The popup menu of a project material item, as a Qt menu built from the core's table
// (model/tree/material_item_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Builds the popup in the current language: rename, copy (always greyed), delete, to library and
// properties with separators at positions 3 and 5. Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_Material_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_Material(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Connects the to-library command to its file dialog and to the material library file writer, and
// the friction items' and rows' to-library writes to the friction library file writer.
void PRJ_Material_Popup_Install(std::function<void()> to_library_dialog);
