// The job monitor pane in the frame: the pane (ui/jobs/job_monitor_pane.h) placed in the job dock's
// contents and connected to the frame's key routing, which hands it Enter, Esc, Delete, Home, End and
// the arrows pressed in its lists.
#pragma once

class QWidget;

// Fills `contents` (Pane_Contents(WINDOW_JOB)) with the job monitor and routes its keys.
void Job_Pane_Install(QWidget* contents);
