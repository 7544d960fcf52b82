// The frame's side of the selection highlight in the stage windows and of their display settings
// (model/tree_highlight.h, model/stage_display_settings.h): the project pane's selection changes go
// to the highlight, whose caret is the pane's current item; the active document window and the
// states of the document windows come from the MDI area; a repaint paints the document's view at
// once; a group picture that changed is redrawn in the pane.
#pragma once

// Installs the sinks above. Running it again changes nothing.
void Stage_Highlight_Install();
