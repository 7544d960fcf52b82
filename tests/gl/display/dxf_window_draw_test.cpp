// The DXF window's picture: the frame list it builds from a small drawing (two square profiles, two
// stages, an open line and an open arc), and the pixels that reach the screen.
#include "../../qt_test_app.h"
#include "gl_paint_widget.h"
#include "offscreen_context.h"

#include "../../shots.h"

#include "base/vector.h"
#include "gl/dxf_window_draw.h"
#include "gl/frame_draw.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_stage_groups.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "platform/glyph_source.h"
#include "platform/qt/qt_glyphs.h"

#include <QOpenGLWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

void Square_Profile(Model& m, double x0, double y0, double side, std::int32_t id, std::uint8_t r,
                    std::uint8_t g, std::uint8_t b) {
    Model_Resize_V3(m, 4);
    m.V3.nXYZ = 4;
    const double xy[4][2] = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
    for (int v = 1; v <= 4; ++v) {
        m.V3.XYZ(3 * v - 2) = xy[v - 1][0];
        m.V3.XYZ(3 * v - 1) = xy[v - 1][1];
        m.V3.Type(v) = 2;
    }
    Model_Resize_T3(m, 2);
    m.T3.nFace = 2;
    const int faces[6] = {1, 2, 3, 1, 3, 4};
    for (int k = 1; k <= 6; ++k) m.T3.Face(k) = faces[k - 1];
    for (int f = 1; f <= 2; ++f) {
        m.T3.Norm(3 * f) = 1.0;
        m.T3.Type(f) = 1;
    }
    m.Range[0] = x0;
    m.Range[1] = x0 + side;
    m.Range[2] = y0;
    m.Range[3] = y0 + side;
    m.Color[0] = r;
    m.Color[1] = g;
    m.Color[2] = b;
    m.Profile.ID = id;
}

void Add_Line(const double (&p)[6], std::int8_t mark) {
    const int i = DXF.Line.nLine + 1;
    DXF_Resize_Line(DXF.Line, i);
    DXF.Line.nLine = i;
    for (int k = 0; k < 6; ++k) DXF.Line.Data(6 * i - 5 + k) = p[k];
    DXF.Line.Used(i) = mark;
}

void Add_Arc(double cx, double cy, double r, double a0, double a1, std::int8_t mark) {
    const int i = DXF.Arc.nArc + 1;
    DXF_Resize_Arc(DXF.Arc, i);
    DXF.Arc.nArc = i;
    const double arc[9] = {cx, cy, 0, r, a0, a1, 0, 0, 1};
    for (int k = 0; k < 9; ++k) DXF.Arc.Data(9 * i - 8 + k) = arc[k];
    DXF.Arc.Used(i) = mark;
}

void Set_Stage(int s, std::initializer_list<int> members, double x0, double x1, double y0, double y1) {
    DXF_Stage& st = DXF.Stage_Frame(s);
    st.Profile.Resize(static_cast<int>(members.size()));
    st.nProfile = st.kProfile = static_cast<int>(members.size());
    int k = 1;
    for (int m : members) st.Profile(k++) = m;
    st.Frame[0] = x0;
    st.Frame[1] = x1;
    st.Frame[2] = y0;
    st.Frame[3] = y1;
}

// The drawing: profile 1 (blue, numbered 0, offset 2.25) at 0..10, profile 2 (green, numbered 1,
// picked) at 20..30, one stage each; an open line at x = 40 whose loose end is its end point (40, 10);
// a half circle about (55, 5) inside an open chain (no ball).
struct DXF_Window_Fixture : ::testing::Test {
    std::int32_t window = 0;

