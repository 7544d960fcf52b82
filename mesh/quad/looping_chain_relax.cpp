/*
 * Brings the edges of the cut chain to extents near 1 by moving interior points and by removing or
 * adding points. Candidate_Pass drives it: rounds of balanced relaxation, collapses and splits
 * come first, and a one-sided relaxation finishes. Each move is tried at a point P, checked,
 * written to the chain, and followed by new sizes, new extents and the settling test, in that
 * order. The Active and Count fields of the points are the shared state that steers the work:
 * sweeps and edit searches pass over inactive points, and a move or an edit wakes the points
 * around it.
 */
#include "mesh/quad/looping_chain_relax.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/array_ops.h"
#include "base/compare_tol.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/meshing_numerics.h"
#include "mesh/quad/looping_chain_edit.h"
#include "mesh/quad/looping_numerics.h"
#include "platform/fatal.h"

namespace {

constexpr double SQRT2_INV = 0.7071067811865476;
constexpr double GAIN = 0.15;     // share of the force turned into a move
constexpr double BALANCE = 0.505; // the shorter edge at least this share of the longer
constexpr int COUNT_CAP = 100;
constexpr int DEPTH_CAP = 3;

Candidate_V2_Group& LOOPING_CHAIN_RELAX_V2() { return Candidate.V2; }
Candidate_E2_Group& LOOPING_CHAIN_RELAX_E2() { return Candidate.E2; }

bool Looping_Chain_Relax_Point_In_Range(int k) { return k >= 1 && k <= Candidate.V2.nXYZ; }

// 1 is ideal; a short or a long edge alike scores below 1.
double Quality(double x) { return x <= 1 ? x : 1 / x; }

void Activate(int k) {
    if (Looping_Chain_Relax_Point_In_Range(k)) LOOPING_CHAIN_RELAX_V2().Active(k) = 1;
}

// Unlike Activate this also restarts Count, which brings the settling threshold of
// Candidate_Settle back to its tightest value.
void Looping_Chain_Relax_Mark(int k) {
    if (!Looping_Chain_Relax_Point_In_Range(k)) return;
    LOOPING_CHAIN_RELAX_V2().Active(k) = 1;
    LOOPING_CHAIN_RELAX_V2().Count(k) = 0;
}

// k and its neighbours stay active and k counts one more unsettled round.
void Unsettled(int k, int nb1, int nb2) {
    Activate(k);
    Activate(nb1);
    Activate(nb2);
    LOOPING_CHAIN_RELAX_V2().Count(k) = std::min(LOOPING_CHAIN_RELAX_V2().Count(k) + 1, COUNT_CAP);
}

bool In_Band_And_Balanced(double x1, double x2) {
    const double mn = std::min(x1, x2), mx = std::max(x1, x2);
    return std::numbers::sqrt2 * mn >= 1 && mx / std::numbers::sqrt2 <= 1 && mn >= BALANCE * mx;
}

// The links of an interior point that may be relaxed; false when k is not one or a link is missing.
struct Around {
    int nb1 = 0, nb2 = 0, e1 = 0, e2 = 0;
};

bool Relaxable(int k, Around& a) {
    if (k < 3 || k > LOOPING_CHAIN_RELAX_V2().nXYZ || LOOPING_CHAIN_RELAX_V2().Type(k) != 0 ||
        LOOPING_CHAIN_RELAX_V2().Active(k) != 1)
        return false;
    // Slot 2k-1 holds the link towards the first end of the chain and slot 2k the one towards the
    // last end. The edit phase relies on this order when it picks between the two collapse
    // routines.
    a.nb1 = LOOPING_CHAIN_RELAX_V2().Node(2 * k - 1);
    a.nb2 = LOOPING_CHAIN_RELAX_V2().Node(2 * k);
    a.e1 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k - 1);
    a.e2 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k);
    return a.nb1 != 0 && a.nb2 != 0 && a.e1 != 0 && a.e2 != 0;
}

// s := |K| / |dir| clamped to [0, 1] (0 for a direction without length).
double Step_Share(double K, const double* dir) {
    double len = 0;
    Vec_Norm_R8(dir, len, 2);
    double s = 0;
    // dir reaches from the point to its neighbour, so the share is a fraction of that distance:
    // |K| = 0.3 over a length of 2 gives 0.15. The clamp to 1 below keeps the point from passing
    // the neighbour.
    if (len >= EPS_R8) s = std::clamp(std::fabs(K) / len, -HUGE_R8, HUGE_R8);
    return std::clamp(s, 0.0, 1.0);
}

