// The shortcut toolbar's project column: its buttons by problem kind, the actions by current image,
// the drop-down choice, the states, the tips and the palette's placement rules.
#include "model/project/job_run.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "platform/fatal.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// What the actions reached: frame commands, runs of the simulation and data checks, in order
// (-1 a run, -2 a check), and whether the palette was disabled while each ran.
class Palette : public ::testing::Test {
protected:
    // The problem kind is set before the palette is opened, because opening builds the heat
    // buttons' states from it. Problem 3 has all buttons enabled, which the click tests rely on.
    void SetUp() override {
        saved_problem_ = PRJ.Info.Problem;
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Problem = 3;
        PRJ_Set_Frame_Command_Sink([this](std::int32_t c) { Reached(c); });
        PRJ_Set_Check_Dialog_Sink([this] { Reached(-2); });
        // Takes the place of a real run and hands back a result of 1. The expectation inside shows
        // that the toolbar starts a run with window key 0.
        JOB_Set_Run_Simulation_Hook([this](Window_Key dialog, std::int32_t& result) {
            EXPECT_EQ(dialog, 0);
            result = 1;
            Reached(-1);
        });
        Toolbar_Set_Show_Changed_Sink([this] { ++changes; });
        Toolbar_Show_Open();
    }
    // The sinks and the hook capture the fixture object, which is destroyed after its test, so
    // they must be cleared here. Otherwise a later toolbar action would call into a dead object.
    void TearDown() override {
        Toolbar_Show_Forget();
        Toolbar_Set_Show_Changed_Sink(nullptr);
        PRJ_Set_Frame_Command_Sink(nullptr);
        PRJ_Set_Check_Dialog_Sink(nullptr);
        JOB_Set_Run_Simulation_Hook(nullptr);
        PRJ.Info.Problem = saved_problem_;
        Language_Index = saved_language_;
    }
    // Samples the palette's state at the moment the action arrives, giving one entry in each
    // vector per action. A test that clears only `reached` leaves the two out of step.
    void Reached(std::int32_t what) {
        reached.push_back(what);
        enabled_while_running.push_back(Toolbar_Show_Palette.Enabled);
    }
    // The reference points into the live palette, so it must be looked up again after a change
    // that rebuilds the table. Separators carry command 0, so asking for 0 would return the first
    // separator.
    static const Toolbar_Show_Button& Button(std::int32_t command) {
        for (const Toolbar_Show_Button& b : Toolbar_Show_Palette.Project)
            if (b.Command == command) return b;
        // Static, so that the reference returned for an unknown command stays valid after the
        // call.
        static const Toolbar_Show_Button none;
        return none;
    }
    static bool Enabled(std::int32_t command) { return (Button(command).State & BUTTON_ENABLED) != 0; }
    // The flag starts at -1, a value the tests do not expect, so a 0 or 1 shows that the toolbar
    // wrote it.
    static std::int32_t Click(std::int32_t command) {
        std::int32_t handled = -1;
        Toolbar_Show_Command(command, handled);
        return handled;
    }
    // Returns the bare tip only when the toolbar reports it as handled. Otherwise the result
    // spells out flag and text, and "handled 0: unchanged" proves that the text was left alone.
    static std::string Tip(std::int32_t tool, bool wide) {
        std::string text = "unchanged";
        std::int32_t handled = -1;
        if (wide)
            Toolbar_Show_Tips_Lang(tool, text, handled);
        else
            Toolbar_Show_Tips(tool, text, handled);
        return handled == 1 ? text : "handled " + std::to_string(handled) + ": " + text;
    }

    std::vector<std::int32_t> reached;
    std::vector<bool> enabled_while_running;
    // Counts the palette's change notices, so a test can show that a refused choice announced
    // nothing.
    int changes = 0;

private:
    std::int32_t saved_problem_ = 0;
    std::int32_t saved_language_ = 0;
};

