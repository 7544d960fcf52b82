// Three-dimensional flow lines over a workpiece body: the see-through, single and mirror paths, the
// flow planes' facing, the outline edges and the sector axis drawn after them, and damaged records.
#include "iso_fixture.h"
#include "model_fixtures.h"
#include "slice_fixture.h"

#include "gl/facing_flags.h"
#include "gl/flow_line_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using slice_test::Vertices;
using Coord = std::array<double, 3>;

struct Iso_Point {
    double x, y, z;
    int kind, ref;
};

// The shared builder's record from points without values.
ISO_Record Flow_Line_Draw_Make_Iso(const std::vector<Iso_Point>& points,
                                   const std::vector<iso_test::Iso_Segment>& segments) {
    std::vector<iso_test::Iso_Point> valued;
    for (const Iso_Point& p : points) valued.push_back({p.x, p.y, p.z, 0.0, p.kind, p.ref});
    return iso_test::Make_Iso(valued, segments);
}

// A symmetry body: one triangle whose first vertex is `point` and whose normal is `normal`.
Model Symmetry_Plane(Coord point, Coord normal) {
    Model m;
    Model_Resize_V3(m, 3);
    m.V3.nXYZ = 3;
    for (int k = 0; k < 3; ++k) m.V3.XYZ(1 + k) = point[k];
    Model_Resize_T3(m, 1);
    m.T3.nFace = 1;
    for (int k = 0; k < 3; ++k) m.T3.Norm(1 + k) = normal[k];
    return m;
}

// Vertices of one primitive, split into the flow geometry (y = 5) and the rest (the body's outline
// edges lie in the cube -1 .. 1, the sector axis at |y| = 8).
struct Split {
    std::vector<Coord> flow, other;
};
Split Split_Vertices(const Frame_List& list, Frame_Primitive primitive) {
    Split s;
    for (const auto& v : Vertices(list, primitive))
        (v.y == 5.0 ? s.flow : s.other).push_back({v.x, v.y, v.z});
    return s;
}

class Flow_Line_Draw_Test : public ::testing::Test {
protected:
    void SetUp() override {
        view_ = &slice_test::Set_Up_View(); // identity view, box -10 .. 10, the viewer on +z
        body_ = fixtures::Outlined_Cube(2.0, {-1, -1, -1});
        for (int e = 1; e <= body_.E2.nEdge; ++e) body_.E2.Show(e) = FACING_FRONT;
        // One outline edge faces away: 11 of the 12 are drawn.
        for (int e = 1; e <= body_.E2.nEdge; ++e)
            if (body_.E2.Type(e) == 2) {
                body_.E2.Show(e) = FACING_BACK;
                break;
            }
        // Plane 1 faces the viewer, plane 2 away.
        PST_Flow_3D& f = PST.Flow3D;
        f.nTria = 2;
        PST_Grow_Flow_Lines_3D(f);
        f.Tria_Word(1) = f.Tria_Word(2) = 1;
        f.Tria_Real(3) = 1.0, f.Tria_Flag(1) = 1;
        f.Tria_Real(6) = -1.0, f.Tria_Flag(2) = -1;
        PST.Mirror.P[4] = 1.0; // the sector axis: the y axis
        PST.Mirror.Angl = 90.0;
        PST.Mirror.nMax = 4;
    }
    void TearDown() override {
        PST_Free_Model_Array4(PST.AUX);
        slice_test::Reset_All();
    }

    Window_View* view_ = nullptr;
    Model body_;
};

// Points: (3, 5, .5) kind 1000 on plane 1, (4, 5, .5) kind 1000 on plane 2, (5, 5, .5) kind 2000 on no
// plane, (6, 5, .5) kind 1 on no plane, (7, 5, .5) kind 0, (8, 5, .5) kind 1 on plane 99 (none).
ISO_Record Sector_Lines() {
    return Flow_Line_Draw_Make_Iso(
        {{3, 5, .5, 1000, 1},
         {4, 5, .5, 1000, 2},
         {5, 5, .5, 2000, 0},
         {6, 5, .5, 1, 0},
         {7, 5, .5, 0, 1},
         {8, 5, .5, 1, 99}},
        {{1, 3, 1000, 1}, {2, 3, 1000, 2}, {3, 4, 2000, 0}, {1, 4, 1, 0}, {4, 5, 0, 0}, {1, 77, 1, 0}});
}

