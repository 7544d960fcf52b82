// A closed unit cube made of both face kinds, for the transform tests: the four sides are
// quadrilaterals, top and bottom two triangles each, every face wound outward with its unit normal
// stored, the twelve edges numbered so that edge slot k of a face joins its corners k and k + 1. It
// also carries a profile list (five points with a third value and four integers each), the two
// reference points and the frame. Helpers measure what a transform must keep.
#pragma once

#include "mesh/model_record.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace mixed_cube {

using P3 = std::array<double, 3>;

inline int Find_Or_Add_Edge(Model& m, std::vector<std::pair<int, int>>& edges, int a, int b) {
    for (std::size_t e = 0; e < edges.size(); ++e)
        if ((edges[e].first == a && edges[e].second == b) || (edges[e].first == b && edges[e].second == a))
            return static_cast<int>(e) + 1;
    edges.emplace_back(std::min(a, b), std::max(a, b));
    (void)m;
    return static_cast<int>(edges.size());
}

// The cube [o, o + 1]^3.
inline Model Cube(P3 o = {0, 0, 0}) {
    Model m;
    const P3 corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    Model_Resize_V3(m, 8);
    m.V3.nXYZ = 8;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 3; ++j) m.V3.XYZ(3 * i + 1 + j) = corners[i][j] + o[j];
        m.V3.Type(i + 1) = 1;
    }
    const int tris[4][3] = {{1, 4, 3}, {1, 3, 2}, {5, 6, 7}, {5, 7, 8}};
    const P3 tri_normals[4] = {{0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}};
    const int quads[4][4] = {{1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
    const P3 quad_normals[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    std::vector<std::pair<int, int>> edges;
    Model_Resize_T3(m, 4);
    m.T3.nFace = 4;
    for (int f = 0; f < 4; ++f) {
        for (int k = 0; k < 3; ++k) {
            m.T3.Face(3 * f + 1 + k) = tris[f][k];
            m.T3.Norm(3 * f + 1 + k) = tri_normals[f][k];
            m.T3.Edge(3 * f + 1 + k) = Find_Or_Add_Edge(m, edges, tris[f][k], tris[f][(k + 1) % 3]);
        }
        m.T3.Type(f + 1) = 1;
    }
    Model_Resize_Q4(m, 4);
    m.Q4.nFace = 4;
    for (int f = 0; f < 4; ++f) {
        for (int k = 0; k < 4; ++k) {
            m.Q4.Face(4 * f + 1 + k) = quads[f][k];
            m.Q4.Edge(4 * f + 1 + k) = Find_Or_Add_Edge(m, edges, quads[f][k], quads[f][(k + 1) % 4]);
        }
        for (int k = 0; k < 3; ++k) m.Q4.Norm(3 * f + 1 + k) = quad_normals[f][k];
        m.Q4.Type(f + 1) = 1;
    }
    Model_Resize_E2(m, static_cast<int>(edges.size()));
    m.E2.nEdge = static_cast<int>(edges.size());
    for (std::size_t e = 0; e < edges.size(); ++e) {
        m.E2.Edge(2 * e + 1) = edges[e].first;
        m.E2.Edge(2 * e + 2) = edges[e].second;
        m.E2.Type(e + 1) = 1;
    }
    Model_Resize_Line(m, 5);
    m.Line.nLine = 5;
    for (int i = 0; i < 5; ++i) {
        m.Line.Line_Val(3 * i + 1) = 0.1 * (i + 1) + o[0];
        m.Line.Line_Val(3 * i + 2) = 0.2 * (i + 1) + o[1];
        m.Line.Line_Val(3 * i + 3) = 7.0 + i; // a corner radius, never moved
        for (int k = 0; k < 4; ++k) m.Line.Line_Idx(4 * i + 1 + k) = 10 * (i + 1) + k;
    }
    const P3 p1 = {0.5, 0.5, 0}, p2 = {0.5, 0.5, 1}, lo = {0.25, 0.5, 0.75};
    for (int j = 0; j < 3; ++j) {
        m.Ref_P1[j] = p1[j] + o[j];
        m.Ref_P2[j] = p2[j] + o[j];
        m.Local_O[j] = lo[j] + o[j];
    }
    m.Local_U[0] = 1;
    m.Local_V[1] = 1;
    WSP_Range(m);
    return m;
}

inline P3 Vertex(const Model& m, int i) {
    return {m.V3.XYZ(3 * i - 2), m.V3.XYZ(3 * i - 1), m.V3.XYZ(3 * i)};
}

inline P3 Sub(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline P3 Cross(const P3& a, const P3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Signed enclosed volume over the triangles and the quadrilaterals (each split along 1-3).
inline double Volume(const Model& m) {
    auto tet = [&](int a, int b, int c) {
        return Dot(Vertex(m, a), Cross(Vertex(m, b), Vertex(m, c))) / 6.0;
    };
    double v = 0;
    for (int f = 0; f < m.T3.nFace; ++f)
        v += tet(m.T3.Face(3 * f + 1), m.T3.Face(3 * f + 2), m.T3.Face(3 * f + 3));
    for (int f = 0; f < m.Q4.nFace; ++f) {
        const int* q = m.Q4.Face.At(4 * f + 1);
        v += tet(q[0], q[1], q[2]) + tet(q[0], q[2], q[3]);
    }
    return v;
}

// Faces whose stored normal is not the unit normal of their corners in stored order (the outward
// one for a cube wound outward).
inline int Faces_Off_Their_Normal(const Model& m) {
    auto off = [](const P3& g, const P3& n) {
        const double len = std::sqrt(Dot(g, g));
        for (int j = 0; j < 3; ++j)
            if (std::abs(g[j] / len - n[j]) > 1e-9) return true;
        return false;
    };
    int count = 0;
    for (int f = 0; f < m.T3.nFace; ++f) {
        const int* t = m.T3.Face.At(3 * f + 1);
        const P3 g = Cross(Sub(Vertex(m, t[1]), Vertex(m, t[0])), Sub(Vertex(m, t[2]), Vertex(m, t[0])));
        count += off(g, {m.T3.Norm(3 * f + 1), m.T3.Norm(3 * f + 2), m.T3.Norm(3 * f + 3)});
    }
    for (int f = 0; f < m.Q4.nFace; ++f) {
        const int* q = m.Q4.Face.At(4 * f + 1);
        const P3 g = Cross(Sub(Vertex(m, q[2]), Vertex(m, q[0])), Sub(Vertex(m, q[3]), Vertex(m, q[1])));
        count += off(g, {m.Q4.Norm(3 * f + 1), m.Q4.Norm(3 * f + 2), m.Q4.Norm(3 * f + 3)});
    }
    return count;
}

// Face edge slots that do not join corners k and k + 1 of their face.
inline int Stale_Edge_Slots(const Model& m) {
    auto joins = [&](int e, int a, int b) {
        const std::set<int> ends = {m.E2.Edge(2 * e - 1), m.E2.Edge(2 * e)};
        return ends == std::set<int>{a, b};
    };
    int stale = 0;
    for (int f = 0; f < m.T3.nFace; ++f)
        for (int k = 0; k < 3; ++k)
            stale += !joins(m.T3.Edge(3 * f + 1 + k), m.T3.Face(3 * f + 1 + k),
                            m.T3.Face(3 * f + 1 + (k + 1) % 3));
    for (int f = 0; f < m.Q4.nFace; ++f)
        for (int k = 0; k < 4; ++k)
            stale += !joins(m.Q4.Edge(4 * f + 1 + k), m.Q4.Face(4 * f + 1 + k),
                            m.Q4.Face(4 * f + 1 + (k + 1) % 4));
    return stale;
}

} // namespace mixed_cube
