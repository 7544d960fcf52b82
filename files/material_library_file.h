// The material library file (q3dlib): one material as a keyword text file in the material library
// folder. Layout as written (CR LF line ends):
//
//   80 asterisks / "*MaterialLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1;  "*Unit" "(MPa)", then 2
//   "*YoungsModulus", "*PoissonsRatio", "*Density", "*CoefficientofThermalExpansion": the count 1,
//     then the value
//   "*PlasticityModel": the model code, then the model's lines (limits, constants, table rows)
//   "*ThermalConductivity", "*VolumetricHeatCapacity": the point count, then temperature and value
//     per line
//
// Keyword lines carry their unit comment from column 61 ("*Version" is padded to 60 columns). Integer
// lines are two blanks and 5-column fields, real lines five blanks and 14-column fields
// (2.0000000E+05) one blank apart; a value too wide for its field widens it. Model lines after the
// code: the six limits, then
//   1 to 4: C1 C2 C3;  -1 to -4, 101: C1 C2 C3 / C4 C5 C6;  5: C5 C6 C1 C2 and the nine constants in
//   three lines;  6: C1..C4 / nRow ME MT LP / rows of 6;  7, 13, 16: C1..C4 / nRow ME MT / rows of 4;
//   8: C5 C6 / nRow / the first two values of each row;  9: C1 C2 / C3..C6;  10: C4 C5 C6;
//   any other code: nothing.
// The file holds no name: the library browser names the record after the file.
#pragma once

#include <string_view>

// Mode "R": clears the library browser's current material (LIB.Material) and reads the file into it
// (the frame of files/library_file.h). A file whose second line is not "*MaterialLibrary" is no
// material library: nothing is shown and the record stays cleared. Sections may come in any order
// and repeat, each storing over what was there; a missing one leaves its fields cleared. The unit is
// taken as the file gives it; the values models 5, 8, 9 and 10 derive from the file are set on
// reading. Refused, with the row, and the record kept as it was before the call: a value that does
// not read as its kind, a unit outside 0 to 2, more than 15 thermal points, more than 100 table rows
// (or blocks of 6, 13 and 16 beyond 100 rows), a file that ends inside a section's values.
//
// Mode "W": writes the current record (the caller has brought it to MPa) through a temporary file
// that replaces the old one only when complete; the record is not changed. A record whose table
// counts a file may not carry, or a value that is not finite, is refused and the old file stays. Any
// other mode does nothing. True when a material library file was read or the file was written.
bool Open_Library_Material(std::string_view path, std::string_view mode);
