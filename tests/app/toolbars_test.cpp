/*
 * Checks the frame's four toolbars through both their global functions and the Qt widgets behind
 * them: tip texts, button states, commands sent, live tooltips and the export picker. The tip
 * tables are plain functions of id and language and need no window. The other tests build a
 * Frame_Window, which makes the toolbars available through Toolbar_Widget, then press buttons and
 * read what the fixture's command sink collected. Language, menus, sink and picker are
 * process-wide, so the fixture sets them up before each test and puts them back afterwards.
 */
#include "../qt_test_app.h"

#include "app/file_toolbar.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/system_metrics.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Collects the commands the toolbars send in place of running them, so a test can compare the
// whole sequence, order included.
class Toolbars_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        // Remembers whether this test created the menus, so TearDown destroys only those and
        // leaves menus that existed before alone.
        made_menus_ = Menu_Frame == 0;
        if (made_menus_) Menus_Create();
        // The sink captures this fixture, so it must not outlive it; TearDown clears it first.
        Set_Toolbar_Command_Sink([this](std::int32_t c) { sent.push_back(c); });
    }
    void TearDown() override {
        Set_Toolbar_Command_Sink(nullptr);
        Language_Index = LANGUAGE_ENGLISH;
        // A failed assertion can end a test with the picker still open. The test's local
        // Frame_Window is already destroyed by now, so the picker is asked for again here and not
        // kept as a pointer.
        if (QDialog* picker = Dialog_Toolbar_Export()) delete picker;
        if (made_menus_) Menus_Destroy();
    }
    std::vector<std::int32_t> sent;
    bool made_menus_ = false;
};

} // namespace

