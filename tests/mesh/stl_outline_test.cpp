#include "mesh/stl_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/vector.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "stl_mesh_fixture.h"

using namespace stl_fixture;

namespace {

// Every edge active (type 1), as compaction leaves a model.
STL_Model Activate(STL_Model m) {
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1;
    return m;
}

// The unit cube, triangles counter-clockwise seen from outside: 8 vertices, 12 triangles, 18 edges.
STL_Model Outline_Cube() {
    std::vector<Stl_Point> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::vector<Tri> tris{{1, 3, 2}, {1, 4, 3}, {5, 6, 7}, {5, 7, 8}, {1, 2, 6}, {1, 6, 5},
                          {4, 8, 7}, {4, 7, 3}, {1, 5, 8}, {1, 8, 4}, {2, 3, 7}, {2, 7, 6}};
    return Activate(Make_Model(pts, tris));
}

// A cube edge joins two vertices that differ in one coordinate; a face diagonal in two.
bool Is_Cube_Edge(const STL_Model& m, int e) {
    const float* a = m.V3.XYZ.At(3 * E2_End(m, e, 1) - 2);
    const float* b = m.V3.XYZ.At(3 * E2_End(m, e, 2) - 2);
    int differ = 0;
    for (int i = 0; i < 3; ++i) differ += a[i] != b[i];
    return differ == 1;
}

// Edges with prescribed bends and nothing else: edge k lies between triangles 2k - 1 and 2k, all
// triangles the same shape, and the normals of the pair meet at the edge's angle (in degrees).
STL_Model Bent_Edges(const std::vector<double>& degrees) {
    const int n = static_cast<int>(degrees.size());
    STL_Model m;
    m.V3.nXYZ = 3;
    STL_Resize_V3(m.V3, 3);
    const float xyz[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (int i = 1; i <= 9; ++i) m.V3.XYZ(i) = xyz[i - 1];
    m.E2.nEdge = n;
    STL_Resize_E2(m.E2, n);
    m.T3.nFace = 2 * n;
    STL_Resize_T3(m.T3, 2 * n);
    for (int k = 1; k <= n; ++k) {
        m.E2.Edge(2 * k - 1) = 1;
        m.E2.Edge(2 * k) = 2;
        m.E2.Face(2 * k - 1) = 2 * k;
        m.E2.Face(2 * k) = 2 * k - 1;
        m.E2.Type(k) = 1;
        const double a = degrees[k - 1] * PI_R8 / 180.0;
        const float normals[2][3] = {{0, 0, 1},
                                     {0, static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a))}};
        for (int s = 0; s < 2; ++s) {
            const int t = 2 * k - 1 + s;
            for (int j = 1; j <= 3; ++j) {
                m.T3.Face(3 * t - 3 + j) = j;
                m.T3.Edge(3 * t - 3 + j) = k;
                m.T3.Norm(3 * t - 3 + j) = normals[s][j - 1];
            }
        }
    }
    return m;
}

std::vector<int> Progress_Codes(const Hook_Recorder& rec) {
    std::vector<int> codes;
    for (const Recorded_Progress& p : rec.Progress_Calls) codes.push_back(p.Code);
    return codes;
}

TEST(Stl_Outline, ClosedCubeMarksItsTwelveEdgesAndReportsClosure) {
    STL_Model m = Outline_Cube();
    ASSERT_EQ(m.E2.nEdge, 18);
    Scoped_Hook_Recorder rec;
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Outline(m);
    Log_Capture(nullptr);
    for (int e = 1; e <= 18; ++e) {
        SCOPED_TRACE(e);
        const bool cube_edge = Is_Cube_Edge(m, e);
        EXPECT_NEAR(m.E2.Angl(e), cube_edge ? PI_R8 / 2 : 0.0, 1e-3); // arccos in single precision
        EXPECT_EQ(m.E2.Type(e), cube_edge ? 2 : 1);
    }
    EXPECT_EQ(m.nOpen, 0);
    EXPECT_EQ(m.nNull, 0);
    EXPECT_TRUE(log.empty());
    // The closed surface shows 100 between the two passes, before the defect pass starts again at 50.
    const std::vector<int> codes = Progress_Codes(rec);
    const auto closed = std::find(codes.begin(), codes.end(), 100);
    ASSERT_NE(closed, codes.end());
    EXPECT_NE(closed + 1, codes.end());
    for (int code : codes) {
        EXPECT_GE(code, 0);
        EXPECT_LE(code, 100);
    }
}

