/*
 * Splits crowded nodes of the quadrilateral mesh so that nearby nodes with only three
 * quadrilaterals gain one. Looping_Split_Edge_Pass loads the ring of a free node with five or more
 * quadrilaterals into Looping.LV, looks for exactly two free edge neighbours of valence 3, and
 * chooses Looping_Split_Node or Looping_Split_Edge by their distance round the ring. Both add one
 * node, two edges and one quadrilateral, rewire the record, and only then smooth and offer swaps.
 * Looping_Split_Node reads Looping.LV, so that ring must belong to its node at the call;
 * Looping_Split_Edge works from the two quadrilaterals of its edge.
 */
#include "mesh/quad/looping_split_edges.h"

#include <algorithm>
#include <string>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_guard.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Node 0 and numbers beyond the record are not free and have valence 0, so callers need no range
// check of their own.
bool Looping_Split_Edges_Is_Free(int n) { return n >= 1 && n <= Looping.V2.nXYZ && Looping.V2.Type(n) == 0; }
int Looping_Split_Edges_Valence(int n) { return n >= 1 && n <= Looping.V2.nXYZ ? Looping.V2.Valence(n) : 0; }
bool Free_With(int n, int valence) {
    return Looping_Split_Edges_Is_Free(n) && Looping_Split_Edges_Valence(n) == valence;
}

// This helper and the next two only raise a count and clear a few fields. Room must have been made
// by Looping_Reserve, and the caller fills in coordinates, references and valence.
int New_Node() {
    const int v = ++Looping.V2.nXYZ;
    Looping.V2.Type(v) = 0;
    Looping.V2.Angle(v) = 0;
    return v;
}

int New_Edge() {
    const int e = ++Looping.E2.nEdge;
    Looping.E2.Type(e) = 0;
    return e;
}

int New_Quad() {
    const int q = ++Looping.Q4.nFace;
    Looping.Q4.Type(q) = 0;
    return q;
}

void Looping_Split_Edges_Set_Node_Refs(int n, int e, int q) {
    if (n < 1) return;
    Looping.V2.Edge(n) = e;
    Looping.V2.Face(n) = q;
}

// Sweeps of the local smoothing over the given nodes (0 skipped), each a one-node range, while a
// sweep moves something, at most three.
void Smooth_Nodes(std::initializer_list<int> nodes) {
    for (int sweep = 1; sweep <= 3; ++sweep) {
        int total = 0;
        for (int n : nodes) {
            if (n < 1) continue;
            int moved = 0;
            Laplace_Q4_Smoothing_Local(Looping.LV, n, n, moved);
            total += moved;
        }
        if (total == 0) break;
    }
}

void Offer_Swap(int e) {
    int depth = 0;
    Looping_Swap_Edge(0, e, depth);
}

const double* LOOPING_SPLIT_EDGES_XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

// The label followed by the node's x and y.
void Log_Point(const char* label, int n) {
    if (n >= 1 && n <= Looping.V2.nXYZ)
        Log_Write_Values(label, {LOOPING_SPLIT_EDGES_XY(n)[0], LOOPING_SPLIT_EDGES_XY(n)[1]});
}

} // namespace

