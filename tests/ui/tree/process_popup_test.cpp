// The process-control item's popup as a Qt menu, and its place in the project pane.
#include "ui/tree/process_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/records/process_record.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_item_commands.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(Process_Popup, SingleEntryInTheUsersLanguage) {
    Test_Application();
    for (const auto& [language, text] :
         {std::pair{LANGUAGE_ENGLISH, "&Properties"}, std::pair{LANGUAGE_KOREAN, "속성(&P)"},
          std::pair{LANGUAGE_JAPANESE, "タイプ(&P)"}}) {
        Language_Index = language;
        const std::unique_ptr<QMenu> menu = PRJ_Process_Popup_Build();
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), text);
        EXPECT_TRUE(menu->actions()[0]->isEnabled());
        EXPECT_EQ(menu->actions()[0]->data().toInt(), PRJ_PROCESS_PROPERTIES);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// Installed, the pane's popup and its Enter key on the process-control item both run the dialog;
// a dismissed popup runs nothing.
TEST(Process_Popup, PaneRunsTheDialogFromPopupAndEnter) {
    Test_Application();
    Init_Module_PRJ(0);
    std::int32_t parent = 0, own = 0;
    PRJ_Tree_Add_Root(parent, own);
    PRJ_Tree_Target root;
    PRJ_Tree_Insert_Process(root);
    PRJ_Tree_Target item{0, 1};
    ASSERT_EQ(PRJ.Tree_Item.Kind(2), PRJ_ITEM_PROCESS);

    int runs = 0;
    Set_Process_Dialog_Hook([&] {
        ++runs;
        Process_Edit.FE_Error = 0.125;
        return 1;
    });
    PRJ_Process_Popup_Install();
    Choose_Popup_Action_Later(-1);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(runs, 0);
    Choose_Popup_Action_Later(0);
    Project_Pane_Popup(item, QPoint(100, 100));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PRJ.Process.FE_Error, 0.125);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, item);
    EXPECT_EQ(runs, 2);

    Project_Pane_Set_Popup(PRJ_ITEM_PROCESS, PRJ_ITEM_PROCESS, nullptr);
    PRJ_Tree_Set_Item_Action(PRJ_ACTION_PROPERTIES, PRJ_ITEM_PROCESS, PRJ_ITEM_PROCESS, nullptr);
    Set_Process_Dialog_Hook(nullptr);
    Init_Module_PRJ(0);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Process_Popup, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_Process_Popup_Build();
        Expect_Popup_Drawn(*menu, QString("process_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
