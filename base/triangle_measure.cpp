/*
 * Computes areas, centres, radii and shape ratios of a single triangle, from its corners or from
 * its edge lengths. The corner routines rest on a cross product, whose length is twice the area,
 * while areas from edge lengths share one formula that sorts its input first. The circle routines
 * avoid dividing by a vanishing area or perimeter and report the fallback through the flag. The
 * flags are not interchangeable: -1 means counter-clockwise corners from Tri_Circumcircle_2D but
 * collinear ones from Tri_Circumcircle_3D.
 */
#include "base/triangle_measure.h"

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/vector.h"

namespace {

bool Triangle_Measure_Significant(double x) {
    int r = 0;
    Compare_Real8_Tol(0.0, x, 1021, r);
    return r == -1;
}

// |(q - p) x (r - p)|.
double Cross_Length(const double* p, const double* q, const double* r) {
    double e1[3], e2[3], w[3], len = 0.0;
    Vec_Sub_R8(q, p, e1, 3);
    Vec_Sub_R8(r, p, e2, 3);
    Vec_Cross_R8(e1, e2, w, 3);
    Vec_Norm_R8(w, len, 3);
    return len;
}

// Twice the area from the lengths sorted L >= M >= S. Lengths that miss the triangle inequality,
// as rounding does on flat triangles, give a negative product: that is a flat triangle, not a NaN.
double Double_Area_Sorted(double l, double m, double s) {
    // The product is 16 times the squared area, so half its root is twice the area: 5, 4 and 3
    // give 12 * 2 * 4 * 6 = 576, root 24, result 12. The inner brackets subtract lengths before
    // adding, which keeps digits on thin triangles, so the terms must not be regrouped.
    const double prod = (m + (l + s)) * (m + (s - l)) * (l + s - m) * (m - (s - l));
    return prod > 0.0 ? 0.5 * std::sqrt(prod) : 0.0;
}

double Double_Area_From_Edges(double a, double b, double c) {
    const double l = std::max({a, b, c});
    const double s = std::min({a, b, c});
    if (s <= 0.0) return 0.0;
    const double m = a + b + c - l - s;
    return Double_Area_Sorted(l, m, s);
}

// The circle on the longest of the three sides as diameter (ties as the order of the tests).
void Longest_Side_Circle(const double* p1, const double* p2, const double* p3, int n, double* centre,
                         double& radius, double& longest) {
    double d12 = 0.0, d23 = 0.0, d31 = 0.0;
    Vec_Dist_R8(p1, p2, d12, n);
    Vec_Dist_R8(p2, p3, d23, n);
    Vec_Dist_R8(p3, p1, d31, n);
    // The strict tests let p1-p2 win a tie for the longest side, and p2-p3 win over p3-p1.
    if (d31 > std::max(d12, d23)) {
        Vec_Mid_R8(p1, p3, centre, n);
        longest = d31;
    } else if (d23 > d12) {
        Vec_Mid_R8(p2, p3, centre, n);
        longest = d23;
    } else {
        Vec_Mid_R8(p1, p2, centre, n);
        longest = d12;
    }
    radius = longest * 0.5;
}

// Shared by the inscribed circles: centre weighted by the opposite sides, or the centroid.
bool Incentre(const double* p1, const double* p2, const double* p3, int n, double* centre,
              double& perimeter) {
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
    Vec_Dist_R8(p2, p3, s1, n);
    Vec_Dist_R8(p1, p3, s2, n);
    Vec_Dist_R8(p1, p2, s3, n);
    perimeter = s1 + s2 + s3;
    if (!Triangle_Measure_Significant(perimeter)) {
        for (int i = 0; i < n; ++i) centre[i] = (p1[i] + p2[i] + p3[i]) / 3.0;
        return false;
    }
    // s1 is the side opposite p1, and so on. Corners (0,0), (4,0), (0,3) have s1 = 5, s2 = 3, s3 =
    // 4 and the centre (12 / 12, 12 / 12) = (1,1).
    for (int i = 0; i < n; ++i) centre[i] = (s1 * p1[i] + s2 * p2[i] + s3 * p3[i]) / perimeter;
    return true;
}

} // namespace

