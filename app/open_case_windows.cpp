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
#include "model/display_state.h"
#include "model/post_record.h"
#include "model/project_tree_view.h"

#include <QWidget>

namespace {

// The documents and panes of the case that is open go; the job pane and the shortcut toolbar are
// only hidden.
void Close_Case_Windows() {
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

// The opened project in the frame: the document menu and project toolbars, the project, result and
// job panes shown, the workspace pane hidden.
void Show_Case_Panes(bool step_read) {
    Open_Dialog_PRJ_INFO(0);
    MDI_Menu_Refresh();
    Pane_Show(WINDOW_JOB, true);
    Open_Show_Result_Panes(step_read, true);
}

} // namespace

void Open_Case_Windows_Install() {
    Open_Case_Sinks sinks;
    sinks.Close_Windows = Close_Case_Windows;
    sinks.Create_Project_Pane = [] { Pane_Create(WINDOW_PROJECT); };
    sinks.Save_Project = [] { return Save_Project(1) == SAVE_SAVED; };
    sinks.Set_Frame_Caption = [](const std::string& case_name, std::int32_t dimension) {
        // The case name comes without its extension already.
        Frame_Caption_Set(Open_Frame_Caption(case_name, MsgBox_Text_Of(MsgBox.Caption), dimension, true));
    };
    sinks.Set_Job_State = JOB_Set_State;
    sinks.Read_Result = [](std::int32_t dimension) {
        Result_File_Read(dimension);
        return PST.Step.nStep > 0;
    };
    sinks.Show_Result_Panes = Show_Case_Panes;
    sinks.Keep_Result_File_Time = [](std::int32_t) { Result_File_Keep_Time(); };
    sinks.Check_Tool_Window_Items = Tool_Window_Marks;
    Set_Open_Case_Sinks(std::move(sinks));
}

void Open_Case_Windows_Remove() { Set_Open_Case_Sinks({}); }
