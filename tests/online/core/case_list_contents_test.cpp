/*
 * Checks how the case table in the global VEQ_Module becomes the texts and button states in the
 * global VEQ_Lists. A test fills cases through the fixture, sets their Changed flags and the
 * selection iCase, calls an update function and reads back cells, details, buttons or popup items.
 * The flags link the two sides: an update rewrites the texts that are flagged and returns 1 if it
 * changed something, 0 if not. Cases count from 1 but list rows from 0, so case 2 is read from row
 * 1. Both records outlive a test, so the fixture resets them before and after.
 */
#include "online/core/case_list_contents.h"

#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Case_List_Contents_Test : public ::testing::Test {
protected:
    void SetUp() override {
        VEQ_Init(VEQ_Module);
        VEQ_Lists = VEQ_Lists_Record();
    }
    void TearDown() override {
        // Language_Index is global too. If a language test ends early it stays on Korean or
        // Japanese, while the texts expected by the other tests are English.
        Language_Index = LANGUAGE_ENGLISH;
        VEQ_Init(VEQ_Module);
        VEQ_Lists = VEQ_Lists_Record();
    }
    // Case i of the table, the table grown to hold it.
    static VEQ_Case& Case(int i) {
        // The table grows here but does not shrink: asking for case 1 after case 3 keeps all
        // three. A test that wants fewer cases calls VEQ_Resize_Cases itself.
        if (VEQ_Module.nCase < i) VEQ_Resize_Cases(VEQ_Module, i);
        return VEQ_Module.Case(i);
    }
    // Fills a case with fixed values that the expectations rely on: case 1 gets the identifier
    // 101, and 1234567 bytes reads as 1.18 MB. The Changed flags are left alone, so the test
    // decides what an update may rewrite.
    static void Set_Case(int i, const char* name, std::int8_t state, std::int8_t kind = 6) {
        VEQ_Case& c = Case(i);
        c.CaseID = 100 + i;
        c.CaseName.Set(name);
        c.CaseState = state;
        c.CaseKind = kind;
        c.Runtime.Set("00:10:00");
        c.Size = 1234567;
        c.StartTime.Set("2024-01-01 10:00:00");
        c.EndTime.Set("2024-01-01 10:10:00");
        c.Message.Set("Congratulations on your successful run");
    }
    static void Flag_All(int i, std::uint8_t value) {
        std::fill(std::begin(Case(i).Changed), std::end(Case(i).Changed), value);
    }
    // Row and column count from 0. The at() calls throw for a row or column that is not there, so
    // a missing row fails the test instead of reading stray memory.
    static const std::string& Cell(int row, int column) {
        return VEQ_Lists.Rows.at(static_cast<std::size_t>(row)).Text.at(static_cast<std::size_t>(column));
    }
};

// The unit follows the number of decimal digits, while the divisor is a power of 1024. 1000 has
// four digits and is given in kB as 1000 / 1024 = 0.98; 1000000 has seven and is given in MB as
// 1000000 / 1048576 = 0.95. This is why values below 1 appear just above each step. The long form
// adds the exact count, except for short numbers that are already given in bytes.
TEST(Size_Text, ShortAndLongForms) {
    struct Row {
        std::int64_t Bytes;
        const char* Short;
        const char* Long;
    };
    const Row rows[] = {
        {0, "0 bytes", "0 bytes"},
        {999, "999 bytes", "999 bytes"},
        {1000, "0.98 kB", "0.98 kB (1,000 bytes)"},
        {999999, "976.56 kB", "976.56 kB (999,999 bytes)"},
        {1000000, "0.95 MB", "0.95 MB (1,000,000 bytes)"},
        {1048576, "1.00 MB", "1.00 MB (1,048,576 bytes)"},
        {1234567, "1.18 MB", "1.18 MB (1,234,567 bytes)"},
        {3000000000LL, "2.79 GB", "2.79 GB (3,000,000,000 bytes)"},
        {1000000000000LL, "0.91 TB", "0.91 TB (1,000,000,000,000 bytes)"},
        {-5, "-5 bytes", "-5 bytes"},
        {-1000, "-0.98 kB", "-0.98 kB (-1,000 bytes)"}, // the sign counts as a digit
    };
    for (const Row& row : rows) {
        EXPECT_EQ(VEQ_Size_Text(row.Bytes, false), row.Short) << row.Bytes;
        EXPECT_EQ(VEQ_Size_Text(row.Bytes, true), row.Long) << row.Bytes;
    }
}