void Tri_Double_Area_3D(const double* p, const double* q, const double* r, double& a2) {
    a2 = Cross_Length(p, q, r);
}

void Tri_Area_3D(const double* p, const double* q, const double* r, double& a) {
    a = 0.5 * Cross_Length(p, q, r);
}

void Tri_Double_Area_2D(const double* p, const double* q, const double* r, double& a2) {
    a2 = std::fabs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]));
}

void Tri_Centroid(const double* a, const double* b, const double* c, double* g, int n) {
    // Each component is read before it is written, so g may be one of the corners. The rounded
    // factor can differ in the last bit from the division by 3.0 in Incentre.
    for (int i = 0; i < n; ++i) g[i] = (a[i] + b[i] + c[i]) * 0.3333333333333333;
}

void Mean4_3D(const double* p1, const double* p2, const double* p3, const double* p4, double* g) {
    for (int i = 0; i < 3; ++i) g[i] = (p1[i] + p2[i] + p3[i] + p4[i]) * 0.25;
}

void Tri_Orientation_2D(const double* p1, const double* p2, const double* p3, int& s) {
    s = 0;
    const double xr = std::max({p1[0], p2[0], p3[0]}) - std::min({p1[0], p2[0], p3[0]});
    const double yr = std::max({p1[1], p2[1], p3[1]}) - std::min({p1[1], p2[1], p3[1]});
    const double e = std::max(xr, yr);
    if (e <= EPS_R8) return;
    // The cross product grows with the square of the size; dividing by the larger extent leaves a
    // length to hold against EPS_R8. (0,0), (2,0), (0,1) give 2 / 2 = 1 and s = 1.
    const double t = ((p2[0] - p1[0]) * (p3[1] - p1[1]) - (p3[0] - p1[0]) * (p2[1] - p1[1])) / e;
    if (t > EPS_R8)
        s = 1;
    else if (t < -EPS_R8)
        s = -1;
}

void Tri_Double_Area_Edges(double a, double b, double c, double& a2) { a2 = Double_Area_From_Edges(a, b, c); }

void Tri_Edge_Ratio(double a, double b, double c, double& q) {
    const double l = std::max({a, b, c});
    q = l < EPS_R8 ? 0.0 : std::min({a, b, c}) / l;
}

void Tri_Shape_From_Edges(double a, double b, double c, double& q) {
    q = 0.0;
    if (std::min({a, b, c}) < EPS_R8) return;
    // Scaled to the longest length 1, so that the fourth powers neither overflow nor underflow.
    const double inv = 1.0 / std::max({a, b, c});
    const double sa = a * inv, sb = b * inv, sc = c * inv;
    const double f = sa * sb * sc * (sa + sb + sc);
    if (f < EPS_R8) return;
    const double h = Double_Area_From_Edges(sa, sb, sc);
    // The scaling cancels, since both parts are of fourth degree in the lengths. For 3, 4, 5: f =
    // 0.48 * 2.4 = 1.152, h = 0.48 and q = 0.9216 / 1.152 = 0.8.
    q = 4.0 * h * h / f;
}

void Tri_Circumradius_Edges(double a, double b, double c, double& radius, int& ok) {
    const double a2 = Double_Area_From_Edges(a, b, c);
    if (std::min({a, b, c}) < EPS_R8 || a2 < EPS_R8) {
        radius = HUGE_R8;
        ok = 0;
        return;
    }
    // a2 is already twice the area, hence 2 in the divisor: 3, 4, 5 give 60 / 24 = 2.5.
    radius = a * b * c / (2.0 * a2);
    ok = 1;
}

void Tri_Inradius_Edges(double a, double b, double c, double& radius, int& ok) {
    const double perimeter = a + b + c;
    if (std::min({a, b, c}) < EPS_R8 || perimeter < EPS_R8) {
        radius = 0.0;
        ok = 0;
        return;
    }
    // A flat triangle with proper lengths passes the test above and gives radius 0 with ok = 1.
    radius = Double_Area_From_Edges(a, b, c) / perimeter;
    ok = 1;
}

