// The project root popup and the result-body chooser as Qt menus.
#include "ui/tree/project_root_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A plain copy of what a test checks on one menu entry, so the checks need no QAction pointers,
// which belong to the menu.
struct Shown {
    QString text;
    bool enabled;
    bool separator;
    int command;
};

// Keeps menu order and includes separators, so an index into the result is the position in the
// menu with separators counted. An action without data gives command 0, since toInt on an empty
// QVariant yields 0.
std::vector<Shown> Items(const QMenu& menu) {
    std::vector<Shown> out;
    for (QAction* a : menu.actions())
        out.push_back({a->text(), a->isEnabled(), a->isSeparator(), a->data().toInt()});
    return out;
}

TEST(Project_Root_Popup, EnglishAndKoreanWithTheShowCommandsGreyedByWindowKind) {
    Test_Application();
    struct Case {
        std::int32_t language, window_kind;
        const char* first;
        const char* insert;
        bool show_enabled;
    };
    // Kinds 0 and 1 expect the show commands greyed, -2 and 40 expect them enabled; each language
    // gets one case of either sort.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 0, "Show &Workpiece Only", "&Insert Stage", false},
        {LANGUAGE_ENGLISH, -2, "Show &Workpiece Only", "&Insert Stage", true},
        {LANGUAGE_KOREAN, 1, "소재만 보기(&W)", "단 추가(&I)", false},
        {LANGUAGE_KOREAN, 40, "소재만 보기(&W)", "단 추가(&I)", true},
    };
    for (const Case& c : cases) {
        // Set before the build, because the expected labels follow the language in force when the
        // menu is made.
        Language_Index = c.language;
        const std::unique_ptr<QMenu> menu = PRJ_Root_Popup_Build(c.window_kind);
        const std::vector<Shown> items = Items(*menu);
        ASSERT_EQ(items.size(), 9u);
        for (int p : {3, 5, 7}) EXPECT_TRUE(items[static_cast<std::size_t>(p)].separator) << p;
        EXPECT_EQ(items[0].text.toStdString(), c.first);
        EXPECT_EQ(items[4].text.toStdString(), c.insert);
        // Only the first three entries depend on the window kind; entries 4, 6 and 8 must stay
        // enabled in all four cases.
        for (int p : {0, 1, 2}) EXPECT_EQ(items[static_cast<std::size_t>(p)].enabled, c.show_enabled) << p;
        for (int p : {4, 6, 8}) EXPECT_TRUE(items[static_cast<std::size_t>(p)].enabled) << p;
        EXPECT_EQ(items[8].command, 4138);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST(Project_Root_Popup, ChosenCommandRunsThroughTheHandlerAndEscapeRunsNothing) {
    Test_Application();
    std::vector<std::int32_t> frame;
    // The sink holds a reference to the local vector, so it has to be cleared before the test
    // returns.
    PRJ_Set_Frame_Command_Sink([&](std::int32_t c) { frame.push_back(c); });
    PRJ_Tree_Target root;
    // Choose the third entry (Show All) with the keyboard once the menu is up.
    Choose_Popup_Action_Later(2);
    // Kind -2 keeps the third entry enabled, so it can be chosen. The call returns the menu's own
    // command, 4133, while the frame receives a different number, 2372.
    EXPECT_EQ(Show_Menu_Popup_PRJ_Insert(nullptr, root, QPoint(100, 100), -2), 4133);
    EXPECT_EQ(frame, std::vector<std::int32_t>{2372});
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Show_Menu_Popup_PRJ_Insert(nullptr, root, QPoint(100, 100), -2), 0);
    // Still the one entry from the first popup: the dismissed one returned 0 and sent nothing to
    // the frame.
    EXPECT_EQ(frame.size(), 1u);
    PRJ_Set_Frame_Command_Sink(nullptr);
}

// The bodies' labels as the result names them, then a separator and the way out, "&Cancel" in every
// language.
TEST(Project_Root_Popup, ResultBodyChooserListsLabelsThenCancel) {
    Test_Application();
    for (const std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                        LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        SCOPED_TRACE(language);
        Language_Index = language;
        const std::unique_ptr<QMenu> menu = PST_Extract_Choose_Menu({"Workpiece", "Punch", "Die"});
        const std::vector<Shown> items = Items(*menu);
        // Three labels, a separator and the cancel entry make five.
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items[1].text.toStdString(), "Punch");
        // Commands count from 1 by position: "Punch" at index 1 carries 2, and the cancel entry at
        // index 4 carries 5, as the separator takes up a position too.
        EXPECT_EQ(items[1].command, 2);
        EXPECT_TRUE(items[3].separator);
        EXPECT_EQ(items[4].text.toStdString(), "&Cancel");
        EXPECT_EQ(items[4].command, 5);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
