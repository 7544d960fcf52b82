#include "mesh/modl_generate.h"

#include "base/vector.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double ORIGIN[3] = {0, 0, 0}, AXIS_X[3] = {1, 0, 0}, AXIS_Y[3] = {0, 1, 0};

// Corner polygon (x, y, radius per corner) into the work record, with the shape kind and dimension.
void Set_Corners(const std::vector<double>& corners, int kind = 1, int dim = 3) {
    MODL_Clear(MODL);
    MODL.Kind = kind;
    MODL.Dim = dim;
    MODL.Line.nLine = int(corners.size() / 3);
    MODL_Allocate(MODL);
    std::copy(corners.begin(), corners.end(), MODL.Line.Line_Val.Data());
}

std::vector<double> Modl_Generate_Rectangle(double x0, double y0, double x1, double y1) {
    return {x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0};
}

// The finishing chain of every caller.
void Finish() {
    int merge = 1;
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    MODL_Range(MODL);
    MODL_Volume(MODL);
}

// Every edge with two triangles, and every triangle normal pointing away from the given axis point
// set (checked by the volume sign elsewhere); returns the number of edges.
void Expect_Closed() {
    EXPECT_EQ(MODL.nOpen, 0);
    EXPECT_EQ(MODL.nMulti, 0);
    EXPECT_EQ(MODL.nNull, 0);
    EXPECT_EQ(2 * MODL.E2.nEdge, 3 * MODL.T3.nFace);
}

// Volume of a solid of revolution of an x-y profile turned by an N-gon: the prism factor
// N sin(2 pi / N) / (2 pi) times the exact volume.
double Polygonal_Factor(int n, double sweep = 2 * PI_R8) { return n * std::sin(sweep / n) / sweep; }

// Straight from the generated groups, before any later operation: every edge joins two triangles
// that run through it in opposite directions (a closed, consistently oriented surface).
void Expect_Every_Edge_On_Two_Faces() {
    ASSERT_GT(MODL.E2.nEdge, 0);
    for (int e = 1; e <= MODL.E2.nEdge; ++e) {
        const int f1 = MODL.E2.Face(2 * e - 1), f2 = MODL.E2.Face(2 * e);
        ASSERT_TRUE(f1 > 0 && f2 > 0) << "open edge " << e;
        const int a = MODL.E2.Edge(2 * e - 1), b = MODL.E2.Edge(2 * e);
        int runs = 0; // +1 for a triangle that runs a -> b, -1 for b -> a
        for (int f : {f1, f2})
            for (int k = 0; k < 3; ++k) {
                const int p = MODL.T3.Face(3 * f - 2 + k), q = MODL.T3.Face(3 * f - 2 + (k + 1) % 3);
                runs += (p == a && q == b) - (p == b && q == a);
            }
        EXPECT_EQ(runs, 0) << "edge " << e;
    }
    EXPECT_EQ(2 * MODL.E2.nEdge, 3 * MODL.T3.nFace);
}

// Volume enclosed by the triangles (divergence theorem), positive when their normals point out.
double Enclosed_Volume() {
    double v = 0;
    for (int f = 1; f <= MODL.T3.nFace; ++f) {
        const double* a = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 2) - 2);
        const double* b = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 1) - 2);
        const double* c = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f) - 2);
        v += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
             a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return v / 6;
}

// Signed area of the flat triangles in the x-y plane (positive counter-clockwise).
double Flat_Area() {
    double area = 0;
    for (int f = 1; f <= MODL.T3.nFace; ++f) {
        const double* a = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 2) - 2);
        const double* b = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 1) - 2);
        const double* c = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f) - 2);
        area += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
    }
    return area;
}

class ModlGenerate : public ::testing::Test {
protected:
    void SetUp() override { Log_Capture(&log); }
    void TearDown() override {
        Log_Capture(nullptr);
        MODL_Clear(MODL);
    }
    std::vector<std::string> log;
    Scoped_Hook_Recorder rec;
};

