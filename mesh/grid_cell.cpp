/*
 * Appends items to grid cells with room to spare, and picks a slab count that grows in steps with
 * the number of points.
 */
#include "mesh/grid_cell.h"

#include <algorithm>
#include <climits>

void Grid_Cell_Add_Entry(Grid_Cell& cell, std::int32_t item) {
    const int n = std::max(cell.nEntry, 0) + 1;
    const int have = cell.Entry.Count();
    if (have < n) {
        const std::int64_t want = std::max<std::int64_t>(std::int64_t(n) + 10, std::int64_t(have) + have / 2);
        Array_Resize_I4(cell.Entry, static_cast<int>(std::min<std::int64_t>(want, INT_MAX)));
    }
    cell.nEntry = n;
    cell.Entry.Data()[n - 1] = item;
}

int Slab_Row_Count(int n) {
    std::int64_t a = 1;
    if (n > 10) {
        std::int64_t k = 1;
        // For 61 points a runs 2, 6, 24 and stops; for 60 it stops at 6, which is raised to 10.
        do {
            ++k;
            a *= k;
        } while (10 * a < n && a < 100000);
    }
    return static_cast<int>(std::max<std::int64_t>(10, std::min<std::int64_t>(a, 100000)));
}
