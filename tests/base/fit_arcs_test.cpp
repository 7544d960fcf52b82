#include "base/fit_arcs.h"
#include "base/vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Arc {
    double cx, cy, r, start, end;
};

std::vector<Arc> Fit_Arcs_Fit(double tolerance, const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    std::vector<double> room(9 * (n / 2 + 1), -1.0);
    int m = -1;
    Fit_Arcs_To_Points(tolerance, pts.data(), n, room.data(), m);
    std::vector<Arc> arcs;
    for (int k = 0; k < m; ++k) {
        const double* a = room.data() + 9 * k;
        EXPECT_EQ(a[2], 0.0);
        EXPECT_EQ(a[6], 0.0);
        EXPECT_EQ(a[7], 0.0);
        EXPECT_EQ(a[8], 1.0);
        EXPECT_TRUE(a[4] >= 0.0 && a[4] < 2 * PI_R8 && a[5] >= 0.0 && a[5] < 2 * PI_R8);
        arcs.push_back({a[0], a[1], a[3], a[4], a[5]});
    }
    // Never more records than the caller is told to make room for.
    EXPECT_LE(m, n / 2);
    return arcs;
}

double Sweep(const Arc& a) { return a.end >= a.start ? a.end - a.start : a.end - a.start + 2 * PI_R8; }

// Distance of p from the arc (its circle within the sweep, else the nearer end point).
double Distance_To_Arc(const Arc& a, double x, double y) {
    double ang = std::atan2(y - a.cy, x - a.cx);
    if (ang < 0) ang += 2 * PI_R8;
    double rel = ang - a.start;
    if (rel < 0) rel += 2 * PI_R8;
    if (rel <= Sweep(a)) return std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r);
    double best = 1e300;
    for (double t : {a.start, a.end})
        best = std::min(best, std::hypot(x - a.cx - a.r * std::cos(t), y - a.cy - a.r * std::sin(t)));
    return best;
}

void Ends(const Arc& a, double e[4]) {
    e[0] = a.cx + a.r * std::cos(a.start);
    e[1] = a.cy + a.r * std::sin(a.start);
    e[2] = a.cx + a.r * std::cos(a.end);
    e[3] = a.cy + a.r * std::sin(a.end);
}

// The arcs form one chain from the first point to the last: each shares an end with the next.
void Expect_Chain(const std::vector<Arc>& arcs, const std::vector<double>& pts, double tol) {
    ASSERT_FALSE(arcs.empty());
    double x = pts[0], y = pts[1];
    for (const Arc& a : arcs) {
        double e[4];
        Ends(a, e);
        const double d0 = std::hypot(e[0] - x, e[1] - y), d1 = std::hypot(e[2] - x, e[3] - y);
        ASSERT_LT(std::min(d0, d1), tol);
        x = d0 < d1 ? e[2] : e[0];
        y = d0 < d1 ? e[3] : e[1];
    }
    EXPECT_NEAR(x, pts[pts.size() - 2], tol);
    EXPECT_NEAR(y, pts.back(), tol);
}

} // namespace

TEST(Fit_Arcs_To_Points, PointsOfOneCircleGiveOneArcInEitherOrder) {
    std::vector<double> pts = {0, 1, 1, 0, 2, 1, 1, 2, 0.015, 1.172554339267374};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "counter-clockwise" : "reversed");
        const std::vector<Arc> arcs = Fit_Arcs_Fit(0.01, pts);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].cx, 1.0, 1e-9);
        EXPECT_NEAR(arcs[0].cy, 1.0, 1e-9);
        EXPECT_NEAR(arcs[0].r, 1.0, 1e-9);
        EXPECT_NEAR(arcs[0].start, PI_R8, 1e-9);
        EXPECT_NEAR(arcs[0].end, PI_R8 - std::atan2(0.172554339267374, 0.985), 1e-9);
        std::vector<double> reversed;
        for (std::size_t i = pts.size(); i >= 2; i -= 2)
            reversed.insert(reversed.end(), {pts[i - 2], pts[i - 1]});
        pts = reversed;
    }
}

