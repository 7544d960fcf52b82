// The delete commands of every record family, in the project tree and in the workspace list: the
// question, the answers, the record that goes and the later one of the family that moves down, and
// what is selected after (the very group that held the item, the row above).
#include "model/records/project_conditions.h"
#include "model/records/workspace_module.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/project_heat_commands.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/die_type_list_commands.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/press_list_commands.h"
#include "model/workspace/workspace_condition_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "tests/model/workspace_row_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;
using workspace_row_fixture::Rows;

// Runs `command` with `button` as the user's answer: it must ask exactly the question for the item or
// row named "First" (task-modal, question icon, Yes No Cancel).
::testing::AssertionResult Asks_For_First(int button, const std::function<void()>& command) {
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({button});
    command();
    if (recorder.Boxes.size() != 1)
        return ::testing::AssertionFailure() << recorder.Boxes.size() << " boxes instead of one";
    const Recorded_Message_Box& box = recorder.Boxes[0];
    if (box.Text != "Are you sure you want to delete 'First' ?" || box.Style != 0x2023u)
        return ::testing::AssertionFailure() << "asked \"" << box.Text << "\" in style " << box.Style;
    return ::testing::AssertionSuccess();
}

// Runs `command` with Yes ready: it must ask nothing.
::testing::AssertionResult Asks_Nothing(const std::function<void()>& command) {
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    command();
    if (recorder.Boxes.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "asked \"" << recorder.Boxes[0].Text << "\"";
}

// A family: the item kind and the kind of the group that holds it, its delete command from the
// popup, and how a record is appended and told apart.
struct Tree_Family {
    const char* Name;
    std::int32_t Kind, Group_Kind;
    std::function<void(PRJ_Tree_Target&)> Delete;
    std::int32_t* Count;
    std::function<void(std::int32_t n)> Resize;
    std::function<double&(std::int32_t n)> Tag;
    bool Checks_Kind; // the command refuses an item of another family
};

const Tree_Family TREE_FAMILIES[] = {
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
    void Build(const Tree_Family& f) {
        Insert_Stage();
        Insert_Stage();
        group = Entry_Of(f.Group_Kind, 2);
        ASSERT_NE(group, 0);
        first = Add(f, "First", 1.5);
        second = Add(f, "Second", 2.5);
    }
    static std::int32_t Add(const Tree_Family& f, const char* label, double tag) {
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
    for (const Tree_Family& f : TREE_FAMILIES) {
        SCOPED_TRACE(f.Name);
        TearDown();
        SetUp();
        Build(f);
        for (const Answer& a : answers) {
            SCOPED_TRACE(a.button);
            selected.clear();
            const std::int32_t items = PRJ.Tree_Item.nItem;
            PRJ_Tree_Target item{0, first - 1};
            EXPECT_TRUE(Asks_For_First(a.button, [&] { f.Delete(item); }));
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
            PRJ_Tree_Target other{0, Entry_Of(f.Group_Kind, 2) - 1};
            const std::int32_t items = PRJ.Tree_Item.nItem;
            EXPECT_TRUE(Asks_Nothing([&] { f.Delete(other); }));
            EXPECT_EQ(PRJ.Tree_Item.nItem, items);
            EXPECT_EQ(*f.Count, 1);
        }
    }
}

// A family: its row kind, its delete command from the popup, and how a record is appended and told
// apart; a row of the other family (kind 50 or 70) stands first.
struct Row_Family {
    const char* Name;
    std::int32_t Kind;
    std::function<void(std::int32_t& row, std::int32_t* answer)> Delete;
    std::int32_t* Count;
    std::function<void(std::int32_t n)> Resize;
    std::function<double&(std::int32_t n)> Tag;
};

const Row_Family ROW_FAMILIES[] = {
    {"material", 50,
     [](std::int32_t& r, std::int32_t* a) { WSP_Material_Copy_Delete(r, WSP_MATERIAL_DELETE, a); },
     &WSP.nMaterial, [](std::int32_t n) { WSP_Resize_Material(WSP.Material, WSP.nMaterial, n); },
     [](std::int32_t n) -> double& { return WSP.Material(n).YoungsModulus; }},
    {"press", 60, [](std::int32_t& r, std::int32_t* a) { WSP_Press_Copy_Delete(r, WSP_PRESS_DELETE, a); },
     &WSP.nPress, [](std::int32_t n) { WSP_Resize_Press(WSP.Press, WSP.nPress, n); },
     [](std::int32_t n) -> double& { return WSP.Press(n).PressTable[0]; }},
    {"friction", 70,
     [](std::int32_t& r, std::int32_t* a) { Menu_Popup_WSP_Friction_Command(r, WSP_FRICTION_DELETE, a); },
     &WSP.nFriction, [](std::int32_t n) { WSP_Resize_Friction(WSP.Friction, WSP.nFriction, n); },
     [](std::int32_t n) -> double& { return WSP.Friction(n).Coulomb; }},
    {"workpiece heat", 80,
     [](std::int32_t& r, std::int32_t* a) { Menu_Popup_WSP_HeatWPCS_Command(r, WSP_HEATWPCS_DELETE, a); },
     &WSP.nHeatWPCS, [](std::int32_t n) { WSP_Resize_HeatWPCS(WSP.HeatWPCS, WSP.nHeatWPCS, n); },
     [](std::int32_t n) -> double& { return WSP.HeatWPCS(n).Ambient[0]; }},
    {"die heat", 81,
     [](std::int32_t& r, std::int32_t* a) { WSP_HeatDIES_Copy_Delete(r, WSP_HEATDIES_DELETE, a); },
     &WSP.nHeatDIES, [](std::int32_t n) { WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, n); },
     [](std::int32_t n) -> double& { return WSP.HeatDIES(n).InitialTemp; }},
    {"die type", 90,
     [](std::int32_t& r, std::int32_t* a) { WSP_TypeDIES_Command(r, WSP_TYPEDIES_DELETE, a); },
     &WSP.nTypeDIES, [](std::int32_t n) { WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, n); },
     [](std::int32_t n) -> double& { return WSP.TypeDIES(n).SpringData[0]; }},
};

