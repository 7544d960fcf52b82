/*
 * Drives the keyboard, mouse and column width rules of the case list on a table of three finished
 * cases. Keys and clicks move VEQ_Module.iCase, remember the old row in iCase_Prev and bring the
 * details in VEQ_Lists up to date. Column widths are worked out from weights in
 * VEQ_Module.widSubItem, which dragged widths replace.
 */
#include "model/records/online_module.h"
#include "online/core/case_list_contents.h"
#include "online/core/case_list_page_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class Case_List_Page_Rules : public ::testing::Test {
protected:
    void SetUp() override {
        VEQ_Init(VEQ_Module);
        VEQ_Resize_Cases(VEQ_Module, 3);
        for (int i = 1; i <= 3; ++i) {
            // The identifiers 10, 20 and 30 differ from the row numbers, so a test can tell which
            // of the two it reads.
            VEQ_Module.Case(i).CaseID = 10 * i;
            VEQ_Module.Case(i).CaseState = VEQ_CASE_SUCCESS;
            VEQ_Module.Case(i).CaseKind = 6;
        }
    }
    void TearDown() override {
        VEQ_Init(VEQ_Module);
        VEQ_Lists = VEQ_Lists_Record{};
    }
    static void Clear_Flags() {
        for (int i = 1; i <= VEQ_Module.nCase; ++i)
            for (std::uint8_t& f : VEQ_Module.Case(i).Changed) f = 0;
    }
    static bool All_Set(int i) {
        for (const std::uint8_t f : VEQ_Module.Case(i).Changed)
            if (f != 1) return false;
        return true;
    }
};

// A key counts as used just when it moves the selection. Up and Left go back one row, Down and
// Right go on one, and nothing wraps round at the ends. With no selection, 0, even Home and Down
// do nothing.
TEST_F(Case_List_Page_Rules, KeysMoveTheSelectionWithinTheCases) {
    struct Row {
        int From;
        int Key;
        bool Used;
        int To;
    };
    const Row rows[] = {
        {2, VEQ_KEY_HOME, true, 1},  {1, VEQ_KEY_HOME, false, 1},   {2, VEQ_KEY_END, true, 3},
        {3, VEQ_KEY_END, false, 3},  {2, VEQ_KEY_UP, true, 1},      {2, VEQ_KEY_LEFT, true, 1},
        {1, VEQ_KEY_UP, false, 1},   {2, VEQ_KEY_DOWN, true, 3},    {2, VEQ_KEY_RIGHT, true, 3},
        {3, VEQ_KEY_DOWN, false, 3}, {2, VEQ_KEY_ESCAPE, false, 2}, {2, VEQ_KEY_DELETE, false, 2},
        {2, 0x41, false, 2},         {0, VEQ_KEY_DOWN, false, 0},   {0, VEQ_KEY_HOME, false, 0},
    };
    for (const Row& row : rows) {
        VEQ_Module.iCase = row.From;
        VEQ_Module.iCase_Prev = 0;
        Clear_Flags();
        EXPECT_EQ(VEQ_Monitor_Key(row.Key), row.Used) << row.From << " key " << row.Key;
        EXPECT_EQ(VEQ_Module.iCase, row.To) << row.From << " key " << row.Key;
        // A move flags the row it leaves and the row it enters. Flags are not checked for unused
        // keys, since Escape flags its row too.
        if (row.Used) {
            EXPECT_EQ(VEQ_Module.iCase_Prev, row.From);
            EXPECT_TRUE(All_Set(row.From) && All_Set(row.To)) << row.From << " key " << row.Key;
        }
    }
    // Escape and Delete write the selected row again without moving.
    VEQ_Module.iCase = 2;
    Clear_Flags();
    VEQ_Monitor_Key(VEQ_KEY_ESCAPE);
    EXPECT_TRUE(All_Set(2));
    EXPECT_EQ(VEQ_Lists.Details[0], "20");
}

TEST_F(Case_List_Page_Rules, AClickSelectsItsRowAndOneBelowTheRowsClearsTheSelection) {
    // Clicks count rows from 0, so row 1 is case 2.
    VEQ_Monitor_Click(1);
    EXPECT_EQ(VEQ_Module.iCase, 2);
    EXPECT_EQ(VEQ_Lists.Details[0], "20");
    EXPECT_EQ(VEQ_Lists.Button_Enabled[VEQ_COMMAND_REMOVE - VEQ_COMMAND_UPDATE], 1);
    VEQ_Monitor_Click(-1);
    EXPECT_EQ(VEQ_Module.iCase, 0);
    EXPECT_EQ(VEQ_Module.iCase_Prev, 2);
    for (const std::string& value : VEQ_Lists.Details) EXPECT_TRUE(value.empty());
    for (int command = VEQ_COMMAND_STOP; command <= VEQ_COMMAND_USER; ++command)
        EXPECT_FALSE(VEQ_Button_Enabled(command)) << command;
    // An empty table takes no click.
    VEQ_Free_Cases(VEQ_Module);
    VEQ_Module.iCase = 0;
    // Row 0 would be case 1, which the freed table no longer has.
    VEQ_Monitor_Click(0);
    EXPECT_EQ(VEQ_Module.iCase, 0);
}

TEST_F(Case_List_Page_Rules, ColumnWidthsShareTheListInProportionLeavingRoomForAScrollBar) {
    // No weights yet: the defaults are stored and share 600 pixels, each narrowed by 19 / 5 rounded up.
    std::array<std::int32_t, 7> widths = VEQ_Case_List_Widths(620, 19);
    EXPECT_EQ(widths, (std::array<std::int32_t, 7>{0, 20, 167, 167, 81, 81, 84}));
    const std::int32_t defaults[7] = {0, 20, 8, 8, 4, 4, 4};
    for (int k = 1; k < 7; ++k) EXPECT_EQ(VEQ_Module.widSubItem[k], defaults[k]) << k;

    // Dragged widths are the weights: the proportions stay when the list is twice as wide, and the
    // image column keeps 20 pixels whatever was stored for it.
    VEQ_Case_List_Store_Widths({0, 55, 200, 100, 100, 100, 100});
    widths = VEQ_Case_List_Widths(1220, 0);
    EXPECT_EQ(widths, (std::array<std::int32_t, 7>{0, 20, 400, 200, 200, 200, 200}));
    EXPECT_EQ(VEQ_Module.widSubItem[1], 20);

    // One weight missing (an incomplete setting): all defaults again.
    VEQ_Module.widSubItem[4] = 0;
    widths = VEQ_Case_List_Widths(620, 19);
    EXPECT_EQ(widths[2], 167);
    EXPECT_EQ(VEQ_Module.widSubItem[2], 8);
}

} // namespace
