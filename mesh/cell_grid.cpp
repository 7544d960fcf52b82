/*
 * Keeps a row of equal slabs along x and, for each slab, the items with the smallest and the
 * largest x. Build sizes the row from the points' x extent, Insert finds an item's slab through
 * Find_Slab and updates both ends, and Fill then gives empty ends the item of a neighbour. These
 * four work on the global Cell_Grid, while the freeing and resizing functions take the record or
 * group as an argument. An item number of 0 marks an empty end, so every Insert has to come before
 * Fill.
 */
#include "mesh/cell_grid.h"
#include "base/group_length.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "mesh/grid_cell.h"
#include "platform/fatal.h"

Cell_Grid_Module Cell_Grid;

namespace {

void Reset_Box(Cell_Grid_Module& g) {
    for (int a = 0; a < 3; ++a) {
        // The empty box is inverted, low above high, so the first coordinate merged into it by min
        // and max replaces both ends.
        g.Bmin[a] = HUGE_R8;
        g.Bmax[a] = -HUGE_R8;
        g.Bdim[a] = 0;
        g.Gdim[a] = 0;
    }
    g.nGx = g.nGy = g.nGz = 0;
}

// Slabs that all four slab arrays hold.
int Slabs_Held(const Cell_Grid_Slab& r) {
    return std::min({r.Low_Item.Count(), r.High_Item.Count(), r.Low_X.Count(), r.High_X.Count()});
}

} // namespace

void Cell_Grid_Clear(Cell_Grid_Module& grid) {
    Cell_Grid_Free_Slabs(grid.Slab);
    Cell_Grid_Free_Slabs(grid.P3);
    Cell_Grid_Free_Boxes(grid.B3);
    Reset_Box(grid);
}

void Cell_Grid_Clear_Slabs(Cell_Grid_Module& grid) {
    Cell_Grid_Free_Slabs(grid.Slab);
    Reset_Box(grid);
}

void Cell_Grid_Free_Slabs(Cell_Grid_Slab& slab) {
    Array_Free_I4(slab.Low_Item);
    Array_Free_I4(slab.High_Item);
    Array_Free_R8(slab.Low_X);
    Array_Free_R8(slab.High_X);
    slab.nSlab = 0;
}

void Cell_Grid_Free_Slabs(Cell_Grid_P3& points) {
    Array_Free_I4(points.Id1);
    Array_Free_I4(points.Id2);
    Array_Free_R8(points.XYZ);
    Array_Free_R8(points.Value);
    points.nPoint = 0;
}

void Cell_Grid_Free_Boxes(Cell_Grid_B3& boxes) {
    Array_Free_I4(boxes.Mark);
    Array_Free_R8(boxes.Bound);
    Array_Free_R8(boxes.Value);
    boxes.nBox3 = 0;
}

void Cell_Grid_Resize(Cell_Grid_Module& grid) {
    // Each group's count is the target length, so it has to be set before this call.
    Cell_Grid_Resize_Slabs(grid.Slab, grid.Slab.nSlab);
    Cell_Grid_Resize_Points(grid.P3, grid.P3.nPoint);
    Cell_Grid_Resize_Boxes(grid.B3, grid.B3.nBox3);
}

void Cell_Grid_Resize_Slabs(Cell_Grid_Slab& slab, int n) {
    Array_Resize_I4(slab.Low_Item, n);
    Array_Resize_I4(slab.High_Item, n);
    Array_Resize_R8(slab.Low_X, n);
    Array_Resize_R8(slab.High_X, n);
}

void Cell_Grid_Resize_Points(Cell_Grid_P3& points, int n) {
    Array_Resize_I4(points.Id1, n);
    Array_Resize_I4(points.Id2, n);
    // Group_Length is asked only for a positive n; zero or a negative n goes to the array as it
    // is.
    Array_Resize_R8(points.XYZ, n > 0 ? Group_Length(3, n) : n);
    Array_Resize_R8(points.Value, n);
}

void Cell_Grid_Resize_Boxes(Cell_Grid_B3& boxes, int n) {
    Array_Resize_I4(boxes.Mark, n);
    Array_Resize_R8(boxes.Bound, n > 0 ? Group_Length(6, n) : n);
    Array_Resize_R8(boxes.Value, n);
}

