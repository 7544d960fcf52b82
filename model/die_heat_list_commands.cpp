/*
 * Carries out the popup commands on die heat rows of the workspace list. Rows arrive counted from
 * 0 and are turned into entries counted from 1; the entry's Index then names the record in
 * WSP.HeatDIES. A row of another kind is turned away before anything is changed. Editing and
 * saving to the library both work on the shared copy WSP_Work_HeatDIES, so a cancelled dialog
 * leaves the stored record as it was. The dialogs and the file writer are hooks set from outside.
 */
#include "model/die_heat_list_commands.h"

#include "base/message_box.h"
#include "model/condition_record_copies.h"
#include "model/item_command_notes.h"
#include "model/library_browser.h"
#include "model/material_item_commands.h"
#include "model/material_list_commands.h"
#include "model/popup_words.h"
#include "model/process_tree_items.h"
#include "model/record_units.h"
#include "model/working_records.h"
#include "model/workspace_module.h"
#include "model/workspace_rows.h"
#include "platform/hooks.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct Hooks {
    std::function<int(HeatDIES&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
Hooks& The_Hooks() {
    static Hooks hooks;
    return hooks;
}

constexpr int HEATDIES_LIBRARY = 5; // the library kind of the file-name table
constexpr std::int32_t HEATDIES_KIND = 81;

int Rows_In_Use() {
    const WSP_List_Record& l = WSP.WSP_List;
    // The shortest column limits the rows, so an accepted entry is valid in all five columns; a
    // negative nList counts as 0.
    return std::max(0, std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(),
                                 l.Type.Count()}));
}

// The entry (1-based) of the row when it is a die heat row; 0 otherwise.
std::int32_t HeatDIES_Entry(std::int32_t row) {
    const std::int32_t n = row + 1;
    if (n < 1 || n > Rows_In_Use()) return 0;
    return WSP.WSP_List.Kind(n) == HEATDIES_KIND ? n : 0;
}

// The row's workspace record, or nullptr when its Index names none.
HeatDIES* Row_Record(std::int32_t entry) {
    const std::int32_t o = WSP.WSP_List.Index(entry);
    // The record count and the real array length are both limits, so an Index beyond either one
    // gives nullptr instead of reaching outside the array.
    if (o < 1 || o > std::min(WSP.nHeatDIES, WSP.HeatDIES.Count())) return nullptr;
    return &WSP.HeatDIES(o);
}

int Run_Dialog(HeatDIES& work) {
    // Without a dialog the user gets a message and the answer is 0, which WSP_HeatDIES_Properties
    // treats as a cancel.
    if (The_Hooks().Dialog) return The_Hooks().Dialog(work);
    Tell_Not_Available("The die heat dialog");
    return 0;
}

