/*
 * Checks the evaluation side of the fitted curves: turning a normalised position on the whole
 * curve into a segment and local parameter, turning that back, and evaluating the segment's
 * polynomial. Locate and Position wrap the two directions of one routine, which share the list of
 * segment end knots. The fitted-curve test chains the steps as a caller would: fit, locate, then
 * evaluate the block that starts names. The remaining tests cover the small matrix and power
 * helpers and the text file of sampled points.
 */
#include "base/curve_eval.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/cubic_spline.h"

namespace {

struct Located {
    int segment;
    double u;
};

Located Locate(double t, const std::vector<double>& knots) {
    Located r{-1, -1.0};
    // Mode 0 reads t and writes segment and u. Mode 1, used in Position, reads segment and u and
    // writes the position.
    Curve_Locate_Parameter(t, r.u, r.segment, 0, knots.data(), static_cast<int>(knots.size()));
    return r;
}

double Position(int segment, double u, const std::vector<double>& knots) {
    double result = -1;
    Curve_Locate_Parameter(u, result, segment, 1, knots.data(), static_cast<int>(knots.size()));
    return result;
}

} // namespace

TEST(CurveEval, LocateNormalisedPosition) {
    // Position t is scaled by the last knot: 0.6875 * 8 = 5.5 lies in segment 3, which runs from 3
    // to 8, so u = 2.5 / 5 = 0.5. A position on an interior knot belongs to the segment that ends
    // there, with u = 1.
    const std::vector<double> knots = {2, 3, 8}; // total 8
    struct Case {
        const char* name;
        double t;
        int segment;
        double u;
    } cases[] = {
        {"start", 0.0, 1, 0.0},
        {"within the tolerance of 0", 4e-13, 1, 0.0},
        {"end", 1.0, 3, 1.0},
        {"within the tolerance of 1", 1 - 4e-13, 3, 1.0},
        {"beyond the end", 1.5, 3, 1.0},
        {"middle of segment 1", 0.125, 1, 0.5},
        {"on the first interior knot", 0.25, 1, 1.0},
        {"on the second interior knot", 0.375, 2, 1.0},
        {"inside segment 3", 0.6875, 3, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Located r = Locate(c.t, knots);
        EXPECT_EQ(r.segment, c.segment);
        EXPECT_NEAR(r.u, c.u, 1e-14);
    }
}

TEST(CurveEval, PositionOfLocalParameter) {
    const std::vector<double> knots = {2, 3, 8};
    EXPECT_EQ(Position(1, 0.0, knots), 0.0);
    EXPECT_EQ(Position(2, 0.0, knots), 0.25);
    EXPECT_EQ(Position(3, 0.0, knots), 0.375);
    EXPECT_EQ(Position(3, 1.0, knots), 1.0);
    EXPECT_EQ(Position(3, 2.0, knots), 1.0) << "limited to [0, 1]";
    // The two directions are inverse to each other away from the knots.
    for (double t : {0.01, 0.2, 0.3, 0.5, 0.99}) {
        // At a knot the round trip changes the segment: the start of segment 2 is at 0.25, which
        // is located as segment 1 with u = 1.
        Located r = Locate(t, knots);
        EXPECT_NEAR(Position(r.segment, r.u, knots), t, 1e-15);
    }
}

TEST(CurveEval, ZeroLengthCurve) {
    const std::vector<double> knots = {0.0};
    EXPECT_EQ(Position(1, 0.7, knots), 0.0);
    // With a total length of 0 there is nothing to divide by, so u is 0 until t counts as the end.
    // The last value lies about 4.5e-13 below 1, just outside the band that does.
    for (double t : {0.0, 0.3, 0.9999999999995466}) {
        Located r = Locate(t, knots);
        EXPECT_EQ(r.segment, 1);
        EXPECT_EQ(r.u, 0.0);
    }
    EXPECT_EQ(Locate(1.0, knots).u, 1.0);
}

TEST(CurveEval, PolyEvalUV) {
    // Two coordinates, p = 3, q = 2: coefficient of u^m v^k at m + 3k.
    const double coef[12] = {1, 2, 3, 4, 5, 6, /* second coordinate */ -1, 0, 1, 0, 2, 0};
    double point[2];
    Poly_Eval_UV(2, coef, 3, 2, 0.5, 2.0, point);
    // 1 + 2u + 3u^2 + v(4 + 5u + 6u^2) at u = 0.5, v = 2: 2.75 + 2 * 8 = 18.75
    EXPECT_DOUBLE_EQ(point[0], 18.75);
    // -1 + u^2 + v * 2u: -0.75 + 2 = 1.25
    EXPECT_DOUBLE_EQ(point[1], 1.25);
    Poly_Eval_UV(2, coef, 3, 2, 0.5, 0.0, point);
    EXPECT_DOUBLE_EQ(point[0], 2.75);
    // q = 1: one segment block, v ignored.
    Poly_Eval_UV(1, coef, 3, 1, 0.5, 9.0, point);
    // With q = 1 there is no power of v above the constant, so the result equals that for v = 0: 1
    // + 1 + 0.75.
    EXPECT_DOUBLE_EQ(point[0], 2.75);
}

TEST(CurveEval, PointsOnAFittedCurve) {
    // The way the remeshing places points: locate, then evaluate the segment's block.
    const std::vector<double> pts = {0, 0, 0, 1, 1, 0, 3, 1, 0, 4, 3, 0, 6, 3, 0};
    // Four segments of three coordinates with four coefficients each need 48 numbers.
    std::vector<double> coef(48), knots(4);
    std::vector<int> starts(4);
    int nseg = 0, degree = 0;
    Curve_Spline_Fit(3, pts.data(), 5, coef.data(), knots.data(), starts.data(), nseg, degree);
    for (int s = 1; s <= nseg; ++s) {
        double t = Position(s, 0.0, knots);
        // Each interior start sits on a knot, where rounding may pick either neighbouring segment.
        // Both pass through the same point, so the check holds either way.
        Located r = Locate(t, knots);
        double p[3];
        Poly_Eval_UV(3, coef.data() + starts[r.segment - 1] - 1, degree + 1, 1, r.u, 0.0, p);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(p[j], pts[3 * (s - 1) + j], 1e-12) << "point " << s;
    }
}

TEST(CurveEval, PowerVectorAndMatrixProducts) {
    double v[4] = {9, 9, 9, 9};
    Curve_Power_Vector(5, 2.0, v);
    EXPECT_EQ(v[0], 9.0);
    // The argument is the highest power, so three entries are written and the fourth keeps its 9.
    // Power 5 above is refused and writes nothing.
    Curve_Power_Vector(2, 2.0, v);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 4, 9}));
    Curve_Power_Vector(3, 2.0, v);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 4, 8}));

    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double x[4] = {3, -1, 2, 5};
    double r[4];
    Mat_Vec_4(identity, x, r);
    EXPECT_EQ(std::vector<double>(r, r + 4), std::vector<double>(x, x + 4));

    // Column order: the matrix [[1, 2], [3, 4]] is stored 1, 3, 2, 4. In place.
    const double m2[4] = {1, 3, 2, 4};
    double y[2] = {1, 1};
    // The input must be read in full before the output is stored: overwriting y[0] with 3 first
    // would make the second entry 3 * 3 + 4 * 1 = 13 instead of 7.
    Mat_Vec_2(m2, y, y);
    EXPECT_EQ(y[0], 3.0);
    EXPECT_EQ(y[1], 7.0);
    const double m3[9] = {1, 0, 0, 1, 1, 0, 1, 1, 1};
    double z[3] = {1, 2, 3};
    // The columns (1, 0, 0), (1, 1, 0), (1, 1, 1) give 1 + 2 + 3, 2 + 3 and 3. Reading by rows
    // would give 1, 3, 6.
    Mat_Vec_3(m3, z, r);
    EXPECT_EQ(std::vector<double>(r, r + 3), (std::vector<double>{6, 5, 3}));
    const double m1 = 2.5;
    Mat_Vec_1(&m1, z, r);
    EXPECT_EQ(r[0], 2.5);
}

