// The positioner's translation drag in a pre-processing window of the frame: the window's mouse
// events reach the drag steps, and the selected die moves by whole pitches along the direction.
#include "frame_fixture.h"

#include "app/document_windows.h"
#include "gl/view_gestures.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "tests/mesh/mixed_cube_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class Model_Drag_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        Tool_Init(Tool);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
    }
    void TearDown() override {
        Frame_Fixture::TearDown();
        Tool_Init(Tool);
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        Init_Modules(1);
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
        QMouseEvent e(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view_, &e);
    }
    Document_View* view_ = nullptr;
};

TEST_F(Model_Drag_Frame, ADragMovesTheSelectedDieByThePitch) {
    PRE_Resize_Model1(PRE.WPCS, 1);
    PRE_Resize_Model2(PRE.UDIE, 1);
    PRE.WPCS(1) = mixed_cube::Cube({0, 0, 0});
    PRE.UDIE(1) = mixed_cube::Cube({0, 3, 0});
    PRE_Resize_PROC(PRE.PROC, 1);
    PROC& stage = PRE.PROC(1);
    PRE_Resize_Models(stage.Models, 2);
    stage.nMODL = 2;
    stage.Models(1).Kind = 30, stage.Models(1).Index = 1;
    stage.Models(2).Kind = 34, stage.Models(2).Index = 1, stage.Models(2).Select = 1;

    const std::int32_t id = Open_Stage_Window();
    Window_View& v = MDI.MDI_Table(id);
    view_ = Document_Window_Of(id)->View();
    view_->grabFramebuffer();
    // The X-Y plane at a tenth of a world unit per pixel.
    for (int i = 0; i < 16; ++i) v.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    const double w = v.Viewport[2] * 0.1, h = v.Viewport[3] * 0.1;
    v.View_Box[0] = -w / 2, v.View_Box[1] = -h / 2, v.View_Box[2] = w / 2, v.View_Box[3] = h / 2;

    // The positioner armed the translation drag: downwards, in steps of 2.
    Tool_Positioner& t = Tool.Positioner_State;
    t.Direction[0] = 0, t.Direction[1] = -1, t.Direction[2] = 0;
    t.Pitch = 0x00010001;
    t.PitchTrans = 2;
    Set_Select_State(0);
    Select.Pick_Mode = PICK_STATE_DRAG_TRANSLATE;

    const QPoint start(200, 100);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start);
    // 30 pixels down are 3 world units: one pitch; 10 more are less than a pitch; 25 more one again.
    const struct {
        int Down;
        double Y;
    } moves[] = {{30, 1}, {40, 1}, {65, -1}};
    for (const auto& m : moves) {
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(0, m.Down));
        EXPECT_DOUBLE_EQ(mixed_cube::Vertex(PRE.UDIE(1), 1)[1], m.Y) << m.Down;
    }
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start + QPoint(0, 65));
    EXPECT_EQ(mixed_cube::Vertex(PRE.WPCS(1), 1)[1], 0.0); // not selected
    EXPECT_EQ(t.Drag_Window.MDI_ID, id);
    EXPECT_EQ(t.Drag_Window.Window, v.hWnd);
}

} // namespace
