// The popups of the workspace's press rows and of the project's press items as Qt menus, and their
// commands reaching the workspace list view and the project pane.
#include "ui/tree/press_popups.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/conditions/press_row_texts.h"
#include "model/records/working_records.h"
#include "model/shell/shell_settings.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/workspace/press_list_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/tree/project_pane.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Compares the press popups of the workspace and of the project with tables of expected texts,
// then drives their commands through both panes. This helper turns a menu into a list of strings
// with an empty one for each separator, so a single comparison covers texts, order and separator
// places. The pane test is one long sequence on shared records: a row is copied, edited and
// applied to a stage, and the resulting project item is renamed, changed and deleted, so each step
// depends on the state left by the one before.
std::vector<std::string> Press_Popups_Texts(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu.actions())
        out.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
    return out;
}

// Press_Popups_Texts, separators, commands and the greyed copy of the project popup, in each language and
// with the menus' own texts (language 1), with pictures of both popups.
TEST(Press_Popups, TextsByLanguage) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> workspace, project;
        const char *workspace_shot, *project_shot;
    };
    // The project list is the workspace list without the three entries that apply a press to dies
    // and without one separator: 11 - 4 = 7 entries. Positions 0 to 5 therefore agree in both
    // menus, while Properties is at 10 in one and at 6 in the other.
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "", "&Properties"},
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "&Properties"},
         "wsp_press_popup_en.png",
         "prj_press_popup_en.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "", "类型(&P)"},
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "类型(&P)"},
         "wsp_press_popup_zh.png",
         "prj_press_popup_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "", "保存到庫(&L)", "", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "", "類型(&P)"},
         {"重命名(&R)", "複製(&C)", "删除(&T)", "", "保存到庫(&L)", "", "類型(&P)"},
         "wsp_press_popup_tw.png",
         "prj_press_popup_tw.png"},
        {LANGUAGE_JAPANESE,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "",
          "金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)", "", "タイプ(&P)"},
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "", "タイプ(&P)"},
         "wsp_press_popup_ja.png",
         "prj_press_popup_ja.png"},
        {1,
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "", "&Properties"},
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "&Properties"},
         "wsp_press_popup_own.png",
         "prj_press_popup_own.png"},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "", "속성(&P)"},
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "", "속성(&P)"},
         "wsp_press_popup_ko.png",
         "prj_press_popup_ko.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> workspace = WSP_Press_Popup_Build(nullptr);
        const std::unique_ptr<QMenu> project = PRJ_Press_Popup_Build(nullptr);
        EXPECT_EQ(Press_Popups_Texts(*workspace), c.workspace);
        EXPECT_EQ(Press_Popups_Texts(*project), c.project);
        for (const QAction* a : workspace->actions()) EXPECT_TRUE(a->isEnabled());
        const QList<QAction*> items = project->actions();
        // Separators count as enabled actions in Qt, so position 1, Copy, is the only one expected
        // to be off.
        for (int p = 0; p < items.size(); ++p) EXPECT_EQ(items[p]->isEnabled(), p != 1) << p;
        Expect_Popup_Drawn(*workspace, c.workspace_shot);
        Expect_Popup_Drawn(*project, c.project_shot);
    }
    // Commands by position, kept when the texts are written again in another language.
    const std::unique_ptr<QMenu> workspace = WSP_Press_Popup_Build(nullptr);
    const std::unique_ptr<QMenu> project = PRJ_Press_Popup_Build(nullptr);
    // The last case left the language at Korean, so both menus were built with Korean texts, and
    // the Japanese ones checked below can come only from the two relabelling calls.
    Language_Index = LANGUAGE_JAPANESE;
    Localise_Menu_Popup_WSP_Press(workspace.get());
    Localise_Menu_Popup_PRJ_Press(project.get());
    EXPECT_EQ(workspace->actions()[6]->text().toStdString(), "金型（すべて）に適用(&D)");
    EXPECT_EQ(project->actions()[6]->text().toStdString(), "タイプ(&P)");
    // Relabelling must change the text alone; Copy stays greyed.
    EXPECT_FALSE(project->actions()[1]->isEnabled());
    // The zeros stand at the separators, which carry no data: an unset QVariant converts to 0. The
    // numbers are not a plain run, since Properties is 4080 after 4077, so they cannot be computed
    // from the position.
    const int workspace_commands[] = {4071, 4072, 4073, 0, 4074, 0, 4075, 4076, 4077, 0, 4080};
    for (int p = 0; p < 11; ++p)
        EXPECT_EQ(workspace->actions()[p]->data().toInt(), workspace_commands[p]) << p;
    const int project_commands[] = {4191, 4192, 4193, 0, 4194, 0, 4195};
    for (int p = 0; p < 7; ++p) EXPECT_EQ(project->actions()[p]->data().toInt(), project_commands[p]) << p;
    Language_Index = LANGUAGE_ENGLISH;
}

