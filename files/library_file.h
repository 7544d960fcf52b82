// The library files (q3dlib) of the condition kinds: one record per keyword text file, read into and
// written from the library browser's current record of the kind, inside the formatted-file frame
// (files/formatted_file.h), which shows the failures and writes through a temporary file.
//
// Every such file begins with four header lines: 80 asterisks, the kind's title ("*MaterialLibrary"),
// 80 asterisks and an empty line. Keyword sections follow: a keyword line (its first 50 columns
// without trailing blanks, exact and case-sensitive) and the values that belong to it, in free form
// (files/file_lines.h, File_Keyword_Reader). Lines that name no keyword are passed over.
//
// Reading: an empty file, and a file whose second line is not the title (a file of another kind),
// are refused, row 1 and row 2, with a line saying so; while a browser scans its folder
// (Library_Scan_Reading) they are passed over without a word instead, the record left cleared and
// the file unlisted. A refused file (also a value that does not
// read, a count or value beyond the record, a section cut short by the end of the file, values on a
// last line that has lost its line end, a file that ends without the section its kind writes last,
// at the row after its last line) is shown with
// "severe : <Word> Library is illegal", the file and "Check on <row> row" (the row counts every line
// and every value statement read, so it is the line number while each value line holds all its
// values), logged as " Error at Column(<Routine>) -<row>", and the record keeps what it held before
// the call; so does a file that cannot be opened. Writing: the header is not counted, the rows are
// the lines from the first keyword line on; a failure says "severe : <Word> file is illegal" and the
// old file stays. A path longer than LIBRARY_PATH_MAX characters (the browsers' path field) is
// refused with the explanation of a name too long before anything is opened.
#pragma once

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "platform/hooks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What tells one library kind from another.
struct Library_File_Kind {
    std::string_view Word;    // kind word of the messages: "Material"
    std::string_view Routine; // name on the log line: "Open_Library_Material"
    std::string_view Title;   // the second line: "*MaterialLibrary"
    // Columns of the second line compared with the title, trailing blanks dropped (npos: all of it).
    std::size_t Title_Columns = std::string_view::npos;
    // The sections of which a whole file holds one: the latest the kind's writer puts in every file
    // (a press or a die type of no kind is written as its version alone, and an older file of theirs
    // may hold its model without a version). A file that holds none of them was cut short.
    std::vector<std::string_view> Ends = {};
};

// Columns of a keyword line that name its keyword (trailing blanks dropped).
constexpr std::size_t LIBRARY_KEYWORD_COLUMNS = 50;
// The version every library file is written with (its "*Version" section).
constexpr int LIBRARY_FILE_VERSION = 1;

// Longest path a library file may have: the characters the browsers' path field holds.
constexpr std::size_t LIBRARY_PATH_MAX = 260;

// The sections after the two title lines, read into the kind's record (a failing statement has
// negated the counter: return at once).
using Library_Sections = std::function<void(File_Keyword_Reader& in)>;
// The lines after the four header lines; `out` counts them from 1.
using Library_Body = std::function<void(File_Line_Writer& out)>;

// A real value of a library file: 14 columns, 7 digits, in the exponent form.
std::string Library_Real_Field(double v);

// Mode "R", "W" (trailing blanks ignored) or 0 for any other mode.
char Library_File_Mode(std::string_view mode);

// False, with the failure shown, when the path is longer than LIBRARY_PATH_MAX.
bool Library_Path_Fits(std::string_view path, bool writing);

// Writes the header and the body through the frame. True when the file was written.
bool Library_File_Write(const Library_File_Kind& kind, std::string_view path, const Library_Body& body);

// Refuses a library file that ended, with nothing refused on the way, without any of the sections
// `ends` (Library_File_Kind::Ends; `seen`: the keywords of its lines): the failure is row `at` (the
// row after its last), and the box names the first of them. True when refused.
bool Library_Refuse_Missing_Section(const std::vector<std::string_view>& ends,
                                    const std::vector<std::string>& seen, std::int32_t at, std::int32_t& row);

// Refuses a library file that is empty (row 1) or of another kind (row 2, its second line not
// `title`): the counter is negated there and the failure box says why in the current language. While
// a scan reads the file the counter is set to 0 instead: read, of no kind, nothing shown.
void Library_Refuse_Other_Kind(std::string_view word, std::string_view title, bool empty, std::int32_t& row);

// The frame's reader of a kind: clears the record (`clear`), checks the title and runs the sections;
// `recognised` tells whether the title was found.
File_Reader Library_File_Reader(const Library_File_Kind& kind, const std::function<void()>& clear,
                                const Library_Sections& sections, bool& recognised);

// The entry of a library kind: mode "R" reads the file into `record` (see above; any failure leaves
// the record as it was), mode "W" writes it with `body`; any other mode only shows and restores the
// wait cursor. True when a file of the kind was read or the file was written.
template <class Record>
bool Library_File_Open(const Library_File_Kind& kind, std::string_view path, std::string_view mode,
                       Record& record, void (*clear)(Record&), const Library_Sections& sections,
                       const Library_Body& body) {
    const char m = Library_File_Mode(mode);
    if (m == 'W') return Library_File_Write(kind, path, body);
    if (m != 'R') {
        Wait_Cursor_Scope wait;
        return false;
    }
    if (!Library_Path_Fits(path, false)) return false;
    bool recognised = false;
    const File_Kind frame{kind.Word, kind.Routine, true, false};
    const bool ok = File_Read_Keeping(frame, path, record,
                                      Library_File_Reader(
                                          kind, [&record, clear] { clear(record); }, sections, recognised));
    return ok && recognised;
}
