#include "model/records/process_tree_walk.h"

#include "model/records/project_tree_shape.h"

#include <algorithm>

std::vector<std::int32_t> PRJ_Tree_Entries_Below(const PRJ_Tree_Item& table, std::int32_t entry) {
    std::vector<std::int32_t> below;
    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(table, shape);
    if (!shape.Shown(entry)) return below;
    const std::int32_t extent = std::min(table.Kind.Count(), table.Ordinal.Count());
    // Depth first without recursion: the children of a node go on the stack in reverse, so the first
    // comes off first.
    std::vector<std::int32_t> open(shape.Children[static_cast<std::size_t>(entry)].rbegin(),
                                   shape.Children[static_cast<std::size_t>(entry)].rend());
    while (!open.empty()) {
        const std::int32_t e = open.back();
        open.pop_back();
        if (e <= extent) below.push_back(e);
        const std::vector<std::int32_t>& children = shape.Children[static_cast<std::size_t>(e)];
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    return below;
}

namespace {

bool Is_Workpiece_Group(std::int32_t kind) { return kind == 10 || kind == 11; }
bool Is_Die_Group(std::int32_t kind) { return kind >= 12 && kind <= 15; }

} // namespace

PRJ_Tree_Groups::PRJ_Tree_Groups(const PRJ_Tree_Item& table, std::int32_t start) : Table(table) {
    if (start >= 1 && start <= std::min(table.nItem, table.Kind.Count())) Meet(start, table.Kind(start));
}

void PRJ_Tree_Groups::Meet(std::int32_t entry, std::int32_t kind) {
    if (Is_Workpiece_Group(kind)) Workpiece = entry;
    if (Is_Die_Group(kind)) Die = entry;
}

bool PRJ_Tree_Groups::In_Workpiece(std::int32_t entry) const {
    return Workpiece != 0 && entry <= Table.Parent_ID.Count() &&
           std::int64_t{Table.Parent_ID(entry)} + 1 == Workpiece;
}

bool PRJ_Tree_Groups::In_Die(std::int32_t entry) const {
    return Die != 0 && entry <= Table.Parent_ID.Count() && std::int64_t{Table.Parent_ID(entry)} + 1 == Die;
}
