/*
 * Measures tetrahedra, hexahedra and wedges: signed volume, orientation, inscribed and
 * circumscribed spheres, shape quality and whether a point lies inside. The tetrahedron measures
 * rest on the triple product of three edge vectors, six times the signed volume, so corner order
 * decides the sign. Hexahedra are cut into pieces that meet at the mean of the eight corners, and
 * the point tests compare a point with the plane of each face. Corner arrays hold x, y, z per
 * corner, while the face tables number corners from 1, hence the 3 * (id - 1) offsets. Nothing is
 * kept between calls; degenerate shapes are mostly reported through a flag or a zero result.
 */
#include "base/solid_measure.h"

#include <algorithm>
#include <cmath>

#include "base/angle.h"
#include "base/compare_tol.h"
#include "base/plane.h"
#include "base/triangle_measure.h"
#include "base/vector.h"

namespace {

// True only when x is positive beyond the comparison's tolerance, so zero, tiny and negative
// values all fail. Callers use it before dividing by x.
bool Solid_Measure_Significant(double x) {
    int r = 0;
    Compare_Real8_Tol(0.0, x, 1021, r);
    return r == -1;
}

// ((a - d) x (b - d)) . (c - d)
double Triple(const double* a, const double* b, const double* c, const double* d) {
    // Swapping any two of a, b and c flips the sign. The unit corner a = (1,0,0), b = (0,1,0), c =
    // (0,0,1), d = 0 gives 1, for a volume of 1/6.
    double u[3], v[3], w[3], x[3], t = 0.0;
    Vec_Sub_R8(a, d, u, 3);
    Vec_Sub_R8(b, d, v, 3);
    Vec_Sub_R8(c, d, w, 3);
    Vec_Cross_R8(u, v, x, 3);
    Vec_Dot_R8(x, w, t, 3);
    return t;
}

// The largest of the x, y and z ranges of n corners.
double Solid_Measure_Extent(const double* const* p, int n) {
    // Reads p[0] before the loop, so n must be at least 1.
    double e = 0.0;
    for (int k = 0; k < 3; ++k) {
        double lo = p[0][k], hi = p[0][k];
        for (int i = 1; i < n; ++i) {
            lo = std::min(lo, p[i][k]);
            hi = std::max(hi, p[i][k]);
        }
        e = std::max(e, hi - lo);
    }
    return e;
}

double Dist2(const double* a, const double* b) {
    double d = 0.0;
    Vec_Dist2_R8(a, b, d, 3);
    return d;
}

// The six faces of a hexahedron, corners counted from 1, each counter-clockwise seen from outside.
const int Hex_Faces[6][4] = {{5, 6, 2, 1}, {6, 7, 3, 2}, {7, 8, 4, 3},
                             {8, 5, 1, 4}, {6, 5, 8, 7}, {1, 2, 3, 4}};

// The ids count from 1 and n must not be zero. An id may name any corner, so the same routine
// serves one face or the whole element.
void Mean_Of(const double* corners, const int* ids, int n, double* m) {
    m[0] = m[1] = m[2] = 0.0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) m[k] += corners[3 * (ids[i] - 1) + k];
    for (int k = 0; k < 3; ++k) m[k] /= n;
}

// Classifies p against faces whose normals point outward for a positive element.
void Point_In_Faces(const double* corners, const int (*faces)[3], int nf, const double* p, int& flag) {
    // The result is -1 outside, 1 strictly inside, and 0 when no face rejects p but at least one
    // finds it on its plane or was skipped. Testing planes this way describes the element only if
    // it is convex.
    flag = 0;
    int count = 0;
    for (int f = 0; f < nf; ++f) {
        const double* a = corners + 3 * (faces[f][0] - 1);
        const double* b = corners + 3 * (faces[f][1] - 1);
        const double* c = corners + 3 * (faces[f][2] - 1);
        double n[3];
        Tri_Unit_Normal(a, b, c, n);
        // The largest component of a true unit vector is at least 0.577, so this catches only a
        // face without a usable normal. A skipped face is not counted, which keeps the flag from
        // reaching 1.
        if (std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])}) < EPS_R8) continue;
        Plane plane;
        Plane_Set(n, a, plane);
        double s = 0.0;
        Plane_Eval(p, plane, s);
        int r = 0;
        Compare_Real8_Tol(0.0, s, 1021, r);
        // A positive plane value means p is on the outer side of this face; one such face settles
        // the answer, whatever the others say.
        if (r == -1) {
            flag = -1;
            return;
        }
        if (r == 1) ++count;
    }
    flag = count == nf ? 1 : 0;
}

} // namespace

