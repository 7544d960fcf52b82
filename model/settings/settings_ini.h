// The INI settings file: the user settings kept in QUELM_2014.ini in the program's settings folder
// (platform/folders.h, Settings_Folder()), a private-profile file with one section per area and one
// key=value line per setting. It holds every setting of the registry store and a few more (the
// process-control defaults, the view background, the document windows' axis flags and the dialog
// placement). At start it is read after the registry, so its values win.
//
// A read takes each key on its own: a key that is missing, cut short or not a number gets the rule
// of its setting (kept, or a default) and never disturbs the others; a file that exists but cannot be
// read is left out, so every field keeps what it has. A write reads the file, sets every key it
// writes and replaces the file whole, so keys it leaves out keep what the file had and a failed write
// leaves the old file. The store reports nothing.
#pragma once

#include "platform/profile_file.h"

#include <string>
#include <string_view>

// The file's full path, built at every call of Settings_INI.
extern std::string Settings_INI_Path;

// "R" reads every area of the file, "W" writes every area, "U" reads the process-control defaults
// of the open project's dimension into Process_Edit only (the caller copies them into PRJ.Process).
// Any other mode (trailing blanks ignored, case counts) only builds the path. The wait cursor shows
// meanwhile.
void Settings_INI(std::string_view mode);

// Builds the file's path and, when the file does not exist yet, its folders.
void Settings_INI_Make_Path(std::string& path);

// The "R" sequence: window placements, project information (then copied into PRJ.Info), process
// defaults (then copied into PRJ.Process), post-processing, job and online lists, language, tool,
// die-analysis dialogs, document-window axis flags, dialog placement, library folders.
void Settings_INI_Read_All(const std::string& path);

// The "W" sequence, in the same area order, as one write of the file.
void Settings_INI_Write_All(const std::string& path);

// The support contact (section "Support"); written by the deployment, never by the program.
void Settings_INI_Read_Support(const Profile_File& file);

// One area each, on the file as loaded. The readers apply each setting's rule for a missing value;
// the writers set every key of their area, with the exceptions below.
void Settings_INI_Read_WindowPosi(const Profile_File& file);
void Settings_INI_Write_WindowPosi(Profile_File& file);

// PRJ_Info_Edit from PRJ.Info and then from the file; the title is emptied when the file has none.
void Settings_INI_Read_PRJ_Info(const Profile_File& file);
// Writes PRJ_Info_Accepted only when its Save_As_Default is set.
void Settings_INI_Write_PRJ_Info(Profile_File& file);

// Process_Edit from PRJ.Process and then from the section of the open project's dimension: the
// remeshing keys when Process_Accepted.Save_Remeshing_Default is 1, the solver keys, and the hot or
// cold error and contact keys by the open project's forming kind.
void Settings_INI_Read_Process(const Profile_File& file);
// Writes from Process_Accepted: the remeshing keys when Save_Remeshing_Default is 1, the solver and
// error keys when Save_Solver_Default is 1.
void Settings_INI_Write_Process(Profile_File& file);

void Settings_INI_Read_PST(const Profile_File& file);
void Settings_INI_Write_PST(Profile_File& file);
void Settings_INI_Read_JOB(const Profile_File& file);
void Settings_INI_Write_JOB(Profile_File& file);
// The online user keys are written empty every time: credentials are never kept in the settings. The
// online deployment settings keep their values where the file has none.
void Settings_INI_Read_VEQ(const Profile_File& file);
void Settings_INI_Write_VEQ(Profile_File& file);
void Settings_INI_Read_Lang(const Profile_File& file);
void Settings_INI_Write_Lang(Profile_File& file);
// Sections "Tool_Positioner" and "Tool_Background".
void Settings_INI_Read_Tool_Positioner(const Profile_File& file);
void Settings_INI_Write_Tool_Positioner(Profile_File& file);
void Settings_INI_Read_E2D(const Profile_File& file);
void Settings_INI_Write_E2D(Profile_File& file);
void Settings_INI_Read_E3D(const Profile_File& file);
void Settings_INI_Write_E3D(Profile_File& file);
void Settings_INI_Read_MDI(const Profile_File& file);
void Settings_INI_Write_MDI(Profile_File& file);
void Settings_INI_Read_Dialog(const Profile_File& file);
void Settings_INI_Write_Dialog(Profile_File& file);
// Section "Library": the six library folders. A stored folder is taken when it still exists; the
// writer leaves a folder empty while it is the one the start found beside the program.
void Settings_INI_Read_Library(const Profile_File& file);
void Settings_INI_Write_Library(Profile_File& file);
