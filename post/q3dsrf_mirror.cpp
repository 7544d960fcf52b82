#include "post/q3dsrf_mirror.h"

#include "base/matrix_transform.h"
#include "base/plane.h"
#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {

// The mirror plane as the passes carry it: a point as the row (x, y, z, 1) and the normal as the
// direction (nx, ny, nz, 0), so that the copy rotation moves the point and only turns the normal.
struct Mirror_Plane_Row {
    double Point[4] = {0, 0, 0, 1};
    double Normal[4] = {0, 0, 0, 0};
};

// The plane of the first copy: the first node and the first triangle's normal of symmetry surface 1
// (with Flip, or with one surface) or 2.
Mirror_Plane_Row Mirror_First_Plane() {
    Mirror_Plane_Row row;
    const int s = (PST.Mirror.Flip != 0 || PST.nSYMM < 2) ? 1 : 2;
    if (s > PST.SYMM.Count()) return row;
    const Model& surface = PST.SYMM(s);
    if (surface.V3.nXYZ >= 1 && surface.V3.XYZ.Count() >= 3) std::copy_n(surface.V3.XYZ.Data(), 3, row.Point);
    if (surface.T3.nFace >= 1 && surface.T3.Norm.Count() >= 3)
        std::copy_n(surface.T3.Norm.Data(), 3, row.Normal);
    return row;
}

// The rotation from one copy's plane to the next: the copy angle (negated with Flip) about the axis
// PST.Mirror.P.
void Mirror_Copy_Rotation(double* R) {
    const double angle = PST.Mirror.Flip != 0 ? -PST.Mirror.Angl : PST.Mirror.Angl;
    Mat_Rotation(2, PST.Mirror.P, PST.Mirror.P + 3, angle, R);
}

void Mirror_Turn(Mirror_Plane_Row& row, const double* R) {
    Mat_Mul(row.Point, R, row.Point, 1, 4, 4);
    Mat_Mul(row.Normal, R, row.Normal, 1, 4, 4);
}

// The reflection matrix of the current plane.
void Mirror_Reflection(const Mirror_Plane_Row& row, double* M) {
    Plane plane;
    Plane_Set(row.Normal, row.Point, plane);
    Mat_Reflection(plane.Normal, plane.Offset, M);
}

inline void Mirror_Point(const double* M, const double* p, double* q) {
    const double x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j) q[j] = x * M[4 * j] + y * M[4 * j + 1] + z * M[4 * j + 2] + M[4 * j + 3];
}

inline void Mirror_Direction(const double* M, const double* p, double* q) {
    const double x = p[0], y = p[1], z = p[2];
    for (int j = 0; j < 3; ++j) q[j] = x * M[4 * j] + y * M[4 * j + 1] + z * M[4 * j + 2];
}

// The copies of a body kind shown: the high half of its word, at least 1.
std::int32_t Mirror_Copies(std::int32_t word) { return std::max<std::int32_t>(1, Model_Word_High(word)); }

// The count of a group as read: its kept count when the keep pass set one within the count, else the
// count itself. So a second pass over the same body rewrites the same copies.
std::int32_t Mirror_As_Read(std::int32_t n, std::int32_t kept) { return kept > 0 && kept <= n ? kept : n; }

// A list holds at least n elements: grown (contents kept) when it holds fewer.
template <class T> T* Mirror_Room(Typed_Array<T>& list, std::int64_t n) {
    if (list.Count() < n) list.Resize(static_cast<int>(n));
    return list.Data();
}

// Offset of a stored item number in a copy; 0 ("none") stays 0.
inline std::int32_t Mirror_Shift(std::int32_t item, std::int32_t by) { return item == 0 ? 0 : item + by; }

// The counts of a body as read, and the copies that fit in 32-bit counts.
struct Mirror_Counts {
    std::int32_t nXYZ, nEdge, nTri, nQuad, nTet, nHex, nVal;
};

