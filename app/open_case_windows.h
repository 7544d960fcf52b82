// The windows' side of opening a case that arrives from outside the file dialogs (the online pane's
// downloaded case, files/open_case_files.h): the program's wiring installs these as the open-case
// sinks.
#pragma once

#include <cstdint>

// The documents and panes of the case that is open go; the job pane and the shortcut toolbar are
// only hidden.
void Open_Case_Close_Windows();
// The opened project in the frame: the document menu and project toolbars, the project, result and
// job panes shown, the workspace pane hidden; with `step_read` the post-processing pane shows the
// current step.
void Open_Case_Show_Panes(bool step_read);
// Reads the result file named by PST.File for the dimension; true when a step was read.
bool Open_Case_Read_Result(std::int32_t dimension);
