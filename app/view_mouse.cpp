/*
 * Carries out what the view gesture handlers ask of a document window, identified by its id.
 * Document_Acts implements the gesture interface by forwarding to the shell, the window's view
 * widget, the selection pass and the model drags. Acts that need the view widget look it up on
 * each call and do nothing when it is missing.
 */
#include "app/view_mouse.h"

#include "app/document_windows.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "gl/select_render.h"
#include "gl/view_navigation.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/model_transform_drag.h"
#include "ui/post_view/graph_popup.h"

#include <QPoint>

namespace {

constexpr std::int32_t VIEW_MOUSE_ZOOM_EXTENTS = 2323;

Document_View* View_Of(std::int32_t id) {
    Document_Window* w = Document_Window_Of(id);
    return w ? w->View() : nullptr;
}

// A point of the window in device pixels (y from the top) on the screen.
bool Screen_Point(std::int32_t id, int x, int y, int& sx, int& sy) {
    Document_View* view = View_Of(id);
    if (!view) return false;
    const double ratio = view->devicePixelRatioF();
    // Qt maps in logical pixels, so device pixels are divided by the ratio first: at a ratio of
    // 1.5, x = 300 becomes 200 before it is mapped to the screen.
    const QPoint global = view->mapToGlobal(QPointF(x / ratio, y / ratio)).toPoint();
    sx = global.x(), sy = global.y();
    return true;
}

class Document_Acts : public View_Gesture_Acts {
public:
    // The step has marked the window for a quick frame; its next paint draws it.
    void Quick_Frame(std::int32_t id) override { Redraw_Document(id); }

    // The full frame: a quick frame still pending is dropped.
    void Redraw(std::int32_t id) override {
        // Taking the pending quick mark must come before the repaint, or that paint would draw the
        // quick frame instead of the full one.
        View_Take_Quick_Redraw(id);
        Redraw_Document(id);
    }

    void Rubber_Band(std::int32_t id) override {
        if (Document_View* view = View_Of(id)) view->Show_Rubber_Band(Mouse_Drag.P0, Mouse_Drag.P2);
    }

    void Select_Render(std::int32_t id) override {
        // The selection pass draws with OpenGL, so it runs inside the window's own context.
        Document_With_Context(id, [id] { View_Select_Render(id); });
    }

    // The positioner's model drags.
    bool Drag_Step(std::int32_t id, std::int32_t state) override {
        // Stays 0 for a state that is neither drag, so the caller then gets false, meaning nothing
        // to redraw.
        std::int32_t redraw = 0;
        if (state == PICK_STATE_DRAG_TRANSLATE)
            Drag_Translate_Models(id, redraw);
        else if (state == PICK_STATE_DRAG_ROTATE)
            Drag_Rotate_Models(id, redraw);
        return redraw == 1;
    }

    void Context_Menu(std::int32_t id, int x, int y) override {
        int sx = 0, sy = 0;
        if (Screen_Point(id, x, y, sx, sy)) Document_Context_Menu(id, sx, sy);
    }

    void Graph_Menu(std::int32_t id, int x, int y) override {
        int sx = 0, sy = 0;
        if (Screen_Point(id, x, y, sx, sy)) Graph_Popup_Menu(id, sx, sy);
    }

    void Zoom_Extents(std::int32_t id) override {
        std::int32_t result = 0;
        // Goes through the menu command, so the gesture and the menu item share one path; the
        // result is not used.
        Mdi_Menu_Command(id, VIEW_MOUSE_ZOOM_EXTENTS, result);
    }
};

} // namespace

View_Gesture_Acts& Document_Gesture_Acts() {
    // One shared object, created on first use, so the returned reference stays valid after the
    // call.
    static Document_Acts acts;
    return acts;
}

void Graph_Popup_Menu(std::int32_t, int x, int y) { Graph_Popup_Track(Frame(), QPoint(x, y)); }
