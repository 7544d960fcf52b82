// The tree shape a rebuild makes of the item table, selection by kind and ordinal, stored label
// edits and the item routines by kind.
#include "model/tree/project_tree_rebuild.h"

#include "model/tree/material_item_commands.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

class ProjectTreeRebuild : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
    }
    void TearDown() override {
        for (int action = 0; action <= 2; ++action) PRJ_Tree_Set_Item_Action(action, 0, 127, nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        Project::TearDown();
    }
    // Appends an item below entry `parent`; returns its entry.
    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent, const char* label) {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent - 1) + 1;
    }
};

// Entries appended out of kind order come out under their parents by kind group, then entry order;
// items without a pass, a second root and the children of an item without a node get no node.
TEST_F(ProjectTreeRebuild, ShapeOrdersChildrenByKindGroupAndSkipsUnshownItems) {
    const std::int32_t wpcs = Entry_Of(10);
    const std::int32_t udie = Entry_Of(12);
    const std::int32_t heat = Add(80, 1, wpcs, "heat");
    const std::int32_t material = Add(50, 1, wpcs, "material");
    const std::int32_t model_b = Add(31, 2, wpcs, "model b");
    const std::int32_t model_a = Add(30, 1, wpcs, "model a");
    const std::int32_t friction = Add(70, 1, udie, "friction");
    const std::int32_t die_type = Add(93, 1, udie, "type");
    const std::int32_t die_model = Add(34, 1, udie, "die");
    const std::int32_t odd = Add(5, 1, udie, "kind 5");
    const std::int32_t root2 = Add(0, 0, 1, "second root");
    const std::int32_t orphan = Add(50, 2, odd, "below kind 5");

    PRJ_Tree_Shape shape;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);

    EXPECT_EQ(shape.Children[0], (std::vector<std::int32_t>{1}));
    EXPECT_EQ(shape.Children[wpcs], (std::vector<std::int32_t>{model_b, model_a, material, heat}));
    EXPECT_EQ(shape.Children[udie], (std::vector<std::int32_t>{die_model, friction, die_type}));
    const std::int32_t stage = Entry_Of(2);
    EXPECT_EQ(shape.Children[stage],
              (std::vector<std::int32_t>{wpcs, udie, Entry_Of(14), Entry_Of(16), Entry_Of(17)}));
    EXPECT_EQ(shape.Children[1], (std::vector<std::int32_t>{Entry_Of(1), stage}));
    for (std::int32_t hidden : {odd, root2, orphan}) EXPECT_FALSE(shape.Shown(hidden)) << hidden;

    // Each shown entry once, under the parent its table names, at the row it is listed at.
    std::map<std::int32_t, int> seen;
    for (std::size_t p = 0; p < shape.Children.size(); ++p)
        for (std::size_t r = 0; r < shape.Children[p].size(); ++r) {
            const std::int32_t e = shape.Children[p][r];
            ++seen[e];
            EXPECT_EQ(shape.Parent[e], static_cast<std::int32_t>(p));
            EXPECT_EQ(shape.Row[e], static_cast<std::int32_t>(r));
            if (e > 1) {
                EXPECT_EQ(PRJ.Tree_Item.Parent_ID(e) + 1, static_cast<std::int32_t>(p));
            }
        }
    for (std::int32_t e = 1; e <= PRJ.Tree_Item.nItem; ++e) EXPECT_EQ(seen[e], shape.Shown(e) ? 1 : 0) << e;

    // A table with only the root gives one node.
    PRJ.Tree_Item.nItem = 1;
    PRJ_Tree_Shape_Build(PRJ.Tree_Item, shape);
    EXPECT_EQ(shape.Children[0], (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(shape.Children[1].empty());
}

TEST_F(ProjectTreeRebuild, SelectionByKindFamilyOrExactKind) {
    Insert_Stage();
    const std::int32_t wpcs = Entry_Of(10);
    const std::int32_t model1 = Add(30, 1, wpcs, "m1");
    const std::int32_t model2 = Add(31, 2, wpcs, "m2");
    const std::int32_t die_material = Add(53, 1, Entry_Of(12), "dm");
    struct Case {
        std::int32_t kind, ordinal, entry, ordinal_after;
    };
    const Case cases[] = {
        {31, 2, model2, 2},
        {33, 1, model1, 1},
        {31, -2, model2, 2},
        {30, -2, 0, 2},
        {50, 1, 0, 1},
        {52, 1, die_material, 1},
        {2, 2, Entry_Of(2, 2), 2},
        {11, 2, Entry_Of(10, 2), 2},
        {0, 0, 0, 0},
        {3, 0, 0, 0},
        {5, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.ordinal);
        selected.clear();
        std::int32_t ordinal = c.ordinal;
        PRJ_Tree_Select_Item(c.kind, ordinal);
        EXPECT_EQ(ordinal, c.ordinal_after);
        EXPECT_EQ(selected, c.entry ? std::vector<std::int32_t>{c.entry} : std::vector<std::int32_t>{});
    }
}

TEST_F(ProjectTreeRebuild, StoredLabelNamesTheRecordAndSetsItsFlag) {
    const std::int32_t wpcs = Entry_Of(10);
    PRJ_Resize_WPCS(PRJ.WPCS, 1);
    PRJ_Resize_Material(PRJ.Material, 1);
    PRJ_Resize_Friction(PRJ.Friction, 1);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
    const std::int32_t model = Add(30, 1, wpcs, "m");
    const std::int32_t material = Add(51, 1, wpcs, "mat");
    const std::int32_t friction = Add(72, 1, Entry_Of(12), "fr");
    const std::int32_t die_type = Add(96, 1, Entry_Of(12), "ty");
    const std::int32_t stray = Add(70, 9, Entry_Of(12), "no record"); // ordinal past the array

    PRJ_Tree_Store_Label(model, "Billet");
    PRJ_Tree_Store_Label(material, "AISI1045");
    PRJ_Tree_Store_Label(friction, "Shear 0.3");
    PRJ_Tree_Store_Label(die_type, "Binder");
    PRJ_Tree_Store_Label(stray, "Alone");
    PRJ_Tree_Store_Label(Entry_Of(2), "Stage label");
    EXPECT_EQ(PRJ.WPCS(1).Name.View(), "Billet");
    EXPECT_EQ(PRJ.WPCS(1).Name_Flag, 1);
    EXPECT_EQ(PRJ.Material(1).Name.View(), "AISI1045");
    EXPECT_EQ(PRJ.Material(1).FromLibrary, 1);
    EXPECT_EQ(PRJ.Friction(1).Name.View(), "Shear 0.3");
    EXPECT_EQ(PRJ.Friction(1).FromLibrary, 1);
    EXPECT_EQ(PRJ.TypeDIES(1).Name.View(), "Binder");
    EXPECT_EQ(Label(stray), "Alone");
    EXPECT_EQ(Label(Entry_Of(2)), "Stage label");
    EXPECT_EQ(PRJ.nFriction, 1);

    // The root renames the project in both copies of its information.
    PRJ_Tree_Store_Label(1, "Gear blank");
    EXPECT_EQ(Label(1), "Gear blank");
    EXPECT_EQ(PRJ.Info.Title.View(), "Gear blank");
    EXPECT_EQ(WSP.Info.Title.View(), "Gear blank");

    // Long texts end inside their fields, with the zero, never in a split character.
    const std::string long_name = std::string(78, 'a') + "\xED\x95\x9C" + std::string(300, 'b');
    PRJ_Tree_Store_Label(material, long_name);
    EXPECT_EQ(PRJ.Material(1).Name.View(), std::string(78, 'a'));
    EXPECT_EQ(PRJ.Material(1).Name.C[78], '\0');
    EXPECT_EQ(Label(material).size(), 260u);
    PRJ_Tree_Store_Label(1, std::string(400, 'c'));
    EXPECT_EQ(PRJ.Info.Title.View().size(), 260u);

    // Outside the table nothing changes.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    PRJ_Tree_Store_Label(items + 1, "x");
    PRJ_Tree_Store_Label(0, "x");
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
}

TEST_F(ProjectTreeRebuild, InitItemsOnlyForAnEmptyTable) {
    const std::int32_t items = PRJ.Tree_Item.nItem;
    PRJ_Tree_Init_Items();
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);

    Init_Module_PRJ(0);
    PRJ.Info.Title.Set("Ring");
    PRJ_Tree_Init_Items();
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    ASSERT_EQ(t.nItem, 8);
    const std::int32_t kinds[] = {0, 1, 2, 10, 12, 14, 16, 17};
    for (std::int32_t n = 1; n <= 8; ++n) EXPECT_EQ(t.Kind(n), kinds[n - 1]) << n;
    EXPECT_EQ(Label(1), "Ring");
    EXPECT_EQ(t.Expanded(1), 1);
    EXPECT_EQ(t.Parent_ID(2), 0);
    EXPECT_EQ(t.Parent_ID(3), 0);
    Expect_Invariant();
}

