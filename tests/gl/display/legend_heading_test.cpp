// The heading of a post-processing window: its title and unit by field code, analysis kind and unit
// system, the flow-line titles (those of a 2-D result read from its file among them), the texts kept
// for codes without a title, the time and scale-factor formats, where the lines stand and in which
// font and colours on screen and in pictures, the texts in each language, and its glyphs on the
// screen.
#include "../../shots.h"
#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "gl/legend_heading.h"
#include "gl_paint_widget.h"
#include "halo_texts.h"
#include "mesh/model_record.h"
#include "model/records/flow_lines.h"
#include "model/records/post_record.h"
#include "model/records/tool_module.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/qt/qt_glyphs.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_flow_lines.h"
#include "post/q2dsrf_later.h"
#include "post/q2dsrf_records.h"
#include "tests/q2dsrf_test_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class Legend_Heading : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = MDI_KIND_POSTPROCESSING;
        v.Viewport[2] = 400;
        v.Viewport[3] = 300;
        PST_Reset(PST);
        PST.Kind = 2;
        PST.Unit = 2;
        PST.Time = 1.5;
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 2;
    }
    void TearDown() override {
        MDI_Init(MDI);
        PST_Reset(PST);
        File_Names_Reset(0);
        Tool.Background_Mode = 0;
        Language_Index = LANGUAGE_ENGLISH;
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
    }

    static Frame_List Draw() {
        Frame_List list;
        PST_Legend_Variable_Title(1, list);
        return list;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const Halo_Text& l : Halo_Texts(Draw())) out.push_back(l.text);
        return out;
    }

    // The title and the unit line of a field code.
    static std::vector<std::string> Title_And_Unit(std::int32_t variable) {
        PST.Variable = variable;
        const std::vector<std::string> texts = Texts();
        if (texts.size() < 3) return texts;
        return {texts[0], texts[2]};
    }
};

} // namespace

TEST_F(Legend_Heading, TitleAndUnitByCodeKindAndUnitSystem) {
    struct Case {
        std::int32_t Variable, Kind, Unit;
        const char *Title, *Unit_Line;
    };
    const Case cases[] = {
        {5, 2, 1, "CLEAR STATE VARIABLES", "UNIT:  "},
        {12, -3, 1, "NODAL DISPLACEMENT", "UNIT:  mm"},
        {12, -2, 2, "NODAL DISPLACEMENT", "UNIT:  mm"},
        {12, 3, 2, "NODAL VELOCITY", "UNIT:  mm/s"},
        {13, 2, 1, "FOLDING", "UNIT:  deg"},
        {21, 2, 1, "EFFECTIVE STRAIN", "UNIT:  "},
        {40, 3, 2, "EFFECTIVE STRAIN", "UNIT:  "},
        {27, 3, 2, "STRAIN: ZX", "UNIT:  "},
        {47, 3, 2, "STRAIN RATE: ZX", "UNIT:  /s"},
        {52, 2, 2, "|SHEAR STRAIN RATE: MAX |", "UNIT:  /s"},
        {60, 2, 1, "HYDROSTATIC PRESSURE", "UNIT:  kgf/mm^2"},
        {61, 2, 2, "EFFECTIVE STRESS", "UNIT:  MPa"},
        {73, 3, 0, "VON MISES STRESS", "UNIT:  MPa"}, // no unit system known: N and mm
        {78, 2, 1, "POROUS: CRACK POSSIBILITY", "UNIT:  MPa s"},
        {78, 2, 2, "POROUS: CRACK POSSIBILITY", "UNIT:  MPa s"},
        {82, 2, 1, "TEMPERATURE: WORKPIECE & DIE", "UNIT:  C"},
        {93, 2, 1, "DIE WEAR", "UNIT:  kgf mm"},
        {93, 2, 2, "DIE WEAR", "UNIT:  N mm"},
        {94, 3, 1, "NODAL FORCE", "UNIT:  kgf"},
        {95, 3, 2, "INTERFACIAL STRESS", "UNIT:  MPa"},
        {103, 2, 1, "HARDNESS: VICKERS", "UNIT:  kgf/mm^2"},
        {103, 2, 2, "HARDNESS: VICKERS", "UNIT:  kgf/mm^2"},
        {111, 3, 2, "BOUNDARY CONDITION: FIXED DOF3", "UNIT:  "},
        // A negated code (a step changed since the variable was chosen) and a history graph shown
        // (high half): the field code alone counts.
        {Model_Word(-61, 0), 2, 1, "EFFECTIVE STRESS", "UNIT:  kgf/mm^2"},
        {Model_Word(41, 118), 2, 1, "EFFECTIVE STRAIN RATE", "UNIT:  /s"},
    };
    for (const Case& c : cases) {
        PST.Kind = c.Kind;
        PST.Unit = c.Unit;
        EXPECT_EQ(Title_And_Unit(c.Variable), (std::vector<std::string>{c.Title, c.Unit_Line})) << c.Variable;
    }
}

