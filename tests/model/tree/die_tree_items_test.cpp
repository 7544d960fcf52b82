/*
 * Checks the functions that append a die's entries to the project tree: the group of a die, then
 * its model, material, press, friction, condition and heat items. The tests fill the global PRJ,
 * PM2D and PM3D records, call the PRJ_Tree_Add functions and read the entries back through
 * Items(). An item call is not told which record to show; it goes by the items already in the
 * tree, so the order of calls decides the record, and a call with no record left appends nothing.
 * As this state is global, the fixture resets it around a test.
 */
#include "model/tree/die_tree_items.h"

#include "model/conditions/condition_item_labels.h"
#include "model/conditions/die_press_fill.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An appended entry as the tests compare it: label up to its NUL, kind, ordinal, parent id.
struct Die_Tree_Items_Item {
    std::string label;
    int kind, ordinal, parent;
    bool operator==(const Die_Tree_Items_Item&) const = default;
};

// GoogleTest finds this operator by argument lookup and prints the entries with it when a
// comparison fails; without it a mismatch would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Die_Tree_Items_Item& e) {
    return os << "{" << e.label << ", " << e.kind << ", " << e.ordinal << ", " << e.parent << "}";
}

// Entries 2 to nItem (entry 1 is the root the fixture writes). Every entry must carry its NUL, the
// expanded flag 1 and its own id.
std::vector<Die_Tree_Items_Item> Items() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<Die_Tree_Items_Item> out;
    for (int i = 2; i <= t.nItem; ++i) {
        EXPECT_NE(std::memchr(t.Name(i).C, '\0', PRJ_ITEM_NAME_LENGTH), nullptr) << "entry " << i;
        EXPECT_EQ(t.Expanded(i), 1) << "entry " << i;
        // Ids run one behind entry numbers, because the root is entry 1 with id 0. Entry 2 thus
        // has id 1, and that id is what its children carry as their parent.
        EXPECT_EQ(t.ID(i), i - 1) << "entry " << i;
        out.push_back({std::string(t.Name(i).C), t.Kind(i), t.Ordinal(i), t.Parent_ID(i)});
    }
    return out;
}

// True when the label of entry i is the 80 characters of name as they stand, then a NUL, then blanks.
bool Labelled_By_Name(int i, const Fixed_Text<80>& name) {
    const Fixed_Text<PRJ_ITEM_NAME_LENGTH>& label = PRJ.Tree_Item.Name(i);
    // The name is compared as raw bytes with its padding, so a match needs the full 80 characters
    // and a NUL at index 80. Comparing the label's text with the bare word would fail, since the
    // padding after the word stands before the NUL.
    if (std::memcmp(label.C, name.C, 80) != 0 || label.C[80] != '\0') return false;
    for (int k = 81; k < PRJ_ITEM_NAME_LENGTH; ++k) {
        if (label.C[k] != ' ') return false;
    }
    return true;
}

Fixed_Text<80> Name_Of(const std::string& text) { return Fixed_Text<80>(text); }

class DieTreeItems : public ::testing::Test {
protected:
    // The same reset runs on both sides of a test, since the records are globals that later tests
    // in the same program would otherwise inherit.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Init_Module_PRJ(0);
        PM2D_Free();
        Q3DSIF_Reset();
        LIB_Init(LIB);
        Language_Index = 0;
        // Writes the root as entry 1 once PRJ has been initialised. An nItem of 1 in the tests
        // below therefore means that nothing was appended.
        PRJ_Restart_Items(PRJ.Tree_Item, PRJ_Label_Text("Project"));
    }

    // A die whose group held a model, a die material and a die heat, as the loader finds them.
    template <class Die> static void Entered(Die& d) {
        // These three marks are what lets a die show a model, a material and a heat item.
        // ItemsTheSaveSuppliedAreLeftOut clears them on one die and expects its group to stay
        // empty.
        d.nModel_Node = 1;
        d.Material_Name.Set("ToolSteel");
        d.Heat_Name.Set("preheat");
    }

    // A 2-D die of the list: stage, side, condition code, binder and back-pressure controls.
    static void Die_2D(int i, int stage, int side, int code = 0, int binder = 0, int back = 0) {
        // The list only grows, so dies can be filled one after another and an earlier one filled
        // again. nDie follows the size of the list, not i; a test that wants a different count
        // must set it after its last call here.
        if (PM2D.SIF.Die_Data.Count() < i) PM2D.SIF.Die_Data.Resize(i);
        PM2D.SIF.nDie = PM2D.SIF.Die_Data.Count();
        PM2D_Die& d = PM2D.SIF.Die_Data(i);
        Entered(d);
        d.Stage_No = stage;
        d.Side = side;
        d.Die_Kind = code;
        d.Type17_N2 = binder;
        d.Type16_N = back;
    }

    static void Die_3D(int i, int stage, int side, int code = 0, double force = 0, int binder = 0,
                       int back = 0) {
        if (PM3D.SIF.Die_Data.Count() < i) PM3D.SIF.Die_Data.Resize(i);
        PM3D.SIF.nDie = PM3D.SIF.Die_Data.Count();
        Q3DSIF_Die& d = PM3D.SIF.Die_Data(i);
        Entered(d);
        d.Stage = stage;
        d.Side = side;
        d.Die_Kind = code;
        // With condition code 16 this value decides the item: above zero the die shows a spring
        // constant, at zero or below a back-pressure item.
        d.Type16[1] = force;
        d.Type17_N2 = binder;
        d.Type16_N = back;
    }

    // Die-type records 1 to n, each with its spring constant k and force F.
    static void Die_Types(const std::vector<std::pair<double, double>>& k_and_f) {
        // The records count from 1 and the vector from 0, hence r - 1. SpringData[0] supplies the
        // number after "k=" and SpringData[1] the one after "F=".
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, static_cast<int>(k_and_f.size()));
        for (int r = 1; r <= PRJ.nTypeDIES; ++r) {
            PRJ.TypeDIES(r).SpringData[0] = k_and_f[r - 1].first;
            PRJ.TypeDIES(r).SpringData[1] = k_and_f[r - 1].second;
        }
    }

    // A stage entry under the root; returns its own id.
    static int Stage(int s) { return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Stage"), 2, s, 0); }
};