// done is 1 once the checks pass. A wrong edge, node or neighbour ends in Fatal_Stop and not in a
// return with done at 0, so callers must pass an interior edge that has nV at one end.
void Looping_Split_Edge(int nV, int nE, int& done) {
    done = 0;
    int n1 = 0, n2 = 0;
    if (nE >= 1 && nE <= Looping.E2.nEdge) {
        n1 = Looping.E2.Edge(2 * nE - 1);
        n2 = Looping.E2.Edge(2 * nE);
    }
    // An edge number out of range leaves n1 and n2 at 0, which no nV of 1 or more can match, so it
    // is stopped here before it is used as an index.
    if (nV < 1 || (n1 != nV && n2 != nV)) Fatal_Stop("n1 /= nV .and. n2 /= nV");

    // The edge in its first quadrilateral Q and in the quadrilateral K beyond it.
    const int Q = Looping.E2.Face(2 * nE - 1);
    const Looping_Quad_View n = Looping_View_Quad(Q, Looping_Quad_Edge_Slot(Q, nE));
    const int K = n.Q[1];
    const Looping_Quad_View k = Looping_View_Quad(K, Looping_Quad_Edge_Slot(K, nE));
    if (Q < 1 || k.Q[1] != Q) {
        Log_Write("Looping_Split_Edge");
        Log_Write_Values("kQ1, nQ", {double(k.Q[1]), double(Q)});
        Fatal_Stop("kQ1 /= nQ");
    }
    // Two neighbours run their shared edge in opposite directions, so nV1 must be kV2 and nV2 must
    // be kV1. The rebuild mixes corners of both views and relies on this, for instance when it
    // takes k.E[2] as the edge from nV1 to k.V[3].
    if (n.E[1] != k.E[1] || n.V[1] != k.V[2] || n.V[2] != k.V[1]) {
        Log_Write("Looping_Split_Edge");
        Log_Write_Values("nE1, kE1, nV1, kV2, nV2, kV1", {double(n.E[1]), double(k.E[1]), double(n.V[1]),
                                                          double(k.V[2]), double(n.V[2]), double(k.V[1])});
        Log_Write_Values("nQ1-nQ4", {double(n.Q[1]), double(n.Q[2]), double(n.Q[3]), double(n.Q[4])});
        Log_Write_Values("kQ1-kQ4", {double(k.Q[1]), double(k.Q[2]), double(k.Q[3]), double(k.Q[4])});
        Log_Point("n1", n1);
        Log_Point("n2", n2);
        Log_Point("nV1", n.V[1]);
        Log_Point("nV2", n.V[2]);
        Log_Point("kV1", k.V[1]);
        Log_Point("kV2", k.V[2]);
        Fatal_Stop("nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1");
    }

    // nV1 (the start of the edge in Q) is opened: the new quadrilateral g fills the wedge between
    // Q and K at nV1, and the edge keeps its far half from the new node v to nV2.
    Looping_Reserve(1, 2, 1);
    const int v = New_Node();
    const int a = New_Edge();
    const int b = New_Edge();
    const int g = New_Quad();
    Vec_Mid_R8(LOOPING_SPLIT_EDGES_XY(n.V[1]), LOOPING_SPLIT_EDGES_XY(n.V[2]), Looping.V2.XY.At(2 * v - 1),
               2);

    // nV1 no longer touches nE after the split, so its reference moves to n.E[4], which stays at
    // nV1 and now borders g.
    Looping_Split_Edges_Set_Node_Refs(n.V[1], n.E[4], g);
    Looping_Split_Edges_Set_Node_Refs(n.V[2], n.E[1], std::max(Q, K));
    Looping_Split_Edges_Set_Node_Refs(k.V[3], a, g);
    Looping_Split_Edges_Set_Node_Refs(n.V[4], b, g);
    Looping_Split_Edges_Set_Node_Refs(v, b, g);

    Looping_Set_Edge(nE, n.V[2], v, Looping.E2.Face(2 * nE - 1), Looping.E2.Face(2 * nE));
    Looping_Replace_Face(k.E[2], K, g);
    Looping_Replace_Face(n.E[4], Q, g);
    Looping_Set_Edge(a, k.V[3], v, K, g);
    Looping_Set_Edge(b, v, n.V[4], Q, g);

    // nV1 loses nE, while k.V[3] and n.V[4] gain the new edges a and b. With 5 at nV1 and 3 at the
    // other two, all three come to 4 and only v has 3.
    Looping.V2.Valence(n.V[1]) -= 1;
    Looping.V2.Valence(k.V[3]) += 1;
    Looping.V2.Valence(n.V[4]) += 1;
    Looping.V2.Valence(v) = 3;
    Looping.V2.Ideal(v) = 4;

    Density_At_Nodes(v, v);
    Extent_Edge(nE, nE);
    Extent_Edge(a, a);
    Extent_Edge(b, b);
    for (int node : {n.V[1], n.V[2], n.V[3], n.V[4], v}) Looping_Mark_Node(node);

    const int q_corners[4] = {v, n.V[2], n.V[3], n.V[4]};
    const int q_edges[4] = {nE, n.E[2], n.E[3], b};
    Looping_Set_Quad(Q, q_corners, q_edges);
    const int k_corners[4] = {k.V[1], v, k.V[3], k.V[4]};
    const int k_edges[4] = {nE, a, k.E[3], k.E[4]};
    Looping_Set_Quad(K, k_corners, k_edges);
    // Edge s runs from corner s to corner s + 1, wrapping after 4: k.E[2] from nV1 to k.V[3], a on
    // to v, b on to n.V[4], and n.E[4] back to nV1. The two lists must stay in step.
    const int g_corners[4] = {n.V[1], k.V[3], v, n.V[4]};
    const int g_edges[4] = {k.E[2], a, b, n.E[4]};
    Looping_Set_Quad(g, g_corners, g_edges);
    for (int q : {Q, K, g}) {
        Extent_Area(q, q);
        Looping_Set_Quad_Type(q);
    }
    for (int node : {k.V[1], k.V[2], k.V[3], k.V[4]}) Looping_Mark_Node(node);

    Smooth_Nodes({v, n.V[1], n.V[2], n.V[3], n.V[4], k.V[3], k.V[4]});
    for (int e : {n.E[1], n.E[2], n.E[3], n.E[4], a, b, k.E[1], k.E[2], k.E[3], k.E[4]}) Offer_Swap(e);
    done = 1;
}

