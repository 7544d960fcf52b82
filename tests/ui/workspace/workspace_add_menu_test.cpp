// The workspace list's popup without a selection as a Qt menu: its cascade of submenus in English and
// Korean, the Heat submenu greyed for a flow analysis, and a choice made through the pane reaching the
// new-record command, whose row ends selected in the view.
#include "ui/workspace/workspace_add_menu.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "model/records/project_update_items.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/record_openers.h"
#include "model/workspace/workspace_add_menu.h"
#include "model/workspace/workspace_commands.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The texts of a menu's actions, and of the submenu under action `open` when it is not negative.
std::vector<std::string> Workspace_Add_Menu_Texts(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu.actions()) out.push_back(a->text().toStdString());
    return out;
}

QMenu* Sub(const QMenu& menu, int position) { return menu.actions().at(position)->menu(); }

// Opens the popup, walks into the Heat submenu and its Workpiece submenu with the keyboard, checks that
// every level of the open cascade is drawn and keeps a picture of the screen with it.
void Save_Cascade_Shot(QMenu& menu, const char* name) {
    QCursor::setPos(0, 0); // the keyboard, not the pointer, picks the items
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(menu.actions().at(WSP_INSERT_POPUP_HEAT));
    QTest::keyClick(&menu, Qt::Key_Right);
    QMenu* heat = Sub(menu, WSP_INSERT_POPUP_HEAT);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(heat));
    heat->setActiveAction(heat->actions().at(0));
    QTest::keyClick(heat, Qt::Key_Right);
    QMenu* workpiece = Sub(*heat, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(workpiece));
    QTest::qWait(100);
    for (QMenu* level : {&menu, heat, workpiece}) EXPECT_EQ(shots::Texts_Not_Drawn(*level), "") << name;
    shots::Save_Picture(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 640, 320), name);
    menu.close();
}

TEST(Workspace_Add_Menu, CascadeByLanguageHeatGreyedForAFlowAnalysis) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> top, model, heat, manual_library;
        const char* shot;
        const char* flow_shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"Mod&el", "&Material", "&Press", "&Friction", "&Heat", "&DieType"},
         {"From &File", "&Auto Shape"},
         {"&Workpiece", "&Die"},
         {"&Manual", "From &Library"},
         "wsp_insert_popup_en.png",
         "wsp_insert_popup_flow_en.png"},
        {LANGUAGE_KOREAN,
         {"모델(&O)", "재료물성치(&M)", "프레스(&P)", "마찰(&F)", "열(&H)", "금형속성(&D)"},
         {"파일에서 가져오기(&F)", "자동형상 작성(&A)"},
         {"소재(&W)", "금형(&D)"},
         {"사용자 입력(&M)", "라이브러리에서 가져오기(&L)"},
         "wsp_insert_popup_ko.png",
         "wsp_insert_popup_flow_ko.png"},
        {LANGUAGE_JAPANESE,
         {"模型(&O)", "材料物性値(&M)", "プレス(&P)", "摩擦(&F)", "熱(&H)", "金型タイプ(&D)"},
         {"ファイルから(&F)", "自動形状作成(&A)"},
         {"素材(&W)", "金型(&D)"},
         {"ユーザー入力(&M)", "ライブラリーから(&L)"},
         "wsp_insert_popup_ja.png",
         "wsp_insert_popup_flow_ja.png"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"模型(&E)", "工件特性(&M)", "壓力機(&P)", "摩擦(&F)", "熱(&H)", "模具類型(&D)"},
         {"從文檔導入(&F)", "自動形狀定義(&A)"},
         {"工件(&W)", "模具(&D)"},
         {"手動輸入(&M)", "從庫(&L)"},
         "wsp_insert_popup_tw.png",
         "wsp_insert_popup_flow_tw.png"},
        // Language 1 keeps the menu's own texts, which differ from the English ones in the first and last
        // entries.
        {1,
         {"&Model", "&Material", "&Press", "&Friction", "&Heat", "DieType"},
         {"From &File", "&Auto Shape"},
         {"&Workpiece", "&Die"},
         {"&Manual", "From &Library"},
         "wsp_insert_popup_own.png",
         "wsp_insert_popup_flow_own.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        for (std::int32_t problem : {1, 2}) {
            WSP.Info.Problem = problem;
            const std::unique_ptr<QMenu> menu = WSP_Insert_Popup_Build(nullptr);
            EXPECT_EQ(Workspace_Add_Menu_Texts(*menu), c.top);
            for (int p = 0; p < 6; ++p) {
                ASSERT_NE(Sub(*menu, p), nullptr) << p;
                EXPECT_EQ(menu->actions()[p]->isEnabled(), p != WSP_INSERT_POPUP_HEAT || problem >= 2) << p;
            }
            EXPECT_EQ(Workspace_Add_Menu_Texts(*Sub(*menu, 0)), c.model);
            EXPECT_EQ(Workspace_Add_Menu_Texts(*Sub(*menu, WSP_INSERT_POPUP_HEAT)), c.heat);
            for (int p : {1, 2, 3, 5})
                EXPECT_EQ(Workspace_Add_Menu_Texts(*Sub(*menu, p)), c.manual_library) << p;
            for (int p : {0, 1})
                EXPECT_EQ(Workspace_Add_Menu_Texts(*Sub(*Sub(*menu, WSP_INSERT_POPUP_HEAT), p)),
                          c.manual_library);
            if (problem == 2) Save_Cascade_Shot(*menu, c.shot);
            if (problem == 1) Expect_Popup_Drawn(*menu, c.flow_shot);
        }
    }
    // The commands stay on their actions when the texts are written again in another language.
    const std::unique_ptr<QMenu> menu = WSP_Insert_Popup_Build(nullptr);
    Language_Index = LANGUAGE_JAPANESE;
    Localise_Menu_Popup_WSP_Insert(menu.get());
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), "材料物性値(&M)");
    QMenu* die = Sub(*Sub(*menu, WSP_INSERT_POPUP_HEAT), 1);
    EXPECT_EQ(die->actions()[1]->text().toStdString(), "ライブラリーから(&L)");
    EXPECT_EQ(die->actions()[0]->data().toInt(), 2493);
    EXPECT_EQ(die->actions()[1]->data().toInt(), 2494);
    EXPECT_EQ(Sub(*menu, 5)->actions()[1]->data().toInt(), 2520);
    Language_Index = LANGUAGE_ENGLISH;
    WSP.Info.Problem = 0;
}

