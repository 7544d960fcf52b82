// The popups of the workspace's material and die heat rows as Qt menus, and their commands reaching
// the workspace list view through the pane's acts.
#include "ui/workspace/die_heat_list_popup.h"
#include "ui/workspace/material_list_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"
#include "tests/ui/workspace_pane_fixture.h"

#include "files/die_heat_library_file.h"
#include "files/material_library_file.h"
#include "model/conditions/material_row_texts.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/die_heat_list_commands.h"
#include "model/workspace/material_list_commands.h"
#include "model/workspace/workspace_commands.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/workspace/workspace_pane.h"
#include "ui/workspace/workspace_rows_view.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the material and die heat menus side by side, first as built menus, then through the pane
// and the library writers. Read flattens a menu into three parallel lists, one entry per action,
// so texts, greying and command numbers are compared by position. WSP.Info.Problem decides the
// greying and Language_Index the texts, so both are set before a build. The pane fixture puts one
// material in row 0 and one die heat record in row 1; the tests change these and look at rows,
// records and files.
struct Material_List_Popup_Shown {
    std::vector<std::string> texts; // "" for a separator
    std::vector<bool> enabled;
    std::vector<int> commands;
};
// A separator gives an empty text, enabled and command 0 whatever its action holds, so the three
// lists stay equally long and a false in the enabled list always means a greyed entry.
Material_List_Popup_Shown Read(const QMenu& menu) {
    Material_List_Popup_Shown s;
    for (const QAction* a : menu.actions()) {
        s.texts.push_back(a->isSeparator() ? std::string() : a->text().toStdString());
        s.enabled.push_back(a->isSeparator() || a->isEnabled());
        s.commands.push_back(a->isSeparator() ? 0 : a->data().toInt());
    }
    return s;
}

TEST(Material_And_Die_Heating_Popups, TextsByLanguageWithTheDieCommandsOfAFlowAnalysisGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language, problem;
        std::vector<std::string> material, heat;
        const char *material_shot, *heat_shot;
    };
    // Problem 1 comes with English and Chinese, 2 or 3 with the rest, so both states of the die
    // entries are compared. For language 1 the heat menu is expected to match the English one,
    // Dele&te included; &Delete appears in the material menu alone.
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         1,
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To &Workpieces", "To Upper && Lower &Dies",
          "To &Upper Dies", "To &Lower Dies", "", "&Properties"},
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "", "&Properties"},
         "wsp_material_popup_en.png",
         "wsp_heatdies_popup_en.png"},
        // Language 1 keeps the menu's own texts, whose delete entry differs from the English one.
        {1,
         2,
         {"&Rename", "&Copy", "&Delete", "", "To &Library", "", "To &Workpieces", "To Upper && Lower &Dies",
          "To &Upper Dies", "To &Lower Dies", "", "&Properties"},
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "To Upper && Lower &Dies", "To &Upper Dies",
          "To &Lower Dies", "", "&Properties"},
         "wsp_material_popup_own.png",
         "wsp_heatdies_popup_own.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         1,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "施加到工件(&W)", "施加到上/下模(&D)",
          "施加到上模(&U)", "施加到下模(&L)", "", "类型(&P)"},
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "施加到上/下模(&D)", "施加到上模(&U)",
          "施加到下模(&L)", "", "类型(&P)"},
         "wsp_material_popup_zh.png",
         "wsp_heatdies_popup_zh.png"},
        {LANGUAGE_JAPANESE,
         2,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "", "素材に適用(&W)",
          "金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)", "", "タイプ(&P)"},
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "",
          "金型（すべて）に適用(&D)", "上型に適用(&U)", "下型に適用(&L)", "", "タイプ(&P)"},
         "wsp_material_popup_ja.png",
         "wsp_heatdies_popup_ja.png"},
        {LANGUAGE_KOREAN,
         3,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "", "소재에 복사(&W)",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "", "속성(&P)"},
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "",
          "전체금형에 복사(&D)", "상부금형에 복사(&U)", "하부금형에 복사(&L)", "", "속성(&P)"},
         "wsp_material_popup_ko.png",
         "wsp_heatdies_popup_ko.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        WSP.Info.Problem = c.problem;
        const std::unique_ptr<QMenu> material = WSP_Material_Popup_Build(nullptr);
        const std::unique_ptr<QMenu> heat = WSP_HeatDIES_Popup_Build(nullptr);
        const Material_List_Popup_Shown m = Read(*material), h = Read(*heat);
        EXPECT_EQ(m.texts, c.material);
        EXPECT_EQ(h.texts, c.heat);
        // With problem 1 the three die entries of the material menu, positions 7 to 9, are greyed;
        // with 2 or 3 they are enabled. To Workpieces at position 6 is enabled either way.
        const bool dies = c.problem > 1;
        EXPECT_EQ(m.enabled, (std::vector<bool>{true, true, true, true, true, true, true, dies, dies, dies,
                                                true, true}));
        // The die entries of the heat menu stay enabled even for problem 1.
        EXPECT_EQ(h.enabled, std::vector<bool>(11, true));
        // To Workpieces at position 6 moves the material menu's die entries one place down: they
        // start with 4056 at position 7, while those of the heat menu start with 4405 at position
        // 6.
        EXPECT_EQ(m.commands,
                  (std::vector<int>{4051, 4052, 4053, 0, 4054, 0, 4055, 4056, 4057, 4058, 0, 4060}));
        EXPECT_EQ(h.commands, (std::vector<int>{4401, 4402, 4403, 0, 4404, 0, 4405, 4406, 4407, 0, 4410}));
        Expect_Popup_Drawn(*material, c.material_shot);
        Expect_Popup_Drawn(*heat, c.heat_shot);
    }
    // Texts written again in another language keep the commands.
    const std::unique_ptr<QMenu> heat = WSP_HeatDIES_Popup_Build(nullptr);
    // The menu was built while Language_Index still held Korean from the last case, so a Japanese
    // text below proves the rewrite.
    Language_Index = LANGUAGE_JAPANESE;
    Menu_Popup_WSP_HeatDIES_Texts(heat.get());
    Menu_Popup_WSP_Material_Texts(nullptr); // no menu: nothing
    EXPECT_EQ(heat->actions()[6]->text().toStdString(), "金型（すべて）に適用(&D)");
    EXPECT_EQ(heat->actions()[6]->data().toInt(), 4405);
    // Both values are global and would otherwise carry over into later tests.
    Language_Index = LANGUAGE_ENGLISH;
    WSP.Info.Problem = 0;
}