// A code without a title draws nothing and leaves the kept texts; flow settings that give no title
// show the last title and unit.
TEST_F(Legend_Heading, CodesWithoutATitleKeepTheLastTexts) {
    PST.Kind = 3;
    PST.Unit = 2;
    ASSERT_EQ(Title_And_Unit(61), (std::vector<std::string>{"EFFECTIVE STRESS", "UNIT:  MPa"}));
    for (std::int32_t code : {0, 4, 6, 19, 34, 54, 74, 79, 89, 100, 105, 112, 130}) {
        PST.Variable = code;
        EXPECT_TRUE(Draw().Items.empty()) << code;
    }
    // No direction on.
    PST.Flow3D.Horizontal = PST.Flow3D.Vertical = PST.Flow3D.Rotational = 0;
    EXPECT_EQ(Title_And_Unit(10), (std::vector<std::string>{"EFFECTIVE STRESS", "UNIT:  MPa"}));
    // A title again: the unit emptied with it.
    PST.Flow3D.List_Choice = 2;
    PST.Flow3D.Rotational = 1;
    EXPECT_EQ(Title_And_Unit(10), (std::vector<std::string>{"FLOW LINE: CUBE (ZZ)", "UNIT:  "}));
}

TEST_F(Legend_Heading, FlowLineAndFlowSurfaceTitles) {
    struct Case {
        std::int32_t Kind; // analysis kind word
        std::int32_t Shape, H, V, R;
        std::int32_t Grid; // 2-D grid word
        std::int32_t Code;
        const char* Title;                 // nullptr: the title before stays
        std::int32_t Edges = 0, Cells = 0; // the rotational net's counts (cells and edges form)
    };
    const Case cases[] = {
        {3, 1, 1, 0, 0, 0, 10, "FLOW LINE: CYLINDER (RR)"},
        {3, 1, 0, 1, 1, 0, 10, "FLOW LINE: CYLINDER (THETA & ZZ)"},
        {-3, 1, 1, 1, 1, 0, 11, "FLOW SURFACE: CYLINDER (RR & THETA & ZZ)"},
        {3, 2, 1, 1, 0, 0, 10, "FLOW LINE: CUBE (XX & YY)"},
        {3, 2, 0, 0, 1, 0, 10, "FLOW LINE: CUBE (ZZ)"},
        {3, 3, 1, 0, 1, 0, 10, "FLOW LINE: SPHERE (RR & PHI)"},
        {3, 3, 0, 1, 1, 0, 11, "FLOW SURFACE: SPHERE (THETA & PHI)"},
        {3, 4, 1, 0, 0, 0, 10, nullptr}, // unknown shape
        {3, 2, 1, 2, 0, 0, 10, nullptr}, // a switch neither 0 nor 1
        {2, 0, 0, 0, 0, Model_Word(1, 1), 10, "FLOW LINE: BOX (HORZ)"},
        {Model_Word(2, 2), 0, 0, 0, 0, Model_Word(1, 2), 10, "FLOW LINE: BOX (VERT)"},
        {-2, 0, 0, 0, 0, Model_Word(1, 3), 11, "FLOW SURFACE: CYLINDER (HORZ & VERT)"},
        {2, 0, 0, 0, 0, Model_Word(2, 1), 10, "FLOW LINE: BOUNDARY (HORZ)"},
        {2, 0, 0, 0, 0, Model_Word(2, 3), 10, "FLOW LINE: BOUNDARY (HORZ & VERT)"},
        {2, 0, 0, 0, 0, Model_Word(2, 2), 11, "FLOW SURFACE: CYLINDER BOUNDARY (VERT)"},
        {2, 0, 0, 0, 0, Model_Word(3, 1), 10, nullptr}, // unknown pattern
        // A plane-strain result on the rotational net, whatever the grid word holds; an axisymmetric
        // one on the same net takes the grid word.
        {Model_Word(2, 2), 0, 0, 0, 0, Model_Word(1, 1), 10, "FLOW LINE: CIRCLE (RR & THETA)", 8, 0},
        {Model_Word(-2, 2), 0, 0, 0, 0, Model_Word(3, 7), 11, "FLOW SURFACE: CYLINDER (RR & THETA)", 0, 2},
        {Model_Word(2, 1), 0, 0, 0, 0, Model_Word(2, 2), 10, "FLOW LINE: BOUNDARY (VERT)", 8, 2},
        {Model_Word(3, 2), 1, 0, 1, 0, 0, 10, "FLOW LINE: CYLINDER (THETA)", 8, 2},
        {2, 0, 0, 0, 0, Model_Word(1, 4), 11, nullptr}, // unknown directions
        {1, 1, 1, 0, 0, Model_Word(1, 1), 10, nullptr}, // an analysis kind without flow titles
    };
    for (const Case& c : cases) {
        PST.Kind = 2;
        ASSERT_EQ(Title_And_Unit(21)[0], "EFFECTIVE STRAIN");
        PST.Kind = c.Kind;
        PST.Flow3D.List_Choice = c.Shape;
        PST.Flow3D.Horizontal = c.H, PST.Flow3D.Vertical = c.V, PST.Flow3D.Rotational = c.R;
        PST.Flow2D.Options = c.Grid;
        PST.Flow2D.Setting[GRID_NSEG] = c.Edges;
        PST.Flow2D.Setting[GRID_NCELL] = c.Cells;
        const std::vector<std::string> seen = Title_And_Unit(c.Code);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], c.Title ? c.Title : "EFFECTIVE STRAIN") << c.Shape << " " << c.Grid;
        EXPECT_EQ(seen[1], "UNIT:  ");
    }
}

