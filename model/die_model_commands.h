// What the user can do with an upper-die model item of the project tree (kinds 34 to 37, ordinal =
// the die's record in PRJ_UDIE): the right-click popup (show only this die, show all but it, swap its
// visibility, rename, delete, rotation axis, export, properties) and the commands that the project
// pane's Delete, Enter and F2 call directly. Also the two routines other model commands share:
// bringing forward the project window that shows a model item, and refreshing the window of a die
// that has just been inserted.
//
// A model's project window is a document of kind 1 whose Sub_Kind and Index are the item's Kind and
// Ordinal (model/model_window.h). The user interface's side (creating and showing windows, the model
// panel, the rotation-axis dialog, selecting and editing nodes) goes through acts and sinks.
#pragma once

#include "model/model_window.h"
#include "model/result_insert.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum PRJ_UDIE_Model_Command : std::int32_t {
    PRJ_CMD_UDIE_MODEL_SHOW_ONLY = 4031,   // document command 2368
    PRJ_CMD_UDIE_MODEL_SHOW_OTHERS = 4032, // document command 2369
    PRJ_CMD_UDIE_MODEL_SWAP = 4033,        // document command 2367
    PRJ_CMD_UDIE_MODEL_RENAME = 4034,
    PRJ_CMD_UDIE_MODEL_COPY = 4035, // always greyed, does nothing
    PRJ_CMD_UDIE_MODEL_DELETE = 4036,
    PRJ_CMD_UDIE_MODEL_COARSENER = 4037, // always greyed, does nothing
    PRJ_CMD_UDIE_MODEL_AXIS = 4038,
    PRJ_CMD_UDIE_MODEL_EXPORT = 4039,
    PRJ_CMD_UDIE_MODEL_PROPERTIES = 4040,
};

// One entry of the popup (menu "PRJ -> DIES", shared in shape with the lower-die model popup): its
// fixed position (separators at 3, 7, 10 and 12), its command, the menu's own English text, and its
// label in English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct PRJ_UDIE_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::string_view Resource;
    std::array<std::string_view, 5> Text;
};
inline constexpr int PRJ_UDIE_POPUP_SIZE = 14; // positions 0 to 13
const std::array<PRJ_UDIE_Popup_Entry, 10>& PRJ_UDIE_Popup_Entries();

// The entry's text in the current Language_Index: the label for English (0) and the four other
// languages; the menu's own English text for every other index ("Show Selected Die &Only" in place of
// "Show Selected Upper &Die Only" at position 0, and so on for positions 1 and 2).
std::string_view PRJ_UDIE_Popup_Text(const PRJ_UDIE_Popup_Entry& entry);

// True when the entry is greyed. active_kind: the active document window's kind (0 none); two_d: the
// project is two-dimensional. Copy and coarsener always; the three visibility commands with no
// window, a project model window (1) or the workspace window (2); the rotation axis in 2-D.
bool PRJ_UDIE_Popup_Greyed(const PRJ_UDIE_Popup_Entry& entry, std::int32_t active_kind, bool two_d);

// Runs a command chosen in the popup on the item. The visibility commands select the item (its models
// are then the marked ones of the stage lists) and send 2368, 2369 or 2367 to the frame; the rotation
// axis first opens the die's window (properties). Copy, coarsener and other identifiers do nothing.
void PRJ_UDIE_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);

// Brings the die's window forward when one is open, asks "Are you sure you want to delete '<label>' ?"
// (Yes, No, Cancel; task-modal); on Yes deletes the item with its record, rebuilds the tree and the
// stage lists, refreshes the upper dies' display copies, selects exactly the former parent (the group)
// and brings its stage's window forward. Another answer, an item without a parent, an item outside the
// table or a window that refused to close change nothing.
void PRJ_UDIE_Delete(PRJ_Tree_Target& item);

// Opens the die's project window: an open one is restored or activated; otherwise a document record
// is appended (kind 1, the item's kind, ordinal and entry, 520 x 610 pixels) and the window created,
// looking at the X-Y plane and fitted, titled PRJ_UDIE_Window_Title, with its model panel. The pane is
// then re-activated on the item. An item that is not an upper-die model of the table, or a window that
// cannot be made (its record goes again), changes nothing.
void PRJ_UDIE_Properties(PRJ_Tree_Target& item);

// Starts in-place editing of the item's label (PRJ_Tree_Edit_Label); the pane stores the edit.
void PRJ_UDIE_Edit_Label(PRJ_Tree_Target& item);

// The rotation-axis dialog for the die, through the axis hook with the die's document kind, item kind
// and ordinal, so that a dialog open on another model with the same ordinal (a workpiece 1 and an
// upper die 1) is not taken for this die's. Nothing when no window shows the die (the popup opens it
// first).
void PRJ_UDIE_Rotation_Axis(PRJ_Tree_Target& item);

// Writes the die's model to a file chosen by the user (STL or Bulk Data in 3-D, DXF in 2-D); after a
// written file the pane is re-activated on the item. A cancelled dialog writes nothing.
void PRJ_UDIE_Export(PRJ_Tree_Target& item);

// The first project window (kind 1) whose Sub_Kind and Index are the item's Kind and Ordinal: restored
// when minimised, else activated unless it is the active one. index := its document id, 0 when no
// window shows the item (nothing else happens then) or the item lies outside the table.
void PRJ_Activate_Document(PRJ_Tree_Target& item, std::int32_t& index);

// After an upper die was inserted: the open project window of the item (param 0, the root, is
// ignored) is fitted, brought forward and captioned "Project->Upper Die - " and the label. The same
// routine as PRJ_Show_Model_Window (model/stage_inserts.h) for the upper-die family.
void PRJ_Show_Upper_Die_Window(PRJ_Tree_Target& item);

// "Project->Upper Die: " followed by the label of tree entry `entry`.
std::string PRJ_UDIE_Window_Title(std::int32_t entry);
