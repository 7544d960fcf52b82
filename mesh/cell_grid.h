// A row of equal slabs along x over a 3-D point set that keeps, per slab, the lowest and the highest
// item inserted in it. When the items are numbered in order of increasing x, a slab's two items are
// the first and the last item lying in it, so a lookup narrows a run of sorted items to one slab.
// Besides the slab row the record carries a point group, whose x extent the row covers, and a box
// group. Use: fill P3; Cell_Grid_Build; Cell_Grid_Insert for each item; Cell_Grid_Fill; then any
// number of Cell_Grid_Find_Slab lookups. One record per process, user-interface thread only.
#pragma once

#include <cstdint>

#include "base/typed_array.h"
#include "base/vector.h"

// The slab row: per slab the item kept for its low and its high end (0 = none) and their x.
struct Cell_Grid_Slab {
    Array_I4 Low_Item;
    Array_I4 High_Item;
    Array_R8 Low_X;
    Array_R8 High_X;
    std::int32_t nSlab = 0;
};

// Points: two integers, the coordinates (x, y, z) and a value per point.
struct Cell_Grid_P3 {
    Array_I4 Id1;
    Array_I4 Id2;
    Array_R8 XYZ; // 3 per point
    Array_R8 Value;
    std::int32_t nPoint = 0;
};

// Boxes: a mark, six bounds and a value per box.
struct Cell_Grid_B3 {
    Array_I4 Mark;
    Array_R8 Bound; // 6 per box
    Array_R8 Value;
    std::int32_t nBox3 = 0;
};

struct Cell_Grid_Module {
    Cell_Grid_Slab Slab;
    double Bmin[3] = {HUGE_R8, HUGE_R8, HUGE_R8};    // lower corner of the row's box
    double Bmax[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8}; // upper corner
    double Bdim[3] = {};                             // box size
    double Gdim[3] = {};                             // slab size along x; y and z stay 0
    std::int32_t nGx = 0;                            // slabs (= nSlab)
    std::int32_t nGy = 0;                            // 1 once built
    std::int32_t nGz = 0;                            // 1 once built
    Cell_Grid_P3 P3;
    Cell_Grid_B3 B3;
};

extern Cell_Grid_Module Cell_Grid;

// Releases every array, sets every count to 0 and the box to its empty state (Bmin
// 1.7976931348623157e308, Bmax -1.7976931348623157e308, Bdim and Gdim 0).
void Cell_Grid_Clear(Cell_Grid_Module& grid);

// Releases the slab row and resets the box and the three counts as Cell_Grid_Clear does; the point
// and box groups stay.
void Cell_Grid_Clear_Slabs(Cell_Grid_Module& grid);

// Releases the four arrays of the slab group or of the point group (the two have the same shape)
// and sets its count to 0.
void Cell_Grid_Free_Slabs(Cell_Grid_Slab& slab);
void Cell_Grid_Free_Slabs(Cell_Grid_P3& points);

// Releases Mark, Bound and Value of the box group; nBox3 = 0.
void Cell_Grid_Free_Boxes(Cell_Grid_B3& boxes);

// Resizes every array, keeping contents, to its group's count: the slab arrays to nSlab; Id1, Id2,
// Value to nPoint and XYZ to 3 nPoint; Mark, Value to nBox3 and Bound to 6 nBox3.
void Cell_Grid_Resize(Cell_Grid_Module& grid);

// The four slab arrays to n elements, keeping contents (the count is the caller's).
void Cell_Grid_Resize_Slabs(Cell_Grid_Slab& slab, int n);
// Id1, Id2, Value to n and XYZ to 3n, keeping contents.
void Cell_Grid_Resize_Points(Cell_Grid_P3& points, int n);
// Mark, Value to n and Bound to 6n, keeping contents.
void Cell_Grid_Resize_Boxes(Cell_Grid_B3& boxes, int n);

// Builds an empty slab row over the x extent of the points of P3 (-1 ... 1 without points), widened
// by the geometric tolerance at both ends. The slab count grows with the point count through the
// factorials: 10 for up to 60 points, 24 up to 240, 120 up to 1200, ... and 100000 beyond 403200.
void Cell_Grid_Build();

// The slab (from 1) that holds x: floor((x - Bmin) / slab size) + 1, clamped to the row; x below
// the row gives 1, above it nSlab. 0 when the row has no slabs.
void Cell_Grid_Find_Slab(double x, int& slab);

// Records item (a positive number) at coordinate x in its slab: the low end keeps the item at the
// smallest x (of equal x the smaller item), the high end the item at the largest x (of equal x the
// larger item). Nothing happens when the row has no slabs.
void Cell_Grid_Insert(int item, double x);

// Gives every empty slab end the item and x of its nearest filled neighbour: low ends from the
// filled slab below (slabs before the first filled one get item 1 and the low x of slab 1), high
// ends from the filled slab above (slabs after the last filled one get that slab's high item and
// x). With no slab filled every end gets item 1.
void Cell_Grid_Fill();
