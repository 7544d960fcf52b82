/*
 * Finds where lines and segments cross circles and arcs, and where a line enters and leaves a
 * cylinder. Int_Line_Circle and Int_Line_Arc settle the degenerate circles and arcs, leave the
 * rest to Line_Meets_Circle and turn its answer into a count; the segment, direction and parameter
 * forms are built on these two. Crossings off the arc or segment are then filtered out, with the
 * survivors packed from x1 on, so count says at each stage which points are valid. The Count and
 * Param forms bring their own scratch points for the solver to write into. Int_Line_Cylinder
 * shares only the tolerance and works with cross products in space.
 */
#include "base/circle_crossing.h"

#include "base/array_ops.h"
#include "base/incidence.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Compared with lengths, with angle differences in radians and with the scaled value delta in
// Line_Meets_Circle, so a change here moves all of these limits at once.
constexpr double circle_crossing_kTol = EPS_R8;
constexpr double kTwoPi = 6.283185307179586;

// The forms with local three-element arrays check this before filling them, so n never runs past
// their end.
bool Planar_Dimension(int n) { return n == 2 || n == 3; }

// Crossing points of the routines that return none: they lie in the circle's plane.
void Scratch_Points(int n, const double* c, double* x1, double* x2) {
    // Line_Meets_Circle writes only x and y of a touching point or a pair, yet with n = 3 the
    // later tests are handed all three components. Without this fill they would get an
    // uninitialised z.
    x1[0] = x2[0] = c[0];
    x1[1] = x2[1] = c[1];
    x1[2] = x2[2] = n == 3 ? c[2] : 0.0;
}

// How the line through p and q meets the circle, before any arc or segment rule.
enum class Raw_Crossing { Miss, Short_Line, Touch, Two };

// The line through p and q against the circle: x1 (and x2) receive the crossing points. A line
// shorter than the tolerance is its midpoint x1, which "crosses" when it lies on the circle.
Raw_Crossing Line_Meets_Circle(int n, const double* p, const double* q, const double* c, double r, double* x1,
                               double* x2) {
    double u[3];
    Vec_Sub_R8(q, p, u, n);
    double len;
    Vec_Norm_R8(u, len, n);
    if (len < circle_crossing_kTol) {
        Vec_Mid_R8(q, p, x1, n);
        double dist;
        Vec_Dist_R8(x1, c, dist, n);
        return std::fabs(dist - r) < circle_crossing_kTol ? Raw_Crossing::Short_Line : Raw_Crossing::Miss;
    }
    const double ax = p[0] - c[0], ay = p[1] - c[1];
    const double bx = q[0] - c[0], by = q[1] - c[1];
    // The cross product of p - c and q - c, which is len times the signed distance of c from the
    // line; hence d * d / len2 is that distance squared.
    const double d = ax * by - bx * ay;
    const double len2 = len * len;
    // The squared half-chord times len^2.
    const double delta = r * r * len2 - d * d;
    // delta carries the factor len^2, so this band is not a distance. Values within it of zero
    // count as touching; beyond it delta is positive and the square root below is real.
    if (delta < -circle_crossing_kTol) return Raw_Crossing::Miss;
    if (delta < circle_crossing_kTol) {
        // The foot of the perpendicular from c onto the line; x2 is left alone.
        x1[0] = c[0] + u[1] * d / len2;
        x1[1] = c[1] - u[0] * d / len2;
        return Raw_Crossing::Touch;
    }
    // Stepping by s * u from the foot makes x1 the crossing with the larger y. With u[1] = 0 the
    // step goes against u, so x1 is met first: p = (-5, 3), q = (5, 3), r = 5 about the origin
    // give d = -30, delta = 1600 and root = 40, hence x1 = (-4, 3) and x2 = (4, 3).
    const double s = u[1] > 0 ? 1.0 : -1.0;
    const double root = std::sqrt(delta);
    x1[0] = c[0] + (d * u[1] + s * u[0] * root) / len2;
    x1[1] = c[1] + (-d * u[0] + std::fabs(u[1]) * root) / len2;
    x2[0] = c[0] + (d * u[1] - s * u[0] * root) / len2;
    x2[1] = c[1] + (-d * u[0] - std::fabs(u[1]) * root) / len2;
    return Raw_Crossing::Two;
}

// The point at angle a on the circle; components beyond y are those of c.
void Circle_Point(int n, const double* c, double r, double a, double* x) {
    // Copied first, because x and y are overwritten next.
    Array_Copy_R8(c, x, n);
    x[0] = c[0] + r * std::cos(a);
    x[1] = c[1] + r * std::sin(a);
}

// Whether the point x of the circle lies on the arc: on the arc's side of the chord from P(a1) to
// P(a2) (counter-clockwise order P1, x, P2), the end points included.
bool On_Arc(const double* c, double r, double a1, double a2, const double* x) {
    const double p1x = c[0] + r * std::cos(a1), p1y = c[1] + r * std::sin(a1);
    const double p2x = c[0] + r * std::cos(a2), p2y = c[1] + r * std::sin(a2);
    // Twice the signed area of the triangle x, P2, P1; divided by the chord it becomes the
    // distance of x from the chord, positive on the arc's side. The division is left out when the
    // ends nearly coincide.
    double h = (p2x - x[0]) * (p1y - x[1]) - (p2y - x[1]) * (p1x - x[0]);
    const double chord = std::hypot(p2x - p1x, p2y - p1y);
    if (chord > circle_crossing_kTol) h /= chord;
    return h > -circle_crossing_kTol;
}

