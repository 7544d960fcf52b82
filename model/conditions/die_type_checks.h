// The die-type dialog's OK, its force table and the binder spring dialog's OK without their windows,
// and the pick of a die-type library file.
//
// The dialog works on a working record that its opener has filled and that it first brings to the
// owner's unit system (TypeDIES_Set_Unit), so that the page shows, and the user types, values in the
// units its labels name. OK (TypeDIES_Check_Input) reads the rows of the chosen kind into the record,
// checks them and, when everything is accepted, stamps the owner's unit system: a value typed in an
// N project stays as typed. A refused value shows a task-modal error box (style 8208), a doubtful one
// asks (8227, Yes / No / Cancel) and only Yes goes on; every box goes through MsgBox. Values read
// before a stop stay in the working record; the opener copies it back only after an accepted OK.
//
// A typed text is a number (the typed-number reader's rule; 0 for an empty text). A text left as the page
// wrote it keeps the record's value exactly, so OK without an edit loses no digit to the five decimals shown.
#pragma once

#include "model/conditions/die_type_kinds.h"
#include "model/records/library_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A value below this (zero and negative values too) counts as missing.
inline constexpr double TYPEDIES_TOLERANCE = 4.5341508325691393e-13;

inline constexpr std::string_view TYPEDIES_SPRING_QUESTION_TEXT = "The Spring constant (k) is nearly zero.";
inline constexpr std::string_view TYPEDIES_NO_PRELOAD_TEXT = "Enter Preload (F)...!";
inline constexpr std::string_view TYPEDIES_NO_STROKE_TEXT = "Enter Stroke (S)...!";
inline constexpr std::string_view TYPEDIES_NO_FORCE_LIMIT_TEXT = "Enter Force Limit (F)...!";
inline constexpr std::string_view TYPEDIES_NO_DEPTH_TEXT = "Enter max. Peneration Depth...!";
inline constexpr std::string_view TYPEDIES_NO_STRESS_TEXT = "Enter max. Interfacial Stress...!";
inline constexpr std::string_view TYPEDIES_ROWS_LIMIT_TEXT = "Maximum # of Items should be <= 20...!";

// What the page holds when OK is pressed: the kind list's selection (-1 none), the texts of the five
// value rows and the binder's choice of "Automatic" (else "User Defined...").
struct TypeDIES_Page_Values {
    int Selection = -1;
    std::array<std::string, TYPEDIES_VALUE_ROWS> Row;
    bool Automatic = true;
};

// Whether the binder's two limits read as Automatic: both above -TYPEDIES_TOLERANCE.
bool TypeDIES_Limits_Automatic(const TypeDIES& record);

// The texts the page writes into its five rows for a record: k, F, S, and the two limits' magnitudes,
// "0" for both while the limits are Automatic.
std::array<std::string, TYPEDIES_VALUE_ROWS> TypeDIES_Page_Texts(const TypeDIES& record);

// A row's value as OK reads it: `stored` while the text reads as TypeDIES_Number_Text(stored), else
// the text's leading number (0 for an empty text).
double TypeDIES_Field_Value(std::string_view text, double stored);

// The OK: status := 0; Kind := Selection + 1; then by kind
//   1        k, F, S from rows 1 to 3, Stroke_Max := S, Aux_Value := 5.0; k below the tolerance asks
//            TYPEDIES_SPRING_QUESTION_TEXT, then F refuses with "Enter Preload (F)...!", then S with
//            "Enter Stroke (S)...!"
//   2, 3     k = F = 0, Aux_Value 5.0, S and Stroke_Max the largest abscissa of the table's rows (0
//            without rows)
//   4        F from row 2, refused below the tolerance
//   7, 8     Automatic: both limits 1.0; User Defined...: minus the magnitudes of rows 4 and 5, a
//            missing depth refused first (row 5 then not read), then a missing stress
//   others   nothing
// and, when every check has passed, TypeDIES_Set_Unit(unit) and status := 1. Before any of this, a
// row the kind shows whose text the user changed into no number is refused with the message naming
// it by its label (`refused` then gives the row from 0), and nothing is read.
void TypeDIES_Check_Input(const TypeDIES_Page_Values& values, std::int32_t unit, TypeDIES& work,
                          std::int32_t& status, int* refused = nullptr);

// The binder spring dialog's OK: the eight binder spring values := 0, then each non-empty row (k, F,
// S, C, n in the dialog's order, TYPEDIES_ADVANCED_FIELDS) takes its value (TypeDIES_Field_Value
// against the value the dialog showed). Nothing is checked or converted.
void TypeDIES_Advanced_Accept(const std::array<std::string, TYPEDIES_VALUE_ROWS>& rows, TypeDIES& work);

// The force table. Add: with 20 rows it shows TYPEDIES_ROWS_LIMIT_TEXT in a task-modal error box and
// answers false; otherwise a row of zeros at the end. Delete: removes row s (from 0), the rows below
// moving up; returns the row to select then (s, or the new last row), -1 when the table is left
// empty, -2 when s names no row. Commit: a table kind's cell (row from 0, column 1 abscissa, 2 force)
// takes the typed text's leading number (0 when empty); other kinds and cells store nothing.
bool TypeDIES_Table_Add_Row(TypeDIES& work);
int TypeDIES_Table_Delete_Row(TypeDIES& work, int s);
bool TypeDIES_Table_Commit(TypeDIES& work, int row, int column, std::string_view text);

// A file picked in the die-type library browser: LIB.TypeDIES cleared and read by `read` from `path`;
// a file that cannot be read, or that holds no die type (Kind 0), leaves the record cleared and
// answers false. Otherwise the record is named after `file_name` (the part before its last '.', cut
// to the 80 characters of Name), marked as a library record and brought to `unit` (TypeDIES_Set_Unit).
bool TypeDIES_Library_Pick(const std::string& path, std::string_view file_name,
                           const std::function<bool(const std::string& path)>& read, std::int32_t unit);
