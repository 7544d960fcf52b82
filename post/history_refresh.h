// Brings the curve of the shown history code up to date with the shown result file, and the passes
// the refresh does itself: the node and element counts of each step (3-D and 2-D) and the time step
// of 2-D files older than version 60. The counts and the time steps are kept while the result file's
// last-write time equals the record's File_Time.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

void PST_Refresh_History();

void PST_Read_Node_Element_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D_Old(Q2DSRF_Unit& unit);
