#include "files/open_by_extension.h"

#include "files/project_list_files.h"
#include "files/q2dprj_file.h"
#include "files/q2dscf_access.h"
#include "files/q2dsif_access.h"
#include "files/q3dscf_access.h"
#include "files/q3dsif_access.h"
#include "model/assembly/after_open_2d.h"
#include "model/assembly/after_open_3d.h"
#include "model/assembly/pm2d_after_open.h"
#include "model/assembly/project_load_3d.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/process_record.h"
#include "model/records/process_settings.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/settings/settings_ini.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/recent_files.h"
#include "model/stages/stage_windows.h"
#include "model/tree/process_tree.h"
#include "platform/log.h"

#include <array>

namespace {

constexpr int CONDITION_SLOT = 4;
constexpr int INFORMATION_SLOT = 5;
constexpr int OPEN_BY_EXTENSION_RESULT_SLOT = 6;

std::int32_t Low_Half(std::int32_t word) { return static_cast<std::int16_t>(word & 0xFFFF); }

bool Ends_With_Any(std::string_view path, std::initializer_list<std::string_view> endings) {
    for (std::string_view e : endings)
        if (Ends_With_No_Case(path, e)) return true;
    return false;
}

File_Name_Entry& Entry(int table, int slot) { return File_Names.Table[table][slot]; }

} // namespace

void Open_Reset_Project_Records() {
    Init_Modules(2);
    PM2D_Free();
    Q3DSIF_Reset();
    PRJ_Init_Info(PRJ_Scratch.Info);
}

Open_Branch Open_Branch_Of(std::string_view path) {
    // Only the extension after the last dot of the file name counts: a name without one, or a dot
    // in a folder's name, chooses no kind.
    const std::string ext = File_Extension_Lower(path);
    if (ext == "q3dprj") return Open_Branch::Project_3D;
    if (ext == "q3dsrf" || ext == "e3ddrf" || ext == "e3dsrf") return Open_Branch::Result_3D;
    if (ext == "q2dprj" || ext == "prj") return Open_Branch::Project_2D;
    if (ext == "q2dsrf" || ext == "e2ddrf" || ext == "e2dsrf" || ext == "srf" || ext == "drf")
        return Open_Branch::Result_2D;
    if (ext == "stl") return Open_Branch::STL;
    if (ext == "dxf") return Open_Branch::DXF;
    if (ext == "bdf") return Open_Branch::BDF;
    return Open_Branch::None;
}

std::int32_t Open_Analysis_Kind(Open_Branch branch, std::string_view path) {
    const std::string ext = File_Extension_Lower(path);
    switch (branch) {
    case Open_Branch::Project_3D:
        return 3;
    case Open_Branch::Result_3D:
        return ext == "q3dsrf" ? 3 : -3;
    case Open_Branch::Project_2D:
        return 2;
    case Open_Branch::Result_2D:
        return ext == "q2dsrf" || ext == "srf" ? 2 : -2;
    case Open_Branch::STL:
    case Open_Branch::BDF:
        return 3;
    case Open_Branch::DXF:
        return 2;
    case Open_Branch::None:
        break;
    }
    return 0;
}

bool Open_Branch_Is_Project(Open_Branch b) {
    return b == Open_Branch::Project_3D || b == Open_Branch::Project_2D;
}
bool Open_Branch_Is_Result(Open_Branch b) {
    return b == Open_Branch::Result_3D || b == Open_Branch::Result_2D;
}
bool Open_Branch_Is_Model(Open_Branch b) {
    return b == Open_Branch::STL || b == Open_Branch::DXF || b == Open_Branch::BDF;
}

bool Open_Has_Known_Extension(std::string_view path) {
    return Ends_With_Any(path, {".q3dprj", ".q2dprj", ".prj", ".q3dsrf", ".q2dsrf", ".srf", ".e3ddrf",
                                ".e2ddrf", ".drf", ".e3dsrf", ".e2dsrf", ".stl", ".dxf"});
}

std::string Open_Complete_Name(std::string_view chosen, std::int32_t filter,
                               const std::function<bool(const std::string&)>& exists) {
    static const std::array<std::vector<std::string_view>, 4> candidates = {{
        {".q3dprj", ".q2dprj", ".prj"},
        {".q3dsrf", ".q2dsrf", ".srf"},
        {".e3ddrf", ".e2ddrf", ".drf"},
        {".e3dsrf", ".e2dsrf"},
    }};
    if (filter == 5) return std::string(chosen) + ".stl";
    if (filter == 6) return std::string(chosen) + ".dxf";
    if (filter < 1 || filter > 4) return std::string();
    for (std::string_view ext : candidates[static_cast<std::size_t>(filter - 1)]) {
        std::string path = std::string(chosen) + std::string(ext);
        if (exists(path)) return path;
    }
    return std::string();
}

