/*
 * Checks the project tree's item table, which keeps each item as one entry spread over eight
 * parallel columns. Two lengths are in play: the allocated length of the columns and nItem, the
 * number of items in use. Adding raises nItem before growing the columns, resizing changes the
 * columns alone, and deleting or freeing brings both into line. The helpers build small tables and
 * read whole entries back, so that a column left behind by an operation is noticed.
 */
#include "model/records/project_tree_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One entry, all eight columns, as the tests compare them.
struct Project_Tree_Items_Entry {
    std::string name;
    int kind, ordinal, expanded;
    Tree_Node_Key node;
    int id;
    Tree_Node_Key parent_node;
    int parent_id;
    bool operator==(const Project_Tree_Items_Entry&) const = default;
};

Project_Tree_Items_Entry Get(const PRJ_Tree_Item& t, int i) {
    return {std::string(t.Name(i).View()),
            t.Kind(i),
            t.Ordinal(i),
            t.Expanded(i),
            t.Node(i),
            t.ID(i),
            t.Parent_Node(i),
            t.Parent_ID(i)};
}

// Goes by the length of the Name column and not by nItem, because the two differ after a bare
// resize.
std::vector<std::string> Project_Tree_Items_Names(const PRJ_Tree_Item& t) {
    std::vector<std::string> out;
    for (int i = 1; i <= t.Name.Count(); ++i) out.emplace_back(t.Name(i).View());
    return out;
}

// Adds an item the way the tree commands do: raise nItem, grow the table only when the Kind column is
// too short, fill every column of the new entry.
void Add_Item(PRJ_Tree_Item& t, const std::string& name, int kind, int parent) {
    ++t.nItem;
    if (t.Kind.Count() < t.nItem) PRJ_Resize_Items(t, t.nItem);
    const int i = t.nItem;
    t.Name(i).Set(name);
    t.Kind(i) = kind;
    t.Ordinal(i) = i;
    t.Expanded(i) = 1;
    // Keys and IDs follow from the position, so links can be checked by hand: entry 3 gets node
    // 1003 and ID 2, and a child of entry 2 gets parent node 1002 and parent ID 1. A root, with
    // parent 0, gets 0 and -1.
    t.Node(i) = 1000 + i;
    t.ID(i) = i - 1;
    t.Parent_Node(i) = parent > 0 ? 1000 + parent : 0;
    t.Parent_ID(i) = parent - 1;
}

void Fill_Five(PRJ_Tree_Item& t) {
    // Resets nItem to 0, so that the items below land in entries 1 to 5.
    PRJ_Free_Items(t);
    Add_Item(t, "Process", 0, 0);
    Add_Item(t, "Stage 1", 2, 1);
    Add_Item(t, "Billet", 30, 2);
    Add_Item(t, "Punch", 34, 2);
    Add_Item(t, "Forming", 17, 2);
}

} // namespace

TEST(ProjectTreeItems, AddingItemsGrowsTheTableByOneEntry) {
    PRJ_Tree_Item t;
    for (int n = 1; n <= 5; ++n) {
        Add_Item(t, "I" + std::to_string(n), 30, n > 1 ? 1 : 0);
        EXPECT_EQ(t.nItem, n);
        EXPECT_EQ(t.Name.Count(), n);
        EXPECT_EQ(t.Parent_ID.Count(), n);
        EXPECT_EQ(t.Node.Count(), n);
    }
    EXPECT_EQ(Get(t, 5), (Project_Tree_Items_Entry{"I5", 30, 5, 1, 1005, 4, 1001, 0}));
}

