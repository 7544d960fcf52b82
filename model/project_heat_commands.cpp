#include "model/project_heat_commands.h"

#include "model/condition_record_copies.h"
#include "model/item_command_notes.h"
#include "model/library_browser.h"
#include "model/material_item_commands.h"
#include "model/popup_words.h"
#include "model/project_record.h"
#include "model/project_tree_items.h"
#include "model/tree_item_delete.h"
#include "model/working_records.h"

#include <optional>
#include <utility>

namespace {

// The library kind of workpiece heat in the file-name table and the library folders.
constexpr int LIBRARY_HEATWPCS = 4;

struct Hooks {
    std::function<int(HeatWPCS&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
Hooks& The_Hooks() {
    static Hooks hooks;
    return hooks;
}

// The item's entry (1-based) when it is a workpiece-heat item of the table; 0 otherwise.
std::int32_t Entry_Of(const PRJ_Tree_Target& item) {
    const std::int32_t entry = item.Param + 1;
    if (entry < 2 || !PRJ_Tree_Entry_In_Table(entry) || entry > PRJ.Tree_Item.Ordinal.Count()) return 0;
    return PRJ.Tree_Item.Kind(entry) == PRJ_ITEM_HEATWPCS ? entry : 0;
}

// The item's project record, or nullptr when the item is none or its ordinal names no record.
HeatWPCS* Record_Of(const PRJ_Tree_Target& item) {
    const std::int32_t entry = Entry_Of(item);
    if (entry == 0) return nullptr;
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    if (o < 1 || o > PRJ.nHeatWPCS || o > PRJ.HeatWPCS.Upper()) return nullptr;
    return &PRJ.HeatWPCS(o);
}

} // namespace

const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_HeatWPCS_Popup_Entries() {
    static const std::array<PRJ_Condition_Popup_Entry, 5> entries = {{
        {0, PRJ_HEATWPCS_RENAME, POPUP_WORD_RENAME},
        {1, PRJ_HEATWPCS_COPY, POPUP_WORD_COPY},
        {2, PRJ_HEATWPCS_DELETE, POPUP_WORD_DELETE},
        {4, PRJ_HEATWPCS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
        {6, PRJ_HEATWPCS_PROPERTIES, POPUP_WORD_PROPERTIES},
    }};
    return entries;
}

void PRJ_HeatWPCS_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_HEATWPCS_RENAME:
        PRJ_HeatWPCS_Edit_Label(item);
        break;
    case PRJ_HEATWPCS_COPY:
        PRJ_HeatWPCS_Reactivate(item);
        break;
    case PRJ_HEATWPCS_DELETE:
        PRJ_HeatWPCS_Delete(item);
        break;
    case PRJ_HEATWPCS_TO_LIBRARY:
        PRJ_HeatWPCS_To_Library(item);
        break;
    case PRJ_HEATWPCS_PROPERTIES:
        PRJ_HeatWPCS_Properties(item);
        break;
    default:
        break;
    }
}

void PRJ_HeatWPCS_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }

void PRJ_HeatWPCS_Reactivate(PRJ_Tree_Target& item) {
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

void PRJ_HeatWPCS_Delete(PRJ_Tree_Target& item) {
    if (Entry_Of(item) != 0) PRJ_Tree_Ask_Delete(item, false);
}

void PRJ_HeatWPCS_To_Library(PRJ_Tree_Target& item) {
    const HeatWPCS* record = Record_Of(item);
    if (record == nullptr) return;
    const std::string name = PRJ_Library_File_Name(PRJ.Tree_Item.Name(Entry_Of(item)).View(), "HeatWPCS");
    const std::optional<std::string> path =
        Choose_Library_File(LIBRARY_HEATWPCS, name, The_Hooks().To_Library);
    if (!path) return;

    HeatWPCS_Record_Copy(*record, PRJ_HeatWPCS_Work);
    HeatWPCS_Record_Copy(PRJ_HeatWPCS_Work, LIB.HeatWPCS);
    if (The_Hooks().Writer)
        The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a workpiece heat library file");
}

void PRJ_HeatWPCS_Properties(PRJ_Tree_Target& item) {
    HeatWPCS* record = Record_Of(item);
    if (record == nullptr) return;
    HeatWPCS_Record_Copy(*record, PRJ_HeatWPCS_Work);
    HeatWPCS_Defaults(PRJ_HeatWPCS_Work);
    PRJ.Pending_Item = item.Node;
    int answer = 0;
    if (The_Hooks().Dialog)
        answer = The_Hooks().Dialog(PRJ_HeatWPCS_Work);
    else
        Tell_Not_Available("The workpiece heat dialog");
    PRJ_Tree_Reactivate(); // nothing when the dialog has already done it
    if (answer != 1) return;
    // The project arrays may have changed while the dialog ran: find the record again.
    record = Record_Of(item);
    if (record != nullptr) HeatWPCS_Record_Copy(PRJ_HeatWPCS_Work, *record);
}

void PRJ_Set_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook) {
    The_Hooks().Dialog = std::move(hook);
}
void PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(std::function<void()> hook) {
    The_Hooks().To_Library = std::move(hook);
}
void PRJ_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer) {
    The_Hooks().Writer = std::move(writer);
}
