// Node and element numbers of the body a project or workspace window shows, drawn over the scene at
// every full render, on screen and in pictures. The body is the one of the window's sub-kind and index
// (project 30 to 41, workspace 30 to 33; symmetry planes and other kinds get none); a hidden body gets
// none. The label word decides: low half 1 node numbers, high half 1 element numbers, nodes first.
// Each kind of label is drawn in light grey with the depth test on (numbers behind faces stay hidden)
// through the font of the target: a picture (window record Target 1) takes the print font at ten times
// its scale, the screen the screen font at ten times GL_Line_Width.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"

#include <cstdint>

// Grey of the labels.
constexpr std::uint8_t WINDOW_LABEL_GREY = 229;

// The window's labels: the project half for a project window, the workspace half for a workspace
// window, nothing for other kinds.
void Window_Labels_Emit(std::int32_t window, Frame_List& list);
void Window_Labels_PRJ_Model(std::int32_t window, Frame_List& list);
void Window_Labels_WSP_Model(std::int32_t window, Frame_List& list);
// The labels of one body as the window shows them.
void Window_Labels_Model(std::int32_t window, const Model& model, Frame_List& list);

// The labels drawn.
void GL_Draw_Window_Labels(std::int32_t window);