// Divides nC in two by giving three successive quadrilaterals of its ring to a new node. Odd ring
// positions hold the nodes joined to nC by an edge, position 2k - 1 belonging to edge entry k, and
// even ones the corners opposite nC. nP must therefore be odd. An open ring or one of fewer than
// five changes nothing; with four, nC would be left with only two.
void Looping_Split_Node(int nC, int nP, int& done) {
    done = 0;
    const LV_Record& lv = Looping.LV;
    const int m = lv.nList;
    if (m < 5 || lv.Open != 0 || nP < 1 || nP % 2 == 0) return;
    const int np = 2 * m;
    // Both helpers wrap. With m = 5 and nP = 7, k is 4; Nb at position 13 is read from 3, and e3
    // at entry 7 from 2, the entry that belongs to position 3.
    auto node_at = [&](int p) { return lv.Node(((p - 1) % np + np) % np + 1); };
    auto entry = [&](int k) { return ((k - 1) % m + m) % m + 1; };
    const int k = (nP + 1) / 2;

    const int Na = node_at(nP), Nb = node_at(nP + 6), F = node_at(nP + 3);
    const int e0 = lv.Edge(entry(k)), e1 = lv.Edge(entry(k + 1)), e2 = lv.Edge(entry(k + 2));
    const int e3 = lv.Edge(entry(k + 3)), eb = lv.Edge(entry(k - 1));
    const int f0 = lv.Face(entry(k)), f1 = lv.Face(entry(k + 1)), f2 = lv.Face(entry(k + 2));

    // The three quadrilaterals f0, f1, f2 move from nC to the new node v; the new quadrilateral g
    // (v, Nb, nC, Na) lies between v and nC.
    Looping_Reserve(1, 2, 1);
    const int v = New_Node();
    const int a = New_Edge();
    const int b = New_Edge();
    const int g = New_Quad();
    // F is the corner of the middle quadrilateral f1 opposite nC, so v starts halfway across f1.
    Vec_Mid_R8(LOOPING_SPLIT_EDGES_XY(nC), LOOPING_SPLIT_EDGES_XY(F), Looping.V2.XY.At(2 * v - 1), 2);

    Looping_Split_Edges_Set_Node_Refs(nC, eb, g);
    Looping_Split_Edges_Set_Node_Refs(Na, a, g);
    Looping_Split_Edges_Set_Node_Refs(Nb, b, g);
    Looping_Split_Edges_Set_Node_Refs(v, a, g);

    Looping_Set_Edge(a, Na, v, f0, g);
    Looping_Set_Edge(b, v, Nb, f2, g);
    // e0 and e3 stay at nC and become sides of g, while a and b take their places in f0 and f2. e1
    // and e2 move to v; either end may hold nC, so both are compared.
    Looping_Replace_Face(e0, f0, g);
    Looping_Replace_Face(e3, f2, g);
    for (int e : {e1, e2}) {
        if (Looping.E2.Edge(2 * e - 1) == nC) Looping.E2.Edge(2 * e - 1) = v;
        if (Looping.E2.Edge(2 * e) == nC) Looping.E2.Edge(2 * e) = v;
    }

    // nC gives up three quadrilaterals and gains g: 6 becomes 4 and 5 becomes 3. Na and Nb gain an
    // edge each, so neighbours with 3 reach 4, and v has f0, f1, f2 and g.
    Looping.V2.Valence(nC) -= 2;
    Looping.V2.Valence(Na) += 1;
    Looping.V2.Valence(Nb) += 1;
    Looping.V2.Valence(v) = 4;
    Looping.V2.Ideal(v) = 4;

    Density_At_Nodes(v, v);
    for (int e : {a, b, e1, e2}) Extent_Edge(e, e);
    // The ring of nC, nC itself and the new node: both are left with corners that only the
    // smoothing makes right (nC sits at a reflex corner of g until it moves).
    for (int p = 1; p <= np; ++p) Looping_Mark_Node(lv.Node(p));
    Looping_Mark_Node(nC);
    Looping_Mark_Node(v);

    // Numbers are exchanged in their slots, which keeps the order of corners and edges. f1 needs
    // no new edge, since e1 and e2 remain its sides.
    for (int q : {f0, f1, f2}) {
        for (int s = 4 * q - 3; s <= 4 * q; ++s) {
            if (Looping.Q4.Face(s) == nC) Looping.Q4.Face(s) = v;
        }
    }
    for (int s = 4 * f0 - 3; s <= 4 * f0; ++s) {
        if (Looping.Q4.Edge(s) == e0) Looping.Q4.Edge(s) = a;
    }
    for (int s = 4 * f2 - 3; s <= 4 * f2; ++s) {
        if (Looping.Q4.Edge(s) == e3) Looping.Q4.Edge(s) = b;
    }
    const int g_corners[4] = {v, Nb, nC, Na};
    const int g_edges[4] = {b, e3, e0, a};
    Looping_Set_Quad(g, g_corners, g_edges);
    for (int q : {f0, f1, f2, g}) {
        Extent_Area(q, q);
        Looping_Set_Quad_Type(q);
    }

    Smooth_Nodes({v, nC, Na, Nb});
    for (int j = 1; j <= Looping.LV.nList; ++j) Offer_Swap(Looping.LV.Edge(j));
    done = 1;
}

