// The check every picture writer makes of a rendered picture before it writes anything. The
// program writes pictures of 24 or 32 bits per pixel only, laid out as the off-screen renderer reads
// them (platform/offscreen_render_hook.h): every row at least Picture_Row_Bytes long and a pixel
// block that holds every row.
#pragma once

#include "platform/offscreen_render_hook.h"

// True when `picture` can be written: 24 or 32 bits per pixel, width and height at least 1, rows of
// at least Picture_Row_Bytes and Row_Bytes x Height bytes of pixels. Otherwise the user is told
// "Display properties are not supported." and "Image not saved..." (two lines joined by a carriage
// return) in one task-modal error box through MsgBox (its owner and caption as they stand), and the
// answer is false: the writer writes nothing.
bool Picture_Capture_Check(const Picture_Buffer& picture);

// The pixel bytes of row `row` (0 the bottom row) of a checked picture as blue, green, red, three
// bytes a pixel (the fourth byte of a 32-bit pixel left out), into the first 3 x Width bytes of
// `bgr`.
void Picture_Row_BGR(const Picture_Buffer& picture, std::int32_t row, std::uint8_t* bgr);
