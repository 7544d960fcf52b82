#include "mesh/positioner_grid.h"

#include "base/array_ops.h"
#include "base/vector.h"
#include "mesh/bucket_grid.h"
#include "mesh/positioner_frame.h"

#include <algorithm>
#include <cmath>

int Positioner_Column_Cap(const Model& target) {
    const int t = target.T3.nFace;
    if (t <= 6400) return 20;
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(t)) / 4));
}

void Positioner_Bucket_Setup(const Model& mover, const Model& target, int axis) {
    double lo[3] = {mover.Range[0], mover.Range[2], mover.Range[4]};
    double hi[3] = {mover.Range[1], mover.Range[3], mover.Range[5]};
    const bool valid = axis >= -3 && axis <= 3;
    if (valid) {
        const int k = Positioner_Axis_Coordinate(axis);
        if (axis >= 0)
            hi[k] = std::max(hi[k], target.Range[2 * k + 1]);
        else
            lo[k] = std::min(lo[k], target.Range[2 * k]);
    }
    Bucket_Module& g = Bucket;
    for (int a = 0; a < 3; ++a) {
        g.Bmin[a] = lo[a] - 1.0;
        g.Bmax[a] = hi[a] + 1.0;
        g.Bdim[a] = g.Bmax[a] - g.Bmin[a];
    }

    const int n = std::max(mover.V3.nXYZ, target.V3.nXYZ);
    const int c = std::max(1, n / 10);
    int count[3] = {c, c, c};
    if (valid) {
        const int k = Positioner_Axis_Coordinate(axis);
        const int u = (k + 1) % 3, v = (k + 2) % 3;
        count[k] = 1;
        if (c > 10) {
            const int cap = Positioner_Column_Cap(target);
            const int longer = g.Bdim[u] >= g.Bdim[v] ? u : v, shorter = longer == u ? v : u;
            count[longer] = cap;
            count[shorter] = static_cast<int>(std::round(cap * (g.Bdim[shorter] / g.Bdim[longer])));
        }
    }
    for (int& a : count) a = std::max(1, a);
    Bucket_Fit_Memory(count);

    Bucket_Set_Counts(count);
}

void Positioner_Columns_Start(Positioner_Columns& columns) {
    const int n = Bucket.nGrid;
    if (columns.Cell_Flags.Count() < std::max(100, n)) Array_Alloc_I4(columns.Cell_Flags, std::max(100, n));
    if (n > 0) std::fill(columns.Cell_Flags.Data(), columns.Cell_Flags.Data() + n, 0);
    columns.Indexed = false;
}

namespace {

// The widening of a cell by a part of its size on top of EPS_R8: it covers the rounding of the maps
// below, so no touching cell is missed (an extra one is rejected by the exact test).
constexpr double CELL_MARGIN = 1e-9;

// The most entries per indexed item the index aims at, on top of one per cell of the plane.
constexpr double ENTRIES_PER_ITEM = 16;

// The map from coordinates to cell indices of one axis of the grid: the cells lo .. hi (from 1) that
// [bmin, bmax] may touch with the cells widened by EPS_R8 and CELL_MARGIN. An axis of one cell is
// taken whole.
struct Axis_Map {
    int n = 0;
    bool whole = true;
    double origin = 0, size = 0, inverse = 0;

