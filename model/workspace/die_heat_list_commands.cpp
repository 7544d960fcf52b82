/*
 * Maps a command identifier to one function per command, each of which first turns the list row
 * into a 1-based entry and stops when the row is not a die heat row. Commands that need the data
 * then resolve that entry to its record in WSP.HeatDIES. The library and properties commands work
 * on the shared WSP_HeatDIES_Work, so an edit reaches the stored record only by an explicit copy
 * back. The dialog, the file choice and the writer are replaceable functions kept in one static
 * structure.
 */
#include "model/workspace/die_heat_list_commands.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/popup_words.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/workspace/workspace_row_steps.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <optional>
#include <utility>

namespace {

// An empty function means not installed. Dialog and Writer are tested before they are called,
// while To_Library is handed on as it is, empty or not.
struct Die_Heat_List_Commands_Hooks {
    std::function<int(HeatDIES&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
// The structure is built on the first call, so code that runs during static initialisation, in
// whatever order, still finds it constructed.
Die_Heat_List_Commands_Hooks& Die_Heat_List_Commands_The_Hooks() {
    static Die_Heat_List_Commands_Hooks hooks;
    return hooks;
}

constexpr int HEATDIES_LIBRARY = 5; // the library kind of the file-name table
constexpr std::int32_t HEATDIES_KIND = 81;

// The entry (1-based) of the row when it is a die heat row; 0 otherwise.
std::int32_t HeatDIES_Entry(std::int32_t row) { return WSP_Row_Entry(row, HEATDIES_KIND, HEATDIES_KIND); }

// The row's workspace record, or nullptr when its Index names none.
HeatDIES* Row_Record(std::int32_t entry) { return WSP_Row_Record(entry, WSP.HeatDIES, WSP.nHeatDIES); }

// The fallback answer 0 makes the caller skip its copy back, so the stored record stays as it was.
int Die_Heat_List_Commands_Run_Dialog(HeatDIES& work) {
    if (Die_Heat_List_Commands_The_Hooks().Dialog) return Die_Heat_List_Commands_The_Hooks().Dialog(work);
    Tell_Not_Available("The die heat dialog");
    return 0;
}

// The first number is the position in the popup, not the index in this array: the library entry
// has index 3 but position 4, because position 3 is a separator.
constexpr std::array<WSP_HeatDIES_Popup_Entry, 8> DIE_HEAT_LIST_COMMANDS_POPUP = {{
    {0, WSP_HEATDIES_RENAME, POPUP_WORD_RENAME},
    {1, WSP_HEATDIES_COPY, POPUP_WORD_COPY},
    {2, WSP_HEATDIES_DELETE, POPUP_WORD_DELETE},
    {4, WSP_HEATDIES_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6, WSP_HEATDIES_TO_DIES, POPUP_WORD_TO_DIES},
    {7, WSP_HEATDIES_TO_UPPER_DIES, POPUP_WORD_TO_UPPER_DIES},
    {8, WSP_HEATDIES_TO_LOWER_DIES, POPUP_WORD_TO_LOWER_DIES},
    {10, WSP_HEATDIES_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_HeatDIES_Popup_Entry, 8>& WSP_HeatDIES_Popup_Entries() {
    return DIE_HEAT_LIST_COMMANDS_POPUP;
}

std::string_view WSP_HeatDIES_Popup_Text(const WSP_HeatDIES_Popup_Entry& entry) {
    return WSP_Condition_Popup_Text(entry);
}

void WSP_HeatDIES_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    switch (command) {
    case WSP_HEATDIES_RENAME:
        WSP_HeatDIES_Edit_Label(row);
        break;
    case WSP_HEATDIES_COPY:
        WSP_HeatDIES_Copy_Row(row);
        break;
    case WSP_HEATDIES_DELETE:
        WSP_HeatDIES_Delete(row, delete_answer);
        break;
    case WSP_HEATDIES_TO_LIBRARY:
        WSP_HeatDIES_To_Library(row);
        break;
    case WSP_HEATDIES_TO_DIES:
        // The two counts of reached groups are dropped here; a caller that needs them has to call
        // the two functions itself.
        WSP_HeatDIES_To_Upper_Dies(row);
        WSP_HeatDIES_To_Lower_Dies(row);
        break;
    case WSP_HEATDIES_TO_UPPER_DIES:
        WSP_HeatDIES_To_Upper_Dies(row);
        break;
    case WSP_HEATDIES_TO_LOWER_DIES:
        WSP_HeatDIES_To_Lower_Dies(row);
        break;
    case WSP_HEATDIES_PROPERTIES:
        WSP_HeatDIES_Properties(row);
        break;
    default:
        break;
    }
}

void WSP_HeatDIES_Edit_Label(std::int32_t row) {
    if (HeatDIES_Entry(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_HeatDIES_Copy_Row(std::int32_t& row) {
    const std::int32_t n = HeatDIES_Entry(row);
    // Requiring a record here guarantees that the Index read next is a usable subscript.
    if (n == 0 || Row_Record(n) == nullptr) return;
    // The source is kept as an index rather than a pointer, since a pointer taken before the
    // resize below need not stay valid.
    const std::int32_t o = WSP.WSP_List.Index(n);
    const std::int32_t m = WSP.nHeatDIES + 1;
    // Element m has to exist before it is written. With 3 records m is 4: the copy goes into
    // element 4 and the new row is given 4 as its record number.
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, m);
    HeatDIES_Record_Copy(WSP.HeatDIES(o), WSP.HeatDIES(m));
    row = WSP_Row_Add_Copy(n, WSP.HeatDIES(m), m);
}

void WSP_HeatDIES_Delete(std::int32_t row, std::int32_t* delete_answer) {
    // Only the kind is tested, not the record, so a die heat row whose Index names no record still
    // gets to the delete step.
    if (HeatDIES_Entry(row) == 0) return;
    const std::int32_t answer = WSP_Row_Delete(row);
    // Nothing is stored when the row was refused above, so a caller that must tell that case apart
    // presets the variable.
    if (delete_answer) *delete_answer = answer;
}

void WSP_HeatDIES_To_Library(std::int32_t row) {
    const std::int32_t n = HeatDIES_Entry(row);
    if (n == 0) return;
    const HeatDIES* record = Row_Record(n);
    if (record == nullptr) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(HEATDIES_LIBRARY, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "HeatDIES"),
                            Die_Heat_List_Commands_The_Hooks().To_Library);
    // Leaving before the first copy keeps both the working record and LIB.HeatDIES untouched on
    // cancel.
    if (!path) return;

    HeatDIES_Record_Copy(*record, WSP_HeatDIES_Work);
    // The unit has to be set between the two copies: earlier, the first copy would overwrite it;
    // later, LIB.HeatDIES would miss it.
    HeatDIES_Set_Unit(2, WSP_HeatDIES_Work);
    HeatDIES_Record_Copy(WSP_HeatDIES_Work, LIB.HeatDIES);
    // The writer receives only the path and takes the data from LIB.HeatDIES, which must therefore
    // be filled by now. Without a writer that record has still been replaced.
    if (Die_Heat_List_Commands_The_Hooks().Writer)
        Die_Heat_List_Commands_The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a die heat library file");
}

std::int32_t WSP_HeatDIES_To_Upper_Dies(std::int32_t row) {
    // A result of 0 can mean a refused row as well as no group reached.
    return HeatDIES_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 12, 13) : 0;
}
std::int32_t WSP_HeatDIES_To_Lower_Dies(std::int32_t row) {
    return HeatDIES_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 14, 15) : 0;
}

void WSP_HeatDIES_Properties(std::int32_t row) {
    const std::int32_t n = HeatDIES_Entry(row);
    if (n == 0) return;
    HeatDIES* record = Row_Record(n);
    if (record == nullptr) return;
    HeatDIES_Record_Copy(*record, WSP_HeatDIES_Work);
    // Filled in after the copy, which would otherwise overwrite the defaults, and only in the
    // working record.
    HeatDIES_Defaults(WSP_HeatDIES_Work);
    // SelRow takes the 1-based entry, not the list row: list row 4 is stored as 5. It is set
    // before the dialog so that the reselection afterwards can use it.
    WSP.SelRow = n;
    // Any non-zero answer counts as OK.
    if (Die_Heat_List_Commands_Run_Dialog(WSP_HeatDIES_Work) != 0)
        HeatDIES_Record_Copy(WSP_HeatDIES_Work, *record);
    WSP_List_Reselect(); // the row is selected again once the dialog has closed
}

namespace {
// The first function reports whether a dialog is installed, the second removes it, which brings
// back the "not available" answer of 0.
const Hook_Registration Set_WSP_HeatDIES_Dialog_Hook_Registration(
    "Set_WSP_HeatDIES_Dialog_Hook",
    [] { return static_cast<bool>(Die_Heat_List_Commands_The_Hooks().Dialog); },
    [] { Die_Heat_List_Commands_The_Hooks().Dialog = {}; });
} // namespace

// Replaces any earlier dialog; passing an empty function uninstalls it.
void Set_WSP_HeatDIES_Dialog_Hook(std::function<int(HeatDIES& work)> hook) {
    Die_Heat_List_Commands_The_Hooks().Dialog = std::move(hook);
}
namespace {
// Once cleared, an empty function is what reaches Choose_Library_File, and the choice counts as
// cancelled.
const Hook_Registration WSP_Set_HeatDIES_To_Library_Dialog_Hook_Registration(
    "WSP_Set_HeatDIES_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Die_Heat_List_Commands_The_Hooks().To_Library); },
    [] { Die_Heat_List_Commands_The_Hooks().To_Library = {}; });
} // namespace

void WSP_Set_HeatDIES_To_Library_Dialog_Hook(std::function<void()> hook) {
    Die_Heat_List_Commands_The_Hooks().To_Library = std::move(hook);
}
namespace {
const Hook_Registration WSP_Set_Library_HeatDIES_Writer_Registration(
    "WSP_Set_Library_HeatDIES_Writer",
    [] { return static_cast<bool>(Die_Heat_List_Commands_The_Hooks().Writer); },
    [] { Die_Heat_List_Commands_The_Hooks().Writer = {}; });
} // namespace

// The installed function must read LIB.HeatDIES during the call, as the next save replaces that
// record.
void WSP_Set_Library_HeatDIES_Writer(std::function<void(const std::string& path)> writer) {
    Die_Heat_List_Commands_The_Hooks().Writer = std::move(writer);
}
