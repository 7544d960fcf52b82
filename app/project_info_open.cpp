#include "app/project_info_open.h"

#include "app/shell.h"
#include "app/tool_commands.h"
#include "files/project_save.h"
#include "model/process/stage_counts.h"
#include "model/project/project_info_commit.h"
#include "model/project/project_info_settle.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/workspace_module.h"
#include "model/shell/display_state.h"
#include "model/workspace/workspace_units.h"

std::function<int(PRJ_Info& working)> Project_Info_Dialog;

namespace {

int Run_Project_Info_Dialog() {
    if (Project_Info_Dialog) return Project_Info_Dialog(PRJ_Info_Edit) == 1 ? 1 : 0;
    Command_Not_Available("The project information dialog");
    return 1;
}

// The library records of project and workspace brought to the project's units, then the forming
// defaults of the working information.
void Convert_Units() { PRJ_Convert_Units_All(PRJ_Info_Edit); }

void Show_If_Exists(int pane, bool show) {
    if (Pane_Exists(pane)) Pane_Show(pane, show);
}

} // namespace

bool Open_Dialog_PRJ_INFO(std::int32_t mode) {
    int r = 0;
    if (mode == 1) {
        PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit);
        PRJ_Info_Edit.Type = PRJ.Info.Type;
        // A kind already set agrees with the simulation before the dialog reads the problem by it.
        PRJ_Info_Kind_Agree(PRJ_Info_Edit);
        PRJ.Pending_Item = 0;
        r = Run_Project_Info_Dialog();
        // Cancel (or Esc) makes no project: the frame, its menus, toolbars and panes and the project
        // information stay as they were before New.
        if (r == 0) return false;
        const bool changed = PRJ_Info_Take_Working_Copy();
        // The forming temperature that the project's stages start with follows cold or hot forming.
        Zaveduv_New_Stage.Reset_Temperature_Value = PRJ_Info_Forming_Temperature(PRJ.Info.Zaveduv);
        if (changed) PRJ_Forming_Fill(Zaveduv_New_Stage);
        // The workspace converts to the unit of the information just settled.
        PRJ_Info_Copy(PRJ.Info, WSP.Info);
        Convert_Units();
        Pane_Create(WINDOW_PROJECT);
        Pane_Create(WINDOW_WORKSPACE);
    } else if (mode == 0) {
        PRJ_Info_Copy(PRJ.Info, PRJ_Info_Edit);
        PRJ_Info_Edit.Type = PRJ.Info.Type;
        Pane_Create(WINDOW_PROJECT);
        r = 1;
    } else {
        Convert_Units();
        Pane_Create(WINDOW_PROJECT);
        Pane_Show(WINDOW_PROJECT, false);
    }

    File_Toolbar_Project_States();
    Toolbars_Show_Project(true);
    Frame_Show_Menu(Menu_MDI);

    Show_If_Exists(WINDOW_PROJECT, r != 0);
    Show_If_Exists(WINDOW_WORKSPACE, true);
    Show_If_Exists(WINDOW_POSTPROCESSING, false);
    Show_If_Exists(WINDOW_JOB, false);
    Relayout_Frame();

    MDI_Menu_States();
    Tool_Window_Marks();
    // A project New has just made holds nothing to lose: leaving it untouched asks nothing.
    if (mode == 1) Project_Mark_Saved(PRJ_Type_Is_2D(PRJ.Info.Type));
    return true;
}
