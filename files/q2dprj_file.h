// The 2-D project file (q2dprj) and the 2-D simulation list file (q2dslf): the seven lines that index
// a 2-D project's member files, the list file being what the 2-D solver reads on its standard input.
// Both files hold the same lines:
//
//   line 1  "1" for a flow analysis; for a coupled analysis one more than the largest number of dies
//           that share a stage of the 2-D process model
//   line 2  "f" flow analysis, "c" coupled analysis
//   lines 3 to 6  file names (no folder) of the q2dscf, q2dsif, q2dsrf and q2dspf files
//   line 7  "3"
//
// They follow the rules of the 3-D project file (files/project_list_files.h): member names derived
// from the chosen file's name (slots 2 to 8 of the open table: q2dprj, sh, q2dscf, q2dsif, q2dsrf,
// q2dspf, q2dslf), names from the file refused when they lead out of the folder, and nothing
// stored unless every line was read.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// Reads the lines: member names into the open and save tables, Problem 3 for "c" with a count above
// 1, 2 for "c" otherwise, 1 for anything else; File_Kind becomes 1. On a failure (the counter
// negated) nothing changes.
void Q2DPRJ_Read(std::istream& unit, std::int32_t& row);

// Writes the seven lines from Problem, the dies of PM2D.SIF over the stages of PM2D.SCF and save
// slots 4 to 7; File_Kind becomes 1.
void Q2DPRJ_Write(std::ostream& unit, std::int32_t& row);

// The list file's reader and writer: the same lines.
void Q2DSLF_Read(std::istream& unit, std::int32_t& row);
void Q2DSLF_Write(std::ostream& unit, std::int32_t& row);

// Mode "R" reads, "W" writes the project file at `path`; any other mode does nothing. Failures show
// "severe : Q2DPRJ file is illegal" with the row (logged as " Error at Column(Open_QUELM2D_Q2DPRJ) "
// and the negated row) or the status explanation of a failed open; a failed write keeps the old
// file. True when the file was read or written completely.
bool Open_QUELM2D_Q2DPRJ(std::string_view path, std::string_view mode);

// The same for the list file, with its own texts ("Q2DSLF", "Open_QUELM2D_Q2DSLF").
bool Open_QUELM2D_Q2DSLF(std::string_view path, std::string_view mode);
