#include "model/dxf/dxf_spline.h"

#include "base/vector.h"
#include "model/dxf/dxf_spline_dialog.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double S2 = std::sqrt(0.5);

struct Spline_Data {
    int degree;
    std::vector<double> xy; // control points
    std::vector<double> knots;
    std::vector<double> weights; // empty: polynomial
};

// Appends a spline to the record the way the reader stores it (z of every control point 7).
void Add_Spline(DXF_Record& d, const Spline_Data& sp) {
    DXF_Spline_Group& s = d.Spline;
    const int i = ++s.nSpline;
    DXF_Resize_Spline(s, i);
    const int n = static_cast<int>(sp.xy.size() / 2);
    const int nk = static_cast<int>(sp.knots.size());
    const int nw = static_cast<int>(sp.weights.size());
    s.nDeg(i) = static_cast<std::uint8_t>(sp.degree);
    s.nCPS(i) = static_cast<std::int16_t>(n);
    s.nKnt(i) = static_cast<std::int16_t>(nk);
    s.nWgt(i) = static_cast<std::int16_t>(nw);
    s.First_Data(i) = s.nData + 1;
    const int need = s.nData + 3 * n + nk + nw;
    s.Data.Resize(need);
    int k = s.nData;
    for (int c = 0; c < n; ++c) {
        s.Data(++k) = sp.xy[2 * c];
        s.Data(++k) = sp.xy[2 * c + 1];
        s.Data(++k) = 7.0;
    }
    for (double v : sp.knots) s.Data(++k) = v;
    for (double v : sp.weights) s.Data(++k) = v;
    s.nData = s.kData = need;
}

// The full circle of radius r about (cx, cy) as a rational quadratic spline of nine control points.
Spline_Data Circle_Spline(double cx, double cy, double r) {
    const double unit[18] = {1, 0, 1, 1, 0, 1, -1, 1, -1, 0, -1, -1, 0, -1, 1, -1, 1, 0};
    Spline_Data sp{
        2, {}, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, {1, S2, 1, S2, 1, S2, 1, S2, 1}};
    for (int k = 0; k < 9; ++k) sp.xy.insert(sp.xy.end(), {cx + r * unit[2 * k], cy + r * unit[2 * k + 1]});
    return sp;
}

// Point of a polynomial or rational spline given as Spline_Data.
void Eval(const Spline_Data& sp, double t, double* q) {
    BSpline_Point_2D(static_cast<int>(sp.xy.size() / 2), sp.degree, sp.knots.data(), sp.xy.data(), t, q,
                     sp.weights.empty() ? nullptr : sp.weights.data());
}

double Line_Value(const DXF_Record& d, int line, int k) { return d.Line.Data(6 * (line - 1) + k); }

// Distance of p from the polyline of lines first .. last.
double Distance_To_Lines(const DXF_Record& d, int first, int last, const double* p) {
    double best = 1e300;
    for (int i = first; i <= last; ++i) {
        const double a[2] = {Line_Value(d, i, 1), Line_Value(d, i, 2)};
        const double c[2] = {Line_Value(d, i, 4), Line_Value(d, i, 5)};
        double dist = 0;
        Chord_Deviation_2D(a, p, c, dist);
        best = std::min(best, dist);
    }
    return best;
}

// Lines first .. last run end to end in the plane z = 0.
void Expect_Chained_Lines(const DXF_Record& d, int first, int last) {
    for (int i = first; i <= last; ++i) {
        EXPECT_EQ(Line_Value(d, i, 3), 0.0);
        EXPECT_EQ(Line_Value(d, i, 6), 0.0);
        if (i > first) {
            EXPECT_EQ(Line_Value(d, i, 1), Line_Value(d, i - 1, 4));
            EXPECT_EQ(Line_Value(d, i, 2), Line_Value(d, i - 1, 5));
        }
    }
}

} // namespace

