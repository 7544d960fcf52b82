#include "base/polynomial_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

std::vector<double> Cubic(double a, double b, double c, double d, int& count) {
    const double coef[4] = {a, b, c, d};
    double roots[3] = {-99, -99, -99};
    count = -1;
    Solve_Cubic(coef, roots, count);
    return std::vector<double>(roots, roots + 3);
}

void Expect_Roots(const std::vector<double>& got, std::initializer_list<double> want, double tol) {
    size_t i = 0;
    for (double w : want) {
        EXPECT_NEAR(got[i], w, tol) << "root " << i;
        ++i;
    }
}

// The characteristic cubic (1, -I1, I2, -I3) of the symmetric tensor R diag(l) R^T, R a rotation
// by fixed angles about three axes, so that the tensor is full and its invariants carry rounding.
std::array<double, 4> Tensor_Cubic(double l1, double l2, double l3) {
    auto rot = [](double ang, int ax) {
        std::array<std::array<double, 3>, 3> r{};
        int i = (ax + 1) % 3, j = (ax + 2) % 3;
        r[ax][ax] = 1;
        r[i][i] = std::cos(ang);
        r[j][j] = std::cos(ang);
        r[i][j] = -std::sin(ang);
        r[j][i] = std::sin(ang);
        return r;
    };
    auto mul = [](const auto& x, const auto& y) {
        std::array<std::array<double, 3>, 3> z{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) z[i][j] += x[i][k] * y[k][j];
        return z;
    };
    auto r = mul(mul(rot(0.7, 0), rot(-1.1, 1)), rot(0.4, 2));
    std::array<std::array<double, 3>, 3> d{}, rt{};
    d[0][0] = l1;
    d[1][1] = l2;
    d[2][2] = l3;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) rt[i][j] = r[j][i];
    auto t = mul(mul(r, d), rt);
    double i1 = t[0][0] + t[1][1] + t[2][2];
    double i2 = t[0][0] * t[1][1] + t[1][1] * t[2][2] + t[0][0] * t[2][2] - t[0][1] * t[1][0] -
                t[1][2] * t[2][1] - t[0][2] * t[2][0];
    double i3 = t[0][0] * (t[1][1] * t[2][2] - t[1][2] * t[2][1]) -
                t[0][1] * (t[1][0] * t[2][2] - t[1][2] * t[2][0]) +
                t[0][2] * (t[1][0] * t[2][1] - t[1][1] * t[2][0]);
    return {1.0, -i1, i2, -i3};
}

} // namespace

TEST(Polynomial_Roots, CubicClosedFormCases) {
    int n = 0;
    Expect_Roots(Cubic(1, -6, 11, -6, n), {3, 1, 2}, 1e-12); // largest, smallest, middle
    EXPECT_EQ(n, 3);
    Expect_Roots(Cubic(1, 0, 0, -8, n), {2}, 1e-12);
    EXPECT_EQ(n, 1);
    Expect_Roots(Cubic(1, -3, 3, -1, n), {1, 1, 1}, 1e-12);
    EXPECT_EQ(n, 3);
    Expect_Roots(Cubic(1, -3, 0, 4, n), {2, -1, 2}, 1e-7);
    EXPECT_EQ(n, 3);
    Expect_Roots(Cubic(2, -12, 22, -12, n), {3, 1, 2}, 1e-12); // leading coefficient other than 1
    EXPECT_EQ(n, 3);
    Expect_Roots(Cubic(1, 0, 0, 0, n), {0, 0, 0}, 0.0);
    EXPECT_EQ(n, 3);
    Expect_Roots(Cubic(1, -3, 3, -1, n), {1, 1, 1}, 1e-12); // identity tensor: I1 = 3, I2 = 3, I3 = 1
    EXPECT_EQ(n, 3);
}

