// A small project tree for the save and check tests: entries appended with their kind and ordinal
// under the parent the tree builders give them.
#pragma once

#include "model/records/project_record.h"

#include <cstdint>

namespace process_tree_fixture {

// Empties the item table and puts the root (kind 0) in entry 1.
inline void Start_Process_Tree() {
    PRJ_Free_Items(PRJ.Tree_Item);
    PRJ_Resize_Items(PRJ.Tree_Item, 1);
    PRJ.Tree_Item.nItem = 1;
    PRJ.Tree_Item.Kind(1) = 0;
    PRJ.Tree_Item.ID(1) = 0;
}

// Appends an entry of the given kind and ordinal under the parent the tree builders give it: the
// process control and the stages under the root, the groups, symmetry and forming items under the
// last stage, every other item under the last group (or the last stage when there is none yet).
inline void Add(std::int32_t kind, std::int32_t ordinal) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t stage = 1;
    std::int32_t group = 0;
    for (int i = 2; i <= t.nItem; ++i) {
        if (t.Kind(i) == 2) {
            stage = i;
            group = 0;
        } else if (t.Kind(i) >= 10 && t.Kind(i) <= 15) {
            group = i;
        }
    }
    std::int32_t parent = 1;
    if (kind >= 10 && kind <= 17)
        parent = stage;
    else if (kind != 1 && kind != 2)
        parent = group != 0 ? group : stage;
    const int n = t.nItem + 1;
    PRJ_Resize_Items(t, n);
    t.nItem = n;
    t.Kind(n) = kind;
    t.Ordinal(n) = ordinal;
    t.ID(n) = n - 1;
    t.Parent_ID(n) = parent - 1;
}

} // namespace process_tree_fixture
