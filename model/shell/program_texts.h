// The program's own box texts and dialog titles in the five user-interface languages: the "not
// available" notices, the save question, the About box, the titles of the project file dialogs, the
// library browsers' note on an empty folder, the picture no writer takes, the export formats the
// program does not write, the pick that found too much, the buttons of message boxes and the colour
// chooser's title and the question before a tree item or workspace row is deleted.
// One row per text; a language without a version of its own shows the English text. Texts with a
// place for a name or a path carry "%1", which the caller fills.
#pragma once

#include "base/ui_language.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum Program_Text_Id : int {
    TEXT_COMMAND_NOT_AVAILABLE, // %1 the command
    TEXT_RESULT_NOT_AVAILABLE,  // reading simulation result files
    TEXT_RESULT_NOT_WRITTEN,    // %1 the case, %2 the result file its solver was to write
    TEXT_IMPORT_NOT_AVAILABLE,  // %1 what was to be added to the workspace
    TEXT_EXPORT_NOT_AVAILABLE,  // %1 the export format
    TEXT_SAVE_CHANGES_NAMED,    // %1 the project's file name
    TEXT_SAVE_CHANGES,
    TEXT_WORKSPACE_MODELS_LOST, // %1 the workspace's models in no tree, which closing loses
    TEXT_ABOUT_TITLE_OFFLINE,
    TEXT_ABOUT_TITLE_ONLINE,
    TEXT_ABOUT_NOTICE_OFFLINE, // the lines below the edition's caption, CR LF between them
    TEXT_ABOUT_NOTICE_ONLINE,
    TEXT_OPEN_FILES_TITLE,
    TEXT_SAVE_AS_TITLE,
    TEXT_PICTURE_NOT_AVAILABLE,      // no off-screen drawing: no picture of a window
    TEXT_PICTURE_TOO_LARGE,          // %1 the picture's width x height
    TEXT_PICTURE_SIDE_TOO_LARGE,     // %1 the format (JPG, GIF), %2 width x height, %3 the largest side
    TEXT_DISPLAY_NOT_SUPPORTED,      // a rendered picture of a depth or layout no writer takes
    TEXT_IMAGE_NOT_SAVED,            // the line below it
    TEXT_MOVIE_NO_STEP,              // an animated picture of the steps with no step chosen
    TEXT_LIBRARY_FOLDER_EMPTY,       // %1 the library folder a browser looked in
    TEXT_PICK_TOO_MANY,              // a pick whose hits do not fit the largest selection buffer
    TEXT_PRINTER_NOT_OPENED,         // %1 the printer's name or output file
    TEXT_PICTURE_FORMAT_NOT_WRITTEN, // %1 a picture format the export menu offers but no writer takes
    TEXT_MOVIE_FORMAT_NOT_WRITTEN,   // the AVI movie of the export menu
    TEXT_INSERT_MODEL_TITLE,         // the file dialogs of models, exports and libraries
    TEXT_EXPORT_FILE_TITLE,          // %1 the format
    TEXT_EXPORT_MOVIE_TITLE,         // the animated GIF
    TEXT_TO_LIBRARY_TITLE,           // %1 the library's kind
    TEXT_TOO_MANY_FILES,             // more files chosen than the dialog's names hold
    TEXT_SAVE_OFFLINE,               // saving refused in the offline mode
    TEXT_SAVE_OFFLINE_CLOSE,         // the same on closing, asking whether to close unsaved
    // The buttons of message boxes.
    TEXT_BUTTON_OK,
    TEXT_BUTTON_CANCEL,
    TEXT_BUTTON_ABORT,
    TEXT_BUTTON_RETRY,
    TEXT_BUTTON_IGNORE,
    TEXT_BUTTON_YES,
    TEXT_BUTTON_NO,
    TEXT_COLOR_TITLE,     // the colour chooser
    TEXT_DELETE_QUESTION, // %1 the tree item's or workspace row's name
    PROGRAM_TEXT_COUNT
};

// The text in a language (Language_Index values; an unknown one gives English).
std::string_view Program_Text(Program_Text_Id id, std::int32_t language);
// The label of a message box's button (IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO of
// platform/hooks.h) in a language; empty for any other identifier.
std::string_view Message_Box_Button_Text(int button, std::int32_t language);
// The text in the current language, "%1" replaced by `argument`.
std::string Program_Text(Program_Text_Id id, std::string_view argument = {});

// The text of the row of `rows` whose English text is `english`, in a language (as Language_Text);
// `english` itself when no row holds it. For the small five-language tables keyed by English text.
template <std::size_t N>
std::string_view Language_Text_Of(const char* const (&rows)[N][5], std::string_view english,
                                  std::int32_t language) {
    for (const auto& row : rows)
        if (english == row[0]) return Language_Text(row, language);
    return english;
}

// The name of a run's analysis kind (1 flow, 2 heat transfer, 3 coupled; any other value flow) in 2-D
// or 3-D in a language (Language_Index values), as the job monitor and the HTML report name it:
// "2D Flow", "3D Heat Transfer", "2D Coupled" ...
std::string_view Analysis_Kind_Name(std::int32_t analysis_type, bool two_d, std::int32_t language);

// A run time as the job lists write it ("    3 days 04:05:06", "1 day 00:00:07"; the blanks before
// it kept) with its day word in a language (Language_Index values).
std::string Run_Time_Text(std::string_view text, std::int32_t language);

// True when a text table holds one row per id, row k with the id k (each row's field Id).
template <class Row, std::size_t N> constexpr bool Text_Rows_In_Order(const Row (&rows)[N]) {
    for (std::size_t k = 0; k < N; ++k)
        if (static_cast<std::size_t>(rows[k].Id) != k) return false;
    return true;
}

// A text of any table with its places filled: each "%k" (k = 1 .. the number of arguments) becomes
// argument k, in one pass from left to right (an argument that holds "%2" stays as it is).
std::string Text_Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The word of the user-interface language (Language_Index): 2 simplified Chinese, 3 traditional
// Chinese, 4 Japanese, 5 Korean, English for every other index.
std::string_view PRJ_Language_Word(std::string_view english, std::string_view chinese_simplified,
                                   std::string_view chinese_traditional, std::string_view japanese,
                                   std::string_view korean);
