// The axis-direction triad: which form each window gets, and what the world and corner triads put in
// the frame list (squares, edges, arrows, letters), plus a draw of each form without GL errors.
#include "offscreen_context.h"

#include "base/matrix_transform.h"
#include "gl/annotations.h"
#include "gl/arrow_glyphs.h"
#include "gl/gl_state.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The code under test reads process-wide state (MDI, File_Names, PST, Pixel_Size), so each test
// starts from one baseline set here and the changed values are put back afterwards. Tests then
// alter just the fields they are about.
class Annotations_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 1);
        // Read after MDI_Init, so the saved switch is the value that call leaves, not one from
        // before the test.
        saved_axis_ = MDI.Axis[0];
        saved_show_ = File_Names.Show_Axis;
        saved_kind_ = PST.Kind;
        saved_mirror_ = PST.Mirror.On;
        saved_pixel_ = Pixel_Size;
        MDI.Axis[0] = 1;
        File_Names.Show_Axis = 1;
        PST.Kind = 3;
        PST.Mirror.On = 0;
        Pixel_Size = 0.01;
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = MDI_KIND_PROJECT;
        // With bounds at 2 and -2, the origin and letters at distance 1 fall inside the box, while
        // an origin moved to 100 falls outside.
        const double box[6] = {-2, -2, 2, 2, -2, 2};
        std::copy(box, box + 6, v.View_Box);
        // The expected lengths further down, such as the 0.3 square side and the letter distance
        // 1.0, belong to this size.
        v.Annotation_Size = 1.0;
    }
    void TearDown() override {
        MDI.Axis[0] = saved_axis_;
        File_Names.Show_Axis = saved_show_;
        PST.Kind = saved_kind_;
        PST.Mirror.On = saved_mirror_;
        Pixel_Size = saved_pixel_;
        MDI_Init(MDI);
    }
    Window_View& View() { return MDI.MDI_Table(1); }

    std::int8_t saved_axis_ = 1;
    std::int32_t saved_show_ = 1, saved_kind_ = 0, saved_mirror_ = 0;
    double saved_pixel_ = 0;
};

// Puts two signed 16-bit halves in one word. Without the masks the sign bits of a negative low
// half would overwrite the high one: Pack(-2, 1) is 0x0001FFFE, or 131070, and Pack(2, 1) is
// 65538.
std::int32_t Pack(int low, int high) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(low & 0xFFFF));
}

// The draw items of a primitive, in order.
std::vector<const Frame_Item*> Draws(const Frame_List& list, Frame_Primitive primitive) {
    // The pointers refer to elements of list.Items, so the list must outlive the result and must
    // not grow while it is in use.
    std::vector<const Frame_Item*> out;
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Draw && it.Primitive == primitive) out.push_back(&it);
    return out;
}

// Text items carry an index into list.Texts, not the string, so callers need the same list to read
// the letters. The pointers have the same lifetime rule as those from Draws.
std::vector<const Frame_Item*> Annotations_Texts(const Frame_List& list) {
    std::vector<const Frame_Item*> out;
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Text) out.push_back(&it);
    return out;
}

// Vertices of the given colour.
int Count_Colored(const Frame_List& list, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int n = 0;
    // Colours take four bytes a vertex. The fourth is not compared, and the i + 3 bound keeps an
    // incomplete last group from being read.
    for (std::size_t i = 0; i + 3 < list.Color.size(); i += 4)
        if (list.Color[i] == r && list.Color[i + 1] == g && list.Color[i + 2] == b) ++n;
    return n;
}

// The tolerance is 1e-6 for coordinates up to 1 and grows in proportion beyond that, since the
// list stores single precision: 0.3 is held as about 0.30000001.
bool Same_Point(const Frame_List& list, int vertex, const double p[3]) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(list.Vertex[3 * vertex + k] - p[k]) > 1e-6 * std::max(1.0, std::abs(p[k]))) return false;
    return true;
}