// The commands through the pane: a right click on a material row and Copy appends a selected copy;
// Enter on a material row runs its properties; the Delete key with Yes removes a die heat row and
// selects the row above; Escape runs nothing.
class MaterialRowsPane : public workspace_pane_fixture::Pane {
protected:
    void SetUp() override {
        Pane::SetUp();
        if (HasFatalFailure()) return;
        Workspace_Row_Sinks_Install(nullptr);
        WSP_Material_Popups_Install(nullptr);
        WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
        Material& m = WSP.Material(1);
        // The row's name is a formula made from these values: FormConstants[0] = 100 is the
        // factor, [1] = 0.2 the exponent and [2] = 0.002 the divisor, which under model 1 gives
        // 100(1+e/0.002)^0.2.
        m.PlasticityModel = 1;
        m.FormConstants[0] = 100.0;
        m.FormConstants[1] = 0.2;
        m.FormConstants[2] = 0.002;
        const WSP_Material_Row texts = WSP_Material_Row_Of(m, 0);
        Add_Row(texts.Kind, 1, texts.Name, texts.Note);
        WSP_Resize_HeatDIES(WSP.HeatDIES, WSP.nHeatDIES, 1);
        WSP.HeatDIES(1).InitialTemp = 250.0;
        // This name is given as plain text and not derived from the record; the library test looks
        // for a file called Die-A.
        Add_Row(81, 1, "Die-A", "Temperature");
        Show();
    }
    void TearDown() override {
        Set_WSP_Material_Dialog_Hook(nullptr);
        WSP_Set_Material_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_Material_Writer(nullptr);
        WSP_Set_HeatDIES_To_Library_Dialog_Hook(nullptr);
        WSP_Set_Library_HeatDIES_Writer(nullptr);
        Pane::TearDown();
    }
};

