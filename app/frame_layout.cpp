#include "app/frame_layout.h"

#include "app/frame_window.h"
#include "app/project_pane_install.h"
#include "app/shell.h"
#include "app/window_keys.h"
#include "app/workspace_pane_install.h"
#include "model/post_record.h"
#include "model/project_tree_view.h"
#include "model/shell_settings.h"
#include "model/shortcut_toolbar.h"
#include "platform/fatal.h"
#include "platform/system_metrics.h"
#include "ui/shortcut_toolbar.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

std::int32_t Toolbar_Show_Offset[4] = {};

namespace {

QPointer<QDockWidget> docks[WINDOW_COUNT];

bool Is_Pane(int pane) { return pane >= WINDOW_PROJECT && pane <= WINDOW_JOB; }

const char* Pane_Name(int pane) {
    switch (pane) {
    case WINDOW_PROJECT:
        return "Dialog_PRJ";
    case WINDOW_WORKSPACE:
        return "Dialog_WSP";
    case WINDOW_POSTPROCESSING:
        return "Dialog_PST";
    default:
        return "Dialog_JOB";
    }
}

Qt::DockWidgetArea Pane_Area(int pane) {
    switch (pane) {
    case WINDOW_PROJECT:
    case WINDOW_WORKSPACE:
        return Qt::LeftDockWidgetArea;
    case WINDOW_POSTPROCESSING:
        return Qt::RightDockWidgetArea;
    default:
        return Qt::BottomDockWidgetArea;
    }
}

// The left panes' common rule; `beside` is the pane this one stands right of (0 for none).
void Layout_Left_Pane(int pane, int beside, const Frame_Furniture& f) {
    Window_Record& p = Window[pane];
    p.Y = 0;
    p.X = 0;
    if (p.Width > f.Client_Width - PANE_EDGE_MARGIN || p.Width == 0 || f.Client_Height == 0)
        p.Width = PANE_LEFT_DEFAULT_WIDTH;
    p.Height = f.Client_Height;
    p.X += f.Left_Column;
    if (beside != 0 && f.Shown[beside]) p.X += Window[beside].Width;
    p.Y += f.Top_Row;
    p.Height -= f.Top_Row + f.Status_Height;
    if (f.Shown[WINDOW_JOB]) p.Height -= std::max(Window[WINDOW_JOB].Height, PANE_JOB_MINIMUM_HEIGHT);
}

void Rect_Of(const QRect& g, std::int32_t r[4]) {
    r[0] = g.left();
    r[1] = g.top();
    r[2] = g.right() + 1;
    r[3] = g.bottom() + 1;
}

QPointer<Shortcut_Palette> toolbar_show;

int Menu_Bar_Bottom(Frame_Window* frame) {
    QWidget* menu = frame->menuWidget();
    return menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
}

// A pane (or the document area, WINDOW_MDI_CLIENT) as the layout placed it, in screen pixels: the
// Window records count from the top of the frame's client area below the menu bar.
Toolbar_Show_Pane Screen_Pane(Frame_Window* frame, int pane, bool visible) {
    const Window_Record& r = Window[pane];
    const QPoint corner = frame->mapToGlobal(QPoint(r.X, r.Y + Menu_Bar_Bottom(frame)));
    return {visible, corner.x(), corner.y(), r.Width, r.Height};
}

// Gives the shown docks the sizes of their records.
void Apply_Dock_Sizes(Frame_Window* frame, const Frame_Furniture& f) {
    QList<QDockWidget*> across;
    QList<int> widths;
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING}) {
        if (!f.Shown[pane] || !docks[pane]) continue;
        across.append(docks[pane].data());
        widths.append(Window[pane].Width);
    }
    if (!across.isEmpty()) frame->resizeDocks(across, widths, Qt::Horizontal);
    if (f.Shown[WINDOW_JOB] && docks[WINDOW_JOB])
        frame->resizeDocks({docks[WINDOW_JOB].data()}, {Window[WINDOW_JOB].Height}, Qt::Vertical);
}

} // namespace

