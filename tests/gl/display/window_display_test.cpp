// What a project or workspace window draws of the body it shows, besides the plain shaded faces:
// which windows draw a body at all (shade + outline, wireframe, labels), the transparent and the
// open-surface forms of shade + outline, the wireframe, the labels with their fonts, and the window
// background in its styles; on screen the background's corners and the label pixels.
#include "gl/bitmap_font.h"
#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/window_background.h"
#include "gl/window_face_mode.h"
#include "gl/window_labels.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"
#include "offscreen_context.h"
#include "platform/qt/qt_glyphs.h"
#include "pre_stage_fixture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Window_Display_Kind = Frame_Item::Kind;

using pre_fixture::Drawn_Vertex_Count;
using pre_fixture::Texts;

// Colours (red, green, blue) of every vertex of the given primitive.
std::vector<std::array<int, 3>> Colors(const Frame_List& list, Frame_Primitive p) {
    std::vector<std::array<int, 3>> out;
    for (const Frame_Item& i : list.Items)
        if (i.What == Window_Display_Kind::Draw && i.Primitive == p)
            for (int v = i.First; v < i.First + i.Count; ++v) {
                // Colours lie four bytes to a vertex in one array shared by all items; an item
                // only names its range of vertices. The fourth byte, alpha, is left out.
                const std::uint8_t* c = list.Color.data() + 4 * static_cast<std::size_t>(v);
                out.push_back({c[0], c[1], c[2]});
            }
    return out;
}

// Most tests here only record into a Frame_List and inspect its items, so they need no OpenGL
// context; the last one opens its own and reads pixels.
class Window_Display : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::Reset_Modules();
        saved_tool_ = Tool;
        saved_background_ = File_Names.Background;
        saved_symbol_ = Symbol_Size;
        saved_width_ = GL_Line_Width;
        saved_print_ = Font_Offscreen.Scale;
        Symbol_Size = 0.01;
    }
    void TearDown() override {
        // The reset comes before the saved values go back, so nothing it sets can overwrite them.
        fixtures::Reset_Modules();
        Tool = saved_tool_;
        File_Names.Background = saved_background_;
        Symbol_Size = saved_symbol_;
        GL_Line_Width = saved_width_;
        Font_Offscreen.Scale = saved_print_;
    }

    // A cube of display mode 2, both labels on, coloured (200, 10, 20, 128).
    static Model Cube(std::int16_t mode = 2, std::int16_t high = -1) {
        Model m = fixtures::Outlined_Cube();
        // The low half is the display mode: 2 is shade and outline, 5 wireframe, and a negative
        // one hides the body. A high half above zero makes the body transparent.
        m.Display_Word = Model_Word(mode, high);
        // The low half switches the node labels, the high half the element labels.
        m.Label_Word = Model_Word(1, 1);
        m.Color[0] = 200, m.Color[1] = 10, m.Color[2] = 20, m.Color[3] = 128;
        return m;
    }

    // The first body of every array the windows read.
    static void Fill_Arrays(std::int16_t mode = 2) {
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_UDIE(PRJ.UDIE, 1);
        PRJ_Resize_LDIE(PRJ.LDIE, 1);
        PRJ_Resize_SYMM(PRJ.SYMM, 1);
        Model_Array_Resize(WSP.Model, WSP.nModel, 1);
        // The addresses are taken after the last resize, so no resize can leave one pointing at
        // old storage.
        for (Model* m : {&PRJ.WPCS(1), &PRJ.UDIE(1), &PRJ.LDIE(1), &PRJ.SYMM(1), &WSP.Model(1)})
            *m = Cube(mode);
    }

    // A window looking along (1, 1, 1) with a view box of -3 .. 3; the facing flags of its body set.
    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index = 1) {
        Window_View& w = fixtures::New_Window(kind, sub_kind, index);
        const auto m = fixtures::View_Towards({1, 1, 1});
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        // The order is x low, y low, x high, y high, z low, z high.
        const double box[6] = {-3, -3, 3, 3, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        // The facing flags depend on the view matrix, so they are computed after it is stored. A
        // window that shows no body yields a null pointer and is skipped.
        if (Model* body = Window_Shown_Model(MDI.nMDI, true)) Model_Update_Face_Facing(MDI.nMDI, *body);
        // The count doubles as the number of the window just added, since windows are numbered
        // from 1.
        return MDI.nMDI;
    }

    Tool_Record saved_tool_;
    std::int32_t saved_background_ = 1;
    double saved_symbol_ = 0;
    float saved_width_ = 1.0f, saved_print_ = 1.0f;
};

