// The step after a project was created or opened (Open_Dialog_PRJ_INFO of app/shell.h): the project
// information is settled (with the project-information dialog in mode 1), the library records follow
// the project's units, the project and workspace panes are created, and the frame enters the project
// state: Menu_MDI, the project's toolbars and panes, the menu states.
#pragma once

#include "model/records/project_info.h"

#include <functional>

// The project-information dialog: edits `working` (PRJ_Info_Edit) only on OK and answers 1 (OK) or
// 0 (Cancel, which leaves `working` as it was). The program installs ui/project_info_dialog here at
// start; without one the stand-in tells the user that the dialog is not available and answers 1
// with the information unchanged.
extern std::function<int(PRJ_Info& working)> Project_Info_Dialog;
