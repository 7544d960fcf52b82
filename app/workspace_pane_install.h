// The workspace pane in the frame: the workspace list (ui/workspace/workspace_pane.h) placed in the pane's
// contents and connected to the frame's key routing.
#pragma once

class QWidget;

// Fills `contents` (Pane_Contents(WINDOW_WORKSPACE)) with the workspace list once and routes the
// workspace pane's keys to it; the key routing of the project pane, when one is installed, keeps
// its keys.
void Workspace_Pane_Install(QWidget* contents);
