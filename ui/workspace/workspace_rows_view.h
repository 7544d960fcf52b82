// The workspace list view as the row commands of the workspace popups reach it: the sinks of
// model/records/workspace_rows.h (read the list again, select one row or none, start the label editor, show
// the pane) connected to the one workspace pane.
#pragma once

#include <functional>

// Connects the sinks; `show_pane` creates and shows the workspace pane with the frame laid out (the
// frame's own routine), or is empty where there is no frame.
void Workspace_Row_Sinks_Install(std::function<void()> show_pane);
