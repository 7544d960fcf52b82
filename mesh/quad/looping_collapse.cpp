/*
 * Simplifies the quadrilateral mesh held in Looping by folding quadrilaterals away and removing
 * nodes. Looping_Collapse_Pass repeats its phases until a cycle changes nothing or the cycle limit
 * is reached; the phases pick candidates by valence, size and shape and hand them to the
 * quadrilateral and node operations, which make their change through Looping_Guarded_Change. Each
 * operation gathers the rings it needs, marks the dropped items with Type -1, rewires the
 * neighbours, renews the measures it has affected and finally tries edge swaps. Looping.LV is a
 * shared ring record that later gathers overwrite, so a ring read from it holds only until the
 * next gather.
 */
#include "mesh/quad/looping_collapse.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_guard.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// Corner or edge number k of a quadrilateral, taken cyclically (5 is 1, 0 is 4).
int Cyc(int k) { return ((k - 1) % 4 + 4) % 4 + 1; }

bool Node_Ok(int n) { return n >= 1 && n <= Looping.V2.nXYZ; }
bool Quad_Live(int q) { return q >= 1 && q <= Looping.Q4.nFace && Looping.Q4.Type(q) >= 0; }
bool Interior(int n) { return Node_Ok(n) && Looping.V2.Type(n) == 0; }
bool Boundary_Corner(int n) { return Node_Ok(n) && Looping.V2.Type(n) == 1; }

// A free-form log line of integer values only, separated by blanks.
void Log_Ints(std::initializer_list<int> values) {
    std::string line;
    for (int v : values) {
        if (!line.empty()) line += ' ';
        line += std::to_string(v);
    }
    Log_Write(line);
}

// Logs the label with the node, then fills Looping.LV with the node's ring and marks its nodes.
void Gather_Flag(const char* label, int n) {
    Log_Write_Values(label, {double(n)});
    Looping_Mark_Ring(n);
}

// Quadrilateral q gets type 1 when one of its corners is a boundary node (0 and deleted skipped).
void Mark_Boundary_Quad(int q) {
    // The type is only ever raised to 1 here; a quadrilateral that has lost its boundary corner is
    // not set back to 0.
    if (!Quad_Live(q)) return;
    for (int k = 4 * q - 3; k <= 4 * q; ++k) {
        if (Boundary_Corner(Looping.Q4.Face(k))) Looping.Q4.Type(q) = 1;
    }
}

void Replace_Corner(int q, int from, int to) {
    // Slots run from 1 to 4, so slot 2 of quadrilateral 3 is entry 10. A quadrilateral without the
    // corner is left alone, which lets callers run this over a whole ring.
    const int s = Looping_Quad_Node_Slot(q, from);
    if (s > 0) Looping.Q4.Face(4 * q - 4 + s) = to;
}

void Replace_Edge(int q, int from, int to) {
    const int s = Looping_Quad_Edge_Slot(q, from);
    if (s > 0) Looping.Q4.Edge(4 * q - 4 + s) = to;
}

// Smooths the single node n and returns the number of moves, which the callers add up to stop
// early; empty ring places (0) are passed over.
int Smooth_One(LV_Record& work, int n) {
    if (n < 1) return 0;
    int moved = 0;
    Laplace_Q4_Smoothing_Local(work, n, n, moved);
    return moved;
}

void Try_Swap(int e) {
    // The flag is dropped on purpose: the collapse stands whether or not the swap is made.
    int flag = 0;
    Looping_Swap_Edge(0, e, flag);
}

// The quadrilaterals around `gone` and `kept` (but `dropped`) as a merge of `gone` into `kept` leaves
// them: `gone` replaced by `kept`, and `kept` at `to` when given.
std::vector<Looping_Planned_Quad> Merge_Plan(int gone, int kept, const double* to,
                                             std::initializer_list<int> dropped) {
    std::vector<Looping_Planned_Quad> plan;
    LV_Record ring;
    // Reads the links as they are, so it has to run before the merge rewires them. The two rings
    // can overlap, and the search on Was keeps each quadrilateral to one entry. For ends of
    // valence 3 and 4 that share only the dropped quadrilateral, 2 + 3 = 5 entries remain.
    for (int n : {gone, kept}) {
        Looping_Supporting_Quadrangles(n, ring);
        for (int i = 1; i <= ring.nList; ++i) {
            const int q = ring.Face(i);
            if (!Quad_Live(q) || std::find(dropped.begin(), dropped.end(), q) != dropped.end()) continue;
            if (std::any_of(plan.begin(), plan.end(),
                            [q](const Looping_Planned_Quad& p) { return p.Was == q; }))
                continue;
            Looping_Planned_Quad p;
            for (int k = 0; k < 4; ++k) {
                const int c = Looping.Q4.Face(4 * q - 3 + k);
                p.Corner[static_cast<std::size_t>(k)] = c == gone ? kept : c;
            }
            if (to) {
                p.Moved = kept;
                p.XY[0] = to[0];
                p.XY[1] = to[1];
            }
            p.Was = q;
            plan.push_back(p);
        }
    }
    LV_Clear(ring);
    return plan;
}

