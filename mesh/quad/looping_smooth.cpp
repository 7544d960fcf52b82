#include "mesh/quad/looping_smooth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/angle.h"
#include "base/compare_tol.h"
#include "base/predicate_2d.h"
#include "base/triangle_measure.h"
#include "base/vector.h"
#include "mesh/quad/looping_marking.h"
#include "mesh/quad/looping_numerics.h"
#include "mesh/quad/looping_ring.h"
#include "platform/hooks.h"
#include "platform/log.h"

namespace {

constexpr double EPS = 4.5341508325691393e-13;
constexpr int COUNTER_MAX = 100;

double* XY(int n) { return Looping.V2.XY.At(2 * n - 1); }

// Value k of the ring's Node list, position 2 nList + 1 standing for position 1 and 0 for 2 nList.
int Ring_Node(const LV_Record& lv, int k) {
    const int m = 2 * lv.nList;
    if (k > m) k -= m;
    if (k < 1) k += m;
    return lv.Node(k);
}

void Flag_Neighbourhood(int n, const LV_Record& lv) {
    Looping.V2.Move(n) = 1;
    Looping.V2.Mark(n) = 0;
    for (int k = 1; k <= 2 * lv.nList; ++k) {
        const int v = lv.Node(k);
        if (v > 0) {
            Looping.V2.Move(v) = 1;
            Looping.V2.Mark(v) = 0;
        }
    }
}

void Settle(int n) {
    Looping.V2.Move(n) = 0;
    Looping.V2.Mark(n) = 0;
}

void Raise_Counter(int n) { Looping.V2.Mark(n) = std::min(Looping.V2.Mark(n) + 1, COUNTER_MAX); }

void Looping_Smooth_Refresh(int n, const LV_Record& lv) {
    Density_At_Nodes(n, n);
    for (int j = 1; j <= lv.nList; ++j) Extent_Edge(lv.Edge(j), lv.Edge(j));
    for (int j = 1; j <= lv.nList; ++j) Extent_Area(lv.Face(j), lv.Face(j));
}

double Smallest_Aspect(const LV_Record& lv) {
    double q = 1.7976931348623157e308;
    for (int j = 1; j <= lv.nList; ++j) q = std::min(q, lv.Aspect(j));
    return q;
}

// Smallest and largest current shape of the ring's quadrilaterals, clamped to 1 and 0.
void Current_Aspects(const LV_Record& lv, double& lo, double& hi) {
    lo = 1;
    hi = 0;
    for (int j = 1; j <= lv.nList; ++j) {
        const int q = lv.Face(j);
        if (q < 1) continue;
        lo = std::min(lo, Looping.Q4.Aspect(q));
        hi = std::max(hi, Looping.Q4.Aspect(q));
    }
}

void Flag_Ring_Moves(int n, const LV_Record& lv) {
    Looping.V2.Move(n) = 1;
    for (int k = 1; k <= 2 * lv.nList; ++k) {
        if (lv.Node(k) > 0) Looping.V2.Move(lv.Node(k)) = 1;
    }
}

// How many changes of the connectivity (swaps, collapses) there have been; see Laplace_Q4_Note_Change.
std::uint64_t edit_count = 0;

// Edges a smoothing pass has offered to the swap and found declined on the connectivity and valences
// alone (Looping_Swap_Offer_Declined): offered again before any swap or collapse, they are declined
// again, so the offer is passed over. A pass offers a dozen edges after every move, and most of a
// smoothed mesh's offers end that way.
class Declined_Offers {
public:
    bool Known(int e) const { return e >= 0 && e < int(at_.size()) && at_[e] == edit_count + 1; }
    void Note(int e) {
        if (e < 0) return;
        if (e >= int(at_.size())) at_.resize(std::size_t(e) + 1024, 0);
        at_[e] = edit_count + 1;
    }

private:
    std::vector<std::uint64_t> at_; // by edge: edit_count + 1 when found declined, 0 never
};

// Offers under way: only the outermost one of a pass keeps declined edges, since a swap it starts
// may change the mesh further while nested offers run.
int offer_depth = 0;

struct Offer_Scope {
    Offer_Scope() { ++offer_depth; }
    ~Offer_Scope() { --offer_depth; }
    Offer_Scope(const Offer_Scope&) = delete;
    Offer_Scope& operator=(const Offer_Scope&) = delete;
};

void Offer_Swap(int e, int& count, Declined_Offers* declined) {
    if (declined != nullptr) {
        if (declined->Known(e)) return;
        if (Looping_Swap_Offer_Declined(e)) {
            declined->Note(e);
            return;
        }
        Looping_Swap_Edge_Offered(e, count);
        return;
    }
    Looping_Swap_Edge(0, e, count);
}

// The spokes, then the far edges, offered to the swap; each list's length is fixed when it starts,
// the edges are read from lv at each attempt (a swap may rebuild Looping.LV). declined: the pass's
// record of declined offers, or none.
void Offer_Swaps(LV_Record& lv, Declined_Offers* declined = nullptr) {
    const Offer_Scope scope;
    if (offer_depth > 1) declined = nullptr;
    int count = 0;
    const int spokes = lv.nList;
    for (int j = 1; j <= spokes && j <= lv.Edge.Count(); ++j) Offer_Swap(lv.Edge(j), count, declined);
    const int sides = 2 * lv.nList;
    for (int j = 1; j <= sides && j <= lv.Side.Count(); ++j) Offer_Swap(lv.Side(j), count, declined);
}

// The weighted centroid of the corner triangles (n, a, b) of the ring. With mirror, a corner above
// 180 degrees contributes the node mirrored through its triangle's centroid and every entry counts;
// without, entries whose shape is below the tolerance take no part. W is the weight sum.
void Centroid_Target(int n, const LV_Record& lv, bool mirror, double* target, double& W) {
    const double* P = XY(n);
    double S[2] = {0, 0};
    W = 0;
    for (int j = 1; j <= lv.nList; ++j) {
        if (!mirror && lv.Aspect(j) < EPS) continue;
        const int a = lv.Node(2 * j - 1);
        const int b = Ring_Node(lv, 2 * j + 1);
        if (a < 1 || b < 1) continue;
        double A = 0;
        double C[2];
        Tri_Double_Area_2D(P, XY(a), XY(b), A);
        Tri_Centroid(P, XY(a), XY(b), C, 2);
        const double u = 1 - lv.Angle(j) / PI_R8;
        double w;
        if (mirror) {
            if (u < 0) {
                C[0] = 2 * C[0] - P[0];
                C[1] = 2 * C[1] - P[1];
            }
            w = std::fabs(u * A);
        } else {
            w = 0.5 * std::fabs(u * A);
        }
        S[0] += w * C[0];
        S[1] += w * C[1];
        W += w;
    }
    if (W >= EPS) {
        target[0] = S[0] / W;
        target[1] = S[1] / W;
    }
}

// Vertex_Angle(1, p, q, r) where the angle test's fold check could find it within its tolerance of
// 0 or of pi, or beyond pi; elsewhere a right angle standing in for it, on which the check gives the
// same answer. A corner of significant legs turning left whose cosine lies strictly between -1 and 1
// has an arc cosine at least 1e-8 from 0 and from pi, far outside the tolerance, so only the other
// corners need the arc cosine.
double Fold_Stand_In_Legs(const Angle_Leg& e1, const Angle_Leg& e2, const double* p, const double* q,
                          const double* r) {
    if (e1.Ok && e2.Ok) {
        const double d = e1.U[0] * e2.U[0] + e1.U[1] * e2.U[1];
        if (std::fabs(d) < 1.0 && Point2D_Side_Measure(p, q, r) > -EPS_R8) return 0.5 * PI_R8;
    }
    return Vertex_Angle_Legs(1, e1, e2, p, q, r);
}

double Fold_Stand_In(const double* p, const double* q, const double* r) {
    return Fold_Stand_In_Legs(Angle_Leg_Towards(p, q), Angle_Leg_Towards(r, q), p, q, r);
}

bool Interior_Flagged(int n) { return Looping.V2.Type(n) == 0 && Looping.V2.Move(n) == 1; }

// The three corner slots (1-based) that move with corner slot c of a quadrilateral.
void Moving_Slots(int c, int* s) {
    s[0] = (c + 2) % 4 + 1;
    s[1] = c;
    s[2] = c % 4 + 1;
}

int Corner_Of(int q, int n) {
    for (int s = 1; s <= 4; ++s) {
        if (Looping.Q4.Face(4 * q - 4 + s) == n) return s;
    }
    return 0;
}

// The corners p[0..3] of quadrilateral q with node n at T instead of its place.
void Trial_Corners(int q, int n, const double* T, const double** p) {
    for (int s = 1; s <= 4; ++s) {
        const int v = Looping.Q4.Face(4 * q - 4 + s);
        p[s - 1] = v == n ? T : XY(v);
    }
}

// Fold stand-ins of the three corners in slots s of quadrilateral p[0..3].
void Fold_Stand_Ins(const double* const* p, const int* s, double* a) {
    for (int i = 0; i < 3; ++i) {
        const int k = s[i] - 1;
        a[i] = Fold_Stand_In(p[(k + 3) % 4], p[k], p[(k + 1) % 4]);
    }
}

// The corner angles of quadrilateral p[0..3] at corner t and its two neighbours (the one before,
// t, the one after), as Quad_Corner_Angles gives them, from four legs instead of six: the two legs
// at t serve its neighbours as well.
void Moving_Corner_Angles(const double* const* p, int t, double* a) {
    const double* T = p[t];
    const double* M = p[(t + 3) % 4]; // the corner before t
    const double* X = p[(t + 1) % 4]; // the corner after t
    const double* O = p[(t + 2) % 4]; // the opposite corner
    const Angle_Leg tm = Angle_Leg_Towards(T, M), xt = Angle_Leg_Towards(X, T);
    a[0] = Vertex_Angle_Legs(1, Angle_Leg_Towards(O, M), tm, O, M, T);
    a[1] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(tm), xt, M, T, X);
    a[2] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(xt), Angle_Leg_Towards(O, X), T, X, O);
}

