// The scenes of project and workspace windows: what draws nothing, each display mode of the body
// (opaque and transparent), the profile-editing view of a 2-D project, the measuring display (which
// picks, which bodies their codes name, where the labels go, which colour and font), the rotation-axis
// tool against the body's own axis, the order of the tool displays, and on screen a project window
// showing a cube.
#include "gl/project_scene.h"

#include "gl/facing_flags.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/model_faces.h"
#include "gl/view_navigation.h"
#include "gl/view_render.h"
#include "helpers_held.h"
#include "model/dxf/autoedit_state.h"
#include "model/records/measure_tool.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"
#include "offscreen_context.h"
#include "pre_stage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Project_Scene_Kind = Frame_Item::Kind;

// View coordinates are world coordinates moved by this translation, so that a missed transform shows.
constexpr double SHIFT[3] = {0.25, -0.5, 3.0};

class Project_Scene : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_tool_ = Tool;
        saved_measure_ = Measure;
        saved_width_ = GL_Line_Width;
        saved_symbol_ = Symbol_Size;
        saved_pixel_ = Pixel_Size;
        saved_print_scale_ = Font_Offscreen.Scale;
        saved_background_ = File_Names.Background;
        Tool_Init(Tool);
        Tool.Background_Mode = 1;
        Measure = Measure_Record{};
        AutoEdit_State_Close();
        GL_Line_Width = 1.5f;
        Symbol_Size = 0.01;
        Pixel_Size = 0.01;
    }
    void TearDown() override {
        Reset_Modules();
        Tool = saved_tool_;
        Measure = saved_measure_;
        AutoEdit_State_Close();
        GL_Line_Width = saved_width_;
        Symbol_Size = saved_symbol_;
        Pixel_Size = saved_pixel_;
        Font_Offscreen.Scale = saved_print_scale_;
        File_Names.Background = saved_background_;
    }

    // A window of the kind showing sub_kind/index, looking along `towards` and moved by SHIFT, with a
    // view box of -3..3 around the shift.
    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index = 1,
                               Point towards = {1, 1, 1}) {
        Window_View& w = New_Window(kind, sub_kind, index);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        for (int j = 0; j < 3; ++j) w.View_Matrix[4 * j + 3] = SHIFT[j];
        const double box[6] = {SHIFT[0] - 3, SHIFT[1] - 3, SHIFT[0] + 3, SHIFT[1] + 3, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // A unit cube whose 12 sides are outline edges (kind 2) and whose 6 face diagonals are mesh edges
    // (kind 1), in the given display mode and transparency half, coloured (200, 10, 20, 128).
    static Model Outlined_Cube(std::int16_t mode = 1, std::int16_t high = -1) {
        Model m = fixtures::Outlined_Cube();
        m.Display_Word = Model_Word(mode, high);
        m.Color[0] = 200, m.Color[1] = 10, m.Color[2] = 20, m.Color[3] = 128;
        return m;
    }

    // Body `k` of a project array (30 workpieces, 34 upper dies, 38 lower dies) or of the workspace
    // (kind 2), the array grown to n entries.
    static Model& Put(std::int32_t array, std::int32_t k, Model body, std::int32_t n = 0) {
        n = std::max(n, k);
        switch (array) {
        case 30:
            if (PRJ.nWPCS < n) PRJ_Resize_WPCS(PRJ.WPCS, n);
            return PRJ.WPCS(k) = std::move(body);
        case 34:
            if (PRJ.nUDIE < n) PRJ_Resize_UDIE(PRJ.UDIE, n);
            return PRJ.UDIE(k) = std::move(body);
        case 38:
            if (PRJ.nLDIE < n) PRJ_Resize_LDIE(PRJ.LDIE, n);
            return PRJ.LDIE(k) = std::move(body);
        default:
            if (WSP.nModel < n) Model_Array_Resize(WSP.Model, WSP.nModel, n);
            return WSP.Model(k) = std::move(body);
        }
    }

    static Frame_List Emit(std::int32_t window) {
        Frame_List list;
        if (MDI.MDI_Table(window).Kind == MDI_KIND_WORKSPACE)
            WSP_Scene_Emit(window, list);
        else
            PRJ_Scene_Emit(window, list);
        return list;
    }

    // The measuring tool open with its picks in `window`.
    static void Measure_In(std::int32_t window, std::int32_t c1, std::int32_t n1, std::int32_t c2 = 0,
                           std::int32_t n2 = 0) {
        Tool.Measure_State.Open = 1;
        Measure.Window_ID = window;
        Measure.Count = (n1 != 0) + (n2 != 0);
        Measure.P1_Code = c1, Measure.P1_Node = n1;
        Measure.P2_Code = c2, Measure.P2_Node = n2;
    }

    static std::array<double, 3> View_Of(std::int32_t window, const Model& body, int node) {
        std::array<double, 3> out{};
        View_Transform_Point(MDI.MDI_Table(window), body.V3.XYZ.At(3 * node - 2), out.data());
        return out;
    }

    Tool_Record saved_tool_;
    Measure_Record saved_measure_;
    float saved_width_ = 1.0f;
    double saved_symbol_ = 0, saved_pixel_ = 0;
    float saved_print_scale_ = 1.0f;
    std::int32_t saved_background_ = 1;
};

using pre_fixture::Drawn_Vertex_Count;
using pre_fixture::Texts;

const Frame_Item* Text_Item(const Frame_List& list, const std::string& text) {
    for (const Frame_Item& it : list.Items)
        if (it.What == Project_Scene_Kind::Text && list.Texts[static_cast<std::size_t>(it.Text)] == text)
            return &it;
    return nullptr;
}

bool Switched(const Frame_List& list, Project_Scene_Kind what, Frame_Cap cap) {
    return std::any_of(list.Items.begin(), list.Items.end(),
                       [&](const Frame_Item& i) { return i.What == what && i.Cap == cap; });
}

// Index of the first item for which `pred` holds, -1 when none.
template <class Pred> int First_Item(const Frame_List& list, Pred pred) {
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (pred(list.Items[i])) return static_cast<int>(i);
    return -1;
}

// Line vertices with the colour of their first vertex.
std::vector<std::array<int, 3>> Line_Colors(const Frame_List& list) {
    std::vector<std::array<int, 3>> out;
    for (const Frame_Item& i : list.Items)
        if (i.What == Project_Scene_Kind::Draw && i.Primitive == Frame_Primitive::Lines && i.Count > 0) {
            const std::uint8_t* c = list.Color.data() + 4 * static_cast<std::size_t>(i.First);
            out.push_back({c[0], c[1], c[2]});
        }
    return out;
}

// The edges of the body whose facing flag is 1, of kind `min_kind` and above.
int Facing_Edges(const Model& m, int min_kind) {
    int n = 0;
    for (int e = 1; e <= m.E2.nEdge; ++e) n += m.E2.Type(e) >= min_kind && m.E2.Show(e) == 1;
    return n;
}

TEST_F(Project_Scene, WhatDrawsNothing) {
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind, index;
        std::int16_t mode;
    };
    const Case cases[] = {
        {"symmetry plane, tools bound to it", MDI_KIND_PROJECT, 16, 1, 1},
        {"workpiece beyond the count", MDI_KIND_PROJECT, 30, 2, 1},
        {"index 0", MDI_KIND_PROJECT, 34, 0, 1},
        {"hidden workpiece, tools bound to it", MDI_KIND_PROJECT, 30, 1, -1},
        {"hidden die, tools bound to it", MDI_KIND_PROJECT, 34, 1, -3},
        {"workspace window showing sub-kind 34", MDI_KIND_WORKSPACE, 34, 1, 1},
        {"workspace model beyond the count", MDI_KIND_WORKSPACE, 30, 2, 1},
        {"hidden workspace model", MDI_KIND_WORKSPACE, 31, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        for (std::int32_t array : {30, 34, 38, 2}) {
            Model& m = Put(array, 1, Outlined_Cube(c.mode));
            m.nOpen = 1; // marked edges would draw
            m.E2.Type(1) = 9003;
            m.Ref_P2[2] = 1.0; // an own axis would draw
        }
        PRJ_Resize_SYMM(PRJ.SYMM, 1);
        PRJ.SYMM(1) = Outlined_Cube(1);
        const std::int32_t id = Window(c.kind, c.sub_kind, c.index);
        Measure_In(id, 1001, 1, 1, 2);
        Tool.Axis_State.Open = 1, Tool.Axis_State.MDI_ID = id, Tool.Axis_State.P1_Set = 1;
        EXPECT_TRUE(Emit(id).Items.empty());
    }
    // A window id outside the table, and a record of the other kind.
    Reset_Modules();
    Put(30, 1, Outlined_Cube());
    Put(2, 1, Outlined_Cube());
    const std::int32_t wsp = Window(MDI_KIND_WORKSPACE, 30);
    const std::int32_t prj = Window(MDI_KIND_PROJECT, 30);
    Frame_List list;
    PRJ_Scene_Emit(0, list);
    PRJ_Scene_Emit(prj + 1, list);
    WSP_Scene_Emit(-3, list);
    PRJ_Scene_Emit(wsp, list);
    WSP_Scene_Emit(prj, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Project_Scene, EachDisplayModeOfTheBody) {
    // Seen along (1, 1, 1) the cube shows three sides; facing flags set by the view.
    struct Case {
        const char* what;
        std::int16_t mode, high;
        bool faces, offset, blend;
        int lines;  // line vertices; -1: those of the facing outline edges, -2: of every facing edge
        int points; // point vertices; -1: as many as line vertices
        std::array<int, 3> line_color;
    };
    const std::array<int, 3> body{200, 10, 20},
        mesh{Mesh_Line_Color[0], Mesh_Line_Color[1], Mesh_Line_Color[2]};
    const Case cases[] = {
        {"1 shade", 1, -1, true, false, false, 0, 0, {}},
        {"2 shade + outline", 2, -1, true, true, false, -1, -1, mesh},
        {"3 shade + mesh", 3, -1, true, true, false, -2, 0, mesh},
        {"4 outline", 4, -1, false, false, false, 24, 0, body},
        {"5 wireframe", 5, -1, false, false, false, 36, 0, body},
        {"1 transparent", 1, 1, true, false, true, 0, 0, {}},
        {"2 transparent: every outline edge", 2, 1, true, true, true, 24, 24, mesh},
        {"3 transparent: every mesh edge", 3, 1, true, true, true, 36, 0, mesh},
        {"4 transparent: edges only", 4, 1, false, false, false, 24, 0, body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        Model& cube = Put(30, 1, Outlined_Cube(c.mode, c.high));
        const std::int32_t id = Window(MDI_KIND_PROJECT, 30);
        Model_Update_Face_Facing(id, cube);
        const Frame_List list = Emit(id);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles) > 0, c.faces);
        EXPECT_EQ(Switched(list, Project_Scene_Kind::Enable, Frame_Cap::Polygon_Offset_Fill), c.offset);
        EXPECT_EQ(Switched(list, Project_Scene_Kind::Enable, Frame_Cap::Blend), c.blend);
        const int lines = c.lines == -1   ? 2 * Facing_Edges(cube, 2)
                          : c.lines == -2 ? 2 * Facing_Edges(cube, 1)
                                          : c.lines;
        ASSERT_TRUE(c.lines == 0 || lines > 0) << "the view shows no facing edge";
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), lines);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Points), c.points == -1 ? lines : c.points);
        for (const auto& color : Line_Colors(list)) EXPECT_EQ(color, c.line_color);
        // Whatever the mode, the state the scene switched on is off again.
        for (Frame_Cap cap :
             {Frame_Cap::Depth_Test, Frame_Cap::Lighting, Frame_Cap::Blend, Frame_Cap::Polygon_Offset_Fill}) {
            const int on = First_Item(list, [&](const Frame_Item& i) {
                return i.What == Project_Scene_Kind::Enable && i.Cap == cap;
            });
            if (on < 0) continue;
            int last = -1;
            for (std::size_t i = 0; i < list.Items.size(); ++i)
                if ((list.Items[i].What == Project_Scene_Kind::Enable ||
                     list.Items[i].What == Project_Scene_Kind::Disable) &&
                    list.Items[i].Cap == cap)
                    last = static_cast<int>(i);
            EXPECT_EQ(list.Items[static_cast<std::size_t>(last)].What, Project_Scene_Kind::Disable)
                << static_cast<int>(cap);
        }
    }
}

