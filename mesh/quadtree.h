// The record of the density quadtree of the 2-D remeshing. Its working part is the box list B2, to
// which the quadtree builder appends every box it creates (four bounds and a mark), and Type, the
// kind of quadtree. The record also carries a row of slabs along x over a 2-D point group P2 that
// keeps, per slab, the item with the smallest x inserted in it. One record per process,
// user-interface thread only; the builder releases its arrays when it has finished.
#pragma once

#include <cstdint>

#include "base/typed_array.h"

// The slab row: per slab the item kept (0 = none) and its x.
struct Qtree_Slab {
    Array_R8 Low_X;
    Array_I4 Low_Item;
    std::int32_t nSlab = 0;
};

// Points: two integers, the coordinates (x, y) and a value per point.
struct Qtree_P2 {
    Array_I4 Id1;
    Array_I4 Id2;
    Array_R8 XY; // 2 per point
    Array_R8 Value;
    std::int32_t nPoint = 0;
};

// Boxes: the builder's mark (0 or 1), the bounds xmin, xmax, ymin, ymax, and a value kept in step
// with the box count. The array lengths are the list's capacity; nBox2 boxes are in use. The
// builder grows the list 1000 boxes at a time.
struct Qtree_B2 {
    Array_I4 Mark;
    Array_R8 Bound; // 4 per box
    Array_R8 Value;
    std::int32_t nBox2 = 0;
};

struct Qtree_Module {
    Qtree_Slab Slab;
    double Bmin[2] = {}; // the slab row's box (x only is computed)
    double Bmax[2] = {};
    double Bdim[2] = {};
    double Gdim[2] = {};  // slab size along x
    std::int32_t nGx = 0; // slabs (= nSlab)
    std::int32_t nGy = 0; // 1 once built
    Qtree_P2 P2;
    Qtree_B2 B2;
    std::int32_t Type = 1; // kind of quadtree; the builder accepts only 1
};

extern Qtree_Module Qtree;

// Releases every array of the three groups and sets nSlab, nPoint and nBox2 to 0; the slab row's
// box, nGx, nGy and Type stay.
void Qtree_Free(Qtree_Module& tree);

// Releases Mark, Bound and Value of the box list; nBox2 = 0.
void Qtree_Clear_Boxes(Qtree_B2& boxes);

// Mark and Value to n and Bound to 4n, keeping contents (new boxes are 0).
void Qtree_Resize_Boxes(Qtree_B2& boxes, int n);

// Releases Low_X and Low_Item; nSlab = 0.
void Qtree_Free_Slabs(Qtree_Slab& slab);

// Releases Id1, Id2, XY and Value; nPoint = 0.
void Qtree_Free_Points(Qtree_P2& points);

// Resizes every array, keeping contents, to its group's count: Low_X, Low_Item to nSlab; Id1, Id2,
// Value to nPoint and XY to 2 nPoint; Mark, Value to nBox2 and Bound to 4 nBox2.
void Qtree_Resize(Qtree_Module& tree);

// Low_X and Low_Item to n, keeping contents (the count is the caller's).
void Qtree_Resize_Slabs(Qtree_Slab& slab, int n);
// Id1, Id2, Value to n and XY to 2n, keeping contents.
void Qtree_Resize_Points(Qtree_P2& points, int n);

// Builds an empty slab row over the x extent of the points of P2 (-1 ... 1 without points), widened
// by a thousandth of that extent at both ends, with as many slabs as Cell_Grid_Build would make.
void Qtree_Build_Slabs();

// The slab (from 1) that holds x, clamped to the row; 0 when the row has no slabs.
void Qtree_Find_Slab(double x, int& slab);

// Records item at x in its slab when the slab is empty or x is smaller than its item's x: of several
// items at the same smallest x, the first inserted stays. Nothing happens when the row has no slabs.
void Qtree_Insert(int item, double x);

// Gives every empty slab the item of the nearest filled slab below it (item 1 before the first
// filled slab); the x of a filled-in slab stays 0.
void Qtree_Fill();
