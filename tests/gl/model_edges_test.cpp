// Model edges by window kind (the quick frame of a drag), the edge emitters' kinds and facing flags,
// and the profile overlay: the selected point's red segments, number and marker, the view-box test of
// the segments and the line width restored.
#include "gl/model_edges.h"

#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/selected_point.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Model_Edges_Kind = Frame_Item::Kind;
using Model_Edges_Rgb = std::array<int, 3>;

// The tests fill the global module records, open a window record, let the drawing code fill a
// Frame_List, and compare the recorded vertices, colours and state items instead of pixels. Models
// are told apart by their red byte, so a list shows which bodies were drawn and in what order. The
// records, Font_Frame.Scale and Selected_Point are globals shared by all tests, hence the reset
// both before and after each one.
class Model_Edges_Edges : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_scale_ = Font_Frame.Scale;
        // A scale of 1.5 makes 13 x 1.5 = 19.5, so the text size checks can tell rounding down
        // from rounding to nearest.
        Font_Frame.Scale = 1.5f; // also GL_Line_Width
        Symbol_Size = 0.01;
        // Zero-based, unlike the point arrays: 0 selects point 1, and -1 means no selection.
        Selected_Point = -1;
        Tool.Background_Mode = 0;
    }
    void TearDown() override {
        Reset_Modules();
        Font_Frame.Scale = saved_scale_;
        Selected_Point = -1;
    }

    // Appends a window record and returns its 1-based number, which callers use to index
    // MDI.MDI_Table again. Windows opened earlier in a test stay in the table.
    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind = 0, std::int32_t index = 0,
                               Point towards = {0, 0, 1}) {
        Window_View& w = New_Window(kind, sub_kind, index);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        // View_Towards picks its own x and y axes: for (0, 0, 1) they come out as (0, -1, 0) and
        // (1, 0, 0), a quarter turn. Overwriting the matrix with ones at 0, 5, 10 and 15 lets
        // tests compare view points with model coordinates directly.
        if (towards == Point{0, 0, 1}) // the identity: view coordinates are world coordinates
            for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        // Order: lower x, lower y, upper x, upper y, then the z range. It is wide enough for the
        // unit cube and the 2 x 2 profile, so nothing is cut unless a test narrows it.
        const double box[6] = {-20, -20, 20, 20, -100, 100};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // A cube whose edges 1..4 are outline edges (kind 2), edge 5 is skipped (9999), the rest mesh.
    static Model Outlined_Cube(std::uint8_t red) {
        // Inside the fixture this hides fixtures::Outlined_Cube, which marks all twelve sides. The
        // cube has 18 edges, 12 sides and 6 face diagonals, so 4 are outline, 1 is skipped and 13
        // stay mesh.
        Model m = Cube();
        for (int e = 1; e <= 4; ++e) m.E2.Type(e) = 2;
        m.E2.Type(5) = 9999;
        m.Color[0] = red;
        return m;
    }

    float saved_scale_ = 1.0f;
};

// Colours are stored as four bytes per vertex; the fourth, alpha, is dropped. The vertex number is
// zero-based and counts through the whole list, not within one item.
Model_Edges_Rgb Model_Edges_Color_Of(const Frame_List& list, int vertex) {
    const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(vertex)];
    return {c[0], c[1], c[2]};
}

// The red bytes of the line vertices, one per line.
std::vector<int> Line_Reds(const Frame_List& list) {
    std::vector<int> reds;
    // Items are walked in drawing order, so the result also shows which model came first. Each
    // line is represented by the colour of its first vertex.
    for (const Frame_Item& i : list.Items)
        if (i.What == Model_Edges_Kind::Draw && i.Primitive == Frame_Primitive::Lines)
            for (int v = i.First; v < i.First + i.Count; v += 2)
                reds.push_back(Model_Edges_Color_Of(list, v)[0]);
    return reds;
}

