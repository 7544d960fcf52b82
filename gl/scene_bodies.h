// Lookups the scene passes share: whether a window id names a record of the window table, whether a
// display word hides its model, and the body of a project, pre-processing or post-processing stage
// entry by its kind (30-33 workpiece, 34-37 upper die, 38-41 lower die) and ordinal.
#pragma once

#include <cstdint>

#include "model/records/model_arrays.h"

bool Scene_Window_Valid(std::int32_t id);
// A negative display mode (the low half of the word) hides the model from every pass.
bool Scene_Hidden(std::int32_t display_word);
// The body of array `a` (count n) with ordinal k, or nullptr when there is none.
Model* Scene_Body_At(Model_Array& a, std::int32_t n, std::int32_t k);
Model* PRJ_Body(std::int32_t kind, std::int32_t k);
Model* PRE_Body(std::int32_t kind, std::int32_t k);
Model* PST_Body(std::int32_t kind, std::int32_t k);