Mirror_Counts Mirror_Counts_Of(const Model& m) {
    return {Mirror_As_Read(m.V3.nXYZ, m.V3.kXYZ),   Mirror_As_Read(m.E2.nEdge, m.E2.kEdge),
            Mirror_As_Read(m.T3.nFace, m.T3.kFace), Mirror_As_Read(m.Q4.nFace, m.Q4.kFace),
            Mirror_As_Read(m.T4.nPoly, m.T4.kPoly), Mirror_As_Read(m.H8.nPoly, m.H8.kPoly),
            Mirror_As_Read(m.R1.nVal, m.R1.kVal)};
}

bool Mirror_Fits(const Mirror_Counts& c, std::int32_t k) {
    using I8 = std::int64_t;
    const I8 largest = std::max({I8{3} * c.nXYZ, I8{2} * c.nEdge, I8{3} * c.nTri, I8{4} * c.nQuad,
                                 I8{4} * c.nTet, I8{8} * c.nHex, I8{3} * c.nVal});
    return largest * k <= std::numeric_limits<int>::max();
}

// Corner order of a cell's copy, from the source's corners: a tetrahedron (c, b, a, d), a hexahedron
// with its top and bottom faces exchanged; both turn the cell inside out as the reflection requires.
constexpr int MIRROR_T4_ORDER[4] = {2, 1, 0, 3};
constexpr int MIRROR_H8_ORDER[8] = {4, 5, 6, 7, 0, 1, 2, 3};

// Copy s0 + 1 of the n cells of a group from copy s0 (counted from 0), nodes shifted by nv.
template <int C>
void Mirror_Copy_Cells(Model_Cell_Group<C>& group, std::int32_t n, const int (&order)[C], std::int64_t K,
                       std::int64_t s0, std::int32_t nv) {
    if (n <= 0) return;
    std::int32_t* poly = Mirror_Room(group.Poly, C * K * n);
    std::int8_t* item = Mirror_Room(group.Item_Flag, K * n);
    for (std::int64_t j = 0; j < n; ++j) {
        const std::int64_t s = s0 * n + j, t = s + n;
        for (int q = 0; q < C; ++q) poly[C * t + q] = Mirror_Shift(poly[C * s + order[q]], nv);
        item[t] = item[s];
    }
}

