#include "mesh/stl_swap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/compare_tol.h"
#include "base/triangle_r4.h"
#include "base/vector.h"
#include "mesh/stl_ring.h"
#include "mesh/stl_simplify.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int TOL_COUNT = 125;
constexpr int MAX_PASSES = 10;
constexpr float FOLD_LIMIT = 0.001f; // |n1 . n2 + 1| at or below it: the two triangles lie folded

// Triangle slots 1 .. 5 taken cyclically within 1 .. 3.
int Stl_Swap_Cyc(int j) { return (j - 1) % 3 + 1; }

int Compare(float a, float b) {
    int c = 0;
    Compare_Real4_Tol(a, b, TOL_COUNT, c);
    return c;
}

// The items that both the counts and the lists of a model cover, so that numbers taken from the
// topology links are checked before they are used as indices.
struct Limits {
    explicit Limits(const STL_Model& m) {
        nV = std::min({m.V3.nXYZ, m.V3.XYZ.Count() / 3, m.V3.Edge.Count(), m.V3.Face.Count()});
        nE = std::min(
            {m.E2.nEdge, m.E2.Edge.Count() / 2, m.E2.Face.Count() / 2, m.E2.Leng.Count(), m.E2.Type.Count()});
        nT = std::min({m.T3.nFace, m.T3.Face.Count() / 3, m.T3.Edge.Count() / 3, m.T3.Norm.Count() / 3,
                       m.T3.Type.Count()});
    }
    bool V(int v) const { return v >= 1 && v <= nV; }
    bool E(int e) const { return e >= 1 && e <= nE; }
    bool T(int t) const { return t >= 1 && t <= nT; }
    int nV = 0, nE = 0, nT = 0;
};

int& Stl_Swap_Corner(STL_Model& m, int t, int j) { return m.T3.Face(3 * (t - 1) + Stl_Swap_Cyc(j)); }
int Stl_Swap_Corner(const STL_Model& m, int t, int j) { return m.T3.Face(3 * (t - 1) + Stl_Swap_Cyc(j)); }
int& Side_Edge(STL_Model& m, int t, int j) { return m.T3.Edge(3 * (t - 1) + Stl_Swap_Cyc(j)); }
int Side_Edge(const STL_Model& m, int t, int j) { return m.T3.Edge(3 * (t - 1) + Stl_Swap_Cyc(j)); }
int Face_Of(const STL_Model& m, int e, int i) { return m.E2.Face(2 * (e - 1) + i); }
const float* Stl_Swap_Point(const STL_Model& m, int v) { return m.V3.XYZ.At(3 * v - 2); }

// Slot (1 .. 3) of edge e in triangle t, 0 when t does not hold it.
int Slot_Of_Edge(const STL_Model& m, int t, int e) {
    for (int j = 1; j <= 3; ++j) {
        if (Side_Edge(m, t, j) == e) return j;
    }
    return 0;
}

bool Has_Corner(const STL_Model& m, int t, int v) {
    return Stl_Swap_Corner(m, t, 1) == v || Stl_Swap_Corner(m, t, 2) == v || Stl_Swap_Corner(m, t, 3) == v;
}

// The triangle across edge e from triangle t, 0 when there is none.
int Beyond(const STL_Model& m, int e, int t) {
    const int a = Face_Of(m, e, 1), b = Face_Of(m, e, 2);
    return a == t ? b : a;
}

// Largest absolute component of a triangle's normal: below EPS_R4 the normal counts as zero.
float Normal_Size(const STL_Model& m, int t) {
    const float* n = m.T3.Norm.At(3 * t - 2);
    return std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
}

float Radius_Ratio(const STL_Model& m, int t) {
    float ratio = 0.0f;
    Tri_Radius_Ratio_R4(Stl_Swap_Point(m, Stl_Swap_Corner(m, t, 1)),
                        Stl_Swap_Point(m, Stl_Swap_Corner(m, t, 2)),
                        Stl_Swap_Point(m, Stl_Swap_Corner(m, t, 3)), ratio);
    return ratio;
}

// Position (1 or 2) of triangle t in the face pair of edge e, 0 when e does not name it.
int Face_Position(const STL_Model& m, int e, int t) {
    if (Face_Of(m, e, 1) == t) return 1;
    if (Face_Of(m, e, 2) == t) return 2;
    return 0;
}

// Triangle `to` takes the place of the entry at position i of edge e's face pair. A pair of two
// triangles keeps the order it had (compaction leaves the lower number first).
void Replace_Face(STL_Model& m, int e, int i, int to) {
    int& a = m.E2.Face(2 * e - 1);
    int& b = m.E2.Face(2 * e);
    const bool descending = a > b;
    (i == 1 ? a : b) = to;
    if (a != 0 && b != 0 && (a > b) != descending) std::swap(a, b);
}

} // namespace

