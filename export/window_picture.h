// The picture of a document window as the exporters, the report writer and the job preview ask for
// it: the window drawn again off screen at the picture's size (platform/offscreen_render_hook.h) and
// read into the system's image buffer. The window itself is not changed.
#pragma once

#include "platform/offscreen_render_hook.h"

#include <cstdint>

// Draws window `id` (a document id) into a 24-bit picture of width x height pixels, fitted by
// `fit` (OFFSCREEN_FIT_...), the whole frame or the graph only (`what`, OFFSCREEN_WINDOW or
// OFFSCREEN_GRAPH). True with the picture filled; false with the picture empty when:
// - no off-screen renderer is installed: the user is told that no picture can be made;
// - the size has no pixels or needs more than the picture budget: the user is told the size;
// - the renderer fails: the log gets "iret " and the status (the renderer has told the user).
// Opens the picture of window `id` (Offscreen_Render_Open) after the same checks, telling the user
// as Export_Window_Picture does: the open picture's record (above 0), or 0 when none was opened.
std::int32_t Export_Window_Picture_Open(std::int32_t id, std::int32_t width, std::int32_t height);

bool Export_Window_Picture(std::int32_t id, std::int32_t width, std::int32_t height, std::int32_t fit,
                           std::int32_t what, Picture_Buffer& picture);
