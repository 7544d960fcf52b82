// The one frame through which every line-oriented text file of the system (project, simulation,
// list, condition and library files) is read or written. A file kind supplies its kind word, its
// routine name and its reader and writer; the frame opens the file, runs them with a row counter,
// and reports failures the same way for every kind:
//   - a failed open, read or write (missing file or folder, no access, disk full): an error box that
//     names the file and says why in words, then the status code's explanation; the reader or
//     writer is not called;
//   - a failed line (the reader or writer negated the row counter): the log line
//     " Error at Column(<routine>) -<row>" and the box "severe : <WORD> file is illegal", the path
//     and "Check on <row> row" (a library kind says "<WORD> Library is illegal"), then what the reader
//     said is wrong there (File_Illegal_Detail; File_Illegal_Field names the card or entity, the
//     field and what was expected in it);
//   - a file of a newer version than the program: "<WORD> is HIGHER than current version";
//   - a write that met a real that is not finite: the failed-line box, then two carriage returns and
//     "<field> is not a finite number" (File_Line_Writer); the old file stays.
// A wait cursor is shown for the whole call and the progress dialog is closed on every way out.
//
// Reading takes the whole file into memory and hands the reader a stream over it (lines end in LF
// or CR LF). Writing collects the writer's lines in memory and only when every line succeeded puts
// them in a temporary file in the same folder, which then replaces the old file (keeping its access
// mode): a failed save leaves the old file as it was. Writers end lines with CR LF themselves.
//
// Row counter: set to 0 by the frame; the reader or writer raises it by one before each read or
// write statement and, when a statement fails, negates it and returns at once, so that -n names the
// failing statement. A reader that meets a version newer than the program sets it to
// FILE_ROW_NEWER_VERSION instead.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

struct File_Kind {
    std::string_view Word;    // kind word in capitals: "Q3DSIF"; "HeatWPCS" for a library kind
    std::string_view Routine; // name on the log line: "Open_QUELM3D_Q3DSIF"; empty: no log line
    bool Library = false;     // the malformed-file box says "Library" in place of "file"
    bool Progress = true;     // shows "<WORD> Reading..." / "<WORD> Writting..." while it works
    // The path must fit a 261-character path field, as the outside programs that read the file hold
    // it: a longer path is refused (Show_Path_Too_Long) before anything is opened, never cut.
    bool Path_Field = false;
};

// The longest path (in bytes) that a 261-character path field holds before its NUL.
constexpr std::size_t FILE_PATH_MAX_LENGTH = 260;

// Row value through which a reader refuses a file of a newer version than the program.
constexpr std::int32_t FILE_ROW_NEWER_VERSION = std::numeric_limits<std::int32_t>::min();

using File_Reader = std::function<void(std::istream& unit, std::int32_t& row)>;
using File_Writer = std::function<void(std::ostream& unit, std::int32_t& row)>;

// Reads the file at `path` (its text ends at the first NUL; trailing blanks are dropped) with the
// kind's reader. True when the file was opened and the reader finished with a row counter of 0 or
// more; every failure has been reported when it returns false. What the reader stored before a
// failing line stays: use File_Read_Keeping to keep a record whole.
bool File_Read(const File_Kind& kind, std::string_view path, const File_Reader& reader);

// Writes the file at `path` with the kind's writer, replacing the old file only when everything
// was written. True on success; every failure has been reported when it returns false.
bool File_Write(const File_Kind& kind, std::string_view path, const File_Writer& writer);

// The entry form of a file kind: mode "R" reads, "W" writes (exact and case-sensitive; trailing
// blanks of the mode are ignored); any other mode does nothing but show and restore the wait cursor
// and returns false. A kind with Path_Field refuses a path longer than FILE_PATH_MAX_LENGTH.
bool File_Open(const File_Kind& kind, std::string_view path, std::string_view mode, const File_Reader& reader,
               const File_Writer& writer);

