// Drawings as users' programs really write them (made once by testdata/dxf/make_fixtures.py with
// ezdxf): polyline bulges, blocks placed mirrored, nested and self-inserting, object coordinate
// systems, paper space, splines with weights, binary files, byte-order marks and CR line ends,
// non-ASCII layer names. Each is read through the file entry and checked by what a user relies on:
// the entities kept and where they lie in world coordinates.
#include "files/dxf_open.h"
#include "files/dxf_same.h"

#include "base/vector.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Dxf_Fixtures_Fixture(const std::string& name) {
    return std::string(QUELM_TESTDATA) + "/dxf/" + name;
}

using Point3 = std::vector<double>;

void Expect_Point(const double* got, const Point3& want, const char* what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[static_cast<std::size_t>(k)], 1e-9) << what << " " << k;
}

// World centre, start and end of arc or circle i of a group.
struct World_Arc {
    double Centre[3], Start[3], End[3], Radius, Normal[3];
};
World_Arc Arc_Of(const Array_R8& data, int i) {
    World_Arc w;
    const double* a = data.At(9 * i - 8);
    DXF_Arc_World_Points(a, w.Centre, w.Start, w.End);
    w.Radius = a[3];
    for (int k = 0; k < 3; ++k) w.Normal[k] = a[6 + k];
    return w;
}

// World point of arc i at the middle of its sweep.
std::vector<double> Arc_Middle(int i) {
    const double* a = DXF.Arc.Data.At(9 * i - 8);
    double sweep = a[5] - a[4];
    if (sweep < 0) sweep += 2 * PI_R8;
    double mid[9];
    for (int k = 0; k < 9; ++k) mid[k] = a[k];
    mid[4] = mid[5] = a[4] + sweep / 2;
    double c[3], s[3], e[3];
    DXF_Arc_World_Points(mid, c, s, e);
    return {s[0], s[1], s[2]};
}

const double* Line(int i) { return DXF.Line.Data.At(6 * i - 5); }

struct Counts {
    int Lines, Arcs, Circles, PLines, Splines, Inserts;
};

struct Case {
    const char* File;
    Counts Want;
    std::function<void()> Check;
};