TEST_F(Annotations_Fixture, FormFollowsSwitchesKindAndResult) {
    struct Case {
        const char* what;
        std::int32_t kind, target, show_axis;
        std::int8_t axis_switch;
        std::int32_t analysis, mirror;
        Triad_Form form;
    };
    // The high half decides between axisymmetric (1) and the other analyses. The plain 3 used in
    // other rows has a high half of 0.
    const std::int32_t axisym = Pack(2, 1), die_axisym = Pack(-2, 1), plane = Pack(2, 2);
    // Target 1 is a picture and 0 the screen. Show_Axis = 0 removes the triad just in the picture,
    // whereas the axis switch at -1 removes it in both. Mirroring turns the axisymmetric corner
    // form into the 3-D one.
    const Case cases[] = {
        {"project window", MDI_KIND_PROJECT, 0, 1, 1, 3, 0, Triad_Form::World},
        {"workspace window", MDI_KIND_WORKSPACE, 0, 1, 1, 3, 0, Triad_Form::World},
        {"pre-processing window", MDI_KIND_PREPROCESSING, 0, 1, 1, 3, 0, Triad_Form::World},
        {"switch off", MDI_KIND_PROJECT, 0, 1, -1, 3, 0, Triad_Form::None},
        {"switch off in a picture", MDI_KIND_PROJECT, 1, 1, -1, 3, 0, Triad_Form::None},
        {"hide axis in a picture", MDI_KIND_PROJECT, 1, 0, 1, 3, 0, Triad_Form::None},
        {"hide axis on screen", MDI_KIND_PROJECT, 0, 0, 1, 3, 0, Triad_Form::World},
        {"graph", 20, 0, 1, 1, 3, 0, Triad_Form::None},
        {"graph 22", 22, 0, 1, 1, 3, 0, Triad_Form::None},
        {"plot", MDI_KIND_PLOT, 0, 1, 1, 3, 0, Triad_Form::None},
        {"stage", MDI_KIND_STAGE, 0, 1, 1, 3, 0, Triad_Form::None},
        {"post 3-D", MDI_KIND_POSTPROCESSING, 0, 1, 1, 3, 0, Triad_Form::Corner_3D},
        {"post axisymmetric", MDI_KIND_POSTPROCESSING, 0, 1, 1, axisym, 0, Triad_Form::Corner_Axisymmetric},
        {"post axisymmetric die", MDI_KIND_POSTPROCESSING, 0, 1, 1, die_axisym, 0,
         Triad_Form::Corner_Axisymmetric},
        {"post axisymmetric mirrored", MDI_KIND_POSTPROCESSING, 0, 1, 1, axisym, 1, Triad_Form::Corner_3D},
        {"post plane strain", MDI_KIND_POSTPROCESSING, 0, 1, 1, plane, 0, Triad_Form::Corner_3D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every input is written for every row, so no row depends on the one before it.
        View().Kind = c.kind;
        View().Target = c.target;
        File_Names.Show_Axis = c.show_axis;
        MDI.Axis[0] = c.axis_switch;
        PST.Kind = c.analysis;
        PST.Mirror.On = c.mirror;
        EXPECT_EQ(Annotation_Form(1), c.form);
    }
    // Only window 1 exists. The last row left settings that give it a corner triad, so None here
    // comes from the window number alone.
    EXPECT_EQ(Annotation_Form(0), Triad_Form::None);
    EXPECT_EQ(Annotation_Form(2), Triad_Form::None);
}

TEST_F(Annotations_Fixture, WorldTriadInIdentityViewShowsOnlyTheZSquare) {
    Frame_List list;
    Triad_World_Emit(View(), list);
    // The z = 0 square as two triangles P6, P7, P3 and P6, P3, P2 with the normal (0, 0, 1).
    const auto tris = Draws(list, Frame_Primitive::Triangles);
    // An assertion that ends the test, because front() on an empty vector is undefined. The count
    // below is asserted for the same reason, before vertices up to First + 5 are read.
    ASSERT_FALSE(tris.empty());
    const Frame_Item& square = *tris.front();
    ASSERT_EQ(square.Count, 6);
    const double s = 0.3;
    const double p6[3] = {s, s, 0}, p7[3] = {0, s, 0}, p3[3] = {0, 0, 0}, p2[3] = {s, 0, 0};
    EXPECT_TRUE(Same_Point(list, square.First, p6));
    EXPECT_TRUE(Same_Point(list, square.First + 1, p7));
    EXPECT_TRUE(Same_Point(list, square.First + 2, p3));
    EXPECT_TRUE(Same_Point(list, square.First + 5, p2));
    EXPECT_FLOAT_EQ(list.Normal[3 * square.First + 2], 1.0f);
    // Only its two outer edges: P2-P6 and P6-P7.
    const auto lines = Draws(list, Frame_Primitive::Lines);
    // The squares of the other two planes are edge-on in this view and add nothing. Four vertices
    // are two separate segments, so First + 3 is the end of the second.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Count, 4);
    EXPECT_TRUE(Same_Point(list, lines[0]->First, p2));
    EXPECT_TRUE(Same_Point(list, lines[0]->First + 3, p7));
    // Three arrows in the axis colours, and the letters at distance a on their axes.
    EXPECT_GT(Count_Colored(list, 255, 0, 0), 0);
    EXPECT_GT(Count_Colored(list, 0, 255, 0), 0);
    EXPECT_GT(Count_Colored(list, 0, 160, 255), 0);
    const auto texts = Annotations_Texts(list);
    ASSERT_EQ(texts.size(), 3u);
    const char* letters[3] = {"X", "Y", "Z"};
    // k picks both the letter and the coordinate: X must have Position[0] = 1, Y Position[1] = 1
    // and Z Position[2] = 1.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(list.Texts[texts[k]->Text], letters[k]);
        EXPECT_DOUBLE_EQ(texts[k]->Position[k], 1.0);
        EXPECT_EQ(texts[k]->Font_Size, static_cast<int>(std::trunc(11 * GL_Line_Width)));
    }
    EXPECT_EQ(texts[2]->Color[1], 160);
    // Depth test and lighting are left off.
    EXPECT_EQ(list.Items.back().What, Frame_Item::Kind::Disable);
    EXPECT_EQ(list.Items.back().Cap, Frame_Cap::Depth_Test);
}

