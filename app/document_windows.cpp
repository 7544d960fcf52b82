#include "app/document_windows.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/project_window_display.h"
#include "app/shell.h"
#include "app/view_mouse.h"
#include "gl/facing_flags.h"
#include "gl/gl_state.h"
#include "gl/view_navigation.h"
#include "gl/view_render.h"
#include "model/post_view/post_window_upkeep.h"
#include "model/records/tool_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "platform/qt/window_keys.h"
#include "ui/common/pixel_format.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QResizeEvent>
#include <QRubberBand>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The document-menu command "Cl&ose": the close box of a document while a project is open.
constexpr std::int32_t COMMAND_CLOSE_DOCUMENT = 3010;

QMdiArea* Area() {
    Frame_Window* f = Frame();
    return f ? f->Mdi_Area() : nullptr;
}

// After a record was removed: each window carries its record's position again.
void Renumber() {
    for (int id = 1; id <= MDI.MDI_Table.Count(); ++id)
        if (Document_Window* w = Document_Window_Of(id)) w->setProperty("MDI_ID", id);
}

void Log_Table_State(const char* label) {
    const bool allocated = MDI.MDI_Table.Allocated();
    Log_Write(std::string(label) + (allocated ? " T" : " F"));
    if (allocated) Log_Write_Values(label, {static_cast<double>(MDI.MDI_Table.Count())});
}

// Takes the window off the area; it is deleted once the events in flight for it are done.
void Remove_Window(Document_Window* w) {
    if (!w) return;
    w->Set_Closing();
    if (QMdiArea* area = w->mdiArea()) area->removeSubWindow(w);
    w->hide();
    w->deleteLater();
}

Document_Window* Window_Of_View(const QWidget* view) {
    for (QWidget* p = view ? view->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* w = qobject_cast<Document_Window*>(p)) return w;
    return nullptr;
}

// The kinds that show a scene to fit: project, workspace, pre- and post-processing windows.
bool Scene_Kind(std::int32_t kind) {
    return kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING ||
           kind == MDI_KIND_POSTPROCESSING;
}

// A view box never fitted: a new record's is all zero, and the aspect fit of a resize widens only its
// x and y sides, so its depth range is still empty. A fit always gives a depth range.
bool View_Box_Unset(const Window_View& v) {
    const double* b = v.View_Box;
    return !(b[2] > b[0] && b[3] > b[1] && b[5] > b[4]);
}

// Milliseconds after the last wheel step before the full repaint.
constexpr int WHEEL_BURST_MS = 300;

} // namespace

void Document_Layout(Window_View& view, int w, int h, double ratio) {
    const auto device = [ratio](int n) {
        return static_cast<std::int32_t>(std::lround(std::max(n, 0) * ratio));
    };
    MDI_Fit_Client(view, device(w), device(h));
    if (view.Kind < 1) return;
    // The panel band keeps its height in logical pixels.
    const std::int32_t height = device(h);
    const std::int32_t drawing = std::max(height - device(MDI_PANEL_HEIGHT), 0);
    view.Viewport[1] = height - drawing;
    view.Viewport[3] = drawing;
    view.Client_Area[3] = drawing;
}

QPoint Document_Device_Point(const QPointF& position, double ratio) {
    return QPoint(static_cast<int>(std::lround(position.x() * ratio)),
                  static_cast<int>(std::lround(position.y() * ratio)));
}

Document_View::Document_View(QWidget* parent) : QOpenGLWidget(parent), wheel_timer_(new QTimer(this)) {
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(1, 1);
    wheel_timer_->setSingleShot(true);
    wheel_timer_->setInterval(WHEEL_BURST_MS);
    connect(wheel_timer_, &QTimer::timeout, this, [this] {
        Mouse_Drag.Wheel_Marker = 0;
        if (const std::int32_t id = Record_Id()) View_Take_Quick_Redraw(id);
        update();
    });
}

// A window that goes while its wheel burst runs ends the burst: the marker would stay and hold the idle
// work (the result watch among it) and every later frame's full repaint for good.
Document_View::~Document_View() {
    if (!wheel_timer_->isActive()) return;
    wheel_timer_->stop();
    Mouse_Drag.Wheel_Marker = 0;
    View_Quick_Redraw_Window() = 0;
}

std::int32_t Document_View::Record_Id() const {
    Document_Window* window = Window_Of_View(this);
    return window ? Document_Record_Of(Window_Key_Of(window)) : 0;
}

QPoint Document_View::Device_Point(const QPointF& position) const {
    return Document_Device_Point(position, devicePixelRatioF());
}

