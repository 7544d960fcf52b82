#include "base/closest_point.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(Closest_Point, SegmentClampsToItsEnds) {
    const double a[3] = {1, 1, 1}, b[3] = {3, 1, 1};
    struct Case {
        double q[3], t, p[3], d2;
    } cases[] = {
        {{2, 2, 1}, 0.5, {2, 1, 1}, 1}, // beside the middle
        {{0, 1, 1}, 0, {1, 1, 1}, 1},   // before a
        {{-5, 4, 1}, 0, {1, 1, 1}, 45}, // far before a
        {{1, 1, 1}, 0, {1, 1, 1}, 0},   // at a
        {{3, 1, 1}, 1, {3, 1, 1}, 0},   // at b
        {{7, 1, 4}, 1, {3, 1, 1}, 25},  // beyond b
        {{2.5, 1, 3}, 0.75, {2.5, 1, 1}, 4},
    };
    for (const Case& c : cases) {
        for (int n : {2, 3}) {
            double p[3] = {9, 9, 9}, t, d2;
            Closest_Point_Segment(n, c.q, a, b, p, t, d2);
            EXPECT_DOUBLE_EQ(t, c.t) << c.q[0] << " n=" << n;
            for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(p[i], c.p[i]);
            double expect =
                n == 3 ? c.d2 : (c.q[0] - c.p[0]) * (c.q[0] - c.p[0]) + (c.q[1] - 1) * (c.q[1] - 1);
            EXPECT_DOUBLE_EQ(d2, expect) << c.q[0] << " n=" << n;
        }
    }
}

TEST(Closest_Point, ShortSegmentGivesItsMidpoint) {
    // |b - a|^2 = 1e-14 is below the tolerance: the midpoint answers, with t = 0, even for q = a.
    const double a[2] = {0, 0}, b[2] = {1e-7, 0};
    double p[2], t = 9, d2;
    Closest_Point_Segment(2, a, a, b, p, t, d2);
    EXPECT_EQ(t, 0);
    EXPECT_DOUBLE_EQ(p[0], 0.5e-7);
    EXPECT_DOUBLE_EQ(d2, 0.25e-14);
}

TEST(Closest_Point, OutputMayBeTheQueryArray) {
    const double a[2] = {0, 0}, b[2] = {4, 0}, c[2] = {0, 4};
    double q[2] = {1, -2}, t, s, d2;
    Closest_Point_Segment(2, q, a, b, q, t, d2);
    EXPECT_DOUBLE_EQ(q[0], 1);
    EXPECT_DOUBLE_EQ(q[1], 0);
    EXPECT_DOUBLE_EQ(d2, 4);
    double r[2] = {1, 1};
    Closest_Point_Triangle(2, r, a, b, c, r, s, t, d2);
    EXPECT_DOUBLE_EQ(r[0], 1);
    EXPECT_DOUBLE_EQ(r[1], 1);
    EXPECT_EQ(d2, 0);
}

using Triangle_Routine = void (*)(int, const double*, const double*, const double*, const double*, double*,
                                  double&, double&, double&);

struct Routine {
    const char* name;
    Triangle_Routine f;
} const routines[] = {{"fast", Closest_Point_Triangle}, {"exact", Closest_Point_Triangle_Exact}};

TEST(Closest_Point, TriangleInteriorPoint) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {0, 4, 0};
    for (const Routine& r : routines) {
        const double q3[3] = {1, 2, -3};
        double p[3], s, t, d2;
        r.f(3, q3, a, b, c, p, s, t, d2);
        EXPECT_DOUBLE_EQ(s, 0.25) << r.name;
        EXPECT_DOUBLE_EQ(t, 0.5) << r.name;
        EXPECT_DOUBLE_EQ(p[0], 1);
        EXPECT_DOUBLE_EQ(p[1], 2);
        EXPECT_DOUBLE_EQ(p[2], 0);
        EXPECT_DOUBLE_EQ(d2, 9) << r.name; // the squared distance to the plane
        r.f(2, q3, a, b, c, p, s, t, d2);
        EXPECT_EQ(d2, 0) << r.name;
    }
}

