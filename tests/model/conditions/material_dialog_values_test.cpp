// The material property dialog without widgets: the two instances it runs as, the Elastic page's
// texts and its read-back.
#include "model/conditions/material_dialog_values.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/working_records.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_item_delete.h"

#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the values behind the material property dialog with no window open: which record, unit
// system and plot kind an instance carries, the wording by language, and the Elastic page's way
// from record to text and back. On that page Material_Elastic_Of takes the four constants out of a
// Material, Material_Elastic_Texts_Of turns them into box texts, and Material_Elastic_Read_Back
// puts typed texts into a record. The read-back is also given the values first shown, so that a
// rounded text doesn't replace an exact value. The instance test works on the global PRJ and WSP
// and resets them at both ends.
Material Elastic(double young, double poisson, double density, double expansion) {
    Material m;
    m.YoungsModulus = young;
    m.PoissonsRatio = poisson;
    m.MassDensity = density;
    m.ThermalExpansion = expansion;
    return m;
}

// Each instance edits its own working record, shows its own pool's unit system, draws its own plot
// kind and activates again what its own opener remembered.
TEST(MaterialDialogInstance, EachPoolHasItsOwnRecordUnitsPlotAndReactivation) {
    // PRJ and WSP are globals shared with other tests, so both start from their initial state
    // here.
    Init_Module_PRJ(0);
    Init_Module_WSP(0);
    // The two unit systems differ on purpose: an instance that read the other pool's unit would
    // fail below.
    PRJ.Info.Unit = 1;
    WSP.Info.Unit = 2;
    std::vector<Tree_Node_Key> activated;
    std::vector<std::int32_t> selected;
    // Both sinks capture local vectors by reference, so they must be taken out again before this
    // test returns.
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key node) { activated.push_back(node); });
    WSP_Set_List_View_Sinks(
        nullptr, [&](std::int32_t row) { selected.push_back(row); }, nullptr);
    // Three rows make the selected row 2 below a row that exists.
    WSP.WSP_List.nList = 3;
    WSP_Resize_List(WSP.WSP_List, 3);

    const Material_Dialog_Instance project = Material_Dialog_Project();
    const Material_Dialog_Instance workspace = Material_Dialog_Workspace();
    EXPECT_EQ(project.Work, &PRJ_Material_Work);
    EXPECT_EQ(workspace.Work, &WSP_Material_Work);
    EXPECT_EQ(project.Unit_System, 1);
    EXPECT_EQ(workspace.Unit_System, 2);
    EXPECT_EQ(project.Plot_Kind, 21);
    EXPECT_EQ(workspace.Plot_Kind, 22);

    PRJ.Pending_Item = 7;
    // SelRow counts from 1 while the list sink is handed a row counted from 0, so 2 here arrives
    // as 1 in the selected vector.
    WSP.SelRow = 2;
    ASSERT_NE(project.Reactivate, nullptr);
    project.Reactivate();
    EXPECT_EQ(activated, (std::vector<Tree_Node_Key>{7}));
    // Reactivating the project side must neither call the list sink nor move the workspace's
    // selection.
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(WSP.SelRow, 2);
    ASSERT_NE(workspace.Reactivate, nullptr);
    workspace.Reactivate();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{1}));
    // Still one entry: the workspace's reactivation didn't reach the tree sink a second time.
    EXPECT_EQ(activated.size(), 1u);

    // Without this the sinks would keep references to vectors that are gone once the test ends.
    PRJ_Set_Tree_Reactivate_Sink(nullptr);
    WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
    Init_Module_PRJ(0);
    Init_Module_WSP(0);
}