TEST_F(Window_Display, WhichWindowsDrawTheirBody) {
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind, index;
        // Labels have a column of their own because a symmetry plane draws its faces and edges but
        // no labels.
        bool shown, labelled;
    };
    // The sub-kind picks the array and the index picks the body in it, counted from 1. Each array
    // holds one body, so indices 0 and 2 find nothing.
    const Case cases[] = {
        {"project workpiece", MDI_KIND_PROJECT, 30, 1, true, true},
        {"project upper die", MDI_KIND_PROJECT, 35, 1, true, true},
        {"project lower die", MDI_KIND_PROJECT, 41, 1, true, true},
        {"symmetry plane: no labels", MDI_KIND_PROJECT, 16, 1, true, false},
        {"project sub-kind 17 to 29", MDI_KIND_PROJECT, 20, 1, false, false},
        {"ordinal beyond the count", MDI_KIND_PROJECT, 30, 2, false, false},
        {"ordinal 0", MDI_KIND_PROJECT, 34, 0, false, false},
        {"workspace model", MDI_KIND_WORKSPACE, 31, 1, true, true},
        {"workspace sub-kind 16", MDI_KIND_WORKSPACE, 16, 1, false, false},
        {"workspace sub-kind 34", MDI_KIND_WORKSPACE, 34, 1, false, false},
        {"pre-processing window", MDI_KIND_PREPROCESSING, 30, 1, false, false},
        {"post-processing window", MDI_KIND_POSTPROCESSING, 30, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row runs twice. Mode -2 is the hidden form of mode 2 and must silence faces, edges
        // and labels alike.
        for (const bool hidden : {false, true}) {
            fixtures::Reset_Modules();
            Fill_Arrays(hidden ? -2 : 2);
            const std::int32_t id = Window(c.kind, c.sub_kind, c.index);
            // Three separate lists, so that output from one emitter cannot hide the silence of
            // another. The edge emitter is called directly and answers for a body in mode 2 as
            // well.
            Frame_List face, wire, labels;
            Window_Set_Face_Mode(id, face);
            Window_Model_Draw_Edges(id, wire);
            Window_Labels_Emit(id, labels);
            EXPECT_EQ(!face.Items.empty(), c.shown && !hidden) << hidden;
            EXPECT_EQ(!wire.Items.empty(), c.shown && !hidden) << hidden;
            EXPECT_EQ(!labels.Items.empty(), c.labelled && !hidden) << hidden;
        }
    }
    // The halves answer only for windows of their own kind.
    fixtures::Reset_Modules();
    // Both modules hold a body, so an empty list below comes from the mismatch of kinds and not
    // from a missing body.
    Fill_Arrays();
    const std::int32_t prj = Window(MDI_KIND_PROJECT, 30), wsp = Window(MDI_KIND_WORKSPACE, 30);
    Frame_List list;
    Window_Draw_WSP_Model(prj, list);
    Window_Draw_PRJ_Model(wsp, list);
    Window_Edges_WSP_Model(prj, list);
    Window_Edges_PRJ_Model(wsp, list);
    Window_Labels_WSP_Model(prj, list);
    Window_Labels_PRJ_Model(wsp, list);
    // Window 99 is not in the table and must be ignored like a window of the wrong kind.
    Window_Set_Face_Mode(99, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Window_Display, ShadeAndOutlineByTransparencyAndBackSides) {
    struct Case {
        const char* what;
        std::int16_t high;
        std::int32_t open;
        // Expected results: all twelve sides or just the facing ones, grey on the back faces, and
        // two culled rounds of faces.
        bool all_edges, grey_faces, two_sides;
    };
    const Case cases[] = {
        {"closed opaque: facing outline only", -1, 0, false, false, false},
        {"one back-side flag: grey back faces, edges of both sides", -1, 1, true, true, false},
        {"transparent: far sides, then near sides, every edge", 1, 0, true, false, true},
    };
    const std::array<int, 3> black{Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::Reset_Modules();
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ.WPCS(1) = Cube(2, c.high);
        PRJ.WPCS(1).nOpen = c.open;
        const std::int32_t id = Window(MDI_KIND_PROJECT, 30);
        Frame_List list;
        Window_Set_Face_Mode(id, list);
        int facing_outline = 0;
        const Model& m = PRJ.WPCS(1);
        // Counts the outline edges (type 2) marked as shown. It has to run after Window(), which
        // updates the facing flags for this view.
        for (int e = 1; e <= m.E2.nEdge; ++e) facing_outline += m.E2.Type(e) == 2 && m.E2.Show(e) == 1;
        // Strictly between 0 and 12, otherwise the facing outline and the full one could not be
        // told apart by their vertex counts.
        ASSERT_GT(facing_outline, 0);
        ASSERT_LT(facing_outline, 12);
        const int lines = Drawn_Vertex_Count(list, Frame_Primitive::Lines);
        // Two vertices per line: the full outline is 12 sides, so 24. The face diagonals would
        // bring it to 36 and are not drawn.
        EXPECT_EQ(lines, c.all_edges ? 24 : 2 * facing_outline);
        // Each line end gets a point as well, hence equal counts.
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Points), lines);
        for (const auto& rgb : Colors(list, Frame_Primitive::Lines)) EXPECT_EQ(rgb, black);
        bool grey = false;
        // One grey vertex is enough to count; only the body with a back-side flag may have any.
        for (const auto& rgb : Colors(list, Frame_Primitive::Triangles))
            grey = grey || rgb == std::array<int, 3>{TURNED_FACE_GREY, TURNED_FACE_GREY, TURNED_FACE_GREY};
        EXPECT_EQ(grey, c.grey_faces);
        // Culling sides: front (far sides) first, then back, only for the transparent body.
        std::vector<bool> sides;
        // The order matters for blending: the near sides are laid over the far ones, so the far
        // ones must be in place first.
        for (const Frame_Item& i : list.Items)
            if (i.What == Window_Display_Kind::Cull_Side) sides.push_back(i.Cull_Front);
        if (c.two_sides)
            EXPECT_EQ(sides, (std::vector<bool>{true, false}));
        else
            EXPECT_TRUE(sides.empty());
        // Depth writes end on, the depth test ends off.
        int depth_writes = -1, depth_test = -1;
        // The last setting in the list wins; -1 means that the list never touched it.
        for (const Frame_Item& i : list.Items) {
            if (i.What == Window_Display_Kind::Depth_Mask) depth_writes = i.Depth_Write;
            if ((i.What == Window_Display_Kind::Enable || i.What == Window_Display_Kind::Disable) &&
                i.Cap == Frame_Cap::Depth_Test)
                depth_test = i.What == Window_Display_Kind::Enable;
        }
        // An opaque body need not touch the depth mask at all, so the final value is required only
        // where it was switched off.
        if (c.high > 0) {
            EXPECT_EQ(depth_writes, 1);
        }
        EXPECT_EQ(depth_test, 0);
        // Faces over polygon offset; a body seen through writes no depth for its black nodes and
        // edges either.
        bool offset = false, writes = true, faces_offset = true;
        // The loop below replays the list as OpenGL would, carrying the current state along, so
        // that each draw is judged by the state in force at its place in the list.
        std::vector<bool> line_writes;
        for (const Frame_Item& i : list.Items) {
            if (i.Cap == Frame_Cap::Polygon_Offset_Fill && i.What == Window_Display_Kind::Enable)
                offset = true;
            if (i.Cap == Frame_Cap::Polygon_Offset_Fill && i.What == Window_Display_Kind::Disable)
                offset = false;
            if (i.What == Window_Display_Kind::Depth_Mask) writes = i.Depth_Write;
            if (i.What != Window_Display_Kind::Draw || i.Count == 0) continue;
            // Turns false for good at the first triangle draw without polygon offset, which keeps
            // the outline from fighting with the faces for the same depth.
            if (i.Primitive == Frame_Primitive::Triangles) faces_offset = faces_offset && offset;
            if (i.Primitive == Frame_Primitive::Lines || i.Primitive == Frame_Primitive::Points)
                line_writes.push_back(writes);
        }
        EXPECT_TRUE(faces_offset);
        // Without this check an empty list would pass the loop that follows.
        ASSERT_FALSE(line_writes.empty());
        // Depth writes start out on, as in OpenGL. For high = -1 they must still be on at every
        // line and point, for high = 1 off.
        for (const bool w : line_writes) EXPECT_EQ(w, c.high <= 0);
    }
}