TEST(BSpline_Point_2D, PolynomialCurvesMatchTheirClosedForms) {
    const Spline_Data quad{2, {0, 0, 2, 4, 4, 0}, {0, 0, 0, 1, 1, 1}, {}};
    const Spline_Data cubic{3, {0, 0, 1, 3, 3, 3, 4, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, {}};
    // Two Bezier pieces joined at u = 2 on a knot vector that does not start at 0.
    const Spline_Data pieces{2, {0, 0, 2, 2, 4, 0, 6, -2, 8, 0}, {1, 1, 1, 2, 2, 3, 3, 3}, {}};
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        SCOPED_TRACE(t);
        const double u = 1 - t;
        double q[2];
        Eval(quad, t, q);
        EXPECT_NEAR(q[0], 2 * 2 * t * u + 4 * t * t, 1e-14);
        EXPECT_NEAR(q[1], 4 * 2 * t * u, 1e-14);
        Eval(cubic, t, q);
        EXPECT_NEAR(q[0], 3 * t * u * u + 3 * 3 * t * t * u + 4 * t * t * t, 1e-14);
        EXPECT_NEAR(q[1], 3 * 3 * t * u * u + 3 * 3 * t * t * u, 1e-14);
        Eval(pieces, 1 + t, q);
        EXPECT_NEAR(q[0], 4 * t * u + 4 * t * t, 1e-14);
        EXPECT_NEAR(q[1], 2 * 2 * t * u, 1e-14);
        Eval(pieces, 2 + t, q);
        EXPECT_NEAR(q[0], 4 * u * u + 12 * t * u + 8 * t * t, 1e-14);
        EXPECT_NEAR(q[1], -2 * 2 * t * u, 1e-14);
    }
}

TEST(BSpline_Point_2D, EndsOfClampedAndUnclampedKnotVectors) {
    // Clamped: at U(n) and past U(n + 1) exactly the last control point.
    const Spline_Data cubic{3, {0, 0, 1, 3, 3, 3, 4, 0.5}, {0, 0, 0, 0, 1, 1, 1, 1}, {}};
    for (double t : {1.0, 1.5}) {
        double q[2];
        Eval(cubic, t, q);
        EXPECT_EQ(q[0], 4.0);
        EXPECT_EQ(q[1], 0.5);
    }
    // Uniform unclamped cubic: its ends are (P0 + 4 P1 + P2) / 6 and (P3 + 4 P4 + P5) / 6, not a
    // control point.
    const Spline_Data open{3, {0, 0, 1, 2, 2, 0, 3, 2, 4, 0, 5, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}};
    double q[2];
    Eval(open, 3.0, q);
    EXPECT_NEAR(q[0], 1.0, 1e-14);
    EXPECT_NEAR(q[1], 8.0 / 6.0, 1e-14);
    Eval(open, 6.0, q);
    EXPECT_NEAR(q[0], 4.0, 1e-14);
    EXPECT_NEAR(q[1], 4.0 / 6.0, 1e-14);
}

TEST(BSpline_Point_2D, RationalQuadraticCircleIsATrueCircleOnlyWithItsWeights) {
    const Spline_Data circle = Circle_Spline(5, -3, 10);
    Spline_Data unweighted = circle;
    unweighted.weights.clear();
    double worst = 0, worst_unweighted = 0;
    for (int k = 0; k <= 1000; ++k) {
        double q[2];
        Eval(circle, k / 1000.0, q);
        worst = std::max(worst, std::fabs(std::hypot(q[0] - 5, q[1] + 3) - 10));
        Eval(unweighted, k / 1000.0, q);
        worst_unweighted = std::max(worst_unweighted, std::fabs(std::hypot(q[0] - 5, q[1] + 3) - 10));
    }
    EXPECT_LT(worst, 1e-12);
    EXPECT_GT(worst_unweighted, 0.1);
    double q[2];
    Eval(circle, 0.125, q); // the middle of the first quarter
    EXPECT_NEAR(q[0], 5 + 10 * S2, 1e-12);
    EXPECT_NEAR(q[1], -3 + 10 * S2, 1e-12);
}

