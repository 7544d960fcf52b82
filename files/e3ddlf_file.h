// The 3-D die-analysis list file (e3ddlf): the eight lines that name the member files of a 3-D die
// structural analysis case for the outside die-analysis solver. The case name and folder come from
// the die run of E3D, the forming result from the result file that post-processing shows (PST.File):
//
//   1, d, <case>.e3ddcf, <case>.e3ddif, <result file name>, <case>.e3ddrf, <case>.e3ddpf, 3
//
// No line carries a folder; each is at most 260 characters. The system never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// The eight lines of a 3-D case list (this file and the springback list file): 1, d, then the
// case's condition and information files with the extensions <prefix>cf and <prefix>if, the result
// file name (the part of `result` after its last separator), <prefix>rf, <prefix>pf and 3. Each
// line is cut to 260 characters at a character boundary; File_Kind becomes 1.
void E3D_Case_List_Write(std::ostream& unit, std::int32_t& row, std::string_view name,
                         std::string_view result, std::string_view prefix);

// Writes the eight lines (CR LF ends, no blanks of their own); File_Kind becomes 1. Line 5 is the
// part of the result path after its last separator ("/" or "\"), the whole path when it has none.
void E3DDLF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the list file at `path` (a failed write keeps the old file and shows
// "severe : E3DDLF file is illegal" or the status explanation; no log line); "R" only checks that the
// file can be opened and reads nothing; any other mode does nothing. True when it succeeded.
bool Open_QUELM3D_E3DDLF(std::string_view path, std::string_view mode);
