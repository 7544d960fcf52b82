// The 2-D springback input file (e2dsif): the springback file record of E2D (E2D.Spring_Run, see
// mesh/e2d_springback_record.h) for the outside elastic solver. Integers in 10 columns, reals in
// fixed point with 11 decimals in 20 columns:
//
//   10 blanks, Reference_X, Reference_Y
//   (empty line)
//   Node_Count
//   per node: its number, x, y
//   Quad_Count, then 1 when there are quadrilaterals (the number of materials), else 0
//   with quadrilaterals only: 1 (the material number); four lines of 10 blanks and the eleven
//   material constants three at a time (the last line two); per quadrilateral two lines: its number
//   and 1 (its material), then its four node numbers
//
// A value too wide for its field widens it and stays apart from its neighbour. The system never
// reads the file back.
#pragma once

#include "files/file_lines.h"

#include <cstdint>
#include <ostream>
#include <string_view>

struct E2D_Run;

// The lines above from `run`, with `blank_line` as the text of the second line (this file's is
// empty; the 2-D die structural input file, files/e2ddif_file.h, writes these lines with one blank
// there and two lines more). A count that is negative or larger than its list fails the write at the
// count's line, before anything of the list is written. False when a line failed.
bool E2D_Input_Rows(File_Line_Writer& out, const E2D_Run& run, std::string_view blank_line);

// Writes the lines above from E2D.Spring_Run (CR LF ends).
void E2DSIF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` with the caption "E2DSIF Writting..." (a failure is logged as
// " Error at Column(Open_QUELM2D_E2DSIF) " with the negated row and shown with "severe : E2DSIF file
// is illegal", or the status explanation of a failed open; the old file stays); "R" only checks that
// the file can be opened and reads nothing; any other mode does nothing. True when it succeeded: a
// springback run starts its solver only then.
bool Open_QUELM2D_E2DSIF(std::string_view path, std::string_view mode);
