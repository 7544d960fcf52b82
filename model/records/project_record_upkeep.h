// Keeping the open project's records consistent when its information or settings change: the
// forming temperature filled into every stage, the file state of a project that was never saved,
// the copies of the project information and of the remembered process settings, and the label edit
// of the project root. The unit conversions of the project records are in model/conditions/record_units.h.
#pragma once

#include "model/records/process_record.h"
#include "model/records/project_conditions.h"
#include "model/records/project_info.h"
#include "model/records/project_tree_sinks.h"

// Gives every forming condition of the project (PRJ.Zaveduv, count PRJ.nForming) the source's forming
// temperature (Reset_Temperature_Value); nothing else changes.
void PRJ_Forming_Fill(const Zaveduv& source);

// The project counts as never saved: the file slot in use is the project file (File_Names.File_Kind
// 1) and no file family is named for the next save (the flags of the save table cleared), so the
// next save asks for a file name and its question names no file. The names themselves stay.
void PRJ_Reset_Flags();

// Copies the whole information record, the analysis kind (Type) included; PRJ_Info_Copy
// (model/records/project_info.h) is the same without Type.
void PRJ_Unit_Copy(const PRJ_Info& from, PRJ_Info& to);

// Copies the solver and remeshing settings that are remembered for new projects, and their two
// save-as-default flags: solver choice, cores, incompressibility, the velocity-pressure and
// finite-element error limits, remeshing type, maximum angle, distortion, penetration, expansion,
// steps after remeshing, local remeshing, the node-separation step and the contact radii R1 and R2.
// Nothing else of the target changes (step control, expert and damage values, name).
void PRJ_Process_Copy(const Process& from, Process& to);

// Starts the in-place edit of the project root's label in the project pane; the pane ends it.
void PRJ_Root_Edit_Label(PRJ_Tree_Target& item);

// Summed size of the project's workpiece bodies: volumes in 3-D, profile areas in 2-D, each by its
// magnitude (a profile that runs clockwise carries a negative area).
double PRJ_Workpiece_Size();
