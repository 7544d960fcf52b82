// The post-processing pane's rules without widgets: the divider and the parts' heights, the step
// columns' widths, the step rows' colours, the toolbar's tips, a step chosen by a click or a command
// (what it does to PST and the refresh it asks for), and the variable tree's choice by code.
#include "post/post_pane_layout.h"
#include "post/post_play.h"
#include "post/post_variable_tree.h"

#include "post_update_fixture.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The step directory of `stages.size()` steps: step r numbered 10·r, in stage stages[r - 1], blow
// blows[r - 1].
void Post_Pane_Steps(const std::vector<std::int32_t>& stages, const std::vector<std::int32_t>& blows) {
    const auto n = static_cast<std::int32_t>(stages.size());
    PST_Resize_Step_Directory(PST.Step, n);
    PST.Step.nStep = n;
    for (std::int32_t r = 1; r <= n; ++r) {
        PST.Step.Step_Number(r) = 10 * r;
        PST.Step.Stage_Word(r) =
            Model_Word(static_cast<std::int16_t>(stages[static_cast<std::size_t>(r - 1)]), 0);
        PST.Step.Step_Word(r) = blows[static_cast<std::size_t>(r - 1)];
    }
    PST.Step.Current = n > 0 ? 1 : 0;
}

class PostPane : public Post_Update_Fixture {
protected:
    void TearDown() override {
        Pst_Set_Variable_Tree_Acts({});
        Post_Update_Fixture::TearDown();
    }
    static std::int32_t Play_State() { return PST.Play.State & 0xFFFF; }
    static std::int32_t Repeat() { return (PST.Play.State >> 16) & 0xFFFF; }
    static std::int32_t Field() { return Model_Word_Low(PST.Variable); }

    Scoped_Hook_Recorder rec;
};

TEST_F(PostPane, TheDividerStartsInsideThePaneAndThePartsShareItsHeight) {
    struct Case {
        std::uint8_t state;
        std::int32_t split, height;
        std::uint8_t state_after;
        std::int32_t split_after;
    } cases[] = {
        {1, 0, 400, 1, 300},   // unset: three quarters
        {9, 10, 400, 1, 30},   // a restore request becomes normal; too high up: 30
        {1, 390, 400, 1, 370}, // too low: 30 above the bottom
        {1, 200, 400, 1, 200},
        {6, 200, 400, 6, 200}, // minimised and maximised keep a split inside [30, H - 30]
        {3, 380, 400, 3, 300}, // ... else three quarters
        {6, -5, 401, 6, 300},  // rounded toward zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.split));
        std::uint8_t state = c.state;
        std::int32_t split = c.split;
        Pst_Pane_Split_Start(state, split, c.height);
        EXPECT_EQ(state, c.state_after);
        EXPECT_EQ(split, c.split_after);
    }

    // Minimised: the list keeps 2 pixels; maximised: the tree has no height, the list starts 28 below
    // the top; normal: the stored divider.
    const Pst_Pane_Geometry low = Pst_Pane_Layout(6, 200, 400);
    EXPECT_EQ(low.Split, 370);
    EXPECT_EQ(low.Tree_Height, 368);
    EXPECT_EQ(low.List_Height, 2);
    const Pst_Pane_Geometry high = Pst_Pane_Layout(3, 200, 400);
    EXPECT_EQ(high.Tree_Height, 0);
    EXPECT_EQ(high.List_Top, 28);
    EXPECT_EQ(high.List_Height, 372);
    const Pst_Pane_Geometry normal = Pst_Pane_Layout(1, 100, 400);
    EXPECT_EQ(normal.Tree_Height, 98);
    EXPECT_EQ(normal.List_Top, 128);
    // A pane too small for the band gives no negative heights.
    const Pst_Pane_Geometry tiny = Pst_Pane_Layout(6, 0, 10);
    EXPECT_EQ(tiny.Split, 0);
    EXPECT_EQ(tiny.Tree_Height, 0);
    EXPECT_EQ(tiny.List_Height, 0);
}

