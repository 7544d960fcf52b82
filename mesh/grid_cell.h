// The cell of the uniform search grids (the bucket grid and the hidden-line grid) and the rule that
// places a point in a grid: on each axis the cell index is floor((p - Bmin) / Gdim) + 1, clamped to
// 1 ... the axis count, and cells are numbered x fastest, z slowest. The slab rows use the same
// axis rule along x.
#pragma once

#include <cstdint>

#include "base/typed_array.h"
#include "base/vector.h"

// A cell: the item numbers registered in it. The length of Entry is the cell's capacity, its first
// nEntry elements are in use, in the order of registration. A new cell has no Entry array.
struct Grid_Cell {
    Array_I4 Entry;
    std::int32_t nEntry = 0;
};

// The cells of a grid, numbered from 1.
using Grid_Cell_Array = Typed_Array<Grid_Cell>;

// Axis index (from 1) of coordinate p on an axis that starts at bmin with cells of size gdim and
// count cells. A cell size not above the geometric tolerance is not divided by: the index is then
// floor(p - bmin) + 1. The index is raised to at least 1 and then cut to at most count, so points
// outside fall into the nearest border cell, a point on an inner cell boundary into the upper cell,
// and an axis of no cells gives 0.
inline int Grid_Axis_Index(double p, double bmin, double gdim, int count) {
    const double t = gdim > EPS_R8 ? (p - bmin) / gdim : p - bmin;
    // floor(t) + 1 in whole cells; truncation equals floor on the range where it is used.
    int i;
    if (!(t >= 0.0)) {
        i = 1; // below the first cell, or not a number
    } else if (t >= static_cast<double>(count) - 1.0) {
        i = count;
    } else {
        i = static_cast<int>(t) + 1;
    }
    return i > count ? count : i;
}

// Number of the cell with axis indices ix, iy, iz (each from 1) in a grid of nGx by nGy cells per
// layer: ix + nGx * ((iy - 1) + nGy * (iz - 1)), at most nGrid. A 2-D grid passes iz = 1.
inline int Grid_Cell_Number(int ix, int iy, int iz, int nGx, int nGy, int nGrid) {
    const std::int64_t cell =
        ix + static_cast<std::int64_t>(nGx) * ((iy - 1) + static_cast<std::int64_t>(nGy) * (iz - 1));
    return cell > nGrid ? nGrid : static_cast<int>(cell);
}

// Registers one more item in a cell: nEntry grows by one and the item is stored at that position.
// A cell without room gets a longer Entry array (its contents kept) with at least 10 spare
// entries, and at least half its old length more, so that many items in one cell reallocate rarely.
void Grid_Cell_Add_Entry(Grid_Cell& cell, std::int32_t item);

// Slabs of a slab row over n points: 10 for up to 60 points, else the first of the factorials 24,
// 120, 720, 5040, 40320 whose tenfold reaches n, and 100000 beyond 403200 points.
int Slab_Row_Count(int n);