// An obtuse corner at a: the point projects beyond a (both parameters negative) but is nearer to the
// inside of edge a-b than to a. Both forms must give the point on the edge.
TEST(Closest_Point, VertexRegionNearerToAnEdge) {
    const double a[2] = {0, 0}, b[2] = {1, 0}, c[2] = {-1, 0.1};
    const double q[2] = {0.49, -0.05}; // = a - 0.01 (b - a) - 0.5 (c - a)
    for (const Routine& r : routines) {
        double p[2], s, t, d2;
        r.f(2, q, a, b, c, p, s, t, d2);
        EXPECT_NEAR(p[0], 0.49, 1e-15) << r.name;
        EXPECT_NEAR(p[1], 0, 1e-15) << r.name;
        EXPECT_NEAR(s, 0.49, 1e-15) << r.name;
        EXPECT_EQ(t, 0) << r.name;
        EXPECT_NEAR(d2, 0.0025, 1e-15) << r.name;
    }
}

// The nearest point of a triangle, found independently: the foot on the plane when it falls inside,
// else the nearest of the three edges.
double Reference_D2(int n, const double* q, const double* a, const double* b, const double* c) {
    double best = std::numeric_limits<double>::max(), p[3], tau, d2;
    const double* ends[3][2] = {{a, b}, {a, c}, {b, c}};
    for (auto& e : ends) {
        Closest_Point_Segment(n, q, e[0], e[1], p, tau, d2);
        best = std::fmin(best, d2);
    }
    double e1[3], e2[3], w[3], A, B, C, D, E;
    Vec_Sub_R8(b, a, e1, n);
    Vec_Sub_R8(c, a, e2, n);
    Vec_Sub_R8(q, a, w, n);
    Vec_Dot_R8(e1, e1, A, n);
    Vec_Dot_R8(e1, e2, B, n);
    Vec_Dot_R8(e2, e2, C, n);
    Vec_Dot_R8(e1, w, D, n);
    Vec_Dot_R8(e2, w, E, n);
    double det = A * C - B * B, s = (C * D - B * E) / det, t = (A * E - B * D) / det;
    if (s >= 0 && t >= 0 && s + t <= 1) {
        double x[3];
        Vec_Combine_R8(e1, s, e2, t, x, n);
        Vec_Add_R8(a, x, x, n);
        Vec_Dist2_R8(q, x, d2, n);
        best = std::fmin(best, d2);
    }
    return best;
}

// Points all around acute, right, obtuse and thin triangles, in the plane and in space: every region
// of both forms gives the true nearest point, with consistent parameters.
TEST(Closest_Point, TriangleAgreesWithAnIndependentSearch) {
    const double tris[][3][3] = {
        {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}},       // acute
        {{0, 0, 0}, {3, 0, 0}, {0, 2, 0}},       // right angle at a
        {{0, 0, 0}, {1, 0, 0}, {-1, 0.1, 0}},    // obtuse at a
        {{1, 0, 0}, {0, 0, 0}, {-3, 0.5, 0}},    // obtuse at b
        {{0, 0.2, 0}, {-3, 0, 0}, {3, 0, 0}},    // obtuse at a, long opposite edge
        {{0, 0, 0}, {5, 0.1, 0}, {10, 0, 0}},    // obtuse at b, thin
        {{1, 2, 3}, {2, -1, 0}, {-2, 0.5, 1}},   // tilted in space
        {{0, 0, 1}, {2, 0, 0.9}, {-2, 0.2, 1.1}} // obtuse, tilted
    };
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> coord(-6, 6);
    for (const auto& tri : tris) {
        for (int n : {2, 3}) {
            for (int k = 0; k < 400; ++k) {
                double q[3] = {coord(gen), coord(gen), coord(gen)};
                double ref = Reference_D2(n, q, tri[0], tri[1], tri[2]);
                for (const Routine& r : routines) {
                    double p[3], s, t, d2;
                    r.f(n, q, tri[0], tri[1], tri[2], p, s, t, d2);
                    ASSERT_NEAR(d2, ref, 1e-9 * (1 + ref))
                        << r.name << " n=" << n << " q=" << q[0] << " " << q[1] << " " << q[2];
                    EXPECT_GE(s, 0);
                    EXPECT_GE(t, 0);
                    EXPECT_LE(s + t, 1 + 1e-15);
                    for (int i = 0; i < n; ++i) {
                        double x = tri[0][i] + s * (tri[1][i] - tri[0][i]) + t * (tri[2][i] - tri[0][i]);
                        EXPECT_NEAR(p[i], x, 1e-12) << r.name;
                    }
                    double direct;
                    Vec_Dist2_R8(q, p, direct, n);
                    EXPECT_NEAR(d2, direct, 1e-9 * (1 + direct)) << r.name;
                }
            }
        }
    }
}

