// The pictures of the HTML report: one history series of the open project's result read into the
// post-processing history records, its graph drawn off screen at 700 x 450 pixels from the active
// document window (export/window_picture.h, the graph only) and written as a JPG file. The section
// that follows the picture reads its smallest and largest value from the same records (the report
// keeps and puts back what the post view held in them).
//
// The result file is the open project's (its result entry of the open file-name table): 2-D results
// are read with the 2-D history readers, 3-D ones with the 3-D readers. While a series is read and
// drawn the history code stands in the high half of PST.Variable; the word is put back afterwards.
// The graph is drawn only when the window is a post-processing window; any other window gives its
// background. A picture file is replaced whole or not at all.
#pragma once

#include <cstdint>
#include <string>

constexpr std::int32_t HTML_PICTURE_WIDTH = 700;
constexpr std::int32_t HTML_PICTURE_HEIGHT = 450;

enum class Html_Picture_Outcome {
    Written,
    Not_Made, // no result file, it cannot be opened, or no document window: nothing shown
    Failed,   // the picture could not be drawn or written: the user was told
};

// Reads the series of `history_code` (115 to 123) from the project's result file and, when `draw`,
// makes the picture at `picture_path` of window `window_id` (a document id; 0 for none). Sets the
// shared picture size (File_Names.Picture_Width, Picture_Height) to 700 x 450 while it draws: the
// caller puts it back. Not_Made without drawing when `draw` is false.
Html_Picture_Outcome Html_Report_Picture(const std::string& picture_path, std::int32_t history_code,
                                         bool two_d, std::int32_t window_id, bool draw);

// The graph of window `window_id` as it stands (the series already read) written at `picture_path`.
Html_Picture_Outcome Save_Jpg_Snapshot(const std::string& picture_path, std::int32_t window_id);