TEST_F(Flow_Line_Draw_Test, PathsChooseItemsByKindPlaneFacingAndDisplayMode) {
    struct Case {
        const char* what;
        std::int32_t mode, transparency, mirror_on, copies;
        std::vector<double> point_x;             // x of the flow points drawn
        std::vector<std::array<double, 2>> segs; // x of the two ends of each flow segment
        int outline_edges;
    };
    const std::vector<Case> cases = {
        {"single path: positive kinds on planes facing the viewer or on none",
         1,
         -1,
         0,
         1,
         {3, 5, 6, 8},
         {{3, 5}, {5, 6}, {3, 6}},
         11},
        {"one copy of the mirror display takes the single path",
         2,
         0,
         1,
         1,
         {3, 5, 6, 8},
         {{3, 5}, {5, 6}, {3, 6}},
         11},
        {"no copies shown: the single path too", 1, -1, 1, 0, {3, 5, 6, 8}, {{3, 5}, {5, 6}, {3, 6}}, 11},
        {"a negative copy count counts as none", 3, -1, 1, -2, {3, 5, 6, 8}, {{3, 5}, {5, 6}, {3, 6}}, 11},
        {"outline mode sees through: every positive kind, no edges",
         4,
         -1,
         0,
         1,
         {3, 4, 5, 6, 8},
         {{3, 5}, {4, 5}, {5, 6}, {3, 6}},
         0},
        {"wireframe mode, mirror display on",
         5,
         -1,
         1,
         3,
         {3, 4, 5, 6, 8},
         {{3, 5}, {4, 5}, {5, 6}, {3, 6}},
         0},
        {"a transparent body sees through", 1, 1, 0, 1, {3, 4, 5, 6, 8}, {{3, 5}, {4, 5}, {5, 6}, {3, 6}}, 0},
    };
    const ISO_Record iso = Sector_Lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.Mirror.On = c.mirror_on;
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Frame_List list;
        GL_PST_Flow_Lines(*view_, body_, iso, c.mode, c.transparency, list);
        const Split points = Split_Vertices(list, Frame_Primitive::Points);
        const Split lines = Split_Vertices(list, Frame_Primitive::Lines);
        std::vector<double> px;
        for (const Coord& p : points.flow) px.push_back(p[0]);
        EXPECT_EQ(px, c.point_x);
        EXPECT_TRUE(points.other.empty());
        std::vector<std::array<double, 2>> segs;
        for (std::size_t i = 0; i + 1 < lines.flow.size(); i += 2)
            segs.push_back({lines.flow[i][0], lines.flow[i + 1][0]});
        EXPECT_EQ(segs, c.segs);
        EXPECT_EQ(static_cast<int>(lines.other.size()), 2 * c.outline_edges);
        for (const Coord& p : lines.other) EXPECT_LE(std::abs(p[0]), 1.0);
    }
}

