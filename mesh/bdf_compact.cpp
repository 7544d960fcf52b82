#include "mesh/bdf_compact.h"

#include <algorithm>
#include <cstddef>

#include "base/triangle_measure.h"
#include "mesh/stl_compact.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

// Corner positions (1..4) of the four faces of a tetrahedron; each runs counter-clockwise seen from
// outside when the tetrahedron has positive volume.
constexpr int TETRA_FACE[4][3] = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {1, 3, 2}};

// Whether vertex a exists and is not deleted.
bool Live_Vertex(const BDF_V3_Group& v, std::int32_t a) { return a >= 1 && a <= v.nXYZ && v.Type(a) >= 0; }

// Keeps the vertices marked in first (non-zero) that are not deleted, in their order: first(v)
// becomes the new number of vertex v, kept vertices get V3.Type 0.
void Pack_Vertices(BDF_V3_Group& v, Array_I4& first) {
    int kept = 0;
    for (int i = 1; i <= v.nXYZ; ++i) {
        if (v.Type(i) < 0 || first(i) == 0) {
            first(i) = 0;
            continue;
        }
        first(i) = ++kept;
        v.Type(kept) = 0;
        for (int q = 0; q < 3; ++q) v.XYZ(3 * kept - 2 + q) = v.XYZ(3 * i - 2 + q);
    }
    v.nXYZ = kept;
}

// Boundary of the live tetrahedra: the faces that belong to one tetrahedron only, each in the outward
// order of its tetrahedron. T4.Face of each tetrahedron receives its four faces' numbers among the
// distinct faces, signed by orientation. The four faces of every tetrahedron are grouped in a work
// list; T3 is sized to the boundary faces alone, which in a solid mesh are a small part of them.
// first and second hold at least nXYZ and 4 nPoly entries.
void Tetra_Boundary(BDF_Record& r, Array_I4& first, Array_I4& second) {
    BDF_V3_Group& v = r.V3;
    BDF_T3_Group& t = r.T3;
    BDF_T4_Group& p = r.T4;
    for (int i = 1; i <= v.nXYZ; ++i) first(i) = 0;
    const bool flags = p.Item_Flag.Count() >= p.nPoly;
    int kept = 0;
    for (int j = 1; j <= p.nPoly; ++j) {
        if (p.Type(j) < 0) continue;
        const std::int32_t* node = p.Poly.At(4 * j - 3);
        // A tetrahedron on a missing or deleted vertex would leave a hole in its neighbours' boundary
        // anyway; it is dropped like a deleted one.
        if (!std::all_of(node, node + 4, [&](std::int32_t a) { return Live_Vertex(v, a); })) continue;
        ++kept;
        for (int q = 0; q < 4; ++q) {
            p.Poly(4 * kept - 3 + q) = p.Poly(4 * j - 3 + q);
            first(p.Poly(4 * kept - 3 + q)) = 1;
        }
        p.Type(kept) = 0;
        if (flags) p.Item_Flag(kept) = p.Item_Flag(j);
    }
    p.nPoly = kept;
    Pack_Vertices(v, first);
    for (int i = 1; i <= 4 * p.nPoly; ++i) p.Poly(i) = first(p.Poly(i));

    int groups = 0;
    {
        Array_I4 faces;
        faces.Resize(std::max(12 * p.nPoly, 1));
        for (int j = 1; j <= p.nPoly; ++j) {
            for (int f = 0; f < 4; ++f) {
                const int face = 4 * (j - 1) + f + 1;
                p.Face(face) = face;
                for (int q = 0; q < 3; ++q) faces(3 * face - 2 + q) = p.Poly(4 * j - 4 + TETRA_FACE[f][q]);
            }
        }
        groups = STL_Group_Triangles(faces.Data(), 4 * p.nPoly, first, second);
    }
    // second(g) becomes the boundary number of distinct face g (0 for an inner face), in group order.
    int faces_kept = 0;
    for (int g = 1; g <= groups; ++g) second(g) = second(g) == 1 ? ++faces_kept : 0;
    BDF_Resize_T3(t, faces_kept);

    for (int j = 1; j <= p.nPoly; ++j) {
        for (int f = 0; f < 4; ++f) {
            const int g = first(p.Face(4 * (j - 1) + f + 1));
            if (g == 0) Fatal_Stop("kT == 0");
            p.Face(4 * (j - 1) + f + 1) = g;
            const int k = second(std::abs(g));
            if (k == 0) continue;
            for (int q = 0; q < 3; ++q) t.Face(3 * k - 2 + q) = p.Poly(4 * j - 4 + TETRA_FACE[f][q]);
        }
    }
    for (int k = 1; k <= faces_kept; ++k) t.Type(k) = 1;
    t.nFace = faces_kept;
}

