#include "base/plane_crossing.h"

#include "base/array_ops.h"
#include "base/vector.h"

#include <cmath>
#include <utility>

namespace {

double Plane_Value(int n, const double* nrm, double d, const double* x) {
    double v;
    Vec_Dot_R8(nrm, x, v, n);
    return v + d;
}

// The line (or with segment set, the segment) through p and q against the plane; x is written on a
// yes only.
bool Line_Rule(int n, const double* p, const double* q, const double* nrm, double d, bool segment,
               double* x) {
    double u[3], L;
    Vec_Sub_R8(q, p, u, n);
    Vec_Norm_R8(u, L, n);
    if (L < EPS_R8) {
        double m[3];
        Vec_Mid_R8(p, q, m, n);
        if (std::fabs(Plane_Value(n, nrm, d, m)) >= EPS_R8) return false;
        Array_Copy_R8(m, x, n);
        return true;
    }
    Vec_Scale_R8(u, 1.0 / L, u, n);
    double den;
    Vec_Dot_R8(nrm, u, den, n);
    if (den > -EPS_R8 && den < EPS_R8) return false;
    double t = -Plane_Value(n, nrm, d, p) / den;
    if (segment && (t < -EPS_R8 || t > L + EPS_R8)) return false;
    Vec_Combine_R8(p, 1.0, u, t, x, n);
    return true;
}

// The crossing of edge p-q whose plane values sp and sq have strictly opposite signs. A long edge
// lying almost in the plane looks parallel to the line rule; the plane values still place the
// crossing, so it is then found by linear interpolation.
void Edge_Crossing(int n, const double* p, const double* q, double sp, double sq, const double* nrm, double d,
                   double* x) {
    if (Line_Rule(n, p, q, nrm, d, false, x)) return;
    Vec_Combine_R8(p, sq / (sq - sp), q, sp / (sp - sq), x, n);
}

void Classify(int n, const double* nrm, double d, const double* a, const double* b, const double* c,
              double* x1, double* x2, int& code) {
    code = 0;
    double s[3] = {Plane_Value(n, nrm, d, a), Plane_Value(n, nrm, d, b), Plane_Value(n, nrm, d, c)};
    const double* v[3] = {a, b, c};
    int pos = 0, neg = 0, zero = 0;
    for (double& si : s) {
        if (std::fabs(si) < EPS_R8) si = 0;
        if (si > 0) ++pos;
        if (si < 0) ++neg;
        if (si == 0) ++zero;
    }
    if (pos == 3 || neg == 3) return;
    if (zero == 3) {
        code = 3;
        return;
    }
    const bool points = x1 != nullptr;
    if (zero == 0) {
        // The plane cuts the two edges that meet at the odd vertex k.
        int k = 0;
        for (int i = 0; i < 3; ++i)
            if ((pos == 1 && s[i] > 0) || (neg == 1 && s[i] < 0)) k = i;
        code = 2;
        if (!points) return;
        if (k == 2) {
            Edge_Crossing(n, a, c, s[0], s[2], nrm, d, x1);
            Edge_Crossing(n, b, c, s[1], s[2], nrm, d, x2);
        } else if (k == 0) {
            Edge_Crossing(n, b, a, s[1], s[0], nrm, d, x1);
            Edge_Crossing(n, c, a, s[2], s[0], nrm, d, x2);
        } else {
            Edge_Crossing(n, a, b, s[0], s[1], nrm, d, x1);
            Edge_Crossing(n, c, b, s[2], s[1], nrm, d, x2);
        }
        return;
    }
    if (zero == 1) {
        int k = s[0] == 0 ? 0 : (s[1] == 0 ? 1 : 2);
        int i = (k + 1) % 3, j = (k + 2) % 3; // the other two, in the order a, b, c
        if (i > j) std::swap(i, j);
        if ((s[i] > 0) == (s[j] > 0)) {
            code = 1;
            if (points) {
                Array_Copy_R8(v[k], x1, n);
                Array_Copy_R8(v[k], x2, n);
            }
        } else {
            code = 2;
            if (points) {
                Array_Copy_R8(v[k], x1, n);
                Edge_Crossing(n, v[i], v[j], s[i], s[j], nrm, d, x2);
            }
        }
        return;
    }
    // Two vertices on the plane: the edge between them, in the order (a, b), (b, c), (c, a).
    code = 2;
    if (!points) return;
    const double *from = c, *to = a;
    if (s[2] != 0)
        from = a, to = b;
    else if (s[0] != 0)
        from = b, to = c;
    Array_Copy_R8(from, x1, n);
    Array_Copy_R8(to, x2, n);
}

} // namespace

