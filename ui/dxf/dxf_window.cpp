/*
 * Shows the DXF drawing in an OpenGL widget and turns mouse, wheel and keys into the core's view
 * gestures and profile picks. The window adds a record to the shared window table and finds it
 * again by its own address, because record numbers can shift when others are deleted. Qt's points
 * are scaled to device pixels before the core sees them. The gesture acts carry the way back: the
 * core calls them to zoom, redraw or draw the rubber band in this widget.
 */
#include "ui/dxf/dxf_window.h"
#include "ui/common/pixel_format.h"

#include "base/matrix_transform.h"
#include "gl/gl_scene_least.h"
#include "gl/gl_state.h"
#include "gl/view_gestures.h"
#include "gl/view_navigation.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "platform/glyph_source.h"
#include "platform/qt/qt_glyphs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pointer travel below which a press and release count as a click, in pixels (x and y).
constexpr int CLICK_SLACK = 3;
// Must equal DXF_TOOL_ZOOM_EXTENTS, since the command sink hands it to the tool bar, which knows
// its commands by number.
constexpr int COMMAND_ZOOM_EXTENTS = -118;
constexpr int WHEEL_TIMER_MS = 300;

// The address serves as an identity to compare.
Window_Key Dxf_Window_Key_Of(const DXF_Window* w) { return reinterpret_cast<Window_Key>(w); }

} // namespace

void DXF_Gesture_Acts::Zoom(std::int32_t id, std::int32_t mode) {
    // The drawing's own extents: the document windows' fit all knows nothing of DXF profiles.
    if (mode == 2)
        DXF_View_Zoom(id, 2);
    else
        View_Gesture_Acts::Zoom(id, mode);
}

// update() queues the paint, so several requests within one event end in one frame.
void DXF_Gesture_Acts::Quick_Frame(std::int32_t) { window_.update(); }

void DXF_Gesture_Acts::Redraw(std::int32_t id) {
    View_Take_Quick_Redraw(id);
    window_.update();
}

void DXF_Gesture_Acts::Rubber_Band(std::int32_t) { window_.Show_Rubber_Band(Mouse_Drag.P0, Mouse_Drag.P2); }

DXF_Window::DXF_Window(QWidget* parent) : QOpenGLWidget(parent) {
    // Without a drawing surface of the program's format the window is never shown, so it makes no
    // context; the check has said why.
    if (!Pixel_Format_Set()) hide();
    setFocusPolicy(Qt::StrongFocus);
    if (!Glyph_Source_Installed()) Qt_Glyphs_Install();
    MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
    Window_View& v = MDI.MDI_Table(MDI.nMDI);
    v.Kind = MDI_KIND_DXF;
    // Record() finds the window by this key, so every handler depends on it being set.
    v.hWnd = Dxf_Window_Key_Of(this);
    Mat_Identity4(v.View_Matrix);
    Mat_Identity4(v.Step_Matrix);
    DXF.Window = Dxf_Window_Key_Of(this);
    wheel_timer_.setSingleShot(true);
    wheel_timer_.setInterval(WHEEL_TIMER_MS);
    // Each wheel step restarts the timer, so the marker is cleared 300 ms after the last step, not
    // the first, and one more paint follows.
    connect(&wheel_timer_, &QTimer::timeout, this, [this] {
        Mouse_Drag.Wheel_Marker = 0;
        update();
    });
}

DXF_Window::~DXF_Window() {
    // A window closed while its wheel timer runs must not leave the idle work waiting.
    if (wheel_timer_.isActive()) Mouse_Drag.Wheel_Marker = 0;
    // The gesture handlers must not keep acts that go with this window.
    View_Set_Gesture_Acts(nullptr);
    // The number is looked up now because deleting a lower record would have moved it; 0 means the
    // record is already gone.
    const std::int32_t id = Record();
    if (id > 0) MDI_Delete(MDI.MDI_Table, id, id);
    // A newer DXF window may have put its own key here, which must stay.
    if (DXF.Window == Dxf_Window_Key_Of(this)) DXF.Window = 0;
}

