#include "files/open_case_files.h"

#include "base/message_box.h"
#include "files/open_by_extension.h"
#include "files/project_list_files.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/after_open_2d.h"
#include "model/after_open_3d.h"
#include "model/file_names.h"
#include "model/module_init.h"
#include "model/online_module.h"
#include "model/pm2d_after_open.h"
#include "model/post_record.h"
#include "model/process_record.h"
#include "model/process_settings.h"
#include "model/process_tree.h"
#include "model/project_info.h"
#include "model/project_load_3d.h"
#include "model/project_record.h"
#include "model/project_scratch.h"
#include "model/recent_files.h"
#include "model/settings_ini.h"
#include "model/stage_windows.h"
#include "model/workspace_module.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int OPEN_TABLE = FILE_NAME_TABLE_PROJECT;
constexpr int SAVE_TABLE = 2;
constexpr int CONDITION_SLOT = 4;
constexpr int INFORMATION_SLOT = 5;
constexpr int RESULT_SLOT = 6;
constexpr std::int32_t JOB_STATE_AFTER_OPEN = 5;

Open_Case_Sinks Sinks;

void Show(const std::string& text, unsigned style) {
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), style);
}

std::string Lower(std::string_view s) {
    std::string t(s);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t;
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

// True when the open project holds any body or condition record.
bool Project_Holds_Data() {
    return PRJ.nWPCS > 0 || PRJ.nUDIE > 0 || PRJ.nLDIE > 0 || PRJ.nMaterial > 0 || PRJ.nPress > 0 ||
           PRJ.nFriction > 0 || PRJ.nHeatWPCS > 0 || PRJ.nHeatDIES > 0 || PRJ.nTypeDIES > 0;
}

// Asks whether to save the open project; true when the opening may go on.
bool Close_Open_Project() {
    if (!Project_Holds_Data()) return true;
    const int answer = Hook_Message_Box("Save the changes to the open project?",
                                        MsgBox_Text_Of(MsgBox.Caption), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO) return true;
    if (answer != IDYES) return false;
    if (Sinks.Save_Project && Sinks.Save_Project()) return true;
    Log_Write(" Open_Case_Files: the open project was not saved; the case is not opened");
    return false;
}

void Store(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < FILE_NAME_LENGTH) field.C[text.size()] = '\0';
}

std::string Path_Of(const File_Name_Entry& e) {
    return std::string(e.Folder.View()) + std::string(e.Name.View());
}

// Empties every record an opening fills, the simulation records included, which the module
// reset leaves alone.
void Reset_Records() {
    Init_Modules(2);
    PM2D_Free();
    Q3DSIF_Reset();
    PRJ_Init_Info(PRJ_Scratch.Info);
}

// Stops a failed opening: nothing half-read stays.
bool Abandon() {
    Log_Write(" Open_Case_Files: a file of the case could not be read; every record is reset");
    Reset_Records();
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
    for (int t : {OPEN_TABLE, SAVE_TABLE})
        for (int s : {0, 1}) {
            File_Name_Entry& e = File_Names.Table[t][s];
            Store(e.Name, name);
            Store(e.Folder, folder);
            e.Flag = 1;
        }

    const File_Name_Entry* open = File_Names.Table[OPEN_TABLE];
    const bool two = dim == 2;
    if (!(two ? Open_QUELM2D_Q2DPRJ(path, "R") : Open_QUELM3D_Q3DPRJ(path, "R"))) return Abandon();
    const std::string condition = Path_Of(open[CONDITION_SLOT]);
    if (!(two ? Open_QUELM2D_Q2DSCF(condition, "R") : Open_QUELM3D_Q3DSCF(condition, "R"))) return Abandon();
    const std::string information = Path_Of(open[INFORMATION_SLOT]);
    if (!(two ? Open_QUELM2D_Q2DSIF(information, "R") : Open_QUELM3D_Q3DSIF(information, "R")))
        return Abandon();

    Recent_File_Add(name, folder);
    if (Sinks.Set_Frame_Caption) Sinks.Set_Frame_Caption(name.substr(0, name.rfind('.')), dim);

    Open_Build_Project(two ? 2 : 3);

    // The result: read into post-processing, watched from now on.
    Store(PST.File, Path_Of(File_Names.Table[SAVE_TABLE][RESULT_SLOT]));
    PST.File_Loaded = 1;
    PST.Variable = 0;
    PST.Step.nStep = 0;
    PST.Step.Current = 0;
    PST.Step.nStep_Previous = 0;
    if (Sinks.Set_Job_State) Sinks.Set_Job_State(JOB_STATE_AFTER_OPEN);
    const bool step_read = Sinks.Read_Result && Sinks.Read_Result(dim);
    if (Sinks.Show_Result_Panes) Sinks.Show_Result_Panes(step_read);
    if (Sinks.Keep_Result_File_Time) Sinks.Keep_Result_File_Time(dim);
    if (Sinks.Check_Tool_Window_Items) Sinks.Check_Tool_Window_Items();
    return true;
}

} // namespace

void Set_Open_Case_Sinks(Open_Case_Sinks sinks) { Sinks = std::move(sinks); }

bool Open_Case_Files() {
    const std::string path(VEQ_Module.Open_Path.View());
    if (path.empty()) return false;
    if (!Inside_Download_Folder(path)) {
        Show("The case file does not lie in the download folder : " + path, MB_OK | MB_ICONERROR);
        return false;
    }
    const std::size_t cut = path.find_last_of("/\\");
    const std::size_t dot = path.rfind('.');
    const std::string extension = Lower(
        dot == std::string::npos || (cut != std::string::npos && dot < cut) ? path : path.substr(dot + 1));
    const std::int32_t dim = extension == "q2dprj" ? 2 : extension == "q3dprj" ? 3 : 0;
    if (dim == 0) {
        Show("This kind of file cannot be opened this way : " + path, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!Close_Open_Project()) return false;

    if (Sinks.Close_Windows) Sinks.Close_Windows();
    PST_Reset(PST);
    Reset_Records();
    if (Sinks.Create_Project_Pane) Sinks.Create_Project_Pane();
    return Open_Project(path, dim);
}
