// The rotation-axis tool: when it draws at all, the markers, line and labels of the two points, the
// size and sense of the axis symbol, the frame across the axis, which windows get the symbol, the
// line width left as found, and the contrast grey on screen and in pictures.
#include "gl/rotation_axis.h"

#include "model/shell/file_names.h"

#include "gl/gl_state.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Rotation_Axis_Kind = Frame_Item::Kind;

// View coordinates are world coordinates moved by this translation.
constexpr double SHIFT[3] = {1.0, 2.0, 3.0};
// Tolerance on the frame's coordinates, which are single precision, for a symbol about 15 units large.
constexpr double ROTATION_AXIS_FLOAT_TOL = 1e-5;

class Axis_Tool : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_tool_ = Tool;
        saved_width_ = GL_Line_Width;
        GL_Line_Width = 1.5f;
        Symbol_Size = 0.01;
        saved_pixel_ = Pixel_Size;
        Pixel_Size = 0.002; // the pixel that goes with that symbol size; spheres and cones follow it
        Tool.Background_Mode = 1;
    }
    void TearDown() override {
        Reset_Modules();
        Tool = saved_tool_;
        GL_Line_Width = saved_width_;
        Pixel_Size = saved_pixel_;
        File_Names.Background = 1;
    }

    // A window of the kind showing object sub_kind/index, bound to the tool with the given points.
    static std::int32_t Bound_Window(std::int32_t kind, std::int32_t sub_kind, const double p1[3],
                                     const double p2[3], std::int32_t p1_set = 1, std::int32_t p2_set = 1) {
        Window_View& w = New_Window(kind, sub_kind, 1);
        const double m[16] = {1, 0, 0, SHIFT[0], 0, 1, 0, SHIFT[1], 0, 0, 1, SHIFT[2], 0, 0, 0, 1};
        std::memcpy(w.View_Matrix, m, sizeof w.View_Matrix);
        Tool_Axis& a = Tool.Axis_State;
        a.Open = 1;
        a.MDI_ID = MDI.nMDI;
        std::copy(p1, p1 + 3, a.P1);
        std::copy(p2, p2 + 3, a.P2);
        a.P1_Set = p1_set;
        a.P2_Set = p2_set;
        return MDI.nMDI;
    }

    // An upper die whose stored box measures 100 x 40 x 60.
    static void Die_100_40_60() {
        PRJ_Resize_UDIE(PRJ.UDIE, 1);
        PRJ.nUDIE = 1;
        const double range[6] = {-50, 50, -20, 20, -30, 30};
        std::copy(range, range + 6, PRJ.UDIE(1).Range);
    }

    Tool_Record saved_tool_;
    float saved_width_ = 1.0f;
    double saved_pixel_ = 1.0;
};

std::vector<std::string> Rotation_Axis_Texts(const Frame_List& list) {
    std::vector<std::string> out;
    for (const Frame_Item& it : list.Items)
        if (it.What == Rotation_Axis_Kind::Text) out.push_back(list.Texts[static_cast<std::size_t>(it.Text)]);
    return out;
}

std::vector<const Frame_Item*> Draws(const Frame_List& list, Frame_Primitive primitive, bool normals) {
    std::vector<const Frame_Item*> out;
    for (const Frame_Item& it : list.Items)
        if (it.What == Rotation_Axis_Kind::Draw && it.Primitive == primitive && it.Normals == normals)
            out.push_back(&it);
    return out;
}

// World point of vertex i (the view shift taken off).
std::vector<double> World(const Frame_List& list, int i) {
    const float* p = &list.Vertex[3 * static_cast<std::size_t>(i)];
    return {p[0] - SHIFT[0], p[1] - SHIFT[1], p[2] - SHIFT[2]};
}

float Last_Line_Width(const Frame_List& list, float none) {
    float w = none;
    for (const Frame_Item& it : list.Items)
        if (it.What == Rotation_Axis_Kind::Line_Width) w = it.Size;
    return w;
}