TEST(Polynomial_Roots, CubicWithVanishingLeadingCoefficients) {
    int n = 0;
    Expect_Roots(Cubic(0, 1, -3, 2, n), {2, 1}, 1e-12);
    EXPECT_EQ(n, 2);
    Expect_Roots(Cubic(0, 1, -4, 4, n), {2}, 1e-12);
    EXPECT_EQ(n, 1);
    Cubic(0, 1, 0, 1, n);
    EXPECT_EQ(n, 0);
    Expect_Roots(Cubic(0, 0, 2, -4, n), {2}, 1e-12);
    EXPECT_EQ(n, 1);
    Cubic(0, 0, 0, 5, n);
    EXPECT_EQ(n, 0);
    std::vector<double> r = Cubic(0, 0, 0, 0, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(r, std::vector<double>({-99, -99, -99})); // every x solves it: nothing written
}

// Principal values of full symmetric tensors with two or three equal values, at magnitudes from
// small strains to huge stresses. Rounding of the invariants must neither drop the double root (a
// slightly positive discriminant) nor make the arc cosine undefined, and small tensors must not be
// taken for a triple root by an absolute tolerance; near the top of the doubles (1e102: the cube of
// the roots' size is past the largest double) no power of the size overflows.
TEST(Polynomial_Roots, PrincipalValuesOfTensorsWithEqualValuesAtAnyMagnitude) {
    const std::array<double, 3> shapes[] = {
        {3, 2, 1}, {2, 2, -1}, {5, 5, 5}, {-1, 4, 4}, {1, 1, 1 + 1e-9}, {7, -7, 0}, {1e-3, 1, 1},
    };
    for (double mag : {1.0, 1e-7, 1e-12, 2e8, 1e100, 1e102, 1e-100}) {
        for (const auto& s : shapes) {
            std::array<double, 4> c = Tensor_Cubic(s[0] * mag, s[1] * mag, s[2] * mag);
            double roots[3] = {0, 0, 0};
            int n = -1;
            Solve_Cubic(c.data(), roots, n);
            ASSERT_EQ(n, 3) << s[0] << " " << s[1] << " " << s[2] << " x " << mag;
            std::array<double, 3> want = {s[0] * mag, s[1] * mag, s[2] * mag};
            std::sort(want.begin(), want.end());
            EXPECT_NEAR(roots[0], want[2], 1e-6 * mag) << mag;
            EXPECT_NEAR(roots[1], want[0], 1e-6 * mag) << mag;
            EXPECT_NEAR(roots[2], want[1], 1e-6 * mag) << mag;
            for (double r : roots) EXPECT_TRUE(std::isfinite(r));
        }
    }
}

// Roots of very different sizes: the closed form alone finds the small ones only to the rounding of
// the large one (1e8, 2, 1 came out as 1e8, 1.0033, 1.9967), and a leading coefficient just past the
// tolerance gave two values that are no roots at all. Every root must hold to its own size.
TEST(Polynomial_Roots, CubicWithRootsOfVeryDifferentSizes) {
    const std::array<double, 3> sets[] = {
        {1e8, 2, 1}, {1e6, 1, 1e-6}, {1e4, 1e4, 1}, {-5e5, 3, 1}, {1, 1, 1e-9}, {1e3, 1, -1},
    };
    for (const auto& r : sets) {
        const double coef[4] = {1, -(r[0] + r[1] + r[2]), r[0] * r[1] + r[1] * r[2] + r[2] * r[0],
                                -r[0] * r[1] * r[2]};
        double roots[3] = {0, 0, 0};
        int n = -1;
        Solve_Cubic(coef, roots, n);
        ASSERT_EQ(n, 3) << r[0] << " " << r[1] << " " << r[2];
        std::array<double, 3> want = r;
        std::sort(want.begin(), want.end());
        const double got[3] = {roots[2], roots[1], roots[0]}; // middle, smallest, largest
        EXPECT_NEAR(roots[0], want[2], 1e-9 * std::fabs(want[2])) << r[0] << " " << r[1] << " " << r[2];
        EXPECT_NEAR(roots[1], want[0], 1e-9 * std::fabs(want[0])) << r[0] << " " << r[1] << " " << r[2];
        EXPECT_NEAR(got[0], want[1], 1e-9 * std::fabs(want[1])) << r[0] << " " << r[1] << " " << r[2];
    }
    // A leading coefficient just past the tolerance: one root near -b/a and the two of the quadratic
    // rest, each making the cubic vanish to the rounding of its terms.
    const double tiny[4] = {-5.9718597693152025e-13, -2.6414040541538535, 2.5856577085263819,
                            2.297798493595848};
    double roots[3] = {0, 0, 0};
    int n = -1;
    Solve_Cubic(tiny, roots, n);
    ASSERT_EQ(n, 3);
    for (double x : roots) {
        const double terms[4] = {tiny[0] * x * x * x, tiny[1] * x * x, tiny[2] * x, tiny[3]};
        double size = 0;
        for (double t : terms) size += std::fabs(t);
        EXPECT_NEAR(terms[0] + terms[1] + terms[2] + terms[3], 0.0, 1e-12 * size) << x;
    }
    // The same with a quadratic rest that has no real root: the one real root alone.
    const double single[4] = {-6.2927836261170531e-13, -2.5369254066690496, -1.1225105318072686,
                              -1.1253532538907587};
    Solve_Cubic(single, roots, n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(roots[0], single[1] / -single[0], 1e-9 * std::fabs(roots[0]));
}

TEST(Polynomial_Roots, QuadraticAndAscendingCubic) {
    double r[3] = {0, 0, 0};
    int n = -1;
    const double q1[3] = {-4, 0, 1}, q2[3] = {4, 4, 1}, q3[3] = {1, 0, 1};
    Solve_Quadratic(q1, r, n);
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(r[0], 2);
    EXPECT_DOUBLE_EQ(r[1], -2);
    Solve_Quadratic(q2, r, n);
    EXPECT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(r[0], -2);
    Solve_Quadratic(q3, r, n);
    EXPECT_EQ(n, 0);

    const double c1[4] = {-6, 11, -6, 1}, c2[4] = {-8, 0, 0, 1}, c3[4] = {4, 0, -3, 1},
                 c4[4] = {-8, 12, -6, 1};
    Solve_Cubic_Asc(c1, r, n);
    ASSERT_EQ(n, 3);
    Expect_Roots({r[0], r[1], r[2]}, {3, 2, 1}, 1e-12);
    Solve_Cubic_Asc(c2, r, n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(r[0], 2, 1e-12);
    Solve_Cubic_Asc(c3, r, n); // (x - 2)^2 (x + 1): the double root form 2g, -g
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(r[0], -1, 1e-12);
    EXPECT_NEAR(r[1], 2, 1e-12);
    Solve_Cubic_Asc(c4, r, n); // (x - 2)^3
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(r[0], 2, 1e-12);
}

TEST(Polynomial_Roots, Quartic) {
    double r[4] = {0, 0, 0, 0};
    int n = -1;
    const double four[5] = {24, -50, 35, -10, 1};
    Solve_Quartic(four, r, n);
    ASSERT_EQ(n, 4);
    Expect_Roots({r[0], r[1], r[2], r[3]}, {2, 1, 4, 3}, 1e-9);
    const double flat[5] = {0, 0, -1, 0, 1}; // x^4 - x^2: the constant vanishes
    Solve_Quartic(flat, r, n);
    ASSERT_EQ(n, 4);
    Expect_Roots({r[0], r[1], r[2], r[3]}, {1, -1, 0, 0}, 1e-12);
    const double none[5] = {1, 0, 0, 0, 1}; // x^4 + 1
    Solve_Quartic(none, r, n);
    EXPECT_EQ(n, 0);
    const double two[5] = {-2, 0, 1, 0, 1}; // (x^2 + 2)(x^2 - 1)
    Solve_Quartic(two, r, n);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(std::max(r[0], r[1]), 1, 1e-12);
    EXPECT_NEAR(std::min(r[0], r[1]), -1, 1e-12);
}

TEST(Polynomial_Roots, ZeroTestAndSignedCubeRoot) {
    EXPECT_EQ(Is_Zero_Tol(4e-13), 1);
    EXPECT_EQ(Is_Zero_Tol(-4e-13), 1);
    EXPECT_EQ(Is_Zero_Tol(5e-13), 0);
    EXPECT_DOUBLE_EQ(Cbrt_Signed(-27), -3);
    EXPECT_DOUBLE_EQ(Cbrt_Signed(8), 2);
    EXPECT_EQ(Cbrt_Signed(1e-13), 0);
}
