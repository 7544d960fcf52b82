/*
 * Improves the triangulation in Tess by replacing the common edge of two triangles with the other
 * diagonal of their quadrilateral. Tess_Flip_Edge has Tess_Edge_Find_Next gather both triangles,
 * asks Tess_Flip_Test for a decision, rewrites the tables in place and then calls itself on the
 * four surrounding edges. The edge is A-B, with C opposite it in nT and D opposite it in kT. An
 * update must keep slot s as the edge from corner s to the next corner, and must keep edges and
 * triangles pointing at each other. Tess_Flip_Test_Angles is a separate decision rule that
 * Tess_Flip_Edge does not use.
 */
#include "base/tess_flip.h"

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/tess_measure.h"
#include "base/tess_mesh.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Limits the depth of the recursion in Tess_Flip_Edge, not the total number of flips.
constexpr int MAX_NESTED_FLIPS = 100;

const double* TESS_FLIP_P(int node) { return Tess.V2.XY.At(2 * node - 1); }

int Next_Slot(int s) { return s % 3 + 1; }
// Going one back is going two on: slots 1, 2, 3 give 3, 1, 2, and no negative remainder arises.
int Prev_Slot(int s) { return (s + 1) % 3 + 1; }

// The triangle on the other side of edge x, seen from triangle t.
int Other(int x, int t) {
    const Array_I4& face = Tess.E2.Face;
    // On a polygon side the free entry is 0, so the result 0 means that there is no triangle
    // across the edge.
    return face(2 * x - 1) != t ? face(2 * x - 1) : face(2 * x);
}

// The first slot of triangle t holding edge e, 0 when none.
int Slot_Of_Edge(int t, int e) {
    for (int s = 1; s <= 3; ++s) {
        if (Tess.T3.Edge(3 * t - 3 + s) == e) return s;
    }
    return 0;
}

double Dist(int p, int q) {
    double d = 0.0;
    Vec_Dist_R8(TESS_FLIP_P(p), TESS_FLIP_P(q), d, 2);
    return d;
}

int Compare(double a, double b) {
    int r = 0;
    // The callers take 1 as a clearly larger than b and -1 as clearly smaller; 0 means too close
    // to call and must not trigger a flip by itself.
    Compare_Real8_Tol(a, b, 1021, r);
    return r;
}

void Log_Configuration_And_Stop(const char* check, int e, const Tess_Edge_Config& c) {
    const Array_I4& face = Tess.T3.Face;
    const Array_I4& edge = Tess.T3.Edge;
    auto d = [](int v) { return static_cast<double>(v); };
    Log_Write_Values(check, {d(e), d(c.nT), d(c.kT)});
    Log_Write_Values("", {d(c.nA), d(c.nB), d(c.nC)});
    Log_Write_Values("", {d(c.kA), d(c.kB), d(c.kD)});
    Log_Write_Values("", {d(c.nEab), d(c.nEac), d(c.nEcb)});
    Log_Write_Values("", {d(c.kEab), d(c.kEad), d(c.kEdb)});
    Log_Write_Values("", {d(c.nTab), d(c.nTac), d(c.nTcb)});
    Log_Write_Values("", {d(c.kTab), d(c.kTad), d(c.kTdb)});
    for (const Array_I4* list : {&face, &edge}) {
        for (int t : {c.nT, c.kT}) {
            Log_Write_Values("", {d((*list)(3 * t - 2)), d((*list)(3 * t - 1)), d((*list)(3 * t))});
        }
    }
    Fatal_Stop("Tess_Edge_Find_Next");
}

} // namespace

