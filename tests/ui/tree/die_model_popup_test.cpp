// The upper-die model popup as a Qt menu: texts, separators and greying in English and Korean, the
// chosen command run through the core after the menu closed, and pictures for a person to look at.
#include "ui/tree/die_model_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tree/die_model_commands.h"
#include "model/tree/tree_commands.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Die_Model_Popup_Menu, TextsSeparatorsAndGreying) {
    Test_Application();
    struct Case {
        std::int32_t language, window_kind;
        bool two_d;
        const char* first;
        const char* axis;
        const char* enabled; // by position, '-' a separator
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, MDI_KIND_PREPROCESSING, false, "Show Selected Upper &Die Only", "Rotation &Axis",
         "111-101-01-1-1"},
        {LANGUAGE_KOREAN, MDI_KIND_PROJECT, true, "선택된 상부금형만 보기(&W)", "회전축(&A)",
         "000-101-00-1-1"},
        {1, MDI_KIND_POSTPROCESSING, false, "Show Selected Die &Only", "Rotation &Axis", "111-101-01-1-1"},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_UDIE_Popup_Build(c.window_kind, c.two_d);
        const QList<QAction*> a = menu->actions();
        ASSERT_EQ(a.size(), PRJ_UDIE_POPUP_SIZE);
        std::string enabled;
        for (QAction* action : a) enabled += action->isSeparator() ? '-' : action->isEnabled() ? '1' : '0';
        EXPECT_EQ(enabled, c.enabled) << c.language;
        EXPECT_EQ(a[0]->text().toStdString(), c.first);
        EXPECT_EQ(a[9]->text().toStdString(), c.axis);
        EXPECT_EQ(a[0]->data().toInt(), PRJ_CMD_UDIE_MODEL_SHOW_ONLY);
        EXPECT_EQ(a[13]->data().toInt(), PRJ_CMD_UDIE_MODEL_PROPERTIES);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Die_Model_Popup_Menu, ChosenCommandRunsAfterTheMenuClosed) {
    Test_Application();
    Init_Module_PRJ(0);
    std::vector<std::int32_t> frame;
    bool menu_open_when_run = true;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) {
        frame.push_back(c);
        menu_open_when_run = QApplication::activePopupWidget() != nullptr;
    });
    PRJ_Tree_Target item;
    // "Show All Except", chosen with the keyboard once the menu is up (a pre-processing window is active).
    Choose_Popup_Action_Later(1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_UDIE(nullptr, item, QPoint(100, 100), MDI_KIND_PREPROCESSING),
              PRJ_CMD_UDIE_MODEL_SHOW_OTHERS);
    EXPECT_EQ(frame, std::vector<std::int32_t>{2369});
    EXPECT_FALSE(menu_open_when_run);
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_UDIE(nullptr, item, QPoint(100, 100), MDI_KIND_PREPROCESSING), 0);
    EXPECT_EQ(frame.size(), 1u);
    PRJ_Set_Frame_Command_Sink(nullptr);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Die_Model_Popup_Menu, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_UDIE_Popup_Build(MDI_KIND_PREPROCESSING, false);
        Expect_Popup_Drawn(*menu, QString("die_model_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