TEST_F(Palette, TheProjectColumnFollowsTheProblemKind) {
    struct Case {
        std::int32_t problem;
        std::int32_t heat_state;
    } const cases[] = {
        {0, BUTTON_INDETERMINATE | BUTTON_WRAP}, // below 2: a flow analysis
        {1, BUTTON_INDETERMINATE | BUTTON_WRAP},
        {2, BUTTON_ENABLED | BUTTON_WRAP}, // coupled, workpiece
        {3, BUTTON_ENABLED | BUTTON_WRAP}, // coupled, workpiece and dies
    };
    // BUTTON_WRAP ends a toolbar row after its button, which turns the table into a single column.
    constexpr std::int32_t DROP = BUTTON_STYLE_DROPDOWN | BUTTON_STYLE_NO_PREFIX;
    constexpr std::int32_t ON = BUTTON_ENABLED | BUTTON_WRAP;
    constexpr std::int32_t SEP = BUTTON_INDETERMINATE | BUTTON_WRAP;
    for (const Case& c : cases) {
        PRJ.Info.Problem = c.problem;
        // A local table is filled here, so the palette opened in SetUp for problem 3 plays no
        // part.
        Toolbar_Show_Table t;
        Toolbar_Show_Buttons(t);
        const std::int32_t h = c.heat_state;
        // Each row is image, command, state and style. The image is ten times the button's place
        // from 0, plus 0 for its first action or 1 for its second: 5153 has place 3 and starts at
        // 31, its second action. Separators take a position but no command, which makes 11 rows
        // out of eight buttons.
        const std::array<std::array<std::int32_t, 4>, 11> expected = {{
            {0, 5150, ON, DROP},
            {11, 5151, ON, DROP},
            {20, 5152, ON, DROP},
            {31, 5153, ON, DROP},
            {0, 0, SEP, BUTTON_STYLE_SEPARATOR},
            {41, 5154, h, DROP},
            {51, 5155, h, DROP},
            {0, 0, SEP, BUTTON_STYLE_SEPARATOR},
            {60, 5156, ON, DROP},
            {0, 0, SEP, BUTTON_STYLE_SEPARATOR},
            {71, 5157, BUTTON_ENABLED, DROP}, // the last button ends no row
        }};
        for (int i = 0; i < TOOLBAR_SHOW_BUTTON_COUNT; ++i)
            EXPECT_EQ((std::array<std::int32_t, 4>{t[i].Image, t[i].Command, t[i].State, t[i].Style}),
                      expected[i])
                << "problem " << c.problem << ", position " << i + 1;
    }
}

TEST_F(Palette, EachImageRunsItsOwnAction) {
    // An image acts only if its last digit is 0 or 1 and its tens run from 0 to 7. The value -10
    // matters because its remainder by ten is 0, so testing the last digit alone would let it
    // through. The commands do not follow one formula: 41 gives 2492, but 50 gives 2493.
    struct Case {
        std::int32_t image;
        std::int32_t reached; // 0 nothing
    } const cases[] = {
        {0, 2451},  {1, 2452},  {10, 2461}, {11, 2462}, {20, 2471}, {21, 2472}, {30, 2481}, {31, 2482},
        {40, 2491}, {41, 2492}, {50, 2493}, {51, 2494}, {60, 2510}, {61, 2520}, {70, -1},   {71, -2},
        {2, 0},     {9, 0},     {12, 0},    {62, 0},    {72, 0},    {80, 0},    {-1, 0},    {-10, 0},
    };
    for (const Case& c : cases) {
        reached.clear();
        Toolbar_Show_Action(c.image);
        EXPECT_EQ(reached,
                  c.reached == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.reached})
            << "image " << c.image;
    }
}

TEST_F(Palette, AClickRepeatsTheCurrentActionWithThePaletteDisabled) {
    // A new project: material from the library, an empty press, the data check.
    for (std::int32_t command : {5151, 5152, 5157}) EXPECT_EQ(Click(command), 1);
    // The palette's first images decide these: 5151 starts at 11, which sends 2462; 5152 starts at
    // 20, which sends 2471; 5157 starts at 71, which opens the data check.
    EXPECT_EQ(reached, (std::vector<std::int32_t>{2462, 2471, -2}));
    EXPECT_EQ(enabled_while_running, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Toolbar_Show_Palette.Enabled);

    // Identifiers of no project button are left to the post-processing column.
    reached.clear();
    // Command 0 is refused as well, although the separators in the table carry it.
    for (std::int32_t command : {5149, 5158, 5240, 0}) EXPECT_EQ(Click(command), 0) << command;
    // The command identifier is the low word.
    EXPECT_EQ(Click(0x10000 | 5150), 1);
    // 0x10000 | 5150 is 70686; without the high word it is 5150 again, whose image 0 sends 2451.
    EXPECT_EQ(reached, (std::vector<std::int32_t>{2451}));
}

