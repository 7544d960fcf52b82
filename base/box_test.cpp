#include "base/box_test.h"

#include "base/line_crossing.h"
#include "base/matrix_transform.h"
#include "base/triangle_crossing.h"
#include "base/vector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = EPS_R8;

// Woo's ray-box test on the exact box; dir(i) gives component i of the direction. Works for any n
// without scratch storage: the entry plane is found first, the hit point is checked second.
template <class Dir>
void Ray_Meets_Box(int n, const double* o, Dir dir, const double* bmin, const double* bmax, double& t,
                   int& ok) {
    t = 0;
    ok = 0;
    bool inside = true;
    int k = 0;
    double best = 0;
    for (int i = 0; i < n; ++i) {
        double ti = -1.0;
        double q = 0;
        bool between = false;
        if (bmin[i] > o[i])
            q = bmin[i];
        else if (o[i] > bmax[i])
            q = bmax[i];
        else
            between = true;
        if (!between) {
            inside = false;
            const double di = dir(i);
            if (std::fabs(di) > kTol) ti = (q - o[i]) / di;
        }
        if (i == 0 || ti > best) { // ties keep the earlier coordinate
            k = i;
            best = ti;
        }
    }
    if (inside) {
        ok = 1;
        return;
    }
    if (best < -kTol) return;
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double di = dir(i);
        double x;
        if (i == k) {
            x = bmin[k] > o[k] ? bmin[k] : bmax[k];
        } else {
            x = o[i] + best * di;
            if (x < bmin[i] || x > bmax[i]) return;
        }
        s += (x - o[i]) * di;
    }
    t = s;
    ok = 1;
}

double Distance(int n, const double* a, const double* b) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += (b[i] - a[i]) * (b[i] - a[i]);
    return std::sqrt(s);
}

// The smallest and largest coordinate i of the triangle.
inline void Triangle_Extent(const double* p1, const double* p2, const double* p3, int i, double& lo,
                            double& hi) {
    lo = std::min(p1[i], std::min(p2[i], p3[i]));
    hi = std::max(p1[i], std::max(p2[i], p3[i]));
}

// Point q in the plane triangle p1, p2, p3 of either orientation, within the tolerance.
bool Planar_Point_In_Triangle(const double* q, const double* p1, const double* p2, const double* p3) {
    const double orient = (p2[0] - p1[0]) * (p3[1] - p1[1]) - (p2[1] - p1[1]) * (p3[0] - p1[0]);
    int ok = 0;
    if (orient > 0)
        Point_In_Triangle(2, q, p1, p2, p3, ok);
    else
        Point_In_Triangle(2, q, p1, p3, p2, ok);
    return ok == 1;
}

// Segment a-b against a proper plane triangle, both filled: a lies in the triangle, or the segment
// crosses one of its sides (then b inside is covered too).
bool Planar_Segment_Meets_Triangle(const double* a, const double* b, const double* p1, const double* p2,
                                   const double* p3) {
    if (Planar_Point_In_Triangle(a, p1, p2, p3)) return true;
    int ok = 0;
    Test_Segment_Segment(2, p1, p2, a, b, ok);
    if (ok) return true;
    Test_Segment_Segment(2, p2, p3, a, b, ok);
    if (ok) return true;
    Test_Segment_Segment(2, p3, p1, a, b, ok);
    return ok == 1;
}

// A segment lying in the plane of a proper space triangle (unit normal m): the planar test on the
// coordinate plane across the normal's largest component.
bool Coplanar_Segment_Meets_Triangle(const double* a, const double* b, const double* p1, const double* p2,
                                     const double* p3, const double* m) {
    const double ax = std::fabs(m[0]), ay = std::fabs(m[1]), az = std::fabs(m[2]);
    int i = 0, j = 1;
    if (ax >= ay && ax >= az)
        i = 1, j = 2;
    else if (ay >= az)
        i = 0, j = 2;
    const double a2[2] = {a[i], a[j]}, b2[2] = {b[i], b[j]};
    const double q1[2] = {p1[i], p1[j]}, q2[2] = {p2[i], p2[j]}, q3[2] = {p3[i], p3[j]};
    return Planar_Segment_Meets_Triangle(a2, b2, q1, q2, q3);
}

