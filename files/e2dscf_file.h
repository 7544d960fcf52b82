// The 2-D springback condition file (e2dscf): the settings of one 2-D springback analysis for the
// outside elastic solver, written from the springback run of E2D (E2D.Spring_Run.Setting,
// mesh/analysis_records.h), 20 rows:
//
//   1  1                                  8  Set_Unit
//   2  Set_Head, Set_Flag (unit system)   9  Touch_Limit (mm)
//   3  Run_Kind (0)                      10  Set_Max
//   4  Step_First, Step_Last             11  Young, Poisson
//   5  Step_Third (start step)           12  Thermal_Expansion, Material_Factor_1 to _3
//   6  Body_Index, Body_Flag             13 to 18: the shrink-fit insert section (none) and 30
//   7  Elem_Count                                  iterations, each with its label
//                                        19, 20: 0
//
// Integers in 10-column fields, reals in fixed point with seven decimals in 20-column fields; a value
// too wide for its field widens it and stays apart from its neighbour. The system never reads the
// file back.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Writes the 20 rows (CR LF ends), raising the row counter before each.
void Write_QUELM2D_E2DSCF(std::ostream& unit, std::int32_t& row);

// Mode "W" writes the file at `path` through a temporary file that replaces the old one only when
// complete (a failure is shown with "severe : E2DSCF file is illegal" or the status explanation and
// logged as " Error at Column(Open_QUELM2D_E2DSCF) " with the negated row); "R" only checks that the
// file can be opened and reads nothing; any other mode does nothing. True when it succeeded.
bool Open_QUELM2D_E2DSCF(std::string_view path, std::string_view mode);
