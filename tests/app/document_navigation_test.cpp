// A project window showing a cube, moved by the View menu, the mouse and the wheel: the commands and
// gestures reach the drawing base's navigation, a drag paints quick frames until its release, and
// the record's layout and mouse points are device pixels with y up from the viewport's bottom.
#include "frame_fixture.h"

#include "app/context_menu.h"
#include "app/message_loop.h"
#include "app/view_mouse.h"
#include "gl/facing_flags.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "model/interaction_state.h"
#include "model/project_info.h"
#include "model/project_record.h"
#include "tests/gl/model_fixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> passes;
void Record_Pass(const char* pass, std::int32_t) { passes.emplace_back(pass); }

bool Has(const std::vector<std::string>& list, const char* pass) {
    return std::find(list.begin(), list.end(), pass) != list.end();
}

std::array<double, 6> Box(std::int32_t id) {
    std::array<double, 6> b{};
    std::copy(MDI.MDI_Table(id).View_Box, MDI.MDI_Table(id).View_Box + 6, b.begin());
    return b;
}

class Document_Navigation : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        fixtures::Reset_Modules();
        PRJ.Info.Type = 0; // 3-D
        saved_track_ = Context_Menu_Track;
        Set_Select_State(1);
        Mouse_Drag_State = Mouse_Drag_Record{};
        passes.clear();
    }
    void TearDown() override {
        View_Set_Pass_Recorder(nullptr);
        Context_Menu_Track = saved_track_;
        Frame_Fixture::TearDown();
        fixtures::Reset_Modules();
        Set_Select_State(1);
        Mouse_Drag_State = Mouse_Drag_Record{};
        View_Quick_Redraw(0);
    }

    // A project window maximised in the frame, showing workpiece 1: a cube of side 2 about the origin
    // whose 12 sides are outline edges, shaded with its outline; the view fitted to it.
    std::int32_t Open_Cube_Window() {
        Make_Frame();
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        Model& cube = PRJ.WPCS(1) = fixtures::Cube(2.0, {-1, -1, -1});
        for (int e = 1; e <= cube.E2.nEdge; ++e) {
            const double* a = cube.V3.XYZ.At(3 * cube.E2.Edge(2 * e - 1) - 2);
            const double* b = cube.V3.XYZ.At(3 * cube.E2.Edge(2 * e) - 2);
            int differ = 0;
            for (int k = 0; k < 3; ++k) differ += a[k] != b[k];
            cube.E2.Type(e) = differ == 1 ? 2 : 1;
        }
        cube.Display_Word = Model_Word(2, -1);
        cube.Color[0] = 60, cube.Color[1] = 140, cube.Color[2] = 220, cube.Color[3] = 255;
        const std::int32_t id = Open_Document(MDI_KIND_PROJECT, QRect(0, 0, 500, 600), "Cube");
        MDI.MDI_Table(id).Sub_Kind = 30;
        MDI.MDI_Table(id).Index = 1;
        view_ = Document_Window_Of(id)->View();
        view_->grabFramebuffer(); // the context exists from here on
        Command(id, 2341);        // X-Y plane
        Command(id, 2323);        // extents
        return id;
    }

    static void Command(std::int32_t id, std::int32_t command) {
        std::int32_t result = -1;
        Mdi_Menu_Command(id, command, result);
        EXPECT_EQ(result, 0) << command;
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
               QPoint at) {
        QMouseEvent e(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held, keys);
        QApplication::sendEvent(view_, &e);
    }
    void Wheel(int delta, QPoint at) {
        QWheelEvent e(QPointF(at), QPointF(view_->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view_, &e);
    }

    // The passes of one paint of the window.
    std::vector<std::string> Paint() {
        passes.clear();
        View_Set_Pass_Recorder(&Record_Pass);
        view_->grabFramebuffer();
        View_Set_Pass_Recorder(nullptr);
        return passes;
    }
    static bool Quick(const std::vector<std::string>& frame) {
        return Has(frame, "View_Draw_Model_Edges") && !Has(frame, "PRJ_Draw_Scene");
    }
    static bool Full(const std::vector<std::string>& frame) {
        return Has(frame, "PRJ_Draw_Scene") && !Has(frame, "View_Draw_Model_Edges");
    }

    Document_View* view_ = nullptr;
    decltype(Context_Menu_Track) saved_track_;
};

