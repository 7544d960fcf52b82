// The forming item's commands: the popup table, the properties (one forming dialog at a time, beside
// the stage's pre-processing window; an open dialog of the same stage only brought back; unsaved
// changes of another stage's dialog asked about first) and the local remeshing on a working copy.
#include "model/tree/forming_item_commands.h"

#include "model/process/stage_counts.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_scratch.h"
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

TEST(FormingPopup, TextsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        const char* properties;
        const char* local_remeshing;
    };
    // The Local Remeshing text is the same in every language listed. Indexes 1 and 77 have no
    // texts of their own and get the English ones.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "&Properties", "Local Remeshing"},
        {LANGUAGE_KOREAN, "속성(&P)", "Local Remeshing"},
        {LANGUAGE_JAPANESE, "タイプ(&P)", "Local Remeshing"},
        {LANGUAGE_CHINESE_TRADITIONAL, "類型(&P)", "Local Remeshing"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "类型(&P)", "Local Remeshing"},
        {1, "&Properties", "Local Remeshing"},
        {77, "&Properties", "Local Remeshing"},
    };
    // The table is fetched once, before the language changes. The text is looked up at the time of
    // the call, so a language switch needs no new table.
    const auto& e = PRJ_Forming_Popup_Entries();
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Forming_Popup_Text(e[0]), c.properties) << c.language;
        EXPECT_EQ(PRJ_Forming_Popup_Text(e[1]), c.local_remeshing) << c.language;
    }
    // The language is a global and this test has no fixture to reset it.
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(e[0].Position, 0);
    EXPECT_EQ(e[0].Command, 1);
    EXPECT_EQ(e[1].Position, 2); // after the separator
    EXPECT_EQ(e[1].Command, 2);
}

// A project of three stages with their forming and local-remeshing records; the stage windows and the
// dialogs are recorded. The recorded dialogs keep the open flags as the real ones do.
class FormingItem : public Project {
protected:
    // What the recorded acts were asked to do. A test that runs several cases assigns an empty
    // value to start the counts afresh.
    struct Calls {
        int Closed = 0, Created = 0, Remesh_Dialogs = 0;
        std::vector<PRJ_Forming_Window> Brought_Back;
    } calls;
    // The value the recorded remeshing dialog ends with: zero means Cancel, anything else OK.
    int remesh_answer = 1;
    Zaveduv saved_edit;
    std::vector<std::string> window_log;

    void SetUp() override {
        saved_edit = Zaveduv_Edit; // the working record outlives the test
        Project::SetUp();
        Init_Module_MDI(0);
        Window[WINDOW_MDI_CLIENT].Width = 800;
        Window[WINDOW_MDI_CLIENT].Height = 600;
        for (int s = 0; s < 3; ++s) Insert_Stage();
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        // Gives every entry a node key that can be worked out from its number, so a test can tell
        // which entry Pending_Item refers to. Entry 4, for example, has key 504.
        for (int i = 1; i <= t.nItem; ++i) t.Node(i) = 500 + i;
        // Records told apart by their values.
        for (int s = 1; s <= PRJ.nForming; ++s) PRJ.Zaveduv(s).Stroke_Value = 10.0 * s;
        for (int s = 1; s <= PRJ.nLocal_Remesh; ++s) PRJ.Local_Remesh(s).Local_Repeat_Count = s;
        PRE_Set_Window_Acts({
            [this](std::int32_t doc, std::string_view title) {
                window_log.push_back("create " + std::to_string(doc) + " " + std::string(title));
                // The handle encodes the document number: window 1 gets 1001, which the tests
                // expect to find in PRJ_Forming_Dialog.Window.
                MDI.MDI_Table(doc).hWnd = 1000 + doc;
                return true;
            },
            [this](std::int32_t doc, bool) { window_log.push_back("show " + std::to_string(doc)); },
            nullptr,
            nullptr,
            nullptr,
        });
        PRJ_Forming_Set_Acts(Recorded_Acts());
        Zaveduv_Edit.Dialog_Open = 0;
        Stroke_Pick = {};
        PRJ_Forming_Dialog = {};
        PRJ_Scratch.Local_Remesh = {};
    }
    // The acts hold lambdas that capture this fixture, so they are replaced before it is
    // destroyed; a later call through them would reach a dead object. The properties action is
    // cleared as well, because one test installs it.
    void TearDown() override {
        PRE_Set_Window_Acts({});
        PRJ_Forming_Set_Acts({});
        PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
        Zaveduv_Edit = saved_edit;
        Stroke_Pick = {};
        PRJ_Forming_Dialog = {};
        Window[WINDOW_MDI_CLIENT].Width = 0;
        Window[WINDOW_MDI_CLIENT].Height = 0;
        Init_Module_MDI(0);
        Project::TearDown();
    }

