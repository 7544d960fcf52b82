/*
 * Carries out the popup commands on press items of the project tree and runs the press dialog for
 * them. The five command handlers first pass the target through Die_Press_Commands_Entry_Of, and
 * stop when it gives 0. Properties loads PRJ_Press_Work from the project record, and
 * Die_Press_Commands_Run_Dialog copies it back after OK. Between the two, a point picking may
 * close the dialog; the item's serial, kept in Stroke_Serial, then leads
 * PRJ_Press_Properties_Stroke back to the same item even if its place in the table has changed.
 */
#include "model/tree/die_press_commands.h"

#include "model/conditions/condition_item_labels.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/shell/popup_words.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hook_registry.h"

#include <optional>
#include <string>
#include <utility>

PRJ_Tree_Target PRJ_Press_Stroke_Item;

namespace {

// The serial of the item the press dialog was last opened for; 0 when none is saved.
std::int64_t Stroke_Serial = 0;

constexpr int LIBRARY_KIND_PRESS = 3;

// A function-local static is built on first use, so the hook can be reached from static
// initialisers of other files too.
std::function<int(Press&)>& Die_Press_Commands_Dialog_Hook() {
    static std::function<int(Press&)> hook;
    return hook;
}

// The entry (1-based) of the item when it is a press item whose ordinal names a project press; 0
// otherwise.
std::int32_t Die_Press_Commands_Entry_Of(const PRJ_Tree_Target& item) {
    // Param is one less than the entry: Param 4 means entry 5, while Param 0 gives entry 1, which
    // is refused. The limit is the shortest of the arrays read, so a count ahead of its arrays
    // cannot cause a read past their end.
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = item.Param + 1;
    if (entry < 2 || entry > std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Name.Count()})) return 0;
    if (t.Kind(entry) < PRJ_ITEM_PRESS || t.Kind(entry) > PRJ_ITEM_PRESS_LAST) return 0;
    const std::int32_t o = t.Ordinal(entry);
    if (o < 1 || o > std::min(PRJ.nPress, PRJ.Press.Count())) return 0;
    return entry;
}

// Needs a nonzero result of Die_Press_Commands_Entry_Of, since neither index is checked here. The
// reference is to the project's own record, so writing through it changes the project.
Press& Die_Press_Commands_Record_Of(std::int32_t entry) { return PRJ.Press(PRJ.Tree_Item.Ordinal(entry)); }

// The press dialog on the working record for the item; OK writes it into the item's record and
// relabels the item.
void Die_Press_Commands_Run_Dialog(PRJ_Tree_Target& item) {
    // Set before the dialog opens, so that a reactivation from inside the dialog already finds
    // this item.
    PRJ.Pending_Item = item.Node;
    const int answer = Press_Type_Page_PRJ();
    PRJ_Tree_Reactivate(); // nothing when the dialog has already done it
    if (answer == 0) return;
    // The dialog may have changed the tree; the item must still be a press item.
    const std::int32_t entry = Die_Press_Commands_Entry_Of(item);
    // The entry is looked up only now, because one taken before the dialog could name another
    // record if the tree changed meanwhile.
    if (entry == 0) return;
    Press_Record_Copy(PRJ_Press_Work, Die_Press_Commands_Record_Of(entry));
    Press_Item_Texts(item.Param, PRJ_Press_Work);
    PRJ_Tree_Update_Item(item);
}

constexpr std::array<PRJ_Condition_Popup_Entry, 5> DIE_PRESS_COMMANDS_POPUP = {
    {{0, PRJ_PRESS_RENAME, POPUP_WORD_RENAME},
     {1, PRJ_PRESS_COPY, POPUP_WORD_COPY},
     {2, PRJ_PRESS_DELETE, POPUP_WORD_DELETE},
     {4, PRJ_PRESS_TO_LIBRARY, POPUP_WORD_TO_LIBRARY},
     {6, PRJ_PRESS_PROPERTIES, POPUP_WORD_PROPERTIES}}};

} // namespace

const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_Press_Popup_Entries() { return DIE_PRESS_COMMANDS_POPUP; }

void PRJ_Press_Command(PRJ_Tree_Target& item, std::int32_t command) {
    switch (command) {
    case PRJ_PRESS_RENAME:
        PRJ_Press_Edit_Label(item);
        break;
    case PRJ_PRESS_COPY:
        PRJ_Press_Reactivate(item);
        break;
    case PRJ_PRESS_DELETE:
        PRJ_Press_Delete(item);
        break;
    case PRJ_PRESS_TO_LIBRARY:
        PRJ_Press_To_Library(item);
        break;
    case PRJ_PRESS_PROPERTIES:
        PRJ_Press_Properties(item);
        break;
    default:
        break;
    }
}

void PRJ_Press_Edit_Label(PRJ_Tree_Target& item) {
    if (Die_Press_Commands_Entry_Of(item) != 0) PRJ_Tree_Edit_Label(item);
}

