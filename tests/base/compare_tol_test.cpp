#include "base/compare_tol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/vector.h"

namespace {

int Compare(double a, double b, int n) {
    int r = 99;
    Compare_Real8_Tol(a, b, n, r);
    return r;
}

} // namespace

TEST(Compare_Real8_Tol, ToleranceIsTheGeometricOneBelowTwoAndGrowsWithMagnitude) {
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
    EXPECT_EQ(Compare(nan, 0.0, 1021), 0);
    EXPECT_EQ(Compare(0.0, nan, 1021), 0);
    EXPECT_EQ(Compare(inf, 0.0, 1021), 1);
    EXPECT_EQ(Compare(0.0, inf, 1021), -1);
    EXPECT_EQ(Compare(inf, inf, 1021), 0);
}

TEST(Compare_Real8_Tol, ZeroCountComparesExactly) {
    EXPECT_EQ(Compare(1.0, std::nextafter(1.0, 2.0), 0), -1);
    EXPECT_EQ(Compare(1.0, 1.0, 0), 0);
}
