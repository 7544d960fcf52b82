/*
 * Brings the collected drawing to unit size, divides its picture into cells and gives a cell the
 * faces that overlap it, sorted by depth. The routines pass their results on through the record:
 * scaling rewrites the vertices, face ranges and extent, the setup derives box and cell size from
 * that extent, and filling or locating a cell reads those fields. Scaling therefore has to come
 * before the setup, and the setup before any cell is filled. Filling also relies on the faces
 * standing in order of smallest x.
 */
#include "export/hdn_grid.h"

#include "base/box_test.h"
#include "base/row_sort.h"
#include "base/vector.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace {

// The larger of the x and y extents of hdn.Range, when it is one to divide by: not below the
// tolerance, not cleared (maxima below minima), a number.
bool HDN_Grid_Has_Extent(const HDN_Module& hdn, double& extent) {
    extent = std::max(hdn.Range[1] - hdn.Range[0], hdn.Range[3] - hdn.Range[2]);
    // A cleared range gives a negative extent and fails the first test; an infinite one would give
    // the factor 0 and collapse the drawing.
    return extent >= EPS_R8 && std::isfinite(extent);
}

} // namespace

double HDN_Grid_Extent(const HDN_Module& hdn) {
    double extent = 0.0;
    return HDN_Grid_Has_Extent(hdn, extent) ? extent : 1.0;
}

void HDN_Grid_Scale(HDN_Module& hdn) {
    hdn.scale = 1.0;
    double extent = 0.0;
    if (!HDN_Grid_Has_Extent(hdn, extent)) return;
    const double f = 1.0 / extent;
    Log_Write_Values("scale", {f});
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    for (int i = 1; i <= 3 * nv; ++i) hdn.V3.XYZ(i) *= f;
    const int nf = std::max(0, std::min(hdn.T3.nFace, hdn.T3.Face_Range.Count() / 5));
    // The five values of a face are smallest and largest x, smallest and largest y, and largest z.
    // All are lengths, so one factor serves them and depth keeps its proportion to the picture.
    for (int i = 1; i <= 5 * nf; ++i) hdn.T3.Face_Range(i) *= f;
    for (double& v : hdn.Range) v *= f;
    // For an extent of 250, f is 0.004 and scale becomes 250: a scaled length times scale is the
    // length before scaling.
    hdn.scale = 1.0 / f;
}

void HDN_Grid_Setup(HDN_Module& hdn) {
    const double* r = hdn.Range;
    // A cleared extent (nothing collected) gives no grid, as a model without faces.
    if (!(r[0] <= r[1]) || !(r[2] <= r[3]) || !std::isfinite(r[1] - r[0]) || !std::isfinite(r[3] - r[2])) {
        // With zero columns and rows HDN_Grid_Fill_Cell turns every cell away, so stale cell sizes
        // are not used.
        hdn.nGx = hdn.nGy = hdn.nGrid = 0;
        hdn.Gdim[0] = hdn.Gdim[1] = 0.0;
        return;
    }
    // The margin keeps the cell size above zero even for a drawing without width or height.
    hdn.Bmin[0] = r[0] - 1.0;
    hdn.Bmin[1] = r[2] - 1.0;
    hdn.Bmax[0] = r[1] + 1.0;
    hdn.Bmax[1] = r[3] + 1.0;
    hdn.Bdim[0] = hdn.Bmax[0] - hdn.Bmin[0];
    hdn.Bdim[1] = hdn.Bmax[1] - hdn.Bmin[1];
    // 5000 vertices give n = 50 and 50 x 50 cells, whatever the shape of the box. With 20000
    // vertices n is 200, so a box of 3 by 2.5 gets 100 columns and round(83.3) = 83 rows, nearly
    // square cells.
    const int n = std::max(1, hdn.V3.nXYZ / 100);
    if (n <= 100) {
        hdn.nGx = hdn.nGy = n;
    } else if (hdn.Bdim[0] > hdn.Bdim[1]) {
        hdn.nGx = 100;
        hdn.nGy = std::max(1, static_cast<int>(std::round(100.0 * hdn.Bdim[1] / hdn.Bdim[0])));
    } else {
        hdn.nGy = 100;
        hdn.nGx = std::max(1, static_cast<int>(std::round(100.0 * hdn.Bdim[0] / hdn.Bdim[1])));
    }
    hdn.Gdim[0] = hdn.Bdim[0] / hdn.nGx;
    hdn.Gdim[1] = hdn.Bdim[1] / hdn.nGy;
    hdn.nGrid = hdn.nGx * hdn.nGy;
    Log_Write_Values("HDN.Bmin ", {hdn.Bmin[0], hdn.Bmin[1]});
    Log_Write_Values("HDN.Bmax ", {hdn.Bmax[0], hdn.Bmax[1]});
    Log_Write_Values("HDN.Bdim ", {hdn.Bdim[0], hdn.Bdim[1]});
    Log_Write_Values("HDN.nGx  ", {double(hdn.nGx)});
    Log_Write_Values("HDN.nGy  ", {double(hdn.nGy)});
    Log_Write_Values("HDN.nGrid", {double(hdn.nGrid)});
    Log_Write_Values("HDN.Gdim ", {hdn.Gdim[0], hdn.Gdim[1]});
    HDN_Resize_Grid_Cells(hdn.Cell, hdn.nGrid);
}

