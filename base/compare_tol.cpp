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
