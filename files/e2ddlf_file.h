// The 2-D elastic list files: the die structural list file (e2ddlf) and the springback list file
// (e2dslf), eight lines each that name the member files of a 2-D elastic case for the outside
// elastic solver, which reads the list on its standard input. The case name comes from E2D's die run
// (E2D.Die_Run.File_Name) or its springback run (E2D.Spring_Run.File_Name), the forming result from
// the result-file slot of the open project (Case_List_Project_Result, files/e3ddlf_file.h):
//
//   1, d, <case>.e2ddcf, <case>.e2ddif, <result file name>, <case>.e2ddrf, <case>.e2ddpf, 3
//   1, d, <case>.e2dscf, <case>.e2dsif, <result file name>, <case>.e2dsrf, <case>.e2dspf, 3
//
// No line carries a folder (the solver runs in the case folder) and no name is quoted. A line of
// more than 260 characters, or one holding a line break, fails the write at its row (never cut), and
// a path of more than 260 characters is refused. The system never reads the files back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Write the eight lines (CR LF ends); File_Kind becomes 1. Line 5 is the part of the result name
// after its last separator ("/" or "\"), the whole name when it has none.
void E2DDLF_Write(std::ostream& unit, std::int32_t& row);
void E2DSLF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the list file at `path` (a failed write keeps the old file and shows "severe :
// E2DDLF file is illegal" (E2DSLF) or the status explanation; no log line, no progress caption); "R"
// only checks that the file can be opened and reads nothing; any other mode does nothing. True when
// it succeeded: a launch goes on only then.
bool Open_QUELM2D_E2DDLF(std::string_view path, std::string_view mode);
bool Open_QUELM2D_E2DSLF(std::string_view path, std::string_view mode);
