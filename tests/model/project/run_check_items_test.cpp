// The data-check items without the dialog: the eight names, which checks run for which problem, the
// statuses and the first item with a problem from seeded rule outcomes, the workpiece-geometry
// check, the rows of the line list, and the current rows as clicks and keys move them.
#include "model/project/run_check_items.h"

#include "model/module_init.h"
#include "model/project/pre_run_checks.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using project_3d_fixture::Add;

// The tests work on the globals CHK, PRJ and Language_Index, so the same reset runs before and
// after each of them. Without it, a case that ends in Korean or with a filled list would change
// what the next test sees.
class Check_Items_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        CHK_Reset(CHK);
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        CHK_Reset(CHK);
        Init_Module_PRJ(0);
        Language_Index = LANGUAGE_ENGLISH;
    }

    // A one-stage project; with `workpiece` its workpiece group holds a model.
    static void One_Stage_Project(bool workpiece) {
        // Start_Tree empties the item table, so a test can call this once per case in a loop. Each
        // Add returns the new entry's ID, which serves as the parent of the next: process, stage,
        // workpiece group, model.
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t stage = Add(Add(root, PRJ_ITEM_PROCESS, 1), PRJ_ITEM_STAGE, 1);
        const std::int32_t group = Add(stage, PRJ_ITEM_WORKPIECE, 0);
        if (workpiece) Add(group, PRJ_ITEM_WPCS_MODEL, 1);
    }

    // Rules that only record which check ran them; check 2 is the dialog's own and always runs.
    static CHK_Rule_Set Recording_Rules(std::vector<int>& ran) {
        // Each call of `rule` makes a closure that holds a reference to the caller's `ran`, so the
        // vector must outlive the rule set. CHK.Current is read when the rule runs, which is how
        // identical rules record different check numbers.
        const auto rule = [&ran] { return [&ran] { ran.push_back(CHK.Current); }; };
        return {rule(), rule(), rule(), rule(), rule(), rule(), rule()};
    }

    // A rule that adds the given kinds of lines to the running check, as a rule does.
    static std::function<void()> Adding(std::vector<std::uint8_t> kinds) {
        return [kinds] {
            CHK_Open_Item();
            for (std::size_t k = 0; k < kinds.size(); ++k)
                CHK_Add_Line(kinds[k], "line " + std::to_string(CHK.Current) + "." + std::to_string(k + 1));
            CHK_Close_Item();
        };
    }

    static std::string Text_Of(int line) { return std::string(CHK.List(line).Text.View()); }
};

constexpr std::uint8_t E = CHK_KIND_ERROR;
constexpr std::uint8_t W = CHK_KIND_WARNING;

// Index 9 has no names of its own and is expected to fall back to English; in this table only
// Korean differs.
TEST_F(Check_Items_Test, ResetMakesEightUncheckedItemsNamedInTheLanguage) {
    const struct {
        std::int32_t Language;
        const char* First;
        const char* Last;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Process control...", "Material data for heat transfer analysis..."},
        // Both Chinese and Japanese read the English names.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Process control...", "Material data for heat transfer analysis..."},
        {LANGUAGE_CHINESE_TRADITIONAL, "Process control...", "Material data for heat transfer analysis..."},
        {LANGUAGE_JAPANESE, "Process control...", "Material data for heat transfer analysis..."},
        {9, "Process control...", "Material data for heat transfer analysis..."},
        {LANGUAGE_KOREAN, "공정 제어...", "열전달해석용 재료 데이터..."},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        // Both selections start away from 0, so a reset that left them alone would fail the
        // expectations below. From the second case on, the items also still carry the previous
        // language's names.
        CHK.ItemSel = CHK.ListSel = 3;
        CHK_Reset_Items();
        ASSERT_EQ(CHK.nItem, 8);
        EXPECT_EQ(CHK.nList, 0);
        EXPECT_EQ(CHK.ItemSel, 0);
        EXPECT_EQ(CHK.ListSel, 0);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(CHK.Item(i).Status, CHK_STATUS_NOT_RUN);
            // One comparison covers both counts and the first line number. First is 0 for an item
            // without lines, because list lines are numbered from 1.
            EXPECT_EQ(CHK.Item(i).nError + CHK.Item(i).nWarning + CHK.Item(i).First, 0);
        }
        EXPECT_EQ(CHK.Item(1).Label.View(), c.First);
        EXPECT_EQ(CHK.Item(8).Label.View(), c.Last);
    }
}