void Looping_Split_Edge_Pass(int& splits) {
    splits = 0;
    for (int pass = 1; pass <= 10; ++pass) {
        // The count is read anew in each round, so a node made in one round is first examined in
        // the next.
        const int N = Looping.V2.nXYZ;
        int count = 0;
        for (int c = 1; c <= N; ++c) {
            if (!Looping_Split_Edges_Is_Free(c) || Looping_Split_Edges_Valence(c) < 5) continue;
            Looping_Supporting_Quadrangles(c, Looping.LV);
            const LV_Record& lv = Looping.LV;
            const int m = lv.nList;
            if (m < 1) continue;
            const int np = 2 * m;
            auto node_at = [&](int p) { return lv.Node(((p - 1) % np + np) % np + 1); };
            auto edge_to = [&](int p) { return lv.Edge((((p - 1) % np + np) % np) / 2 + 1); };

            int found = 0, p = 0;
            // p ends as the later of the two positions, so the other neighbour has a smaller one.
            for (int q = 1; q <= np; q += 2) {
                if (Free_With(lv.Node(q), 3)) {
                    ++found;
                    p = q;
                }
            }
            if (found != 2) continue;
            bool blocked = false;
            for (int q = 2; q <= np; q += 2) {
                if (Looping_Split_Edges_Is_Free(lv.Node(q)) && Looping_Split_Edges_Valence(lv.Node(q)) < 4)
                    blocked = true;
            }
            if (blocked) continue;
            int vmax = 0;
            for (int q = 1; q <= np; ++q) {
                if (Looping_Split_Edges_Is_Free(lv.Node(q)))
                    vmax = std::max(vmax, Looping_Split_Edges_Valence(lv.Node(q)));
            }
            if (vmax > 6) continue;

            // Nodes between the two valence-3 neighbours must be of valence 4 or fixed.
            auto calm = [&](int from, int to) {
                for (int q = from; q <= to; ++q) {
                    const int n = node_at(q);
                    if (Looping_Split_Edges_Is_Free(n) && Looping_Split_Edges_Valence(n) != 4) return false;
                }
                return true;
            };
            // A and C are three edges away from p, D and B two. In a ring of five (np = 10), p - 6
            // and p + 4 are the same position, and so are p - 4 and p + 6, so two edges one way
            // are three the other and the node split takes the case. The edge split thus needs a
            // ring of six or more. Neighbours next to each other match no branch.
            const int A = node_at(p - 6), D = node_at(p - 4), B = node_at(p + 4), C = node_at(p + 6);
            // Each split is taken back where it leaves a quadrilateral unsound that the untangling
            // cannot mend (its new node can land across a narrow notch).
            const auto split = [&](auto&& make) {
                return Looping_Guarded_Change(nullptr, [&] {
                    int done = 0;
                    make(done);
                    return done != 0;
                });
            };
            bool done = false;
            if (Free_With(A, 3)) {
                // Starts at the other neighbour so that Nb falls on p: p = 9 gives position 3, and
                // 3 + 6 is 9 again.
                done = split([&](int& d) { Looping_Split_Node(c, ((p - 7) % np + np) % np + 1, d); });
            } else if (Free_With(C, 3)) {
                done = split([&](int& d) { Looping_Split_Node(c, p, d); });
            } else if (Free_With(D, 3)) {
                if (vmax <= 4 && calm(p - 3, p - 1))
                    done = split([&](int& d) { Looping_Split_Edge(c, edge_to(p - 2), d); });
            } else if (Free_With(B, 3) && vmax <= 4 && calm(p + 1, p + 3)) {
                // The same through the wrap: with np = 12 and p = 11, B is position 15, read from
                // 3; the nodes between are at 12, 1 and 2, and the edge to the node at 1 is split.
                done = split([&](int& d) { Looping_Split_Edge(c, edge_to(p + 2), d); });
            }
            count += done ? 1 : 0;
        }
        splits += count;
        if (count == 0) break;
    }
}
