/*
 * Checks the fitting of an interpolating spline through points, together with its parametrization,
 * its tridiagonal solvers and its stops on unusable input. Run_Fit calls the fit on marked buffers
 * and keeps the result in a Fit, whose accessors evaluate a segment and its derivatives straight
 * from the raw coefficients. The shared checks then test that the curve meets its points and joins
 * smoothly. The degree follows the number of points: two give a line, three a pair of quadratics,
 * more give cubics whose end conditions depend on how unequal the segments are. Stops are observed
 * as exceptions whose text is compared.
 */
#include "base/cubic_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/fatal.h"

namespace {

// Coefficients lie segment by segment, then coordinate by coordinate, degree + 1 at a time from
// the constant upwards. starts holds positions counted from 1: with two coordinates and degree 2 a
// segment takes 6 numbers, so segment 2 starts at 7, which is coef[6].
struct Fit {
    int dim = 0, n = 0;
    std::vector<double> coef, knots;
    std::vector<int> starts;
    int nseg = -1, degree = -1;

    // Coefficient m (0 = constant) of coordinate j (from 1) of segment s (from 1).
    double C(int s, int j, int m) const { return coef[starts[s - 1] - 1 + (j - 1) * (degree + 1) + m]; }
    double Value(int s, int j, double u) const {
        double v = 0;
        // Horner's scheme, from the highest power down.
        for (int m = degree; m >= 0; --m) v = v * u + C(s, j, m);
        return v;
    }
    // k-th derivative in the local parameter.
    double Derivative(int s, int j, int k, double u) const {
        double v = 0;
        for (int m = degree; m >= k; --m) {
            double f = 1;
            // Multiplies up m (m - 1) ... (m - k + 1), the factor that k derivatives bring down
            // from u^m. For degree 3 and k = 2 the sum becomes 6 C3 u + 2 C2. If k exceeds the
            // degree the loop does not run and the result is 0.
            for (int i = 0; i < k; ++i) f *= m - i;
            v = v * u + f * C(s, j, m);
        }
        return v;
    }
    // knots holds the end of each segment and no leading 0, so the first span is knots[0] itself.
    // Knots 2, 3, 8 mean spans 2, 1, 5.
    double Span(int s) const { return s == 1 ? knots[0] : knots[s - 1] - knots[s - 2]; }
    // k-th derivative in the curve parameter (the knots' parameter).
    double Curve_Derivative(int s, int j, int k, double u) const {
        // Chain rule: u runs from 0 to 1 over a span h, so each derivative in the curve parameter
        // brings a factor 1 / h. The span must not be zero.
        return Derivative(s, j, k, u) / std::pow(Span(s), k);
    }
};

Fit Run_Fit(int dim, const std::vector<double>& pts) {
    Fit f;
    f.dim = dim;
    f.n = static_cast<int>(pts.size()) / dim;
    // A single point has no segment, yet one segment's room is kept so the tests can see that
    // nothing was written there. Four coefficients per coordinate cover the highest degree, and
    // -99 marks untouched entries.
    int segs = std::max(f.n - 1, 1);
    f.coef.assign(static_cast<std::size_t>(dim * 4 * segs), -99.0);
    f.knots.assign(static_cast<std::size_t>(segs), -99.0);
    f.starts.assign(static_cast<std::size_t>(segs), -99);
    Curve_Spline_Fit(dim, pts.data(), f.n, f.coef.data(), f.knots.data(), f.starts.data(), f.nseg, f.degree);
    return f;
}

// Plane points joined by segments of the given lengths, turning at varied angles.
std::vector<double> Zigzag(const std::vector<double>& lengths) {
    const double angles[] = {0.3, -0.5, 0.8, -0.2, 0.6, -0.9, 0.1};
    std::vector<double> pts = {0.5, -1.0};
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        double x = pts[pts.size() - 2], y = pts[pts.size() - 1];
        // Each step has exactly the requested chord length up to rounding, so the expected knots
        // are the running sums of lengths.
        pts.push_back(x + lengths[k] * std::cos(angles[k % 7]));
        pts.push_back(y + lengths[k] * std::sin(angles[k % 7]));
    }
    return pts;
}

void Expect_Interpolates(const Fit& f, const std::vector<double>& pts) {
    for (int s = 1; s <= f.nseg; ++s) {
        for (int j = 1; j <= f.dim; ++j) {
            // Segment s joins points s and s + 1, so each interior point is checked from both
            // sides.
            EXPECT_NEAR(f.Value(s, j, 0.0), pts[(s - 1) * f.dim + j - 1], 1e-12) << "segment " << s;
            EXPECT_NEAR(f.Value(s, j, 1.0), pts[s * f.dim + j - 1], 1e-12) << "segment " << s;
        }
    }
}

