#include "base/matrix_transform.h"
#include "base/triangle_measure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plain product of column-stored matrices, for comparison.
std::vector<double> Reference_Product(const std::vector<double>& a, const std::vector<double>& b, int n,
                                      int m, int k) {
    std::vector<double> c(static_cast<size_t>(n * k), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j)
            for (int l = 0; l < m; ++l) c[i + n * j] += a[i + n * l] * b[l + m * j];
    return c;
}

std::vector<double> Filled(int count, double start) {
    std::vector<double> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) v[i] = start + 0.37 * i - 0.05 * i * i;
    return v;
}

// Rotation by 90 degrees about z, as a row-vector transform.
const std::vector<double> Rot_Z90 = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

TEST(MatMul, RowPointTimesTransformAlsoInPlace) {
    std::vector<double> p = {1, 2, 3, 1};
    std::vector<double> out(4, -9.0);
    Mat_Mul(p.data(), Rot_Z90.data(), out.data(), 1, 4, 4);
    const std::vector<double> expected = {-2, 1, 3, 1};
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(out[j], expected[j], 1e-15);

    Mat_Mul(p.data(), Rot_Z90.data(), p.data(), 1, 4, 4);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(p[j], expected[j], 1e-15);
}

TEST(MatMul, ShapesMatchPlainProductWithFreshAndSharedStorage) {
    struct Shape {
        int n, m, k;
    };
    // The transform shapes (rows times 4 x 4, several rows, more than four rows), a row vector times
    // a 3 x 3 matrix, a 3 x 3 matrix times a column, and an odd rectangular shape.
    const Shape shapes[] = {{1, 4, 4}, {2, 4, 4}, {3, 4, 4}, {4, 4, 4}, {6, 4, 4},
                            {1, 3, 3}, {3, 3, 1}, {2, 3, 5}, {4, 2, 4}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.n << "x" << s.m << " * " << s.m << "x" << s.k);
        const std::vector<double> a = Filled(s.n * s.m, 1.5);
        const std::vector<double> b = Filled(s.m * s.k, -0.75);
        const std::vector<double> expected = Reference_Product(a, b, s.n, s.m, s.k);

        std::vector<double> c(static_cast<size_t>(s.n * s.k), 99.0);
        Mat_Mul(a.data(), b.data(), c.data(), s.n, s.m, s.k);
        for (size_t i = 0; i < c.size(); ++i) EXPECT_NEAR(c[i], expected[i], 1e-12);

        if (s.m == s.k) {
            // c the same storage as a: the product replaces the left operand.
            std::vector<double> ac = a;
            Mat_Mul(ac.data(), b.data(), ac.data(), s.n, s.m, s.k);
            for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ac[i], expected[i], 1e-12);
        }
    }
}

TEST(MatMul, DegenerateShapes) {
    const std::vector<double> a = Filled(16, 1.0);
    const std::vector<double> b = Filled(16, 2.0);
    std::vector<double> c(16, 7.0);
    Mat_Mul(a.data(), b.data(), c.data(), 0, 4, 4);
    Mat_Mul(a.data(), b.data(), c.data(), 4, 4, 0);
    Mat_Mul(a.data(), b.data(), c.data(), -1, 3, 3);
    for (double v : c) EXPECT_EQ(v, 7.0);

    // No inner dimension: a zero result of n x k, nothing beyond it.
    Mat_Mul(a.data(), b.data(), c.data(), 2, 0, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c[i], 0.0);
    for (int i = 6; i < 16; ++i) EXPECT_EQ(c[i], 7.0);
}

TEST(TriDoubleArea2D, TwiceTheAreaWhicheverTheOrientation) {
    struct Case {
        double p[2], q[2], r[2], expected;
    };
    const Case cases[] = {
        {{0, 0}, {4, 0}, {0, 3}, 12.0},     // counter-clockwise
        {{0, 0}, {0, 3}, {4, 0}, 12.0},     // clockwise: still positive
        {{1, 1}, {2, 2}, {5, 5}, 0.0},      // collinear
        {{2, -1}, {2, -1}, {2, -1}, 0.0},   // one point
        {{10, 10}, {11, 10}, {10, 12}, 2.0} // away from the origin
    };
    for (const Case& t : cases) {
        double a2 = -1.0;
        Tri_Double_Area_2D(t.p, t.q, t.r, a2);
        EXPECT_DOUBLE_EQ(a2, t.expected);
    }
}

TEST(MatReflection, PointsAndDirectionsAboutAnOffsetPlane) {
    // The plane x = 2 (n = (1, 0, 0), d = -2): a point keeps its distance on the other side, a
    // direction loses its component along n, a point on the plane stays.
    const double n[3] = {1, 0, 0};
    double M[16];
    Mat_Reflection(n, -2.0, M);
    struct Case {
        double in[4], out[4];
    };
    const Case cases[] = {{{5, 1, -3, 1}, {-1, 1, -3, 1}},
                          {{2, 7, 8, 1}, {2, 7, 8, 1}},
                          {{1, 2, 3, 0}, {-1, 2, 3, 0}},
                          {{0, 1, 0, 0}, {0, 1, 0, 0}}};
    for (const Case& c : cases) {
        double r[4];
        Mat_Mul(c.in, M, r, 1, 4, 4);
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(r[j], c.out[j], 1e-15);
    }
    // A tilted unit normal: twice reflected is the identity.
    const double t[3] = {0.6, 0.8, 0};
    Mat_Reflection(t, 1.5, M);
    double p[4] = {3, -1, 4, 1};
    Mat_Mul(p, M, p, 1, 4, 4);
    Mat_Mul(p, M, p, 1, 4, 4);
    EXPECT_NEAR(p[0], 3, 1e-14);
    EXPECT_NEAR(p[1], -1, 1e-14);
    EXPECT_NEAR(p[2], 4, 1e-14);
}