// Logs the working values of a two-quadrilateral operation: the node (or edge) and the first
// quadrilateral, both views, and the types of both quadrilaterals' corners and edges.
void Log_Pair(int item, int nQ, const Looping_Quad_View& n, const Looping_Quad_View& k) {
    Log_Write("");
    Log_Ints({item, nQ});
    Log_Ints({n.V[1], n.V[2], n.V[3], n.V[4]});
    Log_Ints({n.E[1], n.E[2], n.E[3], n.E[4]});
    Log_Ints({n.Q[1], n.Q[2], n.Q[3], n.Q[4]});
    Log_Ints({k.V[1], k.V[2], k.V[3], k.V[4]});
    Log_Ints({k.E[1], k.E[2], k.E[3], k.E[4]});
    Log_Ints({k.Q[1], k.Q[2], k.Q[3], k.Q[4]});
    // The callers log before they check the pair, so a number may still be 0 here; it is then
    // shown as type 0 instead of being used as an index.
    auto node_type = [](int v) { return Node_Ok(v) ? Looping.V2.Type(v) : 0; };
    auto edge_type = [](int e) { return e >= 1 && e <= Looping.E2.nEdge ? Looping.E2.Type(e) : 0; };
    Log_Ints({node_type(n.V[1]), node_type(n.V[2]), node_type(n.V[3]), node_type(n.V[4]), node_type(k.V[1]),
              node_type(k.V[2]), node_type(k.V[3]), node_type(k.V[4])});
    Log_Ints({edge_type(n.E[1]), edge_type(n.E[2]), edge_type(n.E[3]), edge_type(n.E[4]), edge_type(k.E[1]),
              edge_type(k.E[2]), edge_type(k.E[3]), edge_type(k.E[4])});
}

// ---- Diagonal choice of the quadrilateral collapse ----

// Diagonal 1-3 with the boundary end as survivor (which the collapse then refuses); 0 for none.
int Take_13(const int* T) {
    // The code is two digits, the surviving corner and then the removed one: with only corner 3 on
    // the boundary the result is 31, so corner 3 would survive.
    if (T[1] == 1) return T[3] == 1 ? 0 : 13;
    return T[3] == 1 ? 31 : 13;
}
int Take_24(const int* T) {
    if (T[2] == 1) return T[4] == 1 ? 0 : 24;
    return T[4] == 1 ? 42 : 24;
}

int Choose_Diagonal(const Looping_Quad_View& w, const int* T) {
    const int* Q = w.Q;
    // Edges 1 and 2 meet at corner 2, edges 3 and 4 at corner 4. With the same neighbour across
    // both, merging corners 1 and 3 would fuse them into an edge with that neighbour on both
    // sides, so only diagonal 2-4 is left. When the other pairs coincide too, neither diagonal
    // works.
    if (Q[1] == Q[2] || Q[3] == Q[4]) {
        if (Q[2] == Q[3] || Q[1] == Q[4]) return 0;
        return Take_24(T);
    }
    if (Q[2] == Q[3] || Q[1] == Q[4]) return Take_13(T);
    if (T[1] == 1 && T[3] == 1) return Take_24(T);
    if (T[2] == 1 && T[4] == 1) return Take_13(T);
    // The merged node has the sum of both valences less 2, and 4 is the regular value, hence the
    // 6. Ends 3 and 3 score 0, ends 5 and 4 score 3, so the first pair is merged. On a tie the
    // shorter diagonal wins.
    const int d13 = std::abs(Looping.V2.Valence(w.V[1]) + Looping.V2.Valence(w.V[3]) - 6);
    const int d24 = std::abs(Looping.V2.Valence(w.V[2]) + Looping.V2.Valence(w.V[4]) - 6);
    if (d13 < d24) return Take_13(T);
    if (d13 > d24) return Take_24(T);
    double L13 = 0, L24 = 0;
    Vec_Dist_R8(Looping.V2.XY.At(2 * w.V[1] - 1), Looping.V2.XY.At(2 * w.V[3] - 1), L13, 2);
    Vec_Dist_R8(Looping.V2.XY.At(2 * w.V[2] - 1), Looping.V2.XY.At(2 * w.V[4] - 1), L24, 2);
    return L24 > L13 ? Take_13(T) : Take_24(T);
}

// Marks the corners of the quadrilateral and every ring node of the stars taken.
void Mark_Corners_And_Stars(const Looping_Quad_View& w, const LV_Record* star) {
    for (int k = 1; k <= 4; ++k) Looping_Mark_Node(w.V[k]);
    for (int k = 1; k <= 4; ++k) {
        // A ring of n quadrilaterals has up to 2n nodes around its centre; a 0 is an empty place.
        for (int i = 1; i <= 2 * star[k].nList; ++i) {
            if (star[k].Node(i) > 0) Looping_Mark_Node(star[k].Node(i));
        }
    }
}

