// The "Rotate to User Direction" tool window turns the active document to the typed angles and
// refuses bad text.
#include "../qt_test_app.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "app/view_camera_dialog.h"
#include "app/window_keys.h"
#include "gl/view_orientation.h"
#include "model/shell/window_table.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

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
    MDI.MDI_Table(1).hWnd = Window_Key_Of(sub);
    frame->Mdi_Area()->setActiveSubWindow(sub);
    ASSERT_EQ(Get_Active_MDI_ID(), 1);

    const double* m = MDI.MDI_Table(1).View_Matrix;
    d->Angles_Edit()->setText("90,0,0");
    d->Rotate_Button()->click();
    // About x by 90 degrees: world y comes to view z (element (2, 3) of the matrix).
    EXPECT_NEAR(m[2 * 4 + 1], 1.0, 1e-12);

    double before[16];
    std::memcpy(before, m, sizeof before);
    for (const char* text : {"1,2", "a,b,c"}) {
        d->Angles_Edit()->setText(text);
        Camera_Apply_Angles(ok);
        EXPECT_EQ(ok, 0) << text;
        EXPECT_EQ(0, std::memcmp(before, m, sizeof before)) << text;
    }
    d->Angles_Edit()->setText("0 0 0");
    Camera_Apply_Angles(ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(m[2 * 4 + 2], 1.0);
}

} // namespace
