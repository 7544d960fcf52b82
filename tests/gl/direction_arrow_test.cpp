// The rotation-axis symbol of a body: the worked example of an axis along z (shaft, straight head,
// arc and curved head), the frame of the arc for other axis directions (right-handed, ties to the
// lower axis), arc points outside the view left out, and the bodies that draw nothing at all.
#include "gl/direction_arrow.h"

#include "gl/gl_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Tolerance on the frame's coordinates, which are single precision, for an arrow a few units large.
constexpr double FLOAT_TOL = 2e-6;

using namespace fixtures;
using Kind = Frame_Item::Kind;

class Direction_Arrow : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_width_ = GL_Line_Width;
        saved_pixel_ = Pixel_Size;
        GL_Line_Width = 1.5f;
        Pixel_Size = 0.105; // cones of base radius 0.525: 10 slices
    }
    void TearDown() override {
        Reset_Modules();
        GL_Line_Width = saved_width_;
        Pixel_Size = saved_pixel_;
    }

    // A project window with the identity view (view coordinates are world coordinates) and the view
    // box x0..x1, y0..y1.
    static std::int32_t Window(double x0 = -50, double y0 = -50, double x1 = 50, double y1 = 50) {
        Window_View& w = New_Window(MDI_KIND_PROJECT, 34, 1);
        const double box[6] = {x0, y0, x1, y1, -50, 50};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // A body with nodes whose stored box has sides 40, 30 and 30 (sum 100) and the axis p1 -> p2.
    static Model Body_With_Axis(std::array<double, 3> p1, std::array<double, 3> p2) {
        Model m = Cube();
        const double box[6] = {-20, 20, -15, 15, -15, 15};
        std::memcpy(m.Range, box, sizeof box);
        for (int k = 0; k < 3; ++k) m.Ref_P1[k] = p1[k], m.Ref_P2[k] = p2[k];
        return m;
    }

    float saved_width_ = 1.0f;
    double saved_pixel_ = 0;
};

std::array<double, 3> Vertex(const Frame_List& list, int v) {
    const float* p = &list.Vertex[3 * static_cast<std::size_t>(v)];
    return {p[0], p[1], p[2]};
}

void Expect_Near(const std::array<double, 3>& a, const std::array<double, 3>& b, double tol,
                 const char* what) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tol) << what << " component " << k;
}

const Frame_Item* Draw_Item(const Frame_List& list, Frame_Primitive primitive, int nth = 0) {
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Draw && i.Primitive == primitive && nth-- == 0) return &i;
    return nullptr;
}

