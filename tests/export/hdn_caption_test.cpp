/*
 * Checks the legend texts that HDN_Result_Caption adds to the text list of the global HDN: a
 * caption, the time, the unit and, with the deformed shape on, a scale factor. Input and output
 * both travel through globals: a test sets fields of PST, File_Names, MDI and HDN.Range, makes the
 * call and reads the entries back through Caption_Texts_Of_HDN. The call appends, so a test that
 * wants its lines at entry 1 sets HDN.nLabel to 0 first, and the extent has to be in place before
 * the call. The derived fixture takes the same legend through DXF_Prepare_View and DXF_Export_File
 * and looks for it among the TEXT entities of the written file.
 */
#include "export/hdn_caption.h"

#include "dxf_export_fixture.h"
#include "export/dxf_export.h"
#include "export/dxf_view.h"
#include "export/hdn_collect.h"
#include "export/hdn_legend_labels.h"
#include "hdn_fixture.h"
#include "model_cut_fixture.h"

#include "model/post_view/color_maps.h"
#include "model/records/model_arrays.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One entry of the text list, its characters up to the NUL, with position, height and colour
// gathered from the parallel HDN arrays.
struct Caption_Seen {
    std::string Text;
    float X, Y, Height;
    int Red, Green, Blue;
};

// The texts of HDN from entry `first` on; each must end in a NUL with only blanks after it.
std::vector<Caption_Seen> Caption_Texts_Of_HDN(int first = 1) {
    std::vector<Caption_Seen> out;
    for (int i = first; i <= HDN.nLabel; ++i) {
        const Fixed_Text<261>& t = HDN.Label_Text(i);
        // Built from pointer and length, so the string keeps the NUL and everything behind it for
        // the checks below.
        const std::string all(t.C, t.Length);
        const std::size_t nul = all.find('\0');
        EXPECT_NE(nul, std::string::npos) << "text " << i;
        // An entry without a NUL is reported and left out, so the result can be shorter than
        // HDN.nLabel. The checks are EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        if (nul == std::string::npos) continue;
        EXPECT_EQ(all.find_first_not_of(' ', nul + 1), std::string::npos) << "text " << i;
        // The value and flag arrays are flat, 1-based and hold three numbers per text: text 2 has
        // X, Y and height in values 4, 5, 6 and red, green, blue in flags 4, 5, 6.
        out.push_back({all.substr(0, nul), HDN.Label_Value(3 * i - 2), HDN.Label_Value(3 * i - 1),
                       HDN.Label_Value(3 * i), HDN.Label_Flag(3 * i - 2), HDN.Label_Flag(3 * i - 1),
                       HDN.Label_Flag(3 * i)});
    }
    return out;
}

// A post window over a drawing 0 .. 400 by 0 .. 200 (s = 0.5, caption height 10), a 3-D forming
// result in N and mm at time 0.0125, the deformed shape off.
class HDN_Caption : public ::testing::Test {
protected:
    // The reset and the window set-up come first, so that the values assigned after them are the
    // ones a test starts from.
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        Set_Extent(0, 400, 0, 200);
        PST.Kind = 3;
        PST.Unit = 2;
        PST.Time = 0.0125;
        PST.Deformed_Switch = 0;
        PST.Scale = PST_Scale_Group();
        PST.Flow3D = PST_Flow_3D();
        PST.Flow2D = PST_Flow_2D();
        File_Names.Show_Title = 1;
    }
    // These records are globals that outlive the test, so the fields changed here are put back for
    // whatever runs next in the same process.
    void TearDown() override {
        cut_test::Reset_All();
        PST.Flow3D = PST_Flow_3D();
        PST.Flow2D = PST_Flow_2D();
        PST.Scale = PST_Scale_Group();
        File_Names.Show_Title = 1;
    }
    // HDN.Range holds minimum and maximum in turn for x, y and z. The z range is fixed at 0 .. 1,
    // as the expected legend positions are worked out from x and y only.
    static void Set_Extent(double xmin, double xmax, double ymin, double ymax) {
        const double box[6] = {xmin, xmax, ymin, ymax, 0, 1};
        std::copy(box, box + 6, HDN.Range);
    }
    // The caption and the unit line of one call on an empty text list.
    static std::pair<std::string, std::string> Caption_And_Unit() {
        HDN.nLabel = 0;
        HDN_Result_Caption(post_view::WINDOW);
        const auto texts = Caption_Texts_Of_HDN();
        // The marker equals no expected caption or unit, so a call that adds too few lines fails
        // the comparison instead of indexing past the end. Index 1, passed over in the normal
        // return, is the time line.
        if (texts.size() < 3) return {"<none>", "<none>"};
        return {texts[0].Text, texts[2].Text};
    }
};