// Copies l = 1 .. k - 1 of the body's nodes, edges, faces and cells (step A of the pass).
void Mirror_Copy_Mesh(Model& m, const Mirror_Counts& c, std::int32_t k, const double* R) {
    Mirror_Plane_Row row = Mirror_First_Plane();
    const std::int64_t K = k;
    const std::int32_t nv = c.nXYZ, ne = c.nEdge, nt = c.nTri, nq = c.nQuad;
    // Edges and node references name triangles when the body has them, else quadrilaterals.
    const std::int32_t nf = nt > 0 ? nt : nq;
    double* xyz = Mirror_Room(m.V3.XYZ, 3 * K * nv);
    std::int32_t* v_edge = Mirror_Room(m.V3.Edge, K * nv);
    std::int32_t* v_face = Mirror_Room(m.V3.Face, K * nv);
    std::int32_t* v_type = Mirror_Room(m.V3.Type, K * nv);
    std::int8_t* v_item = Mirror_Room(m.V3.Item_Flag, K * nv);
    std::int8_t* v_show = Mirror_Room(m.V3.Show, K * nv);
    std::int32_t* e_edge = Mirror_Room(m.E2.Edge, 2 * K * ne);
    std::int32_t* e_face = Mirror_Room(m.E2.Face, 2 * K * ne);
    double* e_angl = Mirror_Room(m.E2.Angl, K * ne);
    std::int32_t* e_type = Mirror_Room(m.E2.Type, K * ne);
    std::int8_t* e_item = Mirror_Room(m.E2.Item_Flag, K * ne);
    std::int8_t* e_show = Mirror_Room(m.E2.Show, K * ne);

    for (std::int32_t l = 1; l < k; ++l) {
        double M[16];
        Mirror_Reflection(row, M);
        const std::int64_t s0 = static_cast<std::int64_t>(l - 1), t0 = l;
        for (std::int64_t j = 0; j < nv; ++j) {
            const std::int64_t s = s0 * nv + j, t = t0 * nv + j;
            Mirror_Point(M, xyz + 3 * s, xyz + 3 * t);
            v_edge[t] = Mirror_Shift(v_edge[s], ne);
            v_face[t] = Mirror_Shift(v_face[s], nf);
            v_type[t] = v_type[s];
            v_item[t] = v_item[s];
            v_show[t] = v_show[s];
        }
        for (std::int64_t j = 0; j < ne; ++j) {
            const std::int64_t s = s0 * ne + j, t = t0 * ne + j;
            e_edge[2 * t] = Mirror_Shift(e_edge[2 * s], nv);
            e_edge[2 * t + 1] = Mirror_Shift(e_edge[2 * s + 1], nv);
            e_face[2 * t] = Mirror_Shift(e_face[2 * s], nf);
            e_face[2 * t + 1] = Mirror_Shift(e_face[2 * s + 1], nf);
            e_angl[t] = e_angl[s];
            e_type[t] = e_type[s];
            e_item[t] = e_item[s];
            e_show[t] = e_show[s];
        }
        // Faces: the corner order reversed so the copy keeps facing outwards; edge slots follow.
        auto copy_faces = [&](auto& group, std::int32_t n) {
            constexpr int C = std::remove_reference_t<decltype(group)>::CORNERS;
            std::int32_t* face = Mirror_Room(group.Face, C * K * n);
            double* norm = Mirror_Room(group.Norm, 3 * K * n);
            std::int32_t* edge = Mirror_Room(group.Edge, C * K * n);
            std::int32_t* type = Mirror_Room(group.Type, K * n);
            std::int8_t* item = Mirror_Room(group.Item_Flag, K * n);
            std::int8_t* show = Mirror_Room(group.Show, K * n);
            for (std::int64_t j = 0; j < n; ++j) {
                const std::int64_t s = s0 * n + j, t = t0 * n + j;
                const std::int32_t* fs = face + C * s;
                std::int32_t* ft = face + C * t;
                const std::int32_t* es = edge + C * s;
                std::int32_t* et = edge + C * t;
                for (int q = 0; q < C; ++q) ft[q] = Mirror_Shift(fs[C - 1 - q], nv);
                if constexpr (C == 3) {
                    et[0] = Mirror_Shift(es[1], ne);
                    et[1] = Mirror_Shift(es[0], ne);
                    et[2] = Mirror_Shift(es[2], ne);
                } else {
                    et[0] = Mirror_Shift(es[2], ne);
                    et[1] = Mirror_Shift(es[1], ne);
                    et[2] = Mirror_Shift(es[0], ne);
                    et[3] = Mirror_Shift(es[3], ne);
                }
                Mirror_Direction(M, norm + 3 * s, norm + 3 * t);
                type[t] = type[s];
                item[t] = item[s];
                show[t] = show[s];
            }
        };
        if (nt > 0) copy_faces(m.T3, nt);
        if (nq > 0) copy_faces(m.Q4, nq);
        Mirror_Copy_Cells(m.T4, c.nTet, MIRROR_T4_ORDER, K, s0, nv);
        Mirror_Copy_Cells(m.H8, c.nHex, MIRROR_H8_ORDER, K, s0, nv);
        if (l < k - 1) Mirror_Turn(row, R);
    }
}

