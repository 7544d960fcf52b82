#include "files/project_save.h"

#include "base/message_box.h"
#include "files/batch_files.h"
#include "files/mesh_control_file.h"
#include "files/project_list_files.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/cutting_planes.h"
#include "model/file_dialog_names.h"
#include "model/history_curves.h"
#include "model/iso_lines.h"
#include "model/job_module.h"
#include "model/pm2d_build.h"
#include "model/post_record.h"
#include "model/pre_save_update.h"
#include "model/process_settings.h"
#include "model/project_record.h"
#include "model/q3dscf_from_tree.h"
#include "model/q3dsif_from_tree.h"
#include "model/recent_files.h"
#include "model/scf_from_tree.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* EXTENSION_3D[9] = {"",       "",       "q3dprj", "sh",    "q3dscf",
                                         "q3dsif", "q3dsrf", "q3dspf", "q3dslf"};
constexpr const char* EXTENSION_2D[9] = {"",       "",       "q2dprj", "sh",    "q2dscf",
                                         "q2dsif", "q2dsrf", "q2dspf", "q2dslf"};

// Stores a text as the program writes it: the text, a NUL, blanks.
void Store(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < FILE_NAME_LENGTH) field.C[text.size()] = '\0';
}

File_Name_Entry& Entry(int table, int entry) { return File_Names.Table[table][entry]; }

void Copy_Failed(const std::string& from, const std::string& to, const std::string& why) {
    Log_Write(" Copy_File_If_Exists " + from + " -> " + to + " : " + why);
    Hook_Message_Box("severe : The file could not be copied.\r\rfrom : " + from + "\rto : " + to + "\r" + why,
                     MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONERROR);
}

// The status file of a result path: its last three characters replaced by "job".
std::string Status_File_Of(const std::string& path) { return path.substr(0, path.size() - 3) + "job"; }

} // namespace

std::string Project_Entry_Path(int table, int entry) { return File_Name_Entry_Path(Entry(table, entry)); }

void Project_Family_Names(bool two_d) {
    const File_Name_Entry chosen = Entry(PROJECT_SAVE_TABLE, PROJECT_CHOSEN_ENTRY);
    const std::string name(chosen.Name.View());
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
    const char* const* extension = two_d ? EXTENSION_2D : EXTENSION_3D;
    for (int s = PROJECT_FILE_ENTRY; s <= PROJECT_LIST_ENTRY; ++s) {
        File_Name_Entry& e = Entry(PROJECT_SAVE_TABLE, s);
        Store(e.Name, base + extension[s]);
        e.Folder = chosen.Folder;
        e.Flag = 1;
    }
}

void Project_Family_Copy(int first, int last) {
    for (int s = first; s <= last; ++s) Entry(PROJECT_OPEN_TABLE, s) = Entry(PROJECT_SAVE_TABLE, s);
}

bool Copy_File_If_Exists(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (from.empty() || to.empty() || !fs::is_regular_file(from, ec)) return true;
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return true;

    const fs::path target(to);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / (".copy_XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Copy_Failed(from, to, "the target folder cannot be written");
        return false;
    }
    ::close(fd);
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        Copy_Failed(from, to, ec.message());
        return false;
    }
    return true;
}

bool Copy_SRF_File(int n) {
    const std::string from = Project_Entry_Path(PROJECT_OPEN_TABLE, n + 5);
    const std::string to = Project_Entry_Path(PROJECT_SAVE_TABLE, n + 5);
    return from == to || Copy_File_If_Exists(from, to);
}

bool Copy_SPF_File(int n) {
    const std::string from = Project_Entry_Path(PROJECT_OPEN_TABLE, n + 6);
    const std::string to = Project_Entry_Path(PROJECT_SAVE_TABLE, n + 6);
    return from == to || Copy_File_If_Exists(from, to);
}

bool Copy_JOB_File(int n) {
    const std::string from = Project_Entry_Path(PROJECT_OPEN_TABLE, n + 5);
    const std::string to = Project_Entry_Path(PROJECT_SAVE_TABLE, n + 5);
    if (from == to || from.size() < 5 || to.size() < 5) return true;
    return Copy_File_If_Exists(Status_File_Of(from), Status_File_Of(to));
}

