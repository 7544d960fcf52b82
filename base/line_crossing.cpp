#include "base/line_crossing.h"

#include "base/incidence.h"
#include "base/vector.h"

#include <cmath>
#include <limits>

namespace {

double Line_Crossing_Cross_2D(const double* x, const double* y) { return x[0] * y[1] - x[1] * y[0]; }

// True when the boxes of segment p-q and segment a-b lie apart by more than the tolerance on an axis.
bool Boxes_Apart(int n, const double* p, const double* q, const double* a, const double* b) {
    for (int i = 0; i < n; ++i) {
        double lo = std::fmin(a[i], b[i]), hi = std::fmax(a[i], b[i]);
        if (lo > p[i] + EPS_R8 && lo > q[i] + EPS_R8) return true;
        if (hi < p[i] - EPS_R8 && hi < q[i] - EPS_R8) return true;
    }
    return false;
}

// Line and segment parallel: the line crosses only when it runs along the segment.
void Parallel_Line_Segment(int n, const double* p, const double* d, const double* a, const double* b,
                           double& t, int& status) {
    int on;
    Point_On_Segment(n, a, b, p, on);
    if (on == 1) {
        t = 0;
        status = 1;
        return;
    }
    double ta, tb;
    int on_a, on_b;
    Point_On_Line_Dir_Param(n, p, d, a, ta, on_a);
    Point_On_Line_Dir_Param(n, p, d, b, tb, on_b);
    if (on_a == 1 && on_b == 1)
        t = std::fabs(ta) < std::fabs(tb) ? ta : tb;
    else if (on_a == 1)
        t = ta;
    else if (on_b == 1)
        t = tb;
    else
        return;
    status = 1;
}

// The tolerance on the distance of two lines in space. The rounding of a - p grows with the
// coordinates: beyond a few dozen units the tolerance is 64 machine epsilons of the largest
// coordinate (a wide margin over that rounding), so that lines meeting a metre from the origin in
// millimetres are not called skew.
double Meeting_Tolerance(const double* p, const double* a, const double* b) {
    double size = 0.0;
    for (int i = 0; i < 3; ++i)
        size = std::fmax(size, std::fmax(std::fabs(p[i]), std::fmax(std::fabs(a[i]), std::fabs(b[i]))));
    return std::fmax(EPS_R8, 64.0 * std::numeric_limits<double>::epsilon() * size);
}

// The segment's line a + s*v is parallel to d when |v x d| < EPS_R8 (c = v x d is given). The
// carriers meet when their distance is at most `meet`.
void Cross_3D(const double* p, const double* d, const double* a, const double* v, const double* c,
              double clen, double meet, double& t, int& status) {
    double w[3];
    Vec_Sub_R8(a, p, w, 3);
    // The carriers must meet: their distance |w.c| / |c| may not exceed the tolerance, otherwise
    // skew lines would cross wherever their closest approach falls on the segment.
    double wc;
    Vec_Dot_R8(w, c, wc, 3);
    if (std::fabs(wc) / clen > meet) return;
    // Closest approach: c2 is normal to d, e2 normal to v, both in the plane of d and v.
    double c2[3], dv[3], e2[3];
    Vec_Cross_R8(c, d, c2, 3);
    Vec_Cross_R8(d, v, dv, 3);
    Vec_Cross_R8(dv, v, e2, 3);
    double y;
    Vec_Dot_R8(c2, v, y, 3);
    // y = -|c|^2, a squared length: compared with the square of the tolerance.
    if (std::fabs(y) < EPS2_R8) return;
    double c2w;
    Vec_Dot_R8(c2, w, c2w, 3);
    double s = -c2w / y;
    if (s < -EPS_R8 || s > 1.0 + EPS_R8) return;
    double e2w, e2d;
    Vec_Dot_R8(e2, w, e2w, 3);
    Vec_Dot_R8(e2, d, e2d, 3);
    t = e2w / e2d;
    status = 1;
}

} // namespace

void Int_Line_Segment(int n, const double* p, const double* d, const double* a, const double* b, double& t,
                      int& status) {
    status = 0;
    t = 0;
    double v[3], L;
    Vec_Sub_R8(b, a, v, n);
    Vec_Norm_R8(v, L, n);
    if (L < EPS_R8) {
        Point_On_Line_Dir_Param(n, p, d, a, t, status);
        return;
    }
    double c[3], clen;
    Vec_Cross_R8(v, d, c, n);
    Vec_Norm_R8(c, clen, n);
    if (clen < EPS_R8) {
        Parallel_Line_Segment(n, p, d, a, b, t, status);
        return;
    }
    if (n == 2) {
        double w[2];
        Vec_Sub_R8(a, p, w, 2);
        double s = Line_Crossing_Cross_2D(d, w) / c[0];
        if (s < -EPS_R8 || s > 1.0 + EPS_R8) return;
        t = Line_Crossing_Cross_2D(v, w) / c[0];
        status = 1;
        return;
    }
    Cross_3D(p, d, a, v, c, clen, Meeting_Tolerance(p, a, b), t, status);
}

void Test_Line_Segment(int n, const double* p, const double* d, const double* a, const double* b, int& ok) {
    double t;
    Int_Line_Segment(n, p, d, a, b, t, ok);
}

void Test_Line2P_Segment(int n, const double* p, const double* q, const double* a, const double* b, int& ok) {
    double x[3];
    Int_Line2P_Segment(n, p, q, a, b, x, ok);
}

void Int_Line2P_Segment(int n, const double* p, const double* q, const double* a, const double* b, double* x,
                        int& ok) {
    ok = 0;
    double u[3], L;
    Vec_Sub_R8(q, p, u, n);
    Vec_Norm_R8(u, L, n);
    if (L < EPS_R8) {
        Point_On_Segment_Project(n, a, b, p, x, ok);
        return;
    }
    Vec_Scale_R8(u, 1.0 / L, u, n);
    double t;
    Int_Line_Segment(n, p, u, a, b, t, ok);
    if (ok == 1) Vec_Combine_R8(p, 1.0, u, t, x, n);
}

void Test_Segment_Segment(int n, const double* p, const double* q, const double* a, const double* b,
                          int& ok) {
    double x[3];
    Int_Segment_Segment(n, p, q, a, b, x, ok);
}

void Int_Segment_Segment(int n, const double* p, const double* q, const double* a, const double* b, double* x,
                         int& status) {
    status = 0;
    if (Boxes_Apart(n, p, q, a, b)) return;
    double u[3], L;
    Vec_Sub_R8(q, p, u, n);
    Vec_Norm_R8(u, L, n);
    if (L < EPS_R8) {
        Point_On_Segment_Project(n, a, b, p, x, status);
        return;
    }
    Vec_Scale_R8(u, 1.0 / L, u, n);
    double t;
    int hit;
    Int_Line_Segment(n, p, u, a, b, t, hit);
    if (hit != 1 || t < -EPS_R8 || t > L + EPS_R8) return;
    Vec_Combine_R8(p, 1.0, u, t, x, n);
    status = 1;
}
