#include "model/tree/tree_item_delete.h"

#include "model/shell/window_table.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

class TreeItemDelete : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        MDI_Init(MDI);
        closed.clear();
        refuse = false;
        PRJ_Set_Close_Window_Sink([this](Window_Key window) {
            closed.push_back(window);
            if (refuse) return false;
            for (int i = 1; i <= MDI.nMDI; ++i)
                if (MDI.MDI_Table(i).hWnd == window) {
                    MDI_Delete(MDI.MDI_Table, i, i);
                    return true;
                }
            return false;
        });
    }
    void TearDown() override {
        PRJ_Set_Close_Window_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        MDI_Init(MDI);
        Project::TearDown();
    }

    // A model item under `group` (entry) with a new record of its family, tagged for recognition.
    static std::int32_t Add_Model(std::int32_t kind, std::int32_t group, std::int32_t tag) {
        Model_Array* bodies = &PRJ.WPCS;
        std::int32_t* count = &PRJ.nWPCS;
        if (kind >= 34 && kind <= 37) bodies = &PRJ.UDIE, count = &PRJ.nUDIE;
        if (kind >= 38 && kind <= 41) bodies = &PRJ.LDIE, count = &PRJ.nLDIE;
        const std::int32_t n = *count + 1;
        if (bodies == &PRJ.WPCS) PRJ_Resize_WPCS(*bodies, n);
        if (bodies == &PRJ.UDIE) PRJ_Resize_UDIE(*bodies, n);
        if (bodies == &PRJ.LDIE) PRJ_Resize_LDIE(*bodies, n);
        (*bodies)(n).Tag = tag;
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("M" + std::to_string(tag)), kind, n, group - 1) +
               1;
    }
    static std::int32_t Add_Material(std::int32_t group, std::int32_t tag) {
        const std::int32_t n = PRJ.nMaterial + 1;
        PRJ_Resize_Material(PRJ.Material, n);
        PRJ.Material(n).YoungsModulus = tag;
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Mat"), 50, n, group - 1) + 1;
    }
    // A document window of `kind` showing (sub_kind, index), tree entry `item`.
    static Window_Key Open_Window(std::int32_t kind, std::int32_t sub_kind, std::int32_t index,
                                  std::int32_t item) {
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = kind;
        v.Sub_Kind = sub_kind;
        v.Index = index;
        v.Item = item;
        v.hWnd = static_cast<Window_Key>(1000 + MDI.nMDI);
        return v.hWnd;
    }
    static const Window_View* Window_Of(Window_Key key) {
        for (int i = 1; i <= MDI.nMDI; ++i)
            if (MDI.MDI_Table(i).hWnd == key) return &MDI.MDI_Table(i);
        return nullptr;
    }
    static std::vector<std::int32_t> Tags(const Model_Array& bodies, std::int32_t n) {
        std::vector<std::int32_t> tags;
        for (int i = 1; i <= n; ++i) tags.push_back(bodies(i).Tag);
        return tags;
    }
    static void Delete(std::int32_t entry) {
        PRJ_Tree_Target target = Target_Of(entry);
        PRJ_Tree_Delete_Item(target);
    }

    std::vector<Window_Key> closed;
    bool refuse = false;
};