TEST_F(Window_Display, WireframeIsEveryMeshEdgeInTheBodysColour) {
    Fill_Arrays(5);
    // Opaque and transparent bodies must give the same wireframe, so only the high half changes
    // between the rounds.
    for (const std::int16_t high : {-1, 1}) {
        WSP.Model(1).Display_Word = Model_Word(5, high);
        const std::int32_t id = Window(MDI_KIND_WORKSPACE, 33);
        Frame_List list;
        Window_Model_Draw_Edges(id, list);
        // 12 sides and 6 diagonals, back ones too.
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), 36);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 0);
        // The body's own colour, not the black used for the outline of a shaded body.
        for (const auto& rgb : Colors(list, Frame_Primitive::Lines))
            EXPECT_EQ(rgb, (std::array<int, 3>{200, 10, 20}));
    }
}

TEST_F(Window_Display, LabelsNodesThenElementsInTheFontOfTheTarget) {
    struct Case {
        std::int16_t low, high;
        std::int32_t target;
        bool nodes, elements;
    };
    // A half counts only at exactly 1; the last row puts 2 and -1 in to show that other non-zero
    // values do not switch labels on.
    const Case cases[] = {
        {1, 1, 0, true, true},   {1, 0, 0, true, false},   {0, 1, 1, false, true},
        {0, 0, 0, false, false}, {2, -1, 0, false, false}, // only 1 switches a half on
    };
    // Under these two settings the sizes expected below differ, 15 on screen and 23 in print, so a
    // mix-up of the targets shows.
    GL_Line_Width = 1.5f;
    Font_Offscreen.Scale = 2.37f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " " << c.high << " " << c.target);
        fixtures::Reset_Modules();
        Fill_Arrays(1);
        PRJ.UDIE(1).Label_Word = Model_Word(c.low, c.high);
        // Sub-kind 36 shows the upper die, the body whose label word was just changed.
        const std::int32_t id = Window(MDI_KIND_PROJECT, 36);
        MDI.MDI_Table(id).Target = c.target;
        Frame_List list;
        Window_Labels_Emit(id, list);
        const std::vector<std::string> texts = Texts(list);
        int nodes = 0, elements = 0, first_element = -1;
        // Labels are told apart by their first letter, N for nodes and E for elements.
        // first_element keeps the place of the first E and stays -1 if there is none.
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (texts[k][0] == 'N') ++nodes;
            if (texts[k][0] == 'E') {
                ++elements;
                if (first_element < 0) first_element = static_cast<int>(k);
            }
        }
        EXPECT_EQ(nodes > 0, c.nodes);
        EXPECT_EQ(elements > 0, c.elements);
        if (c.nodes && c.elements) {
            // With n node labels in places 0 to n - 1, the first element label must stand at n; a
            // mixed order would put it earlier.
            EXPECT_EQ(first_element, nodes); // every node label first
        }
        for (const Frame_Item& i : list.Items) {
            if (i.What != Window_Display_Kind::Text) continue;
            // Target 1 takes the print font, any other target in this table the screen font.
            EXPECT_EQ(i.Font, c.target == 1 ? Frame_Font::Print : Frame_Font::Screen);
            EXPECT_EQ(i.Font_Size, c.target == 1 ? 23 : 15);
            EXPECT_EQ((std::array<int, 3>{i.Color[0], i.Color[1], i.Color[2]}),
                      (std::array<int, 3>{229, 229, 229}));
        }
        // With both halves off nothing is recorded, and front() and back() must not be called on
        // an empty list. Otherwise the labels switch the depth test on for themselves and off
        // again at the end.
        if (!list.Items.empty()) {
            EXPECT_EQ(list.Items.front().What, Window_Display_Kind::Enable);
            EXPECT_EQ(list.Items.front().Cap, Frame_Cap::Depth_Test);
            EXPECT_EQ(list.Items.back().What, Window_Display_Kind::Disable);
            EXPECT_EQ(list.Items.back().Cap, Frame_Cap::Depth_Test);
        }
    }
}

