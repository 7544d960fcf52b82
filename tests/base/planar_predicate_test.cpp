#include "base/planar_predicate.h"

#include <gtest/gtest.h>

#include "base/vector.h"

namespace {

struct Side_Case {
    const char* name;
    double a[2], b[2], p[2];
    int left, left_or_on;
};

struct Segment_Case {
    const char* name;
    double a[2], b[2], c[2], d[2];
    int cross, meet;
};

} // namespace

TEST(PlanarPredicate, CrossIsTwiceTheSignedArea) {
    const double a[2] = {1, 1}, b[2] = {3, 1}, c[2] = {1, 4};
    double out = 0;
    Cross_2D(a, b, c, out);
    EXPECT_EQ(out, 6.0);
    Cross_2D(a, c, b, out);
    EXPECT_EQ(out, -6.0);
}

TEST(PlanarPredicate, SideTests) {
    const double tiny = 0.5 * EPS_R8;
    const Side_Case cases[] = {
        {"left", {0, 0}, {10, 0}, {5, 1}, 1, 1},
        {"right", {0, 0}, {10, 0}, {5, -1}, 0, 0},
        {"on the line", {0, 0}, {10, 0}, {5, 0}, 0, 1},
        {"beyond the end, on the line", {0, 0}, {10, 0}, {20, 0}, 0, 1},
        // The side measure divides by the longer extent (10): a cross product of 10 * tiny is tiny.
        {"right by less than tol", {0, 0}, {10, 0}, {5, -tiny}, 0, 1},
        {"right by more than tol", {0, 0}, {10, 0}, {5, -3 * EPS_R8}, 0, 0},
        {"left by less than tol", {0, 0}, {10, 0}, {5, tiny}, 0, 1},
        // The divisor is the larger coordinate difference, not the length: C = 2e-13 * 10 / 10.
        {"diagonal line", {0, 0}, {10, 10}, {0, 1e-12}, 1, 1},
        // a and b within tol: the undivided cross product (here 1e-13 * 5 = 5e-13) is compared.
        {"short line, undivided", {0, 0}, {1e-13, 0}, {0, 5}, 1, 1},
        {"short line, undivided, small", {0, 0}, {1e-13, 0}, {0, 4}, 0, 1},
        {"degenerate line", {1, 1}, {1, 1}, {7, 3}, 0, 1},
    };
    for (const Side_Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = -1;
        Point_Left_Of_Line_2D(c.a, c.b, c.p, ok);
        EXPECT_EQ(ok, c.left);
        ok = -1;
        Point_Left_Or_On_Line_2D(c.a, c.b, c.p, ok);
        EXPECT_EQ(ok, c.left_or_on);
    }
}

TEST(PlanarPredicate, CollinearUsesTheRawCrossProduct) {
    const double a[2] = {0, 0}, b[2] = {1000, 0};
    const double near[2] = {5, 4e-16}; // C = 4e-13 < tol
    const double off[2] = {5, 1e-15};  // C = 1e-12: a distance of 1e-15 is not collinear at this length
    int ok = -1;
    Points_Collinear_2D(a, b, near, ok);
    EXPECT_EQ(ok, 1);
    Points_Collinear_2D(a, b, off, ok);
    EXPECT_EQ(ok, 0);
}

TEST(PlanarPredicate, PointOnSegment) {
    struct Case {
        const char* name;
        double a[2], b[2], c[2];
        int on;
    } cases[] = {
        {"interior", {0, 0}, {4, 2}, {2, 1}, 1},
        {"end point", {0, 0}, {4, 2}, {4, 2}, 1},
        {"reversed segment", {4, 2}, {0, 0}, {1, 0.5}, 1},
        {"beyond the end by less than tol", {0, 0}, {4, 0}, {4 + 0.5 * EPS_R8, 0}, 1},
        {"beyond the end by more than tol", {0, 0}, {4, 0}, {4 + 4 * EPS_R8, 0}, 0},
        {"before the start, on the line", {0, 0}, {4, 0}, {-1, 0}, 0},
        {"off the line", {0, 0}, {4, 0}, {2, 1e-3}, 0},
        // Vertical: y decides. x is not examined beyond collinearity.
        {"vertical, inside", {1, 0}, {1, 4}, {1, 3}, 1},
        {"vertical, beyond", {1, 0}, {1, 4}, {1, 5}, 0},
        // At exactly 45 degrees the y axis decides as well: c's y is within tol of the end.
        {"45 degrees, at the end", {0, 0}, {2, 2}, {2 + 0.5 * EPS_R8, 2 + 0.5 * EPS_R8}, 1},
        // A segment shrunk to a point holds only the points at that point.
        {"degenerate, same point", {3, 1}, {3, 1}, {3, 1}, 1},
        {"degenerate, within tol", {3, 1}, {3, 1}, {3 + 0.5 * EPS_R8, 1 - 0.5 * EPS_R8}, 1},
        {"degenerate, same height far away", {3, 1}, {3, 1}, {1000, 1}, 0},
        {"degenerate, same x far away", {3, 1}, {3, 1}, {3, -50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = -1;
        Point_On_Segment_2D(c.a, c.b, c.c, ok);
        EXPECT_EQ(ok, c.on);
    }
}

TEST(PlanarPredicate, SegmentPairs) {
    const Segment_Case cases[] = {
        {"proper crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, 1},
        {"disjoint", {0, 0}, {1, 0}, {0, 1}, {1, 1}, 0, 0},
        {"lines cross outside the segments", {0, 0}, {1, 1}, {3, 0}, {2, 1}, 0, 0},
        {"collinear overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, 0, 1},
        {"collinear with a gap", {0, 0}, {1, 0}, {1.5, 0}, {3, 0}, 0, 0},
        {"shared end point", {0, 0}, {1, 0}, {1, 0}, {2, 1}, 0, 1},
        {"T-junction", {0, 0}, {2, 0}, {1, 0}, {1, 1}, 0, 1},
        {"T-junction, stem first", {1, 1}, {1, 0}, {0, 0}, {2, 0}, 0, 1},
        {"end almost on the other line", {0, 0}, {2, 0}, {1, 1e-14}, {1, 1}, 0, 1},
        // A segment shrunk to a point meets only what passes through that point.
        {"degenerate on the other", {1, 0}, {1, 0}, {0, 0}, {2, 0}, 0, 1},
        {"degenerate at another point's height", {5, 0}, {5, 0}, {0, -1}, {0, 0}, 0, 0},
        {"degenerate against a horizontal far away", {0, 0}, {2, 0}, {50, 0}, {50, 0}, 0, 0},
    };
    for (const Segment_Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = -1;
        Segments_Cross_2D(c.a, c.b, c.c, c.d, ok);
        EXPECT_EQ(ok, c.cross);
        ok = -1;
        Segments_Meet_2D(c.a, c.b, c.c, c.d, ok);
        EXPECT_EQ(ok, c.meet);
        // Both relations are symmetric in the two segments.
        ok = -1;
        Segments_Meet_2D(c.c, c.d, c.a, c.b, ok);
        EXPECT_EQ(ok, c.meet);
    }
}
