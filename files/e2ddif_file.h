// The 2-D die structural input file (e2ddif): the die mesh and its elastic material from E2D's die
// run (E2D.Die_Run, mesh/analysis_records.h; the mesh made by the die mesh generation) for the
// outside elastic solver. The lines of the 2-D springback input file (files/e2dsif_file.h), with one
// blank on the second line, and two lines more:
//
//   10 blanks, Reference_X, Reference_Y
//   (one blank)
//   Node_Count, then per node its number, x, y
//   Quad_Count, then 1 when there are quadrilaterals (the number of materials), else 0
//   with quadrilaterals only: 1 (the material number); four lines of 10 blanks and the eleven
//   material constants three at a time (the last line two); per quadrilateral two lines: its number
//   and 1 (its material), then its four node numbers
//   0
//   0
//
// Integers in 10 columns, reals in fixed point with 11 decimals in 20 columns; a value too wide for
// its field widens it and stays apart from its neighbour. The system never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Writes the lines above (CR LF ends), raising the row counter before each. A count that is negative
// or larger than its list fails the write at the count's line.
void E2DDIF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` under the caption "E2DDIF Writting..." through a temporary file
// that replaces the old one only when complete; a failure is shown ("severe : E2DDIF file is
// illegal" with the row, or the status explanation) and logged as
// " Error at Column(Open_QUELM2D_E2DDIF) " with the negated row, and a path of more than 260
// characters is refused. "R" only checks that the file can be opened and reads nothing; any other
// mode does nothing. True when it succeeded: a launch goes on only then.
bool Open_QUELM2D_E2DDIF(std::string_view path, std::string_view mode);