void STL_Swap(STL_Model& model, int& swaps) {
    swaps = 0;
    if (model.V3.nXYZ <= 0 || model.E2.nEdge <= 0 || model.T3.nFace <= 0) return;
    STL_Edge_Lengths(1, model.E2.nEdge, model);
    const Limits lim(model);
    const int n = lim.nE;
    for (int pass = 1; pass <= MAX_PASSES; ++pass) {
        int count = 0;
        int shown = -1;
        for (int k = 1; k <= n; ++k) {
            if (model.E2.Type(k) < 1) continue;
            const int percent = static_cast<int>(100LL * k / n);
            if (percent != shown) {
                Set_Progress(percent, std::string());
                shown = percent;
            }
            const int t1 = Face_Of(model, k, 1), t2 = Face_Of(model, k, 2);
            if (!lim.T(t1) || !lim.T(t2)) continue;
            bool attempt = false;
            if (Normal_Size(model, t1) < EPS_R4 || Normal_Size(model, t2) < EPS_R4) {
                attempt = true;
            } else if (Radius_Ratio(model, t1) >= EPS_R4 && Radius_Ratio(model, t2) >= EPS_R4) {
                float d = 0.0f;
                Vec_Dot_R4(model.T3.Norm.At(3 * t1 - 2), model.T3.Norm.At(3 * t2 - 2), d, 3);
                d = std::clamp(d, -1.0f, 1.0f);
                attempt = std::fabs(d + 1.0f) <= FOLD_LIMIT;
            } else {
                attempt = true;
            }
            if (!attempt) continue;
            int swapped = 0;
            STL_Swap_Edge(model, k, swapped);
            count += swapped;
        }
        Log_Write_Values("STL_Swap", {static_cast<double>(count)});
        swaps += count;
        if (count == 0) break;
    }
}

void STL_Swap_Edge(STL_Model& model, int k, int& swapped) {
    swapped = 0;
    const Limits lim(model);
    if (!lim.E(k) || model.E2.Type(k) < 1) return;
    const int t1 = Face_Of(model, k, 1), t2 = Face_Of(model, k, 2);
    if (!lim.T(t1)) return;
    const int p = Slot_Of_Edge(model, t1, k);
    if (p == 0) Fatal_Stop("Model.T3.Edge(noff_nt+k-1) /= nE");
    if (t2 == 0 || !lim.T(t2)) return;
    const int q = Slot_Of_Edge(model, t2, k);
    if (q == 0) Fatal_Stop("Model.T3.Edge(noff_kt+k-1) /= nE");

    const int P = Stl_Swap_Corner(model, t1, p), Q = Stl_Swap_Corner(model, t1, p + 1),
              R = Stl_Swap_Corner(model, t1, p + 2);
    const int qr = Side_Edge(model, t1, p + 1), rp = Side_Edge(model, t1, p + 2);
    // T2 runs (Q, P, S) from slot q, or (P, Q, S) when it is oriented against T1.
    const int first = Stl_Swap_Corner(model, t2, q), second = Stl_Swap_Corner(model, t2, q + 1);
    int q_slot = 0, qs_slot = 0, sp_slot = 0;
    if (first == Q && second == P) {
        q_slot = q;
        sp_slot = q + 1;
        qs_slot = q + 2;
    } else if (first == P && second == Q) {
        q_slot = q + 1;
        qs_slot = q + 1;
        sp_slot = q + 2;
    } else {
        Fatal_Stop("Model.T3.Edge(joff+k-1) /= nE ??");
    }
    const int S = Stl_Swap_Corner(model, t2, q + 2);
    const int qs = Side_Edge(model, t2, qs_slot), sp = Side_Edge(model, t2, sp_slot);

    if (t1 == t2 || S == R) return;
    if (!lim.V(P) || !lim.V(Q) || !lim.V(R) || !lim.V(S)) return;
    if (!lim.E(qr) || !lim.E(rp) || !lim.E(qs) || !lim.E(sp)) return;
    if (Beyond(model, k, t1) != t2 || Beyond(model, k, t2) != t1) return;

    if (STL_Swap_Test(model, t1, t2, Q, P, R, S, k, qr, rp, qs, sp) == 0) return;
    const int x_qr = Beyond(model, qr, t1), x_rp = Beyond(model, rp, t1);
    const int x_qs = Beyond(model, qs, t2), x_sp = Beyond(model, sp, t2);
    if (STL_Swap_Diagonal_Exists(model, R, S, x_qr, x_rp, x_qs, x_sp) != 0) return;

    // Every check before the first change, so that a stop leaves the model as it was.
    const int qs_pos = Face_Position(model, qs, t2);
    if (qs_pos == 0) Fatal_Stop("Update Edge AD");
    const int rp_pos = Face_Position(model, rp, t1);
    if (rp_pos == 0) Fatal_Stop("Update Edge BC");

    model.V3.Edge(Q) = std::max(qr, qs);
    model.V3.Face(Q) = t1;
    model.V3.Edge(P) = std::max(rp, sp);
    model.V3.Face(P) = t2;
    model.V3.Edge(R) = std::max({qr, rp, k});
    model.V3.Face(R) = std::max(t1, t2);
    model.V3.Edge(S) = std::max({sp, qs, k});
    model.V3.Face(S) = std::max(t1, t2);

    // Q-S moves to T1, R-P to T2; k now joins R and S, lower vertex first as compaction writes edges.
    Replace_Face(model, qs, qs_pos, t1);
    Replace_Face(model, rp, rp_pos, t2);
    model.E2.Edge(2 * k - 1) = std::min(R, S);
    model.E2.Edge(2 * k) = std::max(R, S);
    STL_Edge_Lengths(k, k, model);

    // T1 = (S, Q, R) and T2 = (R, P, S) or (P, R, S), each in its own cyclic order.
    Stl_Swap_Corner(model, t1, p) = S;
    Side_Edge(model, t1, p) = qs;
    Side_Edge(model, t1, p + 2) = k;
    Stl_Swap_Corner(model, t2, q_slot) = R;
    Side_Edge(model, t2, qs_slot) = k;
    Side_Edge(model, t2, q) = rp;

    STL_Face_Normals(t1, t1, model);
    STL_Face_Normals(t2, t2, model);
    swapped = 1;
}