TEST_F(HDN_Caption, CaptionAndUnitByCodeKindAndUnitSystem) {
    struct Case {
        std::int16_t Code; // low half of the variable word
        std::int16_t Kind; // low half of the analysis word
        std::int32_t Unit;
        const char* Caption;
        const char* Unit_Line;
    };
    // The sign of the code plays no part (61 and -61 agree), but the sign of the analysis kind
    // does for code 12: -3 and -2 give a displacement in mm, 1 and 3 a velocity in mm/s. Hardness
    // keeps kgf/mm^2 under both unit systems, while stress follows the system. A quantity without
    // a unit still gets its line, ending in the two blanks.
    const Case cases[] = {
        {73, 3, 1, "VON MISES STRESS", "UNIT:  kgf/mm^2"},
        {73, 3, 2, "VON MISES STRESS", "UNIT:  MPa"},
        {73, 3, 0, "VON MISES STRESS", "UNIT:  MPa"}, // anything but 1 is N and mm
        {103, 3, 1, "HARDNESS: VICKERS", "UNIT:  kgf/mm^2"},
        {103, 3, 2, "HARDNESS: VICKERS", "UNIT:  kgf/mm^2"},
        {61, 3, 2, "EFFECTIVE STRESS", "UNIT:  MPa"},
        {-61, 3, 2, "EFFECTIVE STRESS", "UNIT:  MPa"},
        {12, -3, 2, "NODAL DISPLACEMENT", "UNIT:  mm"},
        {12, -2, 2, "NODAL DISPLACEMENT", "UNIT:  mm"},
        {12, 1, 2, "NODAL VELOCITY", "UNIT:  mm/s"},
        {12, 3, 2, "NODAL VELOCITY", "UNIT:  mm/s"},
        {5, 3, 2, "CLEAR STATE VARIABLES", "UNIT:  "},
        {40, 3, 2, "EFFECTIVE STRAIN", "UNIT:  "},
        {52, 3, 2, "|SHEAR STRAIN RATE: MAX |", "UNIT:  /s"},
        {82, 3, 2, "TEMPERATURE: WORKPIECE & DIE", "UNIT:  C"},
        {93, 3, 1, "DIE WEAR", "UNIT:  kgf mm"},
        {93, 3, 2, "DIE WEAR", "UNIT:  N mm"},
        {94, 3, 1, "NODAL FORCE", "UNIT:  kgf"},
        {94, 3, 2, "NODAL FORCE", "UNIT:  N"},
        {102, 3, 2, "MICROSTRUCTURE", "UNIT:  um"},
        {111, 3, 2, "BOUNDARY CONDITION: FIXED DOF3", "UNIT:  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Code) + " kind " + std::to_string(c.Kind) + " unit " +
                     std::to_string(c.Unit));
        PST.Variable = Model_Word(c.Code, 121); // the high half (a history code) plays no part
        PST.Kind = Model_Word(c.Kind, 1);
        PST.Unit = c.Unit;
        const auto [caption, unit] = Caption_And_Unit();
        EXPECT_EQ(caption, c.Caption);
        EXPECT_EQ(unit, c.Unit_Line);
    }
}

// A code without a caption suppresses the time and unit lines too, and leaves existing entries
// alone. Several codes are direct neighbours of ones with a caption, such as 74 after 73 and 112
// after 111.
TEST_F(HDN_Caption, CodesWithoutCaptionAppendNothing) {
    HDN_Reserve_Labels(HDN, 1);
    const std::uint8_t black[3] = {0, 0, 0};
    HDN_Append_Label(HDN, 1, 2, 3, black, "+1.000E+0");
    for (const std::int16_t code :
         {0, 4, 6, 9, 15, 20, 34, 39, 54, 59, 74, 79, 83, 89, 96, 100, 105, 112, -200}) {
        PST.Variable = Model_Word(code, 0);
        HDN_Result_Caption(post_view::WINDOW);
        // The count is not reset between codes, so once one code adds lines the later ones are
        // reported as well; the first reported code is the one to look at.
        EXPECT_EQ(HDN.nLabel, 1) << code;
    }
    EXPECT_EQ(Caption_Texts_Of_HDN()[0].Text, "+1.000E+0");
}