TEST_F(Axis_Tool, DrawsNothingWithoutSomethingToShowInThisWindow) {
    const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 5};
    struct Case {
        const char* what;
        std::int32_t open, p1_set, p2_set, window_offset;
    };
    const Case cases[] = {
        {"not shown", 0, 1, 1, 0}, {"no point set", 1, 0, 0, 0}, {"other window", 1, 1, 1, 1}};
    for (const Case& c : cases) {
        const std::int32_t id = Bound_Window(MDI_KIND_PROJECT, 34, p1, p2, c.p1_set, c.p2_set);
        New_Window(MDI_KIND_PROJECT, 34, 1);
        Tool.Axis_State.Open = c.open;
        Frame_List list;
        PRJ_Draw_Axis_Tool(id + c.window_offset, list);
        EXPECT_TRUE(list.Items.empty()) << c.what;
    }
    Frame_List list;
    PRJ_Draw_Axis_Tool(0, list);
    WSP_Draw_Axis_Tool(999, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Axis_Tool, PointsWithoutSymbol) {
    Die_100_40_60();
    struct Case {
        const char* what;
        double p2[3];
        std::int32_t p1_set;
        std::int32_t sub_kind;
        int spheres_vertices_per_point; // multiplier: number of points marked
        bool line;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"only P2", {0, 0, 5}, 0, 34, 1, false, {"P2"}},
        {"0.0005 apart", {0.0005, 0, 0}, 1, 34, 2, true, {"P1", "P2"}},
        {"over a workpiece", {0, 0, 5}, 1, 30, 2, true, {"P1", "P2"}},
        {"over a symmetry plane", {0, 0, 5}, 1, 16, 2, true, {"P1", "P2"}},
    };
    const double p1[3] = {0, 0, 0};
    for (const Case& c : cases) {
        const std::int32_t id = Bound_Window(MDI_KIND_PROJECT, c.sub_kind, p1, c.p2, c.p1_set, 1);
        Frame_List list;
        PRJ_Draw_Axis_Tool(id, list);
        EXPECT_EQ(Rotation_Axis_Texts(list), c.labels) << c.what;
        // Lit spheres only; no line width change, no cone, no arc.
        const auto lit = Draws(list, Frame_Primitive::Triangles, true);
        ASSERT_EQ(lit.size(), 1u) << c.what;
        EXPECT_EQ(Draws(list, Frame_Primitive::Lines, false).size(), c.line ? 1u : 0u) << c.what;
        EXPECT_TRUE(Draws(list, Frame_Primitive::Line_Strip, false).empty()) << c.what;
        EXPECT_EQ(Last_Line_Width(list, -1.0f), -1.0f) << c.what;
        // Each sphere lies around its point at radius 1.5 x Symbol_Size.
        const int per = lit[0]->Count / c.spheres_vertices_per_point;
        for (int v = lit[0]->First; v < lit[0]->First + per; ++v) {
            const std::vector<double> p = World(list, v);
            const double* centre = c.p1_set ? p1 : c.p2;
            EXPECT_NEAR(std::hypot(p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]), 0.015,
                        ROTATION_AXIS_FLOAT_TOL);
        }
    }
}