// The corners of node n and of its two neighbouring corners in each quadrilateral of the ring lv, as
// they are now: the sum and the largest of their deviations from a right angle (relative to it). A
// corner is folded within the tolerance of 0 or of pi, or beyond pi.
struct Angle_Deviations {
    double Sum = 0, Max = 0;
};

constexpr double RIGHT = 90.0 / 180.0 * PI_R8; // Deg_To_Rad_R8(90.0), the same operations

// Compare_Real8_Tol(a, b, 1021) as a value.
int Tol_Compare(double a, double b) {
    int r = 0;
    Compare_Real8_Tol(a, b, 1021, r);
    return r;
}

bool Folded_Corner(double a) { return !Real8_Beyond_Zero_Tol(a) || !Real8_Short_Of_Pi_Tol(a); }

bool Folded_Corners(const double* a) {
    const double lo = std::min({a[0], a[1], a[2]}), hi = std::max({a[0], a[1], a[2]});
    return !Real8_Beyond_Zero_Tol(lo) || !Real8_Short_Of_Pi_Tol(hi);
}

// Whether one of the corners in slots s of quadrilateral q, proper now (by its stored angle), folds
// at the trial angles a: no move may fold a proper corner, whatever else of the ring is folded.
bool Folds_Proper_Corner(int q, const int* s, const double* a) {
    if (!Folded_Corners(a)) return false;
    for (int i = 0; i < 3; ++i)
        if (Folded_Corner(a[i]) && !Folded_Corner(Looping.Q4.Angle(4 * q - 4 + s[i]))) return true;
    return false;
}

