#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mesh/bucket_grid.h"
#include "mesh/curve_list.h"
#include "mesh/density_regions.h"
#include "mesh/looping_records.h"
#include "mesh/quad/remesh_wpcs_update.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "remesh_wpcs_fixture.h"

namespace {

// Two nodes and one edge from node 1 to node 2 (and a second, deleted edge), sizes as given.
void Load_Pair(double x1, double y1, double x2, double y2, double s1, double s2) {
    WPCS_Clear(WPCS);
    WPCS_Resize_V2(WPCS, 2);
    WPCS_Resize_E2(WPCS.E2, 2);
    WPCS.V2.nXYZ = WPCS.V2.kXYZ = 2;
    WPCS.E2.nEdge = WPCS.E2.kEdge = 2;
    const double xy[4] = {x1, y1, x2, y2};
    for (int k = 1; k <= 4; ++k) WPCS.V2.XY(k) = xy[k - 1];
    WPCS.V2.Size(1) = s1;
    WPCS.V2.Size(2) = s2;
    WPCS.V2.Type(1) = WPCS.V2.Type(2) = 2;
    WPCS.E2.Edge(1) = WPCS.E2.Edge(4) = 1;
    WPCS.E2.Edge(2) = WPCS.E2.Edge(3) = 2;
    WPCS.E2.Type(1) = 1;
    WPCS.E2.Type(2) = -1;
    WPCS.E2.Leng(2) = 9;
    WPCS.E2.Lext(2) = 8;
    WPCS.E2.Norm(3) = 7;
}

class WpcsUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        base_size_ = Density.BD;
        Density.BD = 1.0;
        Bucket_Clear(Bucket);
    }
    void TearDown() override {
        WPCS_Clear(WPCS);
        CL_Free(CL);
        Density.BD = base_size_;
    }

private:
    double base_size_ = 0;
};

TEST_F(WpcsUpdate, EdgeMeasuresTable) {
    struct Case {
        double x2, y2, s1, s2;
        double leng, lext, nx, ny;
    };
    const Case cases[] = {
        {2, 0, 1, 1, 2, 2, 0, 1},  // normal on the left of the edge
        {2, 0, 1, 3, 2, 1, 0, 1},  // measured in the mean size of the ends
        {0, -4, 2, 2, 4, 2, 1, 0}, // downwards: normal to the right in x
        {0, 0, 1, 1, 0, 0, 0, 0},  // coinciding ends: nothing to measure
        {0, 0, 0, 0, 0, 0, 0, 0},  // ... not even with vanishing sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x2 << " " << c.y2 << " " << c.s1 << " " << c.s2);
        Load_Pair(0, 0, c.x2, c.y2, c.s1, c.s2);
        WPCS_E2_Update(1, WPCS.E2.nEdge);
        EXPECT_DOUBLE_EQ(WPCS.E2.Leng(1), c.leng);
        EXPECT_DOUBLE_EQ(WPCS.E2.Lext(1), c.lext);
        EXPECT_DOUBLE_EQ(WPCS.E2.Norm(1), c.nx);
        EXPECT_DOUBLE_EQ(WPCS.E2.Norm(2), c.ny);
        // The deleted edge keeps its old values.
        EXPECT_EQ(WPCS.E2.Leng(2), 9);
        EXPECT_EQ(WPCS.E2.Lext(2), 8);
        EXPECT_EQ(WPCS.E2.Norm(3), 7);
    }
}

TEST_F(WpcsUpdate, NodeSizesComeFromTheDensityField) {
    Load_Pair(0, 0, 2, 0, 0, 0);
    WPCS.V2.Type(2) = -1;
    Density.BD = 0.25;
    WPCS_V2_Update(1, 2);
    EXPECT_EQ(WPCS.V2.Size(1), 0.25);
    EXPECT_EQ(WPCS.V2.Size(2), 0); // deleted: left alone
    WPCS_V2_Update(2, 1);          // last below first: nothing
    WPCS_Clear(WPCS);
    WPCS_V2_Update(1, 0); // an empty boundary
    WPCS_E2_Update(1, 0);
}

