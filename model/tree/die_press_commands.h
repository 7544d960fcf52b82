// The commands of the project's press items (kinds 60 to 65; the ordinal of an item is its record in
// PRJ.Press): rename, delete, save to the press library and properties, the label of an item, and the
// stroke-control points of a press as the point-picking dialog loads and stores them.
//
// The press dialog edits the working record PRJ_Press_Work, which is copied back only on OK. One of
// its pages may close it to pick the two stroke-control points in a window: the item is then saved
// (PRJ_Press_Stroke_Item), the picking dialog reads and writes the points of PRJ_Press_Work, and when
// it closes PRJ_Press_Properties_Stroke opens the press dialog again on the working record as it is,
// so only that dialog's OK writes the press, points included, into the project.
//
// The press dialog is a hook the program installs: without one it tells the user that it is not
// available and answers cancel. The to-library dialog and the library writer are those of the
// workspace's press rows (model/workspace/press_list_commands.h).
#pragma once

#include "model/records/library_records.h"
#include "model/records/tool_picks.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/result_insert.h"

#include <array>
#include <cstdint>
#include <functional>

enum PRJ_Press_Command_Id : std::int32_t {
    PRJ_PRESS_RENAME = 4191,
    PRJ_PRESS_COPY = 4192,
    PRJ_PRESS_DELETE = 4193,
    PRJ_PRESS_TO_LIBRARY = 4194,
    PRJ_PRESS_PROPERTIES = 4195,
};

// The popup: rename, copy (always greyed, PRJ_Condition_Popup_Greyed), delete, to library and
// properties at positions 0, 1, 2, 4 and 6; texts by PRJ_Condition_Popup_Text in the current language.
const std::array<PRJ_Condition_Popup_Entry, 5>& PRJ_Press_Popup_Entries();

// Runs one command of the popup on the item without showing it. Copy only activates the pane on the
// item again; other identifiers, and items that are not press items, do nothing.
void PRJ_Press_Command(PRJ_Tree_Target& item, std::int32_t command);

// Starts in-place editing of the item's label; the pane stores the edit as the label and as the
// record's name, with its name flag 1.
void PRJ_Press_Edit_Label(PRJ_Tree_Target& item);
// Has the project pane activated again on the item.
void PRJ_Press_Reactivate(PRJ_Tree_Target& item);
// Asks "Are you sure you want to delete '<label>' ?" (Yes, No, Cancel); on Yes deletes the item with
// its press record, rebuilds the tree and selects the die group it was under.
void PRJ_Press_Delete(PRJ_Tree_Target& item);
// Proposes the item's label (as a safe file name) in the press library folder through the to-library
// dialog; when a file was chosen, writes a copy of the item's record in unit system 2 (Press_Set_Unit:
// a hammer's load in N) through PRJ_Press_Work and the library browser's current press. The project
// record is not changed; cancel writes nothing.
void PRJ_Press_To_Library(PRJ_Tree_Target& item);
// Saves the item for the stroke-control picking, runs the press dialog on a copy of the item's record
// in PRJ_Press_Work (the count settings as they are); OK copies it back, recomposes the item's label
// and kind from it and has the node updated. Cancel changes nothing.
void PRJ_Press_Properties(PRJ_Tree_Target& item);
// Opens the press dialog again for the saved item on PRJ_Press_Work as it stands (not reloaded), as
// the picking dialog does when it closes; OK as in PRJ_Press_Properties. Nothing opens, and nothing is
// written, when the saved item is no longer the press item it was (PRJ_Press_Stroke_Current).
void PRJ_Press_Properties_Stroke();

// The press item the press dialog was last opened for.
extern PRJ_Tree_Target PRJ_Press_Stroke_Item;

// Whether the item PRJ_Press_Properties saved is still a press item of the table, found by its serial
// wherever it stands now (PRJ_Press_Stroke_Item then names it there). An item deleted meanwhile is
// gone, even when another took its place, its record number and its parent; so is every item after a
// reset of the project (PRJ_Press_Stroke_Forget).
bool PRJ_Press_Stroke_Current();
// Forgets the saved item: a picking still under way then writes nothing into the project. Run by the
// project's reset, so that a picking begun in a closed project never reaches the next one.
void PRJ_Press_Stroke_Forget();

// The stroke-control points P1 and P2 (body and node each) from a press into the picking record, and
// back. Nothing else of either record changes.
void Stroke_Load_Nodes_Press(const Press& press, Stroke_Pick_Record& pick);
void Stroke_Store_Nodes_Press(const Stroke_Pick_Record& pick, Press& press);

// The project press dialog on PRJ_Press_Work: nonzero OK, 0 cancel. Without a hook the user is told it
// is not available and the answer is 0.
int Press_Type_Page_PRJ();
void Set_Press_Type_Page_PRJ_Hook(std::function<int(Press& work)> hook);
