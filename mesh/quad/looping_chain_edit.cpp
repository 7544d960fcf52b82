#include "mesh/quad/looping_chain_edit.h"

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_chain_relax.h"
#include "mesh/quad/looping_numerics.h"
#include "platform/fatal.h"

namespace {

Candidate_V2_Group& V2() { return Candidate.V2; }
Candidate_E2_Group& E2() { return Candidate.E2; }

bool Point_In_Range(int k) { return k >= 1 && k <= Candidate.V2.nXYZ; }
bool Edge_In_Range(int e) { return e >= 1 && e <= Candidate.E2.nEdge; }

// A point to be relaxed again from a fresh count.
void Mark(int k) {
    if (!Point_In_Range(k)) return;
    V2().Active(k) = 1;
    V2().Count(k) = 0;
}

// The slot (2k - 1 before 2k) of point k's link pair that holds point q; 0 when neither does.
int Link_Slot(int k, int q) {
    if (!Point_In_Range(k)) return 0;
    if (V2().Node(2 * k - 1) == q) return 2 * k - 1;
    if (V2().Node(2 * k) == q) return 2 * k;
    return 0;
}

void Relax_Point(int k, int mode, int& changed) {
    if (mode == 1)
        Candidate_Relax_Balanced(k, 0, changed);
    else
        Candidate_Relax(k, 0, changed);
}

// Point p and its two neighbours are made active and relaxed in up to three sweeps, until a sweep
// moves nothing.
void Relax_Around(int p, int mode) {
    const int around[3] = {p, V2().Node(2 * p - 1), V2().Node(2 * p)};
    for (int q : around)
        if (Point_In_Range(q)) V2().Active(q) = 1;
    for (int sweep = 1; sweep <= 3; ++sweep) {
        int changed = 0;
        for (int q : around)
            if (Point_In_Range(q) && V2().Type(q) == 0 && V2().Active(q) == 1) Relax_Point(q, mode, changed);
        if (changed == 0) break;
    }
}

// The texts of the link checks of one collapse: the kept point does not hold the removed one, holds it
// in its first or second slot without being its neighbour, the far neighbour does not hold it, the
// far edge does not end at it.
struct Collapse_Texts {
    const char* keep_link;
    const char* keep_slot1;
    const char* keep_slot2;
    const char* far_link;
    const char* far_edge;
};

// Removes point gone and edge e; kept takes over gone's other neighbour and edge.
void Collapse_Onto(int e, int gone, int kept, int mode, const Collapse_Texts& text) {
    Fatal_Check(Edge_In_Range(e) && Point_In_Range(gone) && Point_In_Range(kept), text.keep_link);
    E2().Type(e) = -1;
    V2().Type(gone) = -1;

    const int l = V2().Node(2 * gone - 1), u = V2().Node(2 * gone);
    const int g = V2().Edge(2 * gone - 1), h = V2().Edge(2 * gone);
    const int k1 = V2().Node(2 * kept - 1), k2 = V2().Node(2 * kept);
    for (int q : {l, u, k1, k2}) Mark(q);

    const int s = Link_Slot(kept, gone);
    if (s == 0) Fatal_Stop(text.keep_link);
    int o = 0;
    if (l == kept) {
        V2().Node(s) = u;
        V2().Edge(s) = h;
        o = u;
    } else if (u == kept) {
        V2().Node(s) = l;
        V2().Edge(s) = g;
        o = l;
    } else {
        Fatal_Stop(s == 2 * kept - 1 ? text.keep_slot1 : text.keep_slot2);
    }

    const int so = Link_Slot(o, gone);
    if (so == 0) Fatal_Stop(text.far_link);
    V2().Node(so) = kept;
    const int eo = V2().Edge(so);
    if (!Edge_In_Range(eo)) Fatal_Stop(text.far_edge);
    if (E2().Edge(2 * eo - 1) == gone)
        E2().Edge(2 * eo - 1) = kept;
    else if (E2().Edge(2 * eo) == gone)
        E2().Edge(2 * eo) = kept;
    else
        Fatal_Stop(text.far_edge);
    Extent_Edge_Looping(eo, eo);

    Relax_Around(kept, mode);
}

} // namespace

