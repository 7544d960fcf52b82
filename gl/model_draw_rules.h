// Rules every model drawer shares beside the culling of view-space points and boxes against a
// window's View_Box (gl/scene_pass.h: View_Box_Overlap, View_Points_In_Box): whether a window draws
// its bodies as two-dimensional sections, and how a face-mode word is read.
#pragma once

#include "gl/scene_pass.h"                   // View_Box_Overlap, View_Points_In_Box
#include "model/records/window_view_rules.h" // Window_View_Is_2D, Face_Mode_Is
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// True when window `window` shows a two-dimensional analysis (Window_View_Is_2D,
// model/records/window_view_rules.h). A window number outside the table gives false.
bool Window_Is_2D(std::int32_t window);