TEST(Stl_Outline, ModelWithoutEdgesIsLeftAtOnce) {
    STL_Model m;
    Scoped_Hook_Recorder rec;
    STL_Outline(m);
    EXPECT_TRUE(rec.Progress_Calls.empty());
    EXPECT_EQ(m.nOpen, 0);
    EXPECT_EQ(m.nNull, 0);
}

// A flat 2 x 2 sheet of squares: 8 triangles, 4 inner edges and 4 inner diagonals, 8 boundary edges.
STL_Model Flat_Sheet() {
    std::vector<Stl_Point> pts;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) pts.push_back({float(i), float(j), 0.0f});
    std::vector<Tri> tris;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int a = 1 + i + 3 * j, b = a + 1, c = a + 4, d = a + 3;
            tris.push_back({a, b, c});
            tris.push_back({a, c, d});
        }
    return Activate(Make_Model(pts, tris));
}

TEST(Stl_Outline, OpenSheetCountsAndLogsEachBoundaryEdgeOnceAcrossRuns) {
    STL_Model m = Flat_Sheet();
    Scoped_Hook_Recorder rec;
    std::vector<std::string> log;
    Log_Capture(&log);
    STL_Outline(m);
    std::vector<std::string> expected;
    int boundary = 0;
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        SCOPED_TRACE(e);
        if (E2_Side(m, e, 2) == 0) {
            ++boundary;
            EXPECT_EQ(m.E2.Type(e), 9003);
            EXPECT_FLOAT_EQ(m.E2.Angl(e), static_cast<float>(PI_R8));
            expected.push_back("STL_Outline ** Warning ** - Open Surface " + std::to_string(e));
        } else {
            EXPECT_EQ(m.E2.Type(e), 1);
            EXPECT_NEAR(m.E2.Angl(e), 0.0f, 1e-3);
        }
    }
    EXPECT_EQ(boundary, 8);
    EXPECT_EQ(m.nOpen, 8);
    EXPECT_EQ(log, expected);
    const std::vector<int> codes = Progress_Codes(rec);
    EXPECT_EQ(std::find(codes.begin(), codes.end(), 100), codes.end() - 1); // only the last, not closed

    // A second run keeps the marks and does not count or log the open edges again.
    log.clear();
    STL_Outline(m);
    Log_Capture(nullptr);
    EXPECT_EQ(m.nOpen, 8);
    EXPECT_TRUE(log.empty());
    for (int e = 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Type(e), E2_Side(m, e, 2) == 0 ? 9003 : 1);
}

TEST(Stl_Outline, FlatPairTypeMakesEveryEdgeOrdinary) {
    STL_Model m = Outline_Cube();
    for (int t = 1; t <= m.T3.nFace; ++t) m.T3.Type(t) = 1000;
    STL_Outline(m);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        EXPECT_EQ(m.E2.Angl(e), 0.0f);
        EXPECT_EQ(m.E2.Type(e), 1);
    }
}

// The feature angle follows the spread of the angles: a few sharp edges among many gentle ones set a
// high threshold, lowered to 30 degrees when fewer than a fifth of the edges bend more than that.
TEST(Stl_Outline, FeatureAngleFromTheSpreadOfAngles) {
    struct Case {
        int sharp90, mid40, gentle5;
        int expected_outline;
    } cases[] = {
        {5, 10, 85, 15}, // search ends at 51.75 degrees; 15 < 20 edges above 30: threshold 30
        {5, 20, 75, 5},  // 25 edges above 30: the threshold stays at 51.75, the 40-degree bends are flat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mid40);
        std::vector<double> deg;
        deg.insert(deg.end(), c.sharp90, 90.0);
        deg.insert(deg.end(), c.mid40, 40.0);
        deg.insert(deg.end(), c.gentle5, 5.0);
        STL_Model m = Bent_Edges(deg);
        STL_Outline(m);
        int outline = 0;
        for (int e = 1; e <= m.E2.nEdge; ++e) {
            EXPECT_NEAR(m.E2.Angl(e), deg[e - 1] * PI_R8 / 180.0, 1e-5);
            if (m.E2.Type(e) == 2) {
                ++outline;
                EXPECT_GE(deg[e - 1], 40.0);
            } else {
                EXPECT_EQ(m.E2.Type(e), 1);
            }
        }
        EXPECT_EQ(outline, c.expected_outline);
        EXPECT_EQ(m.nOpen, 0);
    }
}

