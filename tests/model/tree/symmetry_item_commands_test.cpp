// The symmetry item's commands: popup table, properties (2-D notes, the dialog on the stage's
// pre-processing window), the project window brought forward, and delete and rename doing nothing.
#include "model/tree/symmetry_item_commands.h"

#include "model/records/preprocessor_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/project_tree_rebuild.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

TEST(SymmetryPopup, TextsInEveryLanguageAndOnlyPropertiesWorks) {
    struct Case {
        std::int32_t language;
        const char *copy, *remove, *properties;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "&Copy", "Dele&te", "&Properties"},
        {LANGUAGE_KOREAN, "복사하기(&C)", "지우기(&T)", "속성(&P)"},
        {LANGUAGE_JAPANESE, "コピー(&C)", "削除(&T)", "タイプ(&P)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "複製(&C)", "删除(&T)", "類型(&P)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "复制(&C)", "删除(&T)", "类型(&P)"},
        {1, "&Copy", "Dele&te", "&Properties"},
        {77, "&Copy", "Dele&te", "&Properties"},
    };
    const auto& e = PRJ_SYMM_Popup_Entries();
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_SYMM_Popup_Text(e[0]), c.copy) << c.language;
        EXPECT_EQ(PRJ_SYMM_Popup_Text(e[1]), c.remove) << c.language;
        EXPECT_EQ(PRJ_SYMM_Popup_Text(e[2]), c.properties) << c.language;
    }
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(e[0].Position, 0);
    EXPECT_EQ(e[1].Position, 1);
    EXPECT_EQ(e[2].Position, 3);
    EXPECT_TRUE(PRJ_SYMM_Popup_Greyed(e[0]));
    EXPECT_TRUE(PRJ_SYMM_Popup_Greyed(e[1]));
    EXPECT_FALSE(PRJ_SYMM_Popup_Greyed(e[2]));
}

// A project of three stages; the stage windows and the dialog are recorded.
class SymmetryItem : public Project {
protected:
    struct Dialog_Calls {
        int Closed = 0, Created = 0;
        std::vector<Window_Key> Brought_Back;
        std::vector<std::pair<std::int32_t, std::string>> Captions;
    } dialog;
    std::vector<std::string> window_log; // "create 1 PRE Window: ...", "fit 2", ...

    void SetUp() override {
        Project::SetUp();
        Init_Module_MDI(0);
        Window[WINDOW_MDI_CLIENT].Width = 800;
        Window[WINDOW_MDI_CLIENT].Height = 600;
        // One symmetry plane, so that the first stage's item has ordinal 1 and the others 0.
        PRJ_Resize_SYMM(PRJ.SYMM, 1);
        PRJ.nSYMM = 1;
        PRJ.SYMM(1).Name.Set("XZ plane");
        PRJ.SYMM(1).Display_Word = 3;
        for (int s = 0; s < 3; ++s) Insert_Stage();
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i) t.Node(i) = 500 + i; // the pane's node keys
        t.Ordinal(Entry_Of(PRJ_ITEM_SYMMETRY, 1)) = 1; // as the tree builder of a read project gives it
        PRE_Set_Window_Acts({
            [this](std::int32_t doc, std::string_view title) {
                window_log.push_back("create " + std::to_string(doc) + " " + std::string(title));
                MDI.MDI_Table(doc).hWnd = 1000 + doc;
                return true;
            },
            [this](std::int32_t doc, bool repaint) {
                window_log.push_back((repaint ? "show+ " : "show ") + std::to_string(doc));
            },
            [this](std::int32_t doc) { window_log.push_back("fit " + std::to_string(doc)); },
            nullptr,
            [this](std::int32_t doc) { window_log.push_back("repaint " + std::to_string(doc)); },
        });
        PRJ_SYMM_Set_Acts({
            [this] {
                ++dialog.Closed;
                SYMM_Dialog.Open = 0; // the dialog clears its flag when it closes
            },
            [this](Window_Key w) { dialog.Brought_Back.push_back(w); },
            [this]() -> Window_Key {
                ++dialog.Created;
                SYMM_Dialog.Open = 1;
                return 7000 + dialog.Created;
            },
            [this](std::int32_t doc, std::string_view caption) {
                dialog.Captions.emplace_back(doc, caption);
            },
        });
        SYMM_Dialog = {};
        PRJ_SYMM_Target = {};
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        PRJ_SYMM_Set_Acts({});
        for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
            PRJ_Tree_Set_Item_Action(action, PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, nullptr);
        SYMM_Dialog = {};
        PRJ_SYMM_Target = {};
        Window[WINDOW_MDI_CLIENT].Width = 0;
        Window[WINDOW_MDI_CLIENT].Height = 0;
        Init_Module_MDI(0);
        Project::TearDown();
    }
    static PRJ_Tree_Target Symmetry(int stage) { return Target_Of(Entry_Of(PRJ_ITEM_SYMMETRY, stage)); }
};