// A 2-D result opened from its file: a plane-strain forming whose flow net is the rotational one of
// cells and edges heads its flow lines and flow surfaces with the circle and cylinder titles; the
// same file as an axisymmetric result, and a plane-strain one on a lattice net, with the grid word's.
TEST_F(Legend_Heading, APlaneStrainResultOnItsRotationalNetHeadsItsFlowLinesWithTheCircle) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("heading_" + std::to_string(::getpid()) + ".q2dsrf"))
            .string();
    Q2DSRF_Later_Readers later;
    later.Flow_Lines = Q2DSRF_Flow_Lines_Of_Step; // as the program installs it
    const Q2DSRF_Later_Readers before = Q2DSRF_Set_Later_Readers(later);
    Test_Application();
    Qt_Glyphs_Install();
    struct Case {
        const char* Name;
        std::int32_t Symmetry; // 1 axisymmetric, 2 plane strain
        std::int32_t Net_Kind; // 1 cells and edges, 2 a lattice
        const char* Line;
        const char* Surface;
    };
    const Case cases[] = {
        {"plane strain, rotational net", 2, 1, "FLOW LINE: CIRCLE (RR & THETA)",
         "FLOW SURFACE: CYLINDER (RR & THETA)"},
        {"axisymmetric, rotational net", 1, 1, "FLOW LINE: BOX (HORZ)", "FLOW SURFACE: CYLINDER (HORZ)"},
        {"plane strain, lattice", 2, 2, "FLOW LINE: BOX (HORZ)", "FLOW SURFACE: CYLINDER (HORZ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q2D_Test_File file;
        Q2D_Test_Flow_Net net;
        net.Kind = c.Net_Kind;
        if (c.Net_Kind == 1) {
            net.XY = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1};
            net.Cells = {1, 2, 5, 4, 2, 3, 6, 5};
        } else {
            net.nI = net.nJ = 1;
            net.XY = {0, 0, 1, 0, 0, 1, 1, 1};
        }
        file.Flow_Net = net;
        ASSERT_TRUE(Q2D_Write_Test_File(path, file, 1, [&c](std::size_t) {
            Q2D_Test_Step st;
            st.Number = 10;
            st.Symmetry = c.Symmetry;
            for (int j = 0; j <= 1; ++j)
                for (int i = 0; i <= 2; ++i) st.XY.insert(st.XY.end(), {double(i), double(j)});
            st.Elements = {1, 2, 5, 4, 2, 3, 6, 5};
            st.C_Sections[2] = q2d_test::Loop_Codes(6, {{1, 2, 3, 6, 5, 4}});
            return st;
        }));
        PST_Reset(PST);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PST.Kind = 2; // a 2-D forming result, as the opening sets it
        ASSERT_TRUE(Q2DSRF_Open_Result(path));
        ASSERT_EQ(Model_Word_High(PST.Kind), c.Symmetry);
        EXPECT_EQ(Title_And_Unit(10), (std::vector<std::string>{c.Line, "UNIT:  "}));
        EXPECT_EQ(Title_And_Unit(11), (std::vector<std::string>{c.Surface, "UNIT:  "}));
        if (c.Symmetry != 2 || c.Net_Kind != 1) continue;
        // On the screen, in English and in Japanese: the title's band is drawn, as far as the English
        // title reaches in both.
        for (const auto& [language, shot] : {std::pair{LANGUAGE_ENGLISH, "post_heading_circle_en.png"},
                                             std::pair{LANGUAGE_JAPANESE, "post_heading_circle_ja.png"}}) {
            Language_Index = language;
            PST.Variable = 10;
            GL_Paint_Widget widget(400, 300, [](int, int) { PST_Legend_Variable_Title(1); });
            const QImage picture = widget.Picture();
            ASSERT_FALSE(picture.isNull());
            shots::Save_Picture(QPixmap::fromImage(picture), shot);
            int title = 0, right = 0;
            for (int y = 258; y < 280; ++y)
                for (int x = 0; x < 400; ++x) {
                    const bool lit = GL_Paint_Widget::Pixel(picture, x, y) == QColor(255, 255, 255);
                    title += lit;
                    right = lit ? std::max(right, x) : right;
                }
            EXPECT_GT(title, 150) << shot;
            // The whole title, to the end of "(RR & THETA)", which starts 20 pixels in.
            const double width = Bitmap_Font_Text_Width(20, c.Line);
            EXPECT_GT(width, 150) << shot;
            EXPECT_GT(right, 20 + 0.95 * width) << shot;
        }
        Language_Index = LANGUAGE_ENGLISH;
    }
    Q2DSRF_Set_Later_Readers(before);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    std::filesystem::remove(path);
}

