// The line overlays of the slice: contour lines of the sections, three-dimensional flow lines and flow
// surfaces from the section part of the iso records, and two-dimensional flow lines from their own part.
#include "slice_fixture.h"

#include "gl/gl_state.h"
#include "gl/section_lines.h"

#include <gtest/gtest.h>

namespace {

using namespace slice_test;
using Section_Lines_Bytes = std::array<std::uint8_t, 3>;

class Section_Lines_Test : public ::testing::Test {
protected:
    void SetUp() override { view_ = &Set_Up_View(); }
    void TearDown() override { Reset_All(); }

    // One own point and segment at x = -5, and a section part of three points at x = 1, 2, 3 with the
    // values (or grey levels) 0.2, 0.4, 0.6, the segments 2-3 and 3-4; the segment 3-4 drawn only
    // when `second_drawn`.
    ISO_Record Record(bool contour, bool second_drawn = true) {
        ISO_Record r;
        Fill_Iso(r, contour, {{-5, 0, 0, {0.9, 0.9, 0.9}}},
                 {{1, 0, 0, {0.2, 0.2, 0.2}}, {2, 0, 0, {0.4, 0.4, 0.4}}, {3, 0, 0, {0.6, 0.6, 0.6}}},
                 {{1, 1, {0.9, 0.9, 0.9}}},
                 {{2, 3, {0.0, 0.5, 1.0}}, {3, 4, {1.0, 0.5, 0.0}, second_drawn ? 1 : 0}});
        return r;
    }

    Window_View* view_ = nullptr;
};

TEST_F(Section_Lines_Test, ValueLinesDrawOnlyTheSectionPartInLegendColours) {
    Frame_List list;
    GL_Section_Value_Lines(*view_, Record(true, false), 1, -1, list);
    const auto points = Vertices(list, Frame_Primitive::Points);
    const auto lines = Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(points[i].x, i + 1.0);
        EXPECT_EQ(points[i].rgb, Legend_Bytes(0.2 * (i + 1)));
    }
    // The segment 3-4 is not drawn by its flag; 2-3 in the colour of its mean value.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].x, 1.0);
    EXPECT_DOUBLE_EQ(lines[1].x, 2.0);
    EXPECT_EQ(lines[1].rgb, Legend_Bytes(0.5 * (0.2 + 0.4)));
    EXPECT_NE(lines[1].rgb, Legend_Bytes(0.2));
    EXPECT_NE(lines[1].rgb, Legend_Bytes(0.4));
}

TEST_F(Section_Lines_Test, OpaqueBodiesGetLinesOnlyWhenTheSectionFacesTheViewer) {
    struct Case {
        const char* what;
        std::int32_t mode, transparency;
        double normal_z, normal_x;
        bool drawn;
    };
    const Case cases[] = {
        {"opaque, faces the viewer", 1, -1, -1.0, 0.0, true},
        {"opaque, faces away", 1, -1, 1.0, 0.0, false},
        {"opaque, seen edge-on (d = 0)", 3, 0, 0.0, 1.0, false},
        {"opaque mode 0, faces away", 0, -1, 1.0, 0.0, false},
        {"transparent, faces away", 1, 1, 1.0, 0.0, true},
        {"outline mode 4, faces away", 4, -1, 1.0, 0.0, true},
        {"wireframe mode 5, edge-on", 5, 0, 0.0, 1.0, true},
    };
    for (const Case& c : cases) {
        CUT.Normal[0] = c.normal_x;
        CUT.Normal[2] = c.normal_z;
        Frame_List list;
        GL_Section_Value_Lines(*view_, Record(true), c.mode, c.transparency, list);
        EXPECT_EQ(!list.Vertex.empty(), c.drawn) << c.what;
    }
}

TEST_F(Section_Lines_Test, EmptyOrUnallocatedGroupsDrawNothing) {
    // Points but no segment capacity: not even the points.
    ISO_Record no_segments = Record(true);
    no_segments.Segment.kSegment = 0;
    Frame_List a;
    GL_Section_Flow_Lines(*view_, no_segments, 1, -1, a);
    EXPECT_TRUE(a.Vertex.empty());
    EXPECT_TRUE(a.Items.empty());

    // End counts equal to the base counts: no vertex.
    ISO_Record no_section = Record(true);
    no_section.Point.nPoint2 = no_section.Point.nPoint;
    no_section.Segment.nSegment2 = no_section.Segment.nSegment;
    Frame_List b;
    GL_Section_Value_Lines(*view_, no_section, 1, -1, b);
    EXPECT_TRUE(b.Vertex.empty());

    // End counts beyond the stored lists and a segment naming a point that is not stored: only what
    // exists is read.
    ISO_Record beyond = Record(true);
    beyond.Point.nPoint2 = 40;
    beyond.Segment.nSegment2 = 40;
    beyond.Segment.Ends(6) = 99;
    Frame_List c;
    GL_Section_Value_Lines(*view_, beyond, 1, -1, c);
    EXPECT_EQ(Vertices(c, Frame_Primitive::Points).size(), 3u);
    EXPECT_EQ(Vertices(c, Frame_Primitive::Lines).size(), 2u);
}

