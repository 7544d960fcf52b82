// The window-state popup of the post-processing pane: "Restore", "Minimize" and "Maximize" of the
// pane's lower part, built from the core's table (model/post_view/window_state_menu.h) in the current
// language, with the item of the present split state greyed.
#pragma once

#include <memory>

class QMenu;
class QWidget;

// The popup: restore (command 1), a separator, minimise (2) and maximise (3), each action carrying its
// command as data; the item of PST.Layout.Show_State greyed.
std::unique_ptr<QMenu> Window_State_Popup_Build(QWidget* parent = nullptr);

// Shows the popup at the cursor, owned by the active window, and applies the choice to the pane's
// split state (Window_State_Apply): the post-processing pane's command 5229.
void Window_State_Popup();
