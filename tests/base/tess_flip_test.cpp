#include "base/tess_flip.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/tess_driver.h"
#include "base/tess_ear_cut.h"
#include "base/tess_measure.h"
#include "base/tess_mesh.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "tess_test_support.h"

using tess_test::Record_Edge;
using tess_test::Record_Triangles;
using tess_test::Triangle;

namespace {

const std::vector<double> L_HEXAGON = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
const std::vector<double> PENTAGON = {0, 0, 10, 0, 10, 1, 5, 1.2, 0, 1};

class Tess_Flip : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log_); }
    void TearDown() override {
        Log_Capture(nullptr);
        Tess_Reset();
    }
    // The record right after the ear cutting of a polygon.
    void Cut(const std::vector<double>& pts) {
        tess_test::Prepare_Ring(pts);
        Tess_Ear_Cutting(Tess_Ring_Node, Tess_Ring_Edge);
    }
    // Nodes at the given working coordinates and triangles with the given corners (edges not set).
    void Nodes_And_Triangles(const std::vector<double>& xy, const std::vector<Triangle>& triangles) {
        Tess_Reset();
        Tess.V2.nXYZ = static_cast<int>(xy.size() / 2);
        Tess.T3.nFace = static_cast<int>(triangles.size());
        Tess_Mesh_Resize(Tess);
        for (int k = 1; k <= 2 * Tess.V2.nXYZ; ++k) Tess.V2.XY(k) = xy[k - 1];
        for (int t = 1; t <= Tess.T3.nFace; ++t) {
            for (int p = 1; p <= 3; ++p) Tess.T3.Face(3 * t - 3 + p) = triangles[t - 1][p - 1];
        }
        Tess_Tri_Update(1, Tess.T3.nFace);
    }
    std::vector<std::string> log_;
};

} // namespace

