// Applying the library browser's picked material, press, die type or friction to the bodies of every
// stage.
#include "tests/model/tree_commands_fixture.h"

#include "model/conditions/die_type_row_texts.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "model/workspace/library_copy_to.h"
#include "model/workspace/workspace_condition_commands.h"

#include <cstring>
#include <string>
#include <vector>

using tree_commands_fixture::Project;

namespace {

// A project of two stages with an empty library browser. A test fills a record in LIB, calls one
// of the copy functions, and then looks at three places: the items and records in PRJ, the row and
// record counts of WSP, and the staging row and record stored just past those counts.
class Copy_To : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        PRJ.Info.Type = 3;
        Insert_Stage();
        Insert_Stage();
        // LIB is global. Emptying it here and again in TearDown lets a test start with nothing
        // picked.
        LIB_Init(LIB);
        // Installed after the two stages are in, so their own rebuilds are not counted and the
        // tests start from 0.
        PRJ_Set_Tree_Rebuild_Sink([this] { ++rebuilds; });
        selected.clear();
    }
    void TearDown() override {
        // The sink captures this fixture and must be gone before the base class takes the project
        // down.
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        LIB_Init(LIB);
        Project::TearDown();
    }

    // Fills the browser's record as if it had been loaded: FromLibrary is the flag that makes it
    // count as picked. Model 1 becomes a tree item of kind 90.
    static void Pick_Spring(const char* name) {
        TypeDIES& d = LIB.TypeDIES;
        d.Name.Set(name);
        d.FromLibrary = 1;
        d.TypeDIESModel = 1;
        d.Unit = 2;
        d.SpringData[0] = 0.5;
        d.ContactData[0] = 0.25;
        d.nRow = 3;
    }
    // The model decides the item kind: 1 gives 70 and 2 gives 71. Both coefficients are filled
    // whatever the model, so a copy that dropped the one not in use would fail Same.
    static void Pick_Friction(const char* name, std::int8_t model) {
        Friction& f = LIB.Friction;
        f.Name.Set(name);
        f.FromLibrary = 1;
        f.FrictionModel = model;
        f.Unit = 2;
        f.Coulomb = 0.1;
        f.ShearFactor = 0.3;
    }
    // Model 1 gives kind 50 and model 2 gives kind 51. The record is cleared first because a test
    // may pick a second material over the first.
    static void Pick_Material(const char* name, std::int8_t model) {
        Material& m = LIB.Material;
        Material_Clear(m);
        m.Name.Set(name);
        m.FromLibrary = 1;
        m.PlasticityModel = model;
        m.Unit = 2;
        m.YoungsModulus = 210000.0;
        m.FormConstants[0] = 700.0;
        m.FormConstants[1] = 0.2;
        m.FormConstants[2] = 0.01;
    }
    // The kinds-first..last children of a group item, as (entry) in table order.
    static std::vector<std::int32_t> Children(std::int32_t group, std::int32_t first, std::int32_t last) {
        std::vector<std::int32_t> out;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        // Items are numbered from 1 while Parent_ID holds the parent's number less one, so the
        // children of item 12 carry 11.
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Parent_ID(i) == group - 1 && t.Kind(i) >= first && t.Kind(i) <= last) out.push_back(i);
        return out;
    }
    // The arrays are compared byte by byte, which is stricter than == on the numbers: 0.0 and -0.0
    // would differ.
    static bool Same(const TypeDIES& a, const TypeDIES& b) {
        return a.Name == b.Name && a.FromLibrary == b.FromLibrary && a.TypeDIESModel == b.TypeDIESModel &&
               a.Unit == b.Unit && std::memcmp(a.SpringData, b.SpringData, sizeof a.SpringData) == 0 &&
               std::memcmp(a.ForceTable, b.ForceTable, sizeof a.ForceTable) == 0 &&
               std::memcmp(a.ContactData, b.ContactData, sizeof a.ContactData) == 0 && a.nRow == b.nRow;
    }
    // TouchLimit is compared too, although Pick_Friction does not set it: the value left by
    // LIB_Init has to travel with the record.
    static bool Same(const Friction& a, const Friction& b) {
        return a.Name == b.Name && a.FromLibrary == b.FromLibrary && a.FrictionModel == b.FrictionModel &&
               a.Unit == b.Unit && a.Coulomb == b.Coulomb && a.ShearFactor == b.ShearFactor &&
               a.TouchLimit == b.TouchLimit;
    }

    // Compares just the fields that Pick_Material sets. A field added there has to be added here
    // as well, or its loss in a copy goes unseen.
    static bool Same(const Material& a, const Material& b) {
        return a.Name == b.Name && a.FromLibrary == b.FromLibrary && a.PlasticityModel == b.PlasticityModel &&
               a.Unit == b.Unit && a.YoungsModulus == b.YoungsModulus &&
               std::memcmp(a.FormConstants, b.FormConstants, sizeof a.FormConstants) == 0;
    }

    // Tree rebuilds since the start of the test or since the last reset to 0. The tests expect one
    // for each group that receives a record, whether its item is new or overwritten.
    int rebuilds = 0;
};

