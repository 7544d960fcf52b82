#include "model/model_arrays.h"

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
    records_.erase(records_.begin() + (i - 1), records_.begin() + j);
    if (records_.empty()) Free();
}

void Model_Array::Free() { std::vector<Model>().swap(records_); }

void Model_Array_Resize(Model_Array& a, std::int32_t& count, std::int32_t n, std::int16_t display_high) {
    int old = a.Count();
    if (old > 0 && n == old) return; // nothing changes, not even a count a reader lowered
    if (n < 1) {
        Model_Array_Free(a, count);
        return;
    }
    a.Resize(n); // kept records move; new ones are default records, reset below
    for (int i = a.Lower() + old; i <= a.Upper(); ++i) Model_Reset(a(i), display_high);
    count = n;
}

void Model_Array_Free(Model_Array& a, std::int32_t& count) {
    a.Free();
    count = 0;
}

void Model_Array_Delete(Model_Array& a, std::int32_t& count, std::int32_t first, std::int32_t last) {
    if (a.Count() <= 0) {
        Model_Array_Free(a, count);
        return;
    }
    if (first < a.Lower() || last > a.Upper() || last < first) return;
    a.Delete(first - a.Lower() + 1, last - a.Lower() + 1);
    count = a.Count();
}
