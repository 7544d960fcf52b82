#include "mesh/quad/looping_split_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/predicate_2d.h"
#include "base/vector.h"
#include "mesh/density_regions.h"
#include "mesh/quad/looping_split_cost.h"

int Looping_Split_Grid_Min = 48;

namespace {

constexpr double PI = 3.141592653589793;
constexpr double SQRT_HALF = 0.7071067811865476;
constexpr double TWO_PI = 6.283185307179586;

// Weights of the six cost stages: angle mean, angle spread, even split of the end angles, cut
// length, area balance, clearance; for loops without and with a reflex corner.
constexpr double WEIGHTS[2][6] = {{1.0, 0.3, 0.25, 0.25, 0.001, 1.0}, {1.0, 0.35, 0.5, 0.5, 0.0, 1.0}};

double Cross(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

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

// The leg along e (to - from) of length l (Vec_Norm_R8 of e).
Leg Leg_Along(const double* e, double l) {
    Leg leg;
    leg.ok = Significant_Length(l);
    if (leg.ok) Vec_Scale_R8(e, 1.0 / l, leg.u, 2);
    return leg;
}

Leg Make_Leg(const double* from, const double* to) {
    double e[2], l = 0.0;
    Vec_Sub_R8(to, from, e, 2);
    Vec_Norm_R8(e, l, 2);
    return Leg_Along(e, l);
}

// The cosine of the angle between two legs (both significant).
double Leg_Cosine(const Leg& a, const Leg& b) {
    double d = 0.0;
    Vec_Dot_R8(a.u, b.u, d, 2);
    return d;
}

// Vertex_Angle(mode, p, q, r) from the cosine d of the legs q -> p and q -> r; left is whether r
// lies left of or on the line p -> q (read for mode 1 only).
double Leg_Angle(int mode, double d, int left) {
    const double m = std::min(std::fabs(d), 1.0);
    const double angle = std::acos(d < 0.0 ? -m : m);
    return mode != 0 && !left ? TWO_PI - angle : angle;
}

// A lower bound of the angle quality of an angle from its cosine c (kind 0: exactly 2 c^2; kind 1:
// sin^2(2a) beyond a right angle, and below it 2 - 4a / pi with a at most pi sqrt((1 - c) / 2)).
double Quality_Bound(int kind, double c) {
    c = std::clamp(c, -1.0, 1.0);
    if (kind == 0) return 2.0 * c * c;
    if (c <= 0.0) return 4.0 * c * c * (1.0 - c * c);
    return std::max(0.0, 2.0 - 4.0 * std::sqrt((1.0 - c) / 2.0));
}

// Area enclosed by positions i, i + 1, .. j and the cut back to i.
double Sub_Loop_Area(const Looping_Loop_Copy& loop, int i, int j) {
    double sum = 0.0;
    for (int k = i; k < j; ++k) sum += Cross(loop.P(k), loop.P(k + 1));
    return 0.5 * (sum + Cross(loop.P(j), loop.P(i)));
}

} // namespace

void Looping_Find_Split(int& i, int& j, double* angles, double* areas) {
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    const int n = loop.N;
    const int type = loop.Type == 0 ? 0 : 1;
    const bool graded = Density.Graded != 0;
    const int kind = graded ? type : 100 + type;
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
    double sizes[5] = {2.0, 1.0, S, L, 0.0};
    double area_rec[3] = {0.0, 0.0, loop.Area};
    double angle_rec[6] = {};
    double best = HUGE_R8;
    i = 0;
    j = 0;

    if (n - 2 > 0) {
        Looping_Edge_Grid grid;
        const Looping_Edge_Grid* use_grid = nullptr;
        if (type == 1 && n >= Looping_Split_Grid_Min && grid.Build(loop)) use_grid = &grid;
        const double flat = PI - Deg_To_Rad_R8(1e-5);
        const double limit = type == 0 ? 1e-5 : EPS_R8;
        const int mode = type == 0 ? 0 : 1;
        std::vector<Leg> back(static_cast<size_t>(n) + 2), ahead(static_cast<size_t>(n) + 2);
        std::vector<double> cos_angle(static_cast<size_t>(n) + 2), sin_angle(static_cast<size_t>(n) + 2);
        for (int k = 1; k <= n; ++k) {
            back[k] = Make_Leg(loop.P(k), loop.P(k - 1));
            cos_angle[k] = std::cos(loop.Angle[k]);
            sin_angle[k] = std::sin(loop.Angle[k]);
            ahead[k] = Make_Leg(loop.P(k), loop.P(k + 1));
        }
        // The longest length excess whose cut-length term can still stay within the best cost: pairs
        // farther apart are passed over on their squared distance alone (with an allowance far above
        // rounding, so that only pairs the exact test would refuse are passed over).
        double excess_limit = HUGE_R8;
        const bool length_counts = !(L < EPS_R8) && !(std::fabs(L - S) < 0.0001 * L) && L > S && w[3] > 0.0;
        auto update_excess_limit = [&]() {
            excess_limit = HUGE_R8;
            if (!length_counts || !(best < HUGE_R8)) return;
            const double t = std::sqrt((best * (1.0 + 1e-12) + 1e-14) / w[3]) * (1.0 + 1e-9) + 1e-12;
            if (t < 1.0) excess_limit = S + t * (L - S);
        };
        bool done = false;
        for (int ii = 1; ii <= n - 2 && !done; ++ii) {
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
            // The area sum over positions ii .. upto - 1, advanced only as far as a pair needs it,
            // in the same order as a sum taken afresh for each pair.
            double run = 0.0;
            int upto = ii;
            for (int jj = first; jj <= last; ++jj) {
                const double* Pj = loop.P(jj);
                if (excess_limit < HUGE_R8) {
                    const double reach = excess_limit + SQRT_HALF * (loop.Size[ii] + loop.Size[jj]);
                    const double dx = Pj[0] - Pi[0], dy = Pj[1] - Pi[1];
                    if (reach >= 0.0 && dx * dx + dy * dy > reach * reach * (1.0 + 1e-9)) continue;
                }
                if (type == 1) {
                    int left = 0;
                    Point2D_Is_Left(Pim, Pi, Pj, left);
                    if (!left) Point2D_Is_Left(Pi, Pip, Pj, left);
                    if (!left) continue;
                }
                // Lower bounds of the cost come first, as they are cheap: the cut-length term alone
                // (above on the squared distance), then with the angle terms of end i. They only pass
                // over pairs whose full cost would exceed the best (the small allowances cover
                // rounding), so the result is that of the full staged test. The cut's length, the same
                // value as Vec_Dist_R8 gives, also makes the cut's leg.
                double e[2], d = 0.0;
                Vec_Sub_R8(Pj, Pi, e, 2);
                Vec_Norm_R8(e, d, 2);
                sizes[4] = std::max(d - SQRT_HALF * (loop.Size[ii] + loop.Size[jj]), 0.0);
                const double length_term = Looping_Score_Length_Term(sizes, w[3]);
                const double margin = best * (1.0 + 1e-12) + 1e-14;
                if (length_term > margin) continue;

                // The angle at i: first a bound of the qualities of its two parts from the cosines
                // alone (the allowance covers the rounding of the square root near a cosine of 1).
                const Leg cut = Leg_Along(e, d);
                if (!back[ii].ok || !cut.ok) continue; // no angle: below every limit
                const double di = Leg_Cosine(back[ii], cut);
                int left_i = 1;
                if (mode != 0) Point2D_Is_Left_Or_On(Pim, Pi, Pj, left_i);
                {
                    const double c = std::clamp(di, -1.0, 1.0);
                    const double s = std::sqrt(std::max(0.0, 1.0 - c * c)) * (left_i ? 1.0 : -1.0);
                    const double rest = cos_angle[ii] * c + sin_angle[ii] * s;
                    const double low =
                        w[0] * ((Quality_Bound(kind, c) + Quality_Bound(kind, rest)) / 4.0) - 1e-6;
                    if (low + length_term > margin) continue;
                }
                const double ai = Leg_Angle(mode, di, left_i);
                if (ai < limit || Ai - ai < limit || Ai < limit) continue;
                double q[4];
                q[0] = Looping_Score_Angle_Quality(kind, ai);
                q[3] = Looping_Score_Angle_Quality(kind, Ai - ai);
                const double bound = w[0] * ((q[0] + q[3]) / 4.0);
                if (bound + length_term > margin) continue;
                const double Aj = loop.Angle[jj];
                Leg cut_back;
                cut_back.ok = cut.ok;
                cut_back.u[0] = -cut.u[0];
                cut_back.u[1] = -cut.u[1];
                if (!ahead[jj].ok) continue;
                int left_j = 1;
                if (mode != 0) Point2D_Is_Left_Or_On(Pi, Pj, loop.P(jj + 1), left_j);
                const double aj = Leg_Angle(mode, Leg_Cosine(cut_back, ahead[jj]), left_j);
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
                        run += Cross(loop.P(upto), loop.P(upto + 1));
                        ++upto;
                    }
                    const double B = 0.5 * (run + Cross(Pj, Pi));
                    area_rec[0] = B;
                    area_rec[1] = loop.Area - B;
                    area_rec[2] = loop.Area;
                    if (B < EPS_R8 || area_rec[1] < EPS_R8 || loop.Area < EPS_R8) continue;
                    cost += Looping_Score_Area_Term(area_rec, w[4]);
                    if (cost > best) continue;
                } else if (!Looping_Cut_Is_Free_Copy(loop, ii, jj, use_grid)) {
                    continue;
                }

                if (graded) {
                    Looping_Cut_Clearance_Copy(loop, type, ii, jj, sizes, use_grid);
                    cost += Looping_Score_Clearance_Term(sizes, w[5]);
                    if (cost > best) continue;
                }

                i = ii;
                j = jj;
                for (int k = 0; k < 4; ++k) angles[k] = angle_rec[k];
                if (type == 0) {
                    areas[0] = area_rec[0];
                    areas[1] = area_rec[1];
                }
                best = cost;
                update_excess_limit();
                if (best < EPS_R8) {
                    done = true;
                    break;
                }
            }
        }
    }

    if (type == 1) {
        if (i > 0) {
            const double B = Sub_Loop_Area(loop, i, j);
            areas[0] = B;
            areas[1] = loop.Area - B;
        } else {
            areas[0] = 0.0;
            areas[1] = loop.Area;
        }
    }
}
