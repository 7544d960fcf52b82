// The document menu's Insert, Stage command appends a stage under the project root.
#include "app/shell.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/tree/process_tree.h"

#include <gtest/gtest.h>

namespace {

TEST(Insert_Stage_Command, AppendsAStageUnderTheRootOfAnOpenProjectOnly) {
    Init_Module_PRJ(0);
    Insert_Menu_Command(2400); // no project tree: nothing to insert into
    EXPECT_EQ(PRJ.Tree_Item.nItem, 0);
    EXPECT_EQ(PRJ.nForming, 0);

    std::int32_t parent = 0, own = 0;
    PRJ_Tree_Add_Root(parent, own);
    Insert_Menu_Command(2400);
    Insert_Menu_Command(2400);
    ASSERT_EQ(PRJ.Tree_Item.nItem, 13);
    EXPECT_EQ(PRJ.Tree_Item.Kind(8), 2);
    EXPECT_EQ(PRJ.Tree_Item.Parent_ID(8), 0);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(8), 2);
    EXPECT_EQ(PRJ.nForming, 2);
    Init_Module_PRJ(0);
}

} // namespace
