// The stage item's popup and commands: greying and texts, the commands the popup dispatches, group
// and symmetry inserts (ordinals across the project, labels counted within the stage), and the delete.
#include "model/tree/stage_commands.h"

#include "base/message_box.h"
#include "model/conditions/pre_save_update.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Starts each test with two stages, so that ordinals counted across the project can be told from
// numbers counted within one stage.
class Stage_Commands : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        Insert_Stage();
        // Selections reported while the two stages were built would otherwise be taken for those
        // of the command under test.
        selected.clear();
    }
    void TearDown() override {
        // Tests install sinks that refer to their own locals. They are all detached, and the
        // window table emptied, before the base fixture takes the project down.
        PRJ_Set_Frame_Command_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        PRE_Set_Open_Window_Sink(nullptr);
        PRE_Set_Window_Acts({});
        PRJ_Set_To_PRE_Sink(nullptr);
        PRJ_Set_Top_Contact_Sink(nullptr);
        PRJ_Set_Close_Window_Sink(nullptr);
        MDI_Resize(MDI.MDI_Table, 0);
        MDI.nMDI = 0;
        Project::TearDown();
    }
    // Lets one test run several cases, each on a fresh project with two stages. It also detaches
    // the sinks, so they have to be set again afterwards if a case needs them.
    void Reset() {
        TearDown();
        SetUp();
    }

    // A stage item with no groups below the stages' parent; returns its entry.
    static std::int32_t Add_Bare_Stage() {
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        const std::int32_t parent = t.Parent_ID(Entry_Of(2));
        // The append returns a zero-based ID; adding 1 gives the entry. Ordinal 9 keeps the bare
        // stage apart from stages 1 and 2.
        return PRJ_Append_Item(t, PRJ_Label_Text("Bare"), 2, 9, parent) + 1;
    }
    // Groups of a family (kind, kind + 1) directly below an entry, by label.
    static std::vector<std::string> Group_Labels(std::int32_t stage, std::int32_t kind) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        std::vector<std::string> out;
        // Both kinds of a pair count, for example 10 and 11. Parents are stored as zero-based IDs,
        // hence stage - 1 for a one-based entry.
        for (int i = 1; i <= t.nItem; ++i)
            if ((t.Kind(i) == kind || t.Kind(i) == kind + 1) && t.Parent_ID(i) == stage - 1)
                out.push_back(Label(i));
        return out;
    }
};

const PRJ_Stage_Popup_Entry& Stage_Commands_Entry(std::int32_t command) {
    for (const PRJ_Stage_Popup_Entry& e : PRJ_Stage_Popup_Entries())
        if (e.Command == command) return e;
    // An unknown command fails the test but still returns a valid reference, so the caller can go
    // on.
    ADD_FAILURE() << command;
    return PRJ_Stage_Popup_Entries()[0];
}

TEST(Stage_Popup, Greying_By_Active_Window_And_Fixed_Entries) {
    // (active kind, show commands greyed)
    const std::vector<std::pair<std::int32_t, bool>> cases = {{0, true},   {1, true},   {2, true},
                                                              {-1, false}, {-2, false}, {3, false}};
    // Only the active kinds 0, 1 and 2 grey the show commands; the negative ones and 3 leave them
    // usable.
    for (const auto& [kind, greyed] : cases) {
        for (const PRJ_Stage_Popup_Entry& e : PRJ_Stage_Popup_Entries()) {
            // The range test relies on the show commands having consecutive numbers.
            const bool show =
                e.Command >= PRJ_CMD_STAGE_SHOW_WORKPIECE && e.Command <= PRJ_CMD_STAGE_SHOW_ALL;
            // These three are greyed for every active kind. Greying concerns the popup only: the
            // dispatcher still carries out rename and copy, as Popup_Commands_Reach_Their_Acts
            // checks.
            const bool fixed = e.Command == PRJ_CMD_STAGE_RENAME || e.Command == PRJ_CMD_STAGE_COPY ||
                               e.Command == PRJ_CMD_STAGE_INSERT_SYMM;
            EXPECT_EQ(PRJ_Stage_Popup_Greyed(e, kind), fixed || (show && greyed))
                << "kind " << kind << " command " << e.Command;
        }
    }
}