TEST_F(HDN_Caption, FlowCaptionsByShapeDirectionsAndGrid) {
    struct Case {
        const char* Name;
        std::int16_t Code, Kind, Symmetry; // symmetry: the high half of the analysis word
        std::int32_t Shape, Dir1, Dir2, Dir3;
        std::int32_t Pattern, Direction, Segments, Cells;
        const char* Caption; // "" where the settings match no caption
    };
    // Kind 3 or -3 reads the shape and the three direction switches, kind 2 or -2 the pattern,
    // direction and symmetry. With symmetry 2, a nonzero segment or cell count decides the caption
    // alone: pattern 7 and direction 9 match nothing by themselves, yet 4 segments give CIRCLE (RR
    // & THETA). With symmetry 1 the same counts change nothing. One switch of 2 voids the whole
    // 3-D caption, even beside a valid 1.
    const Case cases[] = {
        {"cylinder", 10, 3, 0, 1, 1, 0, 1, 1, 1, 0, 0, "FLOW LINE: CYLINDER (RR & ZZ)"},
        {"sphere surface", 11, 3, 0, 3, 0, 1, 1, 1, 1, 0, 0, "FLOW SURFACE: SPHERE (THETA & PHI)"},
        {"cube, all", 10, -3, 0, 2, 1, 1, 1, 1, 1, 0, 0, "FLOW LINE: CUBE (XX & YY & ZZ)"},
        {"cylinder, one", 11, 3, 0, 1, 0, 1, 0, 1, 1, 0, 0, "FLOW SURFACE: CYLINDER (THETA)"},
        {"3-D, no direction", 10, 3, 0, 1, 0, 0, 0, 1, 1, 0, 0, ""},
        {"3-D, switch 2", 10, 3, 0, 1, 1, 2, 0, 1, 1, 0, 0, ""},
        {"3-D, shape 4", 10, 3, 0, 4, 1, 0, 0, 1, 1, 0, 0, ""},
        {"3-D, shape 0", 11, 3, 0, 0, 1, 0, 0, 1, 1, 0, 0, ""},
        {"box horizontal", 10, 2, 1, 1, 1, 0, 0, 1, 1, 0, 0, "FLOW LINE: BOX (HORZ)"},
        {"box both", 10, -2, 1, 1, 1, 0, 0, 1, 3, 0, 0, "FLOW LINE: BOX (HORZ & VERT)"},
        {"boundary vertical", 10, 2, 2, 1, 1, 0, 0, 2, 2, 0, 0, "FLOW LINE: BOUNDARY (VERT)"},
        {"cylinder vertical", 11, 2, 1, 1, 1, 0, 0, 1, 2, 0, 0, "FLOW SURFACE: CYLINDER (VERT)"},
        {"cylinder boundary", 11, 2, 1, 1, 1, 0, 0, 2, 3, 0, 0,
         "FLOW SURFACE: CYLINDER BOUNDARY (HORZ & VERT)"},
        {"plane strain, listed segments", 10, 2, 2, 1, 1, 0, 0, 7, 9, 4, 0, "FLOW LINE: CIRCLE (RR & THETA)"},
        {"plane strain, listed cells", 11, -2, 2, 1, 1, 0, 0, 1, 1, 0, 3,
         "FLOW SURFACE: CYLINDER (RR & THETA)"},
        {"axisymmetric, listed grid", 10, 2, 1, 1, 1, 0, 0, 2, 1, 4, 3, "FLOW LINE: BOUNDARY (HORZ)"},
        {"2-D, pattern 3", 10, 2, 1, 1, 1, 0, 0, 3, 1, 0, 0, ""},
        {"2-D, direction 0", 11, 2, 1, 1, 1, 0, 0, 1, 0, 0, 0, ""},
        {"2-D, direction 4", 10, 2, 1, 1, 1, 0, 0, 2, 4, 0, 0, ""},
        {"other analysis kind", 10, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A caption with a unit just before: settings without a caption give empty texts, not these.
        PST.Variable = 73;
        PST.Kind = 3;
        EXPECT_EQ(Caption_And_Unit().first, "VON MISES STRESS");
        PST.Variable = c.Code;
        PST.Kind = Model_Word(c.Kind, c.Symmetry);
        PST.Flow3D.List_Choice = c.Shape;
        // The switches name the axes in this order: for a cylinder RR, THETA, ZZ, so 1, 0, 1 reads
        // (RR & ZZ).
        PST.Flow3D.Horizontal = c.Dir1, PST.Flow3D.Vertical = c.Dir2, PST.Flow3D.Rotational = c.Dir3;
        // Pattern goes into the low half and direction into the high half of one word; direction 3
        // stands for both HORZ and VERT.
        PST.Flow2D.Options =
            Model_Word(static_cast<std::int16_t>(c.Pattern), static_cast<std::int16_t>(c.Direction));
        PST.Flow2D.Setting[GRID_NSEG] = c.Segments;
        PST.Flow2D.Setting[GRID_NCELL] = c.Cells;
        const auto [caption, unit] = Caption_And_Unit();
        EXPECT_EQ(caption, c.Caption);
        // The call just before left "UNIT:  MPa", so a unit carried over from it would show here.
        EXPECT_EQ(unit, "UNIT:  ");
    }
}

// The lines of a 400 x 200 drawing (s = 0.5, h = 10) after two texts already there: caption 4h above
// the top, time 2h, unit h, all at the left edge; the red scale factor on the bottom edge.
TEST_F(HDN_Caption, LegendLinesPlacedAboveAndAtTheFootOfTheDrawing) {
    Set_Extent(-100, 300, 50, 250);
    PST.Variable = 61;
    for (const int deformed : {0, 1}) {
        SCOPED_TRACE(deformed);
        HDN_Clear(HDN);
        // HDN_Clear wipes the extent along with the lists, and without an extent no legend is
        // added, so it has to be set again after the clear.
        Set_Extent(-100, 300, 50, 250);
        HDN_Reserve_Labels(HDN, 2);
        const std::uint8_t blue[3] = {0, 0, 255};
        HDN_Append_Label(HDN, 1, 2, 3, blue, "first");
        HDN_Append_Label(HDN, 4, 5, 6, blue, "second");
        PST.Deformed_Switch = deformed;
        PST.Scale.Factor = 2.5;
        HDN_Result_Caption(post_view::WINDOW);
        // An ASSERT, because the loop below indexes the texts up to this count.
        ASSERT_EQ(HDN.nLabel, 2 + 3 + deformed);
        // Room for all four lines is expected even when the scale factor is off and only three are
        // used: 2 + 4 = 6 texts, hence 3 * 6 = 18 values and 18 flags.
        EXPECT_GE(HDN.kLabel, 2 + 4);
        EXPECT_GE(HDN.Label_Text.Count(), 6);
        EXPECT_GE(HDN.Label_Value.Count(), 18);
        EXPECT_GE(HDN.Label_Flag.Count(), 18);
        const auto texts = Caption_Texts_Of_HDN();
        EXPECT_EQ(texts[0].Text, "first");
        EXPECT_EQ(texts[1].Text, "second");
        EXPECT_EQ(texts[1].Blue, 255);
        struct Line {
            const char* Text;
            float X, Y, Height;
            int Red;
        };
        // With h = 10 and the top at 250 the lines sit at 250 + 40, 250 + 20 and 250 + 10; the
        // scale factor sits on the bottom edge, 50. All but the caption are 0.65 h = 6.5 high. The
        // extent does not start at 0, so a position that ignored its left or bottom edge would not
        // match.
        const Line lines[] = {{"EFFECTIVE STRESS", -100, 290, 10, 0},
                              {"TIME: 1.250000E-02", -100, 270, 6.5f, 0},
                              {"UNIT:  MPa", -100, 260, 6.5f, 0},
                              {"DEFORMATION SCALE FACTOR:  2.5", -100, 50, 6.5f, 255}};
        for (int k = 0; k < 3 + deformed; ++k) {
            const Caption_Seen& t = texts[2 + k];
            EXPECT_EQ(t.Text, lines[k].Text);
            EXPECT_FLOAT_EQ(t.X, lines[k].X) << lines[k].Text;
            EXPECT_FLOAT_EQ(t.Y, lines[k].Y) << lines[k].Text;
            EXPECT_FLOAT_EQ(t.Height, lines[k].Height) << lines[k].Text;
            EXPECT_EQ(t.Red, lines[k].Red) << lines[k].Text;
            EXPECT_EQ(t.Green, 0) << lines[k].Text;
            EXPECT_EQ(t.Blue, 0) << lines[k].Text;
        }
    }
}

TEST_F(HDN_Caption, TimeAndScaleFactorTexts) {
    struct Case {
        double Time, Scale;
        const char* Time_Line;
        const char* Scale_Line;
    };
    // Time has six decimals and an exponent of at least two digits, three where needed (E-120).
    // The scale factor is rounded to four decimals and loses trailing zeros: 0.12346 becomes
    // 0.1235, 10.0 becomes 10, and -0.00001 becomes 0 without a minus sign.
    const Case cases[] = {
        {0.0, 0.0, "TIME: 0.000000E+00", "DEFORMATION SCALE FACTOR:  0"},
        {0.0125, 1.0, "TIME: 1.250000E-02", "DEFORMATION SCALE FACTOR:  1"},
        {-3.5, 0.12346, "TIME: -3.500000E+00", "DEFORMATION SCALE FACTOR:  0.1235"},
        {123456.789, 10.0, "TIME: 1.234568E+05", "DEFORMATION SCALE FACTOR:  10"},
        {1e-120, -0.00001, "TIME: 1.000000E-120", "DEFORMATION SCALE FACTOR:  0"},
    };
    // Any code with a caption would do here; without one the time and scale lines would not be
    // added at all.
    PST.Variable = 21;
    PST.Deformed_Switch = 1;
    for (const Case& c : cases) {
        PST.Time = c.Time;
        PST.Scale.Factor = c.Scale;
        HDN.nLabel = 0;
        HDN_Result_Caption(post_view::WINDOW);
        const auto texts = Caption_Texts_Of_HDN();
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[1].Text, c.Time_Line);
        EXPECT_EQ(texts[3].Text, c.Scale_Line);
    }
    // A factor too long for the work text is cut, with room left for the NUL.
    PST.Scale.Factor = 1e300;
    HDN.nLabel = 0;
    HDN_Result_Caption(post_view::WINDOW);
    const auto texts = Caption_Texts_Of_HDN();
    ASSERT_EQ(texts.size(), 4u);
    // The heading takes 27 characters and 1e300 has 301 digits before the point, 328 in all,
    // against a text of 261 that must keep one place for the NUL.
    EXPECT_EQ(texts[3].Text.size(), 260u);
    // rfind with position 0 tests only the start of the string. Only the first four digits are
    // compared, as the later digits of 1e300 in a double are not all zeros.
    EXPECT_EQ(texts[3].Text.rfind("DEFORMATION SCALE FACTOR:  1000", 0), 0u);
}

