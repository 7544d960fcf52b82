// Small bodies for the hidden-line model tests, built list by list: vertices, triangles and
// quadrilaterals with their normals, activity and facing flags, edges with their faces, types and
// facing flags; and one window of a given kind with the identity view.
#pragma once

#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace hdn_test {

constexpr int WINDOW = 1;

struct Face_Spec {
    std::vector<int> Corners;   // 3 or 4 vertex numbers
    std::array<double, 3> Norm; // unit normal
    int Type = 1;               // > 0 active
    int Show = 1;               // 1 faces the viewer
};

struct Edge_Spec {
    int A, B;
    int Face_A = 0, Face_B = 0;
    int Type = 2;
    int Show = 1;
};

// A body from its lists; faces with 4 corners go to Q4, the others to T3. Colour (10, 20, 30).
inline Model Make_Body(const std::vector<std::array<double, 3>>& vertices,
                       const std::vector<Face_Spec>& faces, const std::vector<Edge_Spec>& edges) {
    Model m;
    m.V3.nXYZ = static_cast<int>(vertices.size());
    Array_Alloc_R8(m.V3.XYZ, 3 * m.V3.nXYZ);
    for (int i = 0; i < m.V3.nXYZ; ++i)
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * i + 1 + k) = vertices[static_cast<std::size_t>(i)][k];
    auto fill = [](auto& group, const std::vector<const Face_Spec*>& list) {
        constexpr int c = std::remove_reference_t<decltype(group)>::CORNERS;
        const int n = static_cast<int>(list.size());
        group.nFace = n;
        if (n == 0) return;
        Array_Alloc_I4(group.Face, c * n);
        Array_Alloc_R8(group.Norm, 3 * n);
        Array_Alloc_I4(group.Type, n);
        Array_Alloc_I1(group.Show, n);
        for (int f = 1; f <= n; ++f) {
            const Face_Spec& s = *list[static_cast<std::size_t>(f - 1)];
            for (int k = 0; k < c; ++k)
                group.Face(c * (f - 1) + 1 + k) = s.Corners[static_cast<std::size_t>(k)];
            for (int k = 0; k < 3; ++k) group.Norm(3 * f - 2 + k) = s.Norm[static_cast<std::size_t>(k)];
            group.Type(f) = s.Type;
            group.Show(f) = static_cast<std::int8_t>(s.Show);
        }
    };
    std::vector<const Face_Spec*> tris, quads;
    for (const Face_Spec& f : faces) (f.Corners.size() == 4 ? quads : tris).push_back(&f);
    fill(m.T3, tris);
    fill(m.Q4, quads);
    const int ne = static_cast<int>(edges.size());
    m.E2.nEdge = ne;
    if (ne > 0) {
        Array_Alloc_I4(m.E2.Edge, 2 * ne);
        Array_Alloc_I4(m.E2.Face, 2 * ne);
        Array_Alloc_I4(m.E2.Type, ne);
        Array_Alloc_I1(m.E2.Show, ne);
        for (int i = 1; i <= ne; ++i) {
            const Edge_Spec& e = edges[static_cast<std::size_t>(i - 1)];
            m.E2.Edge(2 * i - 1) = e.A;
            m.E2.Edge(2 * i) = e.B;
            m.E2.Face(2 * i - 1) = e.Face_A;
            m.E2.Face(2 * i) = e.Face_B;
            m.E2.Type(i) = e.Type;
            m.E2.Show(i) = static_cast<std::int8_t>(e.Show);
        }
    }
    m.Color[0] = 10, m.Color[1] = 20, m.Color[2] = 30;
    return m;
}

// The unit tetrahedron at the origin as a window draws it, with its faces and edges shown, each face
// knowing its edges as the readers give them (the facing flags reach the edges through them).
inline Model Shown_Tetrahedron() {
    Model m = Make_Body({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                        {{{1, 3, 2}, {0, 0, -1}},
                         {{1, 2, 4}, {0, -1, 0}},
                         {{2, 3, 4}, {0.57735, 0.57735, 0.57735}},
                         {{3, 1, 4}, {-1, 0, 0}}},
                        {{1, 2, 1, 2}, {2, 3, 1, 3}, {3, 1, 1, 4}, {1, 4, 2, 4}, {2, 4, 2, 3}, {3, 4, 3, 4}});
    m.Display_Word = Model_Word(2, 1);
    const int face_edges[12] = {3, 2, 1, 1, 5, 4, 2, 6, 5, 3, 4, 6};
    Array_Alloc_I4(m.T3.Edge, 12);
    for (int k = 0; k < 12; ++k) m.T3.Edge(k + 1) = face_edges[k];
    return m;
}

// Window WINDOW of `kind` with the identity view.
inline Window_View& Set_Up_Window(std::int32_t kind) {
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& view = MDI.MDI_Table(WINDOW);
    view.Kind = kind;
    for (int i = 0; i < 16; ++i) view.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    return view;
}

// The pairs of vertex numbers of HDN's edges, and the triples of its faces, in order.
inline std::vector<std::array<int, 2>> Edges_Of_HDN() {
    std::vector<std::array<int, 2>> out;
    for (int i = 1; i <= HDN.E2.nEdge; ++i) out.push_back({HDN.E2.Edge(2 * i - 1), HDN.E2.Edge(2 * i)});
    return out;
}
inline std::vector<std::array<int, 3>> Faces_Of_HDN() {
    std::vector<std::array<int, 3>> out;
    for (int i = 1; i <= HDN.T3.nFace; ++i)
        out.push_back({HDN.T3.Face(3 * i - 2), HDN.T3.Face(3 * i - 1), HDN.T3.Face(3 * i)});
    return out;
}

} // namespace hdn_test