// Collinear vertices go to the edge-wise search; at equal distances a-b wins over a-c over b-c.
TEST(Closest_Point, FlatTriangleSearchesItsEdgesInOrder) {
    struct Case {
        const char* what;
        double a[2], b[2], c[2], q[2];
        double s, t, p[2], d2;
    } cases[] = {
        {"all three tie", {0, 0}, {2, 0}, {1, 0}, {1, 1}, 0.5, 0, {1, 0}, 1},
        {"a-c before b-c", {0, 0}, {0.5, 0}, {2, 0}, {1, 1}, 0, 0.5, {1, 0}, 1},
        {"b-c nearest", {1, 1e-7}, {0, 0}, {3, 0}, {2.5, -1}, 1 - 2.5 / 3, 2.5 / 3, {2.5, 0}, 1}, // a just
                                                                                                  // off b-c
        {"repeated vertex", {0, 0}, {0, 0}, {2, 0}, {1, -1}, 0, 0.5, {1, 0}, 1},
    };
    for (const Case& c : cases) {
        for (const Routine& r : routines) {
            double p[2], s, t, d2;
            r.f(2, c.q, c.a, c.b, c.c, p, s, t, d2);
            EXPECT_DOUBLE_EQ(s, c.s) << c.what << " " << r.name;
            EXPECT_DOUBLE_EQ(t, c.t) << c.what << " " << r.name;
            EXPECT_DOUBLE_EQ(p[0], c.p[0]) << c.what << " " << r.name;
            EXPECT_DOUBLE_EQ(p[1], c.p[1]) << c.what << " " << r.name;
            EXPECT_DOUBLE_EQ(d2, c.d2) << c.what << " " << r.name;
        }
    }
}

// A proper triangle whose edge a-b is shorter than the tolerance allows for its squared length: the
// exact form's division by |b - a|^2 is avoided by answering from the edge-wise search (the short
// edge's midpoint, with parameter 0).
TEST(Closest_Point, ExactFormFallsBackOnATinyDivisor) {
    const double a[2] = {0, 0}, b[2] = {3.2e-7, 0}, c[2] = {0, 1e7};
    const double q[2] = {1.6e-7, -1};
    double p[2], s = 9, t = 9, d2;
    Closest_Point_Triangle_Exact(2, q, a, b, c, p, s, t, d2);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(t, 0);
    EXPECT_DOUBLE_EQ(p[0], 1.6e-7);
    EXPECT_DOUBLE_EQ(p[1], 0);
    EXPECT_DOUBLE_EQ(d2, 1);
}

TEST(Closest_Point, ExactFormNeverGivesANegativeOrSubnormalDistance) {
    const double a[3] = {0.1, 0.2, 0.3}, b[3] = {1.7, 0.4, -0.2}, c[3] = {0.3, 1.9, 0.6};
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 500; ++k) {
        // Points on the triangle (and its vertices), where cancellation decides the sign.
        double s0 = u(gen), t0 = u(gen) * (1 - s0);
        if (k < 3) s0 = k == 1, t0 = k == 2;
        double q[3];
        for (int i = 0; i < 3; ++i) q[i] = a[i] + s0 * (b[i] - a[i]) + t0 * (c[i] - a[i]);
        double p[3], s, t, d2;
        Closest_Point_Triangle_Exact(3, q, a, b, c, p, s, t, d2);
        EXPECT_TRUE(d2 == 0 || d2 >= std::numeric_limits<double>::min()) << d2;
        EXPECT_LT(d2, 1e-14); // the form cancels to rounding level
    }
}

} // namespace
