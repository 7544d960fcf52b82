// What the file dialogs hand back to their callers: the chosen file goes into an entry of a
// file-name table (model/shell/file_names.h), the entry numbered by File_Names.File_Kind, which the caller
// sets before the dialog and the dialog sets to 0 when nothing was chosen. Beside the tables the
// dialogs leave the index of the filter the user chose and read the analysis kind of the project
// that the save-as and export dialogs work for.
#pragma once

#include "model/shell/file_names.h"

#include <cstdint>
#include <string>
#include <string_view>

// The tables of the dialogs. Table 1 (FILE_NAME_TABLE_PROJECT) holds the file opened last (entry 1)
// and the open project's file family (entries 2 to 8); table 2 the project file chosen in the
// save-as dialog (entry 1) and the family that save writes; table 9 is the recent-file list.
constexpr int FILE_NAME_TABLE_SAVE_AS = 2;
constexpr int FILE_NAME_TABLE_MODEL_IN = 4;  // insert-model dialog: entry = its code (1 to 10)
constexpr int FILE_NAME_TABLE_MODEL_OUT = 5; // model export: entry 11 (3-D) or 12 (2-D)
constexpr int FILE_NAME_TABLE_LIBRARY = 6;   // to-library dialog: entry = library kind (1 to 6)
constexpr int FILE_NAME_TABLE_EXPORT = 11;   // export dialog: entry = export code (1 to 21)

// The 1-based index of the filter selected in the last completed choice of a file dialog.
extern std::int32_t File_Names_Filter;
// The analysis kind (low half 2 or -2: 2-D) that the caller of the project save-as dialog and the
// export dialog sets for them.
extern std::int32_t File_Names_Analysis_Kind;

// Folder followed by name.
std::string File_Name_Entry_Path(const File_Name_Entry& entry);
// Stores name and folder (each cut to the field) and sets the flag to 1.
void File_Name_Entry_Set(File_Name_Entry& entry, std::string_view name, std::string_view folder);
// Stores a full path: the part after its last separator ('/' or '\') becomes the name, the part up
// to and including it the folder; flag 1.
void File_Name_Entry_Store_Path(File_Name_Entry& entry, std::string_view path);

// Splits a proposed path into the file name that a file dialog shows (without its extension) and
// the folder it opens in (without a trailing separator; "/" for a file in the root). A name whose
// only dot is its first character keeps it. An empty path gives both empty; a bare name gives an
// empty folder.
void Split_Dialog_Path(std::string_view path, std::string& name, std::string& folder);

// The extension of a path, lower-cased, without its dot; empty when the last part has no dot.
std::string File_Extension_Lower(std::string_view path);
// True when `text` ends with `suffix`, compared without regard to case.
bool Ends_With_No_Case(std::string_view text, std::string_view suffix);