// The collapse of quadrilateral kQ with survivor corner a and removed corner a + 2; the caller has
// checked that both are interior nodes.
void Collapse_Case(int kQ, int a, const Looping_Quad_View& w, int code) {
    const int S = w.V[a], R = w.V[Cyc(a + 2)];
    const int side1 = w.V[Cyc(a + 1)], side3 = w.V[Cyc(a + 3)];
    // eA joins S to side1, eA1 side1 to R, eA2 R to side3 and eA3 side3 to S. The fold lays eA1
    // onto eA and eA2 onto eA3. With a = 1, edges 1 and 4 stay and edges 2 and 3 go.
    const int eA = w.E[a], eA1 = w.E[Cyc(a + 1)], eA2 = w.E[Cyc(a + 2)], eA3 = w.E[Cyc(a + 3)];
    const int qA = w.Q[a], qA1 = w.Q[Cyc(a + 1)], qA2 = w.Q[Cyc(a + 2)], qA3 = w.Q[Cyc(a + 3)];

    // star[k]: the ring of corner k; star[0]: the smoothing work record.
    LV_Record star[5];
    const int ar = Cyc(a + 2);
    // R's ring has to be taken now: below, R loses its links, and this list is the only way back
    // to the edges and quadrilaterals that must change over to S.
    Looping_Supporting_Quadrangles(R, star[ar]);
    for (int i = 1; i <= 2 * star[ar].nList; ++i) {
        if (star[ar].Node(i) > 0) Looping_Mark_Node(star[ar].Node(i));
    }

    // Boundary codes move to the kept edges on the same side.
    if (Looping.E2.Type(eA1) != 0) Looping.E2.Type(eA) = Looping.E2.Type(eA1);
    if (Looping.E2.Type(eA2) != 0) Looping.E2.Type(eA3) = Looping.E2.Type(eA2);

    // The edge types had to be handed on before this point, because -1 overwrites them.
    Looping.V2.Type(R) = -1;
    Looping.E2.Type(eA1) = -1;
    Looping.E2.Type(eA2) = -1;
    Looping.Q4.Type(kQ) = -1;

    // Two edges of R fuse with two of S, so valences 3 and 4 give 5. Each side corner loses one
    // edge.
    Looping.V2.Valence(S) += Looping.V2.Valence(R) - 2;
    Looping.V2.Valence(side1) -= 1;
    Looping.V2.Valence(side3) -= 1;
    Looping.V2.Valence(R) = 0;

    // The start links of the corners may name a removed edge or kQ, so they are set to survivors.
    // Taking the larger number also avoids a 0 where one side has no quadrilateral.
    Looping.V2.Edge(S) = std::max(eA, eA3);
    Looping.V2.Edge(side1) = eA;
    Looping.V2.Edge(side3) = eA3;
    Looping.V2.Edge(R) = 0;

    Looping.V2.Face(S) = std::max({w.Q[1], w.Q[2], w.Q[3], w.Q[4]});
    Looping.V2.Face(side1) = std::max(qA, qA1);
    Looping.V2.Face(side3) = std::max(qA2, qA3);
    Looping.V2.Face(R) = 0;

    // The kept edge now borders what lay beyond the edge fused into it. This must come before the
    // removed edges are emptied.
    Looping_Replace_Face(eA, kQ, qA1);
    Looping_Replace_Face(eA3, kQ, qA2);
    Looping_Set_Edge(eA1, 0, 0, 0, 0);
    Looping_Set_Edge(eA2, 0, 0, 0, 0);

    // R's ring now hangs on S.
    const LV_Record& sr = star[ar];
    // The quadrilaterals beyond eA1 and eA2 both have R as a corner, so this one loop also reaches
    // the two whose edge numbers change; for the others Replace_Edge does nothing.
    for (int k = 1; k <= sr.nList; ++k) {
        const int e = sr.Edge(k);
        if (e >= 1) {
            if (Looping.E2.Edge(2 * e - 1) == R) Looping.E2.Edge(2 * e - 1) = S;
            if (Looping.E2.Edge(2 * e) == R) Looping.E2.Edge(2 * e) = S;
        }
        const int q = sr.Face(k);
        if (q == 0 || q == kQ) continue;
        Replace_Corner(q, R, S);
        Replace_Edge(q, eA1, eA);
        Replace_Edge(q, eA2, eA3);
    }

    double* ps = Looping.V2.XY.At(2 * S - 1);
    Vec_Mid_R8(ps, Looping.V2.XY.At(2 * R - 1), ps, 2);
    // The size belongs to the new position and must be renewed before the extents of the edges
    // around S.
    Density_At_Nodes(S, S);

    static const char* const names[5] = {"", "nV1", "nV2", "nV3", "nV4"};
    for (int k = 1; k <= 4; ++k) {
        // R is gone, so its star keeps the ring from before the collapse. The other three corners
        // are gathered from the rewired links.
        if (k == ar) continue;
        const int n = w.V[k];
        if (code == 42) Log_Write_Values(names[k], {double(n)});
        LV_Record& st = star[k];
        Looping_Supporting_Quadrangles(n, st);
        for (int i = 1; i <= 2 * st.nList; ++i) {
            if (st.Node(i) > 0) Looping_Mark_Node(st.Node(i));
        }
        for (int i = 1; i <= st.nList; ++i) Extent_Edge(st.Edge(i), st.Edge(i));
        for (int i = 1; i <= st.nList; ++i) {
            if (st.Face(i) > 0) Extent_Area(st.Face(i), st.Face(i));
        }
        if (Looping.V2.Type(n) == 1) {
            for (int i = 1; i <= st.nList; ++i) {
                if (st.Face(i) > 0) Looping.Q4.Type(st.Face(i)) = 1;
            }
        }
    }

    // Completion: quad types, marking, local smoothing, then swaps on the former edges.
    for (int k = 1; k <= 4; ++k) Mark_Boundary_Quad(w.Q[k]);
    for (int k = 1; k <= 4; ++k) Looping_Mark_Node(w.V[k]);
    LV_Record& work = star[0];
    // Smoothing one node can set its neighbours moving again, hence up to three rounds; the first
    // round without a move ends it.
    for (int sweep = 1; sweep <= 3; ++sweep) {
        int moved = 0;
        for (int k = 1; k <= 4; ++k) moved += Smooth_One(work, w.V[k]);
        if (moved == 0) break;
    }
    for (int k = 1; k <= 4; ++k) {
        Mark_Corners_And_Stars(w, star);
        const int n = w.V[k];
        if (n == 0 || star[k].nList == 0) continue;
        // The second stage widens the smoothing from the corners to the nodes of their stars, with
        // the corner itself last in each round.
        for (int sweep = 1; sweep <= 3; ++sweep) {
            int moved = 0;
            for (int i = 1; i <= 2 * star[k].nList; ++i) moved += Smooth_One(work, star[k].Node(i));
            moved += Smooth_One(work, n);
            if (moved == 0) break;
        }
    }
    Mark_Corners_And_Stars(w, star);
    // The swaps can change the links that these rings list, so the rings are given up first.
    for (auto& st : star) LV_Clear(st);
    for (int k = 1; k <= 4; ++k) Try_Swap(w.E[k]);
}

} // namespace

