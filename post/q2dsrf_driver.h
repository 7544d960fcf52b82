// The step read of the 2-D result file: opens the file, reads the bodies of the current step when
// asked, the history curve and the one section the shown variable needs, or loads the step
// directory; everything it reads lands in PST. The file is open only during one call.
//
// What a call reads is steered by PST: PST.Step.Current (0 no step), the field code in the low half of
// PST.Variable (negative: read the step's bodies first; its absolute value names the section; a code
// without a section reader, 0 among them, loads the step directory instead and ends on the newest
// step), the history code in the high half, and PST.Variable_Previous (a switch into or out of the
// die temperatures, codes 81 and 82, builds the die bodies again). It never changes PST.Variable.
//
// A missing or unopenable file empties the post records (Q2DSRF_Reset_Result) and writes a log line.
// A step the directory does not list, or whose tables cannot be read, empties the shown step and
// says so once per file: nothing of the step shown before stands for it.
//
// The directory load follows a solver that still writes the file: while another process holds a
// write lock on it, or the newest step's records lie beyond the end of the file while the file is
// being written (post/result_whole_steps.h), it ends without touching what is shown and without
// waiting, and Q2DSRF_Refresh_Pending says so; the next watch step tries again. A file that ends
// inside its newest step and that nothing writes shows its whole steps and says once where it ends.
// A directory or newest step that lies in the file and is refused empties the result and says why.
#pragma once

#include "mesh/model_record.h"
#include "post/q2dsrf_records.h"

#include <cstdint>
#include <string_view>

// A section reader of the step read: (unit, reals per node, component).
using Q2DSRF_Section_Reader = void (*)(Q2DSRF_Unit& unit, std::int32_t a, std::int32_t b);
// What the step read runs for one field code: Reader, then Then when set, each with (A, B).
struct Q2DSRF_Field_Readers {
    Q2DSRF_Section_Reader Reader = nullptr, Then = nullptr;
    std::int32_t A = 0, B = 0;
};
// The readers of field code `code` (its absolute value); false for a code without a reader, for
// which the step read loads the directory instead. Code 130 has a reader of none (its data come with
// the die bodies).
bool Q2DSRF_Field_Readers_Of(std::int32_t code, Q2DSRF_Field_Readers& readers);

// Reads the current step of the 2-D result at `path` as PST.Variable asks (see the file).
void Open_QUELM2D_Q2DSRF(std::string_view path);
// Empties the post records of the shown result: bodies (mirror sources among them), the load,
// torque, volume and node/element histories, stages, step directory, play state, step time, iso and
// section records. The shown variable stays.
void Q2DSRF_Reset_Result();
// Loads the step directory into PST.Step, the newest step current; on a first look (or a file of one
// step) also the workpiece body, the symmetry kind, the mirror information and the flow lines.
void Q2DSRF_Load_Directory(Q2DSRF_Unit& unit);
// The step list keeps step numbers by their absolute value: the number the directory of the file
// `unit` holds lists for step number `step` (itself, or its negative when only that is listed).
std::int32_t Q2DSRF_File_Step_Number(const Q2DSRF_Unit& unit, std::int32_t step);
// The number the directory of the open file (its step store loaded) lists for place `place` of the
// step list: directory entry place + 1 with its sign, so that a number listed twice, once with each
// sign, names the entry of that place. 0 outside the list.
std::int32_t Q2DSRF_Place_Step_Number(const Q2DSRF_Unit& unit, std::int32_t place);
// True when the last directory load found the file still being written and ended without a change.
bool Q2DSRF_Refresh_Pending();
// True when the record table of directory entry `entry` and, when that table is the one loaded
// (unit.Head), every section it names lie inside the file as it is now (measured again).
bool Q2DSRF_Step_In_File(Q2DSRF_Unit& unit, std::int32_t entry);