TEST(MaterialDialogWords, FrameTextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* tab0;
        const char* tab3;
        const char* ok;
        const char* cancel;
    };
    // Languages 2 and 3 share a caption but differ in their tabs, so a mix-up of the two shows
    // only there. The indices 1 and 9 have no texts of their own and get the English ones.
    const Case cases[] = {
        {0, "Material Properties", "Elastic", "Plot", "&OK", "&Cancel"},
        {2, "工件特性", "弹性", "绘图", "&OK", "&Cancel"},
        {3, "工件特性", "彈性", "繪圖", "&OK", "&Cancel"},
        {4, "材料物性値", "弾性", "表示", "&OK", "&Cancel"},
        {5, "재료물성치", "탄성", "그래프", "확인(&O)", "취소(&C)"},
        {1, "Material Properties", "Elastic", "Plot", "&OK", "&Cancel"},
        {9, "Material Properties", "Elastic", "Plot", "&OK", "&Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Material_Dialog_Words& w = Material_Dialog_Words_Of(c.language);
        EXPECT_EQ(w.Caption, c.caption);
        EXPECT_EQ(w.Tabs[0], c.tab0);
        EXPECT_EQ(w.Tabs[3], c.tab3);
        EXPECT_EQ(w.OK, c.ok);
        EXPECT_EQ(w.Cancel, c.cancel);
    }
    EXPECT_EQ(Material_Dialog_Words_Of(5).Tabs[1], "소성");
    EXPECT_EQ(Material_Dialog_Words_Of(4).Tabs[2], "熱");
}

TEST(MaterialDialogPages, OnlyTheDataPagesReadBackAndEachNamesItselfInTheStatusBar) {
    // Indexed by page, 0 to 3. The last page, Plot, has nothing to read back.
    const bool reads[] = {true, true, true, false};
    const char* status[] = {"Material >> Elastic", "Material >> Plastic", "Material >> Heat",
                            "Material >> Plot"};
    for (int page = 0; page < MATERIAL_PAGE_COUNT; ++page) {
        EXPECT_EQ(Material_Page_Reads_Back(page), reads[page]) << page;
        EXPECT_EQ(Material_Page_Status(page), status[page]) << page;
    }
    // Page numbers just outside 0 to 3 are answered with false or an empty text.
    EXPECT_FALSE(Material_Page_Reads_Back(-1));
    EXPECT_FALSE(Material_Page_Reads_Back(4));
    EXPECT_EQ(Material_Page_Status(4), "");
}

TEST(MaterialElasticPage, TextsAndUnits) {
    // Five decimals, ten for the expansion, trailing zeros and a bare point gone.
    const Material m = Elastic(21000.123456, 0.3, 7.85e-9, 1.2e-5);
    // The density 7.85e-9 rounds to "0" at five decimals, while the expansion 1.2e-5 survives
    // because its row has ten.
    const Material_Elastic_Texts texts = Material_Elastic_Texts_Of(Material_Elastic_Of(m));
    EXPECT_EQ(texts, (Material_Elastic_Texts{"21000.12346", "0.3", "0", "0.000012"}));
    EXPECT_EQ(Material_Elastic_Text(0, 200000.0), "200000");
    EXPECT_EQ(Material_Elastic_Text(3, 1.23456789012e-5), "0.0000123457");

    struct Case {
        int row;
        std::int32_t unit;
        const char* text;
    };
    // Unit system 1 gives kgf/mm^2 and 2 gives MPa for the modulus; density and expansion read the
    // same in the systems that have a unit. Poisson's ratio has none, and systems 0 and 3 give an
    // empty text.
    const Case units[] = {
        {0, 1, "kgf/mm^2"}, {0, 2, "MPa"},  {1, 1, ""}, {1, 2, ""}, {2, 1, "kgm/m^3"},
        {2, 2, "kgm/m^3"},  {3, 2, "1/°C"}, {0, 0, ""}, {2, 3, ""}, {3, 0, ""},
    };
    for (const Case& c : units)
        EXPECT_EQ(Material_Elastic_Unit(c.row, c.unit), c.text) << c.row << " " << c.unit;
    EXPECT_EQ(Material_Elastic_Label(0, 0), " Young's Modulus");
    EXPECT_EQ(Material_Elastic_Label(3, 5), " 열팽창 계수");
    // English in both Chinese and Japanese, Korean in Korean.
    EXPECT_EQ(Material_Elastic_Group_Text(4), "Constants for Elastic Material");
    EXPECT_EQ(Material_Elastic_Group_Text(1), "Constants for Elastic Material");
    EXPECT_EQ(Material_Elastic_Label(1, 2), " Poisson's Ratio");
    EXPECT_EQ(Material_Elastic_Label(2, 3), " Density");
    EXPECT_EQ(Material_Elastic_Group_Text(5), "소재의 탄성 물성치");
}

