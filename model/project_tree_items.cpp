#include "model/project_tree_items.h"

#include <algorithm>

namespace {

// Entries that exist in every column.
int Item_Extent(const PRJ_Tree_Item& t) {
    return std::min({t.Name.Count(), t.Kind.Count(), t.Ordinal.Count(), t.Expanded.Count(), t.Node.Count(),
                     t.ID.Count(), t.Parent_Node.Count(), t.Parent_ID.Count()});
}

} // namespace

void PRJ_Free_Items(PRJ_Tree_Item& table) {
    table.Name.Free();
    table.Kind.Free();
    table.Ordinal.Free();
    table.Expanded.Free();
    table.Node.Free();
    table.ID.Free();
    table.Parent_Node.Free();
    table.Parent_ID.Free();
    table.nItem = 0;
}

void PRJ_Resize_Items(PRJ_Tree_Item& table, std::int32_t n) {
    table.Name.Resize(n);
    table.Kind.Resize(n);
    table.Ordinal.Resize(n);
    table.Expanded.Resize(n);
    table.Node.Resize(n);
    table.ID.Resize(n);
    table.Parent_Node.Resize(n);
    table.Parent_ID.Resize(n);
}

void PRJ_Delete_Items(PRJ_Tree_Item& table, std::int32_t first, std::int32_t last) {
    if (!table.Name.Allocated()) {
        PRJ_Free_Items(table);
        return;
    }
    // Every column must hold the range, so that the columns stay parallel.
    const int extent = Item_Extent(table);
    if (first < 1 || last < first || last > extent) return;
    table.Name.Delete(first, last);
    table.Kind.Delete(first, last);
    table.Ordinal.Delete(first, last);
    table.Expanded.Delete(first, last);
    table.Node.Delete(first, last);
    table.ID.Delete(first, last);
    table.Parent_Node.Delete(first, last);
    table.Parent_ID.Delete(first, last);
    table.nItem = table.Name.Count();
}

void PRJ_Copy_Item(const PRJ_Tree_Item& from, PRJ_Tree_Item& to, std::int32_t i, std::int32_t j) {
    if (i < 1 || i > Item_Extent(from) || j < 1 || j > Item_Extent(to)) return;
    to.Name(j) = from.Name(i);
    to.Kind(j) = from.Kind(i);
    to.Ordinal(j) = from.Ordinal(i);
    to.Expanded(j) = from.Expanded(i);
    to.Node(j) = from.Node(i);
    to.ID(j) = from.ID(i);
    to.Parent_Node(j) = from.Parent_Node(i);
    to.Parent_ID(j) = from.Parent_ID(i);
}