TEST(Stage_Popup, Texts_By_Language) {
    // (language, Pre Window, Properties, Insert, Workpiece of the submenu)
    const std::vector<std::tuple<std::int32_t, std::string, std::string, std::string, std::string>> cases = {
        {LANGUAGE_ENGLISH, "Pr&e Window", "&Properties", "&Insert", "&Workpiece"},
        {2, "Pr&e Window", "类型(&P)", "输入(&I)", "工件(&W)"},
        {3, "Pr&e Window", "類型(&P)", "输入(&I)", "工件(&W)"},
        {4, "Pr&e Window", "タイプ(&P)", "挿入(&I)", "素材(&W)"},
        {LANGUAGE_KOREAN, "프리 윈도우(&E)", "속성(&P)", "삽입(&I)", "소재(&W)"},
        {1, "Pr&e Window", "&Properties", "&Insert", "&Workpiece"},
    };
    // Language 1 has no texts of its own here and falls back to English. The Pre Window entry
    // differs from the English text in Korean only.
    for (const auto& [language, pre, properties, insert, workpiece] : cases) {
        Language_Index = language;
        EXPECT_EQ(PRJ_Stage_Popup_Text(Stage_Commands_Entry(PRJ_CMD_STAGE_PRE_WINDOW)), pre) << language;
        EXPECT_EQ(PRJ_Stage_Popup_Text(Stage_Commands_Entry(PRJ_CMD_STAGE_PROPERTIES)), properties)
            << language;
        // The Insert heading opens a submenu and has command 0, by which it is looked up.
        EXPECT_EQ(PRJ_Stage_Popup_Text(Stage_Commands_Entry(0)), insert) << language;
        EXPECT_EQ(PRJ_Stage_Popup_Text(Stage_Commands_Entry(PRJ_CMD_STAGE_INSERT_WPCS)), workpiece)
            << language;
        EXPECT_FALSE(PRJ_Stage_Popup_Greyed(Stage_Commands_Entry(PRJ_CMD_STAGE_PROPERTIES), 0));
    }
    // The checks above do not leave the test on failure, so the global language is always put
    // back.
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(Stage_Commands, Popup_Commands_Reach_Their_Acts) {
    // All sinks write into one list, which makes the order between different acts part of the
    // comparison.
    std::vector<std::string> acts;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { acts.push_back("frame " + std::to_string(c)); });
    PRJ_Set_Tree_Select_Sink([&](std::int32_t e) { acts.push_back("select " + std::to_string(e)); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key n) { acts.push_back("reactivate " + std::to_string(n)); });
    PRJ_Set_Tree_Edit_Label_Sink(
        [&](PRJ_Tree_Target& i) { acts.push_back("edit " + std::to_string(i.Param)); });
    PRE_Set_Open_Window_Sink([&](std::int32_t e) { acts.push_back("open " + std::to_string(e)); });

    const std::int32_t stage = Entry_Of(2, 2);
    // Two numbers for the same stage: s is the one-based entry that select and open receive, p the
    // zero-based ID that a tree target carries.
    const std::string s = std::to_string(stage), p = std::to_string(stage - 1);
    // A show command selects the stage before the frame gets its command, and Properties opens the
    // window before the tree is reactivated. The last two numbers are no commands of this popup
    // and must do nothing.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> cases = {
        {PRJ_CMD_STAGE_SHOW_WORKPIECE, {"select " + s, "frame 2370"}},
        {PRJ_CMD_STAGE_SHOW_DIES, {"select " + s, "frame 2371"}},
        {PRJ_CMD_STAGE_SHOW_ALL, {"select " + s, "frame 2372"}},
        {PRJ_CMD_STAGE_RENAME, {"edit " + p}},
        {PRJ_CMD_STAGE_COPY, {"reactivate 77"}},
        {PRJ_CMD_STAGE_PRE_WINDOW, {"open " + s}},
        {PRJ_CMD_STAGE_PROPERTIES, {"open " + s, "reactivate 77"}},
        {4140, {}},
        {4153, {}},
    };
    const std::int32_t items = PRJ.Tree_Item.nItem;
    for (const auto& [command, expected] : cases) {
        acts.clear();
        // A new target for each command, so a change made by one cannot reach the next. 77 is the
        // node key expected back in the reactivate acts.
        PRJ_Tree_Target item{77, stage - 1};
        PRJ_Stage_Popup_Command(item, command);
        EXPECT_EQ(acts, expected) << command;
        EXPECT_EQ(PRJ.Pending_Item, 0) << command;
    }
    // None of the listed commands may add or remove an item, copy included.
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
}

