// Flow-line grids built in code for the grid drawers' tests: a lattice grid with all flags set, a cell
// grid of listed segments, the mirror display of a two-dimensional result, a body whose box holds the
// grid, and the reading of lit triangle batches back from a frame list.
#pragma once

#include "gl/flow_grid_common.h"
#include "gl/frame_list.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace grid_fixture {

using Point = std::array<double, 3>;

// A lattice of nI x nJ cells: knot (i, j) at x = j, y = i, z = 0; every flag 1; Full mode, horizontal
// lines, pattern "Line && &Knot".
inline PST_Flow_2D Lattice(int nI, int nJ) {
    PST_Flow_2D g;
    const int knots = (nI + 1) * (nJ + 1);
    g.Point.Alloc(3 * knots);
    for (int j = 1; j <= nJ + 1; ++j)
        for (int i = 1; i <= nI + 1; ++i) {
            const int k = (j - 1) * (nI + 1) + i;
            g.Point(3 * k - 2) = j, g.Point(3 * k - 1) = i, g.Point(3 * k) = 0;
        }
    g.Flag1.Alloc((nI + 1) * nJ);
    g.Flag2.Alloc((nJ + 1) * nI);
    for (auto& f : g.Flag1) f = 1;
    for (auto& f : g.Flag2) f = 1;
    g.Setting[GRID_NI] = nI;
    g.Setting[GRID_NJ] = nJ;
    g.Setting[GRID_NXYZ] = knots;
    g.Options = Model_Word(1, 1);
    g.Grid_Advanced[GRID_PATTERN] = 1;
    return g;
}

// A cell-form grid: the points, then the listed segments (1-based point pairs) with their flags.
inline PST_Flow_2D Cells(const std::vector<Point>& points, const std::vector<std::array<int, 2>>& segments,
                         const std::vector<int>& flags) {
    PST_Flow_2D g;
    const int n = static_cast<int>(points.size());
    g.Point.Alloc(3 * n);
    for (int k = 1; k <= n; ++k)
        for (int c = 0; c < 3; ++c) g.Point(3 * k - 2 + c) = points[k - 1][c];
    const int ns = static_cast<int>(segments.size());
    if (ns > 0) g.List2.Alloc(2 * ns);
    for (int k = 1; k <= ns; ++k)
        g.List2(2 * k - 1) = segments[k - 1][0], g.List2(2 * k) = segments[k - 1][1];
    if (!flags.empty()) g.Flag1.Alloc(static_cast<int>(flags.size()));
    for (int k = 1; k <= static_cast<int>(flags.size()); ++k)
        g.Flag1(k) = static_cast<std::int8_t>(flags[k - 1]);
    g.Setting[GRID_NSEG] = ns;
    g.Setting[GRID_NCELL] = ns > 0 ? 1 : 0;
    g.Setting[GRID_NXYZ] = n;
    g.Grid_Advanced[GRID_PATTERN] = 1;
    return g;
}

// Appends points after the knots as cut-segment points (nCut = their number).
inline void Add_Cut_Points(PST_Flow_2D& g, const std::vector<Point>& points) {
    const int n0 = g.Point.Count() / 3;
    g.Point.Resize(3 * (n0 + static_cast<int>(points.size())));
    for (std::size_t p = 0; p < points.size(); ++p)
        for (int c = 0; c < 3; ++c) g.Point(3 * (n0 + static_cast<int>(p)) + 1 + c) = points[p][c];
    g.Setting[GRID_NCUT] = static_cast<int>(points.size());
}

// The mirror display of PST: on or off, analysis kind (high half of PST.Kind: 1 axisymmetric, 2 plane
// strain), step, copies shown, copies of a full sweep, flipped; the axis through the origin along y.
inline void Mirror(bool on, int kind, double angl, int t, int n_max = 72, bool flip = false) {
    PST.Mirror.On = on ? 1 : 0;
    PST.Kind = Model_Word(2, static_cast<std::int16_t>(kind));
    PST.Mirror.Angl = angl;
    const double p[6] = {0, 0, 0, 0, 1, 0};
    std::memcpy(PST.Mirror.P, p, sizeof p);
    PST.Mirror.nMax = n_max;
    PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(t));
    PST.Mirror.Flip = flip ? 1 : 0;
}

// A body with one node whose stored box is lo .. hi.
inline Model Body(Point lo, Point hi) {
    Model m;
    Model_Resize_V3(m, 1);
    m.V3.nXYZ = 1;
    for (int c = 0; c < 3; ++c) m.V3.XYZ(1 + c) = lo[c];
    const double r[6] = {lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]};
    std::memcpy(m.Range, r, sizeof r);
    return m;
}

// A window record with the view matrix (identity when empty) and the view box x, y in -b .. b.
inline Window_View View(double b = 100.0, const double* matrix = nullptr) {
    Window_View w;
    if (matrix) std::memcpy(w.View_Matrix, matrix, sizeof w.View_Matrix);
    const double box[6] = {-b, -b, b, b, -1000, 1000};
    std::memcpy(w.View_Box, box, sizeof box);
    return w;
}

// The vertices of the list's lit triangle batches, in order, with their normals and colours.
struct Lit_Vertex {
    Point P;
    Point N;
    std::array<std::uint8_t, 3> Rgb;
};
inline std::vector<Lit_Vertex> Lit_Triangles(const Frame_List& list) {
    std::vector<Lit_Vertex> out;
    for (const Frame_Item& it : list.Items) {
        if (it.What != Frame_Item::Kind::Draw || it.Primitive != Frame_Primitive::Triangles) continue;
        for (int v = it.First; v < it.First + it.Count; ++v) {
            Lit_Vertex x;
            for (int c = 0; c < 3; ++c) {
                x.P[c] = list.Vertex[3 * v + c];
                x.N[c] = list.Normal[3 * v + c];
                x.Rgb[c] = list.Color[4 * v + c];
            }
            out.push_back(x);
        }
    }
    return out;
}

} // namespace grid_fixture
