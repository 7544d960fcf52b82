/*
 * Carries out the popup commands on a press row of the workspace list: rename, copy, delete, save
 * to the library, apply to die groups of the project tree, and edit. A command gets a 0-based row,
 * which Entry_Of checks and turns into a 1-based entry; an unfit row does nothing. Copying, saving
 * and editing share the one work record WSP_Work_Press, so none of them may run while another
 * still needs its contents. The dialogs and the file writer are hooks installed from outside.
 */
#include "model/press_list_commands.h"

#include "base/message_box.h"
#include "model/item_command_notes.h"
#include "model/library_browser.h"
#include "model/material_item_commands.h"
#include "model/popup_words.h"
#include "model/press_row_texts.h"
#include "model/project_record.h"
#include "model/record_units.h"
#include "model/tree_commands.h"
#include "model/working_records.h"
#include "model/workspace_module.h"
#include "model/workspace_rows.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Each hook may be empty. Dialog and Writer are tested before use and replaced by a message;
// To_Library is handed on to Choose_Library_File as it is.
struct Hooks {
    std::function<int(Press&)> Dialog;
    std::function<void()> To_Library;
    std::function<void(const std::string&)> Writer;
};
Hooks& The_Hooks() {
    static Hooks hooks;
    return hooks;
}

constexpr int LIBRARY_KIND_PRESS = 3;

// The entry (1-based) of the row when it is a press row whose Index names a record; 0 otherwise.
std::int32_t Entry_Of(std::int32_t row) {
    const WSP_List_Record& l = WSP.WSP_List;
    const std::int32_t n = row + 1;
    // The shortest column limits the rows, so no column is read past its end: with nList 5 but
    // only 4 notes, row 4 (entry 5) is refused.
    const std::int32_t rows =
        std::min({l.nList, l.Name.Count(), l.Kind.Count(), l.Index.Count(), l.Note.Count(), l.Type.Count()});
    if (n < 1 || n > rows) return 0;
    if (l.Kind(n) < 60 || l.Kind(n) > 65) return 0;
    const std::int32_t index = l.Index(n);
    // Record_Of indexes the press array without a test of its own and relies on this one.
    if (index < 1 || index > std::min(WSP.nPress, WSP.Press.Count())) return 0;
    return n;
}

// Takes an entry that Entry_Of has accepted, not a row. The reference points into WSP.Press, so
// fetch it again after anything that may resize the array or change the list.
Press& Record_Of(std::int32_t entry) { return WSP.Press(WSP.WSP_List.Index(entry)); }

// Runs the tree's insert command for every group of the two kinds among the items that exist now.
std::int32_t To_Groups(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind) {
    if (Entry_Of(row) == 0) return 0;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t items = std::min(t.nItem, t.Kind.Count());
    std::int32_t reached = 0;
    for (std::int32_t n = 1; n <= items; ++n) {
        if (t.Kind(n) < first_kind || t.Kind(n) > last_kind) continue;
        // The tree's columns count from 1 and the position in the target from 0.
        PRJ_Tree_Target group{t.Node(n), n - 1};
        std::int32_t source = row; // the command may write it
        PRJ_Insert_Menu_Command(group, source, PRJ_CMD_INSERT_SOURCE, "WSP");
        ++reached;
    }
    return reached;
}