TEST_F(Direction_Arrow, WorkedExampleAlongZ) {
    const std::int32_t w = Window();
    const Model m = Body_With_Axis({0, 0, 0}, {0, 0, 10});
    Frame_List list;
    GL_Direction_Arrow(w, m, list);

    // State sequence: width, lit straight head, shaft, lit curved head, arc, width back.
    const std::vector<Kind> kinds{Kind::Line_Width, Kind::Enable,    Kind::Draw, Kind::Disable,
                                  Kind::Draw,       Kind::Enable,    Kind::Draw, Kind::Disable,
                                  Kind::Draw,       Kind::Line_Width};
    ASSERT_EQ(list.Items.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(list.Items[i].What, kinds[i]) << i;
    EXPECT_FLOAT_EQ(list.Items[0].Size, 3.0f);
    EXPECT_FLOAT_EQ(list.Items.back().Size, 1.5f);
    EXPECT_EQ(list.Items[1].Cap, Frame_Cap::Lighting);
    for (std::size_t c = 0; c < list.Color.size(); c += 4) {
        ASSERT_EQ(list.Color[c], 255);
        ASSERT_EQ(list.Color[c + 1], 0);
        ASSERT_EQ(list.Color[c + 2], 0);
    }

    // The shaft: 5 long from P1.
    const Frame_Item* shaft = Draw_Item(list, Frame_Primitive::Lines);
    ASSERT_NE(shaft, nullptr);
    ASSERT_EQ(shaft->Count, 2);
    Expect_Near(Vertex(list, shaft->First), {0, 0, 0}, FLOAT_TOL, "shaft start");
    Expect_Near(Vertex(list, shaft->First + 1), {0, 0, 5}, FLOAT_TOL, "shaft end");

    // The straight head: from z = 5 (radius 0.525) to the tip at z = 6.74532925199433, pointed, no
    // base disk (the base is farther from the viewer than the tip): one triangle per slice.
    const Frame_Item* head = Draw_Item(list, Frame_Primitive::Triangles, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->Normals);
    EXPECT_EQ(head->Count, 3 * 10);
    double zmin = 1e9, zmax = -1e9, rmax = 0;
    for (int v = head->First; v < head->First + head->Count; ++v) {
        const auto p = Vertex(list, v);
        zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
        rmax = std::max(rmax, std::hypot(p[0], p[1]));
    }
    EXPECT_NEAR(zmin, 5.0, FLOAT_TOL);
    EXPECT_NEAR(zmax, 6.74532925199433, FLOAT_TOL);
    EXPECT_NEAR(rmax, 0.525, FLOAT_TOL);

    // The arc: radius 5 in z = 0 from (5, 0, 0) through (0, 5, 0) to (-1.71, -4.70, 0), 26 points.
    const Frame_Item* arc = Draw_Item(list, Frame_Primitive::Line_Strip);
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->Count, 26);
    Expect_Near(Vertex(list, arc->First), {5, 0, 0}, FLOAT_TOL, "arc start");
    Expect_Near(Vertex(list, arc->First + 9), {0, 5, 0}, FLOAT_TOL, "arc at 90 degrees");
    Expect_Near(Vertex(list, arc->First + 25), {-1.71, -4.70, 0}, 0.005, "arc end");
    for (int v = arc->First; v < arc->First + arc->Count; ++v) {
        const auto p = Vertex(list, v);
        EXPECT_NEAR(std::hypot(p[0], p[1]), 5.0, FLOAT_TOL);
        EXPECT_EQ(p[2], 0.0);
    }

    // The curved head: tip at (0, -5, 0), base at the arc's end, radius 0.525.
    const Frame_Item* curved = Draw_Item(list, Frame_Primitive::Triangles, 1);
    ASSERT_NE(curved, nullptr);
    double nearest_tip = 1e9, farthest = 0;
    for (int v = curved->First; v < curved->First + curved->Count; ++v) {
        const auto p = Vertex(list, v);
        nearest_tip = std::min(nearest_tip, std::hypot(p[0], p[1] + 5, p[2]));
        farthest = std::max(farthest, std::hypot(p[0], p[1] + 5, p[2]));
    }
    EXPECT_LT(nearest_tip, FLOAT_TOL);
    const double chord = 2 * 5 * std::sin(10.0 * 3.141592653589793 / 180); // tip to base centre
    EXPECT_NEAR(farthest, std::hypot(chord, 0.525), FLOAT_TOL);
}

