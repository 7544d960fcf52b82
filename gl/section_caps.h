// The filled sections (caps) of the slice display of a post-processing window and their outlines.
// The opaque pass caps the shown bodies whose transparency is 0 or below, with their front faces only;
// the transparent pass those whose transparency is 0 or above, from both sides. A cap is plain in the
// body's colour, smoothly coloured by the shown result or in contour bands, by the body kind, the
// shown variable code and the contour display mode. Each pass ends with the outline pass: the nodes
// and outline edges of every shown section, dies in their die colour at twice the line width,
// workpieces black at one and a half.
//
// On return depth test, lighting, polygon offset and 1-D texturing are off, the shade model is flat,
// line width and point size equal GL_Line_Width; after a banded cap no texture is bound, light 1 is off
// and light 0 on. The first forms emit into a list, the second draw into the current context.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

void PST_Draw_Section_Opaque(std::int32_t window, Frame_List& list);
void PST_Draw_Section_Transparent(std::int32_t window, Frame_List& list);
void PST_Draw_Section_Opaque(std::int32_t window);
void PST_Draw_Section_Transparent(std::int32_t window);

// The outline pass alone: nodes and outline edges of every shown section of the current step, then
// point size and line width back to GL_Line_Width and the depth test off (also when the step or its
// stage is not valid, which draws no section).
void PST_Draw_Section_Outlines(std::int32_t window, Frame_List& list);
void PST_Draw_Section_Outlines(std::int32_t window);