// Direction and step share that improve the worse of the two edges: a positive force (edge too short)
// moves k away from the neighbour across that edge, a negative one towards it.
void Worse_Edge_Move(int kind, const Around& a, const double* D1, const double* D2, double x1, double x2,
                     double* dir, double& s) {
    double F = 0, K = 0;
    const double q1 = Quality(x1), q2 = Quality(x2);
    // The edge of lower quality decides; on a tie it is the second edge.
    if (q2 > q1) {
        Spacing_Force(kind, x1, F);
        // Force times edge length makes K a length, which Step_Share then turns into a share of
        // dir.
        K = -GAIN * F * LOOPING_CHAIN_RELAX_E2().Leng(a.e1);
        Array_Copy_R8(K < 0 ? D2 : D1, dir, 2);
    } else {
        Spacing_Force(kind, x2, F);
        K = -GAIN * F * LOOPING_CHAIN_RELAX_E2().Leng(a.e2);
        Array_Copy_R8(K < 0 ? D1 : D2, dir, 2);
    }
    s = Step_Share(K, dir);
}

// The target size at a trial point; a field without a positive finite size stops the run.
double Size_At_Trial(int k, const double* P) {
    const double p[3] = {P[0], P[1], 0.0};
    double h = 0;
    int status = 0;
    Density_Size_At_Point(p, h, status);
    // Status 0 means that the lookup failed. Writing the test as !(h > 0) also catches a NaN,
    // which h <= 0 would let through.
    if (status == 0 || !(h > 0) || !std::isfinite(h))
        Fatal_Stop("Vanishing size at chain point " + std::to_string(k) + " (Candidate_Relax_Check)");
    return h;
}

// Works out both extents as if k stood at P, without touching the chain. It takes the stored sizes
// of the neighbours, so these must be current.
void Trial_Extents(int k, const Around& a, const double* P, double& r1, double& r2) {
    const double hP = Size_At_Trial(k, P);
    double L1 = 0, L2 = 0;
    Vec_Dist_R8(LOOPING_CHAIN_RELAX_V2().XY.At(2 * a.nb1 - 1), P, L1, 2);
    Vec_Dist_R8(LOOPING_CHAIN_RELAX_V2().XY.At(2 * a.nb2 - 1), P, L2, 2);
    Extent_Edge_Remesh(LOOPING_CHAIN_RELAX_V2().Size(a.nb1), hP, L1, r1);
    Extent_Edge_Remesh(LOOPING_CHAIN_RELAX_V2().Size(a.nb2), hP, L2, r2);
}

// Up to three trials along dir with steps s, s/2, s/3; the first one the check accepts is made.
void Try_Moves(int k, const Around& a, const double* dir, double s, bool balanced, int& changed) {
    double* xy = LOOPING_CHAIN_RELAX_V2().XY.At(2 * k - 1);
    for (int c = 1; c <= 3; ++c) {
        const double t = s / c;
        const double P[2] = {xy[0] + t * dir[0], xy[1] + t * dir[1]};
        int ok = 0;
        if (balanced)
            Candidate_Relax_Balanced_Check(k, a.nb1, a.nb2, a.e1, a.e2, P, ok);
        else
            Candidate_Relax_Check(k, a.nb1, a.nb2, a.e1, a.e2, P, ok);
        if (ok != 1) continue;

        // Must be read before the extents are renewed below, as it is the yardstick for how much
        // the move helped.
        const double old = std::min(Quality(LOOPING_CHAIN_RELAX_E2().Lext(a.e1)),
                                    Quality(LOOPING_CHAIN_RELAX_E2().Lext(a.e2)));
        const double move[2] = {P[0] - xy[0], P[1] - xy[1]};
        xy[0] = P[0];
        xy[1] = P[1];
        // The size at the new position comes first, because the extents of both edges are computed
        // from it; Candidate_Settle in turn reads those extents.
        Density_At_Nodes_Looping(k, k);
        Extent_Edge_Looping(a.e1, a.e1);
        Extent_Edge_Looping(a.e2, a.e2);
        Candidate_Settle(LOOPING_CHAIN_RELAX_V2().Count(k), k, a.nb1, a.nb2, a.e1, a.e2, move);
        // A move that helped much keeps the neighbourhood going; one that helped little only k.
        if (old < 0.99) {
            const double Q1 = Quality(LOOPING_CHAIN_RELAX_E2().Lext(a.e1)),
                         Q2 = Quality(LOOPING_CHAIN_RELAX_E2().Lext(a.e2));
            const double Fm = std::min(Q1, Q2);
            // Matters where Candidate_Settle has just put k to rest, as otherwise all three points
            // are active already. The gap to 1 has to shrink by more than 5 percent to wake all
            // three, by more than 1 percent to wake k: from old = 0.8 the bounds are 0.81 and
            // 0.802. The first alternative wakes them for a still uneven pair such as 0.71 and
            // 0.96.
            if ((Fm < 0.75 * std::max(Q1, Q2) && Fm > 0.7) || Fm > 0.95 * old + 0.05) {
                Activate(k);
                Activate(a.nb1);
                Activate(a.nb2);
            } else if (Fm > 0.99 * old + 0.01) {
                Activate(k);
            }
        }
        ++changed;
        return;
    }
    // With all three trials refused the point stays where it is, but its Count still rises.
    Unsettled(k, a.nb1, a.nb2);
}

