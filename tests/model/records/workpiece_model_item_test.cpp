// An unnamed workpiece that the program generated from a shape shows that shape's name in the project tree;
// a named one, or one read from a file, keeps its own label.
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree_items.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Workpiece_Model_Item : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PRJ = PRJ_Module{};
        PM2D_Free();
        Language_Index = 0;
    }
};

TEST_F(Workpiece_Model_Item, label_follows_name_body_kind_and_generated_shape) {
    struct Case {
        const char* what;
        std::uint8_t named;
        std::int32_t kind, mode; // body kind and how it was generated (revolved, extruded, flat)
        double size;             // inner size of the shape: a rectangle with one is a pipe
        const char* label;
    };
    const Case cases[] = {
        {"named shape keeps its name", 1, 1, 2, 0.0, "Billet"},
        {"tetrahedral mesh", 0, 6, 0, 0.0, "Brick(T4)"},
        {"solid revolved rectangle", 0, 1, 1, 0.0, "Circular Cylinder"},
        {"flat rectangle on the axis", 0, 1, 0, 0.0, "Circular Cylinder"},
        {"rectangle off the axis: a pipe", 0, 1, 1, 12.5, "Cylindrical Pipe"},
        {"negative inner size: a pipe", 0, 1, 0, -3.0, "Cylindrical Pipe"},
        {"inner size within the tolerance", 0, 1, 1, 5e-5, "Circular Cylinder"},
        {"extruded rectangle", 0, 1, 2, 12.5, "Cube"},
        {"revolved half disc", 0, 2, 1, 10.0, "Sphere"},
        {"extruded half disc", 0, 2, 2, 10.0, "Circular Cylinder"},
        {"revolved elliptic profile", 0, 3, 1, 10.0, "Elliptic Cylinder"},
        {"flat elliptic profile", 0, 3, 0, 10.0, "Workpiece"},
        {"unknown generation mode", 0, 1, 3, 0.0, "Workpiece"},
        {"2-D profile", 0, 4, 0, 0.0, "Workpiece"},
        {"triangulated surface, any mode", 0, 5, 1, 0.0, "Workpiece"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJ = PRJ_Module{};
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        Model& m = PRJ_WPCS(1);
        m.Name.Set("Billet");
        m.Name_Flag = c.named;
        m.Kind = c.kind;
        m.Tag = c.mode;
        m.Local_A[0] = c.size;
        PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
        PRJ_Tree_Add_WPCS_Model(1, 0);
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        ASSERT_EQ(t.nItem, 2);
        EXPECT_EQ(std::string(t.Name(2).View()), c.label);
        EXPECT_EQ(t.Kind(2), 30);
        EXPECT_EQ(t.Ordinal(2), 1);
        EXPECT_EQ(t.Parent_ID(2), 0);
    }
}

// Shape names stay English in every language; only the group's word is translated.
TEST_F(Workpiece_Model_Item, shape_label_in_a_2d_stage_tree_in_japanese) {
    Language_Index = 4;
    PM2D.SIF.nWorkpiece = 1;
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ_WPCS(1).Kind = 2;
    PRJ_WPCS(1).Tag = 0;
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("P"));
    std::int32_t own = 0;
    PRJ_Tree_Add_Workpiece_2D(0, own, 1);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    ASSERT_EQ(t.nItem, 3);
    EXPECT_EQ(std::string(t.Name(2).View()), "素材");
    EXPECT_EQ(std::string(t.Name(3).View()), "Sphere");
    EXPECT_EQ(t.Parent_ID(3), own);
}

} // namespace
