// The centre line of two-dimensional models: in a 2-D project (analysis kind 2 or -2 in the low half
// of PRJ.Info.Type) the models lie in the x-y plane, and while "&Center Line" is checked
// (View_Center_Line_Flag, MDI.Axis[2] = 1) every project, workspace, pre- and post-processing window
// draws the axis x = 0 as a stippled line (factor 4, pattern 0xFF99) over the height of the models it
// shows, running a margin beyond them at both ends: black on the flat background, white on the shaded.
//
// The heights come from the models' stored boxes (Model.Range): the one model of a project window
// (sub-kinds 30-41) or workspace window (30-33), the shown models of a pre-processing stage, or of the
// stage of the current result step in a post-processing window (none while the mirror display is on).
// Models without nodes add nothing; other window kinds (graphs, plots, the stage window of a DXF
// drawing) and sub-kinds draw no line.
//
// The margin (View_Center_Line_Margin, kept in MDI.Axis_Length) is a tenth of the tallest model of
// the project, the workspace and the shown result, computed at the first drawing that needs it and
// kept while the project and the shown result stay: closing the project resets it with the window
// table (MDI_Init), and another result file, or the same one written again, makes it computed anew.
// While every model is flat in y it stays unset and no line is drawn.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

// The centre line of window `window` into the list, in the window's view coordinates; the form
// without a list draws into the current context. A window number outside the table draws nothing.
void View_Draw_Center_Line(std::int32_t window, Frame_List& list);
void View_Draw_Center_Line(std::int32_t window);
