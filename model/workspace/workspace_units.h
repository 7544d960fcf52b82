// Bringing the records of the workspace (and of the open project) to the project's unit system after
// the project information changed, with the forming defaults that follow it. The callers are the
// project-information dialog, New and the information step after an open; they refresh the
// workspace's copy of the information (WSP.Info) first where they have a new one.
#pragma once

#include "model/records/project_info.h"

// Converts every condition record of the workspace to WSP.Info.Unit, kind by kind in the order
// material (its rows composed anew), friction, press, workpiece heat, die heat, die type, then sets
// the defaults of the forming kind of `info` (PRJ_Update_Friction_Defaults). While the workspace
// holds records the progress strip shows the share of records done and is closed at the end.
void WSP_Convert_Units_All(const PRJ_Info& info);

// The project's records (PRJ_Convert_Units_Material and its siblings, in the same order), its
// forming conditions from unit `forming_from` (PRJ_Convert_Units_Forming; 0, the default, when they
// already stand in the project's unit, as after New or an open) and then the workspace's with its
// defaults (WSP_Convert_Units_All).
void PRJ_Convert_Units_All(const PRJ_Info& info, int forming_from = 0);
