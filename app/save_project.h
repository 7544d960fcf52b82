// Saving and closing the open project (File, Save and File, Close Project of the document menu, the
// exit handler and the job manager before a run). The records and files are worked on by
// files/project_save.h; this side asks the user, runs the save-as dialog and sets the frame.
//
// Save_Project's status (app/shell.h): 1 saved; 0 not saved by choice (No) or nothing to save;
// SAVE_CANCELLED when the user cancelled the question or the dialog; SAVE_FAILED when a file could
// not be written or the save was refused. Callers abandon what asked for the save on any negative
// status, so a project that was not saved is never closed without the user's word.
#pragma once

#include "files/project_save.h"

#include <cstdint>
#include <string>

constexpr std::int32_t SAVE_SAVED = 1;
constexpr std::int32_t SAVE_NOT_SAVED = 0;
constexpr std::int32_t SAVE_FAILED = -1;
constexpr std::int32_t SAVE_CANCELLED = -9999;

// The save-as dialog for the project and, on a choice, the names of its whole file family in the save
// table. False when the user cancelled or the dialog failed.
bool Save_Project_Choose_Names(bool two_d);

// Writes the family named in the save table and, when every file was written, sets what follows a
// save (recent list, project record, frame caption). A failed save has shown one message, naming the
// file that could not be written and why, and changed neither the records nor the caption; the
// caller puts back the names it chose (Project_Names_Restore). SAVE_SAVED or SAVE_FAILED. The
// result-file reference is left to the caller.
std::int32_t Save_Project_Write(bool two_d);

// The refusal of the online edition while it works offline: true when the save must not run; shows
// "You can not save in offline mode" when the project holds records. In mode 0 (a close is waiting)
// the user is asked instead whether to close without saving; `status` takes SAVE_NOT_SAVED (close)
// or SAVE_CANCELLED (keep the project).
bool Save_Refused_Offline(std::int32_t mode, std::int32_t& status);

// The frame without a project: modeless dialogs, document windows and the four panes closed, the
// project toolbars hidden, the file toolbar and the frame menu of a frame without a project. The
// records and the caption are the caller's.
void Frame_Close_Project_Windows();

// Sets the frame's caption (nothing while there is no frame).
void Frame_Caption_Set(const std::string& caption);
