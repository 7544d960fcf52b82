// The vector kernel: short real vectors in double (_R8) and single (_R4) precision, the dimension
// always last. Dimensions 2 and 3 are computed directly; 1 and below do no work (element-wise
// operations leave their output alone, reductions give 0). Outputs may alias inputs.
#pragma once

// Largest finite values: overflowing sums are clamped to them.
constexpr double HUGE_R8 = 1.7976931348623157e308;
constexpr float HUGE_R4 = 3.4028234663852886e38f;
// The geometric tolerance (1021 * 2^-51) and its single-precision twin (125 * 2^-22).
constexpr double EPS_R8 = 4.5341508325691393e-13;
constexpr float EPS_R4 = 2.98023223876953125e-05f;
// The square of the tolerance, for discriminants.
constexpr double EPS2_R8 = 2.055852377248742e-25;
constexpr double PI_R8 = 3.141592653589793;
constexpr float PI_R4 = 3.1415927f;

void Vec_Add_R8(const double* a, const double* b, double* c, int n);
void Vec_Sub_R8(const double* a, const double* b, double* c, int n);
void Vec_Dist_R8(const double* a, const double* b, double& d, int n);
void Vec_Dist2_R8(const double* a, const double* b, double& d, int n);
// n = 3: the cross product; n = 2: c(1) the planar cross product, c(2) = 0.
void Vec_Cross_R8(const double* a, const double* b, double* c, int n);
void Vec_Dot_R8(const double* a, const double* b, double& d, int n);
void Vec_Norm_R8(const double* a, double& d, int n);
void Vec_Norm2_R8(const double* a, double& d, int n);
// u = a / |a| and status 1 when |a| > EPS_R8; otherwise u = 0 and status 0.
void Vec_Unit_R8(const double* a, double* u, int& status, int n);
void Vec_Scale_R8(const double* a, double s, double* c, int n);
// c = s * a + t * b
void Vec_Combine_R8(const double* a, double s, const double* b, double t, double* c, int n);
void Vec_Mid_R8(const double* a, const double* b, double* c, int n);
// (p2 - p1) x (p3 - p1), not normalised.
void Tri_Normal_R8(const double* p1, const double* p2, const double* p3, double* nrm);
double Rad_To_Deg_R8(double x);
double Deg_To_Rad_R8(double x);
double Log2_R8(double x);
double Cube_Root_R8(double x);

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
float Rad_To_Deg_R4(float x);
float Deg_To_Rad_R4(float x);
float Log2_R4(float x);
float Cube_Root_R4(float x);