// The first number is the menu position, not the array index: 3, 5 and 9 are left out, so the
// entry at index 3 has position 4.
constexpr std::array<WSP_HeatDIES_Popup_Entry, 8> POPUP = {{
    {0, WSP_HEATDIES_RENAME, POPUP_WORD_RENAME},
    {1, WSP_HEATDIES_COPY, POPUP_WORD_COPY},
    {2, WSP_HEATDIES_DELETE, POPUP_WORD_DELETE},
    {4, WSP_HEATDIES_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6,
     WSP_HEATDIES_TO_DIES,
     {"To Upper && Lower &Dies", "施加到上/下模(&D)", "施加到上/下模(&D)", "金型（すべて）に適用(&D)",
      "전체금형에 복사(&D)"}},
    {7,
     WSP_HEATDIES_TO_UPPER_DIES,
     {"To &Upper Dies", "施加到上模(&U)", "施加到上模(&U)", "上型に適用(&U)", "상부금형에 복사(&U)"}},
    {8,
     WSP_HEATDIES_TO_LOWER_DIES,
     {"To &Lower Dies", "施加到下模(&L)", "施加到下模(&L)", "下型に適用(&L)", "하부금형에 복사(&L)"}},
    {10, WSP_HEATDIES_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_HeatDIES_Popup_Entry, 8>& WSP_HeatDIES_Popup_Entries() { return POPUP; }

std::string_view WSP_HeatDIES_Popup_Text(const WSP_HeatDIES_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

// The row is passed by reference because a copy moves it to the new row. The answer pointer is
// handed to the delete command alone; the other commands leave its target untouched.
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
    if (n == 0 || Row_Record(n) == nullptr) return;
    const WSP_List_Record& list = WSP.WSP_List;
    WSP.SelRow = n;
    WSP_List_Deselect_All();

    const std::int32_t o = list.Index(n);
    const std::int32_t m = WSP.nHeatDIES + 1;
    // The array grows before any reference to a record is taken, because growing may move the
    // records. With 3 records the copy becomes number 4.
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, m);
    HeatDIES_Record_Copy(WSP.HeatDIES(o), WSP.HeatDIES(m));
    HeatDIES& copy = WSP.HeatDIES(m);
    copy.FromLibrary = 1;
    // The row's name, not the record's; the field cuts it at a character boundary.
    copy.Name.Set("Copy-" + std::string(list.Name(n).View()));

    // Own strings rather than views, because the append changes the very list these texts come
    // from.
    const std::string note(list.Note(n).View()), type(list.Type(n).View());
    const std::int32_t c = WSP_List_Append_Row(copy.Name.View(), list.Kind(n), m, note, type);
    // The append gives an entry counted from 1 while the caller's row counts from 0: entry 8 is
    // row 7.
    row = c - 1;
    WSP.SelRow = c;
    WSP_List_Reselect();
}

void WSP_HeatDIES_Delete(std::int32_t row, std::int32_t* delete_answer) {
    const std::int32_t n = HeatDIES_Entry(row);
    if (n == 0) return;
    MsgBox_Set_Text(MsgBox.Text, PRJ_Material_Delete_Question(WSP.WSP_List.Name(n).View()));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    const int button = Show_Message_Box(MsgBox);
    // The answers are the message box's own codes: 2 cancel, 6 yes, 7 no. A yes whose row was not
    // removed is reported as 2, so the caller can take 6 to mean that the row is gone.
    std::int32_t answer = 2;
    if (button == IDYES)
        answer = MemCut_WSP_List(row) ? 6 : 2;
    else if (button == IDNO)
        answer = 7;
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
                            The_Hooks().To_Library);
    if (!path) return;

    // The unit is changed in the working copy, so the workspace record keeps its own. The writer
    // receives just the path, so LIB.HeatDIES is filled before it is called.
    HeatDIES_Record_Copy(*record, WSP_Work_HeatDIES);
    HeatDIES_Set_Unit(2, WSP_Work_HeatDIES);
    HeatDIES_Record_Copy(WSP_Work_HeatDIES, LIB.HeatDIES);
    if (The_Hooks().Writer)
        The_Hooks().Writer(*path);
    else
        Tell_Not_Available("Writing a die heat library file");
}

std::int32_t WSP_HeatDIES_To_Upper_Dies(std::int32_t row) {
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
    HeatDIES_Record_Copy(*record, WSP_Work_HeatDIES);
    // The defaults go into the copy, so they reach the stored record when the dialog answers
    // nonzero and are dropped with the other edits when it answers 0.
    HeatDIES_Defaults(WSP_Work_HeatDIES);
    WSP.SelRow = n;
    if (Run_Dialog(WSP_Work_HeatDIES) != 0) HeatDIES_Record_Copy(WSP_Work_HeatDIES, *record);
    WSP_List_Reselect(); // the row is selected again once the dialog has closed
}

void Set_WSP_HeatDIES_Dialog_Hook(std::function<int(HeatDIES& work)> hook) {
    // Setting an empty function removes the dialog again, and Run_Dialog falls back to its
    // message.
    The_Hooks().Dialog = std::move(hook);
}
void WSP_Set_HeatDIES_To_Library_Dialog_Hook(std::function<void()> hook) {
    The_Hooks().To_Library = std::move(hook);
}
void WSP_Set_Library_HeatDIES_Writer(std::function<void(const std::string& path)> writer) {
    The_Hooks().Writer = std::move(writer);
}
