/*
 * Checks what opening the stage windows reports for a given project tree, and how a tree node is
 * mapped back to its item. The fixture replaces the window, selection and properties callbacks
 * with recorders, so each test builds a tree in the global PRJ, makes the call and compares the
 * recorded entries. PRE.nPROC and PST.Step.nStep are global inputs too, and they decide whether
 * the properties are opened.
 */
#include "model/stages/stage_windows.h"

#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct StageWindows : ::testing::Test {
    std::vector<std::int32_t> opened;
    std::vector<std::int32_t> selected;
    int properties = 0;

    void SetUp() override {
        // The callbacks capture this fixture, so TearDown has to detach them before the object is
        // destroyed.
        PRE_Set_Open_Window_Sink([this](std::int32_t e) { opened.push_back(e); });
        PRJ_Set_Tree_Select_Sink([this](std::int32_t e) { selected.push_back(e); });
        PRJ_Set_Tree_Properties_Sink([this] { ++properties; });
        // The records are globals that outlive a test, so a leftover tree or count would change
        // the next result.
        PRJ_Free_Items(PRJ.Tree_Item);
        PST.Step.nStep = 0;
        PRE.nPROC = 0;
    }
    void TearDown() override {
        PRE_Set_Open_Window_Sink(nullptr);
        PRJ_Set_Tree_Select_Sink(nullptr);
        PRJ_Set_Tree_Properties_Sink(nullptr);
        PRJ_Free_Items(PRJ.Tree_Item);
        PST.Step.nStep = 0;
        PRE.nPROC = 0;
    }

    // Root; Process Control; three stages, each with a workpiece group and a forming item. Entries:
    // 1 root, 2 process, 3 stage1, 4 wp, 5 forming, 6 stage2, 7 wp, 8 forming, 9 stage3, 10 wp, 11 forming
    void Three_Stages() {
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
        for (int s = 1; s <= 3; ++s) {
            // Parents are given as entry number minus one: 0 is the root, and stage 1 at entry 3
            // is passed on as 2.
            std::int32_t id = PRJ_Append_Item(t, PRJ_Label_Text("Stage"), PRJ_ITEM_STAGE, s, 0);
            PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, s, id);
            PRJ_Append_Item(t, PRJ_Label_Text("Forming"), PRJ_ITEM_FORMING, s, id);
        }
    }
};

TEST_F(StageWindows, OpensOneWindowPerStageInTreeOrderSelectsStage1AndOpensProperties) {
    Three_Stages();
    PRE.nPROC = 3;
    PRJ_Open_Stage_Windows();
    EXPECT_EQ(opened, (std::vector<std::int32_t>{3, 6, 9}));
    EXPECT_EQ(selected, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(properties, 1);
}

TEST_F(StageWindows, LoadedResultSuppressesOnlyTheProperties) {
    Three_Stages();
    PRE.nPROC = 3;
    // Any loaded step count would do here; the windows and the selection must come out as without
    // it.
    PST.Step.nStep = 5;
    PRJ_Open_Stage_Windows();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(properties, 0);
}

TEST_F(StageWindows, SelectsTheStageOfOrdinalOneWhereverItStands) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
    std::int32_t p = PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
    PRJ_Append_Item(t, PRJ_Label_Text("Stage2"), PRJ_ITEM_STAGE, 2, 0);
    // This group and Process Control also carry ordinal 1 and come earlier in the walk, so the
    // selection has to check the kind as well.
    PRJ_Append_Item(t, PRJ_Label_Text("Group"), PRJ_ITEM_WORKPIECE, 1, p);
    PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, p); // a stage deep in the tree
    PRJ_Open_Stage_Windows();
    // The walk visits entries 1, 2, 4, 5, 3, and only 5 and 3 are stages.
    EXPECT_EQ(opened, (std::vector<std::int32_t>{5, 3})); // depth first: process subtree before stage 2
    EXPECT_EQ(selected, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(properties, 0); // no pre-processing stage records
}

TEST_F(StageWindows, TreeWithoutStagesOpensAndSelectsNothing) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
    PRJ_Append_Item(t, PRJ_Label_Text("Process Control"), PRJ_ITEM_PROCESS, 1, 0);
    PRJ_Open_Stage_Windows();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(properties, 0);
    PRJ_Free_Items(t); // and an empty table
    PRJ_Open_Stage_Windows();
    EXPECT_TRUE(opened.empty());
}

TEST_F(StageWindows, ItemParamFindsTheEntryOfANode) {
    Three_Stages();
    // Entry 6 gets the node, and the lookup answers 5, the entry number less one; -1 means not
    // found.
    PRJ.Tree_Item.Node(6) = 4242;
    EXPECT_EQ(PRJ_Tree_Get_Item_Param(4242), 5);
    EXPECT_EQ(PRJ_Tree_Get_Item_Param(99), -1);
    EXPECT_EQ(PRJ_Tree_Get_Item_Param(0), -1);
}

} // namespace
