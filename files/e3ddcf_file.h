// The 3-D die structural condition file (e3ddcf) and the 3-D springback condition file (e3dscf): the
// settings of one 3-D elastic analysis for the outside elastic solver, 18 rows each, written from
// E3D's die run and springback run (E3D.Die_Run.Setting, E3D.Spring_Run.Setting,
// mesh/analysis_records.h) in the rows of the 2-D die condition file (files/e2ddcf_file.h):
//
//   1  1                                  7  Elem_Count
//   2  Set_Head, Set_Flag (unit system)   8  Set_Unit
//   3  e3ddcf: 1; e3dscf: Run_Kind (0     9  Touch_Limit (mm)
//      consider, -1 neglect the          10  Set_Max
//      residual stresses)                11  Young, Poisson
//   4  Step_First, Step_Last             12  Thermal_Expansion, Material_Factor_1 to _3
//   5  Step_Third                        13 to 18: the die insert section (none) and 30 iterations,
//   6  Body_Index, Body_Flag                       each with its label
//
// Integers in 10-column fields, reals in fixed point with seven decimals in 20-column fields; a value
// too wide for its field widens it and stays apart from its neighbour. The system never reads the
// file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Write the 18 rows (CR LF ends), raising the row counter before each.
void E3DDCF_Write(std::ostream& unit, std::int32_t& row);
void E3DSCF_Write(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` under the caption "E3DDCF Writting..." ("E3DSCF Writting...")
// through a temporary file that replaces the old one only when complete; a failure is shown
// ("severe : E3DDCF file is illegal" with the row, or the status explanation) and logged as
// " Error at Column(Open_QUELM3D_E3DDCF) " (Open_QUELM3D_E3DSCF) with the negated row, and a path of
// more than 260 characters is refused. "R" only checks that the file can be opened and reads
// nothing; any other mode does nothing. True when it succeeded: a launch goes on only then.
bool Open_QUELM3D_E3DDCF(std::string_view path, std::string_view mode);
bool Open_QUELM3D_E3DSCF(std::string_view path, std::string_view mode);
