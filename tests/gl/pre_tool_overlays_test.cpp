// The tool overlays of a pre-processing window: which points, lines and labels each tool shows, where
// a label sits beside its marker, the measuring overlay suppressed by a stale point, stroke-control
// points cleared when their node is gone, the node loops of a 2-D stage and the body frames.
#include "gl/pre_tool_overlays.h"

#include "gl/bitmap_font.h"
#include "model/shell/view_pixel_scale.h"
#include "pre_stage_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace pre_fixture;

using Overlays = Stage;

using Pre_Tool_Overlays_Emitter = void (*)(std::int32_t, Frame_List&);

Frame_List Pre_Tool_Overlays_Emit(Pre_Tool_Overlays_Emitter e, std::int32_t window) {
    Frame_List list;
    e(window, list);
    return list;
}

const Frame_Item* Text_Item(const Frame_List& list, const std::string& text) {
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Text && list.Texts[static_cast<std::size_t>(i.Text)] == text) return &i;
    return nullptr;
}

// A cube with its corner list also as a 2-D point list (x, y, radius 0): node k at corner k.
Model Flat_Cube() {
    Model m = Outlined_Cube();
    Model_Resize_Line(m, m.V3.nXYZ);
    m.Line.nLine = m.V3.nXYZ;
    for (int k = 1; k <= m.V3.nXYZ; ++k) {
        m.Line.Line_Val(3 * k - 2) = m.V3.XYZ(3 * k - 2);
        m.Line.Line_Val(3 * k - 1) = m.V3.XYZ(3 * k - 1);
    }
    return m;
}

TEST_F(Overlays, PositionerPointsLinesAndLabels) {
    const std::int32_t w = Window();
    Transform_Pick.Word = Model_Word(2, 7);
    struct Case {
        bool set[3];
        std::vector<std::string> labels;
        int line_vertices;
    } cases[] = {
        {{true, false, false}, {"P1"}, 0},      {{true, false, true}, {"P1", "P3"}, 2}, // the line P3-P1 only
        {{true, true, false}, {"P1", "P2"}, 2}, {{true, true, true}, {"P1", "P2", "P3"}, 6},
        {{false, false, false}, {}, 0},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            Transform_Pick.P[i] =
                c.set[i] ? Tool_Pick_Point{1001, i + 1, {double(i), 0, 0}} : Tool_Pick_Point{};
        const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w);
        EXPECT_EQ(Texts(list), c.labels);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), c.line_vertices);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles) > 0, !c.labels.empty());
        EXPECT_EQ(Unbalanced(list), "");
    }
    // A point needs both its model code and its node; no page picking points: nothing at all.
    Transform_Pick.P[0] = {0, 5, {0, 0, 0}};
    Transform_Pick.P[1] = {1001, 0, {0, 0, 0}};
    Transform_Pick.P[2] = {};
    EXPECT_TRUE(Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w).Items.empty());
    Transform_Pick.P[0] = {1001, 5, {0, 0, 0}};
    Transform_Pick.Word = Model_Word(0, 7);
    EXPECT_TRUE(Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w).Items.empty());
}

TEST_F(Overlays, LabelSitsBesideTheMarkerAtAnyZoom) {
    const std::int32_t w = Window();
    Transform_Pick.Word = 1;
    Transform_Pick.P[0] = {1, 1, {1, 2, 3}};
    for (const double glyph : {0.1, 0.4}) {
        Symbol_Size = glyph;
        const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w);
        const Frame_Item* label = Text_Item(list, "P1");
        ASSERT_NE(label, nullptr);
        const double r = 1.5 * glyph;
        EXPECT_NEAR(label->Position[0], 1 + 2 * r, 1e-12);
        EXPECT_NEAR(label->Position[1], 2, 1e-12);
        EXPECT_NEAR(label->Position[2], 3 + 2 * r, 1e-12);
        EXPECT_EQ(label->Font_Size, 19); // 13 x 1.5
        // The marker reaches r from the point.
        double reach = 0;
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const double d =
                std::hypot(list.Vertex[3 * v] - 1, list.Vertex[3 * v + 1] - 2, list.Vertex[3 * v + 2] - 3);
            reach = std::max(reach, d);
        }
        EXPECT_NEAR(reach, r, 1e-6);
    }
    // Contrast grey: white over the shaded background, black over the flat one.
    EXPECT_EQ(Text_Item(Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w), "P1")->Color[0], 255);
    Tool.Background_Mode = 1;
    const Frame_List flat = Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w);
    EXPECT_EQ(Text_Item(flat, "P1")->Color[0], 0);
    EXPECT_EQ(flat.Color[0], 0);
}

