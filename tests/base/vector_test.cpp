/*
 * Checks the vector and scalar math kernels by calling them on small literal arrays and comparing
 * what they write with values worked out by hand. The vector kernels return nothing: arrays,
 * lengths and status flags come back through arguments, so outputs are first filled with values
 * the call should replace or must leave alone. The tests share no mutable state and can run in any
 * order. Between them they cover which elements are written, behaviour in place, clamping on
 * overflow, NaN input and the strict length threshold for unit vectors.
 */
#include "base/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// NaN compares unequal even to itself, so results expected to be NaN are tested with std::isnan,
// not EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(VectorKernel, ElementWiseMatchPlainFormulasAlsoInPlace) {
    // Dimensions 2 and 3 take the direct path, 5 the loop; each also with c the same array as a.
    const double a0[5] = {1.5, -2.0, 3.25, 4.0, -0.5};
    // These inputs, and every result the formulas give for them, are exact in binary, so EXPECT_EQ
    // holds whatever order a kernel evaluates in.
    const double b0[5] = {0.5, 6.0, -1.25, 2.0, 8.0};
    for (int n : {2, 3, 5}) {
        SCOPED_TRACE(n);
        for (bool in_place : {false, true}) {
            auto run = [&](auto op, auto formula) {
                // Fresh copies for each run, since an in-place call overwrites a; the expected
                // values are computed from a0 and b0.
                double a[5], b[5], c[5];
                std::copy(a0, a0 + 5, a);
                std::copy(b0, b0 + 5, b);
                std::fill(c, c + 5, 77.0);
                double* out = in_place ? a : c;
                op(a, b, out, n);
                for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], formula(a0[i], b0[i]));
                // Elements from n on must stay untouched: for n = 2, out[2] to out[4] still hold
                // a0 in place, or the 77 fill otherwise.
                for (int i = n; i < 5; ++i) EXPECT_EQ(out[i], in_place ? a0[i] : 77.0);
            };
            run(Vec_Add_R8, [](double x, double y) { return x + y; });
            run(Vec_Sub_R8, [](double x, double y) { return x - y; });
            run(Vec_Mid_R8, [](double x, double y) { return (x + y) * 0.5; });
            // Scaling takes no second vector, so a lambda adapts it to the four-argument call that
            // run makes.
            run([](const double* a, const double*, double* c, int m) { Vec_Scale_R8(a, -3.0, c, m); },
                [](double x, double) { return x * -3.0; });
            run([](const double* a, const double* b, double* c,
                   int m) { Vec_Combine_R8(a, 2.0, b, -0.5, c, m); },
                [](double x, double y) { return 2.0 * x + -0.5 * y; });
        }
    }
}

