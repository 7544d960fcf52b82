#include "app/stage_highlight_install.h"

#include "app/document_windows.h"
#include "app/shell.h"
#include "model/project_tree_rebuild.h"
#include "model/tree_highlight.h"
#include "model/window_table.h"
#include "ui/project_pane.h"

#include <algorithm>
#include <utility>

namespace {

Document_Window* Window_Of_Key(Window_Key key) {
    if (key == 0) return nullptr;
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++id)
        if (MDI.MDI_Table(id).hWnd == key) return Document_Window_Of(id);
    return nullptr;
}

int Window_State(Window_Key key) {
    const Document_Window* w = Window_Of_Key(key);
    if (!w) return 0;
    int state = 0;
    if (w->isVisible()) state |= PRJ_WINDOW_VISIBLE;
    if (w->isMinimized()) state |= PRJ_WINDOW_MINIMISED;
    if (w->isMaximized()) state |= PRJ_WINDOW_MAXIMISED;
    return state;
}

void Repaint(std::int32_t id) {
    Document_Window* w = Document_Window_Of(id);
    if (!w) return;
    if (w->View()->isVisible())
        w->View()->repaint();
    else
        w->View()->update();
}

} // namespace

void Stage_Highlight_Install() {
    PRJ_Set_Pane_Selection_Sink(PRJ_Tree_Highlight_Selection);
    PRJ_Set_Tree_Caret_Sink([] {
        const Project_Tree_View* v = Project_Pane_View();
        return v ? Project_Tree_Model::Entry_Of(v->currentIndex()) : 0;
    });
    PRJ_Stage_Window_Sinks sinks;
    sinks.Active = Active_Document_Window;
    sinks.State = Window_State;
    sinks.Repaint = Repaint;
    sinks.Picture_Changed = [](std::int32_t entry) {
        if (Project_Tree_View* v = Project_Pane_View()) v->Tree_Model()->Entry_Changed(entry);
    };
    PRJ_Set_Stage_Window_Sinks(std::move(sinks));
}
