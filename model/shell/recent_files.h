// The recent-file list: table 9 of the file-name tables (model/shell/file_names.h), entries 0 to 29, the
// most recent first, used entries first with no gaps, no file twice. It is carried from run to run
// in recent_file_list.txt (one full path a line, most recent first) in the program's settings
// folder, or beside the program when there is no settings folder. Files that no longer exist are
// dropped at every read, every update and every write. Paths keep their case. Every failure is
// silent: a missing or unreadable file gives an empty list, a file that cannot be written loses the
// list of this run.
#pragma once

#include "platform/folders.h"

#include <string>
#include <string_view>
#include <vector>

constexpr const char* RECENT_FILE_LIST_NAME = "recent_file_list.txt";

// Where the list is kept: the settings folder below $XDG_CONFIG_HOME (or ~/.config) followed by
// "TOVK/QUELM_2014/recent_file_list.txt"; with neither set, `program_folder` followed by the name.
// `in_settings` tells which.
std::string Recent_File_List_Path(const Env_Lookup& env, const std::string& program_folder,
                                  bool& in_settings);

// Empties the list, logs "OpenRecentFileList" with the file's path and its length, then reads at
// most 30 lines of the file, keeping those that name an existing file.
void OpenRecentFileList(const std::string& program_folder);

// Records one file (`folder` ends with '/'): first drops the entries whose file no longer exists;
// a file already listed (same name and folder) keeps its place; otherwise it goes to the head and
// the others move down one place, the last one falling off when the list is full. An empty name,
// or a name or folder too long for an entry, changes nothing but the pruning.
void Recent_File_Add(std::string_view name, std::string_view folder);

// The full paths of the listed files that exist now, the most recent first.
std::vector<std::string> Recent_File_Paths();

// Writes the list's existing files, one path a line, replacing the file whole; creates the settings
// folder when needed and falls back to the program folder when it cannot.
void Write_Recent_File_List(const std::string& program_folder);