TEST(VectorKernel, DimensionsBelowTwoDoNoWork) {
    const double a[3] = {3, 4, 5};
    const double b[3] = {1, 2, 3};
    for (int n : {1, 0, -1}) {
        SCOPED_TRACE(n);
        double c[3] = {7, 8, 9};
        Vec_Add_R8(a, b, c, n);
        Vec_Sub_R8(a, b, c, n);
        Vec_Scale_R8(a, 2.0, c, n);
        Vec_Combine_R8(a, 1.0, b, 1.0, c, n);
        Vec_Mid_R8(a, b, c, n);
        Vec_Cross_R8(a, b, c, n);
        EXPECT_EQ(c[0], 7);
        EXPECT_EQ(c[1], 8);
        EXPECT_EQ(c[2], 9);

        // Reset to -1 before each reduction, otherwise the 0 left by the previous call would hide
        // one that writes nothing.
        double d = -1;
        Vec_Dot_R8(a, b, d, n);
        EXPECT_EQ(d, 0);
        d = -1;
        Vec_Dist_R8(a, b, d, n);
        EXPECT_EQ(d, 0);
        d = -1;
        Vec_Dist2_R8(a, b, d, n);
        EXPECT_EQ(d, 0);
        d = -1;
        Vec_Norm_R8(a, d, n);
        EXPECT_EQ(d, 0);
        d = -1;
        Vec_Norm2_R8(a, d, n);
        EXPECT_EQ(d, 0);
    }
    // A one-element vector cannot be normalised: its element is cleared; n = 0 touches nothing.
    double u[2] = {5, 6};
    int status = 1;
    Vec_Unit_R8(a, u, status, 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[1], 6);
    u[0] = 5;
    status = 1;
    Vec_Unit_R8(a, u, status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(u[0], 5);
}

TEST(VectorKernel, ReductionsSumEveryPosition) {
    // The squares of 1 to 8 sum to 204 and the ninth adds 81, giving 285, so a skipped or doubled
    // position changes the result.
    const double a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const double zero[9] = {};
    double d = 0;
    Vec_Dist_R8(a, zero, d, 8);
    EXPECT_DOUBLE_EQ(d, std::sqrt(204.0));
    Vec_Dist_R8(a, zero, d, 9);
    EXPECT_DOUBLE_EQ(d, std::sqrt(285.0));
    Vec_Dist2_R8(zero, a, d, 9);
    EXPECT_EQ(d, 285.0);
    Vec_Norm_R8(a, d, 3);
    EXPECT_DOUBLE_EQ(d, std::sqrt(14.0));
    Vec_Norm2_R8(a, d, 2);
    EXPECT_EQ(d, 5.0);
    // The operands overlap: a + 1 reads as {2, 3, 4}, giving 2 + 6 + 12 = 20.
    Vec_Dot_R8(a, a + 1, d, 3);
    EXPECT_EQ(d, 1 * 2 + 2 * 3 + 3 * 4);
    Vec_Dot_R8(a, a, d, 9);
    EXPECT_EQ(d, 285.0);

    float f = 0;
    const float af[4] = {1, 2, 2, 4};
    Vec_Norm_R4(af, f, 3);
    EXPECT_EQ(f, 3.0f);
    Vec_Norm_R4(af, f, 4);
    EXPECT_EQ(f, 5.0f);
}

TEST(VectorKernel, OverflowIsClampedAndNaNSumsCountAsZero) {
    const double big[2] = {1e308, 1e308};
    const double neg[2] = {-1e308, -1e308};
    double d = 0;
    Vec_Norm_R8(big, d, 2);
    EXPECT_EQ(d, HUGE_R8);
    Vec_Norm2_R8(big, d, 2);
    EXPECT_EQ(d, HUGE_R8);
    // Here the subtraction already overflows: 1e308 - (-1e308) is beyond the double range before
    // anything is squared.
    Vec_Dist_R8(big, neg, d, 2);
    EXPECT_EQ(d, HUGE_R8);
    Vec_Dist2_R8(big, neg, d, 2);
    EXPECT_EQ(d, HUGE_R8);
    // A dot product carries a sign, so its overflow is clamped at either end.
    Vec_Dot_R8(neg, big, d, 2);
    EXPECT_EQ(d, -HUGE_R8);
    Vec_Dot_R8(big, big, d, 2);
    EXPECT_EQ(d, HUGE_R8);

    // The true length, about 1.7e38, would fit in a float; it is the squares, 1e76 each, that
    // overflow.
    const float bigf[3] = {1e38f, 1e38f, 1e38f};
    float f = 0;
    Vec_Norm_R4(bigf, f, 3);
    EXPECT_EQ(f, HUGE_R4);

    // A huge vector still normalises (by the clamped length).
    double u[2];
    int status = 0;
    Vec_Unit_R8(big, u, status, 2);
    EXPECT_EQ(status, 1);
    EXPECT_GT(u[0], 0.0);

    const double bad[3] = {1, NaN, 2};
    const double zero[3] = {};
    Vec_Norm_R8(bad, d, 3);
    EXPECT_EQ(d, 0);
    Vec_Norm2_R8(bad, d, 3);
    EXPECT_EQ(d, 0);
    Vec_Dist_R8(bad, zero, d, 3);
    EXPECT_EQ(d, 0);
    Vec_Dist2_R8(zero, bad, d, 3);
    EXPECT_EQ(d, 0);
    // Unlike the norms and distances above, the dot product passes NaN through.
    Vec_Dot_R8(bad, bad, d, 3);
    EXPECT_TRUE(std::isnan(d));
    double v[3] = {9, 9, 9};
    status = 1;
    Vec_Unit_R8(bad, v, status, 3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 0);
}

TEST(VectorKernel, UnitVectorThresholdIsStrict) {
    double u[3] = {9, 9, 9};
    int status = 1;
    const double at[3] = {EPS_R8, 0, 0};
    Vec_Unit_R8(at, u, status, 3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[1], 0);
    EXPECT_EQ(u[2], 0);

    // The relative margin of 1e-7 is far larger than double rounding, so squaring and taking the
    // root cannot bring the length back to the threshold.
    const double above[3] = {EPS_R8 * (1 + 1e-7), 0, 0};
    Vec_Unit_R8(above, u, status, 3);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(u[0], 1.0, 1e-15);
    EXPECT_EQ(u[1], 0);

    float uf[2] = {9, 9};
    const float atf[2] = {0, EPS_R4};
    Vec_Unit_R4(atf, uf, status, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(uf[1], 0);
    const float abovef[2] = {0, EPS_R4 * (1 + 1e-6f)};
    Vec_Unit_R4(abovef, uf, status, 2);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(uf[1], 1.0f, 1e-6f);

    // Multiplication by the reciprocal, in place, and through the loop for n = 4.
    double a[2] = {3, 4};
    Vec_Unit_R8(a, a, status, 2);
    EXPECT_EQ(status, 1);
    // 3 * (1 / 5) rounds to 0.6000000000000001, while 3 / 5 would give 0.6, so this pins the
    // reciprocal method.
    EXPECT_EQ(a[0], 0.6000000000000001);
    EXPECT_EQ(a[1], 0.8);
    double w[4] = {1, 1, 1, 1};
    Vec_Unit_R8(w, w, status, 4);
    EXPECT_EQ(status, 1);
    for (double x : w) EXPECT_EQ(x, 0.5);
}

TEST(VectorKernel, CrossProductAndTriangleNormal) {
    const double a2[2] = {1, 2}, b2[2] = {4, 5};
    double c[4] = {7, 7, 7, 7};
    // In two dimensions the single component 1 * 5 - 2 * 4 = -3 goes to c[0] and c[1] is cleared;
    // c[2] is not touched.
    Vec_Cross_R8(a2, b2, c, 2);
    EXPECT_EQ(c[0], -3);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 7);

    const double a4[4] = {1, 2, 3, 4}, b4[4] = {5, 6, 7, 8};
    double d[4] = {7, 7, 7, 7};
    Vec_Cross_R8(a4, b4, d, 4);
    for (double x : d) EXPECT_EQ(x, 7);

    // In place: all inputs read before the output is written.
    double x[3] = {1, 0, 0};
    const double y[3] = {0, 1, 0};
    // Writing x[0] = 0 first would turn x[2] = x[0] * y[1] - x[1] * y[0] into 0 instead of 1.
    Vec_Cross_R8(x, y, x, 3);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], 0);
    EXPECT_EQ(x[2], 1);
    float xf[3] = {0, 1, 0};
    const float yf[3] = {0, 0, 1};
    Vec_Cross_R4(xf, yf, xf, 3);
    EXPECT_EQ(xf[0], 1);
    EXPECT_EQ(xf[1], 0);
    EXPECT_EQ(xf[2], 0);

    double p1[3] = {1, 1, 1};
    const double p2[3] = {2, 1, 1}, p3[3] = {1, 3, 1};
    // The output overwrites the first corner. Edges (1, 0, 0) and (0, 2, 0) give (0, 0, 2): the
    // normal is not scaled to unit length but is twice the triangle's area of 1.
    Tri_Normal_R8(p1, p2, p3, p1);
    EXPECT_EQ(p1[0], 0);
    EXPECT_EQ(p1[1], 0);
    EXPECT_EQ(p1[2], 2);
}

