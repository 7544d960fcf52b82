/*
 * Moves press values between a Press record and the texts of the dialog pages. The Shown functions
 * fill each box with a text and the stored value behind it; the Field functions turn the box back
 * into a number, keeping the stored value when the text was not edited. The motion table takes no
 * such detour: its rows are edited in the record itself. Press_Field_Refusal has to run before the
 * values are read, since the reading functions turn a text that is no number into 0.
 */
#include "model/conditions/press_pages.h"

#include "base/message_box.h"
#include "model/conditions/condition_messages.h"
#include "model/process/division_generators.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>

namespace {

// The hammer page's thresholds for its two selections: a stored efficiency below the first shows the
// second unit, a stored interval from the second on shows "In the Air".
constexpr double SIGN_THRESHOLD = 1.0e-5;

// The count goes in by address: neither caller adjusts nRow after an insert or a delete.
Division_Table Press_Pages_Table_Of(Press& press) {
    return Division_Table{&press.nRow, press.PressTable, PRESS_TABLE_COLUMNS, PRESS_TABLE_ROWS_MAX};
}

Press_Field Zero_Field() { return Press_Field_Showing(0.0, 0.0); }

// Texts are compared, not numbers: 1.50 typed over 1.5 is an edit, while retyping 1.5 is none and
// keeps the stored digits.
bool Unchanged(const Press_Field& field) { return field.Text == field.Shown_Text; }

} // namespace

int Press_Entry_Of_Kind(int kind) {
    switch (kind) {
    case -2:
        return PRESS_ENTRY_PERIODIC;
    case 3:
        return PRESS_ENTRY_HAMMER;
    case 4:
        return PRESS_ENTRY_CRANK;
    case 102:
        return PRESS_ENTRY_SLAVE;
    default:
        return PRESS_ENTRY_TABULAR;
    }
}

int Press_Kind_Of_Entry(int entry) {
    switch (entry) {
    case PRESS_ENTRY_TABULAR:
        return 2;
    case PRESS_ENTRY_PERIODIC:
        return -2;
    case PRESS_ENTRY_HAMMER:
        return 3;
    case PRESS_ENTRY_CRANK:
        return 4;
    case PRESS_ENTRY_SLAVE:
        return 102;
    default:
        return 0;
    }
}

// Not the inverse of Press_Entry_Of_Kind: a record of kind 7 opens on the tabular entry, yet no
// list shows it.
bool Press_Entry_Lists_Kind(int entry, int kind) {
    switch (entry) {
    case PRESS_ENTRY_TABULAR:
        return kind == 1 || kind == 2;
    case PRESS_ENTRY_PERIODIC:
        return kind == -2;
    case PRESS_ENTRY_SLAVE:
        return kind == 102;
    default:
        return false;
    }
}

int Press_Table_Rows(const Press& press) { return std::clamp<int>(press.nRow, 0, PRESS_TABLE_ROWS_MAX); }

void Press_Table_Prepare(Press& press) {
    if (press.nRow > 0) return;
    press.nRow = 1;
    // Only the first row is cleared; values further down the array stay as they were.
    std::fill(press.PressTable, press.PressTable + PRESS_TABLE_COLUMNS, 0.0);
}

bool Press_Table_Add_Row(Press& press) {
    if (press.nRow >= PRESS_TABLE_ROWS_MAX) {
        MsgBox_Set_Text(MsgBox.Text, Condition_Message(PRESS_ROWS_LIMIT_TEXT, Language_Index));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
        Show_Message_Box(MsgBox);
        return false;
    }
    // A negative count holds no rows: the new row is the first.
    press.nRow = std::max(press.nRow, 0);
    return Division_Insert_Row(Press_Pages_Table_Of(press), press.nRow);
}

// A negative count is turned away before the generator sees it, with the same -2 as a row that
// does not exist.
int Press_Table_Delete_Row(Press& press, int s) {
    if (press.nRow < 0) return -2;
    return Division_Delete_Row(Press_Pages_Table_Of(press), s);
}

