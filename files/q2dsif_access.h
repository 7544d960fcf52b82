// The one entry point through which the 2-D simulation information file (q2dsif) is read or
// written.
#pragma once

#include <string_view>

// Reads (mode "R") the file at `path` into PM2D.SIF, or writes (mode "W") PM2D.SIF to it in the
// current layout; any other mode does nothing and returns false. The file carries no version of
// its own: it is read in the layout of the simulation-control version PM2D.SCF.Version (read just
// before it), and writing sets that version to the current one, 60.
//
// Versions 60 to 69 are read in the current layout; 70 and above are refused without reading:
// "Q2DSIF is HIGHER than current version"; PM2D.SIF stays as it was. Reading releases PM2D.SIF
// first; a failed read (a malformed file, reported with its row) puts it back as it was. Returns
// true when the file was read or written completely; every failure has been reported.
bool Open_QUELM2D_Q2DSIF(std::string_view path, std::string_view mode);