// Hides the faces of a group that lie on an inner mirror plane, in the copy and in its source (step B).
template <class Group>
void Mirror_Hide_Faces(Group& group, std::int32_t n, std::int32_t k, std::int32_t n_max, const double* R) {
    if (n <= 0) return;
    std::int32_t* type = group.Type.Data();
    const double* norm = group.Norm.Data();
    Mirror_Plane_Row row = Mirror_First_Plane();
    auto aligned = [&](std::int64_t face) {
        const double* v = norm + 3 * face;
        return v[0] * row.Normal[0] + v[1] * row.Normal[1] + v[2] * row.Normal[2] > 0.9;
    };
    for (std::int32_t l = 1; l < k; ++l) {
        for (std::int64_t j = 0; j < n; ++j) {
            const std::int64_t s = static_cast<std::int64_t>(l - 1) * n + j, t = s + n;
            if (std::abs(type[s]) >= 1000 && aligned(t)) {
                type[t] = -std::abs(type[t]);
                type[s] = -std::abs(type[s]);
            }
        }
        if (l < k - 1) Mirror_Turn(row, R);
    }
    // A full ring: the plane between the last copy and the body as read.
    if (k > 2 && k == n_max) {
        Mirror_Turn(row, R);
        for (std::int64_t j = 0; j < n; ++j) {
            const std::int64_t t = static_cast<std::int64_t>(k - 1) * n + j;
            if (std::abs(type[t]) >= 1000 && aligned(j)) type[j] = type[t] = -std::abs(type[t]);
        }
    }
}

// Edge states and in-use flags beside the hidden faces of a group (step D, items 1 to 3).
template <class Group> void Mirror_Edges_Of_Hidden(Model& m, Group& group) {
    constexpr int C = Group::CORNERS;
    const int faces =
        std::min({group.nFace, group.Type.Count(), group.Edge.Count() / C, group.Face.Count() / C});
    const int edges = std::min(m.E2.nEdge, m.E2.Type.Count());
    std::int32_t* state = m.E2.Type.Data();
    const std::int32_t* type = group.Type.Data();
    const std::int32_t* edge = group.Edge.Data();
    for (int from : {1, 2}) {
        for (int j = 0; j < faces; ++j) {
            if (type[j] > -1000) continue;
            for (int q = 0; q < C; ++q) {
                const std::int32_t e = edge[C * j + q];
                if (e >= 1 && e <= edges && state[e - 1] == from) state[e - 1] = from - 1;
            }
        }
    }
}

template <class Group> void Mirror_Nodes_Of_Hidden(Model& m, Group& group) {
    constexpr int C = Group::CORNERS;
    const int faces = std::min({group.nFace, group.Type.Count(), group.Face.Count() / C});
    const int nodes = std::min(m.V3.nXYZ, m.V3.Type.Count());
    std::int32_t* used = m.V3.Type.Data();
    const std::int32_t* type = group.Type.Data();
    const std::int32_t* face = group.Face.Data();
    for (int j = 0; j < faces; ++j) {
        if (type[j] > -1000) continue;
        for (int q = 0; q < C; ++q) {
            const std::int32_t v = face[C * j + q];
            if (v >= 1 && v <= nodes && used[v - 1] == 1) used[v - 1] = 0;
        }
    }
}

