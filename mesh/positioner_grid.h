// The grid of a dropping pass: the `Bucket` grid (mesh/bucket_grid.h) laid over the space the moving
// model sweeps on its way to the target, with a single cell along the drop axis, so that every cell
// is a column parallel to the drop and a point of the mover meets only the target items of its own
// column. The contact searches register a column's items the first time one of their points lands in
// it (once per pass) and the driver clears the grid when its call ends.
//
// Registration reads the candidate items of a column from an index built once per pass over the
// target's front items (each item listed in the cells it crosses), so a column costs the items near
// it, not the whole target; what a column holds, and in which order, is the same as testing every
// front item against the cell.
#pragma once

#include "base/typed_array.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <utility>
#include <vector>

// Cells across the drop axis, on the longer side of the cross-section, once the models are large:
// 20 for targets of up to 6400 triangles, else a quarter of the square root of the target's triangle
// count (250 for 10^6), so that a column holds some ten target items whatever the model size: fewer,
// smaller columns cost more in registering than they save in scanning.
int Positioner_Column_Cap(const Model& target);

// Sizes the `Bucket` grid for a pass in which mover travels along the axis code `axis` towards
// target (both read only: their ranges, node counts and the target's triangle count):
// - the mover's range, stretched along the drop towards the target's far side (+x: xmax := the larger
//   xmax of the two, -x: xmin := the smaller xmin, and so on; codes outside -3..3 stretch nothing),
//   padded by 1.0 on every side;
// - c = max(1, n / 10) cells on every axis, n the larger node count; then the drop axis gets 1 cell,
//   and when c exceeds 10 the longer transverse axis gets the cap (Positioner_Column_Cap) and the
//   other cap * shorter / longer rounded half away from zero (at least 1); codes outside -3..3 keep c
//   on all three axes;
// - the memory guard of the grid (Bucket_Fit_Memory) may coarsen the counts.
// Writes the eight lines "Bucket.Bmin " ... "Bucket.Gdim " to the log and resizes the cell array to
// nGrid cells, keeping the cells that existed.
void Positioner_Bucket_Setup(const Model& mover, const Model& target, int axis);

// A pass's column bookkeeping: which cells are registered, the boxes of the target's front items and
// the candidate index. Owned by the driver; Positioner_Columns_Start begins each pass.
//
// The index lists each front item in the cells its projection on the grid's plane really crosses (the
// cells widened by EPS_R8 and a billionth of a cell), not in every cell of its box, so a long, thin item
// (the spokes of a fan) costs the cells along it. The plane is that of the two axes with the most cells;
// on the third (the drop axis, a single cell in a pass) an item takes the cells of its box. Where the
// items are long against the cells, neighbouring cells are gathered into square blocks of Index_Block
// cells a side, so that the index holds about 16 entries per item at most; a block's list serves each
// of its cells, and the exact tests of the registration keep what a column holds. Counts and offsets
// are 64-bit, and the memory guard of the grid (Bucket_Memory_Allows) coarsens the blocks further.
struct Positioner_Columns {
    Array_I4 Cell_Flags;                       // per cell: 1 once its column is registered in this pass
    Array_R8 Item_Boxes;                       // per target item: its box, 2 values per coordinate used
    int Index_Axes[3] = {0, 1, 2};             // the plane's two axes and the third (-1: not indexed)
    int Index_Block = 1;                       // cells per block side on the plane's axes
    int Index_Counts[3] = {0, 0, 0};           // blocks on the plane's axes, cells on the third (1 if none)
    std::vector<std::int64_t> Candidate_First; // candidates of block b: Items[First[b] .. First[b + 1])
    std::vector<int> Candidate_Items;          // item numbers, ascending within each block
    bool Indexed = false;                      // boxes and candidates built for the current target
    // Scratch of the index, of the cells along a segment and of one registration: the fill positions,
    // the cells, the collected items, their sort keys and the sorted rows.
    std::vector<std::int64_t> Index_Fill;
    std::vector<int> Segment_Cells;
    std::vector<int> Column_Items;
    std::vector<double> Column_Keys;
    std::vector<std::pair<double, int>> Column_Rows;
};

// Sorts the collected items of a column (Column_Items, with their keys in Column_Keys) into ascending
// key order (keys closer than EPS_R8 in either order) when `sort`, reversed when `descending`; stores them as
// the item list of `Bucket` cell `cell`: its count becomes the number collected (also 0); a list too
// short for them is lengthened to that number plus 10, and the entries beyond them are left alone.
void Positioner_Store_Column(Positioner_Columns& columns, int cell, bool sort, bool descending);

// Begins a pass on the current grid: Cell_Flags grown to at least max(100, nGrid) entries and its
// first nGrid entries set to 0, the boxes and the index marked as not built.
void Positioner_Columns_Start(Positioner_Columns& columns);

// Builds the boxes (6 values per triangle: xmin, xmax, ymin, ymax, zmin, zmax) of the target's front
// triangles and the candidate index over the cells (x, y, z) of the grid; does nothing once built in
// this pass.
void Positioner_Index_Triangles(const Model& target, Positioner_Columns& columns);

// Builds the boxes (4 values per edge: xmin, xmax, ymin, ymax) of the target's front edges and the
// candidate index over the (x, y) cells of the grid, ignoring z; does nothing once built in this pass.
void Positioner_Index_Edges(const Model& target, Positioner_Columns& columns);

// The candidates of cell (ix, iy, iz) of the grid (iz is not read for an edge index): a superset of
// the items that touch the cell, ascending. count is their number.
const int* Positioner_Candidates(const Positioner_Columns& columns, int ix, int iy, int iz, int& count);

// The cells of the grid that the segment p q (three coordinates each) crosses, found as the index
// finds a triangle's: Segment_Cells := their indices (ix, iy, iz), three values a cell. Needs a
// triangle index built in this pass (its axes).
void Positioner_Segment_Cells(const double* p, const double* q, Positioner_Columns& columns);