TEST_F(PostPane, StepColumnsShareTheListWidthByTheirWeights) {
    struct Case {
        std::int32_t weights[4];
        std::int32_t width, room;
        std::array<std::int32_t, 4> widths;
    } cases[] = {
        {{0, 0, 0, 0}, 130, 0, {30, 40, 30, 30}},     // no weights: 3 : 4 : 3 : 3
        {{-1, -2, 0, 0}, 130, 0, {30, 40, 30, 30}},   // a sum of 0 or less
        {{5, -1, 1, 1}, 130, 0, {30, 40, 30, 30}},    // a negative weight is no use either
        {{1, 1, 1, 1}, 101, 0, {25, 25, 25, 26}},     // the last column takes the rest
        {{1, 1, 1, 1}, 100, 21, {19, 19, 19, 19}},    // a quarter of 21 rounded up: 6
        {{50, 60, 70, 80}, 260, 0, {50, 60, 70, 80}}, // stored pixel widths in proportion
        {{1, 1, 1, 1}, 8, 40, {0, 0, 0, 0}},          // never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Pst_Step_Column_Widths(c.weights, c.width, c.room), c.widths);
    }
}

TEST_F(PostPane, StepColumnsNarrowerThanTheirHeadingsTakeTheMissingPixelsFromTheOthers) {
    struct Case {
        const char* what;
        std::array<std::int32_t, 4> widths, needed, fitted;
    } cases[] = {
        {"every heading fits: unchanged", {49, 67, 49, 51}, {26, 40, 45, 40}, {49, 67, 49, 51}},
        // The Japanese headings of a 235-pixel pane: 11 pixels short for "Stage", 9 for "Blow",
        // taken from ID and Step in proportion to what they spare (23 and 19).
        {"two headings short", {49, 67, 49, 51}, {26, 48, 60, 60}, {38, 58, 60, 60}},
        {"a rounding remainder from the most to spare", {30, 30, 30, 30}, {10, 11, 50, 11}, {22, 24, 50, 24}},
        {"a hidden column stays hidden", {0, 80, 30, 30}, {26, 40, 60, 40}, {0, 40, 60, 40}},
        {"too narrow for every heading: unchanged", {20, 20, 20, 20}, {26, 40, 60, 40}, {20, 20, 20, 20}},
        {"a negative width counts as hidden", {-5, 60, 20, 20}, {26, 20, 30, 20}, {0, 50, 30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<std::int32_t, 4> fitted = Pst_Step_Column_Fit(c.widths, c.needed);
        EXPECT_EQ(fitted, c.fitted);
        std::int32_t before = 0, after = 0;
        for (std::size_t k = 0; k < 4; ++k)
            before += std::max(c.widths[k], 0), after += std::max(fitted[k], 0);
        EXPECT_EQ(after, before) << "the list keeps its width";
    }
}

TEST_F(PostPane, ConsecutiveStagesAndBlowsAlternateInColourAndTheCurrentRowStandsOut) {
    Post_Pane_Steps({1, 2, 3}, {1, -3, 2});
    PST.Step.Current = 3;
    // Stage 1 (odd), blow 1.
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 1).Back, Pst_Colour::Inactive_Gradient);
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 2).Back_RGB, 0xFFFFE6u);
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 2).Text, Pst_Colour::Fixed);
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 2).Text_RGB, 0u); // black
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 3).Back_RGB, 0xFFE6E6u);
    EXPECT_EQ(Pst_Step_Cell_Colours(0, 4).Back, Pst_Colour::Menu_Highlight);
    // Stage 2 (even), blow -3 (odd by either sign).
    EXPECT_EQ(Pst_Step_Cell_Colours(1, 1).Back, Pst_Colour::Button_Face);
    EXPECT_EQ(Pst_Step_Cell_Colours(1, 2).Back_RGB, 0xE6E6FFu);
    EXPECT_EQ(Pst_Step_Cell_Colours(1, 2).Text, Pst_Colour::Default);
    EXPECT_EQ(Pst_Step_Cell_Colours(1, 3).Back, Pst_Colour::Active_Gradient);
    EXPECT_EQ(Pst_Step_Cell_Colours(1, 4).Back, Pst_Colour::Menu_Highlight);
    // The current row, every column 1 to 4; column 0 and rows beyond the steps keep the list's.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(Pst_Step_Cell_Colours(2, c).Back, Pst_Colour::Active_Caption);
    EXPECT_EQ(Pst_Step_Cell_Colours(2, 0).Back, Pst_Colour::List);
    EXPECT_EQ(Pst_Step_Cell_Colours(3, 1).Back, Pst_Colour::List);
    EXPECT_EQ(Pst_Step_Cell_Colours(-1, 1).Back, Pst_Colour::List);
    // A directory whose count outruns its arrays shows only the rows the arrays hold.
    PST.Step.nStep = 9;
    EXPECT_EQ(Pst_Step_Cell_Colours(5, 1).Back, Pst_Colour::List);
    EXPECT_TRUE(Pst_Step_List_Fill(5)[0].empty());
    PST.JVERSION = 18;
    EXPECT_EQ(Pst_Step_List_Fill(1), (std::array<std::string, 4>{"2", "20", "2", "-3"}));
}