TEST_F(Document_Navigation, MenuFitsInTheWindowsContextAndZoomsPansAndTurns) {
    const std::int32_t id = Open_Cube_Window();
    const Window_View& v = MDI.MDI_Table(id);
    // Extents: the cube with a 5 % margin, widened to the viewport's aspect; the light placed in the
    // window's own context, also when no context is current at the command.
    view_->makeCurrent();
    const GLfloat elsewhere[4] = {9, 9, 9, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, elsewhere);
    view_->doneCurrent();
    Command(id, 2323);
    std::array<double, 6> b = Box(id);
    const double w = b[2] - b[0], h = b[3] - b[1];
    EXPECT_NEAR(w / h, double(v.Viewport[2]) / v.Viewport[3], 1e-9);
    EXPECT_NEAR(std::min(w, h), 2.0 * 1.05, 1e-9);
    EXPECT_NEAR(b[0] + b[2], 0.0, 1e-9);
    EXPECT_NEAR(b[1] + b[3], 0.0, 1e-9);
    EXPECT_GT(std::abs(v.Light_Position[0]) + std::abs(v.Light_Position[1]) + std::abs(v.Light_Position[2]),
              0.0);
    view_->makeCurrent();
    GLfloat light[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    view_->doneCurrent();
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(light[k], v.Light_Position[k], 1e-4) << k;

    // Zoom about the centre and pan by a quarter of the box.
    const struct {
        std::int32_t Command;
        double Scale, Shift_X, Shift_Y; // width factor; centre shift in quarters of the width, height
    } steps[] = {{2324, 0.55, 0, 0}, {2325, 1.55, 0, 0}, {2332, 1, 1, 0},
                 {2333, 1, -1, 0},   {2334, 1, 0, -1},   {2335, 1, 0, 1}};
    for (const auto& s : steps) {
        const std::array<double, 6> before = Box(id);
        const double W = before[2] - before[0], H = before[3] - before[1];
        Command(id, s.Command);
        const std::array<double, 6> after = Box(id);
        EXPECT_NEAR(after[2] - after[0], W * s.Scale, 1e-9 * W) << s.Command;
        EXPECT_NEAR(after[0] + after[2], before[0] + before[2] + 2 * s.Shift_X * W / 4, 1e-9 * W)
            << s.Command;
        EXPECT_NEAR(after[1] + after[3], before[1] + before[3] + 2 * s.Shift_Y * H / 4, 1e-9 * H)
            << s.Command;
    }

    // The standard views are the drawing base's, about the window's rotation centre.
    const std::pair<std::int32_t, std::int32_t> views[] = {{2341, 3}, {2342, 1}, {2343, 2}, {2344, 0}};
    for (const auto& [command, code] : views) {
        MDI_Resize(MDI.MDI_Table, 2);
        MDI_Copy_Record(MDI.MDI_Table(1), MDI.MDI_Table(2));
        MDI.MDI_Table(2).hWnd = 0;
        View_Set_Orientation(2, code, 0, 0, 0);
        std::array<double, 16> want{};
        std::copy(MDI.MDI_Table(2).View_Matrix, MDI.MDI_Table(2).View_Matrix + 16, want.begin());
        MDI_Resize(MDI.MDI_Table, 1);
        Command(id, command);
        for (int k = 0; k < 16; ++k) EXPECT_DOUBLE_EQ(MDI.MDI_Table(id).View_Matrix[k], want[k]) << command;
    }
}

TEST_F(Document_Navigation, DragsStepTheViewWithQuickFramesAndRepaintInFullOnRelease) {
    const std::int32_t id = Open_Cube_Window();
    const QPoint centre(view_->width() / 2, (view_->height() - MDI_PANEL_HEIGHT) / 2);
    const QPoint moved = centre + QPoint(40, -30); // right and up

    enum class Effect { Pan, Orbit, Zoom_In };
    const struct {
        const char* Name;
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Keys;
        std::int32_t Menu; // the standing mouse mode's command, 0 none
        Effect What;
    } drags[] = {
        {"Shift+left pans", Qt::LeftButton, Qt::ShiftModifier, 0, Effect::Pan},
        {"middle pans", Qt::MiddleButton, Qt::NoModifier, 0, Effect::Pan},
        {"Ctrl+left orbits", Qt::LeftButton, Qt::ControlModifier, 0, Effect::Orbit},
        {"Shift+Ctrl+left zooms", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 0,
         Effect::Zoom_In},
        {"Ctrl+right zooms", Qt::RightButton, Qt::ControlModifier, 0, Effect::Zoom_In},
        {"left in the pan mode", Qt::LeftButton, Qt::NoModifier, 2331, Effect::Pan},
        {"left in the orbit mode", Qt::LeftButton, Qt::NoModifier, 2350, Effect::Orbit},
        {"left in the real-time zoom mode", Qt::LeftButton, Qt::NoModifier, 2321, Effect::Zoom_In},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.Name);
        Command(id, 2341);
        Command(id, 2323);
        if (d.Menu != 0) Command(id, d.Menu);
        Paint();
        const Window_View& v = MDI.MDI_Table(id);
        const std::array<double, 6> before = Box(id);
        const double W = before[2] - before[0], H = before[3] - before[1];
        std::array<double, 16> matrix{};
        std::copy(v.View_Matrix, v.View_Matrix + 16, matrix.begin());
        Model& cube = PRJ.WPCS(1);
        const std::vector<std::int8_t> facing(cube.T3.Show.At(1), cube.T3.Show.At(1) + cube.T3.nFace);

        Mouse(QEvent::MouseButtonPress, d.Button, d.Button, d.Keys, centre);
        Mouse(QEvent::MouseMove, Qt::NoButton, d.Button, d.Keys, moved);
        EXPECT_NE(Mouse_Drag_State.Drag & 0xFFFF, 0); // the idle work waits
        EXPECT_TRUE(Quick(Paint()));

        const std::array<double, 6> after = Box(id);
        const bool turned = !std::equal(matrix.begin(), matrix.end(), v.View_Matrix);
        switch (d.What) {
        case Effect::Pan: // the scene follows the mouse
            EXPECT_NEAR(after[0], before[0] - 40 * W / v.Viewport[2], 1e-9 * W);
            EXPECT_NEAR(after[1], before[1] - 30 * H / v.Viewport[3], 1e-9 * H);
            EXPECT_FALSE(turned);
            break;
        case Effect::Orbit:
            EXPECT_TRUE(turned);
            EXPECT_EQ(after, before);
            // Not during the drag: the facing flags wait for the release.
            EXPECT_TRUE(std::equal(facing.begin(), facing.end(), cube.T3.Show.At(1)));
            break;
        case Effect::Zoom_In:
            EXPECT_NEAR(after[2] - after[0], 0.95 * W, 1e-9 * W);
            EXPECT_FALSE(turned);
            break;
        }

        Mouse(QEvent::MouseButtonRelease, d.Button, Qt::NoButton, d.Keys, moved);
        EXPECT_EQ(Select.Mouse & 0xFFFF, 0);
        EXPECT_EQ(Mouse_Drag_State.Drag & 0xFFFF, 0);
        EXPECT_TRUE(Full(Paint()));
        if (d.What == Effect::Orbit) {
            Model fresh = cube;
            Model_Update_Face_Facing(id, fresh);
            EXPECT_TRUE(
                std::equal(fresh.T3.Show.At(1), fresh.T3.Show.At(1) + fresh.T3.nFace, cube.T3.Show.At(1)));
        }
        Set_Select_State(1);
    }
    // A modifier drag made while no mode stands leaves its mode standing.
    Set_Select_State(0);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, centre);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier, moved);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier, moved);
    EXPECT_EQ(Select.Mouse, SELECT_MOUSE_PAN << 16);
}

