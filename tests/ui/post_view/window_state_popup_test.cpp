// The post-processing pane's window-state popup as a Qt menu: its items and greying, and a choice or
// a dismissal reaching the pane's split state.
#include "ui/post_view/window_state_popup.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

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

// The split state, the language and the relayout sinks are program-wide, so they are put back
// around each test; otherwise a state left by one test would decide which item is greyed in the
// next.
struct Window_State_Popup_Test : ::testing::Test {
    void SetUp() override {
        Test_Application();
        PST.Layout.Show_State = PST_SPLIT_NORMAL;
    }
    void TearDown() override {
        // The choice test installs a sink that holds a reference to its own local counter, so the
        // sinks must be dropped before another test can trigger a relayout.
        PST_Set_Pane_Relayout_Sinks(nullptr, nullptr);
        PST.Layout.Show_State = PST_SPLIT_NORMAL;
        Language_Index = LANGUAGE_ENGLISH;
    }
};

TEST_F(Window_State_Popup_Test, ItemsSeparatorAndTheGreyedItemOfEachState) {
    const struct {
        std::int32_t Language;
        std::uint8_t State;
        const char* Restore;
        std::vector<bool> Enabled; // positions 0, 2, 3
    } cases[] = {
        {LANGUAGE_ENGLISH, 1, "&Restore", {false, true, true}},
        {LANGUAGE_ENGLISH, 6, "&Restore", {true, false, true}},
        {LANGUAGE_KOREAN, 3, "이전 크기로(&R)", {true, true, false}},
        {LANGUAGE_JAPANESE, 9, "元のサイズに戻す(&R)", {false, true, true}},
    };
    // Language and state are set before each build, and the menu is built anew for every case.
    // State 6 greys position 2 alone and state 3 position 3 alone, while 9 greys position 0 just
    // as 1 does.
    for (const auto& c : cases) {
        Language_Index = c.Language;
        PST.Layout.Show_State = c.State;
        const std::unique_ptr<QMenu> menu = Window_State_Popup_Build();
        const QList<QAction*> a = menu->actions();
        // An assertion that stops the test, because the checks below index positions 0 to 3.
        ASSERT_EQ(a.size(), 4);
        EXPECT_TRUE(a[1]->isSeparator());
        EXPECT_EQ(a[0]->text().toStdString(), c.Restore);
        // The data numbers count the choices and skip the separator: positions 0, 2 and 3 carry 1,
        // 2 and 3.
        EXPECT_EQ((std::vector<int>{a[0]->data().toInt(), a[2]->data().toInt(), a[3]->data().toInt()}),
                  (std::vector<int>{1, 2, 3}));
        EXPECT_EQ((std::vector<bool>{a[0]->isEnabled(), a[2]->isEnabled(), a[3]->isEnabled()}), c.Enabled)
            << int(c.State);
    }
}

TEST_F(Window_State_Popup_Test, AChoiceSetsTheStateAndLaysOutAShownPaneADismissalOnlyResets) {
    int relayouts = 0;
    // The first sink answers that the pane is shown, the second counts the layouts.
    PST_Set_Pane_Relayout_Sinks([] { return true; }, [&relayouts] { ++relayouts; });
    // Queued before the popup opens, since the result is checked as soon as the call returns.
    Choose_Popup_Action_Later(2); // "Mi&nimize"
    Window_State_Popup();
    EXPECT_EQ(PST.Layout.Show_State, PST_SPLIT_MINIMIZED);
    EXPECT_EQ(relayouts, 1);

    // -1 dismisses the menu. The state is still minimized from the choice above, so reading normal
    // afterwards proves the reset, and the count staying at 1 proves that no layout followed.
    Choose_Popup_Action_Later(-1);
    Window_State_Popup();
    EXPECT_EQ(PST.Layout.Show_State, PST_SPLIT_NORMAL);
    EXPECT_EQ(relayouts, 1);
}

// In each of the five languages every item reads in the language and is drawn with real glyphs; the pictures
// are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Window_State_Popup_Test, EveryLanguageDrawsEveryItem) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        PST.Layout.Show_State = PST_SPLIT_MINIMIZED;
        const std::unique_ptr<QMenu> menu = Window_State_Popup_Build();
        EXPECT_EQ(shots::Untranslated_Texts(*menu), "") << l.Tag;
        menu->close();
        Expect_Popup_Drawn(*menu, QString("window_state_popup_%1").arg(l.Tag));
    }
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace
