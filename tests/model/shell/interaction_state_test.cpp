/*
 * Checks the resets of the option value, the mouse and pick state, and the snapped points. Each
 * routine takes a mode number, and the tests set the global state before the call to tell what a
 * mode changes from what it leaves. The snap reset also reports outward through two sinks, one for
 * a slot to clear and one for a frame command; the fixture records both, so order and number of
 * calls can be compared.
 */
#include "mesh/model_record.h"
#include "model/shell/interaction_state.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Captures the log lines written while it lives.
class Interaction_State_Log_Lines {
public:
    Interaction_State_Log_Lines() { Log_Capture(&lines_); }
    // Must run before lines_ is destroyed, or the log would keep writing to a dead vector.
    ~Interaction_State_Log_Lines() { Log_Capture(nullptr); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

TEST(Interaction_State, OptionResetsOnlyInModeZeroAndAlwaysLogs) {
    for (int mode : {1, 2, 5}) {
        Option.Value = 0.3;
        Interaction_State_Log_Lines log;
        Init_Module_Option(mode);
        EXPECT_EQ(Option.Value, 0.3) << mode;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_Option " + std::to_string(mode)});
    }
    Init_Module_Option(0);
    EXPECT_EQ(Option.Value, 0.05);
}

TEST(Interaction_State, SelectStateModes) {
    struct Case {
        int mode;
        std::int32_t before, after;
    };
    // The first argument is the low part of the word, the second the high part. Mode 0 zeroes the
    // whole word, mode 1 leaves low 0 with rotate, 3, in the high part, and modes 2 and -1 keep
    // it.
    const std::int32_t dragging_pan = Model_Word(-2, 1);
    for (Case c : {Case{0, dragging_pan, 0}, Case{1, dragging_pan, Model_Word(0, SELECT_MOUSE_ROTATE)},
                   Case{2, dragging_pan, dragging_pan}, Case{-1, dragging_pan, dragging_pan}}) {
        Select.Mouse = c.before;
        Set_Select_State(c.mode);
        EXPECT_EQ(Select.Mouse, c.after) << c.mode;
    }
    EXPECT_EQ(Model_Word_Low(Model_Word(0, SELECT_MOUSE_ROTATE)), 0);
    EXPECT_EQ(Model_Word_High(Model_Word(0, SELECT_MOUSE_ROTATE)), 3);
}

TEST(Interaction_State, InitSelectClearsThePickButNotTheMouse) {
    Select = Select_Module{7, 9999, 3};
    // Runs before the capture starts, so the log compared below holds the line of mode 0 alone.
    Init_Module_Select(1);
    EXPECT_EQ(Select.Pick_Mode, 9999);
    Interaction_State_Log_Lines log;
    Init_Module_Select(0);
    EXPECT_EQ(Select.Mouse, 7);
    EXPECT_EQ(Select.Pick_Mode, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_Select 0"});
}

class OSnap_Reset : public ::testing::Test {
protected:
    // The sinks are set first, yet the lists stay empty because mode 0 calls neither. That reset
    // also sets nSlot to 3, which the tests below build on.
    void SetUp() override {
        OSnap_Set_Control_Clear_Sink([this](int slot) { cleared.push_back(slot); });
        OSnap_Set_Frame_Command_Sink([this](int command) { commands.push_back(command); });
        Init_Module_OSnap(0);
    }
    // The sinks hold a pointer to this fixture, which is gone after the test, so they must be
    // taken out here.
    void TearDown() override {
        OSnap_Set_Control_Clear_Sink({});
        OSnap_Set_Frame_Command_Sink({});
    }
    std::vector<int> cleared;
    std::vector<int> commands;
};

TEST_F(OSnap_Reset, ModeZeroClearsEveryFlagAndKeepsThePoints) {
    // With nSlot at 1, flags 2 and 3 lie beyond the slots in use; they must be cleared all the
    // same, and nSlot goes back to 3.
    OSnap.Count = 2, OSnap.Current = 2, OSnap.nSlot = 1;
    for (int i = 0; i <= 3; ++i) OSnap.Flag[i] = 1;
    OSnap.Point[2][1] = 4.5;
    Init_Module_OSnap(0);
    EXPECT_EQ(OSnap.Count, 0);
    EXPECT_EQ(OSnap.Current, 0);
    EXPECT_EQ(OSnap.nSlot, 3);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(OSnap.Flag[i], 0) << i;
    EXPECT_EQ(OSnap.Point[2][1], 4.5);
    EXPECT_TRUE(cleared.empty());
    EXPECT_TRUE(commands.empty());
}

TEST_F(OSnap_Reset, ClearingResetEmptiesFlaggedSlotsAndRedrawsOnce) {
    // Slot 0 is flagged but never reported, slot 2 is not flagged, and slot 3 shows that any
    // non-zero flag counts. That leaves 1 and 3, in rising order, followed by a single redraw.
    OSnap.Flag[0] = 1, OSnap.Flag[1] = 1, OSnap.Flag[2] = 0, OSnap.Flag[3] = 2;
    OSnap.Current = 3;
    Interaction_State_Log_Lines log;
    Init_Module_OSnap(1);
    EXPECT_EQ(cleared, (std::vector<int>{1, 3}));
    EXPECT_EQ(commands, std::vector<int>{OSNAP_REDRAW_COMMAND});
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(OSnap.Flag[i], 0) << i;
    EXPECT_EQ(OSnap.Count, 0);
    EXPECT_EQ(OSnap.Current, 0);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_OSnap 1"});
}

TEST_F(OSnap_Reset, ClearingResetWithoutSnappedPointsSendsNothing) {
    OSnap.Flag[0] = 1; // slot 0 is cleared but is no read-out
    Init_Module_OSnap(1);
    EXPECT_EQ(OSnap.Flag[0], 0);
    EXPECT_TRUE(cleared.empty());
    EXPECT_TRUE(commands.empty());
}

TEST_F(OSnap_Reset, ClearingResetStaysWithinTheSlotsAndWorksWithoutSinks) {
    OSnap.nSlot = 40; // never beyond the three slots
    OSnap.Flag[3] = 1;
    Init_Module_OSnap(1);
    EXPECT_EQ(cleared, std::vector<int>{3});

    // With empty sinks the reset has nobody to tell, but must still clear the flags.
    OSnap_Set_Control_Clear_Sink({});
    OSnap_Set_Frame_Command_Sink({});
    OSnap.Flag[2] = 1;
    Init_Module_OSnap(1);
    EXPECT_EQ(OSnap.Flag[2], 0);
    EXPECT_EQ(OSnap.Count, 0);
}

TEST_F(OSnap_Reset, OtherModesChangeNothing) {
    OSnap.Flag[1] = 1, OSnap.Current = 1;
    // An unhandled mode still writes its log line, though the state stays as it was.
    Interaction_State_Log_Lines log;
    Init_Module_OSnap(2);
    EXPECT_EQ(OSnap.Flag[1], 1);
    EXPECT_EQ(OSnap.Current, 1);
    EXPECT_TRUE(cleared.empty());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{" Init_Module_OSnap 2"});
}

} // namespace