// First and second derivatives in the curve parameter agree across every interior point.
void Expect_Smooth(const Fit& f) {
    for (int s = 1; s < f.nseg; ++s) {
        for (int j = 1; j <= f.dim; ++j) {
            for (int k = 1; k <= 2; ++k) {
                // Local derivatives would differ here whenever the two spans differ. Dividing by
                // the span first makes them comparable.
                double left = f.Curve_Derivative(s, j, k, 1.0), right = f.Curve_Derivative(s + 1, j, k, 0.0);
                EXPECT_NEAR(left, right, 1e-9 * (1 + std::fabs(left)))
                    << "point " << s + 1 << ", order " << k;
            }
        }
    }
}

// Takes a plain function pointer, so the lambdas passed in cannot capture and must build their own
// data. "no stop" makes a call that returns normally fail the text comparison.
std::string Fatal_Text(void (*call)()) {
    try {
        call();
    } catch (const Fatal_Stop_Error& e) {
        return e.what();
    }
    return "no stop";
}

} // namespace

TEST(CubicSpline, SinglePointWritesNothing) {
    Fit f = Run_Fit(2, {1, 2});
    EXPECT_EQ(f.nseg, 0);
    EXPECT_EQ(f.degree, 0);
    EXPECT_EQ(f.knots[0], -99.0);
    EXPECT_EQ(f.starts[0], -99);
    EXPECT_EQ(f.coef[0], -99.0);
}

TEST(CubicSpline, TwoPointsGiveALine) {
    Fit f = Run_Fit(3, {1, 2, 3, 4, 6, 3});
    EXPECT_EQ(f.nseg, 1);
    EXPECT_EQ(f.degree, 1);
    // The chord from (1, 2, 3) to (4, 6, 3) is sqrt(9 + 16 + 0) = 5. Each coordinate stores its
    // start value and its difference: 1, 3, then 2, 4, then 3, 0.
    EXPECT_EQ(f.knots[0], 5.0);
    EXPECT_EQ(f.starts[0], 1);
    EXPECT_EQ(std::vector<double>(f.coef.begin(), f.coef.begin() + 6),
              (std::vector<double>{1, 3, 2, 4, 3, 0}));

    // Coinciding end points give a zero-length segment and a constant curve, not a stop.
    Fit same = Run_Fit(2, {7, 7, 7, 7});
    EXPECT_EQ(same.knots[0], 0.0);
    EXPECT_EQ(same.C(1, 1, 0), 7.0);
    EXPECT_EQ(same.C(1, 1, 1), 0.0);
}

