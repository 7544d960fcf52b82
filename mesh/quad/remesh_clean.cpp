#include "mesh/quad/remesh_clean.h"

#include <cmath>
#include <numbers>

#include "base/angle.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/remesh_boundary.h"
#include "mesh/quad/remesh_pliant.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

constexpr const char* NODE_NOT_N = "all(WPCS.V2.Node(noff1:noff1+1) /= nV";
constexpr const char* NODE_NOT_K = "all(WPCS.V2.Node(noff1:noff1+1) /= kV";
constexpr const char* EDGE_NOT_N = "all(WPCS.E2.Edge(noff1:noff1+1) /= nV";
constexpr const char* EDGE_NOT_K = "all(WPCS.E2.Edge(noff1:noff1+1) /= kV";

bool Remesh_Clean_Corner(int code) { return code >= 1 && WPCS_Kind(code) == 2; }
bool Remesh_Clean_Valid_Node(int i) { return i >= 1 && i <= WPCS.V2.nXYZ; }
bool Valid_Edge(int e) { return e >= 1 && e <= WPCS.E2.nEdge; }
const double* Remesh_Clean_Node_XY(int i) { return WPCS.V2.XY.At(2 * i - 1); }

// The angle (0 .. pi) at node k between its previous and next node; 0 when a link is missing.
double Node_Angle(int k) {
    const int p = WPCS.V2.Node(2 * k - 1), q = WPCS.V2.Node(2 * k);
    if (!Remesh_Clean_Valid_Node(p) || !Remesh_Clean_Valid_Node(q)) return 0.0;
    double a = 0.0;
    Vertex_Angle(0, Remesh_Clean_Node_XY(p), Remesh_Clean_Node_XY(k), Remesh_Clean_Node_XY(q), a);
    return a;
}

// The first corner node with an index from `from` to `last`; 0 for none.
int Next_Corner(int from, int last) {
    for (int k = from; k <= last; ++k)
        if (Remesh_Clean_Corner(WPCS.V2.Type(k))) return k;
    return 0;
}

// The slot (1-based position in the pair list) of the pair of item `owner` that holds `value`; when
// neither does (or the owner is no item) the numbers go to the log and the run stops with `text`.
int Slot_Holding(Array_I4& pairs, int owner, int count, int value, const char* text) {
    if (owner >= 1 && owner <= count) {
        if (pairs(2 * owner - 1) == value) return 2 * owner - 1;
        if (pairs(2 * owner) == value) return 2 * owner;
    }
    Log_Write_Values(text, {double(owner), double(value)});
    Fatal_Stop(text);
}
int Node_Slot(int owner, int value, const char* text) {
    return Slot_Holding(WPCS.V2.Node, owner, WPCS.V2.nXYZ, value, text);
}
int Remesh_Clean_Edge_Slot(int owner, int value, const char* text) {
    return Slot_Holding(WPCS.E2.Edge, owner, WPCS.E2.nEdge, value, text);
}

// Deletes the edges of node k except keep1 and keep2.
void Delete_Edges_Of(int k, int keep1, int keep2) {
    for (int s = 2 * k - 1; s <= 2 * k; ++s) {
        const int e = WPCS.V2.Edge(s);
        if (Valid_Edge(e) && e != keep1 && e != keep2) WPCS.E2.Type(e) = -1;
    }
}

