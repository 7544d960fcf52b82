/*
 * Evens out the spacing of boundary nodes by moving one node at a time against the records in
 * WPCS. Laplace_E2_Smoothing repeats Remesh_Edge_Smooth_Sweep, which hands the selected nodes to
 * Smooth_Node; a node later in a sweep therefore already sees the new places of earlier ones.
 * Smooth_Node derives a step from the worse edge, tests shortened versions of it with
 * Trial_Lengths and Improves, and writes to WPCS only after one is accepted. Laplace_E2_Settle
 * then decides through Actv and Iter whether the node is visited again. The E2_ functions offer
 * the single tests to other callers.
 */
#include "mesh/quad/remesh_edge_smooth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/compare_tol.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr int SWEEP_LIMIT = 100;
constexpr int ITER_CAP = 100;

// Maps a length that is too long and one that is too short by the same factor to the same value: 2
// and 0.5 both give 0.5.
double Fold(double x) { return x <= 1.0 ? x : 1.0 / x; }

double Remesh_Edge_Smooth_Deviation(double x) { return 1.0 - Fold(x); }

// Unbalanced with power k (1 .. 4).
bool Unbalanced(double a, double b, int k) {
    // Indexed by the power, so entry 0 is only a filler. Lengths 0.9 and 1.2 pass with k = 1
    // (1.27, 0.85, and 0.9 against 0.606) but fail with k = 2, because 1.44 / sqrt(2) = 1.018 is
    // above 1.
    static const double ratio[5] = {0.0, 0.505, 0.714177848998413, 0.8493053794062517, 0.9261740836367179};
    const double mn = std::pow(std::min(a, b), k), mx = std::pow(std::max(a, b), k);
    return std::numbers::sqrt2 * mn < 1.0 || mx / std::numbers::sqrt2 > 1.0 || mn < ratio[k] * mx;
}

bool Unbalanced_Edges(int e1, int e2, int k) { return Unbalanced(WPCS.E2.Lext(e1), WPCS.E2.Lext(e2), k); }

// The settle test: cubes while iter is at most 20, squares from 21 on.
bool Still_Unbalanced(int iter, int eb, int ea) { return Unbalanced_Edges(eb, ea, iter <= 20 ? 3 : 2); }

const double* Remesh_Edge_Smooth_Point(int i) { return WPCS.V2.XY.At(2 * i - 1); }

void Remesh_Edge_Smooth_Activate(int i, int p, int n) {
    WPCS.V2.Actv(i) = 1;
    WPCS.V2.Actv(p) = 1;
    WPCS.V2.Actv(n) = 1;
}

// Normalised lengths of the two edges of node i moved to Q, against the density field's size at Q.
void Trial_Lengths(int p, int n, const double* Q, double& xp, double& xn) {
    double hQ = 0, dp = 0, dn = 0;
    int status = 0;
    // The size at Q is looked up afresh because the stored size of the node belongs to its old
    // place; the neighbours do not move, so their stored sizes still hold.
    Density_Size_At_Point(Q, hQ, status);
    Vec_Dist_R8(Remesh_Edge_Smooth_Point(p), Q, dp, 2);
    Vec_Dist_R8(Remesh_Edge_Smooth_Point(n), Q, dn, 2);
    Extent_Edge_Remesh(WPCS.V2.Size(p), hQ, dp, xp);
    Extent_Edge_Remesh(WPCS.V2.Size(n), hQ, dn, xn);
}

bool Improves(double old_dev, double xp, double xn) {
    const double new_dev = std::max(Remesh_Edge_Smooth_Deviation(xp), Remesh_Edge_Smooth_Deviation(xn));
    int r = 0;
    // Equal deviations within the tolerance count as no improvement, so a node is not moved back
    // and forth for rounding differences.
    Compare_Real8_Tol(old_dev, new_dev, 1021, r);
    return r == 1;
}

// The node's neighbours and edges, or false when a link is missing.
bool Links(int i, int& p, int& n, int& eb, int& ea) {
    const WPCS_V2_Group& v2 = WPCS.V2;
    p = v2.Node(2 * i - 1);
    n = v2.Node(2 * i);
    eb = v2.Edge(2 * i - 1);
    ea = v2.Edge(2 * i);
    // Both ends of the ranges are tested here, before the caller uses the four numbers as 1-based
    // indices.
    return p >= 1 && n >= 1 && eb >= 1 && ea >= 1 && p <= v2.nXYZ && n <= v2.nXYZ && eb <= WPCS.E2.nEdge &&
           ea <= WPCS.E2.nEdge;
}