// The middle of three models of each family: its record, item and window go; the later model moves
// down in its item, its window and (dies only) in the forming references; a reference to the deleted
// die itself becomes 0 rather than naming the next die.
TEST_F(TreeItemDelete, MiddleModelOfItsFamilyIsRenumberedEverywhere) {
    struct Case {
        std::int32_t kind, group_kind;
        std::int32_t ref_third, ref_second; // forming references before, to model 3 and model 2
        std::int32_t after_third, after_second;
    };
    const Case cases[] = {{30, 10, 3, 2, 3, 2}, {34, 12, 3, 2, 2, 0}, {38, 14, -3, -2, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        Insert_Stage();
        Insert_Stage();
        const std::int32_t group = Entry_Of(c.group_kind);
        std::vector<std::int32_t> entries;
        for (int tag = 1; tag <= 3; ++tag) entries.push_back(Add_Model(c.kind, group, 10 * tag));
        const int k = c.kind >= 38 ? 2 : 0; // lower dies are referred to in the second slot
        PRJ.Zaveduv(1).Stroke_Nodes[k] = c.ref_third;
        PRJ.Zaveduv(2).Stroke_Nodes[k] = c.ref_second;
        const Window_Key second = Open_Window(MDI_KIND_PROJECT, c.kind, 2, entries[1]);
        const Window_Key third = Open_Window(MDI_KIND_PROJECT, c.kind, 3, entries[2]);
        const Window_Key other = Open_Window(MDI_KIND_PROJECT, c.kind == 30 ? 34 : 30, 2, 1);
        const std::int32_t items = PRJ.Tree_Item.nItem;

        Delete(entries[1]);

        EXPECT_EQ(PRJ.Tree_Item.nItem, items - 1);
        const Model_Array& bodies = c.kind == 30 ? PRJ.WPCS : c.kind == 34 ? PRJ.UDIE : PRJ.LDIE;
        const std::int32_t n = c.kind == 30 ? PRJ.nWPCS : c.kind == 34 ? PRJ.nUDIE : PRJ.nLDIE;
        EXPECT_EQ(Tags(bodies, n), (std::vector<std::int32_t>{10, 30}));
        EXPECT_EQ(Label(entries[1]), "M30"); // the third model's item moved up one entry
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(entries[1]), 2);
        EXPECT_EQ(closed, (std::vector<Window_Key>{second}));
        ASSERT_NE(Window_Of(third), nullptr);
        EXPECT_EQ(Window_Of(third)->Index, 2);
        EXPECT_EQ(Window_Of(third)->Item, entries[1]);
        EXPECT_EQ(Window_Of(other)->Index, 2); // another family's window keeps its model
        EXPECT_EQ(PRJ.Zaveduv(1).Stroke_Nodes[k], c.after_third);
        EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Nodes[k], c.after_second);
        Expect_Invariant();
    }
}

// A stage goes with its groups, models, material, symmetry and forming items and their records; its
// window closes, later stages' windows and labels move down, in the language of the user interface.
TEST_F(TreeItemDelete, StageGoesWithItsSubtreeAndLaterStagesAreRelabelled) {
    struct Case {
        std::int32_t language;
        const char* third_stage_label;
        const char* forming_label;
    };
    const Case cases[] = {{LANGUAGE_ENGLISH, "Stage2", "Zaveduv2"}, {5, "2단", "성형조건2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TearDown();
        SetUp();
        for (int s = 1; s <= 3; ++s) Insert_Stage();
        Add_Model(30, Entry_Of(10, 1), 1);
        const std::int32_t wp2 = Add_Model(30, Entry_Of(10, 2), 2);
        Add_Material(Entry_Of(10, 2), 2);
        Add_Model(34, Entry_Of(12, 2), 2);
        Add_Model(30, Entry_Of(10, 3), 3);
        Add_Material(Entry_Of(10, 3), 3);
        PRJ.Zaveduv(3).Stroke_Control = 33;
        PRJ.Local_Remesh(3).Local_Repeat_Count = 33;
        const Window_Key stage2 = Open_Window(MDI_KIND_PREPROCESSING, 0, 2, Entry_Of(2, 2));
        const Window_Key stage3 = Open_Window(MDI_KIND_PREPROCESSING, 0, 3, Entry_Of(2, 3));
        const Window_Key model2 = Open_Window(MDI_KIND_PROJECT, 30, 2, wp2);
        const std::int32_t stage3_entry = Entry_Of(2, 3);
        const std::string root_label = Label(1);
        Language_Index = c.language;

        Delete(Entry_Of(2, 2));

        EXPECT_EQ(Label(1), root_label);
        EXPECT_EQ(PRJ.Tree_Item.Kind(1), 0);
        EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 2, 2), 2);
        EXPECT_EQ(Label(Entry_Of(2, 2)), c.third_stage_label);
        EXPECT_EQ(Label(Entry_Of(17, 2)), c.forming_label);
        EXPECT_EQ(Tags(PRJ.WPCS, PRJ.nWPCS), (std::vector<std::int32_t>{1, 3}));
        EXPECT_EQ(PRJ.nUDIE, 0);
        ASSERT_EQ(PRJ.nMaterial, 1);
        EXPECT_EQ(PRJ.Material(1).YoungsModulus, 3.0);
        ASSERT_EQ(PRJ.nForming, 2);
        EXPECT_EQ(PRJ.Zaveduv(2).Stroke_Control, 33);
        ASSERT_EQ(PRJ.nLocal_Remesh, 2);
        EXPECT_EQ(PRJ.Local_Remesh(2).Local_Repeat_Count, 33); // stays with its forming record
        EXPECT_EQ(closed, (std::vector<Window_Key>{stage2, model2}));
        ASSERT_NE(Window_Of(stage3), nullptr);
        EXPECT_EQ(Window_Of(stage3)->Index, 2);
        EXPECT_EQ(Window_Of(stage3)->Item, Entry_Of(2, 2));
        EXPECT_LT(Window_Of(stage3)->Item, stage3_entry);
        // Parents still name the right entries: every child of the new stage 2 lies below it.
        const std::int32_t s2 = Entry_Of(2, 2);
        int children = 0;
        for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
            if (PRJ.Tree_Item.Parent_ID(i) == s2 - 1) ++children;
        EXPECT_EQ(children, 5);
        Expect_Invariant();
    }
}

