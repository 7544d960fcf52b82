// The control file of the 2-D to 3-D result conversion (t3dccf): six lines for the outside converter,
// four fixed values and the two numbers of the conversion dialog, from the conversion's record
// (model/post_view/t3d_files.h):
//
//   1  60            4  1 and 1
//   2  -1            5  Segments
//   3  1             6  Angle (degrees)
//
// Integers in 10 columns, the angle in fixed point with seven decimals in 20 columns; a value too
// wide for its field widens it. The system never reads the file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Writes the six lines (CR LF ends), raising the row counter before each.
void T3DCCF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` (T3D_Files.Control_Folder and Control_Name) under the caption
// "T3DCCF Writting..." through a temporary file that replaces the old one only when complete; a
// failure is shown (the status explanation, or "severe : T3DCCF file is illegal" with the row of an
// angle that is not a finite number) and a path of more than 260 characters is refused. "R" only
// checks that the file can be opened and reads nothing; any other mode does nothing. True when it
// succeeded: the conversion starts its converter only then.
bool Open_QUELM2D_T3DCCF(std::string_view path, std::string_view mode);
