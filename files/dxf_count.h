// The counting pass of the DXF reader: one quick line-by-line pass that sizes the arrays of the DXF
// record before the section pass fills them.
#pragma once

#include <cstdint>
#include <string>

#include "files/dxf_file.h"

// Counts the lines that name layers, inserts and entities (every line, trimmed, compared exactly
// with the keywords; polylines segment by segment into lines and arcs, closed ones into nPLine),
// allocates every list of DXF to the counts (arcs get room for four per circle too), sets every count
// back to 0 and rewinds the file. The file must start at its first line and row be 0. On success row
// is the number of lines read; on failure (no "EOF" line, a bad code line inside a polyline) row is
// minus the failing line and nothing is allocated.
void DXF_Count_Entities(DXF_File& file, std::int32_t& row);

// Entered after the line "POLYLINE": consumes the header, the VERTEX records and the SEQEND and adds
// its segments to nLine and nArc and 1 to nPLine when it is closed. Polylines with flags other than
// 0 and 1, or on a layer that is off, count nothing (their lines are then left to the main scan).
void DXF_Count_Polyline(DXF_File& file, std::string& text, std::int32_t& row, std::int32_t& nLine,
                        std::int32_t& nArc, std::int32_t& nPLine);

// Entered after the line "LWPOLYLINE": consumes its groups up to the next group 0 (stepped back over)
// and counts as DXF_Count_Polyline.
void DXF_Count_LWPolyline(DXF_File& file, std::string& text, std::int32_t& row, std::int32_t& nLine,
                          std::int32_t& nArc, std::int32_t& nPLine);
