// Rules of a document window's view that the screen's drawers and the drawing exports share: whether
// the window shows a two-dimensional analysis, and how a face-mode word is read.
#pragma once

#include "model/shell/window_table.h"

#include <string_view>

// True when the window of view record `view` shows a two-dimensional analysis: a project window
// (kind 1) whose PRJ.Info.Type, or a workspace window (kind 2) whose WSP.Info.Type, has the low half
// 2 or -2; a post-processing window (kind -2) whose PST.Kind has the low half 2 or -2 while the result
// is shown flat, its mirror copies off (low half of PST.Mirror.On 0; a swept or mirrored display is
// drawn as three-dimensional). Any other kind gives false.
bool Window_View_Is_2D(const Window_View& view);

// Whether a face-mode word is `mode` ("CULL", "SAME", "DIFF", "NONE"): compared as text with trailing
// blanks ignored and case kept.
bool Face_Mode_Is(std::string_view word, std::string_view mode);