// File_Read for a reader that fills `record`: on any failure (including an internal check that
// stops the reader) the record is put back as it was before the call.
template <class Record>
bool File_Read_Keeping(const File_Kind& kind, std::string_view path, Record& record,
                       const File_Reader& reader) {
    Record saved = record;
    bool ok = false;
    try {
        ok = File_Read(kind, path, reader);
    } catch (...) {
        record = std::move(saved);
        throw;
    }
    if (!ok) record = std::move(saved);
    return ok;
}

// Called by a reader that refuses its file (or a writer that refuses its record): the malformed-file
// box of this read or write adds `text` (what is wrong, where the row alone does not tell it) after
// its row line, or in its place when row_known is false (a fault that lies at no one row). Nothing
// when text is empty.
void File_Illegal_Detail(std::string_view text, bool row_known = true);

// What a field must hold, as a refusal names it (File_Field_Text), in the user's language.
enum File_Expect_Id : int {
    FILE_EXPECT_INTEGER,
    FILE_EXPECT_POSITIVE_INTEGER,
    FILE_EXPECT_INTEGER_UP_TO, // %1 the largest value
    FILE_EXPECT_NUMBER,
    FILE_EXPECT_FINITE_NUMBER,
    FILE_EXPECT_INTEGER_FROM_TO, // %1 the smallest value, %2 the largest
    FILE_EXPECT_COUNT
};
// The expectation in the current language, "%1" and "%2" replaced by the arguments.
std::string File_Expect_Text(File_Expect_Id id, std::string_view argument = {}, std::string_view second = {});

// What the refusal of a line that a 261-character line buffer cannot hold adds, in the current
// language: "The line is longer than 260 characters".
std::string File_Line_Too_Long_Text();

// The line a refusal adds for one field, in the current language: the card, entity or record that
// holds it as the file names it (`item`: "GRID card", "LINE entity"), the field (`field`: "field 2
// (ID)", "group code 10"), what was expected there (`expected`, File_Expect_Text or a text of the
// reader's) and, when not empty, the text found there (quoted, at most 40 characters, control
// characters shown as "?"). English: `GRID card, field 2 (ID): expected a positive integer, found "x"`;
// with no item, the field first: `group code 10: expected a number`.
std::string File_Field_Text(std::string_view item, std::string_view field, std::string_view expected,
                            std::string_view found = {});
// File_Illegal_Detail with File_Field_Text: the refusal of this read or write names the field.
void File_Illegal_Field(std::string_view item, std::string_view field, std::string_view expected,
                        std::string_view found = {});

// The whole malformed-file box text of a refusal at `row` (File_Illegal_Text) with `detail` (what is
// wrong) after the row line, or in its place when row_known is false; for readers that report outside
// File_Read and File_Write.
std::string File_Illegal_Message(const File_Kind& kind, std::string_view path, std::int32_t row,
                                 std::string_view detail, bool row_known = true);

// What the rest of a file being read can hold: the characters from the reader's position to the end
// (FILE_MAX_ITEMS where the position cannot be told), at most FILE_MAX_ITEMS. Every item of a list
// takes at least one character, so a count read from a file above this is refused before any list
// is sized by it: a small file never makes a reader allocate more than its own size in items.
std::int64_t File_Items_Left(std::istream& unit);

// Shows the refusal of a file newer than the program: "<word> is HIGHER than current version"
// (task-modal, stop icon). The program goes on.
void File_Refuse_Newer(std::string_view word);

// The malformed-file box text of a kind for row `row` (its magnitude is shown) and the path as
// given (up to its first NUL).
std::string File_Illegal_Text(const File_Kind& kind, std::string_view path, std::int32_t row);

// The path text that a 261-character path buffer holds: up to the first NUL, trailing blanks dropped.
std::string File_Path_Text(std::string_view path);

// The refusal of a path or file name longer than FILE_PATH_MAX_LENGTH: "severe : The filepath exceeds
// 260 characters.Please shorten the path / file name.", two line breaks, "file : " and the name, in a
// task-modal error box.
void Show_Path_Too_Long(const std::string& name);