TEST_F(SymmetryItem, TwoDimensionalProjectsOnlyExplain) {
    struct Case {
        std::int32_t type, simulation;
        const char* text; // nullptr: handled as 3-D (the dialog opens)
    };
    const Case cases[] = {
        {2, 1, "The axis of symmetry is coincide with global Y-axis."},
        {2, 0, "The axis of symmetry is coincide with global Y-axis."},
        {-2, -3, "The axis of symmetry is coincide with global Y-axis."},
        {(5 << 16) | 2, 1,
         "The axis of symmetry is coincide with global Y-axis."}, // only the low word counts
        {2, 2, "The plane strain problem does not have an axis of symmetry."},
        {-2, 2, "The plane strain problem does not have an axis of symmetry."},
        {2, 3, nullptr},
        {0, 1, nullptr},
        {1, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.simulation));
        Init_Module_MDI(0);
        SYMM_Dialog = {};
        dialog = {};
        window_log.clear();
        PRJ.Info.Type = c.type;
        PRJ.Info.Simulation = c.simulation;
        Scoped_Hook_Recorder recorder;
        PRJ_Tree_Target item = Symmetry(1);
        PRJ_SYMM_Properties(item);
        if (c.text) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.text);
            EXPECT_EQ(recorder.Boxes[0].Style, 8256u);
            EXPECT_EQ(dialog.Created + dialog.Closed, 0);
            EXPECT_EQ(MDI.nMDI, 0);
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
            EXPECT_EQ(dialog.Created, 1);
            EXPECT_EQ(MDI.nMDI, 1);
        }
    }
}

