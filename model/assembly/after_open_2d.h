// Takes an opened 2-D project over from its files. The readers of the project, simulation-control
// and simulation-information files fill file-shaped records (PM2D and the scratch information); this
// step moves their content into the project's own records: the information (also the workspace's
// copy), the Process record, and per stage a forming condition with its local remeshing, per stage
// and workpiece body a material and, in a coupled thermal analysis, per stage a workpiece heat
// condition. It is the inverse of the save's rebuild of PM2D.SCF.
#pragma once

// The project information of an opened 2-D project, the one step that the take-over below and the
// project rebuild (PM2D_Corner_Angles) both end their information part with. Into the working
// information (PRJ_Scratch.Info): title, unit, deformation model and class from the condition record
// (PM2D.SCF), file name and folder of the opened project file (slot 1), Zaveduv from the workpiece
// material forms of all stages (1 cold, 2 hot, 3 both), Simulation from PM2D.SIF (1 axisymmetric,
// else 2); copied into the project's and the workspace's information; then the friction defaults
// follow its Zaveduv and the workspace's working material is loaded from the condition record's
// materials (PRJ_Update_Items).
void PRJ_Info_After_Open_2D();

// Runs the whole take-over: information, process settings, then PRJ_Analyse_Process_2D. Reads
// PM2D and PRJ_Scratch.Info (its Problem set by the project-file reader); changes PM2D only in the
// stroke-point node numbers. Counts come from the record and every table is read within its extent
// (a value beyond it reads as zero). Records get their new-entry values in the fields the files do
// not carry. No failure.
void PRJ_After_Open_2D();

// The per-stage and per-body part: stroke points renumbered to the die models, then the project's
// Zaveduv and Local_Remesh arrays (one per stage), Material array (one per stage and body, stage by
// stage) and HeatWPCS array (one per stage when the problem is coupled, released otherwise).
void PRJ_Analyse_Process_2D();
