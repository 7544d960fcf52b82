// The forming item's popup as a Qt menu, reached through the project pane's popup by kind.
#include "ui/tree/forming_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/stage_items.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Checks the forming item's popup in two ways: by filling a bare QMenu and comparing its texts,
// commands and drawing in five languages, and by going through the project pane with a callback
// standing in for the settings dialog. The first test changes the language index, the second the
// project record, the pane's popup table and the installed callbacks. That state outlives a test,
// so each test puts back what it changed before it ends.
TEST(Forming_Popup, EnglishAndKoreanItemsDrawnWithRealGlyphs) {
    Test_Application();
    struct Case {
        std::int32_t language;
        const char* properties;
        const char* local_remeshing;
        const char* shot;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "&Properties", "Local Remeshing", "forming_popup_en.png"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "类型(&P)", "Local Remeshing", "forming_popup_zh.png"},
        {LANGUAGE_CHINESE_TRADITIONAL, "類型(&P)", "Local Remeshing", "forming_popup_tw.png"},
        {LANGUAGE_JAPANESE, "タイプ(&P)", "Local Remeshing", "forming_popup_ja.png"},
        {LANGUAGE_KOREAN, "속성(&P)", "Local Remeshing", "forming_popup_ko.png"}};
    for (const Case& c : cases) {
        Language_Index = c.language;
        QMenu menu;
        Menu_Popup_PRJ_Forming_Texts(menu);
        const QList<QAction*> items = menu.actions();
        // Stops the test here on a wrong count, because the lines below index the list directly.
        ASSERT_EQ(items.size(), PRJ_FORMING_POPUP_SIZE);
        EXPECT_EQ(items[0]->text().toStdString(), c.properties);
        EXPECT_TRUE(items[1]->isSeparator());
        EXPECT_EQ(items[2]->text().toStdString(), c.local_remeshing);
        EXPECT_EQ(items[0]->data().toInt(), PRJ_FORMING_PROPERTIES);
        EXPECT_EQ(items[2]->data().toInt(), PRJ_FORMING_LOCAL_REMESHING);
        EXPECT_TRUE(items[0]->isEnabled());
        EXPECT_TRUE(items[2]->isEnabled());
        Expect_Popup_Drawn(menu, c.shot);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// A right click on a stage's forming item: Esc runs nothing; "Local Remeshing" edits the stage's
// settings through the installed dialog, and Cancel there keeps the record.
TEST(Forming_Popup, PaneRoutesTheItemAndTheChosenCommandRuns) {
    Test_Application();
    Init_Module_PRJ(0);
    Language_Index = LANGUAGE_ENGLISH;
    tree_commands_fixture::Add_Process_Tree(2);
    int dialogs = 0, answer = 1;
    PRJ_Forming_Acts acts;
    // The callback writes 9 into its argument whatever it answers, so the later check for 0 after
    // Cancel shows that the edit reaches the stage's record only when the dialog returns 1.
    acts.Local_Remesh_Dialog = [&](Local_Remesh& working) {
        ++dialogs;
        working.Local_Repeat_Count = 9;
        return answer;
    };
    PRJ_Forming_Popup_Install(std::move(acts));
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::int32_t entry = 0; // the second stage's forming item
    // Entries count from 1 and the scan stops at the second forming item. The target below holds
    // the same entry counted from 0, hence entry - 1.
    for (int i = 1, seen = 0; i <= t.nItem && entry == 0; ++i)
        if (t.Kind(i) == PRJ_ITEM_FORMING && ++seen == 2) entry = i;
    ASSERT_NE(entry, 0);
    ASSERT_EQ(t.Ordinal(entry), 2);
    PRJ_Tree_Target item{0, entry - 1};

    Scoped_Hook_Recorder recorder;
    // The choice is queued first because the pane call returns only after the popup has closed.
    // Positions include the separator, so 2 is Local Remeshing; -1 is Esc.
    Choose_Popup_Action_Later(-1);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(dialogs, 0);
    answer = 0;
    Choose_Popup_Action_Later(2);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Repeat_Count, 0);
    answer = 1;
    Choose_Popup_Action_Later(2);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(PRJ.Local_Remesh(2).Local_Repeat_Count, 9);
    EXPECT_EQ(PRJ.Local_Remesh(1).Local_Repeat_Count, 0);
    EXPECT_TRUE(recorder.Boxes.empty());

    // The installed callback refers to dialogs and answer, which are locals of this test, so it
    // must be gone before they are.
    Project_Pane_Set_Popup(PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_FORMING, PRJ_ITEM_FORMING, nullptr);
    PRJ_Forming_Set_Acts({});
    Init_Module_PRJ(0);
}

} // namespace