TEST_F(Annotations_Fixture, WorldTriadTurnedShowsThreeSquaresAndOutsideTheBoxNothing) {
    // Turned about (1, 1, 1) so that no square is edge-on.
    const double centre[3] = {0, 0, 0};
    const double axis[3] = {1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0};
    Mat_Rotation(1, centre, axis, 35.0, View().View_Matrix);
    Frame_List list;
    Triad_World_Emit(View(), list);
    // Three squares of two triangles give 3 * 6 = 18 vertices, and two outer edges for each give 3
    // * 2 * 2 = 12.
    EXPECT_EQ(Draws(list, Frame_Primitive::Triangles).front()->Count, 18);
    EXPECT_EQ(Draws(list, Frame_Primitive::Lines).front()->Count, 12);
    EXPECT_EQ(Annotations_Texts(list).size(), 3u);

    // The world origin far outside the view box: nothing of the triad.
    View().View_Matrix[3] = 100;
    // Elements 3 and 7 are the x and y translation, so the rotation set above stays in force.
    View().View_Matrix[7] = 100;
    Frame_List far;
    Triad_World_Emit(View(), far);
    EXPECT_EQ(far.Vertex_Count(), 0);
    EXPECT_TRUE(Annotations_Texts(far).empty());
}

TEST_F(Annotations_Fixture, CornerTriadsIgnoreTranslationAndPlaceTheirLetters) {
    View().Kind = MDI_KIND_POSTPROCESSING;
    // Elements 3 and 11 are the x and z translation. If a corner triad used them, the letters
    // would not sit exactly at unit distance on their axes.
    View().View_Matrix[3] = 50; // moved far away: the corner triads do not follow
    View().View_Matrix[11] = -7;
    Frame_List cube;
    Triad_Corner_3D_Emit(View(), cube);
    // Six faces of two triangles are 6 * 2 * 3 = 36 vertices.
    EXPECT_EQ(Draws(cube, Frame_Primitive::Triangles).front()->Count, 36); // six faces
    EXPECT_EQ(Draws(cube, Frame_Primitive::Lines).front()->Count, 18);     // nine edges
    auto texts = Annotations_Texts(cube);
    ASSERT_EQ(texts.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(texts[k]->Position[j], j == k ? 1.0 : 0.0);
        EXPECT_EQ(texts[k]->Font_Size, static_cast<int>(std::trunc(12 * GL_Line_Width)));
    }

    Frame_List flat;
    Triad_Corner_Axisymmetric_Emit(View(), flat);
    const Frame_Item& square = *Draws(flat, Frame_Primitive::Triangles).front();
    EXPECT_EQ(square.Count, 6);
    EXPECT_FLOAT_EQ(flat.Normal[3 * square.First + 2], 1.0f); // seen from +z: normal negated
    // Eight vertices are four segments, the whole outline of the square, where a world square has
    // just two edges.
    EXPECT_EQ(Draws(flat, Frame_Primitive::Lines).front()->Count, 8);
    texts = Annotations_Texts(flat);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(flat.Texts[texts[2]->Text], "Z");
    // One of 24 steps along a 270 degree arc is 11.25 degrees. The Z letter therefore lies on a
    // circle of radius 0.75 about the y axis, at height 0.4, near (0.7356, 0.4, -0.1463).
    const double delta = 270.0 * std::numbers::pi / 180.0 / 24.0;
    EXPECT_NEAR(texts[2]->Position[0], 0.75 * std::cos(delta), 1e-12);
    EXPECT_NEAR(texts[2]->Position[1], 0.4, 1e-12);
    EXPECT_NEAR(texts[2]->Position[2], -0.75 * std::sin(delta), 1e-12);
    // The circular arrow in the Z colour, and no Z straight arrow: its vertices lie off the y axis.
    EXPECT_GT(Count_Colored(flat, 0, 160, 255), 0);
    // i counts colour bytes, so i / 4 is the vertex and 3 * (i / 4) + 1 its y coordinate: i = 8 is
    // vertex 2, with y at index 7. Of the axis colours, a green value of 160 belongs to Z alone.
    for (std::size_t i = 0; i + 3 < flat.Color.size(); i += 4)
        if (flat.Color[i + 1] == 160) {
            EXPECT_GT(flat.Vertex[3 * (i / 4) + 1], 0.29);
        }
}

