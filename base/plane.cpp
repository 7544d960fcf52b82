#include "base/plane.h"

#include <algorithm>
#include <cmath>

#include "base/vector.h"

void Plane_Set(const double* n, const double* p0, Plane& plane) {
    // Copies first, so that the inputs may be fields of the plane itself.
    const double nn[3] = {n[0], n[1], n[2]};
    const double o[3] = {p0[0], p0[1], p0[2]};
    std::copy(nn, nn + 3, plane.Normal);
    std::copy(nn, nn + 3, plane.W);
    std::copy(o, o + 3, plane.Origin);
    double d = 0.0;
    Vec_Dot_R8(nn, o, d, 3);
    plane.Offset = -d;

    // Dominant axis k, ties to the lower axis; the start of U lies on the next axis in the cycle, which
    // is never parallel to the normal.
    int k = 0;
    if (std::fabs(nn[1]) > std::fabs(nn[0])) k = 1;
    if (std::fabs(nn[2]) > std::fabs(nn[0]) && std::fabs(nn[2]) > std::fabs(nn[1])) k = 2;
    const int j = (k + 1) % 3;
    double u[3] = {0.0, 0.0, 0.0};
    u[j] = nn[k] < 0.0 ? -1.0 : 1.0;

    int status = 0;
    Vec_Cross_R8(plane.W, u, plane.V, 3);
    Vec_Unit_R8(plane.V, plane.V, status, 3);
    Vec_Cross_R8(plane.V, plane.W, plane.U, 3);
    Vec_Unit_R8(plane.U, plane.U, status, 3);
}

void Plane_Set_3P(const double* p0, const double* p1, const double* p2, Plane& plane) {
    const double o[3] = {p0[0], p0[1], p0[2]};
    double a[3], b[3], c[3];
    int status = 0;
    Vec_Sub_R8(p1, o, a, 3);
    Vec_Unit_R8(a, a, status, 3);
    Vec_Sub_R8(p2, o, b, 3);
    Vec_Unit_R8(b, b, status, 3);
    Vec_Cross_R8(a, b, c, 3);
    Vec_Unit_R8(c, c, status, 3);

    double d = 0.0;
    Vec_Dot_R8(c, o, d, 3);
    // Re-orthogonalise the in-plane axes against the normal, keeping U along p0 -> p1.
    Vec_Cross_R8(c, a, b, 3);
    Vec_Unit_R8(b, b, status, 3);
    Vec_Cross_R8(b, c, a, 3);
    Vec_Unit_R8(a, a, status, 3);

    std::copy(c, c + 3, plane.Normal);
    plane.Offset = -d;
    std::copy(o, o + 3, plane.Origin);
    std::copy(a, a + 3, plane.U);
    std::copy(b, b + 3, plane.V);
    std::copy(c, c + 3, plane.W);
}

void Plane_Eval(const double* p, const Plane& plane, double& s) {
    const double* n = plane.Normal;
    s = n[0] * p[0] + n[1] * p[1] + n[2] * p[2] + plane.Offset;
}

void Plane_Project(const double* p, const Plane& plane, double* q) {
    double d[3];
    Vec_Sub_R8(p, plane.Origin, d, 3);
    double b = 0.0, a = 0.0;
    Vec_Dot_R8(d, plane.U, b, 3);
    Vec_Dot_R8(d, plane.V, a, 3);
    Vec_Combine_R8(plane.U, b, plane.V, a, d, 3);
    Vec_Add_R8(plane.Origin, d, q, 3);
}

void Plane_To_UV(const double* p, const Plane& plane, double& u, double& v) {
    double d[3];
    Vec_Sub_R8(p, plane.Origin, d, 3);
    double pu = 0.0, pv = 0.0;
    Vec_Dot_R8(d, plane.U, pu, 3);
    Vec_Dot_R8(d, plane.V, pv, 3);
    u = pu;
    v = pv;
}

void Plane_From_UV(double u, double v, const Plane& plane, double* p) {
    double d[3];
    Vec_Combine_R8(plane.U, u, plane.V, v, d, 3);
    Vec_Add_R8(d, plane.Origin, p, 3);
}
