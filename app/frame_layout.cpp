#include "app/frame_layout.h"

#include "app/frame_window.h"
#include "app/job_pane_install.h"
#include "app/online_pane_install.h"
#include "app/post_pane_install.h"
#include "app/project_pane_install.h"
#include "app/shell.h"
#include "app/workspace_pane_install.h"
#include "base/dialog_font.h"
#include "model/project/post_toolbar_column.h"
#include "model/project/shortcut_toolbar.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"
#include "platform/fatal.h"
#include "platform/qt/window_keys.h"
#include "platform/system_metrics.h"
#include "ui/project/shortcut_toolbar.h"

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
    if (f.Shown[WINDOW_JOB]) p.Height -= std::max(Window[WINDOW_JOB].Height, Job_Pane_Least_Height(f));
}

QPointer<QDockWidget> toolbar_show;
QPointer<Shortcut_Palette> toolbar_show_palette;
// The pane the shortcut toolbar's column was last docked beside; cleared when a pane is made, since
// docking a pane may move the column.
QPointer<QDockWidget> toolbar_show_anchor;

int Menu_Bar_Bottom(Frame_Window* frame) {
    QWidget* menu = frame->menuWidget();
    return menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
}

// Above the palette in its column: the design's 200 pixels below the panes' top, less when the column
// is too short to hold both.
constexpr int TOOLBAR_SHOW_TOP = 200;

// A dock docked for good (shown and hidden by the program, resized at its borders only) with an empty
// title bar: its empty layout gives it a size hint of 0 by 0 (a bare widget has none, which the dock
// would take as a negative height).
QDockWidget* Make_Bare_Dock(Frame_Window* frame, const char* name) {
    auto* dock = new QDockWidget(frame);
    dock->setObjectName(name);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* no_title = new QWidget(dock);
    (new QHBoxLayout(no_title))->setContentsMargins(0, 0, 0, 0);
    no_title->setFixedSize(0, 0);
    dock->setTitleBarWidget(no_title);
    return dock;
}

// The column of the shortcut toolbar: a dock without a title holding the palette near its top.
QDockWidget* Make_Toolbar_Show_Dock(Frame_Window* frame) {
    QDockWidget* dock = Make_Bare_Dock(frame, "Dialog_Toolbar_Show");
    auto* column = new QWidget(dock);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(0, TOOLBAR_SHOW_TOP, QSizePolicy::Minimum, QSizePolicy::Preferred));
    auto* palette = new Shortcut_Palette(column);
    toolbar_show_palette = palette;
    palette->Guard = [](const std::function<void()>& work) { Run_Operation(Frame_Show_Fatal, work); };
    layout->addWidget(palette, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    dock->setWidget(column);
    dock->setFixedWidth(palette->Fit_Size().width() + 4);
    return dock;
}

