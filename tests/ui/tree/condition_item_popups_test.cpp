// The friction and die-type item popups as Qt menus.
#include "ui/tree/condition_item_popups.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/conditions/tree_item_labels.h"
#include "model/records/project_conditions.h"
#include "model/shell/shell_settings.h"
#include "model/tree/condition_item_commands.h"
#include "model/tree/material_item_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the friction and die-type popups first as bare menus, then by running a chosen item, and
// last through the project pane's actions on a real tree. Both menus share one layout of seven
// positions with separators at 3 and 5, and differ in the base of their command numbers, so one
// loop covers both. The commands report through sinks and dialog hooks that the tests replace with
// recorders. These and the language index are process-wide, so they are reset at the end of the
// tests that set them.
TEST(Condition_Popups, EnglishAndKoreanWithCopyGreyed) {
    Test_Application();
    struct Case {
        std::int32_t language;
        const char* rename;
        const char* to_library;
        const char* properties;
    };
    const Case cases[] = {{LANGUAGE_ENGLISH, "&Rename", "To &Library", "&Properties"},
                          {LANGUAGE_KOREAN, "이름 바꾸기(&R)", "라이브러리에 저장(&L)", "속성(&P)"}};
    using Builder = std::unique_ptr<QMenu> (*)(QWidget*);
    // Each builder is paired with its rename command, the lowest number of its family, from which
    // the other commands are counted.
    const std::pair<Builder, std::int32_t> popups[] = {{PRJ_Friction_Popup_Build, PRJ_FRICTION_RENAME},
                                                       {PRJ_TypeDIES_Popup_Build, PRJ_TYPEDIES_RENAME}};
    for (const auto& [build, first] : popups) {
        for (const Case& c : cases) {
            SCOPED_TRACE(first);
            SCOPED_TRACE(c.language);
            Language_Index = c.language;
            const std::unique_ptr<QMenu> menu = build(nullptr);
            const QList<QAction*> items = menu->actions();
            // The checks below index up to position 6, so a menu of another size ends the test
            // here.
            ASSERT_EQ(items.size(), 7);
            EXPECT_TRUE(items[3]->isSeparator());
            EXPECT_TRUE(items[5]->isSeparator());
            EXPECT_EQ(items[0]->text().toStdString(), c.rename);
            EXPECT_EQ(items[4]->text().toStdString(), c.to_library);
            EXPECT_EQ(items[6]->text().toStdString(), c.properties);
            EXPECT_FALSE(items[1]->isEnabled());
            for (int p : {0, 2, 4, 6}) EXPECT_TRUE(items[p]->isEnabled()) << p;
            // Offsets from the rename command by menu position, with -1 for a separator. Position
            // 4, the library item, is therefore first + 3, and position 6, the properties, is
            // first + 4.
            const int expected[] = {0, 1, 2, -1, 3, -1, 4};
            for (int p = 0; p < 7; ++p)
                if (expected[p] >= 0) {
                    EXPECT_EQ(items[p]->data().toInt(), first + expected[p]) << p;
                }
        }
    }
    // The texts are written again in another language, keeping each action's command.
    Language_Index = LANGUAGE_JAPANESE;
    const std::unique_ptr<QMenu> menu = PRJ_Friction_Popup_Build(nullptr);
    Language_Index = LANGUAGE_ENGLISH;
    Menu_Popup_PRJ_Friction_Texts(menu.get());
    EXPECT_EQ(menu->actions()[6]->text().toStdString(), "&Properties");
    EXPECT_EQ(menu->actions()[6]->data().toInt(), PRJ_FRICTION_PROPERTIES);
}

