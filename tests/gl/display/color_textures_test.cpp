// Result values to legend colours and contour-texture coordinates, the banded texture images, and
// the textures as a rendering context holds and draws them.
#include "gl/color_textures.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "gl_paint_widget.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class Legend_Values : public ::testing::Test {
protected:
    void SetUp() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        PST.Variable = 12;
    }
    void TearDown() override {
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        PST.Variable = 0;
        Color.Alpha = 50;
    }
    // Map 1 (6 stops, 11 bands) over lo .. hi, spread as the post-processing code spreads it.
    static void Range(double lo, double hi) {
        Color_Map_Current = 1;
        Color_Map_Record& m = Color_Map[1];
        m.Stop[1] = m.Band[0] = m.Level[1] = lo;
        m.Stop[6] = m.Band[11] = m.Level[11] = hi;
        Color_Set_Defaults(2);
    }
};

struct Expect {
    double value;
    double r, g, b; // colour
    double unit, tex;
};

void Check(const Expect& c) {
    double r = -1, g = -1, b = -1, a = -1, t = -1, s = -1;
    Result_Value_To_Color(c.value, r, g, b, a);
    Result_Value_To_Unit(c.value, t);
    Result_Value_To_TexCoord(c.value, s);
    EXPECT_NEAR(r, c.r, 1e-12) << c.value;
    EXPECT_NEAR(g, c.g, 1e-12) << c.value;
    EXPECT_NEAR(b, c.b, 1e-12) << c.value;
    EXPECT_NEAR(a, 50 / 255.0, 1e-15) << c.value;
    EXPECT_NEAR(t, c.unit, 1e-12) << c.value;
    EXPECT_NEAR(s, c.tex, 1e-12) << c.value;
}

TEST_F(Legend_Values, ColourUnitAndCoordinateInsideAtAndBeyondTheEnds) {
    Range(0, 10); // stops at 0, 2, .. 10: grey, blue, cyan, green, yellow, red
    // 11 bands: a 16-texel image whose first 12 texels take the range, so the top is at 12 / 16.
    const Expect cases[] = {
        {-5, 0.95, 0.95, 0.95, 0, 0},    // below: first stop, coordinate 0
        {0, 0.95, 0.95, 0.95, 0, 0},     // at the minimum
        {3, 0, 0.5, 1, 0.3, 0.3 * 0.75}, // between blue and cyan
        {5, 0, 1, 0.5, 0.5, 0.375},      // between cyan and green
        {10, 1, 0, 0, 1, 0.75},          // at the maximum: last stop, top of the range
        {25, 1, 0, 0, 1, 1},             // above: last stop, coordinate 1
    };
    for (const Expect& c : cases) Check(c);
}

TEST_F(Legend_Values, FlatRangesAndTheirToleranceByVariable) {
    // Both ends zero: the first stop and 0; a flat range elsewhere: the last stop and 1.
    Range(0, 0);
    Check({3, 0.95, 0.95, 0.95, 0, 0});
    Range(7, 7);
    Check({3, 1, 0, 0, 1, 1});
    // A range of 1e-7 is flat (and about zero) for every variable but 77, whose tolerance is 1e-8.
    Range(0, 1e-7);
    Check({0.5e-7, 0.95, 0.95, 0.95, 0, 0});
    PST.Variable = Model_Word(-77, 3); // the code is the size of the low half
    Check({0.5e-7, 0, 1, 0.5, 0.5, 0.375});
    // Code 76 has 1e-6: a range of 5e-6 is not flat for it, but it is for code 12.
    Range(0, 5e-6);
    PST.Variable = 76;
    Check({5e-6, 1, 0, 0, 1, 0.75});
    PST.Variable = 12;
    Check({5e-6, 0.95, 0.95, 0.95, 0, 0});
}

TEST_F(Legend_Values, WithoutALegendTheOutputsStay) {
    Range(0, 10);
    Color_Map_Current = 0;
    double r = -1, g = -1, b = -1, a = -1, t = -1, s = -1;
    Result_Value_To_Color(5, r, g, b, a);
    Result_Value_To_Unit(5, t);
    Result_Value_To_TexCoord(5, s);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(s, -1);
}

TEST_F(Legend_Values, TextureCoordinateScalingFollowsTheBandCount) {
    struct Case {
        int bands;
        double tex_of_max; // coordinate of the maximum: (n + 1) / W, or 1 when W <= n + 1
    };
    const Case cases[] = {{11, 12.0 / 16}, {13, 14.0 / 16}, {16, 1.0},   {15, 1.0},
                          {2, 1.0},        {3, 1.0},        {5, 6.0 / 8}};
    Range(0, 10);
    for (const Case& c : cases) {
        Color_Map[1].nBand = static_cast<std::uint8_t>(c.bands);
        double s = -1;
        Result_Value_To_TexCoord(10, s);
        EXPECT_NEAR(s, c.tex_of_max, 1e-15) << c.bands;
        Result_Value_To_TexCoord(5, s);
        EXPECT_NEAR(s, c.tex_of_max / 2, 1e-15) << c.bands;
    }
}

