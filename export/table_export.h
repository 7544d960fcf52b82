// The table exports of File, Export: TECPLOT ".txt" and ".dat" and CSV ".csv" files of the active
// document window. A model window or a shown history curve gives one file under the path; a
// post-processing window showing a field gives one file per chosen step (File_Names.Step_Flag),
// each step read into the post records in turn and the shown step put back afterwards.
//
// Every file goes through a Replacing_File: the rows are written in pieces into a temporary file
// beside the target, which replaces the old file only once it is whole. A file that cannot be
// opened or written is told in one error box naming it and why (Show_IOSTAT_File_Error); the old
// file stays, no further step is exported and the entry answers false. A step that cannot be read
// gets no file; the steps skipped are told in one box at the end. However a per-step export ends,
// the step shown before is read again when another one was read last, and the display data of the
// post view are rebuilt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The four entries, called by the export dialog with mode 'W' and the active window's record in
// MDI.MDI_Table (0: no document window, nothing is written). True when every file was written;
// false after a failure (told to the user), when no file was due (no step chosen) or when the
// window is none. Mode 'R' only logs the entry's check text; any other mode does nothing. Both
// answer false.
bool File_QUELM3D_TXT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_DAT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_CSV(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_TXT(const std::string& path, char mode, std::int32_t window_id);

// The file of the k-th of `chosen` steps: the path itself for one step, else the path with
// "_" and the step number (at least six digits) before the file name's last dot (appended when
// the name has none), the extension replaced by `extension` (".txt", ".dat", ".csv").
std::string Export_Step_File_Name(const std::string& path, std::int32_t step_number, std::int32_t chosen,
                                  const char* extension);

// The longest file path an export writes; a longer per-step name is refused before anything is
// read or written.
constexpr std::size_t EXPORT_PATH_MAX = 260;

// What the per-step exports ask of the rest of the program. Read_Step reads the current step of
// the shown result (PST.File) with mode "R": the 2-D reader when `two_d`, else the 3-D reader; left
// empty, the result readers of post/ are called. Face_Facing is the drawing layer's
// View_Update_Face_Facing for document window `id`, run last when the display is rebuilt; the
// program installs it.
struct Table_Export_Services {
    std::function<void(const std::string& path, bool two_d)> Read_Step;
    std::function<void(std::int32_t id)> Face_Facing;
};
// Installs the services and answers the ones installed before.
Table_Export_Services Table_Export_Set_Services(Table_Export_Services services);
