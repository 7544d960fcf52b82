// Default element and step counts of the forming stages. Every stage's forming condition (Zaveduv)
// carries the number of elements of the workpiece mesh and the number of solution steps; these
// routines recompute both for all stages from the project's last workpiece model, the symmetry
// planes, each stage's press type (Stroke_Control, with its ratio Stroke_Value), the dies shown in the
// stage's pre-processing window (PRE.PROC) and the stage's place in the process: later stages get
// up to twice the first stage's counts. A negative count is the user's own and is never changed.
//
// They run when a stage is inserted, before a project is saved, after a stage is deleted and after
// the symmetry planes are edited. Each stage passes through the forming dialog's working record
// Zaveduv_Edit, which holds the last stage afterwards, except while the forming dialog is open on it
// (Dialog_Open 1): then it keeps the dialog's edits.
#pragma once

#include "mesh/model_record.h"
#include "model/records/project_conditions.h"

// The forming-condition dialog's working record.
extern Zaveduv Zaveduv_Edit;

// What a new stage's forming condition starts from, kept apart from the dialog's working record so
// that neither an open dialog nor the stages passing through it change it: its
// Reset_Temperature_Value is the default forming temperature (25.0 cold, 1100.0 hot, set when the
// project information is accepted), which a new stage takes and PRJ_Forming_Fill gives every stage.
extern Zaveduv Zaveduv_New_Stage;

// With at least one workpiece model: the 2-D rule for a 2-D project, else the 3-D rule, each with
// the last workpiece model (PRJ_WPCS entry PRJ.nWPCS). Without a workpiece model nothing changes.
void PRJ_Stage_Counts_Default();

// Rewrite the counts of every PRJ.Zaveduv record from the workpiece model `wpcs`.
void PRJ_Stage_Counts_3D(const Model& wpcs);
void PRJ_Stage_Counts_2D(const Model& wpcs);

// The stage factor, between 1 and 2, of stage i of n in a 2-D or 3-D project (press type, dies of
// the stage window, stage growth); exposed for the tests.
double PRJ_Stage_Factor(std::int32_t i, std::int32_t n, bool two_d);
