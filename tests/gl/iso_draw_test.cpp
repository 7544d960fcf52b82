// Iso lines, iso surfaces, flow surfaces and grain ellipses over a body: legend colours, the facing
// of the body's edges and faces, turned and edge-on triangles, the cyan rule, a missing legend and
// damaged records.
#include "iso_fixture.h"
#include "model_fixtures.h"
#include "slice_fixture.h"

#include "gl/facing_flags.h"
#include "gl/iso_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using slice_test::Legend_Bytes;
using slice_test::Vertices;
using Bytes = std::array<std::uint8_t, 3>;
using namespace iso_test;

// A cube of quadrilaterals (no triangles) about the origin, side 2.
Model Quad_Cube() {
    std::vector<fixtures::Point> p;
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) p.push_back({2.0 * i - 1, 2.0 * j - 1, 2.0 * k - 1});
    return fixtures::Body(
        p, {{1, 2, 4, 3}, {5, 6, 8, 7}, {1, 2, 6, 5}, {3, 4, 8, 7}, {1, 3, 7, 5}, {2, 4, 8, 6}});
}

// Every edge and face of the body facing the viewer but edge 2 and face 2.
void Set_Facing(Model& m) {
    for (int e = 1; e <= m.E2.nEdge; ++e) m.E2.Show(e) = e == 2 ? FACING_BACK : FACING_FRONT;
    for (int f = 1; f <= m.T3.nFace; ++f) m.T3.Show(f) = f == 2 ? FACING_BACK : FACING_FRONT;
    for (int f = 1; f <= m.Q4.nFace; ++f) m.Q4.Show(f) = f == 2 ? FACING_BACK : FACING_FRONT;
}

class Iso_Draw_Test : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = &slice_test::Set_Up_View(); // identity view, box -10 .. 10, legend over 0 .. 1
        tri_body_ = fixtures::Cube(2.0, {-1, -1, -1});
        quad_body_ = Quad_Cube();
        for (Model* m : {&tri_body_, &quad_body_}) {
            Set_Facing(*m);
            m->Color[0] = 10, m->Color[1] = 20, m->Color[2] = 30, m->Color[3] = 255;
        }
    }
    void TearDown() override { slice_test::Reset_All(); }

    Window_View* view_ = nullptr;
    Model tri_body_, quad_body_;
};

// Points at x = 2 .. 6 (y = 5): on edge 1 (facing), on edge 2 (turned away), on no edge, of kind 0,
// on edge 999 (none). Segments: 1-3 on face 1, 2-3 on face 2, 3-5 on no face, 1-5 of kind 0, 1-9
// (no point 9).
ISO_Record Iso_Lines() {
    return Make_Iso({{2, 5, 0, 0.1, 1, 1},
                     {3, 5, 0, 0.3, 1, 2},
                     {4, 5, 0, 0.5, 1, 0},
                     {5, 5, 0, 0.7, 0, 0},
                     {6, 5, 0, 0.9, 1, 999}},
                    {{1, 3, 1, 1}, {2, 3, 1, 2}, {3, 5, 1, 0}, {1, 5, 0, 0}, {1, 9, 1, 0}});
}

