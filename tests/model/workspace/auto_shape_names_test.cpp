/*
 * Checks how the current auto shape names a project tree item or a workspace row. One table of
 * mode, shape and X1 runs through both naming functions, and the fixture tests then go from a
 * window number through MDI to the item or row that window shows, and on to the screen sinks. The
 * shape is read from the global AutoShape, so Set_Shape has to run before a naming call. The
 * rename tests also share the global MDI, PRJ and WSP, which the fixture fills and empties around
 * them.
 */
#include "model/workspace/auto_shape_names.h"

#include "model/records/workspace_rows.h"
#include "model/shell/window_table.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/result_insert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The whole field as stored: the name, one zero character, then blanks.
template <std::size_t L> std::string Padded(const std::string& name) {
    // "Cube" becomes its 4 letters, one zero and L - 5 blanks. The name has to be shorter than L,
    // or resize would cut off the zero.
    std::string s = name;
    s.push_back('\0');
    s.resize(L, ' ');
    return s;
}
// Built from pointer and length, so the text runs past the zero and takes in the blanks behind it.
template <std::size_t L> std::string Field(const Fixed_Text<L>& f) { return std::string(f.C, L); }

void Set_Shape(std::int32_t mode, std::int32_t shape, double x1) {
    // A fresh record first, so no field of the case before carries over.
    AutoShape = AutoShape_Record{};
    AutoShape.Mode = mode;
    AutoShape.Shape = shape;
    AutoShape.X1 = x1;
}

struct Name_Case {
    std::int32_t Mode, Shape;
    double X1;
    const char* Name; // nullptr: nothing is written
};

// Shape numbers mean different things by mode: shape 4 is a sphere in modes 0 and 1 but a circular
// cylinder in mode 2. A negative X1 turns shape 1 into a cube, yet in mode 1 a value as small as
// -0.0001 still counts as zero.
const Name_Case NAME_CASES[] = {
    {0, 1, 0, "Circular Cylinder"},
    {0, 1, -0.001, "Cube"},
    {0, 2, 0, "Cylindrical Pipe"},
    {0, 3, 0, nullptr},
    {0, 4, 0, "Sphere"},
    {0, 5, 0, nullptr},
    {1, 1, 0, "Circular Cylinder"},
    {1, 1, -0.001, "Cube"},
    {1, 1, -0.0001, "Circular Cylinder"},
    {1, 2, 0, "Cylindrical Pipe"},
    {1, 3, 0, nullptr},
    {1, 4, 0, "Sphere"},
    {1, 5, 0, "Elliptic Cylinder"},
    {2, 1, 5, "Circular Cylinder"},
    {2, 1, -1, "Cube"},
    {2, 2, 0, nullptr},
    {2, 3, 0, "Cube"},
    {2, 4, 0, "Circular Cylinder"},
    {2, 5, 0, nullptr},
    {3, 1, 0, nullptr},
    {-1, 4, 0, nullptr},
    {1, 0, 0, nullptr},
    {1, 6, 0, nullptr},
};

TEST(AutoShapeNames, TreeItemTakesTheShapeName) {
    for (const Name_Case& c : NAME_CASES) {
        SCOPED_TRACE(std::to_string(c.Mode) + "/" + std::to_string(c.Shape) + "/" + std::to_string(c.X1));
        Set_Shape(c.Mode, c.Shape, c.X1);
        PRJ_Tree_Item table;
        PRJ_Resize_Items(table, 2);
        table.nItem = 2;
        // The old values differ from the 30 and 3 passed below, so both a write and a missing
        // write show.
        table.Name(2).Set("Old name");
        table.Kind(2) = 5;
        table.Ordinal(2) = 6;
        AutoShape_Name_PRJ_Item(30, 3, 2, table);
        if (c.Name) {
            // Comparing the whole field catches letters of "Old name" left behind a shorter name
            // such as "Cube".
            EXPECT_EQ(Field(table.Name(2)), Padded<PRJ_ITEM_NAME_LENGTH>(c.Name));
            EXPECT_EQ(table.Kind(2), 30);
            EXPECT_EQ(table.Ordinal(2), 3);
        } else {
            EXPECT_EQ(table.Name(2).View(), "Old name");
            EXPECT_EQ(table.Kind(2), 5);
            EXPECT_EQ(table.Ordinal(2), 6);
        }
        EXPECT_EQ(table.Name(1).View(), ""); // only the given item
    }
}

