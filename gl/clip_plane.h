// The slice clip plane of a post-processing window: while the slice display of a loaded result is on,
// GL clip plane 0 removes the part of each body on the far side of the cutting plane. The bodies are
// drawn between GL_Clip_Planes_On and GL_Clip_Planes_Off; the sections, glyphs and annotations drawn
// after the off call are not clipped.
#pragma once

#include "model/shell/window_table.h"

#include <cstdint>

// True when the plane applies to window `window`: it is not a project, workspace or pre-processing
// window, a result step is loaded (1 <= current step <= number of steps) and the low half of the
// slice word is 1. A window id outside the window table never clips.
bool Clip_Plane_Active(std::int32_t window);

// The plane equation (a, b, c, d) in view coordinates for the cutting plane of normal n and origin o
// (world coordinates): both go through View_Matrix (the normal without translation). GL keeps the
// points p with a p1 + b p2 + c p3 + d >= 0, the side the normal points to.
void Clip_Plane_Equation(const Window_View& view, const double n[3], const double o[3], double equation[4]);

// With the window's context current, its orthographic projection set and the model view at the
// identity: sets GL clip plane 0 from the post view's cutting plane and enables it when
// Clip_Plane_Active holds; otherwise does nothing.
void GL_Clip_Planes_On(std::int32_t window);

// Disables GL clip plane 0 under the same condition; otherwise does nothing.
void GL_Clip_Planes_Off(std::int32_t window);
