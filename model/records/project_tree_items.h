// The project-tree item table: one entry per node of the project tree, held as nine parallel columns
// numbered from 1 (the project pane shows them in the order of model/records/process_tree_walk.h). Entry 1 is
// the root (the project, kind 0); every other entry names its parent. The pane mirrors this table: a node's
// item parameter is its entry number minus 1, and the entry's Ordinal is the number of the item's record in
// the project array of its kind.
//
// A command that adds an item raises nItem, grows the table to exactly nItem with PRJ_Resize_Items
// when the Kind column is shorter, and fills every column of the new entry; the table keeps no spare
// capacity.
#pragma once

#include "base/typed_array.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int PRJ_ITEM_NAME_LENGTH = 261;

// A node of the project tree as the core knows it: an opaque key that the project pane gives out
// when it inserts the node. 0 means no node.
using Tree_Node_Key = std::intptr_t;

// Kinds of the entries; the kind is also the image of the node. Within a range the kind tells the
// state of the record the item shows (rotation axis, material model, press motion, friction model,
// die type); 11, 13, 15, 31-33, 36, 37, 40 and 41 are counted with their ranges but never appended
// by the tree builders.
enum PRJ_Item_Kind : std::int32_t {
    PRJ_ITEM_ROOT = 0,
    PRJ_ITEM_PROCESS = 1,
    PRJ_ITEM_STAGE = 2,
    PRJ_ITEM_WORKPIECE = 10,  // workpiece group; counted with 11
    PRJ_ITEM_UPPER_DIE = 12,  // upper-die group; counted with 13
    PRJ_ITEM_LOWER_DIE = 14,  // lower-die group; counted with 15
    PRJ_ITEM_SYMMETRY = 16,   // symmetry axis (2-D) or symmetry planes (3-D)
    PRJ_ITEM_FORMING = 17,    // forming condition of a stage (Zaveduv)
    PRJ_ITEM_WPCS_MODEL = 30, // workpiece model; range 30-33
    PRJ_ITEM_UDIE_MODEL = 34, // upper-die model without rotation axis; range 34-37
    PRJ_ITEM_UDIE_MODEL_AXIS = 35,
    PRJ_ITEM_LDIE_MODEL = 38, // lower-die model without rotation axis; range 38-41
    PRJ_ITEM_LDIE_MODEL_AXIS = 39,
    PRJ_ITEM_MATERIAL = 50, // workpiece material; 51 for the material models -2, 2, 5, 6, 7, 9, 16
    PRJ_ITEM_MATERIAL_2 = 51,
    PRJ_ITEM_DIE_MATERIAL = 52, // die material; 53 for the same material models
    PRJ_ITEM_DIE_MATERIAL_2 = 53,
    PRJ_ITEM_PRESS = 60, // press; 60-65 by the motion
    PRJ_ITEM_PRESS_LAST = 65,
    PRJ_ITEM_FRICTION = 70, // 70 Coulomb, 71 constant shear, 72 sticking, 73 hybrid
    PRJ_ITEM_FRICTION_LAST = 73,
    PRJ_ITEM_HEATWPCS = 80,
    PRJ_ITEM_HEATDIES = 81,
    PRJ_ITEM_TYPEDIES = 90, // die condition; die type = kind - 89
    PRJ_ITEM_TYPEDIES_LAST = 97,
};

struct PRJ_Tree_Item {
    Array_Chr<PRJ_ITEM_NAME_LENGTH> Name; // label of the node: UTF-8, ended by a NUL, blank-padded
    Array_I4 Kind;                        // item kind; also the image of its node
    // Record of the item in the array of its kind: the stage number for a stage, the Zaveduv and
    // Local_Remesh entry for a forming condition, the WPCS entry for a workpiece, and so on.
    Array_I4 Ordinal;
    Array_I4 Expanded; // 1 while the node is expanded; a new item starts expanded
    Typed_Array<Tree_Node_Key> Node;
    Array_I4 ID; // item parameter of the node: entry number - 1; a delete negates it to mark removals
    Typed_Array<Tree_Node_Key> Parent_Node;
    Array_I4 Parent_ID; // ID of the parent entry
    // The entry's identity: a number given when the entry is appended and to no other entry of the run,
    // which moves with the entry when entries before it go. It is kept in memory only: no file holds it.
    Typed_Array<std::int64_t> Serial;
    std::int32_t nItem = 0; // entries in use
};

