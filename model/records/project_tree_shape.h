// The shape of the project tree as the pane shows it, read from the item table PRJ.Tree_Item alone:
// which entries get a node, under which parent, in which order. The tree's rebuild, the stage
// windows, the post view's stage lists and the walks in display order all read it.
#pragma once

#include "model/records/project_tree_items.h"

#include <cstdint>
#include <vector>

// The pass of the rebuild that inserts an item of `kind` (1 to 16, in this order: process control,
// stages, workpiece, upper-die and lower-die groups, symmetry, forming, workpiece, upper-die and
// lower-die models, materials, presses, frictions, die types, workpiece heat, die heat); 0 for a kind
// that gets no node (the root is inserted before the passes).
int PRJ_Tree_Pass(std::int32_t kind);

// The tree a rebuild makes of a table. Entry 1 is the root; every other entry is placed in its pass
// as the last child of its parent (entry Parent_ID + 1), so the children of one node come kind group
// first and entry number second. An entry of a kind without a pass, a second root (kind 0 after entry
// 1), or one whose parent got no node earlier gets no node.
struct PRJ_Tree_Shape {
    // Parent entry of each entry (index = entry number; index 0 unused); 0 for the root and for
    // entries without a node.
    std::vector<std::int32_t> Parent;
    // Children of each entry in node order; Children[0] holds the root alone (when the table has one).
    std::vector<std::vector<std::int32_t>> Children;
    // Position of each entry among its parent's children; -1 without a node.
    std::vector<std::int32_t> Row;
    bool Shown(std::int32_t entry) const {
        return entry >= 1 && entry < static_cast<std::int32_t>(Row.size()) && Row[entry] >= 0;
    }
};
void PRJ_Tree_Shape_Build(const PRJ_Tree_Item& table, PRJ_Tree_Shape& shape);