// The whole box lies clearly on one side of the plane of a proper space triangle. The margin exceeds
// every tolerance by which the side and edge tests below could still reach the plane.
bool Box_Off_Triangle_Plane(const double* p1, const double* p2, const double* p3, const double* bmin,
                            const double* bmax) {
    double nrm[3];
    Tri_Normal_R8(p1, p2, p3, nrm);
    int proper;
    Vec_Unit_R8(nrm, nrm, proper, 3);
    if (!proper) return false;
    double off;
    Vec_Dot_R8(nrm, p1, off, 3);
    double lo = -off, hi = -off;
    for (int i = 0; i < 3; ++i) {
        lo += nrm[i] * (nrm[i] > 0 ? bmin[i] : bmax[i]);
        hi += nrm[i] * (nrm[i] > 0 ? bmax[i] : bmin[i]);
    }
    constexpr double margin = 4 * kTol;
    return lo > margin || hi < -margin;
}

// The line c + t w (w a unit vector, t unbounded) passes through the box widened by the tolerance.
bool Line_Passes_Box(const double* c, const double* w, const double* bmin, const double* bmax) {
    double lo = -HUGE_R8, hi = HUGE_R8;
    for (int i = 0; i < 3; ++i) {
        const double from = bmin[i] - kTol, to = bmax[i] + kTol;
        if (w[i] == 0) {
            if (c[i] < from || c[i] > to) return false;
            continue;
        }
        double ta = (from - c[i]) / w[i], tb = (to - c[i]) / w[i];
        if (ta > tb) std::swap(ta, tb);
        lo = std::max(lo, ta);
        hi = std::min(hi, tb);
        if (lo > hi) return false;
    }
    return true;
}

} // namespace

void Box_Contains_Point(int n, const double* p, const double* bmin, const double* bmax, int& ok) {
    for (int i = 0; i < n; ++i) {
        if (bmin[i] > p[i] + kTol || p[i] - kTol > bmax[i]) {
            ok = 0;
            return;
        }
    }
    ok = 1;
}

void Box_Overlap(int n, const double* amin, const double* amax, const double* bmin, const double* bmax,
                 int& ok) {
    for (int i = 0; i < n; ++i) {
        if (amin[i] - kTol > bmax[i] + kTol || bmin[i] - kTol > amax[i] + kTol) {
            ok = 0;
            return;
        }
    }
    ok = 1;
}

void Int_Ray_Box(int n, const double* o, const double* d, const double* bmin, const double* bmax, double& t,
                 int& ok) {
    Ray_Meets_Box(
        n, o, [d](int i) { return d[i]; }, bmin, bmax, t, ok);
}

void Test_Ray_Box(int n, const double* o, const double* d, const double* bmin, const double* bmax, int& ok) {
    double t;
    Int_Ray_Box(n, o, d, bmin, bmax, t, ok);
}

void Int_Segment_Box(int n, const double* a, const double* b, const double* bmin, const double* bmax,
                     int& ok) {
    ok = 0;
    for (int i = 0; i < n; ++i) {
        if ((bmin[i] > a[i] + kTol && bmin[i] > b[i] + kTol) ||
            (a[i] - kTol > bmax[i] && b[i] - kTol > bmax[i]))
            return;
    }
    Box_Contains_Point(n, a, bmin, bmax, ok);
    if (ok) return;
    Box_Contains_Point(n, b, bmin, bmax, ok);
    if (ok) return;
    const double len = Distance(n, a, b);
    if (len < kTol) return;
    const double inv = 1.0 / len;
    double t;
    int hit;
    Ray_Meets_Box(
        n, a, [=](int i) { return (b[i] - a[i]) * inv; }, bmin, bmax, t, hit);
    ok = (hit == 1 && t >= -kTol && t <= len + kTol) ? 1 : 0;
}

void Int_Halfline_Box(int n, const double* a, const double* b, const double* bmin, const double* bmax,
                      int& ok) {
    Box_Contains_Point(n, a, bmin, bmax, ok);
    if (ok) return;
    Box_Contains_Point(n, b, bmin, bmax, ok);
    if (ok) return;
    const double len = Distance(n, a, b);
    if (len < kTol) return;
    const double inv = 1.0 / len;
    double t;
    Ray_Meets_Box(
        n, a, [=](int i) { return (b[i] - a[i]) * inv; }, bmin, bmax, t, ok);
}

