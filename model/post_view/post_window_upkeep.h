// Upkeep of the post-processing window and of the post-processing stage records around it. All
// stage records of PST.PROC name the one window that shows the result (document number and window
// key), so they are kept together: closing a document listed before that window moves the number down
// with the document table, closing the window itself clears it. Besides: the fit of the view once a
// result step is loaded, and the carry-over of die colours that the user gave in a pre-processing
// stage window to the post-processing records of the same stage.
#pragma once

#include <cstdint>
#include <functional>

// Called while document records first to last are about to leave MDI_Table (before MDI_Delete).
// Nothing without post-processing stage records or without a post-processing window in the table.
// The document number d of the first stage record decides for all of them: d < first stays; d > last
// becomes d - (last - first + 1) with the window key kept (only the window's place in the table
// moves); first <= d <= last clears number and key of every stage record.
void MDI_Shift_Post_Window(std::int32_t first, std::int32_t last);

// The document id of the first post-processing window; 0 when none is open.
std::int32_t MDI_First_Post_Window();

// Fits the post-processing window to everything it shows (fit-all, mode 2 of the view zoom) when a
// result step is loaded: PST.Step has steps and its current step lies within them. The first document
// of the post-processing kind is fitted; without one nothing happens.
void PST_Window_Zoom_Extents();
// The view zoom that fits document `id` to all; the frame installs it. Without one the fit is skipped.
void PST_Set_Zoom_Extents_Sink(std::function<void(std::int32_t id)> sink);

// Copies the four colour bytes of the dies of one stage from the pre-processing stage list to the
// post-processing records. The pre-processing entries are counted per die family (upper 34-37, lower
// 38-41): the j-th upper-die entry colours every post-processing entry of that stage with an upper
// kind and number j, and post-processing upper-die body j takes the colour of the pre-processing
// display copy the entry names; all only while j is within the post-processing upper-die count.
// Lower dies likewise; workpieces are left alone. Nothing unless the stage lies within both modules'
// stage records and its pre-processing list is not empty.
void PST_Copy_Stage_Die_Colors(std::int32_t stage);
