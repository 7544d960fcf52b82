// Playing the result steps: Esc, the idle work's play pass and what a command asks of the window
// system, with a step read that keeps the window alive (and so runs the idle work inside itself).
#include "post/post_play.h"

#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PostPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        PST_Resize_Step_Directory(PST.Step, 5);
        PST.Step.nStep = 5;
        for (std::int32_t r = 1; r <= 5; ++r) PST.Step.Step_Number(r) = r;
        PST.Step.Current = 1;
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) {
            log += mode;
            log += std::to_string(PST.Step.Current);
            // A slow read keeps the window alive: the idle work runs inside it.
            if (inner_idle) Pst_Play_Idle();
        };
        saved_hooks_ = Set_Post_Service_Hooks(std::move(hooks));
        Pst_Play_Acts acts;
        acts.Raise_View = [this] { log += "V"; };
        acts.Window_State_Popup = [this] { log += "W"; };
        acts.Show_Step = [this] { log += "M" + std::to_string(PST.Step.Current); };
        acts.Show_Repeat = [this] { log += "P" + std::to_string(Pst_Repeat_Image()); };
        saved_acts_ = Pst_Set_Play_Acts(std::move(acts));
    }
    void TearDown() override {
        Set_Post_Service_Hooks(saved_hooks_);
        Pst_Set_Play_Acts(saved_acts_);
        Init_Module_PST(0);
    }

    std::string log;
    bool inner_idle = false;

private:
    Post_Service_Hooks saved_hooks_;
    Pst_Play_Acts saved_acts_;
};

TEST_F(PostPlay, IdlePassesPlayOnUntilAnEndOrEscAndEscKeepsRepeat) {
    struct Case {
        const char* name;
        std::int32_t current, state; // before: current step, PST.Play.State
        const char* keys;            // 'i' an idle pass, 'e' Esc
        std::int32_t current_after, state_after;
        const char* log;
        bool escape_stops; // what Esc answers
    } cases[] = {
        {"forward to the end, then stopped", 3, 4, "iii", 5, 0, "VM4R4VM5R5V", false},
        {"backward with repeat wraps", 2, Model_Word(3, 1), "ii", 5, Model_Word(3, 1), "VM1R1VM5R5", false},
        {"forward with repeat wraps", 5, Model_Word(4, 1), "i", 1, Model_Word(4, 1), "VM1R1", false},
        {"Esc stops and keeps repeat", 2, Model_Word(4, 1), "iei", 3, Model_Word(0, 1), "VM3R3", true},
        {"Esc stops a backward play", 4, 3, "ei", 4, 0, "", true},
        {"Esc without a play does nothing", 2, Model_Word(5, 1), "ei", 2, Model_Word(5, 1), "", false},
        {"stopped: no pass plays", 2, 0, "ii", 2, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PST.Step.Current = c.current;
        PST.Play.State = c.state;
        log.clear();
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'i') Pst_Play_Idle();
            if (*k == 'e') {
                EXPECT_EQ(Pst_Play_Escape(), c.escape_stops);
            }
        }
        EXPECT_EQ(PST.Step.Current, c.current_after);
        EXPECT_EQ(PST.Play.State, c.state_after);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(PostPlay, AStepStillBeingReadIsNeverQueuedTwice) {
    inner_idle = true;
    PST.Play.State = 4;
    Pst_Play_Idle();
    EXPECT_EQ(PST.Step.Current, 2);
    EXPECT_EQ(log, "VM2R2"); // one step and one read, though the read ran the idle work
    EXPECT_FALSE(Pst_Play_Running());
    // A command while a read runs is refused too; afterwards commands run again.
    std::int32_t handled = -1;
    Post_Service_Hooks hooks;
    hooks.Update = [&](char) { Pst_Play_Step(5227, handled); };
    const Post_Service_Hooks outer = Set_Post_Service_Hooks(std::move(hooks));
    Pst_Play_Step(5226, handled);
    EXPECT_EQ(PST.Step.Current, 3);
    EXPECT_EQ(handled, 1);
    Set_Post_Service_Hooks(outer);
}

TEST_F(PostPlay, RepeatAndWindowPositionAskTheirWidgets) {
    std::int32_t handled = 0;
    Pst_Play_Step(5228, handled);
    Pst_Play_Step(5228, handled);
    Pst_Play_Step(5229, handled);
    Pst_Play_Step(Model_Word(5224, 3), handled); // the command is the low half of the word
    EXPECT_EQ(log, "P8P7WV");
    EXPECT_EQ(handled, 1);
}

} // namespace
