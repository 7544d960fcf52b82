// The recent-file list: table 9 of the file-name tables (model/file_names.h), the most recently
// opened project first.
#pragma once

#include <string_view>

// Puts the project file `name` in `folder` at the head of the recent-file list (entry 0, flag 1).
// An entry naming the same file (same name and folder, case kept) is moved up rather than
// repeated; the others move down one place and the last one falls off when the list is full. An
// empty name changes nothing.
void Recent_File_Add(std::string_view name, std::string_view folder);