// Which kinds may edit their label, and which routine each key reaches.
TEST_F(ProjectTreeRebuild, ItemRoutinesByKind) {
    for (std::int32_t kind : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_FALSE(PRJ_Tree_Label_Editable(kind));
    for (std::int32_t kind : {0, 30, 34, 41, 50, 53, 60, 70, 80, 81, 90, 97})
        EXPECT_TRUE(PRJ_Tree_Label_Editable(kind));

    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    PRJ_Resize_Material(PRJ.Material, 1);
    const std::int32_t material = Add(50, 1, Entry_Of(10), "AISI1045");
    PRJ_Tree_Target item{0, material - 1};
    PRJ_Tree_Item_Action(PRJ_ACTION_RENAME, item);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{material - 1}));

    // No delete for the root, the process control, symmetry and forming: no question, no change.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    for (std::int32_t kind : {0, 1, 16, 17}) {
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDYES});
        PRJ_Tree_Target target{0, Entry_Of(kind) - 1};
        PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, target);
        EXPECT_TRUE(recorder.Boxes.empty()) << kind;
        EXPECT_EQ(PRJ.Tree_Item.nItem, items) << kind;
    }
    // A stage asks with its label; Cancel deletes nothing, Yes the stage with its subtree.
    {
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons({IDCANCEL, IDYES});
        PRJ_Tree_Target stage{0, Entry_Of(2) - 1};
        PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, stage);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete '" + Label(Entry_Of(2)) + "' ?");
        EXPECT_EQ(PRJ.Tree_Item.nItem, items);
        PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, stage);
        EXPECT_EQ(PRJ.Tree_Item.nItem, 2);
        EXPECT_EQ(PRJ.nMaterial, 0);
    }

    // An installed routine replaces the standing one; an empty one restores it.
    int own = 0;
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, 1, 1, [&](PRJ_Tree_Target&) { ++own; });
    PRJ_Tree_Target process{0, Entry_Of(1) - 1};
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, process);
    EXPECT_EQ(own, 1);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, 1, 1, nullptr);
    Scoped_Hook_Recorder recorder;
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, process);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(recorder.Boxes.size(), 1u); // the standing form says it is not available
    PRJ_Tree_Target outside{0, 500};
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, outside);
    EXPECT_EQ(recorder.Boxes.size(), 1u);
}

} // namespace