TEST_F(Palette, APaletteStoppedByAFailedActionIsEnabledAgain) {
    // The palette is disabled while an action runs, and here the action leaves by an exception.
    // Enabling it again must therefore also happen while the stack unwinds, or the palette would
    // stay disabled. Both ways into an action are tried: the click and the drop-down choice.
    PRJ_Set_Frame_Command_Sink([](std::int32_t) { Fatal_Stop("stopped"); });
    EXPECT_THROW(Click(5152), Fatal_Stop_Error);
    EXPECT_TRUE(Toolbar_Show_Palette.Enabled);
    std::int32_t handled = 0;
    EXPECT_THROW(Toolbar_Show_Dropdown_Choice(5153, 1, handled), Fatal_Stop_Error);
    EXPECT_TRUE(Toolbar_Show_Palette.Enabled);
}

TEST_F(Palette, ADropDownChoiceBecomesTheButtonsAction) {
    Toolbar_Show_Menu menu;
    ASSERT_TRUE(Toolbar_Show_Dropdown_Items(5152, menu));
    EXPECT_EQ(menu.Item[0], "Press: Manual");
    EXPECT_EQ(menu.Item[1], "Press: From Library");
    // The check mark follows the current image: 20 is the first action, 21 the second.
    EXPECT_EQ(menu.Checked, 1);

    std::int32_t handled = 0;
    Toolbar_Show_Dropdown_Choice(5152, 2, handled);
    EXPECT_EQ(handled, 1);
    // Choice 2 on the button with images 20 and 21 sets 20 + (2 - 1) = 21, and that image's
    // command 2472 runs.
    EXPECT_EQ(Button(5152).Image, 21);
    EXPECT_EQ(reached, (std::vector<std::int32_t>{2472})); // at once
    EXPECT_EQ(enabled_while_running, (std::vector<bool>{false}));
    Click(5152);
    EXPECT_EQ(reached, (std::vector<std::int32_t>{2472, 2472}));
    ASSERT_TRUE(Toolbar_Show_Dropdown_Items(5152, menu));
    EXPECT_EQ(menu.Checked, 2);

    // Dismissed, or a choice that is no item: nothing changes and nothing runs.
    const int before = changes;
    // The menu has two items, so 3 is past its end. The flag still holds 1 from the accepted
    // choice, so the first 0 must have been written by the refusing call.
    for (int chosen : {0, 3, -1}) {
        Toolbar_Show_Dropdown_Choice(5152, chosen, handled);
        EXPECT_EQ(handled, 0) << chosen;
    }
    EXPECT_EQ(Button(5152).Image, 21);
    EXPECT_EQ(reached.size(), 2u);
    EXPECT_EQ(changes, before);
    EXPECT_FALSE(Toolbar_Show_Dropdown_Items(5240, menu));

    // The simulation button's other action, then back.
    Toolbar_Show_Dropdown_Choice(5157, 1, handled);
    Toolbar_Show_Dropdown_Choice(5157, 2, handled);
    // The two press actions are still recorded; choice 1 sets image 70 and starts a run, and
    // choice 2 sets image 71 and opens the check.
    EXPECT_EQ(reached, (std::vector<std::int32_t>{2472, 2472, -1, -2}));

    // A palette made afresh starts again from the first images.
    Toolbar_Show_Open();
    EXPECT_EQ(Button(5152).Image, 20);
    EXPECT_EQ(Button(5157).Image, 71);
}

