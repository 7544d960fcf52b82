// Bitmap fonts: the sizes built for a screen or picture size, what deleting frees, halo text in the
// frame list and on screen, and characters beyond Latin-1 (UTF-8 texts, Chinese, Japanese, Korean).
#include "offscreen_context.h"

#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "model/shell/display_state.h"
#include "platform/glyph_source.h"
#include "platform/log.h"
#include "platform/qt/qt_glyphs.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Bitmap_Font_Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.Make(WIDTH, HEIGHT));
        Install_Glyph_Source(nullptr);
    }
    void TearDown() override {
        Install_Glyph_Source(nullptr);
        Log_Capture(nullptr);
    }

    static constexpr int WIDTH = 256;
    static constexpr int HEIGHT = 64;
    Offscreen_Context context;
};

std::vector<int> Built_Sizes(const Font& f) {
    std::vector<int> out;
    for (int i = 1; i <= f.nSize; ++i)
        if (f.Used(i) != 0) out.push_back(i);
    return out;
}

// Count of pixels whose colour is `rgb` in the image.
int Pixels_Of(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == rgb;
    return n;
}

} // namespace

TEST_F(Bitmap_Font_Test, ScreenSizeGivesTheScaleAndTheBuiltSizes) {
    struct Case {
        int Width, Height;
        float Scale;
        int Slots;
        std::vector<int> Sizes;
    };
    const Case cases[] = {
        {1024, 700, 1.0f, 21, {10, 11, 12, 13, 16, 20}}, // below 1: kept at 1
        {1600, 1030, 1030.0f / 896.0f, 24, {11, 12, 13, 14, 15, 18, 19, 22, 23}},
        {1152, 1500, 1.0f, 21, {10, 11, 12, 13, 16, 20}}, // portrait: by the width
        {2304, 2400, 2.0f, 41, {20, 22, 24, 26, 32, 40}}, // portrait, twice the size
        // 12 x 2400 / 1152 lies just below 25 in double but rounds to 25 in single precision.
        {2400, 2401, 2400.0f / 1152.0f, 43, {20, 21, 22, 23, 24, 25, 27, 28, 33, 34, 41, 42}},
    };
    for (const Case& c : cases) {
        Font font;
        std::vector<std::string> log;
        Log_Capture(&log);
        GL_Build_Font(font, c.Width, c.Height);
        Log_Capture(nullptr);
        const std::string what = std::to_string(c.Width) + " x " + std::to_string(c.Height);
        EXPECT_FLOAT_EQ(font.Scale, c.Scale) << what;
        EXPECT_EQ(font.nSize, c.Slots) << what;
        EXPECT_EQ(Built_Sizes(font), c.Sizes) << what;
        ASSERT_EQ(log.size(), c.Sizes.size() + 1) << what;
        EXPECT_EQ(log[0].rfind(" Font_old.Scale ", 0), 0u) << log[0];
        EXPECT_EQ(log[1], " Build Font " + std::to_string(c.Sizes[0]));
        // Each size owns a block of 256 lists of its own.
        std::vector<GLuint> bases;
        for (int i : c.Sizes) {
            const GLuint base = static_cast<GLuint>(font.Base(i));
            EXPECT_TRUE(glIsList(base) && glIsList(base + 255)) << what << " size " << i;
            EXPECT_EQ(Bitmap_Font_Lists(font, i), base) << what << " size " << i; // drawn from, not rebuilt
            bases.push_back(base);
        }
        std::sort(bases.begin(), bases.end());
        for (std::size_t k = 1; k < bases.size(); ++k) EXPECT_GE(bases[k] - bases[k - 1], 256u) << what;
        GL_Delete_Font(font);
    }
    Font font;
    std::vector<std::string> log;
    Log_Capture(&log);
    GL_Build_Font(font, 1024, 700);
    EXPECT_EQ(log.front(), " Font_old.Scale 1");
    GL_Delete_Font(font);
}