class WorkspaceAddPane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        if (HasFatalFailure()) return;
        WSP_Insert_Menu_Install(
            nullptr, nullptr, [this](bool on) { toolbar.push_back(on); }, nullptr);
        Workspace_Row_Sinks_Install(nullptr);
        WSP_New_Record_Dialogs d;
        d.Material = [](Material&) { return 1; };
        WSP_Set_New_Record_Dialogs(d);
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        Add_Row(70, 1, "u=0.1", "Coulomb");
        Show();
    }
    void TearDown() override {
        WSP_Set_New_Record_Dialogs({});
        WSP_Set_Insert_Hooks(nullptr, nullptr, nullptr);
        WSP_Set_Library_File_Chooser(nullptr);
        for (int kind = 1; kind <= 6; ++kind) WSP_Set_Library_Reader(kind, nullptr);
        Pane::TearDown();
    }
    std::vector<bool> toolbar;
};

// Right click without a selection: Material, Manual appends a material row, selected in the view;
// dismissing the popup runs nothing and leaves the toolbar alone.
TEST_F(WorkspaceAddPane, RightClickWithoutSelectionReachesTheCommand) {
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, {}, 100, 100));
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_TRUE(toolbar.empty());

    QTimer::singleShot(200, [] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        m->setActiveAction(m->actions().at(1)); // Material
        QTest::keyClick(m, Qt::Key_Right);
        QTimer::singleShot(200, [] {
            auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!sub) return;
            sub->setActiveAction(sub->actions().at(0)); // Manual
            QTest::keyClick(sub, Qt::Key_Return);
        });
    });
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, {}, 100, 100));
    ASSERT_EQ(WSP.nMaterial, 1);
    ASSERT_EQ(WSP.WSP_List.nList, 2);
    EXPECT_GE(WSP.WSP_List.Kind(2), 50);
    EXPECT_LE(WSP.WSP_List.Kind(2), 53);
    EXPECT_EQ(WSP.WSP_List.Index(2), 1);
    EXPECT_EQ(view->List_Model()->rowCount(), 2);
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(toolbar, (std::vector<bool>{false, true}));
}

} // namespace