// Boxes left as the page wrote them keep their values exactly, although the texts are rounded.
TEST(MaterialElasticPage, UntouchedBoxesKeepTheStoredValues) {
    // These values don't survive formatting: 0.299999999 shows as "0.3" and the density as "0".
    // Parsing the texts back would therefore change the record.
    const Material stored = Elastic(21000.123456, 0.299999999, 7.85e-9, 1.15e-11);
    const Material_Elastic_Values shown = Material_Elastic_Of(stored);
    Material work = stored;
    // The texts are exactly those made from the shown values, which is what marks the boxes as
    // untouched.
    Material_Elastic_Read_Back(Material_Elastic_Texts_Of(shown), shown, work);
    EXPECT_EQ(work.YoungsModulus, 21000.123456);
    EXPECT_EQ(work.PoissonsRatio, 0.299999999);
    EXPECT_EQ(work.MassDensity, 7.85e-9);
    EXPECT_EQ(work.ThermalExpansion, 1.15e-11);
}

// A typed text is a number in the row's range; any other text is refused naming the row and its
// range, and the record stays as it was. Other boxes stay.
TEST(MaterialElasticPage, TypedTextsAreNumbersInTheRowsRange) {
    struct Case {
        int row;
        const char* text;
        double value;        // stored when taken
        const char* refusal; // "" taken
    };
    const char* young = "Young's Modulus must be a number above 0.";
    const char* poisson = "Poisson's Ratio must be a number above -1 and below 0.5.";
    const char* density = "Density must be a number of 0 or more.";
    // The refused texts cover trailing letters, an empty box, a number too large for a double
    // (1e999), a decimal comma and the excluded bound 0.5. Leading blanks, exponents and a bare
    // ".5" are taken, and the expansion may be negative.
    const Case cases[] = {
        {1, "  0.28", 0.28, ""}, {2, "7.8e-9", 7.8e-9, ""}, {3, "-1.1e-5", -1.1e-5, ""},
        {3, ".5", 0.5, ""},      {0, "2.1e4", 21000.0, ""}, {0, "2.1e4abc", 0, young},
        {0, "", 0, young},       {0, "-80", 0, young},      {0, "1e999", 0, young},
        {1, "abc", 0, poisson},  {1, "0.5", 0, poisson},    {2, "12,5", 0, density},
        {2, "-1", 0, density},
    };
    const Material stored = Elastic(21000.123456, 0.3, 7.85e-9, 1.2e-5);
    const Material_Elastic_Values shown = Material_Elastic_Of(stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new recorder for each case, so the count of message boxes below belongs to this text
        // alone.
        Scoped_Hook_Recorder rec;
        Material work = stored;
        Material_Elastic_Texts typed = Material_Elastic_Texts_Of(shown);
        typed[static_cast<std::size_t>(c.row)] = c.text;
        // The result is the refused row, or -1 when the texts were taken.
        EXPECT_EQ(Material_Elastic_Read_Back(typed, shown, work), *c.refusal ? c.row : -1);
        const Material_Elastic_Values got = Material_Elastic_Of(work);
        // Only the typed row may change, and only when it was taken. After a refusal the typed row
        // too must still hold the shown value.
        for (int row = 0; row < MATERIAL_ELASTIC_ROWS; ++row)
            EXPECT_EQ(got[static_cast<std::size_t>(row)],
                      row == c.row && !*c.refusal ? c.value : shown[static_cast<std::size_t>(row)])
                << row;
        if (*c.refusal) {
            // ASSERT rather than EXPECT, since the next line would index an empty list if no box
            // had been shown.
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text, c.refusal);
        } else {
            EXPECT_TRUE(rec.Boxes.empty());
        }
    }
}

} // namespace