TEST(DXF_Spline_Convert, PointListFollowsTheCurveWithinTheTolerance) {
    DXF_Record d;
    d.Line.nLine = 2; // lines read from the file stay in front
    DXF_Allocate_Entities(d);
    d.Line.Data(1) = 42.0;
    d.Line.Data(12) = 43.0;
    const Spline_Data cubic{3, {0, 0, 10, 30, 30, 30, 40, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, {}};
    // An unclamped spline whose range [U(p), U(n)] is only a part of its knots.
    const Spline_Data open{
        3, {0, 0, 10, 20, 20, 0, 30, 20, 40, 0, 50, 20}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}};
    Add_Spline(d, cubic);
    Add_Spline(d, open);
    d.Spline_Tol = -0.01;
    d.Spline_Kind = 1;
    DXF_Spline_Convert(d);

    EXPECT_EQ(d.Line.Data(1), 42.0);
    EXPECT_EQ(d.Line.Data(12), 43.0);
    EXPECT_EQ(d.Arc.nArc, 0);
    EXPECT_EQ(d.Spline.nSpline, 2); // the splines stay in the record
    ASSERT_GT(d.Line.nLine, 2 + 2 * 10);
    EXPECT_EQ(d.Line.Used.Count() * 6, d.Line.Data.Count());
    // Split the new lines at the jump from the first spline's end to the second's start.
    int split = 0;
    for (int i = 4; i <= d.Line.nLine; ++i)
        if (Line_Value(d, i, 1) != Line_Value(d, i - 1, 4) || Line_Value(d, i, 2) != Line_Value(d, i - 1, 5))
            split = i;
    ASSERT_GT(split, 3);
    Expect_Chained_Lines(d, 3, split - 1);
    Expect_Chained_Lines(d, split, d.Line.nLine);
    // 2k + 1 points: an even number of lines per spline.
    EXPECT_EQ((split - 3) % 2, 0);
    EXPECT_EQ((d.Line.nLine - split + 1) % 2, 0);
    EXPECT_EQ(Line_Value(d, 3, 1), 0.0);
    EXPECT_EQ(Line_Value(d, split - 1, 4), 40.0);
    EXPECT_NEAR(Line_Value(d, split, 1), 10.0, 1e-12);
    EXPECT_NEAR(Line_Value(d, split, 2), 80.0 / 6.0, 1e-12);
    EXPECT_NEAR(Line_Value(d, d.Line.nLine, 4), 40.0, 1e-12);
    EXPECT_NEAR(Line_Value(d, d.Line.nLine, 5), 40.0 / 6.0, 1e-12);
    // Every point of the curves lies within the tolerance of its polyline.
    for (int k = 0; k <= 2000; ++k) {
        double q[2];
        Eval(cubic, k / 2000.0, q);
        ASSERT_LT(Distance_To_Lines(d, 3, split - 1, q), 0.01) << k;
        Eval(open, 3 + 3 * k / 2000.0, q);
        ASSERT_LT(Distance_To_Lines(d, split, d.Line.nLine, q), 0.01) << k;
    }
}

TEST(DXF_Spline_Convert, StraightAndDegreeOneSplines) {
    // Control points on one line: every double step passes at the largest step, 100 lines.
    DXF_Record d;
    d.Spline_Kind = 1;
    Add_Spline(d, {3, {0, 0, 1, 1, 5, 5, 6, 6}, {0, 0, 0, 0, 1, 1, 1, 1}, {}});
    DXF_Spline_Convert(d);
    EXPECT_EQ(d.Line.nLine, 100);
    Expect_Chained_Lines(d, 1, 100);
    EXPECT_EQ(Line_Value(d, 100, 4), 6.0);

    // Degree 1: the vertices lie on the control polygon.
    DXF_Record e;
    e.Spline_Kind = 1;
    e.Spline_Tol = -0.001;
    const std::vector<double> poly = {0, 0, 10, 0, 10, 5, 0, 8};
    Add_Spline(e, {1, poly, {0, 0, 1, 2, 3, 3}, {}});
    DXF_Spline_Convert(e);
    ASSERT_GT(e.Line.nLine, 0);
    for (int i = 1; i <= e.Line.nLine; ++i) {
        const double p[2] = {Line_Value(e, i, 4), Line_Value(e, i, 5)};
        double best = 1e300;
        for (int k = 0; k < 3; ++k) {
            double dist = 0;
            Chord_Deviation_2D(&poly[2 * k], p, &poly[2 * k + 2], dist);
            best = std::min(best, dist);
        }
        EXPECT_LT(best, 1e-12) << i;
    }
}

TEST(DXF_Spline_Convert, RelativeToleranceScalesWithTheSplineSize) {
    // The circle's samples span 20 x 20: a relative 0.001 is an absolute 0.02.
    const auto lines_for = [](double setting) {
        DXF_Record d;
        d.Spline_Kind = 1;
        d.Spline_Tol = setting;
        Add_Spline(d, Circle_Spline(5, -3, 10));
        DXF_Spline_Convert(d);
        std::vector<double> values(d.Line.Data.begin(), d.Line.Data.begin() + 6 * d.Line.nLine);
        return values;
    };
    const std::vector<double> relative = lines_for(0.001);
    EXPECT_EQ(relative, lines_for(-0.02));
    EXPECT_GT(lines_for(-0.002).size(), relative.size());
}

