// The workpiece-heat item popup as a Qt menu, and its install: the pane's actions and the library
// file the to-library command writes.
#include "ui/tree/project_heat_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "files/die_heat_library_file.h"
#include "files/heat_library_file.h"
#include "model/records/library_browser.h"
#include "model/records/project_conditions.h"
#include "model/records/working_records.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/die_tree_items.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_heat_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/conditions/heat_dies_dialog.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the popups of the workpiece-heat and die-heat items, first as menus and then along the
// whole route from a tree entry through the installed actions to the project record and a library
// file. The pane tests insert a stage, size the record array and add the tree entry before they
// form a target, because the target is that entry's index. Install comes before the requests that
// rely on it. Language, hooks and the LIB record are shared by the process, so the tests and the
// TearDown methods restore them.
TEST(HeatWPCS_Popup, TextsByLanguageWithCopyGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "&Properties"}},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "", "속성(&P)"}},
        {LANGUAGE_JAPANESE,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "", "タイプ(&P)"}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "", "保存到库(&L)", "", "类型(&P)"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "", "保存到庫(&L)", "", "類型(&P)"}},
        {1, {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "&Properties"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_HeatWPCS_Popup_Build(nullptr);
        const QList<QAction*> items = menu->actions();
        // Guards the fixed indexes below, both into the menu and into the seven expected texts.
        ASSERT_EQ(items.size(), 7);
        EXPECT_TRUE(items[3]->isSeparator());
        EXPECT_TRUE(items[5]->isSeparator());
        for (int p = 0; p < 7; ++p) EXPECT_EQ(items[p]->text().toStdString(), c.texts[p]) << p;
        EXPECT_FALSE(items[1]->isEnabled());
        for (int p : {0, 2, 4, 6}) EXPECT_TRUE(items[p]->isEnabled()) << p;
        // The zeros only keep the array aligned with the menu; the loop below skips separator
        // positions 3 and 5.
        const int commands[] = {4116, 4117, 4118, 0, 4119, 0, 4120};
        for (int p : {0, 1, 2, 4, 6}) EXPECT_EQ(items[p]->data().toInt(), commands[p]) << p;
    }
    // Relabelled in another language, each action keeps its command.
    Language_Index = LANGUAGE_JAPANESE;
    const std::unique_ptr<QMenu> menu = PRJ_HeatWPCS_Popup_Build(nullptr);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "名前の変更(&R)");
    Language_Index = LANGUAGE_ENGLISH;
    // Writes new texts on the existing actions. The command stored in each action's data is what
    // identifies it afterwards, so it must survive the change of language.
    Localise_Menu_Popup_PRJ_HeatWPCS(menu.get());
    EXPECT_EQ(menu->actions()[6]->text().toStdString(), "&Properties");
    EXPECT_EQ(menu->actions()[6]->data().toInt(), PRJ_HEATWPCS_PROPERTIES);
}

