// The list file of the 2-D to 3-D result conversion (t3dclf): four lines that tell the outside
// converter, one name per line, which control file to read, which 2-D result to convert, where to
// write the 3-D result and the name of the job's t3dcpf file. The names come from the conversion's
// file-name record (model/post_view/t3d_files.h) and are written as they stand, without quotes or blanks:
//
//   1  Control_Name
//   2  Source_Name
//   3  Target_Name when Target_Folder is Source_Folder, else Target_Folder followed by Target_Name
//   4  List_Name with its last extension replaced by ".t3dcpf" (".t3dcpf" appended when it has none)
//
// The system never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Text of line 3 and of line 4 (see above). The folders are compared exactly: on this system two
// folder texts that differ only in letter case name different folders.
std::string T3DCLF_Target_Line(std::string_view source_folder, std::string_view target_folder,
                               std::string_view target_name);
std::string T3DCLF_Part_Name(std::string_view list_name);

// Writes the four lines (CR LF ends) from T3D_Files, raising the row counter before each. A name
// holding a line break would shift the lines the converter reads, and a line of more than 260
// characters (a long target folder and name) would not fit the converter's buffer: such a line
// fails (row negated), never cut.
void T3DCLF_Write_Lines(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` through a temporary file that replaces the old one only when
// complete (a failure is shown: the status explanation of a failed open or write, or "severe :
// T3DCLF file is illegal" with the row of a name that cannot be written; a path of more than 260
// characters is refused before anything is written); "R" only checks that the file can be opened and
// reads nothing; any other mode does nothing. True when it succeeded.
bool Open_QUELM2D_T3DCLF(std::string_view path, std::string_view mode);
