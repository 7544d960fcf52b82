/*
 * Carries out the popup commands on a material row of the workspace list, from renaming and
 * copying to saving in the library, applying to project groups and editing in a dialog. One
 * dispatcher turns the command into a call, and each called function checks for itself that the
 * row is a material row and otherwise does nothing. Copying, saving and editing pass the record
 * through the shared WSP_Material_Work, so each of them overwrites what it held before. The
 * dialogs and the file writer are plugged in from outside as hooks.
 */
#include "model/workspace/material_list_commands.h"

#include "base/ui_language.h"
#include "model/conditions/material_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/project_update_items.h"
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

// An empty function means that no hook is set. Dialog and Writer are tested before use, because
// calling an empty std::function throws; To_Library is handed on to Choose_Library_File as it
// stands.
struct Material_List_Commands_Hooks {
    std::function<int(Material&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
// A static inside the function is built on first use, so the hooks exist even when another static
// object reaches for them during program start.
Material_List_Commands_Hooks& Material_List_Commands_The_Hooks() {
    static Material_List_Commands_Hooks hooks;
    return hooks;
}

constexpr int MATERIAL_LIBRARY = 1; // the library kind of the file-name table

// The entry (1-based) of the row when it is a material row; 0 otherwise.
std::int32_t Material_List_Commands_Material_Entry(std::int32_t row) { return WSP_Row_Entry(row, 50, 53); }

// The row's workspace material, or nullptr when its Index names none.
Material* Row_Material(std::int32_t entry) { return WSP_Row_Record(entry, WSP.Material, WSP.nMaterial); }

// Without a hook the user is told and the answer is 0, which WSP_Material_Properties treats as a
// dialog that changed nothing.
int Material_List_Commands_Run_Dialog(Material& work) {
    if (Material_List_Commands_The_Hooks().Dialog) return Material_List_Commands_The_Hooks().Dialog(work);
    Tell_Not_Available("The material dialog");
    return 0;
}

// Positions 3, 5 and 10 have no entry, so a position is not an index into this array: the
// properties entry has position 11 and index 8.
constexpr std::array<WSP_Material_Popup_Entry, 9> MATERIAL_LIST_COMMANDS_POPUP = {{
    {0, WSP_MATERIAL_RENAME, POPUP_WORD_RENAME},
    {1, WSP_MATERIAL_COPY, POPUP_WORD_COPY},
    {2, WSP_MATERIAL_DELETE, POPUP_WORD_DELETE},
    {4, WSP_MATERIAL_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6,
     WSP_MATERIAL_TO_WORKPIECES,
     {"To &Workpieces", "施加到工件(&W)", "施加到工件(&W)", "素材に適用(&W)", "소재에 복사(&W)"}},
    {7, WSP_MATERIAL_TO_DIES, POPUP_WORD_TO_DIES},
    {8, WSP_MATERIAL_TO_UPPER_DIES, POPUP_WORD_TO_UPPER_DIES},
    {9, WSP_MATERIAL_TO_LOWER_DIES, POPUP_WORD_TO_LOWER_DIES},
    {11, WSP_MATERIAL_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Material_Popup_Entry, 9>& WSP_Material_Popup_Entries() {
    return MATERIAL_LIST_COMMANDS_POPUP;
}

std::string_view WSP_Material_Popup_Text(const WSP_Material_Popup_Entry& entry) {
    // Without a known language the menu keeps its own texts: they read as the English ones but for the
    // delete entry's key.
    if (!Language_Index_Known(Language_Index) && entry.Command == WSP_MATERIAL_DELETE) return "&Delete";
    return WSP_Condition_Popup_Text(entry);
}

bool WSP_Material_Popup_Enabled(const WSP_Material_Popup_Entry& entry) {
    // The workpiece command is not in this list, so it stays enabled whatever the problem type.
    const bool die = entry.Command == WSP_MATERIAL_TO_DIES || entry.Command == WSP_MATERIAL_TO_UPPER_DIES ||
                     entry.Command == WSP_MATERIAL_TO_LOWER_DIES;
    // A flow analysis has rigid dies: they take no material.
    return !die || WSP.Info.Problem > 1;
}

// The row is a reference because copying replaces it with the new row; the other commands take it
// by value. Only the delete command uses delete_answer, and an unknown command does nothing.
void WSP_Material_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    switch (command) {
    case WSP_MATERIAL_RENAME:
        WSP_Material_Edit_Label(row);
        break;
    case WSP_MATERIAL_COPY:
        WSP_Material_Copy_Row(row);
        break;
    case WSP_MATERIAL_DELETE:
        WSP_Material_Delete(row, delete_answer);
        break;
    case WSP_MATERIAL_TO_LIBRARY:
        WSP_Material_To_Library(row);
        break;
    case WSP_MATERIAL_TO_WORKPIECES:
        WSP_Material_To_Workpieces(row);
        break;
    // Upper dies come first, then lower dies, each in its own pass over the project; the results
    // of both are dropped.
    case WSP_MATERIAL_TO_DIES:
        WSP_Material_To_Upper_Dies(row);
        WSP_Material_To_Lower_Dies(row);
        break;
    case WSP_MATERIAL_TO_UPPER_DIES:
        WSP_Material_To_Upper_Dies(row);
        break;
    case WSP_MATERIAL_TO_LOWER_DIES:
        WSP_Material_To_Lower_Dies(row);
        break;
    case WSP_MATERIAL_PROPERTIES:
        WSP_Material_Properties(row);
        break;
    default:
        break;
    }
}

void WSP_Material_Edit_Label(std::int32_t row) {
    if (Material_List_Commands_Material_Entry(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_Material_Copy_Row(std::int32_t& row) {
    const std::int32_t n = Material_List_Commands_Material_Entry(row);
    if (n == 0 || Row_Material(n) == nullptr) return;
    // The source is remembered by its number and not by the pointer just tested, because growing
    // the array may move its records.
    const std::int32_t o = WSP.WSP_List.Index(n);
    // The copy goes to the end: with 3 materials, copying record 2 makes record 4. The number is
    // fixed before the resize, which is also handed the count.
    const std::int32_t m = WSP.nMaterial + 1;
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, m);
    // The working record is left holding the copied material as well.
    Material_Copy(WSP.Material(o), WSP_Material_Work);
    Material_Copy(WSP_Material_Work, WSP.Material(m));
    row = WSP_Row_Add_Copy(n, WSP.Material(m), m);
}

// For a row that is not a material row delete_answer stays untouched, so a caller who reads it
// must set it beforehand.
void WSP_Material_Delete(std::int32_t row, std::int32_t* delete_answer) {
    if (Material_List_Commands_Material_Entry(row) == 0) return;
    const std::int32_t answer = WSP_Row_Delete(row);
    if (delete_answer) *delete_answer = answer;
}

void WSP_Material_To_Library(std::int32_t row) {
    const std::int32_t n = Material_List_Commands_Material_Entry(row);
    if (n == 0) return;
    const Material* material = Row_Material(n);
    if (material == nullptr) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(MATERIAL_LIBRARY, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "Material"),
                            Material_List_Commands_The_Hooks().To_Library);
    // Without a chosen file the function leaves before the working record or the library's current
    // record changes.
    if (!path) return;

    // The default model and the unit conversion below apply to this copy, so the workspace
    // material keeps its own values and units.
    Material_Copy(*material, WSP_Material_Work);
    // A plasticity model of 0 is saved as 1; any other value is kept.
    if (WSP_Material_Work.PlasticityModel == 0) WSP_Material_Work.PlasticityModel = 1;
    // Library files hold N and mm.
    Material_Set_Unit(2, WSP_Material_Work);
    // The writer receives only the path, so the converted record is put in LIB.Material before the
    // call. It replaces the browser's current record even when no writer is set.
    Material_Copy(WSP_Material_Work, LIB.Material);
    if (Material_List_Commands_The_Hooks().Writer)
        Material_List_Commands_The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a material library file");
}

// The three functions differ only in the range of group kinds: 10 to 11 for workpieces, 12 to 13
// for upper dies and 14 to 15 for lower dies. Each returns 0 for a row that is not a material row.
std::int32_t WSP_Material_To_Workpieces(std::int32_t row) {
    return Material_List_Commands_Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 10, 11) : 0;
}
std::int32_t WSP_Material_To_Upper_Dies(std::int32_t row) {
    return Material_List_Commands_Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 12, 13) : 0;
}
std::int32_t WSP_Material_To_Lower_Dies(std::int32_t row) {
    return Material_List_Commands_Material_Entry(row) != 0 ? WSP_Row_To_Project_Groups(row, 14, 15) : 0;
}

void WSP_Material_Properties(std::int32_t row) {
    const std::int32_t n = Material_List_Commands_Material_Entry(row);
    if (n == 0) return;
    Material* material = Row_Material(n);
    if (material == nullptr) return;
    // The dialog edits this copy, so an answer of 0 leaves the workspace record as it was.
    Material_Copy(*material, WSP_Material_Work);
    // SelRow takes the 1-based entry, not the row number that was passed in.
    WSP.SelRow = n;
    const int answer = Material_List_Commands_Run_Dialog(WSP_Material_Work);
    if (answer != 0) {
        // The pointer dates from before the dialog, so a dialog hook must not resize the material
        // array. The row texts are composed from the working record, which has to hold the
        // accepted values until they are written.
        Material_Copy(WSP_Material_Work, *material);
        // The model may have changed the row's formula, note and picture.
        WSP_Material_Row_Text(row);
        WSP_List_Refresh();
        // The list read again has no selection, even when the dialog selected the row as it closed.
        WSP.SelRow = n;
    }
    // Stands outside the condition, so it runs after a cancelled dialog too.
    WSP_List_Reselect(); // the row is selected again once the dialog has closed
}

namespace {
// Gives the registry the hook's name, a test of whether it is set and a way to clear it, without
// exposing the structure that holds it.
const Hook_Registration Set_WSP_Material_Dialog_Hook_Registration(
    "Set_WSP_Material_Dialog_Hook",
    [] { return static_cast<bool>(Material_List_Commands_The_Hooks().Dialog); },
    [] { Material_List_Commands_The_Hooks().Dialog = {}; });
} // namespace

// Replaces the hook set before; an empty function brings back the "not available" message.
void Set_WSP_Material_Dialog_Hook(std::function<int(Material& work)> hook) {
    Material_List_Commands_The_Hooks().Dialog = std::move(hook);
}
namespace {
const Hook_Registration WSP_Set_Material_To_Library_Dialog_Hook_Registration(
    "WSP_Set_Material_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Material_List_Commands_The_Hooks().To_Library); },
    [] { Material_List_Commands_The_Hooks().To_Library = {}; });
} // namespace

void WSP_Set_Material_To_Library_Dialog_Hook(std::function<void()> hook) {
    Material_List_Commands_The_Hooks().To_Library = std::move(hook);
}
namespace {
const Hook_Registration WSP_Set_Library_Material_Writer_Registration(
    "WSP_Set_Library_Material_Writer",
    [] { return static_cast<bool>(Material_List_Commands_The_Hooks().Writer); },
    [] { Material_List_Commands_The_Hooks().Writer = {}; });
} // namespace

// The writer is called with the path alone, after the record to save has been placed in
// LIB.Material in N and mm.
void WSP_Set_Library_Material_Writer(std::function<void(const std::string& path)> writer) {
    Material_List_Commands_The_Hooks().Writer = std::move(writer);
}
