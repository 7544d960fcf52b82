// Angles at corner points, in radians: polygon corners (with an optional reading of the interior angle
// of a counter-clockwise polygon), dihedral angles between half-planes sharing an edge, and the angles
// of a triangle or tetrahedron. Plane points are two doubles, space points three. "Significant" means
// Compare_Real8_Tol(0, x, 1021) gives -1. Arc cosines are taken of arguments clamped to [-1, 1].
#pragma once

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/predicate_2d.h"
#include "base/vector.h"

// A leg of a corner: the unit vector from the corner towards another point, and whether the leg is
// significant (U is 0 when it is not). A leg taken the other way round is the same leg negated (IEEE
// arithmetic keeps that exact), so the corners of a polygon can share the legs of its sides.
struct Angle_Leg {
    double U[2] = {0, 0};
    bool Ok = false;
};

// The leg from `from` towards `to`: the difference over its length (HUGE_R8 when the sum of squares
// overflows, 0 when it is not a number). The length is never negative nor a number that is not one,
// so "significant" (Compare_Real8_Tol(0, l, 1021) == -1) is l > EPS_R8: below 1 the tolerance is
// EPS_R8, and every length from 1 on lies above its tolerance.
inline Angle_Leg Angle_Leg_Towards(const double* to, const double* from) {
    Angle_Leg leg;
    const double ex = to[0] - from[0], ey = to[1] - from[1];
    const double s = ex * ex + ey * ey;
    const double l = s > HUGE_R8 ? HUGE_R8 : std::sqrt(s > 0 ? s : 0.0);
    leg.Ok = Real8_Beyond_Zero_Tol(l);
    if (leg.Ok) {
        const double k = 1.0 / l;
        leg.U[0] = ex * k;
        leg.U[1] = ey * k;
    }
    return leg;
}

inline Angle_Leg Angle_Leg_Reversed(const Angle_Leg& leg) {
    Angle_Leg r = leg;
    r.U[0] = -leg.U[0];
    r.U[1] = -leg.U[1];
    return r;
}

// Vertex_Angle(mode, p, q, r) from its legs q -> p (e1) and q -> r (e2), bit for bit the same.
inline double Vertex_Angle_Legs(int mode, const Angle_Leg& e1, const Angle_Leg& e2, const double* p,
                                const double* q, const double* r) {
    if (!e1.Ok || !e2.Ok) return 0.0;
    double d = e1.U[0] * e2.U[0] + e1.U[1] * e2.U[1];
    if (d > HUGE_R8) d = HUGE_R8;
    if (d < -HUGE_R8) d = -HUGE_R8;
    const double m = std::min(std::fabs(d), 1.0);
    const double angle = std::acos(d < 0.0 ? -m : m);
    if (mode == 0) return angle;
    int left = 0;
    Point2D_Is_Left_Or_On(p, q, r, left);
    return left ? angle : 6.283185307179586 - angle;
}

// Angle at q between q -> p and q -> r, in [0, pi] for mode 0. Any other mode gives the angle on the
// left-hand side of the path p -> q -> r, in [0, 2 pi): 2 pi minus the inner angle when r lies right of
// the line p -> q (the interior angle at q of a counter-clockwise polygon). A leg that is not
// significant gives 0. Defined here: the meshers' inner loops take most of their time in it.
inline void Vertex_Angle(int mode, const double* p, const double* q, const double* r, double& angle) {
    angle = Vertex_Angle_Legs(mode, Angle_Leg_Towards(p, q), Angle_Leg_Towards(r, q), p, q, r);
}

// As Vertex_Angle, from the three side lengths of the plane triangle p1, p2, p3 (angle at p2); stays
// accurate for needle-shaped and nearly flat corners. 0 when the longest side is not significant.
void Vertex_Angle_Edges_2D(int mode, const double* p1, const double* p2, const double* p3, double& angle);

// As Vertex_Angle_Edges_2D with lengths measured in space; the turn of mode != 0 is judged on x and y.
void Vertex_Angle_Edges_3D(int mode, const double* p1, const double* p2, const double* p3, double& angle);

// Angle opposite the side c of a triangle with sides a, b, c, by the half-angle formula: pi for a flat
// corner (c = a + b), 0 when c = |a - b| and when a side adjacent to the corner has no length.
void Angle_From_Edges(double a, double b, double c, double& angle);

// Angle about the edge b -> a from the half-plane of c to that of d: in [0, pi] for mode 0; for any
// other mode in [0, 2 pi), 2 pi minus it when d lies behind the plane (b, a, c) with respect to its
// normal (c - b) x (a - b). 0 when a, c or d is not significantly away from b.
void Dihedral_Angle(int mode, const double* a, const double* b, const double* c, const double* d,
                    double& angle);

// angles(1..3) at p, q, r of the space triangle from its side lengths; the third is pi minus the other
// two (the first two are scaled down to sum to pi when rounding makes them exceed it).
void Tri_Angles_3D(const double* p, const double* q, const double* r, double* angles);

// As Tri_Angles_3D from the unit edge vectors; an edge that is not significant gives (0, 0, 0).
void Tri_Angles_Dot(const double* p, const double* q, const double* r, double* angles);

// As Tri_Angles_Dot, but an edge that is not significant is used unscaled instead of giving zeros.
void Tri_Angles_Dot_Loose(const double* p, const double* q, const double* r, double* angles);

// The six dihedral angles of the tetrahedron p1..p4 (mode 1 of Dihedral_Angle), at the edges 1-2,
// 2-3, 3-1, 4-1, 4-2, 4-3. An angle above pi (an inverted tetrahedron) is listed on the standard
// output with the corners; the angles are returned in any case.
void Tet_Dihedral_Angles(const double* p1, const double* p2, const double* p3, const double* p4,
                         double* angles);
