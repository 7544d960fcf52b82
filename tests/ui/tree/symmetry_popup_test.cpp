// The symmetry item's popup as a Qt menu, reached through the project pane's popup by kind.
#include "ui/tree/symmetry_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_items.h"
#include "model/tree/symmetry_item_commands.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the symmetry item's popup first as a built menu and then through the pane, where choosing
// Properties ends in a message box. The box is caught by a recorder, so its text can be compared
// without a person closing it. That text depends on two globals, the interface language and the
// project's simulation number, and both are set before the popup is opened. The second test also
// undoes the handlers its install registered.
TEST(Symmetry_Popup, EnglishAndKoreanWithCopyAndDeleteGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        const char *copy, *remove, *properties;
    };
    const Case cases[] = {{LANGUAGE_ENGLISH, "&Copy", "Dele&te", "&Properties"},
                          {LANGUAGE_KOREAN, "복사하기(&C)", "지우기(&T)", "속성(&P)"}};
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_SYMM_Popup_Build();
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0]->text().toStdString(), c.copy);
        EXPECT_EQ(items[1]->text().toStdString(), c.remove);
        EXPECT_TRUE(items[2]->isSeparator());
        EXPECT_EQ(items[3]->text().toStdString(), c.properties);
        EXPECT_FALSE(items[0]->isEnabled());
        EXPECT_FALSE(items[1]->isEnabled());
        EXPECT_TRUE(items[3]->isEnabled());
        EXPECT_EQ(items[3]->data().toInt(), PRJ_SYMM_PROPERTIES);
        Expect_Popup_Drawn(*menu,
                           c.language == LANGUAGE_KOREAN ? "symmetry_popup_ko.png" : "symmetry_popup_en.png");
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// A right click on a stage's symmetry item in an axisymmetric 2-D project: Properties explains that
// the axis is fixed; Esc runs nothing.
TEST(Symmetry_Popup, PaneRoutesTheItemAndPropertiesRuns) {
    Test_Application();
    Init_Module_PRJ(0);
    Language_Index = LANGUAGE_ENGLISH;
    tree_commands_fixture::Add_Process_Tree(1);
    PRJ.Info.Type = 2;
    PRJ.Info.Simulation = 1;
    PRJ_SYMM_Popup_Install(nullptr, nullptr);
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t entry = 0;
    // Entries count from 1, so 0 can mean not found yet; the loop ends at the first symmetry item.
    for (int i = 1; i <= t.nItem && entry == 0; ++i)
        if (t.Kind(i) == PRJ_ITEM_SYMMETRY) entry = i;
    ASSERT_NE(entry, 0);
    // A target counts from 0 where entries count from 1, hence the subtraction.
    PRJ_Tree_Target item{0, entry - 1};

    Scoped_Hook_Recorder recorder;
    Choose_Popup_Action_Later(-1);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_TRUE(recorder.Boxes.empty());
    // Position 3 is Properties, because the separator takes position 2.
    Choose_Popup_Action_Later(3);
    Project_Pane_Popup(item, QPoint(100, 100));
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "The axis of symmetry is coincide with global Y-axis.");
    // The note in the interface language, for either kind of 2-D problem.
    const struct {
        std::int32_t language, simulation;
        const char* text;
    } notes[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 1, "对称轴与全局 Y 轴重合。"},
        {LANGUAGE_CHINESE_TRADITIONAL, 2, "平面應變問題沒有對稱軸。"},
        {LANGUAGE_JAPANESE, 1, "対称軸は全体座標の Y 軸と一致します。"},
        {LANGUAGE_KOREAN, 2, "평면변형 문제에는 대칭축이 없습니다."},
    };
    for (const auto& n : notes) {
        // Without clearing, the box of the previous round would still be counted and the size
        // check would fail from the first note on.
        recorder.Clear();
        Language_Index = n.language;
        // Simulation 1 gives the note that the axis lies on the global Y axis, 2 the note that a
        // plane strain problem has no axis.
        PRJ.Info.Simulation = n.simulation;
        Choose_Popup_Action_Later(3);
        Project_Pane_Popup(item, QPoint(100, 100));
        ASSERT_EQ(recorder.Boxes.size(), 1u) << n.language;
        EXPECT_EQ(recorder.Boxes[0].Text, n.text);
    }
    Language_Index = LANGUAGE_ENGLISH;

    // The pane's popup table and the item actions outlive the test, so the symmetry kind's
    // handlers are taken out one by one.
    Project_Pane_Set_Popup(PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, nullptr);
    for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
        PRJ_Tree_Set_Item_Action(action, PRJ_ITEM_SYMMETRY, PRJ_ITEM_SYMMETRY, nullptr);
    PRJ_SYMM_Set_Acts({});
    Init_Module_PRJ(0);
}

} // namespace