void Tess_Edge_Find_Next(int e, Tess_Edge_Config& c) {
    // Clears values from an earlier use, since for a polygon side the function returns with the kT
    // half unfilled.
    c = Tess_Edge_Config{};
    const Tess_Mesh& r = Tess;
    c.nT = r.E2.Face(2 * e - 1);
    c.kT = r.E2.Face(2 * e);

    // The triangle number is range-checked before Slot_Of_Edge uses it as an index.
    const int i = c.nT >= 1 && c.nT <= r.T3.nFace ? Slot_Of_Edge(c.nT, e) : 0;
    if (i == 0) Fatal_Stop("Tess.T3.Edge(noff_nt+k-1) /= nE");
    // In nT the edge starts at B and runs to A, so the slots from i on read B, A, C for corners
    // and A-B, A-C, C-B for edges.
    c.nSlot_B = c.nSlot_Eab = i;
    c.nSlot_A = c.nSlot_Eac = Next_Slot(i);
    c.nSlot_C = c.nSlot_Ecb = Prev_Slot(i);
    const int n0 = 3 * c.nT - 3;
    c.nB = r.T3.Face(n0 + c.nSlot_B);
    c.nA = r.T3.Face(n0 + c.nSlot_A);
    c.nC = r.T3.Face(n0 + c.nSlot_C);
    c.nEab = r.T3.Edge(n0 + c.nSlot_Eab);
    c.nEac = r.T3.Edge(n0 + c.nSlot_Eac);
    c.nEcb = r.T3.Edge(n0 + c.nSlot_Ecb);
    c.nTab = Other(c.nEab, c.nT);
    c.nTac = Other(c.nEac, c.nT);
    c.nTcb = Other(c.nEcb, c.nT);
    // A polygon side has no second triangle. Callers must test kT before using the fields that
    // start with k.
    if (c.kT == 0) return;

    const int j = c.kT >= 1 && c.kT <= r.T3.nFace ? Slot_Of_Edge(c.kT, e) : 0;
    if (j == 0) Fatal_Stop("Tess.T3.Edge(noff_kt+k-1) /= nE");
    const int k0 = 3 * c.kT - 3;
    const int at_j = r.T3.Face(k0 + j);
    c.kSlot_Eab = j;
    c.kSlot_D = Prev_Slot(j);
    if (at_j == c.nA) {
        // e runs from A to B in kT: the orientation consistent with nT.
        c.kSlot_A = j;
        c.kSlot_B = Next_Slot(j);
        c.kSlot_Ead = Prev_Slot(j);
        c.kSlot_Edb = Next_Slot(j);
    } else if (at_j == c.nB) {
        // Here kT runs along e in the same direction as nT, so the slots of A-D and D-B trade
        // places compared with the branch above.
        c.kSlot_B = j;
        c.kSlot_A = Next_Slot(j);
        c.kSlot_Ead = Next_Slot(j);
        c.kSlot_Edb = Prev_Slot(j);
    } else {
        Fatal_Stop("Tess.T3.Edge(noff_kt+k-1) /= nE ??");
    }
    c.kA = r.T3.Face(k0 + c.kSlot_A);
    c.kB = r.T3.Face(k0 + c.kSlot_B);
    c.kD = r.T3.Face(k0 + c.kSlot_D);
    c.kEab = r.T3.Edge(k0 + c.kSlot_Eab);
    c.kEad = r.T3.Edge(k0 + c.kSlot_Ead);
    c.kEdb = r.T3.Edge(k0 + c.kSlot_Edb);
    c.kTab = Other(c.kEab, c.kT);
    c.kTad = Other(c.kEad, c.kT);
    c.kTdb = Other(c.kEdb, c.kT);

    if (c.kA != c.nA) Log_Configuration_And_Stop("nA /= kA", e, c);
    if (c.kB != c.nB) Log_Configuration_And_Stop("nB /= kB", e, c);
    // Two triangles on the same three corners would make the new diagonal join a node to itself.
    if (c.nC == c.kD) Log_Configuration_And_Stop("nC == kD", e, c);
    if (c.nEab != c.kEab || c.nEab != e) Log_Configuration_And_Stop("nEab /= kEab .or. nEab /= nE", e, c);
    if (c.kTab != c.nT || c.nTab != c.kT) Log_Configuration_And_Stop("kTab /= nT .or. nTab /= kT", e, c);
}

