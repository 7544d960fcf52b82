#include "mesh/tetra_topology.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/row_sort.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Local corners of each face, local edges of each face, local ends of each edge (all from 1).
constexpr int FACE_CORNER[4][3] = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {1, 3, 2}};
constexpr int FACE_EDGE[4][3] = {{1, 5, 4}, {2, 6, 5}, {3, 4, 6}, {3, 2, 1}};
constexpr int EDGE_END[6][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};

constexpr int EDGE_MANY_FACES = 9001;

// True when the ascending order of the three corners is a rotation of their given order: the
// largest stands two places after the smallest, both taken at their first position. Three equal
// corners count as the largest one place after the smallest.
bool Ascending_Is_Rotation(const int* v) {
    int is = 0, il = 0;
    for (int i = 1; i < 3; ++i) {
        if (v[i] < v[is]) is = i;
        if (v[i] > v[il]) il = i;
    }
    if (v[is] == v[il]) il = (is + 1) % 3;
    return il == (is + 2) % 3;
}

bool Tetra_Topology_Live(const Topology_T4_Group& t4, int t) { return t4.Type(t) >= 0; }

int Tetra_Topology_Corner(const Topology_T4_Group& t4, int t, int local) {
    return t4.Poly(4 * (t - 1) + local);
}

// Checks what the build indexes by before anything is changed.
bool Input_Usable(const Topology_Record& record) {
    const int nXYZ = record.V3.nXYZ, nPoly = record.T4.nPoly;
    if (nXYZ < 0 || nPoly < 0 || nPoly > INT_MAX / 6) return false;
    const Topology_T4_Group& t4 = record.T4;
    if (t4.Poly.Count() < 4LL * nPoly || t4.Type.Count() < nPoly) return false;
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(t4, t)) continue;
        for (int i = 1; i <= 4; ++i) {
            const int v = Tetra_Topology_Corner(t4, t, i);
            if (v < 1 || v > nXYZ) {
                Log_Write_Values("Topology_T4, T4.Poly out of range", {double(t), double(v)});
                return false;
            }
        }
    }
    return true;
}

} // namespace

