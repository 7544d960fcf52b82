// Reading of the older layouts of the 3-D simulation information file (q3dsif): versions 11, 12 and
// the other versions below 20. Each reads from `unit` into PM3D.SIF, whose arrays and numbers the
// caller has released, counting its read statements in `row` (0 on entry); on a malformed or
// truncated file `row` becomes minus the failing statement's number and reading stops. Counts,
// node, element and connectivity numbers are checked as by the current reader. Die blocks whose
// first number is 0 or positive get their contact surface as model mesh; a die model block gives
// Model_Ref a copy of Ref. Die type 17, the die model's third count and (in version 11) the header,
// workpiece kinds other than 6, the material tables and the die material lines are not in these
// layouts and keep their defaults.
#pragma once

#include <cstdint>
#include <istream>

// Version 11: no header line (a forming run with one tetrahedral workpiece, Ctrl 1, 100, 100, 100,
// 20, 20, 20), no material lines.
void Q3DSIF_Read_V11(std::istream& unit, std::int32_t& row);

// Version 12: the header line; workpieces with their counts on lines of their own and a dropped
// line after each; the material tables when Problem is not 1; the die material lines by Problem.
void Q3DSIF_Read_V12(std::istream& unit, std::int32_t& row);

// Other versions below 20: as version 12, but the material tables only when Problem is 2, the
// reference lines of dies and symmetry planes right after their first line, the hammer press's
// second line read by tokens and the press kinds above 10 ending in 2 or 3 (not 102) read like
// kind 2. In a forming run (Problem 1) a die's material line may be absent: it is read when the line
// after the die-type lines holds a real or a name, else the die keeps its material defaults.
// Workpieces carry no controls: each gets 1, 100, 100, 100, 20, 20, 20.
void Q3DSIF_Read_V13(std::istream& unit, std::int32_t& row);
