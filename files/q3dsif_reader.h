// Reading of the 3-D simulation information file (q3dsif) in its current layout (versions 20 to 60).
// The readers of the older layouts are in files/q3dsif_reader_old.h.
#pragma once

#include <cstdint>
#include <istream>

// Reads a file of versions 20 to 60 from `unit` into PM3D.SIF, whose arrays and numbers the caller
// has released. `row` (0 on entry) counts the read statements; on a malformed or truncated file it
// becomes minus the failing statement's number and reading stops, leaving what was read so far.
// Every count is checked against sane limits and every node and element line's own number against
// its list before it is stored there, as is every node number of a connectivity. Reads back all that
// Q3DSIF_Write writes: no workpiece (nothing between the header and the material tables), one
// workpiece block, or a list of workpiece records under a header code above 10000. Also reads the
// forms other writers gave these places: a header code without a workpiece followed by a control
// line of seven numbers (dropped), and list records without geometry that come as their control
// line alone, without the "i Kind" line (Kind stays 0). A die block whose
// first number is 0 or positive has no die model block: the die gets its contact surface as model
// mesh. Model_Ref of a die, which the file does not carry, becomes a copy of Ref.
void Q3DSIF_Read_V20(std::istream& unit, std::int32_t& row);
