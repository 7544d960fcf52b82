#include "base/incidence.h"
#include "base/vector.h"

#include <gtest/gtest.h>

namespace {

constexpr double incidence_tol = EPS_R8;

TEST(Incidence, PointsCoincideUpToTheToleranceInclusive) {
    struct Case {
        double q[3];
        int expect;
    } cases[] = {
        {{0, 0, 0}, 1},                   // the same point
        {{incidence_tol, 0, 0}, 1},       // exactly incidence_tol apart
        {{0, 0, 0.9 * incidence_tol}, 1}, // closer than incidence_tol
        {{0, 2 * incidence_tol, 0}, 0},   // farther than incidence_tol
        {{1, 1, 1}, 0},
    };
    const double p[3] = {0, 0, 0};
    for (const Case& c : cases) {
        int ok = 7;
        Points_Coincide(3, p, c.q, ok);
        EXPECT_EQ(ok, c.expect) << c.q[0] << " " << c.q[1] << " " << c.q[2];
    }
}

TEST(Incidence, PointsMergeGivesTheMidpointOnlyOnYes) {
    const double p[2] = {1, 2}, q[2] = {1 + incidence_tol, 2};
    double x[2] = {-1, -1};
    int ok;
    Points_Merge(2, p, q, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 1 + incidence_tol / 2);
    EXPECT_DOUBLE_EQ(x[1], 2);

    const double far[2] = {3, 2};
    double y[2] = {-1, -1};
    Points_Merge(2, p, far, y, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(y[0], -1); // untouched
}

// Segment from (0,0,0) to (2,0,0): on the line and on the segment near its ends and sides.
TEST(Incidence, LineAndSegmentRulesNearTheEndsAndSides) {
    struct Case {
        double p[3];
        int on_line, on_segment;
    } cases[] = {
        {{1, 0, 0}, 1, 1},
        {{0, 0, 0}, 1, 1},
        {{2, 0, 0}, 1, 1},
        {{2 + 0.5 * incidence_tol, 0, 0}, 1, 1}, // beyond b by less than incidence_tol
        {{-0.5 * incidence_tol, 0, 0}, 1, 1},
        {{2 + 2 * incidence_tol, 0, 0}, 1, 0}, // beyond b by more than incidence_tol: on the line only
        {{-5, 0, 0}, 1, 0},
        {{1, 0, 0.9 * incidence_tol}, 1, 1}, // beside the segment within incidence_tol
        {{1, 2 * incidence_tol, 0}, 0, 0},
        {{5, 0, 1}, 0, 0},
    };
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0};
    for (const Case& c : cases) {
        int ok = 7;
        Point_On_Line(3, a, b, c.p, ok);
        EXPECT_EQ(ok, c.on_line) << "line " << c.p[0] << " " << c.p[1] << " " << c.p[2];
        Point_On_Segment(3, a, b, c.p, ok);
        EXPECT_EQ(ok, c.on_segment) << "segment " << c.p[0] << " " << c.p[1] << " " << c.p[2];
        // The same rules in the plane.
        if (c.p[2] == 0) {
            Point_On_Line(2, a, b, c.p, ok);
            EXPECT_EQ(ok, c.on_line);
            Point_On_Segment(2, a, b, c.p, ok);
            EXPECT_EQ(ok, c.on_segment);
        }
    }
}

TEST(Incidence, ProjectionsGiveTheFootOfThePoint) {
    const double a[3] = {1, 1, 1}, b[3] = {1, 4, 1}, p[3] = {1 + 0.5 * incidence_tol, 3, 1};
    double x[3];
    int ok;
    Point_On_Line_Project(3, a, b, p, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 1);
    EXPECT_DOUBLE_EQ(x[1], 3);
    EXPECT_DOUBLE_EQ(x[2], 1);

    const double beyond[3] = {1, 6, 1};
    Point_On_Line_Project(3, a, b, beyond, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[1], 6);
    double y[3] = {9, 9, 9};
    Point_On_Segment_Project(3, a, b, beyond, y, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(y[1], 9); // written only on yes
}

// a and b closer than incidence_tol: the line is the point a, the segment its midpoint.
TEST(Incidence, DegenerateLineIsItsStartDegenerateSegmentItsMidpoint) {
    const double a[2] = {0, 0}, b[2] = {0.8 * incidence_tol, 0};
    const double near_a[2] = {-0.8 * incidence_tol,
                              0}; // 0.8 incidence_tol from a, 1.2 incidence_tol from the midpoint
    const double near_m[2] = {1.2 * incidence_tol,
                              0}; // 1.2 incidence_tol from a, 0.8 incidence_tol from the midpoint
    int ok;
    Point_On_Line(2, a, b, near_a, ok);
    EXPECT_EQ(ok, 1);
    Point_On_Segment(2, a, b, near_a, ok);
    EXPECT_EQ(ok, 0);
    Point_On_Line(2, a, b, near_m, ok);
    EXPECT_EQ(ok, 0);
    Point_On_Segment(2, a, b, near_m, ok);
    EXPECT_EQ(ok, 1);

    double x[2];
    Point_On_Line_Project(2, a, b, near_a, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], -0.4 * incidence_tol); // midpoint of a and p
    Point_On_Segment_Project(2, a, b, near_m, x, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(x[0], 0.8 * incidence_tol); // midpoint of (midpoint of a, b) and p, not p
}

TEST(Incidence, DirectionRuleScalesWithTheDirection) {
    const double a[2] = {1, 1};
    struct Case {
        double d[2], p[2];
        int ok;
        double t;
    } cases[] = {
        {{1, 0}, {4, 1}, 1, 3},
        {{1, 0}, {-2, 1}, 1, -3},
        {{2, 0}, {4, 1}, 1, 6},                           // t is scaled by |d|
        {{1, 0}, {4, 1 + 0.3 * incidence_tol}, 1, 3},     // beside the line within incidence_tol
        {{10, 0}, {4, 1 + 0.3 * incidence_tol}, 0, 0},    // the same offset times |d| exceeds incidence_tol
        {{1e6, 1e6}, {1 + 0.5 * incidence_tol, 1}, 1, 0}, // p coincides with a: t = 0 whatever d is
        {{0, 1}, {4, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        double t = 99;
        int ok = 7;
        Point_On_Line_Dir_Param(2, a, c.d, c.p, t, ok);
        EXPECT_EQ(ok, c.ok) << c.p[0] << " " << c.p[1];
        EXPECT_DOUBLE_EQ(t, c.t) << c.p[0] << " " << c.p[1];
        Point_On_Line_Dir(2, a, c.d, c.p, ok);
        EXPECT_EQ(ok, c.ok);
    }
}

} // namespace
