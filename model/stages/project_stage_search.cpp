#include "model/stages/project_stage_search.h"

#include "model/records/project_record.h"

namespace {

const PRJ_Tree_Item& Project_Stage_Search_Items() { return PRJ.Tree_Item; }

bool Project_Stage_Search_Valid(std::int32_t entry) {
    return entry >= 1 && entry <= Project_Stage_Search_Items().nItem &&
           entry <= Project_Stage_Search_Items().Kind.Count() &&
           entry <= Project_Stage_Search_Items().Parent_ID.Count();
}

// The parent entry of an entry (the root has none): 0 when it names nothing in the table.
std::int32_t Parent_Of(std::int32_t entry) {
    if (entry <= 1) return 0;
    const std::int32_t parent = Project_Stage_Search_Items().Parent_ID(entry) + 1;
    return parent >= 1 && parent < entry && Project_Stage_Search_Valid(parent) ? parent : 0;
}

bool Is_Below(std::int32_t entry, std::int32_t ancestor) {
    for (std::int32_t p = Parent_Of(entry); p != 0; p = Parent_Of(p))
        if (p == ancestor) return true;
    return false;
}

} // namespace

std::int32_t Find_Stage_Below(std::int32_t entry) {
    if (!Project_Stage_Search_Valid(entry)) return 0;
    for (std::int32_t k = entry + 1; Project_Stage_Search_Valid(k); ++k) {
        if (!Is_Below(k, entry)) break; // the entries below an item follow it without a gap
        if (Project_Stage_Search_Items().Kind(k) == PRJ_ITEM_STAGE) return k;
    }
    return 0;
}

std::int32_t Find_Stage_Above(std::int32_t entry) {
    if (!Project_Stage_Search_Valid(entry)) return 0;
    for (std::int32_t p = Parent_Of(entry); p > 1; p = Parent_Of(p))
        if (Project_Stage_Search_Items().Kind(p) == PRJ_ITEM_STAGE) return p;
    return 0;
}

std::int32_t Find_Selected_Stage(std::int32_t selected) {
    if (!Project_Stage_Search_Valid(selected)) return 0;
    switch (Project_Stage_Search_Items().Kind(selected)) {
    case PRJ_ITEM_ROOT:
    case PRJ_ITEM_PROCESS:
        return Find_Stage_Below(selected);
    case PRJ_ITEM_STAGE:
        return selected;
    default:
        return Find_Stage_Above(selected);
    }
}