TEST_F(HDN_Caption, HiddenTitleOnlyForPictureTargets) {
    struct Case {
        std::int32_t Target, Show_Title;
        int Texts;
    };
    // Both conditions must hold to drop the legend: target 1 and a title switched off. Then the
    // time and unit lines go as well, not just the caption.
    const Case cases[] = {{1, 0, 0}, {0, 0, 3}, {1, 1, 3}, {0, 1, 3}};
    PST.Variable = 73;
    for (const Case& c : cases) {
        MDI.MDI_Table(post_view::WINDOW).Target = c.Target;
        File_Names.Show_Title = c.Show_Title;
        HDN.nLabel = 0;
        HDN_Result_Caption(post_view::WINDOW);
        EXPECT_EQ(HDN.nLabel, c.Texts) << c.Target << " " << c.Show_Title;
    }
    // A window outside the table has no caption.
    for (const std::int32_t window : {0, 2}) {
        // The loop above ends on target 0 with the title shown, a setting that has just given
        // three texts, so the zero expected here comes from the window number alone.
        HDN.nLabel = 0;
        HDN_Result_Caption(window);
        EXPECT_EQ(HDN.nLabel, 0) << window;
    }
}

// Nothing collected leaves the extent cleared: no legend line, rather than positions that are not
// finite; a single point (zero size) still gets finite ones.
TEST_F(HDN_Caption, EmptyDrawingGetsNoLegend) {
    PST.Variable = 73;
    // With this switch and a valid code four lines would be due, so the empty result can only come
    // from the cleared extent.
    PST.Deformed_Switch = 1;
    HDN_Clear(HDN);
    HDN_Result_Caption(post_view::WINDOW);
    EXPECT_EQ(HDN.nLabel, 0);
    Set_Extent(5, 5, 7, 7);
    HDN_Result_Caption(post_view::WINDOW);
    ASSERT_EQ(HDN.nLabel, 4);
    for (int i = 1; i <= 3 * HDN.nLabel; ++i) EXPECT_TRUE(std::isfinite(HDN.Label_Value(i))) << i;
    // Value 2 is the Y of the caption. It stays at the top edge, 7, because a drawing of zero size
    // gives a text height of zero and so no offset above it.
    EXPECT_FLOAT_EQ(HDN.Label_Value(2), 7.0f);
}