// A group with two models removes both records in item order, although the second one's ordinal has
// moved when its turn comes; a model of another group keeps its record.
TEST_F(TreeItemDelete, GroupWithTwoModelsRemovesBothRecords) {
    Insert_Stage();
    Insert_Stage();
    Add_Model(34, Entry_Of(12, 1), 1);
    Add_Model(34, Entry_Of(12, 1), 2);
    Add_Model(34, Entry_Of(12, 2), 3);
    Delete(Entry_Of(12, 1));
    EXPECT_EQ(Tags(PRJ.UDIE, PRJ.nUDIE), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 12, 13), 1);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(Entry_Of(12, 1)), 1); // the second stage's group is now group 1
    Expect_Invariant();
}

TEST_F(TreeItemDelete, RootSymmetryAndRefusedWindows) {
    Insert_Stage();
    const std::int32_t wp = Add_Model(30, Entry_Of(10), 7);
    const PRJ_Tree_Item before = PRJ.Tree_Item;

    Delete(1);                       // the root
    Delete(PRJ.Tree_Item.nItem + 1); // outside the table
    EXPECT_EQ(PRJ.Tree_Item.nItem, before.nItem);
    EXPECT_EQ(PRJ.nWPCS, 1);

    Delete(Entry_Of(16)); // only its entry
    EXPECT_EQ(PRJ.Tree_Item.nItem, before.nItem - 1);
    EXPECT_EQ(Entry_Of(16), 0);
    EXPECT_EQ(PRJ.nForming, 1);
    Expect_Invariant();

    // A window that refuses to close keeps everything as it was: nothing is deleted.
    refuse = true;
    const Window_Key w = Open_Window(MDI_KIND_PROJECT, 30, 1, wp - 1);
    const std::int32_t items = PRJ.Tree_Item.nItem;
    PRJ_Tree_Target target = Target_Of(wp - 1);
    EXPECT_FALSE(PRJ_Tree_Delete_Item(target));
    EXPECT_EQ(closed, (std::vector<Window_Key>{w}));
    ASSERT_NE(Window_Of(w), nullptr);
    EXPECT_EQ(Window_Of(w)->Index, 1);
    EXPECT_EQ(PRJ.nWPCS, 1);
    EXPECT_EQ(PRJ.Tree_Item.nItem, items);
    EXPECT_EQ(Label(wp - 1), "M7");
    Expect_Invariant();

    // Without a sink no window can close, so again nothing is deleted.
    PRJ_Set_Close_Window_Sink(nullptr);
    EXPECT_FALSE(PRJ_Tree_Delete_Item(target));
    EXPECT_EQ(PRJ.nWPCS, 1);
}