// One node of a sweep; improve: whether a move that improved the node's edges noticeably may
// re-activate it and its neighbours. Returns whether the node moved.
bool Smooth_Node(int law, int i, bool improve) {
    WPCS_V2_Group& v2 = WPCS.V2;
    WPCS_E2_Group& e2 = WPCS.E2;
    int p = 0, n = 0, eb = 0, ea = 0;
    if (!Links(i, p, n, eb, ea)) return false;
    double Dp[2], Dn[2];
    Vec_Sub_R8(Remesh_Edge_Smooth_Point(p), Remesh_Edge_Smooth_Point(i), Dp, 2);
    Vec_Sub_R8(Remesh_Edge_Smooth_Point(n), Remesh_Edge_Smooth_Point(i), Dn, 2);
    const double xb = e2.Lext(eb), xa = e2.Lext(ea);
    // A collapsed edge is left to the collapse passes.
    if (xb < EPS_R8 || xa < EPS_R8) return false;

    // The worse edge pushes (short) or pulls (long) the node along one of its edges.
    double f = 0, F = 0;
    bool to_next = false;
    // The edge with the smaller fold is the worse one; on a tie the edge to the next node is
    // taken.
    if (Fold(xa) > Fold(xb)) {
        Spacing_Force(law, xb, f);
        // A negative F moves the node away from the worse edge and lengthens it, any other F moves
        // it into that edge. The sign test is therefore reversed in the other branch, where the
        // worse edge lies on the other side.
        F = -10.0 * f * e2.Leng(eb);
        to_next = F < 0;
    } else {
        Spacing_Force(law, xa, f);
        F = -10.0 * f * e2.Leng(ea);
        to_next = !(F < 0);
    }
    const int m = to_next ? n : p;
    const int e = to_next ? ea : eb;
    const double* D = to_next ? Dn : Dp;
    double dlen = 0;
    Vec_Norm_R8(D, dlen, 2);
    // t is the fraction of the way to the chosen neighbour. With |F| = 0.6 and a distance of 2 it
    // is 0.3, and the trials below use 0.3, 0.15 and 0.1. The upper limit of 1 keeps the node from
    // passing its neighbour.
    double t = dlen < EPS_R8 ? 0.0 : std::fabs(F) / dlen;
    t = std::clamp(t, -HUGE_R8, HUGE_R8);
    t = std::clamp(t, 0.0, 1.0);

    const double old_dev = std::max(Remesh_Edge_Smooth_Deviation(xb), Remesh_Edge_Smooth_Deviation(xa));
    double Q[3] = {0, 0, 0}, step[2] = {0, 0};
    double parm = 0;
    bool accepted = false;
    for (int k = 1; k <= 3 && !accepted; ++k) {
        double tk = t / k;
        step[0] = tk * D[0];
        step[1] = tk * D[1];
        WPCS_Edge_Point(e, i, m, tk, Q);
        double xp = 0, xn = 0;
        Trial_Lengths(p, n, Q, xp, xn);
        if (Improves(old_dev, xp, xn)) {
            accepted = true;
            parm = tk;
        }
    }
    if (!accepted) {
        // After three refusals step holds the last and shortest trial, so a balanced node with a
        // tiny step can still settle here. The node does not count as moved.
        Laplace_E2_Settle(v2.Iter(i), i, p, n, eb, ea, step);
        return false;
    }

    v2.XY(2 * i - 1) = Q[0];
    v2.XY(2 * i) = Q[1];
    v2.Parm(i) = parm;
    // A node between a straight and a curved edge makes both straight.
    if (e2.Curve(eb) == 0) e2.Curve(ea) = 0;
    if (e2.Curve(ea) == 0) e2.Curve(eb) = 0;
    const bool single = v2.nXYZ == 1;
    // The old worse fold has to be taken before the updates below overwrite Lext.
    const double q = single ? 0.0 : std::min(Fold(e2.Lext(eb)), Fold(e2.Lext(ea)));
    // The node comes first, since the normalised edge lengths depend on its new target size.
    WPCS_V2_Update(i, i);
    WPCS_E2_Update(eb, eb);
    WPCS_E2_Update(ea, ea);
    Laplace_E2_Settle(v2.Iter(i), i, p, n, eb, ea, step);

    if (improve && !single && q < 0.99) {
        const double fb = Fold(e2.Lext(eb)), fa = Fold(e2.Lext(ea));
        const double mn = std::min(fb, fa), mx = std::max(fb, fa);
        // With q = 0.6 a new worse fold above 0.62 wakes the node and both neighbours, one above
        // 0.604 only the node itself. The first condition also wakes all three when the worse edge
        // is fair but lags, such as 0.72 beside 0.98. This can reverse the settling just done.
        if ((0.75 * mx > mn && mn > 0.7) || mn > 0.95 * q + 0.05) {
            Remesh_Edge_Smooth_Activate(i, p, n);
        } else if (mn > 0.99 * q + 0.01) {
            v2.Actv(i) = 1;
        }
    }
    v2.Stay(i) = 0;
    v2.Move(i) = 1;
    return true;
}

