// The window-state popup of the post-processing pane without widgets: which item is greyed in each
// split state, what each choice stores, and when the pane is asked to lay itself out again.
#include "model/post_view/window_state_menu.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Window_State_Menu : ::testing::Test {
    int relayouts = 0;
    bool shown = true;
    void SetUp() override {
        PST.Layout.Show_State = PST_SPLIT_NORMAL;
        PST_Set_Pane_Relayout_Sinks([this] { return shown; }, [this] { ++relayouts; });
    }
    void TearDown() override {
        PST_Set_Pane_Relayout_Sinks(nullptr, nullptr);
        PST.Layout.Show_State = PST_SPLIT_NORMAL;
        Language_Index = LANGUAGE_ENGLISH;
    }
};

} // namespace

TEST_F(Window_State_Menu, OnlyTheItemOfTheCurrentStateIsGreyed) {
    const struct {
        std::uint8_t State;
        int Greyed;
    } cases[] = {{6, 2}, {3, 3}, {1, 0}, {9, 0}, {0, 0}, {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Window_State_Popup_Greyed_Position(c.State), c.Greyed) << int(c.State);
}

TEST_F(Window_State_Menu, ChoicesStoreTheirStateAndOnlyAShownPaneIsLaidOut) {
    const struct {
        std::uint8_t Before;
        std::int32_t Command;
        bool Shown;
        std::uint8_t After;
        int Relayouts;
    } cases[] = {
        {1, WINDOW_STATE_RESTORE, true, 9, 1},
        {1, WINDOW_STATE_RESTORE, false, 9, 0}, // hidden: the next layout applies it
        {1, WINDOW_STATE_MINIMIZE, true, 6, 1},
        {6, WINDOW_STATE_MAXIMIZE, true, 3, 1},
        {6, 0, true, 1, 0}, // dismissed: normal, and no layout is asked for
        {3, 0, true, 1, 0},
        {3, 7, true, 1, 0}, // an unknown answer counts as dismissed
    };
    for (const auto& c : cases) {
        PST.Layout.Show_State = c.Before;
        shown = c.Shown;
        relayouts = 0;
        Window_State_Apply(c.Command);
        EXPECT_EQ(PST.Layout.Show_State, c.After) << int(c.Before) << " " << c.Command;
        EXPECT_EQ(relayouts, c.Relayouts) << int(c.Before) << " " << c.Command;
    }
    // After a dismissal the next popup greys restore.
    EXPECT_EQ(Window_State_Popup_Greyed_Position(PST.Layout.Show_State), 0);

    // Without sinks the choice is still stored.
    PST_Set_Pane_Relayout_Sinks(nullptr, nullptr);
    Window_State_Apply(WINDOW_STATE_MINIMIZE);
    EXPECT_EQ(PST.Layout.Show_State, 6);
}

TEST_F(Window_State_Menu, ItemsInEveryLanguageAndEnglishForUnknownOnes) {
    const auto& e = Window_State_Popup_Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Position, 0);
    EXPECT_EQ(e[1].Position, 2); // position 1 is the separator
    EXPECT_EQ(e[2].Position, 3);
    const struct {
        std::int32_t Language;
        const char* Restore;
        const char* Maximize;
    } cases[] = {
        {0, "&Restore", "Ma&ximize"},         {2, "恢复(&R)", "最大化(&X)"},
        {3, "恢復(&R)", "最大化(&X)"},        {4, "元のサイズに戻す(&R)", "最大化(&X)"},
        {5, "이전 크기로(&R)", "최대화(&X)"}, {1, "&Restore", "Ma&ximize"},
        {42, "&Restore", "Ma&ximize"},
    };
    for (const auto& c : cases) {
        Language_Index = c.Language;
        EXPECT_EQ(std::string(Window_State_Popup_Text(e[0])), c.Restore) << c.Language;
        EXPECT_EQ(std::string(Window_State_Popup_Text(e[2])), c.Maximize) << c.Language;
    }
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(std::string(Window_State_Popup_Text(e[1])), "최소화(&N)");
}
