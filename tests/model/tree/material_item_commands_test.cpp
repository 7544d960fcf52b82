/*
 * Exercises the material items of the project tree: the label a material gets from its model and
 * constants, the popup commands, the properties dialog and the file name made from a label. The
 * fixture appends one workpiece and one die material and keeps their 1-based table entries, while
 * the functions under test take 0-based item numbers, hence the entry minus one in the calls.
 * PRJ_Material_Label reads LIB.Material, so a material is copied there before its entry is
 * labelled. Dialog answers and tree notifications pass through hooks and sinks that TearDown
 * clears.
 */
#include "model/tree/material_item_commands.h"

#include "model/conditions/tree_item_labels.h"
#include "model/records/library_browser.h"
#include "model/records/working_records.h"
#include "model/tree/tree_item_delete.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// The formula labels of the models and the kind pair chosen by the model.
TEST(MaterialLabel, FormulaTextsByModel) {
    struct Case {
        int model;
        double c1, c2, c3;
        const char* label;
    };
    // A negative model number gives the formula of its positive twin times f(d); -4 needs brackets
    // because its formula is a sum. Constants are printed with at most five decimals: 123.456789
    // becomes 123.45679 and 1.0e-6 becomes 0. Models without a formula, 0 and -5 among them, show
    // their number after MAT=.
    const Case cases[] = {
        {1, 1000, 0.2, 0.01, "1000(1+e/0.01)^0.2"},
        {4, 200, 500, 0.3, "200+500e^0.3"},
        {2, 1000, 0.2, 0.01, "max(1000e^0.2, 1000*0.01^0.2)"},
        {3, 1000, 0.2, 0.01, "max(1000e^0.2, 1000*0.01^0.2)"},
        {-1, 1000, 0.2, 0.01, "1000(1+e/0.01)^0.2*f(d)"},
        {-2, 1000, 0.2, 0.01, "max(1000e^0.2, 1000*0.01^0.2)*f(d)"},
        {-4, 200, 500, 0.3, "(200+500e^0.3)*f(d)"},
        {1, -1.5, 0.21, 1.0e-6, "-1.5(1+e/0)^0.21"},
        {1, 123.456789, 0.5, 2, "123.45679(1+e/2)^0.5"},
        {0, 1, 2, 3, "MAT=0"},
        {7, 1, 2, 3, "MAT=7"},
        {-5, 1, 2, 3, "MAT=-5"},
        {101, 1, 2, 3, "MAT=101"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PRJ_Material_Formula_Text(c.model, c.c1, c.c2, c.c3), c.label) << c.model;
}

class MaterialItem : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        Insert_Stage();
        material = Add_Material(Entry_Of(10), 4, 50);
        die_material = Add_Material(Entry_Of(12), 1, 52);
    }
    // The sinks hold lambdas that capture locals of the test body by reference. Those locals are
    // gone by now, so the sinks are cleared before anything else can call them.
    void TearDown() override {
        Set_Material_Dialog_Hook(nullptr);
        PRJ_Set_Tree_Update_Item_Sink(nullptr);
        PRJ_Set_Tree_Reactivate_Sink(nullptr);
        PRJ_Set_Tree_Edit_Label_Sink(nullptr);
        Project::TearDown();
    }
    // Appends a material under the 1-based entry `group` and returns the 1-based entry of the new
    // item. PRJ_Append_Item takes and gives 0-based numbers, hence the minus one and the plus one.
    static std::int32_t Add_Material(std::int32_t group, std::int32_t model, std::int32_t kind) {
        const std::int32_t n = PRJ.nMaterial + 1;
        PRJ_Resize_Material(PRJ.Material, n);
        Material& m = PRJ.Material(n);
        m.PlasticityModel = static_cast<std::int8_t>(model);
        m.Unit = 2;
        m.FormConstants[0] = 1000, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
        const std::int32_t entry =
            PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("x"), kind, n, group - 1) + 1;
        // The copy has to come first, since the label that replaces the placeholder x is built
        // from LIB.Material.
        Material_Copy(m, LIB.Material);
        PRJ_Material_Label(entry - 1);
        return entry;
    }
    std::int32_t material = 0;
    std::int32_t die_material = 0;
};

TEST_F(MaterialItem, LabelKindFollowsTheModelWithinItsPair) {
    struct Case {
        std::int32_t kind_before;
        int model;
        std::uint8_t library;
        std::int32_t kind_after;
        const char* label;
    };
    // Kinds 50 and 51 form one pair, 52 and 53 the other, and relabelling stays inside the pair.
    // Here models 1 and 4 give the even kind and 2, 9 and 16 the odd one, so kind 53 with model 4
    // becomes 52, not 50.
    const Case cases[] = {
        {50, 2, 0, 51, "max(1000e^0.2, 1000*0.01^0.2)"},
        {51, 1, 0, 50, "1000(1+e/0.01)^0.2"},
        {52, 2, 0, 53, "max(1000e^0.2, 1000*0.01^0.2)"},
        {53, 16, 0, 53, "MAT=16"},
        {53, 4, 0, 52, "1000+0.2e^0.01"},
        {50, 9, 1, 51, "AISI1045"}, // a library material shows its name whatever its model
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PRJ.Tree_Item.Kind(material) = c.kind_before;
        // Cleared so that the check for 1 below proves that labelling expands the item.
        PRJ.Tree_Item.Expanded(material) = 0;
        const std::int32_t ordinal = PRJ.Tree_Item.Ordinal(material);
        Material_Copy(PRJ.Material(1), LIB.Material);
        LIB.Material.PlasticityModel = static_cast<std::int8_t>(c.model);
        LIB.Material.FromLibrary = c.library;
        LIB.Material.Name.Set("AISI1045");
        PRJ_Material_Label(material - 1);
        EXPECT_EQ(PRJ.Tree_Item.Kind(material), c.kind_after);
        EXPECT_EQ(Label(material), c.label);
        EXPECT_EQ(PRJ.Tree_Item.Ordinal(material), ordinal);
        EXPECT_EQ(PRJ.Tree_Item.Expanded(material), 1);
    }
}