// Checks 7 and 8 run by the problem of the project's own information; the information dialog's
// working copy, here always saying the opposite, does not count. A check that does not run passes.
TEST_F(Check_Items_Test, MaterialChecksRunByTheProjectsProblem) {
    // The sign of the type makes no difference in these rows. Problem 1 selects the flow check and
    // problems 2 and 3 the heat check, while problem 4 selects heat for type 2 but neither check
    // for type 3.
    const struct {
        std::int32_t Type, Problem;
        bool Flow, Heat;
    } cases[] = {
        {2, 1, true, false},  {2, 2, false, true},   {-2, 3, false, true}, {2, 4, false, true},
        {3, 0, true, false},  {3, 1, true, false},   {3, 2, false, true},  {3, 3, false, true},
        {3, 4, false, false}, {-3, 5, false, false}, {0, 2, false, true},
    };
    One_Stage_Project(true);
    for (const auto& c : cases) {
        PRJ.Info.Type = c.Type;
        PRJ.Info.Problem = c.Problem;
        PRJ_Info_Edit.Type = c.Type;
        // For problem 1 the copy says 2, so a check that read the copy would run 8 where 7 is
        // expected. For any problem above 1 the copy says 1, which would run 7 instead.
        PRJ_Info_Edit.Problem = c.Problem <= 1 ? 2 : 1;
        const PRJ_Info edit = PRJ_Info_Edit;
        std::vector<int> ran;
        CHK_Check_All(Recording_Rules(ran));
        EXPECT_EQ(PRJ_Info_Edit, edit) << "the working copy is read and written by its dialog alone";
        // Check 2 is absent because the rule set has no recording rule for it. The vectors are
        // compared in order, so the checks must also run in ascending number.
        std::vector<int> expected = {1, 3, 4, 5, 6};
        if (c.Flow) expected.push_back(7);
        if (c.Heat) expected.push_back(8);
        EXPECT_EQ(ran, expected) << "type " << c.Type << " problem " << c.Problem;
        // The recording rules add no lines, so the checks that ran pass as well as the skipped
        // ones. Check 2 passes because the project has a workpiece model.
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(CHK.Item(i).Status, CHK_STATUS_PASSED) << i;
        EXPECT_EQ(CHK.ItemSel, 0);
    }
}

TEST_F(Check_Items_Test, StatusesAndTheFirstProblemFollowTheRulesLines) {
    // Selected is the lowest check number that has any line, whatever its kind: in the second row
    // the warnings of check 4 win over the error of check 5. Within one item a single error
    // outweighs the warnings, so W, E, W gives the error status.
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Friction, Press, Stroke;
        std::uint8_t Friction_Status, Press_Status;
        int Selected;
    } cases[] = {
        {"every check passes", {}, {}, {}, CHK_STATUS_PASSED, CHK_STATUS_PASSED, 0},
        {"warnings only come first", {W, W}, {E}, {}, CHK_STATUS_WARNING, CHK_STATUS_ERROR, 4},
        {"errors among warnings", {}, {W, E, W}, {E}, CHK_STATUS_PASSED, CHK_STATUS_ERROR, 5},
        {"only the last check", {}, {}, {W}, CHK_STATUS_PASSED, CHK_STATUS_PASSED, 6},
    };
    One_Stage_Project(true);
    // A first step of 1 makes the workpiece check look for a model. It finds one, so check 2 adds
    // no line and cannot become the selected item ahead of 4, 5 or 6.
    PRJ.Process.First_Step = 1;
    for (const auto& c : cases) {
        CHK_Rule_Set rules;
        rules.Friction = Adding(c.Friction);
        rules.Press = Adding(c.Press);
        rules.Stroke = Adding(c.Stroke);
        const CHK_Row_Change change = CHK_Check_All(rules);
        EXPECT_EQ(CHK.Item(CHK_ITEM_FRICTION).Status, c.Friction_Status) << c.Name;
        EXPECT_EQ(CHK.Item(CHK_ITEM_PRESS).Status, c.Press_Status) << c.Name;
        EXPECT_EQ(CHK.ItemSel, c.Selected) << c.Name;
        EXPECT_EQ(change.Current, c.Selected) << c.Name;
        EXPECT_EQ(change.Refill_Lines, c.Selected != 0) << c.Name;
        // The list holds the lines of all checks together: the third case gives 0 + 3 + 1 = 4. The
        // equality also shows that the rules left unset add nothing.
        EXPECT_EQ(CHK.nList, static_cast<int>(c.Friction.size() + c.Press.size() + c.Stroke.size()))
            << c.Name;
    }
}