void Looping_Collapse_Quad(int kQ, int& nTYPE, int& done) {
    done = 0;
    if (!Quad_Live(kQ)) return;
    const Looping_Quad_View w = Looping_View_Quad(kQ, 1);
    int T[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) T[k] = Node_Ok(w.V[k]) ? Looping.V2.Type(w.V[k]) : 0;
    Log_Write("");
    Log_Ints({kQ});
    Log_Ints({w.V[1], w.V[2], w.V[3], w.V[4]});
    Log_Ints({w.E[1], w.E[2], w.E[3], w.E[4]});
    Log_Ints({w.Q[1], w.Q[2], w.Q[3], w.Q[4]});
    Log_Ints({T[1], T[2], T[3], T[4]});
    Log_Ints(
        {Looping.E2.Type(w.E[1]), Looping.E2.Type(w.E[2]), Looping.E2.Type(w.E[3]), Looping.E2.Type(w.E[4])});
    if (T[1] == 1 && T[2] == 1 && T[3] == 1 && T[4] == 1) return;
    // With 0 on entry the diagonal is chosen here and handed back through nTYPE, where it stays
    // even if the collapse is refused below. Any other value is taken as the caller's choice.
    if (nTYPE == 0) {
        const int code = Choose_Diagonal(w, T);
        if (code == 0) return;
        nTYPE = code;
    }
    Log_Write_Values("nTYPE", {double(nTYPE)});
    // 24 splits into survivor 2 and removed corner 4. A code whose digits are not opposite corners
    // is refused: 12 fails, because the corner opposite 1 is 3.
    const int a = nTYPE / 10, b = nTYPE % 10;
    if (a < 1 || a > 4 || b != Cyc(a + 2) || nTYPE >= 100) return;
    // Only an interior node survives, and only an interior node may merge into it: a boundary
    // node moved onto the midpoint would pull the domain boundary inwards.
    if (!Interior(w.V[a]) || !Interior(w.V[b])) return;
    // The quadrilaterals around both ends, kQ gone and the survivor at the midpoint.
    const auto plan = [&] {
        double mid[2];
        Vec_Mid_R8(Looping.V2.XY.At(2 * w.V[a] - 1), Looping.V2.XY.At(2 * w.V[b] - 1), mid, 2);
        // kQ is left out because it vanishes in the fold; every other quadrilateral around the two
        // ends is listed with the survivor at the midpoint.
        return Merge_Plan(w.V[b], w.V[a], mid, {kQ});
    };
    const int code = nTYPE;
    const auto collapse = [&] {
        Collapse_Case(kQ, a, w, code);
        return true;
    };
    done = Looping_Guarded_Change(plan, collapse) ? 1 : 0;
}

namespace {

// Whether the two quadrilaterals of a node of valence 2 (seen from the node) stand on the same four
// corners.
bool Same_Corners(const Looping_Quad_View& n, const Looping_Quad_View& k) {
    // Both quadrilaterals already share the two edges at the node. If they share a third edge as
    // well, their far corners coincide, and the other end of that third edge is a second node of
    // valence 2.
    return k.E[2] == n.E[3] || k.E[3] == n.E[2];
}

// Removes the node of valence 2 between quadrilaterals nQ and kQ (n and k seen from the node), as
// Looping_Collapse_Node says.
void Remove_Doublet(int nQ, int kQ, const Looping_Quad_View& n, const Looping_Quad_View& k) {
    const int nV1 = n.V[1], nV2 = n.V[2], nV3 = n.V[3], nV4 = n.V[4];
    Laplace_Q4_Note_Change();
    bool merged = false;
    if (Same_Corners(n, k)) {
        // Two quadrilaterals on the same four corners: both vanish with the two inner nodes, and the
        // two outer edges between the remaining corners become one.
        const bool case3 = k.E[2] == n.E[3];
        // inner is that second node of valence 2, which disappears together with nV1.
        const int inner = case3 ? nV4 : nV2;
        const int p = case3 ? nV2 : nV3, r = case3 ? nV3 : nV4; // the corners that remain
        const int gone = case3 ? n.E[2] : n.E[3];               // outer edge removed
        const int kept = case3 ? k.E[3] : k.E[2];               // outer edge kept
        const int q_gone = case3 ? n.Q[2] : n.Q[3];             // quad beyond the removed edge
        const int q_kept = case3 ? k.Q[3] : k.Q[2];             // quad beyond the kept edge
        Looping.V2.Type(nV1) = -1;
        Looping.V2.Type(inner) = -1;
        // All four edges of nQ go: two at nV1, the shared one at the inner node, and the outer one
        // that is fused into kept.
        for (int i = 1; i <= 4; ++i) Looping.E2.Type(n.E[i]) = -1;
        Looping.Q4.Type(nQ) = -1;
        Looping.Q4.Type(kQ) = -1;
        // Each remaining corner loses the edge to one of the removed nodes and one of the two
        // outer edges.
        Looping.V2.Valence(p) -= 2;
        Looping.V2.Valence(r) -= 2;
        Looping.V2.Edge(p) = kept;
        Looping.V2.Edge(r) = kept;
        Looping.V2.Face(p) = std::max(q_gone, q_kept);
        Looping.V2.Face(r) = std::max(q_gone, q_kept);
        Looping.E2.Face(2 * kept - 1) = q_gone;
        Looping.E2.Face(2 * kept) = q_kept;
        // The quadrilateral beyond the kept edge already names it, so only the one on the other
        // side needs its edge renumbered.
        if (q_gone > 0) Replace_Edge(q_gone, gone, kept);
        if (case3) {
            Log_Write("nV2-case3");
            Gather_Flag("nV2-case3", nV2);
            Gather_Flag("nV3", nV3);
        } else {
            Log_Write("nV3-case2");
            Gather_Flag("nV3-case2", nV3);
            Gather_Flag("nV4", nV4);
        }
    } else {
        // Merge nQ into kQ: kQ becomes nV3, nV4, kV3, nV2.
        merged = true;
        Looping.V2.Type(nV1) = -1;
        Looping.E2.Type(n.E[1]) = -1;
        Looping.E2.Type(n.E[4]) = -1;
        Looping.Q4.Type(nQ) = -1;
        // nV2 and nV4 each lose their edge to the removed node; nV3 keeps both of its edges, so
        // its valence stays.
        Looping.V2.Valence(nV2) -= 1;
        Looping.V2.Valence(nV4) -= 1;
        Looping.V2.Edge(nV2) = n.E[2];
        Looping.V2.Edge(nV4) = k.E[2];
        Looping.V2.Edge(nV3) = n.E[3];
        Looping.V2.Face(nV2) = kQ;
        Looping.V2.Face(nV4) = kQ;
        Looping.V2.Face(nV3) = kQ;
        Looping_Replace_Face(n.E[2], nQ, kQ);
        Looping_Replace_Face(n.E[3], nQ, kQ);
        // nV3 takes the place of the node in kQ, so the two edges that met at the node become the
        // far edges of nQ, which meet at nV3. The corner order of kQ is unchanged.
        Replace_Corner(kQ, nV1, nV3);
        Replace_Edge(kQ, k.E[4], n.E[2]);
        Replace_Edge(kQ, k.E[1], n.E[3]);
        // kQ has grown by the area of nQ. No node has moved yet, so the edge extents still hold.
        Extent_Area(kQ, kQ);
        Gather_Flag("nV3", nV3);
        Gather_Flag("nV4", nV4);
        Gather_Flag("kV3", k.V[3]);
        Gather_Flag("kV4", k.V[4]);
    }
    if (merged) Mark_Boundary_Quad(kQ);

    // Corners that both quadrilaterals share appear twice in this list.
    const int corners[8] = {n.V[1], n.V[2], n.V[3], n.V[4], k.V[1], k.V[2], k.V[3], k.V[4]};
    for (int c : corners) Looping_Mark_Node(c);
    LV_Record work;
    for (int pass = 1; pass <= 3; ++pass) {
        int moved = 0;
        for (int c : corners) moved += Smooth_One(work, c);
        if (moved <= 0) break;
    }
    for (int c : corners) Looping_Mark_Node(c);
    for (int e : {n.E[2], n.E[3], n.E[4], k.E[2], k.E[3], k.E[4]}) Try_Swap(e);
    LV_Clear(work);
}

} // namespace

