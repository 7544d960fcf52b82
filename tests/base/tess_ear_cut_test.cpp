/*
 * Cuts polygon rings into triangles and checks the result, then checks the geometric helpers one
 * at a time. The fixture tests load a ring into the global record Tess, run the cutting on the
 * global ring arrays and read triangles, edges and faces back out of that record. Record and log
 * capture are shared by the whole process, so the fixture resets the one and detaches the other
 * after each test. Numbering is 1-based throughout: node v has its x at 2v-1 and its y at 2v, and
 * triangle t has its corners at 3t-2 to 3t. The plain tests at the end hand points straight to the
 * helpers.
 */
#include "base/tess_ear_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/tess_mesh.h"
#include "base/vector.h"
#include "platform/log.h"
#include "tess_test_support.h"

using tess_test::Record_Edge;
using tess_test::Record_Triangles;
using tess_test::Triangle;

namespace {

class Tess_Ear_Cut : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log_); }
    void TearDown() override {
        // The capture points into this fixture, so it has to be detached before log_ is destroyed.
        Log_Capture(nullptr);
        Tess_Reset();
    }
    // May be called repeatedly in one test without a reset in between, as the table loop below
    // does, so the preparation has to start a fresh record.
    void Cut(const std::vector<double>& pts) {
        tess_test::Prepare_Ring(pts);
        Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge);
    }
    std::vector<std::string> log_;
};

// Positive for counter-clockwise corners, negative for clockwise ones: (0, 0), (1, 0), (0, 1)
// gives 0.5.
double Tess_Ear_Cut_Signed_Area(const double* a, const double* b, const double* c) {
    return 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
}

} // namespace

TEST_F(Tess_Ear_Cut, SmallestAngleFirstOnSmallPolygons) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        // Compared in cutting order and with the corner order kept as previous, ear, next. In the
        // square the four angles tie, the last one wins, and corner 4 is cut first as (3, 4, 1),
        // leaving diagonal 3-1 as edge 5.
        std::vector<Triangle> triangles;
        std::vector<std::pair<int, int>> diagonals; // edges n + 1, n + 2, ...
    };
    const Case cases[] = {
        {"triangle", {0, 0, 1, 0, 0, 1}, {{3, 1, 2}}, {}},
        {"square", {0, 0, 1, 0, 1, 1, 0, 1}, {{3, 4, 1}, {1, 2, 3}}, {{3, 1}}},
        {"rhombus", {-2, 0, 0, -1, 2, 0, 0, 1}, {{2, 3, 4}, {4, 1, 2}}, {{2, 4}}},
        {"L hexagon",
         {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2},
         {{5, 6, 1}, {4, 5, 1}, {4, 1, 2}, {2, 3, 4}},
         {{5, 1}, {4, 1}, {4, 2}}},
        {"pentagon", {0, 0, 10, 0, 10, 1, 5, 1.2, 0, 1}, {{1, 2, 3}, {1, 3, 4}, {4, 5, 1}}, {{1, 3}, {1, 4}}},
        // Straight corners are candidates; the ears at 4 and 1 hold another point on a side.
        {"collinear", {0, 0, 1, 0, 2, 0, 3, 0}, {{2, 3, 4}, {4, 1, 2}}, {{2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cut(c.pts);
        const int n = static_cast<int>(c.pts.size() / 2);
        EXPECT_EQ(Record_Triangles(), c.triangles);
        ASSERT_EQ(Tess.E2.nEdge, n + static_cast<int>(c.diagonals.size()));
        for (size_t d = 0; d < c.diagonals.size(); ++d) {
            const int e = n + 1 + static_cast<int>(d);
            EXPECT_EQ(Record_Edge(e), c.diagonals[d]) << "edge " << e;
            EXPECT_EQ(Tess.E2.Type(e), 0);
        }
        // The flag array is working storage of one cut and must be released by its end.
        EXPECT_FALSE(Tess_Ring_Flag.Allocated());
        tess_test::Expect_Consistent_Topology();
        // Every diagonal ends up with a triangle on each side, every polygon side with one.
        for (int e = 1; e <= Tess.E2.nEdge; ++e) {
            // Edge e keeps its two triangles at 2e-1 and 2e. For the square, edges 1 to 4 have
            // slot 2e at zero, while diagonal 5 fills both 9 and 10.
            EXPECT_NE(Tess.E2.Face(2 * e - 1), 0);
            EXPECT_EQ(Tess.E2.Face(2 * e) != 0, e > n) << "edge " << e;
        }
    }
}

TEST_F(Tess_Ear_Cut, TriangleEdgesFollowTheRing) {
    Cut({0, 0, 1, 0, 0, 1});
    // The triangle is stored as (3, 1, 2), so its sides 3-1, 1-2 and 2-3 are ring edges 3, 1 and
    // 2.
    EXPECT_EQ(Tess.T3.Edge(1), 3);
    EXPECT_EQ(Tess.T3.Edge(2), 1);
    EXPECT_EQ(Tess.T3.Edge(3), 2);
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(Tess.V2.Face(v), 1);
    // Counter-clockwise triangles get no quality; the angle slot holds the angle at corner 2.
    EXPECT_EQ(Tess.T3.Quality(1), 0.0);
    // The second stored corner is node 1 at the origin, hence the right angle.
    EXPECT_NEAR(Tess.T3.Angle(1), 0.5 * PI_R8, 1e-14);
}

TEST_F(Tess_Ear_Cut, NoTriangleHoldsAnotherPointOfAConcaveRing) {
    // A U whose smallest corner (2) would make the ear 1, 2, 3 around the inner corners 5 and 6.
    const std::vector<double> pts = {0, 0, 3.5, 0, 3, 3, 2, 3, 2, 1, 1, 1, 1, 3, 0, 3};
    const int n = static_cast<int>(pts.size() / 2);
    Cut(pts);
    // A ring of n corners yields n - 2 triangles, here 6 from 8.
    ASSERT_EQ(Tess.T3.nFace, n - 2);
    // Compared as sets, so the forbidden ear is caught whichever corner it starts with.
    for (const Triangle& t : Record_Triangles())
        EXPECT_NE(std::set<int>(t.begin(), t.end()), (std::set<int>{1, 2, 3}));
    double area = 0.0;
    for (int t = 1; t <= Tess.T3.nFace; ++t) {
        const double* a = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t - 2) - 1);
        const double* b = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t - 1) - 1);
        const double* c = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t) - 1);
        EXPECT_GT(Tess_Ear_Cut_Signed_Area(a, b, c), 0.0) << "triangle " << t;
        area += Tess_Ear_Cut_Signed_Area(a, b, c);
        const double tri[6] = {a[0], a[1], b[0], b[1], c[0], c[1]};
        for (int v = 1; v <= n; ++v) {
            const double* p = Tess.V2.XY.At(2 * v - 1);
            // Compares addresses within the coordinate array, which identifies the node itself
            // rather than its position.
            if (p == a || p == b || p == c) continue;
            int where = 0;
            Tess_Point_In_Polygon(p, tri, 3, where);
            // Result 2 means outside. A node on a side or corner of the triangle gives 4 or 3 and
            // fails as well.
            EXPECT_EQ(where, 2) << "node " << v << " in triangle " << t;
        }
    }
    // Shoelace sum over the ring, where k % n + 1 leads from the last node back to node 1. The U
    // has an area of 9.75 - 2 = 7.75.
    double ring_area = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double* p = Tess.V2.XY.At(2 * k - 1);
        const double* q = Tess.V2.XY.At(2 * (k % n + 1) - 1);
        ring_area += 0.5 * (p[0] * q[1] - q[0] * p[1]);
    }
    EXPECT_NEAR(area, ring_area, 1e-9 * ring_area);
    tess_test::Expect_Consistent_Topology();
}

