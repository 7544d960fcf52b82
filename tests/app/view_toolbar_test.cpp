// The view toolbar on a frame with one document window: F2 to F8, with and without Shift, reach it
// through the key routing and turn the active document; its camera and colour buttons act without a
// project's menu.
#include "frame_fixture.h"

#include "app/mdi_menu_command.h"
#include "app/message_loop.h"
#include "app/project_window_display.h"
#include "app/toolbars.h"
#include "app/view_camera_dialog.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "platform/system_metrics.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <array>
#include <vector>

namespace {

using Matrix = std::array<double, 16>;

Matrix Matrix_Of(std::int32_t id) {
    Matrix m{};
    std::copy(MDI.MDI_Table(id).View_Matrix, MDI.MDI_Table(id).View_Matrix + 16, m.begin());
    return m;
}

void Set_Matrix(std::int32_t id, const Matrix& m) {
    std::copy(m.begin(), m.end(), MDI.MDI_Table(id).View_Matrix);
}

bool Near(const Matrix& a, const Matrix& b, double tolerance) {
    for (int k = 0; k < 16; ++k)
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
}

struct Zoom_Call {
    std::int32_t Id, How, Fit_Flag;
};

class View_Toolbar : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        if (Menu_Frame == 0) Menus_Create();
        // The fit is recorded with the fit flag it meets; the views and steps are the drawing base's.
        Mdi_View_Routines routines;
        routines.View_Zoom = [this](std::int32_t id, std::int32_t how) {
            zooms.push_back({id, how, MDI_Record(id) ? MDI.MDI_Table(id).Fit_Workpiece_Only : -1});
        };
        Set_Mdi_View_Routines(routines);
    }
    void TearDown() override {
        Set_Toolbar_Command_Sink(nullptr);
        Set_Mdi_View_Routines({});
        Message_Loop_Stop();
        if (View_Camera_Dialog* camera = Dialog_Toolbar_Camera()) delete camera;
        Frame_Fixture::TearDown();
    }

    // The frame with a project's menu and one active document window.
    std::int32_t Open_Active_Document() {
        Make_Frame();
        Menu_MDI = Make_Menu(2323);
        Frame_Show_Menu(Menu_MDI);
        const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 400, 300), "Project");
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
        frame_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
        EXPECT_EQ(Get_Active_MDI_ID(), id);
        return id;
    }

    // A key press as the user makes it; the command the routing posts runs from the event loop.
    void Press(Qt::Key key, Qt::KeyboardModifiers mods) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame_.get();
        QTest::keyClick(target, key, mods);
        QCoreApplication::processEvents();
    }

    std::vector<Zoom_Call> zooms;
};

} // namespace

TEST_F(View_Toolbar, FunctionKeysTurnTheActiveDocument) {
    const std::int32_t id = Open_Active_Document();
    Message_Loop_Start();
    // A view turned away from every standard view, with a fit restricted to the workpiece pending.
    auto scramble = [&] {
        View_Rotate(id, 3);
        View_Rotate(id, 1);
        View_Rotate(id, 5);
        MDI.MDI_Table(id).Fit_Workpiece_Only = 1;
    };
    const struct {
        Qt::Key Key;
        bool Shift;
        std::int32_t Code; // standard view code, 0 for a step
        std::int32_t Step; // View_Rotate mode
    } cases[] = {
        {Qt::Key_F2, false, 1, 0}, {Qt::Key_F3, false, 2, 0}, {Qt::Key_F4, false, 3, 0},
        {Qt::Key_F2, true, -1, 0}, {Qt::Key_F3, true, -2, 0}, {Qt::Key_F4, true, -3, 0},
        {Qt::Key_F5, false, 4, 0}, {Qt::Key_F5, true, -4, 0}, {Qt::Key_F6, false, 0, 2},
        {Qt::Key_F6, true, 0, 1},  {Qt::Key_F7, false, 0, 4}, {Qt::Key_F7, true, 0, 3},
        {Qt::Key_F8, false, 0, 5}, {Qt::Key_F8, true, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "F" << (c.Key - Qt::Key_F1 + 1) << (c.Shift ? " with Shift" : ""));
        scramble();
        const Matrix before = Matrix_Of(id);
        zooms.clear();
        Press(c.Key, c.Shift ? Qt::ShiftModifier : Qt::NoModifier);
        const Matrix after = Matrix_Of(id);
        EXPECT_FALSE(Near(after, before, 1e-9));
        if (c.Code != 0) {
            // The fixed orientation of the code, whatever the view was, then a fit of everything.
            View_Set_Orientation(id, c.Code, 0, 0, 0);
            EXPECT_EQ(Matrix_Of(id), after);
            ASSERT_EQ(zooms.size(), 1u);
            EXPECT_EQ(zooms[0].Id, id);
            EXPECT_EQ(zooms[0].How, 2);
            EXPECT_EQ(zooms[0].Fit_Flag, 0);
        } else {
            // One 5-degree step from where the view stood, and no fit.
            Set_Matrix(id, before);
            View_Rotate(id, c.Step);
            EXPECT_TRUE(Near(Matrix_Of(id), after, 1e-12));
            EXPECT_TRUE(zooms.empty());
        }
    }

    // Without a project's menu the keys turn nothing.
    Frame_Show_Menu(Menu_Frame);
    const Matrix before = Matrix_Of(id);
    Press(Qt::Key_F2, Qt::ShiftModifier);
    Press(Qt::Key_F6, Qt::NoModifier);
    EXPECT_EQ(Matrix_Of(id), before);
    EXPECT_TRUE(zooms.empty());
}

TEST_F(View_Toolbar, SeventyTwoStepsComeBackToTheStartingView) {
    const std::int32_t id = Open_Active_Document();
    View_Rotate(id, 3);
    for (std::int32_t button = 29; button <= 34; ++button) {
        SCOPED_TRACE(button);
        const Matrix start = Matrix_Of(id);
        for (int k = 0; k < 72; ++k) Toolbar_View_Proc(button);
        EXPECT_TRUE(Near(Matrix_Of(id), start, 1e-9));
    }
}

TEST_F(View_Toolbar, CameraAndColourActWithoutAProjectsMenu) {
    Make_Frame();
    Frame_Show_Menu(Menu_Frame);
    std::vector<std::int32_t> sent;
    Set_Toolbar_Command_Sink([&](std::int32_t c) { sent.push_back(c); });
    Toolbar_View_Proc(21);
    Toolbar_View_Proc(VIEW_COLOR);
    EXPECT_EQ(sent, (std::vector<std::int32_t>{2300}));

    Toolbar_View_Proc(VIEW_CAMERA);
    View_Camera_Dialog* camera = Dialog_Toolbar_Camera();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(camera));
    const QSize size = camera->frameGeometry().size();

    // Dragged partly off the screen, the open one comes back whole at its own size: no second one.
    const int screen_width = Get_System_Metric(SM_CXFULLSCREEN);
    const int screen_height = Get_System_Metric(SM_CYFULLSCREEN);
    camera->move(screen_width - 20, screen_height - 10);
    Toolbar_View_Proc(VIEW_CAMERA);
    EXPECT_EQ(Dialog_Toolbar_Camera(), camera);
    EXPECT_EQ(frame_->findChildren<View_Camera_Dialog*>().size(), 1);
    const QRect back = camera->frameGeometry();
    EXPECT_EQ(back.size(), size);
    EXPECT_LE(back.left() + back.width(), screen_width);
    EXPECT_LE(back.top() + back.height(), screen_height);
    EXPECT_GE(back.left(), 0);
    EXPECT_TRUE(camera->isVisible());
}
