/*
 * Cuts quadrilaterals at flat or reflex boundary corners and repairs the connectivity around the
 * cut in place. Looping_Split_Distorted walks the quadrilaterals present at its start, picks a
 * corner from the fixed corners and the angles, and passes it to Guarded_Split, which runs
 * Split_Face under a guard that can take the change back. Split_Face reads the old neighbourhood,
 * numbers the new nodes, edges and faces, rewrites the record, and then marks, smooths and offers
 * swaps. That order matters: the rewriting needs the old numbers, and the later steps work on the
 * finished record. Looping_Split_Face runs the same cut without the guard.
 */
#include "mesh/quad/looping_split_distorted.h"

#include <algorithm>
#include <cmath>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_guard.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "platform/log.h"

namespace {

// A quadrilateral has four corners: after three moves to another corner the split would only go
// round in a circle.
constexpr int RETARGET_LIMIT = 3;

// A number outside the record, such as the 0 of a node that was not made, gives type 0, which is
// also the type of a free node. Is_Free therefore tests the range itself.
int Type_Of(int n) { return n >= 1 && n <= Looping.V2.nXYZ ? Looping.V2.Type(n) : 0; }
bool Is_Free(int n) { return n >= 1 && n <= Looping.V2.nXYZ && Looping.V2.Type(n) == 0; }
int Valence(int n) { return n >= 1 && n <= Looping.V2.nXYZ ? Looping.V2.Valence(n) : 0; }
// Corner angles lie four to a quadrilateral: slot 2 of quadrilateral 3 is entry 4 * 3 - 4 + 2 =
// 10.
double Corner_Angle(int q, int slot) { return Looping.Q4.Angle(4 * q - 4 + slot); }
// Moves d places round the slots 1 to 4 in either direction. The inner + 4 is needed because %
// keeps the sign: s = 1, d = -1 gives -1, then 3, then slot 4.
int Looping_Split_Distorted_Slot(int s, int d) { return ((s - 1 + d) % 4 + 4) % 4 + 1; }
const double* LOOPING_SPLIT_DISTORTED_XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

void Set_Node_Refs(int n, int e, int q) {
    Looping.V2.Edge(n) = e;
    Looping.V2.Face(n) = q;
}

void Mark_Ring_Logged(const char* label, int n) {
    Log_Write(label);
    Looping_Mark_Ring(n);
}

void Log_Edge(int e) {
    if (e < 1) return;
    Log_Write_Values("Looping.E2.Edge(noff:noff+1)",
                     {double(Looping.E2.Edge(2 * e - 1)), double(Looping.E2.Edge(2 * e))});
    Log_Write_Values("Looping.E2.Face(noff:noff+1)",
                     {double(Looping.E2.Face(2 * e - 1)), double(Looping.E2.Face(2 * e))});
}

void Looping_Split_Distorted_Log_Quad(int q) {
    if (q < 1) return;
    const int o = 4 * q - 4;
    Log_Write_Values("Looping.Q4.Face(noff:noff+3)",
                     {double(Looping.Q4.Face(o + 1)), double(Looping.Q4.Face(o + 2)),
                      double(Looping.Q4.Face(o + 3)), double(Looping.Q4.Face(o + 4))});
    Log_Write_Values("Looping.Q4.Edge(noff:noff+3)",
                     {double(Looping.Q4.Edge(o + 1)), double(Looping.Q4.Edge(o + 2)),
                      double(Looping.Q4.Edge(o + 3)), double(Looping.Q4.Edge(o + 4))});
}

// Cuts Q along the diagonal from nV to the opposite corner nV3. Edge k runs from corner k to
// corner k + 1, so nE2 and nE3 are the far edges, which meet at nV3. Q keeps the side of nV2 and
// the new nQ5 takes the side of nV4.
void Split_Face(int nV, int Q, int& flag, int retargets) {
    Log_Write("Looping_Split_Face");
    const int i = Looping_Quad_Node_Slot(Q, nV);
    if (i == 0) return;
    const Looping_Quad_View n = Looping_View_Quad(Q, i);
    const int nV1 = n.V[1], nV2 = n.V[2], nV3 = n.V[3], nV4 = n.V[4];
    const int nE1 = n.E[1], nE2 = n.E[2], nE3 = n.E[3], nE4 = n.E[4];
    const int nQ4 = n.Q[4];
    for (int k = 1; k <= 4; ++k) {
        // nV itself is tested too. Returning here leaves flag alone, which is how Guarded_Split
        // learns that nothing was cut.
        if (Is_Free(n.V[k]) && Valence(n.V[k]) == 2) return;
    }

    // Both far edges on the boundary: split from the corner of the strictly largest angle instead.
    if (n.Q[2] == 0 && n.Q[3] == 0) {
        if (retargets >= RETARGET_LIMIT) {
            Log_Write_Values("Looping_Split_Face retargets", {double(Q), double(retargets)});
            return;
        }
        // Slots i + 1, i + 2 and i + 3 are nV2, nV3 and nV4. If only nE2 and nE3 lie on the
        // boundary, one move is enough: the far edges are nE3 and nE4 from nV2, nE4 and nE1 from
        // nV3, nE1 and nE2 from nV4, so each choice has an interior one.
        const double a2 = Corner_Angle(Q, Looping_Split_Distorted_Slot(i, 1));
        const double a3 = Corner_Angle(Q, Looping_Split_Distorted_Slot(i, 2));
        const double a4 = Corner_Angle(Q, Looping_Split_Distorted_Slot(i, 3));
        if (a2 > a3 && a2 > a4) {
            Split_Face(nV2, Q, flag, retargets + 1);
        } else if (a3 > a2 && a3 > a4) {
            Split_Face(nV3, Q, flag, retargets + 1);
        } else if (a4 > a2 && a4 > a3) {
            Split_Face(nV4, Q, flag, retargets + 1);
        }
        // Reached after a move as well as on a tie, so that the cut made by the inner call is not
        // followed by a second one here.
        return;
    }

    flag += 1;
    // Room for the largest case: nodes nV5 to nV7, edges nE5 to nE10, faces nQ5 to nQ7. Numbers
    // come from local counters while the record's counts keep their old values, from which the
    // loops that clear the new entries start. With 100 nodes and a cut carried on only across nE2,
    // nV5 is 101, nV6 is 102 and nV7 stays 0.
    Looping_Reserve(3, 6, 3);
    int next_v = Looping.V2.nXYZ, next_e = Looping.E2.nEdge, next_q = Looping.Q4.nFace;
    const int nV5 = ++next_v;
    const int nE5 = ++next_e;
    const int nE6 = ++next_e;
    const int nQ5 = ++next_q;

    // The neighbours across the far edges, read from the corner nV3; each is extended into when the
    // cut can go on through it, else its edge gets a forced swap.
    const int kQ = n.Q[2];
    // Neighbours run a shared edge the opposite way, so from nV3 the view k has nV2 as second
    // corner and nE2 as first edge, while m has nV4 as fourth corner and nE3 as fourth edge. Both
    // must keep the numbers from before the cut: k.V[4] and m.V[2] are still used after kQ and mQ
    // have been rewritten.
    const Looping_Quad_View k = Looping_View_Quad(kQ, Looping_Quad_Node_Slot(kQ, nV3));
    const int mQ = n.Q[3];
    const Looping_Quad_View m = Looping_View_Quad(mQ, Looping_Quad_Node_Slot(mQ, nV3));
    // One quadrilateral beyond both far edges cannot take two cuts.
    const bool shared = kQ != 0 && kQ == mQ;
    bool ext2 = false, swap2 = false, ext3 = false, swap3 = false;
    // The cut goes on into kQ when nV2 has at most its ideal valence, or when k.V[3], the corner
    // after nV2 in kQ, is a boundary node. Otherwise, say with 5 against an ideal of 4, nE2 gets
    // the forced swap. A boundary edge or a missing or shared neighbour leaves both flags false.
    if (kQ != 0 && !shared && Looping.E2.Type(nE2) != 1) {
        if (Type_Of(k.V[3]) == 1 || Valence(nV2) <= Looping.V2.Ideal(nV2)) {
            ext2 = true;
        } else {
            swap2 = true;
        }
    }
    for (int node : {k.V[1], k.V[2], k.V[3], k.V[4]}) Looping_Mark_Node(node);
    int nV6 = 0, nE7 = 0, nE8 = 0, nQ6 = 0;
    if (ext2) {
        nV6 = ++next_v;
        nE7 = ++next_e;
        nE8 = ++next_e;
        nQ6 = ++next_q;
    }
    // The same choice for nE3, made from the valence of nV4 and independently of the other side,
    // so the cut may be extended on both sides, on one or on neither.
    if (mQ != 0 && !shared && Looping.E2.Type(nE3) != 1) {
        if (Type_Of(m.V[3]) == 1 || Valence(nV4) <= Looping.V2.Ideal(nV4)) {
            ext3 = true;
        } else {
            swap3 = true;
        }
    }
    for (int node : {m.V[1], m.V[2], m.V[3], m.V[4]}) Looping_Mark_Node(node);
    int nV7 = 0, nE9 = 0, nE10 = 0, nQ7 = 0;
    if (ext3) {
        nV7 = ++next_v;
        nE9 = ++next_e;
        nE10 = ++next_e;
        nQ7 = ++next_q;
    }
    for (int v = Looping.V2.nXYZ + 1; v <= next_v; ++v) {
        Looping.V2.Type(v) = 0;
        Looping.V2.Angle(v) = 0;
    }
    for (int e = Looping.E2.nEdge + 1; e <= next_e; ++e) Looping.E2.Type(e) = 0;
    for (int q = Looping.Q4.nFace + 1; q <= next_q; ++q) Looping.Q4.Type(q) = 0;
    // From here on Type_Of, Is_Free and Valence accept the new node numbers.
    Looping.V2.nXYZ = next_v;
    Looping.E2.nEdge = next_e;
    Looping.Q4.nFace = next_q;

    // The cut along the diagonal nV1 - nV3 through its midpoint nV5.
    Vec_Mid_R8(LOOPING_SPLIT_DISTORTED_XY(nV1), LOOPING_SPLIT_DISTORTED_XY(nV3),
               Looping.V2.XY.At(2 * nV5 - 1), 2);
    // The faces on the two sides of nE5, the half of the diagonal at nV3. An extension gives the
    // corner at nV3 on its side to its own new quadrilateral, so nQ6 replaces Q and nQ7 replaces
    // nQ5. The other half, nE6, lies between Q and nQ5 in every case.
    const int X2 = ext2 ? nQ6 : Q;
    const int X3 = ext3 ? nQ7 : nQ5;
    Set_Node_Refs(nV1, nE6, nQ5);
    Set_Node_Refs(nV3, nE5, std::max(X2, X3));
    Set_Node_Refs(nV5, nE6, nQ5);
    Looping_Set_Edge(nE5, nV3, nV5, X2, X3);
    Looping_Set_Edge(nE6, nV5, nV1, Q, nQ5);
    // These counts hold for a cut that ends at nV3, and each extension below corrects them. From 4
    // at the start, nV3 comes to 5 without an extension, 4 with one and 3 with two, while nV5 ends
    // with 2, 3 or 4.
    Looping.V2.Valence(nV1) += 1;
    Looping.V2.Valence(nV3) += 1;
    Looping.V2.Valence(nV5) = 2;
    Looping.V2.Ideal(nV5) = 4;
    Density_At_Nodes(nV5, nV5);
    Extent_Edge(nE5, nE5);
    Extent_Edge(nE6, nE6);

    if (!ext2) {
        const int c[4] = {nV1, nV2, nV3, nV5};
        const int e[4] = {nE1, nE2, nE5, nE6};
        Looping_Set_Quad(Q, c, e);
    } else {
        // nE2 is split at nV6; nQ6 (nV3, nV5, nV6, kV4) takes nV3's corner of kQ.
        Vec_Mid_R8(LOOPING_SPLIT_DISTORTED_XY(nV2), LOOPING_SPLIT_DISTORTED_XY(nV3),
                   Looping.V2.XY.At(2 * nV6 - 1), 2);
        Set_Node_Refs(nV6, nE2, nQ6);
        Looping.V2.Type(nV6) = Looping.E2.Type(nE2);
        Set_Node_Refs(k.V[4], nE8, nQ6);
        // nE2 keeps its number, its two faces and the half at nV2. The rest of the old edge, from
        // nV6 to nV3, becomes a diagonal of nQ6 and is no edge any more.
        Looping_Set_Edge(nE2, nV2, nV6, Looping.E2.Face(2 * nE2 - 1), Looping.E2.Face(2 * nE2));
        Looping_Set_Edge(nE7, nV5, nV6, nQ6, Q);
        Looping_Set_Edge(nE8, nV6, k.V[4], nQ6, kQ);
        Looping_Replace_Face(k.E[4], kQ, nQ6);
        Looping.E2.Edge(2 * k.E[4] - 1) = nV3;
        Looping.E2.Edge(2 * k.E[4]) = k.V[4];
        const int qc[4] = {nV1, nV2, nV6, nV5};
        const int qe[4] = {nE1, nE2, nE7, nE6};
        Looping_Set_Quad(Q, qc, qe);
        const int kc[4] = {nV2, k.V[3], k.V[4], nV6};
        const int ke[4] = {k.E[2], k.E[3], nE8, nE2};
        Looping_Set_Quad(kQ, kc, ke);
        const int gc[4] = {nV3, nV5, nV6, k.V[4]};
        const int ge[4] = {nE5, nE7, nE8, k.E[4]};
        Looping_Set_Quad(nQ6, gc, ge);
        Looping.V2.Valence(nV3) -= 1;
        Looping.V2.Valence(nV5) += 1;
        Looping.V2.Valence(k.V[4]) += 1;
        Looping.V2.Valence(nV6) = 3;
        Looping.V2.Ideal(nV6) = 4;
        Density_At_Nodes(nV6, nV6);
        for (int e : {nE2, nE7, nE8}) Extent_Edge(e, e);
    }
    // A 0 stands for a neighbour or an extension that does not exist. nQ5 has to wait, as its
    // corners are only set in the branches below.
    for (int q : {kQ, Q, nQ6}) {
        if (q < 1) continue;
        Extent_Area(q, q);
        Looping_Set_Quad_Type(q);
    }

    if (!ext3) {
        // nE3 and nE4 lie on the side of nV4, so both must name nQ5 in place of Q. Otherwise a
        // walk round a node would step into a quadrilateral that no longer has the edge.
        Set_Node_Refs(nV3, nE3, nQ5);
        Set_Node_Refs(nV4, nE3, nQ5);
        Looping.E2.Edge(2 * nE3 - 1) = nV4;
        Looping.E2.Edge(2 * nE3) = nV3;
        Looping_Replace_Face(nE3, Q, nQ5);
        Looping_Set_Edge(nE4, nV4, nV1, nQ5, nQ4);
        const int c[4] = {nV1, nV5, nV3, nV4};
        const int e[4] = {nE6, nE5, nE3, nE4};
        Looping_Set_Quad(nQ5, c, e);
    } else {
        // nE3 is split at nV7; nQ7 (nV5, nV3, mV2, nV7) takes nV3's corner of mQ.
        Vec_Mid_R8(LOOPING_SPLIT_DISTORTED_XY(nV3), LOOPING_SPLIT_DISTORTED_XY(nV4),
                   Looping.V2.XY.At(2 * nV7 - 1), 2);
        Set_Node_Refs(nV4, nE3, std::max(mQ, nQ5));
        Set_Node_Refs(nV7, nE3, nQ7);
        Looping.V2.Type(nV7) = Looping.E2.Type(nE3);
        Set_Node_Refs(m.V[2], nE10, nQ7);
        // As with nE2, the edge keeps the half away from nV3, here between mQ and nQ5, and its
        // other half becomes a diagonal of nQ7.
        Looping.E2.Edge(2 * nE3 - 1) = nV4;
        Looping.E2.Edge(2 * nE3) = nV7;
        Looping_Replace_Face(nE3, Q, nQ5);
        Looping_Set_Edge(nE4, nV4, nV1, nQ5, nQ4);
        Looping_Set_Edge(nE9, nV5, nV7, nQ5, nQ7);
        Looping_Set_Edge(nE10, nV7, m.V[2], mQ, nQ7);
        Looping.E2.Edge(2 * m.E[1] - 1) = nV3;
        Looping.E2.Edge(2 * m.E[1]) = m.V[2];
        Looping_Replace_Face(m.E[1], mQ, nQ7);
        const int mc[4] = {nV7, m.V[2], m.V[3], nV4};
        const int me[4] = {nE10, m.E[2], m.E[3], nE3};
        Looping_Set_Quad(mQ, mc, me);
        const int c5[4] = {nV1, nV5, nV7, nV4};
        const int e5[4] = {nE6, nE9, nE3, nE4};
        Looping_Set_Quad(nQ5, c5, e5);
        const int c7[4] = {nV5, nV3, m.V[2], nV7};
        const int e7[4] = {nE5, m.E[1], nE10, nE9};
        Looping_Set_Quad(nQ7, c7, e7);
        Looping.V2.Valence(nV3) -= 1;
        Looping.V2.Valence(nV5) += 1;
        Looping.V2.Valence(m.V[2]) += 1;
        Looping.V2.Valence(nV7) = 3;
        Looping.V2.Ideal(nV7) = 4;
        Density_At_Nodes(nV7, nV7);
        for (int e : {nE3, nE9, nE10}) Extent_Edge(e, e);
    }
    for (int q : {mQ, nQ5, nQ7}) {
        if (q < 1) continue;
        Extent_Area(q, q);
        Looping_Set_Quad_Type(q);
    }

    // Marks, with the record complete again so that every ring walk finds a consistent mesh.
    for (int node : {nV1, nV2, nV3, nV4, nV5, nV6, nV7}) Looping_Mark_Node(node);
    if (ext2) {
        for (int node : {k.V[1], k.V[2], k.V[3], k.V[4]}) Looping_Mark_Node(node);
        Log_Write_Values("nV1-nV7 ", {double(nV1), double(nV2), double(nV3), double(nV4), double(nV5),
                                      double(nV6), double(nV7)});
        Log_Write_Values("nE1-nE10", {double(nE1), double(nE2), double(nE3), double(nE4), double(nE5),
                                      double(nE6), double(nE7), double(nE8), double(nE9), double(nE10)});
        Log_Write_Values("nQ -nQ7 ", {double(Q), double(n.Q[1]), double(ext2 ? kQ : 0), double(ext3 ? mQ : 0),
                                      double(nQ4), double(nQ5), double(nQ6), double(ext3 ? nQ7 : nQ5)});
        Log_Write_Values("kV1-kV4 ", {double(k.V[1]), double(k.V[2]), double(k.V[3]), double(k.V[4])});
        Log_Write_Values("kE1-kE4 ", {double(k.E[1]), double(k.E[2]), double(k.E[3]), double(k.E[4])});
        Log_Write_Values("kQ1-kQ4 ", {double(k.Q[1]), double(k.Q[2]), double(k.Q[3]), double(k.Q[4])});
        Log_Write_Values("Looping.V2.Type(nV1   )", {double(Type_Of(nV1))});
        Log_Write_Values("Looping.V2.Type(nV2   )", {double(Type_Of(nV2))});
        Log_Write_Values("Looping.V2.Type(nV3   )", {double(Type_Of(nV3))});
        Log_Write_Values("Looping.V2.Type(nV4   )", {double(Type_Of(nV4))});
        Log_Write_Values("Looping.V2.Edge(kV4   )", {double(Looping.V2.Edge(k.V[4]))});
        Log_Write_Values("Looping.V2.Face(kV4   )", {double(Looping.V2.Face(k.V[4]))});
        for (int e : {k.E[1], k.E[2], k.E[3], k.E[4]}) Log_Edge(e);
        Looping_Split_Distorted_Log_Quad(kQ);
        Looping_Split_Distorted_Log_Quad(nQ6);
        Mark_Ring_Logged("nV6", nV6);
        Mark_Ring_Logged("kV2", k.V[2]);
        Mark_Ring_Logged("kV3", k.V[3]);
        Mark_Ring_Logged("kV4", k.V[4]);
    }
    if (ext3) {
        for (int node : {m.V[1], m.V[2], m.V[3], m.V[4]}) Looping_Mark_Node(node);
        Mark_Ring_Logged("nV7", nV7);
        Mark_Ring_Logged("kV2", m.V[2]);
        Mark_Ring_Logged("kV3", m.V[3]);
        Mark_Ring_Logged("kV4", m.V[4]);
    }
    // Forced swaps come after the marks and log lines for the extensions, which describe the mesh
    // as cut, and before the smoothing, so that the nodes are moved in the swapped mesh.
    if (swap2) {
        int depth = 0;
        Looping_Swap_Edge(-1, nE2, depth);
        Log_Write_Values("nS2", {double(depth)});
    }
    if (swap3) {
        int depth = 0;
        Looping_Swap_Edge(-1, nE3, depth);
        Log_Write_Values("nS3", {double(depth)});
    }
    Mark_Ring_Logged("nV1", nV1);
    Mark_Ring_Logged("nV2", nV2);
    Mark_Ring_Logged("nV3", nV3);
    Mark_Ring_Logged("nV4", nV4);
    Mark_Ring_Logged("nV5", nV5);

    // Two more nodes to smooth beside the cut. An extended side goes before one that is not, and
    // the side of nV4 before that of nV2. The case with both kQ and mQ at 0 has returned earlier,
    // so one branch applies.
    int A = 0, B = 0;
    if (ext3) {
        A = m.V[2];
        B = nV4;
    } else if (ext2) {
        A = nV2;
        B = k.V[4];
    } else if (mQ != 0) {
        A = m.V[2];
        B = nV4;
    } else if (kQ != 0) {
        A = nV2;
        B = k.V[4];
    }
    // Each node is passed as a range of one, which limits the smoothing to the surroundings of the
    // cut.
    for (int sweep = 1; sweep <= 3; ++sweep) {
        int total = 0;
        for (int node : {nV3, nV5, nV6, nV7, A, B}) {
            if (node < 1) continue;
            int moved = 0;
            Laplace_Q4_Smoothing_Local(Looping.LV, node, node, moved);
            total += moved;
        }
        if (total == 0) break;
    }
    for (int e : {nE1, nE2, nE3, nE4, nE5, nE6, nE7, nE8, nE9, nE10, k.E[1], k.E[2], k.E[3], k.E[4], m.E[1],
                  m.E[2], m.E[3], m.E[4]}) {
        int depth = 0;
        Looping_Swap_Edge(0, e, depth);
    }
}

// The split of the pass, taken back where it leaves a quadrilateral unsound that the untangling
// cannot mend (a split at the tip of a narrow notch can turn a corner across it). Returns whether a
// split stands.
bool Guarded_Split(int nV, int nQ) {
    // flag starts at 0 for each attempt, so the result tells the guard whether Split_Face cut or
    // stopped at one of its tests.
    return Looping_Guarded_Change(nullptr, [&] {
        int flag = 0;
        Split_Face(nV, nQ, flag, 0);
        return flag != 0;
    });
}

} // namespace