TEST(CubicSpline, ThreePointsGiveOneParabola) {
    // Unequal segments (ratio sqrt 5): both quadratics are pieces of one parabola in the chord
    // length, so the speed does not jump at the middle point.
    std::vector<double> pts = {0, 0, 1, 1, 4, 0};
    Fit f = Run_Fit(2, pts);
    EXPECT_EQ(f.nseg, 2);
    EXPECT_EQ(f.degree, 2);
    EXPECT_EQ(f.starts[1], 7);
    EXPECT_NEAR(f.knots[0], std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(f.knots[1], std::sqrt(2.0) + std::sqrt(10.0), 1e-14);
    Expect_Interpolates(f, pts);
    Expect_Smooth(f);
    // The second segment starts with the middle tangent scaled by the length ratio.
    double ratio = std::sqrt(10.0) / std::sqrt(2.0);
    // The tangent per unit of curve parameter is shared at the middle point, so the local
    // derivatives are in the ratio of the spans, here sqrt 5.
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(f.C(2, j, 1), ratio * f.Derivative(1, j, 1, 1.0), 1e-12);
}

TEST(CubicSpline, EndConditionsFollowTheLengthRatios) {
    // One end condition is chosen for the whole curve: lengths 1, 1, 1, 1, 0.4 differ only at the
    // last pair (ratio 2.5), yet both ends are expected to be natural.
    enum { NATURAL = 1, PARABOLIC = 2, NOT_A_KNOT = 3 };
    struct Case {
        const char* name;
        std::vector<double> lengths;
        int end;
    } cases[] = {
        {"equal lengths", {1, 1, 1, 1, 1}, NOT_A_KNOT},
        {"ratios within sqrt 2", {1, 1.2, 1.44, 1.5}, NOT_A_KNOT},
        {"1, 2, 4: a factor of exactly 2 does not count", {1, 2, 4}, PARABOLIC},
        {"1, 2, 4, 8: the last pair (2, 2) does not differ", {1, 2, 4, 8}, PARABOLIC},
        {"1, 2.5, 2.5", {1, 2.5, 2.5}, NATURAL},
        {"last pair differs by more than 2", {1, 1, 1, 1, 0.4}, NATURAL},
        {"last pair beyond sqrt 2", {1, 1, 1, 1, 1.5}, PARABOLIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> pts = Zigzag(c.lengths);
        Fit f = Run_Fit(2, pts);
        int N = f.nseg;
        ASSERT_EQ(N, static_cast<int>(c.lengths.size()));
        // Has to end the test on failure: with a lower degree, C(s, j, 3) would read a coefficient
        // belonging to another block.
        ASSERT_EQ(f.degree, 3);
        double total = 0;
        for (std::size_t s = 0; s < c.lengths.size(); ++s) {
            total += c.lengths[s];
            EXPECT_NEAR(f.knots[s], total, 1e-12);
        }
        Expect_Interpolates(f, pts);
        Expect_Smooth(f);
        for (int j = 1; j <= 2; ++j) {
            double first = 0, last = 0;
            if (c.end == NATURAL) {
                first = f.Derivative(1, j, 2, 0.0);
                last = f.Derivative(N, j, 2, 1.0);
            } else if (c.end == PARABOLIC) {
                // A zero cubic coefficient makes the end segment a parabola.
                first = f.C(1, j, 3);
                last = f.C(N, j, 3);
            } else {
                // Not-a-knot means the third derivative does not jump at the first and last
                // interior points. It is constant within a cubic, so 0.5 is as good as any
                // parameter, but it must be scaled by the spans.
                first = f.Curve_Derivative(1, j, 3, 0.5) - f.Curve_Derivative(2, j, 3, 0.5);
                last = f.Curve_Derivative(N - 1, j, 3, 0.5) - f.Curve_Derivative(N, j, 3, 0.5);
            }
            EXPECT_NEAR(first, 0.0, 1e-10);
            EXPECT_NEAR(last, 0.0, 1e-10);
        }
    }
}

TEST(CubicSpline, EquallySpacedLineStaysStraight) {
    Fit f = Run_Fit(3, {0, 0, 0, 1, 2, 3, 2, 4, 6, 3, 6, 9});
    ASSERT_EQ(f.nseg, 3);
    for (int s = 1; s <= 3; ++s) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(f.C(s, j, 2), 0.0, 1e-12);
            EXPECT_NEAR(f.C(s, j, 3), 0.0, 1e-12);
        }
    }
    // Three coordinates of four coefficients take 12 numbers a segment, so the blocks start at 1,
    // 13 and 25.
    EXPECT_EQ(f.starts[2], 25);
}

TEST(CubicSpline, CoincidentPointsGiveUniformKnots) {
    std::vector<double> pts = {0, 0, 1, 0.5, 1, 0.5, 3, 2, 4, 0};
    Fit f = Run_Fit(2, pts);
    // One zero chord, between points 2 and 3, turns the whole curve uniform, including the
    // segments that do have a length.
    EXPECT_EQ(f.knots, (std::vector<double>{1, 2, 3, 4}));
    Expect_Interpolates(f, pts);
    Expect_Smooth(f);
    // Uniform knots: not-a-knot ends.
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(f.C(1, j, 3), f.C(2, j, 3), 1e-12);

    // With one coordinate there is no distance: three points or more are always uniform.
    Fit line = Run_Fit(1, {0, 1, 5});
    EXPECT_EQ(line.knots, (std::vector<double>{1, 2}));
}