TEST_F(ModlGenerate, FlatRectangle) {
    Set_Corners(Modl_Generate_Rectangle(0, 0, 100, 50));
    MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 4);
    EXPECT_EQ(MODL.E2.nEdge, 4);
    ASSERT_EQ(MODL.T3.nFace, 2);
    for (int f = 1; f <= 2; ++f) {
        EXPECT_EQ(MODL.T3.Type(f), 1);
        EXPECT_DOUBLE_EQ(MODL.T3.Norm(3 * f), 1.0); // counter-clockwise outline: normal +z
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(MODL.V3.Type(i), 2);
        EXPECT_EQ(MODL.V3.XYZ(3 * i), 0.0);
        EXPECT_EQ(MODL.E2.Edge(2 * i - 1), i);
        EXPECT_EQ(MODL.E2.Edge(2 * i), i % 4 + 1);
    }
    const double box[6] = {0, 100, 0, 50, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(MODL.Range[k], box[k]);
    // The corner polygon is kept; the flat area comes out of the volume.
    EXPECT_EQ(MODL.Line.nLine, 4);
    MODL_Range(MODL);
    MODL_Volume(MODL);
    EXPECT_DOUBLE_EQ(MODL.Volume, 5000.0);
}

// A corner polygon that touches itself at a corner is filled whole, flat and as a prism's caps; one
// that crosses itself is reported as not filled.
TEST_F(ModlGenerate, OutlinesThatTouchThemselvesAreFilledWhole) {
    const std::vector<double> touching = {0,  0,  0, 10, 0,  0, 10, 10, 0, 20, 10, 0,
                                          20, 20, 0, 10, 20, 0, 10, 10, 0, 0,  10, 0};
    Set_Corners(touching);
    EXPECT_TRUE(MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y));
    EXPECT_EQ(MODL.T3.nFace, 4);
    EXPECT_NEAR(Flat_Area(), 200.0, 1e-9);
    Set_Corners(touching);
    EXPECT_TRUE(MODL_Generate_Surface(2, 3, 0, ORIGIN, AXIS_X, AXIS_Y));
    EXPECT_NEAR(Enclosed_Volume(), 600.0, 1e-6);

    Set_Corners({0, 0, 0, 10, 10, 0, 10, 0, 0, 0, 10, 0});
    EXPECT_FALSE(MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y));
    Set_Corners(Modl_Generate_Rectangle(0, 0, 100, 50));
    EXPECT_TRUE(MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y));
}

TEST_F(ModlGenerate, PrismIsClosedOutwardInBothDirections) {
    for (int reversed = 0; reversed <= 1; ++reversed) {
        Set_Corners(Modl_Generate_Rectangle(0, 0, 100, 50));
        const double a = reversed ? 0 : 30, b = reversed ? 30 : 0;
        MODL_Generate_Surface(2, a, b, ORIGIN, AXIS_X, AXIS_Y);
        // 10 layers: 44 nodes, 80 side and 4 cap triangles.
        EXPECT_EQ(MODL.V3.nXYZ, 44);
        EXPECT_EQ(MODL.T3.nFace, 84);
        EXPECT_EQ(MODL.E2.nEdge, 126);
        const double box[6] = {0, 100, 0, 50, 0, 30};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(MODL.Range[k], box[k], 1e-12);
        Finish();
        Expect_Closed();
        EXPECT_NEAR(MODL.Volume, 150000.0, 1e-6) << reversed;
    }
}

TEST_F(ModlGenerate, RevolvedRingFullAndQuarterTurn) {
    Set_Corners(Modl_Generate_Rectangle(10, 0, 20, 5));
    MODL_Generate_Surface(1, 0, 360, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 400);
    EXPECT_EQ(MODL.T3.nFace, 800);
    Finish();
    Expect_Closed();
    EXPECT_NEAR(MODL.Volume, PI_R8 * (400 - 100) * 5 * Polygonal_Factor(100), 1e-6);

    Set_Corners(Modl_Generate_Rectangle(10, 0, 20, 5));
    MODL_Generate_Surface(1, 0, 90, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 124);
    EXPECT_EQ(MODL.T3.nFace, 244);
    Finish();
    Expect_Closed();
    EXPECT_NEAR(MODL.Volume, PI_R8 / 4 * (400 - 100) * 5 * Polygonal_Factor(30, PI_R8 / 2), 1e-6);

    // The same sweep backwards gives the mirrored body, still outward.
    Set_Corners(Modl_Generate_Rectangle(10, 0, 20, 5));
    MODL_Generate_Surface(1, 0, -90, ORIGIN, AXIS_X, AXIS_Y);
    Finish();
    Expect_Closed();
    EXPECT_NEAR(MODL.Volume, PI_R8 / 4 * (400 - 100) * 5 * Polygonal_Factor(30, PI_R8 / 2), 1e-6);
}