    explicit Axis_Map(int a) {
        const Bucket_Module& g = Bucket;
        n = a == 0 ? g.nGx : (a == 1 ? g.nGy : g.nGz);
        whole = n <= 1 || !(g.Gdim[a] > EPS_R8);
        origin = g.Bmin[a];
        size = g.Gdim[a];
        inverse = whole ? 0 : 1.0 / g.Gdim[a];
    }
    bool Cells(double bmin, double bmax, int& lo, int& hi) const {
        if (whole) {
            lo = 1, hi = n;
            return n > 0;
        }
        const double x = (bmin - (origin + EPS_R8)) * inverse - CELL_MARGIN;
        const double y = (bmax - (origin - EPS_R8)) * inverse + CELL_MARGIN;
        if (!(x <= n && y >= 0)) return false; // beyond the grid, or not a number
        lo = x <= 0 ? 1 : std::max(1, static_cast<int>(std::ceil(x)));
        hi = std::min(n, static_cast<int>(y) + 1);
        return lo <= hi;
    }
    // The coordinates of cells lo .. hi widened as in Cells.
    double Low(int lo) const { return origin + (lo - 1) * size - EPS_R8 - CELL_MARGIN * size; }
    double High(int hi) const { return origin + hi * size + EPS_R8 + CELL_MARGIN * size; }
};

// What the index reads of one item: its corners (two or three) projected on the plane's axes and its
// range on each axis of the grid.
struct Item_Shape {
    double uv[3][2];
    int corners = 0;
    double lo[3], hi[3];
};

// The range [umin, umax] on the first plane axis of the part of the item (a segment or a triangle) that
// lies within lo <= v <= hi on the second; false when no part does. The extremes of a convex piece cut
// by two lines lie at its corners or where its sides cross the lines.
bool Slab_Range(const Item_Shape& s, double lo, double hi, double& umin, double& umax) {
    umin = HUGE_R8, umax = -HUGE_R8;
    auto take = [&](double u) { umin = std::min(umin, u), umax = std::max(umax, u); };
    for (int i = 0; i < s.corners; ++i)
        if (s.uv[i][1] >= lo && s.uv[i][1] <= hi) take(s.uv[i][0]);
    const int sides = s.corners == 3 ? 3 : 1;
    for (int i = 0; i < sides; ++i) {
        const double* a = s.uv[i];
        const double* b = s.uv[(i + 1) % s.corners];
        for (double line : {lo, hi})
            if ((a[1] < line) != (b[1] < line) && a[1] != b[1])
                take(a[0] + (line - a[1]) / (b[1] - a[1]) * (b[0] - a[0]));
    }
    return umin <= umax;
}

// The grid's plane for the index: axes[0], axes[1] the plane's axes (the two with the most cells),
// axes[2] the third, or -1 when the third is not indexed.
void Plane_Axes(bool third, int* axes) {
    const Bucket_Module& g = Bucket;
    const int n[3] = {g.nGx, g.nGy, g.nGz};
    int k = 2;
    for (int a = 1; a >= 0; --a)
        if (n[a] < n[k]) k = a;
    axes[0] = (k + 1) % 3, axes[1] = (k + 2) % 3, axes[2] = k;
    if (!third) axes[0] = 0, axes[1] = 1, axes[2] = -1;
}

// Calls emit(b1, b0_lo, b0_hi, c2_lo, c2_hi) for every row b1 (from 0) of blocks of `block` cells a
// side that the item crosses on the plane of `axes`: the blocks b0_lo .. b0_hi (from 0) of that row,
// and the cells c2_lo .. c2_hi (from 1) of the third axis that the item's range takes (1 .. 1 when
// the third is not indexed).
template <class Emit>
void Raster(const Axis_Map* maps, const int* axes, int block, const Item_Shape& s, Emit emit) {
    const Axis_Map &m0 = maps[axes[0]], &m1 = maps[axes[1]];
    int lo2 = 1, hi2 = 1, lo1, hi1, lo0, hi0;
    if (axes[2] >= 0 && !maps[axes[2]].Cells(s.lo[axes[2]], s.hi[axes[2]], lo2, hi2)) return;
    if (!m1.Cells(s.lo[axes[1]], s.hi[axes[1]], lo1, hi1)) return;
    const int first_row = (lo1 - 1) / block, last_row = (hi1 - 1) / block;
    for (int b1 = first_row; b1 <= last_row; ++b1) {
        double umin = s.lo[axes[0]], umax = s.hi[axes[0]];
        if (!m1.whole && first_row < last_row) { // in a single row the item takes the cells of its box
            const int first = std::max(lo1, b1 * block + 1), last = std::min(hi1, (b1 + 1) * block);
            if (!Slab_Range(s, m1.Low(first), m1.High(last), umin, umax)) continue;
        }
        if (!m0.Cells(umin, umax, lo0, hi0)) continue;
        emit(b1, (lo0 - 1) / block, (hi0 - 1) / block, lo2, hi2);
    }
}

int Axis_Cells(int a) {
    const Bucket_Module& g = Bucket;
    return a < 0 ? 1 : (a == 0 ? g.nGx : (a == 1 ? g.nGy : g.nGz));
}

// The index of the front items over the grid's plane: shape(item, s) describes an item. The block size
// comes from an estimate of the cells each item crosses (its projected area and extents against the
// cells), then the memory guard; a block's items are counted, then filled in ascending order.
template <class Front, class Shape>
void Build_Index(Positioner_Columns& columns, int n_items, bool third, Front front, Shape shape) {
    const Bucket_Module& g = Bucket;
    int* axes = columns.Index_Axes;
    Plane_Axes(third, axes);
    const Axis_Map maps[3] = {Axis_Map(0), Axis_Map(1), Axis_Map(2)};
    const int cells0 = Axis_Cells(axes[0]), cells1 = Axis_Cells(axes[1]), cells2 = Axis_Cells(axes[2]);
    const int widest = std::max(cells0, cells1);

    // Estimate: about area / cell area + the extents in cells + 1 cells an item, clipped to the grid.
    double n_front = 0, sum_area = 0, sum_extent = 0;
    Item_Shape s;
    for (int t = 1; t <= n_items; ++t) {
        if (!front(t)) continue;
        shape(t, s);
        ++n_front;
        double w[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const Axis_Map& m = maps[axes[k]];
            if (m.whole) continue;
            const double e = std::min(s.hi[axes[k]] - s.lo[axes[k]], g.Bdim[axes[k]]);
            if (e > 0) w[k] = e * m.inverse;
            sum_extent += w[k];
        }
        if (s.corners == 3) {
            const double area = 0.5 * std::fabs((s.uv[1][0] - s.uv[0][0]) * (s.uv[2][1] - s.uv[0][1]) -
                                                (s.uv[1][1] - s.uv[0][1]) * (s.uv[2][0] - s.uv[0][0]));
            const double m0 = maps[axes[0]].whole ? 0 : maps[axes[0]].inverse;
            const double m1 = maps[axes[1]].whole ? 0 : maps[axes[1]].inverse;
            const double cells = area * m0 * m1;
            if (cells > 0) sum_area += std::min(cells, w[0] * w[1]);
        }
    }
    const double budget = ENTRIES_PER_ITEM * n_front + double(cells0) * cells1;
    int block = 1;
    while (block < widest && sum_area / (double(block) * block) + sum_extent / block + n_front > budget)
        ++block;

    std::vector<std::int64_t>& first = columns.Candidate_First;
    for (;;) {
        const int n0 = (cells0 + block - 1) / block, n1 = (cells1 + block - 1) / block;
        columns.Index_Block = block;
        columns.Index_Counts[0] = n0, columns.Index_Counts[1] = n1, columns.Index_Counts[2] = cells2;
        const std::int64_t n_keys = std::int64_t(n0) * n1 * cells2;
        first.assign(static_cast<std::size_t>(n_keys) + 1, 0);
        for (int t = 1; t <= n_items; ++t) {
            if (!front(t)) continue;
            shape(t, s);
            Raster(maps, axes, block, s, [&](int b1, int b0_lo, int b0_hi, int lo2, int hi2) {
                for (int c2 = lo2; c2 <= hi2; ++c2) {
                    std::int64_t* row = first.data() + 1 + n0 * (b1 + std::int64_t(n1) * (c2 - 1));
                    for (int b0 = b0_lo; b0 <= b0_hi; ++b0) ++row[b0];
                }
            });
        }
        for (std::int64_t k = 1; k <= n_keys; ++k) first[k] += first[k - 1];
        const std::int64_t bytes = first[n_keys] * std::int64_t(sizeof(int)) + 16 * (n_keys + 1);
        if (block >= widest || Bucket_Memory_Allows(bytes)) break;
        block = std::min(widest, 2 * block);
    }
    const int n0 = columns.Index_Counts[0], n1 = columns.Index_Counts[1];
    std::vector<int>& items = columns.Candidate_Items;
    items.resize(static_cast<std::size_t>(first.back()));
    std::vector<std::int64_t>& fill = columns.Index_Fill;
    fill.assign(first.begin(), first.end() - 1);
    for (int t = 1; t <= n_items; ++t) {
        if (!front(t)) continue;
        shape(t, s);
        Raster(maps, axes, block, s, [&](int b1, int b0_lo, int b0_hi, int lo2, int hi2) {
            for (int c2 = lo2; c2 <= hi2; ++c2) {
                std::int64_t* row = fill.data() + n0 * (b1 + std::int64_t(n1) * (c2 - 1));
                for (int b0 = b0_lo; b0 <= b0_hi; ++b0) items[row[b0]++] = t;
            }
        });
    }
    columns.Indexed = true;
}

const double* Positioner_Grid_Node_XYZ(const Model& m, int node) {
    return m.V3.XYZ.Data() + 3 * std::ptrdiff_t(node - 1);
}

} // namespace

