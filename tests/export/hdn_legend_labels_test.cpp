/*
 * Checks the text labels that DXF_Build_Legend_Labels adds to HDN for the colour legend of a post
 * window. The fixture builds a known state in the shared globals: HDN.Range sets the scale and
 * column position, PST the plotted variable and model kind, and Color_Map the levels. A test
 * changes part of that state, runs the builder, then reads the labels back through small helpers.
 * As the builder appends to HDN, the loops over cases set HDN.nLabel to 0 before each call. The
 * number formatter is tested without the fixture, since it needs just its two arguments.
 */
#include "export/hdn_legend_labels.h"

#include "model_cut_fixture.h"

#include "model/post_view/color_maps.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Legend_Label_Seen {
    std::string Text;
    float X, Y, Height;
    int Red, Green, Blue;
};

std::vector<Legend_Label_Seen> Legend_Labels_Of_HDN() {
    std::vector<Legend_Label_Seen> out;
    // Labels count from 1, and their values and colours lie in flat runs of three: label 2 has x,
    // y and height in Label_Value 4, 5 and 6, and red, green and blue in Label_Flag 4, 5 and 6.
    for (int i = 1; i <= HDN.nLabel; ++i)
        out.push_back({std::string(HDN.Label_Text(i).View()), HDN.Label_Value(3 * i - 2),
                       HDN.Label_Value(3 * i - 1), HDN.Label_Value(3 * i), HDN.Label_Flag(3 * i - 2),
                       HDN.Label_Flag(3 * i - 1), HDN.Label_Flag(3 * i)});
    return out;
}

std::vector<std::string> Legend_Texts_Of_HDN() {
    std::vector<std::string> out;
    for (const Legend_Label_Seen& l : Legend_Labels_Of_HDN()) out.push_back(l.Text);
    return out;
}

// The legend colour bytes of a value, as the labels must carry them.
std::array<int, 3> Legend_Bytes_Of(double value) {
    // Only the value is passed, so call this while the levels under test are still set. Channels
    // of 0 to 1 are rounded to the nearest byte, 0.5 giving 128; alpha is fetched but not
    // compared, as a label carries three colour bytes.
    double r = 0, g = 0, b = 0, a = 0;
    Result_Value_To_Color(value, r, g, b, a);
    return {int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255))};
}

// A post window over a drawing 0 .. 200 by 0 .. 100 (s = 0.25: labels at x = 210, rows 4.225 apart,
// 3.25 high), one step, the legend of map 1 with levels 0 .. 100 in its stops' range.
class DXF_Legend_Labels : public ::testing::Test {
protected:
    // The reset has to come first, or it could undo the settings below. Map 1 is made current
    // because Set_Levels writes to that map by number.
    void SetUp() override {
        cut_test::Reset_All();
        post_view::Set_Up_Post_Window();
        const double box[6] = {0, 200, 0, 100, 0, 1};
        std::copy(box, box + 6, HDN.Range);
        Color_Map_Current = 1;
        Set_Levels({0, 50, 100});
        File_Names.Show_Legend = 1;
    }
    void TearDown() override {
        cut_test::Reset_All();
        // One test switches this off, so it is put back for whatever runs next.
        File_Names.Show_Legend = 1;
    }
    // Needs at least one level, as front and back are read, and at most 255, since nLevel is a
    // byte. Levels are stored from index 1, and the first and last stops take the end levels, so
    // 0, 50, 100 spans 0 to 100. The levels are written again after Color_Set_Defaults so that the
    // map ends with exactly the given values whatever that call does to them.
    static void Set_Levels(const std::vector<double>& levels) {
        Color_Map_Record& map = Color_Map[1];
        map.nLevel = static_cast<std::uint8_t>(levels.size());
        for (std::size_t k = 0; k < levels.size(); ++k) map.Level[k + 1] = levels[k];
        map.Stop[1] = levels.front();
        map.Stop[map.nStop] = levels.back();
        Color_Set_Defaults(2);
        for (std::size_t k = 0; k < levels.size(); ++k) map.Level[k + 1] = levels[k];
    }
};

