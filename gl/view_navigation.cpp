/*
 * Edits one window's view rectangle or rotation in place and leaves drawing to a later paint. The
 * public routines look the record up first and do nothing without one. Zooms shape View_Box by
 * scaling it about its centre or cutting a fractional sub-box from it, then fit the aspect and
 * last rescale the glyphs, so that the scale is taken after the box is final. Drags read the
 * motion from Mouse_Drag.P1 to P2 and then move P1 up to P2, so a repeated call without a new
 * point does nothing.
 */
#include "gl/view_navigation.h"

#include "base/matrix_transform.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/scene_extents.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Zoom factors of the menu commands and of one drag step.
constexpr double ZOOM_IN = 0.55;
constexpr double ZOOM_OUT = 1.55;
constexpr double DRAG_ZOOM_IN = 0.95;
constexpr double DRAG_ZOOM_OUT = 1.05;
constexpr double FIT_MARGIN = 1.05;
// Smallest box side the aspect fit works with.
constexpr double MIN_SIDE = 1e-10;
// The cursor zooms keep their single-precision constants (the wheel's 0.1 excepted).
const double CURSOR_NEAR = static_cast<double>(0.1f);
const double CURSOR_FAR_IN = static_cast<double>(0.9f);
const double CURSOR_FAR_OUT = static_cast<double>(1.1f);

Window_View* Navigation_Record(std::int32_t id) {
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Count()) return nullptr;
    return &MDI.MDI_Table(id);
}

bool Has_Area(const Window_View& v) { return v.Viewport[2] > 0 && v.Viewport[3] > 0; }

// Widens the side that has fewer units per pixel, so nothing visible is cut off. A 10 x 10 box in
// an 800 x 400 viewport has 0.0125 units per pixel across and 0.025 up, so its width becomes 800 *
// 10 / 400 = 20.
void Fit_Aspect(Window_View& v) {
    if (!Has_Area(v)) return;
    const double w = v.Viewport[2], h = v.Viewport[3];
    double* box = v.View_Box;
    const double W = std::max(std::abs(box[2] - box[0]), MIN_SIDE);
    const double H = std::max(std::abs(box[3] - box[1]), MIN_SIDE);
    const double cx = 0.5 * (box[0] + box[2]), cy = 0.5 * (box[1] + box[3]);
    double width = W, height = H;
    if (W / w > H / h)
        height = h * W / w;
    else
        width = w * H / h;
    box[0] = cx - 0.5 * width, box[2] = cx + 0.5 * width;
    box[1] = cy - 0.5 * height, box[3] = cy + 0.5 * height;
}

void Scale_About_Centre(Window_View& v, double f) {
    double* box = v.View_Box;
    const double cx = 0.5 * (box[0] + box[2]), cy = 0.5 * (box[1] + box[3]);
    for (int k : {0, 2}) box[k] = cx + (box[k] - cx) * f;
    for (int k : {1, 3}) box[k] = cy + (box[k] - cy) * f;
}

// The box's x range becomes xmin + a W .. xmin + b W, its y range ymin + c H .. ymin + d H.
void Sub_Box(Window_View& v, double a, double b, double c, double d) {
    double* box = v.View_Box;
    const double W = box[2] - box[0], H = box[3] - box[1];
    // The old corner and extents are copied first, because box[0] and box[1] are overwritten
    // before the upper edges are worked out.
    const double x0 = box[0], y0 = box[1];
    box[0] = x0 + a * W, box[2] = x0 + b * W;
    box[1] = y0 + c * H, box[3] = y0 + d * H;
}

// Each edge moves towards the current mouse point (near < 1 ... far < 1) or away from it.
void Zoom_About_Cursor(Window_View& v, double near, double far) {
    const double w = v.Viewport[2], h = v.Viewport[3];
    const double x = Mouse_Drag.P2[0], y = Mouse_Drag.P2[1];
    // The point under the cursor keeps its place. With w = 100, x = 30, near 0.1 and far 0.9 the
    // range becomes 0.03 to 0.93, and (0.3 - 0.03) / 0.9 is again 0.3. Near -0.1 with far 1.1
    // widens it to -0.03 to 1.07.
    Sub_Box(v, near * x / w, (x + (w - x) * far) / w, near * y / h, (y + (h - y) * far) / h);
}

// Drag motion since the previous point; false when the mouse has not moved.
bool Drag_Motion(double& dx, double& dy) {
    dx = Mouse_Drag.P2[0] - Mouse_Drag.P1[0];
    dy = Mouse_Drag.P2[1] - Mouse_Drag.P1[1];
    return dx != 0.0 || dy != 0.0;
}

void Drag_Done() {
    Mouse_Drag.P1[0] = Mouse_Drag.P2[0];
    Mouse_Drag.P1[1] = Mouse_Drag.P2[1];
}

// View_Matrix := View_Matrix x (the rotation by angle degrees about the axis through the centre).
void Turn_View(Window_View& v, const double axis[3], double angle) {
    Mat_Rotation(2, v.Rotation_Centre, axis, angle, v.Step_Matrix);
    // Point rows meet the left factor first, so the new turn acts after the present view, about
    // screen axes. The product is written over its own left factor.
    Mat_Mul(v.View_Matrix, v.Step_Matrix, v.View_Matrix, 4, 4, 4);
}

} // namespace

void View_Fit_Aspect(std::int32_t id) {
    if (Window_View* v = Navigation_Record(id)) Fit_Aspect(*v);
}

void View_Scale_Box(std::int32_t id, double factor) {
    if (Window_View* v = Navigation_Record(id)) Scale_About_Centre(*v, factor);
}