void Test_Segment_Triangle(int n, const double* a, const double* b, const double* p1, const double* p2,
                           const double* p3, int& ok) {
    ok = 0;
    if (n != 2 && n != 3) return;
    if (Segment_Triangle_Boxes_Apart(n, a, b, p1, p2, p3)) return;

    double e1[3], e2[3], m[3];
    Vec_Sub_R8(p2, p1, e1, n);
    Vec_Sub_R8(p3, p1, e2, n);
    Vec_Cross_R8(e2, e1, m, n);
    int proper;
    Vec_Unit_R8(m, m, proper, n);
    if (!proper) {
        const double *s, *e;
        Triangle_Longest_Side(n, p1, p2, p3, s, e);
        Test_Segment_Segment(n, s, e, a, b, ok);
        return;
    }
    if (n == 2) {
        ok = Planar_Segment_Meets_Triangle(a, b, p1, p2, p3) ? 1 : 0;
        return;
    }

    double u[3];
    Vec_Sub_R8(b, a, u, 3);
    double len;
    Vec_Norm_R8(u, len, 3);
    if (len < kTol)
        Vec_Scale_R8(m, -1.0, u, 3);
    else
        Vec_Scale_R8(u, 1.0 / len, u, 3);
    double t;
    int hit;
    Int_Line_Triangle(3, a, u, p1, p2, p3, t, 0, hit);
    if (hit == 1 && t >= -kTol && t <= len + kTol) {
        ok = 1;
        return;
    }
    // A segment lying in the triangle's plane never crosses it: decide within the plane.
    if (len >= kTol) {
        double wa[3], wb[3], da, db;
        Vec_Sub_R8(a, p1, wa, 3);
        Vec_Sub_R8(b, p1, wb, 3);
        Vec_Dot_R8(wa, m, da, 3);
        Vec_Dot_R8(wb, m, db, 3);
        if (std::fabs(da) <= kTol && std::fabs(db) <= kTol)
            ok = Coplanar_Segment_Meets_Triangle(a, b, p1, p2, p3, m) ? 1 : 0;
    }
}

void Int_Triangle_Box(int n, const double* p1, const double* p2, const double* p3, const double* bmin,
                      const double* bmax, int& ok) {
    ok = 0;
    if (n != 2 && n != 3) return;
    for (int i = 0; i < n; ++i) {
        double lo, hi;
        Triangle_Extent(p1, p2, p3, i, lo, hi);
        if (lo - kTol > bmax[i] + kTol || bmin[i] - kTol > hi + kTol) return;
    }
    if (n == 3 && Box_Off_Triangle_Plane(p1, p2, p3, bmin, bmax)) return;

    // A side of the triangle in or through the box.
    Int_Segment_Box(n, p1, p2, bmin, bmax, ok);
    if (ok) return;
    Int_Segment_Box(n, p2, p3, bmin, bmax, ok);
    if (ok) return;
    Int_Segment_Box(n, p3, p1, bmin, bmax, ok);
    if (ok) return;

    if (n == 2) {
        // No side of the triangle meets the box, so the box lies inside the triangle or apart from it:
        // its corners decide (a corner within the tolerance of a side counts).
        const double ll[2] = {bmin[0], bmin[1]}, hl[2] = {bmax[0], bmin[1]};
        const double hh[2] = {bmax[0], bmax[1]}, lh[2] = {bmin[0], bmax[1]};
        for (const double* q : {ll, hl, hh, lh}) {
            if (Planar_Point_In_Triangle(q, p1, p2, p3)) {
                ok = 1;
                return;
            }
        }
        return;
    }
    // An edge of the box through the triangle.
    const double lll[3] = {bmin[0], bmin[1], bmin[2]}, llh[3] = {bmin[0], bmin[1], bmax[2]};
    const double hlh[3] = {bmax[0], bmin[1], bmax[2]}, hll[3] = {bmax[0], bmin[1], bmin[2]};
    const double lhl[3] = {bmin[0], bmax[1], bmin[2]}, lhh[3] = {bmin[0], bmax[1], bmax[2]};
    const double hhh[3] = {bmax[0], bmax[1], bmax[2]}, hhl[3] = {bmax[0], bmax[1], bmin[2]};
    const double* edges[12][2] = {{lll, llh}, {llh, hlh}, {hlh, hll}, {hll, lll}, {lhl, lhh}, {lhh, hhh},
                                  {hhh, hhl}, {hhl, lhl}, {lll, lhl}, {llh, lhh}, {hlh, hhh}, {hll, hhl}};
    for (const auto& e : edges) {
        Test_Segment_Triangle(3, e[0], e[1], p1, p2, p3, ok);
        if (ok) return;
    }
}