// Searches from the end, where a DXF window is added. Records count from 1, which leaves 0 free to
// mean none.
std::int32_t DXF_Window::Record() const {
    for (std::int32_t id = MDI.nMDI; id >= 1; --id)
        if (MDI.MDI_Table(id).hWnd == Dxf_Window_Key_Of(this)) return id;
    return 0;
}

// Scales and cuts off the fraction: at a ratio of 1.5 the point (101, 33) becomes (151, 49).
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
    // Taken before the viewport is overwritten, as the old scale is worked out from it below.
    const int old_h = v.Viewport[3];
    v.Client_Area[0] = v.Client_Area[1] = 0;
    v.Client_Area[2] = w;
    v.Client_Area[3] = h;
    v.Viewport[0] = v.Viewport[1] = 0;
    v.Viewport[2] = w;
    v.Viewport[3] = h;
    if (!fitted_ || old_h <= 0 || h <= 0) {
        DXF_View_Zoom(id, 2);
        // With no height the fit does not count, so the next resize or paint fits the drawing
        // again instead of keeping a meaningless scale.
        fitted_ = h > 0;
        return;
    }
    // A resize keeps the centre and the world size of a pixel.
    double* b = v.View_Box;
    // A view from y = 0 to 100 over 500 pixels gives 0.2 per pixel. At a new height of 600 the
    // centre stays at 50 and the box becomes -10 to 110. The same pixel size is used across, so
    // the drawing is not stretched.
    const double pixel = (b[3] - b[1]) / old_h;
    const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2;
    b[0] = cx - pixel * w / 2;
    b[2] = cx + pixel * w / 2;
    b[1] = cy - pixel * h / 2;
    b[3] = cy + pixel * h / 2;
}

// The context starts from the state every drawing pass expects to find, as a document window's does.
void DXF_Window::initializeGL() { GL_Set_Default_State(Record(), 0); }

// Qt passes logical sizes; the fit reads the widget and applies the pixel ratio itself.
void DXF_Window::resizeGL(int, int) { Fit_Record_To_Widget(); }

void DXF_Window::paintGL() {
    const std::int32_t id = Record();
    if (id == 0) return;
    if (!fitted_) Fit_Record_To_Widget();
    View_Render(id);
}

// Takes the point in widget coordinates and scales it here, so a caller must not pass a device
// point.
void DXF_Window::Click_At(QPoint point) {
    const std::int32_t id = Record();
    if (id == 0) return;
    const QPoint d = Device(point);
    // Packs y into the high and x into the low 16 bits: (300, 200) becomes 0x00C8012C. The masks
    // keep a negative x from spilling into y.
    const std::int32_t mouse =
        static_cast<std::int32_t>((static_cast<std::uint32_t>(d.y() & 0xFFFF) << 16) | (d.x() & 0xFFFF));
    std::int32_t changed = 0;
    const std::int16_t mode = DXF_Tool_Mode_Low();
    // These are the modes the tool bar sets: 1 to 4 number the picked profile, 5 deletes it and 6
    // offsets it. In other modes a click changes nothing.
    if (mode >= 1 && mode <= 4)
        Profile_Pick_Next_ID(MDI.MDI_Table(id), mouse, changed);
    else if (mode == 5)
        Profile_Delete_Picked(MDI.MDI_Table(id), mouse, changed);
    else if (mode == 6)
        DXF_Pick_Offset(MDI.MDI_Table(id), mouse, changed);
    if (changed == 1) repaint();
}

std::int32_t DXF_Window::Gesture_Record() {
    const std::int32_t id = Record();
    // Set again at each mouse event, so that the gesture calls that follow come back to this
    // window even if another one was used in between.
    if (id != 0) View_Set_Gesture_Acts(&acts_);
    return id;
}

