#include "base/compare_tol.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

void Compare_Real8_Tol(double a, double b, int n, int& r) {
    r = 0;
    const double m = std::max({1.0, std::fabs(a), std::fabs(b)});
    // The spacing at m: 2^(e - 52) with 2^e <= m < 2^(e + 1), read from the exponent field (m is at
    // least 1, so it is a normal number). An infinite or undefined value takes the spacing of the
    // largest finite double, so that infinity still compares as larger than every finite value.
    // The meshers ask this in their inner loops: the bits are cheaper than frexp and ldexp.
    std::uint64_t field = (std::bit_cast<std::uint64_t>(m) >> 52) & 0x7ff;
    if (field == 0x7ff) field = 0x7fe;
    const double spacing = std::bit_cast<double>((field - 52) << 52);
    const double h = static_cast<double>(n) * 2.0 * spacing;
    const double d = a - b;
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
