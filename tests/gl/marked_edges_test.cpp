// Marked edges: which bodies get the overlay, the colour of each defect kind on its line and its cone,
// the view-rectangle test of the lines, and the state sequence with the line width restored.
#include "gl/marked_edges.h"

#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace fixtures;
using Marked_Edges_Kind = Frame_Item::Kind;
using Rgb = std::array<int, 3>;

class Marked : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_width_ = GL_Line_Width;
        GL_Line_Width = 1.5f;
        Symbol_Size = 0.01;
        saved_pixel_ = Pixel_Size;
        Pixel_Size = 0.002; // the cones take their detail from it
    }
    void TearDown() override {
        Reset_Modules();
        GL_Line_Width = saved_width_;
        Pixel_Size = saved_pixel_;
    }

    static std::int32_t Window(std::int32_t kind, std::int32_t sub_kind = 30, std::int32_t index = 1) {
        Window_View& w = New_Window(kind, sub_kind, index);
        // Identity: view coordinates are world coordinates.
        const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::memcpy(w.View_Matrix, m, sizeof w.View_Matrix);
        const double box[6] = {-2, -2, 2, 2, -10, 10};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // A cube whose first five edges carry the kinds 9001, 9002, 9003, 9005 and 9999.
    static Model Marked_Cube() {
        Model m = Cube();
        const std::int32_t kinds[5] = {9001, 9002, 9003, 9005, 9999};
        for (int e = 1; e <= 5; ++e) m.E2.Type(e) = kinds[e - 1];
        m.nMulti = 1, m.nNull = 1, m.nOpen = 1;
        return m;
    }

    float saved_width_ = 1.0f;
    double saved_pixel_ = 1.0;
};

Rgb Color_Of(const Frame_List& list, int vertex) {
    const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(vertex)];
    return {c[0], c[1], c[2]};
}

TEST_F(Marked, EachDefectKindInItsColourOnLineAndCone) {
    const std::int32_t id = Window(MDI_KIND_PROJECT);
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Marked_Cube();
    Frame_List list;
    Window_Model_Draw_Marked_Edges(id, list);
    const std::vector<Marked_Edges_Kind> expected{Marked_Edges_Kind::Enable,  Marked_Edges_Kind::Line_Width,
                                                  Marked_Edges_Kind::Draw,    Marked_Edges_Kind::Line_Width,
                                                  Marked_Edges_Kind::Disable, Marked_Edges_Kind::Enable,
                                                  Marked_Edges_Kind::Draw,    Marked_Edges_Kind::Disable};
    ASSERT_EQ(list.Items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list.Items[i].What, expected[i]) << i;
    EXPECT_EQ(list.Items[0].Cap, Frame_Cap::Depth_Test);
    EXPECT_FLOAT_EQ(list.Items[1].Size, 4.5f);
    EXPECT_FLOAT_EQ(list.Items[3].Size, 1.5f);
    EXPECT_EQ(list.Items[5].Cap, Frame_Cap::Lighting);

    // Four lines (9999 never), each in its defect colour.
    const Frame_Item& lines = list.Items[2];
    ASSERT_EQ(lines.Primitive, Frame_Primitive::Lines);
    ASSERT_EQ(lines.Count, 8);
    const Rgb colours[4] = {{255, 0, 0}, {0, 64, 0}, {0, 128, 255}, {255, 255, 255}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Color_Of(list, 2 * k), colours[k]) << k;
        EXPECT_EQ(Color_Of(list, 2 * k + 1), colours[k]) << k;
    }
    // Four cones of equal size, lit (normals), in the same colours; each has a vertex at its edge's
    // midpoint (the tip) and its base 7 x Symbol_Size below it (this view turns no part of the body's
    // +y towards the viewer).
    const Frame_Item& cones = list.Items[6];
    ASSERT_TRUE(cones.Normals);
    ASSERT_EQ(cones.Count % 4, 0);
    const int per_cone = cones.Count / 4;
    const Model& m = PRJ.WPCS(1);
    for (int k = 0; k < 4; ++k) {
        const int first = cones.First + k * per_cone;
        EXPECT_EQ(Color_Of(list, first), colours[k]) << k;
        double mid[3];
        for (int j = 0; j < 3; ++j)
            mid[j] =
                (m.V3.XYZ(3 * m.E2.Edge(2 * k + 1) - 2 + j) + m.V3.XYZ(3 * m.E2.Edge(2 * k + 2) - 2 + j)) / 2;
        double tip[3];
        View_Transform_Point(MDI.MDI_Table(id), mid, tip);
        double nearest = 1e9, bottom = 1e9;
        for (int v = first; v < first + per_cone; ++v) {
            const float* p = &list.Vertex[3 * static_cast<std::size_t>(v)];
            nearest = std::min(nearest, std::hypot(p[0] - tip[0], p[1] - tip[1], p[2] - tip[2]));
            bottom = std::min<double>(bottom, p[1]);
        }
        EXPECT_LT(nearest, 1e-6) << k;
        EXPECT_NEAR(bottom, tip[1] - 0.07, 1e-6) << k; // the view's y is the world's y here
    }
}

