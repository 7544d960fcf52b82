// The grid options dialog's logic on the 2-D flow-line record: what its controls show, the pattern
// switch, OK with its limits and corrections, Cancel and the remembered layout.
#include "mesh/model_record.h"
#include "model/post_view/flow_grid_options.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PST_Flow_2D Grid(std::int16_t pattern, std::int16_t directions, std::int32_t max_h = 256,
                 std::int32_t max_v = 256) {
    PST_Flow_2D g;
    g.Options = Model_Word(pattern, directions);
    g.Setting[FLOW_GRID_MAX_H] = max_h;
    g.Setting[FLOW_GRID_MAX_V] = max_v;
    g.Setting[FLOW_GRID_FULL_H] = 32;
    g.Setting[FLOW_GRID_FULL_V] = 16;
    g.Setting[FLOW_GRID_BOUNDARY_H] = 4;
    g.Setting[FLOW_GRID_BOUNDARY_V] = 5;
    g.Setting[FLOW_GRID_READER_STATE] = 77;
    Flow_Grid_Set_Line_Width(g, 2);
    return g;
}

} // namespace

TEST(Flow_Grid_Options, FormShowsThePatternDirectionsAndCounts) {
    const Flow_Grid_Form full = Flow_Grid_Form_Load(Grid(1, 1, 256, 100));
    EXPECT_EQ(full.Pattern, 0);
    EXPECT_TRUE(full.Checked[0]);
    EXPECT_FALSE(full.Checked[1]);
    EXPECT_TRUE(full.Count_Enabled[0]);
    EXPECT_FALSE(full.Count_Enabled[1]);
    EXPECT_TRUE(full.Checked[2]);
    EXPECT_FALSE(full.Check_Enabled[2]);
    EXPECT_EQ(full.Count_Text[0], "32");
    EXPECT_EQ(full.Count_Max[1], 100);
    EXPECT_EQ(full.Count_Pos[2], 16); // the rotational spin repeats the vertical one
    EXPECT_TRUE(full.Automatic);
    EXPECT_EQ(full.Width_Text, "2");

    const Flow_Grid_Form boundary = Flow_Grid_Form_Load(Grid(2, 3, 256, 101));
    EXPECT_EQ(boundary.Pattern, 1);
    EXPECT_TRUE(boundary.Checked[0] && boundary.Checked[1]);
    EXPECT_EQ(boundary.Count_Max[0], 128);
    EXPECT_EQ(boundary.Count_Max[1], 50);
    EXPECT_EQ(boundary.Count_Text[1], "5");
}