TEST_F(DXF_Legend_Labels, ColumnRightOfTheDrawingRowsUpwards) {
    PST.Variable = 14;
    Set_Levels({0, 1});
    DXF_Build_Legend_Labels(post_view::WINDOW);
    const auto labels = Legend_Labels_Of_HDN();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, "Elastic");
    EXPECT_EQ(labels[1].Text, "Plastic");
    for (const auto& l : labels) {
        EXPECT_FLOAT_EQ(l.X, 210.0f);
        EXPECT_FLOAT_EQ(l.Height, 3.25f);
    }
    EXPECT_FLOAT_EQ(labels[0].Y, 0.0f);
    EXPECT_FLOAT_EQ(labels[1].Y, 4.225f);
    EXPECT_EQ((std::array<int, 3>{labels[1].Red, labels[1].Green, labels[1].Blue}), Legend_Bytes_Of(1));
    EXPECT_EQ(HDN.kLabel, 2);
    // Stored as the text, a NUL, blanks.
    EXPECT_EQ(HDN.Label_Text(1).C[7], '\0');
    EXPECT_EQ(HDN.Label_Text(1).C[8], ' ');
}

TEST_F(DXF_Legend_Labels, LabelsByCode) {
    // Range_Mode is the contour mode stored for the code: 0 reads LOCAL, 1 GLOBAL and 2 USER,
    // except that code 107 reads LOCAL in mode 1 too. Texts run from the bottom row up. For the
    // die codes their number follows the dies, planes and axis, not the levels: one upper die, two
    // lower dies and the axis give four labels from three levels.
    struct Case {
        const char* Name;
        int Code, Kind, Upper, Lower, Planes;
        std::vector<double> Levels;
        int Range_Mode;
        std::vector<std::string> Texts;
    };
    // The first level is nonzero but under 1e-9, so it shows whether a code zeroes tiny values;
    // the top level of 1500 keeps the three-decimal form.
    const std::vector<double> levels = {-3e-12, 750, 1500};
    const Case cases[] = {
        {"fill, a third level repeats the second",
         90,
         3,
         0,
         0,
         0,
         levels,
         0,
         {"Filled", "Underfilled", "Underfilled"}},
        {"die contact, 2-D axisymmetric",
         91,
         Model_Word(2, 1),
         1,
         2,
         0,
         levels,
         0,
         {"Symm_Axis", "Lower_Die_2", "Lower_Die_1", "Upper_Die_1"}},
        {"die contact, 3-D without planes",
         91,
         3,
         1,
         2,
         0,
         levels,
         0,
         {"Lower_Die_2", "Lower_Die_1", "Upper_Die_1"}},
        {"boundary, plane strain with planes",
         108,
         Model_Word(-2, 2),
         1,
         0,
         2,
         levels,
         0,
         {"Plane_2", "Plane_1", "Upper_Die_1"}},
        {"die labels of an unknown analysis", 111, 7, 1, 1, 0, levels, 0, {}},
        {"values below 1e-9 read as zero",
         21,
         3,
         0,
         0,
         0,
         levels,
         0,
         {"+0.000E+0", "+7.500E+2", "+1.500E+3", "LOCAL"}},
        {"a top level of 2e12: two decimals",
         61,
         3,
         0,
         0,
         0,
         {0, 1e12, 2e12},
         1,
         {"+0.00E+00", "+1.00E+12", "+2.00E+12", "GLOBAL"}},
        {"die velocity in global mode reads LOCAL",
         107,
         3,
         0,
         0,
         0,
         levels,
         1,
         {"+0.000E+0", "+7.500E+2", "+1.500E+3", "LOCAL"}},
        {"die velocity in user mode",
         107,
         3,
         0,
         0,
         0,
         levels,
         2,
         {"+0.000E+0", "+7.500E+2", "+1.500E+3", "USER"}},
        {"no labels for flow lines", 10, 3, 1, 1, 0, levels, 0, {}},
        {"no labels for clear state", 5, 3, 1, 1, 0, levels, 0, {}},
        {"a code beyond the tables: numbers, no range word",
         200,
         3,
         0,
         0,
         0,
         levels,
         0,
         {"+0.000E+0", "+7.500E+2", "+1.500E+3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HDN.nLabel = 0;
        PST.Variable = Model_Word(static_cast<std::int16_t>(-c.Code), 0); // the sign plays no part
        PST.Kind = c.Kind;
        PST.nUDIE = c.Upper, PST.nLDIE = c.Lower, PST.nSYMM = c.Planes;
        Set_Levels(c.Levels);
        // Code 200 lies past the end of Contour_Mode, so it must not be used as an index; its case
        // expects numbers with no range word.
        if (c.Code <= PST_VARIABLE_CODE_MAX) PST.Contour_Mode[c.Code] = c.Range_Mode;
        DXF_Build_Legend_Labels(post_view::WINDOW);
        EXPECT_EQ(Legend_Texts_Of_HDN(), c.Texts);
        const auto labels = Legend_Labels_Of_HDN();
        for (std::size_t r = 0; r < labels.size(); ++r) {
            // The range word comes last and leaves one row empty. With three levels it is r = 3
            // but stands on row 4, at y = 16.9 * 4 * 0.25 = 16.9, while the top level is at 8.45.
            const bool word = c.Texts[r] == "LOCAL" || c.Texts[r] == "GLOBAL" || c.Texts[r] == "USER";
            // The range word stands one row above the top level, in black.
            const double row = word ? static_cast<double>(r + 1) : static_cast<double>(r);
            EXPECT_FLOAT_EQ(labels[r].Y, static_cast<float>(16.9 * row * 0.25)) << r;
            // Die labels are coloured by position, counting from 1, so the fourth label takes the
            // colour of value 4 whatever the levels are. Fill labels take the colour of the level
            // itself, and numeric ones that of the level after tiny values become 0.
            const bool die = c.Code == 91 || c.Code == 108 || c.Code == 111;
            const std::array<int, 3> rgb = {labels[r].Red, labels[r].Green, labels[r].Blue};
            if (word)
                EXPECT_EQ(rgb, (std::array<int, 3>{0, 0, 0}));
            else if (die)
                EXPECT_EQ(rgb, Legend_Bytes_Of(static_cast<double>(r + 1))) << r;
            else if (c.Code == 90)
                EXPECT_EQ(rgb, Legend_Bytes_Of(c.Levels[r])) << r;
            else
                EXPECT_EQ(rgb, Legend_Bytes_Of(std::fabs(c.Levels[r]) < 1e-9 ? 0.0 : c.Levels[r])) << r;
        }
        PST.nSYMM = 0;
    }
}

TEST_F(DXF_Legend_Labels, NothingWithoutStepsLegendOrWhenHidden) {
    PST.Variable = 21;
    struct Case {
        const char* Name;
        int Steps, Map, Target, Show_Legend;
        bool Labels;
    };
    // Hiding takes both Target 1 and Show_Legend 0: the second and third rows differ in Target
    // alone, and the labels return when it is 0. The last two rows each drop one other condition,
    // the step or the current map.
    const Case cases[] = {
        {"shown", 1, 1, 0, 1, true},
        {"hidden for a picture", 1, 1, 1, 0, false},
        {"hide checked, drawn on screen", 1, 1, 0, 0, true},
        {"no step", 0, 1, 0, 1, false},
        {"no legend", 1, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        HDN.nLabel = 0;
        PST.Step.nStep = c.Steps;
        Color_Map_Current = static_cast<std::uint8_t>(c.Map);
        MDI.MDI_Table(post_view::WINDOW).Target = c.Target;
        File_Names.Show_Legend = c.Show_Legend;
        DXF_Build_Legend_Labels(post_view::WINDOW);
        EXPECT_EQ(HDN.nLabel > 0, c.Labels) << c.Name;
    }
}

TEST_F(DXF_Legend_Labels, AppendedAfterTextsAlreadyThere) {
    PST.Variable = 14;
    Set_Levels({0, 1});
    DXF_Build_Legend_Labels(post_view::WINDOW);
    // The second call must continue after label 2 instead of overwriting it, so both counters
    // reach 4.
    DXF_Build_Legend_Labels(post_view::WINDOW);
    EXPECT_EQ(Legend_Texts_Of_HDN(), (std::vector<std::string>{"Elastic", "Plastic", "Elastic", "Plastic"}));
    EXPECT_EQ(HDN.kLabel, 4);
}

TEST(DXF_Legend_Number, Forms) {
    struct Case {
        double Value, G;
        const char* Text;
    };
    // G picks the form and Value fills it, always in nine characters: a larger G costs decimals to
    // make room for exponent digits, as in +2.500E+1, +2.50E+15 and +3.0E+150. Rounding may carry
    // into the exponent, so 9.9996 becomes +1.000E+1. In the two shorter exponent forms a tiny
    // value reads as zero and loses its minus sign, while 1e-5 is kept; with three exponent digits
    // even 1e-200 is written out.
    const Case cases[] = {
        {25.0, 25, "+2.500E+1"},       {-0.05, 10, "-5.000E-2"},    {0, 10, "+0.000E+0"},
        {-3e-12, 1500, "+0.000E+0"},   {1e-5, 10, "+1.000E-5"},     {9.9996, 10, "+1.000E+1"},
        {2.5e15, 2.5e15, "+2.50E+15"}, {5e-100, 2e12, "+0.00E+00"}, {-1e-5, 2e12, "-1.00E-05"},
        {3.0e150, 3e150, "+3.0E+150"}, {-2.5, 1e300, "-2.5E+000"},  {1e-200, 1e100, "+1.0E-200"},
    };
    for (const Case& c : cases) EXPECT_EQ(DXF_Legend_Number_Text(c.Value, c.G), c.Text) << c.Value;
}

} // namespace