TEST_F(Document_Navigation, RectangleZoomAndClicksReadYUpFromTheViewportBottom) {
    const std::int32_t id = Open_Cube_Window();
    Menus_Create();
    const Window_View& v = MDI.MDI_Table(id);
    const std::array<double, 6> before = Box(id);
    const double W = before[2] - before[0], H = before[3] - before[1];

    // Shift+right from the top-left to the bottom-right of a rectangle in the upper left part.
    const QPoint from(40, 30), to(160, 110);
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, from);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::ShiftModifier, to);
    EXPECT_EQ(Box(id), before); // nothing until the release
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::ShiftModifier, to);
    const std::array<double, 6> after = Box(id);
    const double bottom = v.Client_Area[3];
    EXPECT_NEAR((after[0] + after[2]) / 2, before[0] + W * (40 + 160) / 2.0 / v.Viewport[2], 1e-9 * W);
    EXPECT_NEAR((after[1] + after[3]) / 2, before[1] + H * (bottom - (30 + 110) / 2.0) / v.Viewport[3],
                1e-9 * H);
    EXPECT_LT(after[2] - after[0], W);

    // A press in the panel band starts nothing.
    const QPoint band(100, view_->height() - MDI_PANEL_HEIGHT / 2);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, band);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier, band + QPoint(0, -200));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier,
          band + QPoint(0, -200));
    EXPECT_EQ(Box(id), after);

    // A still right click opens the View menu; a right drag that moved nothing opens none.
    int menus = 0;
    Context_Menu_Track = [&](Menu_Handle, int, int, Window_Key) {
        ++menus;
        return 0;
    };
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, from);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, from + QPoint(1, 1));
    EXPECT_EQ(menus, 1);
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, from);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::NoModifier, to);
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier, to);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Box(id), after);
}