void Tri_Circumcircle_2D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                         int& flag) {
    const double l = p2[0] - p1[0], m = p2[1] - p1[1];
    const double r = p3[0] - p1[0], o = p3[1] - p1[1];
    const double d = l * o - m * r;
    int cmp = 0;
    Compare_Real8_Tol(0.0, d, 1021, cmp);
    if (cmp != 0) {
        const double v = l * l + m * m, w = r * r + o * o;
        const double f = 0.5 / d;
        // The offset from p1 is built from edge vectors, not from raw coordinates, which keeps
        // accuracy far from the origin. Corners (0,0), (4,0), (0,3) give d = 12 and the offset (48
        // / 24, 36 / 24) = (2,1.5).
        const double c[2] = {p1[0] + (o * v - m * w) * f, p1[1] + (l * w - r * v) * f};
        Vec_Dist_R8(c, p1, radius, 2);
        centre[0] = c[0];
        centre[1] = c[1];
        flag = d > 0.0 ? -1 : 1;
        return;
    }
    double longest = 0.0;
    Longest_Side_Circle(p1, p2, p3, 2, centre, radius, longest);
    flag = 0;
}

void Tri_Incircle_2D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                     int& flag) {
    const double d = (p2[0] - p1[0]) * (p3[1] - p1[1]) - (p2[1] - p1[1]) * (p3[0] - p1[0]);
    double c[2], perimeter = 0.0;
    const bool ok = Incentre(p1, p2, p3, 2, c, perimeter);
    // The area is half the radius times the perimeter, so the doubled area over the perimeter is
    // the radius. Collinear but distinct corners still give flag 1, with a radius of about 0.
    radius = ok ? std::fabs(d) / perimeter : 0.0;
    flag = ok ? 1 : 0;
    centre[0] = c[0];
    centre[1] = c[1];
}

void Tri_Incircle_3D(const double* p1, const double* p2, const double* p3, double* centre, double& radius,
                     int& flag) {
    const double cross = Cross_Length(p1, p2, p3);
    double c[3], perimeter = 0.0;
    const bool ok = Incentre(p1, p2, p3, 3, c, perimeter);
    radius = ok ? cross / perimeter : 0.0;
    flag = ok ? 1 : 0;
    std::copy(c, c + 3, centre);
}

void Tri_Circumcircle_3D(const double* a, const double* b, const double* c, double* centre, double& radius,
                         int& flag) {
    double u[3], v[3], w[3];
    Vec_Sub_R8(b, a, u, 3);
    Vec_Sub_R8(c, a, v, 3);
    Vec_Cross_R8(u, v, w, 3);
    double w2 = 0.0;
    Vec_Norm2_R8(w, w2, 3);
    if (Triangle_Measure_Significant(w2)) {
        double u2 = 0.0, v2 = 0.0, wu[3], vw[3], e[3];
        Vec_Norm2_R8(u, u2, 3);
        Vec_Norm2_R8(v, v2, 3);
        Vec_Cross_R8(w, u, wu, 3);
        Vec_Cross_R8(v, w, vw, 3);
        // The offset from a is (v2 (w x u) + u2 (v x w)) / (2 w2), which lies in the triangle's
        // plane. u = (4,0,0) and v = (0,3,0) give w = (0,0,12), then (576,432,0) / 288 =
        // (2,1.5,0).
        Vec_Combine_R8(wu, v2, vw, u2, e, 3);
        Vec_Scale_R8(e, 0.5 / w2, e, 3);
        Vec_Norm_R8(e, radius, 3);
        Vec_Add_R8(a, e, centre, 3);
        flag = 1;
        return;
    }
    // Collinear corners: the longest side as diameter.
    double longest = 0.0;
    Longest_Side_Circle(a, b, c, 3, centre, radius, longest);
    flag = longest >= EPS_R8 ? -1 : 0;
}