// The menu positions skip 3, 5 and 9, so an array index is not a position: element 3 stands at
// position 4. In a menu text "&&" shows one ampersand, and a single "&" marks the key letter.
constexpr std::array<WSP_Condition_Popup_Entry, 8> POPUP = {{
    {0, WSP_PRESS_RENAME, POPUP_WORD_RENAME},
    {1, WSP_PRESS_COPY, POPUP_WORD_COPY},
    {2, WSP_PRESS_DELETE, POPUP_WORD_DELETE},
    {4, WSP_PRESS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6,
     WSP_PRESS_TO_DIES,
     {"To Upper && Lower &Dies", "施加到上/下模(&D)", "施加到上/下模(&D)", "金型（すべて）に適用(&D)",
      "전체금형에 복사(&D)"}},
    {7,
     WSP_PRESS_TO_UPPER_DIES,
     {"To &Upper Dies", "施加到上模(&U)", "施加到上模(&U)", "上型に適用(&U)", "상부금형에 복사(&U)"}},
    {8,
     WSP_PRESS_TO_LOWER_DIES,
     {"To &Lower Dies", "施加到下模(&L)", "施加到下模(&L)", "下型に適用(&L)", "하부금형에 복사(&L)"}},
    {10, WSP_PRESS_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Condition_Popup_Entry, 8>& WSP_Press_Popup_Entries() { return POPUP; }

// `row` is a reference because copying moves it to the new row. `answer` may be null; it is
// written only by the delete command, and only for a valid press row, so the caller should set it
// beforehand.
void WSP_Press_Copy_Delete(std::int32_t& row, std::int32_t command, std::int32_t* answer) {
    switch (command) {
    case WSP_PRESS_RENAME:
        WSP_Press_Edit_Label(row);
        break;
    case WSP_PRESS_COPY:
        WSP_Press_Copy(row);
        break;
    case WSP_PRESS_DELETE:
        WSP_Press_Delete(row, answer);
        break;
    case WSP_PRESS_TO_LIBRARY:
        WSP_Press_To_Library(row);
        break;
    case WSP_PRESS_TO_DIES:
        WSP_Press_To_Upper_Dies(row);
        WSP_Press_To_Lower_Dies(row);
        break;
    case WSP_PRESS_TO_UPPER_DIES:
        WSP_Press_To_Upper_Dies(row);
        break;
    case WSP_PRESS_TO_LOWER_DIES:
        WSP_Press_To_Lower_Dies(row);
        break;
    case WSP_PRESS_PROPERTIES:
        WSP_Press_Properties(row);
        break;
    default:
        break;
    }
}

void WSP_Press_Edit_Label(std::int32_t row) {
    if (Entry_Of(row) != 0) WSP_List_Edit_Label(row);
}

// On success `row` becomes the row of the copy; for an unfit row it stays as it was.
void WSP_Press_Copy(std::int32_t& row) {
    const std::int32_t p = Entry_Of(row);
    if (p == 0) return;
    const WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t index = list.Index(p);
    const std::int32_t m = WSP.nPress + 1;
    // The array grows before any reference into it is taken, since resizing may move the records;
    // the source is therefore kept as an index.
    WSP_Resize_Press(WSP.Press, WSP.nPress, m);
    Press_Record_Copy(WSP.Press(index), WSP_Work_Press);
    Press& copy = WSP.Press(m);
    Press_Record_Copy(WSP_Work_Press, copy);
    copy.FromLibrary = 1;
    // The row's name, not the record's; the field cuts it at a character boundary.
    copy.Name.Set("Copy-" + std::string(list.Name(p).View()));

    // Copied into strings of their own because WSP_Add_Item changes the list that these views
    // point into.
    const std::string note(list.Note(p).View()), type(list.Type(p).View());
    // The call gives a 1-based entry: entry 6 becomes row 5.
    row = WSP_Add_Item(list.Kind(p), m, copy.Name.View(), note, type) - 1;
}

void WSP_Press_Delete(std::int32_t row, std::int32_t* answer) {
    const std::int32_t n = Entry_Of(row);
    if (n == 0) return;
    MsgBox_Set_Text(MsgBox.Text, PRJ_Material_Delete_Question(WSP.WSP_List.Name(n).View()));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    const int button = Show_Message_Box(MsgBox);
    // Cancel leaves this value, and so does a Yes whose removal fails; only the No button gives
    // WSP_DELETE_NO.
    std::int32_t result = WSP_DELETE_STOP;
    if (button == IDYES)
        result = MemCut_WSP_List(row) ? WSP_DELETE_YES : WSP_DELETE_STOP;
    else if (button == IDNO)
        result = WSP_DELETE_NO;
    if (answer) *answer = result;
}

void WSP_Press_To_Library(std::int32_t row) {
    const std::int32_t n = Entry_Of(row);
    if (n == 0) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path =
        Choose_Library_File(LIBRARY_KIND_PRESS, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "Press"),
                            The_Hooks().To_Library);
    // Without a path the function ends before it overwrites WSP_Work_Press and LIB.Press.
    if (!path) return;
    Press_Record_Copy(Record_Of(n), WSP_Work_Press);
    // The units are changed in the work copy, so the project's own record keeps its units.
    Press_Set_Unit(2, WSP_Work_Press);
    Press_Record_Copy(WSP_Work_Press, LIB.Press);
    Open_Library_Press_Write(*path);
}

// Gives the number of groups the insert command was run for; 0 means an unfit row or no such group
// in the tree.
std::int32_t WSP_Press_To_Upper_Dies(std::int32_t row) { return To_Groups(row, 12, 13); }
std::int32_t WSP_Press_To_Lower_Dies(std::int32_t row) { return To_Groups(row, 14, 15); }

// Fills in missing counts: 0 and 0 become 10 and 5, while 8 and 3 stay. The first count must be
// settled before the second, which is derived from it.
void WSP_Press_Prepare_Counts(Press& press) {
    if (press.Hammer_I1 <= 0) press.Hammer_I1 = 10;
    if (press.Hammer_I2 <= 0) press.Hammer_I2 = press.Hammer_I1 / 2;
    // With a first count of 1 the integer half is 0, which is raised to 1 here.
    press.Hammer_I2 = std::max(std::abs(press.Hammer_I2), 1);
}

// The dialog edits the work copy, and the record is overwritten only after a non-zero answer, so a
// cancelled dialog also discards the counts filled in beforehand.
void WSP_Press_Properties(std::int32_t row) {
    const std::int32_t n = Entry_Of(row);
    if (n == 0) return;
    Press_Record_Copy(Record_Of(n), WSP_Work_Press);
    WSP_Press_Prepare_Counts(WSP_Work_Press);
    // SelRow takes the 1-based entry, not the row.
    WSP.SelRow = n;
    const int answer = Press_Type_Page_WSP();
    WSP_List_Reselect(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The dialog may have changed the list; the row must still be the same press row.
    if (Entry_Of(row) != n) return;
    // The record is looked up again here, because the entry's Index may name another record after
    // the dialog.
    Press_Record_Copy(WSP_Work_Press, Record_Of(n));
    WSP_Press_Row_Text(row);
    WSP_List_Refresh();
}

// The hook edits WSP_Work_Press in place, so the caller must fill it first. Without a hook the
// answer is 0, which WSP_Press_Properties treats like a cancelled dialog.
int Press_Type_Page_WSP() {
    if (The_Hooks().Dialog) return The_Hooks().Dialog(WSP_Work_Press);
    Tell_Not_Available("The press dialog");
    return 0;
}
void Set_Press_Type_Page_WSP_Hook(std::function<int(Press& work)> hook) {
    The_Hooks().Dialog = std::move(hook);
}

void Set_Press_To_Library_Dialog_Hook(std::function<void()> hook) {
    The_Hooks().To_Library = std::move(hook);
}
// The reference is to the hook itself: it shows later changes and may be empty, so test it before
// calling.
const std::function<void()>& Press_To_Library_Dialog() { return The_Hooks().To_Library; }

// Only the path is passed on, so LIB.Press must hold the press to be written before this call.
void Open_Library_Press_Write(const std::string& path) {
    if (The_Hooks().Writer)
        The_Hooks().Writer(path);
    else
        Tell_Not_Available("Writing a press library file");
}
void Set_Library_Press_Writer(std::function<void(const std::string& path)> writer) {
    The_Hooks().Writer = std::move(writer);
}