TEST_F(Axis_Tool, SymbolOfADieAlongZ) {
    Die_100_40_60();
    const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 5};
    const std::int32_t id = Bound_Window(MDI_KIND_PROJECT, 34, p1, p2);
    Frame_List list;
    PRJ_Draw_Axis_Tool(id, list);
    EXPECT_EQ(Rotation_Axis_Texts(list), (std::vector<std::string>{"P1", "P2"}));
    // Labels 2r beside their points along view x and z.
    for (const Frame_Item& it : list.Items)
        if (it.What == Rotation_Axis_Kind::Text && list.Texts[static_cast<std::size_t>(it.Text)] == "P1") {
            EXPECT_NEAR(it.Position[0], SHIFT[0] + 0.03, 1e-12);
            EXPECT_NEAR(it.Position[1], SHIFT[1], 1e-12);
            EXPECT_NEAR(it.Position[2], SHIFT[2] + 0.03, 1e-12);
            EXPECT_EQ(it.Font_Size, 19); // trunc(13 x 1.5)
        }

    // Spheres, the axis cone and the arc's cone: three lit triangle items.
    const auto lit = Draws(list, Frame_Primitive::Triangles, true);
    ASSERT_EQ(lit.size(), 3u);
    // Axis cone: R = 10, radius 1.05, tip 1.349 R = 13.49 from P1 along z.
    double top = -1e9, widest = 0;
    for (int v = lit[1]->First; v < lit[1]->First + lit[1]->Count; ++v) {
        const std::vector<double> p = World(list, v);
        top = std::max(top, p[2]);
        widest = std::max(widest, std::hypot(p[0], p[1]));
        EXPECT_GE(p[2], 10.0 - ROTATION_AXIS_FLOAT_TOL);
    }
    EXPECT_NEAR(top, 10.0 * (1.0 + 20.0 * M_PI / 180.0), ROTATION_AXIS_FLOAT_TOL);
    EXPECT_NEAR(top, 13.49, 1e-3);
    EXPECT_NEAR(widest, 1.05, ROTATION_AXIS_FLOAT_TOL);

    // The shaft from P1 to B = P1 + R d.
    const auto lines = Draws(list, Frame_Primitive::Lines, false);
    ASSERT_EQ(lines.size(), 2u); // P1-P2, then the shaft
    const std::vector<double> b = World(list, lines[1]->First + 1);
    EXPECT_NEAR(b[2], 10.0, ROTATION_AXIS_FLOAT_TOL);
    EXPECT_NEAR(std::hypot(b[0], b[1]), 0.0, ROTATION_AXIS_FLOAT_TOL);

    // The arc: 26 points at radius R from 0 to 250 degrees, starting at P1 + R x (reference axis x
    // for an axis along z) and turning counter-clockwise seen from P2.
    const auto arc = Draws(list, Frame_Primitive::Line_Strip, false);
    ASSERT_EQ(arc.size(), 1u);
    ASSERT_EQ(arc[0]->Count, 26);
    for (int i = 0; i < 26; ++i) {
        const std::vector<double> p = World(list, arc[0]->First + i);
        const double a = i * 10.0 * M_PI / 180.0;
        EXPECT_NEAR(p[0], 10.0 * std::cos(a), ROTATION_AXIS_FLOAT_TOL) << i;
        EXPECT_NEAR(p[1], 10.0 * std::sin(a), ROTATION_AXIS_FLOAT_TOL) << i;
        EXPECT_NEAR(p[2], 0.0, ROTATION_AXIS_FLOAT_TOL) << i;
    }
    // Its arrow head lies between 250 and 270 degrees, the tip at 270 (0, -R).
    double nearest_tip = 1e9;
    for (int v = lit[2]->First; v < lit[2]->First + lit[2]->Count; ++v) {
        const std::vector<double> p = World(list, v);
        const double angle = std::atan2(p[1], p[0]) * 180.0 / M_PI + 360.0;
        EXPECT_GT(angle, 245.0);
        EXPECT_LT(angle, 275.0);
        nearest_tip = std::min(nearest_tip, std::hypot(p[0], p[1] + 10.0, p[2]));
    }
    EXPECT_NEAR(nearest_tip, 0.0, 1e-9);

    // Width 2 L for the symbol, L again at the end.
    std::vector<float> widths;
    for (const Frame_Item& it : list.Items)
        if (it.What == Rotation_Axis_Kind::Line_Width) widths.push_back(it.Size);
    EXPECT_EQ(widths, (std::vector<float>{3.0f, 1.5f}));
    // Lighting switched on and off in pairs, ending off.
    int lighting = 0;
    for (const Frame_Item& it : list.Items)
        if (it.Cap == Frame_Cap::Lighting &&
            (it.What == Rotation_Axis_Kind::Enable || it.What == Rotation_Axis_Kind::Disable))
            lighting += it.What == Rotation_Axis_Kind::Enable ? 1 : -1;
    EXPECT_EQ(lighting, 0);
}