TEST_F(Window_Display, BackgroundStyleOnScreenAndInPictures) {
    struct Case {
        std::int32_t target, picture, screen;
        Background_Style style;
    };
    // Target 0 follows the screen mode alone: 1 is flat, 0 and 7 are shaded. For target 1 the
    // picture setting decides: 1 follows the screen mode, 2 and -1 are flat, 0 and 3 leave the
    // background out.
    const Case cases[] = {
        {0, 0, 0, Background_Style::Shaded}, {0, 0, 1, Background_Style::Flat},
        {0, 2, 7, Background_Style::Shaded}, // the picture setting does not touch the screen
        {1, 1, 0, Background_Style::Shaded}, {1, 1, 1, Background_Style::Flat},
        {1, 2, 0, Background_Style::Flat},   {1, -1, 0, Background_Style::Flat},
        {1, 0, 1, Background_Style::None},   {1, 3, 0, Background_Style::None},
    };
    for (const Case& c : cases) {
        fixtures::Reset_Modules();
        Window_View& w = fixtures::New_Window(MDI_KIND_PROJECT, 30, 1);
        w.Target = c.target;
        // A viewport needs an area, because without one no background is emitted whatever the
        // style.
        w.Viewport[2] = 100, w.Viewport[3] = 50;
        File_Names.Background = c.picture;
        Tool.Background_Mode = static_cast<std::uint8_t>(c.screen);
        EXPECT_EQ(View_Background_Style(1), c.style) << c.target << " " << c.picture << " " << c.screen;
        Frame_List list;
        View_Background_Emit(1, list);
        // Any background is one rectangle of two triangles, so 6 vertices; without a style there
        // are none.
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles),
                  c.style == Background_Style::None ? 0 : 6);
    }
    // Only window 1 exists after the last round, so 0 and 2 lie on either side of the table and
    // get no background.
    EXPECT_EQ(View_Background_Style(0), Background_Style::None);
    EXPECT_EQ(View_Background_Style(2), Background_Style::None);
}

