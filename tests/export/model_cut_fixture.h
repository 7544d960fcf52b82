// A small post view for the cut-away tests: one post-processing window with the identity view, one
// step of one stage, and helpers that fill the hidden-line model, the section records, the iso records
// and the stage's model entries.
#pragma once

#include "../post_view_fixture.h"

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace cut_test {

constexpr int WINDOW = post_view::WINDOW;

inline void Reset_All() {
    HDN_Clear(HDN);
    post_view::Reset_Post_Records();
}

// One post window with the identity view (view coordinates = model coordinates), one step of stage 1,
// the cut-away view on with the plane z = 0.5 keeping the side above it.
inline void Set_Up_View() {
    Reset_All();
    post_view::Set_Up_Post_Window(); // the section faces the viewer (looking down -z)
    PST.Cut.Plane[2] = 1.0;
    PST.Cut.Plane[6] = 0.5;
    Pixel_Size = 1.0;
}

// The view looks along z: the section faces the viewer when -N . (0, 0, 1) >= tolerance.
inline void Set_Section_Facing_Away() { CUT.Normal[2] = 1.0; }

inline int Add_Vertex(double x, double y, double z) {
    HDN_V3& v = HDN.V3;
    const int i = v.nXYZ + 1;
    Array_Resize_R8(v.XYZ, 3 * i);
    Array_Resize_I1(v.Vertex_Flag, i);
    v.XYZ(3 * i - 2) = x;
    v.XYZ(3 * i - 1) = y;
    v.XYZ(3 * i) = z;
    v.nXYZ = v.kXYZ = i;
    return i;
}

inline void Add_Edge(int a, int b) {
    HDN_E2& e = HDN.E2;
    const int i = e.nEdge + 1;
    Array_Resize_I4(e.Edge, 2 * i);
    e.Edge_RGB.Resize(3 * i);
    Array_Resize_I1(e.Edge_Flag, i);
    e.Edge(2 * i - 1) = a;
    e.Edge(2 * i) = b;
    e.nEdge = e.kEdge = i;
}

inline void Add_Face(int a, int b, int c) {
    HDN_T3& t = HDN.T3;
    const int i = t.nFace + 1;
    Array_Resize_I4(t.Face, 3 * i);
    Array_Resize_R8(t.Face_Range, 5 * i);
    Array_Resize_I1(t.Face_Flag, i);
    t.Face(3 * i - 2) = a;
    t.Face(3 * i - 1) = b;
    t.Face(3 * i) = c;
    t.nFace = t.kFace = i;
}

// The unit cube [0, 1]^3 offset by (x0, 0, 0): 8 vertices, 12 edges, 12 outward triangles.
inline void Add_Cube(double x0 = 0) {
    const int base = HDN.V3.nXYZ;
    for (int k = 0; k < 8; ++k) Add_Vertex(x0 + (k & 1), (k >> 1) & 1, (k >> 2) & 1);
    auto v = [&](int k) { return base + k + 1; };
    const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                              {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) Add_Edge(v(e[0]), v(e[1]));
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces) Add_Face(v(f[0]), v(f[1]), v(f[2]));
}

inline const double* Vertex(int i) { return HDN.V3.XYZ.At(3 * i - 2); }

// Live items.
inline int Live_Vertices() {
    int n = 0;
    for (int i = 1; i <= HDN.V3.nXYZ; ++i) n += HDN.V3.Vertex_Flag(i) >= 0;
    return n;
}
inline int Live_Edges() {
    int n = 0;
    for (int i = 1; i <= HDN.E2.nEdge; ++i) n += HDN.E2.Edge_Flag(i) >= 0;
    return n;
}
inline int Live_Faces() {
    int n = 0;
    for (int i = 1; i <= HDN.T3.nFace; ++i) n += HDN.T3.Face_Flag(i) >= 0;
    return n;
}

// Checks of the model after a cut at z = 0.5: live edges and faces name live vertices on the kept
// side; faces have an area above min_area; every vertex the cut added (numbers above first_new - 1)
// is used by a live face or edge.
inline void Expect_Clean_Cut(int first_new = 1, double min_area = 1e-9) {
    std::set<int> used;
    for (int e = 1; e <= HDN.E2.nEdge; ++e) {
        if (HDN.E2.Edge_Flag(e) < 0) continue;
        for (int j = 0; j < 2; ++j) {
            const int v = HDN.E2.Edge(2 * e - 1 + j);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, HDN.V3.nXYZ);
            EXPECT_GE(HDN.V3.Vertex_Flag(v), 0) << "edge " << e;
            EXPECT_GE(Vertex(v)[2], 0.5 - 1e-12);
            used.insert(v);
        }
    }
    for (int f = 1; f <= HDN.T3.nFace; ++f) {
        if (HDN.T3.Face_Flag(f) < 0) continue;
        int c[3];
        for (int j = 0; j < 3; ++j) {
            c[j] = HDN.T3.Face(3 * f - 2 + j);
            ASSERT_GE(c[j], 1);
            ASSERT_LE(c[j], HDN.V3.nXYZ);
            EXPECT_GE(HDN.V3.Vertex_Flag(c[j]), 0) << "face " << f;
            EXPECT_GE(Vertex(c[j])[2], 0.5 - 1e-12);
            used.insert(c[j]);
        }
        const double *a = Vertex(c[0]), *b = Vertex(c[1]), *d = Vertex(c[2]);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        EXPECT_GT(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), min_area) << "face " << f;
    }
    for (int i = first_new; i <= HDN.V3.nXYZ; ++i) {
        if (HDN.V3.Vertex_Flag(i) >= 0) {
            EXPECT_TRUE(used.count(i)) << "stray vertex " << i;
        }
    }
}