TEST_F(ModlGenerate, ProfileOnTheAxisGivesPoleNodes) {
    Set_Corners(Modl_Generate_Rectangle(0, 0, 10, 5));
    MODL_Generate_Surface(1, 0, 360, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 2 * 100 + 2);
    Finish();
    Expect_Closed();
    EXPECT_EQ(MODL.V3.nXYZ, 202);
    EXPECT_NEAR(MODL.Volume, PI_R8 * 100 * 5 * Polygonal_Factor(100), 1e-6);
    // The partial sweep of a solid cylinder is closed by its caps too.
    Set_Corners(Modl_Generate_Rectangle(0, 0, 10, 5));
    MODL_Generate_Surface(1, 0, 180, ORIGIN, AXIS_X, AXIS_Y);
    Finish();
    Expect_Closed();
    EXPECT_NEAR(MODL.Volume, PI_R8 / 2 * 100 * 5 * Polygonal_Factor(60, PI_R8), 1e-6);
}

TEST_F(ModlGenerate, HalfDiskRevolvesIntoASphere) {
    const double R = 10;
    // Half disk resting on the y axis: two rounded corners meet at (R, 0); the sharp corners lie on
    // their arcs and go.
    Set_Corners({0, -R, 0, R, -R, R, R, R, R, 0, R, 0}, 2, 3);
    MODL_Generate_Surface(1, 0, 360, ORIGIN, AXIS_X, AXIS_Y);
    // 51 profile points: 2 poles and 49 points on 100 rings.
    EXPECT_EQ(MODL.V3.nXYZ, 49 * 100 + 2);
    Finish();
    Expect_Closed();
    const double exact = 4.0 / 3.0 * PI_R8 * R * R * R;
    EXPECT_NEAR(MODL.Volume, exact, 0.01 * exact);
    EXPECT_LT(MODL.Volume, exact);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(std::fabs(MODL.Range[k]), R, 1e-9);
    // Kind 2 rings: a half turn has 50, a tiny sweep at least 3.
    Set_Corners({0, -R, 0, R, -R, R, R, R, R, 0, R, 0}, 2, 3);
    MODL_Generate_Surface(1, 0, 5, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 49 * 4 + 2);
}

TEST_F(ModlGenerate, EllipticProfileScalesHeight) {
    Set_Corners(Modl_Generate_Rectangle(0, 0, 10, 5), 3, 3);
    MODL.Local_A[0] = 10, MODL.Local_A[2] = 4;
    MODL_Generate_Surface(2, 20, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_NEAR(MODL.Range[5], 8.0, 1e-12);
}

TEST_F(ModlGenerate, FramePlacement) {
    struct Case {
        double origin[3], ax[3], ay[3], box[6];
    } cases[] = {
        // x made perpendicular to the kept y axis: local coordinates unchanged.
        {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 100, 0, 50, 0, 0}},
        // local x along world y, local y along world z, local z along world x.
        {{1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 1, 2, 102, 3, 53}},
        // zero axes put every node at the origin.
        {{7, 7, 7}, {0, 0, 0}, {0, 0, 0}, {7, 7, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        Set_Corners(Modl_Generate_Rectangle(0, 0, 100, 50));
        MODL_Generate_Surface(0, 0, 0, c.origin, c.ax, c.ay);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(MODL.Range[k], c.box[k], 1e-12) << k;
    }
}

TEST_F(ModlGenerate, UnroundedCornersAndRoundingCounts) {
    // Radii below -1000: corners used as they are, a repeated corner included.
    Set_Corners({0, 0, -2000, 10, 0, -2000, 10, 0, -2000, 10, 10, -2000, 0, 10, -2000});
    MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 5);
    // One rounded corner (quarter arc, radius 1) on a profile of size 100: 14 segments, the
    // neighbouring sharp corners stay.
    Set_Corners({0, 0, 0, 100, 0, 0, 100, 100, 1, 0, 100, 0});
    MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 3 + 15);
    // A corner that cannot be rounded (on a straight line) stays a corner.
    Set_Corners({0, 0, 0, 50, 0, 5, 100, 0, 0, 100, 100, 0, 0, 100, 0});
    MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.V3.nXYZ, 5);
    // An empty polygon gives an empty surface.
    Set_Corners({});
    MODL_Generate_Surface(2, 10, 0, ORIGIN, AXIS_X, AXIS_Y);
    EXPECT_EQ(MODL.T3.nFace, 0);
    EXPECT_EQ(MODL.Range[1], 0.0);
}

