// The workspace popup of several selected rows: its texts, and Copy and Delete driven through the pane
// as a user does, with the row commands moving the view's selection while the pass runs.
#include "ui/workspace/workspace_multi_popup.h"

#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <string>
#include <vector>

namespace {

constexpr int WORKSPACE_MULTI_POPUP_KEY_DELETE = 0x2E; // the key code the message loop routes to the pane

class MultiPopup : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        Workspace_Row_Sinks_Install(nullptr);
        WSP_Multi_Popup_Install();
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
        Add_Row(50, 1, "S45C", "Cold");
        WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
        WSP.Press(1).PressModel = 1;
        Add_Row(60, 1, "Crank-A", "Press");
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        WSP.Friction(1).FrictionModel = 1;
        Add_Row(70, 1, "u=0.1", "Coulomb");
        WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
        Add_Row(81, 1, "HeatDIES1", "Die");
        Show();
        // The pane is active before its popups open, as it is under a user's right click.
        pane->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
    }
    void TearDown() override {
        WSP_Set_List_Select_More_Sink(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        Pane::TearDown();
    }
    void Select(std::initializer_list<int> rows) {
        view->clearSelection();
        for (int r : rows)
            view->selectionModel()->select(view->List_Model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A right click on the list where a user clicks.
    void Right_Click() {
        const QPoint local = view->visualRect(view->List_Model()->index(0, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, view->viewport()->mapToGlobal(local));
        QApplication::sendEvent(view->viewport(), &event);
    }
};

TEST_F(MultiPopup, TextsInEnglishKoreanAndJapanese) {
    struct Case {
        std::int32_t language;
        const char *copy, *del, *shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "&Copy", "Dele&te", "workspace_multi_popup_en.png"},
        {LANGUAGE_KOREAN, "복사하기(&C)", "지우기(&T)", "workspace_multi_popup_ko.png"},
        {LANGUAGE_JAPANESE, "コピー(&C)", "削除(&T)", "workspace_multi_popup_ja.png"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = WSP_Multi_Popup_Build(nullptr);
        const QList<QAction*> a = menu->actions();
        ASSERT_EQ(a.size(), 2);
        EXPECT_EQ(a[0]->text().toStdString(), c.copy);
        EXPECT_EQ(a[1]->text().toStdString(), c.del);
        EXPECT_EQ(a[0]->data().toInt(), 4021);
        EXPECT_EQ(a[1]->data().toInt(), 4022);
        EXPECT_TRUE(a[0]->isEnabled() && a[1]->isEnabled());
        Expect_Popup_Drawn(*menu, c.shot);
    }
    // Relabelled in another language, each action keeps its command.
    Language_Index = LANGUAGE_ENGLISH;
    const std::unique_ptr<QMenu> menu = WSP_Multi_Popup_Build(nullptr);
    Language_Index = LANGUAGE_CHINESE_TRADITIONAL;
    Localise_Menu_Popup_WSP_Multi(menu.get());
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "複製(&C)");
    EXPECT_EQ(menu->actions()[1]->data().toInt(), 4022);
}

// Copy on three rows of three kinds: each copied once, in list order, although each copy selects its
// new row alone; a dismissed menu does nothing.
TEST_F(MultiPopup, RightClickCopyCopiesEverySelectedRowOnce) {
    Select({0, 1, 2});
    Choose_Popup_Action_Later(-1);
    Right_Click();
    EXPECT_EQ(Names(), (std::vector<std::string>{"S45C", "Crank-A", "u=0.1", "HeatDIES1"}));

    Choose_Popup_Action_Later(0);
    Right_Click();
    EXPECT_EQ(Names(), (std::vector<std::string>{"S45C", "Crank-A", "u=0.1", "HeatDIES1", "Copy-S45C",
                                                 "Copy-Crank-A", "Copy-u=0.1"}));
    EXPECT_EQ(WSP.nMaterial, 2);
    EXPECT_EQ(WSP.nPress, 2);
    EXPECT_EQ(WSP.nFriction, 2);
    // The last copy is the one row selected now.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{6}));
}

// Delete from the popup and with the Delete key: every selected row asked about once, from the top of
// the list down; Cancel keeps the row it was asked about and every row below it.
TEST_F(MultiPopup, DeleteFromThePopupAndTheKey) {
    Select({0, 2, 3});
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES, IDNO, IDYES});
    Choose_Popup_Action_Later(1);
    Right_Click();
    ASSERT_EQ(recorder.Boxes.size(), 3u);
    EXPECT_NE(recorder.Boxes[0].Text.find("'S45C'"), std::string::npos);
    EXPECT_NE(recorder.Boxes[1].Text.find("'u=0.1'"), std::string::npos);
    EXPECT_NE(recorder.Boxes[2].Text.find("'HeatDIES1'"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Crank-A", "u=0.1"}));

    Select({0, 1});
    recorder.Script_Buttons({IDYES, IDCANCEL});
    Workspace_Pane_Key(WORKSPACE_MULTI_POPUP_KEY_DELETE, view);
    ASSERT_EQ(recorder.Boxes.size(), 5u);
    EXPECT_NE(recorder.Boxes[3].Text.find("'Crank-A'"), std::string::npos);
    EXPECT_NE(recorder.Boxes[4].Text.find("'u=0.1'"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"u=0.1"}));
    EXPECT_EQ(WSP.nPress + WSP.nMaterial + WSP.nHeatDIES, 0);
    EXPECT_EQ(WSP.nFriction, 1);
}

} // namespace
