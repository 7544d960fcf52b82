// The program's own box texts and dialog titles in the five user-interface languages: the "not
// available" notices, the save question, the About box and the titles of the project file dialogs.
// One row per text; a language without a version of its own shows the English text. Texts with a
// place for a name or a path carry "%1", which the caller fills.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum Program_Text_Id : int {
    TEXT_COMMAND_NOT_AVAILABLE, // %1 the command
    TEXT_RESULT_NOT_AVAILABLE,  // reading simulation result files
    TEXT_IMPORT_NOT_AVAILABLE,  // %1 what was to be added to the workspace
    TEXT_EXPORT_NOT_AVAILABLE,  // %1 the export format
    TEXT_SAVE_CHANGES_NAMED,    // %1 the project's file name
    TEXT_SAVE_CHANGES,
    TEXT_ABOUT_TITLE_OFFLINE,
    TEXT_ABOUT_TITLE_ONLINE,
    TEXT_ABOUT_NOTICE_OFFLINE, // the lines below the edition's caption, CR LF between them
    TEXT_ABOUT_NOTICE_ONLINE,
    TEXT_OPEN_FILES_TITLE,
    TEXT_SAVE_AS_TITLE,
    TEXT_PICTURE_NOT_AVAILABLE, // no off-screen drawing: no picture of a window
    TEXT_PICTURE_TOO_LARGE,     // %1 the picture's width x height
    PROGRAM_TEXT_COUNT
};

// The column of a language in the text tables: 0 English, 1 Chinese (Simplified), 2 Chinese
// (Traditional), 3 Japanese, 4 Korean; any unknown language gives English.
int Language_Column(std::int32_t language);

// The text in a language (Language_Index values; an unknown one gives English).
std::string_view Program_Text(Program_Text_Id id, std::int32_t language);
// The text in the current language, "%1" replaced by `argument`.
std::string Program_Text(Program_Text_Id id, std::string_view argument = {});
