// The coordinate frame drawn over a body in the project-window and pre-processing overlays: six
// half-axes through the centre C of the body's stored box (Range), each of length S3, the mean of the
// box's three sides, in the order +X, -X, +Y, -Y, +Z, -Z, coloured (255, 0, 0) for x, (0, 255, 0) for y
// and (0, 0, 255) for z. The callers draw GL_Frame_Axes and GL_Frame_Axis_Labels at 2 x GL_Line_Width
// with the depth test on, then GL_Frame_Axis_Arrows lit at 1 x GL_Line_Width.
//
// Points are taken through the window's View_Matrix (rows (x, y, z, 1)) and appended to the frame list.
// The frame has no whole-body view test: each line, label and arrow head is left out by itself when the
// x-y box of its view points misses the window's View_Box. A body without nodes, or whose box has no
// positive size, gets no frame. Each routine sets the axis colour before every half-axis, so the
// current colour is left at the z axis's blue.
#pragma once

#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

// Per half-axis a line from its end C +- S3 e to C; the negative halves stippled (factor 4, pattern
// 0xAAAA), stippling switched off again after each.
void GL_Frame_Axes(const Window_View& view, const Model& model, Frame_List& list);

// The labels "+X", "-X", "+Y", "-Y", "+Z", "-Z" at the anchors C +- 1.075 S3 e, each in its axis colour
// when its anchor lies in the view box. The font is chosen here: for a picture render (Target 1) the
// print font at size trunc(20 x Font_Offscreen.Scale), else the screen font at trunc(20 x
// Font_Frame.Scale); it stays selected after the call.
void GL_Frame_Axis_Labels(const Window_View& view, const Model& model, Frame_List& list);

// A cone (GL_Cone_Glyph) per half-axis: tip at C +- S3 e, base 0.075 S3 back towards C, base radius
// 0.0225 S3, pointed.
void GL_Frame_Axis_Arrows(const Window_View& view, const Model& model, Frame_List& list);