TEST_F(Project_Scene, ModesZeroAndSixAndAboveDrawAsShaded) {
    auto frame = [&](std::int16_t mode) {
        Reset_Modules();
        Model& cube = Put(2, 1, Outlined_Cube(mode));
        const std::int32_t id = Window(MDI_KIND_WORKSPACE, 32);
        Model_Update_Face_Facing(id, cube);
        return Emit(id);
    };
    const Frame_List shaded = frame(1);
    ASSERT_GT(Drawn_Vertex_Count(shaded, Frame_Primitive::Triangles), 0);
    for (std::int16_t mode : {0, 6, 9}) {
        SCOPED_TRACE(mode);
        const Frame_List other = frame(mode);
        EXPECT_EQ(other.Vertex, shaded.Vertex);
        EXPECT_EQ(other.Items.size(), shaded.Items.size());
    }
}

TEST_F(Project_Scene, ProfileEditingInATwoDimensionalProjectShowsOnlyTheProfile) {
    struct Case {
        const char* what;
        std::int32_t kind, type; // window kind, analysis kind word of its module
        std::int32_t open;
        bool this_window;
        bool profile_only;
    };
    const Case cases[] = {
        {"2-D project, editing here", MDI_KIND_PROJECT, 2, 1, true, true},
        {"2-D die analysis, editing here", MDI_KIND_PROJECT, -2, 1, true, true},
        {"2-D project, high half set", MDI_KIND_PROJECT, Model_Word(2, 1), 1, true, true},
        {"2-D workspace, editing here", MDI_KIND_WORKSPACE, 2, 1, true, true},
        {"2-D project, editing in another window", MDI_KIND_PROJECT, 2, 1, false, false},
        {"2-D project, tool closed", MDI_KIND_PROJECT, 2, 0, true, false},
        {"3-D project, editing here", MDI_KIND_PROJECT, 3, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        for (std::int32_t array : {30, 2}) {
            Model& m = Put(array, 1, Outlined_Cube(3));
            m.nOpen = 1;
            m.E2.Type(1) = 9003;
        }
        // A profile of three points in the DXF module.
        DXF_Resize_Model(DXF.Model, 1);
        Model& p = DXF.Model(1);
        Model_Resize_Line(p, 3);
        p.Line.nLine = 3;
        const double xy[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        for (int i = 1; i <= 3; ++i)
            p.Line.Line_Val(3 * i - 2) = xy[i - 1][0], p.Line.Line_Val(3 * i - 1) = xy[i - 1][1];
        (c.kind == MDI_KIND_PROJECT ? PRJ.Info.Type : WSP.Info.Type) = c.type;
        const std::int32_t other = Window(c.kind, 30);
        const std::int32_t id = Window(c.kind, 30);
        Model_Update_Face_Facing(id, c.kind == MDI_KIND_PROJECT ? PRJ.WPCS(1) : WSP.Model(1));
        Measure_In(id, 1001, 1);
        AutoEdit_State.Open = c.open;
        AutoEdit_State.Doc = c.this_window ? id : other;
        const Frame_List list = Emit(id);
        const std::vector<std::string> texts = Texts(list);
        if (c.profile_only) {
            EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 0); // no faces, markers or cones
            EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Points), 3);    // the profile's points
            EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3"}));
        } else {
            EXPECT_GT(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), 0);
            EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Points), 0);
            EXPECT_EQ(texts, (std::vector<std::string>{"P1"}));
        }
    }
}