// The mirror path: the items of kind K1 in place, those of kind K2 reflected c - 1 times across the
// symmetry plane turned by the copy angle about the sector axis (the y axis, 90 degrees, -90 when
// flipped). Symmetry body 1: the plane x = 0; body 2: the plane z = 1. Reflected across z = 1, plane
// 1's normal turns away from the viewer and plane 2's towards it.
TEST_F(Flow_Line_Draw_Test, MirrorCopiesReflectAcrossTheTurnedSymmetryPlanes) {
    struct Case {
        const char* what;
        int copies, flip, symmetry_bodies;
        std::vector<Coord> points;                  // in place first, then the reflected ones
        std::vector<std::array<Coord, 2>> segments; // likewise
    };
    const std::vector<Case> cases = {
        {"2 copies: kind 1000 in place and across body 2's plane z = 1, planes by their reflected normals",
         2,
         0,
         2,
         {{3, 5, .5}, {4, 5, 1.5}},
         {{{{3, 5, .5}, {5, 5, .5}}}, {{{4, 5, 1.5}, {5, 5, 1.5}}}}},
        {"2 copies flipped: kind 2000 in place and across body 1's plane x = 0",
         2,
         1,
         2,
         {{5, 5, .5}, {-5, 5, .5}},
         {{{{5, 5, .5}, {6, 5, .5}}}, {{{-5, 5, .5}, {-6, 5, .5}}}}},
        {"3 copies: kind 2000 across z = 1, then across that plane turned +90 degrees about y (x = 1)",
         3,
         0,
         2,
         {{3, 5, .5}, {-3, 5, 1.5}},
         {{{{3, 5, .5}, {5, 5, .5}}}, {{{-3, 5, 1.5}, {-4, 5, 1.5}}}}},
        {"3 copies flipped: across x = 0, then across it turned -90 degrees (z = 0)",
         3,
         1,
         2,
         {{3, 5, .5}, {-5, 5, -.5}},
         {{{{3, 5, .5}, {5, 5, .5}}}, {{{-5, 5, -.5}, {-6, 5, -.5}}}}},
        {"one symmetry body: the first plane also without flip",
         2,
         0,
         1,
         {{3, 5, .5}, {-3, 5, .5}},
         {{{{3, 5, .5}, {5, 5, .5}}}, {{{-3, 5, .5}, {-5, 5, .5}}}}},
        {"no symmetry body: the in-place items alone", 2, 0, 0, {{3, 5, .5}}, {{{{3, 5, .5}, {5, 5, .5}}}}},
    };
    const ISO_Record iso = Sector_Lines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST_Free_Model_Array4(PST.AUX);
        PST_Resize_Model_Array4(PST.AUX, c.symmetry_bodies);
        if (c.symmetry_bodies >= 1) PST.SYMM(1) = Symmetry_Plane({0, 0, 0}, {1, 0, 0});
        if (c.symmetry_bodies >= 2) PST.SYMM(2) = Symmetry_Plane({0, 0, 1}, {0, 0, 1});
        PST.Mirror.On = 1;
        PST.Mirror.Flip = static_cast<std::uint8_t>(c.flip);
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Frame_List list;
        GL_PST_Flow_Lines(*view_, body_, iso, 1, -1, list);
        const Split points = Split_Vertices(list, Frame_Primitive::Points);
        const Split lines = Split_Vertices(list, Frame_Primitive::Lines);
        ASSERT_EQ(points.flow.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i)
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(points.flow[i][k], c.points[i][k], 1e-12) << i;
        ASSERT_EQ(lines.flow.size(), 2 * c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i)
            for (int e = 0; e < 2; ++e)
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(lines.flow[2 * i + e][k], c.segments[i][e][k], 1e-12) << i;
        // The outline edges stay in the body's own place.
        EXPECT_EQ(lines.other.size(), 22u);
    }
}