// For p1 at the origin and p2, p3, p4 one unit along x, y and z, the product is -1 and s becomes
// -1. Tet_Circumsphere returns flag 1 for the same corners, because it takes its edges from p1
// instead of p4.
void Tet_Orientation(const double* p1, const double* p2, const double* p3, const double* p4, int& s) {
    s = 0;
    double t = Triple(p1, p2, p3, p4);
    const double* p[4] = {p1, p2, p3, p4};
    double e = Solid_Measure_Extent(p, 4);
    // Guards the division for coinciding corners, leaving s at 0. The product grows with the cube
    // of the size, so dividing by the extent once still leaves a test that depends on scale.
    if (e > EPS_R8) {
        if (t / e > EPS_R8) s = 1;
        if (t / e < -EPS_R8) s = -1;
    }
}

void Tet_Volume(const double* p1, const double* p2, const double* p3, const double* p4, double& vol) {
    vol = Triple(p1, p2, p3, p4) * 0.16666666666666666;
}

void Tet_Volume_Edges(const double* p1, const double* p2, const double* p3, const double* p4, double& vol) {
    vol = 0.0;
    int s = 0;
    Tet_Orientation(p1, p2, p3, p4, s);
    // The edge lengths alone cannot tell a tetrahedron from its mirror image, so the orientation
    // is checked first and anything but 1 yields volume 0.
    if (s != 1) return;
    double s12 = Dist2(p1, p2), s13 = Dist2(p1, p3), s14 = Dist2(p1, p4);
    double s23 = Dist2(p2, p3), s24 = Dist2(p2, p4), s34 = Dist2(p3, p4);
    // By the law of cosines these are twice the dot products of the edges leaving p4, and big_k is
    // four times their Gram determinant. With p4 at the origin and the others one unit along the
    // axes, g = h = k = 0, big_k = 4 and the volume is 2 / 12 = 1/6.
    double g = s34 - s13 + s14, h = s24 - s12 + s14, k = s24 - s23 + s34;
    double big_k = (g * k - s34 * h) * h + (4.0 * s14 * s34 - g * g) * s24 - k * k * s14; // 144 vol^2
    // Rounding can push big_k slightly below zero for a nearly flat element, which the square root
    // must not see.
    vol = std::sqrt(std::max(big_k, 0.0)) / 12.0;
}

void Tet_RMS_Edge(const double* p1, const double* p2, const double* p3, const double* p4, double& length) {
    length = std::sqrt(
        (Dist2(p1, p2) + Dist2(p2, p3) + Dist2(p1, p3) + Dist2(p1, p4) + Dist2(p2, p4) + Dist2(p3, p4)) /
        6.0);
}

void Tet_Insphere(const double* p1, const double* p2, const double* p3, const double* p4, double* centre,
                  double& radius, int& flag) {
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, a4 = 0.0;
    Tri_Area_3D(p2, p3, p4, a1);
    Tri_Area_3D(p1, p3, p4, a2);
    Tri_Area_3D(p1, p2, p4, a3);
    Tri_Area_3D(p1, p2, p3, a4);
    double s = a1 + a2 + a3 + a4;
    if (!Solid_Measure_Significant(s)) {
        Mean4_3D(p1, p2, p3, p4, centre);
        radius = 0.0;
        flag = 0;
        return;
    }
    // Each corner is weighted by the area of the face opposite it, which gives the incentre. The
    // radius is three times the volume over the total area, so it is independent of orientation,
    // and a flat element with real face area gets radius 0 with flag 1.
    for (int k = 0; k < 3; ++k) centre[k] = (a1 * p1[k] + a2 * p2[k] + a3 * p3[k] + a4 * p4[k]) / s;
    // ((p2 - p1) x (p3 - p1)) . (p4 - p1) = six times the volume.
    radius = std::fabs(Triple(p2, p3, p4, p1)) / (2.0 * s);
    flag = 1;
}

