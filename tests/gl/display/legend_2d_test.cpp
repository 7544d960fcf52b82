// The legends of a post-processing window: which legend each variable gets, the bar's vertices,
// labels and range word, the categorical, die and local blocks, the text colours and fonts of screen
// and pictures, and the colours that reach the screen.
#include "gl/frame_draw.h"
#include "gl/legend_2d.h"

#include "gl/bitmap_font.h"
#include "gl_paint_widget.h"
#include "halo_texts.h"
#include "mesh/model_record.h"
#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/qt/qt_glyphs.h"
#include "platform/system_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Tolerance on pixel positions read from the frame, whose coordinates are single precision.
constexpr double LEGEND_2D_FLOAT_TOL = 1e-4;

using Legend_2d_Kind = Frame_Item::Kind;

// A coordinate of a legend is the exact one rounded to a whole pixel.
::testing::AssertionResult Pixel_Of(double actual, double exact) {
    if (actual == std::round(actual) && std::fabs(actual - exact) <= 0.5 + 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << exact << " rounded";
}

using Shown_Text = Halo_Text;

// The width a text takes in its font.
double Legend_2D_Text_Width(const Shown_Text& t) { return Bitmap_Font_Layout_Width(t.size, t.text); }

class Legend_2D : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Init(MDI);
        MDI.nMDI = 1;
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = MDI_KIND_POSTPROCESSING;
        v.Viewport[2] = 400;
        v.Viewport[3] = 300;
        PST_Reset(PST);
        PST.Contour_MinMax = 0; // kept by the reset
        PST_Resize_PROC(PST.PROC, 1);
        Color_Set_Defaults(0);
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 2;
        Legend(1, 0, 10, 12); // 6 stops, 11 labels over 0 .. 10
    }
    void TearDown() override {
        MDI_Init(MDI);
        PST_Reset(PST);
        PST.Contour_MinMax = 0;
        Color_Set_Defaults(0);
        Color_Map_Current = 0;
        File_Names_Reset(0);
        Tool.Background_Mode = 0;
        Print = Print_Module();
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
    }

    // Slot k over lo .. hi for the variable `code`, spread as the post-processing code spreads it.
    static void Legend(int k, double lo, double hi, int code) {
        Color_Map_Current = static_cast<std::uint8_t>(k);
        Color_Map_Record& m = Color_Map[k];
        m.Stop[1] = m.Band[0] = m.Level[1] = lo;
        m.Stop[m.nStop] = m.Band[m.nBand] = m.Level[m.nLevel] = hi;
        Color_Set_Defaults(2);
        PST.Variable = code;
    }

    static Frame_List Draw() {
        Frame_List list;
        Legend_Draw_2D(1, list);
        return list;
    }

    static std::vector<Shown_Text> Texts(const Frame_List& list) { return Halo_Texts(list); }

    static std::vector<std::string> Words(const Frame_List& list) {
        std::vector<std::string> out;
        for (const Shown_Text& t : Texts(list)) out.push_back(t.text);
        return out;
    }

    // Vertices of the draw items of one primitive, as (x, y) pairs.
    static std::vector<std::vector<double>> Vertices(const Frame_List& list, Frame_Primitive p) {
        std::vector<std::vector<double>> out;
        for (const Frame_Item& i : list.Items)
            if (i.What == Legend_2d_Kind::Draw && i.Primitive == p)
                for (int v = i.First; v < i.First + i.Count; ++v)
                    out.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1]});
        return out;
    }
};