// Kinds 1 to 3 and 6 to 8 have names; the gap at 4 and 5 and the values outside the range read
// Unknown. 104 can really occur, because VEQ_Case_Kind hands that service value on unchanged.
TEST(Kind_Text, NamedKindsAndTheRestUnknown) {
    const std::vector<std::pair<std::int32_t, const char*>> rows = {
        {1, "2D Flow"},    {2, "2D Coupled"},      {3, "2D Die Analysis"}, {6, "3D Flow"},
        {7, "3D Coupled"}, {8, "3D Die Analysis"}, {0, "Unknown"},         {4, "Unknown"},
        {5, "Unknown"},    {9, "Unknown"},         {104, "Unknown"},       {-1, "Unknown"}};
    for (const auto& [kind, text] : rows) EXPECT_EQ(VEQ_Kind_Text(kind), text) << kind;
}

// Follows one list from its first filling through a flagged change, a new case and removed cases.
// The steps build on each other, so their order matters.
TEST_F(Case_List_Contents_Test, TheUpdateWritesOnlyFlaggedCells) {
    Set_Case(1, "  first ", VEQ_CASE_SUCCESS);
    Set_Case(2, "second", VEQ_CASE_RUNNING, 1);
    VEQ_Case_List_Init();
    ASSERT_EQ(VEQ_Lists.Rows.size(), 2u);
    // The test has set no flag so far, yet the init fills the rows. The name loses its blanks at
    // both ends, and the image and percent columns hold fixed texts, not values of the case.
    const std::vector<std::string> first = {"", "...", "first", "Percent", "00:10:00", "1.18 MB", "3D Flow"};
    for (int column = 0; column < VEQ_COLUMN_COUNT; ++column)
        EXPECT_EQ(Cell(0, column), first[column]) << column;
    EXPECT_EQ(Cell(1, 6), "2D Flow");
    EXPECT_EQ(VEQ_Lists.Rows[0].Image, -1); // the image comes with the first update that asks for it

    // Unflagged cases are not rewritten, even when the list shows stale texts.
    Case(1).CaseName.Set("renamed");
    EXPECT_EQ(VEQ_Case_List_Update(), 0);
    EXPECT_EQ(Cell(0, 2), "first");

    Case(2).CaseName.Set("second renamed");
    Case(2).Size = 999;
    // Name and size both differ from the list now, but just the name is flagged. The size cell
    // therefore has to keep 1.18 MB and not turn into 999 bytes.
    Case(2).Changed[VEQ_CHANGED_NAME] = 1;
    EXPECT_EQ(VEQ_Case_List_Update(), 1);
    EXPECT_EQ(Cell(1, 2), "second renamed");
    EXPECT_EQ(Cell(1, 5), "1.18 MB"); // its size was not flagged
    EXPECT_EQ(Cell(0, 2), "first");
    EXPECT_EQ(VEQ_Lists.Rows[1].Image, -1);

    // A new case first gets a row, then its flagged cells.
    Set_Case(3, "third", VEQ_CASE_ERROR, 8);
    Flag_All(3, 1);
    EXPECT_EQ(VEQ_Case_List_Update(), 1);
    ASSERT_EQ(VEQ_Lists.Rows.size(), 3u);
    EXPECT_EQ(Cell(2, 2), "third");
    EXPECT_EQ(Cell(2, 6), "3D Die Analysis");
    // The image number is the case state itself.
    EXPECT_EQ(VEQ_Lists.Rows[2].Image, VEQ_CASE_ERROR);
    EXPECT_EQ(Cell(2, 1), ""); // column 1 carries the image only

    // Cases the service no longer lists leave the list.
    VEQ_Resize_Cases(VEQ_Module, 1);
    // With the flags of the remaining case cleared, the 1 returned next can come only from the
    // removed rows. The call after it finds nothing to do and returns 0.
    Flag_All(1, 0);
    EXPECT_EQ(VEQ_Case_List_Update(), 1);
    EXPECT_EQ(VEQ_Lists.Rows.size(), 1u);
    EXPECT_EQ(VEQ_Case_List_Update(), 0);
}

