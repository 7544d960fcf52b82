/*
 * Checks what the user typed on the die type page and stores it in the work record, edits the
 * force table and loads a die type from a library file. TypeDIES_Check_Input first makes sure that
 * the typed rows hold numbers, then runs the check of the chosen kind, and stamps the unit and
 * sets the status to 1 only when that check passes. Values go into the record as they are read, so
 * a refused input can leave it partly changed. Contact limits carry their mode in the sign:
 * negative is a user's limit, anything else is automatic.
 */
#include "model/conditions/die_type_checks.h"

#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/library_list.h"
#include "model/conditions/record_units.h"
#include "model/process/division_generators.h"
#include "model/records/library_browser.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <cmath>

namespace {

// The sign counts, so a value far below zero is missing too. Limits stored as negative numbers
// must therefore be tested by their magnitude.
bool Missing(double v) { return v < TYPEDIES_TOLERANCE; }

// The record's force table as the row operations see it.
Division_Table Table_Of(TypeDIES& work) {
    // Holds pointers into the record, so row operations change it directly and the result must not
    // outlive it.
    return Division_Table{&work.nRow, &work.ForceTable[0][0], 2, TYPEDIES_ROWS_MAX};
}

int Rows_Of(const TypeDIES& work) { return std::clamp<int>(work.nRow, 0, TYPEDIES_ROWS_MAX); }

// Kind 1. Only Yes to the question goes on to the preload and stroke.
bool Check_Spring(const TypeDIES_Page_Values& v, TypeDIES& w) {
    double* s = w.SpringData;
    s[TYPEDIES_SPRING_CONSTANT] = TypeDIES_Field_Value(v.Row[0], s[TYPEDIES_SPRING_CONSTANT]);
    s[TYPEDIES_FORCE] = TypeDIES_Field_Value(v.Row[1], s[TYPEDIES_FORCE]);
    s[TYPEDIES_STROKE] = TypeDIES_Field_Value(v.Row[2], s[TYPEDIES_STROKE]);
    s[TYPEDIES_STROKE_MAX] = s[TYPEDIES_STROKE];
    s[TYPEDIES_AUX_VALUE] = 5.0;
    // The question appears only when the constant is missing. All three values are already stored
    // by then, whatever the answer.
    if (Missing(s[TYPEDIES_SPRING_CONSTANT]) && !Condition_Ask(TYPEDIES_SPRING_QUESTION_TEXT)) return false;
    if (Missing(s[TYPEDIES_FORCE])) {
        Condition_Refuse(TYPEDIES_NO_PRELOAD_TEXT);
        return false;
    }
    if (Missing(s[TYPEDIES_STROKE])) {
        Condition_Refuse(TYPEDIES_NO_STROKE_TEXT);
        return false;
    }
    return true;
}

// Kinds 2 and 3: the stroke is the table's reach.
void Set_Back_Pressure(TypeDIES& w) {
    double* s = w.SpringData;
    s[TYPEDIES_SPRING_CONSTANT] = 0.0;
    s[TYPEDIES_FORCE] = 0.0;
    s[TYPEDIES_AUX_VALUE] = 5.0;
    const int rows = Rows_Of(w);
    double reach = 0.0;
    // The first row starts the maximum instead of 0, so a table reaching -5 and -2 gives -2. An
    // empty table gives 0.
    for (int r = 0; r < rows; ++r) reach = r == 0 ? w.ForceTable[r][0] : std::max(reach, w.ForceTable[r][0]);
    s[TYPEDIES_STROKE] = s[TYPEDIES_STROKE_MAX] = reach;
}

// A user's limit is stored negative; an empty row (or 0) stores 0.
double Negative_Magnitude(double v) { return v == 0.0 ? 0.0 : -std::fabs(v); }

// Kinds 7 and 8.
bool Check_Limits(const TypeDIES_Page_Values& v, TypeDIES& w) {
    double* c = w.ContactData;
    if (v.Automatic) {
        // Positive values mark the limits as automatic for TypeDIES_Limits_Automatic; they are not
        // limits themselves.
        c[TYPEDIES_MAX_PENETRATION_DEPTH] = 1.0;
        c[TYPEDIES_MAX_INTERFACIAL_STRESS] = 1.0;
        return true;
    }
    // The page shows the magnitude, so the magnitude has to be the stored value for an untouched
    // row to be recognised. A stored -0.25 is compared as 0.25 and written back as -0.25.
    const double depth = TypeDIES_Field_Value(v.Row[3], std::fabs(c[TYPEDIES_MAX_PENETRATION_DEPTH]));
    c[TYPEDIES_MAX_PENETRATION_DEPTH] = Negative_Magnitude(depth);
    if (Missing(std::fabs(depth))) {
        Condition_Refuse(TYPEDIES_NO_DEPTH_TEXT);
        return false;
    }
    const double stress = TypeDIES_Field_Value(v.Row[4], std::fabs(c[TYPEDIES_MAX_INTERFACIAL_STRESS]));
    c[TYPEDIES_MAX_INTERFACIAL_STRESS] = Negative_Magnitude(stress);
    if (Missing(std::fabs(stress))) {
        Condition_Refuse(TYPEDIES_NO_STRESS_TEXT);
        return false;
    }
    return true;
}

} // namespace