    void SetUp() override {
        DXF_Free(DXF);
        MDI_Init(MDI);
        Tool.Background_Mode = 0;
        DXF_Resize_Model(DXF.Model, 2);
        Square_Profile(DXF.Model(1), 0, 0, 10, 0, 0, 0, 255);
        DXF.Model(1).Profile.Offset = 2.25;
        Square_Profile(DXF.Model(2), 20, 0, 10, 1, 0, 200, 0);
        DXF.Model(2).Profile.Picked = 1;
        DXF_Resize_Stage(DXF.Stage_Frame, 2);
        Set_Stage(1, {1}, 0, 10, 0, 10);
        Set_Stage(2, {2}, 20, 30, 0, 10);
        Add_Line({40, 0, 0, 40, 10, 0}, -2);
        Add_Line({0, 20, 0, 10, 20, 0}, 1); // taken by a profile: not drawn
        Add_Arc(55, 5, 5, 0, PI_R8, -10);
        window = Add_Window(200, 200);
    }
    void TearDown() override {
        DXF_Free(DXF);
        MDI_Init(MDI);
        Tool.Background_Mode = 0;
    }

    static std::int32_t Add_Window(int w, int h, std::int32_t kind = MDI_KIND_DXF) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind;
        for (int k = 0; k < 4; ++k) v.View_Matrix[5 * k] = v.Step_Matrix[5 * k] = 1.0;
        v.Viewport[2] = v.Client_Area[2] = w;
        v.Viewport[3] = v.Client_Area[3] = h;
        DXF_View_Zoom(MDI.nMDI, 2);
        return MDI.nMDI;
    }

    Frame_List Draw() {
        View_Pixel_Scale(window);
        Frame_List list;
        DXF_Profile_Draw(window, list);
        return list;
    }
};

using Kind = Frame_Item::Kind;

// Colour (r, g, b) of a vertex.
std::array<int, 3> Vertex_Color(const Frame_List& list, int v) {
    return {list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]};
}

// The draw items of one primitive, in order.
std::vector<Frame_Item> Dxf_Window_Draw_Draws(const Frame_List& list, Frame_Primitive p) {
    std::vector<Frame_Item> out;
    for (const Frame_Item& item : list.Items)
        if (item.What == Kind::Draw && item.Primitive == p) out.push_back(item);
    return out;
}

} // namespace

TEST(Frame_List, JoinsLikeDrawsDropsUnfinishedPrimitivesAndKeepsStripsApart) {
    Frame_List list;
    list.Set_Color(1, 2, 3);
    list.Begin(Frame_Primitive::Lines);
    for (int k = 0; k < 3; ++k) list.Add_Vertex(k, 0, 0); // the third vertex has no partner
    list.End();
    list.Set_Color(4, 5, 6);
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(0, 1, 0);
    list.Add_Vertex(1, 1, 0);
    list.End();
    for (int s = 0; s < 2; ++s) {
        list.Begin(Frame_Primitive::Line_Strip);
        for (int k = 0; k < 3; ++k) list.Add_Vertex(k, s, 0);
        list.End();
    }
    list.Begin(Frame_Primitive::Triangles, true);
    list.Add_Vertex(0, 0, 0);
    list.End(); // nothing left of it
    ASSERT_EQ(list.Items.size(), 3u);
    EXPECT_EQ(list.Items[0].Count, 4);
    EXPECT_EQ(list.Items[1].First, 4);
    EXPECT_EQ(list.Items[2].First, 7);
    EXPECT_EQ(list.Vertex_Count(), 10);
    EXPECT_EQ(list.Normal.size(), 30u);
    EXPECT_TRUE(list.Tex.empty()); // no item is sent with texture coordinates
    EXPECT_EQ(Vertex_Color(list, 1), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Vertex_Color(list, 2), (std::array<int, 3>{4, 5, 6}));
}

