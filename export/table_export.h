// The table exports of File, Export: TECPLOT ".txt" and ".dat" and CSV ".csv" files of the active
// document window. A model window or a shown history curve gives one file under the path; a
// post-processing window showing a field gives one file per chosen step (File_Names.Step_Flag),
// each step read into the post records in turn and the shown step put back afterwards.
#pragma once

#include <cstdint>
#include <string>

// The four entries, called by the export dialog with mode 'W' and the active window's record in
// MDI.MDI_Table (0: no document window, nothing is written). True when every file was written;
// a failure has been shown to the user in one error box and the old file of that name is kept.
// Mode 'R' only logs the entry's check text; any other mode does nothing. Both return false.
bool File_QUELM3D_TXT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_DAT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_CSV(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_TXT(const std::string& path, char mode, std::int32_t window_id);

// The file of the k-th of `chosen` steps: the path itself for one step, else the path with
// "_" and the step number (at least six digits) before the file name's last dot (appended when
// the name has none), the extension replaced by `extension` (".txt", ".dat", ".csv").
std::string Export_Step_File_Name(const std::string& path, std::int32_t step_number, std::int32_t chosen,
                                  const char* extension);
