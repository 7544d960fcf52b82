// The coordinate frame of a body: half-axes in order, colour and stipple, labels with their anchors
// and font, one cone per half-axis with the base disk only where it faces the viewer, elements left
// out one by one outside the view, and no frame for a body without nodes.
#include "gl/model_frame.h"

#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace fixtures;
using Model_Frame_Kind = Frame_Item::Kind;
using Model_Frame_Rgb = std::array<int, 3>;
using P3 = std::array<double, 3>;

// The body's box is 1..3, 2..4, 3..5: centre (2, 3, 4), half-axis length 2.
const P3 CENTRE{2, 3, 4};
constexpr double HALF = 2;
// Tolerance on the frame's coordinates, which are single precision, for the triad's size.
constexpr double MODEL_FRAME_FLOAT_TOL = 2e-6;
const Model_Frame_Rgb MODEL_FRAME_RED{255, 0, 0}, GREEN{0, 255, 0}, MODEL_FRAME_BLUE{0, 0, 255};
const Model_Frame_Rgb AXIS_COLOR[6] = {MODEL_FRAME_RED, MODEL_FRAME_RED,  GREEN,
                                       GREEN,           MODEL_FRAME_BLUE, MODEL_FRAME_BLUE};

class Model_Frame : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        saved_ = {Pixel_Size, Font_Frame.Scale, Font_Offscreen.Scale};
        Pixel_Size = 0.01; // cones of base radius 0.045: 9 slices
        Font_Frame.Scale = 1.5f;
        Font_Offscreen.Scale = 2.5f;
    }
    void TearDown() override {
        Reset_Modules();
        Pixel_Size = saved_[0];
        Font_Frame.Scale = static_cast<float>(saved_[1]);
        Font_Offscreen.Scale = static_cast<float>(saved_[2]);
    }

    // Identity view (view coordinates are world coordinates), view box x0..x1 by -100..100.
    static const Window_View& View(double x0 = -100, double x1 = 100, std::int32_t target = 0) {
        Window_View& w = New_Window(MDI_KIND_PREPROCESSING, 0, 1);
        const double box[6] = {x0, -100, x1, 100, -100, 100};
        std::memcpy(w.View_Box, box, sizeof box);
        w.Target = target;
        return w;
    }

    static Model Body() { return Cube(2.0, {1, 2, 3}); }

    std::array<double, 3> saved_{};
};

P3 Model_Frame_Vertex(const Frame_List& list, int v) {
    const float* p = &list.Vertex[3 * static_cast<std::size_t>(v)];
    return {p[0], p[1], p[2]};
}

Model_Frame_Rgb Color(const Frame_List& list, int v) {
    const std::uint8_t* c = &list.Color[4 * static_cast<std::size_t>(v)];
    return {c[0], c[1], c[2]};
}

// Centre + s along axis k.
P3 Along(int k, double s) {
    P3 p = CENTRE;
    p[k] += s;
    return p;
}

TEST_F(Model_Frame, HalfAxesInOrderNegativesStippled) {
    const Model m = Body();
    Frame_List list;
    GL_Frame_Axes(View(), m, list);
    ASSERT_EQ(list.Vertex_Count(), 12);
    // Per half-axis +X, -X, +Y, -Y, +Z, -Z: the end, then the centre, in the axis colour; a line is
    // stippled exactly when it is a negative half.
    std::vector<bool> stippled_vertex(12, false);
    bool stipple = false;
    int patterns = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Model_Frame_Kind::Enable && i.Cap == Frame_Cap::Line_Stipple) stipple = true;
        if (i.What == Model_Frame_Kind::Disable && i.Cap == Frame_Cap::Line_Stipple) stipple = false;
        if (i.What == Model_Frame_Kind::Stipple) {
            ++patterns;
            EXPECT_EQ(i.Stipple_Factor, 4);
            EXPECT_EQ(i.Stipple_Pattern, 0xAAAA);
        }
        if (i.What == Model_Frame_Kind::Draw)
            for (int v = i.First; v < i.First + i.Count; ++v) stippled_vertex[v] = stipple;
    }
    EXPECT_FALSE(stipple); // switched off at the end
    EXPECT_GE(patterns, 1);
    for (int h = 0; h < 6; ++h) {
        SCOPED_TRACE(h);
        const double sign = h % 2 == 0 ? 1 : -1;
        EXPECT_EQ(Model_Frame_Vertex(list, 2 * h), Along(h / 2, sign * HALF));
        EXPECT_EQ(Model_Frame_Vertex(list, 2 * h + 1), CENTRE);
        EXPECT_EQ(Color(list, 2 * h), AXIS_COLOR[h]);
        EXPECT_EQ(Color(list, 2 * h + 1), AXIS_COLOR[h]);
        EXPECT_EQ(stippled_vertex[2 * h], sign < 0);
    }
    // The current colour is left at the z axis's blue.
    EXPECT_EQ(list.Current_Color()[2], 255);
    EXPECT_EQ(list.Current_Color()[0], 0);
}

