// The stage that an Insert command of the document menu works on, found in the project-tree item
// table (model/records/project_tree_items.h) from the entry selected in the project pane. The table keeps
// the pane's display order, so the first stage below an entry in table order is the first one a
// depth-first walk of the tree meets.
#pragma once

#include <cstdint>

// The stage for a selected entry (numbered from 1; 0 or an entry outside the table finds nothing):
// the first stage below the project root or the process control, the stage itself, or for any other
// item the nearest stage above it. Returns the stage's entry number, 0 when there is none.
std::int32_t Find_Selected_Stage(std::int32_t selected);

// The first stage below `entry` in display order, 0 when none.
std::int32_t Find_Stage_Below(std::int32_t entry);

// The nearest stage among the parents of `entry`, 0 when the walk reaches the root or leaves the
// table first.
std::int32_t Find_Stage_Above(std::int32_t entry);
