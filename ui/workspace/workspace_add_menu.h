// The workspace list's popup without a selection, as a Qt menu built from the core's table
// (model/workspace/workspace_add_menu.h): six submenus, the Heat one holding a Workpiece and a Die submenu,
// each command action carrying its identifier as data. The chosen command runs after the menu has closed.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class QWidget;

// Writes every text of the menu and its submenus in the current language, by position; the actions
// keep their commands.
void Localise_Menu_Popup_WSP_Insert(QMenu* popup);

// Builds the popup in the current language, the Heat submenu greyed for a flow analysis.
std::unique_ptr<QMenu> WSP_Insert_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point and runs the chosen command. Returns it, 0 when the menu was
// closed without a choice (then nothing runs).
std::int32_t Show_Menu_Popup_WSP_Insert(QWidget* owner, const QPoint& global);

// Registers the popup as the workspace pane's right click without a selection and installs the
// insert commands' hooks: the insert-model dialog, the closing of the modeless tool dialogs, the
// shortcut toolbar's enabling, the automatic-shape dialog, and the open dialog of a library file with the
// library file readers.
void WSP_Insert_Menu_Install(std::function<void()> insert_model_dialog, std::function<void()> close_modeless,
                             std::function<void(bool enabled)> toolbar_enable,
                             std::function<void()> library_file_chooser);
