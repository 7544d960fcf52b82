// Growable arrays of body records, as the workspace, pre-processing, 2-D geometry, DXF, project and
// result modules keep them. Each array is 1-based when created (a resize keeps its lower bound) and
// has a companion count in its module. Every operation of the family that changes the array sets
// the count to the array's new extent (0 when released); readers may lower the count afterwards to
// keep spare records, so loops over bodies run to the count, and a resize compares with the extent.
//
// Records move when the array grows, shrinks or loses a range: they keep every field and list.
#pragma once

#include "base/typed_array.h"
#include "mesh/model_record.h"

#include <cstdint>

using Model_Array = Typed_Array<Model>;

// The array holds n records: the first min(extent, n) as they were, the others in the reset state of
// a new record with the given transparency half of the display word (-1 opaque; the result and
// import die arrays use 1). n equal to the extent changes nothing (the count included); n < 1 releases.
// Otherwise count := extent.
void Model_Array_Resize(Model_Array& a, std::int32_t& count, std::int32_t n, std::int16_t display_high = -1);

// Releases every record (every list of every group) and the array; count := 0.
void Model_Array_Free(Model_Array& a, std::int32_t& count);

// Removes records first to last (indices, inclusive) and closes the gap. An empty array is reset
// (count 0); a range outside the array or with last < first changes nothing; removing every record
// releases the array. count := extent.
void Model_Array_Delete(Model_Array& a, std::int32_t& count, std::int32_t first, std::int32_t last);
