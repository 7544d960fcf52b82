/*
 * Compares two floats against a tolerance scaled to the larger magnitude, never taken below 1.
 */
#include "base/compare_tol.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

void Compare_Real4_Tol(float a, float b, int n, int& r) {
    r = 0;
    float m = std::max({1.0f, std::fabs(a), std::fabs(b)});
    // As above with the 23-bit fraction of floats: spacing 2^(e - 23).
    int k = 0;
    if (std::isfinite(m)) {
        // frexp scales the fraction into [0.5, 1), so m = 1 gives k = 1 and spacing 2^-23.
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
