// Writer of the 3-D forming condition file (q3dscf), the process-control and per-stage condition
// input of the 3-D forming solver, in the current layout (version 60). Fixed columns, one record per
// line, CR LF line ends; the line groups it shares with the 2-D simulation-control file, and how
// counts are kept within the record's blocks, are described in files/scf_lines.h.
#pragma once

#include <cstdint>
#include <ostream>

struct SCF;

// True for a workpiece repositioning code the file can carry: 0 or less (none), 1, 2, 11 to 14,
// 21 to 24, 31 to 34 and 41 to 44.
bool Q3DSCF_Subtype_Known(std::int32_t code);

// The first stage (1 .. nStage) of `r` whose repositioning code is not known, its code in `code`;
// 0 when every stage's code is known.
int Q3DSCF_Unsupported_Subtype(const SCF& r, std::int32_t& code);

// Writes the 3-D condition part (PM3D.SCF) to the open text stream `unit`: header, stage forming
// (stroke control, the two stroke-control nodes for stroke methods 2, 52 and 60, the repositioning
// values of the stage's code), result storage, materials, reset conditions, volume compensation,
// local remeshing, crack, element, strain-rate, solution-step and trapping settings, tables A and B,
// stage triples and quads, the constant line, and, when the problem kind of the project family
// (Project_Family_Problem) is above 1, the heat section. `row` is the line counter (the caller
// passes 0): raised by one before every line, blank lines included; on the first line the stream
// refuses it becomes minus that line's number and writing stops. The record is only read; Version
// is written as held (the file entry sets it to 60 first).
//
// A record holding an unknown repositioning code is refused before any line is written: the log
// gets "Unsupported subtype" and the code, and the counter becomes -1.
void Q3DSCF_Write(std::ostream& unit, std::int32_t& row);
