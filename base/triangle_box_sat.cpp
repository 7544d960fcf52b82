/*
 * Decides whether a triangle and an axis-aligned box overlap by looking for an axis on which their
 * projections are disjoint. Tri_Box_Overlap moves the triangle so that the box centre is the
 * origin, then runs the edge axes, the coordinate axes and the triangle's plane in turn, leaving
 * at the first axis that separates. The edge tests differ only in axis and vertex pair and share
 * Axis_Keeps for the verdict. No state is kept between calls; results go out through reference or
 * pointer arguments.
 */
#include "base/triangle_box_sat.h"

#include <cmath>

namespace {

// ok = 0 when both projections lie beyond the radius on the same side.
inline int Axis_Keeps(double pa, double pb, double rad) {
    double lo = pa < pb ? pa : pb;
    double hi = pa < pb ? pb : pa;
    // Strict comparisons let touching count as overlap. With radius 2, projections 3 and 5
    // separate, while -3 and 5 do not, since the triangle spans the box between them.
    return (lo > rad || hi < -rad) ? 0 : 1;
}

} // namespace

void Tri_Box_Cross(double* dest, const double* p1, const double* p2) {
    // All three components are computed before any is stored, so dest may overlay an operand.
    double x = p1[1] * p2[2] - p1[2] * p2[1];
    double y = p1[2] * p2[0] - p1[0] * p2[2];
    double z = p1[0] * p2[1] - p1[1] * p2[0];
    dest[0] = x, dest[1] = y, dest[2] = z;
}

void Tri_Box_Dot(double& result, const double* p1, const double* p2) {
    result = p1[0] * p2[0] + p1[1] * p2[1] + p1[2] * p2[2];
}

void Tri_Box_Sub(double* dest, const double* p1, const double* p2) {
    dest[0] = p1[0] - p2[0], dest[1] = p1[1] - p2[1], dest[2] = p1[2] - p2[2];
}

void Tri_Box_Min_Max(double x0, double x1, double x2, double& lo, double& hi) {
    lo = x1 < x0 ? x1 : x0;
    hi = x1 > x0 ? x1 : x0;
    if (x2 < lo) lo = x2;
    if (x2 > hi) hi = x2;
}

// The axis is (0, a, -b), so x plays no part and the box's radius on it is fa * h[1] + fb * h[2].
void Edge_Axis_Test_X02(double a, double b, double fa, double fb, const double* p0, const double*,
                        const double* p2, const double* h, int& ok) {
    ok = Axis_Keeps(a * p0[1] - b * p0[2], a * p2[1] - b * p2[2], fa * h[1] + fb * h[2]);
}

void Edge_Axis_Test_X01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double*, const double* h, int& ok) {
    ok = Axis_Keeps(a * p0[1] - b * p0[2], a * p1[1] - b * p1[2], fa * h[1] + fb * h[2]);
}

// Here the axis is (-a, 0, b); the signs of a and b vanish in the radius, which takes fa and fb.
void Edge_Axis_Test_Y02(double a, double b, double fa, double fb, const double* p0, const double*,
                        const double* p2, const double* h, int& ok) {
    ok = Axis_Keeps(-a * p0[0] + b * p0[2], -a * p2[0] + b * p2[2], fa * h[0] + fb * h[2]);
}

void Edge_Axis_Test_Y01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double*, const double* h, int& ok) {
    ok = Axis_Keeps(-a * p0[0] + b * p0[2], -a * p1[0] + b * p1[2], fa * h[0] + fb * h[2]);
}

void Edge_Axis_Test_Z12(double a, double b, double fa, double fb, const double*, const double* p1,
                        const double* p2, const double* h, int& ok) {
    ok = Axis_Keeps(a * p1[0] - b * p1[1], a * p2[0] - b * p2[1], fa * h[0] + fb * h[1]);
}

