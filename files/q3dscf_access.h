// The one entry point through which the 3-D forming condition file (q3dscf) is read or written.
#pragma once

#include <string_view>

// Reads (mode "R") the file at `path` into the 3-D condition part PM3D.SCF, or writes (mode "W")
// that part to it in the current layout, version 60 (Version becomes 60 and stays so). The path
// ends at its first NUL character; trailing blanks of the mode are ignored and any other mode does
// nothing but show and restore the wait cursor. The progress dialog shows "Q3DSCF Reading..." or
// "Q3DSCF Writting..." while the file is worked on.
//
// Reading takes the version from the first integer of the second line (the first line is the
// title) and hands the whole file to the reader of its range: 11, 12, any other value up to 14
// (also 10 or less), 15 and 16, 17 to 19, 20 to 60. A version above 60 is refused with "Q3DSCF is
// HIGHER than current version". After any failed or refused read PM3D.SCF is as it was before.
//
// Writing refuses a record that holds an unknown forming subtype (workpiece repositioning code)
// before anything is opened or written: the log gets "Unsupported subtype" and the code, an error
// box says the same, and the old file stays. Otherwise the file is written to a temporary file in
// the same folder that replaces the old file only when every line and the close succeeded.
//
// Every failure is shown: a failed open, write or close with the explanation of its status code, a
// malformed file or a refused line with "severe : Q3DSCF file is illegal", the path and the row
// ("Check on 3 row"), logged as " Error at Column(Open_QUELM3D_Q3DSCF) " and the negative row.
// Returns true when the file was read or written completely.
bool Open_QUELM3D_Q3DSCF(std::string_view path, std::string_view mode);