// The quadrilaterals of the ring lv that a move of node n changes, read once for all the trials of
// one move: per quadrilateral its corner slot of n, the three moving slots, the corners before (M),
// after (X) and opposite (O) the node, and the legs M -> O and X -> O, which no trial changes. A
// quadrilateral holding n at a second corner is tried corner by corner as it stands (Plain).
struct Trial_Quad {
    int Face, Corner;
    int Slots[3];
    bool Plain;
    const double *O, *M, *X;
    Angle_Leg MO, XO;
    double Angles[3]; // the full angles of the moving slots at the last trial that took them
};

struct Trial_Ring {
    int Node = 0;
    int Entries = 0; // lv.nList
    std::vector<Trial_Quad> Quads;
    Angle_Deviations Now; // the moving corners' deviations as they are

    void Prepare(int n, const LV_Record& lv) {
        Node = n;
        Entries = lv.nList;
        Quads.clear();
        Now = Angle_Deviations();
        for (int j = 1; j <= lv.nList; ++j) {
            const int q = lv.Face(j);
            if (q < 1) continue;
            const int c = Corner_Of(q, n);
            if (c == 0) continue;
            Trial_Quad t{};
            t.Face = q;
            t.Corner = c;
            Moving_Slots(c, t.Slots);
            for (int i = 0; i < 3; ++i) {
                const double d = std::fabs(Looping.Q4.Angle(4 * q - 4 + t.Slots[i]) - RIGHT) / RIGHT;
                Now.Sum += d;
                Now.Max = std::max(Now.Max, d);
            }
            const int m = Looping.Q4.Face(4 * q - 4 + t.Slots[0]);
            const int x = Looping.Q4.Face(4 * q - 4 + t.Slots[2]);
            const int o = Looping.Q4.Face(4 * q - 4 + (c + 1) % 4 + 1);
            t.Plain = m == n || x == n || o == n;
            if (!t.Plain) {
                t.O = XY(o);
                t.M = XY(m);
                t.X = XY(x);
                t.MO = Angle_Leg_Towards(t.O, t.M);
                t.XO = Angle_Leg_Towards(t.O, t.X);
            }
            Quads.push_back(t);
        }
    }
};
Trial_Ring trial_ring;

