// Files named on the command line at start-up or dropped on the frame (Open_Command_Line_Files and
// Open_Dropped_Files of app/shell.h): each is opened by its extension (Open_Named_File), and the
// tool-window marks of the document menu are set once after the last. Paths keep their case.
//
// The command-line text holds one or more paths, each in its own pair of double quotes. A name of
// more than 260 characters is refused with a message (Show_Path_Too_Long, files/formatted_file.h); on
// the command line a name of 6 characters or fewer is passed over silently (an empty pair of quotes, a
// stray short word). Each dropped file is logged with two " DROPFILES" lines. Files dropped while a
// long computation keeps the window alive are refused with a beep, as the commands that change the
// project are. An internal check that stops an opening is shown in an error box, and the files after
// it are not opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t NAMED_FILE_MAX_LENGTH = 260;
constexpr std::size_t COMMAND_LINE_NAME_MIN_LENGTH = 7;

// The names of a command-line text, in order: the text between each pair of double quotes without
// its trailing blanks. The scan ends at a quote that is not closed and when fewer than two characters
// remain.
std::vector<std::string> Command_Line_Names(std::string_view text);

// Opens the files named on the command line, given one by one (the names of Command_Line_Names, or
// the program's arguments), by the command line's rules; then sets the tool-window marks.
void Open_Command_Line_Names(const std::vector<std::string>& names);
