// The Properties command of the project root: the project information is edited in its dialog and
// the open project and workspace are brought in line with what was accepted. A change of the
// analysis kind, of cold or hot forming or of the dimension resets the process control to the
// defaults of the new kind (overlaid with the user's saved defaults); every record follows the
// project's unit system; material and symmetry labels are rebuilt.
#pragma once

#include "model/records/process_record.h"
#include "model/records/project_info.h"
#include "model/tree/result_insert.h"

#include <functional>

// The process-control defaults of the open project's dimension (PRJ.Info.Type) and the cold or hot
// choice of the information being edited (PRJ_Info_Edit.Zaveduv: contact criteria 0.01 cold, 0.05
// hot, 0.03 otherwise). The first step becomes at least 1; the solver choice, the cores, local
// remeshing, the name, the save-as-default flags and the control integers 1 to 9 but 4 and 8 keep
// their values; every expert integer, damage constant and expert real is set.
void PRJ_Process_Defaults(Process& record);

// Runs the project-information dialog on PRJ_Info_Edit for the root item and applies it on OK;
// Cancel changes nothing, PRJ_Info_Edit included.
void PRJ_Info_Properties(PRJ_Tree_Target& root);
// Makes PRJ_Info_Properties the root item's properties routine of the project tree.
void PRJ_Info_Install_Actions();

// The project-information dialog: edits the working record and answers 1 (OK) or 0 (Cancel). The
// program installs it; without one the command counts as cancelled.
void PRJ_Set_Info_Dialog_Hook(std::function<int(PRJ_Info& working)> hook);