TEST_F(WpcsUpdate, BadRangesAndVanishingSizesStop) {
    Load_Pair(0, 0, 2, 0, 0, 0);
    std::vector<std::string> log;
    Log_Capture(&log);
    const auto message = [](auto f) {
        try {
            f();
        } catch (const Fatal_Stop_Error& e) {
            return std::string(e.what());
        }
        return std::string("no stop");
    };
    EXPECT_NE(message([] { WPCS_V2_Update(0, 2); }).find("WPCS_V2_Update"), std::string::npos);
    EXPECT_NE(message([] { WPCS_E2_Update(1, -1); }).find("WPCS_E2_Update"), std::string::npos);
    EXPECT_NE(message([] { WPCS_E2_Update(1, 1); }).find("exts < EPS (Extent_Edge)"), std::string::npos);
    Log_Capture(nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "WPCS_V2_Update 0 2"), log.end());
}

TEST_F(WpcsUpdate, EdgePointOnStraightEdges) {
    struct Case {
        int type, curve;
    };
    // Kind 1 without a curve, kind 1 naming no stored curve, another kind with a curve number: all
    // straight, the point at the asked fraction, t unchanged, the edge marked straight.
    const Case cases[] = {{1, 0}, {1001, 4}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Load_Pair(0, 0, 4, 2, 1, 1);
        WPCS.E2.Type(1) = c.type;
        WPCS.E2.Curve(1) = c.curve;
        double t = 0.25, P[3] = {9, 9, 9};
        WPCS_Edge_Point(1, 1, 2, t, P);
        EXPECT_DOUBLE_EQ(P[0], 1);
        EXPECT_DOUBLE_EQ(P[1], 0.5);
        EXPECT_EQ(P[2], 0);
        EXPECT_EQ(t, 0.25);
        EXPECT_EQ(WPCS.E2.Curve(1), 0);
    }
}

TEST_F(WpcsUpdate, EdgePointOnACurveWithTheMidpointGuard) {
    // Curve 1 from node 1 at (0, 0) to node 2 at (5, 0): x = 6 u^2 - u, so its parameter 0.5 lies at a
    // fifth of the chord.
    Load_Pair(0, 0, 5, 0, 1, 1);
    Load_Skewed_Curve();

    struct Case {
        double t, x, t_out;
        int curve_out;
    };
    const Case cases[] = {
        {0.25, 0.125, 0.25, 1}, // off the midpoint: the curve point as it is
        {0.5, 2.5, 0.5, 0},     // the midpoint a fifth along the chord: replaced, edge straight
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        WPCS.E2.Curve(1) = 1;
        double t = k.t, P[3] = {9, 9, 9};
        WPCS_Edge_Point(1, 1, 2, t, P);
        EXPECT_DOUBLE_EQ(P[0], k.x);
        EXPECT_DOUBLE_EQ(P[1], 0);
        EXPECT_EQ(P[2], 0);
        EXPECT_DOUBLE_EQ(t, k.t_out);
        EXPECT_EQ(WPCS.E2.Curve(1), k.curve_out);
    }
}

// The guard on a proposed midpoint P of the chord A-B: replaced by the chord midpoint when it lies
// farther from an end than the ends lie apart, or more than three times as far from one end as from
// the other; only at t = 0.5 and only when P lies clear of both ends of a real chord.
TEST(CurveMidpointGuard, ReplacementRules) {
    struct Case {
        const char* what;
        double t, bx, px, py;
        int replaced;
    };
    const Case cases[] = {
        {"near the middle", 0.5, 4, 2, 0.5, 0},
        {"farther from both ends than the chord is long", 0.5, 4, 2, 3.5, 1},
        {"four times as far from A as from B", 0.5, 4, 3.2, 0, 1},
        {"three times as far from A: kept", 0.5, 4, 3, 0, 0},
        {"four times as far from B as from A", 0.5, 4, 0.8, 0, 1},
        {"three times as far from B: kept", 0.5, 4, 1, 0, 0},
        {"on an end: kept", 0.5, 4, 0, 0, 0},
        {"a vanishing chord: kept", 0.5, 0, 2, 3, 0},
        {"within the tolerance of the middle fraction", 0.5 + 1e-14, 4, 3.2, 0, 1},
        {"another fraction", 0.25, 4, 3.2, 0, 0},
        {"just off the middle fraction", 0.5 + 1e-9, 4, 2, 3.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double A[2] = {0, 0}, B[2] = {c.bx, 0};
        double P[2] = {c.px, c.py};
        int replaced = -1;
        Curve_Midpoint_Guard(c.t, A, B, P, replaced);
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(P[0], c.replaced == 1 ? c.bx / 2 : c.px);
        EXPECT_EQ(P[1], c.replaced == 1 ? 0.0 : c.py);
    }
}

} // namespace