void Looping_Collapse_Node(int node, int quad, int& done) {
    done = 0;
    // The valence is not tested here. Callers must pass a node of valence 2, because the checks
    // below stop the run for others instead of returning with done = 0.
    if (!Node_Ok(node) || Looping.V2.Type(node) != 0) return;
    const int nQ = quad;
    const Looping_Quad_View n = Looping_View_Quad(nQ, Looping_Quad_Node_Slot(nQ, node));
    const int kQ = n.Q[1];
    const Looping_Quad_View k = Looping_View_Quad(kQ, Looping_Quad_Node_Slot(kQ, node));
    Log_Pair(node, nQ, n, k);

    // At a node of valence 2 both of its edges lie between the same two quadrilaterals, so each
    // must see the other across its first and its fourth edge, with the edges in crossed order.
    if (n.Q[1] != n.Q[4] || n.Q[1] == 0) Fatal_Stop("nQ1 /= nQ4 .or. nQ1 /= kQ");
    if (k.Q[1] != k.Q[4] || k.Q[1] != nQ) Fatal_Stop("kQ1 /= kQ4 .or. kQ1 /= nQ");
    if (n.E[1] != k.E[4] || n.E[4] != k.E[1]) Fatal_Stop("nE1 /= kE4 .or. nE4 /= kE1");

    // Two quadrilaterals on the same four corners leave none behind; otherwise kQ takes the far
    // corner of nQ in place of the node.
    const auto plan = [&] {
        std::vector<Looping_Planned_Quad> planned;
        // An empty plan says that no quadrilateral remains from the pair.
        if (Same_Corners(n, k)) return planned;
        Looping_Planned_Quad merged;
        for (int c = 0; c < 4; ++c) {
            const int v = Looping.Q4.Face(4 * kQ - 3 + c);
            merged.Corner[static_cast<std::size_t>(c)] = v == n.V[1] ? n.V[3] : v;
        }
        merged.Was = kQ;
        planned.push_back(merged);
        return planned;
    };
    const auto remove = [&] {
        Remove_Doublet(nQ, kQ, n, k);
        return true;
    };
    done = Looping_Guarded_Change(plan, remove) ? 1 : 0;
}

