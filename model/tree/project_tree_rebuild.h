// How the project pane reads the item table PRJ.Tree_Item: the shape of the tree a rebuild makes
// (which entries get a node, under which parent, in which order), the selection of an item by kind
// and ordinal, the first items of an empty table, the storing of an edited label, and the one
// routine per item kind and action (properties, rename, delete) that the pane's keys and double
// click reach.
//
// The pane never edits nodes one by one: a command saves the expanded states, changes the table and
// the records, has the tree rebuilt (PRJ_Tree_Rebuild) and selects the item it worked on.
#pragma once

#include "model/records/project_tree_shape.h"
#include "model/tree/result_insert.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// The entry that PRJ_Tree_Select_Item (kind, ordinal) selects, 0 when none. ordinal > 0: the first
// entry of the kind's family ({1}, {2}, {10, 11}, {12, 13}, {14, 15}, {16}, {17}, {30-33}, {34-37},
// {38-41}, {50, 51}, {52, 53}, {60-65}, {70-73}, {80}, {81}, {90-97}; any other kind stands for kind 0)
// with that ordinal; ordinal < 0: the first entry of exactly `kind` with the ordinal's absolute value,
// and the caller's ordinal is made positive; ordinal 0: none.
std::int32_t PRJ_Tree_Find_Select_Entry(std::int32_t kind, std::int32_t& ordinal);

// Selects the item found as above through the pane's select sink (PRJ_Tree_Select_Item (entry)).
// Nothing when none is found.
void PRJ_Tree_Select_Item(std::int32_t kind, std::int32_t& ordinal);

// Gives an empty table its first items: the root (the project title, expanded), the process control
// and stage 1 with its groups, symmetry and forming items. A table of more than one entry is kept.
void PRJ_Tree_Init_Items();

// Whether the label of an item of `kind` may be edited: not for the process control, stages, groups,
// symmetry and forming items (1, 2, 10 to 17).
bool PRJ_Tree_Label_Editable(std::int32_t kind);

// Stores an edited label: the text becomes the label of the entry (at most 260 bytes) and, by the
// entry's kind, the name of the record it stands for (at most 79 bytes) with the record's name flag
// set: models (30 to 41), materials, presses, frictions, heats and die types; for the root the
// project title (at most 260 bytes) of the project and of the workspace's copy. Texts are cut at a
// character boundary. Other kinds, and records outside their arrays, store the label only. An entry
// outside the table changes nothing.
void PRJ_Tree_Store_Label(std::int32_t entry, std::string_view text);

// The routine of one action per item kind. The pane calls PRJ_Tree_Item_Action with the item it
// acted on (its node and its ID); the routine is chosen by the kind of entry ID + 1. The root's
// properties are the project-information dialog, which installs itself (PRJ_Info_Install_Actions).
// Routines the tree commands already have are installed from the start: properties of the upper-die
// groups and the materials; rename (the label editor, PRJ_Tree_Edit_Label) of every kind whose
// label is editable; delete of the upper-die groups and the materials. The other kinds that have a
// delete command (stages, workpiece and lower-die groups, models, presses, frictions, heats, die
// types) ask and delete the item with its subtree until their own routine is installed, and the
// other kinds with properties tell the user that these are not available yet. Symmetry items, the
// root, the process control and the forming items have no delete.
enum PRJ_Tree_Action : int { PRJ_ACTION_PROPERTIES = 0, PRJ_ACTION_RENAME = 1, PRJ_ACTION_DELETE = 2 };
using PRJ_Tree_Item_Routine = std::function<void(PRJ_Tree_Target& item)>;
// Installs `routine` for kinds first to last of an action; an empty routine restores the standing one.
void PRJ_Tree_Set_Item_Action(int action, std::int32_t first_kind, std::int32_t last_kind,
                              PRJ_Tree_Item_Routine routine);
// Runs the action's routine of the item's kind; nothing for an ID outside the table or a kind
// without a routine.
void PRJ_Tree_Item_Action(int action, PRJ_Tree_Target& item);

// The caret of the project tree moved from entry old_entry to new_entry (0 none): the highlighting
// of the selected item in the stage windows follows it through the sink. No-op without one.
void PRJ_Pane_Selection_Changed(std::int32_t old_entry, std::int32_t new_entry);
void PRJ_Set_Pane_Selection_Sink(std::function<void(std::int32_t old_entry, std::int32_t new_entry)> sink);
