// The popup of the workspace's model rows as a Qt menu, and its commands reaching the workspace list
// view: a copy selected in the view, a delete selecting the row above, Escape running nothing.
#include "ui/workspace/workspace_model_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_commands.h"
#include "model/workspace/workspace_model_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_rows_fixture.h"
#include "ui/workspace/workspace_pane.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each case sets the global Language_Index before it builds a menu, since the language is not a
// parameter of the build. The menu is then flattened into two lists, one slot per action with
// separators included, so a missing or misplaced separator shifts the slots and fails the
// comparison.
TEST(Workspace_Model_Popup, TextsAndGreyingInEnglishAndKorean) {
    Test_Application();
    struct Case {
        std::int32_t language;
        bool two_d;
        std::vector<std::string> texts;
        std::vector<bool> enabled;
        const char* shot;
    };
    // Slots 3, 7 and 9 are separators and count as false. Of the real items, Co&arsener (4) and
    // Metal &Flow Lines (6) are grey in both lists. Rotation &Axis (5) is the one difference:
    // enabled here, grey when two_d is true.
    const std::vector<bool> three_d = {true, true, true, false, false, true, false, false, true, false, true};
    const std::vector<bool> two_d = {true, true, true, false, false, false, false, false, true, false, true};
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         false,
         {"&Rename", "&Copy", "Dele&te", "", "Co&arsener", "Rotation &Axis", "Metal &Flow Lines", "",
          "&Export", "", "&Properties"},
         three_d,
         "wsp_model_popup_en.png"},
        {LANGUAGE_KOREAN,
         false,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "Co&arsener", "회전축(&A)",
          "Metal &Flow Lines", "", "내 보내기(&E)", "", "속성(&P)"},
         three_d,
         "wsp_model_popup_ko.png"},
        {LANGUAGE_ENGLISH,
         true,
         {"&Rename", "&Copy", "Dele&te", "", "Co&arsener", "Rotation &Axis", "Metal &Flow Lines", "",
          "&Export", "", "&Properties"},
         two_d,
         "wsp_model_popup_2d_en.png"},
        // Language index 1: the menu's own texts, greyed all the same.
        {1,
         false,
         {"&Rename", "&Copy", "Dele&te", "", "Co&arsener", "Rotation &Axis", "Metal &Flow Lines", "",
          "&Export", "", "&Properties"},
         three_d,
         "wsp_model_popup_language1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = WSP_MODL_Popup_Build(c.two_d, nullptr);
        std::vector<std::string> texts;
        std::vector<bool> enabled;
        for (const QAction* a : menu->actions()) {
            texts.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
            // Qt can report a separator as enabled, so separators are forced to false to match the
            // expected lists.
            enabled.push_back(!a->isSeparator() && a->isEnabled());
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(enabled, c.enabled);
        Expect_Popup_Drawn(*menu, c.shot);
    }
    // Relabelling keeps each item's command and greys again.
    const std::unique_ptr<QMenu> menu = WSP_MODL_Popup_Build(false, nullptr);
    Language_Index = LANGUAGE_JAPANESE;
    // The menu was built in English with the flag false. This one call must change both: the texts
    // to Japanese and item 5, enabled at the build, to grey.
    Menu_Popup_WSP_MODL_Texts(menu.get(), true);
    const QList<QAction*> items = menu->actions();
    EXPECT_EQ(items[10]->text().toStdString(), "タイプ(&P)");
    EXPECT_FALSE(items[5]->isEnabled());
    // The zeros are the separators, which carry no data and so read as 0. The ids run from 4031 to
    // 4038 across them without a gap, so an id cannot be worked out from the position alone.
    const int commands[] = {4031, 4032, 4033, 0, 4034, 4035, 4036, 0, 4037, 0, 4038};
    for (int p = 0; p < 11; ++p) EXPECT_EQ(items[p]->data().toInt(), commands[p]) << p;
    // The language is a global that outlives the test, so it is put back for the tests that
    // follow.
    Language_Index = LANGUAGE_ENGLISH;
}

class WorkspaceModelPane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        WSP_Model_Popup_Install(nullptr, nullptr);
        Workspace_Row_Sinks_Install(nullptr);
        Add_Body("Block");
        Add_Body("Ring");
        Show();
    }
    void TearDown() override {
        WSP_Set_Model_Documents_Close_Sink(nullptr);
        PRJ_Set_Rotation_Axis_Hook(nullptr);
        Pane::TearDown();
    }
    // The resize also moves WSP.nModel on, so the new body is reached through the updated count:
    // the first call fills body 1, the second body 2. The list row stores that number and its own
    // copy of the name, and both must agree with the body.
    static void Add_Body(const std::string& name) {
        WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
        WSP_Model(WSP.nModel).Name.Set(name);
        workspace_rows_fixture::Add_Row(30, WSP.nModel, name, "STL", "Model");
    }
};

TEST_F(WorkspaceModelPane, CopyAndDeleteFollowInTheView) {
    // View rows count from 0 and bodies from 1, so row 0 stands for WSP_Model(1).
    const std::int32_t block[] = {0};
    // The choice is arranged before the command that opens the menu. -1 dismisses it, and the
    // command still returns true although nothing ran.
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, block, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "Ring"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, block, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "Ring", "Copy-Block"}));
    // The copy is appended, so it is view row 2 and body 3. Selection and current index are
    // separate things in Qt, and both have to move to it.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(WSP_Model(3).Name_Flag, 1);

    // Delete, answered No (asked in the interface language): nothing changes; Yes: the row goes and
    // the row above is selected.
    Scoped_Hook_Recorder recorder;
    // The answers are used up in order: No for the first delete, Yes for the second.
    recorder.Script_Buttons({IDNO, IDYES});
    const std::int32_t ring[] = {1};
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, ring));
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "Ring", "Copy-Block"}));
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, ring));
    // Fatal on a mismatch, because the next lines index both boxes.
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[0].Text, "'Ring' を削除してもよろしいですか？");
    EXPECT_EQ(recorder.Boxes[1].Text, "Are you sure you want to delete 'Ring' ?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "Copy-Block"}));
    // Ring was row 1. Once it is gone Copy-Block moves up into row 1, and the selection goes to
    // Block in row 0 instead.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nModel, 2);
    // Removing body 2 turns body 3 into body 2, so the index held by the copy's row must drop from
    // 3 to 2. Left at 3, it would point past the two bodies that remain.
    EXPECT_EQ(WSP.WSP_List.Index(2), 2); // the copy's row follows its body
    EXPECT_EQ(WSP_Model(2).Name.View(), "Copy-Block");
}

} // namespace
