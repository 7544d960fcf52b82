// The "Rotate to User Direction" tool window turns the active document to the typed angles and
// refuses bad text.
#include "../qt_test_app.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "app/view_camera_dialog.h"
#include "gl/view_orientation.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/qt/window_keys.h"
#include "platform/recorder.h"
#include "tests/shots.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test gets a shown frame window and an emptied document table; it then opens the tool window
// and checks what the typed angles do. One test registers a document by hand and reads its view
// matrix, the other goes through the languages and reads the status bar text. The table is shared
// global state, so it is reset on both sides of a test. At teardown the tool window goes first,
// then the table entries that hold window keys, then the frame that owns those windows.
class View_User_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        frame = std::make_unique<Frame_Window>();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        MDI_Init(MDI);
    }
    void TearDown() override {
        if (View_User_Dialog* d = Dialog_Toolbar_User()) delete d;
        MDI_Init(MDI);
        frame.reset();
    }
    std::unique_ptr<Frame_Window> frame;
};

TEST_F(View_User_Fixture, RotateTurnsTheActiveDocumentAndBadTextTurnsNothing) {
    std::int32_t ok = -1;
    // Starting from -1 shows that the call itself writes the 0.
    Camera_Apply_Angles(ok); // no tool window
    EXPECT_EQ(ok, 0);

    View_User_Dialog_Show();
    View_User_Dialog* d = Dialog_Toolbar_User();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Rotate to User Direction");
    EXPECT_EQ(d->Rotate_Button()->text(), "Rotate");

    QMdiSubWindow* sub = frame->Mdi_Area()->addSubWindow(new QWidget);
    sub->show();
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_PREPROCESSING;
    // The window key ties record 1 to the subwindow; activating that subwindow can then make 1 the
    // active document ID.
    MDI.MDI_Table(1).hWnd = Window_Key_Of(sub);
    frame->Mdi_Area()->setActiveSubWindow(sub);
    ASSERT_EQ(Get_Active_MDI_ID(), 1);

    // Points into the record itself, so the later checks read the live matrix.
    const double* m = MDI.MDI_Table(1).View_Matrix;
    d->Angles_Edit()->setText("90,0,0");
    d->Rotate_Button()->click();
    // About x by 90 degrees: world y comes to view z (element (2, 3) of the matrix).
    EXPECT_NEAR(m[2 * 4 + 1], 1.0, 1e-12);

    double before[16];
    std::memcpy(before, m, sizeof before);
    // The first text has too few numbers, the second has three fields that are not numbers. The
    // direct call is used because a button click hands back no result.
    for (const char* text : {"1,2", "a,b,c"}) {
        d->Angles_Edit()->setText(text);
        Camera_Apply_Angles(ok);
        EXPECT_EQ(ok, 0) << text;
        EXPECT_EQ(0, std::memcmp(before, m, sizeof before)) << text;
    }
    d->Angles_Edit()->setText("0 0 0");
    Camera_Apply_Angles(ok);
    EXPECT_EQ(ok, 1);
    // Spaces separate angles as well as commas do. The earlier 90 degrees left 0 in this diagonal
    // element, so 1 shows that the angles are absolute and not added to the current view.
    EXPECT_EQ(m[2 * 4 + 2], 1.0);
}

} // namespace

// The tool window in each language, nothing English in a translated one, nothing cut; a bad angle
// text is refused in the status bar in the same language.
TEST_F(View_User_Fixture, TextsInEveryLanguage) {
    const std::int32_t saved = Language_Index;
    const struct {
        std::int32_t language;
        const char *caption, *rotate, *refusal;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Rotate to User Direction", "Rotate", "Angle is invalid"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "旋转到用户方向", "旋转", "角度无效"},
        {LANGUAGE_CHINESE_TRADITIONAL, "旋轉到用戶方向", "旋轉", "角度無效"},
        {LANGUAGE_JAPANESE, "ユーザー方向に回転", "回転", "角度が無効です"},
        {LANGUAGE_KOREAN, "사용자 방향으로 회전", "회전", "각도가 잘못되었습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        View_User_Dialog_Show();
        View_User_Dialog* d = Dialog_Toolbar_User();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_EQ(d->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(d->Rotate_Button()->text().toStdString(), c.rotate);
        shots::Expect_Drawn_Translated(*d, std::string("view_user_") + std::to_string(c.language));
        {
            // The recorder lives only for this click, so the list must hold exactly one refusal.
            // No document is registered in this test, so the refusal does not depend on one.
            Scoped_Hook_Recorder hooks;
            d->Angles_Edit()->setText("10,20");
            d->Rotate_Button()->click();
            EXPECT_EQ(hooks.Status_Texts, std::vector<std::string>{c.refusal});
        }
        // The next round then has to build a new window, with its texts in the new language.
        delete d;
    }
    Language_Index = saved;
}
