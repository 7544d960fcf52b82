// Bodies built in code for the drawing-base tests (a unit cube of triangles, a latitude-longitude
// sphere of triangles at the poles and quadrilaterals between them), views with a chosen direction
// towards the viewer, and the reset of every module record the scene code reads.
#pragma once

#include "base/matrix_transform.h"
#include "mesh/model_record.h"
#include "model/dxf/dxf_module.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace fixtures {

using Point = std::array<double, 3>;

// A body from its points and faces (3 or 4 corners each, 1-based vertex numbers); every face is turned
// to point away from the origin, gets its unit normal and its edges (one per vertex pair, type 1).
inline Model Body(const std::vector<Point>& points, std::vector<std::vector<int>> faces) {
    Model m;
    const int nv = static_cast<int>(points.size());
    Model_Resize_V3(m, nv);
    m.V3.nXYZ = nv;
    for (int v = 1; v <= nv; ++v) {
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * v - 2 + k) = points[v - 1][k];
        m.V3.Type(v) = 1;
    }
    std::vector<std::vector<int>> tri, quad;
    std::vector<Point> tri_n, quad_n;
    for (auto& f : faces) {
        const Point& a = points[f[0] - 1];
        const Point& b = points[f[1] - 1];
        const Point& c = points[f[2] - 1];
        Point u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        Point n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        Point centroid{0, 0, 0};
        for (int p : f)
            for (int k = 0; k < 3; ++k) centroid[k] += points[p - 1][k] / static_cast<double>(f.size());
        if (n[0] * centroid[0] + n[1] * centroid[1] + n[2] * centroid[2] < 0) {
            std::reverse(f.begin(), f.end());
            for (double& x : n) x = -x;
        }
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& x : n) x /= len;
        (f.size() == 3 ? tri : quad).push_back(f);
        (f.size() == 3 ? tri_n : quad_n).push_back(n);
    }
    std::map<std::pair<int, int>, int> edges;
    auto edge = [&](int a, int b) {
        auto key = std::minmax(a, b);
        auto it = edges.find(key);
        if (it != edges.end()) return it->second;
        const int e = static_cast<int>(edges.size()) + 1;
        edges[key] = e;
        return e;
    };
    auto fill = [&](auto& g, const std::vector<std::vector<int>>& list, const std::vector<Point>& normals) {
        constexpr int C = std::decay_t<decltype(g)>::CORNERS;
        const int n = static_cast<int>(list.size());
        if (n == 0) return;
        if constexpr (C == 3)
            Model_Resize_T3(m, n);
        else
            Model_Resize_Q4(m, n);
        g.nFace = n;
        for (int i = 1; i <= n; ++i) {
            for (int k = 0; k < C; ++k) {
                g.Face(C * (i - 1) + 1 + k) = list[i - 1][k];
                g.Edge(C * (i - 1) + 1 + k) = edge(list[i - 1][k], list[i - 1][(k + 1) % C]);
            }
            for (int k = 0; k < 3; ++k) g.Norm(3 * i - 2 + k) = normals[i - 1][k];
            g.Type(i) = 1;
        }
    };
    fill(m.T3, tri, tri_n);
    fill(m.Q4, quad, quad_n);
    const int ne = static_cast<int>(edges.size());
    Model_Resize_E2(m, ne);
    m.E2.nEdge = ne;
    for (const auto& [key, e] : edges) {
        m.E2.Edge(2 * e - 1) = key.first;
        m.E2.Edge(2 * e) = key.second;
        m.E2.Type(e) = 1;
    }
    WSP_Range(m);
    m.Display_Word = Model_Word(1, -1);
    return m;
}

// The cube of the given side with its lowest corner at origin: vertex 1 + i + 2j + 4k at corner
// (i, j, k), each side split into two triangles. Faces are turned about the cube's own centre.
inline Model Cube(double side = 1.0, Point origin = {-0.5, -0.5, -0.5}) {
    std::vector<Point> p;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) p.push_back({i - 0.5, j - 0.5, k - 0.5});
    auto v = [](int i, int j, int k) { return 1 + i + 2 * j + 4 * k; };
    std::vector<std::vector<int>> f;
    for (int s = 0; s < 2; ++s) {
        f.push_back({v(s, 0, 0), v(s, 1, 0), v(s, 1, 1)}), f.push_back({v(s, 0, 0), v(s, 1, 1), v(s, 0, 1)});
        f.push_back({v(0, s, 0), v(1, s, 0), v(1, s, 1)}), f.push_back({v(0, s, 0), v(1, s, 1), v(0, s, 1)});
        f.push_back({v(0, 0, s), v(1, 0, s), v(1, 1, s)}), f.push_back({v(0, 0, s), v(1, 1, s), v(0, 1, s)});
    }
    Model m = Body(p, f);
    // Scale and move after the faces were turned about the centre.
    for (int i = 1; i <= m.V3.nXYZ; ++i)
        for (int k = 0; k < 3; ++k)
            m.V3.XYZ(3 * i - 2 + k) = (m.V3.XYZ(3 * i - 2 + k) + 0.5) * side + origin[k];
    WSP_Range(m);
    return m;
}

