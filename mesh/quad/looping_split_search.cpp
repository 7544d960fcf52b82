#include "mesh/quad/looping_split_search.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/parallel_parts.h"
#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_split_cost.h"

int Looping_Split_Grid_Min = 48;

namespace {

constexpr double SQRT_HALF = 0.7071067811865476;

// Weights of the six cost stages: angle mean, angle spread, even split of the end angles, cut
// length, area balance, clearance; for loops without and with a reflex corner.
constexpr double WEIGHTS[2][6] = {{1.0, 0.3, 0.25, 0.25, 0.001, 1.0}, {1.0, 0.35, 0.5, 0.5, 0.0, 1.0}};

double Looping_Split_Search_Cross(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

// A leg of a corner angle: the unit vector from a corner towards another point, and whether the
// leg has a significant length. Made with the same operations as Vertex_Angle, so that the angles
// below equal its results bit for bit; the legs along the loop are made once per search and the leg
// of a cut serves both of its ends.
struct Leg {
    double u[2] = {0.0, 0.0};
    bool ok = false;
};

// Compare_Real8_Tol(0, l, 1021) == -1 for a length l: above 2042 times the spacing of max(l, 1),
// which every length of at least 1 is.
bool Significant_Length(double l) { return l >= 1.0 || l > 2042.0 * 0x1p-52; }

// Vec_Norm_R8 and Vec_Dot_R8 of 2-vectors, written out with the same operations, so that the pair
// loop does not call out for them.
inline double Norm_2(const double* e) {
    const double s = e[0] * e[0] + e[1] * e[1];
    if (s > HUGE_R8) return HUGE_R8;
    return std::sqrt(s > 0 ? s : 0.0);
}

inline double Dot_2(const double* a, const double* b) {
    const double s = a[0] * b[0] + a[1] * b[1];
    if (s > HUGE_R8) return HUGE_R8;
    if (s < -HUGE_R8) return -HUGE_R8;
    return s;
}

// Point2D_Is_Left (left of a -> b beyond the tolerance) and Point2D_Is_Left_Or_On, written out with
// the same operations: the cross product over the larger coordinate difference of a and b.
inline double Side_Measure(const double* a, const double* b, const double* c) {
    const double cross = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    const double s = std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
    return s > EPS_R8 ? cross / s : cross;
}
inline int Is_Left(const double* a, const double* b, const double* c) {
    return Side_Measure(a, b, c) > EPS_R8 ? 1 : 0;
}
inline int Is_Left_Or_On(const double* a, const double* b, const double* c) {
    return Side_Measure(a, b, c) > -EPS_R8 ? 1 : 0;
}

// Looping_Score_Length_Term of the length excess E, with counts = whether the reference sizes S and
// L let the length count at all (the same operations).
inline double Length_Term(bool counts, double S, double L, double E, double w4) {
    double u = 0.0;
    if (counts) u = std::clamp((E - S) / (L - S), 0.0, 1.0);
    return w4 * u * u;
}

// The leg along e (to - from) of length l (Vec_Norm_R8 of e).
Leg Leg_Along(const double* e, double l) {
    Leg leg;
    leg.ok = Significant_Length(l);
    if (leg.ok) {
        const double r = 1.0 / l; // as Vec_Scale_R8(e, 1 / l) makes it
        leg.u[0] = e[0] * r;
        leg.u[1] = e[1] * r;
    }
    return leg;
}

Leg Make_Leg(const double* from, const double* to) {
    double e[2], l = 0.0;
    Vec_Sub_R8(to, from, e, 2);
    Vec_Norm_R8(e, l, 2);
    return Leg_Along(e, l);
}

// The cosine of the angle between two legs (both significant).
double Leg_Cosine(const Leg& a, const Leg& b) { return Dot_2(a.u, b.u); }

// Vertex_Angle(mode, p, q, r) from the cosine d of the legs q -> p and q -> r; left is whether r
// lies left of or on the line p -> q (read for mode 1 only).
double Leg_Angle(int mode, double d, int left) {
    const double m = std::min(std::fabs(d), 1.0);
    const double angle = std::acos(d < 0.0 ? -m : m);
    return mode != 0 && !left ? TWO_PI_R8 - angle : angle;
}

// A lower bound of the angle quality of an angle whose cosine lies within COSINE_SLACK of c. The
// qualities depend on the cosine alone (so they hold for the reflex angle of the same cosine as
// well): kind 0 exactly 2 c^2; kind 1 sin^2(2a) = 4 c^2 (1 - c^2) beyond a right angle (slope at most
// 8 on [-1, 0]), 0 up to a cosine of 0.5, and above it 2 - 4a / pi with a at most
// pi sqrt((1 - c) / 2), which grows with c. The slack covers a cosine made from another one: the sine
// taken as sqrt(1 - c^2) is off by up to about 1e-8 where it is tiny.
constexpr double COSINE_SLACK = 1e-7;

inline double Quality_Bound(int kind, double c) {
    c = std::clamp(c, -1.0, 1.0);
    if (kind % 100 == 0) {
        const double m = std::max(0.0, std::fabs(c) - COSINE_SLACK);
        return 2.0 * m * m;
    }
    if (c - COSINE_SLACK > 0.0) return std::max(0.0, 2.0 - 4.0 * std::sqrt((1.0 - (c - COSINE_SLACK)) / 2.0));
    if (c + COSINE_SLACK > 0.0) return 0.0;
    return std::max(0.0, 4.0 * c * c * (1.0 - c * c) - 8.0 * COSINE_SLACK);
}

// A lower bound of the quality of the rest of a loop angle A (cosine and sine given) cut into a part
// of cosine c (left: the part is at most a half turn, as Leg_Angle takes it), from cosines alone.
inline double Rest_Bound(int kind, double c, int left, double cos_A, double sin_A) {
    c = std::clamp(c, -1.0, 1.0);
    const double s = std::sqrt(std::max(0.0, 1.0 - c * c)) * (left ? 1.0 : -1.0);
    return Quality_Bound(kind, cos_A * c + sin_A * s);
}

// Area enclosed by positions i, i + 1, .. j and the cut back to i.
double Sub_Loop_Area(const Looping_Loop_Copy& loop, int i, int j) {
    double sum = 0.0;
    for (int k = i; k < j; ++k) sum += Looping_Split_Search_Cross(loop.P(k), loop.P(k + 1));
    return 0.5 * (sum + Looping_Split_Search_Cross(loop.P(j), loop.P(i)));
}

} // namespace

namespace {

// The best pair one part of the search has met: its rows taken in order, the pair of lowest cost,
// the later one among equal costs, or the first of cost below EPS_R8 (the part stops there).
struct Split_Candidate {
    double Cost = HUGE_R8;
    int I = 0, J = 0;
    double Angles[4] = {};
    double Areas[2] = {};
    bool Early = false;
};

// What every part of one search reads: the loop, its measures, and the best cost met so far by any
// part, which each part uses to pass over pairs early.
struct Split_Search {
    const Looping_Loop_Copy* loop = nullptr;
    const Looping_Edge_Grid* grid = nullptr;
    int n = 0, type = 0, kind = 0, mode = 0;
    bool graded = false, length_counts = false;
    const double* w = nullptr;
    double S = 0.0, L = 0.0, flat = 0.0, limit = 0.0;
    std::vector<Leg> back, ahead;
    std::vector<double> cos_angle, sin_angle;
    std::atomic<double> shared_best{HUGE_R8};
    std::atomic<int> early_part{INT_MAX};
};

// Lowers the shared best cost to cost.
void Lower_Shared_Best(std::atomic<double>& shared, double cost) {
    double seen = shared.load(std::memory_order_relaxed);
    while (cost < seen && !shared.compare_exchange_weak(seen, cost, std::memory_order_relaxed)) {
    }
}

// Searches rows first_row .. last_row (positions i) of the pair loop into result. Pairs are passed
// over when their cost, or a lower bound of it, exceeds the best cost in use: the lower of this
// part's best and the best any part has met, but never below EPS_R8. Every such best is at least the
// lowest cost of all pairs, so no pair of lowest cost is passed over, and neither is a pair of cost
// below EPS_R8; the parts' results then give the whole search's result, whatever parts ran it.
void Search_Rows(Split_Search& search, int part, int first_row, int last_row, Split_Candidate& result) {
    const Looping_Loop_Copy& loop = *search.loop;
    const int n = search.n, type = search.type, kind = search.kind, mode = search.mode;
    const bool graded = search.graded;
    const double* w = search.w;
    const double S = search.S, L = search.L, flat = search.flat, limit = search.limit;
    const Leg* back = search.back.data();
    const Leg* ahead = search.ahead.data();
    const double* cos_angle = search.cos_angle.data();
    const double* sin_angle = search.sin_angle.data();
    double sizes[5] = {2.0, 1.0, S, L, 0.0};
    const bool length_active = !(L < EPS_R8) && !(std::fabs(L - S) < 0.0001 * L);
    double area_rec[3] = {0.0, 0.0, loop.Area};
    double angle_rec[6] = {};

    // The best cost in use, and the longest length excess whose cut-length term can still stay within
    // it: pairs farther apart are passed over on their squared distance alone (with an allowance far
    // above rounding, so that only pairs the exact test would refuse are passed over).
    double best = HUGE_R8, shared_seen = HUGE_R8, excess_limit = HUGE_R8;
    auto update_best = [&]() {
        const double shared = search.shared_best.load(std::memory_order_relaxed);
        if (!(shared < shared_seen)) return;
        shared_seen = shared;
        const double use = std::min(result.Cost, std::max(shared, EPS_R8));
        if (!(use < best)) return;
        best = use;
        excess_limit = HUGE_R8;
        if (!search.length_counts || !(best < HUGE_R8)) return;
        const double t = std::sqrt((best * (1.0 + 1e-12) + 1e-14) / w[3]) * (1.0 + 1e-9) + 1e-12;
        if (t < 1.0) excess_limit = S + t * (L - S);
    };

    for (int ii = first_row; ii <= last_row; ++ii) {
        if (search.early_part.load(std::memory_order_relaxed) < part) return; // an earlier part stopped
        const int last = ii == 1 ? n - 1 : n;
        int first = ii + 2;
        if (loop.Angle[ii] > flat && loop.Angle[ii + 1] > flat) {
            while (first <= last && loop.Angle[first] > flat) ++first;
            if (first > last) continue;
        }
        const double* Pim = loop.P(ii - 1);
        const double* Pi = loop.P(ii);
        const double* Pip = loop.P(ii + 1);
        const double Ai = loop.Angle[ii];
        const double size_i = loop.Size[ii];
        // The area sum over positions ii .. upto - 1, advanced only as far as a pair needs it, in
        // the same order as a sum taken afresh for each pair.
        double run = 0.0;
        int upto = ii;
        for (int jj = first; jj <= last; ++jj) {
            update_best();
            const double* Pj = loop.P(jj);
            if (excess_limit < HUGE_R8) {
                const double reach = excess_limit + SQRT_HALF * (size_i + loop.Size[jj]);
                const double dx = Pj[0] - Pi[0], dy = Pj[1] - Pi[1];
                if (reach >= 0.0 && dx * dx + dy * dy > reach * reach * (1.0 + 1e-9)) continue;
            }
            if (type == 1 && !Is_Left(Pim, Pi, Pj) && !Is_Left(Pi, Pip, Pj)) continue;
            // Lower bounds of the cost come first, as they are cheap: the cut-length term alone
            // (above on the squared distance), then with the angle terms of end i. They only pass
            // over pairs whose full cost would exceed the best (the small allowances cover
            // rounding), so the result is that of the full staged test. The cut's length, the same
            // value as Vec_Dist_R8 gives, also makes the cut's leg.
            const double e[2] = {Pj[0] - Pi[0], Pj[1] - Pi[1]};
            const double d = Norm_2(e);
            const double length_term = Length_Term(
                length_active, S, L, std::max(d - SQRT_HALF * (size_i + loop.Size[jj]), 0.0), w[3]);
            const double margin = best * (1.0 + 1e-12) + 1e-14;
            if (length_term > margin) continue;

            // The angle at i: first a bound of the qualities of its two parts from the cosines
            // alone (the allowance covers the rounding of the square root near a cosine of 1).
            const Leg cut = Leg_Along(e, d);
            if (!back[ii].ok || !cut.ok) continue; // no angle: below every limit
            const double di = Leg_Cosine(back[ii], cut);
            const int left_i = mode != 0 ? Is_Left_Or_On(Pim, Pi, Pj) : 1;
            double low_i = Quality_Bound(kind, di);
            if (w[0] * (low_i / 4.0) - 1e-6 + length_term > margin) continue;
            low_i += Rest_Bound(kind, di, left_i, cos_angle[ii], sin_angle[ii]);
            if (w[0] * (low_i / 4.0) - 1e-6 + length_term > margin) continue;
            // Then with the angle terms of end j as well, still from cosines alone, before any angle
            // is taken.
            if (!ahead[jj].ok) continue;
            Leg cut_back;
            cut_back.ok = cut.ok;
            cut_back.u[0] = -cut.u[0];
            cut_back.u[1] = -cut.u[1];
            const double dj = Leg_Cosine(cut_back, ahead[jj]);
            const int left_j = mode != 0 ? Is_Left_Or_On(Pi, Pj, loop.P(jj + 1)) : 1;
            double low_j = Quality_Bound(kind, dj);
            if (w[0] * ((low_i + low_j) / 4.0) - 1e-6 + length_term > margin) continue;
            low_j += Rest_Bound(kind, dj, left_j, cos_angle[jj], sin_angle[jj]);
            if (w[0] * ((low_i + low_j) / 4.0) - 1e-6 + length_term > margin) continue;
            const double ai = Leg_Angle(mode, di, left_i);
            if (ai < limit || Ai - ai < limit || Ai < limit) continue;
            double q[4];
            q[0] = Looping_Score_Angle_Quality(kind, ai);
            q[3] = Looping_Score_Angle_Quality(kind, Ai - ai);
            const double bound = w[0] * ((q[0] + q[3]) / 4.0);
            if (bound + length_term > margin) continue;
            const double Aj = loop.Angle[jj];
            const double aj = Leg_Angle(mode, dj, left_j);
            if (aj < limit || Aj - aj < limit || Aj < limit) continue;
            q[1] = Looping_Score_Angle_Quality(kind, aj);
            q[2] = Looping_Score_Angle_Quality(kind, Aj - aj);
            angle_rec[0] = ai;
            angle_rec[1] = aj;
            angle_rec[2] = Aj - aj;
            angle_rec[3] = Ai - ai;
            angle_rec[4] = Ai;
            angle_rec[5] = Aj;

            double cost = Looping_Score_Angle_Terms_Q(kind, 3, q, angle_rec, w[0], w[1], w[2]);
            if (cost > best) continue;
            cost += length_term;
            if (cost > best) continue;

            if (type == 0) {
                while (upto < jj) {
                    run += Looping_Split_Search_Cross(loop.P(upto), loop.P(upto + 1));
                    ++upto;
                }
                const double B = 0.5 * (run + Looping_Split_Search_Cross(Pj, Pi));
                area_rec[0] = B;
                area_rec[1] = loop.Area - B;
                area_rec[2] = loop.Area;
                if (B < EPS_R8 || area_rec[1] < EPS_R8 || loop.Area < EPS_R8) continue;
                cost += Looping_Score_Area_Term(area_rec, w[4]);
                if (cost > best) continue;
            } else if (!Looping_Cut_Is_Free_Copy(loop, ii, jj, search.grid)) {
                continue;
            }

            if (graded) {
                Looping_Cut_Clearance_Copy(loop, type, ii, jj, sizes, search.grid);
                cost += Looping_Score_Clearance_Term(sizes, w[5]);
                if (cost > best) continue;
            }

            // Within this part's rows, taken in order, a later pair of equal cost replaces the best.
            result.I = ii;
            result.J = jj;
            for (int k = 0; k < 4; ++k) result.Angles[k] = angle_rec[k];
            if (type == 0) {
                result.Areas[0] = area_rec[0];
                result.Areas[1] = area_rec[1];
            }
            result.Cost = cost;
            Lower_Shared_Best(search.shared_best, cost);
            shared_seen = HUGE_R8; // take the new best into the bounds
            update_best();
            if (cost < EPS_R8) {
                result.Early = true;
                int seen = search.early_part.load(std::memory_order_relaxed);
                while (part < seen &&
                       !search.early_part.compare_exchange_weak(seen, part, std::memory_order_relaxed)) {
                }
                return;
            }
        }
    }
}

} // namespace

int Looping_Split_Parallel_Pairs = 8192;
int Looping_Split_Test_Parts = 0;

namespace {
// Pairs per part of a search spread over threads, at least: fewer would cost more in starting the
// parts than they save.
constexpr std::int64_t PAIRS_PER_PART = 1024;
} // namespace

Looping_Split_Found Looping_Search_Split(const Looping_Loop_Copy& loop) {
    Looping_Split_Found found;
    const int n = loop.N;
    const int type = loop.Type == 0 ? 0 : 1;
    const bool graded = Density.Graded != 0;
    const double* w = WEIGHTS[type];

    // Reference sizes against which the cut length is judged.
    double S = 0.0, L = 0.0;
    if (type == 0) {
        Looping_Box_Sizes_Convex_Copy(loop, S, L);
    } else {
        Looping_Box_Sizes_Copy(loop, S, L);
        S = HUGE_R8;
        for (int k = 1; k <= n; ++k) S = std::min(S, loop.Size[k]);
    }
    if (L < EPS_R8) S = L = 1.0;

    if (n - 2 > 0) {
        Split_Search search;
        search.loop = &loop;
        search.n = n;
        search.type = type;
        search.kind = graded ? type : 100 + type;
        search.mode = type == 0 ? 0 : 1;
        search.graded = graded;
        search.w = w;
        search.S = S;
        search.L = L;
        search.flat = PI_R8 - Deg_To_Rad_R8(1e-5);
        search.limit = type == 0 ? 1e-5 : EPS_R8;
        search.length_counts = !(L < EPS_R8) && !(std::fabs(L - S) < 0.0001 * L) && L > S && w[3] > 0.0;
        Looping_Edge_Grid grid;
        if (type == 1 && n >= Looping_Split_Grid_Min && grid.Build(loop)) search.grid = &grid;
        search.back.resize(static_cast<size_t>(n) + 2);
        search.ahead.resize(static_cast<size_t>(n) + 2);
        search.cos_angle.resize(static_cast<size_t>(n) + 2);
        search.sin_angle.resize(static_cast<size_t>(n) + 2);
        for (int k = 1; k <= n; ++k) {
            search.back[k] = Make_Leg(loop.P(k), loop.P(k - 1));
            search.cos_angle[k] = std::cos(loop.Angle[k]);
            search.sin_angle[k] = std::sin(loop.Angle[k]);
            search.ahead[k] = Make_Leg(loop.P(k), loop.P(k + 1));
        }

        // The rows cut into parts of about equal numbers of pairs; long loops are searched by parts
        // side by side. The parts' results are joined as one search in row order would find them:
        // the first pair of cost below EPS_R8 of the first part that met one, else the lowest cost,
        // the later part among equal costs.
        const int rows = n - 2;
        const std::int64_t pairs = static_cast<std::int64_t>(rows) * (n - 1) / 2;
        // (Asking for the thread count costs some microseconds, so small loops do not ask.)
        int parts = 1;
        if (pairs >= Looping_Split_Parallel_Pairs) {
            const int threads = Parallel_Threads();
            if (threads > 1) {
                const std::int64_t most = std::max<std::int64_t>(pairs / PAIRS_PER_PART, 1);
                parts = static_cast<int>(std::min<std::int64_t>(most, 2 * threads));
                // Short runs for tests: every loop spread.
                if (parts < 2 * threads) parts = std::max(parts, Parallel_Run_Count(pairs, 4096));
            }
        }
        if (Looping_Split_Test_Parts > 0) parts = Looping_Split_Test_Parts;
        parts = std::min(parts, rows);
        std::vector<Split_Candidate> results(static_cast<size_t>(parts));
        if (parts <= 1) {
            Search_Rows(search, 0, 1, rows, results[0]);
        } else {
            // Row ii has about n - ii - 1 pairs: part p takes the rows up to the share (p + 1) / parts
            // of the pairs before row ii.
            std::vector<int> first_row(static_cast<size_t>(parts) + 1, rows + 1);
            first_row[0] = 1;
            std::int64_t before = 0;
            int p = 1;
            for (int ii = 1; ii <= rows && p < parts; ++ii) {
                while (p < parts && before >= pairs * p / parts) first_row[p++] = ii;
                before += n - ii - 1;
            }
            for (int k = 1; k <= parts; ++k) first_row[k] = std::max(first_row[k], first_row[k - 1]);
            const bool backward = Looping_Split_Test_Parts > 0;
            Parallel_Parts(parts, [&](int taken) {
                const int part = backward ? parts - 1 - taken : taken;
                Search_Rows(search, part, first_row[part], first_row[part + 1] - 1, results[part]);
            });
        }
        const Split_Candidate* chosen = nullptr;
        for (const Split_Candidate& r : results) {
            if (r.I == 0) continue;
            if (r.Early) {
                chosen = &r;
                break;
            }
            if (!chosen || !(r.Cost > chosen->Cost)) chosen = &r;
        }
        if (chosen) {
            found.I = chosen->I;
            found.J = chosen->J;
            found.Angles_Set = true;
            for (int k = 0; k < 4; ++k) found.Angles[k] = chosen->Angles[k];
            if (type == 0) {
                found.Areas_Set = true;
                found.Areas[0] = chosen->Areas[0];
                found.Areas[1] = chosen->Areas[1];
            }
        }
    }

    if (type == 1) {
        found.Areas_Set = true;
        if (found.I > 0) {
            const double B = Sub_Loop_Area(loop, found.I, found.J);
            found.Areas[0] = B;
            found.Areas[1] = loop.Area - B;
        } else {
            found.Areas[0] = 0.0;
            found.Areas[1] = loop.Area;
        }
    }
    return found;
}

void Looping_Split_Found_Apply(const Looping_Split_Found& found, int& i, int& j, double* angles,
                               double* areas) {
    i = found.I;
    j = found.J;
    if (found.Angles_Set)
        for (int k = 0; k < 4; ++k) angles[k] = found.Angles[k];
    if (found.Areas_Set) {
        areas[0] = found.Areas[0];
        areas[1] = found.Areas[1];
    }
}

void Looping_Find_Split(int& i, int& j, double* angles, double* areas) {
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    Looping_Split_Found_Apply(Looping_Search_Split(loop), i, j, angles, areas);
}
