// The DXF import after the drawing has been read into the DXF record (Open_DXF_File in mode "R"):
// the splines converted (through the spline dialog), then, under the wait cursor and in this order,
// the closed profiles built from the lines and arcs, their outlines rebuilt from the corner lists,
// triangulated (profiles that give no triangle are dropped and their entities count as open), given
// their display defaults, numbered left to right from 0 and grouped into stages. The DXF import
// dialog then shows the result in the DXF window.
#pragma once

#include <cstdint>

// Runs the sequence on the DXF record with its progress shown, the window marked busy; the number of
// profiles made (DXF.nModel), or -1 when the user stopped it (the record is then half built: the
// caller releases it).
std::int32_t DXF_Import_Profiles();

// The passes of a running profile import report how far they are: `done` of `total` items of the
// current part; false once the user has asked to stop (at once from then on). Outside an import
// always true, and nothing shows.
bool DXF_Import_Going(long long done, long long total);
// The part of a running import that follows takes the percentages first .. last.
void DXF_Import_Part(int first, int last);

// Lines and arcs of the drawing left open (negative mark).
std::int32_t DXF_Import_Open_Entities();
