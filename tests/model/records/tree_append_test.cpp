#include "model/records/project_tree_items.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TreeAppend, GrowsOnlyWhenTheColumnsAreTooShortAndRestartsWithoutReleasing) {
    PRJ_Tree_Item t;
    PRJ_Restart_Items(t, PRJ_Label_Text("Root"));
    EXPECT_EQ(t.nItem, 1);
    EXPECT_EQ(t.Kind.Count(), 1);
    EXPECT_EQ(PRJ_Append_Item(t, PRJ_Label_Text("A"), 2, 1, 0), 1);
    EXPECT_EQ(PRJ_Append_Item(t, PRJ_Label_Text("B"), 10, 1, 1), 2);
    EXPECT_EQ(t.Name.Count(), 3);
    EXPECT_EQ(t.Parent_Node.Count(), 3);
    t.Node(3) = 77;         // as the pane would set it
    PRJ_Resize_Items(t, 6); // spare room left by an earlier, larger tree
    PRJ_Restart_Items(t, PRJ_Label_Text("Next"));
    EXPECT_EQ(t.nItem, 1);
    EXPECT_EQ(PRJ_Append_Item(t, PRJ_Label_Text("C"), 1, 1, 0), 1);
    EXPECT_EQ(PRJ_Append_Item(t, PRJ_Label_Text("D"), 2, 1, 0), 2);
    EXPECT_EQ(t.Kind.Count(), 6); // not shrunk, not regrown
    EXPECT_EQ(t.Name(3).View(), "D");
    EXPECT_EQ(t.ID(3), 2);
    EXPECT_EQ(t.Expanded(3), 1);
    EXPECT_EQ(t.Node(3), 77); // node keys are the pane's to set
    EXPECT_EQ(t.Name(1).View(), "Next");
    EXPECT_EQ(t.Kind(1), 0);
    EXPECT_EQ(t.Parent_Node(1), 0);
}

TEST(TreeAppend, CountsRunOverTheEntriesInUseOnly) {
    PRJ_Tree_Item t;
    PRJ_Restart_Items(t, PRJ_Label_Text("Root"));
    for (int kind : {12, 13, 14, 12, 15}) PRJ_Append_Item(t, PRJ_Label_Text("x"), kind, 0, 0);
    EXPECT_EQ(PRJ_Count_Items(t, 12, 13), 3);
    EXPECT_EQ(PRJ_Count_Items(t, 14, 15), 2);
    t.nItem = 3; // stale entries beyond the count do not count
    EXPECT_EQ(PRJ_Count_Items(t, 12, 13), 2);
    EXPECT_EQ(PRJ_Count_Items(t, 14, 15), 0);
}

TEST(TreeAppend, LabelsEndWithOneNulFollowedByBlanks) {
    const PRJ_Item_Label a = PRJ_Label_Text("Stage12");
    EXPECT_EQ(std::string(a.C, 9), std::string("Stage12") + '\0' + ' ');
    EXPECT_EQ(a.C[PRJ_ITEM_NAME_LENGTH - 1], ' ');

    // Too long: cut before a UTF-8 character that does not fit whole, so the NUL still fits.
    std::string long_text(259, 'a');
    long_text += "단"; // three bytes: 259 + 3 > 260
    const PRJ_Item_Label b = PRJ_Label_Text(long_text);
    EXPECT_EQ(b.C[259], '\0');
    EXPECT_EQ(b.View(), std::string(259, 'a'));

    Fixed_Text<80> name("Die heat A");
    const PRJ_Item_Label named = PRJ_Label_Record(name, 1, "HeatDIES", 1);
    EXPECT_EQ(std::string(named.C, 81), std::string("Die heat A") + std::string(70, ' ') + '\0');
    EXPECT_EQ(named.View(), "Die heat A");
    EXPECT_EQ(PRJ_Label_Record(name, 0, "HeatDIES", 2).View(), "HeatDIES2");
    EXPECT_EQ(PRJ_Number_Text(-3), "-3");
}

} // namespace