// Docks the column right beside the panes: right of the left panes (the workspace pane stands right
// of the project pane), or left of the post-processing pane when no left pane shows.
void Dock_Toolbar_Show(Frame_Window* frame) {
    QDockWidget* dock = toolbar_show.data();
    QDockWidget* left = Pane_Visible(WINDOW_WORKSPACE) ? docks[WINDOW_WORKSPACE].data()
                        : Pane_Visible(WINDOW_PROJECT) ? docks[WINDOW_PROJECT].data()
                                                       : nullptr;
    QDockWidget* right =
        !left && Pane_Visible(WINDOW_POSTPROCESSING) ? docks[WINDOW_POSTPROCESSING].data() : nullptr;
    QDockWidget* anchor = left ? left : right;
    if (!anchor || anchor == toolbar_show_anchor.data()) return;
    if (left) {
        frame->addDockWidget(Qt::LeftDockWidgetArea, dock);
        frame->splitDockWidget(left, dock, Qt::Horizontal);
    } else {
        frame->addDockWidget(Qt::RightDockWidgetArea, dock);
        frame->splitDockWidget(dock, right, Qt::Horizontal);
    }
    toolbar_show_anchor = anchor;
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

std::int32_t Job_Pane_Least_Height(const Frame_Furniture& f) {
    return std::max(PANE_JOB_MINIMUM_HEIGHT, f.Job_Contents_Height);
}

void Layout_Pane_PRJ(const Frame_Furniture& f) { Layout_Left_Pane(WINDOW_PROJECT, 0, f); }

void Layout_Pane_WSP(const Frame_Furniture& f) { Layout_Left_Pane(WINDOW_WORKSPACE, WINDOW_PROJECT, f); }

void Layout_Pane_PST(const Frame_Furniture& f) {
    Window_Record& p = Window[WINDOW_POSTPROCESSING];
    // A divider at the bottom of the pane stays at the bottom when the pane changes height; a pane
    // not laid out before has no bottom yet (its divider starts where the pane puts it).
    if (PST.Layout.Show_State == 1 && p.Height > 0 && PST.Layout.Split > p.Height - 31)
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
    const std::int32_t least = Job_Pane_Least_Height(f);
    const std::int32_t w = f.Client_Width + 1;
    std::int32_t y = f.Client_Height - p.Height;
    if (y < -1) y = 0;
    if (p.Height < least) {
        p.Height = least;
        y = f.Client_Height - least;
    }
    if (y + p.Height >= f.Client_Height) p.Height = f.Client_Height - y;
    if (w == 0 || p.Height == 0) {
        p.X = 0;
        p.Y = f.Client_Height - least;
        p.Width = w;
        p.Height = least;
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
    // The shortcut toolbar's column stands beside the panes.
    c.X += f.Shortcut_Left;
    c.Width -= f.Shortcut_Left + f.Shortcut_Right;
    if (f.Shown[WINDOW_JOB]) c.Height = Window[WINDOW_JOB].Y - c.Y;
    return fresh;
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
    if (QWidget* job = Pane_Contents(WINDOW_JOB)) f.Job_Contents_Height = job->minimumSizeHint().height();
    if (toolbar_show && !toolbar_show->isHidden()) {
        const int width = toolbar_show->width();
        if (frame->dockWidgetArea(toolbar_show) == Qt::LeftDockWidgetArea)
            f.Shortcut_Left = width;
        else
            f.Shortcut_Right = width;
    }
    return f;
}

QDockWidget* Pane_Dock(int pane) { return Is_Pane(pane) ? docks[pane].data() : nullptr; }

bool Pane_Create(int pane) {
    if (!Is_Pane(pane)) return false;
    Frame_Window* frame = Frame();
    if (!frame) return false;
    if (!docks[pane]) {
        // Shown and hidden by the Tool Windows commands.
        QDockWidget* dock = Make_Bare_Dock(frame, Pane_Name(pane));
        auto* contents = new QWidget(dock);
        contents->setObjectName(QString(Pane_Name(pane)) + "_Contents");
        auto* layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
        dock->setWidget(contents);
        if (pane == WINDOW_JOB) dock->setMinimumHeight(PANE_JOB_MINIMUM_HEIGHT);
        frame->addDockWidget(Pane_Area(pane), dock);
        dock->hide();
        docks[pane] = dock;
        toolbar_show_anchor = nullptr;
        // Each pane shows its controls in the shared dialog font, as the dialogs do: given before
        // the controls are made, so that they measure their texts in it.
        Dialog_Font_Apply(Window_Key_Of(contents));
        if (pane == WINDOW_PROJECT) Project_Pane_Install(contents);
        if (pane == WINDOW_WORKSPACE) Workspace_Pane_Install(contents);
        if (pane == WINDOW_POSTPROCESSING) Post_Pane_Install(contents);
        // The online edition's pane at this place is the online pane, not the local job monitor.
        if (pane == WINDOW_JOB) {
            if (Edition == 0)
                Job_Pane_Install(contents);
            else
                Online_Pane_Install(contents);
        }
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
    // The dock itself never gets less than its contents show whole.
    if (docks[WINDOW_JOB]) docks[WINDOW_JOB]->setMinimumHeight(Job_Pane_Least_Height(f));
    if (docks[WINDOW_WORKSPACE]) Layout_Pane_WSP(f);
    if (docks[WINDOW_PROJECT]) Layout_Pane_PRJ(f);
    if (docks[WINDOW_POSTPROCESSING]) Layout_Pane_PST(f);
    if (docks[WINDOW_JOB]) Layout_Pane_JOB(f);
    // The shortcut toolbar's column first: docking it moves the panes' borders.
    Create_Toolbar_Show();
    Apply_Dock_Sizes(frame, f);
    Layout_MDI_Client(Frame_Furniture_Now());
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
        Dock_Toolbar_Show(frame);
        toolbar_show->show();
        return;
    }
    if (!Pane_Exists(WINDOW_PROJECT) && !Pane_Exists(WINDOW_WORKSPACE) && !Pane_Exists(WINDOW_POSTPROCESSING))
        return;
    toolbar_show = Make_Toolbar_Show_Dock(frame);
    toolbar_show_anchor = nullptr;
    Dock_Toolbar_Show(frame);
    toolbar_show->show();
    // The new palette's post-processing column follows the pane and the result shown.
    Pst_Enable_Controls(TOOLBAR_SHOW_REFRESH);
}

void Toolbar_Show_Close() {
    if (!toolbar_show) return;
    QDockWidget* dock = toolbar_show.data();
    toolbar_show = nullptr;
    toolbar_show_anchor = nullptr;
    if (Frame_Window* frame = Frame()) frame->removeDockWidget(dock);
    dock->hide();
    Toolbar_Show_Forget();
    dock->deleteLater();
}

QWidget* Toolbar_Show_Window() { return toolbar_show.data(); }

Shortcut_Palette* Toolbar_Show_Palette_Widget() {
    return toolbar_show ? toolbar_show_palette.data() : nullptr;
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