void Layout_Pane_PRJ(const Frame_Furniture& f) { Layout_Left_Pane(WINDOW_PROJECT, 0, f); }

void Layout_Pane_WSP(const Frame_Furniture& f) { Layout_Left_Pane(WINDOW_WORKSPACE, WINDOW_PROJECT, f); }

void Layout_Pane_PST(const Frame_Furniture& f) {
    Window_Record& p = Window[WINDOW_POSTPROCESSING];
    // A divider at the bottom of the pane stays at the bottom when the pane changes height.
    if (PST.Layout.Show_State == 1 && PST.Layout.Split > p.Height - 31)
        PST.Layout.Split = Get_System_Metric(SM_CYFULLSCREEN);
    const std::int32_t x = f.Client_Width - p.Width;
    if (x < PANE_EDGE_MARGIN || p.Width == 0 || f.Client_Height == 0) {
        p.X = f.Client_Width - PANE_PST_DEFAULT_WIDTH;
        p.Width = PANE_PST_DEFAULT_WIDTH;
    } else {
        p.X = x;
    }
    p.Y = f.Top_Row;
    p.Height = f.Client_Height - f.Top_Row - f.Status_Height;
    if (PST.Layout.Show_State != 3 && PST.Layout.Show_State != 6) {
        PST.Layout.Show_State = 1;
        if (PST.Layout.Split <= 0) PST.Layout.Split = 0;
        if (PST.Layout.Split > p.Height - 30) PST.Layout.Split = p.Height - 32;
    }
}

void Layout_Pane_JOB(const Frame_Furniture& f) {
    Window_Record& p = Window[WINDOW_JOB];
    const std::int32_t w = f.Client_Width + 1;
    std::int32_t y = f.Client_Height - p.Height;
    if (y < -1) y = 0;
    if (p.Height < PANE_JOB_MINIMUM_HEIGHT) {
        p.Height = PANE_JOB_MINIMUM_HEIGHT;
        y = f.Client_Height - PANE_JOB_MINIMUM_HEIGHT;
    }
    if (y + p.Height >= f.Client_Height) p.Height = f.Client_Height - y;
    if (w == 0 || p.Height == 0) {
        p.X = 0;
        p.Y = f.Client_Height - PANE_JOB_MINIMUM_HEIGHT;
        p.Width = w;
        p.Height = PANE_JOB_MINIMUM_HEIGHT;
    } else {
        p.X = 0;
        p.Y = y;
        p.Width = w;
    }
    p.X += f.Left_Column;
    p.Width -= f.Left_Column + (f.Shown[WINDOW_POSTPROCESSING] ? Window[WINDOW_POSTPROCESSING].Width : 0);
    p.Y -= f.Status_Height;
}

bool Layout_MDI_Client(const Frame_Furniture& f) {
    Window_Record& c = Window[WINDOW_MDI_CLIENT];
    const bool fresh = c.X == 0 || c.Y == 0 || c.Width == 0 || c.Height == 0;
    c.X = f.Left_Column;
    c.Y = f.Top_Row;
    c.Width = f.Client_Width - f.Left_Column;
    c.Height = f.Client_Height - f.Top_Row - f.Status_Height;
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE}) {
        if (!f.Shown[pane]) continue;
        c.X += Window[pane].Width;
        c.Width -= Window[pane].Width;
        c.Y = Window[pane].Y;
        c.Height = Window[pane].Height;
    }
    if (f.Shown[WINDOW_POSTPROCESSING]) c.Width -= Window[WINDOW_POSTPROCESSING].Width;
    if (f.Shown[WINDOW_JOB]) c.Height = Window[WINDOW_JOB].Y - c.Y;
    return fresh;
}