int STL_Swap_Test(const STL_Model& model, int t1, int t2, int q, int p, int r, int s, int k, int qr, int rp,
                  int qs, int sp) {
    const float lk = model.E2.Leng(k);
    const bool longest = Compare(lk, model.E2.Leng(qr)) == 1 && Compare(lk, model.E2.Leng(rp)) == 1 &&
                         Compare(lk, model.E2.Leng(qs)) == 1 && Compare(lk, model.E2.Leng(sp)) == 1;
    float rs = 0.0f;
    Vec_Dist_R4(Stl_Swap_Point(model, r), Stl_Swap_Point(model, s), rs, 3);
    const bool longer_than_rs = Compare(lk, rs) == 1;

    if (Normal_Size(model, t1) < EPS_R4 && Normal_Size(model, t2) < EPS_R4) return longest ? 1 : 0;
    const float rho1 = Radius_Ratio(model, t1), rho2 = Radius_Ratio(model, t2);
    if (std::max(rho1, rho2) < EPS_R4) return longest ? 1 : 0;

    // The circle of the better-shaped triangle, the far corner of the other as test point.
    const float* a = Stl_Swap_Point(model, p);
    const float* b = Stl_Swap_Point(model, q);
    const float* c = Stl_Swap_Point(model, r);
    const float* test = Stl_Swap_Point(model, s);
    if (rho2 >= rho1) {
        c = Stl_Swap_Point(model, s);
        test = Stl_Swap_Point(model, r);
    }
    float centre[3], radius = 0.0f;
    int status = 0;
    Tri_Circumcircle_R4(a, b, c, centre, radius, status);
    if (status != 1 && !(longest && longer_than_rs)) return 0;

    float distance = 0.0f;
    Vec_Dist_R4(test, centre, distance, 3);
    switch (Compare(distance, radius)) {
    case 1:
        return 0;
    case -1:
        return 1;
    default:
        return longest && longer_than_rs ? 1 : 0;
    }
}

int STL_Swap_Diagonal_Exists(const STL_Model& model, int r, int s, int beyond_qr, int beyond_rp,
                             int beyond_qs, int beyond_sp) {
    if (beyond_qr != 0 && beyond_qr == beyond_qs) return 1;
    if (beyond_rp != 0 && beyond_rp == beyond_sp) return 1;
    const Limits lim(model);
    for (int x : {beyond_qr, beyond_rp}) {
        if (lim.T(x) && Has_Corner(model, x, s)) return 1;
    }
    for (int x : {beyond_qs, beyond_sp}) {
        if (lim.T(x) && Has_Corner(model, x, r)) return 1;
    }
    int status = 0;
    STL_Supporting_Triangles(r, model, STL.LV, status);
    if (status == 0) return 1;
    for (int i = 1; i <= STL.LV.nList; ++i) {
        if (STL.LV.Node(i) == s) return 1;
    }
    return 0;
}
