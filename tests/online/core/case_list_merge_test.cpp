/*
 * Feeds listings from a fake library through Online_Get_Cases and VEQ_Case_Merge and checks the
 * rows left in VEQ_Module. The merge turns service values into the states, kinds, messages and run
 * times of the pane, compares each row with what it held before and flags the cells that differ.
 * It also keeps the selection on its case and refreshes the details and buttons. Tests of the
 * flags merge twice: the first merge creates rows with the flags all set, the second shows what
 * one change does. The kind and the run time text are also tested directly, without a listing.
 */
#include "fake_library.h"

#include "online/core/case_list_contents.h"
#include "online/core/case_list_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The Changed flags of a case as a string of 0 and 1, position 0 first.
std::string Flags(const VEQ_Case& c) {
    std::string flags;
    for (std::uint8_t f : c.Changed) flags += f ? '1' : '0';
    return flags;
}

// Builds the expected flags in the same form as Flags(), so that a failed comparison prints both
// strings and shows which position differs.
std::string Flags_Set(std::initializer_list<int> positions) {
    std::string flags(VEQ_CHANGED_COUNT, '0');
    for (int p : positions) flags[static_cast<std::size_t>(p)] = '1';
    return flags;
}

// A row that is new or now holds another case has the full pattern, an unchanged finished one the
// empty pattern.
const std::string ALL = std::string(VEQ_CHANGED_COUNT, '1');
const std::string NONE = std::string(VEQ_CHANGED_COUNT, '0');

class Case_List_Merge_Test : public Fake_Library_Test {
protected:
    void SetUp() override {
        // The base class is set up first because the fake listing belongs to it. TearDown goes in
        // reverse and clears the lists before the base class ends.
        Fake_Library_Test::SetUp();
        Online_Set_Owner(Owner());
        VEQ_Lists = VEQ_Lists_Record();
    }
    void TearDown() override {
        VEQ_Lists = VEQ_Lists_Record();
        Fake_Library_Test::TearDown();
    }
    // Replaces the whole listing, fetches it and merges it, returning the result of the merge. A
    // failed fetch is reported by EXPECT_EQ but does not stop the merge.
    int Merge(std::vector<Fake_Case> cases) {
        Fake.Cases = std::move(cases);
        EXPECT_EQ(Online_Get_Cases(), 1);
        return VEQ_Case_Merge();
    }
};

// States 2 and 4 both mean cancelled, and values outside 0 to 5 give ready. The service's own
// message is kept just for an error, without its leading blanks; an empty one becomes the unknown
// error text. So "busy" in state 1 is replaced by "Running...". The value 259 has the low byte 3
// and counts as success.
TEST_F(Case_List_Merge_Test, ServiceStatesBecomePaneStatesWithTheirMessages) {
    struct Row {
        std::int32_t Service;
        std::string Service_Message;
        std::int8_t State;
        const char* Message;
    };
    const std::vector<Row> rows = {
        {0, "", VEQ_CASE_READY, "Ready..."},
        {1, "busy", VEQ_CASE_RUNNING, "Running..."},
        {2, "", VEQ_CASE_CANCELLED, "User cancelled..."},
        {3, "", VEQ_CASE_SUCCESS, "Congratulations on your successful run"},
        {4, "", VEQ_CASE_CANCELLED, "User cancelled..."},
        {5, "", VEQ_CASE_ERROR, "Unknown error..."},
        {5, "  solver diverged", VEQ_CASE_ERROR, "solver diverged"},
        {9, "x", VEQ_CASE_READY, "Ready..."},
        {-1, "x", VEQ_CASE_READY, "Ready..."},
        {256 + 3, "", VEQ_CASE_SUCCESS, "Congratulations on your successful run"}, // the low byte counts
    };
    std::vector<Fake_Case> cases;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Each row gets its own identifier and name, and entry k of the table is read back as case
        // k + 1.
        Fake_Case c = Fake_Finished(static_cast<std::int32_t>(k + 1), "case" + std::to_string(k));
        c.CaseState = rows[k].Service;
        c.Message = rows[k].Service_Message;
        cases.push_back(c);
    }
    EXPECT_EQ(Merge(cases), 1);
    ASSERT_EQ(VEQ_Module.nCase, static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const VEQ_Case& c = VEQ_Module.Case(static_cast<int>(k + 1));
        EXPECT_EQ(c.CaseState, rows[k].State) << "service state " << rows[k].Service;
        EXPECT_EQ(c.Message.View(), rows[k].Message) << "service state " << rows[k].Service;
    }
}