TEST_F(Project_Scene, MeasuringPickCodesNameTheirBodies) {
    Put(30, 1, Outlined_Cube());
    Put(34, 1000, Outlined_Cube(), 1000);
    Put(38, 2, Outlined_Cube());
    Put(2, 1, Outlined_Cube());
    struct Case {
        std::int32_t code;
        const Model* project;
        const Model* workspace;
    };
    const Case cases[] = {
        {1001, &PRJ.WPCS(1), &WSP.Model(1)}, {1002, nullptr, nullptr}, {1000, &PRJ.UDIE(1000), nullptr},
        {1, &PRJ.UDIE(1), &WSP.Model(1)},    {0, nullptr, nullptr},    {-1, &PRJ.LDIE(1), &WSP.Model(1)},
        {-2, &PRJ.LDIE(2), nullptr},         {-3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PRJ_Measure_Body(c.code), c.project);
        EXPECT_EQ(WSP_Measure_Body(c.code), c.workspace);
    }
}

TEST_F(Project_Scene, MeasuringDisplay) {
    Put(30, 1, Outlined_Cube());
    Put(34, 1, Outlined_Cube());
    Put(38, 2, Outlined_Cube());
    Put(2, 1, Outlined_Cube());
    const std::int32_t prj = Window(MDI_KIND_PROJECT, 30);
    const std::int32_t wsp = Window(MDI_KIND_WORKSPACE, 30);
    const double r = 1.5 * Symbol_Size;
    // Vertices of one marker sphere.
    Frame_List one;
    const double origin[3] = {};
    GL_Sphere_At(origin, r, one);
    const int sphere = one.Vertex_Count();
    ASSERT_GT(sphere, 0);

    struct Pick {
        std::int32_t code, node;
    };
    struct Case {
        const char* what;
        bool workspace;
        Pick p1, p2;
        bool shown1, shown2; // which markers appear; neither: no display at all
    };
    const Case cases[] = {
        {"both picks", false, {1001, 1}, {Model_Word(-2, 0), 8}, true, true},
        {"pick 1 only", false, {1001, 1}, {0, 0}, true, false},
        {"pick 2 only", false, {0, 0}, {1, 7}, false, true},
        {"node one above the count switches all off", false, {1001, 1}, {1, 9}, false, false},
        {"body beyond its array switches all off", false, {1002, 1}, {1, 2}, false, false},
        {"negative node switches all off", false, {1001, -1}, {1, 2}, false, false},
        {"a section pick (high half set) is not set", false, {Model_Word(1, 1), 3}, {1001, 2}, false, true},
        {"a lower die's code with the high half not 0 is not set", false, {1001, 2}, {-2, 8}, true, false},
        {"node 0 is not set", false, {1001, 0}, {1, 2}, false, true},
        {"workspace: 1001 and -1 both model 1", true, {1001, 3}, {Model_Word(-1, 0), 5}, true, true},
        {"workspace: code 2 names no model", true, {1, 3}, {2, 5}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t id = c.workspace ? wsp : prj;
        Measure_In(id, c.p1.code, c.p1.node, c.p2.code, c.p2.node);
        Frame_List list;
        if (c.workspace)
            WSP_Draw_Measure_Points(id, list);
        else
            PRJ_Draw_Measure_Points(id, list);
        const int shown = c.shown1 + c.shown2;
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Triangles), shown * sphere);
        EXPECT_EQ(Drawn_Vertex_Count(list, Frame_Primitive::Lines), c.shown1 && c.shown2 ? 2 : 0);
        std::vector<std::string> labels;
        if (c.shown1) labels.push_back("P1");
        if (c.shown2) labels.push_back("P2");
        EXPECT_EQ(Texts(list), labels);
        // Each label 2r along view x and z from its marker's centre, at the centre's y; the markers lit.
        const Pick picks[2] = {c.p1, c.p2};
        for (int i = 0; i < 2; ++i) {
            const Frame_Item* t = Text_Item(list, i == 0 ? "P1" : "P2");
            if (t == nullptr) continue;
            const Model& body =
                c.workspace ? *WSP_Measure_Body(picks[i].code) : *PRJ_Measure_Body(picks[i].code);
            const auto centre = View_Of(id, body, picks[i].node);
            EXPECT_NEAR(t->Position[0], centre[0] + 2 * r, 1e-12);
            EXPECT_NEAR(t->Position[1], centre[1], 1e-12);
            EXPECT_NEAR(t->Position[2], centre[2] + 2 * r, 1e-12);
        }
        if (shown > 0) {
            EXPECT_TRUE(Switched(list, Project_Scene_Kind::Enable, Frame_Cap::Lighting));
            EXPECT_TRUE(Switched(list, Project_Scene_Kind::Disable, Frame_Cap::Lighting));
        }
    }
    // The marker of pick 1 is centred on its node.
    Measure_In(prj, 1001, 6);
    Frame_List list;
    PRJ_Draw_Measure_Points(prj, list);
    double mean[3] = {};
    for (int v = 0; v < list.Vertex_Count(); ++v)
        for (int k = 0; k < 3; ++k) mean[k] += list.Vertex[3 * v + k] / list.Vertex_Count();
    const auto centre = View_Of(prj, PRJ.WPCS(1), 6);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(mean[k], centre[k], 1e-6 * std::max(1.0, std::abs(centre[k])));
}