void Candidate_Split(int e, int mode) {
    Fatal_Check(Edge_In_Range(e), "Candidate_Split-aaaa");
    if (V2().nXYZ + 1 > V2().kXYZ) {
        const int c = V2().nXYZ + 1001;
        Candidate_Resize_V2(Candidate, c);
        V2().kXYZ = c;
    }
    // The new edge needs a slot as well; the point and edge counts of a chain differ by one.
    const int c = V2().nXYZ + 1 > E2().nEdge + 1 ? V2().nXYZ + 1 : E2().nEdge + 1;
    if (c > E2().kEdge) {
        Candidate_Resize_E2(E2(), c + 1000);
        E2().kEdge = c + 1000;
    }

    const int a = E2().Edge(2 * e - 1), b = E2().Edge(2 * e);
    // Both links are checked before anything changes, so a broken chain is left as it was.
    const int sa = Link_Slot(a, b);
    if (sa == 0) Fatal_Stop("Candidate_Split-aaaa");
    const int sb = Link_Slot(b, a);
    if (sb == 0) Fatal_Stop("Candidate_Split-bbbb");
    Mark(a);
    Mark(b);

    const int p = V2().nXYZ + 1;
    V2().nXYZ = p;
    Vec_Mid_R8(V2().XY.At(2 * a - 1), V2().XY.At(2 * b - 1), V2().XY.At(2 * p - 1), 2);
    V2().Type(p) = 0;
    V2().Active(p) = 1;
    V2().Count(p) = 0;

    const int f = E2().nEdge + 1;
    V2().Node(sa) = p;
    V2().Edge(sa) = e;
    V2().Node(sb) = p;
    V2().Edge(sb) = f;

    E2().Edge(2 * e - 1) = a;
    E2().Edge(2 * e) = p;
    E2().Type(e) = 0;
    V2().Node(2 * p - 1) = a;
    V2().Node(2 * p) = b;
    V2().Edge(2 * p - 1) = e;
    V2().Edge(2 * p) = f;
    E2().nEdge = f;
    E2().Edge(2 * f - 1) = p;
    E2().Edge(2 * f) = b;
    E2().Type(f) = 0;

    Density_At_Nodes_Looping(p, p);
    Extent_Edge_Looping(f, f);
    Extent_Edge_Looping(e, e);

    Relax_Around(p, mode);
}

void Candidate_Collapse(int e, int mode) {
    Fatal_Check(Edge_In_Range(e), "Candidate.V2.Edge(noff1  ) == loc_E2");
    const int n1 = E2().Edge(2 * e - 1), n2 = E2().Edge(2 * e);
    Fatal_Check(Point_In_Range(n1) && Point_In_Range(n2), "Candidate.V2.Edge(noff1  ) == loc_E2");
    int gone = 0;
    if (V2().Type(n1) > 0) {
        if (V2().Type(n2) > 0) Fatal_Stop("Candidate.V2.Type(n1) > 0 and Candidate.V2.Type(n2) > 0");
        gone = n2;
        Candidate_Collapse_N2(e, n1, n2, mode);
    } else if (V2().Type(n2) > 0) {
        gone = n1;
        Candidate_Collapse_N1(e, n1, n2, mode);
    } else {
        // The point whose other edge is the shorter one goes, stretching that edge to the point kept.
        const auto other_extent = [&](int n) {
            int other = 0;
            if (V2().Edge(2 * n - 1) == e)
                other = V2().Edge(2 * n);
            else if (V2().Edge(2 * n) == e)
                other = V2().Edge(2 * n - 1);
            if (!Edge_In_Range(other)) Fatal_Stop("Candidate.V2.Edge(noff1  ) == loc_E2");
            return E2().Lext(other);
        };
        const double A = other_extent(n1);
        const double B = other_extent(n2);
        if (B > A) {
            gone = n1;
            Candidate_Collapse_N1(e, n1, n2, mode);
        } else {
            gone = n2;
            Candidate_Collapse_N2(e, n1, n2, mode);
        }
    }
    Mark(V2().Node(2 * gone - 1));
    Mark(V2().Node(2 * gone));
}

void Candidate_Collapse_N1(int e, int n1, int n2, int mode) {
    static const Collapse_Texts text = {"Candidate_Collapse_N1-aaaa",
                                        "Candidate_Collapse_N1-Candidate.V2.Node(noff2  ) == n1",
                                        "Candidate_Collapse_N1-Candidate.V2.Node(noff2+1) == n1",
                                        "Candidate_Collapse_N1-bbbb", "Candidate.E2.Edge(noff2  ) == n1"};
    Collapse_Onto(e, n1, n2, mode, text);
}

void Candidate_Collapse_N2(int e, int n1, int n2, int mode) {
    static const Collapse_Texts text = {"Candidate_Collapse_N2-aaaa",
                                        "Candidate_Collapse_N2-Candidate.V2.Node(noff1  ) == n2",
                                        "Candidate_Collapse_N2-Candidate.V2.Node(noff1+1) == n2",
                                        "Candidate_Collapse_N2-bbbb", "Candidate.E2.Edge(noff2  ) == n2"};
    Collapse_Onto(e, n2, n1, mode, text);
}
