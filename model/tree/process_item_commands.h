// The commands of the project's process-control item (kind 1): its one-entry popup and its
// properties, which run the process-control dialog on Process_Edit, a working copy of the project's
// process record, and take the copy back only when the dialog is confirmed.
//
// The dialog is reached through a hook the program installs. While none is installed the user is
// told that the dialog is not available and the command counts as cancelled, so it also runs
// headless in the tests.
#pragma once

#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

enum PRJ_Process_Command : std::int32_t {
    PRJ_PROCESS_PROPERTIES = 4301,
};

// One entry of the process-control popup: its position, its command and its text in the five
// languages (English, simplified Chinese, traditional Chinese, Japanese, Korean; unknown language
// values take English).
struct PRJ_Process_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::array<std::string_view, 5> Text;
};
const std::array<PRJ_Process_Popup_Entry, 1>& PRJ_Process_Popup_Entries();
std::string_view PRJ_Process_Popup_Text(const PRJ_Process_Popup_Entry& entry);

// Runs a command chosen in the popup on the item: properties as below, anything else nothing.
void PRJ_Process_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);

// Copies the project's process record into Process_Edit, makes the item's node the pending one and
// runs the process-control dialog; only on OK is Process_Edit copied back into the project's record.
// Both copies leave the local-remeshing value of their target alone.
void PRJ_Process_Properties(PRJ_Tree_Target& item);

// The process-control dialog on Process_Edit: non-zero OK, 0 cancel. Without a hook the user is told
// that it is not available, and the answer is 0.
int Process_Dialog();
void Set_Process_Dialog_Hook(std::function<int()> hook);
