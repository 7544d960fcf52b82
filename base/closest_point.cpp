/*
 * Finds the point of a segment or triangle nearest to q, with its parameters and the squared
 * distance. Both triangle routines solve for the projection of q onto the triangle's plane and let
 * Region say where it falls. Closest_Point_Triangle then clamps an inside point or measures the
 * candidate edges, while Closest_Point_Triangle_Exact minimises the squared distance as a
 * quadratic in s and t. Both turn to Closest_Point_Triangle_Edges when the triangle is nearly
 * degenerate. A triangle point is a + s (b - a) + t (c - a) throughout.
 */
#include "base/closest_point.h"

#include "base/array_ops.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// The triangle edges, named by their ends.
enum Edge { AB, AC, BC };

// A candidate from one edge: the point p, its triangle parameters s and t, and the squared
// distance d2 to q. For n = 2 the last component of p stays 0.
struct Edge_Point {
    double p[3] = {0, 0, 0};
    double s = 0, t = 0, d2 = 0;
};

// The closest point of one edge, with the triangle parameters it stands for.
Edge_Point On_Edge(int n, const double* q, const double* a, const double* b, const double* c, Edge e) {
    Edge_Point r;
    double tau;
    switch (e) {
    case AB:
        Closest_Point_Segment(n, q, a, b, r.p, tau, r.d2);
        r.s = tau, r.t = 0;
        break;
    case AC:
        Closest_Point_Segment(n, q, a, c, r.p, tau, r.d2);
        r.s = 0, r.t = tau;
        break;
    case BC:
        Closest_Point_Segment(n, q, b, c, r.p, tau, r.d2);
        // b + tau (c - b) rewritten from corner a: tau = 0.25 gives s = 0.75 and t = 0.25, so s +
        // t = 1 along this edge.
        r.s = 1 - tau, r.t = tau;
        break;
    }
    return r;
}

// The nearest of the given edges; an edge replaces an earlier one only when strictly nearer.
void Best_Edge(int n, const double* q, const double* a, const double* b, const double* c,
               std::initializer_list<Edge> edges, double* p, double& s, double& t, double& d2) {
    Edge_Point best;
    bool first = true;
    for (Edge e : edges) {
        Edge_Point r = On_Edge(n, q, a, b, c, e);
        // The flag first is needed because best starts with d2 = 0, which no edge could beat. On a
        // tie, as at a shared corner, the edge listed earlier stays.
        if (first || r.d2 < best.d2) best = r;
        first = false;
    }
    // Written only after the last edge has been measured, so p may share its array with q.
    Array_Copy_R8(best.p, p, n);
    s = best.s, t = best.t, d2 = best.d2;
}

// Where q projects relative to the triangle, from the unscaled parameters S, T and the determinant:
// 0 inside; 1, 3, 5 beyond the edges b-c, a-c, a-b; 2, 4, 6 beyond the vertices c, a, b.
int Region(double S, double T, double det) {
    // Compares numerators to avoid dividing, which presumes det > 0. Points exactly on an edge
    // line count as inside. With a = (0, 0), b = (4, 0), c = (0, 4) and q = (5, 5), S = T = 320
    // and det = 256, so the answer is 1, beyond b-c.
    if (S + T <= det) {
        if (S < 0) return T < 0 ? 4 : 3;
        return T < 0 ? 5 : 0;
    }
    if (S < 0) return 2;
    return T < 0 ? 6 : 1;
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

} // namespace

// Projects q onto the line through a and b and clamps the parameter to the segment. For a = (0,
// 0), b = (4, 0), q = (6, 3) the raw t is 24 / 16 = 1.5, cut to 1, so p = (4, 0) and d2 = 13.
void Closest_Point_Segment(int n, const double* q, const double* a, const double* b, double* p, double& t,
                           double& d2) {
    double v[3], w[3], num, len2, x[3];
    Vec_Sub_R8(b, a, v, n);
    Vec_Sub_R8(q, a, w, n);
    Vec_Dot_R8(w, v, num, n);
    Vec_Dot_R8(v, v, len2, n);
    // The squared length is compared here. A segment this short is represented by its midpoint,
    // although t is reported as 0.
    if (len2 < EPS_R8) {
        t = 0;
        Vec_Mid_R8(a, b, x, n);
    } else {
        t = num / len2;
        if (t > 1) t = 1;
        if (t < 0) t = 0;
        Vec_Combine_R8(a, 1.0, v, t, x, n);
    }
    Vec_Dist2_R8(q, x, d2, n);
    Array_Copy_R8(x, p, n); // last, so that p may be the same array as q
}

