// The stage that the Insert commands add to, found from the selected project-tree entry.
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/stages/project_stage_search.h"
#include "tests/model/project_3d_fixture.h"

#include <gtest/gtest.h>

namespace {

using project_3d_fixture::Add;

// root (1)
//   process control (2)
//     stage 1 (3)
//       workpiece group (4)
//         workpiece model (5)
//       forming condition (6)
//     stage 2 (7)
//       upper-die group (8)
class StageSearch : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        const std::int32_t root = project_3d_fixture::Start_Tree();
        const std::int32_t process = Add(root, PRJ_ITEM_PROCESS, 1);
        const std::int32_t s1 = Add(process, PRJ_ITEM_STAGE, 1);
        const std::int32_t w = Add(s1, PRJ_ITEM_WORKPIECE, 0);
        Add(w, PRJ_ITEM_WPCS_MODEL, 1);
        Add(s1, PRJ_ITEM_FORMING, 1);
        const std::int32_t s2 = Add(process, PRJ_ITEM_STAGE, 2);
        Add(s2, PRJ_ITEM_UPPER_DIE, 0);
    }
    void TearDown() override { Init_Modules(1); }
};

TEST_F(StageSearch, EachSelectionFindsItsStage) {
    const struct {
        std::int32_t Selected;
        std::int32_t Stage;
    } cases[] = {
        {1, 3},         // the root: the first stage in tree order
        {2, 3},         // the process control: the same
        {3, 3},         // a stage: itself
        {7, 7}, {6, 3}, // the forming condition of stage 1
        {5, 3},         // a workpiece model two levels down
        {8, 7},         // the upper-die group of stage 2
        {0, 0},         // no selection
        {9, 0},         // beyond the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Selected);
        EXPECT_EQ(Find_Selected_Stage(c.Selected), c.Stage);
    }
}

TEST_F(StageSearch, NothingOutsideAStage) {
    // A tree without stages, and an item hanging from the root outside every stage.
    const std::int32_t root = project_3d_fixture::Start_Tree();
    const std::int32_t process = Add(root, PRJ_ITEM_PROCESS, 1);
    Add(root, PRJ_ITEM_FORMING, 1);
    EXPECT_EQ(Find_Selected_Stage(1), 0);
    EXPECT_EQ(Find_Selected_Stage(process + 1), 0);
    EXPECT_EQ(Find_Selected_Stage(3), 0);
}

} // namespace