// Two applications in a row: first onto the workpieces, then a second material onto the dies. The
// second shows that project records are added behind the first ones while the workspace reuses its
// staging slots.
TEST_F(Copy_To, MaterialOntoTheWorkpiecesOfEveryStageThenOntoTheDies) {
    // A workspace with a material row of its own.
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    // Model 2 agrees with the kind 51 of the row added next.
    WSP.Material(1).PlasticityModel = 2;
    Add_Row(51, 1, "Own-Hot");
    Pick_Material("S45C-Lib", 1);
    // A copy by value, so that LIB.Material itself can be checked for changes after the call, and
    // the workpieces' records after the second pick.
    const Material library = LIB.Material;

    // Starts at -1 so that the 1 expected below can only have been set by the call.
    std::int32_t row = -1;
    Library_Material_Copy_To(row, LIB_COPY_TO_WORKPIECES);
    EXPECT_EQ(rebuilds, 2);
    ASSERT_EQ(PRJ.nMaterial, 2);
    for (int s = 1; s <= 2; ++s) {
        // Groups of kind 10 are the workpieces, 12 the upper dies and 14 the lower dies. Material
        // items have kinds 50 to 53.
        const std::vector<std::int32_t> items = Children(Entry_Of(10, s), 50, 53);
        ASSERT_EQ(items.size(), 1u) << s;
        EXPECT_EQ(Label(items[0]), "S45C-Lib") << s;
        // The project had no material before, so the ordinals follow the order of insertion: stage
        // 1 gets record 1 and stage 2 gets record 2.
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(items[0]), s);
        EXPECT_TRUE(Same(PRJ.Material(s), library)) << s;
        EXPECT_TRUE(Children(Entry_Of(12, s), 50, 53).empty()) << s;
        EXPECT_TRUE(Children(Entry_Of(14, s), 50, 53).empty()) << s;
    }
    Expect_Invariant();
    // The workspace keeps its one row and record; the staging row past it holds the material's texts.
    EXPECT_EQ(row, 1);
    // The counts are as before the call, though the storage now holds one row and one record more.
    // The row handed back counts from 0, so 1 means the second row.
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.nMaterial, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Own-Hot");
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "S45C-Lib");
    EXPECT_EQ(WSP.WSP_List.Kind(2), 50);
    // Points at material slot 2, which lies past nMaterial = 1 and so is not one of the
    // workspace's own records.
    EXPECT_EQ(WSP.WSP_List.Index(2), 2);
    EXPECT_EQ(WSP.WSP_List.Type(2).View(), "Material");
    EXPECT_TRUE(Same(WSP.Material(2), library));
    EXPECT_TRUE(Same(WSP_Material_Work, library));
    EXPECT_TRUE(Same(LIB.Material, library));

    // Both die kinds: the upper dies of both stages before the lower dies; the same staging slots.
    Pick_Material("Hot-Lib", 2);
    // The counter starts again, but the project does not: its 2 workpiece materials plus 4 for the
    // dies make the 6 expected below.
    rebuilds = 0;
    Library_Material_Copy_To(row, LIB_COPY_TO_DIES);
    EXPECT_EQ(rebuilds, 4);
    ASSERT_EQ(PRJ.nMaterial, 6);
    const std::int32_t groups[] = {Entry_Of(12, 1), Entry_Of(12, 2), Entry_Of(14, 1), Entry_Of(14, 2)};
    for (int g = 0; g < 4; ++g) {
        const std::vector<std::int32_t> items = Children(groups[g], 50, 53);
        ASSERT_EQ(items.size(), 1u) << g;
        EXPECT_EQ(Label(items[0]), "Hot-Lib") << g;
        // Ordinals 1 and 2 belong to the workpieces, so the four die groups hold 3 to 6, the upper
        // dies first.
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(items[0]), g + 3) << g;
        EXPECT_TRUE(Same(PRJ.Material(g + 3), LIB.Material)) << g;
    }
    EXPECT_TRUE(Same(PRJ.Material(1), library)); // the workpieces keep theirs
    Expect_Invariant();
    EXPECT_EQ(row, 1);
    // Still two rows of storage: the second application wrote over the staging row instead of
    // adding another.
    EXPECT_EQ(WSP.WSP_List.Kind.Count(), 2);
    EXPECT_EQ(WSP.Material.Count(), 2);
    EXPECT_EQ(WSP.nMaterial, 1);
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Kind(2), 51); // a hot model
}

TEST_F(Copy_To, MaterialPopupGreying) {
    // Every target of a material, the workpieces included, waits for a picked record.
    for (int position = 0; position < LIB_COPY_TO_POPUP_SIZE; ++position) {
        // The third argument says which groups the kind can go to. With workpieces among them
        // position 0 is open too, unlike with the default argument.
        EXPECT_EQ(Library_Copy_To_Popup_Greyed(position, true, Library_Copy_To_Targets::Workpieces_And_Dies),
                  false)
            << position;
        // Position 1 is the separator, which is not greyed even when nothing is picked.
        EXPECT_EQ(Library_Copy_To_Popup_Greyed(position, false, Library_Copy_To_Targets::Workpieces_And_Dies),
                  position != 1)
            << position;
    }
    EXPECT_FALSE(Library_Material_Picked());
    Pick_Material("S45C-Lib", 1);
    EXPECT_TRUE(Library_Material_Picked());
    Material_Clear(LIB.Material);
    EXPECT_FALSE(Library_Material_Picked());
}

