#include "files/project_save.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "files/batch_files.h"
#include "files/mesh_control_file.h"
#include "files/project_list_files.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dscf_writer.h"
#include "files/q2dsif_access.h"
#include "files/q2dsif_writer.h"
#include "files/q3dscf_access.h"
#include "files/q3dscf_writer.h"
#include "files/q3dsif_access.h"
#include "files/q3dsif_writer.h"
#include "files/result_file_access.h"
#include "model/assembly/pm2d_build.h"
#include "model/assembly/q3dscf_from_tree.h"
#include "model/assembly/q3dsif_from_tree.h"
#include "model/conditions/pre_save_update.h"
#include "model/conditions/scf_from_tree.h"
#include "model/post_view/picked_node.h"
#include "model/records/cutting_planes.h"
#include "model/records/history_curves.h"
#include "model/records/iso_lines.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/recent_files.h"
#include "model/workspace/workspace_unplaced_models.h"
#include "platform/fatal.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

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

File_Name_Entry& Project_Save_Entry(int table, int entry) { return File_Names.Table[table][entry]; }

// A copy that failed names the file that could not be written and says why.
void Copy_Failed(const std::string& from, const std::string& to, int error) {
    Log_Write(" Copy_File_If_Exists " + from + " -> " + to + " : " +
              IO_Failure_Reason(error, IO_Purpose::Write));
    Show_IOSTAT_File_Error(to, error, IO_Operation::Write, IO_Purpose::Write);
}

// The assembled simulation records of a save go on every way out.
struct Release_Assembled {
    bool Two_D;
    ~Release_Assembled() {
        if (Two_D)
            PM2D_Free();
        else
            Q3DSIF_Reset();
    }
};

// The status file of a result path: its last three characters replaced by "job".
std::string Status_File_Of(const std::string& path) { return path.substr(0, path.size() - 3) + "job"; }

} // namespace

std::string Project_Entry_Path(int table, int entry) {
    return File_Name_Entry_Path(Project_Save_Entry(table, entry));
}

std::string Save_Project_Question() {
    const File_Name_Entry& project = File_Names.Table[PROJECT_SAVE_TABLE][PROJECT_FILE_ENTRY];
    std::string question = project.Flag == 1 ? Program_Text(TEXT_SAVE_CHANGES_NAMED, project.Name.View())
                                             : Program_Text(TEXT_SAVE_CHANGES);
    // The workspace goes with the project: the bodies no tree holds are lost whatever the answer.
    if (const std::int32_t lost = WSP_Models_In_No_Tree(); lost > 0)
        question = Program_Text(TEXT_WORKSPACE_MODELS_LOST, std::to_string(lost)) + "\r\r" + question;
    return question;
}

void Project_Family_Names(bool two_d) {
    const File_Name_Entry chosen = Project_Save_Entry(PROJECT_SAVE_TABLE, PROJECT_CHOSEN_ENTRY);
    const std::string name(chosen.Name.View());
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
    const char* const* extension = two_d ? EXTENSION_2D : EXTENSION_3D;
    for (int s = PROJECT_FILE_ENTRY; s <= PROJECT_LIST_ENTRY; ++s) {
        File_Name_Entry& e = Project_Save_Entry(PROJECT_SAVE_TABLE, s);
        Store(e.Name, base + extension[s]);
        e.Folder = chosen.Folder;
        e.Flag = 1;
    }
}

void Project_Family_Copy(int first, int last) {
    for (int s = first; s <= last; ++s)
        Project_Save_Entry(PROJECT_OPEN_TABLE, s) = Project_Save_Entry(PROJECT_SAVE_TABLE, s);
}

bool Copy_File_If_Exists(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (from.empty() || to.empty() || !fs::is_regular_file(from, ec)) return true;
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return true;

    const fs::path target(to);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / (".copy_XXXXXX")).string();
    errno = 0;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Copy_Failed(from, to, errno != 0 ? errno : EIO);
        return false;
    }
    ::close(fd);
    fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    int error = ec ? ec.value() : 0;
    // Within a save the copy replaces its target together with the other members.
    if (error == 0) error = Replacing_Group::Hold(temp, to);
    if (error != 0) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        Copy_Failed(from, to, error);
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