TEST_F(Iso_Draw_Test, IsoLinesFollowTheFacingOfTheBodyEdgesAndFaces) {
    Model bare = tri_body_;
    bare.T3.nFace = 0;
    struct Case {
        const char* what;
        const Model* body;
        std::int32_t mode, transparency;
        std::vector<double> point_x;
        std::vector<std::array<double, 2>> segments;
    };
    const std::vector<Case> cases = {
        {"opaque body of triangles", &tri_body_, 1, -1, {2, 4, 6}, {{2, 4}, {4, 6}}},
        {"opaque body of quadrilaterals", &quad_body_, 3, 0, {2, 4, 6}, {{2, 4}, {4, 6}}},
        {"opaque body without faces: no segment", &bare, 2, -1, {2, 4, 6}, {}},
        {"outline mode", &bare, 4, -1, {2, 3, 4, 6}, {{2, 4}, {3, 4}, {4, 6}}},
        {"wireframe mode", &tri_body_, 5, -1, {2, 3, 4, 6}, {{2, 4}, {3, 4}, {4, 6}}},
        {"transparent body", &quad_body_, 1, 1, {2, 3, 4, 6}, {{2, 4}, {3, 4}, {4, 6}}},
    };
    const ISO_Record iso = Iso_Lines();
    const double value_at_x[7] = {0, 0, 0.1, 0.3, 0.5, 0.7, 0.9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame_List list;
        GL_PST_Lines_Colored(*view_, *c.body, iso, c.mode, c.transparency, 'M', list);
        const auto points = Vertices(list, Frame_Primitive::Points);
        const auto lines = Vertices(list, Frame_Primitive::Lines);
        ASSERT_EQ(points.size(), c.point_x.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].x, c.point_x[i]);
            EXPECT_EQ(points[i].rgb, Legend_Bytes(value_at_x[static_cast<int>(points[i].x)]));
        }
        ASSERT_EQ(lines.size(), 2 * c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            EXPECT_EQ(lines[2 * i].x, c.segments[i][0]);
            EXPECT_EQ(lines[2 * i + 1].x, c.segments[i][1]);
            // One colour per segment: the legend colour of the mean of its end values.
            const Bytes mean = Legend_Bytes(0.5 * (value_at_x[static_cast<int>(c.segments[i][0])] +
                                                   value_at_x[static_cast<int>(c.segments[i][1])]));
            EXPECT_EQ(lines[2 * i].rgb, mean);
            EXPECT_EQ(lines[2 * i + 1].rgb, mean);
        }
    }
}

// Iso surfaces: corners of one triangle (0, 5) value 0, (1, 5) value 0.3, (0, 6) value 0.6.
ISO_Record Iso_Surface(bool with_segment = true) {
    std::vector<Iso_Segment> segments;
    if (with_segment) segments.push_back({1, 2, 1, 0});
    return Make_Iso({{0, 5, 0, 0.0, 1, 0},
                     {1, 5, 0, 0.3, 1, 0},
                     {0, 6, 0, 0.6, 1, 0},
                     {50, 50, 0, 0, 1, 0},
                     {51, 50, 0, 0, 1, 0},
                     {50, 51, 0, 0, 1, 0}},
                    segments,
                    {{1, 2, 3, 0, 0, 1, 1, 0, 0},   // facing the viewer, red
                     {1, 2, 3, 0, 0, -1, 0, 0, 0},  // turned away, black
                     {1, 2, 3, 1, 0, 0, 0, 1, 0},   // edge-on
                     {1, 2, 99, 0, 0, 1, 0, 1, 0},  // a corner naming no point
                     {4, 5, 6, 0, 0, 1, 0, 1, 0}}); // outside the view
}

TEST_F(Iso_Draw_Test, TrianglesTurnTowardsTheViewerAndSkipEdgeOnOnes) {
    struct Case {
        const char* what;
        bool flow;
        Bytes front, back;
    };
    const Bytes legend = Legend_Bytes(0.3);
    const std::vector<Case> cases = {
        {"iso surface: the legend colour of the mean value", false, legend, legend},
        {"flow surface: the stored colour, black drawn cyan", true, Bytes{255, 0, 0}, Bytes{0, 255, 255}},
    };
    const ISO_Record iso = Iso_Surface();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame_List list;
        if (c.flow)
            GL_PST_Flow_Surface_Triangles(*view_, tri_body_, iso, 1, -1, list);
        else
            GL_PST_Triangles_Colored(*view_, tri_body_, iso, 1, -1, 'M', list);
        const auto v = Vertices(list, Frame_Primitive::Triangles);
        ASSERT_EQ(v.size(), 6u);
        // The first as stored, the second with its corners reversed; both normals towards the viewer.
        const double x[6] = {0, 1, 0, 0, 1, 0}, y[6] = {5, 5, 6, 6, 5, 5};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(v[k].x, x[k]) << k;
            EXPECT_EQ(v[k].y, y[k]) << k;
            EXPECT_EQ(v[k].rgb, k < 3 ? c.front : c.back) << k;
            EXPECT_EQ(list.Normal[3 * k + 2], 1.0f) << k;
        }
        for (const Frame_Item& it : list.Items) {
            if (it.What == Frame_Item::Kind::Draw) {
                EXPECT_TRUE(it.Normals);
            }
        }
    }
}

