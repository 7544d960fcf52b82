/*
 * Offers one properties command that edits the project's process record through the working copy
 * Process_Edit. The dialog hook takes no argument, so that shared record is how values reach the
 * dialog and come back, and it must be loaded before the hook runs.
 */
#include "model/tree/process_item_commands.h"

#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/process_tree_items.h"
#include "platform/hook_registry.h"

#include <utility>

namespace {

std::function<int()>& Process_Item_Commands_Dialog_Hook() {
    static std::function<int()> hook;
    return hook;
}

void Dialog_Not_Available() { Tell_Not_Available("The process-control dialog"); }

} // namespace

const std::array<PRJ_Process_Popup_Entry, 1>& PRJ_Process_Popup_Entries() {
    static const std::array<PRJ_Process_Popup_Entry, 1> entries = {{
        {0, PRJ_PROCESS_PROPERTIES, {"&Properties", "类型(&P)", "類型(&P)", "タイプ(&P)", "속성(&P)"}},
    }};
    return entries;
}

std::string_view PRJ_Process_Popup_Text(const PRJ_Process_Popup_Entry& entry) {
    return PRJ_Language_Word(entry.Text[0], entry.Text[1], entry.Text[2], entry.Text[3], entry.Text[4]);
}

void PRJ_Process_Popup_Command(PRJ_Tree_Target& item, std::int32_t command) {
    if (command == PRJ_PROCESS_PROPERTIES) PRJ_Process_Properties(item);
}

void PRJ_Process_Properties(PRJ_Tree_Target& item) {
    // Reloaded on every call, so edits left by a cancelled run are dropped. No entry or ordinal is
    // checked, because the project's process record is addressed directly and the item supplies
    // just its node.
    Process_Record_Copy(PRJ.Process, Process_Edit);
    PRJ.Pending_Item = item.Node;
    if (Process_Dialog() == 0) return;
    Process_Record_Copy(Process_Edit, PRJ.Process);
}

int Process_Dialog() {
    if (Process_Item_Commands_Dialog_Hook()) return Process_Item_Commands_Dialog_Hook()();
    Dialog_Not_Available();
    // Answering 0 after the message makes a missing dialog look like a cancel, so
    // PRJ_Process_Properties leaves the project's record alone.
    return 0;
}
namespace {
const Hook_Registration Set_Process_Dialog_Hook_Registration(
    "Set_Process_Dialog_Hook", [] { return static_cast<bool>(Process_Item_Commands_Dialog_Hook()); },
    [] { Process_Item_Commands_Dialog_Hook() = {}; });
} // namespace

void Set_Process_Dialog_Hook(std::function<int()> hook) {
    Process_Item_Commands_Dialog_Hook() = std::move(hook);
}