bool Open_Analysis_Kind_Unset() { return Low_Half(PRJ.Info.Type) == 0; }

void Open_Set_Analysis_Kind(std::int32_t kind) {
    const std::int32_t word = kind & 0xFFFF; // low half the kind, high half 0
    PRJ_Info_Edit.Type = word;
    PRJ_Scratch.Info.Type = word;
    PRJ.Info.Type = word;
    WSP.Info.Type = word;
    PST.Kind = word;
    PRJ_Info_Copy(PRJ.Info, PRJ_Scratch.Info);
    PRJ_Info_Copy(PRJ.Info, WSP.Info);
    PRJ_Process_Default(Process_Edit);
    Settings_INI("U");
    Process_Record_Copy(Process_Edit, PRJ.Process);
}

bool Open_Project_Files(std::string_view path, std::int32_t dimension) {
    File_Names.File_Kind = 1;
    for (int table : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS}) {
        File_Name_Entry_Store_Path(Entry(table, 1), path);
        Entry(table, 2) = Entry(table, 1);
    }
    const bool two = dimension == 2;
    const std::string index = File_Name_Entry_Path(Entry(FILE_NAME_TABLE_PROJECT, 2));
    bool read = two ? Open_QUELM2D_Q2DPRJ(index, "R") : Open_QUELM3D_Q3DPRJ(index, "R");
    if (read) {
        const std::string condition = File_Name_Entry_Path(Entry(FILE_NAME_TABLE_PROJECT, CONDITION_SLOT));
        read = two ? Open_QUELM2D_Q2DSCF(condition, "R") : Open_QUELM3D_Q3DSCF(condition, "R");
    }
    if (read) {
        const std::string information =
            File_Name_Entry_Path(Entry(FILE_NAME_TABLE_PROJECT, INFORMATION_SLOT));
        read = two ? Open_QUELM2D_Q2DSIF(information, "R") : Open_QUELM3D_Q3DSIF(information, "R");
    }
    if (!read) {
        // A half-read project is never left behind: its reader has shown why it stopped.
        Log_Write(
            " Dialog_File_Open_Proc_Ext: a file of the project could not be read; the project is reset");
        Open_Reset_Project_Records();
        return false;
    }
    const File_Name_Entry& project = Entry(FILE_NAME_TABLE_PROJECT, 2);
    Recent_File_Add(project.Name.View(), project.Folder.View());
    return true;
}

void Open_Build_Project(std::int32_t dimension) {
    if (dimension == 2) {
        PRJ_After_Open_2D();
        PM2D_Corner_Angles();
        PRJ_Build_Tree_2D();
    } else {
        PRJ_After_Open_3D();
        PRJ_Load_Model_3D();
        PRJ_Build_Tree_3D();
    }
    PRJ_Open_Stage_Windows();
}

void Open_Result_Entries(std::string_view path, Result_Entry_Form form) {
    File_Names.File_Kind = 1;
    for (int table : {FILE_NAME_TABLE_PROJECT, FILE_NAME_TABLE_SAVE_AS}) {
        // Either way folder and name together give the path.
        if (form == Result_Entry_Form::Name_And_Folder)
            File_Name_Entry_Store_Path(Entry(table, OPEN_BY_EXTENSION_RESULT_SLOT), path);
        else
            File_Name_Entry_Set(Entry(table, OPEN_BY_EXTENSION_RESULT_SLOT), path, std::string_view());
    }
    const File_Name_Entry& result = Entry(FILE_NAME_TABLE_PROJECT, OPEN_BY_EXTENSION_RESULT_SLOT);
    Recent_File_Add(result.Name.View(), result.Folder.View());
}

void Open_Result_Reference() {
    const std::string path =
        File_Name_Entry_Path(Entry(FILE_NAME_TABLE_SAVE_AS, OPEN_BY_EXTENSION_RESULT_SLOT));
    PST.File.Set(path);
    if (path.size() < PST_FILE_LENGTH) PST.File.C[path.size()] = '\0';
    PST.File_Loaded = 1;
    PST.Variable = 0;
    PST.Step.Current = 0;
    PST.Step.nStep = 0;
    PST.Step.nStep_Previous = 0;
}

void Open_Model_Entry(std::string_view path) {
    File_Names.File_Kind = 1;
    File_Name_Entry_Store_Path(Entry(FILE_NAME_TABLE_MODEL_IN, 1), path);
}

std::string Open_Frame_Caption(std::string_view name, std::string_view program_caption,
                               std::int32_t dimension, bool keep_extension) {
    const std::size_t dot = keep_extension ? std::string_view::npos : name.rfind('.');
    std::string caption(dot == std::string_view::npos ? name : name.substr(0, dot));
    caption += " - ";
    caption += program_caption;
    caption += dimension == 2 ? " 2D" : " 3D";
    return caption;
}