    // Builds a fresh set on each call, so a test can take one, change or remove a single act and
    // install the result without touching the others.
    PRJ_Forming_Acts Recorded_Acts() {
        PRJ_Forming_Acts acts;
        acts.Close_Modeless = [this] {
            ++calls.Closed;
            Zaveduv_Edit.Dialog_Open = 0;
            Stroke_Pick.Open = 0;
        };
        acts.Bring_Back = [this](PRJ_Forming_Window w) { calls.Brought_Back.push_back(w); };
        // The key counts up from 7001, so it shows which dialog is the current one. Setting
        // Dialog_Open here is what makes a second Open() find a dialog.
        acts.Create = [this]() -> Window_Key {
            ++calls.Created;
            Zaveduv_Edit.Dialog_Open = 1;
            return 7000 + calls.Created;
        };
        acts.Local_Remesh_Dialog = [this](Local_Remesh& working) {
            ++calls.Remesh_Dialogs;
            // The working record is changed before the answer is given, so a Cancel also leaves an
            // edit behind that must not reach the project.
            working.Local_Region_Radius = 4.5;
            return remesh_answer;
        };
        return acts;
    }

    // The target's Param is the entry's id, one less than its number. That is why the tests add 1
    // to it before they index Tree_Item.
    static PRJ_Tree_Target Forming(int stage) { return Target_Of(Entry_Of(PRJ_ITEM_FORMING, stage)); }
    static void Open(int stage) {
        PRJ_Tree_Target item = Forming(stage);
        PRJ_Forming_Properties(item);
    }
};

TEST_F(FormingItem, PropertiesLoadTheStageIntoTheWorkingRecordBesideItsWindow) {
    // Leftover picks from an earlier dialog. Opening the properties must clear them, which the
    // checks on P1.Node and P2.Code confirm.
    Stroke_Pick.P1 = {3, 17};
    Stroke_Pick.P2 = {-1, 4};
    Scoped_Hook_Recorder recorder;
    Open(2);
    EXPECT_TRUE(recorder.Boxes.empty());
    // Modeless dialogs are closed before a new one is created, even when none is open, so the
    // first Open() already counts one.
    EXPECT_EQ(calls.Closed, 1);
    EXPECT_EQ(calls.Created, 1);
    ASSERT_EQ(MDI.nMDI, 1);
    ASSERT_FALSE(window_log.empty());
    // rfind with position 0 tests for a prefix; the rest of the title is left open.
    EXPECT_EQ(window_log[0].rfind("create 1 PRE Window: ", 0), 0u) << window_log[0];
    const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE, 2);
    EXPECT_EQ(Zaveduv_Edit.Window_Index, 1);
    EXPECT_EQ(Zaveduv_Edit.Stage_Key, 2);
    EXPECT_EQ(Zaveduv_Edit.Stage_Key_2, stage);
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 2);
    EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 1);
    EXPECT_EQ(Zaveduv_Edit.Stroke_Value, 20.0);
    // The cast limits the comparison to the part both records share by value. The working record
    // also holds the window, the stage and the open flag, which differ from the project's record
    // by design.
    EXPECT_EQ(static_cast<const Zaveduv_Carried&>(Zaveduv_Edit),
              static_cast<const Zaveduv_Carried&>(PRJ.Zaveduv(2)));
    EXPECT_EQ(PRJ_Forming_Dialog.Window, 1001);
    EXPECT_EQ(PRJ_Forming_Dialog.Dialog, 7001);
    EXPECT_EQ(Stroke_Pick.Window_ID, 1);
    EXPECT_EQ(Stroke_Pick.P1.Node, 0);
    EXPECT_EQ(Stroke_Pick.P2.Code, 0);
    EXPECT_EQ(PRJ.Pending_Item, 500 + stage);
    // The project's record is only read.
    EXPECT_EQ(PRJ.Zaveduv(2).Dialog_Open, 0);
}

