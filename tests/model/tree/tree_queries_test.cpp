// Tree queries on a small hand-built table: parents, first children, group ranges and the die
// offset of a result whose element type changes.
#include "model/tree/tree_queries.h"

#include "model/module_init.h"
#include "model/post_view/result_element_type.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class Tree_Queries : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        Init_Module_PST(0);
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        PRJ_Restart_Items(t, PRJ_Label_Text("Project"));
        process = PRJ_Append_Item(t, PRJ_Label_Text("Process"), 1, 1, 0);
        // Stage 1: upper-die groups 1, 2, lower-die groups 1 to 4. Stage 2: upper 3, 4, lower 5, 6.
        stage1 = Add(2, 1, 0);
        Add(10, 1, stage1);
        for (int o : {1, 2}) Add(12, o, stage1);
        for (int o : {1, 2, 3, 4}) Add(14, o, stage1);
        stage2 = Add(2, 2, 0);
        for (int o : {3, 4}) Add(12, o, stage2);
        upper5 = Add(13, 5, stage2);
        for (int o : {5, 6}) Add(14, o, stage2);
        forming2 = Add(17, 2, stage2);
        // Below upper-die group 5: a friction item, two die models (in item order 7 then 3).
        Add(71, 4, upper5);
        model7 = Add(35, 7, upper5);
        Add(34, 3, upper5);
    }
    void TearDown() override {
        Set_Q3DSRF_Element_Type_Hook(nullptr);
        Init_Module_PRJ(0);
        Init_Module_PST(0);
    }

    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent) {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("item"), kind, ordinal, parent);
    }

    // Result steps by stage, each with its element-type code.
    static void Steps(const std::vector<std::pair<int, int>>& stage_code) {
        const int n = static_cast<int>(stage_code.size());
        PST_Resize_Step_Directory(PST.Step, n);
        PST.Step.nStep = n;
        std::map<int, int> codes;
        for (int i = 1; i <= n; ++i) {
            PST.Step.Stage_Word(i) = stage_code[static_cast<std::size_t>(i - 1)].first;
            codes[i] = stage_code[static_cast<std::size_t>(i - 1)].second;
        }
        Set_Q3DSRF_Element_Type_Hook([codes](std::string_view, std::int32_t step) { return codes.at(step); });
    }

    std::int32_t process = 0, stage1 = 0, stage2 = 0, upper5 = 0, forming2 = 0, model7 = 0;
};

TEST_F(Tree_Queries, Parent_Stage_And_Stage_Item) {
    struct Case {
        std::int32_t param;
        std::int32_t stage;
    };
    // Model below a group of stage 2, the group itself, the stage (no stage above it), the process
    // control, the root, and parameters outside the table.
    for (const Case& c : {Case{model7, 2}, Case{upper5, 2}, Case{stage2, 0}, Case{process, 0}, Case{0, 0},
                          Case{-1, 0}, Case{999, 0}}) {
        std::int32_t s = -5;
        PRJ_Tree_Find_Parent_Stage(c.param, s);
        EXPECT_EQ(s, c.stage) << c.param;
    }

    PRJ_Tree_Target found{77, 77};
    PRJ_Tree_Is_In_Stage(model7, found);
    EXPECT_EQ(found.Param, stage2);
    found = {77, 77};
    PRJ_Tree_Is_In_Stage(stage1, found); // no stage ancestor: the root is the last one read
    EXPECT_EQ(found.Param, 0);
    found = {77, 77};
    PRJ_Tree_Is_In_Stage(0, found); // the root has no parent: unchanged
    EXPECT_EQ(found.Param, 77);
}

TEST_F(Tree_Queries, First_Children_And_Ranges) {
    std::int32_t o = -1;
    PRJ_Tree_Find_Child_UDIE(upper5, o);
    EXPECT_EQ(o, 7); // the first in tree order, not the smallest
    PRJ_Tree_Find_Child_Friction(upper5, o);
    EXPECT_EQ(o, 4);
    PRJ_Tree_Find_Child_LDIE(upper5, o);
    EXPECT_EQ(o, 0);
    PRJ_Tree_Find_Child_Forming(stage2, o);
    EXPECT_EQ(o, 2);
    PRJ_Tree_Find_Child_Forming(stage1, o);
    EXPECT_EQ(o, 0);
    PRJ_Tree_Find_Child_WPCS(stage1, o); // the workpiece group is no workpiece model
    EXPECT_EQ(o, 0);

    std::int32_t us = 0, ul = 0, ls = 0, ll = 0;
    PRJ_Tree_Die_Range(stage2, us, ul, ls, ll);
    EXPECT_EQ((std::vector<int>{us, ul, ls, ll}), (std::vector<int>{3, 5, 5, 6}));
    PRJ_Tree_WPCS_Range(stage2, us, ul); // no workpiece group: a loop that runs no time
    EXPECT_EQ(us, 1);
    EXPECT_EQ(ul, 0);
    PRJ_Tree_WPCS_Range(stage1, us, ul);
    EXPECT_EQ(us, 1);
    EXPECT_EQ(ul, 1);
    PRJ_Tree_Die_Range(process, us, ul, ls, ll);
    EXPECT_EQ((std::vector<int>{us, ul, ls, ll}), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(Tree_Queries, Die_Offset_By_Element_Type) {
    struct Case {
        std::vector<std::pair<int, int>> steps; // (stage, element-type code)
        std::int32_t s;
        std::int32_t offset;
    };
    const Case cases[] = {
        {{{1, 1}, {1, 1}}, 2, 3 + 5 - 2},         // hexahedral stage 1 before stage 2
        {{{1, 1}, {1, 2}, {2, 2}}, 3, 3 + 5 - 2}, // tetrahedral steps are skipped
        {{{1, 2}, {1, 2}}, 2, 0},                 // every earlier step tetrahedral
        {{{1, 1}, {2, 1}}, 1, 0},                 // no step before stage 1
        {{{0, 1}}, 2, 0},                         // a step of stage 0 decides: nothing
        {{{2, 1}}, 3, 0},                         // no stage item 3
        {{}, 2, 0},                               // no result
    };
    for (const Case& c : cases) {
        Steps(c.steps);
        std::int32_t offset = -1;
        PRJ_Tree_Die_Offset(c.s, offset);
        EXPECT_EQ(offset, c.offset) << "s " << c.s << ", steps " << c.steps.size();
    }
}

} // namespace
