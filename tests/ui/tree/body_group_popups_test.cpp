// The workpiece-group and lower-die-group popups as Qt menus: texts and greying in English and
// Korean, the registration with the project pane (the analysis offered by the preparation), and
// pictures for a person to look at.
#include "ui/tree/body_group_popups.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "mesh/analysis_records.h"
#include "model/module_init.h"
#include "model/post_view/result_element_type.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/shell/shell_settings.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/project_tree_rebuild.h"
#include "model/tree/tree_commands.h"
#include "model/tree/tree_item_delete.h"
#include "ui/tree/die_group_popup.h"
#include "ui/tree/project_pane.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the two group popups from a table of eight entries and a matching array of enabled flags,
// then checks them alone, through the project pane and as pictures. The menu adds separators at
// positions 3, 7 and 9, so the eight entries land at 0-2, 4-6, 8 and 10, and the tests address
// actions by these menu positions. The tests work on process-wide state (the language index, the
// project and result records, hooks and sinks), and each one puts back what it set at its end.
TEST(Body_Group_Popups, TextsAndGreyingInEnglishAndKorean) {
    Test_Application();
    struct Case {
        std::int32_t language, window_kind, ready;
        const std::array<PRJ_Type_UDIE_Popup_Entry, 8>* entries;
        const char* first;
        const char* analysis;
        bool shows_enabled, analysis_enabled;
    };
    // The show items are live for the negative window kinds, -2 and -1, and greyed for 0 and 1.
    // The third row is the telling one: ready is 1, yet the analysis stays grey because the window
    // kind is 0.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, -2, 1, &PRJ_Type_WPCS_Popup_Entries(), "Show Selected &Workpiece Only",
         "Spring &Back Analysis", true, true},
        {LANGUAGE_KOREAN, 1, 0, &PRJ_Type_WPCS_Popup_Entries(), "선택된 소재만 보기(&W)",
         "스프링 백 해석(&B)", false, false},
        {LANGUAGE_ENGLISH, 0, 1, &PRJ_Type_LDIE_Popup_Entries(), "Show Selected Lower &Die Only",
         "&Die Structural Analysis", false, false},
        {LANGUAGE_KOREAN, -1, 1, &PRJ_Type_LDIE_Popup_Entries(), "선택된 하부금형만 보기(&D)",
         "금형 구조해석(&D)", true, true},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        const auto enabled = PRJ_Type_UDIE_Popup_Enabled(c.window_kind, 0, c.ready);
        const std::unique_ptr<QMenu> menu = PRJ_Type_Popup_Build(*c.entries, enabled);
        const QList<QAction*> a = menu->actions();
        // Stops the test here on a wrong size, since the checks below index up to position 10.
        ASSERT_EQ(a.size(), PRJ_TYPE_UDIE_POPUP_SIZE);
        for (int p = 0; p < a.size(); ++p) EXPECT_EQ(a[p]->isSeparator(), p == 3 || p == 7 || p == 9) << p;
        EXPECT_EQ(a[0]->text().toStdString(), c.first);
        EXPECT_EQ(a[8]->text().toStdString(), c.analysis);
        // Both popups carry the same analysis command, so the body it applies to has to come from
        // the tree item, not from the number.
        EXPECT_EQ(a[8]->data().toInt(), PRJ_CMD_UDIE_ANALYSIS);
        for (int p : {0, 1, 2}) EXPECT_EQ(a[p]->isEnabled(), c.shows_enabled) << p;
        EXPECT_EQ(a[8]->isEnabled(), c.analysis_enabled);
        for (int p : {4, 5, 10}) EXPECT_FALSE(a[p]->isEnabled()) << p;
        EXPECT_TRUE(a[6]->isEnabled());
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Body_Group_Popups, InstalledWithThePaneAndItsKeys) {
    Test_Application();
    Init_Module_PRJ(0);
    Init_Module_PST(0);
    PRJ.Info.Type = 3;
    // Root, stage 1, its workpiece group (entry 3) and lower-die group (entry 4).
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // Each append returns the zero-based index of the new item, and the last argument is the
    // parent's index: 0 for the root, then the stage's own.
    PRJ_Append_Item(t, PRJ_Label_Text("Project"), PRJ_ITEM_ROOT, 0, 0);
    const std::int32_t stage = PRJ_Append_Item(t, PRJ_Label_Text("Stage1"), PRJ_ITEM_STAGE, 1, 0);
    PRJ_Append_Item(t, PRJ_Label_Text("Workpiece"), PRJ_ITEM_WORKPIECE, 1, stage);
    PRJ_Append_Item(t, PRJ_Label_Text("Lower Die"), PRJ_ITEM_LOWER_DIE, 1, stage);
    // A tetrahedral result of stage 1.
    PST_Resize_Step_Directory(PST.Step, 2);
    PST.Step.nStep = 2;
    PST.Step.Stage_Word(1) = 1;
    PST.Step.Stage_Word(2) = 1;
    // Answers 2 whatever it is asked, so the element type does not depend on a result file being
    // present.
    Set_Q3DSRF_Element_Type_Hook([](std::string_view, std::int32_t) { return 2; });

    std::vector<std::int32_t> frame;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    std::string analysed;
    // Copies the file name at the moment the dialog would open, which shows whether the record was
    // filled before that point.
    E3D_Set_Die_Analysis_Dialog_Hook([&] {
        analysed = std::string(E3D.Die_Run.File_Name.View());
        return std::int32_t{0};
    });
    std::vector<Tree_Node_Key> reactivated;
    PRJ_Set_Tree_Reactivate_Sink([&](Tree_Node_Key n) { reactivated.push_back(n); });

    PRJ_Body_Group_Popups_Install();
    Project_Pane_Active_Window_Kind = [] { return std::int32_t{-2}; };
    // A target holds the one-based entry and then the zero-based index, so the workpiece group,
    // appended third, is {3, 2}.
    PRJ_Tree_Target workpiece{3, 2}, lower_die{4, 3};
    // The choice is scheduled first because the popup call comes back only once the menu has
    // closed. Window kind -2 above keeps this item enabled.
    Choose_Popup_Action_Later(2); // swap visibility
    Project_Pane_Popup(workpiece, QPoint(100, 100));
    EXPECT_EQ(frame, std::vector<std::int32_t>{2367});
    // The lower die's analysis, prepared when the popup opened, shows the prefilled record.
    Choose_Popup_Action_Later(8);
    Project_Pane_Popup(lower_die, QPoint(100, 100));
    EXPECT_EQ(analysed, "lower_die 1");
    // Enter on a group only activates the pane again.
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, workpiece);
    PRJ_Tree_Item_Action(PRJ_ACTION_PROPERTIES, lower_die);
    // The leading 4 was left by the analysis run on the lower die; the 3 and the second 4 come
    // from the two Enter actions. Swapping visibility added nothing.
    EXPECT_EQ(reactivated, (std::vector<Tree_Node_Key>{4, 3, 4}));

    Project_Pane_Active_Window_Kind = nullptr;
    // Registrations outlive the test, so the popup and the three actions of each group are taken
    // back here.
    for (std::int32_t first : {PRJ_ITEM_WORKPIECE, PRJ_ITEM_LOWER_DIE}) {
        Project_Pane_Set_Popup(first, first + 1, nullptr);
        for (int action : {PRJ_ACTION_PROPERTIES, PRJ_ACTION_RENAME, PRJ_ACTION_DELETE})
            PRJ_Tree_Set_Item_Action(action, first, first + 1, nullptr);
    }
    Set_Q3DSRF_Element_Type_Hook(nullptr);
    // This hook and the two sinks below hold references to local variables and must be gone before
    // those are destroyed.
    E3D_Set_Die_Analysis_Dialog_Hook(nullptr);
    PRJ_Set_Tree_Reactivate_Sink(nullptr);
    PRJ_Set_Frame_Command_Sink(nullptr);
    E3D_Clear(E3D);
    Init_Module_PST(0);
    Init_Module_PRJ(0);
}

// In each of the five languages every item of both popups is drawn with real glyphs; the pictures are
// kept for a person when QUELM_SCREENSHOTS names a folder.
TEST(Body_Group_Popups, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        // With window kind -1 and ready 1 the show items and the analysis are drawn live beside
        // the greyed ones. One array serves both popups because their entries sit at the same
        // positions.
        const auto enabled = PRJ_Type_UDIE_Popup_Enabled(-1, 0, 1);
        for (const auto& [entries, name] :
             {std::pair{&PRJ_Type_WPCS_Popup_Entries(), "workpiece_group_popup"},
              std::pair{&PRJ_Type_LDIE_Popup_Entries(), "lower_die_group_popup"}}) {
            const std::unique_ptr<QMenu> menu = PRJ_Type_Popup_Build(*entries, enabled);
            Expect_Popup_Drawn(*menu, QString("%1_%2").arg(name, l.Tag));
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
