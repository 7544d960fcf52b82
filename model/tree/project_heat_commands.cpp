/*
 * Runs the popup commands of the workpiece heat and die heat items of the project tree. Both kinds
 * share the same templates; a Heat_Item tells them which records, working copy, library record and
 * texts to use. A command finds the item's table entry, then the record its ordinal names, and
 * edits or exports a working copy, not the record itself. Dialogs and file writers are hooks the
 * program installs, kept in one set per record type. Since a dialog may let the project change,
 * the record is looked up again after it closes.
 */
#include "model/tree/project_heat_commands.h"

#include "model/conditions/condition_record_copies.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/working_records.h"
#include "model/shell/popup_words.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hook_registry.h"

#include <optional>
#include <utility>

namespace {

// The library kinds of the heat conditions in the file-name table and the library folders.
constexpr int LIBRARY_HEATWPCS = 4;
constexpr int LIBRARY_HEATDIES = 5;

// Dialog edits the working record it is given and answers 1 for OK. To_Library is handed to the
// library file chooser. Writer gets just a path, so the record to write must already be in the
// library browser's current record.
template <class Record> struct Project_Heat_Commands_Hooks {
    std::function<int(Record&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
// The set is created on the first call, so setters and registrations find it whatever the order in
// which the program's static objects are initialised.
template <class Record> Project_Heat_Commands_Hooks<Record>& Project_Heat_Commands_The_Hooks() {
    static Project_Heat_Commands_Hooks<Record> hooks;
    return hooks;
}

// What sets the two heat item kinds apart.
template <class Record> struct Heat_Item {
    std::int32_t Kind;            // tree item kind
    // Records, Count, Work and Library are references to the global data, so a descriptor built
    // once keeps seeing the current project, also after its count has changed.
    Typed_Array<Record>& Records; // the project's records of the kind
    const std::int32_t& Count;
    Record& Work;    // the project's working record
    Record& Library; // the library browser's current record
    int Library_Kind;
    const char* Word;   // file name when the label leaves none
    const char* Dialog; // the dialog's name when it is not available
    const char* Writer; // the writer's name when it is not available
};

const Heat_Item<HeatWPCS>& WPCS() {
    static const Heat_Item<HeatWPCS> k{PRJ_ITEM_HEATWPCS,
                                       PRJ.HeatWPCS,
                                       PRJ.nHeatWPCS,
                                       PRJ_HeatWPCS_Work,
                                       LIB.HeatWPCS,
                                       LIBRARY_HEATWPCS,
                                       "HeatWPCS",
                                       "The workpiece heat dialog",
                                       "Writing a workpiece heat library file"};
    return k;
}
const Heat_Item<HeatDIES>& DIES() {
    static const Heat_Item<HeatDIES> k{
        PRJ_ITEM_HEATDIES, PRJ.HeatDIES,          PRJ.nHeatDIES,
        PRJ_HeatDIES_Work, LIB.HeatDIES,          LIBRARY_HEATDIES,
        "HeatDIES",        "The die heat dialog", "Writing a die heat library file"};
    return k;
}

// The item's entry (1-based) when it is an item of the kind in the table; 0 otherwise.
template <class Record>
std::int32_t Project_Heat_Commands_Entry_Of(const Heat_Item<Record>& k, const PRJ_Tree_Target& item) {
    // The item's Param is the id counted from 0 at the root, the table counts from 1. Param 0
    // gives entry 1, the root, which is refused; Param 3 gives entry 4. The bound on Ordinal
    // matters because callers read that column at the entry returned.
    const std::int32_t entry = item.Param + 1;
    if (entry < 2 || !PRJ_Tree_Entry_In_Table(entry) || entry > PRJ.Tree_Item.Ordinal.Count()) return 0;
    return PRJ.Tree_Item.Kind(entry) == k.Kind ? entry : 0;
}

// The item's project record, or nullptr when the item is none or its ordinal names no record.
template <class Record>
Record* Project_Heat_Commands_Record_Of(const Heat_Item<Record>& k, const PRJ_Tree_Target& item) {
    const std::int32_t entry = Project_Heat_Commands_Entry_Of(k, item);
    if (entry == 0) return nullptr;
    const std::int32_t o = PRJ.Tree_Item.Ordinal(entry);
    // The ordinal is checked against both the project's count and the array's upper bound, as the
    // two can differ. The pointer refers into the project array and must not be kept across a
    // dialog.
    if (o < 1 || o > k.Count || o > k.Records.Upper()) return nullptr;
    return &k.Records(o);
}

// These overloads let the shared templates pick the right routine by record type; a further heat
// kind would need its own Copy, Defaults and Library_Unit.
void Copy(const HeatWPCS& from, HeatWPCS& to) { HeatWPCS_Record_Copy(from, to); }
void Copy(const HeatDIES& from, HeatDIES& to) { HeatDIES_Record_Copy(from, to); }
void Defaults(HeatWPCS& record) { HeatWPCS_Defaults(record); }
void Defaults(HeatDIES& record) { HeatDIES_Defaults(record); }
// The unit byte the library file is written with: a workpiece heat keeps its own, a die heat file
// counts as N and mm (its values do not depend on the unit system).
void Library_Unit(HeatWPCS&) {}
void Library_Unit(HeatDIES& record) { HeatDIES_Set_Unit(2, record); }

// The node has to be pending before the call, because PRJ_Tree_Reactivate takes no argument.
void Reactivate(PRJ_Tree_Target& item) {
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

// Needs a table entry of the right kind but no record, so an item whose ordinal names no record
// can still be deleted.
template <class Record> void Project_Heat_Commands_Delete(const Heat_Item<Record>& k, PRJ_Tree_Target& item) {
    if (Project_Heat_Commands_Entry_Of(k, item) != 0) PRJ_Tree_Ask_Delete(item, false);
}

// Exports the item's record to a library file chosen by the user. Without a record nothing is
// asked, and without a path neither the working nor the library record is touched.
template <class Record>
void Project_Heat_Commands_To_Library(const Heat_Item<Record>& k, PRJ_Tree_Target& item) {
    if (Project_Heat_Commands_Record_Of(k, item) == nullptr) return;
    // The entry cannot be 0 here, since a record was just found through it. The name offered comes
    // from the item's label, with the kind's word to fall back on.
    const std::string name =
        PRJ_Library_File_Name(PRJ.Tree_Item.Name(Project_Heat_Commands_Entry_Of(k, item)).View(), k.Word);
    const Project_Heat_Commands_Hooks<Record>& hooks = Project_Heat_Commands_The_Hooks<Record>();
    const std::optional<std::string> path = Choose_Library_File(k.Library_Kind, name, hooks.To_Library);
    if (!path) return;
    // The file dialog may have let the project change: find the record again.
    const Record* record = Project_Heat_Commands_Record_Of(k, item);
    if (record == nullptr) return;

    // The order counts: the unit is set on the working copy, so the project's record keeps its
    // own, and the library record is filled after that because the writer takes its data from
    // there. Both copies are overwritten even when no writer is installed.
    Copy(*record, k.Work);
    Library_Unit(k.Work);
    Copy(k.Work, k.Library);
    if (hooks.Writer)
        hooks.Writer(*path);
    else
        Tell_Not_Available(k.Writer);
}

// Edits a copy, so cancelling leaves the project's record as it was. Without a dialog hook the
// answer stays 0 and the command ends like a cancel.
template <class Record>
void Project_Heat_Commands_Properties(const Heat_Item<Record>& k, PRJ_Tree_Target& item) {
    Record* record = Project_Heat_Commands_Record_Of(k, item);
    if (record == nullptr) return;
    Copy(*record, k.Work);
    // Runs on the working copy, after it has been filled; what it changes reaches the project only
    // if the dialog is confirmed.
    Defaults(k.Work);
    // Set before the dialog opens, because the dialog may itself reactivate the pending item.
    PRJ.Pending_Item = item.Node;
    const Project_Heat_Commands_Hooks<Record>& hooks = Project_Heat_Commands_The_Hooks<Record>();
    int answer = 0;
    if (hooks.Dialog)
        answer = hooks.Dialog(k.Work);
    else
        Tell_Not_Available(k.Dialog);
    PRJ_Tree_Reactivate(); // nothing when the dialog has already done it
    // Just 1 counts as OK; any other answer, not only 0, drops the edit.
    if (answer != 1) return;
    // The project arrays may have changed while the dialog ran: find the record again.
    record = Project_Heat_Commands_Record_Of(k, item);
    // If the item or its record has gone in the meantime, the confirmed edit is dropped without a
    // message.
    if (record != nullptr) Copy(k.Work, *record);
}

} // namespace

const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_HeatWPCS_Popup_Entries() {
    // The leading numbers leave out 3 and 5, so they are not the index in this array: the library
    // entry has 4 but is element 3.
    static const std::array<PRJ_Condition_Popup_Entry, 5> entries = {{
        {0, PRJ_HEATWPCS_RENAME, POPUP_WORD_RENAME},
        {1, PRJ_HEATWPCS_COPY, POPUP_WORD_COPY},
        {2, PRJ_HEATWPCS_DELETE, POPUP_WORD_DELETE},
        {4, PRJ_HEATWPCS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
        {6, PRJ_HEATWPCS_PROPERTIES, POPUP_WORD_PROPERTIES},
    }};
    return entries;
}

// Command values not listed do nothing, so a value from another popup is harmless here.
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
void PRJ_HeatWPCS_Reactivate(PRJ_Tree_Target& item) { Reactivate(item); }
void PRJ_HeatWPCS_Delete(PRJ_Tree_Target& item) { Project_Heat_Commands_Delete(WPCS(), item); }
void PRJ_HeatWPCS_To_Library(PRJ_Tree_Target& item) { Project_Heat_Commands_To_Library(WPCS(), item); }
void PRJ_HeatWPCS_Properties(PRJ_Tree_Target& item) { Project_Heat_Commands_Properties(WPCS(), item); }

namespace {
// Enters the hook in the registry under its setter's name, with one function telling whether it is
// installed and one that clears it. The functions capture nothing and look the hook up when
// called, so they see the one installed at that time.
const Hook_Registration PRJ_Set_HeatWPCS_Dialog_Hook_Registration(
    "PRJ_Set_HeatWPCS_Dialog_Hook",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatWPCS>().Dialog); },
    [] { Project_Heat_Commands_The_Hooks<HeatWPCS>().Dialog = {}; });
} // namespace

// Replaces the hook installed before. An empty function takes it away, after which the properties
// command tells the user that the dialog is not available.
void PRJ_Set_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook) {
    Project_Heat_Commands_The_Hooks<HeatWPCS>().Dialog = std::move(hook);
}
namespace {
const Hook_Registration PRJ_Set_HeatWPCS_To_Library_Dialog_Hook_Registration(
    "PRJ_Set_HeatWPCS_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatWPCS>().To_Library); },
    [] { Project_Heat_Commands_The_Hooks<HeatWPCS>().To_Library = {}; });
} // namespace

void PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(std::function<void()> hook) {
    Project_Heat_Commands_The_Hooks<HeatWPCS>().To_Library = std::move(hook);
}
namespace {
const Hook_Registration PRJ_Set_Library_HeatWPCS_Writer_Registration(
    "PRJ_Set_Library_HeatWPCS_Writer",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatWPCS>().Writer); },
    [] { Project_Heat_Commands_The_Hooks<HeatWPCS>().Writer = {}; });
} // namespace

