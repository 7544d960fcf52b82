// Rules every model drawer shares beside the culling of view-space points and boxes against a
// window's View_Box (gl/scene_pass.h: View_Box_Overlap, View_Points_In_Box): whether a window draws
// its bodies as two-dimensional sections, and how a face-mode word is read.
#pragma once

#include "gl/scene_pass.h" // View_Box_Overlap, View_Points_In_Box
#include "model/shell/window_table.h"

#include <cstdint>
#include <string_view>

// True when window `window` shows a two-dimensional analysis: a project window (kind 1) whose
// PRJ.Info.Type, or a workspace window (kind 2) whose WSP.Info.Type, has the low half 2 or -2; a
// post-processing window (kind -2) whose PST.Kind has the low half 2 or -2 while the mirror copies are
// off (low half of PST.Mirror.On 0; a swept or mirrored display is drawn as three-dimensional). Any
// other kind, and a window number outside the table, gives false.
bool Window_Is_2D(std::int32_t window);

// The same rule for a view record (its Kind) when the caller holds the record and not its number.
bool Window_View_Is_2D(const Window_View& view);

// Whether a face-mode word is `mode` ("CULL", "SAME", "DIFF", "NONE"): compared as text with trailing
// blanks ignored and case kept.
bool Face_Mode_Is(std::string_view word, std::string_view mode);
