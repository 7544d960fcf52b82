/*
 * Sizes, trims and releases a list of models numbered from 1. The member functions work on the
 * vector alone; the free functions hand the array and the caller's count to the shared
 * record-array templates.
 */
#include "model/records/model_arrays.h"

#include "model/records/record_arrays.h"

#include "platform/fatal.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <type_traits>

static_assert(std::is_nothrow_move_constructible_v<Model>, "records must move, not copy, when storage grows");

void Model_Array::Resize(int n) {
    if (n <= 0) {
        Free();
        return;
    }
    std::size_t want = static_cast<std::size_t>(n);
    try {
        // Growth reserves at least half as much again, so adding one by one seldom reallocates:
        // with 10 entries and capacity 10, asking for 11 reserves 15.
        if (want > records_.capacity())
            records_.reserve(std::max(want, records_.size() + records_.size() / 2));
        records_.resize(want);
    } catch (const std::bad_alloc&) {
        Fatal_Stop("Out of memory (Typed_Array)");
    } catch (const std::length_error&) {
        Fatal_Stop("Out of memory (Typed_Array)");
    }
}

void Model_Array::Delete(int i, int j) {
    if (i < 1 || j < i || j > Count()) return;
    // Entries 2 to 3 become the half-open offsets 1 to 3.
    records_.erase(records_.begin() + (i - 1), records_.begin() + j);
    if (records_.empty()) Free();
}

// Swapping with an empty temporary gives the memory back, which clear() would keep.
void Model_Array::Free() { std::vector<Model>().swap(records_); }

void Model_Array_Resize(Model_Array& a, std::int32_t& count, std::int32_t n, std::int16_t display_high) {
    Record_Array_Resize(a, count, n, [display_high](Model& m, int) { Model_Reset(m, display_high); });
}

void Model_Array_Free(Model_Array& a, std::int32_t& count) { Record_Array_Free(a, count); }

void Model_Array_Delete(Model_Array& a, std::int32_t& count, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(a, count, first, last);
}
