// The popup menu of a stage's symmetry item, as a Qt menu built from the core's table
// (model/tree/symmetry_item_commands.h). The chosen command runs after the menu has closed.
#pragma once

#include "base/window_key.h"
#include "model/tree/result_insert.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class QMenu;
class QWidget;

// Builds the popup in the current language: copy and delete (both always greyed), a separator and
// properties. Each action carries its command as data.
std::unique_ptr<QMenu> PRJ_SYMM_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command on the item. Returns the chosen
// command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_PRJ_SYMM(QWidget* owner, PRJ_Tree_Target& item, const QPoint& global);

// Registers the popup and the item routines of kind 16 with the project pane. `close_modeless`
// closes the frame's modeless tool dialogs, `caption` sets the caption of a document window, `create`
// creates the symmetry-plane dialog (its window key) and `bring_back` brings the open one forward.
// Without `create` the properties tell the user the dialog is not available.
void PRJ_SYMM_Popup_Install(std::function<void()> close_modeless,
                            std::function<void(std::int32_t doc, std::string_view caption)> caption,
                            std::function<Window_Key()> create = {},
                            std::function<void(Window_Key dialog)> bring_back = {});