// The vectors run from k to each neighbour and are not normalised, so a step share of 1 would land
// exactly on the neighbour.
void Directions(int k, const Around& a, double* D1, double* D2) {
    Vec_Sub_R8(LOOPING_CHAIN_RELAX_V2().XY.At(2 * a.nb1 - 1), LOOPING_CHAIN_RELAX_V2().XY.At(2 * k - 1), D1,
               2);
    Vec_Sub_R8(LOOPING_CHAIN_RELAX_V2().XY.At(2 * a.nb2 - 1), LOOPING_CHAIN_RELAX_V2().XY.At(2 * k - 1), D2,
               2);
}

// The search of one collapse or split sweep: the interior active point with the smallest (collapse)
// or largest (split) of its two extents among those that qualify; later equal points win. 0 for none.
int Find_Edit_Point(bool split) {
    int best_k = 0;
    double best = split ? -HUGE_R8 : HUGE_R8;
    for (int k = 3; k <= LOOPING_CHAIN_RELAX_V2().nXYZ; ++k) {
        if (LOOPING_CHAIN_RELAX_V2().Type(k) != 0 || LOOPING_CHAIN_RELAX_V2().Active(k) != 1) continue;
        const int e1 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k - 1), e2 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k);
        if (e1 == 0 || e2 == 0) continue;
        const double u = LOOPING_CHAIN_RELAX_E2().Lext(e1), v = LOOPING_CHAIN_RELAX_E2().Lext(e2);
        if (split) {
            const double w = std::max(u, v);
            if (w / std::numbers::sqrt2 >= 1 && (u + v) / std::numbers::sqrt2 >= 1 && w >= best) {
                best = w;
                best_k = k;
            }
        } else {
            const double w = std::min(u, v);
            // The sum estimates the extent of the edge left after the collapse and keeps it from
            // becoming too long. Extents 0.5 and 0.8 qualify with 1.3, while 0.5 and 1.2 do not,
            // since 1.7 is above sqrt2.
            if (std::numbers::sqrt2 * w <= 1 && (u + v) / std::numbers::sqrt2 <= 1 && w <= best) {
                best = w;
                best_k = k;
            }
        }
    }
    return best_k;
}

// Removed points keep their slots, so nXYZ cannot tell how many points are left; this count
// includes the two ends.
int Live_Points() {
    int u = 0;
    for (int k = 1; k <= LOOPING_CHAIN_RELAX_V2().nXYZ; ++k)
        if (LOOPING_CHAIN_RELAX_V2().Type(k) >= 0) ++u;
    return u;
}