TEST_F(Section_Lines_Test, PointsAndSegmentsAreCulledByTheViewRectangle) {
    ISO_Record r;
    // Points inside, beside the rectangle; a segment crossing its edge; one wholly beside it.
    Fill_Iso(r, false, {}, {{0, 0, 0, {0, 0, 0}}, {15, 0, 0, {0, 0, 0}}, {15, 5, 0, {0, 0, 0}}}, {},
             {{1, 2, {0, 0, 0}}, {2, 3, {0, 0, 0}}});
    Frame_List list;
    GL_Section_Flow_Lines(*view_, r, 1, -1, list);
    const auto points = Vertices(list, Frame_Primitive::Points);
    const auto lines = Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_DOUBLE_EQ(points[0].x, 0.0);
    ASSERT_EQ(lines.size(), 2u); // drawn whole
    EXPECT_DOUBLE_EQ(lines[1].x, 15.0);
}

TEST_F(Section_Lines_Test, FlowSurfacesDrawBlackAsCyanOnlyWhileTheSectionDataAloneAreShown) {
    struct Case {
        const char* what;
        std::int32_t slice;
        std::uint8_t section_only;
        double red;
        Section_Lines_Bytes expected;
    };
    const Section_Lines_Bytes cyan{0, 255, 255}, black{0, 0, 0};
    const Case cases[] = {
        {"near black, rule on", 1, 1, 0.0005, cyan},
        {"near black, section data not alone", 1, 0, 0.0005, black},
        {"near black, slice off", 0, 1, 0.0005, black},
        {"red 0.001 is not black", 1, 1, 0.001, black},
    };
    for (const Case& c : cases) {
        PST.Cut_Word = c.slice;
        PST.Cut_Section_Only = c.section_only;
        ISO_Record r;
        Fill_Iso(r, false, {}, {{0, 0, 0, {c.red, 0, 0}}, {1, 0, 0, {c.red, 0, 0}}}, {},
                 {{1, 2, {c.red, 0, 0}}});
        Frame_List surfaces, lines;
        GL_Section_Flow_Surfaces(*view_, r, 4, -1, surfaces);
        GL_Section_Flow_Lines(*view_, r, 4, -1, lines);
        for (const auto& v : Vertices(surfaces, Frame_Primitive::Points))
            EXPECT_EQ(v.rgb, c.expected) << c.what;
        for (const auto& v : Vertices(surfaces, Frame_Primitive::Lines))
            EXPECT_EQ(v.rgb, c.expected) << c.what;
        // Flow lines keep their stored colour.
        for (const auto& v : Vertices(lines, Frame_Primitive::Lines)) EXPECT_EQ(v.rgb, black) << c.what;
        EXPECT_EQ(Vertices(surfaces, Frame_Primitive::Lines).size(), 2u) << c.what;
    }
}

TEST_F(Section_Lines_Test, FlowLinesTakeTheStoredColours) {
    Frame_List list;
    GL_Section_Flow_Lines(*view_, Record(false), 1, -1, list);
    const auto points = Vertices(list, Frame_Primitive::Points);
    const auto lines = Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].rgb, (Section_Lines_Bytes{102, 102, 102}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rgb, (Section_Lines_Bytes{0, 128, 255}));
    EXPECT_EQ(lines[2].rgb, (Section_Lines_Bytes{255, 128, 0}));
}

TEST_F(Section_Lines_Test, TwoDimensionalFlowLinesAreTheOwnPartInBlack) {
    Model body;
    Model_Resize_V3(body, 1);
    body.V3.nXYZ = 1;
    const double box[6] = {-6, 4, -1, 1, 0, 0};
    std::copy(box, box + 6, body.Range);
    ISO_Record r;
    Fill_Iso(r, false, {{-5, 0, 0, {0.9, 0.9, 0.9}, 0}, {-4, 0, 0, {0.9, 0.9, 0.9}, 0}},
             {{1, 0, 0, {0.2, 0.2, 0.2}}}, {{1, 2, {0.9, 0.9, 0.9}, 0}}, {{2, 3, {0.9, 0.9, 0.9}}});
    Frame_List list;
    list.Set_Color(200, 10, 10);
    GL_Flow_Lines_2D(*view_, body, r, list);
    const auto points = Vertices(list, Frame_Primitive::Points);
    const auto lines = Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(points.size(), 2u); // flags not read, section part not drawn
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& v : points) EXPECT_EQ(v.rgb, (Section_Lines_Bytes{0, 0, 0}));
    for (const auto& v : lines) EXPECT_EQ(v.rgb, (Section_Lines_Bytes{0, 0, 0}));
    EXPECT_DOUBLE_EQ(lines[1].x, -4.0);

    // A body beside the view is dropped whole.
    const double away[6] = {20, 30, 20, 30, 0, 0};
    std::copy(away, away + 6, body.Range);
    Frame_List beside;
    GL_Flow_Lines_2D(*view_, body, r, beside);
    EXPECT_TRUE(beside.Vertex.empty());
}

