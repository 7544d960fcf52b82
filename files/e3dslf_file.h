// The 3-D springback list file (e3dslf): the eight lines that name the member files of a 3-D
// springback case for the outside elastic solver. The case name comes from the springback run of E3D
// (E3D.Spring_Run.File_Name), the forming result from the result-file slot of the open project
// (slot 6 of the open file-name table, the q3dsrf file):
//
//   1, d, <case>.e3dscf, <case>.e3dsif, <result file name>, <case>.e3dsrf, <case>.e3dspf, 3
//
// No line carries a folder; a line of more than 260 characters fails the write at its row and a
// path of more than 260 characters is refused. The system never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Writes the eight lines (CR LF ends, no blanks of their own); File_Kind becomes 1. Line 5 is the
// part of the result name after its last separator ("/" or "\"), the whole name when it has none.
void E3DSLF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the list file at `path` (a failed write keeps the old file and shows
// "severe : E3DSLF file is illegal" or the status explanation; no log line, no progress caption);
// "R" only checks that the file can be opened and reads nothing; any other mode does nothing. True
// when it succeeded: a springback run writes its further files and starts its solver only then.
bool Open_QUELM3D_E3DSLF(std::string_view path, std::string_view mode);