// A count is a whole number from 1 (a boundary grid: 0) to the direction's limit, a full grid's
// rounded down to a power of two; any other text is refused naming the direction and the range, and
// the record stays as it was.
TEST(Flow_Grid_Options, OKRoundsTheCountsAndRefusesTextsOutOfRange) {
    struct Case {
        std::int16_t Pattern;
        std::int32_t Max;
        const char* Typed;
        std::int32_t Stored; // -1: refused
        const char* Box;     // the refusal, "" none
    };
    const char* full_256 = "# of Grid Line for Horizontal Direction must be a whole number from 1 to 256.";
    const char* boundary_128 =
        "# of Grid Line for Horizontal Direction must be a whole number from 0 to 128.";
    // The stored boundary count (4) is above 0: at least one line stays.
    const char* boundary_1_128 =
        "# of Grid Line for Horizontal Direction must be a whole number from 1 to 128.";
    const Case cases[] = {
        {1, 256, "100", 64, ""},
        {1, 256, "1", 1, ""},
        {1, 4096, "3000", 3000, ""},
        {1, 256, "256", 256, ""},
        {1, 256, "0", -1, full_256},
        {1, 256, "-7", -1, full_256},
        {1, 256, "-7x", -1, full_256},
        {1, 256, "abc", -1, full_256},
        {1, 256, "2,5", -1, full_256},
        {1, 256, "999", -1, full_256},
        {2, 256, "0", -1, boundary_1_128},
        {2, 256, "128", 128, ""},
        {2, 256, "200", -1, boundary_1_128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " pattern " + std::to_string(c.Pattern));
        Scoped_Hook_Recorder rec;
        PST_Flow_2D g = Grid(c.Pattern, 3, c.Max, 256);
        const PST_Flow_2D before = g;
        Flow_Grid_Form form = Flow_Grid_Form_Load(g);
        form.Count_Text[0] = c.Typed;
        int refused = -1;
        ASSERT_EQ(Flow_Grid_OK(g, form, &refused), c.Stored >= 0);
        if (c.Stored >= 0) {
            EXPECT_EQ(g.Setting[c.Pattern == 1 ? FLOW_GRID_FULL_H : FLOW_GRID_BOUNDARY_H], c.Stored);
            EXPECT_TRUE(rec.Boxes.empty());
        } else {
            EXPECT_EQ(refused, 0);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.Box);
            EXPECT_EQ(g.Options, before.Options);
            for (int k = 0; k < FLOW_GRID_SETTINGS; ++k) EXPECT_EQ(g.Setting[k], before.Setting[k]) << k;
        }
    }
    // A boundary direction without lines may keep none.
    for (const Case& c : {Case{2, 256, "0", 0, ""}, Case{2, 256, "200", -1, boundary_128}}) {
        SCOPED_TRACE(std::string(c.Typed) + " with no boundary lines stored");
        Scoped_Hook_Recorder rec;
        PST_Flow_2D g = Grid(c.Pattern, 3, c.Max, 256);
        g.Setting[FLOW_GRID_BOUNDARY_H] = 0;
        Flow_Grid_Form form = Flow_Grid_Form_Load(g);
        form.Count_Text[0] = c.Typed;
        ASSERT_EQ(Flow_Grid_OK(g, form), c.Stored >= 0);
        EXPECT_EQ(g.Setting[FLOW_GRID_BOUNDARY_H], 0);
        if (c.Stored < 0) {
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.Box);
        }
    }
}

TEST(Flow_Grid_Options, OKWritesKindWidthAndPatternAndRefusesAnEmptyCount) {
    Scoped_Hook_Recorder rec;
    PST_Flow_2D g = Grid(1, 1);
    Flow_Grid_Form form = Flow_Grid_Form_Load(g);
    form.Pattern = 1;
    form.Checked[0] = false, form.Checked[1] = true;
    form.Count_Text[1] = "";
    const std::int32_t options = g.Options;
    EXPECT_FALSE(Flow_Grid_OK(g, form));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Enter # of Grid Line...!");
    EXPECT_EQ(g.Options, options); // a refused OK stores nothing
    EXPECT_EQ(g.Setting[FLOW_GRID_BOUNDARY_H], 4);

    struct Width_Case {
        bool Automatic;
        const char* Text;
        int Stored;
    };
    for (const Width_Case& w :
         {Width_Case{true, "10", 10}, Width_Case{false, "3", -3}, Width_Case{false, "", -2},
          Width_Case{true, "15", 0}, Width_Case{true, "0", 0}, Width_Case{false, "2.5", 0}}) {
        rec.Clear();
        form.Count_Text[1] = "8";
        form.Automatic = w.Automatic;
        form.Width_Text = w.Text;
        form.Line_Pattern = 1;
        Flow_Grid_Set_Line_Width(g, 2);
        int refused = -1;
        ASSERT_EQ(Flow_Grid_OK(g, form, &refused), w.Stored != 0) << w.Text;
        if (w.Stored != 0) {
            EXPECT_EQ(Flow_Grid_Line_Width(g), w.Stored) << w.Text;
            EXPECT_EQ(g.Grid_Advanced[2], 1);
        } else {
            EXPECT_EQ(refused, FLOW_GRID_FIELD_WIDTH);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, "Line Width must be a whole number from 1 to 10.");
            EXPECT_EQ(Flow_Grid_Line_Width(g), 2);
        }
    }
}

TEST(Flow_Grid_Options, SwitchingThePatternKeepsTheCountsOfEach) {
    PST_Flow_2D g = Grid(1, 3);
    Flow_Grid_Form form = Flow_Grid_Form_Load(g);
    form.Count_Text[0] = "40";
    Flow_Grid_Pattern_Change(g, form, 1);
    EXPECT_EQ(g.Options, Model_Word(2, 3));
    EXPECT_EQ(form.Count_Text[0], "4");
    EXPECT_EQ(form.Count_Max[0], 128);
    form.Count_Text[0] = "9";
    Flow_Grid_Pattern_Change(g, form, 0);
    EXPECT_EQ(form.Count_Text[0], "40");
    Flow_Grid_Pattern_Change(g, form, 1);
    EXPECT_EQ(form.Count_Text[0], "9");
}