// The details hold the identifier, the message, the long size and the start / end pair of the
// selected case. They are emptied once when the selection is not valid; after that an update has
// nothing to change.
TEST_F(Case_List_Contents_Test, DetailsShowTheSelectedCaseAndEmptyOnceWithoutOne) {
    Set_Case(1, "first", VEQ_CASE_SUCCESS);
    // A case without an end still gets the separator, so the fourth value ends in a slash and a
    // blank.
    Case(1).EndTime.Clear();
    VEQ_Details_Init();
    VEQ_Module.iCase = 1;
    Flag_All(1, 1);
    EXPECT_EQ(VEQ_Details_Update(), 1);
    EXPECT_EQ(VEQ_Lists.Details[0], "101");
    EXPECT_EQ(VEQ_Lists.Details[1], "Congratulations on your successful run");
    EXPECT_EQ(VEQ_Lists.Details[2], "1.18 MB (1,234,567 bytes)");
    EXPECT_EQ(VEQ_Lists.Details[3], "2024-01-01 10:00:00 / ");

    // With the flags clear the values stay as they are.
    Flag_All(1, 0);
    Case(1).CaseID = 555;
    EXPECT_EQ(VEQ_Details_Update(), 0);
    EXPECT_EQ(VEQ_Lists.Details[0], "101");
    Case(1).Changed[VEQ_CHANGED_ID] = 1;
    // The functions for a single value obey the same flags as the full update: the identifier is
    // flagged and gets written, the message is not and gives 0.
    EXPECT_EQ(VEQ_Details_CaseID(), 1);
    EXPECT_EQ(VEQ_Lists.Details[0], "555");
    EXPECT_EQ(VEQ_Details_Message(), 0);

    // 0 is no selection, 2 lies past the single case and -1 below the range; the three are treated
    // alike. Each pass fills the details from case 1 first, so that there is something to empty
    // and the first update can return 1.
    for (int none : {0, 2, -1}) {
        VEQ_Module.iCase = 1;
        Flag_All(1, 1);
        VEQ_Details_Update();
        VEQ_Module.iCase = none;
        EXPECT_EQ(VEQ_Details_Update(), 1) << "selection " << none;
        for (const std::string& value : VEQ_Lists.Details) EXPECT_EQ(value, "") << "selection " << none;
        EXPECT_EQ(VEQ_Details_Update(), 0) << "selection " << none;
    }
}