TEST(DXF_Spline_Convert, BiarcListOfARationalCircleLiesOnTheCircle) {
    DXF_Record d;
    d.Arc.nArc = 1;
    DXF_Allocate_Entities(d);
    d.Arc.Data(4) = 99.0;
    d.Spline_Kind = 0;
    d.Spline_Tol = 0.001; // T = 0.02: sampled within 0.002, fitted within 0.01
    Add_Spline(d, Circle_Spline(5, -3, 10));
    DXF_Spline_Convert(d);
    EXPECT_EQ(d.Line.nLine, 0);
    EXPECT_EQ(d.Arc.Data(4), 99.0);
    ASSERT_GE(d.Arc.nArc, 2);
    double swept = 0;
    for (int i = 2; i <= d.Arc.nArc; ++i) {
        const double* a = d.Arc.Data.At(9 * (i - 1) + 1);
        EXPECT_NEAR(a[0], 5.0, 0.02);
        EXPECT_NEAR(a[1], -3.0, 0.02);
        EXPECT_NEAR(a[3], 10.0, 0.02);
        EXPECT_EQ(a[2], 0.0);
        EXPECT_EQ(a[8], 1.0);
        swept += a[5] >= a[4] ? a[5] - a[4] : a[5] - a[4] + 2 * PI_R8;
    }
    EXPECT_NEAR(swept, 2 * PI_R8, 1e-3);
}

TEST(DXF_Spline_Convert, UnusableSplinesAreSkippedWithAWarningAndTheOthersConverted) {
    struct Case {
        const char* name;
        Spline_Data bad;
        int corrupt_first; // > 0: First_Data moved this far past the pool
    };
    const Case cases[] = {
        {"empty parameter range", {2, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 0, 0, 0}, {}}, 0},
        {"range below the parameter's resolution",
         {2, {0, 0, 1, 1, 2, 0}, {1e10, 1e10, 1e10, 1e10 + 2e-6, 1e10 + 2e-6, 1e10 + 2e-6}, {}},
         0},
        {"decreasing knots", {2, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 1, 0.5, 1}, {}}, 0},
        {"zero weight", {2, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 1, 1, 1}, {1, 0, 1}}, 0},
        {"weights for some control points", {2, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 1, 1, 1}, {1, 1}}, 0},
        {"data beyond the pool", {2, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 1, 1, 1}, {}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DXF_Record d;
        d.Spline_Kind = 1;
        Add_Spline(d, c.bad);
        if (c.corrupt_first) d.Spline.First_Data(1) += c.corrupt_first;
        Add_Spline(d, {1, {0, 0, 3, 0}, {0, 0, 1, 1}, {}});
        std::vector<std::string> log;
        Log_Capture(&log);
        DXF_Spline_Convert(d);
        Log_Capture(nullptr);
        EXPECT_EQ(d.Line.nLine, 100); // the straight second spline only
        EXPECT_EQ(Line_Value(d, 1, 1), 0.0);
        EXPECT_EQ(Line_Value(d, 100, 4), 3.0);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("spline 1 skipped"), std::string::npos) << log[0];
    }
}

TEST(Open_Dialog_DXF_Spline, AsksOnlyWhenThereAreSplinesAndCancelDropsThem) {
    Scoped_Hook_Recorder hooks;
    int asked = 0;
    int answer = 0;
    Install_DXF_Spline_Dialog([&] {
        ++asked;
        return answer;
    });
    DXF_Free(DXF);
    Open_Dialog_DXF_Spline();
    EXPECT_EQ(asked, 0);

    Add_Spline(DXF, {1, {0, 0, 3, 0}, {0, 0, 1, 1}, {}});
    DXF.Spline_Kind = 1;
    Open_Dialog_DXF_Spline(); // Cancel
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DXF.Spline.nSpline, 0);
    EXPECT_FALSE(DXF.Spline.Data.Allocated());
    EXPECT_EQ(DXF.Line.nLine + DXF.Arc.nArc, 0);

    Add_Spline(DXF, {1, {0, 0, 3, 0}, {0, 0, 1, 1}, {}});
    answer = 1;
    Open_Dialog_DXF_Spline();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(DXF.Spline.nSpline, 1);
    EXPECT_EQ(DXF.Line.nLine, 100);
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));

    // Without an installed dialog the answer is Cancel.
    Install_DXF_Spline_Dialog(nullptr);
    Open_Dialog_DXF_Spline();
    EXPECT_EQ(DXF.Spline.nSpline, 0);
    DXF_Free(DXF);
    DXF.Spline_Kind = 0;
}
