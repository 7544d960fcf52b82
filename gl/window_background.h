// The background of a document window's viewport, drawn under the pixel projection
// (View_Set_Pixel_Projection: x from the viewport's x to its width, y from its y at the bottom to its
// height) before the scene, at every full render, every quick frame of a drag and every picture.
//
// The style: on screen Tool.Background_Mode decides (1 flat, anything else shaded). For a picture
// (window record Target 1) File_Names.Background decides: 1 as on screen, 2 or negative flat, 0 or any
// other positive value no background at all (the clear colour shows).
// Flat: the viewport in Tool.Background_RGB, flat shading. Shaded: smooth shading from the lower left
// corner, white (grey 128 for graph and plot windows, kinds 20 to 22 and 30 to 32) to black at the
// other three corners, with blending and lighting off; flat shading again afterwards.
#pragma once

#include "gl/frame_list.h"

#include <cstdint>

// What the window's background is: 0 none, 1 flat, 2 shaded.
enum class Background_Style : std::uint8_t { None, Flat, Shaded };
Background_Style View_Background_Style(std::int32_t window);

// The background as two triangles over the viewport (nothing for a window outside the table, a
// viewport without area, or style None).
void View_Background_Emit(std::int32_t window, Frame_List& list);

// The background drawn: dithering, fog and 2-D texturing off, then the emitted list.
void View_Draw_Background(std::int32_t window);
