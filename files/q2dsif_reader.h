// Readers of the 2-D simulation information file (q2dsif) into PM2D.SIF: one for the current
// layout (simulation-control versions 60 and up), one for the layout of the files before version
// 60. Which one runs is decided by the version of the simulation-control file read just before.
//
// Both read free-format, one statement at a time, raising the row counter before each. Names are
// taken from the rest of the line after their numbers. A die whose first number is negative
// carries its model lines; one whose first number is 0 or more gets its model derived from its
// outline. Every count read from the file is checked against sane limits before a list is sized
// to it, and every row number on a point, outline, node or table line against the count of its
// list; a bad value fails the read at its row (the counter is negated). The readers write into
// PM2D.SIF as they go: the caller keeps a copy to put back on failure and releases the record
// before the read.
#pragma once

#include <cstdint>
#include <istream>

// Reads the current layout. Everything the writer writes is read back, the hammer press's second
// line whole included.
void Q2DSIF_Read(std::istream& unit, std::int32_t& row);

// Reads the layout of the files before version 60: no workpiece number lines and no die settings
// line, two values per press table row, model nodes with two flags, no periodic press and no
// die-type kind 17 lines.
void Q2DSIF_Read_Old(std::istream& unit, std::int32_t& row);
