// The workspace's working material record (the record the workspace and material-library dialogs
// start from) and its loading from the forming conditions of an opened project.
#pragma once

#include "model/records/library_records.h"
#include "model/records/working_records.h"

struct SCF;

// Loads the working material from the 3-D forming conditions' material list (PM3D.SCF, one entry
// per stage and workpiece slot, nStage x Workpiece_Count entries, never more than the list holds):
// for each entry in order the name, the name flag, the plasticity-model code, the twelve constants,
// the 600 flow-stress values and the two integers after the table (rows in use, strain blocks) are
// copied into it, so that it ends holding the last entry. Its other fields, the unit byte among them,
// keep their values; an empty list leaves it unchanged.
void PRJ_Update_Items();
// The same from the material list of condition record r (PM2D.SCF after a 2-D open).
void PRJ_Update_Items(const SCF& r);
