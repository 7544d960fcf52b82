// The local remeshing table of a forming stage without its widgets: the 25 rows the "Local
// Remeshing" dialog lists in its value column "Param" and its column "Description", which field of
// Local_Remesh (model/records/project_conditions.h) each row shows, the text a value cell shows, how a text
// typed into a value cell is stored, and the dialog's own texts.
//
// Rows count from 0 in table order. The record keeps its fields in another order in one place: the
// second densifying factor (row 19) comes before the densifying points (rows 15 to 18). No value is
// range-checked; the forming solver that reads them judges them.
#pragma once

#include "model/records/project_conditions.h"

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int LOCAL_REMESHING_ROWS = 25;

enum Local_Remeshing_Text_Id : int {
    LOCAL_REMESHING_TEXT_CAPTION,
    LOCAL_REMESHING_TEXT_GROUP,
    LOCAL_REMESHING_TEXT_OK,
    LOCAL_REMESHING_TEXT_CANCEL,
    LOCAL_REMESHING_TEXT_COLUMN_PARAM,
    LOCAL_REMESHING_TEXT_COLUMN_DESCRIPTION,
    LOCAL_REMESHING_TEXT_COUNT
};

// The dialog's text in a language (Language_Index values): the caption, group and buttons in Korean for
// Korean and in English for every other language; the two headings in English in every language.
std::string_view Local_Remeshing_Text(Local_Remeshing_Text_Id id, std::int32_t language);

// The row's description, the same English text in every language; empty for a row outside 0 .. 24.
std::string_view Local_Remeshing_Description(int row);

// Whether the row holds an integer (else a real).
bool Local_Remeshing_Integer_Row(int row);

// The text the row's value cell shows: an integer as a plain decimal, a real with five decimals and
// its trailing zeros and a bare point removed (80.0 shows as 80, 0.25 as 0.25). Empty outside 0 .. 24.
std::string Local_Remeshing_Value_Text(const Local_Remesh& record, int row);

// Stores the text typed into the row's value cell (at most 260 characters read) and gives the text
// the cell shows afterwards. An empty text stores nothing (false; the cell shows nothing). An integer
// row takes a whole number and shows it as a plain decimal; a real row takes any number and shows
// the typed text; a text left as the cell showed it keeps the stored value exactly. Any other text
// stores nothing (false; the cell shows the stored value) and leaves in `refusal` the message naming
// the row with its description. Shown texts are without surrounding blanks. A row outside 0 .. 24
// stores nothing.
bool Local_Remeshing_Store(Local_Remesh& record, int row, std::string_view typed, std::string& shown,
                           std::string* refusal = nullptr);
