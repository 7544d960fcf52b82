/*
 * Numbers the dies of the project tree and translates model references into those numbers.
 * PRJ_Count_Stage_Dies walks the tree and fills one table per die side, indexed by model ordinal;
 * PRJ_Die_Of_Model and PRJ_Slave_Link_To_Dies then read them, so the walk has to come first.
 */
#include "model/tree/stage_die_count.h"

#include <utility>

#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <climits>

namespace {

int Table_Extent(const PRJ_Tree_Item& table) {
    return std::min({table.nItem, table.Kind.Count(), table.Ordinal.Count(), table.Parent_ID.Count()});
}

void Enter(Array_I4& map, std::int32_t ordinal, std::int32_t count) {
    if (ordinal < 1) return;
    if (map.Count() < 1) {
        Array_Alloc_I4(map, ordinal, 1);
    } else if (ordinal > map.Lower() + map.Count() - 1) {
        // Sized so that the last index becomes ordinal: with lower bound 1 and ordinal 5 the table
        // gets 5 entries.
        Array_Resize_I4(map, ordinal - map.Lower() + 1);
    }
    // A table the caller sized with a higher lower bound is not extended downwards.
    if (ordinal < map.Lower()) return;
    map(ordinal) = count;
}

} // namespace

bool PRJ_Entry_Is_Below(const PRJ_Tree_Item& table, std::int32_t entry, std::int32_t ancestor) {
    const int extent = Table_Extent(table);
    if (entry < 1 || entry > extent || ancestor < 1) return false;
    std::int32_t e = entry;
    // A sound chain is shorter than the table; a longer one loops.
    for (int step = 0; step < extent; ++step) {
        if (e == 1) return false; // the root has no parent
        // Widened to 64 bits so that adding 1 to the largest stored value cannot overflow.
        const std::int64_t parent = static_cast<std::int64_t>(table.Parent_ID(e)) + 1;
        if (parent < 1 || parent > extent || parent == e) return false;
        if (parent == ancestor) return true;
        e = static_cast<std::int32_t>(parent);
    }
    return false;
}

void PRJ_Count_Stage_Dies(std::int32_t entry, std::int32_t& count, Array_I4& upper, Array_I4& lower) {
    PRJ_Tree_Groups groups(PRJ.Tree_Item, entry);
    PRJ_Tree_Walk_Below(PRJ.Tree_Item, entry, [&](std::int32_t e, std::int32_t kind, std::int32_t ordinal) {
        // Each entry is reported before In_Die is asked about it. A model takes the count reached
        // so far, so models under the second die group met get 2 when count began at 0.
        groups.Meet(e, kind);
        if (kind >= 12 && kind <= 15) {
            ++count;
        } else if (kind >= 34 && kind <= 41 && groups.In_Die(e)) {
            Enter(kind <= 37 ? upper : lower, ordinal, count);
        }
    });
}

std::int32_t PRJ_Die_Of_Model(std::int32_t ref, const Array_I4& upper, const Array_I4& lower) {
    // INT32_MIN is excluded because its negation below would overflow.
    if (ref == 0 || ref == INT32_MIN) return 0;
    const Array_I4& map = ref > 0 ? upper : lower;
    const std::int32_t k = ref > 0 ? ref : -ref;
    if (map.Count() < 1 || k < map.Lower() || k > map.Lower() + map.Count() - 1) return 0;
    return map(k);
}

void PRJ_Slave_Link_To_Dies(Die_Condition_Data& d, std::int32_t own, const Array_I4& upper,
                            const Array_I4& lower) {
    if (d.Press_D_First == 0 || d.Press_D_Int[0] == 0 || d.Press_D_Int[1] == 0 || d.Press_D_Int[2] == 0)
        return;
    std::int32_t die1 = PRJ_Die_Of_Model(d.Press_D_First, upper, lower);
    std::int32_t node1 = d.Press_D_Int[0];
    std::int32_t die2 = PRJ_Die_Of_Model(d.Press_D_Int[1], upper, lower);
    std::int32_t node2 = d.Press_D_Int[2];
    // With own = 2, dies 1 and 2 become 2 and 1, and each node moves with its die. If neither or
    // both are own, the order stays.
    if (die1 != own && die2 == own) {
        std::swap(die1, die2);
        std::swap(node1, node2);
    }
    d.Press_D_First = die1;
    d.Press_D_Int[0] = node1;
    d.Press_D_Int[1] = die2;
    d.Press_D_Int[2] = node2;
}
