#include "base/line_crossing.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr double line_crossing_tol = EPS_R8;

struct Line_Crossing_Line_Case {
    const char* what;
    double p[3], d[3], a[3], b[3];
    int status;
    double t;
};

void Check_Line_Segment(int n, const Line_Crossing_Line_Case& c) {
    double t = 99;
    int status = 7;
    Int_Line_Segment(n, c.p, c.d, c.a, c.b, t, status);
    EXPECT_EQ(status, c.status) << c.what;
    EXPECT_NEAR(t, c.t, 1e-12) << c.what;
    int ok = 7;
    Test_Line_Segment(n, c.p, c.d, c.a, c.b, ok);
    EXPECT_EQ(ok, c.status) << c.what;
}

// Cases that hold alike in the plane and in space (third coordinates 0).
TEST(Line_Crossing, LineAgainstSegmentInThePlaneAndInSpace) {
    const Line_Crossing_Line_Case cases[] = {
        {"crossing ahead", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 1, 3},
        {"crossing behind", {0, 0, 0}, {1, 0, 0}, {-2, -1, 0}, {-2, 1, 0}, 1, -2},
        {"through an end", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {3, 2, 0}, 1, 3},
        {"past the end within tol", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, -0.5 * line_crossing_tol, 0}, 1, 3},
        {"past the end by 2 tol", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, -2 * line_crossing_tol, 0}, 0, 0},
        {"missing the segment", {0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {3, 2, 0}, 0, 0},
        {"slanted", {1, 1, 0}, {0.6, 0.8, 0}, {0, 5, 0}, {10, 5, 0}, 1, 5},
        // Parallel: along the segment p on it gives 0, else the end nearer to p.
        {"collinear, p on it", {1, 0, 0}, {1, 0, 0}, {-3, 0, 0}, {3, 0, 0}, 1, 0},
        {"collinear ahead", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {2, 0, 0}, 1, 2},
        {"collinear behind", {0, 0, 0}, {1, 0, 0}, {-4, 0, 0}, {-7, 0, 0}, 1, -4},
        {"parallel at distance 1", {0, 0, 0}, {1, 0, 0}, {-3, 1, 0}, {3, 1, 0}, 0, 0},
        {"parallel at 2 tol",
         {0, 0, 0},
         {1, 0, 0},
         {-3, 2 * line_crossing_tol, 0},
         {3, 2 * line_crossing_tol, 0},
         0,
         0},
        // A segment shorter than line_crossing_tol counts as its start a.
        {"point on the line", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0.5 * line_crossing_tol, 0}, 1, 2},
        {"point at p",
         {0, 0, 0},
         {1, 0, 0},
         {0.5 * line_crossing_tol, 0, 0},
         {0.5 * line_crossing_tol, 0, 0},
         1,
         0},
        {"point off the line", {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 0}, 0, 0},
        // A line nearly parallel to the segment that passes through its middle.
        {"nearly parallel through it", {0.5, 0, 0}, {1, 1e-8, 0}, {0, 0, 0}, {1, 0, 0}, 1, 0},
    };
    for (const Line_Crossing_Line_Case& c : cases) {
        Check_Line_Segment(2, c);
        Check_Line_Segment(3, c);
    }
}