// Applies a spring die type to the four die groups, in a workspace whose rows belong to two kinds
// of record, and then a second one over it.
TEST_F(Copy_To, DiesOfBothStagesInTableOrderLeavingTheWorkspaceAsItWas) {
    // A workspace with rows of its own: a die type and a material.
    WSP_Resize_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES, 1);
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    // Both rows carry index 1, because an index counts within the record array of its own kind.
    Add_Row(91, 1, "Back-Pressure1");
    Add_Row(50, 1, "S45C");
    Pick_Spring("Spring-A");
    const TypeDIES library = LIB.TypeDIES;

    std::int32_t row = -1;
    Library_TypeDIES_Copy_To(row, LIB_COPY_TO_DIES);

    // Upper dies of stage 1 and 2, then lower dies of stage 1 and 2: the ordinals follow that order.
    EXPECT_EQ(rebuilds, 4);
    ASSERT_EQ(PRJ.nTypeDIES, 4);
    const std::int32_t groups[] = {Entry_Of(12, 1), Entry_Of(12, 2), Entry_Of(14, 1), Entry_Of(14, 2)};
    for (int g = 0; g < 4; ++g) {
        const std::vector<std::int32_t> items = Children(groups[g], 90, 97);
        ASSERT_EQ(items.size(), 1u) << g;
        EXPECT_EQ(PRJ.Tree_Item.Kind(items[0]), 90);
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(items[0]), g + 1);
        EXPECT_EQ(Label(items[0]), "Spring-A");
        EXPECT_TRUE(Same(PRJ.TypeDIES(g + 1), library)) << g;
    }
    // Workpieces are not among the targets of this command, so their groups stay without a die
    // type.
    EXPECT_TRUE(Children(Entry_Of(10, 1), 90, 97).empty());
    EXPECT_TRUE(Children(Entry_Of(10, 2), 90, 97).empty());
    Expect_Invariant();

    // The workspace shows the same rows; the staging row past them holds the library record's texts.
    EXPECT_EQ(row, 2);
    EXPECT_EQ(WSP.WSP_List.nList, 2);
    EXPECT_EQ(WSP.nTypeDIES, 1);
    EXPECT_EQ(WSP.nMaterial, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Back-Pressure1");
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "S45C");
    // Stops the test before row 3 is read if the storage was not extended.
    ASSERT_GE(WSP.WSP_List.Kind.Count(), 3);
    EXPECT_EQ(WSP.WSP_List.Name(3).View(), "Spring-A");
    EXPECT_EQ(WSP.WSP_List.Note(3).View(), "with Spring");
    EXPECT_EQ(WSP.WSP_List.Type(3).View(), "Die");
    EXPECT_EQ(WSP.WSP_List.Kind(3), 90);
    // The row is the third but its index is 2: the workspace has one die type record, and the
    // material row does not count towards it.
    EXPECT_EQ(WSP.WSP_List.Index(3), 2);
    ASSERT_EQ(WSP.TypeDIES.Count(), 2);
    EXPECT_TRUE(Same(WSP.TypeDIES(2), library));
    EXPECT_TRUE(Same(WSP_TypeDIES_Work, library));
    EXPECT_TRUE(Same(LIB.TypeDIES, library)); // the browser's record stays

    // A second application overwrites the four items in place and reuses the staging row.
    LIB.TypeDIES.Name.Set("Spring-B");
    Library_TypeDIES_Copy_To(row, LIB_COPY_TO_DIES);
    // A die group holds one die type, so the new record replaces the old one and the count does
    // not go to 8.
    EXPECT_EQ(PRJ.nTypeDIES, 4);
    EXPECT_EQ(Label(Children(Entry_Of(14, 2), 90, 97).at(0)), "Spring-B");
    EXPECT_EQ(WSP.WSP_List.Kind.Count(), 3);
    EXPECT_EQ(WSP.TypeDIES.Count(), 2);
    EXPECT_EQ(WSP.nTypeDIES, 1);
    Expect_Invariant();
}

// Of the two upper-die groups, one already holds a friction and the other holds none, so one call
// has to replace and insert.
TEST_F(Copy_To, FrictionOverwritesAGroupsFrictionAndAddsOneWhereNone) {
    // Stage 1's upper die already holds a Coulomb friction from the workspace.
    WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
    WSP.Friction(1).FrictionModel = 1;
    WSP.Friction(1).Coulomb = 0.2;
    // Row number counted from 0, the form in which the insert command below takes its source row.
    const std::int32_t r = Add_Row(70, 1, "u=0.2");
    PRJ_Tree_Target upper1 = Target_Of(Entry_Of(12, 1));
    std::int32_t source = r;
    // Goes through the ordinary insert command, so the friction is in the tree as a user's own
    // would be. The rebuild this causes is dropped by the reset below.
    PRJ_Insert_Menu_Command(upper1, source, PRJ_CMD_INSERT_SOURCE, "WSP");
    ASSERT_EQ(PRJ.nFriction, 1);
    // The item number is kept to show later that this very item was changed, not removed and added
    // again.
    const std::int32_t existing = Children(Entry_Of(12, 1), 70, 73).at(0);
    rebuilds = 0;

    Pick_Friction("Lib-Shear", 2);
    std::int32_t row = 0;
    Library_Friction_Copy_To(row, LIB_COPY_TO_UPPER_DIES);

    // One for the replaced item and one for the new item.
    EXPECT_EQ(rebuilds, 2);
    ASSERT_EQ(PRJ.nFriction, 2);
    // Overwritten in place: same item, same ordinal, the library's name and model.
    EXPECT_EQ(Children(Entry_Of(12, 1), 70, 73), std::vector<std::int32_t>{existing});
    EXPECT_EQ(Label(existing), "Lib-Shear");
    // Was 70 for the Coulomb model; the kind follows the library record's model 2.
    EXPECT_EQ(PRJ.Tree_Item.Kind(existing), 71);
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(existing), 1);
    EXPECT_TRUE(Same(PRJ.Friction(1), LIB.Friction));
    // New where there was none.
    const std::vector<std::int32_t> added = Children(Entry_Of(12, 2), 70, 73);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Label(added[0]), "Lib-Shear");
    // The replaced record kept ordinal 1, so the new one is the second.
    EXPECT_EQ(PRJ.Tree_Item.Ordinal(added[0]), 2);
    EXPECT_TRUE(Same(PRJ.Friction(2), LIB.Friction));
    // Lower dies untouched.
    EXPECT_TRUE(Children(Entry_Of(14, 1), 70, 73).empty());
    EXPECT_TRUE(Children(Entry_Of(14, 2), 70, 73).empty());
    Expect_Invariant();
    // The workspace keeps its one row and record.
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.nFriction, 1);
    // The staging row is the one past the single workspace row, with texts made from the library
    // record.
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "Lib-Shear");
    EXPECT_EQ(WSP.WSP_List.Note(2).View(), "Shear");
    EXPECT_EQ(WSP.WSP_List.Kind(2), 71);
    EXPECT_TRUE(Same(WSP_Friction_Work, LIB.Friction));
}

