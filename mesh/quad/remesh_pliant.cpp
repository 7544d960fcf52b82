/*
 * Adapts the number and spacing of the boundary nodes in WPCS to the density field by removing
 * short edges, splitting long ones, refining the field itself and sliding nodes. Nodes and edges
 * refer to each other by 1-based numbers: entries 2i-1 and 2i of V2.Node and V2.Edge hold the
 * previous and next links of node i, and E2.Edge holds the two ends of an edge. A split appends
 * entries, while a removal only sets Type to -1 and leaves the slot, so numbers stay valid. After
 * a change of links the affected lengths are recomputed at once, because the next choice reads
 * them. Actv and Iter carry the state between passes: changes wake the surroundings, and a growing
 * Iter loosens the tests.
 */
#include "mesh/quad/remesh_pliant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/looping_histogram.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/remesh_density.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

constexpr double REMESH_PLIANT_EPS = EPS_R8;

double X(int i) { return WPCS.V2.XY(2 * i - 1); }
double Y(int i) { return WPCS.V2.XY(2 * i); }

double Remesh_Pliant_Fold(double x) { return x <= 1.0 ? x : 1.0 / x; }

double Distance(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

void Activate_Node(int i) {
    // Number 0 stands for a missing neighbour at an open end, which has no entry to write.
    if (i > 0) WPCS.V2.Actv(i) = 1;
}
void Activate_Edge(int e) {
    if (e > 0) WPCS.E2.Actv(e) = 1;
}
void Reset_Iter(int i) {
    if (i > 0) WPCS.V2.Iter(i) = 0;
}
// Iter selects the power of the balance tests and the size of a negligible step, so raising it
// makes a stubborn node easier to satisfy.
void Count_Move(int i) { WPCS.V2.Iter(i) = std::min(WPCS.V2.Iter(i) + 1, 100); }

// The check texts of one removal variant.
struct Remesh_Pliant_Collapse_Texts {
    const char* Previous; // kept node's previous slot holds the removed node, links inconsistent
    const char* Next;     // the same in the next slot
    const char* Unlinked; // kept node not linked to the removed node
    const char* Edge_End; // taking-over edge does not end at the removed node
    const char* Far;      // far neighbour not linked to the removed node
};

constexpr Remesh_Pliant_Collapse_Texts N1_TEXTS = {
    "Bossen_E2_Edge_Collapse_N1-WPCS.V2.Node(noff2  ) == n1",
    "Bossen_E2_Edge_Collapse_N1-WPCS.V2.Node(noff2+1) == n1", "Bossen_E2_Edge_Collapse_N1-aaaa",
    "WPCS.E2.Edge(noff2  ) == n1", "Bossen_E2_Edge_Collapse_N1-bbbb"};
constexpr Remesh_Pliant_Collapse_Texts N2_TEXTS = {
    "Bossen_E2_Edge_Collapse_N2-WPCS.V2.Node(noff1  ) == n2",
    "Bossen_E2_Edge_Collapse_N2-WPCS.V2.Node(noff1+1) == n2", "Bossen_E2_Edge_Collapse_N2-aaa",
    "WPCS.E2.Edge(noff2  ) == n2", "Bossen_E2_Edge_Collapse_N2-bbbb"};

// Activates the two neighbours (with Iter 0) and the two edges of node v.
void Wake_Around(int v) {
    for (int s = 2 * v - 1; s <= 2 * v; ++s) {
        const int w = WPCS.V2.Node(s);
        Activate_Node(w);
        Reset_Iter(w);
        Activate_Edge(WPCS.V2.Edge(s));
    }
}

// Removes node r, an end of edge e, and keeps x, its other end.
void Collapse_End(int e, int x, int r, const Remesh_Pliant_Collapse_Texts& text) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    // Has to be read before Type is overwritten with -1 below.
    const bool fixed = WPCS_Kind(V2.Type(r)) == 2;
    E2.Type(e) = -1;
    V2.Type(r) = -1;
    // Both calls follow the old links and so must run before the relinking. They also set Actv of
    // the removed node and edge to 1; Type, not Actv, tells that an entry is gone.
    Wake_Around(x);
    Wake_Around(r);
    if (fixed) {
        // The remaining edge now reaches past the curve end.
        const int other = V2.Edge(2 * r - 1) == e ? V2.Edge(2 * r) : V2.Edge(2 * r - 1);
        if (other > 0) E2.Curve(other) = 0;
    }

    int slot = 0; // the slot of x that holds r
    const char* broken = nullptr;
    // Either orientation is accepted. Take the chain 4-5-6 with r = 5 and x = 6: slot 11 of node 6
    // holds 5, the far slot of node 5 is 9, and y is 4. Node 6 then gets 4 as its previous node
    // together with the edge 4-5, node 4 gets 6 as its next node, and that edge becomes 4-6.
    if (V2.Node(2 * x - 1) == r) {
        slot = 2 * x - 1;
        broken = text.Previous;
    } else if (V2.Node(2 * x) == r) {
        slot = 2 * x;
        broken = text.Next;
    } else {
        Log_Write_Values(text.Unlinked,
                         {double(x), double(r), double(V2.Node(2 * x - 1)), double(V2.Node(2 * x))});
        Fatal_Stop(text.Unlinked);
    }
    int far_slot; // the slot of r on the side away from x
    if (V2.Node(2 * r - 1) == x)
        far_slot = 2 * r;
    else if (V2.Node(2 * r) == x)
        far_slot = 2 * r - 1;
    else
        Fatal_Stop(broken);
    const int y = V2.Node(far_slot);
    V2.Node(slot) = y;
    V2.Edge(slot) = V2.Edge(far_slot);

    // r was the open end of a chain, so x is the new end and there is no far edge to reconnect.
    if (y <= 0) return;
    Wake_Around(y);
    int y_slot;
    if (V2.Node(2 * y - 1) == r)
        y_slot = 2 * y - 1;
    else if (V2.Node(2 * y) == r)
        y_slot = 2 * y;
    else
        Fatal_Stop(text.Far);
    V2.Node(y_slot) = x;
    // The far edge survives under its own number, so y keeps its edge entry and only the end of
    // the edge that named r changes.
    const int f = V2.Edge(y_slot);
    if (f <= 0) Fatal_Stop(text.Edge_End);
    if (E2.Edge(2 * f - 1) == r)
        E2.Edge(2 * f - 1) = x;
    else if (E2.Edge(2 * f) == r)
        E2.Edge(2 * f) = x;
    else
        Fatal_Stop(text.Edge_End);
    WPCS_E2_Update(f, f);
}

