// A project window showing a cube, moved by the View menu, the mouse and the wheel: the commands and
// gestures reach the drawing base's navigation, a drag paints quick frames until its release, and
// the record's layout and mouse points are device pixels with y up from the viewport's bottom.
#include "frame_fixture.h"

#include "app/context_menu.h"
#include "app/mdi_menu_command.h"
#include "app/message_loop.h"
#include "app/toolbars.h"
#include "app/view_mouse.h"
#include "gl/facing_flags.h"
#include "gl/gl_scene_least.h"
#include "gl/select_render.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "gl/view_render.h"
#include "model/records/pick_buffer.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "tests/gl/model_fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>
#include <QWheelEvent>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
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
        Mouse_Drag = Mouse_Drag_Module{};
        passes.clear();
        saved_measure_open_ = Tool.Measure_State.Open;
    }
    void TearDown() override {
        View_Set_Pass_Recorder(nullptr);
        Context_Menu_Track = saved_track_;
        Frame_Fixture::TearDown();
        fixtures::Reset_Modules();
        Set_Select_State(1);
        Mouse_Drag = Mouse_Drag_Module{};
        View_Quick_Redraw(0);
        Tool.Measure_State.Open = saved_measure_open_;
    }

    // Workpiece 1 of the project: a cube of side 2 about the origin whose 12 sides are outline edges,
    // shaded with its outline.
    static Model& Make_Cube() {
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
        return cube;
    }

    // A project window showing workpiece 1, its record complete before the window opens, as the
    // program's creators make it; a view box given is the record's from the start.
    std::int32_t Open_Project_Window(const double* box = nullptr) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        const std::int32_t id = MDI.nMDI;
        Window_View& v = MDI.MDI_Table(id);
        v.Kind = MDI_KIND_PROJECT;
        v.Sub_Kind = 30;
        v.Index = 1;
        v.Client_Area[2] = 500;
        v.Client_Area[3] = 600;
        if (box) std::copy(box, box + 6, v.View_Box);
        EXPECT_TRUE(Set_MDI_Title(id, "Cube"));
        QCoreApplication::processEvents();
        view_ = Document_Window_Of(id)->View();
        view_->grabFramebuffer();
        return id;
    }

    // The widget point (device pixels at ratio 1) that shows world point p of window id.
    static QPoint Point_Of(std::int32_t id, const std::array<double, 3>& p) {
        const Window_View& v = MDI.MDI_Table(id);
        double q[3];
        View_Transform_Point(v, p.data(), q);
        const double* b = v.View_Box;
        const double x = (q[0] - b[0]) / (b[2] - b[0]) * v.Viewport[2];
        const double up = (q[1] - b[1]) / (b[3] - b[1]) * v.Viewport[3];
        return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(v.Client_Area[3] - up)));
    }

    // A project window maximised in the frame, showing workpiece 1: a cube of side 2 about the origin
    // whose 12 sides are outline edges, shaded with its outline; the view fitted to it.
    std::int32_t Open_Cube_Window() {
        Make_Frame();
        Make_Cube();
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
    std::int32_t saved_measure_open_ = 0;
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

// Whether two bodies hold the same facing flags, vertices, edges and faces.
bool Same_Flags(const Model& a, const Model& b) {
    const auto same = [](const Array_I1& x, const Array_I1& y) {
        return x.Count() == y.Count() && std::equal(x.Data(), x.Data() + x.Count(), y.Data());
    };
    return same(a.V3.Show, b.V3.Show) && same(a.E2.Show, b.E2.Show) && same(a.T3.Show, b.T3.Show) &&
           same(a.Q4.Show, b.Q4.Show);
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
        EXPECT_NE(Select.Mouse & 0xFFFF, 0); // the idle work waits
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
        // The facing refresh of an orbit waits for the repaint, which works the flags out.
        EXPECT_EQ(View_Face_Facing_Deferred(), d.What == Effect::Orbit ? id : 0);
        EXPECT_TRUE(Full(Paint()));
        EXPECT_EQ(View_Face_Facing_Deferred(), 0);
        if (d.What == Effect::Orbit) {
            Model fresh = cube;
            Model_Update_Face_Facing(id, fresh);
            EXPECT_TRUE(Same_Flags(fresh, cube));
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

// Whether the cube's facing flags were being worked out by the frame when its scene was drawn.
bool facing_in_frame = false;
void Record_Facing(const char* pass, std::int32_t) {
    if (std::string_view(pass) == "PRJ_Draw_Scene") facing_in_frame = Facing_Job_Of(PRJ.WPCS(1)) != nullptr;
}

// An orbit's release with the program's event loop running (its event filter installed at start):
// left to the events, the repaint after the release works out the facing flags of the view the orbit
// left while it draws; an event that comes before the repaint (a key here) finds them worked out.
TEST_F(Document_Navigation, TheFacingOfAnOrbitsViewIsThereForTheRepaintAndForAnEventBeforeIt) {
    const std::int32_t id = Open_Cube_Window();
    struct Loop {
        Loop() { Message_Loop_Start(); }
        ~Loop() {
            Message_Loop_Stop();
            View_Set_Pass_Recorder(nullptr);
        }
    } loop;
    const QPoint centre(view_->width() / 2, (view_->height() - MDI_PANEL_HEIGHT) / 2);
    Model& cube = PRJ.WPCS(1);
    for (const bool key_first : {false, true}) {
        SCOPED_TRACE(key_first ? "a key before the repaint" : "the repaint first");
        Command(id, 2341);
        Paint();
        const QPoint to = centre + QPoint(key_first ? -50 : 60, 25);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, centre);
        Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, to);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, to);
        ASSERT_EQ(View_Face_Facing_Deferred(), id);
        Model fresh = cube;
        Model_Update_Face_Facing(id, fresh);
        EXPECT_FALSE(Same_Flags(fresh, cube)); // the turn changed what faces the viewer
        facing_in_frame = false;
        View_Set_Pass_Recorder(&Record_Facing);
        if (key_first) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QApplication::sendEvent(view_, &key);
            EXPECT_EQ(View_Face_Facing_Deferred(), 0);
            EXPECT_TRUE(Same_Flags(fresh, cube));
        }
        // Until the repaint (or the key) has worked the flags out; the bound only ends a failure, so a
        // busy machine that is slow to repaint still passes.
        QElapsedTimer waited;
        waited.start();
        while (!facing_in_frame && View_Face_Facing_Deferred() != 0 && waited.elapsed() < 60000) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
        View_Set_Pass_Recorder(nullptr);
        EXPECT_EQ(View_Face_Facing_Deferred(), 0);
        EXPECT_EQ(facing_in_frame, !key_first);
        EXPECT_TRUE(Same_Flags(fresh, cube));
    }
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
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, MOUSE_DRAG_WHEEL_MARKER);
    // The quick frame: edges inside the slice clip plane, the section outlines after it, the
    // annotations and the overlay.
    const std::vector<std::string> quick = {"GL_Clear_All",          "View_Set_Pixel_Projection",
                                            "View_Draw_Background",  "View_Set_Projection",
                                            "GL_Clip_Planes_On",     "View_Draw_Model_Edges",
                                            "GL_Clip_Planes_Off",    "PST_Draw_Section_Outlines_Quick",
                                            "View_Draw_Annotations", "View_Set_Pixel_Projection"};
    EXPECT_EQ(Paint(), quick);
    // A step 200 ms later puts the end of the burst off: 350 ms after the first step the wheel is
    // still held, and only its rest ends it. Out and in again, so the box is as before.
    QTest::qWait(200);
    Wheel(-120, QPoint(v.Viewport[2] / 2, v.Client_Area[3] / 2));
    QTest::qWait(150);
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, MOUSE_DRAG_WHEEL_MARKER);
    Wheel(120, QPoint(v.Viewport[2] / 2, v.Client_Area[3] / 2));
    QTest::qWait(500); // the burst has ended: the marker goes and the window is painted in full
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, 0);
    EXPECT_TRUE(Full(Paint()));

    // Backward zooms out; a middle double click fits the workpiece again.
    Wheel(-240, QPoint(30, 40));
    EXPECT_GT(Box(id)[2] - Box(id)[0], after[2] - after[0]);
    Mouse(QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(MDI.MDI_Table(id).Fit_Workpiece_Only, 0);
    const std::array<double, 6> fitted = Box(id);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(fitted[k], before[k], 1e-9 * W) << k;
}