TEST_F(Stage_Commands, Group_Inserts_Number_Across_The_Project_And_Label_Within_The_Stage) {
    // One row per insert function and language. The kind is that of the group; kind + 1 belongs to
    // the same family.
    struct Case {
        std::int32_t language;
        std::int32_t kind;
        std::function<void(PRJ_Tree_Target&)> insert;
        const char* first;  // the first group of a stage
        const char* second; // the word followed by 2
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 10, PRJ_Stage_Insert_WPCS, "Workpiece", "Workpiece"},
        {LANGUAGE_ENGLISH, 12, PRJ_Stage_Insert_UDIE, "Upper Die", "Upper Die"},
        {LANGUAGE_ENGLISH, 14, PRJ_Stage_Insert_LDIE, "Lower Die", "Lower Die"},
        {LANGUAGE_KOREAN, 10, PRJ_Stage_Insert_WPCS, "소재", "소재"},
        {4, 12, PRJ_Stage_Insert_UDIE, "上型", "上型"},
        {2, 14, PRJ_Stage_Insert_LDIE, "下模", "下模"},
    };
    for (const Case& c : cases) {
        Reset();
        Language_Index = c.language;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        // The ordinals expected below start from these two groups, so the case stops if the number
        // is different.
        ASSERT_EQ(PRJ_Count_Items(t, c.kind, c.kind + 1), 2); // one group in each of the two stages
        const std::string word = c.second;

        // Stage 1 already holds the group of ordinal 1; stage 2 holds ordinal 2.
        PRJ_Tree_Target first{55, Entry_Of(2, 1) - 1};
        // round is the number in the label. In round 2 the project already has two groups, so the
        // new one gets ordinal 3 but the label Workpiece2; round 3 gives ordinal 4 and Workpiece3.
        for (int round = 2; round <= 3; ++round) {
            const std::int32_t n = t.nItem + 1;
            c.insert(first);
            ASSERT_EQ(t.nItem, n);
            EXPECT_EQ(t.Kind(n), c.kind);
            EXPECT_EQ(t.Ordinal(n), round + 1); // across all stages
            EXPECT_EQ(Label(n), word + std::to_string(round)) << c.language << " " << c.kind;
            EXPECT_EQ(t.Parent_ID(n), first.Param);
            EXPECT_EQ(t.Parent_Node(n), 55);
            EXPECT_EQ(t.ID(n), n - 1);
            EXPECT_EQ(t.Expanded(n), 1);
            ASSERT_FALSE(selected.empty());
            // The select sink gets the one-based entry n, while the stored ID is n - 1.
            EXPECT_EQ(selected.back(), n);
        }
        // A stage without groups: the plain word, ordinal after the four groups of the project.
        const std::int32_t bare = Add_Bare_Stage();
        // The two groups of SetUp and the two added above make four, so the next ordinal is 5.
        PRJ_Tree_Target item{0, bare - 1};
        c.insert(item);
        EXPECT_EQ(Group_Labels(bare, c.kind), std::vector<std::string>{c.first});
        EXPECT_EQ(t.Ordinal(t.nItem), 5);
        // The second group in the bare stage is labelled with 2 although four more groups exist in
        // other stages.
        c.insert(item);
        EXPECT_EQ(Group_Labels(bare, c.kind), (std::vector<std::string>{c.first, word + "2"}));
        Expect_Invariant();
    }
    Language_Index = LANGUAGE_ENGLISH;

    // Anything but a stage item appends nothing.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    // In order: entry 0, which does not exist, the root, a workpiece group, and the position just
    // behind the last item.
    for (std::int32_t param : {-1, 0, Entry_Of(10) - 1, items}) {
        PRJ_Tree_Target item{0, param};
        PRJ_Stage_Insert_WPCS(item);
        PRJ_Stage_Insert_SYMM(item);
    }
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
}

