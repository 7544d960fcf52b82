// The post-processing pane in the frame: the pane (ui/post_view/post_pane.h) placed in the dock's
// contents with its step commands (Pst_Play_Step), and the sinks through which the result readers,
// the variable tree, the play commands (post/post_play.h) and the mirror settings reach it.
#pragma once

class QWidget;

// Fills `contents` (Pane_Contents(WINDOW_POSTPROCESSING)) with the pane once.
void Post_Pane_Install(QWidget* contents);

// The pane's sinks, installed once at start: the readers' step list and last step, the variable
// tree's acts (flow-line dialogs, selection by code), the play acts and the mirror button's picture.
void Post_Pane_Sinks_Install();