TEST_F(Marked, WhichBodiesGetTheOverlay) {
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1) = Marked_Cube();
    PRJ_Resize_SYMM(PRJ.SYMM, 1);
    PRJ.SYMM(1) = Marked_Cube();
    WSP_Resize_Model(WSP.Model, 1);
    WSP.Model(1) = Marked_Cube();
    struct Case {
        const char* what;
        std::int32_t kind, sub_kind;
        std::function<void()> change;
        bool drawn;
    } cases[] = {
        {"project workpiece", MDI_KIND_PROJECT, 30, [] {}, true},
        {"transparent alike", MDI_KIND_PROJECT, 30, [] { PRJ.WPCS(1).Display_Word = Model_Word(1, 1); },
         true},
        {"degenerate faces alone", MDI_KIND_PROJECT, 30,
         [] { PRJ.WPCS(1).nMulti = 0, PRJ.WPCS(1).nOpen = 0; }, true},
        {"no defect counted, marked kinds kept", MDI_KIND_PROJECT, 30,
         [] { PRJ.WPCS(1).nMulti = PRJ.WPCS(1).nNull = PRJ.WPCS(1).nOpen = 0; }, false},
        {"hidden", MDI_KIND_PROJECT, 30, [] { PRJ.WPCS(1).Display_Word = Model_Word(-2, -1); }, false},
        {"symmetry plane", MDI_KIND_PROJECT, 16, [] {}, false},
        {"workspace body", MDI_KIND_WORKSPACE, 33, [] {}, true},
        {"workspace symmetry plane", MDI_KIND_WORKSPACE, 16, [] {}, false},
        {"post-processing", MDI_KIND_POSTPROCESSING, 30, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJ.WPCS(1) = Marked_Cube();
        c.change();
        Frame_List list;
        Window_Model_Draw_Marked_Edges(Window(c.kind, c.sub_kind), list);
        EXPECT_EQ(!list.Items.empty(), c.drawn);
    }
}

TEST_F(Marked, LinesAndConesOutsideTheViewRectangleAreLeftOut) {
    const std::int32_t id = Window(MDI_KIND_PROJECT);
    Model m = Marked_Cube();
    // The view rectangle holds y <= -0.4 only: edges with an end on y = -0.5 cross or touch it.
    double* box = MDI.MDI_Table(id).View_Box;
    box[1] = -3, box[3] = -0.4;
    int inside = 0;
    for (int e = 1; e <= 4; ++e) {
        const double ya = m.V3.XYZ(3 * m.E2.Edge(2 * e - 1) - 1), yb = m.V3.XYZ(3 * m.E2.Edge(2 * e) - 1);
        inside += std::min(ya, yb) < 0;
    }
    ASSERT_GT(inside, 0);
    ASSERT_LT(inside, 4);
    Frame_List list;
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edges_One_Color(MDI.MDI_Table(id), m, 'M', list);
    list.End();
    EXPECT_EQ(list.Vertex_Count(), 2 * inside);
    // Option 'S': the current colour.
    Frame_List plain;
    plain.Set_Color(1, 2, 3);
    plain.Begin(Frame_Primitive::Lines);
    GL_Model_Edges_One_Color(MDI.MDI_Table(id), m, 'S', plain);
    plain.End();
    ASSERT_EQ(plain.Vertex_Count(), 2 * inside);
    EXPECT_EQ(Color_Of(plain, 0), (Rgb{1, 2, 3}));
}