// Removes node r of edge e by the variant that matches its end.
void Remove_End(int e, int r) {
    const int a = WPCS.E2.Edge(2 * e - 1), b = WPCS.E2.Edge(2 * e);
    if (r == a)
        Bossen_E2_Edge_Collapse_N1(e, a, b);
    else if (r == b)
        Bossen_E2_Edge_Collapse_N2(e, a, b);
    else
        Fatal_Stop("Bossen_E2_Edge_Collapse");
}

bool Zero_Normal(int e) {
    // A missing edge counts as one without a normal. Choose_End relies on this to return before it
    // would index the normals with 0.
    if (e <= 0) return true;
    return std::fabs(WPCS.E2.Norm(2 * e - 1)) < REMESH_PLIANT_EPS &&
           std::fabs(WPCS.E2.Norm(2 * e)) < REMESH_PLIANT_EPS;
}
double Remesh_Pliant_Length_Of(int e) { return e > 0 ? WPCS.E2.Leng(e) : 0.0; }

// The end of edge e that the choice rule removes, 0 to decline.
int Choose_End(int e) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    if (e < 1 || e > E2.nEdge || E2.Type(e) < 0 || WPCS_Kind(E2.Type(e)) != 1) return 0;
    const int a = E2.Edge(2 * e - 1), b = E2.Edge(2 * e);
    const int ta = V2.Type(a), tb = V2.Type(b);
    // The order of these rules matters. The comparison with 1000 comes before the one for kind 2,
    // so with types 1001 and 2 the kind 2 node is removed; Collapse_End then makes the remaining
    // edge straight.
    if (E2.Type(e) == 1001 && ta > 1001 && tb > 1001) return 0;
    if (WPCS_Kind(ta) == 2 && WPCS_Kind(tb) == 2) return 0;
    if (ta > 1000 && tb < 1000) return b;
    if (ta < 1000 && tb > 1000) return a;
    if (WPCS_Kind(ta) == 2) return b;
    if (WPCS_Kind(tb) == 2) return a;
    const int pe = V2.Edge(2 * a - 1), ne = V2.Edge(2 * b);
    if (Zero_Normal(e) || Zero_Normal(pe)) return a;
    if (Zero_Normal(ne)) return b;
    // Removing a joins e to the edge before it, removing b to the edge after it. The clearly
    // shorter neighbour is chosen, which keeps the merged edge short.
    if (Remesh_Pliant_Length_Of(ne) > std::numbers::sqrt2 * Remesh_Pliant_Length_Of(pe)) return a;
    if (Remesh_Pliant_Length_Of(pe) > std::numbers::sqrt2 * Remesh_Pliant_Length_Of(ne)) return b;
    double da, db;
    // With neighbours of similar length the normals decide. The larger product marks the flatter
    // corner, and dropping that node changes the outline least: 0.99 at a against 0.7 at b removes
    // a. A tie removes b.
    Vec_Dot_R8(&E2.Norm(2 * pe - 1), &E2.Norm(2 * e - 1), da, 2);
    Vec_Dot_R8(&E2.Norm(2 * e - 1), &E2.Norm(2 * ne - 1), db, 2);
    return da > db ? a : b;
}

