// The two display modes of a project or workspace window's body that are drawn by edges over or in
// place of the plain shaded faces: shade + outline and the wireframe. The body is the one the window
// shows (Window_Shown_Model with symmetry planes: project sub-kinds 16 and 30 to 41, workspace
// sub-kinds 30 to 33, an index within its array); a missing or hidden body draws nothing.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"

#include <cstdint>

// Shade + outline of the window's body: the project half (Window_Draw_PRJ_Model) for a project
// window, the workspace half (Window_Draw_WSP_Model) for a workspace window, nothing for other kinds.
void Window_Set_Face_Mode(std::int32_t window, Frame_List& list);
void Window_Draw_PRJ_Model(std::int32_t window, Frame_List& list);
void Window_Draw_WSP_Model(std::int32_t window, Frame_List& list);

// Shade + outline of one body: the faces as Model_Draw_Shade, pushed back by polygon offset when
// opaque, then the outline edges (kind 2 and above) as lines and their end nodes as points in
// Mesh_Line_Color, with the depth test on; only those facing the viewer over a closed opaque body, all
// of them over a transparent body or an open surface. The depth test is off and depth writes are on
// afterwards. A hidden body draws nothing.
void Window_Draw_Model(std::int32_t window, const Model& model, Frame_List& list);
// The same drawing reached from the scene drawers of other windows.
inline void Window_Draw_Model_Entry(std::int32_t window, const Model& model, Frame_List& list) {
    Window_Draw_Model(window, model, list);
}

// Wireframe of the window's body (project and workspace halves as above): every mesh edge (kind 1 and
// above, not 9999) in the body's colour, without facing test.
void Window_Model_Draw_Edges(std::int32_t window, Frame_List& list);
void Window_Edges_PRJ_Model(std::int32_t window, Frame_List& list);
void Window_Edges_WSP_Model(std::int32_t window, Frame_List& list);
void Window_Edges_Model(std::int32_t window, const Model& model, Frame_List& list);