// Errors are listed before warnings, each group in the order the check added it, and checking again
// starts afresh instead of doubling the lines.
TEST_F(Check_Items_Test, LineRowsListErrorsFirstAndCheckingTwiceDoesNotDouble) {
    One_Stage_Project(true);
    PRJ.Process.First_Step = 1;
    CHK_Rule_Set rules;
    // This line belongs to another check, so the list holds five lines while only the four of the
    // stroke check may be shown.
    rules.Die_Geometry = Adding({W});
    rules.Stroke = Adding({W, E, W, E});
    // Nothing is reset between the passes. If CHK_Check_All kept the old lines, the second pass
    // would find 10 instead of 5.
    for (int pass = 1; pass <= 2; ++pass) {
        CHK_Check_All(rules);
        ASSERT_EQ(CHK.nList, 5) << pass;
        // The stroke check is selected by hand, because CHK_Check_All makes the first check with a
        // line current, which need not be this one.
        CHK.ItemSel = CHK_ITEM_STROKE;
        const CHK_Line_Rows rows = CHK_Show_Line_Rows();
        EXPECT_FALSE(rows.Keep);
        EXPECT_EQ(CHK.nListShown, 4);
        std::vector<std::string> texts;
        for (int line : rows.Lines) texts.push_back(Text_Of(line));
        EXPECT_EQ(texts, (std::vector<std::string>{"line 6.2", "line 6.4", "line 6.1", "line 6.3"})) << pass;
    }
}

TEST_F(Check_Items_Test, WorkpieceGeometryIsCheckedForARunFromTheStart) {
    // Only a first step of exactly 1 demands a model: steps 2 and 0 pass with an empty workpiece
    // group.
    const struct {
        const char* Name;
        bool Workpiece;
        std::int32_t First_Step, Language;
        const char* Line; // nullptr: passed
    } cases[] = {
        {"no model, from the start", false, 1, LANGUAGE_ENGLISH,
         "The workpiece of 1st stage does not have geometry data."},
        {"no model, Korean", false, 1, LANGUAGE_KOREAN, "1단 소재형상이 입력되지 않았습니다."},
        {"a model", true, 1, LANGUAGE_ENGLISH, nullptr},
        {"a continuation", false, 2, LANGUAGE_ENGLISH, nullptr},
        {"first step 0", false, 0, LANGUAGE_ENGLISH, nullptr},
    };
    for (const auto& c : cases) {
        One_Stage_Project(c.Workpiece);
        PRJ.Process.First_Step = c.First_Step;
        Language_Index = c.Language;
        const Process before = PRJ.Process;
        const Process edit = Process_Edit;
        CHK_Check_All(CHK_Rule_Set{});
        const CHK_Item& item = CHK.Item(CHK_ITEM_WORKPIECE);
        if (c.Line) {
            EXPECT_EQ(item.Status, CHK_STATUS_ERROR) << c.Name;
            EXPECT_EQ(item.nError, 1) << c.Name;
            // An assertion rather than an expectation, so that the test stops before Text_Of reads
            // a line that may not exist.
            ASSERT_EQ(item.First, 1) << c.Name;
            EXPECT_EQ(Text_Of(1), c.Line) << c.Name;
            EXPECT_EQ(CHK.ItemSel, CHK_ITEM_WORKPIECE) << c.Name;
        } else {
            EXPECT_EQ(item.Status, CHK_STATUS_PASSED) << c.Name;
            EXPECT_EQ(item.First, 0) << c.Name;
            EXPECT_EQ(CHK.nList, 0) << c.Name;
        }
        // The check reads the project's record and leaves the dialogs' working copy alone.
        EXPECT_EQ(PRJ.Process, before) << c.Name;
        EXPECT_EQ(Process_Edit, edit) << c.Name;
    }
}