void Place_Toolbar_Show_Rect(std::int32_t mode, const std::int32_t frame[4], const std::int32_t toolbar[4],
                             std::int32_t& left, std::int32_t& top) {
    const std::int32_t fw = frame[2] - frame[0], fh = frame[3] - frame[1];
    const std::int32_t tw = toolbar[2] - toolbar[0], th = toolbar[3] - toolbar[1];
    if (mode == 4) {
        Toolbar_Show_Offset[0] = toolbar[0] - frame[0];
        Toolbar_Show_Offset[1] = toolbar[1] - frame[1];
        Toolbar_Show_Offset[2] = 0;
        Toolbar_Show_Offset[3] = 0;
    }
    const std::int32_t cl = frame[0] + Toolbar_Show_Offset[0], ct = frame[1] + Toolbar_Show_Offset[1];
    const std::int32_t cr = cl + tw, cb = ct + th;
    // The frame's right and bottom edges count as outside.
    auto inside = [frame](std::int32_t x, std::int32_t y) {
        return x >= frame[0] && x < frame[2] && y >= frame[1] && y < frame[3];
    };
    if (!(inside(cl, ct) && inside(cr, cb))) {
        if (cl < frame[0]) Toolbar_Show_Offset[0] = 0;
        if (cr > frame[2]) Toolbar_Show_Offset[0] = fw - tw;
        if (ct < frame[1]) Toolbar_Show_Offset[1] = 0;
        if (cb > frame[3]) Toolbar_Show_Offset[1] = fh - th;
    }
    left = frame[0] + Toolbar_Show_Offset[0];
    top = frame[1] + Toolbar_Show_Offset[1];
}

Frame_Furniture Frame_Furniture_Now() {
    Frame_Furniture f;
    Frame_Window* frame = Frame();
    if (!frame) return f;
    const int menu_bottom = Menu_Bar_Bottom(frame);
    f.Client_Width = frame->width();
    f.Client_Height = std::max(frame->height() - menu_bottom, 0);
    for (QToolBar* bar : frame->findChildren<QToolBar*>()) {
        if (bar->isHidden() || bar->isFloating() || bar->parentWidget() != frame) continue;
        const QRect g = bar->geometry();
        switch (frame->toolBarArea(bar)) {
        case Qt::TopToolBarArea:
            f.Top_Row = std::max(f.Top_Row, g.bottom() + 1 - menu_bottom);
            break;
        case Qt::LeftToolBarArea:
            f.Left_Column = std::max(f.Left_Column, g.right() + 1);
            break;
        default:
            break;
        }
    }
    QStatusBar* status = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (status && !status->isHidden()) f.Status_Height = status->height();
    for (int pane = WINDOW_PROJECT; pane <= WINDOW_JOB; ++pane) f.Shown[pane] = Pane_Visible(pane);
    return f;
}

QDockWidget* Pane_Dock(int pane) { return Is_Pane(pane) ? docks[pane].data() : nullptr; }

bool Pane_Create(int pane) {
    if (!Is_Pane(pane)) return false;
    Frame_Window* frame = Frame();
    if (!frame) return false;
    if (!docks[pane]) {
        auto* dock = new QDockWidget(frame);
        dock->setObjectName(Pane_Name(pane));
        // Docked for good: shown and hidden by the Tool Windows commands, resized at their borders.
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        // An empty title bar: its empty layout gives it a size hint of 0 by 0 (a bare widget has none,
        // which the dock would take as a negative height).
        auto* no_title = new QWidget(dock);
        (new QHBoxLayout(no_title))->setContentsMargins(0, 0, 0, 0);
        no_title->setFixedSize(0, 0);
        dock->setTitleBarWidget(no_title);
        auto* contents = new QWidget(dock);
        contents->setObjectName(QString(Pane_Name(pane)) + "_Contents");
        auto* layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
        dock->setWidget(contents);
        if (pane == WINDOW_JOB) dock->setMinimumHeight(PANE_JOB_MINIMUM_HEIGHT);
        frame->addDockWidget(Pane_Area(pane), dock);
        dock->hide();
        docks[pane] = dock;
        if (pane == WINDOW_PROJECT) Project_Pane_Install(contents);
        if (pane == WINDOW_WORKSPACE) Workspace_Pane_Install(contents);
        // The project pane stands left of the workspace pane, whichever came first.
        if (docks[WINDOW_PROJECT] && docks[WINDOW_WORKSPACE]) {
            frame->addDockWidget(Qt::LeftDockWidgetArea, docks[WINDOW_PROJECT]);
            frame->splitDockWidget(docks[WINDOW_PROJECT], docks[WINDOW_WORKSPACE], Qt::Horizontal);
        }
    }
    Window[pane].hWnd = Window_Key_Of(docks[pane]);
    return true;
}