// The writer is called after the record has been copied to LIB.HeatWPCS and must take it from
// there.
void PRJ_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer) {
    Project_Heat_Commands_The_Hooks<HeatWPCS>().Writer = std::move(writer);
}

const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_HeatDIES_Popup_Entries() {
    static const std::array<PRJ_Condition_Popup_Entry, 5> entries = {{
        {0, PRJ_HEATDIES_RENAME, POPUP_WORD_RENAME},
        {1, PRJ_HEATDIES_COPY, POPUP_WORD_COPY},
        {2, PRJ_HEATDIES_DELETE, POPUP_WORD_DELETE},
        {4, PRJ_HEATDIES_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
        {6, PRJ_HEATDIES_PROPERTIES, POPUP_WORD_PROPERTIES},
    }};
    return entries;
}

// Same commands as for the workpiece heat, but with die heat command values, so the two popups
// need separate dispatchers.
void PRJ_HeatDIES_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_HEATDIES_RENAME:
        PRJ_HeatDIES_Edit_Label(item);
        break;
    case PRJ_HEATDIES_COPY:
        PRJ_HeatDIES_Reactivate(item);
        break;
    case PRJ_HEATDIES_DELETE:
        PRJ_HeatDIES_Delete(item);
        break;
    case PRJ_HEATDIES_TO_LIBRARY:
        PRJ_HeatDIES_To_Library(item);
        break;
    case PRJ_HEATDIES_PROPERTIES:
        Open_Dialog_Heat_PRJ(item);
        break;
    default:
        break;
    }
}

