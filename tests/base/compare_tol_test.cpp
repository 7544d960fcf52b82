/*
 * Checks a three-way comparison of doubles and floats that answers -1, 0 or 1 and calls two values
 * equal while they differ by at most 2n spacings of the larger magnitude, where magnitudes below 1
 * count as 1. The two small wrappers turn the output argument into a return value, so tables of
 * cases can be compared in one expression. Fixed cases pin the edges of the tolerance. Sweeps then
 * hold the double form against a frexp-based model, and hold the two shortcuts against the full
 * comparison.
 */
#include "base/compare_tol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "base/vector.h"

namespace {

int Compare(double a, double b, int n) {
    // 99 is no valid answer, so a call that leaves r unwritten shows up as a mismatch.
    int r = 99;
    Compare_Real8_Tol(a, b, n, r);
    return r;
}

} // namespace

TEST(Compare_Real8_Tol, ToleranceIsTheGeometricOneBelowTwoAndGrowsWithMagnitude) {
    // 2042 spacings of 2^-33 come to about 2.38e-7. Below 2 the same count of 2^-52 spacings gives
    // about 4.53e-13, which is why 4.0e-13 ties with 0 and 5.0e-13 does not.
    const double h6 = 1021.0 * 2.0 * std::ldexp(1.0, 19 - 52); // 1e6 lies between 2^19 and 2^20
    EXPECT_NEAR(h6, 2.38e-07, 0.01e-07);
    struct Case {
        double a, b;
        int r;
    };
    const Case cases[] = {
        {0.0, 4.0e-13, 0},
        {0.0, 5.0e-13, -1},
        {5.0e-13, 0.0, 1},
        {0.0, EPS_R8, 0}, // exactly the tolerance is not beyond it
        {0.0, std::nextafter(EPS_R8, 1.0), -1},
        {1.5, 1.5 + 4.0e-13, 0},
        {-1.0, 1.0, -1},
        {1.0e6, 1.0e6 + 0.9 * h6, 0},
        {1.0e6, 1.0e6 + 1.1 * h6, -1},
        {1.0e6 + 1.1 * h6, 1.0e6, 1},
        {-1.0e6, -1.0e6 - 0.9 * h6, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Compare(c.a, c.b, 1021), c.r) << c.a << " vs " << c.b;
}

TEST(Compare_Real8_Tol, NaNGivesZeroAndInfinityCompares) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A difference that is not a number is neither above h nor below -h, so the answer stays 0.
    // inf against inf lands there too, because inf - inf is not a number.
    EXPECT_EQ(Compare(nan, 0.0, 1021), 0);
    EXPECT_EQ(Compare(0.0, nan, 1021), 0);
    EXPECT_EQ(Compare(inf, 0.0, 1021), 1);
    EXPECT_EQ(Compare(0.0, inf, 1021), -1);
    EXPECT_EQ(Compare(inf, inf, 1021), 0);
}

TEST(Compare_Real8_Tol, ZeroCountComparesExactly) {
    // With n = 0 the tolerance is zero, so even neighbouring doubles are told apart.
    EXPECT_EQ(Compare(1.0, std::nextafter(1.0, 2.0), 0), -1);
    EXPECT_EQ(Compare(1.0, 1.0, 0), 0);
}

namespace {

int Compare4(float a, float b, int n) {
    int r = 99;
    Compare_Real4_Tol(a, b, n, r);
    return r;
}

} // namespace

TEST(Compare_Real4_Tol, ToleranceIsTheSinglePrecisionOneBelowTwoAndGrowsWithMagnitude) {
    EXPECT_EQ(125.0f * 2.0f * std::ldexp(1.0f, -23), EPS_R4);
    // 250 spacings of 2^-14 are about 0.0153, against about 2.98e-5 for magnitudes below 2.
    const float h1e3 = 125.0f * 2.0f * std::ldexp(1.0f, 9 - 23); // 1000 lies between 2^9 and 2^10
    struct Case {
        float a, b;
        int r;
    };
    const Case cases[] = {
        {1.0f, 1.0f + 2.5e-05f, 0},
        {1.0f, 1.0001f, -1},
        {1.0001f, 1.0f, 1},
        {0.0f, EPS_R4, 0}, // exactly the tolerance is not beyond it
        {0.0f, std::nextafter(EPS_R4, 1.0f), -1},
        {-1.5f, -1.5f - 2.0e-05f, 0},
        {1000.0f, 1000.0f + 0.5f * h1e3, 0},
        {1000.0f, 1000.0f + 2.0f * h1e3, -1},
        {-1000.0f - 2.0f * h1e3, -1000.0f, -1},
        {3.0e38f, -3.0e38f, 1}, // the difference overflows to infinity
    };
    for (const Case& c : cases) EXPECT_EQ(Compare4(c.a, c.b, 125), c.r) << c.a << " vs " << c.b;
}

