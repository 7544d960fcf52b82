// The bucket grid: one axis-aligned box cut into nGx x nGy x nGz equal cells, each listing the item
// numbers registered in it, so that the items near a point are found without a search. There is one
// grid per process, `Bucket`, and its users take turns with it: the mesh-density regions of the 2-D
// remeshing, which size it with Bucket_Setup, and the positioner (mesh/positioner_grid.h), which
// fills the box and counts itself, within the memory guard of Bucket_Fit_Memory, and creates the
// cells with Bucket_Resize_Cells. Each user starts from Bucket_Clear and clears it again when done. What an
// entry means belongs to the user that registered it. User-interface thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "mesh/grid_cell.h"

struct Bucket_Module {
    double Bmin[3] = {HUGE_R8, HUGE_R8, HUGE_R8};    // lower corner of the box (x, y, z)
    double Bmax[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8}; // upper corner
    double Bdim[3] = {};                             // box size, Bmax - Bmin
    double Gdim[3] = {};                             // cell size, Bdim / count on each axis
    std::int32_t nGx = 0;                            // cells along x
    std::int32_t nGy = 0;                            // cells along y
    std::int32_t nGz = 0;                            // cells along z
    Grid_Cell_Array Cell;                            // cells 1 .. nGrid, numbered x fastest, z slowest
    std::int32_t nGrid = 0;                          // nGx * nGy * nGz
};

extern Bucket_Module Bucket;

// Releases every cell's entries and the cells, and resets the header: Bmin 1.7976931348623157e308
// and Bmax -1.7976931348623157e308 on each axis, Bdim and Gdim 0, every count 0.
void Bucket_Clear(Bucket_Module& grid);

// Clears the grid and sizes it for n points (x, y, and z when ndim is 3, one point after the
// other): the points' box widened by a tenth of base on every side (in 2-D the z range is that
// margin about 0), on each axis the whole number of cells nearest to box size / base (at least 1;
// an ndim other than 2 or 3 or no points give one cell per axis), then nGrid empty cells. The
// grid is coarsened while its estimated size (1520 bytes per cell) exceeds a tenth of the
// available memory or the grid has more cells than one cell array can hold; it never goes
// below one cell per axis, and an unknown available memory sets no limit. Writes its figures to
// the log, and "Changed !!" lines to the standard output and the log when it coarsens.
void Bucket_Setup(double base, const double* points, int n, int ndim);

// The memory guard of Bucket_Setup for a grid sized by its caller: coarsens the cell counts per axis
// (x, y, z; each at least 1) the same way, with the same "Changed !!" lines, while the estimated grid
// exceeds a tenth of the available memory or one cell array; counts that fit are left as they are.
void Bucket_Fit_Memory(int count[3]);
// The same guard for a structure that goes with the grid (the positioner's candidate index): true when
// `bytes` lies within a tenth of the available memory, or the available memory is unknown.
bool Bucket_Memory_Allows(std::int64_t bytes);
// Finishes the grid whose box (Bmin, Bmax, Bdim) is set: the counts along x, y and z, the cell size,
// the cell total and the cells, with the grid written to the log ("Bucket.Bmin " to "Bucket.Gdim ").
void Bucket_Set_Counts(const int count[3]);

// The cell of `Bucket` that holds point p (3 coordinates): axis indices ix, iy, iz (each clamped to
// 1 ... its count, so outside points fall into the nearest border cell; a point on an inner cell
// boundary belongs to the upper cell) and the cell number, at most nGrid. A cleared grid gives 0
// for all four.
void Bucket_Find_Cell(const double* p, int& ix, int& iy, int& iz, int& cell);

// Gives a cell array n cells keeping the first ones with their entries (new cells are empty, a
// kept cell without entries loses its Entry storage); the same count changes nothing; n <= 0
// releases every cell's entries and the array.
void Bucket_Resize_Cells(Grid_Cell_Array& cells, int n);

// Releases every cell's entries and the array.
void Bucket_Free_Cells(Grid_Cell_Array& cells);

// Copies nEntry and, when it is positive, the whole Entry array of the source (its full length)
// into the target's, which is lengthened first when it is shorter.
void Bucket_Copy_Cell(const Grid_Cell& source, Grid_Cell& target);

// The available-memory query of Bucket_Setup's memory guard; false when the figure is unknown.
using Bucket_Memory_Query = std::function<bool(std::uint64_t& bytes)>;

// Replaces the memory query (for tests); an empty function restores the machine's.
void Bucket_Set_Memory_Query(Bucket_Memory_Query query);
