#include "model/tree/stage_die_count.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

namespace {

using project_3d_fixture::Add;
using project_3d_fixture::Start_Tree;

class StageDieCount : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        // Stage 1: upper group with upper model 1, lower group with lower model 1.
        // Stage 2: upper group with upper model 45 (beyond 20 per stage), lower group with lower model 2.
        const std::int32_t root = Start_Tree();
        stage1 = Add(root, 2, 1);
        Add(Add(stage1, 12, 0), 34, 1);
        Add(Add(stage1, 14, 0), 38, 1);
        stage2 = Add(root, 2, 2);
        Add(Add(stage2, 12, 0), 34, 45);
        Add(Add(stage2, 14, 0), 38, 2);
    }
    void TearDown() override { Init_Module_PRJ(0); }
    std::int32_t stage1 = 0;
    std::int32_t stage2 = 0;
};

TEST_F(StageDieCount, NumbersDieGroupsAcrossStagesAndGrowsShortTables) {
    Array_I4 upper;
    Array_I4 lower;
    Array_Alloc_I4(upper, 20 * 2);
    Array_Alloc_I4(lower, 20 * 2);
    std::int32_t count = 0;
    PRJ_Count_Stage_Dies(1, count, upper, lower);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(upper(1), 1);
    EXPECT_EQ(lower(1), 2);
    EXPECT_EQ(lower(2), 4);
    // Ordinal 45 lies beyond the 40 entries the caller gave: the table grows to hold it.
    ASSERT_GE(upper.Count(), 45);
    EXPECT_EQ(upper(45), 3);
    EXPECT_EQ(upper(2), 0);
    EXPECT_EQ(PRJ_Die_Of_Model(45, upper, lower), 3);
    EXPECT_EQ(PRJ_Die_Of_Model(-2, upper, lower), 4);
    // References that name no table entry give 0 instead of reading past the table.
    EXPECT_EQ(PRJ_Die_Of_Model(0, upper, lower), 0);
    EXPECT_EQ(PRJ_Die_Of_Model(46, upper, lower), 0);
    EXPECT_EQ(PRJ_Die_Of_Model(-3, upper, lower), 0);
    EXPECT_EQ(PRJ_Die_Of_Model(INT32_MIN, upper, lower), 0);
}

TEST_F(StageDieCount, WalksOnlyTheSubtreeBelowTheEntry) {
    Array_I4 upper;
    Array_I4 lower;
    std::int32_t count = 10; // the caller's counter goes on from where it is
    PRJ_Count_Stage_Dies(stage2 + 1, count, upper, lower);
    EXPECT_EQ(count, 12);
    ASSERT_EQ(upper.Count(), 45);
    EXPECT_EQ(upper(45), 11);
    EXPECT_EQ(upper(1), 0); // stage 1 is not below stage 2
    ASSERT_EQ(lower.Count(), 2);
    EXPECT_EQ(lower(2), 12);
    EXPECT_EQ(lower(1), 0);
    EXPECT_TRUE(PRJ_Entry_Is_Below(PRJ.Tree_Item, stage2 + 3, stage2 + 1));
    EXPECT_FALSE(PRJ_Entry_Is_Below(PRJ.Tree_Item, stage1 + 3, stage2 + 1));
}

TEST_F(StageDieCount, ALoopingParentChainIsBelowNothing) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    t.Parent_ID(3) = 3; // entry 3 names entry 4 as parent, and entry 4 names entry 3
    t.Parent_ID(4) = 2;
    EXPECT_FALSE(PRJ_Entry_Is_Below(t, 4, 1));
    EXPECT_FALSE(PRJ_Entry_Is_Below(t, 99, 1));
}

} // namespace
