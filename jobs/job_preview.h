// The preview pictures of a job: when a job is handed on, two JPEG pictures of the project's first
// pre-processing stage, image1.jpg and image2.jpg, are written into the folder the job start gives.
// No open window is used: a document record of the preview's own (a pre-processing record of stage
// 1, unrotated, looking along -z) is appended to the window table for the time of the call, drawn
// off screen through the installed renderer (platform/offscreen_render_hook.h) fitted to its whole
// scene, and removed again however the call ends.
//
// Both pictures are drawn from the same record in the same view, so the two files hold the same
// picture. Nothing here stops the job start: a project without stages gives no picture and no
// message; a renderer that is missing or fails gives the log line "iret " with its status; a file
// that cannot be written is told in one error box naming it (the old file stays) and no further
// picture is written.
#pragma once

#include <cstdint>
#include <string_view>

// The size of the preview pictures in pixels.
constexpr std::int32_t JOB_PREVIEW_WIDTH = 500;
constexpr std::int32_t JOB_PREVIEW_HEIGHT = 342;

// Mode "W" writes folder/image1.jpg and folder/image2.jpg (the names joined as paths, so a folder
// with or without a trailing separator gives the same files) under the wait cursor; stage 1 becomes
// the current pre-processing stage, its lists built first when there are none. Every other mode, and
// an empty folder, writes nothing.
void Job_Preview_Images(std::string_view folder, std::string_view mode);