// Stop goes with a running case, Remove with an ended one, and Download needs an ended case whose
// kind is not 0. A state outside the named ones, here 9, rules out neither Stop nor Remove, so
// both are enabled, but kind 0 still rules out Download.
TEST_F(Case_List_Contents_Test, ToolbarButtonsFollowTheSelectedCase) {
    struct Row {
        std::int8_t State;
        std::int8_t Kind;
        bool Stop, Remove, Download;
    };
    const Row rows[] = {
        {VEQ_CASE_READY, 6, false, false, false},
        {VEQ_CASE_RUNNING, 6, true, false, false},
        {VEQ_CASE_SUCCESS, 6, false, true, true},
        {VEQ_CASE_ERROR, 1, false, true, true},
        {VEQ_CASE_CANCELLED, 8, false, true, true},
        {VEQ_CASE_SUCCESS, 0, false, true, false},
        {9, 6, true, true, true},
        {9, 0, true, true, false},
    };
    for (const Row& row : rows) {
        // Running each row with User off and on shows that its button is kept, not set to a fixed
        // value, while a case is selected.
        for (std::uint8_t user : {0, 1}) {
            Set_Case(1, "c", row.State, row.Kind);
            VEQ_Module.iCase = 1;
            // Button_Enabled is indexed by the distance of a command from VEQ_COMMAND_UPDATE.
            VEQ_Lists.Button_Enabled[VEQ_COMMAND_USER - VEQ_COMMAND_UPDATE] = user;
            VEQ_Toolbar_States();
            const std::string at = "state " + std::to_string(row.State) + " kind " + std::to_string(row.Kind);
            EXPECT_EQ(VEQ_Button_Enabled(VEQ_COMMAND_STOP), row.Stop) << at;
            EXPECT_EQ(VEQ_Button_Enabled(VEQ_COMMAND_REMOVE), row.Remove) << at;
            EXPECT_EQ(VEQ_Button_Enabled(VEQ_COMMAND_DOWNLOAD), row.Download) << at;
            EXPECT_EQ(VEQ_Button_Enabled(VEQ_COMMAND_USER), user == 1) << at << ": User stays as it was";
        }
    }
    VEQ_Module.iCase = 2; // beyond nCase: no selection greys all four
    VEQ_Toolbar_States();
    for (int command : {VEQ_COMMAND_STOP, VEQ_COMMAND_REMOVE, VEQ_COMMAND_DOWNLOAD, VEQ_COMMAND_USER})
        EXPECT_FALSE(VEQ_Button_Enabled(command)) << command;

    for (std::int32_t state : {VEQ_LOGIN_OFFLINE, VEQ_LOGIN_GIVEN, VEQ_LOGIN_FAILED, VEQ_LOGIN_PENDING}) {
        VEQ_Module.Online_State = state;
        // Starting with the buttons enabled makes each expected false the work of the call below.
        // Update is disabled just when offline, so a failed or pending log-in leaves it usable.
        std::fill(std::begin(VEQ_Lists.Button_Enabled), std::end(VEQ_Lists.Button_Enabled), 1);
        VEQ_Toolbar_Initial_States();
        EXPECT_EQ(VEQ_Button_Enabled(VEQ_COMMAND_UPDATE), state != VEQ_LOGIN_OFFLINE) << state;
        for (int command : {VEQ_COMMAND_STOP, VEQ_COMMAND_REMOVE, VEQ_COMMAND_DOWNLOAD, VEQ_COMMAND_USER})
            EXPECT_FALSE(VEQ_Button_Enabled(command)) << state;
    }
    // Run reads as disabled although the whole array was filled with 1 before the last call.
    EXPECT_FALSE(VEQ_Button_Enabled(VEQ_COMMAND_RUN));
}