TEST(HeatWPCS_Popup, ChosenRenameStartsLabelEditingAndEscapeRunsNothing) {
    Test_Application();
    std::vector<std::int32_t> edited;
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    // No tree is needed: the sink just has to receive the same 4 that the target was given.
    PRJ_Tree_Target item{0, 4};
    Choose_Popup_Action_Later(0);
    EXPECT_EQ(Show_Menu_Popup_PRJ_HeatWPCS(nullptr, item, QPoint(100, 100)), PRJ_HEATWPCS_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{4}));
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_HeatWPCS(nullptr, item, QPoint(100, 100)), 0);
    EXPECT_EQ(edited.size(), 1u);
    // The sink refers to the local vector and must be removed before the test returns.
    PRJ_Set_Tree_Edit_Label_Sink(nullptr);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(HeatWPCS_Popup, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_HeatWPCS_Popup_Build(nullptr);
        Expect_Popup_Drawn(*menu, QString("heat_item_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// After the install the pane's properties and delete of a workpiece-heat item reach its commands,
// and To Library writes a file that the library reader takes back.
class HeatWPCS_Pane : public tree_commands_fixture::Project {
protected:
    void TearDown() override {
        // This hook refers to a vector local to the test body, which no longer exists at this
        // point.
        PRJ_Set_HeatWPCS_Dialog_Hook(nullptr);
        for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
            PRJ_Tree_Set_Item_Action(action, 80, 80, {});
        Project_Pane_Set_Popup(80, 80, {});
        PRJ_Set_HeatWPCS_To_Library_Dialog_Hook(nullptr);
        PRJ_Set_Library_HeatWPCS_Writer(nullptr);
        // The library record is global, so the values read from the file are wiped for the tests
        // that follow.
        LIB.HeatWPCS = HeatWPCS{};
        Project::TearDown();
    }
};
TEST_F(HeatWPCS_Pane, ActionsAndTheWrittenLibraryFile) {
    Test_Application();
    Insert_Stage();
    // The record array is sized first, since the next line takes a reference to its record 1; the
    // checks after the file has been read compare against that reference.
    PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, 1);
    HeatWPCS& h = PRJ.HeatWPCS(1);
    h.Name.Set("Furnace air");
    h.FromLibrary = 1;
    h.Unit = 2;
    h.Ambient[0] = 25.0, h.Ambient[1] = 40.0;
    h.Convection[0] = 0.02, h.Convection[1] = 0.005;
    h.Radiation[0] = 4.1e-14, h.Radiation[1] = 3.9e-14;
    // Gives each phase its own values: times 1.5, 2.5, 3.5, 4.5, switches -1, 1, -1, 1 and
    // divisions 3, 4, 5, 6. A reader that mixed up the order of the phases would fail on the times
    // and divisions.
    for (int k = 0; k < 4; ++k)
        h.PhaseTime[k] = 1.5 + k, h.PhaseOn[k] = k % 2 ? 1 : -1, h.PhaseDivision[k] = 3 + k;
    // Hangs record 1 below the stage's entry of kind 10, so the stage must already be in the tree.
    // The parent is passed counted from 0, while Entry_Of counts from 1.
    PRJ_Tree_Add_HeatWPCS(1, Entry_Of(10) - 1);
    const std::int32_t entry = Entry_Of(80);
    ASSERT_NE(entry, 0);
    PRJ_Tree_Target item{0, entry - 1};

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PRJ_HeatWPCS_Popup_Install([] {}); // the file dialog accepts the proposal
    // The slash at the end is needed because the folder and the record's name are joined into the
    // path: the file expected below is the folder followed by "/Furnace air", with no extension.
    Library_Folder[4].Set(folder.path().toStdString() + "/");
    std::vector<int> dialogs;
    // The comma expression notes the first division and then returns 0. Seeing the 3 from phase 0
    // in the list proves that the dialog was handed this item's record.
    PRJ_Set_HeatWPCS_Dialog_Hook([&](HeatWPCS& work) { return dialogs.push_back(work.PhaseDivision[0]), 0; });
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
    EXPECT_EQ(dialogs, (std::vector<int>{3}));

    Scoped_Hook_Recorder recorder;
    PRJ_HeatWPCS_Command(item, PRJ_HEATWPCS_TO_LIBRARY);
    EXPECT_TRUE(recorder.Boxes.empty());
    const std::string path = folder.path().toStdString() + "/Furnace air";
    // Cleared before reading, so that a match below proves the values came through the file.
    LIB.HeatWPCS = HeatWPCS{};
    ASSERT_TRUE(Open_Library_HeatWPCS(path, "R"));
    const HeatWPCS& back = LIB.HeatWPCS;
    EXPECT_EQ(back.Unit, 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(back.Ambient[k], h.Ambient[k]);
        EXPECT_DOUBLE_EQ(back.Convection[k], h.Convection[k]);
        EXPECT_DOUBLE_EQ(back.Radiation[k], h.Radiation[k]);
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(back.PhaseTime[k], h.PhaseTime[k]);
        EXPECT_EQ(back.PhaseOn[k], h.PhaseOn[k]);
        EXPECT_EQ(back.PhaseDivision[k], h.PhaseDivision[k]);
    }

    // Deletion asks first, so the answer has to be scripted before the request.
    recorder.Script_Buttons({IDYES});
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, item);
    EXPECT_EQ(PRJ.nHeatWPCS, 0);
    // Both halves must go: the record, counted by nHeatWPCS, and its entry in the tree, for which
    // Entry_Of now gives 0.
    EXPECT_EQ(Entry_Of(80), 0);
}

// The die-heat item popup in three languages with Copy greyed, and a picture of each.
TEST(HeatDIES_Popup, TextsWithCopyGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        std::vector<std::string> texts;
        const char* shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"&Rename", "&Copy", "Dele&te", "", "To &Library", "", "&Properties"},
         "die_heat_item_popup_en.png"},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "", "라이브러리에 저장(&L)", "", "속성(&P)"},
         "die_heat_item_popup_ko.png"},
        {LANGUAGE_JAPANESE,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "", "ライブラリに保存(&L)", "", "タイプ(&P)"},
         "die_heat_item_popup_ja.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_HeatDIES_Popup_Build(nullptr);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 7);
        EXPECT_TRUE(items[3]->isSeparator());
        EXPECT_TRUE(items[5]->isSeparator());
        for (int p = 0; p < 7; ++p) EXPECT_EQ(items[p]->text().toStdString(), c.texts[p]) << p;
        EXPECT_FALSE(items[1]->isEnabled());
        for (int p : {0, 2, 4, 6}) EXPECT_TRUE(items[p]->isEnabled()) << p;
        // Same layout as the workpiece-heat popup, but with its own command numbers, so a popup
        // wired to the other item's commands fails here.
        const int commands[] = {4111, 4112, 4113, 0, 4114, 0, 4115};
        for (int p : {0, 1, 2, 4, 6}) EXPECT_EQ(items[p]->data().toInt(), commands[p]) << p;
        Expect_Popup_Drawn(*menu, c.shot);
    }
    Language_Index = LANGUAGE_ENGLISH;
    const std::unique_ptr<QMenu> menu = PRJ_HeatDIES_Popup_Build(nullptr);
    Language_Index = LANGUAGE_KOREAN;
    // The menu was built in English just above, so a Korean text at position 4 can come only from
    // this call.
    Localise_Menu_Popup_PRJ_HeatDIES(menu.get());
    EXPECT_EQ(menu->actions()[4]->text().toStdString(), "라이브러리에 저장(&L)");
    EXPECT_EQ(menu->actions()[4]->data().toInt(), PRJ_HEATDIES_TO_LIBRARY);
    Language_Index = LANGUAGE_ENGLISH;
}