// A point picked at the view's top right corner keeps its label whole inside the view, as a point
// inside keeps it beside its marker (above).
TEST_F(Overlays, ALabelOfAPointAtTheViewsEdgeStandsInsideIt) {
    const std::int32_t w = Window();
    Window_View& v = MDI.MDI_Table(w);
    v.Viewport[2] = 400;
    v.Viewport[3] = 300;
    const double* box = v.View_Box; // xmin, ymin, xmax, ymax
    Transform_Pick.Word = 1;
    Transform_Pick.P[0] = {1, 1, {box[0] + 0.5 * (box[2] - box[0]), box[1] + 0.5 * (box[3] - box[1]), 0}};
    Transform_Pick.P[1] = {1, 2, {box[2], box[3], 0}};
    const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Transform_Points_Emit, w);
    const Frame_Item* label = Text_Item(list, "P2");
    ASSERT_NE(label, nullptr);
    const double ux = (box[2] - box[0]) / v.Viewport[2], uy = (box[3] - box[1]) / v.Viewport[3];
    EXPECT_LE(label->Position[0] + Bitmap_Font_Layout_Width(label->Font_Size, "P2") * ux, box[2]);
    EXPECT_LE(label->Position[1] + label->Font_Size * uy, box[3]);
    EXPECT_GE(label->Position[0], box[0]);
    const Frame_Item* inside = Text_Item(list, "P1");
    ASSERT_NE(inside, nullptr);
    EXPECT_NEAR(inside->Position[0], Transform_Pick.P[0].XYZ[0] + 3 * Symbol_Size, 1e-9);
}

TEST_F(Overlays, CenteringPoints) {
    const std::int32_t w = Window();
    const std::int32_t other = Window();
    struct Case {
        const char* what;
        std::int32_t mode, window, count;
        std::vector<std::string> labels;
        int line_vertices;
    } cases[] = {
        {"mode 1: the centre alone", 1, w, 3, {"C"}, 0},
        {"mode 2 before the first pick", 2, w, 0, {}, 0},
        {"mode 3 picked", 3, w, 3, {"P1", "P2", "P3"}, 6},
        {"another window", 3, other, 3, {}, 0},
    };
    for (int i = 0; i < 3; ++i) Centering_Pick.P[i] = {-1, i + 1, {double(i), 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Centering_Pick.Mode = c.mode, Centering_Pick.Window_ID = c.window, Centering_Pick.Count = c.count;
        const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Centering_Points_Emit, w);
        EXPECT_EQ(Texts(list), c.labels);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), c.line_vertices);
    }
}

TEST_F(Overlays, MeasuringPointsAndStalePicks) {
    Body(30, 1, Outlined_Cube());
    Body(38, 2, Outlined_Cube(1.0, {2, 2, 2}));
    const std::int32_t w = Window();
    // The code word keeps the model code in its low half: lower die 2 is -2 there, high half 0.
    const std::int32_t die2 = Model_Word(-2, 0), die2_section = Model_Word(-2, 1);
    struct Case {
        const char* what;
        std::int32_t count, window, code1, node1, code2, node2;
        std::vector<std::string> labels;
        int line_vertices;
    } cases[] = {
        {"both shown", 2, w, 1001, 8, die2, 1, {"P1", "P2"}, 2},
        {"only P1 picked", 1, w, 1001, 8, 0, 0, {"P1"}, 0},
        {"P2 beyond its body's nodes", 2, w, 1001, 8, die2, 9, {}, 0},
        {"P1 names a missing body", 2, w, 1002, 1, die2, 1, {}, 0},
        {"P1 with a negative node", 2, w, 1001, -3, die2, 1, {}, 0},
        {"P2 a section node (high half)", 2, w, 1001, 8, die2_section, 1, {"P1"}, 0},
        {"no picks counted", 0, w, 1001, 8, die2, 1, {}, 0},
        {"picked in another window", 2, w + 1, 1001, 8, die2, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Measure.Count = c.count, Measure.Window_ID = c.window;
        Measure.P1_Code = c.code1, Measure.P1_Node = c.node1;
        Measure.P2_Code = c.code2, Measure.P2_Node = c.node2;
        const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Measure_Points_Emit, w);
        EXPECT_EQ(Texts(list), c.labels);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), c.line_vertices);
        if (c.labels.empty()) {
            EXPECT_TRUE(list.Items.empty());
        }
        // The picks are the tool's: never changed by the overlay.
        EXPECT_EQ(Measure.P2_Node, c.node2);
    }
    // The line joins the two nodes: workpiece 1's corner 8 (0.5, 0.5, 0.5) and lower die 2's corner 1.
    Measure.Count = 2, Measure.Window_ID = w;
    Measure.P1_Code = 1001, Measure.P1_Node = 8, Measure.P2_Code = die2, Measure.P2_Node = 1;
    const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Measure_Points_Emit, w);
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Draw && i.Primitive == Frame_Primitive::Lines) {
            const float* a = list.Vertex.data() + 3 * i.First;
            EXPECT_EQ(std::vector<double>(a, a + 6), (std::vector<double>{0.5, 0.5, 0.5, 2, 2, 2}));
        }
}

