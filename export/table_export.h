// The table exports of File, Export: TECPLOT ".txt" and ".dat" and CSV ".csv" files of the active
// document window, run through the export frame (export/export_frame.h): a model window or a shown
// history curve gives one file under the path; a post-processing window showing a field gives one
// file per chosen step. The 2-D entries read their steps with the 2-D result reader and title their
// tables "QUELM2D"; their ".dat" files hold the text of the 2-D ".txt" files.
#pragma once

#include "export/export_frame.h"

#include <cstdint>
#include <string>

// The entries, called by the export dialog with mode 'W' and the active window's record in
// MDI.MDI_Table (0: no document window, nothing is written). True when every file was written;
// false after a failure (told to the user), when no file was due (no step chosen) or when the
// window is none. Mode 'R' only logs the entry's label; any other mode does nothing. Both answer
// false.
bool File_QUELM3D_TXT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_DAT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM3D_CSV(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_TXT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_DAT(const std::string& path, char mode, std::int32_t window_id);
bool File_QUELM2D_CSV(const std::string& path, char mode, std::int32_t window_id);