// The bent stretch i .. j between two unmarked corners shrinks to its middle node m, a corner that
// takes over the edge before i and the edge after j. False (nothing changed) when the stretch is the
// whole loop, which would leave nothing to link m to.
bool Merge_Stretch(int i, int j, int m) {
    auto& V2 = WPCS.V2;
    const int p = V2.Node(2 * i - 1), n = V2.Node(2 * j);
    const int eb = V2.Edge(2 * i - 1), ea = V2.Edge(2 * j);
    if ((p >= i && p <= j) || (n >= i && n <= j)) return false;

    // Every link about to change must hold the node it replaces.
    const int p_slot = Node_Slot(p, i, NODE_NOT_N);
    const int n_slot = Node_Slot(n, j, NODE_NOT_K);
    const int eb_slot = Remesh_Clean_Edge_Slot(eb, i, EDGE_NOT_N);
    const int ea_slot = Remesh_Clean_Edge_Slot(ea, j, EDGE_NOT_K);

    Log_Write_Values("CCC", {double(m)});
    for (int k = i; k <= j; ++k) {
        if (k == m) continue;
        Delete_Edges_Of(k, eb, ea);
        V2.Type(k) = -1;
    }
    V2.Type(m) = 2;
    V2.Node(2 * m - 1) = p;
    V2.Node(2 * m) = n;
    V2.Edge(2 * m - 1) = eb;
    V2.Edge(2 * m) = ea;
    V2.Node(p_slot) = m;
    V2.Node(n_slot) = m;
    WPCS.E2.Edge(eb_slot) = m;
    WPCS.E2.Edge(ea_slot) = m;
    WPCS_E2_Update(eb, eb);
    WPCS_E2_Update(ea, ea);
    return true;
}

// The bent stretch i .. j with a marked corner at one end: i is joined to j by the edge after i and
// the nodes between go.
void Join_Stretch(int i, int j) {
    auto& V2 = WPCS.V2;
    const int ei = V2.Edge(2 * i), ea = V2.Edge(2 * j);
    const int first = V2.Node(2 * i), last = V2.Node(2 * j - 1);

    // The links cut here must be those of the stretch's own ends.
    Node_Slot(first, i, NODE_NOT_N);
    Node_Slot(last, j, NODE_NOT_K);
    const int ei_slot = Remesh_Clean_Edge_Slot(ei, i, EDGE_NOT_N);
    Remesh_Clean_Edge_Slot(V2.Edge(2 * j - 1), j, EDGE_NOT_K);

    Log_Write("BBB");
    for (int k = i + 1; k < j; ++k) {
        Delete_Edges_Of(k, ei, ea);
        V2.Type(k) = -1;
    }
    if (V2.Node(2 * i - 1) == V2.Node(2 * i))
        V2.Node(2 * i - 1) = j;
    else
        V2.Node(2 * i) = j;
    V2.Node(2 * j - 1) = i;
    // The edge keeps its start i; its other end becomes j.
    WPCS.E2.Edge(ei_slot % 2 == 1 ? ei_slot + 1 : ei_slot - 1) = j;
    V2.Edge(2 * j - 1) = ei;
    WPCS_E2_Update(ei, ei);
}

bool Remesh_Clean_Degenerate_Normal(int e) {
    if (!Valid_Edge(e)) return true;
    return std::fabs(WPCS.E2.Norm(2 * e - 1)) < EPS_R8 && std::fabs(WPCS.E2.Norm(2 * e)) < EPS_R8;
}
double Length_Of(int e) { return Valid_Edge(e) ? WPCS.E2.Leng(e) : 0.0; }

// Between two corner nodes a and b of edge e: the end to give way.
int Corner_To_Give_Way(int e, int a, int b) {
    const int ea = WPCS.V2.Edge(2 * a - 1), eb = WPCS.V2.Edge(2 * b);
    if (Remesh_Clean_Degenerate_Normal(e) || Remesh_Clean_Degenerate_Normal(ea)) return a;
    if (Remesh_Clean_Degenerate_Normal(eb)) return b;
    if (Length_Of(eb) > std::numbers::sqrt2 * Length_Of(ea)) return a;
    if (Length_Of(ea) > std::numbers::sqrt2 * Length_Of(eb)) return b;
    double da = 0.0, db = 0.0;
    Vec_Dot_R8(WPCS.E2.Norm.At(2 * ea - 1), WPCS.E2.Norm.At(2 * e - 1), da, 2);
    Vec_Dot_R8(WPCS.E2.Norm.At(2 * e - 1), WPCS.E2.Norm.At(2 * eb - 1), db, 2);
    return da > db ? a : b;
}

