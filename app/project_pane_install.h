// The project pane in the frame: the project tree (ui/tree/project_pane.h) placed in the pane's contents
// and connected to the frame's key routing, to the tool commands that ask for the selected entry and
// to the active document window whose kind greys the popups.
#pragma once

class QWidget;

// Fills `contents` (Pane_Contents(WINDOW_PROJECT)) with the project tree once and connects it; the
// key routing of the workspace pane, when one is installed, keeps its keys.
void Project_Pane_Install(QWidget* contents);