// The angles (full) or fold stand-ins of the corners before, at and after the node with the node at
// T, in the order of the moving slots: the same values as Moving_Corner_Angles and Fold_Stand_Ins
// give on the trial corners.
void Trial_Corner_Values(const Trial_Quad& t, int n, const double* T, bool full, double* a) {
    if (t.Plain) {
        const double* p[4];
        Trial_Corners(t.Face, n, T, p);
        if (full)
            Moving_Corner_Angles(p, t.Corner - 1, a);
        else
            Fold_Stand_Ins(p, t.Slots, a);
        return;
    }
    const Angle_Leg tm = Angle_Leg_Towards(T, t.M), xt = Angle_Leg_Towards(t.X, T);
    if (full) {
        a[0] = Vertex_Angle_Legs(1, t.MO, tm, t.O, t.M, T);
        a[1] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(tm), xt, t.M, T, t.X);
        a[2] = Vertex_Angle_Legs(1, Angle_Leg_Reversed(xt), t.XO, T, t.X, t.O);
    } else {
        a[0] = Fold_Stand_In_Legs(t.MO, tm, t.O, t.M, T);
        a[1] = Fold_Stand_In_Legs(Angle_Leg_Reversed(tm), xt, t.M, T, t.X);
        a[2] = Fold_Stand_In_Legs(Angle_Leg_Reversed(xt), t.XO, T, t.X, t.O);
    }
}

// Laplace_Q4_Angle_Test with node n at T against the present deviations now, on the ring as
// trial_ring holds it. Without folds_matter only a result of 1 counts: once the deviations have
// decided against the move, 0 comes back without the fold test of the remaining quadrilaterals.
void Angle_Trial(const double* T, const Angle_Deviations& now, bool folds_matter, int& result) {
    const int n = trial_ring.Node;
    result = -1;
    double sum_trial = 0, max_trial = 0;
    // The deviations only grow from quadrilateral to quadrilateral, so once the largest or the mean
    // can no longer fall below the present one the answer is 0, or -1 should a corner still fold;
    // from there on only the fold test is asked, which mostly needs no arc cosine.
    const double count = 3.0 * trial_ring.Entries;
    bool decided = false;
    for (Trial_Quad& t : trial_ring.Quads) {
        if (decided && !folds_matter) {
            result = 0;
            return;
        }
        double a[3];
        Trial_Corner_Values(t, n, T, !decided, a);
        if (!decided) {
            std::copy(a, a + 3, t.Angles);
            for (int i = 0; i < 3; ++i) {
                const double d = std::fabs(a[i] - RIGHT) / RIGHT;
                sum_trial += d;
                max_trial = std::max(max_trial, d);
            }
        }
        if (Folds_Proper_Corner(t.Face, t.Slots, a)) return;
        if (decided) continue;
        const int r_max = Tol_Compare(now.Max, max_trial);
        const int r_mean = Tol_Compare(now.Sum / count, sum_trial / count);
        if (r_max != 1 || r_mean != 1) decided = true;
    }
    if (decided) {
        result = 0;
        return;
    }
    const double sum_now = now.Sum / count;
    sum_trial /= count;
    result = 0;
    const int r_max = Tol_Compare(now.Max, max_trial);
    const int r_mean = Tol_Compare(sum_now, sum_trial);
    if (r_max == 1 && r_mean == 1) result = 1;
}

// After a move of node n to where the last trial took every angle (a checked move it accepted, a
// free move whose fold test took them in full): the moving corners' angles, which the measures of
// the ring's quadrilaterals take again, noted with their points for Extent_Area.
void Note_Accepted_Angles(int n) {
    const double* T = XY(n);
    for (const Trial_Quad& t : trial_ring.Quads) {
        if (t.Plain) continue;
        const int base = 4 * t.Face - 4;
        Extent_Area_Memo_Note(base + t.Slots[0], t.O, t.M, T, t.Angles[0]);
        Extent_Area_Memo_Note(base + t.Slots[1], t.M, T, t.X, t.Angles[1]);
        Extent_Area_Memo_Note(base + t.Slots[2], T, t.X, t.O, t.Angles[2]);
    }
}

// Laplace_Q4_Angle_Test(n, lv, T) == -1: a corner of the ring that is proper now folds at T.
// Only the fold test is asked, so the deviations are not summed and most corners need no arc cosine;
// with full, the corners' angles themselves are taken (the fold test gives the same answer on them),
// kept for Note_Accepted_Angles when nothing folds.
bool Move_Would_Fold(int n, const LV_Record& lv, const double* T, bool full = false) {
    trial_ring.Prepare(n, lv);
    for (Trial_Quad& t : trial_ring.Quads) {
        double a[3];
        Trial_Corner_Values(t, n, T, full, a);
        if (full) std::copy(a, a + 3, t.Angles);
        if (Folds_Proper_Corner(t.Face, t.Slots, a)) return true;
    }
    return false;
}

