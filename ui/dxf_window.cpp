/*
 * Makes a Qt OpenGL widget act as a row of MDI_Table, which holds its viewport and its visible
 * world rectangle View_Box. Event handlers find the row through Record and do nothing to the view
 * when it is missing. Drags change View_Box directly, while clicks and wheel turns are converted
 * to device pixels and passed on to the shared tools. View_Render then draws from the row.
 */
#include "ui/dxf_window.h"

#include "base/matrix_transform.h"
#include "gl/gl_scene_least.h"
#include "gl/view_gestures.h"
#include "model/dxf_module.h"
#include "model/dxf_profile_ids.h"
#include "model/interaction_state.h"
#include "model/view_pixel_scale.h"
#include "model/window_table.h"
#include "platform/glyph_source.h"
#include "platform/qt/qt_glyphs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Pointer travel below which a press and release count as a click, in pixels (x and y).
constexpr int CLICK_SLACK = 3;
constexpr int COMMAND_ZOOM_EXTENTS = -118;
constexpr int WHEEL_NOTCH = 120;
constexpr int WHEEL_TIMER_MS = 300;

// The widget's address serves as its key and is only compared in this file.
Window_Key Key_Of(const DXF_Window* w) { return reinterpret_cast<Window_Key>(w); }

} // namespace

DXF_Window::DXF_Window(QWidget* parent) : QOpenGLWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // A glyph source that is already installed is left in place.
    if (!Glyph_Source_Installed()) Qt_Glyphs_Install();
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    // nMDI is read again after the resize, so it now names the appended row.
    Window_View& v = MDI.MDI_Table(MDI.nMDI);
    v.Kind = MDI_KIND_DXF;
    v.hWnd = Key_Of(this);
    Mat_Identity4(v.View_Matrix);
    Mat_Identity4(v.Step_Matrix);
    DXF.Window = Key_Of(this);
    wheel_timer_.setSingleShot(true);
    wheel_timer_.setInterval(WHEEL_TIMER_MS);
    connect(&wheel_timer_, &QTimer::timeout, this, [this] {
        Mouse_Drag.Wheel_Marker = 0;
        update();
    });
}

DXF_Window::~DXF_Window() {
    // A window closed while its wheel timer runs must not leave the idle work waiting.
    if (wheel_timer_.isActive()) Mouse_Drag.Wheel_Marker = 0;
    // DXF.Window is cleared below only if it still names this widget, so the entry of another
    // window survives.
    const std::int32_t id = Record();
    if (id > 0) MDI_Delete(MDI.MDI_Table, id, id);
    if (DXF.Window == Key_Of(this)) DXF.Window = 0;
}

// The number is looked up on each use instead of being stored. Rows count from 1, which leaves 0
// free for "not found".
std::int32_t DXF_Window::Record() const {
    for (std::int32_t id = MDI.nMDI; id >= 1; --id)
        if (MDI.MDI_Table(id).hWnd == Key_Of(this)) return id;
    return 0;
}

// Converts logical to device pixels and cuts off fractions: at a ratio of 1.5 the point (101, 41)
// becomes (151, 61).
QPoint DXF_Window::Device(QPoint p) const {
    const qreal r = devicePixelRatioF();
    return QPoint(static_cast<int>(p.x() * r), static_cast<int>(p.y() * r));
}

void DXF_Window::Fit_Record_To_Widget() {
    const std::int32_t id = Record();
    if (id == 0) return;
    Window_View& v = MDI.MDI_Table(id);
    const int w = static_cast<int>(width() * devicePixelRatioF());
    const int h = static_cast<int>(height() * devicePixelRatioF());
    // The old height must be read before Viewport is overwritten, because the world size of a
    // pixel is derived from it below.
    const int old_h = v.Viewport[3];
    v.Client_Area[0] = v.Client_Area[1] = 0;
    v.Client_Area[2] = w;
    v.Client_Area[3] = h;
    v.Viewport[0] = v.Viewport[1] = 0;
    v.Viewport[2] = w;
    v.Viewport[3] = h;
    // Without a usable old or new height there is no scale to keep, so the whole view is fitted.
    // With h at 0 fitted_ stays false and the next call fits again.
    if (!fitted_ || old_h <= 0 || h <= 0) {
        DXF_View_Zoom(id, 2);
        fitted_ = h > 0;
        return;
    }
    // A resize keeps the centre and the world size of a pixel.
    double* b = v.View_Box;
    // A box 100 high on 500 pixels gives 0.2 per pixel; a new size of 800 x 600 then makes the box
    // 160 x 120 about the same centre.
    const double pixel = (b[3] - b[1]) / old_h;
    const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
    b[0] = cx - pixel * w / 2;
    b[2] = cx + pixel * w / 2;
    b[1] = cy - pixel * h / 2;
    b[3] = cy + pixel * h / 2;
}

void DXF_Window::initializeGL() {}

void DXF_Window::resizeGL(int, int) { Fit_Record_To_Widget(); }

void DXF_Window::paintGL() {
    const std::int32_t id = Record();
    if (id == 0) return;
    if (!fitted_) Fit_Record_To_Widget();
    View_Render(id);
}