// Which bodies the contour-line modes draw: each body's section part lies at its own x.
class Section_ISO_Modes : public Section_Lines_Test {
protected:
    void SetUp() override {
        Section_Lines_Test::SetUp();
        Add_Fixture_Body(WPCS, -6.0);
        Add_Fixture_Body(UDIE, 0.0);
        Add_Fixture_Body(LDIE, 6.0);
        PST.Contour_Display = 2;
    }
    void Add_Fixture_Body(Body_Kind kind, double x) {
        const int n = Add_Body(kind, 1, -1);
        Fill_Section(Section(kind, n), {{x, 0, 0, 1, 0.5, 0, 0, 0}}, 1);
        Fill_Iso(Iso(kind, n), true, {}, {{x, 0, 0, {0.5, 0, 0}}, {x + 1, 0, 0, {0.5, 0, 0}}}, {},
                 {{1, 2, {0, 0, 0}}});
    }
    // The x of the first point of each body drawn, in order.
    std::vector<double> Drawn(void (*routine)(std::int32_t, Frame_List&)) {
        Frame_List list;
        routine(WINDOW, list);
        std::vector<double> xs;
        for (const auto& v : Vertices(list, Frame_Primitive::Points))
            if (xs.empty() || v.x != xs.back() + 1) xs.push_back(v.x);
        last_ = list;
        return xs;
    }
    Frame_List last_;
};

TEST_F(Section_ISO_Modes, BodiesDrawnByCodeAndMode) {
    struct Case {
        const char* what;
        std::int32_t variable, contour_mode, slider;
        std::vector<double> lines, surfaces; // body x of ISO_Lines, ISO_Surfaces
    };
    const std::vector<double> none, all{-6, 0, 6}, workpiece{-6}, dies{0, 6};
    const Case cases[] = {
        {"effective strain, contour lines", 20, 2, 0, workpiece, none},
        {"effective strain, iso surfaces", 20, 3, 0, none, workpiece},
        {"effective strain, continuous fill", 20, 0, 0, none, none},
        {"die temperature: dies only", 81, 2, 0, dies, none},
        {"-81 counts as 81", static_cast<std::uint16_t>(-81), 2, 0, dies, none},
        {"both temperatures", 82, 2, 0, all, none},
        {"vectors keep their lines", 12, 2, 0, workpiece, none},
        {"flow lines have none", 10, 2, 0, none, none},
        {"wear has none", 109, 3, 0, none, none},
        {"slider dragged", 20, 2, 5, none, none},
        {"slider released", 20, 2, 4, workpiece, none},
    };
    for (const Case& c : cases) {
        PST.Variable = c.variable;
        PST.Contour_Display = c.contour_mode;
        PST.Cut_Slider_Code = c.slider;
        EXPECT_EQ(Drawn(PST_Draw_Section_ISO_Lines), c.lines) << c.what;
        EXPECT_EQ(Drawn(PST_Draw_Section_ISO_Surfaces), c.surfaces) << c.what;
    }
}

TEST_F(Section_ISO_Modes, StateIsSetAroundTheBodiesAndRestored) {
    GL_Line_Width = 1.5f;
    PST.Variable = 20;
    Drawn(PST_Draw_Section_ISO_Lines);
    ASSERT_FALSE(last_.Items.empty());
    EXPECT_EQ(last_.Items.front().What, Frame_Item::Kind::Enable);
    bool wide = false;
    for (const Frame_Item& it : last_.Items)
        if (it.What == Frame_Item::Kind::Line_Width && it.Size == 3.0f) wide = true;
    EXPECT_TRUE(wide);
    const Final_State s = State_After(last_);
    EXPECT_FALSE(s.depth);
    EXPECT_EQ(s.line_width, 1.5f);
    EXPECT_EQ(s.point_size, 1.5f);
    GL_Line_Width = 1.0f;

    // Another mode touches nothing.
    Drawn(PST_Draw_Section_ISO_Surfaces);
    EXPECT_TRUE(last_.Items.empty());
}

TEST_F(Section_ISO_Modes, HiddenEntriesEmptyDieSectionsAndMissingRecordsAreSkipped) {
    PST.Variable = 82;
    // The upper die's section is empty although its iso record holds a section part.
    CUT.UDIE(1).IP.nIP = 0;
    // The lower die's entry is hidden.
    PST.PROC(1).Models(3).Display_Word = Model_Word(-1, -1);
    // The workpiece entry names a body beyond the ISO array.
    PST.PROC(1).Models(1).Index = 2;
    EXPECT_TRUE(Drawn(PST_Draw_Section_ISO_Lines).empty());

    // A stage without entries: nothing, not even the state.
    PST.PROC(1).nMODL = 0;
    Drawn(PST_Draw_Section_ISO_Lines);
    EXPECT_TRUE(last_.Items.empty());
}

} // namespace