TEST_F(Model_Edges_Edges, EmittersByKindAndFacing) {
    const std::int32_t id = Window(MDI_KIND_PROJECT);
    Model m = Outlined_Cube(1);
    // Must follow the window's creation, since the flags depend on its view direction, and precede
    // the counting and the "CULL" cases, which rely on E2.Show.
    Model_Update_Face_Facing(id, m);
    int outline_front = 0, mesh_front = 0, mesh = 0;
    for (int e = 1; e <= m.E2.nEdge; ++e) {
        const bool front = m.E2.Show(e) == 1;
        // A skipped edge counts neither as mesh nor as outline, although 9999 would pass the >= 2
        // test below.
        if (m.E2.Type(e) == 9999) continue;
        ++mesh, mesh_front += front;
        if (m.E2.Type(e) >= 2) outline_front += front;
    }
    // Going by the expected counts, GL_Model_Edge_Vertices emits just the outline edges, while
    // GL_Model_Outline_Vertices emits every edge not skipped: 4 against 17 lines with "NONE".
    struct Case {
        const char* what;
        std::function<void(Frame_List&)> emit;
        int lines;
    } cases[] = {
        {"outline, all", [&](Frame_List& l) { GL_Model_Edge_Vertices(MDI.MDI_Table(id), m, 'S', "NONE", l); },
         4},
        {"outline, front",
         [&](Frame_List& l) { GL_Model_Edge_Vertices(MDI.MDI_Table(id), m, 'S', "CULL", l); }, outline_front},
        {"mesh, all", [&](Frame_List& l) { GL_Model_Outline_Vertices(MDI.MDI_Table(id), m, 'S', "NONE", l); },
         mesh},
        {"mesh, front",
         [&](Frame_List& l) { GL_Model_Outline_Vertices(MDI.MDI_Table(id), m, 'S', "CULL", l); }, mesh_front},
        {"multi-colour option",
         [&](Frame_List& l) { GL_Model_Edge_Vertices(MDI.MDI_Table(id), m, 'M', "NONE", l); }, 4},
        {"other option", [&](Frame_List& l) { GL_Model_Edge_Vertices(MDI.MDI_Table(id), m, 'T', "NONE", l); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame_List list;
        // The emitters only add vertices; the caller opens and closes the primitive around them.
        list.Begin(Frame_Primitive::Lines);
        c.emit(list);
        list.End();
        EXPECT_EQ(list.Vertex_Count(), 2 * c.lines);
    }
    // Each line joins the view points of its edge's two nodes.
    Frame_List list;
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(MDI.MDI_Table(id), m, 'S', "NONE", list);
    list.End();
    // Edges are emitted in number order, so line e starts at vertex 2(e - 1), coordinate 6(e - 1).
    // For e = 2 that is coordinate 6, compared with the node in Edge(3), whose x is at 3 x node -
    // 2.
    for (int e = 1; e <= 4; ++e) {
        double a[3];
        View_Transform_Point(MDI.MDI_Table(id), m.V3.XYZ.At(3 * m.E2.Edge(2 * e - 1) - 2), a);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(list.Vertex[6 * static_cast<std::size_t>(e - 1) + k], a[k]);
    }
}

TEST_F(Model_Edges_Edges, ModelEdgesByWindowKind) {
    // Each array is sized before its 1-based element is assigned, and each body gets its own red
    // value, so a wrong lookup shows up as a wrong number.
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Outlined_Cube(11);
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Outlined_Cube(12);
    WSP_Resize_Model(WSP.Model, 1);
    WSP.Model(1) = Outlined_Cube(13);
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE.WPCS(1) = Outlined_Cube(14);
    PRE_Resize_Model2(PRE.UDIE, 1);
    PRE.UDIE(1) = Outlined_Cube(15);
    PRE_Resize_PROC(PRE.PROC, 1);
    PRE_Resize_Models(PRE.PROC(1).Models, 3);
    PRE.PROC(1).nMODL = 3;
    // Columns are Kind, Index and the first argument of Model_Word, where -1 hides the entry. Kind
    // 38 has no body because PRE.LDIE stays empty, so only the first entry draws.
    const std::int32_t pre_entries[3][3] = {{30, 1, 1}, {34, 1, -1}, {38, 1, 1}}; // die hidden, no lower die
    for (int k = 1; k <= 3; ++k) {
        PRE_Stage_Model& e = PRE.PROC(1).Models(k);
        e.Kind = pre_entries[k - 1][0], e.Index = pre_entries[k - 1][1];
        e.Display_Word = Model_Word(static_cast<std::int16_t>(pre_entries[k - 1][2]), -1);
        // Stage entries carry their own colour, and that is the one expected: 41 for the
        // workpiece, not the 14 of the body it refers to.
        e.Color[0] = static_cast<std::uint8_t>(40 + k);
    }
    PST_Resize_WPCS(PST.WPCS, 1);
    PST.WPCS(1) = Outlined_Cube(16);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST.UDIE(1) = Outlined_Cube(17);
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 2);
    PST.PROC(1).nMODL = 2;
    for (int k = 1; k <= 2; ++k) {
        PST_Stage_Model& e = PST.PROC(1).Models(k);
        e.Kind = k == 1 ? 30 : 34, e.Index = 1, e.Display_Word = Model_Word(1, 1);
        e.Color[0] = static_cast<std::uint8_t>(50 + k);
    }
    PST_Resize_Step_Directory(PST.Step, 1);
    // The post-processing window needs a current step; with Current at 0 it is expected to draw
    // nothing.
    PST.Step.nStep = 1, PST.Step.Current = 1, PST.Step.Stage_Word(1) = Model_Word(1, 0);
    DXF_Resize_Model(DXF.Model, 2);
    DXF.Model(1) = Outlined_Cube(61);
    DXF.Model(2) = Outlined_Cube(62);
    DXF.Model(2).Display_Word = Model_Word(-1, -1); // the stage window draws every profile

    using Reds = std::vector<int>;
    // Round brackets matter: Reds(4, red) is four copies, whereas braces would give the two values
    // 4 and red. Four lines per body means only the outline edges are drawn.
    auto four = [](int red) { return Reds(4, red); };
    auto join = [](Reds a, const Reds& b) { return a.insert(a.end(), b.begin(), b.end()), a; };
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind, index;
        // Runs before the window is opened and drawn, to alter one record for this case alone.
        std::function<void()> change;
        Reds reds;
    } cases[] = {
        {"project workpiece", MDI_KIND_PROJECT, 30, 1, [] {}, four(11)},
        {"project symmetry plane", MDI_KIND_PROJECT, 16, 1, [] {}, four(12)},
        {"project index beyond", MDI_KIND_PROJECT, 30, 2, [] {}, {}},
        {"project hidden",
         MDI_KIND_PROJECT,
         30,
         1,
         [] { PRJ.WPCS(1).Display_Word = Model_Word(-4, -1); },
         {}},
        {"workspace", MDI_KIND_WORKSPACE, 30, 1, [] {}, four(13)},
        {"workspace symmetry plane", MDI_KIND_WORKSPACE, 16, 1, [] {}, {}},
        {"pre-processing stage", MDI_KIND_PREPROCESSING, 0, 1, [] {}, four(41)},
        {"pre-processing stage beyond", MDI_KIND_PREPROCESSING, 0, 2, [] {}, {}},
        {"post, real dies", MDI_KIND_POSTPROCESSING, 0, 0, [] {}, join(four(51), four(52))},
        {"post, analysis dies red", MDI_KIND_POSTPROCESSING, 0, 0, [] { PST.Die_Mode = 1; },
         join(four(51), four(255))},
        {"post, no current step", MDI_KIND_POSTPROCESSING, 0, 0, [] { PST.Step.Current = 0; }, {}},
        {"stage window", MDI_KIND_STAGE, 0, 0, [] {}, join(four(61), four(62))},
        {"graph", 20, 30, 1, [] {}, {}},
        {"plot", MDI_KIND_PLOT, 30, 1, [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frame_List list;
        View_Draw_Model_Edges(Window(c.kind, c.sub_kind, c.index), list);
        EXPECT_EQ(Line_Reds(list), c.reds);
        // Undoes whatever a case may have changed, so that cases do not depend on their order.
        // Model_Word(1, -1) is the word the cube was built with.
        PRJ.WPCS(1).Display_Word = Model_Word(1, -1);
        PST.Die_Mode = 0;
        PST.Step.Current = 1;
    }
}

class Overlay : public Model_Edges_Edges {
protected:
    // A profile of five points on a square with a point on its lower side.
    void SetUp() override {
        // The base must run first: its Reset_Modules calls DXF_Free and would wipe a profile set
        // up earlier.
        Model_Edges_Edges::SetUp();
        DXF_Resize_Model(DXF.Model, 1);
        Model& p = DXF.Model(1);
        const double xy[5][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
        Model_Resize_Line(p, 5);
        p.Line.nLine = 5;
        for (int i = 1; i <= 5; ++i)
            p.Line.Line_Val(3 * i - 2) = xy[i - 1][0], p.Line.Line_Val(3 * i - 1) = xy[i - 1][1];
        // A red of 7 should never turn up, as the overlay is expected in white, black or pure red
        // and not in the profile's own colour.
        p.Color[0] = 7;
        id_ = Window(MDI_KIND_PROJECT, 30, 1);
    }

    // The lines of the overlay's first pass as (from point, to point) pairs of x + 10 y, with colours.
    struct Segment {
        int from, to;
        Model_Edges_Rgb color;
        bool operator==(const Segment&) const = default;
    };
    std::vector<Segment> Segments(const Frame_List& list) {
        std::vector<Segment> s;
        // Relies on the segments being the first item of the list, so the list must not be empty.
        const Frame_Item& lines = list.Items.front();
        for (int v = lines.First; v < lines.First + lines.Count; v += 2) {
            auto code = [&](int k) {
                const float* p = &list.Vertex[3 * static_cast<std::size_t>(k)];
                return static_cast<int>(std::lround(p[0] + 10 * p[1]));
            };
            s.push_back({code(v), code(v + 1), Model_Edges_Color_Of(list, v)});
        }
        return s;
    }

    std::int32_t id_ = 0;
};

TEST_F(Overlay, SelectedPointStandsOutInRed) {
    const Model_Edges_Rgb white{255, 255, 255}, red{255, 0, 0};
    // The profile is closed, so the neighbours of point 1 are points 2 and 5, and two segments
    // turn red.
    Selected_Point = 0; // P = 1
    Frame_List list;
    Profile_Overlay_Draw(id_, list);
    // Point codes: 1 -> 0, 2 -> 1, 3 -> 2, 4 -> 22, 5 -> 20. Red: 5-1 and 1-2, after the others.
    EXPECT_EQ(
        Segments(list),
        (std::vector<Segment>{{1, 2, white}, {2, 22, white}, {22, 20, white}, {0, 1, red}, {20, 0, red}}));
    // Points: P last, in the contrast colour.
    const Frame_Item& points = list.Items[1];
    ASSERT_EQ(points.Primitive, Frame_Primitive::Points);
    ASSERT_EQ(points.Count, 5);
    EXPECT_DOUBLE_EQ(list.Vertex[3 * static_cast<std::size_t>(points.First + 4)], 0.0);
    EXPECT_EQ(Model_Edges_Color_Of(list, points.First + 4), white);
    // Numbers: the others at floor(13 x 1.5), P at floor(16 x 1.5) in red, offset by 2 x Symbol_Size.
    std::vector<std::string> texts;
    for (const Frame_Item& i : list.Items) {
        if (i.What != Model_Edges_Kind::Text) continue;
        texts.push_back(list.Texts[static_cast<std::size_t>(i.Text)]);
        const bool p = texts.back() == "1";
        EXPECT_EQ(i.Font_Size, p ? 24 : 19);
        EXPECT_EQ((Model_Edges_Rgb{i.Color[0], i.Color[1], i.Color[2]}), p ? red : white);
        if (p) {
            EXPECT_DOUBLE_EQ(i.Position[0], 0.02);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "3", "4", "5", "1"}));
    // The marker: a lit red sphere at P.
    ASSERT_GE(list.Items.size(), 3u);
    const Frame_Item& sphere = list.Items[list.Items.size() - 2];
    EXPECT_EQ(sphere.What, Model_Edges_Kind::Draw);
    EXPECT_TRUE(sphere.Normals);
    EXPECT_EQ(Model_Edges_Color_Of(list, sphere.First), red);
    EXPECT_EQ(list.Items.back().What, Model_Edges_Kind::Disable);
    EXPECT_EQ(list.Items.back().Cap, Frame_Cap::Lighting);
    // Line width and point size back to GL_Line_Width.
    float width = 0, size = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Model_Edges_Kind::Line_Width) width = i.Size;
        if (i.What == Model_Edges_Kind::Point_Size) size = i.Size;
    }
    EXPECT_FLOAT_EQ(width, GL_Line_Width);
    EXPECT_FLOAT_EQ(size, GL_Line_Width);
}