// Three checks apply in turn: offline greys the five commands, an invalid selection leaves Update
// alone, and otherwise the state and kind decide. User is not kept as on the toolbar: it is greyed
// for the named states and enabled for another state such as 7.
TEST_F(Case_List_Contents_Test, PopupItemsAreGreyedByLogInSelectionStateAndKind) {
    struct Row {
        const char* What;
        std::int32_t Online_State;
        std::int32_t iCase;
        std::int8_t State;
        std::int8_t Kind;
        // Update, Stop, Remove, Download, User
        std::string Enabled;
    };
    const Row rows[] = {
        {"offline", VEQ_LOGIN_OFFLINE, 1, VEQ_CASE_SUCCESS, 6, "00000"},
        {"no selection", VEQ_LOGIN_GIVEN, 0, VEQ_CASE_SUCCESS, 6, "10000"},
        {"selection past the rows", VEQ_LOGIN_GIVEN, 2, VEQ_CASE_SUCCESS, 6, "10000"},
        {"ready", VEQ_LOGIN_GIVEN, 1, VEQ_CASE_READY, 6, "10000"},
        {"running", VEQ_LOGIN_GIVEN, 1, VEQ_CASE_RUNNING, 6, "11000"},
        {"success", VEQ_LOGIN_GIVEN, 1, VEQ_CASE_SUCCESS, 6, "10110"},
        {"error", VEQ_LOGIN_FAILED, 1, VEQ_CASE_ERROR, 6, "10110"},
        {"cancelled of kind 0", VEQ_LOGIN_GIVEN, 1, VEQ_CASE_CANCELLED, 0, "10100"},
        {"another state", VEQ_LOGIN_GIVEN, 1, 7, 6, "11111"},
        {"another state of kind 0", VEQ_LOGIN_GIVEN, 1, 7, 0, "11101"},
    };
    for (const Row& row : rows) {
        Set_Case(1, "c", row.State, row.Kind);
        VEQ_Module.Online_State = row.Online_State;
        VEQ_Module.iCase = row.iCase;
        const std::vector<VEQ_Popup_Item> items = VEQ_Case_Popup_Items();
        ASSERT_EQ(items.size(), 8u);
        std::string commands;
        std::string enabled;
        for (const VEQ_Popup_Item& item : items) {
            commands += std::to_string(item.Command) + " ";
            // Separators have command 0 and are skipped, so five digits remain for the five
            // commands. A finished case with a kind gives 10110: Update, Remove and Download.
            if (item.Command != 0) enabled += item.Enabled ? '1' : '0';
        }
        EXPECT_EQ(commands, "28841 0 28842 28843 0 28844 0 28845 ") << row.What;
        EXPECT_EQ(enabled, row.Enabled) << row.What;
    }
    // The & marks the access key of an item and is part of its text. The separators have an empty
    // text.
    const std::vector<VEQ_Popup_Item> items = VEQ_Case_Popup_Items();
    EXPECT_EQ(items[0].Text, "Up&date Process");
    EXPECT_EQ(items[2].Text, "&Stop Process");
    EXPECT_EQ(items[3].Text, "&Remove Process");
    EXPECT_EQ(items[5].Text, "&Download Process");
    EXPECT_EQ(items[7].Text, "&User");
    EXPECT_EQ(items[1].Text, "");
}

// State messages are stored in English and translated when the details are written, so a change of
// language leaves the cases untouched.
TEST_F(Case_List_Contents_Test, CommandsAndStateMessagesSpeakTheUserInterfaceLanguage) {
    Set_Case(1, "first", VEQ_CASE_SUCCESS);
    Set_Case(2, "second", VEQ_CASE_ERROR);
    // The text begins like the known message for a ready case but is not equal to it, so no part
    // of it may be translated.
    Case(2).Message.Set("Ready... or not"); // the service's own message is shown as it stands
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(VEQ_Command_Tooltip(VEQ_COMMAND_DOWNLOAD), "다운로드");
    EXPECT_EQ(VEQ_Case_Popup_Items()[7].Text, "사용자(&U)");
    VEQ_Module.iCase = 1;
    Flag_All(1, 1);
    VEQ_Details_Update();
    EXPECT_EQ(VEQ_Lists.Details[1], "축하합니다. 실행에 성공했습니다");
    EXPECT_EQ(VEQ_Module.Case(1).Message.View(),
              "Congratulations on your successful run"); // stored as it was
    VEQ_Module.iCase = 2;
    Flag_All(2, 1);
    VEQ_Details_Update();
    EXPECT_EQ(VEQ_Lists.Details[1], "Ready... or not");
    // The init writes the row texts again in the current language, so a translated kind or unit
    // would show up here.
    VEQ_Case_List_Init();
    EXPECT_EQ(Cell(1, 6), "3D Flow"); // kind names and units read the same in every language
    EXPECT_EQ(Cell(1, 5), "1.18 MB");
    Language_Index = LANGUAGE_JAPANESE;
    VEQ_Case_List_Init();
    EXPECT_EQ(Cell(1, 6), "3D Flow");

    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(VEQ_Command_Tooltip(VEQ_COMMAND_DOWNLOAD), "Download");
    // Run has no tooltip, which gives an empty string.
    EXPECT_EQ(VEQ_Command_Tooltip(VEQ_COMMAND_RUN), "");
}

} // namespace
