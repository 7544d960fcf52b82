#include "base/incidence.h"

#include "base/vector.h"

namespace {

// Where p lies against the line (or segment) through a and b.
struct Line_Foot {
    bool yes = false;
    bool degenerate = false; // a and b closer than the tolerance
    double tau = 0;          // signed distance of the foot from a along the unit direction
    double u[3] = {0, 0, 0}; // unit direction from a to b
};

// The on-line rule, and with segment set the on-segment rule: the perpendicular distance of p from
// the line must not exceed the tolerance, and for a segment the foot must lie within the ends
// widened by the tolerance. A degenerate line is the point a, a degenerate segment its midpoint.
Line_Foot Locate(int n, const double* a, const double* b, const double* p, bool segment) {
    Line_Foot f;
    double L;
    Vec_Sub_R8(b, a, f.u, n);
    Vec_Norm_R8(f.u, L, n);
    if (L < EPS_R8) {
        f.degenerate = true;
        double m[3], dist;
        if (segment) {
            Vec_Mid_R8(a, b, m, n);
            Vec_Dist_R8(m, p, dist, n);
        } else {
            Vec_Dist_R8(a, p, dist, n);
        }
        f.yes = dist <= EPS_R8;
        return f;
    }
    Vec_Scale_R8(f.u, 1.0 / L, f.u, n);
    double w[3], len;
    Vec_Sub_R8(p, a, w, n);
    Vec_Norm_R8(w, len, n);
    if (len < EPS_R8) {
        f.yes = true;
        return f;
    }
    double c[3], off;
    Vec_Cross_R8(f.u, w, c, n);
    Vec_Norm_R8(c, off, n);
    if (off > EPS_R8) return f;
    Vec_Dot_R8(w, f.u, f.tau, n);
    f.yes = !segment || (f.tau >= -EPS_R8 && f.tau <= L + EPS_R8);
    return f;
}

} // namespace

void Points_Coincide(int n, const double* p, const double* q, int& ok) {
    ok = 0;
    double dist;
    Vec_Dist_R8(p, q, dist, n);
    if (dist <= EPS_R8) ok = 1;
}

void Points_Merge(int n, const double* p, const double* q, double* x, int& ok) {
    Points_Coincide(n, p, q, ok);
    if (ok == 1) Vec_Mid_R8(p, q, x, n);
}

void Point_On_Line(int n, const double* a, const double* b, const double* p, int& ok) {
    ok = 0;
    if (Locate(n, a, b, p, false).yes) ok = 1;
}

void Point_On_Line_Project(int n, const double* a, const double* b, const double* p, double* x, int& ok) {
    ok = 0;
    Line_Foot f = Locate(n, a, b, p, false);
    if (!f.yes) return;
    if (f.degenerate)
        Vec_Mid_R8(a, p, x, n);
    else
        Vec_Combine_R8(a, 1.0, f.u, f.tau, x, n);
    ok = 1;
}

void Point_On_Segment(int n, const double* a, const double* b, const double* p, int& ok) {
    ok = 0;
    if (Locate(n, a, b, p, true).yes) ok = 1;
}

void Point_On_Segment_Project(int n, const double* a, const double* b, const double* p, double* x, int& ok) {
    ok = 0;
    Line_Foot f = Locate(n, a, b, p, true);
    if (!f.yes) return;
    if (f.degenerate) {
        double m[3];
        Vec_Mid_R8(a, b, m, n);
        Vec_Mid_R8(m, p, x, n);
    } else {
        Vec_Combine_R8(a, 1.0, f.u, f.tau, x, n);
    }
    ok = 1;
}

void Point_On_Line_Dir(int n, const double* a, const double* d, const double* p, int& ok) {
    double t;
    Point_On_Line_Dir_Param(n, a, d, p, t, ok);
}

void Point_On_Line_Dir_Param(int n, const double* a, const double* d, const double* p, double& t, int& ok) {
    ok = 0;
    t = 0;
    double w[3], len;
    Vec_Sub_R8(p, a, w, n);
    Vec_Norm_R8(w, len, n);
    if (len < EPS_R8) {
        ok = 1;
        return;
    }
    double c[3], off;
    Vec_Cross_R8(d, w, c, n);
    Vec_Norm_R8(c, off, n);
    if (off > EPS_R8) return;
    Vec_Dot_R8(w, d, t, n);
    ok = 1;
}