TEST_F(Bitmap_Font_Test, DeletingFreesExactlyTheFontsOwnLists) {
    Font first, second;
    GL_Build_Font(first, 1024, 700);
    GL_Build_Font(second, 1024, 700);
    const std::vector<int> sizes = Built_Sizes(first);
    std::vector<GLuint> first_bases, second_bases;
    for (int i : sizes) {
        first_bases.push_back(static_cast<GLuint>(first.Base(i)));
        second_bases.push_back(static_cast<GLuint>(second.Base(i)));
    }
    // A size a drawer asks for beyond the built ones is made then, and deleted with the rest.
    const GLuint odd = Bitmap_Font_Lists(first, 17);
    ASSERT_NE(odd, 0u);
    first_bases.push_back(odd);
    GL_Delete_Font(first);
    EXPECT_EQ(first.nSize, 0);
    EXPECT_FALSE(first.Used.Allocated());
    EXPECT_FALSE(first.Base.Allocated());
    for (GLuint b : first_bases) EXPECT_FALSE(glIsList(b) || glIsList(b + 255)) << b;
    for (GLuint b : second_bases) EXPECT_TRUE(glIsList(b) && glIsList(b + 255)) << b;

    // A size flagged built whose lists could not be made (base 0) takes nobody's lists with it.
    Font failed;
    Font_Resize(failed, 21);
    failed.Used(10) = 1;
    GL_Delete_Font(failed);
    for (GLuint b : second_bases) EXPECT_TRUE(glIsList(b) && glIsList(b + 255)) << b;
    GL_Delete_Font(second);
}

TEST(Bitmap_Font_Text, HaloTextIsEightHaloCopiesThenTheTextInEveryForm) {
    const std::uint8_t colours[6] = {255, 255, 0, 0, 0, 128};
    const char text[] = "Stage 12 trimmed";
    const double expected[9][2] = {{9, 18},  {11, 18}, {11, 22}, {9, 22}, {10, 18},
                                   {11, 20}, {10, 22}, {9, 20},  {10, 20}};
    for (int form = 0; form < 3; ++form) {
        Frame_List list;
        list.Select_Font(Frame_Font::Print, 14);
        const std::int32_t pi[2] = {10, 20};
        const float pf[2] = {10, 20};
        const double pd[2] = {10, 20};
        if (form == 0) GL_Text_Halo_2D(8, text, pi, 1, 2, colours, list);
        if (form == 1) GL_Text_Halo_2D_Float(8, text, pf, 1.0f, 2.0f, colours, list);
        if (form == 2) GL_Text_Halo_2D_Real(8, text, pd, 1.0, 2.0, colours, list);
        ASSERT_EQ(list.Items.size(), 9u) << form;
        for (int k = 0; k < 9; ++k) {
            const Frame_Item& item = list.Items[static_cast<std::size_t>(k)];
            EXPECT_EQ(item.What, Frame_Item::Kind::Text);
            EXPECT_EQ(list.Texts[static_cast<std::size_t>(item.Text)], "Stage 12") << form;
            EXPECT_EQ(item.Position[0], expected[k][0]) << form << " copy " << k;
            EXPECT_EQ(item.Position[1], expected[k][1]) << form << " copy " << k;
            EXPECT_EQ(item.Font, Frame_Font::Print);
            EXPECT_EQ(item.Font_Size, 14);
            const std::uint8_t* want = k < 8 ? colours + 3 : colours;
            EXPECT_TRUE(std::equal(want, want + 3, item.Color)) << form << " copy " << k;
        }
    }
    // Plain text in the current colour; nothing for an empty count.
    Frame_List list;
    list.Set_Color(10, 20, 30);
    const double p[2] = {4, 5};
    GL_Text_2D_Real(0, text, p, list);
    EXPECT_TRUE(list.Items.empty());
    GL_Text_2D_Real(5, text, p, list);
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Texts[0], "Stage");
    EXPECT_EQ(list.Items[0].Color[2], 30);
}

TEST_F(Bitmap_Font_Test, HaloTextShowsTextOverItsHaloAndKeepsTheListBase) {
    Test_Application();
    Qt_Glyphs_Install();
    Font_Frame.Scale = 1.0f;
    GL_Build_Font(Font_Frame, 1024, 700);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Frame_List list;
    list.Select_Font(Frame_Font::Screen, 20);
    const std::uint8_t colours[6] = {255, 255, 255, 0, 0, 0};
    const std::int32_t at[2] = {10, 20};
    GL_Text_Halo_2D(4, "HHHH", at, 1, 1, colours, list);
    glListBase(77);
    Frame_Draw(list);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(base, 77);
    const QImage image = context.Image();
    const int white = Pixels_Of(image, 0xFFFFFFu), black = Pixels_Of(image, 0x000000u);
    EXPECT_GT(white, 40);
    // The halo rings every stroke: more halo than text shows around it.
    EXPECT_GT(black, white / 2);
    // Copies one pixel off in all eight directions: every neighbour of a text pixel is text or halo.
    int grey_beside_text = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = image.pixel(x + dx, y + dy) & 0xFFFFFFu;
                    grey_beside_text += c != 0xFFFFFFu && c != 0;
                }
        }
    EXPECT_EQ(grey_beside_text, 0);
    GL_Delete_Font(Font_Frame);
}