void Positioner_Index_Triangles(const Model& target, Positioner_Columns& columns) {
    if (columns.Indexed) return;
    const int nt = target.T3.nFace;
    // Only the entries of front triangles are written, and only those are read.
    if (columns.Item_Boxes.Count() < 6 * nt) columns.Item_Boxes.Resize_Unset(6 * nt);
    const std::int32_t* type = target.T3.Type.Data();
    const std::int32_t* node = target.T3.Face.Data();
    double* box = columns.Item_Boxes.Data();
    auto front = [type](int t) { return type[t - 1] >= POSITIONER_FRONT; };
    for (int t = 1; t <= nt; ++t) {
        if (!front(t)) continue;
        double* b = box + 6 * std::ptrdiff_t(t - 1);
        const double* p[3];
        for (int k = 0; k < 3; ++k) p[k] = Positioner_Grid_Node_XYZ(target, node[3 * (t - 1) + k]);
        for (int a = 0; a < 3; ++a) {
            b[2 * a] = std::min({p[0][a], p[1][a], p[2][a]});
            b[2 * a + 1] = std::max({p[0][a], p[1][a], p[2][a]});
        }
    }
    const int* axes = columns.Index_Axes;
    Build_Index(columns, nt, true, front, [&](int t, Item_Shape& s) {
        const double* b = box + 6 * std::ptrdiff_t(t - 1);
        s.corners = 3;
        for (int k = 0; k < 3; ++k) {
            const double* p = Positioner_Grid_Node_XYZ(target, node[3 * (t - 1) + k]);
            s.uv[k][0] = p[axes[0]], s.uv[k][1] = p[axes[1]];
        }
        for (int a = 0; a < 3; ++a) s.lo[a] = b[2 * a], s.hi[a] = b[2 * a + 1];
    });
}