// The settle test: true while the node's two lengths are still out of balance.
bool Still_Active(int iter, double a, double b) {
    const double mn = std::min(a, b), mx = std::max(a, b);
    // Lengths 0.9 and 1.0 are out of balance up to a count of 20, since 0.729 is below 0.849. From
    // 21 on they pass: 0.81 is above 0.714 and sqrt(2) * 0.81 = 1.15 is not below 1.
    if (iter <= 20) {
        const double mn3 = mn * mn * mn, mx3 = mx * mx * mx;
        return std::numbers::sqrt2 * mn3 < 1 || mx3 / std::numbers::sqrt2 > 1 ||
               0.8493053794062517 * mx3 > mn3;
    }
    const double mn2 = mn * mn, mx2 = mx * mx;
    return std::numbers::sqrt2 * mn2 < 1 || mx2 / std::numbers::sqrt2 > 1 || 0.714177848998413 * mx2 > mn2;
}

// A fraction above 1 would carry the node past its neighbour and turn the edge round.
double Clamp_Fraction(double t) { return std::clamp(std::clamp(t, -HUGE_R8, HUGE_R8), 0.0, 1.0); }

} // namespace

// The power sets where a length starts to count as short, that is where sqrt(2) x^k falls below 1:
// under 0.891 for 3, 0.841 for 2 and 0.707 for 1.
int Pliant_Strictness(int iter) { return iter <= 20 ? 3 : iter <= 40 ? 2 : 1; }