TEST_F(Overlays, StrokePointsClearedWhenTheirNodeIsGone) {
    Body(34, 1, Flat_Cube());
    Model& flat_only = Body(30, 1, Flat_Cube());
    flat_only.V3.nXYZ = 4; // nodes 5 to 8 exist only in the 2-D point list
    const std::int32_t w = Window();
    struct Case {
        const char* what;
        bool flat;
        Tool_Pick_Node p1, p2;
        std::vector<std::string> labels;
        Tool_Pick_Node p1_after, p2_after;
    } cases[] = {
        {"both valid", false, {1, 1}, {1001, 2}, {"P1", "P2"}, {1, 1}, {1001, 2}},
        {"node beyond the 3-D nodes", false, {1, 1}, {1001, 6}, {"P1"}, {1, 1}, {0, 0}},
        {"the same node in the 2-D list", true, {1, 1}, {1001, 6}, {"P1", "P2"}, {1, 1}, {1001, 6}},
        {"node 0 is not picked and stays", false, {1, 0}, {1001, 2}, {"P2"}, {1, 0}, {1001, 2}},
        {"no body with the most negative code", false, {INT_MIN, 1}, {1001, 2}, {"P2"}, {0, 0}, {1001, 2}},
        {"missing die", true, {2, 1}, {-1, 1}, {}, {0, 0}, {0, 0}},
        {"nothing set", false, {0, 0}, {0, 0}, {}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stroke_Pick.P1 = c.p1, Stroke_Pick.P2 = c.p2;
        const Frame_List list =
            Pre_Tool_Overlays_Emit(c.flat ? PRE_Stroke_Points_2D_Emit : PRE_Stroke_Points_3D_Emit, w);
        EXPECT_EQ(Texts(list), c.labels);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), c.labels.size() == 2 ? 2 : 0);
        EXPECT_EQ(Stroke_Pick.P1.Code, c.p1_after.Code);
        EXPECT_EQ(Stroke_Pick.P1.Node, c.p1_after.Node);
        EXPECT_EQ(Stroke_Pick.P2.Code, c.p2_after.Code);
        EXPECT_EQ(Stroke_Pick.P2.Node, c.p2_after.Node);
        EXPECT_EQ(Unbalanced(list), "");
    }
}

TEST_F(Overlays, NodeLoopsOfAFlatStage) {
    Body(30, 1, Flat_Cube());
    Model& away = Body(34, 1, Flat_Cube());
    for (int k = 1; k <= away.V3.nXYZ; ++k) away.V3.XYZ(3 * k - 2) += 100; // out of view
    WSP_Range(away);
    Entry(30, 1, -1, -1, 0); // neither hidden nor unselected entries are skipped
    Entry(34, 1);
    const std::int32_t w = Window();
    const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Stroke_Outlines_2D_Emit, w);
    ASSERT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), 16); // eight points, eight segments
    // Closed: the last segment runs from point 8 back to point 1.
    const float* last = list.Vertex.data() + 3 * 14;
    EXPECT_EQ(std::vector<double>(last, last + 6), (std::vector<double>{0.5, 0.5, 0, -0.5, -0.5, 0}));
    EXPECT_TRUE(Pre_Tool_Overlays_Emit(PRE_Stroke_Outlines_2D_Emit, Window(4)).Items.empty());
}

TEST_F(Overlays, FramesOfSelectedShownBodies) {
    // The arrow heads take their detail from their size on screen: a pixel of a window showing the
    // stage.
    struct Pixel_Guard {
        double Saved = Pixel_Size;
        ~Pixel_Guard() { Pixel_Size = Saved; }
    } pixel_guard;
    Pixel_Size = 0.005;
    Body(30, 1, Outlined_Cube());
    Body(34, 1, Outlined_Cube());
    Body(38, 1, Outlined_Cube());
    Entry(30, 1);           // framed
    Entry(34, 1, -1);       // hidden
    Entry(38, 1, 1, -1, 0); // not selected
    const std::int32_t w = Window();
    const Frame_List list = Pre_Tool_Overlays_Emit(PRE_Model_Frames_Emit, w);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"+X", "-X", "+Y", "-Y", "+Z", "-Z"}));
    EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), 12);
    std::vector<float> widths;
    int stippled = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Kind::Line_Width) widths.push_back(i.Size);
        if (i.What == Kind::Stipple) stippled += i.Stipple_Factor == 4 && i.Stipple_Pattern == 0xAAAA;
    }
    EXPECT_EQ(widths, (std::vector<float>{3.0f, 1.5f}));
    EXPECT_EQ(stippled, 1);
    EXPECT_GT(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 0); // the arrow heads
    EXPECT_EQ(Unbalanced(list), "");
    EXPECT_TRUE(Pre_Tool_Overlays_Emit(PRE_Model_Frames_Emit, Window(3)).Items.empty());
}

} // namespace