TEST_F(DXF_Window_Fixture, FrameListHoldsFacesBoxesLabelsStagesAndOpenEntities) {
    const Frame_List list = Draw();

    // Both profiles' faces in one draw of 12 vertices, each in its profile's colour.
    const auto faces = Dxf_Window_Draw_Draws(list, Frame_Primitive::Triangles);
    ASSERT_GE(faces.size(), 2u); // the faces, then the ball
    EXPECT_EQ(faces[0].Count, 12);
    EXPECT_TRUE(faces[0].Normals);
    EXPECT_EQ(Vertex_Color(list, faces[0].First), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Vertex_Color(list, faces[0].First + 6), (std::array<int, 3>{0, 200, 0}));

    // Boxes: the unpicked profile grey 100, the picked one in the contrast colour (white here); the
    // stages grey 150 without their left side.
    std::map<std::array<int, 3>, int> line_vertices;
    for (const Frame_Item& item : Dxf_Window_Draw_Draws(list, Frame_Primitive::Lines))
        for (int v = item.First; v < item.First + item.Count; ++v) ++line_vertices[Vertex_Color(list, v)];
    EXPECT_EQ(line_vertices[(std::array<int, 3>{100, 100, 100})], 8);
    EXPECT_EQ(line_vertices[(std::array<int, 3>{150, 150, 150})], 12);
    // Picked box 8, two separators and the divider 6, the open line 2.
    EXPECT_EQ(line_vertices[(std::array<int, 3>{255, 255, 255})], 16);

    // Labels with their halos: eight black copies, then the text.
    std::map<std::string, int> texts;
    for (const Frame_Item& item : list.Items)
        if (item.What == Kind::Text) ++texts[list.Texts[static_cast<std::size_t>(item.Text)]];
    EXPECT_EQ(texts, (std::map<std::string, int>{{"0 (2.25)", 9}, {"1", 9}, {"stage1", 9}, {"stage2", 9}}));
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
        const Frame_Item& item = list.Items[i];
        if (item.What != Kind::Text || list.Texts[static_cast<std::size_t>(item.Text)] != "stage2") continue;
        const bool last = i + 1 == list.Items.size() || list.Items[i + 1].What != Kind::Text ||
                          list.Texts[static_cast<std::size_t>(list.Items[i + 1].Text)] != "stage2";
        const int grey = last ? 150 : 0;
        EXPECT_EQ(item.Color[0], grey);
        if (last) {
            // Under the lower left corner of its column, a line of the font below it: not over the
            // die that sits on the column's lower edge.
            const Window_View& v = MDI.MDI_Table(window);
            const double pixel = (v.View_Box[3] - v.View_Box[1]) / v.Viewport[3];
            EXPECT_DOUBLE_EQ(item.Position[0], 20.0);
            EXPECT_LE(item.Position[1], -13.0 * Font_Frame.Scale * pixel);
            EXPECT_GE(item.Position[1], -13.0 * Font_Frame.Scale * pixel - Symbol_Size);
        }
    }

    // The dashed block: stipple 4 / 0xFF99 switched on around the separators and the divider.
    auto stipple = std::find_if(list.Items.begin(), list.Items.end(),
                                [](const Frame_Item& i) { return i.What == Kind::Stipple; });
    ASSERT_NE(stipple, list.Items.end());
    EXPECT_EQ(stipple->Stipple_Factor, 4);
    EXPECT_EQ(stipple->Stipple_Pattern, 0xFF99);
    EXPECT_EQ((stipple + 1)->What, Kind::Enable);
    EXPECT_EQ((stipple + 2)->Count, 6);
    EXPECT_EQ((stipple + 3)->What, Kind::Disable);

    // The open arc in yellow as one strip; one red ball, lit, at the end of the open line only.
    const auto strips = Dxf_Window_Draw_Draws(list, Frame_Primitive::Line_Strip);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(Vertex_Color(list, strips[0].First), (std::array<int, 3>{255, 255, 0}));
    ASSERT_EQ(faces.size(), 2u);
    const Frame_Item& ball = faces[1];
    EXPECT_EQ(Vertex_Color(list, ball.First), (std::array<int, 3>{255, 0, 0}));
    double centre[3] = {};
    for (int v = ball.First; v < ball.First + ball.Count; ++v)
        for (int k = 0; k < 3; ++k) centre[k] += list.Vertex[3 * v + k] / ball.Count;
    EXPECT_NEAR(centre[0], 40.0, 1e-5); // the frame's coordinates are single precision
    EXPECT_NEAR(centre[1], 10.0, 2 * Symbol_Size * 0.05);
    EXPECT_EQ(list.Items.back().What, Kind::Disable);
    EXPECT_EQ(list.Items.back().Cap, Frame_Cap::Lighting);
}