// Through the panes: a right click on a press row and Copy appends a selected copy; Enter opens the
// press dialog; the Delete key with Yes removes the row. The project pane's popup, properties and delete
// of a press item reach the press commands.
class PressPane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the code below would run on a half-made pane.
        if (HasFatalFailure()) return;
        Press_Popups_Install(nullptr);
        Workspace_Row_Sinks_Install(nullptr); // the list view follows the rows (the program installs it once)
        WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
        WSP.Press(1).PressModel = 4;
        Add_Row(60, 1, "");
        // The working record is filled before the row's text is made. Records count from 1 and
        // rows from 0, so press 1 belongs to row 0; its model 4 appears as "Crank" in the list.
        WSP_Press_Work = WSP.Press(1);
        WSP_Press_Row_Text(0);
        Show();
    }
    void TearDown() override {
        // The workspace hook holds a reference to a counter local to the test body, which has
        // already ended here, so the hook must not stay installed. The base TearDown comes last,
        // after the press popups have been taken out of the pane.
        Set_Press_Type_Page_WSP_Hook(nullptr);
        Set_Press_Type_Page_PRJ_Hook(nullptr);
        Set_Press_To_Library_Dialog_Hook(nullptr);
        for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
            PRJ_Tree_Set_Item_Action(action, 60, 65, {});
        Project_Pane_Set_Popup(60, 65, {});
        Pane::TearDown();
    }
};

TEST_F(PressPane, RowsAndItemsReachTheCommands) {
    const std::int32_t row[] = {0};
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, row, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Crank"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, row, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Crank", "Copy-Crank"}));
    // The copy is row 1 and takes over the selection from the original.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(WSP.nPress, 2);

    int dialogs = 0;
    // Returning 1 accepts the edit. Model 3 turns the name of row 0 into "Hammer", while the copy
    // stays "Copy-Crank", which shows that the two rows do not share a record.
    Set_Press_Type_Page_WSP_Hook([&](Press& work) {
        ++dialogs;
        work.PressModel = 3;
        return 1;
    });
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, row));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hammer", "Copy-Crank"}));

    // Apply the hammer to the upper dies of a new stage, then work on its item in the project pane.
    Insert_Stage();
    Choose_Popup_Action_Later(7); // To Upper Dies
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, row, 100, 100));
    // The hammer's item appears in the tree with kind 63; an entry of 0 would mean that nothing
    // was added.
    const std::int32_t entry = Entry_Of(63);
    ASSERT_NE(entry, 0);
    PRJ_Tree_Target item{0, entry - 1};
    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& t) { edited.push_back(t.Param); });
    Choose_Popup_Action_Later(0); // Rename
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(edited, (std::vector<std::int32_t>{entry - 1}));
    // The fixture's TearDown does not clear this sink, and it refers to the local vector, so it is
    // cleared here.
    PRJ_Set_Tree_Edit_Label_Sink(nullptr);

    // Changing the model also changes the item's kind, from 63 to 65, on the same tree entry. That
    // is why the cleanup above covers the range 60 to 65 and not a single kind.
    Set_Press_Type_Page_PRJ_Hook([](Press& work) {
        work.PressModel = 102;
        return 1;
    });
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
    EXPECT_EQ(Label(entry), "Slave");
    EXPECT_EQ(PRJ.Tree_Item.Kind(entry), 65);

    Scoped_Hook_Recorder recorder;
    // One answer for each of the two deletions below, the project item first and the workspace row
    // second.
    recorder.Script_Buttons({IDYES, IDYES});
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, item);
    EXPECT_EQ(PRJ.nPress, 0);
    // Row 1 is the copy. Its question is the second box recorded, hence Boxes[1] below.
    const std::int32_t copy[] = {1};
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, copy));
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_EQ(recorder.Boxes[1].Text, "Are you sure you want to delete 'Copy-Crank' ?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Hammer"}));
    // With the last row gone, the selection moves to the row that remains.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nPress, 1);
}

} // namespace
