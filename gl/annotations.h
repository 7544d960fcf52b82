// The axis-direction triad drawn after the scene of a document window: three arrows for the world
// axes X, Y and Z with their letters. Project, workspace and pre-processing windows get the world
// triad at the world origin (it turns and moves with the view, its size follows Annotation_Size);
// post-processing windows a corner triad in a small square viewport at the top-right corner (one
// design for two-dimensional axisymmetric results, one for the rest); graph, plot and stage windows
// nothing. The emitters fill a frame list; the drawers send it.
#pragma once

#include "gl/frame_list.h"
#include "model/shell/window_table.h"

#include <cstdint>

enum class Triad_Form : std::uint8_t { None, World, Corner_3D, Corner_Axisymmetric };

// Which triad window `window` shows: none when "&Axis Directions" is off (MDI.Axis[0] at 0 or below),
// for a picture render (Target 1) with "Hide &Axis" checked, for graph, plot and stage windows and for
// an id outside the window table; the axisymmetric corner triad for a post-processing window showing
// a two-dimensional axisymmetric result without its mirror copies; the three-dimensional corner triad
// for the other post-processing windows; the world triad for the rest.
Triad_Form Annotation_Form(std::int32_t window);

// The world triad of the view in view coordinates, each square, edge pair, arrow and letter left out
// when it falls outside the x and y ranges of View_Box; squares seen edge-on are left out.
void Triad_World_Emit(const Window_View& view, Frame_List& list);

// The corner triads under the corner projection (-1.2 .. 1.2), turned by the rotation of View_Matrix.
void Triad_Corner_3D_Emit(const Window_View& view, Frame_List& list);
void Triad_Corner_Axisymmetric_Emit(const Window_View& view, Frame_List& list);

// With the window's context current and its three-dimensional projection set: the triad of
// Annotation_Form. The corner triads set their own viewport and projection (View_Set_Triad_Projection)
// and leave them in place. Depth test, lighting and polygon offset fill are off on return.
void View_Draw_Annotations(std::int32_t window);
void Triad_Corner_3D(std::int32_t window);
void Triad_Corner_Axisymmetric(std::int32_t window);
