// The workpiece-group and lower-die-group popups: greying with the analysis preparation, texts, the
// delete, the show commands and the springback and die analysis commands.
#include "model/tree/body_group_commands.h"

#include "base/message_box.h"
#include "mesh/analysis_records.h"
#include "model/post_view/result_element_type.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "model/stages/display_transfer.h"
#include "model/stages/stage_document.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/recorder.h"
#include "tests/model/analysis_group_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Group n in the tests means the n-th entry of a kind, so the fixture inserts two stages to give
// the tests a second workpiece group and a second lower-die group to address. It changes the
// shared PRJ, E3D and E2D records directly, and the tests build on what the base set-up leaves
// there.
class Body_Group : public analysis_group_fixture::Project {
protected:
    void SetUp() override {
        analysis_group_fixture::Project::SetUp();
        Insert_Stage();
        Insert_Stage();
    }

    static void Add_Material(std::int32_t group_param) {
        // The table grows by one record before the tree item is added, because the item refers to
        // its record by PRJ.nMaterial, the last one.
        PRJ_Resize_Material(PRJ.Material, PRJ.nMaterial + 1);
        Add(50, PRJ.nMaterial, group_param, "steel");
    }

    // A 3-D result of `steps` steps in stage 1 with element type `code` throughout.
    static void Result(int steps, int code) {
        PST_Resize_Step_Directory(PST.Step, steps);
        PST.Step.nStep = steps;
        for (int i = 1; i <= steps; ++i) PST.Step.Stage_Word(i) = 1;
        // The code is captured by value because the hooks keep this function object after Result
        // has returned; a reference to the parameter would dangle by the time a popup asks for an
        // element type.
        auto answer = [code](std::string_view, std::int32_t) { return code; };
        Set_Q3DSRF_Element_Type_Hook(answer);
        Set_Q2DSRF_Element_Type_Hook(answer);
    }

    // The target's Param is zero-based while entries count from 1. The tests therefore write Param
    // + 1 wherever they need the entry again, as for Label or for the expected selection.
    static PRJ_Tree_Target Workpiece_Group(int n = 1) { return Target_Of(Entry_Of(10, n)); }
    static PRJ_Tree_Target Lower_Die_Group(int n = 1) { return Target_Of(Entry_Of(14, n)); }
};

using analysis_group_fixture::Mask;

// Both popups must give the same mask for a window and a result. Characters of the mask run by
// menu position, not by index in the entry table: the analysis is character 8 counted from 0, yet
// it is entry 6 of the popup's entries.
TEST_F(Body_Group, Greying_Follows_The_Window_And_The_Preparation) {
    struct Case {
        std::int32_t window;
        bool ready_result; // a result that allows both analyses for stage 1
        const char* enabled;
        bool prepared; // the body records were reset by a preparation
    };
    const Case cases[] = {
        {0, true, "00000010000", false},   // no document: only Delete
        {2, true, "00000010000", false},   // workspace document: only Delete
        {1, true, "00000010100", true},    // project model document: analysis by the preparation
        {1, false, "00000010000", true},   //
        {-1, true, "11100010100", true},   // pre-processing document
        {-1, false, "11100010000", true},  //
        {-2, true, "11100010100", true},   // post-processing document
        {-2, false, "11100010000", true},  //
        {20, false, "11100010100", false}, // graph document: enabled without a preparation
    };
    using States = std::array<bool, PRJ_TYPE_UDIE_POPUP_SIZE> (*)(const PRJ_Tree_Target&, std::int32_t);
    // Each target is paired with its own states function. The function pointer also tells the two
    // popups apart further down, where it decides which of the two records is looked at.
    const std::pair<PRJ_Tree_Target, States> popups[] = {{Workpiece_Group(), PRJ_Type_WPCS_Popup_States},
                                                         {Lower_Die_Group(), PRJ_Type_LDIE_Popup_States}};
    for (int edition : {0, 1}) { // the online edition greys nothing more
        Edition = edition;
        for (const Case& c : cases)
            for (const auto& [item, states] : popups) {
                // Element type 2 throughout gives a result that allows the analysis, and type 1
                // one that does not. The result is rebuilt for each case and popup, so no case
                // depends on the one before it.
                Result(2, c.ready_result ? 2 : 1);
                // Both texts get a marker before the states are asked for, so an emptied text can
                // be told from one that was never touched.
                E3D.Die_Run.File_Name.Set("stale");
                E3D.Spring_Run.File_Name.Set("stale");
                EXPECT_EQ(Mask(states(item, c.window)), c.enabled) << "window " << c.window;
                // Opening with a project, pre- or post-processing document empties both texts, even
                // when the analysis is not ready; the other one of the two is never written.
                const bool die = states == PRJ_Type_LDIE_Popup_States;
                // The view is taken only after the states call above, since that call is what may
                // run the preparation. For the die popup the springback record is looked at, and
                // for the workpiece popup the die record.
                const std::string_view other =
                    die ? E3D.Spring_Run.File_Name.View() : E3D.Die_Run.File_Name.View();
                EXPECT_EQ(other, c.prepared ? "" : "stale") << "window " << c.window;
            }
    }
}