// The cube of Cube() whose twelve sides are outline edges (kind 2) and whose face diagonals are mesh
// edges (kind 1).
inline Model Outlined_Cube(double side = 1.0, Point origin = {-0.5, -0.5, -0.5}) {
    Model m = Cube(side, origin);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        const int a = m.E2.Edge(2 * e - 1) - 1, b = m.E2.Edge(2 * e) - 1;
        const int differ = __builtin_popcount(static_cast<unsigned>(a ^ b)); // corner bits i, j, k
        m.E2.Type(e) = differ == 1 ? 2 : 1;
    }
    return m;
}

// A unit sphere about the origin: poles on the z axis, `bands` latitude bands (even, so that the
// equator is a ring of vertices) of `sectors` faces; triangles at the poles, quadrilaterals between.
// With `split_even_bands` each quadrilateral of the even bands goes as two triangles instead.
inline Model Sphere(int bands = 8, int sectors = 12, bool split_even_bands = false) {
    const double pi = 3.141592653589793;
    std::vector<Point> p{{0, 0, 1}};
    for (int b = 1; b < bands; ++b) {
        const double phi = pi * b / bands;
        for (int s = 0; s < sectors; ++s) {
            const double t = 2 * pi * s / sectors;
            p.push_back({std::sin(phi) * std::cos(t), std::sin(phi) * std::sin(t), std::cos(phi)});
        }
    }
    p.push_back({0, 0, -1});
    const int south = static_cast<int>(p.size());
    auto ring = [&](int b, int s) { return 2 + (b - 1) * sectors + (s % sectors); };
    std::vector<std::vector<int>> f;
    for (int s = 0; s < sectors; ++s) {
        f.push_back({1, ring(1, s), ring(1, s + 1)});
        for (int b = 1; b + 1 < bands; ++b) {
            const int a = ring(b, s), c = ring(b + 1, s), d = ring(b + 1, s + 1), e = ring(b, s + 1);
            if (split_even_bands && b % 2 == 0) {
                f.push_back({a, c, d});
                f.push_back({a, d, e});
            } else {
                f.push_back({a, c, d, e});
            }
        }
        f.push_back({south, ring(bands - 1, s + 1), ring(bands - 1, s)});
    }
    return Body(p, f);
}

// A view matrix (by column, no translation) whose third column, the world direction towards the
// viewer, is the unit vector of `towards`.
inline std::array<double, 16> View_Towards(Point towards) {
    const double len = std::sqrt(towards[0] * towards[0] + towards[1] * towards[1] + towards[2] * towards[2]);
    Point e3{towards[0] / len, towards[1] / len, towards[2] / len};
    Point helper = std::abs(e3[2]) < 0.9 ? Point{0, 0, 1} : Point{1, 0, 0};
    Point e1{helper[1] * e3[2] - helper[2] * e3[1], helper[2] * e3[0] - helper[0] * e3[2],
             helper[0] * e3[1] - helper[1] * e3[0]};
    const double l1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
    for (double& x : e1) x /= l1;
    Point e2{e3[1] * e1[2] - e3[2] * e1[1], e3[2] * e1[0] - e3[0] * e1[2], e3[0] * e1[1] - e3[1] * e1[0]};
    std::array<double, 16> m{};
    for (int i = 0; i < 3; ++i) {
        m[i] = e1[i];
        m[4 + i] = e2[i];
        m[8 + i] = e3[i];
    }
    m[15] = 1.0;
    return m;
}

// Every record the scene code reads, empty; one document window record of the given kind.
inline void Reset_Modules() {
    MDI_Init(MDI);
    PRJ_Free_WPCS(PRJ.WPCS);
    PRJ_Free_UDIE(PRJ.UDIE);
    PRJ_Free_LDIE(PRJ.LDIE);
    PRJ_Free_SYMM(PRJ.SYMM);
    PRJ.Info.Type = 0;
    Model_Array_Free(WSP.Model, WSP.nModel);
    WSP.Info.Type = 0;
    PRE_Free_PROC(PRE.PROC);
    PRE_Free_Model1(PRE.WPCS);
    PRE_Free_Model2(PRE.UDIE);
    PRE_Free_Model3(PRE.LDIE);
    PRE_Free_SYMM(PRE.SYMM);
    PST_Reset(PST);
    PST.Cut_Word = 0;
    CUT_Reset(CUT);
    DXF_Free(DXF);
    // A pixel small beside every fixture's glyphs, so that spheres and cones, whose detail follows
    // their size on screen, are drawn whatever test ran before.
    Pixel_Size = 0.001;
}

inline Window_View& New_Window(std::int32_t kind, std::int32_t sub_kind = 0, std::int32_t index = 0) {
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    Window_View& w = MDI.MDI_Table(MDI.nMDI);
    w.Kind = kind;
    w.Sub_Kind = sub_kind;
    w.Index = index;
    return w;
}

} // namespace fixtures