// The order of the checks: a stroke-picking dialog of the item's stage, then the forming dialog of it,
// then a new dialog for another stage.
TEST_F(FormingItem, AnOpenDialogOfTheSameStageIsOnlyBroughtBack) {
    Scoped_Hook_Recorder recorder;
    Open(1);
    Open(1);
    EXPECT_EQ(calls.Created, 1);
    // Still 1 from the first Open(); the second one closes nothing, as it finds the dialog on the
    // same stage.
    EXPECT_EQ(calls.Closed, 1);
    EXPECT_EQ(calls.Brought_Back, std::vector<PRJ_Forming_Window>{PRJ_FORMING_WINDOW_DIALOG});

    // The stroke picking of stage 1 is open (it picks in window 1): it comes first.
    Stroke_Pick.Open = 1;
    calls.Brought_Back.clear();
    Open(1);
    // Both dialogs are marked open now, and only the stroke picking is brought back.
    EXPECT_EQ(calls.Brought_Back, std::vector<PRJ_Forming_Window>{PRJ_FORMING_WINDOW_STROKE});
    EXPECT_EQ(calls.Created, 1);

    // Stage 3 closes both and opens the dialog again on a new window.
    calls.Brought_Back.clear();
    // No question appears, because the working record of stage 1 was not changed. Stage 3 has no
    // window yet, so a second one is created.
    Open(3);
    EXPECT_TRUE(calls.Brought_Back.empty());
    EXPECT_EQ(calls.Closed, 2);
    EXPECT_EQ(calls.Created, 2);
    ASSERT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Zaveduv_Edit.Window_Index, 2);
    EXPECT_EQ(Zaveduv_Edit.Stage_Key, 3);
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 3);
    EXPECT_EQ(Zaveduv_Edit.Stroke_Value, 30.0);
    EXPECT_EQ(Stroke_Pick.Window_ID, 2);
    EXPECT_EQ(PRJ.Pending_Item, 500 + Entry_Of(PRJ_ITEM_STAGE, 3));

    // Back to stage 1: its window is reused.
    Open(1);
    EXPECT_EQ(calls.Created, 3);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Zaveduv_Edit.Window_Index, 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// Opening another stage's item while the dialog holds unsaved changes asks first; No keeps the open