// The points are in device pixels with y counted up from the bottom. With a height of 600 and a
// ratio of 1.5, (150, 450) becomes (100, 100) in the widget.
void DXF_Window::Show_Rubber_Band(const std::int32_t p0[2], const std::int32_t p2[2]) {
    const std::int32_t id = Record();
    if (id == 0) return;
    const double ratio = devicePixelRatioF();
    const std::int32_t h = MDI.MDI_Table(id).Client_Area[3];
    const auto logical = [&](const std::int32_t p[2]) {
        return QPoint(static_cast<int>(std::lround(p[0] / ratio)),
                      static_cast<int>(std::lround((h - p[1]) / ratio)));
    };
    if (!rubber_band_) rubber_band_ = new QRubberBand(QRubberBand::Rectangle, this);
    // A drag to the left or upwards gives a negative size, which normalized() turns round.
    rubber_band_->setGeometry(QRect(logical(p0), logical(p2)).normalized());
    rubber_band_->show();
}

void DXF_Window::mousePressEvent(QMouseEvent* event) {
    // Ctrl+E and Ctrl+F reach the window while it has the focus.
    setFocus(Qt::MouseFocusReason);
    event->accept();
    const std::int32_t id = Gesture_Record();
    if (id == 0) return;
    const QPoint d = Device(event->position().toPoint());
    const std::int32_t keys = Mouse_Keys(event->buttons(), event->modifiers());
    switch (event->button()) {
    case Qt::LeftButton:
        pressed_ = true;
        View_LButton_Down(id, keys, d.x(), d.y());
        break;
    case Qt::RightButton:
        View_RButton_Down(id, keys, d.x(), d.y());
        break;
    case Qt::MiddleButton:
        View_MButton_Down(id, keys, d.x(), d.y());
        break;
    default:
        break;
    }
}

void DXF_Window::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const std::int32_t id = Gesture_Record();
    if (id == 0) return;
    const QPoint d = Device(event->position().toPoint());
    View_Mouse_Move(id, Mouse_Keys(event->buttons(), event->modifiers()), d.x(), d.y());
}

void DXF_Window::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Hidden before the record is looked up, so the band goes even when there is no record.
    if (rubber_band_) rubber_band_->hide();
    const std::int32_t id = Gesture_Record();
    if (id == 0) return;
    const QPoint d = Device(event->position().toPoint());
    const std::int32_t keys = Mouse_Keys(event->buttons(), event->modifiers());
    switch (event->button()) {
    case Qt::LeftButton: {
        // A release whose press did not begin in this window is no click.
        const bool own = pressed_;
        pressed_ = false;
        // The core handles the release before the drag points are compared. A difference of 2
        // device pixels is still a click, 3 is a drag.
        View_LButton_Up(id, keys, d.x(), d.y());
        // A click: the release lies within 3 pixels of the press in x and in y.
        if (own && std::abs(Mouse_Drag.P2[0] - Mouse_Drag.P0[0]) < CLICK_SLACK &&
            std::abs(Mouse_Drag.P2[1] - Mouse_Drag.P0[1]) < CLICK_SLACK)
            Click_At(event->position().toPoint());
        break;
    }
    case Qt::RightButton:
        View_RButton_Up(id, keys, d.x(), d.y());
        break;
    case Qt::MiddleButton:
        View_MButton_Up(id, keys, d.x(), d.y());
        break;
    default:
        break;
    }
}

void DXF_Window::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_E || event->key() == Qt::Key_F)) {
        if (command_sink_) {
            // The tool bar then does the zoom and the repaint; without a sink the window does both
            // itself.
            command_sink_(COMMAND_ZOOM_EXTENTS);
        } else if (const std::int32_t id = Record()) {
            DXF_View_Zoom(id, 2);
            update();
        }
        return;
    }
    // Other keys go on to the base class, which lets the dialog have Enter and Escape.
    QOpenGLWidget::keyPressEvent(event);
}

void DXF_Window::wheelEvent(QWheelEvent* event) {
    event->accept();
    const std::int32_t id = Gesture_Record();
    if (id == 0) return;
    const int delta = wheel_notches_.Add(event->angleDelta().y());
    // A movement that does not yet give a step ends here and leaves the timer alone.
    if (delta == 0) return;
    const QPoint d = Device(event->position().toPoint());
    View_Mouse_Wheel(id, delta, d.x(), d.y());
    // The timer runs when the core has left its wheel marker set, as the timer's end is what
    // clears it.
    if (Mouse_Drag.Wheel_Marker != 0) wheel_timer_.start();
}
