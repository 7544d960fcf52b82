// View navigation: the box arithmetic of every zoom and pan, the rotations, the wheel, the fit with
// its margin, the quick-frame mark of the drags, and windows without area.
#include "gl/view_navigation.h"

#include "gl/facing_flags.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"
#include "offscreen_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace fixtures;

using Box4 = std::vector<double>; // xmin, ymin, xmax, ymax

Box4 Box(const Window_View& w) { return Box4(w.View_Box, w.View_Box + 4); }

void Expect_Box(const Window_View& w, const Box4& want, double tol = 1e-12) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(w.View_Box[k], want[k], tol) << "element " << k;
}

// The view image of a world point (row times View_Matrix).
std::vector<double> Image(const Window_View& w, double x, double y, double z) {
    const double* m = w.View_Matrix;
    const double p[4] = {x, y, z, 1};
    std::vector<double> r(3, 0.0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) r[j] += p[i] * m[4 * j + i];
    return r;
}

void Expect_Point(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-9) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tol) << "component " << k;
}

void Mouse(int x0, int y0, int x1, int y1) {
    Mouse_Drag.P0[0] = Mouse_Drag.P1[0] = x0;
    Mouse_Drag.P0[1] = Mouse_Drag.P1[1] = y0;
    Mouse_Drag.P2[0] = x1;
    Mouse_Drag.P2[1] = y1;
}

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Modules();
        Mouse(0, 0, 0, 0);
        View_Quick_Redraw_Window() = 0;
    }
    void TearDown() override { Reset_Modules(); }

    // A pre-processing window of w x h pixels showing the box.
    static Window_View& Window(int w, int h, const Box4& box) {
        Window_View& v = New_Window(MDI_KIND_PREPROCESSING, 0, 1);
        MDI_Fit_Client(v, w, h);
        std::copy(box.begin(), box.end(), v.View_Box);
        v.View_Box[4] = -10, v.View_Box[5] = 10;
        return v;
    }
    static std::int32_t Id() { return MDI.nMDI; }
};

