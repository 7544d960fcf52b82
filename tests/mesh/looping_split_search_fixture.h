// Small loops for the split-search tests: a polygon given by its corners, its sides divided into nodes
// about a spacing apart, loaded as the mesher's current loop with its angles, area, box and Type.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_setup.h"

// The closed polygon through corners (x, y pairs) with every side cut into pieces no longer than h.
inline std::vector<double> Split_Fixture_Polygon(const std::vector<double>& corners, double h) {
    std::vector<double> xy;
    const size_t n = corners.size() / 2;
    for (size_t c = 0; c < n; ++c) {
        const double* a = &corners[2 * c];
        const double* b = &corners[2 * ((c + 1) % n)];
        const int pieces =
            std::max(1, static_cast<int>(std::ceil(std::hypot(b[0] - a[0], b[1] - a[1]) / h - 1e-9)));
        for (int k = 0; k < pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            xy.push_back(a[0] + t * (b[0] - a[0]));
            xy.push_back(a[1] + t * (b[1] - a[1]));
        }
    }
    return xy;
}

// Loads the counter-clockwise loop xy as nodes 1 .. n at positions 1 .. n, every node with the
// target size `size` (or sizes[k - 1] when given).
inline void Split_Fixture_Load(const std::vector<double>& xy, double size,
                               const std::vector<double>& sizes = {}) {
    const int n = static_cast<int>(xy.size() / 2);
    Looping_Clear(Looping);
    Looping_Resize_V2(Looping, n);
    Looping.V2.nXYZ = Looping.V2.kXYZ = n;
    for (int k = 1; k <= n; ++k) {
        Looping.V2.XY(2 * k - 1) = xy[2 * k - 2];
        Looping.V2.XY(2 * k) = xy[2 * k - 1];
        Looping.V2.Size(k) = sizes.empty() ? size : sizes[k - 1];
        Looping.V2.Type(k) = 1;
    }
    Looping_Resize_L2(Looping.L2, n);
    Looping.L2.kList = Looping.L2.nList = n;
    for (int k = 1; k <= n; ++k) Looping.L2.Node(k) = k;
    Loop_Vertex_Angles(1, n);
    Loop_Cross_Sum(1, n);
    Node_Range_Bounds(1, n);
    Looping.L2.Type = 0;
    for (int k = 1; k <= n; ++k)
        if (Looping_Reflex_Angle(Looping.L2.Area(k))) Looping.L2.Type = 1;
}

// Releases the mesher records and restores graded sizes after each test.
struct Split_Fixture_Reset {
    ~Split_Fixture_Reset() {
        Looping_Clear(Looping);
        Density.Graded = 1;
    }
};

// The 2:1 rectangle [0, 2] x [0, 1] with nodes 0.5 apart (12 nodes; (1, 0) is position 3 and (1, 1)
// position 9).
inline std::vector<double> Split_Fixture_Rectangle() {
    return Split_Fixture_Polygon({0, 0, 2, 0, 2, 1, 0, 1}, 0.5);
}

// The L of [0, 2] x [0, 1] and [0, 1] x [0, 2] with nodes 0.5 apart (16 nodes; the reflex corner
// (1, 1) is position 9, (1, 0) position 3).
inline std::vector<double> Split_Fixture_L_Shape() {
    return Split_Fixture_Polygon({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2}, 0.5);
}