// Dialog opened on stage 1, asked again for stage 1 (brought back), then for stage 3 (closed and
// opened again on a new window), then for stage 3 again: its item's ordinal is 0, yet it is the
// stage of the open dialog, so the dialog is only brought back.
TEST_F(SymmetryItem, DialogFollowsTheStageOfTheItem) {
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target one = Symmetry(1);
    PRJ_SYMM_Properties(one);
    ASSERT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(dialog.Closed, 1);
    EXPECT_EQ(dialog.Created, 1);
    EXPECT_EQ(SYMM_Dialog.Window_ID, 1);
    EXPECT_EQ(PRJ_SYMM_Target.Stage, 1);
    EXPECT_EQ(PRJ_SYMM_Target.Window, 1001);
    EXPECT_EQ(PRJ_SYMM_Target.Dialog, 7001);
    EXPECT_EQ(PRJ_SYMM_Target.Item, one.Param + 1);
    EXPECT_EQ(PRJ.Pending_Item, 500 + Entry_Of(PRJ_ITEM_STAGE, 1));
    ASSERT_EQ(PRE.nSYMM, 1);
    EXPECT_EQ(std::string(PRE.SYMM(1).Name.View()), "XZ plane");
    EXPECT_EQ(PRE.SYMM(1).Display_Word, 3);
    ASSERT_FALSE(window_log.empty());
    EXPECT_EQ(window_log[0].rfind("create 1 PRE Window: ", 0), 0u) << window_log[0];

    PRJ_SYMM_Properties(one);
    EXPECT_EQ(dialog.Brought_Back, std::vector<Window_Key>{7001});
    EXPECT_EQ(dialog.Closed, 1);
    EXPECT_EQ(dialog.Created, 1);

    PRJ_Tree_Target three = Symmetry(3);
    ASSERT_EQ(PRJ.Tree_Item.Ordinal(three.Param + 1), 0);
    PRJ_SYMM_Properties(three);
    EXPECT_EQ(dialog.Closed, 2);
    EXPECT_EQ(dialog.Created, 2);
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(SYMM_Dialog.Window_ID, 2);
    EXPECT_EQ(PRJ_SYMM_Target.Stage, 3);
    EXPECT_EQ(PRJ_SYMM_Target.Window, 1002);
    EXPECT_EQ(PRJ_SYMM_Target.Item, three.Param + 1);
    EXPECT_EQ(PRJ.Pending_Item, 500 + Entry_Of(PRJ_ITEM_STAGE, 3));

    PRJ_SYMM_Properties(three);
    EXPECT_EQ(dialog.Brought_Back, (std::vector<Window_Key>{7001, 7002}));
    EXPECT_EQ(dialog.Created, 2);
    EXPECT_EQ(MDI.nMDI, 2);

    // Back to stage 1: its existing window is reused.
    PRJ_SYMM_Properties(one);
    EXPECT_EQ(dialog.Created, 3);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(SYMM_Dialog.Window_ID, 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(SymmetryItem, WithoutTheDialogTheUserIsToldAndNothingIsLeftOpen) {
    PRJ_SYMM_Acts acts;
    acts.Close_Modeless = [this] { ++dialog.Closed; };
    PRJ_SYMM_Set_Acts(acts);
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target item = Symmetry(2);
    PRJ_SYMM_Properties(item);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text,
              "The symmetry-plane dialog is not available in this version of the program.");
    EXPECT_EQ(SYMM_Dialog.Open, 0);
    EXPECT_EQ(PRJ_SYMM_Target.Dialog, 0);
    EXPECT_EQ(MDI.nMDI, 1); // the stage window is open all the same
    EXPECT_EQ(PRJ_SYMM_Target.Stage, 2);
}

TEST_F(SymmetryItem, ItemsOutsideTheTableOrWithoutStageDoNothing) {
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target outside{0, PRJ.Tree_Item.nItem};
    PRJ_SYMM_Properties(outside);
    PRJ_Tree_Target negative{0, -5};
    PRJ_SYMM_Properties(negative);
    EXPECT_EQ(dialog.Closed + dialog.Created, 0);
    // A symmetry item hung below the root has no stage: the tool dialogs close, nothing opens.
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    t.Parent_ID(Symmetry(2).Param + 1) = 0;
    PRJ_Tree_Target orphan = Symmetry(2);
    PRJ_SYMM_Properties(orphan);
    EXPECT_EQ(dialog.Created, 0);
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
}

TEST_F(SymmetryItem, ShowWindowFindsTheProjectWindowOfTheItem) {
    // Documents: a stage window of stage 1, a project window of a workpiece 1, then the symmetry
    // window of stage 1's item (kind 16, ordinal 1).
    MDI_Resize(MDI.MDI_Table, 3);
    MDI.MDI_Table(1).Kind = MDI_KIND_PREPROCESSING, MDI.MDI_Table(1).Sub_Kind = 2, MDI.MDI_Table(1).Index = 1;
    MDI.MDI_Table(2).Kind = MDI_KIND_PROJECT, MDI.MDI_Table(2).Sub_Kind = 30, MDI.MDI_Table(2).Index = 1;
    MDI.MDI_Table(3).Kind = MDI_KIND_PROJECT, MDI.MDI_Table(3).Sub_Kind = 16, MDI.MDI_Table(3).Index = 1;
    const std::int32_t entry = Symmetry(1).Param + 1;
    const std::string label(PRJ.Tree_Item.Name(entry).View());
    ASSERT_FALSE(label.empty());
    EXPECT_EQ(PRJ_SYMM_Window_Caption(entry), "Project->Symmetry Plane - " + label);

    struct Case {
        PRJ_Tree_Target item;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {Symmetry(1), {"fit 3", "show+ 3", "repaint 3"}},
        {Symmetry(2), {}},           // ordinal 0: no window shows it
        {PRJ_Tree_Target{0, 0}, {}}, // the root
        {PRJ_Tree_Target{0, 9999}, {}},
    };
    for (const Case& c : cases) {
        window_log.clear();
        dialog.Captions.clear();
        PRJ_Tree_Target item = c.item;
        PRJ_SYMM_Show_Window(item);
        EXPECT_EQ(window_log, c.log) << item.Param;
        EXPECT_EQ(dialog.Captions.size(), c.log.empty() ? 0u : 1u) << item.Param;
    }
    window_log.clear();
    PRJ_Tree_Target item = Symmetry(1);
    PRJ_SYMM_Show_Window(item);
    ASSERT_EQ(dialog.Captions.size(), 1u);
    EXPECT_EQ(dialog.Captions[0].first, 3);
    EXPECT_EQ(dialog.Captions[0].second, "Project->Symmetry Plane - " + label);
}

// Delete and F2 reach the item's handlers through the pane's dispatch and leave the tree as it was;
// Properties reaches the dialog.
TEST_F(SymmetryItem, PaneActionsLeaveTheItemAlone) {
    PRJ_SYMM_Install_Actions();
    Scoped_Hook_Recorder recorder;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t count = t.nItem;
    std::vector<std::string> labels;
    for (int i = 1; i <= count; ++i) labels.emplace_back(t.Name(i).View());
    PRJ_Tree_Target item = Symmetry(2);
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, item);
    PRJ_Tree_Item_Action(PRJ_ACTION_RENAME, item);
    ASSERT_EQ(t.nItem, count);
    for (int i = 1; i <= count; ++i) EXPECT_EQ(std::string(t.Name(i).View()), labels[i - 1]) << i;
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(dialog.Created, 0);
    Expect_Invariant();

    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
    EXPECT_EQ(dialog.Created, 1);
    EXPECT_EQ(PRJ_SYMM_Target.Stage, 2);

    // The popup's commands: only properties does anything.
    dialog = {};
    for (std::int32_t command : {std::int32_t{PRJ_SYMM_COPY}, std::int32_t{PRJ_SYMM_DELETE}, 0, 4185})
        PRJ_SYMM_Popup_Command(item, command);
    EXPECT_EQ(dialog.Closed + dialog.Created + static_cast<int>(dialog.Brought_Back.size()), 0);
    PRJ_SYMM_Popup_Command(item, PRJ_SYMM_PROPERTIES);
    EXPECT_EQ(dialog.Brought_Back.size(), 1u); // open on stage 2 already
}

} // namespace
