#include "app/save_project.h"

#include "app/file_toolbar.h"
#include "app/frame_window.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "app/toolbars.h"
#include "base/message_box.h"
#include "files/project_save.h"
#include "model/module_init.h"
#include "model/records/online_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/settings/settings_ini.h"
#include "model/settings/settings_registry.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/workspace/workspace_unplaced_models.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <QString>

namespace {

constexpr unsigned ERROR_BOX = MB_TASKMODAL | MB_ICONERROR;                        // 0x2010
constexpr unsigned QUESTION_BOX = MB_TASKMODAL | MB_YESNOCANCEL | MB_ICONQUESTION; // 0x2023

int Ask(const std::string& text, unsigned style) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(style);
    return Show_Message_Box(MsgBox);
}

std::string Save_Project_Program_Caption() { return MsgBox_Text_Of(MsgBox.Caption); }

} // namespace

void Frame_Caption_Set(const std::string& caption) {
    if (Frame_Window* frame = Frame()) frame->setWindowTitle(QString::fromStdString(caption));
}

bool Save_Refused_Offline(std::int32_t mode, std::int32_t& status) {
    if (Edition == 0 || VEQ_Module.Online_State != VEQ_LOGIN_OFFLINE) return false;
    if (!Project_Holds_Records()) {
        status = SAVE_NOT_SAVED;
        return true;
    }
    if (mode == 0) {
        const int answer =
            Ask(Program_Text(TEXT_SAVE_OFFLINE_CLOSE), MB_TASKMODAL | MB_OKCANCEL | MB_ICONWARNING);
        status = answer == IDOK ? SAVE_NOT_SAVED : SAVE_CANCELLED;
        return true;
    }
    Ask(Program_Text(TEXT_SAVE_OFFLINE), ERROR_BOX);
    status = SAVE_FAILED;
    return true;
}

bool Save_Project_Choose_Names(bool two_d) {
    // The dialog sets the file kind and the analysis kind it needs.
    if (!Dialog_File_Save_As()) return false;
    File_Names.File_Kind = 1;
    Project_Family_Names(two_d);
    Project_Family_Copy(PROJECT_FILE_ENTRY, PROJECT_INFORMATION_ENTRY);
    return true;
}

std::int32_t Save_Project_Write(bool two_d) {
    bool ok = false;
    {
        Wait_Cursor_Scope wait;
        ok = Project_Save_Files(two_d);
        if (ok) Project_After_Save(true);
    }
    // A failed save has shown its one message (the file and why); the caller puts the names back.
    if (!ok) return SAVE_FAILED;
    Frame_Caption_Set(Project_Saved_Caption(Save_Project_Program_Caption(), two_d));
    // The saved project heads the recent lists.
    Recent_Menus_Refresh();
    return SAVE_SAVED;
}

std::int32_t Save_Project(std::int32_t mode) {
    std::int32_t status = SAVE_NOT_SAVED;
    if (Save_Refused_Offline(mode, status)) return status;
    if (mode == 0) {
        File_Names.File_Kind = 1;
        // Nothing to save since the last save or opening (a Run saved, an export wrote only its file),
        // and nothing in the workspace that leaving would lose.
        if (!Project_Changed_Since_Save(PRJ_Type_Is_2D(PRJ.Info.Type)) && WSP_Models_In_No_Tree() == 0)
            return SAVE_NOT_SAVED;
        const int answer = Ask(Save_Project_Question(), QUESTION_BOX);
        if (answer == IDNO) return SAVE_NOT_SAVED;
        if (answer != IDYES) return SAVE_CANCELLED;
    }
    const Project_Names_Kept kept = Project_Names_Keep();
    File_Names.File_Kind = 1;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    if (File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_CHOSEN_ENTRY].Flag != 1 &&
        !Save_Project_Choose_Names(two_d))
        return SAVE_CANCELLED;
    status = Save_Project_Write(two_d);
    if (status == SAVE_SAVED)
        Project_Result_Reference();
    else
        Project_Names_Restore(kept); // the project keeps its name, caption and job as they were
    return status;
}

void Frame_Close_Project_Windows() {
    Close_Modeless_Dialogs();
    Toolbar_Dialogs_Close(); // the camera dialog and the export picker
    Toolbar_Show_Close();
    Close_All_Documents();
    for (int pane : {WINDOW_PROJECT, WINDOW_WORKSPACE, WINDOW_POSTPROCESSING, WINDOW_JOB})
        if (Pane_Exists(pane)) Pane_Destroy(pane);
    File_Toolbar_No_Project_States();
    Toolbars_Show_Project(false);
    Relayout_Frame();
    Frame_Show_Menu(Menu_Frame);
}

void Close_Project() {
    // The offline edition offers to save first; the online edition closes without asking.
    if (Edition == 0 && Save_Project(0) < 0) return;
    Frame_Close_Project_Windows();
    Settings_Registry("W");
    Settings_INI("W");
    Init_Modules(1);
    Project_Mark_Unsaved();
    Frame_Caption_Set(Save_Project_Program_Caption());
}