// The checked move of P towards target: full, half, third step, the first that the angle test
// accepts. Returns the last test result (only the third step's tells a fold from no improvement);
// on 1 the step taken is in D.
int Checked_Move(int n, LV_Record& lv, const double* target, double* D) {
    const double* P = XY(n);
    const double full[2] = {target[0] - P[0], target[1] - P[1]};
    trial_ring.Prepare(n, lv);
    const Angle_Deviations now = trial_ring.Now;
    int result = -1;
    for (int k = 1; k <= 3; ++k) {
        D[0] = full[0] / k;
        D[1] = full[1] / k;
        const double T[2] = {P[0] + D[0], P[1] + D[1]};
        Angle_Trial(T, now, k == 3, result);
        if (result == 1) break;
    }
    return result;
}

// Counts of interior nodes settled and flagged, and live quadrilaterals, for the log frame.
void Log_Frame(const char* label, int first) {
    int settled = 0, flagged = 0, quads = 0;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        if (Looping.V2.Type(n) != 0) continue;
        if (Looping.V2.Move(n) == 0) ++settled;
        if (Looping.V2.Move(n) == 1) ++flagged;
    }
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) != -1) ++quads;
    }
    Log_Write_Values(
        label, {double(first), double(Looping.V2.nXYZ), double(settled), double(flagged), double(quads)});
}

bool Any_Interior_Flagged() {
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
        if (Interior_Flagged(n)) return true;
    }
    return false;
}

// When each node last moved (a count of moves, 0 never) and how many changes of the connectivity
// (swaps, collapses) there have been: what tells the sweeps' memory below that a ring is unchanged
// without walking it.
std::vector<std::uint64_t> moved_at;
std::uint64_t move_count = 0;

void Note_Move(int n) {
    if (n >= int(moved_at.size())) moved_at.resize(std::size_t(n) + 1024, 0);
    moved_at[n] = ++move_count;
}

std::uint64_t Moved_At(int n) { return n < int(moved_at.size()) ? moved_at[n] : 0; }

// The sweeps' memory of nodes whose checked move found no improvement, with the nodes of the ring
// it was made on. The node's input to that decision (its ring, the corners, stored angles and shapes
// of the ring's quadrilaterals, the coordinates, kinds and target sizes of the ring's nodes) is the
// same while neither the connectivity changed nor a node of the ring moved since it was kept (a move
// refreshes only the measures of the mover's own ring), and the same input gets the same answer, so
// the angle tests are not run again. Otherwise the node is tested afresh: comparing the whole input
// instead found it unchanged in none of the die sections' checks, and cost some 7 % of the
// sweeps' instructions. Only the sweeps of one smoothing pass use a memory.
class Unmoved_Memory {
public:
    enum Kind : std::uint64_t { PLAIN = 1, ANGLE = 2 };

    // True when node n's input is known unchanged since it was kept for a sweep of this kind.
    bool Unchanged(Kind kind, int n) const {
        if (n >= int(entries.size())) return false;
        const Entry& e = entries[n];
        if (e.Kind != kind || e.Edits != edit_count) return false;
        for (int v : e.Nodes) {
            if (Moved_At(v) > e.Moves) return false;
        }
        return true;
    }

    // Remembers that node n's checked move in a sweep of this kind found nothing on its ring lv.
    void Keep(Kind kind, int n, const LV_Record& lv) {
        if (n >= int(entries.size())) entries.resize(std::size_t(n) + 1);
        Entry& e = entries[n];
        e.Kind = kind;
        e.Nodes.clear();
        e.Nodes.push_back(n);
        for (int k = 1; k <= 2 * lv.nList; ++k) {
            if (lv.Node(k) > 0) e.Nodes.push_back(lv.Node(k));
        }
        e.Moves = move_count;
        e.Edits = edit_count;
    }

private:
    struct Entry {
        std::uint64_t Kind = 0;
        std::uint64_t Moves = 0; // move count when kept
        std::uint64_t Edits = 0; // connectivity changes then
        std::vector<int> Nodes;  // the node and its ring's nodes
    };

    std::vector<Entry> entries; // by node

public:
    Declined_Offers Offers; // the pass's declined swap offers
};

void Plain_Sweep(LV_Record& lv, int first, int last, int& moved, Unmoved_Memory* memory);
void Angle_Sweep(LV_Record& lv, int first, int last, int& moved, Unmoved_Memory* memory);
void Centroid_Sweep(LV_Record& lv, int first, int last, int& moved, Unmoved_Memory*) {
    Laplace_Q4_Smoothing_Centroid_Based(lv, first, last, moved);
}