void Positioner_Index_Edges(const Model& target, Positioner_Columns& columns) {
    if (columns.Indexed) return;
    const int ne = target.E2.nEdge;
    if (columns.Item_Boxes.Count() < 4 * ne) columns.Item_Boxes.Resize_Unset(4 * ne);
    const std::int32_t* type = target.E2.Type.Data();
    const std::int32_t* ends = target.E2.Edge.Data();
    double* box = columns.Item_Boxes.Data();
    auto front = [type](int e) { return type[e - 1] >= POSITIONER_FRONT; };
    for (int e = 1; e <= ne; ++e) {
        if (!front(e)) continue;
        double* b = box + 4 * std::ptrdiff_t(e - 1);
        const double* p = Positioner_Grid_Node_XYZ(target, ends[2 * (e - 1)]);
        const double* q = Positioner_Grid_Node_XYZ(target, ends[2 * (e - 1) + 1]);
        b[0] = std::min(p[0], q[0]);
        b[1] = std::max(p[0], q[0]);
        b[2] = std::min(p[1], q[1]);
        b[3] = std::max(p[1], q[1]);
    }
    Build_Index(columns, ne, false, front, [&](int e, Item_Shape& s) {
        const double* b = box + 4 * std::ptrdiff_t(e - 1);
        s.corners = 2;
        for (int k = 0; k < 2; ++k) {
            const double* p = Positioner_Grid_Node_XYZ(target, ends[2 * (e - 1) + k]);
            s.uv[k][0] = p[0], s.uv[k][1] = p[1];
        }
        for (int a = 0; a < 2; ++a) s.lo[a] = b[2 * a], s.hi[a] = b[2 * a + 1];
        s.lo[2] = s.hi[2] = 0;
    });
}