TEST_F(Palette, TheHeatButtonsFollowTheProblemKind) {
    PRJ.Info.Problem = 1;
    Toolbar_Show_Open();
    EXPECT_FALSE(Enabled(5154));
    EXPECT_FALSE(Enabled(5155));
    // The project information confirmed unchanged: still grey.
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_REFRESH);
    EXPECT_FALSE(Enabled(5154));
    // A button built for a flow analysis carries the indeterminate bit. The refresh rewrites the
    // state, so the button ends up simply disabled, without that bit.
    EXPECT_EQ(Button(5154).State & BUTTON_INDETERMINATE, 0);
    // Switched to a coupled analysis: enabled at once.
    PRJ.Info.Problem = 2;
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_REFRESH);
    EXPECT_TRUE(Enabled(5154));
    EXPECT_TRUE(Enabled(5155));
    EXPECT_TRUE(Enabled(5150));

    // Mode 0 disables every button; 1004 afterwards re-enables only the heat buttons.
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_DISABLE_ALL);
    for (std::int32_t c = TOOLBAR_SHOW_FIRST; c <= TOOLBAR_SHOW_LAST; ++c) EXPECT_FALSE(Enabled(c)) << c;
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_REFRESH);
    // The refresh touches only the two heat buttons, so the other six stay disabled after mode 0
    // until the palette is opened again.
    for (std::int32_t c = TOOLBAR_SHOW_FIRST; c <= TOOLBAR_SHOW_LAST; ++c)
        EXPECT_EQ(Enabled(c), c == 5154 || c == 5155) << c;

    // Other modes, and a palette that does not exist, change nothing.
    Toolbar_Show_Open();
    const Toolbar_Show_Table before = Toolbar_Show_Palette.Project;
    // The palette was opened for problem 2 with the heat buttons enabled. Switching to 1 makes a
    // refresh that wrongly took effect visible, since it would disable them.
    PRJ.Info.Problem = 1;
    Toolbar_Show_Apply_States(5);
    Toolbar_Show_Forget();
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_DISABLE_ALL);
    Toolbar_Show_Apply_States(TOOLBAR_SHOW_REFRESH);
    for (int i = 0; i < TOOLBAR_SHOW_BUTTON_COUNT; ++i)
        EXPECT_EQ(Toolbar_Show_Palette.Project[i].State, before[i].State) << i;
}

TEST_F(Palette, TipsNameTheCurrentActionInTheLanguage) {
    std::int32_t handled = 0;
    // Tips follow the current image, not just the command, so two buttons are first moved off
    // their starting images. The others keep theirs: 5151 stands at 11 and names the library, 5156
    // at 60 and names user input.
    Toolbar_Show_Dropdown_Choice(5157, 1, handled); // image 70
    Toolbar_Show_Dropdown_Choice(5150, 2, handled); // image 1
    struct Case {
        std::int32_t language;
        std::int32_t tool;
        bool wide;
        std::string expected;
    } const cases[] = {
        {LANGUAGE_ENGLISH, 5157, false, "Simulation: Run"},
        {LANGUAGE_ENGLISH, 5157, true, "Simulation Run"}, // the wide English tip has no colon
        {LANGUAGE_ENGLISH, 5151, true, "Material: From Library"},
        {LANGUAGE_ENGLISH, 5150, true, "Model: Auto Shape"},
        {LANGUAGE_KOREAN, 5157, true, "해석실행"},
        {LANGUAGE_KOREAN, 5157, false, "Simulation: Run"}, // narrow tips are English
        {LANGUAGE_KOREAN, 5154, true, "열 -> 소재: 라이브러리에서 가져오기"},
        {LANGUAGE_KOREAN, 5150, true, "모델: 자동형상 작성"},
        {LANGUAGE_JAPANESE, 5156, true, "金型タイプ: ユーザー入力"},
        {LANGUAGE_CHINESE_TRADITIONAL, 5153, true, "摩擦: 從庫提取"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 5155, true, "热 -> 模具: 从库提取"},
        {1, 5157, true, "Simulation Run"}, // no language of its own: English
        {LANGUAGE_ENGLISH, 5240, true, "handled 0: unchanged"},
        {LANGUAGE_ENGLISH, 5149, false, "handled 0: unchanged"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(Tip(c.tool, c.wide), c.expected) << c.language << " " << c.tool;
    }
}

TEST_F(Palette, TheRunNoticeStandsInForAMissingJobManager) {
    // Captures the message box, so the notice can be read from the recorder.
    Scoped_Hook_Recorder hooks;
    JOB_Set_Run_Simulation_Hook(nullptr);
    std::int32_t handled = 0;
    Toolbar_Show_Dropdown_Choice(5157, 1, handled);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find("Simulation: Run"), std::string::npos);
    EXPECT_TRUE(reached.empty());
}