using Sweep = void (*)(LV_Record&, int, int, int&, Unmoved_Memory*);

// Runs sweeps until one moves nothing, at most 100; with stall, also leaves at the 11th sweep in a
// row whose moved count equals its predecessor's (before that sweep's progress report).
void Run_Sweeps(Sweep sweep, const char* label, LV_Record& lv, bool stall, Unmoved_Memory& memory) {
    int sweeps = 0, previous = 0, repeats = 0, moved = 1;
    while (moved != 0) {
        ++sweeps;
        Message_Loop_Step();
        sweep(lv, 1, Looping.V2.nXYZ, moved, &memory);
        Log_Write_Values(label, {double(sweeps), double(moved)});
        if (stall) {
            if (moved == previous) {
                if (++repeats > 10) break;
            } else {
                repeats = 0;
            }
            previous = moved;
        }
        const int nodes = Looping.V2.nXYZ;
        Set_Progress(nodes > 0 ? (nodes - moved) * 100 / nodes : nodes);
        if (sweeps >= 100) break;
    }
}

// Target sizes and measures of the whole mesh.
void Measure_All() {
    Density_At_Nodes(1, Looping.V2.nXYZ);
    Extent_Edge(1, Looping.E2.nEdge);
    Extent_Area(1, Looping.Q4.nFace);
}

void Smoothing_Pass(int mode) {
    if (mode == 0) {
        for (int n = 1; n <= Looping.V2.nXYZ; ++n) {
            Looping.V2.Move(n) = 1;
            Looping.V2.Mark(n) = -2;
        }
    }
    Laplace_Q4_Mark_Nodes(mode);
    if (!Any_Interior_Flagged()) return;
    LV_Record lv;
    Unmoved_Memory memory;
    Log_Frame("nMax ", 1);
    Run_Sweeps(Plain_Sweep, " Laplace_Q4_Smoothing", lv, true, memory);
    Log_Frame("iMax ", 1);
    const bool left = Any_Interior_Flagged();
    Laplace_Q4_Mark_Nodes(mode);
    Run_Sweeps(Angle_Sweep, " Laplace_Q4_Smoothing_Angle_Based", lv, false, memory);
    if (mode == 2) {
        Laplace_Q4_Mark_Nodes(2);
        Run_Sweeps(Centroid_Sweep, " Laplace_Q4_Smoothing_Centroid_Based", lv, false, memory);
    }
    Log_Write_Values("iMax ", {left ? 2.0 : 1.0});
    LV_Clear(lv);
}

void Plain_Sweep(LV_Record& lv, int first, int last, int& moved, Unmoved_Memory* memory) {
    moved = 0;
    for (int n = std::max(first, 1); n <= last && n <= Looping.V2.nXYZ; ++n) {
        if (!Interior_Flagged(n)) continue;
        if (memory != nullptr && Looping.V2.Mark(n) > 0 && memory->Unchanged(Unmoved_Memory::PLAIN, n)) {
            Raise_Counter(n);
            continue;
        }
        Looping_Supporting_Quadrangles(n, lv);
        if (lv.nList < 2) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        const double q = Smallest_Aspect(lv);
        if (q > 0.9999) {
            Settle(n);
            continue;
        }
        if (q < 0.0001) Flag_Neighbourhood(n, lv);
        const bool checked = Looping.V2.Mark(n) > 0;
        double target[2] = {0, 0};
        double W = 0;
        Centroid_Target(n, lv, false, target, W);
        if (W < EPS) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        double* P = XY(n);
        if (!checked) {
            // A free move is taken without the deviation test, but never one that folds a corner of
            // the ring that is proper now: that would hand an inverted element to the analysis.
            if (Move_Would_Fold(n, lv, target, true)) {
                Flag_Neighbourhood(n, lv);
                continue;
            }
            Looping.V2.Mark(n) += 1;
            P[0] = target[0];
            P[1] = target[1];
            Note_Move(n);
            Note_Accepted_Angles(n);
            Looping_Smooth_Refresh(n, lv);
        } else {
            double D[2];
            const int result = Checked_Move(n, lv, target, D);
            if (result == -1) {
                Flag_Neighbourhood(n, lv);
                continue;
            }
            if (result == 0) {
                if (memory != nullptr) memory->Keep(Unmoved_Memory::PLAIN, n, lv);
                Raise_Counter(n);
                continue;
            }
            P[0] += D[0];
            P[1] += D[1];
            Note_Move(n);
            Note_Accepted_Angles(n);
            Looping_Smooth_Refresh(n, lv);
            Laplace_Q4_Settle(n, lv, D);
        }
        if (first != last && q < 0.99) {
            double lo = 1, hi = 0;
            Current_Aspects(lv, lo, hi);
            if (lo > 1.005 * q) {
                Flag_Ring_Moves(n, lv);
            } else if (lo > 1.001 * q) {
                Looping.V2.Move(n) = 1;
            }
        }
        Offer_Swaps(lv, memory != nullptr ? &memory->Offers : nullptr);
        ++moved;
    }
}