// A window closed in the middle of a wheel burst ends the burst: the marker goes with it, so the idle
// work (the result watch) runs again and the next window's first paint is a full one.
TEST_F(Document_Navigation, AWindowClosedDuringAWheelBurstEndsTheBurst) {
    const std::int32_t id = Open_Cube_Window();
    const Window_View& v = MDI.MDI_Table(id);
    Wheel(120, QPoint(v.Viewport[2] / 2, v.Client_Area[3] / 2));
    ASSERT_EQ(Mouse_Drag.Wheel_Marker, MOUSE_DRAG_WHEEL_MARKER);
    Document_Close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the window goes
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, 0);
    EXPECT_EQ(View_Quick_Redraw_Window(), 0);
    const std::int32_t next = Open_Cube_Window();
    EXPECT_TRUE(Full(Paint())) << next;
}

TEST(Wheel_Notches, PartsOfANotchAddUpAndATurnBackStartsAgain) {
    const struct {
        const char* Name;
        std::vector<int> Angles;
        std::vector<int> Deltas;
    } cases[] = {
        {"whole notches pass as they come", {120, -240, 360}, {120, -240, 360}},
        {"touchpad parts add up to a notch", {40, 40, 39, 1, 60}, {0, 0, 0, 120, 0}},
        {"the rest is kept after a notch", {100, 100, 40, 100}, {0, 120, 120, 0}},
        {"a turn back drops the rest", {100, -30, -90}, {0, 0, -120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Wheel_Notches notches;
        std::vector<int> got;
        for (int a : c.Angles) got.push_back(notches.Add(a));
        EXPECT_EQ(got, c.Deltas);
    }
}

TEST_F(Document_Navigation, AKeyPressedWhileTheWheelTimerRunsArrivesAndTheBandShowsDuringTheDrag) {
    const std::int32_t id = Open_Cube_Window();
    const Window_View& v = MDI.MDI_Table(id);
    struct Key_Count : QObject {
        int Keys = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++Keys;
            return false;
        }
    } counter;
    view_->installEventFilter(&counter);
    Wheel(120, QPoint(v.Viewport[2] / 2, v.Client_Area[3] / 2));
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, MOUSE_DRAG_WHEEL_MARKER);
    QTest::keyClick(view_, Qt::Key_A);
    EXPECT_EQ(counter.Keys, 1); // the timer takes no event
    QTest::qWait(500);
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, 0);
    EXPECT_TRUE(Full(Paint()));
    view_->removeEventFilter(&counter);

    // Shift+right: the rubber band follows the mouse and goes with the release.
    const QPoint from(40, 30), to(160, 110);
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, from);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::ShiftModifier, to);
    QRubberBand* band = view_->parentWidget()->findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->geometry().translated(-view_->mapTo(band->parentWidget(), QPoint())),
              QRect(from, to).normalized());
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::ShiftModifier, to);
    EXPECT_FALSE(band->isVisible());
}