void Test_Line_Plane(int n, const double* p, const double* q, const double* nrm, double d, int& ok) {
    double x[3];
    ok = Line_Rule(n, p, q, nrm, d, false, x) ? 1 : 0;
}

void Int_Line_Plane(int n, const double* p, const double* q, const double* nrm, double d, double* x,
                    int& ok) {
    ok = Line_Rule(n, p, q, nrm, d, false, x) ? 1 : 0;
}

void Test_Segment_Plane(int n, const double* p, const double* q, const double* nrm, double d, int& ok) {
    double x[3];
    ok = Line_Rule(n, p, q, nrm, d, true, x) ? 1 : 0;
}

void Int_Segment_Plane(int n, const double* p, const double* q, const double* nrm, double d, double* x,
                       int& ok) {
    ok = Line_Rule(n, p, q, nrm, d, true, x) ? 1 : 0;
}

void Test_Ray_Plane(int n, const double* o, const double* u, const double* nrm, double d, int ray, int& ok) {
    double t;
    Int_Ray_Plane(n, o, u, nrm, d, t, ray, ok);
}

void Int_Ray_Plane(int n, const double* o, const double* u, const double* nrm, double d, double& t, int ray,
                   int& ok) {
    ok = 0;
    t = 0;
    double den;
    Vec_Dot_R8(nrm, u, den, n);
    if (den > -EPS_R8 && den < EPS_R8) return;
    t = -Plane_Value(n, nrm, d, o) / den;
    if (ray == 1 && t < -EPS_R8) return;
    ok = 1;
}

void Triangle_Plane_Class(int n, const double* nrm, double d, const double* a, const double* b,
                          const double* c, int& code) {
    Classify(n, nrm, d, a, b, c, nullptr, nullptr, code);
}

void Int_Triangle_Plane(int n, const double* nrm, double d, const double* a, const double* b, const double* c,
                        double* x1, double* x2, int& code) {
    Classify(n, nrm, d, a, b, c, x1, x2, code);
}

void Plane_Plane_Class(int n, const double* nrm1, double d1, const double* nrm2, double d2, int& code) {
    code = 0;
    double c[3], len;
    Vec_Cross_R8(nrm1, nrm2, c, n);
    Vec_Norm_R8(c, len, n);
    if (len >= EPS_R8) {
        code = 2;
        return;
    }
    // Parallel. The normals may differ in length and sense, so compare the distance of a point of
    // the first plane from the second rather than the offsets.
    double f, g;
    Vec_Norm2_R8(nrm1, f, n);
    Vec_Norm_R8(nrm2, g, n);
    bool same;
    if (f >= EPS2_R8 && g >= EPS_R8) {
        double x0[3];
        Vec_Scale_R8(nrm1, -d1 / f, x0, n);
        same = std::fabs(Plane_Value(n, nrm2, d2, x0)) / g < EPS_R8;
    } else {
        same = std::fabs(d1 - d2) < EPS_R8; // a vanishing normal: only the offsets are left
    }
    if (same) code = 3;
}

void Int_Plane_Plane(int n, const double* nrm1, double d1, const double* nrm2, double d2, double* x,
                     double* y, int& code) {
    Plane_Plane_Class(n, nrm1, d1, nrm2, d2, code);
    if (code != 2) return;
    double e, f, g;
    Vec_Dot_R8(nrm1, nrm2, e, n);
    Vec_Dot_R8(nrm1, nrm1, f, n);
    Vec_Dot_R8(nrm2, nrm2, g, n);
    double h1 = -d1, h2 = -d2, D = f * g - e * e;
    double c1 = (h1 * g - h2 * e) / D, c2 = (h2 * f - h1 * e) / D;
    Vec_Combine_R8(nrm1, c1, nrm2, c2, x, n);
    double c[3];
    Vec_Cross_R8(nrm1, nrm2, c, n);
    Vec_Add_R8(x, c, y, n);
}