// ---------------------------------------------------------------------------------------------
// Die-condition items

TEST_F(DieTreeItems, ConditionItems2DFollowTheCodeTableAndCountThroughTheProject) {
    struct Case {
        int code, binder, back;
        double k, f;
        Die_Tree_Items_Item expected; // kind 0: no item
    };
    // The number in a label and the ordinal count different things. The label number runs within
    // one word, so Binder1 to Binder3 go on across kinds 96 and 97, while the ordinal runs over
    // the condition items of the whole project. The last case shows both: it is the third Sticking
    // item but the sixteenth condition item.
    const std::vector<Case> cases = {
        {2, 0, 0, 0, 0, {"Sticking1", 95, 1, 11}},
        {-2, 0, 0, 0, 0, {"Sliding1", 94, 2, 12}},
        {2, 0, 0, 0, 0, {"Sticking2", 95, 3, 13}},
        {0, 0, 0, 0, 0, {}},
        {1, 0, 0, 0, 0, {}},
        {4, 0, 0, 0, 0, {}},
        {15, 0, 0, 0, 0, {}},
        {18, 0, 0, 0, 0, {}},
        {-3, 0, 0, 0, 0, {}},
        {17, 1, 0, 0, 0, {"Binder1", 96, 4, 20}},
        {17, 0, 0, 0, 0, {"Binder2", 97, 5, 21}},
        {17, 2, 0, 0, 0, {"Binder3", 97, 6, 22}},
        {16, 0, 1, 0, 0, {"Back-Pressure1", 91, 7, 23}},
        {16, 0, 2, 0, 0, {"Back-Pressure2", 92, 8, 24}},
        {16, 0, 0, 0, 0, {"Back-Pressure3", 92, 9, 25}},
        {-1, 0, 0, 250, 0, {"k=250", 90, 10, 26}},
        {-1, 0, 0, 0.5, 0, {"k=0.5", 90, 11, 27}},
        {-1, 0, 0, 0, 0, {"k=0", 90, 12, 28}},
        {-1, 0, 0, 0.5, 0, {"k=0.5", 90, 13, 29}},
        {3, 0, 0, 0, 0.123456, {"F=0.12346", 93, 14, 30}},
        {3, 0, 0, 7, 1000, {"F=1000", 93, 15, 31}},
        {2, 0, 0, 0, 0, {"Sticking3", 95, 16, 32}},
    };
    std::vector<std::pair<double, double>> records;
    std::vector<Die_Tree_Items_Item> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Die_2D(static_cast<int>(i) + 1, 1, 1, c.code, c.binder, c.back);
        // Codes such as 0, 4 or 18 give no item and use up no record, so a record is added just
        // for the cases that expect an item. One record too many here would shift the k and F
        // values of the cases after it.
        if (c.expected.kind != 0) {
            records.push_back({c.k, c.f});
            expected.push_back(c.expected);
        }
    }
    Die_Types(records);
    const std::vector<int> parents = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        PRJ_Tree_Add_TypeDIES_2D(static_cast<int>(i) + 1, parents[i]);
    }
    EXPECT_EQ(Items(), expected);
}

