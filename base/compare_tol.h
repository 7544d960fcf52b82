// Comparison of two reals with a tolerance that grows with their magnitude.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// r = +1 when a - b > h, -1 when a - b < -h, otherwise 0 (also when a value is not a number), with
// h = 2 * n * s and s the spacing of doubles at max(|a|, |b|, 1). With n = 1021 and both values below
// 2 in magnitude, h is the geometric tolerance EPS_R8; it doubles with each further power of two.
// The usual question "is x positive beyond the tolerance" is Compare_Real8_Tol(0, x, 1021, r), r == -1.
// Defined here so that the meshers' inner loops, which ask it per corner, get it without a call.
inline void Compare_Real8_Tol(double a, double b, int n, int& r) {
    const double m = std::max({1.0, std::fabs(a), std::fabs(b)});
    // The spacing at m: 2^(e - 52) with 2^e <= m < 2^(e + 1), read from the exponent field (m is at
    // least 1, so it is a normal number). An infinite or undefined value takes the spacing of the
    // largest finite double, so that infinity still compares as larger than every finite value.
    std::uint64_t field = (std::bit_cast<std::uint64_t>(m) >> 52) & 0x7ff;
    if (field == 0x7ff) field = 0x7fe;
    const double spacing = std::bit_cast<double>((field - 52) << 52);
    const double h = static_cast<double>(n) * 2.0 * spacing;
    const double d = a - b;
    r = d > h ? 1 : d < -h ? -1 : 0;
}

// Compare_Real8_Tol(a, 0.0, 1021, r) giving r == 1, for every a (not a number and infinities
// included), without the comparison: below 1 in magnitude the tolerance is 2042 spacings of 1, and
// every a from 1 on lies above its own tolerance.
inline bool Real8_Beyond_Zero_Tol(double a) { return a > 2042.0 * 0x1p-52; }

// Compare_Real8_Tol(a, pi, 1021, r) giving r == -1 (pi the double 3.141592653589793), for every a:
// while |a| <= pi the tolerance is 2042 spacings of pi (of 2); beyond, a - pi is either positive or
// below -2 pi, whatever the tolerance.
inline bool Real8_Short_Of_Pi_Tol(double a) { return a - 3.141592653589793 < -2042.0 * 0x1p-51; }

// The same in single precision: s is the spacing of floats at max(|a|, |b|, 1), and the difference
// is taken in single precision. With n = 125 and both values below 2 in magnitude, h is the
// single-precision tolerance EPS_R4 (2.9802322e-05) used for STL data.
void Compare_Real4_Tol(float a, float b, int n, int& r);
