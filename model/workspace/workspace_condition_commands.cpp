#include "model/workspace/workspace_condition_commands.h"

#include "base/message_box.h"
#include "model/conditions/condition_record_copies.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/popup_words.h"
#include "model/shell/program_texts.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/workspace_row_steps.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <utility>

namespace {

struct Workspace_Condition_Commands_Hooks {
    std::function<int(HeatWPCS&)> HeatWPCS_Dialog;
    std::function<int(Friction&)> Friction_Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> HeatWPCS_Writer;
};
Workspace_Condition_Commands_Hooks& Workspace_Condition_Commands_The_Hooks() {
    static Workspace_Condition_Commands_Hooks hooks;
    return hooks;
}

// The working copy of a heat condition keeps the unit byte of its target; every other copy of a row's
// record is whole.
void Heat_Work_Copy(const HeatWPCS& source, HeatWPCS& target) {
    HeatWPCS_Record_Copy(source, target, Unit_Byte::Keep);
}
void Heat_Whole_Copy(const HeatWPCS& source, HeatWPCS& target) { HeatWPCS_Record_Copy(source, target); }

int Run_Heat_Dialog(HeatWPCS& work) {
    if (Workspace_Condition_Commands_The_Hooks().HeatWPCS_Dialog)
        return Workspace_Condition_Commands_The_Hooks().HeatWPCS_Dialog(work);
    Tell_Not_Available("The workpiece heat dialog");
    return 0;
}
int Run_Friction_Dialog(Friction& work) {
    if (Workspace_Condition_Commands_The_Hooks().Friction_Dialog)
        return Workspace_Condition_Commands_The_Hooks().Friction_Dialog(work);
    Tell_Not_Available("The friction dialog");
    return 0;
}
void Write_Heat(const std::string& path) {
    if (Workspace_Condition_Commands_The_Hooks().HeatWPCS_Writer)
        Workspace_Condition_Commands_The_Hooks().HeatWPCS_Writer(path);
    else
        Tell_Not_Available("Writing a workpiece heat library file");
}

// What differs between the two families: the row kinds, the workspace array, the working record, the
// copy rules, the library side and the name proposed when a row's name leaves no file name.
template <class Record> struct Workspace_Condition_Commands_Family {
    std::int32_t First_Kind, Last_Kind;
    Typed_Array<Record> WSP_Module::*Records;
    std::int32_t WSP_Module::*Count;
    void (*Resize)(Typed_Array<Record>&, std::int32_t&, std::int32_t);
    Record* Work;
    void (*Work_Copy)(const Record&, Record&);  // record to or from the working record
    void (*Whole_Copy)(const Record&, Record&); // row record to a new row record
    bool Through_Work;                          // a copy passes through the working record
    int Library_Kind;
    Record LIB_Module::*Library_Record;
    void (*Set_Unit)(int, Record&); // gives a library copy unit system 2; nullptr keeps the working record's
    void (*Write)(const std::string&);
    int (*Dialog)(Record&);
    void (*Prepare)(Record&); // fills the unset entries of the working record before the dialog
    std::string_view File_Fallback;
};

const Workspace_Condition_Commands_Family<HeatWPCS> HEAT = {80,
                                                            80,
                                                            &WSP_Module::HeatWPCS,
                                                            &WSP_Module::nHeatWPCS,
                                                            WSP_Resize_HeatWPCS,
                                                            &WSP_HeatWPCS_Work,
                                                            Heat_Work_Copy,
                                                            Heat_Whole_Copy,
                                                            false,
                                                            4,
                                                            &LIB_Module::HeatWPCS,
                                                            nullptr,
                                                            Write_Heat,
                                                            Run_Heat_Dialog,
                                                            HeatWPCS_Defaults,
                                                            "HeatWPCS"};
const Workspace_Condition_Commands_Family<Friction> FRICTION = {70,
                                                                73,
                                                                &WSP_Module::Friction,
                                                                &WSP_Module::nFriction,
                                                                WSP_Resize_Friction,
                                                                &WSP_Friction_Work,
                                                                Friction_Record_Copy,
                                                                Friction_Record_Copy,
                                                                true,
                                                                2,
                                                                &LIB_Module::Friction,
                                                                Friction_Set_Unit,
                                                                PRJ_Library_Friction_Write,
                                                                Run_Friction_Dialog,
                                                                nullptr,
                                                                "Friction"};

// The entry (1-based) of the row when it is a row of the family; 0 otherwise.
template <class Record>
std::int32_t Workspace_Condition_Commands_Entry_Of(const Workspace_Condition_Commands_Family<Record>& f,
                                                   std::int32_t row) {
    return WSP_Row_Entry(row, f.First_Kind, f.Last_Kind);
}

// The row's workspace record, or nullptr when its Index names none.
template <class Record>
Record* Workspace_Condition_Commands_Record_Of(const Workspace_Condition_Commands_Family<Record>& f,
                                               std::int32_t entry) {
    return WSP_Row_Record(entry, WSP.*f.Records, WSP.*f.Count);
}

template <class Record>
void Duplicate(const Workspace_Condition_Commands_Family<Record>& f, std::int32_t& row) {
    const std::int32_t n = Workspace_Condition_Commands_Entry_Of(f, row);
    if (n == 0 || Workspace_Condition_Commands_Record_Of(f, n) == nullptr) return;
    const std::int32_t index = WSP.WSP_List.Index(n);
    const std::int32_t m = WSP.*f.Count;
    f.Resize(WSP.*f.Records, WSP.*f.Count, m + 1);
    Typed_Array<Record>& records = WSP.*f.Records;
    if (f.Through_Work) {
        f.Work_Copy(records(index), *f.Work);
        f.Whole_Copy(*f.Work, records(m + 1));
    } else {
        f.Whole_Copy(records(index), records(m + 1));
    }
    row = WSP_Row_Add_Copy(n, records(m + 1), m + 1);
}

template <class Record>
void Workspace_Condition_Commands_Delete(const Workspace_Condition_Commands_Family<Record>& f,
                                         std::int32_t row, std::int32_t* answer) {
    const std::int32_t n = Workspace_Condition_Commands_Entry_Of(f, row);
    if (n == 0) return;
    const std::int32_t result = WSP_Row_Delete(row);
    if (answer) *answer = result;
}

template <class Record>
void Workspace_Condition_Commands_To_Library(const Workspace_Condition_Commands_Family<Record>& f,
                                             std::int32_t row) {
    const std::int32_t n = Workspace_Condition_Commands_Entry_Of(f, row);
    if (n == 0) return;
    const Record* record = Workspace_Condition_Commands_Record_Of(f, n);
    if (record == nullptr) return;

    const int kind = f.Library_Kind;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(kind, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), f.File_Fallback),
                            Workspace_Condition_Commands_The_Hooks().To_Library);
    if (!path) return;

    f.Work_Copy(*record, *f.Work);
    if (f.Set_Unit) f.Set_Unit(2, *f.Work);
    f.Work_Copy(*f.Work, LIB.*f.Library_Record);
    f.Write(*path);
}