TEST_F(ModlGenerate, UnsupportedModeStops) {
    for (int mode : {3, -1}) {
        Set_Corners(Modl_Generate_Rectangle(0, 0, 1, 1));
        EXPECT_THROW(MODL_Generate_Surface(mode, 0, 0, ORIGIN, AXIS_X, AXIS_Y), Fatal_Stop_Error);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
            return l.find("Unsupported MODE") != std::string::npos;
        }));
        EXPECT_EQ(MODL.V3.nXYZ, 0);
    }
}

TEST_F(ModlGenerate, ClosedSolidsHaveTwoFacesOnEveryEdgeAndTheirVolume) {
    struct Case {
        const char* Name;
        std::vector<double> Corners;
        int Mode;
        double A, B, Volume, Tolerance;
    } cases[] = {
        {"prism", Modl_Generate_Rectangle(0, 0, 100, 50), 2, 30, 0, 150000, 1e-6},
        {"prism downwards", Modl_Generate_Rectangle(0, 0, 100, 50), 2, 0, 30, 150000, 1e-6},
        // Rounded corners: the rectangle less (4 - pi) r^2, the arcs polygons of many segments.
        {"rounded prism",
         {0, 0, 10, 100, 0, 10, 100, 50, 10, 0, 50, 10},
         2,
         20,
         0,
         20 * (5000 - (4 - PI_R8) * 100),
         0.1},
        // A solid cylinder: both axis corners become pole nodes.
        {"cylinder with poles", Modl_Generate_Rectangle(0, 0, 10, 5), 1, 0, 360,
         PI_R8 * 100 * 5 * Polygonal_Factor(100), 1e-6},
        {"half cylinder with poles", Modl_Generate_Rectangle(0, 0, 10, 5), 1, 0, 180,
         PI_R8 / 2 * 100 * 5 * Polygonal_Factor(60, PI_R8), 1e-6},
        {"tube", Modl_Generate_Rectangle(10, 0, 20, 5), 1, 0, 360, PI_R8 * 300 * 5 * Polygonal_Factor(100),
         1e-6},
        {"tube backwards", Modl_Generate_Rectangle(10, 0, 20, 5), 1, 90, 0,
         PI_R8 / 4 * 300 * 5 * Polygonal_Factor(30, PI_R8 / 2), 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_Corners(c.Corners);
        MODL_Generate_Surface(c.Mode, c.A, c.B, ORIGIN, AXIS_X, AXIS_Y);
        Expect_Every_Edge_On_Two_Faces();
        EXPECT_NEAR(Enclosed_Volume(), c.Volume, c.Tolerance);
    }
    // The poles: one node on the axis at each end of the cylinder, shared by its fan of triangles.
    Set_Corners(Modl_Generate_Rectangle(0, 0, 10, 5));
    MODL_Generate_Surface(1, 0, 360, ORIGIN, AXIS_X, AXIS_Y);
    int poles = 0;
    for (int i = 1; i <= MODL.V3.nXYZ; ++i)
        if (std::hypot(MODL.V3.XYZ(3 * i - 2), MODL.V3.XYZ(3 * i)) < 1e-12) ++poles;
    EXPECT_EQ(poles, 2);
}

TEST_F(ModlGenerate, FlatFaceAreaWithRoundedCorners) {
    // L-shaped profile (area 300), counter-clockwise; corner 4 at (10, 10) turns right, corner 3 at
    // (20, 10) left. A rounded left turn takes (1 - pi / 4) r^2 away, a rounded right turn adds it.
    const double fillet = (1 - PI_R8 / 4) * 4;
    struct Case {
        const char* Name;
        double R3, R4, Area;
        int Points;
    } cases[] = {
        {"sharp", 0, 0, 300, 6},
        {"left turn rounded", 2, 0, 300 - fillet, 0},
        {"right turn rounded", 0, 2, 300 + fillet, 0},
        {"both rounded", 2, 2, 300, 0},
        // Radii whose tangent points fall beyond an edge (the edges are 10 long) keep the corners.
        {"radius too large", 30, 30, 300, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_Corners({0, 0, 0, 20, 0, 0, 20, 10, c.R3, 10, 10, c.R4, 10, 20, 0, 0, 20, 0});
        MODL_Generate_Surface(0, 0, 0, ORIGIN, AXIS_X, AXIS_Y);
        EXPECT_NEAR(Flat_Area(), c.Area, 2e-3);
        if (c.Points > 0) {
            EXPECT_EQ(MODL.V3.nXYZ, c.Points);
        }
        // Every outline point stays inside the corner box.
        for (int i = 1; i <= MODL.V3.nXYZ; ++i) {
            EXPECT_GE(MODL.V3.XYZ(3 * i - 2), -1e-9);
            EXPECT_LE(MODL.V3.XYZ(3 * i - 2), 20 + 1e-9);
            EXPECT_GE(MODL.V3.XYZ(3 * i - 1), -1e-9);
            EXPECT_LE(MODL.V3.XYZ(3 * i - 1), 20 + 1e-9);
        }
    }
}

TEST_F(ModlGenerate, CornersThatCannotBeRoundedStaySharp) {
    // Rounded corners on straight runs (collinear edges, forwards and doubling back) and corners of
    // zero or negative radius: the prism is the plain 100 x 50 box.
    struct Case {
        const char* Name;
        std::vector<double> Corners;
    } cases[] = {
        {"collinear corner with a radius", {0, 0, 0, 50, 0, 5, 100, 0, 0, 100, 50, 0, 0, 50, 0}},
        {"two collinear corners with radii", {0, 0, 0, 30, 0, 5, 70, 0, 8, 100, 0, 0, 100, 50, 0, 0, 50, 0}},
        {"zero and negative radii", {0, 0, 0, 100, 0, -3, 100, 50, 0, 0, 50, -999}},
        {"radius larger than its edges", {0, 0, 0, 100, 0, 500, 100, 50, 0, 0, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set_Corners(c.Corners);
        MODL_Generate_Surface(2, 10, 0, ORIGIN, AXIS_X, AXIS_Y);
        Expect_Every_Edge_On_Two_Faces();
        EXPECT_NEAR(Enclosed_Volume(), 50000, 1e-6);
        const double box[6] = {0, 100, 0, 50, 0, 10};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(MODL.Range[k], box[k], 1e-9) << k;
    }
}

TEST_F(ModlGenerate, TwoPointOutlineGivesAnOpenBand) {
    // A prism of one segment: a flat band of 10 layers, its border edges on one triangle.
    Set_Corners({0, 0, 0, 10, 0, 0});
    ASSERT_NO_THROW(MODL_Generate_Surface(2, 5, 0, ORIGIN, AXIS_X, AXIS_Y));
    EXPECT_EQ(MODL.V3.nXYZ, 22);
    EXPECT_EQ(MODL.T3.nFace, 20);
    int border = 0;
    for (int e = 1; e <= MODL.E2.nEdge; ++e) border += MODL.E2.Face(2 * e) == 0;
    EXPECT_EQ(border, 2 + 2 * 10);
    double area = 0;
    for (int f = 1; f <= MODL.T3.nFace; ++f) {
        const double* a = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 2) - 2);
        const double* b = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f - 1) - 2);
        const double* c = MODL.V3.XYZ.At(3 * MODL.T3.Face(3 * f) - 2);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]},
                     v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        area +=
            0.5 * std::sqrt(std::pow(u[1] * v[2] - u[2] * v[1], 2) + std::pow(u[2] * v[0] - u[0] * v[2], 2) +
                            std::pow(u[0] * v[1] - u[1] * v[0], 2));
    }
    EXPECT_NEAR(area, 50, 1e-9);

    // Revolved: a flat ring (full turn, closed around the axis) and a disk whose inner point is a pole.
    Set_Corners({10, 0, 0, 20, 0, 0});
    ASSERT_NO_THROW(MODL_Generate_Surface(1, 0, 360, ORIGIN, AXIS_X, AXIS_Y));
    EXPECT_EQ(MODL.T3.nFace, 2 * 100);
    Set_Corners({0, 0, 0, 20, 0, 0});
    ASSERT_NO_THROW(MODL_Generate_Surface(1, 0, 90, ORIGIN, AXIS_X, AXIS_Y));
    EXPECT_GT(MODL.T3.nFace, 0);
    // One point, or two coinciding ones: no triangle, no stop.
    for (const std::vector<double>& c : {std::vector<double>{5, 5, 0}, std::vector<double>{5, 5, 0, 5, 5, 0}})
        for (int mode = 0; mode <= 2; ++mode) {
            Set_Corners(c);
            ASSERT_NO_THROW(MODL_Generate_Surface(mode, 0, mode == 1 ? 360 : 10, ORIGIN, AXIS_X, AXIS_Y));
        }
}