// The 3-D codes differ from the 2-D ones: sticking is 11 instead of 2 and sliding is -1 instead of
// -2, so 2 and -2 give no item here, and -1 does not mean a spring. A spring comes from code 16
// with a positive force.
TEST_F(DieTreeItems, ConditionItems3DSplitCode16ByTheForce) {
    struct Case {
        int code;
        double force;
        int binder, back;
        Die_Tree_Items_Item expected;
    };
    const std::vector<Case> cases = {
        {16, 5.0, 0, 0, {"k=12.5", 90, 1, 1}},
        {16, 0.0, 0, 1, {"Back-Pressure1", 91, 2, 1}},
        {16, -1.0, 0, 2, {"Back-Pressure2", 92, 3, 1}},
        {-1, 0, 0, 0, {"Sliding1", 94, 4, 1}},
        {11, 0, 0, 0, {"Sticking1", 95, 5, 1}},
        {3, 0, 0, 0, {"F=12.5", 93, 6, 1}},
        {17, 0, 1, 0, {"Binder1", 96, 7, 1}},
        {17, 0, 3, 0, {"Binder2", 97, 8, 1}},
        {2, 0, 0, 0, {}},
        {-2, 0, 0, 0, {}},
        {12, 0, 0, 0, {}},
        {0, 0, 0, 0, {}},
    };
    std::vector<Die_Tree_Items_Item> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Die_3D(static_cast<int>(i) + 1, 1, 2, c.code, c.force, c.binder, c.back);
        if (c.expected.kind != 0) expected.push_back(c.expected);
    }
    // The records hold 12.5 in both fields, while the first die has a force of 5. The label
    // "k=12.5" thus proves that the shown value is read from the record and that the die's force
    // merely selects the kind.
    Die_Types(std::vector<std::pair<double, double>>(expected.size(), {12.5, 12.5}));
    for (std::size_t i = 0; i < cases.size(); ++i) PRJ_Tree_Add_TypeDIES_3D(static_cast<int>(i) + 1, 1);
    EXPECT_EQ(Items(), expected);
}

TEST_F(DieTreeItems, NamedConditionRecordShowsItsNameAndStillCounts) {
    for (int i = 1; i <= 4; ++i) Die_2D(i, 1, 1, i == 4 ? -1 : 2);
    Die_Types({{0, 0}, {0, 0}, {0, 0}, {300, 0}});
    PRJ.TypeDIES(2).Name = Name_Of("Stopper");
    PRJ.TypeDIES(2).FromLibrary = 1;
    PRJ.TypeDIES(4).Name = Name_Of("Return spring");
    PRJ.TypeDIES(4).FromLibrary = 1;
    for (int i = 1; i <= 4; ++i) PRJ_Tree_Add_TypeDIES_2D(i, 7);
    const std::vector<Die_Tree_Items_Item> items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], (Die_Tree_Items_Item{"Sticking1", 95, 1, 7}));
    // Entry numbers are two ahead of the vector index, as the vector starts at entry 2: entry 3 is
    // items[1]. The kind stays 95 under the library name, and the next label is Sticking3 because
    // the named item still counts as the second.
    EXPECT_TRUE(Labelled_By_Name(3, PRJ.TypeDIES(2).Name));
    EXPECT_EQ(items[1].kind, 95);
    EXPECT_EQ(items[2], (Die_Tree_Items_Item{"Sticking3", 95, 3, 7}));
    EXPECT_TRUE(Labelled_By_Name(5, PRJ.TypeDIES(4).Name)); // a named spring is not k=300
    EXPECT_EQ(items[3].kind, 90);
}

TEST_F(DieTreeItems, ConditionItemsStopWhenTheRecordsRunOut) {
    for (int i = 1; i <= 3; ++i) Die_2D(i, 1, 1, 2);
    for (int i = 1; i <= 3; ++i) PRJ_Tree_Add_TypeDIES_2D(i, 1);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 1) << "empty die-type array";

    Die_Types({{0, 0}, {0, 0}});
    // Three dies ask for an item but two records exist, so the third call appends nothing. The
    // calls made before the records existed left no trace, and numbering starts at 1.
    for (int i = 1; i <= 3; ++i) PRJ_Tree_Add_TypeDIES_2D(i, 1);
    EXPECT_EQ(Items(), (std::vector<Die_Tree_Items_Item>{{"Sticking1", 95, 1, 1}, {"Sticking2", 95, 2, 1}}));

    // A die outside the list appends nothing.
    Die_Types({{0, 0}, {0, 0}, {0, 0}});
    PRJ_Tree_Add_TypeDIES_2D(0, 1);
    PRJ_Tree_Add_TypeDIES_2D(4, 1);
    // No 3-D die is set up in this test, so die 1 lies outside that list although the 2-D list has
    // a die 1. A third record is free at this point, so it is the die number that stops the three
    // calls, not a lack of records.
    PRJ_Tree_Add_TypeDIES_3D(1, 1);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 3);
}