TEST_F(Legend_Heading, TimeAndScaleFactorFormats) {
    const std::pair<double, const char*> times[] = {
        {1.5, "1.500000E+00"},      {0.00123, "1.230000E-03"},   {0.0, "0.000000E+00"},
        {-2.5e-7, "-2.500000E-07"}, {12345.678, "1.234568E+04"}, {9.9999996, "1.000000E+01"},
    };
    for (const auto& [time, text] : times) {
        EXPECT_EQ(PST_Heading_Time_Text(time), text);
        PST.Time = time;
        PST.Variable = 21;
        const std::vector<std::string> lines = Texts();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], std::string("TIME: ") + text);
    }
    const std::pair<double, const char*> factors[] = {
        {1.0, "1"}, {2.5, "2.5"},   {10.0, "10"},   {1.23456, "1.2346"},
        {0.0, "0"}, {-0.5, "-0.5"}, {0.00004, "0"}, {1234.5, "1234.5"},
    };
    for (const auto& [factor, text] : factors) EXPECT_EQ(PST_Heading_Scale_Text(factor), text) << factor;
}

// Where the lines stand, their fonts, and the red scale line only while the deformed shape is shown.
TEST_F(Legend_Heading, LinesFontsAndTheScaleFactorLine) {
    PST.Variable = 61;
    PST.Scale.Factor = 2.5;
    {
        const auto lines = Halo_Texts(Draw());
        ASSERT_EQ(lines.size(), 3u); // no deformed shape: no fourth line
    }
    PST.Deformed_Switch = 1;
    struct Case {
        int Target;
        double X, Y[4];
        Frame_Font Font;
        int Title_Size, Size;
        double Halo;
    };
    // Screen, s = 1: x 20, H - 40, H - 63, H - 86, 35.6 from the bottom. Picture, s = 2: x 40,
    // H - 80, H - 126, H - 172, 71.2.
    const Case cases[] = {{0, 20, {260, 237, 214, 35}, Frame_Font::Screen, 20, 13, 1},
                          {1, 40, {220, 174, 128, 71}, Frame_Font::Print, 40, 26, 2}};
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Target = c.Target;
        const auto lines = Halo_Texts(Draw());
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3].text, "DEFORMATION SCALE FACTOR:  2.5");
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(lines[k].x, c.X) << k;
            EXPECT_EQ(lines[k].y, c.Y[k]) << k;
            EXPECT_EQ(lines[k].font, c.Font);
            EXPECT_EQ(lines[k].size, k == 0 ? c.Title_Size : c.Size);
            EXPECT_EQ(lines[k].halo, c.Halo);
        }
        EXPECT_EQ(lines[3].text_rgb[0], 255);
        EXPECT_EQ(lines[3].text_rgb[1], 0);
        EXPECT_EQ(lines[3].text_rgb[2], 0);
        EXPECT_EQ(lines[3].halo_rgb[0], lines[0].halo_rgb[0]);
    }
    // A font scale below 1: the halo copies fall under the text.
    MDI.MDI_Table(1).Target = 0;
    Font_Frame.Scale = 0.9f;
    for (const Halo_Text& l : Halo_Texts(Draw())) EXPECT_EQ(l.halo, 0) << l.text;
}