// The copies of one body array with its copy word.
void Mirror_Rotate_Pass(Model_Array& bodies, std::int32_t count, std::int32_t word) {
    if (PST.nSYMM < 1 || count < 1) return;
    double R[16];
    Mirror_Copy_Rotation(R);
    const std::int32_t k = Mirror_Copies(word);
    const int held = std::min(count, bodies.Count());
    for (int b = 1; b <= held; ++b) {
        Model& m = bodies(b);
        const Mirror_Counts c = Mirror_Counts_Of(m);
        if (k <= 1 || !Mirror_Fits(c, k)) continue;
        Mirror_Copy_Mesh(m, c, k, R);
        Mirror_Hide_Faces(m.T3, c.nTri, k, PST.Mirror.nMax, R);
        Mirror_Hide_Faces(m.Q4, c.nQuad, k, PST.Mirror.nMax, R);
        m.R1.nVal = c.nVal * k;
        if (m.R1.nVal > 0) Q3DSRF_Reserve_Values(m, c.nVal, k);
        m.V3.nXYZ = c.nXYZ * k;
        m.E2.nEdge = c.nEdge * k;
        m.T3.nFace = c.nTri * k;
        m.Q4.nFace = c.nQuad * k;
        m.T4.nPoly = c.nTet * k;
        m.H8.nPoly = c.nHex * k;
        Mirror_Edges_Of_Hidden(m, m.T3);
        Mirror_Edges_Of_Hidden(m, m.Q4);
        Mirror_Nodes_Of_Hidden(m, m.T3);
        Mirror_Nodes_Of_Hidden(m, m.Q4);
        // Nodes of the edges still drawn are in use.
        const int edges = std::min({m.E2.nEdge, m.E2.Type.Count(), m.E2.Edge.Count() / 2});
        const int nodes = std::min(m.V3.nXYZ, m.V3.Type.Count());
        for (int e = 1; e <= edges; ++e) {
            if (m.E2.Type(e) != 1) continue;
            for (int q = 0; q < 2; ++q) {
                const std::int32_t v = m.E2.Edge(2 * e - 1 + q);
                if (v >= 1 && v <= nodes && m.V3.Type(v) == 0) m.V3.Type(v) = 1;
            }
        }
    }
}

// Size measure and bounding box of the copies of one body array.
void Mirror_Boxes(Model_Array& bodies, std::int32_t count, std::int32_t word) {
    const std::int32_t k = Mirror_Copies(word);
    const int held = std::min(count, bodies.Count());
    for (int b = 1; b <= held; ++b) {
        if (k == 1) return;
        if (PST.nSYMM > 0) bodies(b).Volume *= k;
        PST_Mirror_Model(bodies(b).Range, k);
    }
}

// Node values of copies l = 1 .. c - 1 from copy l - 1 over n nodes: the scalar always, the three
// components of the vector list reflected (`reflect`) or copied (`vectors` without `reflect`).
void Mirror_Copy_Values(Model& m, std::int64_t n, std::int32_t c, bool vectors, bool reflect) {
    if (n <= 0 || c <= 1) return;
    if (!Q3DSRF_Reserve_Values(m, n, c)) return;
    double* value = m.R1.Val1.Data();
    double* vector = m.R1.Val2.Data();
    double R[16];
    Mirror_Copy_Rotation(R);
    Mirror_Plane_Row row = Mirror_First_Plane();
    for (std::int32_t l = 1; l < c; ++l) {
        double M[16];
        Mirror_Reflection(row, M);
        const std::int64_t s0 = static_cast<std::int64_t>(l - 1) * n, t0 = s0 + n;
        std::copy_n(value + s0, n, value + t0);
        if (reflect) {
            for (std::int64_t j = 0; j < n; ++j)
                Mirror_Direction(M, vector + 3 * (s0 + j), vector + 3 * (t0 + j));
        } else if (vectors) {
            std::copy_n(vector + 3 * s0, 3 * n, vector + 3 * t0);
        }
        if (l < c - 1) Mirror_Turn(row, R);
    }
}

bool Mirror_Vector_Code(int code) {
    static constexpr int codes[] = {12, 28, 29, 30, 48, 49, 50, 68, 69, 70, 94, 95, 106, 107, 109, 110, 111};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

int Mirror_Variable_Code() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

// The die passes: die temperatures only, each body over its own valued nodes.
void Mirror_Die_Values(Model_Array& bodies, std::int32_t count, std::int32_t word) {
    const int code = Mirror_Variable_Code();
    if (PST.nSYMM < 1 || count < 1 || (code != 81 && code != 82)) return;
    const std::int32_t c = Q3DSRF_Copy_Count(word);
    const int held = std::min(count, bodies.Count());
    for (int b = 1; b <= held; ++b) {
        Model& m = bodies(b);
        const std::int64_t n = m.R1.nVal;
        if (n <= 0) continue;
        if (n * c > std::numeric_limits<std::int32_t>::max() / 3) continue;
        Mirror_Copy_Values(m, n, c, true, true);
        m.R1.nVal = static_cast<std::int32_t>(n * c);
        m.R2.nVal = 0;
    }
}

} // namespace