TEST_F(Body_Group, Popup_Texts_Share_The_Menu) {
    // The workpiece and lower-die tables must agree with the shared table entry by entry in
    // position and command. The later tests rely on this when they send the same PRJ_CMD_UDIE
    // identifiers and the same numbers to both menu functions.
    const auto& shared = PRJ_Type_UDIE_Popup_Entries();
    for (const auto* entries : {&PRJ_Type_WPCS_Popup_Entries(), &PRJ_Type_LDIE_Popup_Entries()})
        for (std::size_t i = 0; i < shared.size(); ++i) {
            EXPECT_EQ((*entries)[i].Position, shared[i].Position);
            EXPECT_EQ((*entries)[i].Command, shared[i].Command);
        }
    struct Case {
        std::int32_t language;
        const char* wpcs_first;
        const char* wpcs_analysis;
        const char* ldie_first;
        const char* ldie_properties;
    };
    // Languages 0, 1 and 9 all give the English texts, so an index outside the table falls back to
    // English. The springback text stays English for 2, 3 and 4 as well and is translated only for
    // 5.
    const Case cases[] = {
        {0, "Show Selected &Workpiece Only", "Spring &Back Analysis", "Show Selected Lower &Die Only",
         "&Properties"},
        {1, "Show Selected &Workpiece Only", "Spring &Back Analysis", "Show Selected Lower &Die Only",
         "&Properties"},
        {2, "只显示工件(&W)", "Spring &Back Analysis", "只显示下模(&W)", "类型(&P)"},
        {3, "只顯示工件(&W)", "Spring &Back Analysis", "只顯示下模(&W)", "類型(&P)"},
        {4, "選択素材のみ表示(&W)", "Spring &Back Analysis", "選択下型のみ表示(&W)", "タイプ(&P)"},
        {5, "선택된 소재만 보기(&W)", "스프링 백 해석(&B)", "선택된 하부금형만 보기(&D)", "속성(&P)"},
        {9, "Show Selected &Workpiece Only", "Spring &Back Analysis", "Show Selected Lower &Die Only",
         "&Properties"},
    };
    for (const Case& c : cases) {
        // The texts are looked up after the index is set, because the text function picks the
        // language when it is called. Entries 0, 6 and 7 are the first show command, the analysis
        // and the properties.
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(PRJ_Type_WPCS_Popup_Entries()[0]), c.wpcs_first);
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(PRJ_Type_WPCS_Popup_Entries()[6]), c.wpcs_analysis);
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(PRJ_Type_LDIE_Popup_Entries()[0]), c.ldie_first);
        EXPECT_EQ(PRJ_Type_UDIE_Popup_Text(PRJ_Type_LDIE_Popup_Entries()[7]), c.ldie_properties);
    }
}