namespace {

// The records the writers write, brought up to date and assembled from the project tree as a save
// does it; the caller releases them with Release_Assembled.
void Project_Assemble_For_Save(bool two_d) {
    PRJ_Update_Before_Save();
    if (two_d) {
        Q2DSCF_From_Tree();
        PM2D_Build_From_Tree();
    } else {
        Q3DSCF_From_Tree();
        Q3DSIF_From_Tree();
    }
}

// The hooks while the project is assembled only to be compared: a box the assembly would show (a
// stage check) is not shown but its text is kept, and answered as the box's default; everything else
// goes to the program's hooks.
class Quiet_Assembly_Hooks : public Platform_Hooks {
public:
    Quiet_Assembly_Hooks() : program_(Installed_Hooks()) { Install_Hooks(this); }
    ~Quiet_Assembly_Hooks() override { Install_Hooks(&program_); }
    Quiet_Assembly_Hooks(const Quiet_Assembly_Hooks&) = delete;
    Quiet_Assembly_Hooks& operator=(const Quiet_Assembly_Hooks&) = delete;
    int Message_Box(const std::string& text, const std::string&, unsigned style) override {
        Told += text;
        Told += '\n';
        return Message_Box_Default_Button(style);
    }
    void Progress(int code, const std::string& caption) override { program_.Progress(code, caption); }
    void Status_Text(const std::string&) override {}
    void Wait_Cursor(bool on) override { program_.Wait_Cursor(on); }
    void Beep() override {}
    void Keep_Alive() override { program_.Keep_Alive(); }
    std::string Told;

private:
    Platform_Hooks& program_;
};

// What the project's members held when it was last saved or opened, as the image's length and hash
// (a project's meshes make the image large: it is not kept twice); no length when it was neither.
struct Project_Image_Digest {
    std::size_t Length = 0;
    std::size_t Hash = 0;
};

Project_Image_Digest Project_Digest_Of(const std::string& image) {
    return {image.size(), std::hash<std::string>{}(image)};
}

Project_Image_Digest& Project_Saved_Image_Digest() {
    static Project_Image_Digest digest;
    return digest;
}

} // namespace

std::string Project_Save_Image(bool two_d) {
    std::ostringstream out;
    // The names count: a project saved under another name is another project on disk.
    for (int e = PROJECT_CHOSEN_ENTRY; e <= PROJECT_LIST_ENTRY; ++e)
        out << Project_Entry_Path(PROJECT_SAVE_TABLE, e) << '\n';
    try {
        const Quiet_Assembly_Hooks quiet;
        const Release_Assembled release{two_d};
        Project_Assemble_For_Save(two_d);
        std::int32_t row = 0;
        if (two_d) {
            Q2DPRJ_Write(out, row);
            Q2DSCF_Write(out, row);
            Q2DSIF_Write(out, row);
        } else {
            Q3DPRJ_Write(out, row);
            Q3DSCF_Write(out, row);
            Q3DSIF_Write(out, row);
        }
        // What the assembly would tell (a new stage's stroke points not yet picked) is part of the
        // image: a project that holds the same and would tell the same has nothing to lose, and the
        // save tells it as before.
        if (!quiet.Told.empty()) out << "\nTold at the save:\n" << quiet.Told;
    } catch (const Fatal_Stop_Error&) {
        return {}; // a project that cannot be written counts as changed
    }
    return out.str();
}

void Project_Mark_Saved(bool two_d) {
    Project_Saved_Image_Digest() = Project_Digest_Of(Project_Save_Image(two_d));
}

void Project_Mark_Unsaved() { Project_Saved_Image_Digest() = {}; }