void WPCS_Split(int e) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    const int n1 = E2.Edge(2 * e - 1), n2 = E2.Edge(2 * e);

    int need = V2.nXYZ + 1;
    if (need > V2.kXYZ) {
        // Grows by 1000 spare entries so that a run of splits does not reallocate each time. The
        // raised need also carries over to the edge arrays below.
        need = V2.nXYZ + 1001;
        WPCS_Resize_V2(WPCS, need);
        V2.kXYZ = need;
    }
    // The new edge needs a slot too, even if the edge count ran ahead of the node count.
    need = std::max(need, E2.nEdge + 1);
    if (need > E2.kEdge) {
        WPCS_Resize_E2(E2, need + 1000);
        E2.kEdge = need + 1000;
    }
    for (int v : {n1, n2}) {
        if (v > 0) {
            V2.Actv(v) = 1;
            V2.Iter(v) = 0;
        }
    }

    double t = 0.5;
    double P[3] = {0, 0, 0};
    // The midpoint must be taken while e still runs from n1 to n2; later e ends at the new node.
    WPCS_Edge_Point(e, n1, n2, t, P);

    const int m = ++V2.nXYZ;
    V2.XY(2 * m - 1) = P[0];
    V2.XY(2 * m) = P[1];
    V2.Type(m) = E2.Type(e);
    V2.Actv(m) = 1;
    V2.Iter(m) = 0;
    V2.Curv(m) = (V2.Curv(n1) + V2.Curv(n2)) / 2;
    V2.Parm(m) = t;

    // Edge e keeps the half at n1 and the new edge f takes the half at n2. The slots of n1 and n2
    // are searched in both directions because an edge need not run from previous to next node.
    const int f = E2.nEdge + 1;
    if (V2.Node(2 * n1) == n2) {
        V2.Node(2 * n1) = m;
        V2.Edge(2 * n1) = e;
    } else if (V2.Node(2 * n1 - 1) == n2) {
        V2.Node(2 * n1 - 1) = m;
        V2.Edge(2 * n1 - 1) = e;
    } else {
        Fatal_Stop("WPCS_Split-aaaa");
    }
    if (V2.Node(2 * n2 - 1) == n1) {
        V2.Node(2 * n2 - 1) = m;
        V2.Edge(2 * n2 - 1) = f;
    } else if (V2.Node(2 * n2) == n1) {
        V2.Node(2 * n2) = m;
        V2.Edge(2 * n2) = f;
    } else {
        Fatal_Stop("WPCS_Split-bbbb");
    }

    E2.Edge(2 * e) = m;
    E2.Actv(e) = 1;
    V2.Node(2 * m - 1) = n1;
    V2.Node(2 * m) = n2;
    V2.Edge(2 * m - 1) = e;
    V2.Edge(2 * m) = f;

    E2.nEdge = f;
    E2.Edge(2 * f - 1) = m;
    E2.Edge(2 * f) = n2;
    E2.Type(f) = E2.Type(e);
    E2.Curve(f) = E2.Curve(e);
    E2.Actv(f) = 1;

    // The size of the new node must exist before the lengths of the two halves are normalised with
    // it.
    WPCS_V2_Update(m, m);
    WPCS_E2_Update(f, f);
    WPCS_E2_Update(e, e);
}

void Bossen_E2_Edge_Collapse_N1(int e, int a, int b) { Collapse_End(e, b, a, N1_TEXTS); }
void Bossen_E2_Edge_Collapse_N2(int e, int a, int b) { Collapse_End(e, a, b, N2_TEXTS); }

void WPCS_Collapse_Node(int r, int e, int& done) {
    done = 0;
    // The caller picks the node, so none of the rules of Choose_End apply here.
    Remove_End(e, r);
    done = 1;
}

void WPCS_Collapse_Edge(int e, int /*unused*/, int& done) {
    done = 0;
    const int r = Choose_End(e);
    // The edge was declined; done stays 0 and the links are unchanged.
    if (r == 0) return;
    Remove_End(e, r);
    done = 1;
}

