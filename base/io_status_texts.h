// The words of a file's failure box in the five user-interface languages: the first line, the
// reason in words, and the cause and remedy of the status codes a failed file operation maps to.
// The title lines of the status codes and their symbolic names stay as the run time gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum IO_Text_Id : int {
    IO_TEXT_NOT_WRITTEN, // "The file could not be written : "
    IO_TEXT_NOT_READ,
    IO_TEXT_FOLDER_MISSING,
    IO_TEXT_FILE_MISSING,
    IO_TEXT_FOLDER_IS_FILE,
    IO_TEXT_FILE_FOLDER_IS_FILE,
    IO_TEXT_NO_WRITE_PERMISSION,
    IO_TEXT_NO_READ_PERMISSION,
    IO_TEXT_READ_ONLY,
    IO_TEXT_IN_USE,
    IO_TEXT_DISK_FULL,
    IO_TEXT_IS_FOLDER,
    IO_TEXT_NAME_TOO_LONG,
    IO_TEXT_TOO_MANY_LINKS,
    IO_TEXT_EXISTS,
    IO_TEXT_NO_MEMORY,
    IO_TEXT_TOO_MANY_FILES,
    IO_TEXT_NO_DEVICE,
    IO_TEXT_DISK_ERROR,
    IO_TEXT_NOT_WRITTEN_COMPLETELY,
    IO_TEXT_NOT_READ_COMPLETELY,
    IO_TEXT_SYSTEM_REPORTS, // %1 the system's own words
    IO_TEXT_COUNT
};

// The text in `language` (a Language_Index value; English for an unknown one), "%1" replaced.
std::string IO_Text(IO_Text_Id id, std::int32_t language, std::string_view argument = {});

// The cause and remedy of status code `code` in `language`, after the symbolic name of the English
// explanation `english` (its text up to the first full stop) on a line of its own; `english` itself
// for English and for a code without words of its own.
std::string IO_Explanation_Text(int code, std::string_view english, std::int32_t language);
