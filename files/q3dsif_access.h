// The one entry point through which the 3-D simulation information file (q3dsif) is read or
// written.
#pragma once

#include <string_view>

// Reads (mode "R") the file at `path` into PM3D.SIF, or writes (mode "W") PM3D.SIF to it in the
// current layout, version 60 (PM3D.SCF.Version becomes 60). The file carries no version of its own:
// it is read by PM3D.SCF.Version, which the forming condition file read just before has set (11, 12,
// other values below 20, 20 to 60). A version above 60 is refused with "Q3DSCF is HIGHER than current
// version" without reading, and PM3D.SIF is left as it was. Reading first releases PM3D.SIF's arrays
// and numbers (the condition part stays); after a failed read PM3D.SIF is as it was before the call.
// After every read that was started, whatever its outcome, Q3DSIF_Fix_Up completes the record.
// Failures are shown and logged by the file frame ("severe : Q3DSIF file is illegal" with the row,
// " Error at Column(Open_QUELM3D_Q3DSIF) "); a failed write keeps the old file. Any other mode does
// nothing. Returns true when the file was read or written completely.
bool Open_QUELM3D_Q3DSIF(std::string_view path, std::string_view mode);
