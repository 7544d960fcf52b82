// The scenes of the project and workspace document windows. Each window shows one body (a workpiece,
// upper or lower die of the project, or a model of the workspace), drawn by its display mode, and
// over it the displays of the tools that work in the window: the two nodes picked by the measuring
// tool, the rotation-axis tool or else the body's own stored axis, and last the marked edges.
//
// The two scenes take the same steps in the same order and differ only in the data they read: the
// project's body arrays and analysis kind, or the workspace's Model array and analysis kind. The
// emitters append to a frame list that tests read headless; the draw routines are the pipeline's
// passes and send the list to the current GL context. Nothing is changed in the data.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <cstdint>

// The body of a measuring pick: the model code (low half, signed: above 1000 workpiece code - 1000,
// 1 to 1000 upper die code, below 0 lower die -code; 0 none) decoded into the project's arrays, or in
// a workspace window every range into the workspace's Model array. nullptr when the code names no
// body or a number beyond its array's count.
Model* PRJ_Measure_Body(std::int32_t code);
Model* WSP_Measure_Body(std::int32_t code);

// The two measuring points of those set (view coordinates): lit spheres of radius 1.5 x Symbol_Size
// in the window's contrast grey, then the line between them when both are set.
void Measure_Markers_Emit(const Window_View& view, const double at[2][3], const bool set[2],
                          Frame_List& list);

// Moves a label's view position `at` (its lower left) so that the text, `height` pixels high, stands
// whole inside the window's view box with a small margin: a point picked at the window's edge keeps
// its label in sight. A view box without area leaves `at` as it is.
void Label_Inside_View(const Window_View& view, int height, std::string_view text, double at[3]);

// The scene of window `window`, in this order, into the frame list:
// 1. the shown body by sub-kind (project 30-33 workpiece, 34-37 upper die, 38-41 lower die; workspace
//    30-33 only) and index; none (another sub-kind, the symmetry plane among them, or an index
//    beyond the count) or a hidden body: nothing at all;
// 2. in a 2-D analysis with the profile-editing tool open in this window: only the tool's profile
//    view (Profile_Overlay_Draw), and the scene ends;
// 3. the body by its display mode: 2 Window_Set_Face_Mode, 3 shaded with mesh lines, 4 outline edges,
//    5 Window_Model_Draw_Edges, any other shaded;
// 4. the measuring display while the tool is open, has picks and picked in this window;
// 5. the rotation-axis tool when it is open for this window, else the body's own axis;
// 6. the marked edges of the body.
void PRJ_Scene_Emit(std::int32_t window, Frame_List& list);
void WSP_Scene_Emit(std::int32_t window, Frame_List& list);

// The measuring display: a pick is set when its code's low half and its node are non-zero and the
// code's high half is 0. When a set pick names no body or a node beyond the body's count, nothing is
// drawn. Else lit spheres of radius 1.5 x Symbol_Size at the set picks, the line between them when
// both are set, and the labels "P1", "P2" at 2r along view x and z from the centres, all in the
// contrast grey, the labels in the font of height 13 x the target's line-width factor.
void PRJ_Draw_Measure_Points(std::int32_t window, Frame_List& list);
void WSP_Draw_Measure_Points(std::int32_t window, Frame_List& list);

// The shown body's own stored axis (GL_Direction_Arrow): for a die in a project window, for the
// shown model in a workspace window; a workpiece gets none.
void PRJ_Draw_Die_Arrows(std::int32_t window, Frame_List& list);
void WSP_Draw_Model_Arrows(std::int32_t window, Frame_List& list);

// The pipeline's passes: the scene emitted and drawn into the current GL context.
void PRJ_Draw_Scene(std::int32_t window);
void WSP_Draw_Scene(std::int32_t window);
