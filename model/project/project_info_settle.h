// Settling the project information after the project-information dialog of a new or opened project:
// the dialog's working record (PRJ_Info_Edit) becomes the project's information, and the process
// defaults follow when the kind of analysis changed.
#pragma once

#include "model/records/project_info.h"

// True when `edited` changes what the process defaults depend on: the analysis kind (low halves of
// Type), cold or hot forming (Zaveduv), or the simulation moving between the 2-D choices (1, 2) and
// the 3-D ones (3, 4). Units and the problem kind alone do not count.
bool PRJ_Info_Kind_Changed(const PRJ_Info& old, const PRJ_Info& edited);

// Takes the working record over, whatever the dialog answered: its analysis kind becomes that of the
// project, the workspace and post-processing, and the project's information and the working
// information of the assembly and readers (PRJ_Scratch.Info) become copies of it. When the kind
// changed (PRJ_Info_Kind_Changed against the project's information before) the project counts as
// never saved (PRJ_Reset_Flags) and the process defaults of the new dimension are set again, re-read from the
// settings file and copied into the project's process record. Returns whether the kind changed.
bool PRJ_Info_Take_Working_Copy();