// The deletions of the delete commands, one per row, on three stages each holding a workpiece model
// with its material, an upper die with its friction, and an open stage window and model windows.
// Afterwards every family's items match its array, ordinals are indices, stages run 1..n, forming
// references to a removed die are 0, the removed records' windows are closed and later ones
// renumbered; when a later window refuses to close, the same deletion removes nothing.
TEST_F(TreeItemDelete, EachDeleteCommandKeepsItemsRecordsAndWindowsInStep) {
    struct Case {
        const char* what;
        std::int32_t kind;                                        // the second item of this kind is deleted
        std::vector<std::int32_t> wpcs, udie, material, friction; // tags of the records left
        std::vector<std::int32_t> references;                     // upper-die words of the formings
        std::int32_t windows[9]; // S1..S3, W1..W3, U1..U3: the number each shows after, 0 closed
    };
    const std::vector<Case> cases = {
        {"middle stage", 2, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {0, 2}, {1, 0, 2, 1, 0, 2, 1, 0, 2}},
        {"die group", 12, {1, 2, 3}, {1, 3}, {1, 2, 3}, {1, 3}, {0, 1, 2}, {1, 2, 3, 1, 2, 3, 1, 0, 2}},
        {"model", 30, {1, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {2, 1, 3}, {1, 2, 3, 1, 0, 2, 1, 2, 3}},
        {"material", 50, {1, 2, 3}, {1, 2, 3}, {1, 3}, {1, 2, 3}, {2, 1, 3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"friction", 70, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 3}, {2, 1, 3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}},
    };
    for (const bool refusing : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (refusing ? ", a window refuses" : ""));
            TearDown();
            SetUp();
            std::vector<Window_Key> windows;
            for (int s = 1; s <= 3; ++s) {
                Insert_Stage();
                windows.push_back(Open_Window(MDI_KIND_PREPROCESSING, 0, s, Entry_Of(2, s)));
            }
            for (int s = 1; s <= 3; ++s) {
                windows.push_back(Open_Window(MDI_KIND_PROJECT, 30, s, Add_Model(30, Entry_Of(10, s), s)));
                Add_Material(Entry_Of(10, s), s);
            }
            for (int s = 1; s <= 3; ++s) {
                windows.push_back(Open_Window(MDI_KIND_PROJECT, 34, s, Add_Model(34, Entry_Of(12, s), s)));
                PRJ_Resize_Friction(PRJ.Friction, s);
                PRJ.Friction(s).Coulomb = s;
                PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("u"), 70, s, Entry_Of(12, s) - 1);
            }
            Expect_Invariant();
            const std::int32_t refs[] = {2, 1, 3};
            for (int s = 1; s <= 3; ++s) PRJ.Zaveduv(s).Stroke_Nodes[0] = refs[s - 1];
            const PRJ_Tree_Item before = PRJ.Tree_Item;
            // Refusing: the last window that this deletion would close stays open.
            Window_Key stubborn = 0;
            for (int w = 0; w < 9; ++w)
                if (c.windows[w] == 0) stubborn = windows[static_cast<std::size_t>(w)];
            if (refusing && stubborn == 0) continue;
            PRJ_Set_Close_Window_Sink([&](Window_Key window) {
                closed.push_back(window);
                if (window == stubborn && refusing) return false;
                for (int i = 1; i <= MDI.nMDI; ++i)
                    if (MDI.MDI_Table(i).hWnd == window) {
                        MDI_Delete(MDI.MDI_Table, i, i);
                        return true;
                    }
                return false;
            });

            PRJ_Tree_Target target = Target_Of(Entry_Of(c.kind, 2));
            EXPECT_EQ(PRJ_Tree_Delete_Item(target), !refusing);

            Expect_Invariant();
            std::vector<std::int32_t> friction, material, references, stages;
            for (int i = 1; i <= PRJ.nFriction; ++i)
                friction.push_back(static_cast<int>(PRJ.Friction(i).Coulomb));
            for (int i = 1; i <= PRJ.nMaterial; ++i)
                material.push_back(static_cast<int>(PRJ.Material(i).YoungsModulus));
            for (int i = 1; i <= PRJ.nForming; ++i) references.push_back(PRJ.Zaveduv(i).Stroke_Nodes[0]);
            for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
                if (PRJ.Tree_Item.Kind(i) == PRJ_ITEM_STAGE) stages.push_back(PRJ.Tree_Item.Ordinal(i));
            if (refusing) {
                EXPECT_EQ(PRJ.Tree_Item.nItem, before.nItem);
                EXPECT_EQ(Tags(PRJ.WPCS, PRJ.nWPCS), (std::vector<std::int32_t>{1, 2, 3}));
                EXPECT_EQ(Tags(PRJ.UDIE, PRJ.nUDIE), (std::vector<std::int32_t>{1, 2, 3}));
                EXPECT_EQ(material, (std::vector<std::int32_t>{1, 2, 3}));
                EXPECT_EQ(friction, (std::vector<std::int32_t>{1, 2, 3}));
                EXPECT_EQ(references, (std::vector<std::int32_t>{2, 1, 3}));
                EXPECT_EQ(stages, (std::vector<std::int32_t>{1, 2, 3}));
                ASSERT_NE(Window_Of(stubborn), nullptr);
                for (int i = 1; i <= MDI.nMDI; ++i) {
                    const Window_View& v = MDI.MDI_Table(i);
                    EXPECT_EQ(before.Name(v.Item).View(), PRJ.Tree_Item.Name(v.Item).View());
                }
                continue;
            }
            EXPECT_EQ(Tags(PRJ.WPCS, PRJ.nWPCS), c.wpcs);
            EXPECT_EQ(Tags(PRJ.UDIE, PRJ.nUDIE), c.udie);
            EXPECT_EQ(material, c.material);
            EXPECT_EQ(friction, c.friction);
            EXPECT_EQ(references, c.references);
            std::vector<std::int32_t> expected_stages;
            for (int s = 1; s <= static_cast<int>(c.references.size()); ++s) expected_stages.push_back(s);
            EXPECT_EQ(stages, expected_stages);
            std::vector<Window_Key> expected_closed;
            for (int w = 0; w < 9; ++w) {
                const Window_View* v = Window_Of(windows[static_cast<std::size_t>(w)]);
                if (c.windows[w] == 0) {
                    expected_closed.push_back(windows[static_cast<std::size_t>(w)]);
                    EXPECT_EQ(v, nullptr) << w;
                    continue;
                }
                ASSERT_NE(v, nullptr) << w;
                EXPECT_EQ(v->Index, c.windows[w]) << w;
                // The window's tree entry is still the item of its stage or model.
                const std::int32_t kind = w < 3 ? 2 : w < 6 ? 30 : 34;
                EXPECT_EQ(PRJ.Tree_Item.Kind(v->Item), kind) << w;
                EXPECT_EQ(PRJ.Tree_Item.Ordinal(v->Item), c.windows[w]) << w;
            }
            EXPECT_EQ(closed, expected_closed);
        }
    }
}

TEST_F(TreeItemDelete, ReactivateOnlyWithAPendingNode) {
    std::vector<Tree_Node_Key> activated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { activated.push_back(node); });
    PRJ.Pending_Item = 0;
    PRJ_Tree_Reactivate();
    EXPECT_TRUE(activated.empty());
    PRJ.Pending_Item = 77;
    PRJ_Tree_Reactivate();
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{77}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
}

} // namespace