TEST_F(DieTreeItems, ValueTextsAreFixedPointTrimmed) {
    // Values are rounded to five decimals, then trailing zeros and a bare decimal point are
    // dropped: 0.123456 becomes 0.12346, 2.0 becomes 2, and 0.000004 rounds to 0. Large values are
    // written out in digits without an exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {1000, "1000"},
        {12.5, "12.5"},
        {0.123456, "0.12346"},
        {0, "0"},
        {0.5, "0.5"},
        {-0.2, "-0.2"},
        {2.0, "2"},
        {1.234567, "1.23457"},
        {0.000004, "0"},
        {250, "250"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PRJ_Item_Value_Text(value), text) << value;

    // A spring constant too large for the label is cut before the NUL, never written as asterisks.
    Die_2D(1, 1, 1, -1);
    // In fixed-point form this value has 301 digits before the decimal point. The label keeps the
    // leading ones, beginning with "k=1", and its last character stays the NUL that Items() and
    // other readers of the text depend on.
    Die_Types({{1e300, 0}});
    PRJ_Tree_Add_TypeDIES_2D(1, 1);
    const Fixed_Text<PRJ_ITEM_NAME_LENGTH>& label = PRJ.Tree_Item.Name(2);
    EXPECT_EQ(std::string(label.C, 3), "k=1");
    EXPECT_EQ(label.C[PRJ_ITEM_NAME_LENGTH - 1], '\0');
    EXPECT_EQ(std::memchr(label.C, '*', PRJ_ITEM_NAME_LENGTH), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Die material, press and friction items

TEST_F(DieTreeItems, DieMaterialsFollowTheWorkpieceMaterials) {
    PRJ.Info.Problem = 2;
    PRJ_Resize_Material(PRJ.Material, 5);
    // The plasticity model picks the kind: the die materials with 16 and 2 become kind 53, the one
    // with 10 becomes kind 52. The first two records belong to the workpieces and show up nowhere
    // in the result.
    const int models[] = {16, 10, 16, 10, 2};
    for (int i = 1; i <= 5; ++i) PRJ.Material(i).PlasticityModel = static_cast<std::int8_t>(models[i - 1]);
    PRJ.Material(4).Name = Name_Of("SKD61");
    PRJ.Material(4).FromLibrary = 1;
    // W = 2: materials 1 and 2 belong to the workpieces.
    for (int die = 1; die <= 4; ++die) PRJ_Tree_Add_Die_Material(die, 10 + die, 2);
    const std::vector<Die_Tree_Items_Item> items = Items();
    // Five records less two of the workpieces leave three, so the fourth die gets no item. The
    // ordinal is the record number and the label number is the ordinal less 2, which makes record
    // 5 "ToolSteel3". No die is set up here, so the word does not come from a die's Material_Name.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (Die_Tree_Items_Item{"ToolSteel1", 53, 3, 11}));
    EXPECT_EQ(items[1].kind, 52);
    EXPECT_EQ(items[1].ordinal, 4);
    EXPECT_TRUE(Labelled_By_Name(3, PRJ.Material(4).Name));
    EXPECT_EQ(items[2], (Die_Tree_Items_Item{"ToolSteel3", 53, 5, 13}));
}

TEST_F(DieTreeItems, FlowAnalysisHasNoDieMaterials) {
    PRJ.Info.Problem = 1;
    PRJ_Resize_Material(PRJ.Material, 4);
    // Four records would be enough for both calls, with two workpiece materials or with none. It
    // is Problem 1 that keeps the items out.
    PRJ_Tree_Add_Die_Material(1, 1, 2);
    PRJ_Tree_Add_Die_Material(1, 1, 0);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 1);
}

TEST_F(DieTreeItems, PressAndFrictionItemsCountIndependently) {
    PRJ_Resize_Press(PRJ.Press, 2);
    PRJ.Press(1).PressModel = 1;
    PRJ.Press(1).nRow = 1;
    PRJ.Press(1).PressTable[4] = -10; // first row: t, w, x, y, z
    PRJ.Press(2).PressModel = 3;
    PRJ_Resize_Friction(PRJ.Friction, 3);
    PRJ.Friction(1).FrictionModel = 1;
    PRJ.Friction(1).Coulomb = 0.1;
    PRJ.Friction(2).FrictionModel = 2;
    PRJ.Friction(2).ShearFactor = 0.3;
    PRJ.Friction(3).FrictionModel = 4;
    PRJ.Friction(3).Coulomb = 0.1;
    PRJ.Friction(3).ShearFactor = 0.2;
    // Three dies share two presses and three frictions. The third press call finds no record and
    // appends nothing, and it leaves the library's current press at record 2. The interleaved
    // calls show that a friction item does not advance the press count, nor the other way round.
    for (int die = 1; die <= 3; ++die) {
        PRJ_Tree_Add_Press(die, die);
        PRJ_Tree_Add_Friction(die, die);
    }
    EXPECT_EQ(Items(), (std::vector<Die_Tree_Items_Item>{{"v=(0, 0, -10)", 60, 1, 1},
                                                         {"u=0.1", 70, 1, 1},
                                                         {"Hammer", 63, 2, 2},
                                                         {"m=0.3", 71, 2, 2},
                                                         {"u=0.1, m=0.2", 73, 3, 3}}));
    // The library's current records hold the last records shown.
    EXPECT_EQ(LIB.Press.PressModel, 3);
    EXPECT_EQ(LIB.Friction.FrictionModel, 4);
}

TEST_F(DieTreeItems, PressAndFrictionLabelsByMotionAndModel) {
    struct Press_Case {
        int model;
        std::vector<double> table; // rows of t, w, x, y, z
        int rows;
        Die_Tree_Items_Item expected;
    };
    // The order of these cases matters at the end, where the last label is left over from the case
    // before. In the two cases with three rows, x, y and z are the same in each row, so "multiple"
    // comes from having more than one row. A w of 0.002 counts as turning and gives kind 61; 0.001
    // does not and gives kind 62.
    const std::vector<Press_Case> presses = {
        {1, {0, 0, 0, 0, -10}, 1, {"v=(0, 0, -10)", 60, 1, 0}},
        {2, {0, 0.5, 0, 0, -10}, 1, {"v=(0, 0, -10), w=0.5", 61, 2, 0}},
        {-2, {0, 0, 1, 2, 3, 0, 0, 1, 2, 3, 0, 0.002, 1, 2, 3}, 3, {"v=multiple, w=multiple", 61, 3, 0}},
        {-2, {0, 0, 1, 2, 3, 0, 0, 1, 2, 3, 0, 0.001, 1, 2, 3}, 3, {"v=multiple", 62, 4, 0}},
        {1, {}, 0, {"v=0", 60, 5, 0}},
        {-2, {}, 0, {"v=0", 62, 6, 0}},
        {4, {}, 0, {"Crank", 64, 7, 0}},
        {102, {}, 0, {"Slave", 65, 8, 0}},
        {7, {}, 0, {"Slave", 60, 9, 0}}, // an unknown motion keeps the kind and the last label
    };
    PRJ_Resize_Press(PRJ.Press, static_cast<int>(presses.size()));
    std::vector<Die_Tree_Items_Item> expected;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        Press& p = PRJ.Press(static_cast<int>(i) + 1);
        p.PressModel = static_cast<std::int8_t>(presses[i].model);
        // The row count is stored apart from the table, and zero rows give the label "v=0".
        p.nRow = presses[i].rows;
        std::copy(presses[i].table.begin(), presses[i].table.end(), p.PressTable);
        PRJ_Tree_Add_Press(0, 0);
        expected.push_back(presses[i].expected);
    }
    EXPECT_EQ(Items(), expected);

    // Starts a new tree, so the friction items below begin again at entry 2 and ordinal 1.
    Reset();
    PRJ_Resize_Friction(PRJ.Friction, 4);
    PRJ.Friction(1).FrictionModel = 3;
    PRJ.Friction(2).FrictionModel = 0;
    PRJ.Friction(2).Coulomb = 0.25;
    PRJ.Friction(3).FrictionModel = 2;
    PRJ.Friction(3).Name = Name_Of("Graphite");
    PRJ.Friction(3).FromLibrary = 1;
    PRJ.Friction(4).FrictionModel = 1;
    PRJ.Friction(4).Coulomb = 0.0;
    // Five calls meet four records, so the last one appends nothing. Model 0 is shown as a Coulomb
    // friction, the same as model 1, and a coefficient of zero is written as "u=0".
    for (int i = 1; i <= 5; ++i) PRJ_Tree_Add_Friction(0, 4);
    const std::vector<Die_Tree_Items_Item> items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], (Die_Tree_Items_Item{"u=infinite", 72, 1, 4}));
    EXPECT_EQ(items[1], (Die_Tree_Items_Item{"u=0.25", 70, 2, 4}));
    EXPECT_EQ(items[2].kind, 71);
    EXPECT_TRUE(Labelled_By_Name(4, PRJ.Friction(3).Name));
    EXPECT_EQ(items[3], (Die_Tree_Items_Item{"u=0", 70, 4, 4}));
}

