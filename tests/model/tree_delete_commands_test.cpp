// The delete command of every record family of the project tree: the question, the answers, the
// record and item that go, the later record that moves down, and the group that is selected after.
#include "model/records/project_conditions.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/project_heat_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// A family: the item kind and the kind of the group that holds it, its delete command from the
// popup, and how a record is appended and told apart.
struct Family {
    const char* Name;
    std::int32_t Kind, Group_Kind;
    std::function<void(PRJ_Tree_Target&)> Delete;
    std::int32_t* Count;
    std::function<void(std::int32_t n)> Resize;
    std::function<double&(std::int32_t n)> Tag;
    bool Checks_Kind; // the command refuses an item of another family
};

const Family FAMILIES[] = {
    {"workpiece material", 50, 10,
     [](PRJ_Tree_Target& i) { PRJ_Material_Popup_Command(i, PRJ_MATERIAL_DELETE); }, &PRJ.nMaterial,
     [](std::int32_t n) { PRJ_Resize_Material(PRJ.Material, n); },
     [](std::int32_t n) -> double& { return PRJ.Material(n).YoungsModulus; }, false},
    {"die material", 52, 12, [](PRJ_Tree_Target& i) { PRJ_Material_Popup_Command(i, PRJ_MATERIAL_DELETE); },
     &PRJ.nMaterial, [](std::int32_t n) { PRJ_Resize_Material(PRJ.Material, n); },
     [](std::int32_t n) -> double& { return PRJ.Material(n).YoungsModulus; }, false},
    {"friction", 70, 14, [](PRJ_Tree_Target& i) { Menu_Popup_PRJ_Friction_Command(i, PRJ_FRICTION_DELETE); },
     &PRJ.nFriction, [](std::int32_t n) { PRJ_Resize_Friction(PRJ.Friction, n); },
     [](std::int32_t n) -> double& { return PRJ.Friction(n).Coulomb; }, true},
    {"die type", 90, 12, [](PRJ_Tree_Target& i) { Menu_Popup_PRJ_TypeDIES_Command(i, PRJ_TYPEDIES_DELETE); },
     &PRJ.nTypeDIES, [](std::int32_t n) { PRJ_Resize_TypeDIES(PRJ.TypeDIES, n); },
     [](std::int32_t n) -> double& { return PRJ.TypeDIES(n).SpringData[0]; }, true},
    {"workpiece heat", 80, 10, [](PRJ_Tree_Target& i) { PRJ_HeatWPCS_Command(i, PRJ_HEATWPCS_DELETE); },
     &PRJ.nHeatWPCS, [](std::int32_t n) { PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, n); },
     [](std::int32_t n) -> double& { return PRJ.HeatWPCS(n).Ambient[0]; }, true},
    {"die heat", 81, 12, [](PRJ_Tree_Target& i) { PRJ_HeatDIES_Command(i, PRJ_HEATDIES_DELETE); },
     &PRJ.nHeatDIES, [](std::int32_t n) { PRJ_Resize_HeatDIES(PRJ.HeatDIES, n); },
     [](std::int32_t n) -> double& { return PRJ.HeatDIES(n).InitialTemp; }, true},
    {"press", 63, 12, [](PRJ_Tree_Target& i) { PRJ_Press_Command(i, PRJ_PRESS_DELETE); }, &PRJ.nPress,
     [](std::int32_t n) { PRJ_Resize_Press(PRJ.Press, n); },
     [](std::int32_t n) -> double& { return PRJ.Press(n).PressTable[0]; }, true},
};

class TreeDeleteCommands : public Project {
protected:
    // Two stages; the family's two records sit in the second stage's group, so that selecting the
    // first stage's group (another item of the same kind) is told apart from selecting the parent.
    void Build(const Family& f) {
        Insert_Stage();
        Insert_Stage();
        group = Entry_Of(f.Group_Kind, 2);
        ASSERT_NE(group, 0);
        first = Add(f, "First", 1.5);
        second = Add(f, "Second", 2.5);
    }
    static std::int32_t Add(const Family& f, const char* label, double tag) {
        const std::int32_t n = *f.Count + 1;
        f.Resize(n);
        f.Tag(n) = tag;
        const std::int32_t parent = Entry_Of(f.Group_Kind, 2);
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), f.Kind, n, parent - 1) + 1;
    }
    std::int32_t group = 0, first = 0, second = 0;
};

// Only Yes deletes; No, Cancel and closing the box change nothing and select nothing.
TEST_F(TreeDeleteCommands, EveryFamilyAsksAndSelectsTheParent) {
    struct Answer {
        int button;
        bool deleted;
    };
    const Answer answers[] = {{IDNO, false}, {IDCANCEL, false}, {IDOK, false}, {IDYES, true}};
    for (const Family& f : FAMILIES) {
        SCOPED_TRACE(f.Name);
        TearDown();
        SetUp();
        Build(f);
        for (const Answer& a : answers) {
            SCOPED_TRACE(a.button);
            Scoped_Hook_Recorder recorder;
            recorder.Script_Buttons({a.button});
            selected.clear();
            const std::int32_t items = PRJ.Tree_Item.nItem;
            PRJ_Tree_Target item{0, first - 1};
            f.Delete(item);
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete 'First' ?");
            EXPECT_EQ(recorder.Boxes[0].Style, 0x2023u); // task-modal, question, Yes No Cancel
            EXPECT_EQ(PRJ.Tree_Item.nItem, a.deleted ? items - 1 : items);
            EXPECT_EQ(*f.Count, a.deleted ? 1 : 2);
            if (a.deleted) {
                EXPECT_EQ(selected, (std::vector<std::int32_t>{Entry_Of(f.Group_Kind, 2)}));
                EXPECT_EQ(f.Tag(1), 2.5); // the later record moved down
                const std::int32_t left = Entry_Of(f.Kind);
                EXPECT_EQ(Label(left), "Second");
                EXPECT_EQ(PRJ.Tree_Item.Ordinal(left), 1);
            } else {
                EXPECT_TRUE(selected.empty());
                EXPECT_EQ(f.Tag(1), 1.5);
            }
            Expect_Invariant();
        }
        // The group item is no item of the family: the command asks nothing and deletes nothing.
        if (f.Checks_Kind) {
            Scoped_Hook_Recorder recorder;
            recorder.Script_Buttons({IDYES});
            PRJ_Tree_Target other{0, Entry_Of(f.Group_Kind, 2) - 1};
            const std::int32_t items = PRJ.Tree_Item.nItem;
            f.Delete(other);
            EXPECT_TRUE(recorder.Boxes.empty());
            EXPECT_EQ(PRJ.Tree_Item.nItem, items);
            EXPECT_EQ(*f.Count, 1);
        }
    }
}

} // namespace
