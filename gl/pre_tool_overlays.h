// What the tools working on a pre-processing window's stage show over its models: a sphere at each
// picked point, lines joining the points and the labels "P1", "P2", "P3" (or "C" for a centre), all
// in the contrast grey of the window (Tool_Contrast_Grey); the coordinate frames of the selected
// bodies for the positioner and the centering tool; and, while stroke-control nodes are picked in a
// two-dimensional project, the node loops of the stage's bodies.
//
// Markers are lit spheres of radius r = 1.5 x Symbol_Size (so they keep their size on the screen at
// any zoom); a label sits at (x + 2r, y, z + 2r) beside its point's view position (x, y, z), at the
// font height floor(13 x text scale) (the print font in a picture). The positioner, centering and
// measuring overlays run with the depth test off, over the models; the stroke-control points are
// depth-tested.
//
// The tool states are read from model/records/tool_picks.h (positioner transform points, centering, stroke
// control) and model/records/measure_tool.h (measuring). Model codes: workpiece n is n + 1000, upper die n is
// n (1 to 1000), lower die n is -n.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

// Frames (axes, axis labels, arrow heads) of every selected (Select not 0), shown entry of kind 30-41
// with a body, the axes at twice GL_Line_Width; nothing for a window that shows no stage or an empty
// one.
void PRE_Model_Frames_Emit(std::int32_t window, Frame_List& list);
// The positioner's points (while a move, rotate or mirror page picks points) from their stored world
// positions, in every pre-processing window: markers, the lines P1-P2, P2-P3, P3-P1 between shown
// points, labels "P1", "P2", "P3".
void PRE_Transform_Points_Emit(std::int32_t window, Frame_List& list);
// The centering tool's points in its own window: in mode 1 the centre P1 alone, labelled "C"; in the
// other modes, once a point is picked, as the positioner's.
void PRE_Centering_Points_Emit(std::int32_t window, Frame_List& list);
// The measuring tool's two nodes in its own window, once a point is picked. A point is shown when its
// code's low half and its node are not 0 and the code's high half is 0; when a shown point names a
// model or node that does not exist, nothing is drawn at all.
void PRE_Measure_Points_Emit(std::int32_t window, Frame_List& list);
// The stroke-control nodes: a point that no longer names an existing node (model number beyond its
// array, node outside 1..the node count) is cleared in Stroke_Pick and not drawn. The 3-D form reads
// the bodies' nodes (V3), the 2-D form their point lists (Line) at z = 0.
void PRE_Stroke_Points_3D_Emit(std::int32_t window, Frame_List& list);
void PRE_Stroke_Points_2D_Emit(std::int32_t window, Frame_List& list);
// The closed point loop (Line) of every stage entry of kind 30-41 with a body in view, as lines.
void PRE_Stroke_Outlines_2D_Emit(std::int32_t window, Frame_List& list);

// Each emitter drawn on its own into the current context.
void PRE_Draw_Model_Frames(std::int32_t window);
void PRE_Draw_Transform_Points(std::int32_t window);
void PRE_Draw_Centering_Points(std::int32_t window);
void PRE_Draw_Measure_Points(std::int32_t window);
void PRE_Draw_Stroke_Points_3D(std::int32_t window);
void PRE_Draw_Stroke_Points_2D(std::int32_t window);
void PRE_Draw_Stroke_Outlines_2D(std::int32_t window);
