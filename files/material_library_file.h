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
// Keyword lines carry their unit comment from column 61. Integer lines are two blanks and 5-column
// fields, real lines five blanks and 14-column fields (2.0000000E+05) one blank apart. The file holds
// no name: the library browser names the record after the file.
#pragma once

#include <string_view>

// Mode "R": clears the library browser's current material (LIB.Material) and reads the file into it.
// A file whose second line is not "*MaterialLibrary" is no material library: nothing is shown and
// the record stays cleared. After that, keyword lines (their first 50 columns without trailing
// blanks, exact and case-sensitive) are followed by their values in free form, possibly over several
// lines; other lines are passed over; a keyword read again overwrites. The end of the file ends the
// reading wherever it comes, keeping what was read. A value that does not read as its kind, or a
// table or point count beyond the record, refuses the file with "severe : Material Library is
// illegal" and its row, and the record is cleared again. The unit is taken as the file gives it; the
// values models 5, 8, 9 and 10 derive from the file are set on reading.
//
// Mode "W": writes the current record (the caller has brought it to MPa) through a temporary file
// that replaces the old one only when complete; the record is not changed. Any other mode does
// nothing. True when a material library file was read or the file was written.
bool Open_Library_Material(std::string_view path, std::string_view mode);