void Document_View::Set_Panel_Strip(bool shown) {
    if (shown && !panel_host_) {
        panel_host_ = new QWidget(this);
        panel_host_->setObjectName("Document_Panel");
        panel_host_->setAutoFillBackground(true);
        panel_host_->setGeometry(0, std::max(height() - MDI_PANEL_HEIGHT, 0), width(), MDI_PANEL_HEIGHT);
        panel_host_->show();
    } else if (!shown && panel_host_) {
        delete panel_host_;
        panel_host_ = nullptr;
    }
}

void Document_View::First_Fit(std::int32_t id, bool current) {
    const Window_View* v = MDI_Record(id);
    if (!first_fit_pending_ || !v || v->Viewport[2] <= 0 || v->Viewport[3] <= 0 || !context()) return;
    first_fit_pending_ = false;
    if (!Scene_Kind(v->Kind) || !View_Box_Unset(*v)) return;
    const auto fit = [id] {
        View_Zoom(id, 2);
        View_Update_Face_Facing(id);
    };
    if (current)
        fit();
    else
        Document_With_Context(id, fit);
}

void Document_View::Fit_Kept_Box(std::int32_t id) {
    double* box = MDI.MDI_Table(id).View_Box;
    // A box other than the one the last resize left was chosen since: it is the one to keep.
    if (!box_kept_ || !std::equal(box, box + 4, resized_box_)) {
        std::copy_n(box, 4, kept_box_);
        box_kept_ = true;
    }
    std::copy_n(kept_box_, 4, box);
    View_Fit_Aspect(id);
}

void Document_View::initializeGL() {
    Document_Window* window = Window_Of_View(this);
    GL_Set_Default_State(window ? Document_Record_Of(Window_Key_Of(window)) : 0, 0);
}

void Document_View::paintGL() {
    Document_Window* window = Window_Of_View(this);
    const std::int32_t id = window ? Document_Record_Of(Window_Key_Of(window)) : 0;
    if (id > 0) {
        Run_Operation(Frame_Show_Fatal, [&] {
            First_Fit(id, true);
            View_Render(id);
        });
        return;
    }
    // A window whose record has just been removed shows the background colour until it goes.
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(Tool.Background_RGB[0] / 255.0f, Tool.Background_RGB[1] / 255.0f,
                     Tool.Background_RGB[2] / 255.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Document_View::resizeEvent(QResizeEvent* e) {
    // The record is laid out for the new size before the base class, which draws the resized
    // picture at once: laid out after it, that picture kept the old size until the next repaint.
    const int w = e->size().width();
    const int h = e->size().height();
    if (const std::int32_t id = Record_Id(); id > 0) {
        Document_Layout(MDI.MDI_Table(id), w, h, devicePixelRatioF());
        Fit_Kept_Box(id);
        std::copy_n(MDI.MDI_Table(id).View_Box, 4, resized_box_);
        View_Pixel_Scale(id);
        Run_Operation(Frame_Show_Fatal, [&] { First_Fit(id, false); });
    }
    if (panel_host_) panel_host_->setGeometry(0, std::max(h - MDI_PANEL_HEIGHT, 0), w, MDI_PANEL_HEIGHT);
    QOpenGLWidget::resizeEvent(e);
}

void Document_View::Show_Rubber_Band(const std::int32_t p0[2], const std::int32_t p2[2]) {
    const Window_View* v = MDI_Record(Record_Id());
    if (!v) return;
    const double ratio = devicePixelRatioF();
    const auto logical = [&](const std::int32_t p[2]) {
        return QPoint(static_cast<int>(std::lround(p[0] / ratio)),
                      static_cast<int>(std::lround((v->Client_Area[3] - p[1]) / ratio)));
    };
    // The band lies over the view as its sibling: moved as a child of the view it would make the view
    // render its scene again at every move.
    QWidget* host = parentWidget() ? parentWidget() : this;
    if (!rubber_band_) rubber_band_ = new QRubberBand(QRubberBand::Rectangle, host);
    // Both corners inside the band, whichever way the drag went (QRect::normalized would drop the
    // outer row and column of a rectangle dragged up or left).
    const QPoint a = logical(p0), b = logical(p2);
    const QPoint offset = host == this ? QPoint() : mapTo(host, QPoint());
    rubber_band_->setGeometry(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                                  .translated(offset));
    rubber_band_->raise();
    rubber_band_->show();
}

void Document_View::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const std::int32_t id = Record_Id();
    if (id == 0) return QOpenGLWidget::mousePressEvent(e);
    View_Set_Gesture_Acts(&Document_Gesture_Acts());
    const QPoint p = Device_Point(e->position());
    const std::int32_t keys = Mouse_Keys(e->buttons(), e->modifiers());
    Run_Operation(Frame_Show_Fatal, [&] {
        switch (e->button()) {
        case Qt::LeftButton:
            View_LButton_Down(id, keys, p.x(), p.y());
            break;
        case Qt::RightButton:
            View_RButton_Down(id, keys, p.x(), p.y());
            break;
        case Qt::MiddleButton:
            View_MButton_Down(id, keys, p.x(), p.y());
            break;
        default:
            break;
        }
    });
    e->accept();
}

void Document_View::mouseMoveEvent(QMouseEvent* e) {
    const std::int32_t id = Record_Id();
    if (id == 0) return QOpenGLWidget::mouseMoveEvent(e);
    View_Set_Gesture_Acts(&Document_Gesture_Acts());
    const QPoint p = Device_Point(e->position());
    const std::int32_t keys = Mouse_Keys(e->buttons(), e->modifiers());
    Run_Operation(Frame_Show_Fatal, [&] { View_Mouse_Move(id, keys, p.x(), p.y()); });
    e->accept();
}

void Document_View::mouseReleaseEvent(QMouseEvent* e) {
    if (rubber_band_) rubber_band_->hide();
    const std::int32_t id = Record_Id();
    if (id == 0) return QOpenGLWidget::mouseReleaseEvent(e);
    View_Set_Gesture_Acts(&Document_Gesture_Acts());
    const QPoint p = Device_Point(e->position());
    const std::int32_t keys = Mouse_Keys(e->buttons(), e->modifiers());
    Run_Operation(Frame_Show_Fatal, [&] {
        switch (e->button()) {
        case Qt::LeftButton:
            View_LButton_Up(id, keys, p.x(), p.y());
            break;
        case Qt::RightButton:
            View_RButton_Up(id, keys, p.x(), p.y());
            break;
        case Qt::MiddleButton:
            View_MButton_Up(id, keys, p.x(), p.y());
            break;
        default:
            break;
        }
    });
    e->accept();
}

void Document_View::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton) return mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    const std::int32_t id = Record_Id();
    if (id > 0) {
        View_Set_Gesture_Acts(&Document_Gesture_Acts());
        Run_Operation(Frame_Show_Fatal, [&] { View_MButton_DblClk(id); });
    }
    e->accept();
}