TEST(Fit_Arcs_To_Points, DenseSamplesOfACircleGiveFewArcsOnTheCircle) {
    // 200 points over three quarters of a circle of radius 50 about (10, -20), clockwise.
    std::vector<double> pts;
    for (int k = 0; k < 200; ++k) {
        const double a = 1.0 - 1.5 * PI_R8 * k / 199.0;
        pts.insert(pts.end(), {10 + 50 * std::cos(a), -20 + 50 * std::sin(a)});
    }
    const std::vector<Arc> arcs = Fit_Arcs_Fit(1e-3, pts);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].cx, 10.0, 1e-8);
    EXPECT_NEAR(arcs[0].cy, -20.0, 1e-8);
    EXPECT_NEAR(arcs[0].r, 50.0, 1e-8);
    // Clockwise points: the arc starts at the last point.
    EXPECT_NEAR(arcs[0].start, 1.0 - 1.5 * PI_R8 + 2 * PI_R8, 1e-9);
    EXPECT_NEAR(arcs[0].end, 1.0, 1e-9);
    Expect_Chain(arcs, pts, 1e-8);
}

TEST(Fit_Arcs_To_Points, CollinearPointsGiveOneFlatArcThroughTheEnds) {
    const std::vector<Arc> arcs = Fit_Arcs_Fit(0.01, {0, 0, 1, 0, 2, 0, 3, 0});
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].r, 750.00075, 1e-6);
    // The middle of the arc lies 0.0015 below the chord.
    EXPECT_NEAR(arcs[0].cx, 1.5, 1e-6);
    EXPECT_NEAR(arcs[0].cy - arcs[0].r, -0.0015, 1e-9);
    Expect_Chain(arcs, {0, 0, 3, 0}, 1e-6);
}

TEST(Fit_Arcs_To_Points, HalvesPoorRunsAndLeavesTinyCollinearTailsOut) {
    const std::vector<double> pts = {0, 0, 1, 1, 2, 0, 3, 1, 4, 0, 4.0001, 0, 4.0002, 0};
    const std::vector<Arc> arcs = Fit_Arcs_Fit(0.01, pts);
    ASSERT_EQ(arcs.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(arcs[k].cx, 1.0 + 2 * k, 2e-4);
        EXPECT_NEAR(arcs[k].cy, 0.0, 2e-4);
        EXPECT_NEAR(arcs[k].r, 1.0, 2e-4);
        EXPECT_NEAR(arcs[k].start, 0.0, 1e-3);
        EXPECT_NEAR(arcs[k].end, PI_R8, 1e-3);
    }
}

TEST(Fit_Arcs_To_Points, PolylineBecomesAChainOfArcsCloseToEveryPoint) {
    // An L: 21 points along the x axis to (10, 0), then 20 up to (10, 10).
    std::vector<double> pts;
    for (int k = 0; k <= 20; ++k) pts.insert(pts.end(), {0.5 * k, 0.0});
    for (int k = 1; k <= 20; ++k) pts.insert(pts.end(), {10.0, 0.5 * k});
    const double tol = 0.01;
    const std::vector<Arc> arcs = Fit_Arcs_Fit(tol, pts);
    ASSERT_GE(arcs.size(), 2u);
    Expect_Chain(arcs, pts, 1e-9);
    for (std::size_t i = 0; i < pts.size(); i += 2) {
        double best = 1e300;
        for (const Arc& a : arcs) best = std::min(best, Distance_To_Arc(a, pts[i], pts[i + 1]));
        EXPECT_LT(best, 3 * tol) << "point " << i / 2 + 1;
    }
}

TEST(Fit_Arcs_To_Points, TooFewPointsGiveNoArc) {
    for (const std::vector<double>& pts : {std::vector<double>{}, {1, 2}, {0, 0, 5, 5}}) {
        EXPECT_TRUE(Fit_Arcs_Fit(0.01, pts).empty());
    }
}