TEST_F(PostPane, StepRowsShowStageKindsBlowsOnlyWhereTheResultHasThemAndKeepMatchingRows) {
    // Steps numbered 10, 20, 30, 40: a dwelling, a transfer, a cooling and a plain step of stage 2.
    Post_Pane_Steps({1, 1, 1, 2}, {0, 0, 3, 0});
    const std::int16_t kinds[4] = {1, 2, 3, 7};
    for (std::int32_t r = 1; r <= 4; ++r) PST.Step.Stage_Word(r) = Model_Word(r == 4 ? 2 : 1, kinds[r - 1]);
    Language_Index = LANGUAGE_KOREAN; // the kinds are English in every language
    PST.JVERSION = 17;                // blows exist, but the file is too old to carry them
    EXPECT_EQ(Pst_Step_List_Fill(0), (std::array<std::string, 4>{"1", "10", "Dwelling", ""}));
    EXPECT_EQ(Pst_Step_List_Fill(1)[2], "Transfer");
    EXPECT_EQ(Pst_Step_List_Fill(2)[2], "Cooling");
    EXPECT_EQ(Pst_Step_List_Fill(3), (std::array<std::string, 4>{"4", "40", "2", ""}));
    PST.JVERSION = 18;
    EXPECT_EQ(Pst_Step_List_Fill(2)[3], "3");
    EXPECT_EQ(Pst_Step_List_Fill(0)[3], "0");
    PST.Step.Step_Word(3) = 0; // every blow 0: no blow column
    EXPECT_EQ(Pst_Step_List_Fill(2)[3], "");

    // Rows kept when the list is filled again from this directory (10, 20, 30, 40).
    struct Case {
        const char* name;
        std::vector<std::int32_t> listed;
        std::int32_t kept;
    } cases[] = {
        {"an empty list", {}, 0},
        {"steps added: the former last row is written again", {10, 20}, 1},
        {"every row matches: the last one is written again", {10, 20, 30, 40}, 3},
        {"differs from the second row", {10, 25, 30}, 1},
        {"a list longer than the directory keeps the matching rows", {10, 20, 30, 40, 50, 60}, 4},
        {"longer and differing", {10, 20, 35, 40, 50}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Pst_Step_List_Rows_Kept(c.listed), c.kept) << c.name;
}

TEST_F(PostPane, TheRepeatTipFollowsThePictureAndTipsSpeakTheLanguage) {
    EXPECT_EQ(Pst_Toolbar_Tip(5228, 7), "Repeat: Off");
    EXPECT_EQ(Pst_Toolbar_Tip(5228, 8), "Repeat: On");
    EXPECT_EQ(Pst_Toolbar_Tip(5228, 3), "");
    EXPECT_EQ(Pst_Toolbar_Tip(5230, 0), "");
    EXPECT_EQ(Pst_Step_Column_Title(0), "");
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(Pst_Toolbar_Tip(5226, 0), "다음 스텝");
    EXPECT_EQ(Pst_Toolbar_Tip(5229, 0), "창 크기");
    EXPECT_EQ(Pst_Step_Column_Title(2), "스텝");
    EXPECT_EQ(Pst_Step_Column_Title(4), "타격");
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_EQ(Pst_Toolbar_Tip(5221, 0), "開始ステップ");
}

TEST_F(PostPane, AChosenStepStopsPlayKeepsRepeatNegatesTheFieldAndRefreshes) {
    Post_Pane_Steps({1, 1, 2}, {1, 1, 1});
    PST.Play.State = Model_Word(4, 1); // forward play, repeat on
    PST.Variable = Model_Word(62, 117);

    EXPECT_TRUE(Pst_Pick_Step_Row(1));
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_EQ(Play_State(), 0);
    EXPECT_EQ(Repeat(), 1);
    EXPECT_EQ(Field(), -62);
    EXPECT_EQ(Model_Word_High(PST.Variable), 117);
    EXPECT_EQ(PST.Variable_Previous, Model_Word(62, 117));
    EXPECT_EQ(updates, "R");
    EXPECT_TRUE(rec.Status_Texts.empty()); // the refresh composes the status text

    // Again on another step: the code stays negative.
    EXPECT_TRUE(Pst_Pick_Step_Row(2));
    EXPECT_EQ(Field(), -62);
    // Without a post window the current row refreshes the step again.
    EXPECT_TRUE(Pst_Pick_Step_Row(2));
    // Outside the rows nothing happens.
    EXPECT_FALSE(Pst_Pick_Step_Row(3));
    EXPECT_FALSE(Pst_Pick_Step_Row(-1));
    EXPECT_EQ(updates, "RRR");
}

TEST_F(PostPane, WithoutStepsClicksAndKeysDoNothingAndTheLastStepIsNone) {
    PST.Variable = 40;
    EXPECT_FALSE(Pst_Pick_Step_Row(0));
    for (std::int32_t command : {5221, 5222, 5226, 5227, 5223, 5225}) {
        std::int32_t handled = -1;
        Pst_Play_Step(command, handled);
        EXPECT_EQ(handled, -1) << command; // nothing to do
    }
    EXPECT_EQ(updates, "");
    EXPECT_EQ(PST.Step.Current, 0);

    Pst_Show_Last_Step();
    EXPECT_EQ(PST.Step.Current, 0);
    EXPECT_EQ(Play_State(), 6);
    EXPECT_EQ(Field(), -40);
    EXPECT_EQ(updates, "R");
}

TEST_F(PostPane, StepCommandsMoveThroughTheListAndPlayStopsOrRepeatsAtItsEnd) {
    struct Case {
        const char* name;
        std::int32_t steps, current, repeat, command;
        std::int32_t current_after, play_after;
        const char* updates;
        std::int32_t handled; // -1: left as it was
    } cases[] = {
        {"first", 3, 2, 0, 5221, 1, 1, "R", 1},
        {"first at the first", 3, 1, 0, 5221, 1, 9, "", -1},
        {"previous", 3, 3, 0, 5222, 2, 2, "R", 1},
        {"previous at the first", 3, 1, 0, 5222, 1, 9, "", -1},
        {"next", 3, 1, 0, 5226, 2, 5, "R", 1},
        {"next at the last", 3, 3, 0, 5226, 3, 9, "", -1},
        {"last", 3, 1, 0, 5227, 3, 6, "R", 1},
        {"last at the last", 3, 3, 0, 5227, 3, 9, "", -1},
        {"forward play", 3, 1, 0, 5225, 2, 4, "R", 1},
        {"forward play at the end stops", 3, 3, 0, 5225, 3, 0, "", -1},
        {"forward play at the end repeats", 3, 3, 1, 5225, 1, 4, "R", 1},
        {"backward play", 3, 3, 0, 5223, 2, 3, "R", 1},
        {"backward play at the start stops", 3, 1, 0, 5223, 1, 0, "", -1},
        {"backward play at the start repeats", 3, 1, 1, 5223, 3, 3, "R", 1},
        {"one step does not play", 1, 1, 1, 5225, 1, 0, "", -1},
        {"one step does not play backward", 1, 1, 0, 5223, 1, 0, "", -1},
        {"stop", 3, 2, 1, 5224, 2, 0, "", 1},
        // Update reads the result again only when its file changed: no file here, nothing read.
        {"update", 3, 2, 0, 5220, 2, 9, "", 1},
        {"no command", 3, 2, 0, 5230, 2, 9, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Post_Pane_Steps(std::vector<std::int32_t>(static_cast<std::size_t>(c.steps), 1),
                        std::vector<std::int32_t>(static_cast<std::size_t>(c.steps), 1));
        PST.Step.Current = c.current;
        PST.Play.State = Model_Word(9, static_cast<std::int16_t>(c.repeat));
        PST.Variable = 12;
        updates.clear();
        std::int32_t handled = -1;
        Pst_Play_Step(c.command, handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(PST.Step.Current, c.current_after);
        EXPECT_EQ(Play_State(), c.play_after);
        EXPECT_EQ(Repeat(), c.repeat);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(Field(), std::string(c.updates) == "R" ? -12 : 12);
    }
}

TEST_F(PostPane, RepeatTogglesItsFlagAndPictureAndKeepsThePlayState) {
    PST.Play.State = Model_Word(4, 0);
    EXPECT_EQ(Pst_Repeat_Image(), 7);
    std::int32_t handled = 0;
    Pst_Play_Step(5228, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Repeat(), 1);
    EXPECT_EQ(Play_State(), 4);
    EXPECT_EQ(Pst_Repeat_Image(), 8);
    Pst_Play_Step(5228, handled);
    EXPECT_EQ(Repeat(), 0);
    EXPECT_EQ(Pst_Repeat_Image(), 7);
}

TEST_F(PostPane, VariableCodesChooseAFieldAHistoryCurveTheFlowSettingsOrNothing) {
    struct Case {
        std::int32_t first, last;
        Pst_Variable_Action action;
    } cases[] = {
        {0, 4, PST_VARIABLE_NOTHING},     {5, 5, PST_VARIABLE_FIELD},
        {6, 9, PST_VARIABLE_NOTHING},     {10, 14, PST_VARIABLE_FIELD},
        {15, 18, PST_VARIABLE_NOTHING},   {19, 19, PST_VARIABLE_FLOW_SETTINGS},
        {20, 20, PST_VARIABLE_NOTHING},   {21, 31, PST_VARIABLE_FIELD},
        {32, 32, PST_VARIABLE_NOTHING},   {33, 33, PST_VARIABLE_FIELD},
        {34, 39, PST_VARIABLE_NOTHING},   {40, 51, PST_VARIABLE_FIELD},
        {52, 59, PST_VARIABLE_NOTHING},   {60, 73, PST_VARIABLE_FIELD},
        {74, 74, PST_VARIABLE_NOTHING},   {75, 78, PST_VARIABLE_FIELD},
        {79, 79, PST_VARIABLE_NOTHING},   {80, 82, PST_VARIABLE_FIELD},
        {83, 89, PST_VARIABLE_NOTHING},   {90, 95, PST_VARIABLE_FIELD},
        {96, 100, PST_VARIABLE_NOTHING},  {101, 104, PST_VARIABLE_FIELD},
        {105, 105, PST_VARIABLE_NOTHING}, {106, 111, PST_VARIABLE_FIELD},
        {112, 114, PST_VARIABLE_NOTHING}, {115, 123, PST_VARIABLE_HISTORY},
        {124, 400, PST_VARIABLE_NOTHING}, {-12, -1, PST_VARIABLE_NOTHING},
    };
    for (const Case& c : cases)
        for (std::int32_t code = c.first; code <= c.last; ++code)
            EXPECT_EQ(Pst_Variable_Action_Of(code), c.action) << code;
}

class PostVariableTree : public PostPane {
protected:
    void SetUp() override {
        PostPane::SetUp();
        Pst_Variable_Tree_Acts acts;
        acts.Close_Modeless = [this] { calls.push_back("close"); };
        acts.Run_Flow_Dialog = [this](bool two_d) {
            calls.push_back(two_d ? "flow 2-D" : "flow 3-D");
            return 0;
        };
        acts.Select_Code = [this](std::int32_t code) { calls.push_back("select " + std::to_string(code)); };
        Pst_Set_Variable_Tree_Acts(std::move(acts));
    }
    // The tree data (row - 1) of the first row of `code`.
    static std::int32_t Data_Of(std::int32_t code) {
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
            if (PST.Tree.Code(row) == code) return row - 1;
        return -1;
    }
    std::vector<std::string> calls;
};

TEST_F(PostVariableTree, TheTreeHoldsTheDeformationRowsOfItsKind) {
    PST.Kind = 3;
    Pst_Fill_Variable_Tree();
    // "Deformation" (row 48) with its five rows.
    const std::int32_t heading = PST.Tree.Parent(Data_Of(10) + 1);
    std::vector<std::int32_t> codes;
    for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
        if (PST.Tree.Parent(row) == heading) codes.push_back(PST.Tree.Code(row));
    EXPECT_EQ(heading, 48);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{10, 12, 13, 14, 19}));
    EXPECT_EQ(Pst_Variable_Tree_Label(Data_Of(19)), "Customize...");
    // "Folding" is a three-dimensional row only; no tree holds code 11.
    for (std::int32_t kind : {Model_Word(2, 1), Model_Word(-2, 0), Model_Word(-3, 0)}) {
        SCOPED_TRACE(kind);
        PST.Kind = kind;
        Pst_Fill_Variable_Tree();
        EXPECT_EQ(Data_Of(13), -1);
        EXPECT_EQ(Data_Of(11), -1);
        EXPECT_EQ(Pst_Variable_Tree_Code(PST.Tree.nItem), -1);
    }
    EXPECT_EQ(PST.Tree.Parent(Data_Of(12) + 1), 35); // "Nodal displacement" under "Deformation"
}

TEST_F(PostVariableTree, AChoiceSetsTheShownVariableByItsCode) {
    PST.Kind = 3;
    Pst_Fill_Variable_Tree();

    // A stress, then a history curve keeps it in the low half; "Nodal velocity" clears the high half.
    Pst_Variable_Tree_Selected(-1, Data_Of(62));
    EXPECT_EQ(PST.Variable, 62);
    Pst_Variable_Tree_Selected(Data_Of(62), Data_Of(117));
    EXPECT_EQ(PST.Variable, Model_Word(62, 117));
    EXPECT_EQ(PST.Variable_Previous, 62);
    Pst_Variable_Tree_Selected(Data_Of(117), Data_Of(12));
    EXPECT_EQ(PST.Variable, 12);
    EXPECT_EQ(updates, "RRR");

    // A heading, the same item data, and a refill in progress change nothing.
    Pst_Variable_Tree_Selected(Data_Of(12), 0);
    Pst_Variable_Tree_Selected(Data_Of(62), Data_Of(62));
    PST.Tree.Busy = 1;
    Pst_Variable_Tree_Selected(0, Data_Of(62));
    PST.Tree.Busy = 0;
    Pst_Variable_Tree_Selected(0, PST.Tree.nItem); // outside the rows
    EXPECT_EQ(PST.Variable, 12);
    EXPECT_EQ(updates, "RRR");
    EXPECT_TRUE(calls.empty());
}

// A click on the highlighted item chooses it only when the view shows something else: the default
// item of a refilled tree is highlighted while the view still shows the cleared state.
TEST_F(PostVariableTree, AClickOnTheHighlightedItemShowsItWhenItIsNotShown) {
    PST.Kind = 3;
    Pst_Fill_Variable_Tree();
    const struct {
        std::int32_t Shown, Clicked, Then;
        const char* Updates;
    } cases[] = {
        {0, 40, 40, "R"},                                    // the default item after a refill
        {40, 40, 40, ""},                                    // already shown
        {Model_Word(-40, 0), 40, Model_Word(-40, 0), ""},    // shown, its step still to be drawn
        {Model_Word(40, 117), 40, 40, "R"},                  // a curve shown over the field
        {62, 117, Model_Word(62, 117), "R"},                 // a curve not yet shown
        {Model_Word(62, 117), 117, Model_Word(62, 117), ""}, // that curve shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Clicked);
        PST.Variable = c.Shown;
        updates.clear();
        Pst_Variable_Tree_Clicked(Data_Of(c.Clicked));
        EXPECT_EQ(PST.Variable, c.Then);
        EXPECT_EQ(updates, c.Updates);
    }
    // A heading, a row outside the tree and a refill in progress choose nothing.
    PST.Variable = 0;
    updates.clear();
    Pst_Variable_Tree_Clicked(0);
    Pst_Variable_Tree_Clicked(PST.Tree.nItem);
    PST.Tree.Busy = 1;
    Pst_Variable_Tree_Clicked(Data_Of(40));
    PST.Tree.Busy = 0;
    EXPECT_EQ(PST.Variable, 0);
    EXPECT_EQ(updates, "");
    EXPECT_TRUE(calls.empty());
}

TEST_F(PostVariableTree, CustomizeRunsTheFlowDialogOfTheDimensionAndComesBackToTheFlowLines) {
    // The die analysis trees offer no "Customize..." row of their own: their cases run on the forming
    // tree of their dimension, the dialog's variant following the kind.
    struct Case {
        std::int32_t tree, kind, shown;
        std::vector<std::string> calls;
    } cases[] = {
        {Model_Word(2, 0), Model_Word(2, 0), 62, {"close", "flow 2-D", "select 10"}},
        {Model_Word(2, 0), Model_Word(-2, 0), 10, {"close", "flow 2-D", "select 10"}},
        {3, 3, -11, {"close", "flow 3-D", "select 11"}},
        {3, Model_Word(-3, 0), 11, {"close", "flow 3-D", "select 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        calls.clear();
        updates.clear();
        PST.Kind = c.tree;
        Pst_Fill_Variable_Tree();
        PST.Kind = c.kind;
        PST.Variable = c.shown;
        Pst_Variable_Tree_Selected(Data_Of(10), Data_Of(19));
        EXPECT_EQ(calls, c.calls);
        // The variable is not touched before or by the dialog; the selection afterwards sets it.
        EXPECT_EQ(PST.Variable, c.shown);
        EXPECT_EQ(updates, "");
    }
}

} // namespace