// A press differs from the other records in that its unit is changed on the way to the project.
// The conversion has to happen on the copies, leaving the browser's record as it was read.
TEST_F(Copy_To, PressReachesTheDieGroupsInTheWorkspaceUnits) {
    // A hammer read from a file in N; the workspace works in kgf.
    WSP.Info.Unit = 1;
    // A reference into LIB, so the assignments below fill the browser's record directly.
    Press& p = LIB.Press;
    Press_Clear(p);
    p.Name.Set("Lib-Hammer");
    p.FromLibrary = 1;
    // Model 3 is the one that gives item kind 63.
    p.PressModel = 3;
    p.Unit = 2;
    p.PressTable[0] = -500.0;
    // One kgf is 9.80665 N, so 9806.65 N has to arrive in the project as 1000 kgf.
    p.PressTable[PRESS_HAMMER_LOAD] = 9806.65;
    p.Hammer_I1 = 12;
    // Taken before any call, to compare the browser's load with at the end.
    const Press library = p;
    EXPECT_TRUE(Library_Press_Picked());

    // Workpieces take no press: staged, nothing inserted.
    std::int32_t row = -1;
    Library_Press_Copy_To(row, LIB_COPY_TO_WORKPIECES);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(PRJ.nPress, 0);
    // The workspace list is empty, so the staging row is the first one, number 0.
    EXPECT_EQ(row, 0);
    EXPECT_EQ(WSP.WSP_List.Kind(1), 63);

    struct Case {
        const char* name;
        std::int32_t command;
        std::vector<std::int32_t> groups; // kinds of the groups that hold the press afterwards
    };
    const Case cases[] = {
        {"lower dies only", LIB_COPY_TO_LOWER_DIES, {14, 14}},
        {"both die kinds, upper first", LIB_COPY_TO_DIES, {12, 12, 14, 14}},
    };
    for (const Case& c : cases) {
        // A fresh project of two stages for each case.
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        // Goes before the stages are built, the same order as in SetUp.
        PRJ.Info.Type = 3;
        tree_commands_fixture::Add_Process_Tree(2);
        Library_Press_Copy_To(row, c.command);
        // With the project emptied for each case, the count is that of this command alone: 2 for
        // the lower dies of two stages, 4 for both die kinds.
        ASSERT_EQ(PRJ.nPress, static_cast<std::int32_t>(c.groups.size())) << c.name;
        std::vector<std::int32_t> groups;
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i) {
            // Press items have kinds 60 to 65; other items are passed over.
            if (t.Kind(i) < 60 || t.Kind(i) > 65) continue;
            // Parent_ID is one less than the parent's item number, hence the + 1 before its kind
            // is read.
            groups.push_back(t.Kind(t.Parent_ID(i) + 1));
            EXPECT_EQ(t.Kind(i), 63) << c.name;
            EXPECT_EQ(Label(i), "Lib-Hammer") << c.name;
        }
        // Collected by rising item number, so this checks the order too: the items of the upper
        // dies stand before those of the lower dies.
        EXPECT_EQ(groups, c.groups) << c.name;
        for (int k = 1; k <= PRJ.nPress; ++k) {
            const Press& got = PRJ.Press(k);
            EXPECT_EQ(got.Unit, 1) << c.name;
            // The conversion is a floating-point calculation, so a small tolerance is allowed.
            EXPECT_NEAR(got.PressTable[PRESS_HAMMER_LOAD], 1000.0, 1e-9) << c.name;
            // Entry 0 is expected as it was: the change of unit reaches the hammer load but not
            // this value.
            EXPECT_EQ(got.PressTable[0], -500.0) << c.name;
            EXPECT_EQ(got.Hammer_I1, 12) << c.name;
            EXPECT_EQ(got.FromLibrary, 1) << c.name;
        }
        Expect_Invariant();
    }
    // The workspace shows nothing new and the browser's record stays as read.
    EXPECT_EQ(WSP.WSP_List.nList, 0);
    EXPECT_EQ(WSP.nPress, 0);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Lib-Hammer");
    // The working record was converted to the workspace's unit, while LIB.Press below keeps unit 2
    // and its load in N.
    EXPECT_EQ(WSP_Press_Work.Unit, 1);
    EXPECT_EQ(LIB.Press.Unit, 2);
    EXPECT_EQ(LIB.Press.PressTable[PRESS_HAMMER_LOAD], library.PressTable[PRESS_HAMMER_LOAD]);
    Press_Clear(LIB.Press);
    EXPECT_FALSE(Library_Press_Picked());
}

