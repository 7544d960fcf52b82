// The popup of the workspace pane when two or more rows are selected: Copy and Delete, applied to every
// selected row through its kind's handler (model/workspace/workspace_multi_commands.h). A Qt menu built from
// the core's table; the chosen command runs after the menu has closed, on the rows selected when the popup
// opened.
#pragma once

#include <QPoint>

#include <cstdint>
#include <memory>
#include <span>

class QMenu;
class QWidget;

// Writes the two item texts in the current language, by position; each action keeps its command.
void Localise_Menu_Popup_WSP_Multi(QMenu* menu);

// Builds the popup (Menu_Popup_WSP_Multi): "&Copy" (4021) and "Dele&te" (4022), both enabled.
std::unique_ptr<QMenu> WSP_Multi_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the screen point, owned by the workspace pane `owner`, and runs the chosen command
// on `selected`. Returns the chosen command, 0 when the menu was closed without a choice.
std::int32_t Show_Menu_Popup_WSP_Multi(QWidget* owner, const QPoint& global,
                                       std::span<const std::int32_t> selected);

// Registers the popup for a right click on several rows and the delete pass for the Delete key on
// several rows with the workspace pane's commands.
void WSP_Multi_Popup_Install();