TEST_F(Project_Scene, MeasuringColourAndFontFollowTheTarget) {
    Put(30, 1, Outlined_Cube());
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30);
    Font_Offscreen.Scale = 2.5f;
    struct Case {
        const char* what;
        std::int32_t target, background, picture_background;
        std::uint8_t grey;
        Frame_Font font;
        int size;
    };
    const Case cases[] = {
        {"screen, flat (white) background", 0, 1, 5, 0, Frame_Font::Screen, 19},
        {"screen, shaded (black) background", 0, 0, 5, 255, Frame_Font::Screen, 19},
        {"picture as on screen, shaded", 1, 0, 1, 255, Frame_Font::Print, 32},
        {"picture as on screen, flat", 1, 1, 1, 0, Frame_Font::Print, 32},
        {"picture with a black background mode", 1, 0, 3, 0, Frame_Font::Print, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDI.MDI_Table(id).Target = c.target;
        Tool.Background_Mode = static_cast<std::uint8_t>(c.background);
        File_Names.Background = c.picture_background;
        Measure_In(id, 1001, 1, 1001, 2);
        Frame_List list;
        PRJ_Draw_Measure_Points(id, list);
        ASSERT_FALSE(list.Color.empty());
        for (std::size_t v = 0; v < list.Color.size(); v += 4)
            ASSERT_EQ(list.Color[v], c.grey) << "vertex " << v / 4;
        for (const char* label : {"P1", "P2"}) {
            const Frame_Item* t = Text_Item(list, label);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Color[0], c.grey);
            EXPECT_EQ(t->Font, c.font);
            EXPECT_EQ(t->Font_Size, c.size);
        }
    }
}