TEST_F(Window_Display, ShadedBackgroundFadesFromTheLowerLeftCorner) {
    Tool.Background_Mode = 0;
    struct Case {
        std::int32_t kind;
        int light;
    };
    // Kinds 20, 22, 30 and 32 start from half grey, the others from white. 23 and 40 show that a
    // high kind number alone does not dim the corner.
    const Case cases[] = {{MDI_KIND_PROJECT, 255},
                          {MDI_KIND_WORKSPACE, 255},
                          {20, 128},
                          {22, 128},
                          {30, 128},
                          {32, 128},
                          {23, 255},
                          {40, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fixtures::Reset_Modules();
        Window_View& w = fixtures::New_Window(c.kind);
        w.Viewport[2] = 100, w.Viewport[3] = 50;
        Frame_List list;
        View_Background_Emit(1, list);
        ASSERT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 6);
        // The strip's two triangles; only the lower left corner (the first vertex) is lit.
        const float corner[6][2] = {{0, 0}, {100, 0}, {0, 50}, {100, 0}, {100, 50}, {0, 50}};
        // Positions take three numbers per vertex and colours four, hence the two strides.
        for (int v = 0; v < 6; ++v) {
            SCOPED_TRACE(v);
            EXPECT_FLOAT_EQ(list.Vertex[3 * v], corner[v][0]);
            EXPECT_FLOAT_EQ(list.Vertex[3 * v + 1], corner[v][1]);
            // Corners (100, 0) and (0, 50) occur in both triangles and are black in both, so the
            // fade ends on the diagonal between them and the upper right triangle is black
            // throughout.
            const int want = v == 0 ? c.light : 0;
            EXPECT_EQ((std::array<int, 3>{list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]}),
                      (std::array<int, 3>{want, want, want}));
        }
        // Smooth over the strip, flat again after; blending and lighting off before.
        std::vector<int> shades;
        for (const Frame_Item& i : list.Items)
            if (i.What == Window_Display_Kind::Shade) shades.push_back(i.Smooth);
        // Smooth shading has to be switched off again, or later flat faces would be blended
        // between their corners.
        EXPECT_EQ(shades, (std::vector<int>{1, 0}));
        EXPECT_EQ(list.Items[0].What, Window_Display_Kind::Disable);
        EXPECT_EQ(list.Items[1].What, Window_Display_Kind::Disable);
    }
    // A viewport without area draws nothing.
    MDI.MDI_Table(1).Viewport[3] = 0;
    // The window of the last round is reused. Its width is still 100, so a zero height alone is
    // enough to suppress the drawing.
    Frame_List list;
    View_Background_Emit(1, list);
    EXPECT_TRUE(list.Items.empty());
}