TEST_F(DieTreeItems, NamedPressShowsItsNameWithTheKindOfItsMotion) {
    PRJ_Resize_Press(PRJ.Press, 1);
    PRJ.Press(1).PressModel = 4;
    PRJ.Press(1).Name = Name_Of("Crank 400t");
    PRJ.Press(1).FromLibrary = 1;
    // Motion 4 gives kind 64 whether the label is the word Crank or a library name, since a name
    // replaces the text and leaves the kind alone.
    PRJ_Tree_Add_Press(0, 3);
    EXPECT_EQ(PRJ.Tree_Item.Kind(2), 64);
    EXPECT_TRUE(Labelled_By_Name(2, PRJ.Press(1).Name));
}

// ---------------------------------------------------------------------------------------------
// Die groups, die models and die heat

TEST_F(DieTreeItems, GroupsOfTwoStagesWithEveryChildInOrder) {
    // Stage 1: upper, upper, lower; stage 2: upper, lower (side 0), upper. Two upper-die models, two
    // lower-die models, two die heats; every other array holds enough records.
    Die_2D(1, 1, 1, 2);
    Die_2D(2, 1, 1);
    Die_2D(3, 1, 2, 17, 1);
    Die_2D(4, 2, 1, -2);
    Die_2D(5, 2, 0);
    Die_2D(6, 2, 1);
    // Stages times workpieces gives the number of workpiece materials, here 2 x 1 = 2. The first
    // die material is therefore record 3, the ordinal beside "ToolSteel1" below.
    PM2D.SCF.nStage = 2;
    PM2D.SCF.Workpiece_Count = 1;
    PRJ.Info.Problem = 3;
    PRJ_Resize_UDIE(PRJ_UDIE, 2);
    PRJ_UDIE(2).Ref_P2[2] = 10.0; // turns about its axis
    PRJ_Resize_LDIE(PRJ_LDIE, 2);
    PRJ_LDIE(1).Name = Name_Of("Bottom");
    // Die models mark a name as valid with Name_Flag, where the other records in these tests use
    // FromLibrary.
    PRJ_LDIE(1).Name_Flag = 1;
    PRJ_Resize_Material(PRJ.Material, 8); // 2 workpiece materials, 6 die materials
    PRJ_Resize_Press(PRJ.Press, 6);
    for (int i = 1; i <= 6; ++i) PRJ.Press(i).PressModel = 3;
    PRJ_Resize_Friction(PRJ.Friction, 6);
    for (int i = 1; i <= 6; ++i) PRJ.Friction(i).FrictionModel = 3;
    Die_Types({{0, 0}, {0, 0}, {0, 0}});
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 2);

    // The start value is an impossible id, so the checks show that the call wrote its own. It
    // hands back the id of the last group it added: the second upper die of stage 1 has id 9, the
    // one lower die id 15.
    std::int32_t own = -5;
    const int s1 = Stage(1);
    PRJ_Tree_Add_Upper_Dies_2D(s1, own, 1);
    EXPECT_EQ(own, 9);
    PRJ_Tree_Add_Lower_Dies_2D(s1, own, 1);
    EXPECT_EQ(own, 15);
    const int s2 = Stage(2);
    PRJ_Tree_Add_Upper_Dies_2D(s2, own, 2);
    PRJ_Tree_Add_Lower_Dies_2D(s2, own, 2);

    // Group labels restart in a stage and the first group has no number, but ordinals run on:
    // stage 2 begins with "Upper Die" of ordinal 3. Children come as model, material, press,
    // friction, condition, heat. When an array runs out its item is dropped, so the upper dies of
    // stage 2 have no model and heat ends after the second die.
    const std::vector<Die_Tree_Items_Item> expected = {
        {"Stage", 2, 1, 0},        {"Upper Die", 12, 1, 1},   {"Upper Die1", 34, 1, 2},
        {"ToolSteel1", 52, 3, 2},  {"Hammer", 63, 1, 2},      {"u=infinite", 72, 1, 2},
        {"Sticking1", 95, 1, 2},   {"HeatDIES1", 81, 1, 2},   {"Upper Die2", 12, 2, 1},
        {"Upper Die2", 35, 2, 9},  {"ToolSteel2", 52, 4, 9},  {"Hammer", 63, 2, 9},
        {"u=infinite", 72, 2, 9},  {"HeatDIES2", 81, 2, 9},   {"Lower Die", 14, 1, 1},
        {"Bottom", 38, 1, 15},     {"ToolSteel3", 52, 5, 15}, {"Hammer", 63, 3, 15},
        {"u=infinite", 72, 3, 15}, {"Binder1", 96, 2, 15},    {"Stage", 2, 2, 0},
        {"Upper Die", 12, 3, 21},  {"ToolSteel4", 52, 6, 22}, {"Hammer", 63, 4, 22},
        {"u=infinite", 72, 4, 22}, {"Sliding1", 94, 3, 22},   {"Upper Die2", 12, 4, 21},
        {"ToolSteel5", 52, 7, 27}, {"Hammer", 63, 5, 27},     {"u=infinite", 72, 5, 27},
        {"Lower Die", 14, 2, 21},  {"Lower Die2", 38, 2, 31}, {"ToolSteel6", 52, 8, 31},
        {"Hammer", 63, 6, 31},     {"u=infinite", 72, 6, 31},
    };
    std::vector<Die_Tree_Items_Item> items = Items();
    // The named model's label is its 80 characters; compare its text only.
    ASSERT_GT(items.size(), 15u);
    EXPECT_TRUE(Labelled_By_Name(17, PRJ_LDIE(1).Name));
    // items[15] is entry 17, checked just above. Its text carries the padding of the name, so it
    // is replaced by the bare word to let the whole list be compared at once.
    items[15].label = "Bottom";
    EXPECT_EQ(items, expected);
    EXPECT_EQ(own, 31);
}

