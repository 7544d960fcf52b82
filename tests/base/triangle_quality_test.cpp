/*
 * Scores triangle shapes in several numbered modes and tests two rules for swapping the shared
 * edge of a triangle pair. Small wrappers turn the output argument into a return value, so one
 * table can drive many modes. The plane measure is checked against the space measure of the same
 * corners at z = 0. Swap cases sit on both sides of each rule and on its ties, where the shared
 * edge and the other diagonal are compared by length.
 */
#include "base/triangle_quality.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double TRIANGLE_QUALITY_H = 0.8660254037844386; // height of the unit equilateral triangle

// Starting from -1, below the expected scores, makes a mode that writes nothing fail its check.
double Quality(int mode, const double* a, const double* b, const double* c) {
    double q = -1;
    Tri_Quality(mode, a, b, c, q);
    return q;
}

double Quality_2D(int mode, const double* a, const double* b, const double* c) {
    double q = -1;
    Tri_Quality_2D(mode, a, b, c, q);
    return q;
}

} // namespace

TEST(Triangle_Quality, MeasuresOfReferenceTriangles) {
    // Equilateral, tilted out of the coordinate planes.
    const double e1[3] = {0, 0, 0}, e2[3] = {1, 0, 0},
                 e3[3] = {0.5, TRIANGLE_QUALITY_H * 0.6, TRIANGLE_QUALITY_H * 0.8};
    const double r1[3] = {0, 0, 0}, r2[3] = {3, 0, 0}, r3[3] = {0, 4, 0};
    struct Case {
        int mode;
        double equilateral, right_345;
    };
    // With inradius 1 and circumradius 2.5, the 3-4-5 score of 0.8 equals 2 * 1/2.5. The mode 3
    // value equals 2 * sqrt(3) * 1/5, using the longest side 5. Mode 1 is expected to give 0 even
    // for the equilateral triangle.
    const Case cases[] = {
        {0, 1.0, 0.8}, {4, 1.0, 0.8}, {7, 1.0, 0.8}, {2, 1.0, 0.8}, {3, 1.0, 0.6928203230275509},
        {1, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Quality(c.mode, e1, e2, e3), c.equilateral, 1e-12) << "mode " << c.mode;
        EXPECT_NEAR(Quality(c.mode, r1, r2, r3), c.right_345, 1e-12) << "mode " << c.mode;
        EXPECT_NEAR(Quality(c.mode, r3, r2, r1), c.right_345, 1e-12) << "mode " << c.mode << " reversed";
    }
}

TEST(Triangle_Quality, DegenerateTrianglesScoreZeroInEveryMode) {
    const double a[3] = {0, 0, 0}, b[3] = {1, 1, 1}, c[3] = {3, 3, 3}, needle[3] = {1e-14, 0, 0};
    // Mode 3 takes the area from the three lengths, whose rounding leaves a flat triangle an area of
    // the order of the square root of the rounding unit.
    for (int mode = 0; mode <= 5; ++mode) {
        const double slack = mode == 3 ? 1e-7 : 0.0;
        EXPECT_NEAR(Quality(mode, a, b, c), 0.0, slack) << "collinear, mode " << mode;
        EXPECT_EQ(Quality(mode, a, a, b), 0.0) << "coincident, mode " << mode;
        // The edge of 1e-14 must give exactly 0 in mode 3 as well, where the collinear case is
        // allowed some slack.
        EXPECT_EQ(Quality(mode, a, needle, b), 0.0) << "edge below the tolerance, mode " << mode;
        const double pa[2] = {0, 0}, pb[2] = {1, 1}, pc[2] = {3, 3};
        EXPECT_NEAR(Quality_2D(mode, pa, pb, pc), 0.0, slack) << "collinear 2-D, mode " << mode;
        EXPECT_EQ(Quality_2D(mode, pa, pa, pb), 0.0) << "coincident 2-D, mode " << mode;
    }
}