// On screen: the shaded background of a document window and of a graph window at their corners,
// the flat one in its colour, and node labels of a workspace window over it.
TEST_F(Window_Display, BackgroundAndLabelPixels) {
    constexpr int W = 160, H = 120;
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(W, H)) << "no OpenGL context";
    auto pixel = [](int x, int y) {
        GLubyte rgb[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgb);
        return std::array<int, 3>{rgb[0], rgb[1], rgb[2]};
    };
    // Each call starts from a fresh table in which the new window is number 1, and leaves the
    // pixel projection and the clear colour set for the steps after it.
    auto draw = [&](std::int32_t kind) {
        fixtures::Reset_Modules();
        Window_View& w = fixtures::New_Window(kind, 31, 1);
        w.Viewport[2] = W, w.Viewport[3] = H;
        glViewport(0, 0, W, H);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, so the corners of the background fall on the corners of the
        // target.
        glOrtho(0, W, 0, H, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A colour with unequal channels, so any spot the background does not cover stands out
        // from grey.
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        View_Draw_Background(1);
        glFinish();
    };
    Tool.Background_Mode = 0;
    draw(MDI_KIND_WORKSPACE);
    // The bounds leave room for sampling at pixel centres: at (0.5, 0.5) the fade has already
    // dropped slightly below 255.
    EXPECT_GT(pixel(0, 0)[0], 240);
    EXPECT_LT(pixel(W - 1, H - 1)[0], 8);
    const auto middle = pixel(W / 4, H / 4); // half-way to the black anti-diagonal
    // At a quarter of the width and of the height, the light left is 255 x (1 - 1/4 - 1/4) =
    // 127.5.
    EXPECT_NEAR(middle[0], 128, 12);
    EXPECT_EQ(middle[0], middle[2]); // grey, no trace of the clear colour
    draw(21);
    EXPECT_NEAR(pixel(0, 0)[0], 128, 4);
    Tool.Background_Mode = 1;
    Tool.Background_RGB[0] = 10, Tool.Background_RGB[1] = 200, Tool.Background_RGB[2] = 30;
    draw(MDI_KIND_WORKSPACE);
    EXPECT_EQ(pixel(W / 2, H / 2), (std::array<int, 3>{10, 200, 30}));
    // Setting 0 leaves the background out, but only for target 1, so both are set together.
    File_Names.Background = 0;
    MDI.MDI_Table(1).Target = 1; // a picture without background keeps the clear colour
    glClear(GL_COLOR_BUFFER_BIT);
    View_Draw_Background(1);
    glFinish();
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153: the clear colour, with nothing of the green
    // drawn before.
    EXPECT_EQ(pixel(W / 2, H / 2), (std::array<int, 3>{51, 102, 153}));

    // Labels: a workspace body of two nodes, node numbers on, drawn over the dark background.
    Tool.Background_Mode = 1;
    Tool.Background_RGB[0] = Tool.Background_RGB[1] = Tool.Background_RGB[2] = 0;
    fixtures::Reset_Modules();
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    Model& body = WSP.Model(1);
    // Two nodes and no elements, so nothing but the node numbers can put light pixels on the black
    // background.
    body = fixtures::Body({{20, 60, -3}, {100, 60, -3}}, {});
    WSP_Range(body);
    body.Display_Word = Model_Word(1, -1);
    body.Label_Word = Model_Word(1, 0);
    Window_View& w = fixtures::New_Window(MDI_KIND_WORKSPACE, 30, 1);
    w.Viewport[2] = W, w.Viewport[3] = H;
    // Identity matrix and a box as large as the target make model units equal to pixels: the nodes
    // sit at x 20 and x 100, both at y 60.
    for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    const double box[6] = {0, 0, W, H, -50, 50};
    std::memcpy(w.View_Box, box, sizeof box);
    Symbol_Size = 2;
    Qt_Glyphs_Install();
    Font_Frame.Scale = 1.0f;
    GL_Line_Width = 1.0f;
    // The labels need a built font, and its scale is set before the building. The context made
    // above is still current here.
    GL_Build_Font(Font_Frame, 1024, 700);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    View_Draw_Background(1);
    GL_Draw_Window_Labels(1);
    glFinish();
    const QImage image = context.Image();
    auto grey_in = [&](int x0, int x1) {
        // Counts pixels of exactly 229, 229, 229, the label colour (0xE5 is 229); the mask drops
        // alpha. Softened glyph edges do not match, so the limits below are low. All rows are
        // scanned, so it does not matter which way up the image is.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == 0xE5E5E5u;
        return n;
    };
    // Each range starts two pixels to the right of its node, at 20 + 2 and 100 + 2.
    EXPECT_GT(grey_in(22, 60), 10);   // "N1"
    EXPECT_GT(grey_in(102, 140), 10); // "N2"
    // Nothing may stand left of the first node or between the two labels, so the text runs to the
    // right of its node and ends before x 65.
    EXPECT_EQ(grey_in(0, 20), 0);
    EXPECT_EQ(grey_in(65, 100), 0);
    // Deleted while the context is still current; the error check after it covers this call too.
    GL_Delete_Font(Font_Frame);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