TEST_F(Legend_Heading, ColoursByTargetAndBackgroundAndTheHiddenTitle) {
    struct Case {
        int Target, Picture_Background, Flat;
        bool Dark; // black text on a white halo
    };
    const Case cases[] = {
        {1, 2, 0, true}, {1, -1, 0, true}, {1, -2, 1, true}, // a picture on white or transparent
        {1, 1, 1, true}, {1, 1, 0, false},                   // a picture as the screen shows it
        {0, 2, 1, true}, {0, 2, 0, false},                   // the screen by its own background
    };
    PST.Variable = 21;
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Target = c.Target;
        File_Names.Background = c.Picture_Background;
        Tool.Background_Mode = static_cast<std::uint8_t>(c.Flat);
        const auto lines = Halo_Texts(Draw());
        ASSERT_EQ(lines.size(), 3u);
        const std::uint8_t ink = c.Dark ? 0 : 255;
        for (const Halo_Text& l : lines) {
            EXPECT_EQ(l.text_rgb[0], ink) << c.Target << " " << c.Picture_Background << " " << c.Flat;
            EXPECT_EQ(l.halo_rgb[0], 255 - ink);
        }
    }
    // "Hide &Title" hides the heading of pictures only.
    File_Names.Show_Title = 0;
    MDI.MDI_Table(1).Target = 1;
    EXPECT_TRUE(Draw().Items.empty());
    MDI.MDI_Table(1).Target = 0;
    EXPECT_EQ(Halo_Texts(Draw()).size(), 3u);
    // No window.
    Frame_List none;
    PST_Legend_Variable_Title(2, none);
    EXPECT_TRUE(none.Items.empty());
}

// The heading reads in English in every language, an unknown one too; its lines reach the screen at
// their places.
TEST_F(Legend_Heading, InEnglishInEachLanguageAndDrawnOnTheScreen) {
    Test_Application();
    Qt_Glyphs_Install();
    PST.Variable = 61;
    PST.Deformed_Switch = 1;
    PST.Scale.Factor = 2.5;
    const std::vector<std::string> lines = {"EFFECTIVE STRESS", "TIME: 1.500000E+00", "UNIT:  MPa",
                                            "DEFORMATION SCALE FACTOR:  2.5"};
    const struct {
        std::int32_t Language;
        std::vector<std::string> Lines;
        const char* Shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, lines, "post_heading_en.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED, lines, "post_heading_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, lines, nullptr},
        {LANGUAGE_JAPANESE, lines, "post_heading_ja.png"},
        {LANGUAGE_KOREAN, lines, "post_heading_ko.png"},
        {7, lines, nullptr},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        EXPECT_EQ(Texts(), c.Lines) << c.Language;
        if (!c.Shot) continue;
        GL_Paint_Widget widget(400, 300, [](int, int) { PST_Legend_Variable_Title(1); });
        const QImage picture = widget.Picture();
        ASSERT_FALSE(picture.isNull());
        shots::Save_Picture(QPixmap::fromImage(picture), c.Shot);
        // Pixels of each line's colour in its band, from its baseline up, and none right of the
        // texts' reach.
        const auto count = [&](int y0, int y1, const QColor& colour) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < 400; ++x) n += GL_Paint_Widget::Pixel(picture, x, y) == colour;
            return n;
        };
        const QColor white(255, 255, 255), red(255, 0, 0);
        EXPECT_GT(count(258, 280, white), 100) << "title";
        EXPECT_GT(count(235, 250, white), 60) << "time";
        EXPECT_GT(count(212, 227, white), 30) << "unit";
        EXPECT_GT(count(33, 48, red), 60) << "scale factor";
        EXPECT_EQ(count(100, 200, white), 0) << "between the lines";
    }
}
