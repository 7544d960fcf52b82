// Measures of one triangle given by its corner points (three doubles per space point, two per plane
// point) or by its edge lengths: areas, centroids, the unit normal, inscribed and circumscribed circles,
// an orientation test and shape ratios. Degenerate triangles give defined fallbacks, never an error.
// "Significant" below means Compare_Real8_Tol(0, x, 1021) gives -1: above EPS_R8 for x up to 1,
// relatively above for larger x.
#pragma once

#include "base/vector.h"

#include <algorithm>
#include <cmath>

// Twice the area of the space triangle p, q, r: a2 = |(q - p) x (r - p)|.
void Tri_Double_Area_3D(const double* p, const double* q, const double* r, double& a2);

// The area of the space triangle p, q, r: a = 0.5 |(q - p) x (r - p)|.
void Tri_Area_3D(const double* p, const double* q, const double* r, double& a);

// Twice the area of the plane triangle p, q, r (two doubles per point), never negative:
// a2 = |(qx - px)(ry - py) - (qy - py)(rx - px)|.
void Tri_Double_Area_2D(const double* p, const double* q, const double* r, double& a2);

// g = (a + b + c) * 0.3333333333333333 component by component for points of n components; n < 1 leaves
// g untouched.
void Tri_Centroid(const double* a, const double* b, const double* c, double* g, int n);

// g = (p1 + p2 + p3 + p4) * 0.25 of four space points.
void Mean4_3D(const double* p1, const double* p2, const double* p3, const double* p4, double* g);

namespace triangle_measure_detail {

// The squared length of a - b, clamped as Vec_Dist2_R8 clamps it (overflow to HUGE_R8, NaN to 0).
inline double Dist2_3(const double* a, const double* b) {
    const double x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
    const double s = x * x + y * y + z * z;
    if (s > HUGE_R8) return HUGE_R8;
    return s > 0 ? s : 0.0;
}

// a / |a| into u as Vec_Unit_R8 gives it (u may be a); false, with u zero, for a length up to EPS_R8.
inline bool Unit_3(const double* a, double* u) {
    const double s = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
    const double len = s > HUGE_R8 ? HUGE_R8 : std::sqrt(s > 0 ? s : 0.0);
    if (len > EPS_R8) {
        const double r = 1.0 / len;
        u[0] = a[0] * r, u[1] = a[1] * r, u[2] = a[2] * r;
        return true;
    }
    u[0] = u[1] = u[2] = 0.0;
    return false;
}

} // namespace triangle_measure_detail

// Unit normal of the space triangle by the right-hand rule over p -> q -> r, the cross product taken
// at the corner opposite the shortest edge for accuracy. A leg not longer than EPS_R8, or parallel
// legs, give the zero vector. Written out in place of the vector functions (the same operations in the
// same order, so the same bits), and inline: the STL import computes it once per facet.
inline void Tri_Unit_Normal(const double* p, const double* q, const double* r, double* nrm) {
    using triangle_measure_detail::Dist2_3;
    using triangle_measure_detail::Unit_3;

    const double d1 = Dist2_3(q, p), d2 = Dist2_3(r, q), d3 = Dist2_3(p, r);
    // The corner opposite the shortest edge: there the legs are longest.
    const double *o, *a, *b;
    if (d3 < std::min(d1, d2)) {
        o = q, a = r, b = p;
    } else if (d2 < d1) {
        o = p, a = q, b = r;
    } else {
        o = r, a = p, b = q;
    }
    double e1[3] = {a[0] - o[0], a[1] - o[1], a[2] - o[2]};
    double e2[3] = {b[0] - o[0], b[1] - o[1], b[2] - o[2]};
    if (!Unit_3(e1, e1) || !Unit_3(e2, e2)) {
        nrm[0] = nrm[1] = nrm[2] = 0.0;
        return;
    }
    const double w[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    Unit_3(w, nrm);
}

// s = 1 when the plane triangle turns counter-clockwise, -1 clockwise, 0 when undecided: the cross
// product divided by the larger side of the bounding rectangle must pass +-EPS_R8; a rectangle not
// larger than EPS_R8 gives 0.
void Tri_Orientation_2D(const double* p1, const double* p2, const double* p3, int& s);

// Twice the area of a triangle from its edge lengths, in a cancellation-free arrangement. A length
// <= 0 gives 0, and so do lengths that miss the triangle inequality (e.g. by rounding on flat
// triangles).
void Tri_Double_Area_Edges(double a, double b, double c, double& a2);

// q = shortest over longest length; 0 when the longest is below EPS_R8.
void Tri_Edge_Ratio(double a, double b, double c, double& q);

// q = 16 A^2 / (a b c (a + b + c)) from the edge lengths: 1 for an equilateral triangle, 0 for a
// degenerate one (a length below EPS_R8).
void Tri_Shape_From_Edges(double a, double b, double c, double& q);

// radius = a b c / (4 A) and ok = 1; a length or twice the area below EPS_R8 gives HUGE_R8 and ok = 0.
void Tri_Circumradius_Edges(double a, double b, double c, double& radius, int& ok);

// radius = 2 A / (a + b + c) and ok = 1; a length or the perimeter below EPS_R8 gives 0 and ok = 0.
void Tri_Inradius_Edges(double a, double b, double c, double& radius, int& ok);

// Circumscribed circle of the plane triangle: centre (2 doubles), radius, and flag -1 for
// counter-clockwise corners, +1 for clockwise ones. Collinear corners (twice the signed area not
// significant) give the circle on the longest side as diameter and flag 0.
void Tri_Circumcircle_2D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                         int& flag);

// Inscribed circle of the plane triangle with flag 1; when the perimeter is not significant, the
// centroid, radius 0 and flag 0.
void Tri_Incircle_2D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                     int& flag);

// Inscribed circle of the space triangle, as Tri_Incircle_2D.
void Tri_Incircle_3D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                     int& flag);

// Circumscribed circle of the space triangle a, b, c with flag 1. When |(b - a) x (c - a)|^2 is not
// significant the corners count as collinear: the circle on the longest side as diameter with flag -1,
// or flag 0 when the longest side is below EPS_R8 (all corners coincide).
void Tri_Circumcircle_3D(const double* a, const double* b, const double* c, double* centre, double& radius,
                         int& flag);