// The record is staged before the command is looked at, so even a command without a target leaves
// the staging row and its texts filled. The project stays as it was in all five cases.
TEST_F(Copy_To, CommandsThatInsertNothingStillStageTheRecord) {
    Pick_Friction("Lib-Coulomb", 1);
    Pick_Spring("Spring-A");
    // Number of items before any call, since the two stages already have items.
    const std::int32_t items = PRJ.Tree_Item.nItem;
    struct Case {
        const char* name;
        bool die_type;
        std::int32_t command;
    };
    const Case cases[] = {
        {"workpieces take no die type", true, LIB_COPY_TO_WORKPIECES},
        {"workpieces take no friction", false, LIB_COPY_TO_WORKPIECES},
        {"the separator's identifier", true, LIB_COPY_TO_SEPARATOR},
        {"no command", false, 0},
        {"a command past the table", true, 6},
    };
    for (const Case& c : cases) {
        std::int32_t row = -1;
        if (c.die_type)
            Library_TypeDIES_Copy_To(row, c.command);
        else
            Library_Friction_Copy_To(row, c.command);
        // Not reset between the cases, as none of them may cause a rebuild.
        EXPECT_EQ(rebuilds, 0) << c.name;
        EXPECT_EQ(PRJ.Tree_Item.nItem, items) << c.name;
        EXPECT_EQ(PRJ.nTypeDIES + PRJ.nFriction, 0) << c.name;
        EXPECT_EQ(row, 0) << c.name;
        EXPECT_EQ(WSP.WSP_List.Name(1).View(), c.die_type ? "Spring-A" : "Lib-Coulomb") << c.name;
        // Model 1 of either kind: 90 for the spring and 70 for Coulomb friction.
        EXPECT_EQ(WSP.WSP_List.Kind(1), c.die_type ? 90 : 70) << c.name;
        EXPECT_EQ(WSP.WSP_List.nList, 0) << c.name;
        // The counts are back at 0 after each case, so the next one stages into the same first
        // row.
        EXPECT_EQ(WSP.nTypeDIES + WSP.nFriction, 0) << c.name;
    }
}

// Storage and row count are separate: a list may have room past nList. The staging row needs nList
// + 1 rows of storage, and more is allocated only when that does not fit.
TEST_F(Copy_To, StagingRowStorageGrowsOnlyWhenTheListIsFull) {
    struct Case {
        const char* name;
        // Rows in use, rows of storage before the call, and rows of storage expected after it.
        int rows, allocated, storage_after;
    };
    const Case cases[] = {
        {"5 rows in 8: room already", 5, 8, 8},
        {"8 rows in 8: one more", 8, 8, 9},
        {"released list", 0, 0, 1},
    };
    Pick_Spring("Spring-A");
    for (const Case& c : cases) {
        // List and die type records are released first, so a case does not inherit storage from
        // the one before.
        WSP_Free_List(WSP.WSP_List);
        WSP_Free_TypeDIES(WSP.TypeDIES, WSP.nTypeDIES);
        WSP_Resize_List(WSP.WSP_List, c.allocated);
        WSP.WSP_List.nList = c.rows;
        for (int r = 1; r <= c.rows; ++r) WSP.WSP_List.Name(r).Set("row" + std::to_string(r));
        std::int32_t row = -1;
        // Workpieces take no die type, so the call does nothing but stage the record.
        Library_TypeDIES_Copy_To(row, LIB_COPY_TO_WORKPIECES);
        // The larger of the old storage and rows + 1: 5 rows in 8 stay at 8, 8 rows in 8 become 9,
        // and a released list becomes 1.
        EXPECT_EQ(WSP.WSP_List.Name.Count(), c.storage_after) << c.name;
        EXPECT_EQ(WSP.WSP_List.Type.Count(), c.storage_after) << c.name;
        EXPECT_EQ(WSP.WSP_List.nList, c.rows) << c.name;
        EXPECT_EQ(row, c.rows) << c.name;
        EXPECT_EQ(WSP.WSP_List.Name(c.rows + 1).View(), "Spring-A") << c.name;
        // The last row of the workspace's own must survive the growth. With no rows there is none
        // to read, and its number would be 0.
        if (c.rows > 0) {
            EXPECT_EQ(WSP.WSP_List.Name(c.rows).View(), "row" + std::to_string(c.rows)) << c.name;
        }
        // The record array was released above, so the staged record is the one element in it,
        // while the count stays 0.
        EXPECT_EQ(WSP.TypeDIES.Count(), 1) << c.name;
        EXPECT_EQ(WSP.nTypeDIES, 0) << c.name;
    }
}

