/*
 * Measures space triangles in single precision: circumscribed and inscribed circles, the ratio of
 * their radii, and the corner angles. Tri_Radius_Ratio_R4 builds on the two circle routines and
 * relies on status 1 to tell a real circle from the fallback they fill in for degenerate corners.
 * The relative comparisons share one tolerance count, so a change to TOL_COUNT shifts the
 * decisions of all these routines together.
 */
#include "base/triangle_r4.h"

#include <algorithm>
#include <cmath>

#include "base/compare_tol.h"
#include "base/vector.h"

namespace {

constexpr int TOL_COUNT = 125;

int Triangle_R4_Compare(float a, float b) {
    int c = 0;
    Compare_Real4_Tol(a, b, TOL_COUNT, c);
    return c;
}

// Centre and half length of the side a-b.
void Side_Circle(const float* a, const float* b, float length, float* centre, float& radius) {
    Vec_Mid_R4(a, b, centre, 3);
    radius = 0.5f * length;
}

bool Triangle_R4_Same_Point(const float* a, const float* b) {
    for (int i = 0; i < 3; ++i) {
        if (Triangle_R4_Compare(a[i], b[i]) != 0) return false;
    }
    return true;
}

} // namespace

void Tri_Circumcircle_R4(const float* p1, const float* p2, const float* p3, float* centre, float& radius,
                         int& status) {
    float u[3], v[3], w[3];
    Vec_Sub_R4(p2, p1, u, 3);
    Vec_Sub_R4(p3, p1, v, 3);
    Vec_Cross_R4(u, v, w, 3);
    float w2 = 0.0f;
    Vec_Norm2_R4(w, w2, 3);
    if (Triangle_R4_Compare(0.0f, w2) != 0) {
        float u2 = 0.0f, v2 = 0.0f, wu[3], vw[3], offset[3];
        Vec_Norm2_R4(u, u2, 3);
        Vec_Norm2_R4(v, v2, 3);
        Vec_Cross_R4(w, u, wu, 3);
        Vec_Cross_R4(v, w, vw, 3);
        const float scale = 0.5f / w2;
        // The divisor goes into the weights before the vectors are combined, which keeps the
        // intermediate products small in single precision. u = (6,0,0) and v = (0,8,0) give w2 =
        // 2304, offset (3,4,0) and radius 5.
        Vec_Combine_R4(wu, v2 * scale, vw, u2 * scale, offset, 3);
        Vec_Add_R4(p1, offset, centre, 3);
        Vec_Norm_R4(offset, radius, 3);
        status = 1;
        return;
    }
    float d12 = 0.0f, d23 = 0.0f, d31 = 0.0f;
    Vec_Dist_R4(p1, p2, d12, 3);
    Vec_Dist_R4(p2, p3, d23, 3);
    Vec_Dist_R4(p3, p1, d31, 3);
    if (d31 > d12 && d31 > d23) {
        Side_Circle(p3, p1, d31, centre, radius);
    } else if (d23 > d12) {
        Side_Circle(p2, p3, d23, centre, radius);
    } else {
        Side_Circle(p1, p2, d12, centre, radius);
    }
    // One pair of coinciding corners is enough for status 0: (0,0,0) twice and (2,0,0) give centre
    // (1,0,0), radius 1 and status 0.
    status = std::min({d12, d23, d31}) < EPS_R4 ? 0 : -1;
}

void Tri_Incircle_R4(const float* p1, const float* p2, const float* p3, float* centre, float& radius,
                     int& status) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Vec_Dist_R4(p2, p3, a, 3);
    Vec_Dist_R4(p3, p1, b, 3);
    Vec_Dist_R4(p1, p2, c, 3);
    const float s = a + b + c;
    if (Triangle_R4_Compare(0.0f, s) != 0) {
        for (int i = 0; i < 3; ++i) centre[i] = (a * p1[i] + b * p2[i] + c * p3[i]) / s;
        float u[3], v[3], w[3], area2 = 0.0f;
        Vec_Sub_R4(p3, p1, u, 3);
        Vec_Sub_R4(p2, p1, v, 3);
        Vec_Cross_R4(u, v, w, 3);
        Vec_Norm_R4(w, area2, 3);
        radius = area2 / s;
        status = 1;
        return;
    }
    // With no usable perimeter to divide by, the middle of the longest side stands in for the
    // centre.
    if (c >= a && c >= b) {
        Vec_Mid_R4(p1, p2, centre, 3);
    } else if (b >= a) {
        Vec_Mid_R4(p3, p1, centre, 3);
    } else {
        Vec_Mid_R4(p2, p3, centre, 3);
    }
    radius = 0.0f;
    status = 0;
}

void Tri_Radius_Ratio_R4(const float* p1, const float* p2, const float* p3, float& ratio) {
    float centre[3], outer = 0.0f, inner = 0.0f;
    int outer_status = 0, inner_status = 0;
    ratio = 0.0f;
    Tri_Circumcircle_R4(p1, p2, p3, centre, outer, outer_status);
    // The fallback circle has a radius too, so the status must be checked; the comparison keeps
    // the divisor below positive.
    if (outer_status != 1 || Triangle_R4_Compare(0.0f, outer) != -1) return;
    Tri_Incircle_R4(p1, p2, p3, centre, inner, inner_status);
    if (inner_status != 1) return;
    ratio = std::clamp(2.0f * inner / outer, 0.0f, 1.0f);
}

void Tri_Angles_R4(const float* p1, const float* p2, const float* p3, float* angles) {
    // Cleared first, so that the early exits leave three zeros and a straight corner has to set
    // only its own entry.
    angles[0] = angles[1] = angles[2] = 0.0f;
    if (Triangle_R4_Same_Point(p1, p2) || Triangle_R4_Same_Point(p2, p3) || Triangle_R4_Same_Point(p3, p1))
        return;
    float d[3], e1[3], e2[3], e3[3];
    int ok1 = 0, ok2 = 0, ok3 = 0;
    Vec_Sub_R4(p2, p1, d, 3);
    Vec_Unit_R4(d, e1, ok1, 3);
    Vec_Sub_R4(p3, p2, d, 3);
    Vec_Unit_R4(d, e2, ok2, 3);
    Vec_Sub_R4(p1, p3, d, 3);
    Vec_Unit_R4(d, e3, ok3, 3);
    if (ok1 == 0 || ok2 == 0 || ok3 == 0) return;
    float c[3];
    Vec_Dot_R4(e3, e1, c[0], 3);
    Vec_Dot_R4(e1, e2, c[1], 3);
    Vec_Dot_R4(e2, e3, c[2], 3);
    // The edges run round the triangle, so at each corner one arrives and one leaves, and the
    // inner angle has the negated cosine. The clamp keeps a rounding excess from making acos
    // return NaN.
    for (float& x : c) x = std::clamp(-x, -1.0f, 1.0f);
    // A straight corner: the other two are 0.
    for (int i = 0; i < 3; ++i) {
        if (Triangle_R4_Compare(c[i], -1.0f) == 0) {
            angles[i] = PI_R4;
            return;
        }
    }
    angles[0] = std::clamp(std::acos(c[0]), 0.0f, PI_R4);
    angles[1] = std::clamp(std::acos(c[1]), 0.0f, PI_R4);
    // Taking the remainder makes the angles add up to pi apart from rounding: (0,0,0), (1,0,0),
    // (0,1,0) give pi/2 and pi/4, which leaves pi/4.
    angles[2] = std::clamp(PI_R4 - angles[0] - angles[1], 0.0f, PI_R4);
}
