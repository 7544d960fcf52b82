// Comparison of two reals with a tolerance that grows with their magnitude.
#pragma once

// r = +1 when a - b > h, -1 when a - b < -h, otherwise 0 (also when a value is not a number), with
// h = 2 * n * s and s the spacing of doubles at max(|a|, |b|, 1). With n = 1021 and both values below
// 2 in magnitude, h is the geometric tolerance EPS_R8; it doubles with each further power of two.
// The usual question "is x positive beyond the tolerance" is Compare_Real8_Tol(0, x, 1021, r), r == -1.
void Compare_Real8_Tol(double a, double b, int n, int& r);

// The same in single precision: s is the spacing of floats at max(|a|, |b|, 1), and the difference
// is taken in single precision. With n = 125 and both values below 2 in magnitude, h is the
// single-precision tolerance EPS_R4 (2.9802322e-05) used for STL data.
void Compare_Real4_Tol(float a, float b, int n, int& r);