TEST(Compare_Real4_Tol, NaNGivesZeroAndInfinityCompares) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Compare4(nan, 0.0f, 125), 0);
    EXPECT_EQ(Compare4(0.0f, nan, 125), 0);
    EXPECT_EQ(Compare4(inf, 0.0f, 125), 1);
    EXPECT_EQ(Compare4(-inf, 0.0f, 125), -1);
    EXPECT_EQ(Compare4(inf, inf, 125), 0);
}

// The spacing read from the exponent bits equals frexp's: the comparison agrees with one built on
// frexp and ldexp at every magnitude, at the tolerance's edges and beyond it.
TEST(Compare_Real8_Tol, AgreesWithTheSpacingFromFrexp) {
    auto reference = [](double a, double b, int n) {
        double m = std::max({1.0, std::fabs(a), std::fabs(b)});
        int k = 0;
        // frexp returns a fraction in [0.5, 1), so k - 1 is the exponent of the leading bit: m = 1
        // gives k = 1 and a spacing of 2^-52. DBL_MAX replaces an infinite m, for which frexp
        // leaves k unspecified.
        std::frexp(std::isfinite(m) ? m : DBL_MAX, &k);
        const double h = n * 2.0 * std::ldexp(1.0, k - 1 - 52);
        return a - b > h ? 1 : (a - b < -h ? -1 : 0);
    };
    int checked = 0;
    for (int e = -60; e <= 1023; e += 7) {
        for (const double f : {1.0, 1.5, 1.9999999999999998}) {
            const double a = std::ldexp(f, e);
            // One spacing at a's magnitude, held at 2^-52 below 1 just as the tolerance is. An
            // offset of 2n therefore sits on the tolerance's edge, and 2n - 1 and 2n + 1 on either
            // side. With f just under 2, a positive offset pushes b past the next power of two,
            // where the tolerance doubles.
            const double u = std::ldexp(1.0, std::max(e, 0) - 52);
            for (const int n : {1, 1021}) {
                for (const double off : {0.0, 1.0, 2.0 * n - 1, 2.0 * n, 2.0 * n + 1, 4.0 * n}) {
                    for (const double sign : {1.0, -1.0}) {
                        const double b = a + sign * off * u;
                        int r = 9;
                        Compare_Real8_Tol(a, b, n, r);
                        ASSERT_EQ(r, reference(a, b, n)) << a << " " << b << " " << n;
                        ++checked;
                    }
                }
            }
        }
    }
    // Guards against the loops being narrowed until the sweep proves nothing.
    EXPECT_GT(checked, 1000);
}

// The shortcuts for "beyond 0" and "short of pi" give the comparison's answers on every kind of value:
// both sides of each threshold, the magnitudes where the tolerance doubles, infinities and not a
// number.
TEST(Compare_Real8_Tol, ShortcutsAgainstZeroAndPiGiveItsAnswers) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0.0,
                                  -0.0,
                                  EPS_R8,
                                  2 * EPS_R8,
                                  1.0,
                                  2.0,
                                  PI_R8,
                                  4.0,
                                  -1.0,
                                  -2.0,
                                  -PI_R8,
                                  -4.0,
                                  1e300,
                                  -1e300,
                                  inf,
                                  -inf,
                                  std::numeric_limits<double>::quiet_NaN()};
    for (const double t : {EPS_R8, 1.0, 2.0, PI_R8 - 2 * EPS_R8, PI_R8, 4.0, -PI_R8, -4.0}) {
        double up = t, down = t;
        // Four neighbouring doubles on each side catch a shortcut whose threshold is off by one
        // rounding step.
        for (int k = 0; k < 4; ++k) {
            up = std::nextafter(up, inf);
            down = std::nextafter(down, -inf);
            values.push_back(up);
            values.push_back(down);
        }
    }
    for (int k = -2000; k <= 2000; ++k) values.push_back(k * 0.0025);
    for (const double a : values) {
        // For a value that is not a number the comparison gives 0, so both shortcuts have to
        // answer false.
        EXPECT_EQ(Real8_Beyond_Zero_Tol(a), Compare(a, 0.0, 1021) == 1) << a;
        EXPECT_EQ(Real8_Short_Of_Pi_Tol(a), Compare(a, PI_R8, 1021) == -1) << a;
    }
}
