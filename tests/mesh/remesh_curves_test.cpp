#include "mesh/quad/remesh_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/curve_list.h"
#include "mesh/looping_records.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "remesh_wpcs_fixture.h"

namespace {

class RemeshCurves : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Wpcs_And_Curves();
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        Clear_Wpcs_And_Curves();
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> log_;
};

// A 3 x 2 rectangle with one node a third of the way along the bottom and one along the top:
//   6 (0,2) ---- 5 (2,2) -- 4 (3,2)
//   |                         |
//   1 (0,0) -- 2 (1,0) ------ 3 (3,0)
std::vector<Wpcs_Point> Remesh_Curves_Rectangle() { return {{0, 0}, {1, 0}, {3, 0}, {3, 2}, {2, 2}, {0, 2}}; }

TEST_F(RemeshCurves, RectangleGivesCornersParametersAndCurveNumbers) {
    Load_Wpcs_Loop(Remesh_Curves_Rectangle());
    Curve_Gen_Driver();

    struct Node_Row {
        int node, type;
        double parm;
    };
    // Inner nodes carry their chord-length parameter; corners get none (0 from the fresh record).
    const Node_Row nodes[] = {{1, 2, 0.0}, {2, 1, 1.0 / 3}, {3, 2, 0.0},
                              {4, 2, 0.0}, {5, 1, 1.0 / 3}, {6, 2, 0.0}};
    for (const Node_Row& r : nodes) {
        SCOPED_TRACE(r.node);
        EXPECT_EQ(WPCS.V2.Type(r.node), r.type);
        EXPECT_NEAR(WPCS.V2.Parm(r.node), r.parm, 1e-14);
    }
    const int curve_of_edge[] = {1, 1, 2, 3, 3, 4};
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(WPCS.E2.Curve(e), curve_of_edge[e - 1]) << "edge " << e;

    struct Curve_Row {
        int first, last, nPat, nDeg;
    };
    const Curve_Row curves[] = {{1, 3, 2, 2}, {3, 4, 1, 1}, {4, 6, 2, 2}, {6, 1, 1, 1}};
    ASSERT_EQ(CL.nCL, 4);
    EXPECT_GE(CL.kCL, 4);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const CL_Curve& c = CL.Eqs(k);
        EXPECT_EQ(c.Ends(1), curves[k - 1].first);
        EXPECT_EQ(c.Ends(2), curves[k - 1].last);
        EXPECT_EQ(c.nPat, curves[k - 1].nPat);
        EXPECT_EQ(c.nDeg, curves[k - 1].nDeg);
    }
    EXPECT_TRUE(Logged("Curve_Gen - Open"));
    EXPECT_TRUE(Logged("CL.nCL"));
    EXPECT_FALSE(Logged("Additional Corner"));
}

TEST_F(RemeshCurves, CurvePointMapsEdgeFractionsToCurveParameters) {
    Load_Wpcs_Loop(Remesh_Curves_Rectangle());
    Curve_Gen_Driver();

    struct Case {
        int nA, nB;
        double fraction, parm; // parm: the curve parameter handed back
    };
    // Edge 1 -> 2 and 2 -> 3 of curve 1 (parameters 0, 1/3, 1); the reversed edge 2 -> 1.
    const Case cases[] = {{1, 2, 0.0, 0.0},     {1, 2, 1.0, 1.0 / 3}, {1, 2, 0.5, 1.0 / 6},
                          {2, 3, 0.0, 1.0 / 3}, {2, 3, 1.0, 1.0},     {2, 1, 0.0, 1.0 / 3},
                          {2, 1, 1.0, 0.0},     {1, 2, 7.0, 1.0 / 3}, {1, 2, -3.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nA) + "->" + std::to_string(c.nB) + " at " +
                     std::to_string(c.fraction));
        int k = 1;
        double t = c.fraction;
        double p[3] = {-1, -1, -1};
        Curve_Point(k, c.nA, c.nB, t, p);
        EXPECT_EQ(k, 1);
        EXPECT_NEAR(t, c.parm, 1e-14);
        // The bottom side is straight, so every point of its curve stays on it, between the ends.
        EXPECT_NEAR(p[1], 0.0, 1e-12);
        EXPECT_NEAR(p[2], 0.0, 1e-12);
        EXPECT_GE(p[0], -1e-12);
        EXPECT_LE(p[0], 3.0 + 1e-12);
    }
    // The ends of the curve's points are reproduced exactly.
    int k = 1;
    double t = 1.0;
    double p[3];
    Curve_Point(k, 1, 2, t, p);
    EXPECT_NEAR(p[0], 1.0, 1e-12);
    // The two ends of a curve hand the fraction back unchanged.
    k = 2;
    t = 0.25;
    Curve_Point(k, 3, 4, t, p);
    EXPECT_DOUBLE_EQ(t, 0.25);
    EXPECT_NEAR(p[0], 3.0, 1e-12);
    EXPECT_NEAR(p[1], 0.5, 1e-12);
}

