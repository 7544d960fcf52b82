/*
 * Divides the x range of a point list into equal slabs and keeps for each slab the item of lowest
 * x, all in the shared Qtree. The calls have an order: Qtree_Build_Slabs sets the range and the
 * slab lists, Qtree_Insert enters the items one by one, and Qtree_Fill then gives the empty slabs
 * an item as well. The remaining routines size and release the lists.
 */
#include "mesh/quadtree.h"
#include "base/group_length.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "mesh/grid_cell.h"
#include "platform/fatal.h"

Qtree_Module Qtree;

void Qtree_Free(Qtree_Module& tree) {
    Qtree_Free_Slabs(tree.Slab);
    Qtree_Free_Points(tree.P2);
    Qtree_Clear_Boxes(tree.B2);
}

void Qtree_Clear_Boxes(Qtree_B2& boxes) {
    Array_Free_I4(boxes.Mark);
    Array_Free_R8(boxes.Bound);
    Array_Free_R8(boxes.Value);
    boxes.nBox2 = 0;
}

// Sizes the lists only; nBox2 stays as it is. Bounds take four entries per box, and an n of 0 or
// less is handed on unchanged.
void Qtree_Resize_Boxes(Qtree_B2& boxes, int n) {
    Array_Resize_I4(boxes.Mark, n);
    Array_Resize_R8(boxes.Bound, n > 0 ? Group_Length(4, n) : n);
    Array_Resize_R8(boxes.Value, n);
}

void Qtree_Free_Slabs(Qtree_Slab& slab) {
    Array_Free_R8(slab.Low_X);
    Array_Free_I4(slab.Low_Item);
    slab.nSlab = 0;
}

void Qtree_Free_Points(Qtree_P2& points) {
    Array_Free_I4(points.Id1);
    Array_Free_I4(points.Id2);
    Array_Free_R8(points.XY);
    Array_Free_R8(points.Value);
    points.nPoint = 0;
}

// Takes the sizes from the stored counts, so these must be set before the call.
void Qtree_Resize(Qtree_Module& tree) {
    Qtree_Resize_Slabs(tree.Slab, tree.Slab.nSlab);
    Qtree_Resize_Points(tree.P2, tree.P2.nPoint);
    Qtree_Resize_Boxes(tree.B2, tree.B2.nBox2);
}

void Qtree_Resize_Slabs(Qtree_Slab& slab, int n) {
    Array_Resize_R8(slab.Low_X, n);
    Array_Resize_I4(slab.Low_Item, n);
}

void Qtree_Resize_Points(Qtree_P2& points, int n) {
    Array_Resize_I4(points.Id1, n);
    Array_Resize_I4(points.Id2, n);
    Array_Resize_R8(points.XY, n > 0 ? Group_Length(2, n) : n);
    Array_Resize_R8(points.Value, n);
}

void Qtree_Build_Slabs() {
    Qtree_Module& q = Qtree;
    // Qtree_Insert reads a Low_Item of 0 as an empty slab, so entries of an earlier build must not
    // survive.
    Array_Free_R8(q.Slab.Low_X);
    Array_Free_I4(q.Slab.Low_Item);

    // Only points that the coordinate list holds are read.
    const int n = std::min(q.P2.nPoint, q.P2.XY.Count() / 2);
    double xmin = -1, xmax = 1;
    if (n > 0) {
        const double* xy = q.P2.XY.Data();
        xmin = xmax = xy[0];
        for (int i = 1; i < n; ++i) {
            xmin = std::min(xmin, xy[2 * i]);
            xmax = std::max(xmax, xy[2 * i]);
        }
    }
    // The margin keeps the outermost points off the borders: x from 0 to 10 gives d = 0.01 and the
    // range -0.01 .. 10.01. Without points the range comes from -1 .. 1.
    const double d = (xmax - xmin) / 1000;
    q.Bmin[0] = xmin - d;
    q.Bmax[0] = xmax + d;
    q.Bdim[0] = q.Bmax[0] - q.Bmin[0];

    const int count = Slab_Row_Count(q.P2.nPoint);
    q.Gdim[0] = q.Bdim[0] / count;
    q.Gdim[1] = q.Bdim[1];
    q.nGx = count;
    q.nGy = 1;
    q.Slab.nSlab = count;
    Qtree_Resize_Slabs(q.Slab, count);
}

void Qtree_Find_Slab(double x, int& slab) {
    const Qtree_Module& q = Qtree;
    // The smaller count keeps the index within the slabs that exist: nSlab drops to 0 when the
    // slabs are freed, while nGx keeps its value.
    slab = Grid_Axis_Index(x, q.Bmin[0], q.Gdim[0], std::min(q.nGx, q.Slab.nSlab));
}

void Qtree_Insert(int item, double x) {
    Qtree_Slab& r = Qtree.Slab;
    int s;
    Qtree_Find_Slab(x, s);
    if (s <= 0 || s > std::min(r.Low_Item.Count(), r.Low_X.Count())) return;
    int& low = r.Low_Item.Data()[s - 1];
    double& low_x = r.Low_X.Data()[s - 1];
    // On equal x the item entered first stays.
    if (low == 0 || x < low_x) {
        low = item;
        low_x = x;
    }
}

void Qtree_Fill() {
    Qtree_Slab& r = Qtree.Slab;
    const int n = std::min(r.nSlab, r.Low_Item.Count());
    int* low = r.Low_Item.Data();
    // Carries the last item found forward, and item 1 into empty slabs at the front: 0, 3, 0, 0, 7
    // becomes 1, 3, 3, 3, 7. Afterwards no slab reads as empty, so inserting has to be finished
    // before.
    int item = 1;
    for (int p = 0; p < n; ++p) {
        if (low[p] != 0) {
            item = low[p];
        } else {
            low[p] = item;
        }
    }
}