// The plane measure is the space measure for both orientations: a shape measure does not depend on
// the order in which the corners are listed.
TEST(Triangle_Quality, PlaneMeasureMatchesTheSpaceMeasure) {
    const double ccw[3][2] = {{0, 0}, {1, 0}, {0.5, TRIANGLE_QUALITY_H}};
    const double obtuse[3][2] = {{0, 0}, {4, 0}, {1, 0.7}};
    for (const auto* t : {ccw, obtuse}) {
        const double s1[3] = {t[0][0], t[0][1], 0}, s2[3] = {t[1][0], t[1][1], 0},
                     s3[3] = {t[2][0], t[2][1], 0};
        // Mode 1 is left out because it scores the equilateral triangle 0 and could not meet the
        // check that want is positive. That check keeps two zeros from passing as agreement.
        for (int mode : {0, 2, 3, 4}) {
            double want = Quality(mode, s1, s2, s3);
            EXPECT_GT(want, 0.0);
            // The clockwise order is measured in every mode.
            EXPECT_NEAR(Quality_2D(mode, t[0], t[2], t[1]), want, 1e-12) << "mode " << mode << " clockwise";
            // Counter-clockwise corners count as unusable in mode 2 only.
            double ccw_want = mode == 2 ? 0.0 : want;
            EXPECT_NEAR(Quality_2D(mode, t[0], t[1], t[2]), ccw_want, 1e-12) << "mode " << mode;
        }
    }
    EXPECT_NEAR(Quality_2D(2, ccw[0], ccw[2], ccw[1]), 1.0, 1e-12);
    const double line[3][2] = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(Quality_2D(2, line[0], line[2], line[1]), 0.0);
}

TEST(Triangle_Quality, SwapTests) {
    const double p1[3] = {0, 0, 0}, p2[3] = {2, 0, 0};
    struct Case {
        const char* name;
        double p3[3], p4[3];
        int angles;
    };
    // The corners p3 and p4 face the shared edge p1-p2, and a swap is due when their angles add up
    // to more than pi. Heights 0.2 and 3 give about 157 + 37 = 194 degrees, so swap; 0.9 and 3
    // give about 96 + 37 = 133, so keep. At exactly pi the shorter diagonal wins: 1.9 beats 2,
    // while the square's tie keeps the edge.
    const Case angle_cases[] = {
        {"both opposite angles obtuse", {1, 0.1, 0}, {1, -0.1, 0}, 1},
        {"both acute", {1, 5, 0}, {1, -5, 0}, 0},
        {"square: on one circle, equal diagonals", {1, 1, 0}, {1, -1, 0}, 0},
        {"one obtuse, sum above pi", {1, 0.2, 0}, {1, -3, 0}, 1},
        {"one obtuse, sum below pi", {1, 0.9, 0}, {1, -3, 0}, 0},
        {"on one circle, shared edge the longer diagonal", {1, 1, 0}, {0.4, -0.8, 0}, 1},
        {"flat pair", {3, 0, 0}, {4, 0, 0}, 0},
    };
    for (const Case& c : angle_cases) {
        int swap = -1;
        Swap_Test_Angles(p1, p2, c.p3, c.p4, swap);
        EXPECT_EQ(swap, c.angles) << c.name;
    }

    const double q1[3] = {0, 0, 0}, q2[3] = {4, 0, 0};
    struct Circle_Case {
        const char* name;
        double p3[3], p4[3];
        int swap;
    };
    // In the first row the circle through q1, q2 and p3 has centre (2,-3.75) and radius 4.25; p4
    // is 3.25 away, hence inside. In the fourth row both diagonals measure 4, and the tie keeps
    // the edge. In the last row q2-p4 is 5 long, so the shared edge of 4 is not the longest.
    const Circle_Case circle_cases[] = {
        {"far corner inside the circle", {2, 0.5, 0}, {2, -0.5, 0}, 1},
        {"far corner outside", {2, 3, 0}, {2, -3, 0}, 0},
        {"unequal triangles, far corner inside", {2, 1, 0}, {1.5, -0.3, 0}, 1},
        {"on the circle, shared edge longer", {2, 2, 0}, {2, -2, 0}, 0},
        {"both triangles flat: longest-edge rule", {1, 0, 0}, {3, 0, 0}, 1},
        {"flat, but the other diagonal is not shorter", {1, 0, 0}, {-1, 0, 0}, 0},
    };
    for (const Circle_Case& c : circle_cases) {
        int swap = -1;
        Swap_Test_Circle(q1, q2, c.p3, c.p4, swap);
        EXPECT_EQ(swap, c.swap) << c.name;
    }
}
