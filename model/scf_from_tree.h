// The 2-D simulation-control record rebuilt from the project before a save. While a 2-D project is
// edited the project tree and the PRJ record arrays hold the truth and PM2D.SCF is stale; the save
// empties PM2D.SCF and fills it again from them, so that the condition-file writer writes the
// project as it stands: the process-control header, each stage's forming condition with its local
// remeshing, initial state, crack and trapping settings, each stage's workpiece heat condition and
// the material of every workpiece body of every stage.
#pragma once

#include <cstdint>

// Rebuilds PM2D.SCF from PRJ (tree item table, Process, Info, Zaveduv, Local_Remesh, Material,
// HeatWPCS, Friction). Also refreshes PRJ.Process from PRJ.Info: Friction_Switch 1, Unit, Plastic
// and Class_Code (class 2 -> 4, 3 -> 7, otherwise 3); these changes stay in the project. Items
// outside a stage, materials outside a workpiece group and ordinals that name no record are passed
// over. No failure.
void Q2DSCF_From_Tree();

// Counts the stages (kind 2) of the tree and the workpiece bodies per stage: nBody is the largest
// number of workpiece groups (kinds 10, 11) that any stage holds, so every stage's bodies fit in a
// block of nBody entries.
void Q2DSCF_Count_Stages(std::int32_t& nStage, std::int32_t& nBody);

// Sizes every per-stage table of the record for nStage stages and every per-body table for
// nStage * nBody entries, new elements zero (blank texts), and stores both counts.
void Q2DSCF_Size_Arrays(std::int32_t nStage, std::int32_t nBody);