void Tet_Circumsphere(const double* p1, const double* p2, const double* p3, const double* p4, double* centre,
                      double& radius, int& flag) {
    double u[3], v[3], w[3], uv[3], vw[3], wu[3];
    Vec_Sub_R8(p2, p1, u, 3);
    Vec_Sub_R8(p3, p1, v, 3);
    Vec_Sub_R8(p4, p1, w, 3);
    Vec_Cross_R8(u, v, uv, 3);
    Vec_Cross_R8(v, w, vw, 3);
    Vec_Cross_R8(w, u, wu, 3);
    double det = 0.0;
    Vec_Dot_R8(w, uv, det, 3);
    int r = 0;
    Compare_Real8_Tol(0.0, det, 1021, r);
    // With no volume there is no finite sphere: the centre falls back to the corner mean and the
    // radius to HUGE_R8, so flag must be checked before using either.
    if (r == 0) {
        Mean4_3D(p1, p2, p3, p4, centre);
        radius = HUGE_R8;
        flag = 0;
        return;
    }
    double lu = 0.0, lv = 0.0, lw = 0.0;
    Vec_Norm2_R8(u, lu, 3);
    Vec_Norm2_R8(v, lv, 3);
    Vec_Norm2_R8(w, lw, 3);
    double f = 0.5 / det;
    // A negative det also reverses the cross products, so centre and radius hold for either
    // orientation and only flag records the sign. The unit corner at p1 = 0 gives det = 1, centre
    // (0.5, 0.5, 0.5) and radius 0.866.
    for (int k = 0; k < 3; ++k) centre[k] = p1[k] + (lu * vw[k] + lv * wu[k] + lw * uv[k]) * f;
    Vec_Dist_R8(centre, p1, radius, 3);
    flag = det > 0.0 ? 1 : -1;
}

void Tet_Quality(int mode, const double* p1, const double* p2, const double* p3, const double* p4,
                 double& q) {
    // Stays 0 wherever a mode rejects the element.
    q = 0.0;
    // Positive for a positively oriented tetrahedron.
    const double v = Triple(p3, p2, p1, p4) / 6.0;
    switch (mode) {
    case 1: {
        if (v <= 0.0) break;
        double l = 0.0;
        Tet_RMS_Edge(p1, p2, p3, p4, l);
        double l3 = l * l * l;
        // The factor is 6 times the square root of 2: a regular tetrahedron of edge 1 has volume
        // 0.11785, so q = 1.
        if (Solid_Measure_Significant(l3)) q = 8.48528137423857 * v / l3;
        break;
    }
    case 3: {
        double c[3], r = 0.0;
        int flag = 0;
        Tet_Insphere(p1, p2, p3, p4, c, r, flag);
        double lmax = std::sqrt(std::max(
            {Dist2(p1, p2), Dist2(p2, p3), Dist2(p1, p3), Dist2(p1, p4), Dist2(p2, p4), Dist2(p3, p4)}));
        if (flag > 0 && lmax > 0.0) q = 2.0 * r / lmax;
        break;
    }
    case 4: {
        // The corner table of the six dihedral angles: edge (a, b), faces towards c and d.
        static const int table[6][4] = {{1, 2, 3, 4}, {2, 3, 1, 4}, {3, 1, 2, 4},
                                        {4, 1, 3, 2}, {4, 2, 1, 3}, {4, 3, 2, 1}};
        const double* p[4] = {p1, p2, p3, p4};
        double theta_max = 0.0;
        bool flat = false;
        for (const auto& row : table) {
            double angle = 0.0;
            Dihedral_Angle(0, p[row[0] - 1], p[row[1] - 1], p[row[2] - 1], p[row[3] - 1], angle);
            theta_max = std::max(theta_max, angle);
            // A flat angle makes q negative below, which the final clamp turns into 0. This mode
            // does not look at the sign of v.
            if (angle >= PI_R8) flat = true;
        }
        // Coincident corners give no angle at all: no shape to measure.
        if (!Solid_Measure_Significant(theta_max)) break;
        // The numerator is acos(1/3), the dihedral angle of a regular tetrahedron, so q falls as
        // the widest angle grows beyond it.
        q = 1.2309594173407747 / theta_max;
        if (flat) q = -q;
        break;
    }
    case 5: {
        double c[3], r = 0.0;
        int flag = 0;
        Tet_Circumsphere(p1, p2, p3, p4, c, r, flag);
        // The factor is the cubed circumradius over the volume of a regular tetrahedron, which
        // therefore scores 1. Requiring flag 1 keeps out the HUGE_R8 radius.
        if (flag == 1 && v > 0.0) q = std::cbrt(1.9485571585149868 * v) / r;
        break;
    }
    case 6: {
        if (v <= 0.0) break;
        double s =
            Dist2(p1, p2) + Dist2(p2, p3) + Dist2(p1, p3) + Dist2(p1, p4) + Dist2(p2, p4) + Dist2(p3, p4);
        // For a regular tetrahedron of edge 1, 3v is 0.35355, its 2/3 power 0.5 and s is 6, giving
        // q = 1.
        if (Solid_Measure_Significant(s)) q = 12.0 * std::pow(3.0 * v, 0.6666666666666666) / s;
        break;
    }
    // Every mode number without its own case lands here. The circumradius of a regular tetrahedron
    // is three times its inradius, hence the 3.
    default: {
        double cc[3], ci[3], big_r = 0.0, r = 0.0;
        int flag = 0;
        Tet_Circumsphere(p1, p2, p3, p4, cc, big_r, flag);
        if (flag != 1) break;
        Tet_Insphere(p1, p2, p3, p4, ci, r, flag);
        if (flag == 1) q = 3.0 * r / big_r;
        break;
    }
    }
    q = std::max(0.0, std::min(1.0, q));
}