TEST_F(Overlay, NoSelectionAndTheViewBox) {
    Tool.Background_Mode = 1; // flat background: black
    Frame_List list;
    Profile_Overlay_Draw(id_, list);
    const Model_Edges_Rgb black{0, 0, 0};
    // With nothing selected the segments keep their natural order, and the closing one from point
    // 5 to point 1 comes last.
    EXPECT_EQ(Segments(list),
              (std::vector<Segment>{
                  {0, 1, black}, {1, 2, black}, {2, 22, black}, {22, 20, black}, {20, 0, black}}));
    for (const Frame_Item& i : list.Items) {
        // 24 is the size reserved for the selected point's number.
        EXPECT_NE(i.Font_Size, 24);
        EXPECT_FALSE(i.What == Model_Edges_Kind::Draw && i.Normals); // no marker
    }
    // A selection beyond the profile draws no red and no marker either.
    Selected_Point = 5;
    Frame_List beyond;
    Profile_Overlay_Draw(id_, beyond);
    for (const Segment& s : Segments(beyond)) EXPECT_EQ(s.color, black);

    // The view box holds y >= 1 only: the lower side (0-1, 1-2) is left out, the sides crossing it kept.
    Selected_Point = -1;
    // Index 1 is the lower y. A segment goes only when it lies wholly outside: 2 to 22 runs from y
    // = 0 to y = 2 and is kept at full length, still starting at y = 0.
    MDI.MDI_Table(id_).View_Box[1] = 1;
    Frame_List cut;
    Profile_Overlay_Draw(id_, cut);
    EXPECT_EQ(Segments(cut), (std::vector<Segment>{{2, 22, black}, {22, 20, black}, {20, 0, black}}));
    // Nothing without profiles.
    DXF_Free(DXF);
    Frame_List empty;
    Profile_Overlay_Draw(id_, empty);
    EXPECT_TRUE(empty.Items.empty());
}

} // namespace