TEST_F(Body_Group, Delete_Removes_The_Group_And_Refreshes_Its_Family) {
    // Stage 1's workpiece group holds two models and a material; stage 2's one model.
    const PRJ_Tree_Target first = Workpiece_Group(1);
    Add_Workpiece(first.Param, 1);
    Add_Workpiece(first.Param, 2);
    Add_Material(first.Param);
    Add_Workpiece(Workpiece_Group(2).Param, 3);
    Add_Lower_Die(Lower_Die_Group(2).Param, 4);
    Expect_Invariant();
    // The label is read before anything is deleted, as the question box has to quote it and the
    // entry is gone afterwards.
    const std::string label = Label(first.Param + 1);

    std::vector<std::int32_t> shown_stage;
    std::vector<std::tuple<int, int, int>> to_pre;
    MDI_Set_Show_Document_Sink([&](std::int32_t s) { shown_stage.push_back(s); });
    PRJ_Set_To_PRE_Sink([&](int kind, std::int32_t a, std::int32_t b) { to_pre.emplace_back(kind, a, b); });
    Scoped_Hook_Recorder rec;
    const std::int32_t items = PRJ.Tree_Item.nItem;

    // Only Yes deletes.
    for (int answer : {IDNO, IDCANCEL}) {
        rec.Script_Buttons({answer});
        // The delete takes its target by non-const reference, so each round passes a fresh copy
        // and leaves the original for the rounds that follow.
        PRJ_Tree_Target item = first;
        PRJ_Type_WPCS_Delete(item);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    }
    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Are you sure you want to delete '" + label + "' ?");
    EXPECT_EQ(rec.Boxes[0].Style, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    EXPECT_TRUE(to_pre.empty());

    // Earlier selections are dropped here, so that the last one recorded can only come from the
    // deletion.
    selected.clear();
    rec.Script_Buttons({IDYES});
    PRJ_Tree_Target group = first;
    PRJ_Type_WPCS_Menu_Command(group, PRJ_CMD_UDIE_DELETE);
    // Four items go: the group itself, its two models and its material.
    EXPECT_EQ(PRJ.Tree_Item.nItem, items - 4);
    ASSERT_EQ(PRJ.nWPCS, 1);
    // Stage 2's model was the third record and is now the first. Its volume of 3 shows that the
    // right record survived and moved down, not merely that the count is 1.
    EXPECT_DOUBLE_EQ(PRJ_WPCS(1).Volume, 3);
    EXPECT_EQ(PRJ.nMaterial, 0);
    EXPECT_EQ(PRJ.nLDIE, 1);
    Expect_Invariant();
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(Entry_Of(10)), 1); // stage 2's group renumbered
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), Entry_Of(2, 1)); // the stage selected again
    EXPECT_EQ(shown_stage, std::vector<std::int32_t>{1});
    ASSERT_FALSE(to_pre.empty());
    // The first number names the family, 1 for workpieces and 3 for lower dies. The last is 1
    // while a workpiece model is left and 0 once the table is empty, as the next two deletions
    // show.
    EXPECT_EQ(to_pre.back(), std::make_tuple(1, 1, 1)); // the workpiece copies that remain

    // The project's last workpiece model: no workpiece copy remains.
    rec.Script_Buttons({IDYES});
    // The target is looked up again because the deletion shifted the entries. Number 1 is now the
    // group of stage 2, which is why stage 2 is expected to be shown afterwards.
    group = Workpiece_Group(1);
    PRJ_Type_WPCS_Delete(group);
    EXPECT_EQ(PRJ.nWPCS, 0);
    EXPECT_EQ(to_pre.back(), std::make_tuple(1, 1, 0));
    EXPECT_EQ(shown_stage.back(), 2);

    // The lower-die group refreshes the lower-die copies.
    rec.Script_Buttons({IDYES});
    // This is still the second lower-die group, since stage 1's has not been deleted. It too is
    // looked up anew after the entries moved.
    group = Lower_Die_Group(2);
    PRJ_Type_LDIE_Menu_Command(group, PRJ_CMD_UDIE_DELETE);
    EXPECT_EQ(PRJ.nLDIE, 0);
    EXPECT_EQ(to_pre.back(), std::make_tuple(3, 1, 0));
    Expect_Invariant();
}

TEST_F(Body_Group, Show_Rename_Copy_And_Properties_Commands) {
    std::vector<std::int32_t> frame;
    std::vector<Tree_Node_Key> edited, reactivated;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& t) { edited.push_back(t.Node); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key n) { reactivated.push_back(n); });
    using Command = void (*)(PRJ_Tree_Target&, std::int32_t);
    using Direct = void (*)(PRJ_Tree_Target&);
    // Holding the functions as pointers lets one loop body put both popups through the same
    // commands and compare them with the same expected records.
    struct Popup {
        PRJ_Tree_Target item;
        Command run;
        Direct properties, rename;
    };
    for (Popup p : {Popup{Workpiece_Group(2), PRJ_Type_WPCS_Menu_Command, PRJ_Type_WPCS_Properties,
                          PRJ_Type_WPCS_Edit_Label},
                    Popup{Lower_Die_Group(2), PRJ_Type_LDIE_Menu_Command, PRJ_Type_LDIE_Properties,
                          PRJ_Type_LDIE_Edit_Label}}) {
        frame.clear();
        edited.clear();
        reactivated.clear();
        selected.clear();
        p.item.Node = 7;
        // The list leaves out 4176 and 4177; the delete and the analysis have tests of their own.
        // 4170, 4179 and 0 lie outside the popup's identifiers, and the exact vectors below would
        // show any effect they had.
        for (std::int32_t c : {4171, 4172, 4173, 4174, 4175, 4178, 4170, 4179, 0}) p.run(p.item, c);
        p.properties(p.item);
        p.rename(p.item);
        EXPECT_EQ(frame, (std::vector<std::int32_t>{2368, 2369, 2367}));
        // Three frame commands go with three selections of the group's own entry, so the frame
        // acts on the group the popup was opened for.
        EXPECT_EQ(selected, (std::vector<std::int32_t>(3, p.item.Param + 1)));
        // Node 7 appears twice: once for the rename by identifier and once for the direct call.
        EXPECT_EQ(edited, (std::vector<Tree_Node_Key>{7, 7}));
        EXPECT_EQ(reactivated, (std::vector<Tree_Node_Key>{7, 7, 7}));
    }
}