class WorkspaceDeleteCommands : public Rows {
protected:
    // The other family's row, then the family's rows "First" and "Second" with records 1 and 2.
    void Build(const Row_Family& f) {
        other = Add_Row(f.Kind == 50 ? 70 : 50, 1, "Other", "");
        first = Add(f, "First", 1.5);
        second = Add(f, "Second", 2.5);
    }
    static std::int32_t Add(const Row_Family& f, const char* name, double tag) {
        const std::int32_t n = *f.Count + 1;
        f.Resize(n);
        f.Tag(n) = tag;
        return Add_Row(f.Kind, n, name, "");
    }
    std::int32_t other = 0, first = 0, second = 0;
};

// Only Yes deletes and lets the caller go on, selecting the row above; No goes on to the next row;
// Cancel and closing the box stop the caller.
TEST_F(WorkspaceDeleteCommands, EveryFamilyAsksAndReportsTheAnswer) {
    struct Answer {
        int button;
        std::int32_t answer;
    };
    const Answer answers[] = {
        {IDNO, WSP_DELETE_NO}, {IDCANCEL, WSP_DELETE_STOP}, {IDOK, WSP_DELETE_STOP}, {IDYES, WSP_DELETE_YES}};
    for (const Row_Family& f : ROW_FAMILIES) {
        SCOPED_TRACE(f.Name);
        TearDown();
        SetUp();
        Build(f);
        for (const Answer& a : answers) {
            SCOPED_TRACE(a.button);
            selections.clear();
            std::int32_t answer = 0;
            std::int32_t row = first;
            EXPECT_TRUE(Asks_For_First(a.button, [&] { f.Delete(row, &answer); }));
            EXPECT_EQ(answer, a.answer);
            const bool deleted = a.answer == WSP_DELETE_YES;
            EXPECT_EQ(WSP.WSP_List.nList, deleted ? 2 : 3);
            EXPECT_EQ(*f.Count, deleted ? 1 : 2);
            EXPECT_EQ(f.Tag(1), deleted ? 2.5 : 1.5);
            // The row above becomes the selected one.
            EXPECT_EQ(selections, deleted ? std::vector<std::int32_t>{other} : std::vector<std::int32_t>{});
        }
        // "Second" moved up into the deleted row and names record 1; the other family's row kept its own.
        EXPECT_EQ(Name(first), "Second");
        EXPECT_EQ(Index(first), 1);
        EXPECT_EQ(Name(other), "Other");
        EXPECT_EQ(Index(other), 1);
        // A row of another family is not this command's: nothing is asked.
        std::int32_t answer = 0;
        std::int32_t row = other;
        EXPECT_TRUE(Asks_Nothing([&] { f.Delete(row, &answer); }));
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(WSP.WSP_List.nList, 2);
    }
}

} // namespace
