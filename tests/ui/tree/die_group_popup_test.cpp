// The upper-die group popup as a Qt menu: texts, separators and greying, the chosen command run
// through the core, and pictures for a person to look at.
#include "ui/tree/die_group_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tree/tree_commands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Die_Group_Popup, TextsSeparatorsAndGreying) {
    Test_Application();
    struct Case {
        std::int32_t language, window_kind;
        const char* first;
        const char* analysis;
    };
    for (const Case& c : {Case{LANGUAGE_ENGLISH, MDI_KIND_WORKSPACE, "Show Selected Upper &Die Only",
                               "&Die Structural Analysis"},
                          Case{LANGUAGE_KOREAN, 20, "선택된 상부금형만 보기(&D)", "금형 구조해석(&D)"}}) {
        Language_Index = c.language;
        const auto enabled = PRJ_Type_UDIE_Popup_Enabled(c.window_kind, 0, 0);
        const std::unique_ptr<QMenu> menu = PRJ_Type_UDIE_Popup_Build(enabled);
        const QList<QAction*> a = menu->actions();
        ASSERT_EQ(a.size(), PRJ_TYPE_UDIE_POPUP_SIZE);
        for (int p = 0; p < a.size(); ++p) {
            const bool separator = p == 3 || p == 7 || p == 9;
            EXPECT_EQ(a[p]->isSeparator(), separator) << p;
            if (!separator) {
                EXPECT_EQ(a[p]->isEnabled(), enabled[static_cast<std::size_t>(p)]) << p;
            }
        }
        EXPECT_EQ(a[0]->text().toStdString(), c.first);
        EXPECT_EQ(a[8]->text().toStdString(), c.analysis);
        EXPECT_EQ(a[8]->data().toInt(), 4177);
        EXPECT_EQ(a[0]->isEnabled(), c.window_kind == 20);
        EXPECT_TRUE(a[6]->isEnabled());
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Die_Group_Popup, ChosenCommandRunsAndEscapeRunsNothing) {
    Test_Application();
    Init_Module_PRJ(0);
    std::vector<std::int32_t> frame;
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    PRJ_Tree_Target item;
    // Swap Visibility, chosen with the keyboard once the menu is up (a graph window is active).
    Choose_Popup_Action_Later(2);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Type_UDIE(nullptr, item, QPoint(100, 100), 20), 4173);
    EXPECT_EQ(frame, std::vector<std::int32_t>{2367});
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Type_UDIE(nullptr, item, QPoint(100, 100), 20), 0);
    EXPECT_EQ(frame.size(), 1u);
    PRJ_Set_Frame_Command_Sink(nullptr);
}

// In each of the five languages every item is drawn with real glyphs; the pictures are kept for a
// person when QUELM_SCREENSHOTS names a folder.
TEST(Die_Group_Popup, EveryLanguageDrawsEveryItem) {
    Test_Application();
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        const std::unique_ptr<QMenu> menu = PRJ_Type_UDIE_Popup_Build(PRJ_Type_UDIE_Popup_Enabled(-2, 0, 1));
        Expect_Popup_Drawn(*menu, QString("die_group_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
