// Writing of the 3-D simulation information file (q3dsif) in its current layout.
#pragma once

#include <cstdint>
#include <ostream>

// Writes PM3D.SIF in the current layout (version 60) to `unit`, one line at a time with CR LF. `row`
// (0 on entry) is raised by one for every line, empty lines included; when a line cannot be written
// it becomes minus that line's number and writing stops. A single workpiece whose kind (1 to 6) the
// header code carries is written as one block; any other number of workpieces as a list of records
// under the header code 10000 + 100 * records, none for no workpiece. The first number of a die
// block is always negative (its index negated, or the die's running number negated when the index
// is 0), so that the die model block that follows is read back. A list shorter than the count that
// the record gives for it is an internal fault (Fatal_Stop); a table column shorter than its row
// count is written with 0.0 in the missing rows.
void Q3DSIF_Write(std::ostream& unit, std::int32_t& row);