TEST_F(Model_Frame, LabelsAtTheirAnchorsInTheTargetsFont) {
    const Model m = Body();
    struct Case {
        std::int32_t target;
        Frame_Font font;
        int size;
    } cases[] = {{0, Frame_Font::Screen, 30}, {1, Frame_Font::Print, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Frame_List list;
        GL_Frame_Axis_Labels(View(-100, 100, c.target), m, list);
        ASSERT_EQ(list.Texts, (std::vector<std::string>{"+X", "-X", "+Y", "-Y", "+Z", "-Z"}));
        int h = 0;
        for (const Frame_Item& i : list.Items) {
            if (i.What != Model_Frame_Kind::Text) continue;
            const double sign = h % 2 == 0 ? 1 : -1;
            const P3 anchor = Along(h / 2, sign * 1.075 * HALF);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(i.Position[k], anchor[k], 1e-12) << h;
            EXPECT_EQ((Model_Frame_Rgb{i.Color[0], i.Color[1], i.Color[2]}), AXIS_COLOR[h]);
            EXPECT_EQ(i.Font, c.font);
            EXPECT_EQ(i.Font_Size, c.size);
            ++h;
        }
        EXPECT_EQ(h, 6);
    }
}

TEST_F(Model_Frame, OneConePerHalfAxisDiskOnlyTowardsTheViewer) {
    const Model m = Body();
    Frame_List list;
    GL_Frame_Axis_Arrows(View(), m, list);
    // Nine slices, pointed cones: one triangle per slice, plus the base disk (one per slice) on the -Z
    // cone alone, whose base (z = 2.15) lies nearer the viewer than its tip (z = 2).
    int per_colour[3] = {};
    for (int v = 0; v < list.Vertex_Count(); ++v) {
        const Model_Frame_Rgb c = Color(list, v);
        per_colour[c == MODEL_FRAME_RED ? 0 : c == GREEN ? 1 : 2]++;
    }
    EXPECT_EQ(per_colour[0], 2 * 27);
    EXPECT_EQ(per_colour[1], 2 * 27);
    EXPECT_EQ(per_colour[2], 3 * 27);
    ASSERT_EQ(list.Vertex_Count(), 7 * 27);
    // Every cone's tip at the half-axis end; every vertex within 0.15 of it along the axis, radius
    // at most 0.045 across.
    int v = 0;
    for (int h = 0; h < 6; ++h) {
        SCOPED_TRACE(h);
        const int k = h / 2;
        const double sign = h % 2 == 0 ? 1 : -1;
        const P3 tip = Along(k, sign * HALF);
        const int count = h == 5 ? 54 : 27;
        double nearest = 1e9;
        for (int end = v + count; v < end; ++v) {
            const P3 p = Model_Frame_Vertex(list, v);
            nearest = std::min(nearest, std::hypot(p[0] - tip[0], p[1] - tip[1], p[2] - tip[2]));
            const double along = sign * (tip[k] - p[k]);
            EXPECT_GE(along, -MODEL_FRAME_FLOAT_TOL);
            EXPECT_LE(along, 0.075 * HALF + MODEL_FRAME_FLOAT_TOL);
            double across = 0;
            for (int j = 0; j < 3; ++j)
                if (j != k) across += (p[j] - tip[j]) * (p[j] - tip[j]);
            EXPECT_LE(std::sqrt(across), 0.0225 * HALF + MODEL_FRAME_FLOAT_TOL);
        }
        EXPECT_LT(nearest, MODEL_FRAME_FLOAT_TOL);
    }
}

TEST_F(Model_Frame, ElementsOutsideTheViewLeftOutOneByOne) {
    // A view box from x = 2.5 keeps the +X half alone: its line (x 2..4), label (x 4.15) and cone.
    const Model m = Body();
    const Window_View& view = View(2.5, 100);
    Frame_List list;
    GL_Frame_Axes(view, m, list);
    GL_Frame_Axis_Labels(view, m, list);
    const int lines = list.Vertex_Count();
    GL_Frame_Axis_Arrows(view, m, list);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(Model_Frame_Vertex(list, 0), Along(0, HALF));
    EXPECT_EQ(list.Texts, (std::vector<std::string>{"+X"}));
    ASSERT_EQ(list.Vertex_Count() - lines, 27);
    for (int v = lines; v < list.Vertex_Count(); ++v) {
        EXPECT_EQ(Color(list, v), MODEL_FRAME_RED);
        EXPECT_GT(Model_Frame_Vertex(list, v)[0], 3.8);
    }
}

TEST_F(Model_Frame, NoFrameWithoutNodes) {
    Model m = Body();
    m.V3.nXYZ = 0;
    Frame_List list;
    GL_Frame_Axes(View(), m, list);
    GL_Frame_Axis_Labels(View(), m, list);
    GL_Frame_Axis_Arrows(View(), m, list);
    EXPECT_TRUE(list.Items.empty());
    EXPECT_EQ(list.Vertex_Count(), 0);
}

} // namespace