TEST_F(Legend_2D, EachVariableGetsItsLegend) {
    PST.Contour_MinMax = 1;
    PST.Kind = Model_Word(2, 1); // axisymmetric 2-D
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    struct Case {
        int code, slot;
        std::vector<std::string> words; // texts of the legend, in drawing order
    };
    const std::vector<std::string> bar = {"0.000E+0", "1.000E+0", "2.000E+0", "3.000E+0",
                                          "4.000E+0", "5.000E+0", "6.000E+0", "7.000E+0",
                                          "8.000E+0", "9.000E+0", "1.000E+1"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> w = bar;
        w.insert(w.end(), more.begin(), more.end());
        return w;
    };
    const Case cases[] = {
        {5, 1, {}},
        {10, 1, {}},
        {11, 1, {}},
        {12, 1, with({"LOCAL", "LOCAL", "0.000E+0", "0.000E+0"})}, // bar, range word, local block
        {1, 1, with({"GLOBAL", "LOCAL", "0.000E+0", "0.000E+0"})},
        {107, 1, with({"LOCAL"})},                                  // no local block
        {-12, 1, with({"LOCAL", "LOCAL", "0.000E+0", "0.000E+0"})}, // contour off: the size of the code
        {14, 6, {"Elastic", "Plastic"}},
        {90, 4, {"Filled", "Underfilled"}},
        {91, 5, {"Symm_Axis", "Lower_Die_1", "Upper_Die_1"}},
        {110, 5, {"Symm_Axis", "Lower_Die_1", "Upper_Die_1"}},
    };
    for (const Case& c : cases) {
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.code), 0);
        Color_Map_Current = static_cast<std::uint8_t>(c.slot);
        const Frame_List list = Draw();
        EXPECT_EQ(Words(list), c.words) << c.code;
        if (c.words.empty()) {
            EXPECT_TRUE(list.Items.empty()) << c.code;
        }
    }
}

TEST_F(Legend_2D, NoStageOrAPictureWithoutLegendsDrawsNothing) {
    struct Case {
        int stages, target, show_legend;
        bool drawn;
    };
    const Case cases[] = {
        {1, 0, 1, true},  {0, 0, 1, false}, {1, 1, 1, true},
        {1, 1, 0, false}, {1, 0, 0, true}, // the screen always shows it
    };
    for (const Case& c : cases) {
        PST_Resize_PROC(PST.PROC, c.stages);
        MDI.MDI_Table(1).Target = c.target;
        File_Names.Show_Legend = c.show_legend;
        EXPECT_EQ(!Draw().Items.empty(), c.drawn) << c.stages << " " << c.target << " " << c.show_legend;
    }
    // Without a legend slot, and for a window that does not exist, nothing either.
    MDI.MDI_Table(1).Target = 0;
    PST_Resize_PROC(PST.PROC, 1);
    Color_Map_Current = 0;
    EXPECT_TRUE(Draw().Items.empty());
    Color_Map_Current = 1;
    Frame_List list;
    Legend_Draw_2D(2, list);
    Legend_Draw_Bar(0, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Legend_2D, BarVerticesLabelsAndRangeWord) {
    // s = 1: u = 13, p = 15.6; bar left 400 - 20 - 91 = 289, bottom 35.6, 10 pitches (156) high.
    const Frame_List list = Draw();
    const auto strip = Vertices(list, Frame_Primitive::Line_Strip);
    const std::vector<std::vector<double>> outline = {
        {289, 36}, {302, 36}, {302, 192}, {289, 192}, {289, 36}};
    EXPECT_EQ(strip, outline);
    // A tick at each inner label: 10 label steps of 15.6 from 35.6.
    const auto ticks = Vertices(list, Frame_Primitive::Lines);
    ASSERT_EQ(ticks.size(), 20u);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(ticks[2 * (i - 1)][0], 289);
        EXPECT_EQ(ticks[2 * i - 1][0], 302);
        EXPECT_TRUE(Pixel_Of(ticks[2 * i - 1][1], 35.6 + i * 15.6)) << i;
        EXPECT_EQ(ticks[2 * i - 1][1], ticks[2 * (i - 1)][1]);
    }
    // The gradient: 5 bands between the 6 stops, smooth shading around them and flat after.
    const auto tri = Vertices(list, Frame_Primitive::Triangles);
    ASSERT_EQ(tri.size(), 30u);
    EXPECT_EQ(tri.front(), (std::vector<double>{289, 36}));
    EXPECT_EQ(tri[2], (std::vector<double>{302, std::lround(35.6 + 31.2)}));
    EXPECT_EQ(tri.back(), (std::vector<double>{289, 192}));
    std::vector<bool> shades;
    int first_draw = -1;
    for (std::size_t k = 0; k < list.Items.size(); ++k) {
        if (list.Items[k].What == Legend_2d_Kind::Shade) shades.push_back(list.Items[k].Smooth);
        if (list.Items[k].What == Legend_2d_Kind::Draw && first_draw < 0) first_draw = static_cast<int>(k);
    }
    EXPECT_EQ(shades, (std::vector<bool>{true, false}));
    EXPECT_EQ(list.Items[0].What, Legend_2d_Kind::Shade);
    // Bottom vertices in the first stop's colour (0.95 grey), the top ones in the last (red).
    EXPECT_EQ(list.Color[0], 242);
    const std::size_t last = list.Color.size() / 4 - 1;
    const std::size_t top =
        static_cast<std::size_t>(list.Items[static_cast<std::size_t>(first_draw)].First +
                                 list.Items[static_cast<std::size_t>(first_draw)].Count - 1);
    EXPECT_EQ(list.Color[4 * top], 255);
    EXPECT_EQ(list.Color[4 * top + 1], 0);
    EXPECT_EQ(list.Color[4 * last], 0); // the outline and ticks are black
    // Labels beside the bar from the minimum at the bottom to the maximum at the top, then the word.
    const auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 12u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(texts[i].x, 309) << i; // 289 + 19.5, half away from zero
        EXPECT_TRUE(Pixel_Of(texts[i].y, 35.6 - 3.9 + i * 15.6)) << i;
    }
    EXPECT_EQ(texts[0].text, "0.000E+0");
    EXPECT_EQ(texts[10].text, "1.000E+1");
    EXPECT_EQ(texts[11].text, "LOCAL"); // code 12 has a local range after a reset
    EXPECT_TRUE(Pixel_Of(texts[11].y, 20 + 11 * 15.6 + 13));
}