TEST(Arrow_Glyphs, SlicesFollowHeadSizeInPixels) {
    // No fixture restores the pixel size here, so it is done by hand. The loop uses EXPECT, which
    // does not leave the test early, so the restoring line is reached.
    const double saved = Pixel_Size;
    const double tail[3] = {0, 0, 0}, neck[3] = {0.6, 0, 0}, tip[3] = {0.8, 0, 0};
    // The slice count is the head's diameter in pixels, 0.2 / pixel, limited to 3 .. 64, and zero
    // below half a pixel. The four sizes give 0.4, 1, 20 and 2000 pixels, hence 0, 3, 20 and 64
    // slices.
    struct Case {
        double pixel;
        int triangles; // shaft 2 per slice, cone 1 per slice, no closing (tail not nearer)
    } cases[] = {{0.5, 0}, {0.2, 3 * 3}, {0.01, 3 * 20}, {0.0001, 3 * 64}};
    for (const Case& c : cases) {
        Pixel_Size = c.pixel;
        Frame_List list;
        GL_Arrow_Glyph(tail, neck, tip, 0.03, 0.1, 0.0, list);
        EXPECT_EQ(list.Vertex_Count(), 3 * c.triangles) << c.pixel;
    }
    Pixel_Size = saved;
    // A tail nearer the viewer closes the head's base with a ring and the tail with a disc.
    const double up_tail[3] = {0, 0, 1}, up_neck[3] = {0, 0, 0.4}, up_tip[3] = {0, 0, 0.2};
    Frame_List closed;
    GL_Axis_Cylinder(up_tail, up_neck, up_tip, 0.03, 0.1, 0.0, closed);
    // With 12 slices, shaft and cone take 36 triangles, the ring 24 and the disc 12: 72 triangles,
    // or 216 vertices.
    EXPECT_EQ(closed.Vertex_Count(), 3 * (12 * 3 + 12 * 2 + 12));
}

TEST_F(Annotations_Fixture, EachFormDrawsWithoutGLErrors) {
    Offscreen_Context context;
    // Nothing after this works without a current context, so a failure ends the test.
    ASSERT_TRUE(context.Make(200, 150));
    GL_Set_Default_State(0, 0);
    MDI_Fit_Client(View(), 200, 150);
    // The project window gives the world triad for both analyses, and the post window gives the
    // 3-D and then the axisymmetric corner. The latter relies on the fixture having turned
    // mirroring off.
    for (std::int32_t kind : {MDI_KIND_PROJECT, MDI_KIND_POSTPROCESSING}) {
        for (std::int32_t analysis : {3, Pack(2, 1)}) {
            View().Kind = kind;
            PST.Kind = analysis;
            View_Draw_Annotations(1);
            // Reading the error also clears it, so a failure is reported in the pass where it
            // arises. The capabilities are checked each time because enabled state persists in the
            // context into the next draw.
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
            EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
            EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
        }
    }
}

} // namespace