// A die whose group held nothing but the group: the save supplied its press and friction (and, in a
// coupled analysis, its die material and heat), and it has no model. The loader took no record for
// any of them, so the group shows no child, and the next die's items show the next records.
TEST_F(DieTreeItems, ItemsTheSaveSuppliedAreLeftOut) {
    Die_2D(1, 1, 1);
    Die_2D(2, 1, 1);
    Die_2D(3, 1, 2);
    // The reference is taken after the last Die_2D call, when the list has its final size, so no
    // later Resize can move the record it points to.
    PM2D_Die& empty = PM2D.SIF.Die_Data(2);
    empty.nModel_Node = 0;
    empty.Material_Name.Clear();
    empty.Heat_Name.Clear();
    empty.Heat_Int = 1;
    Die_Press_Default(empty);
    Die_Friction_Default(empty, 0.125);
    PM2D.SCF.nStage = 1;
    PM2D.SCF.Workpiece_Count = 1;
    PRJ.Info.Problem = 3;
    PRJ_Resize_UDIE(PRJ_UDIE, 1);
    PRJ_Resize_LDIE(PRJ_LDIE, 1);
    PRJ_Resize_Material(PRJ.Material, 3); // 1 workpiece material, 2 die materials
    // Two records for three dies are enough because the middle die takes none. If it did take one,
    // the lower die would be left without a press, and the same holds for friction, die material
    // and heat.
    PRJ_Resize_Press(PRJ.Press, 2);
    for (int i = 1; i <= 2; ++i) PRJ.Press(i).PressModel = 3;
    PRJ_Resize_Friction(PRJ.Friction, 2);
    for (int i = 1; i <= 2; ++i) PRJ.Friction(i).FrictionModel = 3;
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 2);

    std::int32_t own = 0;
    const int s1 = Stage(1);
    PRJ_Tree_Add_Upper_Dies_2D(s1, own, 1);
    PRJ_Tree_Add_Lower_Dies_2D(s1, own, 1);
    // The empty die still gets its group, "Upper Die2" with ordinal 2 and id 8, and the next group
    // follows at id 9. The lower die then continues with the second press, friction and heat
    // record.
    const std::vector<Die_Tree_Items_Item> expected = {
        {"Stage", 2, 1, 0},       {"Upper Die", 12, 1, 1},  {"Upper Die1", 34, 1, 2},
        {"ToolSteel1", 52, 2, 2}, {"Hammer", 63, 1, 2},     {"u=infinite", 72, 1, 2},
        {"HeatDIES1", 81, 1, 2},  {"Upper Die2", 12, 2, 1}, {"Lower Die", 14, 1, 1},
        {"Lower Die1", 38, 1, 9}, {"ToolSteel2", 52, 3, 9}, {"Hammer", 63, 2, 9},
        {"u=infinite", 72, 2, 9}, {"HeatDIES2", 81, 2, 9},
    };
    EXPECT_EQ(Items(), expected);
}