TEST_F(Copy_To, PopupGreyingAndTexts) {
    // Greyed positions with and without a picked record.
    for (int position = 0; position < LIB_COPY_TO_POPUP_SIZE; ++position) {
        // Without a third argument the kind is taken as one for dies only, so position 0, the
        // workpieces, is grey even with a record picked.
        EXPECT_EQ(Library_Copy_To_Popup_Greyed(position, true), position == 0) << position;
        EXPECT_EQ(Library_Copy_To_Popup_Greyed(position, false), position != 1) << position;
    }
    // A record is picked once loaded (flag set) and no longer once the browser cleared it.
    EXPECT_FALSE(Library_TypeDIES_Picked());
    EXPECT_FALSE(Library_Friction_Picked());
    Pick_Spring("Spring-A");
    Pick_Friction("Lib", 1);
    EXPECT_TRUE(Library_TypeDIES_Picked());
    EXPECT_TRUE(Library_Friction_Picked());
    // Emptying the whole library also drops both FromLibrary flags, so nothing counts as picked
    // any more.
    LIB_Init(LIB);
    EXPECT_FALSE(Library_TypeDIES_Picked());
    EXPECT_FALSE(Library_Friction_Picked());

    // The separator stands at position 1 in every language, so position greying reaches the die items.
    struct Case {
        std::int32_t language;
        bool filled;
        const char* dies; // text at position 2
    };
    // Both Chinese settings share one text here. Language 1 has no texts, so the popup is not
    // filled and the loop goes on to the next case.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, true, "To Upper && Lower &Dies"},
        {LANGUAGE_CHINESE_SIMPLIFIED, true, "施加到上/下模(&D)"},
        {LANGUAGE_CHINESE_TRADITIONAL, true, "施加到上/下模(&D)"},
        {LANGUAGE_JAPANESE, true, "金型（すべて）に適用(&D)"},
        {LANGUAGE_KOREAN, true, "전체금형에 복사(&D)"},
        {1, false, ""},
    };
    // One table serves all languages, so the reference can be taken before the loop: the text is
    // chosen by Language_Index when it is asked for.
    const auto& entries = Library_Copy_To_Popup_Entries();
    for (const Case& c : cases) {
        Language_Index = c.language;
        EXPECT_EQ(Library_Copy_To_Popup_Filled(), c.filled) << c.language;
        if (!c.filled) continue;
        // Array index and menu position agree, which the uses of entries[1], [2] and [4] below
        // rely on.
        for (int i = 0; i < LIB_COPY_TO_POPUP_SIZE; ++i) EXPECT_EQ(entries[i].Position, i);
        EXPECT_EQ(entries[1].Command, LIB_COPY_TO_SEPARATOR);
        EXPECT_EQ(Library_Copy_To_Popup_Text(entries[2]), c.dies) << c.language;
        EXPECT_FALSE(Library_Copy_To_Popup_Text(entries[4]).empty()) << c.language;
    }
    // Language_Index is global and would otherwise stay at the last case's value.
    Language_Index = LANGUAGE_ENGLISH;
}

// A die type without a name of its own is labelled by its value or by a number. The number is one
// more than the rows of the same family above it, so the five rows set up here decide the expected
// names.
TEST_F(Copy_To, DieTypeRowTexts) {
    // Rows above the one labelled: two sticking, one sliding, one back-pressure vs. distance.
    for (std::int32_t kind : {95, 94, 95, 92}) Add_Row(kind, 1, "above");
    Add_Row(91, 1, "labelled"); // entry 5
    struct Case {
        const char* name;
        int type;
        // Goes into FromLibrary: with 1 the record's own name is kept, with 0 it is replaced by a
        // made one.
        std::uint8_t named;
        double k, f;
        // Counted from 1. Entry 5 has four rows above it and entry 1 has none, which is why the
        // first sticking row is number 1 although others follow.
        std::int32_t entry;
        const char* text;
        std::int32_t kind;
        const char* note;
    };
    // Above entry 5 the kinds are 95, 94, 95 and 92. Two of kind 95 make Sticking3 and one of kind
    // 94 makes Sliding2. The two back-pressure kinds 91 and 92 share one count, so the single 92
    // makes Back-Pressure2. There is no binder above, hence Binder1.
    const Case cases[] = {
        {"spring value", 1, 0, 0.5, 9.0, 5, "k=0.5", 90, "with Spring"},
        {"force limit takes the force only", 4, 0, 7.0, 200.0, 5, "F=200", 93, "with Force Limit"},
        {"named binder keeps its name", 7, 1, 0, 0, 5, "Own binder", 96, "Binder vs. Time"},
        {"first sticking row", 6, 0, 0, 0, 1, "Sticking1", 95, "Sticking"},
        {"two sticking rows above", 6, 0, 0, 0, 5, "Sticking3", 95, "Sticking"},
        {"sliding after one sliding", 5, 0, 0, 0, 5, "Sliding2", 94, "Sliding"},
        {"back-pressure vs. time after one vs. distance", 2, 0, 0, 0, 5, "Back-Pressure2", 91,
         "with Back-Pressure vs. Time"},
        {"binder vs. distance, none above", 8, 0, 0, 0, 5, "Binder1", 97, "Binder vs. Distance"},
    };
    for (const Case& c : cases) {
        TypeDIES d;
        // Set in all cases, so a label made from value or number shows that this name was passed
        // over.
        d.Name.Set("Own binder");
        d.FromLibrary = c.named;
        d.TypeDIESModel = static_cast<std::int8_t>(c.type);
        d.SpringData[0] = c.k;
        d.SpringData[1] = c.f;
        TypeDIES_Row_Texts texts;
        // A known die type gives true. On false the texts would not be worth comparing, so the
        // test stops here.
        ASSERT_TRUE(TypeDIES_Row_Of(d, c.entry, texts)) << c.name;
        EXPECT_EQ(texts.Name, c.text) << c.name;
        EXPECT_EQ(texts.Kind, c.kind) << c.name;
        EXPECT_EQ(texts.Note, c.note) << c.name;
        EXPECT_EQ(texts.Type, "Die") << c.name;
    }

    // Relabelling a row never counts the row itself; its index stays.
    TypeDIES d;
    d.TypeDIESModel = 3;
    // This function counts rows from 0, so 4 is the fifth row. After the first pass that row is
    // itself of kind 92; a count that took it in would give Back-Pressure3 on the second pass.
    for (int again = 0; again < 2; ++again) TypeDIES_Item_Texts(d, 4);
    EXPECT_EQ(WSP.WSP_List.Name(5).View(), "Back-Pressure2");
    EXPECT_EQ(WSP.WSP_List.Kind(5), 92);
    EXPECT_EQ(WSP.WSP_List.Index(5), 1);
    EXPECT_EQ(WSP.WSP_List.Note(5).View(), "with Back-Pressure vs. Distance");
    // A row outside the list changes nothing; an unknown die type keeps the row's kind but leaves no
    // texts of the record before it.
    d.TypeDIESModel = 9;
    d.Name.Set("Odd");
    // The list has rows 0 to 4 in this count, so 5 and -1 are the nearest values outside it.
    TypeDIES_Item_Texts(d, 5);
    TypeDIES_Item_Texts(d, -1);
    EXPECT_EQ(WSP.WSP_List.Name(5).View(), "Back-Pressure2");
    // The same unknown type on a row that exists: the name is now taken from the record, though
    // there is no kind to go with it.
    TypeDIES_Item_Texts(d, 4);
    EXPECT_EQ(WSP.WSP_List.Kind(5), 92);
    EXPECT_EQ(WSP.WSP_List.Name(5).View(), "Odd");
    EXPECT_EQ(WSP.WSP_List.Note(5).View(), "");
    EXPECT_EQ(WSP.WSP_List.Type(5).View(), "Die");
}