TEST_F(RemeshCurves, CurvePointFollowsTheArcNotTheChord) {
    // A circle of radius 10 through 16 nodes with a single corner: one closed run split in two.
    std::vector<Wpcs_Point> pts;
    const double pi = 3.141592653589793;
    for (int i = 0; i < 16; ++i)
        pts.push_back({10 * std::cos(2 * pi * i / 16), 10 * std::sin(2 * pi * i / 16)});
    pts[2].type = 2;
    Load_Wpcs_Loop(pts);
    Curve_Gen(); // no corner pass: the 22.5-degree turns stay smooth

    // 17 points from node 3 round to node 3; point 9 (node 11) becomes the second corner.
    ASSERT_EQ(CL.nCL, 2);
    EXPECT_EQ(WPCS.V2.Type(11), 2);
    EXPECT_EQ(CL.Eqs(1).Ends(1), 3);
    EXPECT_EQ(CL.Eqs(1).Ends(2), 11);
    EXPECT_EQ(CL.Eqs(2).Ends(1), 11);
    EXPECT_EQ(CL.Eqs(2).Ends(2), 3);
    EXPECT_NEAR(WPCS.V2.Parm(7), 0.5, 1e-12);
    EXPECT_TRUE(Logged("Curve_Gen - Closed"));

    // Midway along edge 5 -> 6 (curve 1): on the circle within a small fraction of the chord's sag.
    int k = WPCS.E2.Curve(5);
    ASSERT_EQ(k, 1);
    double t = 0.5;
    double p[3];
    Curve_Point(k, 5, 6, t, p);
    const double sag = 10 * (1 - std::cos(pi / 16));
    EXPECT_LT(std::fabs(std::hypot(p[0], p[1]) - 10.0), 0.05 * sag);
    EXPECT_NEAR(t, 2.5 / 8, 1e-12);

    // A second generation appends: numbering continues and the edges take the new numbers.
    Curve_Gen();
    EXPECT_EQ(CL.nCL, 4);
    EXPECT_EQ(WPCS.E2.Curve(5), 3);
}

TEST_F(RemeshCurves, CornerThresholdFallsWithTheEdgeLengthRatio) {
    // Node 2 between a leg of length la ending at node 1 and a leg of length lc turning by the given
    // angle; node 4 far off closes the loop (it and its neighbours turn sharply and are corners anyway).
    struct Case {
        double la, lc, turn_deg;
        bool corner;
    };
    const Case cases[] = {
        {1, 1, 29, false},   {1, 1, 31, true},   // ratio below 2: 30 degrees
        {1, 4, 9.5, false},  {4, 1, 10.5, true}, // ratio 4: 10 degrees
        {1, 21, 0.7, false}, {1, 21, 0.8, true}, // ratio 21: 0.75 degrees
        {0, 1, 90, false},                       // a zero-length leg is never a corner
    };
    const double pi = 3.141592653589793;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.la) + " " + std::to_string(c.lc) + " " + std::to_string(c.turn_deg));
        const double a = c.turn_deg * pi / 180;
        Load_Wpcs_Loop({{-c.la, 0}, {0, 0}, {c.lc * std::cos(a), c.lc * std::sin(a)}, {0, 100}});
        Curve_Corners();
        EXPECT_EQ(WPCS.V2.Type(2) == 2, c.corner);
    }
    // A straight run of equal edges gives no corner at its inner nodes.
    Load_Wpcs_Loop({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5, 5}});
    Curve_Corners();
    EXPECT_EQ(WPCS.V2.Type(2), 1);
    EXPECT_EQ(WPCS.V2.Type(3), 1);
}

TEST_F(RemeshCurves, BadCurveNumbersAndEndMismatches) {
    Load_Wpcs_Loop(Remesh_Curves_Rectangle());
    Curve_Gen_Driver();

    // A curve number outside the list: chord midpoint, straight from now on, fraction unchanged.
    for (int bad : {0, -1, 5}) {
        int k = bad;
        double t = 0.3;
        double p[3] = {0, 0, 0};
        Curve_Point(k, 1, 2, t, p);
        EXPECT_EQ(k, 0);
        EXPECT_DOUBLE_EQ(t, 0.3);
        EXPECT_DOUBLE_EQ(p[0], 0.5);
        EXPECT_DOUBLE_EQ(p[1], 0.0);
    }
    // Corner 4 is no end of curve 1: the check stops the run instead of ending the program.
    struct Case {
        int nA, nB;
        const char* text;
    };
    const Case cases[] = {{4, 2, "CL.Eqs(nCL).Ends(nA)"}, {2, 4, "CL.Eqs(nCL).Ends(nB)"}};
    for (const Case& c : cases) {
        int k = 1;
        double t = 0.5;
        double p[3];
        try {
            Curve_Point(k, c.nA, c.nB, t, p);
            ADD_FAILURE() << "no stop for " << c.text;
        } catch (const Fatal_Stop_Error& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

TEST_F(RemeshCurves, LoopWithoutCornersOrNodesGetsNoCurves) {
    Curve_Gen_Driver(); // empty boundary
    EXPECT_EQ(CL.nCL, 0);

    // A regular 13-gon turns less than 30 degrees per node and has no corner: no curves, the edges
    // stay straight and Curve_Gen logs nothing.
    std::vector<Wpcs_Point> pts;
    const double pi = 3.141592653589793;
    for (int i = 0; i < 13; ++i) pts.push_back({std::cos(2 * pi * i / 13), std::sin(2 * pi * i / 13)});
    Load_Wpcs_Loop(pts);
    Curve_Gen_Driver();
    EXPECT_EQ(CL.nCL, 0);
    for (int e = 1; e <= 13; ++e) EXPECT_EQ(WPCS.E2.Curve(e), 0);
    EXPECT_FALSE(Logged("CL.nCL"));

    // An 11-gon turns more: every node becomes a corner, the die extraction's mark (1001) dropped.
    pts.clear();
    for (int i = 0; i < 11; ++i) pts.push_back({std::cos(2 * pi * i / 11), std::sin(2 * pi * i / 11), 1001});
    Load_Wpcs_Loop(pts);
    Curve_Gen_Driver();
    EXPECT_EQ(CL.nCL, 11);
    EXPECT_EQ(WPCS.V2.Type(1), 2);
}

} // namespace
