// The simulation-control record (SCF, 2-D PM2D.SCF or 3-D PM3D.SCF) rebuilt from the project before a
// save. While a project is edited the project tree and the PRJ record arrays hold the truth and the
// record is stale; the save empties it and fills it again from them, so that the condition-file
// writer writes the project as it stands: the process-control header, each stage's forming condition
// with its local remeshing, initial state, crack and trapping settings, each stage's workpiece heat
// condition and the material of every workpiece body of every stage. The 2-D and 3-D saves share the
// walk; SCF_Tree_Rules holds what differs.
#pragma once

#include "model/records/process_settings.h"

#include <cstdint>

// What the 2-D and 3-D fills do differently.
struct SCF_Tree_Rules {
    // The process setting Friction_Switch for this save (the 3-D save checks the frictions first).
    std::int32_t Friction_Switch = 1;
    // Stage_Int_Group := the stage's workpiece element count / 5, truncated (3-D); else 0.
    bool Element_Groups = false;
};

// Fills the reset record `r` from PRJ (tree item table, Process, Info, Zaveduv, Local_Remesh,
// Material, HeatWPCS, Friction). Also refreshes PRJ.Process from PRJ.Info: Friction_Switch from the
// rules, Unit, Plastic and Class_Code (class 2 -> 4, 3 -> 7, otherwise 3); these changes stay in the
// project. Stages and bodies as SCF_Count_Stages counts them; body w of stage s is slot
// (s - 1) * Workpiece_Count + w. Items outside a stage, materials outside a workpiece group and
// ordinals that name no record are passed over. A body without a usable material (models 0, 11, 12,
// 14, 15 or outside -4 .. 16) gets model 1 (porous project: model 0, flag 1) with zero data. The
// reference temperature (Heat_Real_2) is 25 (cold) or 1100 (hot), or stage 1's uniform initial
// temperature, or the mean of the temperatures of stage 1's initial-temperature table; the contact
// scale (Heat_Real_6) is 5 times the mean |touch limit| of all frictions, 0.1 without one. No failure.
void SCF_From_Tree(SCF& r, const SCF_Tree_Rules& rules);

// Whether material slot e (from 1) of the record is what SCF_From_Tree writes for a workpiece body
// without a usable material: no name, model 1 (porous project: model 0 with flag 1) and no data, as
// the record holds it and as a condition file gives it back (a constant that must not vanish is
// written as SCF_MATERIAL_SMALL). An opened project shows no material item for such a slot.
bool SCF_Material_Supplied(const SCF& r, long long e);

// Whether heat slot s (stage s, from 1) holds no workpiece heat condition: no name and every value
// 0, what the save writes for a stage without one. An opened project shows no heat item for it.
bool SCF_Heat_Supplied(const SCF& r, long long s);

// The project records an opened project takes from the record: one material per slot and one
// workpiece heat per stage, in slot order, but none for a slot the save supplied. The record that
// slot e (stage s) gives: e (s) less the supplied slots before it; 0 for a supplied slot. A slot
// beyond the record's tables counts as one the user entered.
std::int32_t SCF_Material_Record(const SCF& r, long long e);
std::int32_t SCF_Heat_Record(const SCF& r, long long s);
// How many records those are: over the nStage x Workpiece_Count material slots, over the nStage
// heat slots.
std::int32_t SCF_Material_Records(const SCF& r);
std::int32_t SCF_Heat_Records(const SCF& r);

// Counts the stages (kind 2) of the tree and the workpiece bodies per stage: nBody is the largest
// number of workpiece groups (kinds 10, 11) that any stage holds, so every stage's bodies fit in a
// block of nBody entries.
void SCF_Count_Stages(std::int32_t& nStage, std::int32_t& nBody);

// Sizes every per-stage table of `r` for nStage stages and every per-body table for nStage * nBody
// entries (SCF_Size_Stages, SCF_Size_Bodies), every element zero (blank texts), and stores both
// counts.
void SCF_Size_Arrays(SCF& r, std::int32_t nStage, std::int32_t nBody);

// The 2-D save: PM2D.SCF reset and filled with Friction_Switch 1 and no element groups.
void Q2DSCF_From_Tree();

// SCF_Size_Arrays on PM2D.SCF.
void Q2DSCF_Size_Arrays(std::int32_t nStage, std::int32_t nBody);
