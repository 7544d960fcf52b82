/*
 * Empties the frame for a case about to open, shows the panes of the opened one and reads its
 * result.
 */
#include "app/open_case_windows.h"

#include "app/frame_layout.h"
#include "app/open_dialogs.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "base/message_box.h"
#include "files/open_by_extension.h"
#include "files/open_case_files.h"
#include "files/project_save.h"
#include "files/result_file_access.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/tree/project_tree_view.h"

#include <QWidget>

void Open_Case_Close_Windows() {
    Close_Modeless_Dialogs();
    Toolbar_Dialogs_Close();
    Close_All_Documents();
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING})
        if (Pane_Exists(pane)) Pane_Destroy(pane);
    Pane_Show(WINDOW_JOB, false);
    Toolbar_Show_States(0); // both columns disabled until the palette is made afresh
    if (QWidget* shortcut = Toolbar_Show_Window()) shortcut->hide();
    Relayout_Frame();
}

void Open_Case_Show_Panes(bool step_read) {
    Open_Dialog_PRJ_INFO(0);
    MDI_Menu_Refresh();
    // Shown before the result panes, because Open_Show_Result_Panes follows its pane changes with
    // a relayout, which then covers the job pane too.
    Pane_Show(WINDOW_JOB, true);
    Open_Show_Result_Panes(step_read, true);
}

bool Open_Case_Read_Result(std::int32_t dimension) {
    // The outcome is taken from PST, so a step count of 0 counts as no result.
    Result_File_Read(dimension);
    return PST.Step.nStep > 0;
}