void Edge_Axis_Test_Z01(double a, double b, double fa, double fb, const double* p0, const double* p1,
                        const double*, const double* h, int& ok) {
    ok = Axis_Keeps(a * p0[0] - b * p0[1], a * p1[0] - b * p1[1], fa * h[0] + fb * h[1]);
}

// Only two opposite corners matter: vmin is the one least far along the normal, vmax the farthest,
// both relative to vert.
void Plane_Box_Overlap(const double* normal, const double* vert, const double* h, int& ok) {
    double vmin[3], vmax[3];
    for (int q = 0; q < 3; ++q) {
        if (normal[q] > 0) {
            vmin[q] = -h[q] - vert[q];
            vmax[q] = h[q] - vert[q];
        } else {
            vmin[q] = h[q] - vert[q];
            vmax[q] = -h[q] - vert[q];
        }
    }
    double s;
    Tri_Box_Dot(s, normal, vmin);
    // The least corner already lies in front of the plane, so the whole box does.
    if (s > 0) {
        ok = 0;
        return;
    }
    Tri_Box_Dot(s, normal, vmax);
    // For normal (0, 0, 1), vert at z = 2 and h[2] = 1, the sums are -3 and -1: the box lies
    // wholly behind and ok is 0.
    ok = s >= 0 ? 1 : 0;
}

void Tri_Box_Overlap(const double* c, const double* h, const double* p0, const double* p1, const double* p2,
                     int& ok) {
    // Set first so that every early return below reports separation.
    ok = 0;
    double v0[3], v1[3], v2[3];
    Tri_Box_Sub(v0, p0, c);
    Tri_Box_Sub(v1, p1, c);
    Tri_Box_Sub(v2, p2, c);
    double e0[3], e1[3], e2[3];
    // The edges run round the triangle, v0 to v1 to v2 and back; the vertex pairs chosen below
    // rely on this.
    Tri_Box_Sub(e0, v1, v0);
    Tri_Box_Sub(e1, v2, v1);
    Tri_Box_Sub(e2, v0, v2);

    // The nine axes edge x coordinate axis.
    int keep = 1;
    double fx = std::fabs(e0[0]), fy = std::fabs(e0[1]), fz = std::fabs(e0[2]);
    // Both ends of an edge project to the same value on an axis perpendicular to it, so one end
    // and the opposite vertex suffice. For e0 that is v2 with either v0 or v1.
    Edge_Axis_Test_X02(e0[2], e0[1], fz, fy, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Y02(e0[2], e0[0], fz, fx, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Z12(e0[1], e0[0], fy, fx, v0, v1, v2, h, keep);
    if (!keep) return;

    // The absolute values belong to one edge and must be renewed before its three tests.
    fx = std::fabs(e1[0]), fy = std::fabs(e1[1]), fz = std::fabs(e1[2]);
    Edge_Axis_Test_X02(e1[2], e1[1], fz, fy, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Y02(e1[2], e1[0], fz, fx, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Z01(e1[1], e1[0], fy, fx, v0, v1, v2, h, keep);
    if (!keep) return;

    fx = std::fabs(e2[0]), fy = std::fabs(e2[1]), fz = std::fabs(e2[2]);
    Edge_Axis_Test_X01(e2[2], e2[1], fz, fy, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Y01(e2[2], e2[0], fz, fx, v0, v1, v2, h, keep);
    if (!keep) return;
    Edge_Axis_Test_Z12(e2[1], e2[0], fy, fx, v0, v1, v2, h, keep);
    if (!keep) return;

    // The three coordinate axes: the triangle's extent against the box's.
    for (int q = 0; q < 3; ++q) {
        double lo, hi;
        Tri_Box_Min_Max(v0[q], v1[q], v2[q], lo, hi);
        if (lo > h[q] || hi < -h[q]) return;
    }

    // The triangle's own plane.
    double normal[3];
    // A triangle without area gives a zero normal, which separates nothing; the earlier axes then
    // decide alone.
    Tri_Box_Cross(normal, e0, e1);
    Plane_Box_Overlap(normal, v0, h, keep);
    if (!keep) return;
    ok = 1;
}
