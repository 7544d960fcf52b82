// The one entry point through which the 2-D simulation-control file (q2dscf) is read or written.
#pragma once

#include <string_view>

// Reads (mode "R") the file at `path` into the simulation-control part of PM2D, or writes (mode
// "W") that part to it in the current version (Version becomes 60 once the file could be opened).
// The path ends at its first NUL character; trailing blanks of the mode are ignored and any other
// mode does nothing. A wait cursor is shown throughout and the progress dialog from the open to the
// end of the reading or writing.
//
// Reading probes the version (the first integer of the second line), then hands the file to the
// reader of its version range; a file newer than the program is refused with "Q2DSCF is HIGHER than
// current version". Writing goes to a temporary file in the same folder that replaces the old file
// only when every line and the close have succeeded, so a failed save keeps the old file.
//
// Every failure is shown: a failed open, write or close with the explanation of its status code, a
// malformed file or a refused line with "severe : Q2DSCF file is illegal", the path and the row
// ("Check on 7 row"), logged as " Error at Column(Open_QUELM2D_Q2DSCF) " and the negative row. After
// any failed read PM2D's simulation-control part is as it was before the call. Returns true when the
// file was read or written completely.
bool Open_QUELM2D_Q2DSCF(std::string_view path, std::string_view mode);
