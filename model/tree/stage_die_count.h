// Die numbering over the project tree. The dies of a simulation model are numbered 1, 2, 3, ... by
// their die groups (upper and lower, kinds 12 to 15) in the order the project tree shows them,
// across all stages. A stroke-control point or a slave-motion link names a die by its model instead
// (+k upper-die model k, -k lower-die model k); the walk below gives, per model ordinal, the number
// of the die group that holds the model.
#pragma once

#include "model/records/process_settings.h"

#include "base/typed_array.h"
#include "model/records/project_tree_items.h"

#include <cstdint>

// True when entry `entry` of the item table lies below entry `ancestor` (its parent, the parent's
// parent, ...). An entry whose parent chain leaves the table or loops is below nothing.
bool PRJ_Entry_Is_Below(const PRJ_Tree_Item& table, std::int32_t entry, std::int32_t ancestor);

// Walks the entries of PRJ.Tree_Item below `entry` (1 is the root; the entry itself is not
// examined) in display order: each die group item adds 1 to `count`, each upper-die model item
// (kinds 34 to 37) among a die group's children sets upper(ordinal) := count and each lower-die model
// item (38 to 41) lower(ordinal) := count; a model item outside the die groups names no die. The caller sets
// `count` (0 for the whole tree) and may size the tables beforehand; a table shorter than an ordinal the tree
// holds is grown to it (new entries 0, lower bound 1), so every model the tree holds gets its entry. Ordinals
// below 1 are passed over.
void PRJ_Count_Stage_Dies(std::int32_t entry, std::int32_t& count, Array_I4& upper, Array_I4& lower);

// The die number that a signed model reference names in the tables of PRJ_Count_Stage_Dies:
// upper(ref) for ref > 0, lower(-ref) for ref < 0; 0 for ref 0 and for a reference beyond its table.
std::int32_t PRJ_Die_Of_Model(std::int32_t ref, const Array_I4& upper, const Array_I4& lower);

// A slave-motion link of die `own` (press kind 102) from model references to die numbers: both
// references become the numbers of the dies that hold those models, with die `own` first when it is
// the second one named. A link with a missing reference or node is left as it is.
void PRJ_Slave_Link_To_Dies(Die_Condition_Data& die, std::int32_t own, const Array_I4& upper,
                            const Array_I4& lower);
