// Hand-built working boundaries for the remeshing tests: one closed loop through the given points in
// order, edge i from node i to node i + 1 (the last back to node 1), with lengths, normalised
// lengths (target size 1 unless given), unit normals and codes. Every node slot and edge slot is
// live; the capacities equal the counts.
#pragma once

#include <cmath>
#include <vector>

#include "mesh/curve_list.h"
#include "mesh/looping_records.h"

struct Wpcs_Point {
    double x, y;
    int type = 1;
};

inline void Load_Wpcs_Loop(const std::vector<Wpcs_Point>& points, double size = 1.0) {
    WPCS_Clear(WPCS);
    const int n = static_cast<int>(points.size());
    WPCS_Resize_V2(WPCS, n);
    WPCS_Resize_E2(WPCS.E2, n);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = n;
    WPCS.E2.nEdge = WPCS.E2.kEdge = n;
    for (int i = 1; i <= n; ++i) {
        const int prev = i == 1 ? n : i - 1;
        const int next = i == n ? 1 : i + 1;
        WPCS.V2.XY(2 * i - 1) = points[i - 1].x;
        WPCS.V2.XY(2 * i) = points[i - 1].y;
        WPCS.V2.Node(2 * i - 1) = prev;
        WPCS.V2.Node(2 * i) = next;
        WPCS.V2.Edge(2 * i - 1) = prev;
        WPCS.V2.Edge(2 * i) = i;
        WPCS.V2.Type(i) = points[i - 1].type;
        WPCS.V2.Size(i) = size;
        WPCS.E2.Edge(2 * i - 1) = i;
        WPCS.E2.Edge(2 * i) = next;
        WPCS.E2.Type(i) = 1;
        const double dx = points[next - 1].x - points[i - 1].x;
        const double dy = points[next - 1].y - points[i - 1].y;
        const double len = std::hypot(dx, dy);
        WPCS.E2.Leng(i) = len;
        WPCS.E2.Lext(i) = len / size;
        WPCS.E2.Norm(2 * i - 1) = len > 0 ? dy / len : 0.0;
        WPCS.E2.Norm(2 * i) = len > 0 ? -dx / len : 0.0;
    }
}

// Empties the working boundary and the curve list.
inline void Clear_Wpcs_And_Curves() {
    WPCS_Clear(WPCS);
    CL_Free(CL);
}