// dialog with its changes, Yes discards them and opens the other stage.
TEST_F(FormingItem, UnsavedChangesOfAnotherStageAreAskedAbout) {
    struct Case {
        const char* name;
        bool edit;       // the open dialog (stage 1) changed its working record
        bool edited_act; // the dialog reports changes of its own (its working record unchanged)
        std::vector<int> answers;
        bool asked, reopened; // reopened on stage 2
    };
    // Closing the box counts as No. In the last case the working record still equals the
    // project's, so the question can come only from the Edited act.
    const Case cases[] = {
        {"no changes", false, false, {}, false, true},
        {"changes, No", true, false, {IDNO}, true, false},
        {"changes, Yes", true, false, {IDYES}, true, true},
        {"changes, box closed", true, false, {IDCANCEL}, true, false},
        {"changes the dialog reports, No", false, true, {IDNO}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Init_Module_MDI(0);
        calls = {};
        PRJ_Forming_Acts acts = Recorded_Acts();
        if (c.edited_act) acts.Edited = [] { return true; };
        PRJ_Forming_Set_Acts(acts);
        // A case before this one ends with its dialog open. Left set, the flag would make Open(1)
        // treat that dialog as current instead of creating one.
        Zaveduv_Edit.Dialog_Open = 0;
        Open(1);
        ASSERT_EQ(Zaveduv_Edit.Stage_Key, 1);
        // Plays a user's edit: the working record now differs from the 10.0 of the project's
        // record.
        if (c.edit) Zaveduv_Edit.Stroke_Value = 99.0;

        // Created after the first Open(), so it records just the boxes of the switch to stage 2.
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons(c.answers);
        Open(2);
        if (c.asked) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            // The question names the item whose changes would be lost, stage 1, and not the one
            // being opened.
            const std::string label(PRJ.Tree_Item.Name(Forming(1).Param + 1).View());
            EXPECT_EQ(recorder.Boxes[0].Text,
                      "The changes to '" + label + "' have not been saved. Discard them?");
            EXPECT_EQ(recorder.Boxes[0].Style, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
        }
        if (c.reopened) {
            EXPECT_EQ(calls.Closed, 2);
            EXPECT_EQ(calls.Created, 2);
            EXPECT_EQ(Zaveduv_Edit.Stage_Key, 2);
            EXPECT_EQ(Zaveduv_Edit.Stroke_Value, 20.0);
            EXPECT_TRUE(calls.Brought_Back.empty());
        } else {
            EXPECT_EQ(calls.Closed, 1);
            EXPECT_EQ(calls.Created, 1);
            EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 1);
            EXPECT_EQ(Zaveduv_Edit.Stage_Key, 1);
            // After a No the edit is still there. In the case reported by the act, the record was
            // never changed and keeps 10.0.
            EXPECT_EQ(Zaveduv_Edit.Stroke_Value, c.edit ? 99.0 : 10.0);
            EXPECT_EQ(calls.Brought_Back, std::vector<PRJ_Forming_Window>{PRJ_FORMING_WINDOW_DIALOG});
            EXPECT_EQ(MDI.nMDI, 1);
        }
        // The project's records never take unconfirmed changes.
        EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Value, 10.0);
        EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Value, 20.0);
    }
}

TEST_F(FormingItem, QuestionInEveryLanguage) {
    const struct {
        std::int32_t language;
        const char* text;
    } cases[] = {
        {LANGUAGE_ENGLISH, "The changes to 'F' have not been saved. Discard them?"},
        {LANGUAGE_KOREAN, "'F'의 변경 내용이 저장되지 않았습니다. 변경 내용을 버리시겠습니까?"},
        {LANGUAGE_JAPANESE, "'F' の変更は保存されていません。変更を破棄しますか?"},
        {99, "The changes to 'F' have not been saved. Discard them?"},
    };
    for (const auto& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(PRJ_Forming_Discard_Question("F"), c.text) << c.language;
    }
}

TEST_F(FormingItem, WithoutTheDialogTheUserIsToldAndTheWindowOpens) {
    // Create stays empty, which stands for a program without the dialog. One message appears, yet
    // the stage window opens and the working record is loaded; only the open flag and the dialog
    // key stay 0.
    PRJ_Forming_Acts acts;
    acts.Close_Modeless = [this] { ++calls.Closed; };
    PRJ_Forming_Set_Acts(acts);
    Scoped_Hook_Recorder recorder;
    Open(3);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text,
              "The forming-condition dialog is not available in this version of the program.");
    EXPECT_EQ(Zaveduv_Edit.Dialog_Open, 0);
    EXPECT_EQ(PRJ_Forming_Dialog.Dialog, 0);
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(Zaveduv_Edit.Ordinal, 3);
}