bool Project_Changed_Since_Save(bool two_d) {
    const Project_Image_Digest& saved = Project_Saved_Image_Digest();
    if (saved.Length == 0) return true;
    const Project_Image_Digest now = Project_Digest_Of(Project_Save_Image(two_d));
    return now.Length != saved.Length || now.Hash != saved.Hash;
}

bool Project_Save_Files(bool two_d) {
    const auto path = [](int entry) { return Project_Entry_Path(PROJECT_SAVE_TABLE, entry); };
    const Release_Assembled release{two_d};
    Project_Assemble_For_Save(two_d);
    // Every member goes to a temporary file first; the old files are replaced only when all of them
    // were written. The first failure stops the save (its writer has named the file and said why)
    // and leaves every file on disk as it was.
    std::vector<std::function<bool()>> steps;
    if (two_d) {
        steps = {
            [&] { return Open_QUELM2D_Q2DPRJ(path(PROJECT_FILE_ENTRY), "W"); },
            [&] { return Save_As_QUELM2D_BAT(path(PROJECT_SCRIPT_ENTRY), "W"); },
            [&] { return Open_QUELM2D_Q2DSCF(path(PROJECT_CONDITION_ENTRY), "W"); },
            [&] { return Open_QUELM2D_Q2DSIF(path(PROJECT_INFORMATION_ENTRY), "W"); },
        };
    } else {
        steps = {
            [&] { return Open_QUELM3D_Q3DPRJ(path(PROJECT_FILE_ENTRY), "W"); },
            [&] { return Save_As_QUELM3D_BAT(path(PROJECT_SCRIPT_ENTRY), "W"); },
            [&] { return Open_QUELM3D_Q3DSCF(path(PROJECT_CONDITION_ENTRY), "W"); },
            [&] { return Open_QUELM3D_Q3DSIF(path(PROJECT_INFORMATION_ENTRY), "W"); },
        };
    }
    steps.push_back([] { return Copy_SRF_File(PROJECT_CHOSEN_ENTRY); });
    steps.push_back([] { return Copy_SPF_File(PROJECT_CHOSEN_ENTRY); });
    steps.push_back([] { return Copy_JOB_File(PROJECT_CHOSEN_ENTRY); });
    steps.push_back([&] {
        Project_Family_Copy(PROJECT_RESULT_ENTRY, PROJECT_LIST_ENTRY);
        return two_d ? Open_QUELM2D_Q2DSLF(path(PROJECT_LIST_ENTRY), "W")
                     : Open_QUELM3D_Q3DSLF(path(PROJECT_LIST_ENTRY), "W");
    });

    bool ok = true;
    {
        Replacing_Group group;
        for (const auto& step : steps)
            if (!(ok = step())) break;
        std::string failed;
        if (ok) {
            if (const int error = group.Commit(failed); error != 0) {
                Show_IOSTAT_File_Error(failed, error, IO_Operation::Write, IO_Purpose::Write);
                ok = false;
            }
        }
    }
    // The mesh-control file is only created when missing, empty: made once the members stand.
    if (ok && !two_d) ok = Open_QUELM3D_Q3DMCF(path(PROJECT_INFORMATION_ENTRY), "W");
    if (!ok)
        Log_Write(" Save_Project: a file of the project could not be written : " + path(PROJECT_FILE_ENTRY));
    else
        Project_Mark_Saved(two_d);
    return ok;
}

Project_Names_Kept Project_Names_Keep() {
    Project_Names_Kept kept;
    for (int e = 0; e < FILE_NAME_ENTRIES; ++e) {
        kept.Open[e] = Project_Save_Entry(PROJECT_OPEN_TABLE, e);
        kept.Save[e] = Project_Save_Entry(PROJECT_SAVE_TABLE, e);
    }
    kept.File_Kind = File_Names.File_Kind;
    kept.File_Name = PRJ.Info.File_Name;
    kept.File_Folder = PRJ.Info.File_Folder;
    return kept;
}