// One phase of the chain pass: sweeps of search and edit, at least ten, and further ones while the
// last made an edit. Returns the number of edits.
int Edit_Phase(bool split) {
    int edits = 0;
    for (int sweep = 1;; ++sweep) {
        int made = 0;
        for (int t = 1;; ++t) {
            if (Live_Points() < 3) break;
            const int k = Find_Edit_Point(split);
            if (k == 0) break;
            // Links and extents are read anew for every edit, because the previous one rewired the
            // chain and relaxed points around it.
            const int nb1 = LOOPING_CHAIN_RELAX_V2().Node(2 * k - 1),
                      nb2 = LOOPING_CHAIN_RELAX_V2().Node(2 * k);
            const int e1 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k - 1),
                      e2 = LOOPING_CHAIN_RELAX_V2().Edge(2 * k);
            const double u = LOOPING_CHAIN_RELAX_E2().Lext(e1), v = LOOPING_CHAIN_RELAX_E2().Lext(e2);
            Looping_Chain_Relax_Mark(nb1);
            Looping_Chain_Relax_Mark(nb2);
            if (split) {
                Candidate_Split(u > v ? e1 : e2, 1);
            } else if (v > u) {
                // The point always goes together with its shorter edge. Towards the first end k is
                // the second point of e1, hence the N2 form; otherwise it is the first point of
                // e2, hence the N1 form, which also takes equal extents.
                Candidate_Collapse_N2(e1, nb1, k, 1);
            } else {
                Candidate_Collapse_N1(e2, k, nb2, 1);
            }
            ++made;
            // Bounds the edits of one sweep by the current number of slots: with nXYZ staying at
            // 10 the eighth edit is the last, one for each interior slot.
            if (!(LOOPING_CHAIN_RELAX_V2().nXYZ > t + 2)) break;
        }
        edits += made;
        if (sweep >= 10 && made == 0) break;
    }
    return edits;
}

void Balanced_Sweep() {
    int changed = 0;
    for (int k = 3; k <= LOOPING_CHAIN_RELAX_V2().nXYZ; ++k)
        if (LOOPING_CHAIN_RELAX_V2().Type(k) == 0 && LOOPING_CHAIN_RELAX_V2().Active(k) == 1)
            Candidate_Relax_Balanced(k, 0, changed);
}

bool Any_Active_Interior() {
    for (int k = 3; k <= LOOPING_CHAIN_RELAX_V2().nXYZ; ++k)
        if (LOOPING_CHAIN_RELAX_V2().Type(k) == 0 && LOOPING_CHAIN_RELAX_V2().Active(k) == 1) return true;
    return false;
}

void Reset_Flags() {
    if (LOOPING_CHAIN_RELAX_V2().nXYZ < 1) return;
    Array_Fill_I4(1, LOOPING_CHAIN_RELAX_V2().Active.At(1), LOOPING_CHAIN_RELAX_V2().nXYZ);
    Array_Fill_I4(0, LOOPING_CHAIN_RELAX_V2().Count.At(1), LOOPING_CHAIN_RELAX_V2().nXYZ);
}

} // namespace

void Candidate_Pass(int /*i*/, int /*j*/) {
    if (Density.Graded == 0 || LOOPING_CHAIN_RELAX_V2().nXYZ < 3) return;
    Reset_Flags();
    for (int pass = 1; pass <= 5; ++pass) {
        // Relaxing before each edit phase lets points shift first, so that edits go to spacing
        // that moving alone did not cure.
        Balanced_Sweep();
        const int collapses = Edit_Phase(false);
        Balanced_Sweep();
        const int splits = Edit_Phase(true);
        if (collapses == 0 && splits == 0) break;
        // With no active interior point left, neither the sweeps nor the edit searches of another
        // round would find anything to work on.
        if (!Any_Active_Interior()) break;
    }
    // The rounds above leave settled points inactive; without this reset the one-sided sweeps
    // would skip them.
    Reset_Flags();
    for (int sweep = 1; sweep <= 5; ++sweep) {
        int changed = 0;
        for (int k = 3; k <= LOOPING_CHAIN_RELAX_V2().nXYZ; ++k)
            if (LOOPING_CHAIN_RELAX_V2().Type(k) == 0 && LOOPING_CHAIN_RELAX_V2().Active(k) == 1)
                Candidate_Relax(k, 0, changed);
        if (changed == 0) break;
    }
}