// The project rules themselves: a stage without a press is listed under check 5.
TEST_F(Check_Items_Test, TheProjectRulesFillTheirItems) {
    One_Stage_Project(true);
    PRJ.Info.Type = 3;
    PRJ.Process.First_Step = 1;
    PRJ.Process.Last_Step = 100;
    // Called without an argument, the function runs the project's own rules instead of a seeded
    // set.
    CHK_Check_All();
    const CHK_Item& press = CHK.Item(CHK_ITEM_PRESS);
    ASSERT_GT(press.nError, 0);
    bool found = false;
    for (int l = press.First; l < press.First + press.nError + press.nWarning; ++l)
        found = found || Text_Of(l) == "The translation/rotational velocity has not been entered in stage1.";
    EXPECT_TRUE(found);
    EXPECT_EQ(CHK.Item(CHK_ITEM_WORKPIECE).Status, CHK_STATUS_PASSED);
    // Which item is selected depends on what the other project rules find, so only the presence of
    // a selection is expected.
    EXPECT_GT(CHK.ItemSel, 0);
}

// Eight items; item 3 has three lines shown.
class Check_Rows_Test : public Check_Items_Test {
protected:
    // The base reset comes first, since it would wipe the rows seeded here. The list is resized
    // before its lines are written, and item 3's count and First must agree with those lines,
    // because the shown rows are worked out from them.
    void SetUp() override {
        Check_Items_Test::SetUp();
        CHK_Reset_Items();
        CHK_Resize_List(CHK, 3);
        CHK.nList = 3;
        for (int l = 1; l <= 3; ++l) CHK.List(l).Kind = E;
        CHK.Item(3).nError = 3;
        CHK.Item(3).First = 1;
    }
    // Item `item` current and, with line > 0, line `line` of its rows.
    static void Select(int item, int line) {
        // ItemSel must be set before the rows are shown, as it decides whose lines they are.
        // ListSel is set last, so the wanted line stands whatever showing the rows does to it.
        // ItemPrev starts at 0, so a later value can only come from the key or click under test.
        CHK.ItemSel = item;
        CHK.ItemPrev = 0;
        CHK_Show_Line_Rows();
        CHK.ListSel = line;
    }
};