namespace {

// A glyph source that records what it is asked for and gives every character an advance of its own
// and no pixels, so the raster position after a text tells which characters were drawn.
std::vector<char32_t>& Asked() {
    static std::vector<char32_t> asked;
    return asked;
}

float Advance_Of(char32_t c) {
    return c < 256 ? static_cast<float>(c % 5 + 1) : 20.0f + static_cast<float>(c % 3);
}

bool Counting_Source(char32_t code, int, Glyph_Bitmap& glyph) {
    Asked().push_back(code);
    glyph.Advance = Advance_Of(code);
    return true;
}

double Raster_X_After(Font& font, const std::string& text) {
    glRasterPos2i(0, 10);
    Bitmap_Font_Draw(font, 13, text);
    GLdouble at[4] = {};
    glGetDoublev(GL_CURRENT_RASTER_POSITION, at);
    return at[0];
}

} // namespace

TEST_F(Bitmap_Font_Test, Utf8TextDrawsItsCharactersAndStrayBytesAsLatin1) {
    Install_Glyph_Source(&Counting_Source);
    Font font;
    GL_Build_Font(font, 1024, 700);
    struct Case {
        const char* Text;
        std::vector<char32_t> Drawn;
    };
    const Case cases[] = {
        {"AB", {U'A', U'B'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, U't', 0xE9}}, // two-byte Latin-1 characters
        {"a\xE4\xB8\x80"
         "b",
         {U'a', 0x4E00, U'b'}},                                   // a Chinese character between Latin
        {"\xF0\x9F\x94\xA7", {0x1F527}},                          // four bytes
        {"\xFF\xB0", {0xFF, 0xB0}},                               // stray bytes of a Latin-1 text
        {"\xE4\xB8", {0xE4, 0xB8}},                               // a sequence cut short
        {"\xC0\xAF\xED\xA0\x80", {0xC0, 0xAF, 0xED, 0xA0, 0x80}}, // overlong, surrogate
    };
    for (const Case& c : cases) {
        double expected = 0;
        for (char32_t d : c.Drawn) expected += Advance_Of(d);
        EXPECT_EQ(Raster_X_After(font, c.Text), expected) << c.Text;
    }
    // Characters beyond Latin-1 are made once per size, when first drawn.
    Asked().clear();
    Raster_X_After(font, "\xE4\xB8\x80\xE4\xB8\x80");
    Raster_X_After(font, "a\xE4\xB8\x80"
                         "b");
    EXPECT_TRUE(Asked().empty());
    glRasterPos2i(0, 10);
    Bitmap_Font_Draw(font, 16, "\xE4\xB8\x80");
    EXPECT_EQ(Asked(), std::vector<char32_t>{0x4E00});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GL_Delete_Font(font);
}

TEST_F(Bitmap_Font_Test, KoreanAndJapaneseTextsShowRealGlyphs) {
    Test_Application();
    Qt_Glyphs_Install();
    // A private-use character no font has: the missing-glyph box.
    Glyph_Bitmap box;
    ASSERT_TRUE(Glyph_Render(0x10FFFD, 20, box));
    const std::u32string texts[] = {U"\uD55C\uAD6D\uC5B4", U"\u65E5\u672C\u8A9E\u3067\u3059"};
    for (const std::u32string& text : texts)
        for (char32_t c : text) {
            Glyph_Bitmap glyph;
            ASSERT_TRUE(Glyph_Render(c, 20, glyph));
            const int set = static_cast<int>(
                std::count_if(glyph.Bits.begin(), glyph.Bits.end(), [](std::uint8_t b) { return b != 0; }));
            EXPECT_GT(set, 10) << static_cast<std::uint32_t>(c);
            EXPECT_GT(glyph.Advance, 10.0f) << static_cast<std::uint32_t>(c);
            EXPECT_FALSE(glyph.Width == box.Width && glyph.Height == box.Height && glyph.Bits == box.Bits)
                << static_cast<std::uint32_t>(c);
        }

    // On screen: each text covers clearly more, and differently, than as many missing boxes.
    Font font;
    GL_Build_Font(font, 1024, 700);
    auto draw = [&](const std::string& utf8) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3ub(255, 255, 255);
        glRasterPos2i(4, 20);
        Bitmap_Font_Draw(font, 20, utf8);
        return context.Image();
    };
    const QImage boxes = draw("\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD");
    const QImage korean = draw("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4");   // 한국어
    const QImage japanese = draw("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"); // 日本語
    for (const QImage* image : {&korean, &japanese}) {
        EXPECT_GT(Pixels_Of(*image, 0xFFFFFFu), 60);
        EXPECT_NE(*image, boxes);
    }
    EXPECT_NE(korean, japanese);
    GL_Delete_Font(font);
}
