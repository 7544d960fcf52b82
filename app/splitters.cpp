#include "app/splitters.h"

#include "app/frame_window.h"
#include "app/shell.h"

#include <QDockWidget>

#include <algorithm>

namespace {

std::int32_t Right_Edge(int pane) { return Window[pane].X + Window[pane].Width; }

// The panes' moving edges when a drag began: project right, workspace right, post-processing left,
// job top; -1 for a pane not shown.
std::int32_t begun[WINDOW_COUNT] = {-1, -1, -1, -1, -1, -1};
bool drag_noted = false;

void Edges_Now(std::int32_t edges[WINDOW_COUNT]) {
    std::fill(edges, edges + WINDOW_COUNT, -1);
    Frame_Window* frame = Frame();
    if (!frame) return;
    QWidget* menu = frame->menuWidget();
    const int menu_bottom = menu && !menu->isHidden() ? menu->geometry().bottom() + 1 : 0;
    for (int pane = WINDOW_PROJECT; pane <= WINDOW_JOB; ++pane) {
        QDockWidget* dock = Pane_Dock(pane);
        if (!dock || dock->isHidden()) continue;
        const QRect g = dock->geometry();
        switch (pane) {
        case WINDOW_PROJECT:
        case WINDOW_WORKSPACE:
            edges[pane] = g.right() + 1;
            break;
        case WINDOW_POSTPROCESSING:
            edges[pane] = g.left();
            break;
        default:
            edges[pane] = g.top() - menu_bottom;
            break;
        }
    }
}

} // namespace

void Splitter_Limits(int splitter, const Frame_Furniture& f, const Splitter_Panes& panes, std::int32_t& low,
                     std::int32_t& high) {
    const bool* exists = panes.Exists;
    switch (splitter) {
    case SPLITTER_PRJ: {
        std::int32_t right = f.Client_Width;
        if (f.Shown[WINDOW_WORKSPACE]) {
            right = Right_Edge(WINDOW_WORKSPACE);
        } else {
            right -= Window[WINDOW_WORKSPACE].Width;
            if (exists[WINDOW_POSTPROCESSING]) right -= Window[WINDOW_POSTPROCESSING].Width;
        }
        low = PANE_EDGE_MARGIN;
        high = right - PANE_EDGE_MARGIN;
        break;
    }
    case SPLITTER_WSP: {
        const std::int32_t left = exists[WINDOW_PROJECT] ? Right_Edge(WINDOW_PROJECT) : 0;
        const std::int32_t right =
            exists[WINDOW_POSTPROCESSING] ? Window[WINDOW_POSTPROCESSING].X : f.Client_Width;
        low = left + PANE_EDGE_MARGIN;
        high = right - PANE_EDGE_MARGIN;
        break;
    }
    case SPLITTER_PST: {
        std::int32_t left = 0;
        if (exists[WINDOW_WORKSPACE])
            left = Right_Edge(WINDOW_WORKSPACE);
        else if (exists[WINDOW_PROJECT])
            left = Right_Edge(WINDOW_PROJECT);
        low = left + PANE_EDGE_MARGIN;
        high = f.Client_Width - PANE_EDGE_MARGIN;
        break;
    }
    default:
        low = f.Top_Row;
        high = f.Client_Height - f.Status_Height - Job_Pane_Least_Height(f);
        break;
    }
    // A frame too small for both margins: the edge stays at the lower bound.
    if (high < low) high = low;
}

void Splitter_Drop_At(int splitter, std::int32_t position, const Frame_Furniture& f,
                      const Splitter_Panes& panes) {
    std::int32_t low = 0, high = 0;
    Splitter_Limits(splitter, f, panes, low, high);
    const std::int32_t edge = std::clamp(position, low, high);
    Window_Record& prj = Window[WINDOW_PROJECT];
    Window_Record& wsp = Window[WINDOW_WORKSPACE];
    Window_Record& pst = Window[WINDOW_POSTPROCESSING];
    Window_Record& job = Window[WINDOW_JOB];
    switch (splitter) {
    case SPLITTER_PRJ:
        prj.Width = edge - prj.X;
        if (f.Shown[WINDOW_WORKSPACE]) {
            // The workspace pane keeps its right edge.
            const std::int32_t right = Right_Edge(WINDOW_WORKSPACE);
            wsp.X = prj.X + prj.Width;
            wsp.Width = right - wsp.X;
        } else {
            wsp.X = prj.X + prj.Width;
        }
        break;
    case SPLITTER_WSP:
        wsp.Width = edge - wsp.X;
        break;
    case SPLITTER_PST: {
        const std::int32_t d = edge - pst.X;
        pst.X += d;
        pst.Width -= d;
        job.Width += d;
        break;
    }
    case SPLITTER_JOB:
    case SPLITTER_JOB_ONLINE: {
        const std::int32_t least = Job_Pane_Least_Height(f);
        const std::int32_t d = edge - job.Y;
        const std::int32_t height = job.Height - d;
        if (height >= least) {
            job.Y += d;
            job.Height = height;
            prj.Height += d;
            wsp.Height += d;
        } else {
            const std::int32_t old_y = job.Y;
            job.Height = least;
            job.Y = f.Client_Height - f.Status_Height - least;
            prj.Height += job.Y - old_y;
            wsp.Height += job.Y - old_y;
        }
        break;
    }
    default:
        break;
    }
}

void Splitter_Begin() {
    Edges_Now(begun);
    drag_noted = std::any_of(begun, begun + WINDOW_COUNT, [](std::int32_t e) { return e >= 0; });
}

void Splitter_Drop() {
    if (!drag_noted) return;
    drag_noted = false;
    std::int32_t now[WINDOW_COUNT];
    Edges_Now(now);
    const Frame_Furniture f = Frame_Furniture_Now();
    Splitter_Panes panes;
    for (int pane = WINDOW_PROJECT; pane <= WINDOW_JOB; ++pane) panes.Exists[pane] = Pane_Exists(pane);
    struct Edge {
        int Pane;
        int Splitter;
    } const order[] = {{WINDOW_PROJECT, SPLITTER_PRJ},
                       {WINDOW_WORKSPACE, SPLITTER_WSP},
                       {WINDOW_POSTPROCESSING, SPLITTER_PST},
                       {WINDOW_JOB, Edition == 0 ? SPLITTER_JOB : SPLITTER_JOB_ONLINE}};
    for (const Edge& e : order) {
        if (begun[e.Pane] < 0 || now[e.Pane] < 0 || begun[e.Pane] == now[e.Pane]) continue;
        Splitter_Drop_At(e.Splitter, now[e.Pane], f, panes);
        Relayout_Frame();
        return;
    }
}