void Bossen_E2_Edge_Collapse(int /*law*/) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    int count = 0;
    for (int i = 1; i <= V2.nXYZ; ++i) {
        if (WPCS_Kind(V2.Type(i)) != 1 || V2.Actv(i) % 1000 != 1) continue;
        // Neighbours and edges are saved first, because a removal relinks the slots they come
        // from.
        const int p = V2.Node(2 * i - 1), n = V2.Node(2 * i);
        const int eb = V2.Edge(2 * i - 1), ea = V2.Edge(2 * i);
        const double a = E2.Lext(eb), b = E2.Lext(ea);
        const double mn = std::min(a, b), mx = std::max(a, b), avg = (a + b) / 2;
        const int k = Pliant_Strictness(V2.Iter(i));
        // E below 0.2 removes the node at once; from 0.2 up to 1 the power must be 1, or the
        // longer edge or the mean must be short as well. With k = 3, lengths 0.8 and 0.9 give E =
        // 0.72 and a mean value of 0.87, so the node goes. With 0.8 and 1.1 the mean gives 1.21
        // and the node stays but is kept active.
        const double E = std::numbers::sqrt2 * std::pow(mn, k);
        // The node merges into the neighbour across its shorter edge, so the longer edge is the
        // one stretched. Equal lengths select the edge to the next node.
        const int shorter = b > a ? eb : ea;
        if (E < 0.2) {
            Remove_End(shorter, i);
            ++count;
        } else if (E < 1) {
            if (k == 1 || std::numbers::sqrt2 * std::pow(mx, k) < 1 ||
                std::numbers::sqrt2 * std::pow(avg, k) < 1) {
                Remove_End(shorter, i);
                ++count;
            }
            Activate_Node(i);
            Activate_Node(p);
            Activate_Node(n);
            Activate_Edge(eb);
            Activate_Edge(ea);
        }
    }
    Log_Write_Values("nC  ", {double(count)});
}

void Bossen_E2_Clean(int /*flag*/) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    auto wake_all = [&] {
        for (int i = 1; i <= V2.nXYZ; ++i) {
            if (V2.Type(i) >= 0) {
                V2.Actv(i) = 1;
                V2.Iter(i) = 0;
            }
        }
        for (int e = 1; e <= E2.nEdge; ++e) {
            if (E2.Type(e) >= 0) E2.Actv(e) = 1;
        }
    };
    wake_all();
    int count = 0;
    // The number of rounds is fixed beforehand, which bounds the loop even though removals wake
    // declined edges around them again.
    const int rounds = E2.nEdge;
    for (int round = 0; round < rounds; ++round) {
        int best = 0;
        for (int e = 1; e <= E2.nEdge; ++e) {
            if (E2.Actv(e) != 1 || WPCS_Kind(E2.Type(e)) != 1) continue;
            if (best == 0 || E2.Lext(e) < E2.Lext(best)) best = e;
        }
        // The best edge is the shortest candidate, so once it exceeds half a target size no other
        // can qualify.
        if (best == 0 || E2.Lext(best) > 0.5) break;
        int done = 0;
        WPCS_Collapse_Edge(best, 0, done);
        if (done == 1)
            ++count;
        else
            E2.Actv(best) = 0;
    }
    Log_Write_Values("Bossen_E2_Clean", {double(count)});
    // Gives the following passes a fully active boundary. If nothing was removed, the edges
    // declined above keep Actv 0.
    if (count != 0) wake_all();
}

