// The import of one step of a 2-D result file into the result-import buffer SRF (the model import's
// "Insert, Model" on a q2dsrf file): the user chooses a step of the file's own directory, its
// workpiece and dies are read as flat profile models into SRF, and each kind of body the step lacks is
// told.
//
// The import reads through a reader state of its own (Q2DSRF_Import_Reader), so the directory,
// record table and header stores of the result the post view shows are never touched, and PST is not
// written; afterwards the shown 2-D result is read back (Q2DSRF_Restore_Shown_Result), which empties
// the post data only when its file is gone.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string_view>

// The reader state of the import, apart from the shown result's (Q2DSRF_Reader).
Q2DSRF_Unit& Q2DSRF_Import_Reader();

// Offers the entries after the first of the unit's directory (the first is the initial state and has
// no step) to the step chooser: k is the chosen directory entry (2 .. nEntry) and step its step
// number, or both 0. A directory without a step says so and offers nothing.
void Q2DSRF_Choose_Step(Q2DSRF_Unit& unit, std::int32_t& k, std::int32_t& step);

// Mode "I" of the 2-D result entry: lets the user choose a step of the file at `path` (up to its first
// NUL) and reads its workpiece and dies into SRF. SRF is left as it was when nothing is chosen or the file
// cannot be read; it is emptied when the chosen step is refused.
void Q2DSRF_Read_Step_Info(std::string_view path);

// The 2-D half of the model import's result-step reader: mode "I" of the entry (under the wait
// cursor); true when SRF holds a body afterwards.
bool Q2DSRF_Result_Step_Reader(std::string_view path);