// Keeps, of count crossings x1, x2, those that pass the test, moving a lone surviving x2 into x1.
template <class Test> void Keep_Crossings(int n, double* x1, const double* x2, int& count, Test passes) {
    if (count == 1) {
        count = passes(x1) ? 1 : 0;
    } else if (count == 2) {
        // x1 is overwritten only after it has failed, so a passing pair keeps its order. A dropped
        // x2 is not cleared; only count tells that it no longer holds.
        if (passes(x1)) {
            count = passes(x2) ? 2 : 1;
        } else if (passes(x2)) {
            Array_Copy_R8(x2, x1, n);
            count = 1;
        } else {
            count = 0;
        }
    }
}

// Works on the crossings that count still covers, so it can follow the arc filter; with count 0
// neither point is looked at.
void Keep_On_Segment(int n, const double* p, const double* q, double* x1, const double* x2, int& count) {
    Keep_Crossings(n, x1, x2, count, [&](const double* x) {
        int on;
        Point_On_Segment(n, p, q, x, on);
        return on == 1;
    });
}

// Parameters along v of the crossings x1, x2 of the line through p, the larger first.
void Crossing_Parameters(int n, const double* p, const double* v, const double* x1, const double* x2,
                         int count, double& t1, double& t2) {
    int on;
    // The flag on is ignored, since the points were computed from this very line.
    if (count >= 1) Point_On_Line_Dir_Param(n, p, v, x1, t1, on);
    if (count == 2) {
        Point_On_Line_Dir_Param(n, p, v, x2, t2, on);
        // The order of x1 and x2 follows y, not v. For p = (-10, 0), v = (1, 0) and radius 5 about
        // the origin, x1 = (-5, 0) gives 5 and x2 = (5, 0) gives 15, so they are swapped to t1 =
        // 15, t2 = 5.
        if (t2 > t1) std::swap(t1, t2);
    }
}

} // namespace

void Int_Line_Circle(int n, const double* p, const double* q, const double* c, double r, double* x1,
                     double* x2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    // x1 gets the centre before the line is tested, so count alone says whether it is a crossing.
    // A negative radius ends up here too.
    if (r < circle_crossing_kTol) {
        Array_Copy_R8(c, x1, n);
        Point_On_Line(n, p, q, c, count);
        return;
    }
    switch (Line_Meets_Circle(n, p, q, c, r, x1, x2)) {
    case Raw_Crossing::Miss:
        count = 0;
        break;
    case Raw_Crossing::Short_Line:
    case Raw_Crossing::Touch:
        count = 1;
        break;
    case Raw_Crossing::Two:
        count = 2;
        break;
    }
}

void Count_Line_Circle(int n, const double* p, const double* q, const double* c, double r, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Int_Line_Circle(n, p, q, c, r, x1, x2, count);
}

void Int_Segment_Circle(int n, const double* p, const double* q, const double* c, double r, double* x1,
                        double* x2, int& count) {
    // Needs no check of n: any other dimension comes back with count 0, which the filter leaves
    // untouched. With n = 3 the z of a computed crossing is whatever the caller stored there, and
    // the segment test receives it.
    Int_Line_Circle(n, p, q, c, r, x1, x2, count);
    Keep_On_Segment(n, p, q, x1, x2, count);
}

void Count_Segment_Circle(int n, const double* p, const double* q, const double* c, double r, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Int_Segment_Circle(n, p, q, c, r, x1, x2, count);
}

void Count_Line_Dir_Circle(int n, const double* p, const double* v, const double* c, double r, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double q[3];
    // The line is rebuilt from two points, so a v shorter than the tolerance turns into the
    // short-line case at the midpoint of p and q.
    Vec_Add_R8(p, v, q, n);
    Count_Line_Circle(n, p, q, c, r, count);
}

void Param_Line_Circle(int n, const double* p, const double* v, const double* c, double r, double& t1,
                       double& t2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double q[3], x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Vec_Add_R8(p, v, q, n);
    Int_Line_Circle(n, p, q, c, r, x1, x2, count);
    Crossing_Parameters(n, p, v, x1, x2, count, t1, t2);
}

