// Solid bodies for the section-cut tests and benchmark: a block of hexahedra or of their tetrahedra
// (iso_test::Block) with its boundary faces as the result readers give them (quadrilaterals for a
// hexahedral body, triangles for a tetrahedral one, every node in use), a linear nodal field, and the
// post-processing state of one shown step with the body as workpiece 1, a post-processing window and
// the section display on.
#pragma once

#include "iso_test_bodies.h"
#include "model/module_init.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "post_one_stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace section_test {

// The faces of the cells that belong to one cell only, appended as Q4 (hexahedra) or T3 (tetrahedra)
// faces in use; every node in use (V3.Type 1).
inline void Boundary_Faces(Model& m) {
    const bool hexa = m.H8.nPoly > 0;
    const int corners = hexa ? 4 : 3;
    static const int HEXA_FACES[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                         {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
    static const int TET_FACES[4][3] = {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {3, 1, 4}};
    std::map<std::array<int, 4>, std::pair<int, std::array<int, 4>>> seen;
    const int cells = hexa ? m.H8.nPoly : m.T4.nPoly;
    for (int c = 0; c < cells; ++c) {
        const int* poly = hexa ? m.H8.Poly.At(8 * c + 1) : m.T4.Poly.At(4 * c + 1);
        const int nf = hexa ? 6 : 4;
        for (int f = 0; f < nf; ++f) {
            std::array<int, 4> face{0, 0, 0, 0};
            for (int k = 0; k < corners; ++k) face[k] = poly[(hexa ? HEXA_FACES[f][k] : TET_FACES[f][k]) - 1];
            std::array<int, 4> key = face; // a triangle's fourth corner 0
            std::sort(key.begin(), key.end());
            auto it = seen.find(key);
            if (it == seen.end())
                seen.emplace(key, std::make_pair(1, face));
            else
                ++it->second.first;
        }
    }
    std::vector<int> faces;
    for (const auto& [key, entry] : seen)
        if (entry.first == 1) faces.insert(faces.end(), entry.second.begin(), entry.second.begin() + corners);
    iso_test::Edge_Numbers edges;
    iso_test::Set_Faces(m, corners, faces, edges);
    m.V3.Type.Alloc(m.V3.nXYZ);
    for (int i = 1; i <= m.V3.nXYZ; ++i) m.V3.Type(i) = 1;
}

// nx x ny x nz cubes of side h, as hexahedra or tetrahedra, with their boundary faces.
inline void Solid_Block(Model& m, int nx, int ny, int nz, double h, bool tets) {
    iso_test::Block(m, nx, ny, nz, h, tets);
    Boundary_Faces(m);
}

// The linear field f(x) = 1 + 2x - 3y + 0.5z.
inline double Linear_Field(const double* x) { return 1.0 + 2.0 * x[0] - 3.0 * x[1] + 0.5 * x[2]; }

// Clears the post-processing and cutting-plane modules and the window table.
inline void Clear_State() {
    Init_Module_PST(0);
    PST.Cut = PST_Cut_Settings{};
    PST.Cut_Word = 0;
    PST.Cut_Slider_Code = 0;
    PST.Pick = PST_Pick_Group{};
    CUT_Reset(CUT);
    MDI.MDI_Table.Free();
    MDI.nMDI = 0;
}

// One shown step of stage 1 whose workpiece 1 is `body` (moved in), one post-processing window, the
// section display on and the plane n . x + d = 0 (n normalised here); field code 40 shown.
inline void Shown_Step(Model&& body, const double n[3], double d) {
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.WPCS(1) = std::move(body);
    PST.nWPCS = 1;
    Post_Test_One_Stage_Step();
    MDI.nMDI = 1;
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
    PST.Cut_Word = 1;
    PST.Variable = Model_Word(40, 0);
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k) {
        PST.Cut.Plane[k] = n[k] / len;
        // The point of the plane nearest the origin.
        PST.Cut.Plane[4 + k] = -d / len * n[k] / len;
    }
    PST.Cut.Plane[3] = d / len;
}

} // namespace section_test
