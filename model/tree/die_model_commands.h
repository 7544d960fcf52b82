// What the user can do with a model item of the project tree: a workpiece model (kinds 30 to 33,
// ordinal = its record in PRJ_WPCS), an upper-die model (34 to 37, PRJ_UDIE) or a lower-die model (38
// to 41, PRJ_LDIE). The right-click popup (show only this model, show all but it, swap its visibility,
// rename, delete, rotation axis for dies, export, properties) and the commands that the project pane's
// Delete, Enter and F2 call directly. The three families share one design and one set of routines,
// which take the family by its first tree kind (30, 34 or 38, see model/tree/single_model_window.h); the
// routines named after one family are what the pane and the popups call. Also the routine other
// model commands share: bringing forward the project window that shows a model item.
//
// A model's project window is a document of kind 1 whose Sub_Kind and Index are the item's Kind and
// Ordinal (model/tree/single_model_window.h). The user interface's side (creating and showing windows, the
// model panel, the rotation-axis dialog, selecting and editing nodes) goes through acts and sinks.
#pragma once

#include "model/bodies/model_window.h"
#include "model/tree/result_insert.h"
#include "model/tree/single_model_window.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The popup commands, the same in the three families.
enum PRJ_Model_Item_Command : std::int32_t {
    PRJ_CMD_MODEL_SHOW_ONLY = 4031,   // document command 2368
    PRJ_CMD_MODEL_SHOW_OTHERS = 4032, // document command 2369
    PRJ_CMD_MODEL_SWAP = 4033,        // document command 2367
    PRJ_CMD_MODEL_RENAME = 4034,
    PRJ_CMD_MODEL_COPY = 4035, // always greyed, does nothing
    PRJ_CMD_MODEL_DELETE = 4036,
    PRJ_CMD_MODEL_COARSENER = 4037, // always greyed, does nothing
    PRJ_CMD_MODEL_AXIS = 4038,      // dies: rotation axis; workpieces: metal flow lines, greyed
    PRJ_CMD_MODEL_EXPORT = 4039,
    PRJ_CMD_MODEL_PROPERTIES = 4040,
};

// The same identifiers under the upper-die names.
enum PRJ_UDIE_Model_Command : std::int32_t {
    PRJ_CMD_UDIE_MODEL_SHOW_ONLY = PRJ_CMD_MODEL_SHOW_ONLY,
    PRJ_CMD_UDIE_MODEL_SHOW_OTHERS = PRJ_CMD_MODEL_SHOW_OTHERS,
    PRJ_CMD_UDIE_MODEL_SWAP = PRJ_CMD_MODEL_SWAP,
    PRJ_CMD_UDIE_MODEL_RENAME = PRJ_CMD_MODEL_RENAME,
    PRJ_CMD_UDIE_MODEL_COPY = PRJ_CMD_MODEL_COPY,
    PRJ_CMD_UDIE_MODEL_DELETE = PRJ_CMD_MODEL_DELETE,
    PRJ_CMD_UDIE_MODEL_COARSENER = PRJ_CMD_MODEL_COARSENER,
    PRJ_CMD_UDIE_MODEL_AXIS = PRJ_CMD_MODEL_AXIS,
    PRJ_CMD_UDIE_MODEL_EXPORT = PRJ_CMD_MODEL_EXPORT,
    PRJ_CMD_UDIE_MODEL_PROPERTIES = PRJ_CMD_MODEL_PROPERTIES,
};

// One entry of a model popup (menu "PRJ -> WPCS" for workpieces, "PRJ -> DIES" for both die
// families): its fixed position (separators at 3, 7, 10 and 12), its command, the menu's own English
// text, and its label in English, simplified Chinese, traditional Chinese, Japanese and Korean.
struct PRJ_Model_Popup_Entry {
    int Position;
    std::int32_t Command;
    std::string_view Resource;
    std::array<std::string_view, 5> Text;
};
using PRJ_UDIE_Popup_Entry = PRJ_Model_Popup_Entry;
inline constexpr int PRJ_MODEL_POPUP_SIZE = 14; // positions 0 to 13
inline constexpr int PRJ_UDIE_POPUP_SIZE = PRJ_MODEL_POPUP_SIZE;

// The popup table of a family (30, 34 or 38; any other value gives the upper dies' table). The three
// differ in the texts of the visibility commands and of position 9.
const std::array<PRJ_Model_Popup_Entry, 10>& PRJ_Model_Popup_Entries(std::int32_t family);
const std::array<PRJ_Model_Popup_Entry, 10>& PRJ_UDIE_Popup_Entries();

// The entry's text in the current Language_Index: the label for English (0) and the four other
// languages; the menu's own English text for every other index ("Show Selected Die &Only" in place of
// "Show Selected Upper &Die Only" at position 0, and so on for positions 1 and 2).
std::string_view PRJ_Model_Popup_Text(const PRJ_Model_Popup_Entry& entry);
std::string_view PRJ_UDIE_Popup_Text(const PRJ_Model_Popup_Entry& entry);