void Candidate_Relax(int k, int depth, int& changed) {
    Around a;
    if (k < 3 || k > LOOPING_CHAIN_RELAX_V2().nXYZ || LOOPING_CHAIN_RELAX_V2().Type(k) != 0 ||
        LOOPING_CHAIN_RELAX_V2().Active(k) != 1)
        return;
    // depth is a copy for each call, so a top call with 0 works on levels 1 to 3, at most 1 + 2 +
    // 4 = 7 points. The neighbours recurse back, so k itself can be visited again on level 3.
    if (++depth > DEPTH_CAP) return;
    if (!Relaxable(k, a)) return;
    double D1[2], D2[2];
    Directions(k, a, D1, D2);
    const double x1 = LOOPING_CHAIN_RELAX_E2().Lext(a.e1), x2 = LOOPING_CHAIN_RELAX_E2().Lext(a.e2);
    // An edge of almost no extent ends the call here, without a move and without going on to the
    // neighbours; k keeps its flags.
    if (x1 < EPS_R8 || x2 < EPS_R8) return;
    double dir[2] = {0, 0}, s = 0;
    Worse_Edge_Move(6, a, D1, D2, x1, x2, dir, s);
    Try_Moves(k, a, dir, s, false, changed);
    Candidate_Relax(a.nb1, depth, changed);
    Candidate_Relax(a.nb2, depth, changed);
}

void Candidate_Relax_Balanced(int k, int depth, int& changed) {
    Around a;
    if (k < 3 || k > LOOPING_CHAIN_RELAX_V2().nXYZ || LOOPING_CHAIN_RELAX_V2().Type(k) != 0 ||
        LOOPING_CHAIN_RELAX_V2().Active(k) != 1)
        return;
    if (++depth > DEPTH_CAP) return;
    if (!Relaxable(k, a)) return;
    const auto recurse = [&] {
        Candidate_Relax_Balanced(a.nb1, depth, changed);
        Candidate_Relax_Balanced(a.nb2, depth, changed);
    };
    const double x1 = LOOPING_CHAIN_RELAX_E2().Lext(a.e1), x2 = LOOPING_CHAIN_RELAX_E2().Lext(a.e2);
    const auto snug = [](double x) {
        // The squared tests are the tighter ones and narrow the range to about 0.841 .. 1.189. Two
        // such edges settle the point without any move.
        return x > SQRT2_INV && x < std::numbers::sqrt2 && x * x >= SQRT2_INV && x * x <= std::numbers::sqrt2;
    };
    if (snug(x1) && snug(x2)) {
        LOOPING_CHAIN_RELAX_V2().Active(k) = 0;
        // The neighbours are visited even though k rests, since they may still be active
        // themselves.
        recurse();
        return;
    }
    double F1 = 0, F2 = 0;
    Spacing_Force(5, x1, F1);
    Spacing_Force(5, x2, F2);
    // The net push: positive when the first edge pushes harder, which sends k towards its second
    // neighbour. With forces 0.2 and 0.5 on edges of length 1, v is -0.3, so k moves towards the
    // first neighbour by 0.15 * 0.3 = 0.045.
    const double v = F1 * LOOPING_CHAIN_RELAX_E2().Leng(a.e1) - F2 * LOOPING_CHAIN_RELAX_E2().Leng(a.e2);
    if (x1 < EPS_R8 || x2 < EPS_R8) return;

    double D1[2], D2[2];
    Directions(k, a, D1, D2);
    double dir[2];
    double A = 0;
    if (v < 0) {
        Array_Copy_R8(D1, dir, 2);
        A = -GAIN * v;
    } else {
        Array_Copy_R8(D2, dir, 2);
        A = GAIN * v;
    }
    double s = Step_Share(A, dir);
    const double m[2] = {s * dir[0], s * dir[1]};
    double mlen = 0;
    Vec_Norm_R8(m, mlen, 2);
    if (LOOPING_CHAIN_RELAX_V2().Size(k) * EPS_R8 > mlen) {
        // The net push is nil: settle when in band and balanced, else push on the worse edge alone.
        if (In_Band_And_Balanced(x1, x2)) {
            LOOPING_CHAIN_RELAX_V2().Active(k) = 0;
            LOOPING_CHAIN_RELAX_V2().Count(k) = 0;
        } else {
            Unsettled(k, a.nb1, a.nb2);
        }
        if (LOOPING_CHAIN_RELAX_V2().Active(k) == 0) {
            recurse();
            return;
        }
        // Reached when the two pushes cancel outside the band, for example with both extents at
        // 1.8. The tie then falls to the second edge, and k moves towards that neighbour, which
        // breaks the deadlock.
        Worse_Edge_Move(5, a, D1, D2, x1, x2, dir, s);
    }
    Try_Moves(k, a, dir, s, true, changed);
    recurse();
}

