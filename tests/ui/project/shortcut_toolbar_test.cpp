// The shortcut toolbar's window: its columns mirror the button records, a click and a drop-down choice
// run the actions, the states follow the problem kind, and pictures in English and Korean.
#include "ui/project/shortcut_toolbar.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/project/job_run.h"
#include "model/project/post_toolbar_column.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Palette_Window : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_problem_ = PRJ.Info.Problem;
        PRJ.Info.Problem = 3;
        Language_Index = LANGUAGE_ENGLISH;
        PRJ_Set_Frame_Command_Sink([this](std::int32_t c) {
            sent.push_back(c);
            enabled_while_running.push_back(palette->isEnabled());
        });
        JOB_Set_Run_Simulation_Hook([this](Window_Key, std::int32_t&) { sent.push_back(-1); });
        Shortcut_Palette_Sinks_Install();
        owner = std::make_unique<QWidget>();
        owner->resize(400, 400);
        owner->show();
        palette = new Shortcut_Palette(owner.get());
    }
    void TearDown() override {
        owner.reset();
        QCoreApplication::processEvents();
        PRJ_Set_Frame_Command_Sink(nullptr);
        JOB_Set_Run_Simulation_Hook(nullptr);
        Toolbar_Set_Show_Changed_Sink(nullptr);
        Toolbar_Set_Show_States_Sink(nullptr);
        PRJ.Info.Problem = saved_problem_;
        Language_Index = LANGUAGE_ENGLISH;
    }
    QToolButton* Button(std::int32_t command) const {
        QToolButton* b = palette->Button(command);
        EXPECT_NE(b, nullptr) << command;
        return b;
    }
    void Show() {
        palette->move(owner->mapToGlobal(QPoint(20, 20)));
        palette->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    }
    // Opens a button's drop-down and picks an item (a negative one dismisses it); the choice runs
    // once the menu has closed.
    void Choose(std::int32_t command, int index) {
        Choose_Popup_Action_Later(index);
        Button(command)->showMenu();
        QCoreApplication::processEvents();
    }
    // The palette with a button's drop-down open, as the screen shows it.
    void Shot_With_Menu(std::int32_t command, const QString& name) {
        bool seen = false;
        QTimer::singleShot(300, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) return;
            seen = true;
            EXPECT_EQ(shots::Texts_Not_Drawn(*menu), "") << name.toStdString();
            const QRect area = palette->frameGeometry().united(menu->frameGeometry());
            shots::Save_Picture(QGuiApplication::primaryScreen()->grabWindow(
                                    0, area.x() - 4, area.y() - 4, area.width() + 8, area.height() + 8),
                                name);
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        Button(command)->showMenu();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen) << name.toStdString();
    }

    std::unique_ptr<QWidget> owner;
    Shortcut_Palette* palette = nullptr;
    std::vector<std::int32_t> sent;
    std::vector<bool> enabled_while_running;

private:
    std::int32_t saved_problem_ = 0;
};

TEST_F(Palette_Window, TheProjectColumnMirrorsTheButtonRecords) {
    QToolBar* bar = palette->Project_Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    // Buttons and separators in the records' order.
    std::vector<std::int32_t> order;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            order.push_back(0);
            continue;
        }
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(b, nullptr);
        order.push_back(b->property("toolbar_show_command").toInt());
        EXPECT_EQ(b->popupMode(), QToolButton::MenuButtonPopup);
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{5150, 5151, 5152, 5153, 0, 5154, 5155, 0, 5156, 0, 5157}));
    // The post-processing column likewise, its buttons grey until a result is shown.
    std::vector<std::int32_t> post;
    for (QAction* a : palette->Post_Bar()->actions()) {
        auto* b = qobject_cast<QToolButton*>(palette->Post_Bar()->widgetForAction(a));
        post.push_back(b ? b->property("toolbar_show_command").toInt() : 0);
        if (!b) continue;
        EXPECT_EQ(b->popupMode(), QToolButton::MenuButtonPopup);
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(post, (std::vector<std::int32_t>{5240, 5241, 5242, 5243, 0, 5244, 5245, 0, 5246, 0, 5247}));
    EXPECT_EQ(Button(5151)->toolTip().toStdString(), "Material: From Library");
    EXPECT_EQ(Button(5157)->toolTip().toStdString(), "Simulation: Check");

    // The columns and the separator share the client area.
    Show();
    const QSize client = palette->size();
    EXPECT_GE(client.width(), TOOLBAR_SHOW_CLIENT_WIDTH);
    EXPECT_GE(client.height(), TOOLBAR_SHOW_CLIENT_HEIGHT);
    EXPECT_EQ(palette->Separator()->geometry(), QRect(client.width() / 2 - 1, 0, 2, client.height()));
    EXPECT_EQ(bar->geometry(), QRect(2, 2, client.width() / 2 - 4, client.height() - 4));
    // Every button shows whole in its column.
    for (std::int32_t c = TOOLBAR_SHOW_FIRST; c <= TOOLBAR_SHOW_LAST; ++c)
        EXPECT_TRUE(bar->rect().contains(Button(c)->geometry())) << c;
}