TEST_F(Tess_Ear_Cut, RepeatedPointIsLoggedAndNeverInsideAnEar) {
    Cut({0, 0, 1, 0, 1, 0, 1, 1, 0, 1});
    // The expected list takes its length from the log itself, so the number of messages is free
    // and just their text is fixed. An empty log would pass here, which is why the next check is
    // needed.
    EXPECT_EQ(log_, std::vector<std::string>(log_.size(), "zero length"));
    EXPECT_FALSE(log_.empty());
    ASSERT_EQ(Tess.T3.nFace, 3);
    for (int t = 1; t <= 3; ++t) {
        const double* a = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t - 2) - 1);
        const double* b = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t - 1) - 1);
        const double* c = Tess.V2.XY.At(2 * Tess.T3.Face(3 * t) - 1);
        // Zero is allowed because nodes 2 and 3 coincide, and the triangle on the side between
        // them has no area.
        EXPECT_GE(Tess_Ear_Cut_Signed_Area(a, b, c), 0.0) << "triangle " << t;
    }
    tess_test::Expect_Consistent_Topology();
}

TEST_F(Tess_Ear_Cut, ClockwiseRingEndsWithoutTriangles) {
    // Read counter-clockwise from next to previous, each corner of this ring measures 270 degrees,
    // so none qualifies as an ear and the four sides stay the only edges.
    Cut({0, 0, 0, 1, 1, 1, 1, 0});
    EXPECT_EQ(Tess.T3.nFace, 0);
    EXPECT_EQ(Tess.E2.nEdge, 4);
    EXPECT_FALSE(Tess_Ring_Flag.Allocated());
}