void Angle_Sweep(LV_Record& lv, int first, int last, int& moved, Unmoved_Memory* memory) {
    moved = 0;
    for (int n = std::max(first, 1); n <= last && n <= Looping.V2.nXYZ; ++n) {
        if (!Interior_Flagged(n)) continue;
        if (memory != nullptr && memory->Unchanged(Unmoved_Memory::ANGLE, n)) {
            Raise_Counter(n);
            continue;
        }
        Looping_Supporting_Quadrangles(n, lv);
        if (lv.nList < 2) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        const double q = Smallest_Aspect(lv);
        if (q > 0.9999) {
            Settle(n);
            continue;
        }
        // A ring holding a flat or inverted quadrilateral is flagged for the sweeps to come and still
        // turned now: the angle test takes a trial that lowers the ring's deviations, which is how a
        // fold around the node gets undone.
        if (q < 0.0001) Flag_Neighbourhood(n, lv);
        const double* P = XY(n);
        double S[2] = {0, 0};
        for (int k = 1; k <= 2 * lv.nList - 1; k += 2) {
            const int b = lv.Node(k);
            const double* A = XY(Ring_Node(lv, k - 1));
            const double* B = XY(b);
            const double* C = XY(Ring_Node(lv, k + 1));
            // Vertex_Angle(1, A, B, P) and Vertex_Angle(1, P, B, C), the leg towards P made once.
            const Angle_Leg to_P = Angle_Leg_Towards(P, B);
            const double a1 = Vertex_Angle_Legs(1, Angle_Leg_Towards(A, B), to_P, A, B, P);
            const double a2 = Vertex_Angle_Legs(1, to_P, Angle_Leg_Towards(C, B), P, B, C);
            double V[2] = {P[0] - B[0], P[1] - B[1]};
            if (Looping.V2.Type(b) != 0) {
                const double L = std::hypot(V[0], V[1]);
                if (L > EPS) {
                    const double s = Looping.V2.Size(b) / L;
                    V[0] = (V[0] + V[0] * s) / 2;
                    V[1] = (V[1] + V[1] * s) / 2;
                }
            }
            const double t = (a1 - a2) / 2;
            const double cos_t = std::cos(t), sin_t = std::sin(t); // once each: the calls may set errno
            S[0] += B[0] + V[0] * cos_t - V[1] * sin_t;
            S[1] += B[1] + V[0] * sin_t + V[1] * cos_t;
        }
        const double target[2] = {S[0] / lv.nList, S[1] / lv.nList};
        double D[2];
        const int result = Checked_Move(n, lv, target, D);
        if (result == -1) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        if (result == 0) {
            if (memory != nullptr) memory->Keep(Unmoved_Memory::ANGLE, n, lv);
            Raise_Counter(n);
            continue;
        }
        double* Pm = XY(n);
        Pm[0] += D[0];
        Pm[1] += D[1];
        Note_Move(n);
        Note_Accepted_Angles(n);
        Looping_Smooth_Refresh(n, lv);
        Laplace_Q4_Settle(n, lv, D);
        if (first != last && q < 0.99) {
            double q1 = 1, q2 = 0;
            Current_Aspects(lv, q1, q2);
            if ((0.75 * q2 > q1 && q1 > 0.7) || q1 > 0.95 * q + 0.05) {
                Flag_Ring_Moves(n, lv);
            } else if (q1 > 0.99 * q + 0.01) {
                Looping.V2.Move(n) = 1;
            }
        }
        Offer_Swaps(lv, memory != nullptr ? &memory->Offers : nullptr);
        ++moved;
    }
}

} // namespace

void Laplace_Q4_Note_Change() { ++edit_count; }

void Laplace_Q4_Smoothing_Local(LV_Record& lv, int first, int last, int& moved) {
    Plain_Sweep(lv, first, last, moved, nullptr);
}

void Laplace_Q4_Smoothing_Angle_Based(LV_Record& lv, int first, int last, int& moved) {
    Angle_Sweep(lv, first, last, moved, nullptr);
}

