// The two display modes of a project or workspace window's body that are drawn by edges over or in
// place of the plain shaded faces: shade + outline and the wireframe. The body is the one the window
// shows (Window_Shown_Model with symmetry planes); a missing or hidden body draws nothing.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

// Shade + outline: the faces as Model_Draw_Shade, pushed back by polygon offset when opaque, then the
// outline edges (kind 2 and above) as lines and their end nodes as points in Mesh_Line_Color, with the
// depth test on; only those facing the viewer over a closed opaque body, all of them over a
// transparent body or an open surface. The depth test is off afterwards.
void Window_Set_Face_Mode(std::int32_t window, Frame_List& list);

// Wireframe: every mesh edge (kind 1 and above, not 9999) in the body's colour.
void Window_Model_Draw_Edges(std::int32_t window, Frame_List& list);
