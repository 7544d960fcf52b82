// The one sizing of the per-stage and per-slot tables of the condition record (SCF), shared by the
// readers of both condition files and by the rebuild of the record from the project before a save.
// Each table keeps a fixed number of values per stage (or per slot: stage and workpiece body), listed
// once in scf_arrays.cpp together with that width. The heat tables at the end of the record are
// counted lists of their own and are not sized here.
#pragma once

#include "model/records/library_records.h"
#include "model/records/process_settings.h"

// Room of the record per stage and per slot.
constexpr int SCF_STORAGE_ROOM = 100;                       // storage list values per stage
constexpr int SCF_RESET_PAIRS = 20;                         // pairs of each reset table per stage
constexpr int SCF_TABLE_ROWS = 10;                          // rows of table A and of table B per stage
constexpr int SCF_TABLE_REALS = 10;                         // reals per row of table A and table B
constexpr int SCF_MATERIAL_ROOM = MATERIAL_FLOW_TABLE_SIZE; // material table values per slot
constexpr int SCF_MATERIAL_CONSTANTS = 12;                  // constants 1 - 6, validity limits 7 - 12
constexpr int SCF_MATERIAL_BLOCK = 10;                      // values of each constant block per slot
// Smallest magnitude the solver accepts for a material constant that must not vanish: the condition
// files write a smaller one as this.
constexpr double SCF_MATERIAL_SMALL = 1.0e-4;

// Sizes every per-stage table of the record to n stages, every value cleared (released for n <= 0).
// nStage stays as it is.
void SCF_Size_Stages(SCF& s, int n);

// Sizes every per-slot table of the record to n slots, every value cleared (released for n <= 0).
// Workpiece_Count stays as it is.
void SCF_Size_Bodies(SCF& s, int n);