TEST(Color_Map_Lookup, PositionsOnTheMapAndOutsideIt) {
    Color_Set_Defaults(0);
    struct Case {
        int slot;
        double t, r, g, b;
    };
    const Case cases[] = {
        {3, -1, 0, 0, 1},
        {3, 0, 0, 0, 1},       // blue below and at 0
        {3, 0.125, 0, 0.5, 1}, // half way to cyan
        {3, 0.6, 0.4, 1, 0},   // green to yellow
        {3, 1, 1, 0, 0},
        {3, 2, 1, 0, 0},                                                       // red at and above 1
        {4, 0.5, 0.5 * 224 / 255, 0.5 * 224 / 255, 0.5 * (176 + 224) / 255.0}, // two stops
    };
    for (const Case& c : cases) {
        double r = -1, g = -1, b = -1, a = -1;
        Color_Map_Lookup(c.slot, c.t, r, g, b, a);
        EXPECT_NEAR(r, c.r, 1e-12) << c.slot << " " << c.t;
        EXPECT_NEAR(g, c.g, 1e-12) << c.slot << " " << c.t;
        EXPECT_NEAR(b, c.b, 1e-12) << c.slot << " " << c.t;
        EXPECT_NEAR(a, 50 / 255.0, 1e-15);
    }
    // Slots outside the table leave the outputs alone.
    for (int slot : {0, 8, -1}) {
        double r = -1, g = -1, b = -1, a = -1;
        Color_Map_Lookup(slot, 0.5, r, g, b, a);
        EXPECT_EQ(r, -1) << slot;
        EXPECT_EQ(a, -1) << slot;
    }
}

TEST(Contour_Texture, WidthAndTexelBytes) {
    const int widths[][2] = {{0, 2},   {1, 2},       {2, 2},       {3, 4},       {4, 4},
                             {5, 8},   {11, 16},     {13, 16},     {16, 16},     {17, 32},
                             {51, 64}, {1000, 1024}, {1024, 1024}, {1025, 1024}, {5000, 1024}};
    for (const auto& w : widths) EXPECT_EQ(Contour_Texture_Width(w[0]), w[1]) << w[0];
    const double bytes[][2] = {{0, 0}, {1, 255}, {0.5, 128}, {0.2, 51}, {-0.1, 0}, {1.5, 255}, {0.95, 242}};
    for (const auto& b : bytes) EXPECT_EQ(Contour_Texel_Byte(b[0]), b[1]) << b[0];
}

TEST(Contour_Texture, ImagesHoldTheBandsThenTheLastColour) {
    Color_Set_Defaults(0);
    std::vector<std::uint8_t> rgb, rgba;
    // Map 1, 11 bands: texel 1 the first stop, texels 2-11 the band colours, 12-16 the last stop.
    ASSERT_EQ(Contour_Texture_Image(1, 3, rgb), 16);
    ASSERT_EQ(rgb.size(), 48u);
    ASSERT_EQ(Contour_Texture_Image(1, 4, rgba), 16);
    ASSERT_EQ(rgba.size(), 64u);
    auto texel = [&](int i) {
        return std::vector<int>{rgb[3 * (i - 1)], rgb[3 * (i - 1) + 1], rgb[3 * (i - 1) + 2]};
    };
    EXPECT_EQ(texel(1), (std::vector<int>{242, 242, 242}));
    for (int i = 2; i <= 11; ++i) {
        double r, g, b, a;
        Color_Map_Lookup(1, (i - 1.5) / 11, r, g, b, a);
        EXPECT_EQ(texel(i),
                  (std::vector<int>{Contour_Texel_Byte(r), Contour_Texel_Byte(g), Contour_Texel_Byte(b)}))
            << i;
    }
    EXPECT_EQ(texel(2), (std::vector<int>{187, 187, 245})); // 0.5 / 11 of the way, still near grey
    EXPECT_EQ(texel(4), (std::vector<int>{0, 35, 255}));    // 2.5 / 11: blue towards cyan
    for (int i = 12; i <= 16; ++i) EXPECT_EQ(texel(i), (std::vector<int>{255, 0, 0})) << i;
    // The RGBA image has the same colours, each with the alpha of transparent display.
    for (int i = 1; i <= 16; ++i) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rgba[4 * (i - 1) + k], rgb[3 * (i - 1) + k]) << i;
        EXPECT_EQ(rgba[4 * (i - 1) + 3], 50) << i;
    }
    // Two bands: two texels, the first stop and the colour a quarter of the way up.
    ASSERT_EQ(Contour_Texture_Image(4, 3, rgb), 2);
    EXPECT_EQ(texel(1), (std::vector<int>{0, 0, 176}));
    EXPECT_EQ(texel(2), (std::vector<int>{56, 56, 188}));
    EXPECT_EQ(Contour_Texture_Image(0, 3, rgb), 0);
    EXPECT_TRUE(rgb.empty());
}