bool Pane_Exists(int pane) { return Pane_Dock(pane) != nullptr; }

bool Pane_Visible(int pane) {
    QDockWidget* dock = Pane_Dock(pane);
    return dock && !dock->isHidden();
}

void Pane_Show(int pane, bool show) {
    if (QDockWidget* dock = Pane_Dock(pane)) dock->setVisible(show);
}

void Pane_Destroy(int pane) {
    QDockWidget* dock = Pane_Dock(pane);
    if (!dock) return;
    if (Frame_Window* frame = Frame()) frame->removeDockWidget(dock);
    dock->hide();
    dock->deleteLater();
    docks[pane] = nullptr;
    Window[pane].hWnd = 0;
}

QWidget* Pane_Contents(int pane) {
    QDockWidget* dock = Pane_Dock(pane);
    return dock ? dock->widget() : nullptr;
}

void Relayout_Frame() {
    Frame_Window* frame = Frame();
    if (!frame) return;
    const Frame_Furniture f = Frame_Furniture_Now();
    if (docks[WINDOW_WORKSPACE]) Layout_Pane_WSP(f);
    if (docks[WINDOW_PROJECT]) Layout_Pane_PRJ(f);
    if (docks[WINDOW_POSTPROCESSING]) Layout_Pane_PST(f);
    if (docks[WINDOW_JOB]) Layout_Pane_JOB(f);
    Apply_Dock_Sizes(frame, f);
    Layout_MDI_Client(f);
    Create_Toolbar_Show();
}

void Layout_Frame() {
    Frame_Window* frame = Frame();
    if (!frame || frame->isMinimized()) return;
    Frame_Store_Geometry(*frame);
    Relayout_Frame();
}

void Frame_Store_Geometry(const Frame_Window& frame) {
    // A normal frame keeps its geometry inside the window manager's border, which is what
    // Frame_Restore_Geometry gives back: the frame keeps its size from one run to the next. A
    // maximised one keeps the whole maximised area, by which the settings know to maximise it again.
    const QRect g = frame.isMaximized() ? frame.frameGeometry() : frame.geometry();
    Window_Record& r = Window[WINDOW_FRAME];
    r.X = g.left();
    r.Y = g.top();
    r.Width = g.width();
    r.Height = g.height();
    // The next layout moves and repaints the document area in full.
    Window_Record& client = Window[WINDOW_MDI_CLIENT];
    client.X = client.Y = client.Width = client.Height = 0;
}

void Frame_Restore_Geometry(Frame_Window& frame) {
    const Window_Record& r = Window[WINDOW_FRAME];
    if (r.X != WINDOW_DEFAULT_PLACEMENT && r.Width > 0 && r.Height > 0)
        frame.setGeometry(r.X, r.Y, r.Width, r.Height);
    else
        frame.resize(1024, 768);
}

void Create_Toolbar_Show() {
    Frame_Window* frame = Frame();
    if (!frame) return;
    if (toolbar_show) {
        Toolbar_Show_States(TOOLBAR_SHOW_REFRESH);
        toolbar_show->show();
        return;
    }
    if (!Pane_Exists(WINDOW_PROJECT) && !Pane_Exists(WINDOW_WORKSPACE) && !Pane_Exists(WINDOW_POSTPROCESSING))
        return;
    auto* palette = new Shortcut_Palette(frame);
    palette->Guard = [](const std::function<void()>& work) { Run_Operation(Frame_Show_Fatal, work); };
    palette->Moved = [] {
        if (!toolbar_show) return;
        Place_Toolbar_Show(4);
        Rect_Of(toolbar_show->frameGeometry(), Pane_Layout.Toolbar_Show);
    };
    std::int32_t* stored = Pane_Layout.Toolbar_Show;
    if (Toolbar_Show_Never_Placed(stored)) {
        auto pane = [frame](int which) { return Screen_Pane(frame, which, Pane_Visible(which)); };
        const Toolbar_Show_Pane documents = Screen_Pane(frame, WINDOW_MDI_CLIENT, true);
        Toolbar_Show_Default_Place(pane(WINDOW_WORKSPACE), pane(WINDOW_PROJECT), pane(WINDOW_POSTPROCESSING),
                                   documents, stored[0], stored[1]);
    }
    palette->Placing = true;
    palette->move(stored[0], stored[1]);
    palette->Placing = false;
    toolbar_show = palette;
    // Its offset from the frame comes from where it stands now, kept inside the frame.
    Place_Toolbar_Show(4);
    palette->show();
}