TEST(Condition_Popups, ChosenRenameStartsLabelEditingAndEscapeRunsNothing) {
    Test_Application();
    std::vector<std::int32_t> edited;
    // Records which item the rename was asked for; the index 6 given below has to arrive
    // unchanged.
    PRJ_Set_Tree_Edit_Label_Sink([&](PRJ_Tree_Target& item) { edited.push_back(item.Param); });
    PRJ_Tree_Target item{0, 6};
    // Scheduled before the menu is shown, since the show call returns only after the menu closes,
    // with the chosen command as its result.
    Choose_Popup_Action_Later(0);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Friction(nullptr, item, QPoint(100, 100)), PRJ_FRICTION_RENAME);
    Choose_Popup_Action_Later(0);
    EXPECT_EQ(Show_Menu_Popup_PRJ_TypeDIES(nullptr, item, QPoint(100, 100)), PRJ_TYPEDIES_RENAME);
    EXPECT_EQ(edited, (std::vector<std::int32_t>{6, 6}));
    // With -1 no item is chosen: the show call then returns 0 and the list of edited items keeps
    // its two entries.
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_TypeDIES(nullptr, item, QPoint(100, 100)), 0);
    EXPECT_EQ(edited.size(), 2u);
    // The sink refers to the local vector and must not outlive it.
    PRJ_Set_Tree_Edit_Label_Sink(nullptr);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Condition_Popups, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_Friction_Popup_Build(nullptr);
        Expect_Popup_Drawn(*menu, QString("friction_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// After the install the project pane's properties and delete of both item families reach these
// commands instead of the standing "not available" and common delete.
class Condition_Pane : public tree_commands_fixture::Project {};
TEST_F(Condition_Pane, ActionsReachTheItemCommands) {
    Test_Application();
    Insert_Stage();
    PRJ_Resize_Friction(PRJ.Friction, 1);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, 1);
    // Entry_Of counts entries from one while the append takes and returns zero-based indexes,
    // hence the -1 on the parent and the +1 on the result. An item appended at index 9 is kept
    // here as entry 10.
    const std::int32_t friction =
        PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("u=0.1"), 70, 1, Entry_Of(14) - 1) + 1;
    const std::int32_t die =
        PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("k=1"), 90, 1, Entry_Of(12) - 1) + 1;
    PRJ_Condition_Popups_Install(nullptr);
    std::vector<char> dialogs;
    // Each hook notes its own letter and returns 0 in place of a dialog, so the recorded order
    // tells which family's command ran.
    Set_Friction_Dialog_Hook([&] { return dialogs.push_back('F'), 0; });
    Set_TypeDIES_Dialog_Hook([&] { return dialogs.push_back('D'), 0; });
    // Back to the zero-based index that a target carries.
    PRJ_Tree_Target f{0, friction - 1};
    PRJ_Tree_Target d{0, die - 1};
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, f);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, d);
    EXPECT_EQ(dialogs, (std::vector<char>{'F', 'D'}));

    // A delete routed to the die-type command removes exactly the die type.
    Scoped_Hook_Recorder recorder;
    // Answers the delete's question with Yes ahead of time, so no real box has to be clicked.
    recorder.Script_Buttons({IDYES});
    PRJ_Tree_Item_Action(PRJ_ACTION_DELETE, d);
    EXPECT_EQ(PRJ.nTypeDIES, 0);
    // The friction count guards against a delete that reaches the wrong family or removes both.
    EXPECT_EQ(PRJ.nFriction, 1);

    // Both hooks refer to the local vector, so they are removed before it is destroyed.
    Set_Friction_Dialog_Hook(nullptr);
    Set_TypeDIES_Dialog_Hook(nullptr);
    // The ranges take in the item types used above, 70 for friction and 90 for the die type; empty
    // handlers replace the installed ones so that later tests do not inherit them.
    for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE}) {
        PRJ_Tree_Set_Item_Action(action, 70, 73, {});
        PRJ_Tree_Set_Item_Action(action, 90, 97, {});
    }
    Project_Pane_Set_Popup(70, 73, {});
    Project_Pane_Set_Popup(90, 97, {});
    PRJ_Set_Condition_To_Library_Dialog_Hook(nullptr);
    PRJ_Set_Library_TypeDIES_Writer(nullptr);
}

} // namespace