TEST_F(DXF_Window_Fixture, ContrastColourFollowsTheBackgroundOption) {
    for (const auto& [mode, contrast] : {std::pair{0, 255}, std::pair{1, 0}}) {
        Tool.Background_Mode = static_cast<std::uint8_t>(mode);
        const Frame_List list = Draw();
        const auto lines = Dxf_Window_Draw_Draws(list, Frame_Primitive::Lines);
        // The open line is the last line drawn.
        EXPECT_EQ(Vertex_Color(list, lines.back().First), (std::array<int, 3>{contrast, contrast, contrast}))
            << "background option " << mode;
    }
}

TEST_F(DXF_Window_Fixture, OtherWindowsEmptyDrawingsAndMissingStagesDrawLess) {
    {
        const std::int32_t other = Add_Window(200, 200, MDI_KIND_PROJECT);
        Frame_List list;
        DXF_Profile_Draw(other, list);
        DXF_Profile_Draw(MDI.nMDI + 1, list);
        EXPECT_TRUE(list.Items.empty());
    }
    {
        // Without stages: no dashes and no stage labels.
        DXF_Free_Stage(DXF.Stage_Frame);
        const Frame_List list = Draw();
        for (const Frame_Item& item : list.Items) {
            EXPECT_NE(item.What, Kind::Stipple);
            if (item.What == Kind::Text) {
                EXPECT_EQ(list.Texts[static_cast<std::size_t>(item.Text)].find("stage"), std::string::npos);
            }
        }
    }
    {
        // Without profiles and open entities nothing is drawn.
        DXF_Free(DXF);
        EXPECT_TRUE(Draw().Items.empty());
    }
}

TEST(DXF_Window_Draw, LabelsAndArcSegmentCounts) {
    EXPECT_EQ(DXF_Profile_Label(3, 1.5), "3 (1.5)");
    EXPECT_EQ(DXF_Profile_Label(0, 2.25), "0 (2.25)");
    EXPECT_EQ(DXF_Profile_Label(7, 0.0), "7");
    EXPECT_EQ(DXF_Profile_Label(7, 1e-13), "7");
    EXPECT_EQ(DXF_Profile_Label(-2, 0.125), "-2 (0.125)");
    EXPECT_EQ(DXF_Profile_Label(4, 12.0), "4 (12)");

    EXPECT_EQ(DXF_Open_Arc_Segments(10 * PI_R8 / 180, 1, 100), 1);
    EXPECT_EQ(DXF_Open_Arc_Segments(PI_R8, 50, 100), 360);
    EXPECT_EQ(DXF_Open_Arc_Segments(PI_R8 / 2, 10, 100), 90);
    EXPECT_EQ(DXF_Open_Arc_Segments(0.001, 1, 100), 1);
    EXPECT_EQ(DXF_Open_Arc_Segments(PI_R8, 5, 0), 1); // a drawing without size
}

// The glyph a source hands back is checked before the font builder passes its bits to glBitmap: a
// bitmap shorter than its size says, or a negative size, gives an empty glyph.
TEST(Glyph_Source, BitmapsShorterThanTheirSizeAreRefused) {
    struct Case {
        int Width, Height;
        std::size_t Bytes;
        bool Taken;
    };
    static Case current;
    const Case cases[] = {{9, 3, 6, true},   {9, 3, 5, false}, {8, 2, 2, true},
                          {-1, 2, 0, false}, {0, 0, 0, true},  {16, 4, 7, false}};
    Install_Glyph_Source([](char32_t, int, Glyph_Bitmap& g) {
        g.Width = current.Width;
        g.Height = current.Height;
        g.Advance = 5;
        g.Bits.assign(current.Bytes, 0xFF);
        return true;
    });
    for (const Case& c : cases) {
        current = c;
        Glyph_Bitmap glyph;
        EXPECT_EQ(Glyph_Render(U'A', 13, glyph), c.Taken) << c.Width << " x " << c.Height << ", " << c.Bytes;
        if (!c.Taken) {
            EXPECT_EQ(glyph.Width, 0);
            EXPECT_TRUE(glyph.Bits.empty());
            EXPECT_EQ(glyph.Advance, 0);
        }
    }
    Glyph_Bitmap glyph;
    EXPECT_FALSE(Glyph_Render(U'A', 0, glyph)); // no height
    Install_Glyph_Source(nullptr);
    EXPECT_FALSE(Glyph_Render(U'A', 13, glyph)); // no source
}