void Bossen_E2_Subdivision(int& changed) {
    auto& E2 = WPCS.E2;
    Log_Write("");
    Log_Write("Bossen_E2_Subdivision");
    changed = 0;
    bool any = false;
    for (int e = 1; e <= E2.nEdge && !any; ++e) any = WPCS_Kind(E2.Type(e)) == 1;
    if (!any) return;

    int kC = 0;
    for (int nR = 1; nR <= 10; ++nR) {
        int nC = 0;
        // A round splits at most a quarter of the edges, counted at its start: 40 edges allow 10
        // splits, and the 50 that result allow 12 in the next round.
        const int m = E2.nEdge / 4;
        for (int j = 0; j < m; ++j) {
            int best = 0;
            for (int e = 1; e <= E2.nEdge; ++e) {
                if (WPCS_Kind(E2.Type(e)) != 1) continue;
                if (best == 0 || E2.Lext(e) > E2.Lext(best)) best = e;
            }
            // The limit is reached at a length of about 1.19 target sizes. The search restarts
            // after each split, so the new halves compete with the other edges, and the longest
            // edge below the limit ends the round.
            if (best == 0 || E2.Lext(best) * E2.Lext(best) / std::numbers::sqrt2 < 1) break;
            WPCS_Split(best);
            ++nC;
        }
        kC += nC;
        Log_Write_Values("nR, nC, kC", {double(nR), double(nC), double(kC)});
        // changed keeps the 1 set by an earlier round.
        if (nC == 0) return;
        changed = 1;
        double leng_min = HUGE_R8, leng_max = -HUGE_R8, lext_min = HUGE_R8, lext_max = -HUGE_R8;
        for (int e = 1; e <= E2.nEdge; ++e) {
            if (WPCS_Kind(E2.Type(e)) != 1) continue;
            leng_min = std::min(leng_min, E2.Leng(e));
            leng_max = std::max(leng_max, E2.Leng(e));
            lext_min = std::min(lext_min, E2.Lext(e));
            lext_max = std::max(lext_max, E2.Lext(e));
        }
        Log_Write_Values("minval(WPCS.E2.Leng(1:WPCS.E2.nEdge)", {leng_min});
        Log_Write_Values("maxval(WPCS.E2.Leng(1:WPCS.E2.nEdge)", {leng_max});
        Log_Write_Values("minval(WPCS.E2.Lext(1:WPCS.E2.nEdge)", {lext_min});
        Log_Write_Values("maxval(WPCS.E2.Lext(1:WPCS.E2.nEdge)", {lext_max});
    }
}

void Bossen_E2_Density(int& changed) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    changed = 0;
    const double BD = Density.BD;
    Array_R8 length, ratio;
    Array_Resize_R8(length, V2.nXYZ);
    Array_Resize_R8(ratio, V2.nXYZ);

    int count = 0;
    for (int e = 1; e <= E2.nEdge; ++e) {
        if (WPCS_Kind(E2.Type(e)) != 1) continue;
        const double lext = E2.Lext(e);
        // Only edges clearly shorter than their target but not degenerate count. Here the field is
        // adapted to the boundary, not the boundary to the field.
        if (lext < 0.2 || lext > 1 / std::numbers::sqrt2) continue;
        // Leads to a refinement factor of BD / Leng, limited to 5. With BD = 1 and Leng = 0.4, r
        // is 0.5 and the factor 2.5, so the size at the region's centre is 0.4, the length the
        // edge already has.
        const double r = std::clamp(BD / (5 * E2.Leng(e)), 0.0, 1.0);
        if (r < REMESH_PLIANT_EPS) continue;
        for (int end = 0; end < 2; ++end) {
            const int v = E2.Edge(2 * e - 1 + end);
            double sum = 0;
            int used = 0;
            for (int s = 2 * v - 1; s <= 2 * v; ++s) {
                const int g = V2.Edge(s);
                // Degenerate edges are left out of the mean, since they would shrink the radius of
                // the region.
                if (g > 0 && E2.Lext(g) >= 0.2) {
                    sum += E2.Leng(g);
                    ++used;
                }
            }
            const double L = used > 0 ? sum / used : 0.0;
            if (L < REMESH_PLIANT_EPS) break;
            // A node shared by two short edges keeps the largest length and ratio, so it asks for
            // one region that covers both.
            length(v) = std::max(length(v), L);
            ratio(v) = std::max(ratio(v), r);
            ++count;
            // The loop that registers regions visits only nodes with Actv 1, so this activation is
            // needed for the result and not just for later passes.
            Activate_Node(E2.Edge(2 * e - 1));
            Activate_Node(E2.Edge(2 * e));
            Activate_Edge(V2.Edge(2 * v - 1));
            Activate_Edge(V2.Edge(2 * v));
            if (end == 1) Log_Write_Values("WPCS.E2.nEdge", {double(count), lext});
        }
    }
    Log_Write("");
    Log_Write_Values("Bossen_E2_Density", {double(count)});
    if (count == 0) {
        Array_Free_R8(length);
        Array_Free_R8(ratio);
        return;
    }

    int regions = 0;
    for (int i = 1; i <= V2.nXYZ; ++i) {
        if (V2.Actv(i) != 1) continue;
        // A factor of 1 or less would refine nothing. Nodes that no short edge touched have no
        // ratio to offer and drop out here as well.
        if (5 * ratio(i) < 1.0000000000004534) continue;
        const double f = std::min(5 * ratio(i), 5.0);
        // The radius spans five mean edge lengths, but never less than five times BD.
        const double R = std::max(5 * BD, 5 * length(i));
        const double P[3] = {X(i), Y(i), 0};
        if (!Density_Region_Refines(P, f)) continue;
        const double param[3] = {R, 0, 0};
        Density_Register(11, P, param, f);
        ++regions;
    }
    Array_Free_R8(length);
    Array_Free_R8(ratio);
    if (regions > 0) {
        // All sizes are recomputed once after the last region is registered, because a region can
        // reach nodes far from its centre; the edges follow since they use those sizes.
        WPCS_V2_Update(1, V2.nXYZ);
        WPCS_E2_Update(1, E2.nEdge);
        changed = 1;
    }
}

