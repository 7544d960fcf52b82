// The numeric tables of the forming-condition sub-dialogs without their windows: how a typed cell
// text becomes a value, the row operations over a table held as a row count beside an array of
// rows, the generators that build a table of output points from a minimum, a maximum and a number of
// outputs or a step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The most rows of an output-point table.
constexpr int DIVISION_TABLE_ROWS = 100;

// A typed cell or field as the typed-number reader reads it: the number, a whole one for the
// integer form, or nothing for a text that is none ("1.5e2" 150; "12abc", "2,5", "abc" and an empty
// text nothing).
std::optional<double> Division_Read_Real(std::string_view text);
std::optional<std::int32_t> Division_Read_Int(std::string_view text);

// A table value as its cell shows it: fixed point with five decimals (1.5 shows as 1.50000).
std::string Division_Cell_Text(double value);

// A table of `rows` rows of per_row values each: row i (from 0) in values[per_row*i ..
// per_row*(i+1) - 1], the array holding max_rows rows.
struct Division_Table {
    std::int32_t* Rows = nullptr;
    double* Values = nullptr;
    int Per_Row = 1;
    int Max_Rows = DIVISION_TABLE_ROWS;
};

// Puts a row of zeros at place `at` (0 .. rows; clamped into that range), the rows from there on
// moving down one. A row count below zero counts as an empty table. False, with the table
// unchanged, when it already holds Max_Rows rows or more.
bool Division_Insert_Row(const Division_Table& table, int at);
// Removes row s, the later rows moving up one. Returns the row to select afterwards: s, or the new
// last row when s was the last, -1 when the table is left empty; -2 when s names no row (nothing
// changes then).
int Division_Delete_Row(const Division_Table& table, int s);

// The four ways the table is generated.
enum Division_Mode : int {
    DIVISION_EVEN_COUNT = 1,          // N outputs evenly spaced from minimum to maximum
    DIVISION_EVEN_STEP = 2,           // from the minimum in steps of delta, ending at the maximum
    DIVISION_EXPONENTIAL = 3,         // N outputs, steps shrinking toward the maximum
    DIVISION_INVERSE_EXPONENTIAL = 4, // N outputs, steps growing toward the maximum
};

// The generator's input fields as typed.
struct Division_Inputs {
    std::string Minimum;
    std::string Maximum;
    std::string Count;
    std::string Delta;
};

// Builds the table of the chosen mode into count and values (at least DIVISION_TABLE_ROWS elements)
// after checking the inputs. Returns the empty text on success; otherwise the message for the first
// input that fails in the interface language (Language_Index), with count and values unchanged.
// time_based chooses the wording (times or distances) of the messages.
std::string Division_Generate(int mode, bool time_based, const Division_Inputs& inputs, std::int32_t& count,
                              double* values);