void Laplace_Q4_Smoothing_Centroid_Based(LV_Record& lv, int first, int last, int& moved) {
    moved = 0;
    for (int n = std::max(first, 1); n <= last && n <= Looping.V2.nXYZ; ++n) {
        if (!Interior_Flagged(n) || Looping.V2.Mark(n) >= 4) continue;
        Looping_Supporting_Quadrangles(n, lv);
        if (lv.nList < 2) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        if (Smallest_Aspect(lv) > 0.9999) {
            Settle(n);
            continue;
        }
        double e1 = 1.7976931348623157e308, e2 = -1.7976931348623157e308;
        for (int j = 1; j <= lv.nList; ++j) {
            e1 = std::min(e1, lv.Lext(j));
            e2 = std::max(e2, lv.Lext(j));
        }
        const double root3 = std::sqrt(3.0);
        if (root3 * e1 > e2) {
            for (int k = 1; k <= 2 * lv.nList; ++k) {
                const int e = lv.Side(k);
                if (e < 1) continue;
                e1 = std::min(e1, Looping.E2.Lext(e));
                e2 = std::max(e2, Looping.E2.Lext(e));
            }
        }
        const bool uneven = e2 >= root3 * e1;
        double target[2] = {0, 0};
        double W = 0;
        Centroid_Target(n, lv, true, target, W);
        if (W < EPS) {
            Flag_Neighbourhood(n, lv);
            continue;
        }
        double* P = XY(n);
        if (!uneven) {
            int result = 0;
            Laplace_Q4_Angle_Test(n, lv, target, result);
            if (result != 1) {
                Settle(n);
                continue;
            }
        } else if (0.001 * Looping.V2.Size(n) > std::hypot(target[0] - P[0], target[1] - P[1]) ||
                   Move_Would_Fold(n, lv, target)) {
            Settle(n);
            continue;
        }
        for (int k = 1; k <= 2 * lv.nList; ++k) {
            const int v = lv.Node(k);
            if (v > 0) {
                Looping.V2.Move(v) = 1;
                Looping.V2.Mark(v) = 0;
            }
        }
        P[0] = target[0];
        P[1] = target[1];
        Note_Move(n);
        Looping_Smooth_Refresh(n, lv);
        Offer_Swaps(lv);
        ++moved;
    }
}

void Laplace_Q4_Angle_Test(int n, const LV_Record& lv, const double* T, int& result) {
    trial_ring.Prepare(n, lv);
    const Angle_Deviations now = trial_ring.Now;
    Angle_Trial(T, now, true, result);
}

void Laplace_Q4_Distorted(const LV_Record& lv, int& result) {
    const double low = Deg_To_Rad_R8(60.0), high = Deg_To_Rad_R8(120.0);
    result = 0;
    for (int j = 1; j <= lv.nList; ++j) {
        const int q = lv.Face(j);
        if (q >= 1 && Looping.Q4.Type(q) >= 0 && Looping.Q4.Aspect(q) < 0.85) {
            result = 1;
            return;
        }
    }
    for (int j = 1; j <= lv.nList; ++j) {
        const int q = lv.Face(j);
        if (q < 1 || Looping.Q4.Type(q) < 0) continue;
        for (int s = 4 * q - 3; s <= 4 * q; ++s) {
            const double a = Looping.Q4.Angle(s);
            if (a < low || a > high) {
                result = 1;
                return;
            }
        }
    }
}

void Laplace_Q4_Settle(int n, const LV_Record& lv, const double* step) {
    const int c = Looping.V2.Mark(n);
    double f = std::max(c, 1) * 0.001;
    if (c >= 4) {
        if (lv.nList != 4) f = std::max(0.001, f / (2 * std::abs(4 - lv.nList) + 1));
        f = std::min(0.01, f);
    }
    if (f * Looping.V2.Size(n) <= std::hypot(step[0], step[1])) {
        Raise_Counter(n);
        return;
    }
    int distorted = 0;
    Laplace_Q4_Distorted(lv, distorted);
    if (distorted != 0) {
        Raise_Counter(n);
    } else {
        Settle(n);
    }
}

void Laplace_Q4_Smoothing(int mode) {
    Measure_All();
    Smoothing_Pass(mode);
}

void Laplace_Q4_Smoothing_Cached(int mode) { Smoothing_Pass(mode); }

void Laplace_Q4_Smoothing_Plain() {
    if (!Any_Interior_Flagged()) return;
    Log_Frame("nMax ", 1);
    LV_Record lv;
    Unmoved_Memory memory;
    int moved = 0;
    for (int sweep = 1; sweep <= 200; ++sweep) {
        Plain_Sweep(lv, 1, Looping.V2.nXYZ, moved, &memory);
        Log_Write_Values(" Laplace_Q4_Smoothing", {double(sweep), double(moved)});
        if (moved == 0) break;
    }
    Log_Frame("iMax ", 1);
    Log_Write_Values("iMax ", {Any_Interior_Flagged() ? 2.0 : 1.0});
    LV_Clear(lv);
}