TEST_F(Check_Rows_Test, KeysMoveTheCurrentRowOfTheFocusedList) {
    // A key that would not move the row is not taken, as with Up at item 1 or Down at item 8.
    // Delete is the exception in the items: it is taken and asks for a refill although both
    // current rows stay, while in the lines it is not taken.
    const struct {
        const char* Name;
        int Item, Line; // current rows before the key
        CHK_List_Id Focus;
        int Key;
        bool Taken, Refill;
        int Item_After, Line_After;
    } cases[] = {
        {"down in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_DOWN, true, true, 4, 0},
        {"right in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_RIGHT, true, true, 4, 0},
        {"up in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_UP, true, true, 2, 0},
        {"left in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_LEFT, true, true, 2, 0},
        {"home in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_HOME, true, true, 1, 0},
        {"end in the items", 3, 0, CHK_LIST_ITEMS, CHK_KEY_END, true, true, 8, 0},
        {"up at the first item", 1, 0, CHK_LIST_ITEMS, CHK_KEY_UP, false, false, 1, 0},
        {"down at the last item", 8, 0, CHK_LIST_ITEMS, CHK_KEY_DOWN, false, false, 8, 0},
        {"home at the first item", 1, 0, CHK_LIST_ITEMS, CHK_KEY_HOME, false, false, 1, 0},
        {"delete in the items", 3, 2, CHK_LIST_ITEMS, CHK_KEY_DELETE, true, true, 3, 2},
        {"no current item", 0, 0, CHK_LIST_ITEMS, CHK_KEY_DOWN, false, false, 0, 0},
        {"down in the lines", 3, 1, CHK_LIST_LINES, CHK_KEY_DOWN, true, false, 3, 2},
        {"end in the lines", 3, 1, CHK_LIST_LINES, CHK_KEY_END, true, false, 3, 3},
        {"home in the lines", 3, 3, CHK_LIST_LINES, CHK_KEY_HOME, true, false, 3, 1},
        {"down at the last line", 3, 3, CHK_LIST_LINES, CHK_KEY_DOWN, false, false, 3, 3},
        {"no current line", 3, 0, CHK_LIST_LINES, CHK_KEY_DOWN, false, false, 3, 0},
        {"delete in the lines", 3, 2, CHK_LIST_LINES, CHK_KEY_DELETE, false, false, 3, 2},
        {"neither list focused", 3, 1, CHK_LIST_NONE, CHK_KEY_DOWN, false, false, 3, 1},
        {"another key", 3, 0, CHK_LIST_ITEMS, 'A', false, false, 3, 0},
    };
    for (const auto& c : cases) {
        Select(c.Item, c.Line);
        const CHK_Row_Change change = CHK_Key_Down(c.Key, c.Focus);
        EXPECT_EQ(change.Taken, c.Taken) << c.Name;
        EXPECT_FALSE(change.Close) << c.Name;
        EXPECT_EQ(change.Refill_Lines, c.Refill) << c.Name;
        EXPECT_EQ(CHK.ItemSel, c.Item_After) << c.Name;
        EXPECT_EQ(CHK.ListSel, c.Line_After) << c.Name;
        // Taken without a refill means a move inside the line list, so both the returned change
        // and CHK must remember the line that was current before the key.
        if (c.Taken && !c.Refill) {
            EXPECT_EQ(change.Previous, c.Line) << c.Name;
            EXPECT_EQ(CHK.ListPrev, c.Line) << c.Name;
        }
        // Delete is left out here, because it is taken without changing the current item.
        if (c.Taken && c.Item_After != c.Item) {
            EXPECT_EQ(CHK.ItemPrev, c.Item) << c.Name;
        }
    }
    for (CHK_List_Id focus : {CHK_LIST_NONE, CHK_LIST_ITEMS, CHK_LIST_LINES}) {
        Select(0, 0);
        const CHK_Row_Change esc = CHK_Key_Down(CHK_KEY_ESCAPE, focus);
        EXPECT_TRUE(esc.Taken && esc.Close) << "Esc closes whatever has the focus";
    }
}

// A click below the last item leaves no item current: the line list keeps its rows without a current
// row, and the keys do nothing until an item is clicked.
TEST_F(Check_Rows_Test, ClickBelowTheItemsClearsTheCurrentItemButKeepsTheLines) {
    Select(3, 2);
    // Clicked rows count from 0 and items from 1: row 2 makes item 3 current, and row -1 stands
    // for a click on no row.
    CHK_Row_Change change = CHK_Click(CHK_LIST_ITEMS, -1);
    EXPECT_TRUE(change.Refill_Lines);
    EXPECT_EQ(change.Previous, 3);
    EXPECT_EQ(CHK.ItemSel, 0);
    const CHK_Line_Rows rows = CHK_Show_Line_Rows();
    EXPECT_TRUE(rows.Keep);
    EXPECT_EQ(CHK.nListShown, 3);
    EXPECT_EQ(CHK.ListSel, 0);
    EXPECT_FALSE(CHK_Listing());
    EXPECT_FALSE(CHK_Key_Down(CHK_KEY_DOWN, CHK_LIST_ITEMS).Taken);
    // The three rows are still shown, yet a click on one is refused while no item is current.
    EXPECT_FALSE(CHK_Click(CHK_LIST_LINES, 0).Taken);

    change = CHK_Click(CHK_LIST_ITEMS, 2);
    EXPECT_EQ(CHK.ItemSel, 3);
    EXPECT_TRUE(change.Refill_Lines);
    EXPECT_FALSE(CHK_Click(CHK_LIST_ITEMS, 2).Taken) << "the current item again changes nothing";
    // The click only reports that the lines need refilling; the rows are filled by this call,
    // which has to come before a line can be clicked.
    CHK_Show_Line_Rows();
    change = CHK_Click(CHK_LIST_LINES, 1);
    EXPECT_EQ(CHK.ListSel, 2);
    EXPECT_FALSE(change.Refill_Lines);
    EXPECT_TRUE(CHK_Listing());
    CHK_Click(CHK_LIST_LINES, 7);
    EXPECT_EQ(CHK.ListSel, 0) << "below the shown rows";
    EXPECT_EQ(CHK.ListPrev, 2);
}

} // namespace
