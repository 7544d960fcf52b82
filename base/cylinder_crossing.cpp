#include "base/cylinder_crossing.h"

#include "base/array_ops.h"
#include "base/circle_crossing.h"
#include "base/vector.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

double Cap_Value(int n, const double* cap, const double* x) {
    double v;
    Vec_Dot_R8(cap, x, v, n);
    return v + cap[n];
}

// Clips [lo, hi] by one cap; false when the line misses the cap's inner half-space there.
bool Clip_By_Cap(int n, const double* o, const double* d, const double* cap, int mark, double& lo, double& hi,
                 int& surf_in, int& surf_out) {
    double dc;
    Vec_Dot_R8(cap, d, dc, n);
    double dw = Cap_Value(n, cap, o);
    if (std::fabs(dc) < EPS_R8) return dw <= 0; // parallel to the cap: wholly inside or outside it
    // A cap met exactly at the far end of the interval (a line through a rim point) shrinks the
    // interval to that point rather than leaving it whole.
    double t = -dw / dc;
    if (dc >= 0) { // leaving through this cap
        if (t < lo) return false;
        if (t < hi) hi = t, surf_out = mark;
    } else { // entering through it
        if (t > hi) return false;
        if (t > lo) lo = t, surf_in = mark;
    }
    return true;
}

// The cap planes of the cylinder about base along axis, of height h.
void Caps(int n, const double* base, const double* axis, double h, double* top, double* bottom) {
    double ab;
    Vec_Dot_R8(axis, base, ab, n);
    for (int i = 0; i < n; ++i) top[i] = axis[i], bottom[i] = -axis[i];
    top[n] = -(ab + 0.5 * h);
    bottom[n] = ab - 0.5 * h;
}

struct Two_Point_Hit {
    int ok = 0;
    double u[3] = {0, 0, 0}; // unit direction of the line
    double L = 0;            // |q - p|
    double t_in = 0, t_out = 0;
};

Two_Point_Hit Line2P(int n, const double* p, const double* q, const double* a, const double* b, double r) {
    Two_Point_Hit z;
    double base[3], axis[3], h;
    Vec_Mid_R8(a, b, base, n);
    Vec_Sub_R8(b, a, axis, n);
    Vec_Norm_R8(axis, h, n);
    if (h < EPS_R8) {
        axis[0] = 0, axis[1] = 0, axis[2] = 1;
    } else {
        Vec_Scale_R8(axis, 1.0 / h, axis, n);
    }
    Vec_Sub_R8(q, p, z.u, n);
    Vec_Norm_R8(z.u, z.L, n);
    if (z.L < EPS_R8)
        Array_Copy_R8(axis, z.u, n);
    else
        Vec_Scale_R8(z.u, 1.0 / z.L, z.u, n);
    Int_Line_Capped_Cylinder(n, p, z.u, base, axis, r, h, z.t_in, z.t_out, z.ok);
    return z;
}

void Segment_Cylinder(int n, const double* p, const double* q, const double* a, const double* b, double r,
                      double* x1, double* x2, int mode, int& count) {
    count = 0;
    if (mode != 1 && mode != 2) return;
    Two_Point_Hit z = Line2P(n, p, q, a, b, r);
    if (z.ok == 0) return;
    if (mode == 2) {
        if (x1 != nullptr) std::puts("Int_Segment_Cylinder_Find : Solid  Cylinder");
        if (z.t_in * z.t_out <= 0) { // p inside the cylinder
            count = 1;
            return;
        }
    }
    for (double t : {z.t_in, z.t_out}) {
        if (t < 0 || t > z.L) continue;
        ++count;
        if (x1 != nullptr) Vec_Combine_R8(p, 1.0, z.u, t, count == 1 ? x1 : x2, n);
    }
}

} // namespace

void Int_Line_Capped_Cylinder(int n, const double* o, const double* d, const double* base, const double* axis,
                              double r, double h, double& t_in, double& t_out, int& ok) {
    ok = 0;
    t_in = 0, t_out = 0;
    int status;
    Int_Line_Cylinder(n, o, d, base, axis, r, t_in, t_out, status);
    if (status == 0) return;
    if (t_in < 0 && t_out < 0) return;
    double top[4], bottom[4];
    Caps(n, base, axis, h, top, bottom);
    int surf_in, surf_out, clipped;
    Clip_Line_Caps(n, o, d, top, bottom, t_in, t_out, surf_in, surf_out, clipped);
    if (clipped == 1) {
        ok = 1;
        return;
    }
    // A line touching the mantle or a rim leaves an empty interval: accept it when the touching points
    // lie between the caps.
    double x_in[3], x_out[3];
    Vec_Combine_R8(o, 1.0, d, t_in, x_in, n);
    Vec_Combine_R8(o, 1.0, d, t_out, x_out, n);
    if (Cap_Value(n, top, x_in) <= 0 && Cap_Value(n, bottom, x_out) <= 0) ok = 1;
}

void Test_Line_Capped_Cylinder(int n, const double* o, const double* d, const double* base,
                               const double* axis, double r, double h, int& ok) {
    double t_in, t_out;
    Int_Line_Capped_Cylinder(n, o, d, base, axis, r, h, t_in, t_out, ok);
}

void Clip_Line_Caps(int n, const double* o, const double* d, const double* top, const double* bottom,
                    double& t_in, double& t_out, int& surf_in, int& surf_out, int& ok) {
    surf_in = 0, surf_out = 0, ok = 0;
    double lo = t_in, hi = t_out;
    if (!Clip_By_Cap(n, o, d, bottom, -1, lo, hi, surf_in, surf_out)) return;
    if (!Clip_By_Cap(n, o, d, top, +1, lo, hi, surf_in, surf_out)) return;
    t_in = lo, t_out = hi;
    if (hi > lo) ok = 1;
}

void Test_Line2P_Cylinder(int n, const double* p, const double* q, const double* a, const double* b, double r,
                          int /*mode*/, int& ok) {
    ok = 0;
    ok = Line2P(n, p, q, a, b, r).ok;
}

void Int_Line2P_Cylinder(int n, const double* p, const double* q, const double* a, const double* b, double r,
                         double* x1, double* x2, int /*mode*/, int& ok) {
    ok = 0;
    Two_Point_Hit z = Line2P(n, p, q, a, b, r);
    if (z.ok == 0) return;
    Vec_Combine_R8(p, 1.0, z.u, z.t_in, x1, n);
    Vec_Combine_R8(p, 1.0, z.u, z.t_out, x2, n);
    ok = 1;
}

void Count_Segment_Cylinder(int n, const double* p, const double* q, const double* a, const double* b,
                            double r, int mode, int& count) {
    Segment_Cylinder(n, p, q, a, b, r, nullptr, nullptr, mode, count);
}

void Int_Segment_Cylinder_Find(int n, const double* p, const double* q, const double* a, const double* b,
                               double r, double* x1, double* x2, int mode, int& count) {
    Segment_Cylinder(n, p, q, a, b, r, x1, x2, mode, count);
}