TEST_F(MaterialItem, PopupTableAndCommands) {
    const auto& entries = PRJ_Material_Popup_Entries();
    std::vector<int> positions;
    for (const auto& e : entries) {
        positions.push_back(e.Position);
        EXPECT_EQ(PRJ_Material_Popup_Greyed(e), e.Command == PRJ_MATERIAL_COPY);
    }
    // Positions 3 and 5 are skipped, so a position is not an index: entries[4] sits at position 6.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 4, 6}));
    Language_Index = 5;
    EXPECT_EQ(PRJ_Material_Popup_Text(entries[4]), "속성(&P)");
    Language_Index = 1;
    EXPECT_EQ(PRJ_Material_Popup_Text(entries[3]), "To &Library");

    std::vector<std::int32_t> edited;
    std::vector<Tree_Node_Key> activated;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { activated.push_back(node); });
    // The node key 55 is arbitrary; it only has to come back unchanged through the reactivate
    // sink.
    PRJ_Tree_Target item{55, material - 1};
    PRJ_Material_Popup_Command(item, PRJ_MATERIAL_RENAME);
    PRJ_Material_Popup_Command(item, PRJ_MATERIAL_COPY);
    PRJ_Material_Popup_Command(item, 4101);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{material - 1}));
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{55}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
}

// The delete question carries a long label whole, without its trailing blanks.
TEST(MaterialDeleteQuestion, CarriesALongLabelWhole) {
    const std::string long_name(300, 'n');
    EXPECT_EQ(PRJ_Material_Delete_Question(long_name + "   "),
              "Are you sure you want to delete '" + long_name + "' ?");
}

TEST_F(MaterialItem, PropertiesCommitOnlyOnOk) {
    std::vector<std::int32_t> updated;
    std::vector<Tree_Node_Key> activated;
    PRJ_Set_Tree_Update_Item_Sink([&](PRJ_Tree_Target& item) { updated.push_back(item.Param); });
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { activated.push_back(node); });
    const Material before = PRJ.Material(2);
    const std::string label = Label(die_material);
    PRJ_Tree_Target item{9, die_material - 1};

    // Without a dialog, and with one cancelled after editing, nothing changes.
    PRJ_Material_Properties(item);
    Set_Material_Dialog_Hook([](Material& work) {
        work.PlasticityModel = 2;
        return 0;
    });
    PRJ_Material_Properties(item);
    EXPECT_EQ(PRJ.Material(2).PlasticityModel, before.PlasticityModel);
    EXPECT_EQ(Label(die_material), label);
    EXPECT_TRUE(updated.empty());
    // The node is reactivated even when the dialog is missing or cancelled, so each of the two
    // runs reports node 9 once.
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{9, 9}));

    // OK: a die material whose model becomes 2 turns into kind 53 and stays a die material.
    Set_Material_Dialog_Hook([](Material& work) {
        // The dialog edits a copy of the item's material in the project's working record.
        EXPECT_EQ(&work, &PRJ_Material_Work);
        // Still 1, although the cancelled run left 2 in the working record: the record is filled
        // afresh from the item's material before the dialog runs.
        EXPECT_EQ(work.PlasticityModel, 1);
        work.PlasticityModel = 2;
        return 1;
    });
    PRJ_Material_Properties(item);
    EXPECT_EQ(PRJ.Material(2).PlasticityModel, 2);
    EXPECT_EQ(PRJ.Tree_Item.Kind(die_material), 53);
    EXPECT_EQ(Label(die_material), "max(1000e^0.2, 1000*0.01^0.2)");
    EXPECT_EQ(updated, (std::vector<std::int32_t>{die_material - 1}));
    EXPECT_EQ(PRJ.Pending_Item, 0);
}

TEST(MaterialLibraryName, LabelsBecomeSafeFileNames) {
    // Slashes, backslashes and runs of dots are dropped, while the single dot in 1.5 stays.
    // Trailing blanks are cut, and a label with nothing left over becomes Material. For example,
    // ../../etc/passwd loses both double dots and its three slashes, which leaves etcpasswd.
    const std::pair<const char*, const char*> cases[] = {
        {"AISI1045   ", "AISI1045"},
        {"../../etc/passwd", "etcpasswd"},
        {"a\\b/c", "abc"},
        {"..", "Material"},
        {" ", "Material"},
        {"S45C 1.5", "S45C 1.5"},
        {"x....y", "xy"},
        {"...", "Material"},
    };
    for (const auto& [label, name] : cases) EXPECT_EQ(PRJ_Library_File_Name(label), name) << label;
}

} // namespace