// The first visible pane in the order workspace, project, post-processing decides, and the
// document area is the last resort. Beside the workspace pane x is 300 + 200 + 10 = 510; left of
// the post-processing pane it is 900 - 100 = 800; in the documents it is 500 + 100 = 600. In each
// case y is the pane's top plus 200.
TEST(Palette_Place, AFirstPaletteStandsBesideTheShownPanes) {
    const Toolbar_Show_Pane workspace{true, 300, 80, 200, 600}, project{true, 100, 80, 200, 600},
        post{true, 900, 70, 235, 600}, documents{true, 500, 90, 400, 500};
    // The hidden copies keep their rectangles, so a placement that ignored Visible would give the
    // wrong corner.
    Toolbar_Show_Pane hidden_workspace = workspace, hidden_project = project, hidden_post = post;
    hidden_workspace.Visible = hidden_project.Visible = hidden_post.Visible = false;
    struct Case {
        Toolbar_Show_Pane w, p, s;
        std::array<std::int32_t, 2> expected;
    } const cases[] = {
        {workspace, project, post, {510, 280}},                      // right of the workspace pane
        {hidden_workspace, project, post, {310, 280}},               // right of the project pane
        {hidden_workspace, hidden_project, post, {800, 270}},        // left of the post-processing pane
        {hidden_workspace, hidden_project, hidden_post, {600, 290}}, // in the document area
    };
    for (const Case& c : cases) {
        std::int32_t x = -1, y = -1;
        Toolbar_Show_Default_Place(c.w, c.p, c.s, documents, x, y);
        EXPECT_EQ((std::array<std::int32_t, 2>{x, y}), c.expected);
    }

    // A saved rectangle counts as never placed when none of its four values is positive; a single
    // 1 is enough to make it a real place.
    struct Saved {
        std::int32_t rect[4];
        bool never;
    } const saved[] = {
        {{0, 0, 0, 0}, true}, {{-5, -1, 0, -3}, true}, {{0, 0, 0, 1}, false}, {{300, 40, 700, 70}, false}};
    for (const Saved& s : saved) EXPECT_EQ(Toolbar_Show_Never_Placed(s.rect), s.never) << s.rect[3];
}

TEST(Palette_Place, TheColumnsShareTheClientArea) {
    // The separator is 2 wide and starts at (78 - 2) / 2 = 38. The project column runs from 2 to
    // 37 and the other from 41 to 76, which leaves 1 pixel beside the separator and 2 at the outer
    // edges. The height is 202 - 4 = 198.
    const Toolbar_Show_Layout_Rects even = Toolbar_Show_Layout(78, 202);
    EXPECT_EQ(
        (std::array<std::int32_t, 4>{even.Project[0], even.Project[1], even.Project[2], even.Project[3]}),
        (std::array<std::int32_t, 4>{2, 2, 35, 198}));
    EXPECT_EQ((std::array<std::int32_t, 4>{even.Post[0], even.Post[1], even.Post[2], even.Post[3]}),
              (std::array<std::int32_t, 4>{41, 2, 35, 198}));
    EXPECT_EQ((std::array<std::int32_t, 4>{even.Separator[0], even.Separator[1], even.Separator[2],
                                           even.Separator[3]}),
              (std::array<std::int32_t, 4>{38, 0, 2, 202}));
    // An odd width gives the extra pixel to the post-processing column.
    const Toolbar_Show_Layout_Rects odd = Toolbar_Show_Layout(79, 100);
    // (79 - 2) / 2 rounds down to 38, so the separator and the project column stay where they
    // were. The post-processing column still starts at 41 and grows to 36, ending at 77 with the
    // same margin of 2.
    EXPECT_EQ(odd.Project[2], 35);
    EXPECT_EQ(odd.Post[0], 41);
    EXPECT_EQ(odd.Post[2], 36);
}

} // namespace