TEST_F(Marked, ConesStandOnTheViewersSideOfTheEdge) {
    // The cone's base lies 7 x Symbol_Size from the edge's midpoint along the body's y axis, on the side
    // whose view z is larger: +y when the view turns +y towards the viewer, else -y (also edge-on).
    struct Case {
        const char* what;
        fixtures::Point towards; // world direction towards the viewer
        double side;
    } cases[] = {
        {"looking down on +y", {0, 1, 1}, 1},
        {"looking up from -y", {0, -1, 1}, -1},
        {"+y across the view", {0, 0, 1}, -1},
        {"from +y alone", {0.2, 1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        const std::int32_t id = Window(MDI_KIND_PROJECT);
        const auto m16 = View_Towards(c.towards);
        std::memcpy(MDI.MDI_Table(id).View_Matrix, m16.data(), sizeof(double) * 16);
        Model m = Marked_Cube();
        for (int e = 2; e <= m.E2.nEdge; ++e) m.E2.Type(e) = 1; // edge 1 alone is marked
        Frame_List list;
        GL_Model_Edge_Arrows(MDI.MDI_Table(id), m, 'M', list);
        ASSERT_GT(list.Vertex_Count(), 0);
        const Window_View& view = MDI.MDI_Table(id);
        double mid[3], base[3], tip[3], from[3];
        for (int j = 0; j < 3; ++j)
            mid[j] = (m.V3.XYZ(3 * m.E2.Edge(1) - 2 + j) + m.V3.XYZ(3 * m.E2.Edge(2) - 2 + j)) / 2;
        for (int j = 0; j < 3; ++j) from[j] = mid[j] + (j == 1 ? c.side * 0.07 : 0.0);
        View_Transform_Point(view, mid, tip);
        View_Transform_Point(view, from, base);
        // Every vertex lies between the tip and the base plane along the cone's axis.
        const double axis[3] = {base[0] - tip[0], base[1] - tip[1], base[2] - tip[2]};
        double deepest = 0;
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const float* p = &list.Vertex[3 * static_cast<std::size_t>(v)];
            const double along =
                ((p[0] - tip[0]) * axis[0] + (p[1] - tip[1]) * axis[1] + (p[2] - tip[2]) * axis[2]) / 0.07;
            EXPECT_GE(along, -1e-6);
            deepest = std::max(deepest, along);
        }
        EXPECT_NEAR(deepest, 0.07, 1e-6);
    }
    // Options other than 'S' and 'M' draw nothing.
    Frame_List none;
    GL_Model_Edge_Arrows(MDI.MDI_Table(Window(MDI_KIND_PROJECT)), Marked_Cube(), 'X', none);
    EXPECT_TRUE(none.Items.empty());
}

TEST_F(Marked, EdgesNamingMissingNodesAreSkipped) {
    const std::int32_t id = Window(MDI_KIND_PROJECT);
    Model m = Marked_Cube();
    m.E2.Edge(1) = m.V3.nXYZ + 1; // 9001 beyond the nodes
    m.E2.Edge(4) = 0;             // 9002 with a node number 0
    m.E2.Edge(5) = -3;            // 9003 with a negative one
    Frame_List list;
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edges_One_Color(MDI.MDI_Table(id), m, 'M', list);
    list.End();
    ASSERT_EQ(list.Vertex_Count(), 2); // 9005 alone
    EXPECT_EQ(Color_Of(list, 0), (Rgb{255, 255, 255}));
    Frame_List cones;
    GL_Model_Edge_Arrows(MDI.MDI_Table(id), m, 'S', cones);
    for (int v = 0; v < cones.Vertex_Count(); ++v) ASSERT_EQ(Color_Of(cones, v), (Rgb{255, 255, 255}));
}

} // namespace