TEST_F(Stage_Commands, Symmetry_Insert_Labels_By_Project) {
    struct Case {
        std::int32_t language, type, simulation, planes;
        const char* label;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 2, 2, 5, "Symm_Axis (0)"},       // 2-D plane strain
        {LANGUAGE_ENGLISH, 2, 1, 5, "Symm_Axis (1)"},       // 2-D axisymmetric
        {LANGUAGE_ENGLISH, 0x3FFFE, 3, 5, "Symm_Axis (1)"}, // low half -2: 2-D
        {LANGUAGE_ENGLISH, 3, 3, 2, "Symm_Axis (2)"},       // 3-D: the symmetry planes
        {LANGUAGE_KOREAN, 3, 3, 0, "대칭축 (0)"},           {3, 2, 2, 0, "對稱軸 (0)"},
    };
    for (const Case& c : cases) {
        Reset();
        Language_Index = c.language;
        // 0x3FFFE is 3 * 65536 + 65534. Its low 16 bits read as a signed number are -2, and the
        // size 2 makes the project 2-D, whatever the upper half holds.
        PRJ.Info.Type = c.type;
        PRJ.Info.Simulation = c.simulation;
        // The 2-D cases set 5 planes on purpose: their label must come from the simulation, 0 for
        // 2 and otherwise 1, and never show the 5. Only 3-D projects print this count.
        PRJ.nSYMM = c.planes;
        PRJ_Tree_Target stage{0, Entry_Of(2, 2) - 1};
        PRJ_Stage_Insert_SYMM(stage);
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        const std::int32_t n = t.nItem;
        EXPECT_EQ(Label(n), c.label);
        EXPECT_EQ(t.Kind(n), 16);
        EXPECT_EQ(t.Ordinal(n), 0);
        EXPECT_EQ(t.Parent_ID(n), stage.Param);
        ASSERT_FALSE(selected.empty());
        EXPECT_EQ(selected.back(), n); // the new item, although ordinal 0 names none
        // The count was set without symmetry records behind it, so it returns to 0 before the
        // project is reset or taken down.
        PRJ.nSYMM = 0;
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(Stage_Commands, Delete_Asks_After_Bringing_The_Window_Forward) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t first = Entry_Of(2, 1);
    // The parent's entry is noted before the delete, as the selection is expected to move there
    // afterwards.
    const std::int32_t parent = t.Parent_ID(first) + 1;
    // The first stage's window is document 1.
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.nMDI = 1;
    // Kind, sub kind and index together mark this table row as the window of stage 1.
    MDI.MDI_Table(1).Kind = MDI_KIND_PREPROCESSING;
    MDI.MDI_Table(1).Sub_Kind = 2;
    MDI.MDI_Table(1).Index = 1;
    MDI.MDI_Table(1).hWnd = 9;
    std::vector<std::pair<std::int32_t, bool>> shown;
    PRE_Window_Acts acts;
    acts.Show = [&](std::int32_t doc, bool repaint) { shown.emplace_back(doc, repaint); };
    PRE_Set_Window_Acts(acts);
    // Stands in for the window closing: it empties the table and reports success. nMDI being 0 at
    // the end therefore shows that the delete asked for the close.
    PRJ_Set_Close_Window_Sink([](Window_Key) {
        MDI_Resize(MDI.MDI_Table, 0);
        MDI.nMDI = 0;
        return true;
    });
    std::vector<std::tuple<int, int, int>> to_pre;
    PRJ_Set_To_PRE_Sink([&](int kind, std::int32_t a, std::int32_t b) { to_pre.emplace_back(kind, a, b); });
    int contacts = 0;
    // The top contact call is expected in a 3-D project.
    PRJ.Info.Type = 3;
    PRJ_Set_Top_Contact_Sink([&](bool, std::int32_t) { ++contacts; });
    // A workpiece model in the second stage, which survives the delete of the first.
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ.nWPCS = 1;
    // Item and record are added together, because Expect_Invariant compares the two.
    PRJ_Append_Item(t, PRJ_Label_Text("part"), 30, 1, Entry_Of(10, 2) - 1);
    // The trailing blanks must not appear in the question, which quotes 'Stage1'.
    t.Name(first) = PRJ_Label_Text("Stage1  ");

    Scoped_Hook_Recorder rec;
    const std::int32_t items = t.nItem;
    // No and Cancel both leave everything in place, yet the window has already been brought
    // forward without a repaint, so that happens before the answer is known.
    for (int answer : {IDNO, IDCANCEL}) {
        shown.clear();
        rec.Script_Buttons({answer});
        PRJ_Tree_Target item{0, first - 1};
        PRJ_Stage_Delete(item);
        EXPECT_EQ(t.nItem, items);
        EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{1, false}}));
    }
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Are you sure you want to delete 'Stage1' ?");
    EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_TRUE(to_pre.empty());
    // The recalculation of contacts and the notices to the preprocessor wait for a Yes.
    EXPECT_EQ(contacts, 0);

    // The second stage's counts as the second of two stages had them.
    ASSERT_GE(PRJ.nForming, 2);
    // Both numbers differ from those expected after the delete, so the check can tell a record
    // that was recomputed from one that only moved from place 2 to place 1.
    PRJ.Zaveduv(2).Number_Of_Elements = 1000;
    PRJ.Zaveduv(2).Solution_Step_Count = 200;
    rec.Script_Buttons({IDYES});
    PRJ_Tree_Target item{0, first - 1};
    PRJ_Stage_Delete(item);
    // Alone now, it takes the counts of a single stage with a full 3-D workpiece.
    ASSERT_EQ(PRJ.nForming, 1);
    EXPECT_EQ(PRJ.Zaveduv(1).Number_Of_Elements, 100000);
    EXPECT_EQ(PRJ.Zaveduv(1).Solution_Step_Count, 100);
    EXPECT_EQ(Entry_Of(2, 2), 0);
    ASSERT_NE(Entry_Of(2, 1), 0);
    EXPECT_EQ(t.Ordinal(Entry_Of(2, 1)), 1); // the second stage renumbered
    // The part belongs to the second stage and must survive together with its record.
    EXPECT_EQ(PRJ.nWPCS, 1);
    EXPECT_EQ(MDI.nMDI, 0); // its window closed
    Expect_Invariant();
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), parent);
    // Three notices in the order workpiece, upper die, lower die, each from 1 to the number of
    // records left after the delete.
    EXPECT_EQ(to_pre,
              (std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 1, PRJ.nUDIE}, {3, 1, PRJ.nLDIE}}));
    // Exactly one call for the confirmed delete; the two refused ones made none.
    EXPECT_EQ(contacts, 1);

    // The root has no parent: nothing is deleted; nor is anything but a stage.
    const std::int32_t left = t.nItem;
    for (std::int32_t param : {0, Entry_Of(10) - 1}) {
        // Yes is scripted, so if the items stay it is due to the kind of item and not to the
        // answer.
        rec.Script_Buttons({IDYES});
        PRJ_Tree_Target other{0, param};
        PRJ_Stage_Delete(other);
    }
    EXPECT_EQ(t.nItem, left);
}

} // namespace
