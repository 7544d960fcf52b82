// The DXF import after the drawing has been read into the DXF record (Open_DXF_File in mode "R"):
// the splines converted (through the spline dialog), then, under the wait cursor and in this order,
// the closed profiles built from the lines and arcs, their outlines rebuilt from the corner lists,
// triangulated (profiles that give no triangle are dropped and their entities count as open), given
// their display defaults, numbered left to right from 0 and grouped into stages. The DXF import
// dialog then shows the result in the DXF window.
#pragma once

#include <cstdint>

// Runs the sequence on the DXF record; the number of profiles made (DXF.nModel).
std::int32_t DXF_Import_Profiles();

// Lines and arcs of the drawing left open (negative mark).
std::int32_t DXF_Import_Open_Entities();
