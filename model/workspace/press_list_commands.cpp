#include "model/workspace/press_list_commands.h"

#include "model/conditions/press_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/popup_words.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/workspace/workspace_row_steps.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

struct Press_List_Commands_Hooks {
    std::function<int(Press&)> Dialog;
};
Press_List_Commands_Hooks& Press_List_Commands_The_Hooks() {
    static Press_List_Commands_Hooks hooks;
    return hooks;
}

constexpr int PRESS_LIST_COMMANDS_LIBRARY_KIND_PRESS = 3;

// The entry (1-based) of the row when it is a press row whose Index names a record; 0 otherwise.
std::int32_t Press_List_Commands_Entry_Of(std::int32_t row) {
    const std::int32_t n = WSP_Row_Entry(row, 60, 65);
    return n != 0 && WSP_Row_Record(n, WSP.Press, WSP.nPress) != nullptr ? n : 0;
}

Press& Press_List_Commands_Record_Of(std::int32_t entry) { return WSP.Press(WSP.WSP_List.Index(entry)); }

std::int32_t To_Groups(std::int32_t row, std::int32_t first_kind, std::int32_t last_kind) {
    return Press_List_Commands_Entry_Of(row) != 0 ? WSP_Row_To_Project_Groups(row, first_kind, last_kind) : 0;
}

constexpr std::array<WSP_Condition_Popup_Entry, 8> PRESS_LIST_COMMANDS_POPUP = {{
    {0, WSP_PRESS_RENAME, POPUP_WORD_RENAME},
    {1, WSP_PRESS_COPY, POPUP_WORD_COPY},
    {2, WSP_PRESS_DELETE, POPUP_WORD_DELETE},
    {4, WSP_PRESS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
    {6, WSP_PRESS_TO_DIES, POPUP_WORD_TO_DIES},
    {7, WSP_PRESS_TO_UPPER_DIES, POPUP_WORD_TO_UPPER_DIES},
    {8, WSP_PRESS_TO_LOWER_DIES, POPUP_WORD_TO_LOWER_DIES},
    {10, WSP_PRESS_PROPERTIES, POPUP_WORD_PROPERTIES},
}};

} // namespace

const std::array<WSP_Condition_Popup_Entry, 8>& WSP_Press_Popup_Entries() {
    return PRESS_LIST_COMMANDS_POPUP;
}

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
    if (Press_List_Commands_Entry_Of(row) != 0) WSP_List_Edit_Label(row);
}

void WSP_Press_Copy(std::int32_t& row) {
    const std::int32_t p = Press_List_Commands_Entry_Of(row);
    if (p == 0) return;
    const std::int32_t index = WSP.WSP_List.Index(p);
    const std::int32_t m = WSP.nPress + 1;
    WSP_Resize_Press(WSP.Press, WSP.nPress, m);
    Press_Record_Copy(WSP.Press(index), WSP_Press_Work);
    Press_Record_Copy(WSP_Press_Work, WSP.Press(m));
    row = WSP_Row_Add_Copy(p, WSP.Press(m), m);
}

void WSP_Press_Delete(std::int32_t row, std::int32_t* answer) {
    if (Press_List_Commands_Entry_Of(row) == 0) return;
    const std::int32_t result = WSP_Row_Delete(row);
    if (answer) *answer = result;
}

void WSP_Press_To_Library(std::int32_t row) {
    const std::int32_t n = Press_List_Commands_Entry_Of(row);
    if (n == 0) return;
    // A row's name is the user's text: it proposes a file in the library folder, never a path.
    const std::optional<std::string> path = Choose_Library_File(
        PRESS_LIST_COMMANDS_LIBRARY_KIND_PRESS, PRJ_Library_File_Name(WSP.WSP_List.Name(n).View(), "Press"),
        Press_To_Library_Dialog());
    if (!path) return;
    Press_Record_Copy(Press_List_Commands_Record_Of(n), WSP_Press_Work);
    Press_Set_Unit(2, WSP_Press_Work);
    Press_Record_Copy(WSP_Press_Work, LIB.Press);
    Open_Library_Press_Write(*path);
}

std::int32_t WSP_Press_To_Upper_Dies(std::int32_t row) { return To_Groups(row, 12, 13); }
std::int32_t WSP_Press_To_Lower_Dies(std::int32_t row) { return To_Groups(row, 14, 15); }

void WSP_Press_Prepare_Counts(Press& press) {
    if (press.Hammer_I1 <= 0) press.Hammer_I1 = 10;
    if (press.Hammer_I2 <= 0) press.Hammer_I2 = press.Hammer_I1 / 2;
    press.Hammer_I2 = std::max(std::abs(press.Hammer_I2), 1);
}

void WSP_Press_Properties(std::int32_t row) {
    const std::int32_t n = Press_List_Commands_Entry_Of(row);
    if (n == 0) return;
    Press_Record_Copy(Press_List_Commands_Record_Of(n), WSP_Press_Work);
    WSP_Press_Prepare_Counts(WSP_Press_Work);
    WSP.SelRow = n;
    const int answer = Press_Type_Page_WSP();
    WSP_List_Reselect(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The dialog may have changed the list; the row must still be the same press row.
    if (Press_List_Commands_Entry_Of(row) != n) return;
    Press_Record_Copy(WSP_Press_Work, Press_List_Commands_Record_Of(n));
    WSP_Press_Row_Text(row);
    WSP_List_Refresh();
}

void WSP_Press_Take_Library(const Press& library, Press& work) {
    Press_Record_Copy(library, work);
    if (WSP.Info.Unit == 1 || WSP.Info.Unit == 2) Press_Set_Unit(WSP.Info.Unit, work);
}

int Press_Type_Page_WSP() {
    if (Press_List_Commands_The_Hooks().Dialog) return Press_List_Commands_The_Hooks().Dialog(WSP_Press_Work);
    Tell_Not_Available("The press dialog");
    return 0;
}
namespace {
const Hook_Registration Set_Press_Type_Page_WSP_Hook_Registration(
    "Set_Press_Type_Page_WSP_Hook", [] { return static_cast<bool>(Press_List_Commands_The_Hooks().Dialog); },
    [] { Press_List_Commands_The_Hooks().Dialog = {}; });
} // namespace

void Set_Press_Type_Page_WSP_Hook(std::function<int(Press& work)> hook) {
    Press_List_Commands_The_Hooks().Dialog = std::move(hook);
}
