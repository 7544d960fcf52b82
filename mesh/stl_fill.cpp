/*
 * Groups edges of type OPEN_EDGE that hang together through shared vertices and spans each group
 * of three or four with one or two new triangles. Each open edge in turn starts a group, which
 * grows in one scan over the higher-numbered edges. An accepted group has its edges retyped to 1
 * before its triangles are appended, so no later start picks them up again. The edge lists are
 * resized once, after the last group.
 */
#include "mesh/stl_fill.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int OPEN_EDGE = 9003;
constexpr int T3_STEP = 100; // triangles of room added when the lists are full

// Unit normal, computed in double precision, of the triangle a, b, c: 0 when it has none.
void Fill_Normal(const STL_Model& m, int a, int b, int c, float* normal) {
    double p[3][3];
    const int v[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) p[i][j] = m.V3.XYZ(3 * v[i] - 2 + j);
    }
    double d[3], u[3] = {0, 0, 0}, w[3] = {0, 0, 0}, x[3], n[3] = {0, 0, 0};
    int ok = 0;
    Vec_Sub_R8(p[1], p[0], d, 3);
    Vec_Unit_R8(d, u, ok, 3);
    Vec_Sub_R8(p[2], p[0], d, 3);
    Vec_Unit_R8(d, w, ok, 3);
    // Since u and w are unit sides, the length of their cross product depends on the angle between
    // them, not on the triangle's size. Only the ok of the final call decides whether the normal
    // is zeroed.
    Vec_Cross_R8(u, w, x, 3);
    Vec_Unit_R8(x, n, ok, 3);
    if (ok == 0) n[0] = n[1] = n[2] = 0.0;
    for (int j = 0; j < 3; ++j) normal[j] = static_cast<float>(n[j]);
}

// The shortest list sets the limit, so an append stays inside all four.
int T3_Room(const STL_Model& m) {
    return std::min({m.T3.Face.Count() / 3, m.T3.Edge.Count() / 3, m.T3.Norm.Count() / 3, m.T3.Type.Count()});
}

void Add_Triangle(STL_Model& m, int a, int b, int c) {
    const int t = ++m.T3.nFace;
    const int v[3] = {a, b, c};
    for (int j = 0; j < 3; ++j) {
        m.T3.Face(3 * t - 2 + j) = v[j];
        m.T3.Edge(3 * t - 2 + j) = 0;
    }
    Fill_Normal(m, a, b, c, m.T3.Norm.At(3 * t - 2));
    m.T3.Type(t) = 1;
}

} // namespace

void STL_Filling(STL_Model& model, int& added) {
    added = 0;
    const int n_edge = model.E2.nEdge;
    if (n_edge <= 0) return;
    // Only what the lists hold is read.
    const int nE = std::min({n_edge, model.E2.Edge.Count() / 2, model.E2.Type.Count()});
    const int nV = std::min(model.V3.nXYZ, model.V3.XYZ.Count() / 3);
    // Edge numbers and k count from 1: edge 3 has its ends at entries 5 and 6.
    auto end = [&](int e, int k) { return model.E2.Edge(2 * e - 2 + k); };
    auto open = [&](int e) {
        if (model.E2.Type(e) != OPEN_EDGE) return false;
        const int a = end(e, 1), b = end(e, 2);
        return a >= 1 && a <= nV && b >= 1 && b <= nV;
    };
    int n_open = 0;
    for (int e = 1; e <= nE; ++e) n_open += model.E2.Type(e) == OPEN_EDGE ? 1 : 0;
    if (n_open == 1) return;

    // N(k) is the vertex edge Ed(k) brought in; slot 0 unused.
    std::array<int, 5> N{}, Ed{};
    for (int i = 1; i <= nE; ++i) {
        if (!open(i)) continue;
        // The long long factor keeps 100 * i from overflowing int beyond about 21 million edges.
        Set_Progress(static_cast<int>(100LL * i / n_edge), std::string());
        N.fill(0);
        Ed.fill(0);
        N[1] = end(i, 1);
        Ed[1] = i;
        int c = 1;
        bool abandoned = false;
        auto known = [&](int v) { return std::find(N.begin() + 1, N.end(), v) != N.end(); };
        for (int j = i + 1; j <= nE && !abandoned; ++j) {
            if (!open(j)) continue;
            const int a = end(j, 1), b = end(j, 2);
            const bool am = known(a), bm = known(b);
            if (!am && !bm) continue;
            // A fifth touching edge rejects the group before any type has changed, so its edges
            // stay open for later starts.
            if (c == 4) {
                abandoned = true;
                break;
            }
            ++c;
            Ed[c] = j;
            // Open edges (1,2), (1,3), (2,3) give N = 1, 3, 2 and the triangle 1, 3, 2. An edge
            // with both ends known still counts in c but leaves N[c] at 0, and the fan skips
            // triangles using that slot.
            if (am != bm) N[c] = am ? b : a;
        }
        if (abandoned || (c != 3 && c != 4)) continue;

        for (int k = 1; k <= 4; ++k)
            if (Ed[k] != 0) model.E2.Type(Ed[k]) = 1;
        // One group adds at most two triangles.
        if (model.T3.nFace + 2 > T3_Room(model)) STL_Resize_T3(model.T3, model.T3.nFace + T3_STEP);
        static constexpr int FAN[2][3] = {{1, 2, 3}, {1, 3, 4}};
        for (int r = 0; r < c - 2; ++r) {
            const int p = N[FAN[r][0]], q = N[FAN[r][1]], s = N[FAN[r][2]];
            if (p == 0 || q == 0 || s == 0) continue;
            Add_Triangle(model, p, q, s);
            ++added;
        }
    }

    if (added == 0) return;
    Log_Write_Values("STL_Filling", {static_cast<double>(added)});
    const int n_new = 3 * model.T3.nFace;
    STL_Resize_E2(model.E2, n_new);
    // Added rows are blank placeholders of type -1, not linked to the new triangles, whose edge
    // slots stay 0.
    for (int e = n_edge + 1; e <= n_new; ++e) {
        model.E2.Edge(2 * e - 1) = model.E2.Edge(2 * e) = 0;
        model.E2.Face(2 * e - 1) = model.E2.Face(2 * e) = 0;
        model.E2.Type(e) = -1;
    }
    model.E2.nEdge = n_new;
}
