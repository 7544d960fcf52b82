/*
 * Answers come from plain scans of PRJ.Tree_Item with nothing cached, so they reflect the table as
 * it stands at the call. Upward questions step through Tree_Queries_Parent_Entry, downward ones
 * through First_Child or Range, and these share one bound on the entry count. Parameters and
 * Parent_ID count from 0 while the columns are indexed from 1, hence the + 1 and - 1.
 * PRJ_Tree_Die_Offset also reads the result in PST and maps one of its steps to a stage item.
 */
#include "model/tree/tree_queries.h"

#include "mesh/model_record.h"
#include "model/post_view/result_element_type.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <limits>

namespace {

// Entries of the table that every column holds.
std::int32_t Tree_Queries_Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The shortest column sets the limit, so a table whose nItem runs ahead of a column is not
    // read past that column's end.
    return std::min({t.nItem, t.Kind.Count(), t.Ordinal.Count(), t.Parent_ID.Count(), t.Node.Count()});
}

bool Tree_Queries_Valid(std::int32_t entry) { return entry >= 1 && entry <= Tree_Queries_Items(); }

// Entry of the parent of `entry`; 0 for the root, an entry outside the table or a broken link.
std::int32_t Tree_Queries_Parent_Entry(std::int32_t entry) {
    if (entry <= 1 || !Tree_Queries_Valid(entry)) return 0;
    const std::int32_t p = PRJ.Tree_Item.Parent_ID(entry) + 1;
    // An entry that names itself as parent counts as having none; Parent_ID 4 leads to entry 5.
    return Tree_Queries_Valid(p) && p != entry ? p : 0;
}

bool Tree_Queries_In(std::int32_t k, std::int32_t first, std::int32_t last) {
    return k >= first && k <= last;
}

// Ordinal of the first child of `param` whose kind lies in first..last; 0 when none.
std::int32_t First_Child(std::int32_t param, std::int32_t first, std::int32_t last) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (!Tree_Queries_Valid(param + 1)) return 0;
    const std::int32_t n = Tree_Queries_Items();
    // Starts at 2 because entry 1 is the root, which is nobody's child. The lowest matching entry
    // wins, whatever its ordinal.
    for (std::int32_t i = 2; i <= n; ++i)
        if (t.Parent_ID(i) == param && i != param + 1 && Tree_Queries_In(t.Kind(i), first, last))
            return t.Ordinal(i);
    return 0;
}

void Range(std::int32_t param, std::int32_t first, std::int32_t last, std::int32_t& smallest,
           std::int32_t& largest) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Starting values that any child's ordinal replaces: children numbered 4 and 3 give smallest 3
    // and largest 4.
    smallest = std::numeric_limits<std::int32_t>::max();
    largest = 0;
    if (Tree_Queries_Valid(param + 1)) {
        const std::int32_t n = Tree_Queries_Items();
        for (std::int32_t i = 2; i <= n; ++i) {
            if (t.Parent_ID(i) != param || i == param + 1 || !Tree_Queries_In(t.Kind(i), first, last))
                continue;
            smallest = std::min(smallest, t.Ordinal(i));
            largest = std::max(largest, t.Ordinal(i));
        }
    }
    // Still true only when no child matched; the maximum left in smallest must not reach a caller
    // that computes with it.
    if (largest < smallest) {
        smallest = 1;
        largest = 0;
    }
}

} // namespace

void PRJ_Tree_Find_Parent_Stage(std::int32_t param, std::int32_t& stage) {
    stage = 0;
    std::int32_t e = param + 1;
    // A table walk can never take more steps than there are entries; the bound keeps a damaged
    // parent chain from looping.
    for (std::int32_t steps = Tree_Queries_Items(); steps > 0; --steps) {
        e = Tree_Queries_Parent_Entry(e);
        if (e == 0) return;
        if (PRJ.Tree_Item.Kind(e) == PRJ_ITEM_STAGE) {
            stage = PRJ.Tree_Item.Ordinal(e);
            return;
        }
    }
}

void PRJ_Tree_Is_In_Stage(std::int32_t param, PRJ_Tree_Target& item) {
    std::int32_t e = param + 1;
    for (std::int32_t steps = Tree_Queries_Items(); steps > 0; --steps) {
        e = Tree_Queries_Parent_Entry(e);
        if (e == 0) return;
        // Written before the kind test, so the stage itself ends up in item. A caller that needs a
        // stage has to check the kind, since a walk without one also leaves an ancestor here.
        item.Node = PRJ.Tree_Item.Node(e);
        item.Param = e - 1;
        if (PRJ.Tree_Item.Kind(e) == PRJ_ITEM_STAGE) return;
    }
}

void PRJ_Tree_Find_Child_WPCS(std::int32_t param, std::int32_t& ordinal) {
    ordinal = First_Child(param, 30, 33);
}
void PRJ_Tree_Find_Child_UDIE(std::int32_t param, std::int32_t& ordinal) {
    ordinal = First_Child(param, 34, 37);
}
void PRJ_Tree_Find_Child_LDIE(std::int32_t param, std::int32_t& ordinal) {
    ordinal = First_Child(param, 38, 41);
}
void PRJ_Tree_Find_Child_Friction(std::int32_t param, std::int32_t& ordinal) {
    ordinal = First_Child(param, 70, 73);
}
void PRJ_Tree_Find_Child_Forming(std::int32_t param, std::int32_t& ordinal) {
    ordinal = First_Child(param, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING);
}

void PRJ_Tree_WPCS_Range(std::int32_t stage_param, std::int32_t& smallest, std::int32_t& largest) {
    Range(stage_param, 10, 11, smallest, largest);
}

void PRJ_Tree_Die_Range(std::int32_t stage_param, std::int32_t& upper_smallest, std::int32_t& upper_largest,
                        std::int32_t& lower_smallest, std::int32_t& lower_largest) {
    Range(stage_param, 12, 13, upper_smallest, upper_largest);
    Range(stage_param, 14, 15, lower_smallest, lower_largest);
}

void PRJ_Tree_Die_Offset(std::int32_t s, std::int32_t& offset) {
    offset = 0;
    const PST_Step_Directory& step = PST.Step;
    const std::int32_t last = std::min(step.nStep, step.Stage_Word.Upper());
    for (std::int32_t i = last; i >= 1 && i >= step.Stage_Word.Lower(); --i) {
        const std::int32_t t = Model_Word_Low(step.Stage_Word(i));
        // With s = 3 and steps in stages 1, 2, 3, the step of stage 3 is passed over. Stage 2
        // decides unless its code is 2; then stage 1 does.
        if (t >= s) continue;
        std::int32_t code = 0;
        Check_QUELM3D_Q3DSRF_NELTYPE(PST.File.View(), i, code);
        if (code == 2) continue;
        if (t <= 0) return;
        const PRJ_Tree_Item& tree = PRJ.Tree_Item;
        const std::int32_t n = Tree_Queries_Items();
        for (std::int32_t e = 1; e <= n; ++e) {
            // Looks for the stage after the deciding one, because its first groups show how many
            // came before.
            if (tree.Kind(e) != PRJ_ITEM_STAGE || tree.Ordinal(e) != t + 1) continue;
            std::int32_t us = 1, ul = 0, ls = 1, ll = 0;
            PRJ_Tree_Die_Range(e - 1, us, ul, ls, ll);
            // Smallest upper group 3 and smallest lower group 2 give 3 + 2 - 2 = 3: two upper and
            // one lower group precede. A side without groups keeps the 1 from Range and adds
            // nothing.
            offset = us + ls - 2;
            return;
        }
        return;
    }
}