void PRJ_HeatDIES_Edit_Label(PRJ_Tree_Target& item) { PRJ_Tree_Edit_Label(item); }
void PRJ_HeatDIES_Reactivate(PRJ_Tree_Target& item) { Reactivate(item); }
void PRJ_HeatDIES_Delete(PRJ_Tree_Target& item) { Project_Heat_Commands_Delete(DIES(), item); }
void PRJ_HeatDIES_To_Library(PRJ_Tree_Target& item) { Project_Heat_Commands_To_Library(DIES(), item); }
// The properties command of the die heat item; its name does not follow the pattern of the other
// commands of the kind.
void Open_Dialog_Heat_PRJ(PRJ_Tree_Target& item) { Project_Heat_Commands_Properties(DIES(), item); }

namespace {
const Hook_Registration PRJ_Set_HeatDIES_Dialog_Hook_Registration(
    "PRJ_Set_HeatDIES_Dialog_Hook",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatDIES>().Dialog); },
    [] { Project_Heat_Commands_The_Hooks<HeatDIES>().Dialog = {}; });
} // namespace

// The hook gets PRJ_HeatDIES_Work by reference and edits it in place; its changes are copied to
// the project's record when it returns 1.
void PRJ_Set_HeatDIES_Dialog_Hook(std::function<int(HeatDIES& work)> hook) {
    Project_Heat_Commands_The_Hooks<HeatDIES>().Dialog = std::move(hook);
}
namespace {
const Hook_Registration PRJ_Set_HeatDIES_To_Library_Dialog_Hook_Registration(
    "PRJ_Set_HeatDIES_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatDIES>().To_Library); },
    [] { Project_Heat_Commands_The_Hooks<HeatDIES>().To_Library = {}; });
} // namespace

void PRJ_Set_HeatDIES_To_Library_Dialog_Hook(std::function<void()> hook) {
    Project_Heat_Commands_The_Hooks<HeatDIES>().To_Library = std::move(hook);
}
namespace {
const Hook_Registration PRJ_Set_Library_HeatDIES_Writer_Registration(
    "PRJ_Set_Library_HeatDIES_Writer",
    [] { return static_cast<bool>(Project_Heat_Commands_The_Hooks<HeatDIES>().Writer); },
    [] { Project_Heat_Commands_The_Hooks<HeatDIES>().Writer = {}; });
} // namespace

// By the time the writer runs, LIB.HeatDIES holds the record with its unit already set for the
// file, which can differ from the unit of the project's record.
void PRJ_Set_Library_HeatDIES_Writer(std::function<void(const std::string& path)> writer) {
    Project_Heat_Commands_The_Hooks<HeatDIES>().Writer = std::move(writer);
}
