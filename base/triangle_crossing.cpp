/*
 * Finds where a line or a bounded segment meets a triangle, and whether a point lies in one, with
 * EPS_R8 as the slack. Int_Line_Triangle does the solving: the segment routines hand it a
 * direction of length 1, so that its t is a distance they can limit, and the three-dimensional
 * point test hands it a normal and accepts only t near 0. For lines and segments a triangle
 * without area is replaced by its longest side. Local vectors hold three components, so n must not
 * exceed 3.
 */
#include "base/triangle_crossing.h"

#include "base/line_crossing.h"
#include "base/vector.h"

#include <cmath>

void Triangle_Longest_Side(int n, const double* a, const double* b, const double* c, const double*& from,
                           const double*& to) {
    double l1, l2, l3;
    Vec_Dist_R8(a, b, l1, n);
    Vec_Dist_R8(a, c, l2, n);
    Vec_Dist_R8(b, c, l3, n);
    // Once a-b has failed, comparing the other two settles it: lengths 3, 4 and 5 for a-b, a-c and
    // b-c fail both tests and give b-c.
    if (l1 >= l2 && l1 >= l3) {
        from = a, to = b;
    } else if (l2 >= l3) {
        from = a, to = c;
    } else {
        from = b, to = c;
    }
}

bool Segment_Triangle_Boxes_Apart(int n, const double* p, const double* q, const double* a, const double* b,
                                  const double* c) {
    for (int i = 0; i < n; ++i) {
        const double lo = std::fmin(a[i], std::fmin(b[i], c[i]));
        const double hi = std::fmax(a[i], std::fmax(b[i], c[i]));
        // Both ends must lie beyond the same side: with the triangle spanning 1 to 2 on an axis,
        // ends at 0 and 0.5 are apart, ends at 0 and 3 are not.
        if (lo > p[i] + EPS_R8 && lo > q[i] + EPS_R8) return true;
        if (hi < p[i] - EPS_R8 && hi < q[i] - EPS_R8) return true;
    }
    return false;
}

namespace {

double Max_Abs(int n, const double* d) {
    double m = 0;
    for (int i = 0; i < n; ++i) m = std::fmax(m, std::fabs(d[i]));
    return m;
}

void Segment_Triangle(int n, const double* p, const double* q, const double* a, const double* b,
                      const double* c, double* x, int& ok) {
    double e1[3], e2[3], nrm[3];
    Vec_Sub_R8(b, a, e1, n);
    Vec_Sub_R8(c, a, e2, n);
    Vec_Cross_R8(e2, e1, nrm, n);
    int proper;
    Vec_Unit_R8(nrm, nrm, proper, n);
    if (proper == 0) {
        const double *from, *to;
        Triangle_Longest_Side(n, a, b, c, from, to);
        Int_Segment_Segment(n, from, to, p, q, x, ok);
        return;
    }
    double dir[3], L;
    Vec_Sub_R8(q, p, dir, n);
    Vec_Norm_R8(dir, L, n);
    if (L >= EPS_R8)
        Vec_Scale_R8(dir, 1.0 / L, dir, n);
    else
        Vec_Scale_R8(nrm, -1.0, dir, n); // a point: look along the normal (b - a) x (c - a)
    double t;
    int hit;
    Int_Line_Triangle(n, p, dir, a, b, c, t, 0, hit);
    // A miss leaves ok untouched, so the callers clear it first. dir has length 1, which makes t
    // the distance from p; a hit up to EPS_R8 beyond either end still counts.
    if (hit != 1 || t < -EPS_R8 || t > L + EPS_R8) return;
    Vec_Combine_R8(p, 1.0, dir, t, x, n);
    ok = 1;
}

} // namespace