// After the install a right click on a die-heat item shows its popup; Properties opens the die-heat
// dialog on the item's record (Cancel keeps it, OK writes it), To Library writes a file the reader
// takes back, Delete removes the item.
class HeatDIES_Pane : public tree_commands_fixture::Project {
protected:
    // Removes the pane's actions and popup for kind 81 together with the dialog hooks and the
    // library writer, then clears the global library record, all before the base fixture takes
    // down the project.
    void TearDown() override {
        for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
            PRJ_Tree_Set_Item_Action(action, 81, 81, {});
        Project_Pane_Set_Popup(81, 81, {});
        PRJ_Set_HeatDIES_Dialog_Hook(nullptr);
        PRJ_Set_HeatDIES_To_Library_Dialog_Hook(nullptr);
        PRJ_Set_Library_HeatDIES_Writer(nullptr);
        LIB.HeatDIES = HeatDIES{};
        Project::TearDown();
    }
    // Once the die-heat dialog is up (after the popup, when there is one), types `temperature` and
    // presses OK or Cancel.
    static void When_Dialog(const char* temperature, bool ok, std::string* shown, int tries = 40) {
        // Polls every 50 ms, since the dialog opens only after the popup has closed. With the
        // default of 40 retries that makes 41 looks, about two seconds, before the test is marked
        // as failed. The lambda copies its arguments, so the string behind `shown` and the text
        // behind `temperature` must still exist when the timer fires.
        QTimer::singleShot(50, [=] {
            // The cast also gives null when no modal widget is up or when it is some other window;
            // both count as "not yet".
            auto* d = qobject_cast<HeatDIES_Dialog*>(QApplication::activeModalWidget());
            if (!d) {
                if (tries > 0)
                    When_Dialog(temperature, ok, shown, tries - 1);
                else
                    ADD_FAILURE() << "no die heat dialog";
                return;
            }
            *shown =
                d->Page()->Edit(0)->text().toStdString() + " " + d->Page()->Edit(1)->text().toStdString();
            // The two fields have been copied to `shown` by now, so the caller sees what the
            // dialog opened with and not the text typed here. Only field 0 is changed.
            d->Page()->Edit(0)->setText(QString::fromUtf8(temperature));
            (ok ? d->OK_Button() : d->Cancel_Button())->click();
        });
    }
};
TEST_F(HeatDIES_Pane, PopupPropertiesLibraryAndDelete) {
    Test_Application();
    PRJ.Info.Unit = 1;
    Insert_Stage();
    PRJ_Resize_HeatDIES(PRJ.HeatDIES, 1);
    HeatDIES& h = PRJ.HeatDIES(1);
    h.Name.Set("Hot die");
    h.FromLibrary = 1;
    h.Unit = 1;
    // The parent is the stage's entry of kind 14, again counted from 0, so this call too depends
    // on the stage being there.
    PRJ_Tree_Add_HeatDIES(Entry_Of(14) - 1);
    const std::int32_t entry = Entry_Of(81);
    ASSERT_NE(entry, 0);
    PRJ_Tree_Target item{0, entry - 1};

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The second callback supplies a widget pointer, here null; the cast gives the lambda the
    // return type QWidget*.
    PRJ_HeatDIES_Popup_Install([] {}, [] { return static_cast<QWidget*>(nullptr); });
    Library_Folder[5].Set(folder.path().toStdString() + "/");

    // The pane's right click: Properties, chosen from the popup, opens with the defaults; Cancel.
    std::string shown;
    // Both timers are set before the popup call, which does not return until the dialog it leads
    // to has closed. Position 6 is Properties.
    Choose_Popup_Action_Later(6);
    When_Dialog("300", false, &shown);
    Project_Pane_Popup(item, QPoint(80, 80));
    // The record still holds zeros, so 150 and 0.03 are defaults supplied for display. After
    // Cancel neither they nor the typed 300 may reach the record, which stays at 0.0 for both
    // values.
    EXPECT_EQ(shown, "150 0.03");
    EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, 0.0);
    EXPECT_EQ(PRJ.HeatDIES(1).ContactCoefficient, 0.0);
    // The pane's own Properties request; OK writes the dialog's values in the project's units.
    When_Dialog("275.5", true, &shown);
    // No popup choice is queued here, because the action goes straight to the dialog.
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
    EXPECT_EQ(PRJ.HeatDIES(1).InitialTemp, 275.5);
    // This field was not typed into: OK also stores the default that was shown, 0.03, next to the
    // typed 275.5.
    EXPECT_EQ(PRJ.HeatDIES(1).ContactCoefficient, 0.03);
    EXPECT_EQ(PRJ.HeatDIES(1).Unit, 1);

    // To Library: the file in the library folder, without a unit line, read back in N and mm.
    Scoped_Hook_Recorder recorder;
    PRJ_HeatDIES_Command(item, PRJ_HEATDIES_TO_LIBRARY);
    EXPECT_TRUE(recorder.Boxes.empty());
    const std::string path = folder.path().toStdString() + "/Hot die";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("*Unit"));
    // Writing the file must leave the project's own record in its unit.
    EXPECT_EQ(PRJ.HeatDIES(1).Unit, 1);
    // The record is emptied first, so 275.5 and 0.03 have to come from the file.
    LIB.HeatDIES = HeatDIES{};
    ASSERT_TRUE(Open_Library_HeatDIES(path, "R"));
    EXPECT_DOUBLE_EQ(LIB.HeatDIES.InitialTemp, 275.5);
    EXPECT_DOUBLE_EQ(LIB.HeatDIES.ContactCoefficient, 0.03);

    // One confirmation is expected; after it the record count and the tree entry must both be
    // gone.
    recorder.Script_Buttons({IDYES});
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, item);
    EXPECT_EQ(PRJ.nHeatDIES, 0);
    EXPECT_EQ(Entry_Of(81), 0);
}

} // namespace
