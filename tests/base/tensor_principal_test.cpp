#include "../principal_test_tensors.h"

#include "base/tensor_principal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <random>

namespace {

// A rotation from a random unit quaternion, in long double.
Principal_Test_Matrix Tensor_Test_Rotation(std::mt19937_64& rng) {
    std::normal_distribution<double> n(0, 1);
    long double w = n(rng), x = n(rng), y = n(rng), z = n(rng);
    const long double s = std::sqrt(w * w + x * x + y * y + z * z);
    w /= s, x /= s, y /= s, z /= s;
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

} // namespace

// Tensors built from known principal values, turned at random: equal, double and distinct values at
// spreads from 0 to 1 around means that are not exact in binary, from small strains to stresses in
// pascals. Each value is within a few roundings of the tensor's size, whatever the spread (the
// rounding of the turned tensor itself is one of them), and they come largest first.
TEST(Tensor_Principal_Values, EqualNearlyEqualAndDistinctValuesOfTurnedTensors) {
    std::mt19937_64 rng(20140101);
    std::uniform_real_distribution<double> u(-1, 1);
    const double means[] = {-1.5211477102136715, 0.1, -3.3e-4, 2.718281828459045e8, 7.77e-9};
    for (double spread : {0.0, 1e-16, 1e-12, 1e-10, 1e-8, 1e-3, 1.0}) {
        SCOPED_TRACE(spread);
        int wrong = 0;
        double worst = 0;
        for (int i = 0; i < 3000; ++i) {
            const long double mean = means[i % 5];
            std::array<long double, 3> shape = {u(rng), u(rng), u(rng)};
            if (i % 3 == 1) shape[1] = shape[0];            // a double value
            if (i % 3 == 2) shape[1] = shape[2] = shape[0]; // three equal
            std::array<long double, 3> l;
            for (int k = 0; k < 3; ++k) l[k] = mean + spread * std::fabs(mean) * shape[k];
            const std::array<double, 6> t = Principal_Test_Tensor(Tensor_Test_Rotation(rng), l);
            double r[3] = {0, 0, 0};
            ASSERT_TRUE(Tensor_Principal_Values(t.data(), r));
            std::sort(l.begin(), l.end(), [](long double a, long double b) { return a > b; });
            const long double size = std::max(std::fabs(l[0]), std::fabs(l[2]));
            for (int k = 0; k < 3; ++k) {
                const double error = static_cast<double>(std::fabs(r[k] - l[k]) / (DBL_EPSILON * size));
                worst = std::max(worst, error);
                if (!(error <= 8)) ++wrong;
            }
            EXPECT_TRUE(r[0] >= r[1] && r[1] >= r[2]) << i;
        }
        EXPECT_EQ(wrong, 0) << "worst error " << worst << " roundings";
    }
}

// Tensors that need no rotation keep their values exactly; the zero tensor, sizes at the ends of the
// doubles (no power of a component is formed), and components that are no numbers.
TEST(Tensor_Principal_Values, ExactDiagonalsExtremeSizesAndNoNumbers) {
    struct Case {
        const char* Name;
        std::array<double, 6> T;
        std::array<double, 3> Want;
    };
    const double x = -1.5211477102136715;
    const Case cases[] = {
        {"equal, no shear", {x, x, x, 0, 0, 0}, {x, x, x}},
        {"diagonal out of order", {1, 3, 2, 0, 0, 0}, {3, 2, 1}},
        {"zero", {0, 0, 0, 0, 0, 0}, {0, 0, 0}},
        {"subnormal", {4e-320, 0, -4e-320, 0, 0, 0}, {4e-320, 0, -4e-320}},
        {"huge", {1e300, -1e300, 0, 0, 0, 0}, {1e300, 0, -1e300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double r[3] = {7, 7, 7};
        ASSERT_TRUE(Tensor_Principal_Values(c.T.data(), r));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(r[k], c.Want[k]) << k;
    }
    // Pure shear of 1e300 and of 1e-300: +-size and 0, to rounding.
    for (double s : {1e300, 1e-300}) {
        const double t[6] = {0, 0, 0, s, 0, 0};
        double r[3];
        ASSERT_TRUE(Tensor_Principal_Values(t, r));
        EXPECT_NEAR(r[0] / s, 1, 4 * DBL_EPSILON);
        EXPECT_NEAR(r[1] / s, 0, 4 * DBL_EPSILON);
        EXPECT_NEAR(r[2] / s, -1, 4 * DBL_EPSILON);
    }
    // A value beyond the largest double comes back infinite.
    const double beyond[6] = {1.7e308, 1.7e308, 0, 1.7e308, 0, 0};
    double r[3];
    ASSERT_TRUE(Tensor_Principal_Values(beyond, r));
    EXPECT_EQ(r[0], INFINITY);
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        const double t[6] = {1, 0, 0, 0, bad, 0};
        double kept[3] = {5, 6, 7};
        EXPECT_FALSE(Tensor_Principal_Values(t, kept));
        EXPECT_EQ(kept[0], 5.0);
        EXPECT_EQ(kept[2], 7.0);
    }
}
