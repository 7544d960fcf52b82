// The press library file (q3dlib): one press as a keyword text file in the press library folder,
// read into and written from the library module's current press (LIB.Press). Layout as written
// (CR LF line ends):
//
//   80 asterisks / "*PressLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1
//   "*Unit", then the unit system of the values (1 kgf and mm, 2 N and mm; written for a press of a
//     kind below whose record has one of the two)
//   "*PressModel", then the kind and the row count, then the kind's rows:
//     1, 2 tabular motion (written as 1), -2 periodic motion, 102 slave motion: nRow rows of time,
//       angular velocity (rev/min) and the x, y, z velocities (mm/s); the slave adds its stop distance,
//       then the stroke-control nodes P1 and P2 (body and node number each)
//     3 hammer: count 1, one row of the eight hammer values followed by Hammer_I1 and Hammer_I2
//     4 crank press: count 1, one row of the six crank values
//   any other kind (0, -1) ends the file after the version.
//
// Integer lines are two blanks and 5-column fields (the kind line and the node lines five blanks,
// then two 5-column fields one blank apart); value lines five blanks and 14-column fields
// (2.1000000E+05) one blank apart. The file holds no name: the browser names the press after the
// file. Of the record's fields only these are stored; StrokeDirection and Spare_R8 never are.
#pragma once

#include <string_view>

// Mode "R" clears LIB.Press (Press_Clear: the slave's stroke fields stay unless the file gives them)
// and reads the file into it (the frame of files/library_file.h, Read_Library_Press). A second line
// (its first 50 columns) other than "*PressLibrary", or an empty file, is no press library: nothing
// is shown and the record stays cleared. After it, keyword lines (their first 50 columns without
// trailing blanks, exact and case-sensitive, starting in column 1) are followed by their values in
// free form (blanks or commas between them, possibly over several lines, the rest of the last line
// ignored); other lines are passed over and a keyword read again overwrites. "*Unit" (0 to 2) is
// taken without converting anything. Refused with "severe : Press Library is illegal" and the row
// (the file's line while each value line holds its values), logged as
// " Error at Column(Open_Library_Press) " with the negated row, and the record kept as it was before
// the call (so is it when the file cannot be opened): a value that does not read as its kind (the
// two integers of a hammer row with a fraction included), a unit system outside 0 to 2, a kind
// outside -128 to 127, a row count beyond the table (100 rows of five, 50 hammer rows, 83 crank rows)
// or negative (only a periodic motion takes its magnitude), and a file that ends inside a keyword's
// values or before the rows its count promises.
//
// Mode "W" writes the record (Write_Library_Press; the motion rows limited to the table's 100) through
// a temporary file that replaces the old one only when complete: a failure says "severe : Press file
// is illegal" (the rows counted from the version line) or explains the status, and the old file
// stays; the record is not changed. Callers bring the record to unit system 2 first (Press_Set_Unit).
// Any other mode does nothing. The shared progress display is closed on every way out. True when a
// press library file was read, or the file was written.
bool Open_Library_Press(std::string_view path, std::string_view mode);

// The press library browser's pick of the file at `path`: reads it into LIB.Press and names the
// record after the file (its name up to the last "."), with its name flag 1. True when the file holds
// a press (its kind is not 0); otherwise, a refused file included, LIB.Press is cleared, so that
// nothing stays picked. The program's library file reader of the press kind.
bool Press_Library_Pick(std::string_view path);
