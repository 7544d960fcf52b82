// The steps the workspace's record rows share: finding a row of a family within the list's columns,
// and applying a row to the project's groups without reading past the item table's columns.
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_condition_commands.h"
#include "model/workspace/workspace_row_steps.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using workspace_row_fixture::Rows;

class WorkspaceRowSteps : public Rows {};

// A row is one of the family only within the list's count and the columns that hold it.
TEST_F(WorkspaceRowSteps, EntryStaysWithinTheListAndTheFamily) {
    Add_Row(50, 1, "a");
    Add_Row(53, 1, "b");
    Add_Row(60, 1, "c");
    struct Case {
        std::int32_t row, first, last, entry;
    };
    const Case cases[] = {
        {0, 50, 53, 1}, {1, 50, 53, 2},  {2, 50, 53, 0}, {2, 60, 65, 3},
        {1, 50, 52, 0}, {-1, 50, 53, 0}, {3, 50, 53, 0}, {-2, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(WSP_Row_Entry(c.row, c.first, c.last), c.entry);
    }
    // A count beyond the columns: the rows the columns do not hold are none.
    WSP.WSP_List.nList = 9;
    EXPECT_EQ(WSP_Row_Entry(2, 60, 65), 3);
    EXPECT_EQ(WSP_Row_Entry(5, 0, 100), 0);
}

// The item table's node column shorter than its kind column: every family's apply command reaches
// only the groups the columns hold, and reads nothing past them.
TEST_F(WorkspaceRowSteps, ApplyStopsAtTheShortestItemColumn) {
    Insert_Stage();
    Insert_Stage();
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    WSP_Resize_Press(WSP.Press, WSP.nPress, 1);
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, 1);
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
    struct Case {
        std::int32_t kind, group;
        std::function<std::int32_t(std::int32_t)> apply;
    };
    const Case cases[] = {
        {50, 12, WSP_Material_To_Upper_Dies}, {50, 10, WSP_Material_To_Workpieces},
        {60, 14, WSP_Press_To_Lower_Dies},    {70, 12, WSP_Friction_To_Upper_Dies},
        {80, 10, WSP_HeatWPCS_To_Workpieces}, {81, 14, WSP_HeatDIES_To_Lower_Dies},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::int32_t row = Add_Row(c.kind, 1, "row " + std::to_string(c.kind));
        const std::int32_t first = Entry_Of(c.group);
        ASSERT_GT(first, 0);
        const std::int32_t items = PRJ.Tree_Item.nItem;
        PRJ_Tree_Item& t = PRJ.Tree_Item;
        const int nodes = t.Node.Count();
        t.Node.Resize(first - 1);
        EXPECT_EQ(c.apply(row), 0);
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        t.Node.Resize(nodes);
    }
}

} // namespace
