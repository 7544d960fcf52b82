// Workspace rows dropped on the project tree: the drag data and the inserts they lead to.
#include "tests/model/tree_commands_fixture.h"

#include "model/dxf/profile_transfer.h"
#include "model/workspace/workspace_drop.h"

#include <string>
#include <vector>

using tree_commands_fixture::Project;

namespace {

class Drop : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        PRJ.Info.Type = 3;
        Insert_Stage();
        Insert_Stage();
        PRJ_Set_To_PRE_Sink([](int, std::int32_t, std::int32_t) {});
    }
    void TearDown() override {
        PRJ_Set_To_PRE_Sink(nullptr);
        Project::TearDown();
    }
    // The first workpiece model item under the workpiece group of a stage, 0 when none.
    static std::int32_t Model_Item(int stage) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) >= 30 && t.Kind(i) <= 33 && t.Parent_ID(i) == Entry_Of(10, stage) - 1) return i;
        return 0;
    }
    // Workpiece model items (kinds 30-33) under the workpiece group of a stage.
    static int Workpiece_Models(int stage) {
        const std::int32_t group = Entry_Of(10, stage) - 1;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        int n = 0;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) >= 30 && t.Kind(i) <= 33 && t.Parent_ID(i) == group) ++n;
        return n;
    }
};

TEST_F(Drop, DragDataReadsBackOnlyWhenWellFormed) {
    for (int k = 0; k < 4; ++k) Add_Row(50, 1, "m" + std::to_string(k));
    const std::vector<std::int32_t> rows = {3, 0, 2};
    EXPECT_EQ(WSP_Rows_Encode(rows), "3,0,2");
    EXPECT_EQ(WSP_Rows_Decode(WSP_Rows_Encode(rows)), rows);
    EXPECT_EQ(WSP_Rows_Decode("1"), std::vector<std::int32_t>{1});
    // Data from elsewhere: anything but rows of the list gives nothing at all.
    for (const char* bad : {"", "4", "-1", "+1", "1,,2", "1,", ",1", "1 ,2", "0x1", "1;2", "99999999999"})
        EXPECT_TRUE(WSP_Rows_Decode(bad).empty()) << bad;
}

TEST_F(Drop, EveryRowLandsInTheGroupOfTheItemHit) {
    const std::int32_t first = Add_Model_Row(30, "billet_a");
    const std::int32_t press = Add_Row(60, 1, "press");
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    const std::int32_t second = Add_Model_Row(31, "billet_b");

    // Two model rows and a press on the workpiece group of stage 2: the press is refused there; the
    // group holds one model, which the later row replaces in place.
    const std::vector<std::int32_t> rows = {first, press, second};
    EXPECT_EQ(PRJ_Drop_Workspace_Rows(Target_Of(Entry_Of(10, 2)), rows), 3);
    EXPECT_EQ(Workpiece_Models(2), 1);
    EXPECT_EQ(Workpiece_Models(1), 0);
    EXPECT_EQ(PRJ.nWPCS, 1);
    EXPECT_EQ(PRJ.nPress, 0);
    EXPECT_EQ(Label(Model_Item(2)), "billet_b");
    Expect_Invariant();

    // Dropped on that model item, every row goes to the group that holds it.
    const std::int32_t leaf = Model_Item(2);
    ASSERT_GT(leaf, 0);
    const std::vector<std::int32_t> again = {second, first};
    EXPECT_EQ(PRJ_Drop_Workspace_Rows(Target_Of(leaf), again), 2);
    EXPECT_EQ(Workpiece_Models(2), 1);
    EXPECT_EQ(Workpiece_Models(1), 0);
    EXPECT_EQ(Label(Model_Item(2)), "billet_a");
    EXPECT_EQ(PRJ_WPCS(1).V3.XYZ(1), 7.0);
    Expect_Invariant();

    // The workspace keeps its rows and bodies.
    EXPECT_EQ(WSP.WSP_List.nList, 3);
    EXPECT_EQ(WSP.nModel, 2);

    // Rows outside the list are skipped; an empty drop does nothing.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    const std::vector<std::int32_t> outside = {-1, 3, 50};
    EXPECT_EQ(PRJ_Drop_Workspace_Rows(Target_Of(Entry_Of(10, 1)), outside), 0);
    EXPECT_EQ(PRJ_Drop_Workspace_Rows(Target_Of(Entry_Of(10, 1)), {}), 0);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
}

} // namespace
