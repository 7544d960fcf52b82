// The press dialog's kind pages without their widgets: the five kind entries of the kind selector and
// the Kind code each stands for, the motion table of the tabular, periodic and slave-motion pages
// (rows of five values edited in place, at most PRESS_TABLE_ROWS_MAX of them), and what the hammer,
// crank and slave-motion pages show of a record and hold when OK is pressed.
//
// A value box carries the text the user left in it beside the text the page wrote and the stored
// value behind that text, so the read-back can keep a value whose box was not edited exactly as it
// was stored (a box shows five decimals: 1.234567 shows as 1.23457 and stays 1.234567).
//
// Numbers are shown as Forming_Real_Text writes them: fixed point with five decimals, trailing zeros
// and a bare point removed (12.5, 3, -0.25, 0 for 0.000004). Typed numbers are read by the typed-number
// reader; an empty box reads 0, a box that holds no number is refused (Press_Field_Refusal).
#pragma once

#include "model/records/library_records.h"

#include <cstdint>
#include <string>
#include <string_view>

// Entries of the kind selector, in their fixed order.
enum Press_Kind_Entry : int {
    PRESS_ENTRY_TABULAR = 0,
    PRESS_ENTRY_PERIODIC = 1,
    PRESS_ENTRY_HAMMER = 2,
    PRESS_ENTRY_CRANK = 3,
    PRESS_ENTRY_SLAVE = 4,
};
inline constexpr int PRESS_ENTRY_COUNT = 5;

// The entry a record opens on: -2 periodic, 3 hammer, 4 crank, 102 slave, every other code tabular.
int Press_Entry_Of_Kind(int kind);
// The Kind an editable selector stores when the entry is chosen: 2, -2, 3, 4, 102; 0 for no entry.
int Press_Kind_Of_Entry(int entry);
// Whether the motion list of an entry's page shows a record of this kind: the tabular page for 1 and
// 2, the periodic page for -2, the slave page for 102; never for the hammer and crank pages.
bool Press_Entry_Lists_Kind(int entry, int kind);

// ---------------------------------------------------------------------------------------------
// Motion table: row r (from 0) holds PressTable[5r] .. PressTable[5r + 4]: time (s), angular
// velocity (rev/min), translational velocity x, y, z (mm/s).

inline constexpr int PRESS_TABLE_ROWS_MAX = 100;
inline constexpr int PRESS_TABLE_COLUMNS = 5;
inline constexpr std::string_view PRESS_ROWS_LIMIT_TEXT = "Maximum # of Items should be <= 100...!";

// The rows a list shows: nRow held to 0 .. PRESS_TABLE_ROWS_MAX.
int Press_Table_Rows(const Press& press);
// Before a list shows a record: a table without rows (nRow 0 or less) gets one row of zeros.
void Press_Table_Prepare(Press& press);
// Appends a row of zeros. With PRESS_TABLE_ROWS_MAX rows or more it shows PRESS_ROWS_LIMIT_TEXT in a
// task-modal error box, changes nothing and answers false.
bool Press_Table_Add_Row(Press& press);
// Removes row s, the rows below moving up. Returns the row to select then (s, or the new last row),
// -1 when the table is left empty, -2 when s names no row (nothing changes).
int Press_Table_Delete_Row(Press& press, int s);
// A committed cell: row r (from 0), value column c (1 to 5) takes the typed number, 0 for an empty
// text. A text that is no number stores nothing and answers false. Cells outside the table change
// nothing.
bool Press_Table_Commit(Press& press, int row, int column, std::string_view text);

// ---------------------------------------------------------------------------------------------
// Value boxes.

struct Press_Field {
    std::string Text;       // as the user left it
    std::string Shown_Text; // as the page wrote it
    double Stored = 0;      // the record's value behind Shown_Text, sign included
    std::string Name;       // the box's label, for a refusal
};

// A box whose text the user changed into no number: the refusal naming it (its label), else empty
// (an emptied box included: the kind's checks name what is missing).
std::string Press_Field_Refusal(const Press_Field& field);
// A box showing `shown` (the text of that value) for the stored value `stored`; Text starts as shown.
Press_Field Press_Field_Showing(double stored, double shown);

// A combobox selection beside the one the page made.
struct Press_Choice {
    int Index = 0;
    int Shown = 0;
};

// The hammer page: X, Y, Z velocity, mass, load, energy efficiency (its magnitude), formability limit
// and time interval between blows (its magnitude; rows 8 and 9 exist in a coupled analysis only), the
// efficiency's unit ("%" first, then "mm^2") and the workpiece position ("On the Lower Die" first,
// then "In the Air").
struct Press_Hammer_Values {
    Press_Field Value[8];
    Press_Choice Efficiency_Unit;
    Press_Choice Position;
};

// The crank page: strokes per minute, crank diameter, rod length, stroke, speed deceleration factor,
// minimum allowable velocity factor.
struct Press_Crank_Values {
    Press_Field Value[6];
};

// The slave-motion page's stop distance.
struct Press_Slave_Values {
    Press_Field Distance;
};

// Everything the dialog's OK reads: the selected kind entry (-1 none) and the three pages of values.
struct Press_Page_Values {
    int Entry = -1;
    Press_Hammer_Values Hammer;
    Press_Crank_Values Crank;
    Press_Slave_Values Slave;
};

// What the pages show of a record. The hammer page: a record of another kind shows 0 in every box;
// a hammer shows Table(1) to Table(5), |Table(6)|, Table(7) and, when `problem` is 2 or more, |Table(8)|;
// "mm^2" when Table(6) is -0.00001 or less, "In the Air" when Table(8) is 0.00001 or more. The crank
// page: Table(1) to Table(6) as stored, 0 for another kind. The slave page: the stop distance of a
// slave, 0 for another kind.
Press_Hammer_Values Press_Hammer_Shown(const Press& press, int problem);
Press_Crank_Values Press_Crank_Shown(const Press& press);
Press_Slave_Values Press_Slave_Shown(const Press& press);

// The value of a box as OK reads it: the stored value while the text reads as the page wrote it,
// else the typed number.
double Press_Field_Value(const Press_Field& field);
// The same for a box that stores a magnitude: a typed number is taken without its sign.
double Press_Field_Magnitude(const Press_Field& field);
// The same for a box whose sign comes from a combobox: while neither the text nor the choice was
// changed the stored value, else the magnitude, negative when `negative` says so.
double Press_Field_Signed(const Press_Field& field, const Press_Choice& choice, bool negative);