TEST_F(DXF_Window_Fixture, DividerIsLeftOutWhenTheReferenceStandsInsideAColumn) {
    // The reference profile's column reaches to its right: its xmin lies inside the stage.
    DXF.Stage_Frame(1).Frame[0] = -5;
    const Frame_List list = Draw();
    auto stipple = std::find_if(list.Items.begin(), list.Items.end(),
                                [](const Frame_Item& i) { return i.What == Kind::Stipple; });
    ASSERT_NE(stipple, list.Items.end());
    EXPECT_EQ((stipple + 2)->Count, 4); // the two separators only
}

namespace {

class DXF_Test_View : public QOpenGLWidget {
public:
    explicit DXF_Test_View(std::int32_t window) : window_(window) { resize(200, 200); }

protected:
    void paintGL() override { View_Render(window_); }

private:
    std::int32_t window_;
};

// Pixel of a world point of the window's view box.
QColor World_Pixel(const QImage& image, const Window_View& v, double x, double y) {
    const double* b = v.View_Box;
    const int px = static_cast<int>((x - b[0]) / (b[2] - b[0]) * image.width());
    const int py = static_cast<int>((b[3] - y) / (b[3] - b[1]) * image.height());
    return image.pixelColor(std::clamp(px, 0, image.width() - 1), std::clamp(py, 0, image.height() - 1));
}

// Colours found within `radius` pixels of a world point.
std::set<QRgb> Colours_Near(const QImage& image, const Window_View& v, double x, double y, int radius) {
    const double* b = v.View_Box;
    const int px = static_cast<int>((x - b[0]) / (b[2] - b[0]) * image.width());
    const int py = static_cast<int>((b[3] - y) / (b[3] - b[1]) * image.height());
    std::set<QRgb> out;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int qx = px + dx, qy = py + dy;
            if (qx >= 0 && qy >= 0 && qx < image.width() && qy < image.height())
                out.insert(image.pixel(qx, qy) & 0xFFFFFFu);
        }
    return out;
}

} // namespace

TEST_F(DXF_Window_Fixture, PixelsShowAFaceAnOpenEntityALabelAndALooseEnd) {
    Test_Application();
    Qt_Glyphs_Install();
    DXF_Test_View view(window);
    ASSERT_TRUE(Show_GL_Window(view));
    const QImage image = view.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const Window_View& v = MDI.MDI_Table(window);

    // A face away from its label and box.
    EXPECT_EQ(World_Pixel(image, v, 2, 8), QColor(0, 0, 255));
    EXPECT_EQ(World_Pixel(image, v, 28, 8), QColor(0, 200, 0));
    // The open line in white on the black background, the background beside it.
    EXPECT_TRUE(Colours_Near(image, v, 40, 4, 1).count(0xFFFFFFu));
    EXPECT_EQ(World_Pixel(image, v, 45, 9), QColor(0, 0, 0));
    // The open arc in yellow at its top.
    EXPECT_TRUE(Colours_Near(image, v, 55, 10, 1).count(0xFFFF00u));
    // The red ball at the loose end: red, lit, nothing else.
    const QColor ball = World_Pixel(image, v, 40, 10);
    EXPECT_GT(ball.red(), 200);
    EXPECT_LT(ball.green(), 40);
    EXPECT_LT(ball.blue(), 40);
    // The label of profile 1 starts 2 symbol sizes below and left of its centre: white glyph pixels
    // over the blue face, just above and right of that point. (Its black halo lies a third of a
    // pixel off the glyph in a window this small: whether it shows is a matter of rounding; the
    // frame list holds its copies.)
    const double x0 = 5 - 2 * Symbol_Size, y0 = 5 - 2 * Symbol_Size;
    const double pixel = (v.View_Box[3] - v.View_Box[1]) / image.height();
    const std::set<QRgb> label = Colours_Near(image, v, x0 + 6 * pixel, y0 + 6 * pixel, 5);
    EXPECT_TRUE(label.count(0xFFFFFFu));
}

