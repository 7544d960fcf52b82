// Container rules shared by the arrays of records of the modules (condition records, body records):
// growable arrays numbered from 1, each with a count in its module that every operation that changes
// the array sets to the array's extent (0 while the array is released). Records move when an array
// grows, shrinks or loses a range: a kept record keeps every field. Any array type with Count, Lower,
// Upper, Allocated, Resize, Delete (by position) and Free serves.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

// Releases the array; count := 0.
template <class A> void Record_Array_Free(A& array, std::int32_t& count) {
    array.Free();
    count = 0;
}

// Makes the array n records long: the first min(extent, n) are kept as they are, each new record
// starts value-initialised and then takes its new-entry value from new_entry(record, entry number).
// n equal to the extent changes nothing, not even a count a reader lowered; n <= 0 releases.
// Otherwise count := extent.
template <class A, class New_Entry>
void Record_Array_Resize(A& array, std::int32_t& count, std::int32_t n, New_Entry new_entry) {
    const int old = array.Count();
    if (old > 0 && n == old) return;
    if (n <= 0) {
        Record_Array_Free(array, count);
        return;
    }
    array.Resize(n);
    for (int i = array.Lower() + old; i <= array.Upper(); ++i) new_entry(array(i), i - array.Lower() + 1);
    count = n;
}

// The resize of the library record kinds: a new record takes the kind's cleared values and an empty
// name (a NUL followed by blanks).
template <class T>
void Library_Condition_Resize(Typed_Array<T>& array, std::int32_t& count, std::int32_t n, void (*clear)(T&)) {
    Record_Array_Resize(array, count, n, [clear](T& record, int) {
        clear(record);
        record.Name.Clear();
    });
}

// Removes records first to last (from 1, inclusive) and closes the gap; count := extent. A released
// array is reset (count 0); a range with last < first, first < 1 or last beyond the extent changes
// nothing; removing every record releases the array.
template <class A>
void Record_Array_Delete(A& array, std::int32_t& count, std::int32_t first, std::int32_t last) {
    if (!array.Allocated()) {
        Record_Array_Free(array, count);
        return;
    }
    if (first < array.Lower() || last < first || last > array.Upper()) return;
    array.Delete(first - array.Lower() + 1, last - array.Lower() + 1);
    count = array.Count();
}

// Makes the array n records long with every record value-initialised, whatever it held before; n <= 0
// releases. For the tables of a record that are rebuilt whole (the per-stage and per-slot tables of
// the condition record), which carry no count of their own.
template <class A> void Record_Array_Fresh(A& array, int n) {
    array.Free();
    if (n > 0) array.Resize(n);
}