void View_Zoom(std::int32_t id, std::int32_t mode) {
    Window_View* v = Navigation_Record(id);
    if (!v) return;
    switch (mode) {
    case 1: {
        if (!Has_Area(*v)) return;
        const double w = v->Viewport[2], h = v->Viewport[3];
        const auto [x0, x1] = std::minmax(Mouse_Drag.P0[0], Mouse_Drag.P2[0]);
        const auto [y0, y1] = std::minmax(Mouse_Drag.P0[1], Mouse_Drag.P2[1]);
        Sub_Box(*v, x0 / w, x1 / w, y0 / h, y1 / h);
        break;
    }
    case 2:
        if (v->Fit_Workpiece_Only != 1) v->Fit_Workpiece_Only = 0;
        View_Scene_Box(id);
        GL_Set_Default_State(id, 1);
        View_Scene_Box_Projected(id);
        // Fetched again after the scene calls, so v does not rely on the table having stayed in
        // place.
        v = &MDI.MDI_Table(id);
        Scale_About_Centre(*v, FIT_MARGIN);
        Fit_Aspect(*v);
        View_Pixel_Scale(id);
        v->Fit_Workpiece_Only = 0;
        return;
    case 3:
    case 4:
        Scale_About_Centre(*v, mode == 3 ? ZOOM_IN : ZOOM_OUT);
        break;
    case -1:
        if (!Has_Area(*v)) return;
        Zoom_About_Cursor(*v, CURSOR_NEAR, CURSOR_FAR_IN);
        break;
    default: {
        double dx = 0, dy = 0;
        if (!Drag_Motion(dx, dy)) return;
        // The larger motion decides and a tie goes to dy; its sign alone counts, not its length.
        // For dx = 3, dy = -5 the box grows by 1.05.
        const double motion = std::abs(dy) < std::abs(dx) ? dx : dy;
        Scale_About_Centre(*v, motion < 0.0 ? DRAG_ZOOM_OUT : DRAG_ZOOM_IN);
        Fit_Aspect(*v);
        Drag_Done();
        View_Pixel_Scale(id);
        View_Quick_Redraw(id);
        return;
    }
    }
    Fit_Aspect(*v);
    View_Pixel_Scale(id);
}

void View_Pan(std::int32_t id, std::int32_t mode) {
    Window_View* v = Navigation_Record(id);
    if (!v) return;
    double* box = v->View_Box;
    const double W = box[2] - box[0], H = box[3] - box[1];
    if (mode >= 1 && mode <= 4) {
        const double step[4][2] = {{W / 4, 0}, {-W / 4, 0}, {0, -H / 4}, {0, H / 4}};
        box[0] += step[mode - 1][0], box[2] += step[mode - 1][0];
        box[1] += step[mode - 1][1], box[3] += step[mode - 1][1];
        return;
    }
    double dx = 0, dy = 0;
    if (!Drag_Motion(dx, dy) || !Has_Area(*v)) return;
    // Pixels become view units: 40 pixels right in an 800 pixel wide viewport showing 20 units
    // move the box by -1.
    const double sx = -dx * W / v->Viewport[2], sy = -dy * H / v->Viewport[3];
    box[0] += sx, box[2] += sx;
    box[1] += sy, box[3] += sy;
    Drag_Done();
    View_Quick_Redraw(id);
}

void View_Rotate(std::int32_t id, std::int32_t mode) {
    Window_View* v = Navigation_Record(id);
    if (!v) return;
    if (mode == 0) {
        double dx = 0, dy = 0;
        // A drawing area without height has no turn per pixel.
        if (!Drag_Motion(dx, dy) || v->Client_Area[3] <= 0) return;
        const double len = std::sqrt(dx * dx + dy * dy);
        const double angle = len / v->Client_Area[3] * 360.0;
        // Unit axis in the screen plane, at right angles to the drag; Drag_Motion has already
        // ruled out len = 0.
        const double axis[3] = {-dy / len, dx / len, 0.0};
        Turn_View(*v, axis, angle);
        Drag_Done();
        View_Quick_Redraw(id);
        return;
    }
    if (mode >= 1 && mode <= 6) {
        static const double AXES[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
        // Modes pair up by axis, odd ones positive: mode 4 gives index 1, the x axis, and -5
        // degrees.
        Turn_View(*v, AXES[(mode - 1) / 2], mode % 2 == 1 ? 5.0 : -5.0);
        View_Update_Face_Facing(id);
        return;
    }
    View_Quick_Redraw(id);
}

void View_Wheel_Zoom(std::int32_t id, std::int32_t step, std::int32_t redraw) {
    Window_View* v = Navigation_Record(id);
    if (!v || !Has_Area(*v)) return;
    if (step == 1)
        Zoom_About_Cursor(*v, 0.1, CURSOR_FAR_IN);
    else if (step == 2)
        Zoom_About_Cursor(*v, -0.1, CURSOR_FAR_OUT);
    // A burst must end with a redraw call, or the aspect fit and glyph sizes lag behind the box.
    // Four steps in leave about 0.9^4 = 0.656 of its sides.
    if (redraw == 0) return;
    Fit_Aspect(*v);
    View_Pixel_Scale(id);
    View_Quick_Redraw(id);
}

void View_World_To_Pixel(double, double, double width, double height, double xmin, double ymin, double xmax,
                         double ymax, double x, double y, double& px, double& py) {
    px = width * (x - xmin) / (xmax - xmin);
    py = height * (y - ymin) / (ymax - ymin);
}