void Looping_Split_Face(int nV, int nQ, int& flag) { Split_Face(nV, nQ, flag, 0); }

void Looping_Split_Distorted(int mode, int& splits) {
    splits = 0;
    if (mode != 1 && mode != 2) return;
    const double flat = Deg_To_Rad_R8(140.0);
    const double reflex_lo = Deg_To_Rad_R8(216.0);
    const double reflex_hi = Deg_To_Rad_R8(308.571);
    const double skew = Deg_To_Rad_R8(30.0);
    const double right = Deg_To_Rad_R8(90.0);
    const int N = Looping.Q4.nFace;
    // Corners, types and angles are read when the loop arrives at a quadrilateral, so one that was
    // altered by an earlier split is judged in its new shape.
    for (int q = 1; q <= N; ++q) {
        if (Looping.Q4.Type(q) != 1) continue;
        int c[5] = {};
        bool fixed[5] = {};
        int k = 0;
        for (int s = 1; s <= 4; ++s) {
            c[s] = Looping.Q4.Face(4 * q - 4 + s);
            // A corner number outside the record counts as fixed too, and so does a node of a type
            // other than 0 and 1. The flat case below therefore asks for type 1 again.
            fixed[s] = !Is_Free(c[s]);
            if (fixed[s]) ++k;
        }
        if (k == 3) {
            for (int s = 1; s <= 4; ++s) {
                // Only the middle of the three can pass: with corner 4 free, slot 1 has it before
                // and slot 3 has it after, which leaves slot 2. The diagonal then ends at the free
                // corner.
                if (Type_Of(c[Looping_Split_Distorted_Slot(s, -1)]) == 1 && Type_Of(c[s]) == 1 &&
                    Type_Of(c[Looping_Split_Distorted_Slot(s, 1)]) == 1 && Corner_Angle(q, s) >= flat) {
                    if (Guarded_Split(c[s], q)) ++splits;
                    break;
                }
            }
        } else if (k == 2 && mode == 2) {
            int first = 0;
            // first is the slot at which the two fixed corners follow each other: corners 4 and 1
            // give 4 through the wrap. Fixed corners that face each other, such as 1 and 3, leave
            // it 0.
            for (int s = 1; s <= 4; ++s) {
                if (fixed[s] && fixed[Looping_Split_Distorted_Slot(s, 1)]) first = s;
            }
            if (first == 0) continue;
            // Both limits are exclusive. A corner of 270 degrees with two quadrilaterals gives
            // them 135 degrees each on average.
            auto reflex = [&](int node) {
                const double a = Looping.V2.Angle(node);
                return a > reflex_lo && a < reflex_hi && Valence(node) <= 2;
            };
            int b = 0, e = 0;
            if (reflex(c[first])) {
                b = c[first];
                // The edge at b that leads away from the other fixed corner, so that q2 beyond it
                // also meets b. With first = 1 it is edge 4 for corner 1 and edge 2 for corner 2.
                e = Looping.Q4.Edge(4 * q - 4 + Looping_Split_Distorted_Slot(first, -1));
            } else if (reflex(c[Looping_Split_Distorted_Slot(first, 1)])) {
                b = c[Looping_Split_Distorted_Slot(first, 1)];
                e = Looping.Q4.Edge(4 * q - 4 + Looping_Split_Distorted_Slot(first, 1));
            } else {
                continue;
            }
            const int q2 = Looping_Across(e, q);
            if (q2 < 1) continue;
            // The largest departure from a right angle among the eight corners. If it stays below
            // 30 degrees the pair is left alone; one corner of 125 degrees, off by 35, is enough
            // to go on.
            double worst = 0;
            for (int qq : {q, q2}) {
                for (int s = 1; s <= 4; ++s) worst = std::max(worst, std::fabs(Corner_Angle(qq, s) - right));
            }
            if (worst < skew) continue;
            const int s2 = Looping_Quad_Node_Slot(q2, b);
            if (s2 == 0) continue;
            const int s1 = Looping_Quad_Node_Slot(q, b);
            // The quadrilateral with the wider angle at b is cut, and q on a tie: 150 degrees in q
            // against 120 in q2 splits q.
            if (Guarded_Split(b, Corner_Angle(q2, s2) <= Corner_Angle(q, s1) ? q : q2)) ++splits;
        }
    }
    Log_Write_Values("Looping_Split_Distorted", {double(mode), double(splits)});
}