void PST_Mirror_Model(double* box, std::int32_t k) {
    if (PST.nSYMM < 1 || k < 2) return;
    double R[16];
    Mirror_Copy_Rotation(R);
    Mirror_Plane_Row row = Mirror_First_Plane();
    double corner[8][3];
    for (int q = 0; q < 8; ++q) {
        corner[q][0] = box[(q & 1) ? 1 : 0];
        corner[q][1] = box[(q & 2) ? 3 : 2];
        corner[q][2] = box[(q & 4) ? 5 : 4];
    }
    for (std::int32_t i = 1; i < k; ++i) {
        double M[16];
        Mirror_Reflection(row, M);
        for (auto& p : corner) {
            Mirror_Point(M, p, p);
            for (int a = 0; a < 3; ++a) {
                box[2 * a] = std::min(box[2 * a], p[a]);
                box[2 * a + 1] = std::max(box[2 * a + 1], p[a]);
            }
        }
        if (i < k - 1) Mirror_Turn(row, R);
    }
}

void PST_Mirror_Bodies(std::int32_t mode, std::int32_t wpcs, std::int32_t dies) {
    if (Model_Word_Low(PST.Mirror.On) == 0) return;
    if (mode == 1) {
        PST_Mirror_Sector_Pass1();
        PST_Mirror_Sector_Pass2();
        PST_Mirror_Sector_Pass3();
        return;
    }
    if (mode != -1) return;
    if (wpcs == 1) Mirror_Boxes(PST.WPCS, PST.nWPCS, PST.Mirror.WPCS);
    if (dies == 1) {
        Mirror_Boxes(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE);
        Mirror_Boxes(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE);
    }
    if (wpcs == 1) Mirror_Rotate_Pass(PST.WPCS, PST.nWPCS, PST.Mirror.WPCS);
    if (dies == 1) {
        Mirror_Rotate_Pass(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE);
        Mirror_Rotate_Pass(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE);
    }
}

void PST_Mirror_Sector_Pass1() {
    if (PST.nSYMM < 1 || PST.nWPCS < 1 || PST.nWPCS > PST.WPCS.Count()) return;
    const int code = Mirror_Variable_Code();
    Model& last = PST.WPCS(PST.nWPCS);
    std::int64_t n = Q3DSRF_Node_Count(Q3DSRF_Reader());
    if (!Q3DSRF_Ring_On() && code == 5) n = last.R1.nVal;
    n = std::max<std::int64_t>(n, 0);
    const std::int32_t c = Q3DSRF_Copy_Count(PST.Mirror.WPCS);
    // A field the reader refused or found empty stays without values.
    if (last.R1.nVal <= 0 || n * c > std::numeric_limits<std::int32_t>::max() / 3) return;
    last.R1.nVal = static_cast<std::int32_t>(n * c);
    last.R2.nVal = 0;
    if (code == 93 || code == 10 || code == 11 || code == 81) return;
    const bool codes = code == 90 || code == 91 || code == 108;
    const bool reflect = !codes && Mirror_Vector_Code(code);
    for (int b = 1; b <= PST.nWPCS; ++b) {
        Model& m = PST.WPCS(b);
        // Only bodies that hold the values of the step's nodes take copies of them.
        if (m.R1.Val1.Count() < n) continue;
        Mirror_Copy_Values(m, n, c, codes || reflect, reflect);
    }
}

void PST_Mirror_Sector_Pass2() { Mirror_Die_Values(PST.UDIE, PST.nUDIE, PST.Mirror.UDIE); }

void PST_Mirror_Sector_Pass3() { Mirror_Die_Values(PST.LDIE, PST.nLDIE, PST.Mirror.LDIE); }
