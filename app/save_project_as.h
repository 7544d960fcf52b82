// File, Save As (command 2150, F12): the open project saved under a new project file name chosen by
// the user; once every file was written the new family becomes the open project (a failed save
// leaves the project under its old name, with its caption, job and post-processing as they were).
// The routine itself is Save_Project_As of app/shell.h; the writes are those of a save (app/save_project.h).
//
// When the result file that post-processing shows is no longer the project's result file, the
// post-processing data are emptied and the post-processing pane closes, so that no window shows the
// result of another project under the new name.
#pragma once

#include <cstdint>

// The status of the last Save_Project_As: SAVE_SAVED, SAVE_FAILED, SAVE_CANCELLED (dialog cancelled)
// or SAVE_NOT_SAVED (refused offline with nothing to save).
std::int32_t Save_Project_As_Status();