// A view from +x (view x = world y, view y = world z, view z = world x) moved by 1 in view x: corners
// and normals go through it, and a face seen from +z is now edge-on.
TEST_F(Iso_Draw_Test, TrianglesAreTakenThroughTheView) {
    const auto m = fixtures::View_Towards({1, 0, 0});
    std::copy(m.begin(), m.end(), view_->View_Matrix);
    view_->View_Matrix[3] = 1.0;
    const ISO_Record iso =
        Make_Iso({{0, 5, 0, 0.2, 1, 0}, {0, 6, 0, 0.2, 1, 0}, {0, 5, 1, 0.2, 1, 0}}, {{1, 2, 1, 0}},
                 {{1, 2, 3, 1, 0, 0, 0, 0, 0}, {1, 2, 3, 0, 0, 1, 0, 0, 0}});
    Frame_List list;
    GL_PST_Triangles_Colored(*view_, tri_body_, iso, 1, -1, 'M', list);
    const auto v = Vertices(list, Frame_Primitive::Triangles);
    ASSERT_EQ(v.size(), 3u);
    const double x[3] = {6, 7, 6}, y[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(v[k].x, x[k]) << k;
        EXPECT_DOUBLE_EQ(v[k].y, y[k]) << k;
        EXPECT_DOUBLE_EQ(v[k].z, 0.0) << k;
        EXPECT_NEAR(list.Normal[3 * k], 0.0f, 1e-7f);
        EXPECT_NEAR(list.Normal[3 * k + 1], 0.0f, 1e-7f);
        EXPECT_NEAR(list.Normal[3 * k + 2], 1.0f, 1e-7f);
    }
}

TEST_F(Iso_Draw_Test, TrianglesNeedPointsSegmentsAndTriangles) {
    Frame_List list;
    GL_PST_Triangles_Colored(*view_, tri_body_, Iso_Surface(false), 1, -1, 'M', list);
    GL_PST_Flow_Surface_Triangles(*view_, tri_body_, Iso_Surface(false), 1, -1, list);
    EXPECT_EQ(list.Vertex_Count(), 0);
    // Outside the view or without nodes: nothing.
    Model far = fixtures::Cube(2.0, {60, 60, 0});
    Model empty = tri_body_;
    empty.V3.nXYZ = 0;
    for (const Model* body : {&far, &empty}) {
        GL_PST_Triangles_Colored(*view_, *body, Iso_Surface(), 1, -1, 'M', list);
        GL_PST_Lines_Colored(*view_, *body, Iso_Lines(), 4, 1, 'M', list);
    }
    EXPECT_EQ(list.Vertex_Count(), 0);
}

// Without a current legend every item takes the body's colour, not the colour set before it.
TEST_F(Iso_Draw_Test, WithoutALegendItemsTakeTheBodyColour) {
    Color_Map_Current = 0;
    Frame_List list;
    list.Set_Color(200, 0, 0);
    GL_PST_Lines_Colored(*view_, tri_body_, Iso_Lines(), 4, -1, 'M', list);
    list.Set_Color(0, 200, 0);
    GL_PST_Triangles_Colored(*view_, tri_body_, Iso_Surface(), 1, -1, 'M', list);
    ASSERT_GT(list.Vertex_Count(), 0);
    for (int v = 0; v < list.Vertex_Count(); ++v)
        EXPECT_EQ((Bytes{list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]}),
                  (Bytes{10, 20, 30}))
            << v;
}