void Int_Line_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                  double* x1, double* x2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    if (r < circle_crossing_kTol) {
        Array_Copy_R8(c, x1, n);
        Point_On_Line(n, p, q, c, count);
        return;
    }
    // Must come before the chord test: with coinciding ends On_Arc gets h near 0 for any point of
    // the circle and would accept them all.
    if (std::fabs(a2 - a1) < circle_crossing_kTol) {
        double e1[3], e2[3];
        Circle_Point(n, c, r, a1, e1);
        Circle_Point(n, c, r, a2, e2);
        Vec_Mid_R8(e2, e1, x1, n);
        Point_On_Line(n, p, q, x1, count);
        return;
    }
    if (std::fabs(a2 - a1 - kTwoPi) < circle_crossing_kTol) {
        Int_Line_Circle(n, p, q, c, r, x1, x2, count);
        return;
    }
    switch (Line_Meets_Circle(n, p, q, c, r, x1, x2)) {
    case Raw_Crossing::Miss:
        count = 0;
        return;
    case Raw_Crossing::Short_Line:
        count = 1;
        return; // a point on the circle, not tested against the arc
    case Raw_Crossing::Touch:
        count = 1;
        break;
    case Raw_Crossing::Two:
        count = 2;
        break;
    }
    // For the lower half of the unit circle (angles pi to 2 pi) and the line from (0, -2) to (0,
    // 2), x1 = (0, 1) has h = -1 and fails, x2 = (0, -1) has h = 1 and passes, so x1 becomes (0,
    // -1) with count 1.
    Keep_Crossings(n, x1, x2, count, [&](const double* x) { return On_Arc(c, r, a1, a2, x); });
}

void Count_Line_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                    int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Int_Line_Arc(n, p, q, c, r, a1, a2, x1, x2, count);
}

void Int_Segment_Arc(int n, const double* p, const double* q, const double* c, double r, double a1, double a2,
                     double* x1, double* x2, int& count) {
    Int_Line_Arc(n, p, q, c, r, a1, a2, x1, x2, count);
    Keep_On_Segment(n, p, q, x1, x2, count);
}

void Count_Segment_Arc(int n, const double* p, const double* q, const double* c, double r, double a1,
                       double a2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Int_Segment_Arc(n, p, q, c, r, a1, a2, x1, x2, count);
}

void Count_Line_Dir_Arc(int n, const double* p, const double* v, const double* c, double r, double a1,
                        double a2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double q[3];
    Vec_Add_R8(p, v, q, n);
    Count_Line_Arc(n, p, q, c, r, a1, a2, count);
}

void Param_Line_Arc(int n, const double* p, const double* v, const double* c, double r, double a1, double a2,
                    double& t1, double& t2, int& count) {
    count = 0;
    if (!Planar_Dimension(n)) return;
    double q[3], x1[3], x2[3];
    Scratch_Points(n, c, x1, x2);
    Vec_Add_R8(p, v, q, n);
    // A lone survivor has been moved into x1 by now, so its parameter lands in t1.
    Int_Line_Arc(n, p, q, c, r, a1, a2, x1, x2, count);
    Crossing_Parameters(n, p, v, x1, x2, count, t1, t2);
}

void Int_Line_Cylinder(int n, const double* p, const double* v, const double* c, const double* axis, double r,
                       double& tin, double& tout, int& status) {
    status = 0;
    tin = 0;
    tout = 0;
    if (n != 3) return;
    double w[3], m[3];
    Vec_Sub_R8(p, c, w, 3);
    Vec_Cross_R8(v, axis, m, 3);
    double len;
    Vec_Norm_R8(m, len, 3);
    // len is |v| times the sine of the angle to the axis, so a nearly zero v is also treated as
    // parallel. The later divisions by len rely on this exit.
    if (len < circle_crossing_kTol) {
        // Parallel to the axis: inside the cylinder everywhere or nowhere.
        double e;
        Vec_Dot_R8(w, axis, e, 3);
        double offset[3];
        Vec_Combine_R8(w, 1.0, axis, -e, offset, 3);
        double dist;
        Vec_Norm_R8(offset, dist, 3);
        tin = -HUGE_R8;
        tout = HUGE_R8;
        if (r >= dist) status = 3;
        return;
    }
    Vec_Scale_R8(m, 1.0 / len, m, 3);
    double wm;
    Vec_Dot_R8(w, m, wm, 3);
    const double dist = std::fabs(wm); // between the line and the axis
    const double b = r - dist;
    if (b < -circle_crossing_kTol) return;
    double wa[3];
    Vec_Cross_R8(w, axis, wa, 3);
    double wam;
    Vec_Dot_R8(wa, m, wam, 3);
    // Here (w + t v) x axis has no component along m, which leaves only the shortest distance
    // between the two lines.
    const double t0 = -wam / len; // the point of the line nearest the axis
    if (b > circle_crossing_kTol) {
        double o[3], mo[3];
        Vec_Cross_R8(m, axis, mo, 3);
        int unit;
        Vec_Unit_R8(mo, o, unit, 3);
        double vo;
        Vec_Dot_R8(v, o, vo, 3);
        // vo is the part of v across the axis, so s is the half-chord in units of v. With the z
        // axis through the origin, r = 5, p = (-10, 3, 0) and v = (1, 0, 0), dist = 3, t0 = 10 and
        // s = 4, giving 6 and 14; doubling v gives 3 and 7.
        const double s = std::fabs(std::sqrt(std::max(r * r - dist * dist, 0.0)) / vo);
        tin = t0 - s;
        tout = t0 + s;
        status = 2;
    } else {
        tin = t0;
        tout = t0;
        status = 1;
    }
}