void Int_Line_Triangle(int n, const double* o, const double* d, const double* a, const double* b,
                       const double* c, double& t, int cull, int& ok) {
    t = 0;
    ok = 0;
    double e1[3], e2[3], nrm[3], len;
    Vec_Sub_R8(b, a, e1, n);
    Vec_Sub_R8(c, a, e2, n);
    Vec_Cross_R8(e1, e2, nrm, n);
    Vec_Norm_R8(nrm, len, n);
    if (Max_Abs(n, d) < EPS_R8) return;
    if (len < EPS_R8) {
        const double *from, *to;
        Triangle_Longest_Side(n, a, b, c, from, to);
        Int_Line_Segment(n, o, d, from, to, t, ok);
        return;
    }
    double pv[3], det;
    Vec_Cross_R8(d, e2, pv, n);
    Vec_Dot_R8(e1, pv, det, n);
    if (std::fabs(det) < EPS_R8) return;
    // det equals -d . ((b - a) x (c - a)), positive when d runs against the normal. Values near
    // zero are already gone, so this drops the back faces.
    if (cull == 1 && det < EPS_R8) return;
    double inv = 1.0 / det;
    double tv[3], u;
    Vec_Sub_R8(o, a, tv, n);
    // u is the weight of b, and v below that of c. For a = (0,0,0), b = (1,0,0), c = (0,1,0), o =
    // (0.25,0.25,1) and d = (0,0,-1): det = 1, u = 0.25, v = 0.25 and t = 1.
    Vec_Dot_R8(tv, pv, u, n);
    u *= inv;
    if (u < -EPS_R8 || u > 1.0 + EPS_R8) return;
    double qv[3], v;
    Vec_Cross_R8(tv, e1, qv, n);
    Vec_Dot_R8(d, qv, v, n);
    v *= inv;
    if (v < -EPS_R8 || u + v > 1.0 + EPS_R8) return;
    Vec_Dot_R8(e2, qv, t, n);
    t *= inv;
    ok = 1;
}

void Test_Line_Triangle(int n, const double* o, const double* d, const double* a, const double* b,
                        const double* c, int cull, int& ok) {
    double t;
    Int_Line_Triangle(n, o, d, a, b, c, t, cull, ok);
}

void Test_Segment_Triangle_Unboxed(int n, const double* p, const double* q, const double* a, const double* b,
                                   const double* c, int& ok) {
    double x[3];
    Int_Segment_Triangle_Unboxed(n, p, q, a, b, c, x, ok);
}

void Int_Segment_Triangle_Unboxed(int n, const double* p, const double* q, const double* a, const double* b,
                                  const double* c, double* x, int& ok) {
    ok = 0;
    Segment_Triangle(n, p, q, a, b, c, x, ok);
}

void Int_Segment_Triangle_Boxed(int n, const double* p, const double* q, const double* a, const double* b,
                                const double* c, double* x, int& ok) {
    ok = 0;
    if (Segment_Triangle_Boxes_Apart(n, p, q, a, b, c)) return;
    Segment_Triangle(n, p, q, a, b, c, x, ok);
}

void Point_In_Triangle(int n, const double* p, const double* a, const double* b, const double* c, int& ok) {
    ok = 0;
    for (int i = 0; i < n; ++i) {
        double lo = std::fmin(a[i], std::fmin(b[i], c[i]));
        double hi = std::fmax(a[i], std::fmax(b[i], c[i]));
        if (lo > p[i] + EPS_R8 || p[i] - EPS_R8 > hi) return;
    }
    if (n == 2) {
        // Signed distance of p from each directed edge, positive on its left.
        const double* edges[3][2] = {{a, b}, {b, c}, {c, a}};
        for (const auto& e : edges) {
            double s[2], f[2], len;
            Vec_Sub_R8(e[0], p, s, 2);
            Vec_Sub_R8(e[1], p, f, 2);
            // This is twice the signed area of p and the edge; dividing by the edge length makes
            // it a distance, so EPS_R8 means the same on long and short edges. Edge (0,0)-(2,0)
            // with p = (1,1) gives 2 / 2 = 1.
            double dist = s[0] * f[1] - s[1] * f[0];
            Vec_Dist_R8(e[0], e[1], len, 2);
            if (len > EPS_R8) dist /= len;
            if (dist <= -EPS_R8) return;
        }
        ok = 1;
        return;
    }
    double u1[3], u2[3], nrm[3];
    int s1, s2;
    Vec_Sub_R8(b, a, u1, n);
    Vec_Sub_R8(c, a, u2, n);
    Vec_Unit_R8(u1, u1, s1, n);
    Vec_Unit_R8(u2, u2, s2, n);
    Vec_Cross_R8(u1, u2, nrm, n);
    double t;
    int hit;
    // The line starts at p itself, so t tells how far the plane is from p, in units of nrm.
    Int_Line_Triangle(n, p, nrm, a, b, c, t, 0, hit);
    if (hit == 1 && t >= -EPS_R8 && t <= EPS_R8) ok = 1;
}