TEST_F(Body_Group, Springback_Command) {
    PRJ_Tree_Target group = Workpiece_Group(1);
    group.Node = 42;
    std::vector<Tree_Node_Key> reactivated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { reactivated.push_back(node); });
    int runs = 0;
    std::int32_t answer = 0;
    // The hooks for 3-D and 2-D get the same functions. These capture by reference, so changing
    // answer or runs later in the test takes effect without setting the hooks again.
    for (auto* set : {E3D_Set_Springback_Dialog_Hook, E2D_Set_Springback_Dialog_Hook})
        set([&] { return answer; });
    for (auto* set : {E3D_Set_Springback_Run_Hook, E2D_Set_Springback_Run_Hook})
        set([&](std::int32_t& status) {
            ++runs;
            status = 1;
        });

    // The run follows only a dialog ended with a nonzero result; the record is cleared afterwards,
    // its Advanced word kept.
    for (int type : {3, 2})
        for (std::int32_t a : {0, 1}) {
            PRJ.Info.Type = type;
            answer = a;
            // The two Advanced words differ, so a clear that mixed up the 3-D and 2-D records
            // would show.
            E3D.Advanced = 5;
            E2D.Advanced = 6;
            E3D.Spring_Run.File_Name.Set("workpiece");
            E2D.Spring_Run.File_Name.Set("workpiece");
            PRJ_Type_WPCS_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
            EXPECT_EQ(E3D.Advanced, 5);
            EXPECT_EQ(E2D.Advanced, 6);
            // The text must be empty for both answers: a cancelled dialog clears the record of the
            // project's own type just as an accepted one does.
            EXPECT_EQ(type == 2 ? E2D.Spring_Run.File_Name.View() : E3D.Spring_Run.File_Name.View(), "");
            EXPECT_EQ(PRJ.Pending_Item, 0);
        }
    // Of the four rounds, two types times two answers, only the two with answer 1 start a run. The
    // tree is activated again in all four.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(reactivated, (std::vector<Tree_Node_Key>(4, 42)));

    // 2-D with the die analysis dialog open: it keeps its window and its die record.
    E2D.Dialog_Open = 1;
    E2D.Dialog_Window = 99;
    E2D.Die_Run.File_Name.Set("lower_die 1");
    E2D.Die_Run.Node_Count = 3;
    E2D.Spring_Run.File_Name.Set("workpiece");
    PRJ_Type_WPCS_Springback(group);
    EXPECT_EQ(E2D.Dialog_Window, 99);
    EXPECT_EQ(E2D.Dialog_Open, 1);
    EXPECT_EQ(E2D.Die_Run.File_Name.View(), "lower_die 1");
    EXPECT_EQ(E2D.Die_Run.Node_Count, 3);
    EXPECT_EQ(E2D.Spring_Run.File_Name.View(), "");

    // Without an installed dialog the user is told that the analysis is not available here.
    E2D_Set_Springback_Dialog_Hook(nullptr);
    Scoped_Hook_Recorder rec;
    runs = 0;
    PRJ_Type_WPCS_Springback(group);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "The springback analysis is not available in this version of the program.");
    EXPECT_EQ(runs, 0);
}

TEST_F(Body_Group, Lower_Die_Analysis_Command) {
    PRJ_Tree_Target group = Lower_Die_Group(1);
    group.Node = 5;
    std::vector<Tree_Node_Key> reactivated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { reactivated.push_back(node); });
    PRJ.Info.Type = 2;
    int dialogs = 0;
    E2D_Set_Die_Analysis_Dialog_Hook([&] {
        ++dialogs;
        // The returned key is what the command must store in E2D.Dialog_Window; 77 is an arbitrary
        // value that is easy to recognise there.
        return Window_Key{77};
    });
    Scoped_Hook_Recorder rec;
    // While the die mesh generation runs: the message, no dialog, the tree not activated again.
    DIE2.Mesh_Running = 1;
    PRJ_Type_LDIE_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "Mesh Generation Module is still running...");
    EXPECT_EQ(rec.Boxes[0].Style, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    EXPECT_EQ(dialogs, 0);
    // A refused command leaves the tree alone, whereas the accepted one below activates node 5
    // exactly once.
    EXPECT_TRUE(reactivated.empty());
    // Otherwise the modeless dialog, whose window the record keeps; the record is not cleared.
    DIE2.Mesh_Running = 0;
    E2D.Die_Run.File_Name.Set("lower_die 1");
    PRJ_Type_LDIE_Menu_Command(group, PRJ_CMD_UDIE_ANALYSIS);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(E2D.Dialog_Window, 77);
    EXPECT_EQ(E2D.Die_Run.File_Name.View(), "lower_die 1");
    EXPECT_EQ(reactivated, std::vector<Tree_Node_Key>{5});
}

} // namespace