TEST_F(Tess_Flip, LongestEdgeRuleOnSmallPolygons) {
    struct Case {
        const char* name;
        std::vector<double> pts;
        int edge;
        std::pair<int, int> ends;
        std::vector<Triangle> triangles;
    };
    const Case cases[] = {
        // 5-1 is the longest side of (5, 6, 1) and (4, 5, 1) and longer than 6-4.
        {"L hexagon", L_HEXAGON, 7, {4, 6}, {{5, 6, 4}, {4, 6, 1}, {4, 1, 2}, {2, 3, 4}}},
        {"pentagon", PENTAGON, 6, {4, 2}, {{1, 2, 4}, {2, 3, 4}, {4, 5, 1}}},
        // Both diagonals equally long: no flip.
        {"square", {0, 0, 1, 0, 1, 1, 0, 1}, 5, {3, 1}, {{3, 4, 1}, {1, 2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cut(c.pts);
        Tess_Flip_All();
        EXPECT_EQ(Record_Edge(c.edge), c.ends);
        EXPECT_EQ(Record_Triangles(), c.triangles);
        tess_test::Expect_Consistent_Topology();
    }
}

TEST_F(Tess_Flip, CounterCountsTheFlipOfTheEdge) {
    Cut(PENTAGON);
    int counter = 0;
    Tess_Flip_Edge(6, counter);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(Record_Edge(6), std::make_pair(4, 2)); // (D, C)
    // A second look at the flipped edge changes nothing.
    counter = 0;
    Tess_Flip_Edge(6, counter);
    EXPECT_EQ(counter, 0);
}

TEST_F(Tess_Flip, SidesEdgesWithOneTriangleAndOtherNumbersAreLeftAlone) {
    Cut(PENTAGON);
    const std::vector<Triangle> before = Record_Triangles();
    for (int e : {1, 2, 3, 4, 5, 0, -1, 8, 100}) {
        int counter = 0;
        Tess_Flip_Edge(e, counter);
        EXPECT_EQ(counter, 0) << "edge " << e;
    }
    // The diagonal that would flip, with its second triangle taken away.
    Tess.E2.Face(12) = 0;
    int counter = 0;
    Tess_Flip_Edge(6, counter);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(Record_Triangles(), before);
}

TEST_F(Tess_Flip, FindNextGathersTheConfiguration) {
    Cut(PENTAGON); // edge 6 = 1-3 between triangle 1 (1, 2, 3) and triangle 2 (1, 3, 4)
    Tess_Edge_Config c;
    Tess_Edge_Find_Next(6, c);
    EXPECT_EQ(std::vector<int>({c.nT, c.kT, c.nA, c.nB, c.nC, c.kA, c.kB, c.kD}),
              std::vector<int>({1, 2, 1, 3, 2, 1, 3, 4}));
    EXPECT_EQ(std::vector<int>({c.nEab, c.nEac, c.nEcb, c.kEab, c.kEad, c.kEdb}),
              std::vector<int>({6, 1, 2, 6, 7, 3}));
    EXPECT_EQ(std::vector<int>({c.nTab, c.nTac, c.nTcb, c.kTab, c.kTad, c.kTdb}),
              std::vector<int>({2, 0, 0, 1, 3, 0}));
    EXPECT_EQ(std::vector<int>({c.nSlot_A, c.nSlot_B, c.nSlot_C, c.kSlot_A, c.kSlot_B, c.kSlot_D}),
              std::vector<int>({1, 3, 2, 1, 2, 3}));
    int flip = 0;
    Tess_Flip_Check(c, flip);
    EXPECT_EQ(flip, 1);
}

TEST_F(Tess_Flip, BrokenTopologyStops) {
    // Each case breaks the pentagon's record around edge 6 in one way.
    struct Case {
        const char* name;
        void (*breakage)();
        const char* stop;
        const char* logged; // first line written before the stop, empty for none
    };
    const Case cases[] = {
        {"edge missing from first triangle", [] { Tess.T3.Edge(3) = 7; }, "Tess.T3.Edge(noff_nt+k-1) /= nE",
         ""},
        {"edge missing from second triangle", [] { Tess.T3.Edge(4) = 5; }, "Tess.T3.Edge(noff_kt+k-1) /= nE",
         ""},
        {"second triangle beyond the record", [] { Tess.E2.Face(12) = 9; }, "Tess.T3.Edge(noff_kt+k-1) /= nE",
         ""},
        {"corner at the edge is neither end", [] { Tess.T3.Face(4) = 5; },
         "Tess.T3.Edge(noff_kt+k-1) /= nE ??", ""},
        {"other end differs", [] { Tess.T3.Face(5) = 5; }, "Tess_Edge_Find_Next", "nB /= kB 6 1 2"},
        {"reversed second triangle with a wrong end",
         [] {
             Tess.T3.Face(4) = 3;
             Tess.T3.Face(5) = 5;
         },
         "Tess_Edge_Find_Next", "nA /= kA 6 1 2"},
        {"opposite corners coincide", [] { Tess.T3.Face(6) = 2; }, "Tess_Edge_Find_Next", "nC == kD 6 1 2"},
        {"edge A-D does not list the second triangle", [] { Tess.E2.Face(13) = 3, Tess.E2.Face(14) = 0; },
         "Update Edge AD", ""},
        {"edge C-B does not list the first triangle", [] { Tess.E2.Face(3) = 0; }, "Update Edge BC", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cut(PENTAGON);
        c.breakage();
        log_.clear();
        int counter = 0;
        try {
            Tess_Flip_Edge(6, counter);
            ADD_FAILURE() << "no stop";
        } catch (const Fatal_Stop_Error& stop) {
            EXPECT_EQ(std::string(stop.what()), c.stop);
        }
        if (*c.logged) {
            ASSERT_EQ(log_.size(), 12u); // eleven lines of configuration, then the stop text
            EXPECT_EQ(log_[0], c.logged);
        } else {
            ASSERT_EQ(log_.size(), 1u); // the stop text only
        }
        EXPECT_EQ(log_.back(), std::string(" ") + c.stop);
    }
}

TEST_F(Tess_Flip, CircleOfTheBetterClockwiseTriangleDecides) {
    // nT = (B, A, C) and kT = (A, B, D), both clockwise: B = 1, A = 2, C = 3, D = 4. The one of the
    // higher quality takes the other's opposite corner to its circle.
    struct Case {
        double dy;
        int flip;
    };
    const Case cases[] = {
        {0.3, 1}, // D inside the circle of nT (centre (1, 0), radius 1)
        {1.5, 0}, // outside
        {1.0, 0}, // on it: the longest-edge rule, and A-B is as long as C-D
        {0.0, 1}, // kT degenerate: nT decides, and D sits at its centre
    };
    for (const Case& c : cases) {
        Nodes_And_Triangles({0, 0, 2, 0, 1, -1, 1, c.dy}, {{1, 2, 3}, {2, 1, 4}});
        int flip = 9;
        Tess_Flip_Test(1, 2, 2, 1, 3, 4, flip);
        EXPECT_EQ(flip, c.flip) << "D at y = " << c.dy;
    }
}

TEST_F(Tess_Flip, CounterClockwiseReferenceTriangleNeverFlips) {
    // A thin convex quadrilateral whose long diagonal the longest-edge rule would replace, with a
    // quality forced onto a counter-clockwise triangle: its circle says no.
    Nodes_And_Triangles({0, 0, 10, 0, 5, 1, 5, -1}, {{1, 2, 3}, {2, 1, 4}});
    int flip = 9;
    Tess_Flip_Test(1, 2, 2, 1, 3, 4, flip); // nT (B = 1, A = 2, C = 3), kT (A = 2, B = 1, D = 4)
    EXPECT_EQ(flip, 1);
    Tess.T3.Quality(1) = 0.5;
    Tess_Flip_Test(1, 2, 2, 1, 3, 4, flip);
    EXPECT_EQ(flip, 0);
}

TEST_F(Tess_Flip, AngleTest) {
    struct Case {
        const char* name;
        double c[2], d[2];
        int flip;
    };
    // A = (0, 0), B = (2, 0) unless a case moves them.
    const Case cases[] = {
        {"both obtuse", {1, 0.2}, {1, -0.2}, 1},
        {"both acute", {1, 2}, {1, -2}, 0},
        {"sum below pi", {1, 0.5}, {1, -3}, 0},
        {"sum above pi", {1, 0.5}, {1, -1.5}, 1},
        {"on one circle, C-D as long as A-B", {1, 1}, {1, -1}, 0},
        {"on the line A-B", {1, 0}, {3, 0}, 0},
    };
    for (const Case& c : cases) {
        Nodes_And_Triangles({0, 0, 2, 0, c.c[0], c.c[1], c.d[0], c.d[1]}, {});
        int flip = 9;
        Tess_Flip_Test_Angles(0, 0, 1, 2, 3, 4, flip);
        EXPECT_EQ(flip, c.flip) << c.name;
    }
    // On one circle with C-D shorter than the diameter A-B.
    Nodes_And_Triangles({-1, 0, 1, 0, 0, 1, 0.6, -0.8}, {});
    int flip = 9;
    Tess_Flip_Test_Angles(0, 0, 1, 2, 3, 4, flip);
    EXPECT_EQ(flip, 1);
}