void Cell_Grid_Build() {
    Cell_Grid_Module& g = Cell_Grid;
    // Resizing keeps contents, so the old arrays go first; otherwise ends of an earlier row would
    // look like inserted items.
    Cell_Grid_Free_Slabs(g.Slab);
    for (int a = 1; a < 3; ++a) {
        g.Bmin[a] = HUGE_R8;
        g.Bmax[a] = -HUGE_R8;
        g.Bdim[a] = 0;
    }

    // Only points that the coordinate list holds are read.
    const int n = std::min(g.P3.nPoint, g.P3.XYZ.Count() / 3);
    double xmin = -1, xmax = 1;
    if (n > 0) {
        const double* xyz = g.P3.XYZ.Data();
        xmin = xmax = xyz[0];
        for (int i = 1; i < n; ++i) {
            xmin = std::min(xmin, xyz[3 * i]);
            xmax = std::max(xmax, xyz[3 * i]);
        }
    }
    // The margin gives the row a width even when the points share one x: at x = 0 the width is 2
    // EPS_R8, not 0.
    g.Bmin[0] = xmin - EPS_R8;
    g.Bmax[0] = xmax + EPS_R8;
    g.Bdim[0] = g.Bmax[0] - g.Bmin[0];

    const int count = Slab_Row_Count(g.P3.nPoint);
    g.nGx = count;
    g.nGy = g.nGz = 1;
    g.Slab.nSlab = count;
    // With 60 points between x = 0 and 5, count is 10 and each slab is about 0.5 wide.
    g.Gdim[0] = g.Bdim[0] / count;
    g.Gdim[1] = g.Gdim[2] = 0;
    Cell_Grid_Resize_Slabs(g.Slab, count);
}

void Cell_Grid_Find_Slab(double x, int& slab) {
    const Cell_Grid_Module& g = Cell_Grid;
    // Cell_Grid_Free_Slabs sets nSlab to 0 but leaves nGx, so the smaller of the two is used as
    // the row length.
    slab = Grid_Axis_Index(x, g.Bmin[0], g.Gdim[0], std::min(g.nGx, g.Slab.nSlab));
}

void Cell_Grid_Insert(int item, double x) {
    Cell_Grid_Slab& r = Cell_Grid.Slab;
    int s;
    Cell_Grid_Find_Slab(x, s);
    if (s <= 0 || s > Slabs_Held(r)) return;
    const int p = s - 1; // position in the arrays

    int& low = r.Low_Item.Data()[p];
    double& low_x = r.Low_X.Data()[p];
    // low_x means nothing until an item is stored, hence the test for 0 first. Items 7 at x = 2, 4
    // at x = 2 and 9 at x = 1.5 in one slab leave 9 as the low end and 7 as the high end.
    if (low == 0 || x < low_x) {
        low = item;
        low_x = x;
    } else if (x == low_x) {
        low = std::min(low, item);
    }

    int& high = r.High_Item.Data()[p];
    double& high_x = r.High_X.Data()[p];
    if (high == 0 || x > high_x) {
        high = item;
        high_x = x;
    } else if (x == high_x) {
        high = std::max(high, item);
    }
}

void Cell_Grid_Fill() {
    Cell_Grid_Slab& r = Cell_Grid.Slab;
    const int n = std::min(r.nSlab, Slabs_Held(r));
    if (n <= 0) return;
    int* low = r.Low_Item.Data();
    int* high = r.High_Item.Data();
    double* low_x = r.Low_X.Data();
    double* high_x = r.High_X.Data();

    int item = 1;
    double x = low_x[0];
    // Low items {0, 5, 0, 8} become {1, 5, 5, 8}.
    for (int p = 0; p < n; ++p) {
        if (low[p] != 0) {
            item = low[p];
            x = low_x[p];
        } else {
            low[p] = item;
            low_x[p] = x;
        }
    }

    // Slabs after the last filled one take its high end.
    item = 1;
    x = high_x[n - 1];
    for (int p = n - 1; p >= 0; --p) {
        if (high[p] != 0) {
            item = high[p];
            x = high_x[p];
            break;
        }
    }
    // High items {3, 0, 6, 0} become {3, 6, 6, 6}. An empty slab between filled ones thus spans
    // from the low end below it to the high end above it.
    for (int p = n - 1; p >= 0; --p) {
        if (high[p] != 0) {
            item = high[p];
            x = high_x[p];
        } else {
            high[p] = item;
            high_x[p] = x;
        }
    }
}