TEST_F(Tess_Ear_Cut, ShortRingWritesToChannel88Only) {
    tess_test::Scoped_Temp_Folder temp;
    for (int m : {2, 0}) {
        Tess_Reset();
        // Just the node count is set; the call has to return before it needs any ring data.
        Tess.V2.nXYZ = m;
        Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge);
        EXPECT_EQ(Tess.T3.nFace, 0);
        EXPECT_FALSE(Tess_Ring_Flag.Allocated());
    }
    // Both calls leave their line in the file, so the second write appends instead of replacing
    // the first.
    EXPECT_EQ(tess_test::Read_File(temp.Path() + TESS_CHANNEL_88_FILE), "nPoly < 3\r\nnPoly < 3\r\n");
    EXPECT_TRUE(log_.empty());
}

TEST_F(Tess_Ear_Cut, RingThatDoesNotFitTheRecordStops) {
    tess_test::Prepare_Ring({0, 0, 1, 0, 1, 1, 0, 1});
    // The ring has four nodes, so 9 refers to none of them.
    Tess_Ring_Node(2) = 9;
    EXPECT_THROW(Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge), Fatal_Stop_Error);
}

TEST_F(Tess_Ear_Cut, FlagsAndSmallestAngle) {
    tess_test::Prepare_Ring({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2});
    Array_I4 flag;
    Array_Resize_I4(flag, 6);
    // With 0 as the first argument all positions are flagged; a position number, as used further
    // down, refreshes the two neighbours of that position.
    Tess_Reflex_Flags(0, Tess_Ring_Node, flag, 6);
    EXPECT_EQ(std::vector<int>(flag.begin(), flag.end()), (std::vector<int>{0, 0, 0, 1, 0, 0}));
    int start = -9;
    Tess_Min_Angle_Position(Tess_Ring_Node, flag, 6, start);
    EXPECT_EQ(start, 5); // all right angles equal: the last one, minus one
    // The mark is added on top of the reflex flag and takes position 6 out of the choice, so the
    // tie now goes to position 5 and the start becomes 4.
    flag(6) += TESS_FLAG_REJECTED;
    Tess_Min_Angle_Position(Tess_Ring_Node, flag, 6, start);
    EXPECT_EQ(start, 4);
    // With a count of three the start is 0, which makes corner 1 the ear, as in the triangle (3,
    // 1, 2) above.
    Tess_Min_Angle_Position(Tess_Ring_Node, flag, 3, start);
    EXPECT_EQ(start, 0);

    // Position 3 as if cut: corner 2 now sees 1 -> 2 -> 4 (a left turn), corner 4 sees 2 -> 4 -> 5.
    flag(2) = flag(4) = 7;
    // The 7s are filler that shows both neighbours are rewritten. Corner 4 becomes reflex because
    // the path from (2, 0) over (1, 1) to (1, 2) turns right.
    Tess_Reflex_Flags(3, Tess_Ring_Node, flag, 6);
    EXPECT_EQ(flag(2), 0);
    EXPECT_EQ(flag(4), 1);
}

TEST(Tess_Point_In_Polygon, UnitSquare) {
    const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
    struct Case {
        double q[2];
        int where;
    };
    // Results are 1 inside, 2 outside, 3 on a corner and 4 on a side. The last case lies 1e-300
    // above the bottom side and still counts as inside, so closeness alone does not make a point a
    // side point.
    const Case cases[] = {
        {{0.5, 0.5}, 1},  {{2, 0.5}, 2}, {{0, 0}, 3},    {{0, 1}, 3}, {{0.5, 0}, 4}, {{1, 0.5}, 4},
        {{0.5, 1}, 4},    {{0, 0.5}, 1}, // the left side is met from its upper corner: not recognised
        {{1, 1}, 4},                     // the right side, met from its lower corner, comes before corner 3
        {{-0.5, 0.5}, 2}, {{0.5, 2}, 2}, {{0.5, -1}, 2}, {{1, 2}, 2}, {{0, -1}, 2},  {{0.5, 1e-300}, 1},
    };
    for (const Case& c : cases) {
        int where = 0;
        Tess_Point_In_Polygon(c.q, square, 4, where);
        EXPECT_EQ(where, c.where) << c.q[0] << ", " << c.q[1];
    }
}

TEST(Tess_Point_In_Polygon, CornersStraightBelowCountOncePerNeighbourOnTheRight) {
    // A concave polygon whose corners at x = 2 lie straight below the points tested.
    const double pts[] = {0, 0, 2, 1, 4, 0, 4, 5, 2, 3, 0, 5};
    struct Case {
        double q[2];
        int where;
    };
    // An odd count below the point means inside. Under (2, 2) lies corner (2, 1) with one
    // neighbour to the right, so the count is 1. Under (2, 4) corner (2, 3) adds another, making 2
    // and thus outside.
    const Case cases[] = {{{2, 2}, 1}, {{2, 4}, 2}, {{2, 0.5}, 2}, {{2, 3}, 3}, {{1, 4}, 4}};
    for (const Case& c : cases) {
        int where = 0;
        Tess_Point_In_Polygon(c.q, pts, 6, where);
        EXPECT_EQ(where, c.where) << c.q[0] << ", " << c.q[1];
    }
}