TEST_F(FormingItem, ItemsWithoutRecordOrStageDoNothing) {
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Two targets outside the tree: a Param of nItem means entry nItem + 1, one past the end, and
    // -5 lies before the start.
    std::vector<PRJ_Tree_Target> items = {{0, t.nItem}, {0, -5}};
    // A forming item whose ordinal names no record.
    t.Ordinal(Forming(3).Param + 1) = 4;
    items.push_back(Forming(3));
    // Records count from 1 to 3, so 0 falls below the range just as the 4 above lies beyond it.
    t.Ordinal(Forming(2).Param + 1) = 0;
    items.push_back(Forming(2));
    for (PRJ_Tree_Target& item : items) {
        PRJ_Forming_Properties(item);
        PRJ_Forming_Local_Remeshing(item);
    }
    EXPECT_EQ(calls.Closed + calls.Created + calls.Remesh_Dialogs, 0);
    EXPECT_EQ(MDI.nMDI, 0);
    // A forming item hung below the root has no stage: the tool dialogs close, nothing opens.
    t.Parent_ID(Forming(1).Param + 1) = 0;
    Open(1);
    EXPECT_EQ(calls.Created, 0);
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// OK writes back only the item's local-remeshing record; Cancel and a missing dialog change nothing.
TEST_F(FormingItem, LocalRemeshingEditsAWorkingCopy) {
    struct Case {
        const char* name;
        int answer;
        bool dialog;
        bool written;
    };
    // Any non-zero end of the dialog is taken as OK, hence the case with 5.
    const Case cases[] = {
        {"OK", 1, true, true},
        {"other non-zero end", 5, true, true},
        {"Cancel", 0, true, false},
        {"no dialog", 0, false, false},
    };
    const std::int32_t items = PRJ.Tree_Item.nItem;
    const Zaveduv forming2 = PRJ.Zaveduv(2);
    const Tree_Node_Key pending = PRJ.Pending_Item;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier OK case has written 4.5 into record 2, so the radius is put back before each
        // case.
        for (int s = 1; s <= PRJ.nLocal_Remesh; ++s) PRJ.Local_Remesh(s).Local_Region_Radius = 1.0;
        calls = {};
        remesh_answer = c.answer;
        PRJ_Forming_Acts acts = Recorded_Acts();
        if (!c.dialog) acts.Local_Remesh_Dialog = nullptr;
        PRJ_Forming_Set_Acts(acts);
        Scoped_Hook_Recorder recorder;
        PRJ_Tree_Target item = Forming(2);
        Menu_Popup_PRJ_Forming_Command(item, PRJ_FORMING_LOCAL_REMESHING);
        EXPECT_EQ(calls.Remesh_Dialogs, c.dialog ? 1 : 0);
        // The record is copied to the scratch area before the dialog is looked for, so this also
        // holds when there is none. The count 2 identifies the record of stage 2.
        EXPECT_EQ(PRJ_Scratch.Local_Remesh.Local_Repeat_Count, 2); // the item's record was loaded
        EXPECT_EQ(PRJ.Local_Remesh(2).Local_Region_Radius, c.written ? 4.5 : 1.0);
        EXPECT_EQ(PRJ.Local_Remesh(1).Local_Region_Radius, 1.0);
        EXPECT_EQ(PRJ.Local_Remesh(3).Local_Region_Radius, 1.0);
        EXPECT_EQ(recorder.Boxes.size(), c.dialog ? 0u : 1u);
        // The second condition keeps a failed count above from turning into a read of an empty
        // vector.
        if (!c.dialog && !recorder.Boxes.empty()) {
            EXPECT_EQ(recorder.Boxes[0].Text,
                      "The local remeshing dialog is not available in this version of the program.");
        }
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        EXPECT_EQ(PRJ.Zaveduv(2), forming2);
        EXPECT_EQ(calls.Created + calls.Closed, 0);
        EXPECT_EQ(PRJ.Pending_Item, pending);
    }
}

TEST_F(FormingItem, PopupCommandsAndThePanesProperties) {
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Target item = Forming(2);
    // Numbers without a popup entry are ignored; the two valid commands are 1 and 2.
    for (std::int32_t command : {0, 3, -1, 4184}) Menu_Popup_PRJ_Forming_Command(item, command);
    EXPECT_EQ(calls.Closed + calls.Created + calls.Remesh_Dialogs, 0);
    Menu_Popup_PRJ_Forming_Command(item, PRJ_FORMING_PROPERTIES);
    EXPECT_EQ(calls.Created, 1);

    PRJ_Forming_Install_Actions();
    PRJ_Tree_Target other = Forming(3);
    // Takes the route through the general tree action instead of the popup, and reaches the same
    // handler. Stage 2 is open without changes, so the dialog moves to stage 3 without a question.
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, other);
    EXPECT_EQ(calls.Created, 2);
    EXPECT_EQ(Zaveduv_Edit.Stage_Key, 3);
    EXPECT_TRUE(recorder.Boxes.empty());
}

} // namespace
