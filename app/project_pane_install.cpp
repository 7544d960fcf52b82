/*
 * Places the project tree in its pane and points the key routing and the popups at it. Each
 * successful call replaces the view the keys go to, while the route itself is registered by the
 * first one only.
 */
#include "app/project_pane_install.h"

#include "app/message_loop.h"
#include "app/shell.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "model/tree/die_group_commands.h"
#include "ui/tree/project_pane.h"

#include <QAbstractItemView>

#include <functional>

namespace {

// The kind of the active document window, 0 when none.
std::int32_t Active_Window_Kind() {
    const Window_Key active = Active_Document_Window();
    if (active == 0) return 0;
    for (std::int32_t id = 1; id <= MDI.nMDI; ++id)
        if (MDI.MDI_Table(id).hWnd == active) return MDI_Active_Kind(id);
    return 0;
}

} // namespace

void Project_Pane_Install(QWidget* contents) {
    Project_Tree_View* view = Project_Pane_Create(contents);
    // Without a view, the earlier key target and window-kind query stay as they were.
    if (!view) return;
    Key_Routes.Project_Tree = view;
    static bool routed = false;
    if (!routed) Route_Pane_Tree_Keys(WINDOW_PROJECT, Project_Pane_Key);
    routed = true;
    Project_Pane_Active_Window_Kind = Active_Window_Kind;
}
