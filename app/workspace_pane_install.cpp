/*
 * Builds the workspace list in the given contents, points the key routes at it, and connects the
 * pane's tree keys once only.
 */
#include "app/workspace_pane_install.h"

#include "app/message_loop.h"
#include "model/shell/display_state.h"
#include "ui/workspace/workspace_pane.h"

void Workspace_Pane_Install(QWidget* contents) {
    Workspace_List_View* view = Workspace_Pane_Create(contents);
    if (!view) return;
    Key_Routes.Workspace_List = view;
    static bool routed = false;
    if (!routed) Route_Pane_Tree_Keys(WINDOW_WORKSPACE, Workspace_Pane_Key);
    routed = true;
}