TEST_F(Legend_2D, RangeWordByModeAndCode) {
    struct Case {
        int code, mode;
        const char* word; // nullptr: none
    };
    const Case cases[] = {
        {12, 0, "LOCAL"},  {12, 1, "GLOBAL"},  {12, 2, "USER"},  {12, 5, nullptr},
        {106, 1, "LOCAL"}, {107, 0, "LOCAL"},  {107, 2, "USER"}, {109, 1, "LOCAL"},
        {111, 2, "USER"},  {2000, 0, nullptr}, // a code beyond the range tables has no range (and reads none)
    };
    for (const Case& c : cases) {
        if (c.code <= PST_VARIABLE_CODE_MAX) PST.Contour_Mode[c.code] = c.mode;
        PST.Variable = c.code;
        Frame_List list;
        Legend_Draw_Bar(1, list);
        const auto texts = Texts(list);
        ASSERT_GE(texts.size(), 11u);
        if (c.word == nullptr)
            EXPECT_EQ(texts.size(), 11u) << c.code << " " << c.mode;
        else
            EXPECT_EQ(texts.back().text, c.word) << c.code << " " << c.mode;
    }
}

TEST_F(Legend_2D, LabelNumberFormats) {
    struct Case {
        double value, g;
        const char* text;
    };
    const Case cases[] = {
        {-2.5, 10, "- 2.500E+0"},        {0, 10, "0.000E+0"},         {5e-10, 10, "0.000E+0"},
        {-5e-10, 10, "0.000E+0"},        {123.456, 500, "1.235E+2"},  {9.9e9, 9.9e9, "9.900E+9"},
        {0.00125, 10, "1.250E- 3"},      {1e10, 1e10, "1.00E+10"},    {1e-5, 1e10, "1.00E- 05"},
        {5e-100, 1e10, "0.00E+00"},      {-3e50, 3e50, "- 3.00E+50"}, {1e100, 1e100, "1.0E+100"},
        {-1e-200, 1e100, "- 1.0E- 200"}, {2.5, 1e300, "2.5E+000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Legend_Number_Text(c.value, c.g), c.text) << c.value;
}

TEST_F(Legend_2D, TextColoursAndFontsOfScreenAndPictures) {
    struct Case {
        int target, picture_background, background, print_option;
        bool dark;
    };
    const Case cases[] = {
        {0, 1, 0, 0, false}, {0, 1, 1, 0, true},  {0, 1, 0, 1, true}, // screen: flat or print background
        {1, 1, 0, 0, false}, {1, 1, 1, 0, true},                      // picture as on screen
        {1, 2, 0, 0, true},  {1, -1, 0, 0, true}, {1, 0, 0, 0, true}, // picture on its own background
    };
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Target = c.target;
        File_Names.Background = c.picture_background;
        Tool.Background_Mode = static_cast<std::uint8_t>(c.background);
        Print.Background_Option = c.print_option;
        const auto texts = Texts(Draw());
        ASSERT_FALSE(texts.empty());
        const std::uint8_t ink = c.dark ? 0 : 255;
        for (const Shown_Text& t : texts) {
            EXPECT_EQ(t.text_rgb[0], ink)
                << c.target << c.picture_background << c.background << c.print_option;
            EXPECT_EQ(t.halo_rgb[0], 255 - ink);
            // Pictures use their own font at their own scale (2 here), and every size follows it.
            EXPECT_EQ(t.font, c.target == 1 ? Frame_Font::Print : Frame_Font::Screen);
            EXPECT_EQ(t.size, c.target == 1 ? 26 : 13);
            EXPECT_EQ(t.halo, c.target == 1 ? 2 : 1);
        }
        // The labels stand half a bar right of the bar: 400 - 20 s - 7 u + 1.5 u with u = 13 s.
        EXPECT_EQ(texts[0].x, c.target == 1 ? 217 : 309);
        for (const Shown_Text& t : texts) {
            EXPECT_LE(t.x, 309) << t.text;
            EXPECT_LE(t.x + Legend_2D_Text_Width(t) + t.halo, 400.0) << t.text;
        }
    }
}

// Every legend of a picture, at twice the screen's font, keeps its texts whole inside the picture:
// the bar's labels and range word, the local minimum and maximum block, the die legends.
TEST_F(Legend_2D, PictureTextsStandWholeInsideTheViewport) {
    MDI.MDI_Table(1).Target = 1;
    PST.Contour_MinMax = 1;
    PST.Local_Min[12] = -1.5e2, PST.Local_Max[12] = 1.5e2;
    Legend(1, -150, 150, 12);
    PST.Kind = 3, PST.nSYMM = 1, PST.nUDIE = 2, PST.nLDIE = 2; // die legends of a 3-D result
    int moved = 0;
    for (const int code : {12, 106, 91}) {
        SCOPED_TRACE(code);
        PST.Variable = code;
        const auto texts = Texts(Draw());
        ASSERT_FALSE(texts.empty());
        for (const Shown_Text& t : texts) {
            SCOPED_TRACE(t.text);
            EXPECT_EQ(t.size, 26);
            EXPECT_GE(t.x, 0);
            EXPECT_LE(t.x + Legend_2D_Text_Width(t) + t.halo, 400.0);
            moved += t.x < 309;
        }
    }
    EXPECT_GT(moved, 0);
}

TEST_F(Legend_2D, SizesFollowTheLineWidthUnit) {
    Font_Frame.Scale = 2; // u = 26, p = 31.2: bar left 400 - 40 - 182 = 178, bottom 71.2
    const auto strip = Vertices(Draw(), Frame_Primitive::Line_Strip);
    ASSERT_EQ(strip.size(), 5u);
    EXPECT_EQ(strip[0], (std::vector<double>{178, 71}));
    EXPECT_EQ(strip[2], (std::vector<double>{204, std::lround(71.2 + 312)}));
}

TEST_F(Legend_2D, CategoricalLegendsHaveTwoBandsAndTwoTexts) {
    Legend(6, 0, 1, 14); // grey, red; 2 labels
    const Frame_List list = Draw();
    const auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 2u);
    // Bar 2 pitches high; texts in the middle of each pitch.
    EXPECT_TRUE(Pixel_Of(texts[0].y, 35.6 + 7.8 - 3.9));
    EXPECT_TRUE(Pixel_Of(texts[1].y, 35.6 + 23.4 - 3.9));
    const auto tri = Vertices(list, Frame_Primitive::Triangles);
    ASSERT_EQ(tri.size(), 12u);
    EXPECT_EQ(tri[5], (std::vector<double>{289, std::lround(35.6 + 15.6)}));
    EXPECT_EQ(tri[11], (std::vector<double>{289, std::lround(35.6 + 31.2)}));
    // Each band in one colour: grey below, red above; one divider between them.
    for (int v = 0; v < 6; ++v) EXPECT_EQ(list.Color[4 * v], 224) << v;
    for (int v = 6; v < 12; ++v) {
        EXPECT_EQ(list.Color[4 * v], 255) << v;
        EXPECT_EQ(list.Color[4 * v + 1], 0) << v;
    }
    EXPECT_EQ(Vertices(list, Frame_Primitive::Lines).size(), 2u);
}