TEST_F(DieTreeItems, GroupWordsFollowTheLanguageButModelWordsDoNot) {
    struct Case {
        int language;
        std::string upper, lower;
    };
    const std::vector<Case> cases = {
        {0, "Upper Die", "Lower Die"}, {1, "Upper Die", "Lower Die"}, {2, "上模", "下模"},
        {3, "上模", "下模"},           {4, "上型", "下型"},           {5, "상부금형", "하부금형"},
        {9, "Upper Die", "Lower Die"},
    };
    for (const Case& c : cases) {
        Reset();
        // Must follow Reset(), which sets the language back to 0. Indexes 1 and 9 have no words of
        // their own and fall back to the English ones.
        Language_Index = c.language;
        Die_2D(1, 1, 1);
        Die_2D(2, 1, 1);
        // Side 3 lands among the lower dies, as side 0 does in the test of two stages: 1 means
        // upper and these other values mean lower.
        Die_2D(3, 1, 3);
        PRJ_Resize_UDIE(PRJ_UDIE, 2);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        std::int32_t own = 0;
        PRJ_Tree_Add_Upper_Dies_2D(0, own, 1);
        PRJ_Tree_Add_Lower_Dies_2D(0, own, 1);
        EXPECT_EQ(Items(), (std::vector<Die_Tree_Items_Item>{{c.upper, 12, 1, 0},
                                                             {"Upper Die1", 34, 1, 1},
                                                             {c.upper + "2", 12, 2, 0},
                                                             {"Upper Die2", 34, 2, 3},
                                                             {c.lower, 14, 1, 0},
                                                             {"Lower Die1", 38, 1, 5}}))
            << "language " << c.language;
    }
}

