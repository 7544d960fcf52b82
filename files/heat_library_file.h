// The workpiece heat library file (q3dlib): one workpiece heat condition as a keyword text file in
// the HeatWPCS library folder. Layout as written (CR LF line ends):
//
//   80 asterisks / "*HeatWPCSLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1      "*Unit", then the unit system (1 kgf-mm, 2 N-mm;
//   no such lines for a record without one)
//   "*HeatWPCSModel", then 1
//   "*Ambient1", "*Convection1", "*Radiation1", "*Ambient2", "*Convection2", "*Radiation2", each
//   followed by its value; "*Time" (four reals), "*Step", "*Division" (four integers each)
//
// Integer lines are two blanks and 5-column fields; real lines five blanks and 14-column fields
// (1.2345678E+01) separated by one blank. A value too wide for its field widens it and stays apart
// from its neighbours. The record's name is not in the file: the library browser takes it from the
// file name.
#pragma once

#include <string_view>

// Reading and writing follow the library-file frame (files/library_file.h): mode "R" reads the file
// into the library module's current workpiece heat record (LIB.HeatWPCS), which it clears first; an
// empty file, a file of another kind, a value that does not read as its kind, a section cut short by
// the end of the file, or a unit system (0 to 2), model number (0 to 127), step (-1 to 3000) or
// division (0 to 3000) out of range refuses the file with its row, and the record stays as it was.
// Keyword lines (the first 50 columns, exact and case-sensitive) are followed by their values in free
// form, possibly over several lines; other lines are passed over; the last occurrence of a keyword
// wins.
//
// Mode "W" writes the current record (the model number always as 1; "*Unit" only for the unit
// systems 1 and 2, which the reader takes) through a temporary file that replaces the old one only
// when complete; steps or divisions out of range refuse the write, naming the value. The record is
// not changed. Any other mode does nothing. True when a workpiece heat library file was read or the
// file was written.
bool Open_Library_HeatWPCS(std::string_view path, std::string_view mode);
