// The view of the hidden-line benchmarks: two interpenetrating tori (a ring in the x, y plane and one
// in the x, z plane through its tube) of about n triangles in total, every mesh edge an edge of kind
// 1, shown in one project window in Shade + Mesh under an oblique view, with the facing flags of that
// view. Collecting it into HDN gives the faces and the mesh edges a DXF drawing of the window holds.
#pragma once

#include "export/hdn_collect.h"
#include "export/hdn_grid.h"
#include "export/hdn_model_collect.h"
#include "export/hdn_model_view.h"
#include "export/hdn_visible.h"
#include "mesh/hidden_line_records.h"
#include "mesh/model_record.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace hidden_line_tori {

constexpr int WINDOW = 1;
constexpr double PI = 3.14159265358979323846;

// A torus of nu x nv quadrilaterals split in two triangles each, major radius 1, minor 0.4, its
// points (x, y, z) taken through `place` (a rotation and shift).
template <class Place> Model Torus(int nu, int nv, Place place) {
    Model m;
    m.V3.nXYZ = m.V3.kXYZ = nu * nv;
    Array_Alloc_R8(m.V3.XYZ, 3 * m.V3.nXYZ);
    const auto id = [nu, nv](int i, int j) { return (i % nu) * nv + (j % nv) + 1; };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const double u = 2 * PI * i / nu, v = 2 * PI * j / nv;
            const double r = 1.0 + 0.4 * std::cos(v);
            double p[3] = {r * std::cos(u), r * std::sin(u), 0.4 * std::sin(v)};
            place(p);
            for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * id(i, j) - 2 + k) = p[k];
        }
    const int nf = 2 * nu * nv;
    m.T3.nFace = m.T3.kFace = nf;
    Array_Alloc_I4(m.T3.Face, 3 * nf);
    Array_Alloc_R8(m.T3.Norm, 3 * nf);
    Array_Alloc_I4(m.T3.Type, nf);
    Array_Alloc_I1(m.T3.Show, nf);
    std::map<std::pair<int, int>, int> edge_of;
    m.E2.nEdge = m.E2.kEdge = 3 * nu * nv;
    Array_Alloc_I4(m.E2.Edge, 2 * m.E2.nEdge);
    Array_Alloc_I4(m.E2.Face, 2 * m.E2.nEdge);
    Array_Alloc_I4(m.E2.Type, m.E2.nEdge);
    Array_Alloc_I1(m.E2.Show, m.E2.nEdge);
    int ne = 0, f = 0;
    const auto side = [&](int a, int b, int face) {
        const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
        auto [it, fresh] = edge_of.emplace(key, ne + 1);
        if (fresh) {
            ++ne;
            m.E2.Edge(2 * ne - 1) = key.first;
            m.E2.Edge(2 * ne) = key.second;
            m.E2.Face(2 * ne - 1) = face;
            m.E2.Type(ne) = 1;
        } else {
            m.E2.Face(2 * it->second) = face;
        }
    };
    const auto tri = [&](int a, int b, int c) {
        ++f;
        m.T3.Face(3 * f - 2) = a;
        m.T3.Face(3 * f - 1) = b;
        m.T3.Face(3 * f) = c;
        m.T3.Type(f) = 1;
        const double* pa = m.V3.XYZ.At(3 * a - 2);
        const double* pb = m.V3.XYZ.At(3 * b - 2);
        const double* pc = m.V3.XYZ.At(3 * c - 2);
        const double e1[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
        const double e2[3] = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
        double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                       e1[0] * e2[1] - e1[1] * e2[0]};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int k = 0; k < 3; ++k) m.T3.Norm(3 * f - 2 + k) = len > 0 ? n[k] / len : 0.0;
        side(a, b, f);
        side(b, c, f);
        side(c, a, f);
    };
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), d = id(i, j + 1);
            tri(a, b, c);
            tri(a, c, d);
        }
    m.Display_Word = 3; // Shade + Mesh
    m.Color[0] = 200, m.Color[1] = 40, m.Color[2] = 40;
    return m;
}

// The oblique view: turned 35 degrees about x, then 25 degrees about y (points as rows, stored by
// column), in window 1.
inline const double* Oblique_View() {
    MDI_Init(MDI);
    MDI.nMDI = 1;
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& view = MDI.MDI_Table(WINDOW);
    view.Kind = MDI_KIND_PROJECT;
    const double a = 35 * PI / 180, b = 25 * PI / 180;
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}};
    const double ry[3][3] = {{std::cos(b), 0, -std::sin(b)}, {0, 1, 0}, {std::sin(b), 0, std::cos(b)}};
    double* m = view.View_Matrix;
    for (int i = 0; i < 16; ++i) m[i] = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += rx[r][k] * ry[k][c];
            m[r + 4 * c] = s; // row r, column c
        }
    m[15] = 1.0;
    return m;
}

// Facing flags of the view: a face whose normal's view z exceeds the tolerance faces the viewer (1),
// the others 255 (-1 as a byte); an edge faces it when one of its faces does.
inline void Set_Facing(Model& m, const double* view) {
    for (int f = 1; f <= m.T3.nFace; ++f) {
        const double* n = m.T3.Norm.At(3 * f - 2);
        const double z = n[0] * view[2] + n[1] * view[6] + n[2] * view[10];
        m.T3.Show(f) = z > EPS_R8 ? 1 : -1;
    }
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        const int fa = m.E2.Face(2 * e - 1), fb = m.E2.Face(2 * e);
        const bool front = (fa > 0 && m.T3.Show(fa) == 1) || (fb > 0 && m.T3.Show(fb) == 1);
        m.E2.Show(e) = front ? 1 : -1;
    }
}

// The two tori of about n triangles in total, with the view's facing flags.
struct Scene {
    Model Ring_A, Ring_B;
    explicit Scene(int n) {
        const double* view = Oblique_View();
        const int nv = std::max(8, static_cast<int>(std::lround(std::sqrt(n / 8.0))));
        const int nu = std::max(8, static_cast<int>(std::lround(n / (4.0 * nv))));
        Ring_A = Torus(nu, nv, [](double*) {});
        Ring_B = Torus(nu, nv, [](double* p) {
            const double y = p[1];
            p[1] = -p[2];
            p[2] = y;
            p[0] += 1.0;
        });
        Set_Facing(Ring_A, view);
        Set_Facing(Ring_B, view);
    }
    int Triangles() const { return Ring_A.T3.nFace + Ring_B.T3.nFace; }
};

// What the DXF export does with a window showing the two in Shade + Mesh: the faces facing the
// viewer, every mesh edge and the nodes of each, then sort and range.
inline void Collect(const Scene& s) {
    HDN_Clear(HDN);
    for (const Model* m : {&s.Ring_A, &s.Ring_B}) {
        HDN_Add_Model_Faces(HDN, WINDOW, *m, m->Color, "CULL");
        HDN_Add_Model_Edges_Colored(HDN, WINDOW, *m, m->Color);
        HDN_Add_Model_Vertices(HDN, WINDOW, *m);
    }
    HDN_Model_Sort_and_Range();
}

} // namespace hidden_line_tori
