// The friction library file (q3dlib): one friction condition as a keyword text file in the friction
// library folder. Layout as written (CR LF line ends):
//
//   80 asterisks / "*FrictionLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1 (two blanks and a 5-column field)
//   "*FrictionModel", then the model (five blanks and a 5-column field) with the Coulomb coefficient
//     and the shear factor (14-column fields, 1.0000000E-01, one blank between them); only for the
//     models 1 to 4
//   "*TouchLimits", then the touch limit (five blanks and a 14-column field)
//
// A value too wide for its field widens it and stays apart from the one before. No unit and no name
// are written: the library browser names the record after the file. The touch limit keeps its sign,
// which is its mode (Friction_Touch_Limit_Automatic).
#pragma once

#include <string_view>

// Mode "R": clears the library browser's current friction (LIB.Friction) and reads the file into it
// (the frame of files/library_file.h). A file whose second line (its first 50 columns) is not
// "*FrictionLibrary" is no friction library: nothing is shown and the record stays cleared (model
// 0). "*FrictionModel" takes the model's own value and derives the other: 1 Coulomb coefficient a,
// factor 2a; 2 factor b, coefficient b / 2; 3 both a; 4 a and b (any other model keeps both); its
// model code is the low byte of the integer read. "*Unit" (0 to 2) is taken without converting
// anything. Refused, with the row, and the record kept as it was before the call: a value that does
// not read as its kind, a unit outside 0 to 2, a file that ends inside a section's values.
//
// Mode "W": writes the current record through a temporary file that replaces the old one only when
// complete (a value that is not finite is refused and the old file stays); the record is not changed.
// Any other mode does nothing. True when a friction library file was read or the file was written.
bool Open_Library_Friction(std::string_view path, std::string_view mode);