const int* Positioner_Candidates(const Positioner_Columns& columns, int ix, int iy, int iz, int& count) {
    const int index[3] = {ix, iy, iz};
    const int* axes = columns.Index_Axes;
    const int block = columns.Index_Block;
    const int b0 = (index[axes[0]] - 1) / block, b1 = (index[axes[1]] - 1) / block;
    const int c2 = axes[2] >= 0 ? index[axes[2]] : 1;
    const std::int64_t key =
        b0 + columns.Index_Counts[0] * (b1 + std::int64_t(columns.Index_Counts[1]) * (c2 - 1));
    const std::int64_t first = columns.Candidate_First[key];
    count = static_cast<int>(columns.Candidate_First[key + 1] - first);
    return columns.Candidate_Items.data() + first;
}

void Positioner_Segment_Cells(const double* p, const double* q, Positioner_Columns& columns) {
    std::vector<int>& cells = columns.Segment_Cells;
    cells.clear();
    const int* axes = columns.Index_Axes;
    if (axes[2] < 0) return; // an edge index: no third axis to place the cells on
    const Axis_Map maps[3] = {Axis_Map(0), Axis_Map(1), Axis_Map(2)};
    Item_Shape s;
    s.corners = 2;
    for (int a = 0; a < 3; ++a) s.lo[a] = std::min(p[a], q[a]), s.hi[a] = std::max(p[a], q[a]);
    s.uv[0][0] = p[axes[0]], s.uv[0][1] = p[axes[1]];
    s.uv[1][0] = q[axes[0]], s.uv[1][1] = q[axes[1]];
    Raster(maps, axes, 1, s, [&](int c1, int c0_lo, int c0_hi, int lo2, int hi2) {
        for (int c2 = lo2; c2 <= hi2; ++c2)
            for (int c0 = c0_lo; c0 <= c0_hi; ++c0) {
                int index[3];
                index[axes[0]] = c0 + 1, index[axes[1]] = c1 + 1, index[axes[2]] = c2;
                cells.insert(cells.end(), {index[0], index[1], index[2]});
            }
    });
}

void Positioner_Store_Column(Positioner_Columns& columns, int cell, bool sort, bool descending) {
    std::vector<int>& items = columns.Column_Items;
    const int n = static_cast<int>(items.size());
    if (sort && n > 1) {
        // Ascending keys; keys closer than EPS_R8 may come in either order, so exact order will do.
        std::vector<std::pair<double, int>>& rows = columns.Column_Rows;
        rows.resize(n);
        for (int k = 0; k < n; ++k) rows[k] = {columns.Column_Keys[k], items[k]};
        std::sort(rows.begin(), rows.end());
        for (int k = 0; k < n; ++k) items[k] = rows[k].second;
        if (descending) std::reverse(items.begin(), items.end());
    }
    Grid_Cell& c = Bucket.Cell(cell);
    c.nEntry = n;
    if (n <= 0) return;
    if (!c.Entry.Allocated() || c.Entry.Count() < n) Array_Resize_I4(c.Entry, n + 10);
    Array_Copy_I4(items.data(), c.Entry.Data(), n);
}
