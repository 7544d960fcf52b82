// The die-type library file (q3dlib): one die type (how a die is driven or held) as a keyword text
// file in the TypeDIES library folder, read into and written from the library module's current
// die-type record (LIB.TypeDIES). Layout as written (CR LF line ends):
//
//   80 asterisks / "*TypeDIESLibrary" / 80 asterisks / empty line
//   "*Version" padded to 60 columns, then 1
//   "*Unit" padded to 60 columns and "(N)", then 2 (callers bring the record to N and mm first)
//   "*TypeDIESModel", then the type and the curve count, then the type's value rows:
//     1 spring                       the five spring values (SpringData 1 to 5)
//     2, 3 back pressure vs. time / distance   the five spring values, then nRow curve rows
//     4 force limit                  the force limit alone (SpringData 2)
//     5 sliding, 6 sticking          nothing
//     7, 8 binder vs. time / distance          two rows of five binder values (ContactData), then
//                                              nRow curve rows
//   a type outside 1 to 8 ends the file after the unit.
//
// Integer lines are two blanks and 5-column fields (the type line five blanks, the type, one blank,
// the count); value lines five blanks and 14-column fields (2.1000000E+05) separated by one blank;
// a curve row holds the time or distance, then the force. The count is nRow for types 2, 3, 7 and 8
// and 0 for the others. The record's name is not in the file: the library browser takes it from the
// file name.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// Reads a library file into LIB.TypeDIES, which it clears first; the row counter counts the file's
// lines. The second line must be "*TypeDIESLibrary". After it, keyword lines (their first 50
// columns without trailing blanks, exact and case-sensitive, starting in column 1) are followed by
// their values in free form (blanks or commas between them, possibly over several lines, the rest of
// the last line ignored); other lines are passed over and the last occurrence of a keyword wins.
// Refused (counter negated at the line): a file without that second line, a value that does not read
// as its kind, a unit system outside 0 to 2, a type outside -128 to 127, a curve count outside 0 to
// 20, and a file that ends inside a keyword's values.
void Read_Library_TypeDIES(std::istream& unit, std::int32_t& row);

// Writes LIB.TypeDIES (see above); the curve rows written are limited to the table's 20.
void Write_Library_TypeDIES(std::ostream& unit, std::int32_t& row);

// Mode "R" reads the file at `path` into LIB.TypeDIES; a refused file is shown with "severe :
// TypeDIES Library is illegal" and its row (logged as " Error at Column(Open_Library_TypeDIES) "
// with the negated row), a file that cannot be opened with the status explanation, and in both cases
// the record stays as it was before the call. Mode "W" writes the record through a temporary file
// that replaces the old one only when complete (a failure says "severe : TypeDIES file is illegal"
// or explains the status); the record is not changed. Any other mode does nothing. The shared
// progress display is closed on every way out. True when the file was read or written.
bool Open_Library_TypeDIES(std::string_view path, std::string_view mode);
