// The workpiece heat library file (q3dlib): one workpiece heat condition as a keyword text file in
// the HeatWPCS library folder. Layout as written (CR LF line ends):
//
//   80 asterisks / "*HeatWPCSLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1      "*Unit", then the unit system (1 kgf-mm, 2 N-mm)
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

// Mode "R": clears the library module's current workpiece heat record (LIB.HeatWPCS) and reads the
// file into it. The second line must be "*HeatWPCSLibrary", else the file is of another kind: nothing
// is shown, the record stays cleared and the result is false. After that, keyword lines (the first
// 50 columns, exact and case-sensitive, starting in column 1) are followed by their values in free
// form, possibly over several lines; other lines are passed over; the last occurrence of a keyword
// wins; the end of the file ends the reading wherever it comes (values of a keyword are stored only
// when all of them were read). A value that does not read as its kind, or a unit system or model
// number out of range, refuses the file with "severe : HeatWPCS Library is illegal" and its row;
// a refused file, like one that cannot be opened, leaves the record as it was before the call.
//
// Mode "W": writes the current record (the model number always as 1) through a temporary file that
// replaces the old one only when complete; the record is not changed. Any other mode does nothing.
// True when a workpiece heat library file was read or the file was written.
bool Open_Library_HeatWPCS(std::string_view path, std::string_view mode);
