// The check every picture writer makes of a rendered picture before it writes anything: the
// program writes pictures of 24 or 32 bits per pixel only.
#pragma once

#include "platform/offscreen_render_hook.h"

// True when `picture` can be written: 24 or 32 bits per pixel, width and height at least 1, rows of
// at least Picture_Row_Bytes and pixels for every row.
bool Picture_Capture_Check(const Picture_Buffer& picture);
