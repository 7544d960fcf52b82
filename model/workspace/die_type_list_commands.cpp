/*
 * Resolves a list row to a die-type entry with an existing record, then renames, copies, deletes,
 * exports, applies or edits it. Every command goes through that one check, so a row of another
 * kind, or one whose Index names no record, is left alone. Copy, library and properties pass the
 * data through the shared WSP_TypeDIES_Work and overwrite what it held. After an accepted dialog
 * the row is checked once more, its record replaced and its texts rebuilt before the list is
 * refreshed.
 */
#include "model/workspace/die_type_list_commands.h"

#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/popup_words.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/workspace/workspace_row_steps.h"
#include "platform/hook_registry.h"

#include <optional>
#include <utility>

namespace {

// Each member may be empty: the dialog and the writer then fall back to a message, and the file
// choice receives the empty function.
struct Die_Type_List_Commands_Hooks {
    std::function<int(TypeDIES&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
// A local static is constructed on first use, so the registrations below and setters called from
// other files do not depend on the order of static initialisation.
Die_Type_List_Commands_Hooks& Die_Type_List_Commands_The_Hooks() {
    static Die_Type_List_Commands_Hooks hooks;
    return hooks;
}

constexpr int TYPEDIES_LIBRARY = 6; // the library kind of the file-name table
constexpr int UNIT_LIBRARY = 2;     // library files hold N and mm

// The entry (1-based) of the row when it is a die-type row whose Index names a record; 0 otherwise.
std::int32_t Die_Type_List_Commands_Entry_Of(std::int32_t row) {
    // Both tests end in a single number, so callers compare with 0 only. List row 3 of kind 92
    // gives 4 when its Index names a record, and 0 when it does not.
    const std::int32_t n = WSP_Row_Entry(row, 90, 97);
    return n != 0 && WSP_Row_Record(n, WSP.TypeDIES, WSP.nTypeDIES) != nullptr ? n : 0;
}

// The entry must be a non-zero result of Die_Type_List_Commands_Entry_Of, as nothing is checked
// here. The reference points into WSP.TypeDIES, so take a new one after anything that can resize
// that array.
TypeDIES& Die_Type_List_Commands_Record_Of(std::int32_t entry) {
    return WSP.TypeDIES(WSP.WSP_List.Index(entry));
}

int Die_Type_List_Commands_Run_Dialog(TypeDIES& work) {
    if (Die_Type_List_Commands_The_Hooks().Dialog) return Die_Type_List_Commands_The_Hooks().Dialog(work);
    Tell_Not_Available("The die type dialog");
    // Reads as cancel in Open_Dialog_TypeDIES_WSP, which then leaves the record and the row's
    // texts alone.
    return 0;
}

// Positions skip the separators, so they run ahead of the array index: Properties has index 7 and
// position 10.
constexpr std::array<WSP_Condition_Popup_Entry, 8> DIE_TYPE_LIST_COMMANDS_POPUP = {{
    {0, WSP_TYPEDIES_RENAME, POPUP_WORD_RENAME},
    {1, WSP_TYPEDIES_COPY, POPUP_WORD_COPY},
    {2, WSP_TYPEDIES_DELETE, POPUP_WORD_DELETE},
    {4, WSP_TYPEDIES_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6, WSP_TYPEDIES_TO_DIES, POPUP_WORD_TO_DIES},
    {7, WSP_TYPEDIES_TO_UPPER_DIES, POPUP_WORD_TO_UPPER_DIES},
    {8, WSP_TYPEDIES_TO_LOWER_DIES, POPUP_WORD_TO_LOWER_DIES},
    {10, WSP_TYPEDIES_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Condition_Popup_Entry, 8>& WSP_TypeDIES_Popup_Entries() {
    return DIE_TYPE_LIST_COMMANDS_POPUP;
}

void WSP_TypeDIES_Command(std::int32_t& row, std::int32_t command, std::int32_t* answer) {
    switch (command) {
    case WSP_TYPEDIES_RENAME:
        WSP_TypeDIES_Edit_Label(row);
        break;
    case WSP_TYPEDIES_COPY:
        WSP_TypeDIES_Copy(row);
        break;
    case WSP_TYPEDIES_DELETE:
        WSP_TypeDIES_Delete(row, answer);
        break;
    case WSP_TYPEDIES_TO_LIBRARY:
        WSP_TypeDIES_To_Library(row);
        break;
    case WSP_TYPEDIES_TO_DIES:
        // Both calls take the same row and check it independently; their counts are not passed on.
        WSP_TypeDIES_To_Upper_Dies(row);
        WSP_TypeDIES_To_Lower_Dies(row);
        break;
    case WSP_TYPEDIES_TO_UPPER_DIES:
        WSP_TypeDIES_To_Upper_Dies(row);
        break;
    case WSP_TYPEDIES_TO_LOWER_DIES:
        WSP_TypeDIES_To_Lower_Dies(row);
        break;
    case WSP_TYPEDIES_PROPERTIES:
        Open_Dialog_TypeDIES_WSP(row);
        break;
    default:
        break;
    }
}

void WSP_TypeDIES_Edit_Label(std::int32_t row) {
    if (Die_Type_List_Commands_Entry_Of(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_TypeDIES_Copy(std::int32_t& row) {
    const std::int32_t s = Die_Type_List_Commands_Entry_Of(row);
    if (s == 0) return;
    const std::int32_t index = WSP.WSP_List.Index(s);
    const std::int32_t n = WSP.nTypeDIES + 1;
    // The array grows first, and both records are then addressed by index, so no reference from
    // before the resize is used. With 2 records n is 3, the copy becomes element 3 and the new row
    // refers to 3.
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, n);
    TypeDIES_Record_Copy(WSP.TypeDIES(index), WSP_TypeDIES_Work);
    TypeDIES_Record_Copy(WSP_TypeDIES_Work, WSP.TypeDIES(n));
    row = WSP_Row_Add_Copy(s, WSP.TypeDIES(n), n);
}

void WSP_TypeDIES_Delete(std::int32_t row, std::int32_t* answer) {
    // The record is required here too, so a row of the right kind whose Index names none is not
    // deleted and the answer stays unset.
    if (Die_Type_List_Commands_Entry_Of(row) == 0) return;
    const std::int32_t result = WSP_Row_Delete(row);
    if (answer) *answer = result;
}

void WSP_TypeDIES_To_Library(std::int32_t row) {
    const std::int32_t n = Die_Type_List_Commands_Entry_Of(row);
    if (n == 0) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(TYPEDIES_LIBRARY, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "TypeDIES"),
                            Die_Type_List_Commands_The_Hooks().To_Library);
    // Cancel returns here, before the working record or the library's current record is touched.
    if (!path) return;
    TypeDIES_Record_Copy(Die_Type_List_Commands_Record_Of(n), WSP_TypeDIES_Work);
    // Done on the working copy, so the workspace record keeps its unit, and before the next copy,
    // so the library record gets the new one.
    TypeDIES_Set_Unit(UNIT_LIBRARY, WSP_TypeDIES_Work);
    TypeDIES_Record_Copy(WSP_TypeDIES_Work, LIB.TypeDIES);
    // The path is the writer's only argument; the data waits in LIB.TypeDIES, which is replaced
    // even when no writer is installed.
    if (Die_Type_List_Commands_The_Hooks().Writer)
        Die_Type_List_Commands_The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a die type library file");
}

std::int32_t WSP_TypeDIES_To_Upper_Dies(std::int32_t row) {
    // 0 stands both for a refused row and for a project in which no group was reached.
    return Die_Type_List_Commands_Entry_Of(row) != 0 ? WSP_Row_To_Project_Groups(row, 12, 13) : 0;
}
std::int32_t WSP_TypeDIES_To_Lower_Dies(std::int32_t row) {
    return Die_Type_List_Commands_Entry_Of(row) != 0 ? WSP_Row_To_Project_Groups(row, 14, 15) : 0;
}

void Open_Dialog_TypeDIES_WSP(std::int32_t row) {
    const std::int32_t n = Die_Type_List_Commands_Entry_Of(row);
    if (n == 0) return;
    TypeDIES_Record_Copy(Die_Type_List_Commands_Record_Of(n), WSP_TypeDIES_Work);
    // Holds the 1-based entry for the reselection and has to be set before the dialog opens.
    WSP.SelRow = n;
    const int answer = Die_Type_List_Commands_Run_Dialog(WSP_TypeDIES_Work);
    // Placed ahead of the test of the answer so that the row is selected again after a cancel as
    // well.
    WSP_List_Reselect(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The dialog may have changed the list; the row must still be the same die-type row.
    if (Die_Type_List_Commands_Entry_Of(row) != n) return;
    // The record is looked up again through the row's Index instead of being kept from before the
    // dialog, since a changed list could have moved it.
    TypeDIES_Record_Copy(WSP_TypeDIES_Work, Die_Type_List_Commands_Record_Of(n));
    // Takes the 0-based list row, whereas the record lookup above takes the entry n. It follows
    // the copy back and precedes the refresh, so that the list shows texts made from the accepted
    // values.
    TypeDIES_Item_Texts(WSP_TypeDIES_Work, row);
    WSP_List_Refresh();
}

namespace {
// The pair of functions lets the registry ask whether a dialog is set and clear it; after
// clearing, the properties command answers cancel again.
const Hook_Registration Set_WSP_TypeDIES_Dialog_Hook_Registration(
    "Set_WSP_TypeDIES_Dialog_Hook",
    [] { return static_cast<bool>(Die_Type_List_Commands_The_Hooks().Dialog); },
    [] { Die_Type_List_Commands_The_Hooks().Dialog = {}; });
} // namespace

// The function is moved into the shared structure and stays in use until it is replaced or
// cleared.
void Set_WSP_TypeDIES_Dialog_Hook(std::function<int(TypeDIES& work)> hook) {
    Die_Type_List_Commands_The_Hooks().Dialog = std::move(hook);
}
namespace {
// Clearing makes every later library command end at the file choice, before any record is copied.
const Hook_Registration WSP_Set_TypeDIES_To_Library_Dialog_Hook_Registration(
    "WSP_Set_TypeDIES_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Die_Type_List_Commands_The_Hooks().To_Library); },
    [] { Die_Type_List_Commands_The_Hooks().To_Library = {}; });
} // namespace

void WSP_Set_TypeDIES_To_Library_Dialog_Hook(std::function<void()> hook) {
    Die_Type_List_Commands_The_Hooks().To_Library = std::move(hook);
}
namespace {
// Clearing affects only the last step of the library command: the file choice and the record
// copies still run, then the user gets the message.
const Hook_Registration WSP_Set_Library_TypeDIES_Writer_Registration(
    "WSP_Set_Library_TypeDIES_Writer",
    [] { return static_cast<bool>(Die_Type_List_Commands_The_Hooks().Writer); },
    [] { Die_Type_List_Commands_The_Hooks().Writer = {}; });
} // namespace

// The function is called after LIB.TypeDIES has been filled and returns nothing, so the command
// cannot learn from it whether the file was written.
void WSP_Set_Library_TypeDIES_Writer(std::function<void(const std::string& path)> writer) {
    Die_Type_List_Commands_The_Hooks().Writer = std::move(writer);
}
