#include "files/open_case_files.h"

#include "base/message_box.h"
#include "files/open_by_extension.h"
#include "files/project_list_files.h"
#include "files/project_save.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/workspace_unplaced_models.h"
#include "platform/fatal.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int OPEN_TABLE = FILE_NAME_TABLE_PROJECT;
constexpr int OPEN_CASE_FILES_SAVE_TABLE = 2;
constexpr int OPEN_CASE_FILES_CONDITION_SLOT = 4;
constexpr int OPEN_CASE_FILES_INFORMATION_SLOT = 5;

Open_Case_Sinks Sinks;

// The refusals of a case file, in the five languages; %1 the file's path.
const char* const NOT_IN_DOWNLOAD_FOLDER[5] = {
    "The case file does not lie in the download folder : %1", "案例文件不在下载文件夹中 : %1",
    "案例文檔不在下載資料夾中 : %1", "ケースファイルがダウンロードフォルダにありません : %1",
    "케이스 파일이 다운로드 폴더에 없습니다 : %1"};
const char* const NOT_OPENED_THIS_WAY[5] = {
    "This kind of file cannot be opened this way : %1", "此类文件不能以这种方式打开 : %1",
    "此類文檔不能以這種方式打開 : %1", "この種類のファイルはこの方法では開けません : %1",
    "이 종류의 파일은 이 방법으로 열 수 없습니다 : %1"};

void Show(const std::string& text, unsigned style) {
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style);
}

// True when `p` has a ".." component.
bool Has_Parent_Step(const fs::path& p) {
    return std::any_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// A path from downloaded case data must name a file inside the download folder (links and ".."
// resolved); without a download folder only an absolute path free of ".." is taken.
bool Inside_Download_Folder(const std::string& path) {
    const fs::path p(path);
    const std::string folder(VEQ_Module.Download_Path.View());
    if (folder.empty()) return p.is_absolute() && !Has_Parent_Step(p);
    std::error_code ec1, ec2;
    const fs::path file = fs::weakly_canonical(fs::absolute(p, ec1), ec1);
    const fs::path root = fs::weakly_canonical(fs::absolute(fs::path(folder), ec2), ec2);
    if (ec1 || ec2) return false;
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty()) continue; // the trailing separator of the folder
        if (f == file.end() || *f != *r) return false;
    }
    return f != file.end(); // the folder itself is not a case file
}

// Asks whether to save the open project (also when only the workspace's bodies in no tree would be
// lost: the opening empties the workspace); true when the opening may go on.
bool Close_Open_Project() {
    const bool changed = Project_Holds_Records() && Project_Changed_Since_Save(PRJ_Type_Is_2D(PRJ.Info.Type));
    if (!changed && WSP_Models_In_No_Tree() == 0) return true;
    const int answer = Hook_Message_Box(Save_Project_Question(), MsgBox_Text_Of(MsgBox.Caption),
                                        MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    if (Sinks.Save_Project && Sinks.Save_Project()) return true;
    Log_Write(" Open_Case_Files: the open project was not saved; the case is not opened");
    return false;
}

// Stops a failed opening: nothing half-read stays.
bool Abandon() {
    Log_Write(" Open_Case_Files: the case could not be opened; every record is reset");
    Open_Reset_Project_Records();
    if (Sinks.Check_Tool_Window_Items) Sinks.Check_Tool_Window_Items();
    return false;
}

// Reads the project, condition and information files and rebuilds the project of dimension `dim`.
bool Open_Project(const std::string& path, std::int32_t dim) {
    Open_Set_Analysis_Kind(dim);

    const std::size_t cut = path.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    File_Names.File_Kind = 1;
    for (int t : {OPEN_TABLE, OPEN_CASE_FILES_SAVE_TABLE})
        for (int s : {0, 1}) File_Name_Entry_Set(File_Names.Table[t][s], name, folder);

    const File_Name_Entry* open = File_Names.Table[OPEN_TABLE];
    const bool two = dim == 2;
    if (!(two ? Open_QUELM2D_Q2DPRJ(path, "R") : Open_QUELM3D_Q3DPRJ(path, "R"))) return Abandon();
    const std::string condition = File_Name_Entry_Path(open[OPEN_CASE_FILES_CONDITION_SLOT]);
    if (!(two ? Open_QUELM2D_Q2DSCF(condition, "R") : Open_QUELM3D_Q3DSCF(condition, "R"))) return Abandon();
    const std::string information = File_Name_Entry_Path(open[OPEN_CASE_FILES_INFORMATION_SLOT]);
    if (!(two ? Open_QUELM2D_Q2DSIF(information, "R") : Open_QUELM3D_Q3DSIF(information, "R")))
        return Abandon();

    Recent_File_Add(name, folder);
    if (Sinks.Set_Frame_Caption) Sinks.Set_Frame_Caption(name.substr(0, name.rfind('.')), dim);

    Open_Build_Project(two ? 2 : 3);

    // The result: read into post-processing, watched from now on.
    Open_Result_Reference();
    if (Sinks.Set_Job_State) Sinks.Set_Job_State(JOB_STATE_AFTER_OPEN);
    const bool step_read = Sinks.Read_Result && Sinks.Read_Result(dim);
    if (Sinks.Show_Result_Panes) Sinks.Show_Result_Panes(step_read);
    if (Sinks.Keep_Result_File_Time) Sinks.Keep_Result_File_Time(dim);
    if (Sinks.Check_Tool_Window_Items) Sinks.Check_Tool_Window_Items();
    return true;
}

const Hook_Registration Set_Open_Case_Sinks_Registration(
    "Set_Open_Case_Sinks",
    [] {
        return Hooks_Set(Sinks.Close_Windows, Sinks.Create_Project_Pane, Sinks.Save_Project,
                         Sinks.Set_Frame_Caption, Sinks.Set_Job_State, Sinks.Read_Result,
                         Sinks.Show_Result_Panes, Sinks.Keep_Result_File_Time, Sinks.Check_Tool_Window_Items);
    },
    [] { Sinks = {}; });
} // namespace

void Set_Open_Case_Sinks(Open_Case_Sinks sinks) { Sinks = std::move(sinks); }

bool Open_Case_Files() {
    const std::string path(VEQ_Module.Open_Path.View());
    if (path.empty()) return false;
    if (!Inside_Download_Folder(path)) {
        Show(Text_Fill(Language_Text(NOT_IN_DOWNLOAD_FOLDER, Language_Index), {path}), MB_OK | MB_ICONERROR);
        return false;
    }
    const std::string extension = File_Extension_Lower(path);
    const std::int32_t dim = extension == "q2dprj" ? 2 : extension == "q3dprj" ? 3 : 0;
    if (dim == 0) {
        Show(Text_Fill(Language_Text(NOT_OPENED_THIS_WAY, Language_Index), {path}),
             MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!Close_Open_Project()) return false;

    if (Sinks.Close_Windows) Sinks.Close_Windows();
    PST_Reset(PST);
    Open_Reset_Project_Records();
    if (Sinks.Create_Project_Pane) Sinks.Create_Project_Pane();
    // A stop inside the readers or the project build (an internal check, a file larger than memory)
    // is shown and leaves no half-built project, as a file that does not read.
    bool opened = false;
    const auto stopped = [](const Fatal_Stop_Error& e) {
        Set_Progress(PROGRESS_CLOSE);
        Set_Wait_Cursor(false);
        Show(e.what(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    };
    if (!Run_Operation(stopped, [&] { opened = Open_Project(path, dim); })) return Abandon();
    if (opened) Project_Mark_Saved(dim == 2);
    return opened;
}