// In space the line and the segment must meet: skew lines do not cross, however their closest
// approach falls.
TEST(Line_Crossing, SkewLinesInSpaceDoNotCross) {
    const Line_Crossing_Line_Case cases[] = {
        {"meeting", {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 1, 2},
        {"skew by 1", {0, 0, 0}, {1, 0, 0}, {2, -1, 1}, {2, 1, 1}, 0, 0},
        {"skew by 2 tol",
         {0, 0, 0},
         {1, 0, 0},
         {2, -1, 2 * line_crossing_tol},
         {2, 1, 2 * line_crossing_tol},
         0,
         0},
        {"skew within tol",
         {0, 0, 0},
         {1, 0, 0},
         {2, -1, 0.5 * line_crossing_tol},
         {2, 1, 0.5 * line_crossing_tol},
         1,
         2},
        {"slanted skew", {0, 0, 0}, {0, 0.6, 0.8}, {-1, 1, 5}, {1, 1, 5}, 0, 0},
        {"slanted meeting", {0, 0, 0}, {0, 0.6, 0.8}, {-1, 3, 4}, {1, 3, 4}, 1, 5},
        // A metre from the origin in millimetres: a nanometre apart is skew.
        {"meeting far out", {1000, 1000, 1000}, {1, 0, 0}, {1002, 999, 1000}, {1002, 1001, 1000}, 1, 2},
        {"skew far out",
         {1000, 1000, 1000},
         {1, 0, 0},
         {1002, 999, 1000 + 1e-6},
         {1002, 1001, 1000 + 1e-6},
         0,
         0},
    };
    for (const Line_Crossing_Line_Case& c : cases) Check_Line_Segment(3, c);
}

TEST(Line_Crossing, LineThroughTwoPoints) {
    const double a[2] = {5, -1}, b[2] = {5, 1};
    const double p[2] = {0, 0}, q[2] = {1, 0}; // the crossing lies beyond q: the line is not limited
    double x[2] = {9, 9};
    int ok = 7;
    Int_Line2P_Segment(2, p, q, a, b, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 5);
    EXPECT_DOUBLE_EQ(x[1], 0);
    Test_Line2P_Segment(2, p, q, a, b, ok);
    EXPECT_EQ(ok, 1);

    // p and q closer than line_crossing_tol: the point p must lie on the segment; x is its foot.
    const double on[2] = {5 + 0.5 * line_crossing_tol, 0.5}, off[2] = {4, 0.5};
    Int_Line2P_Segment(2, on, on, a, b, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 5);
    EXPECT_DOUBLE_EQ(x[1], 0.5);
    double y[2] = {9, 9};
    Int_Line2P_Segment(2, off, off, a, b, y, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(y[0], 9);
    Test_Line2P_Segment(2, off, off, a, b, ok);
    EXPECT_EQ(ok, 0);

    // In space a line through two points passing a segment at a distance misses it.
    const double p3[3] = {0, 0, 0}, q3[3] = {1, 0, 0}, a3[3] = {5, -1, 1}, b3[3] = {5, 1, 1};
    Test_Line2P_Segment(3, p3, q3, a3, b3, ok);
    EXPECT_EQ(ok, 0);
}

struct Line_Crossing_Seg_Case {
    const char* what;
    double p[3], q[3], a[3], b[3];
    int status;
    double x[3];
};

void Check_Segments(int n, const Line_Crossing_Seg_Case& c) {
    double x[3] = {99, 99, 99};
    int status = 7;
    Int_Segment_Segment(n, c.p, c.q, c.a, c.b, x, status);
    EXPECT_EQ(status, c.status) << c.what;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], status == 1 ? c.x[i] : 99, 1e-12) << c.what << " " << i;
    int ok = 7;
    Test_Segment_Segment(n, c.p, c.q, c.a, c.b, ok);
    EXPECT_EQ(ok, c.status) << c.what;
}