// The low byte is taken as a signed number. 101 to 103 and 106 to 108 lose 100 and become named
// kinds, other values above 100 stay as they are, and values up to 100 give 0. So 362 has the low
// byte 106 and gives 6, while a plain 7 gives 0.
TEST(Case_Kind, TheServiceByteGivesTheKind) {
    struct Row {
        std::int32_t Service;
        std::int8_t Kind;
    };
    const Row rows[] = {{0, 0},    {101, 1},       {106, 6}, {104, 104}, {7, 0},     {100, 0},
                        {102, 2},  {103, 3},       {107, 7}, {108, 8},   {105, 105}, {127, 127},
                        {-106, 0}, {256 + 106, 6}, {200, 0}}; // 200 is -56 as a signed byte
    for (const Row& row : rows)
        EXPECT_EQ(VEQ_Case_Kind(row.Service), row.Kind) << "service kind " << row.Service;
}

// A different name, identifier or state flags the whole row; other differences flag just the cells
// that depend on them. A new percent also flags the run time, and a new size flags both the list
// cell and the details.
TEST_F(Case_List_Merge_Test, OnlyTheChangedCellsOfARowAreFlagged) {
    struct Row {
        const char* Change;
        std::function<void(Fake_Case&)> Apply;
        std::string Expected;
    };
    const std::vector<Row> rows = {
        {"nothing", [](Fake_Case&) {}, NONE},
        {"percent", [](Fake_Case& c) { c.Progress = 55; },
         Flags_Set({VEQ_CHANGED_PERCENT, VEQ_CHANGED_RUN_TIME})},
        {"data size", [](Fake_Case& c) { c.DataSize = 9; },
         Flags_Set({VEQ_CHANGED_SIZE, VEQ_CHANGED_SIZE_DETAILS})},
        {"kind", [](Fake_Case& c) { c.CaseKind = 107; }, Flags_Set({VEQ_CHANGED_KIND})},
        {"message of an error",
         [](Fake_Case& c) {
             c.CaseState = 5;
             c.Message = "x";
         },
         ALL}, // state differs
        {"end", [](Fake_Case& c) { c.EndTime = "2024-01-01 11:00:00"; },
         Flags_Set({VEQ_CHANGED_RUN_TIME, VEQ_CHANGED_START_END})},
        {"name", [](Fake_Case& c) { c.CaseName = "other"; }, ALL},
        {"name's letter case only", [](Fake_Case& c) { c.CaseName = "SECOND"; }, NONE},
        {"identifier", [](Fake_Case& c) { c.CaseID = 99; }, ALL},
        {"name and percent",
         [](Fake_Case& c) {
             // When a change that flags the whole row meets a narrower one, the whole row wins.
             c.CaseName = "other";
             c.Progress = 3;
         },
         ALL},
    };
    for (const Row& row : rows) {
        const std::vector<Fake_Case> before = {Fake_Finished(1, "first"), Fake_Finished(2, "second"),
                                               Fake_Finished(3, "third")};
        // Without this reset the first merge would compare with the rows left by the previous
        // pass.
        VEQ_Init(VEQ_Module);
        Merge(before);
        std::vector<Fake_Case> after = before;
        // Index 1 is case 2, the middle row, so its neighbours on both sides can show that the
        // change does not spill over.
        row.Apply(after[1]);
        // The merge returns 1 even for the entry where nothing differs, so the result does not
        // tell whether a cell changed; the flags do.
        EXPECT_EQ(Merge(after), 1);
        EXPECT_EQ(Flags(VEQ_Module.Case(2)), row.Expected) << row.Change;
        // The first merge had flagged this row in full as new. Finding no flag now shows that
        // flags do not pile up from one merge to the next.
        EXPECT_EQ(Flags(VEQ_Module.Case(1)), NONE) << row.Change;
        EXPECT_EQ(Flags(VEQ_Module.Case(3)), NONE) << row.Change;
    }
    // What a change of the message alone sets, with the state kept.
    VEQ_Init(VEQ_Module);
    Fake_Case failed = Fake_Finished(1, "first");
    // An error is needed here: the other states replace the service's message with a fixed text,
    // which would hide the change.
    failed.CaseState = 5;
    failed.Message = "disk full";
    Merge({failed});
    failed.Message = "DISK FULL"; // letter case alone is no change
    Merge({failed});
    EXPECT_EQ(Flags(VEQ_Module.Case(1)), NONE);
    failed.Message = "out of licences";
    Merge({failed});
    EXPECT_EQ(Flags(VEQ_Module.Case(1)), Flags_Set({VEQ_CHANGED_MESSAGE}));
    EXPECT_EQ(VEQ_Module.Case(1).Message.View(), "out of licences");
}

