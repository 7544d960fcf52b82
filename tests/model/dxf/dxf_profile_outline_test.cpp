// Outlines rebuilt from corner lists, their triangulation and its check, and the contour-editing
// checks on the work profile.
#include "model/dxf/dxf_profile_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_build.h"
#include "model/dxf/dxf_profile_check.h"
#include "model/dxf/dxf_profile_tri.h"
#include "platform/recorder.h"
#include "tests/model/dxf_profile_fixture.h"

using namespace dxf_fixture;

namespace {

std::vector<std::array<double, 2>> Outline(const Model& m) {
    std::vector<std::array<double, 2>> v;
    for (int i = 1; i <= m.V3.nXYZ; ++i) v.push_back({m.V3.XYZ(3 * i - 2), m.V3.XYZ(3 * i - 1)});
    return v;
}

// No two neighbouring outline points (the last and the first included) closer than tol.
void Expect_No_Repeated_Point(const Model& m, double tol, const std::string& what) {
    auto v = Outline(m);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        EXPECT_GE(std::hypot(a[0] - b[0], a[1] - b[1]), tol) << what << " point " << i + 1;
    }
}

} // namespace

TEST(DxfProfileOutline, SharpSquare) {
    Set_Corners({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Model& m = DXF.Model(1);
    m.T3.nFace = 5;
    Profile_AutoEdit_Apply();
    ASSERT_EQ(m.V3.nXYZ, 4);
    ASSERT_EQ(m.E2.nEdge, 4);
    const double want[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.V3.XYZ(3 * i - 2), want[i - 1][0]);
        EXPECT_EQ(m.V3.XYZ(3 * i - 1), want[i - 1][1]);
        EXPECT_EQ(m.V3.XYZ(3 * i), 0);
        EXPECT_EQ(m.V3.Type(i), 2);
        EXPECT_EQ(m.E2.Edge(2 * i - 1), i);
        EXPECT_EQ(m.E2.Edge(2 * i), i % 4 + 1);
        EXPECT_EQ(m.E2.Type(i), 2);
    }
    EXPECT_EQ(m.T3.nFace, 0);
}

// A quarter arc of radius 1 on a profile of size 100: 10 x 90 x 1.571 / 100 = 14.1, so 14 segments.
TEST(DxfProfileOutline, ArcSegmentsFollowTheArcLength) {
    struct Case {
        double r;
        int points; // of the rounded corner
    };
    for (Case c : {Case{1, 15}, Case{0.02, 5}, Case{50, 361}}) {
        Set_Corners({{0, 0, 0}, {100, 0, c.r}, {100, 100, 0}, {0, 100, 0}});
        Profile_AutoEdit_Apply();
        const Model& m = DXF.Model(1);
        EXPECT_EQ(m.V3.nXYZ, 3 + c.points) << c.r;
        // The arc runs from the tangent point on the incoming edge to the one on the outgoing edge.
        EXPECT_NEAR(m.V3.XYZ(4), 100 - c.r, 1e-9);
        EXPECT_NEAR(m.V3.XYZ(5), 0, 1e-9);
        EXPECT_NEAR(m.V3.XYZ(3 * (c.points + 1) - 2), 100, 1e-9);
        EXPECT_NEAR(m.V3.XYZ(3 * (c.points + 1) - 1), c.r, 1e-9);
        Expect_No_Repeated_Point(m, 1e-4, "r " + std::to_string(c.r));
    }
}

// Sharp corners that are tangent points of a neighbour's rounding are dropped: B's arc runs from A
// to C, which lie on it.
TEST(DxfProfileOutline, SharpCornerOnTheNeighboursArcIsDropped) {
    Set_Corners({{0, 0, 0}, {10, 0, 10}, {10, 10, 0}, {0, 10, 0}});
    Profile_AutoEdit_Apply();
    const Model& m = DXF.Model(1);
    auto v = Outline(m);
    ASSERT_GE(v.size(), 6u);
    EXPECT_NEAR(v.front()[0], 0, 1e-9);
    EXPECT_NEAR(v.front()[1], 0, 1e-9);
    EXPECT_NEAR(v.back()[0], 0, 1e-9);
    EXPECT_NEAR(v.back()[1], 10, 1e-9);
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        EXPECT_NEAR(std::hypot(v[i][0], v[i][1] - 10), 10, 1e-9) << "point " << i + 1 << " off the arc";
    Expect_No_Repeated_Point(m, 1e-4, "quarter disc");
}

// A rounded corner whose edges are collinear (or fold back) admits no tangent arc: it stays a sharp
// point, with no stray arc points.
TEST(DxfProfileOutline, CornerWithoutTangentArcStaysSharp) {
    Set_Corners({{0, 0, 0}, {5, 0, 1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Profile_AutoEdit_Apply();
    auto v = Outline(DXF.Model(1));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[1][0], 5);
    EXPECT_EQ(v[1][1], 0);
}

// A concave corner (a right turn of the counter-clockwise outline) is rounded too: the arc runs
// clockwise about its centre from the tangent point on the incoming edge to the one on the outgoing
// edge, and the corner point itself is gone.
TEST(DxfProfileOutline, ConcaveCornerIsRounded) {
    Set_Corners({{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {10, 10, 3}, {10, 30, 0}, {0, 30, 0}});
    Profile_AutoEdit_Apply();
    const Model& m = DXF.Model(1);
    auto v = Outline(m);
    ASSERT_GT(v.size(), 6u);
    // Points 1 to 3 are the sharp corners before the rounding, the last two those after it.
    EXPECT_NEAR(v[3][0], 13, 1e-9);
    EXPECT_NEAR(v[3][1], 10, 1e-9);
    EXPECT_NEAR(v[v.size() - 3][0], 10, 1e-9);
    EXPECT_NEAR(v[v.size() - 3][1], 13, 1e-9);
    double previous_angle = -0.5 * PI;
    for (std::size_t i = 3; i + 2 < v.size(); ++i) {
        EXPECT_NEAR(std::hypot(v[i][0] - 13, v[i][1] - 13), 3, 1e-9) << "point " << i + 1 << " off the arc";
        double angle = std::atan2(v[i][1] - 13, v[i][0] - 13);
        if (angle > 0) angle -= 2 * PI;
        if (i > 3) {
            EXPECT_LT(angle, previous_angle) << "point " << i + 1 << " not clockwise";
        }
        previous_angle = angle;
    }
    // The rounding fills the inner corner: 9 - 9 pi / 4 more than the sharp L (less the chords' loss).
    EXPECT_NEAR(Outline_Area(m), 500 + 9 - 9 * PI / 4, 1e-2);
    Expect_No_Repeated_Point(m, 1e-4, "concave L");
}

// A circle's profile (four corners of radius r on a square of side 2r): 4 x 360 points, the last arc's
// final point dropped where it meets the first, and more than 1000 points in all.
TEST(DxfProfileOutline, CircleProfile) {
    Clear_Drawing();
    Add_Circle(0, 0, 5);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 1);
    Profile_AutoEdit_Apply();
    const Model& m = DXF.Model(1);
    EXPECT_EQ(m.V3.nXYZ, 1440);
    for (const auto& p : Outline(m)) EXPECT_NEAR(std::hypot(p[0], p[1]), 5, 1e-9);
    Expect_No_Repeated_Point(m, 1e-4, "circle");
    EXPECT_NEAR(Outline_Area(m), PI * 25, 1e-3);

    // Running it again gives the same outline; a profile without corners keeps its outline.
    auto before = Outline(m);
    Profile_AutoEdit_Apply();
    EXPECT_EQ(Outline(DXF.Model(1)), before);
    DXF.Model(1).Line.nLine = 0;
    Profile_AutoEdit_Apply();
    EXPECT_EQ(Outline(DXF.Model(1)), before);
}

// Triangles cover exactly the polygon: their areas add up to the outline's, every one counter-
// clockwise, n - 2 of them.
TEST(DxfProfileTriangulation, AreaEqualsPolygonArea) {
    std::vector<std::pair<std::string, Corner_List>> shapes = {
        {"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}},
        {"rounded rectangle", {{0, 0, 2}, {20, 0, 2}, {20, 10, 2}, {0, 10, 2}}},
        {"L shape with a concave rounding",
         {{0, 0, 0}, {30, 0, 1}, {30, 10, 0}, {10, 10, 3}, {10, 30, 0.5}, {0, 30, 0}}},
        {"notched plate",
         {{0, 0, 0},
          {40, 0, 0},
          {40, 10, 0},
          {22, 10, 0},
          {22, 2, 0.5},
          {18, 2, 0.5},
          {18, 10, 0},
          {0, 10, 0}}},
        {"circle-like", {{-5, -5, 5}, {5, -5, 5}, {5, 5, 5}, {-5, 5, 5}}},
    };
    for (const auto& [name, corners] : shapes) {
        Set_Corners(corners);
        Profile_AutoEdit_Apply();
        Profile_Triangulate(0);
        ASSERT_EQ(DXF.nModel, 1) << name;
        const Model& m = DXF.Model(1);
        EXPECT_EQ(m.T3.nFace, m.V3.nXYZ - 2) << name;
        EXPECT_NEAR(Triangle_Area(m), Outline_Area(m), 1e-9 * std::fabs(Outline_Area(m))) << name;
        EXPECT_NEAR(m.Volume, Outline_Area(m), 1e-9 * std::fabs(Outline_Area(m))) << name;
        std::int32_t ok = 0;
        Profile_Check_Triangulation(m, ok);
        EXPECT_EQ(ok, 1) << name;
        for (int t = 1; t <= m.T3.nFace; ++t) {
            EXPECT_EQ(m.T3.Type(t), 1);
            EXPECT_EQ(m.T3.Norm(3 * t), 1.0);
        }
    }
}

TEST(DxfProfileTriangulation, SquareEdgesAndRange) {
    Set_Corners({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Profile_AutoEdit_Apply();
    Profile_Triangulate(0);
    const Model& m = DXF.Model(1);
    ASSERT_EQ(m.T3.nFace, 2);
    // Each side on the outline carries its edge number (edge k joins vertices k and k + 1).
    int outline_sides = 0;
    for (int t = 1; t <= 2; ++t) {
        for (int s = 0; s < 3; ++s) {
            int a = m.T3.Face(3 * t - 2 + s), b = m.T3.Face(3 * t - 2 + (s + 1) % 3);
            int e = m.T3.Edge(3 * t - 2 + s);
            if (e == 0) continue;
            ++outline_sides;
            EXPECT_TRUE((m.E2.Edge(2 * e - 1) == a && m.E2.Edge(2 * e) == b) ||
                        (m.E2.Edge(2 * e - 1) == b && m.E2.Edge(2 * e) == a));
        }
    }
    EXPECT_EQ(outline_sides, 4);
    EXPECT_EQ(m.Range[1], 10);
    EXPECT_EQ(m.Range[3], 10);
}

// A profile that cannot be cut is dropped at import (its entities count as open) and kept in place by
// the dialog, where the check fails.
TEST(DxfProfileTriangulation, ProfilesWithoutTrianglesAreDiscarded) {
    Clear_Drawing();
    Add_Square(0, 0, 10);
    Add_Square(20, 0, 10);
    Add_Square(40, 0, 10);
    Profile_Build_From_DXF();
    ASSERT_EQ(DXF.nModel, 3);
    Profile_AutoEdit_Apply();
    // The middle profile keeps two outline points only.
    DXF.Model(2).V3.nXYZ = 2;
    Profile_Triangulate(0);
    ASSERT_EQ(DXF.nModel, 2);
    EXPECT_EQ(DXF.kModel, 2);
    EXPECT_EQ(DXF.Model(2).Range[0], 40);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(DXF.Line.Used(i), -10) << i;
    for (int i : {1, 2, 3, 4, 9, 10, 11, 12}) EXPECT_EQ(DXF.Line.Used(i), 1) << i;

    // Keep request: counts stay, the failing last profile keeps its place without segments.
    Profile_AutoEdit_Apply();
    DXF.Model(2).V3.nXYZ = 2;
    Profile_Triangulate(1);
    EXPECT_EQ(DXF.nModel, 2);
    EXPECT_EQ(DXF.kModel, 2);
    EXPECT_EQ(DXF.Model(2).Profile.nSegment, 0);
    EXPECT_FALSE(DXF.Model(2).Profile.Segment_Entity.Allocated());
    std::int32_t ok = 1;
    Profile_Check_Triangulation(DXF.Model(2), ok);
    EXPECT_EQ(ok, 0);
}

TEST(DxfProfileTriangulation, CheckRejectsIncompleteOrClockwiseTriangles) {
    Set_Corners({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    Profile_AutoEdit_Apply();
    Profile_Triangulate(1);
    Model& m = DXF.Model(1);
    std::int32_t ok = 0;
    Profile_Check_Triangulation(m, ok);
    ASSERT_EQ(ok, 1);

    Model clockwise = m;
    std::swap(clockwise.T3.Face(1), clockwise.T3.Face(2));
    Profile_Check_Triangulation(clockwise, ok);
    EXPECT_EQ(ok, 0) << "clockwise";

    Model fewer = m;
    fewer.T3.nFace = 1;
    Profile_Check_Triangulation(fewer, ok);
    EXPECT_EQ(ok, 0) << "fewer than n - 2";

    Model flat = m;
    flat.T3.Face(3) = flat.T3.Face(2);
    Profile_Check_Triangulation(flat, ok);
    EXPECT_EQ(ok, 0) << "zero area";

    // A profile without corners is left as it is.
    Model& p = DXF.Model(1);
    p.Line.nLine = 0;
    p.T3.nFace = 0;
    Profile_Triangulate(1);
    EXPECT_EQ(p.T3.nFace, 0);
}

TEST(DxfProfileCheck, RadiusCheck) {
    struct Case {
        std::string name;
        Corner_List corners;
        int start;
        int corner;
        double largest;
    };
    std::vector<Case> cases = {
        {"radius 3 everywhere fits", {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}}, 1, 0, 0},
        {"radius 6 at two neighbours", {{0, 0, 6}, {10, 0, 6}, {10, 10, 0}, {0, 10, 0}}, 1, 1, 4},
        {"checked from the edited corner", {{0, 0, 6}, {10, 0, 6}, {10, 10, 0}, {0, 10, 0}}, 2, 2, 4},
        {"roundings that exactly fill an edge", {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}, 1, 0, 0},
        {"a negative radius is passed over", {{0, 0, -1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1, 0, 0},
        {"two corners are not checked", {{0, 0, 6}, {10, 0, 6}}, 1, 0, 0},
        {"start beyond the corner count wraps", {{0, 0, 0}, {10, 0, 0}, {10, 10, 8}, {0, 10, 8}}, 6, 3, 2},
        {"a concave rounding longer than its edges",
         {{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {10, 10, 25}, {10, 30, 0}, {0, 30, 0}},
         1,
         4,
         20},
    };
    for (const Case& c : cases) {
        Set_Corners(c.corners);
        double largest = -1;
        std::int32_t corner = -1;
        Profile_Max_Corner_Radius(largest, corner, c.start);
        EXPECT_EQ(corner, c.corner) << c.name;
        EXPECT_NEAR(largest, c.largest, 1e-9) << c.name;
    }
    Clear_Drawing();
    double largest = -1;
    std::int32_t corner = -1;
    Profile_Max_Corner_Radius(largest, corner, 1);
    EXPECT_EQ(corner, 0);
    EXPECT_EQ(largest, 0);
}

TEST(DxfProfileCheck, InvalidLoopMessage) {
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({1});
    EXPECT_EQ(Profile_Invalid_Loop_Message(), 1);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "Boundary loop is not valid...\r\nIt may be twisted or has too sharp (small) edges...");
    EXPECT_EQ(rec.Boxes[0].Style, 8208u);
}