// A section record: vertices (model coordinates), faces (corners, active, facing), lines (ends, mark);
// the section count is the vertex count.
struct Section_Shape {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<int, 5>> faces; // a, b, c, active value, facing flag
    std::vector<std::array<int, 3>> lines; // a, b, mark
};

inline void Fill_Section(CUT_Section& s, const Section_Shape& shape) {
    const int nv = static_cast<int>(shape.vertices.size());
    s.V3.kXYZ = nv;
    CUT_Grow_Section_V3(s.V3, nv);
    s.IP.kIP = nv;
    CUT_Grow_Section_IP(s, nv);
    for (int i = 1; i <= nv; ++i) {
        for (int j = 0; j < 3; ++j) s.V3.XYZ(3 * i - 2 + j) = shape.vertices[i - 1][j];
        s.V3.Type(i) = 1;
        s.V3.Show(i) = 1;
    }
    s.V3.nXYZ = s.IP.nIP = nv;
    const int nf = static_cast<int>(shape.faces.size());
    s.T3.kFace = nf;
    CUT_Grow_Section_T3(s.T3, nf);
    for (int f = 1; f <= nf; ++f) {
        for (int j = 0; j < 3; ++j) s.T3.Node(3 * f - 2 + j) = shape.faces[f - 1][j];
        s.T3.Type(f) = shape.faces[f - 1][3];
        s.T3.Show(f) = static_cast<std::int8_t>(shape.faces[f - 1][4]);
    }
    s.T3.nFace = nf;
    const int ne = static_cast<int>(shape.lines.size());
    s.E2.kEdge = ne;
    CUT_Grow_Section_E2(s.E2, ne);
    for (int e = 1; e <= ne; ++e) {
        s.E2.Edge(2 * e - 1) = shape.lines[e - 1][0];
        s.E2.Edge(2 * e) = shape.lines[e - 1][1];
        s.E2.Type(e) = shape.lines[e - 1][2];
    }
    s.E2.nEdge = ne;
}

// The square section of the unit cube at z = 0.5 (offset by x0): 4 vertices, 2 facing faces, its 4
// sides as drawn lines.
inline Section_Shape Cube_Section(double x0 = 0) {
    Section_Shape s;
    s.vertices = {{x0, 0, 0.5}, {x0 + 1, 0, 0.5}, {x0 + 1, 1, 0.5}, {x0, 1, 0.5}};
    s.faces = {{1, 2, 3, 1, 1}, {1, 3, 4, 1, 1}};
    s.lines = {{1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 1, 2}};
    return s;
}

// Adds a body of a kind (1 workpiece, 2 upper die, 3 lower die) with its section record, its (empty)
// iso record and a stage entry with the display word (low, high) and colour; returns the entry number.
inline int Add_Body(int kind, const Section_Shape& section, std::int16_t low, std::int16_t high,
                    std::array<std::uint8_t, 3> colour = {0, 0, 0}) {
    Model_Array* bodies[] = {nullptr, &PST.WPCS, &PST.UDIE, &PST.LDIE};
    std::int32_t* counts[] = {nullptr, &PST.nWPCS, &PST.nUDIE, &PST.nLDIE};
    CUT_Section_Array* sections[] = {nullptr, &CUT.WPCS, &CUT.UDIE, &CUT.LDIE};
    ISO_Record_Array* isos[] = {nullptr, &ISO.WPCS, &ISO.UDIE, &ISO.LDIE};
    const int index = *counts[kind] + 1;
    Model_Array_Resize(*bodies[kind], *counts[kind], index);
    if (kind == 1) {
        CUT_Resize_Array1(*sections[kind], index);
        ISO_Resize_Workpiece(*isos[kind], index);
    } else if (kind == 2) {
        CUT_Resize_Array2(*sections[kind], index);
        ISO_Resize_Upper_Die(*isos[kind], index);
    } else {
        CUT_Resize_Array3(*sections[kind], index);
        ISO_Resize_Lower_Die(*isos[kind], index);
    }
    Fill_Section((*sections[kind])(index), section);

    PST_Stage& stage = PST.PROC(1);
    const int k = stage.nMODL + 1;
    PST_Resize_Model_List(stage.Models, k);
    PST_Stage_Model& entry = stage.Models(k);
    entry.Kind = kind == 1 ? 30 : (kind == 2 ? 34 : 38);
    entry.Index = index;
    entry.Display_Word = Model_Word(low, high);
    for (int j = 0; j < 3; ++j) entry.Color[j] = colour[j];
    stage.nMODL = k;
    return k;
}

// How often each HDN edge (as a vertex pair without direction) occurs among the live edges.
inline int Max_Edge_Multiplicity(int first_edge) {
    std::vector<std::pair<int, int>> seen;
    int worst = 0;
    for (int e = first_edge; e <= HDN.E2.nEdge; ++e) {
        if (HDN.E2.Edge_Flag(e) < 0) continue;
        int a = HDN.E2.Edge(2 * e - 1), b = HDN.E2.Edge(2 * e);
        if (a > b) std::swap(a, b);
        seen.emplace_back(a, b);
    }
    for (const auto& p : seen) {
        int n = 0;
        for (const auto& q : seen) n += p == q;
        worst = std::max(worst, n);
    }
    return worst;
}

} // namespace cut_test
