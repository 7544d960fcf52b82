// Walks of the project-tree item table in the order the project pane shows it. The table keeps its
// entries in display order (entry 1 the root, every node before its children), so a walk of the
// whole tree below the root is a pass over entries 2 to nItem. The walks of the save and of the
// stroke-control check use it instead of asking the tree view.
#pragma once

#include "model/project_tree_items.h"

#include <algorithm>
#include <cstdint>

// Calls visit(entry, kind, ordinal) for every entry below the root, in display order. Entries that
// lie beyond any column of the table are not visited.
template <class Visit> void PRJ_Tree_Walk(const PRJ_Tree_Item& table, Visit visit) {
    const int extent = std::min({table.nItem, table.Kind.Count(), table.Ordinal.Count()});
    for (int entry = 2; entry <= extent; ++entry) {
        visit(entry, table.Kind(entry), table.Ordinal(entry));
    }
}