// Where every bend is gentle the search for the feature angle goes below 30 degrees, and the count
// of the bends above each threshold decides where it stops: 10 of 25 degrees are more than one in
// twenty, so the threshold stays just below 25 degrees and the 20-degree bends are not outline edges.
TEST(Stl_Outline, FeatureAngleCountsTheGentleBends) {
    std::vector<double> deg;
    deg.insert(deg.end(), 10, 25.0);
    deg.insert(deg.end(), 10, 20.0);
    deg.insert(deg.end(), 80, 2.0);
    STL_Model m = Bent_Edges(deg);
    STL_Outline(m);
    for (int e = 1; e <= m.E2.nEdge; ++e) EXPECT_EQ(m.E2.Type(e), deg[e - 1] == 25.0 ? 2 : 1) << deg[e - 1];
}

// A large triangle (2, 1, 3) in z = 0 and a partner (1, 2, 4) on the edge 1-2, turned up about that
// edge by the bend; the partner's height is the given fraction of the large triangle's.
STL_Model Hinge(double height, double bend_degrees) {
    const double a = bend_degrees * PI_R8 / 180.0;
    std::vector<Stl_Point> pts{
        {0, 0, 0},
        {1, 0, 0},
        {0.5f, -1, 0},
        {0.5f, static_cast<float>(height * std::cos(a)), static_cast<float>(height * std::sin(a))}};
    return Activate(Make_Model(pts, {{2, 1, 3}, {1, 2, 4}}));
}

TEST(Stl_Outline, UnequalTrianglesMarkAGentleBendBelowTheFeatureAngle) {
    struct Case {
        double height, bend;
        int type;
    } cases[] = {
        {0.1, 4.0, 1}, // a tenth of the area: 6 degrees are allowed
        {0.1, 8.0, 2},
        {1.0, 8.0, 1},  // equal areas: 60 degrees allowed
        {1.0, 45.0, 1}, // below the feature angle of this model
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.bend);
        STL_Model m = Hinge(c.height, c.bend);
        const int hinge = Find_Edge(m, 1, 2);
        ASSERT_NE(E2_Side(m, hinge, 2), 0);
        STL_Outline(m);
        EXPECT_NEAR(m.E2.Angl(hinge), c.bend * PI_R8 / 180.0, 1e-4);
        EXPECT_EQ(m.E2.Type(hinge), c.type);
        EXPECT_EQ(m.nOpen, 4);
    }
}

TEST(Stl_Outline, ZeroNormalTriangleMarksItsEdgesAndCountsOnce) {
    STL_Model m = Outline_Cube();
    const int bad = 3; // (5, 6, 7) on the top face
    for (int i = 1; i <= 3; ++i) m.T3.Norm(3 * bad - 3 + i) = 0.0f;
    STL_Outline(m);
    EXPECT_EQ(m.nNull, 1);
    EXPECT_EQ(m.nOpen, 0);
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        SCOPED_TRACE(e);
        const bool on_bad = E2_Side(m, e, 1) == bad || E2_Side(m, e, 2) == bad;
        if (on_bad)
            EXPECT_EQ(m.E2.Type(e), 9002);
        else
            EXPECT_EQ(m.E2.Type(e), Is_Cube_Edge(m, e) ? 2 : 1);
    }
    // Run again: the marks stay and the triangle is not counted twice.
    STL_Outline(m);
    EXPECT_EQ(m.nNull, 1);
}

TEST(Stl_Outline, MarksAboveNineThousandAndInactiveEdgesStay) {
    STL_Model m = Outline_Cube();
    // A cube edge marked by compaction, a deleted edge and an inactive one; an old outline mark on a
    // diagonal is classified again.
    std::vector<int> cube_edges, diagonals;
    for (int e = 1; e <= m.E2.nEdge; ++e) (Is_Cube_Edge(m, e) ? cube_edges : diagonals).push_back(e);
    ASSERT_EQ(cube_edges.size(), 12u);
    const int diagonal = diagonals[0], inactive = diagonals[1];
    m.E2.Type(cube_edges[0]) = 9001;
    m.E2.Type(cube_edges[1]) = -1;
    m.E2.Type(diagonal) = 2;
    m.E2.Type(inactive) = 0;
    m.E2.Angl(inactive) = 7.0f;
    STL_Outline(m);
    EXPECT_EQ(m.E2.Type(cube_edges[0]), 9001);
    EXPECT_EQ(m.E2.Type(cube_edges[1]), -1);
    EXPECT_EQ(m.E2.Type(diagonal), 1);
    EXPECT_EQ(m.E2.Type(inactive), 0);
    EXPECT_EQ(m.E2.Angl(inactive), 7.0f);
    EXPECT_EQ(m.nOpen, 0);
}

} // namespace
