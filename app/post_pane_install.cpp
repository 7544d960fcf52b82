/*
 * Puts the post-processing pane into its dock contents and hands the readers, the play commands
 * and the variable tree callbacks that act on it. The callbacks hold no pane pointer but ask
 * Post_Pane_Current each time they need one, so they can be installed before a pane exists and
 * leave out the pane's part while there is none.
 */
#include "app/post_pane_install.h"

#include "app/frame_layout.h"
#include "app/frame_window.h"
#include "app/message_loop.h"
#include "app/post_toolbar_install.h"
#include "app/shell.h"
#include "model/post_view/post_mirror_settings.h"
#include "model/project/post_toolbar_column.h"
#include "model/records/post_record.h"
#include "post/post_pane_layout.h"
#include "post/post_play.h"
#include "post/post_refresh.h"
#include "post/post_variable_tree.h"
#include "post/result_access.h"
#include "ui/post_view/flow_grid_dialog.h"
#include "ui/post_view/flow_line_page.h"
#include "ui/post_view/post_pane.h"
#include "ui/post_view/window_state_popup.h"

#include <QLayout>

void Post_Pane_Install(QWidget* contents) {
    // A pane already among the children ends the call, so a repeated install adds no second pane.
    if (!contents || contents->findChild<Post_Pane*>()) return;
    Post_Pane_Acts acts;
    acts.Command = [](std::int32_t command) {
        // Whatever Pst_Play_Step leaves here is dropped, so the pane's command gives no answer
        // back.
        std::int32_t handled = 0;
        Pst_Play_Step(command, handled);
    };
    Post_Toolbar_Watch_Pane(contents);
    auto* pane = new Post_Pane(std::move(acts), contents);
    if (QLayout* layout = contents->layout()) layout->addWidget(pane);
}

void Post_Pane_Sinks_Install() {
    Result_Pane_Sinks sinks;
    sinks.Step_List = [] {
        if (Post_Pane* pane = Post_Pane_Current()) pane->Rebuild_Steps();
    };
    sinks.Last_Step = [] {
        Post_Pane* pane = Post_Pane_Current();
        // Without a pane the last step is not selected either; with one, it is selected first so
        // that the pane then shows it.
        if (!pane) return;
        Pst_Show_Last_Step();
        pane->Show_Current_Step();
    };
    Result_Set_Pane_Sinks(std::move(sinks));
    Pst_Play_Acts play;
    play.Raise_View = [] {
        std::int32_t id = 0;
        Pst_Activate_View(id);
    };
    play.Window_State_Popup = Window_State_Popup;
    play.Show_Step = [] {
        if (Post_Pane* pane = Post_Pane_Current()) pane->Show_Current_Step();
    };
    play.Show_Repeat = [] {
        if (Post_Pane* pane = Post_Pane_Current()) pane->Show_Repeat();
    };
    Pst_Set_Play_Acts(std::move(play));
    Pst_Variable_Tree_Acts tree;
    tree.Close_Modeless = Close_Modeless_Dialogs;
    tree.Run_Flow_Dialog = [](bool two_d) {
        return two_d ? Flow_Grid_Dialog_Run(Frame()) : Flow_Line_Page_Run(Frame());
    };
    tree.Select_Code = [](std::int32_t code) {
        if (Post_Pane* pane = Post_Pane_Current()) pane->Select_Code(code);
    };
    Pst_Set_Variable_Tree_Acts(std::move(tree));
    // The mirror button stands in the shortcut toolbar's post-processing column, which is drawn
    // again with the picture the mirror display asks for.
    Pst_Set_Mirror_Button_Sink([](std::int32_t image) { Pst_Toolbar_Set_Image(PST_TOOLBAR_MIRROR, image); });
}