void Candidate_Relax_Check(int k, int nb1, int nb2, int e1, int e2, const double* P, int& ok) {
    ok = 0;
    const Around a{nb1, nb2, e1, e2};
    double r1 = 0, r2 = 0;
    Trial_Extents(k, a, P, r1, r2);
    const double q1 = Quality(LOOPING_CHAIN_RELAX_E2().Lext(e1)),
                 q2 = Quality(LOOPING_CHAIN_RELAX_E2().Lext(e2));
    // Quality is at most 1, so this is the shortfall of the worse edge. Extents 0.5 and 1.25 have
    // qualities 0.5 and 0.8 and give 0.5; a trial with 0.6 and 1.1 gives 0.4 and is an
    // improvement.
    const double dev = std::max(std::fabs(q1 - 1), std::fabs(q2 - 1));
    const double dev_new = std::max(std::fabs(Quality(r1) - 1), std::fabs(Quality(r2) - 1));
    int r = 0;
    Compare_Real8_Tol(dev, dev_new, 1021, r);
    if (r == 1) ok = 1;
}

void Candidate_Relax_Balanced_Check(int k, int nb1, int nb2, int e1, int e2, const double* P, int& ok) {
    ok = 0;
    const Around a{nb1, nb2, e1, e2};
    double r1 = 0, r2 = 0;
    Trial_Extents(k, a, P, r1, r2);
    // There is no comparison with the present extents: a balanced move may worsen one edge for the
    // sake of the other, as long as neither shrinks below 0.1.
    if (r1 >= 0.1 && r2 >= 0.1) ok = 1;
}

void Candidate_Settle(int count, int k, int nb1, int nb2, int e1, int e2, const double* move) {
    // The tolerated move grows with the rounds already spent: 0.01 of the target size at count 0,
    // 0.055 at 50 and 0.1 at 100. A point that keeps swinging by small amounts thus comes to rest
    // in the end.
    const double f = std::min(0.1, 0.01 + count * 0.09 / 100);
    double len = 0;
    Vec_Norm_R8(move, len, 2);
    if (f * LOOPING_CHAIN_RELAX_V2().Size(k) > len &&
        In_Band_And_Balanced(LOOPING_CHAIN_RELAX_E2().Lext(e1), LOOPING_CHAIN_RELAX_E2().Lext(e2))) {
        LOOPING_CHAIN_RELAX_V2().Active(k) = 0;
        LOOPING_CHAIN_RELAX_V2().Count(k) = 0;
        return;
    }
    Activate(k);
    Activate(nb1);
    Activate(nb2);
    LOOPING_CHAIN_RELAX_V2().Count(k) = std::min(count + 1, COUNT_CAP);
}

// Neither this nor the collapse sweep resets the flags, so points have to be active beforehand to
// be found.
void Candidate_Split_Sweep(int& count) { count = Edit_Phase(true); }

void Candidate_Collapse_Sweep(int& count) { count = Edit_Phase(false); }

void Candidate_Settle_Test(int k, int nb1, int nb2, int e1, int e2) {
    if (In_Band_And_Balanced(LOOPING_CHAIN_RELAX_E2().Lext(e1), LOOPING_CHAIN_RELAX_E2().Lext(e2))) {
        LOOPING_CHAIN_RELAX_V2().Active(k) = 0;
        LOOPING_CHAIN_RELAX_V2().Count(k) = 0;
    } else {
        Unsettled(k, nb1, nb2);
    }
}

void Candidate_Balance_Test(int e1, int e2, int& flag, int p) {
    static const double c[4] = {0.505, 0.714177848998413, 0.8493053794062517, 0.9261740836367179};
    if (p < 1 || p > 4) p = 1;
    const double x1 = LOOPING_CHAIN_RELAX_E2().Lext(e1), x2 = LOOPING_CHAIN_RELAX_E2().Lext(e2);
    // A higher power narrows the band. Extents 0.8 and 1.1 pass with p = 1, but with p = 2 the
    // smaller becomes 0.64, and sqrt2 * 0.64 = 0.905 is below 1, so flag is 1.
    const double mn = std::pow(std::min(x1, x2), p), mx = std::pow(std::max(x1, x2), p);
    flag = (std::numbers::sqrt2 * mn >= 1 && mx / std::numbers::sqrt2 <= 1 && mn >= c[p - 1] * mx) ? 0 : 1;
}
