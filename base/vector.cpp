/*
 * Does short-vector arithmetic once, as templates over the number type, and exposes it through
 * thin double and single wrappers. Limits hands each template the overflow bound and tolerance of
 * its precision. Lengths and distances run in two stages: a raw sum of products or squared
 * differences, then a helper that clamps it or takes its root. The functions share no mutable
 * state, so they can be called in any order.
 */
#include "base/vector.h"

#include <cmath>

namespace {

// Declared without a body, so a template that reads Limits compiles only for double and float.
template <class T> struct Limits;
template <> struct Limits<double> {
    static constexpr double huge = HUGE_R8;
    static constexpr double eps = EPS_R8;
};
template <> struct Limits<float> {
    static constexpr float huge = HUGE_R4;
    static constexpr float eps = EPS_R4;
};

// For n of 2 or 3 all components are computed before the first write, so c may even overlap a or b
// at an offset. The loop for larger n writes as it goes: c may be a or b itself, but not a shifted
// overlap.
template <class T> void Add(const T* a, const T* b, T* c, int n) {
    if (n == 3) {
        T x = a[0] + b[0], y = a[1] + b[1], z = a[2] + b[2];
        c[0] = x, c[1] = y, c[2] = z;
    } else if (n == 2) {
        T x = a[0] + b[0], y = a[1] + b[1];
        c[0] = x, c[1] = y;
    } else if (n >= 4) {
        for (int i = 0; i < n; ++i) c[i] = a[i] + b[i];
    }
}

template <class T> void Sub(const T* a, const T* b, T* c, int n) {
    if (n == 3) {
        T x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
        c[0] = x, c[1] = y, c[2] = z;
    } else if (n == 2) {
        T x = a[0] - b[0], y = a[1] - b[1];
        c[0] = x, c[1] = y;
    } else if (n >= 4) {
        for (int i = 0; i < n; ++i) c[i] = a[i] - b[i];
    }
}

// The raw sum is not limited here: a float difference above about 1.8e19 already squares to
// infinity, so callers pass the result through Clamp_Square_Sum or Root_Of_Square_Sum. With n
// below 2 nothing is read and the sum stays 0.
template <class T> T Sum_Sq_Diff(const T* a, const T* b, int n) {
    if (n == 3) {
        T x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
        return x * x + y * y + z * z;
    }
    if (n == 2) {
        T x = a[0] - b[0], y = a[1] - b[1];
        return x * x + y * y;
    }
    T s = 0;
    if (n >= 4)
        for (int i = 0; i < n; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return s;
}

// Passing the same vector twice gives its squared length, which is how the norms and Unit use it.
template <class T> T Sum_Prod(const T* a, const T* b, int n) {
    if (n == 3) return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    if (n == 2) return a[0] * b[0] + a[1] * b[1];
    T s = 0;
    if (n >= 4)
        for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// A sum of squares: clamped when it overflowed, never negative (a NaN sum counts as 0).
template <class T> T Clamp_Square_Sum(T s) {
    if (s > Limits<T>::huge) return Limits<T>::huge;
    return s > 0 ? s : T(0);
}

// The limit is tested before the root, so an overflowed sum returns the limit itself, not its
// square root. NaN fails both comparisons and ends as the root of 0.
template <class T> T Root_Of_Square_Sum(T s) {
    if (s > Limits<T>::huge) return Limits<T>::huge;
    return std::sqrt(s > 0 ? s : T(0));
}

// The locals matter when c is a or b, because later components still read inputs that earlier
// writes would have replaced. In the plane, (3, 4) and (1, 2) give 3*2 - 4*1 = 2, stored as (2,
// 0), so c needs room for two elements.
template <class T> void Vector_Cross(const T* a, const T* b, T* c, int n) {
    if (n == 3) {
        T x = a[1] * b[2] - a[2] * b[1];
        T y = a[2] * b[0] - a[0] * b[2];
        T z = a[0] * b[1] - a[1] * b[0];
        c[0] = x, c[1] = y, c[2] = z;
    } else if (n == 2) {
        T z = a[0] * b[1] - a[1] * b[0];
        c[0] = z, c[1] = 0;
    }
}

// A dot product can overflow in either direction, hence the two limits. NaN fails both comparisons
// and reaches the last branch unchanged.
template <class T> void Dot(const T* a, const T* b, T& d, int n) {
    T s = Sum_Prod(a, b, n);
    if (s > Limits<T>::huge)
        d = Limits<T>::huge;
    else if (s < -Limits<T>::huge)
        d = -Limits<T>::huge;
    else
        d = s;
}

// The length is complete before u is written, so u may be a. A vector with a NaN component gets
// length 0 from the root helper and therefore takes the zero branch.
template <class T> void Unit(const T* a, T* u, int& status, int n) {
    status = 0;
    if (n <= 0) return;
    T len = n == 1 ? T(0) : Root_Of_Square_Sum(Sum_Prod(a, a, n));
    // The comparison is strict: in single precision (0, 0, 2e-5) is shorter than EPS_R4 and
    // becomes the zero vector with status 0.
    if (len > Limits<T>::eps) {
        // One division, then multiplications: (3, 4) gives (0.6000000000000001, 0.8).
        T r = T(1) / len;
        if (n == 3) {
            u[0] = a[0] * r, u[1] = a[1] * r, u[2] = a[2] * r;
        } else if (n == 2) {
            u[0] = a[0] * r, u[1] = a[1] * r;
        } else {
            for (int i = 0; i < n; ++i) u[i] = a[i] * r;
        }
        status = 1;
    } else {
        for (int i = 0; i < n; ++i) u[i] = 0;
    }
}

// Each result depends only on the element at the same index, so scaling in place needs no
// temporaries.
template <class T> void Scale(const T* a, T s, T* c, int n) {
    if (n == 3) {
        c[0] = a[0] * s, c[1] = a[1] * s, c[2] = a[2] * s;
    } else if (n == 2) {
        c[0] = a[0] * s, c[1] = a[1] * s;
    } else if (n >= 4) {
        for (int i = 0; i < n; ++i) c[i] = a[i] * s;
    }
}

// With s = 1 - t this interpolates from a to b: (0, 0) and (4, 8) with s = 0.75 and t = 0.25 give
// (1, 2).
template <class T> void Combine(const T* a, T s, const T* b, T t, T* c, int n) {
    if (n == 3) {
        T x = s * a[0] + t * b[0], y = s * a[1] + t * b[1], z = s * a[2] + t * b[2];
        c[0] = x, c[1] = y, c[2] = z;
    } else if (n == 2) {
        T x = s * a[0] + t * b[0], y = s * a[1] + t * b[1];
        c[0] = x, c[1] = y;
    } else if (n >= 4) {
        for (int i = 0; i < n; ++i) c[i] = s * a[i] + t * b[i];
    }
}

template <class T> void Mid(const T* a, const T* b, T* c, int n) {
    if (n == 3) {
        T x = (a[0] + b[0]) * T(0.5), y = (a[1] + b[1]) * T(0.5), z = (a[2] + b[2]) * T(0.5);
        c[0] = x, c[1] = y, c[2] = z;
    } else if (n == 2) {
        T x = (a[0] + b[0]) * T(0.5), y = (a[1] + b[1]) * T(0.5);
        c[0] = x, c[1] = y;
    } else if (n >= 4) {
        for (int i = 0; i < n; ++i) c[i] = (a[i] + b[i]) * T(0.5);
    }
}

// Both edges are copied to locals first, so nrm may be one of the points. The corners (0,0,0),
// (1,0,0), (0,1,0) give (0, 0, 1); swapping p2 and p3 flips the sign. The length is twice the
// triangle's area.
template <class T> void Normal(const T* p1, const T* p2, const T* p3, T* nrm) {
    T e[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    T f[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    Vector_Cross(e, f, nrm, 3);
}

} // namespace

void Vec_Add_R8(const double* a, const double* b, double* c, int n) { Add(a, b, c, n); }
void Vec_Sub_R8(const double* a, const double* b, double* c, int n) { Sub(a, b, c, n); }
void Vec_Dist_R8(const double* a, const double* b, double& d, int n) {
    d = n >= 2 ? Root_Of_Square_Sum(Sum_Sq_Diff(a, b, n)) : 0.0;
}
void Vec_Dist2_R8(const double* a, const double* b, double& d, int n) {
    d = n >= 2 ? Clamp_Square_Sum(Sum_Sq_Diff(a, b, n)) : 0.0;
}
void Vec_Cross_R8(const double* a, const double* b, double* c, int n) { Vector_Cross(a, b, c, n); }
void Vec_Dot_R8(const double* a, const double* b, double& d, int n) {
    if (n >= 2)
        Dot(a, b, d, n);
    else
        d = 0;
}
void Vec_Norm_R8(const double* a, double& d, int n) {
    d = n >= 2 ? Root_Of_Square_Sum(Sum_Prod(a, a, n)) : 0.0;
}
void Vec_Norm2_R8(const double* a, double& d, int n) {
    d = n >= 2 ? Clamp_Square_Sum(Sum_Prod(a, a, n)) : 0.0;
}
// No dimension guard here, unlike the reductions: Unit handles small n itself, because n = 1 must
// still zero u and set the status.
void Vec_Unit_R8(const double* a, double* u, int& status, int n) { Unit(a, u, status, n); }
void Vec_Scale_R8(const double* a, double s, double* c, int n) { Scale(a, s, c, n); }
void Vec_Combine_R8(const double* a, double s, const double* b, double t, double* c, int n) {
    Combine(a, s, b, t, c, n);
}
void Vec_Mid_R8(const double* a, const double* b, double* c, int n) { Mid(a, b, c, n); }
void Tri_Normal_R8(const double* p1, const double* p2, const double* p3, double* nrm) {
    Normal(p1, p2, p3, nrm);
}
// Dividing first keeps the half turn exact: PI_R8 becomes 1, then 180.
double Rad_To_Deg_R8(double x) { return x / PI_R8 * 180.0; }
double Deg_To_Rad_R8(double x) { return x / 180.0 * PI_R8; }
double Log2_R8(double x) { return std::log10(x) / 0.3010299956639812; }
// For 8 the base-2 logarithm is about 3, a third of it 1, and the result 2. Zero works because its
// logarithm is minus infinity, which exp2 turns back into 0.
double Cube_Root_R8(double x) { return std::exp2(std::log10(x) / 0.3010299956639812 / 3.0); }

void Vec_Add_R4(const float* a, const float* b, float* c, int n) { Add(a, b, c, n); }
void Vec_Sub_R4(const float* a, const float* b, float* c, int n) { Sub(a, b, c, n); }
void Vec_Dist_R4(const float* a, const float* b, float& d, int n) {
    d = n >= 2 ? Root_Of_Square_Sum(Sum_Sq_Diff(a, b, n)) : 0.0f;
}
void Vec_Dist2_R4(const float* a, const float* b, float& d, int n) {
    d = n >= 2 ? Clamp_Square_Sum(Sum_Sq_Diff(a, b, n)) : 0.0f;
}
void Vec_Cross_R4(const float* a, const float* b, float* c, int n) { Vector_Cross(a, b, c, n); }
void Vec_Dot_R4(const float* a, const float* b, float& d, int n) {
    if (n >= 2)
        Dot(a, b, d, n);
    else
        d = 0;
}
void Vec_Norm_R4(const float* a, float& d, int n) {
    d = n >= 2 ? Root_Of_Square_Sum(Sum_Prod(a, a, n)) : 0.0f;
}
void Vec_Norm2_R4(const float* a, float& d, int n) {
    d = n >= 2 ? Clamp_Square_Sum(Sum_Prod(a, a, n)) : 0.0f;
}
void Vec_Unit_R4(const float* a, float* u, int& status, int n) { Unit(a, u, status, n); }
void Vec_Scale_R4(const float* a, float s, float* c, int n) { Scale(a, s, c, n); }
void Vec_Combine_R4(const float* a, float s, const float* b, float t, float* c, int n) {
    Combine(a, s, b, t, c, n);
}
void Vec_Mid_R4(const float* a, const float* b, float* c, int n) { Mid(a, b, c, n); }
void Tri_Normal_R4(const float* p1, const float* p2, const float* p3, float* nrm) { Normal(p1, p2, p3, nrm); }
float Rad_To_Deg_R4(float x) { return x / PI_R4 * 180.0f; }
float Deg_To_Rad_R4(float x) {
    return static_cast<float>(static_cast<double>(x) / 180.0 * static_cast<double>(PI_R4));
}
// The float argument selects the float overload of log10, so the whole calculation stays in single
// precision.
float Log2_R4(float x) { return std::log10(x) / 0.30103f; }
float Cube_Root_R4(float x) { return std::exp2(std::log10(x) / 0.30103f / 3.0f); }
