/*
 * Measures triangles for the tessellation from plain coordinate pairs. The shape quality is built
 * from the two circle routines, and a circle that is degenerate or turns the wrong way ends that
 * calculation early with 0. Apart from Tess_Tri_Update, which reads corners from the shared record
 * Tess and writes angle and quality back into it, the routines work only on their arguments.
 */
#include "base/tess_measure.h"

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/tess_mesh.h"
#include "base/vector.h"

void Tess_Circumcircle(const double* a, const double* b, const double* c, double* centre, double& R,
                       int& turn) {
    // Both sides are taken relative to a, so the centre is found as an offset from a. For a (0,0),
    // b (2,0), c (0,2): cross = 4, uu = vv = 4, f = 0.125, giving centre (1,1) and turn = -1.
    double u[2], v[2];
    Vec_Sub_R8(b, a, u, 2);
    Vec_Sub_R8(c, a, v, 2);
    double cross = u[0] * v[1] - v[0] * u[1];
    int s = 0;
    Compare_Real8_Tol(0.0, cross, 1021, s);
    // The division by cross is reached only when cross differs from zero beyond the tolerance.
    if (s != 0) {
        double uu = u[0] * u[0] + u[1] * u[1];
        double vv = v[0] * v[0] + v[1] * v[1];
        double f = 0.5 / cross;
        centre[0] = a[0] + (v[1] * uu - u[1] * vv) * f;
        centre[1] = a[1] + (u[0] * vv - v[0] * uu) * f;
        Vec_Dist_R8(centre, a, R, 2);
        turn = s;
        return;
    }
    double dab = 0.0, dbc = 0.0, dca = 0.0;
    Vec_Dist_R8(a, b, dab, 2);
    Vec_Dist_R8(b, c, dbc, 2);
    Vec_Dist_R8(c, a, dca, 2);
    if (dca > dab && dca > dbc) {
        Vec_Mid_R8(a, c, centre, 2);
        R = 0.5 * dca;
    } else if (dbc > dab) {
        Vec_Mid_R8(b, c, centre, 2);
        R = 0.5 * dbc;
    } else {
        Vec_Mid_R8(a, b, centre, 2);
        R = 0.5 * dab;
    }
    turn = 0;
}

void Tess_Incircle(const double* a, const double* b, const double* c, double* centre, double& r, int& ok) {
    double la = 0.0, lb = 0.0, lc = 0.0;
    Vec_Dist_R8(b, c, la, 2);
    Vec_Dist_R8(c, a, lb, 2);
    Vec_Dist_R8(a, b, lc, 2);
    double p = la + lb + lc;
    int s = 0;
    Compare_Real8_Tol(0.0, p, 1021, s);
    ok = 1;
    // Here s is -1 only when p is greater than zero beyond the tolerance, so p can be a divisor
    // below.
    if (s != -1) {
        centre[0] = (a[0] + b[0] + c[0]) / 3.0;
        centre[1] = (a[1] + b[1] + c[1]) / 3.0;
        r = 0.0;
        return;
    }
    // Each corner is weighted by the length of the side opposite it.
    centre[0] = (la * a[0] + lb * b[0] + lc * c[0]) / p;
    centre[1] = (la * a[1] + lb * b[1] + lc * c[1]) / p;
    // Twice the area over the perimeter: sides 3, 4, 5 give 12 / 12 = 1.
    r = std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / p;
}

void Tess_Angle_At(const double* p, const double* q, const double* r, double& angle) {
    angle = 0.0;
    double u[2], w[2];
    Vec_Sub_R8(p, q, u, 2);
    Vec_Sub_R8(r, q, w, 2);
    int su = 0, sw = 0;
    Vec_Unit_R8(u, u, su, 2);
    Vec_Unit_R8(w, w, sw, 2);
    // A side too short to normalise has no direction, so the angle stays 0.
    if (su == 0 || sw == 0) return;
    double c = 0.0;
    Vec_Dot_R8(u, w, c, 2);
    // Rounding can carry the cosine of two unit vectors just past 1.
    c = std::copysign(std::min(std::fabs(c), 1.0), c);
    angle = std::acos(c);
}

namespace {

void Quality(const double* a, const double* b, const double* c, double& q) {
    q = 0.0;
    double centre[2];
    double R = 0.0;
    int turn = 0;
    Tess_Circumcircle(a, b, c, centre, R, turn);
    if (turn != 1) return;
    int s = 0;
    Compare_Real8_Tol(0.0, R, 1021, s);
    if (s != -1) return;
    double r = 0.0;
    int ok = 0;
    Tess_Incircle(a, b, c, centre, r, ok);
    // The factor 2 scales an equilateral triangle, where R = 2r, to 1. A clockwise 3-4-5 triangle
    // has r = 1 and R = 2.5, so q = 0.8.
    q = 2.0 * r / R;
}

} // namespace

void Tess_Tri_Quality(int mode, const double* a, const double* b, const double* c, double& q) {
    q = 0.0;
    if (mode == 1) return;
    Quality(a, b, c, q);
}

void Tess_Tri_Update(int first, int last) {
    Tess_Mesh_T3& t3 = Tess.T3;
    const Tess_Mesh_V2& v2 = Tess.V2;
    for (int t = first; t <= last; ++t) {
        if (t3.Type(t) < 0) continue;
        // Corner slots and coordinates count from 1: triangle 2 has its corners in slots 4 to 6,
        // and node 3 has x at 5 and y at 6.
        const double* a = v2.XY.At(2 * t3.Face(3 * t - 2) - 1);
        const double* b = v2.XY.At(2 * t3.Face(3 * t - 1) - 1);
        const double* c = v2.XY.At(2 * t3.Face(3 * t) - 1);
        Tess_Angle_At(a, b, c, t3.Angle(3 * t - 2));
        Quality(a, b, c, t3.Quality(t));
    }
}
