// Two-dimensional flow-line grids for the tests of their drawers (screen and drawing): a lattice with
// every segment shown, cut points after its knots, and the mirror display of the post-processing
// record switched on.
#pragma once

#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace flow_grid_fixture {

// A lattice of nI x nJ cells with knot (i, j) at x = x0 + j - 1, y = i - 1 (a horizontal line runs
// along x), every flag 1, the flag lists one per knot as the grid reader sizes them.
inline PST_Flow_2D Lattice(int nI, int nJ, std::int16_t mode_low, std::int16_t mode_high, double x0 = 0) {
    PST_Flow_2D g;
    const int n = (nI + 1) * (nJ + 1);
    PST_Grow_Flow_Lines_2D(g, n);
    for (int j = 1; j <= nJ + 1; ++j)
        for (int i = 1; i <= nI + 1; ++i) {
            const int k = (j - 1) * (nI + 1) + i;
            g.Point(3 * k - 2) = x0 + j - 1;
            g.Point(3 * k - 1) = i - 1;
            g.Point(3 * k) = 0;
        }
    for (int k = 1; k <= n; ++k) g.Flag1(k) = g.Flag2(k) = 1;
    g.Setting[GRID_NI] = nI;
    g.Setting[GRID_NJ] = nJ;
    g.Setting[GRID_NXYZ] = n;
    g.Options = Model_Word(mode_low, mode_high);
    return g;
}

// Appends cut points (pairs) after the knots; nCut becomes their number.
inline void Add_Cut(PST_Flow_2D& g, const std::vector<std::array<double, 3>>& cut) {
    const int n = g.Setting[GRID_NXYZ];
    g.Point.Resize(3 * (n + static_cast<int>(cut.size())));
    for (std::size_t c = 0; c < cut.size(); ++c)
        for (int k = 0; k < 3; ++k) g.Point(3 * (n + static_cast<int>(c)) + 1 + k) = cut[c][k];
    g.Setting[GRID_NCUT] = static_cast<int>(cut.size());
}

// Mirror display on for a 2-D result of the kind (1 axisymmetric about the y axis, 2 plane strain,
// anything else neither): t copies of angl, nmax copies in a full sweep, sense 1 flipped.
inline void Mirror(int kind, double angl, int t, int nmax, int sense) {
    PST.Kind = Model_Word(2, static_cast<std::int16_t>(kind));
    PST.Mirror.On = 1;
    PST.Mirror.Angl = angl;
    PST.Mirror.Flip = static_cast<std::uint8_t>(sense);
    const double p[6] = {0, 0, 0, 0, 1, 0};
    std::copy(p, p + 6, PST.Mirror.P);
    PST.Mirror.nMax = nmax;
    PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(t));
}

} // namespace flow_grid_fixture