class DXF_Fixtures : public ::testing::Test {
protected:
    void SetUp() override {
        DXF_Free(DXF);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        DXF_Free(DXF);
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
};

TEST_F(DXF_Fixtures, DrawingsAsUsersWriteThem) {
    const Case cases[] = {
        {"lwpolyline_bulges.dxf",
         {3, 1, 0, 1, 0, 0},
         [] {
             // The half circle from (10, 0) to (10, 10) bulges out to (15, 5).
             const World_Arc a = Arc_Of(DXF.Arc.Data, 1);
             Expect_Point(a.Centre, {10, 5, 0}, "centre");
             EXPECT_NEAR(a.Radius, 5, 1e-12);
             Expect_Point(Arc_Middle(1).data(), {15, 5, 0}, "middle");
             EXPECT_EQ(DXF.PLine.Member_Count(1), 4);
         }},
        {"mirrored_insert.dxf",
         {2, 2, 0, 0, 0, 2},
         [] {
             // Mirrored at (100, 0): the quarter arc about (95, 0) from (95, 2) to (93, 0), counter-
             // clockwise about (0, 0, 1), radius 2 (not -2).
             const World_Arc a = Arc_Of(DXF.Arc.Data, 1);
             Expect_Point(a.Centre, {95, 0, 0}, "centre");
             Expect_Point(a.Start, {95, 2, 0}, "start");
             Expect_Point(a.End, {93, 0, 0}, "end");
             EXPECT_NEAR(a.Radius, 2, 1e-12);
             Expect_Point(a.Normal, {0, 0, 1}, "normal");
             Expect_Point(Line(1), {100, 0, 0}, "line start");
             Expect_Point(Line(1) + 3, {97, 0, 0}, "line end");
             const World_Arc b = Arc_Of(DXF.Arc.Data, 2);
             Expect_Point(b.Start, {7, 50, 0}, "plain start");
             Expect_Point(b.End, {5, 52, 0}, "plain end");
         }},
        {"nested_inserts.dxf",
         {1, 0, 1, 0, 0, 1},
         [] {
             // INNER in MID (at (10, 0), turned 90 degrees), MID in TOP (scale 2), TOP at (100, 100).
             Expect_Point(Line(1), {120, 100, 0}, "line start");
             Expect_Point(Line(1) + 3, {120, 102, 0}, "line end");
             const World_Arc c = Arc_Of(DXF.Circle.Data, 1);
             Expect_Point(c.Centre, {120, 100, 0}, "circle centre");
             EXPECT_NEAR(c.Radius, 1, 1e-12);
         }},
        {"self_insert.dxf",
         {1, 0, 0, 0, 0, 1},
         [] {
             Expect_Point(Line(1), {0, 0, 0}, "line start");
             Expect_Point(Line(1) + 3, {1, 0, 0}, "line end");
         }},
        {"extrusion_arcs.dxf",
         {0, 1, 1, 0, 0, 0},
         [] {
             // Drawn about (0, 0, -1): x turns over.
             const World_Arc a = Arc_Of(DXF.Arc.Data, 1);
             Expect_Point(a.Centre, {-5, 0, 0}, "centre");
             Expect_Point(a.Start, {-7, 0, 0}, "start");
             Expect_Point(a.End, {-5, 2, 0}, "end");
             Expect_Point(Arc_Of(DXF.Circle.Data, 1).Centre, {3, 4, 0}, "circle centre");
         }},
        {"ocs_polylines.dxf",
         {5, 2, 0, 2, 0, 1},
         [] {
             // LWPOLYLINE and POLYLINE alike: elevation 2 about (0, 0, -1) lies at z = -2, x turned.
             for (int i : {1, 3}) {
                 Expect_Point(Line(i), {0, 0, -2}, "first side start");
                 Expect_Point(Line(i) + 3, {-4, 0, -2}, "first side end");
             }
             for (int i : {1, 2}) {
                 const World_Arc a = Arc_Of(DXF.Arc.Data, i);
                 Expect_Point(a.Centre, {-4, 2, -2}, "arc centre");
                 EXPECT_NEAR(a.Radius, 2, 1e-12);
                 Expect_Point(Arc_Middle(i).data(), {-2, 2, -2}, "arc middle");
             }
             // The INSERT with extrusion (0, 0, -1) places its line at x = -11 .. -12.
             Expect_Point(Line(5), {-11, 0, 0}, "insert line start");
             Expect_Point(Line(5) + 3, {-12, 0, 0}, "insert line end");
         }},
        {"paper_space.dxf",
         {1, 0, 0, 0, 0, 0},
         [] {
             Expect_Point(Line(1) + 3, {1, 0, 0}, "model line");
         }},
        {"splines.dxf",
         {0, 0, 0, 0, 2, 0},
         [] {
             const DXF_Spline_Group& s = DXF.Spline;
             EXPECT_EQ(s.nDeg(1), 3);
             EXPECT_EQ(s.nCPS(1), 4);
             EXPECT_EQ(s.nKnt(1), 8);
             EXPECT_EQ(s.nWgt(1), 0);
             EXPECT_EQ(s.nWgt(2), s.nCPS(2));
             EXPECT_EQ(s.nKnt(2), s.nCPS(2) + s.nDeg(2) + 1);
             // Weights follow the knots: 1 at the corners of the circle's square, 1/sqrt 2 between.
             const int w = s.First_Data(2) + 3 * s.nCPS(2) + s.nKnt(2);
             EXPECT_DOUBLE_EQ(s.Data(w), 1.0);
             EXPECT_NEAR(s.Data(w + 1), std::sqrt(0.5), 1e-12);
             EXPECT_EQ(s.First_Data(2), 1 + 3 * 4 + 8);
             EXPECT_EQ(s.nData, 20 + 3 * s.nCPS(2) + s.nKnt(2) + s.nWgt(2));
         }},
        {"open_chain.dxf", {4, 1, 0, 0, 0, 0}, [] { EXPECT_EQ(DXF.PLine.nMember, 0); }},
        {"bom_cr.dxf",
         {1, 0, 1, 0, 0, 0},
         [] {
             Expect_Point(Arc_Of(DXF.Circle.Data, 1).Centre, {5, 5, 0}, "c");
         }},
        {"nonascii_layer.dxf",
         {1, 0, 0, 0, 0, 0},
         [] {
             // The line on the layer that is off, named in \U+ form as well, is left out.
             std::vector<std::string> names;
             for (int i = 1; i <= DXF.Layer.nLayer; ++i) names.emplace_back(DXF.Layer.Layer_Name(i).View());
             EXPECT_NE(std::find(names.begin(), names.end(), "轮廓_Контур"), names.end());
             EXPECT_NE(std::find(names.begin(), names.end(), "隐藏"), names.end());
             EXPECT_DOUBLE_EQ(Line(1)[1], 0.0);
         }},
        {"block_loop_spline.dxf",
         {8, 0, 0, 2, 2, 2},
         [] {
             EXPECT_EQ(DXF.PLine.Member_Count(1), 4);
             EXPECT_EQ(DXF.PLine.Member_Count(2), 4);
             EXPECT_DOUBLE_EQ(DXF.Spline.Data(DXF.Spline.First_Data(2)), 100.0);
         }},
        {"uneven_insert.dxf",
         {144, 0, 0, 1, 0, 1},
         [] {
             // The closed polyline of two half circles becomes one loop of chords: every member a
             // line, each starting where the one before ends, all on the ellipse x^2 + (y/2)^2 = 1.
             const DXF_PLine_Group& p = DXF.PLine;
             ASSERT_EQ(p.Member_Count(1), 72);
             for (int m = 0; m < 72; ++m) {
                 const int at = p.First_Member(1) + m;
                 ASSERT_EQ(p.Member_Kind(at), 2);
                 const double* a = Line(static_cast<int>(p.Member(at)));
                 const int next = p.First_Member(1) + (m + 1) % 72;
                 const double* b = Line(static_cast<int>(p.Member(next)));
                 Expect_Point(a + 3, {b[0], b[1], b[2]}, "joint");
                 EXPECT_NEAR(a[0] * a[0] + a[1] * a[1] / 4, 1, 1e-12);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        log_.clear();
        ASSERT_TRUE(Open_DXF_File(Dxf_Fixtures_Fixture(c.File), "R"));
        EXPECT_TRUE(hooks_.Boxes.empty());
        EXPECT_EQ(DXF.Line.nLine, c.Want.Lines);
        EXPECT_EQ(DXF.Arc.nArc, c.Want.Arcs);
        EXPECT_EQ(DXF.Circle.nCircle, c.Want.Circles);
        EXPECT_EQ(DXF.PLine.nPLine, c.Want.PLines);
        EXPECT_EQ(DXF.Spline.nSpline, c.Want.Splines);
        EXPECT_EQ(DXF.Insert.nInsert, c.Want.Inserts);
        c.Check();
    }
}

TEST_F(DXF_Fixtures, SelfInsertingBlockIsRefusedWithALogLine) {
    ASSERT_TRUE(Open_DXF_File(Dxf_Fixtures_Fixture("self_insert.dxf"), "R"));
    EXPECT_TRUE(Logged("Block SELF inserts itself"));
}

TEST_F(DXF_Fixtures, UnevenInsertWarns) {
    ASSERT_TRUE(Open_DXF_File(Dxf_Fixtures_Fixture("uneven_insert.dxf"), "R"));
    EXPECT_TRUE(Logged("INSERT of block E is scaled unevenly"));
}

TEST_F(DXF_Fixtures, BinaryDrawingIsRefusedInWords) {
    DXF.Point.nPoint = 1;
    DXF_Resize_Point(DXF.Point, 1);
    EXPECT_FALSE(Open_DXF_File(Dxf_Fixtures_Fixture("binary.dxf"), "R"));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    const std::string& text = hooks_.Boxes[0].Text;
    EXPECT_NE(text.find("Binary DXF is not read: save the drawing as ASCII DXF."), std::string::npos) << text;
    EXPECT_EQ(text.find("Check on"), std::string::npos) << text;
    EXPECT_EQ(DXF.Point.nPoint, 0);
}

} // namespace