TEST_F(Flow_Line_Draw_Test, NothingWithoutSegmentsOutsideTheViewOrForTheFullSweep) {
    const ISO_Record lines = Sector_Lines();
    const ISO_Record points_only = Flow_Line_Draw_Make_Iso({{3, 5, .5, 1, 0}}, {});
    Model far_body = fixtures::Outlined_Cube(2.0, {50, 50, 0});
    Model no_nodes = body_;
    no_nodes.V3.nXYZ = 0;
    struct Case {
        const char* what;
        const Model* body;
        const ISO_Record* iso;
        std::int32_t copies;
        bool flow_drawn, edges_drawn;
    };
    const std::vector<Case> cases = {
        {"points without segments: nothing, the edge routine still draws the edges", &body_, &points_only, 1,
         false, true},
        {"body outside the view", &far_body, &lines, 1, false, false},
        {"body without nodes", &no_nodes, &lines, 1, false, false},
        {"full sweep shown", &body_, &lines, 4, false, false},
        {"three of four copies", &body_, &lines, 3, true, true},
    };
    PST.Mirror.On = 1;
    PST_Resize_Model_Array4(PST.AUX, 2);
    PST.SYMM(1) = Symmetry_Plane({0, 0, 0}, {1, 0, 0});
    PST.SYMM(2) = Symmetry_Plane({0, 0, 1}, {0, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.Mirror.WPCS = Model_Word(0, static_cast<std::int16_t>(c.copies));
        Frame_List flow, edges;
        GL_PST_Flow_Lines(*view_, *c.body, *c.iso, 1, -1, flow);
        GL_Model_Edge_Lines(*view_, *c.body, *c.iso, edges);
        EXPECT_EQ(flow.Vertex_Count() > 0, c.flow_drawn);
        EXPECT_EQ(edges.Vertex_Count(), c.edges_drawn ? 22 : 0);
    }
}

TEST_F(Flow_Line_Draw_Test, SectorAxisNeedsTwoSymmetryBodiesASwitchAndBothEnds) {
    struct Case {
        const char* what;
        int symmetry_bodies;
        std::int32_t h, v, r;
        double ax, bx;
        bool drawn;
    };
    const double lost = 9999999.0;
    const std::vector<Case> cases = {
        {"two bodies, first switch", 2, 1, 0, 0, 0, 0, true},
        {"two bodies, third switch", 2, 0, 0, 1, 0, 0, true},
        {"second switch alone", 2, 0, 1, 0, 0, 0, false},
        {"one body", 1, 1, 0, 1, 0, 0, false},
        {"end A lost", 2, 1, 0, 0, lost, 0, false},
        {"end B lost (unset)", 2, 1, 0, 0, 0, -lost, false},
        {"end just inside the limit", 2, 1, 0, 0, 0, 999999.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST_Free_Model_Array4(PST.AUX);
        PST_Resize_Model_Array4(PST.AUX, c.symmetry_bodies);
        PST_Flow_3D& f = PST.Flow3D;
        f.Horizontal = c.h, f.Vertical = c.v, f.Rotational = c.r;
        const double axis[6] = {c.ax, -8, 0, c.bx, 8, 0};
        std::copy(axis, axis + 6, f.Reader_Real);
        Frame_List list;
        GL_Model_Edge_Lines(*view_, body_, ISO_Record(), list);
        std::vector<Coord> axis_ends;
        for (const auto& v : Vertices(list, Frame_Primitive::Lines))
            if (std::abs(v.y) == 8.0) axis_ends.push_back({v.x, v.y, v.z});
        ASSERT_EQ(axis_ends.size(), c.drawn ? 2u : 0u);
        if (c.drawn) {
            EXPECT_EQ(axis_ends[0][1], -8.0); // A first
            EXPECT_EQ(axis_ends[1][1], 8.0);
        }
        EXPECT_EQ(list.Vertex_Count() - static_cast<int>(axis_ends.size()), 22); // the outline edges
    }
}

// Segment ends beyond the points, references beyond the planes, lists shorter than their counts: the
// items are left out (or the reference counts as no plane), nothing is read out of bounds.
TEST_F(Flow_Line_Draw_Test, DamagedRecordsDrawWhatTheyHold) {
    ISO_Record iso = Flow_Line_Draw_Make_Iso({{3, 5, .5, 1, 1}, {4, 5, .5, 1, 3}},
                                             {{1, 2, 1, 0}, {0, 2, 1, 0}, {2, 3, 1, 0}, {-4, 1, 1, 0}});
    iso.Point.nPoint = 5; // more than the lists hold
    iso.Segment.nSegment = 9;
    Model body = body_;
    body.E2.Edge(1) = 999; // an outline or mesh edge naming no vertex
    body.E2.nEdge = body.E2.nEdge + 3;
    PST.Flow3D.nTria = 3; // plane 3 has no flag and normal: no plane
    Frame_List list;
    GL_PST_Flow_Lines(*view_, body, iso, 1, -1, list);
    const Split points = Split_Vertices(list, Frame_Primitive::Points);
    const Split lines = Split_Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(points.flow.size(), 2u);
    ASSERT_EQ(lines.flow.size(), 2u);
    EXPECT_EQ(lines.flow[0][0], 3.0);
    EXPECT_EQ(lines.flow[1][0], 4.0);
    EXPECT_LE(lines.other.size(), 22u);
}

} // namespace