void PRJ_Press_Reactivate(PRJ_Tree_Target& item) {
    if (Die_Press_Commands_Entry_Of(item) == 0) return;
    PRJ.Pending_Item = item.Node;
    PRJ_Tree_Reactivate();
}

void PRJ_Press_Delete(PRJ_Tree_Target& item) {
    if (Die_Press_Commands_Entry_Of(item) != 0) PRJ_Tree_Ask_Delete(item, false);
}

void PRJ_Press_To_Library(PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Press_Commands_Entry_Of(item);
    if (entry == 0) return;
    const std::optional<std::string> path = Choose_Library_File(
        LIBRARY_KIND_PRESS, PRJ_Library_File_Name(PRJ.Tree_Item.Name(entry).View(), "Press"),
        Press_To_Library_Dialog());
    // Cancel leaves before PRJ_Press_Work is overwritten.
    if (!path) return;
    // The unit change is made on the working copy, so the project record keeps its own units. The
    // writer is given just the path; the converted press must therefore be in LIB.Press before the
    // call.
    Press_Record_Copy(Die_Press_Commands_Record_Of(entry), PRJ_Press_Work);
    Press_Set_Unit(2, PRJ_Press_Work);
    Press_Record_Copy(PRJ_Press_Work, LIB.Press);
    Open_Library_Press_Write(*path);
}

void PRJ_Press_Properties(PRJ_Tree_Target& item) {
    const std::int32_t entry = Die_Press_Commands_Entry_Of(item);
    if (entry == 0) return;
    // Target and serial are saved before the dialog runs, because it may close for a picking that
    // later comes back through them.
    PRJ_Press_Stroke_Item = item;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    Stroke_Serial = entry <= t.Serial.Count() ? t.Serial(entry) : 0;
    Press_Record_Copy(Die_Press_Commands_Record_Of(entry), PRJ_Press_Work);
    Die_Press_Commands_Run_Dialog(item);
}

void PRJ_Press_Properties_Stroke() {
    if (!PRJ_Press_Stroke_Current()) return;
    // Taken after PRJ_Press_Stroke_Current has refreshed the saved target, and as a copy, so that
    // a change of the global during the dialog does not redirect the OK. The record is not
    // reloaded, which would discard the picked points.
    PRJ_Tree_Target item = PRJ_Press_Stroke_Item;
    Die_Press_Commands_Run_Dialog(item);
}

bool PRJ_Press_Stroke_Current() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = PRJ_Find_Serial(t, Stroke_Serial);
    if (entry == 0 || entry > t.Node.Count()) return false;
    // Rebuilds the target from where the serial stands now: entry 12 gives Param 11. The global is
    // replaced only once kind and ordinal have passed the check too; on failure it keeps its old
    // value.
    const PRJ_Tree_Target item = {t.Node(entry), entry - 1};
    if (Die_Press_Commands_Entry_Of(item) != entry) return false; // no longer a press item with its record
    PRJ_Press_Stroke_Item = item;
    return true;
}

void PRJ_Press_Stroke_Forget() {
    PRJ_Press_Stroke_Item = {};
    Stroke_Serial = 0;
}

// Stroke_Nodes holds code and node of P1 at 0 and 1, then those of P2 at 2 and 3.
// Stroke_Store_Nodes_Press must keep the same layout.
void Stroke_Load_Nodes_Press(const Press& press, Stroke_Pick_Record& pick) {
    pick.P1.Code = press.Stroke_Nodes[0];
    pick.P1.Node = press.Stroke_Nodes[1];
    pick.P2.Code = press.Stroke_Nodes[2];
    pick.P2.Node = press.Stroke_Nodes[3];
}

void Stroke_Store_Nodes_Press(const Stroke_Pick_Record& pick, Press& press) {
    press.Stroke_Nodes[0] = pick.P1.Code;
    press.Stroke_Nodes[1] = pick.P1.Node;
    press.Stroke_Nodes[2] = pick.P2.Code;
    press.Stroke_Nodes[3] = pick.P2.Node;
}

int Press_Type_Page_PRJ() {
    if (Die_Press_Commands_Dialog_Hook()) return Die_Press_Commands_Dialog_Hook()(PRJ_Press_Work);
    Tell_Not_Available("The press dialog");
    return 0;
}
namespace {
const Hook_Registration Set_Press_Type_Page_PRJ_Hook_Registration(
    "Set_Press_Type_Page_PRJ_Hook", [] { return static_cast<bool>(Die_Press_Commands_Dialog_Hook()); },
    [] { Die_Press_Commands_Dialog_Hook() = {}; });
} // namespace

void Set_Press_Type_Page_PRJ_Hook(std::function<int(Press& work)> hook) {
    Die_Press_Commands_Dialog_Hook() = std::move(hook);
}
