// The DXF import into the workspace: the closed profiles of one drawing become 2-D bodies.
#include "files/workspace_import.h"

#include "base/message_box.h"
#include "files/dxf_open.h"
#include "model/assembly/auto_process_2d.h"
#include "model/dxf/drawing_bodies.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/imported_models.h"
#include "platform/fatal.h"
#include "platform/hooks.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

void Show_Stop(const Fatal_Stop_Error& e) {
    Hook_Message_Box(e.what(), MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// The profiles end with the import, whatever its outcome.
struct DXF_Release {
    ~DXF_Release() { DXF_Free(DXF); }
};

} // namespace

bool Import_DXF_File(std::string_view path) {
    // Settled before anything is read: a refusal leaves even the DXF record alone.
    const DXF_Project_Change change = DXF_Import_Project_Check();
    if (change == DXF_Project_Change::Refused) return false;

    // A drawing that cannot be read is told by the reader and left empty: the import dialog then
    // opens on nothing, and neither of its buttons imports anything.
    Open_DXF_File(path, "R");
    const DXF_Release release;
    std::int32_t made = 0;
    if (!Run_Operation(Show_Stop, [&made] { made = DXF_Import_Profiles(); })) return false;
    if (made < 0) {
        Set_Status_Text(std::string(DXF_Import_Stopped_Text(Language_Index)));
        return false;
    }
    if (const std::int32_t bad = DXF_Profiles_Not_Finite(); bad > 0) {
        Hook_Message_Box(Text_Fill(DXF_Import_Not_Finite_Text(Language_Index), {path, std::to_string(bad)}),
                         MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
        return false;
    }

    // A plain left drag in the preview does no view action until a view button sets a mouse mode.
    Select.Mouse = 0;
    const std::string file_name = std::filesystem::path(std::string(path)).filename().string();
    if (Dialog_DXF_Import(file_name) <= 0) return false;

    // Every profile is converted before the project or the workspace changes.
    std::vector<Model> models;
    if (!Run_Operation(Show_Stop, [&models] { DXF_Profiles_To_WSP_Models(models); }) || models.empty())
        return false;
    if (change == DXF_Project_Change::Make_2D) WSP_Project_Make_2D();
    if (WSP_Append_Imported_Models(models, "DXF File") == 0) return false;

    // The automatic process reads the profiles, which are released only after it.
    Run_Operation(Show_Stop, [] { Auto_Process_From_DXF(); });
    return true;
}