TEST_F(Legend_2D, DieLegendsWithAnAxisAndWithPlanes) {
    Legend(5, 0, 4, 91);
    PST_Resize_Upper_Die(PST.UDIE, 1);
    PST_Resize_Lower_Die(PST.LDIE, 1);
    struct Case {
        std::int32_t kind;
        int planes;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {Model_Word(2, 1), 0, {"Symm_Axis", "Lower_Die_1", "Upper_Die_1"}},
        {Model_Word(-2, 1), 0, {"Symm_Axis", "Lower_Die_1", "Upper_Die_1"}},
        {Model_Word(2, 2), 1, {"Plane_1", "Lower_Die_1", "Upper_Die_1"}},
        {Model_Word(3, 0), 2, {"Plane_2", "Plane_1", "Lower_Die_1", "Upper_Die_1"}},
        {Model_Word(-3, 0), 2, {"Plane_2", "Plane_1", "Lower_Die_1", "Upper_Die_1"}},
        {Model_Word(0, 0), 2, {}},
    };
    for (const Case& c : cases) {
        PST.Kind = c.kind;
        PST_Resize_Model_Array4(PST.SYMM, c.planes);
        const Frame_List list = Draw();
        EXPECT_EQ(Words(list), c.words) << c.kind;
        if (c.words.empty()) continue;
        const auto texts = Texts(list);
        // Band 0 has no text; text k sits in band k.
        for (std::size_t k = 0; k < texts.size(); ++k)
            EXPECT_TRUE(Pixel_Of(texts[k].y, 35.6 + 7.8 - 3.9 + (k + 1) * 15.6)) << c.kind << " " << k;
        // One band per body and one below, in the legend colour of the band's number.
        const int bands = static_cast<int>(texts.size()) + 1;
        const auto tri = Vertices(list, Frame_Primitive::Triangles);
        ASSERT_EQ(static_cast<int>(tri.size()), 6 * bands);
        EXPECT_TRUE(Pixel_Of(tri.back()[1], 35.6 + bands * 15.6));
        for (int i = 0; i < bands; ++i) {
            double r = 0, g = 0, b = 0, a = 0;
            Result_Value_To_Color(i, r, g, b, a);
            EXPECT_EQ(list.Color[4 * 6 * i], std::lround(r * 255)) << i;
            EXPECT_EQ(list.Color[4 * 6 * i + 1], std::lround(g * 255)) << i;
            EXPECT_EQ(list.Color[4 * 6 * i + 2], std::lround(b * 255)) << i;
        }
    }
}