void Box_Plane_Cross(int n, const double* bmin, const double* bmax, const double* nrm, double d, int& cut) {
    cut = 0;
    // Corners as (x, y, z) picks, 0 for bmin and 1 for bmax: the lower face counter-clockwise, then
    // the upper face; in the plane the first four.
    static const int corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    int count;
    if (n == 2)
        count = 4;
    else if (n == 3)
        count = 8;
    else
        return;
    const double* lim[2] = {bmin, bmax};
    bool positive = false, other = false;
    for (int k = 0; k < count; ++k) {
        double s = 0;
        for (int i = 0; i < n; ++i) s += nrm[i] * lim[corners[k][i]][i];
        s += d;
        if (s > 0)
            positive = true;
        else
            other = true;
        if (positive && other) {
            cut = 1;
            return;
        }
    }
}

void Box_Overlap_Shape(int n, const double* bmin, const double* bmax, const double* c, double r, int mode,
                       int& ok) {
    ok = 0;
    for (int i = 0; i < n; ++i) {
        if ((c[i] - r) - kTol > bmax[i] + kTol || bmin[i] - kTol > (c[i] + r) + kTol) return;
    }
    if (mode < 0 || mode > 3) return;
    const double r2 = r * r;
    double dmin = 0, dmax = 0;
    bool face = false;
    for (int i = 0; i < n; ++i) {
        const double alpha = (c[i] - bmin[i]) * (c[i] - bmin[i]);
        const double beta = (c[i] - bmax[i]) * (c[i] - bmax[i]);
        const bool below = bmin[i] > c[i];
        const bool above = c[i] > bmax[i];
        if (mode == 0 || mode == 2) dmax += std::max(alpha, beta);
        if (below) {
            dmin += alpha;
            face = true;
        } else if (above) {
            dmin += beta;
            face = true;
        } else if (mode == 0) {
            if (std::min(alpha, beta) <= r2) face = true;
        } else if (mode == 1) {
            if (c[i] - bmin[i] <= r || bmax[i] - c[i] <= r) face = true;
        }
    }
    switch (mode) {
    case 0:
        ok = (face && dmin <= r2 && r2 <= dmax) ? 1 : 0;
        break;
    case 1:
        ok = (face && dmin <= r2) ? 1 : 0;
        break;
    case 2:
        ok = (dmin <= r2 && r2 <= dmax) ? 1 : 0;
        break;
    default:
        ok = dmin <= r2 ? 1 : 0;
        break;
    }
}