TEST_F(Document_Navigation, AClickPicksTheFaceUnderTheMouseForTheOpenToolAndADragPicksItsBox) {
    const std::int32_t id = Open_Cube_Window();
    // The X-Y view looks down on the top face (z = 1); its triangle above the diagonal y = x holds
    // the corner (-1, 1, 1), the other one (1, -1, 1).
    const Model& cube = PRJ.WPCS(1);
    auto top_triangle = [&](double cx, double cy) {
        for (int f = 1; f <= cube.T3.nFace; ++f) {
            bool top = true, corner = false;
            for (int k = 0; k < 3; ++k) {
                const double* p = cube.V3.XYZ.At(3 * cube.T3.Face(3 * (f - 1) + 1 + k) - 2);
                top = top && p[2] == 1.0;
                corner = corner || (p[0] == cx && p[1] == cy);
            }
            if (top && corner) return f;
        }
        return 0;
    };
    const int upper = top_triangle(-1, 1), lower = top_triangle(1, -1);
    ASSERT_GT(upper, 0);
    ASSERT_GT(lower, 0);
    const std::uint32_t faces = static_cast<std::uint32_t>(Pick_Object_Code(PICK_PROJECT, 2));

    constexpr int NO_PASS = -99; // the hit count left before the release: no selection pass ran
    constexpr int BOX = -98;     // a box pick: the pass ran over the dragged rectangle and hit the top
    const QPoint above = Point_Of(id, {0.2, 0.6, 1}), below = Point_Of(id, {0.6, 0.2, 1});
    const struct {
        const char* Name;
        std::int32_t Open; // the measuring tool
        std::int16_t Mode; // the standing mouse mode
        QPoint Press, Release;
        int Face; // the triangle every record names, 0 no hit, NO_PASS no pass
    } cases[] = {
        {"click above the diagonal (a y taken from the top would fall below it)", 1, SELECT_MOUSE_ROTATE,
         above, above, upper},
        {"click below the diagonal", 1, SELECT_MOUSE_ROTATE, below, below, lower},
        {"click with no mouse mode", 1, SELECT_MOUSE_NONE, above, above, upper},
        {"a wobble within the dead band is a click", 1, SELECT_MOUSE_ROTATE, above, above + QPoint(2, -2),
         upper},
        {"click beside the body", 1, SELECT_MOUSE_ROTATE, QPoint(3, 3), QPoint(3, 3), 0},
        {"drag in the orbit mode: it orbits, then picks its box", 1, SELECT_MOUSE_ROTATE, above, below, BOX},
        {"drag with no mouse mode", 1, SELECT_MOUSE_NONE, above, below, BOX},
        {"click with the tool closed", 0, SELECT_MOUSE_ROTATE, above, above, NO_PASS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Command(id, 2341);
        Command(id, 2323);
        Tool.Measure_State.Open = c.Open;
        Select.Mouse = static_cast<std::int32_t>(c.Mode) << 16;
        Pick.nHit = NO_PASS;
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, c.Press);
        if (c.Release != c.Press)
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, c.Release);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, c.Release);
        EXPECT_EQ(Select.Mouse & 0xFFFF, 0);
        if (c.Face == BOX) {
            EXPECT_GE(Pick.nHit, 1);
            continue;
        }
        if (c.Face <= 0) {
            EXPECT_EQ(Pick.nHit, c.Face);
            continue;
        }
        ASSERT_GE(Pick.nHit, 1);
        // Records of six words: three names, the project's workpiece faces, model 1, the triangle.
        for (int r = 0; r < Pick.nHit; ++r) {
            const int w = 1 + PICK_RECORD_WORDS * r;
            EXPECT_EQ(Pick.Buffer(w), 3u) << r;
            EXPECT_EQ(Pick.Buffer(w + 3), faces) << r;
            EXPECT_EQ(Pick.Buffer(w + 4), 1u) << r;
            EXPECT_EQ(Pick.Buffer(w + 5), static_cast<std::uint32_t>(c.Face)) << r;
        }
        // The pass leaves the picture as it was: the next paint is the full frame.
        EXPECT_TRUE(Full(Paint()));
    }
}