bool Project_Save_Files(bool two_d) {
    const auto path = [](int entry) { return Project_Entry_Path(PROJECT_SAVE_TABLE, entry); };
    bool ok = true;
    PRJ_Update_Before_Save();
    if (two_d) {
        Q2DSCF_From_Tree();
        PM2D_Build_From_Tree();
        ok = Open_QUELM2D_Q2DPRJ(path(PROJECT_FILE_ENTRY), "W") && ok;
        ok = Save_As_QUELM2D_BAT(path(PROJECT_SCRIPT_ENTRY), "W") && ok;
        ok = Open_QUELM2D_Q2DSCF(path(PROJECT_CONDITION_ENTRY), "W") && ok;
        ok = Open_QUELM2D_Q2DSIF(path(PROJECT_INFORMATION_ENTRY), "W") && ok;
    } else {
        Q3DSCF_From_Tree();
        Q3DSIF_From_Tree();
        ok = Open_QUELM3D_Q3DPRJ(path(PROJECT_FILE_ENTRY), "W") && ok;
        ok = Save_As_QUELM3D_BAT(path(PROJECT_SCRIPT_ENTRY), "W") && ok;
        ok = Open_QUELM3D_Q3DSCF(path(PROJECT_CONDITION_ENTRY), "W") && ok;
        ok = Open_QUELM3D_Q3DSIF(path(PROJECT_INFORMATION_ENTRY), "W") && ok;
        ok = Open_QUELM3D_Q3DMCF(path(PROJECT_INFORMATION_ENTRY), "W") && ok;
    }
    ok = Copy_SRF_File(PROJECT_CHOSEN_ENTRY) && ok;
    ok = Copy_SPF_File(PROJECT_CHOSEN_ENTRY) && ok;
    ok = Copy_JOB_File(PROJECT_CHOSEN_ENTRY) && ok;
    Project_Family_Copy(PROJECT_RESULT_ENTRY, PROJECT_LIST_ENTRY);
    if (two_d) {
        ok = Open_QUELM2D_Q2DSLF(path(PROJECT_LIST_ENTRY), "W") && ok;
        PM2D_Free();
    } else {
        ok = Open_QUELM3D_Q3DSLF(path(PROJECT_LIST_ENTRY), "W") && ok;
        Q3DSIF_Reset();
    }
    if (!ok)
        Log_Write(" Save_Project: a file of the project could not be written : " + path(PROJECT_FILE_ENTRY));
    return ok;
}

void Project_After_Save(bool saved) {
    const File_Name_Entry& project = Entry(PROJECT_SAVE_TABLE, PROJECT_FILE_ENTRY);
    if (saved) Recent_File_Add(project.Name.View(), project.Folder.View());
    const File_Name_Entry& chosen = Entry(PROJECT_SAVE_TABLE, PROJECT_CHOSEN_ENTRY);
    PRJ.Info.File_Name.Set(chosen.Name.View());
    PRJ.Info.File_Folder.Set(chosen.Folder.View());
}

void Project_Result_Reference() {
    PST.File.Set(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY));
    PST.File_Loaded = 1;
    PST.File_Time = 0;
    JOB_Set_State(JOB_STATE_AFTER_SAVE);
}

bool Project_Result_Moved() {
    return PST.File.View() != Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY);
}

void Project_Post_Data_Empty() {
    PST_Free_WPCS(PST.WPCS);
    PST_Free_Upper_Die(PST.UDIE);
    PST_Free_Lower_Die(PST.LDIE);
    PST_Free_Model_Array4(PST.AUX);
    PST_Reset_Load_History(PST.Load_History);
    PST_Reset_Torque_History(PST.Torque_History);
    PST_Reset_Volume_History(PST.Volume_History);
    PST_Reset_Node_Element_History(PST.Node_Element_History);
    PST_Reset_Result_File(PST);
    PST_Reset_Step_Directory(PST.Step);
    PST_Reset_Shown_Variable(PST);
    ISO_Reset(ISO);
    CUT_Reset(CUT);
}

std::string Project_Saved_Caption(std::string_view program_caption, bool two_d) {
    const std::string name(Entry(PROJECT_SAVE_TABLE, PROJECT_FILE_ENTRY).Name.View());
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? std::string() : name.substr(0, dot);
    return base + " - " + std::string(program_caption) + (two_d ? " 2D" : " 3D");
}

bool Project_Holds_Records() {
    return PRJ.nMaterial > 0 || PRJ.nPress > 0 || PRJ.nFriction > 0 || PRJ.nHeatWPCS > 0 ||
           PRJ.nHeatDIES > 0 || PRJ.nTypeDIES > 0 || PRJ.nWPCS > 0 || PRJ.nUDIE > 0 || PRJ.nLDIE > 0;
}

void JOB_Set_State(std::int32_t state) {
    JOB_Clear_Record(JOB.Job);
    JOB.Job.InputPath.Set(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY));
    JOB_Setup_Record(JOB);
    JOB.Job.RunState = static_cast<std::int8_t>(state);
}