namespace {

// The frame of a window drawn by the pipeline into a fresh off-screen context of its size.
QImage Dxf_Window_Frame(std::int32_t window) {
    const Window_View& v = MDI.MDI_Table(window);
    Offscreen_Context context;
    if (!context.Make(v.Client_Area[2], v.Client_Area[3])) {
        ADD_FAILURE() << "no OpenGL context";
        return QImage();
    }
    GL_Set_Default_State(window, 0);
    View_Render(window); // the first frame clears to the colour set for the next one
    View_Render(window);
    // The frame buffer's rows come bottom first; the picture as a person sees it, top first.
    return context.Image().mirrored().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The stage window is drawn like every document window: the shaded background (white at the lower
// left corner, black at the other three), then its profiles over it; it draws no centre line, in a
// 2-D project with the line switched on neither.
TEST_F(DXF_Window_Fixture, TheStageWindowHasTheShadedBackgroundAndItsProfilesButNoCentreLine) {
    const std::int32_t saved_type = PRJ.Info.Type;
    const std::int8_t saved_flag = MDI.Axis[2];
    PRJ.Info.Type = 2;
    MDI.Axis[2] = 1;
    // A project workpiece 100 high: a model window's line would run 10 beyond its models.
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ.WPCS(1).V3.nXYZ = 1;
    PRJ.WPCS(1).Range[3] = 100;
    const QImage image = Dxf_Window_Frame(window);
    ASSERT_FALSE(image.isNull());
    shots::Save_Picture(QPixmap::fromImage(image), "stage_window");

    // The background: bright near the lower left corner, as a model window's of the same size.
    const std::int32_t model = Add_Window(200, 200, MDI_KIND_PREPROCESSING);
    const Window_View& v = MDI.MDI_Table(window);
    const QImage reference = Dxf_Window_Frame(model);
    ASSERT_FALSE(reference.isNull());
    for (const QPoint p : {QPoint(3, 196), QPoint(40, 180), QPoint(10, 150)}) {
        const QColor here = image.pixelColor(p), there = reference.pixelColor(p);
        EXPECT_GT(here.red(), 60) << p.x() << ", " << p.y();
        EXPECT_EQ(here.red(), here.blue());
        EXPECT_NEAR(here.red(), there.red(), 2) << p.x() << ", " << p.y();
    }
    EXPECT_GT(image.pixelColor(3, 196).red(), 230);

    // Nothing white on x = 0 below the profiles, where a centre line would run.
    const double pixel = (v.View_Box[3] - v.View_Box[1]) / image.height();
    int on_axis = 0;
    for (double y = -9.8; y < -0.5; y += pixel)
        on_axis += Colours_Near(image, v, 0, y, 0).count(0xFFFFFFu) > 0;
    EXPECT_EQ(on_axis, 0);

    // The profiles still stand over it in their colours.
    EXPECT_EQ(World_Pixel(image, v, 2, 8), QColor(0, 0, 255));
    EXPECT_EQ(World_Pixel(image, v, 28, 8), QColor(0, 200, 0));

    PRJ.Info.Type = saved_type;
    MDI.Axis[2] = saved_flag;
    PRJ_Free_WPCS(PRJ.WPCS);
}
