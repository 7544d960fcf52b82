// Smoothing of point series: what the least-squares smoother keeps, that its tabled end treatment
// gives the step-by-step one, and that the kink pass straightens a zigzag.
#include "post/point_smoothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

std::vector<std::int32_t> Smoothing_Test_Order(int n) {
    std::vector<std::int32_t> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// A fixed pseudo-random series of n points in 3-D.
std::vector<double> Smoothing_Test_Noise(int n) {
    std::vector<double> rows(3 * static_cast<std::size_t>(n));
    std::uint32_t s = 12345;
    for (double& v : rows) {
        s = s * 1664525u + 1013904223u;
        v = (s >> 8) / double(1 << 24) * 10.0 - 5.0;
    }
    return rows;
}

} // namespace

TEST(Point_Smoothing, SavitzkyGolayKeepsCubicsAndStraightLines) {
    // Points on a cubic space curve at uneven parameter steps are not polynomial in the entry number;
    // at even steps they are, and every window keeps them where they are.
    for (int window = 5; window <= 25; window += 2) {
        SCOPED_TRACE(window);
        const int n = 41;
        std::vector<double> rows(3 * n), expect;
        for (int i = 0; i < n; ++i) {
            const double t = -2.0 + 0.1 * i;
            rows[3 * i] = 2.0 * t + 1.0;
            rows[3 * i + 1] = t * t - 3.0 * t;
            rows[3 * i + 2] = t * t * t - 2.0 * t;
        }
        expect = rows;
        const auto order = Smoothing_Test_Order(n);
        Savitzky_Golay_Smooth(order.data(), rows.data(), n, window, 3);
        for (int k = 0; k < 3 * n; ++k) EXPECT_NEAR(rows[k], expect[k], 1e-12) << "value " << k;
        Kink_Smooth(order.data(), rows.data(), n, window, 3);
        // The kink pass leaves a curve without turns of 90 degrees alone.
        for (int k = 0; k < 3 * n; ++k) EXPECT_NEAR(rows[k], expect[k], 1e-12) << "value " << k;
    }
}

TEST(Point_Smoothing, TabledEndsEqualTheStepwiseEnds) {
    struct Case {
        int window;
        std::vector<std::int32_t> order;
    };
    std::vector<Case> cases;
    for (int window = 5; window <= 25; window += 2)
        for (const int n : {window - 3, window - 2, window - 1, window, window + 3, 60})
            if (n >= 1) cases.push_back({window, Smoothing_Test_Order(n)});
    // A closed line names its first row again at the end; a line through a junction names a row twice
    // inside an end block.
    std::vector<std::int32_t> closed = Smoothing_Test_Order(30);
    closed.push_back(1);
    cases.push_back({13, closed});
    cases.push_back({9, {1, 2, 3, 4, 5, 3, 6, 7, 8, 9, 10, 11, 12}});
    cases.push_back({25, {1,  2,  3,  4,  5,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 8,  29, 30}});
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.order.size());
        SCOPED_TRACE(testing::Message() << "window " << c.window << ", " << n << " entries");
        std::vector<double> tabled = Smoothing_Test_Noise(64), stepwise = tabled;
        const std::vector<double> before = tabled;
        Savitzky_Golay_Smooth(c.order.data(), tabled.data(), n, c.window, 3);
        Savitzky_Golay_Smooth_Stepwise(c.order.data(), stepwise.data(), n, c.window, 3);
        for (std::size_t k = 0; k < tabled.size(); ++k) ASSERT_NEAR(tabled[k], stepwise[k], 1e-12) << k;
        // The series changed where it has room: 5 entries, and a wider window's head block.
        EXPECT_EQ(tabled != before, n >= std::max(5, c.window - 2));
        // The first two and the last two entries stay.
        for (const int e : {0, 1, n - 2, n - 1})
            for (int d = 0; d < 3; ++d) {
                const std::size_t k = 3 * static_cast<std::size_t>(c.order[e] - 1) + d;
                EXPECT_EQ(tabled[k], before[k]);
            }
    }
}

TEST(Point_Smoothing, OnlyOddWindowsFromFiveToTwentyFiveSmooth) {
    const auto order = Smoothing_Test_Order(30);
    for (const int window : {-1, 3, 4, 6, 24, 26, 27}) {
        SCOPED_TRACE(window);
        std::vector<double> rows = Smoothing_Test_Noise(30);
        const std::vector<double> before = rows;
        Savitzky_Golay_Smooth(order.data(), rows.data(), 30, window, 3);
        EXPECT_EQ(rows, before);
    }
}

TEST(Point_Smoothing, KinkSmoothRemovesAZigzag) {
    // A zigzag of 90 degree turns along x: (i, i mod 2, 0).
    const int n = 21;
    std::vector<double> rows(3 * n, 0.0);
    for (int i = 0; i < n; ++i) rows[3 * i] = i, rows[3 * i + 1] = i % 2;
    const std::vector<double> before = rows;
    const auto order = Smoothing_Test_Order(n);
    Kink_Smooth(order.data(), rows.data(), n, 5, 3);
    // Inside the ends every turn is below 45 degrees (90 before), and the teeth are under a third of
    // their height.
    double low = 1.0, high = 0.0;
    for (int v = 2; v < n - 2; ++v) {
        const double* a = &rows[3 * (v - 1)];
        const double* p = &rows[3 * v];
        const double* b = &rows[3 * (v + 1)];
        const double d1[2] = {p[0] - a[0], p[1] - a[1]}, d2[2] = {b[0] - p[0], b[1] - p[1]};
        const double cosine =
            (d1[0] * d2[0] + d1[1] * d2[1]) / std::hypot(d1[0], d1[1]) / std::hypot(d2[0], d2[1]);
        EXPECT_GT(cosine, std::sqrt(0.5)) << "entry " << v + 1;
        low = std::min(low, p[1]), high = std::max(high, p[1]);
    }
    EXPECT_LT(high - low, 1.0 / 3.0);
    for (const int e : {0, 1, n - 2, n - 1})
        for (int d = 0; d < 3; ++d) EXPECT_EQ(rows[3 * e + d], before[3 * e + d]);
    // Four entries are too few for window 5.
    std::vector<double> four(before.begin(), before.begin() + 12);
    const std::vector<double> four_before = four;
    Kink_Smooth(order.data(), four.data(), 4, 5, 3);
    EXPECT_EQ(four, four_before);
}
