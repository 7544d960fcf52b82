// The step read driver of the 3-D result file: opens the file, reads the bodies of the current step
// when asked, the history curve and the one section the shown variable needs, or refreshes the step
// list; everything it reads lands in PST.
//
// What a call reads is steered by PST: PST.Step.Current (0 no step), the field code in the low half of
// PST.Variable (negative: read the step's bodies first; its absolute value names the section; a code
// without a section reader, 0 among them, refreshes the step list instead), the history code in the
// high half, and PST.Variable_Previous (a switch into or out of the die temperatures, codes 81 and
// 82, builds the die bodies again).
//
// A missing or unopenable file empties the post records (Q3DSRF_Full_Reset) and writes a log line. A
// step whose tables cannot be read empties the shown step (bodies, counts, iso and section records,
// step time) and says so once per file: nothing of the step shown before stands for it.
//
// The step list refresh follows a solver that still writes the file: while another process holds a
// write lock on it, or the newest step's records lie beyond the end of the file while the file is
// being written (post/result_whole_steps.h), the refresh ends without touching what is shown and
// Q3DSRF_Refresh_Pending says so; the next watch step tries again. A file that ends inside its newest
// step and that nothing writes lists its whole steps and says once where it ends. A directory or
// newest step that lies in the file and is refused empties the view and says why.
#pragma once

#include "mesh/model_record.h"
#include "post/q3dsrf_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reads the current step of the result at `path` as PST.Variable asks (see the file).
void Open_QUELM3D_Q3DSRF(std::string_view path);
// Empties the post records of the open result: bodies, history records, stages, step list, shown
// variable, step time, iso and section records.
void Q3DSRF_Full_Reset();
// Field code 5: the mesh alone, no values.
void Q3DSRF_Read_Clear(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component);
// Rebuilds PST.Step from the file's directory, the newest step current; on a first look also the
// workpiece body, the symmetry surfaces and plane and the flow grid.
void Q3DSRF_Refresh_Step_List(Q3DSRF_Unit& unit);
// True when the last refresh found the file still being written (a write lock held by another
// process, or the newest step not wholly in the file while it is being written) and ended without a
// change.
bool Q3DSRF_Refresh_Pending();

// The step kind words of directory entries 2..n (places 1..n - 1): stage in the low half, kind in the
// high half (0 forming, 1 dwelling, 2 transfer, 3 cooling), decoded from the packed kind words
// kinds[2..n] of a file of version `version`. A stage that cannot be one (0 from the packed forms of
// version 20, or beyond the 16 bits the word holds) is kept as 0: the stage list registers no bodies
// for such a step.
std::vector<std::int32_t> Q3DSRF_Decode_Step_Kinds(const std::int32_t* kinds, std::int32_t n,
                                                   std::int32_t version);

// The step list keeps step numbers by their absolute value: the number the file's directory lists
// for step number `step` (itself, or its negative when only that is listed).
std::int32_t Q3DSRF_File_Step_Number(const Q3DSRF_Unit& unit, std::int32_t step);

// The number the file's directory lists for place `place` of the step list (directory entry
// place + 1, with its sign), read from the open file's directory; so a number listed twice, once
// with each sign, names the entry of that place. 0 outside 1 .. PST.Step.nStep.
std::int32_t Q3DSRF_Place_Step_Number(Q3DSRF_Unit& unit, std::int32_t place);

// True when the record table of directory entry `entry` and, when that table is the one loaded
// (unit.Head), every section it names lie inside the file as it is now (measured again); false for
// a step still being written.
bool Q3DSRF_Step_In_File(Q3DSRF_Unit& unit, std::int32_t entry);
