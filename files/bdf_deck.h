// The lines of a Bulk Data deck as the card reader takes them: the main file's lines up to ENDDATA,
// each INCLUDE statement replaced by the lines of the file it names (read the same way, so includes
// may nest); nothing after the first ENDDATA, in whichever file it stands, belongs to the deck.
//
// An INCLUDE statement is "INCLUDE" (any case) in column 1 followed by a file name, in single
// quotes or as one word. The name must be a plain file name in the folder of the main file: not
// empty, no "/" or "\", no ":", not "." or "..", no control characters. A name that is not, a file
// that cannot be read, a file that the deck has already included (an INCLUDE cycle included) and an
// INCLUDE in text that comes from no file refuse the deck, with a text naming the file.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The lines of a Bulk Data text without their line ends (LF or CR LF); views into the text.
using BDF_Lines = std::vector<std::string_view>;
BDF_Lines BDF_Split_Lines(std::string_view text);

// Field 1 of a card line in capitals (free field: up to the first comma; fixed field: columns 1 to
// 8, up to a tab), without blanks and without the "*" that marks a large-field card (Large).
struct BDF_Card_Name {
    char Text[9] = {};
    std::uint8_t Size = 0;
    bool Large = false;
    bool Free = false; // the line is free field: a comma before its comment
    std::string_view View() const { return {Text, Size}; }
};
BDF_Card_Name BDF_Name_Of(std::string_view line);

// Whether a free-field line: a comma stands before its comment ("$"), if any.
bool BDF_Free_Field(std::string_view line);

struct BDF_Deck {
    BDF_Lines Lines;
    std::deque<std::string> Texts;  // the included files' texts, which Lines views
    std::vector<std::string> Files; // the included files' names, as the INCLUDE statements give them
    // Where the lines come from, in runs: deck line First (from 1) and the lines after it, up to
    // the next run, are rows Row, Row + 1, ... of file File (0 the main file, k Files[k - 1]);
    // Main_Row is the main-file row that stands for them (the INCLUDE statement's row for an
    // included file).
    struct Run {
        std::int32_t First = 1;
        int File = 0;
        std::int32_t Row = 1;
        std::int32_t Main_Row = 1;
    };
    std::vector<Run> Runs;
};

// Builds the deck of `text`, the main file at `path` (its folder holds the included files; an empty
// path follows no INCLUDE). Returns the number of deck lines, or minus the main-file row of the
// refused INCLUDE statement with detail saying what is wrong.
std::int32_t BDF_Build_Deck(std::string_view text, std::string_view path, BDF_Deck& deck,
                            std::string& detail);

// The main-file row that stands for deck line `line` (from 1; beyond the last line: one past the
// main file's last row), and where it lies when that is in an included file ("row 3 of the INCLUDE
// file "part.bdf""), else an empty text.
std::int32_t BDF_Deck_Row(const BDF_Deck& deck, std::int32_t line, std::string& where);
