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

// The map from coordinates to cell indices of one axis of the grid, for the index: the cells lo .. hi
// (from 1) that a box [bmin, bmax] may touch with the cells widened by EPS_R8. An axis of one cell is
// taken whole. A margin of a billionth of a cell covers the rounding, so no touching cell is missed
// (an extra one is rejected by the exact test).
struct Axis_Map {
    int n = 0;
    bool whole = true;
    double lo_offset = 0, hi_offset = 0, inverse = 0;

    explicit Axis_Map(int a) {
        const Bucket_Module& g = Bucket;
        n = a == 0 ? g.nGx : (a == 1 ? g.nGy : g.nGz);
        whole = n <= 1 || !(g.Gdim[a] > EPS_R8);
        lo_offset = g.Bmin[a] + EPS_R8;
        hi_offset = g.Bmin[a] - EPS_R8;
        inverse = whole ? 0 : 1.0 / g.Gdim[a];
    }
    bool Cells(double bmin, double bmax, int& lo, int& hi) const {
        if (whole) {
            lo = 1, hi = n;
            return n > 0;
        }
        const double x = (bmin - lo_offset) * inverse - 1e-9;
        const double y = (bmax - hi_offset) * inverse + 1e-9;
        if (!(x <= n && y >= 0)) return false; // beyond the grid, or not a number
        lo = x <= 0 ? 1 : std::max(1, static_cast<int>(std::ceil(x)));
        hi = std::min(n, static_cast<int>(y) + 1);
        return lo <= hi;
    }
};

// Counting-sort index of the front items over cell keys (numbered x fastest): `ranges(item, lo, hi)`
// gives the item's cell ranges on the three axes (false: none).
template <class Front, class Ranges>
void Build_Index(Positioner_Columns& columns, int n_items, int n_keys, Front front, Ranges ranges) {
    const Bucket_Module& g = Bucket;
    std::vector<int>& first = columns.Candidate_First;
    std::vector<int>& items = columns.Candidate_Items;
    std::vector<int>& kept = columns.Index_Ranges; // item, then lo and hi per axis
    kept.clear();
    first.assign(static_cast<std::size_t>(n_keys) + 1, 0);
    for (int t = 1; t <= n_items; ++t) {
        if (!front(t)) continue;
        int lo[3], hi[3];
        if (!ranges(t, lo, hi)) continue;
        kept.insert(kept.end(), {t, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]});
    }
    auto for_cells = [&](const int* r, auto f) {
        for (int iz = r[5]; iz <= r[6]; ++iz)
            for (int iy = r[3]; iy <= r[4]; ++iy) {
                const int row =
                    static_cast<int>(g.nGx * (std::int64_t(iy - 1) + std::int64_t(g.nGy) * (iz - 1)));
                for (int ix = r[1]; ix <= r[2]; ++ix) f(row + ix);
            }
    };
    for (std::size_t q = 0; q < kept.size(); q += 7) for_cells(&kept[q], [&](int key) { ++first[key]; });
    for (int k = 1; k <= n_keys; ++k) first[k] += first[k - 1];
    items.resize(first[n_keys]);
    std::vector<int>& fill = columns.Index_Fill;
    fill.assign(first.begin(), first.end() - 1);
    for (std::size_t q = 0; q < kept.size(); q += 7) {
        const int t = kept[q];
        for_cells(&kept[q], [&](int key) { items[fill[key - 1]++] = t; });
    }
    columns.Indexed = true;
}

} // namespace

void Positioner_Index_Triangles(const Model& target, Positioner_Columns& columns) {
    if (columns.Indexed) return;
    const int nt = target.T3.nFace;
    // Only the entries of front triangles are written, and only those are read.
    if (columns.Item_Boxes.Count() < 6 * nt) columns.Item_Boxes.Resize_Unset(6 * nt);
    const std::int32_t* type = target.T3.Type.Data();
    const std::int32_t* node = target.T3.Face.Data();
    const double* xyz = target.V3.XYZ.Data();
    double* box = columns.Item_Boxes.Data();
    auto front = [type](int t) { return type[t - 1] >= POSITIONER_FRONT; };
    for (int t = 1; t <= nt; ++t) {
        if (!front(t)) continue;
        double* b = box + 6 * std::ptrdiff_t(t - 1);
        const double* p[3];
        for (int k = 0; k < 3; ++k) p[k] = xyz + 3 * std::ptrdiff_t(node[3 * (t - 1) + k] - 1);
        for (int a = 0; a < 3; ++a) {
            b[2 * a] = std::min({p[0][a], p[1][a], p[2][a]});
            b[2 * a + 1] = std::max({p[0][a], p[1][a], p[2][a]});
        }
    }
    const Axis_Map maps[3] = {Axis_Map(0), Axis_Map(1), Axis_Map(2)};
    Build_Index(columns, nt, Bucket.nGrid, front, [box, &maps](int t, int* lo, int* hi) {
        const double* b = box + 6 * std::ptrdiff_t(t - 1);
        for (int a = 0; a < 3; ++a)
            if (!maps[a].Cells(b[2 * a], b[2 * a + 1], lo[a], hi[a])) return false;
        return true;
    });
}

void Positioner_Index_Edges(const Model& target, Positioner_Columns& columns) {
    if (columns.Indexed) return;
    const int ne = target.E2.nEdge;
    if (columns.Item_Boxes.Count() < 4 * ne) columns.Item_Boxes.Resize_Unset(4 * ne);
    const std::int32_t* type = target.E2.Type.Data();
    const std::int32_t* ends = target.E2.Edge.Data();
    const double* xyz = target.V3.XYZ.Data();
    double* box = columns.Item_Boxes.Data();
    auto front = [type](int e) { return type[e - 1] >= POSITIONER_FRONT; };
    for (int e = 1; e <= ne; ++e) {
        if (!front(e)) continue;
        double* b = box + 4 * std::ptrdiff_t(e - 1);
        const double* p = xyz + 3 * std::ptrdiff_t(ends[2 * (e - 1)] - 1);
        const double* q = xyz + 3 * std::ptrdiff_t(ends[2 * (e - 1) + 1] - 1);
        b[0] = std::min(p[0], q[0]);
        b[1] = std::max(p[0], q[0]);
        b[2] = std::min(p[1], q[1]);
        b[3] = std::max(p[1], q[1]);
    }
    const Bucket_Module& g = Bucket;
    const Axis_Map maps[2] = {Axis_Map(0), Axis_Map(1)};
    Build_Index(columns, ne, g.nGx * g.nGy, front, [box, &maps](int e, int* lo, int* hi) {
        const double* b = box + 4 * std::ptrdiff_t(e - 1);
        lo[2] = hi[2] = 1;
        return maps[0].Cells(b[0], b[1], lo[0], hi[0]) && maps[1].Cells(b[2], b[3], lo[1], hi[1]);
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
