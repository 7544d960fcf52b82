// The project-tree item table: one entry per node of the project tree, in the order the project pane
// shows them, held as eight parallel columns numbered from 1. Entry 1 is the root (the project,
// kind 0); every other entry names its parent. The pane mirrors this table: a node's item parameter
// is its entry number minus 1, and the entry's Ordinal is the number of the item's record in the
// project array of its kind.
//
// A command that adds an item raises nItem, grows the table to exactly nItem with PRJ_Resize_Items
// when the Kind column is shorter, and fills every column of the new entry; the table keeps no spare
// capacity.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int PRJ_ITEM_NAME_LENGTH = 261;

// A node of the project tree as the core knows it: an opaque key that the project pane gives out
// when it inserts the node. 0 means no node.
using Tree_Node_Key = std::intptr_t;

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
    Array_I4 Parent_ID;     // ID of the parent entry
    std::int32_t nItem = 0; // entries in use
};

// Releases all eight columns; nItem := 0.
void PRJ_Free_Items(PRJ_Tree_Item& table);

// Sizes all eight columns to n entries: entries 1 to min(extent, n) keep their contents, new ones are
// cleared (empty name, every number 0); a column that already has n entries is left as it is; n <= 0
// releases every column. nItem is the caller's and does not change.
void PRJ_Resize_Items(PRJ_Tree_Item& table, std::int32_t n);

// Removes entries first to last (inclusive) from all eight columns and closes the gap; nItem := the
// entries left (0, columns released, when none is). A range with last < first, first < 1 or last
// beyond the table changes nothing; on a released table only nItem is set to 0.
void PRJ_Delete_Items(PRJ_Tree_Item& table, std::int32_t first, std::int32_t last);

// Copies entry i of one table into entry j of another (or the same), all eight columns. Nothing
// happens when i or j lies outside its table's columns.
void PRJ_Copy_Item(const PRJ_Tree_Item& from, PRJ_Tree_Item& to, std::int32_t i, std::int32_t j);
