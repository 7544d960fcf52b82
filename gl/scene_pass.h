// What the scene passes share besides the body lookups (gl/scene_bodies.h): drawing a pass whose
// emitter fills a frame list, culling view-space points against a window's View_Box, and colour
// components as bytes.
#pragma once

#include "gl/frame_list.h"
#include "model/shell/window_table.h"

#include <cstdint>
#include <initializer_list>

// Draws one pass of a window into the current context: the emitter fills a fresh frame list, which is
// then drawn. Nothing for a window id outside the window table.
void Scene_Draw_Pass(std::int32_t window, void (*emit)(std::int32_t, Frame_List&));

// True when the x-y box lo..hi (view coordinates) overlaps the view rectangle of the window's
// View_Box (xmin, ymin, xmax, ymax), gaps up to 2 EPS_R8 included.
bool View_Box_Overlap(const Window_View& view, const double lo[2], const double hi[2]);

// True when the x-y box of the points (view coordinates, 3 doubles each) overlaps the view rectangle,
// as View_Box_Overlap.
bool View_Points_In_Box(const Window_View& view, std::initializer_list<const double*> points);

// A colour component 0 .. 1 as a byte: rounded, limited to 0 .. 255 (0 for a NaN).
std::uint8_t Scene_Color_Byte(double c);