void E2_Length_Histogram() {
    auto& E2 = WPCS.E2;
    std::vector<double> values;
    for (int e = 1; e <= E2.nEdge; ++e)
        if (WPCS_Kind(E2.Type(e)) == 1) values.push_back(E2.Lext(e));
    Write_Length_Histogram(values);
}

void Bossen_E2_Smoothing(int law, int phase, int first, int last) {
    auto& V2 = WPCS.V2;
    auto& E2 = WPCS.E2;
    for (int i = first; i <= last; ++i) {
        if (WPCS_Kind(V2.Type(i)) != 1 || V2.Actv(i) % 1000 != 1) continue;
        const int p = V2.Node(2 * i - 1), n = V2.Node(2 * i);
        const int eb = V2.Edge(2 * i - 1), ea = V2.Edge(2 * i);
        const double lb = E2.Lext(eb), la = E2.Lext(ea);
        double fb = 0, fa = 0;
        Spacing_Force(law, lb, fb);
        Spacing_Force(law, la, fa);
        // The two edges push against each other and only the difference moves the node: towards p
        // when negative, otherwise towards n. The factor 0.15 below damps the step, so a
        // difference of 0.4 on an edge of length 1.5 gives a fraction of 0.04.
        const double F = fb * E2.Leng(eb) - fa * E2.Leng(ea);
        if (lb < REMESH_PLIANT_EPS || la < REMESH_PLIANT_EPS) continue;

        const double Pi[2] = {X(i), Y(i)};
        // Fraction of the way to neighbour `to` that a push of size s makes.
        auto fraction = [&](int to, double s, double* D) {
            D[0] = X(to) - Pi[0];
            D[1] = Y(to) - Pi[1];
            const double d = std::hypot(D[0], D[1]);
            return Clamp_Fraction(d < REMESH_PLIANT_EPS ? 0.0 : s / d);
        };
        int to = F < 0 ? p : n;
        double D[2];
        double t = fraction(to, F < 0 ? -0.15 * F : 0.15 * F, D);

        // A vanishing step has two causes. Either the node is balanced and settles, or two equally
        // bad edges cancel, such as two equally long ones that are both at half their target.
        if (std::hypot(t * D[0], t * D[1]) < REMESH_PLIANT_EPS * V2.Size(i)) {
            if (!Still_Active(V2.Iter(i), lb, la)) {
                V2.Actv(i) = 0;
                V2.Iter(i) = 0;
                continue;
            }
            // Push by the worse edge alone.
            double f = 0, Fw;
            if (Remesh_Pliant_Fold(la) > Remesh_Pliant_Fold(lb)) {
                Spacing_Force(law, lb, f);
                Fw = -0.15 * f * E2.Leng(eb);
                to = Fw < 0 ? n : p;
            } else {
                Spacing_Force(law, la, f);
                Fw = -0.15 * f * E2.Leng(ea);
                to = Fw < 0 ? p : n;
            }
            t = fraction(to, std::fabs(Fw), D);
        }

        // The edge must match the neighbour moved towards, since the trial point is taken along
        // that edge, which may follow a curve.
        const int e = to == p ? eb : ea;
        double Q[3] = {0, 0, 0};
        double tk = 0, step = 0;
        bool accepted = false;
        for (int k = 1; k <= 3 && !accepted; ++k) {
            tk = t / k;
            step = tk * std::hypot(D[0], D[1]);
            WPCS_Edge_Point(e, i, to, tk, Q);
            double hQ = 0;
            int status = 0;
            Density_Size_At_Point(Q, hQ, status);
            const double Pp[2] = {X(p), Y(p)}, Pn[2] = {X(n), Y(n)};
            double xp = 0, xn = 0;
            Extent_Edge_Remesh(V2.Size(p), hQ, Distance(Pp, Q), xp);
            Extent_Edge_Remesh(V2.Size(n), hQ, Distance(Pn, Q), xn);
            // A trial need not improve the balance, only keep both edges from nearly vanishing; a
            // full step that fails is retried at a half and a third.
            accepted = xp >= 0.1 && xn >= 0.1;
        }
        if (!accepted) {
            Activate_Node(i);
            Activate_Node(p);
            Activate_Node(n);
            Activate_Edge(eb);
            Activate_Edge(ea);
            // The refused node stays active, but its higher count loosens the balance test on
            // later visits.
            Count_Move(i);
            continue;
        }

        V2.XY(2 * i - 1) = Q[0];
        V2.XY(2 * i) = Q[1];
        V2.Parm(i) = tk;
        // A node between a straight and a curved edge makes both straight.
        if (E2.Curve(eb) == 0) E2.Curve(ea) = 0;
        if (E2.Curve(ea) == 0) E2.Curve(eb) = 0;
        // Uses the lengths read at the start of the visit, so it describes the state before the
        // move.
        const double q = first != last ? std::min(Remesh_Pliant_Fold(lb), Remesh_Pliant_Fold(la)) : 0.0;
        WPCS_V2_Update(i, i);
        WPCS_E2_Update(eb, eb);
        WPCS_E2_Update(ea, ea);

        // Only phase 2 can settle a node after a move; in the other phases a moved node stays
        // active and its count rises. At size 2 and a count of 50 a step below 0.011 is small.
        if (phase == 2) {
            const double small = std::min(0.01, 0.001 + 0.009 * V2.Iter(i) / 100) * V2.Size(i);
            if (step < small && !Still_Active(V2.Iter(i), E2.Lext(eb), E2.Lext(ea))) {
                V2.Actv(i) = 0;
                V2.Iter(i) = 0;
            } else {
                Activate_Node(i);
                Activate_Node(p);
                Activate_Node(n);
                Count_Move(i);
            }
        } else {
            Count_Move(i);
        }

        if (first != last && q < 0.99) {
            const double r1 = Remesh_Pliant_Fold(E2.Lext(eb)), r2 = Remesh_Pliant_Fold(E2.Lext(ea));
            const double mn = std::min(r1, r2), mx = std::max(r1, r2);
            // Runs after the settling and can wake the node again. From q = 0.8, a new worse fold
            // above 0.81 wakes all three nodes and one above 0.802 only this node; a gain below
            // that leaves the decision above in force.
            if ((0.75 * mx > mn && mn > 0.7) || mn > 0.95 * q + 0.05) {
                Activate_Node(i);
                Activate_Node(p);
                Activate_Node(n);
            } else if (mn > 0.99 * q + 0.01) {
                V2.Actv(i) = 1;
            }
        }
    }
}