template <class Record>
bool Workspace_Condition_Commands_Properties(const Workspace_Condition_Commands_Family<Record>& f,
                                             std::int32_t row) {
    const std::int32_t n = Workspace_Condition_Commands_Entry_Of(f, row);
    if (n == 0) return false;
    Record* record = Workspace_Condition_Commands_Record_Of(f, n);
    if (record == nullptr) return false;
    f.Work_Copy(*record, *f.Work);
    if (f.Prepare) f.Prepare(*f.Work);
    WSP.SelRow = n;
    if (f.Dialog(*f.Work) == 0) return false;
    f.Work_Copy(*f.Work, *record);
    return true;
}

constexpr std::array<WSP_Condition_Popup_Entry, 6> HEAT_POPUP = {{
    {0, WSP_HEATWPCS_RENAME, POPUP_WORD_RENAME},
    {1, WSP_HEATWPCS_COPY, POPUP_WORD_COPY},
    {2, WSP_HEATWPCS_DELETE, POPUP_WORD_DELETE},
    {4, WSP_HEATWPCS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6,
     WSP_HEATWPCS_TO_WORKPIECES,
     {"To &Workpieces", "施加到工件(&D)", "施加到工件(&D)", "素材に適用(&D)", "소재에 복사(&D)"}},
    {8, WSP_HEATWPCS_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

constexpr std::array<WSP_Condition_Popup_Entry, 8> FRICTION_POPUP = {{
    {0, WSP_FRICTION_RENAME, POPUP_WORD_RENAME},
    {1, WSP_FRICTION_COPY, POPUP_WORD_COPY},
    {2, WSP_FRICTION_DELETE, POPUP_WORD_DELETE},
    {4, WSP_FRICTION_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6, WSP_FRICTION_TO_DIES, POPUP_WORD_TO_DIES},
    {7, WSP_FRICTION_TO_UPPER_DIES, POPUP_WORD_TO_UPPER_DIES},
    {8, WSP_FRICTION_TO_LOWER_DIES, POPUP_WORD_TO_LOWER_DIES},
    {10, WSP_FRICTION_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Condition_Popup_Entry, 6>& WSP_HeatWPCS_Popup_Entries() { return HEAT_POPUP; }
const std::array<WSP_Condition_Popup_Entry, 8>& WSP_Friction_Popup_Entries() { return FRICTION_POPUP; }

std::string_view WSP_Condition_Popup_Text(const WSP_Condition_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

void Menu_Popup_WSP_HeatWPCS_Command(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    switch (command) {
    case WSP_HEATWPCS_RENAME:
        WSP_HeatWPCS_Edit_Label(row);
        break;
    case WSP_HEATWPCS_COPY:
        WSP_HeatWPCS_Duplicate(row);
        break;
    case WSP_HEATWPCS_DELETE:
        WSP_HeatWPCS_Delete(row, delete_answer);
        break;
    case WSP_HEATWPCS_TO_LIBRARY:
        WSP_HeatWPCS_To_Library(row);
        break;
    case WSP_HEATWPCS_TO_WORKPIECES:
        WSP_HeatWPCS_To_Workpieces(row);
        break;
    case WSP_HEATWPCS_PROPERTIES:
        WSP_HeatWPCS_Properties(row);
        break;
    default:
        break;
    }
}

void Menu_Popup_WSP_Friction_Command(std::int32_t& row, std::int32_t command, std::int32_t* delete_answer) {
    switch (command) {
    case WSP_FRICTION_RENAME:
        WSP_Friction_Edit_Label(row);
        break;
    case WSP_FRICTION_COPY:
        WSP_Friction_Duplicate(row);
        break;
    case WSP_FRICTION_DELETE:
        WSP_Friction_Delete(row, delete_answer);
        break;
    case WSP_FRICTION_TO_LIBRARY:
        WSP_Friction_To_Library(row);
        break;
    case WSP_FRICTION_TO_DIES:
        WSP_Friction_To_Upper_Dies(row);
        WSP_Friction_To_Lower_Dies(row);
        break;
    case WSP_FRICTION_TO_UPPER_DIES:
        WSP_Friction_To_Upper_Dies(row);
        break;
    case WSP_FRICTION_TO_LOWER_DIES:
        WSP_Friction_To_Lower_Dies(row);
        break;
    case WSP_FRICTION_PROPERTIES:
        WSP_Friction_Properties(row);
        break;
    default:
        break;
    }
}

void WSP_HeatWPCS_Edit_Label(std::int32_t row) {
    if (Workspace_Condition_Commands_Entry_Of(HEAT, row) != 0) WSP_List_Edit_Label(row);
}
void WSP_Friction_Edit_Label(std::int32_t row) {
    if (Workspace_Condition_Commands_Entry_Of(FRICTION, row) != 0) WSP_List_Edit_Label(row);
}

void WSP_HeatWPCS_Duplicate(std::int32_t& row) { Duplicate(HEAT, row); }
void WSP_Friction_Duplicate(std::int32_t& row) { Duplicate(FRICTION, row); }

void WSP_HeatWPCS_Delete(std::int32_t row, std::int32_t* delete_answer) {
    Workspace_Condition_Commands_Delete(HEAT, row, delete_answer);
}
void WSP_Friction_Delete(std::int32_t row, std::int32_t* delete_answer) {
    Workspace_Condition_Commands_Delete(FRICTION, row, delete_answer);
}

void WSP_HeatWPCS_To_Library(std::int32_t row) { Workspace_Condition_Commands_To_Library(HEAT, row); }
void WSP_Friction_To_Library(std::int32_t row) { Workspace_Condition_Commands_To_Library(FRICTION, row); }

std::int32_t WSP_HeatWPCS_To_Workpieces(std::int32_t row) {
    return Workspace_Condition_Commands_Entry_Of(HEAT, row) != 0 ? WSP_Row_To_Project_Groups(row, 10, 11) : 0;
}
std::int32_t WSP_Friction_To_Upper_Dies(std::int32_t row) {
    return Workspace_Condition_Commands_Entry_Of(FRICTION, row) != 0 ? WSP_Row_To_Project_Groups(row, 12, 13)
                                                                     : 0;
}
std::int32_t WSP_Friction_To_Lower_Dies(std::int32_t row) {
    return Workspace_Condition_Commands_Entry_Of(FRICTION, row) != 0 ? WSP_Row_To_Project_Groups(row, 14, 15)
                                                                     : 0;
}

void WSP_HeatWPCS_Properties(std::int32_t row) { Workspace_Condition_Commands_Properties(HEAT, row); }

void WSP_Friction_Properties(std::int32_t row) {
    if (!Workspace_Condition_Commands_Properties(FRICTION, row)) return;
    // The friction model decides the row's name, note and picture.
    Friction_Item_Texts(WSP_Friction_Work, row);
    WSP_List_Refresh();
}

namespace {
const Hook_Registration Set_WSP_HeatWPCS_Dialog_Hook_Registration(
    "Set_WSP_HeatWPCS_Dialog_Hook",
    [] { return static_cast<bool>(Workspace_Condition_Commands_The_Hooks().HeatWPCS_Dialog); },
    [] { Workspace_Condition_Commands_The_Hooks().HeatWPCS_Dialog = {}; });
} // namespace

void Set_WSP_HeatWPCS_Dialog_Hook(std::function<int(HeatWPCS& work)> hook) {
    Workspace_Condition_Commands_The_Hooks().HeatWPCS_Dialog = std::move(hook);
}
namespace {
const Hook_Registration Set_WSP_Friction_Dialog_Hook_Registration(
    "Set_WSP_Friction_Dialog_Hook",
    [] { return static_cast<bool>(Workspace_Condition_Commands_The_Hooks().Friction_Dialog); },
    [] { Workspace_Condition_Commands_The_Hooks().Friction_Dialog = {}; });
} // namespace

void Set_WSP_Friction_Dialog_Hook(std::function<int(Friction& work)> hook) {
    Workspace_Condition_Commands_The_Hooks().Friction_Dialog = std::move(hook);
}
namespace {
const Hook_Registration WSP_Set_Condition_To_Library_Dialog_Hook_Registration(
    "WSP_Set_Condition_To_Library_Dialog_Hook",
    [] { return static_cast<bool>(Workspace_Condition_Commands_The_Hooks().To_Library); },
    [] { Workspace_Condition_Commands_The_Hooks().To_Library = {}; });
} // namespace

void WSP_Set_Condition_To_Library_Dialog_Hook(std::function<void()> hook) {
    Workspace_Condition_Commands_The_Hooks().To_Library = std::move(hook);
}
namespace {
const Hook_Registration WSP_Set_Library_HeatWPCS_Writer_Registration(
    "WSP_Set_Library_HeatWPCS_Writer",
    [] { return static_cast<bool>(Workspace_Condition_Commands_The_Hooks().HeatWPCS_Writer); },
    [] { Workspace_Condition_Commands_The_Hooks().HeatWPCS_Writer = {}; });
} // namespace

void WSP_Set_Library_HeatWPCS_Writer(std::function<void(const std::string& path)> writer) {
    Workspace_Condition_Commands_The_Hooks().HeatWPCS_Writer = std::move(writer);
}