void Project_Names_Restore(const Project_Names_Kept& kept) {
    for (int e = 0; e < FILE_NAME_ENTRIES; ++e) {
        Project_Save_Entry(PROJECT_OPEN_TABLE, e) = kept.Open[e];
        Project_Save_Entry(PROJECT_SAVE_TABLE, e) = kept.Save[e];
    }
    File_Names.File_Kind = kept.File_Kind;
    PRJ.Info.File_Name = kept.File_Name;
    PRJ.Info.File_Folder = kept.File_Folder;
}

void Project_After_Save(bool saved) {
    const File_Name_Entry& project = Project_Save_Entry(PROJECT_SAVE_TABLE, PROJECT_FILE_ENTRY);
    if (saved) Recent_File_Add(project.Name.View(), project.Folder.View());
    const File_Name_Entry& chosen = Project_Save_Entry(PROJECT_SAVE_TABLE, PROJECT_CHOSEN_ENTRY);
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

void Project_Post_Step_Empty() {
    PST_Free_WPCS(PST.WPCS);
    PST_Free_Upper_Die(PST.UDIE);
    PST_Free_Lower_Die(PST.LDIE);
    PST_Free_Model_Array4(PST.AUX);
    PST_Reset_Load_History(PST.Load_History);
    PST_Reset_Torque_History(PST.Torque_History);
    PST_Reset_Volume_History(PST.Volume_History);
    PST_Reset_Node_Element_History(PST.Node_Element_History);
    PST_Reset_Step_Directory(PST.Step);
    PST_Reset_Shown_Variable(PST);
    ISO_Reset(ISO);
    CUT_Reset(CUT);
}

namespace {

// What both emptyings of the shown result's data share: all of it but the result-file reference.
void Project_Post_Shown_Empty() {
    Project_Post_Step_Empty();
    PST_Free_PROC(PST.PROC);
    Pst_Clear_Pick();
}

} // namespace

void Project_Post_Data_Empty() {
    Project_Post_Shown_Empty();
    PST_Reset_Result_File(PST);
}

void Project_Run_Post_Empty() {
    Project_Post_Shown_Empty();
    // The file as it lies before the solver starts is the old result: the watch reads it again only
    // once the solver has written it.
    Result_File_Keep_Time();
}

std::string Project_Saved_Caption(std::string_view program_caption, bool two_d) {
    const std::string name(Project_Save_Entry(PROJECT_SAVE_TABLE, PROJECT_FILE_ENTRY).Name.View());
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? std::string() : name.substr(0, dot);
    return base + " - " + std::string(program_caption) + (two_d ? " 2D" : " 3D");
}

bool Project_Holds_Records() {
    return PRJ.nMaterial > 0 || PRJ.nPress > 0 || PRJ.nFriction > 0 || PRJ.nHeatWPCS > 0 ||
           PRJ.nHeatDIES > 0 || PRJ.nTypeDIES > 0 || PRJ.nWPCS > 0 || PRJ.nUDIE > 0 || PRJ.nLDIE > 0;
}

namespace {

std::function<void()>& Set_State_Follow() {
    static std::function<void()> sink;
    return sink;
}

const Hook_Registration JOB_Set_State_Follow_Sink_Registration(
    "JOB_Set_State_Follow_Sink", [] { return static_cast<bool>(Set_State_Follow()); },
    [] { Set_State_Follow() = {}; });

} // namespace

void JOB_Set_State(std::int32_t state) {
    JOB_Clear_Record(JOB.Job);
    JOB.Job.InputPath.Set(Project_Entry_Path(PROJECT_SAVE_TABLE, PROJECT_RESULT_ENTRY));
    JOB_Setup_Record(JOB);
    JOB.Job.RunState = static_cast<std::int8_t>(state);
    if (Set_State_Follow()) Set_State_Follow()();
}

void JOB_Set_State_Follow_Sink(std::function<void()> sink) { Set_State_Follow() = std::move(sink); }
