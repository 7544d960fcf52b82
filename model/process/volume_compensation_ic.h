// The continuation code that a first run with volume compensation may not keep: a run from step 1
// that keeps the dies where the user put them (IC -3) is switched to automatic die positioning
// (IC 0) when the first stage's forming condition compensates the workpiece volume, because the
// compensated workpiece no longer fits the dies as they were placed.
#pragma once

#include "model/records/process_record.h"
#include "model/records/project_conditions.h"

// True when the rule changes `process`: the forming condition asks for a volume compensation (any
// direction but 0) with a factor that is not 1, and the process starts a first run (First_Step 1)
// keeping the current state (Stage_Control -3).
bool Volume_Compensation_Resets_IC(const Zaveduv_Carried& first_stage, const Process& process);

// Applies the rule: Stage_Control becomes 0 when Volume_Compensation_Resets_IC holds. A null
// first_stage (a project without stages) changes nothing.
void Volume_Compensation_Apply(const Zaveduv_Carried* first_stage, Process& process);

// The open project's first forming condition (stage 1), read in place; null without stages.
const Zaveduv* PRJ_First_Forming();

// The rule on the open project's first stage, read directly from the project (no working forming
// record is touched, so an open forming dialog keeps its edits): mode -1 corrects Process_Edit (the
// process-control dialog's working record), mode 1 the project's own process record. Other modes do
// nothing.
void Forming_Check_Initial_Condition(int mode);
