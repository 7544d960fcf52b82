// The vector kernel: short real vectors in double (_R8) and single (_R4) precision, the dimension
// always last. Dimensions 2 and 3 are computed directly, 4 and more in a loop; 1 and below do no work
// (element-wise operations and the cross product leave their output alone, reductions give 0).
// An output may be the same array as an input. No routine allocates or keeps state.
#pragma once

#include <type_traits>

// Largest finite values: overflowing sums are clamped to them.
constexpr double HUGE_R8 = 1.7976931348623157e308;
constexpr float HUGE_R4 = 3.4028234663852886e38f;
// The geometric tolerance (1021 * 2^-51) and its single-precision twin (125 * 2^-22); also the
// length a vector must strictly exceed to be normalised.
constexpr double EPS_R8 = 4.5341508325691393e-13;
constexpr float EPS_R4 = 2.98023223876953125e-05f;
// The square of the tolerance, for discriminants.
constexpr double EPS2_R8 = 2.055852377248742e-25;
constexpr double PI_R8 = 3.141592653589793;
constexpr double TWO_PI_R8 = 2 * PI_R8;
constexpr double HALF_PI_R8 = 0.5 * PI_R8;

// The tolerance of a precision: EPS_R8 for doubles, EPS_R4 for singles, 0 for integers.
template <class T> constexpr T Precision_Tolerance() {
    if constexpr (std::is_same_v<T, double>)
        return EPS_R8;
    else if constexpr (std::is_same_v<T, float>)
        return EPS_R4;
    else
        return T(0);
}
constexpr float PI_R4 = 3.1415927f;

// x rounded to single precision and taken back in double, as a reader of single-precision numbers
// (OpenGL, STL files) has it. The float goes through storage the compiler must keep: GCC 12's
// vectoriser at -O2 and -O3 drops the round trip of values it packs together, so that a normal or a
// light position meant "in single precision" came out in double.
inline double Single_Of_R8(double x) {
    const volatile float rounded = static_cast<float>(x);
    return rounded;
}

// c(i) = a(i) + b(i).
void Vec_Add_R8(const double* a, const double* b, double* c, int n);
// c(i) = a(i) - b(i).
void Vec_Sub_R8(const double* a, const double* b, double* c, int n);
// d = Euclidean distance of a and b; HUGE_R8 when the sum of squares overflows, 0 when it is NaN.
void Vec_Dist_R8(const double* a, const double* b, double& d, int n);
// d = squared distance of a and b, clamped like Vec_Dist_R8.
void Vec_Dist2_R8(const double* a, const double* b, double& d, int n);
// n = 3: c = a x b; n = 2: c(1) the planar cross product (its z component), c(2) = 0; other n: c untouched.
void Vec_Cross_R8(const double* a, const double* b, double* c, int n);
// d = a . b, clamped to +-HUGE_R8 when it overflows; a NaN sum is passed on.
void Vec_Dot_R8(const double* a, const double* b, double& d, int n);
// d = length of a, clamped like Vec_Dist_R8.
void Vec_Norm_R8(const double* a, double& d, int n);
// d = squared length of a, clamped like Vec_Dist_R8.
void Vec_Norm2_R8(const double* a, double& d, int n);
// u = a / |a| and status 1 when |a| > EPS_R8; otherwise u = 0 (n >= 1) and status 0. A one-element
// vector always fails; n <= 0 leaves u untouched.
void Vec_Unit_R8(const double* a, double* u, int& status, int n);
// c(i) = a(i) * s.
void Vec_Scale_R8(const double* a, double s, double* c, int n);
// c(i) = s * a(i) + t * b(i).
void Vec_Combine_R8(const double* a, double s, const double* b, double t, double* c, int n);
// c(i) = (a(i) + b(i)) * 0.5.
void Vec_Mid_R8(const double* a, const double* b, double* c, int n);
// nrm = (p2 - p1) x (p3 - p1) of three space points, not normalised.
void Tri_Normal_R8(const double* p1, const double* p2, const double* p3, double* nrm);
// Radians to degrees: x / pi * 180.
double Rad_To_Deg_R8(double x);
// Degrees to radians: x / 180 * pi.
double Deg_To_Rad_R8(double x);
// Base-2 logarithm through the common logarithm; 0 gives -inf, negative x NaN.
double Log2_R8(double x);
// Cube root as 2^(log2(x) / 3): 0 gives 0, negative x NaN, perfect cubes exact only to rounding.
double Cube_Root_R8(double x);

// Single-precision twins of the routines above, with HUGE_R4 and EPS_R4 as limits.
void Vec_Add_R4(const float* a, const float* b, float* c, int n);
void Vec_Sub_R4(const float* a, const float* b, float* c, int n);
void Vec_Dist_R4(const float* a, const float* b, float& d, int n);
void Vec_Dist2_R4(const float* a, const float* b, float& d, int n);
void Vec_Cross_R4(const float* a, const float* b, float* c, int n);
void Vec_Dot_R4(const float* a, const float* b, float& d, int n);
void Vec_Norm_R4(const float* a, float& d, int n);
void Vec_Norm2_R4(const float* a, float& d, int n);
void Vec_Unit_R4(const float* a, float* u, int& status, int n);
void Vec_Scale_R4(const float* a, float s, float* c, int n);
void Vec_Combine_R4(const float* a, float s, const float* b, float t, float* c, int n);
void Vec_Mid_R4(const float* a, const float* b, float* c, int n);
void Tri_Normal_R4(const float* p1, const float* p2, const float* p3, float* nrm);
// In single precision: x / 3.1415927 * 180.
float Rad_To_Deg_R4(float x);
// Computed in double with the single-precision pi, then rounded to single.
float Deg_To_Rad_R4(float x);
float Log2_R4(float x);
float Cube_Root_R4(float x);