TEST_F(Palette_Window, ClicksAndChoicesRunTheActions) {
    Show();
    QTest::mouseClick(Button(5151), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(Button(5152), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(sent, (std::vector<std::int32_t>{2462, 2471}));
    EXPECT_EQ(enabled_while_running, (std::vector<bool>{false, false}));
    EXPECT_TRUE(palette->isEnabled());

    // "Press: From Library" from the arrow: the picture changes, the library action runs at once and
    // from then on by a click; the menu marks the second item.
    const QImage before = Button(5152)->icon().pixmap(16, 16).toImage();
    Choose(5152, 1);
    EXPECT_EQ(sent, (std::vector<std::int32_t>{2462, 2471, 2472}));
    EXPECT_EQ(Toolbar_Show_Image(5152), 21);
    EXPECT_NE(Button(5152)->icon().pixmap(16, 16).toImage(), before);
    EXPECT_EQ(Button(5152)->toolTip().toStdString(), "Press: From Library");
    QTest::mouseClick(Button(5152), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(sent.back(), 2472);

    // Dismissed: nothing changes; the menu shown marks the second item.
    const std::size_t count = sent.size();
    Choose(5152, -1);
    EXPECT_EQ(sent.size(), count);
    EXPECT_EQ(Toolbar_Show_Image(5152), 21);
    const QList<QAction*> items = Button(5152)->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());

    // The simulation button: "Simulation: Run" chosen, its wide tip has no colon.
    Choose(5157, 0);
    EXPECT_EQ(Toolbar_Show_Image(5157), 70);
    EXPECT_EQ(sent.back(), -1);
    EXPECT_EQ(Button(5157)->toolTip().toStdString(), "Simulation Run");
}

TEST_F(Palette_Window, TheHeatButtonsAreGreyForAFlowProblem) {
    owner.reset(); // a palette for a flow problem
    PRJ.Info.Problem = 1;
    owner = std::make_unique<QWidget>();
    palette = new Shortcut_Palette(owner.get());
    EXPECT_FALSE(Button(5154)->isEnabled());
    EXPECT_FALSE(Button(5155)->isEnabled());
    EXPECT_TRUE(Button(5153)->isEnabled());
    Toolbar_Show_States(TOOLBAR_SHOW_REFRESH);
    EXPECT_FALSE(Button(5154)->isEnabled());
    PRJ.Info.Problem = 2;
    Toolbar_Show_States(TOOLBAR_SHOW_REFRESH);
    EXPECT_TRUE(Button(5154)->isEnabled());
    EXPECT_TRUE(Button(5155)->isEnabled());
    Toolbar_Show_States(TOOLBAR_SHOW_DISABLE_ALL);
    for (std::int32_t c = TOOLBAR_SHOW_FIRST; c <= TOOLBAR_SHOW_LAST; ++c)
        EXPECT_FALSE(Button(c)->isEnabled());

    // Gone with its window: the states reach nothing.
    owner.reset();
    EXPECT_FALSE(Toolbar_Show_Palette.Exists);
    Toolbar_Show_States(TOOLBAR_SHOW_REFRESH);
}

// A greyed button says why in its tool tip, below what it does: the heat buttons of a flow analysis
// that they serve a coupled one, the post-processing buttons that they work once a result is open.
// Enabled buttons, and the heat buttons once the analysis is coupled, say only what they do.
TEST_F(Palette_Window, AGreyedButtonsTipSaysWhyItIsGreyed) {
    ASSERT_EQ(PST.Step.nStep, 0); // no result open
    owner.reset();
    PRJ.Info.Problem = 1;
    owner = std::make_unique<QWidget>();
    owner->resize(400, 400);
    owner->show();
    palette = new Shortcut_Palette(owner.get());
    Show();
    const struct {
        std::int32_t language;
        const char *heat, *post;
        const char* shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Only for a coupled analysis (Process Information, Problem)",
         "Available once a simulation result is open", "shortcut_toolbar_greyed_tip_en.png"},
        // The tip names the dialog and its heading as they read there.
        {LANGUAGE_CHINESE_SIMPLIFIED, "仅用于耦合分析 (工艺信息, Problem)", "打开模拟结果后可用", nullptr},
        {LANGUAGE_CHINESE_TRADITIONAL, "僅用於耦合分析 (製程資訊, Problem)", "開啟模擬結果後可用", nullptr},
        {LANGUAGE_JAPANESE, "連成解析でのみ使えます (Process Information, Problem)",
         "シミュレーション結果を開くと使えます", "shortcut_toolbar_greyed_tip_ja.png"},
        {LANGUAGE_KOREAN, "연성 해석에서만 사용할 수 있습니다 (공정 정보, 해석 유형)",
         "시뮬레이션 결과를 열면 사용할 수 있습니다", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        palette->Refresh();
        QToolButton* heat = Button(5154);
        QToolButton* post = Button(PST_TOOLBAR_FIRST);
        ASSERT_FALSE(heat->isEnabled());
        ASSERT_FALSE(post->isEnabled());
        const QStringList heat_tip = heat->toolTip().split('\n');
        ASSERT_EQ(heat_tip.size(), 2);
        EXPECT_EQ(heat_tip[1].toStdString(), c.heat);
        EXPECT_FALSE(heat_tip[0].isEmpty()); // what the button does comes first
        const QStringList post_tip = post->toolTip().split('\n');
        ASSERT_EQ(post_tip.size(), 2);
        EXPECT_EQ(post_tip[1].toStdString(), c.post);
        EXPECT_FALSE(Button(5150)->toolTip().contains('\n'));
        EXPECT_EQ(shots::Missing_Glyphs(QToolTip::font(), heat->toolTip() + post->toolTip()), "");
        if (c.shot) {
            // The tip as a user sees it, the pointer resting on the greyed button.
            QTest::mouseMove(heat);
            QHelpEvent hover(QEvent::ToolTip, heat->rect().center(),
                             heat->mapToGlobal(heat->rect().center()));
            QCoreApplication::sendEvent(heat, &hover);
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
            EXPECT_EQ(QToolTip::text(), heat->toolTip());
            QTest::qWait(100);
            const QRect area = palette->frameGeometry().adjusted(-4, -4, 420, 60);
            shots::Save_Picture(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                             area.width(), area.height()),
                                c.shot);
            QToolTip::hideText();
        }
    }
    PRJ.Info.Problem = 2;
    Toolbar_Show_States(TOOLBAR_SHOW_REFRESH);
    ASSERT_TRUE(Button(5154)->isEnabled());
    EXPECT_FALSE(Button(5154)->toolTip().contains('\n'));
}

TEST_F(Palette_Window, TheDropDownSpeaksTheUsersLanguage) {
    Show();
    struct Case {
        std::int32_t language;
        const char* item1;
        const char* item2;
        const char* tip;
        const char* shot;
    } const cases[] = {
        {LANGUAGE_ENGLISH, "Heat -> Workpiece: Manual", "Heat -> Workpiece: From Library",
         "Simulation: Check", "shortcut_toolbar_en.png"},
        {LANGUAGE_KOREAN, "열 -> 소재: 사용자 입력", "열 -> 소재: 라이브러리에서 가져오기",
         "해석 데이터 체크", "shortcut_toolbar_ko.png"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        palette->Refresh();
        QMenu* menu = Button(5154)->menu();
        Shot_With_Menu(5154, c.shot);
        ASSERT_EQ(menu->actions().size(), 2);
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), c.item1);
        EXPECT_EQ(menu->actions()[1]->text().toStdString(), c.item2);
        EXPECT_TRUE(menu->actions()[1]->isChecked()); // image 41: the library
        EXPECT_EQ(Button(5157)->toolTip().toStdString(), c.tip);
    }
    EXPECT_TRUE(sent.empty());
}

} // namespace