TEST(CurveEval, DebugSamplesGoToTheTemporaryFolder) {
    char pattern[] = "/tmp/quelm_curve_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string folder = std::string(pattern) + "/";
    const char* old = std::getenv("TMPDIR");
    // Copied because a later setenv may invalidate the pointer from getenv.
    std::string saved = old ? old : "";
    ::setenv("TMPDIR", folder.c_str(), 1);

    const std::vector<double> pts = {0, 0, 0, 1, 2, 3, 4, 4, 4, 5, 0, 1};
    std::vector<double> coef(36), knots(3);
    std::vector<int> starts(3);
    int nseg = 0, degree = 0;
    Curve_Spline_Fit(3, pts.data(), 4, coef.data(), knots.data(), starts.data(), nseg, degree);
    bool written = Curve_Write_Debug(3, coef.data(), knots.data(), starts.data(), degree + 1, nseg);
    // Zero segments are refused, and the file written by the call before is still there to be
    // read.
    bool refused = Curve_Write_Debug(3, coef.data(), knots.data(), starts.data(), degree + 1, 0);

    std::ifstream in(folder + "cv.wir", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The environment is restored before the checks, so a failed assertion cannot leave later
    // tests with a deleted folder. A variable that was unset is removed again, not set to an empty
    // text.
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(written);
    EXPECT_FALSE(refused);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // One line with the count, then 301 points. Lines end in CR LF: reading in binary and
    // splitting at the LF leaves the CR in each expected text.
    ASSERT_EQ(lines.size(), 302u);
    EXPECT_EQ(lines[0], "  301\r");
    EXPECT_EQ(lines[1], "       0.00000000000       0.00000000000       0.00000000000\r");
    EXPECT_EQ(lines[301], "       5.00000000000       0.00000000000       1.00000000000\r");
}