void Toolbar_Show_Close() {
    if (!toolbar_show) return;
    Shortcut_Palette* palette = toolbar_show.data();
    toolbar_show = nullptr;
    palette->hide();
    Toolbar_Show_Forget();
    palette->deleteLater();
}

QWidget* Toolbar_Show_Window() { return toolbar_show.data(); }

void Place_Toolbar_Show(std::int32_t mode) {
    Frame_Window* frame = Frame();
    if (!frame || !toolbar_show) return;
    std::int32_t f[4], t[4];
    Rect_Of(frame->frameGeometry(), f);
    Rect_Of(toolbar_show->frameGeometry(), t);
    std::int32_t left = 0, top = 0;
    Place_Toolbar_Show_Rect(mode, f, t, left, top);
    if (left == t[0] && top == t[1]) return;
    toolbar_show->Placing = true;
    toolbar_show->move(left, top);
    toolbar_show->Placing = false;
}

void Clamp_Rect_To_Screen(std::int32_t rect[4]) {
    // Shifts the span [low, high] into [0, limit] where it fits; one too long keeps its far end at
    // the limit.
    auto clamp_span = [](std::int32_t& low, std::int32_t& high, std::int32_t limit) {
        if (low < 0) {
            high -= low;
            low = 0;
        }
        if (high > limit) {
            low -= high - limit;
            high = limit;
        }
    };
    clamp_span(rect[0], rect[2], Get_System_Metric(SM_CXFULLSCREEN));
    clamp_span(rect[1], rect[3], Get_System_Metric(SM_CYFULLSCREEN));
}

void Fit_Window_To_Client(QWidget* window, std::int32_t rect[4]) {
    if (!window) return;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const int left_edge = inner.left() - outer.left();
    const int top_edge = inner.top() - outer.top();
    const int right_edge = outer.right() - inner.right();
    const int bottom_edge = outer.bottom() - inner.bottom();
    int menu = 0;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QWidget* bar = main->menuWidget();
        if (bar && !bar->isHidden()) menu = bar->sizeHint().height();
    }
    const std::int32_t width = rect[2] - rect[0];
    const std::int32_t height = rect[3] - rect[1];
    std::int32_t result[4] = {rect[0], rect[1], rect[0] + left_edge + width + right_edge,
                              rect[1] + top_edge + menu + height + bottom_edge};
    Clamp_Rect_To_Screen(result);
    window->move(result[0], result[1]);
    window->resize(width, height + menu);
    std::copy(result, result + 4, rect);
}

std::int32_t Get_Menu_Bar_Height(QWidget* window) {
    if (!window) return 0;
    std::int32_t height = window->geometry().top() - window->frameGeometry().top();
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QWidget* bar = main->menuWidget();
        if (bar && !bar->isHidden()) height += bar->height();
    }
    return height;
}

void Activate_MDI(QWidget* document) {
    auto* sub = qobject_cast<QMdiSubWindow*>(document);
    if (!sub) return;
    if (sub->isMinimized()) {
        sub->showNormal();
        return;
    }
    QMdiArea* area = sub->mdiArea();
    if (area && area->currentSubWindow() != sub) area->setActiveSubWindow(sub);
}

void Bring_To_Top(QWidget* window) {
    if (!window) return;
    const bool visible = window->isVisible();
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (visible) window->show();
    }
    window->raise();
}

void Window_Reapply_Position(QWidget* window) {
    if (!window) return;
    window->raise();
    window->activateWindow();
}
