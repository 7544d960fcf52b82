// The counting pass of the DXF reader: one quick line-by-line pass over the whole file before the
// section pass, which finds a file cut short and logs what the file names. Its counts are no sizes:
// a keyword counts wherever it stands (a comment or a layer called CIRCLE as well), so lists sized by
// them could take many times the memory of what is really read. The record's lists start empty and
// grow as the readers store entities.
#pragma once

#include <cstdint>
#include <string>

#include "files/dxf_file.h"

// Counts the lines that name layers, inserts and entities (every line, trimmed, compared exactly
// with the keywords; polylines segment by segment into lines and arcs, closed ones into nPLine) and
// logs the counts, then releases every list of DXF (counts 0), fills its colour table and rewinds the
// file. The file must start at its first line and row be 0. On success row is the number of lines
// read; on failure (no "EOF" line, a bad code line inside a polyline) row is minus the failing line
// and nothing is allocated.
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
