// The working records of the workspace's and the project's condition dialogs, library browsers and
// row commands: each kind's dialog edits one of them, its library browser loads into it and the
// commands pass records through it. They live for the whole run; nothing resets them, so a record
// made by hand starts from the values its kind's dialog last held.
//
// The workspace's material, friction and workpiece heat records are WSP_Work_Material
// (model/project_update_items.h), Friction_Work and HeatWPCS_Work (model/workspace_condition_commands.h),
// the die type TypeDIES_Work (model/die_type_row_texts.h).
#pragma once

#include "model/library_records.h"

extern Press WSP_Work_Press;
extern HeatDIES WSP_Work_HeatDIES;
extern Press PRJ_Work_Press;
extern HeatWPCS PRJ_Work_HeatWPCS;