TEST_F(Legend_2D, LocalMinimumAndMaximumBlock) {
    PST.Variable = 12;
    PST.Local_Min[12] = -2.5;
    PST.Local_Max[12] = 7;
    PST.Contour_MinMax = 1;
    Frame_List list;
    Legend_Draw_Local_MinMax(1, list);
    const auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 3u);
    // Above the bar: base (11 + 4) pitches; minimum beside the red disk, maximum beside the blue one.
    const double yl = 15 * 15.6;
    EXPECT_EQ(texts[0].text, "LOCAL");
    EXPECT_TRUE(Pixel_Of(texts[0].y, yl + 3 * 15.6));
    EXPECT_EQ(texts[1].text, "- 2.500E+0");
    EXPECT_TRUE(Pixel_Of(texts[1].y, yl + 15.6));
    EXPECT_EQ(texts[2].text, "7.000E+0");
    EXPECT_TRUE(Pixel_Of(texts[2].y, yl + 2 * 15.6));
    // Two disks of 16 slices, radius u / 3, red then blue.
    const auto tri = Vertices(list, Frame_Primitive::Triangles);
    ASSERT_EQ(tri.size(), 96u);
    const double r = 13.0 / 3;
    EXPECT_NEAR(tri[0][0], 289 + 1.5 * r, LEGEND_2D_FLOAT_TOL);
    EXPECT_NEAR(tri[0][1], yl + 15.6 + r, LEGEND_2D_FLOAT_TOL);
    EXPECT_NEAR(tri[48][1], yl + 2 * 15.6 + r, LEGEND_2D_FLOAT_TOL);
    for (int k = 0; k < 48; ++k)
        EXPECT_NEAR(std::hypot(tri[k][0] - tri[0][0], tri[k][1] - tri[0][1]), k % 3 ? r : 0,
                    LEGEND_2D_FLOAT_TOL);
    EXPECT_EQ(list.Color[0], 255);
    EXPECT_EQ(list.Color[2], 0);
    EXPECT_EQ(list.Color[4 * 48], 0);
    EXPECT_EQ(list.Color[4 * 48 + 2], 255);
    // The format follows the signed maximum: a negative one keeps three decimals.
    PST.Local_Max[12] = -2e12;
    list.Clear();
    Legend_Draw_Local_MinMax(1, list);
    EXPECT_EQ(Texts(list)[2].text, "- 2.000E+12");

    // Only while the option is on; for the die load only with die results; never without a legend.
    struct Case {
        int option, code, die_results, slot;
        bool drawn;
    };
    const Case cases[] = {
        {1, 12, 0, 1, true}, {0, 12, 0, 1, false}, {1, 81, 0, 1, false},
        {1, 81, 1, 1, true}, {1, 12, 0, 0, false}, {1, 2000, 0, 1, false},
    };
    PST_Resize_Upper_Die(PST.UDIE, 2);
    for (const Case& c : cases) {
        PST.Contour_MinMax = c.option;
        PST.Variable = c.code;
        PST.UDIE(2).R1.nVal = c.die_results ? 4 : 0;
        Color_Map_Current = static_cast<std::uint8_t>(c.slot);
        list.Clear();
        Legend_Draw_Local_MinMax(1, list);
        EXPECT_EQ(!list.Items.empty(), c.drawn) << c.option << " " << c.code << " " << c.die_results;
    }
}

