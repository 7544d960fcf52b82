#include "base/compare_tol.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

void Compare_Real8_Tol(double a, double b, int n, int& r) {
    r = 0;
    double m = std::max({1.0, std::fabs(a), std::fabs(b)});
    // The spacing at m: 2^(e - 52) with 2^e <= m < 2^(e + 1). frexp gives m = f * 2^k with f in
    // [0.5, 1), so e = k - 1. An infinite value takes the spacing of the largest finite double, so that
    // infinity still compares as larger than every finite value.
    int k = 0;
    if (std::isfinite(m)) {
        std::frexp(m, &k);
    } else {
        std::frexp(DBL_MAX, &k);
    }
    double spacing = std::ldexp(1.0, k - 1 - 52);
    double h = static_cast<double>(n) * 2.0 * spacing;
    double d = a - b;
    if (d > h) {
        r = 1;
    } else if (d < -h) {
        r = -1;
    }
}

void Compare_Real4_Tol(float a, float b, int n, int& r) {
    r = 0;
    float m = std::max({1.0f, std::fabs(a), std::fabs(b)});
    // As above with the 23-bit fraction of floats: spacing 2^(e - 23).
    int k = 0;
    if (std::isfinite(m)) {
        std::frexp(m, &k);
    } else {
        std::frexp(FLT_MAX, &k);
    }
    float spacing = std::ldexp(1.0f, k - 1 - 23);
    float h = static_cast<float>(n) * 2.0f * spacing;
    float d = a - b;
    if (d > h) {
        r = 1;
    } else if (d < -h) {
        r = -1;
    }
}