TEST_F(Document_Navigation, ANewWindowIsFittedOnceWhenFirstLaidOut) {
    Make_Frame();
    Model& cube = Make_Cube();
    for (int f = 1; f <= cube.T3.nFace; ++f) cube.T3.Show(f) = 0;

    // A new record: the cube with its 5 % margin, centred, and the facing flags of the view.
    const std::int32_t id = Open_Project_Window();
    const Window_View& v = MDI.MDI_Table(id);
    ASSERT_GT(v.Viewport[2], 0);
    ASSERT_GT(v.Viewport[3], 0);
    std::array<double, 6> b = Box(id);
    EXPECT_NEAR(std::min(b[2] - b[0], b[3] - b[1]), 2.0 * 1.05, 1e-9);
    EXPECT_NEAR(b[0] + b[2], 0.0, 1e-9);
    EXPECT_NEAR(b[1] + b[3], 0.0, 1e-9);
    EXPECT_LT(b[4], b[5]);
    int facing = 0;
    for (int f = 1; f <= cube.T3.nFace; ++f) facing += cube.T3.Show(f) == 1;
    EXPECT_EQ(facing, 2); // the top face's two triangles

    // Once only: a panned view stays panned when the window is laid out again.
    Command(id, 2332);
    const std::array<double, 6> panned = Box(id);
    Document_Window_Of(id)->showNormal();
    Document_Window_Of(id)->resize(420, 380);
    QCoreApplication::processEvents();
    view_->grabFramebuffer();
    b = Box(id);
    EXPECT_NEAR(b[0] + b[2], panned[0] + panned[2], 1e-9);
    EXPECT_NEAR(b[1] + b[3], panned[1] + panned[3], 1e-9);

    // A record that comes with a view box keeps it (widened to the window's aspect only).
    const double given[6] = {-5, -5, 5, 5, -50, 50};
    const std::int32_t other = Open_Project_Window(given);
    b = Box(other);
    EXPECT_NEAR(std::min(b[2] - b[0], b[3] - b[1]), 10.0, 1e-9);
    EXPECT_NEAR(b[0] + b[2], 0.0, 1e-9);
    EXPECT_EQ(b[4], -50.0);
}

