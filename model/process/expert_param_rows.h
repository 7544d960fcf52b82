// The rows of the process-control dialog's two expert grids without their widgets: the thirty integer
// parameters (Expert_I) and the thirty real parameters (Expert_R) of a Process record, numbered 1 to
// 30. For each row: its one-line description, which depends on the analysis being two- or
// three-dimensional (an empty text where the row has none); the text its value cell shows; and the
// commit of a typed text into the record. A committed cell always shows the value that was stored,
// never the text as typed, so what the user sees is what the solver gets.
//
// The ranges named in the descriptions are advice to the user: a typed value must be a number (a whole
// one in the integer grid), and only a count is range-checked.
#pragma once

#include "model/records/process_record.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int EXPERT_ROW_COUNT = 30;
// The integer row that holds the damage-model code; its cell shows the model's name and is changed
// only through the damage-model popup.
constexpr int EXPERT_DAMAGE_ROW = 6;

// The description of row 1 .. 30 of each grid for the dimension, English in every language; empty for
// a row without one and for a row outside 1 .. 30.
std::string_view Expert_Int_Description(int row, bool two_d);
std::string_view Expert_Real_Description(int row, bool two_d);

// The texts the value cells show: an integer in its shortest form ("-5"); a real in fixed point with
// seven decimals, trailing zeros and a bare point trimmed (10 -> "10", 0.123456789 -> "0.1234568",
// 1.0e7 -> "10000000", 0.00000004 -> "0").
std::string Expert_Int_Text(std::int32_t value);
std::string Expert_Real_Text(double value);

// Commits the text typed into the value cell of row 1 .. 30 (its first 260 characters) through the
// typed-number reader: a real row takes any number, an integer row a whole number (the 2-D row 15, a
// count, one of 0 or more). A text left as the cell showed it keeps the stored value exactly (a real
// shown with seven decimals is not rounded by walking through the cells); an empty or blank text keeps
// the value; a refused text keeps it too and leaves the message, which names the grid, the row and its
// description with the range, in `refusal` (empty when nothing was refused). Returns the text the
// cell shows afterwards: the stored value's. The integer grid's damage-model row and a row outside
// 1 .. 30 are not written.
std::string Expert_Int_Commit(Process& work, int row, std::string_view typed, bool two_d,
                              std::int32_t language, std::string& refusal);
std::string Expert_Real_Commit(Process& work, int row, std::string_view typed, bool two_d,
                               std::int32_t language, std::string& refusal);

// The Default buttons: Expert_I with the damage constants, or Expert_R, back to the defaults of the
// dimension. Nothing else in the record changes.
void Expert_Int_Default(Process& work, bool two_d);
void Expert_Real_Default(Process& work, bool two_d);

// The texts of the grids: the Default button's label in the language (Korean for LANGUAGE_KOREAN,
// English otherwise) and the column headings, English in every language.
std::string Expert_Default_Label(std::int32_t language);
inline constexpr std::string_view EXPERT_INT_HEADING = "I Default";
inline constexpr std::string_view EXPERT_REAL_HEADING = "R Default";
inline constexpr std::string_view EXPERT_DESCRIPTION_HEADING = "Descriptions...";