TEST_F(Direction_Arrow, ArcFrameTurnsPositivelyAboutTheAxis) {
    // For each axis direction the arc starts at a and passes b at 90 degrees: (a, b, u) right-handed,
    // a across u. The tie (1, 1, 0) takes x as the largest axis, so e = y and a = (-1, 1, 0) / sqrt 2.
    const double r = 1 / std::sqrt(2.0);
    struct Case {
        std::array<double, 3> u;
        bool check_a;
        std::array<double, 3> a;
    } cases[] = {
        {{0, 0, 1}, true, {1, 0, 0}},  {{1, 0, 0}, true, {0, 1, 0}},  {{0, 1, 0}, true, {0, 0, 1}},
        {{0, 0, -1}, true, {1, 0, 0}}, {{1, 1, 0}, true, {-r, r, 0}}, {{0.3, -0.5, 0.8}, false, {}},
        {{-2, 1, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u[0] << " " << c.u[1] << " " << c.u[2]);
        Reset_Modules();
        const std::int32_t w = Window();
        const Model m = Body_With_Axis({0, 0, 0}, c.u);
        Frame_List list;
        GL_Direction_Arrow(w, m, list);
        const Frame_Item* arc = Draw_Item(list, Frame_Primitive::Line_Strip);
        ASSERT_NE(arc, nullptr);
        ASSERT_EQ(arc->Count, 26);
        std::array<double, 3> a = Vertex(list, arc->First), b = Vertex(list, arc->First + 9);
        const double len = std::hypot(c.u[0], c.u[1], c.u[2]);
        std::array<double, 3> u;
        for (int k = 0; k < 3; ++k) a[k] /= 5, b[k] /= 5, u[k] = c.u[k] / len;
        const std::array<double, 3> axb{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                        a[0] * b[1] - a[1] * b[0]};
        Expect_Near(axb, u, FLOAT_TOL, "a x b");
        EXPECT_NEAR(a[0] * u[0] + a[1] * u[1] + a[2] * u[2], 0.0, FLOAT_TOL);
        if (c.check_a) Expect_Near(a, c.a, FLOAT_TOL, "a");
    }
}

TEST_F(Direction_Arrow, ArcPointsOutsideTheViewAreLeftOut) {
    // The view keeps y <= 3: arc points at 0..30 and 150..250 degrees stay, joined in one strip; the
    // straight arrow and the curved head lie in view.
    const std::int32_t w = Window(-50, -50, 50, 3);
    Frame_List list;
    GL_Direction_Arrow(w, Body_With_Axis({0, 0, 0}, {0, 0, 10}), list);
    const Frame_Item* arc = Draw_Item(list, Frame_Primitive::Line_Strip);
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->Count, 4 + 11);
    EXPECT_EQ(Draw_Item(list, Frame_Primitive::Line_Strip, 1), nullptr);
    const double t = 150 * 3.141592653589793 / 180;
    Expect_Near(Vertex(list, arc->First + 4), {5 * std::cos(t), 5 * std::sin(t), 0}, FLOAT_TOL,
                "after the gap");

    // With x >= 1 only: the arc's first eight points (0..70 degrees), nothing else; the state changes
    // around what is left stay.
    Frame_List right;
    GL_Direction_Arrow(Window(1, -50, 50, 50), Body_With_Axis({0, 0, 0}, {0, 0, 10}), right);
    const std::vector<Kind> kinds{Kind::Line_Width, Kind::Draw, Kind::Line_Width};
    ASSERT_EQ(right.Items.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(right.Items[i].What, kinds[i]) << i;
    EXPECT_EQ(right.Items[1].Primitive, Frame_Primitive::Line_Strip);
    EXPECT_EQ(right.Items[1].Count, 8);
}

TEST_F(Direction_Arrow, NothingAtAll) {
    struct Case {
        const char* what;
        std::array<double, 3> p2;
        bool empty_body;
        std::int32_t window_offset; // added to the window number
    } cases[] = {
        {"axis points 0.0009 apart", {0, 0, 0.0009}, false, 0},
        {"axis points equal", {0, 0, 0}, false, 0},
        {"body without nodes", {0, 0, 10}, true, 0},
        {"window outside the table", {0, 0, 10}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        const std::int32_t w = Window();
        Model m = Body_With_Axis({0, 0, 0}, c.p2);
        if (c.empty_body) m.V3.nXYZ = 0;
        Frame_List list;
        list.Set_Color(1, 2, 3);
        GL_Direction_Arrow(w + c.window_offset, m, list);
        EXPECT_TRUE(list.Items.empty());
        EXPECT_EQ(list.Vertex_Count(), 0);
        EXPECT_EQ(list.Current_Color()[0], 1); // the colour untouched
    }
    // Just over 0.001 apart is enough.
    Frame_List list;
    GL_Direction_Arrow(Window(), Body_With_Axis({0, 0, 0}, {0, 0, 0.0011}), list);
    EXPECT_FALSE(list.Items.empty());
}

} // namespace
