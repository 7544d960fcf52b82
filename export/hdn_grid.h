// The grid of the hidden-line visibility pass: the collected drawing scaled to unit size, a uniform
// grid of cells over its projected picture, and in each cell the faces that overlap it, nearest
// first. User-interface thread only.
#pragma once

#include "mesh/hidden_line_records.h"

// hdn.scale := 1; when the larger of the x and y extents of hdn.Range is at least the tolerance, logs
// "scale" with its reciprocal, multiplies the vertices, the face ranges and the extent by the
// reciprocal and sets hdn.scale to the extent.
void HDN_Grid_Scale(HDN_Module& hdn);

// The extent HDN_Grid_Scale divides by: the larger of the x and y extents of hdn.Range, or 1 when that
// is below the tolerance, cleared or not a number (nothing is scaled).
double HDN_Grid_Extent(const HDN_Module& hdn);

// Lays the grid over the picture (its box the extent widened by 1 on every side, n x n cells for n
// hundred vertices, at most 100 along the longer side), logs its fields and gives hdn.Cell its cells;
// cells kept from an earlier pass keep their lists. An extent still cleared (nothing collected) gives
// no grid (nGx = nGy = nGrid = 0), as a model without faces.
void HDN_Grid_Setup(HDN_Module& hdn);

// The column and row (1-based, clamped to the grid) of point (x, y); (0, 0) without a grid.
void HDN_Cell_Of_Point(const HDN_Module& hdn, double x, double y, int& ix, int& iy);

// Lists in cell (ix, iy) every face whose triangle overlaps the cell box (widened by the tolerance),
// skipped faces included, by decreasing largest z; faces level in depth within the tolerance in face
// order. Needs the faces ordered by their smallest x and ranged. A cell's list only grows; nEntry
// counts the entries of this fill. Uses hdn.Work as the candidate buffer.
void HDN_Grid_Fill_Cell(HDN_Module& hdn, int ix, int iy);