// Counts above what the lists hold, and segment ends and triangle corners beyond the points.
TEST_F(Iso_Draw_Test, DamagedRecordsDrawWhatTheyHold) {
    ISO_Record lines = Iso_Lines();
    lines.Point.nPoint = 40;
    lines.Segment.nSegment = 40;
    ISO_Record surface = Iso_Surface();
    surface.Facet.nFacet = 40;
    surface.Point.nPoint = 2; // the triangles' third corner is no longer a point
    Frame_List list;
    GL_PST_Lines_Colored(*view_, tri_body_, lines, 4, -1, 'M', list);
    EXPECT_EQ(Vertices(list, Frame_Primitive::Points).size(), 4u);
    EXPECT_EQ(Vertices(list, Frame_Primitive::Lines).size(), 6u);
    GL_PST_Triangles_Colored(*view_, tri_body_, surface, 1, -1, 'M', list);
    GL_PST_Flow_Surface_Triangles(*view_, tri_body_, surface, 1, -1, list);
    EXPECT_TRUE(Vertices(list, Frame_Primitive::Triangles).empty());
}

TEST_F(Iso_Draw_Test, GrainEllipsesAreFortyPointsAndAClosedPolylineInBlack) {
    const double pi = 3.141592653589793;
    PST_Grain_2D grain;
    grain.nItem = 3;
    PST_Grow_Grain_Flow_2D(grain.Value, grain.nItem);
    // Grain 1: centre (1, 2), half-axis across 1, along 2, turned 90 degrees. Grain 2 far outside the
    // view. Grain 3: both half-axes 0.
    const double values[15] = {1, 2, 1, 2, pi / 2, 100, 100, 1, 1, 0, -3, -4, 0, 0, 0.3};
    for (int k = 0; k < 15; ++k) grain.Value(k + 1) = values[k];
    Frame_List list;
    list.Set_Color(200, 100, 50);
    GL_PST_Grain_Ellipses(*view_, tri_body_, grain, 1, -1, 'S', list);
    const auto points = Vertices(list, Frame_Primitive::Points);
    const auto lines = Vertices(list, Frame_Primitive::Lines);
    // The far grain's points are culled; its segments are not.
    ASSERT_EQ(points.size(), 80u);
    ASSERT_EQ(lines.size(), 3u * 80u);
    EXPECT_NEAR(points[0].x, 1.0, 1e-12); // angle 0: along the turned long axis
    EXPECT_NEAR(points[0].y, 4.0, 1e-12);
    EXPECT_NEAR(points[10].x, 0.0, 1e-12); // a quarter turn: the short axis
    EXPECT_NEAR(points[10].y, 2.0, 1e-12);
    for (int k = 40; k < 80; ++k) {
        EXPECT_NEAR(points[static_cast<std::size_t>(k)].x, -3.0, 1e-12);
        EXPECT_NEAR(points[static_cast<std::size_t>(k)].y, -4.0, 1e-12);
    }
    // Each segment starts where the one before ended; the last one closes the ellipse.
    for (int s = 1; s < 40; ++s) EXPECT_EQ(lines[2 * s].x, lines[2 * s - 1].x);
    EXPECT_NEAR(lines[0].x, lines[79].x, 1e-12);
    EXPECT_NEAR(lines[0].y, lines[79].y, 1e-12);
    EXPECT_NEAR(lines[80].x, 101.0, 1e-12); // grain 2, angle 0
    for (const auto& v : lines) EXPECT_EQ(v.rgb, (Bytes{0, 0, 0}));
    for (const auto& v : points) EXPECT_EQ(v.rgb, (Bytes{0, 0, 0}));

    // More grains counted than stored, or none: only the stored ones, or nothing.
    grain.nItem = 9;
    Frame_List more;
    GL_PST_Grain_Ellipses(*view_, tri_body_, grain, 1, -1, 'S', more);
    EXPECT_EQ(Vertices(more, Frame_Primitive::Lines).size(), 3u * 80u);
    grain.nItem = 0;
    Frame_List none;
    GL_PST_Grain_Ellipses(*view_, tri_body_, grain, 1, -1, 'S', none);
    EXPECT_EQ(none.Vertex_Count(), 0);
}

} // namespace