TEST(Contour_Texture, ADrawerTakesTheSetOfItsTarget) {
    Window_View view;
    EXPECT_EQ(&Contour_Textures_Of(view), &Contour_Textures_Frame);
    view.Target = 1;
    EXPECT_EQ(&Contour_Textures_Of(view), &Contour_Textures_Offscreen);
}

// The set built in a context: each list loads its image into the bound texture, a value drawn with
// its coordinate shows the colour of its band, and deleting frees the names.
TEST(Contour_Texture, BuiltTexturesLoadTheirImagesAndShowTheBands) {
    Test_Application();
    Color_Set_Defaults(0);
    Color.Alpha = 50;
    Color_Map_Current = 1;
    Color_Map[1].Stop[1] = Color_Map[1].Band[0] = 0;
    Color_Map[1].Stop[6] = Color_Map[1].Band[11] = 12;
    Color_Set_Defaults(2);
    PST.Variable = 12;

    Contour_Textures set;
    std::vector<std::vector<std::uint8_t>> loaded(7);
    std::vector<int> widths(7, 0);
    bool lists = true, gone = false;
    GLenum error = GL_NO_ERROR;
    constexpr int W = 240, H = 40;
    GL_Paint_Widget widget(W, H, [&](int w, int) {
        GL_Build_Contour_Textures(set);
        for (int j = 1; j <= 6; ++j) {
            lists = lists && glIsList(static_cast<GLuint>(set.List[j]));
            glBindTexture(GL_TEXTURE_1D, static_cast<GLuint>(set.Texture[j]));
            glCallList(static_cast<GLuint>(set.List[j]));
            GLint width = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH, &width);
            widths[j] = width;
            loaded[j].assign(static_cast<std::size_t>(width * 4), 0);
            glGetTexImage(GL_TEXTURE_1D, 0, GL_RGBA, GL_UNSIGNED_BYTE, loaded[j].data());
        }
        // A strip across the window from the minimum to the maximum through the RGB texture of map 1,
        // sent as a frame list.
        Frame_List list;
        list.Bind_Texture_1D(set.Texture[1], set.List[1]);
        list.Enable(Frame_Cap::Texture_1D);
        list.Set_Color(255, 255, 255);
        double s0 = -1, s1 = -1;
        Result_Value_To_TexCoord(0, s0);
        Result_Value_To_TexCoord(12, s1);
        list.Begin(Frame_Primitive::Triangles, false, true);
        const double corners[6][3] = {{0, 0, s0}, {1, 0, s1}, {1, 1, s1}, {0, 0, s0}, {1, 1, s1}, {0, 1, s0}};
        for (const auto& c : corners) {
            list.Set_Tex(c[2], 0);
            list.Add_Vertex(c[0] * w, c[1] * H, 0);
        }
        list.End();
        list.Disable(Frame_Cap::Texture_1D);
        list.Bind_Texture_1D(0, 0);
        Frame_Draw(list);
        error = glGetError();
        const GLuint first = static_cast<GLuint>(set.Texture[1]);
        GL_Delete_Contour_Textures(set);
        gone = !glIsTexture(first);
    });
    const QImage image = widget.Picture();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(lists);
    EXPECT_TRUE(gone);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(set.Texture[j], 0) << j;

    for (int j = 1; j <= 6; ++j) {
        const int slot = j <= 3 ? j : j - 3;
        std::vector<std::uint8_t> image_rgba;
        const int w = Contour_Texture_Image(slot, 4, image_rgba);
        ASSERT_EQ(widths[j], w) << j;
        for (int i = 0; i < w; ++i) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(loaded[j][4 * i + k], image_rgba[4 * i + k]) << "texture " << j << " texel " << i;
            // The RGB textures are opaque, the RGBA ones carry the alpha of transparent display.
            EXPECT_EQ(loaded[j][4 * i + 3], j <= 3 ? 255 : 50) << "texture " << j << " texel " << i;
        }
    }
    // Over 0 .. 12 the 11 levels make 12 bands of one unit: the value at the middle of band k shows
    // texel k + 1 of the image.
    std::vector<std::uint8_t> rgb;
    Contour_Texture_Image(1, 3, rgb);
    for (int k = 0; k < 12; ++k) {
        const int x = static_cast<int>((k + 0.5) / 12 * W);
        const QColor c = GL_Paint_Widget::Pixel(image, x, H / 2);
        EXPECT_EQ(c.red(), rgb[3 * k]) << k;
        EXPECT_EQ(c.green(), rgb[3 * k + 1]) << k;
        EXPECT_EQ(c.blue(), rgb[3 * k + 2]) << k;
    }
    Color_Set_Defaults(0);
    Color_Map_Current = 0;
    PST.Variable = 0;
}

} // namespace
