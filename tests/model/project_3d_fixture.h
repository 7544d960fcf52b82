// A small 3-D project for the save tests: tree entries appended with their parents the way the tree
// builders append them, and tiny triangulated bodies with their edges, normals, box and volume.
#pragma once

#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/records/project_record.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace project_3d_fixture {

// Empties the item table and puts the root (kind 0) in entry 1; returns the root's ID (0).
inline std::int32_t Start_Tree() {
    PRJ_Free_Items(PRJ.Tree_Item);
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("Process"));
    return 0;
}

// Appends an entry under the entry whose ID is `parent`; returns the new entry's ID.
inline std::int32_t Add(std::int32_t parent, std::int32_t kind, std::int32_t ordinal) {
    return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), kind, ordinal, parent);
}

// A triangulated body from nodes and triangles (corners from 1): nodes and faces in use, unit
// normals, edges with the faces on either side, the box, and the given volume.
inline void Make_Mesh(Model& m, const std::vector<std::array<double, 3>>& nodes,
                      const std::vector<std::array<int, 3>>& tris, double volume) {
    Model_Reset(m);
    m.Kind = MODEL_KIND_SURFACE;
    m.Dim = 3;
    const int n = static_cast<int>(nodes.size());
    const int f = static_cast<int>(tris.size());
    Model_Resize_V3(m, n);
    m.V3.nXYZ = n;
    for (int i = 1; i <= n; ++i) {
        for (int c = 0; c < 3; ++c) m.V3.XYZ(3 * i - 2 + c) = nodes[i - 1][c];
        m.V3.Type(i) = 1;
    }
    std::map<std::pair<int, int>, int> edges;
    std::vector<std::array<int, 4>> edge_list; // a, b, face 1, face 2
    Model_Resize_T3(m, f);
    m.T3.nFace = f;
    for (int t = 1; t <= f; ++t) {
        const auto& tri = tris[t - 1];
        for (int c = 0; c < 3; ++c) m.T3.Face(3 * t - 2 + c) = tri[c];
        m.T3.Type(t) = 1;
        const auto& a = nodes[tri[0] - 1];
        const auto& b = nodes[tri[1] - 1];
        const auto& c3 = nodes[tri[2] - 1];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c3[0] - a[0], c3[1] - a[1], c3[2] - a[2]};
        double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        for (int c = 0; c < 3; ++c) m.T3.Norm(3 * t - 2 + c) = len > 0 ? w[c] / len : 0.0;
        for (int s = 0; s < 3; ++s) {
            int p = tri[s], q = tri[(s + 1) % 3];
            const auto key = std::make_pair(std::min(p, q), std::max(p, q));
            auto it = edges.find(key);
            int e;
            if (it == edges.end()) {
                edge_list.push_back({key.first, key.second, t, 0});
                e = static_cast<int>(edge_list.size());
                edges[key] = e;
            } else {
                e = it->second;
                edge_list[e - 1][3] = t;
            }
            m.T3.Edge(3 * t - 2 + s) = e;
        }
    }
    const int ne = static_cast<int>(edge_list.size());
    Model_Resize_E2(m, ne);
    m.E2.nEdge = ne;
    for (int e = 1; e <= ne; ++e) {
        m.E2.Edge(2 * e - 1) = edge_list[e - 1][0];
        m.E2.Edge(2 * e) = edge_list[e - 1][1];
        m.E2.Face(2 * e - 1) = edge_list[e - 1][2];
        m.E2.Face(2 * e) = edge_list[e - 1][3];
        m.E2.Type(e) = 1;
    }
    WSP_Range(m);
    m.Volume = volume;
}

// A closed tetrahedron surface with corner `o` and legs of length `a` along the axes, outward
// normals.
inline void Make_Tetra(Model& m, const std::array<double, 3>& o, double a, double volume) {
    Make_Mesh(m, {{o[0], o[1], o[2]}, {o[0] + a, o[1], o[2]}, {o[0], o[1] + a, o[2]}, {o[0], o[1], o[2] + a}},
              {{1, 3, 2}, {1, 2, 4}, {1, 4, 3}, {2, 3, 4}}, volume);
}

} // namespace project_3d_fixture