TEST_F(Project_Scene, MeasuringDisplayOnlyWhereTheToolPicked) {
    Put(30, 1, Outlined_Cube());
    const std::int32_t other = Window(MDI_KIND_PROJECT, 30);
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30);
    struct Case {
        const char* what;
        std::int32_t open, count, window;
        bool shown;
    };
    const Case cases[] = {
        {"open, picked here", 1, 1, id, true},
        {"count not capped", 1, 7, id, true},
        {"closed", 0, 1, id, false},
        {"no picks counted", 1, 0, id, false},
        {"picked in another window", 1, 1, other, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Measure_In(id, 1001, 1);
        Tool.Measure_State.Open = c.open;
        Measure.Count = c.count;
        Measure.Window_ID = c.window;
        EXPECT_EQ(Texts(Emit(id)), c.shown ? std::vector<std::string>{"P1"} : std::vector<std::string>{});
    }
}

TEST_F(Project_Scene, RotationAxisToolOrTheBodysOwnAxis) {
    // The own axis starts at Ref_P1; the tool's points lie elsewhere.
    auto with_axis = [](Model m) {
        m.Ref_P1[0] = 0.1, m.Ref_P1[1] = 0.2, m.Ref_P1[2] = 0.3;
        m.Ref_P2[0] = 0.1, m.Ref_P2[1] = 0.2, m.Ref_P2[2] = 1.3;
        return m;
    };
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind;
        std::int32_t axis_open;
        bool axis_here;
        bool tool, own;
    };
    const Case cases[] = {
        {"upper die, tool closed", MDI_KIND_PROJECT, 35, 0, true, false, true},
        {"lower die, tool open in another window", MDI_KIND_PROJECT, 41, 1, false, false, true},
        {"upper die, tool open here", MDI_KIND_PROJECT, 34, 1, true, true, false},
        {"workpiece, tool closed", MDI_KIND_PROJECT, 30, 0, true, false, false},
        {"workpiece, tool open here", MDI_KIND_PROJECT, 30, 1, true, true, false},
        {"workspace model, tool closed", MDI_KIND_WORKSPACE, 33, 0, true, false, true},
        {"workspace model, tool open here", MDI_KIND_WORKSPACE, 30, 1, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        for (std::int32_t array : {30, 34, 38, 2}) Put(array, 1, with_axis(Outlined_Cube(4)));
        const std::int32_t other = Window(c.kind, c.sub_kind);
        const std::int32_t id = Window(c.kind, c.sub_kind);
        Tool_Axis& a = Tool.Axis_State;
        a.Open = c.axis_open;
        a.MDI_ID = c.axis_here ? id : other;
        a.P1_Set = 1, a.P2_Set = 1;
        a.P1[0] = -0.4, a.P2[0] = 0.4;
        const Frame_List list = Emit(id);
        EXPECT_EQ(Texts(list), c.tool ? (std::vector<std::string>{"P1", "P2"}) : std::vector<std::string>{});
        // The own axis: a line from the view point of Ref_P1 at twice the line width.
        double start[3];
        View_Transform_Point(MDI.MDI_Table(id), PRJ.WPCS(1).Ref_P1, start);
        const int own = First_Item(list, [&](const Frame_Item& i) {
            if (i.What != Project_Scene_Kind::Draw || i.Primitive != Frame_Primitive::Lines || i.Count != 2)
                return false;
            const float* v = list.Vertex.data() + 3 * static_cast<std::size_t>(i.First);
            // The frame's coordinates are single precision.
            for (int k = 0; k < 3; ++k)
                if (std::abs(v[k] - start[k]) > 1e-6 * std::max(1.0, std::abs(start[k]))) return false;
            return true;
        });
        EXPECT_EQ(own >= 0, c.own);
        if (own > 0) {
            // The width set last before it (the straight head's cone may come between).
            int width = own - 1;
            while (width > 0 &&
                   list.Items[static_cast<std::size_t>(width)].What != Project_Scene_Kind::Line_Width)
                --width;
            EXPECT_EQ(list.Items[static_cast<std::size_t>(width)].What, Project_Scene_Kind::Line_Width);
            EXPECT_EQ(list.Items[static_cast<std::size_t>(width)].Size, 2.0f * GL_Line_Width);
        }
    }
}

