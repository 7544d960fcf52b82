// The graphs of the graph windows and of post-processing windows: one entry that the render
// pipeline calls after the window's background, in the window's pixel projection (origin at the
// viewport's lower left, one unit a pixel), which draws by the window's kind. Kinds 20, 21 and 22
// are the flow-curve plots of the material library browser (LIB.Material), of the project material
// dialog (PRJ_Material_Work) and of the workspace material dialog (WSP_Material_Work), drawn by
// Graph_Draw_Material_Curve (gl/material_curve.h). A post-processing window (kind -2) draws the
// history graph of its shown variable's history code (gl/history_graphs.h): 115 to 117 the die
// loads, 118 to 120 torque, power and energy, 121 the volume change, 122 the node and element
// counts, 123 the time step; any other code, and every other kind, draws nothing.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

// Draws the graph of window `window`; `mode` 1 asks for the small box at the lower left corner of a
// post-processing window, 0 for the whole viewport (the plots of kinds 20 to 22 always take the
// whole viewport). A window number outside the table draws nothing. The form without a list draws
// into the current context.
void Graph_Draw(std::int32_t window, std::int32_t mode, Frame_List& list);
void Graph_Draw(std::int32_t window, std::int32_t mode);