TEST(VectorKernel, AnglesLogarithmAndCubeRoot) {
    EXPECT_EQ(Rad_To_Deg_R8(3.141592653589793), 180.0);
    EXPECT_EQ(Deg_To_Rad_R8(180.0), 3.141592653589793);
    EXPECT_DOUBLE_EQ(Deg_To_Rad_R8(90.0), 3.141592653589793 / 2);
    EXPECT_EQ(Rad_To_Deg_R4(3.1415927f), 180.0f);
    EXPECT_EQ(Deg_To_Rad_R4(180.0f), 3.1415927f);
    // The expected value is computed in double from the float nearest pi and rounded to float
    // once.
    EXPECT_EQ(Deg_To_Rad_R4(1.0f), static_cast<float>(1.0 / 180.0 * 3.1415927410125732));

    EXPECT_NEAR(Log2_R8(8.0), 3.0, 1e-14);
    EXPECT_NEAR(Log2_R4(1024.0f), 10.0f, 1e-4f);
    EXPECT_EQ(Log2_R8(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Log2_R8(-1.0)));

    EXPECT_EQ(Cube_Root_R8(0.0), 0.0);
    EXPECT_NEAR(Cube_Root_R8(27.0), 3.0, 1e-14);
    // The tolerance shrinks with the result: 1e-17 on 1e-3 is the same relative 1e-14 as a few
    // units in the last places.
    EXPECT_NEAR(Cube_Root_R8(1e-9), 1e-3, 1e-17);
    // Negative input gives NaN, not the real root -2 that std::cbrt would return.
    EXPECT_TRUE(std::isnan(Cube_Root_R8(-8.0)));
    EXPECT_EQ(Cube_Root_R4(0.0f), 0.0f);
    EXPECT_NEAR(Cube_Root_R4(64.0f), 4.0f, 1e-4f);
}
