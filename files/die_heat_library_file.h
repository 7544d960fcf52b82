// The die heat library file (q3dlib): one die heat condition (initial die temperature and the
// heat-transfer coefficient between die and workpiece) as a keyword text file in the die heat library
// folder. Layout as written (CR LF line ends):
//
//   80 asterisks / "*HeatDIESLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1 (two blanks and a 5-column field)
//   "*HeatDIESModel", then 1
//   "*Initial", then the initial temperature (five blanks and a 14-column field, 1.5000000E+02)
//   "*Convection", then the heat-transfer coefficient
//
// No unit and no name are written: the values do not depend on the unit system, and the library
// browser names the record after the file.
#pragma once

#include <string_view>

// Mode "R": clears the library browser's current die heat record (LIB.HeatDIES) and reads the file
// into it (the frame of files/library_file.h). A file whose second line (its first 50 columns) is not
// "*HeatDIESLibrary" is no die heat library: nothing is shown and the record stays cleared (model 0).
// "*Version", "*Unit" and "*HeatDIESModel" take an integer (the model its low byte; the version is not
// checked), "*Initial" (InitialTemp) and "*Convection" (ContactCoefficient) a real; the last of
// repeated sections wins. Refused, with the row, and the record kept as it was before the call: a
// value that does not read as its kind, a unit outside 0 to 2, a file that ends inside a section.
//
// Mode "W": writes the current record (version and model always 1) through a temporary file that
// replaces the old one only when complete (a value that is not finite is refused and the old file
// stays); the record is not changed. Any other mode does nothing. True when a die heat library file
// was read or the file was written.
bool Open_Library_HeatDIES(std::string_view path, std::string_view mode);
