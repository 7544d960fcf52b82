// The 2-D die configuration file (e2ddcf): the control values of one 2-D die structural analysis for
// the outside elastic solver, written from the settings of E2D's die run (mesh/analysis_records.h),
// 18 rows:
//
//   1  1                                  7  element count
//   2  control value, unit system         8  control value
//   3  run kind                           9  touch limit
//   4  first and last step               10  solver constant
//   5  start step                        11  Young's modulus, Poisson's ratio
//   6  die (body) number, body flag      12  thermal expansion, three material factors
//   13 to 18: the shrink-fit insert section (none) and 30 iterations, each with its label.
//
// Integers in 10-column fields, reals in fixed point with seven decimals in 20-column fields; a value
// too wide for its field widens it and stays apart from its neighbour. The system never reads the
// file back.
#pragma once

#include "files/file_lines.h"

#include <cstdint>
#include <ostream>
#include <string_view>

struct Analysis_Setting;

// Rows 1 to 18 from `s`, with `row_3` on row 3 (the 2-D files and the 3-D springback file write
// Run_Kind there, the 3-D die file 1). The springback condition file writes the same rows and two
// more; the 3-D condition files (e3ddcf, e3dscf) are these rows. False when a row could not be
// written.
bool Analysis_Setting_Rows(File_Line_Writer& out, const Analysis_Setting& s, std::int32_t row_3);

// Writes the 18 rows (CR LF ends).
void E2DDCF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` (replacing an existing one only when complete; a failure is
// shown with "severe : E2DDCF file is illegal" or the status explanation); "R" only checks that the
// file can be opened and reads nothing; any other mode does nothing. True when it succeeded.
bool Open_QUELM2D_E2DDCF(std::string_view path, std::string_view mode);