TEST_F(Project_Scene, ToolDisplaysFollowTheBodyInOrder) {
    // Body, measuring markers, own axis, marked edges (thick lines at 3 x the line width) last.
    Model& die = Put(34, 1, Outlined_Cube(1));
    die.Ref_P2[2] = 1.0;
    die.nOpen = 1;
    die.E2.Type(2) = 9003;
    const std::int32_t id = Window(MDI_KIND_PROJECT, 34);
    Model_Update_Face_Facing(id, die);
    Measure_In(id, 1, 1, 1, 8);
    const Frame_List list = Emit(id);
    const int faces = First_Item(list, [](const Frame_Item& i) {
        return i.What == Project_Scene_Kind::Draw && i.Primitive == Frame_Primitive::Triangles;
    });
    const int label =
        First_Item(list, [](const Frame_Item& i) { return i.What == Project_Scene_Kind::Text; });
    const int axis = First_Item(list, [](const Frame_Item& i) {
        return i.What == Project_Scene_Kind::Line_Width && i.Size == 2.0f * GL_Line_Width;
    });
    const int marked = First_Item(list, [](const Frame_Item& i) {
        return i.What == Project_Scene_Kind::Line_Width && i.Size == 3.0f * GL_Line_Width;
    });
    ASSERT_GE(faces, 0);
    EXPECT_LT(faces, label);
    EXPECT_LT(label, axis);
    EXPECT_LT(axis, marked);
    EXPECT_EQ(list.Items.back().What, Project_Scene_Kind::Disable); // the marked-edge cones end the scene
}