// A post window of one workpiece (x and y 0 .. 10, so s = 1/80 and h = 0.25) prepared and written as
// a drawing file: its caption lines are TEXT entities at the drawing's top-left corner; a drawing
// with nothing collected writes no text and no number that is not finite.
class HDN_Caption_Dxf : public HDN_Caption {
protected:
    // The base set-up resets the post records, so it must run before the body and the stage are
    // filled in.
    void SetUp() override {
        HDN_Caption::SetUp();
        Model_Array_Resize(PST.WPCS, PST.nWPCS, 1);
        // A square of two triangles that share the diagonal 1-3. The nodes differ in z, but the
        // legend depends only on the 10 by 10 outline.
        PST.WPCS(1) = hdn_test::Make_Body({{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 1}},
                                          {{{1, 2, 3}, {0, 0, 1}}, {{1, 3, 4}, {0, 0, 1}}}, {{1, 2}, {3, 4}});
        PST_Stage& stage = PST.PROC(1);
        PST_Resize_Model_List(stage.Models, 1);
        stage.nMODL = 1;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1, stage.Models(1).Display_Word = Model_Word(2, 1);
        PST.Variable = 73;
        PST.Deformed_Switch = 1;
        PST.Scale.Factor = 3.0;
        // The process id keeps test processes running at the same time out of each other's
        // directory; a leftover directory of the same name is removed before use.
        dir_ = std::filesystem::temp_directory_path() / ("hdn_caption_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        HDN_Caption::TearDown();
    }
    // Prepares the view first, which collects the drawing and its legend into HDN, then exports
    // and parses the file. Returns the TEXT entities in file order and hands the whole file back
    // through `text` for checks on the raw characters.
    std::vector<dxf_export_fixture::Dxf_Entity> Texts_Of_Export(const char* name, std::string& text) {
        DXF_Prepare_View(post_view::WINDOW);
        const std::filesystem::path file = dir_ / name;
        EXPECT_TRUE(DXF_Export_File(file.string(), MDI.MDI_Table(post_view::WINDOW), true));
        text = dxf_export_fixture::Dxf_Read_File(file);
        std::vector<dxf_export_fixture::Dxf_Entity> out;
        for (const auto& e : dxf_export_fixture::Dxf_Parse(text).Entities)
            if (e.Type == "TEXT") out.push_back(e);
        return out;
    }
    std::filesystem::path dir_;
};

TEST_F(HDN_Caption_Dxf, CaptionLinesAreTextEntitiesOfThePostDrawing) {
    std::string file;
    const auto texts = Texts_Of_Export("post.dxf", file);
    ASSERT_EQ(texts.size(), 4u);
    struct Line {
        const char* Text;
        double Y, Height;
    };
    // The same layout as in the window with h = 0.25: 10 + 4h = 11, 10 + 2h = 10.5, 10 + h =
    // 10.25, the foot at 0, and 0.65 h = 0.1625 for the smaller lines.
    const Line lines[] = {{"VON MISES STRESS", 11.0, 0.25},
                          {"TIME: 1.250000E-02", 10.5, 0.1625},
                          {"UNIT:  MPa", 10.25, 0.1625},
                          {"DEFORMATION SCALE FACTOR:  3", 0.0, 0.1625}};
    for (std::size_t k = 0; k < 4; ++k) {
        // The numbers passed to Get and Real are DXF group codes: 1 the text, 10 and 20 the
        // insertion point, 40 the height, 62 the colour number.
        EXPECT_EQ(texts[k].Get(1), lines[k].Text);
        EXPECT_NEAR(texts[k].Real(10), 0.0, 1e-6) << lines[k].Text;
        EXPECT_NEAR(texts[k].Real(20), lines[k].Y, 1e-5) << lines[k].Text;
        EXPECT_NEAR(texts[k].Real(40), lines[k].Height, 1e-6) << lines[k].Text;
    }
    EXPECT_NE(texts[3].Get(62), texts[0].Get(62)); // red against black
}

TEST_F(HDN_Caption_Dxf, NothingCollectedWritesNoText) {
    PST.Step.Current = 2;  // outside the step directory: no stage, nothing collected
    Color_Map_Current = 1; // a legend of levels to label too
    std::string file;
    EXPECT_TRUE(Texts_Of_Export("empty.dxf", file).empty());
    // The search runs over the whole file and not just the entities, so a number that is not
    // finite in the header or a table is caught too.
    EXPECT_EQ(file.find("nan"), std::string::npos);
    EXPECT_EQ(file.find("inf"), std::string::npos);
}

} // namespace