TEST(ProjectTreeItems, ResizeKeepsEntriesClearsNewOnesAndLeavesTheCount) {
    PRJ_Tree_Item t;
    Fill_Five(t);
    const Project_Tree_Items_Entry third = Get(t, 3);
    // Kept to show that a resize to the current length does not move the storage.
    const Fixed_Text<PRJ_ITEM_NAME_LENGTH>* names = t.Name.Data();

    PRJ_Resize_Items(t, 5); // the current length changes nothing
    EXPECT_EQ(t.Name.Data(), names);

    PRJ_Resize_Items(t, 7);
    EXPECT_EQ(t.nItem, 5);
    EXPECT_EQ(Get(t, 3), third);
    EXPECT_EQ(Get(t, 7), (Project_Tree_Items_Entry{"", 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.Name(7).C[0], '\0');
    EXPECT_EQ(t.Name(7).C[260], ' ');

    PRJ_Resize_Items(t, 3);
    EXPECT_EQ(Project_Tree_Items_Names(t), (std::vector<std::string>{"Process", "Stage 1", "Billet"}));
    EXPECT_EQ(Get(t, 3), third);

    // Length 0 has to empty all eight columns, while nItem stays at 5 until the caller changes it.
    PRJ_Resize_Items(t, 0);
    for (int count : {t.Name.Count(), t.Kind.Count(), t.Ordinal.Count(), t.Expanded.Count(), t.Node.Count(),
                      t.ID.Count(), t.Parent_Node.Count(), t.Parent_ID.Count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(t.nItem, 5); // the caller's
}

TEST(ProjectTreeItems, DeleteRanges) {
    // A range counts only if it lies wholly within 1 to 5 and is not reversed. 4..6 and 0..1
    // overlap the table but still delete nothing.
    struct {
        int first, last;
        std::vector<std::string> left;
    } cases[] = {
        {2, 3, {"Process", "Punch", "Forming"}},
        {5, 5, {"Process", "Stage 1", "Billet", "Punch"}},
        {1, 5, {}},
        {3, 2, {"Process", "Stage 1", "Billet", "Punch", "Forming"}},
        {4, 6, {"Process", "Stage 1", "Billet", "Punch", "Forming"}},
        {6, 6, {"Process", "Stage 1", "Billet", "Punch", "Forming"}},
        {0, 1, {"Process", "Stage 1", "Billet", "Punch", "Forming"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        PRJ_Tree_Item t;
        Fill_Five(t);
        // Entry 4 before the deletion; taking out 2..3 must bring it to entry 2 with its parent
        // links unchanged.
        const Project_Tree_Items_Entry punch = Get(t, 4);
        PRJ_Delete_Items(t, c.first, c.last);
        EXPECT_EQ(Project_Tree_Items_Names(t), c.left);
        EXPECT_EQ(t.nItem, static_cast<int>(c.left.size()));
        EXPECT_EQ(t.Parent_ID.Count(), t.nItem);
        EXPECT_EQ(t.Node.Count(), t.nItem);
        if (c.first == 2 && c.last == 3) {
            EXPECT_EQ(Get(t, 2), punch); // every column moves
        }
    }

    PRJ_Tree_Item released;
    // A count without any columns behind it: the delete finds nothing to remove but still sets
    // nItem to 0.
    released.nItem = 4;
    PRJ_Delete_Items(released, 1, 1);
    EXPECT_EQ(released.nItem, 0);
}

TEST(ProjectTreeItems, FreeAndCopy) {
    PRJ_Tree_Item a, b;
    Fill_Five(a);
    PRJ_Resize_Items(b, 2);
    PRJ_Copy_Item(a, b, 4, 2);
    EXPECT_EQ(Get(b, 2), Get(a, 4));
    PRJ_Copy_Item(a, b, 4, 3); // outside the target: nothing
    PRJ_Copy_Item(a, b, 6, 1); // outside the source: nothing
    // Entry 1 was the target of the copy from entry 6, so it must still be blank.
    EXPECT_EQ(Get(b, 1), (Project_Tree_Items_Entry{"", 0, 0, 0, 0, 0, 0, 0}));

    PRJ_Free_Items(a);
    EXPECT_EQ(a.nItem, 0);
    EXPECT_FALSE(a.Name.Allocated());
    EXPECT_FALSE(a.Parent_ID.Allocated());
}