void Closest_Point_Triangle(int n, const double* q, const double* a, const double* b, const double* c,
                            double* p, double& s, double& t, double& d2) {
    double e1[3], e2[3], A, B, C;
    Vec_Sub_R8(b, a, e1, n);
    Vec_Sub_R8(c, a, e2, n);
    Vec_Dot_R8(e1, e1, A, n);
    Vec_Dot_R8(e1, e2, B, n);
    Vec_Dot_R8(e2, e2, C, n);
    double det = A * C - B * B;
    // det is the square of twice the triangle's area. Near zero the corners are almost collinear
    // and 1 / det would be useless, so the edges alone decide.
    if (std::fabs(det) < EPS_R8) {
        Closest_Point_Triangle_Edges(n, q, a, b, c, p, s, t, d2);
        return;
    }
    double w[3], D, E;
    Vec_Sub_R8(a, q, w, n);
    Vec_Dot_R8(e1, w, D, n);
    Vec_Dot_R8(e2, w, E, n);
    double S = B * E - C * D, T = B * D - A * E;
    switch (Region(S, T, det)) {
    case 0: {
        double inv = 1.0 / det;
        s = Clamp01(S * inv);
        t = Clamp01(T * inv);
        // Rounding, or the clamping itself, can push the sum just above 1; scaling both back puts
        // the point on b-c.
        if (s + t > 1) {
            double sum = s + t;
            s /= sum;
            t /= sum;
        }
        double x[3];
        Vec_Combine_R8(e1, s, e2, t, x, n);
        Vec_Add_R8(a, x, x, n);
        Vec_Dist2_R8(q, x, d2, n);
        Array_Copy_R8(x, p, n);
        return;
    }
    // Beyond an edge the point lies on that edge; beyond a vertex on one of the two edges that meet
    // there, not necessarily at the vertex (an obtuse corner).
    case 1:
        Best_Edge(n, q, a, b, c, {BC}, p, s, t, d2);
        return;
    case 3:
        Best_Edge(n, q, a, b, c, {AC}, p, s, t, d2);
        return;
    case 5:
        Best_Edge(n, q, a, b, c, {AB}, p, s, t, d2);
        return;
    case 2:
        Best_Edge(n, q, a, b, c, {AC, BC}, p, s, t, d2);
        return;
    case 4:
        Best_Edge(n, q, a, b, c, {AB, AC}, p, s, t, d2);
        return;
    default:
        Best_Edge(n, q, a, b, c, {AB, BC}, p, s, t, d2);
        return;
    }
}