// True when the entry is greyed. active_kind: the active document window's kind (0 none); two_d: the
// project is two-dimensional. Copy and coarsener always; the three visibility commands with no
// window, a project model window (1) or the workspace window (2); position 9 always for workpieces
// (metal flow lines) and in 2-D for dies (rotation axis).
bool PRJ_Model_Popup_Greyed(std::int32_t family, const PRJ_Model_Popup_Entry& entry, std::int32_t active_kind,
                            bool two_d);
bool PRJ_UDIE_Popup_Greyed(const PRJ_Model_Popup_Entry& entry, std::int32_t active_kind, bool two_d);

// Runs a command chosen in the popup of a family on the item. The visibility commands select the item
// (its models are then the marked ones of the stage lists) and send 2368, 2369 or 2367 to the frame;
// the rotation axis of a die first opens the die's window (properties). Copy, coarsener, the
// workpieces' position 9 and other identifiers do nothing.
void PRJ_Model_Popup_Command(std::int32_t family, PRJ_Tree_Target& item, std::int32_t command);
void PRJ_UDIE_Popup_Command(PRJ_Tree_Target& item, std::int32_t command);
void PRJ_WPCS_Command(PRJ_Tree_Target& item, std::int32_t command);
void PRJ_LDIE_Command(PRJ_Tree_Target& item, std::int32_t command);

// Brings the model's window forward when one is open, asks "Are you sure you want to delete '<label>'
// ?" (Yes, No, Cancel; task-modal); on Yes deletes the item with its record, rebuilds the tree and the
// stage lists, refreshes the family's display copies, selects exactly the former parent (the group)
// and brings its stage's window forward. Another answer, an item without a parent, an item outside the
// table or a window that refused to close change nothing.
void PRJ_Model_Delete(std::int32_t family, PRJ_Tree_Target& item);
void PRJ_UDIE_Delete(PRJ_Tree_Target& item);
void PRJ_WPCS_Delete(PRJ_Tree_Target& item);
void PRJ_LDIE_Delete(PRJ_Tree_Target& item);

// Opens the die's project window or brings it forward (PRJ_Model_Document of family 34).
void PRJ_UDIE_Properties(PRJ_Tree_Target& item);

// Starts in-place editing of the item's label (PRJ_Tree_Edit_Label); the pane stores the edit.
void PRJ_UDIE_Edit_Label(PRJ_Tree_Target& item);
void PRJ_WPCS_Edit_Label(PRJ_Tree_Target& item);
void PRJ_LDIE_Edit_Label(PRJ_Tree_Target& item);

// The rotation-axis dialog for a die model whose window is open, through the axis hook with the
// window's document kind, the item's kind and its ordinal, so that a dialog open on another model with
// the same ordinal (a workpiece 2 and a lower die 2) is not taken for this die's. The workspace's
// remembered row is cleared and the item becomes the pane's pending item. Nothing when the item is no
// die model of the family or no window shows it. PRJ_LDIE_Rotation_Axis opens the lower die's window
// first (PRJ_LDIE_Properties); PRJ_UDIE_Rotation_Axis needs the window open (the popup opens it).
void PRJ_Model_Rotation_Axis(std::int32_t family, PRJ_Tree_Target& item);
void PRJ_UDIE_Rotation_Axis(PRJ_Tree_Target& item);
void PRJ_LDIE_Rotation_Axis(PRJ_Tree_Target& item);

// Writes the item's model to a file chosen by the user (STL or Bulk Data in 3-D, DXF in 2-D), the
// item's label proposed as the file name; after a written file the pane is re-activated on the item.
// A cancelled dialog, an item that is no model of the family or an ordinal without a record write
// nothing.
void PRJ_Model_Export(std::int32_t family, PRJ_Tree_Target& item);
void PRJ_UDIE_Export(PRJ_Tree_Target& item);
void PRJ_WPCS_Export(PRJ_Tree_Target& item);
void PRJ_LDIE_Export(PRJ_Tree_Target& item);

// The first project window (kind 1) whose Sub_Kind and Index are the item's Kind and Ordinal: restored
// when minimised, else activated unless it is the active one. index := its document id, 0 when no
// window shows the item (nothing else happens then) or the item lies outside the table.
void PRJ_Activate_Document(PRJ_Tree_Target& item, std::int32_t& index);

// After an upper die was inserted: the open project window of the item (param 0, the root, is
// ignored) is fitted, brought forward and captioned "Project->Upper Die - " and the label. The same
// routine as PRJ_Show_Model_Window (model/tree/stage_inserts.h) for the upper-die family.
void PRJ_Show_Upper_Die_Window(PRJ_Tree_Target& item);