// Releases all nine columns; nItem := 0.
void PRJ_Free_Items(PRJ_Tree_Item& table);

// Sizes all nine columns to n entries: entries 1 to min(extent, n) keep their contents, new ones are
// cleared (empty name, every number 0); a column that already has n entries is left as it is; n <= 0
// releases every column. nItem is the caller's and does not change.
void PRJ_Resize_Items(PRJ_Tree_Item& table, std::int32_t n);

// Removes entries first to last (inclusive) from all nine columns and closes the gap; nItem := the
// entries left (0, columns released, when none is). A range with last < first, first < 1 or last
// beyond the table changes nothing; on a released table only nItem is set to 0.
void PRJ_Delete_Items(PRJ_Tree_Item& table, std::int32_t first, std::int32_t last);

// Copies entry i of one table into entry j of another (or the same), all nine columns. Nothing
// happens when i or j lies outside its table's columns.
void PRJ_Copy_Item(const PRJ_Tree_Item& from, PRJ_Tree_Item& to, std::int32_t i, std::int32_t j);

// ---------------------------------------------------------------------------------------------
// Appending entries. Every tree builder adds entries through PRJ_Append_Item and never deletes one;
// only the process-control tree builders restart the table (PRJ_Restart_Items).

// A label: 261 characters holding the UTF-8 text, one NUL and blanks after it.
using PRJ_Item_Label = Fixed_Text<PRJ_ITEM_NAME_LENGTH>;

// Entries 1 to nItem whose kind lies in first_kind .. last_kind (inclusive). Ordinals that count
// items run over the whole table, so numbers run through the whole project.
std::int32_t PRJ_Count_Items(const PRJ_Tree_Item& table, std::int32_t first_kind, std::int32_t last_kind);

// Appends entry n = nItem + 1: grows the columns to n with PRJ_Resize_Items when any holds fewer
// (larger columns are not resized), then writes label, kind, ordinal, expanded flag 1, ID n - 1,
// parent_id and a new serial. Node and Parent_Node keep what the columns held; the pane sets them when it
// mirrors the table. Returns the new entry's ID (n - 1), the parent id of its children.
std::int32_t PRJ_Append_Item(PRJ_Tree_Item& table, const PRJ_Item_Label& label, std::int32_t kind,
                             std::int32_t ordinal, std::int32_t parent_id);

// The entry (1 ..) whose serial is `serial`; 0 when no entry in use has it (and for serial 0).
std::int32_t PRJ_Find_Serial(const PRJ_Tree_Item& table, std::int64_t serial);

// Restarts the table at one entry without releasing it (later entries are overwritten, stale ones
// beyond nItem stay until then) and writes entry 1: the given label, kind 0, ordinal 0, expanded 1,
// ID 0, parent id 0, parent node 0.
void PRJ_Restart_Items(PRJ_Tree_Item& table, const PRJ_Item_Label& root_label);

// A number written as text of minimal width without blanks: 2 -> "2", 12 -> "12", -3 -> "-3".
std::string PRJ_Number_Text(std::int32_t n);

// A generated label: the text, one NUL, blanks to the end. A text of 261 bytes or more is cut to
// 260 without splitting a UTF-8 character, so the NUL always fits.
PRJ_Item_Label PRJ_Label_Text(std::string_view text);

// The label of an item whose record has its named flag 1: the 80-character name as it stands, with
// its trailing blanks, one NUL, blanks to the end. The same in every language.
PRJ_Item_Label PRJ_Label_Named(const Fixed_Text<80>& name);

// The label of a record item: its name when named is 1, else word and number joined without a blank
// (HeatDIES2).
PRJ_Item_Label PRJ_Label_Record(const Fixed_Text<80>& name, std::uint8_t named, std::string_view word,
                                std::int32_t number);