TEST_F(Case_List_Merge_Test, RowsTakeTheListingsValuesAndNewRowsAreFullyFlagged) {
    Fake_Case big = Fake_Finished(7, "   big case");
    // DataSize counts thousands of bytes, so Size is 3000000 * 1000 = 3000000000. That is above
    // 2147483647, the largest signed 32-bit number, so the product has to be formed in 64 bits.
    big.DataSize = 3000000; // 3 GB: past 32 bits in bytes
    big.CaseOption = 258;   // the low byte counts
    big.ServerValue = -4;
    EXPECT_EQ(Merge({Fake_Finished(1, "first")}), 1);
    EXPECT_EQ(Merge({Fake_Finished(1, "first"), big}), 1);
    ASSERT_EQ(VEQ_Module.nCase, 2);
    EXPECT_EQ(Flags(VEQ_Module.Case(1)), NONE);
    const VEQ_Case& c = VEQ_Module.Case(2);
    EXPECT_EQ(Flags(c), ALL);
    EXPECT_EQ(c.CaseName.View(), "big case"); // leading blanks dropped
    EXPECT_EQ(c.CaseID, 7);
    EXPECT_EQ(c.CaseKind, 6);
    // 258 is 256 + 2, which leaves 2 in the low byte.
    EXPECT_EQ(c.CaseOption, 2);
    EXPECT_EQ(c.Percent, 100);
    EXPECT_EQ(c.DataSize, 3000000);
    EXPECT_EQ(c.ServerValue, -4);
    EXPECT_EQ(c.Size, 3000000000LL);
    // Worked out from the start at 10:00:00 and the end at 10:30:00.
    EXPECT_EQ(c.Runtime.View(), "00:30:00");
    EXPECT_EQ(c.StartTime.View(), "2024-01-01 10:00:00");
    EXPECT_EQ(c.EndTime.View(), "2024-01-01 10:30:00");

    // An empty listing leaves no rows and reports no change.
    EXPECT_EQ(Merge({}), 0);
    EXPECT_EQ(VEQ_Module.nCase, 0);
}

// The run time of a running case goes on between two equal listings. Its run time and size cells
// are therefore flagged even though the service sent nothing new.
TEST_F(Case_List_Merge_Test, ARunningCaseCountsItsRunTimeUpToNowAtEveryListing) {
    Fake_Case running = Fake_Finished(1, "run");
    running.CaseState = 1;
    running.StartTime = "2000-01-01 00:00:00";
    running.EndTime = "2024-01-01 10:30:00"; // not read while running
    running.Message = "not read either";
    Merge({running});
    // The first merge flags the row in full because it is new; the second shows what an unchanged
    // listing flags.
    Merge({running});
    const VEQ_Case& c = VEQ_Module.Case(1);
    EXPECT_EQ(Flags(c), Flags_Set({VEQ_CHANGED_RUN_TIME, VEQ_CHANGED_SIZE}));
    EXPECT_EQ(c.EndTime.View(), "");
    EXPECT_EQ(c.Message.View(), "Running...");
    const std::string runtime(c.Runtime.View());
    ASSERT_NE(runtime.find(" days "), std::string::npos) << runtime;
    // stoi stops at the blank after the day count. From 2000 to 2024 there are 24 * 365 days and 6
    // leap days, 8766 in all, a lower bound that still holds as time passes.
    EXPECT_GE(std::stoi(runtime), 8766) << runtime; // at least 24 years

    // A ready case has neither start nor end.
    Fake_Case ready = Fake_Finished(2, "waiting");
    ready.CaseState = 0;
    // This listing replaces the running case, so the ready one is now case 1. The start and end
    // that Fake_Finished gave it are dropped.
    Merge({ready});
    EXPECT_EQ(VEQ_Module.Case(1).StartTime.View(), "");
    EXPECT_EQ(VEQ_Module.Case(1).EndTime.View(), "");
}