void HDN_Cell_Of_Point(const HDN_Module& hdn, double x, double y, int& ix, int& iy) {
    ix = Grid_Axis_Index(x, hdn.Bmin[0], hdn.Gdim[0], hdn.nGx);
    iy = Grid_Axis_Index(y, hdn.Bmin[1], hdn.Gdim[1], hdn.nGy);
}

void HDN_Grid_Fill_Cell(HDN_Module& hdn, int ix, int iy) {
    if (ix < 1 || ix > hdn.nGx || iy < 1 || iy > hdn.nGy) return;
    // Cells are numbered along x first: with 50 columns, cell (3, 2) is number 53.
    const int k = ix + hdn.nGx * (iy - 1);
    if (k > hdn.nGrid || k > hdn.Cell.Upper()) return;
    const double lo[2] = {hdn.Bmin[0] + (ix - 1) * hdn.Gdim[0] - EPS_R8,
                          hdn.Bmin[1] + (iy - 1) * hdn.Gdim[1] - EPS_R8};
    const double hi[2] = {hdn.Bmin[0] + ix * hdn.Gdim[0] + EPS_R8, hdn.Bmin[1] + iy * hdn.Gdim[1] + EPS_R8};

    const HDN_T3& t = hdn.T3;
    const int nf =
        std::max(0, std::min({t.nFace, t.Face.Count() / 3, t.Face_Range.Count() / 5, t.Face_Flag.Count()}));
    const int nv = std::max(0, std::min(hdn.V3.nXYZ, hdn.V3.XYZ.Count() / 3));
    // The average number of faces per cell, used only as slack when the buffers grow: 10000 faces
    // on 2500 cells give 4, so each growth adds 8 spare places.
    const int step = std::max(1, hdn.nGrid >= 1 ? static_cast<int>(std::round(double(nf) / hdn.nGrid)) : 1);
    HDN_Work& w = hdn.Work;
    const double* range = t.Face_Range.Data();
    const std::int32_t* faces = t.Face.Data();
    const double* xyz = hdn.V3.XYZ.Data();
    int count = 0;
    for (int f = 0; f < nf; ++f) {
        const double* rf = range + 5 * f;
        if (lo[0] > rf[1]) continue;
        if (rf[0] > hi[0]) break; // every later face starts further right
        if (rf[2] > hi[1] || lo[1] > rf[3]) continue;
        const std::int32_t* c = faces + 3 * f;
        if (c[0] < 1 || c[0] > nv || c[1] < 1 || c[1] > nv || c[2] < 1 || c[2] > nv) continue;
        int ok = 0;
        // Overlapping ranges are not enough: a slanting triangle can miss a cell that its bounding
        // box covers.
        Int_Triangle_Box(2, xyz + 3 * (c[0] - 1), xyz + 3 * (c[1] - 1), xyz + 3 * (c[2] - 1), lo, hi, ok);
        if (ok != 1) continue;
        ++count;
        if (count > w.nWork || w.List1.Count() < count || w.List2.Count() < count ||
            w.List3.Count() < count || w.Key.Count() < 2 * count) {
            w.nWork = count + 2 * step;
            Array_Resize_I4(w.List1, w.nWork);
            Array_Resize_I4(w.List2, w.nWork);
            Array_Resize_I4(w.List3, w.nWork);
            Array_Resize_R8(w.Key, 2 * w.nWork); // two keys per candidate
        }
        w.List1(count) = f + 1;
    }
    Grid_Cell& cell = hdn.Cell(k);
    // Set even when nothing was found, so that entries left from an earlier fill are not counted.
    cell.nEntry = count;
    if (count < 1) return;

    // Nearest first: the keys (largest z, then the negated face number, so that faces level in depth
    // come in face order) sorted ascending and read from the end.
    double* keys = w.Key.Data();
    // Faces 4 and 9 level at z 0.5 get the keys (0.5, -4) and (0.5, -9). Ascending order puts 9
    // before 4, and reading from the end gives 4, then 9.
    for (int j = 1; j <= count; ++j) {
        const int f = w.List1(j);
        keys[2 * j - 2] = range[5 * (f - 1) + 4];
        keys[2 * j - 1] = -static_cast<double>(f);
        w.List2(j) = j;
    }
    Sort_Rows_R8(w.List2.Data(), w.List3.Data(), keys, count, 2);
    if (cell.Entry.Count() < count) Array_Resize_I4(cell.Entry, count);
    for (int j = 1; j <= count; ++j) {
        const int from = count > 1 ? std::abs(w.List3(count + 1 - j)) : 1;
        cell.Entry(j) = w.List1(from);
    }
}