TEST(CubicSpline, Parametrize) {
    const double pts[] = {0, 0, 3, 4, 3, 4, 6, 8};
    double rho[4] = {-1, -1, -1, -1}, knots[3] = {-1, -1, -1};
    // The code goes in as a request and comes back as the parametrization used: 2 is chord length,
    // 1 uniform.
    int code = 2;
    Curve_Parametrize(2, pts, 2, rho, knots, code);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(rho[0], 1.0);
    EXPECT_EQ(knots[0], 5.0);

    Curve_Parametrize(2, pts, 4, rho, knots, code);
    EXPECT_EQ(code, 1) << "the zero-length second segment falls back to uniform";
    EXPECT_EQ(std::vector<double>(knots, knots + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(rho, rho + 3), (std::vector<double>{1, 1, 1}));

    code = 0;
    knots[0] = -1;
    // Code 0 is answered with uniform knots and comes back as 1, although the chord length 5 was
    // available.
    Curve_Parametrize(2, pts, 2, rho, knots, code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(knots[0], 1.0);

    code = 7;
    knots[0] = -1;
    // An unknown code is left as it is and nothing is written, so the -1 survives.
    Curve_Parametrize(2, pts, 2, rho, knots, code);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(knots[0], -1.0);
}

TEST(CubicSpline, ThomasSolve) {
    // Solution (1, 2, 3, 4) of rows a_i D_(i-1) + b_i D_i + c_i D_(i+1) = d_i.
    const double a[4] = {0, 1, 2, 1}, b[4] = {4, 5, 6, 3};
    const double c0[4] = {1, 2, 1, 0};
    double c[4], d[4];
    // The solution replaces d and c is working storage, so both are rebuilt before each solve. The
    // right-hand side comes out as 6, 17, 26, 15.
    auto reset = [&] {
        std::copy(c0, c0 + 4, c);
        const double x[4] = {1, 2, 3, 4};
        for (int i = 0; i < 4; ++i)
            d[i] = (i > 0 ? a[i] * x[i - 1] : 0) + b[i] * x[i] + (i < 3 ? c0[i] * x[i + 1] : 0);
    };
    reset();
    Thomas_Solve(c, a, b, d, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(d[i], i + 1, 1e-14);
    reset();
    // This form takes b before a, the reverse of Thomas_Solve. Both are plain arrays of doubles,
    // so the compiler will not notice a swap.
    Thomas_Solve_Tol(c, b, a, d, 4, 1e-3);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(d[i], i + 1, 1e-14);

    // A vanishing first pivot leaves the right-hand side as it is.
    const double b0[2] = {0, 1}, a0[2] = {0, 1};
    double c2[2] = {1, 0}, d2[2] = {5, 6};
    // Returns without a stop, unlike Thomas_Solve_Tol, which stops on the same diagonal 0, 1
    // below.
    Thomas_Solve(c2, a0, b0, d2, 2);
    EXPECT_EQ(d2[0], 5.0);
    EXPECT_EQ(d2[1], 6.0);
}

TEST(CubicSpline, InternalChecksStop) {
    EXPECT_EQ(Fatal_Text([] {
                  // Second pivot 1 - 1 * 1 = 0.
                  const double a[2] = {0, 1}, b[2] = {1, 1};
                  double c[2] = {1, 0}, d[2] = {1, 1};
                  Thomas_Solve(c, a, b, d, 2);
              }),
              "zero pivot in Thomas");
    EXPECT_EQ(Fatal_Text([] {
                  // The second pivot is 1.0005 - 1 * 1 = 0.0005: not zero, but under the tolerance
                  // 1e-3, which is enough to stop.
                  const double a[3] = {0, 1, 1}, b[3] = {1, 1.0005, 1};
                  double c[3] = {1, 1, 0}, d[3] = {1, 1, 1};
                  Thomas_Solve_Tol(c, b, a, d, 3, 1e-3);
              }),
              "zero pivot in Thomas");
    EXPECT_EQ(Fatal_Text([] {
                  const double a[2] = {0, 1}, b[2] = {0, 1};
                  double c[2] = {1, 0}, d[2] = {1, 1};
                  Thomas_Solve_Tol(c, b, a, d, 2, 1e-3);
              }),
              "zero pivot in Thomas");

    EXPECT_EQ(Fatal_Text([] {
                  double a[4], b[4], c[4];
                  const double rho[4] = {1, 1, 1, 1};
                  Curve_Spline_Matrix(c, a, b, rho, 4, 4);
              }),
              "should be programmed !!");
    EXPECT_EQ(Fatal_Text([] {
                  double d[4];
                  const double rho[4] = {1, 1, 1, 1}, pts[4] = {0, 1, 2, 3};
                  Curve_Spline_RHS(1, d, pts, rho, 1, 4, 0);
              }),
              "should be programmed !!");
    EXPECT_EQ(Fatal_Text([] {
                  double a[4], b[4], c[4], d[4], D[4];
                  const double rho[4] = {1, 1, 1, 1}, pts[4] = {0, 1, 2, 3};
                  Curve_Spline_Tangents_Mode(1, pts, c, a, b, d, rho, 4, 9, D);
              }),
              "should be programmed !!");
    // Not-a-knot ends read a third point.
    EXPECT_EQ(Fatal_Text([] {
                  double a[2], b[2], c[2];
                  const double rho[2] = {1, 1};
                  Curve_Spline_Matrix(c, a, b, rho, 2, 3);
              }),
              "should be programmed !!");
}

TEST(CubicSpline, BasisMatrices) {
    double m[16];
    std::fill(m, m + 16, 7.0);
    Curve_Basis_Matrix(4, m);
    Curve_Basis_Matrix(0, m);
    EXPECT_EQ(m[0], 7.0);
    Curve_Basis_Matrix(2, m);
    // Read by columns, the nine numbers turn P0, P1 and a start tangent D into P0 + D u + (P1 - P0
    // - D) u^2, which gives P1 at u = 1. The trailing 7 shows that nothing is written past them.
    EXPECT_EQ(std::vector<double>(m, m + 10), (std::vector<double>{1, 0, -1, 0, 0, 1, 0, 1, -1, 7}));
}
