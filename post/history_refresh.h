// Brings the curve of the shown history code up to date with the shown result file, and the passes
// the refresh does itself: the node and element counts of each step (3-D and 2-D) and the time step
// of 2-D files older than version 60.
//
// The refresh opens the result file named by PST.File read-only through the readers' own unit
// (Q2DSRF_Reader, Q3DSRF_Reader: the record length told from the file), reads the curve of the
// history code in the high half of PST.Variable (its absolute value, 115 to 123) with the reader of
// the result's side (PST.Kind low half 2 or -2: the 2-D readers, any other the 3-D ones) and closes
// the file again. A file that is missing or cannot be opened empties the step directory (PST.Step),
// the readers' copy of the file's directory and the load, torque, volume and node / element curves;
// the time-step curve keeps what it holds.
//
// The node / element counts (PST.nNode_Element_Curves 2 while held) and the older 2-D time steps
// (PST.nTime_Step_Curves 1 while held) are kept while the record's File_Time equals the result time
// PST.File_Time (the readers' last-write time of the file, st_mtim in nanoseconds) and the record
// holds one row per step of PST.Step; switching the node / element abscissa then rebuilds X from the
// kept times or the step numbers without a read. Otherwise the pass reads the file's key record and
// step directory through the readers' directory read (Q2DSRF_Check_Capacity,
// Q3DSRF_Check_Capacity), which leaves the readers' copy of the directory empty when it fails, and
// per directory entry 2 .. n the step's record table, its count block (record-table word 8: nodes,
// elements) and its time block (word 12, the step time first). A block outside the file, a failed
// read or a directory the readers refuse resets that record and shows the malformed-file box (once
// per file and fault); a file too short to hold a directory (one a solver has only begun) resets it
// without a box. The node / element pass takes the file's version and unit system into PST.JVERSION
// and PST.Unit.
//
// Node and element counts are stored 0.00001 below the integer, as are the step numbers of the
// abscissa "vs. Step"; the time increments of the time-step curve start with the first time itself.
// Second name of PST_Refresh_History: Graph_History_Refresh.
#pragma once

#include "post/q2dsrf_records.h"

#include <cstdint>

void PST_Refresh_History();

void PST_Read_Node_Element_History_2D(Q2DSRF_Unit& unit);
void PST_Read_Time_Step_History_2D_Old(Q2DSRF_Unit& unit);
// The 3-D node / element pass is declared with the 3-D history readers (post/q3dsrf_history.h):
// PST_Read_Node_Element_History_3D(unit, a, b), a and b unused.