void DXF_Window::Click_At(QPoint point) {
    const std::int32_t id = Record();
    if (id == 0) return;
    const QPoint d = Device(point);
    // Packs y into the high and x into the low 16 bits: (300, 200) becomes 0x00C8012C. The shift
    // is done unsigned so that a large y cannot overflow a signed value.
    const std::int32_t mouse =
        static_cast<std::int32_t>((static_cast<std::uint32_t>(d.y() & 0xFFFF) << 16) | (d.x() & 0xFFFF));
    std::int32_t changed = 0;
    // A mode outside 1 to 6 leaves changed at 0, so the click has no effect.
    const std::int16_t mode = DXF_Tool_Mode_Low();
    if (mode >= 1 && mode <= 4)
        Profile_Pick_Next_ID(MDI.MDI_Table(id), mouse, changed);
    else if (mode == 5)
        Profile_Delete_Picked(MDI.MDI_Table(id), mouse, changed);
    else if (mode == 6)
        DXF_Pick_Offset(MDI.MDI_Table(id), mouse, changed);
    if (changed == 1) repaint();
}

void DXF_Window::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    press_ = last_ = event->position().toPoint();
}

void DXF_Window::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const std::int32_t id = Record();
    const QPoint p = event->position().toPoint();
    if (id == 0 || height() <= 0) return;
    double* b = MDI.MDI_Table(id).View_Box;
    // Event positions and height() are both logical pixels, so no device ratio is needed here.
    const double pixel = (b[3] - b[1]) / height();
    const QPoint step = p - last_;
    last_ = p;
    if (Mouse_Mode() == SELECT_MOUSE_PAN) {
        // The box moves against the pointer so that the drawing follows it. The sign differs for y
        // because widget y grows downwards and world y upwards.
        b[0] -= step.x() * pixel, b[2] -= step.x() * pixel;
        b[1] += step.y() * pixel, b[3] += step.y() * pixel;
        update();
    } else if (Mouse_Mode() == SELECT_MOUSE_ZOOM_DRAG) {
        // Dragging up enlarges, down shrinks, about the centre of the view.
        const double f = std::clamp(1.0 + step.y() * 0.01, 0.5, 2.0);
        // A step of 10 pixels down gives f = 1.1, a box 10 percent larger. The clamp keeps f
        // positive, so one big jump cannot turn the box inside out.
        const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
        b[0] = cx + (b[0] - cx) * f, b[2] = cx + (b[2] - cx) * f;
        b[1] = cy + (b[1] - cy) * f, b[3] = cy + (b[3] - cy) * f;
        update();
    }
}

void DXF_Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const QPoint p = event->position().toPoint();
    // Measured from the press, not from the last move, so a drag that returns to its start still
    // counts as a click.
    const QPoint moved = p - press_;
    if (std::abs(moved.x()) < CLICK_SLACK && std::abs(moved.y()) < CLICK_SLACK) {
        Click_At(p);
        return;
    }
    const std::int32_t id = Record();
    if (id == 0 || Mouse_Mode() != SELECT_MOUSE_ZOOM_RECT || width() <= 0 || height() <= 0) return;
    // Zoom window: the dragged rectangle fills the view, widened to the window's shape.
    Window_View& v = MDI.MDI_Table(id);
    // b points into the live record, so both corners must be converted before View_Box_Around
    // changes the box. The y values are flipped to count from the bottom.
    const double* b = v.View_Box;
    double a[2], z[2];
    View_Pixel_To_World(0, 0, width(), height(), b[0], b[1], b[2], b[3], press_.x(), height() - press_.y(),
                        a[0], a[1]);
    View_Pixel_To_World(0, 0, width(), height(), b[0], b[1], b[2], b[3], p.x(), height() - p.y(), z[0], z[1]);
    View_Box_Around(v, (a[0] + z[0]) / 2, (a[1] + z[1]) / 2, std::abs(z[0] - a[0]), std::abs(z[1] - a[1]));
    update();
}

void DXF_Window::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_E || event->key() == Qt::Key_F)) {
        if (command_sink_) {
            command_sink_(COMMAND_ZOOM_EXTENTS);
        } else if (const std::int32_t id = Record()) {
            DXF_View_Zoom(id, 2);
            update();
        }
        // The shortcut ends here; other keys go to the base class, which lets the dialog see keys
        // such as Escape.
        return;
    }
    QOpenGLWidget::keyPressEvent(event);
}

void DXF_Window::wheelEvent(QWheelEvent* event) {
    event->accept();
    const std::int32_t id = Record();
    if (id == 0) return;
    // Three turns of 50 add up to 150: one notch is used and 30 is kept. Division cuts towards
    // zero, so -150 likewise leaves -30.
    wheel_delta_ += event->angleDelta().y();
    const int notches = wheel_delta_ / WHEEL_NOTCH;
    if (notches == 0) return;
    wheel_delta_ -= notches * WHEEL_NOTCH;
    const QPoint d = Device(event->position().toPoint());
    View_Mouse_Wheel(id, notches * WHEEL_NOTCH, d.x(), d.y());
    update();
    // Starting a running timer restarts it, so the 300 ms count from the latest zoom.
    if (Mouse_Drag.Wheel_Marker != 0) wheel_timer_.start();
}
