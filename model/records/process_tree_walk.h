// Walks of the project-tree item table in the order the project pane shows it. The table keeps its
// entries in the order they were added, not in display order: an item dropped on a group is appended
// at the end, after the groups of every later stage. A walk therefore goes by the tree the pane
// shows (PRJ_Tree_Shape_Build, model/tree/project_tree_rebuild.h): depth first, each node before its
// children, the children of a node in the pane's order. The save's assembly, the die numbering and
// the stage windows walk the tree this way instead of asking the tree view.
#pragma once

#include "model/records/project_tree_items.h"

#include <cstdint>
#include <vector>

// The entries below `entry` (1 the root; the entry itself not included) in display order. Entries
// the pane shows no node for, and entries beyond the Kind or Ordinal column, are left out; an entry
// outside the table has none below it.
std::vector<std::int32_t> PRJ_Tree_Entries_Below(const PRJ_Tree_Item& table, std::int32_t entry);

// Calls visit(entry, kind, ordinal) for every entry below `entry`, in display order.
template <class Visit> void PRJ_Tree_Walk_Below(const PRJ_Tree_Item& table, std::int32_t entry, Visit visit) {
    for (const std::int32_t e : PRJ_Tree_Entries_Below(table, entry))
        visit(e, table.Kind(e), table.Ordinal(e));
}

// The groups a walk is in: the workpiece group (kinds 10, 11) and the die group (12 to 15) met last.
// A model or condition item counts for a group only when it is one of that group's own children, so
// an item that stands elsewhere never fills the group walked before it. A walk that starts at a group
// starts in it.
struct PRJ_Tree_Groups {
    const PRJ_Tree_Item& Table;
    std::int32_t Workpiece = 0; // entry of the current workpiece group, 0 before the first
    std::int32_t Die = 0;       // entry of the current die group, 0 before the first
    PRJ_Tree_Groups(const PRJ_Tree_Item& table, std::int32_t start);
    // Notes a group met by the walk; other kinds change nothing.
    void Meet(std::int32_t entry, std::int32_t kind);
    // Whether `entry` is a child of the current workpiece group or die group.
    bool In_Workpiece(std::int32_t entry) const;
    bool In_Die(std::int32_t entry) const;
};

// The same below the root: the whole tree.
template <class Visit> void PRJ_Tree_Walk(const PRJ_Tree_Item& table, Visit visit) {
    PRJ_Tree_Walk_Below(table, 1, visit);
}