void Tess_Flip_Test(int nT, int kT, int A, int B, int C, int D, int& flip) {
    flip = 0;
    const double qn = Tess.T3.Quality(nT), qk = Tess.T3.Quality(kT);
    // The better-shaped triangle decides by its circumscribed circle whether the opposite corner
    // of the other one lies inside.
    const bool by_n = qn > qk;
    // The corners are passed in the triangle's own order, B, A, C for nT and A, B, D for kT; p is
    // the far corner of the other triangle.
    const int x1 = by_n ? B : A, x2 = by_n ? A : B, x3 = by_n ? C : D, p = by_n ? D : C;
    const double qx = by_n ? qn : qk;
    // When even the better triangle is degenerate its circle means nothing, and the longest-edge
    // rule decides.
    if (!(qx < EPS_R8)) {
        double centre[2];
        double R = 0.0;
        int turn = 0;
        Tess_Circumcircle(TESS_FLIP_P(x1), TESS_FLIP_P(x2), TESS_FLIP_P(x3), centre, R, turn);
        if (turn == -1) return;
        if (turn == 1) {
            double d = 0.0;
            Vec_Dist_R8(TESS_FLIP_P(p), centre, d, 2);
            // With B = (0,0), A = (4,0), C = (2,3) and nT the better triangle, the centre is (2,
            // 0.833) and R = 2.167. D = (2,-1) is 1.833 away, inside the circle, so the edge is
            // flipped.
            const int s = Compare(d, R);
            if (s == 1) return;
            if (s == -1) {
                flip = 1;
                return;
            }
        }
    }
    // Longest-edge rule.
    const double d1 = Dist(A, B), d2 = Dist(A, C), d3 = Dist(B, C), d4 = Dist(A, D), d5 = Dist(B, D);
    if (std::min({d1, d2, d3, d4, d5}) < EPS_R8) return;
    // A-B must be clearly longer than the four sides and than C-D. In a square the far corner lies
    // on the circle and both diagonals are equal, so nothing flips and the edge does not swing
    // back and forth between passes.
    if (Compare(d1, std::max(d2, d3)) == 1 && Compare(d1, std::max(d4, d5)) == 1) {
        if (Compare(d1, Dist(C, D)) == 1) flip = 1;
    }
}

void Tess_Flip_Check(const Tess_Edge_Config& c, int& flip) {
    Tess_Flip_Test(c.nT, c.kT, c.nA, c.nB, c.nC, c.kD, flip);
}

void Tess_Flip_Test_Angles(int, int, int A, int B, int C, int D, int& flip) {
    flip = 0;
    double ac[2], bc[2], ad[2], bd[2];
    Vec_Sub_R8(TESS_FLIP_P(A), TESS_FLIP_P(C), ac, 2);
    Vec_Sub_R8(TESS_FLIP_P(B), TESS_FLIP_P(C), bc, 2);
    Vec_Sub_R8(TESS_FLIP_P(A), TESS_FLIP_P(D), ad, 2);
    Vec_Sub_R8(TESS_FLIP_P(B), TESS_FLIP_P(D), bd, 2);
    double cC = 0.0, cD = 0.0;
    Vec_Dot_R8(ac, bc, cC, 2);
    Vec_Dot_R8(ad, bd, cD, 2);
    // The signs of the dot products tell whether the angles at C and D are acute or obtuse. Two
    // acute ones add up to less than 180 degrees and keep the edge, two obtuse ones to more and
    // flip it, both without needing the areas.
    if (cC > EPS_R8 && cD > EPS_R8) return;
    if (cC < -EPS_R8 && cD < -EPS_R8) {
        flip = 1;
        return;
    }
    double sC = 0.0, sD = 0.0;
    Tri_Double_Area_2D(TESS_FLIP_P(A), TESS_FLIP_P(B), TESS_FLIP_P(C), sC);
    Tri_Double_Area_2D(TESS_FLIP_P(A), TESS_FLIP_P(B), TESS_FLIP_P(D), sD);
    if (sC < EPS_R8 && sD < EPS_R8) return;
    // With positive areas this is sin(C + D) times the lengths of the four sides, negative once
    // the angles exceed 180 degrees together: 60 and 130 degrees with unit sides give sin 190 =
    // -0.17, a flip.
    const double s = cD * sC + cC * sD;
    if (s >= EPS_R8) return;
    if (s < -EPS_R8) {
        flip = 1;
        return;
    }
    // The angles add up to 180 degrees within the tolerance, so only a clearly shorter diagonal
    // justifies the flip.
    if (Compare(Dist(A, B), Dist(C, D)) == 1) flip = 1;
}

