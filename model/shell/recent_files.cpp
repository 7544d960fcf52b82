/*
 * Keeps the recently used files in one fixed table and carries them between runs in a text file.
 * Opening clears the table and fills it from the file, adding prunes it and puts a new file at the
 * head, and writing saves the paths that still exist. All of this works on the same table in
 * File_Names, so OpenRecentFileList has to run before the first Recent_File_Add, or its clearing
 * would drop what was added.
 */
#include "model/shell/recent_files.h"

#include "model/shell/file_names.h"
#include "platform/log.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

File_Name_Entry* List() { return File_Names.Table[FILE_NAME_TABLE_RECENT]; }

const char* Process_Env(const char* name) { return std::getenv(name); }

// The text of an entry field up to its zero character.
std::string_view Recent_Files_Text_Of(const Fixed_Text<FILE_NAME_LENGTH>& field) { return field.View(); }

// Stores a text ended by a NUL when it is shorter than the field.
void Recent_Files_Store(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < FILE_NAME_LENGTH) field.C[text.size()] = '\0';
}

// Only a regular file counts: a folder, an empty path or a failed stat gives false.
bool Recent_Files_File_Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Path_Of(const File_Name_Entry& entry) {
    return std::string(Recent_Files_Text_Of(entry.Folder)) + std::string(Recent_Files_Text_Of(entry.Name));
}

// Both parts fit an entry with room for the ending NUL.
bool Fits(std::string_view name, std::string_view folder) {
    return name.size() < FILE_NAME_LENGTH && folder.size() < FILE_NAME_LENGTH;
}

// Moves the entries whose file still exists up, in order; the places after them become free.
void Prune() {
    int kept = 0;
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) {
        if (List()[k].Flag == 0 || !Recent_Files_File_Exists(Path_Of(List()[k]))) continue;
        // kept never passes k, so the copy only overwrites an entry already looked at. With the
        // second of three files gone, the third moves to place 1 and place 2 is cleared below.
        if (k != kept) List()[kept] = List()[k];
        ++kept;
    }
    for (int k = kept; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(List()[k]);
}

// Stops at the first free entry, so the count is right only while the list has no gaps; the Prune
// before it sees to that.
int Used_Count() {
    int n = 0;
    while (n < FILE_NAME_ENTRIES && List()[n].Flag != 0) ++n;
    return n;
}

bool Listed(std::string_view name, std::string_view folder) {
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) {
        const File_Name_Entry& e = List()[k];
        if (e.Flag != 0 && Recent_Files_Text_Of(e.Name) == name && Recent_Files_Text_Of(e.Folder) == folder)
            return true;
    }
    return false;
}

} // namespace

std::string Recent_File_List_Path(const Env_Lookup& env, const std::string& program_folder,
                                  bool& in_settings) {
    in_settings = true;
    if (const char* v = env("XDG_CONFIG_HOME"); v && *v == '/')
        return With_Trailing_Slash(v) + "TOVK/QUELM_2014/" + RECENT_FILE_LIST_NAME;
    if (const char* home = env("HOME"); home && *home)
        return With_Trailing_Slash(home) + ".config/TOVK/QUELM_2014/" + RECENT_FILE_LIST_NAME;
    in_settings = false;
    return With_Trailing_Slash(program_folder) + RECENT_FILE_LIST_NAME;
}

void OpenRecentFileList(const std::string& program_folder) {
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(List()[k]);
    bool in_settings = false;
    const std::string path = Recent_File_List_Path(Process_Env, program_folder, in_settings);
    Log_Write("OpenRecentFileList " + path + " " + std::to_string(path.size()));
    if (!Recent_Files_File_Exists(path)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    int used = 0;
    std::string line;
    for (int lines = 0; lines < FILE_NAME_ENTRIES && std::getline(in, line); ++lines) {
        // Lines are written with "\r\n" and getline takes off only the "\n"; with the '\r' left
        // on, the file test below would fail.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        const std::size_t slash = line.rfind('/');
        if (slash == std::string::npos || !Recent_Files_File_Exists(line)) continue;
        // Both views point into line and hold only until the next getline, so their text is stored
        // in the entry at once. "/a/b/c.txt" gives "c.txt" and "/a/b/".
        const std::string_view name = std::string_view(line).substr(slash + 1);
        const std::string_view folder = std::string_view(line).substr(0, slash + 1);
        if (!Fits(name, folder) || Listed(name, folder)) continue;
        File_Name_Entry& e = List()[used++];
        Recent_Files_Store(e.Name, name);
        Recent_Files_Store(e.Folder, folder);
        e.Flag = 1;
    }
}

void Recent_File_Add(std::string_view name, std::string_view folder) {
    // Pruning first frees places, so a full list with one vanished file takes a new one without
    // losing another.
    Prune();
    if (name.empty() || !Fits(name, folder) || Listed(name, folder)) return;
    const int used = Used_Count();
    // Runs from the back so that each entry is copied before it is overwritten. With 3 used,
    // entries 2, 1 and 0 move to 3, 2 and 1; with all 30 used, k starts at 29 and the old last
    // entry is overwritten.
    for (int k = std::min(used, FILE_NAME_ENTRIES - 1); k > 0; --k) List()[k] = List()[k - 1];
    File_Name_Entry& head = List()[0];
    Recent_Files_Store(head.Name, name);
    Recent_Files_Store(head.Folder, folder);
    head.Flag = 1;
}

// Leaves the table as it is: a vanished file is missing from the result but keeps its entry until
// the next Prune.
std::vector<std::string> Recent_File_Paths() {
    std::vector<std::string> paths;
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) {
        if (List()[k].Flag == 0) continue;
        std::string file = Path_Of(List()[k]);
        if (Recent_Files_File_Exists(file)) paths.push_back(std::move(file));
    }
    return paths;
}

void Write_Recent_File_List(const std::string& program_folder) {
    bool in_settings = false;
    std::string path = Recent_File_List_Path(Process_Env, program_folder, in_settings);
    if (in_settings && !Recent_Files_File_Exists(path)) {
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        if (!Make_Folders(folder)) path = With_Trailing_Slash(program_folder) + RECENT_FILE_LIST_NAME;
    }
    std::string text;
    for (const std::string& file : Recent_File_Paths()) text += file + "\r\n";
    Write_File_Replacing(path, text);
}
