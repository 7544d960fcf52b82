// The vocabulary of die types without their windows: the eight kinds with their list texts and the
// values each one uses, the texts and unit labels of the die-type page and of the binder spring
// dialog in the five languages (Language_Index; an unknown one English), and how the page
// and that dialog show numbers.
//
// The page shows five value rows: 1 spring constant, 2 force, 3 stroke, 4 penetration depth, 5
// interfacial stress; which of them a kind shows, and whether it shows the force table, the
// explanation line or the binder's limits and its Advanced button, is the kind's layout. Unit labels
// follow the owner's unit system: 1 or less kgf and mm, 2 or more N and mm (the binder spring dialog
// shows no unit at all for a system other than 1 or 2).
#pragma once

#include "model/records/library_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int TYPEDIES_KIND_COUNT = 8;
constexpr int TYPEDIES_VALUE_ROWS = 5;

// The kinds in code order: list position = code - 1.
struct TypeDIES_Kind_Entry {
    int Kind;
    std::string_view English;
    std::string_view Korean;
};
const std::array<TypeDIES_Kind_Entry, TYPEDIES_KIND_COUNT>& TypeDIES_Kinds();
// The list text of a kind (1 to 8) in `language`; empty for any other kind.
std::string_view TypeDIES_Kind_Text(int kind, std::int32_t language);

// The kinds edited through the force table (2, 3, 7, 8) and the binder kinds (7, 8).
bool TypeDIES_Table_Kind(int kind);
bool TypeDIES_Binder_Kind(int kind);

// What the page shows for a kind; a kind outside 1 to 8 shows none of it.
struct TypeDIES_Layout {
    std::array<bool, TYPEDIES_VALUE_ROWS> Row{}; // value rows 1 to 5 (label, edit, unit)
    bool Table = false;                          // the force table with Add and Delete
    bool Explanation = false;                    // the line of kinds 5 and 6
    bool Limits = false;                         // the Automatic / User Defined... frame
    bool Advanced = false;                       // the binder spring button
};
TypeDIES_Layout TypeDIES_Kind_Layout(int kind);

// The label of value row `row` (1 to 5) for `kind`: " Spring Constant (k)", " Preload (F)",
// " Stroke (S)" (kind 1), " Force Limit (F)" (row 2 of kind 4), " max. Peneration Depth",
// " max. Interfacial Stress" (rows 4 and 5); empty where the kind shows no row.
std::string_view TypeDIES_Row_Label(int kind, int row, std::int32_t language);
// The explanation line of kinds 5 and 6; empty for the others.
std::string_view TypeDIES_Explanation(int kind, std::int32_t language);
// The force table's headers: column 1 time (kinds 2, 7) or distance (3, 8), column 2 the force in
// the owner's unit.
std::string_view TypeDIES_Table_Header(int kind, int column, std::int32_t unit, std::int32_t language);
// The unit text of the page's value row `row` (1 to 5).
std::string_view TypeDIES_Row_Unit(int row, std::int32_t unit);

// A value as the page, the table and the binder spring dialog show it: five decimals, trailing zeros
// and a bare point removed, a value that rounds to zero "0" (98.0665, 5, -0.25, 0).
std::string TypeDIES_Number_Text(double value);

// What the binder spring dialog shows of a record: its caption, the five labels (k, F, S, C, n, each
// beginning with a blank), the five values in that order (Binder_Spring_Constant, Binder_Preload,
// Binder_Stroke, Binder_Damping, Binder_Exponent) and the units of the first three rows ("kgf/mm",
// "kgf", "mm" for unit system 1 or less, "N/mm", "N", "mm" for 2, none for any other).
struct TypeDIES_Advanced_Values {
    std::string_view Caption;
    std::array<std::string_view, TYPEDIES_VALUE_ROWS> Labels;
    std::array<std::string, TYPEDIES_VALUE_ROWS> Values;
    std::array<std::string_view, 3> Units;
};
TypeDIES_Advanced_Values TypeDIES_Advanced_Texts(const TypeDIES& record, std::int32_t unit,
                                                 std::int32_t language);
// The places in ContactData of the binder spring dialog's rows 1 to 5.
constexpr std::array<int, TYPEDIES_VALUE_ROWS> TYPEDIES_ADVANCED_FIELDS = {
    TYPEDIES_BINDER_SPRING_CONSTANT, TYPEDIES_BINDER_PRELOAD, TYPEDIES_BINDER_STROKE, TYPEDIES_BINDER_DAMPING,
    TYPEDIES_BINDER_EXPONENT};
