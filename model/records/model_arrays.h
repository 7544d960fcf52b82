// Growable arrays of body records, as the workspace, pre-processing, 2-D geometry, DXF, project and
// result modules keep them. Each array is 1-based when created (a resize keeps its lower bound) and
// has a companion count in its module. Every operation of the family that changes the array sets
// the count to the array's new extent (0 when released); readers may lower the count afterwards to
// keep spare records, so loops over bodies run to the count, and a resize compares with the extent.
//
// Records move when the array grows, shrinks or loses a range: they keep every field and list.
#pragma once

#include "mesh/model_record.h"

#include <cassert>
#include <cstdint>
#include <vector>

// Indexed from 1 like the other typed arrays. Storage grows by half again when it must grow, so
// adding bodies one at a time costs amortised constant time; shrinking destroys the removed records
// (releasing their lists) and keeps the spare storage until the array is released.
class Model_Array {
public:
    bool Allocated() const { return !records_.empty(); }
    int Count() const { return static_cast<int>(records_.size()); }
    int Lower() const { return 1; }
    int Upper() const { return Count(); }
    Model& operator()(int i) {
        assert(i >= 1 && i <= Count());
        return records_[static_cast<std::size_t>(i - 1)];
    }
    const Model& operator()(int i) const {
        assert(i >= 1 && i <= Count());
        return records_[static_cast<std::size_t>(i - 1)];
    }
    Model* begin() { return records_.data(); }
    Model* end() { return records_.data() + records_.size(); }
    const Model* begin() const { return records_.data(); }
    const Model* end() const { return records_.data() + records_.size(); }

    // n records; the first min(old, n) kept (moved when storage grows), new ones default records.
    void Resize(int n);
    // Removes positions i to j (from 1) and closes the gap; a range outside the array changes nothing.
    void Delete(int i, int j);
    // Releases every record and the storage.
    void Free();

private:
    std::vector<Model> records_;
};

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
