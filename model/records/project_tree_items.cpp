/*
 * Keeps the nine columns of an item table in step, so that one index reads one entry across them.
 * Appending raises nItem and grows the columns only when one is too short; restarting merely sets
 * nItem back, so the columns may hold stale entries beyond it. Searches and counts therefore stop
 * at nItem, while deleting and copying check their ranges against the column extents. The label
 * functions build the fixed-size text that goes into Name.
 */
#include "model/records/project_tree_items.h"

#include <algorithm>
#include <cstring>

namespace {

// Entries that exist in every column.
int Project_Tree_Items_Item_Extent(const PRJ_Tree_Item& t) {
    // The shortest column decides: eight columns of 12 entries and one of 11 give 11.
    return std::min({t.Name.Count(), t.Kind.Count(), t.Ordinal.Count(), t.Expanded.Count(), t.Node.Count(),
                     t.ID.Count(), t.Parent_Node.Count(), t.Parent_ID.Count(), t.Serial.Count()});
}

// The serial of the next entry appended to any table: never handed out twice in a run.
std::int64_t Next_Serial() {
    // Counting starts at 1, which leaves 0 free to mean no entry in PRJ_Find_Serial.
    static std::int64_t last = 0;
    return ++last;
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
    table.Serial.Free();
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
    table.Serial.Resize(n);
}

void PRJ_Delete_Items(PRJ_Tree_Item& table, std::int32_t first, std::int32_t last) {
    if (!table.Name.Allocated()) {
        PRJ_Free_Items(table);
        return;
    }
    // Every column must hold the range, so that the columns stay parallel.
    const int extent = Project_Tree_Items_Item_Extent(table);
    if (first < 1 || last < first || last > extent) return;
    table.Name.Delete(first, last);
    table.Kind.Delete(first, last);
    table.Ordinal.Delete(first, last);
    table.Expanded.Delete(first, last);
    table.Node.Delete(first, last);
    table.ID.Delete(first, last);
    table.Parent_Node.Delete(first, last);
    table.Parent_ID.Delete(first, last);
    table.Serial.Delete(first, last);
    table.nItem = table.Name.Count();
}

void PRJ_Copy_Item(const PRJ_Tree_Item& from, PRJ_Tree_Item& to, std::int32_t i, std::int32_t j) {
    // j may lie beyond nItem as long as the columns reach it; nItem is not raised here.
    if (i < 1 || i > Project_Tree_Items_Item_Extent(from) || j < 1 || j > Project_Tree_Items_Item_Extent(to))
        return;
    to.Name(j) = from.Name(i);
    to.Kind(j) = from.Kind(i);
    to.Ordinal(j) = from.Ordinal(i);
    to.Expanded(j) = from.Expanded(i);
    to.Node(j) = from.Node(i);
    to.ID(j) = from.ID(i);
    to.Parent_Node(j) = from.Parent_Node(i);
    to.Parent_ID(j) = from.Parent_ID(i);
    // The copy carries the same serial, so while both entries are in use in one table
    // PRJ_Find_Serial returns the lower-numbered one.
    to.Serial(j) = from.Serial(i);
}

std::int32_t PRJ_Count_Items(const PRJ_Tree_Item& table, std::int32_t first_kind, std::int32_t last_kind) {
    const int n = std::min(table.nItem, table.Kind.Count());
    std::int32_t count = 0;
    for (int i = 1; i <= n; ++i) {
        if (table.Kind(i) >= first_kind && table.Kind(i) <= last_kind) ++count;
    }
    return count;
}

std::int32_t PRJ_Append_Item(PRJ_Tree_Item& table, const PRJ_Item_Label& label, std::int32_t kind,
                             std::int32_t ordinal, std::int32_t parent_id) {
    const std::int32_t n = table.nItem + 1;
    table.nItem = n;
    if (!table.Name.Allocated() || Project_Tree_Items_Item_Extent(table) < n) PRJ_Resize_Items(table, n);
    table.Name(n) = label;
    table.Kind(n) = kind;
    table.Ordinal(n) = ordinal;
    table.Expanded(n) = 1;
    // Parent_ID uses the same numbering: a child with Parent_ID 4 hangs under entry 5.
    table.ID(n) = n - 1;
    table.Parent_ID(n) = parent_id;
    table.Serial(n) = Next_Serial();
    return n - 1;
}

std::int32_t PRJ_Find_Serial(const PRJ_Tree_Item& table, std::int64_t serial) {
    if (serial == 0) return 0;
    const int n = std::min(table.nItem, table.Serial.Count());
    for (int i = 1; i <= n; ++i)
        if (table.Serial(i) == serial) return i;
    return 0;
}

void PRJ_Restart_Items(PRJ_Tree_Item& table, const PRJ_Item_Label& root_label) {
    table.nItem = 0;
    PRJ_Append_Item(table, root_label, PRJ_ITEM_ROOT, 0, 0);
    // PRJ_Append_Item does not write this column, and a reused one may still hold an earlier key.
    table.Parent_Node(1) = 0;
}

std::string PRJ_Number_Text(std::int32_t n) { return std::to_string(n); }

PRJ_Item_Label PRJ_Label_Text(std::string_view text) {
    constexpr std::size_t room = PRJ_ITEM_NAME_LENGTH - 1;
    std::size_t n = std::min(text.size(), room);
    // text[n] is the first byte left out. When a two-byte character sits at bytes 259 and 260,
    // text[260] is a continuation byte, so n steps back to 259 and the whole character is dropped.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    PRJ_Item_Label label;
    std::memset(label.C, ' ', PRJ_ITEM_NAME_LENGTH);
    std::memcpy(label.C, text.data(), n);
    label.C[n] = '\0';
    return label;
}

PRJ_Item_Label PRJ_Label_Named(const Fixed_Text<80>& name) {
    // The view takes all 80 bytes without looking for a NUL, so the added NUL lands at C[80].
    return PRJ_Label_Text(std::string_view(name.C, sizeof name.C));
}

PRJ_Item_Label PRJ_Label_Record(const Fixed_Text<80>& name, std::uint8_t named, std::string_view word,
                                std::int32_t number) {
    if (named == 1) return PRJ_Label_Named(name);
    return PRJ_Label_Text(std::string(word) + PRJ_Number_Text(number));
}
