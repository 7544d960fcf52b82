// Segment-triangle steps for any segment (not only an axis ray), and vector operations fixed to three
// coordinates.
//
// The codes are those of mesh/point_in_solid.h: 'f' the segment crosses the triangle's interior, 'v'
// through a vertex, 'e' through an edge, '0' no contact, 'p' degenerate (in the plane, or a zero
// normal), 'V', 'E', 'F' an end of the segment lies at a vertex, on an edge or inside the triangle.
//
// These steps are built on the predicates of mesh/point_in_solid.h, which follow the same rules:
// - the scaled orientation sign Orient3D_Scaled(q, a, b, r), the sign of ((a - r) x (b - r)) . (q - r)
//   over the largest extent of the four points, is VolSign_Scaled(q, a, b, r);
// - the plane test SegPlaneCross_AABB(v, N, q, r, p, m, L, code) of the segment q-r against the plane
//   through v with normal N is SegPlaneHit_AABB(v, v, v, N, q, r, p, m, L, code) (it reads only its
//   third point);
// - the crossing analysis of a segment q-r that meets the plane of a, b, c is
//   SegTriCross_AABB(q, a, b, c, r, code);
// - the in-plane code of a segment lying in the triangle's plane (SegTriCoplanar_AABB) is InPlaneCode.
// The diagnostic lines of the all-zero sign cases go to the log; the work goes on.
#pragma once

#include "base/vector.h"

// The crossing test of segment q-r against triangle a, b, c with plane normal N (any length): the
// plane test with L the length the caller knows for q-r (an end within about 3.16e-4 / L of the plane,
// in the segment's parameter, counts as lying on it); an end on the plane is located in the triangle
// projected along the normal's dominant axis; a segment crossing the plane is analysed by the scaled
// orientation signs. p receives the crossing point when the plane test found one (code '1' of the
// plane test); otherwise it is left unchanged.
void SegTriTest_AABB(const double* a, const double* b, const double* c, const double* N, const double* q,
                     const double* r, double* p, double L, char& code);

// 2-D code of point pt against the triangle a, b, c, both projected by dropping coordinate m (1 keeps
// y, z; 2 keeps x, z; 3 keeps x, y): 'V', 'E', 'F', '0', or 'p' with the log line
// "Error in InTri2D_AABB". The fourth argument is not read. An m outside 1..3 is taken as 3.
void InTriProj_AABB(const double* a, const double* b, const double* c, const double* unused, int m,
                    const double* pt, char& code);

// The plane of a triangle from one of its points v and its normal N: Nout = N, D = N . v (limited to
// +-1.7976931348623157e308), m the dominant axis of N (3 when |Nz| > max(|Nx|, |Ny|), else 2 when
// |Ny| > |Nx|, else 1: ties go to the lower axis), ok = 1 when |N(m)| is at least the tolerance EPS_R8,
// else 0 (a zero normal gives m = 1, D = 0, ok = 0). The first two arguments are not read.
void TriPlane_AABB(const double* unused1, const double* unused2, const double* v, const double* N,
                   double* Nout, double& D, int& m, int& ok);

// Three-coordinate forms of the vector kernel (base/vector.h), with its bounds: lengths and squared
// lengths are at most 1.7976931348623157e308.
inline void Vec3_Combine(const double* a, double s, const double* b, double t, double* c) {
    Vec_Combine_R8(a, s, b, t, c, 3);
}
inline void Vec3_Scale(const double* a, double s, double* c) { Vec_Scale_R8(a, s, c, 3); }
inline void Vec3_Norm(const double* a, double& d) { Vec_Norm_R8(a, d, 3); }
inline void Vec3_Dist(const double* a, const double* b, double& d) { Vec_Dist_R8(a, b, d, 3); }
inline void Vec3_Dist2(const double* a, const double* b, double& d) { Vec_Dist2_R8(a, b, d, 3); }
inline void Vec3_Norm2(const double* a, double& d) { Vec_Norm2_R8(a, d, 3); }
inline void Vec3_Mid(const double* a, const double* b, double* c) { Vec_Mid_R8(a, b, c, 3); }
inline void Vec3_Cross(const double* a, const double* b, double* c) { Vec_Cross_R8(a, b, c, 3); }