// Triangles straight into the record, then the edge topology.
void Topology_Of(const std::vector<double>& xyz, const std::vector<int>& faces,
                 const std::vector<int>& types) {
    MODL_Clear(MODL);
    MODL.V3.nXYZ = int(xyz.size() / 3);
    MODL.T3.nFace = int(faces.size() / 3);
    MODL_Allocate(MODL);
    std::copy(xyz.begin(), xyz.end(), MODL.V3.XYZ.Data());
    std::copy(faces.begin(), faces.end(), MODL.T3.Face.Data());
    std::copy(types.begin(), types.end(), MODL.T3.Type.Data());
    MODL_Build_T3_Edge_Faces();
}

TEST_F(ModlGenerate, EdgeTopologyOfGeneratedTriangles) {
    // Nodes already in coordinate order, so the node numbers stay.
    const std::vector<double> xyz = {0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, 2, 1, 0, 3, 0, 0, 4, 0, 0};
    Topology_Of(xyz, {1, 2, 3, 2, 4, 3}, {0, 0});
    ASSERT_EQ(MODL.E2.nEdge, 5);
    int shared = 0;
    for (int e = 1; e <= 5; ++e) {
        EXPECT_EQ(MODL.E2.Type(e), 0);
        if (MODL.E2.Face(2 * e) != 0) {
            ++shared;
            EXPECT_EQ(MODL.E2.Edge(2 * e - 1), 2);
            EXPECT_EQ(MODL.E2.Edge(2 * e), 3);
            EXPECT_EQ(MODL.E2.Face(2 * e - 1), 1);
            EXPECT_EQ(MODL.E2.Face(2 * e), 2);
        }
    }
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(MODL.V3.Face(3), 2);

    // (5, 1, 3) runs 1 -> 3 -> 5; (5, 3, 1) the other way; a repeated triangle, a deleted one and a
    // degenerate one go.
    Topology_Of(xyz, {5, 1, 3, 7, 6, 4, 5, 1, 3, 2, 4, 6, 4, 4, 7}, {0, 0, 0, -1, 0});
    ASSERT_EQ(MODL.T3.nFace, 2);
    EXPECT_EQ(std::vector<int>(MODL.T3.Face.Data(), MODL.T3.Face.Data() + 6),
              (std::vector<int>{1, 3, 5, 7, 6, 4}));

    // A third triangle on one edge is an inconsistent surface.
    EXPECT_THROW(Topology_Of(xyz, {1, 2, 3, 2, 1, 4, 1, 2, 5}, {0, 0, 0}), Fatal_Stop_Error);
    // An empty surface.
    Topology_Of({}, {}, {});
    EXPECT_EQ(MODL.E2.nEdge, 0);
}

} // namespace