TEST(Line_Crossing, SegmentAgainstSegment) {
    const Line_Crossing_Seg_Case cases[] = {
        {"crossing", {0, 0, 0}, {4, 4, 0}, {0, 4, 0}, {4, 0, 0}, 1, {2, 2, 0}},
        {"end to end", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1, {1, 0, 0}},
        {"end to end within tol",
         {0, 0, 0},
         {1, 0, 0},
         {1 + 0.5 * line_crossing_tol, 0, 0},
         {1, 1, 0},
         1,
         {1, 0, 0}},
        {"stopping short by 2 tol",
         {0, 0, 0},
         {1, 0, 0},
         {1 + 2 * line_crossing_tol, -1, 0},
         {1 + 2 * line_crossing_tol, 1, 0},
         0,
         {}},
        {"first stops short of the second", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 0, {}},
        {"second stops short of the first", {0, 0, 0}, {4, 0, 0}, {2, 1, 0}, {2, 3, 0}, 0, {}},
        {"boxes apart", {0, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 7, 0}, 0, {}},
        // Collinear overlaps: p when it lies on a-b, else the end of a-b nearer to p.
        {"collinear, p on the other", {3, 0, 0}, {8, 0, 0}, {2, 0, 0}, {6, 0, 0}, 1, {3, 0, 0}},
        {"collinear, ends inside", {0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {2, 0, 0}, 1, {2, 0, 0}},
        {"collinear, disjoint", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, {}},
        {"parallel apart", {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, 0, {}},
        // A first segment shorter than line_crossing_tol is a point on the second, with its foot.
        {"point on the other",
         {1, 0.5 * line_crossing_tol, 0},
         {1, 0.5 * line_crossing_tol, 0},
         {0, 0, 0},
         {2, 0, 0},
         1,
         {1, 0, 0}},
        {"point off the other", {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {2, 0, 0}, 0, {}},
    };
    for (const Line_Crossing_Seg_Case& c : cases) {
        Check_Segments(2, c);
        Check_Segments(3, c);
    }
}

TEST(Line_Crossing, SkewSegmentsInSpaceDoNotCross) {
    const Line_Crossing_Seg_Case cases[] = {
        {"meeting", {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}, 1, {1, 0, 0}},
        {"skew by 1", {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {1, 1, 1}, 0, {}},
        {"skew by 2 tol",
         {0, 0, 0},
         {2, 0, 0},
         {1, -1, 2 * line_crossing_tol},
         {1, 1, 2 * line_crossing_tol},
         0,
         {}},
        {"skew within tol",
         {0, 0, 0},
         {2, 0, 0},
         {1, -1, 0.5 * line_crossing_tol},
         {1, 1, 0.5 * line_crossing_tol},
         1,
         {1, 0, 0}},
        {"diagonal meeting", {0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, 0, 2}, 1, {1, 1, 1}},
        {"diagonal skew", {0, 0, 0}, {2, 2, 2}, {0, 2, 1}, {2, 0, 3}, 0, {}},
    };
    for (const Line_Crossing_Seg_Case& c : cases) Check_Segments(3, c);
}

// Dies are modelled in millimetres, a metre or more from the origin. Segments drawn through one
// point there meet within the rounding of their end points, so they cross however they are turned;
// moved a micrometre apart they are skew.
TEST(Line_Crossing, CrossingsAtMillimetreScaleAreFoundAndSkewLinesStaySkew) {
    std::mt19937 gen(20140);
    std::uniform_real_distribution<double> where(-1500.0, 1500.0), dir(-1.0, 1.0), length(10.0, 1500.0);
    auto unit = [&](double* u) {
        double n = 0;
        do {
            for (int i = 0; i < 3; ++i) u[i] = dir(gen);
            n = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        } while (n < 0.1 || n > 1.0);
        for (int i = 0; i < 3; ++i) u[i] /= n;
    };
    int tried = 0, missed = 0, skew_crossing = 0;
    for (int k = 0; k < 20000; ++k) {
        double x[3], u[3], v[3];
        for (double& c : x) c = where(gen);
        unit(u);
        unit(v);
        double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double sine = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        if (sine < 0.05) continue; // nearly parallel segments are cases of their own
        const double lp = length(gen), lq = length(gen), la = length(gen), lb = length(gen);
        double p[3], q[3], a[3], b[3], a_off[3], b_off[3];
        for (int i = 0; i < 3; ++i) {
            p[i] = x[i] - lp * u[i];
            q[i] = x[i] + lq * u[i];
            a[i] = x[i] - la * v[i];
            b[i] = x[i] + lb * v[i];
            a_off[i] = a[i] + 1e-3 * w[i] / sine;
            b_off[i] = b[i] + 1e-3 * w[i] / sine;
        }
        ++tried;
        double y[3];
        int ok = 0;
        Int_Segment_Segment(3, p, q, a, b, y, ok);
        if (ok != 1) {
            ++missed;
            continue;
        }
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], x[i], 1e-9) << k;
        Test_Segment_Segment(3, p, q, a_off, b_off, ok);
        skew_crossing += ok;
        // The infinite line through the first segment meets the second as well, and misses it moved.
        Test_Line2P_Segment(3, p, q, a, b, ok);
        missed += 1 - ok;
        Test_Line2P_Segment(3, p, q, a_off, b_off, ok);
        skew_crossing += ok;
    }
    EXPECT_GT(tried, 15000);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(skew_crossing, 0);
}

} // namespace
