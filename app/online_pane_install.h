// The online pane in the frame: in the online edition the pane (online/online_pane.h) placed in the job
// dock's contents and connected to the frame's key routing, which hands it Escape, Delete, Home, End
// and the arrows pressed in its case list while a case is selected.
#pragma once

class QWidget;

// Fills `contents` (Pane_Contents(WINDOW_JOB)) with the online pane and routes its keys.
void Online_Pane_Install(QWidget* contents);