void Tess_Flip_Edge(int e, int& counter) {
    Tess_Mesh& r = Tess;
    if (e < 1 || e > r.E2.nEdge || r.E2.Type(e) != 0) return;
    Tess_Edge_Config c;
    Tess_Edge_Find_Next(e, c);
    if (c.kT == 0) return;
    int flip = 0;
    Tess_Flip_Test(c.nT, c.kT, c.nA, c.nB, c.nC, c.kD, flip);
    if (flip == 0) return;

    const int A = c.nA, B = c.nB, C = c.nC, D = c.kD, nT = c.nT, kT = c.kT;
    // Edge e is about to leave A and B, so both need another edge that still touches them; C and D
    // gain e. Likewise A stays only in nT and B only in kT, while C and D now belong to both.
    r.V2.Edge(A) = std::max(c.nEac, c.kEad);
    r.V2.Face(A) = nT;
    r.V2.Edge(B) = std::max(c.nEcb, c.kEdb);
    r.V2.Face(B) = kT;
    r.V2.Edge(C) = std::max({e, c.nEac, c.nEcb});
    r.V2.Face(C) = std::max(nT, kT);
    r.V2.Edge(D) = std::max({e, c.kEad, c.kEdb});
    r.V2.Face(D) = std::max(nT, kT);

    // A-D now borders nT, C-B now borders kT.
    Array_I4& side = r.E2.Face;
    // Only A-D and C-B change triangles; A-C and D-B keep theirs, so their sides need no update.
    if (side(2 * c.kEad - 1) == kT) {
        side(2 * c.kEad - 1) = nT;
    } else if (side(2 * c.kEad) == kT) {
        side(2 * c.kEad) = nT;
    } else {
        Fatal_Stop("Update Edge AD");
    }
    if (side(2 * c.nEcb - 1) == nT) {
        side(2 * c.nEcb - 1) = kT;
    } else if (side(2 * c.nEcb) == nT) {
        side(2 * c.nEcb) = kT;
    } else {
        Fatal_Stop("Update Edge BC");
    }
    r.E2.Edge(2 * e - 1) = D;
    r.E2.Edge(2 * e) = C;

    // nT reads D, A, C from slot i on; kT has A replaced by C.
    const int n0 = 3 * nT - 3, k0 = 3 * kT - 3;
    // Replacing B by D makes nT read D, A, C: its slot i now holds D-A, A-C stays and C-D is e.
    // With A replaced by C, kT likewise has C-B where e was and e between D and C.
    r.T3.Face(n0 + c.nSlot_B) = D;
    r.T3.Edge(n0 + c.nSlot_Eab) = c.kEad;
    r.T3.Edge(n0 + c.nSlot_Ecb) = e;
    r.T3.Face(k0 + c.kSlot_A) = C;
    r.T3.Edge(k0 + c.kSlot_Ead) = e;
    r.T3.Edge(k0 + c.kSlot_Eab) = c.nEcb;

    // Both are refreshed before the nested calls, because Tess_Flip_Test reads the Quality of
    // these triangles.
    Tess_Tri_Update(nT, nT);
    Tess_Tri_Update(kT, kT);

    counter += 1;
    if (counter > MAX_NESTED_FLIPS) return;
    for (int outer : {c.nEac, c.kEad, c.nEcb, c.kEdb}) {
        // Each nested call gets its own copy, so counter measures depth and the caller sees it
        // rise by just one. The nested call gathers a fresh configuration, since an earlier one in
        // this loop may have changed the triangles around.
        int own = counter;
        Tess_Flip_Edge(outer, own);
    }
}