TEST_F(Document_Navigation, TheViewToolbarTurnsTheActiveDocumentAsTheViewMenuDoes) {
    const std::int32_t id = Open_Cube_Window();
    Frame_Window& frame = *frame_;
    frame.Mdi_Area()->setActiveSubWindow(Document_Window_Of(id));
    ASSERT_EQ(Get_Active_MDI_ID(), id);
    // Read afresh each time: the table is resized below.
    auto matrix = [&] {
        std::array<double, 16> m{};
        std::copy(MDI.MDI_Table(id).View_Matrix, MDI.MDI_Table(id).View_Matrix + 16, m.begin());
        return m;
    };
    // What a routine of the drawing base makes of the window's record, on a copy of it.
    auto expected = [&](const std::function<void(std::int32_t)>& turn) {
        MDI_Resize(MDI.MDI_Table, 2);
        MDI_Copy_Record(MDI.MDI_Table(1), MDI.MDI_Table(2));
        MDI.MDI_Table(2).hWnd = 0;
        turn(2);
        std::array<double, 16> m{};
        std::copy(MDI.MDI_Table(2).View_Matrix, MDI.MDI_Table(2).View_Matrix + 16, m.begin());
        MDI_Resize(MDI.MDI_Table, 1);
        return m;
    };

    // Without the project's menu the buttons do nothing.
    Command(id, 2332);
    const std::array<double, 16> before = matrix();
    const std::array<double, 6> panned = Box(id);
    Toolbar_Camera_Dialog_Proc(27);
    EXPECT_EQ(matrix(), before);
    EXPECT_EQ(Box(id), panned);

    Menu_MDI = Make_Menu(2323);
    Frame_Show_Menu(Menu_MDI);
    const std::pair<std::int32_t, std::int32_t> views[] = {{21, 1},  {22, 2},  {23, 3}, {24, -1},
                                                           {25, -2}, {26, -3}, {27, 4}, {28, -4}};
    for (const auto& [button, code] : views) {
        SCOPED_TRACE(button);
        Command(id, 2332); // panned away: the view is fitted again
        const std::array<double, 16> want =
            expected([code = code](std::int32_t w) { View_Set_Orientation(w, code, 0, 0, 0); });
        Toolbar_Camera_Dialog_Proc(button);
        EXPECT_EQ(matrix(), want);
        // Fitted again: the cube's centre, the rotation centre, is the box's centre again.
        const std::array<double, 6> b = Box(id);
        EXPECT_NEAR(b[0] + b[2], 0.0, 1e-9 * (b[2] - b[0]));
        EXPECT_NEAR(b[1] + b[3], 0.0, 1e-9 * (b[3] - b[1]));
        Model fresh = PRJ.WPCS(1);
        Model_Update_Face_Facing(id, fresh);
        EXPECT_TRUE(
            std::equal(fresh.T3.Show.At(1), fresh.T3.Show.At(1) + fresh.T3.nFace, PRJ.WPCS(1).T3.Show.At(1)));
    }
    // The fit after a standard view frames the scene again: the X-Y view is centred on the cube.
    Command(id, 2332);
    Toolbar_Camera_Dialog_Proc(23);
    const std::array<double, 6> fitted = Box(id);
    EXPECT_NEAR(fitted[0] + fitted[2], 0.0, 1e-9);
    EXPECT_NEAR(std::min(fitted[2] - fitted[0], fitted[3] - fitted[1]), 2.1, 1e-9);

    // The steps turn from where the view stands, 5 degrees at a time, and keep the box.
    const std::pair<std::int32_t, std::int32_t> steps[] = {{29, 2}, {30, 1}, {31, 4},
                                                           {32, 3}, {33, 5}, {34, 6}};
    for (const auto& [button, mode] : steps) {
        SCOPED_TRACE(button);
        const std::array<double, 16> want = expected([mode = mode](std::int32_t w) { View_Rotate(w, mode); });
        const std::array<double, 6> box = Box(id);
        Toolbar_Camera_Dialog_Proc(button);
        const std::array<double, 16> got = matrix();
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(got[k], want[k], 1e-12) << k;
        EXPECT_EQ(Box(id), box);
    }
    // The same routine serves the View menu: its ISO command is the toolbar's +ISO button.
    Command(id, 2344);
    const std::array<double, 16> menu_iso = matrix();
    Command(id, 2341);
    Toolbar_Camera_Dialog_Proc(27);
    EXPECT_EQ(matrix(), menu_iso);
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
    EXPECT_EQ(Mouse_Drag.P0[0], 200);
    EXPECT_EQ(Mouse_Drag.P0[1], 620 - 100);
    const QPoint q = Document_Device_Point(QPointF(110, 40), 2.0);
    View_Mouse_Move(1, MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT, q.x(), q.y());
    // One view unit a device pixel: the box moves back by the device motion.
    EXPECT_DOUBLE_EQ(v.View_Box[0], -20.0);
    EXPECT_DOUBLE_EQ(v.View_Box[1], -20.0);
    View_LButton_Up(1, MOUSE_KEY_SHIFT, q.x(), q.y());
    // Logical y 330 lies in the band (device 660 > 620): no press.
    Mouse_Drag = Mouse_Drag_Module{};
    const QPoint band = Document_Device_Point(QPointF(100, 330), 2.0);
    View_LButton_Down(1, MOUSE_KEY_LEFT | MOUSE_KEY_SHIFT, band.x(), band.y());
    EXPECT_EQ(Mouse_Drag.P0[0], 0);
    EXPECT_EQ(Select.Mouse & 0xFFFF, 0);
    View_Quick_Redraw(0);
    Select.Mouse = saved;
    Mouse_Drag = Mouse_Drag_Module{};
    MDI_Init(MDI);
}

} // namespace