TEST(Flow_Grid_Options, AFixedGridKeepsItsCountsAndOnlyWidthAndPatternChange) {
    Scoped_Hook_Recorder rec;
    PST_Flow_2D g = Grid(1, 1);
    g.Setting[FLOW_GRID_FIXED_H] = 1;
    Flow_Grid_Form form = Flow_Grid_Form_Load(g);
    EXPECT_EQ(form.Count_Text[0], "Fixed");
    EXPECT_EQ(form.Count_Text[1], "Fixed");
    EXPECT_TRUE(form.Checked[0] && form.Checked[1]);
    EXPECT_FALSE(form.Pattern_Enabled);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(form.Check_Enabled[k] || form.Count_Enabled[k]);
    form.Automatic = false;
    form.Width_Text = "5";
    form.Line_Pattern = 1;
    ASSERT_TRUE(Flow_Grid_OK(g, form));
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(g.Setting[FLOW_GRID_FULL_H], 32);
    EXPECT_EQ(g.Setting[FLOW_GRID_FULL_V], 16);
    EXPECT_EQ(Flow_Grid_Line_Width(g), -5);
    EXPECT_EQ(g.Grid_Advanced[2], 1);
}

TEST(Flow_Grid_Options, CancelRestoresEverythingButTheLayout) {
    Scoped_Hook_Recorder rec;
    PST_Flow_2D g = Grid(1, 1);
    g.Factor = 3.25;
    Flow_Grid_Set_Advanced(g, 0);
    Flow_Grid_Copy(g, Flow_Grid_Backup);
    EXPECT_TRUE(Flow_Grid_Open(g, 42)); // a fresh record opens in the advanced layout
    EXPECT_EQ(g.State[0], 1);
    EXPECT_EQ(g.State[1], 42);
    Flow_Grid_Form form = Flow_Grid_Form_Load(g);
    Flow_Grid_Pattern_Change(g, form, 1);
    form.Count_Text[0] = "100";
    form.Automatic = false;
    form.Width_Text = "7";
    form.Line_Pattern = 1;
    ASSERT_TRUE(Flow_Grid_OK(g, form));
    EXPECT_FALSE(Flow_Grid_Layout_Toggle(g)); // the user switches to the basic layout
    Flow_Grid_Cancel(g);
    Flow_Grid_Close(g);
    const PST_Flow_2D fresh = Grid(1, 1);
    EXPECT_EQ(g.Options, fresh.Options);
    for (int k = 0; k < FLOW_GRID_SETTINGS; ++k) EXPECT_EQ(g.Setting[k], fresh.Setting[k]) << k;
    EXPECT_EQ(Flow_Grid_Line_Width(g), 2);
    EXPECT_EQ(g.Grid_Advanced[2], 0);
    EXPECT_EQ(g.Factor, 3.25);
    EXPECT_EQ(g.State[0], 0);
    EXPECT_EQ(g.State[1], 0);
    ASSERT_FALSE(rec.Status_Texts.empty());
    EXPECT_EQ(rec.Status_Texts.back(), "");
    // Closed in the basic layout, it opens in the basic layout; closed in the advanced, advanced.
    EXPECT_FALSE(Flow_Grid_Open(g, 1));
    EXPECT_TRUE(Flow_Grid_Layout_Toggle(g));
    Flow_Grid_Close(g);
    EXPECT_TRUE(Flow_Grid_Open(g, 1));
    Flow_Grid_Close(g);
    EXPECT_TRUE(Flow_Grid_Open(g, 1));
}

TEST(Flow_Grid_Options, PowersOfTwo) {
    const std::pair<int, int> rounds[] = {{1, 1},       {2, 2},       {3, 2},       {7, 4},
                                          {1024, 1024}, {2047, 1024}, {2048, 2048}, {5000, 5000}};
    for (auto [n, p] : rounds) EXPECT_EQ(Flow_Grid_Power_Of_Two(n), p) << n;
}