TEST(Circle_Through_Chord, MovesTheCentreOntoBothEndsAndKeepsTheNearerChoice) {
    const double pts[6] = {0, 0, 1, 1, 2, 0};
    double centre[2] = {1.0, 0.3};
    int status = 0;
    Circle_Through_Chord(pts, 3, centre, 1.25, status);
    ASSERT_EQ(status, 1);
    EXPECT_NEAR(centre[0], 1.0, 1e-12);
    EXPECT_NEAR(centre[1], 0.75, 1e-12); // the other centre lies at y = -0.75
    // A radius below the half chord has no circle through both ends: the centre goes onto the chord.
    centre[0] = 1.0;
    centre[1] = 0.3;
    Circle_Through_Chord(pts, 3, centre, 0.9, status);
    EXPECT_EQ(status, 1);
    EXPECT_NEAR(std::hypot(centre[0] - 0.9, centre[1]), 0.0, 1e-12);
    Circle_Through_Chord(pts, 3, centre, 1e-14, status);
    EXPECT_EQ(status, 0);
}

namespace {

// n points on the circle about (cx, cy) of radius r from angle a0 to a1 (both included).
std::vector<double> Circle_Points(double cx, double cy, double r, double a0, double a1, int n) {
    std::vector<double> pts;
    for (int k = 0; k < n; ++k) {
        const double a = a0 + (a1 - a0) * k / (n - 1);
        pts.insert(pts.end(), {cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// A quarter circle of radius 5 about the origin from (5, 0) to (0, 5), then 20 steps of 0.5 along
// the straight line y = 5 to (-10, 5).
std::vector<double> Quarter_Then_Line() {
    std::vector<double> pts = Circle_Points(0, 0, 5, 0, PI_R8 / 2, 21);
    for (int k = 1; k <= 20; ++k) pts.insert(pts.end(), {-0.5 * k, 5.0});
    return pts;
}

// A half circle of radius 1 whose two end points are pushed 0.005 outwards: its least-squares radius
// (about 1.002) is below the half chord 1.005, so no circle of that radius reaches both ends although
// its root-mean-square deviation is well inside 0.01.
std::vector<double> Half_Circle_Ends_Out() {
    std::vector<double> pts = Circle_Points(0, 0, 1, 0, PI_R8, 21);
    for (std::size_t i : {std::size_t{0}, pts.size() - 2}) {
        pts[i] *= 1.005;
        pts[i + 1] *= 1.005;
    }
    return pts;
}

// Two half circles of radius 1 about (1, 0) and (3, 0), 3000 points each counting the shared (2, 0):
// the first runs over the top from (0, 0), the second under the axis to (4, 0).
std::vector<double> Two_Half_Circles() {
    std::vector<double> pts = Circle_Points(1, 0, 1, PI_R8, 0, 3000);
    const std::vector<double> second = Circle_Points(3, 0, 1, PI_R8, 2 * PI_R8, 3001);
    pts.insert(pts.end(), second.begin() + 2, second.end());
    return pts;
}

struct Fit_Case {
    const char* name;
    std::vector<double> pts;
    double tolerance; // ignored by the uniform fitting
    int arcs;         // expected count
    double cx, cy, r; // the first arc's circle
    double on_circle; // how closely the first arc's circle is reproduced
};

// Every point lies within `near` of some arc, and the arcs chain from the first point to the last
// (within the precision of a polar angle taken by arc cosine near 0 or pi, about 1.5e-8 radians).
void Expect_Covered(const std::vector<Arc>& arcs, const std::vector<double>& pts, double near) {
    Expect_Chain(arcs, pts, 1e-6);
    for (std::size_t i = 0; i < pts.size(); i += 2) {
        double best = 1e300;
        for (const Arc& a : arcs) best = std::min(best, Distance_To_Arc(a, pts[i], pts[i + 1]));
        EXPECT_LT(best, near) << "point " << i / 2 + 1;
    }
}

std::vector<Arc> Fit_Uniform(const std::vector<double>& pts) {
    const int n = static_cast<int>(pts.size() / 2);
    const int room = std::min(200, n / 3);
    std::vector<double> out(9 * static_cast<std::size_t>(room + 1), -1.0);
    int m = -1;
    Fit_Arcs_Uniform(pts.data(), n, out.data(), m);
    EXPECT_LE(m, room);
    // Nothing is written past the records reported.
    for (std::size_t i = 9 * static_cast<std::size_t>(std::max(m, 0)); i < out.size(); ++i)
        EXPECT_EQ(out[i], -1.0);
    std::vector<Arc> arcs;
    for (int k = 0; k < m; ++k) {
        const double* a = out.data() + 9 * k;
        for (int c = 0; c < 9; ++c) EXPECT_TRUE(std::isfinite(a[c])) << "arc " << k + 1 << " value " << c + 1;
        EXPECT_EQ(a[2], 0.0);
        EXPECT_EQ(a[8], 1.0);
        EXPECT_TRUE(a[4] >= 0.0 && a[4] < 2 * PI_R8 && a[5] >= 0.0 && a[5] < 2 * PI_R8);
        arcs.push_back({a[0], a[1], a[3], a[4], a[5]});
    }
    return arcs;
}

} // namespace

TEST(Fit_Arcs_To_Points, ExactFixturesGiveTheirArcsWithoutInvalidValues) {
    const std::vector<Fit_Case> cases = {
        // Far more points than any fixed run list would hold: still one arc.
        {"10000 points on one circle", Circle_Points(3, -2, 7, 0, 1.8 * PI_R8, 10000), 1e-3, 1, 3, -2, 7,
         1e-9},
        // The quarter stays one arc on its circle; the straight run becomes a flat arc.
        {"quarter circle then a straight run", Quarter_Then_Line(), 1e-3, 2, 0, 0, 5, 1e-9},
        // The whole run is rejected for its ends and halved into two quarters.
        {"radius below the half chord", Half_Circle_Ends_Out(), 0.01, 2, 0, 0, 1, 0.01},
    };
    for (const Fit_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.pts.size() / 2);
        std::vector<double> out(9 * static_cast<std::size_t>(n / 2 + 1), -1.0);
        int m = -1;
        Fit_Arcs_To_Points(c.tolerance, c.pts.data(), n, out.data(), m);
        for (int k = 0; k < 9 * std::max(m, 0); ++k) ASSERT_TRUE(std::isfinite(out[k])) << "value " << k;
        const std::vector<Arc> arcs = Fit_Arcs_Fit(c.tolerance, c.pts);
        ASSERT_EQ(static_cast<int>(arcs.size()), c.arcs);
        EXPECT_NEAR(arcs[0].cx, c.cx, c.on_circle);
        EXPECT_NEAR(arcs[0].cy, c.cy, c.on_circle);
        EXPECT_NEAR(arcs[0].r, c.r, c.on_circle);
        Expect_Covered(arcs, c.pts, 3 * c.tolerance);
    }
}

TEST(Fit_Arcs_To_Points, FlatArcOfAStraightRunLiesOnItsChord) {
    const std::vector<Arc> arcs = Fit_Arcs_Fit(1e-3, Quarter_Then_Line());
    ASSERT_EQ(arcs.size(), 2u);
    // Bulging 0.1 tolerance times the half chord of 5 off the line y = 5.
    EXPECT_NEAR(arcs[1].cx, -5.0, 1e-6);
    EXPECT_NEAR(arcs[1].r - std::fabs(arcs[1].cy - 5.0), 5e-4, 1e-7);
}

TEST(Fit_Arcs_Uniform, EqualPartsGrowUntilTheLastPartFits) {
    const std::vector<Fit_Case> cases = {
        // One part holding every one of 10000 points.
        {"10000 points on one circle", Circle_Points(3, -2, 7, 0, 1.8 * PI_R8, 10000), 0, 1, 3, -2, 7, 1e-9},
        // Two parts of 3000 points meeting at (2, 0); each a half circle, so rounding in the chord.
        {"two half circles", Two_Half_Circles(), 0, 2, 1, 0, 1, 1e-6},
        // The second half of the list is straight: its flat arc passes well within 0.05.
        {"quarter circle then a straight run", Quarter_Then_Line(), 0, 2, 0, 0, 5, 1e-9},
        // Nothing to fit a circle to: one flat arc over the chord, not a circle of radius 0.
        {"three collinear points", {0, 0, 1, 0, 2, 0}, 0, 1, 1, 99.9975, 100.0025, 1e-6},
    };
    for (const Fit_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Arc> arcs = Fit_Uniform(c.pts);
        ASSERT_EQ(static_cast<int>(arcs.size()), c.arcs);
        EXPECT_NEAR(arcs[0].cx, c.cx, c.on_circle);
        EXPECT_NEAR(arcs[0].cy, c.cy, c.on_circle);
        EXPECT_NEAR(arcs[0].r, c.r, c.on_circle);
        Expect_Covered(arcs, c.pts, 0.05);
    }
    const std::vector<Arc> second = Fit_Uniform(Two_Half_Circles());
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[1].cx, 3.0, 1e-6);
    EXPECT_NEAR(second[1].cy, 0.0, 1e-6);
}

// A run of equal points has nothing to draw: it gives no arc (once a circle of radius 0 about the
// origin), and the runs before it keep their arcs.
TEST(Fit_Arcs_Uniform, RunsOfEqualPointsGiveNoArc) {
    std::vector<double> equal;
    for (int k = 0; k < 5; ++k) equal.insert(equal.end(), {3.0, 4.0});
    // A zigzag no single circle follows, then 20 copies of its last point: the second of two parts
    // holds only equal points.
    std::vector<double> zigzag_then_equal = {0, 0, 1, 1, 2, 0, 3, 1};
    for (int k = 0; k < 20; ++k) zigzag_then_equal.insert(zigzag_then_equal.end(), {3.0, 1.0});
    struct Case {
        const char* name;
        std::vector<double> pts;
        std::size_t arcs;
    } cases[] = {
        {"five equal points", equal, 0},
        {"a zigzag, then equal points", zigzag_then_equal, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Arc> arcs = Fit_Uniform(c.pts);
        ASSERT_EQ(arcs.size(), c.arcs);
        for (const Arc& a : arcs) {
            EXPECT_GT(a.r, 0.1);
            // The arc starts or ends on the first point, not somewhere about the origin.
            double e[4];
            Ends(a, e);
            EXPECT_NEAR(std::min(std::hypot(e[0], e[1]), std::hypot(e[2], e[3])), 0.0, 1e-9);
        }
    }
}

TEST(Fit_Arcs_Uniform, NoArcForFewerThanThreePointsAndAtMost200) {
    for (const std::vector<double>& pts : {std::vector<double>{}, {1, 2}, {0, 0, 5, 5}}) {
        EXPECT_TRUE(Fit_Uniform(pts).empty());
    }
    // A zigzag no circle follows: the parts stop growing at 200.
    std::vector<double> zigzag;
    for (int k = 0; k < 1000; ++k) zigzag.insert(zigzag.end(), {0.5 * k, (k % 2) * 3.0});
    EXPECT_EQ(Fit_Uniform(zigzag).size(), 200u);
    // A part never shrinks to two points: 9 points give at most 3 parts.
    std::vector<double> nine;
    for (int k = 0; k < 9; ++k) nine.insert(nine.end(), {double(k), (k % 2) * 3.0});
    EXPECT_LE(Fit_Uniform(nine).size(), 3u);
}
