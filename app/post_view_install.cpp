/*
 * Connects the post display refresh to the MDI document windows. It fills one set of acts, which
 * find a window by its document id when they are called, and then one set of service hooks that
 * route the post view's updates into the refresh. An id without a window is ignored by the close,
 * restore and activate acts.
 */
#include "app/post_view_install.h"

#include "app/document_windows.h"
#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/shell.h"
#include "gl/facing_flags.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "model/post_view/post_services.h"
#include "post/post_refresh.h"
#include "post/q3dsrf_entry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void Post_View_Install() {
    Pst_View_Acts acts;
    // Gives 1 for minimised, 2 for the area's current window, 3 for maximised but not current, and
    // 0 for anything else or no window. The order matters: a current window that is maximised
    // gives 2, a current one that is minimised gives 1.
    acts.State = [](std::int32_t id) {
        Document_Window* w = Document_Window_Of(id);
        if (!w) return 0;
        if (w->isMinimized()) return 1;
        QMdiArea* area = w->mdiArea();
        if (area && area->currentSubWindow() == w) return 2;
        return w->isMaximized() ? 3 : 0;
    };
    acts.Close = [](std::int32_t id) {
        if (Document_Window* w = Document_Window_Of(id)) w->close();
    };
    acts.Restore = [](std::int32_t id) {
        if (Document_Window* w = Document_Window_Of(id)) w->showNormal();
    };
    acts.Activate = [](std::int32_t id) {
        if (Document_Window* w = Document_Window_Of(id)) Activate_MDI(w);
    };
    acts.Redraw = Redraw_Document;
    acts.Zoom = [](std::int32_t id, std::int32_t mode) {
        Document_With_Context(id, [id, mode] { View_Zoom(id, mode); });
    };
    acts.Face_Facing = View_Update_Face_Facing;
    acts.Orientation = View_Set_Orientation;
    acts.Create = [](std::int32_t id, std::string_view title) { return Set_MDI_Title(id, title); };
    acts.Document_Area = [](std::int32_t& width, std::int32_t& height) {
        // Both sizes are cleared first, so a caller gets 0 by 0 while there is no frame or no MDI
        // area.
        width = height = 0;
        if (Frame_Window* f = Frame())
            if (QMdiArea* area = f->Mdi_Area()) {
                width = area->viewport()->width();
                height = area->viewport()->height();
            }
    };
    acts.Wait_Cursor = [](bool on) { on ? Wait_Cursor_On() : Wait_Cursor_Off(); };
    Pst_Set_View_Acts(std::move(acts));

    // Starts from the 3-D reader's own hooks so that its other services stay in place.
    // Results_Install adds the section hooks to this set afterwards, so this has to run before it.
    Post_Service_Hooks hooks = Q3DSRF_Service_Hooks();
    // The view covers the single character of the parameter, without a terminator, and is valid
    // only during the call.
    hooks.Update = [](char mode) { Pst_Refresh(std::string_view(&mode, 1)); };
    hooks.Open_View = Pst_Show_View;
    Set_Post_Service_Hooks(std::move(hooks));
}