TEST_F(Legend_2D, TablesWithOneLabelOrStopLeaveNoNaN) {
    Color_Map[1].nLevel = 1;
    Color_Map[1].nStop = 1;
    const Frame_List list = Draw();
    EXPECT_FALSE(list.Items.empty());
    for (double v : list.Vertex) EXPECT_TRUE(std::isfinite(v));
    for (const Frame_Item& i : list.Items)
        if (i.What == Legend_2d_Kind::Text) {
            EXPECT_TRUE(std::isfinite(i.Position[1]));
        }
}

// The colours on screen: the categorical bands exactly, the gradient at its stops.
TEST_F(Legend_2D, ColoursAtTheStopsReachTheScreen) {
    Test_Application();
    Qt_Glyphs_Install();
    MDI.MDI_Table(1).Viewport[2] = 400;
    QImage bands, gradient;
    {
        Legend(6, 0, 1, 14);
        GL_Paint_Widget widget(400, 300, [](int, int) { Legend_Draw_2D(1); });
        bands = widget.Picture();
    }
    {
        Legend(1, 0, 10, 12);
        GL_Paint_Widget widget(400, 300, [](int, int) { Legend_Draw_2D(1); });
        gradient = widget.Picture();
    }
    ASSERT_FALSE(bands.isNull());
    ASSERT_FALSE(gradient.isNull());
    // Elastic / plastic: grey 224 in the lower pitch, red in the upper one.
    EXPECT_EQ(GL_Paint_Widget::Pixel(bands, 295, 44), QColor(224, 224, 224));
    EXPECT_EQ(GL_Paint_Widget::Pixel(bands, 295, 60), QColor(255, 0, 0));
    // Left of the bar the background stays.
    EXPECT_EQ(GL_Paint_Widget::Pixel(bands, 280, 44), QColor(0, 0, 0));
    // The first label ("0.000E+0" from x 309 on the baseline 32) in white glyphs with their black halo.
    int white = 0;
    for (int y = 30; y < 48; ++y)
        for (int x = 309; x < 380; ++x)
            white += GL_Paint_Widget::Pixel(gradient, x, y) == QColor(255, 255, 255);
    EXPECT_GT(white, 20);
    // The gradient near each stop: stop i at 35.6 + 31.2 i, rounded; between two stops the colour goes
    // linearly from one to the next. Rows two pixels off the stops miss the black ticks.
    const double stops[6][3] = {{242, 242, 242}, {0, 0, 255},   {0, 255, 255},
                                {0, 255, 0},     {255, 255, 0}, {255, 0, 0}};
    double at[6];
    for (int i = 0; i < 6; ++i) at[i] = static_cast<double>(std::lround(35.6 + i * 31.2));
    for (int i = 0; i < 6; ++i) {
        const int row = static_cast<int>(i < 5 ? at[i] + 2 : at[i] - 3);
        const double centre = row + 0.5;
        const int band = i < 5 ? i : 4;
        const double f = (centre - at[band]) / (at[band + 1] - at[band]);
        const QColor c = GL_Paint_Widget::Pixel(gradient, 295, row);
        const int got[3] = {c.red(), c.green(), c.blue()};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], stops[band][k] + (stops[band + 1][k] - stops[band][k]) * f, 3)
                << i << " " << k;
    }
}

} // namespace