// Each row calls one tip function with a button id and a language and compares the UTF-8 text; an
// empty string means no tip. Ids belong to one table: -51 has a text in the panel table but gives
// "" when asked of the display table, as the last row checks.
TEST(Toolbar_Tips, EveryTableInEveryLanguage) {
    struct Case {
        std::string (*table)(std::int32_t, std::int32_t);
        std::int32_t id;
        std::int32_t language;
        const char* expected;
    } cases[] = {
        {Toolbar_Display_Tip, -21, LANGUAGE_ENGLISH, "Shade"},
        {Toolbar_Display_Tip, -22, LANGUAGE_KOREAN, "쉐이딩 + 외각선"},
        // Full-width parentheses after an ordinary space, but ASCII ones for Zoom Extents.
        {Toolbar_Display_Tip, -28, LANGUAGE_JAPANESE, "拡大 （ウィンドウ）"},
        {Toolbar_Display_Tip, -30, LANGUAGE_JAPANESE, "拡大 (全領域)"},
        {Toolbar_Display_Tip, -27, LANGUAGE_CHINESE_SIMPLIFIED, "改变见性"},
        {Toolbar_Display_Tip, -32, LANGUAGE_CHINESE_TRADITIONAL, "3D 旋轉"},
        {Toolbar_Panel_Tip, -51, LANGUAGE_KOREAN, "프로젝터 창"},
        {Toolbar_Panel_Tip, -55, LANGUAGE_JAPANESE, "Background Color"},
        {Toolbar_Panel_Tip, -57, LANGUAGE_CHINESE_TRADITIONAL, "置于中心"},
        {Toolbar_Panel_Tip, -60, LANGUAGE_CHINESE_SIMPLIFIED, "2D3D 转换"},
        {Toolbar_File_Tip, 1, LANGUAGE_JAPANESE, "新規にファイルを作成"},
        {Toolbar_File_Tip, 6, LANGUAGE_KOREAN, "내 보내기"},
        {Toolbar_File_Tip, 5, LANGUAGE_CHINESE_TRADITIONAL, "輸入"},
        {Toolbar_File_Tip, 2, LANGUAGE_CHINESE_SIMPLIFIED, "打开"},
        // Three blanks in the axis views, one in the isometric ones; the two Chinese tables share the
        // axis views and part ways at the steps.
        {Toolbar_View_Tip, 21, LANGUAGE_ENGLISH, "+X   View"},
        {Toolbar_View_Tip, 28, LANGUAGE_ENGLISH, "-ISO View"},
        {Toolbar_View_Tip, 24, LANGUAGE_KOREAN, "-X방향 보기"},
        {Toolbar_View_Tip, 33, LANGUAGE_JAPANESE, "反時計まわりに回転"},
        {Toolbar_View_Tip, 23, LANGUAGE_CHINESE_SIMPLIFIED, "+Z方向 视图"},
        {Toolbar_View_Tip, 23, LANGUAGE_CHINESE_TRADITIONAL, "+Z方向 视图"},
        {Toolbar_View_Tip, 30, LANGUAGE_CHINESE_SIMPLIFIED, "向右移动"},
        {Toolbar_View_Tip, 30, LANGUAGE_CHINESE_TRADITIONAL, "向右移動"},
        {Toolbar_View_Tip, 35, LANGUAGE_CHINESE_TRADITIONAL, "截圖"},
        {Toolbar_View_Tip, 36, LANGUAGE_KOREAN, "색"},
        {Toolbar_View_Tip, 36, 1, ""},
        {Toolbar_View_Tip, 20, LANGUAGE_ENGLISH, ""},
        // The separator's position names no language; unknown buttons have no tip.
        {Toolbar_Display_Tip, -21, 1, ""},
        {Toolbar_Panel_Tip, -51, 1, ""},
        {Toolbar_File_Tip, 1, 1, ""},
        {Toolbar_File_Tip, 1, 6, ""},
        {Toolbar_Display_Tip, -51, LANGUAGE_ENGLISH, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table(c.id, c.language), c.expected) << c.id << " in language " << c.language;
}

TEST_F(Toolbars_Fixture, TheFrameGetsItsToolbarsFromTheRecords) {
    Frame_Window frame;
    Qt_Toolbar* file = Toolbar_Widget(Toolbar_File);
    Qt_Toolbar* view = Toolbar_Widget(Toolbar_View);
    Qt_Toolbar* display = Toolbar_Widget(Toolbar_Display);
    Qt_Toolbar* panel = Toolbar_Widget(Toolbar_Panel);
    // Stops the test here if a toolbar is missing, since everything below dereferences these
    // pointers.
    ASSERT_TRUE(file && view && display && panel);
    EXPECT_EQ(Toolbar_Button_Count(Toolbar_File), 8);
    EXPECT_EQ(Toolbar_Button_Count(Toolbar_Display), 14);
    EXPECT_EQ(Toolbar_Button_Count(Toolbar_Panel), 14);
    EXPECT_EQ(Toolbar_Button_Count(Toolbar_View), 19);
    EXPECT_EQ(frame.toolBarArea(panel), Qt::LeftToolBarArea);
    EXPECT_EQ(frame.toolBarArea(display), Qt::TopToolBarArea);

    // Only the file toolbar is shown without a project.
    EXPECT_FALSE(file->isHidden());
    // The frame itself is never shown in this test, so isVisible would be false for every bar.
    // isHidden reports the bar's own hidden state and still tells them apart.
    for (Qt_Toolbar* bar : {view, display, panel}) EXPECT_TRUE(bar->isHidden());
    Toolbars_Show_Project(true);
    for (Qt_Toolbar* bar : {view, display, panel}) EXPECT_FALSE(bar->isHidden());
    Toolbars_Show_Project(false);
    EXPECT_TRUE(display->isHidden());

    // The Coarsener starts greyed; Import stays greyed when the others are enabled (the frame cleared
    // its state when it was created).
    panel->Sync();
    EXPECT_FALSE(panel->Action_Of(PANEL_COARSENER)->isEnabled());
    EXPECT_TRUE(panel->Action_Of(-56)->isEnabled());
    for (std::int32_t id : {1, 2, 3, 4, 6}) Toolbar_Enable_Button(Toolbar_File, id, true);
    // Sync brings the Qt actions in line with the toolbar's state, so it comes after the enabling
    // and before the actions are read.
    file->Sync();
    for (std::int32_t id : {1, 2, 3, 4, 6}) EXPECT_TRUE(file->Action_Of(id)->isEnabled()) << id;
    EXPECT_FALSE(file->Action_Of(FILE_BUTTON_IMPORT)->isEnabled());
    // The state is a set of bits, so only the enabled bit is masked out; the greyed button is
    // checked in the state as well as in the widget.
    EXPECT_EQ(Toolbar_Get_State(Toolbar_File, FILE_BUTTON_IMPORT) & BUTTON_ENABLED, 0);
    Toolbar_Enable_Button(Toolbar_File, FILE_BUTTON_SAVE, false);
    file->Sync();
    EXPECT_FALSE(file->Action_Of(FILE_BUTTON_SAVE)->isEnabled());
}

TEST_F(Toolbars_Fixture, ButtonsSendTheCommandsOfTheirMenuItems) {
    Frame_Window frame;
    Qt_Toolbar* display = Toolbar_Widget(Toolbar_Display);
    Qt_Toolbar* file = Toolbar_Widget(Toolbar_File);
    ASSERT_TRUE(display && file);
    display->Action_Of(-21)->trigger();
    display->Action_Of(DISPLAY_ZOOM_EXTENTS)->trigger();
    display->Action_Of(DISPLAY_3D_ORBIT)->trigger();
    // QAction::trigger does nothing on a disabled action, so the file buttons are enabled and
    // synced before they are pressed.
    for (std::int32_t id = 1; id <= 4; ++id) Toolbar_Enable_Button(Toolbar_File, id, true);
    file->Sync();
    for (std::int32_t id = 1; id <= 4; ++id) file->Action_Of(id)->trigger();
    // Import's action stays greyed, so its command is reached by calling the toolbar's procedure
    // directly.
    Toolbar_File_Proc(FILE_BUTTON_IMPORT);
    // In order: 2361, 2323 and 2350 from the three display buttons, 1110, 1120, 2130 and 2140 from
    // file buttons 1 to 4, and 2191 from Import.
    EXPECT_EQ(sent, (std::vector<std::int32_t>{2361, 2323, 2350, 1110, 1120, 2130, 2140, 2191}));

    // Every display and panel button has the command of its menu item.
    const std::pair<std::int32_t, std::int32_t> display_commands[] = {{-22, 2362}, {-23, 2363}, {-24, 2364},
                                                                      {-25, 2365}, {-26, 2366}, {-27, 2367},
                                                                      {-28, 2322}, {-29, 2321}, {-31, 2331}};
    // Ids -22 to -27 run in step with commands 2362 to 2367, but -28, -29 and -31 do not follow
    // that pattern, so the mapping can't be replaced by one offset.
    for (auto [id, command] : display_commands) EXPECT_EQ(Toolbar_Display_Command(id), command) << id;
    const std::pair<std::int32_t, std::int32_t> panel_commands[] = {
        {-51, 2401}, {-52, 2402}, {-53, 2403}, {-54, 2404}, {-55, 2940},
        {-56, 2810}, {-57, 2820}, {-58, 2830}, {-59, 2850}, {-60, 2860}};
    for (auto [id, command] : panel_commands) EXPECT_EQ(Toolbar_Panel_Command(id), command) << id;

    // Without a project the panel buttons are taken and send nothing.
    sent.clear();
    // The menu the frame shows decides whether a panel button sends: the same -51 gives nothing
    // under Menu_Frame and 2401 under Menu_MDI.
    Frame_Show_Menu(Menu_Frame);
    Toolbar_Widget(Toolbar_Panel)->Action_Of(-51)->trigger();
    EXPECT_TRUE(sent.empty());
    Frame_Show_Menu(Menu_MDI);
    Toolbar_Widget(Toolbar_Panel)->Action_Of(-51)->trigger();
    EXPECT_EQ(sent, (std::vector<std::int32_t>{2401}));
}

TEST_F(Toolbars_Fixture, TooltipsFollowTheLanguageAtEveryRequest) {
    Frame_Window frame;
    // The display toolbar is hidden without a project, and the tooltip needs its button on the
    // screen.
    Toolbars_Show_Project(true);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Qt_Toolbar* display = Toolbar_Widget(Toolbar_Display);
    QWidget* button = display->widgetForAction(display->Action_Of(-28));
    ASSERT_NE(button, nullptr);
    // Sends the button the event Qt would send for a resting mouse. sendEvent returns after
    // handling, so the tip can be read at once; a hidden tip counts as empty text.
    auto ask = [&] {
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(ask(), "Zoom Window");
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_EQ(ask(), QString::fromUtf8("拡大 （ウィンドウ）"));
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(Toolbar_Widget(Toolbar_File)->Tip_Of(FILE_BUTTON_NEW), QString::fromUtf8("새로 만들기"));
    EXPECT_EQ(Toolbar_Widget(Toolbar_View)->Tip_Of(VIEW_CAMERA), QString::fromUtf8("카메라 캡쳐뷰"));
    // No text for the separator's position: the tip goes away.
    Language_Index = 1;
    ask();
    // Qt can take a tip down after a short delay, so this polls for up to two seconds and ignores
    // what ask returned.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QToolTip::hideText();
}

TEST_F(Toolbars_Fixture, ExportBringsBackTheOnePickerOnTheScreen) {
    Frame_Window frame;
    frame.show();
    Toolbar_File_Proc(FILE_BUTTON_EXPORT);
    QDialog* picker = Dialog_Toolbar_Export();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Toolbar_Export_Open, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));

    // Dragged partly off the screen, it comes back whole at the next click.
    const int screen_width = Get_System_Metric(SM_CXFULLSCREEN);
    // On a screen 1920 wide this puts the left edge at 1910, leaving 10 pixels in view.
    picker->move(screen_width - 10, 20);
    Toolbar_File_Proc(FILE_BUTTON_EXPORT);
    // The same pointer shows that the second click reused the open picker and made no new one.
    EXPECT_EQ(Dialog_Toolbar_Export(), picker);
    EXPECT_LE(picker->frameGeometry().right(), screen_width);
    EXPECT_GE(picker->frameGeometry().left(), 0);
    EXPECT_TRUE(picker->isVisible());
    // Export opens its dialog directly and sends no command, unlike Import.
    EXPECT_TRUE(sent.empty());

    // Esc reaches it as Cancel through the key routing, and closing clears the flag.
    QWidget* focus = picker;
    Key_Message esc;
    esc.Key = Qt::Key_Escape;
    EXPECT_TRUE(Route_Dialog_Keys(esc, focus));
    // No event loop runs here, so the dialog's deferred deletion is delivered by hand; until then
    // the picker could still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog_Toolbar_Export(), nullptr);
    EXPECT_EQ(Toolbar_Export_Open, 0);
}
