// The display copies of the project's models. The pre-processing stage windows never draw the
// project arrays PRJ_WPCS, PRJ_UDIE, PRJ_LDIE and PRJ_SYMM: they draw PRE_WPCS, PRE_UDIE, PRE_LDIE
// and PRE_SYMM, element n of a display array being the copy of element n of the project array of the
// same family. PRJ_To_PRE_* refresh the display copies after the project's models changed;
// PRE_To_PRJ_* hand them back after a tool (positioner, centering, symmetry plane) moved them.
//
// A display array only grows: a transfer raises its count to the last index it copies and never
// lowers it, except a transfer whose last index is 0, which frees the display array. Elements beyond
// the project's count stay as they were.
//
// Only what changed is copied: a list equal to the destination's over the used count is left as it
// is, and the windows are refreshed only for models that changed, so that transferring a whole
// family after an edit elsewhere costs one comparison per model.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>

// The partial deep copy of one model into another that both directions use. Copied: the header
// words (reference points, kind, frame, grid settings, legend range), the vertex, edge and triangle
// groups and the profile points (Line) over their used counts, and the trailer (name and its flag,
// display and label words, colour, hatch, bounding box, volume, reference length, surface problem
// counts). A group whose source count is below 1 is freed in the destination. Left as they were: the
// per-node values, quadrilaterals, tetrahedra, hexahedra, the other point-sequence lists, the DXF
// profile fields and every group word other than its count. The facing flags (Show) of a group whose
// other lists are unchanged are the destination's own and stay. Returns true when anything of the
// destination changed.
bool Model_Copy(const Model& source, Model& destination);

// Project models first .. last of a family into the display array; last 0 frees the display array.
// Each stage window that lists a changed model gets its facing flags refreshed and is repainted
// (PRE_Window_Acts, model/stages/stage_model_lists.h); the symmetry planes refresh no window. last should
// not exceed the project's count; indices beyond the project array are skipped.
void PRJ_To_PRE_WPCS(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_UDIE(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_LDIE(std::int32_t first, std::int32_t last);
void PRJ_To_PRE_SYMM(std::int32_t first, std::int32_t last);

// Told after every PRJ_To_PRE_* with the family (1 workpiece, 2 upper die, 3 lower die, 4 symmetry
// plane) and the range, for callers that follow the display copies.
void PRJ_Set_To_PRE_Sink(std::function<void(int kind, std::int32_t first, std::int32_t last)> sink);

// Display models first .. last back into the project array (indices beyond the project's count are
// ignored; the project array is never resized). The project windows showing a changed model get its
// facing flags refreshed, without a repaint.
void PRE_To_PRJ_WPCS(std::int32_t first, std::int32_t last);
void PRE_To_PRJ_UDIE(std::int32_t first, std::int32_t last);
void PRE_To_PRJ_LDIE(std::int32_t first, std::int32_t last);
// PRJ_SYMM is first given exactly `count` planes (the first ones kept), then planes first .. count
// are copied from the display array.
void PRE_To_PRJ_SYMM(std::int32_t first, std::int32_t count);
