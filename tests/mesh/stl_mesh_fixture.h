// Test support: small STL models with their topology built the way the import builds it (one edge
// per vertex pair, at most two triangles kept per edge, larger number first), and a checker of the
// ring invariants.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "mesh/stl_record.h"
#include "mesh/stl_simplify.h"

namespace stl_fixture {

using Stl_Point = std::array<float, 3>;
using Tri = std::array<int, 3>;

inline int T3_Face(const STL_Model& m, int t, int j) { return m.T3.Face(3 * (t - 1) + j); }
inline int T3_Edge(const STL_Model& m, int t, int j) { return m.T3.Edge(3 * (t - 1) + j); }
inline int E2_End(const STL_Model& m, int e, int i) { return m.E2.Edge(2 * (e - 1) + i); }
inline int E2_Side(const STL_Model& m, int e, int i) { return m.E2.Face(2 * (e - 1) + i); }

// The edge joining vertices a and b, 0 when there is none.
inline int Find_Edge(const STL_Model& m, int a, int b) {
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        int p = E2_End(m, e, 1), q = E2_End(m, e, 2);
        if ((p == a && q == b) || (p == b && q == a)) return e;
    }
    return 0;
}

// Vertices numbered from 1 in the order given; triangles likewise. V3.Edge of a vertex is the first
// edge made at it, V3.Face the first triangle; lengths and normals are computed. tags (one per
// triangle side, optional) separate edges: sides joining the same two vertices become one edge only
// when their tags agree, as where a builder keeps two sheets meeting along one line apart.
inline STL_Model Make_Model(const std::vector<Stl_Point>& points, const std::vector<Tri>& tris,
                            const std::vector<Tri>& tags = {}) {
    STL_Model m;
    const int nv = static_cast<int>(points.size()), nt = static_cast<int>(tris.size());
    m.V3.nXYZ = nv;
    STL_Resize_V3(m.V3, nv);
    for (int v = 1; v <= nv; ++v) {
        for (int i = 0; i < 3; ++i) m.V3.XYZ(3 * v - 2 + i) = points[v - 1][i];
    }
    std::map<std::tuple<int, int, int>, int> ids;
    std::vector<std::pair<int, int>> ends;
    std::vector<std::vector<int>> faces;
    m.T3.nFace = nt;
    STL_Resize_T3(m.T3, nt);
    for (int t = 1; t <= nt; ++t) {
        for (int j = 0; j < 3; ++j) {
            int a = tris[t - 1][j], b = tris[t - 1][(j + 1) % 3];
            auto key = std::make_tuple(std::min(a, b), std::max(a, b), tags.empty() ? 0 : tags[t - 1][j]);
            auto [it, fresh] = ids.emplace(key, static_cast<int>(ends.size()) + 1);
            if (fresh) {
                ends.emplace_back(a, b);
                faces.emplace_back();
            }
            faces[it->second - 1].push_back(t);
            m.T3.Face(3 * t - 2 + j) = a;
            m.T3.Edge(3 * t - 2 + j) = it->second;
            if (m.V3.Edge(a) == 0) m.V3.Edge(a) = it->second;
            if (m.V3.Face(a) == 0) m.V3.Face(a) = t;
        }
    }
    const int ne = static_cast<int>(ends.size());
    m.E2.nEdge = ne;
    STL_Resize_E2(m.E2, ne);
    for (int e = 1; e <= ne; ++e) {
        m.E2.Edge(2 * e - 1) = ends[e - 1].first;
        m.E2.Edge(2 * e) = ends[e - 1].second;
        const std::vector<int>& f = faces[e - 1];
        int a = f.size() > 0 ? f[0] : 0, b = f.size() > 1 ? f[1] : 0;
        m.E2.Face(2 * e - 1) = std::max(a, b);
        m.E2.Face(2 * e) = std::min(a, b);
    }
    STL_Edge_Lengths(1, ne, m);
    STL_Face_Normals(1, nt, m);
    return m;
}

// A vertex c at (0, 0, 1) over a regular n-gon in z = 0 and a second apex d at (0, 0, -1): a closed
// bipyramid. Vertices: 1 = c, 2 .. n + 1 the polygon counter-clockwise, n + 2 = d. Triangles 1 .. n
// are the upper ones (c, p(i), p(i + 1)), n + 1 .. 2n the lower ones.
inline STL_Model Bipyramid(int n) {
    std::vector<Stl_Point> pts{{0.0f, 0.0f, 1.0f}};
    for (int i = 0; i < n; ++i) {
        double a = 2.0 * 3.141592653589793 * i / n;
        pts.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f});
    }
    pts.push_back({0.0f, 0.0f, -1.0f});
    std::vector<Tri> tris;
    for (int i = 0; i < n; ++i) tris.push_back({1, 2 + i, 2 + (i + 1) % n});
    for (int i = 0; i < n; ++i) tris.push_back({n + 2, 2 + (i + 1) % n, 2 + i});
    return Make_Model(pts, tris);
}

// Checks what every ring built from consistent topology holds: each entry's spoke joins c and its
// node, its triangle runs c, Node(k), Node(k + 1) in its own order, its link joins the two nodes,
// and Type, Leng and Norm are those of the spoke and the triangle.
inline void Expect_Ring_Invariants(const STL_Model& m, int c, const STL_Ring& ring) {
    const int n = ring.nList;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        const int node = ring.Node(k), spoke = ring.Edge(k);
        EXPECT_EQ(std::minmax(E2_End(m, spoke, 1), E2_End(m, spoke, 2)), std::minmax(c, node));
        EXPECT_EQ(ring.Type(k), m.E2.Type(spoke));
        EXPECT_EQ(ring.Leng(k), m.E2.Leng(spoke));
        EXPECT_EQ(ring.Aux1(k), 0.0f);
        const int t = ring.Face(k);
        if (ring.Open != 0 && k == n) {
            EXPECT_EQ(t, 0);
            EXPECT_EQ(ring.Link(k), 0);
            continue;
        }
        const int next = ring.Node(k % n + 1);
        int q = 0;
        for (int j = 1; j <= 3; ++j) {
            if (T3_Face(m, t, j) == c) q = j;
        }
        ASSERT_NE(q, 0);
        EXPECT_EQ(T3_Face(m, t, q % 3 + 1), node);
        EXPECT_EQ(T3_Face(m, t, (q + 1) % 3 + 1), next);
        const int link = ring.Link(k);
        EXPECT_EQ(std::minmax(E2_End(m, link, 1), E2_End(m, link, 2)), std::minmax(node, next));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(ring.Norm(3 * (k - 1) + i), m.T3.Norm(3 * (t - 1) + i));
    }
}

} // namespace stl_fixture
