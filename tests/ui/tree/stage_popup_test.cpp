// The stage item's popup as a Qt menu with its Insert submenu, and its registration with the pane.
#include "ui/tree/stage_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_commands.h"
#include "model/tree/tree_commands.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the stage item's popup at three levels: the built menu's texts, separators, greying and
// command numbers, the call that shows it and returns the chosen command, and the route through
// the pane after the install. The language is a global the build reads, so it is set before each
// build, and the tests that change it put English back at their end. A choice is scheduled before
// the menu is shown, because the showing call returns only when the menu is done.
TEST(Stage_Popup_Menu, EnglishAndKoreanWithGreying) {
    Test_Application();
    struct Case {
        std::int32_t language, active_kind;
        bool show_enabled;
        const char* show_workpiece;
        const char* pre_window;
        const char* symmetry;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, -1, true, "Show &Workpiece Only", "Pr&e Window", "&Symmetry Plane"},
        {LANGUAGE_ENGLISH, 2, false, "Show &Workpiece Only", "Pr&e Window", "&Symmetry Plane"},
        {LANGUAGE_KOREAN, 0, false, "소재만 보기(&W)", "프리 윈도우(&E)", "대칭면(&S)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 0, false, "只显示工件(&W)", "Pr&e Window", "对称面(&S)"},
        {LANGUAGE_JAPANESE, 0, false, "素材のみを表示(&W)", "Pr&e Window", "対称面(&S)"},
        {LANGUAGE_KOREAN, -2, true, "소재만 보기(&W)", "프리 윈도우(&E)", "대칭면(&S)"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = Menu_Popup_PRJ_Stage_Build(c.active_kind);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), PRJ_STAGE_POPUP_SIZE);
        for (int p : {3, 7, 9, 11}) EXPECT_TRUE(items[p]->isSeparator()) << p;
        EXPECT_EQ(items[0]->text().toStdString(), c.show_workpiece);
        EXPECT_EQ(items[10]->text().toStdString(), c.pre_window);
        // The three show commands follow the window kind passed to the build: -1 and -2 leave them
        // enabled, 0 and 2 grey them.
        for (int p : {0, 1, 2}) EXPECT_EQ(items[p]->isEnabled(), c.show_enabled) << p;
        for (int p : {4, 5}) EXPECT_FALSE(items[p]->isEnabled()) << p;
        for (int p : {6, 10, 12}) EXPECT_TRUE(items[p]->isEnabled()) << p;
        EXPECT_EQ(items[12]->data().toInt(), PRJ_CMD_STAGE_PROPERTIES);

        // Position 8 carries the Insert submenu, which is why the position lists above skip it;
        // its entries are counted from 0 again.
        QMenu* insert = items[8]->menu();
        ASSERT_NE(insert, nullptr);
        const QList<QAction*> sub = insert->actions();
        ASSERT_EQ(sub.size(), PRJ_STAGE_POPUP_INSERT_SIZE);
        EXPECT_TRUE(sub[1]->isSeparator());
        EXPECT_TRUE(sub[4]->isSeparator());
        EXPECT_EQ(sub[0]->data().toInt(), PRJ_CMD_STAGE_INSERT_WPCS);
        EXPECT_EQ(sub[3]->data().toInt(), PRJ_CMD_STAGE_INSERT_LDIE);
        EXPECT_EQ(sub[5]->text().toStdString(), c.symmetry);
        for (int p : {0, 2, 3}) EXPECT_TRUE(sub[p]->isEnabled()) << p;
        EXPECT_FALSE(sub[5]->isEnabled());
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Stage_Popup_Menu, ChosenShowCommandSelectsTheStageAndEscapeRunsNothing) {
    Test_Application();
    std::vector<std::int32_t> frame;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    // The target's second number counts tree items from 0, so 2 means entry 3.
    PRJ_Tree_Target item{0, 2};
    Choose_Popup_Action_Later(1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Stage(nullptr, item, QPoint(100, 100), -1), PRJ_CMD_STAGE_SHOW_DIES);
    EXPECT_EQ(frame, std::vector<std::int32_t>{2371});
    // Here -1 closes the menu without a choice: the call returns 0 and the sink's list stays at
    // its one command.
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Stage(nullptr, item, QPoint(100, 100), -1), 0);
    EXPECT_EQ(frame.size(), 1u);

    // Installed, the pane's popup of a stage item (entry 3) is this one.
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    PRJ_Free_Items(t);
    // Appending kinds 0, 1 and 2 to the emptied tree makes the stage the third item, which is
    // where the target points.
    for (std::int32_t kind : {0, 1, 2})
        PRJ_Append_Item(t, PRJ_Label_Text("item"), kind, kind == 2 ? 1 : 0, 0);
    PRJ_Stage_Popup_Install();
    // The pane asks this hook for the active window's kind. With -1 the show commands are enabled,
    // so position 2 can be chosen.
    Project_Pane_Active_Window_Kind = [] { return std::int32_t{-1}; };
    Choose_Popup_Action_Later(2);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(frame, (std::vector<std::int32_t>{2371, 2372}));
    Project_Pane_Active_Window_Kind = nullptr;
    Project_Pane_Set_Popup(PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, nullptr);
    for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
        PRJ_Tree_Set_Item_Action(action, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE, nullptr);
    // The sink holds a reference to this test's local vector, so it must be gone before the test
    // returns.
    PRJ_Set_Frame_Command_Sink(nullptr);
    PRJ_Free_Items(t);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Stage_Popup_Menu, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = Menu_Popup_PRJ_Stage_Build(-1);
        Expect_Popup_Drawn(*menu, QString("stage_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
