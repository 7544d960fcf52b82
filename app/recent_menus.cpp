/*
 * Fills the recent-file and recent-project menus and opens the file behind a chosen entry. Filling
 * also records the listed paths, and a command identifier is resolved against that record, not
 * against the current recent-file list, so the file opened is the one the menu showed. Until a
 * first fill, no identifier yields a path.
 */
#include "app/recent_menus.h"

#include "app/frame_menu.h"
#include "app/mdi_menu.h"
#include "app/shell.h"
#include "files/open_by_extension.h"
#include "model/shell/file_names.h"
#include "model/shell/recent_files.h"

#include <vector>

namespace {

// The paths of the entries as the menus were last filled.
std::vector<std::string> shown_files;
std::vector<std::string> shown_projects;

// A path as a menu text: "&" stands for itself.
std::string Entry_Text(std::size_t k, const std::string& path) {
    // Only a single digit can be the mnemonic: index 8 gives "&9 ", index 9 gives a plain "10 ".
    std::string text = k < 9 ? "&" + std::to_string(k + 1) + " " : std::to_string(k + 1) + " ";
    for (char c : path) text += c == '&' ? std::string("&&") : std::string(1, c);
    return text;
}

void Fill(Menu_Handle file, int position, std::int32_t first, const std::vector<std::string>& paths) {
    const Menu_Handle sub = Menu_Sub_Menu(file, position);
    if (sub == 0) return;
    while (Menu_Item_Count(sub) > 0) Menu_Delete_By_Position(sub, 0);
    for (std::size_t k = 0; k < paths.size(); ++k)
        Menu_Append_Item(sub, first + static_cast<std::int32_t>(k), Entry_Text(k, paths[k]));
    Menu_Enable_Item(file, position, MENU_BY_POSITION | (paths.empty() ? MENU_GRAYED : MENU_ENABLED));
}

} // namespace

void Recent_Menus_Append(Menu_Handle file, std::int32_t id, const char* text) {
    const Menu_Handle sub = Menu_Create();
    Menu_Append_Popup(file, sub, text);
    const int position = Menu_Item_Count(file) - 1;
    // The popup was appended without an identifier; it gets `id` here, addressed as the last item
    // of `file`.
    Menu_Modify_By_Position(file, position, id, text);
    Menu_Enable_Item(file, position, MENU_BY_POSITION | MENU_GRAYED);
}

void Recent_Menus_Fill(Menu_Handle file, int files_position, int projects_position) {
    shown_files = Recent_File_Paths();
    // The cut to 30 keeps file identifiers within 1400 to 1429, clear of the projects, which start
    // at 1440. Projects are picked from the shortened list, so they cannot exceed 30 either, and
    // one beyond the 30th file is not listed.
    if (shown_files.size() > static_cast<std::size_t>(RECENT_ENTRIES)) shown_files.resize(RECENT_ENTRIES);
    shown_projects.clear();
    for (const std::string& path : shown_files)
        if (Open_Branch_Is_Project(Open_Branch_Of(path))) shown_projects.push_back(path);
    Fill(file, files_position, RECENT_FILE_FIRST, shown_files);
    Fill(file, projects_position, RECENT_PROJECT_FIRST, shown_projects);
}

void Recent_Menus_Refresh() {
    Recent_Menus_Fill(Menu_Sub_Menu(Menu_Frame, FRAME_MENU_FILE), FRAME_RECENT_FILES, FRAME_RECENT_MODELS);
    Recent_Menus_Fill(Menu_Sub_Menu(Menu_MDI, MDI_MENU_FILE), MDI_RECENT_FILES, MDI_RECENT_PROJECTS);
}

bool Recent_Menu_Entry(std::int32_t id) {
    return (id >= RECENT_FILE_FIRST && id < RECENT_FILE_FIRST + RECENT_ENTRIES) ||
           (id >= RECENT_PROJECT_FIRST && id < RECENT_PROJECT_FIRST + RECENT_ENTRIES);
}

std::string Recent_Menu_Path(std::int32_t id) {
    const bool files = id < RECENT_PROJECT_FIRST;
    const std::vector<std::string>& paths = files ? shown_files : shown_projects;
    const std::int32_t k = id - (files ? RECENT_FILE_FIRST : RECENT_PROJECT_FIRST);
    // Identifiers in the gap, such as 1435, count as files above but are rejected here before
    // indexing. 1442 gives k = 2, the third project, or an empty path when fewer are listed.
    if (!Recent_Menu_Entry(id) || k >= static_cast<std::int32_t>(paths.size())) return {};
    return paths[static_cast<std::size_t>(k)];
}

bool Recent_Menu_Command(std::int32_t id) {
    if (!Recent_Menu_Entry(id)) return false;
    const std::string path = Recent_Menu_Path(id);
    // An entry's identifier counts as handled even when no path stands behind it; nothing is
    // opened.
    if (path.empty()) return true;
    File_Names.File_Kind = 1;
    Open_File_By_Extension(path);
    // The kind is set to 1 before opening; if it is 0 afterwards, the toolbar states are left
    // alone.
    if (File_Names.File_Kind != 0) File_Toolbar_Project_States();
    return true;
}