// On screen through the whole pipeline: a project window showing a cube shaded with its outline.
TEST_F(Project_Scene, ProjectWindowShowsACubeOnScreen) {
    constexpr int WIDTH = 240, HEIGHT = 330; // viewport 0, 90, 240, 240 above the panel band
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(WIDTH, HEIGHT)) << "no OpenGL context";
    Model& cube = Put(30, 1, Outlined_Cube(2));
    cube.Color[0] = 30, cube.Color[1] = 60, cube.Color[2] = 220;
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30);
    Window_View& view = MDI.MDI_Table(id);
    MDI_Fit_Client(view, WIDTH, HEIGHT);
    ASSERT_EQ(view.Viewport[3], 240);
    const double box[6] = {-2, -2, 2, 2, -10, 10};
    std::memcpy(view.View_Box, box, sizeof box);
    for (int j = 0; j < 3; ++j) view.View_Matrix[4 * j + 3] = 0.0;
    Model_Update_Face_Facing(id, cube);
    GL_Set_Default_State(id, 0);
    Tool.Background_Mode = 1;
    Tool.Background_RGB[0] = Tool.Background_RGB[1] = Tool.Background_RGB[2] = 255;
    View_Render(id);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    auto pixel = [&](double x, double y) {
        const int px = static_cast<int>((x + 2) / 4 * 240), py = 90 + static_cast<int>((y + 2) / 4 * 240);
        GLubyte rgb[4] = {};
        glFinish();
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgb);
        return std::array<int, 3>{rgb[0], rgb[1], rgb[2]};
    };
    // Inside a side, away from its edges: lit blue.
    const double inside[3] = {0.1, -0.3, 0.5};
    double at[3];
    View_Transform_Point(view, inside, at);
    const auto face = pixel(at[0], at[1]);
    EXPECT_GT(face[2], 100);
    EXPECT_LT(face[0], face[2]);
    EXPECT_LT(face[1], face[2]);
    // An outline edge between two visible sides: near black.
    const double edge_mid[3] = {0.5, 0.5, 0.0};
    View_Transform_Point(view, edge_mid, at);
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const auto c = pixel(at[0] + 4.0 * dx / 240, at[1] + 4.0 * dy / 240);
            darkest = std::min(darkest, std::max({c[0], c[1], c[2]}));
        }
    EXPECT_LT(darkest, 40);
    // Outside the cube: the flat white background.
    EXPECT_EQ(pixel(-1.9, -1.9), (std::array<int, 3>{255, 255, 255}));
}

// An orbit frame against its reference: the body and its lines are there, and every pixel is the same.
void Expect_Same_Orbit_Frame(const QImage& ours, const QImage& reference, std::int16_t mode) {
    // The corner of the view lies outside the body.
    const QRgb background = reference.pixel(0, 0);
    int covered = 0, lit = 0, dark = 0, differ = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
            covered += b != background;
            lit += b != background && qGreen(b) > qRed(b);
            dark += qRed(b) < 20 && qGreen(b) < 20 && qBlue(b) < 20;
            differ += a != b;
        }
    EXPECT_GT(covered, 240 * 240 / 3); // the body
    EXPECT_GT(dark, 200);              // its lines
    // Lit faces between the outline edges (the mesh lines cover the faces of this fine mesh).
    if (mode == MODEL_SHOW_FACES_EDGES) {
        EXPECT_GT(lit, 240 * 240 / 8);
    }
    EXPECT_EQ(differ, 0) << differ << " pixels differ";
}

