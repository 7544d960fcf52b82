// The friction, workpiece heat and die heat dialogs in the program, over the frame: a project item's
// Properties runs the project's instance on PRJ_<Kind>_Work, a workspace row's Properties and a new
// workspace record the workspace's instance on WSP_<Kind>_Work (model/working_records.h); a new
// workspace record from the library runs the kind's library browser on WSP_<Kind>_Work.
#pragma once

// Installs the hooks; running it again changes nothing.
void Condition_Dialogs_Install();
