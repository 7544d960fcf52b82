// The popups of the project tree's workpiece and lower-die model items as Qt menus: texts by family
// and language, separators and greying, relabelling a built menu when the language changed, the
// chosen command run through the core after the menu closed, the project pane reaching them after the
// install, and pictures for a person to look at.
#include "ui/tree/die_model_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/tree_commands.h"
#include "tests/model/tree_commands_fixture.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the popups of the workpiece and lower-die model items, which share one builder that takes
// the model family, the active window's kind and whether the project is 2-D. Plain tests compare
// built menus and their relabelling; a fixture sets up a stage with one model of each family and
// follows a choice from the pane's popup to the frame's command sink, and the properties action to
// a created window. The language, the window hooks and the sinks are globals, so whatever is set
// here is put back afterwards.
constexpr std::int32_t WPCS = PRJ_ITEM_WPCS_MODEL, LDIE = PRJ_ITEM_LDIE_MODEL;

// Writes the menu as one character per position. In "111-101-00-1-1" positions 0 to 2 are enabled,
// 3 is a separator, 5, 8 and 9 are greyed, and 13 is the last entry.
std::string Enabled_Mask(const QMenu& menu) {
    std::string enabled;
    for (QAction* action : menu.actions())
        enabled += action->isSeparator() ? '-' : action->isEnabled() ? '1' : '0';
    return enabled;
}

TEST(Tree_Model_Popup_Menus, TextsSeparatorsAndGreyingByFamily) {
    Test_Application();
    struct Case {
        std::int32_t family, language, window_kind;
        bool two_d;
        const char* first;
        // The text at position 9 counted from 0, which is the tenth action in the menu.
        const char* ninth;
        const char* enabled; // by position, '-' a separator
    };
    // The first three marks are 1 only for a pre- or post-processing window. Position 9 is enabled
    // only for the lower die in a project that is not 2-D; the workpiece has it greyed in every
    // case.
    const Case cases[] = {
        {WPCS, LANGUAGE_ENGLISH, MDI_KIND_PREPROCESSING, false, "Show Selected &Workpiece Only",
         "Metal &Flow Lines", "111-101-00-1-1"},
        {WPCS, 1, MDI_KIND_PROJECT, false, "Show Selected Workpiece &Only", "Metal &Flow Lines",
         "000-101-00-1-1"},
        {WPCS, LANGUAGE_KOREAN, 0, true, "선택된 소재만 보기(&W)", "Metal &Flow Lines", "000-101-00-1-1"},
        {LDIE, LANGUAGE_ENGLISH, MDI_KIND_POSTPROCESSING, false, "Show Selected Lower &Die Only",
         "Rotation &Axis", "111-101-01-1-1"},
        {LDIE, LANGUAGE_KOREAN, MDI_KIND_PREPROCESSING, true, "선택된 하부금형만 보기(&W)", "회전축(&A)",
         "111-101-00-1-1"},
        {LDIE, 1, MDI_KIND_WORKSPACE, false, "Show Selected Die &Only", "Rotation &Axis", "000-101-01-1-1"},
        // The workpiece's flow-line entry reads in English in every language.
        {WPCS, LANGUAGE_CHINESE_SIMPLIFIED, MDI_KIND_PREPROCESSING, false, "只显示工件(&W)",
         "Metal &Flow Lines", "111-101-00-1-1"},
        {WPCS, LANGUAGE_JAPANESE, MDI_KIND_PREPROCESSING, false, "選択素材のみ表示(&W)", "Metal &Flow Lines",
         "111-101-00-1-1"},
        {LDIE, LANGUAGE_CHINESE_TRADITIONAL, MDI_KIND_PREPROCESSING, false, "只顯示下模(&W)", "旋轉軸(&A)",
         "111-101-01-1-1"},
        {LDIE, LANGUAGE_JAPANESE, 0, false, "選択下型のみ表示(&W)", "回転軸(&A)", "000-101-01-1-1"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_Model_Popup_Build(c.family, c.window_kind, c.two_d);
        const QList<QAction*> a = menu->actions();
        ASSERT_EQ(a.size(), PRJ_MODEL_POPUP_SIZE);
        EXPECT_EQ(Enabled_Mask(*menu), c.enabled) << c.family << "/" << c.language;
        EXPECT_EQ(a[0]->text().toStdString(), c.first);
        EXPECT_EQ(a[9]->text().toStdString(), c.ninth);
        EXPECT_EQ(a[0]->data().toInt(), PRJ_CMD_MODEL_SHOW_ONLY);
        EXPECT_EQ(a[9]->data().toInt(), PRJ_CMD_MODEL_AXIS);
        EXPECT_EQ(a[13]->data().toInt(), PRJ_CMD_MODEL_PROPERTIES);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Tree_Model_Popup_Menus, LocalisingABuiltMenuRelabelsByPositionAndKeepsCommands) {
    Test_Application();
    Language_Index = LANGUAGE_ENGLISH;
    const std::unique_ptr<QMenu> part = PRJ_Model_Popup_Build(WPCS, MDI_KIND_PREPROCESSING, false);
    const std::unique_ptr<QMenu> die = PRJ_Model_Popup_Build(LDIE, MDI_KIND_PREPROCESSING, false);
    // The menus are already built in English, so the Japanese texts below can only come from the
    // localising calls.
    Language_Index = LANGUAGE_JAPANESE;
    Localise_Menu_Popup_PRJ_WPCS(part.get());
    Localise_Menu_Popup_PRJ_DIES(die.get());
    Localise_Menu_Popup_PRJ_DIES(nullptr); // no menu: nothing
    EXPECT_EQ(part->actions()[2]->text().toStdString(), "選択素材の表示/非表示反転(&S)");
    EXPECT_EQ(die->actions()[2]->text().toStdString(), "選択下型の表示 / 非表示反転(&S)");
    EXPECT_EQ(die->actions()[11]->text().toStdString(), "エクスポート(&E)");
    EXPECT_TRUE(die->actions()[3]->isSeparator());
    // Only the label changes: the command number stays with the action, so a relabelled entry
    // still runs the same command.
    EXPECT_EQ(die->actions()[11]->data().toInt(), PRJ_CMD_MODEL_EXPORT);
    Language_Index = LANGUAGE_ENGLISH;
}

// A project with one stage and one model of each family, wired to sinks that record commands and
// window titles instead of acting on a real frame.
class Tree_Model_Pane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
        MDI_Init(MDI);
        PRJ.Info.Type = 3;
        Insert_Stage();
        // Both items below carry ordinal 1, so each list needs a first record for them to refer
        // to.
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_LDIE(PRJ.LDIE, 1);
        // The append takes its parent and returns its result counted from 0, while entries count
        // from 1: hence the -1 on the parent and the +1 on the result.
        part_ = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Billet"), WPCS, 1,
                                Entry_Of(PRJ_ITEM_WORKPIECE) - 1) +
                1;
        die_ = PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text("Anvil"), LDIE, 1,
                               Entry_Of(PRJ_ITEM_LOWER_DIE) - 1) +
               1;
        PRJ_Set_Frame_Command_Sink([this](std::int32_t c) {
            frame.push_back(c);
            // Once true the flag stays true, so a single command run while a popup was still open
            // is enough to show up in the test.
            menu_open_when_run = menu_open_when_run || QApplication::activePopupWidget() != nullptr;
        });
        PRE_Window_Acts acts;
        acts.Create = [this](std::int32_t doc, std::string_view title) {
            created.emplace_back(title);
            // Gives the document a window handle of its own, 501 for document 1, as a real window
            // creation would.
            MDI.MDI_Table(doc).hWnd = 500 + doc;
            return true;
        };
        PRE_Set_Window_Acts(acts);
        // A pre-processing window keeps the show commands enabled; otherwise positions 1 and 2
        // could not be chosen from the pane's popup.
        Project_Pane_Active_Window_Kind = [] { return std::int32_t{MDI_KIND_PREPROCESSING}; };
        PRJ_WPCS_LDIE_Popups_Install();
    }
    void TearDown() override {
        // Each family covers four kinds, f to f + 3, and both the popup and the three actions are
        // cleared over that whole range.
        for (std::int32_t f : {WPCS, LDIE}) {
            Project_Pane_Set_Popup(f, f + 3, {});
            for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
                PRJ_Tree_Set_Item_Action(action, f, f + 3, {});
        }
        Project_Pane_Active_Window_Kind = nullptr;
        // This sink and the window acts capture the fixture, so they have to be removed before it
        // is destroyed.
        PRJ_Set_Frame_Command_Sink(nullptr);
        PRE_Set_Window_Acts({});
        MDI_Init(MDI);
        Project::TearDown();
    }
    std::int32_t part_ = 0, die_ = 0; // entries
    std::vector<std::int32_t> frame;
    std::vector<std::string> created;
    bool menu_open_when_run = false;
};