// The remainder lets codes such as 1001 count as active too.
bool Selected(int i) { return WPCS_Kind(WPCS.V2.Type(i)) == 1 && WPCS.V2.Actv(i) % 1000 == 1; }

int Remesh_Edge_Smooth_Sweep(int law, int first, int last, bool improve) {
    int moved = 0;
    const int end = std::min(last, WPCS.V2.nXYZ);
    for (int i = std::max(first, 1); i <= end; ++i) {
        if (!Selected(i)) continue;
        if (Smooth_Node(law, i, improve)) ++moved;
    }
    return moved;
}

} // namespace

void Laplace_E2_Smoothing(int law) {
    WPCS_Activity a = WPCS_Count_Activity();
    if (a.active == 0) return;
    const double nodes = WPCS.V2.nXYZ;
    Log_Write_Values("nMax ", {1.0, nodes, double(a.active), double(a.settled)});
    const bool improve = WPCS.V2.nXYZ != 1;
    for (int sweep = 1; sweep <= SWEEP_LIMIT; ++sweep) {
        Message_Loop_Step();
        const int moved = Remesh_Edge_Smooth_Sweep(law, 1, WPCS.V2.nXYZ, improve);
        Log_Write_Values(" Laplace_E2_Smoothing", {double(sweep), double(moved)});
        a = WPCS_Count_Activity();
        Set_Progress(a.ordinary > 0 ? a.settled * 100 / a.ordinary : 0);
        // Nodes may still be active at this point: a sweep in which every trial was refused ends
        // the loop as well.
        if (moved == 0) break;
    }
    a = WPCS_Count_Activity();
    Log_Write_Values("iMax ", {1.0, nodes, double(a.active), double(a.settled)});
    // Writes 2 when active nodes are left and 1 when all have settled.
    Log_Write_Values("iMax ", {a.active > 0 ? 2.0 : 1.0});
}

void Laplace_E2_Settle(int& iter, int i, int p, int n, int eb, int ea, const double* step) {
    // The limit loosens with the count: 0.001 at 0, 0.0055 at 50 and 0.01 at 100.
    const double tol = 0.001 + 0.009 * iter / 100.0;
    const double limit = std::min(0.01, tol);
    double len = 0;
    Vec_Norm_R8(step, len, 2);
    // The balance test uses the count from before this try; it is raised only afterwards.
    if (len >= limit * WPCS.V2.Size(i) || Still_Unbalanced(iter, eb, ea)) {
        Remesh_Edge_Smooth_Activate(i, p, n);
        iter = std::min(iter + 1, ITER_CAP);
    } else {
        WPCS.V2.Actv(i) = 0;
        iter = 0;
    }
}

void Laplace_E2_Smoothing_Range(int law, int first, int last, int& moved) {
    moved = Remesh_Edge_Smooth_Sweep(law, first, last, first != last);
}

void E2_Trial_Improves(int i, int p, int n, int eb, int ea, double* Q, int& accept) {
    (void)i;
    Q[2] = 0;
    const double old_dev = std::max(Remesh_Edge_Smooth_Deviation(WPCS.E2.Lext(eb)),
                                    Remesh_Edge_Smooth_Deviation(WPCS.E2.Lext(ea)));
    double xp = 0, xn = 0;
    Trial_Lengths(p, n, Q, xp, xn);
    accept = Improves(old_dev, xp, xn) ? 1 : 0;
}

void E2_Trial_Long_Enough(int i, int p, int n, int eb, int ea, double* Q, int& accept) {
    (void)i;
    (void)eb;
    (void)ea;
    Q[2] = 0;
    double xp = 0, xn = 0;
    Trial_Lengths(p, n, Q, xp, xn);
    // Asks only that neither edge nearly vanishes; the balance may get worse.
    accept = xp >= 0.1 && xn >= 0.1 ? 1 : 0;
}

void E2_Unbalanced_Squares(int e1, int e2, int& out) { out = Unbalanced_Edges(e1, e2, 2) ? 1 : 0; }
void E2_Unbalanced_Cubes(int e1, int e2, int& out) { out = Unbalanced_Edges(e1, e2, 3) ? 1 : 0; }
void E2_Unbalanced_Linear(int e1, int e2, int& out) { out = Unbalanced_Edges(e1, e2, 1) ? 1 : 0; }
void E2_Unbalanced_Fourth(int e1, int e2, int& out) { out = Unbalanced_Edges(e1, e2, 4) ? 1 : 0; }

void E2_Settle_Test(int iter, int i, int unused1, int unused2, int e1, int e2) {
    (void)unused1;
    (void)unused2;
    // Unlike Laplace_E2_Settle this ignores the step length and never wakes a node or raises the
    // count.
    if (Still_Unbalanced(iter, e1, e2)) return;
    WPCS.V2.Actv(i) = 0;
    WPCS.V2.Iter(i) = 0;
}
