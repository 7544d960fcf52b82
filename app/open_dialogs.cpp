#include "app/open_dialogs.h"

#include "app/file_dialogs.h"
#include "app/save_project.h"
#include "app/shell.h"
#include "base/io_status.h"
#include "base/message_box.h"
#include "files/open_by_extension.h"
#include "files/project_save.h"
#include "files/result_file_access.h"
#include "files/workspace_import.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "ui/post_view/post_pane.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr int RESULT_ENTRY = 6; // the result's entry in the project and save-as tables

Second_Instance_Starter Starter;

void Start_Second_Instance(const std::string& path) {
    if (Starter) {
        Starter(path);
        return;
    }
    const QString program = QCoreApplication::applicationFilePath();
    if (!QProcess::startDetached(program, QStringList{QString::fromStdString(path)},
                                 QCoreApplication::applicationDirPath()))
        Log_Write(" Dialog_File_Open_Proc_Ext: the further instance could not be started");
}

bool File_Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && !ec;
}

std::string Program_Caption_Text() { return MsgBox_Text_Of(MsgBox.Caption); }

// The result named by the save-as table's entry 6 read into post-processing, and the panes for it.
void Read_Result(std::int32_t dimension, bool project_pane_shown) {
    Open_Result_Reference();
    JOB_Set_State(JOB_STATE_AFTER_OPEN);
    Result_File_Read(dimension);
    Open_Show_Result_Panes(PST.Step.nStep > 0, project_pane_shown);
    Result_File_Keep_Time();
}

// A project whose files did not read, or whose build stopped, leaves nothing behind: the frame goes
// back to the state without a project it had before the opening, the records are reset.
void Open_Project_Abandoned() {
    Frame_Close_Project_Windows();
    Open_Reset_Project_Records();
    Frame_Caption_Set(Program_Caption_Text());
    File_Names.File_Kind = 0;
}

void Open_Project(const std::string& path, Open_Branch branch) {
    const std::int32_t dimension = branch == Open_Branch::Project_2D ? 2 : 3;
    // The files are read before the frame changes, so that a file that does not read (its reader
    // has told the user which and why) leaves the frame as it was.
    Open_Set_Analysis_Kind(dimension);
    if (!Open_Project_Files(path, dimension)) {
        File_Names.File_Kind = 0;
        return;
    }
    try {
        Open_Dialog_PRJ_INFO(0);
        MDI_Menu_Refresh();
        const File_Name_Entry& project = File_Names.Table[FILE_NAME_TABLE_PROJECT][2];
        Frame_Caption_Set(Open_Frame_Caption(project.Name.View(), Program_Caption_Text(), dimension));
        Open_Build_Project(dimension);
        Read_Result(dimension, true);
        // The project as read is the one on disk: leaving it unchanged asks nothing.
        Project_Mark_Saved(dimension == 2);
    } catch (...) {
        // The entry point reports the stop; the half-built project goes first.
        Open_Project_Abandoned();
        throw;
    }
}

// How the opening of a file differs by where its name came from.
enum class Open_Source { Dialog, Named };

// The information of the project a model starts: settled in the dialog when the user chose the file,
// taken as it is for a named file.
constexpr std::int32_t PRJ_INFO_DIALOG = 1;
constexpr std::int32_t PRJ_INFO_AS_IS = -1;

void Open_Result(const std::string& path, Open_Branch branch, Open_Source source) {
    const std::int32_t dimension = branch == Open_Branch::Result_2D ? 2 : 3;
    const bool named = source == Open_Source::Named;
    Open_Dialog_PRJ_INFO(0);
    MDI_Menu_Refresh();
    Open_Set_Analysis_Kind(Open_Analysis_Kind(branch, path));
    Open_Result_Entries(path, named ? Result_Entry_Form::Name_And_Folder : Result_Entry_Form::Whole_Path);
    const File_Name_Entry& result = File_Names.Table[FILE_NAME_TABLE_PROJECT][RESULT_ENTRY];
    Frame_Caption_Set(Open_Frame_Caption(result.Name.View(), Program_Caption_Text(), dimension, named));
    Read_Result(dimension, false);
}

void Open_Model(const std::string& path, Open_Branch branch, Open_Source source) {
    if (!Pane_Exists(WINDOW_PROJECT)) {
        // The project-information dialog cancelled: no project, and the model is not opened.
        if (!Open_Dialog_PRJ_INFO(source == Open_Source::Named ? PRJ_INFO_AS_IS : PRJ_INFO_DIALOG)) {
            File_Names.File_Kind = 0;
            return;
        }
        MDI_Menu_Refresh();
    }
    if (!Pane_Exists(WINDOW_WORKSPACE)) {
        Pane_Create(WINDOW_WORKSPACE);
        Pane_Show(WINDOW_WORKSPACE, true);
        Relayout_Frame();
    }
    if (Open_Analysis_Kind_Unset()) Open_Set_Analysis_Kind(Open_Analysis_Kind(branch, path));
    Open_Model_Entry(path);
    if (branch == Open_Branch::STL)
        Import_STL_File(path);
    else if (branch == Open_Branch::DXF)
        Import_DXF_File(path);
    else
        Import_BDF_File(path);
}