void Looping_Collapse_Edge(int edge, int quad, int& done) {
    Log_Write("Looping_Collapse_Edge");
    done = 0;
    // Edges with a non-zero type, which includes deleted ones with -1, are passed over before any
    // consistency check.
    if (edge < 1 || edge > Looping.E2.nEdge || Looping.E2.Type(edge) != 0) return;
    const int nQ = quad;
    // Seen from the edge, E[1] is the edge itself and V[1], V[2] are its ends. The operation folds
    // nQ by moving V[1] onto the opposite corner V[3].
    const Looping_Quad_View n = Looping_View_Quad(nQ, Looping_Quad_Edge_Slot(nQ, edge));
    const int kQ = n.Q[1];
    const Looping_Quad_View k = Looping_View_Quad(kQ, Looping_Quad_Edge_Slot(kQ, edge));
    Log_Pair(edge, nQ, n, k);
    if (kQ == 0 || k.Q[1] != nQ) {
        Log_Write("Looping_Collapse_Edge");
        Fatal_Stop("kQ1 /= nQ .or. nQ1 /= kQ");
    }
    // The two quadrilaterals run along their common edge in opposite directions, so its ends must
    // appear swapped.
    if (k.E[1] != n.E[1] || k.V[2] != n.V[1] || k.V[1] != n.V[2]) {
        Log_Write("Looping_Collapse_Edge");
        Fatal_Stop("nE1 /= kE1 .or. nV1 /= kV2 .or. nV2 /= kV1");
    }
    const int nV1 = n.V[1], nV2 = n.V[2], nV3 = n.V[3], nV4 = n.V[4];
    // A boundary node merged away would take the domain boundary with it.
    if (!Interior(nV1)) return;

    // The ring of nV1 has to be read before its links change, since it lists what must be handed
    // over to nV3.
    Gather_Flag("nV1", nV1);
    // This is a reference to the shared record, not a copy. It shows the ring of nV1 now and that
    // of nV3 after the gather further down.
    const LV_Record& ring = Looping.LV;

    // Edge 1 is fused into edge 2 and edge 4 into edge 3, and nQ between them disappears.
    Looping.V2.Type(nV1) = -1;
    Looping.E2.Type(n.E[1]) = -1;
    Looping.E2.Type(n.E[4]) = -1;
    Looping.Q4.Type(nQ) = -1;

    Looping.V2.Valence(nV2) -= 1;
    Looping.V2.Valence(nV4) -= 1;
    // As in any fold, two edges of the removed node coincide with two of the survivor.
    Looping.V2.Valence(nV3) += Looping.V2.Valence(nV1) - 2;

    Looping.V2.Edge(nV2) = n.E[2];
    Looping.V2.Edge(nV3) = n.E[3];
    Looping.V2.Edge(nV4) = n.E[3];
    Looping.V2.Face(nV2) = kQ;
    Looping.V2.Face(nV3) = kQ;
    // The kept edge 3 lies between these two quadrilaterals; the larger number passes over a 0 on
    // a boundary side.
    Looping.V2.Face(nV4) = std::max(n.Q[3], n.Q[4]);

    for (int i = 1; i <= ring.nList; ++i) {
        const int e = ring.Edge(i);
        if (e >= 1) {
            if (Looping.E2.Edge(2 * e - 1) == nV1) Looping.E2.Edge(2 * e - 1) = nV3;
            if (Looping.E2.Edge(2 * e) == nV1) Looping.E2.Edge(2 * e) = nV3;
        }
        if (ring.Face(i) > 0) Replace_Corner(ring.Face(i), nV1, nV3);
    }

    Looping_Replace_Face(n.E[2], nQ, kQ);
    Looping_Replace_Face(n.E[3], nQ, n.Q[4]);
    // The edge numbers change only in the two quadrilaterals next to the fused edges; the corner
    // change was made over the whole ring above.
    Replace_Edge(kQ, n.E[1], n.E[2]);
    Replace_Edge(n.Q[4], n.E[4], n.E[3]);

    // The merged node: to the midpoint when it is free, else in place; measures of its ring anew.
    Looping_Supporting_Quadrangles(nV3, Looping.LV);
    // Here the survivor may be a boundary node, unlike in Looping_Collapse_Quad. It then keeps its
    // place, and only nV1 is drawn onto it.
    const bool free_node = Looping.V2.Type(nV3) == 0;
    if (free_node) {
        double* p3 = Looping.V2.XY.At(2 * nV3 - 1);
        Vec_Mid_R8(Looping.V2.XY.At(2 * nV1 - 1), p3, p3, 2);
        Density_At_Nodes(nV3, nV3);
    }
    // The loop runs over the new ring of nV3, after its position and size are final.
    for (int i = 1; i <= ring.nList; ++i) Extent_Edge(ring.Edge(i), ring.Edge(i));
    for (int i = 1; i <= ring.nList; ++i) {
        if (ring.Face(i) > 0) {
            Extent_Area(ring.Face(i), ring.Face(i));
            // The quadrilaterals that took the merged node as a corner may now touch the boundary.
            Mark_Boundary_Quad(ring.Face(i));
        }
    }
    if (free_node) {
        for (int i = 1; i <= 2 * ring.nList; ++i) {
            if (ring.Node(i) > 0) Looping_Mark_Node(ring.Node(i));
        }
    }

    // Each of these gathers overwrites the shared record, so ring must not be read for nV3 from
    // here on.
    Gather_Flag("nV2", nV2);
    Gather_Flag("nV3", nV3);
    Gather_Flag("nV4", nV4);
    Gather_Flag("kV3", k.V[3]);
    Gather_Flag("kV4", k.V[4]);
    for (int c : {n.V[1], n.V[2], n.V[3], n.V[4], k.V[1], k.V[2], k.V[3], k.V[4]}) Looping_Mark_Node(c);
    for (int e : {n.E[2], n.E[3], n.E[4], k.E[2], k.E[3], k.E[4]}) Try_Swap(e);
    done = 1;
}

// ---- The clean-up pass ----

