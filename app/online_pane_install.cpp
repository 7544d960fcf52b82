/*
 * Creates the online pane in the given contents and fills the online entries of Key_Routes; when
 * no pane is made, those entries stay as they were.
 */
#include "app/online_pane_install.h"

#include "app/frame_layout.h"
#include "app/message_loop.h"
#include "model/shell/display_state.h"
#include "online/case_list_page.h"
#include "online/online_pane.h"

#include <QTableView>

void Online_Pane_Install(QWidget* contents) {
    VEQ_Pane* pane = VEQ_Pane_Create(contents);
    if (!pane) return;
    Key_Routes.Online_Case_List = pane->Page()->Case_List();
    Key_Routes.Online_Listing = [] {
        return Pane_Visible(WINDOW_JOB) && Window[WINDOW_JOB].Show != 0 && VEQ_Pane_Listing();
    };
    Key_Routes.Online_Key = VEQ_Pane_Key;
}