TEST_F(Navigation, AspectFitWidensTheNarrowSideAboutTheCentre) {
    const struct {
        const char* name;
        int w, h;
        Box4 box, want;
    } cases[] = {
        {"wider viewport", 400, 200, {0, 0, 100, 100}, {-50, 0, 150, 100}},
        {"taller viewport", 200, 400, {0, 0, 100, 100}, {0, -50, 100, 150}},
        {"same aspect", 300, 150, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {"inverted box", 100, 100, {10, 10, 0, 0}, {0, 0, 10, 10}},
        {"degenerate box", 100, 100, {5, 5, 5, 5}, {5 - 0.5e-10, 5 - 0.5e-10, 5 + 0.5e-10, 5 + 0.5e-10}},
        {"no viewport", 100, 0, {0, 0, 100, 50}, {0, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window_View& v = Window(c.w, c.h, c.box);
        View_Fit_Aspect(Id());
        Expect_Box(v, c.want, 1e-18 + 1e-12 * std::abs(c.want[2]));
        EXPECT_EQ(v.View_Box[4], -10); // z untouched
    }
}

TEST_F(Navigation, MenuZoomsScaleAboutTheCentreAndDoNotUndoEachOther) {
    Window_View& v = Window(200, 100, {0, 0, 200, 100});
    View_Zoom(Id(), 3);
    Expect_Box(v, {100 - 55, 50 - 27.5, 100 + 55, 50 + 27.5});
    View_Zoom(Id(), 4);
    EXPECT_NEAR(v.View_Box[2] - v.View_Box[0], 200 * 0.8525, 1e-9);
    EXPECT_NEAR(v.View_Box[3] - v.View_Box[1], 100 * 0.8525, 1e-9);
    // The scale follows every zoom: 0.06 of the smaller side in view units.
    EXPECT_NEAR(v.Annotation_Size, 0.06 * 100 * 0.8525, 1e-9);

    View_Scale_Box(Id(), 2.0); // no aspect fit, no scale
    EXPECT_NEAR(v.View_Box[2] - v.View_Box[0], 400 * 0.8525, 1e-9);
    EXPECT_NEAR(v.Annotation_Size, 0.06 * 100 * 0.8525, 1e-9);
}

TEST_F(Navigation, RectangleZoomIsTheSameWhicheverWayItIsDragged) {
    const int drags[][4] = {{20, 10, 60, 40}, {60, 40, 20, 10}, {20, 40, 60, 10}, {60, 10, 20, 40}};
    for (const auto& d : drags) {
        Window_View& v = Window(100, 50, {0, 0, 200, 100});
        Mouse(d[0], d[1], d[2], d[3]);
        View_Zoom(Id(), 1);
        // x 40..120, y 20..80, then widened to the 2:1 viewport: 20..140.
        Expect_Box(v, {20, 20, 140, 80});
    }
}

TEST_F(Navigation, CursorZoomKeepsThePointUnderTheCursor) {
    Window_View& v = Window(100, 100, {0, 0, 100, 100});
    Mouse(0, 0, 30, 80);
    View_Zoom(Id(), -1);
    // Each edge moves a tenth of its distance from the cursor: 3 on the left, 7 on the right.
    EXPECT_NEAR(v.View_Box[2] - v.View_Box[0], 90, 1e-5);
    // The world point under the cursor is still under it.
    double x = 0, y = 0;
    View_Pixel_To_World(0, 0, 100, 100, v.View_Box[0], v.View_Box[1], v.View_Box[2], v.View_Box[3], 30, 80, x,
                        y);
    EXPECT_NEAR(x, 30, 1e-5);
    EXPECT_NEAR(y, 80, 1e-5);
    EXPECT_EQ(View_Quick_Redraw_Window(), 0); // a menu zoom: the caller repaints
}

TEST_F(Navigation, DragZoomFollowsTheLargerMotionAndMarksAQuickFrame) {
    const struct {
        int dx, dy;
        double factor;
    } cases[] = {
        {5, 3, 0.95}, {-5, 3, 1.05}, {3, -5, 1.05}, {3, 5, 0.95}, {4, 4, 0.95}, {0, 0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        Window_View& v = Window(100, 100, {0, 0, 100, 100});
        View_Quick_Redraw_Window() = 0;
        Mouse(10, 10, 10 + c.dx, 10 + c.dy);
        View_Zoom(Id(), 0);
        EXPECT_NEAR(v.View_Box[2] - v.View_Box[0], 100 * c.factor, 1e-9);
        EXPECT_NEAR(v.View_Box[0] + v.View_Box[2], 100, 1e-9);
        const bool moved = c.dx != 0 || c.dy != 0;
        EXPECT_EQ(Mouse_Drag.P1[0], 10 + c.dx);
        EXPECT_EQ(View_Take_Quick_Redraw(Id()), moved);
        EXPECT_FALSE(View_Take_Quick_Redraw(Id())); // taken once
    }
}

TEST_F(Navigation, PanStepsAQuarterAndTheDragFollowsTheMouse) {
    const struct {
        int mode;
        Box4 want;
    } steps[] = {
        {1, {25, 0, 125, 50}}, {2, {-25, 0, 75, 50}}, {3, {0, -12.5, 100, 37.5}}, {4, {0, 12.5, 100, 62.5}}};
    for (const auto& s : steps) {
        Window_View& v = Window(200, 100, {0, 0, 100, 50});
        View_Pan(Id(), s.mode);
        Expect_Box(v, s.want);
        EXPECT_EQ(View_Quick_Redraw_Window(), 0);
    }
    // Dragging 20 pixels right and 10 down in a 200 x 100 viewport showing 100 x 50 moves the box by
    // -10 in x and +5 in y: the scene moves with the mouse.
    Window_View& v = Window(200, 100, {0, 0, 100, 50});
    Mouse(50, 50, 70, 40);
    View_Pan(Id(), 0);
    Expect_Box(v, {-10, 5, 90, 55});
    EXPECT_EQ(Mouse_Drag.P1[0], 70);
    EXPECT_TRUE(View_Take_Quick_Redraw(Id()));
}

TEST_F(Navigation, DragRotationTurnsAboutTheCentreByTheDragLength) {
    Window_View& v = Window(400, 200, {0, 0, 1, 1});
    v.Rotation_Centre[0] = 10, v.Rotation_Centre[1] = 2, v.Rotation_Centre[2] = -3;
    // A quarter of the drawing-area height to the right: 90 degrees about view +y, so the front of the
    // scene (+z) comes to the right.
    Mouse(100, 100, 150, 100);
    View_Rotate(Id(), 0);
    Expect_Point(Image(v, 10, 2, -2), {11, 2, -3});
    Expect_Point(Image(v, 10, 2, -3), {10, 2, -3}); // the centre stays
    EXPECT_TRUE(View_Take_Quick_Redraw(Id()));
    EXPECT_EQ(Mouse_Drag.P1[0], 150);
    // Up by the remaining three quarters and a full height: about -x, 270 + 360 degrees.
    Mouse(150, 100, 150, 450);
    View_Rotate(Id(), 0);
    // (0, 0, 1) relative goes to +x, then about -x by 270: x stays.
    Expect_Point(Image(v, 10, 2, -2), {11, 2, -3});
    Expect_Point(Image(v, 10, 3, -3), {10, 2, -2}); // y: 90 about +y keeps it, 270 about -x turns it to +z
    // A full height turns all the way round.
    Window_View& w = Window(400, 200, {0, 0, 1, 1});
    Mouse(0, 0, 0, 200);
    View_Rotate(Id(), 0);
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(w.View_Matrix[k], k % 5 == 0 ? 1.0 : 0.0, 1e-12) << k;
}

TEST_F(Navigation, FixedStepsTurnFiveDegreesAndRefreshTheFacingFlags) {
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = Cube();
    Window_View& v = New_Window(MDI_KIND_WORKSPACE, 30, 1);
    MDI_Fit_Client(v, 200, 300);
    for (int k = 0; k < 6; ++k) View_Rotate(Id(), 3);
    const double c = std::cos(30 * 3.141592653589793 / 180), s = std::sin(30 * 3.141592653589793 / 180);
    Expect_Point(Image(v, 0, 1, 0), {0, c, s});
    EXPECT_EQ(View_Quick_Redraw_Window(), 0);
    // The flags follow the turned view: two of the twelve triangles face the viewer (+z).
    int front = 0;
    for (int f = 1; f <= WSP.Model(1).T3.nFace; ++f) front += WSP.Model(1).T3.Show(f) == FACING_FRONT;
    EXPECT_GT(front, 0);

    // Each mode and its pair cancel; the axes are y, x, z.
    const struct {
        int mode;
        std::vector<double> point, want;
    } steps[] = {{1, {1, 0, 0}, {std::cos(0.0872664626), 0, -std::sin(0.0872664626)}},
                 {3, {0, 1, 0}, {0, std::cos(0.0872664626), std::sin(0.0872664626)}},
                 {5, {1, 0, 0}, {std::cos(0.0872664626), std::sin(0.0872664626), 0}}};
    for (const auto& st : steps) {
        Window_View& w = Window(100, 100, {0, 0, 1, 1});
        View_Rotate(Id(), st.mode);
        Expect_Point(Image(w, st.point[0], st.point[1], st.point[2]), st.want);
        View_Rotate(Id(), st.mode + 1);
        Expect_Point(Image(w, st.point[0], st.point[1], st.point[2]), st.point);
    }
    View_Rotate(Id(), 7); // a quick frame only
    EXPECT_TRUE(View_Take_Quick_Redraw(Id()));
}

TEST_F(Navigation, WheelNotchAtTheCentreShrinksTheBoxAboutIt) {
    Window_View& v = Window(100, 100, {0, 0, 100, 100});
    Mouse(50, 50, 50, 50);
    // One forward notch: three steps without redraw, one with.
    for (int k = 0; k < 3; ++k) View_Wheel_Zoom(Id(), 1, 0);
    EXPECT_EQ(View_Quick_Redraw_Window(), 0);
    View_Wheel_Zoom(Id(), 1, 1);
    EXPECT_TRUE(View_Take_Quick_Redraw(Id()));
    EXPECT_NEAR(v.View_Box[2] - v.View_Box[0], 100 * std::pow(0.9, 4), 1e-4);
    // About the centre, up to the single-precision 0.9 against the double 0.1.
    EXPECT_NEAR(v.View_Box[0] + v.View_Box[2], 100, 1e-5);

    // Backward off the centre: the point under the cursor stays, the box grows by 10 %.
    Window_View& w = Window(100, 100, {0, 0, 100, 100});
    Mouse(20, 70, 20, 70);
    View_Wheel_Zoom(Id(), 2, 1);
    EXPECT_NEAR(w.View_Box[2] - w.View_Box[0], 110, 1e-4);
    double x = 0, y = 0;
    View_Pixel_To_World(0, 0, 100, 100, w.View_Box[0], w.View_Box[1], w.View_Box[2], w.View_Box[3], 20, 70, x,
                        y);
    EXPECT_NEAR(x, 20, 1e-4);
    EXPECT_NEAR(y, 70, 1e-4);
    // Other steps change nothing.
    const Box4 before = Box(w);
    View_Wheel_Zoom(Id(), 3, 1);
    Expect_Box(w, before);
}

TEST_F(Navigation, FitAllFramesTheSceneWithAMarginAndClearsTheWorkpieceMark) {
    Offscreen_Context gl; // fit all places the light in the current context
    ASSERT_TRUE(gl.Make(8, 8));
    Model_Array_Resize(WSP.Model, WSP.nModel, 1);
    WSP.Model(1) = Cube(1.0);
    const double range[6] = {0, 100, 0, 50, 0, 10};
    std::memcpy(WSP.Model(1).Range, range, sizeof range);

    Window_View& v = New_Window(MDI_KIND_WORKSPACE, 30, 1);
    MDI_Fit_Client(v, 420, 300); // drawing area 420 x 210, the aspect of the box
    v.Fit_Workpiece_Only = 5;
    View_Zoom(Id(), 2);
    Expect_Box(v, {-2.5, -1.25, 102.5, 51.25}, 1e-9);
    EXPECT_EQ(v.Fit_Workpiece_Only, 0);
    EXPECT_EQ(v.Rotation_Centre[0], 50);

    // A window that shows nothing: -1..1 with the margin, widened to the viewport.
    Window_View& e = New_Window(MDI_KIND_PREPROCESSING, 0, 1);
    MDI_Fit_Client(e, 400, 200);
    e.Fit_Workpiece_Only = 1;
    View_Zoom(Id(), 2);
    Expect_Box(e, {-2.1, -1.05, 2.1, 1.05}, 1e-12);
    EXPECT_EQ(e.Fit_Workpiece_Only, 0);
}

TEST_F(Navigation, AWindowWithoutAreaKeepsItsViewFinite) {
    // A project window exactly as high as its panel has a viewport of height 0.
    const struct {
        const char* name;
        void (*op)(std::int32_t);
    } ops[] = {
        {"rectangle", [](std::int32_t id) { View_Zoom(id, 1); }},
        {"cursor zoom", [](std::int32_t id) { View_Zoom(id, -1); }},
        {"zoom in", [](std::int32_t id) { View_Zoom(id, 3); }},
        {"drag zoom", [](std::int32_t id) { View_Zoom(id, 0); }},
        {"drag pan", [](std::int32_t id) { View_Pan(id, 0); }},
        {"drag rotation", [](std::int32_t id) { View_Rotate(id, 0); }},
        {"wheel in", [](std::int32_t id) { View_Wheel_Zoom(id, 1, 1); }},
        {"wheel out", [](std::int32_t id) { View_Wheel_Zoom(id, 2, 0); }},
        {"aspect", [](std::int32_t id) { View_Fit_Aspect(id); }},
    };
    for (const auto& o : ops) {
        SCOPED_TRACE(o.name);
        Window_View& v = New_Window(MDI_KIND_PROJECT, 30, 1);
        MDI_Fit_Client(v, 300, MDI_PANEL_HEIGHT);
        ASSERT_EQ(v.Viewport[3], 0);
        const double box[6] = {0, 0, 100, 50, -1, 1};
        std::memcpy(v.View_Box, box, sizeof box);
        Mouse(10, 10, 40, 30);
        o.op(Id());
        for (double b : v.View_Box) EXPECT_TRUE(std::isfinite(b));
        for (double m : v.View_Matrix) EXPECT_TRUE(std::isfinite(m));
        EXPECT_TRUE(std::isfinite(v.Annotation_Size));
    }
}

TEST_F(Navigation, PixelAndViewPointsMapBothWays) {
    double px = 0, py = 0;
    View_World_To_Pixel(0, 90, 400, 200, -10, 5, 30, 25, -10, 5, px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    View_World_To_Pixel(0, 90, 400, 200, -10, 5, 30, 25, 30, 25, px, py);
    EXPECT_EQ(px, 400);
    EXPECT_EQ(py, 200);
    View_World_To_Pixel(0, 90, 400, 200, -10, 5, 30, 25, 0, 10, px, py);
    double x = 0, y = 0;
    View_Pixel_To_World(0, 90, 400, 200, -10, 5, 30, 25, px, py, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 10, 1e-12);
}

TEST_F(Navigation, AnIdOutsideTheTableChangesNothing) {
    Window_View& v = Window(100, 100, {0, 0, 10, 10});
    Mouse(0, 0, 5, 5);
    for (std::int32_t id : {0, 2, -1}) {
        View_Zoom(id, 3);
        View_Pan(id, 1);
        View_Rotate(id, 1);
        View_Rotate(id, 0);
        View_Wheel_Zoom(id, 1, 1);
        View_Fit_Aspect(id);
        View_Scale_Box(id, 2);
    }
    Expect_Box(v, {0, 0, 10, 10});
    EXPECT_EQ(View_Quick_Redraw_Window(), 0);
}

} // namespace