// Both limits must be free of a negative value: a single one below minus the tolerance makes the
// pair the user's.
bool TypeDIES_Limits_Automatic(const TypeDIES& record) {
    return record.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] > -TYPEDIES_TOLERANCE &&
           record.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] > -TYPEDIES_TOLERANCE;
}

std::array<std::string, TYPEDIES_VALUE_ROWS> TypeDIES_Page_Texts(const TypeDIES& record) {
    const double* s = record.SpringData;
    const double* c = record.ContactData;
    const bool automatic = TypeDIES_Limits_Automatic(record);
    return {TypeDIES_Number_Text(s[TYPEDIES_SPRING_CONSTANT]), TypeDIES_Number_Text(s[TYPEDIES_FORCE]),
            TypeDIES_Number_Text(s[TYPEDIES_STROKE]),
            automatic ? "0" : TypeDIES_Number_Text(std::fabs(c[TYPEDIES_MAX_PENETRATION_DEPTH])),
            automatic ? "0" : TypeDIES_Number_Text(std::fabs(c[TYPEDIES_MAX_INTERFACIAL_STRESS]))};
}

double TypeDIES_Field_Value(std::string_view text, double stored) {
    // A row the user left alone returns the stored number itself, not one read back from its text,
    // so digits that the text may not show are kept.
    if (text == TypeDIES_Number_Text(stored)) return stored;
    // Text that is no number becomes 0 without a message; TypeDIES_Check_Input has refused such
    // text in visible rows before it gets here.
    return text.empty() ? 0.0 : Typed_Number_Value(text).value_or(0.0);
}

void TypeDIES_Check_Input(const TypeDIES_Page_Values& values, std::int32_t unit, TypeDIES& work,
                          std::int32_t& status, int* refused) {
    // Stays 0 on every early return below, which is how the caller learns of a refusal.
    status = 0;
    if (refused) *refused = -1;
    // Selections count from 0 and kinds from 1, so selection 3 is kind 4, the force limit. A
    // selection outside the list becomes kind 0, which has no check of its own.
    const int kind =
        values.Selection >= 0 && values.Selection < TYPEDIES_KIND_COUNT ? values.Selection + 1 : 0;
    work.TypeDIESModel = static_cast<std::int8_t>(kind);
    // A row the kind shows and the user typed into must hold a number; the first that does not is
    // refused naming it by its label, before anything is read.
    const std::array<std::string, TYPEDIES_VALUE_ROWS> shown = TypeDIES_Page_Texts(work);
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r) {
        std::string label(TypeDIES_Row_Label(kind, r + 1, Language_Index));
        const std::string& text = values.Row[static_cast<std::size_t>(r)];
        // An empty label marks a row this kind does not show. Empty and unchanged texts need no
        // check, as TypeDIES_Field_Value takes them as 0 and as the stored value.
        if (label.empty() || text.empty() || text == shown[static_cast<std::size_t>(r)]) continue;
        label.erase(0, label.find_first_not_of(' '));
        const Typed_Number v = Typed_Number_Read(text, {label, Typed_Any()}, Language_Index);
        if (v) continue;
        Condition_Refuse(v.Refusal);
        // Set only for text that is no number, with rows from 0. The checks by kind further down
        // refuse with -1 left in place.
        if (refused) *refused = r;
        return;
    }
    switch (kind) {
    case 1:
        if (!Check_Spring(values, work)) return;
        break;
    case 2:
    case 3:
        Set_Back_Pressure(work);
        break;
    case 4: {
        double& force = work.SpringData[TYPEDIES_FORCE];
        // The reference writes through to the record, so a refused force is already stored when
        // the message appears.
        force = TypeDIES_Field_Value(values.Row[1], force);
        if (Missing(force)) {
            Condition_Refuse(TYPEDIES_NO_FORCE_LIMIT_TEXT);
            return;
        }
        break;
    }
    case 7:
    case 8:
        if (!Check_Limits(values, work)) return;
        break;
    default:
        break;
    }
    // The values were typed in the owner's units, which the record already carries since the dialog
    // opened: the stamp converts nothing then.
    TypeDIES_Set_Unit(unit, work);
    status = 1;
}

