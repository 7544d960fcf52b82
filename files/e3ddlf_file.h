// The 3-D die-analysis list file (e3ddlf): the eight lines that name the member files of a 3-D die
// structural analysis case for the outside die-analysis solver. The case name and folder come from
// the die run of E3D, the forming result from the result file that post-processing shows (PST.File):
//
//   1, d, <case>.e3ddcf, <case>.e3ddif, <result file name>, <case>.e3ddrf, <case>.e3ddpf, 3
//
// No line carries a folder. A line of more than 260 characters, or one holding a line break, fails
// the write at its row (never cut), and a path of more than 260 characters is refused. The system
// never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// The eight lines of an elastic case list (this file, the 3-D springback list file and the 2-D list
// files of files/e2ddlf_file.h): 1, d, then the
// case's condition and information files with the extensions <prefix>cf and <prefix>if, the result
// file name (the part of `result` after its last separator), <prefix>rf, <prefix>pf and 3, each
// through File_Line_Writer::Put_List_Line; File_Kind becomes 1.
void Elastic_Case_List_Write(std::ostream& unit, std::int32_t& row, std::string_view name,
                             std::string_view result, std::string_view prefix);

// The forming result of the open project as its file-name table holds it (the result-file member of
// the project's first process entry, slot 6 of table 1), which the springback list files and the 2-D
// die structural list file name on their line 5.
std::string_view Case_List_Project_Result();

// Writes the eight lines (CR LF ends, no blanks of their own); File_Kind becomes 1. Line 5 is the
// part of the result path after its last separator ("/" or "\"), the whole path when it has none.
void E3DDLF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the list file at `path` (a failed write keeps the old file and shows
// "severe : E3DDLF file is illegal" or the status explanation; no log line); "R" only checks that the
// file can be opened and reads nothing; any other mode does nothing. True when it succeeded.
bool Open_QUELM3D_E3DDLF(std::string_view path, std::string_view mode);