// Greying of every target kind with and without a picked record; the separator never.
TEST_F(Copy_To, GreyingByTheGroupsAKindTakes) {
    using T = Library_Copy_To_Targets;
    struct Case {
        const char* name;
        T targets;
        bool picked;
        // By menu position: 0 is the workpieces, 1 the separator and 2 to 4 the die items.
        bool enabled[LIB_COPY_TO_POPUP_SIZE];
    };
    const Case cases[] = {
        {"die kinds, picked", T::Dies, true, {false, true, true, true, true}},
        {"die kinds, nothing picked", T::Dies, false, {false, true, false, false, false}},
        {"material, picked", T::Workpieces_And_Dies, true, {true, true, true, true, true}},
        {"material, nothing picked", T::Workpieces_And_Dies, false, {false, true, false, false, false}},
        {"workpiece heat, picked", T::Workpieces, true, {true, true, false, false, false}},
        {"workpiece heat, nothing picked", T::Workpieces, false, {false, true, false, false, false}},
    };
    for (const Case& c : cases)
        for (int position = 0; position < LIB_COPY_TO_POPUP_SIZE; ++position)
            EXPECT_EQ(Library_Copy_To_Popup_Greyed(position, c.picked, c.targets), !c.enabled[position])
                << c.name << " position " << position;

    // The heat kinds count as picked once loaded and no longer once the browser cleared them.
    EXPECT_FALSE(Library_HeatWPCS_Picked());
    EXPECT_FALSE(Library_HeatDIES_Picked());
    // The flag alone makes a heat record count as picked; name and values are still empty.
    LIB.HeatWPCS.FromLibrary = 1;
    LIB.HeatDIES.FromLibrary = 1;
    EXPECT_TRUE(Library_HeatWPCS_Picked());
    EXPECT_TRUE(Library_HeatDIES_Picked());
    HeatWPCS_Clear(LIB.HeatWPCS);
    HeatDIES_Clear(LIB.HeatDIES);
    EXPECT_FALSE(Library_HeatWPCS_Picked());
    EXPECT_FALSE(Library_HeatDIES_Picked());
}

// With an uneven number of upper and lower groups, an order by stage and an order by die kind give
// different ordinals. The second call then checks that nothing grows when another record follows
// the first.
TEST_F(Copy_To, DieHeatOnTwoUpperGroupsThenOneLowerAndAgainThroughTheSameSpareRow) {
    // Stage 2's lower-die entry is made a symmetry item: two upper-die groups and one lower-die group.
    PRJ.Tree_Item.Kind(Entry_Of(14, 2)) = PRJ_ITEM_SYMMETRY;
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
    Add_Row(81, 1, "Own-Die-Heat", "Die");
    HeatDIES& h = LIB.HeatDIES;
    h.Name.Set("Hot-Die-250");
    h.FromLibrary = 1;
    h.Unit = 2;
    h.InitialTemp = 250.0;
    h.ContactCoefficient = 0.04;

    std::int32_t row = -1;
    Library_HeatDIES_Copy_To(row, LIB_COPY_TO_DIES);
    // Two upper groups and one lower group. The entry turned into a symmetry item is no longer a
    // target.
    EXPECT_EQ(rebuilds, 3);
    ASSERT_EQ(PRJ.nHeatDIES, 3);
    // Upper groups in table order first, then the lower group: the ordinals follow that order.
    const std::int32_t groups[] = {Entry_Of(12, 1), Entry_Of(12, 2), Entry_Of(14, 1)};
    for (int g = 0; g < 3; ++g) {
        const std::vector<std::int32_t> items = Children(groups[g], 81, 81);
        ASSERT_EQ(items.size(), 1u) << g;
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(items[0]), g + 1) << g;
        EXPECT_EQ(Label(items[0]), "Hot-Die-250") << g;
        EXPECT_EQ(PRJ.HeatDIES(g + 1).InitialTemp, 250.0) << g;
        EXPECT_EQ(PRJ.HeatDIES(g + 1).ContactCoefficient, 0.04) << g;
    }
    EXPECT_TRUE(Children(Entry_Of(10, 1), 81, 81).empty());
    Expect_Invariant();
    // Nothing new in the workspace; the spare row past it carries the record's name and texts.
    EXPECT_EQ(row, 1);
    // The own row and record are still the only ones counted; the library record sits in row 2 and
    // slot 2 behind them.
    EXPECT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.nHeatDIES, 1);
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Own-Die-Heat");
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "Hot-Die-250");
    EXPECT_EQ(WSP.WSP_List.Note(2).View(), "Temperature");
    EXPECT_EQ(WSP.WSP_List.Type(2).View(), "HeatDIES");
    EXPECT_EQ(WSP.WSP_List.Kind(2), 81);
    EXPECT_EQ(WSP.WSP_List.Index(2), 2);
    EXPECT_EQ(WSP.HeatDIES(2).InitialTemp, 250.0);
    // The working record holds the same values as the staged record.
    EXPECT_EQ(WSP_HeatDIES_Work.InitialTemp, 250.0);
    EXPECT_EQ(WSP_HeatDIES_Work.Name.View(), "Hot-Die-250");

    // A second record: the same spare row and slot, the project's items relabelled in place.
    h.Name.Set("Warm-Die-150");
    h.InitialTemp = 150.0;
    // The row goes in as 1 from the first call and has to come out as 1 again, since nList has not
    // changed.
    Library_HeatDIES_Copy_To(row, LIB_COPY_TO_DIES);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(PRJ.nHeatDIES, 3);
    for (int g = 0; g < 3; ++g) {
        const std::vector<std::int32_t> items = Children(groups[g], 81, 81);
        ASSERT_EQ(items.size(), 1u) << g;
        EXPECT_EQ(Label(items[0]), "Warm-Die-150") << g;
        // The three project records are overwritten under their old ordinals, so no 250.0 is left.
        EXPECT_EQ(PRJ.HeatDIES(g + 1).InitialTemp, 150.0) << g;
    }
    // One own row and one spare row, as after the first call.
    EXPECT_EQ(WSP.WSP_List.Kind.Count(), 2);
    EXPECT_EQ(WSP.HeatDIES.Count(), 2);
    EXPECT_EQ(WSP.nHeatDIES, 1);
    EXPECT_EQ(WSP.WSP_List.Name(2).View(), "Warm-Die-150");
    Expect_Invariant();
}