// There are three outcomes: 1 with a text, 0 with an emptied output when the start does not have
// its 19 characters, and 0 with the output untouched for the other bad inputs. Zero days are left
// out and one day is singular. From 28 February 2024 23:00 to 1 March 01:00 is 26 hours, hence 1
// day 02:00:00.
TEST(Run_Time_Text, ElapsedTimeAsDaysAndClock) {
    struct Row {
        const char* Start;
        const char* End;
        int Result;
        const char* Text; // the output; "(old)" when left alone
    };
    const Row rows[] = {
        {"2024-01-01 10:00:00", "2024-01-03 12:30:05", 1, "2 days 02:30:05"},
        {"2024-01-01 10:00:00", "2024-01-02 10:00:01", 1, "1 day 00:00:01"},
        {"2024-01-01 10:00:00", "2024-01-01 10:00:59", 1, "00:00:59"},
        {"2024-01-01 10:00:00", "2024-01-01 10:00:00", 1, "00:00:00"},
        {"2024-01-01 00:00:00", "2024-02-10 02:00:00", 1, "40 days 02:00:00"},
        {"2024-02-28 23:00:00", "2024-03-01 01:00:00", 1, "1 day 02:00:00"}, // through a leap day
        {"2024-01-01 10:00:0", "2024-01-01 10:00:59", 0, ""},                // 18 characters
        {"2024-01-01 10:00:00", "2024-01-01 09:59:59", 0, "(old)"},          // end before start
        {"2024-13-01 10:00:00", "2024-01-01 10:00:59", 0, "(old)"},          // no month 13
        {"2023-02-29 10:00:00", "2024-01-01 10:00:59", 0, "(old)"},          // no leap year
        {"2024-01-01 24:00:00", "2024-01-02 10:00:59", 0, "(old)"},
        {"2024-01-01 10:00:00", "2024-01-01", 0, "(old)"}, // a cut end
        {"abcd-01-01 10:00:00", "2024-01-01 10:00:59", 0, "(old)"},
        {"1601-01-01 00:00:00", "9999-12-31 00:00:00", 0, "(old)"}, // more days than the text holds
    };
    for (const Row& row : rows) {
        // The old text in the output tells an emptied result from one that was left alone.
        Fixed_Text<VEQ_TIME_LENGTH> out{std::string_view("(old)")};
        EXPECT_EQ(VEQ_Run_Time_Text(row.Start, row.End, out), row.Result) << row.Start << " / " << row.End;
        EXPECT_EQ(out.View(), row.Text) << row.Start << " / " << row.End;
    }
}

// The selection is a row number, so the merge has to find the selected case again whenever the
// service lists the cases in another order.
TEST_F(Case_List_Merge_Test, TheSelectionFollowsItsCaseWhenTheRowsMove) {
    Fake_Case a = Fake_Finished(1, "a");
    Fake_Case b = Fake_Finished(2, "b");
    b.CaseState = 1; // running: Stop only
    Fake_Case c = Fake_Finished(3, "c");
    Merge({a, b, c});
    VEQ_Module.iCase = 2;
    // Clears the flags of the first merge, so those seen below come from the second.
    for (int i = 1; i <= 3; ++i)
        std::fill(std::begin(VEQ_Module.Case(i).Changed), std::end(VEQ_Module.Case(i).Changed), 0);

    // Case b moves from row 2 to row 3, so iCase becomes 3 and iCase_Prev keeps 2. Both rows now
    // hold another case than before and are flagged in full.
    Merge({c, a, b});
    EXPECT_EQ(VEQ_Module.iCase, 3);
    EXPECT_EQ(VEQ_Module.iCase_Prev, 2);
    EXPECT_EQ(Flags(VEQ_Module.Case(2)), ALL);
    EXPECT_EQ(Flags(VEQ_Module.Case(3)), ALL);
    EXPECT_EQ(VEQ_Lists.Details[0], "2"); // the details show the selected case
    EXPECT_EQ(VEQ_Lists.Details[1], "Running...");
    // The test calls no toolbar or details function here; the merge has refreshed both.
    EXPECT_TRUE(VEQ_Button_Enabled(VEQ_COMMAND_STOP));
    EXPECT_FALSE(VEQ_Button_Enabled(VEQ_COMMAND_REMOVE));

    // The selected case gone and its row number still there: the number stays, now on another case.
    const Fake_Case d = Fake_Finished(4, "d");
    Merge({c, a, d});
    EXPECT_EQ(VEQ_Module.iCase, 3);
    EXPECT_EQ(VEQ_Module.Case(3).CaseID, 4);
    EXPECT_TRUE(VEQ_Button_Enabled(VEQ_COMMAND_REMOVE)); // "d" has finished

    // Gone with its row: nothing is selected for the lists and no button acts on it.
    Merge({c, a});
    // iCase keeps the value 3 with two rows left. It is the comparison with nCase, not a value of
    // 0, that makes this no selection, so code that uses iCase as a row number has to check it
    // first.
    EXPECT_EQ(VEQ_Module.iCase, 3);
    for (int command : {VEQ_COMMAND_STOP, VEQ_COMMAND_REMOVE, VEQ_COMMAND_DOWNLOAD, VEQ_COMMAND_USER})
        EXPECT_FALSE(VEQ_Button_Enabled(command)) << command;
}

} // namespace
