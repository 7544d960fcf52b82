#include "model/model_arrays.h"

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