bool Press_Table_Commit(Press& press, int row, int column, std::string_view text) {
    // Answers true because false is kept for a text that is no number. The row is checked against
    // the capacity, not against nRow.
    if (row < 0 || row >= PRESS_TABLE_ROWS_MAX || column < 1 || column > PRESS_TABLE_COLUMNS) return true;
    const std::optional<double> v = text.empty() ? std::optional<double>(0.0) : Typed_Number_Value(text);
    if (!v) return false;
    // Rows count from 0 and columns from 1: row 2, column 3 is element 5 * 2 + 3 - 1 = 12.
    press.PressTable[PRESS_TABLE_COLUMNS * row + column - 1] = *v;
    return true;
}

Press_Field Press_Field_Showing(double stored, double shown) {
    Press_Field f;
    f.Stored = stored;
    f.Shown_Text = Forming_Real_Text(shown);
    f.Text = f.Shown_Text;
    return f;
}

Press_Hammer_Values Press_Hammer_Shown(const Press& press, int problem) {
    Press_Hammer_Values h;
    for (Press_Field& f : h.Value) f = Zero_Field();
    if (press.PressModel != 3) return h;
    const double* t = press.PressTable;
    for (int i = 0; i < 7; ++i) h.Value[i] = Press_Field_Showing(t[i], i == 5 ? std::fabs(t[i]) : t[i]);
    // Index and Shown start equal, which is how Press_Field_Signed later recognises an untouched
    // selection. A stored -0.3 shows as 0.3 with index 1.
    h.Efficiency_Unit.Index = h.Efficiency_Unit.Shown = t[5] > -SIGN_THRESHOLD ? 0 : 1;
    if (problem >= 2) {
        h.Value[7] = Press_Field_Showing(t[7], std::fabs(t[7]));
        h.Position.Index = h.Position.Shown = t[7] < SIGN_THRESHOLD ? 0 : 1;
    }
    return h;
}

Press_Crank_Values Press_Crank_Shown(const Press& press) {
    Press_Crank_Values c;
    for (int i = 0; i < 6; ++i)
        c.Value[i] = press.PressModel == 4 ? Press_Field_Showing(press.PressTable[i], press.PressTable[i])
                                           : Zero_Field();
    return c;
}

Press_Slave_Values Press_Slave_Shown(const Press& press) {
    Press_Slave_Values s;
    s.Distance = press.PressModel == 102 ? Press_Field_Showing(press.StrokeDistance, press.StrokeDistance)
                                         : Zero_Field();
    return s;
}

// The page's own text is never parsed, so an untouched box cannot be refused. Press_Field_Showing
// leaves Name empty; it must be set for the refusal to name the box.
std::string Press_Field_Refusal(const Press_Field& field) {
    if (Unchanged(field) || field.Text.empty()) return {};
    const Typed_Number v = Typed_Number_Read(field.Text, {field.Name, Typed_Any()}, Language_Index);
    return v ? std::string() : v.Refusal;
}

double Press_Field_Value(const Press_Field& field) {
    return Unchanged(field) ? field.Stored : Typed_Number_Value(field.Text).value_or(0.0);
}

// An untouched box returns its stored value with the sign: a stored -0.3 stays -0.3, while a typed
// -0.3 gives 0.3.
double Press_Field_Magnitude(const Press_Field& field) {
    return Unchanged(field) ? field.Stored : std::fabs(Typed_Number_Value(field.Text).value_or(0.0));
}

double Press_Field_Signed(const Press_Field& field, const Press_Choice& choice, bool negative) {
    if (Unchanged(field) && choice.Index == choice.Shown) return field.Stored;
    // Reached with an untouched text when only the choice moved: a stored -0.3 then gives 0.3 or
    // -0.3 as `negative` says, without rounding to the shown decimals.
    const double magnitude =
        std::fabs(Unchanged(field) ? field.Stored : Typed_Number_Value(field.Text).value_or(0.0));
    return negative ? -magnitude : magnitude;
}