void Box_Overlap_Cylinder(const double* bmin, const double* bmax, const double* c1, const double* c2,
                          double r, int& ok) {
    ok = 0;
    double axis[3], w[3];
    Vec_Sub_R8(c2, c1, axis, 3);
    int valid;
    Vec_Unit_R8(axis, w, valid, 3);
    if (!valid) {
        // No direction: the capsule is the ball about c1.
        Box_Overlap_Shape(3, bmin, bmax, c1, r, 3, ok);
        return;
    }
    // Quick rejection: the box's circumscribed ball clear of the cylinder.
    double centre[3], half_diag2 = 0;
    for (int i = 0; i < 3; ++i) {
        centre[i] = 0.5 * (bmin[i] + bmax[i]) - c1[i];
        half_diag2 += 0.25 * (bmax[i] - bmin[i]) * (bmax[i] - bmin[i]);
    }
    double off[3], dist;
    Vec_Cross_R8(centre, w, off, 3);
    Vec_Norm_R8(off, dist, 3);
    if (dist > r + std::sqrt(half_diag2) + 2 * kTol) return;
    // The axis itself inside the box, however far its nearest edge.
    if (Line_Passes_Box(c1, w, bmin, bmax)) {
        ok = 1;
        return;
    }

    // A frame (u, v, w) with w along the axis; the box's corners in it, offset by c1 so that the axis
    // is the point c1 in x and y.
    const double dx = axis[0], dy = axis[1], dz = axis[2];
    double frame[9]; // columns u, v, w
    double* u = frame;
    double* v = frame + 3;
    int unit;
    if (dy * dy + dz * dz > dz * dz + dx * dx) {
        const double ex[3] = {1, 0, 0};
        Vec_Cross_R8(w, ex, v, 3);
        Vec_Unit_R8(v, v, unit, 3);
        Vec_Cross_R8(v, w, u, 3);
        Vec_Unit_R8(u, u, unit, 3);
    } else {
        const double ey[3] = {0, 1, 0};
        Vec_Cross_R8(ey, w, u, 3);
        Vec_Unit_R8(u, u, unit, 3);
        Vec_Cross_R8(w, u, v, 3);
        Vec_Unit_R8(v, v, unit, 3);
    }
    frame[6] = w[0], frame[7] = w[1], frame[8] = w[2];

    // Corners 1 LLH, 2 HLH, 3 HLL, 4 LLL, 5 LHH, 6 HHH, 7 HHL, 8 LHL (stored from 0).
    static const int picks[8][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0},
                                    {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}};
    const double* lim[2] = {bmin, bmax};
    double corner[8][3];
    for (int k = 0; k < 8; ++k) {
        double* q = corner[k];
        for (int i = 0; i < 3; ++i) q[i] = lim[picks[k][i]][i] - c1[i];
        Mat_Mul(q, frame, q, 1, 3, 3);
        Vec_Add_R8(q, c1, q, 3);
    }
    static const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) {
        Segment_Meets_Disc(corner[e[0]], corner[e[1]], c1, r, ok);
        if (ok) return;
    }
}

void Segment_Meets_Disc(const double* a, const double* b, const double* c, double r, int& ok) {
    ok = 0;
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double l = dx * (a[0] - c[0]) + dy * (a[1] - c[1]);
    const double h = dx * dx + dy * dy;
    const double k =
        a[0] * a[0] - r * r + a[1] * a[1] + c[0] * c[0] + c[1] * c[1] - 2 * (a[0] * c[0] + a[1] * c[1]);
    const double disc = (2 * l) * (2 * l) - 4 * h * k;
    if (disc < -kTol) return; // the segment's line passes the disc by
    const double m = std::fabs(h) < kTol ? 0.0 : -l / h;
    if (m >= kTol && m <= 1.0 - kTol) {
        ok = 1;
        return;
    }
    // The point of the line nearest c lies off the segment: an end point is the segment's nearest.
    const double ra = std::hypot(a[0] - c[0], a[1] - c[1]);
    const double rb = std::hypot(b[0] - c[0], b[1] - c[1]);
    ok = (ra <= r + kTol || rb <= r + kTol) ? 1 : 0;
}

void Test_Three_Planes(int n, const double* N1, double, const double* N2, double, const double* N3, double,
                       int& ok) {
    ok = 0;
    if (n != 3) return;
    double x[3], s;
    Vec_Cross_R8(N2, N3, x, 3);
    Vec_Dot_R8(N1, x, s, 3);
    ok = (-kTol < s && s < kTol) ? 0 : 1;
}

void Int_Three_Planes(int n, const double* N1, double d1, const double* N2, double d2, const double* N3,
                      double d3, double* x, int& ok) {
    ok = 0;
    if (n != 3) return;
    Vec_Cross_R8(N2, N3, x, 3);
    double s;
    Vec_Dot_R8(N1, x, s, 3);
    if (-kTol < s && s < kTol) return;
    const double det = N1[0] * (N2[1] * N3[2] - N2[2] * N3[1]) - N1[1] * (N2[0] * N3[2] - N3[0] * N2[2]) +
                       N1[2] * (N3[1] * N2[0] - N3[0] * N2[1]);
    if (-kTol < det && det < kTol) return;
    const double inv = 1.0 / det;
    double c31[3], c12[3];
    Vec_Cross_R8(N3, N1, c31, 3);
    Vec_Cross_R8(N1, N2, c12, 3);
    for (int i = 0; i < 3; ++i) x[i] = -(d1 * x[i] + d2 * c31[i] + d3 * c12[i]) * inv;
    ok = 1;
}