TEST_F(DieTreeItems, RotationAxisOfAThousandthMakesTheAxisKind) {
    // The limit is inclusive: 0.000999 stays kind 34 and 0.001 becomes 35.
    const std::vector<std::pair<double, int>> cases = {{0.0, 34}, {0.000999, 34}, {0.001, 35}, {5.0, 35}};
    PRJ_Resize_UDIE(PRJ_UDIE, static_cast<int>(cases.size()));
    PRJ_Resize_LDIE(PRJ_LDIE, static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int o = static_cast<int>(i) + 1;
        // The axis component differs by side: index 2 decides for an upper model and index 1 for a
        // lower one.
        PRJ_UDIE(o).Ref_P2[2] = cases[i].first;
        PRJ_LDIE(o).Ref_P2[1] = cases[i].first;
        PRJ_Tree_Add_UDIE_Model(0, 1);
        PRJ_Tree_Add_LDIE_Model(0, 1);
        // Each round appends an upper and a lower model after the root, so round o writes entries
        // 2 * o and 2 * o + 1. The lower kinds lie four above the upper ones, 38 and 39 against 34
        // and 35. Four rounds end at entry 9.
        EXPECT_EQ(PRJ.Tree_Item.Kind(2 * o), cases[i].second) << cases[i].first;
        EXPECT_EQ(PRJ.Tree_Item.Kind(2 * o + 1), cases[i].second + 4) << cases[i].first;
    }
    // The arrays are exhausted: no further model items.
    PRJ_Tree_Add_UDIE_Model(0, 1);
    PRJ_Tree_Add_LDIE_Model(0, 1);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 9);
}

TEST_F(DieTreeItems, DieListCountIsUsedByMagnitudeAndBoundedByTheRecords) {
    Die_2D(1, 1, 1);
    Die_2D(2, 1, 1);
    Die_2D(3, 1, 1);
    // Set after the dies, because Die_2D writes nDie itself. The sign is ignored, so -3 still
    // walks three dies.
    PM2D.SIF.nDie = -3;
    std::int32_t own = 0;
    PRJ_Tree_Add_Upper_Dies_2D(0, own, 1);
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 12, 12), 3);

    // A count larger than the list walks the records there are.
    Reset();
    Die_2D(1, 1, 1);
    PM2D.SIF.nDie = 50;
    PRJ_Tree_Add_Upper_Dies_2D(0, own, 1);
    EXPECT_EQ(PRJ_Count_Items(PRJ.Tree_Item, 12, 12), 1);

    // A stage without dies of a side leaves the caller's id alone.
    own = 42;
    // Stage 1 has no lower die and stage 2 has no die at all, so neither call adds a group and the
    // id passed in stays 42.
    PRJ_Tree_Add_Lower_Dies_2D(0, own, 1);
    PRJ_Tree_Add_Upper_Dies_2D(0, own, 2);
    EXPECT_EQ(own, 42);
}

TEST_F(DieTreeItems, GroupsOf3DProjectsUseTheirOwnListAndConditions) {
    Die_3D(1, 1, 1, 16, 40.0);
    Die_3D(2, 1, 2, 11);
    Die_3D(3, 2, 2, 11); // another stage
    PM3D.SCF.nStage = 2;
    PM3D.SCF.Workpiece_Count = 2;
    PRJ.Info.Problem = 2;
    PRJ_Resize_Material(PRJ.Material, 5); // W = 4: material 5 is the first die material
    // The label "k=2000" comes from the first record, while the die's force of 40 just turns code
    // 16 into a spring. The lower die takes the second record, hence its ordinal 2, but finds no
    // die material left after record 5.
    Die_Types({{2000, 40}, {0, 0}});
    std::int32_t own = 0;
    PRJ_Tree_Add_Upper_Dies_3D(0, own, 1);
    PRJ_Tree_Add_Lower_Dies_3D(0, own, 1);
    EXPECT_EQ(Items(), (std::vector<Die_Tree_Items_Item>{{"Upper Die", 12, 1, 0},
                                                         {"ToolSteel1", 52, 5, 1},
                                                         {"k=2000", 90, 1, 1},
                                                         {"Lower Die", 14, 1, 0},
                                                         {"Sticking1", 95, 2, 4}}));
}

TEST_F(DieTreeItems, DieHeatItemsOnePerRecord) {
    PRJ_Tree_Add_HeatDIES(1);
    EXPECT_EQ(PRJ.Tree_Item.nItem, 1);
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 3);
    PRJ.HeatDIES(1).Name = Name_Of("Preheated");
    PRJ.HeatDIES(1).FromLibrary = 1;
    // Four calls meet three records, so the last one appends nothing. The named first item uses up
    // number 1, which is why the next label is HeatDIES2.
    for (int i = 0; i < 4; ++i) PRJ_Tree_Add_HeatDIES(5);
    const std::vector<Die_Tree_Items_Item> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(Labelled_By_Name(2, PRJ.HeatDIES(1).Name));
    EXPECT_EQ(items[1], (Die_Tree_Items_Item{"HeatDIES2", 81, 2, 5}));
    EXPECT_EQ(items[2], (Die_Tree_Items_Item{"HeatDIES3", 81, 3, 5}));
}

} // namespace
