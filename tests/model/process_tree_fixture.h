// A small project tree for the save and check tests: entries appended in display order under the
// root with their kind and ordinal, the way the tree builders append them.
#pragma once

#include "model/project_record.h"

#include <cstdint>

namespace process_tree_fixture {

// Empties the item table and puts the root (kind 0) in entry 1.
inline void Start_Tree() {
    PRJ_Free_Items(PRJ.Tree_Item);
    PRJ_Resize_Items(PRJ.Tree_Item, 1);
    PRJ.Tree_Item.nItem = 1;
    PRJ.Tree_Item.Kind(1) = 0;
    PRJ.Tree_Item.ID(1) = 0;
}

// Appends an entry of the given kind and ordinal; the parent is not needed by the walks.
inline void Add(std::int32_t kind, std::int32_t ordinal) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int n = t.nItem + 1;
    PRJ_Resize_Items(t, n);
    t.nItem = n;
    t.Kind(n) = kind;
    t.Ordinal(n) = ordinal;
    t.ID(n) = n - 1;
}

} // namespace process_tree_fixture