TEST(AutoShapeNames, WorkspaceRowTakesTheShapeNameAndItsTexts) {
    for (const Name_Case& c : NAME_CASES) {
        SCOPED_TRACE(std::to_string(c.Mode) + "/" + std::to_string(c.Shape) + "/" + std::to_string(c.X1));
        Set_Shape(c.Mode, c.Shape, c.X1);
        WSP_List_Record list;
        WSP_Resize_List(list, 1);
        list.nList = 1;
        list.Name(1).Set("Old name");
        list.Kind(1) = 50;
        list.Index(1) = 6;
        list.Note(1).Set("Cold");
        list.Type(1).Set("Material");
        AutoShape_Name_WSP_Row(30, 3, 1, list);
        if (c.Name) {
            EXPECT_EQ(Field(list.Name(1)), Padded<WSP_TEXT_LENGTH>(c.Name));
            EXPECT_EQ(list.Kind(1), 30);
            EXPECT_EQ(list.Index(1), 3);
            // Note and type go with the name: a shape without a name leaves "Cold" and "Material"
            // standing.
            EXPECT_EQ(Field(list.Note(1)), Padded<WSP_TEXT_LENGTH>("Auto shape"));
            EXPECT_EQ(Field(list.Type(1)), Padded<WSP_TEXT_LENGTH>("Model"));
        } else {
            EXPECT_EQ(list.Name(1).View(), "Old name");
            EXPECT_EQ(list.Kind(1), 50);
            EXPECT_EQ(list.Index(1), 6);
            EXPECT_EQ(list.Note(1).View(), "Cold");
            EXPECT_EQ(list.Type(1).View(), "Material");
        }
    }
}

TEST(AutoShapeNames, RowOrItemOutsideItsTableIsLeftAlone) {
    // A shape that has a name (Sphere), so an unchanged table can come only from the range check.
    Set_Shape(1, 4, 0);
    PRJ_Tree_Item table;
    PRJ_Resize_Items(table, 1);
    AutoShape_Name_PRJ_Item(30, 3, 2, table);
    AutoShape_Name_PRJ_Item(30, 3, 0, table);
    EXPECT_EQ(table.Name(1).View(), "");
    WSP_List_Record list;
    AutoShape_Name_WSP_Row(30, 3, 1, list); // an empty list
    EXPECT_EQ(list.Name.Count(), 0);
}

// Window 1 shows project item 3 and window 2 shows workspace row 1, with sinks that record what
// reaches the screen.
class AutoShapeRename : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 2);
        Window_View& project = MDI.MDI_Table(1);
        project.Kind = MDI_KIND_PROJECT;
        project.Sub_Kind = 30;
        project.Index = 2;
        project.Item = 3;
        Window_View& workspace = MDI.MDI_Table(2);
        workspace.Kind = MDI_KIND_WORKSPACE;
        workspace.Sub_Kind = 31;
        workspace.Index = 4;
        workspace.Item = 1;
        PRJ_Resize_Items(PRJ.Tree_Item, 3);
        PRJ.Tree_Item.nItem = 3;
        PRJ.Tree_Item.Node(3) = 777;
        PRJ.Tree_Item.ID(3) = 2;
        WSP_Resize_List(WSP.WSP_List, 1);
        WSP.WSP_List.nList = 1;
        // Both sinks capture this fixture, so TearDown has to take them out before it is
        // destroyed.
        PRJ_Set_Tree_Update_Item_Sink([this](PRJ_Tree_Target& t) { updated.push_back(t); });
        WSP_Set_List_View_Sinks([this] { ++refreshed; }, nullptr, nullptr);
        Set_Shape(1, 2, 0);
    }
    void TearDown() override {
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        MDI_Init(MDI);
        PRJ_Free_Items(PRJ.Tree_Item);
        PRJ.Tree_Item.nItem = 0;
        WSP_Free_List(WSP.WSP_List);
        WSP.WSP_List.nList = 0;
    }
    std::vector<PRJ_Tree_Target> updated;
    int refreshed = 0;
};

TEST_F(AutoShapeRename, DocumentItemIsRenamedAndShown) {
    // The argument is a window number, not an item number: window 1 leads to item 3, whose kind
    // and ordinal come from the window's Sub_Kind 30 and Index 2.
    AutoShape_Rename_PRJ_Item(1);
    EXPECT_EQ(PRJ.Tree_Item.Name(3).View(), "Cylindrical Pipe");
    EXPECT_EQ(PRJ.Tree_Item.Kind(3), 30);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(3), 2);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].Node, 777);
    EXPECT_EQ(updated[0].Param, 2);

    AutoShape_Rename_WSP_Row(2);
    EXPECT_EQ(WSP.WSP_List.Kind(1), 31);
    EXPECT_EQ(WSP.WSP_List.Index(1), 4);
    EXPECT_EQ(WSP.WSP_List.Note(1).View(), "Auto shape");
    EXPECT_EQ(refreshed, 1);
}

TEST_F(AutoShapeRename, UnknownDocumentChangesNothing) {
    // The table holds windows 1 and 2, so 3 and 0 lie just outside either end.
    AutoShape_Rename_PRJ_Item(3);
    AutoShape_Rename_WSP_Row(0);
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(PRJ.Tree_Item.Kind(3), 0);
    EXPECT_EQ(WSP.WSP_List.Kind(1), 0);
}

} // namespace
