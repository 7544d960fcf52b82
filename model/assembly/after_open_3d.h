// Takes an opened 3-D project over from its files: the counterpart of the 2-D step. The readers
// fill PM3D (forming conditions and simulation information); this step moves the forming
// conditions into the project's own records: the information (also the workspace's copy), the
// Process record, and per stage a forming condition with its local remeshing, per stage and
// workpiece a material and, in a coupled thermal analysis, per stage a workpiece heat condition.
// It runs before the 3-D model is loaded from the simulation information.
#pragma once

// Runs the whole take-over: the working information (title, opened file, Zaveduv 0 without stages,
// else 3 mixed, 2 hot, 1 cold over every slot; Simulation 3 with flash, 4 without; Unit, Plastic,
// Class), copied into the project's and the workspace's information with the friction defaults and
// tree items following it; then the process settings; then Q3DSCF_To_Project. No failure.
void PRJ_After_Open_3D();

// The per-stage and per-slot part: stroke-control nodes mapped back to the die models, then the
// project's Zaveduv and Local_Remesh arrays (one per stage), Material array (stage by stage,
// workpiece by workpiece) and HeatWPCS array (one per stage when the problem is coupled, released
// otherwise). Reads PRJ_Scratch.Info.Problem.
void Q3DSCF_To_Project();