void Document_View::wheelEvent(QWheelEvent* e) {
    const std::int32_t id = Record_Id();
    if (id == 0) return QOpenGLWidget::wheelEvent(e);
    View_Set_Gesture_Acts(&Document_Gesture_Acts());
    const QPoint p = Device_Point(e->position());
    const int delta = wheel_notches_.Add(e->angleDelta().y());
    if (delta != 0) Run_Operation(Frame_Show_Fatal, [&] { View_Mouse_Wheel(id, delta, p.x(), p.y()); });
    e->accept();
    // Each step puts the end of the burst off again: the full repaint waits for the wheel to rest.
    if (Mouse_Drag.Wheel_Marker != 0) wheel_timer_->start();
}

Document_Window::Document_Window(QWidget* parent) : QMdiSubWindow(parent), view_(new Document_View) {
    setWidget(view_);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Document_Window::closeEvent(QCloseEvent* e) {
    if (closing_) {
        e->accept();
        return;
    }
    e->ignore();
    Run_Operation(Frame_Show_Fatal, [&] {
        // While a project is open the close box is the document menu's Close command.
        if (Frame_Project_Menu_Shown()) {
            Frame_Command(COMMAND_CLOSE_DOCUMENT);
            return;
        }
        const std::int32_t id = Document_Window_ID(Window_Key_Of(this));
        if (id > 0) Document_Close(id);
    });
}

bool Set_MDI_Title(std::int32_t id, std::string_view title) {
    QMdiArea* area = Area();
    if (!area || !MDI_Record(id)) return false;
    if (!Pixel_Format_Set()) return false;

    QMdiSubWindow* active = area->currentSubWindow();
    const bool maximise = !active || active->isMaximized();

    auto* w = new Document_Window;
    w->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    if (Frame_Window* f = Frame()) w->setWindowIcon(f->windowIcon());
    w->setProperty("MDI_ID", id);
    {
        Window_View& v = MDI.MDI_Table(id);
        v.hWnd = Window_Key_Of(w);
        v.hGLRC = Window_Key_Of(w->View());
        w->View()->Set_Panel_Strip(v.Kind > 0);
    }
    area->addSubWindow(w);
    const Window_View& v = MDI.MDI_Table(id);
    const int width = v.Client_Area[2] - v.Client_Area[0];
    const int height = v.Client_Area[3] - v.Client_Area[1];
    if (width > 0 && height > 0) {
        if (v.Kind > 0)
            w->resize(width, height);
        else
            w->setGeometry(v.Client_Area[0], v.Client_Area[1], width, height);
    }
    if (maximise)
        w->showMaximized();
    else
        w->show();
    return true;
}

bool Set_MDI_Title(std::int32_t id) { return Set_MDI_Title(id, std::string_view()); }

std::int32_t Document_Window_ID(Window_Key window) {
    if (MDI.MDI_Table.Count() == 0) return 0;
    return Get_MDI_ID(window);
}

std::int32_t Document_Record_Of(Window_Key key) {
    if (key == 0) return 0;
    for (int id = 1; id <= MDI.MDI_Table.Count(); ++id)
        if (MDI.MDI_Table(id).hWnd == key) return id;
    return 0;
}

Document_Window* Document_Window_Of(std::int32_t id) {
    const Window_View* record = MDI_Record(id);
    return record ? qobject_cast<Document_Window*>(Widget_Of(record->hWnd)) : nullptr;
}

QList<QMdiSubWindow*> Document_Windows_In_Order() {
    QList<QMdiSubWindow*> list;
    for (int id = 1; id <= MDI.MDI_Table.Count(); ++id)
        if (Document_Window* w = Document_Window_Of(id)) list.append(w);
    return list;
}

Window_Key Active_Document_Window() {
    QMdiArea* area = Area();
    QMdiSubWindow* w = area ? area->currentSubWindow() : nullptr;
    return w ? Window_Key_Of(w) : 0;
}

bool Document_Window_Command(std::int32_t word) {
    QMdiArea* area = Area();
    auto* w = area ? qobject_cast<Document_Window*>(area->currentSubWindow()) : nullptr;
    if (!w) return false;
    emit w->Command(word);
    return true;
}

void Redraw_Document(std::int32_t id) {
    if (Document_Window* w = Document_Window_Of(id)) w->View()->update();
}

void Document_With_Context(std::int32_t id, const std::function<void()>& run) {
    Document_Window* w = Document_Window_Of(id);
    Document_View* view = w ? w->View() : nullptr;
    if (!view || !view->context()) {
        run();
        return;
    }
    // No context stays current, also when the routine stops on a fatal check.
    struct Current {
        Document_View* View;
        ~Current() { View->doneCurrent(); }
    } current{view};
    view->makeCurrent();
    run();
}

void Document_Close(std::int32_t id) {
    Log_Write("WM_CLOSE");
    if (!MDI_Record(id)) return;
    Document_Window* w = Document_Window_Of(id);
    MDI.MDI_Table(id).hGLRC = 0;
    Log_Write_Values("MemCut_MDI, WM_CLOSE", {static_cast<double>(MDI.MDI_Table(id).Kind)});
    Log_Write_Values("MemCut_MDI, WM_CLOSE", {static_cast<double>(MDI.nMDI), static_cast<double>(id)});
    // The stage records' references to later documents move down with the records; the
    // post-processing stage records follow their window.
    MDI_Shift_Stage_Windows(id, id);
    MDI_Shift_Post_Window(id, id);
    MDI_Delete(MDI.MDI_Table, id, id);
    Log_Write_Values("MemCut_MDI, WM_CLOSE", {static_cast<double>(MDI.nMDI), static_cast<double>(id)});
    Log_Table_State("MemCut_MDI, WM_CLOSE");
    Remove_Window(w);
    Renumber();
}

void Document_Exit(std::int32_t id) {
    Log_Write("WM_EXIT");
    if (!MDI_Record(id)) return;
    Log_Write_Values("MemCut_MDI, WM_EXIT", {static_cast<double>(MDI.nMDI), static_cast<double>(id)});
    Document_Window* w = Document_Window_Of(id);
    MDI.MDI_Table(id).hGLRC = 0;
    MDI_Shift_Stage_Windows(id, id);
    MDI_Shift_Post_Window(id, id);
    MDI_Delete(MDI.MDI_Table, id, id);
    Log_Table_State("MemCut_MDI, WM_EXIT");
    Log_Write_Values("MemCut_MDI, WM_EXIT", {static_cast<double>(MDI.nMDI)});
    Renumber();
    Remove_Window(w);
}

void Document_Windows_Attach(QMdiArea* area) {
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sub) {
        auto* w = qobject_cast<Document_Window*>(sub);
        if (!w) return;
        Run_Operation(Frame_Show_Fatal, [&] {
            const std::int32_t id = Document_Record_Of(Window_Key_Of(w));
            if (id == 0) return;
            w->View()->setFocus(Qt::ActiveWindowFocusReason);
            View_Menu_Marks(id);
            if (Menu_MDI != 0) Frame_Show_Menu(Menu_MDI);
            // The measuring and centering tools follow the active window through their own dialogs'
            // connections (app/tool_commands.cpp). The pixel sizes then describe the active window.
            View_Pixel_Scale(id);
        });
    });
}

void Document_Windows_Forget() {
    for (int id = 1; id <= MDI.MDI_Table.Count(); ++id) {
        MDI.MDI_Table(id).hWnd = 0;
        MDI.MDI_Table(id).hGLRC = 0;
    }
}