TEST_F(Tree_Model_Pane, ThePanesPopupAndActionsReachTheModelCommands) {
    // Right click on the workpiece, "Show All Except" chosen with the keyboard: run once the menu closed.
    PRJ_Tree_Target part{0, part_ - 1}, die{0, die_ - 1};
    Choose_Popup_Action_Later(1);
    Project_Pane_Popup(part, QPoint(100, 100));
    // Position 1 on the workpiece sends 2369; position 2 on the die then adds 2367, so the list
    // also shows the order of the runs.
    EXPECT_EQ(frame, std::vector<std::int32_t>{2369});
    EXPECT_FALSE(menu_open_when_run);
    Choose_Popup_Action_Later(2);
    Project_Pane_Popup(die, QPoint(100, 100));
    EXPECT_EQ(frame, (std::vector<std::int32_t>{2369, 2367}));
    // Dismissed: nothing.
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_WPCS(nullptr, part, QPoint(100, 100), MDI_KIND_PREPROCESSING), 0);
    EXPECT_EQ(frame.size(), 2u);

    // Enter on either item opens the model's own window.
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, part);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, die);
    // Each title joins the family's name with the label of the tree item, so "Billet" under the
    // workpiece group gives "Project->Workpiece: Billet".
    EXPECT_EQ(created, (std::vector<std::string>{"Project->Workpiece: Billet", "Project->Lower Die: Anvil"}));
}

// In each of the five languages every item of the workpiece's and the lower die's popup is drawn with
// real glyphs; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST(Tree_Model_Popup_Menus, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        for (const auto& [family, name] :
             {std::pair{WPCS, "workpiece_model_popup"}, std::pair{LDIE, "lower_die_model_popup"}}) {
            // Not being 2-D leaves the die's rotation axis entry enabled in the picture.
            const std::unique_ptr<QMenu> menu = PRJ_Model_Popup_Build(family, MDI_KIND_PREPROCESSING, false);
            // The family's name and the language tag together keep the pictures of the two popups
            // apart.
            Expect_Popup_Drawn(*menu, QString("%1_%2").arg(name, l.Tag));
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