void TypeDIES_Advanced_Accept(const std::array<std::string, TYPEDIES_VALUE_ROWS>& rows, TypeDIES& work) {
    double* spring = work.ContactData + TYPEDIES_BINDER_SPRING;
    // The old values are saved before the binder block is zeroed, since TypeDIES_Field_Value needs
    // them to recognise unchanged rows.
    double shown[TYPEDIES_VALUE_ROWS];
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r)
        shown[r] = work.ContactData[TYPEDIES_ADVANCED_FIELDS[static_cast<std::size_t>(r)]];
    std::fill(spring, spring + TYPEDIES_BINDER_SPRING_SIZE, 0.0);
    for (int r = 0; r < TYPEDIES_VALUE_ROWS; ++r) {
        const std::string& text = rows[static_cast<std::size_t>(r)];
        // An empty row writes nothing: a field inside the zeroed block stays 0, one outside it
        // keeps its value.
        if (!text.empty())
            work.ContactData[TYPEDIES_ADVANCED_FIELDS[static_cast<std::size_t>(r)]] =
                TypeDIES_Field_Value(text, shown[r]);
    }
}

bool TypeDIES_Table_Add_Row(TypeDIES& work) {
    if (work.nRow >= TYPEDIES_ROWS_MAX) {
        Condition_Refuse(TYPEDIES_ROWS_LIMIT_TEXT);
        return false;
    }
    // A negative count holds no rows: the new row is the first.
    work.nRow = std::max(work.nRow, 0);
    // The position is the present row count, so the new row goes behind the last one.
    return Division_Insert_Row(Table_Of(work), work.nRow);
}

int TypeDIES_Table_Delete_Row(TypeDIES& work, int s) { return Division_Delete_Row(Table_Of(work), s); }

// Rows count from 0 and columns from 1. False means only that the text is no number; a kind
// without a table or a cell outside the filled rows returns true and changes nothing.
bool TypeDIES_Table_Commit(TypeDIES& work, int row, int column, std::string_view text) {
    if (!TypeDIES_Table_Kind(work.TypeDIESModel)) return true;
    if (row < 0 || row >= Rows_Of(work) || column < 1 || column > 2) return true;
    // Clearing a cell is a valid entry and stores 0.
    const std::optional<double> v = text.empty() ? std::optional<double>(0.0) : Typed_Number_Value(text);
    if (!v) return false;
    work.ForceTable[row][column - 1] = *v;
    return true;
}

bool TypeDIES_Library_Pick(const std::string& path, std::string_view file_name,
                           const std::function<bool(const std::string& path)>& read, std::int32_t unit) {
    // Works on the one shared library record. It is cleared before the read and again after a
    // failure, so neither an earlier pick nor a half-read file stays in it.
    TypeDIES& record = LIB.TypeDIES;
    TypeDIES_Clear(record);
    // A file that reads well but leaves the type code at 0 holds no die type and counts as a
    // failure.
    if (!read || !read(path) || record.TypeDIESModel == 0) {
        TypeDIES_Clear(record);
        return false;
    }
    // Set after the read, so the name shown comes from the file name and replaces any name the
    // read put there.
    record.Name.Set(LIB_Display_Name(file_name));
    record.FromLibrary = 1;
    TypeDIES_Set_Unit(unit, record);
    return true;
}