// A file that no branch takes is refused before anything changes.
bool Refused_Kind(const std::string& path, Open_Branch branch) {
    if (branch != Open_Branch::None) return false;
    Hook_Message_Box(
        "The file is of no kind this program opens : " + path +
            "\rProjects end in .q2dprj or .q3dprj, results in .q2dsrf, .q3dsrf, .e2ddrf, .e3ddrf, "
            ".e2dsrf or .e3dsrf, models in .stl, .dxf or .bdf.",
        Program_Caption_Text(), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return true;
}

// A file to be opened here that is not there is refused before the frame changes.
bool Refused_Missing(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return false;
    Show_IOSTAT_File_Error(path, ec ? ec.value() : ENOENT, IO_Operation::Open, IO_Purpose::Read);
    return true;
}

void Open_By_Extension(const std::string& path, Open_Source source) {
    const bool named = source == Open_Source::Named;
    if (!named) {
        Log_Write(" Dialog_File_Open_Proc_Ext " + std::to_string(path.size()));
        Log_Write(" Dialog_File_Open_Proc_Ext " + path);
    }
    const Open_Branch branch = Open_Branch_Of(path);
    const bool elsewhere = (Open_Branch_Is_Project(branch) || Open_Branch_Is_Result(branch)) &&
                           (Pane_Exists(WINDOW_PROJECT) || Pane_Exists(WINDOW_WORKSPACE));
    if (Refused_Kind(path, branch) || (!elsewhere && Refused_Missing(path)))
        File_Names.File_Kind = 0;
    else if (elsewhere)
        Start_Second_Instance(path); // a project or workspace is open here
    else if (Open_Branch_Is_Project(branch))
        Open_Project(path, branch);
    else if (Open_Branch_Is_Result(branch))
        Open_Result(path, branch, source);
    else
        Open_Model(path, branch, source);
    if (!named) Tool_Window_Marks();
}

} // namespace

void Open_Show_Result_Panes(bool steps, bool project_pane_shown) {
    if (steps) Pane_Create(WINDOW_POSTPROCESSING);
    Pane_Show(WINDOW_PROJECT, project_pane_shown);
    Pane_Show(WINDOW_WORKSPACE, false);
    Pane_Show(WINDOW_POSTPROCESSING, true);
    Relayout_Frame();
    if (!steps) return;
    // The pane shows the last step, which the opening has read: the post view is made for it
    // without reading it again.
    PST.Step.Current = PST.Step.nStep;
    if (Post_Pane* pane = Post_Pane_Current()) pane->Show_Current_Step();
    Pst_Update('U');
}

void Set_Second_Instance_Starter(Second_Instance_Starter starter) { Starter = std::move(starter); }

void Open_File_By_Extension(const std::string& path) { Open_By_Extension(path, Open_Source::Dialog); }

void Open_Named_File(const std::string& path) { Open_By_Extension(path, Open_Source::Named); }

void Open_File_Dialog() {
    static const std::vector<File_Dialog_Filter> filters = {
        {"Project Files (*.q2dprj;*.q3dprj)", "*.q2dprj;*.q3dprj;*.prj"},
        {"Simulation Files (*.q2dsrf;*.q3dsrf)", "*.q2dsrf;*.q3dsrf;*.srf"},
        {"Die Analysis Files (*.e2ddrf;*.e3ddrf)", "*.e2ddrf;*.e3ddrf;*.drf"},
        {"Spring Back Files (*.e2dsrf;*.e3dsrf)", "*.e2dsrf;*.e3dsrf"},
        {"Sterolithography Files (*.stl)", "*.stl"},
        {"AutoCAD DXF Files (*.dxf)", "*.dxf"},
    };
    File_Dialog_Request request;
    request.Title = Program_Text(TEXT_OPEN_FILES_TITLE);
    request.Filters = filters;
    request.Default_Extension = "q3dprj";
    request.Filter_Index = File_Names.File_Kind;
    request.Flags = FILE_DIALOG_OPEN_FLAGS;
    if (File_Names.File_Kind >= 0 && File_Names.File_Kind < FILE_NAME_ENTRIES) {
        const File_Name_Entry& last = File_Names.Table[FILE_NAME_TABLE_PROJECT][File_Names.File_Kind];
        if (last.Flag == 1)
            Split_Dialog_Path(File_Name_Entry_Path(last), request.File_Name, request.Initial_Folder);
    }

    Set_Status_Text("File >> Open");
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    if (answer.Paths.empty()) {
        Show_File_Dialog_Error(answer.Error, true);
        File_Names.File_Kind = 0;
    } else {
        std::string path = answer.Paths.front();
        if (!Open_Has_Known_Extension(path))
            path = Open_Complete_Name(path, answer.Filter_Index, File_Exists);
        if (path.empty()) File_Names.File_Kind = 0;
        if (File_Names.File_Kind != 0) Open_File_By_Extension(path);
    }
    Set_Status_Text(std::string());
}