namespace {

constexpr int CYCLE_LIMIT = 10;
// Longest diagonal, measured in mean target sizes of its two ends, that the later rules of
// Diagonal_Wanted accept.
constexpr double DIAGONAL_RATIO = 1.0;
// Serves as a bound for area extents, aspects and edge extents alike.
constexpr double SMALL = 0.5;
constexpr double TINY_SMALL_QUAD = 0.2;
constexpr double TINY_EDGE_RULE = 0.25;
constexpr double LARGE = 1.0;
constexpr double LONG_EDGE = 1.4142135623730951;

int Doublet_Phase() {
    int count = 0;
    const int n = Looping.V2.nXYZ;
    for (int i = 1; i <= n; ++i) {
        // Type and valence are read at the time of the visit, since an earlier removal in this
        // loop may have deleted the node or changed its valence.
        if (Looping.V2.Type(i) != 0 || Looping.V2.Valence(i) != 2) continue;
        int done = 0;
        Looping_Collapse_Node(i, Looping.V2.Face(i), done);
        count += done;
    }
    return count;
}

bool Small_And_Poor(int q) { return Looping.Q4.Aext(q) < SMALL && Looping.Q4.Aspect(q) < SMALL; }

// The valence and size rules for diagonal b of quadrilateral q: true to collapse onto it.
bool Diagonal_Wanted(int q, const Looping_Quad_View& w, double angle_min, double angle_max) {
    // The view starts at corner b, so A and C are the ends to be merged and B and D are the side
    // corners that lose an edge each.
    const int A = w.V[1], B = w.V[2], C = w.V[3], D = w.V[4];
    if (!Interior(A) || !Interior(C)) return false;
    const int vA = Looping.V2.Valence(A), vB = Looping.V2.Valence(B);
    const int vC = Looping.V2.Valence(C), vD = Looping.V2.Valence(D);
    if (vA == 3 && vC == 3) return true;
    if (!((vA == 3 && vC > 3) || (vC == 3 && vA > 3))) return false;
    // The sides need edges to spare: 5 and 5 become 4 and 4, and 4 and 6 become 3 and 5.
    if (!((vB >= 5 && vD >= 5) || (vB == 4 && vD >= 6) || (vB >= 6 && vD == 4))) return false;

    auto sq = [](int x) { return x * x; };
    // Squared distances from the regular valence 4, the o values before and the n values after the
    // collapse. The merged node has vA + vC - 2, hence the 6; a side has one less, hence the 5.
    const int oA = sq(vA - 4), oB = sq(vB - 4), oC = sq(vC - 4), oD = sq(vD - 4);
    const int nM = sq(vA + vC - 6), nB = sq(vB - 5), nD = sq(vD - 5);
    const int worst = std::max({nM, nB, nD});
    double amin = Looping.Q4.Angle(4 * q - 3), amax = amin;
    for (int k = 4 * q - 2; k <= 4 * q; ++k) {
        amin = std::min(amin, Looping.Q4.Angle(k));
        amax = std::max(amax, Looping.Q4.Angle(k));
    }
    // A badly shaped quadrilateral is given up at once, whatever the valence balance below would
    // say.
    if (amin < angle_min || amax > angle_max) return true;
    if (vB == 5 && vD == 5) return true;
    // Refuses when both the weighted sum and the worst single value get worse. Valences A 3, B 4,
    // C 6, D 6 give 1 + 18 + 1 = 20 against 9 and a worst value of 9 against 4, so the collapse is
    // refused.
    if (nB + 2 * nM + nD > oA + oB + oC + oD && std::max({oA, oB, oC, oD}) < worst) return false;

    double dist = 0;
    Vec_Dist_R8(Looping.V2.XY.At(2 * A - 1), Looping.V2.XY.At(2 * C - 1), dist, 2);
    // The diagonal in units of the mean target size of its ends: above 1 the ends are too far
    // apart to be merged for size reasons.
    const double rho = dist / (0.5 * (Looping.V2.Size(A) + Looping.V2.Size(C)));
    if (rho > DIAGONAL_RATIO) return false;
    double s = rho;
    for (int k = 1; k <= 4; ++k) s = std::min(s, Looping.E2.Lext(w.E[k]));
    if (s < SMALL) return true;

    if (Small_And_Poor(q)) return true;
    for (int k = 1; k <= 4; ++k) {
        if (w.Q[k] > 0 && Small_And_Poor(w.Q[k])) return true;
    }
    double largest = 0;
    int small = 0, large = 0;
    for (int k = 1; k <= 4; ++k) {
        if (w.Q[k] < 1) continue;
        const double a = Looping.Q4.Aext(w.Q[k]);
        largest = std::max(largest, a);
        if (a < SMALL) ++small;
        if (a > LARGE) ++large;
    }
    // A neighbour more than twice as large shows that this quadrilateral is small for its
    // surroundings.
    if (largest > 2 * Looping.Q4.Aext(q)) return true;
    if (small > 2) return true;
    // If nothing else has decided, the collapse goes ahead unless two or more neighbours are
    // already larger than their target, since they would have to fill the gap.
    return large < 2;
}

int Diagonal_Phase(bool every_live_quad) {
    const double angle_min = Deg_To_Rad_R8(48.0);
    const double angle_max = Deg_To_Rad_R8(126.0);
    int count = 0;
    // The count is fixed before the loop, and the type is read again at each visit, so
    // quadrilaterals deleted on the way are skipped.
    const int nq = Looping.Q4.nFace;
    for (int q = 1; q <= nq; ++q) {
        const int type = Looping.Q4.Type(q);
        if (every_live_quad ? type < 0 : type != 0) continue;
        int vmin = 1 << 30;
        for (int k = 4 * q - 3; k <= 4 * q; ++k)
            vmin = std::min(vmin, Looping.V2.Valence(Looping.Q4.Face(k)));
        // Diagonal_Wanted needs an end of valence 3 anyway. Asking for a minimum of exactly 3 also
        // leaves out quadrilaterals with a corner of valence 2.
        if (vmin != 3) continue;
        for (int b = 1; b <= 2; ++b) {
            if (!Diagonal_Wanted(q, Looping_View_Quad(q, b), angle_min, angle_max)) continue;
            int code = b == 1 ? 13 : 24;
            int done = 0;
            Looping_Collapse_Quad(q, code, done);
            count += done;
            // The first wanted diagonal gets the only attempt; if the collapse is refused, the
            // other diagonal is not tried.
            break;
        }
    }
    return count;
}

int Small_Quad_Phase() {
    int count = 0;
    const int ne = Looping.E2.nEdge;
    for (int e = 1; e <= ne; ++e) {
        if (Looping.E2.Type(e) != 0 || Looping.E2.Lext(e) > LONG_EDGE) continue;
        if (!Interior(Looping.E2.Edge(2 * e - 1)) || !Interior(Looping.E2.Edge(2 * e))) continue;
        const int f1 = Looping.E2.Face(2 * e - 1), f2 = Looping.E2.Face(2 * e);
        if (f1 == 0 || f2 == 0 || Looping.Q4.Type(f1) != 0 || Looping.Q4.Type(f2) != 0) continue;
        const double a1 = Looping.Q4.Aext(f1), a2 = Looping.Q4.Aext(f2), L = Looping.E2.Lext(e);
        // One very small quadrilateral, two small ones, or an edge extent below 0.25 is enough by
        // itself.
        const bool tiny =
            a1 < TINY_SMALL_QUAD || a2 < TINY_SMALL_QUAD || (a1 < SMALL && a2 < SMALL) || 4 * L < 1.0;
        // Otherwise all three measures must be small: both areas up to about 0.707 and the edge up
        // to 0.5. Areas 0.6 and 0.65 with an edge of 0.45 pass; an edge of 0.6 does not.
        if (!tiny && (LONG_EDGE * a1 > 1.0 || LONG_EDGE * a2 > 1.0 || 2 * L > 1.0)) continue;
        int code = 0, done = 0;
        // The smaller of the two goes, f2 when they are equal; code 0 leaves the diagonal to
        // Looping_Collapse_Quad.
        Looping_Collapse_Quad(a2 > a1 ? f1 : f2, code, done);
        count += done;
    }
    return count;
}

// The first quadrilateral of type 0 around interior node n other than f1 and f2; 0 when none.
int Third_Quad(int n, int f1, int f2) {
    if (!Interior(n)) return 0;
    LV_Record& lv = Looping.LV;
    // Fills the shared record, so any ring held there before is lost. At a node of valence 3 one
    // quadrilateral is left besides f1 and f2.
    Looping_Supporting_Quadrangles(n, lv);
    for (int i = 1; i <= lv.nList; ++i) {
        const int q = lv.Face(i);
        if (q > 0 && q != f1 && q != f2 && Looping.Q4.Type(q) == 0) return q;
    }
    return 0;
}

int Valence3_Edge_Phase() {
    int count = 0;
    const int ne = Looping.E2.nEdge;
    for (int e = 1; e <= ne; ++e) {
        if (Looping.E2.Type(e) != 0 || Looping.E2.Lext(e) > LONG_EDGE) continue;
        const int P1 = Looping.E2.Edge(2 * e - 1), P2 = Looping.E2.Edge(2 * e);
        if (!Node_Ok(P1) || !Node_Ok(P2)) continue;
        const int t1 = Looping.V2.Type(P1), t2 = Looping.V2.Type(P2);
        const int v1 = Looping.V2.Valence(P1), v2 = Looping.V2.Valence(P2);
        // Looks for an edge with too few edges at both ends: two interior nodes of valence 3, or
        // one of them next to a boundary node of valence 2.
        const bool pattern = (t1 == 0 && v1 == 3 && t2 == 0 && v2 == 3) ||
                             (t1 > 0 && v1 == 2 && t2 == 0 && v2 == 3) ||
                             (t1 == 0 && v1 == 3 && t2 > 0 && v2 == 2);
        if (!pattern) continue;
        const int f1 = Looping.E2.Face(2 * e - 1), f2 = Looping.E2.Face(2 * e);
        if (f1 == 0 || f2 == 0) continue;
        int W = Third_Quad(P1, f1, f2);
        if (W == 0) W = Third_Quad(P2, f1, f2);
        if (W == 0) continue;
        int p = 0;
        // Finds the corner through which W touches the edge; that corner is the one removed later.
        for (int k = 1; k <= 4 && p == 0; ++k) {
            const int c = Looping.Q4.Face(4 * W - 4 + k);
            if (c == P1 || c == P2) p = k;
        }
        if (p == 0) continue;
        bool others_ok = true;
        for (int k = 1; k <= 3; ++k) {
            // The corners beside p each lose an edge, so they need at least 4 to keep 3; the same
            // bound is applied to the opposite corner, which survives.
            if (Looping.V2.Valence(Looping.Q4.Face(4 * W - 4 + Cyc(p + k))) < 4) others_ok = false;
        }
        if (!others_ok) continue;
        const int quads[3] = {f1, f2, W};
        bool collapse = Looping.E2.Lext(e) < SMALL;
        for (int q : quads) collapse = collapse || Small_And_Poor(q);
        int tiny = 0, large = 0;
        for (int q : quads) {
            if (Looping.Q4.Aext(q) < TINY_EDGE_RULE) ++tiny;
            if (Looping.Q4.Aext(q) > SMALL) ++large;
        }
        // Without a short edge or a small, poorly shaped quadrilateral, two very small areas or
        // three areas of at most 0.5 still justify the collapse.
        if (!(collapse || tiny >= 2 || large == 0)) continue;
        // Indexed by p, so that p is the removed corner and the opposite one survives: p = 1 gives
        // 31.
        static const int codes[5] = {0, 31, 42, 13, 24};
        int code = codes[p], done = 0;
        Looping_Collapse_Quad(W, code, done);
        count += done;
    }
    return count;
}

} // namespace

void Looping_Collapse_Pass(int Mode, int& nChanged) {
    nChanged = 0;
    if (Mode < 0 || Mode > 3) return;
    for (int cycle = 1; cycle <= CYCLE_LIMIT; ++cycle) {
        // Doublets go first in every cycle, because a collapse takes an edge from its side corners
        // and can leave a node of valence 2, which the next cycle then removes.
        int sum = Doublet_Phase();
        Log_Write_Values("kC1", {double(sum)});
        if (Mode >= 1) {
            // Mode 0 stops at the doublets. Mode 3 widens the diagonal phase from type 0 to every
            // live quadrilateral, so those at the boundary are looked at too.
            const int k = Diagonal_Phase(Mode == 3);
            Log_Write_Values("kC2", {double(k)});
            sum += k;
        }
        if (Mode == 2 || Mode == 3) {
            const int k = Mode == 2 ? Small_Quad_Phase() : Valence3_Edge_Phase();
            Log_Write_Values("kC3", {double(k)});
            sum += k;
        }
        nChanged += sum;
        // A cycle without a change would only repeat itself, so it ends the pass before the limit.
        if (sum == 0) break;
    }
}