// The opposite of the die kinds: commands for dies stage the record but insert nothing, and just
// the workpiece command reaches the project.
TEST_F(Copy_To, WorkpieceHeatGoesOnWorkpiecesOnly) {
    HeatWPCS& h = LIB.HeatWPCS;
    h.Name.Set("Furnace-1200");
    h.FromLibrary = 1;
    h.Ambient[0] = 20.0;
    h.PhaseTime[0] = 5.0;
    // One value in each of three different arrays, to be found again in the project's copies.
    h.PhaseOn[0] = 100;

    struct Case {
        const char* name;
        std::int32_t command;
        std::int32_t items; // heat items in the project afterwards
    };
    // The project is not emptied between the cases, so the command that inserts has to come last;
    // after it, a count of 0 could no longer be expected.
    const Case cases[] = {
        {"both die kinds take none", LIB_COPY_TO_DIES, 0},
        {"upper dies take none", LIB_COPY_TO_UPPER_DIES, 0},
        {"lower dies take none", LIB_COPY_TO_LOWER_DIES, 0},
        {"the workpieces of both stages", LIB_COPY_TO_WORKPIECES, 2},
    };
    for (const Case& c : cases) {
        std::int32_t row = -1;
        Library_HeatWPCS_Copy_To(row, c.command);
        EXPECT_EQ(row, 0) << c.name;
        EXPECT_EQ(PRJ.nHeatWPCS, c.items) << c.name;
        // Staged in the first row in all four cases, whether or not the command inserts.
        EXPECT_EQ(WSP.WSP_List.Kind(1), 80) << c.name;
        EXPECT_EQ(WSP.WSP_List.Name(1).View(), "Furnace-1200") << c.name;
        EXPECT_EQ(WSP.WSP_List.Type(1).View(), "HeatWPCS") << c.name;
        EXPECT_EQ(WSP.WSP_List.nList, 0) << c.name;
        EXPECT_EQ(WSP.nHeatWPCS, 0) << c.name;
    }
    for (int s = 1; s <= 2; ++s) {
        const std::vector<std::int32_t> items = Children(Entry_Of(10, s), 80, 80);
        ASSERT_EQ(items.size(), 1u) << s;
        EXPECT_EQ(Label(items[0]), "Furnace-1200") << s;
        // The record is reached through the item's ordinal, the way the tree refers to it, and not
        // by the stage number.
        const HeatWPCS& got = PRJ.HeatWPCS(PRJ.Tree_Item.Ordinal(items[0]));
        EXPECT_EQ(got.Ambient[0], 20.0) << s;
        EXPECT_EQ(got.PhaseTime[0], 5.0) << s;
        EXPECT_EQ(got.PhaseOn[0], 100) << s;
        EXPECT_EQ(got.FromLibrary, 1) << s;
    }
    EXPECT_EQ(WSP_HeatWPCS_Work.Ambient[0], 20.0);
    Expect_Invariant();
}

// The number in a made name comes from the workspace's records and not from its rows or from the
// project: the list has no rows here and the project has no die heat.
TEST_F(Copy_To, AHeatRecordWithoutItsOwnNameLabelsItsItemsByNumber) {
    // Two workspace die heat records before: the staging record is the third.
    WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 2);
    // Clearing takes FromLibrary away, so the name set next is not used as a label.
    HeatDIES_Clear(LIB.HeatDIES);
    LIB.HeatDIES.Name.Set("ignored");
    LIB.HeatDIES.InitialTemp = 300.0;
    std::int32_t row = -1;
    Library_HeatDIES_Copy_To(row, LIB_COPY_TO_LOWER_DIES);
    ASSERT_EQ(PRJ.nHeatDIES, 2);
    // Two records are counted, so the staged one is number 3, although it stands in the first row.
    EXPECT_EQ(WSP.WSP_List.Name(1).View(), "HeatDIES3");
    // Both project items take the staging row's label, so they read HeatDIES3 while the project
    // holds just two such records.
    EXPECT_EQ(Label(Children(Entry_Of(14, 1), 81, 81).at(0)), "HeatDIES3");
    EXPECT_EQ(Label(Children(Entry_Of(14, 2), 81, 81).at(0)), "HeatDIES3");
}

} // namespace