// The free edge still to try (Actv 1) with the smallest normalised length, the lowest-numbered
// among equals; 0 when there is none.
int Remesh_Clean_Shortest_Candidate() {
    int best = 0;
    for (int e = 1; e <= WPCS.E2.nEdge; ++e) {
        const int t = WPCS.E2.Type(e);
        if (t < 1 || WPCS_Kind(t) != 1 || WPCS.E2.Actv(e) != 1) continue;
        if (best == 0 || WPCS.E2.Lext(e) < WPCS.E2.Lext(best)) best = e;
    }
    return best;
}

} // namespace

void DIES_Clean() {
    auto& V2 = WPCS.V2;
    const double a10 = Deg_To_Rad_R8(10.0);
    const double a01 = Deg_To_Rad_R8(0.1);
    int count = 0;
    int start = 1;
    for (;;) {
        const int i = Next_Corner(start, V2.nXYZ - 1);
        if (i == 0) break;
        const int j = Next_Corner(i + 1, V2.nXYZ);
        if (j == 0) break;
        start = j;

        double length = 0.0, size = 0.0;
        for (int k = i; k <= j; ++k) {
            if (V2.Type(k) < 1) continue;
            if (k < j && Valid_Edge(V2.Edge(2 * k))) length += WPCS.E2.Leng(V2.Edge(2 * k));
            size += V2.Size(k);
        }
        size /= double(j - i + 1);
        if (length / size * std::numbers::sqrt2 > 1.0) continue;

        bool straight = true;
        for (int k = i + 1; k < j && straight; ++k)
            if (V2.Type(k) >= 1 && !(std::fabs(Node_Angle(k) - PI_R8) < a01)) straight = false;
        if (straight) {
            // Corners that hardly turn are not worth keeping on so short a stretch.
            const bool flat_i = std::fabs(Node_Angle(i) - PI_R8) < a10;
            const bool flat_j = std::fabs(Node_Angle(j) - PI_R8) < a10;
            if (flat_i) V2.Type(i) = 1;
            if (flat_j) V2.Type(j) = 1;
            continue;
        }

        if (V2.Type(i) <= 1000 && V2.Type(j) <= 1000) {
            if (Merge_Stretch(i, j, (i + j) / 2)) ++count;
        } else {
            Join_Stretch(i, j);
            ++count;
        }
    }
    Log_Write_Values("DIES_Clean", {double(count)});
}

void Remesh_Untangle(int& changed) {
    changed = 0;
    int spikes = 0, cuts = 0;
    Remesh_Spike_Pass(Deg_To_Rad_R8(1.0), 0, changed, spikes);
    Remesh_Crossing_Pass(changed, cuts);
}

void Remesh_Clean() {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    for (int e = 1; e <= E2.nEdge; ++e)
        if (E2.Type(e) >= 0) E2.Actv(e) = 1;
    const int tries = E2.nEdge;
    int count = 0;
    for (int n = 0; n < tries; ++n) {
        const int e = Remesh_Clean_Shortest_Candidate();
        if (e == 0 || E2.Lext(e) > 0.1) break;
        const int a = E2.Edge(2 * e - 1), b = E2.Edge(2 * e);
        const int ta = V2.Type(a), tb = V2.Type(b);
        if (E2.Type(e) == 1001 && ta > 1001 && tb > 1001) {
            E2.Actv(e) = 0;
            continue;
        }
        // The collapse picks its end by the end codes: the end to give way becomes ordinary.
        if (ta > 1001 && tb > 1)
            V2.Type(b) = 1;
        else if (tb > 1001 && ta > 1)
            V2.Type(a) = 1;
        else if (WPCS_Kind(ta) == 2 && WPCS_Kind(tb) == 2)
            V2.Type(Corner_To_Give_Way(e, a, b)) = 1;
        int done = 0;
        WPCS_Collapse_Edge(e, 1, done);
        if (done == 1)
            ++count;
        else
            E2.Actv(e) = 0;
    }
    Log_Write_Values("Remesh_Clean", {double(count)});
}