TEST(Tess_Interior_Angle, CounterClockwiseFromNextToPrevious) {
    struct Case {
        double prev[2], cur[2], next[2];
        double theta;
    };
    const Case cases[] = {
        {{0, 1}, {0, 0}, {1, 0}, 0.5 * PI_R8}, // convex corner of a ccw polygon
        {{1, 0}, {0, 0}, {0, 1}, 1.5 * PI_R8}, // reflex
        {{-1, 0}, {0, 0}, {1, 0}, PI_R8},      // straight
        {{2, 0}, {0, 0}, {1, 0}, 0.0},         // folded back
        {{0, 0}, {0, 0}, {1, 0}, 0.0},         // zero side
    };
    for (const Case& c : cases) {
        double theta = -1;
        Tess_Interior_Angle(c.prev, c.cur, c.next, theta);
        EXPECT_NEAR(theta, c.theta, 1e-14);
    }
}

TEST(Tess_Compare_Angles, SmallerAngleAtPredecessorGivesMinusOne) {
    // Chain p0 ... p4 around a counter-clockwise ring; p2 has just been cut.
    const double p0[2] = {0, 2}, p1[2] = {0, 0}, p2[2] = {5, -1}, p3[2] = {4, 0}, p4[2] = {5, 1};
    int r = 9;
    Tess_Compare_Angles(p0, p1, p2, p3, p4, 5, r); // 90 degrees at p1, 135 at p3
    EXPECT_EQ(r, -1);
    const double q4[2] = {3, 1};
    Tess_Compare_Angles(p0, p1, p2, p3, q4, 5, r); // 45 degrees at p3
    EXPECT_EQ(r, 1);
    const double e4[2] = {4, 1};
    Tess_Compare_Angles(p0, p1, p2, p3, e4, 5, r); // equal angles go to the successor
    EXPECT_EQ(r, 1);
    // The points that gave -1 with a count of five give 0 with three, so neither neighbour is
    // preferred.
    Tess_Compare_Angles(p0, p1, p2, p3, p4, 3, r);
    EXPECT_EQ(r, 0);
}

TEST(Tess_Diagonal_Inside, MarginAtBothEnds) {
    // Square 0 (p0), 1 (p1), 2 (p2), 3 (p3) with p4 = p0 style neighbours.
    const double p0[2] = {0, 1}, p1[2] = {0, 0}, p2[2] = {1, 0}, p3[2] = {1, 1}, p4[2] = {0, 1};
    int r = 9;
    Tess_Diagonal_Inside(p0, p1, p2, p3, p4, 4, r);
    EXPECT_EQ(r, 1);
    // A diagonal along a side of the corner at p1 leaves no margin.
    const double q3[2] = {0, 1};
    // The diagonal from p1 now runs along the side p1-p0, the very edge of the 90 degree corner.
    Tess_Diagonal_Inside(p0, p1, p2, q3, p4, 4, r);
    EXPECT_EQ(r, 0);
    // Outside the corner at p1.
    const double s3[2] = {-1, 1};
    // The direction to (-1, 1) is at 135 degrees, past the corner's 90.
    Tess_Diagonal_Inside(p0, p1, p2, s3, p4, 4, r);
    EXPECT_EQ(r, 0);
    // Same points as the first call, but a count of three leaves no diagonal to cut.
    Tess_Diagonal_Inside(p0, p1, p2, p3, p4, 3, r);
    EXPECT_EQ(r, 0);
}

TEST(Tess_Line_Through, LineAndZeroLength) {
    std::vector<std::string> log;
    Log_Capture(&log);
    double a = 7, b = 7, c = 7;
    int ok = 9;
    Tess_Line_Through(0, 0, 1, 0, a, b, c, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(c, 0.0);
    Tess_Line_Through(2, 3, 5, 7, a, b, c, ok);
    // Both end points must satisfy a*x + b*y + c = 0 without any rounding remainder.
    EXPECT_EQ(a * 2 + b * 3 + c, 0.0);
    EXPECT_EQ(a * 5 + b * 7 + c, 0.0);
    EXPECT_TRUE(log.empty());

    // The 7s make it visible that a failed call leaves the coefficients as they were.
    a = b = c = 7;
    Tess_Line_Through(1, 1, 1, 1, a, b, c, ok);
    // No fixture cleans up here, so the capture must be dropped before the local log goes out of
    // scope.
    Log_Capture(nullptr);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 7.0);
    EXPECT_EQ(c, 7.0);
    EXPECT_EQ(log, std::vector<std::string>{"zero length"});
}