TEST_F(Document_Navigation, WheelZoomsAboutTheCursorThenRepaintsInFull) {
    const std::int32_t id = Open_Cube_Window();
    const Window_View& v = MDI.MDI_Table(id);
    const std::array<double, 6> before = Box(id);
    const double W = before[2] - before[0];
    Wheel(60, QPoint(10, 10)); // less than a notch
    EXPECT_EQ(Box(id), before);

    // One notch forward at the viewport's centre: four 10 % steps about it.
    Wheel(120, QPoint(v.Viewport[2] / 2, v.Client_Area[3] / 2));
    const std::array<double, 6> after = Box(id);
    EXPECT_NEAR((after[2] - after[0]) / W, std::pow(0.9, 4), 1e-6);
    EXPECT_NEAR(after[0] + after[2], before[0] + before[2], 1e-6 * W);
    EXPECT_EQ(Mouse_Drag_State.Wheel, MOUSE_WHEEL_MARKER);
    // The quick frame: edges inside the slice clip plane, the section outlines after it, the
    // annotations and the overlay.
    const std::vector<std::string> quick = {"GL_Clear_All",          "View_Set_Pixel_Projection",
                                            "View_Draw_Background",  "View_Set_Projection",
                                            "GL_Clip_Planes_On",     "View_Draw_Model_Edges",
                                            "GL_Clip_Planes_Off",    "PST_Draw_Section_Outlines_Quick",
                                            "View_Draw_Annotations", "View_Set_Pixel_Projection"};
    EXPECT_EQ(Paint(), quick);
    QTest::qWait(500); // the burst has ended: the marker goes and the window is painted in full
    EXPECT_EQ(Mouse_Drag_State.Wheel, 0);
    EXPECT_TRUE(Full(Paint()));

    // Backward zooms out; a middle double click fits the workpiece again.
    Wheel(-240, QPoint(30, 40));
    EXPECT_GT(Box(id)[2] - Box(id)[0], after[2] - after[0]);
    Mouse(QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(MDI.MDI_Table(id).Fit_Workpiece_Only, 0);
    const std::array<double, 6> fitted = Box(id);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(fitted[k], before[k], 1e-9 * W) << k;
}

TEST(Document_Device_Pixels, LayoutAndMousePointsAreDevicePixels) {
    const struct {
        std::int32_t Kind;
        int W, H;
        double Ratio;
        std::array<std::int32_t, 4> Viewport, Client;
    } cases[] = {
        {MDI_KIND_PROJECT, 300, 400, 1.0, {0, 90, 300, 310}, {0, 0, 300, 310}},
        {MDI_KIND_PROJECT, 300, 400, 2.0, {0, 180, 600, 620}, {0, 0, 600, 620}},
        {MDI_KIND_WORKSPACE, 300, 400, 1.5, {0, 135, 450, 465}, {0, 0, 450, 465}},
        {MDI_KIND_PREPROCESSING, 300, 400, 2.0, {0, 0, 600, 800}, {0, 0, 600, 800}},
        {MDI_KIND_PROJECT, 300, 90, 2.0, {0, 180, 600, 0}, {0, 0, 600, 0}}, // only the band
        {MDI_KIND_PROJECT, 300, 60, 2.0, {0, 120, 600, 0}, {0, 0, 600, 0}},
    };
    for (const auto& c : cases) {
        Window_View v;
        v.Kind = c.Kind;
        Document_Layout(v, c.W, c.H, c.Ratio);
        EXPECT_TRUE(std::equal(c.Viewport.begin(), c.Viewport.end(), v.Viewport)) << c.Kind << " " << c.Ratio;
        EXPECT_TRUE(std::equal(c.Client.begin(), c.Client.end(), v.Client_Area)) << c.Kind << " " << c.Ratio;
    }
    EXPECT_EQ(Document_Device_Point(QPointF(10.4, 20.6), 2.0), QPoint(21, 41));

    // At ratio 2 a press and a drag are taken in device pixels, y up from the viewport's bottom.
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& v = MDI.MDI_Table(1);
    v.Kind = MDI_KIND_PROJECT;
    Document_Layout(v, 300, 400, 2.0);
    const double box[6] = {0, 0, 600, 620, -1, 1};
    std::copy(box, box + 6, v.View_Box);
    const std::int32_t saved = Select.Mouse;
    Set_Select_State(1);
    const QPoint p = Document_Device_Point(QPointF(100, 50), 2.0);
    View_LButton_Down(1, MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT, p.x(), p.y());
    EXPECT_EQ(Mouse_Track.Start[0], 200);
    EXPECT_EQ(Mouse_Track.Start[1], 620 - 100);
    const QPoint q = Document_Device_Point(QPointF(110, 40), 2.0);
    View_Mouse_Move(1, MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT, q.x(), q.y());
    // One view unit a device pixel: the box moves back by the device motion.
    EXPECT_DOUBLE_EQ(v.View_Box[0], -20.0);
    EXPECT_DOUBLE_EQ(v.View_Box[1], -20.0);
    View_LButton_Up(1, MOUSE_KEY_SHIFT, q.x(), q.y());
    // Logical y 330 lies in the band (device 660 > 620): no press.
    Mouse_Track = Mouse_Track_Record{};
    const QPoint band = Document_Device_Point(QPointF(100, 330), 2.0);
    View_LButton_Down(1, MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT, band.x(), band.y());
    EXPECT_EQ(Mouse_Track.Start[0], 0);
    EXPECT_EQ(Select.Mouse & 0xFFFF, 0);
    View_Quick_Redraw(0);
    Select.Mouse = saved;
    Mouse_Drag_State = Mouse_Drag_Record{};
    MDI_Init(MDI);
}

} // namespace