// Minimises A s^2 + 2 B s t + C t^2 + 2 D s + 2 E t + F, the squared distance from q, over the
// triangle. Unlike Closest_Point_Triangle it takes d2 from this form and not from the finished
// point, so a branch that sets place must also leave the s and t that the place stands for.
void Closest_Point_Triangle_Exact(int n, const double* q, const double* a, const double* b, const double* c,
                                  double* p, double& s, double& t, double& d2) {
    double w[3], e1[3], e2[3], A, B, C, D, E, F;
    Vec_Sub_R8(a, q, w, n);
    Vec_Sub_R8(b, a, e1, n);
    Vec_Sub_R8(c, a, e2, n);
    Vec_Dot_R8(e1, e1, A, n);
    Vec_Dot_R8(e1, e2, B, n);
    Vec_Dot_R8(e2, e2, C, n);
    Vec_Dot_R8(e1, w, D, n);
    Vec_Dot_R8(e2, w, E, n);
    Vec_Dot_R8(w, w, F, n);
    double S = B * E - C * D, T = B * D - A * E;
    s = S, t = T;
    double det = std::fabs(A * C - B * B);
    if (det < EPS_R8) {
        Closest_Point_Triangle_Edges(n, q, a, b, c, p, s, t, d2);
        return;
    }
    // Where the answer lies decides which form of the squared distance is evaluated.
    enum Place { At_A, At_B, At_C, On_AB, On_AC, General } place = General;
    // Set when a divisor is too small although det passed, as with a very short side beside a long
    // one; the edge search then replaces s, t and d2.
    bool fallback = false;
    const double G = A - 2 * B + C; // |c - b|^2
    // On a-b at s = -D/A, on a-c at t = -E/C, each only when the divisor is not too small.
    auto along_ab = [&] {
        if (std::fabs(A) < EPS_R8) {
            fallback = true;
            return;
        }
        s = -D / A, place = On_AB;
    };
    auto along_ac = [&] {
        if (std::fabs(C) < EPS_R8) {
            fallback = true;
            return;
        }
        t = -E / C, place = On_AC;
    };
    switch (Region(S, T, det)) {
    case 0:
        s = Clamp01(S * (1.0 / det));
        t = Clamp01(T * (1.0 / det));
        break;
    case 1: {
        // On b-c, where t = 1 - s, the minimum lies at s = num / G; num <= 0 means c and num >= G
        // means b. In the example at Region num = 16 and G = 32, so s = t = 0.5, the point is (2,
        // 2) and d2 = 18.
        double num = (C + E) - (B + D);
        if (num <= 0) {
            s = 0, t = 1, place = At_C;
        } else if (num >= G) {
            s = 1, t = 0, place = At_B;
        } else if (std::fabs(G) < EPS_R8) {
            fallback = true;
        } else {
            s = num / G, t = 1 - s;
        }
        break;
    }
    case 2:
        // True when the distance falls on leaving c towards b, so the answer is on b-c; otherwise
        // it is on a-c.
        if (C + E > B + D) {
            double num = (C + E) - (B + D);
            if (G <= num) {
                s = 1, t = 0, place = At_B;
            } else if (std::fabs(G) < EPS_R8) {
                fallback = true;
            } else {
                s = num / G, t = 1 - s;
            }
        } else {
            s = 0;
            if (C + E <= 0) {
                t = 1, place = At_C;
            } else if (E >= 0) {
                t = 0, place = At_A;
            } else {
                along_ac();
            }
        }
        break;
    case 3:
        s = 0;
        if (E >= 0) {
            t = 0, place = At_A;
        } else if (C <= -E) {
            t = 1, place = At_C;
        } else {
            along_ac();
        }
        break;
    case 4:
        // D < 0 means the distance falls on leaving a towards b, so a-b is searched; otherwise
        // a-c, where the sign of E decides in the same way.
        if (D < 0) {
            t = 0;
            if (A <= -D)
                s = 1, place = At_B;
            else
                along_ab();
        } else {
            s = 0;
            if (E >= 0) {
                t = 0, place = At_A;
            } else if (C <= -E) {
                t = 1, place = At_C;
            } else {
                along_ac();
            }
        }
        break;
    case 5:
        t = 0;
        if (D >= 0) {
            s = 0, place = At_A;
        } else if (A <= -D) {
            s = 1, place = At_B;
        } else {
            along_ab();
        }
        break;
    default: // 6
        // The mirror of case 2 at corner b: if the distance falls towards c the answer is on b-c,
        // with t as the free parameter, else on a-b.
        if (A + D > B + E) {
            double num = (A + D) - (B + E);
            if (G <= num) {
                s = 0, t = 1, place = At_C;
            } else if (std::fabs(G) < EPS_R8) {
                fallback = true;
            } else {
                t = num / G, s = 1 - t;
            }
        } else {
            t = 0;
            if (A + D <= 0) {
                s = 1, place = At_B;
            } else if (D >= 0) {
                s = 0, place = At_A;
            } else {
                along_ab();
            }
        }
        break;
    }
    if (fallback) {
        Closest_Point_Triangle_Edges(n, q, a, b, c, p, s, t, d2);
        return;
    }
    // The corner forms are the quadratic with s and t put in as 0 or 1. On a-b, A s = -D shortens
    // A s^2 + 2 D s to D s, and likewise on a-c with E; these two hold only for the unclamped
    // minimum.
    switch (place) {
    case At_A:
        d2 = F;
        break;
    case At_B:
        d2 = A + 2 * D + F;
        break;
    case At_C:
        d2 = C + 2 * E + F;
        break;
    case On_AB:
        d2 = D * s + F;
        break;
    case On_AC:
        d2 = E * t + F;
        break;
    case General:
        d2 = (2 * D + A * s + B * t) * s + F + (2 * E + B * s + C * t) * t;
        break;
    }
    double x[3];
    Vec_Combine_R8(e1, s, e2, t, x, n);
    Vec_Add_R8(a, x, p, n);
    // Cancellation can leave a tiny or negative value for a point on the triangle.
    if (d2 < std::numeric_limits<double>::min()) d2 = 0;
}

void Closest_Point_Triangle_Edges(int n, const double* q, const double* a, const double* b, const double* c,
                                  double* p, double& s, double& t, double& d2) {
    // The interior is not considered, so a q that projects inside gets the nearest point of the
    // outline.
    Best_Edge(n, q, a, b, c, {AB, AC, BC}, p, s, t, d2);
}
