// The recent lists of the File menus: "Recent Files" lists every file of the recent-file list
// (model/shell/recent_files.h) that still exists, "Recent Models" of the frame menu and "Recent Projects"
// of the document menu only its project files; each entry is the file's full path, the first nine
// with their number as mnemonic. A list with no entry is greyed. Choosing an entry opens the file as
// File, Open does (by its extension).
#pragma once

#include "platform/menu.h"

#include <cstdint>
#include <string>

// Command identifiers of the entries: the k-th entry (from 0) of Recent Files is
// RECENT_FILE_FIRST + k, of the project list RECENT_PROJECT_FIRST + k.
constexpr std::int32_t RECENT_FILE_FIRST = 1400;
constexpr std::int32_t RECENT_PROJECT_FIRST = 1440;
constexpr std::int32_t RECENT_ENTRIES = 30;

// Appends a recent list to a File drop-down of a template: an empty greyed sub-menu.
void Recent_Menus_Append(Menu_Handle file, std::int32_t id, const char* text);
// Fills the two sub-menus of a File drop-down at their positions from the list as it is now.
void Recent_Menus_Fill(Menu_Handle file, int files_position, int projects_position);

// Fills the recent lists of Menu_Frame and Menu_MDI afresh (after the list changed, or before a
// menu is put on the frame).
void Recent_Menus_Refresh();

// True for an entry's identifier.
bool Recent_Menu_Entry(std::int32_t id);
// The path an entry's identifier stands for, as last filled; empty for none.
std::string Recent_Menu_Path(std::int32_t id);
// Opens the file of an entry as File, Open does; false when the identifier is no entry.
bool Recent_Menu_Command(std::int32_t id);
