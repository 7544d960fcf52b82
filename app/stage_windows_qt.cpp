#include "app/stage_windows_qt.h"

#include "app/document_windows.h"
#include "app/frame_layout.h"
#include "app/shell.h"
#include "gl/facing_flags.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"

#include <QMdiArea>

bool Stage_Window_Create(std::int32_t doc, std::string_view title) {
    // Looking along -Z at the X-Y plane, without rotation; fitted once it has a drawing area.
    View_Set_Orientation(doc, VIEW_XY, 0.0, 0.0, 0.0);
    if (!Set_MDI_Title(doc, title)) return false;
    Document_With_Context(doc, [doc] {
        View_Update_Face_Facing(doc);
        View_Zoom(doc, 2);
    });
    return true;
}

void Stage_Window_Fit(std::int32_t doc) {
    if (!Document_Window_Of(doc)) return;
    Document_With_Context(doc, [doc] { View_Zoom(doc, 2); });
    Redraw_Document(doc);
}

void Stage_Window_Show(std::int32_t doc, bool repaint_active) {
    Document_Window* w = Document_Window_Of(doc);
    if (!w) return;
    QMdiArea* area = w->mdiArea();
    if (w->isMinimized())
        w->showNormal();
    else if (area && area->currentSubWindow() == w) {
        if (repaint_active) Redraw_Document(doc);
    } else
        Activate_MDI(w);
}
