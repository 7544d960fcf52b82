/*
 * Moves a prepared run from VEQ_Module into the online client's current case. VEQ_Run_Hand_Over
 * drives the other functions: it derives the name from the project file, looks for that name in
 * the case table, gathers the pictures and only then fills the client. Each refusal returns before
 * the client's case is reset, so that order must stay. Messages go through the shared MsgBox
 * record, whose text and style are set before each box.
 */
#include "online/core/online_run.h"

#include "base/message_box.h"
#include "online/core/case_list_contents.h"
#include "online/core/online_client.h"
#include "online/core/online_texts.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string Path_Of(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path += name;
}

std::string Path_Of(const VEQ_Run_File& file) { return Path_Of(file.Folder.View(), file.Name.View()); }

} // namespace

std::string VEQ_Run_Case_Name(const VEQ_Run_Files& files) {
    const std::string_view name = files.Project.Name.View();
    // Only the last dot counts: "dam.v2.prj" gives "dam.v2".
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(0, dot));
}

std::vector<std::string> VEQ_Run_Input_Files(const VEQ_Run_Files& files) {
    return {Path_Of(files.Project), Path_Of(files.Information), Path_Of(files.Condition),
            Path_Of(files.List)};
}

std::vector<std::string> VEQ_Run_Picture_Files(const VEQ_Module_Record& module) {
    const std::string_view folder = module.Run_Picture_Folder.View();
    return {Path_Of(folder, "image1.jpg"), Path_Of(folder, "image2.jpg")};
}

std::vector<std::string> VEQ_Run_Fresh_Pictures(const VEQ_Module_Record& module) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_time_type saved = fs::last_write_time(Path_Of(module.Run_Files.Project), ec);
    // Kept apart because the loop below reuses `ec`. Without a readable project time no age test
    // is possible, and each picture that exists counts as fresh.
    const bool project_known = !ec;
    std::vector<std::string> fresh;
    for (const std::string& path : VEQ_Run_Picture_Files(module)) {
        if (!fs::is_regular_file(path, ec)) continue;
        const fs::file_time_type drawn = fs::last_write_time(path, ec);
        // A picture with the same time as the project file still counts, as file times can be
        // coarse.
        if (ec || (project_known && drawn < saved)) continue;
        fresh.push_back(path);
    }
    return fresh;
}

int VEQ_Run_Same_Name_Row(const VEQ_Module_Record& module, std::string_view name) {
    // Bounded by both numbers, so a count larger than the table never reads past its end.
    for (int i = 1; i <= module.nCase && i <= module.Case.Count(); ++i)
        if (VEQ_Same_Ignoring_Case(VEQ_Shown_Text(module.Case(i).CaseName), name)) return i;
    return 0;
}

int VEQ_Run_Hand_Over() {
    const VEQ_Module_Record& m = VEQ_Module;
    const std::string name = VEQ_Run_Case_Name(m.Run_Files);
    if (const int row = VEQ_Run_Same_Name_Row(m, name); row > 0) {
        const bool running = m.Case(row).CaseState == VEQ_CASE_RUNNING;
        MsgBox_Set_Text(MsgBox.Text,
                        VEQ_Text(running ? VEQ_TEXT_SAME_NAME_RUNNING : VEQ_TEXT_SAME_NAME_EXISTS, {name}));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
        Show_Message_Box_UTF8(MsgBox);
        return 0;
    }
    if (name.size() > ONLINE_CASE_NAME_BYTES) return 0;
    const std::vector<std::string> pictures = VEQ_Run_Fresh_Pictures(m);
    // One fresh picture also leads to the question; after Yes that one still goes up.
    if (pictures.size() < 2) {
        MsgBox_Set_Text(MsgBox.Text, VEQ_Text(VEQ_TEXT_NO_PREVIEW, {name}));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONWARNING | MB_YESNO);
        if (Show_Message_Box_UTF8(MsgBox) != IDYES) return 0;
    }
    // An earlier attempt that failed left its files in the client's case: start from an empty one,
    // so each file goes up once.
    Online_Case_Reset(Get_Online_Client().Current_Case);
    Online_Set_Case_Name(name);
    Online_Set_Case_Kind(m.Run_Kind + 100);
    Online_Set_Case_Option(1);
    for (const std::string& path : VEQ_Run_Input_Files(m.Run_Files)) Online_Add_Input_File(path);
    for (const std::string& path : pictures) Online_Add_Picture_File(path);
    return 1;
}
