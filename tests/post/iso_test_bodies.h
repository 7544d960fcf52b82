// Bodies for the iso-line and iso-surface tests and benchmark: the surface of a unit cube as
// triangles or quadrilaterals, a block of hexahedra or of their tetrahedra, a nodal field, and the
// legend and shown variable the iso values come from.
#pragma once

#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "post/post_iso_surfaces.h"
#include "post/tet_cut_cases.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace iso_test {

// Edge numbers of a body's node pairs, counted in the order first met.
struct Edge_Numbers {
    std::map<std::pair<int, int>, int> Number;
    int Of(int a, int b) {
        const auto key = std::minmax(a, b);
        const auto it = Number.emplace(key, static_cast<int>(Number.size()) + 1).first;
        return it->second;
    }
};

inline void Set_Nodes(Model& m, const std::vector<double>& xyz) {
    const int n = static_cast<int>(xyz.size() / 3);
    m.V3.nXYZ = n;
    m.V3.XYZ.Alloc(3 * n);
    std::copy(xyz.begin(), xyz.end(), m.V3.XYZ.Data());
}

// Faces of `corners` corners (node numbers, corners per face), all in use, with their edge numbers.
inline void Set_Faces(Model& m, int corners, const std::vector<int>& faces, Edge_Numbers& edges) {
    Model_T3& t3 = m.T3;
    Model_Q4& q4 = m.Q4;
    const int n = static_cast<int>(faces.size()) / corners;
    Array_I4& face = corners == 3 ? t3.Face : q4.Face;
    Array_I4& edge = corners == 3 ? t3.Edge : q4.Edge;
    Array_I4& type = corners == 3 ? t3.Type : q4.Type;
    (corners == 3 ? t3.nFace : q4.nFace) = n;
    face.Alloc(corners * n);
    edge.Alloc(corners * n);
    type.Alloc(n);
    for (int f = 0; f < n; ++f) {
        type(f + 1) = 1;
        for (int k = 0; k < corners; ++k) {
            face(corners * f + k + 1) = faces[corners * f + k];
            edge(corners * f + k + 1) =
                edges.Of(faces[corners * f + k], faces[corners * f + (k + 1) % corners]);
        }
    }
    m.E2.nEdge = static_cast<int>(edges.Number.size());
}

// The surface of the unit cube [0, 1]^3, n divisions a side, as quadrilaterals or as triangles (each
// square split along one diagonal, alternating). Nodes are shared between the cube's faces. Returns
// the edge numbers the faces were given.
inline Edge_Numbers Cube_Surface(Model& m, int n, bool quads) {
    std::map<std::tuple<int, int, int>, int> ids;
    std::vector<double> xyz;
    auto node = [&](int i, int j, int k) {
        const auto it = ids.emplace(std::make_tuple(i, j, k), static_cast<int>(ids.size()) + 1);
        if (it.second) {
            xyz.push_back(double(i) / n), xyz.push_back(double(j) / n), xyz.push_back(double(k) / n);
        }
        return it.first->second;
    };
    std::vector<int> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side <= n; side += n) {
            for (int a = 0; a < n; ++a) {
                for (int b = 0; b < n; ++b) {
                    int c[4];
                    const int u[4][2] = {{a, b}, {a + 1, b}, {a + 1, b + 1}, {a, b + 1}};
                    for (int k = 0; k < 4; ++k) {
                        int p[3];
                        p[axis] = side, p[(axis + 1) % 3] = u[k][0], p[(axis + 2) % 3] = u[k][1];
                        c[k] = node(p[0], p[1], p[2]);
                    }
                    if (quads) {
                        faces.insert(faces.end(), {c[0], c[1], c[2], c[3]});
                    } else if ((a + b) % 2 == 0) {
                        faces.insert(faces.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
                    } else {
                        faces.insert(faces.end(), {c[0], c[1], c[3], c[1], c[2], c[3]});
                    }
                }
            }
        }
    }
    Set_Nodes(m, xyz);
    Edge_Numbers edges;
    Set_Faces(m, quads ? 4 : 3, faces, edges);
    return edges;
}

// A block of nx by ny by nz cubes of side h from the origin, as hexahedra (corners 1 to 4 on the
// lower face counter-clockwise from the lowest corner, k + 4 above k) or as the six tetrahedra of
// each (TET_CUT_HEXA_SPLIT).
inline void Block(Model& m, int nx, int ny, int nz, double h, bool tets) {
    std::vector<double> xyz;
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) xyz.insert(xyz.end(), {i * h, j * h, k * h});
    Set_Nodes(m, xyz);
    auto id = [&](int i, int j, int k) { return 1 + i + (nx + 1) * (j + (ny + 1) * k); };
    std::vector<int> hexa;
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                hexa.insert(hexa.end(), {id(i, j, k), id(i + 1, j, k), id(i + 1, j + 1, k), id(i, j + 1, k),
                                         id(i, j, k + 1), id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1),
                                         id(i, j + 1, k + 1)});
    const int nh = static_cast<int>(hexa.size() / 8);
    if (!tets) {
        m.H8.nPoly = nh;
        m.H8.Poly.Alloc(8 * nh);
        std::copy(hexa.begin(), hexa.end(), m.H8.Poly.Data());
    } else {
        m.T4.nPoly = 6 * nh;
        m.T4.Poly.Alloc(24 * nh);
        int p = 1;
        for (int e = 0; e < nh; ++e)
            for (const int* cell : TET_CUT_HEXA_SPLIT)
                for (int c = 0; c < 4; ++c) m.T4.Poly(p++) = hexa[8 * e + cell[c] - 1];
    }
    m.E2.nEdge = 3 * nx * ny * nz + nx * ny + ny * nz + nz * nx; // about the block's edges: a growth step
}

// f at every node: R1 holds one value per node, Value_Min and Value_Max their range.
inline void Field(Model& m, const std::function<double(const double*)>& f) {
    const int n = m.V3.nXYZ;
    m.R1.nVal = n;
    m.R1.Val1.Alloc(n);
    m.Value_Min = 1e300, m.Value_Max = -1e300;
    for (int i = 1; i <= n; ++i) {
        const double v = f(m.V3.XYZ.At(3 * i - 2));
        m.R1.Val1(i) = v;
        m.Value_Min = std::min(m.Value_Min, v), m.Value_Max = std::max(m.Value_Max, v);
    }
}

// The legend of the shown variable (code 40 in local range mode): map 1 from `first` to `last` with
// `bands` bands, so the iso values are first + i (last - first) / (bands + 1), i = 1 .. bands.
inline void Legend(double first, double last, int bands) {
    PST.Variable = Model_Word(40, 0);
    PST.Contour_Mode[40] = PST_CONTOUR_LOCAL;
    Color_Map_Current = 1;
    Color_Map_Record& map = Color_Map[1];
    map.nStop = 2;
    map.Stop[1] = first;
    map.Stop[2] = last;
    map.nBand = static_cast<std::uint8_t>(bands);
}

} // namespace iso_test