void Topology_T4(Topology_Record& record, int& status) {
    status = 0;
    Topology_V3_Group& V3 = record.V3;
    Topology_E2_Group& E2 = record.E2;
    Topology_T3_Group& T3 = record.T3;
    Topology_T4_Group& T4 = record.T4;

    Log_Write_Values("Topology_T4, Model.V3.nXYZ ", {double(V3.nXYZ)});
    Log_Write_Values("Topology_T4, Model.T4.nPoly", {double(T4.nPoly)});
    if (!Input_Usable(record)) return;

    const int nPoly = T4.nPoly;
    E2.nEdge = 6 * nPoly;
    T3.nFace = 4 * nPoly;
    Topology_Resize(record);
    // Tags and group marks of the sorts; released when the build ends, however it ends.
    Array_I4 W1, W2;
    const int nWork = std::max({V3.nXYZ, E2.nEdge, T3.nFace, nPoly, 1});
    Array_Alloc_I4(W1, nWork);
    Array_Alloc_I4(W2, nWork);

    // Faces: four provisional faces per live cell, corners stored ascending, W1 = +c when the
    // ascending row keeps the face's turn, -c when it reverses it.
    int nFace = 0;
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int k = 1; k <= 4; ++k) T4.Face(4 * (t - 1) + k) = nFace + k;
        for (int k = 0; k < 4; ++k) {
            const int c = ++nFace;
            int v[3];
            for (int i = 0; i < 3; ++i) v[i] = Tetra_Topology_Corner(T4, t, FACE_CORNER[k][i]);
            int s[3] = {v[0], v[1], v[2]};
            std::sort(s, s + 3);
            for (int i = 0; i < 3; ++i) T3.Face(3 * (c - 1) + 1 + i) = s[i];
            W1(c) = Ascending_Is_Rotation(v) ? c : -c;
            W2(c) = 0;
            T3.Type(c) = 0;
        }
    }
    T3.nFace = nFace;
    int nSingle = 0;
    if (nFace > 0) {
        Sort_Rows_I4(W1.Data(), W2.Data(), T3.Face.Data(), nFace, 3);
        Group_Equal_Rows_I4(W1.Data(), W2.Data(), T3.Face.Data(), T3.nFace, nSingle, 3);
    }
    for (int g = 1; g <= T3.nFace; ++g) T3.Type(g) = W2(g);

    // Every cell's faces get their distinct numbers; a face takes the corner order of the cell that
    // sees it positively, a boundary face that of its only cell.
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int k = 0; k < 4; ++k) {
            int& entry = T4.Face(4 * (t - 1) + 1 + k);
            const int u = W1(entry);
            if (u == 0) Fatal_Stop("kT == 0");
            const int f = std::abs(u);
            if (u > 0 || T3.Type(f) == 1) {
                for (int i = 0; i < 3; ++i)
                    T3.Face(3 * (f - 1) + 1 + i) = Tetra_Topology_Corner(T4, t, FACE_CORNER[k][i]);
                entry = f;
            } else {
                entry = u;
            }
        }
    }

    // Edges: six provisional edges per live cell, ends ascending, then merged the same way.
    int nEdge = 0;
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int j = 0; j < 6; ++j) {
            const int e = ++nEdge;
            T4.Edge(6 * (t - 1) + 1 + j) = e;
            const int a = Tetra_Topology_Corner(T4, t, EDGE_END[j][0]),
                      b = Tetra_Topology_Corner(T4, t, EDGE_END[j][1]);
            E2.Edge(2 * e - 1) = std::min(a, b);
            E2.Edge(2 * e) = std::max(a, b);
            E2.Type(e) = 0;
        }
    }
    for (int i = 1; i <= nEdge; ++i) {
        W1(i) = i;
        W2(i) = 0;
    }
    E2.nEdge = nEdge;
    if (nEdge > 0) {
        Sort_Rows_I4(W1.Data(), W2.Data(), E2.Edge.Data(), nEdge, 2);
        Group_Equal_Rows_I4(W1.Data(), W2.Data(), E2.Edge.Data(), E2.nEdge, nSingle, 2);
    }
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int j = 1; j <= 6; ++j) {
            int& entry = T4.Edge(6 * (t - 1) + j);
            entry = std::abs(W1(entry));
        }
    }
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int k = 0; k < 4; ++k) {
            const int f = T4.Face(4 * (t - 1) + 1 + k);
            if (f <= 0) continue;
            for (int i = 0; i < 3; ++i) T3.Edge(3 * (f - 1) + 1 + i) = T4.Edge(6 * (t - 1) + FACE_EDGE[k][i]);
        }
    }

    // Boundary flags of edges and vertices.
    for (int e = 1; e <= E2.nEdge; ++e) E2.Type(e) = std::min(E2.Type(e), 0);
    for (int f = 1; f <= T3.nFace; ++f) {
        if (T3.Type(f) != 1) continue;
        for (int i = 1; i <= 3; ++i) E2.Type(T3.Edge(3 * (f - 1) + i)) = 1;
    }
    for (int v = 1; v <= V3.nXYZ; ++v) V3.Type(v) = std::min(V3.Type(v), 0);
    for (int e = 1; e <= E2.nEdge; ++e) {
        if (E2.Type(e) != 1) continue;
        V3.Type(E2.Edge(2 * e - 1)) = 1;
        V3.Type(E2.Edge(2 * e)) = 1;
    }

    // Vertex to edge and face maps: the highest boundary item wins, else the highest item.
    for (int pass = 0; pass < 2; ++pass) {
        for (int e = 1; e <= E2.nEdge; ++e) {
            if (pass == 0 ? E2.Type(e) < 0 : E2.Type(e) != 1) continue;
            V3.Edge(E2.Edge(2 * e - 1)) = e;
            V3.Edge(E2.Edge(2 * e)) = e;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 1; f <= T3.nFace; ++f) {
            if (pass == 0 ? T3.Type(f) < 0 : T3.Type(f) != 1) continue;
            for (int i = 1; i <= 3; ++i) V3.Face(T3.Face(3 * (f - 1) + i)) = f;
        }
    }

    // Boundary faces beside each edge.
    std::fill(E2.Face.begin(), E2.Face.end(), 0);
    for (int f = 1; f <= T3.nFace; ++f) {
        if (T3.Type(f) != 1) continue;
        for (int i = 1; i <= 3; ++i) {
            const int e = T3.Edge(3 * (f - 1) + i);
            if (E2.Face(2 * e - 1) == 0) {
                E2.Face(2 * e - 1) = f;
            } else if (E2.Face(2 * e) == 0) {
                E2.Face(2 * e) = f;
            } else {
                E2.Type(e) = EDGE_MANY_FACES;
                Log_Write_Values("T3.Edge -> E2.Face", {double(e), double(EDGE_MANY_FACES)});
            }
        }
    }

    // Cells at each vertex and edge, and the cells beside each face.
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int i = 1; i <= 4; ++i) V3.Poly(Tetra_Topology_Corner(T4, t, i)) = t;
        for (int j = 1; j <= 6; ++j) E2.Poly(T4.Edge(6 * (t - 1) + j)) = t;
    }
    std::fill(T3.Poly.begin(), T3.Poly.end(), 0);
    for (int t = 1; t <= nPoly; ++t) {
        if (!Tetra_Topology_Live(T4, t)) continue;
        for (int k = 1; k <= 4; ++k) {
            const int f = std::abs(T4.Face(4 * (t - 1) + k));
            if (T3.Poly(2 * f - 1) == 0) {
                T3.Poly(2 * f - 1) = t;
            } else if (T3.Poly(2 * f) == 0) {
                T3.Poly(2 * f) = t;
            } else {
                // A face of three or more cells: no volume mesh, which an imported file can carry.
                Log_Write("T4.Face -> T3.Poly");
                Topology_Free_E2(E2);
                Topology_Free_T3(T3);
                return;
            }
        }
    }

    Topology_Resize(record);
    status = 1;
}