// The triangles marked 1, on packed vertices, each set of triangles on the same three vertices merged
// into one with the orientation of the last of them.
void Triangle_Surface(BDF_Record& r, Array_I4& first, Array_I4& second) {
    BDF_V3_Group& v = r.V3;
    BDF_T3_Group& t = r.T3;
    for (int i = 1; i <= v.nXYZ; ++i) first(i) = 0;
    int kept = 0;
    for (int j = 1; j <= t.nFace; ++j) {
        if (t.Type(j) != 1) continue;
        const std::int32_t* corner = t.Face.At(3 * j - 2);
        if (!std::all_of(corner, corner + 3, [&](std::int32_t a) { return Live_Vertex(v, a); })) continue;
        ++kept;
        for (int q = 0; q < 3; ++q) {
            t.Face(3 * kept - 2 + q) = t.Face(3 * j - 2 + q);
            first(t.Face(3 * kept - 2 + q)) = 1;
        }
    }
    t.nFace = kept;
    Pack_Vertices(v, first);
    for (int i = 1; i <= 3 * t.nFace; ++i) t.Face(i) = first(t.Face(i));
    t.nFace = STL_Merge_Repeated_Triangles(t.Face.Data(), t.nFace, first, second);
    for (int g = 1; g <= t.nFace; ++g) t.Type(g) = 1;
}

} // namespace

void BDF_Compact(BDF_Record& record) {
    BDF_V3_Group& v = record.V3;
    BDF_E2_Group& e = record.E2;
    BDF_T3_Group& t = record.T3;
    BDF_T4_Group& p = record.T4;
    Log_Write_Values("Model.V3.nXYZ -BDF_Compact", {double(v.nXYZ)});
    Log_Write_Values("Model.E2.nEdge-BDF_Compact", {double(e.nEdge)});
    Log_Write_Values("Model.T3.nFace-BDF_Compact", {double(t.nFace)});
    Log_Write_Values("Model.T4.nPoly-BDF_Compact", {double(p.nPoly)});
    record.nMulti = record.nNull = record.nOpen = 0;
    v.nXYZ = std::max(v.nXYZ, 0);
    t.nFace = std::max(t.nFace, 0);
    p.nPoly = std::max(p.nPoly, 0);
    const int bound = std::max(12 * p.nPoly, 3 * t.nFace); // for the edge log lines
    if (std::max(v.nXYZ, bound) == 0 || (t.nFace == 0 && p.nPoly == 0)) return;
    Fatal_Check(v.XYZ.Count() >= 3 * v.nXYZ && v.Type.Count() >= v.nXYZ,
                "BDF_Compact: vertex lists shorter than nXYZ");
    if (p.nPoly > 0) {
        Fatal_Check(p.Poly.Count() >= 4 * p.nPoly && p.Type.Count() >= p.nPoly,
                    "BDF_Compact: tetrahedron lists shorter than nPoly");
        if (p.Face.Count() < 4 * p.nPoly) BDF_Resize_T4(p, p.nPoly);
    } else {
        Fatal_Check(t.Face.Count() >= 3 * t.nFace && t.Type.Count() >= t.nFace,
                    "BDF_Compact: triangle lists shorter than nFace");
    }

    // Work lists: the vertices, the faces being grouped, and later the three edges of every kept
    // triangle.
    Array_I4 first, second;
    const int n = std::max(v.nXYZ, p.nPoly > 0 ? 4 * p.nPoly : 3 * t.nFace);
    first.Resize(n);
    second.Resize(n);
    if (p.nPoly > 0)
        Tetra_Boundary(record, first, second);
    else
        Triangle_Surface(record, first, second);
    if (first.Count() < 3 * t.nFace) {
        first.Resize(3 * t.nFace);
        second.Resize(3 * t.nFace);
    }

    if (t.Norm.Count() < 3 * t.nFace || t.Edge.Count() < 3 * t.nFace) BDF_Resize_T3(t, t.nFace);
    for (int j = 1; j <= t.nFace; ++j) {
        const std::int32_t* c = t.Face.At(3 * j - 2);
        Tri_Unit_Normal(v.XYZ.At(3 * c[0] - 2), v.XYZ.At(3 * c[1] - 2), v.XYZ.At(3 * c[2] - 2),
                        t.Norm.At(3 * j - 2));
        for (int q = 0; q < 3; ++q) v.Type(c[q]) = 1;
    }

    if (e.Edge.Count() < 6 * t.nFace || e.Face.Count() < 6 * t.nFace || e.Type.Count() < 3 * t.nFace)
        BDF_Resize_E2(e, 3 * t.nFace);
    STL_Surface_Lists lists{t.Face, t.Edge, t.nFace, e.Edge, e.Face, e.Type, e.nEdge, record.nMulti};
    STL_Build_Edges(
        lists, first, second,
        [bound](int count) {
            Log_Write_Values("Model.E2.nEdge, nEdge", {double(count), double(bound)});
        },
        false);

    Set_Progress(-999);
    Log_Write_Values("Model.V3.nXYZ -BDF_Compact", {double(v.nXYZ)});
    Log_Write_Values("Model.E2.nEdge-BDF_Compact", {double(e.nEdge)});
    Log_Write_Values("Model.T3.nFace-BDF_Compact", {double(t.nFace)});
    Log_Write_Values("Model.T4.nPoly-BDF_Compact", {double(p.nPoly)});
}