TEST_F(MaterialRowsPane, CopyPropertiesAndDeleteFollowInTheView) {
    const std::int32_t material[] = {0};
    Choose_Popup_Action_Later(-1);
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, material, 100, 100));
    EXPECT_EQ(Names(), (std::vector<std::string>{"100(1+e/0.002)^0.2", "Die-A"}));

    Choose_Popup_Action_Later(1); // Copy
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Popup, material, 100, 100));
    // The copy goes to the end of the list, after Die-A, and not below the row it was made from.
    EXPECT_EQ(Names(), (std::vector<std::string>{"100(1+e/0.002)^0.2", "Die-A", "Copy-100(1+e/0.002)^0.2"}));
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(WSP.nMaterial, 2);

    // Enter: the dialog turns the material hot; the view shows the new formula.
    Set_WSP_Material_Dialog_Hook([](Material& work) {
        // Just the model changes; the constants 100, 0.2 and 0.002 stay and now read as
        // max(100e^0.2, 100*0.002^0.2). With 1 returned, the edit is kept.
        work.PlasticityModel = 2;
        return 1;
    });
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, material));
    EXPECT_EQ(Names()[0], "max(100e^0.2, 100*0.002^0.2)");
    // Kind counts rows from 1, so this is view row 0. The list entry itself has to fit the new
    // model, not just its text.
    EXPECT_EQ(WSP.WSP_List.Kind(1), 51);
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));

    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDYES});
    const std::int32_t heat[] = {1};
    EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Delete, heat));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Are you sure you want to delete 'Die-A' ?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"max(100e^0.2, 100*0.002^0.2)", "Copy-100(1+e/0.002)^0.2"}));
    // The copy moves up from row 2 to row 1, but the selection goes to row 0, above the deleted
    // row.
    EXPECT_EQ(view->Selected_Rows(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(WSP.nHeatDIES, 0);
}

// To Library through the installed writers: the file holds the material in N and mm, the row keeps kgf
// and mm; the die heat row writes its die heat file under the row's name.
TEST_F(MaterialRowsPane, ToLibraryWritesTheMaterialFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // File names are appended directly to this string, so it has to end in a slash.
    const std::string dir = folder.path().toStdString() + "/";
    // Copies taken before both entries are pointed at the temporary folder, so that they can be
    // put back at the end.
    const auto material_folder = Library_Folder[1], heat_folder = Library_Folder[5];
    Library_Folder[1].Set(dir);
    Library_Folder[5].Set(dir);
    WSP.Material(1).Unit = 1;
    WSP.Material(1).YoungsModulus = 21000.0;
    WSP_Material_Popups_Install([] {}); // the file dialog accepts the proposal
    WSP_Material_To_Library(0);
    const std::string path = dir + "100(1+e" + "0.002)^0.2"; // the separator is dropped
    // Emptied first, so that the values compared below come from the file and not from an earlier
    // use of LIB.
    LIB.Material = Material{};
    ASSERT_TRUE(Open_Library_Material(path, "R"));
    EXPECT_EQ(LIB.Material.Unit, 2);
    EXPECT_EQ(LIB.Material.PlasticityModel, 1);
    // One kgf is 9.80665 N, so 100 becomes 980.665 and, below, 21000 becomes 205939.65. The larger
    // number gets the wider tolerance.
    EXPECT_NEAR(LIB.Material.FormConstants[0], 100.0 * 9.80665, 1e-4);
    EXPECT_NEAR(LIB.Material.YoungsModulus, 21000.0 * 9.80665, 1e-2);
    // Converting the workspace record in place would fail here.
    EXPECT_EQ(WSP.Material(1).Unit, 1);
    EXPECT_EQ(WSP.Material(1).FormConstants[0], 100.0);

    Scoped_Hook_Recorder recorder;
    WSP_HeatDIES_To_Library(1);
    EXPECT_TRUE(recorder.Boxes.empty());
    ASSERT_TRUE(QDir(folder.path()).exists("Die-A"));
    HeatDIES_Clear(LIB.HeatDIES);
    ASSERT_TRUE(Open_Library_HeatDIES(dir + "Die-A", "R"));
    EXPECT_EQ(LIB.HeatDIES.InitialTemp, 250.0);
    Library_Folder[1] = material_folder;
    Library_Folder[5] = heat_folder;
}

} // namespace