// Orbit steps of a body too large for one draw call, in both shaded modes: the frame drawn while its
// faces are written as the draw reaches them is the frame of the same scene emitted whole first,
// pixel for pixel.
TEST_F(Project_Scene, OrbitFramesOfALargeBodyAreTheFramesOfTheWholeList) {
    constexpr int WIDTH = 240, HEIGHT = 330;
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(WIDTH, HEIGHT)) << "no OpenGL context";
    Model sphere = Sphere(400, 300, true);
    for (int e = 7; e <= sphere.E2.nEdge; e += 7) sphere.E2.Type(e) = 2;
    sphere.Color[0] = 30, sphere.Color[1] = 160, sphere.Color[2] = 90;
    Model& body = Put(30, 1, std::move(sphere));
    const std::int32_t id = Window(MDI_KIND_PROJECT, 30, 1, {1, 0.5, 0.8});
    Window_View& view = MDI.MDI_Table(id);
    MDI_Fit_Client(view, WIDTH, HEIGHT);
    // The drags turn the view about the body's centre.
    for (int j = 0; j < 3; ++j) view.View_Matrix[4 * j + 3] = 0.0;
    const double box[6] = {-1.2, -1.2, 1.2, 1.2, -10, 10};
    std::memcpy(view.View_Box, box, sizeof box);
    GL_Set_Default_State(id, 0);
    // Each mode in the body's one colour and with its hatch pattern (faces of two colours).
    struct Case {
        std::int16_t Mode;
        std::uint8_t Hatch;
    };
    for (const Case c : {Case{MODEL_SHOW_FACES_EDGES, 0}, Case{MODEL_SHOW_FACES_VALUE_EDGES, 0},
                         Case{MODEL_SHOW_FACES_EDGES, 1}}) {
        const std::int16_t mode = c.Mode;
        body.Display_Word = Model_Word(mode, -1);
        body.Hatch = c.Hatch;
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", hatch " + std::to_string(c.Hatch) + ", step " +
                         std::to_string(step));
            // A drag of 37 pixels to the right and 11 up, then the release's facing refresh.
            Mouse_Drag.P1[0] = 100, Mouse_Drag.P1[1] = 100;
            Mouse_Drag.P2[0] = 137, Mouse_Drag.P2[1] = 89;
            View_Rotate(id, 0);
            View_Take_Quick_Redraw(id);
            View_Update_Face_Facing(id);
            View_Set_Projection(id);
            Frame_List whole;
            PRJ_Scene_Emit(id, whole);
            ASSERT_FALSE(whole.Has_Late_Fills());
            std::size_t triangles = 0;
            for (const Frame_Item& item : whole.Items)
                if (item.What == Frame_Item::Kind::Draw && item.Primitive == Frame_Primitive::Triangles)
                    triangles += static_cast<std::size_t>(item.Count) / 3;
            // Faces for many late pieces, which the draw sends in several calls as they are written
            // (with the helpers held, piece by piece).
            ASSERT_GT(triangles, 98304u) << "too few faces for several late calls";

            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            Frame_Draw(static_cast<const Frame_List&>(whole));
            const QImage reference = context.Image();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            // With the helper threads free, and held by another job, so that the draw writes the
            // pieces the late writer has not reached yet itself.
            for (const bool held : {false, true}) {
                SCOPED_TRACE(held ? "helpers held" : "helpers free");
                Helpers_Held hold(held);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                PRJ_Draw_Scene(id);
                const QImage ours = context.Image();
                hold.Release();
                Expect_Same_Orbit_Frame(ours, reference, mode);
            }
            // The release as the program makes it: the refresh waits for the frame, which works the
            // flags out while it draws, from flags all wrong before it. The frame and the flags it
            // leaves are those of the refresh made first.
            const Model refreshed = body;
            for (const bool held : {false, true}) {
                SCOPED_TRACE(held ? "deferred, helpers held" : "deferred, helpers free");
                for (Array_I1* show : {&body.V3.Show, &body.E2.Show, &body.T3.Show, &body.Q4.Show})
                    std::fill(show->Data(), show->Data() + show->Count(), FACING_BACK);
                View_Defer_Face_Facing(id);
                Helpers_Held hold(held);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                {
                    const Facing_Frame facing(id);
                    EXPECT_EQ(View_Face_Facing_Deferred(), 0); // taken by the frame
                    PRJ_Draw_Scene(id);
                }
                const QImage ours = context.Image();
                hold.Release();
                Expect_Same_Orbit_Frame(ours, reference, mode);
                const auto same = [](const Array_I1& a, const Array_I1& b) {
                    return a.Count() == b.Count() && std::equal(a.Data(), a.Data() + a.Count(), b.Data());
                };
                EXPECT_TRUE(same(body.V3.Show, refreshed.V3.Show) && same(body.E2.Show, refreshed.E2.Show) &&
                            same(body.T3.Show, refreshed.T3.Show) && same(body.Q4.Show, refreshed.Q4.Show));
            }
        }
    }
}

} // namespace
