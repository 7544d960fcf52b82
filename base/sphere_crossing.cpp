/*
 * Crosses lines and segments with a sphere by solving a quadratic for the distance along a unit
 * direction. Two-point calls first derive that direction, while calls given a direction go
 * straight to the solver. Segments add an early box test and then keep the roots within their
 * length. The counting calls share the code of the calls that return crossings. Local vectors hold
 * three doubles, so n may be at most 3.
 */
#include "base/sphere_crossing.h"

#include "base/vector.h"

#include <cmath>

namespace {

// With count 0 both parameters stay 0, so count must be tested before they are used.
struct Roots {
    int count = 0;
    double t1 = 0, t2 = 0; // t1 the farther along the direction
};

// Crossings of the line o + t*u (u a unit vector) with the sphere's surface.
Roots Line_Roots(int n, const double* o, const double* u, const double* c, double r) {
    // With w = o - c and b = w.u, the roots of t^2 + 2bt + |w|^2 - r^2 = 0 are -b +- sqrt(disc).
    // For o = (-5, 0, 0), u along x, c at the origin and r = 2, b is -5 and disc is 4, giving t1 =
    // 7 and t2 = 3.
    Roots z;
    double w[3], b, ww;
    Vec_Sub_R8(o, c, w, n);
    Vec_Dot_R8(w, u, b, n);
    Vec_Dot_R8(w, w, ww, n);
    double disc = b * b - (ww - r * r);
    if (disc > EPS_R8) {
        double root = std::sqrt(disc);
        z.count = 2, z.t1 = root - b, z.t2 = -(b + root);
    } else if (disc > -EPS_R8) {
        z.count = 1, z.t1 = z.t2 = -b;
    }
    return z;
}

// The unit direction from p to q, with its length L. For p and q closer than EPS_R8: from p towards
// the centre, or along the last axis when p is the centre.
void Direction(int n, const double* p, const double* q, const double* c, double* u, double& L) {
    Vec_Sub_R8(q, p, u, n);
    Vec_Norm_R8(u, L, n);
    if (L >= EPS_R8) {
        Vec_Scale_R8(u, 1.0 / L, u, n);
        return;
    }
    // Dividing by a tiny L would give an unreliable direction, so u is replaced; L keeps the
    // measured length, which still bounds the segment in Segment_Sphere.
    double v[3];
    int ok;
    Vec_Sub_R8(c, p, v, n);
    Vec_Unit_R8(v, u, ok, n);
    if (ok == 1) return;
    for (int i = 0; i < n; ++i) u[i] = i == n - 1 ? 1.0 : 0.0;
}

void Point_At(int n, const double* p, const double* u, double t, double* x) {
    Vec_Combine_R8(p, 1.0, u, t, x, n);
}

// True when both ends lie beyond the same side of the sphere's bounding box on some axis. False
// proves nothing: a segment passing a corner of the box can still miss the sphere.
bool Sphere_Crossing_Boxes_Apart(int n, const double* p, const double* q, const double* c, double r) {
    for (int i = 0; i < n; ++i) {
        if (c[i] - r > p[i] + EPS_R8 && c[i] - r > q[i] + EPS_R8) return true;
        if (c[i] + r < p[i] - EPS_R8 && c[i] + r < q[i] - EPS_R8) return true;
    }
    return false;
}

void Segment_Sphere(int n, const double* p, const double* q, const double* c, double r, double* x1,
                    double* x2, int mode, int& count) {
    count = 0;
    if (mode != 1 && mode != 2) return;
    if (Sphere_Crossing_Boxes_Apart(n, p, q, c, r)) return;
    double u[3], L;
    Direction(n, p, q, c, u, L);
    Roots z = Line_Roots(n, p, u, c, r);
    if (z.count == 0) return;
    // The product of the two roots is |p - c|^2 - r^2, negative for p inside: at distance 1 from
    // the centre with r = 2 it is -3.
    if (mode == 2 && z.t1 * z.t2 < EPS_R8) { // p inside the ball or on its surface
        count = 1;
        return;
    }
    const double ts[2] = {z.t1, z.t2};
    for (int k = 0; k < z.count; ++k) {
        // In the example of Line_Roots with q = (-1, 0, 0), L is 4: t1 = 7 is dropped and t2 = 3
        // is kept, so the nearer crossing lands in x1.
        if (ts[k] < -EPS_R8 || ts[k] > L + EPS_R8) continue;
        ++count;
        // A null x1 asks for the count alone; x2 is not tested itself, so both pointers must be
        // given together.
        if (x1 != nullptr) Point_At(n, p, u, ts[k], count == 1 ? x1 : x2);
    }
}

} // namespace

void Test_Point_Sphere(int n, const double* p, const double* c, double r, int mode, int& ok) {
    ok = 0;
    double d2;
    Vec_Dist2_R8(p, c, d2, n);
    if (mode == 1)
        ok = std::fabs(r * r - d2) <= EPS_R8 ? 1 : 0;
    else if (mode == 2)
        ok = d2 <= r * r + EPS_R8 ? 1 : 0;
    else
        ok = 1;
}

void Count_Line_Sphere(int n, const double* p, const double* q, const double* c, double r, int mode,
                       int& count) {
    // Int_Line_Sphere writes its points without a null test, so it needs real buffers even for a
    // count.
    double x1[3], x2[3];
    Int_Line_Sphere(n, p, q, c, r, x1, x2, mode, count);
}

void Int_Line_Sphere(int n, const double* p, const double* q, const double* c, double r, double* x1,
                     double* x2, int /*mode*/, int& count) {
    count = 0;
    double u[3], L;
    Direction(n, p, q, c, u, L);
    Roots z = Line_Roots(n, p, u, c, r);
    count = z.count;
    if (count == 0) return;
    Point_At(n, p, u, z.t1, x1);
    Point_At(n, p, u, z.t2, x2);
}

void Count_Segment_Sphere(int n, const double* p, const double* q, const double* c, double r, int mode,
                          int& count) {
    Segment_Sphere(n, p, q, c, r, nullptr, nullptr, mode, count);
}

void Int_Segment_Sphere(int n, const double* p, const double* q, const double* c, double r, double* x1,
                        double* x2, int mode, int& count) {
    Segment_Sphere(n, p, q, c, r, x1, x2, mode, count);
}

void Count_Line_Dir_Sphere(int n, const double* o, const double* u, const double* c, double r, int& count) {
    double t1, t2;
    Int_Line_Dir_Sphere(n, o, u, c, r, t1, t2, count);
}

// u is not normalised here: the quadratic takes its leading coefficient as 1, so another length of
// u would give wrong parameters.
void Int_Line_Dir_Sphere(int n, const double* o, const double* u, const double* c, double r, double& t1,
                         double& t2, int& count) {
    count = 0;
    Roots z = Line_Roots(n, o, u, c, r);
    count = z.count, t1 = z.t1, t2 = z.t2;
}