TEST_F(Axis_Tool, FrameAcrossTheAxis) {
    struct Case {
        double d[3];
        double h[3]; // the reference axis
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}},
        {{s, s, 0}, {0, 1, 0}}, {{0, -s, s}, {0, 0, 1}}, {{0.6, 0, -0.8}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        double u[3], v[3];
        Axis_Tool_Frame(c.d, u, v);
        // v is along d x h, u = v x d: a right-handed unit frame (u, v, d).
        const double dh[3] = {c.d[1] * c.h[2] - c.d[2] * c.h[1], c.d[2] * c.h[0] - c.d[0] * c.h[2],
                              c.d[0] * c.h[1] - c.d[1] * c.h[0]};
        const double n = std::hypot(dh[0], dh[1], dh[2]);
        const double uv[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                              u[0] * v[1] - u[1] * v[0]};
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(v[j], dh[j] / n, 1e-12) << c.d[0] << " " << c.d[1] << " " << c.d[2];
            EXPECT_NEAR(uv[j], c.d[j], 1e-12);
        }
    }
}

TEST_F(Axis_Tool, WorkspaceWindowSizesBySubKindModel) {
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    const double range[6] = {0, 20, 0, 0, 0, 0}; // s = 20: R = 1
    std::copy(range, range + 6, WSP.Model(1).Range);
    const double p1[3] = {0, 0, 0}, p2[3] = {2, 0, 0};
    struct Case {
        std::int32_t sub_kind, index;
        bool symbol;
    };
    const Case cases[] = {{30, 1, true}, {33, 1, true}, {34, 1, false}, {30, 2, false}};
    for (const Case& c : cases) {
        const std::int32_t id = Bound_Window(MDI_KIND_WORKSPACE, c.sub_kind, p1, p2);
        MDI.MDI_Table(id).Index = c.index;
        Frame_List list;
        WSP_Draw_Axis_Tool(id, list);
        const auto arc = Draws(list, Frame_Primitive::Line_Strip, false);
        ASSERT_EQ(arc.size(), c.symbol ? 1u : 0u) << c.sub_kind << " " << c.index;
        if (!c.symbol) continue;
        // Along x the reference axis is y: the arc starts at P1 + R (d x y) x d = P1 + R y.
        const std::vector<double> p = World(list, arc[0]->First);
        EXPECT_NEAR(p[0], 0.0, 1e-12);
        EXPECT_NEAR(p[1], 1.0, 1e-12);
        EXPECT_NEAR(p[2], 0.0, 1e-12);
    }
}

TEST_F(Axis_Tool, ContrastGrey) {
    struct Case {
        std::int32_t target, background, picture;
        std::uint8_t grey;
    };
    const Case cases[] = {
        {0, 1, 1, 0}, {0, 0, 1, 255}, {0, 0, 3, 255}, {1, 0, 1, 255},
        {1, 1, 1, 0}, {1, 0, 2, 0},   {1, 0, -1, 0},  {1, 0, 3, 0},
    };
    const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 5};
    for (const Case& c : cases) {
        const std::int32_t id = Bound_Window(MDI_KIND_PROJECT, 30, p1, p2);
        Window_View& w = MDI.MDI_Table(id);
        w.Target = c.target;
        Tool.Background_Mode = static_cast<std::uint8_t>(c.background);
        File_Names.Background = c.picture;
        EXPECT_EQ(Tool_Contrast_Grey(w), c.grey) << c.target << " " << c.background << " " << c.picture;
        Frame_List list;
        PRJ_Draw_Axis_Tool(id, list);
        ASSERT_FALSE(list.Color.empty());
        EXPECT_EQ(list.Color[0], c.grey);
        for (const Frame_Item& it : list.Items)
            if (it.What == Rotation_Axis_Kind::Text) {
                EXPECT_EQ(it.Color[0], c.grey);
            }
    }
}

} // namespace