// Sums six pyramids from the faces to the corner mean m. The result is positive when corners 1 to
// 4 run counter-clockwise seen from the side of 5 to 8.
void Hex_Volume(const double* corners, double& vol) {
    double m[3];
    const int all[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Mean_Of(corners, all, 8, m);
    double sum = 0.0;
    for (const auto& f : Hex_Faces) {
        const double* a = corners + 3 * (f[0] - 1);
        const double* b = corners + 3 * (f[1] - 1);
        const double* c = corners + 3 * (f[2] - 1);
        const double* d = corners + 3 * (f[3] - 1);
        double x[3], d1[3], d2[3], n[3], mx[3], t = 0.0;
        Mean_Of(corners, f, 4, x);
        for (int k = 0; k < 3; ++k) {
            d2[k] = a[k] - b[k] - c[k] + d[k];
            d1[k] = a[k] + b[k] - c[k] - d[k];
            mx[k] = m[k] - x[k];
        }
        // This product is four times the face's area vector, warped or not; with the 1/3 of a
        // pyramid that makes the final 12. In a unit cube each face adds 4 * 0.5 = 2, and 12 / 12
        // = 1.
        Vec_Cross_R8(d2, d1, n, 3);
        Vec_Dot_R8(mx, n, t, 3);
        sum += t;
    }
    vol = sum / 12.0;
}

void Hex_Volume_Centroid(const double* corners, double* centroid, double& vol) {
    double m[3];
    const int all[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Mean_Of(corners, all, 8, m);
    double s[3] = {0.0, 0.0, 0.0};
    vol = 0.0;
    for (const auto& f : Hex_Faces) {
        double x[3];
        Mean_Of(corners, f, 4, x);
        for (int i = 0; i < 4; ++i) {
            const double* a = corners + 3 * (f[i] - 1);
            const double* b = corners + 3 * (f[(i + 1) % 4] - 1);
            // Splits each face into four triangles around its mean x, each forming a tetrahedron
            // with m. The volume agrees with Hex_Volume up to rounding.
            double v = Triple(x, b, a, m) / 6.0; // ((x - m) x (b - m)) . (a - m) / 6
            vol += v;
            // The four corners add up to four times the tetrahedron's centroid; the division by 4
            // * vol below makes up for it, and a negative volume cancels out there.
            for (int k = 0; k < 3; ++k) s[k] += (a[k] + b[k] + x[k] + m[k]) * v;
        }
    }
    const double* p[8];
    for (int i = 0; i < 8; ++i) p[i] = corners + 3 * i;
    double e = Solid_Measure_Extent(p, 8);
    // The volume counts as negligible when it is within the tolerance of the extent's cube.
    if (e > EPS_R8 && std::fabs(vol) > EPS_R8 * e * e * e) {
        for (int k = 0; k < 3; ++k) centroid[k] = s[k] / (4.0 * vol);
    } else {
        for (int k = 0; k < 3; ++k) centroid[k] = s[k];
    }
}

void Point_In_Tet(const double* corners, const double* p, int& flag) {
    static const int faces[4][3] = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {3, 2, 1}};
    Point_In_Faces(corners, faces, 4, p, flag);
}

void Point_In_Wedge(const double* corners, const double* p, int& flag) {
    // Each four-sided side face is represented by the plane through three of its corners, so on a
    // warped side the fourth corner has no influence.
    static const int faces[5][3] = {{3, 2, 1}, {4, 5, 6}, {1, 4, 3}, {2, 3, 5}, {1, 2, 4}};
    Point_In_Faces(corners, faces, 5, p, flag);
}
